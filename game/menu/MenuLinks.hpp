#pragma once
// The web addresses the credits page opens. A packager sets them at build time, e.g.
//   cmake -DCMAKE_CXX_FLAGS='-DLH_CHANNEL_URL=\"https://...\" -DLH_COMMUNITY_URL=\"https://...\"'
// The defaults point at a reserved example domain so an unconfigured build opens nothing real.
#ifndef LH_CHANNEL_URL
#define LH_CHANNEL_URL "https://lockhouse.example/channel"
#endif
#ifndef LH_COMMUNITY_URL
#define LH_COMMUNITY_URL "https://lockhouse.example/community"
#endif

namespace lh::game::MenuLinks {

inline constexpr const char* Channel = LH_CHANNEL_URL;
inline constexpr const char* Community = LH_COMMUNITY_URL;

}  // namespace lh::game::MenuLinks
