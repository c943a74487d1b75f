/*
 * Gives a running test its own scratch directory, named by process id, suite and test, with
 * whole-file reads and writes.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh folder per test, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        // Null outside a running test, so construct this inside one.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _path = std::filesystem::temp_directory_path() /
                ("gg_host_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" +
                 info->name());
        // A second instance in the same test shares this path and wipes the first's files.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ec;
        // With an error code, a failed removal cannot throw from the destructor.
        std::filesystem::remove_all(_path, ec);
    }
    std::string path() const { return _path.string(); }
    std::string file(const std::string& name) const { return (_path / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        // The temporary stream closes here, flushing the text; subfolders must already exist.
        std::ofstream(file(name), std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream s;
        // A missing file inserts nothing, giving an empty string.
        s << in.rdbuf();
        return s.str();
    }

  private:
    std::filesystem::path _path;
};
