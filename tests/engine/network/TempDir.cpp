/*
 * Makes a uniquely named folder with mkdtemp() and deletes it on destruction, ignoring deletion
 * errors.
 */
#include "engine/network/TempDir.h"

#include <stdlib.h>

#include <string>

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gg-test-XXXXXX").string();
    // mkdtemp() fills in the X characters in place, so it needs a writable buffer.
    if (char* made = ::mkdtemp(pattern.data())) {
        _path = made;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}
