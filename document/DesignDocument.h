// One complete design, owned in one place: what the customer chose (see
// TDesignInputs) and what is made of it, the colour catalogue, the colour
// slots and the regenerated carport. The design tool holds one; project
// files, design links, the quote, the command-line tool, the benchmarks,
// the fuzzers and the tests read and write it.
#pragma once

#include "core/ViewState.h"
#include "document/DesignInputs.h"
#include "model/ColorSlots.h"
#include "model/Colors.h"
#include "model/Shed.h"
#include "quote/QuoteForm.h"
#include "site/Photo.h"
#include "site/SiteValues.h"

namespace quintrel {

class TDesignDocument {
 public:
  // The design the program shows at start-up without arguments: the
  // standard catalogue with its initial colours, and the carport switched to
  // the semi-detached type with that type's defaults, regenerated.
  TDesignDocument();
  // A copy is a design of its own with the same inputs: its own standard
  // catalogue (Polish names), colour slots and carport, regenerated; its
  // photos share their pictures with the original's. The carport's outside
  // inputs (billboard heading, language and link) and its observer are not
  // part of a design and start afresh.
  TDesignDocument(const TDesignDocument& other);
  TDesignDocument& operator=(const TDesignDocument& other);
  ~TDesignDocument();

  // Designs are equal when their inputs are.
  bool operator==(const TDesignDocument& other) const { return Inputs() == other.Inputs(); }

  // What the customer chose, as plain values.
  TDesignInputs Inputs() const;
  // Makes this the design `inputs` describe: the carport takes the stored
  // type without a reset and then every field, the colours are looked up by
  // name (a name the catalogue lacks leaves the slot without colour), the
  // add-on slots get their choices back at the regeneration, the roof
  // colour follows the covering, and the carport regenerates. The current
  // photo stays current when its picture is still there.
  void Restore(const TDesignInputs& inputs);

  TBTLColorCatalog& Catalog() { return catalog_; }
  const TBTLColorCatalog& Catalog() const { return catalog_; }
  TBTLObject& Colors() { return colors_; }
  const TBTLObject& Colors() const { return colors_; }
  TBTLShed& Shed() { return shed_; }
  const TBTLShed& Shed() const { return shed_; }

  TBTLQuoteForm QuoteForm;
  TSiteValues Site;
  TBTLPhotoList Photos;
  TViewState View;

 private:
  // The slot record keeps pointers into the catalogue and the solids keep
  // pointers into the slot record: built in this order, destroyed in
  // reverse.
  TBTLColorCatalog catalog_;
  TBTLObject colors_;
  TBTLShed shed_;
};

}  // namespace quintrel
