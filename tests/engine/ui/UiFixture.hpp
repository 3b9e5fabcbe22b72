#pragma once
// A headless engine with one scene and a 960x540 screen: a canvas with the 1920x1080
// reference resolution scales by exactly 0.5, so expected pixels are easy to work out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UiBuilder.hpp"

namespace lh::test {

// Records every pointer callback it receives.
class PointerProbe : public Component {
 public:
  struct Hit {
    std::string kind;  // "down", "drag", "up"
    int id;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
  };
  std::vector<Hit> hits;
  void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
  void OnDrag(const PointerEvent& e) override { Note("drag", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
  std::vector<std::string> kinds() const {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.kind);
    return out;
  }

 private:
  void Note(const char* kind, const PointerEvent& e) {
    hits.push_back({kind, e.pointerId, e.position, e.delta, e.pressPosition});
  }
};

class UiFixture : public ::testing::Test {
 public:
  void SetUp() override {
    engine.AddScene(0, "ui", [](Scene&) {});
    engine.LoadScene(0);
    input().setScreenSize({960.f, 540.f});
    canvas = &ui::MakeCanvas(scene(), "Canvas");
  }
  Scene& scene() { return *engine.scene(); }
  Input& input() { return engine.service<Input>(); }
  EventSystem& events() { return engine.service<EventSystem>(); }
  Object& root() { return canvas->object(); }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60.f);
  }
  // A raycast-target image with a probe, centred at pos (canvas units from the centre).
  PointerProbe& Control(const std::string& name, Vec2 pos, Vec2 size, Object* parent = nullptr) {
    Image& img =
        ui::MakeImage(parent ? *parent : root(), name, ui::Place::Centre(pos, size), Vec4(1.f));
    return img.object().AddComponent<PointerProbe>();
  }
  // Canvas units (origin at the screen centre) to screen pixels on the 960x540 screen.
  static Vec2 Px(Vec2 canvasUnits) { return canvasUnits * 0.5f + Vec2(480.f, 270.f); }

  Engine engine{3};
  Canvas* canvas = nullptr;
};

}  // namespace lh::test
