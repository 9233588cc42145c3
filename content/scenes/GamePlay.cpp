// The battle scene: a side-view arena of four areas along x, the camera that travels from one area's
// anchor to the next, the wave director and its pool, the battle maths, the backgrounds and the
// battle canvas with its HUD.
#include "content/scenes/GamePlay.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>

#include "content/Content.h"
#include "content/scenes/GamePlayResults.h"
#include "content/scenes/GamePlayUi.h"
#include "content/scenes/UiStyle.h"
#include "content/templates/Map2BossShots.h"
#include "content/templates/PlayerPvpTemplate.h"
#include "content/templates/PlayerTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/battle/BarWave.h"
#include "game/battle/CameraController.h"
#include "game/battle/CameraShake.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerDesign.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/ObjectPooler.h"
#include "game/battle/SceneFlow.h"
#include "game/battle/results/DisObj.h"
#include "game/battle/results/ObjectPoolManagerHaveScript.h"
#include "game/battle/results/TimeX2.h"
#include "game/battle/Tutorial_GamePlay.h"
#include "game/hero/JoyMove.h"
#include "game/services/FBManagerEvent.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/common/MoveShadow.h"
#include "game/hero/Player.h"
#include "game/hero/TimeLockSkill.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/Tutorial_MiniBoss.h"

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace {

constexpr float kAreaSpacing = 16;
/// Half the camera's view height; the view is 16:9, so about 12.4 units either side of its centre.
constexpr float kViewHalfHeight = 7;
/// Survival: the whole arena (the hero keeps within 15 units of its centre) in view.
constexpr float kSurvivalViewHalfHeight = 8.8f;
/// The survival spawn points, just outside the arena's view.
constexpr float kSurvivalSpawnX = 17;
/// The camera's height settles near 5.95 (its zoom eases from 6 toward 5 by one step a frame).
constexpr float kCameraHeight = 6;
/// The ground's top: 4.45 units above the view's lower edge, so the fighters stand in the lower
/// third of the view (229 design pixels up), above the pad and the buttons that sit on the floor.
constexpr float kGroundTop = 3.4f;
/// The ground line in the camera's own space (the camera-borne points stand on it).
constexpr float kCameraGroundY = kGroundTop - kCameraHeight;
/// The camera's spawn points sit just outside its view.
constexpr float kSpawnOffsetX = 13;
/// Where the hero enters, and the point it must pass before the camera sets off.
constexpr float kHeroStartX = -9;
constexpr float kCameraLockX = -7;

using battleui::Button;
using battleui::Image;
using battleui::Label;
using battleui::Point;
using battleui::Rect;

/// Every tag of the pool with the name of its template.
const char* const kPoolTags[] = {
    "EnemyA1",     "EnemyA2",      "EnemyA3",        "EnemyA4", "EnemyA5", "EnemyA6",     "EnemyA7",
    "EnemyA8",     "EnemyA9",      "EnemyA10",       "EnemyC1", "EnemyC2", "EnemyC3",     "EnemyC4",
    "EnemyC5",     "EnemyC6",      "EnemyC7",        "EnemyC8", "EnemyC9", "EnemyC10",    "EnemyE1",
    "EnemyE2",     "EnemyE3",      "EnemyE4",        "EnemyE5", "EnemyE6", "EnemyE7",     "EnemyE8",
    "EnemyE9",     "EnemyE10",     "EnemyE11",       "Coin",    "ExBlood", "BulletEne15", "BulletEnemyE5",
    "BulletEneE6", "BulletEneE10", "ToxicbeachEne10"};

// ---------------- the scene ----------------

GameObject* BuildCamera(World& w, game::ManagerWave& wave, game::ManagerCanvas& canvas) {
  GameObject* cam = w.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  // Survival is fought in one arena: the camera stands at its centre and sees all of it.
  const bool survival = game::ManagerMenu::typeMode == 1;
  // A PvP duel is fought in one view: the fighters start at -6 and 6 about its centre.
  const bool pvp = game::ManagerMenu::typeMode == 2;
  cam->transform().SetPosition({survival || pvp ? 0.f : kHeroStartX + 3, kCameraHeight, -10});
  cam->AddComponent<engine::Camera>()->orthographicSize =
      survival ? kSurvivalViewHalfHeight : kViewHalfHeight;
  auto* controller = cam->AddComponent<game::CameraController>();
  cam->AddComponent<game::CameraZoom>();
  cam->AddComponent<game::CameraShake>();
  controller->speed = 6;
  // The spawn points, bounds and edge walls travel with the camera, at the edges of its view.
  wave.point_Spawn_Enemy_Camera_Right =
      Point(w, cam, "point_Spawn_Enemy_Camera_Right", {kSpawnOffsetX, kCameraGroundY, 10});
  wave.point_Spawn_Enemy_Camera_Lerp =
      Point(w, cam, "point_Spawn_Enemy_Camera_Lerp", {-kSpawnOffsetX, kCameraGroundY, 10});
  wave.PointBoundaryRight_Camera = Point(w, cam, "PointBoundaryRight_Camera", {11.5f, kCameraGroundY, 10});
  wave.PointBoundaryLerp_Camera = Point(w, cam, "PointBoundaryLerp_Camera", {-11.5f, kCameraGroundY, 10});
  // Where the map-1 boss walks in to: 6 units from the view's centre on the side it comes from.
  canvas.pointTarget_BossMap1 = Point(w, cam, "pointTarget_BossMap1", {6, kCameraGroundY, 10});
  canvas.pointTarget_BossMap2 = Point(w, cam, "pointTarget_BossMap2", {-6, kCameraGroundY, 10});
  controller->lockLeft = Point(w, cam, "lockLeft", {-12, kCameraGroundY, 10});
  controller->lockRight = Point(w, cam, "lockRight", {12, kCameraGroundY, 10});
  // Solid walls at the edges of the view: they keep the hero in the area while the camera waits at
  // its anchor (enemies have no bodies and walk through them).
  for (GameObject* wall : {controller->lockLeft.get(), controller->lockRight.get()})
    wall->AddComponent<engine::BoxCollider2D>(Vec2{1, 20}, Vec2{0, 10});
  // The duel's walls stand for good; the campaign's camera shows them as its areas need.
  controller->lockLeft->SetActive(pvp);
  controller->lockRight->SetActive(pvp);

  GameObject* areas = w.CreateObject("Areas");
  controller->po1 = Point(w, areas, "po1", {AreaAnchorX(1), kGroundTop, 0});
  controller->po2 = Point(w, areas, "po2", {AreaAnchorX(2), kGroundTop, 0});
  controller->po3 = Point(w, areas, "po3", {AreaAnchorX(3), kGroundTop, 0});
  controller->po4 = Point(w, areas, "po4", {AreaAnchorX(4), kGroundTop, 0});
  controller->lock_Lerp_Camera = Point(w, areas, "lock_Lerp_Camera", {kCameraLockX, kGroundTop, 0});
  controller->pointSurvival = Point(w, areas, "pointSurvival", {0, kGroundTop, 0});
  canvas.cameraController = controller;
  return cam;
}

void BuildPool(World& w) {
  GameObject* pool = w.CreateObject("ObjectPooler");
  auto* pooler = pool->AddComponent<game::ObjectPooler>();
  for (const char* tag : kPoolTags) {
    std::string name = PoolTemplate(tag);
    if (w.HasTemplate(name)) pooler->itemsToPool.push_back({0, name, tag, true});
  }
}

void BuildMaths(World& w, GameObject* cam) {
  GameObject* root = w.CreateObject("ManagerMaths");
  auto* maths = root->AddComponent<game::ManagerMaths>();
  // Four groups of four target points, one group per area (the place among the siblings decides).
  GameObject* targets = w.CreateObject("TargetPoints", root);
  game::ObjRef* slots[4][4] = {{&maths->trans1_1, &maths->trans2_1, &maths->trans3_1, &maths->trans4_1},
                               {&maths->trans1_2, &maths->trans2_2, &maths->trans3_2, &maths->trans4_2},
                               {&maths->trans1_3, &maths->trans2_3, &maths->trans3_3, &maths->trans4_3},
                               {&maths->trans1_4, &maths->trans2_4, &maths->trans3_4, &maths->trans4_4}};
  for (int g = 0; g < 4; ++g)
    for (int k = 0; k < 4; ++k)
      *slots[g][k] = Point(w, targets, "trans" + std::to_string(k + 1) + "_" + std::to_string(g + 1),
                           {AreaAnchorX(g + 1) - 6 + 4 * k, kGroundTop, 0});
  // The arena bounds travel with the camera, just inside the walls that hold the hero in an area, so
  // that an enemy that keeps to them stays within the hero's reach.
  maths->pointBoundary_Lerp_A8 = Point(w, cam, "pointBoundary_Lerp_A8", {-10.5f, kCameraGroundY, 10});
  maths->pointBoundary_Right_A8 = Point(w, cam, "pointBoundary_Right_A8", {10.5f, kCameraGroundY, 10});
  game::ObjRef* lerps[] = {&maths->transBoundaryLerp1, &maths->transBoundaryLerp2, &maths->transBoundaryLerp3,
                           &maths->transBoundaryLerp4};
  game::ObjRef* rights[] = {&maths->transBoundaryRight1, &maths->transBoundaryRight2,
                            &maths->transBoundaryRight3, &maths->transBoundaryRight4};
  for (int a = 0; a < 4; ++a) {
    *lerps[a] = Point(w, root, "transBoundaryLerp" + std::to_string(a + 1), {AreaAnchorX(a + 1) - 8, kGroundTop, 0});
    *rights[a] = Point(w, root, "transBoundaryRight" + std::to_string(a + 1), {AreaAnchorX(a + 1) + 8, kGroundTop, 0});
  }
  // The appear points travel with the camera, across its view at the ground line (see BuildCamera).
  game::ObjRef* appear[] = {&maths->tras_XH_C6_1, &maths->tras_XH_C6_2, &maths->tras_XH_C6_3,
                            &maths->tras_XH_C6_4, &maths->tras_XH_C6_5};
  for (int i = 0; i < 5; ++i)
    *appear[i] = Point(w, cam, "tras_XH_C6_" + std::to_string(i + 1), {-8.f + 4 * i, kCameraGroundY, 10});
  // The shuttle runner's turn points travel with the camera: the outer ones past the edges of the
  // view (and the spawn points), the inner ones where it stops to shoot, well inside it.
  const float viewHalfWidth =
      (game::ManagerMenu::typeMode == 1 ? kSurvivalViewHalfHeight : kViewHalfHeight) * 16 / 9;
  maths->trans_C5_Right = Point(w, cam, "trans_C5_Right", {viewHalfWidth + 1.5f, kCameraGroundY, 10});
  maths->trans_C5_Lerp = Point(w, cam, "trans_C5_Lerp", {-viewHalfWidth - 1.5f, kCameraGroundY, 10});
  maths->trans_C5_Right_In = Point(w, cam, "trans_C5_Right_In", {4.5f, kCameraGroundY, 10});
  maths->trans_C5_Lerp_In = Point(w, cam, "trans_C5_Lerp_In", {-4.5f, kCameraGroundY, 10});
  maths->trans_Bullet_Atk5 = Point(w, root, "trans_Bullet_Atk5", {0, kGroundTop, 0});
  // The strikes of the map-2 mini-boss's bullet walk, hidden until the walk shows them.
  for (int i = 0; i < kC9StrikeCount; ++i) w.Instantiate("Effect/C9_Strike", maths->trans_Bullet_Atk5.get());
  maths->t_Bullet_Bossmap1 = Point(w, root, "t_Bullet_Bossmap1", {0, kGroundTop, 0});
  // The start points of the mini-boss's bullet walk travel with the camera, across its view.
  maths->C9_Trans1 = Point(w, cam, "C9_Trans1", {-11, kCameraGroundY, 10});
  maths->C9_Trans2 = Point(w, cam, "C9_Trans2", {-7, kCameraGroundY, 10});
  maths->C9_Trans3 = Point(w, cam, "C9_Trans3", {7, kCameraGroundY, 10});
  maths->C9_Trans4 = Point(w, cam, "C9_Trans4", {11, kCameraGroundY, 10});
  maths->transApearBoss = Point(w, root, "transApearBoss", {6, kGroundTop, 0});

  // Effect rings: each is filled with copies of its template under its own holder.
  std::pair<game::EffectRing*, const char*> rings[] = {{&maths->EX_Boom, "EX_Boom"},
                                                       {&maths->EX_Boom_A6, "EX_Boom_A6"},
                                                       {&maths->EX_Bullet_Tail, "EX_Bullet_Tail"},
                                                       {&maths->A8_Knife, "A8_Knife"},
                                                       {&maths->A5_Shot, "A5_Shot"},
                                                       {&maths->C5_Shot, "C5_Shot"},
                                                       {&maths->C1_Shot, "C1_Shot"},
                                                       {&maths->Ex_Bullet_A5, "Ex_Bullet_A5"},
                                                       {&maths->A7_Boom, "A7_Boom"},
                                                       {&maths->C5_Bullet_Tail, "C5_Bullet_Tail"},
                                                       {&maths->C9_Bullet, "C9_Bullet"},
                                                       {&maths->C4_Bullet_Tail, "C4_Bullet_Tail"},
                                                       {&maths->Ex_Bullet_BossMap1, "Ex_Bullet_BossMap1"},
                                                       {&maths->Ex_Sword_C10, "Ex_Sword_C10"},
                                                       {&maths->Trang_Punch_1_5, "Trang_Punch_1_5"}};
  for (auto& [ring, name] : rings) {
    ring->obj = std::string("Ring/") + name;
    ring->t = w.CreateObject(std::string("t_") + name, root);
  }
  // Single effects: shown again at each use; hidden until then.
  game::ObjRef* singles[] = {&maths->obj_Trang_Punch_6, &maths->obj_End_Gay,   &maths->obj_End_Gay2,
                             &maths->obj_End_Chuy,      &maths->obj_End_Chuy2, &maths->obj_End_Hammer,
                             &maths->obj_End_Hammer2};
  const char* singleNames[] = {"obj_Trang_Punch_6", "obj_End_Gay",    "obj_End_Gay2",   "obj_End_Chuy",
                               "obj_End_Chuy2",     "obj_End_Hammer", "obj_End_Hammer2"};
  for (int i = 0; i < 7; ++i) {
    std::string name = singleNames[i];
    GameObject* effect =
        w.HasTemplate("Effect/" + name) ? w.Instantiate("Effect/" + name, root) : w.CreateObject(name, root);
    effect->SetActive(false);
    *singles[i] = effect;
  }
  // The coin burst: six coins that only move, show and hide.
  maths->t_Coin = w.CreateObject("t_Coin", root);
  for (int i = 0; i < 6; ++i) {
    GameObject* coin = w.HasTemplate("Pool/Coin") ? w.Instantiate("Pool/Coin", maths->t_Coin.get())
                                                  : w.CreateObject("Coin", maths->t_Coin.get());
    coin->SetActive(false);
  }
  // Flying labels: eleven per holder, each with its text on its first child.
  for (auto [holder, name] :
       {std::pair{&maths->t_CoinFly, "t_CoinFly"}, std::pair{&maths->t_CoinFly_H, "t_CoinFly_H"},
        std::pair{&maths->t_CoinFly_C, "t_CoinFly_C"}}) {
    *holder = w.CreateObject(name, root);
    for (int i = 0; i < 11; ++i) {
      GameObject* label = w.CreateObject("Label", holder->get());
      GameObject* text = w.CreateObject("Text", label);
      text->AddComponent<engine::Text>();
      label->SetActive(false);
    }
  }
}

void BuildGround(World& w) {
  GameObject* ground = w.CreateObject("Ground");
  ground->tag = "Ground";
  // The hero's ground tests look at this layer only.
  ground->layer = engine::Physics::NameToLayer("Ground");
  float left = AreaAnchorX(1) - 40, right = AreaAnchorX(4) + 40;
  ground->transform().SetPosition({(left + right) / 2, kGroundTop - 1, 0});
  ground->AddComponent<engine::BoxCollider2D>(engine::Vec2{right - left, 2});
  auto* look = ground->AddComponent<engine::Renderer>();
  look->sprite = "Ground";
  look->size = {right - left, 2};
  look->color = {0.35f, 0.3f, 0.25f, 1};
  look->sortingOrder = -5;
}

void BuildBackgrounds(World& w, game::ManagerWave& wave) {
  GameObject* root = w.CreateObject("Backgrounds");
  game::ObjRef* maps[] = {&wave.bg_Map1, &wave.bg_Map2, &wave.bg_Map3,
                          &wave.bg_Map4, &wave.bg_Map5, &wave.bg_Map6};
  for (int i = 0; i < 6; ++i) {
    GameObject* bg = w.CreateObject("bg_Map" + std::to_string(i + 1), root);
    for (int strip = 0; strip < 2; ++strip) {
      // The campaign's strips span the whole level instead of following the camera.
      GameObject* s = Point(w, bg, strip == 0 ? "Far" : "Near",
                            {(AreaAnchorX(1) + AreaAnchorX(4)) / 2, kCameraHeight, 20.f - 10 * strip});
      auto* look = s->AddComponent<engine::Renderer>();
      look->sprite = "bg_Map" + std::to_string(i + 1) + (strip == 0 ? "_far" : "_near");
      look->size = {1, 1};
      float shade = 0.12f + 0.05f * static_cast<float>(i) + 0.06f * static_cast<float>(strip);
      look->color = {shade, shade + 0.05f, shade + 0.12f, 1};
      auto* scroll = s->AddComponent<game::ScrollMap>();
      scroll->render = look;
      scroll->mapScroll = false;
      scroll->width = 3.5f;
      scroll->height = 1;
      scroll->speed = strip == 0 ? 0.0005f : 0.0015f;
    }
    bg->SetActive(i == 0);
    *maps[i] = bg;
  }
  game::ObjRef* survival[] = {&wave.bg_survival_map1, &wave.bg_survival_map2, &wave.bg_survival_map3};
  const engine::RenderColor survivalShades[] = {
      {0.2f, 0.3f, 0.2f, 1}, {0.35f, 0.25f, 0.15f, 1}, {0.15f, 0.2f, 0.35f, 1}};
  for (int i = 0; i < 3; ++i) {
    GameObject* bg = w.CreateObject("bg_survival_map" + std::to_string(i + 1), root);
    GameObject* s = Point(w, bg, "Far", {0, 6, 20});
    auto* look = s->AddComponent<engine::Renderer>();
    look->sprite = "bg_survival_map" + std::to_string(i + 1);
    look->size = {1, 1};
    look->color = survivalShades[i];
    auto* scroll = s->AddComponent<game::ScrollMap>();
    scroll->render = look;
    scroll->mapScroll = false;
    scroll->width = 3.5f;
    scroll->height = 1;
    scroll->speed = 0.0005f;
    bg->SetActive(false);
    *survival[i] = bg;
  }
}

void BuildBarWave(World& w, GameObject* hud, game::ManagerCanvas& canvas) {
  GameObject* barObj = Rect(w, hud, "BarWave", {0, 320}, {400, 30});
  auto* bar = barObj->AddComponent<game::BarWave>();
  bar->speed = 120;
  Image(w, barObj, "Track", {0, 0}, {400, 6}, engine::Color{1, 1, 1, 0.4f});
  struct Layout {
    game::ObjRef* obj;
    const char* name;
    std::vector<std::pair<game::ObjRef*, float>> targets;
  };
  Layout layouts[] = {
      {&bar->objType2, "objType2", {{&bar->type2Target1, -40}, {&bar->type2Target2, 180}}},
      {&bar->objType3,
       "objType3",
       {{&bar->type3Target1, -80}, {&bar->type3Target2, 50}, {&bar->type3Target3, 180}}},
      {&bar->objType4,
       "objType4",
       {{&bar->type4Target1, -100},
        {&bar->type4Target2, 0},
        {&bar->type4Target3, 90},
        {&bar->type4Target4, 180}}},
  };
  for (Layout& l : layouts) {
    GameObject* layout = Rect(w, barObj, l.name, {0, 0}, {400, 30});
    for (auto& [ref, x] : l.targets) {
      *ref = &Image(w, layout, "Checkpoint", {x, 0}, {12, 24}, engine::Color{1, 0.8f, 0.2f, 1})->gameObject();
    }
    layout->SetActive(false);
    *l.obj = layout;
  }
  // A one-area level sends the marker straight to the end; it uses the last checkpoint of layout 4.
  bar->transPoint =
      &Image(w, barObj, "transPoint", {-190, 0}, {18, 18}, engine::Color{0.9f, 0.2f, 0.2f, 1})->gameObject();
  canvas.barWave = bar;
}

/// The battle's HUD animators: the stage banner, the map-change curtain and the control overlay.
void LoadBattleAnimation() {
  static const bool loaded = [] {
    std::filesystem::path dir = std::filesystem::path(ContentDir()) / "anim";
    for (const char* file : {"show_stage.json", "next_map.json", "control_ui.json", "rank_up.json"})
      engine::RegisterAnimatorController(engine::LoadAnimatorController((dir / file).string()));
    return true;
  }();
  (void)loaded;
}

/// The survival HUD: the alive counter with its label, the stage banner and the map-change curtain;
/// and the survival spawn points at the arena's edges.
void BuildSurvivalHud(World& w, GameObject* root, GameObject* hud, game::ManagerWave& wave) {
  GameObject* counter = wave.slSurvivalObject.get();
  auto* slider = counter->AddComponent<engine::Slider>();
  slider->SetInteractable(false);
  slider->SetMaxValue(45);
  wave.slSurvival = slider;
  wave.txtNumberEne = Label(w, counter, "txtNumberEne", {0, 0}, {300, 28}, "0 enemies", 22);

  GameObject* banner = Rect(w, hud, "ShowStage", {0, 140}, {600, 100});
  wave.txtStage = Label(w, banner, "txtStage", {0, 0}, {600, 100}, "STAGE 1", 60);
  wave.animShowStage = banner->AddComponent<engine::Animator>("ShowStage");
  banner->AddComponent<game::DisObj>()->time = 1.8f;
  banner->SetActive(false);

  // The curtain runs only while the map changes (an enabled curtain would hold every send).
  GameObject* curtain = Rect(w, root, "animNextMap", {0, 0}, {1280, 720});
  wave.animNextMap = curtain->AddComponent<engine::Animator>("NextMap");
  wave.animNextMap->SetEnabled(false);

  GameObject* points = w.CreateObject("SurvivalPoints");
  wave.pointInssEneSurvival_Right = Point(w, points, "pointInssEneSurvival_Right", {kSurvivalSpawnX, kGroundTop, 0});
  wave.pointInssEneSurvival_Left = Point(w, points, "pointInssEneSurvival_Left", {-kSurvivalSpawnX, kGroundTop, 0});
}

void BuildCanvas(World& w, game::ManagerCanvas*& canvasOut, game::GameController*& controllerOut,
                 GameObject*& hudOut) {
  GameObject* root = w.CreateObject("Canvas");
  root->AddComponent<engine::Canvas>();
  auto* canvas = root->AddComponent<game::ManagerCanvas>();
  auto* controller = root->AddComponent<game::GameController>();
  canvasOut = canvas;
  controllerOut = controller;
  engine::Color panel{0.1f, 0.12f, 0.16f, 0.85f};

  // HUD, top left on its plate: the level badge, the hero's health, experience and coins. The top
  // band of the screen is the HUD's; the fighters stand in the lower third, the controls under them.
  GameObject* hud = Rect(w, root, "HUD", {0, 0}, {1280, 720});
  hudOut = hud;
  engine::UIImage* plate = Image(w, hud, "HeroPlate", {-455, 300}, {350, 100}, uistyle::kPlate);
  plate->raycastTarget = false;
  plate->SetSprite("ui_panel");
  Image(w, hud, "LevelBadge", {-590, 300}, {64, 64}, uistyle::kAccent)->raycastTarget = false;
  canvas->textLevel_Hero = Label(w, hud, "textLevel_Hero", {-590, 300}, {64, 64}, "1", 30);
  Label(w, hud, "HpCaption", {-530, 322}, {40, 24}, "HP", 16);
  controller->igHeath = Image(w, hud, "igHeath", {-405, 322}, {210, 18}, uistyle::kHealth);
  controller->igHeath->type = engine::UIImage::Type::Filled;
  Label(w, hud, "ExpCaption", {-530, 296}, {40, 20}, "XP", 14);
  engine::UIImage* exp = Image(w, hud, "amount_Exp", {-405, 296}, {210, 8}, uistyle::kExperience);
  exp->type = engine::UIImage::Type::Filled;
  exp->SetFillAmount(0);
  canvas->amount_Exp = exp;
  engine::UIImage* coinIcon = Image(w, hud, "CoinIcon", {-525, 268}, {20, 20}, uistyle::kCoin);
  coinIcon->raycastTarget = false;
  coinIcon->SetSprite("ui_round_coin");
  canvas->textCoin = Label(w, hud, "textCoin", {-440, 268}, {140, 30}, "0", 22);

  // Combo, hidden until the first hit.
  GameObject* combo = Rect(w, hud, "objCombo", {500, 200}, {200, 60});
  canvas->textCombo = Label(w, combo, "textCombo", {0, 0}, {200, 60}, "0", 48);
  canvas->textCombo->color = uistyle::kCoin;
  Label(w, combo, "Caption", {0, -40}, {200, 24}, "COMBO", 18);
  combo->SetActive(false);
  canvas->objCombo = combo;

  // Boost widgets.
  engine::Ref<game::TimeX2>* boosts[] = {&canvas->timeX2_Coin, &canvas->timeX2_Exp,
                                         &canvas->timeX2_Mang_VoCung};
  const char* boostNames[] = {"timeX2_Coin", "timeX2_Exp", "timeX2_Mang_VoCung"};
  for (int i = 0; i < 3; ++i) {
    GameObject* b = Rect(w, hud, boostNames[i], {-200.f + 90 * i, 320}, {80, 30});
    *boosts[i] = b->AddComponent<game::TimeX2>();
    b->SetActive(false);
  }

  // The onward arrow.
  canvas->objGo = &Label(w, hud, "objGo", {520, 90}, {120, 60}, "GO >", 36)->gameObject();
  canvas->objGo->SetActive(false);

  BuildBarWave(w, hud, *canvas);

  // The screen mask of the second sword skill, under the controls.
  engine::UIImage* mask =
      Image(w, root, "obj_Mask_Control", {0, 0}, {1280, 720}, engine::Color{0.05f, 0.05f, 0.15f, 0.35f});
  mask->raycastTarget = false;
  mask->gameObject().SetActive(false);
  controller->obj_Mask_Control = &mask->gameObject();

  // Controls: the lower control group with the attack, jump and skill buttons and the weapon button,
  // all on the floor below the ground line (the fighters stand above them).
  GameObject* controls = Rect(w, root, "obj_Control_UI", {0, 0}, {1280, 720});
  canvas->obj_Control_UI = controls;
  // The control overlay's animator starts with the hero's entrance.
  controller->controlUI = controls->AddComponent<engine::Animator>("ControlUI");
  controller->controlUI->SetEnabled(false);
  GameObject* down = Rect(w, controls, "obj_ControlDown_Canvas", {0, 0}, {1280, 720});
  canvas->obj_ControlDown_Canvas = down;
  engine::Button* attack = Button(w, down, "Btn_Attack", {555, -270}, {130, 130}, "ATTACK");
  attack->GetComponent<engine::UIImage>()->color = uistyle::kAttack;
  attack->onPointerDown.AddPersistentListener(*controller, "AttackHeroDown");
  attack->onPointerUp.AddPersistentListener(*controller, "AttackHeroUp");
  engine::Button* jump = Button(w, down, "Btn_Jump", {415, -290}, {100, 100}, "JUMP");
  jump->onPointerDown.AddPersistentListener(*controller, "JumpDown");
  jump->onPointerUp.AddPersistentListener(*controller, "JumpUp");
  controller->btnSkill1 = Button(w, down, "btnSkill1", {415, -190}, {84, 84}, "S1");
  controller->btnSkill2 = Button(w, down, "btnSkill2", {300, -290}, {84, 84}, "S2");
  canvas->time_Skill1 = Image(w, &controller->btnSkill1->gameObject(), "time_Skill1", {0, 0}, {84, 84},
                              engine::Color{0, 0, 0, 0.55f});
  canvas->time_Skill2 = Image(w, &controller->btnSkill2->gameObject(), "time_Skill2", {0, 0}, {84, 84},
                              engine::Color{0, 0, 0, 0.55f});
  for (auto* overlay : {canvas->time_Skill1.get(), canvas->time_Skill2.get()}) {
    overlay->type = engine::UIImage::Type::Filled;
    overlay->fillMethod = engine::UIImage::FillMethod::Radial360;
    overlay->SetFillAmount(0);
    overlay->raycastTarget = false;
  }
  // The skill buttons' own images show the family's skills; the attack button's shows the family.
  controller->ig_Skill_1 = controller->btnSkill1->GetComponent<engine::UIImage>();
  controller->ig_Skill_2 = controller->btnSkill2->GetComponent<engine::UIImage>();
  controller->ig_Center = attack->GetComponent<engine::UIImage>();
  // The cooldowns: each empties its button's radial overlay and counts down over the button; a press
  // during a cooldown reaches the button and is refused by the hero. They sit outside the lower
  // control group, which the pause and the revive offer hide: showing them again would start them
  // anew.
  std::pair<game::ObjRef*, engine::UIImage*> cooldowns[] = {
      {&controller->objLockTime1, canvas->time_Skill1.get()},
      {&controller->objLockTime2, canvas->time_Skill2.get()}};
  for (int i = 0; i < 2; ++i) {
    engine::Button* button = i == 0 ? controller->btnSkill1.get() : controller->btnSkill2.get();
    engine::Vec2 at = button->GetComponent<engine::RectTransform>()->anchoredPosition();
    GameObject* lock = Rect(w, controls, i == 0 ? "objLockTime1" : "objLockTime2", at, {90, 90});
    auto* timer = lock->AddComponent<game::TimeLockSkill>();
    timer->igBlur = cooldowns[i].second;
    timer->textTime = Label(w, lock, "textTime", {0, 0}, {90, 90}, "5", 30);
    timer->maxTime = 5;
    lock->SetActive(false);
    *cooldowns[i].first = lock;
  }
  // The second skill's lock (shown below hero level 10); it takes the presses itself.
  engine::UIImage* lock2 =
      Image(w, controls, "objLock_Skill_2",
            controller->btnSkill2->GetComponent<engine::RectTransform>()->anchoredPosition(), {90, 90},
            engine::Color{0, 0, 0, 0.7f});
  Label(w, &lock2->gameObject(), "Text", {0, 0}, {90, 90}, "LV 10", 18);
  lock2->gameObject().SetActive(false);
  controller->objLock_Skill_2 = &lock2->gameObject();
  // The weapon button: five faces, one per family; a tap on the shown face moves on in the cycle.
  GameObject* weapon = Rect(w, down, "Btn_Weapon", {300, -190}, {84, 84});
  std::pair<game::ObjRef*, const char*> faces[] = {{&canvas->objPuch, "objPuch"},
                                                   {&canvas->objSword, "objSword"},
                                                   {&canvas->objChuy, "objChuy"},
                                                   {&canvas->objGay, "objGay"},
                                                   {&canvas->objHammer, "objHammer"}};
  const char* handlers[] = {"ChangerWeaponsPuch", "ChangerWeaponsSword", "ChangerWeaponsChuy",
                            "ChangerWeaponsGay", "ChangerWeaponsHammer"};
  const char* captions[] = {"FIST", "SWORD", "MACE", "STICK", "HAMMER"};
  // The face shown names the family in use: at the start, the equipped weapon's (none: the fist).
  const int equipped = engine::Prefs::Global().GetInt("TypeVuKhiHero");
  const int shownFace = equipped >= 1 && equipped <= 4 ? equipped : 0;
  for (int i = 0; i < 5; ++i) {
    engine::Button* face = Button(w, weapon, faces[i].second, {0, 0}, {84, 84}, captions[i]);
    face->GetComponent<engine::UIImage>()->color = uistyle::kWeapon;
    face->onClick.AddPersistentListener(*canvas, handlers[i]);
    face->gameObject().SetActive(i == shownFace);
    *faces[i].first = &face->gameObject();
  }

  // Pause: the panel goes on, back to the campaign map or again from the start (the same exits as
  // the result panels, with their stamina and "SaveDir" rules).
  engine::Button* pause = Button(w, root, "btnPause", {580, 320}, {70, 50}, "II");
  pause->onClick.AddPersistentListener(*canvas, "Btn_Pause");
  canvas->btnPause = &pause->gameObject();
  GameObject* pausePanel = &Image(w, root, "objPause", {0, 0}, {1280, 720}, uistyle::kDim)->gameObject();
  Image(w, pausePanel, "Frame", {0, 0}, {460, 380}, uistyle::kPanel)->SetSprite("ui_panel");
  Image(w, pausePanel, "TitleBand", {0, 150}, {460, 80}, uistyle::kTitleBand);
  Label(w, pausePanel, "Title", {0, 150}, {400, 60}, "PAUSED", 44);
  Button(w, pausePanel, "Btn_Continue", {0, 40}, {300, 70}, "CONTINUE")
      ->onClick.AddPersistentListener(*canvas, "Btn_Continue");
  Button(w, pausePanel, "Btn_Retry", {-80, -70}, {140, 60}, "RETRY")
      ->onClick.AddPersistentListener(*canvas, "BtnRetry");
  Button(w, pausePanel, "Btn_Map", {80, -70}, {140, 60}, "MAP")
      ->onClick.AddPersistentListener(*canvas, "Btn_Menu");
  pausePanel->SetActive(false);
  canvas->objPause = pausePanel;

  // The result screens, the revive offer and the battle clock.
  BuildResultScreens(w, *canvas, root, hud);

  // The blur of the skills and the hero's death.
  GameObject* blur =
      &Image(w, root, "obj_Blur_Skill", {0, 0}, {1280, 720}, engine::Color{0.2f, 0.2f, 0.3f, 0.4f})
           ->gameObject();
  blur->GetComponent<engine::UIImage>()->raycastTarget = false;
  blur->SetActive(false);
  canvas->obj_Blur_Skill = blur;

  // Level-up panel.
  GameObject* levelUp = &Image(w, root, "panel_LevelUp", {0, 0}, {600, 420}, panel)->gameObject();
  Label(w, levelUp, "Title", {0, 170}, {500, 50}, "LEVEL UP", 40);
  canvas->text_LevelUp_Current = Label(w, levelUp, "text_LevelUp_Current", {-120, 110}, {120, 40}, "");
  canvas->text_LevelUp_Next = Label(w, levelUp, "text_LevelUp_Next", {120, 110}, {120, 40}, "");
  const char* stats[] = {"Hp", "Dame", "Def", "Speed"};
  game::TextRef* current[] = {&canvas->text_LevelUp_Hp_Current, &canvas->text_LevelUp_Dame_Current,
                              &canvas->text_LevelUp_Def_Current, &canvas->text_LevelUp_Speed_Current};
  game::TextRef* next[] = {&canvas->text_LevelUp_Hp_Next, &canvas->text_LevelUp_Dame_Next,
                           &canvas->text_LevelUp_Def_Next, &canvas->text_LevelUp_Speed_Next};
  for (int i = 0; i < 4; ++i) {
    float y = 50.f - 50 * i;
    Label(w, levelUp, std::string("Label") + stats[i], {-220, y}, {120, 40}, stats[i]);
    *current[i] =
        Label(w, levelUp, std::string("text_LevelUp_") + stats[i] + "_Current", {-60, y}, {140, 40}, "");
    *next[i] = Label(w, levelUp, std::string("text_LevelUp_") + stats[i] + "_Next", {140, y}, {140, 40}, "");
  }
  canvas->btn_Exit_LevelUp = Button(w, levelUp, "btn_Exit_LevelUp", {0, -170}, {200, 60}, "OK");
  levelUp->SetActive(false);
  canvas->panel_LevelUp = levelUp;

  // The boss and mini-boss tutorials: a container and six panels.
  GameObject* tutorials = Rect(w, root, "pannel_Tutorial_Panel", {0, 0}, {1280, 720});
  game::ObjRef* bossPanels[] = {&canvas->panel_Tutorial_MiniBoss,  &canvas->panel_Tutorial_Boss1,
                                &canvas->panel_Tutorial_MiniBoss2, &canvas->panel_Tutorial_Boss2,
                                &canvas->panel_Tutorial_MiniBoss3, &canvas->panel_Tutorial_Boss3};
  const char* bossNames[] = {"panel_Tutorial_MiniBoss",  "panel_Tutorial_Boss1",
                             "panel_Tutorial_MiniBoss2", "panel_Tutorial_Boss2",
                             "panel_Tutorial_MiniBoss3", "panel_Tutorial_Boss3"};
  // Each panel: who speaks, the typed line, the skip button and the dialogue component (its lines
  // are set with the battle's data). The layer dims the frozen fight behind.
  tutorials->AddComponent<engine::UIImage>()->color = engine::Color{0, 0, 0, 0.45f};
  const bool vi = engine::Localization::IsVietnamese();
  for (int i = 0; i < 6; ++i) {
    GameObject* p = &Image(w, tutorials, bossNames[i], {0, -180}, {900, 260}, panel)->gameObject();
    const bool boss = i % 2 == 1;
    Label(w, p, "text_Name", {-300, 90}, {260, 40}, boss ? "BOSS" : (vi ? "TRÙM NHỎ" : "MINI-BOSS"), 28);
    auto* dialogue = p->AddComponent<game::Tutorial_MiniBoss>();
    dialogue->box_Text = Label(w, p, "box_Text", {0, 5}, {820, 110}, "", 28);
    dialogue->btn = Button(w, p, "btn_Skip", {340, -90}, {180, 56}, vi ? "TIẾP" : "NEXT");
    dialogue->tutorial_Panel = tutorials;
    dialogue->str_Save = bossNames[i] + std::string_view("panel_").size();
    p->SetActive(false);
    *bossPanels[i] = p;
  }
  tutorials->SetActive(false);
  canvas->pannel_Tutorial_Panel = tutorials;

  // The first-fight tutorial: its component runs while enabled. Over the controls: the dim that
  // takes the presses of a frozen step, the overlay, the layer the raised controls move under, and
  // a pointer with its line for each step.
  GameObject* firstFight = Rect(w, root, "panel_Tutorial", {0, 0}, {1280, 720});
  auto* tutorial = firstFight->AddComponent<game::Tutorial_GamePlay>();
  tutorial->SetEnabled(false);
  GameObject* dim = &Image(w, firstFight, "obj_blur", {0, 0}, {1280, 720}, engine::Color{0, 0, 0, 0.55f})->gameObject();
  dim->SetActive(false);
  tutorial->obj_blur = dim;
  GameObject* overlay = Rect(w, firstFight, "obj_Tutorial", {0, 0}, {1280, 720});
  overlay->SetActive(false);
  tutorial->obj_Tutorial = overlay;
  tutorial->trans_Layer_Tutorial = Rect(w, firstFight, "trans_Layer_Tutorial", {0, 0}, {1280, 720});
  auto pointer = [&](const std::string& name, engine::Vec2 at, engine::Vec2 lineAt, const std::string& line) {
    GameObject* hand = Rect(w, firstFight, name, {0, 0}, {1280, 720});
    engine::UIImage* mark = Image(w, hand, "Hand", at, {56, 56}, engine::Color{1, 0.9f, 0.3f, 0.9f});
    mark->SetSprite("ui_round_knob");
    mark->raycastTarget = false;
    engine::Text* text = Label(w, hand, "Line", lineAt, {440, 40}, line, 24);
    text->color = engine::Color{1, 0.95f, 0.7f, 1};
    text->raycastTarget = false;
    hand->SetActive(false);
    return hand;
  };
  tutorial->step1_Point = pointer("step1_Point", {-430, -200}, {-400, -120}, "Drag the pad to move");
  tutorial->step2_PointMove = pointer("step2_PointMove", {555, -180}, {360, -130}, "ATTACK strikes the enemies");
  tutorial->step3_PointMove = pointer("step3_PointMove", {415, -120}, {300, -60}, "Press a skill to unleash it");
  tutorial->btn_Step2 = Button(w, tutorial->step2_PointMove.get(), "btn_Step2", {0, 130}, {220, 64}, "CONTINUE");
  tutorial->step2_Btn_Attack = &attack->gameObject();
  tutorial->step3_Btn_Attack = &controller->btnSkill1->gameObject();
  tutorial->obj_Attack = &attack->gameObject();
  tutorial->obj_Jump = &jump->gameObject();
  tutorial->obj_Skill1 = &controller->btnSkill1->gameObject();
  tutorial->obj_Skill2 = &controller->btnSkill2->gameObject();
  firstFight->SetActive(false);
  canvas->panel_Tutorial = firstFight;
  canvas->tutorial_GamePlay = tutorial;

  // PvP: the names, the opponent's panel with its bar and three boost icons, the countdown.
  canvas->txtNamePl = Label(w, hud, "txtNamePl", {-430, 210}, {240, 32}, "");
  canvas->txtNamePl->gameObject().SetActive(false);
  GameObject* enemyInfo = Rect(w, hud, "infoEne_PvP", {430, 320}, {300, 80});
  canvas->txtNameEne_AI = Label(w, enemyInfo, "txtNameEne_AI", {0, 20}, {240, 32}, "");
  controller->igHealth_PvP =
      Image(w, enemyInfo, "igHealth_PvP", {0, -10}, {240, 14}, engine::Color{0.9f, 0.4f, 0.1f, 1});
  controller->igHealth_PvP->type = engine::UIImage::Type::Filled;
  controller->txtLevelEnemyAI = Label(w, enemyInfo, "txtLevelEnemyAI", {-150, 20}, {60, 32}, "");
  controller->avatar_PvP = Image(w, enemyInfo, "avatar_PvP", {170, 0}, {60, 60}, engine::Color::white);
  for (int i = 0; i < 3; ++i) {
    GameObject* icon = &Image(w, enemyInfo, "itemEne_AI" + std::to_string(i + 1), {-60.f + 60 * i, -40},
                              {40, 40}, engine::Color{0.4f, 0.9f, 0.4f, 1})
                            ->gameObject();
    icon->SetActive(false);
    canvas->itemEne_AI[i] = icon;
  }
  enemyInfo->SetActive(false);
  canvas->infoEne_PvP = enemyInfo;
  GameObject* countdown = Rect(w, root, "panelTimeCoolPvP", {0, 60}, {300, 120});
  Label(w, countdown, "Text", {0, 0}, {300, 120}, "", 72);
  countdown->SetActive(false);
  canvas->panelTimeCoolPvP = countdown;
}

}  // namespace

std::string PoolTemplate(const std::string& tag) { return "Pool/" + tag; }

float AreaAnchorX(int area) { return kAreaSpacing * static_cast<float>(area - 1); }

float GroundTop() { return kGroundTop; }

const game::GameData& BattleGameData() {
  static const game::GameData data = [] {
    std::filesystem::path dir = std::filesystem::path(ContentDir()) / "data";
    try {
      return game::LoadGameData(dir);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("the battle's data could not be loaded: ") + e.what());
      return game::GameData{};
    }
  }();
  return data;
}

void SetEnemyTables(game::ManagerCanvas& canvas, const game::GameData& data) {
  canvas.dA1 = data.dA1;
  canvas.dA2 = data.dA2;
  canvas.dA3 = data.dA3;
  canvas.dA4 = data.dA4;
  canvas.dA5 = data.dA5;
  canvas.dA6 = data.dA6;
  canvas.dA7 = data.dA7;
  canvas.dA8 = data.dA8;
  canvas.dA9 = data.dA9;
  canvas.dA10 = data.dA10;
  canvas.dC1 = data.dC1;
  canvas.dC2 = data.dC2;
  canvas.dC3 = data.dC3;
  canvas.dC4 = data.dC4;
  canvas.dC5 = data.dC5;
  canvas.dC6 = data.dC6;
  canvas.dC7 = data.dC7;
  canvas.dC8 = data.dC8;
  canvas.dC9 = data.dC9;
  canvas.dC10 = data.dC10;
  canvas.dE1 = data.dE1;
  canvas.dE2 = data.dE2;
  canvas.dE3 = data.dE3;
  canvas.dE4 = data.dE4;
  canvas.dE5 = data.dE5;
  canvas.dE6 = data.dE6;
  canvas.dE7 = data.dE7;
  canvas.dE8 = data.dE8;
  canvas.dE9 = data.dE9;
  canvas.dE10 = data.dE10;
  canvas.dE11 = data.dE11;
}

void BuildGamePlay(World& w, const game::GameData& data) {
  LoadBattleAnimation();
  game::ManagerCanvas* canvas = nullptr;
  game::GameController* controller = nullptr;
  GameObject* hud = nullptr;

  // The wave director first: its spawn holder parents every pooled enemy.
  GameObject* waveObj = w.CreateObject("ManagerWave");
  auto* wave = waveObj->AddComponent<game::ManagerWave>();
  waveObj->AddComponent<game::ManagerDesign>();
  waveObj->AddComponent<game::ManagerState>();
  wave->spawn = w.CreateObject("Spawn", waveObj);
  wave->DLevel_Easy = data.DLevel_Easy;
  wave->DLevel_Normal = data.DLevel_Normal;
  wave->DLevel_Hard = data.DLevel_Hard;
  wave->dManager = data.dManager;
  wave->dFinish = data.dFinish;
  wave->survival_mod = data.survival_mod;

  BuildCanvas(w, canvas, controller, hud);
  SetEnemyTables(*canvas, data);
  canvas->dControlData = data.dControlData;
  canvas->info_Tree_Skill = data.info_Tree_Skill;
  canvas->dCoinMission = data.dCoinMission;
  canvas->dItemDrop = data.dItemDrop;
  canvas->dInfoComplete = data.dInfoComplete;
  canvas->reward_survival = data.reward_survival;
  canvas->miles_survival = data.miles_survival;
  // The six dialogues' lines; each shows as many lines as its record holds.
  const game::ObjRef* dialoguePanels[] = {&canvas->panel_Tutorial_MiniBoss,  &canvas->panel_Tutorial_Boss1,
                                          &canvas->panel_Tutorial_MiniBoss2, &canvas->panel_Tutorial_Boss2,
                                          &canvas->panel_Tutorial_MiniBoss3, &canvas->panel_Tutorial_Boss3};
  for (size_t i = 0; i < 6; ++i) {
    auto* dialogue = (*dialoguePanels[i])->GetComponent<game::Tutorial_MiniBoss>();
    const game::DTutorial& lines = data.dTutorial_Dialogue[i];
    dialogue->dTutorial = lines;
    size_t count = std::min(lines.VietNam.size(), lines.Anh.size());
    if (count > 0) dialogue->stepMax = static_cast<int>(count) - 1;
  }
  wave->clockCampain = Rect(w, hud, "clockCampain", {0, 280}, {120, 32});
  wave->clockSurvival = Rect(w, hud, "clockSurvival", {0, 280}, {120, 32});
  wave->clockSurvival->SetActive(false);
  wave->barProcessCampain = &canvas->barWave->gameObject();
  wave->slSurvivalObject = Rect(w, hud, "slSurvival", {0, 250}, {300, 28});
  wave->slSurvivalObject->SetActive(false);  // the survival run shows its counter; a duel has none
  BuildSurvivalHud(w, &canvas->gameObject(), hud, *wave);
  BuildSurvivalBoard(w, *canvas, hud);

  GameObject* cam = BuildCamera(w, *wave, *canvas);
  BuildPool(w);
  BuildMaths(w, cam);
  BuildBackgrounds(w, *wave);
  BuildGround(w);
  // The ground's top, from which the hero measures the height of its jumps.
  controller->box_Ground = Point(w, nullptr, "box_Ground", {0, kGroundTop, 0});
  // The on-screen pad of the hero's movement, beside the attack and jump buttons.
  GameObject* pad = BuildJoyMove(w, hud, -490, -262);
  // The first-fight tutorial raises the pad and its direction hint in its first step.
  canvas->tutorial_GamePlay->step1_JoyStick = pad;
  canvas->tutorial_GamePlay->joyMove = pad->GetComponent<game::JoyMove>();
  canvas->tutorial_GamePlay->step1_Trans_Joy = hud;
  GameObject* hint = &Image(w, hud, "step1_Direct", {-490, -160}, {200, 24}, engine::Color{1, 1, 1, 0.25f})->gameObject();
  hint->GetComponent<engine::UIImage>()->raycastTarget = false;
  Label(w, hint, "Arrows", {0, 0}, {200, 24}, "<   >", 20)->raycastTarget = false;
  canvas->tutorial_GamePlay->step1_Direct = hint;
  hint->SetActive(false);  // shown by the tutorial's first step only

  BuildStones(w, *canvas);

  // The floating-text pools, once their unit templates are authored.
  if (w.HasTemplate("Unit/NumberText") && w.HasTemplate("Unit/CoinText")) {
    auto* texts =
        w.CreateObject("ObjectPoolManagerHaveScript")->AddComponent<game::ObjectPoolManagerHaveScript>();
    texts->numberTextPrefab = "Unit/NumberText";
    texts->coinTextPrefab = "Unit/CoinText";
  }

  // The skill effects that stand in the world.
  BuildSkillWorldEffects(w, *controller);
  BuildOpponentWorldEffects(w, *controller);

  // The hero's ground shadow.
  GameObject* shadow = Point(w, nullptr, "obj_Shadow", {kHeroStartX, kGroundTop, 0});
  shadow->AddComponent<game::MoveShadow>();
  controller->obj_Shadow = shadow;

  // The social facade the rating popup opens the store page through.
  w.CreateObject("FBManagerEvent")->AddComponent<game::FBManagerEvent>();

  // The save flush and the keep-alive object live across scene loads (first copy only).
  w.CreateObject("SaveAllData")->AddComponent<game::SaveAllData>();
  w.CreateObject("DontDestroy")->AddComponent<game::DontDestroy>();
}

namespace {
const bool registered = AddRegistrar("30-battle", [](World& w) {
  w.RegisterScene("GamePlay", [](World& world) { BuildGamePlay(world, BattleGameData()); });
});
}  // namespace

}  // namespace content
