// Spelling of numbers, texts and lists inside design-link items.
#include "document/LinkValues.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace quintrel {

// std::to_chars with no format or precision gives the shortest text that reads back to the same
// double; if even that does not fit the buffer, the item gets "0".
std::string ExactNumber(double value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (error != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

bool ParseExactNumber(std::string_view text, double& value) {
  if (text.empty()) return false;
  double parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // from_chars also reads "inf" and "nan", so isfinite refuses them; the end check refuses
  // trailing text, e.g. "3.45x". `value` changes only on success.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

namespace {

// '%' is never plain, so every '%' in an encoded text starts an escape and decoding stays
// unambiguous.
bool Plain(unsigned char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '.' ||
         ch == '_';
}

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

}  // namespace

std::string PercentEncoded(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    if (Plain(byte)) {
      out += ch;
    } else {
      out += '%';
      // High nibble, then low: ',' (0x2C) becomes "%2C".
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

bool PercentDecoded(std::string_view text, std::string& bytes) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both hex digits must lie inside the text: "%4" (size 2, i + 2 = 2) fails, while "%41"
    // decodes to 'A'.
    if (i + 2 >= text.size()) return false;
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // Written only here, so a failed decode leaves `bytes` as it was.
  bytes = std::move(out);
  return true;
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    // substr(0, npos) takes the rest, so "a;;b;" gives "a", "", "b", "".
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

}  // namespace quintrel
