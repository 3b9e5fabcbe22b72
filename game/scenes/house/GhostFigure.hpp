#pragma once
// The ghost's figure (Quilleth): a pale, see-through shape in a long ragged shroud, no feet
// under it, arms reaching, the head tilted, black empty eyes and a gaping mouth; on the
// chaser skeleton (ChaserRig), floating and swaying by its own animator ("Float").
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"

namespace lh {
class SkinnedMeshRenderer;
}

namespace lh::game {

// Builds "QuillethBody" under parent (its origin at the floor, facing +z, 1.9 m tall, the
// bones "Quilleth<Bone>" below it); returns the see-through skin, whose box the ghost's AI
// tests against the player's view.
SkinnedMeshRenderer& BuildGhostBody(Scene& s, Object& parent);

}  // namespace lh::game
