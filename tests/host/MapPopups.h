#pragma once

#include <rapidjson/document.h>

#include <map>
#include <string>

#include "SteeredRun.h"

// The popups the map opens by itself at the start of a visit, passed as a player passes
// them: each closed by its own button, found in the dump.
namespace stageplay {

// How many popups of each class were passed, counted once each.
using PopupTally = std::map<std::string, int>;

// Taps where a dumped node stands: a button's picture is centred on its position, where its
// box starts.
void tapNode(SteeredRun& run, const rapidjson::Value& node);
// The first node of class `cls` in the dump, or null.
const rapidjson::Value* popup(const rapidjson::Document& dump, const std::string& cls);
// The front-most popup of the dump's scene, or null when none is open.
const rapidjson::Value* frontPopup(const rapidjson::Document& dump);
// Closes the map's popups one after another until one of class `cls` is up; answers the
// dump that shows it, or the last dump when none came.
rapidjson::Document closeUntil(SteeredRun& run, const std::string& cls,
                               PopupTally* tally = nullptr);
// Closes the popups the map opens at the start of a visit; answers the map's dump once none
// is left.
rapidjson::Document clearMapPopups(SteeredRun& run, PopupTally* tally = nullptr);
// From the title screen's Play to the map with its start-of-visit popups closed; answers
// the map's dump.
rapidjson::Document reachMap(SteeredRun& run, int seconds);

}  // namespace stageplay
