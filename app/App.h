#pragma once
#include <string>
namespace engine {
class World;
}
namespace app {
/// Parses the command line and runs the game in a window or headless.
int Main(int argc, char** argv);
/// Registers the content and opens the first scene ("Menu" unless another is named).
void StartGame(engine::World& world, const std::string& scene = "Menu");
/// Sends the quit notice and writes the store (one more try after any failed write). Returns false,
/// having said so on stderr, when the store could not be written: the caller exits non-zero.
bool QuitGame(engine::World& world);
}  // namespace app
