// Language choice at start-up, the active translation table and Translate.
#include "i18n/Localisation.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/Messages.h"
#include "core/Resources.h"
#include "i18n/TranslationTable.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace quintrel {
namespace {

// Entry i of kTables gives the language code and resource name for entry i of
// LanguageState::tables, so the two arrays must stay in the same order.
struct TableResource {
  const char* language;
  const char* resource;
};
constexpr std::array<TableResource, 3> kTables = {{{"EN", "LANGEN"}, {"DE", "LANGDE"}, {"FR", "LANGFR"}}};

// start holds "PL" until InitLanguage runs; active points into tables of this same object, and
// null means no table is in use.
struct LanguageState {
  std::string start = "PL";
  std::string interface;
  std::array<TranslationTable, kTables.size()> tables;
  const TranslationTable* active = nullptr;  // none: Polish, texts pass unchanged
};

LanguageState& State() {
  static LanguageState state;
  return state;
}

// The user's language as the operating system reports it.
std::string UserLanguage() {
#ifdef _WIN32
  return LanguageFromLanguageId(GetUserDefaultLangID());
#else
  // The POSIX precedence for the messages category.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return LanguageFromLocale(value);
  }
  return "EN";
#endif
}

}  // namespace

// Only the part after the last slash or backslash is searched; with several markers the last code
// in the loop's order wins, so "x[DE][FR]" gives "FR", and no marker gives an empty string.
std::string LanguageFromProgramName(std::string_view programPath) {
  size_t slash = programPath.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? programPath : programPath.substr(slash + 1);
  std::string language;
  for (const char* code : {"EN", "DE", "FR", "PL"})
    if (name.find(std::string("[") + code + "]") != std::string_view::npos) language = code;
  return language;
}

// Everything from the first '.' or '@' is dropped before splitting at '_': "de_AT.UTF-8" becomes
// language "de", territory "AT", giving "DE", while "fr_CA" gives "EN". A locale without a
// territory is accepted, and the comparison is case-sensitive.
std::string LanguageFromLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  size_t underscore = locale.find('_');
  std::string_view language = locale.substr(0, underscore);
  std::string_view territory = underscore == std::string_view::npos ? "" : locale.substr(underscore + 1);
  auto in = [territory](std::initializer_list<std::string_view> territories) {
    return territory.empty() || std::find(territories.begin(), territories.end(), territory) != territories.end();
  };
  if (language == "de" && in({"DE", "CH", "AT", "LU", "LI"})) return "DE";
  if (language == "fr" && in({"FR"})) return "FR";
  if (language == "pl") return "PL";
  return "EN";
}

std::string LanguageFromLanguageId(unsigned languageId) {
  switch (languageId) {
    case 1031: case 2055: case 3079: case 4103: case 5127:
      return "DE";
    case 1036:
      return "FR";
    case 1045:
      return "PL";
    default:
      return "EN";
  }
}

// A program-name marker overrides the system language. The interface language and active table are
// reset, so SetInterfaceLanguage must follow. A missing resource is reported, its table is built
// from empty text, and the other tables still load.
bool InitLanguage(std::string_view programPath) {
  LanguageState& state = State();
  std::string marked = LanguageFromProgramName(programPath);
  state.start = marked.empty() ? UserLanguage() : marked;
  state.interface.clear();
  state.active = nullptr;

  bool complete = true;
  for (size_t i = 0; i < kTables.size(); ++i) {
    std::string text;
    if (!LoadResource(kTables[i].resource, text)) {
      ShowMessage(std::string("no resource ") + kTables[i].resource);
      complete = false;
    }
    state.tables[i] = TranslationTable(text);
  }
  return complete;
}

const std::string& StartLanguage() { return State().start; }

// An unknown code is still recorded as the interface language but leaves the previous active table
// in place.
void SetInterfaceLanguage(std::string_view code) {
  LanguageState& state = State();
  state.interface = code;
  if (code == "PL") {
    state.active = nullptr;
    return;
  }
  for (size_t i = 0; i < kTables.size(); ++i)
    if (code == kTables[i].language) state.active = &state.tables[i];
}

const std::string& InterfaceLanguage() { return State().interface; }

std::string Translate(std::string_view text) {
  const TranslationTable* table = State().active;
  if (table == nullptr) return std::string(text);
  const std::string* translation = table->Find(text);
  if (translation == nullptr) return "???";
  if (translation->empty()) {
    ShowMessage("error for " + std::string(text));
    return "!!!";
  }
  return *translation;
}

// Reads the named table whether or not it is active, and returns nullopt quietly for a missing or
// empty entry or an unknown language.
std::optional<std::string> TranslateIn(std::string_view language, std::string_view text) {
  if (language == "PL") return std::string(text);
  for (size_t i = 0; i < kTables.size(); ++i) {
    if (language != kTables[i].language) continue;
    const std::string* translation = State().tables[i].Find(text);
    if (translation == nullptr || translation->empty()) return std::nullopt;
    return *translation;
  }
  return std::nullopt;
}

std::string TranslateWithOriginal(std::string_view text) {
  if (State().active == nullptr) return std::string(text);
  return Translate(text) + " (" + std::string(text) + ")";
}

}  // namespace quintrel
