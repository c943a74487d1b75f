/*
 * Tracks the one object that receives typed text, and switches SDL's text input on or off as it
 * changes, provided video is up.
 */
#include "engine/sdl/TextInputTarget.h"

#include <SDL.h>

namespace engine {

TextInputTarget* TextInputTarget::s_active = nullptr;

TextInputTarget::~TextInputTarget() {
    if (s_active == this) {
        s_active = nullptr;
        if (SDL_WasInit(SDL_INIT_VIDEO)) {
            SDL_StopTextInput();
        }
    }
}

void TextInputTarget::setActive(TextInputTarget* target) {
    if (s_active == target) {
        return;
    }
    TextInputTarget* previous = s_active;
    // Set before the callback, so detachedFromInput already sees the new target in s_active.
    s_active = target;
    if (previous) {
        previous->detachedFromInput();
    }
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (target) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
}

}  // namespace engine
