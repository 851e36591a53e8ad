// The raw dump of a project file's record: every field the version has, in
// file order, and the reasons a file cannot be dumped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Messages.h"
#include "model/Colors.h"
#include "model/RailingManager.h"
#include "storage/AppData.h"
#include "storage/BTLColorAccess.h"
#include "storage/Project.h"
#include "storage/ProjectKey.h"
#include "tests/storage/TempDir.h"
#include "tools/quintrel-tool/ProjectDump.h"
#include "tools/quintrel-tool/ToolDesign.h"

namespace quintrel {
namespace {

using Json = nlohmann::ordered_json;

// The dump is an ordered_json, so the keys come back in the order the dump inserted them, which is
// the order the fields stand in the file; comparing these vectors therefore checks order as well
// as presence.
std::vector<std::string> Keys(const Json& j) {
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  return keys;
}

// A container with the project signature whose content `fill` writes.
void WriteContainer(const std::string& path, const std::string& key, const std::function<void(TAppData&)>& fill) {
  // The path and the key are set before StartWriting, and every field `fill` writes goes after the
  // project signature.
  TAppData data(path);
  data.SetKey(key);
  // An ASSERT here returns only from this helper, not from the calling test; gtest still records
  // the failure, so the test fails all the same.
  ASSERT_TRUE(data.StartWriting(kProjectSignature));
  fill(data);
  ASSERT_TRUE(data.Finish());
}

// A file of `size` bytes that begins with `head`, the rest a hole.
void Sparse(const std::string& path, const std::string& head, std::uintmax_t size) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the file is resized.
  std::ofstream(path, std::ios::binary) << head;
  // Growing the file adds zero bytes after `head`, so a 4 GiB file costs no data to write.
  std::filesystem::resize_file(path, size);
}

TEST(ProjectDump, CurrentVersionHasEveryFieldInFileOrder) {
  testing::TempDir dir;
  const std::string path = dir.File("carport.quintrel");
  TDesignDocument design;
  std::string error;
  // The link's W=450 comes back as Width 4.5 in the dump, and the design is named "Carport W4".
  ASSERT_TRUE(LoadDesign(TDesignSource::FromLink("W4,W=450,L=600,D=2"), design, error));
  // Exactly one slot is switched on, so the slot loop below expects a single active slot with this
  // name.
  ASSERT_TRUE(design.Shed().AddOns->SwitchNamed("FH0_0", TAddOnPanel::Railings));
  // This one stored parameter is the single entry expected under "parameters": kind 2, index 0,
  // value 1.5.
  design.Shed().Store.Set(2, 0, 1.5);
  auto photo = std::make_unique<TBTLPhoto>();
  // Only the file name of this path, "site.jpg", is expected in the dump; with no image made,
  // jpegBytes is expected to be 0.
  photo->Picture->Path = "/photos/site.jpg";
  photo->Picture->TexWidth = 640;
  photo->Picture->TexHeight = 480;
  design.Photos.Add(std::move(photo));
  ASSERT_TRUE(SaveProject(path, design));

  Json d;
  ASSERT_TRUE(DumpProject(path, d, error)) << error;
  // The full key list of the newest version; the refused cases below show that 403 is the highest
  // accepted format version.
  const std::vector<std::string> expected = {
      "version",       "osMajor",     "osMinor",        "osBuild",         "osPlatform",     "programVersion",
      "osName",        "Name",        "TypeCode",       "Width",           "Length",         "Height",
      "Height2",       "roofColor",   "constructionColor", "flashingColor", "gutteringColor", "sideColor",
      "Model2",        "Model3",      "Arched",         "Wavy",            "Covering",       "TriangleFill",
      "Reserved",      "PostsByWall", "Guttering",      "GutterLeft",      "GutterRight",    "WallFlashing",
      "MobileBlinds",  "BlindsAngle", "quoteForm",      "PanoramaMode",    "GroundKind",     "RigAngle",
      "EyeHeight",     "Distance",    "PanX",           "PanY",            "dateTime",       "dateText",
      "azimuth",       "latitude",    "longitude",      "timeZone",        "cityName",       "shadow",
      "PostCount",     "AutoPosts",   "MaxPosts",       "ModuleCount",     "ShowPavement",   "railings",
      "AddBeams",      "WallOffset",  "RearOffset",     "WingWidth",       "EqualWings",     "dimensionsShown",
      "PostShift",     "TwoPostDefault", "WallPost",    "photos",          "WallPostShift",  "parameters"};
  EXPECT_EQ(Keys(d), expected);
  EXPECT_EQ(Keys(d["quoteForm"]), (std::vector<std::string>{"name", "email", "phone", "address", "town", "postCode",
                                                            "province", "country", "remarks", "ownMounting"}));

  EXPECT_EQ(d["version"], 403);
  EXPECT_EQ(d["programVersion"], "v.4.05");
  EXPECT_EQ(d["TypeCode"], "T2");
  EXPECT_EQ(d["Name"], "Carport W4");
  EXPECT_EQ(d["Width"], 4.5);
  EXPECT_EQ(d["Covering"], 1);
  EXPECT_EQ(d["roofColor"], "Brak/bezbarwny");
  // The expected name is written as UTF-8 bytes, so text fields reach the dump as UTF-8.
  EXPECT_EQ(d["cityName"], "Gda\xC5\x84sk");  // UTF-8
  EXPECT_EQ(d["PostShift"].size(), 10u);

  const Json& slots = d["railings"]["slots"];
  // The dump has one entry per add-on slot of the shed, switched or not.
  ASSERT_EQ(slots.size(), static_cast<std::size_t>(design.Shed().AddOns->Count()));
  int active = 0;
  for (const Json& slot : slots) {
    // Every slot has the same eight keys in the same order, whether it is active or not.
    EXPECT_EQ(Keys(slot), (std::vector<std::string>{"code", "wingWidth", "name", "x", "z", "length", "orientation",
                                                     "active"}));
    if (slot["active"] == 1) {
      ++active;
      EXPECT_EQ(slot["name"], "FH0_0");
    }
  }
  EXPECT_EQ(active, 1);

  ASSERT_EQ(d["photos"].size(), 1u);
  EXPECT_EQ(d["photos"][0]["name"], "site.jpg");
  EXPECT_EQ(d["photos"][0]["width"], 640);
  EXPECT_EQ(d["photos"][0]["jpegBytes"], 0);
  EXPECT_EQ(d["parameters"], Json::parse(R"([{"kind":2,"index":0,"value":1.5}])"));
}

// The fields of the first format version, by hand: what a later version
// added is left out of the dump.
TEST(ProjectDump, FirstVersionLacksEveryLaterField) {
  testing::TempDir dir;
  const std::string path = dir.File("v1.quintrel");
  TBTLColorCatalog catalog;
  FillStandardCatalog(catalog);
  const TBTLColorAccess access(catalog);
  // The key that SaveProject and DumpProject use, so the hand-written file can be read back.
  WriteContainer(path, ProjectCipherKey(), [&](TAppData& data) {
    data.SetVersion(1);
    std::uint32_t version = 1;
    // The first value of the record is the version number, which the dump shows as "version".
    data.ExchangeUnsigned(version);
    std::string name = "Carport W3", type = "T2";
    data.ExchangeString(name);
    data.ExchangeString(type);
    // In key order, these are Width, Length, Height and Height2.
    for (double v : {3.4, 5.32, 2.05, 3.0}) data.ExchangeDouble(v);
    TBTLColor* black = catalog.FindColor("Czarny");
    TBTLColor* none = nullptr;
    // These are four colours in all: roof, construction, flashing and guttering. A null colour
    // comes back as a JSON null, and a catalog colour comes back by its name.
    data.ExchangeColor(black, access);
    for (int i = 0; i < 3; ++i) data.ExchangeColor(none, access);
    std::uint8_t byte = 0;
    std::int32_t covering = 1;
    data.ExchangeByte(byte);  // Model2
    data.ExchangeByte(byte);  // Arched
    data.ExchangeInt(covering);
    // The five bytes after Covering are PostsByWall, Guttering, GutterLeft, GutterRight and
    // WallFlashing.
    for (int i = 0; i < 5; ++i) data.ExchangeByte(byte);
    std::string text = "x";
    for (int i = 0; i < 8; ++i) data.ExchangeString(text);  // the form without country
    std::int32_t whole = 0;
    // These are PanoramaMode and then GroundKind.
    data.ExchangeInt(whole);
    data.ExchangeInt(whole);
    double number = 1.0;
    // Mapped by key order: six doubles (RigAngle, EyeHeight, Distance, PanX, PanY, dateTime), then
    // the dateText string, three doubles (azimuth, latitude, longitude), the timeZone int and the
    // cityName string.
    for (int i = 0; i < 6; ++i) data.ExchangeDouble(number);
    data.ExchangeString(text);
    for (int i = 0; i < 3; ++i) data.ExchangeDouble(number);
    data.ExchangeInt(whole);
    data.ExchangeString(text);
    data.ExchangeInt(whole);  // no photos
  });

  Json d;
  std::string error;
  ASSERT_TRUE(DumpProject(path, d, error)) << error;
  EXPECT_EQ(Keys(d), (std::vector<std::string>{
                         "version",     "Name",       "TypeCode",     "Width",         "Length",      "Height",
                         "Height2",     "roofColor",  "constructionColor", "flashingColor", "gutteringColor",
                         "Model2",      "Arched",     "Covering",     "PostsByWall",   "Guttering",   "GutterLeft",
                         "GutterRight", "WallFlashing", "quoteForm",  "PanoramaMode",  "GroundKind",  "RigAngle",
                         "EyeHeight",   "Distance",   "PanX",         "PanY",          "dateTime",    "dateText",
                         "azimuth",     "latitude",   "longitude",    "timeZone",      "cityName",    "photos"}));
  EXPECT_EQ(Keys(d["quoteForm"]), (std::vector<std::string>{"name", "email", "phone", "address", "town", "postCode",
                                                            "province", "remarks"}));
  EXPECT_EQ(d["roofColor"], "Czarny");
  EXPECT_TRUE(d["constructionColor"].is_null());
}

// `make` builds the file at the path and may leave it absent, and `reason` is a substring that the
// error must contain; `what` names the case in the trace.
struct RefusedCase {
  const char* what;
  std::function<void(const std::string& path)> make;
  const char* reason;
};

TEST(ProjectDump, RefusedFilesGiveTheirReason) {
  const std::string key = ProjectCipherKey();
  // This builds a valid container that holds nothing but a version number. Versions 0 and 404 are
  // refused by range, and 403 passes the range check but ends before its first field, osMajor.
  auto version = [key](std::uint32_t v) {
    return [key, v](const std::string& path) {
      WriteContainer(path, key, [v](TAppData& data) {
        std::uint32_t stored = v;
        data.ExchangeUnsigned(stored);
      });
    };
  };
  const RefusedCase cases[] = {
      {"missing", [](const std::string&) {}, "no such file"},
      {"foreign", [](const std::string& path) { std::ofstream(path) << "Some other file format entirely"; },
       "wrong signature"},
      {"other key",
       [](const std::string& path) {
         // A key other than ProjectCipherKey, so the signature check passes but the content cannot
         // be read.
         WriteContainer(path, "AnotherKeyOfTwentyThree", [](TAppData& data) {
           std::uint32_t v = 403;
           data.ExchangeUnsigned(v);
         });
       },
       "cannot be deciphered"},
      {"version 0", version(0), "format version 0 is outside 1 to 403"},
      {"version 404", version(404), "format version 404 is outside 1 to 403"},
      {"cut short", version(403), "cut short at field 'osMajor'"},
      // Sparse: neither is read beyond its first bytes.
      {"4 GB of zeros", [](const std::string& path) { Sparse(path, "", std::uintmax_t{4} << 30); },
       "not a project file (wrong signature)"},
      {"4 GB behind the signature",
       [](const std::string& path) { Sparse(path, std::string(kProjectSignature), std::uintmax_t{4} << 30); },
       "too large for a project file (over 64 MiB)"},
  };
  // Each case gets its own temporary folder, so no file is left over from the case before it.
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    const std::string path = dir.File("refused.quintrel");
    c.make(path);
    Json d;
    std::string error;
    EXPECT_FALSE(DumpProject(path, d, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // The reason is a single line.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // Opening the file gives the same one reason.
    TDesignDocument design;
    // OpenProject must fail with exactly the same text as DumpProject, not merely contain the same
    // reason.
    const TResult opened = OpenProject(path, design);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.Reason().Text(), error);
  }
}

}  // namespace
}  // namespace quintrel
