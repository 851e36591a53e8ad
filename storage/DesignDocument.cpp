// The start-up design.
#include "storage/DesignDocument.h"

namespace quintrel {
namespace {

TBTLColorCatalog& Filled(TBTLColorCatalog& catalog) {
  FillStandardCatalog(catalog);
  return catalog;
}

}  // namespace

TDesignDocument::TDesignDocument()
    : Colors(std::make_unique<TBTLObject>(Filled(Catalog))),
      Shed(std::make_unique<TBTLShed>("Shed", Colors.get())) {
  // What the design tool does last in its construction: the semi-detached
  // type with reset, the model bytes as the carport's constructor left them.
  Shed->SetType("T1", true, false);
  Shed->Regenerate(1);
}

}  // namespace quintrel
