#pragma once
// What the endurance bot reads from the running house: components and their registered
// fields by name (the bot links the game but looks at it the way the scenario runner does),
// the ten hand items, and the soak invariants checked after every frame.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"

namespace lh {

class AudioSource;
class Scene;

namespace endurance {

// How a run ended.
struct Done {
  std::string what;  // "ending", "game over", "time", "stuck", "invariant", "error"
  std::string detail;
};
// A chase started or a day began: drop what the bot was doing and think again.
struct Interrupt {};

// The ten items: house object, prompt button field and pick operation on Interact, flag.
struct ItemInfo {
  const char* object;
  const char* button;
  const char* pick;
  const char* flag;
};
enum Item { kBattery, kCutter, kOldKey, kSecretKey, kScrew, kPadKey, kBook, kHammer, kGun, kLever };
inline constexpr ItemInfo kItem[] = {
    {"BatteryObj", "BatteryButton", "PickBattery", "HasBattery"},
    {"ChainCutterObj", "ChainCutterButton", "PickChainCutter", "HasChainCutter"},
    {"KeyObj", "OldKeyButton", "PickOldKey", "HasOldKey"},
    {"SecretkeyObj", "SecretKeyButton", "PickSecretKey", "HasSecretKey"},
    {"ScrewdriverObj", "screwbutton", "PickUpScrewdriver", "HasScrew"},
    {"PadlockKeyObj", "PadlockButton", "PickUpPadlock", "HasPadlock"},
    {"BookObj", "TeddyButton", "PickTeddy", "HasTeddy"},
    {"HammerObj", "HammerButton", "PickHammer", "HasHammer"},
    {"GunObj", "ShotgunButton", "PickShotgun", "HasShootgun"},
    {"LeverObj", "LeverButton", "PickUpLever", "HasLever"},
};

inline float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The component of that registered class on the object (nullptr when there is none).
Component* ComponentOf(Object* o, const std::string& cls);
FieldValue Field(Component* c, const std::string& name);
bool BoolField(Component* c, const std::string& name);
float FloatField(Component* c, const std::string& name);
Object* ObjectField(Component* c, const std::string& name);

// The soak test's invariants, checked after every frame.
class Invariants {
 public:
  void Refresh(Scene& s);
  // Empty when every invariant holds.
  std::string Check();
  float day() const { return lastDay_; }

 private:
  std::vector<AudioSource*> audio_;
  Component* interact_ = nullptr;
  Component* days_ = nullptr;
  float lastDay_ = -1.f;
};

}  // namespace endurance
}  // namespace lh
