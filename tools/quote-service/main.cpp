// quintrel-quote-service: the reference quote service. It takes the quote
// requests the program posts, checks and decodes them, keeps each in a
// folder of its own and answers "OK"; for failure tests it can be told to
// answer otherwise or to stall. It builds and sends no mail.
#include <CLI/CLI.hpp>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>

#include "tools/quote-service/ReceivedRequest.h"

namespace {

using namespace quintrel::service;

struct TServiceOptions {
  std::string Host = "127.0.0.1";
  int Port = 0;
  std::string Store;
  std::string Answer = "OK";
  int Status = 200;
  double StallSeconds = 0;
};

// Lets a stalled answer end early when the service is told to stop.
struct TStopSignal {
  std::mutex Mutex;
  std::condition_variable Changed;
  bool Stopping = false;

  void Stall(double seconds) {
    std::unique_lock lock(Mutex);
    Changed.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return Stopping; });
  }
  bool IsStopping() {
    std::lock_guard lock(Mutex);
    return Stopping;
  }
  void Stop() {
    {
      std::lock_guard lock(Mutex);
      Stopping = true;
    }
    Changed.notify_all();
  }
};

void Log(const std::string& line) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::cout << line << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Reference quote service for Quintrel: stores each quote request and answers OK",
               "quintrel-quote-service"};
  TServiceOptions options;
  app.add_option("--store", options.Store, "the folder the requests are stored in, one folder each")->required();
  app.add_option("--host", options.Host, "the address to listen on")->capture_default_str();
  app.add_option("--port", options.Port, "the port to listen on; 0 takes a free one")
      ->capture_default_str()
      ->check(CLI::Range(0, 65535));
  app.add_option("--answer", options.Answer, "the body of every answer to a request that passed the checks")
      ->capture_default_str();
  app.add_option("--status", options.Status, "the HTTP status of those answers")
      ->capture_default_str()
      ->check(CLI::Range(100, 599));
  app.add_option("--stall", options.StallSeconds, "seconds to wait before answering a request")
      ->check(CLI::NonNegativeNumber);
  CLI11_PARSE(app, argc, argv);

  // The signals go to one waiting thread, which stops the server in order;
  // every thread made from here on inherits the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  httplib::Server server;
  TStopSignal stop;
  std::mutex storing;
  server.set_payload_max_length(size_t{256} << 20);
  server.Post(".*", [&](const httplib::Request& httpRequest, httplib::Response& response,
                        const httplib::ContentReader& reader) {
    if (!httpRequest.is_multipart_form_data()) {
      response.status = 400;
      response.set_content("not a multipart/form-data request", "text/plain");
      Log("rejected: not multipart/form-data");
      return;
    }
    std::vector<TReceivedPart> parts;
    reader(
        [&](const httplib::MultipartFormData& header) {
          parts.push_back({header.name, header.filename, header.content_type, {}});
          return true;
        },
        [&](const char* data, size_t length) {
          parts.back().Content.append(data, length);
          return true;
        });
    TCheckedRequest checked;
    std::string error;
    if (!CheckQuoteRequest(std::move(parts), checked, error)) {
      response.status = 400;
      response.set_content(error, "text/plain");
      Log("rejected: " + error);
      return;
    }
    std::string folder;
    {
      std::lock_guard lock(storing);
      folder = StoreQuoteRequest(options.Store, checked, error);
    }
    if (folder.empty()) {
      response.status = 500;
      response.set_content(error, "text/plain");
      Log("not stored: " + error);
      return;
    }
    Log("stored: " + folder);
    if (options.StallSeconds > 0) stop.Stall(options.StallSeconds);
    response.status = options.Status;
    response.set_content(options.Answer, "text/plain");
  });

  int port = options.Port;
  if (port == 0)
    port = server.bind_to_any_port(options.Host);
  else if (!server.bind_to_port(options.Host, port))
    port = -1;
  if (port <= 0) {
    std::cerr << "quintrel-quote-service: cannot listen on " << options.Host
              << (options.Port != 0 ? ":" + std::to_string(options.Port) : std::string()) << '\n';
    return 1;
  }
  Log("listening on http://" + options.Host + ":" + std::to_string(port) + "/");

  std::thread waiter([&] {
    int received = 0;
    sigwait(&stopSignals, &received);
    stop.Stop();
    server.stop();
  });
  const bool clean = server.listen_after_bind();
  // The server may have ended by itself; wake the waiter so it can be joined.
  if (!stop.IsStopping()) pthread_kill(waiter.native_handle(), SIGTERM);
  waiter.join();
  return clean ? 0 : 1;
}
