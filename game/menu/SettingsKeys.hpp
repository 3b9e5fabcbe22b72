#pragma once
// Every key of the settings store the game reads or writes. Keys are case-sensitive; a key
// never written reads 0.
namespace lh::game::SettingsKeys {

inline constexpr const char* Difficulty = "Difficulty";            // int 0..5, see Difficulty.hpp
inline constexpr const char* VorlaSelector = "VorlaSelector";      // int 0 both, 1 Vorla, 2 Tobrek
inline constexpr const char* Nos = "Nos";                          // int 1 NOS on, 0 off
inline constexpr const char* Quilleth = "Quilleth";                // int 1 ghost on, 0 off
inline constexpr const char* Music = "Music";                      // int 1 music on, 0 off
inline constexpr const char* Quality = "Quality";                  // int quality index + 1 (1..3)
inline constexpr const char* QualitySettings = "QualitySettings";  // int 1 low, 2 medium, 3 high
inline constexpr const char* Sens = "sens";                        // float look sensitivity
inline constexpr const char* TB = "TB";                            // int 1 collectible taken
inline constexpr const char* Newbie = "Newbie";                    // int 1 slider moved once
inline constexpr const char* RandomNR = "randomNR";                // int 1..5 next preset group

}  // namespace lh::game::SettingsKeys
