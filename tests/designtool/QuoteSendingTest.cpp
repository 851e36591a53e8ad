// The quote request from the design tool on an offscreen surface: refusals
// that change nothing, a request stored by the reference quote service with
// the panels back as they were, and a refused connection that keeps the
// customer's data for a second try.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Messages.h"
#include "core/Text.h"
#include "designtool/DesignTool.h"
#include "designtool/DesignToolHost.h"
#include "designtool/QuoteSending.h"
#include "imaging/JpegCodec.h"
#include "render/Graphics.h"
#include "render/HeadlessRenderer.h"
#include "render/Renderer.h"
#include "tests/quote/QuoteTestHost.h"
#include "tests/quote/QuoteTestSupport.h"
#include "tests/quote/ServiceProcess.h"
#include "ui/GLLayout.h"
#include "ui/GLText.h"
#include "ui/Panels.h"

namespace quintrel::testing {
namespace {

namespace fs = std::filesystem;

// The interface size of the offscreen surface. The stored preview must come back at exactly this
// width and height.
constexpr int kWidth = 850;
constexpr int kHeight = 500;

// Every field of the customer's data, to compare before and after.
std::vector<std::string> Fields(const TBTLQuoteForm& f) {
  // OwnMounting goes through to_string, so every field compares inside one string vector.
  return {f.Name,    f.Email,    f.Phone,   f.Address,
          f.Town,    f.PostCode, f.Province, f.Remarks,
          f.Country, std::to_string(f.OwnMounting)};
}

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps the bytes as stored. A file that cannot be opened reads as an empty string.
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// What the window saw of the request while it ran.
class TGaugeHost final : public TDesignToolHost {
 public:
  // Each call counts a gauge step and keeps the latest sent and total. While a tool is set, it
  // also snapshots the visible layouts, the caption of the QuoteProgress panel's "ZW" text and
  // that panel's corner. This lets the test see the state during the post rather than after it.
  void ShowTransferGauge(std::uint64_t sent, std::uint64_t total) override {
    ++GaugeMoves;
    LastSent = sent;
    LastTotal = total;
    if (DesignTool) {
      // Only the latest call's layouts are kept, since every call overwrites the snapshot.
      LayoutsWhilePosting.clear();
      for (int i = 0; i < DesignTool->visibleLayouts.Count(); ++i)
        LayoutsWhilePosting.push_back(DesignTool->visibleLayouts.Get(i)->Name);
      const TGLLayout* progress = DesignTool->FindLayout("QuoteProgress");
      if (const TGLText* status = progress->FindText("ZW")) Status = status->Caption;
      ProgressCorner = {progress->X, progress->Y};
    }
  }
  // Counts how often the gauge was taken down. Each send attempt is expected to hide it once.
  void HideTransferGauge() override { ++GaugeHides; }

  int GaugeMoves = 0;
  int GaugeHides = 0;
  std::uint64_t LastSent = 0;
  std::uint64_t LastTotal = 0;
  std::vector<std::string> LayoutsWhilePosting;
  std::string Status;
  std::pair<double, double> ProgressCorner;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv, which may overwrite the storage getenv returned. had_
    // tells an unset variable apart from an empty one.
    if (const char* old = std::getenv(name)) old_ = old;
    had_ = std::getenv(name) != nullptr;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    // The variable is restored to its earlier value, or removed if it was unset before.
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }
  // Copying is deleted so that exactly one destructor restores the variable.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

class QuoteSendingTest : public ::testing::Test {
 protected:
  // A single headless renderer serves the whole suite. If it cannot be created, error_ holds the
  // reason and every SetUp fails with it.
  static void SetUpTestSuite() { headless_ = THeadlessRenderer::Create(kWidth, kHeight, error_); }
  static void TearDownTestSuite() { headless_.reset(); }

  // The order matters. The panels and the global DesignTool are set before the interface is built,
  // so the gauge host can reach the tool. Then the renderer draws the tool, the sample customer
  // fills the form, and the Quote menu opens. TearDown undoes these steps in reverse.
  void SetUp() override {
    ASSERT_TRUE(headless_) << "no OpenGL context on Mesa's surfaceless EGL platform: " << error_;
    LoadTranslationTables();
    Panels = &panels_;
    tool_ = std::make_unique<TBuildingToolLayout>(&host_);
    DesignTool = tool_.get();
    tool_->BuildInterface("design", "PL");
    Renderer->SetFrameClient(tool_.get());
    tool_->document.QuoteForm = SampleCustomer();
    tool_->OpenMenu("Quote");
  }
  void TearDown() override {
    // The frame client is cleared before the tool is destroyed, so the renderer keeps no pointer
    // to it.
    Renderer->SetFrameClient(nullptr);
    tool_.reset();
    Panels = nullptr;
  }

  std::vector<std::string> VisibleNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < tool_->visibleLayouts.Count(); ++i) names.push_back(tool_->visibleLayouts.Get(i)->Name);
    return names;
  }
  // The per-user folder's files.
  std::vector<std::string> UserFiles() const {
    std::vector<std::string> names;
    std::error_code ignored;
    // The error_code overloads make a missing folder produce an empty list instead of throwing.
    // Sorting keeps the comparisons stable.
    for (const auto& entry : fs::recursive_directory_iterator(documents_.File(""), ignored))
      if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<fs::path> Stored() const {
    std::vector<fs::path> folders;
    std::error_code ignored;
    // Each entry under "requests" is one stored request folder.
    for (const auto& entry : fs::directory_iterator(store_.File("requests"), ignored)) folders.push_back(entry);
    return folders;
  }
  std::unique_ptr<TServiceProcess> StartService() {
    // The service binary stores into "requests" and logs into service.log. Port 0 means it did not
    // start, so callers assert on the port as well.
    auto service = std::make_unique<TServiceProcess>(QUINTREL_QUOTE_SERVICE, store_.File("requests"),
                                                     store_.File("service.log"));
    EXPECT_GT(service->Port(), 0) << "the service did not start: " << service->Log();
    return service;
  }

  static inline std::unique_ptr<THeadlessRenderer> headless_;
  static inline std::string error_;

  TempDir documents_;
  TempDir store_;
  // The per-user folder lies in the test's own documents folder.
  ScopedEnvironment userFolder_{"XDG_DOCUMENTS_DIR", documents_.File("")};
  // The panels' factory hands out empty textures for every name.
  TsPanels panels_{[](std::string_view) { return std::make_unique<TGLTexture>(); }};
  TGaugeHost host_;
  std::unique_ptr<TBuildingToolLayout> tool_;
};

TEST_F(QuoteSendingTest, RefusalsBeforeTheRequestChangeNothing) {
  struct TCase {
    const char* what;
    bool nameGiven;
    const char* url;
    const char* message;  // UTF-8, the start of the one message shown
  };
  // Both refusals happen before anything is posted. The first has no customer name; the second has
  // an empty service address.
  const TCase cases[] = {
      {"no name", false, "http://127.0.0.1:9/quote", "Proszę wypełnić pola do zapytania!"},
      {"no service address", true, "", "Wystąpił problem przy wysłaniu zapytania!"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    tool_->document.QuoteForm = SampleCustomer();
    if (!c.nameGiven) tool_->document.QuoteForm.Name.clear();
    const std::vector<std::string> before = Fields(tool_->document.QuoteForm);
    const std::vector<std::string> layouts = VisibleNames();
    MessageCapture messages;
    // The address is passed directly here instead of through the environment.
    EXPECT_FALSE(SendQuoteFromTool(*tool_, {c.url, {}}).Sent);
    ASSERT_EQ(messages.Messages().size(), 1u);
    // rfind at position 0 checks only that the single message starts with the expected text.
    EXPECT_EQ(messages.Messages()[0].rfind(FromUtf8(c.message), 0), 0u) << messages.Messages()[0];
    EXPECT_EQ(VisibleNames(), layouts);
    EXPECT_EQ(Fields(tool_->document.QuoteForm), before);
    EXPECT_EQ(UserFiles(), std::vector<std::string>{});
    EXPECT_EQ(host_.GaugeMoves, 0);
  }
  // Without an address the customer learns where to set it.
  tool_->document.QuoteForm = SampleCustomer();
  MessageCapture messages;
  // With an empty QUINTREL_QUOTE_URL, SendQuote's one message must name that variable.
  ScopedEnvironment noAddress("QUINTREL_QUOTE_URL", "");
  tool_->SendQuote();
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].find("QUINTREL_QUOTE_URL"), std::string::npos);
}

TEST_F(QuoteSendingTest, SendStoresTheRequestAndBringsThePanelsBack) {
  const std::unique_ptr<TServiceProcess> service = StartService();
  ASSERT_GT(service->Port(), 0);
  ScopedEnvironment address("QUINTREL_QUOTE_URL", LocalUrl(service->Port()));
  // The panels are laid out first, so the corner recorded for the progress panel can be compared
  // with the quote panel's real position.
  tool_->LayoutPanels();  // the pages where the window puts them
  const std::vector<std::string> layouts = VisibleNames();
  ASSERT_EQ(layouts, (std::vector<std::string>{"MainMenu", "Quote", "Estimate"}));
  // With sendConfirmation at 0, the stored record's "confirmation" must be false, and the flag
  // must stay 0 after sending.
  tool_->sendConfirmation = 0;

  MessageCapture messages;
  tool_->SendQuote();  // as the "Send" button and Ctrl+B do
  EXPECT_EQ(messages.Messages(), std::vector<std::string>{FromUtf8("Zapytanie o wycenę wysłano poprawnie!")})
      << service->Log();

  // While it posted: the progress panel alone beside the main menu, with
  // its status, and the gauge running up to the whole body.
  EXPECT_EQ(host_.Status, FromUtf8("Wysyłanie zapytania"));
  ASSERT_GE(host_.LayoutsWhilePosting.size(), 2u);
  EXPECT_EQ(host_.LayoutsWhilePosting[0], "MainMenu");
  EXPECT_EQ(host_.LayoutsWhilePosting[1], "QuoteProgress");
  const TGLLayout* quote = tool_->FindLayout("Quote");
  // The progress panel must stand at the quote panel's corner.
  EXPECT_EQ(host_.ProgressCorner, std::make_pair(quote->X, quote->Y)) << "where the quote panel stood";
  EXPECT_GT(host_.GaugeMoves, 1);
  // The last gauge step reports the whole body sent.
  EXPECT_EQ(host_.LastSent, host_.LastTotal);
  EXPECT_EQ(host_.GaugeHides, 1);
  // Afterwards: the quote panel as before, the temporary files gone.
  EXPECT_EQ(VisibleNames(), layouts);
  EXPECT_EQ(tool_->OpenMenuItem(), "Quote");
  // Only logo.png remains in the per-user folder; the request's temporary files must be gone.
  EXPECT_EQ(UserFiles(), std::vector<std::string>{"logo.png"});
  EXPECT_EQ(tool_->sendConfirmation, 0);

  const std::vector<fs::path> stored = Stored();
  ASSERT_EQ(stored.size(), 1u);
  const auto record = nlohmann::json::parse(ReadFile(stored[0] / "request.json"));
  EXPECT_EQ(record["confirmation"], false);
  std::string name;
  // The customer's name travels as the form part named "rname".
  for (const auto& part : record["parts"])
    if (part["name"] == "rname") name = part["value"];
  EXPECT_EQ(name, "Zofia Łęcka");
  // The preview is the view at the surface's size.
  TImageExt preview;
  // The stored preview JPEG must decode at the surface's interface size.
  ASSERT_TRUE(DecodeJpeg(AsByteSpan(ReadFile(stored[0] / "f1-konstrukcja.jpg")), preview));
  EXPECT_EQ(preview.Width(), kWidth);
  EXPECT_EQ(preview.Height(), kHeight);
  EXPECT_TRUE(fs::exists(stored[0] / "f3-Carport.quintrel"));
}

TEST_F(QuoteSendingTest, ARefusedConnectionKeepsEverythingForASecondTry) {
  const std::vector<std::string> entered = Fields(tool_->document.QuoteForm);
  {
    // No service listens on UnusedPort, so the connection is refused.
    ScopedEnvironment address("QUINTREL_QUOTE_URL", LocalUrl(UnusedPort()));
    MessageCapture messages;
    tool_->SendQuote();
    EXPECT_EQ(messages.Messages(), std::vector<std::string>{FromUtf8("Wystąpił problem przy wysłaniu zapytania!")});
  }
  EXPECT_EQ(Fields(tool_->document.QuoteForm), entered);
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"MainMenu", "Quote", "Estimate"}));
  EXPECT_EQ(UserFiles(), std::vector<std::string>{"logo.png"});
  // The gauge is hidden once even though the post failed.
  EXPECT_EQ(host_.GaugeHides, 1);

  // The same data go out once the service answers.
  const std::unique_ptr<TServiceProcess> service = StartService();
  ASSERT_GT(service->Port(), 0);
  ScopedEnvironment address("QUINTREL_QUOTE_URL", LocalUrl(service->Port()));
  MessageCapture messages;
  tool_->SendQuote();
  EXPECT_EQ(messages.Messages(), std::vector<std::string>{FromUtf8("Zapytanie o wycenę wysłano poprawnie!")})
      << service->Log();
  // Exactly one request is stored, because the refused attempt left nothing in the store.
  EXPECT_EQ(Stored().size(), 1u);
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"MainMenu", "Quote", "Estimate"}));
}

}  // namespace
}  // namespace quintrel::testing
