/*
 * Opens, closes and reuses UI forms. OpenUIForm takes a waiting instance from the pool or starts a
 * template load, whose callback instantiates the form and registers it; both ways meet in
 * OpenInstance, which adds the form to its group and fires the success event. CloseUIForm takes
 * the form out of its group and queues it, and the next FrameworkUpdate returns it to the pool. A
 * serial moves from loading_ to cancelledLoads_ when its load is cancelled, and instances_ maps a
 * form to its pool record.
 */
#include "platform/framework/UIComponent.h"

#include <algorithm>
#include <functional>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/framework/CloseUIFormCompleteEventArgs.h"
#include "platform/framework/DefaultUIGroupHelper.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/OpenUIFormFailureEventArgs.h"
#include "platform/framework/OpenUIFormSuccessEventArgs.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/UIFormLogic.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"

namespace Corvel::Platform::Framework {

namespace {

constexpr float kDefaultInstanceAutoReleaseInterval = 60;
constexpr int kDefaultInstanceCapacity = 16;
constexpr float kDefaultInstanceExpireTime = 60;

// One form instance kept by the instance pool, named after its asset so it is only reused for
// the same asset. Releasing it destroys the instance's objects.
class UIFormInstance : public ObjectBase {
 public:
  // The object and its world are remembered here so that alive() can ask the world without
  // touching the form, which may already be gone.
  UIFormInstance(std::string assetName, UIForm& form, std::function<void(UIForm*)> onRelease)
      : ObjectBase(std::move(assetName)),
        form_(&form),
        object_(&form.gameObject()),
        world_(&object_->world()),
        onRelease_(std::move(onRelease)) {}

  UIForm* form() const { return form_; }
  // False once something else destroyed the instance's objects.
  bool alive() const { return world_->IsAlive(object_); }

  void Release(bool isShutdown) override {
    // The callback drops the form from instances_ before its objects are destroyed, and uses the
    // pointer only as a key. On shutdown the objects are not destroyed here.
    if (onRelease_) onRelease_(form_);
    if (!isShutdown && alive()) world_->Destroy(object_);
  }

 private:
  UIForm* form_;
  GameObject* object_;
  World* world_;
  std::function<void(UIForm*)> onRelease_;
};

// With the anchors on opposite corners and no size delta, the rectangle keeps the size of its
// parent. Objects without a RectTransform are left as they are.
void StretchOverParent(GameObject& object) {
  if (RectTransform* rect = object.rectTransform()) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
  }
}

}  // namespace

UIComponent::UIComponent()
    : instancePool_(std::make_unique<ObjectPool<ObjectBase>>(
          "UI Instance Pool", ObjectPoolParams{kDefaultInstanceAutoReleaseInterval, kDefaultInstanceCapacity,
                                               kDefaultInstanceExpireTime, 0})),
      alive_(std::make_shared<bool>(true)) {}

// The flag goes down first, so load callbacks still held elsewhere do nothing. The pool is
// released here in the body because instances_ is declared after instancePool_ and so is destroyed
// before it; the release callbacks need that map to exist.
UIComponent::~UIComponent() {
  *alive_ = false;
  instances_.clear();
  instancePool_->ReleaseAll(true);
}

GameObject* UIComponent::InstanceRoot() {
  // The root is made on first use, and again if the world no longer has the old one.
  if (instanceRoot_ && gameObject().world().IsAlive(instanceRoot_)) return instanceRoot_;
  instanceRoot_ = gameObject().world().CreateGameObject("UI Form Instances", &transform(), true);
  StretchOverParent(*instanceRoot_);
  // The scaler goes first: the canvas sizes itself from it as soon as it wakes.
  instanceRoot_->AddComponent<CanvasScaler>();
  instanceRoot_->AddComponent<Canvas>();
  instanceRoot_->AddComponent<GraphicRaycaster>();
  return instanceRoot_;
}

CanvasScaler* UIComponent::InstanceRootCanvasScaler() {
  return InstanceRoot()->GetComponent<CanvasScaler>();
}

bool UIComponent::AddUIGroup(const std::string& uiGroupName, int depth) {
  if (uiGroupName.empty()) {
    Log::Error("UI group name is invalid.");
    return false;
  }
  // A taken name returns false without a log entry, unlike an empty one.
  if (HasUIGroup(uiGroupName)) return false;
  GameObject* root = InstanceRoot();
  GameObject* groupObject = gameObject().world().CreateGameObject("UI Group - " + uiGroupName, &root->transform(), true);
  StretchOverParent(*groupObject);
  // A missing factory, or one that returns null, falls back to the default helper.
  IUIGroupHelper* helper = helperFactory_ ? helperFactory_(*groupObject) : nullptr;
  if (!helper) helper = groupObject->AddComponent<DefaultUIGroupHelper>();
  groups_.push_back(std::make_unique<UIGroup>(uiGroupName, depth, *groupObject, helper));
  return true;
}

UIGroup* UIComponent::GetUIGroup(const std::string& uiGroupName) const {
  for (auto& group : groups_)
    if (group->Name() == uiGroupName) return group.get();
  return nullptr;
}

std::vector<UIGroup*> UIComponent::GetAllUIGroups() const {
  std::vector<UIGroup*> result;
  for (auto& group : groups_) result.push_back(group.get());
  return result;
}

int UIComponent::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority,
                            bool pauseCoveredUIForm, Platform::UserData userData) {
  // The serial is taken before any check, so a refused request also has an id that its failure
  // event can carry.
  int serialId = ++serial_;
  OpenRequest request{serialId, uiFormAssetName, uiGroupName, pauseCoveredUIForm, std::move(userData)};
  if (uiFormAssetName.empty()) {
    FailOpen(request, "UI form asset name is invalid.");
    return serialId;
  }
  if (!HasUIGroup(uiGroupName)) {
    FailOpen(request, fmt::format("UI group '{}' is not exist.", uiGroupName));
    return serialId;
  }

  // A closed instance of the same asset opens at once.
  while (auto* instance = static_cast<UIFormInstance*>(instancePool_->Spawn(uiFormAssetName))) {
    if (instance->alive()) {
      OpenInstance(request, instance->form(), false, 0);
      return serialId;
    }
    instancePool_->Discard(instance);  // its objects were destroyed elsewhere
  }

  auto* resources = FrameworkHost::Instance().Get<ResourceComponent>();
  if (!resources) {
    FailOpen(request, "There is no resource component to load UI forms.");
    return serialId;
  }
  // The entry is made before LoadAsset, so a callback run from inside that call would find it too.
  loading_[serialId] = uiFormAssetName;
  std::weak_ptr<bool> alive = alive_;
  LoadAssetCallbacks callbacks;
  // The request is captured by value because the callback outlives this call. The alive flag is
  // checked before `this` is used.
  callbacks.success = [this, alive, request](const std::string&, const AssetPtr& asset, float duration,
                                             const Platform::UserData&) {
    if (auto a = alive.lock(); a && *a) OnTemplateLoaded(request, asset, duration);
  };
  callbacks.failure = [this, alive, request](const std::string&, LoadResourceStatus, const std::string& message,
                                             const Platform::UserData&) {
    if (auto a = alive.lock(); a && *a) OnTemplateFailed(request, message);
  };
  resources->LoadAsset(uiFormAssetName, std::move(callbacks), {}, priority);
  return serialId;
}

void UIComponent::OnTemplateLoaded(const OpenRequest& request, const AssetPtr& asset, float duration) {
  // The erase both tests for a cancelled load and forgets it. Such a load ends silently, with no
  // event; its loading_ entry was removed when it was cancelled.
  if (cancelledLoads_.erase(request.serialId) > 0 || shutDown_) return;
  loading_.erase(request.serialId);

  UIGroup* group = GetUIGroup(request.uiGroupName);
  std::shared_ptr<ObjectTemplate> objectTemplate = asset ? asset->AsTemplate() : nullptr;
  if (!group || !objectTemplate) {
    FailOpen(request, fmt::format("UI form '{}' is not an object template.", request.uiFormAssetName));
    return;
  }
  World& world = gameObject().world();
  GameObject* object = objectTemplate->Instantiate(world, &group->Handle().transform());
  if (!object) {
    FailOpen(request, fmt::format("UI form '{}' could not be instantiated.", request.uiFormAssetName));
    return;
  }
  // This check comes before the instance is registered, so an object without form logic never
  // enters the pool and has to be destroyed here.
  if (!object->GetComponent<UIFormLogic>()) {
    world.Destroy(object);
    FailOpen(request, fmt::format("UI form '{}' can not get UI form logic.", request.uiFormAssetName));
    return;
  }
  UIForm* form = object->GetOrAddComponent<UIForm>();
  auto instance = std::make_unique<UIFormInstance>(request.uiFormAssetName, *form,
                                                   [this](UIForm* released) { instances_.erase(released); });
  // The raw pointer is stored before the move below, which hands ownership to the pool and leaves
  // `instance` null.
  instances_[form] = instance.get();
  instancePool_->Register(std::move(instance), true);
  OpenInstance(request, form, true, duration);
}

void UIComponent::OnTemplateFailed(const OpenRequest& request, const std::string& errorMessage) {
  if (cancelledLoads_.erase(request.serialId) > 0 || shutDown_) return;
  loading_.erase(request.serialId);
  FailOpen(request, fmt::format("Load UI form failure, asset name '{}', error message '{}'.",
                                request.uiFormAssetName, errorMessage));
}

void UIComponent::OpenInstance(const OpenRequest& request, UIForm* form, bool isNewInstance, float duration) {
  UIGroup* group = GetUIGroup(request.uiGroupName);
  Transform& formTransform = form->Handle().transform();
  // A new form was instantiated under its group, but a reused one still hangs under the group it
  // was last opened in, which may be a different one.
  if (!isNewInstance) formTransform.SetParent(&group->Handle().transform(), false);
  formTransform.SetAsLastSibling();  // draws above the forms opened before it

  if (!form->OnInit(request.serialId, request.uiFormAssetName, group, request.pauseCoveredUIForm, isNewInstance,
                    request.userData)) {
    // An instance that fails OnInit is discarded, so that no later open picks it up.
    if (auto it = instances_.find(form); it != instances_.end()) instancePool_->Discard(it->second);
    FailOpen(request, fmt::format("UI form '{}' can not get UI form logic.", request.uiFormAssetName));
    return;
  }
  // The form joins its group before OnOpen, so a lookup by serial made inside that hook can find
  // it.
  group->AddUIForm(form);
  form->OnOpen(request.userData);
  group->Refresh();
  Fire(OpenUIFormSuccessEventArgs::Create(form, duration, request.userData));
}

// This leaves loading_ alone, so the load callbacks erase their entry before calling it.
void UIComponent::FailOpen(const OpenRequest& request, const std::string& errorMessage) {
  Log::Error("Open UI form '[{0}]{1}' failed: {2}", request.serialId, request.uiFormAssetName, errorMessage);
  Fire(OpenUIFormFailureEventArgs::Create(request.serialId, request.uiFormAssetName, request.uiGroupName,
                                          request.pauseCoveredUIForm, errorMessage, request.userData));
}

bool UIComponent::IsLoadingUIForm(const std::string& uiFormAssetName) const {
  return std::any_of(loading_.begin(), loading_.end(), [&](const auto& l) { return l.second == uiFormAssetName; });
}

std::vector<int> UIComponent::GetAllLoadingUIFormSerialIds() const {
  std::vector<int> result;
  for (auto& [serialId, asset] : loading_) result.push_back(serialId);
  return result;
}

UIForm* UIComponent::GetUIForm(int serialId) const {
  for (auto& group : groups_)
    if (UIForm* form = group->GetUIForm(serialId)) return form;
  return nullptr;
}

UIForm* UIComponent::GetUIForm(const std::string& uiFormAssetName) const {
  for (auto& group : groups_)
    if (UIForm* form = group->GetUIForm(uiFormAssetName)) return form;
  return nullptr;
}

std::vector<UIForm*> UIComponent::GetUIForms(const std::string& uiFormAssetName) const {
  std::vector<UIForm*> result;
  for (auto& group : groups_)
    for (UIForm* form : group->GetUIForms(uiFormAssetName)) result.push_back(form);
  return result;
}

std::vector<UIForm*> UIComponent::GetAllLoadedUIForms() const {
  std::vector<UIForm*> result;
  for (auto& group : groups_)
    for (UIForm* form : group->GetAllUIForms()) result.push_back(form);
  return result;
}

// Pointers are compared and never followed, so a form that was closed or destroyed can be passed
// in; it is simply not found.
bool UIComponent::IsValidUIForm(const UIForm* uiForm) const {
  if (!uiForm) return false;
  for (auto& group : groups_) {
    auto forms = group->GetAllUIForms();
    if (std::find(forms.begin(), forms.end(), uiForm) != forms.end()) return true;
  }
  return false;
}

void UIComponent::CloseUIForm(int serialId, const Platform::UserData& userData) {
  // The load itself goes on. Its callback later finds the serial in cancelledLoads_ and drops the
  // result, and no close event is fired.
  if (IsLoadingUIForm(serialId)) {
    loading_.erase(serialId);
    cancelledLoads_.insert(serialId);
    return;
  }
  UIForm* form = GetUIForm(serialId);
  if (!form) {
    Log::Error("Can not find UI form '{0}'.", serialId);
    return;
  }
  CloseUIForm(form, userData);
}

void UIComponent::CloseUIForm(UIForm* uiForm, const Platform::UserData& userData) {
  if (!IsValidUIForm(uiForm)) {
    Log::Error("UI form is invalid or already closed.");
    return;
  }
  // These are read before OnClose runs, so the event does not depend on what that hook leaves in
  // the form.
  UIGroup* group = uiForm->UIGroup();
  int serialId = uiForm->SerialId();
  std::string assetName = uiForm->UIFormAssetName();
  // Removal comes before OnClose, so if the hook closes the same form again, the validity check
  // stops it and the form is queued for recycling only once.
  group->RemoveUIForm(uiForm);
  uiForm->OnClose(false, userData);
  group->Refresh();
  Fire(CloseUIFormCompleteEventArgs::Create(serialId, assetName, group, userData));
  // Back to the pool on the next update, so a form closing itself from a hook is not reused
  // while that hook still runs.
  toRecycle_.push_back(uiForm);
}

void UIComponent::CloseAllLoadedUIForms(const Platform::UserData& userData) {
  // The loop runs over a snapshot, and an OnClose hook may close other forms in it, so each is
  // checked again first.
  for (UIForm* form : GetAllLoadedUIForms())
    if (IsValidUIForm(form)) CloseUIForm(form, userData);
}

void UIComponent::CloseAllLoadingUIForms() {
  // With serials 4 and 7 loading, both move to cancelledLoads_, and each is erased there when its
  // own callback arrives.
  for (auto& [serialId, asset] : loading_) cancelledLoads_.insert(serialId);
  loading_.clear();
}

void UIComponent::RefocusUIForm(UIForm* uiForm, const Platform::UserData& userData) {
  if (!IsValidUIForm(uiForm)) {
    Log::Error("UI form is invalid.");
    return;
  }
  UIGroup* group = uiForm->UIGroup();
  // Drawing order follows the sibling order, while the group keeps an order of its own, so both
  // are changed together.
  uiForm->Handle().transform().SetAsLastSibling();
  group->RefocusUIForm(uiForm, userData);
  group->Refresh();
}

void UIComponent::RecycleClosedForms() {
  std::vector<UIForm*> closed;
  // The queue is swapped out first because OnRecycle may close another form, and adding to the
  // vector being walked would break the loop. Such a form waits for the next update.
  closed.swap(toRecycle_);
  for (UIForm* form : closed) {
    auto it = instances_.find(form);
    if (it == instances_.end()) continue;  // released meanwhile
    UIFormInstance* instance = static_cast<UIFormInstance*>(it->second);
    // This must come before OnRecycle, since the form can't be used once its objects are
    // destroyed.
    if (!instance->alive()) {
      instancePool_->Discard(instance);
      continue;
    }
    form->OnRecycle();
    instancePool_->Unspawn(instance);
  }
}

void UIComponent::FrameworkUpdate(float elapseSeconds, float realElapseSeconds) {
  // Recycling comes first, so forms closed since the last update are already back when the pool
  // updates. The groups are walked through a copied list, so adding a group during an update can't
  // upset the loop.
  RecycleClosedForms();
  instancePool_->Update(elapseSeconds, realElapseSeconds);
  for (UIGroup* group : GetAllUIGroups()) group->Update(elapseSeconds, realElapseSeconds);
}

void UIComponent::Shutdown() {
  if (shutDown_) return;
  // The flag is set before the hooks run, so a nested Shutdown returns at once and late load
  // results are ignored.
  shutDown_ = true;
  // Open forms are told of the shutdown through the true argument, but no close events are fired
  // and nothing is queued for recycling.
  for (UIForm* form : GetAllLoadedUIForms()) form->OnClose(true, {});
  groups_.clear();
  loading_.clear();
  cancelledLoads_.clear();
  toRecycle_.clear();
  // With the map emptied first, the release callbacks run by ReleaseAll find nothing to erase.
  instances_.clear();
  instancePool_->ReleaseAll(true);
}

// Lowering the flag here stops load callbacks that arrive between this call and the destructor.
void UIComponent::OnDestroy() {
  *alive_ = false;
  FrameworkComponent::OnDestroy();
}

// Takes over the event: it goes to the event component, or straight back to the reference pool
// when there is none.
void UIComponent::Fire(GameEventArgs* e) {
  if (auto* events = FrameworkHost::Instance().Get<EventComponent>())
    events->Fire(this, e);
  else
    ReferencePool::Release(e);
}

}  // namespace Corvel::Platform::Framework
