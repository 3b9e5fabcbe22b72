#pragma once
// The shared definition behind Animator components: states, parameters and transitions.
// Scene builders make one per kind of thing (a door, a drawer, a chaser) and hand the same
// controller to every Animator of that kind; the runtime state lives in each Animator.
//
//   auto door = std::make_shared<AnimatorController>("Door");
//   door->AddState("Idle", 0.f);                       // first state is the default
//   door->AddState("Open", 1.f).tracks = {TransformTrack("Hinge").Rotation(0, {0,0,0})
//                                                               .Rotation(1, {0,90,0})};
//   door->AddTransition("Idle", "Open").OnTrigger("open");
//   door->AddAnyStateTransition("Idle").OnBool("closed", true);
//
// States must be added before the transitions that name them; a transition naming an
// unknown state never fires. Conditions declare their parameters when they are missing.
// One layer (layer 0) per controller.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TransformTrack.hpp"

namespace lh {

struct AnimatorParameter {
  enum class Type { Trigger, Bool, Float, Int };
  std::string name;
  Type type = Type::Trigger;
  float defaultValue = 0.f;  // bools and triggers: 0 or 1; ints stored exactly up to 2^24
};

struct AnimatorCondition {
  enum class Kind { Trigger, If, IfNot, Greater, Less, Equals, NotEqual };
  Kind kind = Kind::Trigger;
  int parameter = -1;     // index into AnimatorController::parameters()
  float threshold = 0.f;  // Greater/Less/Equals/NotEqual
};

// One clip of a locomotion blend (AnimatorState::strides): the pose cycle a figure plays
// when it moves over the ground at `speed`.
struct StridePoint {
  float speed = 0.f;   // metres per second over the ground at which this clip plays alone
  float stride = 0.f;  // metres covered in one pass of the clip; 0 for a standing clip
  float length = 0.f;  // seconds of track time in one pass; 0 takes the longest track
  std::vector<TransformTrack> tracks;

  float duration() const;
};

struct AnimatorState {
  std::string name;
  // Seconds of one pass; 0 takes the longest track. A state of length 0 is finished at once.
  float length = 0.f;
  bool loop = false;
  float speed = 1.f;  // multiplies the animator's speed while in this state
  std::vector<TransformTrack> tracks;
  // Seconds over which the state blends in from the pose its targets hold when it is
  // entered (0: its first pose is written at once). >= 0.
  float fadeIn = 0.f;
  // A locomotion blend. When not empty the state plays these clips instead of `tracks`,
  // mixed by the speed at which the animator's object moves over the ground (its world x/z)
  // and advanced by the distance it covers instead of by time, so a walking figure's feet
  // stay where they touch down whatever its pace; the animator's speed does not change the
  // stride. One pass (normalized time 1) is one stride. Points in order of speed; every
  // point's tracks name the same targets in the same order (a track that differs from the
  // first point's is skipped).
  std::vector<StridePoint> strides;

  float duration() const;  // seconds; 1 for a locomotion blend (its time counts strides)
};

class AnimatorController;

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // state index, or kAnyState
  int to = -1;           // state index; -1 when the named state was unknown (never fires)
  std::vector<AnimatorCondition> conditions;  // all must hold
  // Fires only once the source state's normalized time reaches exitTime (0..n).
  bool hasExitTime = false;
  float exitTime = 1.f;
  // An any-state transition into the state already playing restarts it only when set.
  bool canTransitionToSelf = false;

  // Builders. Each declares its parameter on the owning controller when missing.
  AnimatorTransition& OnTrigger(const std::string& trigger);
  AnimatorTransition& OnBool(const std::string& flag, bool value);
  AnimatorTransition& OnFloatAbove(const std::string& param, float threshold);
  AnimatorTransition& OnFloatBelow(const std::string& param, float threshold);
  AnimatorTransition& OnInt(const std::string& param, int value);
  AnimatorTransition& AfterExitTime(float normalizedTime = 1.f);

 private:
  friend class AnimatorController;
  AnimatorController* owner_ = nullptr;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "") : name(std::move(name)) {}
  AnimatorController(const AnimatorController&) = delete;
  AnimatorController& operator=(const AnimatorController&) = delete;

  std::string name;

  // Adds a state (or returns the existing one of that name). length in seconds, >= 0.
  AnimatorState& AddState(const std::string& stateName, float length = 0.f, bool loop = false);
  void SetDefaultState(const std::string& stateName);

  // Declares a parameter (returns the existing one when the name is already declared).
  AnimatorParameter& AddTrigger(const std::string& n);
  AnimatorParameter& AddBool(const std::string& n, bool defaultValue = false);
  AnimatorParameter& AddFloat(const std::string& n, float defaultValue = 0.f);
  AnimatorParameter& AddInt(const std::string& n, int defaultValue = 0);

  AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
  AnimatorTransition& AddAnyStateTransition(const std::string& to);

  int FindState(const std::string& stateName) const;  // -1 when unknown
  int FindParameter(const std::string& n) const;      // -1 when unknown
  int defaultState() const { return states_.empty() ? -1 : defaultState_; }
  const std::deque<AnimatorState>& states() const { return states_; }
  const std::deque<AnimatorParameter>& parameters() const { return parameters_; }
  const std::deque<AnimatorTransition>& transitions() const { return transitions_; }

 private:
  friend struct AnimatorTransition;
  AnimatorParameter& Declare(const std::string& n, AnimatorParameter::Type type, float def);

  std::deque<AnimatorState> states_;
  std::deque<AnimatorParameter> parameters_;
  std::deque<AnimatorTransition> transitions_;
  int defaultState_ = 0;
};

}  // namespace lh
