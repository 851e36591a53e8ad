// The fixed failure texts: one table of English wordings and Polish
// originals, matched by pattern and put back together in another language.
#include "i18n/ReasonText.h"

#include <regex>
#include <vector>

#include "core/Text.h"
#include "i18n/Localisation.h"

namespace quintrel {
namespace {

// Whole tries these wordings in this order and takes the first that matches the entire text, so a
// wording whose "%1" could swallow a more particular one must come after it. The English texts
// hold only ASCII, so they serve unchanged in either encoding.
constexpr TReasonWording kWordings[] = {
    // Reading and writing project files.
    {"no such file", "nie ma takiego pliku"},
    {"not a file", "to nie jest plik"},
    {"cannot be read", "nie daje się odczytać"},
    {"not a project file (wrong signature)", "to nie jest plik projektu (błędna sygnatura)"},
    {"too large for a project file (over %1 MiB)", "za duży na plik projektu (ponad %1 MiB)"},
    {"cannot be deciphered with the project key (wrong key or damaged)",
     "nie daje się odszyfrować kluczem projektu (błędny klucz lub uszkodzenie)"},
    {"damaged or cut short before the format version", "uszkodzony lub urwany przed wersją formatu"},
    {"format version %1 is outside 1 to %2", "wersja formatu %1 leży poza zakresem od 1 do %2"},
    {"damaged or cut short at field '%1'", "uszkodzony lub urwany w polu '%1'"},
    {"Field error #%1", "Błąd pola #%1"},
    {"its record cannot be applied", "jego zapisu nie da się zastosować"},
    {"the file could not be written.", "nie udało się zapisać pliku."},
    {"cannot open project file '%1'", "nie można otworzyć pliku projektu '%1'"},
    {"cannot write project file '%1'", "nie można zapisać pliku projektu '%1'"},
    {"cannot write '%1'", "nie można zapisać '%1'"},
    // Typed values.
    {"'%1' is not a valid integer value", "'%1' nie jest poprawną liczbą całkowitą"},
    {"'%1' is not a valid floating point value", "'%1' nie jest poprawną liczbą zmiennoprzecinkową"},
    // Pictures, fonts and colours the program carries or is given.
    {"no texture %1!", "brak tekstury %1!"},
    {"no font %1!", "brak czcionki %1!"},
    {"No color! %1", "Brak koloru! %1"},
    {"cannot read photo '%1'", "nie można odczytać zdjęcia '%1'"},
    {"not a picture of a kind the program reads", "to nie jest obraz w formacie, który program czyta"},
    {"a project holds at most %1 photos", "projekt mieści najwyżej %1 zdjęć"},
    {"at most %1 photos", "najwyżej %1 zdjęć"},
    {"the source has %1", "źródło ma %1"},
    // The quote request.
    {"no quote service address is set (setting quote_url in %1 or the environment variable QUINTREL_QUOTE_URL)",
     "nie ustawiono adresu serwisu wycen (ustawienie quote_url w %1 lub zmienna środowiskowa QUINTREL_QUOTE_URL)"},
    {"the customer's name or e-mail address is empty", "brak nazwy klienta lub adresu e-mail"},
    {"an old project copy '%1' can't be removed", "nie można usunąć starej kopii projektu '%1'"},
    {"the project copy '%1' could not be written", "nie udało się zapisać kopii projektu '%1'"},
    {"no preview of the design could be made", "nie udało się wykonać podglądu projektu"},
    {"the logo could not be written", "nie udało się zapisać logo"},
    {"the template %1 is missing", "brak szablonu %1"},
    {"the template %1 is missing from this build", "w tym wydaniu brak szablonu %1"},
    {"no answer from %1", "brak odpowiedzi od %1"},
    {"the quote service answered with HTTP status %1", "serwis wycen odpowiedział statusem HTTP %1"},
    {"the quote service answered '%1' instead of 'OK'", "serwis wycen odpowiedział '%1' zamiast 'OK'"},
    {"the quote request was not accepted", "zapytanie o wycenę nie zostało przyjęte"},
    // The numeric test's note on what the platform does with the chosen mode.
    {"All floating-point exceptions masked; full double precision.",
     "Wszystkie wyjątki zmiennoprzecinkowe zamaskowane; pełna podwójna precyzja."},
    {"All floating-point exceptions masked. Single precision was asked for, but this platform computes doubles in "
     "SSE registers whose precision cannot be lowered",
     "Wszystkie wyjątki zmiennoprzecinkowe zamaskowane. Wybrano pojedynczą precyzję, ale ta platforma liczy w "
     "rejestrach SSE, których precyzji nie można obniżyć"},
    {"precision unchanged.", "precyzja bez zmian."},
    {"Floating-point set-up left as it is.", "Ustawienia zmiennoprzecinkowe bez zmian."},
    // The command-line tool.
    {"the translation tables are missing from this build", "w tym wydaniu brak tabel tłumaczeń"},
    {"unknown subcommand '%1'", "nieznane polecenie '%1'"},
    {"see quintrel-tool --help", "zobacz quintrel-tool --help"},
    {"'%1' is not available in this build yet", "'%1' nie jest jeszcze dostępne w tym wydaniu"},
    {"no view shows the rectangle there", "żaden widok nie pokazuje tam prostokąta"},
    {"camera and site values must be finite numbers", "wartości kamery i miejsca muszą być liczbami skończonymi"},
    {"--lat, --lon, --tz and --azimuth must be finite numbers",
     "--lat, --lon, --tz i --azimuth muszą być liczbami skończonymi"},
    {"--lat, --lon and --tz must be finite numbers", "--lat, --lon i --tz muszą być liczbami skończonymi"},
    {"cannot read the time '%1'", "nie można odczytać czasu '%1'"},
    {"expected %1", "oczekiwano %1"},
    {"the frame could not be read back", "nie udało się odczytać klatki"},
    {"no OpenGL context for drawing", "brak kontekstu OpenGL do rysowania"},
    {"%1 must be WIDTHxHEIGHT with sides from 1 to %2",
     "%1 musi mieć postać WIDTHxHEIGHT, boki od 1 do %2"},
    {"the output must be a .png or .jpg file",
     "plik wyjściowy musi być plikiem .png lub .jpg"},
    {"--corners must be four pixels \"x1,y1 x2,y2 x3,y3 x4,y4\"",
     "--corners musi podawać cztery piksele \"x1,y1 x2,y2 x3,y3 x4,y4\""},
    {"--rect must be LENGTHxWIDTH in metres, both above zero",
     "--rect musi mieć postać LENGTHxWIDTH w metrach, oba powyżej zera"},
    // Last: it would take the more particular "cannot write" wordings above.
    {"cannot write %1", "nie można zapisać %1"},
};

// A wording with its compiled pattern; Wording points into kWordings, which lives for the whole
// run.
struct TPattern {
  const TReasonWording* Wording;
  std::regex Match;
};

// A wording as a pattern: its text literally, each "%n" any text.
const std::vector<TPattern>& Patterns() {
  // Built once, on the first call, as a function-local static, so every translator shares the
  // compiled expressions.
  static const std::vector<TPattern> patterns = [] {
    std::vector<TPattern> made;
    for (const TReasonWording& wording : kWordings) {
      std::string expression;
      for (const char* c = wording.English; *c != 0; ++c) {
        // A "%" before a digit 1 to 9 becomes one capture group and the digit is skipped. Groups
        // are numbered by their place in the text, so a wording's "%2" must follow its "%1".
        // Example: "format version %1 is outside 1 to %2" becomes "format version (.*) is outside
        // 1 to (.*)".
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9') {
          expression += "(.*)";
          ++c;
        } else if (std::string_view("\\^$.|?*+()[]{}").find(*c) != std::string_view::npos) {
          expression += '\\';
          expression += *c;
        } else {
          expression += *c;
        }
      }
      made.push_back({&wording, std::regex(expression)});
    }
    return made;
  }();
  return patterns;
}

// The wording with "%n" replaced by the n-th part.
std::string PutIn(std::string_view wording, const std::vector<std::string>& parts) {
  std::string text;
  for (size_t i = 0; i < wording.size(); ++i) {
    // The digit picks parts[digit - 1]; a number with no part puts in nothing, and a "%" not
    // followed by 1 to 9 is copied. Example: "źródło ma %1" with parts {"12"} gives "źródło ma
    // 12".
    if (wording[i] == '%' && i + 1 < wording.size() && wording[i + 1] >= '1' && wording[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(wording[i + 1] - '1');
      if (n < parts.size()) text += parts[n];
      ++i;
    } else {
      text += wording[i];
    }
  }
  return text;
}

// Translates one reason into language_ (empty taken as "PL") in encoding_; a fresh one is made per
// call.
class TReasonTranslator {
 public:
  TReasonTranslator(std::string_view language, TextEncoding encoding)
      : language_(language.empty() ? "PL" : language), encoding_(encoding) {}

  // The translation when some wording matched, none otherwise.
  std::optional<std::string> Translate(std::string_view text) const {
    // A wording that matches the whole text wins over any split, even when its "%1" part itself
    // holds ": " or " (".
    if (std::optional<std::string> whole = Whole(text)) return whole;
    // "A: B", split where A is a wording, else at the first ": " (A is then
    // a name such as a path or an option).
    std::optional<size_t> plain;
    // Every ": " is tried from the left. The first head that is a whole wording is kept, and the
    // tail is translated on its own or left as it is. Example: "cannot open project file 'a.q': no
    // such file" gives "nie można otworzyć pliku projektu 'a.q': nie ma takiego pliku" for "PL".
    for (size_t at = text.find(": "); at != std::string_view::npos; at = text.find(": ", at + 1)) {
      if (!plain) plain = at;
      if (std::optional<std::string> head = Whole(text.substr(0, at)))
        return *head + ": " + Or(text.substr(at + 2));
    }
    // No head was a wording, so the part before the first ": " is kept as a name and only the rest
    // is translated, as in "roof.jpg: no such file". If that fails too, the parenthesis form is
    // tried next.
    if (plain)
      if (std::optional<std::string> tail = Translate(text.substr(*plain + 2)))
        return std::string(text.substr(0, *plain)) + ": " + *tail;
    // "A (B)".
    if (text.ends_with(')')) {
      // The last " (" splits the text; inner drops the " (" and the closing ")". For example, "x
      // (y)" has open 1 and inner "y" (from 3, length 5 - 1 - 3 = 1).
      const size_t open = text.rfind(" (");
      if (open != std::string_view::npos) {
        const std::string_view head = text.substr(0, open);
        const std::string_view inner = text.substr(open + 2, text.size() - open - 3);
        std::optional<std::string> translatedHead = Translate(head);
        std::optional<std::string> translatedInner = Translate(inner);
        // Either side translated is enough; the other stays verbatim. With neither, the text
        // counts as unknown.
        if (translatedHead || translatedInner)
          return translatedHead.value_or(std::string(head)) + " (" + translatedInner.value_or(std::string(inner)) +
                 ")";
      }
    }
    return std::nullopt;
  }

  // The caller's fallback: text no wording knows comes back unchanged.
  std::string Or(std::string_view text) const { return Translate(text).value_or(std::string(text)); }

 private:
  std::optional<std::string> Whole(std::string_view text) const {
    // regex_match with std::smatch needs a std::string, hence the copy.
    const std::string subject(text);
    for (const TPattern& pattern : Patterns()) {
      std::smatch match;
      if (!std::regex_match(subject, match, pattern.Match)) continue;
      std::vector<std::string> parts;
      // Group 0 is the whole match; the groups from 1 on are the placeholder parts, taken verbatim
      // and never re-encoded.
      for (size_t i = 1; i < match.size(); ++i) parts.push_back(match[i].str());
      // The Polish original, passed through FromUtf8, is the table key; for "PL" TranslateIn gives
      // it back as it is.
      const std::optional<std::string> translated = TranslateIn(language_, FromUtf8(pattern.Wording->Polish));
      // When the language's table lacks the wording, the English text stands in.
      if (!translated) return PutIn(pattern.Wording->English, parts);
      // Only the wording is converted to UTF-8, before the parts go in, so the parts keep the
      // encoding they came in.
      return PutIn(encoding_ == TextEncoding::Utf8 ? ToUtf8(*translated) : *translated, parts);
    }
    return std::nullopt;
  }

  std::string language_;
  TextEncoding encoding_;
};

}  // namespace

std::span<const TReasonWording> ReasonWordings() { return kWordings; }

// Patterns stay compiled between calls, so building a translator here costs only the language
// copy.
std::string TranslateReasonIn(std::string_view language, std::string_view reason, TextEncoding encoding) {
  return TReasonTranslator(language, encoding).Or(reason);
}

std::string TranslateReason(std::string_view reason, TextEncoding encoding) {
  // Before the first SetInterfaceLanguage the code is empty, which the translator reads as "PL",
  // so reasons come out in Polish.
  return TranslateReasonIn(InterfaceLanguage(), reason, encoding);
}

}  // namespace quintrel
