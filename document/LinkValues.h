// How values are spelt inside a design link's items: numbers that read back
// to the very same double, texts of any bytes with only link-safe characters,
// and lists of values inside one item.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quintrel {

// The shortest decimal text that reads back to exactly `value` ("3.45",
// "-0.2", "1e-07"); finite values only.
std::string ExactNumber(double value);
// Reads a finite number as ExactNumber writes it (either letter case for the
// exponent). False for anything else, trailing characters included.
bool ParseExactNumber(std::string_view text, double& value);

// Letters, digits, '-', '.' and '_' stay; every other byte becomes %XX (upper
// case hex), so a link carries no blanks, commas, separators or bytes above
// 127.
std::string PercentEncoded(std::string_view bytes);
// The bytes back; false for a '%' without two hex digits.
bool PercentDecoded(std::string_view text, std::string& bytes);

// The text split at every `separator`; an empty text gives one empty part.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

}  // namespace quintrel
