// What the view draws over the carport every frame: the add-on slot
// markers, the post lines of the post pages, the fading dimension chains
// with their labels and the hovered object's outline. Each is laid out as
// plain lines and labels first (testable without a context), then drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Vector.h"
#include "model/AddOnPanel.h"

namespace quintrel {

class TBTLShed;
class TBTLRailingManager;
class TGLFont;

// Lines and labels that lie on the ground are lifted this much, so that the
// pavement (laid 0.02 above the ground) does not hide them.
inline constexpr double kOverlayLift = 0.025;

struct TOverlayLine {
  TPoint3D From;
  TPoint3D To;
  double Width = 1;  // pixels
  bool Stippled = false;
  double R = 0, G = 0, B = 0, Alpha = 1;
};

// A text lying flat in the scene, centred on its anchor.
struct TOverlayLabel {
  std::string Text;
  TPoint3D At;
  double Scale = 0;
  // Turn about the vertical axis, degrees: 0 reads along +x, -90 along +z.
  double Angle = 0;
  double R = 0, G = 0, B = 0, Alpha = 1;
};

struct TOverlayPicture {
  std::vector<TOverlayLine> Lines;
  std::vector<TOverlayLabel> Labels;
};

// The post pages of the "Dimensions" menu, which show the post lines.
enum class TPostPage : std::uint8_t {
  None,
  BeamsDim,      // "BeamsDim"
  RearBeamsDim,  // "RearBeamsDim"
};

// What the design tool tells the overlays each frame.
struct TOverlayOptions {
  // The add-on page that is open; its slots get markers.
  TAddOnPanel AddOnPanel = TAddOnPanel::None;
  // The post page that is open and the post its selector shows (0-based).
  TPostPage PostPage = TPostPage::None;
  int SelectedPost = 0;
  // Opacity of the dimension chains (DimensionFade); 0 draws none.
  double DimensionsAlpha = 0;
  // No menu of the main menu is open: the hovered object gets its outline.
  bool HoverOutline = true;
  // 0: the plain ground, on which the chains are red rather than black.
  int GroundKind = 1;
};

// The chains' opacity `now` (milliseconds) for the switch state and the tick
// of its last change (0: never changed): rising over a second after
// switching on, falling over a second after switching off.
double DimensionFade(bool shown, std::uint32_t toggledAt, std::uint32_t now);

// "123 cm": a length in metres as whole centimetres.
std::string CentimetreLabel(double metres);

// The slot markers of the open add-on page, and with the rear-beam page the
// corner lines of the last clicked rear-beam slot's post.
TOverlayPicture SlotMarkerPicture(const TBTLRailingManager& addOns, TAddOnPanel panel);

// The post lines of a post page; nothing for TPostPage::None.
TOverlayPicture PostLinePicture(const TBTLShed& shed, TPostPage page, int selectedPost);

// The footprint, the lines at the tapes' marks, with the "BeamsDim" page
// the chain of post positions, and the labels: every chain segment and the
// overall width, length and (modular type) module widths.
TOverlayPicture DimensionChainPicture(const TBTLShed& shed, double alpha, TPostPage page, int groundKind);

// Draws the lines (lighting and texturing off, depth tested) and, with a
// font, the labels through Print3D.
void DrawOverlayPicture(const TOverlayPicture& picture, TGLFont* font);

// Everything above for one frame, then the hovered object's outline.
void DrawBuildingOverlays(TBTLShed& shed, const TOverlayOptions& options, TGLFont* font);

}  // namespace quintrel
