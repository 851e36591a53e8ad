// Project files: the record of a whole design and its reading and writing.
// A file is read into a scratch copy of the design first and applied only
// when every field was read, so a refused or damaged file changes nothing.
#include "storage/Project.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>
#include <system_error>

#if defined(_WIN32)
#else
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>
#endif

#include "core/Messages.h"
#include "core/Rounding.h"
#include "core/Text.h"
#include "model/BuildingParams.h"
#include "storage/AppData.h"
#include "storage/BTLColorAccess.h"
#include "storage/ProjectKey.h"
#include "storage/ProjectRecords.h"
#include "storage/RecordTransfer.h"

namespace quintrel {
namespace {

// The design as the file stores it. Filled from the current design before a
// read, so that fields an older file lacks keep the values the design holds,
// and before a write.
struct TProjectContent {
  // A plain building: the type change on it only loads the field defaults,
  // it owns no geometry and nobody watches it.
  TBTLBuilding Building{"Shed"};
  TBTLColor* RoofColor = nullptr;
  TBTLColor* ConstructionColor = nullptr;
  TBTLColor* FlashingColor = nullptr;
  TBTLColor* GutteringColor = nullptr;
  TBTLColor* SideColor = nullptr;
  double BlindsAngle = 0;
  TRailingList Railings;
  bool RailingsRead = false;
  TBTLQuoteForm QuoteForm;
  TSiteValues Site;
  TViewState View;
  TMKList<TBTLPhoto> Photos;
};

// Every field of the parameter table, as it is: no ties, no clamps.
void CopyBuildingFields(const TBTLBuilding& from, TBTLBuilding& to) {
  for (const TBuildingParam& param : BuildingParams()) {
    if (IsTextParam(param)) {
      SetParamText(to, param, ParamText(from, param));
    } else {
      for (int i = 0; i < ParamSize(param); ++i) SetParamValue(to, param, ParamValue(from, param, i), i);
    }
  }
}

void CopyStore(const TBTLParameters& from, TBTLParameters& to) {
  to.Clear();
  for (int i = 0; i < from.Count(); ++i) {
    const TBTLParameter* p = from.Get(i);
    to.Append(p->Kind, p->Index, p->Value);
  }
}

// A file can hold any number; the generators are only made for the ranges
// the pages allow, so a read value outside its field's fixed range is
// brought inside it.
void ClampToRanges(TBTLBuilding& building) {
  for (const TBuildingParam& param : BuildingParams()) {
    if (!param.HasRange || param.DynamicRange || !param.Choices.empty() || param.Derived || IsTextParam(param))
      continue;
    for (int i = 0; i < ParamSize(param); ++i) {
      const double value = ParamValue(building, param, i);
      const double clamped = std::clamp(value, param.Min, param.Max);
      if (clamped != value) SetParamValue(building, param, clamped, i);
    }
  }
}

std::string SystemName() {
#if defined(_WIN32)
  return "Windows";
#else
  utsname name{};
  if (uname(&name) != 0) return {};
  return name.sysname;
#endif
}

void Collect(const TProjectDesign& design, TProjectContent& c, bool writing) {
  CopyBuildingFields(design.Shed, c.Building);
  CopyStore(design.Parameters, c.Building.Store);
  const TBTLObject& colors = design.Colors;
  c.RoofColor = colors.Slot(kRoofTopSlot)->Current;
  c.ConstructionColor = colors.Slot(kBeamsSlot)->Current;
  c.FlashingColor = colors.Slot(kFlashingSlot)->Current;
  c.GutteringColor = colors.Slot(kGutteringSlot)->Current;
  c.SideColor = colors.Slot(kSidesSlot)->Current;
  if (design.Railings) {
    c.BlindsAngle = design.Railings->BlindsAngle;
    if (writing) c.Railings = RailingsOf(*design.Railings);
  }
  c.QuoteForm = design.QuoteForm;
  c.Site = design.Site;
  c.View = design.View;
  if (writing) {
    // The design's photos are written where they are, not copied.
    c.Photos = TMKList<TBTLPhoto>(false);
    for (int i = 0; i < design.Photos.Count(); ++i) c.Photos.Add(design.Photos.Get(i));
  }
}

// The whole project record, both directions. The numbers in the version
// checks are the format versions that introduced each field; every field an
// older file lacks says what it gets instead.
bool ExchangeProject(TAppData& data, TProjectContent& c, const TBTLColorAccess& catalog, TRecordLog* log = nullptr) {
  TRecordTransfer t(data, log);
  const bool reading = t.Reading();
  TBTLBuilding& b = c.Building;

  std::uint32_t version = kProjectVersion;
  if (!reading) data.SetVersion(version);
  t.Unsigned("version", version);
  // Checked before any value of the design is read.
  if (!t.Ok() || version < 1 || version > kProjectVersion) return false;
  data.SetVersion(version);

  if (t.Since(8)) {
    // Who wrote the file, for a reader by eye only. Outside Windows the
    // Windows version numbers mean nothing and stay 0.
    std::uint32_t major = 0, minor = 0, build = 0, platform = 0;
    std::string program = kProgramVersionText;
    std::string system = reading ? std::string() : SystemName();
    t.Unsigned("osMajor", major);
    t.Unsigned("osMinor", minor);
    t.Unsigned("osBuild", build);
    t.Unsigned("osPlatform", platform);
    t.Text("programVersion", program);
    t.Text("osName", system);
  }

  t.Text("Name", b.Name);
  t.Text("TypeCode", b.TypeCode);
  // The stored type first loads its defaults, as the type page does without
  // a reset: the fields that follow overwrite them, and those an older file
  // lacks keep them.
  if (reading && t.Ok()) b.ApplyTypeDefaults(b.TypeCode, false, false);
  const std::pair<const char*, double*> lengths[] = {
      {"Width", &b.Width}, {"Length", &b.Length}, {"Height", &b.Height}, {"Height2", &b.Height2}};
  for (auto [key, length] : lengths) {
    t.Double(key, *length);
    // Lengths are what their labels show.
    if (reading) *length = RoundDecimals(*length, 2);
  }
  t.Color("roofColor", c.RoofColor, catalog);
  t.Color("constructionColor", c.ConstructionColor, catalog);
  t.Color("flashingColor", c.FlashingColor, catalog);
  t.Color("gutteringColor", c.GutteringColor, catalog);
  if (t.Since(222)) t.Color("sideColor", c.SideColor, catalog);  // older: the sides keep their colour
  t.Byte("Model2", b.Model2);
  if (t.Since(11))
    t.Byte("Model3", b.Model3);
  else if (reading)
    b.Model3 = 0;  // the third models came later
  t.Byte("Arched", b.Arched);
  if (t.Since(7))
    t.Int("Wavy", b.Wavy);
  else if (reading)
    b.Wavy = 0;  // no S-shaped roof yet
  t.Int("Covering", b.Covering);
  if (t.Since(300)) {
    t.Int("TriangleFill", b.TriangleFill);  // older: as the type change left them
    t.Int("Reserved", b.Reserved);
  }
  t.Byte("PostsByWall", b.PostsByWall);
  t.Byte("Guttering", b.Guttering);
  t.Byte("GutterLeft", b.GutterLeft);
  t.Byte("GutterRight", b.GutterRight);
  t.Byte("WallFlashing", b.WallFlashing);
  if (t.Since(219))
    t.Byte("MobileBlinds", b.MobileBlinds);
  else if (reading)
    b.MobileBlinds = 1;  // the blinds were always the movable kind before
  if (t.Since(220)) t.Double("BlindsAngle", c.BlindsAngle);  // older: the slats keep their angle
  t.Check(t.Ok() && ExchangeQuoteForm(data, c.QuoteForm, log));

  t.Int("PanoramaMode", c.View.PanoramaMode);
  t.Int("GroundKind", c.View.GroundKind);
  t.Double("RigAngle", c.View.RigAngle);
  t.Double("EyeHeight", c.View.EyeHeight);
  t.Double("Distance", c.View.Distance);
  t.Double("PanX", c.View.PanX);
  t.Double("PanY", c.View.PanY);

  t.Double("dateTime", c.Site.dateTime);
  t.Text("dateText", c.Site.dateText);
  t.Double("azimuth", c.Site.azimuth);
  t.Double("latitude", c.Site.latitude);
  t.Double("longitude", c.Site.longitude);
  t.Int("timeZone", c.Site.timeZone);
  t.Text("cityName", c.Site.cityName);
  if (t.Since(2))
    t.Byte("shadow", c.Site.shadow);
  else if (reading)
    c.Site.shadow = 0;  // no shadow before it could be switched on

  if (t.Since(10)) {
    // Older: the post count stays the design's.
    t.Int("PostCount", b.PostCount);
    t.Byte("AutoPosts", b.AutoPosts);
    t.Int("MaxPosts", b.MaxPosts);
  }
  if (t.Since(12)) {
    // Older: as the design has them; there were no modules, no pavement
    // switch and no add-on slots.
    t.Int("ModuleCount", b.ModuleCount);
    t.Byte("ShowPavement", c.View.ShowPavement);
    t.Check(t.Ok() && ExchangeRailings(data, c.Railings, log));
    c.RailingsRead = t.Ok();
  }
  if (t.Since(216)) {
    t.Byte("AddBeams", b.AddBeams);  // older: as the type change left it
    // The dense rafters are not stored; the check box that the file keeps
    // as AddBeams sets them together. Left as they were, a variant-3 roof
    // came back with half its rafters.
    if (reading) b.DenseRafters = b.AddBeams;
  }
  if (t.Since(9))
    t.Double("WallOffset", b.WallOffset);
  else if (reading)
    b.WallOffset = 0;  // the front posts stood on the wall line
  if (t.Since(221)) t.Double("RearOffset", b.RearOffset);  // older: as the type change left it
  if (t.Since(223)) {
    t.Double("WingWidth", b.WingWidth);  // older: as the type change left them
    t.Byte("EqualWings", b.EqualWings);
  }
  if (t.Since(3))
    t.Byte("dimensionsShown", c.View.dimensionsShown);
  else if (reading)
    c.View.dimensionsShown = 0;  // dimension chains came later

  // Post shifts start from 0: an older file has fewer of them or none, and
  // its wall-side posts had no shifts at all.
  if (reading) {
    std::fill(std::begin(b.PostShift), std::end(b.PostShift), 0.0);
    std::fill(std::begin(b.WallPostShift), std::end(b.WallPostShift), 0.0);
  }
  if (t.Since(3)) {
    const int shifts = data.Version() == 3 ? 5 : TBTLBuilding::ArrayCount;  // version 3 had five posts at most
    t.Open("PostShift", true);
    for (int i = 0; i < shifts; ++i) {
      t.Double("", b.PostShift[i]);
      if (reading) b.PostShift[i] = RoundDecimals(b.PostShift[i], 2);
    }
    t.Close();
  }
  if (t.Since(218))
    t.Byte("TwoPostDefault", b.TwoPostDefault);
  else if (reading)
    b.TwoPostDefault = 0;  // the post count of an older file is its own
  if (reading) std::fill(std::begin(b.WallPost), std::end(b.WallPost), std::uint8_t{0});
  if (t.Since(217)) {
    t.Open("WallPost", true);
    for (std::uint8_t& post : b.WallPost) t.Byte("", post);  // older: no wall posts
    t.Close();
  }

  t.Check(t.Ok() && ExchangePhotos(data, c.Photos, log));

  if (t.Since(403)) {
    t.Open("WallPostShift", true);
    for (double& shift : b.WallPostShift) t.Double("", shift);  // older: 0, set above
    t.Close();
  }
  if (t.Since(402)) t.Check(t.Ok() && ExchangeParameters(data, b.Store, log));  // older: the design's store
  return t.Ok();
}

void Apply(TProjectContent& c, TProjectDesign& design) {
  TBTLShed& shed = design.Shed;
  // The shed's own type change resets its add-ons; the content already
  // holds every field as the type change and the file left them.
  shed.SetType(c.Building.TypeCode, false, false);
  CopyBuildingFields(c.Building, shed);
  CopyStore(c.Building.Store, design.Parameters);

  TBTLObject& colors = design.Colors;
  colors.Slot(kRoofTopSlot)->Current = c.RoofColor;
  colors.Slot(kBeamsSlot)->Current = c.ConstructionColor;
  colors.Slot(kFlashingSlot)->Current = c.FlashingColor;
  colors.Slot(kGutteringSlot)->Current = c.GutteringColor;
  colors.Slot(kSidesSlot)->Current = c.SideColor;

  if (design.Railings) {
    design.Railings->BlindsAngle = c.BlindsAngle;
    if (c.RailingsRead) design.Railings->Restore(c.Railings.Style, c.Railings.Slots);
  }

  design.QuoteForm = c.QuoteForm;
  design.Site = c.Site;
  design.View = c.View;

  // Stored photos come back with no picture on the card yet; the first one
  // is shown and the camera takes its pose. Matching stays off.
  design.Photos.TakeOver(c.Photos);
  if (design.Photos.Count() > 0) {
    design.Photos.photoShown = 1;
    design.Photos.SelectPhoto(design.Photos.Get(0), design.View);
  }

  AlignRoofTints(design.Catalog, design.Colors, shed.Covering);
  shed.Regenerate(1);
}

bool ReadAndApply(TAppData& data, TProjectDesign& design) {
  TProjectContent content;
  Collect(design, content, false);
  const TBTLColorAccess catalog(design.Catalog);
  const bool read = ExchangeProject(data, content, catalog);
  data.Finish();
  if (!read) return false;
  ClampToRanges(content.Building);
  content.BlindsAngle = std::clamp(content.BlindsAngle, 0.0, 90.0);
  // The design opens as the program shows it: time and direction on what
  // the "Time" page's sliders can show.
  content.Site.SettleOnSliders();
  Apply(content, design);
  return true;
}

// Passes every field on and keeps what a refusal needs: the dotted name of
// the field being read and the version the file gave.
class TRecordPath final : public TRecordLog {
 public:
  explicit TRecordPath(TRecordLog& inner) : inner_(inner) {}

  void At(std::string_view key) override {
    if (!key.empty()) last_ = std::string(key);
    inner_.At(key);
  }
  void Value(std::string_view key, const TStoredValue& value) override {
    if (key == "version" && open_.empty()) version_ = std::get<std::uint32_t>(value);
    inner_.Value(key, value);
  }
  void Open(std::string_view key, bool list) override {
    open_.emplace_back(key);
    last_.clear();
    inner_.Open(key, list);
  }
  void Close() override {
    if (!open_.empty()) open_.pop_back();
    last_.clear();
    inner_.Close();
  }

  std::optional<std::uint32_t> Version() const { return version_; }
  std::string Field() const {
    std::string path;
    for (const std::string& key : open_) {
      if (key.empty()) continue;
      if (!path.empty()) path += '.';
      path += key;
    }
    if (!last_.empty()) path += (path.empty() ? "" : ".") + last_;
    return path;
  }

 private:
  TRecordLog& inner_;
  std::vector<std::string> open_;
  std::string last_;
  std::optional<std::uint32_t> version_;
};

class TNoRecordLog final : public TRecordLog {
 public:
  void At(std::string_view) override {}
  void Value(std::string_view, const TStoredValue&) override {}
  void Open(std::string_view, bool) override {}
  void Close() override {}
};

// The record behind the inner signature, read into a scratch content of a
// plain building and catalogue: nothing is applied.
bool ReadRecord(TAppData& data, TRecordLog& log, std::string& error) {
  TProjectContent content;
  TBTLColorCatalog catalog;
  const TBTLColorAccess access(catalog);
  TRecordPath tracked(log);
  if (ExchangeProject(data, content, access, &tracked)) return true;
  const std::optional<std::uint32_t> version = tracked.Version();
  if (!version) return error = "damaged or cut short before the format version", false;
  if (*version < 1 || *version > kProjectVersion)
    return error = "format version " + std::to_string(*version) + " is outside 1 to " +
                   std::to_string(kProjectVersion),
           false;
  return error = "damaged or cut short at field '" + tracked.Field() + "'", false;
}

#if !defined(_WIN32)
std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return std::filesystem::temp_directory_path();
}

// The documents entry of the user's folder list: a line
// XDG_DOCUMENTS_DIR="$HOME/Documents" or with an absolute path.
std::filesystem::path DocumentsFromUserDirs(const std::filesystem::path& home) {
  std::filesystem::path config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    config = xdg;
  else
    config = home / ".config";
  std::ifstream file(config / "user-dirs.dirs");
  const std::string key = "XDG_DOCUMENTS_DIR=";
  std::string line;
  while (std::getline(file, line)) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t')) value.pop_back();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) return home.string() + value.substr(5);
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}
#endif

std::filesystem::path DocumentsFolder() {
#if defined(_WIN32)
  if (const char* profile = std::getenv("USERPROFILE"); profile && *profile)
    return std::filesystem::path(profile) / "Documents";
  return std::filesystem::temp_directory_path();
#else
  if (const char* xdg = std::getenv("XDG_DOCUMENTS_DIR"); xdg && *xdg) return xdg;
  const std::filesystem::path home = HomeFolder();
  std::filesystem::path documents = DocumentsFromUserDirs(home);
  return documents.empty() ? home / "Documents" : documents;
#endif
}

}  // namespace

bool SaveProject(const std::string& path, TProjectDesign& design) {
  TProjectContent content;
  Collect(design, content, true);
  const TBTLColorAccess catalog(design.Catalog);
  TAppData data(path);
  data.SetKey(ProjectCipherKey());
  if (!data.StartWriting(kProjectSignature)) return false;
  ExchangeProject(data, content, catalog);
  return data.Finish();
}

bool OpenProject(const std::string& path, TProjectDesign& design) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  TAppData data(path);
  data.SetKey(ProjectCipherKey());
  if (!data.Load(kProjectSignature)) {
    data.Finish();
    return false;
  }
  return ReadAndApply(data, design);
}

bool OpenProjectFromContent(std::span<const std::uint8_t> content, TProjectDesign& design) {
  TAppData data("");
  if (!data.LoadFromBytes(content, "")) return false;
  return ReadAndApply(data, design);
}

bool ReadProjectRecord(const std::string& path, TRecordLog& log, std::string& error) {
  TMKMemoryStream file;
  switch (ReadContainerFile(path, kProjectSignature, file)) {
    case TContainerFileProblem::None: break;
    case TContainerFileProblem::Missing: return error = "no such file", false;
    case TContainerFileProblem::NotAFile: return error = "not a file", false;
    case TContainerFileProblem::Unreadable: return error = "cannot be read", false;
    case TContainerFileProblem::WrongSignature: return error = "not a project file (wrong signature)", false;
    case TContainerFileProblem::TooLarge:
      return error = "too large for a project file (over " + std::to_string(kMaxContainerFileBytes >> 20) + " MiB)",
             false;
  }

  TAppData data(path);
  data.SetKey(ProjectCipherKey());
  std::string shown;
  bool loaded = false;
  {
    // The container's own messages become part of the one error line.
    MessageCapture capture;
    loaded = data.LoadFromBytes({file.Data(), static_cast<std::size_t>(file.Size())}, kProjectSignature);
    if (!capture.Messages().empty()) shown = " (" + ToUtf8(capture.Messages().front()) + ")";
  }
  if (!loaded) return error = "cannot be deciphered with the project key (wrong key or damaged)" + shown, false;

  return ReadRecord(data, log, error);
}

bool ReadProjectRecord(std::span<const std::uint8_t> content, TRecordLog& log, std::string& error) {
  TAppData data("");
  if (!data.LoadFromBytes(content, "")) return error = "damaged or cut short before the format version", false;
  return ReadRecord(data, log, error);
}

std::string ProjectFileProblem(const std::string& path) {
  TNoRecordLog ignored;
  std::string error;
  if (!ReadProjectRecord(path, ignored, error)) return error;
  return {};
}

std::string UserFolder() {
  const std::filesystem::path folder = DocumentsFolder() / "Brondel" / "Quintrel";
  std::error_code ignored;  // a folder that can't be made fails the file operation that follows
  std::filesystem::create_directories(folder, ignored);
  return (folder / "").string();
}

std::string UserFilePath(std::string_view baseName) {
  return UserFolder() + std::string(baseName) + kProjectExtension;
}

void AlignRoofTints(TBTLColorCatalog& catalog, TBTLObject& colors, std::int32_t covering) {
  struct TTint {
    const char* Name;
    bool Clear;    // covering 0, 1 and 4
    bool Smoked;   // covering 1 and 4
    bool Amber;    // covering 0 only
  };
  static constexpr TTint kTints[] = {
      {"Opal-bia\xB3y", true, false, false},  // Opal-biały
      {"Brak/bezbarwny", true, false, false},
      {"Dymny br\xB9z", false, true, false},  // Dymny brąz
      {"Bursztynowy", false, false, true},
      {"Dymiony", false, false, true},
  };
  for (const TTint& tint : kTints) {
    TBTLColor* color = catalog.FindColor(tint.Name);
    if (!color) continue;
    bool enabled = false;
    if (tint.Clear) enabled = covering == 0 || covering == 1 || covering == 4;
    if (tint.Smoked) enabled = covering == 1 || covering == 4;
    if (tint.Amber) enabled = covering == 0;
    color->Enabled = enabled ? 1 : 0;
  }
  const TBTLColor* roof = colors.GetSlot("RoofTop");
  if (roof && roof->Enabled) return;
  if (TBTLColor* clear = catalog.FindColor("Brak/bezbarwny")) {
    colors.SetSlot("RoofTop", clear);
    clear->Enabled = 1;
  }
}

}  // namespace quintrel
