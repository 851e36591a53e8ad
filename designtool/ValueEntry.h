// Typed values: the buttons beside the sliders (names beginning with "B"),
// the post count ("CntColumnValue") and the module count ("NMods") open the
// value entry dialog near the pointer, prefilled with the current value; its
// acceptance checks the typed whole number, clamps it to the control's
// limits, stores it in the carport and regenerates. The dialog itself is the
// window's (through the host); what it shows and takes is decided here.
#pragma once

#include <string>

#include "designtool/DesignToolHost.h"

namespace quintrel {

class TBuildingToolLayout;
class TGLButton;
struct TBuildingParam;

// A whole number as typed: blanks around it and a sign allowed, nothing
// else, and within 32 bits. False for anything else.
bool ParseTypedInteger(const std::string& text, int& value);

// The conversion error shown for a text that is no whole number.
std::string InvalidIntegerMessage(const std::string& text);

class TValueEntry {
 public:
  explicit TValueEntry(TBuildingToolLayout& tool) : tool_(tool) {}
  TValueEntry(const TValueEntry&) = delete;
  TValueEntry& operator=(const TValueEntry&) = delete;

  // The click of any entry button: dispatches on its name.
  void Open(const TGLButton& button);
  // The eight buttons beside the sliders. Clears the additional beams (also
  // when the dialog is then cancelled); a shift button without a selected
  // post opens nothing. False when nothing was opened.
  bool OpenValueDialog(const TGLButton& button);
  void OpenPostCountDialog(const TGLButton& button);
  void OpenModuleCountDialog(const TGLButton& button);

  // The dialog's acceptance with the typed text (Windows-1250). True when
  // the value was taken (the dialog closes); false leaves everything as it
  // was and the dialog open: a text that is no whole number (the conversion
  // error is shown), a shift or post count without a selected post, or no
  // requester.
  bool AcceptValue(const std::string& typed);

  // The button that opened the dialog last ("" before the first).
  const std::string& Requester() const { return requester_; }
  // What the dialog was filled with last.
  const TValueEntryTexts& Texts() const { return texts_; }

 private:
  void Show(const std::string& button, TValueEntryTexts texts);
  // Which entry of the field a requester works on.
  int FieldIndex(const TBuildingParam& param) const;

  TBuildingToolLayout& tool_;
  std::string requester_;
  TValueEntryTexts texts_;
};

}  // namespace quintrel
