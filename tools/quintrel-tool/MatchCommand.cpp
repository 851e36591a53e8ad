// quintrel-tool match: the view of the program's camera that shows a
// rectangle on the ground (by default the design's footprint) where four
// clicks on a picture of the 3D view put its corners, as the photo page's
// "4 corners" mode solves it.
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Text.h"
#include "i18n/Localisation.h"
#include "site/ViewMatch.h"
#include "tools/quintrel-tool/ToolCommands.h"

namespace quintrel {
namespace {

constexpr int kLargestView = 16384;

struct TMatchOptions {
  TSourceOptions Source;
  std::string View;
  std::string Corners;
  std::string Rectangle;
};

// A finite number that fills the whole text.
bool ParseNumber(const std::string& text, double& value) {
  try {
    std::size_t used = 0;
    value = std::stod(text, &used);
    return used == text.size() && std::isfinite(value);
  } catch (...) {
    return false;
  }
}

// "x1,y1 x2,y2 x3,y3 x4,y4": four pixel positions separated by blanks.
bool ParseCorners(const std::string& text, TCornerClicks& clicks) {
  std::istringstream words(text);
  std::vector<std::string> pairs;
  for (std::string word; words >> word;) pairs.push_back(word);
  if (pairs.size() != kCornerCount) return false;
  for (int i = 0; i < kCornerCount; ++i) {
    const std::size_t comma = pairs[i].find(',');
    if (comma == std::string::npos || !ParseNumber(pairs[i].substr(0, comma), clicks[i].x) ||
        !ParseNumber(pairs[i].substr(comma + 1), clicks[i].y))
      return false;
  }
  return true;
}

// "LENGTHxWIDTH" in metres, both above zero.
bool ParseRectangle(const std::string& text, double& length, double& width) {
  const std::size_t x = text.find_first_of("xX");
  return x != std::string::npos && ParseNumber(text.substr(0, x), length) &&
         ParseNumber(text.substr(x + 1), width) && length > 0 && width > 0;
}

int BadUsage(const std::string& reason) { return Report(kBadUsage, reason); }

int RunMatch(TMatchOptions& o) {
  TViewFrame frame;
  if (!ParseSize(o.View, kLargestView, frame.ViewWidth, frame.ViewHeight))
    return BadUsage("--view must be WIDTHxHEIGHT with sides from 1 to " + std::to_string(kLargestView));
  TCornerClicks clicks;
  if (!ParseCorners(o.Corners, clicks)) return BadUsage("--corners must be four pixels \"x1,y1 x2,y2 x3,y3 x4,y4\"");
  double length = 0, width = 0;
  if (!o.Rectangle.empty() && !ParseRectangle(o.Rectangle, length, width))
    return BadUsage("--rect must be LENGTHxWIDTH in metres, both above zero");

  TDesignDocument design;
  std::string error;
  if (!LoadDesign(o.Source.Get(), design, error)) return Fail(error);
  if (o.Rectangle.empty()) {
    length = design.Shed().Length;
    width = design.Shed().TotalWidth;
  }
  // The camera as `render` sets it up for the design: the site's turn, the
  // look-at line through the building's origin.
  frame.GroundAngle = design.Site.azimuth;

  const TViewMatch match = MatchView(clicks, length, width, frame);
  if (match.Problem != TMatchProblem::None) {
    // The reason in the words the program shows.
    InitLanguage("");
    const std::string problem = MatchProblemText(match.Problem);
    return Fail("no view shows the rectangle there: " + ToUtf8(TranslateIn(ToolLanguage(), problem).value_or(problem)));
  }
  nlohmann::ordered_json out;
  out["Angle"] = match.Pose.Angle;
  out["EyeHeight"] = match.Pose.EyeHeight;
  out["Distance"] = match.Pose.Distance;
  out["PanX"] = match.Pose.PanX;
  out["PanY"] = match.Pose.PanY;
  out["residualPx"] = match.ResidualPx;
  std::cout << out.dump() << '\n';
  return 0;
}

}  // namespace

TToolCommand AddMatchCommand(CLI::App& app) {
  CLI::App* sub = app.add_subcommand("match", "solve the view from four clicked corners of a ground rectangle");
  auto o = std::make_shared<TMatchOptions>();
  o->Source.AddTo(sub);
  sub->add_option("--view", o->View, "the 3D view's size in pixels, WIDTHxHEIGHT")->required();
  sub->add_option("--corners", o->Corners,
                  "view pixels (origin top-left, y down) of the front left, front right, rear right and rear left "
                  "corners: \"x1,y1 x2,y2 x3,y3 x4,y4\"")
      ->required();
  sub->add_option("--rect", o->Rectangle, "the rectangle's length and width in metres (default the design's "
                                          "Length and TotalWidth), LENGTHxWIDTH");
  return {sub, [o] { return RunMatch(*o); }};
}

}  // namespace quintrel
