#pragma once
// The typed parts each builder returns: everything one thing of the house is made of, so the
// wiring links things through these values instead of looking their objects up by name.
// Every part is a reference: a builder that cannot make one fails the load instead.
#include <array>
#include <string>

namespace lh {
class AnimationClipPlayer;
class Animator;
class AudioSource;
class Collider;
class NavMeshObstacle;
class Rigidbody;
class Object;
}  // namespace lh

namespace lh::game {

class Door;
class DoorSound;
class CreakFloor;
class CrouchBlock;
class Drawers;
class EnemyOpenDoor;
class EnterBearTrap;
class HidePlayer;
class MapLimits;

// A swinging door in its doorway.
struct DoorParts {
  int number;                 // 1-12
  std::string room;           // the room whose plan holds it
  Object& hinge;              // "Door<n>", tag "Door<n>": turns; carries the leaf's collider
  Object& leaf;               // "Door<n>Leaf": the drawn leaf
  Animator& animator;         // "Idle", "Open", "Close"
  NavMeshObstacle& obstacle;  // the open leaf, for the path agents
  Door& script;
  DoorSound& sound;
  AudioSource& creak;     // on "Door<n>Creak", at the leaf's middle
  EnemyOpenDoor* opener;  // on "Door<n>Sensor" in the doorway; null for a door chasers
                          // never open (door 10)
  Object* lock;           // "DoorlockedCol" (tag "Locked") of a locked door, else null
};

// A drawer of a chest, or a locker's door: the part that moves.
struct DrawerParts {
  enum class Kind { Drawer, Locker };
  Kind kind;
  int number;          // drawers 1-8, lockers 1-3
  std::string room;    // the room whose plan holds it
  Object& part;        // "Drawer<n>" / "Locker<n>", tagged for the look ray
  Animator& animator;  // "Idle", "Open", "Close"
  Drawers& script;
};

// A hiding place: the volume the player hides from and where his hidden view sits.
struct HideParts {
  int number;              // 1, 2: the beds; 3: the car
  std::string room;        // the room whose plan holds it
  Object& zone;            // "Bed", "Bed2", "CarHide": the trigger volume
  HidePlayer& script;      // on the volume
  Object& viewPoint;       // "HideCamPoint1", "HideCamPoint2", "CarSeat"
  Object* view = nullptr;  // "HideCam<n>", made after the player rig (BuildHideControls)
};

// A creaking plank: the volume a foot sets off, and its creak.
struct CreakParts {
  int number;    // 1-6
  Object& zone;  // "CreackFloor<n>"
  CreakFloor& script;
  AudioSource& creak;
};

// A bear trap: its body and parts, the jaws that snap, the trigger a foot walks into.
struct TrapParts {
  Object& root;                  // "BearTrap<n>"; the template is "BearTrap"
  Rigidbody& rig;                // the body, kinematic
  std::array<Object*, 3> parts;  // "TrapPart1" ... "TrapPart3", never null
  AnimationClipPlayer& snap;     // on "Jaws": "Beartrap"
  Collider& jaws;                // what the look ray meets once it has caught him
  Collider& trigger;             // on "TrapTrigger"
  EnterBearTrap* script;         // on the trigger; null on the unarmed template
  AudioSource& snapSound;        // "TrapSound"
  AudioSource& releaseSound;     // "RemovedTrap"
};

// A crouch-only zone: under a table, a crawlspace, a loft.
struct CrouchZoneParts {
  int number;    // 1-5
  Object& zone;  // "CrouchZone<n>"
  CrouchBlock& script;
};

// A warning zone just inside the fence.
struct MapLimitParts {
  int number;    // 1-8
  Object& zone;  // "MapLimit<n>"
  MapLimits& script;
};

}  // namespace lh::game
