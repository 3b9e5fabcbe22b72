/*
 * Keeps a chosen index within the option list and builds the popup list as a separate object tree
 * with its own canvas. Show() creates a full-screen blocker and one button per option; their
 * listeners lead back to Hide() or Pick(). Pick() closes the list and goes through Set(), where
 * the index is stored, the caption refreshed and onValueChanged run. list_ refers to the popup's
 * root and doubles as the expanded state.
 */
#include "engine/ui/Dropdown.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiProperty.hpp"

namespace lh {

namespace {
// The count is capped before the cast so that it fits an int. With 3 options, 5 becomes 2 and -1
// becomes 0; with none, the result is 0.
int FitIndex(int index, size_t count) {
  const int last = std::max(0, static_cast<int>(std::min<size_t>(count, 1u << 30)) - 1);
  return std::clamp(index, 0, last);
}
}  // namespace

int Dropdown::value() const { return FitIndex(value_, options.size()); }

bool Dropdown::Set(int index, bool notify) {
  index = FitIndex(index, options.size());
  // Compares with the index as read, not as stored: with 4 stored and 3 options left, Set(2)
  // stores 2 and notifies nobody.
  if (index == value()) {
    value_ = index;  // the list shrank under it: store what it already reads
    return false;
  }
  value_ = index;
  // The caption is refreshed first, so listeners already see the new text.
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(index);
  return true;
}

void Dropdown::setValue(int index) { Set(index, true); }
void Dropdown::SetWithoutNotify(int index) { Set(index, false); }

void Dropdown::RefreshShownValue() {
  if (Text* t = captionText.get())
    t->text = options.empty() ? std::string() : options[size_t(value())];
}

void Dropdown::Awake() { RefreshShownValue(); }

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list lives outside this object's hierarchy, so it has to be closed explicitly.
  Hide();
}

void Dropdown::OnPointerUp(const PointerEvent& e) {
  Selectable::OnPointerUp(e);
  if (releasedAsClick() && !expanded()) Show();
}

void Dropdown::Pick(int index) {
  // Closed before the value changes, so expanded() is already false when listeners run.
  Hide();
  setValue(index);
}

void Dropdown::Show() {
  if (expanded() || !isActiveAndEnabled()) return;
  RectTransform* own = object().GetComponent<RectTransform>();
  Canvas* root = own ? own->rootCanvas() : nullptr;
  if (!root) return;
  const Rect at = own->canvasRect();
  const Vec2 half = root->size() * 0.5f;
  const float itemH = std::max(at.height(), 1.f);
  const float listH = itemH * static_cast<float>(options.size());

  Scene& s = scene();
  Object& top = s.Create(object().name + " List");
  Canvas& c = top.AddComponent<Canvas>();
  c.sortOrder = listSortOrder;
  // With the same scaling, the rectangle measured on the owner's canvas fits this one unchanged.
  c.CopyScaling(*root);
  list_.value = Ref<Object>(&top);
  const Ref<Dropdown> self(this);

  // A clear sheet over the whole screen: a press beside the list closes it.
  Object& blocker = s.Create("Blocker", &top);
  blocker.AddComponent<RectTransform>().Stretch();
  // Fully transparent, yet still hit, because hit testing looks at raycastTarget and not at the
  // colour.
  blocker.AddComponent<Image>().color = Vec4(0.f);
  blocker.AddComponent<Button>().onClick.AddListener([self] { self->Hide(); });

  // Created after the blocker, so it lies on top and takes presses first.
  Object& panel = s.Create("Options", &top);
  auto& prt = panel.AddComponent<RectTransform>();
  prt.sizeDelta = {at.width(), listH};
  // Canvas coordinates have their origin at the centre, so the bottom edge is -half.y. With half.y
  // 540 and at.min.y -400, a list 120 high ends at -520 and fits; one 200 high would end at -600
  // and opens upwards.
  if (at.min.y - listH >= -half.y) {  // below the dropdown when it fits, else above
    prt.pivot = {0.f, 1.f};
    prt.anchoredPosition = {at.min.x, at.min.y};
  } else {
    prt.pivot = {0.f, 0.f};
    prt.anchoredPosition = {at.min.x, at.max.y};
  }
  const float fontSize = captionText ? captionText->fontSize : itemH * 0.5f;
  for (size_t i = 0; i < options.size(); ++i) {
    Object& item = s.Create("Item " + std::to_string(i), &panel);
    auto& irt = item.AddComponent<RectTransform>();
    // Anchored along the panel's top edge at full width; with itemH 40, item 2 sits at -80.
    irt.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    irt.pivot = {0.5f, 1.f};
    irt.sizeDelta = {0.f, itemH};
    irt.anchoredPosition = {0.f, -itemH * static_cast<float>(i)};
    item.AddComponent<Image>().color =
        static_cast<int>(i) == value() ? selectedItemColor : itemColor;
    const int index = static_cast<int>(i);
    item.AddComponent<Button>().onClick.AddListener([self, index] { self->Pick(index); });
    // Holds just layout and text, so a press on it passes up to the item's button.
    Object& label = s.Create("Label", &item);
    label.AddComponent<RectTransform>().Stretch(itemH * 0.1f);
    Text& t = label.AddComponent<Text>();
    t.text = options[i];
    t.fontSize = fontSize;
    t.color = itemTextColor;
    t.alignment = TextAlign::MiddleLeft;
  }
}

void Dropdown::Hide() {
  if (Object* l = list_.value.get()) scene().Destroy(*l);
  list_.value.reset();
}

LH_REGISTER_CLASS(Dropdown) {
  r.field("interactable", static_cast<bool Dropdown::*>(&Dropdown::interactable));
  r.op("Show", &Dropdown::Show);
  r.op("Hide", &Dropdown::Hide);
  AddProperty("value", &Dropdown::value, &Dropdown::setValue);
}

}  // namespace lh
