// Language choice at start-up and translation through the shipped tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "core/Messages.h"
#include "core/Text.h"
#include "i18n/Localisation.h"

namespace quintrel {
namespace {

// Polish texts in this file are UTF-8; the program's texts are Windows-1250.
std::string Cp(const char* utf8) { return FromUtf8(utf8); }

// Sets the locale variables for one test and restores them afterwards.
class ScopedLocale {
 public:
  // For each of the three variables, the current value is saved (or recorded as absent), then the
  // given value is set; nullptr unsets the variable.
  ScopedLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    const char* values[] = {lcAll, lcMessages, lang};
    for (int i = 0; i < 3; ++i) {
      const char* old = std::getenv(kNames[i]);
      saved_[i] = old ? std::optional<std::string>(old) : std::nullopt;
      Set(kNames[i], values[i]);
    }
  }
  ~ScopedLocale() {
    // Variables that were absent before are unset again rather than set to an empty value.
    for (int i = 0; i < 3; ++i) Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }

 private:
  static void Set(const char* name, const char* value) {
    // setenv with overwrite 1 replaces any existing value.
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // Indexed like kNames; nullopt marks a variable that was not set.
  std::optional<std::string> saved_[3];
};

TEST(ProgramNameMarker, FindsTheMarkerInTheFileName) {
  EXPECT_EQ(LanguageFromProgramName("/opt/quintrel/quintrel[DE]"), "DE");
  // A marker is a bracketed code anywhere in the file name, even before a space or an extension.
  EXPECT_EQ(LanguageFromProgramName("quintrel [PL].exe"), "PL");
  EXPECT_EQ(LanguageFromProgramName("C:\\Programs\\Quintrel[FR].exe"), "FR");
  EXPECT_EQ(LanguageFromProgramName("/usr/bin/quintrel"), "");
}

TEST(ProgramNameMarker, LaterMarkerOfTheListWinsWhateverItsPosition) {
  // With two markers, precedence comes from the list of languages, not from the position in the
  // name: FR beats EN and PL beats DE.
  EXPECT_EQ(LanguageFromProgramName("quintrel[EN][FR]"), "FR");
  EXPECT_EQ(LanguageFromProgramName("quintrel[FR][EN]"), "FR");
  EXPECT_EQ(LanguageFromProgramName("quintrel[PL][DE]"), "PL");
}

TEST(ProgramNameMarker, FolderNamesDoNotCount) {
  // Only the last path component is searched, with either separator, so a marker in a folder name
  // is ignored.
  EXPECT_EQ(LanguageFromProgramName("/opt/[DE]/quintrel"), "");
  EXPECT_EQ(LanguageFromProgramName("C:\\[FR]\\quintrel.exe"), "");
}

TEST(UserLocale, MapsLocaleNamesLikeTheLanguageIdentifiers) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // Only certain regions count: de_BE and fr_CA fall back to EN, as do C, POSIX, an empty name and
  // languages without a table, while encodings and @-modifiers are ignored.
  const Case cases[] = {
      {"de_DE.UTF-8", "DE"}, {"de_CH.UTF-8", "DE"}, {"de_AT", "DE"},     {"de_LU", "DE"},
      {"de_LI.UTF-8", "DE"}, {"de", "DE"},          {"de_BE.UTF-8", "EN"}, {"fr_FR.UTF-8", "FR"},
      {"fr_FR@euro", "FR"},  {"fr", "FR"},          {"fr_CA.UTF-8", "EN"}, {"pl_PL.UTF-8", "PL"},
      {"pl", "PL"},          {"en_GB.UTF-8", "EN"}, {"cs_CZ.UTF-8", "EN"}, {"C", "EN"},
      {"C.UTF-8", "EN"},     {"POSIX", "EN"},       {"", "EN"},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(UserLocale, MapsWindowsLanguageIdentifiers) {
  for (unsigned german : {1031u, 2055u, 3079u, 4103u, 5127u}) EXPECT_EQ(LanguageFromLanguageId(german), "DE");
  EXPECT_EQ(LanguageFromLanguageId(1036), "FR");
  EXPECT_EQ(LanguageFromLanguageId(1045), "PL");
  // Identifiers not listed, including 0, fall back to EN.
  for (unsigned other : {1033u, 2057u, 2060u, 3084u, 1029u, 0u}) EXPECT_EQ(LanguageFromLanguageId(other), "EN");
}

TEST(InitLanguage, MarkerWinsOverTheUserLocale) {
  ScopedLocale locale("fr_FR.UTF-8", nullptr, nullptr);
  // A marker in the program name takes precedence over LC_ALL.
  ASSERT_TRUE(InitLanguage("/opt/quintrel/quintrel[DE]"));
  EXPECT_EQ(StartLanguage(), "DE");
  ASSERT_TRUE(InitLanguage("quintrel[EN] [FR].exe"));
  EXPECT_EQ(StartLanguage(), "FR");
}

TEST(InitLanguage, WithoutMarkerFollowsTheLocaleVariablesInPosixOrder) {
  {
    ScopedLocale locale("de_AT.UTF-8", "fr_FR.UTF-8", "pl_PL.UTF-8");
    ASSERT_TRUE(InitLanguage("/usr/bin/quintrel"));
    EXPECT_EQ(StartLanguage(), "DE");
  }
  {
    // An empty LC_ALL counts as unset, so LC_MESSAGES decides.
    ScopedLocale locale("", "fr_FR.UTF-8", "pl_PL.UTF-8");
    ASSERT_TRUE(InitLanguage("/usr/bin/quintrel"));
    EXPECT_EQ(StartLanguage(), "FR");
  }
  {
    ScopedLocale locale(nullptr, nullptr, "pl_PL.UTF-8");
    ASSERT_TRUE(InitLanguage("/usr/bin/quintrel"));
    EXPECT_EQ(StartLanguage(), "PL");
  }
  {
    // With no marker and no locale variables at all, the start language is EN.
    ScopedLocale locale(nullptr, nullptr, nullptr);
    ASSERT_TRUE(InitLanguage("/usr/bin/quintrel"));
    EXPECT_EQ(StartLanguage(), "EN");
  }
}

TEST(InitLanguage, LeavesNoTableActive) {
  ASSERT_TRUE(InitLanguage("quintrel[EN]"));
  SetInterfaceLanguage("EN");
  // InitLanguage resets the interface language to empty and deactivates any table, so Translate
  // returns every text unchanged, even one that is not a key.
  ASSERT_TRUE(InitLanguage("quintrel[EN]"));
  EXPECT_EQ(InterfaceLanguage(), "");
  EXPECT_EQ(Translate(Cp("Szerokość")), Cp("Szerokość"));
  EXPECT_EQ(Translate("no such key"), "no such key");
}

TEST(SetInterfaceLanguage, SwitchesTablesAndRemembersEveryCode) {
  ASSERT_TRUE(InitLanguage("quintrel[PL]"));
  SetInterfaceLanguage("DE");
  EXPECT_EQ(InterfaceLanguage(), "DE");
  EXPECT_EQ(Translate(Cp("Szerokość")), "Breite");
  // An unknown code is still stored as the interface language, but the previous table stays
  // active.
  SetInterfaceLanguage("XX");  // unknown code: the table stays
  EXPECT_EQ(InterfaceLanguage(), "XX");
  EXPECT_EQ(Translate(Cp("Szerokość")), "Breite");
  SetInterfaceLanguage("FR");
  EXPECT_EQ(Translate(Cp("Szerokość")), "Largeur");
  // PL means no table, so the Polish key comes back as it is.
  SetInterfaceLanguage("PL");
  EXPECT_EQ(InterfaceLanguage(), "PL");
  EXPECT_EQ(Translate(Cp("Szerokość")), Cp("Szerokość"));
}

TEST(Translate, EnglishCases) {
  ASSERT_TRUE(InitLanguage("quintrel[EN]"));
  SetInterfaceLanguage("EN");
  EXPECT_EQ(Translate("Obecna wersja to"), "Current version is");
  EXPECT_EQ(Translate("Not a key"), "???");
  EXPECT_EQ(Translate(""), "???");
  EXPECT_EQ(Translate("obecna wersja to"), "???");
  SetInterfaceLanguage("PL");
  // Without a table, unknown text passes through unchanged.
  EXPECT_EQ(Translate("Not a key"), "Not a key");
}

TEST(Translate, EmptyTranslationReportsTheKey) {
  ASSERT_TRUE(InitLanguage("quintrel[EN]"));
  SetInterfaceLanguage("EN");
  MessageCapture messages;
  // A key that is present but has an empty translation gives "!!!" and reports "error for <key>"
  // through the message system, which MessageCapture collects.
  EXPECT_EQ(Translate("KliknijKolor1"), "!!!");
  EXPECT_EQ(Translate("Roof under side color"), "!!!");
  EXPECT_EQ(messages.Messages(), (std::vector<std::string>{"error for KliknijKolor1", "error for Roof under side color"}));

  messages.Clear();
  SetInterfaceLanguage("DE");
  EXPECT_EQ(Translate("wiz2"), "Computerdarstellung abweichen.");
  EXPECT_EQ(Translate("Roof under side color"), "!!!");
  SetInterfaceLanguage("FR");
  EXPECT_EQ(Translate("Roof under side color"), "???");  // the French table has no such line
  EXPECT_EQ(Translate("wiz2"), "!!!");
  EXPECT_EQ(messages.Messages(), (std::vector<std::string>{"error for Roof under side color", "error for wiz2"}));
}

TEST(Translate, NoMessageForTranslatedOrUnknownTexts) {
  ASSERT_TRUE(InitLanguage("quintrel[EN]"));
  SetInterfaceLanguage("EN");
  MessageCapture messages;
  Translate("Dach");
  Translate("Not a key");
  EXPECT_TRUE(messages.Messages().empty());
}

TEST(TranslateWithOriginal, AppendsThePolishTextOnlyWhenATableIsActive) {
  ASSERT_TRUE(InitLanguage("quintrel[EN]"));
  EXPECT_EQ(TranslateWithOriginal(Cp("Szerokość")), Cp("Szerokość"));
  SetInterfaceLanguage("EN");
  EXPECT_EQ(TranslateWithOriginal(Cp("Szerokość")), Cp("Width (Szerokość)"));
  EXPECT_EQ(TranslateWithOriginal("Not a key"), "??? (Not a key)");
  SetInterfaceLanguage("PL");
  EXPECT_EQ(TranslateWithOriginal(Cp("Szerokość")), Cp("Szerokość"));
}

// The rows whose wording the tables must keep exactly.
TEST(Translate, FixedRowsInEveryLanguage) {
  struct Row {
    const char* key;
    const char* english;
    const char* german;
    const char* french;
  };
  const Row rows[] = {
      {"Problem z umieszczeniem biblioteki obsługi obrazu dll!", "Can't load image library [DLL]",
       "Es ist ein Fehler bei der Softwarebibliothek zur Bildverarbeitung dll aufgetreten!",
       "Le probleme avec la mise de la bibliotheque de support d'image!"},
      {"Grafika OpenGL nie zainicjalizowana!", "OpenGL Graphics not initialized!",
       "OpenGL kann nicht initialisiert werden", "Graphique OpenGL n'est pas initialisée"},
      {"Obecna wersja to", "Current version is", "Aktuelle Version ist", "La version actuelle est"},
      {"Akceptuj", "Accept", "Akzeptieren", "Accepter"},
      {"Anuluj", "Cancel", "Annullieren", "Annuler"},
      {"Szerokość", "Width", "Breite", "Largeur"},
  };
  // No marker is given here; every row switches the tables explicitly, so the start language does
  // not matter.
  ASSERT_TRUE(InitLanguage("quintrel"));
  for (const Row& row : rows) {
    SetInterfaceLanguage("EN");
    EXPECT_EQ(Translate(Cp(row.key)), Cp(row.english)) << row.key;
    SetInterfaceLanguage("DE");
    EXPECT_EQ(Translate(Cp(row.key)), Cp(row.german)) << row.key;
    SetInterfaceLanguage("FR");
    EXPECT_EQ(Translate(Cp(row.key)), Cp(row.french)) << row.key;
  }
}

}  // namespace
}  // namespace quintrel
