// A bounded, thread-safe store of things derived from a shape, found again
// by the shape's numbers compared bit for bit: a regeneration makes
// thousands of solids out of a few hundred shapes, and what is derived
// from a shape need only be worked out the first time it is seen.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quintrel {

// A shape's numbers: whatever its owner says makes two shapes the same.
using TShapeKey = std::vector<double>;

template <typename Value>
class TShapeCache {
 public:
  // Holds at most `capacity` values; when full it starts afresh (a design
  // has a few hundred shapes, the bound is for endless slider steps).
  explicit TShapeCache(std::size_t capacity) : capacity_(capacity) {}

  // The value kept for `key`, or null.
  std::shared_ptr<const Value> Find(const TShapeKey& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : nullptr;
  }

  // Keeps `value` for `key` (unless another thread was first) and returns
  // what is kept.
  std::shared_ptr<const Value> Keep(const TShapeKey& key, Value value) {
    auto made = std::make_shared<const Value>(std::move(value));
    std::lock_guard<std::mutex> lock(mutex_);
    if (values_.size() >= capacity_) values_.clear();
    return values_.emplace(key, std::move(made)).first->second;
  }

  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    values_.clear();
  }

 private:
  struct THash {
    std::size_t operator()(const TShapeKey& key) const {
      // splitmix64's finaliser on every number, folded FNV-style.
      std::uint64_t h = 0xCBF29CE484222325ull;
      for (double v : key) {
        std::uint64_t z = std::bit_cast<std::uint64_t>(v) + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        h = (h ^ z ^ (z >> 31)) * 0x100000001B3ull;
      }
      return static_cast<std::size_t>(h);
    }
  };
  // Bit for bit, as the hash sees them: 0 and -0 are different shapes
  // (their triangles may differ), and a NaN finds itself.
  struct TSame {
    bool operator()(const TShapeKey& a, const TShapeKey& b) const {
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) return false;
      return true;
    }
  };

  std::size_t capacity_;
  std::mutex mutex_;
  std::unordered_map<TShapeKey, std::shared_ptr<const Value>, THash, TSame> values_;
};

}  // namespace quintrel
