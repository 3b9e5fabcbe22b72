#pragma once
// The in-house cutscene shown when the lever is placed: 1 s to settle, 10 s of the cutscene
// camera with a skip button, then everything back as it was.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh::game {

class handObjectMoves;

class CutsceneManager : public Component {
 public:
  Ref<Object> SkipButton;
  Ref<Object> CutSceneCam;
  Ref<Object> Player;
  Ref<Object> Canvas;
  Ref<Object> Settings;
  Ref<Object> CrouchStand;
  Ref<Object> Drops;
  Ref<Object> Enemies;
  Ref<handObjectMoves> HandItems;

  void OnTask();  // starts "Cutscene"
  void Skip();    // the skip button: restores at once, the routine still runs on
  Routine Cutscene();
};

}  // namespace lh::game
