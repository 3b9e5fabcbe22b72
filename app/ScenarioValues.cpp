#include "app/ScenarioValues.hpp"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/core/Object.hpp"

namespace lh::app {

std::string Unquote(const std::string& s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

std::optional<Address> SplitAddress(const std::string& quoted) {
  std::string s;  // quotes only group an object name that has spaces
  for (char ch : quoted)
    if (ch != '"') s += ch;
  const auto last = s.rfind('.');
  if (last == std::string::npos || last == 0 || last + 1 == s.size()) return std::nullopt;
  const auto prev = s.rfind('.', last - 1);
  Address a;
  a.member = s.substr(last + 1);
  if (prev == std::string::npos) {
    a.cls = s.substr(0, last);
  } else {
    if (prev == 0) return std::nullopt;
    a.object = s.substr(0, prev);
    a.cls = s.substr(prev + 1, last - prev - 1);
  }
  if (a.cls.empty()) return std::nullopt;
  return a;
}

bool IsTransformField(const std::string& m) {
  return m == "position" || m == "x" || m == "y" || m == "z" || m == "yaw";
}

// Every number of a script: a finite value that a float holds without loss of range (zero or
// at least FLT_MIN in size, at most FLT_MAX), so the same text is accepted or refused by
// every step alike.
bool ParseScalar(std::string_view s, double& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(out)) return false;
  const double m = std::abs(out);
  return m == 0.0 || (m >= double(FLT_MIN) && m <= double(FLT_MAX));
}

std::optional<FieldValue> ParseValue(const std::string& tok) {
  if (tok == "true") return FieldValue(true);
  if (tok == "false") return FieldValue(false);
  if (tok == "null") return FieldValue(static_cast<Object*>(nullptr));
  if (tok.size() >= 2 && tok.front() == '"' && tok.back() == '"')
    return FieldValue(tok.substr(1, tok.size() - 2));
  if (tok.size() >= 5 && tok.front() == '(' && tok.back() == ')') {
    std::vector<float> parts;
    std::stringstream in(tok.substr(1, tok.size() - 2));
    std::string p;
    while (std::getline(in, p, ',')) {
      double d = 0;
      if (!ParseScalar(p, d)) return std::nullopt;  // nan and inf too, as for scalars
      parts.push_back(static_cast<float>(d));
    }
    if (parts.size() == 2) return FieldValue(Vec2(parts[0], parts[1]));
    if (parts.size() == 3) return FieldValue(Vec3(parts[0], parts[1], parts[2]));
    return std::nullopt;
  }
  const bool looksFloat = tok.find_first_of(".eE") != std::string::npos;
  if (!looksFloat) {
    int i = 0;
    auto [ptr, ec] = std::from_chars(tok.data(), tok.data() + tok.size(), i);
    if (ec == std::errc() && ptr == tok.data() + tok.size()) return FieldValue(i);
  }
  double d = 0;
  if (ParseScalar(tok, d)) return FieldValue(static_cast<float>(d));
  return std::nullopt;
}

bool ParseDouble(const std::string& s, double& out) { return ParseScalar(s, out); }

// A whole number written without a fraction or exponent, within lo..hi.
bool ParseWhole(const std::string& s, long lo, long hi, long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out >= lo && out <= hi;
}

bool LooksFloat(const std::string& s) { return s.find_first_of(".eEni") != std::string::npos; }

bool IsOp(const std::string& op) {
  return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

namespace {

constexpr double kTol = 1e-4;

std::optional<double> AsNumber(const FieldValue& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) return *f;
  return std::nullopt;
}

// Compares a read value with an expected one; nullopt when they cannot be compared.
}  // namespace

// a OP b for numbers, equal within kTol (every int compares exactly: a double holds it).
bool Order(double a, const std::string& op, double b) {
  if (op == "==") return std::abs(a - b) <= kTol;
  if (op == "!=") return std::abs(a - b) > kTol;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b + kTol;
  if (op == ">") return a > b;
  return a >= b - kTol;
}

std::optional<bool> Compare(const FieldValue& got, const std::string& op, const FieldValue& want) {
  auto na = AsNumber(got), nb = AsNumber(want);
  if (na && nb) return Order(*na, op, *nb);
  auto eqOnly = [&](bool equal) -> std::optional<bool> {
    if (op == "==") return equal;
    if (op == "!=") return !equal;
    return std::nullopt;
  };
  if (auto* a = std::get_if<std::string>(&got)) {
    if (auto* b = std::get_if<std::string>(&want)) return eqOnly(*a == *b);
    return std::nullopt;
  }
  if (auto* a = std::get_if<Object*>(&got)) {
    if (auto* b = std::get_if<Object*>(&want)) return eqOnly(*a == *b);
    if (auto* b = std::get_if<std::string>(&want)) return eqOnly(*a && (*a)->name == *b);
    return std::nullopt;
  }
  if (auto* a = std::get_if<Vec3>(&got)) {
    if (auto* b = std::get_if<Vec3>(&want)) return eqOnly(glm::length(*a - *b) <= kTol * 10);
    return std::nullopt;
  }
  if (auto* a = std::get_if<Vec2>(&got)) {
    if (auto* b = std::get_if<Vec2>(&want)) return eqOnly(glm::length(*a - *b) <= kTol * 10);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace lh::app
