#pragma once

#include "engine/core/ref.h"
#include "platform/services/realtime_database.h"

#include <map>
#include <variant>

namespace hk {

class InputField;
class Routine;
class Text;

enum class ResultApplyCode { Ok, Error, CodeUsed, CodeApplied, CodeExpired, CodeInvalid, CodeOOStock };

/// The entry that a redemption leaves in the database.
struct CodeAdd {
    std::string userId;

    std::string ToJson() const;
};

struct CodeApply {
    int count = 0;
    std::string desc;

    std::map<std::string, std::variant<int, std::string>> ToDictionary() const
    {
        return {{"desc", desc}, {"count", count}};
    }
};

/// Checks promo codes against the database, one at a time. A code pays only once its redemption has been written.
/// docs/content.md shows the form of a code.
class CodeApplyMgr : public Object {
public:
    Ref<InputField> codeInputField;
    Ref<Text> textResult;

    /// Asks for the installation id, without which no code is checked.
    void init();
    /// As `init`, and waits for the answer.
    Routine initStart();

    /// False when no check was started.
    bool aplicarCodigoStr(const std::string& code);
    /// Checks the text of `codeInputField`.
    void aplicarCodigo();
    bool IsChecking() const { return boolInProcess; }
    /// Delivers a finished check: pays, and tells the settings window.
    void verifyApplyCode();

private:
    void OnInstallationId(const std::optional<std::string>& id);
    void checkCode(const std::string& code);
    void OnCodesRead(const std::optional<DatabaseNode>& codes);
    void Examine(const DatabaseNode& code);
    void WriteNewScore(const std::string& codeId, int count);
    DatabaseWrite addUserCode(const std::string& codeId) const;
    void OnRedeemed(bool success);
    void Finish(ResultApplyCode result, std::string_view message = {});
    static void NoValidCode(ResultApplyCode resApp);
    void sendResult(std::string_view msg);

    std::string installationUserId;
    bool idRequestEnded = false;
    bool codeApplyInitialized = false;
    bool boolInProcess = false;
    /// A finished check waits to be delivered.
    bool boolApplyCodeResult = false;
    bool boolCodeValid = false;
    ResultApplyCode _result = ResultApplyCode::Ok;
    std::string checkedCode;
    std::string _itemCode;
    int _valueItem = 0;
};

} // namespace hk
