// The hero's template "Prefab/Player": the body with its physics, the animator and its relay, the
// health, the finisher view, the hit boxes of the five weapon families and the air boxes, the attack
// anchors, the effect points and the pickup effects.
//
// Layout (local positions with the hero facing right; the feet at the root's origin):
//   Player (tag "Player", layer "Player"): Rigidbody2D, body capsule box2D, circle cir2D, Animator
//   "Hero", Player, SetKeyPlayer, HeathPlayer, FieldOfView
//     Body (transBodyPlayer, flipped by facing): Renderer (mesh), SkeletonAnimation, HurtFlashEffect
//       BoxAttack (transBoxAttack): objBox1..7, objSwordBox1..5, objChuy1..4, objGay1..7, objHammer1..4
//       BoxAttackFly (transBoxAttackFly): objFlyPunch, objFlyKiem, objFlyChuy, objFlyGay, objFlyHammer
//       trans_Attack_Box_Player; effect points of the combo ends
//     grounder, grounderLock, the attack anchors, point_Bullet_Target, trans_Attack_Player,
//     eff_Hit, the coin and gem effects, arrow, spHealing, MinusHeath
#include "content/templates/PlayerTemplate.h"

#include <filesystem>

#include "content/Content.h"
#include "content/scenes/GamePlay.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/battle/GameController.h"
#include "game/battle/results/DisObj.h"
#include "game/battle/results/EnbObj.h"
#include "game/enemies/common/HurtFlashEffect.h"
#include "game/hero/Body_Sword1.h"
#include "game/hero/ControlBoxSkill_PvP.h"
#include "game/hero/FieldOfView.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/JoyMove.h"
#include "game/hero/MinusHeathPlayer.h"
#include "game/hero/Player.h"
#include "game/hero/ResetSkill_Chuy2.h"
#include "game/hero/ResetSkill_Sword1.h"
#include "game/hero/SetKeyPlayer.h"
#include "game/hero/TriggerAttackPlayer.h"
#include "game/hero/TriggerAttackPlayer_Hold.h"

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace {

constexpr float kHeroStartX = -9;

GameObject* Child(GameObject* parent, const std::string& name, Vec3 local = {}) {
  GameObject* o = World::Current().CreateObject(name, parent);
  o->transform().SetLocalPosition(local);
  return o;
}

engine::Renderer* Look(GameObject* o, Vec2 size, engine::RenderColor color, const std::string& sprite) {
  auto* r = o->AddComponent<engine::Renderer>();
  r->size = size;
  r->color = color;
  r->sprite = sprite;
  return r;
}

/// A hit box: a trigger with a body of its own (so the hero's own handlers never see its contacts),
/// hidden until a clip event shows it.
GameObject* HitBox(GameObject* parent, const std::string& name, Vec2 offset, Vec2 size) {
  GameObject* box = Child(parent, name);
  box->tag = "BoxPlayerAttack";
  box->layer = engine::Physics::NameToLayer("Default");
  box->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
  box->AddComponent<engine::BoxCollider2D>(size, offset, true);
  box->AddComponent<game::TriggerAttackPlayer>();
  box->SetActive(false);
  return box;
}

/// A self-hiding effect object, hidden until shown.
GameObject* Effect(GameObject* parent, const std::string& name, Vec3 local, float seconds, Vec2 size,
                   engine::RenderColor color) {
  GameObject* o = Child(parent, name, local);
  Look(o, size, color, name);
  o->AddComponent<game::DisObj>()->time = seconds;
  o->SetActive(false);
  return o;
}

struct BoxShape {
  Vec2 offset, size;
};

void BuildHitBoxes(game::Player& hero, GameObject* body) {
  GameObject* boxes = Child(body, "BoxAttack");
  hero.transBoxAttack = boxes;
  hero.transTriggerAttack = boxes;
  // Punch: short jabs; 6 and 7 are the two strikes of the last step.
  game::Player::ObjRef* punch[] = {&hero.objBox1, &hero.objBox2, &hero.objBox3, &hero.objBox4,
                                   &hero.objBox5, &hero.objBox6, &hero.objBox7};
  const BoxShape punchShapes[] = {{{0.8f, 1.2f}, {1.0f, 0.7f}}, {{0.8f, 1.2f}, {1.0f, 0.7f}},
                                  {{0.9f, 1.0f}, {1.1f, 0.8f}}, {{0.9f, 1.3f}, {1.1f, 0.8f}},
                                  {{1.0f, 0.8f}, {1.2f, 1.0f}}, {{0.9f, 1.1f}, {1.2f, 1.0f}},
                                  {{1.1f, 1.1f}, {1.5f, 1.4f}}};
  for (int i = 0; i < 7; ++i)
    *punch[i] = HitBox(boxes, "objBox" + std::to_string(i + 1), punchShapes[i].offset, punchShapes[i].size);
  // Sword: long reach.
  game::Player::ObjRef* sword[] = {&hero.objSwordBox1, &hero.objSwordBox2, &hero.objSwordBox3,
                                   &hero.objSwordBox4, &hero.objSwordBox5};
  for (int i = 0; i < 5; ++i)
    *sword[i] =
        HitBox(boxes, "objSwordBox" + std::to_string(i + 1), {1.1f, 1.1f}, {i == 4 ? 2.0f : 1.6f, 1.0f});
  // Mace: wide and tall.
  game::Player::ObjRef* mace[] = {&hero.objChuy1, &hero.objChuy2, &hero.objChuy3, &hero.objChuy4};
  for (int i = 0; i < 4; ++i)
    *mace[i] = HitBox(boxes, "objChuy" + std::to_string(i + 1), {1.0f, 1.0f}, {i == 3 ? 1.8f : 1.4f, 1.3f});
  // Stick: the longest reach, thin; 6 and 7 are the two strikes of the last step.
  game::Player::ObjRef* stick[] = {&hero.objGay1, &hero.objGay2, &hero.objGay3, &hero.objGay4,
                                   &hero.objGay5, &hero.objGay6, &hero.objGay7};
  for (int i = 0; i < 7; ++i)
    *stick[i] = HitBox(boxes, "objGay" + std::to_string(i + 1), {1.3f, 1.0f}, {i >= 5 ? 2.2f : 1.8f, 0.8f});
  // Hammer: heavy, the last blow hits the ground in front.
  game::Player::ObjRef* hammer[] = {&hero.objHammer1, &hero.objHammer2, &hero.objHammer3, &hero.objHammer4};
  for (int i = 0; i < 4; ++i)
    *hammer[i] = HitBox(boxes, "objHammer" + std::to_string(i + 1), {1.1f, i == 3 ? 0.7f : 1.0f},
                        {i == 3 ? 2.2f : 1.6f, 1.4f});

  GameObject* fly = Child(body, "BoxAttackFly");
  hero.transBoxAttackFly = fly;
  hero.objFlyPunch = HitBox(fly, "objFlyPunch", {0.5f, 0.8f}, {1.3f, 1.3f});
  hero.objFlyKiem = HitBox(fly, "objFlyKiem", {0.6f, 0.8f}, {1.8f, 1.5f});
  hero.objFlyChuy = HitBox(fly, "objFlyChuy", {0.8f, 0.6f}, {1.5f, 1.2f});
  hero.objFlyGay = HitBox(fly, "objFlyGay", {0.9f, 0.6f}, {1.9f, 0.9f});
  hero.objFlyHammer = HitBox(fly, "objFlyHammer", {0.8f, 0.3f}, {1.8f, 1.4f});
}

/// How a skill effect strikes: not at all (a charge or an aura that only shows), once per enemy and
/// showing, or again and again while an enemy stays inside.
enum class Strike { None, Once, Linger };

/// A skill effect: drawn, hidden until a skill shows it, hiding itself after `seconds` (0: the skill
/// hides it), striking with the bonus of skill slot `slot` through a trigger of `size` raised by
/// `lift` above the object.
GameObject* SkillEffect(GameObject* parent, const std::string& name, Vec3 local, Vec2 size, float seconds,
                        Strike strike, int slot, engine::RenderColor color, float lift = 0) {
  GameObject* o = Child(parent, name, local);
  if (lift == 0)
    Look(o, size, color, name);
  else
    Look(Child(o, "Look", {0, lift, 0}), size, color, name);
  if (strike != Strike::None) {
    o->tag = "BoxPlayerAttack";
    o->layer = engine::Physics::NameToLayer("Default");
    o->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
    o->AddComponent<engine::BoxCollider2D>(size, Vec2{0, lift}, true);
    if (strike == Strike::Once)
      o->AddComponent<game::TriggerAttackPlayer>()->indexSkill = slot;
    else
      o->AddComponent<game::TriggerAttackPlayer_Hold>()->indexSkill = slot;
    // In PvP a lingering effect strikes the opponent again every 0.2 s.
    if (strike == Strike::Linger) {
      auto* pulse = o->AddComponent<game::ControlBoxSkill_PvP>();
      pulse->parent = parent;
      pulse->boxCollision = o->GetComponent<engine::BoxCollider2D>();
    }
  }
  if (seconds > 0) o->AddComponent<game::DisObj>()->time = seconds;
  o->SetActive(false);
  return o;
}

/// The skill effects that travel with the hero: charges and auras around it, and the strikes that
/// leave it to one side or the other (a right and a left object each, since the root does not flip).
void BuildSkillEffects(game::Player& hero, GameObject& root, GameObject* body) {
  GameObject* fx = hero.trans_Attack_Player.get();
  const engine::RenderColor charge{1, 1, 0.6f, 0.5f}, beam{0.5f, 0.9f, 1, 0.8f}, blast{1, 0.6f, 0.2f, 0.8f},
      wind{0.6f, 1, 0.7f, 0.6f};
  // Punch 1: a charge, then a beam ahead of the hero that strikes again and again.
  hero.obj_Hold_Skll1 =
      SkillEffect(fx, "obj_Hold_Skll1", {0, 1.1f, 0}, {1.2f, 1.2f}, 1.2f, Strike::None, 0, charge);
  hero.obj_Laze_Skill1 =
      SkillEffect(fx, "obj_Laze_Skill1", {5, 1.1f, 0}, {9, 0.9f}, 1.2f, Strike::Linger, 1, beam);
  hero.obj_Laze_Skill1_Lerp =
      SkillEffect(fx, "obj_Laze_Skill1_Lerp", {-5, 1.1f, 0}, {9, 0.9f}, 1.2f, Strike::Linger, 1, beam);
  // Punch 2: an aura, a second charge, then a blast all around.
  hero.obj_Hold_Skill2 =
      SkillEffect(fx, "obj_Hold_Skill2", {0, 1, 0}, {1.6f, 2.2f}, 1.6f, Strike::None, 0, charge);
  hero.obj_Hold_Skll1_2 =
      SkillEffect(fx, "obj_Hold_Skll1_2", {0, 1, 0}, {1.4f, 1.4f}, 0.9f, Strike::None, 0, charge);
  hero.obj_Ex_Skill1_2 = SkillEffect(fx, "obj_Ex_Skill1_2", {0, 1, 0}, {7, 3}, 0.5f, Strike::Once, 2, blast);
  // Sword 2: a whirl around the hero for as long as the skill lasts.
  hero.obj_Sword_Skill_2 =
      SkillEffect(fx, "obj_Sword_Skill_2", {0, 1, 0}, {4, 2.5f}, 0, Strike::Linger, 2, wind);
  // Mace 1: a charge; the smash lands at a point ahead of the hero (it flips with the body).
  hero.obj_Hold_Chuy_1 =
      SkillEffect(fx, "obj_Hold_Chuy_1", {0, 1, 0}, {1.4f, 1.4f}, 0.6f, Strike::None, 0, charge);
  hero.po_Skill_Chuy_1 = Child(body, "po_Skill_Chuy_1", {2.5f, -0.9f, 0});
  // Stick 1: a thrust wave ahead. Stick 2: a charge, then a whirlwind ahead.
  hero.obj_Gay_Skill_1 = SkillEffect(fx, "obj_Gay_Skill_1", {4, 1, 0}, {7, 1}, 0.5f, Strike::Once, 1, wind);
  hero.obj_Gay_Skill_1_2 =
      SkillEffect(fx, "obj_Gay_Skill_1_2", {-4, 1, 0}, {7, 1}, 0.5f, Strike::Once, 1, wind);
  hero.obj_Gay_Hold_1 =
      SkillEffect(fx, "obj_Gay_Hold_1", {0, 1, 0}, {1.4f, 1.4f}, 0.5f, Strike::None, 0, charge);
  hero.obj_Gay_Skill_2 =
      SkillEffect(fx, "obj_Gay_Skill_2", {3, 1.2f, 0}, {5, 2.5f}, 1, Strike::Linger, 2, wind);
  hero.obj_Gay_Skill_2_2 =
      SkillEffect(fx, "obj_Gay_Skill_2_2", {-3, 1.2f, 0}, {5, 2.5f}, 1, Strike::Linger, 2, wind);
  // Hammer: a charge for each skill; the blows land at points beside and under the hero.
  hero.obj_Hammer_Hold_1 =
      SkillEffect(fx, "obj_Hammer_Hold_1", {0, 1, 0}, {1.4f, 1.4f}, 0.4f, Strike::None, 0, charge);
  hero.obj_Hammer_Hold_2 =
      SkillEffect(fx, "obj_Hammer_Hold_2", {0, 1, 0}, {1.4f, 1.4f}, 0.5f, Strike::None, 0, charge);
  hero.po_Hammer_Skll1_1 = Child(&root, "po_Hammer_Skll1_1", {3, 0, 0});
  hero.po_Hammer_Skll1_2 = Child(&root, "po_Hammer_Skll1_2", {-3, 0, 0});
  hero.po_Hammer_Skll2_1 = Child(&root, "po_Hammer_Skll2_1", {0, 0, 0});
}

void BuildHero(GameObject& root) {
  const game::GameData& data = BattleGameData();
  const int playerLayer = engine::Physics::NameToLayer("Player");
  root.tag = "Player";
  root.layer = playerLayer;
  root.transform().SetPosition({kHeroStartX, GroundTop() + 0.05f, 0});

  auto* rb = root.AddComponent<engine::Rigidbody2D>();
  rb->SetGravityScale(4);
  rb->SetFreezeRotation(true);
  // The body stands 2.15 tall: the map-3 enemies see the hero along a line 2 units above the
  // ground, which must cross it.
  auto* capsule = root.AddComponent<engine::CapsuleCollider2D>(
      Vec2{0.8f, 2.15f}, engine::CapsuleDirection2D::Vertical, Vec2{0, 1.075f});
  auto* circle = root.AddComponent<engine::CircleCollider2D>(0.35f, Vec2{0, 0.35f});
  // The hero slides on the ground without friction: its drive sets the speed, and friction would
  // take a share of it at every step.
  capsule->SetFriction(0);
  circle->SetFriction(0);
  auto* anim = root.AddComponent<engine::Animator>("Hero");
  auto* hero = root.AddComponent<game::Player>();
  root.AddComponent<game::SetKeyPlayer>();
  auto* health = root.AddComponent<game::HeathPlayer>();
  auto* view = root.AddComponent<game::FieldOfView>();
  view->viewRadius = 6;
  view->targetMask = engine::Physics::GetMask({"Enemy"});

  hero->rb = rb;
  hero->box2D = capsule;
  hero->cir2D = circle;
  hero->animPlayer = anim;
  hero->heathPlayer = health;
  hero->fieldOfView = view;
  hero->jumpVelocity = 18;
  hero->radius = 0.2f;
  hero->ground = engine::Physics::GetMask({"Ground"});
  hero->radiusLock = 0.35f;
  hero->groundLock = engine::Physics::GetMask({"Enemy"});
  hero->dPlayer = data.dPlayer;
  hero->dKiem = data.dKiem;
  hero->dGay = data.dGay;
  hero->dSongChuy = data.dSongChuy;
  hero->dRiuBua = data.dRiuBua;
  hero->inventoryData = data.inventory;
  hero->dUpgradeHero = data.dUpgradeHero;
  hero->info_Tree_Skill = data.info_Tree_Skill;
  hero->ig_Punch = "ig_Punch";
  hero->ig_Sword = "ig_Sword";
  hero->ig_Chuy = "ig_Chuy";
  hero->ig_Gay = "ig_Gay";
  hero->ig_Hammer = "ig_Hammer";
  hero->ig_Punch_1 = "ig_Punch_1";
  hero->ig_Punch_2 = "ig_Punch_2";
  hero->ig_Sword_1 = "ig_Sword_1";
  hero->ig_Sword_2 = "ig_Sword_2";
  hero->ig_Chuy_1 = "ig_Chuy_1";
  hero->ig_Chuy_2 = "ig_Chuy_2";
  hero->ig_Gay_1 = "ig_Gay_1";
  hero->ig_Gay_2 = "ig_Gay_2";
  hero->ig_Hammer_1 = "ig_Hammer_1";
  hero->ig_Hammer_2 = "ig_Hammer_2";

  // The body: drawn, skinned, flipped by facing. Hidden until the entrance shows it.
  GameObject* body = Child(&root, "Body");
  hero->transBodyPlayer = &body->transform();
  engine::Renderer* mesh = Look(body, {0.9f, 1.9f}, {0.25f, 0.55f, 0.95f, 1}, "hero");
  mesh->sortingLayerName = "Default";
  mesh->SetEnabled(false);
  hero->mesh = mesh;
  auto* skeleton = body->AddComponent<engine::SkeletonAnimation>("HeroSkeleton");
  skeleton->SetAnimation(0, "idle", true);
  hero->skeletonAnimator = skeleton;
  hero->SkeletonAnimator = skeleton;
  health->hurtFlashEffect = body->AddComponent<game::HurtFlashEffect>();
  BuildHitBoxes(*hero, body);
  hero->trans_Attack_Box_Player = Child(body, "trans_Attack_Box_Player");
  hero->pointEffectTrangEnd = Child(body, "pointEffectTrangEnd", {1.4f, 1.1f});
  hero->pointEffect_End_Gay = Child(body, "pointEffect_End_Gay", {1.8f, 1.0f});
  hero->pointEffect_End_Chuy = Child(body, "pointEffect_End_Chuy", {1.5f, 0.6f});
  hero->pointEffect_End_Hammer = Child(body, "pointEffect_End_Hammer", {1.6f, 0.2f});

  // Ground tests, anchors and points on the root (they do not flip).
  hero->grounder = Child(&root, "grounder", {0, 0.05f});
  hero->grounderLock = Child(&root, "grounderLock", {0, 0.9f});
  hero->transAttackRight = Child(&root, "transAttackRight", {0.9f, 0});
  hero->transAttackLerp = Child(&root, "transAttackLerp", {-0.9f, 0});
  hero->transAttackRightFar = Child(&root, "transAttackRightFar", {5, 0});
  hero->transAttackLerpFar = Child(&root, "transAttackLerpFar", {-5, 0});
  hero->point_Bullet_Target = Child(&root, "point_Bullet_Target", {0, 1.2f});
  hero->trans_Attack_Player = Child(&root, "trans_Attack_Player");
  BuildSkillEffects(*hero, root, body);

  // Feedback effects.
  hero->eff_Hit = Effect(&root, "eff_Hit", {0, 1.2f}, 0.3f, {0.6f, 0.6f}, {1, 0.9f, 0.3f, 1});
  hero->Obj_Eff_Coin1 = Effect(&root, "Obj_Eff_Coin1", {0, 2.2f}, 0.6f, {0.5f, 0.5f}, {1, 0.85f, 0.1f, 1});
  hero->Obj_Eff_Coin2 = Effect(&root, "Obj_Eff_Coin2", {0.3f, 2.4f}, 0.6f, {0.5f, 0.5f}, {1, 0.85f, 0.1f, 1});
  hero->Obj_Eff_Gem1 = Effect(&root, "Obj_Eff_Gem1", {0, 2.2f}, 0.6f, {0.5f, 0.5f}, {0.4f, 0.9f, 1, 1});
  hero->Obj_Eff_Gem2 = Effect(&root, "Obj_Eff_Gem2", {0.3f, 2.4f}, 0.6f, {0.5f, 0.5f}, {0.4f, 0.9f, 1, 1});
  GameObject* arrow = Child(&root, "arrow", {0, 2.6f});
  Look(arrow, {0.4f, 0.4f}, {1, 1, 0.2f, 1}, "arrow");
  arrow->SetActive(false);
  hero->arrow = arrow;
  GameObject* healing = Child(&root, "spHealing", {0, 1});
  hero->spHealing = healing->AddComponent<engine::SkeletonAnimation>("HeroSkeleton");
  // The heal shows for the length of its animation.
  const engine::SkeletonClip* heal = hero->spHealing->skeletonData().FindAnimation("skill");
  healing->AddComponent<game::DisObj>()->time = heal ? heal->duration : 1;
  healing->SetActive(false);

  // Damage over time.
  GameObject* minus = Child(&root, "MinusHeath");
  auto* minusHealth = minus->AddComponent<game::MinusHeathPlayer>();
  minusHealth->heathPlayer = health;
  health->minusHeathPlayer = minusHealth;
  minus->SetActive(false);
}

engine::UIImage* PadImage(World& w, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                          engine::Color color) {
  GameObject* o = w.CreateObject(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize(size);
  rect->SetAnchoredPosition(pos);
  auto* image = o->AddComponent<engine::UIImage>();
  image->color = color;
  return image;
}

}  // namespace

void LoadHeroAnimation() {
  static const bool loaded = [] {
    std::filesystem::path dir = std::filesystem::path(ContentDir()) / "anim";
    engine::RegisterAnimatorController(engine::LoadAnimatorController((dir / "hero.json").string()));
    engine::RegisterSkeletonData(engine::LoadSkeletonData((dir / "hero_skeleton.json").string()));
    engine::RegisterAnimatorController(engine::LoadAnimatorController((dir / "sword_skill_1.json").string()));
    return true;
  }();
  (void)loaded;
}

void RegisterHeroTemplate(World& world) {
  LoadHeroAnimation();
  world.RegisterTemplate("Prefab/Player", BuildHero);
}

void BuildSkillWorldEffects(World& w, game::GameController& gc) {
  LoadHeroAnimation();
  GameObject* root = w.CreateObject("SkillEffects");
  const engine::RenderColor slash{0.8f, 0.9f, 1, 0.8f}, smash{1, 0.6f, 0.2f, 0.8f},
      quake{0.8f, 0.6f, 0.3f, 0.6f};
  // Sword 1: a long slash 7 units ahead of the hero, five parts along it; its own clip shakes the
  // camera as it lands.
  GameObject* sword = SkillEffect(root, "obj_Sword_Skill_1", {}, {12, 3}, 1, Strike::None, 0, slash, 1.5f);
  sword->AddComponent<engine::Animator>("SwordSkill1");
  sword->AddComponent<game::Body_Sword1>();
  auto* parts = sword->AddComponent<game::ResetSkill_Sword1>();
  game::ObjRef* enb[] = {&parts->enb1, &parts->enb2, &parts->enb3, &parts->enb4, &parts->enb5};
  for (int i = 0; i < 5; ++i)
    *enb[i] = SkillEffect(sword, "Part" + std::to_string(i + 1), {-5.f + 2.5f * static_cast<float>(i), 0, 0},
                          {2.5f, 2.6f}, 0.35f, Strike::Once, 1, slash, 1.3f);
  gc.obj_Sword_Skill_1 = sword;
  // Mace 1: a smash where the mace lands.
  gc.obj_Chuy_Skill_1 = SkillEffect(root, "obj_Chuy_Skill_1", {}, {5, 3}, 0.6f, Strike::Once, 1, smash, 1.5f);
  // Mace 2: a quake under the hero that strikes while it lasts, with three rings rising in turn;
  // its end ends the skill.
  GameObject* chuy2 =
      SkillEffect(root, "obj_Ex_Chuy_Skill_2", {}, {8, 2.5f}, 1.5f, Strike::Linger, 2, quake, 1.25f);
  chuy2->GetComponent<game::DisObj>()->isSkill = true;
  auto* reset = chuy2->AddComponent<game::ResetSkill_Chuy2>();
  game::ObjRef* dis[] = {&reset->dis1, &reset->dis2, &reset->dis3};
  for (int i = 0; i < 3; ++i) {
    GameObject* wave = Child(chuy2, "Wave" + std::to_string(i + 1));
    wave->AddComponent<game::EnbObj>()->time = 0.25f * static_cast<float>(i + 1);
    GameObject* ring = Child(wave, "Ring", {0, 0.3f, 0});
    Look(ring, {3.f + 2.5f * static_cast<float>(i), 0.4f}, quake, "Ring");
    ring->SetActive(false);
    *dis[i] = ring;
  }
  gc.obj_Ex_Chuy_Skill_2 = chuy2;
  // Hammer 1: a blow beside the hero, one object for each side. Hammer 2: a quake all around.
  gc.obj_Hammer_Skll1_1 =
      SkillEffect(root, "obj_Hammer_Skll1_1", {}, {4, 2.5f}, 0.5f, Strike::Once, 1, smash, 1.25f);
  gc.obj_Hammer_Skll1_1_2 =
      SkillEffect(root, "obj_Hammer_Skll1_1_2", {}, {4, 2.5f}, 0.5f, Strike::Once, 1, smash, 1.25f);
  gc.obj_Hammer_Skll1_2 =
      SkillEffect(root, "obj_Hammer_Skll1_2", {}, {9, 2}, 1.2f, Strike::Linger, 2, quake, 1);
}

GameObject* BuildJoyMove(World& w, GameObject* parent, float x, float y) {
  // The pad takes the pointer over its whole background; the knob and the markers are its children
  // (the knob first), anchored at the pad's centre.
  engine::UIImage* bg = PadImage(w, parent, "JoyMove", {x, y}, {240, 170}, {1, 1, 1, 0.12f});
  GameObject* pad = &bg->gameObject();
  bg->SetSprite("ui_round_pad");
  engine::UIImage* knob = PadImage(w, pad, "Knob", {0, 0}, {90, 90}, {1, 1, 1, 0.5f});
  knob->SetSprite("ui_round_knob");
  knob->raycastTarget = false;
  auto* joy = pad->AddComponent<game::JoyMove>();
  joy->lockRight = PadImage(w, pad, "lockRight", {80, 0}, {4, 4}, {1, 1, 1, 0});
  joy->lockLerp = PadImage(w, pad, "lockLerp", {-80, 0}, {4, 4}, {1, 1, 1, 0});
  engine::UIImage* right = PadImage(w, pad, "rightIgBtn", {70, 0}, {60, 60}, {0.3f, 0.8f, 1, 0.6f});
  engine::UIImage* left = PadImage(w, pad, "lerpIgBtn", {-70, 0}, {60, 60}, {0.3f, 0.8f, 1, 0.6f});
  right->SetSprite("ui_round_right");
  left->SetSprite("ui_round_left");
  for (engine::UIImage* image : {joy->lockRight.get(), joy->lockLerp.get(), right, left})
    image->raycastTarget = false;
  right->gameObject().SetActive(false);
  left->gameObject().SetActive(false);
  joy->rightIgBtn = &right->gameObject();
  joy->lerpIgBtn = &left->gameObject();
  joy->pointMove = pad;
  return pad;
}

namespace {
const bool registered = AddRegistrar("10-hero", [](World& w) { RegisterHeroTemplate(w); });
}  // namespace

}  // namespace content
