// Quote delivery when the network or the service misbehaves: a refused
// connection, an error status, an answer that stalls, one that drips a byte
// a second, one cut off mid-body, a redirect, TLS with a certificate nobody
// signed and an answer over the size limit. Each ends, within a few
// seconds of the stall timeout, with the translated failure text, the
// customer's data and design as they were, and no temporary file left.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/Messages.h"
#include "i18n/Localisation.h"
#include "tests/quote/FakeServer.h"
#include "tests/quote/QuoteTestHost.h"

namespace quintrel {
namespace {

using testing::TFakeConnection;
using testing::TFakeServer;
using testing::TTestHost;

constexpr long kStallSeconds = 2;

std::function<void(TFakeConnection&)> Answer(std::string bytes) {
  return [bytes](TFakeConnection& c) { c.Send(bytes); };
}

struct TFaultCase {
  const char* what;
  // Null: nothing listens on the port.
  std::function<std::unique_ptr<TFakeServer>()> start;
  const char* scheme;
  const char* reason;  // part of the outcome's reason
};

const TFaultCase kCases[] = {
    {"refused connection", nullptr, "http", "no answer from"},
    {"HTTP 500",
     [] { return std::make_unique<TFakeServer>(Answer("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 2\r\n\r\nOK")); },
     "http", "HTTP status 500"},
    {"answer stalls",
     [] { return std::make_unique<TFakeServer>([](TFakeConnection& c) { c.Wait(60); }); },
     "http", "nothing moved for 2 s"},
    {"answer drips a byte a second",
     [] {
       return std::make_unique<TFakeServer>([](TFakeConnection& c) {
         if (!c.Send("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n")) return;
         while (c.Send("O") && c.Wait(1)) {
         }
       });
     },
     "http", "no whole answer within 2 s"},
    {"connection closes mid-body",
     [] { return std::make_unique<TFakeServer>(Answer("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nOK")); },
     "http", "no answer from"},
    {"redirect",
     [] {
       return std::make_unique<TFakeServer>(
           Answer("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/ok\r\nContent-Length: 2\r\n\r\nOK"));
     },
     "http", "HTTP status 302"},
    {"TLS with an unknown certificate", [] { return std::make_unique<TFakeServer>(TFakeServer::TTls{}); }, "https",
     "certificate"},
    {"answer over the size limit",
     [] {
       return std::make_unique<TFakeServer>([](TFakeConnection& c) {
         const std::string chunk(65536, 'O');
         if (!c.Send("HTTP/1.1 200 OK\r\nContent-Length: 4194304\r\n\r\n")) return;
         for (int i = 0; i < 64 && c.Send(chunk); ++i) {
         }
       });
     },
     "http", "no answer from"},
};

class QuoteFaults : public ::testing::TestWithParam<TFaultCase> {
 protected:
  void SetUp() override { testing::LoadTranslationTables(); }
};

TEST_P(QuoteFaults, EndWithTheTranslatedFailureAndLeaveNothingBehind) {
  const TFaultCase& c = GetParam();
  std::unique_ptr<TFakeServer> server = c.start ? c.start() : nullptr;
  const int port = server ? server->Port() : testing::UnusedPort();
  ASSERT_GT(port, 0);
  testing::ScopedLanguage english("EN");
  const std::string failed = Translate(FromUtf8("Wystąpił problem przy wysłaniu zapytania!"));
  ASSERT_NE(failed, FromUtf8("Wystąpił problem przy wysłaniu zapytania!"));

  TTestHost host;
  const TBTLQuoteForm before = host.design.QuoteForm;
  const std::string design = host.Snapshot();
  TQuoteService service{std::string(c.scheme) + "://127.0.0.1:" + std::to_string(port) + "/quote", {}};
  service.Options.StallTimeout = kStallSeconds;
  MessageCapture messages;
  const auto start = std::chrono::steady_clock::now();
  const TQuoteOutcome outcome = SendQuoteRequest(host, service);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  EXPECT_FALSE(outcome.Sent);
  EXPECT_NE(outcome.Reason.find(c.reason), std::string::npos) << outcome.Reason;
  // The request shows nothing itself; its outcome says what the caller
  // tells the customer.
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(CustomerMessageText(outcome), failed);
  // Given up soon after the stall timeout, not when the service pleases.
  EXPECT_LT(seconds, 4.0 * kStallSeconds + 5) << outcome.Reason;
  if (server && c.scheme == std::string("http")) {
    EXPECT_EQ(server->Requests(), 1);
  }

  const TBTLQuoteForm& after = host.design.QuoteForm;
  EXPECT_TRUE(after.Name == before.Name && after.Email == before.Email && after.Phone == before.Phone &&
              after.Address == before.Address && after.Town == before.Town && after.PostCode == before.PostCode &&
              after.Province == before.Province && after.Country == before.Country &&
              after.Remarks == before.Remarks && after.OwnMounting == before.OwnMounting);
  EXPECT_EQ(host.Snapshot(), design);
  // Only the logo stays in the per-user folder.
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(host.File("")).parent_path()))
    left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"logo.png"});
}

INSTANTIATE_TEST_SUITE_P(Delivery, QuoteFaults, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.what; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
});

}  // namespace
}  // namespace quintrel
