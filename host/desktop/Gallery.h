#pragma once

#include <functional>
#include <string>
#include <vector>

class FrameDriver;

// Writes a screenshot of every scene and every popup as a player meets them, over the real
// game and its server, with an index page that shows them in a grid: the studio and the
// translators review every screen in a language without playing.
class Gallery {
  public:
    static constexpr char INDEX_FILE[] = "index.html";

    // Gives the player an operator's gift on the game server; false when it cannot.
    using GiftGiver = std::function<bool()>;

    // language: a code of the language popup's list; empty keeps the game's choice. Without
    // a gift giver the gift popup shows what the server already holds for the player.
    Gallery(FrameDriver& driver, std::string dir, std::string language,
            GiftGiver giveGift = nullptr);

    // 0 when every screen was written; 1 with the reason in getError().
    int run();
    const std::string& getError() const { return _error; }

  private:
    struct Shot {
        std::string file;
        std::string caption;
    };

    bool chooseLanguage();
    bool reachMap();
    bool popups();
    // The gift given and listed in the profile, for the gift popup to show.
    bool prepareGift();
    bool stage();
    // Runs frames for `seconds` of game time.
    bool frames(float seconds);
    // Runs frames until `done` holds, for at most `wallSeconds` of real time.
    bool until(const std::function<bool()>& done, double wallSeconds, const std::string& what);
    bool shot(const std::string& name, const std::string& caption);
    bool writeIndex();
    bool fail(const std::string& why);

    FrameDriver& _driver;
    std::string _dir;
    std::string _language;
    GiftGiver _giveGift;
    std::vector<Shot> _shots;
    std::string _error;
};
