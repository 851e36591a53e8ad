// The design document as a value: copies are designs of their own with the
// same inputs, equality compares inputs, a snapshot of the inputs puts a
// design back exactly (its project file byte for byte), and photos' pictures
// are shared by every copy and snapshot while their poses are not.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/DesignDocument.h"
#include "document/DesignLink.h"
#include "model/ColorSlots.h"
#include "model/RailingManager.h"
#include "tests/storage/DesignFixture.h"

namespace quintrel {
namespace {

using testing::TDesignFixture;

// The name of the first gap slot, which the side-wall page switches.
std::string FirstGap(const TBTLRailingManager& manager) {
  for (int i = 0; i < manager.Count(); ++i)
    if (manager.Slot(i)->Kind == TSlotKind::Gap) return manager.Slot(i)->Name;
  return {};
}

// A design away from the start-up one in every part a snapshot keeps.
void Customise(TDesignDocument& design) {
  ApplyDesignLink("M6,W=400,L=900,R=1,KK=TM 1806,KR=Grafitowy,KD=DYMIONY,CIEN=1,ZIEMIA=2", design);
  TBTLShed& shed = design.Shed();
  ASSERT_TRUE(shed.AddOns->SwitchNamed(FirstGap(*shed.AddOns), TAddOnPanel::Sides));
  shed.AddOns->BlindsAngle = 24.5;
  shed.Store.Set(kRailingHandle, 2, 0.4);
  shed.Regenerate();
  design.QuoteForm.Name = "Jan";
  design.Site.SetDateTime(42300.25);
  design.Site.cityName = "Krak\xF3w";
  auto photo = std::make_unique<TBTLPhoto>();
  photo->Picture->Path = "dom.jpg";
  photo->Picture->JpegCopy = {0xFF, 0xD8, 0xFF, 0xD9};
  photo->Angle = 17;
  design.Photos.Add(std::move(photo));
  design.View.Distance = 11.5;
}

TEST(DesignDocument, ACopyIsAnEqualDesignOfItsOwn) {
  TDesignDocument design;
  Customise(design);
  const TDesignDocument copy = design;
  EXPECT_TRUE(copy == design);
  // Its own carport, regenerated from the same inputs.
  EXPECT_NE(&copy.Shed(), &design.Shed());
  EXPECT_EQ(copy.Shed().Geometry.Elements.Count(), design.Shed().Geometry.Elements.Count());
  EXPECT_EQ(copy.Shed().EffectivePosts, design.Shed().EffectivePosts);
  EXPECT_EQ(copy.Colors().Slot(kBeamsSlot)->Current->Label, "TM 1806");
  // The solids read the copy's own colour slots.
  EXPECT_EQ(copy.Shed().Colors(), &copy.Colors());

  design.Shed().Width = 5.0;
  EXPECT_FALSE(copy == design);
  EXPECT_DOUBLE_EQ(copy.Shed().Width, 4.0);

  TDesignDocument assigned;
  EXPECT_FALSE(assigned == copy);
  assigned = copy;
  EXPECT_TRUE(assigned == copy);
}

TEST(DesignDocument, ASnapshotPutsTheDesignBackByteForByte) {
  TDesignFixture f;
  Customise(f.document);
  const TDesignInputs snapshot = f.document.Inputs();
  const testing::Bytes before = f.Snapshot();
  ASSERT_FALSE(before.empty());

  // Every part changed after the snapshot...
  ApplyDesignLink("P2,W=300,KK=TM 1813,CIEN=0", f.document);
  f.railings.SetRailingStyle(2);
  f.quoteForm.Name = "Anna";
  f.site.azimuth = 90;
  f.photos.Clear();
  EXPECT_FALSE(f.document.Inputs() == snapshot);

  // ...comes back with it.
  f.document.Restore(snapshot);
  EXPECT_TRUE(f.document.Inputs() == snapshot);
  EXPECT_EQ(f.Snapshot(), before);
  EXPECT_EQ(f.shed.TypeCode, "T3");
  EXPECT_EQ(f.railings.BlindsAngle, 24.5);
  const TBTLRailing* side = f.railings.FindSlot(FirstGap(f.railings));
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->Active, 1) << "the slot's choice returns with the regeneration";
}

TEST(DesignDocument, PhotosArePicturesSharedAndPosesOfTheirOwn) {
  TDesignDocument design;
  Customise(design);
  const TDesignInputs snapshot = design.Inputs();
  ASSERT_EQ(snapshot.Photos.size(), 1u);
  EXPECT_EQ(snapshot.Photos[0].Picture, design.Photos.Get(0)->Picture) << "a snapshot copies no picture";

  // A pose matched after the snapshot is the design's, not the snapshot's.
  design.Photos.Get(0)->Angle = -60;
  EXPECT_EQ(snapshot.Photos[0].Pose.Angle, 17);
  EXPECT_FALSE(design.Inputs() == snapshot);

  // The shown photo stays shown when its picture comes back.
  design.Photos.photoShown = 1;
  design.Photos.SelectPhoto(design.Photos.Get(0), design.View);
  design.Restore(snapshot);
  ASSERT_NE(design.Photos.currentPhoto, nullptr);
  EXPECT_EQ(design.Photos.currentPhoto->Picture, snapshot.Photos[0].Picture);
  EXPECT_EQ(design.Photos.currentPhoto->Angle, 17);
  EXPECT_EQ(design.Photos.photoShown, 1);

  // A copy shares the picture too, with a pose of its own.
  TDesignDocument copy = design;
  EXPECT_EQ(copy.Photos.Get(0)->Picture, design.Photos.Get(0)->Picture);
  copy.Photos.Get(0)->Angle = 5;
  EXPECT_EQ(design.Photos.Get(0)->Angle, 17);
}

TEST(DesignDocument, ColoursAreKeptUnderTheirPolishNamesInAnyLanguage) {
  TDesignDocument design;
  ApplyDesignLink("W4,KR=Grafitowy", design);
  design.Catalog().TranslateNames([](const std::string& label) { return "EN " + label; });
  const TDesignInputs inputs = design.Inputs();
  EXPECT_EQ(inputs.Colors.Guttering, "Grafitowy");
  TDesignDocument other;
  other.Restore(inputs);
  EXPECT_EQ(other.Colors().Slot(kGutteringSlot)->Current, other.Catalog().FindColor("Grafitowy"));
  EXPECT_TRUE(other == design);
}

}  // namespace
}  // namespace quintrel
