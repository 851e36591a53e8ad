// The model a start-up argument's file name asks for.
#include "designtool/ModelPreselection.h"

#include <cctype>

namespace quintrel {
namespace {

// Two spellings of one model code, whether the code may begin the name, and the model it selects.
struct TCodeRow {
  const char* Codes[2];
  bool AnyPosition;
  TModelPreselection Model;
};

// Only the CARPORTP3 row has AnyPosition set.
constexpr TCodeRow kCodeRows[] = {
    {{"CARPORTP1", "-P1"}, false, {0, "T1", false}}, {{"CARPORTP2", "-P2"}, false, {1, "T1", false}},
    {{"CARPORTP3", "-P3"}, true, {0, "T1", true}},   {{"CARPORTW3", "-W3"}, false, {0, "T2", false}},
    {{"CARPORTW4", "-W4"}, false, {1, "T2", false}}, {{"CARPORTW5", "-W5"}, false, {0, "T2", true}},
    {{"CARPORTM5", "-M5"}, false, {0, "T3", false}}, {{"CARPORTM6", "-M6"}, false, {1, "T3", false}},
    {{"CARPORTM7", "-M7"}, false, {0, "T3", true}},
};

}  // namespace

std::string UpperFileName(std::string_view argument) {
  // Both separators count, so "a/b\\c-W4" yields "c-W4". With none, the whole argument is used.
  const std::size_t slash = argument.find_last_of("/\\");
  std::string name(slash == std::string_view::npos ? argument : argument.substr(slash + 1));
  // The cast to unsigned char keeps std::toupper defined for bytes above 127.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::optional<TModelPreselection> PreselectModel(std::string_view argument) {
  const std::string name = UpperFileName(argument);
  std::optional<TModelPreselection> chosen;
  // Only the inner loop is left on a match, so a later matching row overwrites an earlier one.
  for (const TCodeRow& row : kCodeRows) {
    for (const char* code : row.Codes) {
      // Only the first occurrence is looked at.
      const std::size_t at = name.find(code);
      // "X-W4.Q" finds "-W4" at 1 and selects {1, "T2", false}; "-W4.Q" finds it at 0 and is
      // skipped. An empty name matches nothing.
      if (at != std::string::npos && (row.AnyPosition || at >= 1)) {
        chosen = row.Model;
        break;
      }
    }
  }
  return chosen;
}

}  // namespace quintrel
