// The quote request without a service: the parts and their order, the
// subject, the language, the settings, and every way a request stops short
// (customer data missing, no service address, an old copy that stays, no
// preview, a refused connection) with its message, panels and files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/Messages.h"
#include "quote/Base128.h"
#include "tests/quote/QuoteTestHost.h"

namespace quintrel {
namespace {

using testing::LocalUrl;
using testing::TTestHost;
using testing::UnusedPort;

// The untranslated source text of the failure message; no language is chosen in these tests, so
// the customer text is expected to equal it exactly.
const std::string kFailed = FromUtf8("Wystąpił problem przy wysłaniu zapytania!");

// Collects the part names in order, so a whole part sequence is compared in one expectation and a
// failure prints both lists.
std::vector<std::string> Names(const std::vector<TFormPart>& parts) {
  std::vector<std::string> names;
  for (const TFormPart& part : parts) names.push_back(part.Name);
  return names;
}

// Confirmation is never set on the request, so its default gives a "conf" part between "veric" and
// "rname"; clearing it removes only that part.
TEST(QuoteRequest, PartsInOrderWithConfirmationOnlyWhenTicked) {
  TTestHost host;
  // The preview is written into the host's per-user folder (File("") names that folder) and its
  // returned path becomes the f1 source.
  const std::string preview = host.MakePreview(host.File(""));
  // Small known contents for the logo and the project, so the file parts can be compared byte for
  // byte.
  std::ofstream(host.File("logo.png")) << "png";
  std::ofstream(host.File("Carport.quintrel")) << "project";
  TQuoteRequest request;
  request.Document = "<html>firm</html>";
  request.CustomerDocument = "<html>customer</html>";
  request.Subject = "subject";
  request.Language = "DE";
  request.CustomerName = "Zofia";
  request.PreviewPath = preview;
  request.LogoPath = host.File("logo.png");
  request.ProjectPath = host.File("Carport.quintrel");

  std::vector<TFormPart> parts;
  std::string error;
  // The build reports failure through its return value and the error text; stopping here matters
  // because the checks below index up to parts[11].
  ASSERT_TRUE(BuildQuoteParts(request, parts, error)) << error;
  EXPECT_EQ(Names(parts), (std::vector<std::string>{"data", "data2", "t", "lang", "ver", "veric", "conf", "rname",
                                                     "f1", "f2", "f3", "f3n"}));
  // The two documents and the subject travel base-128 encoded; "lang" carries the request's
  // language code as it is.
  EXPECT_EQ(parts[0].Content, EncodeBase128(request.Document));
  EXPECT_EQ(parts[1].Content, EncodeBase128(request.CustomerDocument));
  EXPECT_EQ(parts[2].Content, EncodeBase128("subject"));
  EXPECT_EQ(parts[3].Content, "DE");
  // "ver" stays "PL" although the request's language is "DE", and "veric" is empty.
  EXPECT_EQ(parts[4].Content, "PL");
  EXPECT_EQ(parts[5].Content, "");
  EXPECT_EQ(parts[6].Content, "1");
  EXPECT_EQ(parts[7].Content, "Zofia");
  // Indices 8 to 10 are f1, f2 and f3, each sent as a file of type application/octet-stream.
  for (int i : {8, 9, 10}) {
    EXPECT_TRUE(parts[i].IsFile);
    EXPECT_EQ(parts[i].ContentType, "application/octet-stream");
  }
  // The preview goes out under the fixed name konstrukcja.jpg, whatever its path on disk is
  // called.
  EXPECT_EQ(parts[8].FileName, "konstrukcja.jpg");
  // f3 carries the project file's bytes and f3n only its file name, without the folder.
  EXPECT_EQ(parts[10].Content, "project");
  EXPECT_EQ(parts[11].Content, "Carport.quintrel");

  request.Confirmation = false;
  // The same vector is passed again; the exact eleven names show that a build replaces the earlier
  // parts rather than appending to them.
  ASSERT_TRUE(BuildQuoteParts(request, parts, error));
  EXPECT_EQ(Names(parts), (std::vector<std::string>{"data", "data2", "t", "lang", "ver", "veric", "rname", "f1",
                                                     "f2", "f3", "f3n"}));

  // An unreadable project file fails the build, and the error names the file.
  request.ProjectPath = host.File("missing.quintrel");
  EXPECT_FALSE(BuildQuoteParts(request, parts, error));
  EXPECT_NE(error.find("missing.quintrel"), std::string::npos) << error;
}

TEST(QuoteRequest, PostsOnlyOverHttpAndHttps) {
  // Schemes other than http and https are refused without an answer and with an error text.
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
    const TPostResponse response = HttpPost(url, "x", "text/plain", {}, {});
    EXPECT_FALSE(response.Answered) << url;
    EXPECT_FALSE(response.Error.empty()) << url;
  }
}

TEST(QuoteRequest, LanguageField) {
  // Only the four upper-case codes pass through; anything else, including an empty code or
  // lower-case "en", becomes "PL".
  for (const char* code : {"PL", "EN", "DE", "FR"}) EXPECT_EQ(QuoteLanguage(code), code);
  for (const char* other : {"", "AT", "en"}) EXPECT_EQ(QuoteLanguage(other), "PL") << other;
}

TEST(QuoteRequest, Subject) {
  // Subject layout: the fixed Polish lead, the design's name, "dla", the customer's name, the
  // e-mail in parentheses and the given time in brackets.
  TBTLQuoteForm form = testing::SampleCustomer();
  EXPECT_EQ(ToUtf8(QuoteSubject("Carport P1", form, "2024-05-06 07:08:09")),
            "Zapytanie o wycenę zadaszenia Carport P1 dla Zofia Łęcka (zofia@example.com) [2024-05-06 07:08:09]");
  // Each of CR and LF becomes one space, which is why the expected subject has two spaces after
  // "Ala".
  form.Name = "Ala\r\nBcc: x@example.com";
  // A name with a line break (from a project file) stays on the one line.
  EXPECT_EQ(ToUtf8(QuoteSubject("C", form, "t")),
            "Zapytanie o wycenę zadaszenia C dla Ala  Bcc: x@example.com (zofia@example.com) [t]");
  // The local time is "YYYY-MM-DD hh:mm:ss": 19 characters, with separators at offsets 4, 10 and
  // 16.
  const std::string now = LocalDateTimeText();
  EXPECT_EQ(now.size(), 19u);
  EXPECT_EQ(now[4], '-');
  EXPECT_EQ(now[10], ' ');
  EXPECT_EQ(now[16], ':');
}

TEST(QuoteRequest, ServiceFromTheSettings) {
  // These change the process environment, so both are unset at the end to keep later tests from
  // seeing this service.
  setenv("QUINTREL_QUOTE_URL", "https://quotes.example.com/post", 1);
  setenv("QUINTREL_QUOTE_TIMEOUT", "7", 1);
  TQuoteService service = QuoteServiceFromSettings();
  EXPECT_EQ(service.Url, "https://quotes.example.com/post");
  EXPECT_EQ(service.Options.StallTimeout, 7);
  setenv("QUINTREL_QUOTE_TIMEOUT", "soon", 1);
  // A timeout that is not a number falls back to 60 seconds rather than failing.
  EXPECT_EQ(QuoteServiceFromSettings().Options.StallTimeout, 60);
  unsetenv("QUINTREL_QUOTE_URL");
  unsetenv("QUINTREL_QUOTE_TIMEOUT");
  // With no URL set the address is empty, the case StopsBeforeWritingAnything expects to stop the
  // request.
  EXPECT_EQ(QuoteServiceFromSettings().Url, "");
}

// The cases in which nothing is written and no panel changes.
TEST(QuoteRequest, StopsBeforeWritingAnything) {
  // `url` false gives an empty service address; `message` is the expected start of the customer
  // text.
  struct TCase {
    const char* what;
    const char* name;
    const char* mail;
    bool url;
    std::string message;
  };
  // Missing name or e-mail gives the fill-in message; a missing address gives the general failure,
  // compared only as a prefix because more text follows it.
  const TCase cases[] = {
      {"no name", "", "a@example.com", true, FromUtf8("Proszę wypełnić pola do zapytania!")},
      {"no mail", "Ala", "", true, FromUtf8("Proszę wypełnić pola do zapytania!")},
      {"no service address", "Ala", "a@example.com", false, kFailed},
  };
  for (const TCase& c : cases) {
    TTestHost host;
    host.design.QuoteForm.Name = c.name;
    host.design.QuoteForm.Email = c.mail;
    MessageCapture messages;
    // An unused port means nothing could answer even if the checks let the request through.
    const TQuoteOutcome outcome = SendQuoteRequest(host, {c.url ? LocalUrl(UnusedPort()) : "", {}});
    EXPECT_FALSE(outcome.Sent) << c.what;
    EXPECT_TRUE(messages.Messages().empty()) << c.what << ": the caller tells the customer";
    EXPECT_EQ(CustomerMessageText(outcome).substr(0, c.message.size()), c.message) << c.what;
    EXPECT_TRUE(host.Panels.empty()) << c.what;
    // logo.png is absent as well, so the logo is written only after these checks pass.
    EXPECT_FALSE(host.Exists("Carport.quintrel") || host.Exists("konstrukcja.jpg") || host.Exists("logo.png"))
        << c.what;
  }
}

// Two audiences: the customer text names the setting "quote_url", the outcome's reason names the
// environment variable.
TEST(QuoteRequest, MissingAddressNamesTheSetting) {
  TTestHost host;
  MessageCapture messages;
  const TQuoteOutcome outcome = SendQuoteRequest(host, {"", {}});
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_NE(CustomerMessageText(outcome).find("quote_url"), std::string::npos);
  EXPECT_NE(outcome.Reason.find("QUINTREL_QUOTE_URL"), std::string::npos);
}

TEST(QuoteRequest, OldCopyThatCannotBeRemovedStopsTheRequest) {
  TTestHost host;
  // A non-empty folder where the old project copy lies cannot be removed like a file, which stops
  // the request before the preview.
  std::filesystem::create_directories(host.File("Carport.quintrel/inside"));
  MessageCapture messages;
  const TQuoteOutcome outcome = SendQuoteRequest(host, {LocalUrl(UnusedPort()), {}});
  EXPECT_FALSE(outcome.Sent);
  EXPECT_TRUE(messages.Messages().empty());
  // This stop gives the general "try again" message, not kFailed, and no panel is opened.
  EXPECT_EQ(CustomerMessageText(outcome), FromUtf8("Wystąpił błąd. Spróbuj ponownie!"));
  EXPECT_TRUE(host.Panels.empty());
  EXPECT_FALSE(host.Exists("konstrukcja.jpg"));
}

// Requests that reach the sending step and fail there or just before it.
TEST(QuoteRequest, FailuresLeaveNoTemporaryFileAndKeepTheData) {
  struct TCase {
    const char* what;
    bool saveFails;
    bool previewFails;
    const char* reason;
  };
  // Three failures at or just before sending: nothing listens on the port, the preview cannot be
  // made, the project copy cannot be saved.
  for (const TCase& c : {TCase{"refused connection", false, false, "no answer from"},
                         TCase{"no preview", false, true, "preview"},
                         TCase{"project not written", true, false, "project copy"}}) {
    TTestHost host;
    host.SaveFails = c.saveFails;
    host.PreviewFails = c.previewFails;
    // A preview of an earlier request must not be taken for this one's.
    std::ofstream(host.File("konstrukcja.jpg")) << "old";
    const TBTLQuoteForm before = host.design.QuoteForm;
    const std::string design = host.Snapshot();
    MessageCapture messages;
    const TQuoteOutcome outcome = SendQuoteRequest(host, {LocalUrl(UnusedPort()), {}});
    EXPECT_FALSE(outcome.Sent) << c.what;
    EXPECT_NE(outcome.Reason.find(c.reason), std::string::npos) << c.what << ": " << outcome.Reason;
    EXPECT_TRUE(messages.Messages().empty()) << c.what;
    EXPECT_EQ(CustomerMessageText(outcome), kFailed) << c.what;
    // The sending panel opens and closes exactly once even when the preview or the save fails, so
    // it is opened before either.
    EXPECT_EQ(host.Panels, (std::vector<std::string>{"open: " + FromUtf8("Wysyłanie zapytania"), "close"}))
        << c.what;
    EXPECT_FALSE(host.Exists("Carport.quintrel")) << c.what;
    // Both the earlier konstrukcja.jpg and any new preview are gone, while the logo written for
    // the request stays.
    EXPECT_FALSE(host.Exists("konstrukcja.jpg")) << c.what;
    EXPECT_TRUE(host.Exists("logo.png")) << c.what;
    const TBTLQuoteForm& after = host.design.QuoteForm;
    EXPECT_TRUE(after.Name == before.Name && after.Email == before.Email && after.Remarks == before.Remarks &&
                after.Country == before.Country && after.OwnMounting == before.OwnMounting)
        << c.what;
    EXPECT_EQ(host.Snapshot(), design) << c.what;
  }
}

}  // namespace
}  // namespace quintrel
