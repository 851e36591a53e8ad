// Fuzz target: any text applied as a design link to a start-up design.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
  quintrel::ApplyDesignLink(std::string_view(reinterpret_cast<const char*>(data), size), design->design);
  if (design->shed.Width < 2.0 || design->shed.Width > 9.8) __builtin_trap();
  if (design->shed.Length < 3.0 || design->shed.Length > 18.0) __builtin_trap();
  return 0;
}
