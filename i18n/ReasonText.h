// The program's fixed failure texts (reasons such as "no such file" and the
// lines built from them) shown in the interface language. They are written in
// English where they arise, as the command-line tool's contract prints them;
// each has a Polish original that the translation tables know.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quintrel {

// One fixed text: the English wording with its parts as "%1", "%2", ... and
// the Polish original (UTF-8 here), the key of the translation tables.
struct TReasonWording {
  const char* English;
  const char* Polish;
};

// Every fixed text known.
std::span<const TReasonWording> ReasonWordings();

// Which encoding a text is in: the program's texts are Windows-1250, the
// file system's names and the tool's output UTF-8.
enum class TextEncoding { Windows1250, Utf8 };

// `reason` in `language` ("PL", "EN", "DE", "FR"; empty: Polish) and in
// `encoding`. A line "A: B" translates A and B on their own, "A (B)" as well,
// so nested reasons translate whole; the parts put into a wording (names,
// numbers) and texts no wording knows stay as they are. Where a table lacks a
// wording, the English one stands in.
std::string TranslateReasonIn(std::string_view language, std::string_view reason, TextEncoding encoding);

// The same in the interface language.
std::string TranslateReason(std::string_view reason, TextEncoding encoding);

}  // namespace quintrel
