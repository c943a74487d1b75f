/*
 * Creates the single settings object on first use and never deletes it.
 */
#include "app/AppSettings.h"

AppSettings* AppSettings::getInstance() {
    static AppSettings* instance = new AppSettings();
    return instance;
}
