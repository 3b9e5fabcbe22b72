/*
 * Makes numbered trigger zones under a parent object, gives each the component that acts on the
 * player, and records it in the HouseBuild lists, which later calls search to refuse a repeated
 * number.
 */
#include "game/scenes/house/ZoneBuilder.hpp"

#include "game/player/CrouchBlock.hpp"
#include "game/player/MapLimits.hpp"
#include "game/scenes/house/HouseKit.hpp"

namespace lh::game {

CrouchZoneParts& BuildCrouchZone(HouseBuild& h, Object& parent, int n, const char* name,
                                 Vec3 centre, Vec3 size) {
  const std::string thing = "crouch zone " + std::to_string(n);
  // Both checks run before anything is created, so a refused number leaves no stray zone in the
  // scene or the list.
  if (n < 1 || n > 5) throw HouseError(thing, parent.name, "crouch zones are numbered 1-5");
  for (const CrouchZoneParts& other : h.crouchZones)
    if (other.number == n) throw HouseError(thing, parent.name, "built already");
  Object& zone = kit::Zone(h.scene, &parent, name, "Untagged", centre, size);
  h.crouchZones.push_back({n, zone, zone.AddComponent<CrouchBlock>()});
  return h.crouchZones.back();
}

MapLimitParts& BuildMapLimit(HouseBuild& h, Object& parent, int n, Vec3 centre, Vec3 size) {
  const std::string thing = "map limit " + std::to_string(n);
  for (const MapLimitParts& other : h.mapLimits)
    if (other.number == n) throw HouseError(thing, parent.name, "built already");
  // The number goes into the object's name: BuildYard passes i + 1 for i from 0 to 7, giving
  // MapLimit1 to MapLimit8.
  Object& zone =
      kit::Zone(h.scene, &parent, "MapLimit" + std::to_string(n), "Untagged", centre, size);
  // The number is stored with the parts because the duplicate check above compares it.
  h.mapLimits.push_back({n, zone, zone.AddComponent<MapLimits>()});
  return h.mapLimits.back();
}

}  // namespace lh::game
