/*
 * Runs the frame's pointer events one by one through ProcessEvent, which keeps a PointerState for
 * each pointer id. An event first refreshes position, raycast and hover; the press, drag, release
 * or scroll step then works from what those stored. Hit, hovered and pressed objects are kept as
 * references that read null once the object is destroyed, because handlers may destroy objects
 * while an event is being delivered. ClickObject goes its own way with a local PointerEventData
 * and leaves pointers_ untouched.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasGraphicList.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/CanvasUtility.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/PointerDispatch.h"

namespace Corvel::Platform {

namespace {
constexpr float kDoubleClickSeconds = 0.3f;

// Kept in construction order, so destroying the latest system makes the one before it current
// again. Being a function-local static, the list exists as soon as the first constructor asks for
// it.
std::vector<EventSystem*>& LiveSystems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// Every raycast filter from the graphic's object up to its outermost canvas accepts the point.
bool FiltersAccept(GameObject& object, Vector2 screenPoint) {
  for (GameObject* step : PointerDispatch::BubbleChain(&object))
    for (const auto& component : step->components())
      if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get()); filter && component->IsActiveAndEnabled())
        if (!filter->IsRaycastLocationValid(screenPoint)) return false;
  // No enabled filter refused the point, which is also the result for a chain without filters.
  return true;
}
}  // namespace

EventSystem::EventSystem() { LiveSystems().push_back(this); }

EventSystem::~EventSystem() { std::erase(LiveSystems(), this); }

EventSystem* EventSystem::current() { return LiveSystems().empty() ? nullptr : LiveSystems().back(); }

World* EventSystem::world() const { return world_ ? world_ : World::Current(); }

void EventSystem::PreUpdate() {
  // Held in a local vector, so the loop does not depend on Input's own storage while handlers run.
  const std::vector<PointerEvent> events = Input::Current().FrameEvents();
  for (const PointerEvent& event : events) ProcessEvent(event);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  std::vector<RaycastResult> hits;
  const World* target = world();
  if (!target) return hits;
  const auto entries = CanvasGraphicList::Collect(*target);
  // Walks from the last entry to the first, which puts the topmost hit at the front of the result.
  // The index is signed so that an empty list starts at -1 and skips the loop.
  for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
    const CanvasGraphicList::Entry& entry = entries[i];
    Graphic* graphic = entry.graphic;
    if (!entry.raycastable || !entry.group.blocksRaycasts || !graphic->raycastTarget()) continue;
    // The clip is compared in world coordinates, so the point is converted first; the graphic's
    // own test and the filters take the screen point.
    if (entry.clip && !entry.clip->Contains(entry.space.ScreenToWorld(screenPoint))) continue;
    if (!graphic->Raycast(screenPoint, entry.space)) continue;
    if (!FiltersAccept(graphic->gameObject(), screenPoint)) continue;
    hits.push_back({&graphic->gameObject(), graphic, entry.sortingOrder, i, screenPoint});
  }
  return hits;
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
  auto hits = RaycastAll(screenPoint);
  return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::ProcessEvent(const PointerEvent& event) {
  if (!world()) return;
  // The first event of a pointer id creates its state. A std::map keeps this reference valid even
  // if a handler calls ProcessEvent for a new pointer and so inserts another entry.
  PointerState& state = pointers_[event.pointerId];
  state.data.pointerId = event.pointerId;
  UpdatePosition(state, event.position);
  state.data.pointerCurrentRaycast = Raycast(event.position);
  GameObject* hit = state.data.pointerCurrentRaycast.gameObject;
  // Stored before the enter and exit handlers run: they may destroy the hit object, and the steps
  // after them read currentHit instead of the raw pointer.
  state.currentHit = hit;
  state.data.canvasPosition = hit ? CanvasSpace::Of(*hit).ScreenToCanvas(event.position) : event.position;
  HandleEnterExit(state, hit);
  switch (event.type) {
    case PointerEventType::Down:
      if (state.pressed) ProcessRelease(state);  // a lost release: end the old press first
      ProcessPress(state);
      break;
    case PointerEventType::Move:
      if (state.pressed) ProcessDrag(state);
      break;
    case PointerEventType::Up:
      if (state.pressed) {
        // The release position is handled as a last move before the press ends. A press at (100,
        // 100) released at (100, 120) with no move in between still begins, moves and ends a drag
        // at the default threshold of 10.
        ProcessDrag(state);
        ProcessRelease(state);
      }
      break;
    case PointerEventType::Scroll:
      ProcessScroll(state, event.scrollDelta);
      break;
  }
}

void EventSystem::UpdatePosition(PointerState& state, Vector2 position) {
  // The first event has no earlier position to measure from, so a pointer first seen at (500, 300)
  // reports no movement rather than a jump of that size.
  state.data.delta = state.hasPosition ? position - state.data.position : Vector2{};
  state.data.position = position;
  state.hasPosition = true;
}

void EventSystem::HandleEnterExit(PointerState& state, GameObject* entered) {
  GameObject* previous = state.data.pointerEnter.Get();
  // A null previous object can also mean that the hovered object was destroyed. If the pointer is
  // now over nothing but hovered is not empty, the work goes on, so that surviving ancestors still
  // get their exit.
  if (previous == entered && (entered || state.hovered.empty())) return;
  const std::vector<GameObject*> newChain = entered ? PointerDispatch::BubbleChain(entered) : std::vector<GameObject*>{};
  const std::vector<GameObjectRef> newRefs(newChain.begin(), newChain.end());
  auto inNewChain = [&](GameObject* object) { return std::find(newChain.begin(), newChain.end(), object) != newChain.end(); };
  // Exit what is no longer under the pointer, innermost first.
  std::vector<GameObject*> oldChain;
  for (const GameObjectRef& ref : state.hovered)
    if (GameObject* object = ref.Get()) oldChain.push_back(object);
  // The list is completed before any exit handler runs, because newChain holds raw pointers that a
  // handler could leave dangling. Ancestors shared by both chains stay out of it: moving from one
  // button to another in the same panel sends the panel neither exit nor enter.
  std::vector<GameObjectRef> leaving;
  for (GameObject* object : oldChain)
    if (!inNewChain(object)) leaving.push_back(object);
  for (const GameObjectRef& ref : leaving)
    if (GameObject* object = ref.Get())
      PointerDispatch::Execute<IPointerExitHandler>(object, state.data, &IPointerExitHandler::OnPointerExit);
  const auto oldRefs = state.hovered;
  // Switched between the two rounds of calls: hoveredObject() still gives the old object during
  // exit handlers and gives the new one during enter handlers.
  state.data.pointerEnter = newRefs.empty() ? GameObjectRef() : newRefs.front();
  state.hovered = newRefs;
  for (const GameObjectRef& ref : newRefs) {
    const bool wasHovered = std::any_of(oldRefs.begin(), oldRefs.end(), [&](const GameObjectRef& o) { return o == ref; });
    if (GameObject* object = ref.Get(); object && !wasHovered)
      PointerDispatch::Execute<IPointerEnterHandler>(object, state.data, &IPointerEnterHandler::OnPointerEnter);
  }
}

void EventSystem::ProcessPress(PointerState& state) {
  PointerEventData& data = state.data;
  state.pressed = true;
  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  // Set back to true on each press, ahead of the potential-drag call below, whose handler receives
  // this data and can turn the threshold off for this press.
  data.useDragThreshold = true;
  data.used = false;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  GameObject* hit = state.currentHit.Get();

  GameObject* pressed = PointerDispatch::ExecuteHierarchy<IPointerDownHandler>(hit, data, &IPointerDownHandler::OnPointerDown);
  // Handlers may have destroyed what was hit; it is looked up again through the reference.
  hit = state.currentHit.Get();
  GameObject* click = hit ? PointerDispatch::GetEventHandler<IPointerClickHandler>(hit) : nullptr;
  // With no pointer-down handler in the chain, the click handler takes the press and so also gets
  // the pointer-up.
  if (!pressed) pressed = click;

  const float now = Time::unscaledTime();
  if (pressed && data.pointerPress.Get() == pressed && now - data.clickTime < kDoubleClickSeconds)
    ++data.clickCount;
  else
    data.clickCount = 1;
  data.clickTime = now;

  data.pointerPress = pressed;
  data.rawPointerPress = hit;
  data.pointerClick = click;
  // Looked up separately from the press, so the two can be different objects, such as a button and
  // the scroll view around it. ProcessDrag settles which one keeps the pointer.
  data.pointerDrag = hit ? PointerDispatch::GetEventHandler<IDragHandler>(hit) : nullptr;
  if (GameObject* drag = data.pointerDrag.Get())
    PointerDispatch::Execute<IInitializePotentialDragHandler>(drag, data,
                                                               &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessDrag(PointerState& state) {
  PointerEventData& data = state.data;
  GameObject* drag = data.pointerDrag.Get();
  if (!drag || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold_);
    // Squared lengths are compared, which avoids a square root. With a threshold of 10, a move of
    // (6, 7) gives 85 against 100 and waits; (6, 8) gives exactly 100 and begins the drag.
    if (data.useDragThreshold && (data.position - data.pressPosition).SqrMagnitude() < threshold * threshold) return;
    PointerDispatch::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
    data.dragging = true;
  }
  // The drag takes over from a press on another object: that press ends without a click.
  if (GameObject* pressed = data.pointerPress.Get(); data.pointerPress.Get() != data.pointerDrag.Get()) {
    if (pressed) PointerDispatch::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
    // pointerClick stays set, so this flag is what stops the click on release. Later moves enter
    // this block again, but pointerPress is null by then and no second pointer-up is sent.
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
  }
  // Read again because the begin-drag or pointer-up handler may have destroyed the dragged object.
  if (GameObject* still = data.pointerDrag.Get())
    PointerDispatch::Execute<IDragHandler>(still, data, &IDragHandler::OnDrag);
}

// Sends pointer-up, then the click, then end-drag, and only then clears the press, so all three
// handlers still see the press data and the dragging flag as they were.
void EventSystem::ProcessRelease(PointerState& state) {
  PointerEventData& data = state.data;
  state.pressed = false;
  if (GameObject* pressed = data.pointerPress.Get())
    PointerDispatch::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
  GameObject* hit = state.currentHit.Get();
  GameObject* clickHandler = hit ? PointerDispatch::GetEventHandler<IPointerClickHandler>(hit) : nullptr;
  // Handlers are compared, not the objects hit: a press on a button's icon and a release on its
  // label both lead up to the button and count as a click.
  if (GameObject* click = data.pointerClick.Get(); click && click == clickHandler && data.eligibleForClick)
    PointerDispatch::Execute<IPointerClickHandler>(click, data, &IPointerClickHandler::OnPointerClick);
  if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
    PointerDispatch::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
  data.eligibleForClick = false;
  data.dragging = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  data.pointerClick.Reset();
  data.pointerDrag.Reset();
}

void EventSystem::ProcessScroll(PointerState& state, Vector2 scrollDelta) {
  state.data.scrollDelta = scrollDelta;
  if (GameObject* hit = state.currentHit.Get())
    PointerDispatch::ExecuteHierarchy<IScrollHandler>(hit, state.data, &IScrollHandler::OnScroll);
  // Cleared so that later events of this pointer do not carry an old wheel movement.
  state.data.scrollDelta = {};
}

// Sends no enter, exit or drag events, and a press held by a real pointer goes on undisturbed.
bool EventSystem::ClickObject(GameObject& object) {
  if (!object.activeInHierarchy()) {
    Log::Warning("ClickObject: '{0}' is not active; nothing clicked.", object.name());
    return false;
  }
  PointerEventData data;
  if (const RectTransform* rect = object.rectTransform()) data.position = CanvasUtility::ScreenRect(*rect).center();
  data.pressPosition = data.position;
  data.canvasPosition = CanvasSpace::Of(object).ScreenToCanvas(data.position);
  data.pointerCurrentRaycast = {&object, nullptr, 0, 0, data.position};
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  data.eligibleForClick = true;
  data.clickCount = 1;
  data.clickTime = Time::unscaledTime();
  GameObjectRef target(&object);
  GameObject* pressed = PointerDispatch::ExecuteHierarchy<IPointerDownHandler>(&object, data, &IPointerDownHandler::OnPointerDown);
  // The down handler may have destroyed the object, so the reference is checked before the object
  // is used to find a click handler.
  GameObject* click = target.Get() ? PointerDispatch::GetEventHandler<IPointerClickHandler>(&object) : nullptr;
  if (!pressed) pressed = click;
  data.pointerPress = pressed;
  data.rawPointerPress = target.Get();
  data.pointerClick = click;
  if (GameObject* stillPressed = data.pointerPress.Get())
    PointerDispatch::Execute<IPointerUpHandler>(stillPressed, data, &IPointerUpHandler::OnPointerUp);
  GameObject* stillClick = data.pointerClick.Get();
  if (stillClick) PointerDispatch::Execute<IPointerClickHandler>(stillClick, data, &IPointerClickHandler::OnPointerClick);
  if (!click) Log::Warning("ClickObject: nothing on or above '{0}' handles a click.", object.name());
  // The pointer is only compared with null, as the click handler may have destroyed the object.
  // The result is also false when the pointer-up handler destroyed the click target first.
  return stillClick != nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const { return hoveredObject(pointerId) != nullptr; }

// Uses find rather than operator[], so asking about an unknown pointer does not create a state for
// it.
GameObject* EventSystem::hoveredObject(int pointerId) const {
  auto found = pointers_.find(pointerId);
  return found == pointers_.end() ? nullptr : found->second.data.pointerEnter.Get();
}

// The result points into pointers_, whose entries are not erased while the system lives; its
// contents change with the pointer's next event.
const PointerEventData* EventSystem::pointerData(int pointerId) const {
  auto found = pointers_.find(pointerId);
  return found == pointers_.end() ? nullptr : &found->second.data;
}

}  // namespace Corvel::Platform
