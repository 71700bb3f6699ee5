// UIRatingForm (form 129): five star toggles and a submit button. Four stars ask the store's
// review flow through its callback form, five stars through its routine; fewer only close the
// form. Opening marks the rating as offered (UserData::isRating, saved with the next save).
#pragma once
#include <vector>

#include "platform/ui/ComponentRef.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class Text;
class Toggle;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class DataPlayer;
}

namespace Corvel {

class UIRatingForm : public UGuiFormEx {
 public:
  static constexpr int RatingTipsWord = 403;  // UIRatingForm_RatingTips
  static constexpr int SubmitWord = 404;      // UIRatingForm_Submit

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  // Keeps the star row lit up to the chosen star; called by each toggle when it changes.
  void SetEveryToggle(int index, bool isOn);
  void OnSubmitBtnClick();
  void OnCloseBtnClick();

  int clickToggleIndex = 0;
  const std::vector<Platform::Toggle*>& Toggles() const { return toggles; }
  Platform::Button* submitButton() const { return submitBtn.Get(); }

 private:
  void AddToggleEvent();

  Data::DataPlayer* dataPlayer = nullptr;
  Platform::ComponentRef<Platform::Text> ratingText, submitText;
  Platform::ComponentRef<Platform::Button> submitBtn, closeBtn;
  std::vector<Platform::Toggle*> toggles;
};

}  // namespace Corvel
