// How the window shows the fighters and the small things of a fight, in one place: the hero in a
// blue family; each enemy type in its own colour by its pool tag (map 1 warm, map 2 green, map 3
// violet), mini-bosses (type 9) and bosses (type 10) larger; the shapes of coins, stones, shots and
// effects by tag or name; and the probe that tells the view who is dead and who flashes.
#include "content/Looks.h"

#include <string>

#include "content/Content.h"
#include "engine/core/World.h"
#include "engine/render/Figures.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HurtFlashEffect.h"
#include "game/hero/Player.h"
#include "game/hero/Player_PVP.h"

namespace content {

namespace {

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
  if (auto* opponent = root.GetComponent<game::Player_PVP>()) s.dead = opponent->dead();
  return s;
}

}  // namespace

engine::FigureLook EnemyLook(const std::string& tag) {
  // Per map, the colours of types 1..11 (11: the map-3 boss's minion); neighbours differ in hue or
  // lightness, map 1 warm, map 2 green, map 3 violet; the mini-boss and the boss stand out.
  static const engine::RenderColor kColors[3][11] = {
      {{1, 0.6f, 0.2f, 1}, {0.9f, 0.25f, 0.2f, 1}, {0.95f, 0.85f, 0.25f, 1}, {0.6f, 0.4f, 0.25f, 1},
       {0.6f, 0.65f, 0.2f, 1}, {0.95f, 0.5f, 0.6f, 1}, {0.6f, 0.15f, 0.2f, 1}, {0.85f, 0.7f, 0.5f, 1},
       {1, 0.35f, 0.1f, 1}, {0.75f, 0.1f, 0.25f, 1}, {0.8f, 0.5f, 0.3f, 1}},
      {{0.35f, 0.8f, 0.3f, 1}, {0.2f, 0.7f, 0.65f, 1}, {0.7f, 0.9f, 0.3f, 1}, {0.15f, 0.5f, 0.25f, 1},
       {0.55f, 0.9f, 0.7f, 1}, {0.45f, 0.55f, 0.25f, 1}, {0.1f, 0.55f, 0.5f, 1}, {0.85f, 0.95f, 0.45f, 1},
       {0.1f, 0.85f, 0.45f, 1}, {0.1f, 0.4f, 0.15f, 1}, {0.4f, 0.7f, 0.4f, 1}},
      {{0.6f, 0.4f, 0.9f, 1}, {0.85f, 0.3f, 0.75f, 1}, {0.75f, 0.65f, 0.95f, 1}, {0.5f, 0.2f, 0.5f, 1},
       {0.9f, 0.5f, 0.9f, 1}, {0.35f, 0.25f, 0.7f, 1}, {0.8f, 0.35f, 0.5f, 1}, {0.65f, 0.55f, 0.7f, 1},
       {1, 0.3f, 0.6f, 1}, {0.4f, 0.1f, 0.55f, 1}, {0.7f, 0.6f, 0.85f, 1}}};
  engine::FigureLook look;
  static const std::string prefix = "Enemy";
  if (tag.size() < prefix.size() + 2 || tag.compare(0, prefix.size(), prefix) != 0) return look;
  char group = tag[prefix.size()];
  int map = group == 'A' ? 0 : group == 'C' ? 1 : group == 'E' ? 2 : -1;
  int type = 0;
  try {
    type = std::stoi(tag.substr(prefix.size() + 1));
  } catch (const std::exception&) {
    return look;
  }
  if (map < 0 || type < 1 || type > 11) return look;
  look.color = kColors[map][type - 1];
  if (type == 9) {
    look.sizeClass = 1.35f;
    look.rank = 1;
  } else if (type == 10) {
    look.sizeClass = 1.75f;
    look.rank = 2;
  } else if (type == 11) {
    look.sizeClass = 0.8f;
  }
  return look;
}

void RegisterLooks() {
  engine::FigureLook hero;
  hero.color = {0.3f, 0.58f, 1, 1};
  hero.hero = true;
  engine::FigureLooks::Set("Player", hero);
  // The PvP opponent: the hero's body plan in red.
  engine::FigureLook opponent = hero;
  opponent.color = {0.95f, 0.3f, 0.3f, 1};
  opponent.hero = false;
  engine::FigureLooks::Set("PlayerPVP", opponent);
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
