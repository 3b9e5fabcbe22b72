#include "game/menu/MenuKeys.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"

namespace lh::game {

namespace {
const char* kKeys[] = {"tab",    "up",    "down",         "left",  "right",
                       "return", "space", "keypad enter", "escape"};

Dropdown* OpenDropdown(const Scene& s) {
  for (Dropdown* d : s.FindComponents<Dropdown>())
    if (d->expanded()) return d;
  return nullptr;
}
}  // namespace

void MenuKeys::Start() {
  // A key already held when the menu opens (the one that loaded it) does not act here.
  const Input& input = engine().service<Input>();
  for (const char* k : kKeys) seen_[k] = input.KeyPresses(k);
  lastMouse_ = input.mousePosition();
}

bool MenuKeys::Pressed(const char* key) const { return pressed_.count(key) > 0; }

// What the keys can reach now: the items of an open list, else every control that a player
// could press at this moment, in the order the scene built them.
std::vector<Selectable*> MenuKeys::Candidates() const {
  std::vector<Selectable*> out;
  if (Dropdown* open = OpenDropdown(scene())) {
    for (Button* b : scene().FindComponents<Button>())
      if (b->IsInteractable() && b->object().name.rfind("Item ", 0) == 0)
        for (Object* o = b->object().parent(); o; o = o->parent())
          if (o == open->list()) {
            out.push_back(b);
            break;
          }
    return out;
  }
  for (Selectable* s : scene().FindComponents<Selectable>())
    if (s->IsInteractable() && s->object().activeInHierarchy()) out.push_back(s);
  return out;
}

void MenuKeys::Move(int step) {
  const std::vector<Selectable*> all = Candidates();
  if (all.empty()) {
    focus_.reset();
    return;
  }
  auto it = std::find(all.begin(), all.end(), focus_.get());
  int i;
  if (it == all.end())
    i = step > 0 ? 0 : int(all.size()) - 1;
  else
    i = (int(it - all.begin()) + step + int(all.size())) % int(all.size());
  focus_ = Ref<Selectable>(all[size_t(i)]);
}

void MenuKeys::Activate() {
  Selectable* s = focus_.get();
  if (!s || !s->IsInteractable()) return;
  if (auto* b = dynamic_cast<Button*>(s)) {
    b->Press();
  } else if (auto* t = dynamic_cast<Toggle*>(s)) {
    t->Click();
  } else if (auto* d = dynamic_cast<Dropdown*>(s)) {
    d->Show();
    listOwner_ = Ref<Selectable>(d);
    // Start on the item already chosen.
    if (Object* list = d->list())
      if (Object* item = list->FindChild("Item " + std::to_string(d->value())))
        if (Button* b = item->GetComponent<Button>()) focus_ = Ref<Selectable>(b);
  }
}

void MenuKeys::Escape() {
  if (Dropdown* open = OpenDropdown(scene())) {
    open->Hide();
    focus_ = Ref<Selectable>(open);
    return;
  }
  for (Ref<Button>* b : {&BackButton, &CloseButton})
    if (*b && (*b)->IsInteractable()) {
      (*b)->Press();
      return;
    }
}

void MenuKeys::Update() {
  const Input& input = engine().service<Input>();
  // Presses rather than held keys: a tap quicker than a frame, or taps in two frames in a
  // row, still count once each.
  pressed_.clear();
  for (const char* k : kKeys) {
    const uint64_t n = input.KeyPresses(k);
    if (n != seen_[k]) pressed_.insert(k);
    seen_[k] = n;
  }

  // The pointer took over: no frame until the next key.
  if (input.mousePosition() != lastMouse_ || input.touches().size() > lastTouches_)
    keyboard_ = false;
  lastMouse_ = input.mousePosition();
  lastTouches_ = input.touches().size();

  const bool shift = input.GetKey("left shift") || input.GetKey("right shift");
  int move = 0;
  if (Pressed("tab")) move = shift ? -1 : 1;
  if (Pressed("down")) move = 1;
  if (Pressed("up")) move = -1;
  int side = Pressed("right") ? 1 : Pressed("left") ? -1 : 0;
  const bool activate = Pressed("return") || Pressed("space") || Pressed("keypad enter");
  const bool escape = Pressed("escape");
  if (!move && !side && !activate && !escape) return;

  // The first key only shows where the focus is (or puts it on the first control).
  const std::vector<Selectable*> all = Candidates();
  const bool valid = std::find(all.begin(), all.end(), focus_.get()) != all.end();
  if (escape) {
    Escape();
  } else if (!keyboard_ || !valid) {
    if (!valid) Move(1);
  } else if (side) {
    if (auto* slider = dynamic_cast<Slider*>(focus_.get())) {
      slider->setValue(slider->value() +
                       float(side) * StepFraction * (slider->maxValue - slider->minValue));
    } else {
      Move(side);
    }
  } else if (move) {
    Move(move);
  } else if (activate) {
    Activate();
  }
  keyboard_ = true;
}

void MenuKeys::LateUpdate() {
  Selectable* s = focus_.get();
  if (auto* owner = dynamic_cast<Dropdown*>(listOwner_.get()); owner && !owner->expanded()) {
    // A list closed (an item picked, or a press beside it): back to its dropdown.
    if (!s || !s->object().activeInHierarchy()) focus_ = listOwner_;
    listOwner_.reset();
    s = focus_.get();
  }
  if (keyboard_ && !(s && s->IsInteractable() && s->object().activeInHierarchy())) {
    // The page changed under the focus: move it to the first control of the new page.
    focus_.reset();
    Move(1);
    s = focus_.get();
  }
  Focused = s ? s->object().name : std::string();
  if (!Highlight) return;
  const bool show = keyboard_ && s && s->object().GetComponent<RectTransform>();
  Highlight->object().SetActive(show);
  if (!show) return;
  Canvas* root = Highlight->rootCanvas();
  if (!root) return;
  const Rect r = s->object().GetComponent<RectTransform>()->screenRect();
  const Vec2 a = ScreenToCanvas(*root, r.min), b = ScreenToCanvas(*root, r.max);
  Highlight->anchoredPosition = (a + b) * 0.5f;
  Highlight->sizeDelta = (b - a) + Vec2(18.f);
}

LH_REGISTER_CLASS(MenuKeys) {
  r.field("Highlight", &MenuKeys::Highlight);
  r.field("BackButton", &MenuKeys::BackButton);
  r.field("CloseButton", &MenuKeys::CloseButton);
  r.field("Focused", &MenuKeys::Focused);
  r.field("StepFraction", &MenuKeys::StepFraction);
}

}  // namespace lh::game
