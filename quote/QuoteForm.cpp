// The customer's quote data is plain data; this unit gives the library its
// object file until the quote documents join it.
#include "quote/QuoteForm.h"
