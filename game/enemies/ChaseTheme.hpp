#pragma once
// Chase music and outdoor ambience: the music jumps in when a chase begins and fades out
// when none runs; outside, the ambience ducks during a chase.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class AudioSource;
}

namespace lh::game {

class NOS;
class PITIO;
class Tobrek;
class Vorla;

class ChaseTheme : public Component {
 public:
  Ref<Vorla> VorlaAI;
  Ref<Tobrek> TobrekAI;
  Ref<NOS> NosAI;
  Ref<lh::AudioSource> ChaseThemes;
  Ref<lh::AudioSource> AmbSound, AmbMus, Outsidee;
  Ref<PITIO> Script;

  void Update() override;
};

}  // namespace lh::game
