/*
 * Builds the tables that animators read: states, parameters and transitions, each addressed by its
 * index. Names are resolved to indices while building, so stepping a state machine needs no lookup
 * by name. Transition builders reach back through owner_ to declare the parameters they test. The
 * tables are deques that only grow at the back, so references handed out earlier stay valid as
 * more is added.
 */
#include "engine/anim/AnimatorController.hpp"

#include <algorithm>

namespace lh {

float StridePoint::duration() const {
  // A set length wins; otherwise tracks of 0.8 s and 1.2 s give 1.2, and no tracks give 0.
  if (length > 0.f) return length;
  float d = 0.f;
  for (const auto& t : tracks) d = std::max(d, t.duration());
  return d;
}

float AnimatorState::duration() const {
  // Time in a blend counts strides, so one pass is 1 whatever its clips' lengths.
  if (!strides.empty()) return 1.f;
  if (length > 0.f) return length;
  float d = 0.f;
  for (const auto& t : tracks) d = std::max(d, t.duration());
  return d;
}

AnimatorState& AnimatorController::AddState(const std::string& stateName, float length, bool loop) {
  // An existing state comes back unchanged; length and loop are ignored.
  if (int i = FindState(stateName); i >= 0) return states_[size_t(i)];
  AnimatorState& s = states_.emplace_back();
  s.name = stateName;
  s.length = std::max(length, 0.f);
  s.loop = loop;
  return s;
}

void AnimatorController::SetDefaultState(const std::string& stateName) {
  // An unknown name leaves the default as it was.
  if (int i = FindState(stateName); i >= 0) defaultState_ = i;
}

int AnimatorController::FindState(const std::string& stateName) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == stateName) return int(i);
  return -1;
}

int AnimatorController::FindParameter(const std::string& n) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == n) return int(i);
  return -1;
}

AnimatorParameter& AnimatorController::Declare(const std::string& n, AnimatorParameter::Type type,
                                               float def) {
  // The first declaration wins: after AddFloat("speed", 2), a condition on "speed" keeps the
  // default of 2.
  if (int i = FindParameter(n); i >= 0) return parameters_[size_t(i)];
  AnimatorParameter& p = parameters_.emplace_back();
  p.name = n;
  p.type = type;
  p.defaultValue = def;
  return p;
}

AnimatorParameter& AnimatorController::AddTrigger(const std::string& n) {
  return Declare(n, AnimatorParameter::Type::Trigger, 0.f);
}
AnimatorParameter& AnimatorController::AddBool(const std::string& n, bool defaultValue) {
  return Declare(n, AnimatorParameter::Type::Bool, defaultValue ? 1.f : 0.f);
}
AnimatorParameter& AnimatorController::AddFloat(const std::string& n, float defaultValue) {
  return Declare(n, AnimatorParameter::Type::Float, defaultValue);
}
AnimatorParameter& AnimatorController::AddInt(const std::string& n, int defaultValue) {
  return Declare(n, AnimatorParameter::Type::Int, float(defaultValue));
}

AnimatorTransition& AnimatorController::AddTransition(const std::string& from,
                                                      const std::string& to) {
  AnimatorTransition& t = transitions_.emplace_back();
  t.owner_ = this;
  // Names are looked up now, not when the transition is evaluated.
  t.from = FindState(from);
  t.to = FindState(to);
  // An unknown source must not turn into an any-state transition.
  if (t.from < 0) t.to = -1;
  return t;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(const std::string& to) {
  AnimatorTransition& t = transitions_.emplace_back();
  t.owner_ = this;
  t.from = AnimatorTransition::kAnyState;
  t.to = FindState(to);
  return t;
}

namespace {
AnimatorCondition Cond(AnimatorCondition::Kind k, int param, float threshold = 0.f) {
  AnimatorCondition c;
  c.kind = k;
  c.parameter = param;
  c.threshold = threshold;
  return c;
}
}  // namespace

AnimatorTransition& AnimatorTransition::OnTrigger(const std::string& trigger) {
  // Declared first, so the lookup below cannot return -1.
  owner_->AddTrigger(trigger);
  conditions.push_back(Cond(AnimatorCondition::Kind::Trigger, owner_->FindParameter(trigger)));
  return *this;
}

// An undeclared flag starts false, so a condition on false holds from the start.
AnimatorTransition& AnimatorTransition::OnBool(const std::string& flag, bool value) {
  owner_->AddBool(flag);
  conditions.push_back(Cond(value ? AnimatorCondition::Kind::If : AnimatorCondition::Kind::IfNot,
                            owner_->FindParameter(flag)));
  return *this;
}

AnimatorTransition& AnimatorTransition::OnFloatAbove(const std::string& param, float threshold) {
  owner_->AddFloat(param);
  conditions.push_back(
      Cond(AnimatorCondition::Kind::Greater, owner_->FindParameter(param), threshold));
  return *this;
}

// An undeclared parameter starts at 0, so any threshold above 0 holds until a value is set.
AnimatorTransition& AnimatorTransition::OnFloatBelow(const std::string& param, float threshold) {
  owner_->AddFloat(param);
  conditions.push_back(
      Cond(AnimatorCondition::Kind::Less, owner_->FindParameter(param), threshold));
  return *this;
}

AnimatorTransition& AnimatorTransition::OnInt(const std::string& param, int value) {
  owner_->AddInt(param);
  // The value is converted to float just as SetInteger does, so the exact comparison matches.
  conditions.push_back(
      Cond(AnimatorCondition::Kind::Equals, owner_->FindParameter(param), float(value)));
  return *this;
}

AnimatorTransition& AnimatorTransition::AfterExitTime(float normalizedTime) {
  hasExitTime = true;
  // Calling this again replaces the exit time, whereas the other builders add conditions that must
  // all hold.
  exitTime = std::max(normalizedTime, 0.f);
  return *this;
}

}  // namespace lh
