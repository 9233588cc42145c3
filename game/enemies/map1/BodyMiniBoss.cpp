/*
 * Turns clip events into one signed number for MiniBoss1::SetEnbDisAttack: an Enb method sends a
 * positive number and its Dis partner the same number negated. Enb2 sends 2 and Dis2 sends -2; the
 * swings use 1 and 2, the charges 4 and 5. With no mini-boss linked, these events do nothing.
 */
#include "game/enemies/map1/BodyMiniBoss.h"

#include "game/enemies/map1/MiniBoss1.h"

namespace game {

void BodyMiniBoss::MocXichEnb() {
  if (miniBoss1) miniBoss1->EnbMocXich();
}
void BodyMiniBoss::MocXichDis() {
  if (miniBoss1) miniBoss1->DisMocXich();
}
void BodyMiniBoss::Enb1() {
  if (miniBoss1) miniBoss1->SetEnbDisAttack(1);
}
void BodyMiniBoss::Dis1() {
  if (miniBoss1) miniBoss1->SetEnbDisAttack(-1);
}
void BodyMiniBoss::Enb2() {
  if (miniBoss1) miniBoss1->SetEnbDisAttack(2);
}
void BodyMiniBoss::Dis2() {
  if (miniBoss1) miniBoss1->SetEnbDisAttack(-2);
}
void BodyMiniBoss::EnbHulk1() {
  if (miniBoss1) miniBoss1->SetEnbDisAttack(4);
}
void BodyMiniBoss::DisHulk1() {
  if (miniBoss1) miniBoss1->SetEnbDisAttack(-4);
}
void BodyMiniBoss::EnbHulk2() {
  if (miniBoss1) miniBoss1->SetEnbDisAttack(5);
}
void BodyMiniBoss::DisHulk2() {
  if (miniBoss1) miniBoss1->SetEnbDisAttack(-5);
}
void BodyMiniBoss::CompleteState() {
  if (miniBoss1) miniBoss1->CompleteState();
}

}  // namespace game
