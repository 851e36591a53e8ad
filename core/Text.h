// Text routines for the program's 8-bit Windows-1250 strings: number parsing,
// fields, replacement and conversion to UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace quintrel {

// The number in `text`, accepting ',' or '.' as the decimal separator;
// `fallback` when the text is not a number. Thread-safe: no global state.
double ParseNumber(std::string_view text, double fallback);

// The n-th field (from 0) of `text` split at every `separator`; the last field
// runs to the end of the text; empty when the text has fewer fields.
std::string Field(std::string_view text, char separator, int n);

// A copy of `text` with every `from` replaced by `to`.
std::string ReplaceChar(std::string_view text, char from, char to);

// A copy of `text` with each position where `pattern` starts replaced by
// `replacement`; positions are tested one by one, so overlapping occurrences
// each give one replacement.
std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);

// Windows-1250 to UTF-8. Every byte maps to its code point; the five bytes the
// code page leaves undefined become U+FFFD.
std::string ToUtf8(std::string_view text);

// UTF-8 to Windows-1250 (for texts typed into Qt forms or read from JSON);
// characters the code page lacks become '?'.
std::string FromUtf8(std::string_view text);

}  // namespace quintrel
