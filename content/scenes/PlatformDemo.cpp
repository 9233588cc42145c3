// "PlatformDemo": a small scene that shows what the platform does without the game: a button and a
// text on a canvas (the button counts clicks and plays a sound), a box that falls onto the ground
// and a trigger zone that lights up while the box is inside it. Start it with `--scene PlatformDemo`.
#include "content/Content.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace content {

namespace {

using namespace engine;

// Builds a small test scene and supplies its two behaviours, one driven by UI clicks and one by
// physics triggers. A registrar hands the builder to the world under the scene's name, and the
// builder creates the objects and wires the references. From then on a click runs through the
// button's listener to the counter, which rewrites the button's own caption, while trigger
// callbacks keep a count that picks the zone's colour.
class DemoCounter : public Behaviour {
 public:
  Ref<Text> label;
  Ref<AudioSource> sound;
  int clicks = 0;
  void Click() {
    ++clicks;
    // The count has already been raised, so the first click shows "Clicked 1 time" and the second
    // "Clicked 2 times". Without a label the click still counts.
    if (label) label->SetText("Clicked " + std::to_string(clicks) + (clicks == 1 ? " time" : " times"));
    if (sound) sound->PlayOneShot("click");
  }
  ENGINE_METHODS(DemoCounter, Behaviour, ENGINE_METHOD(Click))
};

class DemoZone : public Behaviour {
 public:
  // A count rather than a flag: if two colliders enter and one leaves, it is 1 and the zone stays
  // lit.
  int inside = 0;
  void OnTriggerEnter(Collider&) override { Light(++inside); }
  void OnTriggerExit(Collider&) override { Light(--inside); }
  void Light(int n) {
    if (auto* r = GetComponent<Renderer>()) r->color = n > 0 ? RenderColor{1, 0.8f, 0.2f, 1} : RenderColor{0.3f, 0.3f, 0.5f, 1};
  }
};

GameObject* UiObject(World& w, const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* o = w.CreateObject(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetSize(size);
  rt->SetAnchoredPosition(pos);
  return o;
}

void Build(World& w) {
  GameObject* cam = w.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();

  GameObject* ground = w.CreateObject("Ground");
  ground->tag = "Ground";
  ground->transform().SetPosition({0, -3});
  // Centred on y = -3 and 0.5 high, so its top lies at -2.75. The renderer's size is set
  // separately and has to match.
  ground->AddComponent<BoxCollider2D>(Vec2{16, 0.5f});
  auto* gr = ground->AddComponent<Renderer>();
  gr->size = {16, 0.5f};
  gr->color = {0.4f, 0.4f, 0.4f, 1};

  GameObject* box = w.CreateObject("Box");
  box->transform().SetPosition({0, 3});
  box->AddComponent<Rigidbody2D>(RigidbodyType2D::Dynamic);
  box->AddComponent<BoxCollider2D>(Vec2{1, 1});
  box->AddComponent<Renderer>()->color = {0.3f, 0.7f, 1, 1};

  GameObject* zone = w.CreateObject("Zone");
  zone->transform().SetPosition({0, -2});
  // The last argument makes this a trigger, so the box passes through and the ground stops it. The
  // zone spans y -2.75 to -1.25, and the 1-unit box rests with its centre near -2.25, so it stays
  // inside.
  zone->AddComponent<BoxCollider2D>(Vec2{2, 1.5f}, Vec2{}, true);
  zone->AddComponent<Renderer>()->size = {2, 1.5f};
  // Needs the Renderer added just before; Light would otherwise find none and leave the idle
  // colour unset.
  zone->AddComponent<DemoZone>()->Light(0);

  GameObject* canvas = w.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>();
  GameObject* title = UiObject(w, "Title", canvas, {0, 300}, {800, 60});
  auto* titleText = title->AddComponent<Text>("Platform demo: <color=yellow>click the button</color>");
  titleText->fontSize = 32;
  GameObject* btn = UiObject(w, "BtnDemo", canvas, {0, 200}, {260, 70});
  btn->AddComponent<UIImage>()->color = Color{0.2f, 0.5f, 0.3f, 1};
  auto* button = btn->AddComponent<Button>();
  GameObject* label = UiObject(w, "Label", btn, {0, 0}, {260, 70});
  auto* labelText = label->AddComponent<Text>("Click me");
  labelText->fontSize = 26;
  auto* counter = btn->AddComponent<DemoCounter>();
  counter->label = labelText;
  counter->sound = btn->AddComponent<AudioSource>("click");
  // The lambda keeps a plain pointer, so it must not run once the counter is gone; both components
  // sit on the same object.
  button->onClick.AddListener(*counter, [counter] { counter->Click(); });
}

const bool registered = AddRegistrar("90-platform-demo", [](World& w) { w.RegisterScene("PlatformDemo", Build); });

}  // namespace

}  // namespace content
