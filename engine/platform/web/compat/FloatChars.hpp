// The web build's C++ library (libc++ 13) has std::from_chars / std::to_chars for integers
// only. The web build includes this header in every file, so the float overloads the settings
// store, the options and the scenario runner call exist there too, with the same contract:
// no leading whitespace or '+', the C locale's format, result.ptr past the last character
// used, errc::invalid_argument when nothing parses, errc::result_out_of_range on overflow;
// to_chars writes the shortest text that reads back as the same float.
#pragma once
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace std {

namespace lh_web_detail {
template <class T>
inline from_chars_result ParseFloating(const char* first, const char* last, T& value) {
  if (first == last || *first == ' ' || *first == '\t' || *first == '\n' || *first == '+')
    return {first, errc::invalid_argument};
  char buf[128];
  const size_t n = static_cast<size_t>(last - first) < sizeof buf - 1
                       ? static_cast<size_t>(last - first)
                       : sizeof buf - 1;
  std::memcpy(buf, first, n);
  buf[n] = '\0';
  char* end = nullptr;
  errno = 0;
  const double d = std::strtod(buf, &end);
  if (end == buf) return {first, errc::invalid_argument};
  const char* ptr = first + (end - buf);
  if (errno == ERANGE ||
      (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())))
    return {ptr, errc::result_out_of_range};
  value = static_cast<T>(d);
  return {ptr, errc{}};
}

template <class T>
inline to_chars_result FormatFloating(char* first, char* last, T value, int maxDigits) {
  char buf[64];
  int len = 0;
  for (int digits = 1; digits <= maxDigits; ++digits) {
    len = std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
    if (static_cast<T>(std::strtod(buf, nullptr)) == value || !std::isfinite(value)) break;
  }
  if (len < 0 || len > last - first) return {last, errc::value_too_large};
  std::memcpy(first, buf, static_cast<size_t>(len));
  return {first + len, errc{}};
}
}  // namespace lh_web_detail

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return lh_web_detail::ParseFloating(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return lh_web_detail::ParseFloating(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return lh_web_detail::FormatFloating(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return lh_web_detail::FormatFloating(first, last, value, 17);
}

}  // namespace std
#endif
