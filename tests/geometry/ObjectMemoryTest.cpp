// Tests of the block pool behind the kernel objects' memory.
#include "geometry/ObjectMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "geometry/Loft3D.h"
#include "geometry/Polygon.h"

namespace quintrel {
namespace {

bool Aligned(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % TBlockPool::kGranule == 0; }

TEST(BlockPool, HandsOutDistinctAlignedBlocksAndReusesReleasedOnes) {
  TBlockPool pool;
  std::vector<void*> blocks;
  std::set<void*> distinct;
  // More than one slab's worth of one class.
  const std::size_t count = TBlockPool::kSlabBytes / 784 + 5;
  for (std::size_t i = 0; i < count; ++i) {
    void* block = pool.Allocate(780);
    ASSERT_TRUE(Aligned(block));
    std::memset(block, 0xAB, 780);  // the whole size is usable
    blocks.push_back(block);
    distinct.insert(block);
  }
  EXPECT_EQ(distinct.size(), count);
  EXPECT_EQ(pool.SlabCount(), 2u);

  void* last = blocks.back();
  pool.Release(last, 780);
  EXPECT_EQ(pool.Allocate(769), last);  // same size class
  void* other = pool.Allocate(100);     // another class gets its own slab
  EXPECT_EQ(distinct.count(other), 0u);
  EXPECT_EQ(pool.SlabCount(), 3u);
  pool.Release(other, 100);

  for (void* block : blocks) pool.Release(block, 780);
  EXPECT_EQ(pool.SlabCount(), 3u);  // nothing new while released blocks wait
  for (std::size_t i = 0; i < count; ++i) pool.Release(pool.Allocate(780), 780);
  EXPECT_EQ(pool.SlabCount(), 3u);
}

TEST(BlockPool, LargeRequestsGoToTheGeneralHeap) {
  TBlockPool pool;
  void* block = pool.Allocate(TBlockPool::kLargestBlock + 1);
  ASSERT_NE(block, nullptr);
  std::memset(block, 0, TBlockPool::kLargestBlock + 1);
  EXPECT_EQ(pool.SlabCount(), 0u);
  pool.Release(block, TBlockPool::kLargestBlock + 1);
  pool.Release(nullptr, 16);
}

TEST(ObjectMemory, KernelObjectsComeAndGoThroughIt) {
  // Polygons and solids of a regeneration, made and destroyed repeatedly,
  // keep their values whatever memory they land in.
  for (int round = 0; round < 3; ++round) {
    std::vector<std::unique_ptr<TBTLLoft3D>> solids;
    for (int i = 0; i < 200; ++i) {
      auto profile = std::make_unique<TBTLPolygon>("p", "", 0, 1, 0);
      profile->AddVertex(i, 0, 1, 0, 0);
      profile->AddVertex(i, 1, 1, 1, 0);
      profile->AddVertex(i, 1, -1, 1, 1);
      profile->AddVertex(i, 0, -1, 0, 1);
      profile->AddVertex(i, 0, 1, 0, 0);
      profile->Project();
      solids.push_back(std::make_unique<TBTLLoft3D>("s", *profile, -1));
    }
    for (int i = 0; i < 200; ++i) {
      ASSERT_EQ(solids[i]->Profile.Count(), 5);
      EXPECT_EQ(solids[i]->Profile.Vertex(2), (TPoint3D{static_cast<double>(i), 1, -1}));
      EXPECT_EQ(solids[i]->Name, "s");
    }
  }
}

}  // namespace
}  // namespace quintrel
