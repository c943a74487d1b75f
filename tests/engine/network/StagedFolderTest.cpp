/*
 * Runs StagedFolder against real folders inside a TempDir. The tests call prepare(), write new
 * files below getPath() and then commit(), which has to bring them into the target and leave no
 * staging folder behind. The target starts out filled, empty, missing or as a plain file, since
 * each state asks something different of commit().
 */
#include "engine/network/StagedFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/network/TempDir.h"

namespace fs = std::filesystem;
using engine::StagedFolder;

namespace {

void put(const fs::path& file, const std::string& text) {
    // An ofstream does not create missing parent folders, so they are made first.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string get(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(StagedFolderTest, CommitIntoAFolderThatHoldsFilesReplacesAndKeepsInOneStep) {
    TempDir dir;
    fs::path target = dir / "episode" / "002";
    // The target and the staged files overlap in part: a.png is on both sides, keep.txt only in
    // the target, and sub holds a different file on each side. This checks the merge inside
    // subfolders as well as at the top.
    put(target / "a.png", "old a");
    put(target / "keep.txt", "kept");
    put(target / "sub" / "old.png", "old sub");
    fs::create_directory_symlink(target / "sub", target / "link");
    // A reader holding the folder open sees the old content throughout the commit.
    std::ifstream reader(target / "a.png", std::ios::binary);

    // With a trailing slash the last component of the path is empty, so this covers a target whose
    // filename() gives nothing.
    StagedFolder staged(target.string() + "/");
    std::string why;
    ASSERT_TRUE(staged.prepare(why)) << why;
    put(staged.getPath() / "a.png", "new a");
    put(staged.getPath() / "sub" / "b.png", "new b");
    ASSERT_TRUE(staged.commit(why)) << why;

    EXPECT_EQ(get(target / "a.png"), "new a");
    EXPECT_EQ(get(target / "keep.txt"), "kept");
    EXPECT_EQ(get(target / "sub" / "old.png"), "old sub");
    EXPECT_EQ(get(target / "sub" / "b.png"), "new b");
    EXPECT_TRUE(fs::is_symlink(target / "link"));
    EXPECT_FALSE(fs::exists(staged.getPath()));
    // The content is read only now, after the commit. Had a.png been overwritten in place, the
    // stream opened earlier would deliver "new a".
    std::ostringstream old;
    old << reader.rdbuf();
    EXPECT_EQ(old.str(), "old a");
}

TEST(StagedFolderTest, CommitIntoAMissingOrEmptyFolderRenames) {
    for (bool exists : {false, true}) {
        SCOPED_TRACE(exists ? "empty folder" : "no folder");
        TempDir dir;
        fs::path target = dir / "pack";
        if (exists) {
            fs::create_directories(target);
        }
        StagedFolder staged(target);
        std::string why;
        ASSERT_TRUE(staged.prepare(why)) << why;
        put(staged.getPath() / "x.png", "x");
        ASSERT_TRUE(staged.commit(why)) << why;
        EXPECT_EQ(get(target / "x.png"), "x");
        EXPECT_FALSE(fs::exists(staged.getPath()));
    }
}

TEST(StagedFolderTest, ATargetThatIsAFileIsRefusedAndLeftAlone) {
    TempDir dir;
    fs::path target = dir / "pack";
    put(target, "a file");
    StagedFolder staged(target);
    std::string why;
    // prepare() succeeds even though the target is a file; the refusal is expected from commit().
    ASSERT_TRUE(staged.prepare(why)) << why;
    EXPECT_FALSE(staged.commit(why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(get(target), "a file");
}
