#pragma once
// Content registration: every file of content/ that builds scenes or templates adds a registrar;
// RegisterAll runs them all (in name order, so the build indexes of scenes are stable).
#include <functional>
#include <string>

namespace engine {
class World;
}

namespace content {

using RegisterFn = std::function<void(engine::World&)>;

/// Adds a registrar; `name` orders them ("00-scenes" runs before "10-hero").
bool AddRegistrar(std::string name, RegisterFn fn);

/// Registers every scene, template and named resource with the world.
void RegisterAll(engine::World& world);

/// The folder of the shipped content (content/ of the source tree unless overridden).
std::string ContentDir();
void SetContentDir(std::string dir);

}  // namespace content
