#include <gtest/gtest.h>

#include <fstream>

#include "server/ServerHarness.h"

namespace servertest {
namespace {

class ContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto& root = harness.contentDir();
        std::filesystem::create_directories(root / "images" / "posting" / "stage");
        std::filesystem::create_directories(root / "photos");
        pack.resize(1000);
        for (std::size_t i = 0; i < pack.size(); ++i) {
            pack[i] = static_cast<char>(i * 7 % 256);
        }
        std::ofstream(root / "mobile" / "0007" / "002.zip", std::ios::binary) << pack;
        std::ofstream(root / "images" / "posting" / "stage" / "12_3.png") << "png";
        std::ofstream(root / "photos" / "me.jpg") << "jpg";
        std::ofstream(root / "mobile" / "0007" / "empty.txt");
        std::ofstream(harness.dir() / "secret.txt") << "outside";
        std::filesystem::create_symlink(harness.dir() / "secret.txt", root / "link.txt");
    }

    httplib::Result get(const std::string& path, const httplib::Headers& headers = {}) {
        httplib::Client http("127.0.0.1", harness.gameServer().port());
        return http.Get(path.c_str(), headers);
    }

    ServerHarness harness;
    std::string pack;
};

TEST_F(ContentTest, ServesPacksVersionFilesPicturesAndPhotosWithTheirTypes) {
    const struct {
        const char* path;
        const char* type;
        std::string body;
    } files[] = {
        {"/mobile/0007/version.txt", "text/plain; charset=utf-8", "0007\n"},
        {"/mobile/0007/002.zip", "application/zip", pack},
        {"/images/posting/stage/12_3.png?v=1", "image/png", "png"},
        {"/photos/me.jpg", "image/jpeg", "jpg"},
        {"/mobile/0007/empty.txt", "text/plain; charset=utf-8", ""},
    };
    for (const auto& f : files) {
        const auto res = get(f.path);
        ASSERT_TRUE(res) << f.path;
        EXPECT_EQ(res->status, 200) << f.path;
        EXPECT_EQ(res->get_header_value("Content-Type"), f.type) << f.path;
        EXPECT_EQ(res->body, f.body) << f.path;
    }
    EXPECT_EQ(get("/mobile/0007/002.zip")->get_header_value("Accept-Ranges"), "bytes");
}

TEST_F(ContentTest, AnswersByteRangesSoDownloadsCanResume) {
    const struct {
        const char* range;
        int status;
        const char* contentRange;
        std::size_t first;
        std::size_t length;
    } cases[] = {
        {"bytes=0-9", 206, "bytes 0-9/1000", 0, 10},
        {"bytes=990-", 206, "bytes 990-999/1000", 990, 10},
        {"bytes=-5", 206, "bytes 995-999/1000", 995, 5},
        {"bytes=995-2000", 206, "bytes 995-999/1000", 995, 5},
        {"bytes=-5000", 206, "bytes 0-999/1000", 0, 1000},
        {"bytes=1000-", 416, "bytes */1000", 0, 0},
        {"bytes=0-1,5-6", 200, "", 0, 1000},
    };
    for (const auto& k : cases) {
        const auto res = get("/mobile/0007/002.zip", {{"Range", k.range}});
        ASSERT_TRUE(res) << k.range;
        EXPECT_EQ(res->status, k.status) << k.range;
        EXPECT_EQ(res->get_header_value("Content-Range"), k.contentRange) << k.range;
        EXPECT_EQ(res->body, pack.substr(k.first, k.length)) << k.range;
    }
}

TEST_F(ContentTest, NothingOutsideTheContentFolderCanBeReached) {
    for (const char* path :
         {"/../secret.txt", "/mobile/../../secret.txt", "/%2e%2e/secret.txt",
          "/mobile/0007/..%2f..%2f..%2fsecret.txt", "/link.txt", "/mobile%5c..%5c..%5csecret.txt",
          "/mobile/0007", "/", "/.hidden", "/mobile/0007/version.txt%00.png", "/nothing.zip",
          "/api/interface.php"}) {
        const auto res = get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_NE(res->status, 200) << path;
        EXPECT_EQ(res->body.find("outside"), std::string::npos) << path;
    }
}

TEST_F(ContentTest, SharePagesEscapeTheirQueryValues) {
    const auto page =
        get("/etc/opengraph/stage_clear.php?stage=12&locale=%22%3E%3Cscript%3Ealert(1)%3C/"
            "script%3E&v=1");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(page->body.find("<script>"), std::string::npos);
    EXPECT_NE(page->body.find("&quot;&gt;&lt;script&gt;"), std::string::npos);
    const std::string image = harness.gameServer().baseUrl() + "images/posting/stage/12_3.png?v=1";
    EXPECT_NE(page->body.find("og:image\" content=\"" + image + "\""), std::string::npos)
        << page->body;

    const auto landmark =
        get("/etc/opengraph/landmark_achieved.php?stage=7%22onload%3D%22x&locale=de&v=1");
    EXPECT_NE(landmark->body.find("images/posting/landmark/7%22onload%3d%22x.png?v=1"),
              std::string::npos)
        << landmark->body;
    EXPECT_NE(landmark->body.find("lang=\"de\""), std::string::npos);
    const auto departure = get("/etc/opengraph/episode_departure.php?episode=3&locale=ja&v=1");
    EXPECT_NE(departure->body.find("images/posting/episode/episode_3.png?v=1"), std::string::npos);
}

}  // namespace
}  // namespace servertest
