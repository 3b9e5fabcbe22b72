#pragma once
// The piano: when the scene plays it, Vorla and NOS come to the piano.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class Vorla;
class NOS;

class PianoSound : public Component {
 public:
  Ref<Object> Piano;
  Ref<Object> LastSeen;  // the noise marker
  Ref<Vorla> VorlaAI;
  Ref<NOS> NosferatuAI;

  void VorlaComeToPiano();
};

}  // namespace lh::game
