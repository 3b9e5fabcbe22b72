#pragma once
// The chasers' bone animation, keyed at load from pose functions of the chaser skeleton:
// "idle" (breathing, looking over the room), "walk" and "sprint" (gaits mixed by the ground
// speed, legs placed by solving each leg for where its foot must be, so a foot in stance
// stays put), "search" (stooped, head sweeping), "bed" (crouched, peering and reaching
// under a bed) and the one-shot "Jumpscare" (a lunge with the arms thrown wide and the jaw
// open). The walk's and the sprint's strides, metres per cycle, are in kWalkStride and
// kRunStride.
#include <memory>

#include "engine/anim/AnimatorController.hpp"
#include "game/scenes/house/ChaserRig.hpp"

namespace lh::game {

inline constexpr float kWalkPace = 1.6f;    // m/s at which the walk plays alone
inline constexpr float kRunPace = 4.f;      // m/s at which the run plays alone
inline constexpr float kWalkStride = 1.4f;  // metres per walking cycle (two steps)
inline constexpr float kRunStride = 2.4f;   // metres per running cycle

std::shared_ptr<AnimatorController> ChaserClips(const ChaserRig& rig);

}  // namespace lh::game
