// The pointer over the main window: which of the visible layouts, the window
// controls and hot areas, the help card, the site photos, the add-on slots
// and the camera gets each press, move, release, wheel turn and double
// click; the full-screen switch and the photo selection.
#include <cstdlib>
#include <optional>

#include "core/Settings.h"
#include "designtool/DesignTool.h"
#include "designtool/DesignToolHost.h"
#include "designtool/ToolPages.h"
#include "designtool/WindowChrome.h"
#include "model/AddOnPanel.h"
#include "model/RailingManager.h"
#include "render/Camera.h"
#include "render/Renderer.h"
#include "ui/InfoLinks.h"

namespace quintrel {
namespace {

// A press turns into a drag beyond this many pixels along x or y.
constexpr int kDragThreshold = 10;
// Moves this soon after a place or date dialog closed belong to its click.
constexpr std::uint32_t kDialogSettleMs = 2000;

// The bounds are inclusive on all four sides, so a point lying exactly on a thumbnail's edge
// counts as inside it.
bool InsideThumbnail(const TBTLPhoto& photo, int x, int y) {
  return x >= photo.ThumbLeft && x <= photo.ThumbRight && y >= photo.ThumbTop && y <= photo.ThumbBottom;
}

// The pointer's ray through the camera of the last frame, on the ground.
bool GroundPoint(int x, int y, TPoint2D& ground) {
  // Without a renderer or a camera there is no ray to intersect, so the caller gets false and
  // `ground` is left as it was.
  if (!Renderer || !Renderer->Camera) return false;
  TPoint3D origin, point;
  Renderer->Camera->ScreenRay(x, y, origin, point);
  // The ground is the plane y = 0, and the ray runs from `origin` (t = 0) through `point` (t = 1);
  // `drop` is how far y falls over that step.
  const double drop = origin.y - point.y;
  // A ray parallel to the ground never meets it.
  if (std::abs(drop) < 1e-9) return false;
  // t solves origin.y + (point.y - origin.y)·t = 0. For example, origin.y = 10 and point.y = 8
  // give drop 2 and t = 5, which is five origin-to-point steps along the ray.
  const double t = origin.y / drop;
  // Only x and z are kept, so the 2D point's second coordinate is the 3D z.
  ground = {origin.x + (point.x - origin.x) * t, origin.z + (point.z - origin.z) * t};
  return true;
}

// The same intersection as an optional. The handle code receives an empty value when the ray
// misses the ground, instead of a flag and an output argument.
std::optional<TPoint2D> PointerGround(int x, int y) {
  TPoint2D ground;
  if (!GroundPoint(x, y, ground)) return std::nullopt;
  return ground;
}

// The camera motion that one move applies. PointerMove chooses it from the buttons held, the page
// shown and the photo-matching state.
enum class TGesture { None, Pan, Orbit, Zoom };

}  // namespace

// Gathers the graphics sizes in one value for ViewportInClient and the chrome and help-card hit
// tests; the integer FullWindow flag becomes a bool.
TSurface TBuildingToolLayout::Surface() const {
  TSurface s;
  s.Width = Graphics->Width;
  s.Height = Graphics->Height;
  s.FullWindow = Graphics->FullWindow != 0;
  s.ViewWidth = Graphics->ViewWidth;
  s.ViewHeight = Graphics->ViewHeight;
  return s;
}

// Chooses which add-on panel receives ground clicks and hovers. Under the "Addons" menu it is the
// panel named by the active item; under "Dimensions" it is RearBeamsDim only when that item is
// active. Anything else gives None, and None stops add-on clicks and hovers.
TAddOnPanel TBuildingToolLayout::OpenAddOnPanel() const {
  const std::string& item = OpenMenuItem();
  if (item == "Addons" && addonsPanel) return PanelFromName(addonsPanel->ActiveItem);
  if (item == "Dimensions" && dimensionsPanel && dimensionsPanel->ActiveItem == "RearBeamsDim")
    return TAddOnPanel::RearBeamsDim;
  return TAddOnPanel::None;
}

// True while either post page of the "Dimensions" menu is active. PointerMove then uses plain pan
// and orbit gestures and ignores the photo-matching variants.
bool TBuildingToolLayout::PostsPageShown() const {
  return OpenMenuItem() == "Dimensions" && dimensionsPanel &&
         (dimensionsPanel->ActiveItem == "BeamsDim" || dimensionsPanel->ActiveItem == "RearBeamsDim");
}

bool TBuildingToolLayout::HandlePointer(const TPointerEvent& event) {
  int x = event.X;
  int y = event.Y;
  // The conversion happens once here, so every handler below works in viewport-relative pixels.
  ConvertPointer(x, y);
  // A drag is one step: the design is compared when the button comes up,
  // never while it moves.
  bool taken = false;
  switch (event.Action) {
    case TPointerAction::Down:
      // Down and Move return before NoteStep, so presses and moves never record a step; only Up,
      // Wheel and DoubleClick reach it.
      return PointerDown(x, y, event.Shift);
    case TPointerAction::Move:
      return PointerMove(x, y, event.Shift);
    case TPointerAction::Up:
      taken = PointerUp(x, y, event.Shift);
      break;
    case TPointerAction::Wheel:
      taken = Wheel(event.WheelDelta, x, y);
      break;
    case TPointerAction::DoubleClick:
      taken = DoubleClick(x, y);
      break;
  }
  // Runs whether or not the handler took the event.
  NoteStep();
  return taken;
}

// Subtracts the viewport's offset inside the client area. UpdateHover adds the offset back when it
// tests the window controls.
void TBuildingToolLayout::ConvertPointer(int& x, int& y) const {
  const TPixelRect view = ViewportInClient(Surface());
  x -= view.x;
  y -= view.y;
}

// Recomputes every hover flag on each call, so a flag set at an earlier position is cleared once
// the pointer leaves that control.
void TBuildingToolLayout::UpdateHover(int x, int y) {
  const TSurface s = Surface();
  const TPixelRect view = ViewportInClient(s);
  // The window controls are drawn in client pixels.
  const int cx = x + view.x;
  const int cy = y + view.y;
  // Each flag is 0 or 1, from Inside on the control's rectangle for the current surface size.
  const auto over = [&](TChromeControl control) -> std::uint8_t { return Inside(ChromeRect(control, s), cx, cy); };
  hoverMinimise = over(TChromeControl::Minimise);
  hoverClose = over(TChromeControl::Close);
  hoverFullScreen = over(TChromeControl::FullScreen);
  hoverClientLogo = over(TChromeControl::ClientLogo);
  hoverMakerLogo = over(TChromeControl::MakerLogo);
  hoverInfo = over(TChromeControl::Info);
  // Cleared first, so the value stays 0 unless the pointer is over a flag. If rectangles overlap,
  // the last flag in list order wins.
  hoverLanguage = 0;
  for (TChromeControl flag : {TChromeControl::FlagFrench, TChromeControl::FlagEnglish, TChromeControl::FlagGerman,
                              TChromeControl::FlagPolish})
    if (over(flag)) hoverLanguage = FlagLanguage(flag);
}

bool TBuildingToolLayout::PointerDown(int x, int y, TShiftState shift) {
  // The press position becomes the origin that PointerMove measures against kDragThreshold and
  // that the camera gestures start from.
  dragX_ = x;
  dragY_ = y;
  leftDown = HasLeftButton(shift);
  rightDown = HasRightButton(shift);
  // Visible layouts get the press first. When one takes it, neither hover nor any of the checks
  // below run.
  if (OfferMouseDown(visibleLayouts, x, y, shift)) return true;
  UpdateHover(x, y);

  if (leftDown) {
    // The logo clicks do not return, so the same press still goes through the checks that follow.
    if (hoverClientLogo) OpenAddress(ClientSiteAddress());
    if (hoverMakerLogo) OpenDeveloperSite();
    if (hoverInfo) {
      ToggleInfoPanel();
      return true;
    }
    if (hoverLanguage != 0) ApplyLanguage(hoverLanguage);
  }
  if (LeftButtonAlone(shift)) {
    if (hoverFullScreen) {
      // Toggles from the current state. The hover flag is cleared and the press carries on through
      // the checks below.
      SetFullScreen(!Graphics->FullWindow);
      hoverFullScreen = 0;
    }
    if (hoverMinimise) {
      hoverMinimise = 0;
      host_->MinimiseWindow();
      return true;
    }
    if (hoverClose) {
      // The Closing flag is set before the host is asked to close the window.
      Graphics->Closing = 1;
      host_->CloseWindow();
      return true;
    }
    // A non-negative result is the card to show next; a negative result means the press missed the
    // help card.
    const int card = HelpCardClick(helpCard, Surface(), x, y);
    if (card >= 0) {
      helpCard = card;
      return true;
    }
  }
  // Corner matching claims the press before the photo preview, the handles and the add-ons see it.
  if (LeftButtonAlone(shift) && cornerMatching.Press(x, y)) return true;
  // A left click on the enlarged photo switches photo matching on. This is not offered while
  // matching is already on.
  if (LeftButtonAlone(shift) && document.Photos.photoShown && !document.Photos.photoMatching) {
    const double* r = photoPreviewRect;
    // The thumbnails lie over the enlarged photo (in the full window it
    // reaches under them): a click on one is the thumbnail's.
    bool overThumbnail = false;
    for (int i = 0; i < document.Photos.Count(); ++i)
      overThumbnail = overThumbnail || InsideThumbnail(*document.Photos.Get(i), x, y);
    // photoPreviewRect holds x, y, width and height, and its edges are inclusive.
    if (!overThumbnail && x >= r[0] && x <= r[0] + r[2] && y >= r[1] && y <= r[1] + r[3]) {
      SetPhotoMatching(true);
      return true;
    }
  }
  // The handles get the ground point, or nothing when the ray misses, and take the press if one of
  // them grabs it.
  if (handles.HandlesPress(PointerGround(x, y))) return true;
  const TAddOnPanel panel = OpenAddOnPanel();
  TPoint2D ground;
  // An add-on click does not end the press: `dragged` is still reset and the thumbnails are still
  // checked.
  if (document.Shed().AddOns && panel != TAddOnPanel::None && GroundPoint(x, y, ground))
    document.Shed().AddOns->Click(ground, panel);
  // PointerMove sets this flag again once a move goes beyond kDragThreshold. Presses taken by the
  // earlier branches return before this reset.
  dragged = 0;

  if (LeftButtonAlone(shift) && !document.Photos.photoMatching) {
    for (int i = 0; i < document.Photos.Count(); ++i) {
      TBTLPhoto* photo = document.Photos.Get(i);
      if (!InsideThumbnail(*photo, x, y)) continue;
      // Clicking the thumbnail of the photo already shown hides it and clears the selection. A
      // click on any other thumbnail shows and selects that photo.
      if (photo == document.Photos.currentPhoto && document.Photos.photoShown) {
        document.Photos.photoShown = 0;
        SelectPhoto(nullptr);
      } else {
        document.Photos.photoShown = 1;
        SelectPhoto(photo);
      }
      return true;
    }
  }
  // A right click on a thumbnail selects that photo, shows it and goes straight into photo
  // matching; only the first thumbnail hit is used.
  if (RightButtonAlone(shift) && !document.Photos.photoMatching) {
    for (int i = 0; i < document.Photos.Count(); ++i) {
      TBTLPhoto* photo = document.Photos.Get(i);
      if (!InsideThumbnail(*photo, x, y)) continue;
      SelectPhoto(photo);
      document.Photos.photoShown = 1;
      SetPhotoMatching(true);
      break;
    }
  }
  // Presses are reported as taken even when nothing reacted.
  return true;
}

bool TBuildingToolLayout::PointerMove(int x, int y, TShiftState shift) {
  leftDown = HasLeftButton(shift);
  rightDown = HasRightButton(shift);
  // The distance is measured from the last recorded position, which is the press or the previous
  // move. For example, (100, 100) then (111, 104) exceeds 10 along x and sets `dragged`.
  if (std::abs(x - dragX_) > kDragThreshold || std::abs(y - dragY_) > kDragThreshold) dragged = 1;
  // A zero dialogClosedAt means no dialog is pending. Otherwise moves are dropped until
  // kDialogSettleMs has passed, although `dragged` has already been updated. For example, a dialog
  // closed at tick 5000 and a move at 6500 (1500 ms later) is ignored.
  if (dialogClosedAt != 0 && host_->TickCount() - dialogClosedAt < kDialogSettleMs) return false;

  // When a layout takes the move, the drag origin follows the pointer and a frame is drawn at
  // once.
  if (OfferMouseMove(visibleLayouts, x, y, shift)) {
    dragX_ = x;
    dragY_ = y;
    RenderFrame();
    return true;
  }
  UpdateHover(x, y);
  // Corner matching is given the state of the left button. When it takes the move, no frame is
  // drawn here.
  if (cornerMatching.Move(x, y, HasLeftButton(shift))) {
    dragX_ = x;
    dragY_ = y;
    return true;
  }
  if (handles.HandlesMove(PointerGround(x, y))) return true;
  const TAddOnPanel panel = OpenAddOnPanel();
  TPoint2D ground;
  if (document.Shed().AddOns && panel != TAddOnPanel::None && GroundPoint(x, y, ground))
    document.Shed().AddOns->Hover(ground, panel);

  bool overThumbnail = false;
  for (int i = 0; i < document.Photos.Count(); ++i) {
    TBTLPhoto* photo = document.Photos.Get(i);
    const bool inside = InsideThumbnail(*photo, x, y);
    // Thumbnail highlights are frozen while a photo is being matched, but `overThumbnail` is still
    // computed.
    if (!document.Photos.photoMatching) photo->Hovered = inside;
    overThumbnail = overThumbnail || inside;
  }
  // A drag held over a thumbnail moves no camera.
  if ((leftDown || rightDown) && overThumbnail) return true;

  if (x >= 1 && y >= 1 && Graphics) {
    TGesture gesture = TGesture::None;
    if (PostsPageShown()) {
      // On the post pages only one button held alone gives a gesture; both buttons together leave
      // None.
      if (RightButtonAlone(shift)) gesture = TGesture::Pan;
      if (LeftButtonAlone(shift)) gesture = TGesture::Orbit;
    } else {
      // Matching counts only with all three: the mode is on, a photo is shown and there is a
      // current photo.
      const bool matching = document.Photos.photoMatching && document.Photos.photoShown && document.Photos.currentPhoto;
      // While a photo is being matched, a right drag orbits instead of panning.
      if (RightButtonAlone(shift)) gesture = matching ? TGesture::Orbit : TGesture::Pan;
      if (LeftButtonAlone(shift)) {
        gesture = TGesture::Orbit;
        // The photo menu's "Translate" or "Scale" item turns a left drag into a pan or a zoom
        // while matching.
        if (matching && photoMenu) {
          if (photoMenu->ActiveItem == "Translate") gesture = TGesture::Pan;
          if (photoMenu->ActiveItem == "Scale") gesture = TGesture::Zoom;
        }
        // Holding the left button alone marks a drag whatever the distance moved.
        dragged = 1;
      }
      // Checked last, so holding both buttons zooms and overrides the choices above.
      if (HasLeftButton(shift) && HasRightButton(shift)) gesture = TGesture::Zoom;
    }
    if (gesture != TGesture::None) {
      switch (gesture) {
        case TGesture::Pan:
          PanDrag(*Graphics, dragX_, dragY_, x, y);
          break;
        case TGesture::Orbit:
          OrbitDrag(*Graphics, dragX_, dragY_, x, y);
          break;
        case TGesture::Zoom:
          // Zoom uses only the vertical movement.
          ZoomDrag(*Graphics, dragY_, y);
          break;
        case TGesture::None:
          break;
      }
      // The origin advances after each gesture, so the next move applies only its own step.
      dragX_ = x;
      dragY_ = y;
      RenderFrame();
      ProjectView();
    }
    if (!document.Photos.photoShown) {
      // A pointing hand over a linked object (the billboards).
      document.Shed().Hovered = PickObject(document.Shed().PickGeometry, "x", x, y);
      host_->SetPointerShape(document.Shed().Hovered ? TPointerShape::PointingHand : TPointerShape::Arrow);
    }
  }
  dragX_ = x;
  dragY_ = y;
  return true;
}

bool TBuildingToolLayout::PointerUp(int x, int y, TShiftState shift) {
  leftDown = HasLeftButton(shift);
  rightDown = HasRightButton(shift);
  // A click of the "4 corners" mode is let go wherever the button comes up.
  const bool cornerReleased = cornerMatching.Release();
  // Release() is called first and unconditionally, so the corner mode is let go even when a layout
  // takes the release. The handles are released only when neither a layout nor corner matching
  // took it.
  if (!OfferMouseUp(visibleLayouts, x, y, shift) && !cornerReleased) handles.HandlesRelease();
  return true;
}

bool TBuildingToolLayout::Wheel(int delta, int x, int y) {
  // Layouts get the wheel first. Otherwise the camera steps by `delta`, then a frame is drawn and
  // the view projected.
  if (OfferWheel(visibleLayouts, delta, x, y)) return true;
  WheelStep(*Graphics, delta);
  RenderFrame();
  ProjectView();
  return true;
}

bool TBuildingToolLayout::DoubleClick(int x, int y) {
  // While a photo is shown, double clicks are not taken and no object is picked.
  if (document.Photos.photoShown) return false;
    const TBTLObject3D* picked = PickObject(document.Shed().PickGeometry, "x", x, y);
  // Only a picked object with a non-empty link opens an address.
  if (picked && !picked->Link.empty()) OpenAddress(picked->Link);
  return true;
}

void TBuildingToolLayout::SetFullScreen(bool on) {
  // The window switches first. The graphics sizes take the new client size only when the host
  // reports one; otherwise the old sizes stay. The panels are laid out last, after FullWindow and
  // the sizes are set.
  host_->ShowFullScreen(on);
  int width = 0;
  int height = 0;
  if (host_->ClientSize(width, height)) {
    Graphics->Width = width;
    Graphics->Height = height;
  }
  Graphics->FullWindow = on;
  LayoutPanels();
}

void TBuildingToolLayout::SetPhotoMatching(bool on) {
  // Leaving photo matching also switches the corner mode off.
  if (!on && cornerMatching.Active()) cornerMatching.SetActive(false);
  // The current view is stored in the document before the photo state changes and applied
  // afterwards, so the photo state can replace `document.View` in between.
  Graphics->StoreView(document.View);
  document.Photos.SetPhotoMatching(on, document.View);
  Graphics->ApplyView(document.View);
  RefreshMainMenu();
}

void TBuildingToolLayout::SelectPhoto(TBTLPhoto* photo) {
  // The same store, select and apply order as SetPhotoMatching; a nullptr photo clears the
  // selection.
  Graphics->StoreView(document.View);
  document.Photos.SelectPhoto(photo, document.View);
  Graphics->ApplyView(document.View);
}

// Read from the "client_site" setting, with a built-in default when it is not set.
std::string ClientSiteAddress() { return GetSetting("client_site", "https://velmora.example/"); }

}  // namespace quintrel
