#include "game/scenes/house/WireCaptions.hpp"

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/enemies/ChaseTheme.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/flow/Captions.hpp"
#include "game/puzzles/CreakFloor.hpp"
#include "game/puzzles/EnterBearTrap.hpp"
#include "game/puzzles/LeverUPGarageRoom.hpp"
#include "game/puzzles/Locks.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

namespace {

void Caption(const Ref<AudioSource>& source, const std::string& words) {
  if (source) source->caption = words;
}

void Caption(Scene& scene, const char* objectName, const std::string& words) {
  if (Object* o = scene.FindAny(objectName))
    if (auto* a = o->GetComponent<AudioSource>()) a->caption = words;
}

template <class C>
void CaptionChaser(Scene& scene, const std::string& who) {
  for (C* c : scene.FindComponents<C>()) {
    for (auto* voice : {&c->VorlaV1, &c->VorlaV2, &c->VorlaV3, &c->VorlaV4})
      Caption(*voice, "[" + who + "'s voice]");
    Caption(c->ChaseTheme, "[chase music starts]");
  }
}

}  // namespace

Captions& CaptionHouse(Scene& scene, Object& canvas) {
  for (CreakFloor* c : scene.FindComponents<CreakFloor>())
    Caption(c->Creak, "[a floorboard creaks]");
  for (EnterBearTrap* t : scene.FindComponents<EnterBearTrap>())
    Caption(t->TrapSound, "[a trap snaps shut]");
  for (Locks* l : scene.FindComponents<Locks>()) Caption(l->PianoSound, "[the piano plays]");
  Caption(scene, "PianoSound", "[the piano plays]");
  CaptionChaser<Vorla>(scene, "Vorla");
  CaptionChaser<Tobrek>(scene, "Tobrek");
  CaptionChaser<NOS>(scene, "NOS");
  // The drag-out voices and the shrieks that announce a chase.
  for (NOS* n : scene.FindComponents<NOS>()) Caption(n->VorlaV5, "[NOS's voice]");
  Caption(scene, "TobrekSeeSound", "[a shriek: Tobrek has seen you]");
  Caption(scene, "NosSeeSound", "[a shriek: NOS has seen you]");
  for (ChaseTheme* t : scene.FindComponents<ChaseTheme>())
    Caption(t->ChaseThemes, "[chase music starts]");
  for (QuillethAI* q : scene.FindComponents<QuillethAI>())
    Caption(q->staticSound, "[static crackles]");
  for (LeverUPGarageRoom* g : scene.FindComponents<LeverUPGarageRoom>())
    Caption(g->GarageSound, "[the garage door opens]");

  if (Object* done = canvas.FindChild("Captions"))
    if (auto* c = done->GetComponent<Captions>()) return *c;

  // A strip at the bottom centre, clear of the stick (left) and the buttons (right); built
  // last, so it is drawn over the rest of the HUD.
  using ui::Place;
  Object& root = ui::MakeRect(canvas, "Captions", Place::Fill()).object();
  Captions& captions = root.AddComponent<Captions>();
  Image& strip =
      ui::MakeImage(root, "CaptionBand", Place::At({0.5f, 0.f}, {0.f, 60.f}, {900.f, 76.f}),
                    Vec4(0.f, 0.f, 0.f, 0.7f));
  Text& words = ui::MakeText(strip.object(), "CaptionText", Place::Fill(8.f), "", 40.f);
  // Touches go through to the look field beneath.
  strip.raycastTarget = false;
  words.raycastTarget = false;
  captions.Band = Ref<Object>(&strip.object());
  captions.Line = Ref<Text>(&words);

  // The switch in the pause menu, below the look speed and the music (finger-sized on a
  // phone, and still on its canvas there).
  if (Object* pause = scene.FindAny("PauseMenu")) {
    Toggle& t = ui::MakeToggle(*pause, "CaptionsToggle",
                               Place::Centre({0.f, -340.f}, {600.f, 110.f}), "Captions", true);
    captions.CaptionsToggle = Ref<Toggle>(&t);
    t.onValueChanged.AddCall(captions, "ToggleValueChanged");
  }
  return captions;
}

void WireCaptions(HouseBuild& h) { CaptionHouse(h.scene, h.Canvas()); }

}  // namespace lh::game
