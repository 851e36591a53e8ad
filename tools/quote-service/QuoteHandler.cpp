// The reference quote service's request handling.
#include "tools/quote-service/QuoteHandler.h"

#include <chrono>
#include <utility>
#include <vector>

namespace quintrel::service {

// The limit is in bytes, megabytes shifted left by 20 (32 gives 33554432); the pool has Workers
// threads; every POST path goes to Handle along with a content reader, so the body is streamed in
// rather than buffered by the library.
void TQuoteHandler::Install(httplib::Server& server) {
  // The library checks a declared length; a body sent in chunks or until
  // the connection closes is counted in Handle as it arrives.
  server.set_payload_max_length(std::size_t(options_.MaxRequestMegabytes) << 20);
  const auto workers = static_cast<std::size_t>(options_.Workers);
  server.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& reader) { Handle(request, response, reader); });
}

// The flag is set under the mutex, so a stalled Handle waiting on the condition sees it when
// woken; the notify itself happens after the lock is released.
void TQuoteHandler::Stop() {
  {
    std::lock_guard lock(stopMutex_);
    stopping_ = true;
  }
  stopChanged_.notify_all();
}

bool TQuoteHandler::Stopping() {
  std::lock_guard lock(stopMutex_);
  return stopping_;
}

void TQuoteHandler::Refuse(httplib::Response& response, int status, const std::string& reason) {
  response.status = status;
  response.set_content(reason, "text/plain");
  log_("rejected: " + reason);
}

void TQuoteHandler::Handle(const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& reader) {
  // Refused before any of the body is read.
  if (!request.is_multipart_form_data()) return Refuse(response, 400, "not a multipart/form-data request");
  const std::size_t limit = std::size_t(options_.MaxRequestMegabytes) << 20;
  std::vector<TReceivedPart> parts;
  std::size_t received = 0;
  // The first callback opens an empty part for each part header, and the second appends bytes to
  // the latest part; returning false stops the reading, both past the limit and for bytes that
  // arrive before any header.
  const bool whole = reader(
      [&](const httplib::MultipartFormData& header) {
        parts.push_back({header.name, header.filename, header.content_type, {}});
        return true;
      },
      [&](const char* data, std::size_t length) {
        received += length;
        if (received > limit || parts.empty()) return false;
        parts.back().Content.append(data, length);
        return true;
      });
  // A body that did not arrive whole is never checked, let alone stored.
  if (response.status == 413 || received > limit)
    return Refuse(response, 413, "the request is larger than " + std::to_string(options_.MaxRequestMegabytes) + " MB");
  if (!whole) return Refuse(response, 400, "the request's body did not arrive whole");

  TCheckedRequest checked;
  std::string error;
  if (!CheckQuoteRequest(std::move(parts), checked, error)) return Refuse(response, 400, error);
  std::string folder;
  {
    // Calls to store_ from the pool's workers run one at a time.
    std::lock_guard lock(storing_);
    folder = store_(checked, error);
  }
  if (folder.empty()) {
    response.status = 500;
    response.set_content(error, "text/plain");
    log_("not stored: " + error);
    return;
  }
  log_("stored: " + folder);
  // The stall happens after storing and before the answer; the predicate ends it at once when Stop
  // has been called and guards against spurious wake-ups.
  if (options_.StallSeconds > 0) {
    std::unique_lock lock(stopMutex_);
    stopChanged_.wait_for(lock, std::chrono::duration<double>(options_.StallSeconds), [this] { return stopping_; });
  }
  // A stored request gets the configured status and answer text, 200 and "OK" by default.
  response.status = options_.Status;
  response.set_content(options_.Answer, "text/plain");
}

}  // namespace quintrel::service
