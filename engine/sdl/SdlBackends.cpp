// Installs the SDL implementations of the core's platform seams (font rasteriser, text
// entry) when the program starts. The build makes every program that links the SDL layer
// keep this file (the anchor below), so no caller has to remember a set-up call.
#include <SDL.h>

#include "engine/sdl/text/TtfFont.h"
#include "engine/ui/TextInputTarget.h"

extern "C" {
int engine_sdl_backends_anchor = 0;
}

namespace engine {
namespace {

void switchTextInput(bool on) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        return;
    }
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

struct Installer {
    Installer() {
        Font::setOpener(&TtfFont::open);
        TextInputTarget::setPlatformSwitch(&switchTextInput);
    }
};

const Installer s_installer;

}  // namespace
}  // namespace engine
