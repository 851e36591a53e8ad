// quintrel-tool send: the whole quote request without a window. The project
// copy goes to the per-user folder as in the program, the preview is drawn
// offscreen at the window's size, and the outcome is printed instead of
// shown in a message box.
#include <memory>
#include <optional>
#include <string>

#include "core/Messages.h"
#include "core/Text.h"
#include "core/Vector.h"
#include "quote/QuoteRequest.h"
#include "render/BuildingFrameClient.h"
#include "render/Capture.h"
#include "render/Graphics.h"
#include "render/HeadlessRenderer.h"
#include "render/Renderer.h"
#include "storage/Project.h"
#include "tools/quintrel-tool/ToolCommands.h"

namespace quintrel {
namespace {

// The preview is the view of the program's window at its start-up size.
constexpr int kPreviewWidth = 850;
constexpr int kPreviewHeight = 500;

struct TSendOptions {
  TSourceOptions Source;
  std::string Url;
  std::optional<std::string> Name;
  std::optional<std::string> Mail;
};

class TToolQuoteHost final : public TQuoteRequestHost {
 public:
  explicit TToolQuoteHost(TDesignDocument& design) : design_(design) {}

  const TBTLQuoteForm& QuoteForm() const override { return design_.QuoteForm; }
  const TBTLShed& Shed() const override { return design_.Shed(); }
  const TBTLObject& Colors() const override { return design_.Colors(); }
  // The quote panel's box starts ticked.
  bool SendConfirmation() const override { return true; }

  std::string UserFilePath(std::string_view baseName) override { return quintrel::UserFilePath(baseName); }
  TResult SaveProject(const std::string& path) override { return quintrel::SaveProject(path, design_); }
  // The OpenGL context exists only while the preview is drawn, and only
  // when the request gets that far.
  std::string MakePreview(const std::string& folder) override {
    std::unique_ptr<THeadlessRenderer> headless = THeadlessRenderer::Create(kPreviewWidth, kPreviewHeight, Error);
    if (!headless) {
      Error = "no OpenGL context for the preview: " + Error;
      return {};
    }
    TBuildingFrameClient client(design_);
    Renderer->SetFrameClient(&client);
    client.ApplyDesign(*Graphics);
    design_.Shed().BillboardYaw = DegToRad(90 - Graphics->Rig->Angle - Graphics->GroundAngle);
    design_.Shed().PlaceBillboards();
    // The frame the program would have shown before: the capture's frame
    // takes its background light from it.
    Graphics->RebuildLists = 1;
    Renderer->RenderFrame(*Graphics);
    std::string path = quintrel::MakePreview(folder);
    Renderer->SetFrameClient(nullptr);
    if (path.empty()) Error = "the preview could not be drawn or written";
    return path;
  }

  std::string Error;

 private:
  TDesignDocument& design_;
};

int RunSend(TSendOptions& o) {
  TDesignDocument design;
  std::string error;
  if (!LoadDesign(o.Source.Get(), design, error)) return Fail(error);
  if (o.Name) design.QuoteForm.Name = FromUtf8(*o.Name);
  if (o.Mail) design.QuoteForm.Email = FromUtf8(*o.Mail);

  TQuoteService service = QuoteServiceFromSettings();
  service.Url = o.Url;
  TToolQuoteHost host(design);
  // The outcome says what the program would tell the customer; the tool
  // reports in one line of its own, and keeps anything the preview's
  // drawing would show in a message box out of it.
  MessageCapture messages;
  const TQuoteOutcome outcome = SendQuoteRequest(host, service);
  if (!outcome.Sent)
    return Fail("the quote request was not accepted: " + outcome.Reason +
                (host.Error.empty() ? std::string() : " (" + host.Error + ")"));
  std::cout << "OK\n";
  return 0;
}

}  // namespace

TToolCommand AddSendCommand(CLI::App& app) {
  CLI::App* sub = app.add_subcommand("send", "send the quote request to the quote service");
  auto o = std::make_shared<TSendOptions>();
  o->Source.AddTo(sub);
  sub->add_option("--url", o->Url, "the quote service's address (http or https)")->required();
  sub->add_option("--name", o->Name, "the customer's name, instead of the one stored with the design");
  sub->add_option("--mail", o->Mail, "the customer's e-mail address, instead of the stored one");
  return {sub, [o] { return RunSend(*o); }};
}

}  // namespace quintrel
