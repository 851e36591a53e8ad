// Fuzz target: a project file's deciphered content read into a start-up
// design, so that every record reader, count check and the application of a
// read design are reached without the cipher in the way.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/Messages.h"
#include "core/ViewState.h"
#include "model/ColorSlots.h"
#include "model/Colors.h"
#include "model/Shed.h"
#include "quote/QuoteForm.h"
#include "site/Photo.h"
#include "site/SiteValues.h"
#include "storage/Project.h"

namespace {

// A fresh design per input keeps every finding reproducible on its own.
struct Design {
  Design() : colors((quintrel::FillStandardCatalog(catalog), catalog)), shed("Shed", &colors) {
    shed.SetType("T1", true, false);
    shed.Regenerate(1);
  }
  quintrel::TBTLColorCatalog catalog;
  quintrel::TBTLObject colors;
  quintrel::TBTLShed shed;
  quintrel::TBTLQuoteForm quoteForm;
  quintrel::TSiteValues site;
  quintrel::TBTLPhotoList photos;
  quintrel::TViewState view;
  quintrel::TProjectDesign design{shed, catalog, colors, quoteForm, site, photos, view};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (quintrel::SetMessageSink([](const std::string&) {}), true);
  (void)quiet;
  auto design = std::make_unique<Design>();
  const std::span<const std::uint8_t> bytes(data, size);
  if (quintrel::OpenProjectFromContent(bytes, design->design)) {
    // What was read must hold what the program keeps.
    if (design->photos.Count() > quintrel::TBTLPhotoList::kMaxPhotos) __builtin_trap();
    if (design->shed.Width < 2.0 || design->shed.Width > 9.8) __builtin_trap();
    if (design->shed.ModuleCount < 2 || design->shed.ModuleCount > 8) __builtin_trap();
  }
  return 0;
}
