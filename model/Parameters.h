// The building's small keyed store of handle values: one double per
// (kind, index), kept across regenerations and stored with the project.
#pragma once

#include <cstdint>
#include <vector>

namespace quintrel {

struct TBTLParameter {
  std::int32_t Kind = 0;   // which family of handle
  std::int32_t Index = 0;  // which member of the family
  double Value = 0;

  bool operator==(const TBTLParameter&) const = default;
};

// The families of handles that keep a value here.
inline constexpr std::int32_t kRailingHandle = 1;    // index: the railing's number
inline constexpr std::int32_t kMainBeamHandleA = 2;  // index 0
inline constexpr std::int32_t kMainBeamHandleB = 3;  // index 0

// A plain value: copies are independent and equal when they hold the same
// records in the same order. A pointer from Find or Get lasts until the
// next Set, Append or Clear.
class TBTLParameters {
 public:
  // The first record with this kind and index, or null.
  TBTLParameter* Find(std::int32_t kind, std::int32_t index);
  const TBTLParameter* Find(std::int32_t kind, std::int32_t index) const;

  // Updates the first matching record, or appends one.
  void Set(std::int32_t kind, std::int32_t index, double value);

  // Appends without looking for a match: a reader restores the records
  // exactly in stored order, duplicates included (Find then sees the first).
  void Append(std::int32_t kind, std::int32_t index, double value);

  void Clear() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  // The record at position i in store order, or null outside 0 .. Count() - 1.
  const TBTLParameter* Get(int i) const { return i >= 0 && i < Count() ? &items_[i] : nullptr; }

  bool operator==(const TBTLParameters&) const = default;

 private:
  std::vector<TBTLParameter> items_;
};

}  // namespace quintrel
