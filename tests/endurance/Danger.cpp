// Reacting to the enemies as a player would, from what he perceives of them (Senses.cpp). A
// chaser runs at the difficulty's chase speed (1.5 m/s on Easy, 3.5 on Hard, 7 on Nightmare)
// and the player at 3.5, a chase lasts 15 s from the last sighting and nobody sees through
// walls. Unarmed, he keeps out of their sight (a careful walk waits for a clear way, then
// goes anyway), runs for the shotgun or the next step when he gets there well before them,
// and else runs for the spot he reaches with the widest lead, re-planning every second and a
// half. With the shotgun in hand he stands and knocks down any chaser he sees from far
// enough away (the blast would catch him too close), backing off while the gun swings onto
// it, and runs while it reloads. The ghost holds him only while it is in view: a look away
// sends it back.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/Slider.hpp"
#include "game/enemies/Chaser.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "tests/endurance/Bot.hpp"

namespace lh::endurance {

namespace {

constexpr float kShootMin = 4.f;       // m: nearer, the blast reaches the player
constexpr float kShootMax = 16.f;      // m: farther, a sidestep makes the shot miss
constexpr float kBackOff = 6.f;        // m: nearer, he backs away while he aims
constexpr float kOnTarget = 0.999f;    // cosine between the barrel and the chaser (2.5 degrees)
constexpr float kClearOfChaser = 4.f;  // m a careful walk keeps from a chaser
constexpr float kSightRange = 22.f;    // m within which a chaser in the clear counts
constexpr float kDashLead = 5.f;       // m of lead a run for the shotgun needs
constexpr float kCatch = 2.5f;         // m: a chaser this near catches him

float SegmentDistance(Vec3 p, Vec3 a, Vec3 b) {
  const Vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 1e-6f ? std::clamp(glm::dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
  return glm::length(ap - ab * t);
}

}  // namespace

// The difficulty's chase speed (as a player learns how fast they run) over his 3.5 m/s.
float Bot::ChaseSpeed() {
  static const float kSpeed[] = {1.5f, 2.f, 3.5f, 5.f, 2.f, 7.f};
  const int d = e_.settings().GetInt("Difficulty");
  return d >= 0 && d <= 5 ? kSpeed[d] : 1.5f;
}

float Bot::ChaseRatio() { return ChaseSpeed() / 3.5f; }

const Bot::Threat* Bot::Chaser() {
  const Threat* best = nullptr;
  const Vec3 me = player_->transform.position();
  for (const Threat& t : threats_)
    if (t.after && (!best || glm::length(t.at - me) < glm::length(best->at - me))) best = &t;
  return best;
}

// One that is after him is no more than two seconds' run from catching him: no dash now.
bool Bot::ClosingIn() {
  const Threat* c = Chaser();
  return c && glm::length(c->at - player_->transform.position()) < kCatch + ChaseSpeed() * 2.f;
}

float Bot::NearestChaser() {
  float d = 1e9f;
  for (const Threat& t : threats_)
    d = std::min(d, glm::length(t.at - player_->transform.position()));
  return d;
}

float Bot::NearestChaserRoute() {
  float d = 1e9f;
  const Vec3 me = player_->transform.position();
  for (const Threat& t : threats_)
    if (!t.assumed) d = std::min(d, RouteLength(me, t.at));
  return d;
}

// The shot leaves the gun in the hands, which swing after the view: he keeps the chaser in
// his sights until the barrel points at it, then fires.
bool Bot::TryShoot() {
  if (aiming_ || !Has(kGun) || !Active("ShootButton")) return false;
  Object* cam = ObjectField(control_, "playerCamera");
  auto eye = [&] {
    return cam ? cam->transform.position() : player_->transform.position() + Vec3(0, 1.6f, 0);
  };
  auto chest = [](game::Chaser* c) { return c->object().transform.position() + Vec3(0, 1.1f, 0); };
  // Only a clear line: a wall, a door or the floor in between would take the blast. The
  // chaser's own body may not stop the ray (its hit volume is a trigger): nothing solid
  // short of it is what counts.
  auto clear = [&](game::Chaser* c) {
    const Vec3 from = eye(), to = chest(c);
    const float d = glm::length(to - from);
    for (const RaycastHit& hit : Physics::RaycastAll(scene(), from, (to - from) / d, d)) {
      if (!hit.object || !hit.collider || hit.collider->isTrigger) continue;
      bool own = false, it = false;
      for (const Object* q = hit.object; q; q = q->parent()) {
        own = own || q == player_;
        it = it || q == &c->object();
      }
      if (own || it) continue;
      if (hit.distance < d - 0.4f) return false;
    }
    return true;
  };
  game::Chaser* target = nullptr;
  float best = kShootMax;
  for (const Threat& t : threats_) {
    game::Chaser* c = t.chaser;
    if (!c || !t.inView) continue;
    const float d = glm::length(chest(c) - eye());
    if (d < 2.f || d > best || !clear(c)) continue;
    target = c;
    best = d;
  }
  if (!target) return false;
  Component* gun = scene().FindComponentByClass("Shotgun");
  Object* muzzle = ObjectField(gun, "bulletSpawnPoint");
  if (!muzzle) return false;
  aiming_ = true;
  Input& in = e_.service<Input>();
  in.SetKey("w", false);
  bool fired = false;
  try {
    // Up to a second and a half: backing off from one that comes too close meanwhile.
    // The gun sits a little off the line of sight: the point he looks at is moved by how
    // far the barrel's line misses the chaser, until it points at it.
    Vec3 lookAt = chest(target);
    for (int f = 0; f < 120 && target->object().activeInHierarchy() && Has(kGun); ++f) {
      Face(lookAt);
      const Vec3 from = muzzle->transform.position();
      const Vec3 to = chest(target) - from;
      const Vec3 fwd = muzzle->transform.rotation() * Vec3(0.f, 0.f, 1.f);
      const float d = glm::length(to);
      in.SetKey("s", d < kBackOff);
      if (d > 1e-3f && glm::dot(fwd, to / d) > kOnTarget && d >= kShootMin && clear(target) &&
          Tap("ShootButton")) {
        fired = true;
        break;
      }
      lookAt += (chest(target) - (from + fwd * d)) * 0.25f;
      Tick();
    }
  } catch (...) {
    in.SetKey("s", false);
    aiming_ = false;
    throw;
  }
  in.SetKey("s", false);
  aiming_ = false;
  if (fired) {
    char what[96];
    std::snprintf(what, sizeof what, "shot at %s %.1f m away", target->object().name.c_str(),
                  glm::length(chest(target) - eye()));
    Log(what);
    SawKnockDown(*target);
  }
  return fired;
}

// The gun sits a little off the line of sight: he turns until the barrel points at p (at
// most a second), moving the point he looks at by how far the barrel's line misses it.
void Bot::AimAt(Vec3 p) {
  Component* gun = scene().FindComponentByClass("Shotgun");
  Object* muzzle = ObjectField(gun, "bulletSpawnPoint");
  Vec3 lookAt = p;
  for (int f = 0; f < 60; ++f) {
    Face(lookAt);
    if (!muzzle) break;
    const Vec3 from = muzzle->transform.position();
    const Vec3 to = p - from;
    const float d = glm::length(to);
    const Vec3 fwd = muzzle->transform.rotation() * Vec3(0.f, 0.f, 1.f);
    if (d < 1e-3f || glm::dot(fwd, to / d) > kOnTarget) break;
    lookAt += (p - (from + fwd * d)) * 0.25f;
    Tick();
  }
}

// Whether a chaser standing at from sees the spot: nothing solid in between (the player
// and the chasers themselves do not count).
bool Bot::Sees(Vec3 from, Vec3 spot) {
  const Vec3 d = spot - from;
  const float len = glm::length(d);
  if (len < 1e-3f) return true;
  for (const RaycastHit& hit : Physics::RaycastAll(scene(), from, d / len, len)) {
    if (!hit.object || !hit.collider || hit.collider->isTrigger) continue;
    bool mover = false;
    for (const Object* q = hit.object; q && !mover; q = q->parent()) {
      mover = q == player_;
      for (game::Chaser* c : chasers_) mover = mover || q == &c->object();
    }
    if (!mover) return false;
  }
  return true;
}

// Whether the way ahead keeps out of every chaser's sight (and out of reach of one that
// senses the player through a wall): only the next 15 m count, they move on.
bool Bot::RouteClear(const std::vector<Vec3>& route, size_t from, bool guesses) {
  std::vector<Vec3> spots;
  float along = 0.f;
  for (size_t i = from; i + 1 < route.size() && along < 15.f; ++i) {
    const Vec3 a = route[i], b = route[i + 1];
    const float len = glm::length(b - a);
    for (float t = 0.f; t < len && along + t < 15.f; t += 1.5f)
      spots.push_back(a + (b - a) * (t / std::max(len, 1e-3f)));
    along += len;
  }
  if (!route.empty() && along < 15.f) spots.push_back(route.back());
  for (const Threat& t : threats_) {
    if (t.assumed && !guesses) continue;  // a guess stops no walk: he goes and looks
    const Vec3 p = t.at;
    for (const Vec3& s : spots) {
      const float d = glm::length(s - p);
      if (d < kClearOfChaser) return false;
      if (d < kSightRange && Sees(p + Vec3(0.f, 1.6f, 0.f), s + Vec3(0.f, 1.2f, 0.f))) return false;
    }
  }
  return true;
}

// He gets to the spot well before any chaser that is up, and his way there passes none.
bool Bot::DashWinnable(Vec3 goal) {
  if (ClosingIn()) return false;
  const Vec3 me = player_->transform.position();
  const std::vector<Vec3> route = Route(me, goal - Vec3(0.f, 0.9f, 0.f));
  if (route.empty()) return false;
  const float mine = NavMesh::PathLength(route);
  NavMesh& nav = scene().system<NavMesh>();
  for (const Threat& t : threats_) {
    const Vec3 p = t.at;
    std::vector<Vec3> theirs;
    const float len = nav.CalculatePath(p, goal, &theirs) && !theirs.empty()
                          ? NavMesh::PathLength(theirs)
                          : glm::length(goal - p) * 1.5f;
    if (len - ChaseRatio() * mine < kDashLead) return false;
    for (size_t i = 0; i + 1 < route.size(); ++i)
      if (std::abs(route[i].y - p.y) < 2.f && SegmentDistance(p, route[i], route[i + 1]) < 3.f)
        return false;
  }
  return true;
}

// A run for the shotgun with chasers about: no waiting for a clear way, and a chase that
// starts on the way does not turn him back.
void Bot::DashForGun() {
  Log("running for the shotgun");
  dashing_ = true;
  try {
    if (!Pick(kGun)) Wait(0.2);
  } catch (...) {
    dashing_ = false;
    throw;
  }
  dashing_ = false;
}

bool Bot::RouteClearTo(Vec3 goal) {
  const std::vector<Vec3> r = Route(player_->transform.position(), goal - Vec3(0.f, 0.9f, 0.f));
  return !r.empty() && RouteClear(r, 0);
}

// Toward the nearest chaser (by the way he would walk), but not into it round a corner:
// within 14 m of it he stands with the gun pointing the way it will come, and the shot goes
// off in TryShoot as soon as it stands in the clear.
void Bot::Hunt() {
  doing_ = "hunt the chasers with the shotgun";
  const Threat* target = nullptr;
  float best = 1e9f;
  std::vector<Vec3> way;
  const Vec3 me = player_->transform.position();
  for (const Threat& t : threats_) {
    if (t.assumed) continue;  // only one he knows of
    std::vector<Vec3> r = Route(me, t.at);
    const float d = r.empty() ? 1e9f : NavMesh::PathLength(r);
    if (d < best) best = d, target = &t, way = std::move(r);
  }
  if (!target) {
    Wait(1.0);
    return;
  }
  hunting_ = true;
  const Vec3 targetAt = target->at;  // threats_ changes with every frame
  try {
    if (best > 14.f) {
      Walk(targetAt, "the hunt", 1.0);
    } else {
      // The first bend of the way to it, or the chaser itself when in the clear.
      Vec3 toward = targetAt;
      for (const Vec3& p : way)
        if (Flat(p, me) > 1.f) {
          toward = p;
          break;
        }
      // Backing away (still facing its way) from one that is about to turn the corner.
      Input& in = e_.service<Input>();
      for (int f = 0; f < 20; ++f) {
        Face(Vec3(toward.x, player_->transform.position().y + 1.5f, toward.z));
        in.SetKey("s", best < kBackOff + 1.f);
        Tick();
      }
      in.SetKey("s", false);
    }
  } catch (...) {
    hunting_ = false;
    throw;
  }
  hunting_ = false;
}

bool Bot::InCrouchZone() {
  for (int z = 1; z <= 5; ++z)
    if (Component* b =
            ComponentOf(scene().FindAny("CrouchZone" + std::to_string(z)), "CrouchBlock"))
      if (BoolField(b, "Inhole")) return true;
  return false;
}

bool Bot::GhostGaze() { return gaze_; }

// Turns his back on the ghost and keeps it there until the gaze lets go (the ghost is then
// sent back to its return point); the keys stay as they were, so a walk goes on after.
void Bot::LookAwayFromGhost() {
  if (avertingGhost_) return;
  avertingGhost_ = true;
  ++gazes_;
  Log("the ghost is in view: looking away");
  try {
    for (int f = 0; f < 60 && GhostGaze(); ++f) {
      const Vec3 me = player_->transform.position();
      Vec3 away = me - ghost_->object().transform.position();
      away.y = 0.f;
      if (glm::length(away) < 1e-3f) away = Vec3(1.f, 0.f, 0.f);
      Face(me + glm::normalize(away) * 3.f + Vec3(0.f, 1.6f, 0.f));
      Tick();
    }
  } catch (...) {
    avertingGhost_ = false;
    throw;
  }
  avertingGhost_ = false;
}

// The health bar on the screen.
float Bot::GhostHealth() {
  return ghost_ && ghost_->healthSlider ? ghost_->healthSlider->value() : -1.f;
}

}  // namespace lh::endurance
