/*
 * Checks the parser for automation scripts on text alone, without starting the game. Good scripts
 * must give one command per meaningful line, with its kind, arguments and source line. Bad ones
 * must give no script at all and an error that begins with the line at fault.
 */
#include "ScriptCommand.h"

#include <gtest/gtest.h>

namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptCommandTest, ParsesEveryCommand) {
    std::string error;
    auto script = ScriptCommand::parseScript(
        "# a comment\n"
        "\n"
        "wait 1.5\n"
        "tap 100 200.5\n"
        "touch down 1 2\n"
        "touch move 3 4\n"
        "touch up 5 6\n"
        "tap-text Play now\n"
        "key back\n"
        "wait-until scene 2\n"
        "wait-until scene 3 30\n"
        "wait-until text Stage 12 5\n"
        "wait-until text Ready\n"
        "shot out/a.png\n"
        "dump tree.json\n"
        "  quit  \n",
        error);
    ASSERT_TRUE(script) << error;
    // Sixteen lines less the comment and the blank one.
    ASSERT_EQ(script->size(), 14u);
    const auto& s = *script;
    EXPECT_EQ(s[0].kind, Kind::WAIT);
    EXPECT_FLOAT_EQ(s[0].seconds, 1.5f);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[1].kind, Kind::TAP);
    EXPECT_FLOAT_EQ(s[1].y, 200.5f);
    EXPECT_EQ(s[2].kind, Kind::TOUCH_DOWN);
    EXPECT_EQ(s[3].kind, Kind::TOUCH_MOVE);
    EXPECT_EQ(s[4].kind, Kind::TOUCH_UP);
    EXPECT_FLOAT_EQ(s[4].x, 5.f);
    EXPECT_EQ(s[5].kind, Kind::TAP_TEXT);
    EXPECT_EQ(s[5].text, "Play now");
    EXPECT_EQ(s[6].kind, Kind::KEY_BACK);
    EXPECT_EQ(s[7].kind, Kind::UNTIL_SCENE);
    EXPECT_EQ(s[7].sceneType, 2);
    EXPECT_FLOAT_EQ(s[7].seconds, ScriptCommand::DEFAULT_TIMEOUT);
    EXPECT_FLOAT_EQ(s[8].seconds, 30.f);
    // The text runs to the end of the line, less a trailing time-out number.
    EXPECT_EQ(s[9].text, "Stage 12");
    EXPECT_FLOAT_EQ(s[9].seconds, 5.f);
    EXPECT_EQ(s[10].text, "Ready");
    EXPECT_EQ(s[11].file, "out/a.png");
    EXPECT_EQ(s[12].kind, Kind::DUMP);
    EXPECT_EQ(s[13].kind, Kind::QUIT);
    EXPECT_EQ(s[13].line, 16);
}

TEST(ScriptCommandTest, TypesIntoAndErasesFromTheTextInput) {
    std::string error;
    // The text is kept whole, inner space and multi-byte characters included.
    auto script = ScriptCommand::parseScript("type Zoë 漢字\nkey erase\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->size(), 2u);
    EXPECT_EQ((*script)[0].kind, Kind::TYPE);
    EXPECT_EQ((*script)[0].text, "Zoë 漢字");
    EXPECT_EQ((*script)[1].kind, Kind::KEY_ERASE);
    // Typing needs a text, and erasing takes no count.
    for (const char* bad : {"type\n", "key erase 2\n"}) {
        EXPECT_FALSE(ScriptCommand::parseScript(bad, error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos) << bad;
    }
}

TEST(ScriptCommandTest, NamesTheFirstBadLine) {
    // Covers missing, surplus, negative and unknown arguments. Where a good line comes first, the
    // number must be 2, not 1.
    for (auto [script, line] : std::vector<std::pair<std::string, std::string>>{
             {"wait\n", "line 1"},
             {"wait -1\n", "line 1"},
             {"tap 1\n", "line 1"},
             {"tap 1 2 3\n", "line 1"},
             {"touch press 1 2\n", "line 1"},
             {"key home\n", "line 1"},
             {"wait 1\nwait-until scene 9\n", "line 2"},
             {"wait-until scene 2 -3\n", "line 1"},
             {"wait-until nothing\n", "line 1"},
             {"tap-text\n", "line 1"},
             {"shot\n", "line 1"},
             {"quit now\n", "line 1"},
             {"# ok\njump 1\n", "line 2"}}) {
        std::string error;
        EXPECT_FALSE(ScriptCommand::parseScript(script, error)) << script;
        EXPECT_EQ(error.rfind(line + ":", 0), 0u) << error;
    }
}

}  // namespace
