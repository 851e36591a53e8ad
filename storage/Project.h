// Project files: one complete design (the carport, its colours and add-ons,
// the customer's data, the view, the site and its photos) written to and read
// from the enciphered container, and the per-user folder they live in.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/ViewState.h"
#include "model/ColorSlots.h"
#include "model/Colors.h"
#include "model/Parameters.h"
#include "model/RailingManager.h"
#include "model/Shed.h"
#include "quote/QuoteForm.h"
#include "site/Photo.h"
#include "site/SiteValues.h"
#include "storage/RecordLog.h"

namespace quintrel {

// The format version written; files of versions 1 up to it are read.
inline constexpr std::uint32_t kProjectVersion = 403;
inline constexpr const char* kProjectExtension = ".quintrel";
// Written into every file for whoever reads it by eye; readers skip it.
inline constexpr const char* kProgramVersionText = "v.4.05";

// Everything a project holds, by reference: the design tool owns the parts.
struct TProjectDesign {
  TProjectDesign(TBTLShed& shed, TBTLColorCatalog& catalog, TBTLObject& colors, TBTLQuoteForm& quoteForm,
                 TSiteValues& site, TBTLPhotoList& photos, TViewState& view)
      : Shed(shed),
        Catalog(catalog),
        Colors(colors),
        Railings(shed.AddOns.get()),
        Parameters(shed.Store),
        QuoteForm(quoteForm),
        Site(site),
        Photos(photos),
        View(view) {}

  TBTLShed& Shed;
  // Not const: the roof tints follow the covering by their Enabled flags.
  TBTLColorCatalog& Catalog;
  TBTLObject& Colors;
  // The shed's add-on manager; null while none is built into the program.
  TBTLRailingManager* Railings;
  // The shed's handle-value store.
  TBTLParameters& Parameters;
  TBTLQuoteForm& QuoteForm;
  TSiteValues& Site;
  TBTLPhotoList& Photos;
  TViewState& View;
};

// Writes the design at the current format version, enciphered with the
// project key; an existing file is overwritten. False only when the file
// can't be written.
bool SaveProject(const std::string& path, TProjectDesign& design);

// Replaces the design with the file's. False, with the design exactly as it
// was, when the file is missing, can't be deciphered, has another signature,
// carries a version outside 1 to kProjectVersion, or is damaged or cut
// short. After a successful read the carport takes the stored type and
// regenerates, the roof colour follows the covering, the site's time and
// direction settle on the "Time" page's sliders (TSiteValues::
// SettleOnSliders), and the first stored photo (if any) is shown with the
// camera at its pose.
bool OpenProject(const std::string& path, TProjectDesign& design);

// OpenProject on a file's deciphered content: the values behind the inner
// signature (the version first).
bool OpenProjectFromContent(std::span<const std::uint8_t> content, TProjectDesign& design);

// Reads the record of the file at `path` without applying it: `log` hears
// every field the file's version has, in file order, as stored. False, with
// the reason in `error` (UTF-8, one line), for a missing file, a wrong
// signature, a file the project key does not decipher, a version outside 1
// to kProjectVersion, or a record damaged or cut short (naming the field).
bool ReadProjectRecord(const std::string& path, TRecordLog& log, std::string& error);
// The same on a file's deciphered content (the values behind the inner
// signature, the version first).
bool ReadProjectRecord(std::span<const std::uint8_t> content, TRecordLog& log, std::string& error);

// Why the file at `path` cannot be opened as a project, in one line (UTF-8);
// empty when its record reads.
std::string ProjectFileProblem(const std::string& path);

// The per-user folder: the user's documents folder followed by
// "Brondel/Quintrel/"; created with any missing parents.
std::string UserFolder();

// The per-user path for a base name: UserFolder(), the name and ".quintrel".
std::string UserFilePath(std::string_view baseName);

// Which roof tints the covering allows: enables and disables the five tints
// of the catalogue, and when the roof's colour is no longer allowed, makes it
// "Brak/bezbarwny" (enabled whatever the covering).
void AlignRoofTints(TBTLColorCatalog& catalog, TBTLObject& colors, std::int32_t covering);

// Applies a design link: the text behind "quintrel:", a comma-separated list
// whose first item names the model and whose further items set fields. The
// carport regenerates and the roof colour follows the covering afterwards.
void ApplyDesignLink(std::string_view text, TProjectDesign& design);
// Its first part: the model and the items written into the design's fields,
// before the roof tints follow and the carport regenerates.
void ApplyDesignLinkFields(std::string_view text, TProjectDesign& design);

}  // namespace quintrel
