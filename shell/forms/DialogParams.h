// DialogParams: the texts and callbacks of a general dialog (confirm, cancel, other). A plain
// record, not pooled.
#pragma once
#include <functional>
#include <string>

#include "platform/core/UserData.h"

namespace Corvel {

struct DialogParams {
  using Callback = std::function<void(const Platform::UserData&)>;

  int Mode = 0;
  std::string Title;
  std::string Message;
  bool PauseGame = false;
  std::string ConfirmText;
  Callback OnClickConfirm;
  std::string CancelText;
  Callback OnClickCancel;
  std::string OtherText;
  Callback OnClickOther;
  std::string UserData;
};

}  // namespace Corvel
