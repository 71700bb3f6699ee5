/*
 * Converts BigInteger, DateTime and TimeSpan to Json and back, pinning the written form as well as
 * the value read. A big integer becomes decimal text, a DateTime an object with ticks and kind, a
 * TimeSpan a bare number. Reading accepts a few looser forms, and input of the wrong kind or range
 * ends in Json::type_error.
 */
#include "platform/core/JsonConverters.h"

#include <gtest/gtest.h>

namespace Corvel::Platform {
namespace {

TEST(JsonConvertersTest, RoundTripsCoreValues) {
  const BigInteger coins = BigInteger::Pow(10, 40) + 7;
  Json json = coins;
  EXPECT_EQ(json, "10000000000000000000000000000000000000007");
  EXPECT_EQ(json.get<BigInteger>(), coins);

  // The three extra ticks show up as the final 3 of the written count, so rounding to a coarser
  // unit would fail here.
  const DateTime stamp = DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Local).AddTicks(3);
  json = stamp;
  EXPECT_EQ(json.dump(), R"({"ticks":638452192890000003,"kind":"Local"})");
  EXPECT_EQ(json.get<DateTime>().Ticks(), stamp.Ticks());
  EXPECT_EQ(json.get<DateTime>().Kind(), DateTimeKind::Local);

  json = TimeSpan(-12345);
  EXPECT_EQ(json, -12345);
  EXPECT_EQ(json.get<TimeSpan>(), TimeSpan(-12345));
}

TEST(JsonConvertersTest, ReadsLenientFormsOfBigIntegers) {
  EXPECT_EQ(Json(42).get<BigInteger>(), 42);
  EXPECT_EQ(Json(-42).get<BigInteger>(), -42);
  EXPECT_EQ(Json(UINT64_MAX).get<BigInteger>(), BigInteger(UINT64_MAX));
  EXPECT_EQ(Json::parse(R"({"ticks": 5})").get<DateTime>().Kind(), DateTimeKind::Unspecified);
}

TEST(JsonConvertersTest, WrongFormsThrowTypeErrors) {
  EXPECT_THROW(Json("12x").get<BigInteger>(), Json::type_error);
  EXPECT_THROW(Json(1.5).get<BigInteger>(), Json::type_error);
  EXPECT_THROW(Json::parse(R"({"ticks": "5"})").get<DateTime>(), Json::type_error);
  EXPECT_THROW(Json::parse(R"({"ticks": -1})").get<DateTime>(), Json::type_error);
  EXPECT_THROW(Json::parse(R"({"ticks": 3155378976000000000})").get<DateTime>(), Json::type_error);
  EXPECT_THROW(Json::parse(R"({"ticks": 5, "kind": "Mars"})").get<DateTime>(), Json::type_error);
  EXPECT_THROW(Json(1.5).get<TimeSpan>(), Json::type_error);
  // UINT64_MAX does not fit a signed 64-bit count and must be refused; a plain cast would turn it
  // into -1.
  EXPECT_THROW(Json(UINT64_MAX).get<TimeSpan>(), Json::type_error);
}

}  // namespace
}  // namespace Corvel::Platform
