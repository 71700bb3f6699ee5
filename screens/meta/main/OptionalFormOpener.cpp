/*
 * Checks the form table and the resource package before handing a form id to the UI component, so
 * both opening calls end quietly when the layout is absent.
 */
#include "screens/meta/main/OptionalFormOpener.h"

#include "data/modules/DataUI.h"
#include "platform/core/Log.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/UIComponent.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIExtension.h"

namespace Corvel {

bool OptionalFormOpener::IsBuilt(EnumUIForm uiFormId) {
  if (GameEntry::Data == nullptr || GameEntry::Resource == nullptr) return false;
  const Data::DataUI* dataUI = GameEntry::Data->GetData<Data::DataUI>();
  const Data::UIData* uiData = dataUI ? dataUI->GetUIData(static_cast<int>(uiFormId)) : nullptr;
  return uiData != nullptr && GameEntry::Resource->HasAsset(std::string(uiData->AssetPath()));
}

std::optional<int> OptionalFormOpener::Open(EnumUIForm uiFormId, Platform::UserData userData) {
  // The lambda moves out of the local parameter by reference, which works because OpenWith calls
  // it at most once and before returning.
  return OpenWith(uiFormId, [&userData] { return std::move(userData); });
}

std::optional<int> OptionalFormOpener::OpenWith(EnumUIForm uiFormId,
                                                const std::function<Platform::UserData()>& makeUserData) {
  if (GameEntry::UI == nullptr) return std::nullopt;
  // Tested before makeUserData runs, so no parameter record is created for a form that can not
  // open. An empty function gives empty user data.
  if (!IsBuilt(uiFormId)) {
    Platform::Log::Info("Form {0} is not in this build yet; nothing opens.", static_cast<int>(uiFormId));
    return std::nullopt;
  }
  return UIExtension::OpenUIForm(*GameEntry::UI, uiFormId, makeUserData ? makeUserData() : Platform::UserData{});
}

}  // namespace Corvel
