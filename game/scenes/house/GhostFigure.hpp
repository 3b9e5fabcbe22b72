#pragma once
// The ghost's figure (Quilleth): pale, glowing faintly, hollow-eyed.
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"

namespace lh::game {

// Builds "QuillethBody" under ghost (its origin at the floor, facing +z, 1.9 m tall);
// returns the veil, whose renderer the ghost's AI fades.
Object& BuildGhostBody(Scene& s, Object& ghost);

}  // namespace lh::game
