/*
 * Turns the program's arguments into one settings object, or into nothing plus a message saying
 * which flag was wrong. The parser walks the arguments once from left to right, and a flag that
 * takes a value consumes the argument after it. Arguments it does not recognise are kept aside in
 * order for other modes. Rules that join several flags are checked after the walk, so the order in
 * which the user types flags does not matter to them.
 */
#include "CommandLine.h"

#include <cmath>
#include <cstdlib>

#include "server/ServerCommandLine.h"

namespace {

// Accepts a number above 0 and up to 1 inclusive, and leaves `out` untouched on failure. The end
// pointer rejects trailing text, so "0.5s" fails while "0.5" passes. The isfinite test is what
// stops "nan", because both range comparisons are false for it.
bool parsePositiveFloat(const std::string& text, float& out) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v) || v <= 0.f || v > 1.f) {
        return false;
    }
    out = v;
    return true;
}

// Accepts one to five decimal digits with a value from 1 to 16384. The length limit comes first:
// five digits reach 99999 at most, so atoi cannot overflow. The digit test also turns away signs,
// spaces and decimal points, which atoi would skip or stop at. Leading zeros pass, so "00640"
// gives 640.
bool parseSide(const std::string& text, int& out) {
    if (text.empty() || text.size() > 5) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    int v = std::atoi(text.c_str());
    if (v < 1 || v > 16384) {
        return false;
    }
    out = v;
    return true;
}

// Splits at the first 'x': "1136x640" has it at index 4, giving "1136" and "640". A second 'x'
// ends up in the height text, where the digit test refuses it. `w` may already be written when the
// height fails, so a caller must discard both on false.
bool parseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    return x != std::string::npos && parseSide(text.substr(0, x), w) &&
           parseSide(text.substr(x + 1), h);
}

}  // namespace

// When a flag is repeated the last value wins, and the first malformed flag ends the parse. Partly
// filled settings are dropped with the early return, so values may be written into `cl` before
// they are checked.
std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value of the current flag. It moves the loop's own index,
        // so the value is not read again as a flag. The value is taken whatever it looks like,
        // even if it starts with dashes; just a missing one is an error.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--unpaced") {
            cl.unpaced = true;
        } else if (a == "--no-render-thread") {
            cl.renderThread = false;
        } else if (a == "--help" || a == "-h") {
            // Help is only recorded here and parsing goes on, so a malformed flag later in the
            // line still makes the parse fail.
            cl.help = true;
        } else if (a == "--fixed-dt") {
            if (!value(v)) {
                return std::nullopt;
            }
            if (!parsePositiveFloat(v, cl.fixedDeltaTime)) {
                error = "--fixed-dt takes seconds above 0 and at most 1";
                return std::nullopt;
            }
        } else if (a == "--size") {
            if (!value(v)) {
                return std::nullopt;
            }
            if (!parseSize(v, cl.width, cl.height)) {
                error = "--size takes WIDTHxHEIGHT in pixels";
                return std::nullopt;
            }
        } else if (a == "--frame-log") {
            if (!value(cl.frameLog)) {
                return std::nullopt;
            }
        } else if (a == "--startup-log") {
            if (!value(cl.startupLog)) {
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!value(cl.scriptFile)) {
                return std::nullopt;
            }
        } else if (a == "--gallery") {
            if (!value(cl.galleryDir)) {
                return std::nullopt;
            }
        } else if (a == "--language") {
            if (!value(cl.language)) {
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir)) {
                return std::nullopt;
            }
        } else if (a == "--server") {
            if (!value(cl.serverUrl)) {
                return std::nullopt;
            }
        } else if (a == "--content") {
            if (!value(cl.contentUrl)) {
                return std::nullopt;
            }
        } else if (a == "--resources") {
            if (!value(cl.resourceDir)) {
                return std::nullopt;
            }
        } else if (a == "--store-delay") {
            if (!value(v)) {
                return std::nullopt;
            }
            char* end = nullptr;
            cl.storeDelay = std::strtof(v.c_str(), &end);
            // Zero is a valid delay, and strtof turns an empty string into 0 with `end` on the
            // terminator, so the v.empty() test is what refuses an empty value. The negative
            // default, which means the settings' own delay, cannot be given here.
            if (v.empty() || *end != '\0' || !std::isfinite(cl.storeDelay) || cl.storeDelay < 0.f ||
                cl.storeDelay > 60.f) {
                error = "--store-delay takes seconds from 0 to 60";
                return std::nullopt;
            }
        } else if (a == "--server-clock-shift") {
            if (!value(v)) {
                return std::nullopt;
            }
            // The server's parser decides which shifts are valid; the message below has to agree
            // with its range.
            const std::optional<std::int64_t> shift = server::ServerCommandLine::parseClockShift(v);
            if (!shift) {
                error = "--server-clock-shift takes whole seconds within ten years";
                return std::nullopt;
            }
            cl.serverClockShift = *shift;
        } else if (a == "--store-crash") {
            if (!value(cl.storeCrash)) {
                return std::nullopt;
            }
            if (cl.storeCrash != "before-report" && cl.storeCrash != "after-report") {
                error = "--store-crash takes before-report or after-report";
                return std::nullopt;
            }
        } else {
            // A flag of another mode and its value arrive here one after the other: "--frames 10"
            // adds two entries, in that order.
            cl.extra.push_back(a);
        }
    }
    // Checked after the loop because --language may stand before --gallery.
    if (!cl.language.empty() && cl.galleryDir.empty()) {
        error = "--language goes with --gallery";
        return std::nullopt;
    }
    if (!cl.galleryDir.empty() && !cl.scriptFile.empty()) {
        error = "--gallery and --script cannot run together";
        return std::nullopt;
    }
    // The gallery waits on nothing but the game and its server.
    if (!cl.galleryDir.empty()) {
        cl.unpaced = true;
    }
    // Measured frame times would be all but zero: an unpaced run steps by the frame interval.
    if (cl.unpaced && cl.fixedDeltaTime <= 0.f) {
        // This has to follow the gallery step above, which can switch `unpaced` on. A step given
        // with --fixed-dt is kept: "--gallery out --fixed-dt 0.02" runs at 0.02, and without the
        // flag the step is 1/60.
        cl.fixedDeltaTime = 1.f / 60.f;
    }
    return cl;
}

// The text is one literal with static lifetime, so the caller frees nothing. The defaults it names
// (1136x640, 1/60 s) are written out by hand and must follow the values in the struct and in
// parse. --demo, --screenshot and --frames are listed although parse passes them on in `extra`.
const char* CommandLine::usage() {
    return "usage: glimmergallery [options]\n"
           "  --headless             run without a window\n"
           "  --size WxH             window (or headless frame) size in pixels, default "
           "1136x640\n"
           "  --fixed-dt SECONDS     advance every frame by exactly this much game time\n"
           "  --unpaced              run frames as fast as the machine allows, each a fixed\n"
           "                         step (1/60 s unless --fixed-dt); server answers are\n"
           "                         still awaited in real time\n"
           "  --script FILE          run an automation script, then exit; - reads it from\n"
           "                         standard input, each command run as it arrives\n"
           "  --gallery DIR          write a screenshot of every scene and popup and an\n"
           "                         index.html into DIR, then exit (its player's data in\n"
           "                         DIR/game-data unless --data-dir)\n"
           "  --language CODE        with --gallery: the language (en, de, fr, es, pt, ko,\n"
           "                         ja, zh)\n"
           "  --data-dir DIR         the folder for saved data (default under "
           "$XDG_DATA_HOME)\n"
           "  --server URL           game server base URL, ending with / (default: the "
           "built-in local server)\n"
           "  --content URL          content server base URL, ending with /\n"
           "  --resources DIR        the game's resource folder\n"
           "  --store-delay SECONDS  the simulated store reports a purchase this much later\n"
           "  --store-crash MODE     the simulated store kills the program in a purchase:\n"
           "                         before-report (the store hands it over at the next\n"
           "                         start) or after-report (before the server's answer)\n"
           "  --server-clock-shift SECONDS\n"
           "                         move the built-in server's clock on (back below 0)\n"
           "  --demo                 show the engine's drawing test scene instead of the game\n"
           "  --screenshot FILE      with --demo: write a PNG of frame 30 and exit\n"
           "  --no-render-thread     make the GL calls on the main thread\n"
           "  --frame-log FILE       write each frame's CPU microseconds, draw calls and\n"
           "                         render-thread CPU microseconds\n"
           "                         (with --demo: after --frames N frames, then exit)\n"
           "  --startup-log FILE     write when the first frame and the login scene were\n"
           "                         shown and when quitting began (monotonic clock, us)\n"
           "  --help                 this text\n";
}
