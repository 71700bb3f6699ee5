// Every account call: its platform call, then its success or failure slot called with the
// answer's record at the dispatcher's turn after the message arrives.
#include "services/sdk/VantorSDKUserPayment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/JsonRecord.h"
#include "services/sdk/SDKJson.h"
#include "tests/services/sdk/SdkTestRig.h"

namespace VantorSDKNS {
namespace {

using Corvel::Testing::SdkTestRig;

// One row of the table that both the success and the failure test walk. The platform method is
// kept apart from the display name because the two can differ, as in GetBindTransferCode and
// getBindTransferCode.
struct AccountCall {
  const char* name;
  const char* platformMethod;
  // Makes the request; the success callback writes the record's log form into `heard`.
  std::function<void(VantorSDKUserPayment&, std::vector<std::string>& heard)> request;
};

// The record type is given explicitly at each use, since it cannot be deduced from the vector. It
// selects both the callback's signature and the log form that is written.
template <typename Record>
VantorSDKUserPayment::Callback<Record> Into(std::vector<std::string>& heard) {
  // Captures the vector by reference, so the vector must stay alive until the answer has been
  // delivered. The tests run their frames before it leaves scope.
  return [&heard](const Record& record) { heard.push_back("ok " + SDKJson::ForLog(record)); };
}
// The "fail " prefix lets one vector show which slot ran, so an answer that reached the wrong slot
// is visible.
VantorSDKUserPayment::FailCallback Fail(std::vector<std::string>& heard) {
  return [&heard](const State& state) { heard.push_back("fail " + SDKJson::ForLog(state)); };
}

const std::vector<AccountCall>& Calls() {
  using P = VantorSDKUserPayment;
  using H = std::vector<std::string>;
  // Built on the first call and kept for the rest of the program, which keeps the returned
  // reference valid.
  static const std::vector<AccountCall> calls = {
      {"SignOut", "signOut", [](P& p, H& h) { p.SignOut(Into<SignOutResult>(h), Fail(h)); }},
      {"autoLoginAsync", "autoLoginAsync", [](P& p, H& h) { p.autoLoginAsync(false, Into<AutoLoginResult>(h), Fail(h)); }},
      {"checkLoginAsync", "checkLoginAsync", [](P& p, H& h) { p.checkLoginAsync(Into<CheckLoginResult>(h), Fail(h)); }},
      {"loginWithTypeAsync", "loginWithTypeAsync",
       [](P& p, H& h) { p.loginWithTypeAsync(LOGIN_TYPE::FACEBOOK, Into<LoginResult>(h), Fail(h)); }},
      {"bindWithTypeAsync", "bindWithTypeAsync",
       [](P& p, H& h) { p.bindWithTypeAsync(LOGIN_TYPE::DEVICE, Into<UserInfoResult>(h), Fail(h)); }},
      {"unbindWithTypeAsync", "unbindWithTypeAsync",
       [](P& p, H& h) { p.unbindWithTypeAsync(LOGIN_TYPE::GOOGLE_PLAY, Into<UserInfoResult>(h), Fail(h)); }},
      {"getUserInfoAsync", "getUserInfoAsync", [](P& p, H& h) { p.getUserInfoAsync(Into<UserInfoResult>(h), Fail(h)); }},
      {"GetBindTransferCode", "getBindTransferCode",
       [](P& p, H& h) { p.GetBindTransferCode(Into<GetBindTransferCodeResult>(h), Fail(h)); }},
      {"GenerateTransferCode", "generateTransferCode",
       [](P& p, H& h) { p.GenerateTransferCode(Into<GenerateTransferCodeResult>(h), Fail(h)); }},
      {"BindTransferCode", "bindTransferCode",
       [](P& p, H& h) { p.BindTransferCode("STANDIN-TRANSFER-7Q2K", Into<BindTransferCodeResult>(h), Fail(h)); }},
      {"BindTransferCodeAndReLogin", "bindTransferCodeAndReLogin",
       [](P& p, H& h) { p.BindTransferCodeAndReLogin("STANDIN-TRANSFER-7Q2K", Into<LoginResult>(h), Fail(h)); }},
  };
  return calls;
}

class AccountCallsTest : public ::testing::Test {
 protected:
  // The account calls start from a logged-in session; a failed assertion here stops the test body
  // from running.
  void SetUp() override { ASSERT_TRUE(rig.RunUntilLoggedIn()); }
  SdkTestRig rig;
};

TEST_F(AccountCallsTest, EachCallReachesItsSuccessSlotAtTheTurnAfterItsMessage) {
  for (const AccountCall& call : Calls()) {
    std::vector<std::string> heard;
    // Without this, MethodsCalled would still list the calls of earlier rows and the one-element
    // comparison would fail.
    rig.library().ClearRecords();
    call.request(VantorSDKUserPayment::instance(), heard);
    EXPECT_EQ(rig.library().MethodsCalled(), (std::vector<std::string>{call.platformMethod})) << call.name;
    // Two frames cover the message's arrival and the dispatcher's turn after it. They also finish
    // this row before its vector is destroyed.
    rig.RunFrames(2);
    // Asserted rather than expected, because heard[0] is read next and an empty vector has no such
    // element.
    ASSERT_EQ(heard.size(), 1u) << call.name;
    // rfind with position 0 can match only at the start, so this checks the prefix: the success
    // slot ran and its record was written as a JSON object.
    EXPECT_EQ(heard[0].rfind("ok {", 0), 0u) << call.name << ": " << heard[0];
    EXPECT_TRUE(rig.library().violations().empty()) << call.name;
  }
}

TEST_F(AccountCallsTest, EachCallReachesItsFailureSlotWithTheState) {
  for (const AccountCall& call : Calls()) {
    std::vector<std::string> heard;
    // The failure is registered under the platform method, while its message carries the display
    // name. For the first row, signOut is refused with "refused SignOut".
    rig.library().SetFailure(call.platformMethod, 409, std::string("refused ") + call.name);
    call.request(VantorSDKUserPayment::instance(), heard);
    rig.RunFrames(2);
    // Comparing the whole vector also proves that the success slot stayed silent and the failure
    // slot ran once.
    EXPECT_EQ(heard, (std::vector<std::string>{std::string("fail {\"code\":409,\"msg\":\"refused ") + call.name + "\"}"}))
        << call.name;
  }
}

TEST_F(AccountCallsTest, AnswersReadTheirRecordsAndSyncCallsAnswerAtOnce) {
  auto& payment = VantorSDKUserPayment::instance();
  // No frame runs between these calls and their checks, so the values have to come back directly
  // and not through a message.
  EXPECT_TRUE(payment.isLogin());
  EXPECT_EQ(payment.getGameAccountId(), 100001);
  EXPECT_EQ(payment.getSessionToken(), std::optional<std::string>(rig.library().sessionToken()));

  LoginResult login;
  // Three requests are made before any frame runs, so their answers are outstanding together and
  // each must still reach its own callback. The failure slots are null because success is
  // expected.
  payment.loginWithTypeAsync(LOGIN_TYPE::GOOGLE_PLAY, [&](const LoginResult& r) { login = r; }, nullptr);
  std::string code;
  payment.GenerateTransferCode([&](const GenerateTransferCodeResult& r) { code = r.transferCode; }, nullptr);
  UserInfoResult info;
  payment.getUserInfoAsync([&](const UserInfoResult& r) { info = r; }, nullptr);
  rig.RunFrames(2);
  EXPECT_EQ(login.loginType, "GOOGLE_PLAY");
  EXPECT_EQ(login.sessionToken, rig.library().sessionToken());
  EXPECT_EQ(code, rig.library().transferCode());
  // Guards the index below: a missing entry ends the test here instead of reading past the end.
  ASSERT_EQ(info.loginInfo.size(), 1u);
  EXPECT_EQ(info.loginInfo[0].uniqeId, "standin-device-0001");

  // Takes effect at once: isLogin is already false with no frame in between.
  payment.Logout();
  EXPECT_FALSE(payment.isLogin());
  EXPECT_EQ(payment.getSessionToken(), std::optional<std::string>(""));
  // A wrong transfer code fails.
  std::vector<std::string> heard;
  // Sent after the logout, so it also shows that a failure answer is still delivered then.
  payment.BindTransferCode("WRONG", Into<BindTransferCodeResult>(heard), Fail(heard));
  rig.RunFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"fail {\"code\":404,\"msg\":\"unknown transfer code\"}"}));
}

TEST_F(AccountCallsTest, AnAnswerWithAnEmptySlotIsDroppedQuietly) {
  auto& payment = VantorSDKUserPayment::instance();
  payment.checkLoginAsync(nullptr, nullptr);
  // Cleared after the request is made, so the count covers only what is logged while the answer
  // arrives and finds no callback.
  rig.log().ClearLines();
  rig.RunFrames(2);
  EXPECT_EQ(rig.log().Count(Corvel::Platform::LogLevel::Warning) + rig.log().Count(Corvel::Platform::LogLevel::Error), 0);
}

}  // namespace
}  // namespace VantorSDKNS
