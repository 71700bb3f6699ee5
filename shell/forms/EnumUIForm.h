// EnumUIForm: the form ids, which are the row ids of the form table.
#pragma once

namespace Corvel {

// Gives each form an explicit number, so adding or reordering entries leaves the others unchanged,
// while editing a number points that name at a different table row. The form values run without a
// gap from 101 to 137.
enum class EnumUIForm : int {
  // Zero lies outside the form range, so a value-initialised EnumUIForm equals None and not a
  // form.
  None = 0,
  UIOptionsForm = 101,
  UIMainForm = 102,
  UIAgreementForm = 103,
  UIBattlePrepareForm = 104,
  UIBattlingForm = 105,
  UISettingForm = 106,
  UIBattlePauseForm = 107,
  UISettlementForm = 108,
  UIBattleUpgradeForm = 109,
  UITimelineForm = 110,
  UICardSkillForm = 111,
  UICardSkillDetailPopupForm = 112,
  UIBlindboxStierCardSkillForm = 113,
  UIDungeonsForm = 114,
  UIShopForm = 115,
  UIItemsFlyForm = 116,
  UIGuideForm = 117,
  UISkipTimelineForm = 118,
  UIShopSuccessfulPurchaseForm = 119,
  UIDungonPrepareForm = 120,
  UIDungonRewardForm = 121,
  UIChooseUnitForm = 122,
  UILuckyUnitForm = 123,
  UIBattleUpgradeDetailPopupForm = 124,
  UILuckBagAwardForm = 125,
  UIUnlockUIBattleUpgradeRewardForm = 126,
  UIUnlockCardSkillRewardForm = 127,
  UIMaskForm = 128,
  UIRatingForm = 129,
  UIDailyTaskForm = 130,
  UIShareForm = 131,
  UIPassForm = 132,
  UISevenDaysLoginForm = 133,
  UIOnlineRewardForm = 134,
  UITipsForm = 135,
  UIScreenAdaptMaskForm = 136,
  UIBlessForm = 137,
};

}  // namespace Corvel
