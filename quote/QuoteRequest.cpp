// The quote request from the customer's click to the message that reports
// its outcome.
#include "quote/QuoteRequest.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "core/Resources.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "i18n/Localisation.h"
#include "i18n/ReasonText.h"
#include "quote/Base128.h"
#include "quote/BillBlock.h"
#include "quote/QuoteDocument.h"
#include "quote/ShadeBlock.h"

namespace quintrel {
namespace {

constexpr const char* kOctetStream = "application/octet-stream";
// Used when quote_timeout is unset or below one second.
constexpr long kDefaultStallSeconds = 60;

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
  // An existing file is truncated, so an older, longer file leaves no tail behind; the stream's
  // state after the write tells whether it succeeded.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

// An answer shown in a reason: control characters spelled out, cut short.
std::string Printable(std::string_view text) {
  std::string out;
  // At most the first 80 bytes are shown: a 100-byte answer gives 80 characters and "...". Bytes
  // from 0x80 up compare as unsigned and pass unchanged.
  for (char c : text.substr(0, 80)) {
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (static_cast<unsigned char>(c) < 0x20) out += '?';
    else out += c;
  }
  if (text.size() > 80) out += "...";
  return out;
}

// A text for one line of a mail header: line breaks and other control
// characters (from a project file, say) become blanks, so nothing the
// customer's data holds can start a header line of its own at the service.
std::string SingleLine(std::string text) {
  // DEL (0x7F) is blanked as well as everything below 0x20, tabs and line breaks included.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return text;
}

bool RemoveFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  // Errors are ignored. The result is whether the path is gone afterwards, so a file that never
  // existed counts as removed.
  return !std::filesystem::exists(path, ignored);
}

std::string FolderOf(const std::string& path) {
  // Appending an empty part ends the folder with a separator, so a file name can be joined with
  // plain string concatenation: "/u/a/p" gives "/u/a/".
  return (std::filesystem::path(path).parent_path() / "").string();
}

// Composes both documents and the subject and posts them.
TQuoteOutcome ComposeAndPost(TQuoteRequestHost& host, const TQuoteService& service, TQuoteRequest& request) {
  const TBTLQuoteForm& form = host.QuoteForm();
  std::vector<std::string> lines;
  // The template is loaded once and serves both documents. So does the customer block, which does
  // not depend on the bilingual flag.
  if (!LoadQuoteTemplate(request.Language, lines))
    return {false, std::string("the template ") + QuoteTemplateResource(request.Language) + " is missing"};
  const std::string customerBlock = BuildCustomerBlock(form);
  const TSiteValues* site = host.Site();
  // The shade is computed once, and only when the host knows the site; without a site both
  // documents get an empty shade block.
  const std::optional<TSeasonalShade> shade =
      site ? std::optional<TSeasonalShade>(SeasonalShade(host.Shed(), *site)) : std::nullopt;
  // The bilingual pass fills Document for the firm; the other pass fills CustomerDocument in the
  // customer's language only.
  for (bool bilingual : {true, false}) {
    const std::string details = BuildConstructionBlock(host.Shed(), host.Colors(), form, bilingual) +
                                BuildBillBlock(host.Shed(), form, host.PriceList(), bilingual);
    const std::string shadeBlock = shade ? BuildShadeBlock(*shade, site->cityName, bilingual) : std::string();
    (bilingual ? request.Document : request.CustomerDocument) =
        ComposeQuoteDocument(lines, customerBlock, details, form.Name, bilingual, shadeBlock);
  }
  // QuoteSubject works in Windows-1250, so the subject is converted to UTF-8 for sending. So is
  // the name, after it is made a single line.
  request.Subject = ToUtf8(QuoteSubject(host.Shed().Name, form, LocalDateTimeText()));
  request.CustomerName = ToUtf8(SingleLine(form.Name));
  // The callback holds the host by reference; it is called only while PostQuote runs.
  return PostQuote(request, service, [&host](std::uint64_t sent, std::uint64_t total) {
    host.ShowProgress(sent, total);
  });
}

}  // namespace

TQuoteService QuoteServiceFromSettings() {
  TQuoteService service;
  service.Url = GetSetting("quote_url", "");
  const double seconds = ParseNumber(GetSetting("quote_timeout", ""), 0);
  // The timeout is cut to whole seconds: "2.7" gives 2, while "0.5" or an unset value gives 60.
  service.Options.StallTimeout = seconds >= 1 ? static_cast<long>(seconds) : kDefaultStallSeconds;
  return service;
}

std::string QuoteLanguage(std::string_view interfaceLanguage) {
  for (const char* code : {"PL", "EN", "DE", "FR"})
    if (interfaceLanguage == code) return code;
  return "PL";
}

std::string QuoteSubject(std::string_view carportName, const TBTLQuoteForm& form, std::string_view dateTime) {
  // Only the opening wording passes through FromUtf8 before Translate; "dla" holds only ASCII
  // letters.
  return SingleLine(Translate(FromUtf8("Zapytanie o wycenę zadaszenia")) + " " + std::string(carportName) + " " +
                    Translate("dla") + " " + form.Name + " (" + form.Email + ") [" + std::string(dateTime) + "]");
}

std::string LocalDateTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

bool BuildQuoteParts(const TQuoteRequest& request, std::vector<TFormPart>& parts, std::string& error) {
  parts.clear();
  // The two documents and the subject are base-128 encoded, and the other fields go as plain text.
  // "ver" is always "PL" and "veric" always empty.
  parts.push_back(TFormPart::Field("data", EncodeBase128(request.Document)));
  parts.push_back(TFormPart::Field("data2", EncodeBase128(request.CustomerDocument)));
  parts.push_back(TFormPart::Field("t", EncodeBase128(request.Subject)));
  parts.push_back(TFormPart::Field("lang", QuoteLanguage(request.Language)));
  parts.push_back(TFormPart::Field("ver", "PL"));
  parts.push_back(TFormPart::Field("veric", ""));
  // Without the confirmation, the "conf" field is left out entirely rather than sent as 0.
  if (request.Confirmation) parts.push_back(TFormPart::Field("conf", "1"));
  parts.push_back(TFormPart::Field("rname", request.CustomerName));
  struct TFile {
    const char* name;
    const std::string& path;
    const char* what;
  };
  for (const TFile& file : {TFile{"f1", request.PreviewPath, "preview"}, TFile{"f2", request.LogoPath, "logo"},
                            TFile{"f3", request.ProjectPath, "project file"}}) {
    std::string content;
    // The files are checked in the order preview, logo, project, and the first that is missing or
    // unreadable stops the build. The parts are cleared, so a caller never gets a partial list.
    if (file.path.empty() || !ReadWholeFile(file.path, content)) {
      error = file.path.empty() ? std::string("there is no ") + file.what
                                : std::string("cannot read the ") + file.what + " '" + file.path + "'";
      parts.clear();
      return false;
    }
    parts.push_back(TFormPart::File(file.name, std::filesystem::path(file.path).filename().string(), kOctetStream,
                                    std::move(content)));
  }
  parts.push_back(TFormPart::Field("f3n", std::filesystem::path(request.ProjectPath).filename().string()));
  return true;
}

TQuoteOutcome PostQuote(const TQuoteRequest& request, const TQuoteService& service,
                        const TUploadProgress& progress) {
  std::vector<TFormPart> parts;
  std::string error;
  if (!BuildQuoteParts(request, parts, error)) return {false, error};
  // The boundary is drawn only after all the parts exist, since it must not occur in any of their
  // contents.
  const std::string boundary = MultipartBoundary(parts);
  std::string body;
  if (!BuildMultipartBody(parts, boundary, body, error)) return {false, error};
  parts.clear();  // the body holds it all now

  if (progress) progress(0, body.size());
  const TPostResponse response =
      HttpPost(service.Url, body, MultipartContentType(boundary), service.Options, progress);
  // The checks run in order: no answer at all, then a status outside 200 to 299, then a body other
  // than exactly "OK". An answer of "OK" followed by a line break fails, and Printable shows the
  // break spelled out.
  if (!response.Answered) return {false, "no answer from " + service.Url + ": " + response.Error};
  if (response.Status < 200 || response.Status > 299)
    return {false, "the quote service answered with HTTP status " + std::to_string(response.Status)};
  if (response.Body != "OK")
    return {false, "the quote service answered '" + Printable(response.Body) + "' instead of 'OK'"};
  return {true, {}};
}

TQuoteOutcome SendQuoteRequest(TQuoteRequestHost& host, const TQuoteService& service) {
  const TReason failed(FromUtf8("Wystąpił problem przy wysłaniu zapytania!"));
  // These two checks run before the progress panel opens, so an early failure leaves the panels as
  // they were; each check carries its own message.
  if (!host.QuoteForm().IsFilledIn())
    return {false, "the customer's name or e-mail address is empty",
            TReason(FromUtf8("Proszę wypełnić pola do zapytania!"))};
  if (service.Url.empty()) {
    const std::string reason =
        "no quote service address is set (setting quote_url in " + SettingsFilePath() +
        " or the environment variable QUINTREL_QUOTE_URL)";
    // This is the only failure here that attaches a cause to the general message; the cause names
    // where the address is set.
    return {false, reason, failed.Because(TReason(reason))};
  }

  TQuoteRequest request;
  request.ProjectPath = host.UserFilePath(kQuoteProjectBaseName);
  // The old copy must be gone before SaveProject writes a new one. If it cannot be removed, the
  // request stops before anything is written.
  if (!RemoveFile(request.ProjectPath))
    return {false, "an old project copy '" + request.ProjectPath + "' can't be removed",
            TReason(FromUtf8("Wystąpił błąd. Spróbuj ponownie!"))};
  const std::string folder = FolderOf(request.ProjectPath);
  const std::string previewTarget = folder + kQuotePreviewFileName;

  TQuoteOutcome outcome;
  host.OpenProgressPanel(Translate(FromUtf8("Wysyłanie zapytania")));
  try {
    // The save result is checked only after the preview and the logo, so every file is attempted
    // before a failure is reported.
    const bool saved = static_cast<bool>(host.SaveProject(request.ProjectPath));
    // A preview left over from an earlier request must never go out with
    // this one.
    RemoveFile(previewTarget);
    request.PreviewPath = host.MakePreview(folder);
    // A path returned for a file that does not exist is treated as no preview.
    if (!request.PreviewPath.empty() && !std::filesystem::exists(request.PreviewPath)) request.PreviewPath.clear();
    std::string logo;
    request.LogoPath = folder + kQuoteLogoFileName;
    // A missing LOGO resource and a failed write both clear the path, which the checks below
    // report as an unwritten logo.
    if (!LoadResource("LOGO", logo) || !WriteWholeFile(request.LogoPath, logo)) request.LogoPath.clear();
    request.Language = QuoteLanguage(InterfaceLanguage());
    request.Confirmation = host.SendConfirmation();

    if (!saved)
      outcome = {false, "the project copy '" + request.ProjectPath + "' could not be written"};
    else if (request.PreviewPath.empty())
      outcome = {false, "no preview of the design could be made"};
    else if (request.LogoPath.empty())
      outcome = {false, "the logo could not be written"};
    else
      outcome = ComposeAndPost(host, service, request);
  } catch (const std::exception& e) {
    // Catching here lets the cleanup and the panel closing below run even when a step throws; the
    // exception's text becomes the reason.
    outcome = {false, e.what()};
  }

  // Cleanup runs whatever the outcome. The preview is removed both under the fixed target name and
  // at the path the host returned, which may differ.
  RemoveFile(request.ProjectPath);
  RemoveFile(previewTarget);
  if (!request.PreviewPath.empty()) RemoveFile(request.PreviewPath);
  // This replaces any message set above, so from here on a failure reaches the customer as the
  // general message without a cause.
  outcome.Message = outcome.Sent ? TReason(FromUtf8("Zapytanie o wycenę wysłano poprawnie!")) : failed;
  host.CloseProgressPanel();
  return outcome;
}

TQuoteOutcome SendQuoteRequest(TQuoteRequestHost& host) { return SendQuoteRequest(host, QuoteServiceFromSettings()); }

std::string CustomerMessageText(const TQuoteOutcome& outcome) {
  std::string text = Translate(outcome.Message.Key());
  if (const TReason* detail = outcome.Message.Cause())
    text += "\n\n" + TranslateReason(detail->Text(), TextEncoding::Windows1250);
  return text;
}

}  // namespace quintrel
