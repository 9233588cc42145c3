#include "engine/render/Render.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void RenderSystem::Visibility() {
  Camera* cam = Camera::main();
  if (!cam) return;
  Vec2 vmin, vmax;
  cam->ViewBounds(&vmin, &vmax);
  // A copy: the notices may show, hide, create or destroy renderers.
  const std::vector<Renderer*>& live = world_.Live<Renderer>().items();
  if (scratch_.capacity() < live.size()) scratch_.reserve(live.size() * 2);  // seldom, with room to spare
  scratch_.assign(live.begin(), live.end());
  for (Renderer* rend : scratch_) {
    if (!rend->isActiveAndEnabled()) continue;  // hidden by an earlier notice: it was told then
    Vec2 bmin, bmax;
    rend->Bounds(&bmin, &bmax);
    bool seen = bmax.x >= vmin.x && bmin.x <= vmax.x && bmax.y >= vmin.y && bmin.y <= vmax.y;
    bool was = rend->visible_;
    rend->visible_ = seen;
    if (was && !seen) {
      Ref<GameObject> obj = &rend->gameObject();
      for (size_t i = 0; obj && i < obj->components().size(); ++i) {
        Behaviour* c = obj->components()[i].get();
        if (c->isActiveAndEnabled() && c->Handles(kHandlesBecameInvisible)) c->OnBecameInvisible();
      }
    }
  }
}

void RenderSystem::Render() {
  Visibility();
  if (drawHook) drawHook(world_);
}

}  // namespace engine
