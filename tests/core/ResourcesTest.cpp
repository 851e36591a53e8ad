// Embedded resources: present names give their bytes, absent names fail cleanly.
#include <gtest/gtest.h>

#include "core/Resources.h"

namespace quintrel {
namespace {

TEST(Resources, TranslationTablesAreEmbedded) {
  for (const char* name : {"LANGEN", "LANGDE", "LANGFR"}) {
    std::string bytes;
    EXPECT_TRUE(LoadResource(name, bytes)) << name;
    EXPECT_NE(FindResource(name), nullptr) << name;
  }
}

TEST(Resources, MissingNameIsAFailureNotACrash) {
  std::string bytes = "stale";
  EXPECT_FALSE(LoadResource("NO_SUCH_RESOURCE", bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(FindResource(""), nullptr);
}

}  // namespace
}  // namespace quintrel
