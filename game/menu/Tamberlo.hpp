#pragma once
// The two web links of the credits page, opened in the system browser.
#include "engine/core/Component.hpp"

namespace lh::game {

class Tamberlo : public Component {
 public:
  void OpenURL();  // the video channel page
  void Dis();      // the community chat invite page
};

}  // namespace lh::game
