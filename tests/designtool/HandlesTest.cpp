// The interactive handles: picking a tile, dragging within the range,
// hiding, replacing a handle by name, the tiles they draw, and the pair that
// moves a wall-side post, kept in the carport's handle store.
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "designtool/Handles.h"
#include "designtool/WindowChrome.h"
#include "model/Parameters.h"
#include "model/RailingManager.h"
#include "render/Capture.h"
#include "render/HeadlessRenderer.h"
#include "render/Renderer.h"
#include "tests/designtool/ToolTestSupport.h"

namespace quintrel::testing {
namespace {

// One call of a handle's OnChange as the tests see it: the handle's UserText, whether the gesture
// ended, and the value at that moment.
struct TChangeCall {
  std::string Text;
  bool Final;
  double Value;
};

// A handle from x = `start` towards `end` along z = 0, recording its calls.
std::unique_ptr<TBTLController> MakeHandle(const char* name, double start, double end, std::vector<TChangeCall>* log) {
  auto handle = std::make_unique<TBTLController>();
  handle->Name = name;
  handle->UserText = "slot";
  handle->Visible = 1;
  handle->MaxValue = std::abs(end - start);
  handle->StartPoint = {start, 0, 0};
  handle->EndPoint = {end, 0, 0};
  if (log)
    handle->OnChange = [log](TBTLController&, const std::string& text, bool final, double value) {
      log->push_back({text, final, value});
    };
  return handle;
}

// A point on the ground; z defaults to 0, the axis every handle built by MakeHandle lies on.
TPoint2D At(double x, double z = 0) { return {x, z}; }

class ControllersTest : public ::testing::Test {
 protected:
  // Geometry is filled in explicitly so LEFT's Tile and Centre exist before the first press;
  // LEFT's Centre comes out at 1.3, where most tests press.
  void SetUp() override {
    handles_.PutHandle(MakeHandle("LEFT", 1.0, 3.0, &log_));
    TBTLControllers::UpdateHandleGeometry(*handles_.FindHandle("LEFT"));
  }

  TBTLControllers handles_;
  std::vector<TChangeCall> log_;
};

TEST_F(ControllersTest, APressOnTheTileStartsADragAndElsewhereIsNotTaken) {
  const TBTLController& left = *handles_.FindHandle("LEFT");
  // The tile reaches 0.6 from the start towards the end, 0.3 to either side.
  EXPECT_DOUBLE_EQ(left.Tile[0], 1.0);
  EXPECT_DOUBLE_EQ(left.Tile[2], 1.6);
  EXPECT_DOUBLE_EQ(left.Tile[1], -0.3);
  EXPECT_DOUBLE_EQ(left.Tile[3], 0.3);

  // x 0.9 lies just before the tile's start at 1.0, so the press is refused and the move and
  // release after it find no drag to act on.
  EXPECT_FALSE(handles_.HandlesPress(At(0.9)));
  EXPECT_FALSE(handles_.HandlesMove(At(2.0)));
  EXPECT_FALSE(handles_.HandlesRelease());
  // z 0.31 is past the tile's half-width of 0.3, while z 0.3 exactly is taken below, so the edges
  // count as inside.
  EXPECT_FALSE(handles_.HandlesPress(At(1.3, 0.31)));
  // Without any point on the ground nothing can be picked.
  TBTLControllers fresh;
  fresh.PutHandle(MakeHandle("LEFT", 0.0, 2.0, nullptr));
  TBTLControllers::UpdateHandleGeometry(*fresh.FindHandle("LEFT"));
  EXPECT_FALSE(fresh.HandlesPress(std::nullopt));

  EXPECT_TRUE(handles_.HandlesPress(At(1.3, 0.3)));
  EXPECT_EQ(handles_.Active(), &left);
  EXPECT_EQ(left.Hovered, 1);
  EXPECT_TRUE(handles_.Dragging());
}

TEST_F(ControllersTest, ADragStaysWithinTheRangeAndTurnsOrangeAtItsEnd) {
  ASSERT_TRUE(handles_.HandlesPress(At(1.3)));
  const TBTLController& left = *handles_.FindHandle("LEFT");
  const struct {
    double X;
    double Value;
    bool AtLimit;
  } moves[] = {{2.0, 1.0, false}, {5.0, 2.0, true}, {2.995, 1.995, true}, {0.2, 0.0, false}};
  for (const auto& m : moves) {
    SCOPED_TRACE(m.X);
    EXPECT_TRUE(handles_.HandlesMove(At(m.X)));
    EXPECT_DOUBLE_EQ(left.Value, m.Value);
    EXPECT_EQ(left.AtLimit(), m.AtLimit);
    EXPECT_DOUBLE_EQ(left.Tile[0], 1.0 + m.Value);
  }
  // A ray that misses the ground keeps the last point.
  EXPECT_TRUE(handles_.HandlesMove(std::nullopt));
  // The missed ray still reports a change, so four moves and this one make five calls, none of
  // them final.
  EXPECT_DOUBLE_EQ(left.Value, 0.0);
  ASSERT_EQ(log_.size(), 5u);
  EXPECT_FALSE(log_.back().Final);

  EXPECT_TRUE(handles_.HandlesMove(At(1.5)));
  EXPECT_TRUE(handles_.HandlesRelease());
  // The move to 1.5 adds a sixth call and the release a seventh, the only final one, carrying the
  // value 0.5 and the UserText "slot".
  ASSERT_EQ(log_.size(), 7u);
  EXPECT_TRUE(log_.back().Final);
  EXPECT_DOUBLE_EQ(log_.back().Value, 0.5);
  EXPECT_EQ(log_.back().Text, "slot");
  EXPECT_EQ(left.Hovered, 0);
  EXPECT_EQ(handles_.Active(), nullptr);
  EXPECT_FALSE(handles_.HandlesMove(At(2.0)));
}

TEST_F(ControllersTest, AHandleTowardsMinusXMirrorsItsTile) {
  handles_.PutHandle(MakeHandle("RIGHT", 1.0, -1.0, &log_));
  TBTLController& right = *handles_.FindHandle("RIGHT");
  TBTLControllers::UpdateHandleGeometry(right);
  EXPECT_EQ(right.Direction, -1);
  // With the end below the start the direction is -1 and the centre sits 0.3 before the start: 1.0
  // - 0.3 = 0.7. Moving to x 0.0 gives the value 1.0 and puts the tile's near edge at 1.0 - 1.0 =
  // 0.0, its far edge at -0.6.
  EXPECT_DOUBLE_EQ(right.Centre.x, 0.7);
  ASSERT_TRUE(handles_.HandlesPress(At(0.7)));
  EXPECT_EQ(handles_.Active(), &right);
  handles_.HandlesMove(At(0.0));
  EXPECT_DOUBLE_EQ(right.Value, 1.0);
  EXPECT_DOUBLE_EQ(right.Tile[0], 0.0);
  EXPECT_DOUBLE_EQ(right.Tile[2], -0.6);
}

TEST_F(ControllersTest, PuttingAHandleOfTheSameNameReplacesItsData) {
  ASSERT_TRUE(handles_.HandlesPress(At(1.3)));
  handles_.HandlesMove(At(2.0));
  handles_.HideHandles("LEFT");
  // Putting under an existing name swaps the data in place: one handle remains, the value and the
  // hidden state are reset, and the handler goes with the old data.
  handles_.PutHandle(MakeHandle("LEFT", 4.0, 5.0, nullptr));
  EXPECT_EQ(handles_.Count(), 1);
  const TBTLController& left = *handles_.FindHandle("LEFT");
  EXPECT_DOUBLE_EQ(left.StartPoint.x, 4.0);
  EXPECT_DOUBLE_EQ(left.MaxValue, 1.0);
  EXPECT_DOUBLE_EQ(left.Value, 0.0);
  EXPECT_EQ(left.Visible, 1);
  EXPECT_FALSE(left.OnChange);
  EXPECT_EQ(handles_.FindHandle("RIGHT"), nullptr);
}

TEST_F(ControllersTest, HidingEveryHandleCancelsADrag) {
  handles_.PutHandle(MakeHandle("RIGHT", 1.0, -1.0, nullptr));
  ASSERT_TRUE(handles_.HandlesPress(At(1.3)));
  // An empty name hides every handle and drops the drag under way.
  handles_.HideHandles("");
  EXPECT_EQ(handles_.Active(), nullptr);
  // The rest of the gesture is swallowed and changes nothing.
  EXPECT_TRUE(handles_.HandlesMove(At(2.5)));
  EXPECT_TRUE(handles_.HandlesRelease());
  EXPECT_FALSE(handles_.HandlesMove(At(2.5)));
  EXPECT_TRUE(log_.empty());
  EXPECT_DOUBLE_EQ(handles_.FindHandle("LEFT")->Value, 0.0);
  EXPECT_EQ(handles_.FindHandle("LEFT")->Visible, 0);
  EXPECT_EQ(handles_.FindHandle("RIGHT")->Visible, 0);
  // Hidden handles draw no tiles and take no press.
  EXPECT_TRUE(handles_.HandleTiles().empty());
  EXPECT_FALSE(handles_.HandlesPress(At(1.3)));
}

TEST_F(ControllersTest, TilesFaceUpWithTheArrowPictureInTheHandlesColours) {
  handles_.PutHandle(MakeHandle("RIGHT", 1.0, -1.0, nullptr));
  const auto colour = [](const TElementDrawing& d) {
    return std::vector<double>{d.Material.R, d.Material.G, d.Material.B};
  };
  std::vector<THandleTile> tiles = handles_.HandleTiles();
  ASSERT_EQ(tiles.size(), 2u);
  for (const THandleTile& tile : tiles) {
    for (const TElementDrawing* d : {&tile.Plate, &tile.Arrow}) {
      ASSERT_EQ(d->Mesh.Faces.size(), 1u);
      const auto& c = d->Mesh.Faces[0].Corners;
      const TPoint3D a{c[1].Position.x - c[0].Position.x, 0, c[1].Position.z - c[0].Position.z};
      const TPoint3D b{c[2].Position.x - c[1].Position.x, 0, c[2].Position.z - c[1].Position.z};
      // The cross product of two edges in the ground plane must be positive, which the test reads
      // as counter-clockwise seen from above.
      EXPECT_GT(a.z * b.x - a.x * b.z, 0) << "counter-clockwise seen from above";
      EXPECT_EQ(d->Material.Texture, SceneTexture::ArrowLeft);
    }
    // The arrow lies above its plate so it is drawn over it.
    EXPECT_GT(tile.Arrow.Mesh.Faces[0].Corners[0].Position.y, tile.Plate.Mesh.Faces[0].Corners[0].Position.y);
    EXPECT_EQ(colour(tile.Plate), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(colour(tile.Arrow), (std::vector<double>{1, 1, 1}));
  }
  // The picture's corners stay with the tile's: (1, 1) at the start corner.
  for (const THandleTile& tile : tiles) {
    bool found = false;
    for (const TMeshVertex& v : tile.Arrow.Mesh.Faces[0].Corners)
      found |= v.TexCoord == TPoint2D{1, 1} && v.Position.x == 1.0 && v.Position.z == -0.3;
    EXPECT_TRUE(found);
  }
  ASSERT_TRUE(handles_.HandlesPress(At(1.3)));
  // Dragging far past the end sets LEFT at its limit, and the test takes tiles[0] as LEFT: a
  // magenta plate with an orange arrow; back inside the range the arrow turns yellow.
  handles_.HandlesMove(At(9.0));
  tiles = handles_.HandleTiles();
  EXPECT_EQ(colour(tiles[0].Plate), (std::vector<double>{1, 0, 1}));
  EXPECT_EQ(colour(tiles[0].Arrow), (std::vector<double>{1, 0.5, 0}));
  handles_.HandlesMove(At(2.0));
  EXPECT_EQ(colour(handles_.HandleTiles()[0].Arrow), (std::vector<double>{1, 1, 0}));
}

// The pair at a wall-side post, on the semi-detached carport the tool starts
// with.
class RearPostHandlesTest : public DesignToolTest {
 protected:
  void SetUp() override {
    Build("design.quintrel");
    // Four posts, so that one has a neighbour on either side.
    Shed().Length = 8.0;
    Shed().EnterPostCount(4);
    tool_->ApplyChange(TChange::MainStructure);
    tool_->OpenMenu("Dimensions");
    ASSERT_TRUE(Click("DimensionsMenu", "RearBeamsDim"));
    ASSERT_EQ(tool_->OpenAddOnPanel(), TAddOnPanel::RearBeamsDim);
    ASSERT_EQ(Shed().EffectivePosts, 4);
  }

  TBTLShed& Shed() { return tool_->document.Shed(); }
  TBTLControllers& Handles() { return tool_->handles; }
  double Post(int i) {
    double p = 0;
    // A position that cannot be found fails the test and reads as 0.
    EXPECT_TRUE(HandlePostPosition(Shed(), i, p));
    return p;
  }
  // The rear-beam slot of post i chosen on the model.
  void Choose(int i) {
    const TBTLRailing* slot = Shed().AddOns->FindSlot("PRR" + std::to_string(i));
    ASSERT_NE(slot, nullptr);
    // The click lands on the slot's own point with the open panel, choosing that post and bringing
    // up its handles.
    ASSERT_TRUE(Shed().AddOns->Click({slot->X, slot->Z}, tool_->OpenAddOnPanel()));
  }
  // Drags handle `name` by `metres` from its start and releases it.
  void Drag(const char* name, double metres) {
    TBTLController* handle = Handles().FindHandle(name);
    ASSERT_NE(handle, nullptr);
    // Geometry is refreshed first so Centre matches the handle's current start; the move then goes
    // `metres` from the start in the handle's direction, which yields that value unless it is
    // clamped.
    TBTLControllers::UpdateHandleGeometry(*handle);
    ASSERT_TRUE(Handles().HandlesPress(At(handle->Centre.x, handle->Centre.z)));
    ASSERT_TRUE(Handles().HandlesMove(At(handle->StartPoint.x + handle->Direction * metres, handle->Centre.z)));
    ASSERT_TRUE(Handles().HandlesRelease());
  }
};

TEST_F(RearPostHandlesTest, AMiddlePostGetsHandlesReachingItsNeighbours) {
  Choose(1);
  const TBTLController* left = Handles().FindHandle("LEFT");
  const TBTLController* right = Handles().FindHandle("RIGHT");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->Visible, 1);
  EXPECT_EQ(right->Visible, 1);
  // LEFT moves the post towards the next post up and RIGHT back towards the one below; each one's
  // range is the gap on its own side.
  EXPECT_NEAR(left->MaxValue, Post(2) - Post(1), 1e-9);
  EXPECT_NEAR(right->MaxValue, Post(1) - Post(0), 1e-9);
  EXPECT_EQ(left->UserText, "PRR1");
  const TBTLRailing* slot = Shed().AddOns->FindSlot("PRR1");
  EXPECT_DOUBLE_EQ(left->StartPoint.x, slot->X);
  EXPECT_DOUBLE_EQ(left->StartPoint.z, slot->Z);
}

TEST_F(RearPostHandlesTest, TheEndPostsReachTheCarportsEndOrHaveNoRoomBehind) {
  Choose(0);
  EXPECT_EQ(Handles().FindHandle("RIGHT") == nullptr || Handles().FindHandle("RIGHT")->Visible == 0, true);
  const int last = Shed().EffectivePosts - 1;
  Choose(last);
  // The last post has no neighbour above, so LEFT reaches to the carport's length instead.
  EXPECT_NEAR(Handles().FindHandle("LEFT")->MaxValue, Shed().Length - Post(last), 1e-9);
  EXPECT_EQ(Handles().FindHandle("RIGHT")->Visible, 1);
}

TEST_F(RearPostHandlesTest, AReleaseMovesThePostForGood) {
  Choose(1);
  const double before = Post(1);
  const double roomRight = Handles().FindHandle("LEFT")->MaxValue;
  const double roomLeft = Handles().FindHandle("RIGHT")->MaxValue;
  // A stored value for the post is set beforehand to show that the release clears it to 0.
  Shed().Store.Set(kRailingHandle, 1, 0.7);
  Drag("LEFT", 0.4);
  EXPECT_NEAR(Shed().WallPostShift[1], 0.4, 1e-9);
  EXPECT_NEAR(Post(1), before + 0.4, 1e-9);
  ASSERT_NE(Shed().Store.Find(kRailingHandle, 1), nullptr);
  EXPECT_DOUBLE_EQ(Shed().Store.Find(kRailingHandle, 1)->Value, 0.0);
  // Both handles start again from the new place with the rooms left.
  const TBTLController& left = *Handles().FindHandle("LEFT");
  const TBTLController& right = *Handles().FindHandle("RIGHT");
  EXPECT_DOUBLE_EQ(left.Value, 0.0);
  // The 0.4 moved comes off LEFT's room and is added to RIGHT's.
  EXPECT_NEAR(left.MaxValue, roomRight - 0.4, 1e-9);
  EXPECT_NEAR(right.MaxValue, roomLeft + 0.4, 1e-9);
  const TBTLRailing* slot = Shed().AddOns->FindSlot("PRR1");
  // Slot positions are centred on the carport: a post at 2.0 on an 8 m length gives a slot at x
  // -2.0.
  EXPECT_NEAR(slot->X, before + 0.4 - Shed().Length / 2, 1e-9);
  EXPECT_DOUBLE_EQ(left.StartPoint.x, slot->X);

  // Back the other way, past the neighbour: it stops on it.
  Drag("RIGHT", 50.0);
  EXPECT_NEAR(Post(1), Post(0), 1e-9);
}

TEST_F(RearPostHandlesTest, WhileDraggedOnlyTheSlotFollows) {
  Choose(2);
  const double shift = Shed().WallPostShift[2];
  TBTLController* left = Handles().FindHandle("LEFT");
  TBTLControllers::UpdateHandleGeometry(*left);
  ASSERT_TRUE(Handles().HandlesPress(At(left->Centre.x, left->Centre.z)));
  Handles().HandlesMove(At(left->StartPoint.x + 0.25, left->Centre.z));
  // During the drag the slot is already 0.25 further on, but WallPostShift is left as it was until
  // the release.
  EXPECT_NEAR(Shed().AddOns->FindSlot("PRR2")->X, Post(2) + 0.25 - Shed().Length / 2, 1e-9);
  EXPECT_DOUBLE_EQ(Shed().WallPostShift[2], shift);
}

TEST_F(RearPostHandlesTest, MenusAndAClickBesideEverySlotHideTheHandles) {
  Choose(1);
  ASSERT_EQ(Handles().FindHandle("LEFT")->Visible, 1);
  // A point far from every slot chooses none; the click reports false and hides the pair.
  EXPECT_FALSE(Shed().AddOns->Click({100, 100}, tool_->OpenAddOnPanel()));
  EXPECT_EQ(Handles().FindHandle("LEFT")->Visible, 0);

  Choose(1);
  tool_->OpenMenu("Addons");
  EXPECT_EQ(Handles().FindHandle("LEFT")->Visible, 0);

  tool_->OpenMenu("Dimensions");
  Choose(1);
  ASSERT_TRUE(Click("DimensionsMenu", "RearBeamsDim"));
  EXPECT_EQ(Handles().FindHandle("RIGHT")->Visible, 0);

  Choose(1);
  TGLSlider* rear = Layout("RearBeams").FindSlider("Movement3");
  // Calling the slider's handler directly stands in for the user moving it.
  rear->OnChange(rear);
  EXPECT_EQ(Handles().FindHandle("LEFT")->Visible, 0);
}

TEST_F(RearPostHandlesTest, APostBeyondTheArraysMovesNoShift) {
  // The first model has the most posts: 9.8 m by 18 m takes twelve.
  Shed().Model2 = 0;
  // Model2 = 0 with type T1 reset selects the first model, the one that takes the most posts.
  Shed().SetType("T1", {.Fields = TypeFields::Reset});
  Shed().Width = 9.8;
  Shed().Length = 18.0;
  // The first regeneration fits the allowed count to the new size, so entering twelve posts
  // afterwards is accepted.
  tool_->ApplyChange(TChange::MainStructure);  // the largest count follows the size
  Shed().EnterPostCount(12);
  tool_->ApplyChange(TChange::MainStructure);
  ASSERT_GT(Shed().EffectivePosts, TBTLBuilding::ArrayCount);
  // The index equal to ArrayCount is one past the shift arrays; the sums before and after show
  // that the drag changes no shift.
  Choose(TBTLBuilding::ArrayCount);
  double shifts = 0;
  for (double s : Shed().WallPostShift) shifts += s;
  Drag("LEFT", 0.2);
  double after = 0;
  for (double s : Shed().WallPostShift) after += s;
  EXPECT_DOUBLE_EQ(after, shifts);
}

// The handles in a drawn frame: the tiles show where they are, and a press
// there through the camera of that frame picks them.
class HandleFrameTest : public ::testing::Test {
 protected:
  // One headless context serves the whole suite; every test fails in SetUp with the renderer's
  // error if it could not be made.
  static void SetUpTestSuite() { headless_ = THeadlessRenderer::Create(1024, 768, error_); }
  static void TearDownTestSuite() { headless_.reset(); }
  void SetUp() override {
    ASSERT_TRUE(headless_) << "no OpenGL context on Mesa's surfaceless EGL platform: " << error_;
  }

  static TImageExt Frame() {
    // Lists are rebuilt so each frame shows the handle's current visibility.
    Renderer->RenderFrame(*Graphics, Lists::Rebuild);
    TImageExt image;
    EXPECT_TRUE(Graphics->MakeCurrent() && ReadFramePixels(Graphics->Width, Graphics->Height, image));
    return image;
  }

  // The view pixel of a ground point in the camera of the last frame.
  static TPoint2D OnScreen(double x, double z) {
    TPoint2D screen;
    // The result is in view coordinates; the test adds the viewport offset where it needs client
    // pixels.
    Renderer->Camera->ProjectPoint({x, 0, z}, screen);
    return screen;
  }

  static inline std::unique_ptr<THeadlessRenderer> headless_;
  static inline std::string error_;
};

TEST_F(HandleFrameTest, ATileIsDrawnAndPickedWhereItLies) {
  // No frames while the design is set up: each regeneration would draw one.
  Graphics->Frozen = 1;
  TBuildingToolLayout tool;
  TBTLController* left = nullptr;
  ASSERT_NO_FATAL_FAILURE(ShowRearWallHandle(tool, left));
  TBTLShed& shed = tool.document.Shed();

  left->Visible = 0;
  const TImageExt without = Frame();
  left->Visible = 1;
  const TImageExt with = Frame();
  // The arrow changes the picture around the tile's centre.
  const TPoint2D centre = OnScreen(left->Centre.x, left->Centre.z);
  const TPixelRect view = ViewportInClient(tool.Surface());
  int changed = 0;
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx) {
      const int px = static_cast<int>(centre.x) + view.x + dx;
      const int py = static_cast<int>(centre.y) + view.y + dy;
      // Three bytes per pixel, rows RowBytes apart.
      const std::size_t at = static_cast<std::size_t>(py) * with.RowBytes() + 3 * static_cast<std::size_t>(px);
      changed += std::memcmp(with.Pixels() + at, without.Pixels() + at, 3) != 0;
    }
  // More than half of the 13 by 13 pixels, 84 of 169, must differ for the arrow to count as drawn.
  EXPECT_GT(changed, 13 * 13 / 2);

  // Pressed there, dragged to half a metre from the start and released.
  Graphics->Frozen = 1;
  // Frames stay frozen for the gesture because the release regenerates the design.
  const double before = shed.WallPostShift[1];
  // The pointer takes view coordinates, so the centre goes in without the viewport offset.
  EXPECT_TRUE(tool.PointerDown(static_cast<int>(centre.x), static_cast<int>(centre.y), kLeftButton));
  EXPECT_EQ(tool.handles.Active(), left);
  const TPoint2D target = OnScreen(left->StartPoint.x + 0.5, left->Centre.z);
  EXPECT_TRUE(tool.PointerMove(static_cast<int>(target.x), static_cast<int>(target.y), kLeftButton));
  // 0.05 m leaves room for rounding the projected target to whole pixels.
  EXPECT_NEAR(left->Value, 0.5, 0.05);
  tool.PointerUp(static_cast<int>(target.x), static_cast<int>(target.y), 0);
  // The shift follows the handle's direction, so its sign depends on which way the handle points.
  EXPECT_NEAR(shed.WallPostShift[1] - before, left->Direction * 0.5, 0.05);
  EXPECT_EQ(tool.handles.Active(), nullptr);
  Graphics->Frozen = 0;
  // The tool is detached before it goes out of scope so the renderer holds no dangling client.
  Renderer->SetFrameClient(nullptr);
  if (::testing::Test::HasFailure()) with.SaveImage(::testing::TempDir() + "handles.png", 90);
}

}  // namespace
}  // namespace quintrel::testing
