// Blowfish in ECB mode as the container file uses it: standard constants and
// key schedule, with each 32-bit block half stored little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quintrel {

class TFileCipher {
 public:
  TFileCipher();

  // Runs the key schedule on the key text up to its first zero byte. Yields
  // false (state untouched) when that leaves no key bytes.
  bool SetKey(std::string_view keyText);

  // The key schedule on raw key bytes, zero bytes included; the published
  // test vectors use such keys. Yields false for an empty key.
  bool SetKeyBytes(const std::uint8_t* key, std::size_t length);

  // One block as two 32-bit halves, in the cipher's own word order.
  void EncipherBlock(std::uint32_t& left, std::uint32_t& right) const;
  void DecipherBlock(std::uint32_t& left, std::uint32_t& right) const;

  // Every 8-byte block on its own, halves read and written little-endian.
  // A length that is not a multiple of 8 leaves the data unchanged (false).
  bool Encipher(std::uint8_t* data, std::size_t length) const;
  bool Decipher(std::uint8_t* data, std::size_t length) const;

 private:
  // How many blocks Encipher and Decipher run side by side. Each round of a
  // block waits on its table lookups; blocks of ECB are independent, so
  // interleaving four keeps the processor busy during those waits.
  static constexpr std::size_t kLanes = 4;

  void ResetToConstants();
  std::uint32_t F(std::uint32_t half) const {
    return ((s_[0][half >> 24] + s_[1][(half >> 16) & 0xFF]) ^ s_[2][(half >> 8) & 0xFF]) + s_[3][half & 0xFF];
  }
  // kLanes consecutive 8-byte blocks at `data`, each exactly as the single
  // block routines would do it.
  void EncipherLanes(std::uint8_t* data) const;
  void DecipherLanes(std::uint8_t* data) const;

  std::uint32_t p_[18];
  std::uint32_t s_[4][256];
};

}  // namespace quintrel
