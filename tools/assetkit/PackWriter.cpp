/*
 * Gathers the regular files under one folder, adds them to a new archive and lets closing write
 * it. libzip reads the source files during zip_close, so they must stay in place until then. Each
 * failure after opening discards the archive before throwing.
 */
#include "assetkit/PackWriter.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace assetkit {

namespace fs = std::filesystem;

void PackWriter::write(const std::string& zipPath, const std::string& base,
                       const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(base) / folder)) {
        if (e.is_regular_file()) {
            names.push_back(fs::relative(e.path(), base).generic_string());
        }
    }
    // Directory iteration has no defined order, so sorting fixes the entry order.
    std::sort(names.begin(), names.end());
    fs::create_directories(fs::path(zipPath).parent_path());
    fs::remove(zipPath);
    int err = 0;
    zip_t* z = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (z == nullptr) {
        throw std::runtime_error("cannot create " + zipPath);
    }
    const time_t stamp = 1700000000;
    for (const std::string& name : names) {
        std::string full = (fs::path(base) / name).string();
        zip_source_t* src = zip_source_file(z, full.c_str(), 0, -1);
        if (src == nullptr) {
            zip_discard(z);
            throw std::runtime_error("cannot read " + full);
        }
        zip_int64_t idx = zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8);
        // A successful add hands the source to the archive; after a failed one it still belongs to
        // the caller and must be freed here.
        if (idx < 0) {
            zip_source_free(src);
            zip_discard(z);
            throw std::runtime_error("cannot add " + name);
        }
        // These formats are compressed already, so they are stored.
        bool packed = name.size() > 4 && (name.ends_with(".jpg") || name.ends_with(".png"));
        zip_set_file_compression(z, static_cast<zip_uint64_t>(idx),
                                 packed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(z, static_cast<zip_uint64_t>(idx), stamp, 0);
    }
    if (zip_close(z) != 0) {
        // A failed close leaves the handle open.
        zip_discard(z);
        throw std::runtime_error("cannot finish " + zipPath);
    }
}

}  // namespace assetkit
