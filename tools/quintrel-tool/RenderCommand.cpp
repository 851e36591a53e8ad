// quintrel-tool render: draw one frame offscreen with the program's renderer
// and write it as PNG or JPEG: the view without the interface (the carport
// drawn by a frame client of its own), or with --ui the whole window as the
// design tool draws it in the full-window layout. The design's stored
// camera, scenery and site are used unless an option overrides them.
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "core/Text.h"
#include "designtool/DesignTool.h"
#include "document/DesignLink.h"
#include "i18n/Localisation.h"
#include "imaging/ImageExt.h"
#include "render/BuildingFrameClient.h"
#include "render/Capture.h"
#include "render/HeadlessRenderer.h"
#include "render/Renderer.h"
#include "site/SiteValues.h"
#include "site/Sun.h"
#include "storage/Project.h"
#include "tools/quintrel-tool/ToolCommands.h"
#include "ui/Panels.h"

namespace quintrel {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kLargestSide = 16384;

struct TRenderOptions {
  TSourceOptions Source;
  std::string Size = "850x500";
  std::string Language = "PL";
  bool Ui = false;
  std::string Out;
  // Overrides of the design's own values; unset keeps them.
  std::optional<double> Angle, EyeHeight, Distance, PanX, PanY;
  std::optional<std::string> Time;
  std::optional<double> Latitude, Longitude, Azimuth;
  std::optional<int> TimeZone, Shadow, Ground, Panorama, Dimensions;
};

// Applies the overrides; false, with the reason, for a value that cannot be.
bool ApplyOverrides(const TRenderOptions& o, TViewState& view, TSiteValues& site, std::string& error) {
  for (const std::optional<double>* value :
       {&o.Angle, &o.EyeHeight, &o.Distance, &o.PanX, &o.PanY, &o.Latitude, &o.Longitude, &o.Azimuth})
    if (*value && !std::isfinite(**value)) {
      error = "camera and site values must be finite numbers";
      return false;
    }
  if (o.Angle) view.RigAngle = *o.Angle;
  if (o.EyeHeight) view.EyeHeight = *o.EyeHeight;
  if (o.Distance) view.Distance = *o.Distance;
  if (o.PanX) view.PanX = *o.PanX;
  if (o.PanY) view.PanY = *o.PanY;
  if (o.Ground) view.GroundKind = *o.Ground;
  if (o.Panorama) view.PanoramaMode = *o.Panorama;
  if (o.Dimensions) view.dimensionsShown = static_cast<std::uint8_t>(*o.Dimensions);
  if (o.Time) {
    const std::optional<TLocalTime> time = ParseDateText(*o.Time);
    if (!time) {
      error = "cannot read the time '" + *o.Time + "': expected yyyy-mm-dd hh:nn:ss";
      return false;
    }
    site.SetDateTime(DayNumber(time->Year, time->Month, time->Day) +
                     (time->Hour * 3600.0 + time->Minute * 60.0 + time->Second) / 86400.0);
  }
  if (o.Latitude) site.latitude = *o.Latitude;
  if (o.Longitude) site.longitude = *o.Longitude;
  if (o.TimeZone) site.timeZone = *o.TimeZone;
  if (o.Azimuth) site.azimuth = *o.Azimuth;
  if (o.Shadow) site.shadow = static_cast<std::uint8_t>(*o.Shadow);
  return true;
}

// Draws the frame of the current client as the running program shows it
// and writes it. The background is lit by the light the previous frame's
// sun left (dark at night), so one frame is drawn before the one kept.
int DrawAndWrite(const std::string& out, int width, int height) {
  Graphics->RebuildLists = 1;
  Renderer->RenderFrame(*Graphics);
  Renderer->RenderFrame(*Graphics);
  TImageExt image;
  const bool read = Graphics->MakeCurrent() && ReadFramePixels(width, height, image);
  if (!read) return Fail("the frame could not be read back");
  if (!image.SaveImage(out, kJpegQuality)) return Fail("cannot write '" + out + "'");
  return 0;
}

// The view without the interface: the design's carport in its site.
int RenderView(TRenderOptions& o, TDesignDocument& design, int width, int height) {
  design.Shed().BillboardLanguage = o.Language;
  TBuildingFrameClient client(design);
  Renderer->SetFrameClient(&client);
  client.ApplyDesign(*Graphics);
  const int status = DrawAndWrite(o.Out, width, height);
  Renderer->SetFrameClient(nullptr);
  return status;
}

// The singletons of the interface, made and destroyed in the desktop
// program's order around the renderer's.
class TInterface {
 public:
  explicit TInterface(const std::string& language) {
    Panels = new TsPanels;
    DesignTool = new TBuildingToolLayout(nullptr);
    DesignTool->BuildInterface("", language);
    Renderer->SetFrameClient(DesignTool);
  }
  ~TInterface() {
    Renderer->SetFrameClient(nullptr);
    delete DesignTool;
    DesignTool = nullptr;
    delete Panels;
    Panels = nullptr;
  }
  TInterface(const TInterface&) = delete;
  TInterface& operator=(const TInterface&) = delete;
};

// The whole window: the design tool with the design given as the program's
// command-line argument would give it, in the full-window layout.
int RenderWindow(TRenderOptions& o, int width, int height) {
  TInterface interface(o.Language);
  TBuildingToolLayout& tool = *DesignTool;
  const TDesignSource& source = o.Source.Get();
  TDesignDocument& design = tool.SyncedDocument();
  if (source.HasLink) {
    ApplyDesignLink(FromUtf8(LinkBody(source.Link)), design);
  } else if (source.HasProject) {
    if (const TResult opened = OpenProject(source.Project, design); !opened)
      return Fail(CannotOpenProject(source.Project, opened.Reason()));
  }
  std::string error;
  if (!ApplyOverrides(o, design.View, design.Site, error)) return Fail(error);
  tool.DesignReplaced();
  // A design given to the program closes the start panel.
  if (source.HasLink || source.HasProject) tool.OpenMenu("");
  tool.SetFullScreen(true);
  tool.Resize(width, height);
  return DrawAndWrite(o.Out, width, height);
}

int RunRender(TRenderOptions& o) {
  int width = 0, height = 0;
  if (!ParseSize(o.Size, kLargestSide, width, height)) {
    return Report(kBadUsage, "--size must be WIDTHxHEIGHT with sides from 1 to " + std::to_string(kLargestSide));
  }
  const ImageFileKind kind = ImageFileKindOf(o.Out);
  if (kind != ImageFileKind::Png && kind != ImageFileKind::Jpeg) {
    return Report(kBadUsage, "the output must be a .png or .jpg file");
  }
  InitLanguage("");
  SetInterfaceLanguage(o.Language);

  TDesignDocument design;
  std::string error;
  if (!o.Ui) {
    if (!LoadDesign(o.Source.Get(), design, error)) return Fail(error);
    if (!ApplyOverrides(o, design.View, design.Site, error)) return Fail(error);
  }
  auto headless = THeadlessRenderer::Create(width, height, error);
  if (!headless) return Fail("no OpenGL context for drawing: " + error);
  return o.Ui ? RenderWindow(o, width, height) : RenderView(o, design, width, height);
}

}  // namespace

TToolCommand AddRenderCommand(CLI::App& app) {
  CLI::App* sub = app.add_subcommand("render", "draw one frame offscreen and write it as PNG or JPEG");
  auto o = std::make_shared<TRenderOptions>();
  o->Source.AddTo(sub);
  sub->add_option("--size", o->Size, "the picture's size, WIDTHxHEIGHT (default 850x500)");
  sub->add_option("--language", o->Language, "billboard and interface language")
      ->check(CLI::IsMember({"PL", "EN", "DE", "FR"}));
  sub->add_flag("--ui", o->Ui, "the whole window with its interface, in the full-window layout");
  sub->add_option("--angle", o->Angle, "camera rig angle, degrees");
  sub->add_option("--eye-height", o->EyeHeight, "eye height above the point looked at, metres");
  sub->add_option("--distance", o->Distance, "horizontal distance of the eye, metres");
  sub->add_option("--pan-x", o->PanX, "sideways shift of the view, metres");
  sub->add_option("--pan-y", o->PanY, "upward shift of the view, metres");
  sub->add_option("--time", o->Time, "site date and time, \"yyyy-mm-dd hh:nn:ss\"");
  sub->add_option("--lat", o->Latitude, "site latitude, degrees north");
  sub->add_option("--lon", o->Longitude, "site longitude, degrees east");
  sub->add_option("--tz", o->TimeZone, "hours to add to the local time to get UTC");
  sub->add_option("--azimuth", o->Azimuth, "site azimuth, degrees");
  sub->add_option("--shadow", o->Shadow, "the sun's shadow, 0 or 1")->check(CLI::Range(0, 1));
  sub->add_option("--ground", o->Ground, "0 plain, 1 grass, 2 concrete")->check(CLI::Range(0, 2));
  sub->add_option("--panorama", o->Panorama, "the panorama around the scene, 0 or 1")->check(CLI::Range(0, 1));
  sub->add_option("--dimensions", o->Dimensions, "the dimension chains, 0 or 1")->check(CLI::Range(0, 1));
  sub->add_option("OUT", o->Out, "the picture to write, .png or .jpg")->required();
  return {sub, [o] { return RunRender(*o); }};
}

}  // namespace quintrel
