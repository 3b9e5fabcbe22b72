#pragma once
// Registry fields backed by a getter (and optionally a setter), for state that is not a
// plain member: isPlaying, a mesh or light type as an index. Call from inside a class's
// LH_REGISTER_CLASS body, after the class itself has been added.
#include <string>
#include <typeindex>

#include "engine/core/Registry.hpp"

namespace lh::render_detail {

template <class C, class T>
void AddGetter(const std::string& field, T (C::*get)() const, void (C::*set)(T) = nullptr) {
  const ClassInfo* known = Registry::instance().find(std::type_index(typeid(C)));
  if (!known) return;
  ClassInfo& info = Registry::instance().add(known->name, typeid(C));
  FieldInfo f;
  f.name = field;
  f.get = [get](Component& c) { return FieldValue((static_cast<C&>(c).*get)()); };
  if (set)
    f.set = [set](Component& c, const FieldValue& v) { (static_cast<C&>(c).*set)(std::get<T>(v)); };
  if (!info.fields.count(field)) info.fieldOrder.push_back(field);
  info.fields[field] = std::move(f);
}

}  // namespace lh::render_detail
