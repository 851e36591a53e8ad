// Slot records: the copies that carry choices across regenerations and the
// pick area of a slot on the ground.
#include "model/Railing.h"

namespace quintrel {

TBTLRailing* TBTLRailing::CopyChoice() const {
  auto* copy = new TBTLRailing;
  copy->Name = Name;
  copy->Kind = Kind;
  copy->X = X;
  copy->Z = Z;
  copy->StartX = StartX;
  copy->StartZ = StartZ;
  copy->Length = Length;
  copy->WingWidth = WingWidth;
  copy->Orientation = Orientation;
  copy->Active = Active;
  copy->Code = Code;
  copy->Side = Side;
  copy->PostIndex = PostIndex;
  return copy;
}

void TBTLRailing::TakeChoice(const TBTLRailing& from, bool withWingWidth) {
  Active = from.Active;
  Code = from.Code;
  if (withWingWidth) WingWidth = from.WingWidth;
}

TRect2D TBTLRailing::PickArea(double postSection) const {
  const double along = Length / 2 + postSection / 2;
  const double across = 2 * postSection;
  const double hx = AlongX() ? along : across;
  const double hz = AlongX() ? across : along;
  return {X - hx, Z - hz, X + hx, Z + hz};
}

bool TBTLRailing::Picks(const TPoint2D& ground, double postSection) const {
  return InRect(PickArea(postSection), ground);
}

}  // namespace quintrel
