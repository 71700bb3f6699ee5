// Fsm<Owner>: a state machine over an owner, holding states by their exact type. Start enters
// the first state; ChangeState calls the old state's OnLeave(false) and then the new one's
// OnEnter, at once. Misuse (unknown state, not started, started twice) is logged and ignored.
#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Log.h"
#include "platform/framework/FsmBase.h"
#include "platform/framework/FsmState.h"

namespace Corvel::Platform::Framework {

template <typename Owner>
class Fsm final : public FsmBase {
 public:
  using State = FsmState<Owner>;

  // Null (and logged) without an owner, without states, with a null state or with two states
  // of one type. Calls OnInit of every state, in order.
  static std::unique_ptr<Fsm> Create(std::string name, Owner* owner, std::vector<State*> states) {
    if (owner == nullptr) {
      Log::Error("FSM '{0}' owner is invalid.", name);
      return nullptr;
    }
    if (states.empty()) {
      Log::Error("FSM '{0}' states are invalid.", name);
      return nullptr;
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (states[i] == nullptr) {
        Log::Error("FSM '{0}' state {1} is invalid.", name, i);
        return nullptr;
      }
      for (std::size_t j = 0; j < i; ++j)
        if (typeid(*states[j]) == typeid(*states[i])) {
          Log::Error("FSM '{0}' state '{1}' is already added.", name, typeid(*states[i]).name());
          return nullptr;
        }
    }
    std::unique_ptr<Fsm> fsm(new Fsm(std::move(name), owner, std::move(states)));
    for (State* state : fsm->states_) state->OnInit(*fsm);
    return fsm;
  }

  ~Fsm() override { Shutdown(); }

  Owner& owner() const { return *owner_; }
  bool isRunning() const override { return current_ != nullptr; }
  State* currentState() const { return current_; }
  std::string currentStateName() const override { return current_ ? typeid(*current_).name() : std::string(); }
  const std::vector<State*>& states() const { return states_; }
  int stateCount() const { return static_cast<int>(states_.size()); }

  template <typename TState>
  TState* GetState() const {
    return static_cast<TState*>(Find(typeid(TState)));
  }
  template <typename TState>
  bool HasState() const {
    return Find(typeid(TState)) != nullptr;
  }
  State* GetState(std::type_index type) const { return Find(type); }

  template <typename TState>
  void Start() {
    Start(typeid(TState));
  }
  void Start(std::type_index type) {
    if (destroyed_) return;
    if (current_ != nullptr) {
      Log::Error("FSM '{0}' is already running.", name());
      return;
    }
    State* state = Find(type);
    if (state == nullptr) {
      Log::Error("FSM '{0}' can not start state '{1}' which does not exist.", name(), type.name());
      return;
    }
    currentStateTime_ = 0;
    current_ = state;
    current_->OnEnter(*this);
  }

  template <typename TState>
  void ChangeState() {
    ChangeState(typeid(TState));
  }
  void ChangeState(std::type_index type) {
    if (destroyed_) return;
    if (current_ == nullptr) {
      Log::Error("FSM '{0}' can not change state before it is started.", name());
      return;
    }
    State* state = Find(type);
    if (state == nullptr) {
      Log::Error("FSM '{0}' can not change to state '{1}' which does not exist.", name(), type.name());
      return;
    }
    current_->OnLeave(*this, false);
    if (destroyed_) return;
    currentStateTime_ = 0;
    current_ = state;
    current_->OnEnter(*this);
  }

  void Update(float elapseSeconds, float realElapseSeconds) override {
    if (destroyed_ || current_ == nullptr) return;
    currentStateTime_ += elapseSeconds;
    current_->OnUpdate(*this, elapseSeconds, realElapseSeconds);
  }

  void Shutdown() override {
    if (destroyed_) return;
    destroyed_ = true;
    if (current_ != nullptr) {
      State* leaving = current_;
      current_ = nullptr;
      leaving->OnLeave(*this, true);
    }
    for (State* state : states_) state->OnDestroy(*this);
    currentStateTime_ = 0;
  }

 private:
  Fsm(std::string name, Owner* owner, std::vector<State*> states)
      : FsmBase(std::move(name)), owner_(owner), states_(std::move(states)) {}

  State* Find(std::type_index type) const {
    for (State* state : states_)
      if (std::type_index(typeid(*state)) == type) return state;
    return nullptr;
  }

  Owner* owner_;
  std::vector<State*> states_;
  State* current_ = nullptr;
};

}  // namespace Corvel::Platform::Framework
