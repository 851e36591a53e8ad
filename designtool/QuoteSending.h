// The quote request as the design tool runs it (the quote panel's "Send" and
// Ctrl+B): the design, the customer's data and the confirmation box handed
// to the request, the project copy and preview written from the tool, and
// the panel changes the customer sees while it runs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "quote/QuoteRequest.h"

namespace quintrel {

class TBuildingToolLayout;

class TDesignToolQuoteHost final : public TQuoteRequestHost {
 public:
  explicit TDesignToolQuoteHost(TBuildingToolLayout& tool) : tool_(tool) {}

  const TBTLQuoteForm& QuoteForm() const override;
  const TBTLShed& Shed() const override;
  const TBTLObject& Colors() const override;
  bool SendConfirmation() const override;
  const TSiteValues* Site() const override;
  // The list the estimate panel shows, once read.
  const TPriceList* PriceList() const override;

  std::string UserFilePath(std::string_view baseName) override;
  TResult SaveProject(const std::string& path) override;
  // The capture closes every menu; the progress panel is shown again
  // afterwards, as the request is still running.
  std::string MakePreview(const std::string& folder) override;

  // Remembers the open menu, hides "Quote" and shows "QuoteProgress" with
  // `status` in its "ZW" text.
  void OpenProgressPanel(const std::string& status) override;
  // The main window's transfer gauge, then a frame.
  void ShowProgress(std::uint64_t sent, std::uint64_t total) override;
  // The gauge hides, "QuoteProgress" goes and the menu open before the
  // request comes back (the quote panel when the request came from it).
  void CloseProgressPanel() override;

 private:
  TBuildingToolLayout& tool_;
  std::string menuBefore_;
  bool progressShown_ = false;
};

// The whole request from the design tool with the service of the settings
// ("quote_url"), or with `service`; the customer is told the outcome.
TQuoteOutcome SendQuoteFromTool(TBuildingToolLayout& tool);
TQuoteOutcome SendQuoteFromTool(TBuildingToolLayout& tool, const TQuoteService& service);

}  // namespace quintrel
