// The base-128 text encoding of the quote request's documents and subject:
// seven bytes become eight characters of a fixed 128-character table that the
// quote service decodes with the same table (docs/quote-service.md).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quintrel {

// The 128 characters, by their 7-bit value: "A".."Z", "a".."z", "0".."9",
// "+", "/" (values 0 to 63), then the bytes 0xC0 to 0xFF (values 64 to 127,
// the accented capitals and small letters of ISO-8859-1 and Windows-1250).
// All are printable single-byte characters; "=" is not among them.
const std::array<char, 128>& Base128Table();

// Each started group of 7 bytes (missing bytes taken as 0) gives 8
// characters, 7 bits each, most significant first. A last group of r bytes
// (1 to 6) keeps its first r + 1 characters; the rest are "=". Empty in,
// empty out.
std::string EncodeBase128(std::string_view bytes);

// The reverse. False, with the reason in `error` and `bytes` empty, for a
// length that is not a multiple of 8, a character outside the table, "="
// anywhere but at the end of the last group, 7 or more "=", or set bits
// below the last byte of a short group (no encoder writes those).
bool DecodeBase128(std::string_view text, std::string& bytes, std::string& error);

}  // namespace quintrel
