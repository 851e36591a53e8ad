// Reasons as values: arguments go where the key names them, a cause follows
// in parentheses, a translation applies to every key and to no argument.
#include <gtest/gtest.h>

#include <string>

#include "core/Result.h"

namespace quintrel {
namespace {

TEST(Reason, ArgumentsGoWhereTheKeyNamesThem) {
  struct Case {
    TReason reason;
    const char* text;
  } cases[] = {
      {TReason("Field error #3"), "Field error #3"},
      {TReason("format version %1 is outside 1 to %2", {"404", "403"}), "format version 404 is outside 1 to 403"},
      {TReason("%2 before %1", {"a", "b"}), "b before a"},
      {TReason("missing %2", {"one"}), "missing "},  // an argument not given is left out
      {TReason("100% sure, %x"), "100% sure, %x"},    // only %1 .. %9 name arguments
  };
  for (const Case& c : cases) EXPECT_EQ(c.reason.Text(), c.text) << c.reason.Key();
}

TEST(Reason, ACauseFollowsAndTranslationsTouchKeysOnly) {
  const TReason reason = TReason("cannot be deciphered (%1)", {"damaged"}).Because(TReason("Field error #%1", {"3"}));
  EXPECT_EQ(reason.Text(), "cannot be deciphered (damaged) (Field error #3)");
  ASSERT_NE(reason.Cause(), nullptr);
  EXPECT_EQ(reason.Cause()->Key(), "Field error #%1");
  EXPECT_EQ(reason.Text([](const std::string& key) { return "[" + key + "]"; }),
            "[cannot be deciphered (damaged)] ([Field error #3])");
  EXPECT_EQ(reason, TReason("cannot be deciphered (%1)", {"damaged"}).Because(TReason("Field error #%1", {"3"})));
  EXPECT_NE(reason, TReason("cannot be deciphered (%1)", {"damaged"}));
}

TEST(Result, SuccessOrAFailureWithItsReason) {
  const TResult success;
  EXPECT_TRUE(success);
  const TResult failure = TReason("no such file");
  EXPECT_FALSE(failure);
  EXPECT_EQ(failure.Reason().Text(), "no such file");
  EXPECT_DEATH((void)success.Reason(), "did not fail");
}

}  // namespace
}  // namespace quintrel
