// Reading the price list from a file or fetching it over https (libcurl).
#include "bill/PriceSource.h"

#include <curl/curl.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include "core/Settings.h"

namespace quintrel {
namespace {

// Builds a result with no List, so callers asking for the list get null and the problem and detail
// say why.
TPriceListResult Problem(TPriceListProblem problem, std::string detail) {
  TPriceListResult result;
  result.Problem = problem;
  result.Detail = std::move(detail);
  return result;
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// The size is checked before the file is opened, so an oversized file is never read; a missing
// path makes file_size report an error, giving Unreadable.
TPriceListResult ReadFile(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return Problem(TPriceListProblem::Unreadable, path);
  if (size > kPriceListMaxBytes)
    return Problem(TPriceListProblem::TooLarge,
                   std::to_string(size) + " > " + std::to_string(kPriceListMaxBytes) + " B");
  std::ifstream file(path, std::ios::binary);
  if (!file) return Problem(TPriceListProblem::Unreadable, path);
  // One byte more than allowed tells a file that grew since it was sized.
  std::string bytes(kPriceListMaxBytes + 1, '\0');
  // A read that stops at end of file sets failbit, which is the normal case here, so only bad() is
  // an error; gcount keeps just the bytes actually read.
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (file.bad()) return Problem(TPriceListProblem::Unreadable, path);
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return ParsePriceList(bytes);
}

// --- https.

void InitCurlOnce() {
  // curl_global_init must run once per process, and call_once keeps that true even when two loads
  // start together.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TDownload {
  std::string Body;
  bool TooLarge = false;
  const std::atomic<bool>* Cancel = nullptr;
};

// The write callback libcurl calls for each chunk keeps a running total: with 250 KiB held, a 10
// KiB chunk makes 260 KiB, over 256 KiB, so the flag is set and nothing is appended.
size_t Collect(char* data, size_t size, size_t count, void* target) {
  auto& download = *static_cast<TDownload*>(target);
  const size_t bytes = size * count;
  if (download.Body.size() + bytes > kPriceListMaxBytes) {
    download.TooLarge = true;
    return 0;  // taking less than offered ends the transfer
  }
  download.Body.append(data, bytes);
  return bytes;
}

// Returning non-zero makes libcurl abort the transfer; this callback also runs while no data
// arrives, so a stalled fetch still sees the cancel.
int WatchCancel(void* target, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& download = *static_cast<TDownload*>(target);
  return download.Cancel != nullptr && download.Cancel->load() ? 1 : 0;
}

struct TCurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

TPriceListResult Fetch(const std::string& url, const TFetchLimits& limits, const std::atomic<bool>* cancel) {
  InitCurlOnce();
  // The deleter releases the handle on every return path below.
  std::unique_ptr<CURL, TCurlDeleter> curl(curl_easy_init());
  if (!curl) return Problem(TPriceListProblem::Unreachable, "libcurl");
  TDownload download;
  download.Cancel = cancel;
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  // Both the first request and any redirect are limited to https, and the certificate and host
  // name are verified.
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  // The fetch runs off the main thread, so libcurl must not use signals for its timeouts.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.ConnectSeconds);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, limits.TotalSeconds);
  // This lets libcurl refuse at once when the server announces a larger size; Collect covers
  // answers that announce none.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kPriceListMaxBytes));
  curl_easy_setopt(c, CURLOPT_USERAGENT, "Quintrel");
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &download);
  // The transfer-info callback is only called when progress reporting is switched on.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, WatchCancel);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &download);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

  const CURLcode result = curl_easy_perform(c);
  // TooLarge is tested first because Collect's zero return makes perform fail with a write error,
  // which would otherwise be reported as Unreachable.
  if (download.TooLarge || result == CURLE_FILESIZE_EXCEEDED)
    return Problem(TPriceListProblem::TooLarge, "> " + std::to_string(kPriceListMaxBytes) + " B");
  if (result != CURLE_OK)
    return Problem(TPriceListProblem::Unreachable, errorText[0] != '\0' ? errorText : curl_easy_strerror(result));
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // An HTTP error status does not make perform fail, so the final status after redirects is
  // checked; anything but 200 is refused.
  if (status != 200) return Problem(TPriceListProblem::Unreachable, "HTTP " + std::to_string(status));
  return ParsePriceList(download.Body);
}

}  // namespace

std::string PriceListLocation() { return GetSetting("price_list", ""); }

TPriceListResult LoadPriceList(const std::string& location, const TFetchLimits& limits,
                               const std::atomic<bool>* cancel) {
  // The default result holds no list and the problem None.
  if (location.empty()) return {};
  if (StartsWithNoCase(location, "https://")) return Fetch(location, limits, cancel);
  // Plain http could be changed on its way; other schemes are no price list.
  if (location.find("://") != std::string::npos) return Problem(TPriceListProblem::Unreachable, "https only");
  return ReadFile(location);
}

}  // namespace quintrel
