#pragma once
// The player's breathing, heard in his own ears: calm while he stands or strolls, out of
// breath after a few seconds of moving at more than half stick (and for a while after he
// stops), held and let go in shivers while he hides. Each is a loop on `breath`; a change of
// state swaps the loop at once and sets its loudness.
//
// Reads the controller's joystick (Idle, InputDirection) and its three hiding places
// (Hide, Hide2, Hide3: any `hiding`). Put it on an object that stays active while he hides.
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
struct AudioClip;
}  // namespace lh

namespace lh::game {

class CharacterControl;

class PlayerBreath : public Component {
 public:
  enum class State { Calm, Winded, Hiding };

  Ref<CharacterControl> player;
  Ref<lh::AudioSource> breath;
  std::shared_ptr<const lh::AudioClip> calm, winded, hiding;
  float calmVolume = 0.25f, windedVolume = 0.5f, hidingVolume = 0.4f;  // 0..1
  float runInput = 0.5f;     // stick deflection 0..1 that counts as running
  float windedAfter = 3.f;   // seconds of running until he is out of breath
  float recoverAfter = 4.f;  // seconds of rest that empty a full meter (calm again at a third)

  State state = State::Calm;
  float exertion = 0.f;  // 0..1: running fills it over windedAfter, rest empties it

  void Update() override;

 private:
  void Breathe(State s);
  bool started_ = false;
};

}  // namespace lh::game
