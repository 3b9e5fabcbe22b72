// Ragdolls: a jointed figure falls, lands and lies still on the floor within its joint limits,
// goes the way it was pushed, is passed through by the player and the rays, and refuses a
// description it cannot build.
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/physics/Ragdoll.hpp"
#include "tests/engine/physics/PhysicsFixture.hpp"
#include "tests/engine/physics/RagdollFigure.hpp"

namespace lh {
namespace {

// Angle in degrees of a joint's turn about an axis (the signed part about it) and how far it
// turns about anything else.
struct Split {
  float about, off;
};
Split SplitTurn(Quat q, Vec3 axis) {
  if (q.w < 0.f) q = -q;
  const Vec3 a = Normalized(axis);
  const Vec3 v(q.x, q.y, q.z);
  const Quat twist = glm::normalize(Quat(q.w, a * glm::dot(v, a)));
  const Quat swing = q * glm::inverse(twist);
  const float about =
      glm::degrees(2.f * std::atan2(glm::dot(Vec3(twist.x, twist.y, twist.z), a), twist.w));
  return {about, glm::degrees(2.f * std::acos(std::min(1.f, std::abs(swing.w))))};
}

class RagdollTest : public test::PhysicsFixture {
 protected:
  void Fresh() { engine.LoadScene(0); }  // an empty scene again, for the next case
  Ragdoll& Drop(Vec3 at, float yaw = 0.f) {
    Object& o = scene().Create("Body");
    o.transform.localPosition = at;
    o.transform.localRotation = Euler(0.f, yaw, 0.f);
    auto& rd = o.AddComponent<Ragdoll>();
    rd.bones = test::RagdollFigure();
    for (int i = 0; i < static_cast<int>(rd.bones.size()); ++i) {
      Object& pivot = scene().Create(rd.bones[i].pivot, &o);
      pivot.transform.localPosition = rd.bones[i].head;  // a pivot at each joint
    }
    return rd;
  }
  // Every joint within its limits (a degree or two of give, as any solver has).
  void ExpectWithinLimits(const Ragdoll& rd) {
    for (int i = 1; i < static_cast<int>(rd.bones.size()); ++i) {
      const RagdollBone& b = rd.bones[i];
      SCOPED_TRACE(b.name);
      const Quat turn = rd.JointTurn(i);
      if (b.joint.kind == RagdollJoint::Hinge) {
        const Split s = SplitTurn(turn, b.joint.axis);
        EXPECT_GE(s.about, b.joint.minAngle - 3.f);
        EXPECT_LE(s.about, b.joint.maxAngle + 3.f);
        EXPECT_LT(s.off, 5.f) << "a hinge turned about another axis";
      } else {
        const Split s = SplitTurn(turn, b.tail - b.head);
        EXPECT_LE(s.off, b.joint.swing + 3.f);
        EXPECT_LE(std::abs(s.about), b.joint.twist + 3.f);
      }
    }
  }
  // Height of the lowest point of a bone's capsule (a short bone's is a ball).
  static float Bottom(const Ragdoll& rd, int i) {
    const Vec3 h = rd.Head(i), t = rd.Tail(i), mid = (h + t) * 0.5f;
    const float r = rd.bones[i].radius;
    const Vec3 half = Normalized(t - h) * std::max(0.f, glm::distance(h, t) * 0.5f - r);
    return std::min((mid - half).y, (mid + half).y) - r;
  }
  static Vec3 Centre(const Ragdoll& rd) {
    Vec3 sum(0.f);
    for (int i = 0; i < static_cast<int>(rd.bones.size()); ++i)
      sum += (rd.Head(i) + rd.Tail(i)) * 0.5f * rd.bones[i].mass;
    return sum / rd.totalMass();
  }
};

TEST_F(RagdollTest, PushedOverItFallsAndComesToRestLyingOnTheFloor) {
  Floor();
  Ragdoll& rd = Drop(Vec3(0, 0.01f, 0));
  rd.AddForce(Vec3(0, 0, 100), ForceMode::Impulse);  // as a knock-down pushes it
  Frames(4 * 60);
  ASSERT_TRUE(rd.built());
  float lowest = 1e9f;
  for (int i = 0; i < static_cast<int>(rd.bones.size()); ++i) {
    SCOPED_TRACE(rd.bones[i].name);
    for (Vec3 end : {rd.Head(i), rd.Tail(i)}) {
      ASSERT_TRUE(std::isfinite(end.x) && std::isfinite(end.y) && std::isfinite(end.z));
      EXPECT_LT(end.y, 0.6f) << "still standing";
      EXPECT_LT(glm::length(Vec3(end.x, 0.f, end.z)), 2.5f) << "flew off";
    }
    EXPECT_GE(Bottom(rd, i), -0.025f) << "sunk into the floor";
    lowest = std::min(lowest, Bottom(rd, i));
  }
  EXPECT_LT(lowest, 0.02f) << "not lying on the floor";
  EXPECT_LT(glm::length(rd.velocity()), 0.05f) << "not at rest";
  ExpectWithinLimits(rd);
  // The pivots went with their bones: each still sits on its bone's head.
  for (int i = 0; i < static_cast<int>(rd.bones.size()); ++i) {
    const Object* pivot = rd.object().FindChild(rd.bones[i].pivot);
    EXPECT_LT(glm::distance(pivot->transform.position(), rd.Head(i)), 0.01f) << rd.bones[i].name;
  }
}

TEST_F(RagdollTest, ItFallsTheWayItIsPushed) {
  const Vec3 pushes[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-0.6f, 0, 0.8f}};
  for (Vec3 dir : pushes) {
    SCOPED_TRACE(testing::Message() << dir.x << "," << dir.z);
    Fresh();
    Floor();
    Ragdoll& rd = Drop(Vec3(0, 0.01f, 0), 30.f);  // turned: the push is in the world
    const Vec3 from = Centre(rd);
    rd.AddForce(dir * 100.f, ForceMode::Impulse);
    Frames(3 * 60);
    const Vec3 moved = Centre(rd) - from;
    const Vec3 flat(moved.x, 0.f, moved.z);
    EXPECT_GT(glm::dot(flat, dir), 0.3f);
    EXPECT_LT(glm::length(flat - dir * glm::dot(flat, dir)), 0.5f * glm::dot(flat, dir));
    // Lying along the push: the head came down further along it than the feet.
    const Vec3 head = rd.Tail(rd.FindBone("Head")), foot = rd.Tail(rd.FindBone("ShinL"));
    EXPECT_GT(glm::dot(head - foot, dir), 0.8f);
  }
}

TEST_F(RagdollTest, HingesBendOneWayAndConesHoldTheirSwing) {
  // Started bent past its limits with gravity off, each joint is brought back inside them;
  // started inside, it stays as it is.
  struct Case {
    const char* bone;
    Vec3 axis;  // the start turn's axis (rest axes)
    float start, expectLo, expectHi;
  } cases[] = {
      {"ShinL", {1, 0, 0}, -40.f, -3.f, 143.f},      // a knee bent forward is put back
      {"ShinL", {1, 0, 0}, 60.f, 57.f, 63.f},        // bent back it stays bent
      {"ShinL", {1, 0, 0}, 165.f, -3.f, 143.f},      // past full bend: back within
      {"ForearmL", {1, 0, 0}, 50.f, -143.f, 3.f},    // an elbow bent backward is put back
      {"ForearmL", {1, 0, 0}, -90.f, -93.f, -87.f},  // bent forward it stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bone << " " << c.start);
    Fresh();
    Ragdoll& rd = Drop(Vec3(0, 5, 0));
    rd.useGravity = false;
    rd.startPose.assign(rd.bones.size(), Identity());
    const int i = rd.FindBone(c.bone);
    rd.startPose[i] = AngleAxis(c.start, c.axis);
    EXPECT_NEAR(SplitTurn(rd.JointTurn(i), c.axis).about, c.start, 0.1f);  // as started
    Frames(90);
    const float bend = SplitTurn(rd.JointTurn(i), rd.bones[i].joint.axis).about;
    EXPECT_GE(bend, c.expectLo);
    EXPECT_LE(bend, c.expectHi);
  }
  Fresh();
  Ragdoll& rd = Drop(Vec3(0, 5, 0));
  rd.useGravity = false;
  rd.startPose.assign(rd.bones.size(), Identity());
  const int thigh = rd.FindBone("ThighL");
  rd.startPose[thigh] = AngleAxis(100.f, {0, 0, 1});  // a hip swung out past its 60 degrees
  Frames(90);
  EXPECT_LE(SplitTurn(rd.JointTurn(thigh), {0, -1, 0}).off, 63.f);
  ExpectWithinLimits(rd);
}

TEST_F(RagdollTest, ThePlayerAndTheRaysPassThroughAFallenBody) {
  Floor();
  Ragdoll& rd = Drop(Vec3(0, 0.01f, 0));
  rd.AddForce(Vec3(1, 0, 0) * 100.f, ForceMode::Impulse);
  Frames(3 * 60);
  const Vec3 chest = (rd.Head(1) + rd.Tail(1)) * 0.5f;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(scene(), chest + Vec3(0, 2, 0), Vec3(0, -1, 0), 5.f,
                               Physics::kAllLayers, hit));
  EXPECT_EQ(hit.object->name, "Floor");
  Object& p = Player(chest + Vec3(0, 0, -1.5f) - Vec3(0, chest.y, 0));
  auto* cc = p.GetComponent<CharacterController>();
  Frames(1);
  const Vec3 before = p.transform.position();
  for (int i = 0; i < 60; ++i) {
    cc->Move(Vec3(0, -0.01f, 0.05f));
    Frames(1);
  }
  EXPECT_NEAR(p.transform.position().z - before.z, 3.f, 0.05f) << "the body blocked the player";
  // Nor did the player's capsule kick the body about.
  EXPECT_LT(glm::distance((rd.Head(1) + rd.Tail(1)) * 0.5f, chest), 0.02f);
}

TEST_F(RagdollTest, ADescriptionItCannotBuildIsRefusedNamingTheBone) {
  struct Case {
    void (*spoil)(std::vector<RagdollBone>&, std::vector<Quat>&);
    const char* says;
  } cases[] = {
      {[](auto& b, auto&) { b[8].parent = 9; }, "bone 8 'ShinL': parent 9 is not an earlier bone"},
      {[](auto& b, auto&) { b[0].parent = 2; }, "bone 0 'Pelvis': the first bone must be the root"},
      {[](auto& b, auto&) { b[2].tail = b[2].head; }, "bone 2 'Head': head and tail"},
      {[](auto& b, auto&) { b[4].mass = 0.f; }, "bone 4 'ForearmL': mass"},
      {[](auto& b, auto&) { b[3].radius = -1.f; }, "bone 3 'UpperArmL': radius"},
      {[](auto& b, auto&) {
         b[8].joint.axis = {0, 1, 0};
       },
       "bone 8 'ShinL': hinge axis"},
      {[](auto& b, auto&) { b[8].joint.minAngle = 10.f, b[8].joint.maxAngle = -10.f; },
       "bone 8 'ShinL': hinge angles"},
      {[](auto& b, auto&) { b[1].joint.swing = 200.f; }, "bone 1 'Chest': cone"},
      {[](auto&, auto& pose) { pose.assign(3, Identity()); }, "startPose has 3 turns for 11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    Fresh();
    Log::Clear();
    Floor();
    Ragdoll& bad = Drop(Vec3(0, 1, 0));
    c.spoil(bad.bones, bad.startPose);
    Ragdoll& good = Drop(Vec3(3, 0.01f, 0));
    good.AddForce(Vec3(0, 0, 100), ForceMode::Impulse);
    Frames(60);
    EXPECT_FALSE(bad.built());
    bool said = false;
    for (const std::string& line : Log::Lines())
      said |= line.find("Ragdoll on 'Body': not built: " + std::string(c.says)) == 0;
    EXPECT_TRUE(said);
    EXPECT_TRUE(good.built()) << "one bad ragdoll stopped another";
    EXPECT_LT(good.Head(0).y, 0.9f) << "the good one did not fall";
  }
}

}  // namespace
}  // namespace lh
