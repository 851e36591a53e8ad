// What the design tool draws into each frame: the window controls, footer,
// flags and information icon (window-frame pass), the enlarged site photo,
// the carport through the scene drawer, and over the view the timber legend,
// the help card, the layouts, the design's name, the photo thumbnails and
// the diagnostics.
// Pictures and texts are drawn as the toolkit's own sprites and texts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "designtool/DesignTool.h"
#include "designtool/DesignToolHost.h"
#include "designtool/Diagnostics.h"
#include "designtool/PhotoBackdrop.h"
#include "designtool/ToolPages.h"
#include "designtool/WindowChrome.h"
#include "geometry/SceneTexture.h"
#include "i18n/Localisation.h"
#include "render/Engine.h"
#include "render/FrameStats.h"
#include "render/Renderer.h"
#include "render/Texture.h"

namespace quintrel {
namespace {

std::uint8_t Alpha(double a) { return static_cast<std::uint8_t>(std::lround(a * 255)); }

// One picture of `texture` drawn in `color`, scaled to w x h when they are
// given.
void DrawPicture(const TGLTexture* texture, int srcX, int srcY, int srcW, int srcH, int x, int y, TColor4 color,
                 int w = -1, int h = -1) {
  TGLSprite sprite("", x, y, srcX, srcY, srcW, srcH, texture, 0);
  if (w >= 0) sprite.DstW = w;
  if (h >= 0) sprite.DstH = h;
  sprite.Color = color;
  sprite.Draw();
}

void DrawTextAt(std::string_view text, int x, int y, double scale, TColor4 color) {
  TGLText label("", x, y, scale);
  label.Caption = std::string(text);
  label.Color = color;
  label.Draw();
}

constexpr TColor4 kOpaqueWhite{255, 255, 255, 255};
constexpr TColor4 kLabelGrey{51, 51, 51, 255};
constexpr assets::Rect kPhotoLabel{34, 400, 76, 22};

// The timber sections of the legend, by model variant.
struct TSectionRow {
  const char* Name;
  double Size[3][2];  // variant 1, 2, 3: width and depth in cm; 0 when absent
};
constexpr TSectionRow kSectionRows[] = {
    {"S\xB3upki", {{12.0, 12.0}, {12.0, 12.0}, {12.0, 12.0}}}, // Słupki
    {"Element no\x9Cny", {{12.0, 5.5}, {12.0, 14.0}, {5.5, 12.0}}}, // Element nośny
    {"Belka na s\xB3upkach", {{0, 0}, {0, 0}, {12.0, 15.0}}}, // Belka na słupkach
    {"Belka przy\x9C" "cienna", {{0, 0}, {0, 0}, {5.5, 15.0}}}, // Belka przyścienna
    {"\xA3" "ata g\xF3rna", {{5.5, 9.0}, {6.0, 12.0}, {5.5, 6.0}}}, // Łata górna
};

}  // namespace

TGLTexture* TBuildingToolLayout::PlainTexture() {
  if (!plainTexture_) {
    TImageExt white;
    white.AllocateFilled(1, 1, 0xFFFFFF, 3);
    plainTexture_ = MakeTexture(white, false);
  }
  return plainTexture_.get();
}

void TBuildingToolLayout::FillQuad(double left, double top, double right, double bottom, TColor4 color) {
  const int x = static_cast<int>(std::lround(left));
  const int y = static_cast<int>(std::lround(top));
  DrawPicture(PlainTexture(), 0, 0, 1, 1, x, y, color, static_cast<int>(std::lround(right)) - x,
              static_cast<int>(std::lround(bottom)) - y);
}

TBuildingView TBuildingToolLayout::BuildingView() const {
  TBuildingView v;
  v.Shadow = document.Site.shadow != 0;
  const TGLLayout* options = FindLayout("Options");
  v.TimePageShown = OpenMenuItem() == "Options" && options && options->ActiveItem == "Time";
  v.Overlays.AddOnPanel = OpenAddOnPanel();
  if (PostsPageShown())
    v.Overlays.PostPage = dimensionsPanel->ActiveItem == "BeamsDim" ? TPostPage::BeamsDim : TPostPage::RearBeamsDim;
  v.Overlays.SelectedPost = selectedPost;
  // The preview shows the carport alone: no dimension chains, no outline.
  v.Overlays.DimensionsAlpha =
      showOverlays ? DimensionFade(document.View.dimensionsShown != 0, dimensionsToggledAt, host_->TickCount()) : 0;
  v.Overlays.HoverOutline = showOverlays && OpenMenuItem().empty();
  v.Overlays.GroundKind = Graphics ? Graphics->GroundKind : 1;
  return v;
}

// --- Window-frame pass (client pixels).

void TBuildingToolLayout::DrawChrome(TGraphics& g) {
  const TSurface s = Surface();
  TGLTexture* atlas = InterfaceAtlas();
  if (!document.Photos.photoMatching && showOverlays) {
    // The labels once more over the frame, where they reach out of the view.
    const TPixelRect view = ViewportInClient(s);
    for (int i = 0; i < document.Photos.Count(); ++i) {
      const TBTLPhoto* photo = document.Photos.Get(i);
      DrawPicture(atlas, kPhotoLabel.x, kPhotoLabel.y, kPhotoLabel.w, kPhotoLabel.h,
                  static_cast<int>(photo->LabelX) + view.x, static_cast<int>(photo->LabelY) + view.y, kLabelGrey);
    }
  }
  const auto hover = [&](bool on, TChromeControl control, int u, int v) {
    if (!on) return;
    const TPixelRect r = ChromeRect(control, s);
    DrawPicture(atlas, u, v, r.w, r.h, r.x, r.y, kOpaqueWhite);
  };
  hover(hoverMinimise, TChromeControl::Minimise, 674, 366);
  hover(hoverClose, TChromeControl::Close, 706, 366);
  hover(hoverFullScreen, TChromeControl::FullScreen, 701, 392);
  hover(hoverClientLogo, TChromeControl::ClientLogo, 672, 436);

  // The footer credit: one row per language, a brighter one while hovered.
  static const int kFooterRows[] = {0, 41, 21, 121};
  static const int kFooterHoverRows[] = {60, 100, 81, 141};
  const int lang = language >= 1 && language <= 4 ? language - 1 : 0;
  TGLTexture* captions = RendererTexture(static_cast<int>(SceneTexture::SkyCaptions));
  DrawPicture(captions, 0, hoverMakerLogo ? kFooterHoverRows[lang] : kFooterRows[lang], 512, 20, 30, s.Height - 15,
              {255, 255, 255, Alpha(hoverMakerLogo ? 1.0 : 0.65)});

  TGLTexture* flags = RendererTexture(static_cast<int>(SceneTexture::LanguageButtons));
  const struct {
    TChromeControl Control;
    int Row;
  } kFlags[] = {{TChromeControl::FlagFrench, 69},
                {TChromeControl::FlagEnglish, 46},
                {TChromeControl::FlagGerman, 23},
                {TChromeControl::FlagPolish, 0}};
  for (const auto& flag : kFlags) {
    const TPixelRect r = ChromeRect(flag.Control, s);
    DrawPicture(flags, FlagLanguage(flag.Control) == language ? 53 : 0, flag.Row, r.w, r.h, r.x, r.y, kOpaqueWhite);
  }
  const TPixelRect info = ChromeRect(TChromeControl::Info, s);
  if (hoverInfo)
    DrawPicture(flags, 59, 94, 57, 19, info.x, info.y, kOpaqueWhite);
  else
    DrawPicture(flags, 1, 94, 56, 18, info.x, info.y, {255, 255, 255, Alpha(0.5)});
}

// --- Viewport 2D pass before the model (view pixels).

void TBuildingToolLayout::DrawPhotoPreview(TGraphics& g) {
  const TBTLPhoto* photo = document.Photos.currentPhoto;
  if (!photo || !document.Photos.photoShown) return;
  const TPhotoBackdrop b = PhotoBackdrop(photo->Picture->TexWidth, photo->Picture->TexHeight, Surface());
  photoPreviewRect[0] = b.FrameLeft();
  photoPreviewRect[1] = b.FrameTop();
  photoPreviewRect[2] = b.FrameWidth();
  photoPreviewRect[3] = b.FrameHeight();
  FillQuad(b.FrameLeft(), b.FrameTop(), b.FrameLeft() + b.FrameWidth(), b.FrameTop() + b.FrameHeight(),
           kOpaqueWhite);
  // A photo that did not decode has no texture: only its frame shows.
  const TGLTexture* picture = PhotoTexture(*photo);
  if (!picture) return;
  DrawPicture(picture, 0, 0, kPhotoPictureSize, kPhotoPictureSize, static_cast<int>(std::lround(b.Left())),
              static_cast<int>(std::lround(b.Top())), kOpaqueWhite, static_cast<int>(std::lround(b.Width)),
              static_cast<int>(std::lround(b.Height)));
}

// --- The carport, through the scene's drawer.

void TBuildingToolLayout::DrawPickGeometry(TGraphics&) {
  drawer_.DrawPickGeometry(document.Shed());
}

void TBuildingToolLayout::UpdateSunlight(TGraphics& g) { drawer_.UpdateSunlight(g, document.Site, BuildingView()); }

void TBuildingToolLayout::DrawScene(TGraphics& g) {
  drawer_.DrawScene(g, document.Shed(), BuildingView());
}

void TBuildingToolLayout::DrawRailings(TGraphics&) {
  drawer_.DrawRailings(document.Shed());
}

void TBuildingToolLayout::DrawSecondGeometry(TGraphics&) {
  drawer_.DrawSecondGeometry(document.Shed());
}

void TBuildingToolLayout::DrawBuildingOverlays(TGraphics& g) {
  drawer_.DrawOverlays(g, document.Shed(), BuildingView());
  if (showOverlays) handles.DrawHandles();
  if (showOverlays) cornerMatching.DrawGroundMarks();
}

bool TBuildingToolLayout::BuildingSize(double& width, double& length) const {
  width = document.Shed().Width;
  length = document.Shed().Length;
  return true;
}

void TBuildingToolLayout::ShowInterface(bool shown) {
  showOverlays = shown;
  // The preview shows no menu, and the menus stay closed afterwards.
  if (!shown) OpenMenu("");
}

// --- Viewport 2D pass after the model (view pixels).

void TBuildingToolLayout::DrawOverlays(TGraphics& g) {
  // Hidden for the preview: the interface and everything laid over the view.
  if (!showOverlays) return;
  // The price list arrives on its own thread; the estimate shows it then.
  if (priceList.Poll()) RefreshEstimate();
  DrawTimberLegend(g);
  const THelpCardPicture card = HelpCardPicture(helpCard, Surface());
  const TPixelRect& src = card.Source;
  DrawPicture(InterfaceAtlas(), src.x, src.y, src.w, src.h, card.Screen.x, card.Screen.y, {0, 0, 0, Alpha(0.7)});
  DrawPicture(InterfaceAtlas(), src.x, src.y, src.w, src.h, card.Screen.x + 1, card.Screen.y + 1,
              {255, 255, 255, Alpha(0.7)});
  UpdateShadeReport(*this, TDayWork::Slice);
  DrawLayouts(visibleLayouts);
  document.Shed().Structure.UpdateAll();
  if (started) {
    const bool high = helpCard == 0 || g.FullWindow;
    DrawTextAt(document.Shed().Name, high ? 240 : 120, high ? 5 : 55, 1.0, {255, 255, 153, Alpha(0.8)});
  }
  if (!document.Photos.photoMatching) DrawThumbnails();
  if (document.Photos.photoMatching)
    DrawPicture(InterfaceAtlas(), 0, 446, 270, 60, 0, PlacementHeight(g) - 160, {255, 255, 255, Alpha(0.8)});
  if (document.Photos.photoMatching) cornerMatching.DrawClicks();
  if (Engine && Engine->Diagnostics) DrawDiagnostics(g);
}

void TBuildingToolLayout::DrawDiagnostics(TGraphics&) {
  // Last drawn, over everything else, at the top left under the menu bar.
  constexpr int kLeft = 150, kTop = 45, kLineHeight = 18, kMargin = 6;
  constexpr double kScale = 0.6;
  const std::vector<std::string> lines = DiagnosticsLines(FrameStats(), document.Shed().RegenerationSeconds);
  double width = 0;
  for (const std::string& line : lines) width = std::max(width, PrintedWidth(line, kScale));
  FillQuad(kLeft - kMargin, kTop - kMargin, kLeft + width + kMargin,
           kTop + kLineHeight * static_cast<int>(lines.size()) + kMargin, {0, 0, 0, Alpha(0.6)});
  int y = kTop;
  for (const std::string& line : lines) {
    DrawTextAt(line, kLeft, y, kScale, {255, 255, 160, 255});
    y += kLineHeight;
  }
}

void TBuildingToolLayout::DrawTimberLegend(TGraphics& g) {
  if (document.Photos.photoMatching || !document.Shed().ShowSections || !g.FullWindow || PostsPageShown()) return;
  const int variant = document.Shed().Model3 ? 3 : document.Shed().Model2 ? 2 : 1;
  const bool french = language == 4;
  const int boxWidth = french ? 400 : 360;
  const int boxHeight = variant == 3 ? 230 : 190;
  const int top = g.ViewHeight - boxHeight;
  FillQuad(0, top, boxWidth, g.ViewHeight, {0, 0, 0, Alpha(0.5)});
  const TColor4 white{255, 255, 255, Alpha(0.7)};
  const int titleY = top + 7;
  DrawTextAt(Translate("Przekroje drewna klejonego"), 10, titleY, 0.8, white);
  int row = 0;
  for (const TSectionRow& section : kSectionRows) {
    const double* size = section.Size[variant - 1];
    if (size[0] == 0) continue;
    const int y = titleY + 30 + 20 * row++;
    DrawTextAt(Translate(section.Name), 10, y, 0.7, white);
    char text[64];
    std::snprintf(text, sizeof text, "%3.1f x %3.1f cm", size[0], size[1]);
    for (char& c : text)
      if (c == ',') c = '.';  // whatever decimal separator the locale has
    DrawTextAt(text, french ? 250 : 220, y, 0.7, white);
  }
}

void TBuildingToolLayout::DrawThumbnails() {
  TGLTexture* atlas = InterfaceAtlas();
  const double shift = OpenMenuItem() == "Options" ? 80 : 0;
  double y = 80;
  for (int i = 0; i < document.Photos.Count(); ++i) {
    TBTLPhoto* photo = document.Photos.Get(i);
    const TPhotoPicture& source = *photo->Picture;
    const double r = source.TexHeight > 0 ? static_cast<double>(source.TexWidth) / source.TexHeight : 1.0;
    double w, h, cx = 55 + shift, cy, labelShift = 0;
    if (r > 1) {
      w = 100;
      h = 100 / r;
      cy = y;
    } else {
      w = 100 * r;
      h = 100;
      cy = y + 10;
      labelShift = (w - 100) / 2 + 1;
    }
    // The strip fans out: each picture turned a little more, about its own
    // centre so that it stays over the upright rectangle that takes clicks.
    if (Renderer) Renderer->PushTurn(1.5 * i - 2.5, cx, cy);
    FillQuad(cx - w / 2 - 2, cy - h / 2 - 2, cx + w / 2 + 2, cy + h / 2 + 2,
             photo->Hovered ? TColor4{0, 0, 255, 255} : kOpaqueWhite);
    y += std::lround(h + 10);
    photo->ThumbLeft = std::lround(cx - w / 2);
    photo->ThumbTop = std::lround(cy - h / 2);
    photo->ThumbRight = std::lround(cx + w / 2);
    photo->ThumbBottom = std::lround(cy + h / 2);
    // A photo without a texture shows a plain quad of the thumbnail's size.
    static const TGLTexture untextured = [] {
      TGLTexture none;
      none.TexWidth = none.TexHeight = kPhotoPictureSize;
      return none;
    }();
    const TGLTexture* picture = PhotoTexture(*photo);
    const bool current = photo == document.Photos.currentPhoto;
    DrawPicture(picture ? picture : &untextured, 0, 0, kPhotoPictureSize, kPhotoPictureSize,
                static_cast<int>(photo->ThumbLeft), static_cast<int>(photo->ThumbTop),
                {255, 255, 255, current ? Alpha(1) : Alpha(0.5)}, static_cast<int>(photo->ThumbRight - photo->ThumbLeft),
                static_cast<int>(photo->ThumbBottom - photo->ThumbTop));
    if (Renderer) Renderer->PopTurn();
    photo->LabelX = photo->ThumbLeft - 20 + labelShift;
    photo->LabelY = photo->ThumbTop;
    DrawPicture(atlas, kPhotoLabel.x, kPhotoLabel.y, kPhotoLabel.w, kPhotoLabel.h, static_cast<int>(photo->LabelX),
                static_cast<int>(photo->LabelY), kLabelGrey);
  }
}

}  // namespace quintrel
