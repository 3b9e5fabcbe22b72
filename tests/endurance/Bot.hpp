#pragma once
// The endurance bot: plays the real house with every enemy chosen, through the player's own
// controls and knowing of the enemies only what he sees and hears, until the ending or the
// game-over screen.
//
//   Bot.cpp     frames, reading the game, the player's controls (press, look, keys, pointer)
//   Moves.cpp   walking along the mesh: paths round armed traps, doors in the way, the
//               trap's hold control when one catches him anyway
//   Danger.cpp  chasers (shoot with the shotgun, careful walks, dashes), the ghost
//   Flight.cpp  running from a chaser along the mesh, not into a dead end
//   Hide.cpp    under the beds while no chase could find him there
//   Senses.cpp  what he sees and hears of the enemies (all he knows of them)
//   Plan.cpp    the next step of the escape from what the house shows now
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "tests/endurance/Game.hpp"

namespace lh {

class AudioSource;
class Engine;
class Scene;

namespace game {
class ChaseTheme;
class Chaser;
class DoorSound;
class EnterBearTrap;
class QuillethAI;
}  // namespace game

namespace endurance {

class Bot {
 public:
  Bot(Engine& e, double limitSeconds, bool verbose);

  Done Play();

  double seconds() const { return t_; }
  float day() const { return inv_.day(); }
  int steps() const { return steps_; }
  int captures() const { return captures_; }
  int chases() const { return chases_; }
  int shots() const { return knockDowns_; }
  int trapped() const { return trapped_; }
  int gazes() const { return gazes_; }
  int hides() const { return hides_; }

 private:
  // A chaser as he perceives it (or a door he heard a chaser open: no chaser named).
  struct Threat {
    game::Chaser* chaser = nullptr;  // who, when he knows
    int index = -1;                  // into chasers_
    Vec3 at{0.f};                    // where he last saw or heard it
    double age = 0.0;                // s since then
    bool inView = false;             // seen this frame
    bool after = false;              // he takes it to be after him
    bool assumed = false;            // not perceived: where the patrols end up
  };
  struct Sighting {
    Vec3 at{0.f};
    double when = -1.0;  // last seen or heard, -1: not this day
    bool inView = false;
    double afterSince = -1e9;  // its shriek announced a chase then
    double shriekAt = -1e9;
    double downAt = -1e9, downUntil = -1e9;  // seen knocked down
  };
  struct DoorNoise {
    Vec3 at;
    double when;
  };

  // --- Bot.cpp: frames and the player's controls ---------------------------------------
  void Tick();
  void Wait(double secs);
  Scene& scene();
  bool Active(const std::string& name);
  bool Has(Item i);
  bool Lock(const char* field);
  int Held();
  bool ControlsOn();
  void WaitForControls();
  // A tap on a control through the pointer, as a finger does: down and up on its centre,
  // which the UI routes to the topmost control there. False when it is not showing.
  bool Tap(const std::string& object);
  bool Tap(Object* control);
  void LookAt(const std::string& object);
  void Face(Vec3 p);
  void ReleaseKeys();
  void Hold(const char* key, double secs);
  // A pointer pressed on the control's centre for the given time (the trap's hold bar).
  bool HoldControl(const std::string& object, double secs);
  void Progress(const std::string& what);
  void Log(const std::string& what);

  // --- Moves.cpp: walking ----------------------------------------------------------------
  // Walks (or runs while fleeing) to p along the mesh; opens closed doors in the way, steps
  // round armed traps, frees himself from one that caught him. False when no path reaches
  // it or it keeps failing. With maxSeconds > 0 it also returns true after that long on the
  // way (the flight re-plans that often).
  bool Walk(Vec3 p, const std::string& what, double maxSeconds = 0.0);
  // The player's route: the mesh path with the chasers-only obstacles lifted, bent round
  // armed traps. Empty when nothing reaches p.
  std::vector<Vec3> Route(Vec3 from, Vec3 to);
  float RouteLength(Vec3 from, Vec3 to);  // 1e9 when nothing reaches
  // Between the floors, by the stair the chasers he takes to be parked do not watch, when
  // the shorter one is in their sight. Empty when neither is.
  std::vector<Vec3> RouteRoundParked(Vec3 from, Vec3 to, const std::vector<Vec3>& shortest);
  int ClosedDoorsOn(const std::vector<Vec3>& route);
  bool OpenDoor(const std::string& blocker);
  bool RoundOpenLeaf(Object& by);
  bool OpenNearbyDoor();
  Object* InTheWay();
  game::EnterBearTrap* CaughtIn();
  void FreeFromTrap(game::EnterBearTrap& trap);

  // --- Senses.cpp: what he perceives ------------------------------------------------------
  void Sense();  // every frame: sight, hearing, the music, the ghost's static
  float Loudness(const AudioSource* s);
  bool Hears(const AudioSource* s);
  bool InView(const Object& target, float height);
  bool Chosen(const game::Chaser* c);  // in this game, as chosen in the menu
  int ChasersInGame();                 // chosen and not seen knocked down
  void SawKnockDown(game::Chaser& target);
  void ForgetEnemies();  // a new day: everyone elsewhere
  void LookAround();     // a quick look round before setting off

  // --- Danger.cpp: chasers and the ghost -------------------------------------------------
  const Threat* Chaser();  // the chaser he takes to be after him, if any
  float ChaseSpeed();      // m/s at this difficulty
  float ChaseRatio();      // chaser / player
  bool ClosingIn();        // one after him is about to catch him
  float NearestChaser();
  float NearestChaserRoute();  // by the way he would walk
  // Shoots the nearest chaser he can see when the shotgun is in hand and ready.
  bool TryShoot();
  void AimAt(Vec3 p);  // the barrel onto p
  // --- Flight.cpp: running from a chaser ----------------------------------------------------
  void Flee(Threat chaser);
  void GlanceBack();                  // a look over his shoulder while he runs
  double ChaseLeft(const Threat& t);  // s the chase he perceives has left
  std::vector<Vec3> FlightSpots(Vec3 me, size_t& beds);
  bool PlanFlight(Vec3 me, Vec3& best, bool& bestBed, float& bestScore);
  // Under a bed whose prompt shows, when every chase would run out before it found him.
  bool TryHide();
  bool HideWorks(Vec3 spot);  // no chase could find him lying there
  // With the shotgun: toward the nearest chaser until one is in range.
  void Hunt();
  // guesses: the chasers he takes to be parked count too.
  bool RouteClear(const std::vector<Vec3>& route, size_t from, bool guesses = false);
  bool Sees(Vec3 from, Vec3 spot);
  bool DashWinnable(Vec3 goal);
  bool RouteClearTo(Vec3 goal);
  void DashForGun();
  bool InCrouchZone();
  bool GhostGaze();
  void LookAwayFromGhost();
  float GhostHealth();

  // --- Plan.cpp: the escape ----------------------------------------------------------------
  void Think();
  int NextNeed();
  void DoStep();
  bool StepSpot(int need, Vec3& at);
  bool DashForStep(int need);
  Object* Where(Item i);
  bool Pick(Item i);
  Object* LyingAt(Item i, Vec3 at);
  bool PressPrompt(Item i, Vec3 at);
  bool Use(Vec3 stand, const char* look, const char* button, const std::string& what);
  bool PlanksGone();
  void Retry(const std::string& what);

  static constexpr double kStuckSeconds = 360.0;

  Engine& e_;
  double limit_;
  bool verbose_;
  double t_ = 0.0;
  long frame_ = 0;
  double lastProgress_ = 0.0;
  std::string doing_ = "start";
  int steps_ = 0, captures_ = 0, chases_ = 0, dayStarts_ = 0, knockDowns_ = 0, trapped_ = 0;
  bool avertingGhost_ = false, controlsWereOn_ = false;
  int gazes_ = 0, waits_ = 0;
  float lastNearest_ = 1e9f;
  Vec3 lastBlocked_{0.f};
  std::string lastDoor_;        // the number of the door he opened last
  double lastDoorAt_ = -1e9;    // and when
  int heapLane_ = 0;            // where over the plank heap he tries next
  double waitingSince_ = -1.0;  // when a careful walk began to wait for a clear way
  bool hunting_ = false, dashing_ = false, aiming_ = false;
  bool fleeing_ = false, wasChased_ = false, boxOpened_ = false;
  Invariants inv_;
  Object* player_ = nullptr;
  Object* waypoint_ = nullptr;
  Object* ending_ = nullptr;
  Object* gameOver_ = nullptr;
  Component* interact_ = nullptr;
  Component* control_ = nullptr;
  Component* days_ = nullptr;
  Component* locks_ = nullptr;
  std::vector<game::Chaser*> chasers_;
  std::vector<Sighting> sightings_;  // one a chaser
  std::vector<DoorNoise> doorNoises_;
  std::vector<Threat> threats_;  // what he makes of it now
  bool music_ = false;           // the chase music is up
  double musicSince_ = -1e9;     // since then: the chase began
  float musicVolume_ = 0.f;
  float audible_ = 0.1f;  // loudness from which a caption shows
  game::ChaseTheme* theme_ = nullptr;
  std::vector<game::DoorSound*> doorSounds_;
  double lookedAround_ = -1e9;
  double dayStart_ = 8.6;  // when this day's controls came (come) back
  bool gaze_ = false;      // the ghost holds his gaze: the static swells
  float staticAlpha_ = 0.f;
  int hides_ = 0;
  game::QuillethAI* ghost_ = nullptr;
  std::vector<game::EnterBearTrap*> staleTraps_;  // say they hold him, but do not
};

}  // namespace endurance
}  // namespace lh
