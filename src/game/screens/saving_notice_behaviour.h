#pragma once

#include "engine/scene/component.h"
#include "game/screens/localized_text.h"

namespace hk {

class Text;

/// Tells the player, over every screen, that his progress cannot be saved for as long as that lasts, and, from the
/// first screen until he has had a few seconds of a screen that waits for him, that the start found his profile
/// damaged or gone and what became of his progress. On the first screens, which have no message dialog, it also tells
/// him for a few seconds that a page he asked for could not be opened.
/// It takes no input, so play goes on beneath it. The first copy lives on from scene to scene; later ones destroy
/// their nodes.
class SavingNoticeBehaviour : public Component {
public:
    static inline Ref<SavingNoticeBehaviour> instance;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Tells the player for `pageNoticeSeconds` that the page he asked for could not be opened.
    void TellPageFailed();

private:
    /// What should be up now, if anything.
    const TextKey* Wanted();
    void ShowInTheChosenLanguage();

    Ref<Node> notice;
    Ref<Text> label;
    TextKey message;
    /// The damaged profile was kept, and the game goes on from the backup.
    TextKey damagedFromBackup;
    /// The profile was gone, and the game goes on from the backup.
    TextKey missingFromBackup;
    /// The profile was damaged or gone and the progress starts afresh.
    TextKey afresh;
    float startNoticeSeconds = 8;
    TextKey pageFailed;
    float pageNoticeSeconds = 4;

    /// How the start found the profile, when the player has still to hear of it.
    const TextKey* startNotice = nullptr;
    /// Counted only on screens that wait for the player.
    float startNoticeLeft = 0;
    float pageNoticeLeft = 0;
    const TextKey* shown = nullptr;
};

} // namespace hk
