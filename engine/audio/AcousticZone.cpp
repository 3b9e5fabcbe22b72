#include "engine/audio/AcousticZone.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"

namespace lh {

std::string_view RoomAcousticsName(RoomAcoustics r) {
  switch (r) {
    case RoomAcoustics::Dry:
      return "dry";
    case RoomAcoustics::Tiled:
      return "tiled";
    case RoomAcoustics::Concrete:
      return "concrete";
    case RoomAcoustics::Garage:
      return "garage";
    case RoomAcoustics::Wooden:
      return "wooden";
    case RoomAcoustics::OpenAir:
      return "open-air";
  }
  return "dry";
}

bool AcousticZone::Carries(const Collider& other) const {
  // The listener need not be live yet: the first overlap starts in the scene's first frame,
  // and a camera's listener may take over later (AudioSystem keeps the body and checks).
  return other.object().GetComponentInChildren<AudioListener>() != nullptr;
}

void AcousticZone::OnTriggerEnter(Collider& other) {
  if (Carries(other)) engine().service<AudioSystem>().EnterZone(*this, other);
}

void AcousticZone::OnTriggerExit(Collider& other) {
  // The body may be gone with its object (destroyed inside the zone): forget it either way.
  if (AudioSystem* s = engine().findService<AudioSystem>()) s->ExitZone(*this, &other);
}

void AcousticZone::OnDisable() {
  if (AudioSystem* s = engine().findService<AudioSystem>()) s->ExitZone(*this);
}

LH_REGISTER_CLASS(AcousticZone) {
  ClassInfo& info = Registry::instance().add("AcousticZone", typeid(AcousticZone));
  FieldInfo f;
  f.name = "roomName";
  f.get = [](Component& c) {
    return FieldValue(std::string(RoomAcousticsName(static_cast<AcousticZone&>(c).room)));
  };
  info.fields[f.name] = f;
  info.fieldOrder.push_back(f.name);
}

}  // namespace lh
