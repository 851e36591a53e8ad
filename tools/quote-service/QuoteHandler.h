// The reference quote service's answer to a POST: the body read within the
// size limit, the parts checked, the request stored, and the answer (or the
// reason for a refusal). Shared by the service and its fuzz target.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

#include "tools/quote-service/ReceivedRequest.h"

namespace quintrel::service {

struct TServiceOptions {
  std::string Host = "127.0.0.1";
  int Port = 0;
  std::string Store;
  std::string Answer = "OK";
  int Status = 200;
  double StallSeconds = 0;
  // A request is held in memory while it is checked: at most Workers of
  // them at a time, each at most MaxRequestMegabytes, bound what the
  // service needs however many clients send at once.
  int MaxRequestMegabytes = 32;
  int Workers = 8;
};

class TQuoteHandler {
 public:
  // `store` keeps a checked request and returns where (empty, with the
  // reason in `error`, when it can't); `log` hears one line per request.
  using TStore = std::function<std::string(const TCheckedRequest& request, std::string& error)>;
  using TLog = std::function<void(const std::string& line)>;

  TQuoteHandler(TServiceOptions options, TStore store, TLog log)
      : options_(std::move(options)), store_(std::move(store)), log_(std::move(log)) {}

  // POST on any path, the size limit, and the workers.
  void Install(httplib::Server& server);
  // Ends any stall at once: the service is stopping.
  void Stop();
  bool Stopping();

  void Handle(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader);

 private:
  void Refuse(httplib::Response& response, int status, const std::string& reason);

  const TServiceOptions options_;
  TStore store_;
  TLog log_;
  std::mutex storing_;
  std::mutex stopMutex_;
  std::condition_variable stopChanged_;
  bool stopping_ = false;
};

}  // namespace quintrel::service
