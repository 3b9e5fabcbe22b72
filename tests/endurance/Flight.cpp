// Running from a chaser, as a player who has learnt the house runs: to a spot he reaches well
// before it, and from which he can run on (not into a dead end it follows him into), glancing
// back over his shoulder as he goes to see where it is now. A chase lasts 15 s from the last
// time it saw him and the chaser runs to where he is all that while, so a run that only wins
// the first few metres is no escape; a bed beside which he arrives 15 m ahead of it ends the
// chase at once.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/nav/NavMesh.hpp"
#include "game/enemies/Chaser.hpp"
#include "tests/endurance/Bot.hpp"

namespace lh::endurance {

namespace {

constexpr float kFleeReplan = 1.5f;   // s between flight plans
constexpr float kPassMargin = 3.2f;   // m a flight keeps from where a chaser could get (catch 2.5)
constexpr float kFarthestRun = 40.f;  // m: a first leg no longer than this
constexpr float kSecondLeg = 30.f;    // m: nor the leg on from there
constexpr size_t kLookAhead = 10;     // first legs whose way on is weighed
constexpr float kBedX = -7.05f;       // beside the beds (x, upper floor), z at either bed
constexpr float kBedZ[] = {-5.f, 5.f};

// The least gap a chaser starting at p could leave at any point of the route, had it gone
// straight for that point (through walls too: a capture goes by the straight line) while he
// ran there, having run `before` metres already. Passing one that stands well aside is fine;
// meeting it head-on is not.
float PassMargin(const std::vector<Vec3>& route, Vec3 p, float ratio, float before) {
  float margin = 1e9f, along = before;
  for (size_t i = 0; i + 1 < route.size(); ++i) {
    const Vec3 a = route[i], b = route[i + 1];
    const float len = glm::length(b - a);
    for (float t = 0.f; t < len; t += 0.5f) {
      const Vec3 q = a + (b - a) * (t / std::max(len, 1e-3f));
      margin = std::min(margin, glm::length(q - p) - ratio * (along + t));
    }
    along += len;
  }
  if (!route.empty()) margin = std::min(margin, glm::length(route.back() - p) - ratio * along);
  return margin;
}

// A route that lets a chaser cut him off is no escape, however good its end.
float CutOffPenalty(float clearance) {
  return clearance < kPassMargin ? 100.f + 10.f * (kPassMargin - clearance) : 0.f;
}

}  // namespace

// A look over the shoulder: back the way he faces from, a moment, keys up (held forward, the
// stick would walk him toward what he looks at).
void Bot::GlanceBack() {
  ReleaseKeys();
  Object* camObj = ObjectField(control_, "playerCamera");
  const Vec3 eye = camObj ? camObj->transform.position() : player_->transform.position();
  Vec3 back = -player_->transform.forward();
  back.y = 0.f;
  if (glm::length(back) < 1e-3f) return;
  Face(eye + glm::normalize(back) * 3.f);
  Wait(0.1);
}

// Where a flight may end: the patrol points (he knows them), spots round him on the mesh, and
// beside either bed (last, from `beds` on).
std::vector<Vec3> Bot::FlightSpots(Vec3 me, size_t& beds) {
  NavMesh& nav = scene().system<NavMesh>();
  std::vector<Vec3> spots;
  for (int i = 1; i <= 9; ++i)
    if (Object* n = scene().FindAny("nav" + std::to_string(i)))
      spots.push_back(n->transform.position());
  for (float r : {5.f, 9.f, 14.f, 20.f})
    for (int k = 0; k < 12; ++k) {
      const float a = float(k) * 0.5236f;
      Vec3 hit;
      if (nav.SamplePosition(me + Vec3(std::cos(a) * r, 0.f, std::sin(a) * r), 1.5f, &hit))
        spots.push_back(hit);
    }
  beds = spots.size();
  for (float z : kBedZ) spots.push_back(Vec3(kBedX, 3.f, z));
  return spots;
}

// The spot to run for now: of the first legs with the widest lead, the one that leaves the
// widest lead on the best leg on from it (a dead end has none); beside a bed, when he gets
// there safely and hiding there would work. False when nothing is reachable.
bool Bot::PlanFlight(Vec3 me, Vec3& best, bool& bestBed, float& bestScore) {
  NavMesh& nav = scene().system<NavMesh>();
  const std::vector<Threat> threats = threats_;
  size_t beds = 0;
  const std::vector<Vec3> spots = FlightSpots(me, beds);
  const float ratio = ChaseRatio();
  // How far each chaser has to run to each spot.
  std::vector<float> theirs(spots.size() * threats.size());
  for (size_t k = 0; k < spots.size(); ++k)
    for (size_t t = 0; t < threats.size(); ++t) {
      std::vector<Vec3> path;
      const Vec3 p = threats[t].at;
      theirs[k * threats.size() + t] = nav.CalculatePath(p, spots[k], &path) && !path.empty()
                                           ? NavMesh::PathLength(path)
                                           : glm::length(spots[k] - p) * 1.5f;
    }
  // The lead a run along route to spot k leaves him, having run `before` metres first.
  auto lead = [&](size_t k, const std::vector<Vec3>& route, float before) {
    const float mine = before + NavMesh::PathLength(route);
    float l = 1e9f, clearance = 1e9f;
    for (size_t t = 0; t < threats.size(); ++t) {
      l = std::min(l, theirs[k * threats.size() + t] - ratio * mine);
      clearance = std::min(clearance, PassMargin(route, threats[t].at, ratio, before));
    }
    return l - CutOffPenalty(clearance);
  };
  struct Leg {
    size_t spot;
    float mine, score;
  };
  std::vector<Leg> legs;
  bestScore = -1e9f;
  bestBed = false;
  for (size_t k = 0; k < spots.size(); ++k) {
    const bool bedSide = k >= beds;
    const std::vector<Vec3> route = Route(me, spots[k]);
    if (route.empty()) continue;
    const float mine = NavMesh::PathLength(route);
    if (mine > kFarthestRun || (mine < 3.f && !bedSide)) continue;
    const float score = lead(k, route, 0.f);
    if (!bedSide) {
      legs.push_back({k, mine, score});
      continue;
    }
    if (score > -100.f && HideWorks(spots[k]) && score + 50.f > bestScore)
      bestScore = score + 50.f, best = spots[k], bestBed = true;
  }
  std::sort(legs.begin(), legs.end(), [](const Leg& a, const Leg& b) { return a.score > b.score; });
  if (legs.size() > kLookAhead) legs.resize(kLookAhead);
  for (const Leg& leg : legs) {
    // The way on: the best second leg from there (away from where the first one ends).
    float on = -1e9f;
    for (size_t k = 0; k < beds; ++k) {
      if (Flat(spots[k], spots[leg.spot]) < 4.f) continue;
      const std::vector<Vec3> route = Route(spots[leg.spot], spots[k]);
      if (route.empty() || NavMesh::PathLength(route) > kSecondLeg) continue;
      on = std::max(on, lead(k, route, leg.mine));
    }
    const float score = std::min(leg.score, on);
    if (score > bestScore) bestScore = score, best = spots[leg.spot], bestBed = false;
  }
  if (getenv("LH_ENDURANCE_TRACE")) {
    std::string who;
    for (const Threat& t : threats) {
      char line[96];
      std::snprintf(line, sizeof line, " %s (%.1f %.1f %.1f)%s",
                    t.chaser ? t.chaser->object().name.c_str() : "door", t.at.x, t.at.y, t.at.z,
                    t.after ? " after him" : t.assumed ? " parked?" : "");
      who += line;
    }
    char line[160];
    std::snprintf(line, sizeof line, "  flee: me (%.1f %.1f %.1f) -> (%.1f %.1f %.1f)%s score %.1f;",
                  me.x, me.y, me.z, best.x, best.y, best.z, bestBed ? " the bed" : "", bestScore);
    Log(line + who);
  }
  return bestScore > -1e9f;
}

// Runs while any chaser is after him or one stands close, re-planning every second and a
// half, a glance back before each plan.
void Bot::Flee(Threat chaser) {
  fleeing_ = true;
  const std::string who = chaser.chaser ? chaser.chaser->object().name : "a chaser";
  Log("chased by " + who + " " +
      std::to_string(int(glm::length(chaser.at - player_->transform.position()))) +
      " m away: running");
  try {
    for (int round = 0; round < 60 && (Chaser() || NearestChaser() < 5.f); ++round) {
      if (round > 0 && Has(kGun) && Active("ShootButton")) break;  // reloaded: stand again
      WaitForControls();
      if (TryHide()) continue;
      GlanceBack();
      const Vec3 me = player_->transform.position();
      Vec3 best = me;
      bool bed = false;
      float score = 0.f;
      if (!PlanFlight(me, best, bed, score)) {
        Log("nowhere to run");
        Hold("s", 0.5);
        continue;
      }
      const double before = t_;
      if (bed && Flat(me, best) < 1.5f) {
        // Beside the bed: the last step in, to where its prompt shows.
        Face(Vec3(-8.f, 3.6f, best.z));
        Hold("w", 0.3);
      } else if (!Walk(best, "away", kFleeReplan) || t_ == before) {
        Wait(0.2);
      }
    }
  } catch (...) {
    fleeing_ = false;
    throw;
  }
  fleeing_ = false;
  Log("the chase is over");
}

}  // namespace lh::endurance
