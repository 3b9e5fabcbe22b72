// Buttons whose operation loads a scene (skip, game over, menu, ending): pressing one, from
// code or by the player, never frees the button while its click is still being delivered.
#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Registry.hpp"
#include "engine/ui/Button.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace lh {

class SceneSwitch : public Component {
 public:
  void Go() { engine().LoadScene(1); }
};

LH_REGISTER_CLASS(SceneSwitch) { r.op("Go", &SceneSwitch::Go); }

namespace {

class SceneLoadTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine.AddScene(1, "next", [](Scene& s) { s.Create("NextMarker"); });
    button = &ui::MakeButton(root(), "Skip", ui::Place::Centre({0, 0}, {400, 200}), "Skip");
    auto& sw = button->object().AddComponent<SceneSwitch>();
    button->onClick.AddCall(sw, "Go");
    // A run-time listener after the binding: Invoke reads the button's listeners after the
    // binding has run.
    button->onClick.AddListener([this] { ++clicks; });
  }
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(SceneLoadTest, ButtonPressedFromCodeLoadsAfterTheClickIsDelivered) {
  button->Press();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(engine.scene()->index(), 0);
  Frames(1);
  EXPECT_EQ(engine.scene()->index(), 1);
  EXPECT_NE(engine.scene()->Find("NextMarker"), nullptr);
}

TEST_F(SceneLoadTest, ButtonPressedFromAnotherComponentsUpdate) {
  struct Presser : Component {
    Button* b = nullptr;
    void Update() override { b->Press(); }
  };
  scene().Create("P").AddComponent<Presser>().b = button;
  Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(engine.scene()->index(), 1);
}

TEST_F(SceneLoadTest, ButtonClickedByThePlayer) {
  input().PointerDown(0, Px({0, 0}));
  Frames(1);
  input().PointerUp(0, Px({0, 0}));
  Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(engine.scene()->index(), 1);
}

}  // namespace
}  // namespace lh
