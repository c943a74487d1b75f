#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The desktop program's flags.
struct CommandLine {
    bool headless = false;
    // Every frame advances the game by exactly this; 0 for measured frame times.
    float fixedDeltaTime = 0.f;
    // Frames follow one another without waiting for real time; implies a fixed step.
    bool unpaced = false;
    // GL on a thread of its own (the default) or on the main thread.
    bool renderThread = true;
    int width = 1136;
    int height = 640;
    std::string scriptFile;
    // Screenshots of every screen into this folder, then exit; in this language when given.
    std::string galleryDir;
    std::string language;
    std::string frameLog;
    // Where the start-up and quit milestones go (empty: not kept).
    std::string startupLog;
    std::string dataDir;
    std::string serverUrl;
    std::string contentUrl;
    std::string resourceDir;
    // The simulated store's report delay in seconds (below 0: the settings' value) and its
    // crash mode (empty: the settings' value).
    float storeDelay = -1.f;
    std::string storeCrash;
    // Seconds the built-in server's clock is moved on (back when negative).
    std::int64_t serverClockShift = 0;
    bool help = false;
    // Flags this parser does not own (other modes of the program), in order.
    std::vector<std::string> extra;

    // Empty with the reason in `error` when a flag is malformed.
    static std::optional<CommandLine> parse(const std::vector<std::string>& args,
                                            std::string& error);
    static const char* usage();
};
