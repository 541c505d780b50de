#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

#include <string>

namespace hk {

class Image;
class Text;

/// One row of the board on which the results screen lists the finishers of a race.
class DataUserChallengeMode : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fills the row and shows it.
    void SetData(int position, Picture flag, const std::string& name);

private:
    Ref<Text> positionText;
    Ref<Image> flagIcon;
    Ref<Text> userName;
};

} // namespace hk
