#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class Label;
}

// What the desktop host shows in place of a phone's store sheet or ad player: a dimmed screen
// with a panel, a title, a message and a row of buttons. It swallows every touch. The choice
// is reported once: the button's index, or DISMISSED when the overlay leaves the scene
// without one (for example with a scene change).
class HostOverlay : public engine::LayerColor {
  public:
    static constexpr int DISMISSED = -1;
    // Above anything the game shows.
    static constexpr int Z_ORDER = 1000000;
    using ChoiceCallback = std::function<void(int)>;

    static engine::RefPtr<HostOverlay> create(const std::string& title, const std::string& message,
                                              const std::vector<std::string>& buttons,
                                              ChoiceCallback onChoice);
    bool initWithParams(const std::string& title, const std::string& message,
                        const std::vector<std::string>& buttons, ChoiceCallback onChoice);
    std::string getClassName() const override { return "HostOverlay"; }

    // Adds the overlay to the running scene; false when there is none.
    bool show();
    void setMessage(const std::string& message);
    void setButtonEnabled(int index, bool enabled);
    // Reports the choice and closes, as a tap on the button would.
    void choose(int index);

    void onExit() override;

    HostOverlay() = default;

  private:
    struct Button {
        engine::RefPtr<engine::LayerColor> face;
        engine::RefPtr<engine::Label> caption;
        bool enabled = true;
    };

    void layOut();
    int buttonAt(const engine::Vec2& worldPoint) const;
    void report(int choice);

    engine::RefPtr<engine::LayerColor> _panel;
    engine::RefPtr<engine::Label> _title;
    engine::RefPtr<engine::Label> _message;
    std::vector<Button> _buttons;
    ChoiceCallback _onChoice;
    bool _reported = false;
};
