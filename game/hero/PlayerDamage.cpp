// The hero's death and revival, the chain hook, the charge contacts and the pickups.
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Prefs.h"
#include "game/battle/EnemyTypes.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"
#include "game/hero/Player_PVP.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/AdmobScript.h"
#include "game/services/MusicManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

engine::Prefs& Store() { return engine::Prefs::Global(); }

// Without an order the renderer's present sortingOrder is kept.
void SetDrawingLayer(engine::Renderer* renderer, const char* layer, std::optional<int> order = {}) {
  if (!renderer) return;
  renderer->sortingLayerName = layer;
  if (order) renderer->sortingOrder = *order;
}

engine::Renderer* RendererOf(const engine::Ref<engine::SkeletonAnimation>& skeleton) {
  return skeleton ? skeleton->GetComponent<engine::Renderer>() : nullptr;
}

// Touches the blur alone. The time scale belongs to Before_Skill and Dis_Blur_Skill.
void ShowBlur(bool shown) {
  if (ManagerCanvas::Instance && ManagerCanvas::Instance->obj_Blur_Skill)
    ManagerCanvas::Instance->obj_Blur_Skill->SetActive(shown);
}

/// The collider's ancestor `levels` up, or nullptr.
engine::GameObject* Ancestor(engine::GameObject& obj, int levels) {
  // Zero levels gives the object itself, 2 its grandparent. The walk stops at nullptr when the
  // hierarchy is shorter.
  engine::GameObject* o = &obj;
  for (int i = 0; i < levels && o; ++i) o = o->parent();
  return o;
}

/// Tells an enemy's components the charge is over (the components that list the method answer).
void Tell(engine::GameObject* enemy, const char* method) {
  if (enemy) enemy->SendMessage(method, {}, false);
}

/// The stone key of a stone pickup tag, or nullptr for another tag.
const char* StoneKey(const std::string& tag) {
  static const std::pair<const char*, const char*> kStones[] = {
      {"Hong_S", "Hong_TamGiac"}, {"Luc_S", "Luc_TamGiac"}, {"Lam_S", "Lam_TamGiac"},
      {"Tim_S", "Tim_TamGiac"},   {"Ngu_S", "Ngu_TamGiac"}, {"Vang_S", "Vang_TamGiac"}};
  for (auto& [t, key] : kStones)
    if (tag == t) return key;
  return nullptr;
}

}  // namespace

// ---------------- death ----------------

void Player::SetDie() {
  // Further deadly hits stop here, so the revival call and the notices to the wave and the
  // opponent happen once per death.
  if (isDie) return;
  const bool pvp = ManagerMenu::typeMode == 2;
  // Mode 2 also drops a running skill: its animator value, its flag and its sword object.
  if (pvp) {
    SetAnimBool("LockControl", true);
    SetAnimInt("IndexAttack", 0);
    SetAnimInt("Skill", 0);
    isSkilling = false;
    if (obj_Sword_Skill_2) obj_Sword_Skill_2->SetActive(false);
    SetDrawingLayer(RendererOf(SkeletonAnimator), "Player", 0);
  }
  // The hero leaves the Player layer until DelayLayerRevival puts it back, 3 s after a revival.
  gameObject().layer = engine::Physics::NameToLayer("Default");
  if (GameController* gc = GameController::Instance.get(); gc && gc->obj_Shadow)
    gc->obj_Shadow->SetActive(false);
  Before_Skill(0.5f, true);
  DisObjAttack();
  if (MusicManager::Instance) MusicManager::Instance->Hero_die();
  if (ManagerWave::Instance) ManagerWave::Instance->SetPlayerDie();
  lockControl = true;
  isMove = false;
  SetVelocity({0, 0});
  isDie = true;
  // The body collider stays off while the hero is dead; SetRevival turns it on again.
  if (box2D) box2D->SetEnabled(false);
  SetAnimBool("LockControl", true);
  SetAnimInt("IndexDie", 2);
  SetAnimInt("IndexAttack", -1);
  // The slow motion above is asked for 0.5 s, the revival step for 2 s.
  Invoke("DelayRevival", 2);
  if (pvp && Player_PVP::Instance) Player_PVP::Instance->EnemyWin();
}

void Player::DelayRevival() {
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (!canvas) return;
  // The panel is offered while is_First_Revival is not set, and not at all in mode 2. Otherwise
  // the battle ends through the sequence below.
  if (!canvas->is_First_Revival && ManagerMenu::typeMode != 2) {
    canvas->RevivalPanelEnb();
    return;
  }
  if (AdmobScript::Instance) AdmobScript::Instance->ShowInter();
  StartSequence(Delay_Ads_Lose_Panel());
}

engine::Sequence Player::Delay_Ads_Lose_Panel() {
  // Waits in real time, so a changed time scale cannot stretch the pause.
  co_await engine::WaitRealtime{0.3f};
  // Looked up after the wait, because the canvas may have gone in the meantime.
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (!canvas) co_return;
  switch (ManagerMenu::typeMode) {
    case 0:
      canvas->Set_Lose_Panel();
      break;
    // A death in mode 1, the arena kept within fixed bounds, closes with the win panel.
    case 1:
      canvas->WinPanel();
      break;
    case 2:
      canvas->LosePvP();
      break;
  }
}

// ---------------- revival ----------------

void Player::SetRevival() {
  // 1. Protection starts.
  SetDrawingLayer(mesh.get(), "UI");
  ShowBlur(true);
  SetAnimBool("Fall", false);
  // Stays set for the whole protection; DelayLayerRevival clears it together with the blur and the
  // drawing layer.
  checkHeroRevival = true;
  Invoke("Delay_Shadow", 0.4f);
  // A Jump02 trigger left from before the death could otherwise start the second jump phase on
  // rising.
  ResetAnimTrigger("Jump02");
  // 2. Attack triggers off, body collider on.
  if (transTriggerAttack)
    for (auto& child : transTriggerAttack->children()) child->SetActive(false);
  if (box2D) box2D->SetEnabled(true);
  SetAnimBool("LockControl", false);
  // 3. The state of a fresh start.
  indexAttack = -1;
  EnemyAttack.clear();
  isAttacking = isMove = istimerAttackUp = istimerUp = false;
  speedMove = speedDefault;
  SetAnimInt("IndexDie", 0);
  isHulk = false;
  lockControl = false;
  isDie = false;
  // 4. Full health; the enemies complete their actions.
  if (heathPlayer) heathPlayer->SetHeathRevival();
  if (ManagerWave::Instance) ManagerWave::Instance->SetPlayerRevival();
  // 5. The hero rises: the revival clip's events give control back.
  DisObjAttack();
  // Step 3 cleared both flags, so they must be set again after it, or the player could steer the
  // hero while it is still rising.
  isHulk = true;
  lockControl = true;
  SetAnimBool("FallRevival", true);
  SetVelocity({0, 0});
  // 6. The 3 s protection.
  StartSequence(DelayLayerRevival());
}

void Player::Delay_Shadow() {
  if (GameController* gc = GameController::Instance.get(); gc && gc->obj_Shadow)
    gc->obj_Shadow->SetActive(true);
}

engine::Sequence Player::DelayLayerRevival() {
  co_await engine::WaitSeconds{3};
  // From here the hero is back on its normal layer and the protection ends.
  gameObject().layer = engine::Physics::NameToLayer("Player");
  checkHeroRevival = false;
  ShowBlur(false);
  SetDrawingLayer(mesh.get(), "Default");
}

float Player::HpPercent() const {
  // Without a health component, or with a full value of 0, the result is 0 and nothing is divided.
  if (!heathPlayer || heathPlayer->heathDefault == 0) return 0;
  return heathPlayer->heath / heathPlayer->heathDefault * 100;
}

// ---------------- the chain hook ----------------

void Player::MocPlayer() {
  // Holds the hero much as EnbHulk does, but in the idle pose and with no fall. ActionRelease
  // clears isMoc.
  isMoc = true;
  isHulk = true;
  istimerUp = false;
  istimerAttackUp = false;
  lockControl = true;
  SetAnimInt("IndexAttack", -1);
  DisObjAttack();
  SetVelocity({0, 0});
  SetIdleTrigger(typePlayer);
  SetAnimBool("LockControl", true);
}

// Turns the hook's hold into a fall. isHulk and lockControl stay set, so control comes back later
// through ActionRelease.
void Player::DisMoc() {
  isJump02 = false;
  DisObjAttack();
  isHulk = true;
  lockControl = true;
  // The chain's damage of the difficulty's row (the row index is "Mode" itself, 1 to 3); a row the
  // table lacks deals nothing rather than reading past it.
  if (heathPlayer && ManagerCanvas::Instance) {
    const auto& rows = ManagerCanvas::Instance->dA9.Level;
    // The value is used without subtracting one: mode 2 reads rows[2], so the table needs a row 0
    // ahead of the three difficulties.
    int mode = Store().GetInt("Mode");
    if (mode >= 0 && mode < static_cast<int>(rows.size()))
      heathPlayer->SetHeath(rows[mode].dmgQuangXich, nullptr, false, true);
    else
      engine::Log::Warning("the hook's damage has no row for \"Mode\" " + std::to_string(mode));
  }
  // MocPlayer fired an idle trigger. One still pending could pull the animator out of the fall.
  for (const char* idle : {"Idle1", "Idle2", "Idle3", "Idle4", "Idle5"}) ResetAnimTrigger(idle);
  SetAnimBool("LockControl", false);
  SetAnimBool("Fall", true);
  SetVelocity({0, 0});
}

// ---------------- hit feedback and pickup effects ----------------

void Player::Set_Eff_Hit() {
  if (MusicManager::Instance) MusicManager::Instance->Hero_Hurt();
  if (eff_Hit) {
    // Off and on again, so that a hit during a running effect starts it anew.
    eff_Hit->SetActive(false);
    eff_Hit->SetActive(true);
  }
}

namespace {
/// The first effect shows at a pickup; a later pickup while it still plays shows the second, except
/// within 0.3 s of the first.
void PickupEffect(Player& p, const Player::ObjRef& first, const Player::ObjRef& second, bool& recent,
                  const char* clearMethod) {
  if (!first) return;
  if (first->activeSelf()) {
    // Example: a pickup at 0 s shows the first effect, one at 0.2 s adds nothing, and one at 0.5 s
    // shows the second if the first is still active.
    if (!recent && second && !second->activeSelf()) second->SetActive(true);
    return;
  }
  recent = true;
  // The named method has to clear the same flag that was passed as recent, or the second effect
  // would stay blocked.
  p.Invoke(clearMethod, 0.3f);
  first->SetActive(true);
}
}  // namespace

void Player::Set_Eff_Coin() {
  PickupEffect(*this, Obj_Eff_Coin1, Obj_Eff_Coin2, isCheck_Delay_Eff, "Check_Delay_Eff");
}

void Player::Set_Eff_Gem() {
  // Gems have their own flag, so a coin just picked up does not hold back their second effect.
  PickupEffect(*this, Obj_Eff_Gem1, Obj_Eff_Gem2, isCheck_Delay_Eff_Gem, "Check_Delay_Eff_Gem");
}

// ---------------- contacts: charges and pickups ----------------

namespace {
// The key must not be null: the trigger path tests it, and the collision path admits just two tags
// that are in the table.
void CreditStone(Player& p, engine::GameObject& stone, const char* key) {
  if (MusicManager::Instance) MusicManager::Instance->PickSton();
  Store().SetInt(key, Store().GetInt(key) + 1);
  // Saved at once, so the stone is kept even if the battle is not finished.
  Store().Save();
  if (stone.tag == "Luc_S") ++p.amount_Drop_Luc_TamGiac;
  if (stone.tag == "Lam_S") ++p.amount_Drop_Lam_TamGiac;
  // Hiding the stone makes the activeInHierarchy tests in both contact handlers refuse a second
  // credit.
  stone.SetActive(false);
  p.Set_Eff_Gem();
}
}  // namespace

void Player::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& obj = other.gameObject();
  const std::string& tag = obj.tag;
  // A running skill shields the hero from the charges below, except in mode 2.
  const bool blocked = isSkilling && ManagerMenu::typeMode != 2;
  // A hero already held or falling is not grabbed again.
  const bool down = isHulk;
  if (tag == "Hulk") {
    engine::GameObject* enemy = Ancestor(obj, 2);
    if (!enemy || (enemy->tag != "EnemyC8" && enemy->tag != "EnemyA2")) return;
    // An enemy with the EnemyA2 component is called directly, the other kind by message.
    if (auto* charger = enemy->GetComponent<EnemyA2>()) {
      charger->SetDisHulk();
    } else {
      Tell(enemy, "SetDisHulk");
    }
    // The enemy's charge has ended by now, even when the hero is shielded and does not fall.
    if (!blocked && !down) EnbHulk();
    return;
  }
  if (tag == "HulkE4") {
    // Unlike the case above, a shielded hero leaves this enemy's charge running.
    if (blocked) return;
    Tell(Ancestor(obj, 3), "DisHulk");
    if (!down) EnbHulk();
    return;
  }
  if (tag == "HulkC5") {
    Tell(Ancestor(obj, 2), "SetDisHulk");
    if (!blocked && !down) EnbHulk();
    return;
  }
  if (tag == "HulkMiniBoss") {
    // A hero in the air or in a skill is missed, and the enemy is not told.
    if (blocked || !isGrounded) return;
    Tell(Ancestor(obj, 2), "SetDisHulk");
    if (!down) EnbHulk();
    return;
  }
  if (tag == "HulkBoss") {
    // This charge is not told of the contact at all; just the hero reacts.
    if (!blocked && isGrounded && !down) EnbHulk();
    return;
  }
  // A pickup is credited once: only while it is still shown (two colliders of the hero may meet it in
  // one step, and a stone may also touch the hero's solid body).
  if (!obj.activeInHierarchy()) return;
  if (tag == "Coin") {
    if (MusicManager::Instance) MusicManager::Instance->PickCoin();
    // Mode 1 rolls a new amount for each coin. The other modes pay the amountCoin already set.
    if (ManagerMenu::typeMode == 1) amountCoin = engine::Random::Current().Range(minCoin, maxCoin);
    engine::Vec3 p = transform().position();
    if (GameController::Instance) GameController::Instance->DisplayTextCoin({p.x, p.y, 0}, amountCoin);
    if (ManagerCanvas::Instance) ManagerCanvas::Instance->Set_Text_Coin(1, amountCoin, false);
    ++amount_Drop_InGame;
    obj.SetActive(false);
    Set_Eff_Coin();
    return;
  }
  // Tags that are neither a charge, a coin nor a stone give nullptr here and are ignored.
  if (const char* key = StoneKey(tag)) CreditStone(*this, obj, key);
}

void Player::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject& obj = collision.gameObject();
  // Stones of these two kinds can also be met as solid bodies. The active test keeps one already
  // taken by the trigger from counting twice.
  if ((obj.tag == "Luc_S" || obj.tag == "Lam_S") && obj.activeInHierarchy())
    CreditStone(*this, obj, StoneKey(obj.tag));
}

}  // namespace game
