/*
 * Builds the overlay's object tree from JSON, attaches the component that runs its countdown, and
 * reports the result once. Show wires the Close button and draws the first text; Update then
 * lowers the remaining time each frame. The countdown's end, the Close button and outside
 * destruction all meet in Finish, where done_ lets just the first one through.
 */
#include "platform/services/AdStandInOverlay.h"

#include <cmath>

#include "platform/core/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Corvel::Platform {
namespace {

constexpr const char* kFont = "MontserratAlternates-Black-11 SDF";

// The label ignores raycasts, so the one lying on the Close button does not take the button's
// clicks.
Json Label(const char* name, const std::string& text, int size, Json rect, const char* color) {
  return Json{{"name", name},
              {"rect", std::move(rect)},
              {"components", Json::array({Json{{"type", "Text"},
                                               {"text", text},
                                               {"font", kFont},
                                               {"fontSize", size},
                                               {"alignment", "MiddleCenter"},
                                               {"color", color},
                                               {"raycastTarget", false}}})}};
}

// Both anchors sit at the parent's middle, so x and y are offsets from there and the size does not
// stretch with the parent.
Json Centered(float x, float y, float width, float height) {
  return Json{{"anchorMin", {0.5, 0.5}}, {"anchorMax", {0.5, 0.5}}, {"anchoredPosition", {x, y}},
              {"sizeDelta", {width, height}}};
}

// Show finds the countdown and the button by the paths Panel/Countdown and Panel/Close, so these
// names must change together with those lookups. The countdown text starts empty and is filled by
// Refresh.
Json OverlayTree(const std::string& title, const std::string& placement) {
  Json closeButton{{"name", "Close"},
                   {"rect", Centered(0, -300, 320, 96)},
                   {"components", Json::array({Json{{"type", "Image"}, {"color", "#E0533D"}},
                                               Json{{"type", "Button"}, {"targetGraphic", "."}}})},
                   {"children", Json::array({Label("Text", "Close", 40, Centered(0, 0, 300, 90), "#FFFFFF")})}};
  Json panel{{"name", "Panel"},
             {"rect", Centered(0, 0, 640, 820)},
             {"components", Json::array({Json{{"type", "Image"}, {"color", "#1F2433"}}})},
             {"children", Json::array({Label("Title", title, 48, Centered(0, 300, 600, 90), "#FFD54A"),
                                       Label("Kind", "Stand-in ad of the platform library", 26,
                                             Centered(0, 210, 600, 60), "#AEB6C8"),
                                       Label("Placement", "Placement: " + (placement.empty() ? "(default)" : placement),
                                             30, Centered(0, 120, 600, 60), "#DCE0EA"),
                                       Label("Countdown", "", 34, Centered(0, -20, 600, 120), "#FFFFFF"),
                                       std::move(closeButton)})}};
  return Json{{"name", AdStandInOverlay::ObjectName},
              {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
              {"components", Json::array({Json{{"type", "CanvasScaler"},
                                               {"uiScaleMode", "ScaleWithScreenSize"},
                                               {"referenceResolution", {750, 1560}},
                                               {"matchWidthOrHeight", 0}},
                                          Json{{"type", "Canvas"}, {"sortingOrder", 32000}},
                                          Json{{"type", "GraphicRaycaster"}}})},
              {"children", Json::array({Json{{"name", "Backdrop"},
                                             {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                                             {"components", Json::array({Json{{"type", "Image"},
                                                                              {"color", {0.02, 0.02, 0.05, 0.92}}}})}},
                                        std::move(panel)})}};
}

}  // namespace

// Returns null when the tree could not be instantiated; finished is then dropped without being
// called, so the caller has to handle that case itself.
AdStandInOverlay* AdStandInOverlay::Show(World& world, const std::string& title, const std::string& placement,
                                         float seconds, Finished finished) {
  ObjectTemplate tree(ObjectName, OverlayTree(title, placement));
  GameObject* root = tree.Instantiate(world);
  if (root == nullptr) return nullptr;
  auto* overlay = root->AddComponent<AdStandInOverlay>();
  overlay->placement_ = placement;
  overlay->remaining_ = seconds;
  overlay->finished_ = std::move(finished);
  if (Transform* countdown = root->transform().Find("Panel/Countdown"))
    overlay->countdown_ = countdown->gameObject().GetComponent<Text>();
  // The listener holds a plain pointer to the overlay; the button belongs to the same object tree
  // as the overlay it points to.
  if (Transform* close = root->transform().Find(CloseButtonPath))
    if (auto* button = close->gameObject().GetComponent<Button>()) button->onClick().AddListener([overlay] { overlay->Close(); });
  // Shows the full time at once instead of an empty label until the first Update.
  overlay->Refresh();
  return overlay;
}

void AdStandInOverlay::Close() { Finish(true); }

// Time runs out at zero or below: with 0.01 s left and a frame of 0.016 s, the ad counts as played
// to its end in this frame.
void AdStandInOverlay::Update() {
  if (done_) return;
  remaining_ -= Time::unscaledDeltaTime();
  if (remaining_ <= 0) {
    Finish(false);
    return;
  }
  Refresh();
}

void AdStandInOverlay::Refresh() {
  // Without a countdown text the timer still runs and reports; just the display is skipped.
  if (countdown_ == nullptr) return;
  // Rounded up, so 2.1 s left reads as 3 and 0 never shows while time remains. A negative start
  // value reads as 0.
  int seconds = static_cast<int>(std::ceil(std::max(0.0f, remaining_)));
  countdown_->SetText("Playing... ends in " + std::to_string(seconds) + " s\nClose now and the reward is lost");
}

// The object is already going away, so Finish must not destroy it again. When Finish itself caused
// the destruction, done_ is set and this call does nothing.
void AdStandInOverlay::OnDestroy() { Finish(true, false); }

void AdStandInOverlay::Finish(bool closedEarly, bool destroyObject) {
  if (done_) return;
  // Set before the destruction and the callback, since either may lead back into Finish.
  done_ = true;
  // Taken into a local because the overlay's members must not be relied on once Destroy has been
  // called. The callback comes last, so it may show another overlay without this one getting in
  // its way.
  Finished finished = std::move(finished_);
  if (destroyObject) gameObject().world().Destroy(&gameObject());
  if (finished) finished(closedEarly);
}

}  // namespace Corvel::Platform
