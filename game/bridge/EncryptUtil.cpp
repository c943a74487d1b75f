/*
 * Passes text to the host's cipher calls together with one shared key, which setKey replaces for
 * all later calls.
 */
#include "bridge/EncryptUtil.h"

#include "bridge/HostBridge.h"

std::string EncryptUtil::m_Key;

void EncryptUtil::setKey(const std::string& key) {
    m_Key = key;
}

std::string EncryptUtil::encrypt(const std::string& text) {
    return encryptstr(m_Key, text);
}

std::string EncryptUtil::decrypt(const std::string& text) {
    return decryptstr(m_Key, text);
}
