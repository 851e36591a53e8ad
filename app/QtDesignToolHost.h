// The design tool's window services over Qt: window commands on the main
// window, the pointer shape, the photo dialog, the small forms and a
// monotonic clock.
#pragma once

#include <functional>
#include <string>

#include "designtool/DesignToolHost.h"

namespace quintrel {

class TMainF;
class TPlaceF;
class TDateF;

// "Name|*.ext" (the filter text the program's dialogs have always used,
// pairs separated by '|') as a Qt file-dialog filter: "Name (*.ext)", one
// pair a line. A text without '|' is taken as a pattern.
std::string QtFileFilter(const std::string& filter);

class TQtDesignToolHost final : public TDesignToolHost {
 public:
  explicit TQtDesignToolHost(TMainF& window) : window_(window) {}

  void MinimiseWindow() override;
  void CloseWindow() override;
  void ShowFullScreen(bool on) override;
  bool ClientSize(int& width, int& height) const override;
  void SetPointerShape(TPointerShape shape) override;
  std::uint32_t TickCount() const override;
  void CopyToClipboard(const std::string& text) override;
  bool ChoosePhotoFile(const std::string& title, const std::string& filter, std::string& path) override;
  void ShowCustomerForm(const std::string& name, const std::string& mail) override;
  void TranslateCustomerForm() override;
  // The place and date windows (TPlaceF, TDateF), modal.
  bool ChoosePlace(TSiteValues& site, const TMKList<TBTLLocation>& places) override;
  bool ChooseDate(double& dateTime) override;
  void ShowTransferGauge(std::uint64_t sent, std::uint64_t total) override;
  void HideTransferGauge() override;
  // The value entry is TSizeF, centred on the pointer.
  void ShowValueEntry(const TValueEntryTexts& texts,
                      std::function<bool(const std::string& typed)> accept) override;

 private:
  TMainF& window_;
  // Made on first use, owned by the main window (their Qt parent).
  TPlaceF* placeForm_ = nullptr;
  TDateF* dateForm_ = nullptr;
};

}  // namespace quintrel
