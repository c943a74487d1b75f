/*
 * Runs engine::FileUtils against real files in a temporary folder. A test lays out its files with
 * TempFolder, calls the shared FileUtils instance and checks the outcome through that instance or
 * straight from the disk. Search paths and the writable path live in the instance, so it is
 * dropped before and after each test. The pipe and temporary-name tests need only static
 * functions.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"

using engine::FileUtils;

namespace {

// Destroying the instance on both sides keeps search paths from leaking in from, or out to, other
// tests. Call files() each time rather than holding its pointer across destroyInstance.
class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override { FileUtils::destroyInstance(); }
    void TearDown() override { FileUtils::destroyInstance(); }
    FileUtils* files() { return FileUtils::getInstance(); }

    // Made before SetUp and removed after TearDown, so the folder outlives the FileUtils instance
    // that points into it.
    TempFolder tmp;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    tmp.write("a/shared.txt", "from a");
    tmp.write("b/shared.txt", "from b");
    tmp.write("b/only-b.txt", "b");
    tmp.write("c/shared.txt", "from c");
    files()->setSearchPaths({tmp / "a", tmp / "b/"});
    // The first path was given without a slash and comes back with one; the second already had one
    // and gets no other.
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{tmp / "a/", tmp / "b/"}));

    struct Case {
        std::string name;
        std::string path;  // expected, empty when not found
    };
    // shared.txt is in both listed folders and the first wins; only-b.txt falls through to the
    // second. An empty name finds nothing, although joining it to a search path would name an
    // existing folder.
    const std::vector<Case> cases = {
        {"shared.txt", tmp / "a/shared.txt"},
        {"only-b.txt", tmp / "b/only-b.txt"},
        {"missing.txt", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files()->fullPathForFilename(c.name), c.path) << c.name;
    }
    EXPECT_EQ(files()->getStringFromFile("shared.txt"), "from a");

    // A folder already listed keeps its place; a new one in front wins.
    files()->addSearchPath(tmp / "b", true);
    // The request to put b in front did not move it, or b's copy would be found here.
    EXPECT_EQ(files()->fullPathForFilename("shared.txt"), tmp / "a/shared.txt");
    // The order is now c, a, b.
    files()->addSearchPath(tmp / "c", true);
    EXPECT_EQ(files()->getStringFromFile("shared.txt"), "from c");
    // Without the flag a path goes to the end. Folder d was never made, so listing a path does not
    // require it to exist.
    files()->addSearchPath(tmp / "d");
    EXPECT_EQ(files()->getSearchPaths().back(), tmp / "d/");
}

TEST_F(FileUtilsTest, NamesAreResolvedWithinTheirSearchFolder) {
    tmp.write("res/images/a.png", "png");
    tmp.write("secret.txt", "secret");
    files()->setSearchPaths({tmp / "res"});
    // Dots are fine as long as the result stays inside res. secret.txt really exists one level up,
    // so the two false cases can only come from the check on leaving the folder, not from a
    // missing file.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"images/a.png", true},   {"images/../images/a.png", true},   {"./images/a.png", true},
        {"../secret.txt", false}, {"images/../../secret.txt", false},
    };
    for (const auto& [name, found] : cases) {
        EXPECT_EQ(!files()->fullPathForFilename(name).empty(), found) << name;
        EXPECT_EQ(files()->isFileExist(name), found) << name;
    }
    // An absolute path is taken as it is.
    EXPECT_EQ(files()->fullPathForFilename(tmp / "secret.txt"), tmp / "secret.txt");
    EXPECT_EQ(files()->fullPathForFilename(tmp / "nothing.txt"), "");
}

TEST_F(FileUtilsTest, WithoutSearchPathsRelativeNamesUseTheCurrentFolder) {
    tmp.write("here.txt", "here");
    // The current folder belongs to the whole process, so it is put back before the test ends and
    // the temporary folder is removed.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(tmp.path());
    // The name comes back relative, not turned into an absolute path.
    EXPECT_EQ(files()->fullPathForFilename("here.txt"), "here.txt");
    EXPECT_EQ(files()->getStringFromFile("here.txt"), "here");
    std::filesystem::current_path(previous);
}

TEST_F(FileUtilsTest, ReadsWholeFilesAsTextOrBytes) {
    // The explicit length keeps the bytes behind the NUL. NUL, 0xff and the line ends would show a
    // read that stops early or translates text.
    const std::string binary("a\0b\xff\n\r\x01", 7);
    tmp.write("bin.dat", binary);
    tmp.write("empty.txt", "");
    tmp.write("folder/x.txt", "x");
    files()->addSearchPath(tmp.path());

    EXPECT_EQ(files()->getStringFromFile("bin.dat"), binary);
    EXPECT_EQ(files()->getDataFromFile(tmp / "bin.dat"),
              (std::vector<std::uint8_t>{'a', 0, 'b', 0xff, '\n', '\r', 1}));
    EXPECT_EQ(files()->getStringFromFile("empty.txt"), "");
    // A missing file, a folder and an empty name all read as empty, just like empty.txt above. A
    // caller who must tell them apart has to ask isFileExist.
    for (const char* unreadable : {"missing.txt", "folder", ""}) {
        EXPECT_EQ(files()->getStringFromFile(unreadable), "") << unreadable;
        EXPECT_TRUE(files()->getDataFromFile(unreadable).empty()) << unreadable;
    }
}

TEST_F(FileUtilsTest, FilesAndFoldersAreToldApart) {
    tmp.write("folder/x.txt", "x");
    files()->addSearchPath(tmp.path());
    struct Case {
        std::string name;
        bool file;
        bool folder;
    };
    // Covers names found through the search path and absolute ones. A missing name is neither a
    // file nor a folder.
    for (const Case& c : {Case{"folder/x.txt", true, false}, Case{"folder", false, true},
                          Case{tmp / "folder", false, true}, Case{"folder/y.txt", false, false},
                          Case{tmp / "folder/x.txt", true, false}}) {
        EXPECT_EQ(files()->isFileExist(c.name), c.file) << c.name;
        EXPECT_EQ(files()->isDirectoryExist(c.name), c.folder) << c.name;
    }
}

TEST_F(FileUtilsTest, WritablePathEndsWithASlash) {
    // Read before setWritablePath, so this is the default path.
    const std::string fallback = files()->getWritablePath();
    EXPECT_EQ(fallback.back(), '/');
    EXPECT_NE(fallback.find("engine_tests"), std::string::npos) << fallback;
    files()->setWritablePath(tmp / "data");
    EXPECT_EQ(files()->getWritablePath(), tmp / "data/");
    // A slash already there is not doubled.
    files()->setWritablePath(tmp / "data/");
    EXPECT_EQ(files()->getWritablePath(), tmp / "data/");
}

TEST_F(FileUtilsTest, CreatesAndRemovesFolderTrees) {
    // Three levels are missing at once, and the trailing slash is accepted.
    const std::string deep = tmp / "episode/003/images/";
    EXPECT_TRUE(files()->createDirectory(deep));
    EXPECT_TRUE(files()->isDirectoryExist(deep));
    EXPECT_TRUE(files()->createDirectory(deep));  // already there

    tmp.write("episode/003/images/a.png", "a");
    tmp.write("episode/003/list.txt", "l");
    tmp.write("outside/keep.txt", "keep");
    // A removal that walked through this link would delete keep.txt outside the tree.
    std::filesystem::create_directory_symlink(tmp / "outside", tmp / "episode/003/link");

    EXPECT_TRUE(files()->removeDirectory(tmp / "episode"));
    // TempFolder::exists looks at the link itself, so even a dangling leftover would be noticed.
    EXPECT_FALSE(tmp.exists("episode"));
    EXPECT_EQ(tmp.read("outside/keep.txt"), "keep");         // links are removed, not followed
    EXPECT_TRUE(files()->removeDirectory(tmp / "episode"));  // nothing left to remove

    // removeDirectory refuses a plain file, an empty path and the root, however many slashes spell
    // it. The last case cannot work because a file stands where a parent folder would have to be.
    EXPECT_FALSE(files()->removeDirectory(tmp / "outside/keep.txt"));
    EXPECT_FALSE(files()->removeDirectory(""));
    EXPECT_FALSE(files()->removeDirectory("/"));
    EXPECT_FALSE(files()->removeDirectory("//"));
    EXPECT_FALSE(files()->createDirectory(tmp / "outside/keep.txt/sub"));
}

TEST_F(FileUtilsTest, RemovesFilesButNotFolders) {
    tmp.write("a.txt", "a");
    tmp.write("dir/b.txt", "b");
    EXPECT_TRUE(files()->removeFile(tmp / "a.txt"));
    EXPECT_FALSE(tmp.exists("a.txt"));
    // Unlike removeDirectory, removeFile reports failure when there is nothing to remove.
    EXPECT_FALSE(files()->removeFile(tmp / "a.txt"));
    EXPECT_FALSE(files()->removeFile(tmp / "dir"));
    EXPECT_TRUE(tmp.exists("dir/b.txt"));
}

TEST_F(FileUtilsTest, ListsAFolderSortedWithFoldersMarked) {
    tmp.write("list/b.txt", "");
    tmp.write("list/a.txt", "");
    tmp.write("list/sub/c.txt", "");
    // Names are relative to the listed folder, only folders carry a slash, and the contents of sub
    // are not listed. A missing folder and a plain file both give an empty list.
    EXPECT_EQ(files()->listFiles(tmp / "list"),
              (std::vector<std::string>{"a.txt", "b.txt", "sub/"}));
    EXPECT_TRUE(files()->listFiles(tmp / "nope").empty());
    EXPECT_TRUE(files()->listFiles(tmp / "list/a.txt").empty());
}

TEST_F(FileUtilsTest, WritesReplaceTheWholeFileAndLeaveNoTemporaries) {
    const std::string path = tmp / "store.json";
    EXPECT_TRUE(files()->writeStringToFile("first", path));
    EXPECT_TRUE(files()->writeStringToFile("second", path));
    EXPECT_EQ(tmp.read("store.json"), "second");
    // Three bytes replace six: writing over the old content without cutting it would leave "ond"
    // at the end.
    EXPECT_TRUE(files()->writeDataToFile({'b', 0, 'y'}, path));
    EXPECT_EQ(tmp.read("store.json"), std::string("b\0y", 3));
    // A temporary file left beside the target would appear in this list.
    EXPECT_EQ(files()->listFiles(tmp.path()), (std::vector<std::string>{"store.json"}));

    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Only the owner may read or write the finished file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(FileUtilsTest, AFailedWriteLeavesNothingBehind) {
    tmp.write("dir/inside.txt", "x");
    EXPECT_FALSE(files()->writeStringToFile("data", tmp / "no-such-folder/file.txt"));
    // The target is an existing folder, once without and once with a trailing slash; its contents
    // must survive.
    EXPECT_FALSE(files()->writeStringToFile("data", tmp / "dir"));
    EXPECT_FALSE(files()->writeStringToFile("data", tmp / "dir/"));
    EXPECT_FALSE(files()->writeStringToFile("data", ""));
    // Both places are listed because a leftover could lie beside dir or, for the path ending in a
    // slash, inside it.
    EXPECT_EQ(files()->listFiles(tmp.path()), (std::vector<std::string>{"dir/"}));
    EXPECT_EQ(files()->listFiles(tmp / "dir"), (std::vector<std::string>{"inside.txt"}));
}

TEST_F(FileUtilsTest, WriteAllDeliversEveryByteThroughAPipe) {
    // A pipe takes far less than this at once, so the write goes through in pieces.
    std::string data(1 << 20, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) {
        // i * 31 alone repeats every 256 bytes, so a lost block would be hard to spot. i / 4096
        // adds the block number, 0 to 255, which makes each 4096-byte block different: byte 0 is
        // 0, byte 4096 is 1.
        data[i] = static_cast<char>(i * 31 + i / 4096);
    }
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::string received;
    // The reader needs its own thread: once the pipe is full the writer waits, and with nobody
    // reading writeAll would never return.
    std::thread reader([&] {
        char chunk[4096];
        ssize_t n = 0;
        while ((n = ::read(ends[0], chunk, sizeof chunk)) > 0) {
            received.append(chunk, static_cast<std::size_t>(n));
        }
    });
    EXPECT_TRUE(FileUtils::writeAll(ends[1], data.data(), data.size()));
    ::close(ends[1]);
    // The reader stops when read returns 0, which needs the write end closed first; joining before
    // that would hang. After the join, received can be read without a lock.
    reader.join();
    ::close(ends[0]);
    EXPECT_EQ(received, data);
    // A bad descriptor fails as soon as there is one byte to write, but zero bytes succeed on it.
    EXPECT_FALSE(FileUtils::writeAll(-1, data.data(), 1));
    EXPECT_TRUE(FileUtils::writeAll(-1, data.data(), 0));
}

TEST_F(FileUtilsTest, TellsItsTemporaryFilesApart) {
    // The name must be the target, then ".tmp.", then something more. The bare prefix, the target
    // itself and another file's temporary are turned down.
    EXPECT_TRUE(FileUtils::isTemporaryFileOf("store.json.tmp.12.0", "store.json"));
    EXPECT_FALSE(FileUtils::isTemporaryFileOf("store.json", "store.json"));
    EXPECT_FALSE(FileUtils::isTemporaryFileOf("store.json.tmp.", "store.json"));
    EXPECT_FALSE(FileUtils::isTemporaryFileOf("other.json.tmp.1.0", "store.json"));
}

}  // namespace
