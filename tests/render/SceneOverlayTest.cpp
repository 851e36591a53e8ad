// The carport's overlays as laid out before drawing: the fade of the
// dimension chains, their lines and labels, the post lines of the post
// pages, the slot markers and the compass rose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/RailingManager.h"
#include "render/scene/BuildingOverlays.h"
#include "render/scene/Sunlight.h"
#include "document/DesignDocument.h"

namespace quintrel {
namespace {

// Counts lines by their stipple flag: the solid lines are the footprint outline and the stippled
// ones are the marks and posts, so the tests can count each group apart.
int CountLines(const TOverlayPicture& p, bool stippled) {
  return static_cast<int>(
      std::count_if(p.Lines.begin(), p.Lines.end(), [&](const TOverlayLine& l) { return l.Stippled == stippled; }));
}

// Requires both text and scale to match, because the scale tells segment labels (0.007) from the
// overall labels (0.01) even when two of them carry the same centimetres.
bool HasLabel(const TOverlayPicture& p, const std::string& text, double scale) {
  return std::any_of(p.Labels.begin(), p.Labels.end(),
                     [&](const TOverlayLabel& l) { return l.Text == text && l.Scale == scale; });
}

// The fade runs linearly over 1000 ticks from the toggle time, rising when shown and falling when
// hidden. For example, 250 ticks after showing gives 0.25, and 250 ticks after hiding gives 0.75.
TEST(SceneOverlay, DimensionsFadeInAndOutOverASecond) {
  struct TCase {
    bool shown;
    std::uint32_t toggledAt;
    std::uint32_t now;
    double alpha;
  };
  // A toggle time of 0 counts as never switched, so 5 ticks later the alpha is already fully 1 or
  // 0, not 0.005. In the wrapped case the unsigned difference is 0x100 + 0x100 = 512 ticks, giving
  // 0.512.
  const TCase cases[] = {
      {true, 0, 5, 1},           {false, 0, 5, 0},           // never switched
      {true, 10000, 10000, 0},   {true, 10000, 10250, 0.25},  {true, 10000, 11000, 1},
      {false, 10000, 10250, 0.75}, {false, 10000, 11000, 0},  {false, 10000, 99999, 0},
      {true, 0xFFFFFF00u, 0x100, 0.512},  // the tick count wrapped meanwhile
  };
  for (const TCase& c : cases)
    EXPECT_NEAR(DimensionFade(c.shown, c.toggledAt, c.now), c.alpha, 1e-12)
        << c.shown << ' ' << c.toggledAt << ' ' << c.now;
}

TEST(SceneOverlay, LabelsAreWholeCentimetres) {
  EXPECT_EQ(CentimetreLabel(3.4), "340 cm");
  EXPECT_EQ(CentimetreLabel(1.8999999), "190 cm");
  EXPECT_EQ(CentimetreLabel(0.25), "25 cm");
  EXPECT_EQ(CentimetreLabel(0.004), "0 cm");
}

TEST(SceneOverlay, FadedOutChainsDrawNothing) {
  TDesignDocument design;
  // An alpha of 0 is the fully faded state, and the picture is then empty rather than drawn
  // invisibly.
  const TOverlayPicture p = DimensionChainPicture(design.Shed(), 0, TPostPage::None, 1);
  EXPECT_TRUE(p.Lines.empty());
  EXPECT_TRUE(p.Labels.empty());
}

TEST(SceneOverlay, ChainsOutlineTheFootprintAndMarkEveryAcrossMark) {
  TDesignDocument design;
  const TBTLShed& shed = design.Shed();
  const TOverlayPicture p = DimensionChainPicture(shed, 0.5, TPostPage::None, 1);
  const TTapeRuler& tape = shed.Tapes[0];
  // At least two marks are needed, so there is at least one segment to label.
  ASSERT_GE(tape.Count(), 2);

  EXPECT_EQ(CountLines(p, false), 4);  // the footprint
  // The order is fixed: the four footprint lines come first, then one stippled line per tape mark,
  // so the mark lines start at index 4.
  EXPECT_EQ(CountLines(p, true), tape.Count());
  // The across edge of the footprint sits at -Width/2, shifted by the origin. Each mark line is
  // laid at that edge plus the mark's offset and spans the full length in x.
  const double e0 = -shed.Width / 2 + shed.Origin.Across;
  for (int i = 0; i < tape.Count(); ++i) {
    const TOverlayLine& line = p.Lines[static_cast<std::size_t>(4 + i)];
    EXPECT_DOUBLE_EQ(line.From.z, e0 + tape.Mark(i)) << i;
    EXPECT_DOUBLE_EQ(line.To.z, line.From.z) << i;
    EXPECT_DOUBLE_EQ(line.To.x - line.From.x, shed.Length) << i;
  }
  for (const TOverlayLine& line : p.Lines) {
    // Every line carries the alpha that was passed in and is lifted to kOverlayLift, so it clears
    // the ground.
    EXPECT_EQ(line.Alpha, 0.5);
    EXPECT_EQ(line.R, 0);  // black on a textured ground
    EXPECT_EQ(line.From.y, kOverlayLift);
  }

  // Every segment between distinct neighbouring marks, and the overall
  // width and length.
  int segments = 0;
  // Neighbouring marks closer than 0.00001 m get no label, so coincident marks add no "0 cm". The
  // label count is therefore the distinct segments plus two overall labels.
  for (int i = 0; i + 1 < tape.Count(); ++i) {
    const double length = std::fabs(tape.Mark(i) - tape.Mark(i + 1));
    if (length <= 0.00001) continue;
    ++segments;
    EXPECT_TRUE(HasLabel(p, CentimetreLabel(length), 0.007)) << length;
  }
  EXPECT_EQ(static_cast<int>(p.Labels.size()), segments + 2);
  // The overall across label uses TotalWidth, not Width.
  EXPECT_TRUE(HasLabel(p, CentimetreLabel(shed.TotalWidth), 0.01));
  EXPECT_TRUE(HasLabel(p, CentimetreLabel(shed.Length), 0.01));
}

TEST(SceneOverlay, ChainsAreRedOnThePlainGround) {
  TDesignDocument design;
  // The last argument 0 selects the plain ground, where lines and labels turn red instead of
  // black.
  const TOverlayPicture p = DimensionChainPicture(design.Shed(), 1, TPostPage::None, 0);
  ASSERT_FALSE(p.Lines.empty());
  for (const TOverlayLine& line : p.Lines) EXPECT_EQ(line.R, 1);
  for (const TOverlayLabel& label : p.Labels) EXPECT_EQ(label.R, 1);
}

TEST(SceneOverlay, ModularChainsLabelEveryModule) {
  TDesignDocument design;
  TBTLShed& shed = design.Shed();
  shed.SetType("T3", true, false);
  shed.EnterModuleCount(3);
  shed.Regenerate(1);
  // A modular T3 with three modules gets one 0.01-scale label per module. Each sits at the
  // module's centre in z on the positive-x side and reads that module's own width.
  const TOverlayPicture p = DimensionChainPicture(shed, 1, TPostPage::None, 1);
  int moduleLabels = 0;
  for (int i = 0; i < shed.Modules(); ++i)
    for (const TOverlayLabel& label : p.Labels)
      if (label.Scale == 0.01 && std::fabs(label.At.z - shed.ModuleCentre(i)) < 1e-9 && label.At.x > 0) {
        EXPECT_EQ(label.Text, CentimetreLabel(shed.ModuleWidth(i)));
        ++moduleLabels;
      }
  EXPECT_EQ(moduleLabels, 3);
  EXPECT_TRUE(HasLabel(p, CentimetreLabel(shed.TotalWidth), 0.01));
}

TEST(SceneOverlay, TheBeamsPageAddsAFainterChainOfThePosts) {
  TDesignDocument design;
  TBTLShed& shed = design.Shed();
  const TOverlayPicture plain = DimensionChainPicture(shed, 1, TPostPage::None, 1);
  const TOverlayPicture beams = DimensionChainPicture(shed, 1, TPostPage::BeamsDim, 1);
  const int posts = shed.EffectivePosts;
  ASSERT_GE(posts, 2);
  // The chain and a tick at both ends and at every post.
  EXPECT_EQ(beams.Lines.size(), plain.Lines.size() + 1 + static_cast<std::size_t>(posts + 2));
  for (std::size_t i = plain.Lines.size(); i < beams.Lines.size(); ++i) {
    // The post chain is drawn at alpha 0.8 and at half the building's height, so it stands apart
    // from the footprint chain.
    EXPECT_NEAR(beams.Lines[i].Alpha, 0.8, 1e-12);
    EXPECT_DOUBLE_EQ(beams.Lines[i].From.y, shed.Height / 2);
  }
  // The first post label is the distance from the end of the chain to post 0.
  const double firstGap = shed.PostPosition(0);
  EXPECT_TRUE(HasLabel(beams, CentimetreLabel(firstGap), 0.007));
}

TEST(SceneOverlay, PostLinesStandOnBothLongLinesAndFollowTheShift) {
  TDesignDocument design;
  TBTLShed& shed = design.Shed();  // semi-detached
  // Without a post page nothing is drawn.
  EXPECT_TRUE(PostLinePicture(shed, TPostPage::None, 0).Lines.empty());

  const int posts = shed.EffectivePosts;
  const TOverlayPicture p = PostLinePicture(shed, TPostPage::BeamsDim, 1);
  // Two uprights, the ground line and the shifted-position line per post.
  EXPECT_EQ(static_cast<int>(p.Lines.size()), posts * 4);
  // On the semi-detached default the uprights stand either on the wall line or on the front line,
  // which is inset by WallOffset.
  const double front = -shed.Width / 2 + shed.WallOffset, wall = -shed.Width / 2;
  for (const TOverlayLine& line : p.Lines) {
    EXPECT_EQ(line.R + line.G + line.B, 2);  // yellow
    // The test expects post 1 to be the selected one. It is drawn solid at width 2, and every
    // other post is stippled at width 1.
    const bool selected = std::fabs(line.From.x - (-shed.Length / 2 + shed.PostPositions[1])) < 1e-9;
    EXPECT_EQ(line.Stippled, !selected);
    EXPECT_EQ(line.Width, selected ? 2 : 1);
    if (line.From.y == 0) {
      EXPECT_TRUE(line.From.z == front || line.From.z == wall);
      EXPECT_EQ(line.To.y, shed.Height);
    }
  }

  // Shifting post 0 by 0.3 m adds two lines at half height, running from its base position to the
  // shifted one.
  shed.PostShift[0] = 0.3;
  shed.Regenerate(1);
  const TOverlayPicture shifted = PostLinePicture(shed, TPostPage::RearBeamsDim, 0);
  EXPECT_EQ(static_cast<int>(shifted.Lines.size()), posts * 4 + 2);
  const double base = -shed.Length / 2 + shed.PostPositions[0];
  const int alongShift = static_cast<int>(std::count_if(shifted.Lines.begin(), shifted.Lines.end(), [&](auto& l) {
    return l.From.x == base && std::fabs(l.To.x - (base + 0.3)) < 1e-9 && l.From.y == shed.Height / 2;
  }));
  EXPECT_EQ(alongShift, 2);
}

TEST(SceneOverlay, FreestandingPostLinesAreTheOuterPostLines) {
  TDesignDocument design;
  TBTLShed& shed = design.Shed();
  shed.SetType("T2", true, false);
  shed.Regenerate(1);
  const TOverlayPicture p = PostLinePicture(shed, TPostPage::BeamsDim, 0);
  const double o = shed.Overhang();
  for (const TOverlayLine& line : p.Lines) {
    if (line.From.y == 0) {
      // When freestanding, the uprights stand on both sides at the same distance from the centre,
      // inset from the edge by the overhang.
      EXPECT_NEAR(std::fabs(line.From.z), shed.Width / 2 - o, 1e-9);
    }
  }
}

TEST(SceneOverlay, SlotMarkersOutlineThePagesSlotsAndRaiseTheHovered) {
  TDesignDocument design;
  TBTLRailingManager& addOns = *design.Shed().AddOns;
  // With no add-on panel no slot is marked.
  EXPECT_TRUE(SlotMarkerPicture(addOns, TAddOnPanel::None).Lines.empty());

  int gaps = 0;
  const TBTLRailing* gap = nullptr;
  for (int i = 0; i < addOns.Count(); ++i)
    if (addOns.Slot(i)->Kind == TSlotKind::Gap) {
      ++gaps;
      if (gap == nullptr) gap = addOns.Slot(i);
    }
  ASSERT_NE(gap, nullptr);
  const TOverlayPicture plain = SlotMarkerPicture(addOns, TAddOnPanel::Railings);
  // Each gap slot is outlined by four ground edges while nothing is hovered.
  EXPECT_EQ(static_cast<int>(plain.Lines.size()), gaps * 4);

  // Hover reports whether the point hit a slot of that panel. Hitting the gap's own centre must
  // succeed.
  ASSERT_TRUE(addOns.Hover({gap->X, gap->Z}, TAddOnPanel::Railings));
  const TOverlayPicture hovered = SlotMarkerPicture(addOns, TAddOnPanel::Railings);
  int raised = 0;
  for (const TOverlayLine& line : hovered.Lines)
    if (line.From.y == addOns.MarkerHeight) {
      ++raised;
      // The long edges, along the slot.
      if (gap->AlongX())
        EXPECT_EQ(line.From.z, line.To.z);
      else
        EXPECT_EQ(line.From.x, line.To.x);
      EXPECT_EQ(line.Width, 4);  // 2 wider than the base
    }
  // At least the two long edges are raised.
  EXPECT_GE(raised, 2);
}

TEST(SceneOverlay, FrameSlotMarkersCrossAtTheBuildingsHeight) {
  TDesignDocument design;
  TBTLShed& shed = design.Shed();
  const TOverlayPicture p = SlotMarkerPicture(*shed.AddOns, TAddOnPanel::TopBeam);
  ASSERT_FALSE(p.Lines.empty());
  // Four ground edges and two cross lines per top-beam slot.
  EXPECT_EQ(p.Lines.size() % 6, 0u);
  EXPECT_TRUE(std::any_of(p.Lines.begin(), p.Lines.end(), [&](auto& l) { return l.From.y == shed.Height; }));
}

TEST(SceneOverlay, TheRearBeamPageStandsLinesOnTheClickedSlotsPost) {
  TDesignDocument design;
  TBTLShed& shed = design.Shed();
  TBTLRailingManager& addOns = *shed.AddOns;
  const TBTLRailing* rear = nullptr;
  for (int i = 0; i < addOns.Count() && rear == nullptr; ++i)
    if (addOns.Slot(i)->Kind == TSlotKind::RearBeam) rear = addOns.Slot(i);
  ASSERT_NE(rear, nullptr);
  // The line count before the click is the baseline, so the four post lines the click adds can be
  // picked out by index.
  const std::size_t before = SlotMarkerPicture(addOns, TAddOnPanel::RearBeamsDim).Lines.size();
  ASSERT_TRUE(addOns.Click({rear->X, rear->Z}, TAddOnPanel::RearBeamsDim));
  const TOverlayPicture p = SlotMarkerPicture(addOns, TAddOnPanel::RearBeamsDim);
  ASSERT_EQ(p.Lines.size(), before + 4);
  for (std::size_t i = before; i < p.Lines.size(); ++i) {
    // The clicked rear slot's post lines are width 5 and stand up to the wall height, not the full
    // building height.
    EXPECT_EQ(p.Lines[i].Width, 5);
    EXPECT_EQ(p.Lines[i].To.y, shed.WallHeight());
  }
}

TEST(SceneOverlay, CompassRoseHasItsQuartersFirst) {
  const std::vector<TRoseLine>& rose = CompassRose();
  // The rose has 48 lines: 4 quarters, then 8, then 36. The eighth of the middle group at 315 and
  // the last line at 350 match steps of 45 and 10 degrees.
  ASSERT_EQ(rose.size(), 4u + 8u + 36u);
  // The quarter colours for 0, 90, 180 and 270 degrees are red, green, blue and magenta.
  const double quarter[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rose[i].Angle, 90.0 * i);
    EXPECT_EQ(rose[i].Height, 10);
    EXPECT_EQ(rose[i].Width, 4);
    EXPECT_EQ(rose[i].R, quarter[i][0]);
    EXPECT_EQ(rose[i].G, quarter[i][1]);
    EXPECT_EQ(rose[i].B, quarter[i][2]);
  }
  EXPECT_EQ(rose[4 + 7].Angle, 315);
  EXPECT_EQ(rose[4 + 7].Height, 8);
  EXPECT_EQ(rose.back().Angle, 350);
  EXPECT_EQ(rose.back().Width, 1);
}

}  // namespace
}  // namespace quintrel
