#pragma once
// The battle's pickups and floating texts: the dropped coin ("Pool/Coin", the pool tag "Coin"), the
// two stones ("Stone/Luc", "Stone/Lam") and the floating-text units ("Unit/NumberText",
// "Unit/CoinText").
namespace engine {
class World;
}

namespace content {

/// Loads the coin's animation controller "Coin" (content/anim/coin.json) and registers the templates.
void RegisterResultsTemplates(engine::World& world);

}  // namespace content
