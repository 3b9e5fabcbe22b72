#pragma once
// Captions in the house: the words for the sounds that carry meaning, put on the house's
// own sound sources (AudioSource::caption), one Captions strip at the bottom of the canvas,
// and a "Captions" switch in the pause menu. Runs after every Wire and Link pass (the sound
// sources it captions are set by them). Running it again changes nothing.
namespace lh {
class Object;
class Scene;
}  // namespace lh

namespace lh::game {

struct HouseBuild;
class Captions;

void WireCaptions(HouseBuild& h);
// The same on a built house scene whose canvas root is canvas.
Captions& CaptionHouse(Scene& scene, Object& canvas);

}  // namespace lh::game
