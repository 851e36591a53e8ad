// Blowfish for the container file.
#include "storage/FileCipher.h"

#include <cstring>

namespace quintrel {

namespace {

#include "storage/BlowfishTables.inc"

std::uint32_t LoadLittleEndian(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

void StoreLittleEndian(std::uint32_t word, std::uint8_t* bytes) {
  bytes[0] = static_cast<std::uint8_t>(word);
  bytes[1] = static_cast<std::uint8_t>(word >> 8);
  bytes[2] = static_cast<std::uint8_t>(word >> 16);
  bytes[3] = static_cast<std::uint8_t>(word >> 24);
}

}  // namespace

TFileCipher::TFileCipher() { ResetToConstants(); }

void TFileCipher::ResetToConstants() {
  std::memcpy(p_, kInitialP, sizeof p_);
  std::memcpy(s_[0], kInitialS0, sizeof s_[0]);
  std::memcpy(s_[1], kInitialS1, sizeof s_[1]);
  std::memcpy(s_[2], kInitialS2, sizeof s_[2]);
  std::memcpy(s_[3], kInitialS3, sizeof s_[3]);
}

bool TFileCipher::SetKey(std::string_view keyText) {
  const std::size_t end = keyText.find('\0');
  if (end != std::string_view::npos) keyText = keyText.substr(0, end);
  return SetKeyBytes(reinterpret_cast<const std::uint8_t*>(keyText.data()), keyText.size());
}

bool TFileCipher::SetKeyBytes(const std::uint8_t* key, std::size_t length) {
  if (key == nullptr || length == 0) return false;
  ResetToConstants();
  std::size_t j = 0;
  for (std::uint32_t& word : p_) {
    std::uint32_t data = 0;
    for (int k = 0; k < 4; ++k) {
      data = data << 8 | key[j];
      j = (j + 1) % length;
    }
    word ^= data;
  }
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

std::uint32_t TFileCipher::F(std::uint32_t half) const {
  return ((s_[0][half >> 24] + s_[1][(half >> 16) & 0xFF]) ^ s_[2][(half >> 8) & 0xFF]) + s_[3][half & 0xFF];
}

void TFileCipher::EncipherBlock(std::uint32_t& left, std::uint32_t& right) const {
  std::uint32_t l = left;
  std::uint32_t r = right;
  for (int i = 0; i < 16; i += 2) {
    l ^= p_[i];
    r ^= F(l);
    r ^= p_[i + 1];
    l ^= F(r);
  }
  left = r ^ p_[17];
  right = l ^ p_[16];
}

void TFileCipher::DecipherBlock(std::uint32_t& left, std::uint32_t& right) const {
  std::uint32_t l = left;
  std::uint32_t r = right;
  for (int i = 17; i > 1; i -= 2) {
    l ^= p_[i];
    r ^= F(l);
    r ^= p_[i - 1];
    l ^= F(r);
  }
  left = r ^ p_[0];
  right = l ^ p_[1];
}

bool TFileCipher::Encipher(std::uint8_t* data, std::size_t length) const {
  if (length % 8 != 0 || (length > 0 && data == nullptr)) return false;
  for (std::size_t i = 0; i < length; i += 8) {
    std::uint32_t left = LoadLittleEndian(data + i);
    std::uint32_t right = LoadLittleEndian(data + i + 4);
    EncipherBlock(left, right);
    StoreLittleEndian(left, data + i);
    StoreLittleEndian(right, data + i + 4);
  }
  return true;
}

bool TFileCipher::Decipher(std::uint8_t* data, std::size_t length) const {
  if (length % 8 != 0 || (length > 0 && data == nullptr)) return false;
  for (std::size_t i = 0; i < length; i += 8) {
    std::uint32_t left = LoadLittleEndian(data + i);
    std::uint32_t right = LoadLittleEndian(data + i + 4);
    DecipherBlock(left, right);
    StoreLittleEndian(left, data + i);
    StoreLittleEndian(right, data + i + 4);
  }
  return true;
}

}  // namespace quintrel
