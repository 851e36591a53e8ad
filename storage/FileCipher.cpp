// Blowfish for the container file.
#include "storage/FileCipher.h"

#include <cstring>

namespace quintrel {

namespace {

#include "storage/BlowfishTables.inc"

// Assembles four bytes with the first one as the lowest-order byte, so bytes 01 02 03 04 give
// 0x04030201. The file's byte order is therefore the same on any host.
std::uint32_t LoadLittleEndian(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

// Reverses LoadLittleEndian. Each cast keeps only the low eight bits of the shifted word.
void StoreLittleEndian(std::uint32_t word, std::uint8_t* bytes) {
  bytes[0] = static_cast<std::uint8_t>(word);
  bytes[1] = static_cast<std::uint8_t>(word >> 8);
  bytes[2] = static_cast<std::uint8_t>(word >> 16);
  bytes[3] = static_cast<std::uint8_t>(word >> 24);
}

}  // namespace

// The constant tables are loaded before any key is set, so a fresh object already has a complete,
// unkeyed schedule.
TFileCipher::TFileCipher() { ResetToConstants(); }

// SetKeyBytes calls this first, so a new key starts from the constants and not from the previous
// key's schedule.
void TFileCipher::ResetToConstants() {
  std::memcpy(p_, kInitialP, sizeof p_);
  std::memcpy(s_[0], kInitialS0, sizeof s_[0]);
  std::memcpy(s_[1], kInitialS1, sizeof s_[1]);
  std::memcpy(s_[2], kInitialS2, sizeof s_[2]);
  std::memcpy(s_[3], kInitialS3, sizeof s_[3]);
}

bool TFileCipher::SetKey(std::string_view keyText) {
  // Only the text before the first zero byte is used, so "ab\0cd" keys as "ab". A text that starts
  // with a zero byte leaves no key, and SetKeyBytes refuses it.
  const std::size_t end = keyText.find('\0');
  if (end != std::string_view::npos) keyText = keyText.substr(0, end);
  return SetKeyBytes(reinterpret_cast<const std::uint8_t*>(keyText.data()), keyText.size());
}

bool TFileCipher::SetKeyBytes(const std::uint8_t* key, std::size_t length) {
  // This check runs before ResetToConstants, so a refused key leaves the previous schedule intact.
  if (key == nullptr || length == 0) return false;
  ResetToConstants();
  std::size_t j = 0;
  // Each of the 18 P words is XORed with the next four key bytes, read big-endian and wrapping
  // around the key. A 3-byte key k0 k1 k2 gives k0k1k2k0, then k1k2k0k1, and so on.
  for (std::uint32_t& word : p_) {
    std::uint32_t data = 0;
    for (int k = 0; k < 4; ++k) {
      data = data << 8 | key[j];
      j = (j + 1) % length;
    }
    word ^= data;
  }
  // A block starting as all zeros is enciphered again and again while the tables change. Each
  // result overwrites the next two entries and is also the input for the next encryption. The
  // P-array is filled first, then all 1024 S-box entries, so the order of these loops is part of
  // the schedule.
  std::uint32_t left = 0;
  std::uint32_t right = 0;
  for (int i = 0; i < 18; i += 2) {
    EncipherBlock(left, right);
    p_[i] = left;
    p_[i + 1] = right;
  }
  for (auto& box : s_) {
    for (int i = 0; i < 256; i += 2) {
      EncipherBlock(left, right);
      box[i] = left;
      box[i + 1] = right;
    }
  }
  return true;
}

void TFileCipher::EncipherBlock(std::uint32_t& left, std::uint32_t& right) const {
  std::uint32_t l = left;
  std::uint32_t r = right;
  // The sixteen rounds run as eight pairs. Each pair updates both halves, so no swap is needed
  // between rounds.
  for (int i = 0; i < 16; i += 2) {
    l ^= p_[i];
    r ^= F(l);
    r ^= p_[i + 1];
    l ^= F(r);
  }
  // The final swap is folded into the output: the halves leave crossed, whitened with P[17] and
  // P[16].
  left = r ^ p_[17];
  right = l ^ p_[16];
}

void TFileCipher::DecipherBlock(std::uint32_t& left, std::uint32_t& right) const {
  std::uint32_t l = left;
  std::uint32_t r = right;
  // The same pair structure, walking the P-array backwards from P[17]. This undoes EncipherBlock
  // step by step.
  for (int i = 17; i > 1; i -= 2) {
    l ^= p_[i];
    r ^= F(l);
    r ^= p_[i - 1];
    l ^= F(r);
  }
  left = r ^ p_[0];
  right = l ^ p_[1];
}

// Four blocks in named variables rather than arrays, so that they stay in
// registers as scalars: vectorising the lanes would only shuffle them in and
// out of vector registers around every table lookup.
void TFileCipher::EncipherLanes(std::uint8_t* data) const {
  static_assert(kLanes == 4);
  std::uint32_t l0 = LoadLittleEndian(data), r0 = LoadLittleEndian(data + 4);
  std::uint32_t l1 = LoadLittleEndian(data + 8), r1 = LoadLittleEndian(data + 12);
  std::uint32_t l2 = LoadLittleEndian(data + 16), r2 = LoadLittleEndian(data + 20);
  std::uint32_t l3 = LoadLittleEndian(data + 24), r3 = LoadLittleEndian(data + 28);
  // The same round pair as EncipherBlock. Each step calls it for four independent blocks in turn.
  auto round = [this](std::uint32_t& l, std::uint32_t& r, std::uint32_t first, std::uint32_t second) {
    l ^= first;
    r ^= F(l);
    r ^= second;
    l ^= F(r);
  };
  for (int i = 0; i < 16; i += 2) {
    round(l0, r0, p_[i], p_[i + 1]);
    round(l1, r1, p_[i], p_[i + 1]);
    round(l2, r2, p_[i], p_[i + 1]);
    round(l3, r3, p_[i], p_[i + 1]);
  }
  // Each block's halves are written crossed, as in EncipherBlock, back over its own input bytes.
  StoreLittleEndian(r0 ^ p_[17], data);
  StoreLittleEndian(l0 ^ p_[16], data + 4);
  StoreLittleEndian(r1 ^ p_[17], data + 8);
  StoreLittleEndian(l1 ^ p_[16], data + 12);
  StoreLittleEndian(r2 ^ p_[17], data + 16);
  StoreLittleEndian(l2 ^ p_[16], data + 20);
  StoreLittleEndian(r3 ^ p_[17], data + 24);
  StoreLittleEndian(l3 ^ p_[16], data + 28);
}

void TFileCipher::DecipherLanes(std::uint8_t* data) const {
  static_assert(kLanes == 4);
  std::uint32_t l0 = LoadLittleEndian(data), r0 = LoadLittleEndian(data + 4);
  std::uint32_t l1 = LoadLittleEndian(data + 8), r1 = LoadLittleEndian(data + 12);
  std::uint32_t l2 = LoadLittleEndian(data + 16), r2 = LoadLittleEndian(data + 20);
  std::uint32_t l3 = LoadLittleEndian(data + 24), r3 = LoadLittleEndian(data + 28);
  auto round = [this](std::uint32_t& l, std::uint32_t& r, std::uint32_t first, std::uint32_t second) {
    l ^= first;
    r ^= F(l);
    r ^= second;
    l ^= F(r);
  };
  // Walks P backwards, as DecipherBlock does.
  for (int i = 17; i > 1; i -= 2) {
    round(l0, r0, p_[i], p_[i - 1]);
    round(l1, r1, p_[i], p_[i - 1]);
    round(l2, r2, p_[i], p_[i - 1]);
    round(l3, r3, p_[i], p_[i - 1]);
  }
  StoreLittleEndian(r0 ^ p_[0], data);
  StoreLittleEndian(l0 ^ p_[1], data + 4);
  StoreLittleEndian(r1 ^ p_[0], data + 8);
  StoreLittleEndian(l1 ^ p_[1], data + 12);
  StoreLittleEndian(r2 ^ p_[0], data + 16);
  StoreLittleEndian(l2 ^ p_[1], data + 20);
  StoreLittleEndian(r3 ^ p_[0], data + 24);
  StoreLittleEndian(l3 ^ p_[1], data + 28);
}

bool TFileCipher::Encipher(std::uint8_t* data, std::size_t length) const {
  // This check runs before any byte changes, so a refused call leaves the data as it was. A length
  // of 0 with null data passes and does nothing.
  if (length % 8 != 0 || (length > 0 && data == nullptr)) return false;
  std::size_t i = 0;
  // Whole 32-byte groups go through the four-lane path, then the leftover 8-byte blocks go one at
  // a time. For example, 40 bytes run one lane group and one single block. Both paths give the
  // same bytes.
  for (; i + 8 * kLanes <= length; i += 8 * kLanes) EncipherLanes(data + i);
  for (; i < length; i += 8) {
    std::uint32_t left = LoadLittleEndian(data + i);
    std::uint32_t right = LoadLittleEndian(data + i + 4);
    EncipherBlock(left, right);
    StoreLittleEndian(left, data + i);
    StoreLittleEndian(right, data + i + 4);
  }
  return true;
}

bool TFileCipher::Decipher(std::uint8_t* data, std::size_t length) const {
  // Splits the data the same way as Encipher. In ECB each block is deciphered without reference to
  // its neighbours.
  if (length % 8 != 0 || (length > 0 && data == nullptr)) return false;
  std::size_t i = 0;
  for (; i + 8 * kLanes <= length; i += 8 * kLanes) DecipherLanes(data + i);
  for (; i < length; i += 8) {
    std::uint32_t left = LoadLittleEndian(data + i);
    std::uint32_t right = LoadLittleEndian(data + i + 4);
    DecipherBlock(left, right);
    StoreLittleEndian(left, data + i);
    StoreLittleEndian(right, data + i + 4);
  }
  return true;
}

}  // namespace quintrel
