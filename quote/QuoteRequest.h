// The quote request: the design, the customer's data and the two quote
// documents posted to the firm's quote service in one multipart request,
// and the whole send as the "Send" button and Ctrl+B run it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bill/PriceList.h"
#include "core/Result.h"
#include "model/ColorSlots.h"
#include "model/Shed.h"
#include "quote/HttpPost.h"
#include "quote/Multipart.h"
#include "quote/QuoteForm.h"
#include "site/SiteValues.h"

namespace quintrel {

// The settings behind a request: the service's address ("quote_url") and
// the stall timeout in seconds ("quote_timeout", 60 unless set).
struct TQuoteService {
  std::string Url;
  TPostOptions Options;
};
TQuoteService QuoteServiceFromSettings();

// File names of the request's files in the per-user folder.
inline constexpr const char* kQuoteProjectBaseName = "Carport";
inline constexpr const char* kQuotePreviewFileName = "konstrukcja.jpg";
inline constexpr const char* kQuoteLogoFileName = "logo.png";

// Everything one request carries, texts as they go out (UTF-8).
struct TQuoteRequest {
  std::string Document;          // bilingual labels, for the firm
  std::string CustomerDocument;  // the customer's language only
  std::string Subject;
  std::string Language;          // "PL", "EN", "DE" or "FR"
  bool Confirmation = true;      // the service mails the customer a copy
  std::string CustomerName;
  std::string PreviewPath;
  std::string LogoPath;
  std::string ProjectPath;
};

// "PL", "EN", "DE" or "FR" for an interface language; "PL" for any other.
std::string QuoteLanguage(std::string_view interfaceLanguage);

// The subject line (Windows-1250): the translated request wording, the
// carport's name, "for" and the customer's name and e-mail address, and
// `dateTime` ("yyyy-mm-dd hh:nn:ss") in brackets. One line: control
// characters become blanks, as the service puts it into a mail header.
std::string QuoteSubject(std::string_view carportName, const TBTLQuoteForm& form, std::string_view dateTime);

// The local date and time as "yyyy-mm-dd hh:nn:ss".
std::string LocalDateTimeText();

// The request's parts in the service's order: "data", "data2", "t"
// (these three base-128 encoded), "lang", "ver", "veric", "conf" (only with
// the confirmation), "rname", the files "f1" (preview), "f2" (logo), "f3"
// (project) and "f3n" (the project's file name). False, with the reason,
// when a file can't be read.
bool BuildQuoteParts(const TQuoteRequest& request, std::vector<TFormPart>& parts, std::string& error);

struct TQuoteOutcome {
  TQuoteOutcome() = default;
  TQuoteOutcome(bool sent, std::string reason, TReason message = {})
      : Sent(sent), Reason(std::move(reason)), Message(std::move(message)) {}

  bool Sent = false;
  std::string Reason;  // why not, in English, for logs and the tool
  // What the customer is told: the Polish text of the message (translated
  // where it is shown), with the detail behind it as the cause when there
  // is one. Empty for a request that was not run through SendQuoteRequest.
  TReason Message;
};

// Posts the request; sent exactly when the service answered with a success
// status and the body "OK" and nothing else.
TQuoteOutcome PostQuote(const TQuoteRequest& request, const TQuoteService& service,
                        const TUploadProgress& progress);

// What a quote request needs from the program around it: the design and
// the customer's data, the project copy and the preview (written by layers
// the quote code does not reach), and the panel changes the customer sees.
class TQuoteRequestHost {
 public:
  virtual ~TQuoteRequestHost() = default;

  virtual const TBTLQuoteForm& QuoteForm() const = 0;
  virtual const TBTLShed& Shed() const = 0;
  virtual const TBTLObject& Colors() const = 0;
  // The "SendMail" check box of the quote panel.
  virtual bool SendConfirmation() const = 0;
  // The site the design stands at, for the documents' shade block; none
  // leaves the block out.
  virtual const TSiteValues* Site() const { return nullptr; }
  // The firm's price list for the estimate in the documents; null for
  // quantities only.
  virtual const TPriceList* PriceList() const { return nullptr; }

  // The per-user path of a base name, with the project extension.
  virtual std::string UserFilePath(std::string_view baseName) = 0;
  // Writes the design as a project file.
  virtual TResult SaveProject(const std::string& path) = 0;
  // Writes the preview JPEG ("konstrukcja.jpg") into `folder` and returns
  // its path; empty when none was written.
  virtual std::string MakePreview(const std::string& folder) = 0;

  // The quote panel closes and the progress panel opens with `status`.
  virtual void OpenProgressPanel(const std::string& status) {}
  // The gauge: `sent` of `total` bytes. The frame is redrawn here, which
  // keeps the window alive while the request blocks.
  virtual void ShowProgress(std::uint64_t sent, std::uint64_t total) {}
  // The gauge hides, the progress panel closes, and the quote panel and the
  // panel open before it come back.
  virtual void CloseProgressPanel() {}
};

// The whole request: checks the customer's data and the service address,
// writes the project copy, the preview and the logo, posts and removes the
// project copy and the preview again. The outcome carries what the customer
// is to be told; the caller tells it. The design and the customer's data
// are not changed.
TQuoteOutcome SendQuoteRequest(TQuoteRequestHost& host, const TQuoteService& service);
// The same with the service from the settings.
TQuoteOutcome SendQuoteRequest(TQuoteRequestHost& host);

// The outcome's message as the customer reads it: the text in the interface
// language, then the detail after a blank line (its fixed wordings in the
// interface language too, see TranslateReason).
std::string CustomerMessageText(const TQuoteOutcome& outcome);

}  // namespace quintrel
