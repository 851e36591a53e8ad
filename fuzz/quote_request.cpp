// Fuzz target: the reference quote service reading one request. Any bytes
// arrive as the whole connection (request line, headers, body, plain or
// chunked) and go through the HTTP library's parser into the service's own
// handler, which reads the parts within the size limit, checks them and
// stores a request that passes in a scratch folder, removed again.
#include <httplib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "tools/quote-service/QuoteHandler.h"
#include "tools/quote-service/ReceivedRequest.h"

namespace {

namespace fs = std::filesystem;

// The connection: reads come from the input, the answer is dropped.
class TInputStream final : public httplib::Stream {
 public:
  TInputStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char* ptr, std::size_t size) override {
    const std::size_t n = std::min(size, size_ - position_);
    if (n > 0) std::memcpy(ptr, data_ + position_, n);
    position_ += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char*, std::size_t size) override { return static_cast<ssize_t>(size); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 50000;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 8080;
  }
  socket_t socket() const override { return -1; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// The library keeps its request loop to itself; a subclass may run one.
class TServer final : public httplib::Server {
 public:
  void Process(httplib::Stream& stream) {
    bool closed = false;
    process_request(stream, true, closed, nullptr);
  }
};

const fs::path& ScratchStore() {
  static const fs::path store = fs::temp_directory_path() / ("quintrel-fuzz-store-" + std::to_string(getpid()));
  return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quintrel::service;
  static TServer* server = [] {
    auto* made = new TServer;
    TServiceOptions options;
    options.MaxRequestMegabytes = 1;
    static TQuoteHandler handler(
        options,
        [](const TCheckedRequest& request, std::string& error) {
          const std::string folder = StoreQuoteRequest(ScratchStore().string(), request, error);
          // Whatever the request named, its files stay in its folder.
          if (!folder.empty()) {
            for (const auto& entry : fs::recursive_directory_iterator(ScratchStore()))
              if (entry.path().parent_path() != fs::path(folder) && entry.path() != fs::path(folder))
                __builtin_trap();
          }
          return folder;
        },
        [](const std::string&) {});
    handler.Install(*made);
    return made;
  }();
  TInputStream stream(data, size);
  server->Process(stream);
  std::error_code ignored;
  fs::remove_all(ScratchStore(), ignored);
  return 0;
}
