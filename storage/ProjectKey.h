// The cipher key and signature that project files are written and read with.
#pragma once

#include <string>
#include <string_view>

namespace quintrel {

// First bytes of every project file, plain and again inside the cipher.
inline constexpr std::string_view kProjectSignature = "Brondel.Formats.Quintrel";

// The setting "project_key"; files are readable only with the key they were
// written with, so a changed key locks out files written before.
std::string ProjectCipherKey();

}  // namespace quintrel
