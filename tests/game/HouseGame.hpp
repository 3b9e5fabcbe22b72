#pragma once
// The real house (scene 2) for the tests: the run's stored choices written into a fresh
// settings store before the house loads, then played the way a player plays it: touches
// through the input queue and the event system's routing (never a handler called by hand),
// and the scenario steps (look-at, walk-to, place) for getting somewhere.
//
// A test says what run it wants in one line and loads it:
//
//   class HouseHidingTest : public HouseGame {};
//   TEST_F(HouseHidingTest, ...) {
//     Load(House::Easy().OnlyVorla().NoGhost().SkipOpening());
//     ASSERT_TRUE(WalkTo("Bed2"));
//     EXPECT_EQ(Tap("HideButton2"), "HideButton2");
//   }
//
// or, for a suite that plays one house in every test, loads it in SetUp:
//
//   class HouseDoorwaysTest : public HouseGame {
//    protected:
//     HouseDoorwaysTest() : HouseGame(House::Fresh()) {}
//   };
//
// A parameterised suite adds ::testing::WithParamInterface<T> beside HouseGame.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/EventSystem.hpp"

namespace lh::game {
class DaysManager;
}

namespace lh::test {

// How a run of the house starts: the keys stored before it loads, and how far the fixture
// plays it before the test takes over. Each call returns the set-up for chaining.
class House {
 public:
  // Nothing stored, as on a first install: Easy, Vorla and Tobrek on, NOS and the ghost off,
  // look speed 0.
  static House Fresh() { return House(); }
  // "Difficulty" 0 Easy ... 5 Nightmare (4 is Practice: no chasers).
  static House Difficulty(int level) { return House().Set("Difficulty", level); }
  static House Easy() { return Difficulty(0); }
  static House Normal() { return Difficulty(1); }
  static House Hard() { return Difficulty(2); }
  static House Extreme() { return Difficulty(3); }
  static House Practice() { return Difficulty(4); }
  static House Nightmare() { return Difficulty(5); }

  House& Ghost(bool on = true) { return Set("Quilleth", on ? 1 : 0); }
  House& NoGhost() { return Ghost(false); }
  House& Nos(bool on = true) { return Set("Nos", on ? 1 : 0); }
  House& NoNos() { return Nos(false); }
  // "VorlaSelector": which of the two first chasers take part.
  House& BothChasers() { return Set("VorlaSelector", 0); }
  House& OnlyVorla() { return Set("VorlaSelector", 1); }
  House& OnlyTobrek() { return Set("VorlaSelector", 2); }
  // "sens", the look speed the menu's slider stores (a fresh store has 0).
  House& LookSpeed(float sens) {
    floats_.emplace_back("sens", sens);
    return *this;
  }
  // "randomNR": the preset group (1 ... 5) this start shows.
  House& Preset(int group) { return Set("randomNR", group); }
  House& Set(const std::string& key, int value) {
    ints_.emplace_back(key, value);
    return *this;
  }
  // The screen the house is laid out for: pixels, and the dots per inch the window reports
  // (0: unknown). 1280x720 and unknown when not told.
  House& ScreenSize(Vec2 pixels, float dpi = 0.f) {
    screen_ = pixels;
    dpi_ = dpi;
    return *this;
  }
  // Plays on past the opening camera (9.5 s): the controls are his when the test begins.
  House& SkipOpening() {
    skipOpening_ = true;
    return *this;
  }
  // Switches Vorla, Tobrek and NOS off once loaded (after the opening, when skipped), so
  // nobody comes for the player while the test works.
  House& ParkChasers() {
    parkChasers_ = true;
    return *this;
  }

 private:
  friend class HouseGame;
  std::vector<std::pair<std::string, int>> ints_;
  std::vector<std::pair<std::string, float>> floats_;
  std::optional<Vec2> screen_;
  float dpi_ = 0.f;
  bool skipOpening_ = false;
  bool parkChasers_ = false;
};

class HouseGame : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.f / 60.f;  // s, every frame of these tests
  static constexpr double kOpening = 9.5;   // s from the load until the controls are his
  static constexpr uint64_t kSeed = 7;      // the engine's random draws (a fresh store's preset)

  HouseGame() = default;
  // Loads nothing until the test does, on an engine of that seed.
  explicit HouseGame(uint64_t seed) : engine(seed) {}
  // Loads this house in SetUp, on an engine of that seed.
  explicit HouseGame(House setUp, uint64_t seed = kSeed) : engine(seed), setUp_(std::move(setUp)) {}
  void SetUp() override;

  // Stores the set-up's keys in a fresh settings store, loads the house and plays it as far
  // as the set-up says. A failed load fails the test.
  void Load(const House& setUp = House::Fresh());

  Scene& scene() { return *engine.scene(); }
  // The object of that name, active or not; throws (failing the test) when there is none.
  Object& Get(const std::string& name);
  template <class T>
  T& Comp(const std::string& name) {
    T* c = Get(name).GetComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + name);
    return *c;
  }
  // The scene's first component of that class; throws when there is none.
  template <class T>
  T& Find() {
    T* c = scene().FindComponent<T>();
    if (!c) throw std::runtime_error("no such component in the house");
    return *c;
  }
  game::DaysManager& days();
  bool Shown(const std::string& name) { return Get(name).activeInHierarchy(); }

  void Frames(int n);
  void Run(double seconds);  // whole frames, rounded
  // Vorla, Tobrek and NOS switched off.
  void ParkChasers();

  // Scenario steps, one a line; a failing step fails the test with the runner's message.
  bool Steps(const std::string& text);
  // `place`: moves an object (the player too) to a point at once, turned to yaw degrees when
  // given, and runs `frames` frames.
  bool Place(const std::string& name, Vec3 at, std::optional<float> yaw = {}, int frames = 0);
  // `look-at`: turns the player and his view onto an object, then 2 frames for the look rays.
  bool LookAt(const std::string& name);
  // Turns the player (yaw) and his view (the controller's pitch) onto a point, as look-at
  // does, then `frames` frames.
  void Face(Vec3 point, int frames = 2);
  // Stands the player's feet at a point, turned toward another (yaw only), his view pitched
  // `pitch` degrees down (negative: up), then `frames` frames.
  void Stand(Vec3 feet, Vec3 toward, float pitch = 0.f, int frames = 0);
  // Stands the player's feet at a point and faces another.
  void StandAndLook(Vec3 feet, Vec3 target, int frames = 2);
  // The player walks to an object along the mesh on his own controls; a closed door on the
  // way he opens with its prompt (looks at it and taps its button) and walks on. Anything
  // else that stops him (door 4's lock blocker, a plank) fails the walk naming it and where.
  bool WalkTo(const std::string& target);

  EventSystem& events();
  Input& input();
  // The centre of a control's rectangle on the screen, pixels.
  Vec2 Centre(const std::string& name);
  // The name of what a touch at the centre of the control would reach now ("" for nothing).
  std::string Taker(const std::string& name);
  // A finger (or the mouse, -1) down and up on the centre of the control, a frame each, as
  // the event system routes them. Returns the name of what took the press ("" for nothing).
  std::string Tap(const std::string& name, int finger = 0);
  // Holds a finger on the control's centre for some seconds of frames.
  std::string Hold(const std::string& name, double seconds, int finger = 0);
  // A drag across the screen (pixels) from one point to another over some frames.
  void Drag(Vec2 from, Vec2 to, int frames, int finger = 0);

  Engine engine{kSeed};

 private:
  std::optional<House> setUp_;
};

}  // namespace lh::test
