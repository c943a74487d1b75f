// The system popups as script mode shows them: the committed scripts are run headless, and
// their dumps must put each piece where the popup's layout says.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

#include "HostTestSupport.h"
#include "ScriptRun.h"
#include "engine/render/Image.h"
#include "server/GameServer.h"

namespace {

// A committed script with its screenshots and dumps sent into `dir`, ending before `stopAt`
// (a line that would leave the program) when given.
std::string loadScript(const TempFolder& dir, const std::string& name,
                       const std::string& stopAt = {}) {
    std::ifstream in(std::string(GG_POPUP_SCRIPTS_DIR) + "/" + name);
    std::string line;
    std::ostringstream out;
    while (std::getline(in, line)) {
        // The stop line itself is left out too, and so is everything after it.
        if (!stopAt.empty() && line == stopAt) {
            break;
        }
        // Both prefixes are five characters long, so substr(5) is the bare file name: "dump
        // system_exit.json" becomes "dump " and that name's path inside dir. A line rewritten for
        // one prefix can't match the other.
        for (const char* cmd : {"shot ", "dump "}) {
            if (line.rfind(cmd, 0) == 0) {
                line = cmd + dir.file(line.substr(5));
            }
        }
        out << line << "\n";
    }
    return out.str();
}

// Searches depth first, the node itself before its children, and returns the first match or null.
// The result points into the document, which must outlive it. Each visited node needs both "class"
// and "children", as neither is checked for.
const rapidjson::Value* findClass(const rapidjson::Value& node, const char* cls) {
    if (std::string(node["class"].GetString()) == cls) {
        return &node;
    }
    for (const auto& child : node["children"].GetArray()) {
        if (const rapidjson::Value* found = findClass(child, cls)) {
            return found;
        }
    }
    return nullptr;
}

// Tag and class together pick out a piece; x and y are its position relative to the content node.
struct Piece {
    int tag;
    const char* cls;
    float x, y;
};

// The popup's content node holds the pieces, placed from the popup's centre.
void expectLayout(const TempFolder& dir, const std::string& dump,
                  const std::vector<Piece>& pieces) {
    SCOPED_TRACE(dump);
    rapidjson::Document doc;
    doc.Parse(dir.read(dump).c_str());
    // A dump that isn't a JSON object ends the check here, before doc["scene"] is looked up.
    ASSERT_TRUE(doc.IsObject());
    const rapidjson::Value* popup = findClass(doc["scene"], "SystemPopup");
    ASSERT_NE(popup, nullptr);
    const rapidjson::Value* content = nullptr;
    // Only direct children count, and the last one of class "Node" wins.
    for (const auto& child : (*popup)["children"].GetArray()) {
        if (std::string(child["class"].GetString()) == "Node") {
            content = &child;
        }
    }
    ASSERT_NE(content, nullptr);
    // The centre of the 1136 x 640 screen: 1136 / 2 = 568 and 640 / 2 = 320.
    EXPECT_FLOAT_EQ((*content)["position"][0].GetFloat(), 568.f);
    EXPECT_FLOAT_EQ((*content)["position"][1].GetFloat(), 320.f);
    // Each listed piece must be there at its place; further children of the content node are not
    // reported.
    for (const Piece& p : pieces) {
        bool seen = false;
        for (const auto& child : (*content)["children"].GetArray()) {
            if (child["tag"].GetInt() == p.tag &&
                std::string(child["class"].GetString()) == p.cls) {
                seen = true;
                EXPECT_FLOAT_EQ(child["position"][0].GetFloat(), p.x) << "tag " << p.tag;
                EXPECT_FLOAT_EQ(child["position"][1].GetFloat(), p.y) << "tag " << p.tag;
            }
        }
        EXPECT_TRUE(seen) << p.cls << " tag " << p.tag;
    }
}

// The assertion guards the use of image and leaves only this function, so the calling test goes on
// to its layout checks.
void expectScreenshot(const TempFolder& dir, const std::string& png) {
    auto image = engine::Image::createFromFile(dir.file(png));
    ASSERT_TRUE(image) << png;
    EXPECT_EQ(image->getWidth(), 1136);
    EXPECT_EQ(image->getHeight(), 640);
}

// The pieces both tests expect. Offsets are added to the content node's position: the button at
// (0, -149) lies at x 568 and y 320 - 149 = 171, provided the node is not scaled.
const std::vector<Piece> kCommon = {{1, "Scale9Sprite", 0, 1},
                                    {3, "TextBox", 0, 163},
                                    {4, "TextBox", 0, -68},
                                    {8, "SpriteButton", 0, -149}};

}  // namespace

// The script is cut before its "tap-text Quit now" line, so the prompt is still open when the
// script's lines end.
TEST(SystemPopupScriptTest, TheQuitPromptOnTheTitleScreen) {
    TempFolder dir;
    ProgramRun run = runScript(dir, loadScript(dir, "title_and_quit.script", "tap-text Quit now"));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    expectScreenshot(dir, "system_exit.png");
    std::vector<Piece> pieces = kCommon;
    pieces.push_back({9, "SpriteButton", 269, 195});  // the close button of the quit prompt
    expectLayout(dir, "system_exit.json", pieces);
}

TEST(SystemPopupScriptTest, ReconnectFourTimesThenRestartAgainstAServerThatNeverAnswers) {
    server::ServerConfig config;
    config.cipherKey = GG_DEFAULT_CIPHER_KEY;
    config.faults.drop = 1.0;
    // getUserInfoAll is the one command listed for the fault, and the settings must be in config
    // before the server is built from it.
    config.faults.commands = {"getUserInfoAll"};
    server::GameServer gameServer(config);
    std::string error;
    ASSERT_TRUE(gameServer.start(&error)) << error;

    TempFolder dir;
    ProgramRun run = runScript(dir, loadScript(dir, "lost_connection.script"),
                               {"--server", gameServer.baseUrl()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::vector<Piece> pieces = kCommon;
    pieces.push_back({6, "Sprite", -80, 88});  // the hat
    pieces.push_back({7, "Sprite", 81, 48});   // the wifi picture
    // Both popups share one layout, so the same list of pieces is checked against each dump.
    for (const char* name : {"system_lost_connect", "system_lost_internet"}) {
        expectScreenshot(dir, std::string(name) + ".png");
        expectLayout(dir, std::string(name) + ".json", pieces);
    }
    gameServer.stop();
}
