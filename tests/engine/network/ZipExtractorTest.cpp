/*
 * Feeds ZipExtractor archives that are well formed, hostile in their names or file types, too
 * large, or damaged, and checks the returned status along with what reached the disk. Most
 * archives are built from ZipEntry lists by writeZip(); where the writer cannot produce the wanted
 * bytes, a test reads the finished archive back, patches it and goes through unpackBytes(). The
 * parameterized suites derive from the same fixture, so each case gets its own temporary folder
 * with an empty output folder.
 */
#include "engine/network/ZipExtractor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/network/TempDir.h"
#include "engine/network/ZipDirectory.h"
#include "engine/network/ZipFixture.h"

using engine::ZipExtractor;
using engine::ZipLimits;
using Status = engine::ZipExtractor::Status;
namespace fs = std::filesystem;

namespace {

// Counts every entry below dir, folders included, so 0 means that not even an empty folder was
// made.
std::size_t countFiles(const fs::path& dir) {
    std::size_t n = 0;
    for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator();
         ++it) {
        ++n;
    }
    return n;
}

}  // namespace

class ZipExtractorTest : public ::testing::Test {
  protected:
    // The output folder has to exist up front: countFiles() would throw on a missing folder when
    // an archive is refused.
    void SetUp() override { fs::create_directories(out); }

    ZipExtractor::Result unpack(const std::vector<ZipEntry>& entries,
                                const ZipLimits& limits = {}) {
        writeZip(zip, entries);
        return ZipExtractor::extract(zip, out, limits);
    }
    ZipExtractor::Result unpackBytes(const std::string& bytes, const ZipLimits& limits = {}) {
        writeBytes(zip, bytes);
        return ZipExtractor::extract(zip, out, limits);
    }

    // dir must stay declared before zip and out, whose initializers use it.
    TempDir dir;
    fs::path zip = dir / "pack.zip";
    fs::path out = dir / "out";
};

TEST_F(ZipExtractorTest, UnpacksFilesAndFoldersExactly) {
    std::string picture = noise(70000, 1);
    auto r = unpack({{"stage/", ""},
                     {"stage/0001/a.png", picture, false},
                     {"stage/0001/b.json", std::string(5000, '{')},
                     {"readme.txt", "hello"},
                     {"empty.txt", ""}});
    ASSERT_EQ(r.status, Status::OK) << r.detail;
    // The folder entry is not counted, which leaves four files. Their sizes add up to 70000 + 5000
    // + 5 + 0 = 75005 bytes.
    EXPECT_EQ(r.files, 4u);
    EXPECT_EQ(r.bytes, 75005u);
    EXPECT_EQ(readBytes(out / "stage/0001/a.png"), picture);
    EXPECT_EQ(readBytes(out / "stage/0001/b.json"), std::string(5000, '{'));
    EXPECT_EQ(readBytes(out / "readme.txt"), "hello");
    EXPECT_TRUE(fs::is_regular_file(out / "empty.txt"));
    // Four files plus the folders stage and stage/0001. The second folder has no entry of its own,
    // so the extractor has to create it for the files inside.
    EXPECT_EQ(countFiles(out), 6u);
}

struct NameCase {
    const char* label;
    std::string name;
};

class ZipEvilNameTest : public ZipExtractorTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ZipEvilNameTest, RefusesTheWholePackBeforeWritingAnything) {
    const std::string& name = GetParam().name;
    // A harmless entry first: it must not be written either.
    writeZip(zip, {{"first.txt", "fine"}, {name, "payload"}});
    engine::ZipDirectory written;
    ASSERT_TRUE(written.read(zip));
    // Reads the archive back to prove that the odd name survived writing. If the writer had
    // changed it, the refusal below would not be about this name.
    ASSERT_EQ(written.getNames().at(1), name) << "the fixture keeps the name as given";
    auto r = ZipExtractor::extract(zip, out, {});
    EXPECT_EQ(r.status, Status::REFUSED_NAME) << r.detail;
    EXPECT_EQ(countFiles(out), 0u);
    // From out, "../evil.txt" leads to this path, and so does "a/../../evil.txt", so a file that
    // escaped would show up here.
    EXPECT_FALSE(fs::exists(dir / "evil.txt"));
    EXPECT_FALSE(ZipExtractor::isSafeName(name));
}

// The rules work on the text of the name, not on where it ends up: "a/.." and "./evil.txt" stay
// inside the output folder and are refused all the same. Backslashes and drive letters are refused
// too, although they are ordinary characters in a Unix file name.
INSTANTIATE_TEST_SUITE_P(
    Names, ZipEvilNameTest,
    ::testing::Values(NameCase{"Absolute", "/tmp/evil.txt"}, NameCase{"DotDot", "../evil.txt"},
                      NameCase{"DotDotInside", "a/../../evil.txt"},
                      NameCase{"DotDotFolder", "a/.."}, NameCase{"Dot", "./evil.txt"},
                      NameCase{"Backslash", "..\\evil.txt"},
                      NameCase{"BackslashInside", "a\\b.txt"},
                      NameCase{"DriveLetter", "C:evil.txt"}, NameCase{"DriveRoot", "c:/evil.txt"},
                      NameCase{"EmptyPart", "a//evil.txt"},
                      NameCase{"ControlCharacter", "a\x01.txt"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ZipExtractorTest, RefusesANulInsideAName) {
    // libzip cannot write it, so a placeholder byte is patched in both headers.
    writeZip(zip, {{"ok.txt", "fine"}, {"safe.txtXevil", "payload"}});
    std::string bytes = readBytes(zip);
    // The name is stored twice, in the local header and in the central directory, hence 2. Both
    // strings are 13 bytes long, so no offset or length field changes. The explicit 13 is needed
    // because a string built from the bare literal would end at the NUL.
    ASSERT_EQ(patchBytes(bytes, "safe.txtXevil", std::string("safe.txt\0evil", 13)), 2);
    auto r = unpackBytes(bytes);
    EXPECT_EQ(r.status, Status::REFUSED_NAME) << r.detail;
    EXPECT_EQ(countFiles(out), 0u);
}

TEST_F(ZipExtractorTest, SafeNamesAreAccepted) {
    // These come close to the refused names. "a..b.png" and "..hidden" contain two dots, but no
    // part is exactly "..", and "ab:c" has more than one letter before its colon, so it is no
    // drive letter.
    for (const char* name : {"a.png", "a/b/c.png", "folder/", "a..b.png", "..hidden",
                             "name with spaces.txt", "\xc3\xa9t\xc3\xa9.png", "ab:c"}) {
        EXPECT_TRUE(ZipExtractor::isSafeName(name)) << name;
    }
    EXPECT_FALSE(ZipExtractor::isSafeName(""));
    EXPECT_FALSE(ZipExtractor::isSafeName("/"));
}

struct TypeCase {
    const char* label;
    std::uint32_t mode;
};

class ZipSpecialFileTest : public ZipExtractorTest,
                           public ::testing::WithParamInterface<TypeCase> {};

TEST_P(ZipSpecialFileTest, RefusesLinksAndDevices) {
    // The file type comes from the mode given to the entry. For a symlink, the entry's content is
    // the path it points to. ok.txt comes first to show that the entries before a refused one are
    // not written either.
    auto r = unpack({{"ok.txt", "fine"}, {"link", "/etc/passwd", false, GetParam().mode}});
    EXPECT_EQ(r.status, Status::REFUSED_TYPE) << r.detail;
    EXPECT_EQ(countFiles(out), 0u);
}

// The last case contradicts itself: the mode says folder, but the name "link" has no trailing
// slash.
INSTANTIATE_TEST_SUITE_P(Types, ZipSpecialFileTest,
                         ::testing::Values(TypeCase{"Symlink", S_IFLNK | 0777},
                                           TypeCase{"CharDevice", S_IFCHR | 0644},
                                           TypeCase{"Fifo", S_IFIFO | 0644},
                                           TypeCase{"FolderModeOnAFile", S_IFDIR | 0755}),
                         [](const auto& info) { return std::string(info.param.label); });

// Counterpart to the refusals above: a mode that marks a regular file passes, execute bits
// included.
TEST_F(ZipExtractorTest, RegularUnixModesAreFine) {
    auto r = unpack({{"run.sh", "#!/bin/sh\n", false, S_IFREG | 0755}});
    EXPECT_EQ(r.status, Status::OK) << r.detail;
}

struct LimitCase {
    const char* label;
    std::vector<ZipEntry> entries;
    ZipLimits limits;
    Status expected;
};

class ZipLimitTest : public ZipExtractorTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ZipLimitTest, StopsPacksThatExceedTheBounds) {
    auto r = unpack(GetParam().entries, GetParam().limits);
    EXPECT_EQ(r.status, GetParam().expected) << r.detail;
    // Nothing may be left behind, not even the entries that would have fitted within the limits.
    EXPECT_EQ(countFiles(out), 0u);
}

// Takes the bounds in the order total bytes, entry count, ratio. A default ZipLimits, as the Bomb
// case uses, keeps the extractor's own bounds.
ZipLimits limits(std::uint64_t total, std::uint64_t entries, std::uint64_t ratio) {
    ZipLimits l;
    l.maxTotalBytes = total;
    l.maxEntries = entries;
    l.maxRatio = ratio;
    return l;
}

// In TotalSize each file fits alone, but 40000 + 40000 = 80000 is over 60000, so the sizes must be
// summed. EntryCount has four entries against a limit of three. The other bounds in these two
// cases are wide enough not to be hit first.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ZipLimitTest,
    ::testing::Values(
        // 32 MiB of zeros deflate to about 32 KiB: a ratio near 1000.
        LimitCase{"Bomb", {{"zeros.bin", std::string(32u << 20, '\0')}}, {}, Status::RATIO},
        LimitCase{"TotalSize",
                  {{"a.bin", noise(40000, 2), false}, {"b.bin", noise(40000, 3), false}},
                  limits(60000, 100, 100),
                  Status::TOO_BIG},
        LimitCase{"EntryCount",
                  {{"1", "x"}, {"2", "x"}, {"3", "x"}, {"4", "x"}},
                  limits(1u << 20, 3, 100),
                  Status::TOO_MANY}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ZipExtractorTest, ASizeThatLiesSmallNeverWritesMoreThanDeclared) {
    // Bounds far above what this archive needs, so that the wrong size itself is what ends the
    // extraction and not a limit.
    ZipLimits loose = limits(1u << 30, 100, 1u << 20);
    writeZip(zip, {{"big.bin", std::string(4u << 20, 'z')}});
    std::string bytes = readBytes(zip);
    setFirstDeclaredSize(bytes, 1000);
    auto r = unpackBytes(bytes, loose);
    EXPECT_EQ(r.status, Status::CORRUPT) << r.detail;
    // The entry really unpacks to 4 MiB but declares 1000 bytes, so the output has to stop at the
    // declared size.
    EXPECT_LE(r.bytes, 1000u);
}

TEST_F(ZipExtractorTest, CorruptArchivesAreReportedNotCrashedOn) {
    writeZip(zip, {{"a.txt", noise(3000, 4), false}, {"b.txt", "second"}});
    const std::string good = readBytes(zip);

    std::string flipped = good;
    // XOR with a nonzero value changes the byte whatever noise() put there, so the data no longer
    // matches its checksum.
    flipped[100] = static_cast<char>(flipped[100] ^ 0x55);  // inside a.txt's stored data
    std::string duplicate = good;
    // Both names have five characters, so the patched archive keeps its layout and differs only in
    // holding a.txt twice.
    patchBytes(duplicate, "b.txt", "a.txt");

    // Cutting the archive in half removes the central directory at its end. The end record takes
    // at least 22 bytes, so dropping the last 10 leaves it incomplete while the entries stay
    // whole.
    for (const auto& [label, bytes] : {std::pair<const char*, std::string>{"empty", ""},
                                       {"noise", noise(5000, 5)},
                                       {"truncated", good.substr(0, good.size() / 2)},
                                       {"no end record", good.substr(0, good.size() - 10)},
                                       {"bad data", flipped},
                                       {"duplicate name", duplicate}}) {
        // Each round starts with an empty folder, so files left by one archive cannot affect the
        // next. Only the status is checked here, not what was written.
        fs::remove_all(out);
        fs::create_directories(out);
        auto r = unpackBytes(bytes);
        EXPECT_EQ(r.status, Status::CORRUPT) << label << ": " << r.detail;
    }
}
