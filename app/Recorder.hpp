#pragma once
// Records a window run as a scenario (steps in app/Scenario.hpp) that replays it headless:
//
//   # header comments: the seed, the window size and the replay command
//   screen W H DPI           the window's size in pixels and its display's dots per inch (0:
//                            unknown), at the start and whenever either changes
//   setting KEY VALUE ...    the settings as they stood when the played scene was loaded
//   load SCENE               the scene the run played
//   pointer down|drag|up X Y ID / key NAME down|up    each frame's input, in arrival order
//   frame DT [X Y]           the frame, with its real frame time (X Y: where the mouse rested,
//                            when it moved with no button held)
//   expect ...               the state the run ended in: the scene, the player's position and
//                            the int and bool fields of the day manager, the interaction
//                            (held items) and the locks
//
// A replay runs `lockhouse --headless --seed SEED --settings NEW_FILE --script FILE` (no
// --scene: the script loads it after restoring the settings, just as the recorded run did
// after its own first load of scene 0; a fresh settings file so no key the run never had is
// read). Touches come in the window's pixel coordinates and the screen steps give the replay
// the window's size and DPI, so the UI lays out as it did and every touch lands where it did.
// When the game quits inside a frame (its own quit button) the end state is written as
// comments: a replay stops at that quit too.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/input/Input.hpp"

namespace lh {
class Engine;
}

namespace lh::app {

class Recorder : public InputListener {
 public:
  explicit Recorder(Engine& engine);
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Creates the file; false with error (one line) when it cannot be written.
  bool Open(const std::string& path, std::string& error);
  // Just before the scene to play is loaded: writes the header and the settings in effect
  // and starts listening to Input.
  void Begin(int scene, uint64_t seed);
  // The window loop's hooks around each frame.
  void BeforeFrame(float dt);
  void AfterFrame();
  // Writes the end state, stops listening and closes; false (with error) when the file could
  // not be written completely.
  bool Finish(std::string& error);

  void OnPointer(PointerInput::Kind kind, int id, Vec2 pos) override;
  void OnMouse(Vec2 pos) override;
  void OnKey(const std::string& name, bool down) override;

  long frames() const { return frames_; }

 private:
  void Line(const std::string& text);
  // Writes a screen step when the window's size or DPI is not the one last written.
  void NoteScreen();
  Engine& engine_;
  std::FILE* file_ = nullptr;
  std::string path_;
  bool listening_ = false;
  bool mouseMoved_ = false;
  bool quitInFrame_ = false;
  Vec2 screen_{0.f};
  float dpi_ = -1.f;
  long frames_ = 0;
};

// A float as the scenario reads it back bit for bit.
std::string Exact(float v);

}  // namespace lh::app
