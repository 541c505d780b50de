#include "game/screens/saving_notice_behaviour.h"

#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/languages.h"
#include "game/run/scene_names.h"
#include "platform/platform.h"

namespace hk {

HK_COMPONENT(SavingNoticeBehaviour);

void SavingNoticeBehaviour::Describe(Fields& fields)
{
    HK_FIELDS(fields, notice, label, message, damagedFromBackup, missingFromBackup, afresh, startNoticeSeconds,
              pageFailed, pageNoticeSeconds);
}

void SavingNoticeBehaviour::OnCreate()
{
    if (instance) {
        GetNode().Destroy();
        return;
    }
    instance = this;
    GetNode().KeepAcrossScenes();
    // Taken once for the whole game, so that no later scene tells it again. Until the player has had time to read it,
    // it is kept in the profile as well: a start that ends before then tells it at the next start. A profile that the
    // start put in the place of another holds it already.
    ProfileStart found = Prefs().TakeHowItStarted();
    if (found != ProfileStart::AsSaved) {
        Prefs().SetInt(kUntoldProfileStart, static_cast<int>(found));
    } else {
        found = static_cast<ProfileStart>(Prefs().GetInt(kUntoldProfileStart, static_cast<int>(ProfileStart::AsSaved)));
    }
    switch (found) {
    case ProfileStart::AsSaved:
        break;
    case ProfileStart::DamagedFromBackup:
        startNotice = &damagedFromBackup;
        break;
    case ProfileStart::MissingFromBackup:
        startNotice = &missingFromBackup;
        break;
    case ProfileStart::Afresh:
        startNotice = &afresh;
        break;
    }
    startNoticeLeft = startNoticeSeconds;
}

void SavingNoticeBehaviour::OnEnable()
{
    // A new language comes in with a new scene, and the notice may be up meanwhile.
    Scenes::Loaded().Subscribe(this, [this] {
        if (notice->IsActiveSelf()) {
            ShowInTheChosenLanguage();
        }
    });
}

void SavingNoticeBehaviour::OnDisable()
{
    Scenes::Loaded().Unsubscribe(this);
}

void SavingNoticeBehaviour::TellPageFailed()
{
    pageNoticeLeft = pageNoticeSeconds;
}

const TextKey* SavingNoticeBehaviour::Wanted()
{
    // The answer to what the player has just done comes first, even before a lasting trouble with saving: that one
    // is told again as soon as it has gone, while his tap would otherwise seem to have done nothing.
    if (pageNoticeLeft > 0) {
        pageNoticeLeft -= Time::UnscaledDelta();
        return &pageFailed;
    }
    if (Prefs().CannotSave()) {
        return &message;
    }
    if (startNotice == nullptr) {
        return nullptr;
    }
    // Its seconds run only where the player has time to read it: not over the opening, the comic and the loading
    // title, which go on by themselves and may take all of them, nor while the window is behind another.
    const std::string& scene = Scenes::Current();
    const bool passesByItself = scene == scenes::kOpening || scene == scenes::kComic || scene == scenes::kSplash;
    if (!passesByItself && !Engine::Current().IsInBackground()) {
        startNoticeLeft -= Time::UnscaledDelta();
    }
    if (startNoticeLeft <= 0) {
        startNotice = nullptr;
        Prefs().DeleteKey(kUntoldProfileStart);
    }
    return startNotice;
}

void SavingNoticeBehaviour::OnFrame()
{
    const TextKey* wanted = Wanted();
    if (wanted == shown) {
        return;
    }
    shown = wanted;
    if (shown != nullptr) {
        ShowInTheChosenLanguage();
    }
    notice->SetActive(shown != nullptr);
}

void SavingNoticeBehaviour::ShowInTheChosenLanguage()
{
    // Read from the tables themselves, since the first scenes have no game controller to ask.
    const Language& language = LanguageFor(DataBase::ReturnLanguage());
    const Data* text = language.Texts().Find(shown->name);
    label->text = text != nullptr ? text->AsString() : std::string();
    label->style.language = std::string(language.tag);
}

} // namespace hk
