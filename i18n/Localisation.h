// Interface language and translation of the program's Polish texts through
// the English, German and French tables carried as resources.
#pragma once

#include <string>
#include <string_view>

namespace quintrel {

// Chooses the start-up language from the program's file name ("[EN]", "[DE]",
// "[FR]", "[PL]"; a later marker wins) or else from the user's locale, and
// loads the three tables. No table is active afterwards.
void InitLanguage(std::string_view programPath);

// "PL", "EN", "DE" or "FR", as chosen by InitLanguage.
const std::string& StartLanguage();

// "PL" deactivates translation; "EN", "DE", "FR" activate their table; any
// other code keeps the active table. The code is remembered in every case.
void SetInterfaceLanguage(std::string_view code);

// The code last given to SetInterfaceLanguage; empty before the first call.
const std::string& InterfaceLanguage();

// The translation of a Polish text in the active language: the text itself
// with no active table, "???" for an unknown key, "!!!" (and the message
// "error for <key>") for a key with an empty translation.
std::string Translate(std::string_view text);

// With an active table: Translate(text) + " (" + text + ")"; else the text.
std::string TranslateWithOriginal(std::string_view text);

}  // namespace quintrel
