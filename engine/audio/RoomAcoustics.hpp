#pragma once
// The kinds of room a listener can stand in, each with its own reverb (AudioSystem::setRoom,
// AcousticZone). Dry is no reverb at all.
#include <string_view>

namespace lh {

enum class RoomAcoustics {
  Dry,       // no reverb
  Tiled,     // a bathroom or kitchen: short, bright, ringing
  Concrete,  // a basement: long, dark echo
  Garage,    // a large hard shed: long, flutters
  Wooden,    // furnished rooms with boards and plaster: short and soft
  OpenAir,   // outdoors: a faint, distant tail
};

// "dry", "tiled", "concrete", "garage", "wooden", "open-air".
std::string_view RoomAcousticsName(RoomAcoustics r);

}  // namespace lh
