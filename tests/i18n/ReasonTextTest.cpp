// The fixed failure texts in the four languages: whole lines built from
// several reasons, the parts put into them, texts no wording knows, and the
// English table giving back every wording unchanged (the tool's lines stay
// as they were).
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "core/Text.h"
#include "i18n/Localisation.h"
#include "i18n/ReasonText.h"

namespace quintrel {
namespace {

class ReasonTextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(InitLanguage("quintrel")); }
  void TearDown() override { SetInterfaceLanguage("PL"); }
};

TEST_F(ReasonTextTest, LinesInEveryLanguage) {
  struct TCase {
    const char* language;
    const char* reason;
    const char* shown;  // UTF-8
  };
  const TCase cases[] = {
      {"PL", "not a project file (wrong signature)", "to nie jest plik projektu (błędna sygnatura)"},
      {"DE", "not a project file (wrong signature)", "keine Projektdatei (falsche Signatur)"},
      {"FR", "no such file", "fichier introuvable"},
      {"EN", "no such file", "no such file"},
      // Parts put into the wording stay as they are.
      {"DE", "damaged or cut short at field 'Width'", "beschädigt oder abgeschnitten im Feld 'Width'"},
      {"PL", "format version 999 is outside 1 to 403", "wersja formatu 999 leży poza zakresem od 1 do 403"},
      {"DE", "'abc' is not a valid integer value", "'abc' ist keine gültige ganze Zahl"},
      {"FR", "'abc' is not a valid integer value", "'abc' n'est pas un nombre entier valide"},
      // A reason with its cause, and a line of reasons.
      {"DE", "cannot be deciphered with the project key (wrong key or damaged) (Field error #3)",
       "mit dem Projektschlüssel nicht zu entschlüsseln (falscher Schlüssel oder beschädigt) (Feldfehler #3)"},
      {"PL", "cannot open project file '/tmp/a: b.quintrel': too large for a project file (over 64 MiB)",
       "nie można otworzyć pliku projektu '/tmp/a: b.quintrel': za duży na plik projektu (ponad 64 MiB)"},
      {"DE", "cannot read photo 'zdjęcie.jpg': not a picture of a kind the program reads (*.jpg *.png)",
       "Foto 'zdjęcie.jpg' kann nicht gelesen werden: "
       "kein Bild in einem Format, das das Programm liest (*.jpg *.png)"},
      {"FR", "a project holds at most 7 photos (the source has 3)",
       "un projet contient au plus 7 photos (la source en a 3)"},
      // A name before the reason, and a reason after a text no wording knows.
      {"DE", "/home/kunde/alt.quintrel: the file could not be written.",
       "/home/kunde/alt.quintrel: die Datei konnte nicht geschrieben werden."},
      {"DE", "--photo: at most 7 photos (see quintrel-tool --help)",
       "--photo: höchstens 7 Fotos (siehe quintrel-tool --help)"},
      {"FR", "The following argument was not expected: x (see quintrel-tool --help)",
       "The following argument was not expected: x (voir quintrel-tool --help)"},
      {"DE",
       "All floating-point exceptions masked. Single precision was asked for, but this platform computes doubles in "
       "SSE registers whose precision cannot be lowered: precision unchanged.",
       "Alle Gleitkomma-Ausnahmen maskiert. Einfache Genauigkeit wurde gewählt, doch diese Plattform rechnet in "
       "SSE-Registern, deren Genauigkeit sich nicht senken lässt: Genauigkeit unverändert."},
      {"PL", "cannot write /tmp/x.obj", "nie można zapisać /tmp/x.obj"},
      {"DE", "cannot write project file 'p.quintrel'", "Projektdatei 'p.quintrel' kann nicht geschrieben werden"},
      // Texts no wording knows stay as they are, in every language.
      {"DE", "Could not resolve host: example.invalid", "Could not resolve host: example.invalid"},
      {"FR", "", ""},
      {"DE", "(x)", "(x)"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(TranslateReasonIn(c.language, c.reason, TextEncoding::Utf8), c.shown) << c.language << " " << c.reason;
    // The program's own encoding, the parts passed through as given.
    EXPECT_EQ(TranslateReasonIn(c.language, FromUtf8(c.reason), TextEncoding::Windows1250), FromUtf8(c.shown))
        << c.language << " " << c.reason;
  }
  // Without a language given, the interface language.
  SetInterfaceLanguage("DE");
  EXPECT_EQ(TranslateReason("no such file", TextEncoding::Utf8), "Datei nicht vorhanden");
  SetInterfaceLanguage("PL");
  EXPECT_EQ(TranslateReason("no such file", TextEncoding::Utf8), "nie ma takiego pliku");
  // An unknown language falls back on the English wording.
  EXPECT_EQ(TranslateReasonIn("IT", "damaged or cut short at field 'x'", TextEncoding::Utf8),
            "damaged or cut short at field 'x'");
}

TEST_F(ReasonTextTest, EveryWordingIsKnownToEveryTable) {
  const std::regex part("%[1-9]");
  std::set<std::string> polish;
  for (const TReasonWording& wording : ReasonWordings()) {
    EXPECT_TRUE(polish.insert(wording.Polish).second) << "twice: " << wording.Polish;
    // The wording with its parts filled in.
    const std::string english = std::regex_replace(wording.English, part, "P");
    // English gives every wording back as written: the tool's lines keep
    // their words, and a line shown twice does not change.
    EXPECT_EQ(TranslateReasonIn("EN", english, TextEncoding::Utf8), english);
    EXPECT_EQ(TranslateReasonIn("PL", english, TextEncoding::Utf8), std::regex_replace(wording.Polish, part, "P"));
    for (const char* language : {"DE", "FR"}) {
      const std::optional<std::string> table = TranslateIn(language, FromUtf8(wording.Polish));
      ASSERT_TRUE(table) << language << " lacks " << wording.Polish;
      // The same parts in the translation.
      std::multiset<std::string> wanted, found;
      const std::string original = wording.Polish;
      for (std::sregex_iterator i(original.begin(), original.end(), part), end; i != end; ++i) wanted.insert(i->str());
      for (std::sregex_iterator i(table->begin(), table->end(), part), end; i != end; ++i) found.insert(i->str());
      EXPECT_EQ(found, wanted) << language << " " << wording.Polish;
      EXPECT_NE(TranslateReasonIn(language, english, TextEncoding::Utf8), english) << language << " " << english;
    }
  }
}

}  // namespace
}  // namespace quintrel
