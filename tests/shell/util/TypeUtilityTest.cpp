/*
 * Registers a probe entity logic and checks that a lookup by short or full name finds that very
 * class, while empty, prefix-only and unknown names give null.
 */
#include "shell/util/TypeUtility.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "platform/framework/EntityLogic.h"

namespace Corvel {

class TypeUtilityProbeLogic : public Platform::Framework::EntityLogic {};
CORVEL_REGISTER_ENTITY_LOGIC(TypeUtilityProbeLogic)

namespace {

TEST(TypeUtility, GetEntityTypeFindsRegisteredLogicsByShortOrFullName) {
  struct Case {
    const char* name;
    bool found;
  };
  const Case cases[] = {
      {"TypeUtilityProbeLogic", true},
      {"Corvel.TypeUtilityProbeLogic", true},
      {"", false},
      {"Corvel.", false},
      {"NoSuchLogic", false},
  };
  for (const auto& c : cases) {
    const auto* type = TypeUtility::GetEntityType(c.name);
    // Asserts so that a wrong null ends the test; rows expected to be missing skip the type
    // comparison.
    ASSERT_EQ(type != nullptr, c.found) << c.name;
    if (type != nullptr) {
      EXPECT_EQ(type->type, std::type_index(typeid(TypeUtilityProbeLogic))) << c.name;
    }
  }
}

}  // namespace
}  // namespace Corvel
