#pragma once
// Change and click notifications of the UI controls.
//
// Two kinds of receivers, run in this order on every Invoke:
//  - bindings by name (what a scene wires a button to): target object, registered class name
//    and the name of an operation without arguments (engine/core/Registry.hpp);
//  - listeners: std::function callbacks added at run time, receiving the event's arguments.
// Each receiver runs inside the callback guard: a missing target, an unknown class or
// operation, or a MissingReference thrown by a listener ends that receiver only.
// A copied event (Scene::Instantiate) keeps its bindings and drops the run-time listeners,
// which belong to whoever added them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Scene.hpp"

namespace lh {

struct PersistentCall {
  Ref<Object> target;     // object holding the component
  std::string className;  // registered class name of the component on target
  std::string operation;  // registered operation (no arguments) of that class
};

// Runs one binding: the first component of className on target gets operation called.
// Returns false (and logs) when the class or operation is unknown; a missing target or a
// target without such a component throws MissingReference.
bool InvokePersistentCall(const PersistentCall& call);
// Runs one binding inside the callback guard; a fault is logged naming the target object,
// class and operation ("missing reference in Door1.Doors.OpenDoor").
void InvokePersistentCallGuarded(const PersistentCall& call);

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent& o) : calls(o.calls) {}
  UiEvent& operator=(const UiEvent& o) {
    calls = o.calls;
    return *this;
  }

  std::vector<PersistentCall> calls;

  void AddCall(Object& target, std::string className, std::string operation) {
    calls.push_back({Ref<Object>(&target), std::move(className), std::move(operation)});
  }
  // Binds to the class of an existing component (its object is the target).
  void AddCall(Component& target, std::string operation) {
    calls.push_back({Ref<Object>(&target.object()), target.className(), std::move(operation)});
  }

  // Returns an id for RemoveListener.
  int AddListener(Listener fn) {
    listeners_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  // A member of a component, held by weak reference: once the component is gone the
  // listener ends at once (as a missing reference does).
  template <class T>
  int AddListener(T& target, void (T::*fn)(Args...)) {
    return AddListener([ref = Ref<T>(&target), fn](Args... args) { ((*ref).*fn)(args...); });
  }
  template <class T>
  requires(sizeof...(Args) > 0) int AddListener(T& target, void (T::*fn)()) {
    return AddListener([ref = Ref<T>(&target), fn](Args...) { ((*ref).*fn)(); });
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    // Receivers added or removed by a receiver take effect from the next Invoke.
    const std::vector<PersistentCall> callsNow = calls;
    for (const PersistentCall& c : callsNow) InvokePersistentCallGuarded(c);
    const auto listenersNow = listeners_;
    for (const auto& l : listenersNow)
      Scene::Guard("ui listener", [&l, &args...] { l.second(args...); });
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int lastId_ = 0;
};

}  // namespace lh
