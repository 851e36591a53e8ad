// Round-trip properties over random designs (every field within its range,
// add-on slots switched and chosen at random, colours, customer data, site,
// view and photos), a table of seeds with many designs each:
// - saved and opened again, a design is the same design (the `design`
//   output) and saves to the same bytes;
// - a project written by quintrel-tool opens in the design tool, as the
//   program opens it, as the design the tool describes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/Messages.h"
#include "designtool/DesignTool.h"
#include "i18n/Localisation.h"
#include "render/Graphics.h"
#include "tests/quote/ServiceProcess.h"
#include "tests/storage/DesignFixture.h"
#include "tests/tool/RandomDesign.h"
#include "tools/quintrel-tool/DesignJson.h"
#include "tools/quintrel-tool/ProjectDump.h"

namespace quintrel {
namespace {

using testing::FileBytes;
using testing::TempDir;
using testing::TRandomDesign;

// The keys whose values differ between two JSON objects, each with both
// values (cut short), for a readable failure.
std::string KeyDifference(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b) {
  auto text = [](const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(0, 160);
  };
  std::string keys;
  for (const auto& [key, value] : a.items())
    if (!b.contains(key) || b[key] != value)
      keys += "\n  " + key + ": " + text(value) + " / " + (b.contains(key) ? text(b[key]) : "missing");
  return keys;
}

std::string RecordDifference(const std::string& first, const std::string& second) {
  nlohmann::ordered_json a, b;
  std::string error;
  if (!DumpProject(first, a, error) || !DumpProject(second, b, error)) return "unreadable: " + error;
  return KeyDifference(a, b);
}

// The design output of a carport, but for the dense-rafter switch, which a
// project does not store: it follows the stored AddBeams when read, and
// tells apart only roofs that the solids and bounds compared here do.
nlohmann::ordered_json Described(TBTLShed& shed) {
  nlohmann::ordered_json design = DesignJson(shed);
  design.erase("DenseRafters");
  return design;
}

struct TSeedRow {
  std::uint32_t seed;
  int designs;
};

class RoundTripProperty : public ::testing::TestWithParam<TSeedRow> {};

TEST_P(RoundTripProperty, SavedAndOpenedAgainIsTheSameDesign) {
  const TSeedRow row = GetParam();
  TempDir dir;
  MessageCapture quiet;
  // One document takes every design of the row in turn: a file must
  // replace the whole design, whatever was open before.
  TDesignDocument opened;
  for (int n = 0; n < row.designs; ++n) {
    const std::uint32_t seed = row.seed * 1000 + n;
    TRandomDesign random(seed);
    TDesignDocument original;
    random.Fill(original, random.Chance(15) ? random.Int(1, 3) : 0);
    const std::string first = dir.File("first.quintrel");
    ASSERT_TRUE(SaveProject(first, original)) << "seed " << seed;

    ASSERT_TRUE(OpenProject(first, opened)) << "seed " << seed;
    const nlohmann::ordered_json before = Described(original.Shed()), after = Described(opened.Shed());
    EXPECT_TRUE(before == after) << "seed " << seed << ":" << KeyDifference(before, after);

    const std::string second = dir.File("second.quintrel");
    ASSERT_TRUE(SaveProject(second, opened)) << "seed " << seed;
    EXPECT_TRUE(FileBytes(second) == FileBytes(first))
        << "seed " << seed << ":" << RecordDifference(first, second);
    if (HasFailure()) return;  // one seed to replay is enough
  }
}

// Five seeds of 50 designs: 250 random designs a run, each seed a test of
// its own so they run side by side.
INSTANTIATE_TEST_SUITE_P(Seeds, RoundTripProperty,
                         ::testing::Values(TSeedRow{1, 50}, TSeedRow{2, 50}, TSeedRow{3, 50}, TSeedRow{4, 50},
                                           TSeedRow{5, 50}),
                         [](const auto& info) { return "seed" + std::to_string(info.param.seed); });

std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The design tool as the main window builds it, without a drawing context.
class ToolOpensToolProjects : public ::testing::TestWithParam<std::uint32_t> {
 protected:
  void SetUp() override {
    static const bool loaded = InitLanguage("quintrel");
    ASSERT_TRUE(loaded);
    Graphics = &graphics_;
    graphics_.Width = 850;
    graphics_.Height = 500;
    graphics_.UpdateViewSize();
    tool_ = std::make_unique<TBuildingToolLayout>(&host_);
    DesignTool = tool_.get();
    tool_->BuildInterface("", "PL");
    tool_->LayoutPanels();
  }
  void TearDown() override {
    tool_.reset();
    DesignTool = nullptr;
    Graphics = nullptr;
  }

  TGraphics graphics_;
  TDesignToolHost host_;
  std::unique_ptr<TBuildingToolLayout> tool_;
};

TEST_P(ToolOpensToolProjects, AsTheDesignTheToolDescribes) {
  const std::uint32_t seed = GetParam();
  TempDir dir;
  MessageCapture quiet;
  TRandomDesign random(seed);
  TDesignDocument source;
  random.Fill(source, seed % 3 == 0 ? 1 : 0);
  const std::string input = dir.File("input.quintrel");
  ASSERT_TRUE(SaveProject(input, source));

  // The tool reads the file and writes it again, and describes the design.
  const std::string project = dir.File("tool.quintrel");
  ASSERT_EQ(testing::RunProgram({QUINTREL_TOOL, "project", "write", project, "--project", input}, {},
                                dir.File("write.txt")),
            0)
      << ReadText(dir.File("write.txt"));
  ASSERT_EQ(testing::RunProgram({QUINTREL_TOOL, "design", "--project", project}, {}, dir.File("design.json")), 0)
      << ReadText(dir.File("design.json"));
  nlohmann::ordered_json described = nlohmann::ordered_json::parse(ReadText(dir.File("design.json")));
  described.erase("DenseRafters");

  // The program's way of opening a file: into the tool's design, then the
  // tool brings its pages and view in line.
  ASSERT_TRUE(OpenProject(project, tool_->SyncedDocument()));
  tool_->DesignReplaced();
  const nlohmann::ordered_json opened = Described(tool_->document.Shed()), made = Described(source.Shed());
  EXPECT_TRUE(opened == described) << "seed " << seed << ":" << KeyDifference(opened, described);
  EXPECT_TRUE(opened == made) << "seed " << seed << ":" << KeyDifference(opened, made);
  // And what it holds saves as the file the tool wrote.
  const std::string again = dir.File("again.quintrel");
  ASSERT_TRUE(SaveProject(again, tool_->SyncedDocument()));
  EXPECT_TRUE(FileBytes(again) == FileBytes(project)) << "seed " << seed << ":" << RecordDifference(project, again);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ToolOpensToolProjects, ::testing::Range(std::uint32_t{100}, std::uint32_t{112}));

}  // namespace
}  // namespace quintrel
