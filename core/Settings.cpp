// Settings from the environment and a small "name = value" file.
#include "core/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

namespace quintrel {
namespace {

std::string Environment(const std::string& name) {
  // An unset variable and one set to an empty value both give an empty string.
  const char* value = std::getenv(name.c_str());
  return value != nullptr ? std::string(value) : std::string();
}

std::string Trim(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return std::string(text.substr(begin, end - begin));
}

}  // namespace

// QUINTREL_SETTINGS overrides all else; without any of the variables no file is used.
std::string SettingsFilePath() {
  std::string explicit_path = Environment("QUINTREL_SETTINGS");
  if (!explicit_path.empty()) return explicit_path;
#ifdef _WIN32
  std::string app_data = Environment("APPDATA");
  if (!app_data.empty()) return app_data + "\\quintrel\\settings.ini";
#else
  std::string config = Environment("XDG_CONFIG_HOME");
  if (!config.empty()) return config + "/quintrel/settings.ini";
  std::string home = Environment("HOME");
  if (!home.empty()) return home + "/.config/quintrel/settings.ini";
#endif
  return {};
}

std::string GetSetting(std::string_view name, std::string_view fallback) {
  std::string variable = "QUINTREL_";
  for (char c : name) variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The name "price_list" is looked up as QUINTREL_PRICE_LIST; a variable set even to an empty
  // value wins over the file.
  if (const char* value = std::getenv(variable.c_str())) return value;

  std::string path = SettingsFilePath();
  if (!path.empty()) {
    // A missing file leaves the stream failed, so the loop does not run and the fallback is
    // returned; the file is read again on each call.
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
      std::string trimmed = Trim(line);
      if (trimmed.empty() || trimmed[0] == '#' || trimmed[0] == ';') continue;
      // The split is at the first '=', so a value may itself contain '='; names compare exactly,
      // case included, and the first matching line wins.
      size_t equals = trimmed.find('=');
      if (equals == std::string::npos) continue;
      if (Trim(std::string_view(trimmed).substr(0, equals)) == name)
        return Trim(std::string_view(trimmed).substr(equals + 1));
    }
  }
  return std::string(fallback);
}

}  // namespace quintrel
