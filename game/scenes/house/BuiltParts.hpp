#pragma once
// The typed parts each builder returns: everything one thing of the house is made of, so the
// wiring links things through these values instead of looking their objects up by name.
// Every part is a reference: a builder that cannot make one fails the load instead.
#include <string>

namespace lh {
class Animator;
class AudioSource;
class NavMeshObstacle;
class Object;
}  // namespace lh

namespace lh::game {

class Door;
class DoorSound;
class Drawers;
class EnemyOpenDoor;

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
  AudioSource& creak;         // on "Door<n>Creak", at the leaf's middle
  EnemyOpenDoor* opener;      // on "Door<n>Sensor" in the doorway; null for a door chasers
                              // never open (door 10)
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

}  // namespace lh::game
