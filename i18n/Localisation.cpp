// Placeholder until the translation tables are written.
#include "i18n/Localisation.h"

namespace quintrel {
namespace {
std::string g_start = "PL";
std::string g_interface;
}  // namespace
void InitLanguage(std::string_view) {}
const std::string& StartLanguage() { return g_start; }
void SetInterfaceLanguage(std::string_view code) { g_interface = code; }
const std::string& InterfaceLanguage() { return g_interface; }
std::string Translate(std::string_view text) { return std::string(text); }
std::string TranslateWithOriginal(std::string_view text) { return std::string(text); }
}  // namespace quintrel
