/*
 * Reading and writing both report failure and leave their arguments untouched.
 */
#include "app/settings_file.h"

bool readSettings(const std::filesystem::path&, Settings&) { return false; }
bool writeSettings(const std::filesystem::path&, const Settings&) { return false; }
