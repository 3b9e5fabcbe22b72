#pragma once
// The hiding-place builder: the trigger volume the player hides from (its HidePlayer script
// on it) and the point his hidden view sits at. Hiding place 1 and 2 are the beds ("Bed",
// "Bed2", views at "HideCamPoint1", "HideCamPoint2"), 3 the car ("CarHide", "CarSeat"): the
// order the chasers and the player's controller know them in.
//
// The hidden view itself carries a CharacterControl (the chasers set its look speed at a bed
// capture); it is made after the player rig, so an unqualified CharacterControl is the
// player's: BuildHideControls makes it, with the hide / leave prompts, once the rig exists.
#include <string>

#include "game/scenes/house/BuiltParts.hpp"
#include "game/scenes/house/HouseBuild.hpp"

namespace lh::game {

struct HidePlan {
  int number;        // 1-3
  std::string zone;  // the volume's name
  Vec3 centre;       // of the volume, in the frame of the volume's parent, m
  Vec3 size;         // full extents, m
  std::string view;  // the view point's name
  Vec3 viewAt;       // in the frame of the view's parent, m
};

// Builds the hiding place, its volume under zoneParent and its view point under viewParent
// (in room, named for errors), and keeps its parts in h.hides; fails the load naming it for a
// number out of 1-3 or built twice.
HideParts& BuildHidingPlace(HouseBuild& h, Object& zoneParent, Object& viewParent,
                            const std::string& room, const HidePlan& plan);

// A bed standing at at (room frame, m) turned by yaw degrees, its head toward -z: frame,
// mattress in cover's colour, pillow, headboard and legs, with room under it; the hiding
// volume over it and its view point at the mattress, 0.25 m up.
HideParts& BuildBed(HouseBuild& h, Object& room, int n, const std::string& name, Vec3 at, float yaw,
                    Vec3 cover);

// After the player rig: the hide / leave prompts of hiding place n ("HideButton<n>",
// "UnhideButton<n>" under group), its hidden view "HideCam<n>" at its view point, and the
// HidePlayer's links to the player's parts.
void BuildHideControls(HouseBuild& h, HideParts& place, Object& group);

}  // namespace lh::game
