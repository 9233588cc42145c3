/*
 * Passes attack, jump and skill input on to the hero and puts pooled coins and their texts into
 * the scene. Keyboard attack and jump use the same handlers that are registered by name for other
 * callers, so a rule added to a handler covers both routes. OnStart prepares only what the current
 * mode needs: the rank display in survival, the opponent's face and level in PvP.
 */
#include "game/battle/GameController.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ObjectPooler.h"
#include "game/battle/results/ObjectPoolManagerHaveScript.h"
#include "game/enemies/standins/LoginMobilePlayfab.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/Avatars.h"

namespace game {

engine::Ref<GameController> GameController::Instance;

void GameController::OnCreate() {
  Instance = this;
  int gift = engine::Prefs::Global().GetInt("claimdailygift");
  if (gift == 0 || gift == 1) ManagerMenu::openfirst = true;
}

void GameController::OnStart() {
  if (ManagerMenu::typeMode == 1 && rankIngameSurvival) {
    // The object is activated before the animation is started on it.
    rankIngameSurvival->gameObject().SetActive(true);
    rankIngameSurvival->Play("RankOn");
  } else if (ManagerMenu::typeMode == 2) {
    // The same list as the lobby's, so the face drawn there is the face shown here.
    const std::vector<std::string>& pictures =
        LoginMobilePlayfab::Instance ? LoginMobilePlayfab::Instance->avatar : AvatarPictures();
    const int i = ManagerMenu::avatar_PvP;
    // An index outside the picture list keeps the sprite already set; the level label below is
    // filled either way.
    if (avatar_PvP && i >= 0 && i < static_cast<int>(pictures.size())) avatar_PvP->SetSprite(pictures[i]);
    SetLabel(txtLevelEnemyAI, std::to_string(ManagerMenu::level_PvP));
  }
}

void GameController::OnUpdate() {
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKeyDown(KeyCode::Keypad0)) AttackHeroDown();
  if (Input::GetKeyUp(KeyCode::Keypad0)) AttackHeroUp();
  if (Input::GetKeyDown(KeyCode::KeypadPeriod)) JumpDown();
  if (Input::GetKeyUp(KeyCode::KeypadPeriod)) JumpUp();
  if (Input::GetKeyDown(KeyCode::Keypad1) && Player::Instance) Player::Instance->TestCallSkillBtn1();
  if (Input::GetKeyDown(KeyCode::Keypad2) && Player::Instance) Player::Instance->TestCallSkillBtn2();
}

void GameController::AttackHeroDown() {
  if (Player::Instance) Player::Instance->AttackPlayerDown();
}

void GameController::AttackHeroUp() {
  if (Player::Instance) Player::Instance->AttackPlayerUp();
}

// The press is dropped when the animator's current state is exactly one of the listed names, so
// renaming a state there means changing it here too. Without an animator the test is skipped and
// the hero jumps.
void GameController::JumpDown() {
  Player* hero = Player::Instance.get();
  if (!hero) return;
  if (hero->animPlayer) {
    const std::string& state = hero->animPlayer->GetCurrentStateName();
    for (const char* airAttack : {"jump_atk_TayKhongXoay(135%)", "jump_atk_KiemXoay(120%)",
                                  "jump_atk_TayKhongTiepDat", "jump_atk_KiemXoayTiepDat"})
      if (state == airAttack) return;
  }
  hero->JumpPlayer();
}

void GameController::JumpUp() {
  // Releases are passed on without the air-attack test, so the hero gets the release even when its
  // press was ignored.
  if (Player::Instance) Player::Instance->JumpUp();
}

void GameController::InssCoin(engine::Vec3 point) {
  if (!ObjectPooler::sharedInstance) return;
  engine::GameObject* coin = ObjectPooler::sharedInstance->GetPooledObject("Coin");
  // With no pooler or no coin to hand out, the drop is silently skipped; the player's coin total
  // is not touched here.
  if (!coin) return;
  coin->transform().SetPosition({point.x, point.y, 0});
  coin->SetActive(true);
  // After the coin's own enable handler, which sets a velocity of its own.
  auto& rnd = engine::Random::Current();
  float vx = static_cast<float>(rnd.Range(-3, 3));
  float vy = static_cast<float>(rnd.Range(8, 12));
  if (auto* body = coin->GetComponent<engine::Rigidbody2D>()) body->SetVelocity({vx, vy});
}

void GameController::DisplayTextCoin(engine::Vec3 point, int coin) {
  ObjectPoolManagerHaveScript* pools = ObjectPoolManagerHaveScript::Instance.get();
  if (!pools || !pools->coinTextPooler) return;
  UnitParent* unit = pools->coinTextPooler->GetUnitPooledObject();
  if (!unit) return;
  // The text stands 1.2 units above the point: (2, 0.5) gives (2, 1.7). Position and wording are
  // set before activation, so the text does not appear with its previous use's content.
  posTxt = {point.x, point.y + 1.2f};
  unit->transform().SetPosition(posTxt);
  unit->Display("+" + std::to_string(coin), engine::Color::white);
  unit->gameObject().SetActive(true);
}

}  // namespace game
