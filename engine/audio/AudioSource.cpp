/*
 * Starts, stops and reports on the sound of one scene object, while the voices themselves live in
 * the AudioSystem service. Play and PlayOneShot ask the service for a voice and then note the
 * caption; Stop, also reached through OnDisable, takes the voices away. Pausing just sets a flag
 * that the service reads when it runs its sound phase. The registration at the end exposes
 * settings, calls and read-only state by name.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace lh {

namespace {
// NaN and both infinities give lo, not the nearer bound: setVolume(infinity) results in 0, not 1.
// std::clamp alone would let a NaN through into the mix.
float ClampFinite(float v, float lo, float hi) {
  return std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
}
}  // namespace

// paused_ and the two heard values are left out on purpose of the list, so a copy begins unpaused
// with both heard gains at 1, whatever the original was doing.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      mute(o.mute),
      ignoreListenerPause(o.ignoreListenerPause),
      minDistance(o.minDistance),
      maxDistance(o.maxDistance),
      caption(o.caption),
      volume_(o.volume_),
      pitch_(o.pitch_),
      spatialBlend_(o.spatialBlend_),
      lowPass_(o.lowPass_) {}

AudioSystem* AudioSource::system() const { return &engine().service<AudioSystem>(); }

void AudioSource::setVolume(float v) { volume_ = ClampFinite(v, 0.f, 1.f); }
void AudioSource::setPitch(float p) { pitch_ = ClampFinite(p, 0.f, 3.f); }
void AudioSource::setSpatialBlend(float b) { spatialBlend_ = ClampFinite(b, 0.f, 1.f); }
void AudioSource::setLowPass(float g) { lowPass_ = ClampFinite(g, 0.f, 1.f); }

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  AudioSystem* s = system();
  // Only the previous main voice ends here; one-shots already sounding on this source carry on.
  s->StopVoices(*this, /*mainOnly=*/true);
  paused_ = false;
  s->StartVoice(*this, clip, /*oneShot=*/false, 1.f);
  if (!caption.empty()) s->NoteCaption(*this, 1.f);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  const float scale = ClampFinite(volumeScale, 0.f, 1.f);
  // The scale is stored with the voice and volume() is multiplied in later, so setVolume still
  // affects a one-shot that is already sounding.
  system()->StartVoice(*this, std::move(oneShot), /*oneShot=*/true, scale);
  if (!caption.empty()) system()->NoteCaption(*this, scale);
}

void AudioSource::Stop() {
  paused_ = false;
  // The service is looked up with findService and tested, so stopping does no more than clear the
  // flag when there is none.
  if (AudioSystem* s = engine().findService<AudioSystem>()) s->StopVoices(*this);
}

void AudioSource::Pause() { paused_ = true; }
void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const {
  const AudioSystem* s = engine().findService<AudioSystem>();
  if (!s || !s->HasVoice(*this)) return false;
  return !paused_ && !(s->paused() && !ignoreListenerPause);
}

bool AudioSource::isPaused() const {
  const AudioSystem* s = engine().findService<AudioSystem>();
  if (!s || !s->HasVoice(*this)) return false;
  return paused_ || (s->paused() && !ignoreListenerPause);
}

float AudioSource::time() const {
  const AudioSystem* s = engine().findService<AudioSystem>();
  // Reports the main clip's position; a source with nothing but one-shots sounding gives 0.
  return s ? s->MainVoiceTime(*this) : 0.f;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

LH_REGISTER_CLASS(AudioSource) {
  r.field("loop", &AudioSource::loop);
  r.field("playOnAwake", &AudioSource::playOnAwake);
  r.field("mute", &AudioSource::mute);
  r.field("ignoreListenerPause", &AudioSource::ignoreListenerPause);
  r.field("minDistance", &AudioSource::minDistance);
  r.field("maxDistance", &AudioSource::maxDistance);
  r.field("caption", &AudioSource::caption);
  r.op("Play", &AudioSource::Play);
  r.op("Stop", &AudioSource::Stop);
  r.op("Pause", &AudioSource::Pause);
  r.op("UnPause", &AudioSource::UnPause);

  // Fields that go through the clamping setters, and read-only state.
  ClassInfo& info = Registry::instance().add("AudioSource", typeid(AudioSource));
  // Passing nullptr as set leaves f.set empty, which makes the field read-only. A given setter
  // expects the value to hold a float.
  auto add = [&info](const std::string& name, FieldValue (*get)(AudioSource&),
                     void (*set)(AudioSource&, float)) {
    FieldInfo f;
    f.name = name;
    f.get = [get](Component& c) { return get(static_cast<AudioSource&>(c)); };
    if (set)
      f.set = [set](Component& c, const FieldValue& v) {
        set(static_cast<AudioSource&>(c), std::get<float>(v));
      };
    info.fields[name] = std::move(f);
    info.fieldOrder.push_back(name);
  };
  add(
      "volume", [](AudioSource& s) { return FieldValue(s.volume()); },
      [](AudioSource& s, float v) { s.setVolume(v); });
  add(
      "pitch", [](AudioSource& s) { return FieldValue(s.pitch()); },
      [](AudioSource& s, float v) { s.setPitch(v); });
  add(
      "spatialBlend", [](AudioSource& s) { return FieldValue(s.spatialBlend()); },
      [](AudioSource& s, float v) { s.setSpatialBlend(v); });
  add(
      "lowPass", [](AudioSource& s) { return FieldValue(s.lowPass()); },
      [](AudioSource& s, float v) { s.setLowPass(v); });
  add(
      "heardLowPass", [](AudioSource& s) { return FieldValue(s.heardLowPass()); }, nullptr);
  add(
      "isPlaying", [](AudioSource& s) { return FieldValue(s.isPlaying()); }, nullptr);
  add(
      "isPaused", [](AudioSource& s) { return FieldValue(s.isPaused()); }, nullptr);
  add(
      "time", [](AudioSource& s) { return FieldValue(s.time()); }, nullptr);
  add(
      "clipName", [](AudioSource& s) { return FieldValue(s.clip ? s.clip->name : std::string()); },
      nullptr);
}

}  // namespace lh
