// Shared by the quote tests: the start-up design, the interface language set
// for one test and put back to Polish afterwards, and the customer's data.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/Text.h"
#include "i18n/Localisation.h"
#include "model/RailingManager.h"
#include "document/DesignDocument.h"

namespace quintrel::testing {

// Loads the translation tables once per test program.
inline void LoadTranslationTables() {
  static const bool loaded = InitLanguage("quintrel");
  ASSERT_TRUE(loaded);
}

class ScopedLanguage {
 public:
  explicit ScopedLanguage(const char* code) { SetInterfaceLanguage(code); }
  ~ScopedLanguage() { SetInterfaceLanguage("PL"); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

inline TBTLQuoteForm SampleCustomer() {
  TBTLQuoteForm form;
  form.Name = FromUtf8("Zofia Łęcka");
  form.Email = "zofia@example.com";
  form.Phone = "+48 600 100 200";
  form.Address = FromUtf8("ul. Ogrodowa 5");
  form.Town = FromUtf8("Łódź");
  form.PostCode = "90-001";
  form.Province = FromUtf8("łódzkie");
  form.Country = "PL: Polska";
  form.Remarks = "Prosimy o kontakt po 16.";
  form.OwnMounting = 0;
  return form;
}

// Switches the first slot that `panel` offers; false when there is none.
inline bool SwitchFirstSlot(TBTLShed& shed, TAddOnPanel panel) {
  for (int i = 0; i < shed.AddOns->Count(); ++i)
    if (shed.AddOns->Slot(i)->Kind == PanelKind(panel)) return shed.AddOns->SwitchAt(i, panel);
  return false;
}

}  // namespace quintrel::testing
