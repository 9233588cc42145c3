/*
 * Plays a timed reveal over the children of trans_Parrent, collected in list_Item on start.
 * OnStart plays Show_Item_Win the first time and OnEnable replays it on later showings, shrinking
 * the icons to zero first so that none stands at full size before its turn. OnDisable switches the
 * effects off, so the next run finds them hidden.
 */
#include "game/equipment/Show_Eff_Item.h"

namespace game {

namespace {

engine::GameObject* Child(engine::GameObject* entry, size_t i) {
  if (!entry || entry->children().size() <= i) return nullptr;
  return entry->children()[i].get();
}

}  // namespace

void Show_Eff_Item::OnStart() {
  isFirt = true;
  list_Item.clear();
  if (trans_Parrent)
    for (auto& child : trans_Parrent->children()) list_Item.push_back(child.get());
  StartSequence(Show_Item_Win());
}

void Show_Eff_Item::OnEnable() {
  // isFirt stays false until OnStart has filled list_Item, so an enabling before that leaves the
  // first run to OnStart.
  if (!isFirt) return;
  for (auto& entry : list_Item)
    if (engine::GameObject* icon = Child(entry.get(), 0)) icon->transform().SetLocalScale({0, 0, 0});
  StartSequence(Show_Item_Win());
}

void Show_Eff_Item::OnDisable() {
  for (auto& entry : list_Item)
    if (engine::GameObject* effect = Child(entry.get(), 1)) effect->SetActive(false);
}

engine::Sequence Show_Eff_Item::Show_Item_Win() {
  for (size_t i = 0; i < list_Item.size(); ++i) {
    engine::GameObject* entry = list_Item[i].get();
    if (!entry) continue;
    entry->SetActive(true);
    if (engine::GameObject* effect = Child(entry, 1)) effect->SetActive(true);
    co_await engine::WaitRealtime{0.1f};
    float s = 0;
    for (int step = 0; step < 10; ++step) {
      co_await engine::WaitRealtime{0.01f};
      s += 0.1f;
      if (engine::GameObject* icon = Child(list_Item[i].get(), 0)) icon->transform().SetLocalScale({s, s, 0});
    }
    // Ten additions of 0.1f need not land exactly on 1, so the final size is set outright.
    if (engine::GameObject* icon = Child(list_Item[i].get(), 0)) icon->transform().SetLocalScale({1, 1, 0});
  }
  co_await engine::WaitRealtime{0.1f};
}

}  // namespace game
