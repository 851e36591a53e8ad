// Base-128: 56 bits at a time, seven bytes in, eight table characters out.
#include "quote/Base128.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace quintrel {
namespace {

// Seven bytes are 56 bits, exactly the eight 7-bit characters of kGroupChars.
constexpr int kGroupBytes = 7;
constexpr int kGroupChars = 8;
constexpr char kPad = '=';

// Values 0 to 63 take the ASCII alphabet in order, and values 64 to 127 take the consecutive bytes
// 0xC0 to 0xFF, so value 64 is 0xC0 and value 127 is 0xFF.
constexpr std::array<char, 128> MakeTable() {
  std::array<char, 128> table{};
  constexpr char kAscii[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) table[i] = kAscii[i];
  for (int i = 64; i < 128; ++i) table[i] = static_cast<char>(0xC0 + (i - 64));
  return table;
}

constexpr std::array<char, 128> kTable = MakeTable();

// The 7-bit value of each byte, -1 for a byte outside the table.
constexpr std::array<std::int8_t, 256> MakeValues() {
  std::array<std::int8_t, 256> values{};
  for (auto& v : values) v = -1;
  // The 128 table characters are all distinct, so each one maps back to its own index. The pad '='
  // is not in the table and keeps -1, which makes DecodeBase128 reject it wherever padding is not
  // expected.
  for (int i = 0; i < 128; ++i) values[static_cast<unsigned char>(kTable[i])] = static_cast<std::int8_t>(i);
  return values;
}

constexpr std::array<std::int8_t, 256> kValues = MakeValues();

}  // namespace

const std::array<char, 128>& Base128Table() { return kTable; }

std::string EncodeBase128(std::string_view bytes) {
  std::string out;
  // Each started group costs eight characters: 10 bytes make two groups and 16 characters.
  out.reserve((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupChars);
  for (size_t start = 0; start < bytes.size(); start += kGroupBytes) {
    const size_t count = std::min<size_t>(kGroupBytes, bytes.size() - start);
    std::uint64_t group = 0;
    // The group is built in the low 56 bits with the first byte highest. Missing bytes of a short
    // group shift in as zeros, so the last characters of that group carry only zero bits.
    for (int i = 0; i < kGroupBytes; ++i) {
      group <<= 8;
      if (static_cast<size_t>(i) < count) group |= static_cast<unsigned char>(bytes[start + i]);
    }
    // A group of r bytes holds 8r bits, and r + 1 characters hold 7r + 7 bits, which covers them
    // for r up to 6. For example, 3 bytes are 24 bits and fit in 4 characters (28 bits).
    const size_t kept = count == kGroupBytes ? kGroupChars : count + 1;
    for (size_t c = 0; c < kGroupChars; ++c) {
      // The shift is 49 for the first character and falls by 7 each step to 0 for the eighth.
      const int shift = 7 * (kGroupChars - 1 - static_cast<int>(c));
      out += c < kept ? kTable[(group >> shift) & 0x7F] : kPad;
    }
  }
  return out;
}

bool DecodeBase128(std::string_view text, std::string& bytes, std::string& error) {
  bytes.clear();
  auto fail = [&](std::string reason) {
    bytes.clear();
    error = std::move(reason);
    return false;
  };
  if (text.size() % kGroupChars != 0)
    return fail("length " + std::to_string(text.size()) + " is not a multiple of 8");
  bytes.reserve(text.size() / kGroupChars * kGroupBytes);
  for (size_t start = 0; start < text.size(); start += kGroupChars) {
    // Padding is counted from the end of each group, but only the text's last group may have any.
    const bool last = start + kGroupChars == text.size();
    size_t kept = kGroupChars;
    while (kept > 0 && text[start + kept - 1] == kPad) --kept;
    if (kept < kGroupChars && !last) return fail("'=' inside the text at group " + std::to_string(start / 8));
    // One character is only 7 bits, less than a byte. Zero kept characters would mean a group of
    // eight '='.
    if (kept < 2) return fail("a last group of " + std::to_string(kept) + " characters carries no byte");
    std::uint64_t group = 0;
    for (size_t c = 0; c < kGroupChars; ++c) {
      int value = 0;
      // Padded positions count as value 0, so the group lines up bit for bit with what
      // EncodeBase128 built.
      if (c < kept) {
        value = kValues[static_cast<unsigned char>(text[start + c])];
        if (value < 0) return fail("character " + std::to_string(start + c) + " is not in the table");
      }
      group = (group << 7) | static_cast<std::uint64_t>(value);
    }
    // This inverts the encoder's r + 1: four kept characters give three bytes.
    const size_t count = kept == kGroupChars ? kGroupBytes : kept - 1;
    // The bits below the group's last byte stay clear in everything encoded.
    const int unused = 8 * static_cast<int>(kGroupBytes - count);
    // With four kept characters, three bytes use the top 24 of 28 bits. The low 32 bits are the
    // fourth character's last 4 bits plus the zeros from padding, and all of them must be clear.
    if (unused > 0 && (group & ((std::uint64_t{1} << unused) - 1)) != 0)
      return fail("stray bits in the last group");
    // Byte i is taken from shift 48 down to 0, the same order the encoder packed them in.
    for (size_t i = 0; i < count; ++i) bytes += static_cast<char>((group >> (8 * (kGroupBytes - 1 - i))) & 0xFF);
  }
  return true;
}

}  // namespace quintrel
