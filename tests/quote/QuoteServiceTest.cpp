// End to end: quote requests posted to the reference quote service on
// 127.0.0.1 and read back from its store (parts in order, decoded documents,
// the confirmation field, the project copy, the preview), the service's
// failure modes as the program sees them, and the service's own checks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/Messages.h"
#include "core/Resources.h"
#include "imaging/JpegCodec.h"
#include "quote/Base128.h"
#include "quote/BillBlock.h"
#include "quote/QuoteDocument.h"
#include "tests/quote/QuoteTestHost.h"
#include "tests/quote/ServiceProcess.h"
#include "tools/quote-service/ReceivedRequest.h"

namespace quintrel {
namespace {

using testing::LocalUrl;
using testing::ScopedLanguage;
using testing::TempDir;
using testing::TServiceProcess;
using testing::TTestHost;
namespace fs = std::filesystem;

// Reads a whole file in binary; a file that cannot be opened gives an empty string, because the
// iterator starts at its end.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A running service with its store, and what it stored.
class QuoteServiceTest : public ::testing::Test {
 protected:
  // Loads the translation tables before each test, so the document templates and messages are
  // available in every language.
  void SetUp() override { testing::LoadTranslationTables(); }

  // Starts a service process writing into this test's store and log; options go to its command
  // line. A port of zero or less means it did not start, and the log is shown.
  void Start(std::vector<std::string> options = {}) {
    service = std::make_unique<TServiceProcess>(QUINTREL_QUOTE_SERVICE, store.File("requests"),
                                                store.File("service.log"), std::move(options));
    ASSERT_GT(service->Port(), 0) << "the service did not start: " << service->Log();
  }
  // A client setting for the running service on loopback; the 60 s default suits real deliveries,
  // while failure cases pass 1 so a stalled answer ends in about a second.
  TQuoteService Service(long stallSeconds = 60) const {
    TQuoteService s{LocalUrl(service->Port()), {}};
    s.Options.StallTimeout = stallSeconds;
    return s;
  }
  // The request folders, sorted by name so the first stored is first; a store that does not exist
  // yet gives an empty list because the error is ignored.
  std::vector<fs::path> Stored() const {
    std::vector<fs::path> folders;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(store.File("requests"), ignored)) folders.push_back(entry);
    std::sort(folders.begin(), folders.end());
    return folders;
  }
  // The documents the host's design and data give in the current language.
  std::string Document(TTestHost& host, bool bilingual) {
    // Rebuilds the expected HTML from the template for the current interface language, the
    // customer block, the construction and bill blocks and the customer's name; bilingual is true
    // for data.html and false for data2.html.
    std::vector<std::string> lines;
    EXPECT_TRUE(LoadQuoteTemplate(InterfaceLanguage(), lines));
    const TBTLQuoteForm& form = host.QuoteForm();
    return ComposeQuoteDocument(lines, BuildCustomerBlock(form),
                                BuildConstructionBlock(host.Shed(), host.Colors(), form, bilingual) +
                                    BuildBillBlock(host.Shed(), form, host.PriceList(), bilingual),
                                form.Name, bilingual);
  }

  TempDir store;
  std::unique_ptr<TServiceProcess> service;
};

TEST_F(QuoteServiceTest, DeliversEveryPartInOrder) {
  Start();
  TTestHost host;
  const std::string design = host.Snapshot();
  MessageCapture messages;
  // Service() uses the 60 s stall timeout, so a slow machine does not fail the delivery.
  const TQuoteOutcome outcome = SendQuoteRequest(host, Service());
  ASSERT_TRUE(outcome.Sent) << outcome.Reason << "\n" << service->Log();
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(CustomerMessageText(outcome), FromUtf8("Zapytanie o wycenę wysłano poprawnie!"));
  // Progress was reported, the panel closed last, and the final progress call had the sent count
  // equal to the total.
  EXPECT_EQ(host.Panels.back(), "close");
  EXPECT_GT(host.ProgressCalls, 0);
  EXPECT_EQ(host.LastSent, host.LastTotal);

  const std::vector<fs::path> stored = Stored();
  ASSERT_EQ(stored.size(), 1u);
  const fs::path folder = stored[0];
  // request.json lists the parts in arrival order; "decoded" names the file a base-128 part was
  // written to, and "value" holds a plain field.
  const auto record = nlohmann::json::parse(ReadFile(folder / "request.json"));
  std::vector<std::string> names;
  for (const auto& part : record["parts"]) names.push_back(part["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"data", "data2", "t", "lang", "ver", "veric", "conf", "rname", "f1",
                                             "f2", "f3", "f3n"}));
  EXPECT_EQ(record["confirmation"], true);
  EXPECT_EQ(record["parts"][0]["decoded"], "data.html");
  EXPECT_EQ(record["parts"][3]["value"], "PL");
  EXPECT_EQ(record["parts"][7]["value"], "Zofia Łęcka");
  EXPECT_EQ(record["parts"][11]["value"], "Carport.quintrel");

  EXPECT_EQ(ReadFile(folder / "data.html"), Document(host, true));
  EXPECT_EQ(ReadFile(folder / "data2.html"), Document(host, false));
  // rfind at 0 checks only the start, because the bracketed timestamp differs on every run.
  EXPECT_EQ(ReadFile(folder / "subject.txt").rfind(
                "Zapytanie o wycenę zadaszenia " + host.Shed().Name + " dla Zofia Łęcka (zofia@example.com) [", 0),
            0u);

  // The preview must decode as a JPEG of the host's preview size.
  TImageExt preview;
  ASSERT_TRUE(DecodeJpeg(AsByteSpan(ReadFile(folder / "f1-konstrukcja.jpg")), preview));
  EXPECT_EQ(preview.Width(), host.PreviewWidth);
  EXPECT_EQ(preview.Height(), host.PreviewHeight);
  // The stored logo equals the LOGO resource byte for byte.
  std::string logo;
  ASSERT_TRUE(LoadResource("LOGO", logo));
  EXPECT_EQ(ReadFile(folder / "f2-logo.png"), logo);

  // The project copy opens as the design that was sent.
  TTestHost reader;
  // A second host opens the stored copy; its snapshot must match the design taken before sending.
  ASSERT_TRUE(OpenProject((folder / "f3-Carport.quintrel").string(), reader.design));
  EXPECT_EQ(reader.Snapshot(), design);

  // After a successful send the project copy and the preview are removed from the per-user folder,
  // the logo stays and the design is unchanged.
  EXPECT_FALSE(host.Exists("Carport.quintrel"));
  EXPECT_FALSE(host.Exists("konstrukcja.jpg"));
  EXPECT_TRUE(host.Exists("logo.png"));
  EXPECT_EQ(host.Snapshot(), design);
}

TEST_F(QuoteServiceTest, GermanRequestWithoutConfirmation) {
  Start();
  TTestHost host;
  host.Confirmation = false;
  // The firm's prices for every line: both documents carry the estimate.
  host.Prices.emplace();
  host.Prices->Currency = "EUR";
  // Every bill item gets 12.5 in its group under its price key, so each line of the bill has a
  // price.
  for (const TBillItem& item : MakeBill(host.Shed()).Items)
    host.Prices->Prices[static_cast<std::size_t>(item.Group)][item.PriceKey] = 12.5;
  // The firm's mounting price appears in the customer's document with two decimals and the
  // currency code: 900 becomes "900.00 EUR".
  host.Prices->Prices[static_cast<std::size_t>(TPriceGroup::Mounting)]["firm"] = 900;
  // German for this scope: "lang" becomes "DE" and the templates and texts are German.
  ScopedLanguage german("DE");
  MessageCapture messages;
  ASSERT_TRUE(SendQuoteRequest(host, Service()).Sent) << service->Log();
  const std::vector<fs::path> stored = Stored();
  ASSERT_EQ(stored.size(), 1u);
  const auto record = nlohmann::json::parse(ReadFile(stored[0] / "request.json"));
  EXPECT_EQ(record["confirmation"], false);
  // Without confirmation no part named "conf" is sent at all.
  for (const auto& part : record["parts"]) EXPECT_NE(part["name"], "conf");
  EXPECT_EQ(record["parts"][3]["value"], "DE");
  const std::string customer = ReadFile(stored[0] / "data2.html");
  EXPECT_NE(customer.find("ANGEBOT ANFORDERN"), std::string::npos);
  // The firm's bilingual document differs from the customer's one-language version.
  EXPECT_NE(ReadFile(stored[0] / "data.html"), customer);
  EXPECT_EQ(ReadFile(stored[0] / "data.html"), Document(host, true));
  EXPECT_EQ(customer, Document(host, false));
  EXPECT_NE(customer.find("Schätzung, maßgeblich ist das Angebot der Firma"), std::string::npos);
  EXPECT_NE(customer.find("900.00 EUR"), std::string::npos);
}

TEST_F(QuoteServiceTest, AnswersOtherThanOkFail) {
  struct TCase {
    const char* what;
    std::vector<std::string> options;
    const char* reason;
  };
  const TCase cases[] = {
      {"OK and a line break", {"--answer", "OK\n"}, "answered 'OK\\n'"},
      {"HTTP error", {"--status", "500"}, "HTTP status 500"},
      {"stalled", {"--stall", "60"}, "no answer"},
  };
  for (const TCase& c : cases) {
    Start(c.options);
    TTestHost host;
    const std::string design = host.Snapshot();
    MessageCapture messages;
    // A one-second stall timeout, so the case where the service stalls 60 s ends quickly.
    const TQuoteOutcome outcome = SendQuoteRequest(host, Service(1));
    EXPECT_FALSE(outcome.Sent) << c.what;
    EXPECT_NE(outcome.Reason.find(c.reason), std::string::npos) << c.what << ": " << outcome.Reason;
    EXPECT_TRUE(messages.Messages().empty()) << c.what;
    EXPECT_EQ(CustomerMessageText(outcome), FromUtf8("Wystąpił problem przy wysłaniu zapytania!")) << c.what;
    EXPECT_FALSE(host.Exists("Carport.quintrel")) << c.what;
    EXPECT_FALSE(host.Exists("konstrukcja.jpg")) << c.what;
    EXPECT_EQ(host.QuoteForm().Name, testing::SampleCustomer().Name) << c.what;
    EXPECT_EQ(host.Snapshot(), design) << c.what;
    // Stops this case's service before the next one starts; all three share one store.
    service.reset();
  }
}

// A body that is not multipart gets 400; a multipart body with only "data" gets 400 naming the
// first missing part, "data2"; neither is stored.
TEST_F(QuoteServiceTest, RefusesWhatIsNoQuoteRequest) {
  Start();
  const std::string url = LocalUrl(service->Port());
  const TPostResponse plain = HttpPost(url, "x=1", "application/x-www-form-urlencoded", {}, {});
  ASSERT_TRUE(plain.Answered) << plain.Error;
  EXPECT_EQ(plain.Status, 400);

  const std::vector<TFormPart> parts = {TFormPart::Field("data", "!!!!!!!!")};
  std::string body, error;
  const std::string boundary = MultipartBoundary(parts);
  ASSERT_TRUE(BuildMultipartBody(parts, boundary, body, error));
  const TPostResponse partial = HttpPost(url, body, MultipartContentType(boundary), {}, {});
  ASSERT_TRUE(partial.Answered) << partial.Error;
  EXPECT_EQ(partial.Status, 400);
  EXPECT_NE(partial.Body.find("'data2' is missing"), std::string::npos) << partial.Body;
  EXPECT_TRUE(Stored().empty());
}

// quintrel-tool send: the design from a link, the customer from the command
// line, the preview drawn offscreen, the project copy in the per-user folder.
TEST_F(QuoteServiceTest, ToolSendsADesignWithItsPreview) {
  Start();
  const std::string documents = store.File("documents");
  const std::string output = store.File("tool.txt");
  // XDG_DOCUMENTS_DIR points the per-user folder into the test's store, and the tool's output goes
  // to tool.txt.
  const int status = testing::RunProgram({QUINTREL_TOOL, "send", "--link", "W4,W=450", "--url",
                                          LocalUrl(service->Port()), "--name", "Jan Kowalski", "--mail",
                                          "jan@example.com"},
                                         {"XDG_DOCUMENTS_DIR=" + documents}, output);
  ASSERT_EQ(status, 0) << ReadFile(output) << service->Log();
  EXPECT_EQ(ReadFile(output), "OK\n");
  const std::vector<fs::path> stored = Stored();
  ASSERT_EQ(stored.size(), 1u);

  TImageExt preview;
  ASSERT_TRUE(DecodeJpeg(AsByteSpan(ReadFile(stored[0] / "f1-konstrukcja.jpg")), preview));
  // The preview drawn offscreen is 850 by 500.
  EXPECT_EQ(preview.Width(), 850);
  EXPECT_EQ(preview.Height(), 500);
  TTestHost reader;
  ASSERT_TRUE(OpenProject((stored[0] / "f3-Carport.quintrel").string(), reader.design));
  // The link's "W=450" becomes a width of 4.5 on the opened design, whose type code is "T2".
  EXPECT_EQ(reader.Shed().TypeCode, "T2");
  EXPECT_DOUBLE_EQ(reader.Shed().Width, 4.5);
  EXPECT_EQ(reader.QuoteForm().Name, "Jan Kowalski");
  EXPECT_NE(ReadFile(stored[0] / "subject.txt").find("Carport W4 dla Jan Kowalski (jan@example.com)"),
            std::string::npos);

  // The per-user folder lies below the given documents directory; only the logo is left there
  // after the send.
  const fs::path folder = fs::path(documents) / "Brondel" / "Quintrel";
  EXPECT_FALSE(fs::exists(folder / "Carport.quintrel"));
  EXPECT_FALSE(fs::exists(folder / "konstrukcja.jpg"));
  EXPECT_TRUE(fs::exists(folder / "logo.png"));
}

TEST_F(QuoteServiceTest, ToolReportsARefusal) {
  // Any answer but "OK" is a refusal: the tool exits with 1 and prints the service's answer in
  // quotes.
  Start({"--answer", "Brak zgody"});
  const std::string documents = store.File("documents");
  const std::string output = store.File("tool.txt");
  const int status =
      testing::RunProgram({QUINTREL_TOOL, "send", "--url", LocalUrl(service->Port()), "--name", "A", "--mail", "a@b"},
                          {"XDG_DOCUMENTS_DIR=" + documents}, output);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ReadFile(output),
            "quintrel-tool: the quote request was not accepted: the quote service answered 'Brak zgody' instead of "
            "'OK'\n");
  const fs::path folder = fs::path(documents) / "Brondel" / "Quintrel";
  EXPECT_FALSE(fs::exists(folder / "Carport.quintrel"));
  EXPECT_FALSE(fs::exists(folder / "konstrukcja.jpg"));
}

// The service's checks on the parts alone, without the network.
TEST(ReceivedRequest, Checks) {
  using service::TReceivedPart;
  // The leading bytes are what the preview and logo checks accept; the rest is filler.
  const std::string jpeg = "\xFF\xD8\xFF\xE0 jpeg";
  const std::string png = "\x89PNG\r\n\x1A\n png";
  // Builds the twelve parts in the required order each time it is called, so every case below
  // changes a fresh copy.
  auto valid = [&] {
    return std::vector<TReceivedPart>{
        {"data", "", "", EncodeBase128("<html>1</html>")}, {"data2", "", "", EncodeBase128("<html>2</html>")},
        {"t", "", "", EncodeBase128("subject")},           {"lang", "", "", "EN"},
        {"ver", "", "", "PL"},                             {"veric", "", "", ""},
        {"conf", "", "", "1"},                             {"rname", "", "", "Ala"},
        {"f1", "konstrukcja.jpg", "", jpeg},               {"f2", "logo.png", "", png},
        {"f3", "Carport.quintrel", "", "project"},         {"f3n", "", "", "Carport.quintrel"}};
  };
  service::TCheckedRequest request;
  std::string error;
  // A valid request comes out with the documents and subject decoded from base-128.
  ASSERT_TRUE(service::CheckQuoteRequest(valid(), request, error)) << error;
  EXPECT_EQ(request.Document, "<html>1</html>");
  EXPECT_EQ(request.Subject, "subject");
  EXPECT_TRUE(request.Confirmation);
  auto withoutConf = valid();
  // Removing "conf", at index 6, is allowed: the request is valid with Confirmation false.
  withoutConf.erase(withoutConf.begin() + 6);
  ASSERT_TRUE(service::CheckQuoteRequest(withoutConf, request, error)) << error;
  EXPECT_FALSE(request.Confirmation);

  struct TCase {
    const char* what;
    void (*change)(std::vector<TReceivedPart>&);
    const char* reason;
  };
  // Each case breaks one rule; the order check names the first part found out of place, "conf"
  // must be exactly "1", and a project name with a path is refused.
  const TCase cases[] = {
      {"swapped", [](auto& p) { std::swap(p[0], p[1]); }, "'data' is missing or out of order"},
      {"extra", [](auto& p) { p.push_back({"x", "", "", ""}); }, "unexpected part 'x'"},
      {"field as file", [](auto& p) { p[3].FileName = "lang.txt"; }, "'lang' is a file"},
      {"file as field", [](auto& p) { p[8].FileName.clear(); }, "'f1' is not a file"},
      {"bad base-128", [](auto& p) { p[1].Content = "abc"; }, "'data2' is not base-128"},
      {"language", [](auto& p) { p[3].Content = "IT"; }, "language 'IT'"},
      {"conf", [](auto& p) { p[6].Content = "yes"; }, "'conf' is not 1"},
      {"empty file", [](auto& p) { p[10].Content.clear(); }, "'f3' is empty"},
      {"preview", [](auto& p) { p[8].Content = "GIF89a"; }, "not a JPEG"},
      {"logo", [](auto& p) { p[9].Content = "GIF89a"; }, "not a PNG"},
      {"project name", [](auto& p) { p[11].Content = "../x"; }, "'f3n'"},
  };
  for (const TCase& c : cases) {
    auto parts = valid();
    c.change(parts);
    // The same request and error are reused; only the error text is checked.
    EXPECT_FALSE(service::CheckQuoteRequest(parts, request, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

// File names keep only their last path component, with the space replaced: "../../evil name.jpg"
// becomes "f1-evil_name.jpg", and ".." leaves nothing, so "f3-file".
TEST(ReceivedRequest, StoredFileNamesStayInTheirFolder) {
  TempDir store;
  service::TCheckedRequest request;
  request.Parts = {{"f1", "../../evil name.jpg", "application/octet-stream", "x"}, {"f3", "..", "", "y"}};
  std::string error;
  // An empty folder path means the store failed; the error says why.
  const std::string folder = service::StoreQuoteRequest(store.File("s"), request, error);
  ASSERT_FALSE(folder.empty()) << error;
  EXPECT_TRUE(fs::exists(fs::path(folder) / "f1-evil_name.jpg"));
  EXPECT_TRUE(fs::exists(fs::path(folder) / "f3-file"));
  // A new store numbers its folders from request-0001 with four digits, the next one being
  // request-0002.
  EXPECT_EQ(fs::path(folder).filename(), "request-0001");
  EXPECT_EQ(fs::path(service::StoreQuoteRequest(store.File("s"), request, error)).filename(), "request-0002");
}

// A store that already holds requests (from an earlier run of the service)
// is searched once; later requests go on after the last one made, never
// into a folder that exists.
TEST(ReceivedRequest, NewRequestsGoOnAfterTheStoredOnes) {
  TempDir store;
  const fs::path folder = store.File("s");
  // Traced: 0001 and 0002 exist, so the first is 0003; 0004 exists, so then 0005, 0006, 0007; 9999
  // does not make later numbers start after it.
  for (const char* name : {"request-0001", "request-0002", "request-0004", "request-9999"})
    fs::create_directories(folder / name);
  service::TCheckedRequest request;
  request.Parts = {{"f1", "a.jpg", "application/octet-stream", "x"}};
  std::string error;
  std::vector<std::string> made;
  for (int n = 0; n < 4; ++n)
    made.push_back(fs::path(service::StoreQuoteRequest(folder.string(), request, error)).filename().string());
  EXPECT_EQ(made, (std::vector<std::string>{"request-0003", "request-0005", "request-0006", "request-0007"}));
  fs::create_directories(folder / "request-0008");
  // request-0008 was made after the store was searched and is still skipped, so each new folder is
  // checked before use.
  EXPECT_EQ(fs::path(service::StoreQuoteRequest(folder.string(), request, error)).filename(), "request-0009");
}

}  // namespace
}  // namespace quintrel
