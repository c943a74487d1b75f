// The gallery of screens as the studio runs it: every scene and every listed popup written
// as a picture of the real game, with an index page, in English and in Korean.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <regex>
#include <set>

#include "HostTestSupport.h"
#include "ScriptRun.h"
#include "app/PopupRegistry.h"
#include "engine/render/Image.h"

extern char** environ;

namespace {

// Runs the game headless in gallery mode and blocks until it ends. Pictures, game data and the
// captured stderr all land under dir, so the caller can inspect them afterwards.
ProgramRun runGallery(const TempFolder& dir, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {
        GG_GLIMMERGALLERY_BIN, "--headless",      "--size",     "1136x640",
        "--gallery",           dir.file("shots"), "--data-dir", dir.file("data")};
    args.insert(args.end(), extra.begin(), extra.end());
    // These pointers lead into the strings of args, so args must stay unchanged until the spawn is
    // done.
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    // posix_spawn finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string errFile = dir.file("stderr.txt");
    // Descriptor 2 is the child's stderr. A file takes any amount of output, whereas a full pipe
    // would block the child while the parent sits in waitpid.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    ProgramRun run;
    // posix_spawn returns the error number itself. On failure there is no child to wait for, so
    // the function leaves early with only the message set.
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        run.errors = "cannot start " GG_GLIMMERGALLERY_BIN;
        return run;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.errors = dir.read("stderr.txt");
    // A child ended by a signal has no exit status; -1 keeps a crash from passing as exit code 0.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The four scenes (the map twice: greeted, then alone) and one picture per popup.
std::set<std::string> expectedShots() {
    std::set<std::string> shots = {"scene_splash.png", "scene_login.png",
                                   "scene_episode_greeting.png", "scene_episode.png",
                                   "scene_stage.png"};
    // Taken from the registry, so a newly registered popup is expected here without a change to
    // this test.
    for (const PopupEntry& e : PopupRegistry::all()) {
        shots.insert("popup_" + e.name + ".png");
    }
    return shots;
}

class GalleryTest : public ::testing::TestWithParam<const char*> {};

// Runs once per language. Comparing whole sets catches a missing picture as well as a surplus one,
// first for the files on disk and then for the images the index page refers to.
TEST_P(GalleryTest, WritesEveryScreenAndAnIndexOfThem) {
    TempFolder dir;
    ProgramRun run = runGallery(dir, {"--language", GetParam()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const std::set<std::string> expected = expectedShots();
    std::set<std::string> written;
    for (const auto& f : std::filesystem::directory_iterator(dir.file("shots"))) {
        if (f.path().extension() == ".png") {
            written.insert(f.path().filename().string());
            auto image = engine::Image::createFromFile(f.path().string());
            ASSERT_TRUE(image) << f.path();
            EXPECT_EQ(image->getWidth(), 1136);
            EXPECT_EQ(image->getHeight(), 640);
        }
    }
    EXPECT_EQ(written, expected);

    const std::string index = dir.read("shots/index.html");
    EXPECT_NE(index.find(std::string("lang=\"") + GetParam() + "\""), std::string::npos);
    std::set<std::string> shown;
    const std::regex img("<img src=\"([^\"]+)\"");
    // The iterator refers to index and img without copying them, so both must outlive the loop.
    // Capture group 1 is the file name between the quotes.
    for (auto it = std::sregex_iterator(index.begin(), index.end(), img);
         it != std::sregex_iterator(); ++it) {
        shown.insert((*it)[1]);
    }
    EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, GalleryTest, ::testing::Values("en", "ko"));

TEST(GalleryCommandTest, RefusesALanguageItDoesNotHave) {
    TempFolder dir;
    ProgramRun run = runGallery(dir, {"--language", "xx"});
    EXPECT_EQ(run.exitCode, 1);
    // The message must name the refused language, so that a failure for some other reason doesn't
    // pass.
    EXPECT_NE(run.errors.find("no language \"xx\""), std::string::npos) << run.errors;
}

}  // namespace
