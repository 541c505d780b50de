#pragma once

#include "engine/scene/component.h"

namespace hk {

class Button;
class Text;

/// The comic in which Tobbin is rescued. Once it has played, a tap leads back to the results.
class ExitComic : public Component {
public:
    void CloseComic();

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void Localization();
    Routine comicCoroutine();
    void EnableTapToContinuePanel();

    Ref<Text> txtTapToContinue;
    Ref<Button> btnTapToContinue;
};

} // namespace hk
