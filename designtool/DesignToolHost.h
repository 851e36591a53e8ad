// What the design tool asks of the window it lives in: window commands, the
// pointer shape, the small forms and the clock.
// The desktop program implements it over Qt; tests and the command-line tool
// use the quiet default, so nothing here may be required for drawing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/MKList.h"
#include "site/Places.h"
#include "site/SiteValues.h"

namespace quintrel {

enum class TPointerShape : std::uint8_t { Arrow, PointingHand };

// The value entry dialog's texts, Windows-1250 and already translated.
struct TValueEntryTexts {
  std::string Caption;  // the window title ("Wprowad\x9F warto\x9C\xE6")
  std::string Label;    // above the field, e.g. "Szeroko\x9C\xE6 [cm]"
  std::string Value;    // the field's start text
  std::string Accept;   // "Akceptuj"
  std::string Cancel;   // "Anuluj"
};

class TDesignToolHost {
 public:
  virtual ~TDesignToolHost() = default;

  // The window controls drawn by the design tool.
  virtual void MinimiseWindow() {}
  virtual void CloseWindow() {}
  // Maximises the window without its rounded region (on) or restores the
  // 850 x 500 rounded window (off). Afterwards the design tool asks for the
  // new client size through ClientSize.
  virtual void ShowFullScreen(bool on) {}
  // The client area's size in pixels; false when the host cannot tell (the
  // design tool then keeps the size it was given last).
  virtual bool ClientSize(int& width, int& height) const { return false; }

  // Web addresses go through the toolkit's URL opener (ui/InfoLinks.h).
  virtual void SetPointerShape(TPointerShape shape) {}

  // Milliseconds of a monotonic clock (the "Measure" toggle and the pause
  // after a dialog closed read it).
  virtual std::uint32_t TickCount() const { return 0; }

  // Puts the text (ASCII) on the system clipboard.
  virtual void CopyToClipboard(const std::string& text) {}

  // A photo file chosen by the customer (UTF-8 path); false when cancelled.
  // `title` and `filter` are already translated (Windows-1250).
  virtual bool ChoosePhotoFile(const std::string& title, const std::string& filter, std::string& path) {
    return false;
  }

  // The place window (TPlaceF), modal, prefilled from the site and listing
  // `places`. On acceptance the site's latitude, longitude, time zone and
  // place name are replaced and true returned; Cancel changes nothing.
  virtual bool ChoosePlace(TSiteValues& site, const TMKList<TBTLLocation>& places) { return false; }
  // The date and time window (TDateF), modal, showing `dateTime`; true with
  // the accepted date and time in it.
  virtual bool ChooseDate(double& dateTime) { return false; }

  // The customer form, shown without waiting, its right and bottom edges on
  // the main window's; the name and mail fields prefilled (Windows-1250).
  virtual void ShowCustomerForm(const std::string& name, const std::string& mail) {}
  // Lets the customer form set its captions in the current language.
  virtual void TranslateCustomerForm() {}

  // The value entry, refilled and shown without waiting, centred on the
  // pointer; an open one takes the new texts (only the last requester
  // counts). `accept` gets the typed text (Windows-1250) on acceptance and
  // returns true when the value was taken, which closes the dialog; false
  // keeps it open for a correction.
  virtual void ShowValueEntry(const TValueEntryTexts& texts, std::function<bool(const std::string& typed)> accept) {}

  // The main window's transfer gauge while a quote request posts: maximum
  // `total`, position `sent`, shown. The request blocks the interface
  // thread, so a host that paints on its event loop paints the gauge and
  // the frame here. HideTransferGauge hides it when the request is over.
  virtual void ShowTransferGauge(std::uint64_t sent, std::uint64_t total) {}
  virtual void HideTransferGauge() {}
};

}  // namespace quintrel
