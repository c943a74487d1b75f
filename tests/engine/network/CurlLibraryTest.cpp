/*
 * Checks loading libcurl at run time: a file that is missing or lacks its functions is refused
 * with a telling message, and get() hands every thread the same loaded library.
 */
#include "engine/network/CurlLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using engine::CurlLibrary;

TEST(CurlLibraryTest, RefusesAFileThatIsMissingOrIsNotLibcurl) {
    struct Case {
        const char* file;
        const char* reason;
    } cases[] = {
        {"libgg-no-such-library.so", "libgg-no-such-library.so"},
        // A real library without libcurl's functions.
        {"libz.so.1", "libz.so.1 has no curl_global_init"},
    };
    for (const Case& c : cases) {
        CurlLibrary lib;
        std::string error;
        EXPECT_FALSE(CurlLibrary::open(c.file, lib, error)) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A refused file must leave no function pointer behind for a caller to use.
        EXPECT_EQ(lib.easyInit, nullptr) << c.file;
    }
}

TEST(CurlLibraryTest, EveryThreadGetsTheOneLoadedLibrary) {
    std::vector<const CurlLibrary*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (auto& slot : seen) {
        // Each thread writes its own slot in a vector that is already full size, so no lock is
        // needed. The slots are read after all joins.
        threads.emplace_back([&slot] { slot = CurlLibrary::get(); });
    }
    for (auto& t : threads) {
        t.join();
    }
    ASSERT_NE(seen[0], nullptr);
    for (const CurlLibrary* lib : seen) {
        EXPECT_EQ(lib, seen[0]);
    }
    CURL* easy = seen[0]->easyInit();
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(seen[0]->easySetopt(easy, CURLOPT_URL, "http://127.0.0.1:1/"), CURLE_OK);
    seen[0]->easyCleanup(easy);
}
