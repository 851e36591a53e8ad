// Base-128: group sizes and padding, the table, round trips of every short
// length and every byte value, and the decoder's refusals.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "quote/Base128.h"

namespace quintrel {
namespace {

std::string Bytes(size_t count, unsigned seed = 1) {
  std::string bytes;
  for (size_t i = 0; i < count; ++i) bytes += static_cast<char>((i * 37 + seed * 101) & 0xFF);
  return bytes;
}

size_t Pads(const std::string& text) { return text.size() - text.find_last_not_of('=') - 1; }

TEST(Base128, TableHas128DistinctPrintableSingleByteCharactersWithoutPad) {
  std::set<unsigned char> seen;
  for (char c : Base128Table()) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_NE(c, '=');
    EXPECT_TRUE((byte > 0x20 && byte < 0x7F) || byte >= 0xC0) << int(byte);
    seen.insert(byte);
  }
  EXPECT_EQ(seen.size(), 128u);
}

TEST(Base128, LengthsAndPadding) {
  struct TCase {
    size_t bytes;
    size_t chars;
    size_t pads;
  };
  for (const TCase& c : {TCase{0, 0, 0}, TCase{1, 8, 6}, TCase{6, 8, 1}, TCase{7, 8, 0}, TCase{8, 16, 6},
                         TCase{13, 16, 1}, TCase{14, 16, 0}, TCase{15, 24, 6}}) {
    const std::string text = EncodeBase128(Bytes(c.bytes));
    EXPECT_EQ(text.size(), c.chars) << c.bytes;
    EXPECT_EQ(Pads(text), c.pads) << c.bytes;
  }
}

TEST(Base128, SevenBitsAtATimeMostSignificantFirst) {
  // 56 set bits are eight times the last table character.
  EXPECT_EQ(EncodeBase128(std::string(7, '\xFF')), std::string(8, Base128Table()[127]));
  // 0x80 0 0 0 0 0 0: the top bit alone is value 64 in the first character.
  std::string expected(8, Base128Table()[0]);
  expected[0] = Base128Table()[64];
  EXPECT_EQ(EncodeBase128(std::string("\x80\0\0\0\0\0\0", 7)), expected);
  // One byte 0x01: its bit is the eighth of the group, the top bit (64) of
  // the second character.
  const std::string one = EncodeBase128("\x01");
  EXPECT_EQ(one, (std::string{Base128Table()[0], Base128Table()[64]} + "======"));
}

TEST(Base128, RoundTripsEveryShortLengthAndEveryByte) {
  for (size_t n = 0; n <= 30; ++n) {
    std::string decoded, error;
    ASSERT_TRUE(DecodeBase128(EncodeBase128(Bytes(n, n)), decoded, error)) << n << ": " << error;
    EXPECT_EQ(decoded, Bytes(n, n)) << n;
  }
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  std::string decoded, error;
  ASSERT_TRUE(DecodeBase128(EncodeBase128(all), decoded, error)) << error;
  EXPECT_EQ(decoded, all);
}

TEST(Base128, DecoderRefusesMalformedText) {
  const std::string a(1, Base128Table()[0]);
  const std::string b(1, Base128Table()[1]);
  struct TCase {
    const char* what;
    std::string text;
  };
  const TCase cases[] = {
      {"not a multiple of 8", a + a + a},
      {"a character outside the table", a + a + a + "!" + a + a + a + a},
      {"'=' in the middle of a group", a + a + "=" + a + a + a + a + a},
      {"a padded group before the end", a + a + "======" + a + a + a + a + a + a + a + a},
      {"seven '='", a + "======="},
      {"all '='", "========"},
      {"stray bits below the last byte", a + b + "======"},
  };
  for (const TCase& c : cases) {
    std::string decoded = "left over", error;
    EXPECT_FALSE(DecodeBase128(c.text, decoded, error)) << c.what;
    EXPECT_TRUE(decoded.empty()) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace quintrel
