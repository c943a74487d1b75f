#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class BasePopup;

// One popup the game shows, made as a player meets it.
struct PopupEntry {
    enum class BackKey { CLOSES, STAYS };

    // The class, with the variant after a dot when one class shows several.
    std::string name;
    BackKey backKey = BackKey::CLOSES;
    // The loading overlay: shown and hidden by the scene manager, not on the popup stack.
    bool overlay = false;
    std::function<engine::RefPtr<BasePopup>()> make;
};

// Every popup class the game shows, so that what must hold for all of them (checks, the
// gallery of screens) covers each one as soon as it is listed here. Entries read the profile
// as it stands; the caller loads it first.
class PopupRegistry {
  public:
    static const std::vector<PopupEntry>& all();
    // Null when no entry has that name.
    static const PopupEntry* find(const std::string& name);
    // Shows the entry's popup on the current scene as the game would; null when it cannot be
    // made.
    static BasePopup* show(const PopupEntry& entry);
    // Closes it as its own close button would.
    static void close(const PopupEntry& entry, BasePopup* popup);
};
