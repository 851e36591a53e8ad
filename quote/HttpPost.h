// One HTTP POST through libcurl: the body in memory, redirects not followed,
// certificates checked, only http and https, and a transfer that stalls or
// an answer that does not come whole in time given up on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quintrel {

// Bytes of the body sent so far and the body's size; called while the
// request runs (also while it waits), on the calling thread.
using TUploadProgress = std::function<void(std::uint64_t sent, std::uint64_t total)>;

struct TPostOptions {
  // Seconds to wait for the connection, and seconds without a single byte
  // moving in either direction before the transfer is given up; the whole
  // answer must also be in within StallTimeout of the request's last byte.
  long ConnectTimeout = 15;
  long StallTimeout = 60;
  std::string UserAgent = "Quintrel";
};

struct TPostResponse {
  // False when no answer came (refused, unreachable, TLS failure, stalled,
  // cut off); `Error` then says why.
  bool Answered = false;
  long Status = 0;
  std::string Body;
  std::string Error;
};

TPostResponse HttpPost(const std::string& url, std::string_view body, const std::string& contentType,
                       const TPostOptions& options, const TUploadProgress& progress);

}  // namespace quintrel
