// AnimationState: plays skeleton animations on numbered tracks and reports their timeline.
//   SetAnimation(track, name, loop)   replaces the track's entry (and its queue) at once;
//   AddAnimation(track, name, loop, delay) queues an entry to start `delay` seconds into the last
//       queued one (delay <= 0: at the end of its clip plus delay), or at once on an empty track;
//   ClearTrack / ClearTracks          stop tracks.
// Update(delta) advances every track (lowest index first) by delta x timeScale() x the entry's
// time scale. Within a track, what the advance crosses is reported in time order: each crossed
// event (an event at time t fires when track time passes t; t = 0 fires on the entry's first
// update), then the loop's completion when the advance crosses the clip's end (once per loop end;
// once for a clip that does not loop), then the next loop's events. A queued entry starts when
// its start time is crossed and takes the rest of the delta. Callbacks run after the track has
// been advanced, in the order above; a handler may set, add or clear animations: an entry
// replaced or cleared reports nothing more (its End comes first), and a new entry waits for the
// next Update. Start is reported when an entry begins (at once for SetAnimation, on an empty
// track for AddAnimation), End when it is replaced, cleared or followed by its queued entry.
// A missing animation name is logged and gives a null entry; nothing changes then.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"

namespace Corvel::Platform {

class AnimationState {
 public:
  using EntryHandler = std::function<void(TrackEntry& entry)>;
  using EventHandler = std::function<void(TrackEntry& entry, const SkeletonEventData& event)>;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);

  const std::shared_ptr<const SkeletonData>& data() const { return data_; }
  // Clears every track first.
  void SetData(std::shared_ptr<const SkeletonData> data);

  // Factor on all tracks; negative values count as 0 (0 stands the state still).
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  TrackEntryPtr SetAnimation(int track, const std::string& animationName, bool loop);
  // Loops as the clip's data says.
  TrackEntryPtr SetAnimation(int track, const std::string& animationName);
  TrackEntryPtr AddAnimation(int track, const std::string& animationName, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  // The playing entry of a track; null when empty.
  TrackEntryPtr GetCurrent(int track) const;
  // Highest track index in use plus one.
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  void Update(float delta);

  // Handlers are called in the order they were added; the id removes exactly that handler.
  int AddStartHandler(EntryHandler handler);
  int AddEndHandler(EntryHandler handler);
  int AddCompleteHandler(EntryHandler handler);
  int AddEventHandler(EventHandler handler);
  void RemoveHandler(int id);
  void RemoveAllHandlers();

 private:
  enum class NoteKind { Start, End, Complete, Event };
  struct Note {
    NoteKind kind;
    TrackEntryPtr entry;
    SkeletonEventData event;
  };
  struct Handler {
    int id;
    NoteKind kind;
    EntryHandler entryHandler;
    EventHandler eventHandler;
  };

  const SkeletonClip* Clip(const std::string& animationName) const;
  TrackEntryPtr& Track(int track);
  void EndEntry(const TrackEntryPtr& entry);
  void StartEntry(const TrackEntryPtr& entry);
  // Moves an entry forward by `seconds`, noting what it crosses; returns the unused seconds when
  // the queued entry takes over (negative when it does not).
  float Advance(const TrackEntryPtr& entry, float seconds);
  void Drain();
  int AddHandler(Handler handler);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<TrackEntryPtr> tracks_;
  float timeScale_ = 1;
  std::vector<Note> notes_;
  std::vector<Handler> handlers_;
  int nextHandlerId_ = 1;
  bool draining_ = false;
};

}  // namespace Corvel::Platform
