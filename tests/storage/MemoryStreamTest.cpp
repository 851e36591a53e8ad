// The growable stream: growth steps, positions, and reads past the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "storage/MemoryStream.h"

namespace quintrel {
namespace {

// Capacity starts at one growth step of 10240 bytes before anything is written, so Size and
// Capacity differ from the start.
TEST(MemoryStream, StartsEmptyWithOneStepOfCapacity) {
  TMKMemoryStream stream;
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_EQ(stream.Capacity(), 10240);
}

TEST(MemoryStream, GrowthIsOneStepOrTheWholeWrite) {
  struct Case {
    std::vector<std::int32_t> writes;
    std::int32_t capacity;
  };
  // A write that does not fit grows capacity by one step of 10240 or by the write's own count,
  // whichever is larger, never by the shortfall. After 10000 bytes, a write of 10241 needs only
  // 10001 more but adds 10241, giving 20481. The third 5000 adds one step, and 15000 fits in
  // 20480.
  const Case cases[] = {
      {{10240}, 10240},           // fits exactly
      {{10240, 1}, 20480},        // one byte over: one step
      {{20000}, 10240 + 20000},   // a big write grows by itself at once
      {{10000, 10241}, 10240 + 10241},
      {{5000, 5000, 5000}, 20480},
  };
  for (const Case& c : cases) {
    TMKMemoryStream stream;
    std::int32_t total = 0;
    for (std::int32_t n : c.writes) {
      std::vector<std::uint8_t> bytes(n, static_cast<std::uint8_t>(n));
      EXPECT_EQ(stream.Write(bytes.data(), n), n);
      total += n;
    }
    EXPECT_EQ(stream.Capacity(), c.capacity) << "first write " << c.writes.front();
    EXPECT_EQ(stream.Size(), total);
    EXPECT_EQ(stream.Position(), total);
  }
}

// The second write takes the size from 10000 to 15000, past the first step, so the stored bytes
// must move into the grown block. The factors 7 and 13 give the two parts different patterns.
TEST(MemoryStream, GrowingKeepsTheContent) {
  TMKMemoryStream stream;
  std::vector<std::uint8_t> first(10000), second(5000);
  for (std::size_t i = 0; i < first.size(); ++i) first[i] = static_cast<std::uint8_t>(i * 7);
  for (std::size_t i = 0; i < second.size(); ++i) second[i] = static_cast<std::uint8_t>(i * 13);
  stream.Write(first.data(), 10000);
  stream.Write(second.data(), 5000);
  ASSERT_EQ(stream.Size(), 15000);
  EXPECT_EQ(std::memcmp(stream.Data(), first.data(), 10000), 0);
  EXPECT_EQ(std::memcmp(stream.Data() + 10000, second.data(), 5000), 0);
}

// Writing at position 2 overwrites "cd" without changing the size. The next write starts at 4 and
// replaces "ef", and only its last two bytes lengthen the stream to 8.
TEST(MemoryStream, WritingInsideOverwritesAndExtendsOnlyPastTheEnd) {
  TMKMemoryStream stream;
  stream.Write("abcdef", 6);
  stream.SetPosition(2);
  stream.Write("XY", 2);
  EXPECT_EQ(stream.Size(), 6);
  EXPECT_EQ(stream.Position(), 4);
  stream.Write("1234", 4);
  EXPECT_EQ(stream.Size(), 8);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.Data()), 8), "abXY1234");
}

// Reads are all or nothing. Asking for 3 bytes where 2 remain returns 0, leaves the buffer
// untouched and keeps the position at 4.
TEST(MemoryStream, ReadPastTheEndCopiesNothingAndKeepsThePosition) {
  TMKMemoryStream stream;
  stream.Write("abcdef", 6);
  stream.SetPosition(4);
  char out[4] = {'-', '-', '-', '-'};
  EXPECT_EQ(stream.Read(out, 3), 0);
  EXPECT_EQ(stream.Position(), 4);
  EXPECT_EQ(std::string(out, 4), "----");
  EXPECT_EQ(stream.Read(out, 2), 2);
  EXPECT_EQ(std::string(out, 2), "ef");
  EXPECT_EQ(stream.Position(), 6);
}

TEST(MemoryStream, DegenerateCountsTransferNothing) {
  TMKMemoryStream stream;
  char byte = 'x';
  // Zero, negative and the lowest int32 count must each return 0 from both calls and leave the
  // size alone.
  for (std::int32_t n : {0, -1, -2147483647 - 1}) {
    EXPECT_EQ(stream.Write(&byte, n), 0) << n;
    EXPECT_EQ(stream.Read(&byte, n), 0) << n;
  }
  EXPECT_EQ(stream.Size(), 0);
  // A count that would pass the 32-bit size is refused, not wrapped.
  stream.Write("abc", 3);
  // 3 stored bytes plus 2147483647 is INT32_MAX + 3. The read also gets 0, since the position
  // already stands at the end.
  EXPECT_EQ(stream.Write(&byte, 2147483647), 0);
  EXPECT_EQ(stream.Read(&byte, 2147483647), 0);
  EXPECT_EQ(stream.Size(), 3);
}

TEST(MemoryStream, ClearKeepsTheCapacity) {
  TMKMemoryStream stream;
  std::vector<std::uint8_t> bytes(20000, 1);
  stream.Write(bytes.data(), 20000);
  stream.Clear();
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_EQ(stream.Position(), 0);
  // 20000 did not fit the first step, so capacity became 10240 + 20000 = 30240. Clear keeps that
  // block and resets size and position.
  EXPECT_EQ(stream.Capacity(), 30240);
}

TEST(MemoryStream, ExtendGrowsAsWriteDoesAndTruncateKeepsTheFront) {
  TMKMemoryStream stream;
  stream.Write("ab", 2);
  // Extend returns writable room at the end, grown by the write rule. 2 + 20000 exceeds 10240, so
  // 20000 is added rather than a step, and size and position move past the room as after a write.
  std::uint8_t* room = stream.Extend(20000);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room, stream.Data() + 2);
  EXPECT_EQ(stream.Capacity(), 10240 + 20000);  // as a write of 20000
  EXPECT_EQ(stream.Size(), 20002);
  EXPECT_EQ(stream.Position(), 20002);
  std::memset(room, 'z', 20000);
  // A zero count, or one that would pass INT32_MAX, gives nullptr and leaves the size as it was.
  EXPECT_EQ(stream.Extend(0), nullptr);
  EXPECT_EQ(stream.Extend(2147483647), nullptr);
  EXPECT_EQ(stream.Size(), 20002);

  // Truncate keeps "ab" and the first filled byte, pulls the position back to the new end and
  // keeps the capacity.
  stream.Truncate(3);
  EXPECT_EQ(stream.Size(), 3);
  EXPECT_EQ(stream.Position(), 3);
  EXPECT_EQ(stream.Capacity(), 30240);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.Data()), 3), "abz");
  stream.Truncate(10);  // never longer
  EXPECT_EQ(stream.Size(), 3);
}

TEST(MemoryStream, ReservedRoomTakesLargeWritesWithoutMovingTheContent) {
  TMKMemoryStream stream;
  stream.Write("head", 4);
  // Reserve sets room aside without changing what Capacity reports. The three writes still grow it
  // by 20000 each (30240, 50240, 70240), yet Data keeps its address, so none of them moved the
  // content.
  stream.Reserve(3 * 20000);
  EXPECT_EQ(stream.Capacity(), 10240);  // the growth rule is not affected
  const std::uint8_t* data = stream.Data();
  std::vector<std::uint8_t> bytes(20000);
  for (int i = 0; i < 3; ++i) {
    std::fill(bytes.begin(), bytes.end(), static_cast<std::uint8_t>('a' + i));
    ASSERT_EQ(stream.Write(bytes.data(), 20000), 20000);
  }
  EXPECT_EQ(stream.Data(), data);
  EXPECT_EQ(stream.Capacity(), 10240 + 3 * 20000);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.Data()), 4), "head");
  EXPECT_EQ(stream.Data()[4 + 20000], 'b');
  EXPECT_EQ(stream.Data()[4 + 3 * 20000 - 1], 'c');
  stream.Reserve(-1);
  stream.Reserve(0);
  EXPECT_EQ(stream.Size(), 4 + 3 * 20000);
}

TEST(MemoryStream, ManySmallWritesKeepTheirContent) {
  // Capacity grows by single steps; the bytes must survive every move.
  TMKMemoryStream stream;
  // 30000 single bytes fill 10240 and then 20480, so capacity takes two one-step growths to reach
  // 30720.
  for (std::int32_t i = 0; i < 30000; ++i) {
    const auto byte = static_cast<std::uint8_t>(i * 31);
    ASSERT_EQ(stream.Write(&byte, 1), 1);
  }
  EXPECT_EQ(stream.Capacity(), 30720);
  for (std::int32_t i = 0; i < 30000; ++i) ASSERT_EQ(stream.Data()[i], static_cast<std::uint8_t>(i * 31)) << i;
}

// SetPosition clamps to 0..Size: 10 becomes 3 and -5 becomes 0.
TEST(MemoryStream, PositionIsClampedToTheContent) {
  TMKMemoryStream stream;
  stream.Write("abc", 3);
  stream.SetPosition(10);
  EXPECT_EQ(stream.Position(), 3);
  stream.SetPosition(-5);
  EXPECT_EQ(stream.Position(), 0);
}

}  // namespace
}  // namespace quintrel
