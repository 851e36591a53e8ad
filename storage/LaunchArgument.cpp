// Percent-decoding of the start-up argument: design links and file URLs from
// the desktop's URL handlers.
#include "storage/LaunchArgument.h"

#include <cctype>
#include <optional>

namespace quintrel {
namespace {

constexpr std::string_view kLinkScheme = "quintrel:";
constexpr std::string_view kFileScheme = "file:";
constexpr std::string_view kLocalHost = "localhost";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Every "%XX" with two hexadecimal digits as its byte; a '%' without them
// stays as it is. `keptZeros` counts the "%00" left undecoded.
std::string PercentDecoded(std::string_view text, int& keptZeros) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      const int byte = HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]);
      if (byte != 0) {
        decoded += static_cast<char>(byte);
        i += 2;
        continue;
      }
      ++keptZeros;
    }
    decoded += text[i];
  }
  return decoded;
}

// The local path of a file URL, or nothing when it names another host or
// cannot be decoded into a path.
std::optional<std::string> LocalPath(std::string_view url) {
  std::string_view rest = url.substr(kFileScheme.size());
  // A query or fragment is no part of the path (a '?' or '#' in a file name
  // arrives encoded).
  rest = rest.substr(0, rest.find_first_of("?#"));
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !(host.size() == kLocalHost.size() && StartsWithNoCase(host, kLocalHost)))
      return std::nullopt;
    rest.remove_prefix(slash);
  }
  if (!rest.starts_with('/')) return std::nullopt;
  int keptZeros = 0;
  std::string path = PercentDecoded(rest, keptZeros);
  if (keptZeros > 0) return std::nullopt;
  return path;
}

}  // namespace

std::string DecodeLaunchArgument(std::string_view argument) {
  if (StartsWithNoCase(argument, kLinkScheme)) {
    int keptZeros = 0;
    return std::string(kLinkScheme) + PercentDecoded(argument.substr(kLinkScheme.size()), keptZeros);
  }
  if (StartsWithNoCase(argument, kFileScheme)) {
    if (const auto path = LocalPath(argument)) return *path;
  }
  return std::string(argument);
}

}  // namespace quintrel
