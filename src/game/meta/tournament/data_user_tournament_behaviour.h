#pragma once

#include "engine/scene/component.h"

#include <string>

namespace hk {

class Text;

/// One row of the tournament's ranking.
class DataUserTournamentBehaviour : public Component {
public:
    /// A `position` of 0 leaves the row's own label.
    void SetData(std::string name, int amount, int position);
    /// Empties the name and the score, and leaves the row's own label.
    void Clear();

    void Describe(Fields& fields) override;

private:
    Ref<Text> userName, amountCandies, positionText;
};

} // namespace hk
