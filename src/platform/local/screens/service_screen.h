#pragma once

#include "engine/input/takeover.h"
#include "engine/scene/component.h"

#include <optional>

namespace hk {

/// A screen of a bundled service. It covers the game, halts it and takes all input until its close button or the back
/// key ends it; a scene load does not.
class ServiceScreen : public Component {
public:
    void Close();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { takeover.reset(); }

protected:
    virtual void OnClosed() {}

private:
    /// Pops in when the screen opens.
    Ref<Node> body;
    std::optional<Takeover> takeover;
    bool closed = false;
};

} // namespace hk
