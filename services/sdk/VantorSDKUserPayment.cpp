/*
 * Forwards account requests to the SDK bridge and remembers who is waiting for each answer. One
 * process-wide object, built on first use, holds the bridge and the callback slots. Plain queries
 * return the bridge's answer directly, while the asynchronous calls first store their callbacks
 * and then start the request. Every use of the bridge is guarded, so a null bridge gives default
 * answers and starts no request.
 */
#include "services/sdk/VantorSDKUserPayment.h"

#include "services/sdk/VantorSDKBridgeFactory.h"

namespace VantorSDKNS {
namespace {

// The function-local static is created on the first call, which avoids depending on the
// initialisation order of other globals. Returning a reference lets instance() fill the pointer
// and ResetForNewRun() test it.
std::unique_ptr<VantorSDKUserPayment>& Slot() {
  static std::unique_ptr<VantorSDKUserPayment> payment;
  return payment;
}

}  // namespace

// The bridge is fetched from the factory once, at creation. A later change of the factory's bridge
// is picked up only through ResetForNewRun().
VantorSDKUserPayment& VantorSDKUserPayment::instance() {
  auto& payment = Slot();
  if (!payment) payment = std::make_unique<VantorSDKUserPayment>(VantorSDKBridgeFactory::instance());
  return *payment;
}

// Does nothing if instance() has never run, since the first use will build a fresh object anyway.
// Otherwise the assignment drops all stored callbacks, with whatever they captured, and takes the
// factory's current bridge.
void VantorSDKUserPayment::ResetForNewRun() {
  // In place, so a reference taken earlier stays valid.
  if (auto& payment = Slot()) *payment = VantorSDKUserPayment(VantorSDKBridgeFactory::instance());
}

bool VantorSDKUserPayment::isLogin() { return bridge && bridge->isLogin(); }
// A result of 0 can also mean that there is no bridge.
std::int64_t VantorSDKUserPayment::getGameAccountId() { return bridge ? bridge->getGameAccountId() : 0; }
std::optional<std::string> VantorSDKUserPayment::getSessionToken() {
  return bridge ? bridge->getSessionToken() : std::nullopt;
}
void VantorSDKUserPayment::Logout() {
  if (bridge) bridge->Logout();
}

// The slots are filled before the bridge is called, so an answer that arrives during the call
// already finds the new pair. The other asynchronous methods keep the same order.
void VantorSDKUserPayment::SignOut(Callback<SignOutResult> success, FailCallback fail) {
  signOutSuccess = std::move(success);
  signOutFailed = std::move(fail);
  if (bridge) bridge->SignOut();
}

void VantorSDKUserPayment::autoLoginAsync(bool needGooglePlay, Callback<AutoLoginResult> success, FailCallback fail) {
  autoLoginAsyncSuccess = std::move(success);
  autoLoginAsyncFail = std::move(fail);
  if (bridge) bridge->autoLoginAsync(needGooglePlay);
}

void VantorSDKUserPayment::checkLoginAsync(Callback<CheckLoginResult> success, FailCallback fail) {
  checkLoginAsyncSuccess = std::move(success);
  checkLoginAsyncFail = std::move(fail);
  if (bridge) bridge->checkLoginAsync();
}

// The type goes to the bridge but is not stored, so logins of different types share one slot pair.
void VantorSDKUserPayment::loginWithTypeAsync(LOGIN_TYPE type, Callback<LoginResult> success, FailCallback fail) {
  loginWithTypeAsyncSuccess = std::move(success);
  loginWithTypeAsyncFail = std::move(fail);
  if (bridge) bridge->loginWithTypeAsync(type);
}

void VantorSDKUserPayment::bindWithTypeAsync(LOGIN_TYPE type, Callback<UserInfoResult> success, FailCallback fail) {
  bindWithTypeAsyncSuccess = std::move(success);
  bindWithTypeAsyncFail = std::move(fail);
  if (bridge) bridge->bindWithTypeAsync(type);
}

void VantorSDKUserPayment::unbindWithTypeAsync(LOGIN_TYPE type, Callback<UserInfoResult> success, FailCallback fail) {
  unbindWithTypeAsyncSuccess = std::move(success);
  unbindWithTypeAsyncFail = std::move(fail);
  if (bridge) bridge->unbindWithTypeAsync(type);
}

void VantorSDKUserPayment::getUserInfoAsync(Callback<UserInfoResult> success, FailCallback fail) {
  getUserInfoAsyncSuccess = std::move(success);
  getUserInfoAsyncFail = std::move(fail);
  if (bridge) bridge->getUserInfoAsync();
}

void VantorSDKUserPayment::GetBindTransferCode(Callback<GetBindTransferCodeResult> success, FailCallback fail) {
  getBindTransferCodeSuccess = std::move(success);
  getBindTransferCodeFail = std::move(fail);
  if (bridge) bridge->getBindTransferCode();
}

void VantorSDKUserPayment::GenerateTransferCode(Callback<GenerateTransferCodeResult> success, FailCallback fail) {
  generateTransferCodeSuccess = std::move(success);
  generateTransferCodeFail = std::move(fail);
  if (bridge) bridge->generateTransferCode();
}

void VantorSDKUserPayment::BindTransferCode(const std::string& transferCode, Callback<BindTransferCodeResult> success,
                                            FailCallback fail) {
  bindTransferCodeSuccess = std::move(success);
  bindTransferCodeFail = std::move(fail);
  if (bridge) bridge->bindTransferCode(transferCode);
}

// Uses its own pair, apart from BindTransferCode, because success here delivers a LoginResult.
void VantorSDKUserPayment::BindTransferCodeAndReLogin(const std::string& transferCode, Callback<LoginResult> success,
                                                      FailCallback fail) {
  bindTransferCodeAndReLoginSuccess = std::move(success);
  bindTransferCodeAndReLoginFail = std::move(fail);
  if (bridge) bridge->bindTransferCodeAndReLogin(transferCode);
}

}  // namespace VantorSDKNS
