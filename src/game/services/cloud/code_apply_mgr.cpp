/*
 * Redeems promo codes in asynchronous steps that share one set of member fields, so a single check
 * runs at a time. The installation id must arrive first; a code is then looked up in the database,
 * examined, and its redemption written. Each ending of a check goes through Finish, which records
 * the result. Coins and the settings window wait until verifyApplyCode is called, and that call
 * also frees the manager for the next code.
 */
#include "game/services/cloud/code_apply_mgr.h"

#include "engine/core/enum_names.h"
#include "engine/core/parse.h"
#include "engine/prelude.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/services/settings_window.h"
#include "game/services/while_alive.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"

#include <nlohmann/json.hpp>

namespace hk {
namespace {

constexpr const char* kCodes = "codes";
constexpr const char* kCount = "count";
constexpr const char* kRedeemers = "usr_apply";

/// `fallback` for a missing field, and nothing for one that cannot be parsed.
template <class T>
std::optional<T> ReadField(const DatabaseNode& code, std::string_view name, std::optional<T> (*parse)(std::string_view),
                           T fallback)
{
    const DatabaseNode* field = code.Child(name);
    return field ? parse(field->text) : fallback;
}

} // namespace

std::string CodeAdd::ToJson() const
{
    // The replace handler writes U+FFFD for invalid UTF-8, where the library's default would
    // throw. An id of abc gives {"userId":"abc"}.
    return nlohmann::json{{"userId", userId}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void CodeApplyMgr::init()
{
    // Cleared before the request so that initStart waits for this answer and not an earlier one.
    idRequestEnded = false;
    Services().cloudApp.RequestInstallationId(WhileAlive(this, &CodeApplyMgr::OnInstallationId));
}

Routine CodeApplyMgr::initStart()
{
    init();
    co_await Until([this] { return idRequestEnded; });
}

void CodeApplyMgr::OnInstallationId(const std::optional<std::string>& id)
{
    // Set on failure too, or initStart would wait forever.
    idRequestEnded = true;
    if (!id) {
        log::Error("There is no installation id, so promo codes are off");
        return;
    }
    installationUserId = *id;
    codeApplyInitialized = true;
}

bool CodeApplyMgr::aplicarCodigoStr(const std::string& code)
{
    if (code.empty() || boolInProcess || !codeApplyInitialized) {
        return false;
    }
    // Stays set until verifyApplyCode delivers the result, not just until the database answers, so
    // codes entered in between are refused.
    boolInProcess = true;
    checkCode(code);
    return true;
}

void CodeApplyMgr::aplicarCodigo()
{
    if (codeInputField) {
        aplicarCodigoStr(codeInputField->GetText());
    }
}

void CodeApplyMgr::checkCode(const std::string& code)
{
    // Kept because the answer holds the whole codes node and does not say which code was asked
    // for.
    checkedCode = code;
    _itemCode.clear();
    _valueItem = 0;
    Services().database.Read({kCodes}, WhileAlive(this, &CodeApplyMgr::OnCodesRead));
}

void CodeApplyMgr::OnCodesRead(const std::optional<DatabaseNode>& codes)
{
    if (!codes) {
        log::Error("No se pudieron leer los codigos");
        Finish(ResultApplyCode::Error);
    } else if (const DatabaseNode* code = codes->Child(checkedCode)) {
        Examine(*code);
    } else {
        Finish(ResultApplyCode::CodeInvalid, "Codigo no valido");
    }
}

void CodeApplyMgr::Examine(const DatabaseNode& code)
{
    const DateTime now = WallClock().Now();
    // A code without a date falls back to now and so never expires. The test below compares with
    // the start of today: a date of 10 May 00:00 still passes on 10 May at 18:30 and fails on 11
    // May.
    const std::optional<DateTime> vigencia = ReadField(code, "fecha", &DateTime::Parse, now);
    const std::optional<int> value = ReadField(code, "value", &ParseInt, 0);
    // A missing count becomes 0, which counts as out of stock, while an unreadable one is an
    // Error.
    const std::optional<int> count = ReadField(code, kCount, &ParseInt, 0);
    const DatabaseNode* item = code.Child("item");
    const DatabaseNode* redeemers = code.Child(kRedeemers);
    const bool codigoUsado = redeemers && redeemers->Child(installationUserId);

    // The order decides which message wins: a player who took the last piece of a code reads that
    // it was used, not that it ran out.
    if (!vigencia || !value || !count) {
        log::Error("A promo code's date, value or count cannot be read");
        Finish(ResultApplyCode::Error);
    } else if (*vigencia < now.Date()) {
        Finish(ResultApplyCode::CodeExpired, "Código no vigente");
    } else if (codigoUsado) {
        Finish(ResultApplyCode::CodeUsed, "El código ya fue utilizado");
    } else if (*count < 1) {
        Finish(ResultApplyCode::CodeOOStock, "Ya no hay codigos disponibles");
    } else {
        _itemCode = item ? item->text : "";
        _valueItem = *value;
        WriteNewScore(code.key, *count - 1);
    }
}

void CodeApplyMgr::WriteNewScore(const std::string& codeId, int count)
{
    // Both writes go in one Update with one answer. A count of 5 becomes "4", and the entry under
    // usr_apply is what Examine finds next time.
    Services().database.Update({{{kCodes, codeId, kCount}, std::to_string(count)}, addUserCode(codeId)},
                               WhileAlive(this, &CodeApplyMgr::OnRedeemed));
}

DatabaseWrite CodeApplyMgr::addUserCode(const std::string& codeId) const
{
    return {{kCodes, codeId, kRedeemers, installationUserId}, CodeAdd{installationUserId}.ToJson()};
}

void CodeApplyMgr::OnRedeemed(bool success)
{
    Finish(success ? ResultApplyCode::Ok : ResultApplyCode::Error);
}

void CodeApplyMgr::Finish(ResultApplyCode result, std::string_view message)
{
    if (!message.empty()) {
        sendResult(message);
    }
    _result = result;
    boolCodeValid = result == ResultApplyCode::Ok;
    boolApplyCodeResult = true;
}

void CodeApplyMgr::verifyApplyCode()
{
    if (!boolApplyCodeResult) {
        return;
    }
    // Lowered before delivery, so a repeated call finds nothing waiting and does not pay again.
    boolApplyCodeResult = false;
    boolInProcess = false;
    if (!boolCodeValid) {
        NoValidCode(_result);
        return;
    }
    if (_itemCode == "coins") {
        sendResult(fmt::format("Agregaron {} monedas", _valueItem));
        DataBase::AddAlienCoins(_valueItem);
    }
    settings_window::ShowRedeemStatus(true, "TE_DE_Claim2");
}

void CodeApplyMgr::NoValidCode(ResultApplyCode resApp)
{
    const std::string name(EnumName(resApp));
    log::Note("Show msg NoValidCode: {}", name);
    settings_window::ShowRedeemStatus(false, name);
}

void CodeApplyMgr::sendResult(std::string_view msg)
{
    if (textResult) {
        textResult->text = msg;
    }
    log::Note("sendResult:{}", msg);
}

} // namespace hk
