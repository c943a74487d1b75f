#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/Ref.h"
#include "engine/network/TransferOptions.h"
#include "engine/network/ZipExtractor.h"

namespace engine {

// Keeps a folder filled from a zip pack on a content server. checkUpdate() reads the
// version file; when it differs from the version recorded by the last successful run, the
// pack is downloaded to a temporary file beside the folder (continuing an interrupted
// download with a ranged request), unpacked into a staging folder and moved into place, and
// the version is recorded. The work runs on a worker thread; the callbacks run on the main
// thread: progress in whole percent, rising, then either success or one error. Destroying
// the downloader (main thread) stops the work, and no callback runs after that.
//
// Files beside the storage folder "<dir>/<name>": "<name>.version" (the recorded version),
// "<name>.pack" and "<name>.pack.meta" (the download in progress), "<name>.staging".
class AssetPackDownloader : public Ref {
  public:
    enum ErrorCode {
        NETWORK = 1,         // unreachable, time-out, HTTP error, short or oversized answer
        CREATE_FILE = 2,     // a file or folder could not be written
        UNCOMPRESS = 3,      // the pack is not a zip, or was refused (names, links, size)
        NO_NEW_VERSION = 4,  // the recorded version is the server's
    };
    using ErrorCallback = std::function<void(int code)>;
    using ProgressCallback = std::function<void(int percent)>;
    using SuccessCallback = std::function<void()>;

    static RefPtr<AssetPackDownloader> create(std::string packUrl, std::string versionFileUrl,
                                              std::string storagePath, ErrorCallback onError,
                                              ProgressCallback onProgress,
                                              SuccessCallback onSuccess);
    bool init(std::string packUrl, std::string versionFileUrl, std::string storagePath,
              ErrorCallback onError, ProgressCallback onProgress, SuccessCallback onSuccess);

    AssetPackDownloader() = default;
    ~AssetPackDownloader() override;

    // Forgets the recorded version, so the next check downloads whatever the server has.
    void forgetVersion();
    std::optional<std::string> getRecordedVersion() const;

    // Starts the work; false (and nothing happens) while a run is still going.
    bool checkUpdate();
    // True from checkUpdate() until its last report has been delivered.
    bool isRunning() const { return _running; }

    // Settings for the next run.
    void setTransferOptions(TransferOptions options) { _options = std::move(options); }
    const TransferOptions& getTransferOptions() const { return _options; }
    void setZipLimits(const ZipLimits& limits) { _limits = limits; }
    void setMaxPackSize(std::uint64_t bytes) { _maxPackBytes = bytes; }

    // Why the last run failed, for logs and tests.
    const std::string& getLastError() const { return _lastError; }
    const std::filesystem::path& getStoragePath() const { return _storage; }

    static constexpr std::size_t MAX_VERSION_BYTES = 256;

  private:
    struct Run;

    // The run on its thread, step by step; a step that fails reports and returns false.
    static void work(std::shared_ptr<Run> run);
    static std::optional<std::string> fetchVersion(const Run& run);
    static bool fetchPack(const Run& run, const std::string& version);
    static bool install(const Run& run);
    static bool record(const Run& run, const std::string& version);
    void stop();
    std::filesystem::path sibling(const char* suffix) const;

    std::string _packUrl;
    std::string _versionUrl;
    std::filesystem::path _storage;
    ErrorCallback _onError;
    ProgressCallback _onProgress;
    SuccessCallback _onSuccess;
    TransferOptions _options;
    ZipLimits _limits;
    std::uint64_t _maxPackBytes = 2ull << 30;

    bool _running = false;
    std::uint64_t _generation = 0;
    std::string _lastError;
    std::atomic<bool> _cancel{false};
    std::atomic<bool> _workerDone{true};
    std::thread _thread;
    // Expires with the downloader, so reports already queued for the main thread are dropped.
    std::shared_ptr<AssetPackDownloader*> _alive;
};

}  // namespace engine
