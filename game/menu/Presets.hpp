#pragma once
// Shows one of five preset groups of scene objects per run, rotating through them from one
// start of the house to the next by the stored key "randomNR".
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class Presets : public Component {
 public:
  float RandomNR = 0.f;  // the group drawn on the very first start; 0 on later starts
  bool Preset1 = false;
  bool Preset2 = false;
  bool Preset3 = false;
  bool Preset4 = false;
  bool Preset5 = false;
  Ref<Object> Preset11;
  Ref<Object> Preset22;
  Ref<Object> Preset33;
  Ref<Object> Preset44;
  Ref<Object> Preset55;

  void Start() override;

 private:
  void Show(int group);
};

}  // namespace lh::game
