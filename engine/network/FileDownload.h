#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/network/TransferOptions.h"

namespace engine {

class HeaderCollector;

// Fetches one address into a file on the calling thread. A partial file left by an earlier
// attempt for the same key is continued with a ranged request; a server that answers with
// the whole file instead (or whose file changed) makes it start over. The key and the
// validator of the answer are kept in "<file>.meta" beside the file.
class FileDownload {
  public:
    enum class Status { OK, NETWORK, FILE_ERROR, TOO_LARGE, CANCELLED };
    // Bytes in the file so far and the expected total (0 while unknown).
    using Progress = std::function<void(std::uint64_t done, std::uint64_t total)>;

    FileDownload(std::string url, std::filesystem::path file, std::string resumeKey,
                 TransferOptions options, std::uint64_t maxBytes, const std::atomic<bool>* cancel);

    Status run(const Progress& progress);

    const std::string& getError() const { return _error; }
    long getHttpStatus() const { return _httpStatus; }
    // Where the last attempt continued from; 0 when it fetched from the start.
    std::uint64_t getResumedFrom() const { return _resumedFrom; }

    // Fetches a small text document into memory.
    static Status fetchText(const std::string& url, const TransferOptions& options,
                            std::size_t maxBytes, const std::atomic<bool>* cancel,
                            std::string& text, std::string& error);

    // Drops a partial file and its record.
    static void discard(const std::filesystem::path& file);

  private:
    struct Attempt;
    enum class Outcome { DONE, RESTART };

    Outcome attempt(const Progress& progress, Status& status);
    std::filesystem::path metaPath() const;
    void readMeta(std::uint64_t& offset, std::string& validator) const;
    bool writeMeta(const HeaderCollector& headers) const;

    std::string _url;
    std::filesystem::path _file;
    std::string _resumeKey;
    TransferOptions _options;
    std::uint64_t _maxBytes;
    const std::atomic<bool>* _cancel;
    std::string _error;
    long _httpStatus = 0;
    std::uint64_t _resumedFrom = 0;
};

}  // namespace engine
