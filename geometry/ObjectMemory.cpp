// The block pool and the program-wide instance the kernel classes use.
#include "geometry/ObjectMemory.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUINTREL_POOLED_OBJECTS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUINTREL_POOLED_OBJECTS 0
#endif
#endif
#ifndef QUINTREL_POOLED_OBJECTS
#define QUINTREL_POOLED_OBJECTS 1
#endif

namespace quintrel {

TBlockPool::~TBlockPool() {
  for (void* slab : slabs_) ::operator delete(slab);
}

void TBlockPool::Refill(std::size_t sizeClass) {
  const std::size_t blockSize = (sizeClass + 1) * kGranule;
  slabs_.reserve(slabs_.size() + 1);
  auto* slab = static_cast<unsigned char*>(::operator new(kSlabBytes));
  slabs_.push_back(slab);
  // Linked back to front, so that blocks are handed out in address order.
  for (std::size_t offset = (kSlabBytes / blockSize) * blockSize; offset >= blockSize; offset -= blockSize) {
    auto* block = reinterpret_cast<TFreeBlock*>(slab + offset - blockSize);
    block->Next = free_[sizeClass];
    free_[sizeClass] = block;
  }
}

void* TBlockPool::Allocate(std::size_t size) {
  if (size > kLargestBlock) return ::operator new(size);
  const std::size_t sizeClass = ClassOf(size);
  std::lock_guard<std::mutex> guard(lock_);
  if (free_[sizeClass] == nullptr) Refill(sizeClass);
  TFreeBlock* block = free_[sizeClass];
  free_[sizeClass] = block->Next;
  return block;
}

void TBlockPool::Release(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  if (size > kLargestBlock) {
    ::operator delete(block);
    return;
  }
  const std::size_t sizeClass = ClassOf(size);
  auto* free = static_cast<TFreeBlock*>(block);
  std::lock_guard<std::mutex> guard(lock_);
  free->Next = free_[sizeClass];
  free_[sizeClass] = free;
}

std::size_t TBlockPool::SlabCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return slabs_.size();
}

namespace {

// Never destroyed: objects may still be released during static destruction,
// and the slabs stay reachable for leak checkers. Unused by sanitizer builds,
// which give each object its own allocation.
[[maybe_unused]] TBlockPool& ObjectPool() {
  static TBlockPool* pool = new TBlockPool;
  return *pool;
}

}  // namespace

void* AllocateObjectMemory(std::size_t size) {
  if constexpr (QUINTREL_POOLED_OBJECTS) return ObjectPool().Allocate(size);
  return ::operator new(size);
}

void ReleaseObjectMemory(void* memory, std::size_t size) noexcept {
  if constexpr (QUINTREL_POOLED_OBJECTS) {
    ObjectPool().Release(memory, size);
    return;
  }
  ::operator delete(memory);
}

}  // namespace quintrel
