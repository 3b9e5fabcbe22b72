#pragma once
// Animation controller component: runs one AnimatorController state machine on its object.
//
// When it advances: once a frame, after Update and the timed routines and before
// LateUpdate (AnimationSystem hooks the end of Phase::Routines), by the scaled frame time
// times `speed` times the state's own speed. Time scale 0 or speed 0 freeze the state's
// time; transitions whose conditions hold still fire. A disabled animator, or one on an
// inactive object, does not advance at all.
//
// Per advance: time moves on; then the first transition that holds fires (any-state
// transitions first, then those of the current state, each in the order added), consuming
// the triggers of its conditions and entering its target state at time 0; then the
// current state's tracks are sampled onto the objects when the state or its time changed.
// A finished non-looping state holds its last pose without writing it again, so other code
// may move the object afterwards.
//
// Parameters: triggers stay set until a transition consumes them or ResetTrigger. Setting
// a parameter the controller does not declare adds it to this animator (so game code and
// its tests can drive a bare Animator); reading an unknown one gives false / 0.
//
// Re-enabling after a disable (component or object) restarts from the default state with
// the controller's initial parameter values, unless keepStateOnDisable is set.
//
// Ground speed: every advance measures how far the object moved over the ground (world x/z;
// a jump of more than 1.5 m in one step, a teleport, counts as none), smoothed over about
// a tenth of a second. Locomotion blends (AnimatorState::strides) mix their clips by it
// and move on by the distance itself. A state with fadeIn blends from the pose its targets
// held when it was entered.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace lh {

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  // Copies share the controller and start afresh from its default state.
  Animator(const Animator& o);

  // Playback speed multiplier (1 = authored speed; 0 freezes; negative runs backwards and
  // stops at the start of a non-looping state).
  float speed = 1.f;
  bool keepStateOnDisable = false;

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  // Sets the controller and resets to its default state and initial parameter values.
  void setController(std::shared_ptr<const AnimatorController> c);

  // Two ways of playing a state:
  //  - Play(name): the plain form. Enters name at its beginning unless name is already the
  //    current state, in which case it goes on where it is (a state asked every frame, such
  //    as an idle pose or a shelf sliding open, keeps moving).
  //  - Play(name, layer, normalizedTime) / PlayFromStart(name): always (re)enters name at
  //    normalizedTime (0 = its beginning), even when it is already the current state.
  // Both take effect at once; the pose follows at the next advance. An unknown state name
  // does nothing (logged once). layer: -1 or 0 (the only layer); other layers do nothing.
  void Play(const std::string& stateName);
  void Play(const std::string& stateName, int layer, float normalizedTime = 0.f);
  void PlayFromStart(const std::string& stateName) { Play(stateName, 0, 0.f); }

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetTrigger(const std::string& name) const;  // true while set and not consumed
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  bool HasParameter(const std::string& name) const;

  // Name of the current state ("" without a controller or states).
  const std::string& currentState() const;
  bool IsInState(const std::string& stateName) const { return currentState() == stateName; }
  // Progress through the current state: 0 at its start, 1 after one pass. Non-looping
  // states stop at 1; looping ones keep counting (the integer part is the passes done).
  float normalizedTime() const;
  // Seconds into the current state (strides for a locomotion blend).
  float stateTime() const { return time_; }
  // Metres per second the object moves over the ground, smoothed (see above).
  float groundSpeed() const { return groundSpeed_; }
  // Every parameter as "name=value" separated by spaces, triggers as set/unset.
  std::string parameterSummary() const;

  // One step of dt scaled seconds (AnimationSystem calls it; tests may too).
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Param {
    std::string name;
    AnimatorParameter::Type type;
    float value;
  };
  void ResetRuntime();
  int FindStateOrLog(const std::string& stateName) const;
  void Enter(int state, float seconds);
  bool ConditionsHold(const AnimatorTransition& t) const;
  void Consume(const AnimatorTransition& t);
  bool EvaluateTransitions();
  void Sample();
  void MeasureGround(float dt);
  float BlendedStride(size_t& lower, float& weight) const;
  struct Sampled {
    bool hasPos = false, hasRot = false;
    Vec3 pos{0.f};
    Quat rot = Identity();
  };
  Sampled SampleTrack(const AnimatorState& s, size_t i, float t, size_t lower, float w) const;
  Param* FindParam(const std::string& name);
  const Param* FindParam(const std::string& name) const;
  Param& Touch(const std::string& name, AnimatorParameter::Type type);
  Object* TrackTarget(size_t trackIndex);

  std::shared_ptr<const AnimatorController> controller_;
  int state_ = -1;
  float time_ = 0.f;
  std::vector<Param> params_;
  bool needsSample_ = true;
  bool wasDisabled_ = false;
  bool listed_ = false;
  // Resolved track targets of the current state, index-aligned with its tracks.
  int boundState_ = -1;
  std::vector<Ref<Object>> targets_;
  // Ground motion and the fade into the current state.
  Vec3 lastPos_{0.f};
  bool hasLastPos_ = false;
  float groundSpeed_ = 0.f, groundStep_ = 0.f;
  float fadeTime_ = 0.f;
  bool snapPending_ = false;
  std::vector<Vec3> fromPos_;
  std::vector<Quat> fromRot_;
};

}  // namespace lh
