/*
 * Passes requests on to SDL, GIO and the D-Bus notification service, and records those that
 * succeed. `Open` and `SetClipboard` record only after the desktop has accepted, or at once when
 * not connected. `ShowNotice` records first and then stores the service's number, which
 * `WithdrawNotice` needs to close the notice. `ShowEnding` works without an instance, and falls
 * back to a notification if SDL cannot show its window.
 */
#include "platform/desktop.h"

#include "engine/core/log.h"

#include <SDL_clipboard.h>
#include <SDL_error.h>
#include <SDL_messagebox.h>
#include <SDL_stdinc.h>
#include <gio/gio.h>

#include <algorithm>

namespace hk {
namespace {

constexpr const char* kNotificationService = "org.freedesktop.Notifications";
constexpr const char* kNotificationObject = "/org/freedesktop/Notifications";
// The calls block the calling thread, so this bounds how long each may wait for its answer.
constexpr int kBusTimeoutMs = 500;
constexpr int kDefaultExpiry = -1;
constexpr int kNeverExpires = 0;
constexpr std::uint8_t kCritical = 2;

/// Takes over `arguments`. Returns the number that the service answered with, or 0.
std::uint32_t CallNotificationService(const char* method, GVariant* arguments)
{
    // `g_variant_new` returns a floating reference. Sinking it here makes this function the owner,
    // so the arguments are freed even when there is no bus to send them to.
    g_autoptr(GVariant) owned = g_variant_ref_sink(arguments);
    g_autoptr(GError) error = nullptr;
    g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    g_autoptr(GVariant) answer =
        bus ? g_dbus_connection_call_sync(bus, kNotificationService, kNotificationObject, kNotificationService, method,
                                          owned, nullptr, G_DBUS_CALL_FLAGS_NONE, kBusTimeoutMs, nullptr, &error)
            : nullptr;
    std::uint32_t number = 0;
    // No answer means that either the connection or the call failed, and both fill in `error`, so
    // its message can be read.
    if (!answer) {
        log::Warning("The desktop's notification service cannot be reached: {}", error->message);
    } else if (g_variant_is_of_type(answer, G_VARIANT_TYPE("(u)"))) {
        g_variant_get(answer, "(u)", &number);
    }
    return number;
}

/// Whether the service reads a notice's text as markup, where a bare '<' or '&' of a path or an error would spoil it.
bool ReadsMarkup()
{
    g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    g_autoptr(GVariant) answer =
        bus ? g_dbus_connection_call_sync(bus, kNotificationService, kNotificationObject, kNotificationService,
                                          "GetCapabilities", nullptr, G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE,
                                          kBusTimeoutMs, nullptr, nullptr)
            : nullptr;
    // A service that does not answer counts as reading plain text; the notice itself is still
    // attempted.
    if (!answer) {
        return false;
    }
    g_autofree const char** capabilities = nullptr;
    // This format allocates only the array, while the strings still belong to `answer`. Hence
    // `g_autofree` frees the array alone, and `answer` must outlive it.
    g_variant_get(answer, "(^a&s)", &capabilities);
    return g_strv_contains(capabilities, "body-markup");
}

/// Tells the user in the desktop's notifications, where the game's own window cannot be shown. The notice stays until
/// it is closed, as the game is gone by then.
void NotifyEnding(const std::string& title, const std::string& message)
{
    // Stays null when the service reads plain text, where escaping would show the player "&amp;"
    // in place of "&".
    g_autofree char* escaped = ReadsMarkup() ? g_markup_escape_text(message.c_str(), -1) : nullptr;
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&hints, "{sv}", "urgency", g_variant_new_byte(kCritical));
    // The 0 means that no earlier notice is replaced, and the null stands for an empty list of
    // actions. `g_variant_new` uses up the `hints` builder, so it needs no clearing.
    CallNotificationService("Notify",
                            g_variant_new("(susssasa{sv}i)", "Hollowkite", 0U, "dialog-error", title.c_str(),
                                          escaped ? escaped : message.c_str(), nullptr, &hints, kNeverExpires));
}

} // namespace

std::string Desktop::AddressOf(const std::filesystem::path& file)
{
    // `g_filename_to_uri` accepts only absolute paths and returns null on failure, which becomes
    // an empty string here.
    g_autofree char* address = g_filename_to_uri(std::filesystem::absolute(file).c_str(), nullptr, nullptr);
    return address ? address : "";
}

void Desktop::ShowEnding(const std::string& title, const std::string& message)
{
    const char* videoDriver = SDL_getenv("SDL_VIDEODRIVER");
    // These drivers have no screen, so the function returns before a box could wait for someone to
    // close it.
    if (const std::string_view driver = videoDriver ? videoDriver : ""; driver == "offscreen" || driver == "dummy") {
        return;
    }
    // SDL allows this call even before `SDL_Init`, so an early failure can be shown too.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
        log::Warning("The message cannot be shown in a window, so it goes to the desktop's notifications: {}",
                     SDL_GetError());
        NotifyEnding(title, message);
    }
}

bool Desktop::Open(const std::string& address)
{
    log::Note("Opening {}", address);
    // Checked before `connected`, so the failure can also be brought about without a desktop.
    if (withoutPrograms) {
        log::Warning("No program opens {}", address);
        return false;
    }
    g_autoptr(GError) error = nullptr;
    // When not connected the launch is skipped and the address counts as opened.
    if (connected && !g_app_info_launch_default_for_uri(address.c_str(), nullptr, &error)) {
        log::Warning("Cannot open {}: {}", address, error->message);
        return false;
    }
    opened.push_back(address);
    return true;
}

bool Desktop::SetClipboard(const std::string& text)
{
    // On failure the function returns early, so `clipboard` keeps the last text that was accepted.
    if (connected && SDL_SetClipboardText(text.c_str()) != 0) {
        log::Warning("Cannot use the clipboard: {}", SDL_GetError());
        return false;
    }
    clipboard = text;
    return true;
}

void Desktop::ShowNotice(int id, const std::string& title, const std::string& text, const std::filesystem::path& icon)
{
    Notice& notice = notices.emplace_back(Notice{id, title, text});
    if (connected) {
        // Stays 0 when not connected or when the service gave no number, which tells
        // `WithdrawNotice` that there is nothing to close on the desktop.
        notice.desktopId = CallNotificationService(
            "Notify", g_variant_new("(susssasa{sv}i)", "Hollowkite", 0U, AddressOf(icon).c_str(), title.c_str(),
                                    text.c_str(), nullptr, nullptr, kDefaultExpiry));
    }
}

void Desktop::WithdrawNotice(int id)
{
    const auto notice = std::ranges::find(notices, id, &Notice::id);
    // An unknown id is ignored, so withdrawing twice does no harm.
    if (notice == notices.end()) {
        return;
    }
    if (notice->desktopId != 0) {
        CallNotificationService("CloseNotification", g_variant_new("(u)", notice->desktopId));
    }
    notices.erase(notice);
}

} // namespace hk
