#pragma once
// Registers a field that reads and writes through a getter and a setter, so that the
// scenario runner and inspector go through the same clamping and change notification as
// game code does. Call inside the class's LH_REGISTER_CLASS body.
#include <string>
#include <typeindex>

#include "engine/core/Registry.hpp"

namespace lh {

template <class C, class T>
void AddProperty(const std::string& field, T (C::*get)() const, void (C::*set)(T)) {
  const ClassInfo* known = Registry::instance().find(std::type_index(typeid(C)));
  if (!known) return;
  const std::string cls = known->name;
  ClassInfo& info = Registry::instance().add(cls, typeid(C));
  FieldInfo f;
  f.name = field;
  f.get = [get](Component& c) { return FieldValue((static_cast<C&>(c).*get)()); };
  f.set = [set](Component& c, const FieldValue& v) { (static_cast<C&>(c).*set)(std::get<T>(v)); };
  if (!info.fields.count(field)) info.fieldOrder.push_back(field);
  info.fields[field] = std::move(f);
}

}  // namespace lh
