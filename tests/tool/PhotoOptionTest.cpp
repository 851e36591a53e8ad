// Site photos added by `project write --photo`: each posed at the design's
// view, stored under its name in the file's encoding, and every refusal with
// its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "imaging/ImageExt.h"
#include "storage/Project.h"
#include "tests/storage/TempDir.h"
#include "tools/quintrel-tool/ProjectDump.h"
#include "tools/quintrel-tool/ToolDesign.h"

namespace quintrel {
namespace {

// Fills a width by height, 3-channel picture with one colour and saves it in the temporary folder.
// Failures are reported as test failures, but the path is returned either way.
std::string Picture(const testing::TempDir& dir, const std::string& name, int width, int height) {
  const std::string path = dir.File(name);
  TImageExt image;
  EXPECT_TRUE(image.AllocateFilled(width, height, 0x3366CCu, 3));
  EXPECT_TRUE(image.SaveImage(path, 90));
  return path;
}

TEST(PhotoOption, PhotosArePosedAtTheViewAndStoredUnderTheirNames) {
  testing::TempDir dir;
  // The non-ASCII name checks that photo names come back unchanged after the save and the dump.
  const std::vector<std::string> files = {Picture(dir, "zdjęcie.jpg", 64, 48), Picture(dir, "garden.png", 30, 40)};
  TDesignDocument design;
  std::string error;
  // The link sets the view that each photo takes: angle -70, distance 9 from CAM.ZOOM, and PanX
  // 0.5.
  ASSERT_TRUE(LoadDesign(TDesignSource::FromLink("W4,CAM.ANGLE=-70,CAM.ZOOM=9,CAM.X=0.5"), design, error)) << error;
  ASSERT_TRUE(AddPhotos(files, design, error)) << error;
  ASSERT_EQ(design.Photos.Count(), 2);
  const std::string path = dir.File("photos.quintrel");
  ASSERT_TRUE(SaveProject(path, design));

  nlohmann::ordered_json record;
  ASSERT_TRUE(DumpProject(path, record, error)) << error;
  const auto& photos = record["photos"];
  ASSERT_EQ(photos.size(), 2u);
  EXPECT_EQ(photos[0]["name"], "zdjęcie.jpg");
  EXPECT_EQ(photos[0]["width"], 64);
  EXPECT_EQ(photos[0]["height"], 48);
  EXPECT_EQ(photos[1]["name"], "garden.png");
  for (const auto& photo : photos) {
    EXPECT_GT(photo["jpegBytes"], 0);
    EXPECT_EQ(photo["Angle"], -70.0);
    EXPECT_EQ(photo["Distance"], 9.0);
    EXPECT_EQ(photo["PanX"], 0.5);
    // EyeHeight and PanY are not in the link, so each photo must carry the design's own values, as
    // dumped at the record's top level.
    EXPECT_EQ(photo["EyeHeight"], record["EyeHeight"]);
    EXPECT_EQ(photo["PanY"], record["PanY"]);
  }
}

TEST(PhotoOption, RefusalsNameTheirReason) {
  testing::TempDir dir;
  const std::string good = Picture(dir, "good.jpg", 8, 8);
  const std::string text = dir.File("notes.jpg");
  std::ofstream(text) << "no picture";
  std::filesystem::create_directory(dir.File("folder.jpg"));
  struct Case {
    const char* what;
    int sourcePhotos;  // already in the design
    std::vector<std::string> files;
    std::string reason;
  };
  // Each case must fail with an error that contains its reason text and stays on one line;
  // `sourcePhotos` empty photos are added to the design first.
  const Case cases[] = {
      {"missing", 0, {good, dir.File("missing.jpg")}, "cannot read photo '" + dir.File("missing.jpg") + "': no such file"},
      {"a folder", 0, {dir.File("folder.jpg")}, "': not a file"},
      {"no picture", 0, {text}, "': not a picture of a kind the program reads (*.jpg;*.jpeg;*.png;"},
      {"an eighth photo", 0, std::vector<std::string>(8, good), "a project holds at most 7 photos"},
      {"more than the source leaves room for", 6, {good, good}, "a project holds at most 7 photos (the source has 6)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDesignDocument design;
    for (int i = 0; i < c.sourcePhotos; ++i) design.Photos.Add(std::make_unique<TBTLPhoto>());
    std::string error;
    EXPECT_FALSE(AddPhotos(c.files, design, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace quintrel
