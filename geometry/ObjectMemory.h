// Memory for the kernel's scene objects and solids, recycled between
// regenerations instead of being handed back to the system.
#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace quintrel {

// Blocks in size classes of 16 bytes, cut from slabs that stay with the
// pool. A regeneration of a large carport frees some ten thousand polygons
// and solids and then makes as many again; through the general heap the
// freed memory merged, went back to the system and was faulted in again
// page by page, which took longer than building the geometry. A released
// block here simply waits for the next object of its class. Thread-safe.
class TBlockPool {
 public:
  static constexpr std::size_t kGranule = 16;
  // Larger requests go straight to the general heap.
  static constexpr std::size_t kLargestBlock = 2048;
  static constexpr std::size_t kSlabBytes = 64 * 1024;

  TBlockPool() = default;
  TBlockPool(const TBlockPool&) = delete;
  TBlockPool& operator=(const TBlockPool&) = delete;
  // Gives the slabs back; every block must have been released by then.
  ~TBlockPool();

  // At least `size` bytes, aligned for any object of the kernel (16 bytes).
  void* Allocate(std::size_t size);
  // `size` must be the one the block was allocated with.
  void Release(void* block, std::size_t size) noexcept;

  std::size_t SlabCount() const;

 private:
  struct TFreeBlock {
    TFreeBlock* Next;
  };

  static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }
  void Refill(std::size_t sizeClass);

  mutable std::mutex lock_;
  TFreeBlock* free_[kLargestBlock / kGranule] = {};
  std::vector<void*> slabs_;
};

// The program-wide pool behind the kernel classes' operator new and
// delete. Builds with AddressSanitizer bypass it, so that the sanitizer
// still sees every object's own allocation.
void* AllocateObjectMemory(std::size_t size);
void ReleaseObjectMemory(void* memory, std::size_t size) noexcept;

}  // namespace quintrel
