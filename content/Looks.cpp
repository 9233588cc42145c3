// How the window shows the fighters and the small things of a fight, in one place: the hero in a
// blue family; each enemy type in its own colour by its pool tag (map 1 warm, map 2 green, map 3
// violet), mini-bosses (type 9) and bosses (type 10) larger; the shapes of coins, stones, shots and
// effects by tag or name; and the probe that tells the view who is dead and who flashes.
#include "content/Looks.h"

#include <cmath>
#include <string>

#include "content/Content.h"
#include "engine/core/World.h"
#include "engine/render/Figures.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HurtFlashEffect.h"
#include "game/hero/Player.h"

namespace content {

namespace {

engine::RenderColor Hsv(float hueDegrees, float s, float v) {
  float h = std::fmod(hueDegrees, 360.f) / 60.f;
  float c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2.f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  return {r + m, g + m, b + m, 1};
}

bool AnyFlash(const engine::GameObject& o) {
  if (auto* f = o.GetComponent<game::HurtFlashEffect>(); f && f->flashing()) return true;
  for (const auto& c : o.children())
    if (c->activeInHierarchy() && AnyFlash(*c)) return true;
  return false;
}

engine::FigureStatus Probe(const engine::GameObject& root) {
  engine::FigureStatus s;
  s.flashing = AnyFlash(root);
  if (auto* heath = root.GetComponent<game::HeathEnemy>()) s.dead = heath->isOne;
  if (auto* hero = root.GetComponent<game::Player>()) s.dead = hero->isDie;
  return s;
}

}  // namespace

engine::FigureLook EnemyLook(const std::string& tag) {
  engine::FigureLook look;
  static const std::string prefix = "Enemy";
  if (tag.size() < prefix.size() + 2 || tag.compare(0, prefix.size(), prefix) != 0) return look;
  char group = tag[prefix.size()];
  int type = 0;
  try {
    type = std::stoi(tag.substr(prefix.size() + 1));
  } catch (const std::exception&) {
    return look;
  }
  // Each map a hue band, each type a step in it; alternate types darker so neighbours differ.
  float start = group == 'A' ? -10.f : group == 'C' ? 75.f : 255.f;
  float hue = start + 9.f * static_cast<float>((type * 5) % 11);
  float value = type % 2 ? 0.9f : 0.72f;
  look.color = Hsv(hue < 0 ? hue + 360 : hue, 0.68f, value);
  if (type == 9) {
    look.sizeClass = 1.3f;
    look.rank = 1;
    look.color = Hsv(start + 20, 0.8f, 0.95f);
  } else if (type == 10) {
    look.sizeClass = 1.6f;
    look.rank = 2;
    look.color = Hsv(start + 40, 0.85f, 0.8f);
  } else if (type == 11) {
    look.sizeClass = 0.8f;  // the map-3 boss's minion
  }
  return look;
}

void RegisterLooks() {
  engine::FigureLook hero;
  hero.color = {0.3f, 0.58f, 1, 1};
  hero.hero = true;
  engine::FigureLooks::Set("Player", hero);
  for (const char group : {'A', 'C', 'E'})
    for (int type = 1; type <= (group == 'E' ? 11 : 10); ++type) {
      std::string tag = std::string("Enemy") + group + std::to_string(type);
      engine::FigureLooks::Set(tag, EnemyLook(tag));
    }
  using engine::ShapeKind;
  std::pair<const char*, ShapeKind> shapes[] = {
      {"Coin", ShapeKind::Coin},         {"Luc_S", ShapeKind::Stone},      {"Lam_S", ShapeKind::Stone},
      {"Bullet", ShapeKind::Projectile}, {"Toxic", ShapeKind::Projectile}, {"A5_Shot", ShapeKind::Projectile},
      {"C5_Shot", ShapeKind::Projectile}, {"C1_Shot", ShapeKind::Projectile}, {"A8_Knife", ShapeKind::Projectile},
      {"C9_Bullet", ShapeKind::Projectile}, {"Ex_Bullet", ShapeKind::Effect}, {"EX_", ShapeKind::Effect},
      {"Ex_", ShapeKind::Effect},        {"eff_", ShapeKind::Effect},      {"Obj_Eff_", ShapeKind::Effect},
      {"obj_End_", ShapeKind::Effect},   {"obj_Trang", ShapeKind::Effect}, {"Trang_", ShapeKind::Effect},
      {"A7_Boom", ShapeKind::Effect},    {"ExBlood", ShapeKind::Effect},   {"obj_Shadow", ShapeKind::Shadow},
      {"arrow", ShapeKind::Marker},
      {"Shadow", ShapeKind::Shadow}};
  for (auto& [prefix, kind] : shapes) engine::FigureLooks::SetShape(prefix, kind);
  engine::FigureLooks::SetProbe(Probe);
}

namespace {
const bool registered = AddRegistrar("05-looks", [](engine::World&) { RegisterLooks(); });
}  // namespace

}  // namespace content
