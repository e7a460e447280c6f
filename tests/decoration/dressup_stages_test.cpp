// The bride's dress, the groom's dress and the photoshoot as the player finds them: each picked
// on the level map and played to its settings panel.
#include <functional>

#include "app/navigation.h"
#include "menus/setting_panel.h"
#include "scenes/decoration/dressup_view.h"
#include "scenes/decoration/men_dressup.h"
#include "scenes/decoration/photoshoot.h"
#include "tests/decoration/dressup_fixture.h"

namespace {

// The map's listener waits for its first two seconds.
constexpr float kMapListens = 2.1f;

class FromTheMap : public DressupTest {
 protected:
  template <class S>
  SettingPanel* applyEach(int categories) {
    S& s = runningLayer<S>();
    for (int c = 1; c <= categories; ++c) apply(s.itemPanel(), c, 2);
    return s.panel();
  }
  SettingPanel* tapTheBackdropButton() {
    Photoshoot& p = runningLayer<Photoshoot>();
    tapOn(*p.backdropButton());
    h.wait(kPopEnds);
    return p.panel();
  }
};

TEST_F(FromTheMap, EachStagePlaysFromItsCardToItsPanel) {
  struct Case {
    int stage;
    const char* scene;
    std::function<SettingPanel*()> finish;
  };
  const Case cases[] = {
      {11, "DressupView", [this] { return applyEach<DressupView>(6); }},
      {12, "MenDressup", [this] { return applyEach<MenDressup>(3); }},
      {14, "Photoshoot", [this] { return tapTheBackdropButton(); }},
  };
  for (const Case& c : cases) {
    eng::engine().runScene(makeLevelMapScene());
    h.wait(kMapListens);
    pickOnMap(c.stage);
    ASSERT_EQ(running(), c.scene);
    h.wait(kListening);
    EXPECT_TRUE(c.finish()->isFoldedOut()) << c.scene;
  }
}

}  // namespace
