// Walks a project file's record field by field and keeps the raw values; the
// field order and the versions that introduced each field follow the project
// reader in storage/Project.cpp.
#include "tools/quintrel-tool/ProjectDump.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/MKList.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "model/Parameters.h"
#include "site/Photo.h"
#include "storage/AppData.h"
#include "storage/Project.h"
#include "storage/ProjectKey.h"
#include "storage/ProjectRecords.h"
#include "storage/RecordTransfer.h"

namespace quintrel {
namespace {

using Json = nlohmann::ordered_json;

// Colour references are looked up by name when read; this catalogue answers
// no name and only notes the one asked for, which is the name stored.
struct TStoredColor {};
class TColorNameRecorder final : public TColorCatalogAccess<TStoredColor> {
 public:
  TStoredColor* FindColor(std::string_view name) const override {
    name_ = std::string(name);
    return nullptr;
  }
  std::string ColorName(const TStoredColor&) const override { return {}; }
  TColorRgb ColorRgb(const TStoredColor&) const override { return {}; }
  std::optional<std::string> Take() const { return std::exchange(name_, std::nullopt); }

 private:
  mutable std::optional<std::string> name_;
};

class TRecordDump {
 public:
  explicit TRecordDump(TAppData& data) : data_(data), t_(data) {}

  bool Ok() const { return t_.Ok(); }
  bool Since(std::uint32_t version) const { return t_.Since(version); }
  TRecordTransfer& Transfer() { return t_; }
  const std::string& Field() const { return field_; }
  // Names the field about to be read; after a failure the name of the field
  // that failed stays.
  void At(std::string field) {
    if (t_.Ok()) field_ = std::move(field);
  }

  void Unsigned(Json& to, const char* key) {
    std::uint32_t v = 0;
    At(key);
    t_.Unsigned(v);
    if (t_.Ok()) to[key] = v;
  }
  void Int(Json& to, const char* key) {
    std::int32_t v = 0;
    At(key);
    t_.Int(v);
    if (t_.Ok()) to[key] = v;
  }
  void Byte(Json& to, const char* key) {
    std::uint8_t v = 0;
    At(key);
    t_.Byte(v);
    if (t_.Ok()) to[key] = v;
  }
  void Double(Json& to, const char* key) {
    double v = 0;
    At(key);
    t_.Double(v);
    if (t_.Ok()) to[key] = v;
  }
  void Text(Json& to, const char* key) {
    std::string v;
    At(key);
    t_.Text(v);
    if (t_.Ok()) to[key] = ToUtf8(v);
  }
  void Color(Json& to, const char* key) {
    TStoredColor* unused = nullptr;
    At(key);
    t_.Check(t_.Ok() && data_.ExchangeColor(unused, recorder_));
    if (!t_.Ok()) return;
    const std::optional<std::string> name = recorder_.Take();
    to[key] = name ? Json(ToUtf8(*name)) : Json(nullptr);
  }
  template <typename T>
  void Array(Json& to, const char* key, int count) {
    Json values = Json::array();
    At(key);
    for (int i = 0; i < count && t_.Ok(); ++i) {
      T v{};
      if constexpr (std::is_same_v<T, double>)
        t_.Double(v);
      else
        t_.Byte(v);
      values.push_back(v);
    }
    if (t_.Ok()) to[key] = std::move(values);
  }

 private:
  TAppData& data_;
  TRecordTransfer t_;
  TColorNameRecorder recorder_;
  std::string field_;
};

void DumpQuoteForm(TRecordDump& d, Json& out) {
  Json form = Json::object();
  for (const char* key : {"name", "email", "phone", "address", "town", "postCode", "province"}) d.Text(form, key);
  if (d.Since(6)) d.Text(form, "country");
  d.Text(form, "remarks");
  if (d.Since(5)) d.Byte(form, "ownMounting");
  d.At("quoteForm");
  if (d.Ok()) out["quoteForm"] = std::move(form);
}

void DumpRailings(TRecordDump& d, Json& out) {
  Json railings = Json::object();
  d.Int(railings, "style");
  std::int32_t count = 0;
  d.At("railings");
  d.Transfer().Int(count);
  // The fewest bytes a slot takes: an empty name, the numbers and flags.
  const std::uint64_t slotBytes = 4 + 3 * 8 + 2 + (d.Since(216) ? 2 : 0) + (d.Since(223) ? 8 : 0);
  if (count < 0 || !d.Transfer().Fits(static_cast<std::uint64_t>(count), slotBytes)) {
    d.Transfer().Fail();
    return;
  }
  Json slots = Json::array();
  for (std::int32_t i = 0; i < count && d.Ok(); ++i) {
    Json slot = Json::object();
    if (d.Since(216)) {
      std::uint16_t code = 0;
      d.At("railings.slots.code");
      d.Transfer().Word(code);
      slot["code"] = code;
    }
    if (d.Since(223)) d.Double(slot, "wingWidth");
    d.Text(slot, "name");
    d.Double(slot, "x");
    d.Double(slot, "z");
    d.Double(slot, "length");
    d.Byte(slot, "orientation");
    d.Byte(slot, "active");
    slots.push_back(std::move(slot));
  }
  railings["slots"] = std::move(slots);
  if (d.Ok()) out["railings"] = std::move(railings);
}

void DumpPhotos(TRecordDump& d, TAppData& data, Json& out) {
  TMKList<TBTLPhoto> photos;
  d.At("photos");
  d.Transfer().Check(d.Ok() && ExchangePhotos(data, photos));
  if (!d.Ok()) return;
  Json list = Json::array();
  for (int i = 0; i < photos.Count(); ++i) {
    const TBTLPhoto& p = *photos.Get(i);
    list.push_back({{"name", ToUtf8(p.Path)},
                    {"width", p.TexWidth},
                    {"height", p.TexHeight},
                    {"jpegBytes", p.JpegCopy.size()},
                    {"Angle", p.Angle},
                    {"Distance", p.Distance},
                    {"EyeHeight", p.EyeHeight},
                    {"PanX", p.PanX},
                    {"PanY", p.PanY}});
  }
  out["photos"] = std::move(list);
}

void DumpParameters(TRecordDump& d, TAppData& data, Json& out) {
  TBTLParameters store;
  d.At("parameters");
  d.Transfer().Check(d.Ok() && ExchangeParameters(data, store));
  if (!d.Ok()) return;
  Json list = Json::array();
  for (int i = 0; i < store.Count(); ++i) {
    const TBTLParameter& p = *store.Get(i);
    list.push_back({{"kind", p.Kind}, {"index", p.Index}, {"value", p.Value}});
  }
  out["parameters"] = std::move(list);
}

// The record after the version, which is already in `out`.
void DumpRecord(TRecordDump& d, TAppData& data, Json& out) {
  if (d.Since(8)) {
    for (const char* key : {"osMajor", "osMinor", "osBuild", "osPlatform"}) d.Unsigned(out, key);
    d.Text(out, "programVersion");
    d.Text(out, "osName");
  }
  d.Text(out, "Name");
  d.Text(out, "TypeCode");
  for (const char* key : {"Width", "Length", "Height", "Height2"}) d.Double(out, key);
  for (const char* key : {"roofColor", "constructionColor", "flashingColor", "gutteringColor"}) d.Color(out, key);
  if (d.Since(222)) d.Color(out, "sideColor");
  d.Byte(out, "Model2");
  if (d.Since(11)) d.Byte(out, "Model3");
  d.Byte(out, "Arched");
  if (d.Since(7)) d.Int(out, "Wavy");
  d.Int(out, "Covering");
  if (d.Since(300)) {
    d.Int(out, "TriangleFill");
    d.Int(out, "Reserved");
  }
  for (const char* key : {"PostsByWall", "Guttering", "GutterLeft", "GutterRight", "WallFlashing"}) d.Byte(out, key);
  if (d.Since(219)) d.Byte(out, "MobileBlinds");
  if (d.Since(220)) d.Double(out, "BlindsAngle");
  DumpQuoteForm(d, out);
  d.Int(out, "PanoramaMode");
  d.Int(out, "GroundKind");
  for (const char* key : {"RigAngle", "EyeHeight", "Distance", "PanX", "PanY", "dateTime"}) d.Double(out, key);
  d.Text(out, "dateText");
  for (const char* key : {"azimuth", "latitude", "longitude"}) d.Double(out, key);
  d.Int(out, "timeZone");
  d.Text(out, "cityName");
  if (d.Since(2)) d.Byte(out, "shadow");
  if (d.Since(10)) {
    d.Int(out, "PostCount");
    d.Byte(out, "AutoPosts");
    d.Int(out, "MaxPosts");
  }
  if (d.Since(12)) {
    d.Int(out, "ModuleCount");
    d.Byte(out, "ShowPavement");
    if (d.Ok()) DumpRailings(d, out);
  }
  if (d.Since(216)) d.Byte(out, "AddBeams");
  if (d.Since(9)) d.Double(out, "WallOffset");
  if (d.Since(221)) d.Double(out, "RearOffset");
  if (d.Since(223)) {
    d.Double(out, "WingWidth");
    d.Byte(out, "EqualWings");
  }
  if (d.Since(3)) {
    d.Byte(out, "dimensionsShown");
    // Version 3 had five posts at most.
    d.Array<double>(out, "PostShift", data.Version() == 3 ? 5 : 10);
  }
  if (d.Since(218)) d.Byte(out, "TwoPostDefault");
  if (d.Since(217)) d.Array<std::uint8_t>(out, "WallPost", 10);
  DumpPhotos(d, data, out);
  if (d.Since(403)) d.Array<double>(out, "WallPostShift", 10);
  if (d.Since(402)) DumpParameters(d, data, out);
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::error_code code;
  if (!std::filesystem::exists(path, code)) {
    error = "no such file";
    return false;
  }
  if (!std::filesystem::is_regular_file(path, code)) {
    error = "not a file";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  if (!file && !file.eof()) {
    error = "cannot be read";
    return false;
  }
  return true;
}

}  // namespace

bool DumpProject(const std::string& path, nlohmann::ordered_json& out, std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!ReadFile(path, bytes, error)) return false;
  if (bytes.size() <= kProjectSignature.size() ||
      !std::equal(kProjectSignature.begin(), kProjectSignature.end(), bytes.begin()))
    return error = "not a project file (wrong signature)", false;

  TAppData data(path);
  data.SetKey(ProjectCipherKey());
  std::string shown;
  bool loaded = false;
  {
    // The container's own messages become part of the one error line.
    MessageCapture capture;
    loaded = data.LoadFromBytes(bytes, kProjectSignature);
    if (!capture.Messages().empty()) shown = " (" + ToUtf8(capture.Messages().front()) + ")";
  }
  if (!loaded) return error = "cannot be deciphered with the project key (wrong key or damaged)" + shown, false;

  out = Json::object();
  TRecordDump d(data);
  d.Unsigned(out, "version");
  if (!d.Ok()) return error = "damaged or cut short before the format version", false;
  const std::uint32_t version = out["version"].get<std::uint32_t>();
  if (version < 1 || version > kProjectVersion)
    return error = "format version " + std::to_string(version) + " is outside 1 to " +
                   std::to_string(kProjectVersion),
           false;
  data.SetVersion(version);
  DumpRecord(d, data, out);
  if (!d.Ok()) return error = "damaged or cut short at field '" + d.Field() + "'", false;
  return true;
}

std::string ProjectFileProblem(const std::string& path) {
  nlohmann::ordered_json ignored;
  std::string error;
  if (!DumpProject(path, ignored, error)) return error;
  return "its record cannot be applied";
}

}  // namespace quintrel
