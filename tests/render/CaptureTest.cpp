// Capture of the view: the read-back's orientation, the interface hidden
// around the capture, and the preview file.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>

#include "imaging/JpegCodec.h"
#include "tests/render/RenderFixture.h"

namespace quintrel {
namespace {

// Marks the top-left corner of the surface red while the interface shows.
class CornerClient : public TFrameClient {
 public:
  // The red 10 by 10 square sits at the surface origin and is drawn only while Shown is true, so a
  // read-back picture shows whether the interface was on screen when it was taken.
  void DrawChrome(TGraphics&) override {
    if (!Shown) return;
    glDisable(GL_TEXTURE_2D);
    glColor4d(1, 0, 0, 1);
    Renderer->FillRect(0, 0, 10, 10);
  }
  // Every toggle is appended in call order; a capture that hides the interface and then restores
  // it leaves exactly {false, true}.
  void ShowInterface(bool shown) override {
    Shown = shown;
    Changes.push_back(shown);
  }
  bool Shown = true;
  std::vector<bool> Changes;
};

class CaptureTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // RenderFixture::SetUp only records a failure and returns when there is no context, and this
    // SetUp still runs after it, so Renderer is checked before use.
    if (Renderer) Renderer->SetFrameClient(&client_);
  }
  CornerClient client_;
};

TEST_F(CaptureTest, ReadBackPutsTheTopRowFirst) {
  const TImageExt image = DrawAndRead();
  ASSERT_EQ(image.Width(), kWidth);
  ASSERT_EQ(image.Height(), kHeight);
  // Pixel (3, 3) lies inside the corner mark; if the read-back were stored bottom row first, the
  // mark would show near row kHeight - 4, which the next check rules out.
  const RenderFixture::Rgb corner = Pixel(image, 3, 3);
  EXPECT_EQ(corner.R, 255);
  EXPECT_EQ(corner.G, 0);
  const RenderFixture::Rgb bottom = Pixel(image, 3, kHeight - 4);
  EXPECT_FALSE(bottom.R == 255 && bottom.G == 0);
}

TEST_F(CaptureTest, PreviewIsTakenWithTheInterfaceHidden) {
  TImageExt image;
  ASSERT_TRUE(CapturePreview(image));
  EXPECT_EQ(image.Width(), kWidth);
  EXPECT_EQ(image.Height(), kHeight);
  EXPECT_EQ(image.BytesPerPixel(), 3);
  // CapturePreview must hide the interface once before reading and show it once afterwards.
  EXPECT_EQ(client_.Changes, (std::vector<bool>{false, true}));
  // With the interface hidden, the corner holds whatever the scene drew there, so its green
  // channel is not zero.
  EXPECT_NE(Pixel(image, 3, 3).G, 0) << "the corner mark is part of the interface";
}

TEST_F(CaptureTest, PreviewFileIsAJpegOfTheSurface) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quintrel-render-preview";
  std::filesystem::create_directories(folder);
  // The folder is passed with a trailing separator, and the full path of the written file comes
  // back.
  const std::string path = MakePreview(folder.string() + "/");
  EXPECT_EQ(path, (folder / "konstrukcja.jpg").string());
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(ReadFileBytes(path, bytes));
  TImageExt decoded;
  ASSERT_TRUE(DecodeJpeg(bytes, decoded));
  EXPECT_EQ(decoded.Width(), kWidth);
  EXPECT_EQ(decoded.Height(), kHeight);
  std::filesystem::remove_all(folder);
}

TEST_F(CaptureTest, UnwritableFolderGivesNoPath) {
  // When the file cannot be written, the result is an empty string rather than a path.
  EXPECT_EQ(MakePreview("/nonexistent/quintrel/"), "");
}

}  // namespace
}  // namespace quintrel
