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

  // Makes room for n bytes at the position exactly as Write(n) would and
  // advances; the caller fills them (a file read straight into the
  // stream). Null, with nothing changed, where Write would store nothing.
  std::uint8_t* Extend(std::int32_t n);

  // Room in memory for n more bytes, so that a writer that knows how much
  // is coming does not have the content moved as it grows. Capacity() stays
  // as the growth rule has it.
  void Reserve(std::int32_t n);

  // Copies n bytes from the position and advances it. Yields n, or 0 with
  // nothing copied and the position unchanged when fewer than n remain.
  std::int32_t Read(void* dest, std::int32_t n);

  // Keeps the first `size` bytes (no more than there are) and the capacity;
  // the position stays within them.
  void Truncate(std::int32_t size);

  // Moves the position within 0 .. size; values outside are clamped.
  void SetPosition(std::int32_t position);

  const std::uint8_t* Data() const { return buffer_.get(); }
  std::uint8_t* Data() { return buffer_.get(); }
  std::int32_t Size() const { return size_; }
  // The capacity the growth rule gives; the memory behind it may be more.
  std::int32_t Capacity() const { return capacity_; }
  std::int32_t Position() const { return position_; }
  std::int32_t Remaining() const { return size_ - position_; }

 private:
  // Moves the content into a buffer of `bytes`, at least Size().
  void Reallocate(std::int32_t bytes);

  std::unique_ptr<std::uint8_t[]> buffer_;
  std::int32_t size_ = 0;
  std::int32_t capacity_ = kGrowthStep;
  // What buffer_ holds. It at least doubles when the content outgrows it,
  // so a content of megabytes written piece by piece is not copied over for
  // every piece.
  std::int32_t allocated_ = kGrowthStep;
  std::int32_t position_ = 0;
};

}  // namespace quintrel
