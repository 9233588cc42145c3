#pragma once
// Feeds the window's SDL events to a world: mouse and touch to the UI routing, keys to the keyboard
// state, typed text to the focused input field, size changes to the UI's screen mapping, focus loss
// to a release of every held key. The window calls it for each event it polls, between frames.
union SDL_Event;

namespace engine {

class World;

/// True when the event was one of the kinds above (the window may still look at it too).
bool FeedSdlEvent(World& world, const SDL_Event& event);

}  // namespace engine
