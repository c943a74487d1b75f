/*
 * Runs complete update checks against a local HTTP server and a temporary folder: fetch the
 * version text, fetch the pack, unpack it beside the storage folder's old content, then report.
 * The fixture's callbacks collect reports in events and progress, and run() pumps the main thread
 * until the downloader stops and returns the last report. Faults are chosen through mode,
 * versionMissing, the URLs or the pack bytes before a run starts. The route handlers run on server
 * threads, so what tests change between runs is atomic or guarded by the mutex.
 */
#include "engine/network/AssetPackDownloader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "engine/network/MainThreadPump.h"
#include "engine/network/TempDir.h"
#include "engine/network/TestHttpServer.h"
#include "engine/network/ZipFixture.h"
#include "support/EngineTest.h"

using engine::AssetPackDownloader;
using engine::RefPtr;
namespace fs = std::filesystem;

namespace {

constexpr const char* PACK_PATH = "/mobile/0001/007.zip";
constexpr const char* VERSION_PATH = "/mobile/0001/version.txt";

// Has to give the same bytes on each call, because expectInstalled builds the list afresh to
// compare it with the files on disk.
std::vector<ZipEntry> goodEntries() {
    return {{"stage/", ""},
            {"stage/0001_a.jpg", noise(300000, 11), false},
            {"stage/0001_b.jpg", noise(300000, 12), false},
            {"stage/0001.json", std::string(2000, '[')}};
}

// How the content server answers for the pack.
enum class Mode { NORMAL, TRUNCATE_FIRST, IGNORE_RANGES, FAIL_500, STALL };

}  // namespace

class AssetPackDownloaderTest : public EngineTest {
  protected:
    // The routes are set before the server starts. They read pack, mode and version when a request
    // comes in, so a test can still change these after SetUp.
    void SetUp() override {
        EngineTest::SetUp();
        mainThread = std::this_thread::get_id();
        writeZip(dir / "fixture.zip", goodEntries());
        pack = readBytes(dir / "fixture.zip");
        auto& r = server.routes();
        r.Get(VERSION_PATH, [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            if (versionMissing) {
                res.status = 404;
                return;
            }
            std::lock_guard<std::mutex> lock(mutex);
            // The newline is not part of the version: the recorded version is later compared with
            // the bare text, so the downloader has to strip it.
            res.set_content(version + "\n", "text/plain");
        });
        r.Get(PACK_PATH, [this](const httplib::Request& req, httplib::Response& res) {
            server.record(req);
            servePack(res);
        });
        server.start();
        storage = (dir / "episode/0001").string() + "/";
        fs::create_directories(storage);
        // A file that belongs to no pack. It must survive both a successful install and a failed
        // one.
        writeBytes(fs::path(storage) / "keep.txt", "kept");
    }
    void TearDown() override {
        // The downloader goes before the engine it reports through is torn down.
        downloader = nullptr;
        EngineTest::TearDown();
    }

    void servePack(httplib::Response& res) {
        // Counts pack requests, so that TRUNCATE_FIRST cuts the first answer and serves the
        // following ones whole.
        int request = ++packRequests;
        Mode m = mode;
        if (m == Mode::FAIL_500) {
            res.status = 500;
            return;
        }
        if (m == Mode::STALL) {
            // Holds the answer for up to 20 seconds or until a test calls releaseStalls. The 503
            // that follows makes a released stall end as a failed download.
            server.stall(std::chrono::seconds(20));
            res.status = 503;
            return;
        }
        res.set_header("ETag", "\"v1\"");
        // Sends the whole file from byte 0 with status 200, whatever range was asked for.
        if (m == Mode::IGNORE_RANGES) {
            res.status = 200;
            res.set_chunked_content_provider(
                "application/zip", [this](size_t offset, httplib::DataSink& sink) {
                    if (offset >= pack.size()) {
                        sink.done();
                        return true;
                    }
                    sink.write(pack.data() + offset, std::min<size_t>(16384, pack.size() - offset));
                    return true;
                });
            return;
        }
        // The library answers ranged requests with 206 itself and asks for the range only.
        std::size_t cut = m == Mode::TRUNCATE_FIRST && request == 1 ? pack.size() / 2 : pack.size();
        // The full size is announced even when the body will be cut, which is how the client can
        // tell that the transfer ended early.
        res.set_content_provider(
            pack.size(), "application/zip",
            [this, cut](size_t offset, size_t length, httplib::DataSink& sink) {
                if (offset >= cut) {
                    return false;  // drop the connection mid-body
                }
                // The last term stops the final write exactly at the cut. A truncated download
                // therefore leaves pack.size() / 2 bytes, the figure the resume test relies on.
                sink.write(pack.data() + offset, std::min({length, size_t{16384}, cut - offset}));
                return true;
            });
    }

    // Builds a downloader whose reports all land in the fixture. It takes the storage path as it
    // is at this moment, so a test that changes storage does so first.
    RefPtr<AssetPackDownloader> make(const std::string& packUrl, const std::string& versionUrl) {
        auto d = AssetPackDownloader::create(
            packUrl, versionUrl, storage,
            [this](int code) {
                // Once false, onMain stays false, so a single report from another thread is enough
                // to fail the test that checks it.
                onMain = onMain && std::this_thread::get_id() == mainThread;
                // The codes expected by the tests are 1 for a failed transfer, 2 for a file error,
                // 3 for a pack that cannot be unpacked and 4 for a version that is already
                // recorded.
                events.push_back("error " + std::to_string(code));
            },
            [this](int percent) {
                onMain = onMain && std::this_thread::get_id() == mainThread;
                progress.push_back(percent);
                events.push_back("progress");
            },
            [this] {
                onMain = onMain && std::this_thread::get_id() == mainThread;
                events.push_back("success");
            });
        engine::TransferOptions options;
        options.connectTimeoutSeconds = 5;
        options.readTimeoutSeconds = 5;
        d->setTransferOptions(options);
        return d;
    }
    RefPtr<AssetPackDownloader> make() {
        return make(server.url(PACK_PATH), server.url(VERSION_PATH));
    }

    // One check for update; returns the final report ("success" or "error N").
    std::string run() {
        // Emptied so that a second run in the same test is judged by its own reports.
        events.clear();
        progress.clear();
        EXPECT_TRUE(downloader->checkUpdate());
        bool ended = pumpUntil([&] { return !downloader->isRunning(); });
        EXPECT_TRUE(ended);
        // Keeps pumping for a moment after the run has ended, so that a stray late report would
        // become the last event and be noticed.
        pumpFor(std::chrono::milliseconds(20));
        return events.empty() ? "" : events.back();
    }

    void expectInstalled() {
        fs::path root(storage);
        for (const ZipEntry& e : goodEntries()) {
            // Folder entries end in a slash and have no bytes to compare.
            if (e.name.back() != '/') {
                EXPECT_EQ(readBytes(root / e.name), e.data) << e.name;
            }
        }
        EXPECT_EQ(readBytes(root / "keep.txt"), "kept");
        EXPECT_EQ(downloader->getRecordedVersion(), version);
        expectNoLeftovers(false);
    }
    // Only "0001" (and "0001.version", the record) may sit beside the storage folder; the
    // partial download stays when it may be resumed.
    void expectNoLeftovers(bool partialKept) {
        // The storage path ends in a slash, so the first parent_path drops just that:
        // ".../episode/0001/" becomes ".../episode/0001", and the second call gives ".../episode".
        fs::path parent = fs::path(storage).parent_path().parent_path();
        for (const auto& entry : fs::directory_iterator(parent)) {
            std::string name = entry.path().filename().string();
            // With partialKept the two partial files are allowed but not required, so the check
            // also suits faults that happen before any pack byte arrives.
            bool allowed = name == "0001" || name == "0001.version" ||
                           (partialKept && (name == "0001.pack" || name == "0001.pack.meta"));
            EXPECT_TRUE(allowed) << "left behind: " << name;
        }
    }
    void expectStorageUntouched() {
        std::vector<std::string> names;
        // Recursive, so an empty folder left by an unpack that stopped halfway is noticed too.
        for (const auto& entry : fs::recursive_directory_iterator(storage)) {
            names.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(names, std::vector<std::string>{"keep.txt"});
    }
    // Lists the Range header of each pack request in order of arrival. An empty string stands for
    // a request without one.
    std::vector<std::string> rangesSeen() {
        std::vector<std::string> ranges;
        for (const auto& s : server.seen()) {
            if (s.path == PACK_PATH) {
                auto it = s.headers.find("Range");
                ranges.push_back(it == s.headers.end() ? "" : it->second);
            }
        }
        return ranges;
    }

    TempDir dir;
    TestHttpServer server;
    // Read by server threads without a lock, so it may be replaced only before the first request.
    std::string pack;
    std::string storage;
    std::mutex mutex;
    // Changed under the mutex, because the version handler reads it on a server thread.
    std::string version = "0001";
    std::atomic<bool> versionMissing{false};
    std::atomic<Mode> mode{Mode::NORMAL};
    std::atomic<int> packRequests{0};

    RefPtr<AssetPackDownloader> downloader;
    std::vector<std::string> events;
    std::vector<int> progress;
    bool onMain = true;
    std::thread::id mainThread;
};

TEST_F(AssetPackDownloaderTest, DownloadsUnpacksAndReportsProgressInOrder) {
    downloader = make();
    downloader->forgetVersion();
    EXPECT_EQ(downloader->getRecordedVersion(), std::nullopt);
    EXPECT_EQ(run(), "success") << downloader->getLastError();
    EXPECT_TRUE(onMain);
    expectInstalled();
    ASSERT_GE(progress.size(), 3u);
    for (std::size_t i = 1; i < progress.size(); ++i) {
        // Strictly rising, so the same percentage is not reported twice.
        EXPECT_LT(progress[i - 1], progress[i]);
    }
    EXPECT_GE(progress.front(), 0);
    EXPECT_EQ(progress.back(), 100);
    // Every progress report comes before the one success.
    EXPECT_EQ(std::count(events.begin(), events.end(), "success"), 1);
    // One event more than the progress reports leaves room for the success and nothing else, so an
    // error report would show up here.
    EXPECT_EQ(events.size(), progress.size() + 1);
}

// One fault per row: mode shapes the pack answer, versionMissing turns the version answer into a
// 404, and the closed port flags point a URL at a port where nothing listens.
struct NetworkFault {
    const char* label;
    Mode mode;
    bool versionMissing;
    bool closedPackPort;
    bool closedVersionPort;
};

class AssetPackNetworkFaultTest : public AssetPackDownloaderTest,
                                  public ::testing::WithParamInterface<NetworkFault> {};

TEST_P(AssetPackNetworkFaultTest, ReportsCodeOneAndLeavesTheFolderAlone) {
    const NetworkFault& f = GetParam();
    mode = f.mode;
    versionMissing = f.versionMissing;
    std::string closed = "http://127.0.0.1:" + std::to_string(closedLoopbackPort());
    downloader = make(f.closedPackPort ? closed + PACK_PATH : server.url(PACK_PATH),
                      f.closedVersionPort ? closed + VERSION_PATH : server.url(VERSION_PATH));
    engine::TransferOptions quick;
    // Replaces the options set by make(). One second is far below the 20 second stall, so that row
    // ends by the client's own time-out.
    quick.readTimeoutSeconds = 1;
    downloader->setTransferOptions(quick);
    EXPECT_EQ(run(), "error 1") << downloader->getLastError();
    EXPECT_EQ(std::count(events.begin(), events.end(), "success"), 0);
    EXPECT_TRUE(onMain);
    expectStorageUntouched();
    // A pack cut short leaves a partial file for a later resume, so the partial names are
    // tolerated here.
    expectNoLeftovers(true);
    EXPECT_EQ(downloader->getRecordedVersion(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Network, AssetPackNetworkFaultTest,
    ::testing::Values(NetworkFault{"VersionFileMissing", Mode::NORMAL, true, false, false},
                      NetworkFault{"VersionServerUnreachable", Mode::NORMAL, false, false, true},
                      NetworkFault{"PackServerUnreachable", Mode::NORMAL, false, true, false},
                      NetworkFault{"PackHttp500", Mode::FAIL_500, false, false, false},
                      NetworkFault{"PackStallsPastTheReadTimeout", Mode::STALL, false, false,
                                   false},
                      NetworkFault{"PackCutShort", Mode::TRUNCATE_FIRST, false, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

// The bytes come from a function because zipOf needs the test's scratch folder, which does not
// exist yet when the parameters are listed.
struct BadPack {
    const char* label;
    std::function<std::string(const fs::path& scratch)> bytes;
};

class AssetPackBadPackTest : public AssetPackDownloaderTest,
                             public ::testing::WithParamInterface<BadPack> {};

TEST_P(AssetPackBadPackTest, ReportsAnUnpackErrorAndInstallsNothing) {
    pack = GetParam().bytes(dir.path());
    downloader = make();
    EXPECT_EQ(run(), "error 3") << downloader->getLastError();
    expectStorageUntouched();
    // Unlike a broken transfer, a complete but bad pack must not leave its download behind, since
    // resuming it could not help.
    expectNoLeftovers(false);
    EXPECT_EQ(downloader->getRecordedVersion(), std::nullopt);
}

std::string zipOf(const fs::path& scratch, std::vector<ZipEntry> entries) {
    // Good entries first, so a half-done unpack would show.
    std::vector<ZipEntry> all = goodEntries();
    all.insert(all.end(), entries.begin(), entries.end());
    writeZip(scratch / "bad.zip", all);
    return readBytes(scratch / "bad.zip");
}

INSTANTIATE_TEST_SUITE_P(
    Packs, AssetPackBadPackTest,
    ::testing::Values(BadPack{"NotAZip", [](const fs::path&) { return noise(50000, 7); }},
                      BadPack{"Traversal",
                              [](const fs::path& s) {
                                  // The name climbs two levels above the folder it is unpacked
                                  // into.
                                  return zipOf(s, {{"../../escaped.txt", "x"}});
                              }},
                      BadPack{"AbsoluteName",
                              [](const fs::path& s) {
                                  return zipOf(s, {{"/tmp/escaped.txt", "x"}});
                              }},
                      BadPack{"Symlink",
                              [](const fs::path& s) {
                                  // The S_IFLNK bits make the entry a symbolic link, and its data
                                  // is the link's target.
                                  return zipOf(s, {{"stage/link", "/etc", false, S_IFLNK | 0777}});
                              }},
                      BadPack{
                          "Bomb",
                          [](const fs::path& s) {
                              // 16u << 20 is 16,777,216 bytes of zeros, which compress far better
                              // than the noise in the good entries.
                              return zipOf(s, {{"stage/zeros.bin", std::string(16u << 20, '\0')}});
                          }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AssetPackDownloaderTest, RecordedVersionIsNotFetchedAgainUntilForgotten) {
    downloader = make();
    ASSERT_EQ(run(), "success");
    // The version fetched again equals the recorded one, so the run ends before the pack is asked
    // for and the request count stays at 1.
    EXPECT_EQ(run(), "error 4");
    EXPECT_EQ(server.seenCount(PACK_PATH), 1u);
    downloader->forgetVersion();
    EXPECT_EQ(run(), "success");
    EXPECT_EQ(server.seenCount(PACK_PATH), 2u);
}

TEST_F(AssetPackDownloaderTest, InterruptedDownloadResumesWithARangedRequest) {
    mode = Mode::TRUNCATE_FIRST;
    downloader = make();
    ASSERT_EQ(run(), "error 1");
    fs::path partial = fs::path(storage).parent_path();
    // Appends to the name instead of adding a path element. parent_path has just removed the
    // trailing slash, so the result is ".../0001.pack".
    partial += ".pack";
    ASSERT_EQ(fs::file_size(partial), pack.size() / 2);

    // The mode is still TRUNCATE_FIRST, but this is the second pack request and is served to its
    // end.
    EXPECT_EQ(run(), "success") << downloader->getLastError();
    expectInstalled();
    EXPECT_EQ(rangesSeen(),
              (std::vector<std::string>{"", "bytes=" + std::to_string(pack.size() / 2) + "-"}));
    auto resumed = server.seen().back();
    // If-Range carries the ETag of the first answer, so the server continues the file only if it
    // is still the same one. Otherwise the rest of a new file could be joined to the start of an
    // old one.
    ASSERT_EQ(resumed.headers.count("If-Range"), 1u);
    EXPECT_EQ(resumed.headers.find("If-Range")->second, "\"v1\"");
    ASSERT_FALSE(progress.empty());
    // Half of the file is already on disk. 49 instead of 50 allows for rounding down.
    EXPECT_GE(progress.front(), 49) << "progress counts the bytes already there";
}

TEST_F(AssetPackDownloaderTest, ServerIgnoringTheRangeStartsTheFileOver) {
    mode = Mode::TRUNCATE_FIRST;
    downloader = make();
    ASSERT_EQ(run(), "error 1");
    mode = Mode::IGNORE_RANGES;
    EXPECT_EQ(run(), "success") << downloader->getLastError();
    // Matching files prove that the full answer replaced the partial file and was not appended to
    // it.
    expectInstalled();
    EXPECT_EQ(rangesSeen().size(), 2u);
    EXPECT_FALSE(rangesSeen()[1].empty());
}

TEST_F(AssetPackDownloaderTest, PartialFileOfAnotherVersionIsNotContinued) {
    mode = Mode::TRUNCATE_FIRST;
    downloader = make();
    ASSERT_EQ(run(), "error 1");
    {
        // The lock ends with this block. If it were still held during run(), the version handler
        // would wait for it and the check could not go on.
        std::lock_guard<std::mutex> lock(mutex);
        version = "0002";
    }
    EXPECT_EQ(run(), "success") << downloader->getLastError();
    // Both requests start at byte 0, because the partial file was fetched for version "0001".
    EXPECT_EQ(rangesSeen(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(downloader->getRecordedVersion(), "0002");
}

TEST_F(AssetPackDownloaderTest, ReleasingTheDownloaderMidRunStopsItSilently) {
    mode = Mode::STALL;
    downloader = make();
    ASSERT_TRUE(downloader->checkUpdate());
    // Waits until the pack request has reached the server, so that the release below happens in
    // the middle of a transfer.
    ASSERT_TRUE(pumpUntil([&] { return server.seenCount(PACK_PATH) == 1; }));
    downloader = nullptr;
    server.releaseStalls();
    // Gives a report that was already queued the chance to run, without which the empty list would
    // prove little.
    pumpFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(events.empty());
    expectStorageUntouched();
}

TEST_F(AssetPackDownloaderTest, ASecondCheckWhileOneRunsIsRefused) {
    mode = Mode::STALL;
    downloader = make();
    ASSERT_TRUE(downloader->checkUpdate());
    ASSERT_TRUE(pumpUntil([&] { return server.seenCount(PACK_PATH) == 1; }));
    EXPECT_TRUE(downloader->isRunning());
    EXPECT_FALSE(downloader->checkUpdate());
    server.releaseStalls();
    ASSERT_TRUE(pumpUntil([&] { return !downloader->isRunning(); }));
    // The single error belongs to the first check, whose stalled request ends with a 503. The
    // refused one reports nothing.
    EXPECT_EQ(events, std::vector<std::string>{"error 1"});
    EXPECT_EQ(server.seenCount(PACK_PATH), 1u);
}

TEST_F(AssetPackDownloaderTest, TheOwnerMayDropTheDownloaderInsideItsCallback) {
    bool done = false;
    downloader = AssetPackDownloader::create(
        server.url(PACK_PATH), server.url(VERSION_PATH), storage, [](int) {}, [](int) {},
        [&] {
            downloader = nullptr;  // the last reference goes while the report runs
            done = true;
        });
    ASSERT_TRUE(downloader->checkUpdate());
    // Waits on a flag of its own, because the downloader pointer is null once the callback has run
    // and can no longer be asked.
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_FALSE(downloader);
    EXPECT_EQ(readBytes(fs::path(storage) / "stage/0001.json"), std::string(2000, '['));
}

TEST_F(AssetPackDownloaderTest, UnwritableStorageReportsAFileError) {
    // A plain file stands where the parent folder would have to be, so the storage folder cannot
    // be created.
    writeBytes(dir / "blocked", "a file where a folder should be");
    storage = (dir / "blocked/0001").string() + "/";
    downloader = make();
    EXPECT_EQ(run(), "error 2") << downloader->getLastError();
}

TEST_F(AssetPackDownloaderTest, BadArgumentsMakeNoDownloader) {
    EXPECT_FALSE(AssetPackDownloader::create("", "v", storage, {}, {}, {}));
    EXPECT_FALSE(AssetPackDownloader::create("p", "v", "", {}, {}, {}));
    EXPECT_FALSE(AssetPackDownloader::create("p", "v", "/", {}, {}, {}));
}
