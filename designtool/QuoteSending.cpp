// The quote request over the design tool. The request itself (checks,
// files, post, messages) lives with the quote code; here are only the
// tool's data and the panels around it.
#include "designtool/QuoteSending.h"

#include "core/Messages.h"
#include "designtool/DesignTool.h"
#include "designtool/DesignToolHost.h"
#include "render/Capture.h"
#include "render/Renderer.h"
#include "storage/Project.h"
#include "ui/GLLayout.h"

namespace quintrel {

const TBTLQuoteForm& TDesignToolQuoteHost::QuoteForm() const { return tool_.document.QuoteForm; }
const TBTLShed& TDesignToolQuoteHost::Shed() const { return tool_.document.Shed(); }
const TBTLObject& TDesignToolQuoteHost::Colors() const { return tool_.document.Colors(); }
bool TDesignToolQuoteHost::SendConfirmation() const { return tool_.sendConfirmation != 0; }
const TSiteValues* TDesignToolQuoteHost::Site() const { return &tool_.document.Site; }
const TPriceList* TDesignToolQuoteHost::PriceList() const { return tool_.priceList.List(); }

std::string TDesignToolQuoteHost::UserFilePath(std::string_view baseName) {
  return quintrel::UserFilePath(baseName);
}

TResult TDesignToolQuoteHost::SaveProject(const std::string& path) {
  return quintrel::SaveProject(path, tool_.SyncedDocument());
}

std::string TDesignToolQuoteHost::MakePreview(const std::string& folder) {
  std::string path = quintrel::MakePreview(folder);
  if (progressShown_) {
    tool_.ShowLayout("QuoteProgress");
    RenderFrame();
  }
  return path;
}

void TDesignToolQuoteHost::OpenProgressPanel(const std::string& status) {
  menuBefore_ = tool_.OpenMenuItem();
  tool_.HideLayout("Quote");
  tool_.HideLayout("Estimate");
  if (TGLLayout* progress = tool_.FindLayout("QuoteProgress")) progress->SetCaption("ZW", status);
  tool_.ShowLayout("QuoteProgress");
  progressShown_ = true;
  RenderFrame();
}

void TDesignToolQuoteHost::ShowProgress(std::uint64_t sent, std::uint64_t total) {
  tool_.Host()->ShowTransferGauge(sent, total);
  RenderFrame();
}

void TDesignToolQuoteHost::CloseProgressPanel() {
  tool_.Host()->HideTransferGauge();
  tool_.HideLayout("QuoteProgress");
  progressShown_ = false;
  // Rebuilds the visible layouts as they were: the preview capture closed
  // every menu.
  tool_.OpenMenu(menuBefore_);
  RenderFrame();
}

TQuoteOutcome SendQuoteFromTool(TBuildingToolLayout& tool, const TQuoteService& service) {
  TDesignToolQuoteHost host(tool);
  const TQuoteOutcome outcome = SendQuoteRequest(host, service);
  // The customer clicked here: here the outcome is told.
  ShowMessage(CustomerMessageText(outcome));
  return outcome;
}

TQuoteOutcome SendQuoteFromTool(TBuildingToolLayout& tool) {
  return SendQuoteFromTool(tool, QuoteServiceFromSettings());
}

}  // namespace quintrel
