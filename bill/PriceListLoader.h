// The price list as the program holds it: read once, on a thread of its own
// because a fetch may take seconds, and kept while the program runs. The
// interface thread starts it, asks whether it has finished and reads it.
#pragma once

#include <atomic>
#include <future>
#include <string>

#include "bill/PriceSource.h"

namespace quintrel {

class TPriceListLoader {
 public:
  TPriceListLoader() = default;
  // A fetch still running is told to stop, and waited for.
  ~TPriceListLoader();
  TPriceListLoader(const TPriceListLoader&) = delete;
  TPriceListLoader& operator=(const TPriceListLoader&) = delete;

  // Starts reading `location` (see LoadPriceList); an empty location
  // finishes at once with no list. Only the first call counts.
  void Start(const std::string& location, const TFetchLimits& limits = {});
  // True once, on the first call after the reading finished.
  bool Poll();
  // Waits for the reading to finish (the command-line tool, the tests).
  void Wait();

  bool Loading() const { return pending_.valid(); }
  // The list, once read; null while loading, without a setting, or when
  // the list cannot be used (Result says why).
  const TPriceList* List() const { return result_.List ? &*result_.List : nullptr; }
  const TPriceListResult& Result() const { return result_; }

 private:
  std::future<TPriceListResult> pending_;
  std::atomic<bool> cancel_{false};
  TPriceListResult result_;
  bool started_ = false;
};

}  // namespace quintrel
