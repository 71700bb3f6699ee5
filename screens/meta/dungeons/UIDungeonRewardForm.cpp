/*
 * Fills a fixed set of row widgets with the rewards of one event kind, and lets the arrows change
 * the tier number above them. OnOpen takes the kind and the upper tier from its parameter, reads a
 * table row per level through LevelReward and adds the listeners; OnClose removes them and hides
 * the rows. The arrows go through RefreshTier, which leaves the rows alone. The close button opens
 * the entry popup again before this form closes.
 */
#include "screens/meta/dungeons/UIDungeonRewardForm.h"

#include <algorithm>

#include "data/modules/DataLevel.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/meta/dungeons/DungeonEventRules.h"
#include "screens/meta/pagekit/PageKit.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIDungeonRewardParam.h"
#include "shell/forms/UIExtension.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIDungeonRewardForm)

using Data::LevelType;
using Platform::Log;
using Platform::Transform;

namespace {

Platform::Text* TextAt(Transform& root, const char* path) {
  Transform* child = root.Find(path);
  return child != nullptr ? child->gameObject().GetComponent<Platform::Text>() : nullptr;
}

}  // namespace

void UIDungeonRewardForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  auto* behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  content = behavior->FindTransForm("Content");
  title = behavior->FindTextMeshProUGUI("title");
  tier = behavior->FindTextMeshProUGUI("tier");
  closeBtn = behavior->FindButton("close_btn");
  previousTierBtn = behavior->FindButton("previous_tier_btn");
  nextTierBtn = behavior->FindButton("next_tier_btn");
  PageKit::SetText(behavior->FindTextMeshProUGUI("hightest_level_text"),
                   PageKit::Word("UIDungonRewardForm_level_award_area_hightest_level_text"));
  if (Transform* info = behavior->FindTransForm("tier_info"))
    PageKit::SetText(TextAt(*info, "tier_text"), PageKit::Word("UIDungonRewardForm_tier_info_tier_text"));
}

// Both outputs are written just when it returns true, so the caller must not use them otherwise.
// The else belongs to the outer test, so a missing boss row falls through to the log and is not
// looked up in the dungeon table.
bool UIDungeonRewardForm::LevelReward(int level, int& gem, int& potion) const {
  auto* levels = PageKit::Module<Data::DataLevel>();
  if (levels == nullptr) return false;
  if (dungeonType == LevelType::Boss) {
    if (const Data::BossEventData* row = levels->GetBossEventData(level)) {
      gem = row->Gem();
      potion = row->Potion();
      return true;
    }
  } else if (const Data::DungeonEventData* row = levels->GetDungeonEventData(level)) {
    gem = row->Gem();
    potion = row->Potion();
    return true;
  }
  Log::Error("The {0} event table has no level {1}; its reward row is hidden.",
             dungeonType == LevelType::Boss ? "boss" : "dungeon", level);
  return false;
}

void UIDungeonRewardForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // Fixed words too, so a language chosen since the last opening shows.
  PageKit::LocalizeTexts(gameObject());
  if (auto* param = Platform::UserDataAs<UIDungeonRewardParam>(userData)) {
    dungeonType = param->DungeonType == LevelType::Boss ? LevelType::Boss : LevelType::Dungeon;
    // This is the ceiling for the next arrow as well as the tier shown first; a value below 1
    // becomes 1.
    currentTier = std::max(1, param->Tier);
    Platform::Framework::ReferencePool::Release(param);
  } else {
    Log::Error("UIDungonRewardForm opened without its parameter; it shows the last kind and tier.");
  }
  const DungeonEventRules::Kind& kind = DungeonEventRules::KindOf(dungeonType);
  PageKit::SetText(title, PageKit::Word(kind.rewardTitleKey));
  currentLevelTypeMaxLevel = kind.levelsPerTier;
  tierDisplayIndex = currentTier;
  RefreshTier();
  // A missing content node counts as 0 rows. The loop below then does not run, which is what makes
  // its unchecked use of content possible.
  const int rows = content != nullptr ? content->childCount() : 0;
  if (rows < currentLevelTypeMaxLevel)
    Log::Error("UIDungonRewardForm has {0} reward rows for {1} levels; the rest are not shown.", rows,
               currentLevelTypeMaxLevel);
  // Levels count from 1 and children from 0, so level 10 fills child 9. Each filled row must be
  // activated again, because OnClose hid them; children past the last level are not touched here.
  for (int level = 1; level <= currentLevelTypeMaxLevel && level <= rows; ++level) {
    Transform& row = *content->GetChild(level - 1);
    int gem = 0, potion = 0;
    if (!LevelReward(level, gem, potion)) {
      PageKit::SetActive(&row, false);
      continue;
    }
    PageKit::SetText(TextAt(row, "level_num"), PageKit::WordFormat("UIActiveCardSkillCell_textBg_levelText", level));
    PageKit::SetText(TextAt(row, "gem_award/gem_num"), PageKit::Format("x{0}", gem));
    PageKit::SetText(TextAt(row, "red_bottle_award/red_bottle_num"), PageKit::Format("x{0}", potion));
    PageKit::SetActive(&row, true);
  }
  const std::pair<Platform::Button*, void (UIDungeonRewardForm::*)()> handlers[] = {
      {closeBtn, &UIDungeonRewardForm::OnCloseClick},
      {previousTierBtn, &UIDungeonRewardForm::OnPreviousTierClick},
      {nextTierBtn, &UIDungeonRewardForm::OnNextTierClick},
  };
  for (const auto& [button, handler] : handlers)
    if (button != nullptr)
      button->onClick().AddListener([this, handler = handler] {
        PageKit::PlayClick();
        (this->*handler)();
      });
}

// The tables are read by level alone, so a tier step changes no reward row. Opened with tier 3,
// the form starts with just the previous arrow; at tier 2 both arrows show, at tier 1 just the
// next one.
void UIDungeonRewardForm::RefreshTier() {
  PageKit::SetText(tier, PageKit::WordFormat("UIDungonRewardForm_tier_text_tier", tierDisplayIndex));
  PageKit::SetActive(previousTierBtn, tierDisplayIndex > 1);
  PageKit::SetActive(nextTierBtn, tierDisplayIndex < currentTier);
}

void UIDungeonRewardForm::OnPreviousTierClick() {
  tierDisplayIndex = std::max(1, tierDisplayIndex - 1);
  RefreshTier();
}

void UIDungeonRewardForm::OnNextTierClick() {
  tierDisplayIndex = std::min(currentTier, tierDisplayIndex + 1);
  RefreshTier();
}

void UIDungeonRewardForm::OnCloseClick() {
  // No parameter is passed: the entry popup kept its kind and free flags from its own last
  // opening. It does go back to its highest reached tier, whatever tier this list was showing.
  if (GameEntry::UI != nullptr) UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIDungonPrepareForm);
  Close();
}

void UIDungeonRewardForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  for (Platform::Button* button : {closeBtn, previousTierBtn, nextTierBtn})
    if (button != nullptr) button->onClick().RemoveAllListeners();
  if (content != nullptr)
    for (Transform* row : content->children()) PageKit::SetActive(row, false);
  UGuiFormEx::OnClose(isShutdown, userData);
}

}  // namespace Corvel
