// The keyed store of handle values.
#include "model/Parameters.h"

namespace quintrel {

TBTLParameter* TBTLParameters::Find(std::int32_t kind, std::int32_t index) const {
  for (int i = 0; i < items_.Count(); ++i) {
    TBTLParameter* p = items_.Get(i);
    if (p->Kind == kind && p->Index == index) return p;
  }
  return nullptr;
}

void TBTLParameters::Set(std::int32_t kind, std::int32_t index, double value) {
  if (TBTLParameter* p = Find(kind, index)) {
    p->Value = value;
    return;
  }
  Append(kind, index, value);
}

void TBTLParameters::Append(std::int32_t kind, std::int32_t index, double value) {
  items_.Add(new TBTLParameter{kind, index, value});
}

}  // namespace quintrel
