// The program's list of pointers, used for every collection: grows in steps,
// iterated by index, and by default owns (destroys) what it holds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace quintrel {

template <typename T>
class TMKList {
 public:
  static constexpr int kInitialCapacity = 10;
  static constexpr int kGrowthStep = 10;

  // An owning list destroys its items on Remove, Clear and destruction; a
  // non-owning one only forgets them. An owning list must not hold the same
  // item twice.
  explicit TMKList(bool ownsItems = true) : ownsItems_(ownsItems) { items_.reserve(capacity_); }
  ~TMKList() { Clear(); }

  TMKList(const TMKList&) = delete;
  TMKList& operator=(const TMKList&) = delete;

  TMKList(TMKList&& other) noexcept
      : items_(std::move(other.items_)), capacity_(other.capacity_), ownsItems_(other.ownsItems_) {
    other.items_.clear();
    other.capacity_ = kInitialCapacity;
  }

  TMKList& operator=(TMKList&& other) noexcept {
    if (this != &other) {
      Clear();
      items_ = std::move(other.items_);
      capacity_ = other.capacity_;
      ownsItems_ = other.ownsItems_;
      other.items_.clear();
      other.capacity_ = kInitialCapacity;
    }
    return *this;
  }

  // Appends `item`; an owning list takes it over.
  void Add(T* item) {
    if (Count() == capacity_) capacity_ += kGrowthStep;
    if (items_.capacity() < static_cast<std::size_t>(capacity_)) {
      try {
        items_.reserve(capacity_);
      } catch (...) {
        if (ownsItems_) delete item;
        throw;
      }
    }
    items_.push_back(item);
  }

  // The item at `index`, or null outside 0 .. Count() - 1.
  T* Get(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return items_[static_cast<std::size_t>(index)];
  }

  // Takes the first occurrence of `item` out, destroying it when owned;
  // does nothing when the item is not in the list.
  void Remove(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    if (ownsItems_) delete item;
  }

  // Empties the list, destroying owned items, and starts again at the
  // initial capacity.
  void Clear() {
    if (ownsItems_)
      for (T* item : items_) delete item;
    items_.clear();
    capacity_ = kInitialCapacity;
  }

  int Count() const { return static_cast<int>(items_.size()); }
  int Capacity() const { return capacity_; }
  bool OwnsItems() const { return ownsItems_; }

 private:
  std::vector<T*> items_;
  int capacity_ = kInitialCapacity;
  bool ownsItems_ = true;
};

}  // namespace quintrel
