/*
 * Holds the fixed table that links numeric text ids to dictionary keys and copies it into the
 * localization package. Entries owns the table and RegisterAll walks it, so a new text needs only
 * a new row here to be registered. The table holds no translated text, only the keys under which
 * the dictionaries keep it. Until RegisterAll runs, the rows have no effect on the package.
 */
#include "shell/assets/TextIds.h"

#include <string>

#include "platform/services/LocalizationPackage.h"

namespace Corvel {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. It is const, and rows can't be added at run time. The id is not an index: the row at
// position 0 has id 10, and there are gaps such as the one between 11 and 13. Finding an id means
// scanning the rows.
const std::vector<TextIds::Entry>& TextIds::Entries() {
  // Rows are grouped by screen, not sorted by number: 15 is followed by 2, and 41 by 361. Ids
  // close in number can stand in different groups, as 418 to 421 do among the battle screens and
  // 425 to 427 under the bless popup. Each id appears once, so search the whole table before
  // adding one. Keys must match the dictionaries letter for letter, so keep spellings such as
  // "tltleText" as they are. They are views of string literals, which live as long as the program;
  // a key built at run time would dangle.
  static const std::vector<Entry> entries{
      // Shop page.
      {10, "UIShopGameSpeed_Content_titleText"},
      {11, "UIShopGameSpeed_Content_foreverText"},
      {13, "UIShopItemCell_freeBtn_freeText"},
      {14, "UIShopItemCell_bg_countDownText"},
      {15, "UIShopPacks_starter_titleText"},
      // Main form, battle page and online reward popup.
      {2, "UIMainForm_double_titles_event_tier_text"},
      {37, "UIBattlePrepareForm_episode_info_EpisodeChooseText"},
      {38, "UIBattlePrepareForm_episode_info_EpisodeDisplayText"},
      {39, "UIBattlePrepareForm_episode_info_HightestLevelText"},
      {40, "UIBattlePrepareForm_crown_multiplier_info_CrownMultuplierDisplayText"},
      {41, "UIBattlePrepareForm_battle_btn_Text"},
      {361, "UIMainForm_DungeonFunctionLockTips"},
      {362, "UIMainForm_CardSkillFunctionLockTips"},
      {386, "OnlineRewardCell_RewardTipText"},
      {393, "UIOnlineRewardForm_Title_TitleText"},
      {394, "OnlineRewardCell_ClaimBtn_ClaimText"},
      {395, "OnlineRewardCell_ClaimBtn_ClaimedText"},
      {405, "UIMainForm_BattleTitle"},
      {409, "UIMainForm_LevelTitle"},
      // Consent form shown at the first start.
      {30, "UIAgreementForm_titleBg_title"},
      {31, "UIAgreementForm_popup_bg_des"},
      {32, "UIAgreementForm_TermsService_Text"},
      {33, "UIAgreementForm_PrivacyPolicy_Text"},
      {34, "UIAgreementForm_Accept_Text"},
      // Shop page: section titles and the purchase popup.
      {119, "UIShopForm_offerTitle_tltleText"},
      {120, "UIShopForm_offerTitle_stringText"},
      {121, "UIShopForm_ticketTitle_tltleText"},
      {122, "UIShopForm_gemTitle_tltleText"},
      {123, "UIShopForm_adTicketTitle_tltleText"},
      {124, "UIShopSuccessfulPurchaseForm_popupBg_title"},
      {125, "UIShopSuccessfulPurchaseForm_confirmBtn_btnText"},
      {353, "UIShopPacks_epic_titleText"},
      // Share, rating and settings popups.
      {390, "UIShareForm_Title_TitleText"},
      {391, "UIShareForm_ShareBtn_Share_ShareText"},
      {392, "UIShareForm_ShareDailyText"},
      {403, "UIRatingForm_RatingTips"},
      {404, "UIRatingForm_Submit"},
      {411, "UISettingForm_popup_bg_title_text"},
      {412, "UISettingForm_ambinence_switch_text"},
      {413, "UISettingForm_sound_effect_switich_text"},
      {414, "UISettingForm_rate_us_btn_text"},
      {415, "UISettingForm_privacy_btn_text"},
      {416, "UISettingForm_language_text"},
      // Card-skill page, its popups and the ad-draw count-down (shared with the shop cells).
      {64, "UIBlindboxStierCardSkillForm_claim_text"},
      {68, "UICardSkillDetailPopupForm_upgradeBtn_upgradeBtnText"},
      {69, "UICardSkillDetailPopupForm_equipBtn_equipBtnText"},
      {70, "UICardSkillDetailPopupForm_removeBtn_Text"},
      {71, "UICardSkillDetailPopupForm_fullTipsBg_fullTipsText"},
      {72, "UICardSkillForm_activeBg_titleText"},
      {73, "UICardSkillForm_inventoryBg_titleText"},
      {84, "UICardSkillForm_buyNewCardBgtext"},
      {126, "UIUnlockCardSkillRewardForm_title_bg_title_text"},
      {127, "UIUnlockCardSkillRewardForm_battle_popup_bg_describe"},
      {128, "UIUnlockCardSkillRewardForm_claim_btn_Text"},
      // Battle screens (HUD, upgrades, pause, settlement, lucky unit, luck bag).
      {35, "UIBattlePauseForm_Background_end_text"},
      {36, "UIBattlePauseForm_go_in_btn_text"},
      {52, "UIBattlingForm_battle_target_info_target_info_text"},
      {53, "UIBattlingForm_ad_not_ready_info_ad_not_ready_text"},
      {54, "UIBattlingForm_daily_task_info_TaskInfo"},
      {55, "UIBattlingForm_ArmyInfo_ArmyDisplayText"},
      {57, "UIBattlingForm_Title1_UnitText"},
      {58, "UIBattlingForm_Title1_PowerText"},
      {59, "UIBattlingForm_Title1_HealthText"},
      {60, "UIBattlingForm_Title1_AtkSpeedText"},
      {63, "UIBattlingForm_UnlockNewUnitButton_Text"},
      {74, "UIChooseUnitForm_topTitle_title_text"},
      {105, "UILuckBagAwardForm_popup_bg_offer_text"},
      {106, "UILuckBagAwardForm_popup_bg_free_gem_text"},
      {107, "UILuckBagAwardForm_go_in_btn_text"},
      {108, "UILuckyUnitForm_topTitle_endText"},
      {109, "UILuckyUnitForm_goInBtn_text"},
      {110, "UISettlementForm_battle_popup_bg_title_text"},
      {111, "UISettlementForm_battle_popup_bg_tier_text"},
      {112, "UISettlementForm_battle_popup_bg_level_text"},
      {113, "UISettlementForm_battle_popup_bg_hightest_level_text"},
      {114, "UISettlementForm_battle_popup_bg_home_btn_text"},
      {117, "UISettlementForm_battle_popup_bg_discord_btn_text"},
      {118, "UISettlementForm_battle_popup_bg_claim_btn_text"},
      {354, "UILuckBagAwardForm_popup_bg_free_food_text"},
      {360, "UIBattlingForm_battle_boss_incomming_in_text"},
      {418, "UIBlessCell_countdownText"},
      {419, "Bless_Name_Atk"},
      {420, "Bless_Name_Hp"},
      {421, "Bless_Name_Coin"},
      // Bless popup.
      {425, "UIBlessForm_titleText"},
      {426, "UIBlessCell_FreeBtnText"},
      {427, "UIBlessCell_AdBtnText"},
  };
  return entries;
}

void TextIds::RegisterAll() {
  auto& package = Platform::LocalizationPackage::Instance();
  // The key is turned into a std::string explicitly, because a string_view does not convert to one
  // by itself.
  for (const auto& entry : Entries()) package.RegisterTextId(entry.id, std::string(entry.key));
}

}  // namespace Corvel
