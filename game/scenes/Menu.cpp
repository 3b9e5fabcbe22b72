/*
 * Builds the main menu scene in one pass: a foggy night view of a house, then the components that
 * run the menu, then the canvas with its pages, and last the links between them. Small helpers
 * wrap the general UI builders so that buttons, dropdowns, toggles and labels share one set of
 * colours. The components are created before the widgets they control, so their references stay
 * unset until the wiring at the end of BuildMenu. From there a press or a changed value travels
 * from a widget's event to a component's method. Several components hold references to the same
 * pictures, toggles and dropdown, so a change to one of those objects touches more than one of
 * them.
 */
#include "game/scenes/Menu.hpp"

#include <memory>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/flow/Captions.hpp"
#include "game/menu/Easy.hpp"
#include "game/menu/LogoMotion.hpp"
#include "game/menu/MainMenu.hpp"
#include "game/menu/MediumQuality.hpp"
#include "game/menu/MenuFlicker.hpp"
#include "game/menu/MenuKeys.hpp"
#include "game/menu/MusicToggle.hpp"
#include "game/menu/NosSelector.hpp"
#include "game/menu/QuillethSelector.hpp"
#include "game/menu/SensitivitySlider.hpp"
#include "game/menu/Tamberlo.hpp"
#include "game/menu/VorlaOrTobrek.hpp"

namespace lh::game {

namespace {

using ui::Place;

// The menu's colours: near black panels, bone-white text, dried-blood accents.
constexpr Vec4 kInk{0.86f, 0.82f, 0.76f, 1.f};
constexpr Vec4 kDimInk{0.6f, 0.56f, 0.52f, 1.f};
constexpr Vec4 kBlood{0.55f, 0.04f, 0.04f, 1.f};
// The fourth number is opacity: at 0.82 a little of the house still shows through the options
// panel.
constexpr Vec4 kPanel{0.03f, 0.025f, 0.03f, 0.82f};
constexpr Vec4 kButton{0.16f, 0.05f, 0.05f, 0.92f};
constexpr Vec4 kControl{0.1f, 0.09f, 0.1f, 0.95f};

// Makes one primitive and returns its renderer rather than its object, so a caller can go on to
// set the emission, as the lit window and the moon do. The angles are in degrees.
MeshRenderer& Prop(Scene& s, const char* name, PrimitiveType type, Vec3 pos, Vec3 scale, Vec3 color,
                   Vec3 euler = Vec3(0.f)) {
  Object& o = s.Create(name);
  o.transform.localPosition = pos;
  o.transform.localScale = scale;
  o.transform.localRotation = Euler(euler);
  return o.AddComponent<MeshRenderer>(type, color);
}

// The house across a dead lawn under a thin moon, seen through fog.
void BuildBackdrop(Scene& s) {
  // These settings are static, shared by whatever scene is up, so they go back to their defaults
  // first. After the assignments below, the reset would wipe them.
  RenderSettings::Reset();
  RenderSettings::ambientLight = Vec3(0.05f, 0.05f, 0.07f);
  RenderSettings::fog = true;
  RenderSettings::fogColor = Vec3(0.03f, 0.03f, 0.045f);
  RenderSettings::fogDensity = 0.045f;

  Prop(s, "Lawn", PrimitiveType::Plane, {0, 0, 10}, {8, 1, 8}, {0.07f, 0.09f, 0.06f});
  const Vec3 wall(0.22f, 0.2f, 0.19f);
  Prop(s, "HouseBody", PrimitiveType::Box, {0, 2.5f, 16}, {10, 5, 6}, wall);
  Prop(s, "HouseUpper", PrimitiveType::Box, {-1.5f, 6.2f, 16}, {6, 2.6f, 5.4f}, wall);
  // The two slabs lean against each other at 35 degrees. Their centres, -3.1 and 0.1, lie 1.6 to
  // either side of x = -1.5, the middle of HouseUpper, so moving the upper floor means moving both
  // by the same amount.
  Prop(s, "RoofLeft", PrimitiveType::Box, {-3.1f, 8.4f, 16}, {4.4f, 0.3f, 6}, {0.1f, 0.08f, 0.08f},
       {0, 0, 35});
  Prop(s, "RoofRight", PrimitiveType::Box, {0.1f, 8.4f, 16}, {4.4f, 0.3f, 6}, {0.1f, 0.08f, 0.08f},
       {0, 0, -35});
  // Set into the front by depth: the body's face is at z = 16 - 3 = 13, and a door 0.1 deep
  // centred at 12.95 ends exactly there. The upper floor's face is at 16 - 2.7 = 13.3, which is
  // why the windows upstairs sit at 13.25 instead.
  Prop(s, "Door", PrimitiveType::Box, {1.2f, 1.2f, 12.95f}, {1.3f, 2.4f, 0.1f},
       {0.08f, 0.05f, 0.04f});
  // One lit window upstairs, the others dark.
  auto& lit = Prop(s, "LitWindow", PrimitiveType::Box, {-2.6f, 6.3f, 13.25f}, {1.1f, 1.3f, 0.05f},
                   {0.9f, 0.55f, 0.25f});
  // Emission makes the glass bright by itself; the light it seems to throw on the wall comes from
  // WindowGlow below.
  lit.emission = 0.9f;
  for (float x : {-3.2f, 3.4f})
    Prop(s, "DarkWindow", PrimitiveType::Box, {x, 2.6f, 12.95f}, {1.2f, 1.4f, 0.05f},
         {0.02f, 0.02f, 0.03f});
  Prop(s, "DarkWindow", PrimitiveType::Box, {-0.4f, 6.3f, 13.25f}, {1.1f, 1.3f, 0.05f},
       {0.02f, 0.02f, 0.03f});
  // Dead trees.
  for (float x : {-8.f, 7.5f, 10.5f}) {
    // The depth follows x, so the trees don't stand in a row: x = -8 gives z = 9.4, 7.5 gives 12.5
    // and 10.5 gives 13.1.
    Prop(s, "Trunk", PrimitiveType::Cylinder, {x, 3.f, 11.f + x * 0.2f}, {0.35f, 3.f, 0.35f},
         {0.08f, 0.06f, 0.05f});
    // Uses the same depth formula as the trunk, so the two have to change together or the branch
    // floats free.
    Prop(s, "Branch", PrimitiveType::Cylinder, {x + 0.8f, 5.2f, 11.f + x * 0.2f},
         {0.12f, 1.4f, 0.12f}, {0.08f, 0.06f, 0.05f}, {0, 0, -40});
  }
  auto& moon =
      Prop(s, "Moon", PrimitiveType::Sphere, {9, 16, 40}, Vec3(2.2f), {0.75f, 0.78f, 0.85f});
  // The sphere is just a bright shape. The cold light on the scene is the separate Moonlight
  // object, so moving the moon does not turn the light.
  moon.emission = 0.7f;

  Object& windowGlow = s.Create("WindowGlow");
  // Shares the window's x and y but stands 0.85 in front of the glass (12.4 against 13.25),
  // outside the house, so the glow falls on the front wall.
  windowGlow.transform.localPosition = {-2.6f, 6.3f, 12.4f};
  auto& glow = windowGlow.AddComponent<Light>(LightType::Point);
  glow.color = {1.f, 0.6f, 0.3f};
  glow.range = 6.f;
  glow.intensity = 1.2f;
  // Gets both the light and the glass it seems to come from, so one component can drive the pair
  // together.
  MenuFlicker& flicker = windowGlow.AddComponent<MenuFlicker>();
  flicker.Lamp = Ref<Light>(&glow);
  flicker.Glass = Ref<MeshRenderer>(&lit);

  Object& moonlight = s.Create("Moonlight");
  // A directional light shines the same way everywhere, so just the rotation is set and the
  // position is left alone.
  moonlight.transform.localRotation = Euler(30, 20, 0);
  auto& ml = moonlight.AddComponent<Light>(LightType::Directional);
  ml.color = {0.45f, 0.5f, 0.75f};
  ml.intensity = 0.5f;

  Object& eye = s.Create("MenuCamera");
  eye.tag = "MainCamera";
  eye.transform.localPosition = {0.5f, 1.6f, -1.f};
  // A negative pitch tips the view upwards, which brings the roof and the upstairs windows into
  // the picture from a camera 1.6 above the lawn.
  eye.transform.localRotation = Euler(-8, 0, 0);
  Camera& cam = eye.AddComponent<Camera>();
  cam.fieldOfView = 55.f;
  // Clears to the near-black colour below instead of drawing a sky.
  cam.clearToSky = false;
  cam.backgroundColor = {0.01f, 0.01f, 0.02f};
}

// The whole menu is laid out inside the reference rectangle, so the canvas keeps all of it on
// screen at any window shape. Every pressable control is at least kTouch units tall: 7 mm on
// a 20:9 phone held sideways, where the height decides the scale (432 px for 68 mm). The page
// has no room to grow, so the DPI floor stays off here.
constexpr float kTouch = 110.f;
// Used for both the page's canvas and the focus frame's canvas. The two must scale alike, or a
// frame placed in one would not line up with a control in the other.
void FitMenuCanvas(Canvas& c) {
  c.expand = true;
  c.touchTargetUnits = kTouch;
  c.maxTouchBoost = 1.f;
}

// Text in the menu's ink colour, aligned to the left unless told otherwise. The colour comes
// before the alignment, so a centred label has to name its colour too.
Text& Label(Object& parent, const std::string& name, const Place& place, const std::string& text,
            float size, Vec4 color = kInk, TextAlign align = TextAlign::MiddleLeft) {
  return ui::MakeText(parent, name, place, text, size, color, align);
}

// The colour given is the button's face. The text is recoloured afterwards through the child named
// "Label"; if there is no such child or it has no text, the builder's own colour stays.
Button& MenuButton(Object& parent, const std::string& name, const Place& place,
                   const std::string& text, Vec4 color = kButton) {
  Button& b = ui::MakeButton(parent, name, place, text, color);
  if (Object* label = b.object().FindChild("Label"))
    if (Text* t = label->GetComponent<Text>()) t->color = kInk;
  return b;
}

// The value is the index of the entry shown at first, counted from 0. The colours set here cover
// the closed box, the rows of the open list and the locked state.
Dropdown& MenuDropdown(Object& parent, const std::string& name, const Place& place,
                       const std::vector<std::string>& options, int value) {
  Dropdown& d = ui::MakeDropdown(parent, name, place, options, value);
  if (auto* img = d.object().GetComponent<Image>()) img->color = kControl;
  // Opaque: the open list lies over the level's tip, whose text must not show through it.
  d.itemColor = {0.08f, 0.07f, 0.08f, 1.f};
  d.selectedItemColor = {0.3f, 0.06f, 0.06f, 1.f};
  d.itemTextColor = kInk;
  d.disabledColor = {0.6f, 0.6f, 0.6f, 0.35f};  // a locked choice fades
  return d;
}

// Starts switched on. The box and the mark are found by child name, and a missing one is skipped
// and keeps the builder's look.
Toggle& MenuToggle(Object& parent, const std::string& name, const Place& place,
                   const std::string& text) {
  Toggle& t = ui::MakeToggle(parent, name, place, text, true);
  if (Object* box = t.object().FindChild("Background"))
    if (auto* img = box->GetComponent<Image>()) img->color = kControl;
  if (Object* check = t.object().FindChild("Checkmark"))
    if (auto* img = check->GetComponent<Image>()) {
      // Making the mark the target graphic moves the state tint from the box to the mark, so
      // locking the toggle fades the mark while the box keeps its colour.
      img->color = Vec4(0.75f, 0.08f, 0.06f, 1.f);
      // A locked toggle shows its mark faded.
      t.targetGraphic = Ref<Graphic>(img);
      t.disabledColor = {0.6f, 0.6f, 0.6f, 0.3f};
    }
  return t;
}

// One piece of a picture, placed from the centre of its parent with y upwards. Pieces made later
// lie over earlier ones, so the drawing functions go from back to front. Raycasts are off so that
// a picture does not take a press.
Image& Part(Object& parent, const char* name, Vec2 pos, Vec2 size, Vec4 color,
            ImageShape shape = ImageShape::Rounded) {
  Image& img = ui::MakeImage(parent, name, Place::Centre(pos, size), color, shape);
  img.raycastTarget = false;
  return img;
}

// The pictures of the enemies, drawn from simple shapes: a framed portrait with the name below.
Object& Portrait(Object& parent, const std::string& name, Vec2 pos, const std::string& caption) {
  // Returns the outer frame's object, and the figure is added to that afterwards, so it lands on
  // top of the inner panel made here. The panel covers x from -85 to 85 and y from -90 to 110,
  // which is the room a figure has.
  Image& frame = ui::MakeImage(parent, name, Place::Centre(pos, {190, 250}),
                               Vec4(0.06f, 0.05f, 0.06f, 0.95f), ImageShape::Rounded);
  frame.raycastTarget = false;
  Part(frame.object(), "Frame", {0, 10}, {170, 200}, Vec4(0.12f, 0.1f, 0.1f, 1.f),
       ImageShape::Rect);
  Label(frame.object(), "Name", Place::At({0.5f, 0.f}, {0, 4}, {180, 40}), caption, 28.f, kDimInk,
        TextAlign::MiddleCenter);
  return frame.object();
}

// The head reaches down to y = 68 - 32 = 36 and the body up to -20 + 60 = 40, so they overlap by 4
// and leave no gap at the neck. The face comes last, over the head.
void DrawVorla(Object& p) {  // tall and thin, long arms, red eyes
  const Vec4 skin(0.42f, 0.4f, 0.38f, 1.f);
  Part(p, "Body", {0, -20}, {46, 120}, Vec4(0.2f, 0.18f, 0.17f, 1.f));
  Part(p, "ArmL", {-34, -30}, {12, 110}, skin);
  Part(p, "ArmR", {34, -30}, {12, 110}, skin);
  Part(p, "Head", {0, 68}, {54, 64}, skin, ImageShape::Circle);
  Part(p, "EyeL", {-11, 72}, {11, 11}, Vec4(0.9f, 0.05f, 0.03f, 1.f), ImageShape::Circle);
  Part(p, "EyeR", {11, 72}, {11, 11}, Vec4(0.9f, 0.05f, 0.03f, 1.f), ImageShape::Circle);
  Part(p, "Mouth", {0, 50}, {24, 5}, Vec4(0.05f, 0.f, 0.f, 1.f), ImageShape::Rect);
}

// The arms set the width limit: centred at 64 and 22 wide they end at x = 75, inside the panel's
// 85.
void DrawTobrek(Object& p) {  // broad and heavy, small head, yellow eyes
  const Vec4 skin(0.35f, 0.3f, 0.26f, 1.f);
  Part(p, "Body", {0, -22}, {110, 110}, Vec4(0.1f, 0.11f, 0.14f, 1.f));
  Part(p, "ArmL", {-64, -30}, {22, 90}, skin);
  Part(p, "ArmR", {64, -30}, {22, 90}, skin);
  Part(p, "Head", {0, 56}, {48, 48}, skin, ImageShape::Circle);
  Part(p, "EyeL", {-9, 60}, {9, 9}, Vec4(0.95f, 0.8f, 0.1f, 1.f), ImageShape::Circle);
  Part(p, "EyeR", {9, 60}, {9, 9}, Vec4(0.95f, 0.8f, 0.1f, 1.f), ImageShape::Circle);
}

// The mask is off centre at x = -18, so the eyes and the slit are placed around that point and not
// around 0. Moving the mask means shifting all three with it.
void DrawNos(Object& p) {  // hunched, a pale mask, violet eyes (as in the house)
  Part(p, "Body", {8, -30}, {80, 96}, Vec4(0.12f, 0.14f, 0.12f, 1.f));
  Part(p, "Hump", {14, 20}, {70, 50}, Vec4(0.12f, 0.14f, 0.12f, 1.f), ImageShape::Circle);
  Part(p, "Mask", {-18, 36}, {52, 58}, Vec4(0.78f, 0.76f, 0.7f, 1.f), ImageShape::Circle);
  Part(p, "EyeL", {-29, 42}, {10, 10}, Vec4(0.7f, 0.1f, 0.9f, 1.f), ImageShape::Circle);
  Part(p, "EyeR", {-9, 42}, {10, 10}, Vec4(0.7f, 0.1f, 0.9f, 1.f), ImageShape::Circle);
  Part(p, "Slit", {-18, 22}, {20, 4}, Vec4(0.1f, 0.f, 0.f, 1.f), ImageShape::Rect);
}

// The colour is partly transparent, so the backing shows through and the shapes look denser where
// they overlap.
void DrawQuilleth(Object& p) {  // a pale drifting shape with hollow eyes
  const Vec4 ghost(0.82f, 0.85f, 0.9f, 0.8f);
  Part(p, "Veil", {0, -10}, {96, 130}, ghost);
  // The veil ends at y = -10 - 65 = -75. Circles of radius 17 centred at -74 hang 16 below that,
  // and at 32 apart they just overlap, which gives a scalloped edge.
  for (float x : {-32.f, 0.f, 32.f}) Part(p, "Hem", {x, -74}, {34, 34}, ghost, ImageShape::Circle);
  Part(p, "Head", {0, 58}, {80, 80}, ghost, ImageShape::Circle);
  Part(p, "EyeL", {-16, 62}, {18, 24}, Vec4(0.02f, 0.02f, 0.03f, 1.f), ImageShape::Circle);
  Part(p, "EyeR", {16, 62}, {18, 24}, Vec4(0.02f, 0.02f, 0.03f, 1.f), ImageShape::Circle);
  Part(p, "Mouth", {0, 32}, {20, 30}, Vec4(0.02f, 0.02f, 0.03f, 1.f), ImageShape::Circle);
}

// A tip panel: the level's name and what it changes.
Object& Tip(Object& parent, const std::string& name, const std::string& title,
            const std::string& text) {
  // Each tip gets this same place, so one at most should be active or their texts lie over each
  // other. The panel spans y = 30 to 226, just below the closed difficulty dropdown, whose lower
  // edge is at 240.
  Image& panel = ui::MakeImage(parent, name, Place::Centre({-460, 128}, {760, 196}),
                               Vec4(0.07f, 0.03f, 0.03f, 0.9f), ImageShape::Rounded);
  panel.raycastTarget = false;
  Label(panel.object(), "Title", Place::At({0, 1}, {24, -12}, {700, 50}), title, 38.f, kBlood);
  // The text box starts 60 down and is 130 tall, so it ends at 190 of the panel's 196. Wrapping
  // breaks lines at 710 units but does not shrink the text, so a longer tip needs a taller panel.
  Text& body = Label(panel.object(), "Text", Place::At({0, 1}, {24, -60}, {710, 130}), text, 33.f,
                     kDimInk, TextAlign::UpperLeft);
  body.wrap = true;
  return panel.object();
}

// The state names are strings that have to match whatever plays them. Each of the two moves lasts
// 0.7 s.
std::shared_ptr<AnimatorController> LogoController() {
  // The logo rises to the top-left corner and shrinks on the way into the options, and comes
  // back on the way out. Position x, y in canvas units; z zooms (LogoMotion).
  auto c = std::make_shared<AnimatorController>("Logo");
  // Has no tracks, so this state moves nothing.
  c->AddState("Idle", 0.f);
  const Vec3 home(0.f), corner(-600.f, 250.f, -0.6f);
  // Overshoots and settles: at 0.45 s the logo is at y = 270, then it sinks to 250 by 0.7 s.
  c->AddState("testanim", 0.7f).tracks = {TransformTrack()
                                              .Position(0.f, home)
                                              .Position(0.45f, corner + Vec3(0, 20, 0))
                                              .Position(0.7f, corner)};
  // Starts from the exact point where testanim ends, so playing it after that one has finished
  // shows no jump. It dips 10 below home before settling.
  c->AddState("testanim2", 0.7f).tracks = {TransformTrack()
                                               .Position(0.f, corner)
                                               .Position(0.5f, home + Vec3(0, -10, 0))
                                               .Position(0.7f, home)};
  return c;
}

}  // namespace

// The locals here are references to objects created in the scene, kept so that the wiring at the
// end can hand them on. The order of the sections matters: components restore in the order they
// are added, and widgets made later lie over earlier ones.
void BuildMenu(Scene& s) {
  BuildBackdrop(s);

  // Components first, so the page switcher has set the main page and medium quality before
  // the option controls restore the stored choices.
  Object& menuObj = s.Create("MainMenu");
  MainMenu& menu = menuObj.AddComponent<MainMenu>();
  Object& options = s.Create("OptionControls");
  // The chaser choice and the enemy toggles restore themselves before the difficulty
  // dropdown, so Extreme and Nightmare force every enemy on over a stored "Tobrek only".
  VorlaOrTobrek& chasers = options.AddComponent<VorlaOrTobrek>();
  NosSelector& nos = options.AddComponent<NosSelector>();
  QuillethSelector& ghost = options.AddComponent<QuillethSelector>();
  Easy& easy = options.AddComponent<Easy>();
  MusicToggle& music = options.AddComponent<MusicToggle>();
  MediumQuality& quality = options.AddComponent<MediumQuality>();
  SensitivitySlider& sens = options.AddComponent<SensitivitySlider>();
  // Sits on this object and not on the caption band, which starts inactive.
  Captions& captions = options.AddComponent<Captions>();

  Object& musicObj = s.Create("MenuMusic");
  AudioSource& musicSource = musicObj.AddComponent<AudioSource>(Synth::Get(SynthSound::MusicLoop));
  musicSource.loop = true;
  // The source does not start by itself; MusicToggle gets a reference to it below. That link can
  // be made at once because the source, unlike the widgets, already exists.
  musicSource.playOnAwake = false;
  musicSource.setVolume(0.7f);
  music.Music = Ref<AudioSource>(&musicSource);

  Canvas& canvas = ui::MakeCanvas(s, "MenuCanvas");
  FitMenuCanvas(canvas);
  Object& root = canvas.object();
  // Made first so that it lies behind the other widgets, and it darkens the view of the house.
  ui::MakeImage(root, "Vignette", Place::Fill(), Vec4(0.f, 0.f, 0.f, 0.75f)).sprite = "vignette";
  // It covers the full canvas, so it must not take part in raycasts.
  root.FindChild("Vignette")->GetComponent<Image>()->raycastTarget = false;

  // --- main page ------------------------------------------------------------------------
  RectTransform& logoRect = ui::MakeRect(root, "Logo", Place::Centre({0, 220}, {1100, 300}));
  // The shadow, title and subtitle are children of this rectangle, so the animator added to it
  // carries them together.
  Object& logo = logoRect.object();
  // The same words as the title, made before it so they lie behind, and shifted 6 units right and
  // 6 down. A changed title has to be changed in both places.
  Label(logo, "Shadow", Place::Span({0, 0.3f}, {1, 1}), "LOCKHOUSE", 170.f, Vec4(0, 0, 0, 0.9f),
        TextAlign::MiddleCenter)
      .object()
      .GetComponent<RectTransform>()
      ->anchoredPosition = {6, -6};
  Label(logo, "Title", Place::Span({0, 0.3f}, {1, 1}), "LOCKHOUSE", 170.f, kBlood,
        TextAlign::MiddleCenter);
  Label(logo, "Subtitle", Place::Span({0, 0}, {1, 0.3f}), "five days.  no way out.", 44.f, kDimInk,
        TextAlign::MiddleCenter);
  Animator& logoAnim = logo.AddComponent<Animator>(LogoController());
  logo.AddComponent<LogoMotion>();

  Button& play = MenuButton(root, "PlayButton", Place::Centre({0, -90}, {520, 120}), "PLAY");
  Button& quit = MenuButton(root, "QuitButton", Place::Centre({0, -240}, {520, 110}), "QUIT",
                            Vec4(0.1f, 0.08f, 0.09f, 0.92f));
  // Anchored to the lower right corner, 60 in and 50 up, while the two buttons above are placed
  // from the centre.
  Button& credits = MenuButton(root, "CreditsButton", Place::At({1, 0}, {-60, 50}, {300, kTouch}),
                               "Credits", Vec4(0.1f, 0.08f, 0.09f, 0.92f));

  // --- options page ---------------------------------------------------------------------
  RectTransform& toggles = ui::MakeRect(root, "Toggles", Place::Fill());
  // Fills its parent, so places measured from the centre mean the same here as directly under the
  // root, and switching this one object off hides the whole group. The quality and enemy groups
  // below work the same way.
  Object& tg = toggles.object();
  // The options backdrop shows and hides with the gameplay options.
  ui::MakeImage(tg, "OptionsBackdrop", Place::Centre({0, -35}, {1860, 900}), kPanel,
                ImageShape::Rounded)
      .raycastTarget = false;
  // The left column stacks from here: the label spans y = 355 to 395, the dropdown 240 to 350 and
  // the tip 30 to 226. Changing one height moves the limits of the next.
  Label(tg, "DifficultyLabel", Place::Centre({-460, 375}, {760, 40}), "DIFFICULTY", 36.f, kDimInk);
  // A choice is known by its position in the list, Easy being 0 and Practice 5. Inserting or
  // reordering entries changes what the later numbers mean.
  Dropdown& diff = MenuDropdown(tg, "DifficultyDropdown", Place::Centre({-460, 295}, {760, kTouch}),
                                {"Easy", "Normal", "Hard", "Extreme", "Nightmare", "Practice"}, 0);
  Object& tipEasy = Tip(tg, "TipboxEasy", "Easy",
                        "Slow chasers that lose you quickly. A chaser you knock down stays down "
                        "for two minutes. No creaking boards.");
  Object& tipNormal = Tip(tg, "TipboxNormal", "Normal",
                          "Faster chasers and a hungrier ghost. Two floorboards creak and call "
                          "them to you.");
  Object& tipHard = Tip(tg, "TipboxHard", "Hard",
                        "Quick chasers, four creaking boards, and only a minute of quiet after "
                        "you knock one down.");
  Object& tipExtreme = Tip(tg, "TipboxExtreme", "Extreme",
                           "Everything hunts you. Extra locks bar the way out and every board "
                           "creaks.");
  // The tips are not made in the order of the dropdown's entries, which does no harm: they are
  // handed over below as named references, not by position.
  Object& tipPractice = Tip(tg, "TipboxPractice", "Practice",
                            "No chasers. Learn the rooms while you can: the ghost still walks "
                            "the house unless you switch it off.");
  Object& tipNightmare = Tip(tg, "TipboxNightmare", "Nightmare",
                             "They see you from across the house and run you down. Nothing can "
                             "be switched off.");
  // Until the dropdown restores the stored level the page reads as Easy, its first entry.
  for (Object* tip : {&tipNormal, &tipHard, &tipExtreme, &tipPractice, &tipNightmare})
    tip->SetActive(false);
  Label(tg, "SensLabel", Place::Centre({-460, 5}, {760, 40}), "LOOK SPEED", 36.f, kDimInk);
  // A finger-tall slider drawn as a thinner bar: the bar lies behind, the slider's clear
  // rectangle takes the press.
  ui::MakeImage(tg, "SensBar", Place::Centre({-460, -75}, {720, kTouch * 0.4f}), kControl,
                ImageShape::Rounded)
      .raycastTarget = false;
  // The pause menu's look speed slider uses the same range, 0.2 to 6. Keep the two in step, or a
  // speed chosen in one could lie outside the other.
  Slider& slider =
      ui::MakeSlider(tg, "SensitivitySlider", Place::Centre({-460, -75}, {720, kTouch}), 0.2f, 6.f,
                     SensitivitySlider::kDefaultSens);
  if (auto* img = slider.object().GetComponent<Image>()) img->color = Vec4(0.f);
  // Makes the handle 0.8 * 110 = 88 units, twice the thickness of the bar.
  if (Object* handle = slider.object().FindChild("Handle"))
    handle->GetComponent<RectTransform>()->sizeDelta = Vec2(kTouch * 0.8f);
  if (Object* fill = slider.object().FindChild("Fill")) {
    fill->GetComponent<Image>()->color = Vec4(0.5f, 0.05f, 0.04f, 1.f);
    RectTransform& frt = *fill->GetComponent<RectTransform>();
    // Anchors from 0.3 to 0.7 take the middle 40 percent of the 110 units, which is 44, the same
    // as the bar behind. A change to the bar's factor of 0.4 needs new anchors here.
    frt.anchorMin.y = 0.3f;
    frt.anchorMax.y = 0.7f;
  }
  Toggle& musicToggle =
      MenuToggle(tg, "MusicToggle", Place::Centre({-720, -210}, {280, kTouch}), "Music");

  // A group of its own under the root, because the menu gets a separate reference to it. It still
  // shares a row with the music toggle: that ends at x = -580, the label starts at -565 and the
  // dropdown runs from -360 to -80.
  RectTransform& qualityGroup = ui::MakeRect(root, "QualityToggles", Place::Fill());
  Object& qg = qualityGroup.object();
  Label(qg, "QualityLabel", Place::Centre({-465, -210}, {200, kTouch}), "QUALITY", 36.f, kDimInk);
  // Starts at entry 1, Medium. No listener is attached yet, so setting the first value here calls
  // nothing.
  Dropdown& qualityDrop =
      MenuDropdown(qg, "QualityDropdown", Place::Centre({-220, -210}, {280, kTouch}),
                   {"Low", "Medium", "High"}, 1);

  RectTransform& enemies = ui::MakeRect(root, "EnemiesToggles", Place::Fill());
  Object& eg = enemies.object();
  // An inner group that can be hidden apart from the rest of the enemy page. The chaser dropdown
  // and the NOS toggle belong to it; the portraits and the ghost toggle hang on the outer group
  // and stay when this one goes.
  RectTransform& parent = ui::MakeRect(eg, "ChaserControls", Place::Fill());
  Object& pg = parent.object();
  Label(pg, "ChasersLabel", Place::Centre({440, 375}, {800, 40}), "CHASERS", 36.f, kDimInk);
  Dropdown& both = MenuDropdown(pg, "ChaserDropdown", Place::Centre({440, 295}, {800, kTouch}),
                                {"Vorla and Tobrek", "Vorla only", "Tobrek only"}, 0);
  // Four portraits 190 wide at steps of 200 leave gaps of 10. They span x = 45 to 835, centred on
  // 440 like the dropdown above them.
  Object& vorlaPic = Portrait(eg, "VorlaPicture", {140, 98}, "Vorla");
  DrawVorla(vorlaPic);
  Object& tobrekPic = Portrait(eg, "TobrekPicture", {340, 98}, "Tobrek");
  DrawTobrek(tobrekPic);
  Object& nosPic = Portrait(eg, "NosPicture", {540, 98}, "NOS");
  DrawNos(nosPic);
  Object& ghostPic = Portrait(eg, "QuillethPicture", {740, 98}, "Quilleth");
  DrawQuilleth(ghostPic);
  Toggle& nosToggle =
      MenuToggle(pg, "NosToggle", Place::Centre({240, -90}, {400, kTouch}), "NOS hunts");
  // Its parent is the outer group on purpose: the Practice tip promises that the ghost can be
  // switched off, so this toggle must not vanish along with the chaser controls.
  Toggle& ghostToggle =
      MenuToggle(eg, "QuillethToggle", Place::Centre({640, -90}, {400, kTouch}), "Ghost walks");
  // Not an enemy choice: it stays with the gameplay options whatever the difficulty hides.
  Toggle& captionsToggle =
      MenuToggle(tg, "CaptionsToggle", Place::Centre({440, -215}, {800, kTouch}), "Captions");

  Button& back = MenuButton(root, "BackButton", Place::Centre({-650, -405}, {380, kTouch}), "BACK",
                            Vec4(0.1f, 0.08f, 0.09f, 0.92f));

  // Inside the gameplay options group, so the start button goes with them once pressed; built
  // last so the keyboard reaches it last.
  Button& start = MenuButton(tg, "StartButton", Place::Centre({620, -405}, {460, kTouch}), "START");

  // --- loading --------------------------------------------------------------------------
  Text& loading = Label(root, "LoadingText", Place::Centre({0, 0}, {1200, 160}),
                        "LOADING...\nthe house is waiting", 64.f, kInk, TextAlign::MiddleCenter);

  // --- credits --------------------------------------------------------------------------
  Image& creditPage = ui::MakeImage(root, "CreditMenu", Place::Centre({0, 20}, {1200, 800}),
                                    Vec4(0.03f, 0.02f, 0.025f, 0.95f), ImageShape::Rounded);
  Object& cp = creditPage.object();
  Label(cp, "Title", Place::At({0.5f, 1}, {0, -40}, {1000, 90}), "CREDITS", 72.f, kBlood,
        TextAlign::MiddleCenter);
  Label(
      cp, "Text", Place::At({0.5f, 1}, {0, -150}, {1000, 260}),
      "LOCKHOUSE\nA game about five nights in a locked house.\n\nDesign, code, sound and pictures\n"
      "by the lockhouse team.",
      36.f, kInk, TextAlign::UpperCenter);
  Button& close = MenuButton(cp, "CloseButton", Place::At({0.5f, 0}, {0, 50}, {360, kTouch}),
                             "CLOSE", Vec4(0.1f, 0.08f, 0.09f, 0.92f));
  cp.SetActive(false);  // opened by the credits entry
  // Not a child of the credits page, so hiding the page does not hide these links; the menu gets
  // its own reference to them. Made after the page, they lie over it, between its text, which ends
  // at y = 10, and the close button, which starts at -220.
  RectTransform& links = ui::MakeRect(root, "Tamberlo", Place::Centre({0, -150}, {1000, kTouch}));
  Object& lk = links.object();
  lk.AddComponent<Tamberlo>();
  // The two buttons are tied to opposite ends of a row 1000 wide, and at 480 each they leave a gap
  // of 40.
  Button& channel =
      MenuButton(lk, "ChannelButton", Place::At({0, 0.5f}, {0, 0}, {480, kTouch}), "Video channel");
  Button& community = MenuButton(lk, "CommunityButton", Place::At({1, 0.5f}, {0, 0}, {480, kTouch}),
                                 "Community chat");

  // --- captions: nothing in the menu carries one yet, but a captioned sound would show here
  Image& captionBand = ui::MakeImage(root, "CaptionBand", Place::At({0.5f, 0}, {0, 24}, {1100, 70}),
                                     Vec4(0.f, 0.f, 0.f, 0.7f), ImageShape::Rounded);
  captionBand.raycastTarget = false;
  Text& captionLine = Label(captionBand.object(), "CaptionLine", Place::Fill(6.f), "", 40.f, kInk,
                            TextAlign::MiddleCenter);
  // Switched off while there is nothing to show, since the empty band would still be visible as a
  // dark bar.
  captionBand.object().SetActive(false);

  // --- keyboard focus frame, above the dropdowns' lists ---------------------------------
  Canvas& focusCanvas = ui::MakeCanvas(s, "FocusCanvas", 31000);
  FitMenuCanvas(focusCanvas);
  RectTransform& frame =
      ui::MakeRect(focusCanvas.object(), "FocusFrame", Place::Centre({0, 0}, {10, 10}));
  const Vec4 frameColor(0.9f, 0.15f, 0.1f, 1.f);
  // Each edge stretches along one side of the frame: a size of 0 there means as long as the frame,
  // and 5 is the thickness. The pivot lies on the same side as the anchors, so the edge grows
  // inwards. The border therefore fits whatever size the frame is given, and the 10 by 10 it
  // starts with is just a placeholder.
  struct Edge {
    const char* name;
    Vec2 min, max, pivot, size;
  } edges[] = {{"Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 5}},
               {"Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}},
               {"Left", {0, 0}, {0, 1}, {0, 0.5f}, {5, 0}},
               {"Right", {1, 0}, {1, 1}, {1, 0.5f}, {5, 0}}};
  for (const Edge& e : edges) {
    Place p;
    p.anchorMin = e.min;
    p.anchorMax = e.max;
    p.pivot = e.pivot;
    p.size = e.size;
    // The frame lies above the controls it surrounds, so its edges must let presses through.
    ui::MakeImage(frame.object(), e.name, p, frameColor).raycastTarget = false;
  }
  frame.object().SetActive(false);
  // Lives on an object of its own because the frame it is given starts inactive.
  MenuKeys& keys = s.Create("MenuKeys").AddComponent<MenuKeys>();
  keys.Highlight = Ref<RectTransform>(&frame);
  keys.BackButton = Ref<Button>(&back);
  keys.CloseButton = Ref<Button>(&close);

  // --- wiring ---------------------------------------------------------------------------
  menu.Playbtn = Ref<Object>(&play.object());
  menu.Quitbtn = Ref<Object>(&quit.object());
  menu.Logo = Ref<Animator>(&logoAnim);
  menu.BackBtn = Ref<Object>(&back.object());
  menu.LogoBtn = Ref<Object>(&logo);
  menu.Toggles = Ref<Object>(&tg);
  menu.GOBUTTON = Ref<Object>(&start.object());
  // The whole row of links, so both buttons show and hide together.
  menu.Tamberlo = Ref<Object>(&lk);
  menu.LoadingText = Ref<Object>(&loading.object());
  menu.QualityToggles = Ref<Object>(&qg);
  menu.EnemiesToggles = Ref<Object>(&eg);
  menu.Credits = Ref<Object>(&credits.object());
  menu.CreditMenu = Ref<Object>(&cp);
  // These calls name the method as a string, which the compiler cannot check. The spelling, odd
  // ones included, has to match the method, so a rename there must be repeated here.
  play.onClick.AddCall(menu, "PLAY");
  quit.onClick.AddCall(menu, "Quit");
  back.onClick.AddCall(menu, "Back");
  start.onClick.AddCall(menu, "GOOO");
  credits.onClick.AddCall(menu, "Creditss");
  close.onClick.AddCall(menu, "UnCredits");
  // This form takes an object, the name of a component on it and the name of the method, where the
  // calls above are given the component itself.
  channel.onClick.AddCall(lk, "Tamberlo", "OpenURL");
  community.onClick.AddCall(lk, "Tamberlo", "Dis");

  // The difficulty component gets the same pictures, toggles and chaser dropdown that the
  // selectors below get. Both sides can set them, so the order in which they run decides what is
  // shown.
  easy.Vorla = Ref<Object>(&vorlaPic);
  easy.Tobrek = Ref<Object>(&tobrekPic);
  easy.Parent = Ref<Object>(&pg);
  easy.Nos = Ref<Object>(&nosPic);
  easy.dropdownOptions = Ref<Dropdown>(&diff);
  easy.NosTog = Ref<Toggle>(&nosToggle);
  easy.QuillethTogg = Ref<Toggle>(&ghostToggle);
  easy.Quilleth = Ref<Object>(&ghostPic);
  easy.Both = Ref<Dropdown>(&both);
  easy.TipboxEasy = Ref<Object>(&tipEasy);
  easy.TipboxNormal = Ref<Object>(&tipNormal);
  easy.TipboxHard = Ref<Object>(&tipHard);
  easy.TipboxExtreme = Ref<Object>(&tipExtreme);
  easy.TipboxPractice = Ref<Object>(&tipPractice);
  easy.TipboxNightmare = Ref<Object>(&tipNightmare);
  // Attached after the dropdown was built with its first value, so this call answers later changes
  // and not the building itself.
  diff.onValueChanged.AddCall(easy, "diffOptions");

  chasers.Vorla = Ref<Object>(&vorlaPic);
  chasers.Tobrek = Ref<Object>(&tobrekPic);
  // The same dropdown as easy.Both, so its value can be set from the difficulty side as well as by
  // the player.
  chasers.dropdownOptions = Ref<Dropdown>(&both);
  both.onValueChanged.AddCall(chasers, "diffOptions");

  // Each selector is linked both ways: it holds the toggle so it can read or set it, and the
  // toggle's event calls it back on a change.
  nos.m_Toggle = Ref<Toggle>(&nosToggle);
  nos.Nos = Ref<Object>(&nosPic);
  nosToggle.onValueChanged.AddCall(nos, "ToggleValueChanged");
  ghost.m_Toggle = Ref<Toggle>(&ghostToggle);
  ghost.Quilleth = Ref<Object>(&ghostPic);
  ghostToggle.onValueChanged.AddCall(ghost, "ToggleValueChanged");
  music.m_Toggle = Ref<Toggle>(&musicToggle);
  musicToggle.onValueChanged.AddCall(music, "ToggleValueChanged");

  quality.dropdownOptions = Ref<Dropdown>(&qualityDrop);
  qualityDrop.onValueChanged.AddCall(quality, "diffOptions");

  // Gets the band and the line separately: the band is the object to show or hide, the line is
  // where the words go.
  captions.Band = Ref<Object>(&captionBand.object());
  captions.Line = Ref<Text>(&captionLine);
  captions.CaptionsToggle = Ref<Toggle>(&captionsToggle);
  captionsToggle.onValueChanged.AddCall(captions, "ToggleValueChanged");

  sens.Sensitivity = Ref<Slider>(&slider);
  // Linked by a member pointer, so the compiler checks this one, unlike the calls made by name
  // above.
  slider.onValueChanged.AddListener(sens, &SensitivitySlider::ChangeSlider);
}

}  // namespace lh::game
