/*
 * Turns elapsed time into an ordered list of notes, then hands those notes to handlers. Each slot
 * of tracks_ holds the playing entry, and its queue hangs from it as a chain of next_ pointers.
 * Calls that start, end or advance entries append to notes_ and finish with Drain(), the one place
 * where handlers run, so no handler can change tracks_ halfway through an advance. A call made
 * from inside a handler returns from its own Drain() at once; the loop already running delivers
 * its notes after those still waiting.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace Corvel::Platform {
namespace {

// Track times are compared with a hair of slack so an event or a loop end that a run of fixed
// steps reaches "exactly" (0.02 x 20 = 0.4) fires on that step, not the next.
constexpr double kSlack = 1e-5;
// A huge delta on a tiny looping clip would report thousands of loops; a few is plenty.
constexpr long long kMaxLoopsPerUpdate = 64;

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
  // End handlers run in here, while data_ is still the old skeleton.
  ClearTracks();
  data_ = std::move(data);
}

const SkeletonClip* AnimationState::Clip(const std::string& animationName) const {
  if (!data_) {
    Log::Warning("Animation '{0}' asked of a skeleton without data; nothing plays.", animationName);
    return nullptr;
  }
  const SkeletonClip* clip = data_->FindAnimation(animationName);
  if (!clip) Log::Warning("Skeleton '{0}' has no animation '{1}'; nothing plays.", data_->name(), animationName);
  return clip;
}

// Grows tracks_ on demand with null slots: asking for track 3 of an empty state makes four. The
// returned reference does not survive the next growth, so it must not be used once handlers have
// run.
TrackEntryPtr& AnimationState::Track(int track) {
  if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
  return tracks_[track];
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[track];
}

void AnimationState::StartEntry(const TrackEntryPtr& entry) {
  entry->started_ = true;
  notes_.push_back({NoteKind::Start, entry, {}});
}

void AnimationState::EndEntry(const TrackEntryPtr& entry) {
  // Keeps End to one report per entry.
  if (!entry || entry->ended_) return;
  entry->ended_ = true;
  notes_.push_back({NoteKind::End, entry, {}});
  // Queued entries that never started go silently.
  for (TrackEntry* queued = entry->next_.get(); queued; queued = queued->next_.get()) queued->ended_ = true;
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& animationName, bool loop) {
  if (track < 0) {
    Log::Error("Animation '{0}' set on track {1}; tracks start at 0.", animationName, track);
    return nullptr;
  }
  const SkeletonClip* clip = Clip(animationName);
  if (!clip) return nullptr;
  auto entry = std::make_shared<TrackEntry>(data_, *clip, track, loop);
  TrackEntryPtr& slot = Track(track);
  EndEntry(slot);
  slot = entry;
  StartEntry(entry);
  // Comes last because a handler may grow tracks_ and leave `slot` dangling. A handler may also
  // have replaced the entry by the time it is returned.
  Drain();
  return entry;
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& animationName) {
  // Looks in data_ directly, not through Clip(), so that a missing name is logged once, by the
  // call below.
  const SkeletonClip* clip = data_ ? data_->FindAnimation(animationName) : nullptr;
  return SetAnimation(track, animationName, clip ? clip->loop : false);
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& animationName, bool loop, float delay) {
  if (track < 0) {
    Log::Error("Animation '{0}' added on track {1}; tracks start at 0.", animationName, track);
    return nullptr;
  }
  TrackEntryPtr current = GetCurrent(track);
  if (!current) return SetAnimation(track, animationName, loop);
  const SkeletonClip* clip = Clip(animationName);
  if (!clip) return nullptr;
  TrackEntry* last = current.get();
  while (last->next_) last = last->next_.get();
  auto entry = std::make_shared<TrackEntry>(data_, *clip, track, loop);
  last->next_ = entry;
  // nextStart_ is in the track time of `last`, counted from its start even when it loops. For a
  // 0.4 s clip, delay 0.25 gives 0.25, delay -0.1 gives 0.3 and delay -1 is held at 0.
  last->nextStart_ = delay > 0 ? delay : std::max(0.0f, last->clip_->duration + delay);
  return entry;
}

void AnimationState::ClearTrack(int track) {
  TrackEntryPtr current = GetCurrent(track);
  if (!current) return;
  EndEntry(current);
  // The slot stays, emptied, so trackCount() does not fall.
  tracks_[track] = nullptr;
  Drain();
}

void AnimationState::ClearTracks() {
  for (TrackEntryPtr& slot : tracks_) {
    EndEntry(slot);
    slot = nullptr;
  }
  Drain();
}

float AnimationState::Advance(const TrackEntryPtr& entry, float seconds) {
  TrackEntry& e = *entry;
  const double from = e.trackTime_;
  double to = from + seconds;
  float leftover = -1;
  // With `from` 0.38, `seconds` 0.05 and nextStart_ 0.4, this entry stops at 0.4 and about 0.03 is
  // left over. If `from` is already past nextStart_, because the next entry was queued late, this
  // one does not move and the whole step is left over.
  if (e.next_ && to + kSlack >= e.nextStart_) {
    const double start = std::max(from, static_cast<double>(e.nextStart_));
    leftover = static_cast<float>(std::min(to - start, static_cast<double>(seconds)));
    // Within the slack, `to` can fall just short of `start`; a negative value would tell Update()
    // that no entry takes over.
    if (leftover < 0) leftover = 0;
    to = start;
  }
  const bool first = !e.advanced_;
  e.advanced_ = true;
  // Something at time b is crossed when lower < b + slack... expressed as (from, to] shifted by the
  // slack; the first update also takes what sits at its very start.
  const double lower = first ? -1.0 : from + kSlack;
  const double upper = to + kSlack;
  auto crossed = [&](double at) { return (first ? at >= lower : at > lower) && at <= upper; };
  const SkeletonClip& clip = *e.clip_;
  const double duration = clip.duration;

  auto noteEvents = [&](double loopStart) {
    for (const SkeletonEventData& event : clip.events)
      if (crossed(loopStart + event.time)) notes_.push_back({NoteKind::Event, entry, event});
  };

  // A clip without length cannot be divided into loops: its events fire once, and a looping entry
  // completes once per advance that moves its time.
  if (duration <= 0) {
    if (first) noteEvents(0);
    if (e.completedLoops_ == 0 || (e.loop_ && to > from)) {
      ++e.completedLoops_;
      notes_.push_back({NoteKind::Complete, entry, {}});
    }
  } else if (!e.loop_) {
    if (from <= duration + kSlack || first) noteEvents(0);
    if (e.completedLoops_ == 0 && crossed(duration)) {
      e.completedLoops_ = 1;
      notes_.push_back({NoteKind::Complete, entry, {}});
    }
  } else {
    // Begins with the loop that holds `from`: for a 0.4 s clip and `from` 0.9 that is loop 2,
    // which starts at 0.8 and completes at 1.2. The slack puts a `from` a hair under 0.8 in loop 2
    // as well, since the end of loop 1 was reported by the previous update.
    long long loop = first ? 0 : static_cast<long long>(std::floor((from + kSlack) / duration));
    for (long long n = 0; n < kMaxLoopsPerUpdate; ++n, ++loop) {
      const double loopStart = loop * duration;
      if (loopStart > upper) break;
      noteEvents(loopStart);
      if (crossed(loopStart + duration)) {
        ++e.completedLoops_;
        notes_.push_back({NoteKind::Complete, entry, {}});
      }
    }
  }
  // Time moves the full way even when kMaxLoopsPerUpdate cut the reporting short, so the loops
  // beyond it are dropped, not reported later.
  e.trackTime_ = to;
  return leftover;
}

void AnimationState::Update(float delta) {
  // Written as a negation so that NaN is turned away too.
  if (!(delta > 0)) return;
  for (size_t track = 0; track < tracks_.size(); ++track) {
    TrackEntryPtr entry = tracks_[track];
    if (!entry) continue;
    float seconds = delta * timeScale_ * entry->timeScale_;
    while (entry && seconds > 0) {
      const float leftover = Advance(entry, seconds);
      if (leftover < 0 || !entry->next_) break;
      TrackEntryPtr next = entry->next_;
      // Unhooked before EndEntry(), which marks the whole remaining queue as ended; Drain() would
      // then drop the events and completions of `next`.
      entry->next_ = nullptr;
      // Lets the events and completions noted earlier in this update still reach handlers,
      // although the entry has ended by the time Drain() runs.
      entry->endedByQueue_ = true;
      EndEntry(entry);
      tracks_[track] = next;
      StartEntry(next);
      // The rest of the delta, in the next entry's own time.
      const float previousScale = timeScale_ * entry->timeScale_;
      // With a state scale of 1, an entry scale of 2 and 0.1 left over, 0.05 s of the delta
      // remains; a next entry at scale 1 advances by 0.05.
      seconds = previousScale > 0 ? leftover / previousScale * timeScale_ * next->timeScale_ : 0;
      entry = next;
    }
  }
  Drain();
}

void AnimationState::Drain() {
  if (draining_) return;
  draining_ = true;
  // Walks by index and copies each note, because handlers may append to notes_ and move its
  // storage.
  for (size_t i = 0; i < notes_.size(); ++i) {
    const Note note = notes_[i];
    // An entry replaced or cleared by a handler reports nothing more.
    if ((note.kind == NoteKind::Event || note.kind == NoteKind::Complete) && note.entry->ended_ &&
        !note.entry->endedByQueue_)
      continue;
    // Handlers are called from a copy, so one added during this note first hears the next note.
    // The id test below skips one that was removed meanwhile.
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& handler : handlers) {
      if (handler.kind != note.kind) continue;
      if (std::none_of(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return h.id == handler.id; }))
        continue;
      if (note.kind == NoteKind::Event)
        handler.eventHandler(*note.entry, note.event);
      else
        handler.entryHandler(*note.entry);
    }
  }
  notes_.clear();
  draining_ = false;
}

int AnimationState::AddHandler(Handler handler) {
  // Ids start at 1 and are not reused. The public Add methods return 0 for an empty function, and
  // RemoveHandler(0) therefore matches nothing.
  handler.id = nextHandlerId_++;
  handlers_.push_back(std::move(handler));
  return handlers_.back().id;
}

int AnimationState::AddStartHandler(EntryHandler handler) {
  return handler ? AddHandler({0, NoteKind::Start, std::move(handler), {}}) : 0;
}
int AnimationState::AddEndHandler(EntryHandler handler) {
  return handler ? AddHandler({0, NoteKind::End, std::move(handler), {}}) : 0;
}
int AnimationState::AddCompleteHandler(EntryHandler handler) {
  return handler ? AddHandler({0, NoteKind::Complete, std::move(handler), {}}) : 0;
}
int AnimationState::AddEventHandler(EventHandler handler) {
  return handler ? AddHandler({0, NoteKind::Event, {}, std::move(handler)}) : 0;
}

void AnimationState::RemoveHandler(int id) {
  std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

void AnimationState::RemoveAllHandlers() { handlers_.clear(); }

}  // namespace Corvel::Platform
