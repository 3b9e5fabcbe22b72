#pragma once
// Every scenario step in one table: its name, its arguments with their ranges, a line of
// help and its handler (ScenarioRunner.hpp). The parser checks a line against the table,
// the runner calls the row's handler and `lockhouse --help` prints the table, so the three
// say the same.
#include <string>
#include <vector>

#include "app/Scenario.hpp"

namespace lh::app {

class Runner;

enum class ArgKind {
  Name,       // any token: an object, a key or a scene; "quoted" keeps spaces
  Key,        // a key name the window reports ('_' for a space, or "quoted")
  Number,     // a number within lo..hi
  Whole,      // a whole number within lo..hi, written in digits
  Word,       // one of words
  Op,         // == != < <= > >=
  Value,      // a number, true/false, "string", null, (x,y) or (x,y,z)
  SetValue,   // an int (-2147483648..2147483647) or a float (written with . or e)
  Operation,  // [OBJECT.]Class.Operation (or a timed routine of the class)
  Field,      // [OBJECT.]Class.field that can be read
  SetField,   // [OBJECT.]Class.field that can be written
  Target,     // an object name, or a reference field [OBJECT.]Class.field
  Text,       // the rest of the line (any number of tokens)
};

struct StepArg {
  const char* name;  // as the help shows it
  ArgKind kind;
  double lo = 0, hi = 0;        // Number and Whole
  const char* words = nullptr;  // Word: the choices, '|' between them
  const char* what = nullptr;   // what a refusal calls it ("bad wait '-5'"); default "number"
  const char* unit = nullptr;   // after the range: "seconds", "pixels"
  const char* range = nullptr;  // the range in words, when lo and hi do not say it all
  bool optional = false;        // optional arguments come last; all of them or none
};

struct StepDef {
  const char* verb;
  // Forms of one verb are told apart by their first argument: a row whose first argument is
  // a Word of one choice ("scene" of expect) takes the lines that give it; the row without
  // one takes the rest.
  std::vector<StepArg> args;
  const char* help;
  int (Runner::*run)(const Step&, std::string&);
};

const std::vector<StepDef>& StepTable();
// The row of s, nullptr when its verb is unknown.
const StepDef* FindStep(const Step& s);
// Checks s against its row: argument count, ranges, known classes and members, values.
bool CheckStep(const Step& s, std::string& error);
// The range an argument takes, in words ("0 to 600 seconds"); "" when it has none.
std::string RangeText(const StepArg& a);
// The steps, their arguments and ranges, as `lockhouse --help` prints them.
std::string StepHelp();

}  // namespace lh::app
