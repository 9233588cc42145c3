/*
 * Records each hit while the enemy lives and lowers its health by one of three rules; isOne then
 * shuts out later hits.
 */
#include "game/hero/standins/HeathEnemy.h"

#if !__has_include("game/enemies/common/HeathEnemy.h")
#include "game/hero/Player.h"

namespace game {

void HeathEnemy::SetHeathEnemy(int type, bool isPhanHoi, float dmgPhanHoi, int indexSkill, bool isKetLieu) {
  if (isOne) return;
  hits.push_back({type, isPhanHoi, dmgPhanHoi, indexSkill, isKetLieu});
  if (blockAll) return;
  Player* hero = Player::Instance.get();
  // The finisher outranks reflected damage and needs slot 0 plus the flag on both sides.
  if (indexSkill == 0 && managerStateEnemy && managerStateEnemy->isKetLieu && hero && hero->isKetLieu) {
    heathCurent = 0;
    managerStateEnemy->isKetLieu = false;
  } else if (isPhanHoi) {
    heathCurent -= dmgPhanHoi;
  } else {
    // With no hero in the scene the hit still takes 1.
    heathCurent -= hero ? hero->defaultDame : 1.f;
  }
  if (heathCurent <= 0) isOne = true;
}

void HeathEnemy::Dis_Anim() {
  if (!bodyAnim) return;
  bodyAnim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  bodyAnim->speed = 0.3f;
  if (Player::Instance) Player::Instance->list_F.push_back(&bodyAnim->gameObject());
}

}  // namespace game
#endif
