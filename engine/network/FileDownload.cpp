/*
 * Downloads an address to a file, continuing a partial one where it can, or fetches a short text
 * into memory. A ".meta" file beside the partial file holds the resume key and the server's
 * validator; attempt() reads it to choose the range it asks for. While libcurl runs, the callbacks
 * collect headers and write the body, leaving their reason for stopping in the flags of Attempt,
 * which attempt() turns into a status afterwards. When the server's answer does not fit the
 * partial file, both files are dropped and run() starts once more from zero.
 */
#include "engine/network/FileDownload.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <system_error>

#include "engine/network/CurlHandle.h"
#include "engine/network/HeaderCollector.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The whole text must be digits that fit 64 bits: "12x", "-1" and "" are refused. `out` may have
// changed even when this returns false.
bool parseNumber(std::string_view s, std::uint64_t& out) {
    if (s.empty()) {
        return false;
    }
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// "bytes first-last/total", total possibly "*".
bool parseContentRange(std::string_view v, std::uint64_t& first, std::uint64_t& total) {
    if (!v.starts_with("bytes ")) {
        return false;
    }
    // For "bytes 500-999/1000" the rest is "500-999/1000", with the dash at 3 and the slash at 7,
    // giving first 500, last 999 and total 1000. A total of "*" comes out as 0, meaning unknown.
    v.remove_prefix(6);
    std::size_t dash = v.find('-');
    std::size_t slash = v.find('/');
    if (dash == std::string_view::npos || slash == std::string_view::npos || slash < dash) {
        return false;
    }
    std::uint64_t last = 0;
    if (!parseNumber(v.substr(0, dash), first) ||
        !parseNumber(v.substr(dash + 1, slash - dash - 1), last) || last < first) {
        return false;
    }
    std::string_view t = v.substr(slash + 1);
    total = 0;
    return t == "*" || (parseNumber(t, total) && total > last);
}

// The key goes into one line of the record whatever bytes it holds.
std::string hex(const std::string& s) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 2);
    // Taken as unsigned, since a negative char would index outside the digits. "A\n" becomes
    // "410a".
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// A result other than 0 makes libcurl abort the transfer. It also calls this while no data
// arrives, so a stalled transfer can be cancelled; a null flag means it never is.
int onProgress(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* flag = static_cast<const std::atomic<bool>*>(cancel);
    return flag && flag->load() ? 1 : 0;
}

// A transfer that fails on an error status and ends soon after `cancel` is raised.
void failFastAndCancellable(CurlHandle& handle, const std::atomic<bool>* cancel) {
    // With this, the body of an answer of 400 or above never reaches the write callback, so an
    // error page cannot replace a partial file.
    handle.set(CURLOPT_FAILONERROR, 1L);
    // Progress calls are off by default, and without them the cancel flag would not be looked at.
    handle.set(CURLOPT_NOPROGRESS, 0L);
    handle.set(CURLOPT_XFERINFOFUNCTION, &onProgress);
    handle.set(CURLOPT_XFERINFODATA, cancel);
}

}  // namespace

// State of one transfer, shared with libcurl's callbacks. `offset` is the size of the partial file
// found at the start, `base` the place where this answer's body begins in the file, so base +
// written is the current length. A `total` of 0 means unknown, and an `fd` of -1 that begin() has
// not opened the file yet.
struct FileDownload::Attempt {
    FileDownload* owner = nullptr;
    const Progress* progress = nullptr;
    HeaderCollector collector;
    std::uint64_t offset = 0;
    std::uint64_t base = 0;
    std::uint64_t written = 0;
    std::uint64_t total = 0;
    int fd = -1;
    bool restart = false;
    bool fileError = false;
    bool tooLarge = false;
    bool headersTooLarge = false;

    ~Attempt() {
        if (fd >= 0) {
            ::close(fd);
        }
    }

    bool open(bool append) {
        fd = ::open(owner->_file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            return false;
        }
        // The file is opened without truncation, then cut to the part to keep: 500 bytes when
        // continuing at 500, none for a fresh start.
        off_t keep = append ? static_cast<off_t>(offset) : 0;
        return ::ftruncate(fd, keep) == 0 && ::lseek(fd, keep, SEEK_SET) == keep;
    }

    // Decides from the status of the answer whether its body continues the file.
    bool begin() {
        int status = collector.getStatus();
        std::optional<std::uint64_t> length = collector.getContentLength();
        if (status == 206) {
            std::uint64_t first = 0;
            std::uint64_t whole = 0;
            const std::string* range = collector.find("Content-Range");
            // The body may be appended only if it starts exactly where the file ends. A 206 that
            // was not asked for, or one for another place, calls for a restart before the file is
            // touched.
            if (offset == 0 || !range || !parseContentRange(*range, first, whole) ||
                first != offset) {
                restart = true;
                return false;
            }
            base = offset;
            // If the range gives no total, the length of the remainder does: offset 500 and length
            // 500 make 1000.
            total = whole ? whole : (length ? offset + *length : 0);
            owner->_resumedFrom = offset;
            if (!open(true)) {
                fileError = true;
                return false;
            }
        } else {
            // Any other status brings the whole file, also when a range was asked for but the
            // server ignored it or the file had changed. The old bytes are cut off before the new
            // validator is written, so the two never mix: an empty file is not resumed.
            base = 0;
            total = length.value_or(0);
            owner->_resumedFrom = 0;
            if (!open(false) || !owner->writeMeta(collector)) {
                fileError = true;
                return false;
            }
        }
        // Refuses by the announced size before any of the body is written; onBody() catches
        // answers that announce none.
        if (owner->_maxBytes > 0 && total > owner->_maxBytes) {
            tooLarge = true;
            return false;
        }
        return true;
    }

    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto* a = static_cast<Attempt*>(self);
        size_t n = size * count;
        // The file is opened at the first piece of the body, when the headers that decide its fate
        // have arrived. Returning 0 for a piece that is not empty makes libcurl stop with a write
        // error.
        if (a->fd < 0 && !a->begin()) {
            return 0;
        }
        // Checked before writing, so the file never passes the limit: with a limit of 1000, 900
        // bytes present and 200 arriving, the piece is refused.
        if (a->owner->_maxBytes > 0 && a->base + a->written + n > a->owner->_maxBytes) {
            a->tooLarge = true;
            return 0;
        }
        if (!FileUtils::writeAll(a->fd, data, n)) {
            a->fileError = true;
            return 0;
        }
        a->written += n;
        if (*a->progress) {
            (*a->progress)(a->base + a->written, a->total);
        }
        return n;
    }
    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        auto* a = static_cast<Attempt*>(self);
        size_t n = size * count;
        if (!a->collector.addLine({data, n})) {
            a->headersTooLarge = true;
            return 0;
        }
        return n;
    }
};

FileDownload::FileDownload(std::string url, fs::path file, std::string resumeKey,
                           TransferOptions options, std::uint64_t maxBytes,
                           const std::atomic<bool>* cancel)
    : _url(std::move(url)),
      _file(std::move(file)),
      _resumeKey(std::move(resumeKey)),
      _options(std::move(options)),
      _maxBytes(maxBytes),
      _cancel(cancel) {}

fs::path FileDownload::metaPath() const {
    fs::path meta = _file;
    meta += ".meta";
    return meta;
}

void FileDownload::discard(const fs::path& file) {
    std::error_code ec;
    // Errors are ignored, and a file that does not exist is not one.
    fs::remove(file, ec);
    fs::path meta = file;
    meta += ".meta";
    fs::remove(meta, ec);
}

void FileDownload::readMeta(std::uint64_t& offset, std::string& validator) const {
    offset = 0;
    validator.clear();
    std::ifstream in(metaPath(), std::ios::binary);
    std::string key;
    std::error_code ec;
    std::uintmax_t size = fs::file_size(_file, ec);
    // A partial file counts only with a readable record whose key matches and at least one byte.
    // Otherwise both files go and the offset stays 0, which leads to a full download.
    if (!in || !std::getline(in, key) || key != hex(_resumeKey) || ec || size == 0) {
        discard(_file);
        return;
    }
    std::getline(in, validator);
    offset = size;
}

bool FileDownload::writeMeta(const HeaderCollector& headers) const {
    // If-Range needs a strong validator; a weak tag falls back to the date.
    std::string validator;
    const std::string* etag = headers.find("ETag");
    const std::string* date = headers.find("Last-Modified");
    // A tag such as W/"a1" is weak and is passed over for Last-Modified. With neither header the
    // validator line stays blank.
    if (etag && !etag->empty() && !etag->starts_with("W/")) {
        validator = *etag;
    } else if (date) {
        validator = *date;
    }
    // A line break would split the record and, later, the If-Range header built from it.
    if (validator.find_first_of("\r\n") != std::string::npos) {
        validator.clear();
    }
    std::ofstream out(metaPath(), std::ios::binary | std::ios::trunc);
    out << hex(_resumeKey) << '\n' << validator << '\n';
    return static_cast<bool>(out.flush());
}

FileDownload::Outcome FileDownload::attempt(const Progress& progress, Status& status) {
    Attempt a;
    a.owner = this;
    a.progress = &progress;
    std::string validator;
    readMeta(a.offset, validator);

    CurlHandle handle;
    if (!handle.setUp(_url, _options)) {
        _error = "the download could not be set up: " + handle.getSetUpError();
        status = Status::NETWORK;
        return Outcome::DONE;
    }
    std::string range;
    if (a.offset > 0) {
        // "500-" asks for everything from byte 500 on. If-Range makes the server send the whole
        // file instead when the validator no longer matches.
        range = std::to_string(a.offset) + "-";
        handle.set(CURLOPT_RANGE, range.c_str());
        if (!validator.empty()) {
            handle.setHeaders({"If-Range: " + validator});
        }
    }
    failFastAndCancellable(handle, _cancel);
    handle.set(CURLOPT_WRITEFUNCTION, &Attempt::onBody);
    handle.set(CURLOPT_WRITEDATA, &a);
    handle.set(CURLOPT_HEADERFUNCTION, &Attempt::onHeader);
    handle.set(CURLOPT_HEADERDATA, &a);

    CURLcode res = handle.perform();
    _httpStatus = handle.getResponseCode();

    // Tested first, because an aborted transfer also looks like a network error. The partial file
    // and its record stay for a later run.
    if (_cancel && _cancel->load()) {
        _error = "cancelled";
        status = Status::CANCELLED;
        return Outcome::DONE;
    }
    // Status 416 means that nothing lies beyond the offset, as when the file on disk is already
    // complete. Discarding both files makes the next attempt start at 0 without a range.
    if (a.restart || (res == CURLE_HTTP_RETURNED_ERROR && _httpStatus == 416 && a.offset > 0)) {
        if (a.fd >= 0) {
            ::close(a.fd);
            a.fd = -1;
        }
        discard(_file);
        return Outcome::RESTART;
    }
    // The flags come before `res`, since a callback that returned 0 shows up there merely as a
    // write error.
    if (a.fileError) {
        _error = "cannot write " + _file.string();
        status = Status::FILE_ERROR;
        return Outcome::DONE;
    }
    if (a.tooLarge) {
        // Dropped, because continuing this file could only run into the limit again.
        discard(_file);
        _error = "the file is larger than " + std::to_string(_maxBytes) + " bytes";
        status = Status::TOO_LARGE;
        return Outcome::DONE;
    }
    if (a.headersTooLarge) {
        _error = "the answer's headers are too large";
        status = Status::NETWORK;
        return Outcome::DONE;
    }
    if (res != CURLE_OK) {
        _error = handle.describe(res);
        status = Status::NETWORK;
        return Outcome::DONE;
    }
    // No body arrived, so onBody() never opened the file and the headers are judged here.
    if (a.fd < 0 && !a.begin()) {
        // An empty answer still leaves a (useless) file for the caller to judge.
        _error = a.fileError ? "cannot write " + _file.string() : "the answer was refused";
        status = a.fileError ? Status::FILE_ERROR : Status::NETWORK;
        return Outcome::DONE;
    }
    // With base 500, written 300 and a total of 1000, the file ends at 800 and counts as cut
    // short. It is kept, so the next run can ask for the rest.
    if (a.total > 0 && a.base + a.written != a.total) {
        _error = "the answer ended early";
        status = Status::NETWORK;
        return Outcome::DONE;
    }
    status = Status::OK;
    return Outcome::DONE;
}

FileDownload::Status FileDownload::run(const Progress& progress) {
    _error.clear();
    Status status = Status::NETWORK;
    // At most one fresh start after a resume the server would not continue.
    for (int i = 0; i < 2; ++i) {
        if (attempt(progress, status) == Outcome::DONE) {
            return status;
        }
    }
    // Reached when the fresh attempt asks for a restart too, as when a server answers 206 to a
    // request without a range.
    _error = "the server would not continue the download";
    return Status::NETWORK;
}

FileDownload::Status FileDownload::fetchText(const std::string& url, const TransferOptions& options,
                                             std::size_t maxBytes, const std::atomic<bool>* cancel,
                                             std::string& text, std::string& error) {
    struct Sink {
        std::string* text;
        std::size_t max;
        bool tooLarge = false;
        static size_t onBody(char* data, size_t size, size_t count, void* self) {
            auto* s = static_cast<Sink*>(self);
            size_t n = size * count;
            // The limit is tested before appending, so `text` never exceeds it. After a failure it
            // may still hold the part that had arrived.
            if (s->text->size() + n > s->max) {
                s->tooLarge = true;
                return 0;
            }
            s->text->append(data, n);
            return n;
        }
    };
    text.clear();
    Sink sink{&text, maxBytes};
    CurlHandle handle;
    if (!handle.setUp(url, options)) {
        error = "the request could not be set up: " + handle.getSetUpError();
        return Status::NETWORK;
    }
    failFastAndCancellable(handle, cancel);
    handle.set(CURLOPT_WRITEFUNCTION, &Sink::onBody);
    handle.set(CURLOPT_WRITEDATA, &sink);
    CURLcode res = handle.perform();
    if (cancel && cancel->load()) {
        error = "cancelled";
        return Status::CANCELLED;
    }
    // Tested before `res`, which would show a refused piece merely as a write error.
    if (sink.tooLarge) {
        error = "the answer is larger than " + std::to_string(maxBytes) + " bytes";
        return Status::TOO_LARGE;
    }
    if (res != CURLE_OK) {
        error = handle.describe(res);
        return Status::NETWORK;
    }
    return Status::OK;
}

}  // namespace engine
