/*
 * Overwrites the stored Newbie value with 0 at each start, without reading what was there, and
 * writes a line to the log.
 */
#include "game/flow/FirstTimePLaying.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Registry.hpp"
#include "engine/settings/Settings.hpp"
#include "game/menu/SettingsKeys.hpp"

namespace lh::game {

void FirstTimePLaying::Start() {
  engine().settings().SetInt(SettingsKeys::Newbie, 0);
  Log::Write("I'M NEW!!!");
}

LH_REGISTER_CLASS(FirstTimePLaying) {}

}  // namespace lh::game
