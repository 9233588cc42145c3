// The PvP opponent's template "Prefab/Player2" and its five animation sets (content/anim/
// enemy_ai_1..5.json: bare hands, sword, stick, mace, hammer).
//
// Layout (local positions with the opponent facing right; the feet at the root's origin):
//   Player2 (tag "PlayerPVP"): Rigidbody2D ri2d, the ground circle boxGround, a trigger hurt box,
//   Animator, SetKeyHeroPVP, Player_PVP
//     Body (mirrored by facing): Renderer (mesh), SkeletonAnimation (allSkin), HurtFlashEffect,
//       the combo boxes of the five families and the two air boxes (TriggerPvP each), the mace's smash
//     the skill effects that pick a side (a right and a left object each), the charges and auras,
//     the sword's slash (placed 7 units ahead by its skill), objLock, arrow, effectHit
#include "content/templates/PlayerPvpTemplate.h"

#include <filesystem>

#include "content/Content.h"
#include "content/scenes/GamePlay.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "game/battle/GameController.h"
#include "game/battle/results/DisObj.h"
#include "game/enemies/common/HurtFlashEffect.h"
#include "game/hero/Player_PVP.h"
#include "game/hero/SetKeyHeroPVP.h"
#include "game/hero/TriggerPvP.h"

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace {

/// The opponent falls back fast enough that a jump of 50 units a second peaks near 6.5 units up and
/// lands about half a second later.
constexpr float kGravityScale = 19;

GameObject* Child(GameObject* parent, const std::string& name, Vec3 local = {}) {
  GameObject* o = World::Current().CreateObject(name, parent);
  o->transform().SetLocalPosition(local);
  return o;
}

void Look(GameObject* o, Vec2 size, engine::RenderColor color) {
  auto* r = o->AddComponent<engine::Renderer>();
  r->size = size;
  r->color = color;
  r->sprite = o->name;
}

/// A damaging box of the opponent: a trigger with a body of its own, hidden until shown. A box with
/// `seconds` > 0 hides itself after that long; `drawn` ones show as an effect.
GameObject* Strike(GameObject* parent, const std::string& name, Vec3 local, Vec2 size, float seconds,
                   engine::RenderColor color, bool drawn = true) {
  GameObject* o = Child(parent, name, local);
  o->tag = "PvPAttack";
  o->layer = engine::Physics::NameToLayer("Default");
  o->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
  o->AddComponent<engine::BoxCollider2D>(size, Vec2{}, true);
  o->AddComponent<game::TriggerPvP>();
  if (drawn) Look(o, size, color);
  if (seconds > 0) o->AddComponent<game::DisObj>()->time = seconds;
  o->SetActive(false);
  return o;
}

/// A charge or an aura that only shows.
GameObject* Aura(GameObject* parent, const std::string& name, Vec3 local, Vec2 size, float seconds,
                 engine::RenderColor color) {
  GameObject* o = Child(parent, name, local);
  Look(o, size, color);
  if (seconds > 0) o->AddComponent<game::DisObj>()->time = seconds;
  o->SetActive(false);
  return o;
}

void BuildOpponent(GameObject& root) {
  LoadOpponentAnimation();
  root.tag = "PlayerPVP";
  // The fighters' layer: the hero's blows find it by contact, its triggers are no hit boxes, and no
  // enemy code looks for it.
  root.layer = engine::Physics::NameToLayer("Player");
  root.transform().SetPosition({6, GroundTop() + 0.05f, 0});

  auto* rb = root.AddComponent<engine::Rigidbody2D>();
  rb->SetGravityScale(kGravityScale);
  rb->SetFreezeRotation(true);
  auto* ground = root.AddComponent<engine::CircleCollider2D>(0.35f, Vec2{0, 0.35f});
  ground->SetFriction(0);
  // The hurt box the hero's blows reach.
  root.AddComponent<engine::BoxCollider2D>(Vec2{0.8f, 2.0f}, Vec2{0, 1.0f}, true);
  auto* anim = root.AddComponent<engine::Animator>(game::Player_PVP::FamilyController(0));
  root.AddComponent<game::SetKeyHeroPVP>();
  auto* p = root.AddComponent<game::Player_PVP>();
  p->allAnim = anim;
  p->ri2d = rb;
  p->boxGround = ground;

  const engine::RenderColor charge{1, 0.6f, 0.6f, 0.5f}, beam{1, 0.4f, 0.3f, 0.8f}, blast{1, 0.5f, 0.1f, 0.8f},
      wind{1, 0.7f, 0.7f, 0.6f}, box{1, 0.2f, 0.2f, 0.5f};

  GameObject* body = Child(&root, "Body");
  p->transBody = &body->transform();
  auto* mesh = body->AddComponent<engine::Renderer>();
  mesh->size = {0.9f, 1.9f};
  mesh->color = {0.9f, 0.3f, 0.3f, 1};
  mesh->sprite = "hero";
  mesh->SetEnabled(false);
  p->mesh = mesh;
  auto* skeleton = body->AddComponent<engine::SkeletonAnimation>("HeroSkeleton");
  skeleton->SetAnimation(0, "idle", true);
  p->allSkin = skeleton;
  p->hurtEff = body->AddComponent<game::HurtFlashEffect>();

  // The combo boxes reach a little past each family's reach (2, 4, 4, 2.5, 3.5) from the body.
  p->boxAtk1_hr1 = Strike(body, "boxAtk1_hr1", {1.5f, 1.1f}, {2.0f, 1.0f}, 0, box, false);
  p->boxAtk2_hr1 = Strike(body, "boxAtk2_hr1", {1.5f, 1.3f}, {2.0f, 1.0f}, 0, box, false);
  p->boxAtk1_hr2 = Strike(body, "boxAtk1_hr2", {2.5f, 1.1f}, {4.0f, 1.0f}, 0, box, false);
  p->boxAtk1_hr3 = Strike(body, "boxAtk1_hr3", {2.5f, 1.0f}, {4.0f, 0.8f}, 0, box, false);
  p->boxAtk1_hr4 = Strike(body, "boxAtk1_hr4", {1.75f, 1.0f}, {2.5f, 1.3f}, 0, box, false);
  p->boxAtk1_hr5 = Strike(body, "boxAtk1_hr5", {2.25f, 1.0f}, {3.5f, 1.4f}, 0, box, false);
  p->boxJump_Atk = Strike(body, "boxJump_Atk", {0.6f, 0.6f}, {1.6f, 1.6f}, 0, box, false);
  p->boxJump_Atk2 = Strike(body, "boxJump_Atk2", {0.8f, 0.4f}, {2.0f, 1.6f}, 0, box, false);

  // Bare hands: a charge, then a beam to one side; a charge, then a blast all around.
  p->hr1_holdSkill1 = Aura(&root, "hr1_holdSkill1", {0, 1.1f, 0}, {1.2f, 1.2f}, 0, charge);
  p->hr1_rightSkill1Atk = Strike(&root, "hr1_rightSkill1Atk", {5, 1.1f, 0}, {9, 0.9f}, 1.2f, beam);
  p->hr1_leftSkill1Atk = Strike(&root, "hr1_leftSkill1Atk", {-5, 1.1f, 0}, {9, 0.9f}, 1.2f, beam);
  p->hr1_holdSkill2 = Aura(&root, "hr1_holdSkill2", {0, 1, 0}, {1.6f, 2.2f}, 0, charge);
  p->hr1_Skill2Atk = Strike(&root, "hr1_Skill2Atk", {0, 1, 0}, {7, 3}, 0.5f, blast);
  // Sword: a slash set 7 units ahead (its skill places it), and a whirl for five seconds.
  p->hr2_SkillSword1 = Strike(&root, "hr2_SkillSword1", {0, 1.5f, 0}, {8, 2.5f}, 0, beam);
  p->hr2_SkillSword2 = Strike(&root, "hr2_SkillSword2", {0, 1, 0}, {4, 2.5f}, 0, wind);
  // Stick: a thrust wave to one side; a charge, then a whirlwind to one side.
  p->hr3_SkillGay1_1 = Strike(&root, "hr3_SkillGay1_1", {4, 1, 0}, {7, 1}, 0.5f, wind);
  p->hr3_SkillGay1_2 = Strike(&root, "hr3_SkillGay1_2", {-4, 1, 0}, {7, 1}, 0.5f, wind);
  p->hr3_SkillGay2_1 = Aura(&root, "hr3_SkillGay2_1", {0, 1, 0}, {1.4f, 1.4f}, 0.5f, charge);
  p->hr3_SkillGay2_2 = Strike(&root, "hr3_SkillGay2_2", {3, 1.2f, 0}, {5, 2.5f}, 1, wind);
  p->hr3_SkillGay2_3 = Strike(&root, "hr3_SkillGay2_3", {-3, 1.2f, 0}, {5, 2.5f}, 1, wind);
  // Mace: a charge, then a smash ahead; a quake all around.
  p->hr4_SkillChuy1_1 = Aura(&root, "hr4_SkillChuy1_1", {0, 1, 0}, {1.4f, 1.4f}, 0.6f, charge);
  p->hr4_SkillChuy1_2 = Strike(body, "hr4_SkillChuy1_2", {2.5f, 1, 0}, {4, 3}, 0.6f, blast);
  p->hr4_SkillChuy2 = Strike(&root, "hr4_SkillChuy2", {0, 0.6f, 0}, {8, 2.5f}, 1.5f, blast);
  // Hammer: a charge, then a blow to one side; a charge before the quake of the battle's world.
  p->hr5_holdSkill1 = Aura(&root, "hr5_holdSkill1", {0, 1, 0}, {1.4f, 1.4f}, 0.4f, charge);
  p->hr5_Skill1_1 = Strike(&root, "hr5_Skill1_1", {3, 1.25f, 0}, {4, 2.5f}, 0.5f, blast);
  p->hr5_Skill1_2 = Strike(&root, "hr5_Skill1_2", {-3, 1.25f, 0}, {4, 2.5f}, 0.5f, blast);
  p->hr5_holdSkill2 = Aura(&root, "hr5_holdSkill2", {0, 1, 0}, {1.4f, 1.4f}, 0.5f, charge);
  p->pointInssSkill2_Hammer = Child(&root, "pointInssSkill2_Hammer", {0, 1, 0});

  GameObject* lock = Child(&root, "objLock", {0, 0.05f, 0});
  p->objLock = lock;
  GameObject* arrow = Child(&root, "arrow", {0, 2.6f, 0});
  Look(arrow, {0.4f, 0.4f}, {1, 0.3f, 0.2f, 1});
  arrow->SetActive(false);
  p->arrow = arrow;
  p->effectHit = Aura(&root, "eff_Hit", {0, 1.2f, 0}, {0.6f, 0.6f}, 0.3f, {1, 0.9f, 0.3f, 1});
}

}  // namespace

void LoadOpponentAnimation() {
  static const bool loaded = [] {
    std::filesystem::path dir = std::filesystem::path(ContentDir()) / "anim";
    for (int i = 1; i <= 5; ++i)
      engine::RegisterAnimatorController(
          engine::LoadAnimatorController((dir / ("enemy_ai_" + std::to_string(i) + ".json")).string()));
    return true;
  }();
  (void)loaded;
}

void RegisterOpponentTemplate(World& world) {
  LoadOpponentAnimation();
  world.RegisterTemplate("Prefab/Player2", BuildOpponent);
}

void BuildOpponentWorldEffects(World& w, game::GameController& gc) {
  const char* sets[] = {"EnemyAI_1", "EnemyAI_2", "EnemyAI_3", "EnemyAI_4", "EnemyAI_5"};
  std::string* fields[] = {&gc.enemyAI_1, &gc.enemyAI_2, &gc.enemyAI_3, &gc.enemyAI_4, &gc.enemyAI_5};
  for (int i = 0; i < 5; ++i) *fields[i] = sets[i];
  // The hammer's second skill: a quake where the opponent stands, held by the battle.
  gc.skill2_hammer =
      Strike(w.CreateObject("PvPEffects"), "skill2_hammer", {}, {9, 2}, 1.2f, {0.8f, 0.4f, 0.3f, 0.6f});
}

namespace {
const bool registered = AddRegistrar("11-opponent", [](World& w) { RegisterOpponentTemplate(w); });
}  // namespace

}  // namespace content
