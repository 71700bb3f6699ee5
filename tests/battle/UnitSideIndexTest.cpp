// The grid behind the nearest-unit search chooses exactly what a walk over the side in field
// order chooses, on random scenes of circles and boxes, ties and far sources included.
#include <gtest/gtest.h>

#include "battle/control/UnitSideIndex.h"
#include "platform/core/Random.h"

namespace Corvel {
namespace {

UnitBody RandomBody(Platform::Random& random, int id, float spread, bool onGrid) {
  UnitBody body;
  body.entityId = id;
  // On the 0.6 grid many centres and gaps repeat exactly, which exercises the tie-break.
  body.centre = onGrid ? Platform::Vector2{static_cast<float>(random.Range(-20, 21)) * 0.6f,
                                           static_cast<float>(random.Range(-20, 21)) * 0.6f}
                       : Platform::Vector2{random.Range(-spread, spread), random.Range(-spread, spread)};
  if (random.Range(0, 4) == 0) {
    const float edge = random.Range(0, 2) == 0 ? 0.6f : 1.2f;
    body.isBox = true;
    body.boxWidth = body.boxHeight = edge;
    body.ignoreBodyDistance = edge * 0.5f * 1.41421f;
  } else {
    body.isCircle = true;
    body.ignoreBodyDistance = random.Range(0, 3) == 0 ? 0.75f : 0.25f;
  }
  return body;
}

TEST(UnitSideIndex, TheGridChoosesWhatTheWalkChooses) {
  Platform::Random random(99);
  int compared = 0;
  for (int scene = 0; scene < 60; ++scene) {
    const bool onGrid = scene % 2 == 0;
    const int count = random.Range(1, 400);
    std::vector<UnitSideIndex::Candidate> candidates;
    for (int i = 0; i < count; ++i) candidates.push_back({RandomBody(random, 1000 + i, 15, onGrid), i + 1});
    UnitSideIndex index;
    index.Build(candidates);
    for (int query = 0; query < 40; ++query) {
      UnitBody source = RandomBody(random, 1, query % 10 == 0 ? 60 : 15, onGrid);
      // Sometimes the source stands on the side itself and must be skipped.
      const int exclude = query % 3 == 0 ? candidates[random.Range(0, count)].body.entityId : source.entityId;
      if (query % 3 == 0) source = candidates[static_cast<std::size_t>(exclude - 1000)].body;
      ASSERT_EQ(index.Nearest(source, exclude), index.NearestLinear(source, exclude))
          << "scene " << scene << " query " << query;
      ++compared;
    }
  }
  EXPECT_EQ(compared, 60 * 40);
}

TEST(UnitSideIndex, EqualGapsGoToTheEarlierUnitAndEmptySidesToNone) {
  UnitSideIndex index;
  EXPECT_EQ(index.Nearest(UnitBody{.entityId = 1, .centre = {}, .isCircle = true}, 1), -1);
  auto at = [](int id, float x) { return UnitBody{.entityId = id, .centre = {x, 0}, .ignoreBodyDistance = 0.25f, .isCircle = true}; };
  // Field order 1 stands right, order 2 left: both 2 away.
  index.Build({{at(11, 2), 1}, {at(12, -2), 2}, {at(13, 9), 3}});
  EXPECT_EQ(index.Nearest(at(1, 0), 1), 0);
  index.Build({{at(12, -2), 2}, {at(11, 2), 1}});
  EXPECT_EQ(index.Nearest(at(1, 0), 1), 1) << "the lower field order wins, wherever it was stored";
  EXPECT_EQ(index.Nearest(at(11, 2), 11), 0) << "the source itself is skipped";
}

}  // namespace
}  // namespace Corvel
