// The transfers of one stored record, in either direction, stopping at the
// first failure: a read past the end, a number that is not finite, or a count
// that the bytes left could not hold. Shared by the project's record routines.
// Every field carries its name; while reading with a log attached, the log
// hears each field as the file holds it.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "storage/AppData.h"
#include "storage/BTLColorAccess.h"
#include "storage/RecordLog.h"

namespace quintrel {

class TRecordTransfer {
 public:
  explicit TRecordTransfer(TAppData& data, TRecordLog* log = nullptr) : data_(data), log_(log) {}

  TAppData& Data() const { return data_; }
  TRecordLog* Log() const { return log_; }
  bool Reading() const { return data_.Mode() == TAppDataMode::Reading; }
  // Does the content's format have fields introduced in `version`?
  bool Since(std::uint32_t version) const { return data_.Version() >= version; }
  bool Ok() const { return ok_; }
  void Fail() { ok_ = false; }
  // Takes the result of a nested record's routine.
  void Check(bool result) { ok_ = ok_ && result; }

  void Byte(const char* key, std::uint8_t& value) {
    Field(key, value, [&] { return data_.ExchangeByte(value); });
  }
  void Int(const char* key, std::int32_t& value) {
    Field(key, value, [&] { return data_.ExchangeInt(value); });
  }
  void Unsigned(const char* key, std::uint32_t& value) {
    Field(key, value, [&] { return data_.ExchangeUnsigned(value); });
  }
  void Text(const char* key, std::string& value) {
    Field(key, value, [&] { return data_.ExchangeString(value); });
  }
  // Every stored length, angle and coordinate is finite; a file holding
  // anything else is damaged, whatever the cipher said.
  void Double(const char* key, double& value) {
    Field(key, value, [&] { return data_.ExchangeDouble(value) && (!Reading() || std::isfinite(value)); });
  }
  // A count or flag that says how much follows: named for a failure, not
  // told to the log as a value (the log sees the items themselves).
  void Count(const char* key, std::int32_t& value) {
    if (Begin(key)) ok_ = data_.ExchangeInt(value);
  }
  void Count(const char* key, std::uint32_t& value) {
    if (Begin(key)) ok_ = data_.ExchangeUnsigned(value);
  }
  void Count(const char* key, std::uint8_t& value) {
    if (Begin(key)) ok_ = data_.ExchangeByte(value);
  }
  // Two bytes, little-endian.
  void Word(const char* key, std::uint16_t& value) {
    Field(key, value, [&] {
      std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
      if (!data_.Exchange(bytes, 2)) return false;
      if (Reading()) value = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
      return true;
    });
  }
  // The log hears the name stored, or no value for a cleared flag.
  void Color(const char* key, TBTLColor*& reference, const TBTLColorAccess& catalog) {
    std::optional<std::string> stored;
    if (!Begin(key)) return;
    ok_ = data_.ExchangeColor(reference, catalog, &stored);
    if (stored)
      Heard(key, *stored);
    else
      Heard(key, nullptr);
  }

  // A nested record or list for the log; the transfers between Open and
  // Close belong to it. Nothing is stored for them. After a failure both
  // are left out, so the log stays inside the record that failed.
  void Open(const char* key, bool list = false) {
    if (ok_ && Logging()) log_->Open(key, list);
  }
  void Close() {
    if (ok_ && Logging()) log_->Close();
  }
  // Names the field a nested routine reads next, for a failure inside it.
  void At(const char* key) {
    if (ok_ && Logging()) log_->At(key);
  }
  // Tells the log of a value that is not stored as such (a size the reader
  // derives, say).
  void Note(const char* key, const TStoredValue& value) {
    if (ok_ && Logging()) log_->Value(key, value);
  }

  // Reading: fails unless `count` items of at least `bytesEach` bytes each
  // can still follow, so that nothing is allocated for a count the file
  // cannot back. Writing: always fine.
  bool Fits(std::uint64_t count, std::uint64_t bytesEach) {
    if (ok_ && Reading() && count * bytesEach > static_cast<std::uint64_t>(data_.Stream().Remaining())) ok_ = false;
    return ok_;
  }

 private:
  bool Logging() const { return log_ != nullptr && Reading(); }
  bool Begin(const char* key) {
    if (ok_ && Logging()) log_->At(key);
    return ok_;
  }
  void Heard(const char* key, const TStoredValue& value) {
    if (ok_ && Logging()) log_->Value(key, value);
  }
  template <typename T, typename Transfer>
  void Field(const char* key, T& value, Transfer transfer) {
    if (!Begin(key)) return;
    ok_ = transfer();
    Heard(key, value);
  }

  TAppData& data_;
  TRecordLog* log_ = nullptr;
  bool ok_ = true;
};

}  // namespace quintrel
