/*
 * Keeps a stack of forms in a vector, top first, with a paused and a covered flag per form.
 * Adding, removing and refocusing edit the stack; Refresh then compares the flags with what each
 * position calls for and fires hooks only for the differences. Hooks may re-enter the group and
 * change the vector, so entry pointers are looked up again after each one. Add, remove and refocus
 * do not refresh by themselves, so the caller has to follow them with Refresh.
 */
#include "platform/framework/UIGroup.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/framework/IUIGroupHelper.h"
#include "platform/framework/UIForm.h"

namespace Corvel::Platform::Framework {

UIGroup::UIGroup(std::string name, int depth, GameObject& groupObject, IUIGroupHelper* helper)
    : name_(std::move(name)), depth_(depth), groupObject_(&groupObject), helper_(helper) {
  if (helper_) helper_->SetDepth(depth_);
}

void UIGroup::SetDepth(int depth) {
  if (depth_ == depth) return;
  depth_ = depth;
  if (helper_) helper_->SetDepth(depth_);
  Refresh();
}

void UIGroup::SetPause(bool pause) {
  if (pause_ == pause) return;
  pause_ = pause;
  Refresh();
}

UIForm* UIGroup::CurrentUIForm() const { return forms_.empty() ? nullptr : forms_.front().form; }

UIForm* UIGroup::GetUIForm(int serialId) const {
  for (const Entry& e : forms_)
    if (e.form->SerialId() == serialId) return e.form;
  return nullptr;
}

UIForm* UIGroup::GetUIForm(const std::string& uiFormAssetName) const {
  for (const Entry& e : forms_)
    if (e.form->UIFormAssetName() == uiFormAssetName) return e.form;
  return nullptr;
}

std::vector<UIForm*> UIGroup::GetUIForms(const std::string& uiFormAssetName) const {
  std::vector<UIForm*> result;
  for (const Entry& e : forms_)
    if (e.form->UIFormAssetName() == uiFormAssetName) result.push_back(e.form);
  return result;
}

std::vector<UIForm*> UIGroup::GetAllUIForms() const {
  std::vector<UIForm*> result;
  for (const Entry& e : forms_) result.push_back(e.form);
  return result;
}

// The pointer goes into the vector and is valid only until an entry is inserted or erased. Do not
// keep it across a hook.
UIGroup::Entry* UIGroup::Find(const UIForm* uiForm) {
  auto it = std::find_if(forms_.begin(), forms_.end(), [&](const Entry& e) { return e.form == uiForm; });
  return it == forms_.end() ? nullptr : &*it;
}

const UIGroup::Entry* UIGroup::Find(const UIForm* uiForm) const {
  return const_cast<UIGroup*>(this)->Find(uiForm);
}

bool UIGroup::IsPaused(const UIForm* uiForm) const {
  const Entry* e = Find(uiForm);
  return e && e->paused;
}

bool UIGroup::IsCovered(const UIForm* uiForm) const {
  const Entry* e = Find(uiForm);
  return e && e->covered;
}

void UIGroup::AddUIForm(UIForm* uiForm) {
  // A new form starts paused and covered; the refresh after its OnOpen resumes and reveals it
  // (OnResume, OnReveal) unless something above it pauses or covers it.
  forms_.insert(forms_.begin(), Entry{uiForm, true, true});
}

// Brings the form to covered and paused before it leaves, firing only the hooks still due. Forms
// below keep their flags until the next Refresh.
void UIGroup::RemoveUIForm(UIForm* uiForm) {
  Entry* e = Find(uiForm);
  if (!e) {
    Log::Error("Can not find UI form '[{0}]{1}' in UI group '{2}'.", uiForm ? uiForm->SerialId() : 0,
               uiForm ? uiForm->UIFormAssetName() : std::string(), name_);
    return;
  }
  if (!e->covered) {
    // The flag changes before the hook, so a Refresh started inside OnCover does not fire it a
    // second time.
    e->covered = true;
    uiForm->OnCover();
  }
  if (Entry* again = Find(uiForm); again && !again->paused) {
    again->paused = true;
    uiForm->OnPause();
  }
  // Erases by form, not through the earlier pointer, which the hooks may have made stale; if a
  // hook already removed the form, this does nothing.
  std::erase_if(forms_, [&](const Entry& x) { return x.form == uiForm; });
}

void UIGroup::RefocusUIForm(UIForm* uiForm, const Platform::UserData& userData) {
  auto it = std::find_if(forms_.begin(), forms_.end(), [&](const Entry& e) { return e.form == uiForm; });
  if (it == forms_.end()) {
    Log::Error("Can not find UI form '[{0}]{1}' in UI group '{2}'.", uiForm ? uiForm->SerialId() : 0,
               uiForm ? uiForm->UIFormAssetName() : std::string(), name_);
    return;
  }
  // Copied because erase invalidates the iterator. The flags move along unchanged, so the next
  // Refresh can still tell which hooks the form is due.
  Entry moved = *it;
  forms_.erase(it);
  forms_.insert(forms_.begin(), moved);
  uiForm->OnRefocus(userData);
}

// Example with three forms where the middle one pauses covered forms: the top is resumed and
// revealed, the middle is resumed but covered, the bottom is covered and paused. Their depths are
// 3, 2 and 1.
void UIGroup::Refresh() {
  // Hooks may open or close forms; walk a snapshot and re-find each entry before touching it.
  std::vector<UIForm*> snapshot = GetAllUIForms();
  bool pause = pause_;
  bool cover = false;
  for (UIForm* form : snapshot) {
    Entry* e = Find(form);
    if (!e) continue;
    // The vector is contiguous, so the distance from its start is the position. Index and count
    // are read afresh for each form, as earlier hooks may have changed the stack.
    int index = static_cast<int>(e - forms_.data());
    form->OnDepthChanged(depth_, UIFormCount() - index);

    if (pause) {
      if ((e = Find(form)) && !e->covered) {
        e->covered = true;
        form->OnCover();
      }
      if ((e = Find(form)) && !e->paused) {
        e->paused = true;
        form->OnPause();
      }
      continue;
    }

    if ((e = Find(form)) && e->paused) {
      e->paused = false;
      form->OnResume();
    }
    // Read after this form's own resume: the flag affects only the forms below it.
    if (form->PauseCoveredUIForm()) pause = true;
    if (cover) {
      if ((e = Find(form)) && !e->covered) {
        e->covered = true;
        form->OnCover();
      }
    } else {
      if ((e = Find(form)) && e->covered) {
        e->covered = false;
        form->OnReveal();
      }
      cover = true;
    }
  }
}

// A form removed by an earlier form's OnUpdate is skipped, and one added during the walk waits for
// the next call, as it is not in the snapshot.
void UIGroup::Update(float elapseSeconds, float realElapseSeconds) {
  // Paused forms are asleep; the walk stops at the first one since all below are paused too.
  std::vector<UIForm*> snapshot = GetAllUIForms();
  for (UIForm* form : snapshot) {
    const Entry* e = Find(form);
    if (!e) continue;
    if (e->paused) break;
    form->OnUpdate(elapseSeconds, realElapseSeconds);
  }
}

}  // namespace Corvel::Platform::Framework
