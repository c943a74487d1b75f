/*
 * Runs a pack update as a chain on a worker thread: fetch the version text, fetch the pack, unpack
 * and commit it, write the version record. checkUpdate() copies the settings into a Run, so the
 * worker reaches the downloader's own members just through two atomic flags. A step that breaks
 * the chain ends the run itself through finish() or cancelled(); work() does so on success.
 * Results travel back as closures on the main-thread queue, where a weak pointer and a generation
 * number decide whether they still apply.
 */
#include "engine/network/AssetPackDownloader.h"

#include <fstream>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/base/Scheduler.h"
#include "engine/network/FileDownload.h"
#include "engine/network/StagedFolder.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Two runs on one folder would share their temporary files.
class StorageClaim {
  public:
    // insert().second is false when the key is already in the set, so a second claim on the same
    // path is refused at once instead of waiting.
    explicit StorageClaim(std::string key) : _key(std::move(key)) {
        std::lock_guard<std::mutex> lock(mutex());
        _held = claimed().insert(_key).second;
    }
    ~StorageClaim() {
        // A refused claim must not erase the key, or it would free the folder while the first run
        // is still working in it.
        if (_held) {
            std::lock_guard<std::mutex> lock(mutex());
            claimed().erase(_key);
        }
    }
    StorageClaim(const StorageClaim&) = delete;
    StorageClaim& operator=(const StorageClaim&) = delete;
    bool held() const { return _held; }

  private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::set<std::string>& claimed() {
        static std::set<std::string> s;
        return s;
    }
    std::string _key;
    bool _held = false;
};

// Line ends around a version do not count: in " 1.2\r\n" the first other character is at 1 and the
// last at 3, so 3 characters, "1.2", are kept. Blank text gives an empty string.
std::string trim(const std::string& s) {
    const char* space = " \t\r\n";
    std::size_t first = s.find_first_not_of(space);
    if (first == std::string::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

}  // namespace

// One run's own copy of the settings, so setters called meanwhile affect the next run alone.
// `cancel` and `done` point into the downloader, which outlives the worker because its destructor
// joins the thread.
struct AssetPackDownloader::Run {
    std::string packUrl;
    std::string versionUrl;
    fs::path storage;
    fs::path packFile;
    fs::path recordFile;
    TransferOptions options;
    ZipLimits limits;
    std::uint64_t maxPackBytes = 0;
    std::optional<std::string> recorded;
    std::weak_ptr<AssetPackDownloader*> alive;
    // Reports go here, never through the director, which may be reset while this runs.
    std::shared_ptr<MainThreadQueue> queue;
    std::atomic<bool>* cancel = nullptr;
    std::atomic<bool>* done = nullptr;
    std::uint64_t generation = 0;

    void report(std::function<void(AssetPackDownloader*)> fn) const;
    void finish(int code, std::string why) const;
    void cancelled() const;
};

RefPtr<AssetPackDownloader> AssetPackDownloader::create(
    std::string packUrl, std::string versionFileUrl, std::string storagePath, ErrorCallback onError,
    ProgressCallback onProgress, SuccessCallback onSuccess) {
    return createWith(&AssetPackDownloader::init, std::move(packUrl), std::move(versionFileUrl),
                      std::move(storagePath), std::move(onError), std::move(onProgress),
                      std::move(onSuccess));
}

bool AssetPackDownloader::init(std::string packUrl, std::string versionFileUrl,
                               std::string storagePath, ErrorCallback onError,
                               ProgressCallback onProgress, SuccessCallback onSuccess) {
    if (packUrl.empty() || versionFileUrl.empty() || storagePath.empty()) {
        return false;
    }
    _packUrl = std::move(packUrl);
    _versionUrl = std::move(versionFileUrl);
    _storage = StagedFolder::normalise(storagePath);
    // The files beside the folder are named by adding a suffix to its last name, so a path that
    // ends without one is refused.
    if (_storage.filename().empty()) {
        return false;
    }
    _onError = std::move(onError);
    _onProgress = std::move(onProgress);
    _onSuccess = std::move(onSuccess);
    // This owns a pointer to the downloader, not the downloader itself: a sign of life that queued
    // reports can test without keeping it alive.
    _alive = std::make_shared<AssetPackDownloader*>(this);
    return true;
}

AssetPackDownloader::~AssetPackDownloader() {
    stop();
    _alive.reset();
}

// Blocks until the worker has left work(). The flag is lowered after the join, so that a later run
// does not start out cancelled.
void AssetPackDownloader::stop() {
    _cancel = true;
    if (_thread.joinable()) {
        _thread.join();
    }
    _cancel = false;
}

// += extends the name itself, where / would lead into the folder: "/data/pack" with ".version"
// gives "/data/pack.version".
fs::path AssetPackDownloader::sibling(const char* suffix) const {
    fs::path p = _storage;
    p += suffix;
    return p;
}

void AssetPackDownloader::forgetVersion() {
    std::error_code ec;
    fs::remove(sibling(".version"), ec);
}

std::optional<std::string> AssetPackDownloader::getRecordedVersion() const {
    std::ifstream in(sibling(".version"), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text(MAX_VERSION_BYTES, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer puts the stream into a failed state, but gcount() still tells
    // how many bytes arrived, such as 3 for "1.2".
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

bool AssetPackDownloader::checkUpdate() {
    if (!_workerDone) {
        return false;
    }
    // The last worker may still be on its way out of work(). Joining waits until its StorageClaim
    // is released; besides, assigning to a thread that is still joinable would terminate the
    // program.
    if (_thread.joinable()) {
        _thread.join();
    }
    auto run = std::make_shared<Run>();
    run->packUrl = _packUrl;
    run->versionUrl = _versionUrl;
    run->storage = _storage;
    run->packFile = sibling(".pack");
    run->recordFile = sibling(".version");
    run->options = _options;
    run->limits = _limits;
    run->maxPackBytes = _maxPackBytes;
    run->recorded = getRecordedVersion();
    run->alive = _alive;
    run->queue = Director::getInstance()->getScheduler()->getMainThreadQueue();
    run->cancel = &_cancel;
    run->done = &_workerDone;
    run->generation = ++_generation;
    _running = true;
    // Lowered before the thread starts. Done afterwards, it could overwrite the `true` of a worker
    // that ended quickly, and no later check would start.
    _workerDone = false;
    _lastError.clear();
    _thread = std::thread([run] { work(run); });
    return true;
}

// Reports of a run that a newer one replaced are dropped.
void AssetPackDownloader::Run::report(std::function<void(AssetPackDownloader*)> fn) const {
    // The closure carries its own weak pointer and number, and both are tested when it runs on the
    // main thread, not when it is posted.
    std::weak_ptr<AssetPackDownloader*> owner = alive;
    std::uint64_t gen = generation;
    queue->post([owner, gen, fn] {
        auto self = owner.lock();
        if (self && (*self)->_generation == gen) {
            fn(*self);
        }
    });
}

// The last report: the run counts as over before it is queued, so its handler may start the
// next run at once.
void AssetPackDownloader::Run::finish(int code, std::string why) const {
    *done = true;
    report([code, why](AssetPackDownloader* self) {
        self->_running = false;
        self->_lastError = why;
        if (code == 0) {
            // The handler is called through a copy, because it may release the downloader and with
            // it the stored function. For the same reason `self` is not used after the call.
            if (SuccessCallback cb = self->_onSuccess) {
                cb();
            }
        } else if (ErrorCallback cb = self->_onError) {
            cb(code);
        }
    });
}

// A stopped run clears the running flag without calling a handler or setting an error.
void AssetPackDownloader::Run::cancelled() const {
    *done = true;
    report([](AssetPackDownloader* self) { self->_running = false; });
}

void AssetPackDownloader::work(std::shared_ptr<Run> run) {
    // Held until work() returns, so it covers the unpacking and the version record as well as the
    // download.
    StorageClaim claim(run->storage.string());
    if (!claim.held()) {
        run->finish(CREATE_FILE, "another download is using " + run->storage.string());
        return;
    }
    std::optional<std::string> version = fetchVersion(*run);
    // A step that fails has already sent the last report, and && keeps the later ones from
    // running, so a run ends with one final report. The version is recorded last: a run that
    // breaks off earlier leaves the old record, and the next check tries again.
    if (version && fetchPack(*run, *version) && install(*run) && record(*run, *version)) {
        run->finish(0, {});
    }
}

std::optional<std::string> AssetPackDownloader::fetchVersion(const Run& run) {
    std::string text, why;
    FileDownload::Status status = FileDownload::fetchText(run.versionUrl, run.options,
                                                          MAX_VERSION_BYTES, run.cancel, text, why);
    if (status == FileDownload::Status::CANCELLED) {
        run.cancelled();
        return std::nullopt;
    }
    if (status != FileDownload::Status::OK) {
        run.finish(NETWORK, "version file: " + why);
        return std::nullopt;
    }
    std::string version = trim(text);
    // Without a record, as on a first run or after forgetVersion(), this never matches and the
    // pack is fetched.
    if (run.recorded && *run.recorded == version) {
        run.finish(NO_NEW_VERSION, "version " + version + " is installed");
        return std::nullopt;
    }
    return version;
}

bool AssetPackDownloader::fetchPack(const Run& run, const std::string& version) {
    std::error_code ec;
    // The pack file lies beside the storage folder, so the parent must exist before the download
    // opens it.
    fs::create_directories(run.storage.parent_path(), ec);
    if (ec) {
        run.finish(CREATE_FILE, "cannot create " + run.storage.parent_path().string());
        return false;
    }
    int lastPercent = -1;
    // The resume key joins address and version, so a partial pack of version 1.1 is not continued
    // with bytes of 1.2.
    FileDownload download(run.packUrl, run.packFile, run.packUrl + "\n" + version, run.options,
                          run.maxPackBytes, run.cancel);
    FileDownload::Status status = download.run([&](std::uint64_t now, std::uint64_t total) {
        if (total == 0) {
            return;
        }
        // Many chunks fall within one percent, and only a rise is reported: with a total of 3000,
        // 1000 bytes give 33, and 1010 give 33 again, which is dropped.
        int percent = static_cast<int>(std::min<std::uint64_t>(100, now * 100 / total));
        if (percent > lastPercent) {
            lastPercent = percent;
            run.report([percent](AssetPackDownloader* self) {
                if (ProgressCallback cb = self->_onProgress) {
                    cb(percent);
                }
            });
        }
    });
    switch (status) {
        case FileDownload::Status::OK:
            break;
        case FileDownload::Status::CANCELLED:
            run.cancelled();
            return false;
        case FileDownload::Status::FILE_ERROR:
            run.finish(CREATE_FILE, "pack: " + download.getError());
            return false;
        default:
            run.finish(NETWORK, "pack: " + download.getError());
            return false;
    }
    // A download of unknown length has reported nothing so far, since its total was 0; this makes
    // it end at 100 too.
    if (lastPercent < 100) {
        run.report([](AssetPackDownloader* self) {
            if (ProgressCallback cb = self->_onProgress) {
                cb(100);
            }
        });
    }
    return true;
}

// Unpacks beside the folder and puts the result in place in one step. The pack file goes
// either way: one that cannot be unpacked is fetched anew next time.
bool AssetPackDownloader::install(const Run& run) {
    std::string why;
    StagedFolder staged(run.storage);
    if (!staged.prepare(why)) {
        FileDownload::discard(run.packFile);
        run.finish(CREATE_FILE, why);
        return false;
    }
    ZipExtractor::Result unpacked =
        ZipExtractor::extract(run.packFile, staged.getPath(), run.limits, run.cancel);
    // A cancelled run keeps the pack file; the other ways out of this method discard it.
    if (unpacked.status == ZipExtractor::Status::CANCELLED) {
        run.cancelled();
        return false;
    }
    if (unpacked.status != ZipExtractor::Status::OK) {
        FileDownload::discard(run.packFile);
        run.finish(unpacked.status == ZipExtractor::Status::IO_ERROR ? CREATE_FILE : UNCOMPRESS,
                   "unpack: " + unpacked.detail);
        return false;
    }
    bool committed = staged.commit(why);
    FileDownload::discard(run.packFile);
    if (!committed) {
        run.finish(CREATE_FILE, why);
        return false;
    }
    return true;
}

bool AssetPackDownloader::record(const Run& run, const std::string& version) {
    // If this fails, the new content is already in place but the old record stands, so the next
    // check does not take the version for installed.
    if (!FileUtils::writeAtomically(version.data(), version.size(), run.recordFile.string())) {
        run.finish(CREATE_FILE, "cannot write " + run.recordFile.string());
        return false;
    }
    return true;
}

}  // namespace engine
