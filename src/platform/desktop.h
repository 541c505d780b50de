#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hk {

/// The user's desktop: browser, picture viewer, clipboard and notification area. When it is not connected nothing
/// leaves the process, and the requests are only remembered.
class Desktop {
public:
    struct Notice {
        int id = 0;
        std::string title;
        std::string text;
        std::uint32_t desktopId = 0;
    };

    explicit Desktop(bool connected) : connected(connected) {}

    static std::string AddressOf(const std::filesystem::path& file);
    /// Tells the user, in a window of its own with this title, why the game has ended or what went wrong as it did,
    /// and waits until it is closed. Where that window cannot be shown, without a display or with one that lacks what
    /// the window needs, the same goes to the desktop's notifications, to stay there until it is closed. With the
    /// video driver that draws offscreen, nothing is shown.
    static void ShowEnding(const std::string& title, const std::string& message);

    /// Opens a web or file address in the user's program for it. False when the desktop has no program for it or
    /// cannot start it.
    bool Open(const std::string& address);
    /// False when the desktop's clipboard does not take the text.
    bool SetClipboard(const std::string& text);
    /// Stands for a desktop with no program for any address, as a player's may be: from then on every `Open` fails.
    void SetWithoutPrograms(bool without) { withoutPrograms = without; }
    void ShowNotice(int id, const std::string& title, const std::string& text, const std::filesystem::path& icon);
    void WithdrawNotice(int id);

    const std::vector<std::string>& Opened() const { return opened; }
    const std::string& Clipboard() const { return clipboard; }
    const std::vector<Notice>& Notices() const { return notices; }

private:
    bool connected;
    bool withoutPrograms = false;
    std::vector<std::string> opened;
    std::string clipboard;
    std::vector<Notice> notices;
};

} // namespace hk
