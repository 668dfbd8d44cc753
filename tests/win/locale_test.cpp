// The user's decimal separator, as Windows gives it.
#include "toolkit/locale.h"

#include <gtest/gtest.h>

TEST(UserDecimalSeparator, IsOneOfTheUsualSeparators) {
  const char separator = velmora::UserDecimalSeparator();
  EXPECT_TRUE(separator == '.' || separator == ',') << separator;
}
