#pragma once
// The "house-drawn" workload (shared/bench/house-drawn.md): the house-frame world drawn, lit
// and shadowed at 1280x720 at the medium quality level with the full resolution, 60 warm-up
// and 600 counted frames. Prints the workload's one line; returns the process's exit code.
namespace lh::bench {

int RunHouseDrawn(bool shadows);

}  // namespace lh::bench
