// Runs the desktop program itself in script mode, as automation does.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "HostTestSupport.h"
#include "ScriptRun.h"
#include "engine/render/Image.h"

namespace {

// Parse() copies the strings it keeps, so the document outlives the local text. A missing or
// malformed file leaves a document that is not an object, which the callers assert before reading
// members.
rapidjson::Document readJson(const TempFolder& dir, const std::string& name) {
    rapidjson::Document doc;
    std::string text = dir.read(name);
    doc.Parse(text.c_str());
    return doc;
}

// Looks at direct children only and gives the first with the tag, or null. The pointer leads into
// the parsed document and is valid only as long as that lives.
const rapidjson::Value* childWithTag(const rapidjson::Value& node, int tag) {
    for (const auto& child : node["children"].GetArray()) {
        if (child["tag"].GetInt() == tag) {
            return &child;
        }
    }
    return nullptr;
}

// The pixels of a square around a design point (origin bottom-left, 1:1 with the frame).
std::vector<engine::Color4B> crop(const std::string& png, int cx, int cy, int half) {
    std::vector<engine::Color4B> out;
    auto image = engine::Image::createFromFile(png);
    if (!image) {
        return out;
    }
    // Image rows count from the top, design points from the bottom. In a frame 640 high, cy 92
    // becomes row 548; with half 22 the rows run from 526 to 569, as the end is excluded, giving
    // 44 x 44 pixels. An unreadable image gives an empty list.
    int top = image->getHeight() - cy;
    for (int y = top - half; y < top + half; ++y) {
        for (int x = cx - half; x < cx + half; ++x) {
            out.push_back(image->getPixel(x, y));
        }
    }
    return out;
}

bool samePixels(const std::vector<engine::Color4B>& a, const std::vector<engine::Color4B>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    // Alpha is left out of the comparison. Two empty lists count as equal, so a caller has to make
    // sure that an image was really read.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) {
            return false;
        }
    }
    return true;
}

TEST(ScriptModeTest, SplashAnimatesThenTheSignInReportOpensTheLoginScene) {
    TempFolder dir;
    // The three shots are spaced by waits of 0.2 seconds and must all fall while the splash is
    // still up; only then does the script wait for the login scene.
    ProgramRun run = runScript(dir,
                               "# the splash, its running animation, then the login scene\n"
                               "wait-until scene 1 5\n"
                               "dump " +
                                   dir.file("splash.json") +
                                   "\n"
                                   "wait 0.1\n"
                                   "shot " +
                                   dir.file("a.png") +
                                   "\n"
                                   "wait 0.2\n"
                                   "shot " +
                                   dir.file("b.png") +
                                   "\n"
                                   "wait 0.2\n"
                                   "shot " +
                                   dir.file("c.png") +
                                   "\n"
                                   "wait-until scene 2 10\n"
                                   "dump " +
                                   dir.file("login.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    rapidjson::Document splash = readJson(dir, "splash.json");
    ASSERT_TRUE(splash.IsObject());
    EXPECT_EQ(splash["sceneType"].GetInt(), 1);
    const rapidjson::Value* layer = childWithTag(splash["scene"], 10);
    ASSERT_NE(layer, nullptr);
    EXPECT_STREQ((*layer)["class"].GetString(), "Splash");
    struct Expected {
        int tag;
        const char* cls;
        float x, y;
    };
    for (const Expected& e :
         {Expected{0, "Sprite", 568.f, 320.f}, Expected{1, "Sprite", 568.f, 370.f},
          Expected{2, "SpriteAnimation", 568.f, 92.f}}) {
        const rapidjson::Value* child = childWithTag(*layer, e.tag);
        ASSERT_NE(child, nullptr) << "tag " << e.tag;
        EXPECT_STREQ((*child)["class"].GetString(), e.cls);
        EXPECT_FLOAT_EQ((*child)["position"][0].GetFloat(), e.x);
        EXPECT_FLOAT_EQ((*child)["position"][1].GetFloat(), e.y);
    }

    // The loading animation moves: its square differs from shot to shot.
    auto a = crop(dir.file("a.png"), 568, 92, 22);
    auto b = crop(dir.file("b.png"), 568, 92, 22);
    auto c = crop(dir.file("c.png"), 568, 92, 22);
    ASSERT_FALSE(a.empty());
    EXPECT_FALSE(samePixels(a, b));
    EXPECT_FALSE(samePixels(b, c));
    // The background stays put.
    EXPECT_TRUE(
        samePixels(crop(dir.file("a.png"), 60, 600, 10), crop(dir.file("c.png"), 60, 600, 10)));

    rapidjson::Document login = readJson(dir, "login.json");
    ASSERT_TRUE(login.IsObject());
    EXPECT_EQ(login["sceneType"].GetInt(), 2);
    const rapidjson::Value* loginLayer = childWithTag(login["scene"], 10);
    ASSERT_NE(loginLayer, nullptr);
    EXPECT_STREQ((*loginLayer)["class"].GetString(), "LoginScene");
    // The game-services report was stored.
    EXPECT_NE(dir.read("data/UserDefault.json").find("\"user_gamecenter\""), std::string::npos);
}

TEST(ScriptModeTest, AFailingLineEndsTheRunWithStatusOne) {
    struct Case {
        std::string script;
        std::string named;
    };
    // One case each for a wait that runs out, a text not on screen and a line that doesn't parse.
    // In the first, the `quit` that follows would give status 0 if the failure did not end the
    // run.
    for (const Case& c : std::vector<Case>{
             {"wait 0.1\nwait-until scene 4 0.5\nquit\n",
              "line 2: wait-until scene 4 0.5: timed out"},
             {"tap-text No such button\n", "line 1: tap-text No such button: no visible text"},
             {"wait 0.1\nfly away\n", "line 2: fly away: unknown command"}}) {
        TempFolder dir;
        ProgramRun run = runScript(dir, c.script);
        EXPECT_EQ(run.exitCode, 1) << c.script << run.errors;
        // Searched for anywhere in the output, since the program may write other messages there
        // too.
        EXPECT_NE(run.errors.find(c.named), std::string::npos) << run.errors;
    }
}

TEST(ScriptModeTest, QuitEndsEarlyWithStatusZero) {
    TempFolder dir;
    // The second line could not succeed in 0.1 seconds and would end the run with status 1, so
    // status 0 shows that it was never reached.
    ProgramRun run = runScript(dir, "quit\nwait-until scene 4 0.1\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

}  // namespace
