#include "engine/render/Render.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void RenderSystem::Visibility() {
  Camera* cam = Camera::main();
  if (!cam) return;
  Vec2 vmin, vmax;
  cam->ViewBounds(&vmin, &vmax);
  std::vector<Renderer*> all;
  for (auto& r : world_.roots())
    for (Renderer* rend : r->GetComponentsInChildren<Renderer>(false))
      if (rend->isActiveAndEnabled()) all.push_back(rend);
  for (Renderer* rend : all) {
    Vec2 bmin, bmax;
    rend->Bounds(&bmin, &bmax);
    bool seen = bmax.x >= vmin.x && bmin.x <= vmax.x && bmax.y >= vmin.y && bmin.y <= vmax.y;
    bool was = rend->visible_;
    rend->visible_ = seen;
    if (was && !seen) {
      Ref<GameObject> obj = &rend->gameObject();
      for (size_t i = 0; obj && i < obj->components().size(); ++i) {
        Behaviour* c = obj->components()[i].get();
        if (c->isActiveAndEnabled()) c->OnBecameInvisible();
      }
    }
  }
}

void RenderSystem::Render() {
  Visibility();
  if (drawHook) drawHook(world_);
}

}  // namespace engine
