/*
 * Binds the routine name "newDay" to CountDay for the counting manager.
 */
#include "tests/game/enemies/EnemyFixture.hpp"

namespace lh::test {

LH_REGISTER_CLASS(CountingDays) { r.routine("newDay", &CountingDays::CountDay); }

}  // namespace lh::test
