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
// Writing stores the path without its folders; reading makes the stored name
// the path.
bool ExchangePhoto(TAppData& data, TBTLPhoto& photo, TRecordLog* log = nullptr);

// The photo count, then each photo. Reading empties `photos` (which must own
// its photos) and refuses more than a photo list holds.
bool ExchangePhotos(TAppData& data, TMKList<TBTLPhoto>& photos, TRecordLog* log = nullptr);

// What a project keeps of the add-on manager: the railing design and each
// slot's choice.
struct TRailingList {
  std::int32_t Style = 1;
  std::vector<TRailingRecord> Slots;
};

// The manager's railing design and current slots.
TRailingList RailingsOf(const TBTLRailingManager& manager);

bool ExchangeRailings(TAppData& data, TRailingList& railings, TRecordLog* log = nullptr);

}  // namespace quintrel
