// A design as the command-line tool works on it: the carport, its colours and
// every value a project file carries, owned in one place as the design tool
// owns them in the desktop program, and the sources a design comes from.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/ViewState.h"
#include "model/ColorSlots.h"
#include "model/Colors.h"
#include "model/Shed.h"
#include "quote/QuoteForm.h"
#include "site/Photo.h"
#include "site/SiteValues.h"
#include "storage/Project.h"

namespace quintrel {

class TToolDesign {
 public:
  // The design the program shows at start-up without arguments: the
  // standard catalogue with its initial colours, and the carport switched to
  // the semi-detached type with that type's defaults, regenerated.
  TToolDesign();
  TToolDesign(const TToolDesign&) = delete;
  TToolDesign& operator=(const TToolDesign&) = delete;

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

// Where a design comes from: at most one of the two is set; neither means
// the start-up design.
struct TDesignSource {
  std::string Link;
  std::string Project;
  bool HasLink = false;
  bool HasProject = false;

  static TDesignSource FromLink(std::string link) {
    TDesignSource source;
    source.Link = std::move(link);
    source.HasLink = true;
    return source;
  }
  static TDesignSource FromProject(std::string path) {
    TDesignSource source;
    source.Project = std::move(path);
    source.HasProject = true;
    return source;
  }
};

// Loads the source into `design` (which holds the start-up design). False,
// with the reason in `error` (UTF-8, one line), when a project file cannot
// be opened; a link always applies, item by item.
bool LoadDesign(const TDesignSource& source, TToolDesign& design, std::string& error);

// The link's text behind a leading "quintrel:" (any letter case), or the
// whole text when it has none.
std::string LinkBody(const std::string& link);

}  // namespace quintrel
