// What he knows of the enemies: only what a player sees or hears. He sees a chaser that
// stands in the camera's view (its frustum) with nothing solid between his eye and its body;
// he hears a chaser's footsteps, its voice or its shriek, and a door a chaser opens, when
// the sound reaches him at least as loud as a caption needs (the captions' threshold); a
// sound tells him where it comes from. The chase music swelling tells him that someone is
// after him (not who); a shriek names who. What he saw or heard is remembered for a while
// and grows stale; a chaser he saw fall under his shot is down for the difficulty's
// countdown. The ghost's gaze is the static swelling on the screen.
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/Image.hpp"
#include "game/enemies/ChaseTheme.hpp"
#include "game/enemies/Chaser.hpp"
#include "game/enemies/ChaserFootsteps.hpp"
#include "game/enemies/ChaserRespawner.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/QuillethAI.hpp"
#include "game/enemies/Tobrek.hpp"
#include "game/flow/Captions.hpp"
#include "game/interaction/Door.hpp"
#include "game/interaction/DoorSound.hpp"
#include "tests/endurance/Bot.hpp"

namespace lh::endurance {

namespace {
constexpr float kSightRange = 30.f;   // m: farther, a dark figure in a dark house is not made out
constexpr double kMemory = 12.0;      // s a sighting counts for; older, he has lost it
constexpr double kDoorMemory = 4.0;   // s a door heard opening stands for a chaser there
constexpr double kAfterWindow = 3.0;  // s: with the music on, who he perceived this lately
constexpr float kAfterRange = 25.f;   // m: ... and this near counts as after him
constexpr double kLookAroundEvery = 4.0;  // s between looks round
// s into a day after which a chaser he has not perceived lately is taken to stand where
// every patrol ends up (nav7), as a player who has played the house expects
constexpr double kParkedAfter = 100.0;
}  // namespace

// How loud the listener hears the source now, as the captions measure it (its volume and
// distance fall-off, the master volume left out).
float Bot::Loudness(const AudioSource* s) {
  if (!s || s->mute || !s->isPlaying() || !s->object().activeInHierarchy()) return 0.f;
  float g = s->volume();
  if (s->spatialBlend() > 0.f) {
    AudioListener* l = e_.service<AudioSystem>().listener();
    if (!l) return 0.f;
    const float minD = std::max(s->minDistance, 1e-3f);
    const float maxD = std::max(s->maxDistance, minD);
    const float d = glm::length(s->transform().position() - l->transform().position());
    g *= 1.f + (minD / std::clamp(d, minD, maxD) - 1.f) * s->spatialBlend();
  }
  return g;
}

bool Bot::Hears(const AudioSource* s) { return Loudness(s) >= audible_; }

// In the camera's view and in the clear: its chest or its head inside the frustum, nothing
// solid between the eye and it (the player's and the target's own parts aside).
bool Bot::InView(const Object& target, float height) {
  Object* camObj = ObjectField(control_, "playerCamera");
  if (!camObj || !camObj->activeInHierarchy() || !player_->activeInHierarchy()) return false;
  const Camera* cam = camObj->GetComponent<Camera>();
  const float tanV = std::tan(glm::radians((cam ? cam->fieldOfView : 60.f) * 0.5f));
  const float tanH = tanV * (cam ? cam->aspect() : 16.f / 9.f);
  const Vec3 eye = camObj->transform.position();
  for (float h : {height * 0.6f, height * 0.9f}) {
    const Vec3 p = target.transform.position() + Vec3(0.f, h, 0.f);
    const Vec3 d = p - eye;
    const float len = glm::length(d);
    if (len > kSightRange || len < 1e-3f) continue;
    const float z = glm::dot(d, camObj->transform.forward());
    if (z <= 0.05f || std::abs(glm::dot(d, camObj->transform.right())) > z * tanH ||
        std::abs(glm::dot(d, camObj->transform.up())) > z * tanV)
      continue;
    bool clear = true;
    for (const RaycastHit& hit : Physics::RaycastAll(scene(), eye, d / len, len)) {
      if (!hit.object || !hit.collider || hit.collider->isTrigger) continue;
      bool skip = false;
      for (const Object* q = hit.object; q && !skip; q = q->parent())
        skip = q == player_ || q == &target;
      if (skip) continue;
      clear = hit.distance >= len - 0.3f;
      break;
    }
    if (clear) return true;
  }
  return false;
}

// As chosen in the menu: Practice has none; "VorlaSelector" 0 both, 1 Vorla, 2 Tobrek;
// NOS with "Nos" 1, and always on Extreme and Nightmare.
bool Bot::Chosen(const game::Chaser* c) {
  Settings& st = e_.settings();
  const int level = st.GetInt("Difficulty"), pick = st.GetInt("VorlaSelector");
  if (level == 4) return false;
  if (dynamic_cast<const game::NOS*>(c)) return st.GetInt("Nos") == 1 || level == 3 || level == 5;
  if (dynamic_cast<const game::Tobrek*>(c)) return pick == 0 || pick == 2;
  return pick == 0 || pick == 1;
}

int Bot::ChasersInGame() {
  int n = 0;
  for (size_t i = 0; i < chasers_.size(); ++i)
    n += Chosen(chasers_[i]) && !(i < sightings_.size() && sightings_[i].downUntil > t_);
  return n;
}

void Bot::Sense() {
  if (sightings_.size() != chasers_.size()) {
    // Once: what carries sound to him, and how loud a caption needs a sound.
    sightings_.assign(chasers_.size(), Sighting{});
    auto* captions = dynamic_cast<game::Captions*>(scene().FindComponentByClass("Captions"));
    audible_ = captions ? captions->audibleGain : 0.1f;
    theme_ = dynamic_cast<game::ChaseTheme*>(scene().FindComponentByClass("ChaseTheme"));
    doorSounds_ = scene().FindComponents<game::DoorSound>();
  }
  const double now = t_;
  // The chase music: held or swelling while anyone is after him, fading once nobody is.
  bool music = false;
  if (theme_ && !theme_->destroyed())
    if (theme_->ChaseThemes) {
      const float v = theme_->ChaseThemes->volume();
      music = v >= 0.69f && v >= musicVolume_ - 1e-4f;
      musicVolume_ = v;
    }
  if (music && !music_) musicSince_ = now;
  music_ = music;

  for (size_t i = 0; i < chasers_.size(); ++i) {
    game::Chaser* c = chasers_[i];
    Sighting& s = sightings_[i];
    s.inView = false;
    if (!c->object().activeInHierarchy()) continue;  // nothing of it to see or hear
    bool perceived = InView(c->object(), 1.8f);
    s.inView = perceived;
    // Its footsteps, its voices and the shriek that announces its chase.
    bool shriek = false;
    if (auto* f = c->object().GetComponent<game::ChaserFootsteps>())
      perceived = perceived || Hears(f->steps.get());
    for (auto* v : {&c->VorlaV1, &c->VorlaV2, &c->VorlaV3, &c->VorlaV4})
      perceived = perceived || Hears(v->get());
    Object* announce = nullptr;
    if (auto* t = dynamic_cast<game::Tobrek*>(c)) announce = t->seesound.get();
    if (auto* n = dynamic_cast<game::NOS*>(c)) announce = n->Nosseesound.get();
    if (announce)
      if (auto* a = announce->GetComponent<AudioSource>(); a && Hears(a)) shriek = true;
    if (shriek) {
      perceived = true;
      if (s.shriekAt < now - 1.0) s.afterSince = now;
      s.shriekAt = now;
    }
    if (!perceived) continue;
    s.at = c->object().transform.position();
    s.when = now;
    // Back on its feet: it is seen or heard again.
    if (s.downUntil > now && now - s.downAt > 2.0) s.downUntil = -1e9;
  }

  // Doors that open by themselves: a chaser is there.
  for (game::DoorSound* d : doorSounds_) {
    if (d->destroyed() || !d->Creak || !d->object().activeInHierarchy() || !Hears(d->Creak.get()))
      continue;
    const Object* door = d->DoorScript ? &d->DoorScript->object() : &d->object();
    if (door->name == "Door" + lastDoor_ && now - lastDoorAt_ < 2.0) continue;  // his own
    const Vec3 at = d->Creak->transform().position();
    bool known = false;
    for (DoorNoise& n : doorNoises_)
      if (glm::length(n.at - at) < 0.5f) n.when = now, known = true;
    if (!known) doorNoises_.push_back({at, now});
  }
  std::erase_if(doorNoises_, [&](const DoorNoise& n) { return now - n.when > kDoorMemory; });

  // What he makes of it now.
  threats_.clear();
  const Vec3 me = player_->transform.position();
  for (size_t i = 0; i < sightings_.size(); ++i) {
    const Sighting& s = sightings_[i];
    if (s.when < 0.0 || now - s.when > kMemory || s.downUntil > now) continue;
    Threat t;
    t.chaser = chasers_[i];
    t.index = int(i);
    t.at = s.at;
    t.age = now - s.when;
    t.inView = s.inView;
    t.after = now - s.afterSince < 15.0 ||
              (music && t.age < kAfterWindow && glm::length(t.at - me) < kAfterRange);
    threats_.push_back(t);
  }
  // Those he has lost track of, late enough in the day: at the patrols' parking place.
  Object* park = scene().FindAny("nav7");
  if (park && now - dayStart_ > kParkedAfter)
    for (size_t i = 0; i < sightings_.size(); ++i) {
      const Sighting& s = sightings_[i];
      if (!Chosen(chasers_[i])) continue;
      if (s.downUntil > now || (s.when >= 0.0 && now - s.when <= kMemory)) continue;
      Threat t;
      t.chaser = chasers_[i];
      t.index = int(i);
      t.at = park->transform.position();
      t.age = kMemory;
      t.assumed = true;
      threats_.push_back(t);
    }
  for (const DoorNoise& n : doorNoises_) {
    Threat t;
    t.at = n.at - Vec3(0.f, 1.f, 0.f);
    t.age = now - n.when;
    t.after = music && glm::length(t.at - me) < kAfterRange;
    threats_.push_back(t);
  }
  // The music with nobody to put it on: whoever he perceived last is the likeliest.
  if (music &&
      std::none_of(threats_.begin(), threats_.end(), [](const Threat& t) { return t.after; })) {
    Threat* last = nullptr;
    for (Threat& t : threats_)
      if (!last || t.age < last->age) last = &t;
    if (last) last->after = true;
  }

  // The ghost's gaze: the static swelling (or held) on the screen.
  if (ghost_ && ghost_->staticscreen) {
    const Object& o = ghost_->staticscreen->object();
    const float a = o.activeInHierarchy() ? ghost_->staticscreen->color.w : 0.f;
    gaze_ = a > 0.02f && a >= staticAlpha_ - 1e-4f;
    staticAlpha_ = a;
  }
}

// After his shot: the chaser he aimed at drops out of the house (it falls; its ragdoll lies
// where it stood) within a moment, and stays down for the difficulty's countdown.
void Bot::SawKnockDown(game::Chaser& target) {
  for (int f = 0; f < 30; ++f) {
    Tick();
    if (!target.object().activeInHierarchy()) break;
  }
  if (target.object().activeInHierarchy()) return;
  for (size_t i = 0; i < chasers_.size(); ++i)
    if (chasers_[i] == &target && i < sightings_.size()) {
      ++knockDowns_;
      sightings_[i].downAt = t_;
      sightings_[i].downUntil =
          t_ + game::ChaserRespawner::CountdownFor(e_.settings().GetInt("Difficulty"));
      Log("saw " + target.object().name + " go down");
    }
}

// A look round before he sets off: a quarter turn at a time, a moment each, back to where
// he faced. At most every few seconds.
void Bot::LookAround() {
  if (t_ - lookedAround_ < kLookAroundEvery || !ControlsOn()) return;
  lookedAround_ = t_;
  ReleaseKeys();
  Object* camObj = ObjectField(control_, "playerCamera");
  const Vec3 fwd = player_->transform.forward();
  const float yaw = std::atan2(fwd.x, fwd.z);
  for (int k = 1; k <= 4; ++k) {
    const float a = yaw + glm::radians(90.f * float(k));
    const Vec3 eye = camObj ? camObj->transform.position() : player_->transform.position();
    Face(Vec3(eye.x + std::sin(a) * 3.f, eye.y, eye.z + std::cos(a) * 3.f));
    Wait(0.1);
  }
}

void Bot::ForgetEnemies() {
  dayStart_ = t_ + 18.6;  // the controls come back then
  for (Sighting& s : sightings_) {
    const double down = s.downUntil, at = s.downAt;
    s = Sighting{};
    s.downUntil = down;
    s.downAt = at;
  }
  doorNoises_.clear();
  threats_.clear();
}

}  // namespace lh::endurance
