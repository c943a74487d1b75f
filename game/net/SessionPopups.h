#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

// The popups the session flows and the back key open or close. GameManager holds one and
// wires it at its construction: the system popup and the back-key closer come from the
// account popups, the pause popup from the stage popups. A part left unwired opens or
// closes nothing.
class SessionPopups {
  public:
    // System popup kinds.
    static constexpr int POPUP_EXIT = 7;
    static constexpr int POPUP_LOST_CONNECT = 10;
    static constexpr int POPUP_LOST_INTERNET = 11;

    // The system popup of a kind, with an empty message and no callback.
    using SystemPopupMaker = std::function<engine::RefPtr<engine::Node>(int kind)>;
    using PausePopupMaker = std::function<engine::RefPtr<engine::Node>()>;
    // Closes an open popup for the back key when it has finished opening and allows it;
    // true when it closed.
    using BackKeyCloser = std::function<bool(engine::Node* popup)>;
    using PauseTest = std::function<bool(engine::Node* popup)>;

    void wireSystemPopup(SystemPopupMaker make, BackKeyCloser closeByBackKey);
    void wirePausePopup(PausePopupMaker make, PauseTest isPausePopup);

    // Null while unwired.
    engine::RefPtr<engine::Node> makeSystemPopup(int kind) const;
    engine::RefPtr<engine::Node> makePausePopup() const;
    bool closeByBackKey(engine::Node* popup) const;
    bool isPausePopup(engine::Node* popup) const;

  private:
    SystemPopupMaker _systemPopup;
    BackKeyCloser _closeByBackKey;
    PausePopupMaker _pausePopup;
    PauseTest _isPausePopup;
};
