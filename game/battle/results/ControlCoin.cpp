/*
 * Runs each showing as one sequence of 10 seconds in all: idle state, fade state, then hide.
 * Animator calls are guarded, so a coin without an animator still hides on time.
 */
#include "game/battle/results/ControlCoin.h"

namespace game {

void ControlCoin::OnCreate() {
  if (!anim) anim = GetComponent<engine::Animator>();
}

void ControlCoin::OnEnable() { StartSequence(DellayFalseObj()); }

void ControlCoin::OnBecameInvisible() { gameObject().SetActive(false); }

engine::Sequence ControlCoin::DellayFalseObj() {
  if (anim) {
    anim->SetEnabled(true);
    anim->Play("coinidle");
  }
  co_await engine::WaitSeconds{8};
  if (anim) anim->Play("coinoff");
  co_await engine::WaitSeconds{2};
  if (anim) {
    anim->SetEnabled(false);
    anim->Play("coinidle");
  }
  gameObject().SetActive(false);
}

}  // namespace game
