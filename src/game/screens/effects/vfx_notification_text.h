#pragma once

#include "engine/scene/component.h"
#include "engine/text/text_mesh.h"

namespace hk {

/// A text that pops up, stays for a while, shrinks away and destroys itself.
class VFXNotificationText : public Component {
public:
    Ref<TextMesh> _Text;

    void ScaleDisplayText(const std::string& textToDisplay, float delay, float lifetime, float scale);
    void PunchOutDisplayText(const std::string& textToDisplay, float delay, float lifetime, float scale);

    void OnCreate() override;

protected:
    /// How long the text stands between coming and going.
    virtual float HoldTime(float lifetime) const;

private:
    /// Sets the text and keeps it on the screen at `peak`, the largest scale that it grows to. Answers the share of
    /// the asked sizes that it is shown at: 1, or less for a text that would not fit the screen at its peak.
    float Prepare(const std::string& textToDisplay, float peak);
    void ShrinkAway(float lifetime);
};

/// The same pop-up, standing for the whole of its lifetime before it shrinks.
class VFXTextNotification : public VFXNotificationText {
protected:
    float HoldTime(float lifetime) const override { return lifetime; }
};

} // namespace hk
