// The interactive handles: arrow tiles lying on the ground that the customer
// drags to change a length. The rear-post page uses a pair of them ("LEFT"
// and "RIGHT") to slide the chosen wall-side post along the carport within
// the room its neighbours leave.
//
// A handle's value runs from startValue at startPoint to maxValue at
// endPoint; every handle that exists runs along x. The set is idle until a
// press lands on a visible tile, then dragging until the release:
//
//   state     event                          taken  effect
//   idle      press on a visible tile        yes    that handle active, hovered
//   idle      press elsewhere                no     (the camera gets it)
//   idle      move / release                 no     -
//   dragging  move                           yes    value follows the pointer
//                                                   within 0 .. range; onChange
//   dragging  release                        yes    onChange(final); idle
//   any       HideHandles("")                -      all hidden, no active handle;
//                                                   a drag's remaining moves and
//                                                   release are taken, change
//                                                   nothing
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MKList.h"
#include "core/Vector.h"
#include "geometry/Element3D.h"

namespace quintrel {

class TBTLShed;
class TBTLRailing;

class TBTLController;
// Called while the handle is dragged (final false) and once at the release
// (final true) with the handle's value.
using THandleChangeFn =
    std::function<void(TBTLController& handle, const std::string& userText, bool final, double value)>;

class TBTLController {
 public:
  static constexpr double kTileSize = 0.6;

  // +1 when the value grows towards +x, -1 towards -x.
  int Direction = 1;
  double StartValue = 0;
  double MaxValue = 0;
  TPoint3D StartPoint;
  TPoint3D EndPoint;
  std::string Name;
  // Recomputed by UpdateHandleGeometry.
  TPoint3D Centre;
  TPoint3D Anchor;
  TPoint3D Target;
  double Range = 0;
  double Tile[4] = {0, 0, 0, 0};  // x0, z0, x1, z1 as drawn
  std::uint8_t Visible = 0;
  double Value = 0;
  double Offset = 0;
  std::uint8_t Hovered = 0;
  double Size[2] = {kTileSize, kTileSize};  // width, depth
  THandleChangeFn OnChange;
  std::string UserText;

  // The value is within a centimetre of the far end of its range.
  bool AtLimit() const;
  // The pick square around the centre (x, z as x, y).
  bool Picks(const TPoint2D& ground) const;
};

// What one tile draws: the shadow-like plate on the ground and the arrow a
// little above it, both with the arrow picture.
struct THandleTile {
  TElementDrawing Plate;
  TElementDrawing Arrow;
};

class TBTLControllers {
 public:
  TBTLControllers() = default;
  TBTLControllers(const TBTLControllers&) = delete;
  TBTLControllers& operator=(const TBTLControllers&) = delete;

  // The pointer, as the point where its ray meets the ground (x, z as x, y);
  // none when the ray runs parallel to the ground, and the previous point is
  // kept. Each returns whether the event was taken.
  bool HandlesPress(std::optional<TPoint2D> ground);
  bool HandlesMove(std::optional<TPoint2D> ground);
  bool HandlesRelease();

  // "" hides every handle and cancels a drag; a name hides that handle
  // only (and cancels its drag).
  void HideHandles(std::string_view name);
  TBTLController* FindHandle(std::string_view name) const;
  // A handle of the same name takes the new one's data (shown again, value
  // 0); otherwise the new one joins the set.
  void PutHandle(std::unique_ptr<TBTLController> handle);
  static void UpdateHandleGeometry(TBTLController& handle);

  // Every handle's geometry brought up to date, and the tiles of the visible
  // ones in list order.
  std::vector<THandleTile> HandleTiles();
  // Draws those tiles (with the frame's 3D camera loaded).
  void DrawHandles();

  int Count() const { return handles_.Count(); }
  TBTLController* Get(int i) const { return handles_.Get(i); }
  TBTLController* Active() const { return active_; }
  bool Dragging() const { return dragging_ != 0; }

 private:
  TMKList<TBTLController> handles_;
  TBTLController* active_ = nullptr;
  std::uint8_t dragging_ = 0;
  TPoint2D pressPoint_;
  bool hasPressPoint_ = false;
  TPoint2D currentPoint_;
};

// --- The rear-post handles.

// Where post i stands from the front end, its shifts included; false when
// the carport has no post i (the position is then 0).
bool HandlePostPosition(const TBTLShed& shed, int i, double& position);

// The "LEFT" and "RIGHT" handles at the wall-side post of a rear-beam slot,
// each reaching to the neighbouring post (the far end of the carport when
// there is none); a side without room hides its handle.
void CreateRailingHandles(TBTLControllers& handles, TBTLShed& shed, const TBTLRailing& slot);

// A handle of the pair moved: the slot follows the pointer; at the release
// the post's wall shift takes the move, the carport regenerates and both
// handles start again from the post's new place.
void RailingHandleMoved(TBTLControllers& handles, TBTLShed& shed, TBTLController& handle, const std::string& slotName,
                        bool final, double value);

}  // namespace quintrel
