// The built-in places the customer picks a site from: Polish towns and a
// few world cities, each with coordinates, time zone and the flag it shows.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/MKList.h"

namespace quintrel {

struct TBTLLocation {
  double latitude = 0;
  double longitude = 0;
  std::int32_t timeZone = 0;
  // Index into the place window's flag images.
  std::int32_t flagImage = 0;
  std::string name;
  // The province for Polish places, the country for the others.
  std::string region;
  // kPolishList for the Polish list, empty for the world list.
  std::string listCode;
};

inline constexpr const char* kPolishList = "AU";

// One row of the built-in table.
struct TBuiltInPlace {
  const char* Name;
  double Latitude;
  double Longitude;
  std::int32_t TimeZone;
  std::int32_t Flag;
  const char* Region;
  bool Polish;
};

// The 22 places in list order.
std::span<const TBuiltInPlace> BuiltInPlaces();

// Appends the built-in places, in list order, to `places`.
void FillBuiltInPlaces(TMKList<TBTLLocation>& places);

}  // namespace quintrel
