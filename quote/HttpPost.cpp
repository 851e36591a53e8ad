// libcurl's easy interface, set up for one request and torn down after it.
#include "quote/HttpPost.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace quintrel {
namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The answer expected is two bytes; one larger than this is no answer to
// keep, and taking less than offered ends the transfer as failed.
constexpr size_t kLargestAnswer = size_t{1} << 20;

size_t CollectBody(char* data, size_t size, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + size * count > kLargestAnswer) return 0;
  body.append(data, size * count);
  return size * count;
}

// What the progress callback watches: the caller's gauge, and when bytes
// last moved in either direction.
struct TTransferWatch {
  const TUploadProgress* Progress;
  std::uint64_t Total;
  std::chrono::seconds StallLimit;
  curl_off_t LastUploaded = -1;
  curl_off_t LastDownloaded = -1;
  std::chrono::steady_clock::time_point LastMove = std::chrono::steady_clock::now();
  bool Stalled = false;
  // When the last byte of the request went out; the answer has the stall
  // limit from then on, however it trickles in.
  std::optional<std::chrono::steady_clock::time_point> RequestSent{};
  bool AnswerTooSlow = false;
};

// libcurl calls this at least once a second while the request runs. Its
// own low-speed check averages over several seconds, so a service that
// takes the whole body at once and then says nothing is caught here.
int WatchTransfer(void* target, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
  auto& watch = *static_cast<TTransferWatch*>(target);
  if (*watch.Progress) (*watch.Progress)(static_cast<std::uint64_t>(uploaded), watch.Total);
  const auto now = std::chrono::steady_clock::now();
  if (uploaded != watch.LastUploaded || downloaded != watch.LastDownloaded) {
    watch.LastUploaded = uploaded;
    watch.LastDownloaded = downloaded;
    watch.LastMove = now;
  } else if (now - watch.LastMove >= watch.StallLimit) {
    watch.Stalled = true;
    return 1;
  }
  // An answer of a few bytes that drips in byte by byte would otherwise
  // hold the window for as long as the service likes.
  if (!watch.RequestSent && static_cast<std::uint64_t>(uploaded) >= watch.Total) watch.RequestSent = now;
  if (watch.RequestSent && now - *watch.RequestSent >= watch.StallLimit) {
    watch.AnswerTooSlow = true;
    return 1;
  }
  return 0;
}

struct TCurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct TListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

TPostResponse HttpPost(const std::string& url, std::string_view body, const std::string& contentType,
                       const TPostOptions& options, const TUploadProgress& progress) {
  TPostResponse response;
  InitCurlOnce();
  std::unique_ptr<CURL, TCurlDeleter> curl(curl_easy_init());
  if (!curl) {
    response.Error = "the HTTP library could not start";
    return response;
  }
  std::unique_ptr<curl_slist, TListDeleter> headers;
  auto addHeader = [&headers](const std::string& line) {
    // The grown list starts with the old one; on failure the old one stays.
    if (curl_slist* grown = curl_slist_append(headers.get(), line.c_str())) {
      (void)headers.release();
      headers.reset(grown);
    }
  };
  addHeader("Content-Type: " + contentType);
  // The body is sent at once; waiting for "100 Continue" only delays
  // servers that never send it.
  addHeader("Expect:");

  char errorText[CURL_ERROR_SIZE] = {};
  TTransferWatch watch{&progress, body.size(), std::chrono::seconds(options.StallTimeout)};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_POST, 1L);
  curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_USERAGENT, options.UserAgent.c_str());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.ConnectTimeout);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, CollectBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &response.Body);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  // Only a transfer that stops moving is given up: a slow upload of a large
  // project goes on as long as it moves.
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, WatchTransfer);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &watch);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

  const CURLcode result = curl_easy_perform(c);
  if (result != CURLE_OK) {
    if (watch.Stalled)
      response.Error = "nothing moved for " + std::to_string(options.StallTimeout) + " s";
    else if (watch.AnswerTooSlow)
      response.Error = "no whole answer within " + std::to_string(options.StallTimeout) + " s of the request";
    else
      response.Error = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
    response.Body.clear();
    return response;
  }
  response.Answered = true;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.Status);
  return response;
}

}  // namespace quintrel
