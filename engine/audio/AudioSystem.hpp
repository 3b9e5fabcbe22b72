#pragma once
// The sound service (`engine.service<AudioSystem>()`), stepped in Phase::Sound.
//
// It owns every playing voice and is the one truth about what plays: positions advance by
// the unscaled frame time times the source's pitch. Output goes to an OpenAL device when
// the engine is not headless and a device opens; otherwise (headless runs, CI, a failed
// open) a null device keeps exactly the same state without output. A failed open says so in
// one line on standard error; the sound libraries' own lines are kept off the console unless
// ALSOFT_LOGLEVEL asks for them.
//
// The offline mixer renders the mixed mono output of the scene's voices (volume, master
// volume, distance fall-off) to a 16-bit 44100 Hz WAV file, headless or not.
//
// Rooms and doors: the reverb of the room the listener is in (setRoom, AcousticZone) and the
// low-pass of muffled sources (AudioSource::lowPass, AudioOccluder) go through OpenAL Soft's
// effects extension (ALC_EXT_EFX) when the device has it. Without it (the null device, the
// web build's OpenAL) the same state is kept and the sound plays dry; a device without the
// extension says so in one log line.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/RoomAcoustics.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Math.hpp"

namespace lh {

class AudioSource;
class AudioListener;
class AcousticZone;

class AudioSystem : public EngineService {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Global pause of all sound: while on, every source (except ignoreListenerPause ones)
  // reports paused and does not advance; off resumes them where they were.
  void setPaused(bool on) { paused_ = on; }
  bool paused() const { return paused_; }
  // Scales every voice, 0..1 (clamped).
  void setMasterVolume(float v);
  float masterVolume() const { return master_; }

  // True when sound goes to a real OpenAL device.
  bool hasDevice() const;
  // "null" for the null device, else the OpenAL device's name.
  const std::string& deviceName() const { return deviceName_; }

  // Starts writing the mix to a WAV file at path (replacing any capture running).
  // Returns false, capturing nothing, when the file cannot be created.
  bool StartCapture(const std::string& path);
  // Finishes the file (also done on destruction). Safe to call when not capturing.
  void StopCapture();
  bool capturing() const { return capture_ != nullptr; }

  // True when the device plays reverb and low-pass filters (ALC_EXT_EFX).
  bool hasEffects() const;

  // The room whose reverb plays: the zone the listener entered last among those it is still
  // in; after leaving every zone, the last room stays. setRoom sets it outright (until the
  // listener enters a zone). Dry at start.
  RoomAcoustics room() const { return room_; }
  void setRoom(RoomAcoustics r) { room_ = r; }

  // Voices sounding or held (clips and one-shots).
  int voiceCount() const { return int(voices_.size()); }
  // The listener that hears, nullptr when none is live.
  AudioListener* listener() const;

  // Captioned sounds as they start (AudioSource::caption), oldest first, the last
  // kCaptionCues of them. gain is how loud the listener hears it as it starts: the source's
  // volume and distance fall-off, leaving out the master volume (a player who turned the
  // sound down still reads the captions); 0 for a 3D sound with no listener live. serial
  // counts every cue since the engine started, from 1.
  struct CaptionCue {
    uint64_t serial = 0;
    std::string text;
    float gain = 0.f;
  };
  static constexpr size_t kCaptionCues = 16;
  const std::deque<CaptionCue>& captionCues() const { return captions_; }

  void OnPhase(Phase phase, float dt) override;
  void OnSceneChanged(Scene* scene) override;

  // --- used by AudioSource / AudioListener ---------------------------------------------
  void StartVoice(AudioSource& src, std::shared_ptr<const AudioClip> clip, bool oneShot,
                  float scale);
  void StopVoices(const AudioSource& src, bool mainOnly = false);
  bool HasVoice(const AudioSource& src) const;
  float MainVoiceTime(const AudioSource& src) const;
  void AddListener(AudioListener& l);
  void NoteCaption(const AudioSource& src, float scale);
  // body: the collider carrying an AudioListener that began or ended the overlap.
  void EnterZone(AcousticZone& z, Component& body);
  void ExitZone(AcousticZone& z, Component* body = nullptr);  // nullptr: every body

  struct Backend;  // the device behind the mix (OpenAL or null), defined in the .cpp

 private:
  struct Voice {
    std::weak_ptr<Component> owner;
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> clip;
    double pos = 0.0;  // samples into the clip
    bool oneShot = false;
    float scale = 1.f;
    uint32_t handle = 0;  // backend voice, 0 when none
    bool held = false;    // as last told to the backend
    bool done = false;
  };
  bool Alive(const Voice& v) const;
  bool Held(const Voice& v) const;
  float Gain(const Voice& v, Vec3 listenerPos) const;
  void Mix(float dt, Vec3 listenerPos);
  void Release(Voice& v);
  void Occlude(Vec3 listenerPos, bool hasListener);

  Engine& engine_;
  std::unique_ptr<Backend> backend_;
  std::string deviceName_ = "null";
  std::vector<Voice> voices_;
  std::vector<std::weak_ptr<Component>> listeners_;
  bool paused_ = false;
  float master_ = 1.f;
  std::deque<CaptionCue> captions_;
  uint64_t captionSerial_ = 0;
  RoomAcoustics room_ = RoomAcoustics::Dry;
  RoomAcoustics deviceRoom_ = RoomAcoustics::Dry;  // as last told to the backend
  // Zones and the listener-carrying bodies in them, oldest first; the newest whose body
  // carries the live listener sets the room.
  struct ZoneEntry {
    std::weak_ptr<Component> zone, body;
  };
  std::vector<ZoneEntry> zones_;
  const Component* roomZone_ = nullptr;  // the zone that set room_ last
  void ResolveRoom();

  // Capture state.
  std::FILE* capture_ = nullptr;
  double captureTime_ = 0.0;     // seconds captured so far (frame times)
  uint64_t captureWritten_ = 0;  // samples written
  std::vector<float> mixBuf_;
};

}  // namespace lh
