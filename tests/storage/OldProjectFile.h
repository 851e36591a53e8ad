// Project files of older format versions, written field by field from the
// format's table rather than by the project code, for the project tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/Parameters.h"
#include "model/RailingManager.h"
#include "storage/AppData.h"
#include "storage/ProjectKey.h"
#include "tests/storage/DesignFixture.h"

namespace quintrel::testing {

// A file of an older format with values unlike the start values.
struct TOldFile {
  std::uint32_t version;
  std::string slotName;  // one stored add-on slot (versions 12 on)
  // Fields whose usual value here equals what an older file gets instead;
  // the version table sets them to show which of the two a reader took.
  std::string typeCode = "T2";
  std::int32_t wavy = 0;  // kept by the semi-detached type ("T1") only
  std::uint8_t model3 = 0;
  std::uint8_t twoPostDefault = 0;
  TAddOnCode slotCode = TAddOnCode::SideWall;
  double slotWingWidth = 0;
};

inline void WriteOldFile(const std::string& path, const TOldFile& old) {
  const std::uint32_t v = old.version;
  TAppData data(path);
  data.SetKey(ProjectCipherKey());
  ASSERT_TRUE(data.StartWriting(kProjectSignature));
  auto u32 = [&](std::uint32_t x) { data.ExchangeUnsigned(x); };
  auto i32 = [&](std::int32_t x) { data.ExchangeInt(x); };
  auto byte = [&](std::uint8_t x) { data.ExchangeByte(x); };
  auto dbl = [&](double x) { data.ExchangeDouble(x); };
  auto text = [&](const std::string& x) { data.WriteString(x); };
  auto color = [&](const std::string& name) {
    byte(1);
    text(name);
    byte(1);
    byte(2);
    byte(3);
  };
  auto since = [&](std::uint32_t from) { return v >= from; };

  u32(v);
  if (since(8)) {
    u32(6);
    u32(1);
    u32(7601);
    u32(2);
    text("v.4.05");
    text("Windows 7");
  }
  text("Carport W4");
  text(old.typeCode);
  dbl(4.123);  // read back as 4.12
  dbl(6.371);
  dbl(2.2);
  dbl(3.1);
  color("Opal-bia\xB3y");
  color("TM 1813");
  color("Grafitowy");
  color("Czarny");
  if (since(222)) color("TM 1802");
  byte(1);                // Model2
  if (since(11)) byte(old.model3);
  byte(1);                // Arched
  if (since(7)) i32(old.wavy);
  i32(1);                 // Covering
  if (since(300)) {
    i32(0);
    i32(5);
  }
  byte(0);  // PostsByWall
  byte(1);  // Guttering
  byte(1);
  byte(1);
  byte(0);  // WallFlashing
  if (since(219)) byte(0);  // MobileBlinds
  if (since(220)) dbl(45);  // BlindsAngle
  text("Jan Kowalski");
  text("jan@example.com");
  text("501 502 503");
  text("D\xB3uga 1");
  text("Gda\xF1sk");
  text("80-001");
  text("pomorskie");
  if (since(6)) text("PL: Polska");
  text("bez uwag");
  if (since(5)) byte(0);
  i32(0);       // PanoramaMode
  i32(2);       // GroundKind
  dbl(-30);     // Rig.Angle
  dbl(3.5);     // Rig.EyeHeight
  dbl(11);      // Distance
  dbl(0.5);     // PanX
  dbl(-0.25);   // PanY
  dbl(42000.25);
  text("2014-12-27 06:00:00");
  dbl(90);
  dbl(52.2298);
  dbl(21.0118);
  i32(-1);
  text("Warszawa");
  if (since(2)) byte(1);  // shadow
  if (since(10)) {
    i32(4);  // PostCount
    byte(0);
    i32(3);
  }
  if (since(12)) {
    i32(2);   // ModuleCount
    byte(0);  // ShowPavement
    i32(2);   // railing style
    i32(1);   // one slot
    if (since(216)) {
      byte(static_cast<std::uint8_t>(old.slotCode));
      byte(0);
    }
    if (since(223)) dbl(old.slotWingWidth);
    text(old.slotName);
    dbl(1.0);
    dbl(2.0);
    dbl(1.5);
    byte(1);
    byte(1);
  }
  if (since(216)) byte(1);  // AddBeams
  if (since(9)) dbl(2.95);  // WallOffset
  if (since(221)) dbl(0.3);  // RearOffset
  if (since(223)) {
    dbl(2.0);
    byte(0);
  }
  if (since(3)) byte(1);  // dimensionsShown
  if (since(3)) {
    const int shifts = v == 3 ? 5 : 10;
    for (int i = 0; i < shifts; ++i) dbl(0.01 * (i + 1));
  }
  if (since(218)) byte(old.twoPostDefault);
  if (since(217))
    for (int i = 0; i < 10; ++i) byte(i % 2);
  i32(0);  // photos
  if (since(403))
    for (int i = 0; i < 10; ++i) dbl(0.02);
  if (since(402)) {
    u32(1);
    i32(kMainBeamHandleB);
    i32(0);
    dbl(0.75);
  }
  ASSERT_TRUE(data.Finish());
}

// The name of the first slot of a kind that the carport of the old files
// ("W4", 4.12 by 6.37) declares.
inline std::string SlotNameOf(TSlotKind kind) {
  TDesignFixture f;
  f.shed.Model2 = 1;  // "W4", as the type page chooses it
  f.shed.SetType("T2", true, false);
  f.shed.Width = 4.12;
  f.shed.Length = 6.37;
  f.shed.Regenerate(1);
  for (int i = 0; i < f.railings.Count(); ++i)
    if (f.railings.Slot(i)->Kind == kind) return f.railings.Slot(i)->Name;
  return {};
}

inline std::string GapSlotName() { return SlotNameOf(TSlotKind::Gap); }


}  // namespace quintrel::testing
