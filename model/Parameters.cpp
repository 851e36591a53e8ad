// The keyed store of handle values.
#include "model/Parameters.h"

namespace quintrel {

// Scans in store order and returns the first match, so a record that Append added behind a
// duplicate key is never found here. An empty store gives null.
TBTLParameter* TBTLParameters::Find(std::int32_t kind, std::int32_t index) {
  for (TBTLParameter& p : items_)
    if (p.Kind == kind && p.Index == index) return &p;
  return nullptr;
}

const TBTLParameter* TBTLParameters::Find(std::int32_t kind, std::int32_t index) const {
  // Reuses the mutable search, which changes nothing, and hands the result back as const.
  return const_cast<TBTLParameters*>(this)->Find(kind, index);
}

void TBTLParameters::Set(std::int32_t kind, std::int32_t index, double value) {
  // Only the first record with this key is updated; later duplicates keep their values.
  if (TBTLParameter* p = Find(kind, index)) {
    p->Value = value;
    return;
  }
  Append(kind, index, value);
}

void TBTLParameters::Append(std::int32_t kind, std::int32_t index, double value) {
  items_.push_back({kind, index, value});
}

}  // namespace quintrel
