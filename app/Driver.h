#pragma once
// The headless driver: runs the game with no window and no sound, a fixed frame time and a seeded
// random generator, and executes a script of commands, one per line ("#" starts a comment).
// Subsystems add their own commands with RegisterCommand (from a file of their own in app/).
#include <functional>
#include <iosfwd>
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

struct DriverContext {
  engine::World& world;
  std::ostream& out;
  float frameTime;
  /// Runs n frames of the fixed frame time.
  std::function<void(int)> frames;
};

/// A command gets its words after the command name; it throws ScriptError on bad input.
using Command = std::function<void(DriverContext&, const std::vector<std::string>& args)>;
void RegisterCommand(const std::string& name, Command command);

/// Runs a script; returns the exit code (0 success, 2 script fault).
int RunScript(DriverContext& ctx, std::istream& script, const std::string& scriptName);

/// Splits a line into words; double quotes group words ("press \"Btn Start\"").
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace app
