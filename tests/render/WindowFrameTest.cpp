// Where the window frame's pieces land, and the OpenGL version check.
#include <gtest/gtest.h>

#include <vector>

#include "render/Renderer.h"
#include "render/WindowFrame.h"

namespace quintrel {
namespace {

// Collects the x positions of the pieces cut from one source column, in output order.
std::vector<double> XsOf(const std::vector<TFramePiece>& pieces, double sourceX) {
  std::vector<double> xs;
  for (const TFramePiece& piece : pieces)
    if (piece.SourceX == sourceX) xs.push_back(piece.X);
  return xs;
}

TEST(WindowFrameTest, FullWindowTilesFillTheWidth) {
  const std::vector<TFramePiece> pieces = WindowFramePieces(true, 1000, 700);
  // At width 1000 the 52-wide head fillers start at 695 and step by their own width, so they abut
  // up to 955. The bottom fillers run from 451 to 971 in the same way.
  EXPECT_EQ(XsOf(pieces, 833), (std::vector<double>{695, 747, 799, 851, 903, 955}));
  EXPECT_EQ(XsOf(pieces, 554), (std::vector<double>{451, 503, 555, 607, 659, 711, 763, 815, 867, 919, 971}));
  for (const TFramePiece& piece : pieces) {
    SCOPED_TRACE(piece.SourceX);
    if (piece.SourceX == 833) {
      EXPECT_EQ(piece.Y, 0);
      EXPECT_EQ(piece.Width, 52);
      EXPECT_EQ(piece.Height, 66);
      EXPECT_EQ(piece.SourceWidth, 60);
      EXPECT_EQ(piece.SourceHeight, 68);
    }
    if (piece.SourceX == 554) {
      // Bottom fillers sit 19 above the surface's lower edge, are 18 high, and are cut from source
      // row 67.
      EXPECT_EQ(piece.Y, 700 - 19);
      EXPECT_EQ(piece.Width, 52);
      EXPECT_EQ(piece.Height, 18);
      EXPECT_EQ(piece.SourceY, 67);
    }
  }
  // Head, bottom left and right head come once each, the right head last.
  const TFramePiece& right = pieces.back();
  EXPECT_EQ(right.SourceX, 899);
  // The right head is 104 wide and is aligned to the right edge: 1000 - 104 = 896.
  EXPECT_EQ(right.X, 1000 - 104);
  EXPECT_EQ(right.Width, 104);
  // Source column 0 yields two pieces, the head and the bottom left, both at x 0.
  EXPECT_EQ(XsOf(pieces, 0), (std::vector<double>{0, 0}));
}

TEST(WindowFrameTest, NarrowSurfaceHasNoFillers) {
  const std::vector<TFramePiece> pieces = WindowFramePieces(true, 400, 300);
  EXPECT_TRUE(XsOf(pieces, 833).empty());
  EXPECT_TRUE(XsOf(pieces, 554).empty());
  // A 400-wide surface leaves no room for fillers, so only the three fixed pieces remain.
  EXPECT_EQ(pieces.size(), 3u);
}

TEST(WindowFrameTest, FramedLayoutStretchesTheWholePictureWhateverTheSurface) {
  for (int width : {850, 1200}) {
    const std::vector<TFramePiece> pieces = WindowFramePieces(false, width, 600);
    ASSERT_EQ(pieces.size(), 1u);
    const TFramePiece& p = pieces[0];
    EXPECT_EQ(p.SourceWidth, 1024);
    EXPECT_EQ(p.SourceHeight, 512);
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
    // The whole 1024×512 picture is stretched to 850×500 whatever the width and height passed in.
    EXPECT_EQ(p.Width, 850);
    EXPECT_EQ(p.Height, 500);
  }
}

TEST(WindowFrameTest, OpenGLVersionNumberFromTheFirstThreeCharacters) {
  struct Case {
    const char* text;
    int number;
  };
  // The number is the first digit times ten plus the digit after the dot. "3" gives 30, and
  // non-digits or an empty string give 0.
  const Case cases[] = {{"1.2", 12}, {"1.5 Mesa", 15}, {"2.1", 21},
                        {"4.5 (Compatibility Profile) Mesa 22.3.6", 45}, {"x.y", 0}, {"3", 30}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(OpenGLVersionNumber(c.text), c.number) << c.text;
}

TEST(WindowFrameTest, DriversBefore13AreWarnedAbout) {
  // Drivers below 1.3 are warned, and the message quotes the first three characters of the version
  // text.
  EXPECT_EQ(OpenGLVersionWarning("1.2.1 Vendor"),
            "Wykryto problem z grafik\xB9!\r\nWersja OpenGL powinna by\xE6 wy\xBFsza ni\xBF 1.2!\r\n"
            "Obecna wersja to 1.2");
  EXPECT_EQ(OpenGLVersionWarning("1.5 Mesa"), "");
  EXPECT_EQ(OpenGLVersionWarning("2.1"), "");
  // An empty version reads as 0, so it is warned about too.
  EXPECT_NE(OpenGLVersionWarning(""), "");
}

}  // namespace
}  // namespace quintrel
