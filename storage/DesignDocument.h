// One complete design, owned in one place: the colour catalogue, the colour
// slots, the carport and every value a project file carries. The command-line
// tool, the benchmarks, the fuzzers and the tests work on it; the desktop
// program's design tool holds the same parts.
#pragma once

#include <memory>

#include "core/ViewState.h"
#include "model/ColorSlots.h"
#include "model/Colors.h"
#include "model/Shed.h"
#include "quote/QuoteForm.h"
#include "site/Photo.h"
#include "site/SiteValues.h"
#include "storage/Project.h"

namespace quintrel {

class TDesignDocument {
 public:
  // The design the program shows at start-up without arguments: the
  // standard catalogue with its initial colours, and the carport switched to
  // the semi-detached type with that type's defaults, regenerated.
  TDesignDocument();
  TDesignDocument(const TDesignDocument&) = delete;
  TDesignDocument& operator=(const TDesignDocument&) = delete;

  TProjectDesign Project() { return TProjectDesign(*Shed, Catalog, *Colors, QuoteForm, Site, Photos, View); }

  TBTLColorCatalog Catalog;
  // The slot record keeps pointers into the catalogue and the solids keep
  // pointers into the slot record: built in this order, destroyed in reverse.
  std::unique_ptr<TBTLObject> Colors;
  std::unique_ptr<TBTLShed> Shed;
  TBTLQuoteForm QuoteForm;
  TSiteValues Site;
  TBTLPhotoList Photos;
  TViewState View;
};

}  // namespace quintrel
