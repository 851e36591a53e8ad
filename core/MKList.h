// The program's list of pointers, used for every collection: grows in steps,
// iterated by index, and by default owns (destroys) what it holds; and its
// by-value sibling for small records.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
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
  // Nothing is allocated until the first item arrives: most solids never
  // fill some of their lists.
  explicit TMKList(bool ownsItems = true) : ownsItems_(ownsItems) {}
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
      // The storage grows geometrically underneath the stepped capacity, so
      // a list of thousands of solids is not copied every ten items.
      const std::size_t wanted = std::max(static_cast<std::size_t>(capacity_), 2 * items_.capacity());
      try {
        items_.reserve(wanted);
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

// The same reading interface for small records held by value (a polygon's
// vertices and coordinates): the first InlineCount items live inside the
// list itself, the rest in one block, instead of one allocation per item.
// Get outside 0 .. Count() - 1 is null, as above; unlike a TMKList,
// appending may move the items, so pointers from Get last only until the
// next Add or Reserve.
template <typename T, int InlineCount = 0>
class TMKValueList {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "items are moved as plain bytes");
  static_assert(InlineCount >= 0);

 public:
  TMKValueList() = default;
  TMKValueList(const TMKValueList& other) { Append(other); }
  TMKValueList& operator=(const TMKValueList& other) {
    if (this != &other) {
      Clear();
      Append(other);
    }
    return *this;
  }
  ~TMKValueList() { Release(); }

  template <typename... Args>
  T& Add(Args&&... args) {
    if (count_ == capacity_) Grow(capacity_ > 0 ? 2 * capacity_ : 4);
    T* item = ::new (static_cast<void*>(data_ + count_)) T(std::forward<Args>(args)...);
    ++count_;
    return *item;
  }

  T* Get(int index) { return InRange(index) ? data_ + index : nullptr; }
  const T* Get(int index) const { return InRange(index) ? data_ + index : nullptr; }

  // Keeps the storage: a list refilled to the same size (plane coordinates
  // on every projection) then allocates nothing.
  void Clear() { count_ = 0; }
  void Reserve(int count) {
    if (count > capacity_) Grow(count);
  }

  int Count() const { return count_; }

 private:
  bool InRange(int index) const { return index >= 0 && index < count_; }
  T* InlineData() { return reinterpret_cast<T*>(inline_); }

  void Grow(int capacity) {
    T* block = static_cast<T*>(::operator new(static_cast<std::size_t>(capacity) * sizeof(T)));
    if (count_ > 0) std::memcpy(static_cast<void*>(block), data_, static_cast<std::size_t>(count_) * sizeof(T));
    Release();
    data_ = block;
    capacity_ = capacity;
  }

  void Release() {
    if (data_ != InlineData()) ::operator delete(data_);
  }

  void Append(const TMKValueList& other) {
    Reserve(count_ + other.count_);
    if (other.count_ > 0)
      std::memcpy(static_cast<void*>(data_ + count_), other.data_, static_cast<std::size_t>(other.count_) * sizeof(T));
    count_ += other.count_;
  }

  alignas(T) unsigned char inline_[InlineCount > 0 ? InlineCount * sizeof(T) : 1];
  T* data_ = InlineData();
  int count_ = 0;
  int capacity_ = InlineCount;
};

}  // namespace quintrel
