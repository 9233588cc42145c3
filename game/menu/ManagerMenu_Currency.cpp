// The menu's currency, experience and boost helpers. Coins and gems go through the tracking
// manager's write path; every change is saved and shown in the six labels of its currency.
#include <cstdint>
#include <limits>
#include <string>

#include "game/menu/ManagerMenu.h"
#include "game/menu/ManagerTreeSkill.h"
#include "game/menu/ManagerUpgrade.h"
#include "game/menu/SavedKeys.h"
#include "game/services/TrackingManager.h"
#include "game/battle/results/TimeX2.h"

namespace game {

namespace {

// Saturates at the int limits, so an oversized total stops at 2147483647 instead of wrapping to a
// negative balance.
int Clamp32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int>(v);
}

// The sum is formed in 64 bits because add is int64_t, and only then clamped: 2147483600 + 100 is
// stored as 2147483647.
void AddInt(const char* key, int64_t add) {
  engine::Prefs& prefs = PlayerPrefs();
  prefs.SetInt(key, Clamp32(prefs.GetInt(key) + add));
  prefs.Save();
}

// Reads the stored value afresh, so the labels show the balance after the write and not a figure
// worked out by the caller.
void ShowValue(const std::array<TextRef, 6>& labels, const char* key) {
  std::string text = std::to_string(PlayerPrefs().GetInt(key));
  for (const TextRef& label : labels)
    if (label) label->SetText(text);
}

}  // namespace

// For spending, the amount is passed as a positive number and negated here. Spent coins are added
// up in "M_SL6" and credited coins in "M_SL5", so the two totals only stay right if coins move
// through this method.
void ManagerMenu::Set_Coin(int type, int amount) {
  if (type == 2) {
    TrackingManager::CalculateCoin(Clamp32(-int64_t{amount}), true);
    AddInt("M_SL6", amount);
    Set_Coin_Text();
  } else if (type == 1) {
    // The boost doubles the amount first and the skill share is taken from the doubled figure: 100
    // coins with the boost and a share of 0.25 become 200 + 50 = 250.
    int a = Clamp32(PlayerPrefs().GetInt("X2Coin") > 0 ? int64_t{amount} * 2 : amount);
    // Single precision, truncated toward zero: 21 % of 300 is 62.999996 and pays 62.
    float share = percent_Gold * static_cast<float>(a);
    int credit = Clamp32(int64_t{a} + static_cast<int64_t>(share));
    TrackingManager::CalculateCoin(credit, true);
    PlayerPrefs().Save();
    AddInt("M_SL5", credit);
    Set_Coin_Text();
    if (ManagerUpgrade::Instance) ManagerUpgrade::Instance->CheckBtnEnb();
  } else if (type == 0) {
    Set_Coin_Text();
  }
}

// Gems get neither the boost nor a share. The balance is not compared here; RenameTo, for example,
// checks the price before it calls this.
void ManagerMenu::Set_Dola(int type, int amount) {
  if (type != 0 && type != 1 && type != 2) return;
  if (type != 0) {
    TrackingManager::CalculateGem(type == 1 ? amount : Clamp32(-int64_t{amount}));
    PlayerPrefs().Save();
  }
  Set_Dola_Text();
}

void ManagerMenu::Set_Stamina(int type, int amount) {
  if (type != 0 && type != 1 && type != 2) return;
  // Stamina is written straight to its key, without the tracking manager.
  if (type != 0) AddInt("Stamina", type == 1 ? int64_t{amount} : -int64_t{amount});
  Set_Stamina_Text();
}

// The share applies to the gain, not to the total: 1000 with a share of 0.1 adds about 1100.
// Set_Exp_Data then settles level-ups, and the skill tree is refreshed last so that the new level
// is already stored.
void ManagerMenu::Set_Exp_Save(int amount) {
  engine::Prefs& prefs = PlayerPrefs();
  float add = static_cast<float>(amount);
  float exp = prefs.GetFloat("Exp") + add + add * percent_Exp;
  prefs.SetFloat("Exp", exp);
  prefs.Save();
  Set_Exp_Data();
  if (managerTreeSkill) managerTreeSkill->Default_Start();
}

// "LevelHero" counts from 0, so 49 is the cap and shows as "Lv 50". Row thresholds are compared
// with the total experience, which is never reduced by a level-up.
void ManagerMenu::Set_Exp_Data() {
  engine::Prefs& prefs = PlayerPrefs();
  const auto& rows = dPlayer.LevelPlayer;
  const int count = static_cast<int>(rows.size());
  const float exp = prefs.GetFloat("Exp");
  const int l0 = prefs.GetInt("LevelHero");
  int level = l0;
  if (level < 49) {
    // A loop, because one large gain can pass several thresholds; the table size also bounds it
    // when there are fewer than 50 rows.
    while (level < 49 && level >= 0 && level + 1 < count && exp >= rows[level + 1].exp) {
      ++level;
      prefs.SetInt("LevelHero", level);
      prefs.Save();
    }
    // Adds the number of levels gained in this call, so a plain refresh adds nothing.
    if (level != l0) AddInt("M_SL3", level - l0);
  }
  std::string label = "Lv 50";
  float fill = 1;
  if (level < 49) {
    label = "Lv " + std::to_string(level + 1);
    if (level >= 0 && level + 1 < count) {
      float span = rows[level + 1].exp - rows[level].exp;
      // With thresholds 100 and 300, 150 experience fills (150 - 100) / 200 = 0.25 of the bar.
      // Equal thresholds would divide by zero, so the bar is shown full.
      fill = span > 0 ? (exp - rows[level].exp) / span : 1.f;
    }
  }
  for (const TextRef& t : {textLevelHero, textLevel_Upgrade, textLevel_Inventory})
    if (t) t->SetText(label);
  for (const ImageRef& bar : {slideImage, slideImage_Upgrade, slideImage_Inventory})
    if (bar) bar->SetFillAmount(fill);
}

// Resumes the boosts still running at menu start. The saved values are the seconds left, and 0
// means no boost.
void ManagerMenu::Check_X2_Coin_Exp() {
  engine::Prefs& prefs = PlayerPrefs();
  auto start = [](const ObjRef& widget, const ObjRef& badge, int seconds, int type) {
    if (widget) {
      // The countdown gets its seconds and type before its object is switched on.
      if (auto* countdown = widget->GetComponent<TimeX2>()) countdown->Set_Begine(seconds, type);
      widget->SetActive(true);
    }
    if (badge) badge->SetActive(true);
  };
  if (int s = prefs.GetInt("X2Coin"); s >= 1) start(timeX2_Coin, obj_X2_Coin, s, 1);
  if (int s = prefs.GetInt("X2Exp"); s >= 1) start(timeX2_Exp, obj_X2_Exp, s, 2);
}

void ManagerMenu::Set_Coin_Text() { ShowValue(coinTexts, "Coin"); }
void ManagerMenu::Set_Dola_Text() { ShowValue(dolaTexts, "DoLa"); }
void ManagerMenu::Set_Stamina_Text() { ShowValue(staminaTexts, "Stamina"); }

}  // namespace game
