// Project files: one complete design (the carport, its colours and add-ons,
// the customer's data, the view, the site and its photos) written to and read
// from the enciphered container, and the per-user folder they live in.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/Result.h"
#include "document/DesignDocument.h"
#include "storage/RecordLog.h"

namespace quintrel {

// The format version written; files of versions 1 up to it are read.
inline constexpr std::uint32_t kProjectVersion = 403;
inline constexpr const char* kProjectExtension = ".quintrel";
// Written into every file for whoever reads it by eye; readers skip it.
inline constexpr const char* kProgramVersionText = "v.4.05";

// Writes the design at the current format version, enciphered with the
// project key; an existing file is overwritten. Fails only when the file
// can't be written ("the file could not be written.", with the cipher's
// fault as the cause when there was one). Every project file is written
// here.
TResult SaveProject(const std::string& path, const TDesignDocument& design);

// Replaces the design with the file's. A failure leaves the design exactly
// as it was and says why, in one line (UTF-8): no such file, not a file,
// cannot be read, not a project file (wrong signature), too large for a
// project file (over kMaxContainerFileBytes; refused unread), cannot be
// deciphered with the project key (with the cipher's "Field error #n" when
// there was one), a format version outside 1 to kProjectVersion, or the
// field at which the record is damaged or cut short. After a successful
// read the carport takes the stored type and regenerates, the roof colour
// follows the covering, the site's time and direction settle on the "Time"
// page's sliders (TSiteValues::SettleOnSliders), and the first stored photo
// (if any) is shown with the camera at its pose.
TResult OpenProject(const std::string& path, TDesignDocument& design);

// OpenProject on a file's deciphered content: the values behind the inner
// signature (the version first).
TResult OpenProjectFromContent(std::span<const std::uint8_t> content, TDesignDocument& design);

// Reads the record of the file at `path` without applying it: `log` hears
// every field the file's version has, in file order, as stored. A refused
// file gives the reasons OpenProject gives.
TResult ReadProjectRecord(const std::string& path, TRecordLog& log);
// The same on a file's deciphered content (the values behind the inner
// signature, the version first).
TResult ReadProjectRecord(std::span<const std::uint8_t> content, TRecordLog& log);

// The per-user folder: the user's documents folder followed by
// "Brondel/Quintrel/"; created with any missing parents.
std::string UserFolder();

// The per-user path for a base name: UserFolder(), the name and ".quintrel".
std::string UserFilePath(std::string_view baseName);

}  // namespace quintrel
