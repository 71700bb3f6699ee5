/*
 * Adds a fading amount text to the one-shot mark. The base OnShow checks the record and starts the
 * coin animation, then the text is filled in here. OnUpdate advances fadeTime_ by the plain
 * elapseSeconds and turns it into an alpha.
 */
#include "battle/effects/marks/EntityCoinDrop.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EntityLogic.h"
#include "platform/render/WorldText.h"
#include "shell/util/IntStringUtility.h"

namespace Corvel {

CORVEL_REGISTER_ENTITY_LOGIC(EntityCoinDrop)

using namespace Platform;

void EntityCoinDrop::OnInit(const UserData& userData) {
  EntityOneShotMark::OnInit(userData);
  Transform* text = transform().Find("drop_spine/coin_num");
  coinText_ = text ? text->gameObject().GetComponent<WorldText>() : nullptr;
}

bool EntityCoinDrop::AcceptShowRecord() {
  record_ = AcceptRecord<EntityDataCoinDrop>("show entity with EntityDataCoinDrop failed");
  return record_ != nullptr;
}

void EntityCoinDrop::OnShow(const UserData& userData) {
  fadeTime_ = 0;
  EntityOneShotMark::OnShow(userData);
  // The base call may have rejected the record or already hidden the mark, as it does when the
  // skeleton is missing.
  if (record_ == nullptr || Control() == nullptr) return;
  if (coinText_ != nullptr) coinText_->SetText("+" + IntStringUtility::BIorFToString3WithoutFloat(record_->ExtraCoinNum));
  SetTextAlpha(1);
}

void EntityCoinDrop::OnHide(bool isShutdown, const UserData& userData) {
  // Restores full alpha so that the text does not keep a half-faded colour after hiding.
  SetTextAlpha(1);
  EntityOneShotMark::OnHide(isShutdown, userData);
}

float EntityCoinDrop::TextAlphaAt(float seconds) {
  if (seconds <= 0) return 1;
  if (seconds >= TextFadeSeconds) return 0;
  const float x = seconds / TextFadeSeconds;
  // Stays near 1 and drops late: 0.4 s gives x = 0.5 and alpha 1 - 2^-5 = 0.97, while 0.72 s gives
  // 0.5. The guards above supply the exact ends.
  return 1 - std::pow(2.0f, 10 * x - 10);
}

void EntityCoinDrop::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityOneShotMark::OnUpdate(elapseSeconds, realElapseSeconds);
  // The step that reaches TextFadeSeconds still sets alpha 0; later updates stop here.
  if (Control() == nullptr || fadeTime_ >= TextFadeSeconds) return;
  fadeTime_ += elapseSeconds;
  SetTextAlpha(TextAlphaAt(fadeTime_));
}

void EntityCoinDrop::SetTextAlpha(float alpha) {
  if (coinText_ == nullptr) return;
  Color color = coinText_->color();
  color.a = alpha;
  coinText_->SetColor(color);
}

}  // namespace Corvel
