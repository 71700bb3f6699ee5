// The SDK's records: their JSON forms both ways, in member order, and the custom event's map.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/JsonRecord.h"
#include "services/sdk/AttributionInfo.h"
#include "services/sdk/AutoLoginResult.h"
#include "services/sdk/BindTransferCodeResult.h"
#include "services/sdk/CallbackInfo.h"
#include "services/sdk/CheckLoginResult.h"
#include "services/sdk/CustomEvent.h"
#include "services/sdk/GenerateTransferCodeResult.h"
#include "services/sdk/GetBindTransferCodeResult.h"
#include "services/sdk/InitSuccessResult.h"
#include "services/sdk/LoginResult.h"
#include "services/sdk/OnlineConfigResult.h"
#include "services/sdk/SDKJson.h"
#include "services/sdk/SignOutResult.h"
#include "services/sdk/SimpleAdCallbackFailInfo.h"
#include "services/sdk/SimpleAdCallbackInfo.h"
#include "services/sdk/State.h"
#include "services/sdk/StaticInfo.h"
#include "services/sdk/UserInfoResult.h"
#include "services/sdk/VantorAdFailedInfo.h"

namespace VantorSDKNS {
namespace {

using Corvel::Platform::Json;
using Corvel::Platform::JsonRecord;

// Each record read from its JSON form writes the same text back: every member, in order.
struct RoundTrip {
  // Names the record in a failure message, since the rows share a single expectation.
  const char* record;
  // Hides the record's type behind a text-to-text function, which lets one array hold rows for
  // many unrelated types.
  std::function<std::string(const std::string&)> readAndWrite;
  const char* text;
};

// The type appears only in the body, so each row has to name it explicitly.
template <typename T>
std::function<std::string(const std::string&)> Through() {
  return [](const std::string& text) {
    // A fresh record for each call, so a member the reader skipped would be written back with its
    // default and show up as a difference.
    T record;
    // A failed read is reported here, and the write still runs, so the text comparison shows what
    // was lost.
    EXPECT_TRUE(JsonRecord::FromJson(text, record));
    return JsonRecord::ToJson(record);
  };
}

TEST(SDKRecordsTest, EveryRecordReadsAndWritesItsMembersInOrder) {
  // Several values are chosen to expose a wrong member type. 9007199254740993 is 2 to the 53rd
  // plus 1, which a double cannot hold, so an id routed through one would come back ending in 992.
  // The code "-3" is text in SimpleAdCallbackFailInfo, while errorCode -3 is a number in
  // VantorAdFailedInfo, and the quotes must survive.
  const RoundTrip cases[] = {
      {"SimpleAdCallbackInfo", Through<SimpleAdCallbackInfo>(),
       R"({"unitId":"u1","callbackInfo":{"revenue":0.25,"network":"n","placementId":"p","adsourceId":"s"}})"},
      {"SimpleAdCallbackFailInfo", Through<SimpleAdCallbackFailInfo>(), R"({"unitId":"u1","code":"-3","message":"m"})"},
      {"VantorAdFailedInfo", Through<VantorAdFailedInfo>(), R"({"unitId":"u1","errorCode":-3,"errorMsg":"m"})"},
      {"OnlineConfigResult", Through<OnlineConfigResult>(),
       R"({"isSuccess":true,"data":[{"key":"a","value":"1"},{"key":"b","value":"2"}]})"},
      {"InitSuccessResult", Through<InitSuccessResult>(), R"({"isSuccess":true,"msg":"ok"})"},
      {"State", Through<State>(), R"({"code":200,"msg":"fine"})"},
      {"SignOutResult", Through<SignOutResult>(), R"({"code":0,"msg":"out"})"},
      {"AutoLoginResult", Through<AutoLoginResult>(),
       R"({"gameId":"g","gameAccountId":9007199254740993,"saveGameId":"s","saveId":-4,"loginType":"DEVICE","isNew":true})"},
      {"CheckLoginResult", Through<CheckLoginResult>(),
       R"({"gameId":"g","gameAccountId":7,"saveGameId":"s","saveId":1,"loginType":"FACEBOOK"})"},
      {"LoginResult", Through<LoginResult>(),
       R"({"gameAccountId":7,"saveGameId":"s","saveId":1,"loginType":"GOOGLE_PLAY","sessionToken":"t","isNew":false})"},
      {"UserInfoResult", Through<UserInfoResult>(),
       R"({"gameId":"g","gameAccountId":7,"saveGameId":"s","saveId":1,"loginInfo":[{"platform":"DEVICE","hasLinked":true,)"
       R"("uniqeId":"d1","iconUrl":"","nickName":"n"}]})"},
      {"GetBindTransferCodeResult", Through<GetBindTransferCodeResult>(), R"({"gameId":"g","gameAccountId":7})"},
      {"GenerateTransferCodeResult", Through<GenerateTransferCodeResult>(), R"({"transferCode":"c"})"},
      {"BindTransferCodeResult", Through<BindTransferCodeResult>(), R"({"gameId":"g","gameAccountId":7})"},
      {"AttributionInfo", Through<AttributionInfo>(),
       R"({"attrid":"a","network":"n","campaign":"c","adgroup":"g","creative":"r"})"},
      {"StaticInfo", Through<StaticInfo>(),
       R"({"gameName":"a","pn":"b","appVersion":"c","deviceid":"d","platform":"e","idfa":"f","uid":"g","sessionId":"h",)"
       R"("idfv":"i","android_id":"j","band":"k","model":"l","deviceName":"m","systemVersion":"n","network":"o",)"
       R"("isVpn":1,"isProxy":0})"},
  };
  // The comparison is on text, not on parsed values, so key spelling, member order and the absence
  // of spaces all count. Reordering a record's members therefore fails here even when the data is
  // equal.
  for (const RoundTrip& c : cases) EXPECT_EQ(c.readAndWrite(c.text), c.text) << c.record;
}

TEST(SDKRecordsTest, NewRecordsHoldTheirDefaults) {
  // isVpn and isProxy start at -1, so a record that was not filled in differs from one that read
  // 0.
  EXPECT_EQ(StaticInfo().toJson(),
            R"({"gameName":"","pn":"","appVersion":"","deviceid":"","platform":"","idfa":"","uid":"","sessionId":"",)"
            R"("idfv":"","android_id":"","band":"","model":"","deviceName":"","systemVersion":"","network":"",)"
            R"("isVpn":-1,"isProxy":-1})");
  EXPECT_EQ(AttributionInfo().ToJson(), R"({"attrid":"","network":"","campaign":"","adgroup":"","creative":""})");
  // Unreadable text produces a default record instead of an exception, so isSuccess is false after
  // a failed parse.
  EXPECT_EQ(InitSuccessResult::FromJson("not json").ToJson(), R"({"isSuccess":false,"msg":""})");
  // A partial text keeps the defaults of what it leaves out.
  StaticInfo partial = StaticInfo::fromJson(R"({"model":"Desk"})");
  EXPECT_EQ(partial.model, "Desk");
  EXPECT_EQ(partial.isVpn, -1);
  // The constructor takes the code first and the message second, the same order in which they are
  // written.
  State state(404, "gone");
  EXPECT_EQ(JsonRecord::ToJson(state), R"({"code":404,"msg":"gone"})");
}

TEST(SDKRecordsTest, CallbackInfoIsReadThroughItsGettersAndItsAdditionInfoIsAlwaysNew) {
  SimpleAdCallbackInfo info;
  // Asserted because the getters below would only report defaults if the read had failed.
  ASSERT_TRUE(JsonRecord::FromJson(
      R"({"unitId":"u","callbackInfo":{"revenue":1.5,"network":"net","placementId":"pl","adsourceId":"src"}})", info));
  EXPECT_EQ(info.callbackInfo.GetRevenue(), 1.5);
  // The getter names differ from the JSON keys: GetNetworkFirmId returns "network" and
  // GetNetworkPlacement returns "placementId". Changing either side without the other breaks this
  // mapping.
  EXPECT_EQ(info.callbackInfo.GetNetworkFirmId(), "net");
  EXPECT_EQ(info.callbackInfo.GetNetworkPlacement(), "pl");
  EXPECT_EQ(info.callbackInfo.GetAdSourceId(), "src");
  Json first = info.callbackInfo.GetAdditionInfo();
  // Changes only the returned object. If the getter handed out shared state, "touched" would
  // appear in the next call's result.
  first["touched"] = 1;
  EXPECT_TRUE(info.callbackInfo.GetAdditionInfo().empty());
}

TEST(SDKRecordsTest, CustomEventMapKeepsItsOrderAndLeavesOutBlanksAndAbsentMaps) {
  CustomEvent empty;
  // Two spaces count as blank, so the name is left out just like the members that were not set,
  // and the result is an empty object.
  empty.eventName = "  ";
  EXPECT_EQ(empty.ToJson(), "{}");

  CustomEvent event;
  // The members are assigned in a different order from the one expected: logs is set first and
  // written last. The output order therefore belongs to ToJson, not to the caller.
  event.logs = Json{{"z", 1}};
  event.revenue = Json{{"k2", 0.1}};
  event.callbackId = "cb";
  event.eventName = "eventName";
  event.partnerParameter = Json{{"k1", "v1"}};
  // An empty map is still a present one, so it is written as {}. Only a map that was never
  // assigned is omitted.
  event.callbackParameter = Json::object();
  EXPECT_EQ(event.ToJson(),
            R"({"eventName":"eventName","callbackId":"cb","partnerParameter":{"k1":"v1"},"callbackParameter":{},)"
            R"("revenue":{"k2":0.1},"logs":{"z":1}})");
}

TEST(SDKRecordsTest, LogFormHidesTokensAndTransferCodesAtAnyDepth) {
  LoginResult login;
  login.sessionToken = "TOKEN-1";
  // Only the token's value is replaced. Its key stays in place and the other members are written
  // as usual, so the log still shows the record's shape.
  EXPECT_EQ(SDKJson::ForLog(login),
            R"({"gameAccountId":0,"saveGameId":"","saveId":0,"loginType":"","sessionToken":"<hidden>","isNew":false})");
  // The code sits in an object inside an array, so hiding it requires walking both kinds of
  // container. The neighbouring "keep" shows that ordinary values pass through unchanged.
  Json nested{{"list", Json::array({Json{{"transferCode", "CODE-2"}}})}, {"keep", "x"}};
  EXPECT_EQ(SDKJson::ForLog(nested), R"({"list":[{"transferCode":"<hidden>"}],"keep":"x"})");
}

}  // namespace
}  // namespace VantorSDKNS
