// Tests of the owning pointer list.
#include "core/MKList.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

namespace quintrel {
namespace {

// Counts live instances so the tests see what the list destroyed.
struct Tracked {
  // Construction and destruction move one shared counter, so live is the number of Tracked objects
  // still alive, whether on the heap or the stack.
  explicit Tracked(int v) : value(v) { ++live; }
  ~Tracked() { --live; }
  int value;
  static inline int live = 0;
};

// SetUp zeroes the counter and TearDown requires it back at zero. Every test must therefore see
// all it created destroyed, either by the list or by leaving scope.
class MKListTest : public ::testing::Test {
 protected:
  void SetUp() override { Tracked::live = 0; }
  void TearDown() override { EXPECT_EQ(Tracked::live, 0); }
};

// Copying is ruled out at compile time, and moving must not throw.
static_assert(!std::is_copy_constructible_v<TMKList<Tracked>>);
static_assert(std::is_nothrow_move_constructible_v<TMKList<Tracked>>);

// Capacity starts at 10 and grows by 10 when an Add finds the list full: the 11th item takes it to
// 20 and the 21st to 30. Clear drops it back to 10.
TEST_F(MKListTest, GrowsInStepsOfTenAndKeepsOrder) {
  TMKList<Tracked> list;
  EXPECT_EQ(list.Capacity(), 10);
  EXPECT_TRUE(list.OwnsItems());
  for (int i = 0; i < 10; ++i) list.Add(new Tracked(i));
  EXPECT_EQ(list.Capacity(), 10);
  list.Add(new Tracked(10));
  EXPECT_EQ(list.Capacity(), 20);
  for (int i = 11; i < 21; ++i) list.Add(new Tracked(i));
  EXPECT_EQ(list.Capacity(), 30);
  ASSERT_EQ(list.Count(), 21);
  for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Get(i)->value, i);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 10);
}

// Get returns null for a negative index and for an index equal to Count.
TEST_F(MKListTest, GetOutsideTheItemsIsNull) {
  TMKList<Tracked> list;
  EXPECT_EQ(list.Get(0), nullptr);
  list.Add(new Tracked(1));
  EXPECT_EQ(list.Get(-1), nullptr);
  EXPECT_EQ(list.Get(1), nullptr);
  EXPECT_NE(list.Get(0), nullptr);
}

TEST_F(MKListTest, RemoveDestroysTheFirstOccurrenceAndClosesTheGap) {
  TMKList<Tracked> list;
  Tracked* items[4];
  for (int i = 0; i < 4; ++i) list.Add(items[i] = new Tracked(i));
  // Removing an owned item destroys it (live goes from 4 to 3), and the later items shift down one
  // place.
  list.Remove(items[1]);
  EXPECT_EQ(Tracked::live, 3);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Get(0)->value, 0);
  EXPECT_EQ(list.Get(1)->value, 2);
  EXPECT_EQ(list.Get(2)->value, 3);

  Tracked stranger(9);
  list.Remove(&stranger);  // absent: nothing happens
  list.Remove(nullptr);
  EXPECT_EQ(list.Count(), 3);
  // stranger itself raises live to 4. The absent pointer and null changed neither the list nor the
  // count.
  EXPECT_EQ(Tracked::live, 4);
}

TEST_F(MKListTest, ClearAndDestructionDestroyOwnedItems) {
  {
    TMKList<Tracked> list;
    // Fifteen items force one growth before Clear.
    for (int i = 0; i < 15; ++i) list.Add(new Tracked(i));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(Tracked::live, 0);
    list.Add(new Tracked(1));  // still usable
    list.Add(new Tracked(2));
  }
  // The two items added after Clear were destroyed by the list's destructor.
  EXPECT_EQ(Tracked::live, 0);
}

TEST_F(MKListTest, NonOwningListOnlyForgets) {
  Tracked a(1), b(2);
  {
    // Passing false makes the list non-owning. Remove and Clear then only drop pointers, so the
    // stack objects a and b stay alive.
    TMKList<Tracked> list(false);
    list.Add(&a);
    list.Add(&b);
    // The same pointer may appear twice.
    list.Add(&a);
    list.Remove(&a);  // the first occurrence only
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get(0), &b);
    EXPECT_EQ(list.Get(1), &a);
    list.Clear();
    list.Add(&b);
  }
  EXPECT_EQ(Tracked::live, 2);
}

TEST_F(MKListTest, MovingHandsTheItemsOver) {
  TMKList<Tracked> source;
  source.Add(new Tracked(1));
  TMKList<Tracked> target(std::move(source));
  EXPECT_EQ(target.Count(), 1);
  EXPECT_EQ(Tracked::live, 1);
  source.Add(new Tracked(4));  // a moved-from list is empty and usable
  EXPECT_EQ(source.Count(), 1);
  EXPECT_EQ(source.Capacity(), 10);

  TMKList<Tracked> other;
  other.Add(new Tracked(2));
  other.Add(new Tracked(3));
  other = std::move(target);  // other's own items are destroyed first
  // Item 1 now lives in other and item 4 in source; items 2 and 3 were destroyed.
  EXPECT_EQ(Tracked::live, 2);
  ASSERT_EQ(other.Count(), 1);
  EXPECT_EQ(other.Get(0)->value, 1);
}

struct Pair {
  int a;
  int b;
};

TEST(MKValueList, ReadsLikeThePointerListAndKeepsOrderPastTheInlineRoom) {
  // The second template argument is the inline room. Items past it go to the heap without changing
  // their indices.
  TMKValueList<Pair, 2> list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Get(0), nullptr);
  for (int i = 0; i < 7; ++i) list.Add(Pair{i, -i});  // two inside, five on the heap
  ASSERT_EQ(list.Count(), 7);
  for (int i = 0; i < 7; ++i) {
    ASSERT_NE(list.Get(i), nullptr);
    EXPECT_EQ(list.Get(i)->a, i);
    EXPECT_EQ(list.Get(i)->b, -i);
  }
  EXPECT_EQ(list.Get(-1), nullptr);
  EXPECT_EQ(list.Get(7), nullptr);
  // Get gives a writable pointer into the stored element.
  list.Get(3)->b = 30;
  EXPECT_EQ(list.Get(3)->b, 30);
}

TEST(MKValueList, CopiesAreIndependentAndClearKeepsTheStorage) {
  TMKValueList<Pair, 3> list;
  for (int i = 0; i < 5; ++i) list.Add(Pair{i, i});
  TMKValueList<Pair, 3> copy(list);
  copy.Get(0)->a = 100;
  EXPECT_EQ(list.Get(0)->a, 0);
  ASSERT_EQ(copy.Count(), 5);
  EXPECT_EQ(copy.Get(4)->b, 4);

  // The first element's address is kept to show that Clear keeps the storage: the next Add lands
  // at the same place.
  const Pair* storage = list.Get(0);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Get(0), nullptr);
  list.Add(Pair{9, 9});
  EXPECT_EQ(list.Get(0), storage);

  // Assigning a default-constructed list empties the copy.
  copy = TMKValueList<Pair, 3>();
  EXPECT_EQ(copy.Count(), 0);

  TMKValueList<Pair> heapOnly;  // no inline room at all
  heapOnly.Add(Pair{1, 2});
  // Reserving while items are present keeps them and their order.
  heapOnly.Reserve(40);
  heapOnly.Add(Pair{3, 4});
  ASSERT_EQ(heapOnly.Count(), 2);
  EXPECT_EQ(heapOnly.Get(0)->b, 2);
  EXPECT_EQ(heapOnly.Get(1)->a, 3);
}

}  // namespace
}  // namespace quintrel
