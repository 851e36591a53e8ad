// Growable byte buffer with one read/write position.
#include "storage/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace quintrel {

namespace {

// Upper limit for both size and position, so that both always fit in their 32-bit fields.
constexpr std::int64_t kMaxSize = std::numeric_limits<std::int32_t>::max();

}  // namespace

// The first allocation matches the starting values of capacity_ and allocated_.
TMKMemoryStream::TMKMemoryStream() : buffer_(new std::uint8_t[kGrowthStep]) {}

void TMKMemoryStream::Clear() {
  size_ = 0;
  position_ = 0;
}

std::uint8_t* TMKMemoryStream::Extend(std::int32_t n) {
  if (n <= 0) return nullptr;
  // 64-bit sums so that a huge n can't wrap around and pass the checks.
  if (std::int64_t{size_} + n > kMaxSize || std::int64_t{position_} + n > kMaxSize) return nullptr;
  if (std::int64_t{size_} + n > capacity_) {
    // A small write grows the capacity by one step; a larger one grows it by n. With capacity
    // 10240 and size 10000, writing 500 gives 20480, while writing 30000 gives 40240.
    const std::int64_t step = n <= kGrowthStep ? kGrowthStep : n;
    capacity_ = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{capacity_} + step, kMaxSize));
  }
  if (std::int64_t{size_} + n > allocated_) {
    // Takes the larger of the new capacity and double the old allocation.
    const auto doubled = static_cast<std::int32_t>(std::min<std::int64_t>(2 * std::int64_t{allocated_}, kMaxSize));
    Reallocate(std::max(capacity_, doubled));
  }
  // A position before the end overwrites existing bytes first; size_ grows only by the part past
  // the end.
  std::uint8_t* room = buffer_.get() + position_;
  position_ += n;
  size_ = std::max(size_, position_);
  return room;
}

void TMKMemoryStream::Reserve(std::int32_t n) {
  if (n <= 0) return;
  // Capped at kMaxSize so that the 32-bit cast below cannot overflow.
  const std::int64_t needed = std::min<std::int64_t>(std::int64_t{size_} + n, kMaxSize);
  if (needed > allocated_) Reallocate(static_cast<std::int32_t>(needed));
}

void TMKMemoryStream::Reallocate(std::int32_t bytes) {
  std::unique_ptr<std::uint8_t[]> bigger(new std::uint8_t[bytes]);
  // Only the first size_ bytes are copied; anything beyond them holds no content.
  if (size_ > 0) std::memcpy(bigger.get(), buffer_.get(), size_);
  buffer_ = std::move(bigger);
  allocated_ = bytes;
}

std::int32_t TMKMemoryStream::Write(const void* data, std::int32_t n) {
  if (n <= 0 || data == nullptr) return 0;
  std::uint8_t* room = Extend(n);
  if (room == nullptr) return 0;
  std::memcpy(room, data, n);
  return n;
}

std::int32_t TMKMemoryStream::Read(void* dest, std::int32_t n) {
  if (n <= 0 || dest == nullptr) return 0;
  if (std::int64_t{position_} + n > size_) return 0;
  std::memcpy(dest, buffer_.get() + position_, n);
  position_ += n;
  return n;
}

void TMKMemoryStream::SetPosition(std::int32_t position) { position_ = std::clamp(position, 0, size_); }

void TMKMemoryStream::Truncate(std::int32_t size) {
  // The upper bound is the current size, so Truncate can shrink the content but never grows it.
  size_ = std::clamp(size, 0, size_);
  position_ = std::min(position_, size_);
}

}  // namespace quintrel
