/*
 * Checks how a device's id is made and kept in a data folder, how locale names and the user agent
 * string are formed, and how the data folder is found, created and written. Tests that touch files
 * work in a TempFolder, so no id or file passes from one test to the next. The id test depends on
 * its order of calls: create, load again, damage, replace.
 */
#include "DeviceIdentity.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "DataFolder.h"
#include "HostTestSupport.h"

namespace {

TEST(DeviceIdentityTest, IdIsKeptAndReplacedWhenDamaged) {
    TempFolder dir;
    std::string first = DeviceIdentity::loadOrCreateId(dir.path());
    EXPECT_TRUE(DeviceIdentity::isValidId(first)) << first;
    EXPECT_EQ(DeviceIdentity::loadOrCreateId(dir.path()), first);
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("device-id").c_str(), &st), 0);
    // The mask drops the file type bits from st_mode; what is left must be read and write for the
    // owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Text that is no valid id counts as damage: the next load must give a new valid id, not this
    // text.
    dir.write("device-id", "../../etc/passwd\n");
    std::string second = DeviceIdentity::loadOrCreateId(dir.path());
    EXPECT_TRUE(DeviceIdentity::isValidId(second));
    EXPECT_NE(second, first);
    // Another folder is another device.
    TempFolder other;
    EXPECT_NE(DeviceIdentity::loadOrCreateId(other.path()), second);
}

TEST(DeviceIdentityTest, LocaleNames) {
    struct Case {
        std::string name;
        std::string language;
        std::string country;
    };
    // The part after a dot or @ is dropped and the country is put in upper case, so "ko_kr" gives
    // ko and KR. A name without a usable language, such as "e1_x" with its digit, falls back to en
    // and US as a pair.
    for (const Case& c : std::vector<Case>{{"pt_BR.UTF-8", "pt", "BR"},
                                           {"de_DE@euro", "de", "DE"},
                                           {"fr", "fr", ""},
                                           {"ko_kr", "ko", "KR"},
                                           {"C", "en", "US"},
                                           {"C.UTF-8", "en", "US"},
                                           {"POSIX", "en", "US"},
                                           {"", "en", "US"},
                                           {"e1_x", "en", "US"}}) {
        DeviceIdentity::Locale l = DeviceIdentity::parseLocale(c.name);
        EXPECT_EQ(l.language, c.language) << c.name;
        EXPECT_EQ(l.country, c.country) << c.name;
    }
}

TEST(DeviceIdentityTest, UserAgentNamesTheGameAndTheSystem) {
    std::string agent = DeviceIdentity::userAgent("1.2.3");
    // With position 0, rfind can match only at the start, which makes this a prefix test.
    EXPECT_EQ(agent.rfind("GlimmerGallery/1.2.3 (", 0), 0u) << agent;
    EXPECT_EQ(agent.back(), ')');
}

TEST(DataFolderTest, ResolvesTheXdgFolder) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer from getenv; afterwards oldXdg only
    // tells whether the variable was set.
    std::string saved = oldXdg ? oldXdg : "";
    EXPECT_EQ(DataFolder::resolve("/given"), "/given");
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(DataFolder::resolve(""), "/xdg/data/glimmergallery");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(DataFolder::resolve("").find("relative"), std::string::npos);
    if (oldXdg) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST(DataFolderTest, CreatesNestedFoldersAndWritesWholeFiles) {
    TempFolder dir;
    std::string nested = dir.file("a/b/c");
    std::string error;
    ASSERT_TRUE(DataFolder::ensure(nested, error)) << error;
    ASSERT_TRUE(DataFolder::writeFileAtomically(nested + "/f.txt", "hello"));
    bool ok = false;
    EXPECT_EQ(DataFolder::readSmallFile(nested + "/f.txt", 100, ok), "hello");
    EXPECT_TRUE(ok);
    // The five bytes of "hello" exceed the limit of 3, so ok must turn from true to false.
    DataFolder::readSmallFile(nested + "/f.txt", 3, ok);
    EXPECT_FALSE(ok);
    dir.write("plain", "x");
    EXPECT_FALSE(DataFolder::ensure(dir.file("plain"), error));
}

}  // namespace
