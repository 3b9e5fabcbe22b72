/*
 * Enters BoneController in the class registry without fields or operations.
 */
#include "engine/anim/BoneController.hpp"

#include "engine/core/Registry.hpp"

namespace lh {

LH_REGISTER_CLASS(BoneController) {}

}  // namespace lh
