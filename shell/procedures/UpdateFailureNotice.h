// UpdateFailureNotice: what the player sees while an update step has failed and waits: the
// progress-bar form with a short message, made on the first failure, removed on leaving.
#pragma once

namespace Corvel {

class UIUpdateResourceForm;

class UpdateFailureNotice {
 public:
  static constexpr const char* CheckVersionTextKey = "UIUpdateResourceForm_CheckVersionFailure_Text";
  static constexpr const char* CheckVersionFallback =
      "Can not reach the update server. Check your connection and restart the game.";
  static constexpr const char* UpdateTextKey = "UIUpdateResourceForm_UpdateFailure_Text";
  static constexpr const char* UpdateFallback =
      "The update could not be completed. Check your connection and restart the game.";

  void ShowCheckVersionFailure() { Show(CheckVersionTextKey, CheckVersionFallback); }
  void ShowUpdateFailure() { Show(UpdateTextKey, UpdateFallback); }
  void Close();
  UIUpdateResourceForm* form() const { return form_; }

 private:
  void Show(const char* textKey, const char* fallback);
  UIUpdateResourceForm* form_ = nullptr;
};

}  // namespace Corvel
