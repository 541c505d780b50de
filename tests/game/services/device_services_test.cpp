/*
 * Tests the connection probe against a local server and the sharing of a picture against real
 * folders, a full disk and a failing service. Share runs the game's routine to its end; the tests
 * then look at the cache folder, the shared file, the clipboard and what the desktop was asked to
 * open.
 */
#include "engine/render/bitmap.h"
#include "game/services/device/internet_class.h"
#include "game/services/device/share_controller.h"
#include "platform/desktop.h"
#include "platform/full_disk.h"
#include "platform/loopback_server.h"
#include "platform/settings.h"
#include "services_fixture.h"

namespace hk {
namespace {

namespace fs = std::filesystem;

class DeviceServices : public ServicesFixture {
protected:
    void Share(const std::shared_ptr<Bitmap>& image)
    {
        const RoutineHandle share = Game().StartRoutine(ShareController::TakeSSAndShare("", "Look", true, image));
        Run(1);
        // The routine must be over after one frame whether the share worked or not, as the failure
        // tests use this helper too.
        EXPECT_FALSE(share.IsRunning());
    }
};

TEST_F(DeviceServices, TheProbeBelievesOnlyAGoodAnswer)
{
    using enum LoopbackServer::Ending;
    // A success status alone does not count: 299 is refused, and so is a 200 that promises 80
    // bytes and breaks off before sending them.
    const std::tuple<std::string, LoopbackServer::Ending, bool> cases[] = {
        {LoopbackServer::Reply(200, "hello"), Close, true},
        {LoopbackServer::Reply(204, ""), Close, true},
        {LoopbackServer::Reply(299, "hello"), Close, false},
        {LoopbackServer::Reply(503, "sorry"), Close, false},
        {"", Reset, false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 80\r\n\r\n", Reset, false},
        // Silence until the probe gives up after its five seconds.
        {"", Hang, false},
    };
    for (const auto& [reply, ending, connected] : cases) {
        const LoopbackServer server(reply, ending);
        // Must be written before `probing` is built over the same folder, and anew for each case,
        // since each server has its own address.
        ReplaceFile(data.Path() / "settings.yaml", "probe_url: " + server.url);
        const Platform probing({.dataDir = data.Path()});
        EXPECT_EQ(InternetClass::hasConnection(), connected) << reply;
    }
}

TEST_F(DeviceServices, ASharePassesOnAJpegAndEmptiesOnlyItsOwnCache)
{
    Launch();
    const fs::path cache = Device().CacheFolder();
    ReplaceFile(data.Path() / "elsewhere/precious", "keep");
    ReplaceFile(cache / "old/picture", "stale");
    // A link out of the cache: emptying has to remove the link itself without following it to the
    // file behind.
    fs::create_directory_symlink(data.Path() / "elsewhere", cache / "link");

    Share(std::make_shared<Bitmap>(16, 9));
    // The stale folder and the link are gone, and the new picture is the only entry.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(cache), {}), std::vector{cache / "Screenshot.jpg"});
    EXPECT_EQ(ReadWholeFile(data.Path() / "elsewhere/precious"), "keep");
    // These three bytes open every JPEG file.
    EXPECT_TRUE(ReadWholeFile(File("shared/Screenshot-1.jpg")).value().starts_with("\xff\xd8\xff"));
    EXPECT_EQ(platform->GetDesktop().Clipboard(), "Look\n" + GameSettings().shareLink);
}

TEST_F(DeviceServices, AShareOnAFullDiskLeavesNoPartOfThePicture)
{
    Launch();
    {
        // The inner scope ends the shortage before the checks below look at the folders.
        const FullDisk full;
        Share(std::make_shared<Bitmap>(16, 9));
    }
    // A file begun and then cut short by the lack of space must have been removed.
    EXPECT_TRUE(fs::is_empty(Device().CacheFolder()));
    EXPECT_FALSE(fs::exists(File("shared/Screenshot-1.jpg")));
    EXPECT_TRUE(platform->GetDesktop().Opened().empty());
}

TEST_F(DeviceServices, AFailedShareEndsWithoutAFault)
{
    Launch(Consent::Given, {Service::Share});
    Share(std::make_shared<Bitmap>(16, 9));

    platform->Bundled().SetFailing(Service::Share, false);
    // The folder has to go first so that a plain file can take its name, which leaves the picture
    // nowhere to be written.
    fs::remove_all(data.Path() / "cache");
    ReplaceFile(data.Path() / "cache", "a file where the folder should be");
    Share(std::make_shared<Bitmap>(16, 9));
    // Covers both failures, the refusing service and the blocked cache.
    EXPECT_TRUE(platform->GetDesktop().Opened().empty());
}

} // namespace
} // namespace hk
