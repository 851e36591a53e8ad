// Reading the price list beside the interface thread.
#include "bill/PriceListLoader.h"

#include <chrono>
#include <system_error>

namespace quintrel {

TPriceListLoader::~TPriceListLoader() {
  cancel_ = true;
  if (pending_.valid()) pending_.wait();
}

void TPriceListLoader::Start(const std::string& location, const TFetchLimits& limits) {
  if (started_) return;
  started_ = true;
  if (location.empty()) return;
  try {
    pending_ = std::async(std::launch::async,
                          [location, limits, this] { return LoadPriceList(location, limits, &cancel_); });
  } catch (const std::system_error&) {
    // No thread to be had: read it here, the interface waits this once.
    result_ = LoadPriceList(location, limits, &cancel_);
  }
}

bool TPriceListLoader::Poll() {
  if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  result_ = pending_.get();
  return true;
}

void TPriceListLoader::Wait() {
  if (pending_.valid()) result_ = pending_.get();
}

}  // namespace quintrel
