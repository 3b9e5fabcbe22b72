#pragma once
// A member that a copy does not take over: pressed pointers, open popups, key edges.
// Scene::Instantiate copies components; such run-time state belongs to the original only.
namespace lh {

template <class T>
struct Transient {
  T value{};
  Transient() = default;
  Transient(const Transient&) {}
  Transient& operator=(const Transient&) { return *this; }
};

}  // namespace lh
