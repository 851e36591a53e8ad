// The growable in-memory byte buffer under the container file: sequential
// reads and writes at one position, growing in large steps.
#pragma once

#include <cstdint>
#include <memory>

namespace quintrel {

class TMKMemoryStream {
 public:
  // Growth step and initial capacity; many small writes share one allocation.
  static constexpr std::int32_t kGrowthStep = 10240;

  TMKMemoryStream();
  TMKMemoryStream(const TMKMemoryStream&) = delete;
  TMKMemoryStream& operator=(const TMKMemoryStream&) = delete;

  // Drops the content but keeps the capacity.
  void Clear();

  // Stores n bytes at the position (overwriting or extending) and advances
  // it. Yields n, or 0 when n is not positive or the size would pass the
  // 32-bit limit.
  std::int32_t Write(const void* data, std::int32_t n);

  // Copies n bytes from the position and advances it. Yields n, or 0 with
  // nothing copied and the position unchanged when fewer than n remain.
  std::int32_t Read(void* dest, std::int32_t n);

  // Moves the position within 0 .. size; values outside are clamped.
  void SetPosition(std::int32_t position);

  const std::uint8_t* Data() const { return buffer_.get(); }
  std::uint8_t* Data() { return buffer_.get(); }
  std::int32_t Size() const { return size_; }
  std::int32_t Capacity() const { return capacity_; }
  std::int32_t Position() const { return position_; }
  std::int32_t Remaining() const { return size_ - position_; }

 private:
  std::unique_ptr<std::uint8_t[]> buffer_;
  std::int32_t size_ = 0;
  std::int32_t capacity_ = kGrowthStep;
  std::int32_t position_ = 0;
};

}  // namespace quintrel
