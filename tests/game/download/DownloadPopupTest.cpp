// The pack download popup against a content server that behaves and one that does not.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/GameConfig.h"
#include "app/StoreKeys.h"
#include "download/DownloadPopup.h"
#include "engine/network/TestHttpServer.h"
#include "engine/network/ZipFixture.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "game/travel/TravelFixture.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace fs = std::filesystem;

namespace {

// Selects how serve() answers a pack request. Slow pauses before each chunk, CutFirst breaks off
// the first pack request of a test halfway, and Corrupt and Hostile swap in another body. Normal
// sends the good pack whole.
enum class Mode { Normal, Slow, CutFirst, Corrupt, Hostile };

constexpr char kPackPath[] = "/mobile/0007/002.zip";
constexpr char kVersionPath[] = "/mobile/0007/version.txt";

// Puts the popup in front of a real HTTP server on this machine. The handlers run outside the
// test's own thread, which is why mode and packRequests are atomic, while closed and result are
// written by the popup's callback and read by the waiting loops.
class DownloadPopupTest : public TravelFixture {
  protected:
    void SetUp() override {
        TravelFixture::SetUp();
        addPicture("images/popup/common/download.png", 150, 120);
        addPicture("images/popup/common/loading_barbg.png", 400, 30);
        addPicture("images/popup/common/loading_bar.png", 400, 30);
        loadProfile(R"({"episodes":[{"episode":1,"status":3},{"episode":2,"status":1}]})");
        writeZip(root / "good.zip", {{"002/", ""},
                                     {"002/0021/a.jpg", noise(200000, 3), false},
                                     {"002/0021/spot.plist", "<plist/>"}});
        good = readBytes(root / "good.zip");
        // The second entry climbs two folders up from wherever the pack is unpacked. The first
        // entry is harmless, so the tests can also see whether part of a refused pack was left
        // behind.
        writeZip(root / "hostile.zip", {{"002/0021/a.jpg", "x"}, {"../../escaped.txt", "x"}});
        hostile = readBytes(root / "hostile.zip");
        // httplib tries patterns in the order they were registered, so the two exact paths must
        // come before the catch-all. With the catch-all first, version 0007 would be answered with
        // 404 as well.
        auto& r = server.routes();
        r.Get(kVersionPath, [this](const httplib::Request& req, httplib::Response& res) {
            // The body ends in a newline, while the tests expect the stored version to be a bare
            // "0007".
            server.record(req);
            res.set_content("0007\n", "text/plain");
        });
        r.Get(kPackPath, [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            serve(res);
        });
        // Any other version's files are missing, but their requests are seen.
        r.Get(R"(/mobile/(\d+)/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            res.status = 404;
        });
        server.start();
        GameConfig::m_ContentUrl = server.url("/");
        GameConfig::m_ResourceVersion = "0007";
        writable = engine::FileUtils::getInstance()->getWritablePath();
        // A pack of an earlier download that must survive a failed one.
        fs::create_directories(fs::path(writable) / "episode/0007/002");
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test reads it.
        std::ofstream(fs::path(writable) / "episode/0007/002/old.txt") << "old";
    }
    // The version is a static and would reach the next test if it were not cleared. The popup
    // reference is dropped before the base fixture takes its world down.
    void TearDown() override {
        popup = nullptr;
        GameConfig::m_ResourceVersion.clear();
        TravelFixture::TearDown();
    }

    // Answers one pack request. httplib calls the content provider after this function has
    // returned, so cut and m are captured by value. body is bound to one of the fixture's strings
    // and not to a local, so it stays valid for those later calls.
    void serve(httplib::Response& res) {
        // The increment returns the new count, so the first pack request of a test is number 1.
        // Requests for a range are counted too.
        const int request = ++packRequests;
        const Mode m = mode;
        const std::string& body = m == Mode::Corrupt   ? corrupt
                                  : m == Mode::Hostile ? hostile
                                                       : good;
        // The same tag goes out with each answer, so a client that asks for the rest of a pack can
        // tell that it belongs to the half it already holds.
        res.set_header("ETag", "\"p1\"");
        // A body of 200001 bytes would stop at byte 100000 on the first request in CutFirst mode.
        // In the other cases cut equals the size and nothing is held back.
        const std::size_t cut = m == Mode::CutFirst && request == 1 ? body.size() / 2 : body.size();
        // The full size is announced even when the body will be cut. The client therefore sees a
        // broken transfer and not a shorter file that looks complete.
        res.set_content_provider(
            body.size(), "application/zip",
            [this, &body, cut, m](size_t offset, size_t length, httplib::DataSink& sink) {
                // Returning false makes httplib drop the connection. This test also keeps cut -
                // offset below from wrapping around, since both are unsigned.
                if (offset >= cut) {
                    return false;
                }
                if (m == Mode::Slow) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(15));
                }
                // A call hands over at most 8192 bytes, so 200000 bytes take 25 calls (24 x 8192 =
                // 196608). With the 15 ms pause of Slow mode that is at least 375 ms, long enough
                // to watch the bar move.
                sink.write(body.data() + offset, std::min({length, size_t{8192}, cut - offset}));
                return true;
            });
    }

    // Shows a popup and waits until it is ready for taps. It does not reset closed, so a test that
    // opens a second popup has to do that first. A failed ASSERT leaves only this helper, not the
    // test that called it. Stage 21 belongs to the second city, whose pack is 002.zip.
    void open(int stage = 21, bool flag = true) {
        popup = DownloadPopup::create(stage, flag);
        ASSERT_NE(popup, nullptr);
        popup->setCallback([this](Result r) {
            closed = true;
            result = r;
        });
        GameManager::getInstance()->showPopup(popup, false);
        wait(0.6f);
        ASSERT_TRUE(popup->isReady());
    }
    // The player taps the download button; true once the run has ended.
    bool download() {
        tap(popup->getDownloadButton());
        // A success ends with closed. A failure ends when the view has left Downloading and the
        // downloader has stopped as well, so that a following tap does not meet a transfer that is
        // still winding down. The downloader may be null, hence the check before isRunning().
        return runUntil([&] {
            return closed || (popup->getView() != DownloadPopup::View::Downloading &&
                              !(popup->getDownloader() && popup->getDownloader()->isRunning()));
        });
    }
    std::string installed(const std::string& name) {
        return readBytes(fs::path(writable) / "episode/0007/002" / name);
    }
    std::string storedVersion() {
        // "none" comes back when no version was ever stored, which lets a test tell a failed
        // download from a finished one.
        return engine::UserDefault::getInstance()->getStringForKey(KEY_RESOURCE_VERSION, "none");
    }
    int rangedRequests() {
        int n = 0;
        for (const auto& s : server.seen()) {
            // Counts pack requests that carry a Range header, which is how a resumed download
            // shows itself to the server.
            n += s.path == kPackPath && s.headers.count("Range") ? 1 : 0;
        }
        return n;
    }

    TestHttpServer server;
    std::string good;
    std::string hostile;
    // These bytes have no zip structure, so the transfer itself succeeds and the failure comes
    // from unpacking.
    std::string corrupt = std::string(4096, 'Z');
    std::atomic<Mode> mode{Mode::Normal};
    std::atomic<int> packRequests{0};
    std::string writable;
    engine::RefPtr<DownloadPopup> popup;
    bool closed = false;
    Result result;
};

// The second argument of open() comes back as extra (true becomes 1), while flag reports success.
// The two must not be mixed up by whoever handles the result.
TEST_F(DownloadPopupTest, ASlowServerFillsTheBarAndTheSuccessHandsBackTheStage) {
    mode = Mode::Slow;
    open(21, true);
    EXPECT_EQ(popup->getMessage()->getText(), "Download the pictures of this city to play.");
    tap(popup->getDownloadButton());
    ASSERT_EQ(popup->getView(), DownloadPopup::View::Downloading);
    EXPECT_FALSE(popup->getDownloadButton()->isVisible());
    EXPECT_FALSE(popup->getCloseButton()->isVisible());
    EXPECT_FALSE(popup->isClosableByBackKey());
    ASSERT_NE(popup->getBar(), nullptr);
    std::vector<float> widths;
    // A width is stored when it differs from the last one, and only while the popup is open. The
    // final 400 checked below therefore has to be reached before the popup closes.
    ASSERT_TRUE(runUntil([&] {
        if (!closed) {
            const float w = popup->getBarRect().size.width;
            if (widths.empty() || widths.back() != w) {
                widths.push_back(w);
            }
        }
        return closed;
    }));
    // The bar grows in steps, never shrinks, and ends full.
    EXPECT_GE(widths.size(), 4u);
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    // 400 is the width of the bar picture made in SetUp().
    EXPECT_FLOAT_EQ(widths.back(), 400.f);
    EXPECT_EQ(result.value, 21);
    EXPECT_EQ(result.extra, 1);
    EXPECT_TRUE(result.flag);
    EXPECT_EQ(storedVersion(), "0007");
    EXPECT_EQ(installed("0021/spot.plist"), "<plist/>");
}

TEST_F(DownloadPopupTest, ADownloadCutOffMidwayIsResumedByTheRetry) {
    mode = Mode::CutFirst;
    open();
    ASSERT_TRUE(download());
    // The first run received half the pack. The popup has to stay open with its buttons back, and
    // the old pack and the stored version must be untouched, because unpacking may begin only with
    // a complete file.
    ASSERT_FALSE(closed);
    EXPECT_EQ(popup->getView(), DownloadPopup::View::InternetConnect);
    EXPECT_TRUE(popup->getDownloadButton()->isVisible());
    EXPECT_TRUE(popup->getCloseButton()->isVisible());
    EXPECT_TRUE(popup->isClosableByBackKey());
    EXPECT_EQ(installed("old.txt"), "old");
    EXPECT_EQ(storedVersion(), "none");

    ASSERT_TRUE(download());
    EXPECT_TRUE(closed);
    EXPECT_TRUE(result.flag);
    EXPECT_EQ(rangedRequests(), 1);  // the second request asked only for the rest
    // Equality of all 200000 bytes shows that the two parts were joined at the right place.
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both contents.
    EXPECT_TRUE(installed("0021/a.jpg") == noise(200000, 3));
    EXPECT_EQ(storedVersion(), "0007");
}

TEST_F(DownloadPopupTest, CorruptOrHostilePacksAreRefusedAndTheOldPackKept) {
    for (Mode m : {Mode::Corrupt, Mode::Hostile}) {
        SCOPED_TRACE(m == Mode::Corrupt ? "corrupt" : "hostile");
        mode = m;
        // Both rounds share one fixture. Without this reset, download() in the second round would
        // return at once on the first round's closed flag.
        closed = false;
        open();
        ASSERT_TRUE(download());
        ASSERT_FALSE(closed);
        EXPECT_EQ(popup->getView(), DownloadPopup::View::Failed);
        EXPECT_EQ(popup->getMessage()->getText(),
                  "The pictures could not be unpacked. Please try again.");
        EXPECT_TRUE(popup->getDownloadButton()->isVisible());
        EXPECT_EQ(installed("old.txt"), "old");
        // In the hostile pack a.jpg comes before the climbing entry, so its absence shows that the
        // pack is refused as a whole and not entry by entry.
        EXPECT_FALSE(fs::exists(fs::path(writable) / "episode/0007/002/0021/a.jpg"));
        // Two places are checked because the result depends on the folder unpacked into: from
        // episode/0007 the entry lands beside episode, from episode/0007/002 it lands inside it.
        EXPECT_FALSE(fs::exists(fs::path(writable) / "escaped.txt"));
        EXPECT_FALSE(fs::exists(fs::path(writable) / "episode/escaped.txt"));
        EXPECT_EQ(storedVersion(), "none");
        tap(popup->getCloseButton());
        wait(0.5f);
        EXPECT_TRUE(closed);
        EXPECT_FALSE(result.flag);
    }
}

TEST_F(DownloadPopupTest, AnUnreachableServerOrNoConnectionOffersTheRetry) {
    // Nothing listens on this port, so the connection is refused without a long timeout.
    GameConfig::m_ContentUrl = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/";
    open();
    ASSERT_TRUE(download());
    EXPECT_EQ(popup->getView(), DownloadPopup::View::InternetConnect);
    EXPECT_EQ(popup->getMessage()->getText(), "Please check your internet connection.");

    // The server can be reached again, but the host reports no connection. The view is checked
    // right after the tap with no waiting, and no pack request may arrive, so the host has to be
    // asked before a download starts.
    host->online = false;
    GameConfig::m_ContentUrl = server.url("/");
    tap(popup->getDownloadButton());
    EXPECT_EQ(popup->getView(), DownloadPopup::View::InternetConnect);
    // A downloader that was never made and one that is idle both count as not running.
    EXPECT_EQ(popup->getDownloader() != nullptr && popup->getDownloader()->isRunning(), false);
    EXPECT_EQ(packRequests, 0);

    host->online = true;
    ASSERT_TRUE(download());
    EXPECT_TRUE(closed);
    EXPECT_TRUE(result.flag);
}

TEST_F(DownloadPopupTest, AVersionThatIsNotFourDigitsIsReplacedBeforeAnyFolderIsTouched) {
    // Joined to the packs' folder, "9/.." leads back to that folder itself, so clearing the
    // version's folder would take all packs with it.
    GameConfig::m_ResourceVersion = "9/..";
    open();
    ASSERT_TRUE(download());
    EXPECT_EQ(GameConfig::m_ResourceVersion, "0001");
    // front() on an empty list is undefined, so the test stops here if no request came.
    ASSERT_FALSE(server.seen().empty());
    EXPECT_EQ(server.seen().front().path, "/mobile/0001/version.txt");
    // Nothing under the packs' folder went.
    EXPECT_EQ(installed("old.txt"), "old");
}

TEST_F(DownloadPopupTest, ProgressReportsSetTheBarOnlyForUsablePercents) {
    open();
    tap(popup->getDownloadButton());
    ASSERT_NE(popup->getBar(), nullptr);
    popup->onProgressCallback(50);
    EXPECT_FLOAT_EQ(popup->getBarRect().size.width, 200.f);
    // A negative percent leaves the bar at its last width, here 200 of 400 for the 50 percent
    // before it.
    popup->onProgressCallback(-1);
    EXPECT_FLOAT_EQ(popup->getBarRect().size.width, 200.f);
    popup->onProgressCallback(100);
    EXPECT_FLOAT_EQ(popup->getBarRect().size.width, 400.f);
    EXPECT_FLOAT_EQ(popup->getBarRect().size.height, 30.f);
    // The tap started a real download, so it is run to its end before the fixture is taken down.
    runUntil([&] { return closed; });
}

TEST_F(DownloadPopupTest, TheMessageAndTheNoConnectionViewsMatchTheStoredPictures) {
    // A plain backdrop behind everything gives the screenshots a fixed colour around the popup.
    scene->addChild(engine::LayerColor::create({90, 140, 190, 255}), -1);
    const fs::path reference = fs::path(__FILE__).parent_path() / "reference";
    open();
    expectScreenshot(reference, "download_message");
    host->online = false;
    tap(popup->getDownloadButton());
    wait(0.1f);
    expectScreenshot(reference, "download_no_connection");
}

TEST(DownloadPopupAddressTest, AddressesAndTheStorageFolderFollowTheVersionRules) {
    EXPECT_EQ(DownloadPopup::packUrl("http://c/", "0006", 7), "http://c/mobile/0006/007.zip");
    EXPECT_EQ(DownloadPopup::packUrl("http://c/", "0006", 123), "http://c/mobile/0006/123.zip");
    // Only the last three digits of a longer number are kept, so 1234 gives 234, while 7 is padded
    // to 007.
    EXPECT_EQ(DownloadPopup::packUrl("http://c/", "0006", 1234), "http://c/mobile/0006/234.zip");
    EXPECT_EQ(DownloadPopup::versionFileUrl("http://c/", "0006"),
              "http://c/mobile/0006/version.txt");

    const fs::path base = fs::path(::testing::TempDir()) / "gg_storage_rules";
    // Clears what a broken-off earlier run may have left, since the link made below could not be
    // created twice.
    fs::remove_all(base);
    fs::create_directories(base / "w/episode");
    fs::create_directories(base / "elsewhere");
    const std::string w = (base / "w").string() + "/";
    // The rule is exactly four digits. "00a1" and "-001" have the right length and fail on a
    // character, "00061" and "006" fail on the length alone.
    const std::pair<const char*, bool> versions[] = {
        {"0006", true},   {"9/..", false}, {"..", false},   {"", false},
        {"00061", false}, {"006", false},  {"00a1", false}, {"-001", false}};
    for (const auto& [version, ok] : versions) {
        const auto folder = DownloadPopup::storageFolder(w, version);
        EXPECT_EQ(folder.has_value(), ok) << version;
        // Dereferencing an empty optional is undefined, so refused versions skip the path check.
        if (folder) {
            EXPECT_EQ(*folder, w + "episode/" + version + "/");
        }
    }
    // A version folder that is a link out of the packs' folder is not handed over.
    fs::create_directory_symlink(base / "elsewhere", base / "w/episode/0007");
    // The name 0007 passes the digit rule, so the refusal must come from where the folder really
    // leads.
    EXPECT_FALSE(DownloadPopup::storageFolder(w, "0007").has_value());
    fs::remove_all(base);
}

}  // namespace
