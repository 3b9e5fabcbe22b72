#pragma once
// The values of scenario steps: numbers, addresses and the comparison of `expect`.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Registry.hpp"

namespace lh::app {

// Ranges of the script's numbers (the step table in ScenarioSteps.cpp uses them).
constexpr double kMaxWaitSeconds = 600.0;
constexpr long kMaxStepFrames = 1'000'000;
constexpr double kMaxCoordinate = 100000.0;
constexpr long kMaxPointerId = 99;
constexpr long kMaxScreenPixels = 16384;
constexpr double kMaxDpi = 10000.0;

// "text" without its quotes; anything else as it is.
std::string Unquote(const std::string& s);

struct Address {
  std::string object;  // empty: first component of the class in the scene
  std::string cls;
  std::string member;
};
// [OBJECT.]Class.member; quotes only group an object name that has spaces.
std::optional<Address> SplitAddress(const std::string& quoted);
// position, x, y, z or yaw: the members of the pseudo-class Transform.
bool IsTransformField(const std::string& m);

// Every number of a script: finite, and zero or within what a float holds in size.
bool ParseScalar(std::string_view s, double& out);
bool ParseDouble(const std::string& s, double& out);
// A whole number written without a fraction or exponent, within lo..hi.
bool ParseWhole(const std::string& s, long lo, long hi, long& out);
// Written as a float (a point or an exponent, or nan/inf).
bool LooksFloat(const std::string& s);
// true/false, "string", null, (x,y), (x,y,z), an int or a float; nullopt when malformed.
std::optional<FieldValue> ParseValue(const std::string& tok);
bool IsOp(const std::string& op);

// a OP b for numbers, equal within 1e-4 (every int compares exactly: a double holds it).
bool Order(double a, const std::string& op, double b);
// A read value against an expected one; nullopt when they cannot be compared.
std::optional<bool> Compare(const FieldValue& got, const std::string& op, const FieldValue& want);

}  // namespace lh::app
