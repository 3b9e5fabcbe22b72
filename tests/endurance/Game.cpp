/*
 * Reads components through the class registry by name and checks a few rules on the live scene.
 * Refresh caches raw component pointers that Check then reads, so Refresh must run first, and
 * again whenever the scene's components change. Check stops at the first broken rule and returns
 * its message.
 */
#include "tests/endurance/Game.hpp"

#include <typeindex>
#include <variant>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"

namespace lh::endurance {

// Matches the exact runtime type, so a component of a derived class is not found under its base's
// name.
Component* ComponentOf(Object* o, const std::string& cls) {
  if (!o) return nullptr;
  const ClassInfo* info = Registry::instance().find(cls);
  if (!info) return nullptr;
  for (auto& c : o->components())
    if (!c->destroyed() && std::type_index(typeid(*c)) == info->type) return c.get();
  return nullptr;
}

// Needs a non-null component of a registered class; the typed readers below handle null before
// calling it.
FieldValue Field(Component* c, const std::string& name) {
  const ClassInfo* info = Registry::instance().find(typeid(*c));
  return info->fields.at(name).get(*c);
}

bool BoolField(Component* c, const std::string& name) {
  if (!c) return false;
  FieldValue v = Field(c, name);
  return std::holds_alternative<bool>(v) && std::get<bool>(v);
}

float FloatField(Component* c, const std::string& name) {
  if (!c) return 0.f;
  FieldValue v = Field(c, name);
  return std::holds_alternative<float>(v) ? std::get<float>(v) : 0.f;
}

Object* ObjectField(Component* c, const std::string& name) {
  if (!c) return nullptr;
  FieldValue v = Field(c, name);
  return std::holds_alternative<Object*>(v) ? std::get<Object*>(v) : nullptr;
}

void Invariants::Refresh(Scene& s) {
  // lastDay_ is left alone, so the day comparison carries across refreshes.
  audio_.clear();
  interact_ = nullptr;
  days_ = nullptr;
  for (auto& o : s.objects()) {
    if (o->destroyed()) continue;
    for (auto& c : o->components()) {
      if (c->destroyed()) continue;
      if (auto* a = dynamic_cast<AudioSource*>(c.get())) audio_.push_back(a);
      const ClassInfo* info = Registry::instance().find(typeid(*c));
      if (!info) continue;
      if (info->name == "Interact" && !interact_) interact_ = c.get();
      if (info->name == "DaysManager" && !days_) days_ = c.get();
    }
  }
}

std::string Invariants::Check() {
  for (AudioSource* a : audio_)
    if (!a->destroyed() && (a->volume() < 0.f || a->volume() > 1.f))
      return "volume out of range on " + a->object().name;
  if (interact_ && !interact_->destroyed()) {
    int held = 0;
    // Each set flag adds 1, so two held items give 2 and fail.
    for (const ItemInfo& i : kItem) held += BoolField(interact_, i.flag);
    if (held > 1) return "more than one held item";
  }
  if (days_ && !days_->destroyed()) {
    // Throws on a non-float field, where FloatField's 0 would pass for a real day.
    const float day = std::get<float>(Field(days_, "DaysCounter"));
    // An equal day passes; after 2, a reading of 1 fails and lastDay_ stays 2.
    if (day < lastDay_) return "day counter fell";
    lastDay_ = day;
  }
  return {};
}

}  // namespace lh::endurance
