// The settings window's promo codes.
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/meta/header_behaviour.h"
#include "game/meta/menu.h"
#include "game/meta/settings/settings_view_ui.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/localized_text.h"
#include "game/services/cloud/cloud_services.h"
#include "game/services/cloud/code_apply_mgr.h"

namespace hk {
namespace {

constexpr Color kSuccessColor = Color::FromBytes(51, 148, 15);
constexpr Color kFailureColor = Color::FromBytes(255, 0, 0);

// A name that is no `ResultApplyCode` is read as `Error` and ends in the default branch, with the
// no-connection text. Used and applied codes share one text, as do invalid and out-of-stock ones.
std::string_view RefusalKey(std::string_view resultName)
{
    switch (ParseEnum<ResultApplyCode>(resultName).value_or(ResultApplyCode::Error)) {
    case ResultApplyCode::CodeUsed:
    case ResultApplyCode::CodeApplied:
        return "TE_DE_CodeUsed";
    case ResultApplyCode::CodeInvalid:
    case ResultApplyCode::CodeOOStock:
        return "TE_DE_CodeIncorrect";
    case ResultApplyCode::CodeExpired:
        return "TE_ExpiretCupon";
    default:
        return "TE_Noconnection";
    }
}

} // namespace

void SettingsViewUI::redeemCode()
{
    Node& button = checkCodeButton->GetNode();
    Vfx().InstantiateParticle(Vfx().UI_Button_Code, button.Position(), &button);
    // An empty field is refused here with a shake alone: no request goes out and no result text is
    // shown.
    if (inputCode->GetText().empty()) {
        ShakeOffCodeInput();
        return;
    }
    inputCode->interactable = false;
    ShowCodeResult("TE_Loading", kInk);
    // A request that did not start, with no check under way, is reported as a failure at once,
    // which also unlocks the field. If a check is still under way, the loading text stays.
    if (!CloudServices::ApplyCodePromo(inputCode->GetText()) && !CloudServices::IsCheckingCode()) {
        StatusRedeem(false, EnumName(ResultApplyCode::Error));
    }
}

void SettingsViewUI::StatusRedeem(bool isSucess, std::string_view textResult)
{
    // This comes before the refusal branch on purpose: `ShakeOffCodeInput` locks the field again
    // until its shake ends, and unlocking afterwards would undo that.
    inputCode->interactable = true;
    if (isSucess) {
        Vfx().InstantiateParticle(Vfx().UI_Code_Redeemed, codeObject->Position(), codeObject.Get());
        ShowCodeResult(textResult, kSuccessColor);
    } else {
        ShowCodeResult(RefusalKey(textResult), kFailureColor);
        ShakeOffCodeInput();
    }
    TopBar().UpdateCoinData();
    // The field is emptied after a success and a refusal alike, so the next code starts from
    // nothing.
    inputCode->SetText({});
}

void SettingsViewUI::ShowCodeResult(std::string_view key, Color color)
{
    resultCode->text = InGameText(key);
    resultCode->color = color;
    resultCode->GetNode().SetActive(true);
}

void SettingsViewUI::ShakeOffCodeInput()
{
    const auto setInteractable = [this](bool value) {
        checkCodeButton->interactable = inputCode->interactable = value;
    };
    setInteractable(false);
    // The lambda is captured by value because the callback runs half a second later, when this
    // function's locals are gone. Both controls stay locked until then, so a second press cannot
    // start another shake.
    tween::PunchPosition(*inputCodeObject, {30, 0, 0}, 0.5F, 9).OnComplete(this, [=] { setInteractable(true); });
}

} // namespace hk
