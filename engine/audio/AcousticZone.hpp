#pragma once
// Marks a trigger volume as a room that sounds a certain way. While a collider that carries
// the live AudioListener (on its own object or a child, such as the head camera) overlaps the
// volume, the AudioSystem plays that room's reverb (AudioSystem::EnterZone): of overlapping
// zones the one entered last wins, and in a gap between zones the last room stays.
// Needs a trigger collider on the same object.
#include "engine/audio/RoomAcoustics.hpp"
#include "engine/core/Component.hpp"

namespace lh {

class AcousticZone : public Component {
 public:
  AcousticZone() = default;
  explicit AcousticZone(RoomAcoustics room) : room(room) {}

  RoomAcoustics room = RoomAcoustics::Dry;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisable() override;

 private:
  bool Carries(const Collider& other) const;
};

}  // namespace lh
