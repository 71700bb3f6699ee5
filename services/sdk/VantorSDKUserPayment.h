// VantorSDKUserPayment: the account calls. Each asynchronous call keeps its success and failure
// callbacks in its own slot pair (replacing the earlier pair), then calls the bridge; the answer
// message later calls the slot (VantorSDKCallback). The session token and transfer codes that
// pass through here are secrets and are never logged.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/sdk/AutoLoginResult.h"
#include "services/sdk/BindTransferCodeResult.h"
#include "services/sdk/CheckLoginResult.h"
#include "services/sdk/GenerateTransferCodeResult.h"
#include "services/sdk/GetBindTransferCodeResult.h"
#include "services/sdk/LOGIN_TYPE.h"
#include "services/sdk/LoginResult.h"
#include "services/sdk/SignOutResult.h"
#include "services/sdk/State.h"
#include "services/sdk/UserInfoResult.h"
#include "services/sdk/VantorSDKBridge.h"

namespace VantorSDKNS {

// Nothing ties an answer to a particular request: a repeated call to one method overwrites its
// pair, while different methods do not disturb each other. The class takes no lock, so calls and
// the code that fires the slots need one thread or their own synchronisation.
class VantorSDKUserPayment {
 public:
  // Results arrive by const reference, so a callback that needs one later should copy it. An empty
  // callback is accepted, but invoking an empty std::function throws std::bad_function_call, so
  // test a slot before firing it.
  template <typename T>
  using Callback = std::function<void(const T&)>;
  using FailCallback = Callback<State>;

  // The reference stays usable across ResetForNewRun(), but the callbacks stored behind it do not
  // survive that call.
  static VantorSDKUserPayment& instance();
  // Empty slots again, for a new run in the same process.
  static void ResetForNewRun();

  // Null is allowed. In the initialiser the outer name is the field and the inner one is the
  // parameter, which hides the field.
  explicit VantorSDKUserPayment(std::shared_ptr<VantorSDKBridge> bridge) : bridge(std::move(bridge)) {}

  // This query and the three calls after it use no slots; the queries return their answer at once.
  bool isLogin();
  std::int64_t getGameAccountId();
  std::optional<std::string> getSessionToken();
  void Logout();

  void SignOut(Callback<SignOutResult> success, FailCallback fail);
  void autoLoginAsync(bool needGooglePlay, Callback<AutoLoginResult> success, FailCallback fail);
  void checkLoginAsync(Callback<CheckLoginResult> success, FailCallback fail);
  void loginWithTypeAsync(LOGIN_TYPE type, Callback<LoginResult> success, FailCallback fail);
  void bindWithTypeAsync(LOGIN_TYPE type, Callback<UserInfoResult> success, FailCallback fail);
  void unbindWithTypeAsync(LOGIN_TYPE type, Callback<UserInfoResult> success, FailCallback fail);
  void getUserInfoAsync(Callback<UserInfoResult> success, FailCallback fail);
  void GetBindTransferCode(Callback<GetBindTransferCodeResult> success, FailCallback fail);
  void GenerateTransferCode(Callback<GenerateTransferCodeResult> success, FailCallback fail);
  void BindTransferCode(const std::string& transferCode, Callback<BindTransferCodeResult> success, FailCallback fail);
  void BindTransferCodeAndReLogin(const std::string& transferCode, Callback<LoginResult> success, FailCallback fail);

  // Shared ownership keeps the bridge alive for as long as this object holds it.
  std::shared_ptr<VantorSDKBridge> bridge;
  // Slots start empty. No method of this class clears a slot after its answer, so captured objects
  // live until the pair is replaced or the object is reset.
  Callback<SignOutResult> signOutSuccess;
  // Ends in Failed, where the other failure slots end in Fail.
  FailCallback signOutFailed;
  Callback<AutoLoginResult> autoLoginAsyncSuccess;
  FailCallback autoLoginAsyncFail;
  Callback<CheckLoginResult> checkLoginAsyncSuccess;
  FailCallback checkLoginAsyncFail;
  Callback<LoginResult> loginWithTypeAsyncSuccess;
  FailCallback loginWithTypeAsyncFail;
  // Binding, unbinding and fetching user info all deliver a UserInfoResult, so the slot that fires
  // is what tells the three answers apart.
  Callback<UserInfoResult> bindWithTypeAsyncSuccess;
  FailCallback bindWithTypeAsyncFail;
  Callback<UserInfoResult> unbindWithTypeAsyncSuccess;
  FailCallback unbindWithTypeAsyncFail;
  Callback<UserInfoResult> getUserInfoAsyncSuccess;
  FailCallback getUserInfoAsyncFail;
  Callback<GetBindTransferCodeResult> getBindTransferCodeSuccess;
  FailCallback getBindTransferCodeFail;
  Callback<GenerateTransferCodeResult> generateTransferCodeSuccess;
  FailCallback generateTransferCodeFail;
  Callback<BindTransferCodeResult> bindTransferCodeSuccess;
  FailCallback bindTransferCodeFail;
  Callback<LoginResult> bindTransferCodeAndReLoginSuccess;
  FailCallback bindTransferCodeAndReLoginFail;
};

}  // namespace VantorSDKNS
