// The quote documents' block after the construction block: the bill of
// materials of the design and, where the firm's prices are known, the
// estimate. Labels are translated like the construction block's (with the
// Polish original in the firm's bilingual copy); the firm's copy always
// carries the quantities.
#pragma once

#include <string>

#include "bill/Estimate.h"
#include "bill/PriceList.h"
#include "model/Shed.h"
#include "quote/QuoteForm.h"

namespace quintrel {

// The mounting the customer chose on the form.
TMounting MountingOf(const TBTLQuoteForm& form);

// The block for an estimate (Windows-1250 HTML, labels already translated).
std::string BuildBillBlock(const TEstimate& estimate, bool bilingual);

// The same for a design as last regenerated; `prices` may be null.
std::string BuildBillBlock(const TBTLShed& shed, const TBTLQuoteForm& form, const TPriceList* prices, bool bilingual);

}  // namespace quintrel
