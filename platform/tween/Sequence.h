// Sequence: a tween made of other tweens, intervals and callbacks laid out on one timeline.
// Append puts a tween after everything so far, Join starts it with the last tween placed, Insert
// at a given time; a nested tween's delay shifts its start. The sequence owns its tweens: they
// ignore their own controls, clock and time-scale setting and follow the sequence, which kills them
// with itself. A nested tween reads its start value when the sequence first reaches it, so a move
// appended after another move starts where that one ended. The timeline is fixed once the
// sequence has started. A sequence plays linearly; SetEase does not apply to it.
#pragma once
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace Corvel::Platform {

class Sequence : public Tween {
 public:
  // Create through Tweens::Sequence(), which registers it with the manager.
  Sequence();

  Sequence& Append(Tween& tween);
  Sequence& Append(const TweenPtr& tween);
  Sequence& Join(Tween& tween);
  Sequence& Join(const TweenPtr& tween);
  Sequence& Prepend(Tween& tween);
  Sequence& Prepend(const TweenPtr& tween);
  Sequence& Insert(float atTime, Tween& tween);
  Sequence& Insert(float atTime, const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float atTime, Callback callback);

  int ItemCount() const { return static_cast<int>(items_.size()); }

 protected:
  void ApplyContent(double c0, double c1, bool inclusiveStart, bool fire) override;
  void OnKilled(bool fire) override;
  void ReleaseResources() override;

 private:
  // A nested tween spans [start, end]; a callback sits at start with no tween.
  struct Item {
    double start = 0;
    double end = 0;
    TweenPtr tween;
    Callback callback;
  };

  bool CanEdit(const char* what) const;
  TweenPtr Adopt(Tween& tween, const char* what);
  void Place(double atTime, TweenPtr tween);
  void AddItem(Item item);
  void ShiftAll(double seconds);
  static double ValidTime(float seconds, const char* what);

  std::vector<Item> items_;
  double lastInsertTime_ = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace Corvel::Platform
