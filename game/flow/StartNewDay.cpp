/*
 * Applies the stored settings to the enemies, music, fog, locks and floors, reading them afresh at
 * each use. Start applies everything once, with difficulty after the enemy choices so that
 * Practice can override them. On a running day Update repeats only the switching off, which
 * catches objects activated in the meantime. CheckDays renews the enemy choices on days 2 to 5.
 * All three write the active state of the same enemy objects, so the last writer wins.
 */
#include "game/flow/StartNewDay.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/flow/ChaserChoice.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/menu/Difficulty.hpp"
#include "game/menu/SettingsKeys.hpp"
#include "game/player/CharacterControl.hpp"

namespace lh::game {

namespace {

int Stored(const Component& c, const char* key) { return c.engine().settings().GetInt(key); }

}  // namespace

void StartNewDay::Start() {
  // The setting is static and outlives a scene change, so this replaces the 1 that Skip's Start
  // may have left.
  QualitySettings::vSyncCount = 0;
  SelectChasers(Stored(*this, SettingsKeys::VorlaSelector));
  const int nos = Stored(*this, SettingsKeys::Nos);
  // Only 0 and 1 are acted on, here and for the music and the ghost below; another stored value
  // leaves the scene's own state.
  if (nos == 1) NOS->SetActive(true);
  if (nos == 0) NOS->SetActive(false);
  const int music = Stored(*this, SettingsKeys::Music);
  if (music == 1) {
    Music->Play();
    MusicToggleIngame->setIsOn(true);
  }
  if (music == 0) {
    Music->Stop();
    MusicToggleIngame->setIsOn(false);
  }
  const int ghost = Stored(*this, SettingsKeys::Quilleth);
  if (ghost == 1) Quilleth->SetActive(true);
  if (ghost == 0) {
    Quilleth->SetActive(false);
    Player->lookXLimit = 75.f;
  }
  ApplyDifficulty(Stored(*this, SettingsKeys::Difficulty));
  if (Stored(*this, SettingsKeys::TB) == 1) TB->SetActive(false);
}

// Because the settings are read every frame, turning the ghost off or choosing Practice takes
// effect at the next Update. Reversing the choice brings nothing back here, as this method only
// deactivates.
void StartNewDay::Update() {
  if (!DayRunning()) return;
  if (Stored(*this, SettingsKeys::Quilleth) == 0) {
    Quilleth->SetActive(false);
    Player->lookXLimit = 75.f;
  }
  if (Stored(*this, SettingsKeys::Difficulty) == int(Difficulty::Practice)) {
    Vorla->SetActive(false);
    Tobrek->SetActive(false);
    NOS->SetActive(false);
  }
}

Routine StartNewDay::CheckDays() {
  const float d = Days->DaysCounter;
  if (d == 2.f || d == 3.f || d == 4.f || d == 5.f) {
    // These values repeat the Practice row of ApplyDifficulty and have to change together with it.
    // Other levels get no difficulty values here and keep those already set.
    if (Stored(*this, SettingsKeys::Difficulty) == int(Difficulty::Practice)) {
      Vorla->SetActive(false);
      Tobrek->SetActive(false);
      NOS->SetActive(false);
      RenderSettings::fog = false;
      QuillethAII->healthDecreaseRate = 20.f;
      QuillethAII->m_speed = 2.f;
      NosAI->chaseSpeed = 2.f;
      SetCreakingFloors(true, false, false);
    }
    // This follows the Practice block, so a chaser that the choice turns on stays on until
    // Update's Practice check.
    SelectChasers(Stored(*this, SettingsKeys::VorlaSelector));
    if (Stored(*this, SettingsKeys::Quilleth) == 0) {
      Quilleth->SetActive(false);
      Player->lookXLimit = 75.f;
    }
    if (Stored(*this, SettingsKeys::Nos) == 0) NOS->SetActive(false);
  }
  // This is the function's only co_await, and it is what makes it a coroutine; all the settings
  // are applied before the pause.
  co_await Wait(1.f);
}

// Each level writes only its own row and resets nothing else. Detection distances, for example,
// are set by Easy and Nightmare alone, and ExtremeLocks is only ever switched on, so calling
// Extreme and then Easy leaves the locks active.
void StartNewDay::ApplyDifficulty(int level) {
  switch (Difficulty(level)) {
    case Difficulty::Easy:
      SetChaseSpeed(1.5f);
      VorlaAI->detectionDistance = 20.f;
      TobrekAI->detectionDistance = 20.f;
      NosAI->detectionDistance = 25.f;
      QuillethAII->m_speed = 2.f;
      QuillethAII->healthDecreaseRate = 10.f;
      RenderSettings::fog = false;
      SetCreakingFloors(false, false, false);
      break;
    case Difficulty::Normal:
      SetChaseSpeed(2.f);
      QuillethAII->m_speed = 3.f;
      QuillethAII->healthDecreaseRate = 20.f;
      RenderSettings::fog = false;
      SetCreakingFloors(true, false, false);
      break;
    case Difficulty::Hard:
      SetChaseSpeed(3.5f);
      QuillethAII->m_speed = 3.f;
      QuillethAII->healthDecreaseRate = 30.f;
      RenderSettings::fog = false;
      SetCreakingFloors(true, true, false);
      break;
    // Fog is not written here or for Nightmare, so it keeps its current setting, while the other
    // levels turn it off.
    case Difficulty::Extreme:
      SetChaseSpeed(5.f);
      QuillethAII->m_speed = 4.f;
      QuillethAII->healthDecreaseRate = 50.f;
      ExtremeLocks->SetActive(true);
      SetCreakingFloors(true, true, true);
      break;
    case Difficulty::Practice:
      // Only NosAI gets a chase speed; Vorla and Tobrek keep theirs, and all three objects are
      // switched off below.
      NosAI->chaseSpeed = 2.f;
      QuillethAII->m_speed = 2.f;
      QuillethAII->healthDecreaseRate = 20.f;
      RenderSettings::fog = false;
      SetCreakingFloors(true, false, false);
      Vorla->SetActive(false);
      Tobrek->SetActive(false);
      NOS->SetActive(false);
      break;
    case Difficulty::Nightmare:
      SetChaseSpeed(7.f);
      VorlaAI->detectionDistance = 70.f;
      TobrekAI->detectionDistance = 70.f;
      NosAI->detectionDistance = 70.f;
      QuillethAII->m_speed = 5.f;
      QuillethAII->healthDecreaseRate = 60.f;
      ExtremeLocks->SetActive(true);
      SetCreakingFloors(true, true, true);
      break;
    default:
      break;  // an unknown stored level leaves the scene as it is
  }
}

void StartNewDay::SelectChasers(int vorlaSelector) {
  ApplyChaserChoice(vorlaSelector, Vorla, Tobrek);
}

// Hard passes true, true, false: zones 1, 6, 2 and 5 become active, 3 and 4 inactive. All six are
// written, so an earlier level's zones never linger.
void StartNewDay::SetCreakingFloors(bool outer, bool middle, bool inner) {
  CreackFloor1->SetActive(outer);
  CreackFloor6->SetActive(outer);
  CreackFloor2->SetActive(middle);
  CreackFloor5->SetActive(middle);
  CreackFloor3->SetActive(inner);
  CreackFloor4->SetActive(inner);
}

void StartNewDay::SetChaseSpeed(float s) {
  TobrekAI->chaseSpeed = s;
  VorlaAI->chaseSpeed = s;
  NosAI->chaseSpeed = s;
}

// A counter that is not exactly 1, 2, 3, 4 or 5 counts as no running day, and Update then enforces
// nothing.
bool StartNewDay::DayRunning() const {
  const float d = Days->DaysCounter;
  return d == 1.f || d == 2.f || d == 3.f || d == 4.f || d == 5.f;
}

LH_REGISTER_CLASS(StartNewDay) {
  using C = StartNewDay;
  r.routine("CheckDays", &C::CheckDays);
  r.field("Vorla", &C::Vorla);
  r.field("Tobrek", &C::Tobrek);
  r.field("NOS", &C::NOS);
  r.field("Quilleth", &C::Quilleth);
  r.field("VorlaAI", &C::VorlaAI);
  r.field("TobrekAI", &C::TobrekAI);
  r.field("NosAI", &C::NosAI);
  r.field("QuillethAII", &C::QuillethAII);
  r.field("QuillethAIn", &C::QuillethAIn);
  r.field("ExtremeLocks", &C::ExtremeLocks);
  r.field("CreackFloor1", &C::CreackFloor1);
  r.field("CreackFloor2", &C::CreackFloor2);
  r.field("CreackFloor3", &C::CreackFloor3);
  r.field("CreackFloor4", &C::CreackFloor4);
  r.field("CreackFloor5", &C::CreackFloor5);
  r.field("CreackFloor6", &C::CreackFloor6);
  r.field("Music", &C::Music);
  r.field("MusicToggleIngame", &C::MusicToggleIngame);
  r.field("Player", &C::Player);
  r.field("Days", &C::Days);
  r.field("TB", &C::TB);
}

}  // namespace lh::game
