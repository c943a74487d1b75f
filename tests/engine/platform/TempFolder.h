#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it when
// the object goes. Its path ends with '/'.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gg-platform-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) {
            _path = std::string(made) + "/";
        }
        EXPECT_FALSE(_path.empty()) << "cannot make a temporary folder";
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + name; }

    // Writes a file below the folder, making its parents.
    void write(const std::string& name, const std::string& content) const {
        const std::filesystem::path p = _path + name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(_path + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& name) const {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(_path + name, ec));
    }

  private:
    std::string _path;
};
