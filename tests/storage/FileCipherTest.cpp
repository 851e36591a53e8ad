// Blowfish of the file cipher: published vectors, the little-endian block
// halves, and the key text rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "storage/FileCipher.h"

namespace quintrel {
namespace {

std::vector<std::uint8_t> FromHex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// Reverses the bytes of every 4-byte half in place.
void SwapHalves(std::vector<std::uint8_t>& bytes) {
  for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    std::swap(bytes[i], bytes[i + 3]);
    std::swap(bytes[i + 1], bytes[i + 2]);
  }
}

struct Vector {
  const char* key;
  const char* plain;
  const char* cipher;
};

// Eric Young's published Blowfish ECB vectors, written big-endian.
const Vector kPublished[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
};

TEST(FileCipher, PublishedVectorsOnWordHalves) {
  for (const Vector& v : kPublished) {
    const auto key = FromHex(v.key);
    TFileCipher cipher;
    ASSERT_TRUE(cipher.SetKeyBytes(key.data(), key.size()));
    const std::uint64_t plain = std::stoull(v.plain, nullptr, 16);
    const std::uint64_t expected = std::stoull(v.cipher, nullptr, 16);
    auto left = static_cast<std::uint32_t>(plain >> 32);
    auto right = static_cast<std::uint32_t>(plain);
    cipher.EncipherBlock(left, right);
    EXPECT_EQ((std::uint64_t{left} << 32) | right, expected) << "key " << v.key;
    cipher.DecipherBlock(left, right);
    EXPECT_EQ((std::uint64_t{left} << 32) | right, plain) << "key " << v.key;
  }
}

// The published vectors read each half big-endian; the file cipher reads it
// little-endian. So the vector's bytes become the file cipher's bytes by
// reversing each 4-byte half, before enciphering and again after.
TEST(FileCipher, PublishedVectorsOnLittleEndianBytes) {
  for (const Vector& v : kPublished) {
    const auto key = FromHex(v.key);
    TFileCipher cipher;
    ASSERT_TRUE(cipher.SetKeyBytes(key.data(), key.size()));
    auto block = FromHex(v.plain);
    SwapHalves(block);
    ASSERT_TRUE(cipher.Encipher(block.data(), block.size()));
    SwapHalves(block);
    EXPECT_EQ(block, FromHex(v.cipher)) << "key " << v.key;
  }
}

// Stored files depend on this exact output: bytes 00..0F under the default
// project key, as an independent Blowfish gives it with the halves reversed.
TEST(FileCipher, StoredFileBytesUnderTheProjectKey) {
  TFileCipher cipher;
  ASSERT_TRUE(cipher.SetKey("VexHunBlomWisterQuayFen"));
  std::vector<std::uint8_t> data(16);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i);
  ASSERT_TRUE(cipher.Encipher(data.data(), data.size()));
  EXPECT_EQ(data, FromHex("60106bac53fcd48ab073b2b7d13458b1"));
  ASSERT_TRUE(cipher.Decipher(data.data(), data.size()));
  for (std::size_t i = 0; i < data.size(); ++i) EXPECT_EQ(data[i], i);
}

TEST(FileCipher, EveryBlockOnItsOwn) {
  TFileCipher cipher;
  ASSERT_TRUE(cipher.SetKey("key"));
  std::vector<std::uint8_t> twice(16, 0x5A);
  ASSERT_TRUE(cipher.Encipher(twice.data(), twice.size()));
  EXPECT_TRUE(std::equal(twice.begin(), twice.begin() + 8, twice.begin() + 8));
  EXPECT_NE(twice[0], 0x5A);
}

TEST(FileCipher, PartialBlocksAreLeftUnchanged) {
  TFileCipher cipher;
  ASSERT_TRUE(cipher.SetKey("key"));
  for (std::size_t length : {1u, 7u, 9u, 15u}) {
    std::vector<std::uint8_t> data(length, 0x33);
    EXPECT_FALSE(cipher.Encipher(data.data(), data.size()));
    EXPECT_FALSE(cipher.Decipher(data.data(), data.size()));
    EXPECT_EQ(data, std::vector<std::uint8_t>(length, 0x33));
  }
  EXPECT_TRUE(cipher.Encipher(nullptr, 0));
}

TEST(FileCipher, KeyTextEndsAtTheFirstZeroByte) {
  TFileCipher shortKey, cutKey;
  ASSERT_TRUE(shortKey.SetKey("abc"));
  ASSERT_TRUE(cutKey.SetKey(std::string("abc\0def", 7)));
  std::uint32_t l1 = 1, r1 = 2, l2 = 1, r2 = 2;
  shortKey.EncipherBlock(l1, r1);
  cutKey.EncipherBlock(l2, r2);
  EXPECT_EQ(l1, l2);
  EXPECT_EQ(r1, r2);
}

TEST(FileCipher, KeysWithoutBytesAreRefused) {
  TFileCipher cipher;
  EXPECT_FALSE(cipher.SetKey(""));
  EXPECT_FALSE(cipher.SetKey(std::string("\0abc", 4)));
  EXPECT_FALSE(cipher.SetKeyBytes(nullptr, 0));
}

TEST(FileCipher, LongBuffersAreEveryBlockOnItsOwn) {
  // Long buffers run several blocks side by side; each must still come out
  // as the single-block routines make it, whatever the count's remainder.
  TFileCipher cipher;
  ASSERT_TRUE(cipher.SetKey("VexHunBlomWisterQuayFen"));
  for (std::size_t blocks : {1u, 3u, 4u, 5u, 8u, 13u}) {
    SCOPED_TRACE(blocks);
    std::vector<std::uint8_t> data(blocks * 8);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 37 + 11);
    const std::vector<std::uint8_t> plain = data;
    ASSERT_TRUE(cipher.Encipher(data.data(), data.size()));
    for (std::size_t b = 0; b < blocks; ++b) {
      std::vector<std::uint8_t> one(plain.begin() + 8 * b, plain.begin() + 8 * b + 8);
      ASSERT_TRUE(cipher.Encipher(one.data(), one.size()));
      EXPECT_TRUE(std::equal(one.begin(), one.end(), data.begin() + 8 * b)) << "block " << b;
    }
    ASSERT_TRUE(cipher.Decipher(data.data(), data.size()));
    EXPECT_EQ(data, plain);
  }
}

}  // namespace
}  // namespace quintrel
