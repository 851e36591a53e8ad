// Requests per second of the reference quote service (quintrel-quote-service,
// its own process, storing every request) beside a plain HTTP server on the
// same machine: cpp-httplib's minimal server (Debian's 0.11), in this
// process, reading each body and answering "OK" without looking at it. Both take the same
// realistic quote request (a design with one photo, about half a megabyte)
// from 16 loopback clients at a time; the difference is what checking,
// decoding and storing a request costs.
#include <benchmark/benchmark.h>

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "i18n/Localisation.h"
#include "quote/HttpPost.h"
#include "tests/quote/RealisticRequest.h"
#include "tests/quote/ServiceProcess.h"

namespace quintrel {
namespace {

constexpr int kClients = 16;
constexpr int kRequestsPerRound = 64;

const testing::TRealisticRequest& Request() {
  static const testing::TRealisticRequest* made = [] {
    InitLanguage("");
    auto* request = new testing::TRealisticRequest;
    std::string error;
    if (!request->Build(error)) std::fprintf(stderr, "no realistic request: %s\n", error.c_str());
    return request;
  }();
  return *made;
}

struct TBody {
  std::string ContentType;
  std::string Bytes;
};
const TBody& Body() {
  static const TBody body = [] {
    TBody made;
    made.Bytes = Request().Body(0, made.ContentType);
    return made;
  }();
  return body;
}

// Posts kRequestsPerRound copies from kClients threads; false when one was
// not answered "OK".
bool Round(int port) {
  const std::string& body = Body().Bytes;
  const std::string& type = Body().ContentType;
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/quote";
  std::atomic<int> next{0}, failed{0};
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&] {
      while (next++ < kRequestsPerRound) {
        const TPostResponse answer = HttpPost(url, body, type, {}, {});
        if (!answer.Answered || answer.Status != 200 || answer.Body != "OK") ++failed;
      }
    });
  }
  for (std::thread& client : clients) client.join();
  return failed == 0;
}

void Measure(benchmark::State& state, int port) {
  for (auto _ : state) {
    if (!Round(port)) {
      state.SkipWithError("a request was not answered OK");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * kRequestsPerRound);
  state.SetBytesProcessed(state.iterations() * kRequestsPerRound * static_cast<std::int64_t>(Body().Bytes.size()));
}

// A folder of the run's own for the service's store and log.
struct TScratch {
  TScratch() : Path(std::filesystem::temp_directory_path() / ("quintrel-bench-service-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(Path);
  }
  ~TScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
  std::filesystem::path Path;
};

void BM_ReferenceQuoteService(benchmark::State& state) {
  TScratch scratch;
  testing::TServiceProcess service(QUINTREL_QUOTE_SERVICE, (scratch.Path / "store").string(),
                                   (scratch.Path / "service.log").string());
  if (service.Port() == 0) {
    state.SkipWithError("the reference quote service did not start");
    return;
  }
  Measure(state, service.Port());
}
BENCHMARK(BM_ReferenceQuoteService)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The library listens with a backlog of 5, which 16 clients overflow
// (connections are reset); the reference service widens it, and so does
// this server, so that both are measured alike.
class TPlainServer final : public httplib::Server {
 public:
  bool WidenBacklog() { return ::listen(svr_sock_, SOMAXCONN) == 0; }
};

void BM_PlainHttpServer(benchmark::State& state) {
  TPlainServer server;
  server.set_payload_max_length(std::size_t{32} << 20);
  server.Post(".*", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("OK", "text/plain");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0 || !server.WidenBacklog()) {
    state.SkipWithError("the plain server cannot listen");
    return;
  }
  std::thread listener([&] { server.listen_after_bind(); });
  Measure(state, port);
  server.stop();
  listener.join();
}
BENCHMARK(BM_PlainHttpServer)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
}  // namespace quintrel

BENCHMARK_MAIN();
