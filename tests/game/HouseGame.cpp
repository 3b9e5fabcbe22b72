/*
 * Drives the house scene for tests, as a player would where it can. Load prepares settings and
 * screen, then loads the scene; the other helpers need that scene to be there. Movement goes
 * through scenario text or sets the player's transform directly, while taps and drags go through
 * the input queue. Time passes only in fixed steps of kDt, so input takes effect once a frame has
 * run.
 */
#include "tests/game/HouseGame.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "app/Scenario.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/scenes/SceneList.hpp"

namespace lh::test {

namespace {

// Writes six fixed decimals and no exponent, so 0.5 becomes "0.500000".
std::string Num(float v) { return std::to_string(v); }

}  // namespace

// Without a stored setup nothing is loaded, and the test has to call Load itself.
void HouseGame::SetUp() {
  if (setUp_) Load(*setUp_);
}

// Settings and screen come before the scene so that it starts up with them. Chasers are parked
// last, so they are still active while the opening runs.
void HouseGame::Load(const House& setUp) {
  engine.setSettings(std::make_unique<Settings>(""));
  for (const auto& [key, value] : setUp.floats_) engine.settings().SetFloat(key, value);
  for (const auto& [key, value] : setUp.ints_) engine.settings().SetInt(key, value);
  if (setUp.screen_) {
    input().setScreenSize(*setUp.screen_);
    events().setScreenDpi(setUp.dpi_);
  }
  game::RegisterScenes(engine);
  // A failure here leaves Load at once, skipping the steps below, but does not stop the caller.
  ASSERT_TRUE(engine.LoadScene(2)) << "the house did not load";
  if (setUp.skipOpening_) Run(kOpening);
  if (setUp.parkChasers_) ParkChasers();
}

// Throws instead of returning null, so callers can use the result unchecked.
Object& HouseGame::Get(const std::string& name) {
  Object* o = scene().FindAny(name);
  if (!o) throw std::runtime_error("no object " + name);
  return *o;
}

game::DaysManager& HouseGame::days() { return Find<game::DaysManager>(); }

void HouseGame::Frames(int n) {
  for (int i = 0; i < n; ++i) engine.Frame(kDt);
}

// Rounds to the nearest whole frame; 0 seconds runs none, which Tap relies on.
void HouseGame::Run(double seconds) { Frames(static_cast<int>(seconds / kDt + 0.5)); }

void HouseGame::ParkChasers() {
  for (const char* name : {"Vorla", "Tobrek", "NOS"}) Get(name).SetActive(false);
}

// Both failures are non-fatal to the test, so callers must check the result before going on.
bool HouseGame::Steps(const std::string& text) {
  std::string err;
  auto sc = app::Scenario::Parse(text, err);
  if (!sc) {
    ADD_FAILURE() << "bad steps: " << err;
    return false;
  }
  if (sc->Run(engine, kDt, err) != 0) {
    ADD_FAILURE() << err;
    return false;
  }
  return true;
}

// Without a yaw the step leaves it out, and with frames at 0 no time passes after the move.
bool HouseGame::Place(const std::string& name, Vec3 at, std::optional<float> yaw, int frames) {
  std::string step = "place " + name + " " + Num(at.x) + " " + Num(at.y) + " " + Num(at.z);
  if (yaw) step += " " + Num(*yaw);
  if (frames > 0) step += "\nframes " + std::to_string(frames);
  return Steps(step);
}

bool HouseGame::LookAt(const std::string& name) { return Steps("look-at " + name + "\nframes 2"); }

void HouseGame::Face(Vec3 point, int frames) {
  const Vec3 feet = Get("Player").transform.position();
  Stand(feet, point);  // turned onto it first: his eye may swing round with him
  const Vec3 eye =
      Comp<game::CharacterControl>("Player").playerCamera->object().transform.position();
  const Vec3 d = point - eye;
  // Pitch is measured from the eye, not the feet. A point 1 above and 1 away gives 45 degrees,
  // negated to -45, which looks up.
  const float flat = std::max(1e-4f, glm::length(Vec2(d.x, d.z)));
  Stand(feet, point, -glm::degrees(std::atan2(d.y, flat)), frames);  // positive looks down
}

void HouseGame::Stand(Vec3 feet, Vec3 toward, float pitch, int frames) {
  Object& player = Get("Player");
  auto& control = Comp<game::CharacterControl>("Player");
  player.transform.setPosition(feet);
  Vec3 flat = toward - feet;
  flat.y = 0.f;
  // A point straight above or below the feet gives no direction, so the player keeps his heading.
  if (glm::length(flat) > 1e-4f) player.transform.setRotation(LookRotation(flat));
  // The control's own pitch and the camera are set together, so they agree even when no frame
  // follows.
  control.rotationX = pitch;
  control.playerCamera->object().transform.localRotation = Euler(pitch, 0.f, 0.f);
  Frames(frames);
}

void HouseGame::StandAndLook(Vec3 feet, Vec3 target, int frames) {
  Get("Player").transform.setPosition(feet);
  Face(target, frames);
}

// Each door opened uses up one of the eight tries.
bool HouseGame::WalkTo(const std::string& target) {
  for (int tries = 0; tries < 8; ++tries) {
    std::string err;
    auto sc = app::Scenario::Parse("walk-to " + target, err);
    if (sc && sc->Run(engine, kDt, err) == 0) return true;
    // The step names what stopped him ("blocked by Door3 at ..."); a numbered door he opens
    // with its prompt, anything else (door 4's lock blocker, a plank) ends the walk.
    const std::string blocked = "blocked by ";
    const size_t at = err.find(blocked);
    if (at == std::string::npos) {
      ADD_FAILURE() << err;
      return false;
    }
    // From "blocked by Door3 at ..." this cuts "Door3"; with no space after the name it takes the
    // rest of the text.
    const size_t from = at + blocked.size();
    const std::string by = err.substr(from, err.find(' ', from) - from);
    // The length test matters: all_of is true for an empty range, so a bare "Door" would otherwise
    // pass.
    const bool numbered =
        by.size() > 4 && by.rfind("Door", 0) == 0 &&
        std::all_of(by.begin() + 4, by.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!numbered) {
      ADD_FAILURE() << err << " (no door to open by its prompt)";
      return false;
    }
    const std::string n = by.substr(4);
    if (!LookAt(by)) return false;
    // Tap returns whoever took the press, so anything lying over the prompt shows up here.
    if (Tap("DoorButton" + n) != "DoorButton" + n) {
      ADD_FAILURE() << "the prompt of " << by << " did not take the tap";
      return false;
    }
    // Gives the door time to move before the next try.
    Run(1.0);
  }
  ADD_FAILURE() << "walk-to " << target << " kept being blocked";
  return false;
}

EventSystem& HouseGame::events() { return engine.service<EventSystem>(); }
Input& HouseGame::input() { return engine.service<Input>(); }

Vec2 HouseGame::Centre(const std::string& name) {
  return Comp<RectTransform>(name).screenRect().center();
}

std::string HouseGame::Taker(const std::string& name) {
  Object* o = events().ReceiverAt(Centre(name));
  return o ? o->name : "";
}

std::string HouseGame::Tap(const std::string& name, int finger) { return Hold(name, 0.0, finger); }

// The press is read after one frame, once it has been delivered, and the name is copied before
// more time passes. The release uses the first position, even if the control has moved since.
std::string HouseGame::Hold(const std::string& name, double seconds, int finger) {
  const Vec2 at = Centre(name);
  input().PointerDown(finger, at);
  Frames(1);
  Object* took = events().pressed(finger);
  std::string who = took ? took->name : "";
  Run(seconds);
  input().PointerUp(finger, at);
  Frames(1);
  return who;
}

// With 4 frames the moves land at 1/4, 2/4, 3/4 and the end; with 0 the loop is skipped and the
// release alone goes to the end point.
void HouseGame::Drag(Vec2 from, Vec2 to, int frames, int finger) {
  input().PointerDown(finger, from);
  Frames(1);
  for (int i = 1; i <= frames; ++i) {
    input().PointerMove(finger, from + (to - from) * (float(i) / float(frames)));
    Frames(1);
  }
  input().PointerUp(finger, to);
  Frames(1);
}

}  // namespace lh::test
