// Hiding under the beds (the car is for the drive out, in Plan.cpp).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/nav/NavMesh.hpp"
#include "game/enemies/Chaser.hpp"
#include "tests/endurance/Bot.hpp"

namespace lh::endurance {

namespace {
constexpr float kSeen = 22.f;  // m within which a chaser in the clear counts
}  // namespace

// Under a bed he is out of sight, but a chaser that is after him still walks to where he lay
// down and finds him within its catch distance, until its chase runs out (15 s from its
// start); one 15 m away or more gives up at once. So he lies down only when no chase could
// reach him in the time it has left, and gets up once nobody is after him or in view.
bool Bot::HideWorks(Vec3 spot) {
  NavMesh& nav = scene().system<NavMesh>();
  for (const Threat& t : threats_) {
    const Vec3 p = t.at;
    const float d = glm::length(p - spot);
    if (!t.after) {
      if (d < 5.f) return false;  // one may sense him through the bed
      continue;
    }
    if (d >= 16.f) continue;  // it gives up at once (at 15 m)
    // Running there costs the chase as much time as it brings the chaser nearer: what
    // counts is how far it could still walk in the time the chase has left.
    std::vector<Vec3> theirs;
    const float way =
        nav.CalculatePath(p, spot, &theirs) && !theirs.empty() ? NavMesh::PathLength(theirs) : d;
    // He cannot tell when its chase began (the music stays up from one chase to the next):
    // he counts on a whole one.
    const double left = 15.0 + 0.5;
    if (way - ChaseSpeed() * float(left) < 2.5f + 1.f) return false;
  }
  return true;
}

bool Bot::TryHide() {
  const int bed = Active("HideButton1") ? 1 : Active("HideButton2") ? 2 : 0;
  if (!bed) return false;
  const Vec3 me = player_->transform.position();
  if (!HideWorks(me)) return false;
  const std::string n = std::to_string(bed);
  Log("hiding under bed " + n);
  ++hides_;
  if (!Tap("HideButton" + n)) return false;
  const double since = t_;
  auto safe = [&] {
    if (music_) return false;
    for (const Threat& t : threats_) {
      if (t.after) return false;
      const Vec3 p = t.at;
      const float d = glm::length(p - me);
      if (d < 6.f || (d < kSeen && Sees(p + Vec3(0.f, 1.6f, 0.f), me + Vec3(0.f, 1.2f, 0.f))))
        return false;
    }
    return true;
  };
  while (t_ - since < 90.0 && Active("UnhideButton" + n) && !(t_ - since > 3.0 && safe()))
    Wait(0.25);
  if (Active("UnhideButton" + n)) Tap("UnhideButton" + n);
  Log("out from under the bed");
  return true;
}

}  // namespace lh::endurance
