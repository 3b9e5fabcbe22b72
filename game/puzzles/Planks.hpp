#pragma once
// The four planks nailed over the garage corridor, each knocked loose with the hammer.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
class Rigidbody;
}  // namespace lh

namespace lh::game {

class Interact;
class Locks;

class Planks : public Component {
 public:
  Ref<lh::Rigidbody> Plank1;
  Ref<lh::Rigidbody> Plank2;
  Ref<lh::Rigidbody> Plank3;
  Ref<lh::Rigidbody> Plank4;
  Ref<Object> NeedHammerText;
  Ref<Interact> Pickup;
  Ref<Locks> Inventory;  // owner of the shared need-message timer
  Ref<lh::AudioSource> BreakS;

  void REMOVE1();
  void REMOVE2();
  void REMOVE3();
  void REMOVE4();

 private:
  void Remove(const Ref<lh::Rigidbody>& plank);
};

}  // namespace lh::game
