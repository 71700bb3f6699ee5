/*
 * Builds a read-only skeleton description from JSON text and answers lookups by name. Parse()
 * reads the root first, then skins, points and animations, and for each animation its events and
 * pose timelines. Only an unusable root makes it return null; a malformed entry further down is
 * logged and left out while the rest is kept. The lookups search what Parse() stored and return
 * pointers into it, so these are good only as long as the SkeletonData lives.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/JsonMath.h"

namespace Corvel::Platform {
namespace {

// Accepts finite numbers from 0 up. `out` is written before the range test, so on false the caller
// must discard the record it belongs to, as the callers here do.
bool ReadTime(const Json& value, float& out) {
  if (!value.is_number()) return false;
  out = value.get<float>();
  return std::isfinite(out) && out >= 0;
}

// One event entry; false (logged) when malformed.
bool ParseEvent(const std::string& skeleton, const std::string& clip, const Json& record, SkeletonEventData& out) {
  // The contains() tests must come before the [] lookups: on a const JSON object, [] with an
  // absent key is undefined behaviour.
  if (!record.is_object() || !record.contains("name") || !record["name"].is_string() || !record.contains("time") ||
      !ReadTime(record["time"], out.time)) {
    Log::Error("Skeleton '{0}': animation '{1}' has a bad event {2}; skipped.", skeleton, clip, record.dump());
    return false;
  }
  out.name = record["name"].get<std::string>();
  out.intValue = ReadInt(record, "int", 0);
  out.floatValue = ReadFloat(record, "float", 0);
  out.stringValue = ReadString(record, "string", "");
  return true;
}

// Reads the two pose timelines, each optional. A bad frame or key costs only itself, and the clip
// stays usable. Unlike event times, these times are not limited to the clip's duration.
void ParsePose(const std::string& skeleton, const Json& record, SkeletonClip& clip) {
  if (auto frames = record.find("frames"); frames != record.end() && frames->is_array()) {
    for (const Json& frame : *frames) {
      SkeletonFrameKey key;
      if (!frame.is_array() || frame.size() != 2 || !ReadTime(frame[0], key.time) || !frame[1].is_string()) {
        Log::Error("Skeleton '{0}': animation '{1}' has a bad frame {2}; skipped.", skeleton, clip.name, frame.dump());
        continue;
      }
      key.frame = frame[1].get<std::string>();
      clip.frames.push_back(key);
    }
  }
  if (auto keys = record.find("keys"); keys != record.end() && keys->is_array()) {
    for (const Json& item : *keys) {
      SkeletonPoseKey key;
      if (!item.is_object() || !item.contains("time") || !ReadTime(item["time"], key.time)) {
        Log::Error("Skeleton '{0}': animation '{1}' has a bad key {2}; skipped.", skeleton, clip.name, item.dump());
        continue;
      }
      // Each channel is set only if the file has it, so an absent channel differs from one written
      // with its default value. A key such as {"time": 0.2, "rotation": 15} leaves offset, scale
      // and tint unset.
      if (item.contains("offset")) key.offset = ReadVector2(item["offset"]);
      if (item.contains("scale")) key.scale = ReadVector2(item["scale"], {1, 1});
      if (item.contains("rotation")) key.rotation = ReadFloat(item, "rotation", 0);
      if (item.contains("tint")) key.tint = ReadColor(item["tint"]);
      clip.keys.push_back(key);
    }
  }
  auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  // The file may list entries in any order. The stable sort keeps file order among equal times, so
  // the result does not depend on the sort's inner workings.
  std::stable_sort(clip.frames.begin(), clip.frames.end(), byTime);
  std::stable_sort(clip.keys.begin(), clip.keys.end(), byTime);
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& name, const std::string& text) {
  // The last argument turns exceptions off; broken text comes back as a discarded value, tested on
  // the next line.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error("Skeleton '{0}' is not a JSON object; no skeleton data.", name);
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  // The file's own "name" wins over the argument, and from here on it is the name used in messages
  // and as the default skin prefix.
  data->name_ = ReadString(root, "name", name);
  data->atlas_ = ReadString(root, "atlas", "");
  data->setupFrame_ = ReadString(root, "setup", data->setupFrame_);

  if (auto skins = root.find("skins"); skins != root.end() && skins->is_array()) {
    for (const Json& item : *skins) {
      if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
        Log::Error("Skeleton '{0}' has a bad skin {1}; skipped.", data->name_, item.dump());
        continue;
      }
      SkeletonSkin skin;
      skin.name = item["name"].get<std::string>();
      skin.prefix = ReadString(item, "prefix", data->name_);
      skin.tint = ReadColor(item, "tint", Color::White());
      data->skins_.push_back(skin);
    }
  }
  // Keeps skins_ from being empty, which defaultSkin() relies on when it calls front(). This also
  // covers a list whose entries were all bad.
  if (data->skins_.empty()) data->skins_.push_back({"default", data->name_, Color::White()});

  if (auto points = root.find("points"); points != root.end() && points->is_object()) {
    for (auto it = points->begin(); it != points->end(); ++it) {
      if (!it.value().is_array() && !it.value().is_object()) {
        Log::Error("Skeleton '{0}' has a bad point '{1}'; skipped.", data->name_, it.key());
        continue;
      }
      data->points_[it.key()] = ReadVector2(it.value());
    }
  }

  if (auto animations = root.find("animations"); animations != root.end() && animations->is_array()) {
    for (const Json& record : *animations) {
      SkeletonClip clip;
      // A duration is required and may be 0, which AnimationState handles as a case of its own; a
      // negative one rejects the whole animation.
      if (!record.is_object() || !record.contains("name") || !record["name"].is_string() ||
          !record.contains("duration") || !ReadTime(record["duration"], clip.duration)) {
        // The record can hold whole timelines, so the message shows no more than its first 120
        // characters.
        Log::Error("Skeleton '{0}' has a bad animation {1}; skipped.", data->name_, record.dump().substr(0, 120));
        continue;
      }
      clip.name = record["name"].get<std::string>();
      // Searches the animations accepted so far, so a rejected record does not reserve its name.
      if (data->FindAnimation(clip.name)) {
        Log::Error("Skeleton '{0}' has animation '{1}' twice; the first is kept.", data->name_, clip.name);
        continue;
      }
      clip.loop = ReadBool(record, "loop", false);
      if (auto events = record.find("events"); events != record.end() && events->is_array()) {
        for (const Json& item : *events) {
          SkeletonEventData event;
          if (!ParseEvent(data->name_, clip.name, item, event)) continue;
          if (event.time > clip.duration) {
            Log::Warning("Skeleton '{0}': event '{1}' of '{2}' at {3} s is past the end ({4} s); it is held at the end.",
                         data->name_, event.name, clip.name, event.time, clip.duration);
            // AnimationState looks for events only within a clip's length, so an update that
            // begins after the end would miss a later one. An event at 0.5 s in a 0.4 s clip moves
            // to 0.4 and is reported just before the completion.
            event.time = clip.duration;
          }
          clip.events.push_back(event);
        }
        // Sorted after the limit above has been applied. AnimationState reports events in the
        // order of this list, so time order here is what gives time order there.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const SkeletonEventData& a, const SkeletonEventData& b) { return a.time < b.time; });
      }
      ParsePose(data->name_, record, clip);
      data->animations_.push_back(std::move(clip));
    }
  }
  return data;
}

// Compares names exactly, in file order.
const SkeletonClip* SkeletonData::FindAnimation(const std::string& animationName) const {
  for (const SkeletonClip& clip : animations_)
    if (clip.name == animationName) return &clip;
  return nullptr;
}

const Vector2* SkeletonData::FindPoint(const std::string& pointName) const {
  auto found = points_.find(pointName);
  return found == points_.end() ? nullptr : &found->second;
}

// Repeated skin names are not rejected by Parse(); the first one listed is found.
const SkeletonSkin* SkeletonData::FindSkin(const std::string& skinName) const {
  for (const SkeletonSkin& skin : skins_)
    if (skin.name == skinName) return &skin;
  return nullptr;
}

// Atlas "BattleUnits", prefix "warrior" and frame "atk" give "BattleUnits/warrior_atk". An empty
// prefix drops the underscore as well: "BattleUnits/atk".
std::string SkeletonData::SpriteName(const SkeletonSkin& skin, const std::string& frame) const {
  const std::string sprite = skin.prefix.empty() ? frame : skin.prefix + "_" + frame;
  return atlas_.empty() ? sprite : atlas_ + "/" + sprite;
}

}  // namespace Corvel::Platform
