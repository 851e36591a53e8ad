// Project files across format versions: one row per version that added
// fields, each read from a file of that version and of the one before it, and
// the checked-in file of the current version, read field by field and saved
// again byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Settings.h"
#include "storage/Project.h"
#include "tests/storage/DesignFixture.h"
#include "tests/storage/OldProjectFile.h"

namespace quintrel {
namespace {

using testing::Bytes;
using testing::FileBytes;
using testing::GapSlotName;
using testing::SlotNameOf;
using testing::TDesignFixture;
using testing::TempDir;
using testing::TOldFile;
using testing::WriteOldFile;

// Every field name a record holds, as reading it tells them.
class TFieldNames final : public TRecordLog {
 public:
  void At(std::string_view key) override { Add(key); }
  void Value(std::string_view key, const TStoredValue&) override { Add(key); }
  void Open(std::string_view key, bool) override { Add(key); }
  void Close() override {}
  bool Has(std::string_view key) const { return names_.count(std::string(key)) > 0; }

 private:
  void Add(std::string_view key) {
    if (!key.empty()) names_.insert(std::string(key));
  }
  std::set<std::string> names_;
};

std::string SidesColour(const TDesignFixture& f) {
  const TBTLColor* color = f.colors.Slot(kSidesSlot)->Current;
  return color ? color->Label : std::string("<none>");
}

// The slots the old files store one of; built once, each takes a design.
const std::string& StoredGap() {
  static const std::string name = GapSlotName();
  return name;
}
const std::string& StoredWing() {
  static const std::string name = SlotNameOf(TSlotKind::Wing);
  return name;
}

// Names of the slots with an add-on (slots of one name share its choice).
std::set<std::string> ActiveSlots(const TDesignFixture& f) {
  std::set<std::string> names;
  for (int i = 0; i < f.railings.Count(); ++i)
    if (f.railings.Slot(i)->Active) names.insert(f.railings.Slot(i)->Name);
  return names;
}

const TBTLRailing* StoredSlot(const TDesignFixture& f, const std::string& name = StoredGap()) {
  return f.railings.FindSlot(name);
}

// A flag value that no file holds: the design starts with it, so a check
// sees whether the reader wrote the field at all.
constexpr std::uint8_t kNeither = 2;

// A format version that added fields: what the design holds before the file
// is opened (values unlike both the file's and the older default where the
// field allows three), and what the fields hold after opening a file of the
// version before (`older`: the default the reader states) and of this one
// (`since`: the file's values, see WriteOldFile).
struct TGate {
  std::uint32_t version;
  std::vector<std::string_view> fields;  // names the record has from this version on
  void (*file)(TOldFile&);               // file values other than the usual, or null
  void (*unlike)(TDesignFixture&);
  void (*older)(const TDesignFixture&);
  void (*since)(const TDesignFixture&);
};

const TGate kGates[] = {
    {2, {"shadow"}, nullptr, [](TDesignFixture& f) { f.site.shadow = kNeither; },
     [](const TDesignFixture& f) { EXPECT_EQ(f.site.shadow, 0); },
     [](const TDesignFixture& f) { EXPECT_EQ(f.site.shadow, 1); }},
    {3, {"dimensionsShown", "PostShift"}, nullptr,
     [](TDesignFixture& f) {
       f.view.dimensionsShown = kNeither;
       for (double& shift : f.shed.PostShift) shift = 0.2;
     },
     [](const TDesignFixture& f) {
       EXPECT_EQ(f.view.dimensionsShown, 0);
       for (double shift : f.shed.PostShift) EXPECT_EQ(shift, 0.0);
     },
     [](const TDesignFixture& f) {
       EXPECT_EQ(f.view.dimensionsShown, 1);
       for (int i = 0; i < 5; ++i) EXPECT_NEAR(f.shed.PostShift[i], 0.01 * (i + 1), 1e-12) << i;
     }},
    // Version 3 stored five post shifts, later versions all ten.
    {4, {}, nullptr, [](TDesignFixture& f) { for (double& shift : f.shed.PostShift) shift = 0.2; },
     [](const TDesignFixture& f) {
       for (int i = 5; i < TBTLBuilding::ArrayCount; ++i) EXPECT_EQ(f.shed.PostShift[i], 0.0) << i;
     },
     [](const TDesignFixture& f) {
       for (int i = 5; i < TBTLBuilding::ArrayCount; ++i) EXPECT_NEAR(f.shed.PostShift[i], 0.01 * (i + 1), 1e-12) << i;
     }},
    {5, {"ownMounting"}, nullptr, [](TDesignFixture& f) { f.quoteForm.OwnMounting = kNeither; },
     [](const TDesignFixture& f) { EXPECT_EQ(f.quoteForm.OwnMounting, 1); },
     [](const TDesignFixture& f) { EXPECT_EQ(f.quoteForm.OwnMounting, 0); }},
    {6, {"country"}, nullptr, [](TDesignFixture& f) { f.quoteForm.Country = "DE: Niemcy"; },
     [](const TDesignFixture& f) { EXPECT_EQ(f.quoteForm.Country, ""); },
     [](const TDesignFixture& f) { EXPECT_EQ(f.quoteForm.Country, "PL: Polska"); }},
    {7, {"Wavy"},
     [](TOldFile& file) {
       file.typeCode = "T1";
       file.wavy = 1;
     },
     [](TDesignFixture& f) { f.shed.Wavy = kNeither; },
     [](const TDesignFixture& f) { EXPECT_EQ(f.shed.Wavy, 0); },
     [](const TDesignFixture& f) { EXPECT_EQ(f.shed.Wavy, 1); }},
    // Who wrote the file, for a reader by eye: nothing of the design.
    {8, {"osMajor", "osMinor", "osBuild", "osPlatform", "programVersion", "osName"}, nullptr, nullptr,
     nullptr, nullptr},
    {9, {"WallOffset"}, nullptr, [](TDesignFixture& f) { f.shed.WallOffset = 1.5; },
     [](const TDesignFixture& f) { EXPECT_EQ(f.shed.WallOffset, 0.0); },
     [](const TDesignFixture& f) { EXPECT_EQ(f.shed.WallOffset, 2.95); }},
    {10, {"PostCount", "AutoPosts", "MaxPosts"}, nullptr,
     [](TDesignFixture& f) {
       f.shed.AutoPosts = 1;
       f.shed.PostCount = 5;
     },
     [](const TDesignFixture& f) {
       // The design's automatic count, worked out for the stored size.
       EXPECT_EQ(f.shed.AutoPosts, 1);
       EXPECT_EQ(f.shed.PostCount, f.shed.MaxPosts);
     },
     [](const TDesignFixture& f) {
       EXPECT_EQ(f.shed.AutoPosts, 0);
       EXPECT_EQ(f.shed.PostCount, 4);
     }},
    {11, {"Model3"}, [](TOldFile& file) { file.model3 = 1; }, [](TDesignFixture& f) { f.shed.Model3 = kNeither; },
     [](const TDesignFixture& f) {
       EXPECT_EQ(f.shed.Model3, 0);
       EXPECT_EQ(f.shed.Name, "Carport W4");
     },
     [](const TDesignFixture& f) {
       EXPECT_EQ(f.shed.Model3, 1);
       EXPECT_EQ(f.shed.Name, "Carport W5");
     }},
    {12, {"ModuleCount", "ShowPavement", "railings"}, nullptr,
     [](TDesignFixture& f) {
       f.shed.ModuleCount = 5;
       f.view.ShowPavement = 1;
       f.railings.SetRailingStyle(3);
     },
     [](const TDesignFixture& f) {
       EXPECT_EQ(f.shed.ModuleCount, 5);
       EXPECT_EQ(f.view.ShowPavement, 1);
       EXPECT_EQ(f.railings.RailingStyle(), 3);
       EXPECT_TRUE(ActiveSlots(f).empty());
     },
     [](const TDesignFixture& f) {
       EXPECT_EQ(f.shed.ModuleCount, 2);
       EXPECT_EQ(f.view.ShowPavement, 0);
       EXPECT_EQ(f.railings.RailingStyle(), 2);
       EXPECT_EQ(ActiveSlots(f), std::set<std::string>{StoredGap()});
     }},
    {216, {"AddBeams", "code"}, nullptr, [](TDesignFixture& f) { f.shed.SetAddBeams(false); },
     [](const TDesignFixture& f) {
       EXPECT_EQ(f.shed.AddBeams, 0);
       ASSERT_NE(StoredSlot(f), nullptr);
       EXPECT_EQ(StoredSlot(f)->Code, TAddOnCode::Railing);
     },
     [](const TDesignFixture& f) {
       EXPECT_EQ(f.shed.AddBeams, 1);
       ASSERT_NE(StoredSlot(f), nullptr);
       EXPECT_EQ(StoredSlot(f)->Code, TAddOnCode::SideWall);
     }},
    {217, {"WallPost"}, nullptr, [](TDesignFixture& f) { f.shed.SetPostsByWall(true); },
     [](const TDesignFixture& f) {
       for (std::uint8_t post : f.shed.WallPost) EXPECT_EQ(post, 0);
     },
     [](const TDesignFixture& f) {
       for (int i = 0; i < TBTLBuilding::ArrayCount; ++i) EXPECT_EQ(f.shed.WallPost[i], i % 2) << i;
     }},
    {218, {"TwoPostDefault"}, [](TOldFile& file) { file.twoPostDefault = 1; },
     [](TDesignFixture& f) { f.shed.TwoPostDefault = kNeither; },
     [](const TDesignFixture& f) {
       EXPECT_EQ(f.shed.TwoPostDefault, 0);
       EXPECT_EQ(f.shed.PostCount, 4);
     },
     [](const TDesignFixture& f) {
       EXPECT_EQ(f.shed.TwoPostDefault, 1);
       EXPECT_EQ(f.shed.PostCount, 2);
     }},
    {219, {"MobileBlinds"}, nullptr, [](TDesignFixture& f) { f.shed.MobileBlinds = kNeither; },
     [](const TDesignFixture& f) { EXPECT_EQ(f.shed.MobileBlinds, 1); },
     [](const TDesignFixture& f) { EXPECT_EQ(f.shed.MobileBlinds, 0); }},
    {220, {"BlindsAngle"}, nullptr, [](TDesignFixture& f) { f.railings.BlindsAngle = 30; },
     [](const TDesignFixture& f) { EXPECT_EQ(f.railings.BlindsAngle, 30.0); },
     [](const TDesignFixture& f) { EXPECT_EQ(f.railings.BlindsAngle, 45.0); }},
    {221, {"RearOffset"}, nullptr, [](TDesignFixture& f) { f.shed.RearOffset = 0.5; },
     [](const TDesignFixture& f) { EXPECT_EQ(f.shed.RearOffset, 0.0); },  // the type change's
     [](const TDesignFixture& f) { EXPECT_EQ(f.shed.RearOffset, 0.3); }},
    {222, {"sideColor"}, nullptr,
     [](TDesignFixture& f) { f.colors.Slot(kSidesSlot)->Current = f.catalog.FindColor("TM 1830"); },
     [](const TDesignFixture& f) { EXPECT_EQ(SidesColour(f), "TM 1830"); },
     [](const TDesignFixture& f) { EXPECT_EQ(SidesColour(f), "TM 1802"); }},
    // The slot's own width is kept for a wing: a blind beside a post.
    {223, {"WingWidth", "EqualWings", "wingWidth"},
     [](TOldFile& file) {
       file.slotName = StoredWing();
       file.slotCode = TAddOnCode::Blinds;
       file.slotWingWidth = 0.8;
     },
     [](TDesignFixture& f) {
       f.shed.WingWidth = 2.5;
       f.shed.EqualWings = 1;
     },
     [](const TDesignFixture& f) {
       EXPECT_EQ(f.shed.WingWidth, 1.1);  // the type change's
       EXPECT_EQ(f.shed.EqualWings, 1);
       ASSERT_NE(StoredSlot(f, StoredWing()), nullptr);
       EXPECT_EQ(StoredSlot(f, StoredWing())->Active, 1);
       EXPECT_EQ(StoredSlot(f, StoredWing())->WingWidth, 0.0);
     },
     [](const TDesignFixture& f) {
       EXPECT_EQ(f.shed.WingWidth, 2.0);
       EXPECT_EQ(f.shed.EqualWings, 0);
       ASSERT_NE(StoredSlot(f, StoredWing()), nullptr);
       EXPECT_EQ(StoredSlot(f, StoredWing())->Active, 1);
       EXPECT_EQ(StoredSlot(f, StoredWing())->WingWidth, 0.8);
     }},
    {300, {"TriangleFill", "Reserved"}, nullptr,
     [](TDesignFixture& f) {
       f.shed.TriangleFill = 1;
       f.shed.Reserved = 12;
     },
     [](const TDesignFixture& f) {
       EXPECT_EQ(f.shed.TriangleFill, 1);
       EXPECT_EQ(f.shed.Reserved, 12);
     },
     [](const TDesignFixture& f) {
       EXPECT_EQ(f.shed.TriangleFill, 0);
       EXPECT_EQ(f.shed.Reserved, 5);
     }},
    {402, {"parameters"}, nullptr, [](TDesignFixture& f) { f.parameters.Set(kRailingHandle, 1, 0.5); },
     [](const TDesignFixture& f) {
       ASSERT_EQ(f.parameters.Count(), 1);
       ASSERT_NE(f.parameters.Find(kRailingHandle, 1), nullptr);
       EXPECT_EQ(f.parameters.Find(kRailingHandle, 1)->Value, 0.5);
     },
     [](const TDesignFixture& f) {
       ASSERT_EQ(f.parameters.Count(), 1);
       EXPECT_EQ(f.parameters.Get(0)->Kind, kMainBeamHandleB);
       EXPECT_EQ(f.parameters.Get(0)->Value, 0.75);
     }},
    {403, {"WallPostShift"}, nullptr, [](TDesignFixture& f) { for (double& shift : f.shed.WallPostShift) shift = 0.3; },
     [](const TDesignFixture& f) {
       for (double shift : f.shed.WallPostShift) EXPECT_EQ(shift, 0.0);
     },
     [](const TDesignFixture& f) {
       for (double shift : f.shed.WallPostShift) EXPECT_EQ(shift, 0.02);
     }},
};

TEST(ProjectVersionGates, EachAddedFieldHasItsDefaultBeforeItsVersionAndItsStoredValueFrom) {
  TempDir dir;
  ASSERT_FALSE(StoredGap().empty());
  ASSERT_FALSE(StoredWing().empty());
  for (const TGate& gate : kGates) {
    for (const std::uint32_t version : {gate.version - 1, gate.version}) {
      const bool since = version == gate.version;
      SCOPED_TRACE("version " + std::to_string(version));
      TOldFile old{version, StoredGap()};
      if (gate.file) gate.file(old);
      const std::string path = dir.File("v" + std::to_string(version) + ".quintrel");
      WriteOldFile(path, old);

      TFieldNames names;
      const TResult read = ReadProjectRecord(path, names);
      ASSERT_TRUE(read) << read.Reason().Text();
      for (std::string_view field : gate.fields) EXPECT_EQ(names.Has(field), since) << field;

      TDesignFixture f;
      if (gate.unlike) gate.unlike(f);
      ASSERT_TRUE(OpenProject(path, f.design));
      // Fields every version has, before and after the gated ones.
      EXPECT_EQ(f.shed.Width, 4.12);
      EXPECT_EQ(f.quoteForm.Remarks, "bez uwag");
      EXPECT_EQ(f.site.cityName, "Warszawa");
      EXPECT_EQ(f.photos.Count(), 0);
      if (const auto check = since ? gate.since : gate.older) check(f);
    }
  }
}

// --- The checked-in file of the current version.

// A record as lines "field = value" in file order, nested names joined by
// dots and list items numbered: a reader that takes one field for another
// shows here even when it writes them back the same way.
class TFieldLines final : public TRecordLog {
 public:
  void At(std::string_view) override {}
  void Value(std::string_view key, const TStoredValue& value) override {
    text_ += Path(key) + " = " + std::visit([](const auto& v) { return Shown(v); }, value) + "\n";
  }
  void Open(std::string_view key, bool list) override { open_.push_back({Path(key), list, 0}); }
  void Close() override { open_.pop_back(); }
  const std::string& Text() const { return text_; }

 private:
  struct TOpen {
    std::string path;
    bool list;
    int next;
  };
  std::string Path(std::string_view key) {
    std::string path = open_.empty() ? std::string() : open_.back().path;
    if (key.empty() && !open_.empty() && open_.back().list) return path + "[" + std::to_string(open_.back().next++) + "]";
    if (key.empty()) return path;
    return path.empty() ? std::string(key) : path + "." + std::string(key);
  }
  static std::string Shown(std::nullptr_t) { return "none"; }
  static std::string Shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
  }
  static std::string Shown(const std::string& v) {
    // Windows-1250 bytes beyond ASCII as escapes, so the file stays ASCII.
    std::string shown = "\"";
    for (const char c : v) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", byte);
        shown += escape;
      } else {
        shown += c;
      }
    }
    return shown + "\"";
  }
  template <typename Number>
  static std::string Shown(Number v) {
    return std::to_string(v);
  }

  std::vector<TOpen> open_;
  std::string text_;
};

// Compares with the expected file; on a difference the actual output is
// written beside it (name + ".actual") to look at or take over.
void ExpectSameAsFile(const std::string& expectedPath, const Bytes& actual) {
  if (FileBytes(expectedPath) == actual) return;
  testing::WriteBytes(expectedPath + ".actual", actual);
  ADD_FAILURE() << expectedPath << " is missing or differs; the actual output is in " << expectedPath << ".actual";
}

TEST(ProjectGoldenFile, CurrentVersionReadsFieldByFieldAndSavesAgainByteForByte) {
  // Written with the built-in cipher key: no setting may replace it here.
  ASSERT_EQ(GetSetting("project_key", ""), "");
  const std::string golden = std::string(QUINTREL_TEST_DATA) + "/project-v403.quintrel";

  TFieldLines fields;
  const TResult read = ReadProjectRecord(golden, fields);
  ASSERT_TRUE(read) << read.Reason().Text();
  const std::string& lines = fields.Text();
  ASSERT_EQ(lines.rfind("version = 403\n", 0), 0u) << "the file is not of the current version";
  ExpectSameAsFile(std::string(QUINTREL_TEST_DATA) + "/project-v403.fields.txt", Bytes(lines.begin(), lines.end()));

  TempDir dir;
  TDesignFixture f;
  ASSERT_TRUE(OpenProject(golden, f.design));
  const std::string saved = dir.File("saved.quintrel");
  ASSERT_TRUE(SaveProject(saved, f.design));
  // Nothing of the time or the machine goes into a file, except the name of
  // the operating system in the writer's note ("Linux").
  ExpectSameAsFile(golden, FileBytes(saved));
}

}  // namespace
}  // namespace quintrel
