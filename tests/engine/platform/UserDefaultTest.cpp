/*
 * Exercises engine::UserDefault, a typed key-value store kept as JSON below the writable path of
 * FileUtils. Setters change memory, flush puts the values on disk, and a restart is imitated by
 * destroying the instance and asking for a new one, which loads the file. Some tests plant a file
 * of their own, and it has to be in place before the instance that should see it is created.
 * Others damage the file, block its folder or kill the writing process, then check which values
 * remain.
 */
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/platform/FileUtils.h"

using engine::FileUtils;
using engine::UserDefault;

namespace {

const std::string kFile = UserDefault::FILE_NAME;

class UserDefaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The old store goes before the path changes, so nothing it still holds can land in this
        // test's folder. The data folder is not created here; flush has to make it.
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(tmp / "data");
    }
    void TearDown() override {
        // The store finds its file through the FileUtils path, so it is destroyed while that path
        // is still set.
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }
    UserDefault* store() { return UserDefault::getInstance(); }
    // As after a restart of the game: the store is read back from its file.
    UserDefault* reopen() {
        // Pointers taken from the store earlier are dead after this; use the returned one or call
        // store() again.
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }

    TempFolder tmp;
};

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaultAndWriteNothing) {
    EXPECT_TRUE(store()->getBoolForKey("glimmergallery_bgm_enabled", true));
    EXPECT_FALSE(store()->getBoolForKey("glimmergallery_rate_open", false));
    EXPECT_EQ(store()->getIntegerForKey("stage_interstitial", 0), 0);
    EXPECT_EQ(store()->getIntegerForKey("n", -7), -7);
    EXPECT_EQ(store()->getFloatForKey("f", 1.5f), 1.5f);
    EXPECT_EQ(store()->getDoubleForKey("d", 2.25), 2.25);
    EXPECT_EQ(store()->getStringForKey("glimmergallery_language_code", "en"), "en");
    EXPECT_EQ(store()->getStringForKey("user_nickname"), "");
    // Reading with a default must not create the key, or the flush below would have something to
    // write.
    EXPECT_FALSE(store()->hasKey("user_nickname"));
    EXPECT_TRUE(store()->flush());
    reopen();
    EXPECT_FALSE(tmp.exists("data"));  // not even the folder
}

TEST_F(UserDefaultTest, ValuesSurviveARestartWithTheirTypes) {
    // The literal holds exactly 20 characters, and the NUL is added on its own. The final bytes
    // 0xff 0xfe are not valid UTF-8, so the store must bring back strings that plain JSON text
    // cannot carry directly.
    const std::string tricky = std::string("quote \" slash \\ nul ", 20) + std::string(1, '\0') +
                               " tab\t newline\n ünïcødé 한국어 " + "\xff\xfe raw";
    store()->setBoolForKey("b", true);
    store()->setIntegerForKey("imax", INT_MAX);
    store()->setIntegerForKey("imin", INT_MIN);
    store()->setFloatForKey("f", 0.1f);
    // One third comes back equal only if enough digits are written; the comparison below is exact,
    // not approximate.
    store()->setDoubleForKey("d", 1.0 / 3.0);
    // A whole number could be written without a fraction and must still read as a double. Infinity
    // has no JSON number at all, so it needs a form of its own.
    store()->setDoubleForKey("whole", 2.0);
    store()->setDoubleForKey("inf", std::numeric_limits<double>::infinity());
    store()->setStringForKey("s", tricky);
    // The empty string is a key like the others.
    store()->setStringForKey("", "empty key");
    EXPECT_FALSE(tmp.exists("data/" + kFile));  // set only changes memory
    ASSERT_TRUE(store()->flush());

    UserDefault* s = reopen();
    EXPECT_TRUE(s->getBoolForKey("b", false));
    EXPECT_EQ(s->getIntegerForKey("imax"), INT_MAX);
    EXPECT_EQ(s->getIntegerForKey("imin"), INT_MIN);
    EXPECT_EQ(s->getFloatForKey("f"), 0.1f);
    EXPECT_EQ(s->getDoubleForKey("d"), 1.0 / 3.0);
    EXPECT_EQ(s->getDoubleForKey("whole"), 2.0);
    EXPECT_EQ(s->getDoubleForKey("inf"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(s->getStringForKey("s"), tricky);
    EXPECT_EQ(s->getStringForKey(""), "empty key");
}

TEST_F(UserDefaultTest, ReadsOfAnotherTypeGiveTheDefault) {
    store()->setStringForKey("text", "12");
    store()->setIntegerForKey("int", 3);
    store()->setDoubleForKey("fraction", -2.9);
    store()->setDoubleForKey("huge", 1e12);
    store()->setBoolForKey("flag", true);
    // Run once on the values in memory and once after a reload, since both must convert alike.
    // Text "12" is not parsed as a number and true is not turned into 1. An integer widens to 3.0,
    // -2.9 is cut towards zero to -2, and 1e12 is beyond INT_MAX, so the default 5 is returned.
    auto check = [](UserDefault* s) {
        EXPECT_EQ(s->getIntegerForKey("text", -1), -1);
        EXPECT_FALSE(s->getBoolForKey("int", false));
        EXPECT_EQ(s->getStringForKey("int", "none"), "none");
        EXPECT_EQ(s->getDoubleForKey("int"), 3.0);
        EXPECT_EQ(s->getIntegerForKey("fraction"), -2);
        EXPECT_EQ(s->getIntegerForKey("huge", 5), 5);
        EXPECT_EQ(s->getIntegerForKey("flag", 9), 9);
        EXPECT_EQ(s->getStringForKey("flag", "no"), "no");
    };
    check(store());
    ASSERT_TRUE(store()->flush());
    check(reopen());
}

TEST_F(UserDefaultTest, DeletedKeysStayDeleted) {
    store()->setIntegerForKey("stage_interstitial", 4);
    store()->setStringForKey("payment_info", "a||b||c||d||e");
    // Both keys reach the disk first, so the deletion below has to take one out of an existing
    // file.
    store()->flush();
    // A deletion must count as a change: if flush skipped it, the key would return with the next
    // reopen.
    reopen()->deleteValueForKey("payment_info");
    store()->flush();
    UserDefault* s = reopen();
    EXPECT_EQ(s->getStringForKey("payment_info", "gone"), "gone");
    EXPECT_EQ(s->getIntegerForKey("stage_interstitial"), 4);
}

TEST_F(UserDefaultTest, ATornTemporaryFileLeavesTheLastGoodState) {
    store()->setIntegerForKey("stage_interstitial", 1);
    store()->setStringForKey("glimmergallery_language_code", "de");
    ASSERT_TRUE(store()->flush());
    const std::string good = tmp.read("data/" + kFile);

    // What a crash halfway through the next write leaves: a partial temporary file beside
    // the untouched store.
    const std::string next = R"({"glimmergallery_language_code":"fr","stage_interstitial":2})";
    tmp.write("data/" + kFile + ".tmp.4242.0", next.substr(0, next.size() / 2));
    UserDefault::destroyInstance();  // nothing pending, so nothing written
    EXPECT_EQ(tmp.read("data/" + kFile), good);

    // Opening the store clears the leftover away without loading it and without taking the good
    // file for a corrupt one.
    UserDefault* s = UserDefault::getInstance();
    EXPECT_EQ(s->getIntegerForKey("stage_interstitial"), 1);
    EXPECT_EQ(s->getStringForKey("glimmergallery_language_code"), "de");
    EXPECT_FALSE(tmp.exists("data/" + kFile + ".tmp.4242.0"));
    EXPECT_FALSE(tmp.exists("data/" + kFile + ".corrupt"));

    s->setIntegerForKey("stage_interstitial", 3);
    ASSERT_TRUE(s->flush());
    EXPECT_EQ(reopen()->getIntegerForKey("stage_interstitial"), 3);
    // Neither the planted temporary nor one from the last flush remains.
    EXPECT_EQ(FileUtils::getInstance()->listFiles(tmp / "data"), (std::vector<std::string>{kFile}));
}

TEST_F(UserDefaultTest, KillingTheWriterAtAnyMomentLosesNothingFlushed) {
    // A child process counts up and flushes each value, reporting it once flush returns;
    // it is killed at a random moment, several times over.
    std::mt19937 random(20240611);
    // Matches the default the child reads on an empty store, so counting starts at 0. The file is
    // kept between rounds, and the count goes on from there.
    int lastReported = -1;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        // The parent's store goes before the fork, so the child loads the counter from the file
        // instead of inheriting a copy in memory.
        UserDefault::destroyInstance();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            UserDefault* s = UserDefault::getInstance();
            // The child leaves this loop only through _exit or the kill. It never returns into the
            // test, where its copy of the fixture would delete the shared temporary folder.
            for (int value = s->getIntegerForKey("counter", -1) + 1;; ++value) {
                s->setIntegerForKey("counter", value);
                // The length runs from 0 to 4095 and then starts again, so the size of the file
                // changes from one write to the next.
                s->setStringForKey("padding",
                                   std::string(static_cast<std::size_t>(value % 4096), 'p'));
                // A value is reported only after its flush succeeded, which is what makes each
                // reported value a promise the parent can check.
                if (s->flush() && ::write(report[1], &value, sizeof value) != sizeof value) {
                    ::_exit(1);
                }
            }
        }
        ::close(report[1]);
        // Waits 40 to 159 milliseconds. The parent has closed its copy of the write end; otherwise
        // the read loop below would never see the end of the pipe.
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + random() % 120));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        int value = 0;
        // What the child wrote stays in the pipe after its death, so the last full value read is
        // the newest one reported.
        while (::read(report[0], &value, sizeof value) == sizeof value) {
            lastReported = value;
        }
        ::close(report[0]);

        // This creates a new store in the parent, which reads what the killed child left on disk.
        const int stored = UserDefault::getInstance()->getIntegerForKey("counter", -1);
        // Everything reported as flushed is there; at most the one flush under way when
        // the kill came may have landed without being reported.
        EXPECT_GE(stored, lastReported);
        // If 41 was reported and the kill came between the flush of 42 and its report, 42 is
        // stored.
        EXPECT_LE(stored, lastReported + 1);
        EXPECT_FALSE(tmp.exists("data/" + kFile + ".corrupt"));
        // The next child starts at stored + 1 and may die before reporting, so the lower limit
        // must include what was found on disk.
        lastReported = std::max(lastReported, stored);
    }
    // Guards against passing with a child that never got anywhere.
    EXPECT_GT(lastReported, 0);
}

TEST_F(UserDefaultTest, ACorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    // None of these is a single JSON object: "null" and the list are valid JSON of the wrong kind,
    // and the junk case is a valid object with more behind it. The 200,000 open brackets would
    // exhaust the stack of a parser that recurses without a limit.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"cut short", R"({"stage_interstitial": 4, "user_nick)"},
        {"garbage", std::string("\x00\xff\x13garbage", 10)},
        {"not an object", "[1, 2, 3]"},
        {"null", "null"},
        {"trailing junk", R"({"a": 1} {"b": 2})"},
        {"deep nesting", std::string(200000, '[')},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // Drops the store of the previous round, so the planted content is what the next instance
        // loads.
        UserDefault::destroyInstance();
        tmp.write("data/" + kFile, content);
        UserDefault* s = UserDefault::getInstance();
        EXPECT_EQ(s->getIntegerForKey("stage_interstitial", -1), -1);
        EXPECT_TRUE(s->getBoolForKey("glimmergallery_bgm_enabled", true));
        EXPECT_FALSE(tmp.exists("data/" + kFile));
        // The content is kept byte for byte. From the second round on, it also has to replace the
        // .corrupt file of the round before.
        EXPECT_EQ(tmp.read("data/" + kFile + ".corrupt"), content);

        // After the move the store must work as usual, including writing a new file in the old
        // place.
        s->setIntegerForKey("stage_interstitial", 8);
        ASSERT_TRUE(s->flush());
        EXPECT_EQ(reopen()->getIntegerForKey("stage_interstitial"), 8);
    }
}

TEST_F(UserDefaultTest, AFileThatCannotBeReadIsMovedAside) {
    // A folder where the file belongs cannot be read as one.
    FileUtils::getInstance()->createDirectory(tmp / ("data/" + kFile + "/inner"));
    UserDefault* s = store();
    EXPECT_EQ(s->getStringForKey("glimmergallery_language_code", "en"), "en");
    // The folder was moved with its contents, not emptied or deleted.
    EXPECT_TRUE(tmp.exists("data/" + kFile + ".corrupt/inner"));
    s->setBoolForKey("glimmergallery_sound_enabled", false);
    ASSERT_TRUE(s->flush());
    EXPECT_FALSE(reopen()->getBoolForKey("glimmergallery_sound_enabled", true));
}

TEST_F(UserDefaultTest, UnknownValuesAreSkippedAndTheRestKept) {
    // Lists, objects and null have no matching type in the store. They are dropped one by one, and
    // the file as a whole does not count as corrupt.
    tmp.write("data/" + kFile, R"({"a": 1, "list": [1], "obj": {"x": 1}, "nil": null, "d": "x"})");
    UserDefault* s = store();
    EXPECT_EQ(s->getIntegerForKey("a"), 1);
    EXPECT_EQ(s->getStringForKey("d"), "x");
    EXPECT_FALSE(s->hasKey("list"));
    EXPECT_FALSE(tmp.exists("data/" + kFile + ".corrupt"));
}

TEST_F(UserDefaultTest, AFailedFlushKeepsTheValuesAndTriesAgain) {
    // A plain file where a parent folder is needed makes the flush fail whatever rights the test
    // runs with.
    tmp.write("blocker", "a file where the folder should be");
    FileUtils::getInstance()->setWritablePath(tmp / "blocker/data");
    UserDefault* s = reopen();
    s->setStringForKey("user_nickname", "Nick");
    EXPECT_FALSE(s->flush());
    EXPECT_EQ(s->getStringForKey("user_nickname"), "Nick");
    // Nothing was set since the first failure, so a true here would mean that the failed flush had
    // dropped its pending change.
    EXPECT_FALSE(s->flush());  // still pending
    EXPECT_EQ(tmp.read("blocker"), "a file where the folder should be");
}

TEST_F(UserDefaultTest, UnchangedValuesDoNotRewriteTheFile) {
    store()->setIntegerForKey("n", 1);
    ASSERT_TRUE(store()->flush());
    // The marker is put into the file behind the back of the open store, which does not know it.
    // Any rewrite would lose it, so finding it later proves that setting an equal value caused
    // none.
    tmp.write("data/" + kFile, R"({"n": 1, "marker": true})");
    store()->setIntegerForKey("n", 1);
    ASSERT_TRUE(store()->flush());
    EXPECT_TRUE(reopen()->getBoolForKey("marker"));
}

}  // namespace
