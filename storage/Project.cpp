// Project files: the record of a whole design and its reading and writing.
// A file is read into a scratch copy of the design first and applied only
// when every field was read, so a refused or damaged file changes nothing.
#include "storage/Project.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

#include "core/Rounding.h"
#include "model/BuildingParams.h"
#include "storage/AppData.h"
#include "storage/BTLColorAccess.h"
#include "storage/ProjectKey.h"
#include "storage/ProjectRecords.h"
#include "storage/RecordTransfer.h"

namespace quintrel {
namespace {

// A colour choice through the container's colour reference: the catalogue
// colour stored under the choice's name goes out; what a file names becomes
// the choice, and a name the catalogue lacks leaves it as it was.
void ExchangeColorChoice(TRecordTransfer& t, const char* key, std::string& choice, const TBTLColorCatalog& catalog,
                         const TBTLColorAccess& access) {
  TBTLColor* color = choice.empty() ? nullptr : catalog.FindStoredColor(choice);
  t.Color(key, color, access);
  if (t.Reading()) choice = color ? StoredColorName(*color) : std::string();
}

// The stored type first loads its defaults, as the type page does without a
// reset: the fields read after it overwrite them, and those an older file
// lacks keep them.
void LoadTypeDefaults(TBuildingFields& fields) {
  TBTLBuilding typed("Shed");
  typed.Fields() = fields;
  typed.ApplyTypeDefaults(fields.TypeCode, false, false);
  fields = typed.Fields();
}

// A file can hold any number; the generators are only made for the ranges
// the pages allow, so a read value outside its field's fixed range is
// brought inside it.
void ClampToRanges(TBuildingFields& building) {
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

// The whole project record, both directions. The numbers in the version
// checks are the format versions that introduced each field; every field an
// older file lacks says what it gets instead.
bool ExchangeProject(TAppData& data, TDesignInputs& c, const TBTLColorCatalog& catalog, TRecordLog* log = nullptr) {
  TRecordTransfer t(data, log);
  const bool reading = t.Reading();
  const TBTLColorAccess access(catalog);
  TBuildingFields& b = c.Building;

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
  if (reading && t.Ok()) LoadTypeDefaults(b);
  const std::pair<const char*, double*> lengths[] = {
      {"Width", &b.Width}, {"Length", &b.Length}, {"Height", &b.Height}, {"Height2", &b.Height2}};
  for (auto [key, length] : lengths) {
    t.Double(key, *length);
    // Lengths are what their labels show.
    if (reading) *length = RoundDecimals(*length, 2);
  }
  ExchangeColorChoice(t, "roofColor", c.Colors.RoofTop, catalog, access);
  ExchangeColorChoice(t, "constructionColor", c.Colors.Beams, catalog, access);
  ExchangeColorChoice(t, "flashingColor", c.Colors.Flashing, catalog, access);
  ExchangeColorChoice(t, "gutteringColor", c.Colors.Guttering, catalog, access);
  // Older: the sides keep their colour.
  if (t.Since(222)) ExchangeColorChoice(t, "sideColor", c.Colors.Sides, catalog, access);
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
  if (t.Since(220)) t.Double("BlindsAngle", c.AddOns.BlindsAngle);  // older: the slats keep their angle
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
    t.Check(t.Ok() && ExchangeRailings(data, c.AddOns, log));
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

// A container's refusal in the words of a project file.
TReason ProjectReason(const TReason& reason) {
  if (reason.Key() == kWrongSignatureReason) return TReason("not a project file (wrong signature)");
  if (reason.Key() == kTooLargeReason) return TReason("too large for a project file (over %1 MiB)", reason.Arguments());
  if (reason.Key() == kNotDecipheredReason) {
    const TReason project("cannot be deciphered with the project key (wrong key or damaged)");
    return reason.Cause() ? project.Because(*reason.Cause()) : project;
  }
  return reason;
}

TResult LoadProjectFile(TAppData& data) {
  data.SetKey(ProjectCipherKey());
  if (TResult loaded = data.Load(kProjectSignature); !loaded) return ProjectReason(loaded.Reason());
  return {};
}

// The record into `inputs`, `log` hearing every field; a refusal names the
// version or the field where the record stops.
TResult ReadRecord(TAppData& data, TDesignInputs& inputs, const TBTLColorCatalog& catalog, TRecordLog& log) {
  TRecordPath tracked(log);
  const bool read = ExchangeProject(data, inputs, catalog, &tracked);
  static_cast<void>(data.Finish());  // reading: nothing to write
  if (read) return {};
  const std::optional<std::uint32_t> version = tracked.Version();
  if (!version) return TReason("damaged or cut short before the format version");
  if (*version < 1 || *version > kProjectVersion)
    return TReason("format version %1 is outside 1 to %2", {std::to_string(*version), std::to_string(kProjectVersion)});
  return TReason("damaged or cut short at field '%1'", {tracked.Field()});
}

TResult ReadAndApply(TAppData& data, TDesignDocument& design) {
  TDesignInputs inputs = design.Inputs();
  // What a file always replaces: the type change of a read design empties
  // the add-on slots (a file from before them leaves none), and the photos.
  inputs.AddOns.Slots.clear();
  inputs.Photos.clear();
  TNoRecordLog ignored;
  if (TResult read = ReadRecord(data, inputs, design.Catalog(), ignored); !read) return read;
  ClampToRanges(inputs.Building);
  inputs.AddOns.BlindsAngle = std::clamp(inputs.AddOns.BlindsAngle, 0.0, 90.0);
  // The design opens as the program shows it: time and direction on what
  // the "Time" page's sliders can show.
  inputs.Site.SettleOnSliders();
  design.Restore(inputs);
  // The first stored photo is shown and the camera takes its pose; matching
  // stays off.
  TBTLPhotoList& photos = design.Photos;
  if (photos.Count() > 0) {
    photos.photoShown = 1;
    photos.SelectPhoto(photos.Get(0), design.View);
  }
  return {};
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

TResult SaveProject(const std::string& path, const TDesignDocument& design) {
  TDesignInputs inputs = design.Inputs();
  TAppData data(path);
  data.SetKey(ProjectCipherKey());
  if (!data.StartWriting(kProjectSignature)) return TReason("the file could not be written.");
  ExchangeProject(data, inputs, design.Catalog());
  if (TResult written = data.Finish(); !written) {
    // The file's own words; a cipher fault is said as the cause.
    const TReason notWritten("the file could not be written.");
    return written.Reason().Key() == kNotWrittenReason ? notWritten : notWritten.Because(written.Reason());
  }
  return {};
}

TResult OpenProject(const std::string& path, TDesignDocument& design) {
  TAppData data(path);
  if (TResult loaded = LoadProjectFile(data); !loaded) return loaded;
  return ReadAndApply(data, design);
}

TResult OpenProjectFromContent(std::span<const std::uint8_t> content, TDesignDocument& design) {
  TAppData data("");
  if (TResult loaded = data.LoadFromBytes(content, ""); !loaded) return loaded;
  return ReadAndApply(data, design);
}

TResult ReadProjectRecord(const std::string& path, TRecordLog& log) {
  TAppData data(path);
  if (TResult loaded = LoadProjectFile(data); !loaded) return loaded;
  // Scratch inputs and an empty catalogue: nothing is applied.
  TDesignInputs inputs;
  const TBTLColorCatalog catalog;
  return ReadRecord(data, inputs, catalog, log);
}

TResult ReadProjectRecord(std::span<const std::uint8_t> content, TRecordLog& log) {
  TAppData data("");
  if (!data.LoadFromBytes(content, "")) return TReason("damaged or cut short before the format version");
  TDesignInputs inputs;
  const TBTLColorCatalog catalog;
  return ReadRecord(data, inputs, catalog, log);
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

}  // namespace quintrel
