// Tests of the progress-bar form on its shipped template.
#include "shell/forms/UIUpdateResourceForm.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Slider.h"
#include "tests/shell/forms/BuiltinFormRig.h"

namespace Corvel {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// Builds the form from its template and reads back from the slider what SetProgress did, then
// repeats the call on a bare object that has no slider.
TEST(UIUpdateResourceFormTest, SetProgressMovesTheTemplatesSlider) {
  Testing::BuiltinFormRig rig;
  // Capturing starts before the template is instantiated, so errors from building it are counted.
  LogCapture log;
  Platform::GameObject* root = rig.Instantiate("UIUpdateResourceForm");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  auto* form = root->GetComponent<UIUpdateResourceForm>();
  ASSERT_NE(form, nullptr);
  ASSERT_NE(form->ProgressSlider(), nullptr);
  EXPECT_EQ(form->ProgressSlider()->name(), "Progress");
  EXPECT_FLOAT_EQ(form->ProgressSlider()->value(), 0);
  ASSERT_NE(form->ProgressSlider()->fillRect(), nullptr);

  form->SetProgress(0.4f);
  EXPECT_FLOAT_EQ(form->ProgressSlider()->value(), 0.4f);
  // The drawn part follows the value through the right anchor of the fill: at 0.4 it ends at 40
  // percent of its parent's width.
  EXPECT_FLOAT_EQ(form->ProgressSlider()->fillRect()->anchorMax().x, 0.4f);
  form->SetProgress(1.02f);
  EXPECT_FLOAT_EQ(form->ProgressSlider()->value(), 1) << "the last fill step may pass 1";
}

TEST(UIUpdateResourceFormTest, WithoutASliderSetProgressDoesNothing) {
  Testing::BuiltinFormRig rig;
  Platform::GameObject* object = rig.rig.engine().world().CreateGameObject("Bare", nullptr, true);
  auto* form = object->AddComponent<UIUpdateResourceForm>();
  // The call has no slider to write to and must simply return.
  form->SetProgress(0.5f);
  EXPECT_EQ(form->ProgressSlider(), nullptr);
}

}  // namespace
}  // namespace Corvel
