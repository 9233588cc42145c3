#pragma once
namespace engine {
class World;
}
namespace app {
/// Parses the command line and runs the game in a window or headless.
int Main(int argc, char** argv);
/// Registers the content and opens the first scene.
void StartGame(engine::World& world);
/// Sends the quit notice and writes the store.
void QuitGame(engine::World& world);
}  // namespace app
