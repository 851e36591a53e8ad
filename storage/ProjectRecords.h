// Transfer routines of the records a project file nests: the handle-value
// store, the customer's quote data, one site photo and the railing list. Each
// routine serves both directions by the container's mode and reads the
// fields the container's version has; false when a read fails. A log, when
// given, hears each field read.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Parameters.h"
#include "model/RailingManager.h"
#include "quote/QuoteForm.h"
#include "site/Photo.h"
#include "storage/AppData.h"
#include "storage/RecordLog.h"

namespace quintrel {

// The count, then per record Kind, Index and Value. Reading empties the store
// first and appends the records in file order.
bool ExchangeParameters(TAppData& data, TBTLParameters& store, TRecordLog* log = nullptr);

// The form's texts, then its mounting choice.
bool ExchangeQuoteForm(TAppData& data, TBTLQuoteForm& form, TRecordLog* log = nullptr);

// File name, source size, the JPEG copy when there is one, then the pose.
// Writing stores the path without its folders; reading makes a new picture
// whose path is the stored name.
bool ExchangePhoto(TAppData& data, TPhotoInput& photo, TRecordLog* log = nullptr);

// The photo count, then each photo. Reading replaces `photos` and refuses
// more than a photo list holds.
bool ExchangePhotos(TAppData& data, std::vector<TPhotoInput>& photos, TRecordLog* log = nullptr);

// The railing design and each slot's choice (the slat angle is a field of
// the project record of its own).
bool ExchangeRailings(TAppData& data, TAddOnChoices& railings, TRecordLog* log = nullptr);

}  // namespace quintrel
