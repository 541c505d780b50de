#pragma once

#include "engine/content/action.h"
#include "engine/ui/control.h"

namespace hk {

class Text;

/// One line of typed text. A press on it takes the keyboard; Enter or a press elsewhere gives it back.
class InputField : public Control {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    void Describe(Fields& fields) override;
    void OnPress(Vec2 point) override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Show();

    std::string text;
    /// In characters; 0 for none.
    int characterLimit = 0;
    Ref<Text> label;
    /// Active while the field is empty and idle.
    Ref<Node> placeholder;
    Action onValueChanged;
    Action onEndEdit;
    bool focused = false;
    std::int64_t pressedFrame = -1;
};

} // namespace hk
