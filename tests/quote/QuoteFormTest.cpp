// The customer's quote data: empty at first with own mounting chosen, and
// filled in once both a name and an e-mail address are given.
#include <gtest/gtest.h>

#include "quote/QuoteForm.h"

namespace quintrel {
namespace {

TEST(QuoteForm, StartsEmptyWithOwnMounting) {
  const TBTLQuoteForm form;
  for (const std::string* text : {&form.Name, &form.Email, &form.Phone, &form.Address, &form.Town, &form.PostCode,
                                  &form.Province, &form.Remarks, &form.Country})
    EXPECT_TRUE(text->empty());
  EXPECT_EQ(form.OwnMounting, 1);
  EXPECT_FALSE(form.IsFilledIn());
}

TEST(QuoteForm, FilledInNeedsNameAndEmail) {
  struct TCase {
    const char* name;
    const char* email;
    bool filled;
  };
  for (const TCase& c : {TCase{"Jan", "", false}, TCase{"", "jan@example.com", false},
                         TCase{"Jan", "jan@example.com", true}}) {
    TBTLQuoteForm form;
    form.Name = c.name;
    form.Email = c.email;
    form.Phone = "123";
    EXPECT_EQ(form.IsFilledIn(), c.filled) << c.name << "/" << c.email;
  }
}

}  // namespace
}  // namespace quintrel
