#pragma once
// The house (scene 2) is built in passes: the areas, the canvas, the presets and the player
// first, then each subsystem's Wire<X> (adds its components, its own canvas objects, its
// cameras and figures, references inside the subsystem), then each Link<X> (references to
// other subsystems' components, which all exist by then).
//
// Each kind of thing has its builder, which makes all of one thing and returns its typed
// parts; the passes link things through those parts. A missing part throws HouseError with
// one line naming the thing and its room ("house: door 4 (GarageCorridor): no leaf"), which
// fails the scene's load: no half-built house is played.
#include <array>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/scenes/house/BuiltParts.hpp"

namespace lh::game {

struct HouseError : std::runtime_error {
  explicit HouseError(const std::string& what) : std::runtime_error(what) {}
  // "house: <thing> (<room>): <why>"; the room left out when empty.
  HouseError(const std::string& thing, const std::string& room, const std::string& why)
      : std::runtime_error("house: " + thing + (room.empty() ? "" : " (" + room + ")") + ": " +
                           why) {}
};

namespace kit {
struct RoomPlan;
}
// Changes a room's plan before it is built (the house as designed takes none; a test breaks
// a plan with one to see the load fail).
using PlanEdit = std::function<void(kit::RoomPlan&)>;

struct HouseBuild {
  explicit HouseBuild(Scene& s) : scene(s) {}

  Scene& scene;
  Object* canvas = nullptr;          // the canvas root ("Canvas")
  Object* player = nullptr;          // the player rig ("Player")
  Object* templates = nullptr;       // inactive holder of every template ("Templates")
  std::array<Object*, 5> presets{};  // "Preset11" ... "Preset55"
  PlanEdit editPlan;                 // applied to every room's plan, when set

  // What the builders made, in the order they made it.
  std::deque<DoorParts> doors;
  std::deque<DrawerParts> drawers;  // drawers and lockers
  std::deque<HideParts> hides;
  std::deque<CreakParts> creaks;
  std::deque<TrapParts> traps;  // the armed traps, then the template
  std::deque<CrouchZoneParts> crouchZones;
  std::deque<MapLimitParts> mapLimits;
  // Door n (1-12); throws "house: door <n>: in no room's plan" when none was built.
  DoorParts& DoorNumber(int n);
  // Drawer n (1-8) or locker n (1-3); throws naming it when none was built.
  DrawerParts& DrawerNumber(int n);
  DrawerParts& LockerNumber(int n);
  // Hiding place n (1-3); throws naming it when none was built.
  HideParts& HidingPlace(int n);

  // Any object built so far, active or not, by exact name (the first one created).
  // Throws HouseError naming the missing name. Item names repeat in the five preset groups:
  // use the parent form for those.
  Object& Need(const std::string& name) const;
  // A descendant of parent (depth first, active or not) by exact name; throws naming both.
  Object& Need(const Object& parent, const std::string& name) const;
  Object& Need(const std::string& parentName, const std::string& name) const {
    return Need(Need(parentName), name);
  }
  // The component T on the named object; throws naming the object and the class.
  template <class T>
  T& NeedOn(Object& o, const char* className = "component") const {
    if (T* t = o.GetComponent<T>()) return *t;
    throw HouseError("house: object '" + o.name + "' has no " + className);
  }
  template <class T>
  T& NeedOn(const std::string& name, const char* className = "component") const {
    return NeedOn<T>(Need(name), className);
  }
  // The canvas root; throws before the canvas is built.
  Object& Canvas() const;
  // A canvas group (a full-screen rectangle) by name, created under parent (the canvas root
  // by default) when it does not exist yet.
  Object& Group(const std::string& name, Object* parent = nullptr);

  // --- canvas helpers; every one starts hidden (the look ray or its owner shows it) ---

  // A prompt button bound to classOp ("Interact.PickBattery") of the component on target.
  // parent defaults to the canvas root. Throws when classOp has no dot.
  Button& Prompt(const std::string& name, const std::string& label, Object& target,
                 const std::string& classOp, Object* parent = nullptr,
                 const ui::Place& place = PromptPlace());
  // A filled progress ring (an Image whose fill amount its owner drives).
  Image& Ring(const std::string& name, Object* parent = nullptr,
              const ui::Place& place = RingPlace());
  // A short message line across the upper middle of the screen.
  Text& Message(const std::string& name, const std::string& text, Object* parent = nullptr,
                const ui::Place& place = MessagePlace());
  // A full-screen coloured overlay (blackout, blood, static...).
  Image& Overlay(const std::string& name, Vec4 color, Object* parent = nullptr);

  // Default places: prompts at the right of the crosshair, the ring round the crosshair.
  static ui::Place PromptPlace() { return ui::Place::Centre({260.f, -40.f}, {300.f, 110.f}); }
  static ui::Place RingPlace() { return ui::Place::Centre({0.f, 0.f}, {90.f, 90.f}); }
  static ui::Place MessagePlace() { return ui::Place::Centre({0.f, 260.f}, {1200.f, 80.f}); }
};

// Builds scene 2.
void BuildHouse(Scene& scene);
// Builds scene 2 with edit applied to each room's plan before it is built.
void BuildEditedHouse(Scene& scene, const PlanEdit& edit);

// The subsystems' passes, in the order BuildHouse calls them.
void WireInteraction(HouseBuild& h);
void WirePuzzles(HouseBuild& h);
void WireEnemies(HouseBuild& h);
void WireCinematics(HouseBuild& h);
void WireDays(HouseBuild& h);
void LinkInteraction(HouseBuild& h);
void LinkPuzzles(HouseBuild& h);
void LinkEnemies(HouseBuild& h);
void LinkCinematics(HouseBuild& h);
void LinkDays(HouseBuild& h);

}  // namespace lh::game
