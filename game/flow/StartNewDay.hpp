#pragma once
// Turns the stored menu choices into the house: before the first frame the enemy choice, the
// music and the difficulty (chase speeds, detection distances, the ghost's speed and drain,
// fog, the extra locks and the creaking floors); every frame it keeps an unchosen ghost and,
// on Practice, the chasers switched off; "CheckDays" applies the enemy choice again at each
// new day.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class AudioSource;
class NavMeshAgent;
class Toggle;
}  // namespace lh

namespace lh::game {

class CharacterControl;
class DaysManager;
class NOS;
class QuillethAI;
class Tobrek;
class Vorla;

class StartNewDay : public Component {
 public:
  Ref<Object> Vorla, Tobrek, NOS, Quilleth;
  Ref<game::Vorla> VorlaAI;
  Ref<game::Tobrek> TobrekAI;
  Ref<game::NOS> NosAI;
  Ref<QuillethAI> QuillethAII;
  Ref<lh::NavMeshAgent> QuillethAIn;  // unused
  Ref<Object> ExtremeLocks;
  Ref<Object> CreackFloor1, CreackFloor2, CreackFloor3, CreackFloor4, CreackFloor5, CreackFloor6;
  Ref<lh::AudioSource> Music;
  Ref<lh::Toggle> MusicToggleIngame;
  Ref<CharacterControl> Player;
  Ref<DaysManager> Days;
  Ref<Object> TB;

  Routine CheckDays();

  void Start() override;
  void Update() override;

  // The difficulty row for a stored level (0..5; anything else writes nothing).
  void ApplyDifficulty(int level);

 private:
  void SelectChasers(int vorlaSelector);
  // Zones 1+6, 2+5 and 3+4 always go together.
  void SetCreakingFloors(bool outer, bool middle, bool inner);
  void SetChaseSpeed(float s);
  bool DayRunning() const;
};

}  // namespace lh::game
