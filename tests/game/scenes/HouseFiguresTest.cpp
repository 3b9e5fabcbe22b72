// The chasers' and the ghost's figures in the real house: a patrolling chaser's feet stay
// where they touch down, the ghost is see-through.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "game/enemies/Vorla.hpp"
#include "tests/game/HouseGame.hpp"

namespace lh::test {
namespace {

class HouseFigures : public HouseGame {
 protected:
  HouseFigures() : HouseGame(House::Fresh()) {}
};

// Vorla walks the length of the hall on the house's own path mesh at its walking speed, its
// animator told "walk" as its patrol tells it; each foot, while it stands (at its lowest),
// moves less than a few centimetres.
TEST_F(HouseFigures, AWalkingChasersFeetStayWhereTheyTouchDown) {
  Frames(int(9.5f * 60.f));  // the opening camera hands the house over to the chasers
  for (const char* other : {"Tobrek", "NOS", "Quilleth"}) Get(other).SetActive(false);
  auto& vorla = *scene().FindComponent<game::Vorla>();
  vorla.setEnabled(false);  // the walk is the test's, not the patrol's
  NavMeshAgent& agent = *vorla.ai;
  agent.Warp({0.f, 0.05f, -5.8f});
  agent.speed = vorla.walkSpeed;
  agent.isStopped = false;
  agent.SetDestination({0.f, 0.05f, 5.f});
  vorla.aiAnim->SetTrigger("walk");
  Frames(30);  // up to pace
  struct Sample {
    Vec3 foot;
    float speed;
    float heading;
  };
  for (const char* footName : {"VorlaFootL", "VorlaFootR"}) {
    std::vector<Sample> s;
    const Vec3 from = vorla.object().transform.position();
    for (int i = 0; i < 3 * 60; ++i) {
      Frames(1);
      s.push_back({Get(footName).transform.position(), glm::length(agent.velocity()),
                   vorla.object().transform.eulerAngles().y});
    }
    ASSERT_GT(glm::length(vorla.object().transform.position() - from), 4.f) << "it did not walk";
    EXPECT_TRUE(vorla.aiAnim->IsInState("walk")) << vorla.aiAnim->currentState();
    float low = 1e9f;
    for (const Sample& x : s) low = std::min(low, x.foot.y);
    // Stances: runs of frames with the foot down, walking straight on at pace.
    int stances = 0;
    for (size_t i = 0; i < s.size();) {
      size_t j = i;
      while (j < s.size() && s[j].foot.y < low + 0.012f && s[j].speed > 1.3f) ++j;
      if (j - i >= 8) {
        float turn = std::abs(s[j - 1].heading - s[i].heading);
        turn = std::min(turn, 360.f - turn);
        if (turn < 10.f) {
          ++stances;
          const Vec3 d = s[j - 1].foot - s[i].foot;
          EXPECT_LT(glm::length(Vec2(d.x, d.z)), 0.04f)
              << footName << " slid over a stance of " << j - i << " frames from frame " << i;
        }
      }
      i = std::max(j, i + 1);
    }
    EXPECT_GE(stances, 3) << footName;
  }
}

// Every trigger the chasers set takes their animator from every other state into its own,
// the "Jumpscare" flag from any state, and every state poses bones the figure has.
TEST_F(HouseFigures, EachChasersAnimatorReachesEveryStateFromEveryOther) {
  const char* loops[] = {"idle", "walk", "sprint", "search", "bed"};
  for (const char* name : {"Vorla", "Tobrek", "NOS"}) {
    Object& chaser = Get(name);
    Animator& a = *chaser.GetComponent<Animator>();
    for (const AnimatorState& st : a.controller()->states()) {
      const auto& tracks = st.strides.empty() ? st.tracks : st.strides.front().tracks;
      EXPECT_FALSE(tracks.empty()) << name << " " << st.name;
      for (const TransformTrack& t : tracks)
        EXPECT_NE(chaser.FindChild(t.target), nullptr) << name << " " << st.name << " " << t.target;
    }
    for (const char* from : loops)
      for (const char* to : loops) {
        if (std::string(from) == to) continue;
        a.PlayFromStart(from);
        a.SetTrigger(to);
        a.Advance(1.f / 60.f);
        EXPECT_TRUE(a.IsInState(to)) << name << ": " << from << " -> " << to;
      }
    for (const char* from : loops) {
      a.setController(a.controller());  // fresh parameters
      a.PlayFromStart(from);
      a.SetBool("Jumpscare", true);
      a.Advance(1.f / 60.f);
      EXPECT_TRUE(a.IsInState("Jumpscare")) << name << " from " << from;
    }
  }
}

TEST_F(HouseFigures, TheGhostIsDrawnSeeThroughAndCastsNoShadow) {
  auto& ghost = *scene().FindComponent<game::QuillethAI>();
  SkinnedMeshRenderer* skin = ghost.quillethMesh.get();
  ASSERT_NE(skin, nullptr);
  EXPECT_TRUE(skin->translucent());
  EXPECT_FALSE(skin->castShadows);
  EXPECT_EQ(skin->BindBones(), skin->skeleton->size()) << "bones without objects";
}

}  // namespace
}  // namespace lh::test
