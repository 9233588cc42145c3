#pragma once
// The headless driver: runs the game with no window and no sound, a fixed frame time and a seeded
// random generator, and executes a script of commands, one per line ("#" starts a comment).
// Subsystems add their own commands with RegisterCommand (from a file of their own in app/).
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

/// A script fault: the run stops with the message (naming the line) and exit code 2.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TestPlayer;

struct DriverContext {
  DriverContext(engine::World& w, std::ostream& o, float dt, std::function<void(int)> step)
      : world(w), out(o), frameTime(dt), frames(std::move(step)) {}

  engine::World& world;
  std::ostream& out;
  float frameTime;
  /// The host's step: runs n frames of the fixed frame time (and draws them, in a window).
  std::function<void(int)> frames;
  /// The seed of the run; the test player plays by it.
  uint64_t seed = 1;
  /// The test player of `autoplay`, once a script has asked for it.
  std::shared_ptr<TestPlayer> testPlayer;

  /// Runs n frames, letting the test player act before each while it is on. Commands that run
  /// frames call this, never `frames` directly.
  void Run(int n);
};

/// A command gets its words after the command name; it throws ScriptError on bad input.
using Command = std::function<void(DriverContext&, const std::vector<std::string>& args)>;
void RegisterCommand(const std::string& name, Command command);

/// Runs a script; returns the exit code (0 success, 2 script fault).
int RunScript(DriverContext& ctx, std::istream& script, const std::string& scriptName);

/// Splits a line into words; double quotes group words ("press \"Btn Start\"").
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace app
