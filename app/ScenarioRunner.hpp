#pragma once
// Runs scenario steps on an engine: one handler per step of the table in ScenarioSteps.cpp,
// each given a step the table has checked. A handler returns 0 when the step held, 1 for a
// failed expectation, 2 for bad input found only now (an unknown object, a value that does
// not fit the field), with msg set to one line.
#include <string>

#include "app/Scenario.hpp"
#include "app/ScenarioValues.hpp"
#include "engine/core/Math.hpp"

namespace lh {
class Component;
class Object;
class Scene;
}  // namespace lh

namespace lh::app {

class Runner {
 public:
  Runner(Engine& e, float dt) : engine_(e), dt_(dt) {}

  int Wait(const Step& s, std::string& msg);
  int FrameCount(const Step& s, std::string& msg);
  int OneFrame(const Step& s, std::string& msg);
  int Print(const Step& s, std::string& msg);  // log
  int Load(const Step& s, std::string& msg);
  int Setting(const Step& s, std::string& msg);
  int Press(const Step& s, std::string& msg);
  int Set(const Step& s, std::string& msg);
  int ExpectScene(const Step& s, std::string& msg);
  int ExpectActive(const Step& s, std::string& msg);  // active and inactive
  int ExpectSetting(const Step& s, std::string& msg);
  int ExpectField(const Step& s, std::string& msg);
  int Pointer(const Step& s, std::string& msg);
  int Screen(const Step& s, std::string& msg);
  int Key(const Step& s, std::string& msg);
  int Place(const Step& s, std::string& msg);
  int LookAt(const Step& s, std::string& msg);
  int WalkTo(const Step& s, std::string& msg);
  int Tap(const Step& s, std::string& msg);

 private:
  void Frames(long n);
  Scene& scene();
  int FindObject(const std::string& name, Object*& out, std::string& msg);
  int FindPlayer(Object*& out, std::string& msg);
  int FindComponent(const Address& a, Component*& out, std::string& msg);
  int Read(const std::string& text, FieldValue& out, std::string& msg);
  void Face(Object& player, Vec3 target);

  Engine& engine_;
  float dt_;
};

}  // namespace lh::app
