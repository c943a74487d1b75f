#pragma once

#include <string>

namespace engine {

// Something that takes typed text (a text input box). At most one is active; while it is,
// the window sends it typed text and editing keys instead of treating Backspace and Escape
// as the back key.
class TextInputTarget {
  public:
    virtual ~TextInputTarget();

    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    // Return / Enter.
    virtual void returnPressed() = 0;
    // Editing was ended from outside (Escape, another target, the target going away).
    virtual void detachedFromInput() = 0;

    static TextInputTarget* getActive() { return s_active; }
    // Makes `target` the one receiving input (null for none) and tells the platform to show
    // or hide its text entry.
    static void setActive(TextInputTarget* target);

    // How the platform shows (true) or hides its text entry; installed by the window layer.
    using PlatformSwitch = void (*)(bool on);
    static void setPlatformSwitch(PlatformSwitch platformSwitch) { s_switch = platformSwitch; }

  private:
    static TextInputTarget* s_active;
    static PlatformSwitch s_switch;
};

}  // namespace engine
