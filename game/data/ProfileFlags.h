#pragma once

#include <string>
#include <vector>

// What the profile setters tell the next episode-map visit: they raise these, the map's
// start-of-visit chain reads and clears them. They outlive every scene.
class ProfileFlags {
  public:
    // The server says the daily stamp is due.
    static bool m_DailyGift;
    // The server granted a welcome-back gift.
    static bool m_WelcomeBackGift;
    // Gifts granted by the operators, one descriptor each.
    static std::vector<std::string> m_AdminGiftList;
};
