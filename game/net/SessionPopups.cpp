#include "net/SessionPopups.h"

SessionPopups::SystemPopupMaker SessionPopups::m_SystemPopup;
SessionPopups::PausePopupMaker SessionPopups::m_PausePopup;
SessionPopups::BackKeyCloser SessionPopups::m_CloseByBackKey;
SessionPopups::PauseTest SessionPopups::m_IsPausePopup;

void SessionPopups::clear() {
    m_SystemPopup = nullptr;
    m_PausePopup = nullptr;
    m_CloseByBackKey = nullptr;
    m_IsPausePopup = nullptr;
}
