// What the place window edits, without the window: the latitude, longitude,
// time zone and name fields as typed texts, the mark that the name came from
// a list, and what the fields mean on acceptance and for the map page.
#pragma once

#include <string>
#include <string_view>

#include "site/Places.h"
#include "site/SiteValues.h"

namespace quintrel {

// The name a place gets once its coordinates were typed by hand.
inline constexpr std::string_view kCustomPlaceName = "[custom]";

// The map page: a setting of this name, else this address; the window opens
// it followed by "?lat=..&lon=..&zoom=12&layers=M".
inline constexpr std::string_view kMapPageSetting = "map_page";
inline constexpr std::string_view kMapPageDefault = "https://www.openstreetmap.org/";

// A coordinate as the window shows it: the shortest decimal form with the
// program's decimal comma ("54,3515", "-0,1667").
std::string CoordinateText(double degrees);

// "Nowy Jork , USA" for a world place, the bare name for a Polish one.
std::string ListedPlaceName(const TBTLLocation& place);

class TPlaceEntry {
 public:
  // The fields for the site's current place; the name is not marked.
  void Prepare(const TSiteValues& site);

  // A row of a list was chosen: its coordinates, zone and name, marked as
  // coming from the list.
  void ChooseListed(const TBTLLocation& place);

  // Latitude, longitude or zone was changed by hand: a name from the list no
  // longer fits and becomes kCustomPlaceName (once; the mark goes).
  void CoordinatesEdited();

  // Reads the fields into the site's latitude, longitude, time zone and
  // place name. Coordinates take a decimal comma or point; a zone that is
  // not a whole number is 0. False, with the site untouched and the
  // message to show, when a coordinate is not a number.
  bool Accept(TSiteValues& site, std::string& message) const;

  // The map page's address for the typed coordinates (4 decimals, decimal
  // point); false with the message when a coordinate is not a number.
  bool MapAddress(std::string& address, std::string& message) const;

  std::string Latitude;
  std::string Longitude;
  std::string Zone;
  std::string Name;
  bool NameFromList = false;

 private:
  bool ReadCoordinates(double& latitude, double& longitude, std::string& message) const;
};

}  // namespace quintrel
