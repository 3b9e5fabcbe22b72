/*
 * Keeps the list of playing voices, decides how loud each one is and which room is heard, and
 * mirrors the result to an OpenAL device and, while capturing, to a WAV file. AudioSource calls
 * add or release voices at once, but the device is told in OnPhase. That step settles listener,
 * room, dead voices and occlusion first, then updates the device, mixes the capture, and last
 * moves the voice positions on. Positions are counted in samples by this model, so they advance
 * the same with no backend.
 */
#include "engine/audio/AudioSystem.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#include <AL/efx.h>
// Guards all effects code; where it is not defined, efx_ stays false and the backend plays without
// reverb or filters.
#define LH_AUDIO_EFX 1
#endif
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/audio/AcousticZone.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioOccluder.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"

namespace lh {

// The device side of the mix. The model in AudioSystem decides what plays; a backend only
// mirrors it, so the null device (no backend at all) keeps the very same state.
struct AudioSystem::Backend {
  virtual ~Backend() = default;
  // Starts clip at offset seconds; returns a handle, 0 when the device could not take it.
  virtual uint32_t Start(const std::shared_ptr<const AudioClip>& clip, double offset,
                         bool loop) = 0;
  // lowPass: high-frequency gain of the voice's filter, 0..1 (1 = unfiltered).
  virtual void Update(uint32_t h, float gain, float pitch, bool loop, bool spatial, Vec3 pos,
                      float lowPass) = 0;
  virtual void Room(RoomAcoustics r) = 0;
  virtual bool effects() const = 0;
  virtual void Hold(uint32_t h, bool held) = 0;
  virtual void Stop(uint32_t h) = 0;
  virtual void Listener(Vec3 pos, Vec3 forward, Vec3 up) = 0;
};

namespace {

// Our space is left-handed (+x right, +y up, +z forward); OpenAL's is right-handed.
Vec3 ToAl(Vec3 v) { return {v.x, v.y, -v.z}; }

#if LH_AUDIO_EFX
// The reverb of each room kind (the standard EFX reverb's parameters; delays in seconds).
struct Reverb {
  // ReverbFor fills this by position, so the order of the members must match its lists.
  float density, diffusion, gain, gainHF, decay, decayHFRatio, reflections, reflectionsDelay, late,
      lateDelay, airAbsorptionHF;
};
Reverb ReverbFor(RoomAcoustics r) {
  switch (r) {
    case RoomAcoustics::Tiled:
      return {0.17f, 1.f, 0.316f, 0.251f, 1.49f, 0.54f, 0.653f, 0.007f, 3.273f, 0.011f, 0.994f};
    case RoomAcoustics::Concrete:
      return {1.f, 0.6f, 0.316f, 0.40f, 2.7f, 0.79f, 0.30f, 0.013f, 1.60f, 0.020f, 0.994f};
    case RoomAcoustics::Garage:
      return {1.f, 1.f, 0.316f, 0.70f, 1.65f, 1.2f, 0.208f, 0.008f, 0.80f, 0.012f, 0.994f};
    case RoomAcoustics::Wooden:
      return {0.43f, 1.f, 0.316f, 0.592f, 0.40f, 0.83f, 0.150f, 0.002f, 1.062f, 0.003f, 0.994f};
    case RoomAcoustics::OpenAir:
      return {0.2f, 0.21f, 0.316f, 0.10f, 1.49f, 0.5f, 0.058f, 0.179f, 0.109f, 0.100f, 0.994f};
    case RoomAcoustics::Dry:
      break;
  }
  // Dry lands here, as would a value outside the enum: overall, reflection and late gains are all
  // 0, so no reverb is heard.
  return {1.f, 1.f, 0.f, 1.f, 0.1f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f};
}

// The extension's entry points, loaded from the device.
struct Efx {
  LPALGENEFFECTS genEffects = nullptr;
  LPALDELETEEFFECTS deleteEffects = nullptr;
  LPALEFFECTI effecti = nullptr;
  LPALEFFECTF effectf = nullptr;
  LPALGENAUXILIARYEFFECTSLOTS genSlots = nullptr;
  LPALDELETEAUXILIARYEFFECTSLOTS deleteSlots = nullptr;
  LPALAUXILIARYEFFECTSLOTI sloti = nullptr;
  LPALAUXILIARYEFFECTSLOTF slotf = nullptr;
  LPALGENFILTERS genFilters = nullptr;
  LPALDELETEFILTERS deleteFilters = nullptr;
  LPALFILTERI filteri = nullptr;
  LPALFILTERF filterf = nullptr;
  ALuint effect = 0, slot = 0;

  template <class F>
  static bool Load(F& f, const char* name) {
    f = reinterpret_cast<F>(alGetProcAddress(name));
    return f != nullptr;
  }
  // Loads the entry points and makes the one reverb and its slot; false leaves nothing made.
  bool Init() {
    // The chain stops at the first entry point that fails to load. Nothing has been generated by
    // then, so there is nothing to free.
    if (!(Load(genEffects, "alGenEffects") && Load(deleteEffects, "alDeleteEffects") &&
          Load(effecti, "alEffecti") && Load(effectf, "alEffectf") &&
          Load(genSlots, "alGenAuxiliaryEffectSlots") &&
          Load(deleteSlots, "alDeleteAuxiliaryEffectSlots") &&
          Load(sloti, "alAuxiliaryEffectSloti") && Load(slotf, "alAuxiliaryEffectSlotf") &&
          Load(genFilters, "alGenFilters") && Load(deleteFilters, "alDeleteFilters") &&
          Load(filteri, "alFilteri") && Load(filterf, "alFilterf")))
      return false;
    // Clears any older error, so that the check below reports on these calls alone.
    alGetError();
    genEffects(1, &effect);
    effecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    genSlots(1, &slot);
    if (alGetError() != AL_NO_ERROR) {
      Free();
      return false;
    }
    return true;
  }
  // Zero marks an object that was not made, which lets Init call this after a partial failure.
  void Free() {
    if (slot) deleteSlots(1, &slot);
    if (effect) deleteEffects(1, &effect);
    slot = effect = 0;
  }
  void SetRoom(RoomAcoustics r) {
    const Reverb v = ReverbFor(r);
    effectf(effect, AL_REVERB_DENSITY, v.density);
    effectf(effect, AL_REVERB_DIFFUSION, v.diffusion);
    effectf(effect, AL_REVERB_GAIN, v.gain);
    effectf(effect, AL_REVERB_GAINHF, v.gainHF);
    effectf(effect, AL_REVERB_DECAY_TIME, v.decay);
    effectf(effect, AL_REVERB_DECAY_HFRATIO, v.decayHFRatio);
    effectf(effect, AL_REVERB_REFLECTIONS_GAIN, v.reflections);
    effectf(effect, AL_REVERB_REFLECTIONS_DELAY, v.reflectionsDelay);
    effectf(effect, AL_REVERB_LATE_REVERB_GAIN, v.late);
    effectf(effect, AL_REVERB_LATE_REVERB_DELAY, v.lateDelay);
    effectf(effect, AL_REVERB_AIR_ABSORPTION_GAINHF, v.airAbsorptionHF);
    // The slot copies the effect when it is attached, so attach it after every change.
    sloti(slot, AL_EFFECTSLOT_EFFECT, ALint(effect));
    slotf(slot, AL_EFFECTSLOT_GAIN, r == RoomAcoustics::Dry ? 0.f : 1.f);
  }
};
#endif

class AlBackend final : public AudioSystem::Backend {
 public:
  static std::unique_ptr<AlBackend> Open(std::string& name) {
    // Without a sound device OpenAL Soft and the sound servers behind it (ALSA, PulseAudio,
    // JACK) print 9 to 13 lines of their own; we say it once ourselves. A player who sets
    // ALSOFT_LOGLEVEL to see why still sees all of it.
    static const bool userAsked = std::getenv("ALSOFT_LOGLEVEL") != nullptr;
    // Returns before stderr is touched, so the library's own messages reach the player.
    if (userAsked) return OpenDevice(name);
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Flushed before the switch so that text already buffered still goes to the real stderr, and
    // again before switching back so that nothing written meanwhile leaks out.
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only when both descriptors are valid; without a saved copy stderr could not be
    // restored. If either call failed, the device opens with its messages visible.
    if (saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    auto backend = OpenDevice(name);
    std::fflush(stderr);
    if (saved >= 0 && null >= 0) ::dup2(saved, STDERR_FILENO);
    if (saved >= 0) ::close(saved);
    if (null >= 0) ::close(null);
    return backend;
  }

  static std::unique_ptr<AlBackend> OpenDevice(std::string& name) {
    ALCdevice* dev = alcOpenDevice(nullptr);
    if (!dev) return nullptr;
    ALCcontext* ctx = alcCreateContext(dev, nullptr);
    // A context can exist and still fail to become current, so it is destroyed here if present,
    // before the device it belongs to.
    if (!ctx || !alcMakeContextCurrent(ctx)) {
      if (ctx) alcDestroyContext(ctx);
      alcCloseDevice(dev);
      return nullptr;
    }
    auto b = std::unique_ptr<AlBackend>(new AlBackend(dev, ctx));
#if LH_AUDIO_EFX
    // Runs after the context became current, since the entry points and effect objects are
    // obtained through it. Init is skipped when the extension is absent.
    b->efx_ = alcIsExtensionPresent(dev, "ALC_EXT_EFX") && b->fx_.Init();
    if (b->efx_) b->fx_.SetRoom(RoomAcoustics::Dry);
#endif
    if (!b->efx_)
      Log::Write("sound: the device has no effects extension; rooms and doors play dry");
    // We compute the fall-off ourselves (the offline mixer uses the same numbers); OpenAL
    // only pans.
    alDistanceModel(AL_NONE);
    const ALCchar* n = alcGetString(dev, ALC_DEVICE_SPECIFIER);
    name = n ? n : "OpenAL";
    return b;
  }

  // The order matters: OpenAL refuses to delete a buffer that is still attached to a source, so
  // playing and pooled sources go first, then buffers, then filters and the effect. The context
  // must stay current until all of those are gone.
  ~AlBackend() override {
    for (auto& [src, _] : live_) alSourceStop(src);
    std::vector<ALuint> all;
    for (auto& [src, _] : live_) all.push_back(src);
    all.insert(all.end(), pool_.begin(), pool_.end());
    if (!all.empty()) alDeleteSources(ALsizei(all.size()), all.data());
    for (auto& [_, entry] : buffers_) alDeleteBuffers(1, &entry.second);
#if LH_AUDIO_EFX
    if (efx_) {
      for (auto& [_, f] : filters_) fx_.deleteFilters(1, &f);
      fx_.Free();
    }
#endif
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(ctx_);
    alcCloseDevice(dev_);
  }

  // Reuses a source that Stop put in the pool before asking the device for a new one. The source's
  // own name serves as the handle, and 0 tells the caller that the device had no room.
  uint32_t Start(const std::shared_ptr<const AudioClip>& clip, double offset, bool loop) override {
    const ALuint buf = BufferFor(clip);
    if (!buf) return 0;
    ALuint src = 0;
    if (!pool_.empty()) {
      src = pool_.back();
      pool_.pop_back();
    } else {
      alGetError();
      alGenSources(1, &src);
      if (alGetError() != AL_NO_ERROR || src == 0) return 0;  // out of device voices
    }
    alSourcei(src, AL_BUFFER, ALint(buf));
    alSourcei(src, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(src, AL_SEC_OFFSET, float(offset));
    alSourcePlay(src);
    live_[src] = true;
    return src;
  }

  bool effects() const override { return efx_; }

  void Room(RoomAcoustics r) override {
#if LH_AUDIO_EFX
    if (efx_) fx_.SetRoom(r);
#else
    (void)r;
#endif
  }

  void Update(uint32_t h, float gain, float pitch, bool loop, bool spatial, Vec3 pos,
              float lowPass) override {
    const ALuint src = h;
#if LH_AUDIO_EFX
    if (efx_) {
      // Each device source gets one filter on first use and keeps it through the pool, so reuse
      // creates no further filters.
      ALuint& f = filters_[src];
      if (!f) {
        fx_.genFilters(1, &f);
        fx_.filteri(f, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
      }
      fx_.filterf(f, AL_LOWPASS_GAIN, 1.f);
      fx_.filterf(f, AL_LOWPASS_GAINHF, std::clamp(lowPass, 0.f, 1.f));
      // A source copies the filter's settings when it is attached, so it has to be attached again
      // after each change for the new gain to be heard.
      alSourcei(src, AL_DIRECT_FILTER, ALint(f));
      // Only sounds in the room reach its reverb; 2D sounds (music, the interface) stay dry.
      alSource3i(src, AL_AUXILIARY_SEND_FILTER, spatial ? ALint(fx_.slot) : AL_EFFECTSLOT_NULL, 0,
                 ALint(f));
    }
#else
    (void)lowPass;
#endif
    alSourcef(src, AL_GAIN, gain);
    // OpenAL does not accept a pitch of 0, hence the lower bound; OnPhase holds a voice whose
    // pitch is 0 instead of letting it creep along at 0.01.
    alSourcef(src, AL_PITCH, std::clamp(pitch, 0.01f, 3.f));
    alSourcei(src, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcei(src, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    // A 2D voice sits at the origin relative to the listener, so it is not panned as the listener
    // moves or turns.
    const Vec3 p = spatial ? ToAl(pos) : Vec3(0.f);
    alSource3f(src, AL_POSITION, p.x, p.y, p.z);
  }

  void Hold(uint32_t h, bool held) override {
    if (held)
      alSourcePause(ALuint(h));
    else
      alSourcePlay(ALuint(h));
  }

  void Stop(uint32_t h) override {
    const ALuint src = h;
    // A handle that is not live is ignored. Without this a second Stop would put the same source
    // in the pool twice and two voices would end up sharing it.
    if (!live_.erase(src)) return;
    alSourceStop(src);
    alSourcei(src, AL_BUFFER, 0);
    pool_.push_back(src);
  }

  void Listener(Vec3 pos, Vec3 forward, Vec3 up) override {
    const Vec3 p = ToAl(pos), f = ToAl(forward), u = ToAl(up);
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    const ALfloat orient[6] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListenerfv(AL_ORIENTATION, orient);
  }

 private:
  AlBackend(ALCdevice* d, ALCcontext* c) : dev_(d), ctx_(c) {}

  // Converts a clip to 16 bits once and reuses the buffer for later voices. The key is the clip's
  // address, which cannot pass to another clip while the map holds its shared pointer.
  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.second;
    std::vector<int16_t> pcm(clip->samples.size());
    for (size_t i = 0; i < pcm.size(); ++i)
      pcm[i] = int16_t(std::lround(std::clamp(clip->samples[i], -1.f, 1.f) * 32767.f));
    ALuint buf = 0;
    alGetError();
    alGenBuffers(1, &buf);
    alBufferData(buf, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(int16_t)),
                 AudioClip::kSampleRate);
    if (alGetError() != AL_NO_ERROR) {
      if (buf) alDeleteBuffers(1, &buf);
      return 0;
    }
    buffers_[clip.get()] = {clip, buf};  // keeps the clip alive while the buffer exists
    return buf;
  }

  ALCdevice* dev_;
  ALCcontext* ctx_;
  std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, ALuint>> buffers_;
  std::map<ALuint, bool> live_;
  std::vector<ALuint> pool_;
  bool efx_ = false;
#if LH_AUDIO_EFX
  Efx fx_;
  std::map<ALuint, ALuint> filters_;  // each device source's low-pass
#endif
};

// Writes byte by byte, low byte first as WAV requires, whatever the byte order of the machine.
void Put16(std::FILE* f, uint16_t v) {
  const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
  std::fwrite(b, 1, 2, f);
}
void Put32(std::FILE* f, uint32_t v) {
  const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  std::fwrite(b, 1, 4, f);
}

// 16-bit mono PCM header for dataBytes of samples.
void WriteWavHeader(std::FILE* f, uint32_t dataBytes) {
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size leaves out its own 8 bytes: the header is 44 bytes long, so 36 of them count
  // besides the samples.
  Put32(f, 36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 1);  // mono
  Put32(f, AudioClip::kSampleRate);
  // Bytes per second: 44100 samples of 2 bytes, 88200.
  Put32(f, AudioClip::kSampleRate * 2);
  Put16(f, 2);
  Put16(f, 16);
  std::fwrite("data", 1, 4, f);
  Put32(f, dataBytes);
}

}  // namespace

// A headless engine opens no device and prints nothing about it; backend_ stays null, and the rest
// of the class tests for that.
AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
  if (!engine.headless) {
    backend_ = AlBackend::Open(deviceName_);
    if (!backend_) {
      deviceName_ = "null";
      // The one line a player without sound needs, on the console as well as in the log.
      const char* line = "sound: no audio device could be opened; the game runs silent";
      Log::Write(line);
      std::fprintf(stderr, "lockhouse: %s\n", line);
    }
  }
}

// Voices are released while the backend still exists, because Release hands their handles back to
// it. The capture is closed first, which completes its header.
AudioSystem::~AudioSystem() {
  StopCapture();
  for (Voice& v : voices_) Release(v);
  voices_.clear();
  backend_.reset();
}

bool AudioSystem::hasDevice() const { return backend_ != nullptr; }
bool AudioSystem::hasEffects() const { return backend_ && backend_->effects(); }

void AudioSystem::EnterZone(AcousticZone& z, Component& body) {
  // The newest entry goes to the back, where ResolveRoom begins its search.
  zones_.push_back({z.SharedFromThis(), body.SharedFromThis()});
  ResolveRoom();
}

void AudioSystem::ExitZone(AcousticZone& z, Component* body) {
  // Also sweeps out entries whose zone or body has gone. A null body matches every body in the
  // zone, which is how a disabled zone leaves the list.
  std::erase_if(zones_, [&](const ZoneEntry& e) {
    auto zc = e.zone.lock();
    auto bc = e.body.lock();
    return !zc || !bc || zc->destroyed() || bc->destroyed() ||
           (zc.get() == &z && (!body || bc.get() == body));
  });
  ResolveRoom();
}

void AudioSystem::ResolveRoom() {
  const AudioListener* l = listener();
  // Without a live listener both the room and the remembered zone stay as they are.
  if (!l) return;
  for (auto it = zones_.rbegin(); it != zones_.rend(); ++it) {
    auto zc = it->zone.lock();
    auto bc = it->body.lock();
    if (!zc || !bc || zc->destroyed() || bc->destroyed()) continue;
    // Climbs from the listener to the root, so a body counts when the listener is on its object or
    // on any descendant, such as a camera on a walking character.
    for (const Object* o = &l->object(); o; o = o->parent())
      if (o == &bc->object()) {
        // A scene's setRoom holds until the listener's zone changes.
        if (zc.get() != roomZone_) room_ = static_cast<AcousticZone*>(zc.get())->room;
        roomZone_ = zc.get();
        return;
      }
  }
  roomZone_ = nullptr;  // in no zone: the last room stays
}

// Works out afresh what each source sounds like through the occluders, starting from its own
// lowPass, so muffling ends as soon as nothing is in the way. Two doors with lowPass 0.2 and gain
// 0.7 turn an unfiltered source into 0.2 * 0.2 = 0.04 and 0.7 * 0.7 = 0.49.
void AudioSystem::Occlude(Vec3 lp, bool hasListener) {
  for (Voice& v : voices_) {
    if (v.done) continue;
    AudioSource& s = *v.source;
    float lowPass = s.lowPass_, gain = 1.f;
    const Vec3 to = s.transform().position() - lp;
    const float d = glm::length(to);
    // A source practically at the listener is skipped, as the ray would have no usable direction.
    if (hasListener && s.spatialBlend() > 0.f && d > 1e-3f) {
      for (const RaycastHit& h : Physics::RaycastAll(s.scene(), lp, to, d)) {
        if (h.collider->isTrigger) continue;
        const AudioOccluder* o = h.object->GetComponent<AudioOccluder>();
        if (!o || !o->isActiveAndEnabled()) continue;
        lowPass *= std::clamp(o->lowPass, 0.f, 1.f);
        gain *= std::clamp(o->gain, 0.f, 1.f);
      }
    }
    s.heardLowPass_ = lowPass;
    s.heardGain_ = gain;
  }
}

void AudioSystem::setMasterVolume(float v) {
  master_ = std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}

AudioListener* AudioSystem::listener() const {
  // Searches from the newest, so when that listener is disabled the one enabled before it takes
  // over again.
  for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
    auto c = it->lock();
    if (c && c->isActiveAndEnabled()) return static_cast<AudioListener*>(c.get());
  }
  return nullptr;
}

// Uses the fall-off of Gain but leaves out master volume and occlusion, so a cue is as strong with
// the sound turned down. With no listener the attenuation is 0, and a fully 3D source gets gain 0.
void AudioSystem::NoteCaption(const AudioSource& src, float scale) {
  float g = src.mute ? 0.f : src.volume() * scale;
  const float blend = src.spatialBlend();
  if (blend > 0.f) {
    float atten = 0.f;
    if (const AudioListener* l = listener()) {
      const float minD = std::max(src.minDistance, 1e-3f);
      const float maxD = std::max(src.maxDistance, minD);
      const float d = glm::length(src.transform().position() - l->transform().position());
      atten = minD / std::clamp(d, minD, maxD);
    }
    g *= 1.f + (atten - 1.f) * blend;
  }
  // The serial goes up with each cue and is not reused when old cues are dropped from the front.
  captions_.push_back({++captionSerial_, src.caption, g});
  while (captions_.size() > kCaptionCues) captions_.pop_front();
}

void AudioSystem::AddListener(AudioListener& l) {
  // Drops the listener's earlier entry too, so enabling it again moves it to the back and makes it
  // the current one.
  std::erase_if(listeners_, [&](const std::weak_ptr<Component>& w) {
    auto c = w.lock();
    return !c || c.get() == &l || c->destroyed();
  });
  listeners_.push_back(l.SharedFromThis());
}

// Adds the voice to the model alone; OnPhase asks the device for a handle when it next runs.
void AudioSystem::StartVoice(AudioSource& src, std::shared_ptr<const AudioClip> clip, bool oneShot,
                             float scale) {
  Voice v;
  v.owner = src.SharedFromThis();
  v.source = &src;
  v.clip = std::move(clip);
  v.oneShot = oneShot;
  v.scale = scale;
  voices_.push_back(std::move(v));
}

// Marks the voice without erasing it, so callers may use this while looping over voices_; they
// erase the done ones afterwards.
void AudioSystem::Release(Voice& v) {
  if (v.handle && backend_) backend_->Stop(v.handle);
  v.handle = 0;
  v.done = true;
}

void AudioSystem::StopVoices(const AudioSource& src, bool mainOnly) {
  for (Voice& v : voices_)
    if (v.source == &src && !v.owner.expired() && (!mainOnly || !v.oneShot)) Release(v);
  std::erase_if(voices_, [](const Voice& v) { return v.done; });
}

bool AudioSystem::HasVoice(const AudioSource& src) const {
  for (const Voice& v : voices_)
    if (v.source == &src && !v.done && !v.owner.expired()) return true;
  return false;
}

float AudioSystem::MainVoiceTime(const AudioSource& src) const {
  for (const Voice& v : voices_)
    if (v.source == &src && !v.oneShot && !v.done && !v.owner.expired())
      return float(v.pos / AudioClip::kSampleRate);
  return 0.f;
}

bool AudioSystem::Alive(const Voice& v) const {
  auto c = v.owner.lock();
  return c && !c->destroyed() && c->isActiveAndEnabled();
}

bool AudioSystem::Held(const Voice& v) const {
  return v.source->paused_ || (paused_ && !v.source->ignoreListenerPause);
}

float AudioSystem::Gain(const Voice& v, Vec3 listenerPos) const {
  const AudioSource& s = *v.source;
  if (s.mute) return 0.f;
  float g = master_ * s.volume() * v.scale * s.heardGain_;
  const float blend = s.spatialBlend();
  if (blend > 0.f) {
    // The floor avoids a division by zero, and raising maxD to at least minD keeps the bounds of
    // std::clamp in order.
    const float minD = std::max(s.minDistance, 1e-3f);
    const float maxD = std::max(s.maxDistance, minD);
    const float d = glm::length(s.transform().position() - listenerPos);
    const float atten = minD / std::clamp(d, minD, maxD);
    // Blends between full volume and the attenuated one. With minDistance 1 at 4 m atten is 0.25;
    // blend 1 multiplies by 0.25, blend 0.5 by 1 - 0.75 * 0.5 = 0.625.
    g *= 1.f + (atten - 1.f) * blend;
  }
  return g;
}

void AudioSystem::Mix(float dt, Vec3 listenerPos) {
  captureTime_ += dt;
  const uint64_t target = uint64_t(std::llround(captureTime_ * AudioClip::kSampleRate));
  if (target <= captureWritten_) return;
  const size_t n = size_t(target - captureWritten_);
  mixBuf_.assign(n, 0.f);
  for (const Voice& v : voices_) {
    if (v.done || Held(v)) continue;
    const std::vector<float>& x = v.clip->samples;
    const double frames = double(x.size());
    if (frames <= 0) continue;
    const float g = Gain(v, listenerPos);
    const double step = v.source->pitch();
    if (g <= 0.f || step <= 0.0) continue;
    const bool loop = !v.oneShot && v.source->loop;
    // Works on a copy; OnPhase moves the voice itself on after the mix.
    double pos = v.pos;
    for (size_t i = 0; i < n; ++i, pos += step) {
      if (pos >= frames) {
        if (!loop) break;
        pos = std::fmod(pos, frames);
      }
      const size_t i0 = size_t(pos);
      // The sample after the last one is the first for a loop, which joins the ends smoothly, and
      // the last one again otherwise.
      const size_t i1 = i0 + 1 < x.size() ? i0 + 1 : (loop ? 0 : i0);
      const float f = float(pos - double(i0));
      // Interpolates linearly: position 2.25 takes 0.75 of sample 2 and 0.25 of sample 3.
      mixBuf_[i] += g * (x[i0] + (x[i1] - x[i0]) * f);
    }
  }
  for (float s : mixBuf_) {
    // Clamped after summing, because several voices together can exceed 1 and would wrap round in
    // 16 bits.
    const long q = std::lround(std::clamp(s, -1.f, 1.f) * 32767.f);
    Put16(capture_, uint16_t(int16_t(q)));
  }
  captureWritten_ = target;
}

void AudioSystem::OnPhase(Phase phase, float) {
  if (phase != Phase::Sound) return;
  const float dt = engine_.time().unscaledDeltaTime;

  Vec3 lp(0.f), lf = kForward, lu = kUp;
  if (AudioListener* l = listener()) {
    lp = l->transform().position();
    lf = l->transform().forward();
    lu = l->transform().up();
  }
  const bool hasListener = listener() != nullptr;
  if (backend_) backend_->Listener(lp, lf, lu);
  // Repeated every frame because the live listener can change without any zone being entered or
  // left.
  ResolveRoom();
  if (backend_ && room_ != deviceRoom_) backend_->Room(room_);
  deviceRoom_ = room_;

  // Has to come before the steps below, which read the source through a raw pointer that is valid
  // only while its owner lives.
  for (Voice& v : voices_)
    if (!v.done && (!Alive(v) || v.clip->samples.empty())) Release(v);
  Occlude(lp, hasListener);

  // The device mirrors the state at the start of this frame's stretch of sound.
  if (backend_)
    for (Voice& v : voices_) {
      if (v.done) continue;
      const AudioSource& s = *v.source;
      const bool loop = !v.oneShot && s.loop;
      // Pitch 0 counts as held on the device, matching the model, whose position does not move at
      // that rate.
      const bool held = Held(v) || s.pitch() <= 0.f;
      if (!v.handle) {
        // Starts at the model's position, so a voice the device turned down earlier joins in at
        // the right place when a later frame succeeds.
        v.handle = backend_->Start(v.clip, v.pos / AudioClip::kSampleRate, loop);
        v.held = false;
      }
      if (!v.handle) continue;
      backend_->Update(v.handle, Gain(v, lp), s.pitch(), loop, s.spatialBlend() >= 0.5f,
                       s.transform().position(), s.heardLowPass_);
      // Sent on a change only: alSourcePlay on a source that is already playing would restart it
      // from the beginning.
      if (held != v.held) {
        backend_->Hold(v.handle, held);
        v.held = held;
      }
    }

  // Must precede the advance below, since the mix starts from where each voice stood at the
  // beginning of the frame.
  if (capture_) Mix(dt, lp);

  for (Voice& v : voices_) {
    if (v.done || Held(v)) continue;
    const double frames = double(v.clip->samples.size());
    // For example, 0.02 s at pitch 1.5 moves the voice 0.02 * 44100 * 1.5 = 1323 samples.
    v.pos += double(dt) * AudioClip::kSampleRate * v.source->pitch();
    if (v.pos >= frames) {
      if (!v.oneShot && v.source->loop)
        v.pos = std::fmod(v.pos, frames);
      else
        Release(v);
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return v.done; });
}

void AudioSystem::OnSceneChanged(Scene* scene) {
  if (scene) return;  // the new scene's sources have already started their voices
  // With no scene, the device sources go back to the pool before the list is cleared; room_ keeps
  // its value.
  for (Voice& v : voices_) Release(v);
  voices_.clear();
  listeners_.clear();
  zones_.clear();
  roomZone_ = nullptr;
}

bool AudioSystem::StartCapture(const std::string& path) {
  StopCapture();
  capture_ = std::fopen(path.c_str(), "wb");
  if (!capture_) return false;
  // The length is not known yet, so a header with size 0 holds the place until StopCapture.
  WriteWavHeader(capture_, 0);
  captureTime_ = 0.0;
  captureWritten_ = 0;
  return true;
}

void AudioSystem::StopCapture() {
  if (!capture_) return;
  const uint64_t bytes = captureWritten_ * 2;
  const uint32_t dataBytes = bytes > 0xFFFFFFF0u ? 0xFFFFFFF0u : uint32_t(bytes);
  // Goes back to overwrite the first header with one of the same length, leaving the samples after
  // it untouched.
  std::fseek(capture_, 0, SEEK_SET);
  WriteWavHeader(capture_, dataBytes);
  std::fclose(capture_);
  capture_ = nullptr;
}

}  // namespace lh
