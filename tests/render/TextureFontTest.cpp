// Textures from embedded pictures and photos (with the opacity half and the
// photo's JPEG copy) and the bitmap font.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdio>
#include <filesystem>

#include "core/Messages.h"
#include "imaging/JpegCodec.h"
#include "render/Font.h"
#include "render/Texture.h"
#include "site/Photo.h"
#include "tests/render/RenderFixture.h"

namespace quintrel {
namespace {

// The lower half of the picture is a mask whose blue channel becomes the alpha of the matching
// upper-half pixel. For example, mask (9, 9, 128) gives alpha 128, and (255, 255, 0) gives 0.
TEST(OpacityHalfTest, LowerHalfBlueBecomesTheUpperHalfsAlpha) {
  // 2 x 4, RGB: rows 0-1 colour, rows 2-3 the mask (blue counts).
  const std::uint8_t pixels[] = {
      10, 20, 30, 40, 50, 60,      //
      70, 80, 90, 100, 110, 120,   //
      0, 0, 255, 255, 255, 0,      // mask row 0: opaque, transparent
      9, 9, 128, 1, 2, 3,          // mask row 1: half, nearly transparent
  };
  TImageExt picture;
  ASSERT_TRUE(picture.CopyFrom(2, 4, pixels, 3));
  TImageExt split;
  // A 2×4 RGB input becomes a 2×2 RGBA output.
  ASSERT_TRUE(SplitOpacityHalf(picture, split));
  EXPECT_EQ(split.Width(), 2);
  EXPECT_EQ(split.Height(), 2);
  EXPECT_EQ(split.BytesPerPixel(), 4);
  const std::uint8_t expected[] = {10, 20, 30, 255, 40, 50, 60, 0, 70, 80, 90, 128, 100, 110, 120, 3};
  EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), split.Pixels()));

  TImageExt oneRow;
  ASSERT_TRUE(oneRow.CopyFrom(2, 1, pixels, 3));
  // A single row cannot be halved. The call fails and also empties the output, even though it held
  // the earlier result.
  EXPECT_FALSE(SplitOpacityHalf(oneRow, split));
  EXPECT_TRUE(split.Empty());
}

class TextureTest : public RenderFixture {};

TEST_F(TextureTest, OpacityHalfResourceGetsHalfItsHeight) {
  auto panel = LoadResourceTexture("PNLA", TPictureFormat::Png);
  EXPECT_NE(panel->TexName, 0u);
  EXPECT_EQ(panel->TexWidth, 256);
  // The opacity-half resource ends up as a 256×256 texture.
  EXPECT_EQ(panel->TexHeight, 256);
  auto wood = LoadResourceTexture("WOOD", TPictureFormat::Jpeg);
  EXPECT_NE(wood->TexName, 0u);
  EXPECT_GT(wood->TexHeight, 0);
  // Textures loaded from resources keep no JPEG copy. Only photos do.
  EXPECT_TRUE(wood->JpegCopy.empty());
}

TEST_F(TextureTest, MissingPictureIsReportedAndDrawsUntextured) {
  MessageCapture messages;
  auto missing = LoadResourceTexture("NOSUCHPICTURE", TPictureFormat::Png);
  // A missing picture still returns a record, with texture name 0 and width 0, after exactly one
  // message.
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->TexName, 0u);
  EXPECT_EQ(missing->TexWidth, 0);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0], "no texture NOSUCHPICTURE!");
  glEnable(GL_TEXTURE_2D);
  // Binding a record whose name is 0, or binding null, switches 2D texturing off. A real texture
  // switches it back on.
  BindTexture(missing.get());
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  BindTexture(Renderer->SceneTextureRecord(SceneTexture::Grass));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  BindTexture(nullptr);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(TextureTest, PhotoIsSquareOnTheCardAndKeepsItsSizeAndJpegCopy) {
  const std::string path = (std::filesystem::temp_directory_path() / "quintrel-render-photo.jpg").string();
  TImageExt photo;
  ASSERT_TRUE(photo.AllocateFilled(300, 200, 0x3080C0, 3));
  ASSERT_TRUE(photo.SaveImage(path, 90));
  auto texture = LoadPhotoTexture(path);
  // The file is deleted right after loading. Everything later works from the texture and its JPEG
  // copy.
  std::remove(path.c_str());
  ASSERT_NE(texture->TexName, 0u);
  // The record keeps the photo's own 300×200 size, while the uploaded texture is a 1024 square.
  EXPECT_EQ(texture->TexWidth, 300);
  EXPECT_EQ(texture->TexHeight, 200);
  GLint cardWidth = 0, cardHeight = 0;
  glBindTexture(GL_TEXTURE_2D, texture->TexName);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &cardWidth);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &cardHeight);
  EXPECT_EQ(cardWidth, 1024);
  EXPECT_EQ(cardHeight, 1024);
  TImageExt copy;
  // The JPEG copy is taken of the square 1024 card, not of the original photo.
  ASSERT_TRUE(DecodeJpeg(texture->JpegCopy, copy));
  EXPECT_EQ(copy.Width(), 1024);
  EXPECT_EQ(copy.Height(), 1024);

  const unsigned oldName = texture->TexName;
  // Restoring re-uploads from the JPEG copy and yields a new, nonzero texture name.
  RestorePhotoTexture(*texture);
  EXPECT_NE(texture->TexName, 0u);
  EXPECT_NE(texture->TexName, oldName);

  TBTLPhoto site;
  site.Picture->JpegCopy = texture->JpegCopy;
  EXPECT_TRUE(RestorePhotoTexture(site));
  ASSERT_NE(PhotoTexture(site), nullptr);
  EXPECT_NE(PhotoTexture(site)->TexName, 0u);
  // The picture keeps its texture: a copy of the photo shows the same one.
  const TBTLPhoto shared = site;
  EXPECT_EQ(PhotoTexture(shared), PhotoTexture(site));
  // A photo without a copy restores nothing and has no texture.
  TBTLPhoto empty;
  EXPECT_FALSE(RestorePhotoTexture(empty));
  EXPECT_EQ(PhotoTexture(empty), nullptr);
}

TEST_F(TextureTest, UnreadablePhotoIsReported) {
  MessageCapture messages;
  auto texture = LoadPhotoTexture("/nonexistent/photo.jpg");
  EXPECT_EQ(texture->TexName, 0u);
  EXPECT_TRUE(texture->JpegCopy.empty());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0], "no texture /nonexistent/photo.jpg!");
  // Without a JPEG copy, restoring leaves the name at 0.
  RestorePhotoTexture(*texture);  // without a copy: nothing
  EXPECT_EQ(texture->TexName, 0u);
}

class FontTest : public RenderFixture {};

TEST_F(FontTest, ShippedFontMeasuresItsGlyphs) {
  TGLFont& font = *Renderer->Fonts[0];
  EXPECT_NE(font.ListBase, 0u);
  // Font 0 is the screen font and font 1 the flat one.
  EXPECT_EQ(font.Flat, 0);
  EXPECT_EQ(Renderer->Fonts[1]->Flat, 1);
  EXPECT_EQ(font.Atlas->TexWidth, 1024);
  EXPECT_EQ(font.Atlas->TexHeight, 512);
  double width = 0, height = 0;
  MeasureText(font, "   ", width, height);
  // Three spaces measure 3 × 15 wide, and a line is 60 high.
  EXPECT_EQ(width, 3 * 15);
  EXPECT_EQ(height, 60);
  // Control bytes have no glyph and take no room.
  double plain = 0, withControl = 0;
  MeasureText(font, "Ab", plain, height);
  MeasureText(font, "A\tb\r\n", withControl, height);
  EXPECT_EQ(withControl, plain);
  EXPECT_GT(plain, 0);
}

TEST_F(FontTest, ScreenPrintRecordsItsScaledExtent) {
  TGLFont& font = *Renderer->Fonts[0];
  double width = 0, height = 0;
  MeasureText(font, "Zap\xB9", width, height);  // "Zapą"
  Print(font, "Zap\xB9", 1.5, 10, 20, 0);
  // At scale 1.5 the recorded screen extent is 0.75 of the measured one. For example, a measured
  // width of 100 is recorded as 75.
  EXPECT_DOUBLE_EQ(font.LastWidth, width * 0.75);
  EXPECT_DOUBLE_EQ(font.LastHeight, height * 0.75);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  // Flat and turned prints keep the last screen extent.
  Print(*Renderer->Fonts[1], "123 cm", 0.01, 1, 0, 1);
  Print3D(*Renderer->Fonts[1], "123 cm", 0.01, 90, 0, 0, 1, 0, 1);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FontTest, MissingGlyphTableIsReportedAndPrintsNothing) {
  MessageCapture messages;
  // Loading "NOSUCH" looks for the texture NOSUCHA and the glyph table NOSUCHAD, and reports each
  // one missing.
  auto font = LoadResourceFont("NOSUCH", false);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->ListBase, 0u);
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0], "no texture NOSUCHA!");
  EXPECT_EQ(messages.Messages()[1], "no font NOSUCHAD!");
  // With ListBase 0 both print calls must do nothing and raise no GL error.
  Print(*font, "text", 1, 0, 0, 0);
  Print3D(*font, "text", 1, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace quintrel
