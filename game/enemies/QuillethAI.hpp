#pragma once
// The ghost: walks to the player while unwatched; once in the player camera's view with a
// clear line of sight it stands, drains health, fills the screen with static and turns the
// player toward it until it leaves the view. At zero health it kills.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class Animator;
class AudioSource;
class Camera;
class Collider;
class Image;
class SkinnedMeshRenderer;
class NavMeshAgent;
class Rigidbody;
class Slider;
}  // namespace lh

namespace lh::game {

class CameraFollow;
class CharacterControl;
class CrouchBlock;
class DaysManager;
class HidePlayer;
class Lookat;
class QuillethRaycast;

class QuillethAI : public Component {
 public:
  Ref<lh::NavMeshAgent> ai;
  Ref<lh::SkinnedMeshRenderer> quillethMesh;
  float m_speed = 0.f;
  float staticIncreaseRate = 0.f, staticDecreaseRate = 0.f;
  float soundIncreaseRate = 0.f, soundDecreaseRate = 0.f;
  float healthIncreaseRate = 0.f;
  float healthDecreaseRate = 0.f;
  float catchDistance = 0.f;  // unused
  float playerHealth = 100.f;
  Ref<lh::Slider> healthSlider;
  Ref<Object> player;
  Ref<Object> quillethMainTransform;
  Ref<Object> jumpscareCam;
  Ref<Object> blackscreen;  // unused
  Vec3 dest{0.f};
  int randNum = 0, randNum2 = 0, teleportChance = 0, token = 0;  // unused
  int token3 = 0;  // 1 once sent back after a gaze; 0 while watched
  int token4 = 0;  // 1 while a gaze runs
  bool usingHealthSlider = false;
  float aiDistance = 0.f;
  float staticAmount = 0.f;  // overlay opacity, 0..0.9
  float staticVolume = 0.f;  // 0..1
  Ref<Object> teleportDestinations;
  Ref<Object> teleportDestinations2;  // the return point
  Ref<QuillethRaycast> raycastScript;
  Ref<lh::Image> staticscreen;
  Vec4 staticOpacity{1.f};  // overlay colour; alpha replaced by staticAmount
  Ref<lh::AudioSource> staticSound;
  Ref<lh::AudioSource> jumpscareSound;
  Ref<lh::Camera> playerCam;
  Ref<Lookat> PlayerLook;
  Ref<CharacterControl> PlayerScript;
  Ref<lh::Rigidbody> JSRig;
  Ref<lh::Camera> JSCam;
  Ref<CameraFollow> Pos;
  Ref<lh::Collider> CamCol;
  Ref<lh::Animator> Shake;
  Ref<DaysManager> Days;                                   // unused
  Ref<Object> Crosshair, CrouchStand, Joystick, Settings;  // unused
  bool DontGoAway = false;
  Ref<HidePlayer> HideScript, HideScript2;
  float EnmyDIs = 0.f, TransDis = 0.f, TransDis2 = 0.f;
  Ref<CrouchBlock> CrouchBlocker1, CrouchBlocker2, CrouchBlocker3, CrouchBlocker4, CrouchBlocker5;
  Ref<HidePlayer> HideScript3;

  Routine resetQuilleth();

  // The mesh's bounds touch the player camera's view volume.
  bool InView() const;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace lh::game
