/*
 * Gives the shared flags storage, starting with nothing pending.
 */
#include "data/ProfileFlags.h"

bool ProfileFlags::m_DailyGift = false;
bool ProfileFlags::m_WelcomeBackGift = false;
std::vector<std::string> ProfileFlags::m_AdminGiftList;
