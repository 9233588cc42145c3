#include "engine/render/WindowView.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Png.h"
#include "engine/ui/UI.h"

namespace engine {

namespace {
const char* kFontPaths[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                            "/usr/share/fonts/TTF/DejaVuSans.ttf"};

SDL_Color ToSdl(const Color& c) {
  auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
}  // namespace

struct WindowView::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::map<int, TTF_Font*> fonts;
  std::string fontPath;
  struct CachedText {
    SDL_Texture* texture;
    int w, h;
    uint64_t lastUsed;
  };
  std::map<std::string, CachedText> texts;
  uint64_t frame = 0;
  // World view: window pixels per world unit and the window position of the camera's centre.
  float worldScale = 1, cx = 0, cy = 0;
  Vec2 camPos;

  ~Impl() {
    for (auto& [k, t] : texts) SDL_DestroyTexture(t.texture);
    for (auto& [k, f] : fonts) TTF_CloseFont(f);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (TTF_WasInit()) TTF_Quit();
  }

  TTF_Font* Font(int size) {
    size = std::clamp(size, 6, 96);
    auto it = fonts.find(size);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = fontPath.empty() ? nullptr : TTF_OpenFont(fontPath.c_str(), size);
    fonts[size] = f;
    return f;
  }

  void DrawText(const std::string& s, int x, int y, int size, SDL_Color c, bool centered = false) {
    if (s.empty()) return;
    TTF_Font* f = Font(size);
    if (!f) return;
    std::string key = std::to_string(size) + "|" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                      std::to_string(c.b) + "," + std::to_string(c.a) + "|" + s;
    auto it = texts.find(key);
    if (it == texts.end()) {
      SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), c);
      if (!surf) return;
      SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, surf);
      CachedText ct{tex, surf->w, surf->h, frame};
      SDL_FreeSurface(surf);
      if (!tex) return;
      it = texts.emplace(key, ct).first;
    }
    it->second.lastUsed = frame;
    SDL_Rect dst{centered ? x - it->second.w / 2 : x, centered ? y - it->second.h / 2 : y, it->second.w,
                 it->second.h};
    SDL_RenderCopy(renderer, it->second.texture, nullptr, &dst);
  }

  void TrimTextCache() {
    if (texts.size() < 512) return;
    for (auto it = texts.begin(); it != texts.end();) {
      if (frame - it->second.lastUsed > 120) {
        SDL_DestroyTexture(it->second.texture);
        it = texts.erase(it);
      } else {
        ++it;
      }
    }
  }

  SDL_FPoint ToWindow(Vec2 w) const { return {cx + (w.x - camPos.x) * worldScale, cy - (w.y - camPos.y) * worldScale}; }

  void Line(Vec2 a, Vec2 b) {
    SDL_FPoint p = ToWindow(a), q = ToWindow(b);
    SDL_RenderDrawLineF(renderer, p.x, p.y, q.x, q.y);
  }
  void Circle(Vec2 c, float r) {
    const int n = 24;
    for (int i = 0; i < n; ++i) {
      float a0 = 2 * Mathf::PI * i / n, a1 = 2 * Mathf::PI * (i + 1) / n;
      Line({c.x + r * std::cos(a0), c.y + r * std::sin(a0)}, {c.x + r * std::cos(a1), c.y + r * std::sin(a1)});
    }
  }

  void DrawWorldObject(GameObject& o) {
    if (!o.activeInHierarchy()) return;
    bool labelled = false;
    Vec3 p = o.transform().position();
    if (auto* r = o.GetComponent<Renderer>(); r && r->isActiveAndEnabled()) {
      Vec2 mn, mx;
      r->Bounds(&mn, &mx);
      // A filled image beside the rectangle (a health bar in the world) cuts it to its fill.
      if (auto* img = o.GetComponent<UIImage>(); img && img->type == UIImage::Type::Filled) {
        float f = img->fillAmount();
        if (img->fillMethod == UIImage::FillMethod::Vertical) {
          float h = (mx.y - mn.y) * f;
          if (img->fillOrigin == 1) {
            mn.y = mx.y - h;
          } else {
            mx.y = mn.y + h;
          }
        } else {
          float w = (mx.x - mn.x) * f;
          if (img->fillOrigin == 1) {
            mn.x = mx.x - w;
          } else {
            mx.x = mn.x + w;
          }
        }
      }
      SDL_FPoint a = ToWindow({mn.x, mx.y}), b = ToWindow({mx.x, mn.y});
      SDL_FRect rect{a.x, a.y, b.x - a.x, b.y - a.y};
      auto col = r->color;
      SDL_SetRenderDrawColor(renderer, Uint8(col.r * 200), Uint8(col.g * 200), Uint8(col.b * 200), Uint8(col.a * 120));
      SDL_RenderFillRectF(renderer, &rect);
      if (!r->sprite.empty()) DrawText(r->sprite, int(rect.x) + 2, int(rect.y) + 2, 10, {230, 230, 230, 200});
    }
    for (Collider* c : o.GetComponents<Collider>()) {
      if (!c->isActiveAndEnabled()) continue;
      ColliderShape s = c->worldShape();
      if (c->isTrigger()) {
        bool hitBox = o.tag.find("Attack") != std::string::npos || o.name.find("Box") != std::string::npos;
        SDL_SetRenderDrawColor(renderer, hitBox ? 255 : 240, hitBox ? 60 : 200, hitBox ? 60 : 40, 255);
      } else {
        SDL_SetRenderDrawColor(renderer, 80, 220, 120, 255);
      }
      switch (s.kind) {
        case ColliderShape::Kind::Box:
          for (int i = 0; i < 4; ++i) Line(s.corners[i], s.corners[(i + 1) % 4]);
          break;
        case ColliderShape::Kind::Circle:
          Circle(s.center, s.radius);
          break;
        case ColliderShape::Kind::Capsule:
          Circle(s.a, s.radius);
          Circle(s.b, s.radius);
          break;
      }
      labelled = true;
    }
    if (auto* sk = o.GetComponent<SkeletonAnimation>(); sk && sk->isActiveAndEnabled()) {
      SDL_SetRenderDrawColor(renderer, 120, 170, 255, 255);
      const auto& bones = sk->bones();
      for (const Bone& b : bones)
        if (b.parent() >= 0)
          Line(sk->BoneWorldPosition(bones[b.parent()]), sk->BoneWorldPosition(b));
      if (TrackEntry* t = sk->GetCurrent(0)) {
        SDL_FPoint w = ToWindow(p);
        DrawText(t->animationName(), int(w.x), int(w.y) + 14, 11, {150, 190, 255, 255}, true);
      }
      labelled = true;
    }
    if (auto* an = o.GetComponent<Animator>(); an && an->isActiveAndEnabled()) {
      SDL_FPoint w = ToWindow(p);
      DrawText(an->GetCurrentStateName(), int(w.x), int(w.y) + 14, 11, {255, 220, 120, 255}, true);
      labelled = true;
    }
    if (labelled || o.GetComponent<Renderer>()) {
      SDL_FPoint w = ToWindow(p);
      DrawText(o.name, int(w.x), int(w.y), 12, {235, 235, 235, 255}, true);
    }
    for (size_t i = 0; i < o.children().size(); ++i) DrawWorldObject(*o.children()[i]);
  }

  void DrawUi(World& world) {
    UI& ui = world.Get<UI>();
    for (const UIElementView& e : ui.Elements()) {
      if (e.clipped) {
        SDL_Rect clip{int(e.clip.x), int(e.clip.y), int(e.clip.width), int(e.clip.height)};
        SDL_RenderSetClipRect(renderer, &clip);
      }
      SDL_FRect r{e.bounds.x, e.bounds.y, e.bounds.width, e.bounds.height};
      if (e.image) {
        SDL_Color c = ToSdl(e.image->color);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, Uint8(c.a * 0.85f));
        SDL_FRect fill = r;
        if (e.image->type == UIImage::Type::Filled) {
          float f = e.image->fillAmount();
          if (e.image->fillMethod == UIImage::FillMethod::Vertical) {
            fill.h = r.h * f;
            fill.y = r.y + r.h - fill.h;
          } else {
            fill.w = r.w * f;
          }
        }
        SDL_RenderFillRectF(renderer, &fill);
        if (!e.image->spriteName().empty() && r.w > 30 && r.h > 14 && !e.text)
          DrawText(std::string(e.image->spriteName()), int(r.x) + 3, int(r.y) + 2,
                   std::max(8, int(9 * e.pixelScale)), {20, 20, 20, 160});
      }
      if (e.button || e.toggle || e.inputField) {
        bool on = e.button ? e.button->interactable() : true;
        SDL_SetRenderDrawColor(renderer, on ? 255 : 110, on ? 255 : 110, on ? 255 : 110, 255);
        SDL_RenderDrawRectF(renderer, &r);
      }
      if (e.slider) {
        float t = e.slider->maxValue() > e.slider->minValue()
                      ? (e.slider->value() - e.slider->minValue()) / (e.slider->maxValue() - e.slider->minValue())
                      : 0;
        SDL_FRect bar{r.x, r.y + r.h * 0.35f, r.w * std::clamp(t, 0.f, 1.f), r.h * 0.3f};
        SDL_SetRenderDrawColor(renderer, 90, 200, 255, 255);
        SDL_RenderFillRectF(renderer, &bar);
      }
      if (e.text) {
        std::string s = e.text->PlainText();
        int size = std::max(8, int(e.text->fontSize * e.pixelScale));
        SDL_Color c = ToSdl(e.text->color);
        size_t start = 0;
        int line = 0;
        while (start <= s.size()) {
          size_t nl = s.find('\n', start);
          std::string part = s.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
          DrawText(part, int(r.x + r.w / 2), int(r.y + r.h / 2 + line * size * 1.15f), size, c, true);
          if (nl == std::string::npos) break;
          start = nl + 1;
          ++line;
        }
      }
      if (e.inputField) {
        DrawText(e.inputField->text(), int(r.x) + 4, int(r.y + r.h / 2) - 8,
                 std::max(8, int(16 * e.pixelScale)), {255, 255, 255, 255});
      }
      if (e.clipped) SDL_RenderSetClipRect(renderer, nullptr);
    }
  }
};

WindowView::WindowView() : impl_(std::make_unique<Impl>()) {}
WindowView::~WindowView() = default;

bool WindowView::Open(int width, int height) {
  impl_->window = SDL_CreateWindow("Brawler", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE);
  if (!impl_->window) {
    error_ = SDL_GetError();
    return false;
  }
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer) {
    error_ = SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  if (TTF_Init() == 0) {
    for (const char* p : kFontPaths)
      if (SDL_RWops* f = SDL_RWFromFile(p, "rb")) {
        SDL_RWclose(f);
        impl_->fontPath = p;
        break;
      }
  }
  return true;
}

// Sizes are in window units (what mouse events use); on a high-DPI screen the renderer is scaled.
int WindowView::width() const {
  int w = 0, h = 0;
  if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
  return w;
}
int WindowView::height() const {
  int w = 0, h = 0;
  if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
  return h;
}

bool WindowView::HandleEvent(const SDL_Event& e, World& world) {
  UI& ui = world.Get<UI>();
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!e.key.repeat) {
        KeyCode k = KeyFromSdl(e.key.keysym.sym);
        if (k != KeyCode::None) Input::Inject(k, e.type == SDL_KEYDOWN);
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) ui.Backspace();
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_RETURN) ui.Submit();
      }
      break;
    case SDL_TEXTINPUT:
      ui.TypeText(e.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) ui.PointerDown({float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (ui.IsPointerDown()) ui.PointerDrag({float(e.motion.x), float(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) ui.PointerUp({float(e.button.x), float(e.button.y)});
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        world.Get<InputSystem>().ReleaseAll();  // keys let go while away must not stay held
        world.NotifyFocus(false);
      }
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.NotifyFocus(true);
      break;
    default:
      break;
  }
  return true;
}

void WindowView::Draw(World& world) {
  Impl& m = *impl_;
  ++m.frame;
  int w = width(), h = height();
  int ow = w, oh = h;
  SDL_GetRendererOutputSize(m.renderer, &ow, &oh);
  if (w > 0 && h > 0) SDL_RenderSetScale(m.renderer, float(ow) / w, float(oh) / h);
  world.Get<UI>().SetScreenSize(w, h);
  // The design view (1280 x 720) fitted into the window, centred.
  float fit = std::min(w / Camera::kDesignWidth, h / Camera::kDesignHeight);
  m.cx = w / 2.f;
  m.cy = h / 2.f;
  Camera* cam = Camera::main();
  float ortho = cam ? cam->orthographicSize : 5;
  m.worldScale = fit * Camera::kDesignHeight / (2 * ortho);
  m.camPos = cam ? Vec2(cam->transform().position() + cam->viewOffset) : Vec2{};

  SDL_SetRenderDrawColor(m.renderer, 24, 28, 38, 255);
  SDL_RenderClear(m.renderer);
  for (size_t i = 0; i < world.roots().size(); ++i) m.DrawWorldObject(*world.roots()[i]);
  m.DrawUi(world);
  m.TrimTextCache();
  SDL_RenderPresent(m.renderer);
}

bool WindowView::Screenshot(const std::string& path, std::string* error) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  Image img;
  img.width = w;
  img.height = h;
  img.rgba.resize(size_t(w) * h * 4);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, img.rgba.data(), w * 4) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  return WritePng(path, img, error);
}

}  // namespace engine
