// The place window's fields and their reading.
#include "site/PlaceEntry.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "core/Settings.h"
#include "core/Text.h"

namespace quintrel {
namespace {

// The message the program has always shown for a number it cannot read.
std::string NotANumber(const std::string& text) { return "'" + text + "' is not a valid floating point value"; }

// Infinities and NaN are words, not coordinates.
bool ReadCoordinate(const std::string& text, double& value, std::string& message) {
  // Only a finite result is accepted. Infinities and NaN give the message instead, and so does the
  // quiet NaN passed as the second argument if ParseNumber returns it.
  value = ParseNumber(text, std::numeric_limits<double>::quiet_NaN());
  if (std::isfinite(value)) return true;
  message = NotANumber(text);
  return false;
}

std::int32_t ReadZone(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // std::from_chars does not take a leading '+', so it is dropped here: " +5 " trims to "+5" and
  // reads as 5. "+-3" keeps its '+' and then fails.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  std::int32_t zone = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), zone);
  // Anything not used up entirely, such as "1.5", and any out-of-range value read as 0 rather than
  // as an error.
  return error == std::errc() && end == text.data() + text.size() ? zone : 0;
}

// A decimal point whatever the locale says.
std::string FourDecimals(double value) {
  char text[64];
  // "%.4f" may write the locale's decimal comma. The replacement makes 54.3515 come out as
  // "54.3515" in any locale.
  std::snprintf(text, sizeof text, "%.4f", value);
  return ReplaceChar(text, ',', '.');
}

}  // namespace

std::string CoordinateText(double degrees) {
  char text[64];
  // "%.15g" prints up to 15 significant digits, so 54.3515 shows as "54.3515" and not with binary
  // noise. The point then becomes the program's comma.
  std::snprintf(text, sizeof text, "%.15g", degrees);
  return ReplaceChar(text, '.', ',');
}

std::string ListedPlaceName(const TBTLLocation& place) {
  // An empty listCode marks the world list, where the region is the country: "Nowy Jork , USA".
  return place.listCode.empty() ? place.name + " , " + place.region : place.name;
}

void TPlaceEntry::Prepare(const TSiteValues& site) {
  Latitude = CoordinateText(site.latitude);
  Longitude = CoordinateText(site.longitude);
  Zone = std::to_string(site.timeZone);
  Name = site.cityName;
  NameFromList = false;
}

void TPlaceEntry::ChooseListed(const TBTLLocation& place) {
  Latitude = CoordinateText(place.latitude);
  Longitude = CoordinateText(place.longitude);
  Zone = std::to_string(place.timeZone);
  Name = ListedPlaceName(place);
  NameFromList = true;
}

void TPlaceEntry::CoordinatesEdited() {
  // Only a name taken from the list is replaced, so a hand-typed name survives edits. After the
  // first call the mark is gone, and later calls do nothing.
  if (!NameFromList) return;
  Name = kCustomPlaceName;
  NameFromList = false;
}

bool TPlaceEntry::ReadCoordinates(double& latitude, double& longitude, std::string& message) const {
  // The && stops at a bad latitude, so the message then names the latitude text and longitude is
  // left unread.
  return ReadCoordinate(Latitude, latitude, message) && ReadCoordinate(Longitude, longitude, message);
}

bool TPlaceEntry::Accept(TSiteValues& site, std::string& message) const {
  double latitude = 0, longitude = 0;
  // Nothing is written to the site before both coordinates are read, which keeps the site
  // untouched on failure.
  if (!ReadCoordinates(latitude, longitude, message)) return false;
  site.latitude = latitude;
  site.longitude = longitude;
  // The zone never blocks acceptance; unreadable text becomes 0.
  site.timeZone = ReadZone(Zone);
  site.cityName = Name;
  return true;
}

bool TPlaceEntry::MapAddress(std::string& address, std::string& message) const {
  double latitude = 0, longitude = 0;
  if (!ReadCoordinates(latitude, longitude, message)) return false;
  // With latitude 54.3515 and longitude 18.6513, the address is the map page followed by
  // "?lat=54.3515&lon=18.6513&zoom=12&layers=M".
  address = GetSetting(kMapPageSetting, kMapPageDefault) + "?lat=" + FourDecimals(latitude) +
            "&lon=" + FourDecimals(longitude) + "&zoom=12&layers=M";
  return true;
}

}  // namespace quintrel
