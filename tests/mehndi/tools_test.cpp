// The tool table: what the player sees of each tool.
#include <gtest/gtest.h>

#include <string>

#include "scenes/mehndi/mehndi_tools.h"

namespace {

using mehndi::kToolCount;
using mehndi::toolLook;

// Tools that do the same job look the same, in the tray and in the hand; tools that do different
// jobs never share a picture, so the dryer cannot pass for a towel.
TEST(MehndiTools, OnlyToolsOfTheSameRoleShareAPicture) {
  for (int a = 1; a <= kToolCount; ++a)
    for (int b = a + 1; b <= kToolCount; ++b) {
      const bool sameRole = toolLook(a).role == toolLook(b).role;
      EXPECT_EQ(std::string(toolLook(a).trayPicture) == toolLook(b).trayPicture, sameRole)
          << "tools " << a << " and " << b << " in the tray";
      EXPECT_EQ(std::string(toolLook(a).heldPicture) == toolLook(b).heldPicture, sameRole)
          << "tools " << a << " and " << b << " in the hand";
    }
}

}  // namespace
