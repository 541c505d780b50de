#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace hk {

class Text;

/// Asks for a scene, and holds it back long enough for the one that is showing to be seen.
Routine LoadSceneAfterHold(std::string name, LoadMode mode = LoadMode::Single);

/// A start-up scene that says "Loading", with dots that count up, while the next one is held back. Its node carries a
/// `DataBase` for the texts, since there may be no game controller yet.
class LoadingScreen : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    std::string TextOf(std::string_view key) const;
    Routine loadingTxtCoroutine();

private:
    Ref<Text> loadingText;
    int counter = 0;
};

} // namespace hk
