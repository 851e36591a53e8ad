// The generator's raster library: exact coverage of straight edges, areas of
// curves, holes, masks, seamless noise and text that always fits its box.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/assetgen/raster/Canvas.h"
#include "tools/assetgen/raster/Font.h"
#include "tools/assetgen/raster/Noise.h"

namespace quintrel::raster {
namespace {

// Sums every pixel's coverage, so a fully covered pixel counts 1 and the result is in square
// pixels.
double Area(const Mask& mask) {
  double sum = 0;
  for (int y = 0; y < mask.H(); ++y)
    for (int x = 0; x < mask.W(); ++x) sum += mask.Row(y)[x];
  return sum;
}

TEST(Raster, RectangleCoverageIsExactAtFractionalEdges) {
  Path p;
  // Covers x 2.25..5.75 and y 1.5..3.5. Pixel (2, 1) is covered 0.75 across by 0.5 down, giving
  // 0.375, and the total is 3.5 × 2 = 7.
  p.AddRect(2.25, 1.5, 3.5, 2);
  const Mask m = Mask::FromPath(p, {}, 10, 10);
  EXPECT_FLOAT_EQ(m.At(2, 1), 0.75f * 0.5f);
  EXPECT_FLOAT_EQ(m.At(3, 2), 1.0f);
  EXPECT_FLOAT_EQ(m.At(5, 3), 0.75f * 0.5f);
  EXPECT_FLOAT_EQ(m.At(6, 2), 0.0f);
  EXPECT_NEAR(Area(m), 3.5 * 2, 1e-5);
}

TEST(Raster, CurvesAndHolesHaveTheirArea) {
  Path disc;
  disc.AddCircle(20, 20, 12);
  // A disc of radius 12 has area π × 144 ≈ 452.4, checked to within one pixel.
  EXPECT_NEAR(Area(Mask::FromPath(disc, {}, 40, 40)), std::numbers::pi * 144, 1.0);
  Path ring;
  // The second circle, flagged true, cuts a hole, as the expected area π × (144 − 36) shows.
  ring.AddCircle(20, 20, 12).AddCircle(20, 20, 6, true);
  EXPECT_NEAR(Area(Mask::FromPath(ring, {}, 40, 40)), std::numbers::pi * (144 - 36), 1.0);
  Path rounded;
  rounded.AddRoundRect(5, 5, 20, 10, 3);
  // Each rounded corner of radius 3 loses r² − πr²/4, so the four corners together take (4 − π) ×
  // 9 ≈ 7.7 from the 20 × 10 = 200.
  EXPECT_NEAR(Area(Mask::FromPath(rounded, {}, 40, 40)), 200 - (4 - std::numbers::pi) * 9, 0.5);
}

TEST(Raster, ShapesOutsideThePictureAreClippedNotWrapped) {
  Path p;
  // The rectangle spans −5..3 on both axes, and only 0..3 × 0..3 = 9 lies inside the picture.
  p.AddRect(-5, -5, 8, 8);
  const Mask m = Mask::FromPath(p, {}, 10, 10);
  EXPECT_NEAR(Area(m), 9, 1e-5);
  Path away;
  away.AddRect(20, 20, 5, 5);
  EXPECT_TRUE(Mask::FromPath(away, {}, 10, 10).Empty());
}

TEST(Raster, MasksCombine) {
  Path a, b;
  a.AddRect(10, 10, 10, 10);
  b.AddRect(15, 10, 10, 10);
  const Mask ma = Mask::FromPath(a, {}, 40, 40), mb = Mask::FromPath(b, {}, 40, 40);
  // The rectangles overlap on x 15..20. Their union is 100 + 100 − 50 = 150, their intersection
  // 50, and a minus b 50.
  EXPECT_NEAR(Area(ma.Union(mb)), 150, 1e-4);
  EXPECT_NEAR(Area(ma.Intersect(mb)), 50, 1e-4);
  EXPECT_NEAR(Area(ma.Subtract(mb)), 50, 1e-4);
  // Blurring spreads coverage but keeps the amount (inside the picture).
  EXPECT_NEAR(Area(ma.Blurred(3, 40, 40)), 100, 0.5);
  // The blurred mask overlaps the original square by less than 95, so at least 5 of its 100 moved
  // outside the square.
  EXPECT_LT(Area(ma.Blurred(3, 40, 40).Intersect(ma)), 95);
}

TEST(Raster, CompositingIsSourceOverWithStraightExport) {
  Canvas c(4, 4, Rgba{0, 0, 1, 1});
  Path p;
  p.AddRect(0, 0, 2, 4);
  // Half-opaque red over opaque blue gives red 0.5 and blue 0.5 (128 of 255), with alpha 0.5 + 1 ×
  // 0.5 = 1. Column 3 keeps the plain blue.
  c.Fill(p, Rgba{1, 0, 0, 0.5f});
  const Image8 image = c.ToRgba8();
  EXPECT_EQ(image.At(0, 0)[0], 128);
  EXPECT_EQ(image.At(0, 0)[2], 128);
  EXPECT_EQ(image.At(3, 0)[2], 255);
  EXPECT_EQ(image.At(3, 0)[3], 255);
}

TEST(Raster, ClearPixelsTakeTheirNeighboursColour) {
  // So linear filtering next to an edge does not pull in black.
  Canvas c(8, 1);
  Path p;
  p.AddRect(0, 0, 3, 1);
  c.Fill(p, Rgba{0.2f, 0.4f, 0.6f, 1});
  // Column 3 lies one past the fill and is clear, yet takes the fill's green, 0.4 × 255 = 102.
  // Column 7 lies five away and stays white, with 2 passed to ToRgba8.
  const Image8 image = c.ToRgba8(2);
  EXPECT_EQ(image.At(3, 0)[3], 0);
  EXPECT_EQ(image.At(3, 0)[1], 102);
  EXPECT_EQ(image.At(7, 0)[1], 255) << "far away: white";
}

TEST(Raster, TileableNoiseRepeatsWithThePicture) {
  for (double y : {0.0, 13.5, 100.25})
    for (double x : {0.0, 7.75, 63.0})
      EXPECT_NEAR(TileableFbm(x, y, 64, 128, 4, 8, 4, 0.5, 3), TileableFbm(x + 64, y + 128, 64, 128, 4, 8, 4, 0.5, 3),
                  1e-9);
}

TEST(Raster, RandomNumbersAreTheSameOnEveryRun) {
  // Equal seeds give equal sequences, and Uniform stays within [0, 1).
  Random a(7), b(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Next(), b.Next());
  Random c(7);
  for (int i = 0; i < 1000; ++i) {
    const double u = c.Uniform();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

TEST(Raster, Utf8DecodesAndReplacesBrokenBytes) {
  EXPECT_EQ(Utf32("Łódź°"), U"Łódź°");
  // A lead byte with no continuation becomes U+FFFD, and so does a byte that can never start a
  // character. The literal is split so that 'b' is not read as part of the \xFF escape.
  EXPECT_EQ(Utf32("a\xC5"), U"a\uFFFD");
  EXPECT_EQ(Utf32("\xFF" "b"), U"\uFFFDb");
}

class FontFit : public testing::Test {
 protected:
  // The font is built once for the whole suite, shared through the static pointer and freed after
  // the last test.
  static void SetUpTestSuite() { font_ = new Font(QUINTREL_DEJAVU_SANS); }
  static void TearDownTestSuite() {
    delete font_;
    font_ = nullptr;
  }
  static Font* font_;
};
Font* FontFit::font_ = nullptr;

TEST_F(FontFit, LongWordsShrinkInsteadOfLeavingTheBox) {
  FitOptions options;
  options.maxSize = 15;
  options.maxLines = 2;
  for (const char* text : {"Dach", "Pfostenpositionen", "Blechabdeckung (an der Wand)",
                           "Ajustement de la vue 3D sur la photo"}) {
    // The box is 121 wide and 32 high. Each text must come back with every line no wider than 121
    // at a size no larger than 15, shrinking when its words cannot be broken to fit.
    const FittedText fitted = FitText(*font_, Utf32(text), 121, 32, options);
    ASSERT_FALSE(fitted.lines.empty()) << text;
    EXPECT_LE(fitted.size, 15.0);
    EXPECT_LE(fitted.width, 121.0 + 1e-9) << text;
    for (const auto& line : fitted.lines) EXPECT_LE(font_->Advance(line, fitted.size), 121.0 + 1e-9) << text;
  }
  // A short word fits at full size on one line, while the long phrase needs both lines.
  EXPECT_DOUBLE_EQ(FitText(*font_, U"Dach", 121, 32, options).size, 15.0);
  EXPECT_EQ(FitText(*font_, U"Dach", 121, 32, options).lines.size(), 1u);
  EXPECT_EQ(FitText(*font_, U"Blechabdeckung (an der Wand)", 121, 32, options).lines.size(), 2u);
}

TEST_F(FontFit, TextOutlinesLandInsideTheBox) {
  FitOptions options;
  options.maxSize = 20;
  options.maxLines = 2;
  const FittedText fitted = FitText(*font_, U"Położenie słupków", 100, 40, options);
  const Path text = LayoutText(*font_, fitted, 10, 10, 100, 40, options);
  double x0, y0, x1, y1;
  // The outlines must fall inside the 100 × 40 box placed at (10, 10), with one unit of slack on
  // each side.
  text.Bounds({}, x0, y0, x1, y1);
  EXPECT_GE(x0, 10 - 1);
  EXPECT_LE(x1, 110 + 1);
  EXPECT_GE(y0, 10 - 1);
  EXPECT_LE(y1, 50 + 1);
}

}  // namespace
}  // namespace quintrel::raster
