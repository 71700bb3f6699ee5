// LruCache: a bounded map that drops the least recently used entry when full. The renderer
// keeps rendered text in one, so changing texts (timers, counters) cannot grow memory forever.
// `onEvict` runs for every entry that leaves the cache (eviction, Clear, destruction).
#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace Corvel::Platform {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
 public:
  using EvictFn = std::function<void(const Key&, Value&)>;

  explicit LruCache(size_t capacity, EvictFn onEvict = {})
      : capacity_(capacity > 0 ? capacity : 1), onEvict_(std::move(onEvict)) {}
  ~LruCache() { Clear(); }
  LruCache(const LruCache&) = delete;
  LruCache& operator=(const LruCache&) = delete;

  // The value, now the most recently used; null when absent.
  Value* Find(const Key& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->second;
  }

  // Adds or replaces the value; evicts the least recently used entries beyond capacity.
  Value& Insert(const Key& key, Value value) {
    if (auto found = index_.find(key); found != index_.end()) {
      Evict(*found->second);
      found->second->second = std::move(value);
      entries_.splice(entries_.begin(), entries_, found->second);
      return found->second->second;
    }
    entries_.emplace_front(key, std::move(value));
    index_[key] = entries_.begin();
    while (entries_.size() > capacity_) {
      Evict(entries_.back());
      index_.erase(entries_.back().first);
      entries_.pop_back();
    }
    return entries_.front().second;
  }

  void Clear() {
    for (auto& entry : entries_) Evict(entry);
    entries_.clear();
    index_.clear();
  }

  size_t size() const { return entries_.size(); }
  size_t capacity() const { return capacity_; }

 private:
  using Entry = std::pair<Key, Value>;
  void Evict(Entry& entry) {
    if (onEvict_) onEvict_(entry.first, entry.second);
  }

  size_t capacity_;
  EvictFn onEvict_;
  std::list<Entry> entries_;
  std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace Corvel::Platform
