/*
 * Keeps the scene list, the current scene and the clock, and steps them frame by frame. A load
 * request either runs DoLoad at once or leaves its index in pendingLoad_, which ApplyPendingLoad
 * picks up around a frame. Frame advances the clock, then walks the phases in a fixed order,
 * services before the scene in each. serviceOrder_ holds raw pointers to objects that services_
 * owns, so both are emptied together.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.hpp"
#include "engine/settings/Settings.hpp"

namespace lh {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(uint64_t seed) : random_(seed), previous_(g_current) { g_current = this; }

Engine::~Engine() {
  // Services drop the scene while it still exists, and outlive it so that its teardown can still
  // reach them.
  for (EngineService* s : serviceOrder_) s->OnSceneChanged(nullptr);
  scene_.reset();
  serviceOrder_.clear();
  services_.clear();
  if (g_current == this) g_current = previous_;
}

Engine* Engine::current() { return g_current; }

void Engine::AddScene(int index, const std::string& name, Builder build) {
  // Registering an index again replaces the earlier entry and moves it to the end of the list.
  std::erase_if(scenes_, [&](const Entry& e) { return e.index == index; });
  scenes_.push_back({index, name, std::move(build)});
}

bool Engine::HasScene(int index) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& e) { return e.index == index; });
}
bool Engine::HasScene(const std::string& name) const { return SceneIndex(name) >= 0; }
int Engine::SceneIndex(const std::string& name) const {
  for (auto& e : scenes_)
    if (e.name == name) return e.index;
  return -1;
}

bool Engine::LoadScene(int index) {
  if (!HasScene(index)) return false;
  if (inFrame_ || loading_ || Scene::InCallback())
    pendingLoad_ = index;
  else
    DoLoad(index);
  return true;
}

void Engine::ApplyPendingLoad() {
  if (inFrame_ || loading_ || Scene::InCallback() || pendingLoad_ < 0) return;
  const int index = pendingLoad_;
  // Cleared before the load, so a request made while the new scene builds stays pending instead of
  // being wiped.
  pendingLoad_ = -1;
  DoLoad(index);
}

bool Engine::LoadScene(const std::string& name) {
  const int index = SceneIndex(name);
  return index >= 0 && LoadScene(index);
}

void Engine::DoLoad(int index) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& e) { return e.index == index; });
  if (it == scenes_.end()) return;
  loading_ = true;
  for (EngineService* s : serviceOrder_) s->OnSceneChanged(nullptr);
  scene_.reset();
  loadError_.clear();
  scene_ = std::make_unique<Scene>(*this, it->index, it->name);
  bool built = false;
  {
    auto guard = scene_->DeferLifecycle();
    built = Scene::Guard("scene build", [&] {
      try {
        it->build(*scene_);
      } catch (const std::exception& e) {
        loadError_ = "scene '" + it->name + "' did not load: " + e.what();
        // Rethrown so that Guard reports the failure. An exception of another type skips this
        // handler and gets the shorter message below.
        throw;
      }
    });
    // What a failed builder made never wakes: no component of a half-built scene runs.
    if (!built) scene_->Abandon();
  }
  if (!built) {
    if (loadError_.empty()) loadError_ = "scene '" + it->name + "' did not load";
    scene_.reset();
    loading_ = false;
    return;
  }
  // loading_ is still set, so a load asked for by these callbacks waits rather than destroying the
  // scene that is calling.
  scene_->NotifyLoaded();
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnSceneChanged(scene_.get());
  loading_ = false;
}

void Engine::Frame(float unscaledDt) {
  if (inFrame_) return;  // a frame asked from inside a frame would run scene code re-entrantly
  ApplyPendingLoad();    // a load asked from scene code outside a frame
  // Tested before the clamp, because std::clamp passes NaN through unchanged.
  if (!std::isfinite(unscaledDt)) {
    Log::WriteOnce("frame time that is not a finite number counted as 0");
    unscaledDt = 0.f;
  }
  unscaledDt = std::clamp(unscaledDt, 0.f, kMaxFrameTime);
  // Written directly rather than through setTimeScale: still never let it poison the clock.
  if (!std::isfinite(time_.timeScale)) {
    Log::WriteOnce("time scale that is not a finite number reset to 0");
    time_.timeScale = 0.f;
  }
  time_.timeScale = std::clamp(time_.timeScale, 0.f, kMaxTimeScale);
  inFrame_ = true;
  time_.frameCount++;
  time_.unscaledDeltaTime = unscaledDt;
  // A 3 second stall is clamped to 1, so at time scale 0.5 time advances by 0.5 and unscaledTime
  // by 1.
  time_.deltaTime = unscaledDt * time_.timeScale;
  time_.unscaledTime += unscaledDt;
  time_.time += time_.deltaTime;

  static constexpr Phase kOrder[] = {
      Phase::Events,     Phase::Start,  Phase::Physics,  Phase::Update, Phase::Routines,
      Phase::LateUpdate, Phase::Agents, Phase::Destroys, Phase::Sound,  Phase::Draw};
  for (Phase p : kOrder) {
    // The time scale may change mid-frame (pause); later phases see the new scaled step.
    const float dt = time_.deltaTime;
    // Walked by index because a service may create another through service(), and the push_back
    // would invalidate iterators. The newcomer still gets this phase.
    for (size_t i = 0; i < serviceOrder_.size(); ++i) {
      EngineService* s = serviceOrder_[i];
      Scene::Guard("service", [s, p, dt] { s->OnPhase(p, dt); });
    }
    if (scene_) scene_->RunPhase(p, dt);
  }
  // Cleared first, since ApplyPendingLoad returns early while inFrame_ is set.
  inFrame_ = false;
  ApplyPendingLoad();
}

void Engine::setTimeScale(float s) {
  if (!std::isfinite(s)) {
    Log::WriteOnce("time scale that is not a finite number refused");
    return;
  }
  time_.timeScale = std::clamp(s, 0.f, kMaxTimeScale);
}

Settings& Engine::settings() {
  if (!settings_) settings_ = std::make_unique<Settings>(Settings::DefaultPath(), &Log::Write);
  return *settings_;
}

// Destroys the previous store, so references taken from settings() end here. After a null, the
// next settings() call builds the default store.
void Engine::setSettings(std::unique_ptr<Settings> s) { settings_ = std::move(s); }

}  // namespace lh
