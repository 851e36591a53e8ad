// Text routines for Windows-1250 strings.
#include "core/Text.h"

#include <algorithm>
#include <charconv>

namespace quintrel {
namespace {

// Unicode code points of the Windows-1250 bytes 0x80 to 0xFF.
constexpr char16_t kCp1250High[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Encodes one code point as one to four UTF-8 bytes, with the lead byte carrying the length. For
// example, U+0100 gives 0xC4 0x80: 0x100 >> 6 is 4, and the low six bits are 0.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// Trims blanks at both ends and turns each ',' into '.'. from_chars must then consume the whole
// rest. So " 3,5 " gives 3.5, while "1,234.5" becomes "1.234.5", stops early and yields
// `fallback`. Empty or blank-only text also yields `fallback`.
double ParseNumber(std::string_view text, double fallback) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  std::string copy(text);
  for (char& c : copy)
    if (c == ',') c = '.';
  const char* begin = copy.data();
  const char* end = begin + copy.size();
  // from_chars takes no '+', the usual number syntax does.
  if (begin != end && *begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
  if (begin == end) return fallback;
  double value = 0;
  auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
  if (error != std::errc() || stop != end) return fallback;
  return value;
}

// Skips n separators from the start, then cuts up to the next separator or the end. With "a;b;;c"
// and ';', n = 2 gives "" and n = 3 gives "c". n = 4 or a negative n also give "", so an empty
// field and a missing one look the same.
std::string Field(std::string_view text, char separator, int n) {
  if (n < 0) return {};
  size_t start = 0;
  for (int i = 0; i < n; ++i) {
    size_t next = text.find(separator, start);
    if (next == std::string_view::npos) return {};
    start = next + 1;
  }
  size_t stop = text.find(separator, start);
  return std::string(text.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
}

std::string ReplaceChar(std::string_view text, char from, char to) {
  std::string copy(text);
  for (char& c : copy)
    if (c == from) c = to;
  return copy;
}

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
  if (pattern.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;  // text before this index is already in `out`
  // Example: "aaa" with pattern "aa" and replacement "X" matches at 0 and at 1, giving "XX".
  // `copied` only grows, so overlapping matches copy no text twice.
  for (size_t i = 0; i + pattern.size() <= text.size(); ++i) {
    if (text.compare(i, pattern.size(), pattern) != 0) continue;
    if (i > copied) out.append(text.substr(copied, i - copied));
    out.append(replacement);
    copied = std::max(copied, i + pattern.size());
  }
  out.append(text.substr(std::min(copied, text.size())));
  return out;
}

std::string ToUtf8(std::string_view text) {
  std::string out;
  // Leaves room for bytes that grow to two or three UTF-8 bytes.
  out.reserve(text.size() + text.size() / 4);
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80)
      out += c;
    else
      AppendUtf8(out, kCp1250High[byte - 0x80]);
  }
  return out;
}

// Reads one sequence at a time, sized by its lead byte. A bad lead byte or a bad continuation byte
// gives '?' and moves on by one byte, so the following bytes are read afresh. A sequence cut off
// by the end gives one '?' and ends the output.
std::string FromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    char32_t cp = 0;
    size_t length = 1;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      // Example: 0xC3 0xA9 gives ((0xC3 & 0x1F) << 6) | (0xA9 & 0x3F) = 0xE9.
      cp = lead & 0x1F, length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
      cp = lead & 0x0F, length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
      cp = lead & 0x07, length = 4;
    } else {
      out += '?';
      ++i;
      continue;
    }
    if (i + length > text.size()) {
      out += '?';
      break;
    }
    bool valid = true;
    for (size_t k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    i += valid ? length : 1;
    if (!valid) {
      out += '?';
      continue;
    }
    // Code points below 0x80, including those from overlong sequences, pass through as that ASCII
    // byte.
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    // Finds the code point in the table by linear search. U+FFFD is excluded, so it never maps
    // onto an undefined byte, and anything not found stays '?'.
    char mapped = '?';
    for (int k = 0; k < 128; ++k)
      if (kCp1250High[k] == cp && cp != 0xFFFD) {
        mapped = static_cast<char>(0x80 + k);
        break;
      }
    out += mapped;
  }
  return out;
}

}  // namespace quintrel
