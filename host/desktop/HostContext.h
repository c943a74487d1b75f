#pragma once

#include <string>

#include "HostEventLog.h"
#include "HostSettings.h"

// What every desktop host service shares.
struct HostContext {
    std::string dataDir;
    std::string deviceId;
    std::string appVersion;
    HostSettings settings;
    // No window: nothing is handed to other desktop programs (browser, mail).
    bool headless = false;
    HostEventLog events{""};
};
