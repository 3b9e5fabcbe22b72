/*
 * Steps a state machine over a shared, read-only controller, while the current state, its time and
 * a copy of the parameters live in each component. Advance is the driver: it measures ground
 * motion, moves time, lets at most one transition fire and then samples. Enter only sets time and
 * flags; Sample later resolves the targets, takes the pose a fade starts from and writes the
 * transforms. needsSample_ links the two, so a pose is written only after something has changed.
 * ResetRuntime has to follow a change of controller, because the state, parameter and target
 * indices all refer to it.
 */
#include "engine/anim/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "engine/anim/AnimationSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"

namespace lh {

namespace {
using PType = AnimatorParameter::Type;

// The tracks whose targets a state binds: a locomotion blend's first clip's.
const std::vector<TransformTrack>& BoundTracks(const AnimatorState& s) {
  return s.strides.empty() ? s.tracks : s.strides.front().tracks;
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
  ResetRuntime();
}

Animator::Animator(const Animator& o)
    : Component(o),
      speed(o.speed),
      keepStateOnDisable(o.keepStateOnDisable),
      controller_(o.controller_) {
  // Targets, listed_ and wasDisabled_ keep their defaults, so the copy resolves its own children
  // and lists itself when it is first enabled.
  ResetRuntime();
}

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
  controller_ = std::move(c);
  ResetRuntime();
}

// Leaves listed_ alone: clearing it would make the next OnEnable add a second entry, and the
// animator would advance twice a frame.
void Animator::ResetRuntime() {
  params_.clear();
  state_ = -1;
  time_ = 0.f;
  // Matches no state, so the next Sample rebinds even when the new controller's state has the same
  // index as the old one's.
  boundState_ = -1;
  targets_.clear();
  needsSample_ = true;
  hasLastPos_ = false;
  groundSpeed_ = groundStep_ = 0.f;
  snapPending_ = false;
  fadeTime_ = 0.f;
  if (!controller_) return;
  // Copied in declaration order, because transition conditions address params_ by the controller's
  // parameter index.
  for (const auto& p : controller_->parameters())
    params_.push_back({p.name, p.type, p.defaultValue});
  state_ = controller_->defaultState();
}

// Needs a valid state index. The snapshot for a fade is only requested here, since the new state's
// targets are not bound until Sample runs.
void Animator::Enter(int state, float seconds) {
  state_ = state;
  const AnimatorState& s = controller_->states()[size_t(state)];
  // A non-looping state of 1 s entered at 1.5 s starts at 1 s; a looping one keeps the value and
  // is wrapped when sampled.
  if (!s.loop) seconds = std::clamp(seconds, 0.f, s.duration());
  time_ = seconds;
  needsSample_ = true;
  fadeTime_ = 0.f;
  snapPending_ = s.fadeIn > 0.f;
}

int Animator::FindStateOrLog(const std::string& stateName) const {
  const int idx = controller_->FindState(stateName);
  if (idx < 0)
    Log::WriteOnce("unknown animation state '" + stateName + "' in controller '" +
                   controller_->name + "' on " + object().name);
  return idx;
}

void Animator::Play(const std::string& stateName) {
  if (!controller_) return;
  const int idx = FindStateOrLog(stateName);
  if (idx < 0 || idx == state_) return;  // already playing: it goes on
  Enter(idx, 0.f);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  if (layer != -1 && layer != 0) return;
  if (!controller_) return;
  const int idx = FindStateOrLog(stateName);
  if (idx < 0) return;
  // A NaN would pass through the clamp in Enter and stay in time_, so such input starts the state
  // at its beginning.
  if (!std::isfinite(normalizedTime)) normalizedTime = 0.f;
  // Passes to seconds: 0.5 of a 2 s state is 1 s. For a locomotion blend duration() is 1, so the
  // value stays in strides.
  Enter(idx, normalizedTime * controller_->states()[size_t(idx)].duration());
}

const std::string& Animator::currentState() const {
  // Static, so the returned reference stays valid after the call.
  static const std::string none;
  if (!controller_ || state_ < 0) return none;
  return controller_->states()[size_t(state_)].name;
}

float Animator::normalizedTime() const {
  if (!controller_ || state_ < 0) return 0.f;
  const AnimatorState& s = controller_->states()[size_t(state_)];
  const float d = s.duration();
  // With no length, a non-looping state counts as finished and meets exit times up to 1 at once; a
  // looping one stays at 0 and never reaches an exit time above 0.
  if (d <= 0.f) return s.loop ? 0.f : 1.f;
  return time_ / d;
}

// --- parameters -----------------------------------------------------------------------

Animator::Param* Animator::FindParam(const std::string& name) {
  for (auto& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

const Animator::Param* Animator::FindParam(const std::string& name) const {
  for (auto& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

// An existing parameter keeps its type whichever setter is used; only the float value changes. New
// ones go to the back, so the indices of the controller's own parameters do not shift. The
// reference holds only until the next parameter is added.
Animator::Param& Animator::Touch(const std::string& name, AnimatorParameter::Type type) {
  if (Param* p = FindParam(name)) return *p;
  params_.push_back({name, type, 0.f});
  return params_.back();
}

void Animator::SetTrigger(const std::string& name) { Touch(name, PType::Trigger).value = 1.f; }
void Animator::ResetTrigger(const std::string& name) {
  // Looks the name up without Touch, so resetting an unknown trigger does not create it.
  if (Param* p = FindParam(name)) p->value = 0.f;
}
bool Animator::GetTrigger(const std::string& name) const {
  const Param* p = FindParam(name);
  return p && p->value != 0.f;
}
void Animator::SetBool(const std::string& name, bool value) {
  Touch(name, PType::Bool).value = value ? 1.f : 0.f;
}
bool Animator::GetBool(const std::string& name) const {
  const Param* p = FindParam(name);
  return p && p->value != 0.f;
}
void Animator::SetFloat(const std::string& name, float value) {
  Touch(name, PType::Float).value = value;
}
float Animator::GetFloat(const std::string& name) const {
  const Param* p = FindParam(name);
  return p ? p->value : 0.f;
}
void Animator::SetInteger(const std::string& name, int value) {
  Touch(name, PType::Int).value = float(value);
}
int Animator::GetInteger(const std::string& name) const {
  const Param* p = FindParam(name);
  // Rounds halves away from zero: a value of 2.5 stored by SetFloat reads as 3.
  return p ? int(std::lround(p->value)) : 0;
}
bool Animator::HasParameter(const std::string& name) const { return FindParam(name) != nullptr; }

std::string Animator::parameterSummary() const {
  std::ostringstream out;
  bool first = true;
  for (const auto& p : params_) {
    if (!first) out << ' ';
    first = false;
    out << p.name << '=';
    switch (p.type) {
      case PType::Trigger:
        out << (p.value != 0.f ? "set" : "unset");
        break;
      case PType::Bool:
        out << (p.value != 0.f ? "true" : "false");
        break;
      case PType::Int:
        out << std::lround(p.value);
        break;
      case PType::Float:
        out << p.value;
        break;
    }
  }
  return out.str();
}

// --- stepping -------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  // Counted in passes: an exit time of 2 on a looping state waits for two full passes. A
  // transition with neither exit time nor conditions holds at once.
  if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
  for (const auto& c : t.conditions) {
    if (c.parameter < 0 || size_t(c.parameter) >= params_.size()) return false;
    const float v = params_[size_t(c.parameter)].value;
    switch (c.kind) {
      case AnimatorCondition::Kind::Trigger:
      case AnimatorCondition::Kind::If:
        if (v == 0.f) return false;
        break;
      case AnimatorCondition::Kind::IfNot:
        if (v != 0.f) return false;
        break;
      case AnimatorCondition::Kind::Greater:
        // Written as a negated comparison so that a NaN value fails here and in Less alike. Both
        // are strict: a value equal to the threshold does not hold.
        if (!(v > c.threshold)) return false;
        break;
      case AnimatorCondition::Kind::Less:
        if (!(v < c.threshold)) return false;
        break;
      case AnimatorCondition::Kind::Equals:
        if (v != c.threshold) return false;
        break;
      case AnimatorCondition::Kind::NotEqual:
        if (v == c.threshold) return false;
        break;
    }
  }
  return true;
}

// Call only after ConditionsHold returned true, which has checked every index used here. A trigger
// shared by two transitions is spent by the first that fires.
void Animator::Consume(const AnimatorTransition& t) {
  for (const auto& c : t.conditions)
    if (c.kind == AnimatorCondition::Kind::Trigger) params_[size_t(c.parameter)].value = 0.f;
}

// Returns after the first transition entered, so a chain from A through B to C takes two advances
// even if both hold.
bool Animator::EvaluateTransitions() {
  const auto& all = controller_->transitions();
  // Any-state transitions take precedence, as in the common engines.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : all) {
      if (t.to < 0) continue;
      const bool any = t.from == AnimatorTransition::kAnyState;
      // Pass 0 keeps only any-state transitions, pass 1 only those leaving the current state.
      if (pass == 0 ? !any : (any || t.from != state_)) continue;
      // Without this, a bool that stays true would restart its state at every advance.
      if (any && t.to == state_ && !t.canTransitionToSelf) continue;
      if (!ConditionsHold(t)) continue;
      Consume(t);
      Enter(t.to, 0.f);
      return true;
    }
  }
  return false;
}

void Animator::MeasureGround(float dt) {
  const Vec3 p = transform().position();
  float d = hasLastPos_ ? glm::length(Vec2(p.x - lastPos_.x, p.z - lastPos_.z)) : 0.f;
  // A rejected jump still updates lastPos_ below, so the next step is measured from the new place.
  if (d > 1.5f || !std::isfinite(d)) d = 0.f;
  lastPos_ = p;
  hasLastPos_ = true;
  groundStep_ = d;
  // Exponential smoothing that does not depend on how the time is cut into frames. From 0, moving
  // 0.2 m in 0.1 s is 2 m/s, and the result rises to 2 * (1 - 1/e), about 1.26.
  if (dt > 0.f) groundSpeed_ += (d / dt - groundSpeed_) * (1.f - std::exp(-dt / 0.1f));
}

// The two points of the current blend round the ground speed (lower, and the weight of the
// one above it) and the stride they make together, in metres.
float Animator::BlendedStride(size_t& lower, float& weight) const {
  // The state must have at least one stride point; callers check this first.
  const auto& pts = controller_->states()[size_t(state_)].strides;
  lower = 0;
  weight = 0.f;
  if (pts.size() == 1 || groundSpeed_ <= pts.front().speed) return pts.front().stride;
  if (groundSpeed_ >= pts.back().speed) {
    lower = pts.size() - 1;
    return pts.back().stride;
  }
  while (lower + 2 < pts.size() && groundSpeed_ > pts[lower + 1].speed) ++lower;
  // With points at 0, 1.5 and 4 m/s and strides 0, 1.2 and 2.4 m, a speed of 2 gives lower 1,
  // weight 0.5 / 2.5 = 0.2 and a stride of 1.44 m. The minimum span avoids dividing by zero when
  // two points share a speed.
  const float span = std::max(pts[lower + 1].speed - pts[lower].speed, 1e-4f);
  weight = Clamp01((groundSpeed_ - pts[lower].speed) / span);
  return Lerp(pts[lower].stride, pts[lower + 1].stride, weight);
}

void Animator::Advance(float dt) {
  if (!controller_ || state_ < 0) return;
  const AnimatorState& s = controller_->states()[size_t(state_)];
  // Runs in every state, not just blends, so a blend entered later starts from a current speed.
  MeasureGround(dt);
  if (!s.strides.empty()) {
    size_t lower;
    float weight;
    const float stride = BlendedStride(lower, weight);
    // Distance over stride is passes: 0.36 m at a stride of 1.44 m adds 0.25. A stride near 0
    // leaves the time where it is.
    if (stride > 1e-3f && groundStep_ > 0.f) time_ += groundStep_ / stride;
    if (dt != 0.f) needsSample_ = true;  // the mix follows the speed even standing still
  } else {
    const float step = dt * speed * s.speed;
    if (step != 0.f && std::isfinite(step)) {
      const float before = time_;
      time_ += step;
      if (!s.loop) time_ = std::clamp(time_, 0.f, s.duration());
      if (time_ != before) needsSample_ = true;
    }
  }
  // The fade runs on plain dt, so it completes even at speed 0. The step that passes fadeIn still
  // asks for a sample, which writes the full pose.
  if (s.fadeIn > 0.f && fadeTime_ < s.fadeIn && dt > 0.f) {
    fadeTime_ += dt;
    needsSample_ = true;
  }
  // After time has moved, so an exit time reached in this step fires now and the new state is
  // sampled in the same advance. `s` may no longer be the current state below here.
  EvaluateTransitions();
  if (needsSample_) {
    needsSample_ = false;
    Sample();
  }
}

Object* Animator::TrackTarget(size_t i) {
  // An empty reference is looked up again at each sample, so a child that appears later is picked
  // up. Needs targets_ sized for the current state, as Sample does.
  if (Object* o = targets_[i].get()) return o;
  const auto& track = BoundTracks(controller_->states()[size_t(state_)])[i];
  Object* found = track.target.empty() ? &object() : object().FindChild(track.target);
  if (found) targets_[i] = Ref<Object>(found);
  return found;
}

// Track i of the current state at time t; a locomotion blend's (t in strides) mixed between
// its points lower and lower + 1 by weight w.
Animator::Sampled Animator::SampleTrack(const AnimatorState& s, size_t i, float t, size_t lower,
                                        float w) const {
  Sampled out;
  const TransformTrack& first = BoundTracks(s)[i];
  out.hasPos = first.hasPosition();
  out.hasRot = first.hasRotation();
  if (s.strides.empty()) {
    if (out.hasPos) out.pos = first.SamplePosition(t);
    if (out.hasRot) out.rot = Euler(first.SampleRotation(t));
    return out;
  }
  // Each clip is read at the same fraction of its own length, which keeps the steps aligned: at
  // 3.25 strides a 1 s clip is read at 0.25 s and a 0.6 s clip at 0.15 s. This wraps whether or
  // not the state loops.
  const float phase = t - std::floor(t);
  auto at = [&](size_t p, Sampled& into) {
    const StridePoint& pt = s.strides[p];
    const float tt = phase * pt.duration();
    if (into.hasPos) into.pos = pt.tracks[i].SamplePosition(tt);
    if (into.hasRot) into.rot = Euler(pt.tracks[i].SampleRotation(tt));
  };
  at(lower, out);
  const size_t upper = lower + 1;
  if (w > 0.f && upper < s.strides.size() && s.strides[upper].tracks.size() > i &&
      s.strides[upper].tracks[i].target == first.target) {
    // Copied from out to carry its hasPos and hasRot flags, which decide what is sampled.
    Sampled above = out;
    at(upper, above);
    out.pos = Lerp(out.pos, above.pos, w);
    out.rot = Slerp(out.rot, above.rot, w);
  }
  return out;
}

void Animator::Sample() {
  const AnimatorState& s = controller_->states()[size_t(state_)];
  const auto& tracks = BoundTracks(s);
  if (tracks.empty()) return;
  if (boundState_ != state_) {
    boundState_ = state_;
    targets_.assign(tracks.size(), Ref<Object>());
  }
  float t = time_;
  const float d = s.duration();
  if (s.loop && d > 0.f) {
    // fmod keeps the sign, so -0.25 s in a 2 s state becomes 1.75 s. Only this local time wraps;
    // time_ goes on counting passes.
    t = std::fmod(t, d);
    if (t < 0.f) t += d;
  }
  // Has to come after the binding above, which TrackTarget relies on, and before the loop below
  // overwrites the transforms.
  if (snapPending_) {
    // The pose the fade starts from: where the targets stand now.
    snapPending_ = false;
    fromPos_.assign(tracks.size(), Vec3(0.f));
    fromRot_.assign(tracks.size(), Identity());
    for (size_t i = 0; i < tracks.size(); ++i)
      if (Object* target = TrackTarget(i)) {
        fromPos_[i] = target->transform.localPosition;
        fromRot_[i] = target->transform.localRotation;
      }
  }
  size_t lower = 0;
  float w = 0.f;
  if (!s.strides.empty()) BlendedStride(lower, w);
  // The size check makes a state for which no snapshot was ever taken write its pose directly
  // instead of reading empty arrays.
  const bool fading = s.fadeIn > 0.f && fadeTime_ < s.fadeIn && fromPos_.size() == tracks.size();
  float a = fading ? Clamp01(fadeTime_ / s.fadeIn) : 1.f;
  // Eases in and out: a quarter of the way through the fade, a is about 0.16; 0 and 1 stay as they
  // are.
  a = a * a * (3.f - 2.f * a);
  for (size_t i = 0; i < tracks.size(); ++i) {
    Object* target = TrackTarget(i);
    if (!target) continue;  // a missing child skips its track only
    const Sampled v = SampleTrack(s, i, t, lower, w);
    if (v.hasPos) target->transform.localPosition = fading ? Lerp(fromPos_[i], v.pos, a) : v.pos;
    if (v.hasRot) target->transform.localRotation = fading ? Slerp(fromRot_[i], v.rot, a) : v.rot;
  }
}

// --- lifecycle ------------------------------------------------------------------------

void Animator::OnEnable() {
  if (!listed_) {
    listed_ = true;
    scene().system<AnimationSystem>().Add(*this);
  }
  // The first enable has no disable before it, so a state or parameter set earlier survives. The
  // reset waits until here, so the old state can still be read while disabled.
  if (wasDisabled_ && !keepStateOnDisable) ResetRuntime();
  wasDisabled_ = false;
}

void Animator::OnDisable() { wasDisabled_ = true; }

LH_REGISTER_CLASS(Animator) {
  r.field("speed", &Animator::speed);
  r.field("keepStateOnDisable", &Animator::keepStateOnDisable);
  ClassInfo& info = Registry::instance().add("Animator", typeid(Animator));
  auto computed = [&info](const std::string& name, std::function<FieldValue(Animator&)> get,
                          std::function<void(Animator&, const FieldValue&)> set) {
    FieldInfo f;
    f.name = name;
    f.get = [get](Component& c) { return get(static_cast<Animator&>(c)); };
    // Without a setter f.set stays empty, as for normalizedTime and parameters below.
    if (set)
      f.set = [set](Component& c, const FieldValue& v) { set(static_cast<Animator&>(c), v); };
    info.fields[name] = std::move(f);
    info.fieldOrder.push_back(name);
  };
  // Writing the state plays it from its beginning, as Play does.
  computed(
      "state", [](Animator& a) { return FieldValue(a.currentState()); },
      [](Animator& a, const FieldValue& v) { a.PlayFromStart(std::get<std::string>(v)); });
  computed("normalizedTime", [](Animator& a) { return FieldValue(a.normalizedTime()); }, {});
  computed("parameters", [](Animator& a) { return FieldValue(a.parameterSummary()); }, {});
}

}  // namespace lh
