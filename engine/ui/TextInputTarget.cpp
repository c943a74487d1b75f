/*
 * Keeps the one receiver of typed text and switches the platform's text entry on or off with it.
 */
#include "engine/ui/TextInputTarget.h"

namespace engine {

TextInputTarget* TextInputTarget::s_active = nullptr;
TextInputTarget::PlatformSwitch TextInputTarget::s_switch = nullptr;

TextInputTarget::~TextInputTarget() {
    if (s_active == this) {
        s_active = nullptr;
        if (s_switch) {
            s_switch(false);
        }
    }
}

void TextInputTarget::setActive(TextInputTarget* target) {
    if (s_active == target) {
        return;
    }
    TextInputTarget* previous = s_active;
    // Stored before the old target is told, so its callback already sees the new one.
    s_active = target;
    if (previous) {
        previous->detachedFromInput();
    }
    if (s_switch) {
        s_switch(target != nullptr);
    }
}

}  // namespace engine
