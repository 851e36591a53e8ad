// The model a start-up argument's file name asks for: shops hand out project
// files and shortcuts named after a model ("\x85-W4.quintrel"), and the program
// opens on that model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quintrel {

struct TModelPreselection {
  std::uint8_t Model2 = 0;
  const char* TypeCode = "T1";
  bool Model3 = false;
};

// The file-name part of `argument` (after the last '/' or '\'), in capitals.
std::string UpperFileName(std::string_view argument);

// The model whose code the file name of `argument` contains; of several,
// the last in the order "P1", "P2", "P3", "W3", "W4", "W5", "M5", "M6",
// "M7" (each type change with reset replaces the one before, so only the
// last one shows). A code is "CARPORT<model>" or "-<model>"; except for the
// third semi-detached model it counts only when its first occurrence does
// not begin the name. None when no code matches.
std::optional<TModelPreselection> PreselectModel(std::string_view argument);

}  // namespace quintrel
