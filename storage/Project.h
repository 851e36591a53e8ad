// Project files: one complete design (the carport, its colours and add-ons,
// the customer's data, the view, the site and its photos) written to and read
// from the enciphered container, and the per-user folder they live in.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "document/DesignDocument.h"
#include "storage/RecordLog.h"

namespace quintrel {

// The format version written; files of versions 1 up to it are read.
inline constexpr std::uint32_t kProjectVersion = 403;
inline constexpr const char* kProjectExtension = ".quintrel";
// Written into every file for whoever reads it by eye; readers skip it.
inline constexpr const char* kProgramVersionText = "v.4.05";

// Writes the design at the current format version, enciphered with the
// project key; an existing file is overwritten. False only when the file
// can't be written.
bool SaveProject(const std::string& path, const TDesignDocument& design);

// Replaces the design with the file's. False, with the design exactly as it
// was, when the file is missing, can't be deciphered, has another signature,
// carries a version outside 1 to kProjectVersion, or is damaged or cut
// short. After a successful read the carport takes the stored type and
// regenerates, the roof colour follows the covering, the site's time and
// direction settle on the "Time" page's sliders (TSiteValues::
// SettleOnSliders), and the first stored photo (if any) is shown with the
// camera at its pose.
bool OpenProject(const std::string& path, TDesignDocument& design);

// OpenProject on a file's deciphered content: the values behind the inner
// signature (the version first).
bool OpenProjectFromContent(std::span<const std::uint8_t> content, TDesignDocument& design);

// Reads the record of the file at `path` without applying it: `log` hears
// every field the file's version has, in file order, as stored. False, with
// the reason in `error` (UTF-8, one line), for a missing file, a wrong
// signature, a file the project key does not decipher, a version outside 1
// to kProjectVersion, or a record damaged or cut short (naming the field).
bool ReadProjectRecord(const std::string& path, TRecordLog& log, std::string& error);

// Why the file at `path` cannot be opened as a project, in one line (UTF-8);
// empty when its record reads.
std::string ProjectFileProblem(const std::string& path);

// The per-user folder: the user's documents folder followed by
// "Brondel/Quintrel/"; created with any missing parents.
std::string UserFolder();

// The per-user path for a base name: UserFolder(), the name and ".quintrel".
std::string UserFilePath(std::string_view baseName);

}  // namespace quintrel
