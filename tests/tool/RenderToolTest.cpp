// `quintrel-tool render` run as a shop's script runs it: the picture is the
// frame the program shows, also where that frame depends on the frame
// before it (the background is lit by the light the previous sun left).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "imaging/ImageExt.h"
#include "tests/storage/TempDir.h"

namespace quintrel {
namespace {

// The mean of red, green and blue over the lower half of the picture: the
// ground and pavement in front of the carport.
double GroundBrightness(const TImageExt& image) {
  double sum = 0;
  long count = 0;
  for (int y = image.Height() / 2; y < image.Height() - 30; ++y)
    for (int x = 0; x < image.Width(); ++x) {
      const std::uint8_t* p = image.Pixels() + y * image.RowBytes() + x * image.BytesPerPixel();
      sum += p[0] + p[1] + p[2];
      count += 3;
    }
  return count ? sum / count : 0;
}

TImageExt Render(const std::string& out, const std::string& time) {
  const std::string command = std::string("\"") + QUINTREL_TOOL + "\" render --link P1 --size 200x150 --time \"" +
                              time + "\" \"" + out + "\"";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  TImageExt image;
  EXPECT_TRUE(image.LoadImage(out)) << out;
  return image;
}

TEST(RenderTool, TheGroundIsDarkAtNightAsInTheProgram) {
  testing::TempDir folder;
  const TImageExt noon = Render(folder.File("noon.png"), "2015-07-01 12:00:00");
  const TImageExt midnight = Render(folder.File("midnight.png"), "2015-07-01 00:00:00");
  ASSERT_EQ(noon.Width(), 200);
  ASSERT_EQ(midnight.Width(), 200);
  // Without the sun only the faint ambient light of the scene is left.
  EXPECT_LT(GroundBrightness(midnight), GroundBrightness(noon) / 2);
}

}  // namespace
}  // namespace quintrel
