#include "app/TestPlayer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/Driver.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ObjectPooler.h"
#include "game/battle/results/RevivalPanel.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/hero/Player.h"
#include "game/hero/Player_PVP.h"

namespace app {

namespace {

using engine::GameObject;

// What a person presses to get on with a fight when it shows up, so that tutorials, dialogues and
// popups never stall a run. Later screens add their names here.
//   kPressOnButtons: pressed whenever shown (first, in this order);
//   kPressOnPanels: any shown button inside them (a dialogue's next and skip buttons, the tutorial's
//                   steps), the one pressed least so far first.
constexpr const char* kPressOnButtons[] = {
    "btn_Step2",  // the first-fight tutorial: the continue button of its attack step
    "btnLater",   // the rating popup after a won level
};
constexpr const char* kPressOnPanels[] = {
    "panel_Tutorial",         // the first-fight tutorial's overlay
    "pannel_Tutorial_Panel",  // the boss and mini-boss dialogues
};

/// How far the blows of each weapon family reach (fist, sword, mace, stick, hammer: the weapon the
/// hero is seen to hold), to the front edge of its hit boxes and half an enemy's width: enemies
/// walking in run into them.
constexpr float kReaches[] = {1.8f, 2.4f, 2.2f, 2.6f, 2.4f};
/// Enemies this close to the edge of the view are still outside the area's walls ...
constexpr float kArenaMargin = 1.2f;
/// ... unless they stand there: one seen still this many frames in a row (knocked back against the
/// edge, or shooting from it) is walked to, as a person would, and struck from the wall.
constexpr int kParkedFrames = 90;
/// Slower than this along x (units per second) counts as standing still.
constexpr float kStillSpeed = 0.2f;
/// A skill is worth its cooldown on an enemy this close.
constexpr float kSkillRange = 3.5f;
/// A shot or a charge closing faster than this (units per second) ...
constexpr float kShotSpeed = 3.5f;
constexpr float kChargeSpeed = 5.5f;
/// ... and due within this many seconds is jumped over.
constexpr float kDodgeWithin = 0.45f;
/// A lobbed bomb (a shot that rises or falls) seen to come down this close to the hero within this
/// many seconds is walked away from; its fall is read as the arc a person sees (20 units/s²).
constexpr float kLobFall = 20;
constexpr float kLobNear = 1.8f;
constexpr float kLobWithin = 0.8f;

bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool IsDescendant(const GameObject* o, const GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

void CollectButtons(GameObject* o, std::vector<GameObject*>& out) {
  if (!o->activeSelf()) return;
  if (auto* b = o->GetComponent<engine::Button>(); b && b->enabled()) out.push_back(o);
  for (auto& c : o->children()) CollectButtons(c.get(), out);
}

}  // namespace

TestPlayer::TestPlayer(engine::World& world, uint64_t seed) : world_(world), random_(seed * 7919 + 17) {}

void TestPlayer::SetOn(bool on) {
  if (!on) ReleaseAll();
  on_ = on;
}

game::ManagerCanvas* TestPlayer::battle() const {
  game::ManagerCanvas* canvas = game::ManagerCanvas::Instance.get();
  return canvas && canvasObject_ && canvas == canvasSeen_ ? canvas : nullptr;
}

double TestPlayer::BattleSeconds() const { return battle() ? engine::Time::time() - startTime_ : 0; }

void TestPlayer::NewBattle(game::ManagerCanvas* canvas) {
  ReleaseAll();
  canvasSeen_ = canvas;
  canvasObject_ = canvas ? &canvas->gameObject() : nullptr;
  startTime_ = engine::Time::time();
  revives_ = 0;
  enemies_.clear();
  shots_.clear();
  comboFrames_ = pauseFrames_ = dodgeFrames_ = jumpCooldown_ = skillCooldown_ = 0;
  reactingTo_.clear();
  pressCounts_.clear();
  auto find = [this](const char* name) -> GameObject* { return engine::UI::FindByNameOrPath(world_, name); };
  attackButton_ = find("Btn_Attack");
  jumpButton_ = find("Btn_Jump");
  game::GameController* controller = game::GameController::Instance.get();
  skillButtons_[0] = controller && controller->btnSkill1 ? &controller->btnSkill1->gameObject() : nullptr;
  skillButtons_[1] = controller && controller->btnSkill2 ? &controller->btnSkill2->gameObject() : nullptr;
  pressOnButtons_.clear();
  for (const char* name : kPressOnButtons) pressOnButtons_.emplace_back(find(name));
  pressOnPanels_.clear();
  for (const char* name : kPressOnPanels) pressOnPanels_.emplace_back(find(name));
  mathsRoot_ = game::ManagerMaths::Instance ? &game::ManagerMaths::Instance->gameObject() : nullptr;
}

// ---------------- looking ----------------

void TestPlayer::Track(GameObject* obj, bool enemy) {
  std::vector<Seen>& list = enemy ? enemies_ : shots_;
  engine::Vec2 p = obj->transform().position();
  for (Seen& s : list)
    if (s.object.get() == obj) {
      float dt = engine::Time::unscaledDeltaTime();
      s.velocity = dt > 0 ? (p - s.last) * (1 / dt) : engine::Vec2{};
      s.stillFrames = std::fabs(p.x - s.last.x) <= kStillSpeed * dt ? s.stillFrames + 1 : 0;
      s.last = p;
      s.fresh = true;
      return;
    }
  list.push_back({obj, p, {}, true});
}

void TestPlayer::Observe() {
  game::Player* hero = game::Player::Instance.get();
  hero_ = hero->transform().position();
  heroFacesRight_ = hero->FacesRight();
  if (engine::Camera* cam = engine::Camera::main()) {
    viewCentre_ = cam->transform().position().x;
    viewHalfWidth_ = cam->halfWidth();
  }
  reach_ = kReaches[std::clamp(hero->typePlayer, 1, 5) - 1];
  for (auto* list : {&enemies_, &shots_})
    for (Seen& s : *list) s.fresh = false;
  if (game::ObjectPooler* pool = game::ObjectPooler::sharedInstance.get())
    for (auto& ref : pool->pooledObjects) {
      GameObject* o = ref.get();
      if (!Shown(o)) continue;
      if (StartsWith(o->tag, "Enemy")) {
        // A fallen enemy still shows for a moment (its health bar empty); only the living are fought.
        auto* health = o->GetComponentInChildren<game::HeathEnemy>();
        if (health && health->heathCurent <= 0) continue;
        Track(o, true);
      } else if (StartsWith(o->tag, "Bullet") || StartsWith(o->tag, "Toxic")) {
        Track(o, false);
      }
    }
  // The battle's own shots and thrown knives live in the holders of its effect rings.
  if (GameObject* maths = mathsRoot_.get())
    for (auto& holder : maths->children()) {
      if (!StartsWith(holder->name, "t_") || holder->name.find("Coin") != std::string::npos) continue;
      for (auto& o : holder->children())
        if (Shown(o.get())) Track(o.get(), false);
    }
  // The PvP opponent is fought as an enemy while its bar on the HUD is not empty.
  if (game::Player_PVP* opponent = game::Player_PVP::Instance.get(); opponent && Shown(&opponent->gameObject())) {
    game::GameController* controller = game::GameController::Instance.get();
    engine::UIImage* bar = controller ? controller->igHealth_PvP.get() : nullptr;
    if (!bar || bar->fillAmount() > 0) Track(&opponent->gameObject(), true);
  }
  for (auto* list : {&enemies_, &shots_})
    list->erase(
        std::remove_if(list->begin(), list->end(), [](const Seen& s) { return !s.fresh || !s.object; }),
        list->end());
}

const TestPlayer::Seen* TestPlayer::NearestEnemy(bool inViewOnly) const {
  const Seen* best = nullptr;
  for (const Seen& s : enemies_) {
    float fromCentre = std::fabs(s.last.x - viewCentre_);
    bool parked = s.stillFrames >= kParkedFrames && fromCentre < viewHalfWidth_;
    if (inViewOnly && fromCentre > viewHalfWidth_ - kArenaMargin && !parked) continue;
    if (!best || std::fabs(s.last.x - hero_.x) < std::fabs(best->last.x - hero_.x)) best = &s;
  }
  return best;
}

TestPlayer::Threat TestPlayer::Incoming() const {
  Threat t;
  auto check = [&](const Seen& s, float speed, float nearest, bool charge) {
    float dx = s.last.x - hero_.x;
    float closing = dx > 0 ? -s.velocity.x : s.velocity.x;
    if (closing < speed || std::fabs(dx) < nearest) return;
    if (s.last.y > hero_.y + 2.2f || s.last.y < hero_.y - 0.6f) return;  // above or below the hero
    if (std::fabs(dx) / closing > kDodgeWithin) return;
    t.any = true;
    t.fromX = s.last.x;
    t.charge = charge;
  };
  for (const Seen& s : shots_) check(s, kShotSpeed, 0.3f, false);
  for (const Seen& s : enemies_) check(s, kChargeSpeed, 0.6f, true);
  return t;
}

TestPlayer::Threat TestPlayer::IncomingLob() const {
  Threat t;
  for (const Seen& s : shots_) {
    if (std::fabs(s.velocity.y) < 0.5f) continue;  // flies straight: not a lob
    float vy = s.velocity.y, h = s.last.y - hero_.y;
    float disc = vy * vy + 2 * kLobFall * h;
    if (disc < 0) continue;
    float land = (vy + std::sqrt(disc)) / kLobFall;
    if (land > kLobWithin) continue;
    float x = s.last.x + s.velocity.x * land;
    if (std::fabs(x - hero_.x) > kLobNear) continue;
    t.any = true;
    t.fromX = x;
  }
  return t;
}

// ---------------- pressing ----------------

bool TestPlayer::Pressable(GameObject* obj) const {
  if (!Shown(obj)) return false;
  auto* button = obj->GetComponent<engine::Button>();
  if (!button || !button->enabled() || !button->interactable()) return false;
  engine::UI& ui = world_.Get<engine::UI>();
  engine::Vec2 at;
  if (!ui.ScreenCenterOf(*obj, &at) || !ui.OnScreen(at)) return false;
  return IsDescendant(ui.Raycast(at), obj);
}

void TestPlayer::Press(GameObject* obj) {
  std::string path = engine::UI::PathOf(*obj);
  engine::PressResult r = engine::UI::Press(world_, path);
  if (!r.fired) throw ScriptError("autoplay: the press of '" + path + "' did not fire: " + r.message);
}

bool TestPlayer::Reacted(const std::string& key) {
  if (key != reactingTo_) {
    reactingTo_ = key;
    reactionLeft_ = random_.RangeInclusive(10, 20);
    return false;
  }
  if (--reactionLeft_ > 0) return false;
  reactingTo_.clear();
  return true;
}

void TestPlayer::HoldArrow(int direction) {
  if (direction == arrow_) return;
  engine::InputSystem& input = world_.Get<engine::InputSystem>();
  if (arrow_ != 0) input.Inject(arrow_ < 0 ? engine::KeyCode::LeftArrow : engine::KeyCode::RightArrow, false);
  if (direction != 0)
    input.Inject(direction < 0 ? engine::KeyCode::LeftArrow : engine::KeyCode::RightArrow, true);
  arrow_ = direction;
}

void TestPlayer::HoldAttack(bool down) {
  if (down == !attackHeldPath_.empty()) return;
  if (!down) {
    // The pointer comes up wherever the button went meanwhile; that is no press of a hidden button.
    engine::UI::Release(world_, attackHeldPath_);
    attackHeldPath_.clear();
    return;
  }
  GameObject* button = attackButton_.get();
  if (!Pressable(button)) return;
  std::string path = engine::UI::PathOf(*button);
  engine::PressResult r = engine::UI::PressDown(world_, path);
  if (!r.fired) {
    engine::UI::Release(world_, path);
    throw ScriptError("autoplay: holding '" + path + "' did not take the press: " + r.message);
  }
  attackHeldPath_ = path;
}

void TestPlayer::ReleaseAll() {
  HoldArrow(0);
  HoldAttack(false);
  comboFrames_ = pauseFrames_ = dodgeFrames_ = 0;
}

// ---------------- deciding ----------------

bool TestPlayer::AnswerReviveOffer() {
  game::ManagerCanvas* canvas = battle();
  if (!Shown(canvas->objPanelRevival.get())) return false;
  ReleaseAll();
  GameObject* chosen = nullptr;
  bool paying = false;
  if (revive_) {
    if (Pressable(canvas->btn_Free_Revival.get())) {
      chosen = canvas->btn_Free_Revival.get();
    } else if (Pressable(canvas->btn_Coin_Revival.get()) && !Shown(canvas->obj_Lock_Coin_Revival.get())) {
      chosen = canvas->btn_Coin_Revival.get();
    }
    paying = chosen != nullptr;
  }
  // Declined, or no gems to pay with: the decline button, once it shows.
  if (!chosen && canvas->revivalPanel && Pressable(canvas->revivalPanel->btnExit.get()))
    chosen = canvas->revivalPanel->btnExit.get();
  if (chosen && Reacted(engine::UI::PathOf(*chosen))) {
    Press(chosen);
    if (paying) ++revives_;
  }
  return true;
}

bool TestPlayer::PressOn() {
  GameObject* chosen = nullptr;
  for (auto& ref : pressOnButtons_)
    if (Pressable(ref.get())) {
      chosen = ref.get();
      break;
    }
  if (!chosen) {
    std::vector<GameObject*> buttons;
    for (auto& panel : pressOnPanels_)
      if (Shown(panel.get())) CollectButtons(panel.get(), buttons);
    // Whichever was pressed least, so that a panel of several buttons is worked through.
    for (GameObject* b : buttons)
      if (Pressable(b) && (!chosen || pressCounts_[b] < pressCounts_[chosen])) chosen = b;
  }
  if (!chosen) return false;
  ReleaseAll();
  if (Reacted(engine::UI::PathOf(*chosen))) {
    Press(chosen);
    ++pressCounts_[chosen];
  }
  return true;
}

void TestPlayer::UseSkills(const Seen* target) {
  if (skillCooldown_ > 0) {
    --skillCooldown_;
    return;
  }
  bool worth = target && std::fabs(target->last.x - hero_.x) <= kSkillRange;
  if (!worth) return;
  game::ManagerCanvas* canvas = battle();
  engine::UIImage* overlays[2] = {canvas->time_Skill1.get(), canvas->time_Skill2.get()};
  for (int i = 0; i < 2; ++i) {
    GameObject* button = skillButtons_[i].get();
    // The dark overlay over a skill button empties as its cooldown runs out.
    bool cooling = overlays[i] && Shown(&overlays[i]->gameObject()) && overlays[i]->fillAmount() > 0;
    if (cooling || !Pressable(button)) continue;
    HoldAttack(false);
    Press(button);
    skillCooldown_ = random_.RangeInclusive(90, 150);
    return;
  }
}

void TestPlayer::Fight() {
  if (jumpCooldown_ > 0) --jumpCooldown_;
  if (dodgeFrames_ > 0) {
    --dodgeFrames_;
    HoldArrow(dodgeDirection_);
    return;
  }
  Threat threat = Incoming();
  if (threat.any && jumpCooldown_ == 0 && Pressable(jumpButton_.get())) {
    HoldAttack(false);
    Press(jumpButton_.get());
    jumpCooldown_ = 45;
    // Away from a shot; over a charge, which would catch a hero who lands in front of it again.
    dodgeDirection_ = (threat.fromX > hero_.x) == threat.charge ? 1 : -1;
    dodgeFrames_ = 14;
    HoldArrow(dodgeDirection_);
    return;
  }
  Threat lob = IncomingLob();
  if (lob.any) {
    // Steps out from under it.
    HoldAttack(false);
    dodgeDirection_ = lob.fromX > hero_.x ? -1 : 1;
    dodgeFrames_ = 24;
    HoldArrow(dodgeDirection_);
    return;
  }
  // The nearest enemy within reach is fought, wherever it stands; otherwise the hero walks to the
  // nearest one inside the area, or on to the next area, or waits for the next ones near the middle
  // of the view (an enemy outside the area's walls is still walking in: the hero lets it come).
  const Seen* target = NearestEnemy(false);
  if (target && std::fabs(target->last.x - hero_.x) > reach_) target = nullptr;
  UseSkills(target);
  if (!target) {
    HoldAttack(false);
    comboFrames_ = pauseFrames_ = 0;
    const Seen* inside = NearestEnemy(true);
    if (inside) {
      HoldArrow(inside->last.x > hero_.x ? 1 : -1);
    } else if (Shown(battle()->objGo.get())) {
      HoldArrow(1);  // on to the next area
    } else if (std::fabs(viewCentre_ - hero_.x) > 2.5f) {
      HoldArrow(viewCentre_ > hero_.x ? 1 : -1);
    } else {
      HoldArrow(0);
    }
    return;
  }
  float dx = target->last.x - hero_.x;
  // Even an enemy almost on top of the hero is hit from the side it stands on.
  bool wantRight = std::fabs(dx) < 0.02f ? heroFacesRight_ : dx > 0;
  if (wantRight != heroFacesRight_) {
    // One frame of the arrow turns the hero round.
    HoldAttack(false);
    HoldArrow(wantRight ? 1 : -1);
    return;
  }
  HoldArrow(0);
  if (comboFrames_ > 0) {
    if (--comboFrames_ == 0) pauseFrames_ = random_.RangeInclusive(3, 9);
    HoldAttack(true);
    return;
  }
  if (pauseFrames_ > 0) {
    --pauseFrames_;
    HoldAttack(false);
    return;
  }
  comboFrames_ = random_.RangeInclusive(18, 45);
  HoldAttack(true);
}

void TestPlayer::BeforeFrame() {
  if (!on_) return;
  game::ManagerCanvas* canvas = game::ManagerCanvas::Instance.get();
  bool inBattle = canvas && world_.activeScene() == "GamePlay" && game::Player::Instance;
  if (!inBattle) {
    ReleaseAll();
    return;
  }
  if (canvas != canvasSeen_ || !canvasObject_) NewBattle(canvas);
  Observe();
  // A finger on the attack button comes off once something hides the button, or covers it (seen
  // within a few frames, as a person would).
  if (!attackHeldPath_.empty() &&
      (!Shown(attackButton_.get()) || (++frame_ % 6 == 0 && !Pressable(attackButton_.get()))))
    HoldAttack(false);
  // A result panel: the fight is over, the script takes it from here.
  if (Shown(canvas->objWin.get()) || Shown(canvas->objLosePanel.get())) {
    ReleaseAll();
    return;
  }
  if (AnswerReviveOffer()) return;
  if (PressOn()) return;
  game::Player* hero = game::Player::Instance.get();
  if (hero->isDie) {
    ReleaseAll();
    return;
  }
  Fight();
}

}  // namespace app
