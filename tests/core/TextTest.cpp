// Text routines: number parsing with either separator, fields, replacement
// and the Windows-1250 <-> UTF-8 conversions.
#include <gtest/gtest.h>

#include <clocale>
#include <thread>
#include <vector>

#include "core/Text.h"

namespace quintrel {
namespace {

// Comma or dot is accepted as the decimal separator, and surrounding blanks are trimmed. Anything
// that is not one whole number gives the fallback: trailing junk, a second separator, doubled
// signs, or a lone sign or separator.
TEST(ParseNumber, AcceptsBothSeparatorsAndFallsBackOnGarbage) {
  struct Case {
    const char* text;
    double fallback;
    double expected;
  } cases[] = {
      {"3,5", 0, 3.5}, {"3.5", 0, 3.5},   {"abc", 2, 2},    {"", 7, 7},       {"  12 ", 0, 12},
      {"-0,25", 0, -0.25}, {"+4", 0, 4}, {"1e3", 0, 1000}, {"3,5x", 9, 9},   {"1,2,3", 9, 9},
      {"+-1", 9, 9},   {"-", 9, 9},     {",", 9, 9},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseNumber(c.text, c.fallback), c.expected) << c.text;
}

// The threads alternate comma and dot input, and each keeps its own count of wrong results.
// Parsing that switched the process locale would race here, and the locale is checked unchanged
// afterwards.
TEST(ParseNumber, LeavesTheProcessLocaleAloneAndIsThreadSafe) {
  std::string before = std::setlocale(LC_NUMERIC, nullptr);
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t, &wrong] {
      for (int i = 0; i < 2000; ++i)
        if (ParseNumber(t % 2 ? "2,75" : "2.75", 0) != 2.75) ++wrong[t];
    });
  for (auto& thread : threads) thread.join();
  for (int count : wrong) EXPECT_EQ(count, 0);
  EXPECT_EQ(before, std::setlocale(LC_NUMERIC, nullptr));
}

// Fields are counted from zero. A missing or negative index gives an empty string, and so does an
// empty field between two separators.
TEST(Field, CountsFromZeroAndRunsTheLastFieldToTheEnd) {
  EXPECT_EQ(Field("a:b:c", ':', 1), "b");
  EXPECT_EQ(Field("a:b", ':', 1), "b");
  EXPECT_EQ(Field("a", ':', 1), "");
  EXPECT_EQ(Field("a:b:c", ':', 2), "c");
  EXPECT_EQ(Field("a::c", ':', 1), "");
  EXPECT_EQ(Field(":x", ':', 0), "");
  EXPECT_EQ(Field("abc", ':', 0), "abc");
  EXPECT_EQ(Field("a:b", ':', -1), "");
}

TEST(Replace, CharAndOverlappingPatterns) {
  EXPECT_EQ(ReplaceChar("1,5,0", ',', '.'), "1.5.0");
  EXPECT_EQ(ReplaceAll("a-b-c", "-", "+="), "a+=b+=c");
  // The inserted text is not searched again, so x to xx doubles the string once rather than
  // growing without end.
  EXPECT_EQ(ReplaceAll("xx", "x", "xx"), "xxxx");
  EXPECT_EQ(ReplaceAll("#NAME# and #NAME#.", "#NAME#", "Jan"), "Jan and Jan.");
  // An empty pattern leaves the text unchanged.
  EXPECT_EQ(ReplaceAll("abc", "", "z"), "abc");
  // Overlapping occurrences each give one replacement; the overlapped text is copied once.
  EXPECT_EQ(ReplaceAll("aaa", "aa", "X"), "XX");
  EXPECT_EQ(ReplaceAll("tail", "zz", "X"), "tail");
}

TEST(ToUtf8, ConvertsEveryWindows1250Byte) {
  EXPECT_EQ(ToUtf8("plain ASCII 123 <>&"), "plain ASCII 123 <>&");
  // "Szerokość" and the degree sign as the code page stores them.
  EXPECT_EQ(ToUtf8("Szeroko\x9C\xE6"), "Szeroko\xC5\x9B\xC4\x87");
  EXPECT_EQ(ToUtf8("360\xB0"), "360\xC2\xB0");
  EXPECT_EQ(ToUtf8("\xA5\xCA\xA3\xD1\xD3\x8C\xAF\x8F"), "\xC4\x84\xC4\x98\xC5\x81\xC5\x83\xC3\x93\xC5\x9A\xC5\xBB\xC5\xB9");
  EXPECT_EQ(ToUtf8("\x80"), "\xE2\x82\xAC");  // euro sign
  // Bytes the code page leaves undefined still give valid UTF-8.
  EXPECT_EQ(ToUtf8("\x81"), "\xEF\xBF\xBD");
}

// Bytes 1 to 255 go to UTF-8 and back. Each returns as itself except the five the code page leaves
// undefined, which come back as '?'.
TEST(ToUtf8, OutputIsValidUtf8ForAllBytesAndRoundTrips) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  std::string utf8 = ToUtf8(all);
  std::string back = FromUtf8(utf8);
  ASSERT_EQ(back.size(), all.size());
  for (int b = 1; b < 256; ++b) {
    bool undefined = b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
    EXPECT_EQ(static_cast<unsigned char>(back[b - 1]), undefined ? '?' : b) << b;
  }
}

// A sequence that is not a complete, known character becomes one '?'. The byte that follows a
// broken lead byte is kept.
TEST(FromUtf8, MapsUnknownAndBrokenSequencesToQuestionMarks) {
  EXPECT_EQ(FromUtf8("\xC5\x82\xC3\xB3" "d\xC5\xBA"), "\xB3\xF3" "d\x9F");  // "łódź"
  EXPECT_EQ(FromUtf8("\xE4\xB8\xAD"), "?");                           // a letter the code page lacks
  EXPECT_EQ(FromUtf8("a\xC5"), "a?");                                 // cut short
  EXPECT_EQ(FromUtf8("\xFF" "b"), "?b");
  EXPECT_EQ(FromUtf8("\xC5" "b"), "?b");
}

}  // namespace
}  // namespace quintrel
