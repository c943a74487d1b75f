/*
 * Unpacks a zip in two passes over the same open archive. extract() first matches libzip's entry
 * count against the raw names from ZipDirectory, then has planEntry() judge the entries and
 * collect them in a plan, and only then lets writeEntry() create files from it. Both passes stop
 * at the first status other than OK and hand that result straight back. The second pass measures
 * the unpacked data again, because the sizes judged in the first are only what the archive claims.
 * Entries written before a failure stay on disk, and the failure result carries no file or byte
 * totals.
 */
#include "engine/network/ZipExtractor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <memory>
#include <vector>

#include "engine/network/ZipDirectory.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Status = ZipExtractor::Status;
using Result = ZipExtractor::Result;

Result fail(Status status, std::string detail) {
    Result r;
    r.status = status;
    r.detail = std::move(detail);
    return r;
}

// zip_discard() closes without writing anything back, which suits an archive opened read-only.
struct ArchiveCloser {
    void operator()(zip_t* za) const { zip_discard(za); }
};
struct EntryCloser {
    void operator()(zip_file_t* zf) const { zip_fclose(zf); }
};
// Closes the descriptor on early returns; writeEntry() sets fd to -1 when it closes the file
// itself.
struct FdCloser {
    int fd = -1;
    ~FdCloser() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

struct Planned {
    zip_uint64_t index;
    std::string name;
    bool directory;
    std::uint64_t size;
};

// Compares paths as text, without looking at the disk. With folder "out", "a/b.png" gives the
// relative path "a/b.png", while "../x" gives "../x" and is refused.
bool insideFolder(const fs::path& folder, const std::string& name) {
    fs::path full = (folder / name).lexically_normal();
    fs::path rel = full.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != ".." && *rel.begin() != ".";
}

// Checks one entry's name, type, size and ratio; adds its size to `declared`.
Result planEntry(zip_t* za, const ZipDirectory& directory, const fs::path& folder,
                 zip_uint64_t index, const ZipLimits& limits, std::uint64_t& declared,
                 std::vector<Planned>& plan) {
    // The index is valid because extract() has compared both entry counts. Both forms of the name
    // must pass, as libzip's decoded form may differ from the stored bytes.
    const std::string& raw = directory.getNames()[index];
    const char* decoded = zip_get_name(za, index, ZIP_FL_ENC_GUESS);
    if (!ZipExtractor::isSafeName(raw) || !decoded || !ZipExtractor::isSafeName(decoded) ||
        !insideFolder(folder, decoded)) {
        return fail(Status::REFUSED_NAME, "entry " + std::to_string(index));
    }
    std::string name = decoded;
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    bool directoryEntry = name.back() == '/';
    if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX) {
        // Unix archives keep the file mode in the upper 16 bits. For 0xA1FF0000 the shift gives
        // 0xA1FF, whose type bits 0xA000 mean a symbolic link, so the entry is refused. Type 0
        // means that none was recorded and is accepted.
        mode_t type = (attributes >> 16) & S_IFMT;
        if ((type != 0 && type != S_IFREG && type != S_IFDIR) ||
            (type == S_IFDIR && !directoryEntry)) {
            return fail(Status::REFUSED_TYPE, name);
        }
    }
    zip_stat_t st;
    zip_stat_init(&st);
    // A field of `st` means something only when its valid bit is set; without both sizes the
    // limits below could not be applied.
    if (zip_stat_index(za, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        !(st.valid & ZIP_STAT_COMP_SIZE)) {
        return fail(Status::CORRUPT, name);
    }
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
        return fail(Status::CORRUPT, name + " is encrypted");
    }
    if (directoryEntry && st.size != 0) {
        return fail(Status::CORRUPT, name);
    }
    declared += st.size;
    // Testing st.size on its own as well catches a huge entry whose addition wraps `declared`
    // round to a small number.
    if (st.size > limits.maxTotalBytes || declared > limits.maxTotalBytes) {
        return fail(Status::TOO_BIG, name);
    }
    // A packed size of 0 is replaced by 1 to avoid dividing by zero. The quotient is rounded down
    // and the limit itself is refused: at maxRatio 100, 2097152 bytes packed into 20971 give 100
    // and fail, while 20972 give 99 and pass.
    std::uint64_t packed = st.comp_size > 0 ? st.comp_size : 1;
    if (st.size > limits.ratioFloor && st.size / packed >= limits.maxRatio) {
        return fail(Status::RATIO, name);
    }
    plan.push_back({index, std::move(name), directoryEntry, st.size});
    return {};
}

// Writes one planned entry, checking its real length against the declared one as it goes.
Result writeEntry(zip_t* za, const Planned& entry, const fs::path& folder, const ZipLimits& limits,
                  const std::atomic<bool>* cancel, std::vector<char>& buffer, Result& total) {
    fs::path target = folder / entry.name;
    std::error_code ec;
    if (entry.directory) {
        // A folder that already exists is no error, since an earlier file entry may have created
        // it.
        fs::create_directories(target, ec);
        if (ec || fs::symlink_status(target).type() != fs::file_type::directory) {
            return fail(Status::IO_ERROR, entry.name);
        }
        return {};
    }
    // An archive may list a file without listing the folders above it.
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        return fail(Status::IO_ERROR, entry.name);
    }
    FdCloser out;
    // O_EXCL turns an existing file into an error, so nothing is overwritten and a repeated name
    // is noticed.
    out.fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out.fd < 0) {
        // A second entry of the same name is a broken archive, not a disk problem.
        return fail(errno == EEXIST ? Status::CORRUPT : Status::IO_ERROR, entry.name);
    }
    std::unique_ptr<zip_file_t, EntryCloser> in(zip_fopen_index(za, entry.index, 0));
    if (!in) {
        return fail(Status::CORRUPT, entry.name + ": " + zip_strerror(za));
    }
    std::uint64_t written = 0;
    for (;;) {
        zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
        if (n < 0) {
            return fail(Status::CORRUPT, entry.name + ": " + zip_file_strerror(in.get()));
        }
        if (n == 0) {
            break;
        }
        auto got = static_cast<std::uint64_t>(n);
        written += got;
        total.bytes += got;
        // Checked before writing, so the block that exceeds the declared size never reaches the
        // disk.
        if (written > entry.size) {
            return fail(Status::CORRUPT, entry.name + " is longer than declared");
        }
        if (total.bytes > limits.maxTotalBytes) {
            return fail(Status::TOO_BIG, entry.name);
        }
        if (!FileUtils::writeAll(out.fd, buffer.data(), static_cast<std::size_t>(n))) {
            return fail(Status::IO_ERROR, entry.name);
        }
        if (cancel && cancel->load()) {
            return fail(Status::CANCELLED, "cancelled");
        }
    }
    if (written != entry.size) {
        return fail(Status::CORRUPT, entry.name + " is shorter than declared");
    }
    // release() gives up ownership first, so the deleter does not close the handle again; closing
    // explicitly lets an error be seen.
    if (zip_fclose(in.release()) != 0) {
        return fail(Status::CORRUPT, entry.name);
    }
    int fd = out.fd;
    // Disowned before close() so that ~FdCloser cannot close it twice. A write error reported only
    // at close still fails the entry.
    out.fd = -1;
    if (::close(fd) != 0) {
        return fail(Status::IO_ERROR, entry.name);
    }
    ++total.files;
    return {};
}

}  // namespace

bool ZipExtractor::isSafeName(std::string_view name) {
    if (name.empty() || name.size() > 4096 || name.front() == '/') {
        return false;
    }
    for (char ch : name) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the < 0x20
        // test without this cast.
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f || c == '\\') {
            return false;
        }
    }
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (name.size() >= 2 && letter(name[0]) && name[1] == ':') {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        std::size_t end = slash == std::string_view::npos ? name.size() : slash;
        std::string_view part = name.substr(start, end - start);
        // A slash at the very end closes the last part instead of opening an empty one: "a/b/"
        // yields "a" and "b" and passes, while "a//b" yields an empty part and fails.
        bool last = slash == std::string_view::npos || slash + 1 == name.size();
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (last) {
            break;
        }
        start = end + 1;
    }
    return true;
}

Result ZipExtractor::extract(const fs::path& zipFile, const fs::path& destination,
                             const ZipLimits& limits, const std::atomic<bool>* cancel) {
    ZipDirectory directory;
    if (!directory.read(zipFile)) {
        return fail(Status::CORRUPT, "no readable central directory");
    }
    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> za(
        zip_open(zipFile.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!za) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        std::string why = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return fail(Status::CORRUPT, why);
    }
    zip_int64_t count = zip_get_num_entries(za.get(), 0);
    if (count < 0 || static_cast<std::uint64_t>(count) != directory.getNames().size()) {
        return fail(Status::CORRUPT, "the entry list does not match the central directory");
    }
    if (static_cast<std::uint64_t>(count) > limits.maxEntries) {
        return fail(Status::TOO_MANY, std::to_string(count) + " entries");
    }
    // Every entry is checked before the first byte is written.
    const fs::path folder = destination.lexically_normal();
    std::vector<Planned> plan;
    plan.reserve(static_cast<std::size_t>(count));
    std::uint64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        Result checked = planEntry(za.get(), directory, folder, static_cast<zip_uint64_t>(i),
                                   limits, declared, plan);
        if (checked.status != Status::OK) {
            return checked;
        }
    }
    Result result;
    // One buffer serves all entries, and its size bounds how much is written between two looks at
    // `cancel`.
    std::vector<char> buffer(64 * 1024);
    for (const Planned& entry : plan) {
        if (cancel && cancel->load()) {
            return fail(Status::CANCELLED, "cancelled");
        }
        Result written = writeEntry(za.get(), entry, folder, limits, cancel, buffer, result);
        if (written.status != Status::OK) {
            return written;
        }
    }
    return result;
}

}  // namespace engine
