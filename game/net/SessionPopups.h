#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

// The popups the session flows and the back key open or close, reached through makers that
// their owners install at start-up: the system popup and the popup base by the UI toolkit,
// the pause popup by the stage popups. While a maker is missing, nothing is opened or
// closed.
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

    static SystemPopupMaker m_SystemPopup;
    static PausePopupMaker m_PausePopup;
    static BackKeyCloser m_CloseByBackKey;
    static PauseTest m_IsPausePopup;

    // Empties every slot (tests).
    static void clear();
};
