#pragma once
// The windowed game loop: opens the window, attaches the renderer, then per frame pumps
// events, runs Engine::Frame with the real (capped) or fixed frame time, draws and presents.
// Frames do not advance while the window is paused (minimised or unfocused), except in a
// screenshot run, which must finish. Sets engine.headless = false; the caller loads the
// first scene (before or after: the renderer draws whatever scene is current).
//
// Returns 0 after a normal quit (window closed, Engine::Quit, or options.seconds elapsed),
// 2 when the window could not be opened (no display: the line names --headless), 1 when the
// renderer could not start or the screenshot could not be written (each with one line on
// standard error).
#include "engine/platform/Window.hpp"

namespace lh {

class Engine;

int RunWindowed(Engine& engine, const WindowOptions& options);

}  // namespace lh
