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
constexpr float kMarginStep = 2.f;    // m between the points of a first leg that are weighed
constexpr float kOnStep = 5.f;        // ... and of a leg on from there
constexpr float kFarthestRun = 40.f;  // m: a first leg no longer than this
constexpr float kSecondLeg = 30.f;    // m: nor the leg on from there
constexpr float kLeaveRoom = 10.f;    // m: and no shorter than this
constexpr size_t kLookAhead = 10;     // first legs whose way on is weighed
constexpr float kDoorCost = 5.f;      // m of run a closed door on the way costs him
constexpr float kFreeMargin = 3.5f;   // m short of him a chaser must be when its chase runs out
constexpr float kFreeBonus = 40.f;    // what ending a chase there is worth, in metres of lead
constexpr float kBedX = -7.05f;       // beside the beds (x, upper floor), z at either bed
constexpr float kBedZ[] = {-5.f, 5.f};

// How far a chaser at p runs (along the mesh) to q.
float RunTo(NavMesh& nav, Vec3 p, Vec3 q) {
  std::vector<Vec3> path;
  return nav.CalculatePath(p, q, &path) && !path.empty() ? NavMesh::PathLength(path)
                                                         : glm::length(q - p) * 1.5f;
}

// The least gap a chaser starting at p could leave at points of the route (every couple of
// metres, `step`, and its end), running the mesh to each while he runs there, having run `before`
// metres already. Passing one that has a wall and a long way round between them is fine;
// meeting it head-on, or where its way and his cross, is not.
float PassMargin(NavMesh& nav, const std::vector<Vec3>& route, Vec3 p, float ratio, float before,
                 float step) {
  float margin = 1e9f, along = before;
  for (size_t i = 0; i + 1 < route.size(); ++i) {
    const Vec3 a = route[i], b = route[i + 1];
    const float len = glm::length(b - a);
    // Not where he stands now: how near it is already counts for every way alike.
    for (float t = i == 0 ? step : 0.f; t < len; t += step)
      margin = std::min(
          margin, RunTo(nav, p, a + (b - a) * (t / std::max(len, 1e-3f))) - ratio * (along + t));
    along += len;
  }
  if (!route.empty()) margin = std::min(margin, RunTo(nav, p, route.back()) - ratio * along);
  return margin;
}

// The point `dist` metres along the path (its end when shorter).
Vec3 PointAlong(const std::vector<Vec3>& path, float dist) {
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const float len = glm::length(path[i + 1] - path[i]);
    if (dist <= len) return path[i] + (path[i + 1] - path[i]) * (dist / std::max(len, 1e-3f));
    dist -= len;
  }
  return path.back();
}

// A route that lets a chaser cut him off is no escape, however good its end.
float CutOffPenalty(float clearance) {
  return clearance < kPassMargin ? 100.f + 10.f * (kPassMargin - clearance) : 0.f;
}

}  // namespace

// How long the chase of the chaser he perceives has left (s): from the music's swell (or its
// shriek); one not after him would start a whole chase on seeing him.
double Bot::ChaseLeft(const Threat& t) {
  if (!t.after) return 15.0;
  const double since = t.index >= 0 && size_t(t.index) < sightings_.size()
                           ? std::max(musicSince_, sightings_[size_t(t.index)].afterSince)
                           : musicSince_;
  return std::clamp(15.0 - (t_ - since), 0.0, 15.0);
}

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
  // How far each chaser has to run to each spot, and whether its chase runs out with him
  // there, out of its reach and sight (free: it stands and then walks its rounds again).
  std::vector<float> theirs(spots.size() * threats.size());
  std::vector<char> free(spots.size(), 1);
  for (size_t t = 0; t < threats.size(); ++t) {
    const float reach = ChaseSpeed() * float(ChaseLeft(threats[t]));
    for (size_t k = 0; k < spots.size(); ++k) {
      std::vector<Vec3> path;
      const Vec3 p = threats[t].at;
      const bool found = nav.CalculatePath(p, spots[k], &path) && !path.empty();
      const float len = found ? NavMesh::PathLength(path) : glm::length(spots[k] - p) * 1.5f;
      theirs[k * threats.size() + t] = len;
      if (!free[k]) continue;
      free[k] =
          found && len - reach >= kFreeMargin &&
          !Sees(PointAlong(path, reach) + Vec3(0.f, 1.6f, 0.f), spots[k] + Vec3(0.f, 1.2f, 0.f));
    }
  }
  // The lead a run along route to spot k leaves him, having run `before` metres first.
  auto lead = [&](size_t k, const std::vector<Vec3>& route, float before, float step) {
    const float mine =
        before + NavMesh::PathLength(route) + kDoorCost * float(ClosedDoorsOn(route));
    float l = 1e9f, clearance = 1e9f;
    for (size_t t = 0; t < threats.size(); ++t) {
      l = std::min(l, theirs[k * threats.size() + t] - ratio * mine);
      clearance = std::min(clearance, PassMargin(nav, route, threats[t].at, ratio, before, step));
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
    const float score = lead(k, route, 0.f, kMarginStep) + (free[k] ? kFreeBonus : 0.f);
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
    // The way on: the best second leg from there, long enough to leave the room it ends in
    // (in a room with one door, every such leg runs back past the chaser).
    float on = -1e9f;
    for (size_t k = 0; k < beds; ++k) {
      if (Flat(spots[k], spots[leg.spot]) < 4.f) continue;
      const std::vector<Vec3> route = Route(spots[leg.spot], spots[k]);
      if (route.empty()) continue;
      const float len = NavMesh::PathLength(route);
      if (len < kLeaveRoom || len > kSecondLeg) continue;
      on = std::max(on, lead(k, route, leg.mine, kOnStep));
    }
    // Free where it ends, he need not run on.
    const float score = free[leg.spot] ? leg.score : std::min(leg.score, on);
    if (score > bestScore) bestScore = score, best = spots[leg.spot], bestBed = false;
  }
  if (getenv("LH_ENDURANCE_TRACE")) {
    std::string who;
    for (const Threat& t : threats) {
      char line[96];
      std::snprintf(line, sizeof line, " %s (%.1f %.1f %.1f)%s",
                    t.chaser ? t.chaser->object().name.c_str() : "door", t.at.x, t.at.y, t.at.z,
                    t.after     ? " after him"
                    : t.assumed ? " parked?"
                                : "");
      who += line;
    }
    who += "; truly:";
    for (game::Chaser* c : chasers_) {
      const Vec3 q = c->object().transform.position();
      char line[96];
      std::snprintf(line, sizeof line, " %s (%.1f %.1f %.1f)%s", c->object().name.c_str(), q.x, q.y,
                    q.z, c->chasing ? " chasing" : "");
      who += line;
    }
    char line[160];
    std::snprintf(line, sizeof line,
                  "  flee: me (%.1f %.1f %.1f) -> (%.1f %.1f %.1f)%s score %.1f;", me.x, me.y, me.z,
                  best.x, best.y, best.z, bestBed ? " the bed" : "", bestScore);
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
