/*
 * Runs a script of commands against the game. RunScript reads a line, cuts off its comment, splits
 * it into words and looks up the first in a table that RegisterCommand fills while statics are
 * initialised; the command found then works on the DriverContext. A command reports bad input by
 * throwing ScriptError, and "quit" ends the script by throwing Quit; RunScript turns both into an
 * exit code. The commands here that advance the game go through DriverContext::Run, which gives
 * the test player its turn before each frame.
 */
#include "app/Driver.h"

#include <charconv>
#include <cmath>
#include <type_traits>
#include <variant>
#include <functional>
#include <iostream>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "app/Dump.h"
#include "app/TestPlayer.h"
#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"

namespace app {

namespace {

// The table is built on the first call, so registrations made by the static initialisers of other
// files find it ready in whatever order those run.
std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

void NeedArgs(const std::vector<std::string>& args, size_t n, const char* usage) {
  if (args.size() != n) throw ScriptError(std::string("usage: ") + usage);
}

// Refuses trailing text ("12abc"), a leading plus sign and values that do not fit an int, such as
// 3000000000.
int ParseInt(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) throw ScriptError("not an integer: '" + s + "'");
  return v;
}

float ParseFloat(const std::string& s) {
  float v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) throw ScriptError("not a number: '" + s + "'");
  return v;
}

// A finite number within [lo, hi], fully parsed.
float ParseFloatIn(const std::string& s, float lo, float hi, const char* what) {
  // Both bounds are allowed values. The isfinite test is needed for NaN, which is neither below lo
  // nor above hi.
  float v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) || v < lo || v > hi) {
    throw ScriptError(std::string(what) + " takes a number from " + engine::FormatGeneral(lo) + " to " +
                      engine::FormatGeneral(hi) + ", not '" + s + "'");
  }
  return v;
}

// The longest run one `seconds` command may ask for: a day of game time.
constexpr float kMaxSeconds = 86400;
// The time scale's bounds (0 freezes the game; above 100 a physics step would cover too much time).
constexpr float kMaxTimeScale = 100;

// Not derived from std::exception, so a handler for ordinary errors lets it pass and it reaches
// RunScript's own catch.
struct Quit {};

// The core commands; subsystems add theirs from their own files.
const bool registered = [] {
  RegisterCommand("scene", [](DriverContext& c, const std::vector<std::string>& a) {
    NeedArgs(a, 1, "scene NAME");
    if (!c.world.HasScene(a[0])) throw ScriptError("no scene named '" + a[0] + "'");
    c.world.LoadSceneNow(a[0]);
  });
  RegisterCommand("frames", [](DriverContext& c, const std::vector<std::string>& a) {
    NeedArgs(a, 1, "frames N");
    int n = ParseInt(a[0]);
    if (n < 0) throw ScriptError("frames must not be negative");
    c.Run(n);
  });
  RegisterCommand("seconds", [](DriverContext& c, const std::vector<std::string>& a) {
    NeedArgs(a, 1, "seconds S");
    float s = ParseFloatIn(a[0], 0, kMaxSeconds, "seconds");
    // Rounds to the nearest whole frame: at 1/60, 0.01 s is 0.6 of a frame and runs 1, 0.005 s is
    // 0.3 and runs none. The largest request at a frame time of 1e-4 is 864 million frames, which
    // still fits an int.
    c.Run(static_cast<int>(s / c.frameTime + 0.5f));
  });
  RegisterCommand("timescale", [](DriverContext& c, const std::vector<std::string>& a) {
    NeedArgs(a, 1, "timescale X");
    engine::Time::SetTimeScale(ParseFloatIn(a[0], 0, kMaxTimeScale, "timescale"));
  });
  RegisterCommand("set", [](DriverContext& c, const std::vector<std::string>& a) {
    NeedArgs(a, 3, "set int|float|string KEY VALUE");
    auto& prefs = engine::Prefs::Global();
    engine::PrefValue value;
    // The type word decides which alternative the variant holds, and that in turn decides the
    // setter called below.
    if (a[0] == "int") value = ParseInt(a[2]);
    else if (a[0] == "float") value = ParseFloat(a[2]);
    else if (a[0] == "string") value = a[2];
    else throw ScriptError("set: type must be int, float or string, not '" + a[0] + "'");
    // A declared key takes only what the game bounds it to.
    if (const engine::PrefRegistry* registry = prefs.registry()) {
      // Check answers with the reason for a refusal, or an empty string when the value is
      // accepted. The reason is placed after "it " in the message, so it has to read on from
      // there.
      std::string why = registry->Check(a[1], value);
      if (!why.empty()) throw ScriptError("set: the key \"" + a[1] + "\" takes no '" + a[2] + "': it " + why);
    }
    // The last branch takes whatever is neither int nor float, so a new alternative in PrefValue
    // would need a branch of its own.
    std::visit([&](const auto& v) {
      using V = std::decay_t<decltype(v)>;
      if constexpr (std::is_same_v<V, int32_t>) prefs.SetInt(a[1], v);
      else if constexpr (std::is_same_v<V, float>) prefs.SetFloat(a[1], v);
      else prefs.SetString(a[1], v);
    }, value);
  });
  RegisterCommand("delete", [](DriverContext&, const std::vector<std::string>& a) {
    NeedArgs(a, 1, "delete KEY");
    engine::Prefs::Global().DeleteKey(a[0]);
  });
  RegisterCommand("dump", [](DriverContext& c, const std::vector<std::string>& a) {
    if (a.empty()) throw ScriptError("usage: dump WHAT");
    // Each dump is registered under a two-word name: "dump tree" is looked up as one key, and only
    // the words after it are passed on as arguments.
    auto it = Commands().find("dump " + a[0]);
    if (it == Commands().end()) throw ScriptError("unknown dump '" + a[0] + "'");
    it->second(c, std::vector<std::string>(a.begin() + 1, a.end()));
  });
  RegisterCommand("dump prefs", [](DriverContext& c, const std::vector<std::string>&) {
    c.out << engine::Prefs::Global().Dump();
  });
  RegisterCommand("dump tree", [](DriverContext& c, const std::vector<std::string>&) { c.out << DumpTree(c.world); });
  RegisterCommand("dump hash", [](DriverContext& c, const std::vector<std::string>&) {
    c.out << "hash\t" << StateHash(c.world) << "\n";
  });
  RegisterCommand("call", [](DriverContext& c, const std::vector<std::string>& a) {
    NeedArgs(a, 2, "call OBJECT METHOD");
    engine::GameObject* obj = c.world.FindAny(a[0]);
    if (!obj) throw ScriptError("no object named '" + a[0] + "'");
    bool any = false;
    // The first component that has the method gets the call, and later ones are not asked. Leaving
    // the loop at once also means the list is not walked further after a call that may have
    // changed it.
    for (auto& comp : obj->components())
      if (comp->HasMethod(a[1])) {
        comp->CallMethod(a[1]);
        any = true;
        break;
      }
    if (!any) throw ScriptError("no component of '" + a[0] + "' has a method '" + a[1] + "'");
  });
  RegisterCommand("save", [](DriverContext&, const std::vector<std::string>&) {
    // A failed save is a script fault, so the run stops here instead of going on with unsaved
    // progress.
    if (!engine::Prefs::Global().SaveNow()) throw ScriptError("the store could not be saved");
  });
  RegisterCommand("quit", [](DriverContext&, const std::vector<std::string>&) { throw Quit{}; });
  RegisterCommand("echo", [](DriverContext& c, const std::vector<std::string>& a) {
    for (size_t i = 0; i < a.size(); ++i) c.out << (i ? " " : "") << a[i];
    c.out << "\n" << std::flush;  // a program on the other end of a pipe sees it at once
  });
  return true;
}();

}  // namespace

// Registering a name a second time replaces the earlier command without notice.
void RegisterCommand(const std::string& name, Command command) { Commands()[name] = std::move(command); }

void DriverContext::Run(int n) {
  for (int i = 0; i < n; ++i) {
    // Asked anew for each frame, since the player may be switched off during the run. Frames are
    // stepped singly so that it can act between them.
    if (testPlayer && testPlayer->on()) testPlayer->BeforeFrame();
    frames(1);
  }
}

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string cur;
  // any records that a word has begun, even an empty one: "" yields an empty word, while a run of
  // blanks yields nothing. Quotes may also open inside a word, so ab"c d" becomes the single word
  // abc d.
  bool quoted = false, any = false;
  for (char ch : line) {
    if (ch == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (ch == ' ' || ch == '\t')) {
      if (any) words.push_back(std::move(cur));
      cur.clear();
      any = false;
    } else {
      cur += ch;
      any = true;
    }
  }
  // Reached with quoted still set when the line has an odd number of quotes; there is no way to
  // escape one.
  if (quoted) throw ScriptError("unclosed quote");
  if (any) words.push_back(std::move(cur));
  return words;
}

int RunScript(DriverContext& ctx, std::istream& script, const std::string& scriptName) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // script.
    ++number;
    // getline removes only the newline; the carriage return of a CRLF script would otherwise stick
    // to the last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A comment starts at the first '#' outside double quotes.
    bool inQuotes = false;
    // Follows the same quote rule as SplitWords, so echo "#1" keeps its text while echo a #1 is
    // cut to echo a.
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"') inQuotes = !inQuotes;
      else if (line[i] == '#' && !inQuotes) {
        line.resize(i);
        break;
      }
    }
    auto where = [&] { return scriptName + ":" + std::to_string(number) + ": "; };
    try {
      std::vector<std::string> words = SplitWords(line);
      if (words.empty()) continue;
      auto it = Commands().find(words[0]);
      // A quoted first word can contain a space and would match a key such as "dump tree"
      // directly. Refusing it leaves the dump command as the one way to those entries.
      if (it == Commands().end() || words[0].find(' ') != std::string::npos)
        throw ScriptError("unknown command '" + words[0] + "'");
      it->second(ctx, std::vector<std::string>(words.begin() + 1, words.end()));
    } catch (const Quit&) {
      // Ends the script as a success; the lines after it are not read.
      return 0;
    } catch (const ScriptError& e) {
      // Output made so far is flushed first, so that it comes before the message when both streams
      // go to the same place.
      ctx.out.flush();
      std::cerr << where() << e.what() << "\n";
      return 2;
    } catch (const std::exception& e) {
      // Errors thrown by the game itself stop the script with the same code, marked "error:" to
      // tell them from script faults.
      ctx.out.flush();
      std::cerr << where() << "error: " << e.what() << "\n";
      return 2;
    }
  }
  // Running out of lines counts as success, even for an empty script.
  return 0;
}

}  // namespace app
