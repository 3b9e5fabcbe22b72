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
  // Loads at the end of the current frame (at once when no frame is running).
  // Returns false, changing nothing, for an unknown scene.
  bool LoadScene(int index);
  bool LoadScene(const std::string& name);
  Scene* scene() const { return scene_.get(); }

  // Runs one frame of unscaledDt real seconds (the frame time is scaled by the time scale).
  void Frame(float unscaledDt);
  bool inFrame() const { return inFrame_; }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void setTimeScale(float s) { time_.timeScale = s < 0.f ? 0.f : s; }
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
  bool inFrame_ = false;
  bool quit_ = false;
  Time time_;
  Random random_;
  std::unique_ptr<Settings> settings_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<EngineService*> serviceOrder_;
  Engine* previous_ = nullptr;
};

}  // namespace lh
