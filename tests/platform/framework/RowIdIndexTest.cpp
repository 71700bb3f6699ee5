/*
 * Checks an index from integer ids to rows that stay in the caller's vectors. Ids are added read
 * by read, in shapes from dense runs to scattered and extreme values, and each lookup must return
 * the address of the very row added. A repeated id must be reported by its position, and clearing
 * must leave nothing to find.
 */
#include "platform/framework/RowIdIndex.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace Corvel::Platform::Framework {
namespace {

struct Row {
  int id;
};

std::vector<Row> RowsOf(const std::vector<int>& ids) {
  std::vector<Row> rows;
  for (int id : ids) rows.push_back({id});
  return rows;
}

// Each case adds its reads in turn; every id added is found as its own row, and the ids next
// to them are not.
TEST(RowIdIndex, FindsEveryRowOfRunsGapsAndScatteredIds) {
  struct Case {
    std::string name;
    std::vector<std::vector<int>> reads;
  };
  std::vector<int> run, thousands, scattered;
  for (int id = 1; id <= 300; ++id) run.push_back(id);
  for (int id = 1; id <= 200; ++id) thousands.push_back(id * 1000);
  // The product wraps as an unsigned 32-bit number, and the shift leaves 29 bits, so each value
  // fits an int and is not negative. For example, 1 gives 331804470 and 2 gives 126738028.
  for (int id = 0; id < 200; ++id) scattered.push_back(static_cast<int>((id * 2654435761u) >> 3));
  const std::vector<Case> cases = {
      {"one row", {{42}}},
      {"a run", {run}},
      {"a run out of order with holes", {{10005, 10001, 10009, 10002, 10050}}},
      {"multiples of a thousand", {thousands}},
      {"negative and extreme ids", {{INT_MIN, -1, 0, 1, INT_MAX}}},
      {"scattered", {scattered}},
      {"a run, then ids far away", {run, {1'000'000, 2'000'000}}},
      {"far-away ids, then a run around them", {{5000, 9000}, {5001, 5002, 5003, 8999}}},
      {"a run, then the run after it", {run, {301, 302, 303}}},
      {"a run, then ids before it", {run, {-5, 0}}},
      {"runs at both ends of the ints", {{INT_MAX - 2, INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 1}}},
  };
  for (const Case& c : cases) {
    RowIdIndex<Row> index;
    std::vector<std::vector<Row>> kept;
    std::size_t count = 0;
    for (const auto& ids : c.reads) {
      // The index answers with pointers into these rows, so they must outlive the lookups. Growing
      // kept moves the inner vectors, but their elements stay where they are.
      kept.push_back(RowsOf(ids));
      ASSERT_FALSE(index.AddAll(ids, kept.back())) << c.name;
      count += ids.size();
    }
    EXPECT_EQ(index.size(), count) << c.name;
    for (const auto& rows : kept)
      for (const Row& row : rows) {
        ASSERT_EQ(index.Find(row.id), &row) << c.name << " id " << row.id;
        // Computed in 64 bits, because one past INT_MAX or one before INT_MIN would overflow an
        // int.
        for (std::int64_t near : {std::int64_t{row.id} - 1, std::int64_t{row.id} + 1}) {
          if (near < INT_MIN || near > INT_MAX) continue;
          const Row* found = index.Find(static_cast<int>(near));
          // In a run the neighbour is a row of its own, so finding one is fine as long as it
          // carries the id asked for.
          if (found != nullptr) {
            EXPECT_EQ(found->id, near) << c.name;
          }
        }
      }
  }
}

TEST(RowIdIndex, ARepeatedIdIsReportedByItsPlace) {
  struct Case {
    std::string name;
    std::vector<int> first;
    std::vector<int> second;
    std::size_t taken;
  };
  // The place counts from zero within the second read alone: in {4, 5, 2} after {1, 2, 3}, the 2
  // is at place 2.
  const std::vector<Case> cases = {
      {"inside one read of a run", {}, {1, 2, 3, 2}, 3},
      {"inside one scattered read", {}, {7000, 1, 90000, 1}, 3},
      {"against an earlier read", {1, 2, 3}, {4, 5, 2}, 2},
      {"against an earlier scattered read", {1000, 500000}, {3, 500000}, 1},
      {"against the end of an earlier run", {1, 2, 3}, {4, 3}, 1},
  };
  for (const Case& c : cases) {
    RowIdIndex<Row> index;
    const std::vector<Row> first = RowsOf(c.first), second = RowsOf(c.second);
    // An empty first read must be accepted too and report no repeat.
    ASSERT_FALSE(index.AddAll(c.first, first)) << c.name;
    EXPECT_EQ(index.AddAll(c.second, second), c.taken) << c.name;
  }
}

TEST(RowIdIndex, ClearForgetsEveryRow) {
  RowIdIndex<Row> index;
  const std::vector<Row> rows = RowsOf({1, 2, 3});
  ASSERT_FALSE(index.AddAll(std::vector<int>{1, 2, 3}, rows));
  index.Clear();
  EXPECT_EQ(index.size(), 0u);
  EXPECT_EQ(index.Find(2), nullptr);
  EXPECT_EQ(index.Find(INT_MIN), nullptr);
}

}  // namespace
}  // namespace Corvel::Platform::Framework
