/*
 * Runs a five-step ladder of rewarded videos on top of the saved "TypeVideo" number. OnStart wires
 * the buttons and paints the panel, Set_Choose_Btn opens or locks the claim, Reward_Video asks the
 * ads facade for the current step's video, and Success_Video pays the prize, advances "TypeVideo"
 * and repaints. The object caches no step: the painting methods read it from the preferences, so a
 * repaint has to follow the save.
 */
#include "game/services/PanelVideo.h"

#include "engine/core/Log.h"
#include "game/equipment/Catalogue.h"
#include "game/equipment/ManagerDataItem.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/ManagerUpgrade.h"
#include "game/menu/SavedKeys.h"
#include "game/services/AdmobScript.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}
int Step() { return PlayerPrefs().GetInt("TypeVideo"); }

void AddSaved(const char* key, int add) {
  engine::Prefs& prefs = PlayerPrefs();
  prefs.SetInt(key, prefs.GetInt(key) + add);
  prefs.Save();
}

/// The picture of the step-5 accessory: the catalogue's of its kind and grade.
engine::SpritePtr ItemPicture(int itemVideo) {
  ManagerDataItem* items = ManagerDataItem::Instance.get();
  if (!items || itemVideo < 1 || itemVideo > 12) return nullptr;
  // The order must match ItemKey: kinds in threes, grades within each. For example, 5 gives index
  // 4, vongCoVang, while ItemKey(5) works out kind 2, grade 3.
  const engine::SpritePtr* pictures[12] = {&items->nhanBac,    &items->nhanVang,    &items->nhanBachLong,
                                           &items->vongCoBac,  &items->vongCoVang,  &items->vongCoBachLong,
                                           &items->daiLungBac, &items->daiLungVang, &items->daiLungBachLong,
                                           &items->kinhBac,    &items->kinhVang,    &items->kinhBachLong};
  return *pictures[itemVideo - 1];
}

}  // namespace

// Step 4 at hero level 7 pays 30 stamina, 1000 coins, 7 + 10 = 17 gems and 400 experience.
const std::array<PanelVideo::Prize, 5> PanelVideo::kPrizes = {{
    {20, 0, 0, 5, 0, 80},
    {20, 500, 0, 0, 5, 120},
    {30, 0, 5, 0, 0, 240},
    {30, 1000, 10, 0, 0, 400},
    {40, 0, 15, 0, 5, 640},
}};

std::string PanelVideo::ItemKey(int itemVideo) {
  if (itemVideo < 1 || itemVideo > 12) return "";
  // Rings, necklaces, belts, glasses, each in silver, gold and white dragon.
  const int kind = (itemVideo - 1) / 3 + 1;
  const int grade = (itemVideo - 1) % 3 + 2;
  return CountKey(AccessoryStem(kind, grade), 1);
}

void PanelVideo::OnStart() {
  Set_NoiDung();
  for (int i = 0; i < 5; ++i)
    if (btn_Step[i]) btn_Step[i]->onClick.SetListener([this, i] { Set_Choose_Btn(i); });
  if (btn_Claim) btn_Claim->onClick.SetListener([this] { Reward_Video(); });
  CheckLock();
  if (engine::SpritePtr picture = ItemPicture(PlayerPrefs().GetInt("ItemVideo"))) Set_Ig_Item(picture);
  Check_V_Current();
}

void PanelVideo::Reward_Video() {
  AdmobScript* ads = AdmobScript::Instance.get();
  if (!ads || !ads->UnityAdsloaded()) return;
  if (obj_LockClaim && obj_LockClaim->activeSelf()) return;
  if (Step() > 5) return;
  // The step sent is the one the saved ladder stands on, not the one being looked at; the lock
  // test above keeps the two in line.
  ads->Show_Panel_Video(Step());
}

void PanelVideo::Set_Choose_Btn(int type) {
  for (int i = 0; i < 5; ++i) {
    Show(choose_V[i], i == type);
    Show(gif_V[i], i == type);
  }
  // `type` counts from 0 and TypeVideo from 1: with TypeVideo 3 only button 2 lifts the lock, and
  // at 6 none does.
  Show(obj_LockClaim, type + 1 != Step());
  engine::Log::Info("video ladder: looking at step " + std::to_string(type + 1) + ", TypeVideo " +
                    std::to_string(Step()));
}

void PanelVideo::CheckLock() {
  const int t = Step();
  // Marks are only switched on here. TypeVideo 3 lights the first two; the bound of 5 keeps the
  // index inside the array for values above 6.
  for (int done = 1; done < t && done <= 5; ++done) Show(igLock_V[done - 1], true);
}

void PanelVideo::Check_V_Current() {
  const int t = Step();
  for (int i = 0; i < 5; ++i) {
    Show(choose_V[i], false);
    Show(gif_V[i], false);
  }
  if (t >= 1 && t < 6) {
    Show(choose_V[t - 1], true);
    Show(gif_V[t - 1], true);
  } else {
    Show(obj_LockClaim, true);
  }
  if (t >= 2 && t <= 5)
    for (int a = 0; a < t - 1 && a < static_cast<int>(arrow_V.size()); ++a) Show(arrow_V[a], false);
  // With all five paid, the last step stays framed while the branch above has locked the claim.
  if (t == 6) {
    Show(choose_V[4], true);
    Show(gif_V[4], true);
  }
}

void PanelVideo::Set_NoiDung() {
  const int level = PlayerPrefs().GetInt("LevelHero");
  // These offsets repeat gemsOverLevel of steps 3 to 5 in kPrizes. Both must change together, or
  // the panel shows another amount than Success_Video pays.
  if (text_Gem_V3) text_Gem_V3->SetText(std::to_string(level + 5));
  if (text_Gem_V4) text_Gem_V4->SetText(std::to_string(level + 10));
  if (text_Gem_V5) text_Gem_V5->SetText(std::to_string(level + 15));
}

void PanelVideo::Set_Ig_Item(const engine::SpritePtr& picture) {
  if (ig_Item) ig_Item->SetSprite(picture);
}

void PanelVideo::Success_Video(int type) {
  if (type < 1 || type > 5) return;
  engine::Prefs& prefs = PlayerPrefs();
  ManagerMenu* menu = ManagerMenu::Instance.get();
  const Prize& prize = kPrizes[type - 1];
  // The gems follow the hero level before the step's experience raises it.
  const int gems = prize.gemsOverLevel > 0 ? prefs.GetInt("LevelHero") + prize.gemsOverLevel : 0;
  if (menu) {
    menu->Set_Stamina(1, prize.stamina);
    if (prize.coins > 0) menu->Set_Coin(1, prize.coins);
    if (gems > 0) menu->Set_Dola(1, gems);
  }
  if (prize.stonesGreen > 0) AddSaved("Luc_TamGiac", prize.stonesGreen);
  if (prize.stonesBlue > 0) AddSaved("Lam_TamGiac", prize.stonesBlue);
  if (menu) menu->Set_Exp_Save(prize.exp);
  if (type == 5) {
    const int itemVideo = prefs.GetInt("ItemVideo");
    if (std::string key = ItemKey(itemVideo); !key.empty()) {
      AddSaved(key.c_str(), 1);
      Set_Ig_Item(ItemPicture(itemVideo));
    }
  }
  // The step moves on only after the prize is handed out, and the repaint calls below read the new
  // value.
  AddSaved("TypeVideo", 1);
  CheckLock();
  // The method is named by text, so a rename has to cover this string and its ENGINE_METHOD entry
  // as well.
  Invoke("Refresh_After_Prize", 1.f);
  Set_NoiDung();
  Check_V_Current();
  Track(&TrackingManager::EVENT_ADS_ALL_GAME_COMPLETE, std::string("click_ads_gift_5video_main"));
  // The two empty strings attach nothing, so the event carries just gift_popup, such as
  // "click_ads_3".
  Track(&TrackingManager::EVENT_FEATURE_GIFT_POPUP_INMAIN, std::string(), std::string(),
        "click_ads_" + std::to_string(type));
}

void PanelVideo::Refresh_After_Prize() {
  if (ManagerMenu* menu = ManagerMenu::Instance.get()) menu->Caculator_Info();
  if (ManagerDataItem* items = ManagerDataItem::Instance.get()) items->Set_Reset();
  if (ManagerUpgrade* upgrade = ManagerUpgrade::Instance.get()) upgrade->Set_Reset();
  if (ManagerMenu* menu = ManagerMenu::Instance.get()) menu->Default_Start();
}

std::vector<std::string> PanelVideo::CheckStructure() const {
  std::vector<std::string> out;
  if (!btn_Claim || !obj_LockClaim) out.push_back("PanelVideo needs btn_Claim and obj_LockClaim");
  for (int i = 0; i < 5; ++i)
    if (!btn_Step[i] || !choose_V[i] || !gif_V[i] || !igLock_V[i])
      out.push_back("PanelVideo step " + std::to_string(i + 1) + " lacks its button, frame, marker or mark");
  // Four, because at TypeVideo 5 Check_V_Current hides indexes 0 to 3.
  if (arrow_V.size() < 4) out.push_back("PanelVideo needs four arrows");
  if (!text_Gem_V3 || !text_Gem_V4 || !text_Gem_V5 || !ig_Item)
    out.push_back("PanelVideo needs its gem texts and the accessory picture");
  return out;
}

}  // namespace game
