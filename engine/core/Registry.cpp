/*
 * Stores class descriptions by name, with a second index from C++ type to name, and converts the
 * values that fields exchange. Registrars fill the entries during static initialisation; later
 * lookups by type go through the name to reach the same entry. Coerce picks its rule from the type
 * held by its second argument and ignores that argument's value. Its result holds that same type,
 * which the field setters need because they read it with std::get.
 */
#include "engine/core/Registry.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace lh {

Registry& Registry::instance() {
  // Built on first call, so registrars in different source files can use it whatever order their
  // static initialisers run in.
  static Registry r;
  return r;
}

void Registry::Fatal(const std::string& line) {
  // Start-up only (static initialisers): a lost class would otherwise vanish at run time.
  std::fprintf(stderr, "lockhouse: %s\n", line.c_str());
  std::abort();
}

ClassInfo& Registry::add(const std::string& name, std::type_index type) {
  if (auto it = byName_.find(name); it != byName_.end() && it->second.type != type)
    Fatal("class name '" + name + "' registered twice, by two different classes");
  // A repeated add with the same type gets the existing entry with its fields and operations
  // intact. Map nodes do not move, so the returned reference survives later additions.
  ClassInfo& info = byName_[name];
  info.name = name;
  info.type = type;
  byType_[type] = name;
  return info;
}

const ClassInfo* Registry::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second;
}

const ClassInfo* Registry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : find(it->second);
}

std::string ToString(const FieldValue& v) {
  std::ostringstream out;
  std::visit(
      [&](auto&& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, bool>)
          out << (x ? "true" : "false");
        else if constexpr (std::is_same_v<T, Vec2>)
          out << "(" << x.x << ", " << x.y << ")";
        else if constexpr (std::is_same_v<T, Vec3>)
          out << "(" << x.x << ", " << x.y << ", " << x.z << ")";
        else if constexpr (std::is_same_v<T, std::string>)
          out << '"' << x << '"';
        else if constexpr (std::is_same_v<T, Object*>)
          out << (x ? x->name : std::string("null"));
        else
          out << x;
      },
      v);
  return out.str();
}

std::optional<FieldValue> Coerce(const FieldValue& in, const FieldValue& like) {
  // Widens bool, int or float to double, which holds each of them exactly, so the range checks
  // below see the true value. Other types return false.
  auto number = [&](double& d) -> bool {
    if (auto* b = std::get_if<bool>(&in)) return d = *b, true;
    if (auto* i = std::get_if<int>(&in)) return d = *i, true;
    if (auto* f = std::get_if<float>(&in)) return d = *f, true;
    return false;
  };
  double d = 0;
  // Numbers are not taken as flags: int 1 is refused here, though true becomes 1 for an int field.
  if (std::holds_alternative<bool>(like)) {
    if (auto* b = std::get_if<bool>(&in)) return FieldValue(*b);
    return std::nullopt;
  }
  // For example 3.0 gives 3, while 2.5 and NaN fail the floor comparison and give nullopt.
  if (std::holds_alternative<int>(like)) {
    // Whole numbers that fit an int only: a cast of anything else is undefined.
    if (number(d) && std::floor(d) == d && d >= double(std::numeric_limits<int>::min()) &&
        d <= double(std::numeric_limits<int>::max()))
      return FieldValue(static_cast<int>(d));
    return std::nullopt;
  }
  if (std::holds_alternative<float>(like)) {
    // The range is tested before narrowing. Large ints may still round: 16777217 becomes 16777216.
    if (number(d) && std::isfinite(d) && std::abs(d) <= double(std::numeric_limits<float>::max()))
      return FieldValue(static_cast<float>(d));
    return std::nullopt;
  }
  if (std::holds_alternative<std::string>(like)) {
    if (auto* s = std::get_if<std::string>(&in)) return FieldValue(*s);
    return std::nullopt;
  }
  if (std::holds_alternative<Vec2>(like)) {
    if (auto* v = std::get_if<Vec2>(&in)) return FieldValue(*v);
    // A Vec3 loses its z here, but a Vec2 is not widened for a Vec3 field.
    if (auto* v = std::get_if<Vec3>(&in)) return FieldValue(Vec2(v->x, v->y));
    return std::nullopt;
  }
  if (std::holds_alternative<Vec3>(like)) {
    if (auto* v = std::get_if<Vec3>(&in)) return FieldValue(*v);
    return std::nullopt;
  }
  if (std::holds_alternative<Object*>(like)) {
    if (auto* o = std::get_if<Object*>(&in)) return FieldValue(*o);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace lh
