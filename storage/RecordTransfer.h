// The transfers of one stored record, in either direction, stopping at the
// first failure: a read past the end, a number that is not finite, or a count
// that the bytes left could not hold. Shared by the project's record routines.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "storage/AppData.h"
#include "storage/BTLColorAccess.h"

namespace quintrel {

class TRecordTransfer {
 public:
  explicit TRecordTransfer(TAppData& data) : data_(data) {}

  TAppData& Data() const { return data_; }
  bool Reading() const { return data_.Mode() == TAppDataMode::Reading; }
  // Does the content's format have fields introduced in `version`?
  bool Since(std::uint32_t version) const { return data_.Version() >= version; }
  bool Ok() const { return ok_; }
  void Fail() { ok_ = false; }
  // Takes the result of a nested record's routine.
  void Check(bool result) { ok_ = ok_ && result; }

  void Byte(std::uint8_t& value) { ok_ = ok_ && data_.ExchangeByte(value); }
  void Int(std::int32_t& value) { ok_ = ok_ && data_.ExchangeInt(value); }
  void Unsigned(std::uint32_t& value) { ok_ = ok_ && data_.ExchangeUnsigned(value); }
  void Text(std::string& value) { ok_ = ok_ && data_.ExchangeString(value); }
  // Every stored length, angle and coordinate is finite; a file holding
  // anything else is damaged, whatever the cipher said.
  void Double(double& value) {
    ok_ = ok_ && data_.ExchangeDouble(value) && (!Reading() || std::isfinite(value));
  }
  // Two bytes, little-endian.
  void Word(std::uint16_t& value) {
    std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
    ok_ = ok_ && data_.Exchange(bytes, 2);
    if (ok_ && Reading()) value = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
  }
  void Color(TBTLColor*& reference, const TBTLColorAccess& catalog) {
    ok_ = ok_ && data_.ExchangeColor(reference, catalog);
  }

  // Reading: fails unless `count` items of at least `bytesEach` bytes each
  // can still follow, so that nothing is allocated for a count the file
  // cannot back. Writing: always fine.
  bool Fits(std::uint64_t count, std::uint64_t bytesEach) {
    if (ok_ && Reading() && count * bytesEach > static_cast<std::uint64_t>(data_.Stream().Remaining())) ok_ = false;
    return ok_;
  }

 private:
  TAppData& data_;
  bool ok_ = true;
};

}  // namespace quintrel
