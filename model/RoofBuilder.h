// Lays out the members of one module's roof: frames or rafters, battens,
// ribs with their metal profiles, closing boards and the covering panes.
// The freestanding and the semi-detached roofs share it; they differ only in
// the line every cross member follows.
#pragma once

#include <vector>

#include "model/Generators.h"
#include "model/RoofLine.h"
#include "model/RoofMembers.h"
#include "model/RoofRules.h"

namespace quintrel {

class TBTLShed;

class TRoofBuilder {
 public:
  enum class TRoof {
    Freestanding,  // both ends of a cross member at the eave height
    Wall,          // falling from the wall end (WallHeight + 0.02) to the front
  };

  TRoofBuilder(TBTLShed& shed, const TRoofInputs& in, TRoof roof);
  void Build();

 private:
  // The line of a cross member whose freestanding rule puts it `offset`
  // above the eave height; on the semi-detached roof both ends move by it.
  TRoofLine Line(double offset) const { return Line(offset, offset); }
  TRoofLine Line(double wallOffset, double frontOffset) const;

  void BuildArched();
  void BuildStraight();
  // Parameters along `line` of the battens (with one near each eave) or of
  // the rafters (without), at most `spacing` apart along the line.
  std::vector<double> LongitudinalPlaces(const TRoofLine& line, double spacing, bool nearEaves) const;
  // Across positions dividing the span into ceil(span / spacing) equal
  // parts; with `ends` both eaves count too, otherwise only the inner ones.
  std::vector<double> SpanDivision(double spacing, bool ends) const;
  void AddRibBoards(const TMemberLook& look, double thickness, double width, const TRoofLine& line);
  // `part`: the sheet's first face is listed as the covering, its second
  // face (None) is not.
  void AddPanes(const TRoofLine& line, double width, TPartKind part);
  void AddClosingBoards(double thickness, const TRoofLine& line, double width);
  void AddEdgeProfiles(const TRoofLine& line, double x1, double x2);

  TBTLShed& shed_;
  TRoofInputs in_;
  TRoof roof_;
  TRoofShape shape_;
  int variant_;
  double j_;  // member section
  double f_;  // frame drop
  TCoveringRules covering_;
  double length_;
  double z0_, z1_;        // the wall (or first) eave and the front (or second) eave
  double wallY_, frontY_;  // the eave heights the offsets are added to
  std::vector<double> frameX_;
  std::vector<double> ribX_;
  TMemberLook wood_, metal_, pane_;
  double paneRepeats_;
};

}  // namespace quintrel
