/*
 * Ties a scene object to one slot of the Detour crowd and turns destination requests into crowd
 * paths. Enabling hands the agent to the scene's NavMesh; Place takes the slot, and Request needs
 * it, so SetDestination only stores its target while no mesh is ready. Place and Warp both enter
 * the crowd afresh and then send a kept destination again. Every change of path or place bumps
 * stepStamp_, which outdates the cached remaining distance. Fields and live path views are
 * registered at the end.
 */
#include "engine/nav/NavMeshAgent.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/nav/NavImpl.hpp"

namespace lh {

// Copies the tuning only. Slot, path and nav_ keep their defaults, since two components sharing
// one crowd slot would steer and remove each other.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& o)
    : Component(o),
      speed(o.speed),
      acceleration(o.acceleration),
      angularSpeed(o.angularSpeed),
      stoppingDistance(o.stoppingDistance),
      radius(o.radius),
      height(o.height),
      baseOffset(o.baseOffset),
      isStopped(o.isStopped),
      passThroughAfter(o.passThroughAfter) {}

NavMeshAgent::~NavMeshAgent() {
  // The NavMesh keeps raw pointers to its agents, so one that is still live must leave before its
  // memory goes.
  if (nav_) nav_->AgentDisabled(*this);
}

void NavMeshAgent::OnEnable() { scene().system<NavMesh>().AgentEnabled(*this); }

void NavMeshAgent::OnDisable() {
  if (nav_) nav_->AgentDisabled(*this);
}

void NavMeshAgent::Place() {
  // Cleared first, so each early return leaves the agent unplaced. The old slot is not removed
  // from the crowd here.
  crowdIndex_ = -1;
  if (!nav_ || !nav_->impl_->ready()) return;
  NavMesh::Impl& impl = *nav_->impl_;
  const Vec3 pos = transform().position() - Vec3(0.f, baseOffset, 0.f);
  float pt[3];
  if (!impl.Nearest(&pos.x, kPlaceHalf, pt)) return;
  const dtCrowdAgentParams p = AgentParams(*this, speed, this);
  crowdIndex_ = impl.crowd->addAgent(pt, &p);
  ResetCrowdState();
  // addAgent gives -1 when the crowd is full. The destination flags are still untouched, so a
  // later Place can send the request.
  if (crowdIndex_ < 0) return;
  // The object is where the game put it; it is moved onto the mesh at the next step.
  written_ = transform().position();
  hasWritten_ = true;
  ++stepStamp_;
  // Request raises hasDestination_ again on success; if no mesh point is near the target, the
  // agent ends up without a destination.
  if (hasDestination_ || pendingRequest_) {
    pendingRequest_ = false;
    hasDestination_ = false;  // plan afresh from the new place
    Request(destination_);
  }
}

void NavMeshAgent::ResetCrowdState() {
  heldFor_ = 0.f;
  heldFrom_ = transform().position() - Vec3(0.f, baseOffset, 0.f);
  passFor_ = -1.f;
}

// Needs a ready mesh and a valid slot, which the callers check. Tries the cheapest way first: keep
// the path, slide its end, plan anew. On failure destination_, requested_ and hasDestination_ stay
// as they were.
bool NavMeshAgent::Request(Vec3 target) {
  NavMesh::Impl& impl = *nav_->impl_;
  float pt[3];
  const dtPolyRef ref = impl.Nearest(&target.x, kTargetHalf, pt);
  if (!ref) return false;
  Vec3 snapped = V(pt);
  snapped.y = impl.GroundHeight(pt, pt[1]);
  dtCrowdAgent* ag = impl.crowd->getEditableAgent(crowdIndex_);
  const bool valid = hasDestination_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
  const float moved = glm::distance(snapped, requested_);
  if (valid && moved < kSameTarget) {
    // requested_ stays put, so small moves add up: with a target creeping on by 0.4 of kSameTarget
    // per call, the third call is 1.2 away and gets through.
    destination_ = snapped;
    return true;
  }
  bool done = false;
  // A partial path does not end at its goal, so it has no end worth sliding. The slide can stop at
  // a mesh border, hence the check that it came within 1 cm (1e-4 squared) of the point.
  if (valid && !ag->partial && moved < kSlideRange &&
      ag->corridor.moveTargetPosition(pt, impl.query.get(), &impl.filter) &&
      dtVdist2DSqr(ag->corridor.getTarget(), pt) < 1e-4f) {
    // The end slid over the mesh to the new point: keep the rest of the path.
    dtPolyRef path[kMaxPath];
    const int n = std::min(ag->corridor.getPathCount(), kMaxPath);
    // Copied out first because setCorridor writes into the very array getPath points to.
    std::copy_n(ag->corridor.getPath(), n, path);
    if (n > 0 && path[n - 1] == ref) {
      ag->corridor.setCorridor(pt, path, n);
      // The crowd replans from targetRef and targetPos when a corridor becomes invalid, so both
      // must follow the moved end.
      ag->targetRef = ref;
      dtVcopy(ag->targetPos, pt);
      done = true;
    }
  }
  if (!done) done = PlanPath(impl, crowdIndex_, ref, pt);
  if (!done) return false;
  destination_ = snapped;
  requested_ = snapped;
  hasDestination_ = true;
  ++stepStamp_;
  return true;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  if (!nav_) return false;
  if (!nav_->impl_->ready()) {
    // Waits for the bake.
    destination_ = target;
    // True here means stored, not reachable: the raw target is snapped only in Place, which may
    // still drop it.
    pendingRequest_ = true;
    return true;
  }
  if (crowdIndex_ < 0) return false;
  return Request(target);
}

Vec3 NavMeshAgent::destination() const {
  return (hasDestination_ || pendingRequest_) ? destination_ : transform().position();
}

float NavMeshAgent::remainingDistance() const {
  if (!nav_ || crowdIndex_ < 0 || !hasDestination_ || !nav_->impl_->crowd) return 0.f;
  // The stamps start out different (~0 and 0), so the first call computes.
  if (remainingStamp_ == stepStamp_) return remainingCache_;
  NavMesh::Impl& impl = *nav_->impl_;
  const dtCrowdAgent* ag = impl.crowd->getAgent(crowdIndex_);
  float len = 0.f;
  switch (ag->targetState) {
    case DT_CROWDAGENT_TARGET_VALID:
      len = CorridorLength(impl, *ag);
      break;
    case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
      // The corridor is provisional here, so the straight gap from its end to the goal is added: 3
      // m of corridor ending 2 m short gives 5 m.
      len = CorridorLength(impl, *ag) + dtVdist(ag->corridor.getTarget(), ag->targetPos);
      break;
    case DT_CROWDAGENT_TARGET_REQUESTING:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
      len = dtVdist(ag->npos, ag->targetPos);
      break;
    default:
      break;
  }
  if (len < 0.01f) len = 0.f;  // at the end
  remainingCache_ = len;
  remainingStamp_ = stepStamp_;
  return len;
}

bool NavMeshAgent::hasPath() const {
  if (!nav_ || crowdIndex_ < 0 || !hasDestination_ || !nav_->impl_->crowd) return false;
  const dtCrowdAgent* ag = nav_->impl_->crowd->getAgent(crowdIndex_);
  // An agent waiting for its full path already has a provisional corridor, so hasPath and
  // pathPending can both be true.
  return ag->targetState == DT_CROWDAGENT_TARGET_VALID ||
         ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::pathPending() const {
  if (!nav_) return false;
  // Tested before the slot, because a stored request has none yet.
  if (pendingRequest_) return true;
  if (crowdIndex_ < 0 || !hasDestination_ || !nav_->impl_->crowd) return false;
  const unsigned char st = nav_->impl_->crowd->getAgent(crowdIndex_)->targetState;
  return st == DT_CROWDAGENT_TARGET_REQUESTING || st == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         st == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

void NavMeshAgent::ResetPath() {
  // Cleared even without a slot, so a request waiting for the bake is dropped too.
  pendingRequest_ = false;
  hasDestination_ = false;
  ++stepStamp_;
  if (nav_ && crowdIndex_ >= 0 && nav_->impl_->crowd)
    nav_->impl_->crowd->resetMoveTarget(crowdIndex_);
}

bool NavMeshAgent::Warp(Vec3 p) {
  if (!nav_ || !nav_->impl_->ready()) return false;
  NavMesh::Impl& impl = *nav_->impl_;
  float pt[3];
  if (!impl.Nearest(&p.x, kPlaceHalf, pt)) return false;
  // Removed only after a mesh point was found, so a failed search leaves the agent in place.
  // Freeing the slot first also leaves room in a full crowd.
  if (crowdIndex_ >= 0) impl.crowd->removeAgent(crowdIndex_);
  const dtCrowdAgentParams params = AgentParams(*this, speed, this);
  crowdIndex_ = impl.crowd->addAgent(pt, &params);
  ResetCrowdState();
  if (crowdIndex_ < 0) return false;
  transform().setPosition(V(pt) + Vec3(0.f, baseOffset, 0.f));
  // Read back after the write, so that this move is recorded as the mesh's own and not taken for
  // one by the game.
  written_ = transform().position();
  hasWritten_ = true;
  ++stepStamp_;
  if (hasDestination_) {
    // The corridor went with the old slot; clearing the flag forces a full plan. Warp returns true
    // even if that plan fails.
    hasDestination_ = false;
    Request(destination_);
  }
  return true;
}

Vec3 NavMeshAgent::velocity() const {
  if (!nav_ || crowdIndex_ < 0 || !nav_->impl_->crowd) return Vec3(0.f);
  return V(nav_->impl_->crowd->getAgent(crowdIndex_)->vel);
}

bool NavMeshAgent::isOnNavMesh() const { return nav_ && crowdIndex_ >= 0; }

LH_REGISTER_CLASS(NavMeshAgent) {
  r.field("speed", &NavMeshAgent::speed);
  r.field("acceleration", &NavMeshAgent::acceleration);
  r.field("angularSpeed", &NavMeshAgent::angularSpeed);
  r.field("stoppingDistance", &NavMeshAgent::stoppingDistance);
  r.field("radius", &NavMeshAgent::radius);
  r.field("height", &NavMeshAgent::height);
  r.field("baseOffset", &NavMeshAgent::baseOffset);
  r.field("isStopped", &NavMeshAgent::isStopped);
  r.field("passThroughAfter", &NavMeshAgent::passThroughAfter);
  r.op("ResetPath", &NavMeshAgent::ResetPath);
}

namespace {

// The cast is unchecked; it holds because the views below are registered for NavMeshAgent alone.
NavMeshAgent& A(Component& c) { return static_cast<NavMeshAgent&>(c); }

// Path state, for scenarios and the inspector: read-only values, and `destination`, which
// writes through SetDestination.
const bool kAgentViews = [] {
  ClassInfo& info = Registry::instance().add("NavMeshAgent", typeid(NavMeshAgent));
  auto view = [&info](const std::string& name, std::function<FieldValue(Component&)> get,
                      std::function<void(Component&, const FieldValue&)> set = {}) {
    FieldInfo f;
    f.name = name;
    f.get = std::move(get);
    f.set = std::move(set);
    info.fields[name] = std::move(f);
    info.fieldOrder.push_back(name);
  };
  view("remainingDistance", [](Component& c) { return FieldValue(A(c).remainingDistance()); });
  view("hasPath", [](Component& c) { return FieldValue(A(c).hasPath()); });
  view("pathPending", [](Component& c) { return FieldValue(A(c).pathPending()); });
  view("isOnNavMesh", [](Component& c) { return FieldValue(A(c).isOnNavMesh()); });
  view("velocity", [](Component& c) { return FieldValue(A(c).velocity()); });
  view(
      "destination", [](Component& c) { return FieldValue(A(c).destination()); },
      [](Component& c, const FieldValue& v) {
        // A value of another type is ignored, and a refused destination leaves the old one without
        // a report.
        if (auto* p = std::get_if<Vec3>(&v)) A(c).SetDestination(*p);
      });
  return true;
}();

}  // namespace

}  // namespace lh
