// The program's few settings (quote service address, web addresses, map page,
// project cipher key). Each has a built-in default; an environment variable
// QUINTREL_<NAME> or a line "<name> = <value>" in the settings file overrides it.
#pragma once

#include <string>
#include <string_view>

namespace quintrel {

// The value of setting `name`: the environment variable QUINTREL_<NAME in
// upper case> if set, else the settings file's entry, else `fallback`.
std::string GetSetting(std::string_view name, std::string_view fallback);

// The settings file: $QUINTREL_SETTINGS if set, else
// $XDG_CONFIG_HOME/quintrel/settings.ini, else ~/.config/quintrel/settings.ini
// (%APPDATA%\quintrel\settings.ini on Windows). Empty when none can be named.
std::string SettingsFilePath();

}  // namespace quintrel
