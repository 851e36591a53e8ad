// The reference quote service under load: 200 quote requests of realistic
// size (a design with a photo, a preview, both documents) sent at the same
// moment from loopback clients are all answered "OK" and stored whole, none
// lost; the service's memory stays bounded by its worker count, not by the
// clients; requests over the size limit (declared, chunked or sent until the
// connection closes) and bodies cut short are refused and never stored.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <latch>
#include <set>
#include <thread>

#include "tests/quote/QuoteTestHost.h"
#include "tests/quote/RealisticRequest.h"
#include "tests/quote/ServiceProcess.h"

namespace quintrel {
namespace {

using testing::LocalUrl;
using testing::TempDir;
using testing::TServiceProcess;
namespace fs = std::filesystem;

constexpr int kClients = 200;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The realistic request, made once per test program.
const testing::TRealisticRequest& Realistic() {
  static const testing::TRealisticRequest* made = [] {
    testing::LoadTranslationTables();
    auto* request = new testing::TRealisticRequest;
    std::string error;
    EXPECT_TRUE(request->Build(error)) << error;
    return request;
  }();
  return *made;
}

std::vector<fs::path> StoredFolders(const std::string& store) {
  std::vector<fs::path> folders;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(store, ignored)) folders.push_back(entry);
  return folders;
}

TEST(QuoteServiceLoad, TwoHundredConcurrentRequestsAreAllStoredWhole) {
  const testing::TRealisticRequest& realistic = Realistic();
  TempDir store;
  // The allocator's quarantine of freed blocks would hide what the service
  // itself holds.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string previousAsan = asan ? asan : "";
  setenv("ASAN_OPTIONS", (previousAsan + ":quarantine_size_mb=8").c_str(), 1);
  TServiceProcess service(QUINTREL_QUOTE_SERVICE, store.File("requests"), store.File("service.log"));
  setenv("ASAN_OPTIONS", previousAsan.c_str(), 1);
  ASSERT_GT(service.Port(), 0) << service.Log();
  const long residentBefore = service.StatusKilobytes("VmRSS");

  std::vector<TPostResponse> responses(kClients);
  std::size_t bodyBytes = 0;
  {
    std::vector<std::string> bodies(kClients), types(kClients);
    for (int n = 0; n < kClients; ++n) bodies[n] = realistic.Body(n, types[n]);
    bodyBytes = bodies[0].size();
    std::latch ready(kClients);
    std::vector<std::thread> clients;
    for (int n = 0; n < kClients; ++n) {
      clients.emplace_back([&, n] {
        ready.arrive_and_wait();
        responses[n] = HttpPost(LocalUrl(service.Port()), bodies[n], types[n], {}, {});
      });
    }
    for (std::thread& client : clients) client.join();
  }
  for (int n = 0; n < kClients; ++n) {
    EXPECT_TRUE(responses[n].Answered && responses[n].Status == 200 && responses[n].Body == "OK")
        << "client " << n << ": " << responses[n].Error << " " << responses[n].Status << " " << responses[n].Body;
  }

  const std::vector<fs::path> folders = StoredFolders(store.File("requests"));
  ASSERT_EQ(folders.size(), static_cast<std::size_t>(kClients)) << service.Log();
  std::set<std::string> names;
  for (const fs::path& folder : folders) {
    const auto record = nlohmann::json::parse(ReadFile(folder / "request.json"));
    names.insert(record["parts"][7]["value"].get<std::string>());
    EXPECT_EQ(ReadFile(folder / "f3-Carport.quintrel"), realistic.Project) << folder;
    EXPECT_EQ(ReadFile(folder / "f1-konstrukcja.jpg"), realistic.Preview) << folder;
    EXPECT_EQ(ReadFile(folder / "data.html"), realistic.Document) << folder;
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kClients));

  // Held at once by the workers, not by the clients: far below what keeping
  // every request in memory would take.
  const long peak = service.StatusKilobytes("VmHWM");
  const long allRequests = static_cast<long>(bodyBytes * kClients / 1024);
  std::printf("quote service: %d requests of %zu KB, resident %ld KB before, peak %ld KB\n", kClients,
              bodyBytes / 1024, residentBefore, peak);
  EXPECT_LT(peak - residentBefore, allRequests);
}

// One exchange over a plain socket, for bodies HTTP libraries won't send:
// the bytes, then (unless `cut`) the end of the request; the answer's first
// line, empty when none came.
std::string RawExchange(int port, const std::string& bytes, bool cut) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(socket);
    return {};
  }
  timeval wait{30, 0};
  ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  std::string answer;
  if (cut) {
    ::close(socket);
    return answer;
  }
  ::shutdown(socket, SHUT_WR);
  char buffer[4096];
  ssize_t n;
  while (answer.find("\r\n") == std::string::npos && (n = ::recv(socket, buffer, sizeof buffer, 0)) > 0)
    answer.append(buffer, static_cast<std::size_t>(n));
  ::close(socket);
  return answer.substr(0, answer.find("\r\n"));
}

TEST(QuoteServiceLoad, OversizedAndCutRequestsAreRefusedAndNotStored) {
  const testing::TRealisticRequest& realistic = Realistic();
  TempDir store;
  TServiceProcess service(QUINTREL_QUOTE_SERVICE, store.File("requests"), store.File("service.log"),
                          {"--max-size", "2"});
  ASSERT_GT(service.Port(), 0) << service.Log();
  const int port = service.Port();
  std::string type;
  const std::string body = realistic.Body(0, type);
  ASSERT_LT(body.size(), std::size_t{2} << 20);
  // The same request made larger than the limit by a long remark.
  std::vector<TFormPart> large = realistic.Parts;
  large[0].Content += std::string(std::size_t{2} << 20, 'A');
  const std::string boundary = MultipartBoundary(large);
  std::string largeBody, error;
  ASSERT_TRUE(BuildMultipartBody(large, boundary, largeBody, error));
  const std::string head = "POST /quote HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " +
                           MultipartContentType(boundary) + "\r\nConnection: close\r\n";
  std::string chunked;
  for (std::size_t at = 0; at < largeBody.size(); at += 8192) {
    const std::string chunk = largeBody.substr(at, 8192);
    char size[16];
    std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
    chunked += size + chunk + "\r\n";
  }
  chunked += "0\r\n\r\n";

  const TPostResponse declared = HttpPost(LocalUrl(port), largeBody, MultipartContentType(boundary), {}, {});
  EXPECT_TRUE(declared.Answered && declared.Status == 413) << declared.Error << " " << declared.Status;
  EXPECT_EQ(RawExchange(port, head + "Transfer-Encoding: chunked\r\n\r\n" + chunked, false), "HTTP/1.1 413 Payload Too Large");
  EXPECT_EQ(RawExchange(port, head + "\r\n" + largeBody, false), "HTTP/1.1 413 Payload Too Large");
  // A body cut short in its closing delimiter: every part's content has
  // arrived, but not the whole request, and the client goes.
  RawExchange(port, head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body.substr(0, body.size() - 20),
              true);
  for (int wait = 0; wait < 1000 && service.Log().find("did not arrive whole") == std::string::npos; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The service took none of them and still takes a proper request.
  const TPostResponse proper = HttpPost(LocalUrl(port), body, type, {}, {});
  EXPECT_TRUE(proper.Answered && proper.Status == 200 && proper.Body == "OK") << proper.Error << service.Log();
  EXPECT_EQ(StoredFolders(store.File("requests")).size(), 1u) << service.Log();
}

}  // namespace
}  // namespace quintrel
