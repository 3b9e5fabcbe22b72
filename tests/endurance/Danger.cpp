// Reacting to the enemies as a player would. On Easy a chaser runs at 1.5 m/s and the player
// at 3.5, a chase lasts 15 s from the last sighting and nobody sees through walls: so when one
// is after him he runs for the spot he reaches well before any chaser does, re-planning every
// second and a half, and with the shotgun in hand he knocks down any chaser he can see from
// far enough away (the blast would catch him too close). The ghost holds him only while it is
// in view: a look away sends it back.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Scene.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/enemies/Chaser.hpp"
#include "game/enemies/ChaserRespawner.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "tests/endurance/Bot.hpp"

namespace lh::endurance {

namespace {

constexpr float kShootMin = 4.f;                 // m: nearer, the blast reaches the player
constexpr float kShootMax = 13.f;                // m: farther, a sidestep makes the shot miss
constexpr float kFleeReplan = 1.5f;              // s between flight plans
constexpr float kChaseSpeedRatio = 1.5f / 3.5f;  // chaser / player on Easy

bool Alive(const game::Chaser* c) { return c->object().activeInHierarchy() && c->enabled(); }

float SegmentDistance(Vec3 p, Vec3 a, Vec3 b) {
  const Vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 1e-6f ? std::clamp(glm::dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
  return glm::length(ap - ab * t);
}

}  // namespace

game::Chaser* Bot::Chaser() {
  for (game::Chaser* c : chasers_)
    if (Alive(c) && c->chasing) return c;
  return nullptr;
}

float Bot::NearestChaser() {
  float d = 1e9f;
  for (game::Chaser* c : chasers_)
    if (Alive(c))
      d = std::min(d,
                   glm::length(c->object().transform.position() - player_->transform.position()));
  return d;
}

bool Bot::Dangerous(Vec3 at, float radius) {
  for (game::Chaser* c : chasers_) {
    if (!Alive(c)) continue;
    const Vec3 p = c->object().transform.position();
    if (Flat(p, at) < radius && std::abs(p.y - at.y) < 2.f) return true;
  }
  return false;
}

bool Bot::TryShoot() {
  if (!Has(kGun) || !Active("ShootButton")) return false;
  Object* cam = ObjectField(control_, "playerCamera");
  const Vec3 eye =
      cam ? cam->transform.position() : player_->transform.position() + Vec3(0, 1.6f, 0);
  game::Chaser* target = nullptr;
  float best = kShootMax;
  Vec3 aim{0.f};
  for (game::Chaser* c : chasers_) {
    if (!Alive(c)) continue;
    const Vec3 chest = c->object().transform.position() + Vec3(0.f, 1.1f, 0.f);
    const float d = glm::length(chest - eye);
    if (d < kShootMin || d > best) continue;
    // Only a clear line: a wall or a door in between takes the shot.
    bool clear = false;
    for (const RaycastHit& hit : Physics::RaycastAll(scene(), eye, (chest - eye) / d, d + 0.5f)) {
      if (!hit.object || !hit.collider || hit.collider->isTrigger) continue;
      bool own = false;
      for (const Object* q = hit.object; q; q = q->parent()) own = own || q == player_;
      if (own) continue;
      for (const Object* q = hit.object; q; q = q->parent()) clear = clear || q == &c->object();
      break;
    }
    if (!clear) continue;
    target = c;
    best = d;
    aim = chest;
  }
  if (!target) return false;
  Face(aim);
  Press("ShootButton.Button.Press");
  char what[96];
  std::snprintf(what, sizeof what, "shot at %s %.1f m away", target->object().name.c_str(), best);
  Log(what);
  return true;
}

// Runs for the spot he reaches with the widest lead over every chaser, on his floor within
// 16 m or at a patrol point, while any chaser is after him or one stands close.
void Bot::Flee(game::Chaser& chaser) {
  fleeing_ = true;
  Log("chased by " + chaser.object().name + " " +
      std::to_string(
          int(glm::length(chaser.object().transform.position() - player_->transform.position()))) +
      " m away: running");
  NavMesh& nav = scene().system<NavMesh>();
  try {
    for (int round = 0; round < 60 && (Chaser() || NearestChaser() < 5.f); ++round) {
      WaitForControls();
      const Vec3 me = player_->transform.position();
      std::vector<Vec3> spots;
      for (int i = 1; i <= 9; ++i)
        if (Object* n = scene().FindAny("nav" + std::to_string(i)))
          spots.push_back(n->transform.position());
      for (float r : {5.f, 9.f, 14.f})
        for (int k = 0; k < 12; ++k) {
          const float a = float(k) * 0.5236f;
          Vec3 hit;
          if (nav.SamplePosition(me + Vec3(std::cos(a) * r, 0.f, std::sin(a) * r), 1.5f, &hit))
            spots.push_back(hit);
        }
      Vec3 best = me;
      float bestScore = -1e9f;
      for (const Vec3& s : spots) {
        const std::vector<Vec3> route = Route(me, s);
        if (route.empty()) continue;
        const float mine = NavMesh::PathLength(route);
        if (mine < 3.f || mine > 30.f) continue;
        float lead = 1e9f, clearance = 1e9f;
        for (game::Chaser* c : chasers_) {
          if (!Alive(c)) continue;
          const Vec3 p = c->object().transform.position();
          std::vector<Vec3> theirs;
          const float len = nav.CalculatePath(p, s, &theirs) && !theirs.empty()
                                ? NavMesh::PathLength(theirs)
                                : glm::length(s - p) * 1.5f;
          lead = std::min(lead, len - kChaseSpeedRatio * mine);
          for (size_t i = 0; i + 1 < route.size(); ++i)
            if (std::abs(route[i].y - p.y) < 2.f)
              clearance = std::min(clearance, SegmentDistance(p, route[i], route[i + 1]));
        }
        // A route that brushes past a chaser is no escape, however good its end.
        const float score = lead - (clearance < 3.f ? 100.f + 10.f * (3.f - clearance) : 0.f);
        if (score > bestScore) bestScore = score, best = s;
      }
      if (bestScore <= -1e9f) {
        Log("nowhere to run");
        Hold("s", 0.5);
        continue;
      }
      if (!Walk(best, "away", kFleeReplan)) Wait(0.2);
    }
  } catch (...) {
    fleeing_ = false;
    throw;
  }
  fleeing_ = false;
  Log("the chase is over");
}

bool Bot::InCrouchZone() {
  for (int z = 1; z <= 5; ++z)
    if (Component* b =
            ComponentOf(scene().FindAny("CrouchZone" + std::to_string(z)), "CrouchBlock"))
      if (BoolField(b, "Inhole")) return true;
  return false;
}

bool Bot::GhostGaze() {
  return ghost_ && ghost_->object().activeInHierarchy() && ghost_->DontGoAway;
}

void Bot::LookAwayFromGhost() {
  const Vec3 me = player_->transform.position();
  Vec3 away = me - ghost_->object().transform.position();
  away.y = 0.f;
  if (glm::length(away) < 1e-3f) away = Vec3(1.f, 0.f, 0.f);
  Face(me + glm::normalize(away) * 3.f + Vec3(0.f, 1.6f, 0.f));
  Log("the ghost is in view: looking away");
}

float Bot::GhostHealth() { return ghost_ ? ghost_->playerHealth : -1.f; }

}  // namespace lh::endurance
