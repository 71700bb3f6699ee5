// Tests of ItemLoader over a headless item component: tracking, untracked hides and failures.
#include "shell/entities/ItemLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/framework/ItemLogic.h"
#include "platform/framework/ReferencePool.h"
#include "tests/shell/entities/LoaderTestRig.h"

namespace Corvel {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Platform::Framework::Item;
using Platform::Framework::ReferencePool;
using namespace Corvel::Testing;

// Adds nothing to its base. It exists as a distinct type, so that a dynamic_cast can tell whether
// the requested logic class was attached.
class ItemProbeLogic : public Platform::Framework::ItemLogic {};

class ItemLoaderTest : public ::testing::Test {
 protected:
  ItemLoaderTest() : loader(ItemLoader::Create(this, "ItemOwner")) {}
  // Runs while rig is still alive, so the loader is released before the rig's destructor clears
  // the GameEntry pointers.
  ~ItemLoaderTest() override { ReferencePool::Release(loader); }

  // Returns the serial id at once, while the callback records the item's id only when it arrives.
  // An empty arrived after some frames therefore means that no callback ran.
  int Show(int itemId = kFxItem) {
    return loader->ShowItem(itemId, [this](Item* item) { arrived.push_back(item->Id()); });
  }
  // Asks the component rather than the loader, so a test can tell an item that is on show from one
  // the loader tracks.
  bool Shown(int serialId) const { return rig.items->HasItem(serialId); }

  // Must stay declared before loader: members are built in declaration order, and the rig has to
  // wire GameEntry before the loader is created.
  LoaderTestRig rig;
  ItemLoader* loader;
  std::vector<int> arrived;
};

TEST_F(ItemLoaderTest, TracksItsItemsAndLeavesOthersAlone) {
  const int serial = Show();
  EXPECT_TRUE(loader->IsPending(serial));
  EXPECT_EQ(loader->GetItem(serial), nullptr);
  // Shown directly at the component with a serial id of the test's own, so the loader never hears
  // of it.
  rig.items->ShowItem(800001, kFxAsset, "Fx");
  rig.RunFrames();

  EXPECT_EQ(arrived, std::vector<int>{serial});
  ASSERT_TRUE(loader->HasItem(serial));
  EXPECT_EQ(loader->GetItem(serial)->AssetName(), kFxAsset);
  EXPECT_TRUE(Shown(800001)) << "items shown by others are not hidden";
  EXPECT_FALSE(loader->HasItem(800001));
}

TEST_F(ItemLoaderTest, TheLogicClassIsOptional) {
  const int plain = loader->ShowItem(kFxItem);
  const int typed = loader->ShowItem<ItemProbeLogic>(kFxItem);
  rig.RunFrames();
  ASSERT_TRUE(loader->HasItem(plain));
  ASSERT_TRUE(loader->HasItem(typed));
  EXPECT_NE(dynamic_cast<ItemProbeLogic*>(loader->GetItem(typed)->Logic()), nullptr);
  // The cast gives null whether the plain item has no logic at all or logic of another class.
  EXPECT_EQ(dynamic_cast<ItemProbeLogic*>(loader->GetItem(plain)->Logic()), nullptr);
}

TEST_F(ItemLoaderTest, HidingAnUntrackedSerialLogsAndDropsItsPendingCallback) {
  LogCapture log;
  const int serial = Show();
  // The item has not arrived yet, so the loader does not track it and logs an error. The call
  // still forgets the pending entry, but it does not cancel the load: the item appears a frame
  // later and no callback runs.
  loader->HideItem(serial);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can find item('serial id:" + std::to_string(serial) + "') "));
  EXPECT_FALSE(loader->IsPending(serial));

  rig.RunFrames();
  EXPECT_TRUE(arrived.empty());
  EXPECT_FALSE(loader->HasItem(serial));
  EXPECT_TRUE(Shown(serial)) << "an item nobody waits for is left alone";
}

TEST_F(ItemLoaderTest, HideItemAndHideAllItemHideTrackedItems) {
  const int first = Show();
  const int second = Show();
  const int third = Show();
  rig.RunFrames();
  // Hiding takes effect without a frame, as the checks follow directly. It also leaves second and
  // third for HideAllItem to deal with.
  loader->HideItem(loader->GetItem(first));
  EXPECT_FALSE(Shown(first));
  EXPECT_FALSE(loader->HasItem(first));

  loader->HideAllItem();
  EXPECT_FALSE(Shown(second));
  EXPECT_FALSE(Shown(third));
  EXPECT_TRUE(loader->GetAllItems().empty());
}

TEST_F(ItemLoaderTest, FailuresAndUnknownIdsShowNothing) {
  LogCapture log;
  const int failing = Show(kMissingTemplateItem);
  // This id has no row in the rig's lookup, so the error is logged and the serial stays pending.
  // The failing item does have a row; its load fails later, and that failure ends its pending
  // state.
  const int unknown = Show(515151);
  rig.RunFrames(2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "ItemOwner Show item failure with error message '"));
  EXPECT_FALSE(loader->IsPending(failing));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can not load item id '515151' from data table."));
  EXPECT_TRUE(loader->IsPending(unknown));
  EXPECT_EQ(rig.items->ItemCount(), 0);
  EXPECT_TRUE(arrived.empty());
}

}  // namespace
}  // namespace Corvel
