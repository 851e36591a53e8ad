// Interface language and translation of the program's Polish texts through
// the English, German and French tables carried as resources.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quintrel {

// Chooses the start-up language and loads the three tables "LANGEN", "LANGDE"
// and "LANGFR" from the resources. The language comes from a marker in the
// program's file name ("[EN]", "[DE]", "[FR]", "[PL]"), else from the user's
// locale. Afterwards no table is active and InterfaceLanguage is empty.
// Returns false, after a message naming it, when a table resource is missing.
bool InitLanguage(std::string_view programPath);

// "PL", "EN", "DE" or "FR", as chosen by InitLanguage ("PL" before it).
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

// The translation of a Polish text in `language` ("PL": the text itself),
// whatever the interface language is; none when that table lacks the text,
// leaves it empty or `language` is no language of the program. Nothing is
// shown: the caller decides what stands in.
std::optional<std::string> TranslateIn(std::string_view language, std::string_view text);

// With an active table: Translate(text) + " (" + text + ")"; else the text.
std::string TranslateWithOriginal(std::string_view text);

// The language that a marker in the file name (the part after the last '/' or
// '\') of `programPath` selects: of "[EN]", "[DE]", "[FR]", "[PL]", the last
// one in that list that occurs wins. Empty when there is no marker.
std::string LanguageFromProgramName(std::string_view programPath);

// The language for a POSIX locale name such as "de_AT.UTF-8": "DE" for German
// in Germany, Switzerland, Austria, Luxembourg and Liechtenstein, "FR" for
// French in France, "PL" for Polish, "EN" for everything else. A name without
// a territory counts as the language's home country.
std::string LanguageFromLocale(std::string_view locale);

// The same choice for a Windows language identifier (1031 German, 1036
// French, 1045 Polish, ...).
std::string LanguageFromLanguageId(unsigned languageId);

}  // namespace quintrel
