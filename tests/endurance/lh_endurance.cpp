// lh_endurance: plays the real house headless with every enemy chosen (Vorla, Tobrek, NOS
// and the ghost; Easy unless --difficulty says otherwise), as a player would, until the
// ending or the game-over screen. The bot (Bot.hpp) drives the player only through his own
// controls (the stick along the mesh, looking, taps on the prompts that show, the shotgun's
// fire button, the trap's hold control) and knows of the enemies only what he sees and
// hears (Senses.cpp); every frame the soak invariants are checked (at most one
// held-item flag, sound volumes in 0..1, the day counter never falling), and a run that
// stops making progress is "stuck".
//
//   lh_endurance [--seeds 1,2,3] [--minutes 40] [--settings FILE] [--short] [--verbose]
//                [--difficulty 0] [--ghost 1] [--chasers 0] [--where A,B] [--map]
//   (--difficulty 4 --ghost 0: the plan alone, no enemies; --chasers is "VorlaSelector":
//    0 Vorla and Tobrek, 1 Vorla, 2 Tobrek)
//
// Exit 0 when every seed reached the ending or the game-over screen (with --short: when the
// time ran out first, with the invariants held and the bot never stuck), else 1.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/settings/Settings.hpp"
#include "game/scenes/SceneList.hpp"
#include "tests/endurance/Bot.hpp"
#include "tests/endurance/Map.hpp"

namespace lh {
namespace {

struct Options {
  std::vector<uint64_t> seeds{1, 2, 3};
  double minutes = 40.0;
  std::string settings;
  int difficulty = 0;  // 4 (Practice, no chasers) checks the escape plan on its own
  int ghost = 1;
  int chasers = 0;  // "VorlaSelector": both Vorla and Tobrek
  bool shortRun = false;
  bool verbose = false;
  std::string where;  // --where A,B: print where those objects stand and stop (for tuning)
  bool map = false;   // --map: print the house from above and stop
};

bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--seeds") {
      const char* v = next();
      if (!v) return false;
      o.seeds.clear();
      std::stringstream in(v);
      std::string tok;
      while (std::getline(in, tok, ',')) o.seeds.push_back(std::strtoull(tok.c_str(), nullptr, 10));
    } else if (a == "--minutes") {
      const char* v = next();
      if (!v) return false;
      o.minutes = std::atof(v);
    } else if (a == "--settings") {
      const char* v = next();
      if (!v) return false;
      o.settings = v;
    } else if (a == "--difficulty" || a == "--ghost" || a == "--chasers") {
      const char* v = next();
      if (!v) return false;
      (a == "--ghost" ? o.ghost : a == "--chasers" ? o.chasers : o.difficulty) = std::atoi(v);
    } else if (a == "--where") {
      const char* v = next();
      if (!v) return false;
      o.where = v;
    } else if (a == "--map") {
      o.map = true;
    } else if (a == "--short") {
      o.shortRun = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else {
      return false;
    }
  }
  return !o.seeds.empty() && o.minutes > 0.0;
}

int PresetGroup(Scene& s) {
  const char* groups[] = {"Preset11", "Preset22", "Preset33", "Preset44", "Preset55"};
  for (int g = 0; g < 5; ++g)
    if (Object* o = s.FindAny(groups[g]); o && o->activeInHierarchy()) return g + 1;
  return 0;
}

}  // namespace
}  // namespace lh

int main(int argc, char** argv) {
  using namespace lh;
  Options opt;
  if (!ParseArgs(argc, argv, opt)) {
    std::fprintf(stderr,
                 "usage: lh_endurance [--seeds 1,2,3] [--minutes 40] [--settings FILE] [--short] "
                 "[--verbose] [--difficulty 0] [--ghost 1] [--chasers 0] [--where A,B] [--map]\n");
    return 2;
  }
  if (opt.settings.empty()) opt.settings = "lh_endurance.cfg";
  bool allOk = true;
  for (uint64_t seed : opt.seeds) {
    std::remove(opt.settings.c_str());  // every seed starts from the same choices
    Engine engine(seed);
    engine.headless = true;
    engine.setSettings(std::make_unique<Settings>(opt.settings));
    Settings& st = engine.settings();
    // Easy, with all three chasers and the ghost; the look sensitivity a player starts with.
    st.SetInt("Difficulty", opt.difficulty);
    st.SetInt("VorlaSelector", opt.chasers);
    st.SetInt("Nos", 1);
    st.SetInt("Quilleth", opt.ghost);
    st.SetFloat("sens", 1.f);
    game::RegisterScenes(engine);
    const int house = engine.SceneIndex("House");
    if (house < 0 || !engine.LoadScene(house)) {
      std::fprintf(stderr, "lh_endurance: no House scene\n");
      return 2;
    }
    if (opt.map) {
      engine.Frame(1.f / 60.f);  // the preset's group shows from the first frame on
      endurance::PrintMap(*engine.scene());
      if (opt.where.empty()) return 0;
    }
    if (!opt.where.empty()) {
      std::stringstream names(opt.where);
      std::string name;
      while (std::getline(names, name, ','))
        for (auto& o : engine.scene()->objects()) {
          if (o->name != name || o->destroyed()) continue;
          const Vec3 p = o->transform.position();
          std::printf("%s (%.2f %.2f %.2f)%s under %s\n", name.c_str(), p.x, p.y, p.z,
                      o->activeInHierarchy() ? "" : " inactive",
                      o->parent() ? o->parent()->name.c_str() : "-");
        }
      return 0;
    }
    const auto wallStart = std::chrono::steady_clock::now();
    endurance::Bot bot(engine, opt.minutes * 60.0, opt.verbose);
    const endurance::Done d = bot.Play();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const bool reached = d.what == "ending" || d.what == "game over";
    const bool ok = reached || (opt.shortRun && d.what == "time");
    allOk = allOk && ok;
    std::printf(
        "seed %llu (preset %d): %s%s%s on day %g after %.1f simulated s (%.1f s wall); %d escape "
        "steps, %d captures, %d chases, %d knock-downs, %d traps, %d ghost gazes, %d hides -- %s\n",
        static_cast<unsigned long long>(seed), PresetGroup(*engine.scene()), d.what.c_str(),
        d.detail.empty() ? "" : ": ", d.detail.c_str(), bot.day(), bot.seconds(), wall, bot.steps(),
        bot.captures(), bot.chases(), bot.shots(), bot.trapped(), bot.gazes(), bot.hides(),
        ok ? "ok" : "FAIL");
    std::fflush(stdout);
  }
  return allOk ? 0 : 1;
}
