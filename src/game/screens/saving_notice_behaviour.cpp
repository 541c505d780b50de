#include "game/screens/saving_notice_behaviour.h"

#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/languages.h"
#include "platform/platform.h"

namespace hk {

HK_COMPONENT(SavingNoticeBehaviour);

void SavingNoticeBehaviour::Describe(Fields& fields)
{
    HK_FIELDS(fields, notice, label, message);
}

void SavingNoticeBehaviour::OnCreate()
{
    if (instance) {
        GetNode().Destroy();
        return;
    }
    instance = this;
    GetNode().KeepAcrossScenes();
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

void SavingNoticeBehaviour::OnFrame()
{
    const bool cannotSave = Prefs().CannotSave();
    if (cannotSave == notice->IsActiveSelf()) {
        return;
    }
    if (cannotSave) {
        ShowInTheChosenLanguage();
    }
    notice->SetActive(cannotSave);
}

void SavingNoticeBehaviour::ShowInTheChosenLanguage()
{
    // Read from the tables themselves, since the first scenes have no game controller to ask.
    const Language& language = LanguageFor(DataBase::ReturnLanguage());
    const Data* text = language.Texts().Find(message.name);
    label->text = text != nullptr ? text->AsString() : std::string();
    label->style.language = std::string(language.tag);
}

} // namespace hk
