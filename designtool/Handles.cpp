// The interactive handles: picking and dragging the arrow tiles, their
// placement and drawing records, and the pair that moves a wall-side post.
#include "designtool/Handles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/RailingManager.h"
#include "model/Shed.h"
#include "render/Graphics.h"
#include "render/scene/BuildingOverlays.h"
#include "render/scene/ElementDrawing.h"

namespace quintrel {
namespace {

// The value counts as at the end of its range this near to it.
constexpr double kLimitTolerance = 0.01;
// The arrow floats this far above its plate.
constexpr double kArrowLift = 0.05;

constexpr TMaterial kPlate{SceneTexture::ArrowLeft, 0, 0, 0, 1};
constexpr TMaterial kPlateHovered{SceneTexture::ArrowLeft, 1, 0, 1, 1};
constexpr TMaterial kArrow{SceneTexture::ArrowLeft, 1, 1, 1, 1};
constexpr TMaterial kArrowHovered{SceneTexture::ArrowLeft, 1, 1, 0, 1};
constexpr TMaterial kArrowAtLimit{SceneTexture::ArrowLeft, 1, 0.5, 0, 1};

// The tile as one quad at height y. The picture's corners stay with the
// tile's corners, so the arrow points the way the value grows; the corner
// order is turned where needed so the quad faces up whichever way that is.
TElementDrawing TileDrawing(const double tile[4], double y, const TMaterial& material) {
  const double x0 = tile[0], z0 = tile[1], x1 = tile[2], z1 = tile[3];
  const TPoint3D up{0, 1, 0};
  TMeshVertex corners[4] = {
      {{x0, y, z0}, up, {1, 1}},
      {{x1, y, z0}, up, {0, 1}},
      {{x1, y, z1}, up, {0, 0}},
      {{x0, y, z1}, up, {1, 0}},
  };
  // Seen from above, x0 -> x1 -> (x1, z1) runs counter-clockwise only when
  // x1 lies left of x0 (z grows towards the viewer).
  if ((x1 - x0) * (z1 - z0) > 0) std::swap(corners[1], corners[3]);
  TElementDrawing drawing;
  drawing.Material = material;
  drawing.Mesh.AddQuad(TMeshPart::Face, corners[0], corners[1], corners[2], corners[3]);
  return drawing;
}

}  // namespace

bool TBTLController::AtLimit() const { return std::abs(Value - Range) < kLimitTolerance; }

bool TBTLController::Picks(const TPoint2D& ground) const {
  return ground.x >= Centre.x - Size[0] / 2 && ground.x <= Centre.x + Size[0] / 2 &&
         ground.y >= Centre.z - Size[1] / 2 && ground.y <= Centre.z + Size[1] / 2;
}

// --- The pointer.

bool TBTLControllers::HandlesPress(std::optional<TPoint2D> ground) {
  dragging_ = 0;
  if (ground) {
    pressPoint_ = *ground;
    hasPressPoint_ = true;
  }
  active_ = nullptr;
  for (int i = 0; i < handles_.Count(); ++i) handles_.Get(i)->Hovered = 0;
  // Without any point on the ground yet there is nothing to pick.
  if (!hasPressPoint_) return false;
  currentPoint_ = pressPoint_;
  for (int i = 0; i < handles_.Count(); ++i) {
    TBTLController* handle = handles_.Get(i);
    if (!handle->Visible || !handle->Picks(pressPoint_)) continue;
    handle->Hovered = 1;
    active_ = handle;
    dragging_ = 1;
    return true;
  }
  return false;
}

bool TBTLControllers::HandlesMove(std::optional<TPoint2D> ground) {
  if (!dragging_) return false;
  if (ground) currentPoint_ = *ground;
  if (!active_ || !active_->Visible) return true;
  TBTLController& handle = *active_;
  // Every handle runs along x: the pointer's travel along x is the value.
  const double d =
      std::clamp(handle.Direction * (currentPoint_.x - handle.StartPoint.x), 0.0, std::max(handle.Range, 0.0));
  handle.Value = handle.StartValue + d;
  UpdateHandleGeometry(handle);
  // A copy: the routine may put a handle of this name again, which replaces
  // the routine stored in it while it runs.
  if (const THandleChangeFn change = handle.OnChange) change(handle, handle.UserText, false, handle.Value);
  return true;
}

bool TBTLControllers::HandlesRelease() {
  if (!dragging_) return false;
  if (active_ && active_->Visible && active_->OnChange) {
    TBTLController& handle = *active_;
    const THandleChangeFn change = handle.OnChange;
    change(handle, handle.UserText, true, handle.Value);
    UpdateHandleGeometry(handle);
    handle.Hovered = 0;
  }
  dragging_ = 0;
  active_ = nullptr;
  return true;
}

// --- The set.

void TBTLControllers::HideHandles(std::string_view name) {
  if (name.empty()) {
    for (int i = 0; i < handles_.Count(); ++i) handles_.Get(i)->Visible = 0;
    // A drag in progress moves nothing from here on; the rest of its gesture
    // is still swallowed, so the camera does not jump into it.
    active_ = nullptr;
    return;
  }
  if (TBTLController* handle = FindHandle(name)) {
    handle->Visible = 0;
    if (active_ == handle) active_ = nullptr;
  }
}

TBTLController* TBTLControllers::FindHandle(std::string_view name) const {
  for (int i = 0; i < handles_.Count(); ++i)
    if (handles_.Get(i)->Name == name) return handles_.Get(i);
  return nullptr;
}

void TBTLControllers::PutHandle(std::unique_ptr<TBTLController> handle) {
  if (!handle) return;
  TBTLController* existing = FindHandle(handle->Name);
  if (!existing) {
    handles_.Add(handle.release());
    return;
  }
  existing->Direction = handle->Direction;
  existing->StartValue = handle->StartValue;
  existing->MaxValue = handle->MaxValue;
  existing->StartPoint = handle->StartPoint;
  existing->EndPoint = handle->EndPoint;
  existing->Offset = handle->Offset;
  existing->Size[0] = handle->Size[0];
  existing->Size[1] = handle->Size[1];
  existing->OnChange = std::move(handle->OnChange);
  existing->UserText = std::move(handle->UserText);
  existing->Centre = existing->Anchor = existing->Target = TPoint3D{};
  existing->Range = 0;
  std::fill(std::begin(existing->Tile), std::end(existing->Tile), 0.0);
  existing->Visible = 1;
  existing->Value = 0;
  existing->Hovered = 0;
}

void TBTLControllers::UpdateHandleGeometry(TBTLController& handle) {
  handle.Anchor = handle.StartPoint;
  handle.Target = handle.EndPoint;
  handle.Range = handle.MaxValue - handle.StartValue;
  handle.Direction = handle.EndPoint.x > handle.StartPoint.x ? 1 : -1;
  handle.Size[0] = handle.Size[1] = TBTLController::kTileSize;
  const double along = (handle.Value + handle.Offset) * handle.Direction + handle.Anchor.x;
  const double half = TBTLController::kTileSize / 2;
  handle.Centre = handle.Anchor;
  handle.Centre.x = along + half * handle.Direction;
  handle.Tile[0] = along;
  handle.Tile[2] = along + TBTLController::kTileSize * handle.Direction;
  handle.Tile[1] = handle.Anchor.z - half;
  handle.Tile[3] = handle.Tile[1] + TBTLController::kTileSize;
}

std::vector<THandleTile> TBTLControllers::HandleTiles() {
  std::vector<THandleTile> tiles;
  for (int i = 0; i < handles_.Count(); ++i) {
    TBTLController& handle = *handles_.Get(i);
    UpdateHandleGeometry(handle);
    if (!handle.Visible) continue;
    // Lifted like every overlay on the ground, so the pavement does not
    // cover the plate.
    const TMaterial& arrow = handle.AtLimit() ? kArrowAtLimit : handle.Hovered ? kArrowHovered : kArrow;
    tiles.push_back({TileDrawing(handle.Tile, kOverlayLift, handle.Hovered ? kPlateHovered : kPlate),
                     TileDrawing(handle.Tile, kOverlayLift + kArrowLift, arrow)});
  }
  return tiles;
}

void TBTLControllers::DrawHandles() {
  for (const THandleTile& tile : HandleTiles()) {
    DrawElementDrawing(tile.Plate);
    DrawElementDrawing(tile.Arrow);
  }
}

// --- The rear-post handles.

bool HandlePostPosition(const TBTLShed& shed, int i, double& position) {
  position = 0;
  if (i < 0 || i >= static_cast<int>(shed.PostPositions.size())) return false;
  // Posts beyond the arrays have no shifts of their own, as in the
  // carport's own placement of them.
  position = shed.PostPosition(i) + (i < TBTLBuilding::ArrayCount ? shed.WallPostShift[i] : 0.0);
  return true;
}

void CreateRailingHandles(TBTLControllers& handles, TBTLShed& shed, const TBTLRailing& slot) {
  const int i = slot.PostIndex;
  double before = 0, here = 0, after = 0;
  const bool hasBefore = HandlePostPosition(shed, i - 1, before);
  const bool hasHere = HandlePostPosition(shed, i, here);
  if (!HandlePostPosition(shed, i + 1, after)) after = shed.Length;
  const double right = hasHere ? after - here : 0;
  const double left = hasHere && hasBefore ? here - before : 0;

  const std::string name = slot.Name;
  const auto put = [&](const char* handleName, double room, int direction) {
    if (room <= 0) {
      handles.HideHandles(handleName);
      return;
    }
    auto handle = std::make_unique<TBTLController>();
    handle->Name = handleName;
    handle->UserText = name;
    handle->Visible = 1;
    handle->MaxValue = room;
    handle->StartPoint = {slot.X, 0, slot.Z};
    handle->EndPoint = {slot.X + direction * room, 0, slot.Z};
    handle->OnChange = [&handles, &shed](TBTLController& moved, const std::string& slotName, bool final, double value) {
      RailingHandleMoved(handles, shed, moved, slotName, final, value);
    };
    handles.PutHandle(std::move(handle));
  };
  put("LEFT", right, 1);
  put("RIGHT", left, -1);
}

void RailingHandleMoved(TBTLControllers& handles, TBTLShed& shed, TBTLController& handle, const std::string& slotName,
                        bool final, double value) {
  if (!handle.Visible || !shed.AddOns) return;
  TBTLRailing* slot = shed.AddOns->FindSlot(slotName);
  if (!slot) return;
  const int post = slot->PostIndex;
  double base = 0;
  HandlePostPosition(shed, post, base);
  slot->X = base + handle.Direction * value - shed.Length / 2;
  if (!final) return;

  slot->StartX = slot->X;
  if (post >= 0 && post < TBTLBuilding::ArrayCount) shed.WallPostShift[post] += handle.Direction * value;
  shed.Store.Set(kRailingHandle, post, 0.0);
  shed.AddOns->RebuildGeometry();
  Graphics->RebuildLists = 1;
  shed.Regenerate();
  // The regeneration made the slots anew: the handles start again from the
  // post's new place, with the rooms that are left on either side.
  if (const TBTLRailing* moved = shed.AddOns->FindSlot(slotName)) CreateRailingHandles(handles, shed, *moved);
}

}  // namespace quintrel
