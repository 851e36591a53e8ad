// quintrel-quote-service: the reference quote service. It takes the quote
// requests the program posts, checks and decodes them, keeps each in a
// folder of its own and answers "OK"; for failure tests it can be told to
// answer otherwise or to stall. It builds and sends no mail.
#include <CLI/CLI.hpp>
#include <httplib.h>

#include <csignal>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <sys/socket.h>
#include <string>
#include <thread>

#include "tools/quote-service/QuoteHandler.h"
#include "tools/quote-service/ReceivedRequest.h"

namespace {

// The library listens with a backlog of 5 connections. A burst of clients
// overflows that; the kernel then answers with SYN cookies, some of which
// fail, and those clients' requests are reset and lost. Listening again on
// the bound socket widens the backlog.
class TServer final : public httplib::Server {
 public:
  bool WidenBacklog() { return ::listen(svr_sock_, SOMAXCONN) == 0; }
};

void Log(const std::string& line) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::cout << line << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quintrel::service;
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
  app.add_option("--max-size", options.MaxRequestMegabytes, "the largest request taken, in megabytes")
      ->capture_default_str()
      ->check(CLI::Range(1, 4096));
  app.add_option("--workers", options.Workers, "requests handled at the same time; more wait their turn")
      ->capture_default_str()
      ->check(CLI::Range(1, 256));
  CLI11_PARSE(app, argc, argv);

  // The signals go to one waiting thread, which stops the server in order;
  // every thread made from here on inherits the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  TServer server;
  const std::string store = options.Store;
  TQuoteHandler handler(
      options,
      [&store](const TCheckedRequest& request, std::string& error) { return StoreQuoteRequest(store, request, error); },
      Log);
  handler.Install(server);

  int port = options.Port;
  if (port == 0)
    port = server.bind_to_any_port(options.Host);
  else if (!server.bind_to_port(options.Host, port))
    port = -1;
  if (port <= 0 || !server.WidenBacklog()) {
    std::cerr << "quintrel-quote-service: cannot listen on " << options.Host
              << (options.Port != 0 ? ":" + std::to_string(options.Port) : std::string()) << '\n';
    return 1;
  }
  Log("listening on http://" + options.Host + ":" + std::to_string(port) + "/");

  std::thread waiter([&] {
    int received = 0;
    sigwait(&stopSignals, &received);
    handler.Stop();
    server.stop();
  });
  const bool clean = server.listen_after_bind();
  // The server may have ended by itself; wake the waiter so it can be joined.
  if (!handler.Stopping()) pthread_kill(waiter.native_handle(), SIGTERM);
  waiter.join();
  return clean ? 0 : 1;
}
