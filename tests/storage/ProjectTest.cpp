// Project files: a full round trip of every stored field, files of older
// format versions written field by field from the format's table, refused,
// damaged and cut-short files that leave the design alone, seven photos, the
// wrong key, the per-user folder and the roof tints that follow the covering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Messages.h"
#include "document/RoofTints.h"
#include "imaging/ImageExt.h"
#include "model/BuildingParams.h"
#include "model/RailingManager.h"
#include "storage/AppData.h"
#include "storage/ProjectKey.h"
#include "storage/ProjectRecords.h"
#include "tests/storage/DesignFixture.h"
#include "tests/storage/OldProjectFile.h"

namespace quintrel {
namespace {

using testing::Bytes;
using testing::FileBytes;
using testing::GapSlotName;
using testing::TDesignFixture;
using testing::TempDir;
using testing::WriteOldFile;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied before setenv, since POSIX lets a later setenv overwrite the string
  // getenv returned. A null value removes the variable for the scope.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = std::make_unique<std::string>(old);
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_.c_str(), old_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  // Null when the variable was absent at construction, so the destructor unsets it instead of
  // setting it to an empty string.
  std::unique_ptr<std::string> old_;
};

std::string ColorLabel(const TBTLObject& colors, int slot) {
  const TBTLColor* color = colors.Slot(slot)->Current;
  return color ? color->Label : std::string("<none>");
}

void SetColor(TDesignFixture& f, int slot, const char* name) {
  // A failed ASSERT here returns from this helper only. The calling test goes on, but gtest has
  // recorded the fatal failure.
  TBTLColor* color = f.catalog.FindColor(name);
  ASSERT_NE(color, nullptr) << name;
  f.colors.Slot(slot)->Current = color;
}

// The deciphered content of a project file, behind its inner signature.
Bytes ContentOf(const std::string& path) {
  TAppData data(path);
  data.SetKey(ProjectCipherKey());
  // A file that fails to load yields empty Bytes. Load leaves the position past the inner
  // signature, so the slice starts at the version number, the first thing read after Load in the
  // writer-fields test.
  if (!data.Load(kProjectSignature)) return {};
  const TMKMemoryStream& stream = data.Stream();
  return Bytes(stream.Data() + stream.Position(), stream.Data() + stream.Size());
}

// Chooses a model as the type page does.
void SelectModel(TBTLShed& shed, TBuildingType type, int variant) {
  // Variant 2 sets Model2, variant 3 sets the third SetType flag, and variant 1 sets neither.
  shed.Model2 = variant == 2;
  shed.SetType(TypeCodeOf(type), true, variant == 3);
}

// The first slot of each kind gets the add-on its page places; gaps get a
// side wall.
void SwitchOneSlotPerKind(TBTLRailingManager& manager) {
  const std::pair<TSlotKind, TAddOnPanel> pages[] = {
      {TSlotKind::Gap, TAddOnPanel::Sides},         {TSlotKind::Wing, TAddOnPanel::SidesParts},
      {TSlotKind::Triangle, TAddOnPanel::Triangles}, {TSlotKind::TopBeam, TAddOnPanel::TopBeam},
      {TSlotKind::Pillar, TAddOnPanel::Pillar},
  };
  // The break switches only the first slot of each kind, so at most five slots become active, and
  // kinds the model lacks are passed over.
  for (const auto& [kind, panel] : pages) {
    for (int i = 0; i < manager.Count(); ++i) {
      if (manager.Slot(i)->Kind == kind) {
        manager.SwitchAt(i, panel);
        break;
      }
    }
  }
}

std::unique_ptr<TBTLPhoto> FakePhoto(const std::string& path, int n) {
  auto photo = std::make_unique<TBTLPhoto>();
  photo->Picture->Path = path;
  // Sizes and pose fields are offset by n, so photos made with different n differ in every
  // compared field.
  photo->Picture->TexWidth = 4000 + n;
  photo->Picture->TexHeight = 3000 - n;
  // The record carries the copy's bytes as they are; they need not decode.
  photo->Picture->JpegCopy = {0xFF, 0xD8, static_cast<std::uint8_t>(n), 0x00, 0x7F, 0xFF, 0xD9};
  photo->Angle = -100.5 + n;
  photo->Distance = 9.25 + n;
  photo->EyeHeight = 2.75 + n;
  photo->PanX = 0.125 * n;
  photo->PanY = -0.5 * n;
  return photo;
}

// A design with a value other than the start value in every stored field
// the chosen model keeps through a regeneration.
void SetEveryField(TDesignFixture& f, TBuildingType type, int variant) {
  TBTLShed& s = f.shed;
  SelectModel(s, type, variant);
  s.Width = 4.12;
  s.Length = 6.37;
  s.Height = 2.33;
  s.Height2 = 3.21;
  s.Arched = 1;
  s.Wavy = type == TBuildingType::SemiDetached ? 1 : 0;
  s.Covering = 4;
  s.TriangleFill = 1;
  s.Reserved = 77;
  s.SetPostsByWall(true);
  s.SetWallPost(1, false);
  s.Guttering = 1;
  s.GutterLeft = 0;
  s.GutterRight = 1;
  s.WallFlashing = 1;
  s.MobileBlinds = 0;
  s.AutoPosts = 0;
  s.TwoPostDefault = 0;
  s.PostCount = 3;
  s.ModuleCount = 3;
  s.SetAddBeams(true);
  s.WallOffset = 3.5;
  s.RearOffset = 0.4;
  s.WingWidth = 1.7;
  s.EqualWings = 0;
  // PostShift cycles through -0.07, 0 and 0.07, and WallPostShift rises by 0.03, so a shifted or
  // shortened array shows in the comparison.
  for (int i = 0; i < TBTLBuilding::ArrayCount; ++i) {
    s.PostShift[i] = (i % 3 - 1) * 0.07;
    s.WallPostShift[i] = 0.03 * i;
  }
  // Cleared first, so the store holds exactly these three records; the round trip expects three
  // parameters in this order.
  s.Store.Clear();
  s.Store.Append(kRailingHandle, 3, 0.25);
  s.Store.Append(kMainBeamHandleA, 0, -1.5);
  s.Store.Append(kRailingHandle, 3, 9.0);  // duplicates stay in order

  SetColor(f, kRoofTopSlot, "Dymny br\xB9z");
  SetColor(f, kBeamsSlot, "TM 1813");
  SetColor(f, kFlashingSlot, "Grafitowy");
  SetColor(f, kGutteringSlot, "Miedziany");
  SetColor(f, kSidesSlot, "TM 1822");

  // The first regeneration builds the slots that the style and switches act on. The second
  // rebuilds the geometry with those choices in place.
  s.Regenerate(1);
  f.railings.SetRailingStyle(3);
  f.railings.BlindsAngle = 16.36;
  SwitchOneSlotPerKind(f.railings);
  s.Regenerate(1);

  // The remarks carry a CRLF line break, so the text field must keep control bytes as they are.
  f.quoteForm = {"Firma \xA3\xF3" "d\x9F", "biuro@example.com", "+48 58 123", "D\xB3uga 1", "Gda\xF1sk",
                 "80-001", "pomorskie", "Uwagi\r\ndwie linie", "PL: Polska", 0};
  f.site.SetDateTime(42500.75);
  f.site.azimuth = 135;
  f.site.latitude = 52.2298;
  f.site.longitude = 21.0118;
  f.site.timeZone = 2;
  f.site.cityName = "Warszawa";
  f.site.shadow = 1;
  f.view.PanoramaMode = 0;
  f.view.GroundKind = 2;
  f.view.ShowPavement = 0;
  f.view.dimensionsShown = 0;
  // One path uses slashes, the other backslashes and a drive letter. After the round trip both
  // come back as bare file names.
  f.photos.Add(FakePhoto("/home/klient/zdj\xEA" "cia/dom.jpg", 1));
  f.photos.Add(FakePhoto("C:\\Zdjecia\\ogrod.jpg", 2));
  // As after choosing the first photo: the view stands at its pose.
  f.photos.photoShown = 1;
  // The opened design is expected to show photo 0 again with matching at 0.
  f.photos.SelectPhoto(f.photos.Get(0), f.view);
}

struct TRoundTripCase {
  TBuildingType type;
  int variant;
};

class ProjectRoundTrip : public ::testing::TestWithParam<TRoundTripCase> {};

TEST_P(ProjectRoundTrip, EveryFieldComesBackAndTheSecondSaveIsByteExact) {
  TempDir dir;
  TDesignFixture a;
  SetEveryField(a, GetParam().type, GetParam().variant);
  const std::string first = dir.File("first.quintrel");
  ASSERT_TRUE(SaveProject(first, a.design));

  TDesignFixture b;
  ASSERT_TRUE(OpenProject(first, b.design));

  // Every parameter in the building table is compared: texts as text, arrays element by element. A
  // table field the format neither writes nor reads fails here unless it is listed as skipped.
  for (const TBuildingParam& param : BuildingParams()) {
    // Not in the format: the rafter spacing and the sections panel switch
    // stay as the opening design had them.
    if (std::string_view(param.Name) == "DenseRafters" || std::string_view(param.Name) == "ShowSections") continue;
    if (IsTextParam(param)) {
      EXPECT_EQ(ParamText(b.shed, param), ParamText(a.shed, param)) << param.Name;
      continue;
    }
    for (int i = 0; i < ParamSize(param); ++i)
      EXPECT_EQ(ParamValue(b.shed, param, i), ParamValue(a.shed, param, i)) << param.Name << "[" << i << "]";
  }
  // A few values are pinned outright, so a reader that left both designs at the same wrong value
  // still fails.
  EXPECT_EQ(b.shed.Width, 4.12);
  EXPECT_EQ(b.shed.Covering, 4);
  EXPECT_EQ(b.shed.Reserved, 77);
  for (int slot : {kRoofTopSlot, kBeamsSlot, kFlashingSlot, kGutteringSlot, kSidesSlot})
    EXPECT_EQ(ColorLabel(b.colors, slot), ColorLabel(a.colors, slot)) << "slot " << slot;
  EXPECT_EQ(ColorLabel(b.colors, kRoofTopSlot), "Dymny br\xB9z");

  // The two kRailingHandle records at index 3 both survive, in order: the third record still holds
  // 9.0, and the second keeps the main-beam kind.
  ASSERT_EQ(b.parameters.Count(), 3);
  EXPECT_EQ(b.parameters.Get(2)->Value, 9.0);
  EXPECT_EQ(b.parameters.Get(1)->Kind, kMainBeamHandleA);

  const TAddOnChoices railingsA = a.railings.Choices();
  const TAddOnChoices railingsB = b.railings.Choices();
  EXPECT_EQ(railingsB.RailingStyle, 3);
  ASSERT_EQ(railingsB.Slots.size(), railingsA.Slots.size());
  // Slots are compared by index, which relies on the opened design regenerating the same slot
  // list. At least two active slots show the switches were stored rather than defaulted.
  int active = 0;
  for (std::size_t i = 0; i < railingsA.Slots.size(); ++i) {
    EXPECT_EQ(railingsB.Slots[i].Name, railingsA.Slots[i].Name);
    EXPECT_EQ(railingsB.Slots[i].Code, railingsA.Slots[i].Code);
    EXPECT_EQ(railingsB.Slots[i].Active, railingsA.Slots[i].Active);
    EXPECT_EQ(railingsB.Slots[i].WingWidth, railingsA.Slots[i].WingWidth);
    active += railingsB.Slots[i].Active;
  }
  EXPECT_GE(active, 2);
  EXPECT_EQ(b.railings.BlindsAngle, 16.36);

  EXPECT_EQ(b.quoteForm.Name, a.quoteForm.Name);
  EXPECT_EQ(b.quoteForm.Email, a.quoteForm.Email);
  EXPECT_EQ(b.quoteForm.Phone, a.quoteForm.Phone);
  EXPECT_EQ(b.quoteForm.Address, a.quoteForm.Address);
  EXPECT_EQ(b.quoteForm.Town, a.quoteForm.Town);
  EXPECT_EQ(b.quoteForm.PostCode, a.quoteForm.PostCode);
  EXPECT_EQ(b.quoteForm.Province, a.quoteForm.Province);
  EXPECT_EQ(b.quoteForm.Country, a.quoteForm.Country);
  EXPECT_EQ(b.quoteForm.Remarks, a.quoteForm.Remarks);
  EXPECT_EQ(b.quoteForm.OwnMounting, 0);

  // 42500.75 is 18:00 exactly, so the whole-minute settling of opened times leaves it unchanged.
  EXPECT_EQ(b.site.dateTime, 42500.75);
  EXPECT_EQ(b.site.dateText, a.site.dateText);
  EXPECT_EQ(b.site.azimuth, 135);
  EXPECT_EQ(b.site.latitude, 52.2298);
  EXPECT_EQ(b.site.longitude, 21.0118);
  EXPECT_EQ(b.site.timeZone, 2);
  EXPECT_EQ(b.site.cityName, "Warszawa");
  EXPECT_EQ(b.site.shadow, 1);

  EXPECT_EQ(b.view.PanoramaMode, 0);
  EXPECT_EQ(b.view.GroundKind, 2);
  EXPECT_EQ(b.view.ShowPavement, 0);
  EXPECT_EQ(b.view.dimensionsShown, 0);
  EXPECT_EQ(b.view.RigAngle, a.view.RigAngle);
  EXPECT_EQ(b.view.EyeHeight, a.view.EyeHeight);
  EXPECT_EQ(b.view.Distance, a.view.Distance);
  EXPECT_EQ(b.view.PanX, a.view.PanX);
  EXPECT_EQ(b.view.PanY, a.view.PanY);

  ASSERT_EQ(b.photos.Count(), 2);
  EXPECT_EQ(b.photos.Get(0)->Picture->Path, "dom.jpg");
  EXPECT_EQ(b.photos.Get(1)->Picture->Path, "ogrod.jpg");
  for (int i = 0; i < 2; ++i) {
    const TBTLPhoto& pa = *a.photos.Get(i);
    const TBTLPhoto& pb = *b.photos.Get(i);
    EXPECT_EQ(pb.Picture->TexWidth, pa.Picture->TexWidth);
    EXPECT_EQ(pb.Picture->TexHeight, pa.Picture->TexHeight);
    EXPECT_EQ(pb.Picture->JpegCopy, pa.Picture->JpegCopy);
    EXPECT_EQ(pb.Angle, pa.Angle);
    EXPECT_EQ(pb.Distance, pa.Distance);
    EXPECT_EQ(pb.EyeHeight, pa.EyeHeight);
    EXPECT_EQ(pb.PanX, pa.PanX);
    EXPECT_EQ(pb.PanY, pa.PanY);
  }
  // The opened design stands at the first photo, shown, with matching off.
  EXPECT_EQ(b.photos.currentPhoto, b.photos.Get(0));
  EXPECT_EQ(b.photos.photoShown, 1);
  EXPECT_EQ(b.photos.photoMatching, 0);

  const std::string second = dir.File("second.quintrel");
  // Saving the opened design must give the same bytes, so reading loses or alters nothing the
  // writer stores, and the writer's output depends only on the design.
  ASSERT_TRUE(SaveProject(second, b.design));
  EXPECT_EQ(FileBytes(second), FileBytes(first));
}

// The round trip runs for a variant-2 semi-detached model and a variant-3 modular one, each named
// by its model code.
INSTANTIATE_TEST_SUITE_P(Models, ProjectRoundTrip,
                         ::testing::Values(TRoundTripCase{TBuildingType::SemiDetached, 2},
                                           TRoundTripCase{TBuildingType::Modular, 3}),
                         [](const auto& info) { return std::string(ModelInfo(info.param.type, info.param.variant).Code); });

TEST(ProjectFile, StartsWithTheSignatureAndWritesVersion403WithTheWriterFields) {
  TempDir dir;
  TDesignFixture f;
  const std::string path = dir.File("Carport.quintrel");
  ASSERT_TRUE(SaveProject(path, f.design));
  const Bytes file = FileBytes(path);
  ASSERT_GT(file.size(), kProjectSignature.size());
  // The file begins with the signature bytes. Only after Load with the project key does the
  // content yield the version, 403.
  EXPECT_EQ(std::string(file.begin(), file.begin() + kProjectSignature.size()), kProjectSignature);

  TAppData data(path);
  data.SetKey(ProjectCipherKey());
  ASSERT_TRUE(data.Load(kProjectSignature));
  // Each field starts at 9, so one that a read left untouched breaks the zero sum. From version 8,
  // these four numbers and two texts follow the version.
  std::uint32_t version = 0, major = 9, minor = 9, build = 9, platform = 9;
  std::string program, system;
  ASSERT_TRUE(data.ExchangeUnsigned(version));
  EXPECT_EQ(version, 403u);
  data.ExchangeUnsigned(major);
  data.ExchangeUnsigned(minor);
  data.ExchangeUnsigned(build);
  data.ExchangeUnsigned(platform);
  EXPECT_EQ(major + minor + build + platform, 0u);
  data.ExchangeString(program);
  data.ExchangeString(system);
  EXPECT_EQ(program, "v.4.05");
  EXPECT_FALSE(system.empty());
}

TEST(ProjectOlderVersions, Version3HasFivePostShiftsAndTheDefaultsOfItsTime) {
  TempDir dir;
  const std::string path = dir.File("v3.quintrel");
  WriteOldFile(path, {3, ""});
  TDesignFixture f;
  // The design is preset to values the reader must not keep, so each check below shows what the
  // reader chose for a field version 3 lacks.
  for (double& shift : f.shed.PostShift) shift = 0.2;
  f.shed.Model3 = 1;
  f.shed.MobileBlinds = 0;
  f.shed.WallOffset = 1.5;
  SetColor(f, kSidesSlot, "TM 1830");
  f.quoteForm.Country = "DE: Niemcy";
  f.quoteForm.OwnMounting = 0;
  ASSERT_TRUE(OpenProject(path, f.design));

  // The five stored shifts are 0.01 to 0.05. The other five are reset to 0, not left at 0.2.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(f.shed.PostShift[i], 0.01 * (i + 1), 1e-12) << i;
  for (int i = 5; i < TBTLBuilding::ArrayCount; ++i) EXPECT_EQ(f.shed.PostShift[i], 0.0) << i;
  EXPECT_EQ(f.shed.TypeCode, "T2");
  EXPECT_EQ(f.shed.Width, 4.12);
  EXPECT_EQ(f.shed.Length, 6.37);
  EXPECT_EQ(f.shed.Model2, 1);
  // Model3 (stored from 11), MobileBlinds (219), WallOffset (9), Country (6) and OwnMounting (5)
  // take fixed values in a file without them. The sides colour, stored from 222, instead keeps the
  // design's choice.
  EXPECT_EQ(f.shed.Model3, 0);
  EXPECT_EQ(f.shed.Wavy, 0);
  EXPECT_EQ(f.shed.MobileBlinds, 1);
  EXPECT_EQ(f.shed.WallOffset, 0.0);
  EXPECT_EQ(f.shed.TwoPostDefault, 0);
  for (std::uint8_t post : f.shed.WallPost) EXPECT_EQ(post, 0);
  EXPECT_EQ(ColorLabel(f.colors, kBeamsSlot), "TM 1813");
  EXPECT_EQ(ColorLabel(f.colors, kSidesSlot), "TM 1830");
  EXPECT_EQ(f.quoteForm.Country, "");
  EXPECT_EQ(f.quoteForm.OwnMounting, 1);
  EXPECT_EQ(f.quoteForm.Remarks, "bez uwag");
  EXPECT_EQ(f.site.shadow, 1);
  EXPECT_EQ(f.site.cityName, "Warszawa");
  EXPECT_EQ(f.view.dimensionsShown, 1);
  EXPECT_EQ(f.view.GroundKind, 2);
}

TEST(ProjectOlderVersions, Version2HasNoDimensionsSwitchAndVersion1NoShadow) {
  TempDir dir;
  // Neither version has the dimensions byte (stored from 3) or any post shifts, which become 0.
  // Only version 2 has the shadow byte, written as 1.
  for (std::uint32_t version : {1u, 2u}) {
    const std::string path = dir.File("old.quintrel");
    WriteOldFile(path, {version, ""});
    TDesignFixture f;
    f.site.shadow = 1;
    f.view.dimensionsShown = 1;
    for (double& shift : f.shed.PostShift) shift = 0.2;
    ASSERT_TRUE(OpenProject(path, f.design)) << version;
    EXPECT_EQ(f.view.dimensionsShown, 0) << version;
    EXPECT_EQ(f.site.shadow, version >= 2 ? 1 : 0) << version;
    for (double shift : f.shed.PostShift) EXPECT_EQ(shift, 0.0) << version;
  }
}

TEST(ProjectOlderVersions, Version221KeepsSideColourAndHasNoWingWidthOrWallPostShift) {
  TempDir dir;
  // The slot written into the file must exist in the carport the reader regenerates, so its name
  // comes from a design built the same way.
  const std::string slotName = GapSlotName();
  ASSERT_FALSE(slotName.empty());
  const std::string path = dir.File("v221.quintrel");
  WriteOldFile(path, {221, slotName});

  TDesignFixture f;
  // These presets are things a 221 file cannot supply: the sides colour (stored from 222), wing
  // settings (223), wall post shifts (403) and parameters (402).
  SetColor(f, kSidesSlot, "TM 1830");
  f.shed.WingWidth = 2.5;
  f.shed.EqualWings = 0;
  f.shed.TriangleFill = 1;
  f.shed.Reserved = 12;
  for (double& shift : f.shed.WallPostShift) shift = 0.3;
  f.shed.Store.Set(kRailingHandle, 1, 0.5);
  ASSERT_TRUE(OpenProject(path, f.design));

  EXPECT_EQ(ColorLabel(f.colors, kSidesSlot), "TM 1830");
  EXPECT_EQ(ColorLabel(f.colors, kFlashingSlot), "Grafitowy");
  // The stored type's change sets the wing width; a file without one keeps
  // what that change left, as the design held it when the field came.
  EXPECT_EQ(f.shed.WingWidth, 1.1);
  EXPECT_EQ(f.shed.EqualWings, 0);
  // Wall post shifts are reset to 0 when absent, unlike the parameters, which keep what the design
  // held.
  for (double shift : f.shed.WallPostShift) EXPECT_EQ(shift, 0.0);
  EXPECT_EQ(f.shed.RearOffset, 0.3);
  EXPECT_EQ(f.shed.TriangleFill, 1);
  EXPECT_EQ(f.shed.Reserved, 12);
  EXPECT_EQ(f.shed.MobileBlinds, 0);
  EXPECT_EQ(f.shed.TwoPostDefault, 0);
  EXPECT_EQ(f.shed.WallPost[1], 1);
  EXPECT_EQ(f.shed.AddBeams, 1);
  // 45 is the blinds angle the file stores from version 220 on.
  EXPECT_EQ(f.railings.BlindsAngle, 45.0);
  EXPECT_EQ(f.quoteForm.Country, "PL: Polska");
  EXPECT_EQ(f.quoteForm.OwnMounting, 0);
  // There is no parameter record before version 402, so the design's own parameter stays, and it
  // is the only one.
  ASSERT_NE(f.parameters.Find(kRailingHandle, 1), nullptr);  // no parameter record yet
  EXPECT_EQ(f.parameters.Count(), 1);

  EXPECT_EQ(f.railings.RailingStyle(), 2);
  const TBTLRailing* slot = f.railings.FindSlot(slotName);
  ASSERT_NE(slot, nullptr);
  // From version 216, each slot stores its add-on code, here the SideWall that TOldFile sets by
  // default.
  EXPECT_EQ(slot->Active, 1);
  EXPECT_EQ(slot->Code, TAddOnCode::SideWall);
}

TEST(ProjectOlderVersions, Version215StoresNoAddOnCodes) {
  TempDir dir;
  const std::string slotName = GapSlotName();
  const std::string path = dir.File("v215.quintrel");
  WriteOldFile(path, {215, slotName});
  TDesignFixture f;
  ASSERT_TRUE(OpenProject(path, f.design));
  const TBTLRailing* slot = f.railings.FindSlot(slotName);
  ASSERT_NE(slot, nullptr);
  // Without the code byte, an active slot reads as a Railing.
  EXPECT_EQ(slot->Active, 1);
  EXPECT_EQ(slot->Code, TAddOnCode::Railing);
}

TEST(ProjectOlderVersions, Version403ReadsWallPostShiftsAndParameters) {
  TempDir dir;
  const std::string path = dir.File("v403.quintrel");
  WriteOldFile(path, {403, GapSlotName()});
  TDesignFixture f;
  f.shed.Store.Set(kRailingHandle, 1, 0.5);
  ASSERT_TRUE(OpenProject(path, f.design));
  // Version 403 stores ten wall post shifts of 0.02 and one parameter record, which replaces the
  // design's own parameter instead of joining it.
  for (double shift : f.shed.WallPostShift) EXPECT_EQ(shift, 0.02);
  ASSERT_EQ(f.parameters.Count(), 1);
  EXPECT_EQ(f.parameters.Get(0)->Kind, kMainBeamHandleB);
  EXPECT_EQ(f.parameters.Get(0)->Value, 0.75);
  // 2.0 is the design-level width written after the rear offset from version 223. The fifth
  // colour, stored from 222, sets the sides slot.
  EXPECT_EQ(f.shed.WingWidth, 2.0);
  EXPECT_EQ(ColorLabel(f.colors, kSidesSlot), "TM 1802");
}

// The freestanding third model's post slots share their names with the slots
// over its first ribs; the file stores slots by name and place, and each
// choice comes back to the slot it was made at. Saved again, the file is the
// same.
TEST(ProjectSlots, ChoicesOfOneNameComeBackToTheirPlaces) {
  struct TCase {
    const char* name;
    double x;  // post 1 stands at 1.6, rib 1 at -1.566
    TAddOnPanel panel;
  };
  const TCase cases[] = {{"TBV1", -1.566, TAddOnPanel::TopBeam},
                         {"TBV1", 1.6, TAddOnPanel::TopBeam},
                         {"TV1", 1.6, TAddOnPanel::Triangles}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.x));
    TempDir dir;
    TDesignFixture a;
    SelectModel(a.shed, TBuildingType::Freestanding, 3);
    a.shed.Regenerate(1);
    TBTLRailingManager& m = a.railings;
    int index = -1;
    // The slot is picked by both name and X position, since TBV1 stands both over the rib and at
    // the post.
    for (int i = 0; i < m.Count() && index < 0; ++i)
      if (m.Slot(i)->Name == c.name && std::abs(m.Slot(i)->X - c.x) < 1e-6) index = i;
    ASSERT_GE(index, 0);
    ASSERT_TRUE(m.SwitchAt(index, c.panel));
    const std::string path = dir.File("w5.quintrel");
    ASSERT_TRUE(SaveProject(path, a.design));

    TDesignFixture b;
    ASSERT_TRUE(OpenProject(path, b.design));
    std::vector<double> on;
    for (int i = 0; i < b.railings.Count(); ++i) {
      const TBTLRailing& slot = *b.railings.Slot(i);
      if (slot.Active) on.push_back(slot.X);
    }
    // Exactly one slot is active after opening, at the X where it was switched, so a same-named
    // slot elsewhere did not take the choice.
    ASSERT_EQ(on.size(), 1u);
    EXPECT_NEAR(on[0], c.x, 1e-6);
    // Equal snapshots show the opened design matches the saved one field for field.
    EXPECT_EQ(b.Snapshot(), a.Snapshot());
  }
}

// A design with values of its own, to see that a refused file changes none.
void MakeDistinct(TDesignFixture& f) {
  // Differs from a fresh fixture in model, width, quote form, city, view distance and photo count,
  // so a partial read shows in the snapshot.
  SelectModel(f.shed, TBuildingType::Modular, 2);
  f.shed.Width = 3.77;
  f.shed.Regenerate(1);
  f.quoteForm.Name = "Ewa";
  f.site.cityName = "Gdynia";
  f.view.Distance = 20;
  f.photos.Add(FakePhoto("a.jpg", 3));
}

TEST(ProjectRefused, VersionsOutsideTheFormatLeaveTheDesignAlone) {
  TempDir dir;
  const std::string slotName = GapSlotName();
  // 0 lies below every version written, 404 is one past the newest written (403), and 0xFFFFFFFF
  // is the largest stored value. Each must be refused with the design unchanged.
  for (std::uint32_t version : {0u, 404u, 0xFFFFFFFFu}) {
    const std::string path = dir.File("refused.quintrel");
    WriteOldFile(path, {version, slotName});
    TDesignFixture f;
    MakeDistinct(f);
    const Bytes before = f.Snapshot();
    EXPECT_FALSE(OpenProject(path, f.design)) << version;
    EXPECT_EQ(f.Snapshot(), before) << version;
    // Checked apart from the snapshot: the photo list must still hold MakeDistinct's one photo.
    EXPECT_EQ(f.photos.Count(), 1);
  }
}

TEST(ProjectRefused, MissingFileForeignSignatureAndWrongKeyFail) {
  TempDir dir;
  TDesignFixture f;
  MakeDistinct(f);
  const Bytes before = f.Snapshot();
  EXPECT_FALSE(OpenProject(dir.File("missing.quintrel"), f.design));
  EXPECT_FALSE(OpenProject(dir.File(""), f.design));

  const std::string foreign = dir.File("foreign.quintrel");
  // 200 bytes of 'x' carry no signature.
  testing::WriteBytes(foreign, Bytes(200, 'x'));
  EXPECT_FALSE(OpenProject(foreign, f.design));

  const std::string otherKey = dir.File("other-key.quintrel");
  {
    // While this variable is set, the save uses a different project key than the open below, which
    // runs after the scope ends.
    ScopedEnv key("QUINTREL_PROJECT_KEY", "AnotherKeyOfTwentyThree");
    TDesignFixture writer;
    ASSERT_TRUE(SaveProject(otherKey, writer.design));
  }
  MessageCapture messages;
  EXPECT_FALSE(OpenProject(otherKey, f.design));
  // The wrong key fails quietly: no message is raised and the design is unchanged.
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(f.Snapshot(), before);
}

TEST(ProjectRefused, EveryCutShortContentFailsAndChangesNothing) {
  TempDir dir;
  TDesignFixture source;
  SetEveryField(source, TBuildingType::SemiDetached, 2);
  const std::string path = dir.File("full.quintrel");
  ASSERT_TRUE(SaveProject(path, source.design));
  const Bytes content = ContentOf(path);
  ASSERT_GT(content.size(), 100u);

  TDesignFixture f;
  MakeDistinct(f);
  const Bytes before = f.Snapshot();
  // Every prefix of the full content, from empty to one byte short, must fail. The snapshot is
  // compared at each 97th cut and once more at the end.
  for (std::size_t cut = 0; cut < content.size(); ++cut) {
    const std::span<const std::uint8_t> part(content.data(), cut);
    ASSERT_FALSE(OpenProjectFromContent(part, f.design)) << "cut at " << cut;
    if (cut % 97 == 0) {
      ASSERT_EQ(f.Snapshot(), before) << "cut at " << cut;
    }
  }
  EXPECT_EQ(f.Snapshot(), before);
  // The whole content opens, so the failures above came from the cuts alone.
  EXPECT_TRUE(OpenProjectFromContent(content, f.design));
  EXPECT_EQ(f.shed.Width, 4.12);
}

// Content of a small design whose bytes a test damages at a known place.
struct TDamage {
  const char* what;
  // Where to write: the offset of the n-th occurrence of `marker` (whole
  // bytes) in the content, plus `shift`.
  Bytes marker;
  int shift;
  Bytes replacement;
};

// Low byte first, as the content stores its numbers. Only the lowest `bytes` bytes of value are
// kept.
Bytes LittleEndian(std::uint64_t value, int bytes) {
  Bytes out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  return out;
}

// The double's bit pattern as eight little-endian bytes, used to find and replace a stored double.
Bytes DoubleBytes(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, 8);
  return LittleEndian(bits, 8);
}

TEST(ProjectRefused, DamagedCountsSizesAndNumbersFailCleanly) {
  TempDir dir;
  TDesignFixture source;
  source.quoteForm.Name = "MARKERNAME";
  source.site.azimuth = 123.25;
  source.photos.Add(FakePhoto("p.jpg", 1));
  source.parameters.Set(kRailingHandle, 4, 0.5);
  const std::string path = dir.File("small.quintrel");
  ASSERT_TRUE(SaveProject(path, source.design));
  const Bytes content = ContentOf(path);

  // The offset of the first occurrence, or -1 if the marker is absent.
  auto find = [&](const Bytes& marker) {
    auto it = std::search(content.begin(), content.end(), marker.begin(), marker.end());
    return it == content.end() ? -1 : static_cast<int>(it - content.begin());
  };
  const Bytes name = {'M', 'A', 'R', 'K', 'E', 'R'};
  const Bytes photo = {'p', '.', 'j', 'p', 'g'};
  const Bytes azimuth = DoubleBytes(123.25);
  // The name is found through its first six letters. The checks below require each marker far
  // enough in for the offsets derived from it.
  const int nameAt = find(name);
  const int photoAt = find(photo);
  const int azimuthAt = find(azimuth);
  ASSERT_GT(nameAt, 4);
  ASSERT_GT(photoAt, 8);
  ASSERT_GT(azimuthAt, 0);
  // A text field is a 4-byte length followed by its bytes, and the photo count directly precedes
  // the first photo's name field. For example, a name at 500 puts its length at 496 and the count
  // at 492.
  const int photoCountAt = photoAt - 4 - 4;  // count, then the name's length
  // The 5-byte name is followed by two 4-byte sizes and a flag byte, and then by the JPEG copy's
  // size.
  const int jpegSizeAt = photoAt + 5 + 4 + 4 + 1;
  // The parameter record closes the content: a 4-byte count, then 16 bytes per parameter. With one
  // parameter, the count sits 20 bytes before the end.
  const int parameterCountAt = static_cast<int>(content.size()) - 4 - 16 * source.parameters.Count();

  struct TCase {
    const char* what;
    int at;
    Bytes bytes;
  };
  // Each case breaks one guard: a length or size larger than the bytes left, 8 photos where at
  // most 7 fit, counts that read as -1, or a non-finite double.
  const TCase cases[] = {
      {"text length beyond the end", nameAt - 4, LittleEndian(0x7FFFFFF0, 4)},
      {"photo count of eight", photoCountAt, LittleEndian(8, 4)},
      {"negative photo count", photoCountAt, LittleEndian(0xFFFFFFFF, 4)},
      {"JPEG size beyond the end", jpegSizeAt, LittleEndian(0x10000000, 4)},
      {"parameter count beyond the end", parameterCountAt, LittleEndian(0xFFFFFFFF, 4)},
      {"azimuth not a number", azimuthAt, DoubleBytes(std::numeric_limits<double>::quiet_NaN())},
      {"azimuth infinite", azimuthAt, DoubleBytes(std::numeric_limits<double>::infinity())},
  };
  TDesignFixture f;
  MakeDistinct(f);
  const Bytes before = f.Snapshot();
  for (const TCase& c : cases) {
    Bytes damaged = content;
    // The replacement must fit inside the content, or the offsets above were wrong.
    ASSERT_LE(c.at + c.bytes.size(), damaged.size()) << c.what;
    std::copy(c.bytes.begin(), c.bytes.end(), damaged.begin() + c.at);
    EXPECT_FALSE(OpenProjectFromContent(damaged, f.design)) << c.what;
    EXPECT_EQ(f.Snapshot(), before) << c.what;
  }
  // The undamaged content opens, so each failure above was the damage's.
  EXPECT_TRUE(OpenProjectFromContent(content, f.design));
  EXPECT_EQ(f.quoteForm.Name, "MARKERNAME");
}

TEST(ProjectRefused, RailingCountsAreCheckedBeforeAnythingIsMade) {
  // A content whose railing record claims more slots than bytes follow.
  TempDir dir;
  TDesignFixture source;
  source.shed.ModuleCount = 7;  // a marker just before the railing record
  source.view.ShowPavement = 0;
  const std::string path = dir.File("rails.quintrel");
  ASSERT_TRUE(SaveProject(path, source.design));
  Bytes content = ContentOf(path);
  const Bytes marker = {7, 0, 0, 0, 0};  // ModuleCount, ShowPavement
  auto it = std::search(content.begin(), content.end(), marker.begin(), marker.end());
  ASSERT_NE(it, content.end());
  // Past the five marker bytes and the 4-byte railing style lies the slot count.
  const auto countAt = static_cast<std::size_t>(it - content.begin()) + 5 + 4;
  TDesignFixture f;
  const Bytes before = f.Snapshot();
  // The largest int32, the pattern that reads as the lowest, and 100000 all claim far more slots
  // than bytes remain. Each must fail with the fixture unchanged.
  for (std::uint32_t count : {0x7FFFFFFFu, 0x80000000u, 100000u}) {
    Bytes damaged = content;
    const Bytes bytes = LittleEndian(count, 4);
    std::copy(bytes.begin(), bytes.end(), damaged.begin() + static_cast<std::ptrdiff_t>(countAt));
    EXPECT_FALSE(OpenProjectFromContent(damaged, f.design)) << count;
  }
  EXPECT_EQ(f.Snapshot(), before);
}

// Saved out of range, these values come back brought inside on opening: Width 123 becomes 9.8,
// Height 0.5 becomes 1.8, ModuleCount becomes 8, and BlindsAngle 400 becomes 90.
TEST(ProjectRanges, StoredLengthsAndCountsOutsideTheirRangesAreBroughtInside) {
  TempDir dir;
  TDesignFixture source;
  source.shed.Width = 123.0;
  source.shed.Height = 0.5;
  source.shed.ModuleCount = 1000000;
  source.shed.PostShift[0] = 7.5;
  source.railings.BlindsAngle = 400;
  const std::string path = dir.File("ranges.quintrel");
  ASSERT_TRUE(SaveProject(path, source.design));
  TDesignFixture f;
  ASSERT_TRUE(OpenProject(path, f.design));
  EXPECT_EQ(f.shed.Width, 9.8);
  EXPECT_EQ(f.shed.Height, 1.8);
  EXPECT_EQ(f.shed.ModuleCount, 8);
  EXPECT_LE(f.shed.PostShift[0], 1.3);
  EXPECT_EQ(f.railings.BlindsAngle, 90.0);
}

TEST(ProjectOpen, TimeAndDirectionSettleOnTheTimePageSliders) {
  TempDir dir;
  TDesignFixture source;
  source.site.SetDateTime(42186 + 0.4321987);  // 10:22:22
  source.site.azimuth = 33.7;
  const std::string path = dir.File("site.quintrel");
  ASSERT_TRUE(SaveProject(path, source.design));
  TDesignFixture f;
  ASSERT_TRUE(OpenProject(path, f.design));
  // 0.4321987 days is 622.37 minutes. The opened time drops to the whole minute 622 (10:22) and
  // shows seconds as 00, while the azimuth 33.7 falls to the whole degree 33.
  EXPECT_EQ(f.site.dateText, "2015-07-01 10:22:00");
  EXPECT_EQ(f.site.dateTime, 42186 + 622 / 1440.0);
  EXPECT_EQ(f.site.azimuth, 33);
}

// The "AddBeams" box also lays a variant-3 roof's rafters densely. Only the
// box is stored; the rafters must follow it when the file is opened in a
// design whose rafters were sparse, and back the other way.
TEST(ProjectRafters, TheAddBeamsBoxBringsTheDenseRaftersBack) {
  // Counts the rafter elements, those named "CLX", in the shed's geometry.
  auto rafters = [](const TBTLShed& shed) {
    int count = 0;
    for (int i = 0; i < shed.Geometry.Elements.Count(); ++i) count += shed.Geometry.Elements.Get(i)->Name == "CLX";
    return count;
  };
  for (bool dense : {true, false}) {
    TempDir dir;
    TDesignFixture source;
    SelectModel(source.shed, TBuildingType::Freestanding, 3);
    source.shed.SetAddBeams(dense);
    source.shed.Regenerate(1);
    const std::string path = dir.File("rafters.quintrel");
    ASSERT_TRUE(SaveProject(path, source.design));
    TDesignFixture f;
    // The opening design starts with the opposite box, so DenseRafters and the rafter count match
    // only if opening rebuilt them from the stored box.
    f.shed.SetAddBeams(!dense);
    ASSERT_TRUE(OpenProject(path, f.design));
    EXPECT_EQ(f.shed.DenseRafters, dense ? 1 : 0);
    EXPECT_EQ(rafters(f.shed), rafters(source.shed)) << (dense ? "dense" : "sparse");
  }
}

TEST(ProjectPhotos, SevenPhotosWithTheirJpegCopiesComeBack) {
  TempDir dir;
  TDesignFixture source;
  // The photos are made from plain images, each with its own width and colour. Once kMaxPhotos are
  // in, the list refuses an eighth with nullptr.
  for (int n = 0; n < TBTLPhotoList::kMaxPhotos; ++n) {
    TImageExt image;
    ASSERT_TRUE(image.AllocateFilled(40 + n, 30, 0x204080u + static_cast<std::uint32_t>(n) * 0x101010u, 3));
    auto photo = std::make_unique<TBTLPhoto>();
    photo->Picture->Path = "/tmp/site/photo" + std::to_string(n) + ".jpg";
    TImageExt picture;
    ASSERT_TRUE(photo->MakePicture(image, picture));
    photo->Angle = -135.0 + n;
    photo->Distance = 12.0 + n;
    ASSERT_NE(source.photos.Add(std::move(photo)), nullptr);
  }
  EXPECT_EQ(source.photos.Add(std::make_unique<TBTLPhoto>()), nullptr);
  const std::string path = dir.File("photos.quintrel");
  ASSERT_TRUE(SaveProject(path, source.design));

  TDesignFixture f;
  ASSERT_TRUE(OpenProject(path, f.design));
  ASSERT_EQ(f.photos.Count(), 7);
  for (int n = 0; n < 7; ++n) {
    const TBTLPhoto& photo = *f.photos.Get(n);
    EXPECT_EQ(photo.Picture->Path, "photo" + std::to_string(n) + ".jpg");
    // TexWidth and TexHeight keep the source image's size, 40+n by 30.
    EXPECT_EQ(photo.Picture->TexWidth, 40 + n);
    EXPECT_EQ(photo.Picture->TexHeight, 30);
    EXPECT_EQ(photo.Picture->JpegCopy, source.photos.Get(n)->Picture->JpegCopy);
  }
  TImageExt restored;
  ASSERT_TRUE(f.photos.Get(6)->RestorePicture(restored));
  // The restored picture comes back at 1024 by 1024 although its source was 46 by 30.
  EXPECT_EQ(restored.Width(), 1024);
  EXPECT_EQ(restored.Height(), 1024);
  // The camera stands at the first photo's pose; matching is off.
  EXPECT_EQ(f.photos.currentPhoto, f.photos.Get(0));
  EXPECT_EQ(f.view.RigAngle, -135.0);
  EXPECT_EQ(f.view.Distance, 12.0);
  EXPECT_EQ(f.photos.photoShown, 1);
  EXPECT_EQ(f.photos.photoMatching, 0);
}

// A photo's file name is stored in the file's own text encoding
// (Windows-1250, '?' for a letter it lacks) and read back as it was stored.
TEST(ProjectPhotos, FileNamesInAnyLanguageAreStoredInTheFilesEncoding) {
  struct Case {
    const char* utf8;    // the name on the disk
    const char* stored;  // the text field's bytes
  };
  const Case cases[] = {
      {"zdjęcie.jpg", "zdj\xEA" "cie.jpg"},
      {"Łódź ogród.jpg", "\xA3\xF3" "d\x9F ogr\xF3" "d.jpg"},
      {"Müller.jpg", "M\xFCller.jpg"},
      {"фото 写真.jpg", "???? ??.jpg"},
  };
  TempDir dir;
  TDesignFixture source;
  for (const Case& c : cases) {
    const std::string file = dir.File(c.utf8);
    TImageExt image;
    ASSERT_TRUE(image.AllocateFilled(8, 8, 0x808080u, 3));
    ASSERT_TRUE(image.SaveImage(file, 90));
    // LoadPhoto reads the file just written, so each name belongs to a real file on disk.
    ASSERT_NE(source.photos.LoadPhoto(file, nullptr), nullptr);
  }
  const std::string path = dir.File("names.quintrel");
  ASSERT_TRUE(SaveProject(path, source.design));

  const Bytes content = ContentOf(path);
  TDesignFixture f;
  ASSERT_TRUE(OpenProject(path, f.design));
  ASSERT_EQ(f.photos.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].utf8);
    const std::string stored = cases[i].stored;
    // The stored field is a 4-byte little-endian length, with only its low byte set because each
    // name is under 256 bytes, followed by the encoded name.
    Bytes field = {static_cast<std::uint8_t>(stored.size()), 0, 0, 0};
    field.insert(field.end(), stored.begin(), stored.end());
    EXPECT_NE(std::search(content.begin(), content.end(), field.begin(), field.end()), content.end());
    // The path read back is the stored bytes without directories; it is not converted back to
    // UTF-8.
    EXPECT_EQ(f.photos.Get(i)->Picture->Path, stored);
  }
}

TEST(ProjectPhotos, OpeningReplacesThePhotosAndAFileWithoutNoneIsShown) {
  TempDir dir;
  TDesignFixture source;
  const std::string path = dir.File("none.quintrel");
  ASSERT_TRUE(SaveProject(path, source.design));
  TDesignFixture f;
  f.photos.Add(FakePhoto("x.jpg", 1));
  f.photos.photoShown = 1;
  f.photos.photoMatching = 1;
  f.photos.SelectPhoto(f.photos.Get(0), f.view);
  // Opening empties the list and clears the current photo and the shown and matching flags, even
  // though the file has no photos to put in their place.
  ASSERT_TRUE(OpenProject(path, f.design));
  EXPECT_EQ(f.photos.Count(), 0);
  EXPECT_EQ(f.photos.currentPhoto, nullptr);
  EXPECT_EQ(f.photos.photoShown, 0);
  EXPECT_EQ(f.photos.photoMatching, 0);
}

TEST(ProjectPhotos, AStoredCopyOfSizeZeroReadsAsNone) {
  TempDir dir;
  TDesignFixture source;
  auto photo = FakePhoto("z.jpg", 1);
  photo->Picture->JpegCopy.clear();
  source.photos.Add(std::move(photo));
  const std::string path = dir.File("zero.quintrel");
  ASSERT_TRUE(SaveProject(path, source.design));
  Bytes content = ContentOf(path);
  // Present with a size of 0: the flag byte behind the two sizes.
  const Bytes name = {'z', '.', 'j', 'p', 'g'};
  auto it = std::search(content.begin(), content.end(), name.begin(), name.end());
  ASSERT_NE(it, content.end());
  // The name is 5 bytes and each size 4, so the flag lies 13 bytes past the start of the name.
  const auto flagAt = static_cast<std::size_t>(it - content.begin()) + 5 + 8;
  ASSERT_EQ(content[flagAt], 0);
  // Setting the flag and inserting a 4-byte size of 0 makes a present copy of zero bytes, which
  // the reader must treat as no copy.
  content[flagAt] = 1;
  const Bytes size = LittleEndian(0, 4);
  content.insert(content.begin() + static_cast<std::ptrdiff_t>(flagAt) + 1, size.begin(), size.end());
  TDesignFixture f;
  ASSERT_TRUE(OpenProjectFromContent(content, f.design));
  ASSERT_EQ(f.photos.Count(), 1);
  EXPECT_FALSE(f.photos.Get(0)->HasJpegCopy());
  TImageExt picture;
  EXPECT_FALSE(f.photos.Get(0)->RestorePicture(picture));
}

TEST(ProjectColours, StoredUnderPolishNamesSoATranslatedCatalogueReadsThem) {
  TempDir dir;
  TDesignFixture source;
  // The writer's and reader's catalogues show differently prefixed names, yet the colour still
  // comes back, so the file names it by the untranslated name.
  source.catalog.TranslateNames([](const std::string& polish) { return "EN " + polish; });
  SetColor(source, kGutteringSlot, "Miedziany");
  const std::string path = dir.File("colours.quintrel");
  ASSERT_TRUE(SaveProject(path, source.design));
  TDesignFixture f;
  f.catalog.TranslateNames([](const std::string& polish) { return "DE " + polish; });
  ASSERT_TRUE(OpenProject(path, f.design));
  EXPECT_EQ(ColorLabel(f.colors, kGutteringSlot), "Miedziany");
}

TEST(RoofTints, TheCoveringDecidesWhichTintsTheRoofMayTake) {
  struct TCase {
    std::int32_t covering;
    const char* roof;
    const char* expected;
  };
  // Each covering offers its own tints. A roof tint the covering does not offer is replaced by
  // "Brak/bezbarwny", as is "Dymiony" under covering 4.
  const TCase cases[] = {
      {0, "Bursztynowy", "Bursztynowy"},          {1, "Bursztynowy", "Brak/bezbarwny"},
      {1, "Dymny br\xB9z", "Dymny br\xB9z"},      {0, "Dymny br\xB9z", "Brak/bezbarwny"},
      {4, "Opal-bia\xB3y", "Opal-bia\xB3y"},      {2, "Opal-bia\xB3y", "Brak/bezbarwny"},
      {4, "Dymiony", "Brak/bezbarwny"},
  };
  for (const TCase& c : cases) {
    TDesignFixture f;
    SetColor(f, kRoofTopSlot, c.roof);
    AlignRoofTints(f.catalog, f.colors, c.covering);
    EXPECT_EQ(ColorLabel(f.colors, kRoofTopSlot), c.expected) << c.covering << " " << c.roof;
    // Whichever tint ends on the roof is enabled.
    EXPECT_EQ(f.colors.Slot(kRoofTopSlot)->Current->Enabled, 1);
  }
  TDesignFixture f;
  AlignRoofTints(f.catalog, f.colors, 1);
  // With covering 1, a tint it does not offer is disabled in the catalogue, and an offered one
  // stays enabled.
  EXPECT_EQ(f.catalog.FindColor("Bursztynowy")->Enabled, 0);
  EXPECT_EQ(f.catalog.FindColor("Dymny br\xB9z")->Enabled, 1);
}

TEST(ProjectOpen, BringsTheRoofColourInLineWithTheCovering) {
  TempDir dir;
  TDesignFixture source;
  source.shed.Covering = 1;
  SetColor(source, kRoofTopSlot, "Bursztynowy");  // not offered with this covering
  const std::string path = dir.File("tint.quintrel");
  ASSERT_TRUE(SaveProject(path, source.design));
  TDesignFixture f;
  ASSERT_TRUE(OpenProject(path, f.design));
  // Opening applies the covering's tint rule, so the unoffered tint stored in the file is
  // replaced.
  EXPECT_EQ(ColorLabel(f.colors, kRoofTopSlot), "Brak/bezbarwny");
}

TEST(UserFolder, DocumentsFolderFromTheEnvironmentOrTheUserDirsFile) {
  TempDir dir;
  {
    // With XDG_DOCUMENTS_DIR set, the program's subfolder goes straight under it and is created.
    // UserFilePath adds the .quintrel extension.
    ScopedEnv documents("XDG_DOCUMENTS_DIR", dir.File("docs").c_str());
    const std::string path = UserFilePath("Carport");
    EXPECT_EQ(path, dir.File("docs") + "/Brondel/Quintrel/Carport.quintrel");
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("docs") + "/Brondel/Quintrel"));
  }
  {
    ScopedEnv documents("XDG_DOCUMENTS_DIR", nullptr);
    ScopedEnv home("HOME", dir.File("home").c_str());
    ScopedEnv config("XDG_CONFIG_HOME", dir.File("config").c_str());
    std::filesystem::create_directories(dir.File("config"));
    // Without the variable, user-dirs.dirs under XDG_CONFIG_HOME is read and $HOME in its value is
    // expanded. The comment line and other entries are passed over.
    std::string lines = "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Pulpit\"\n"
                        "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n";
    testing::WriteBytes(dir.File("config") + "/user-dirs.dirs", Bytes(lines.begin(), lines.end()));
    EXPECT_EQ(UserFolder(), dir.File("home") + "/Dokumenty/Brondel/Quintrel/");

    lines = "XDG_MUSIC_DIR=\"$HOME/Muzyka\"\n";
    testing::WriteBytes(dir.File("config") + "/user-dirs.dirs", Bytes(lines.begin(), lines.end()));
    // A file without a documents line falls back to $HOME/Documents, and the subfolder is created
    // there too.
    EXPECT_EQ(UserFolder(), dir.File("home") + "/Documents/Brondel/Quintrel/");
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("home") + "/Documents/Brondel/Quintrel"));
  }
}

}  // namespace
}  // namespace quintrel
