/*
 * Reads generated assets back from disk through libplist, libjpeg and libzip, so that tests can
 * compare the files with what they expect. A sheet description goes from readFile into a plist
 * tree, whose packed strings pass through plistString and numbers into the rectangles of a Sheet.
 * Pictures become tightly packed RGB buffers, and packs are spread over a folder that the caller
 * chooses and owns. Bad sheets and unopenable pictures come back as empty results, while unpack
 * reports trouble through gtest assertions.
 */
#pragma once

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <plist/plist.h>
#include <unistd.h>
#include <zip.h>

#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace assetkit::testing {

// A scratch folder removed when the test ends.
class TempDir {
  public:
    explicit TempDir(const std::string& tag) {
        // The process id keeps test programs running side by side apart. Within one process only
        // the tag does, so two live TempDirs need different tags.
        path_ = std::filesystem::temp_directory_path() /
                ("assetkit-" + tag + "-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would mix old files into this test.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string str() const { return path_.string(); }
    std::filesystem::path path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct FrameRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Sheet {
    // True once the file parsed and held both "frames" and "metadata". A frame whose rectangle
    // does not have four numbers is left out without clearing this.
    bool ok = false;
    std::map<std::string, FrameRect> frames;
    std::string texture;
    int width = 0, height = 0;
};

// Parses "{{x,y},{w,h}}" or "{w,h}".
inline std::vector<int> numbers(const std::string& s) {
    // Any character but a digit or a minus ends a number, and nesting is ignored:
    // "{{2,3},{40,50}}" gives 2, 3, 40, 50. Callers must check the count themselves, and "1.5"
    // would come out as two numbers.
    std::vector<int> out;
    std::string cur;
    for (char c : s) {
        if ((c >= '0' && c <= '9') || c == '-') {
            cur += c;
        } else if (!cur.empty()) {
            out.push_back(std::stoi(cur));
            cur.clear();
        }
    }
    // Text that ends in a digit has no separator after it to store the last number.
    if (!cur.empty()) {
        out.push_back(std::stoi(cur));
    }
    return out;
}

inline std::string plistString(plist_t node) {
    // A missing key or another node type gives an empty string, which numbers turns into an empty
    // list, so the size checks in readSheet reject it.
    if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) {
        return {};
    }
    char* v = nullptr;
    plist_get_string_val(node, &v);
    std::string s = v ? v : "";
    // libplist hands over its own allocated copy of the text, so it is released here once s holds
    // the characters.
    free(v);
    return s;
}

// Reads a sprite-sheet description the way an engine's frame cache would.
inline Sheet readSheet(const std::filesystem::path& p) {
    Sheet sheet;
    std::string xml = readFile(p);
    plist_t root = nullptr;
    plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &root);
    if (root == nullptr) {
        return sheet;
    }
    plist_t frames = plist_dict_get_item(root, "frames");
    plist_t meta = plist_dict_get_item(root, "metadata");
    if (frames != nullptr && meta != nullptr) {
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(frames, &it);
        for (;;) {
            char* key = nullptr;
            plist_t val = nullptr;
            plist_dict_next_item(frames, it, &key, &val);
            // The iterator signals its end with a null key; an empty dictionary stops here in the
            // first round.
            if (key == nullptr) {
                break;
            }
            std::vector<int> r = numbers(plistString(plist_dict_get_item(val, "frame")));
            if (r.size() == 4) {
                sheet.frames[key] = {r[0], r[1], r[2], r[3]};
            }
            // The key is a copy the caller must free, but val still belongs to the tree and goes
            // with plist_free.
            free(key);
        }
        free(it);
        sheet.texture = plistString(plist_dict_get_item(meta, "textureFileName"));
        std::vector<int> size = numbers(plistString(plist_dict_get_item(meta, "size")));
        if (size.size() == 2) {
            sheet.width = size[0];
            sheet.height = size[1];
        }
        sheet.ok = true;
    }
    plist_free(root);
    return sheet;
}

// Decodes a JPEG into RGB bytes; empty on failure.
inline std::vector<unsigned char> readJpeg(const std::filesystem::path& p, int& w, int& h) {
    std::vector<unsigned char> out;
    FILE* f = std::fopen(p.c_str(), "rb");
    if (f == nullptr) {
        return out;
    }
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    jpeg_read_header(&cinfo, TRUE);
    // Must stand between reading the header, which sets a default colour space, and starting the
    // decompressor, which fixes the output format.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    w = static_cast<int>(cinfo.output_width);
    h = static_cast<int>(cinfo.output_height);
    // Three bytes a pixel and no padding between rows, so pixel (x, y) starts at (y * w + x) * 3.
    out.resize(static_cast<size_t>(w) * h * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        // libjpeg advances output_scanline itself as rows are read, so it serves as both loop
        // counter and row index.
        unsigned char* row = out.data() + static_cast<size_t>(cinfo.output_scanline) * w * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    return out;
}

// Unpacks a pack the careful way: only plain relative names under the target folder.
inline void unpack(const std::filesystem::path& zipPath, const std::filesystem::path& into) {
    namespace fs = std::filesystem;
    int err = 0;
    zip_t* z = zip_open(zipPath.c_str(), ZIP_RDONLY, &err);
    // Fatal assertions need a function returning void. A failure leaves only unpack, and the
    // caller goes on with whatever was written so far.
    ASSERT_NE(z, nullptr);
    zip_int64_t n = zip_get_num_entries(z, 0);
    ASSERT_GT(n, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        std::string name = zip_get_name(z, static_cast<zip_uint64_t>(i), 0);
        ASSERT_FALSE(name.empty());
        ASSERT_NE(name[0], '/') << name;
        // Looks for two dots anywhere, so a harmless name such as "a..b.png" is refused too.
        ASSERT_EQ(name.find(".."), std::string::npos) << name;
        ASSERT_EQ(name.find('\\'), std::string::npos) << name;
        ASSERT_EQ(name.find(':'), std::string::npos) << name;
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        // The unpacked size is held under 8 MiB before a buffer of that size is allocated.
        ASSERT_LT(st.size, 8u * 1024 * 1024) << name;
        std::string data(st.size, '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        ASSERT_NE(f, nullptr);
        // zip_fread returns the bytes read or -1, so a short read and an error both fail this
        // comparison.
        ASSERT_EQ(zip_fread(f, data.data(), st.size), static_cast<zip_int64_t>(st.size));
        zip_fclose(f);
        fs::path out = into / name;
        fs::create_directories(out.parent_path());
        std::ofstream(out, std::ios::binary) << data;
    }
    zip_close(z);
}

}  // namespace assetkit::testing
