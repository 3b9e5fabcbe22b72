#pragma once
// The ten hand items' house objects in the five preset groups, and the escape gates they lie
// behind. Tests walk the built scene with these tables.
#include <array>
#include <string>

#include "engine/core/Math.hpp"

namespace lh::game {

struct ItemKind {
  const char* object;  // house object and template name ("BatteryObj")
  const char* tag;     // look tag ("Battery")
};
inline constexpr std::array<ItemKind, 10> kItems = {{{"BatteryObj", "Battery"},
                                                     {"ChainCutterObj", "chaincutter"},
                                                     {"KeyObj", "oldkey"},
                                                     {"SecretkeyObj", "secretkey"},
                                                     {"ScrewdriverObj", "screwdriver"},
                                                     {"PadlockKeyObj", "padlock"},
                                                     {"BookObj", "teddy"},
                                                     {"HammerObj", "hammer"},
                                                     {"GunObj", "shotgun"},
                                                     {"LeverObj", "lever"}}};

// The group objects under "Presets", in the order of Presets' Preset11 ... Preset55.
inline constexpr std::array<const char*, 5> kPresetGroups = {"Preset11", "Preset22", "Preset33",
                                                             "Preset44", "Preset55"};

// Where the five groups put each item (world positions), in kItems order.
extern const std::array<std::array<Vec3, 10>, 5> kItemSpots;

}  // namespace lh::game
