/*
 * Exercises TCollection as the owner of polymorphic items: growth, insertion by position, removal,
 * replacement, lookup and resizing. The items append their id to the fixture's freed vector when
 * they are destroyed, so a test can tell ownership handed over from ownership ended. Ids walks a
 * collection with ForEach and turns its order into plain numbers to compare.
 */
#include "ui/collection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace curvana {
namespace {

// An item that records its destruction in a shared log.
class Tracked : public TObject {
 public:
  Tracked(int id, std::vector<int>* freed) : id(id), freed_(freed) {}
  ~Tracked() override { freed_->push_back(id); }
  int id;

 private:
  // Not owned: the log has to outlive the items that point at it.
  std::vector<int>* freed_;
};

class CollectionTest : public ::testing::Test {
 protected:
  std::unique_ptr<TObject> Item(int id) { return std::make_unique<Tracked>(id, &freed); }
  std::vector<int> Ids(const TCollection& c) {
    std::vector<int> ids;
    // The cast is unchecked and holds because the items of these tests are all Tracked.
    c.ForEach([&](TObject& item) { ids.push_back(static_cast<Tracked&>(item).id); });
    return ids;
  }
  // A fixture member, so it is still alive when a collection local to a test body destroys its
  // items.
  std::vector<int> freed;
};

TEST_F(CollectionTest, GrowsByDeltaWhenFull) {
  TCollection c(100, 50);
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(c.Insert(Item(i)));
  EXPECT_EQ(c.Limit(), 100);
  // Item 101 finds the limit of 100 reached, and one delta of 50 makes it 150.
  ASSERT_TRUE(c.Insert(Item(100)));
  EXPECT_EQ(c.Limit(), 150);
  EXPECT_EQ(c.Count(), 101);
  EXPECT_EQ(c.AtAs<Tracked>(100)->id, 100);
}

TEST_F(CollectionTest, WithoutDeltaAFullCollectionRefusesAndTheCallerKeepsTheItem) {
  TCollection c(2, 0);
  ASSERT_TRUE(c.Insert(Item(1)));
  ASSERT_TRUE(c.Insert(Item(2)));
  auto extra = Item(3);
  // std::move only offers the item. A refused Insert must leave extra filled, which the next
  // assertion checks.
  EXPECT_FALSE(c.Insert(std::move(extra)));
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(c.Count(), 2);
  EXPECT_TRUE(freed.empty());
}

TEST_F(CollectionTest, InsertsAtPositionsAndRefusesBadOnes) {
  TCollection c(4, 4);
  c.Insert(Item(1));
  c.Insert(Item(3));
  EXPECT_TRUE(c.AtInsert(1, Item(2)));
  EXPECT_TRUE(c.AtInsert(0, Item(0)));
  // Four items are held here, so index 4 equals the count and appends.
  EXPECT_TRUE(c.AtInsert(4, Item(4)));
  EXPECT_FALSE(c.AtInsert(6, Item(9)));
  EXPECT_FALSE(c.AtInsert(-1, Item(9)));
  EXPECT_FALSE(c.Insert(nullptr));
  EXPECT_EQ(Ids(c), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(c.At(5), nullptr);
  EXPECT_EQ(c.At(-1), nullptr);
}

TEST_F(CollectionTest, DeleteHandsTheItemOverWhileFreeDestroysIt) {
  TCollection c(4, 4);
  for (int i = 0; i < 4; ++i) c.Insert(Item(i));
  std::unique_ptr<TObject> taken = c.AtDelete(1);
  ASSERT_NE(taken, nullptr);
  EXPECT_TRUE(freed.empty());
  EXPECT_EQ(static_cast<Tracked&>(*taken).id, 1);
  c.AtFree(0);
  EXPECT_EQ(freed, std::vector<int>{0});
  EXPECT_EQ(Ids(c), (std::vector<int>{2, 3}));
  EXPECT_EQ(c.AtDelete(7), nullptr);
  // Ids 2 and 3 remain, so index 1 is the item with id 3.
  c.Free(c.At(1));
  EXPECT_EQ(freed, (std::vector<int>{0, 3}));
}

TEST_F(CollectionTest, FreesItsItemsWhenDestroyed) {
  {
    TCollection c(10, 5);
    for (int i = 0; i < 3; ++i) c.Insert(Item(i));
  }
  EXPECT_EQ(freed, (std::vector<int>{0, 1, 2}));
}

TEST_F(CollectionTest, AtPutReplacesAndFreesTheOldItem) {
  TCollection c(2, 2);
  c.Insert(Item(1));
  EXPECT_TRUE(c.AtPut(0, Item(5)));
  EXPECT_EQ(freed, std::vector<int>{1});
  // Index 1 equals the count: AtPut replaces but does not append. The refused temporary logs 6 as
  // it dies, which is why freed is compared before this line.
  EXPECT_FALSE(c.AtPut(1, Item(6)));
  EXPECT_EQ(Ids(c), std::vector<int>{5});
}

TEST_F(CollectionTest, SearchesByIdentityAndByTest) {
  TCollection c(8, 8);
  for (int i : {4, 7, 9, 7}) c.Insert(Item(i));
  auto isSeven = [](const TObject& item) { return static_cast<const Tracked&>(item).id == 7; };
  EXPECT_EQ(c.FirstThat(isSeven), c.At(1));
  EXPECT_EQ(c.LastThat(isSeven), c.At(3));
  EXPECT_EQ(c.FirstThat([](const TObject&) { return false; }), nullptr);
  EXPECT_EQ(c.IndexOf(c.At(2)), 2);
  Tracked stranger(99, &freed);
  EXPECT_EQ(c.IndexOf(&stranger), -1);
  EXPECT_EQ(c.IndexOf(nullptr), -1);
}

TEST_F(CollectionTest, LimitNeverDropsBelowTheCount) {
  TCollection c(4, 0);
  for (int i = 0; i < 3; ++i) c.Insert(Item(i));
  // Three items are held, so a request for 1 is raised to 3.
  c.SetLimit(1);
  EXPECT_EQ(c.Limit(), 3);
  c.SetLimit(TCollection::kMaxCollectionSize + 10);
  EXPECT_EQ(c.Limit(), TCollection::kMaxCollectionSize);
}

}  // namespace
}  // namespace curvana
