#pragma once
// The runtime: the scene list, the current scene, time, the random source, the settings
// store and the engine-wide services (input, window, sound device, renderer).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"

namespace lh {

class Settings;

// An engine-wide service hooked into the frame, created on first use by Engine::service<T>().
class EngineService {
 public:
  virtual ~EngineService() = default;
  // Called for every phase of every frame, before the scene's own systems.
  virtual void OnPhase(Phase phase, float dt) {}
  // Called after a new scene was built and awoke (and before it is dropped, with nullptr).
  virtual void OnSceneChanged(Scene* scene) {}
};

class Engine {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit Engine(uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The most recently constructed engine that is still alive.
  static Engine* current();

  void AddScene(int index, const std::string& name, Builder build);
  bool HasScene(int index) const;
  bool HasScene(const std::string& name) const;
  int SceneIndex(const std::string& name) const;  // -1 when unknown
  // Loads a scene without ever freeing code that is running. Asked during a frame, the load
  // happens at the end of that frame. Asked outside a frame from scene code (a routine's
  // first step, a button pressed from code, a scenario operation: anything inside
  // Scene::Guard), it waits for the next safe point: ApplyPendingLoad, or the start of the
  // next Frame. Asked from the top level (no scene code on the stack), it happens at once.
  // The last request wins. Returns false, changing nothing, for an unknown scene.
  // A builder that throws fails its load: nothing of the half-built scene wakes, the engine
  // is left with no scene (scene() is null, frames run no scene code) and loadError() says
  // why until the next load.
  bool LoadScene(int index);
  bool LoadScene(const std::string& name);
  // Performs a load that was deferred, if any. Call it only where no component of the
  // current scene is on the stack (the scenario runner does after every step).
  void ApplyPendingLoad();
  bool loadPending() const { return pendingLoad_ >= 0; }
  Scene* scene() const { return scene_.get(); }
  // "" after a load that built; else one line: "scene 'House' did not load: <the error>".
  const std::string& loadError() const { return loadError_; }

  // Runs one frame of unscaledDt real seconds (the frame time is scaled by the time scale).
  // A frame time that is not a finite number counts as 0; one outside [0, kMaxFrameTime] is
  // clamped into it, so the game clock always stays a finite number.
  // Asked from inside a frame (scene code calling Frame) it does nothing.
  static constexpr float kMaxFrameTime = 1.f;
  void Frame(float unscaledDt);
  bool inFrame() const { return inFrame_; }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  // Time scale in [0, kMaxTimeScale]: negative values clamp to 0 and large ones to the
  // maximum; a value that is not a finite number is refused (logged, the scale unchanged).
  static constexpr float kMaxTimeScale = 100.f;
  void setTimeScale(float s);
  Random& random() { return random_; }

  Settings& settings();
  void setSettings(std::unique_ptr<Settings> s);

  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // True for runs without window, GPU or sound device.
  bool headless = true;

  template <class T>
  T& service() {
    auto it = services_.find(typeid(T));
    if (it != services_.end()) return static_cast<T&>(*it->second);
    auto s = std::make_unique<T>(*this);
    T& ref = *s;
    services_.emplace(typeid(T), std::move(s));
    serviceOrder_.push_back(&ref);
    return ref;
  }
  template <class T>
  T* findService() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

 private:
  void DoLoad(int index);

  struct Entry {
    int index;
    std::string name;
    Builder build;
  };
  std::vector<Entry> scenes_;
  std::unique_ptr<Scene> scene_;
  int pendingLoad_ = -1;
  std::string loadError_;
  bool inFrame_ = false;
  bool loading_ = false;  // inside DoLoad: the old scene is going, the new one building
  bool quit_ = false;
  Time time_;
  Random random_;
  std::unique_ptr<Settings> settings_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<EngineService*> serviceOrder_;
  Engine* previous_ = nullptr;
};

}  // namespace lh
