#pragma once
// Keyframed local pose of one object: the animator's own object or a named descendant.
//
// Positions are local to the parent, in metres; rotations are local Euler angles in degrees
// (the same convention as lh::Euler). Between keys both channels interpolate linearly, the
// angles component by component, so a key pair 0 -> 270 turns three quarters the long way
// round, as authored. Before the first key and after the last the end keys hold. A channel
// without keys is left alone, so a door track may key only its rotation.
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace lh {

class TransformTrack {
 public:
  struct Key {
    float time;  // seconds from the start of the clip, >= 0
    Vec3 value;  // metres (position) or degrees (rotation)
  };

  TransformTrack() = default;
  // target: name of a descendant of the animated object ("" = the object itself).
  explicit TransformTrack(std::string target) : target(std::move(target)) {}

  std::string target;
  std::vector<Key> positionKeys;  // kept sorted by time
  std::vector<Key> rotationKeys;  // kept sorted by time

  // Adds keys (a key at an existing time replaces it). Negative times are clamped to 0.
  TransformTrack& Position(float time, Vec3 localPosition);
  TransformTrack& Rotation(float time, Vec3 localEulerDeg);
  // Both channels at once.
  TransformTrack& Pose(float time, Vec3 localPosition, Vec3 localEulerDeg);

  bool hasPosition() const { return !positionKeys.empty(); }
  bool hasRotation() const { return !rotationKeys.empty(); }
  // Time of the last key of either channel, seconds (0 for an empty track).
  float duration() const;
  // Channel values at time t (seconds). Only meaningful when the channel has keys.
  Vec3 SamplePosition(float t) const;
  Vec3 SampleRotation(float t) const;

 private:
  static void Insert(std::vector<Key>& keys, float time, Vec3 value);
  static Vec3 Sample(const std::vector<Key>& keys, float t);
};

// A named set of tracks played together (a door swing, a camera move).
struct AnimationClip {
  std::string name;
  // Seconds; 0 means the longest track's duration.
  float length = 0.f;
  std::vector<TransformTrack> tracks;

  float duration() const;
};

}  // namespace lh
