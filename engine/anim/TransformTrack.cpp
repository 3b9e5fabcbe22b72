/*
 * Builds keyframe channels and samples them. The chained adders go through Insert, which keeps a
 * channel sorted with one key per time; Sample needs that order for its binary search, and
 * duration() for reading the last key.
 */
#include "engine/anim/TransformTrack.hpp"

#include <algorithm>

namespace lh {

void TransformTrack::Insert(std::vector<Key>& keys, float time, Vec3 value) {
  time = std::max(time, 0.f);
  auto it = std::lower_bound(keys.begin(), keys.end(), time,
                             [](const Key& k, float t) { return k.time < t; });
  if (it != keys.end() && it->time == time)
    it->value = value;
  else
    keys.insert(it, Key{time, value});
}

TransformTrack& TransformTrack::Position(float time, Vec3 localPosition) {
  Insert(positionKeys, time, localPosition);
  return *this;
}

TransformTrack& TransformTrack::Rotation(float time, Vec3 localEulerDeg) {
  Insert(rotationKeys, time, localEulerDeg);
  return *this;
}

TransformTrack& TransformTrack::Pose(float time, Vec3 localPosition, Vec3 localEulerDeg) {
  Position(time, localPosition);
  return Rotation(time, localEulerDeg);
}

float TransformTrack::duration() const {
  float d = 0.f;
  if (!positionKeys.empty()) d = std::max(d, positionKeys.back().time);
  if (!rotationKeys.empty()) d = std::max(d, rotationKeys.back().time);
  return d;
}

Vec3 TransformTrack::Sample(const std::vector<Key>& keys, float t) {
  if (keys.empty()) return Vec3(0.f);
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Here t lies strictly between the first and last key times, so hi is neither begin() nor end()
  // and hi - 1 is valid. Keys at 1 s and 3 s sampled at 1.5 s give f = 0.25.
  auto hi = std::upper_bound(keys.begin(), keys.end(), t,
                             [](float v, const Key& k) { return v < k.time; });
  auto lo = hi - 1;
  const float span = hi->time - lo->time;
  const float f = span > 0.f ? (t - lo->time) / span : 1.f;
  return lo->value + (hi->value - lo->value) * f;
}

Vec3 TransformTrack::SamplePosition(float t) const { return Sample(positionKeys, t); }
Vec3 TransformTrack::SampleRotation(float t) const { return Sample(rotationKeys, t); }

float AnimationClip::duration() const {
  // A positive length wins even when it is shorter than the longest track; zero or less falls back
  // to the tracks.
  if (length > 0.f) return length;
  float d = 0.f;
  for (const auto& t : tracks) d = std::max(d, t.duration());
  return d;
}

}  // namespace lh
