/*
 * Checks that SpareTokens hands back the kept token whose number of readings is nearest the count
 * asked for, gives a fresh token when none is kept, and that trim keeps only the tokens with
 * fewest readings.
 */
#include "analysis/spare_tokens.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvo::analysis {
namespace {

// Builds a token with n empty readings; its text names which token a later take returns.
Token with_readings(std::size_t n, std::string text) {
  Token t;
  t.text = std::move(text);
  t.readings.resize(n);
  return t;
}

TEST(SpareTokens, TakesTheNearestCountAndAFreshTokenWhenNoneIsKept) {
  SpareTokens spare;
  EXPECT_TRUE(spare.take(3).readings.empty());
  spare.put(with_readings(0, "none"));
  spare.put(with_readings(2, "two"));
  spare.put(with_readings(7, "seven"));
  spare.put(with_readings(40, "forty"));  // past the lists of single counts
  EXPECT_EQ(spare.take(2).text, "two");
  // No token holds 5 readings, so the next larger count, 7, is taken.
  EXPECT_EQ(spare.take(5).text, "seven");
  EXPECT_EQ(spare.take(100).text, "forty");
  EXPECT_EQ(spare.take(1).text, "none");  // a count below every other: no wrap past 0
  EXPECT_TRUE(spare.empty());
}

TEST(SpareTokens, TrimKeepsTheTokensWithFewestReadings) {
  SpareTokens spare;
  for (std::size_t n : {9, 1, 50, 3, 1}) spare.put(with_readings(n, std::to_string(n)));
  spare.trim(3);
  ASSERT_EQ(spare.size(), 3u);
  EXPECT_EQ(spare.take(1).readings.size(), 1u);
  EXPECT_EQ(spare.take(1).readings.size(), 1u);
  // Of 9, 1, 50, 3 and 1, trim kept 1, 1 and 3, so the last token left has 3 readings.
  EXPECT_EQ(spare.take(100).readings.size(), 3u);
  EXPECT_TRUE(spare.empty());
}

}  // namespace
}  // namespace kelvo::analysis
