/*
 * Pays a prize out first and shows it afterwards. Gem purchases go straight on, while video
 * openings resume in the Success_Video methods; both draw, credit through Grant and enter
 * StartOpening, which raises opening_ and plays the box animation. The relay at the animation's
 * end leads to Check_Claim and the popup, and the OK button clears opening_. Beside this, each
 * Chest polls its own wait every frame and gives the free opening back when the wait is over.
 */
#include "game/menu/ManagerCase.h"

#include <charconv>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/device/Clock.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/Prizes.h"
#include "game/menu/SavedKeys.h"
#include "game/services/AdmobScript.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}
bool Showing(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }

uint64_t NowTicks() { return static_cast<uint64_t>(engine::Clock::Current().Now().ticks); }

/// A stored decimal string as an unsigned 64-bit number (0 when it is not one).
uint64_t ParseTicks(const std::string& text) {
  // The whole text must be a number that fits: an empty string, "12a", "-5" or an overflowing
  // value all give 0. A start of 0 lies so far back that the wait counts as over.
  uint64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

const char* kWeapons[4] = {"Kiem", "Gay", "Chuy", "Hammer"};
const char* kAccessories[4] = {"Nhan", "VongCo", "Kinh", "DaiLung"};

ManagerCase::Info_Gift Piece(bool weapon, int k, const char* grade, int level) {
  // An out-of-range kind becomes 1, so the table index stays within 0..3. Piece(true, 2, "Luc", 3)
  // builds the stem "GayLuc" at level 3.
  if (k < 1 || k > 4) k = 1;
  ManagerCase::Info_Gift g;
  g.stem = std::string(weapon ? kWeapons[k - 1] : kAccessories[k - 1]) + grade;
  g.level = level;
  g.sprite = PieceSprite(g.stem);
  return g;
}

const std::string kNone;

}  // namespace

// ---- the timers ----

std::string Chest::TimerText(float remaining) {
  // Exactly 0 still counts down and reads "Free In: 0:00", in step with IsChestReady, which also
  // needs a value below 0.
  if (remaining < 0) return "Ready!";
  // Whole hours are taken off and not shown: 3725 seconds leave 125, which reads "2:05".
  const float hours = std::floor(remaining / 3600);
  const int s = static_cast<int>(remaining - 3600 * hours);
  const int m = s / 60;
  const int ss = s % 60;
  return "Free In: " + std::to_string(m) + ":" + (ss < 10 ? "0" : "") + std::to_string(ss);
}

void Chest::OnStart() {
  engine::Prefs& prefs = PlayerPrefs();
  // Values are written only where a key is missing, so a wait that is already running survives a
  // restart of the game.
  if (!prefs.HasKey(Key("FistChest"))) prefs.SetInt(Key("FistChest"), 0);
  if (!prefs.HasKey(Key("TimeChest"))) prefs.SetString(Key("TimeChest"), kDefaultWait);
  if (!prefs.HasKey(Key("LastChestOpenGift"))) prefs.SetString(Key("LastChestOpenGift"), "0");
  prefs.Save();
  lastChestOpen = ParseTicks(prefs.GetString(Key("LastChestOpenGift")));
  // On a new save this starts the first wait. It relies on isClick still having its initial true,
  // since ChestClick does nothing otherwise, so it must come before the next check.
  if (prefs.GetInt(Key("FistChest")) == 0) ChestClick();
  // isClick starts true even when a stored wait is still running; clearing it here lets OnUpdate
  // count that wait down.
  if (!IsChestReady()) isClick = false;
}

void Chest::ChestClick() {
  if (!isClick) return;
  engine::Prefs& prefs = PlayerPrefs();
  // strtof returns 0 for text that is not a number, which would end the wait almost at once.
  msToWait = std::strtof(prefs.GetString(Key("TimeChest")).c_str(), nullptr);
  prefs.SetInt(Key("FistChest"), 1);
  lastChestOpen = NowTicks();
  prefs.SetString(Key("LastChestOpenGift"), std::to_string(lastChestOpen));
  prefs.Save();
  // Clearing the flag both blocks a second restart and sets OnUpdate counting again.
  isClick = false;
}

float Chest::Remaining() {
  const uint64_t now = NowTicks();
  // The subtraction below is unsigned, so a start later than now would wrap round to a huge
  // elapsed time and make the chest ready.
  if (lastChestOpen > now) {
    // A start in the future (the clock was set back): the wait starts again from now.
    lastChestOpen = now;
    PlayerPrefs().SetString(Key("LastChestOpenGift"), std::to_string(now));
    PlayerPrefs().Save();
  }
  // A tick is 100 ns, so 10000 ticks make a millisecond. If 1500000000 ticks have passed, that is
  // 150000 ms; of a 600000 ms wait 450 seconds are left, shown as 7:30.
  const uint64_t elapsed = (now - lastChestOpen) / 10000;
  return (msToWait - static_cast<float>(elapsed)) / 1000.f;
}

// More than a query: a true result also rewrites the timer text and frees the button, so calling
// it has visible effects.
bool Chest::IsChestReady() {
  if (Remaining() >= 0) return false;
  if (chestTimer) chestTimer->SetText(TimerText(-1));
  FreeButton();
  return true;
}

void Chest::FreeButton() {
  ManagerCase* m = managerCase.get();
  if (!m) return;
  // The two chests signal readiness in opposite ways: the orange one shows its free-video button,
  // the green one hides the lock over its button.
  if (orange()) {
    if (m->btn_Open_Free_Cam) m->btn_Open_Free_Cam->gameObject().SetActive(true);
  } else
    Show(m->obj_Lock_Btn_Xanh, false);
}

void Chest::OnUpdate() {
  // Once the chest is ready polling stops, until ChestClick clears the flag for the next wait.
  if (isClick) return;
  if (IsChestReady()) {
    isClick = true;
    return;
  }
  if (chestTimer) chestTimer->SetText(TimerText(Remaining()));
}

void Chest::Btn_Get_Stamina() {
  if (isClick) Invoke("Delay_Chest", 1.f);
}

void Chest::Delay_Chest() {
  if (chestTimer) chestTimer->SetText("10:00");
  ChestClick();
}

// ---- the draws ----

ManagerCase::Info_Gift ManagerCase::GreenDraw(int a, int k) {
  // The bounds are cumulative over 100 values. Weapons take 0..49, half of all draws; the
  // accessory rows take 25, 16, 5, 3 and 1 values, so only a = 99 gives "Vang".
  if (a <= 29) return Piece(true, k, "Trang", 1);
  if (a <= 44) return Piece(true, k, "Trang", 3);
  if (a <= 49) return Piece(true, k, "Trang", 5);
  if (a <= 74) return Piece(false, k, "Thuong", 1);
  if (a <= 90) return Piece(false, k, "Thuong", 5);
  if (a <= 95) return Piece(false, k, "Bac", 1);
  if (a <= 98) return Piece(false, k, "Bac", 3);
  return Piece(false, k, "Vang", 1);
}

ManagerCase::Info_Gift ManagerCase::OrangeDraw(int a, int k) {
  struct Row {
    int top;
    bool weapon;
    const char* grade;
    int level;
  };
  // Each top is the last value of its row, out of 1000, and the first match wins, so the rows must
  // stay in ascending order. a = 800 with k = 2 passes 769 and stops at 834, giving "VongCoBac" at
  // level 1. Weapons cover 0..399, which is 40 percent.
  static constexpr Row kRows[] = {{199, true, "Trang", 3},   {279, true, "Trang", 5},   {339, true, "Trang", 7},
                                  {379, true, "Luc", 1},     {399, true, "Luc", 3},     {599, false, "Thuong", 3},
                                  {699, false, "Thuong", 5}, {769, false, "Thuong", 7}, {834, false, "Bac", 1},
                                  {889, false, "Bac", 3},    {934, false, "Bac", 5},    {964, false, "Bac", 7},
                                  {984, false, "Vang", 1},   {994, false, "Vang", 3},   {999, false, "BachLong", 1}};
  for (const Row& r : kRows)
    if (a <= r.top) return Piece(r.weapon, k, r.grade, r.level);
  // Reached only when a is above 999, the last row's bound.
  return Piece(false, k, "BachLong", 1);
}

ManagerCase::Info_Gift ManagerCase::GoldBonus(int l, int k) {
  static const char* kGold[4] = {"NhanVang", "VongCoVang", "KinhVang", "DaiLungVang"};
  if (k < 1 || k > 4) k = 1;
  Info_Gift g;
  g.stem = kGold[k - 1];
  // Draws 1, 2 and 3 map to levels 1, 3 and 5; any other value gives level 1.
  g.level = l == 3 ? 5 : l == 2 ? 3 : 1;
  g.sprite = PieceSprite(g.stem);
  return g;
}

// Every prize in this class passes through here before it is shown. The prize is handed back so
// that callers can credit and store it in one step.
ManagerCase::Info_Gift ManagerCase::Grant(Info_Gift prize) {
  GrantPiece(prize.stem, prize.level);
  Track(&TrackingManager::PostEvent_String, "_card_" + prize.stem);
  return prize;
}

ManagerCase::Info_Gift ManagerCase::Choose_1() {
  engine::Random& random = world().random();
  const int a = random.RangeInclusive(0, 999);
  const int k = random.RangeInclusive(1, 4);
  // Each call overwrites info_Gift and sprite_Cam1. After a ten-open they hold the ninth draw, so
  // that popup reads list_Info_Cam instead.
  info_Gift = Grant(OrangeDraw(a, k));
  sprite_Cam1 = info_Gift.sprite;
  return info_Gift;
}

// ---- the screen ----

void ManagerCase::OnCreate() { Instance = this; }

void ManagerCase::OnStart() {
  if (btn_Xanh) btn_Xanh->onClick.SetListener([this] { Set_Case(1); });
  if (btn_Cam) btn_Cam->onClick.SetListener([this] { Set_Case(2); });
  if (btn_Open_Xanh) btn_Open_Xanh->onClick.SetListener([this] { Set_Anim_Xanh(); });
  if (btn_Open_Cam) btn_Open_Cam->onClick.SetListener([this] { Set_Anim_Cam(1); });
  if (btn_Open_Cam10) btn_Open_Cam10->onClick.SetListener([this] { Set_Anim_Cam(2); });
  if (btn_Open_Free_Cam) btn_Open_Free_Cam->onClick.SetListener([this] { Check_Video_Cam(); });
  // Rebuilt in child order, because slot i of the popup shows prize i of list_Info_Cam.
  list_Cam.clear();
  if (trans_List_Cam)
    for (const auto& slot : trans_List_Cam->children()) list_Cam.emplace_back(slot.get());
}

void ManagerCase::OnDisable() {
  // The screen closed while a chest opened: its animation stops and its end never comes, but the
  // prize is already the player's, so the opening ends here and the screen opens usable again.
  if (!opening_) return;
  opening_ = false;
  Show(obj_Claim, false);
  Show(lock_Panel, false);
}

void ManagerCase::Set_Case(int index) {
  const bool green = index == 1;
  if (index != 1 && index != 2) return;
  // The chosen chest gets order 3 and the other 2, which draws the chosen one in front.
  if (sortingGroup_Cam) sortingGroup_Cam->sortingOrder = green ? 2 : 3;
  if (sortingGroup_Xanh) sortingGroup_Xanh->sortingOrder = green ? 3 : 2;
  Show(obj_Ig_Xanh, green);
  Show(obj_Show_Xanh, green);
  Show(obj_Ig_Cam, !green);
  Show(obj_Show_Cam, !green);
}

void ManagerCase::StartOpening(const engine::Ref<engine::Animator>& box) {
  // Comes before the visibility check so that a prize credited while the screen is closed still
  // refreshes what depends on it.
  RefreshAfterGrant();
  // A video that pays after the screen was closed: the prize is the player's, and there is no
  // chest on show to open.
  if (!gameObject().activeInHierarchy()) return;
  // The chest that opens is the one on show, so that its animation plays to its end.
  Set_Case(box == anim_Box_Xanh ? 1 : 2);
  // Must be set before the animation can end, because the Open_Gift_Case methods ignore an end
  // that arrives without it.
  opening_ = true;
  Show(lock_Panel, true);
  if (box) box->SetTrigger("Open");
}

void ManagerCase::Set_Anim_Xanh() {
  // The lock is up for as long as the green wait runs. Past this check only the video is
  // requested; the prize comes in Success_Video_Xanh, and with no video loaded nothing happens.
  if (Showing(obj_Lock_Btn_Xanh) || opening_) return;
  AdmobScript* ads = AdmobScript::Instance.get();
  if (ads && ads->UnityAdsloaded()) ads->ShowUnityADS(7);
}

void ManagerCase::Success_Video_Xanh() {
  if (chest) chest->ChestClick();
  // Both chests share one OK button, so each opening binds it again to its own confirm method.
  if (btn_Ok_Confirm) btn_Ok_Confirm->onClick.SetListener([this] { OK_Confirm_Xanh(); });
  Show(obj_Lock_Btn_Xanh, true);
  // The prize is drawn and credited with the video's reward; the animation's end only shows it.
  MissionCount(8, 1);
  engine::Random& random = world().random();
  const int a = random.RangeInclusive(0, 99);
  const int k = random.RangeInclusive(1, 4);
  info_Gift1 = Grant(GreenDraw(a, k));
  sprite_Xanh = info_Gift1.sprite;
  StartOpening(anim_Box_Xanh);
}

void ManagerCase::Ket_Thuc_Anim_Xanh() { Open_Gift_Case_Xanh(); }

void ManagerCase::Open_Gift_Case_Xanh() {
  // Drops an animation end that arrives after OnDisable has already finished the opening.
  if (!opening_) return;
  Check_Claim(1, sprite_Xanh, info_Gift1.level);
}

void ManagerCase::OK_Confirm_Xanh() {
  opening_ = false;
  Show(obj_Claim, false);
  Show(lock_Panel, false);
}

void ManagerCase::Set_Anim_Cam(int type) {
  if (opening_) return;
  ManagerMenu* menu = ManagerMenu::Instance.get();
  const int gems = PlayerPrefs().GetInt("DoLa");
  if (type == 2) {
    // The balance and the menu are checked before anything changes; without a menu to take the
    // gems no prize is drawn.
    if (gems < kTenPrice || !menu) return;
    menu->Set_Dola(2, kTenPrice);
    Track(&TrackingManager::EVENT_FEATURE_GIFT_POPUP_INMAIN, kNone, std::string("click_chest_2_diamond"), kNone);
  } else if (type == 1) {
    // While the free opening is on offer a single chest cannot be bought with gems; the ten-open
    // has no such limit.
    const bool freeShown = btn_Open_Free_Cam && btn_Open_Free_Cam->gameObject().activeSelf();
    if (freeShown || gems < kSinglePrice || !menu) return;
    menu->Set_Dola(2, kSinglePrice);
  } else {
    return;
  }
  // The animation's end carries no argument, so Ket_Thuc_Anim_Cam reads the kind of opening from
  // here.
  type_Cam = type;
  if (btn_Ok_Confirm) btn_Ok_Confirm->onClick.SetListener([this] { OK_Confirm_Cam(); });
  // The gems and the prizes land together.
  if (type == 2) {
    MissionCount(8, 10);
    // Emptied first, or the popup would show the previous ten. Nine ordinary draws and the gold
    // bonus then fill it to ten, the bonus last.
    list_Info_Cam.clear();
    for (int i = 0; i < 9; ++i) list_Info_Cam.push_back(Choose_1());
    engine::Random& random = world().random();
    const int l = random.RangeInclusive(1, 3);
    const int k = random.RangeInclusive(1, 4);
    info_Gift_Vang = Grant(GoldBonus(l, k));
    sprite_Cam2 = info_Gift_Vang.sprite;
    list_Info_Cam.push_back(info_Gift_Vang);
  } else {
    MissionCount(8, 1);
    Choose_1();
  }
  StartOpening(anim_Box_Cam);
}

void ManagerCase::Check_Video_Cam() {
  if (opening_) return;
  AdmobScript* ads = AdmobScript::Instance.get();
  // The screen is blocked only once the video has paid: a video that does not pay leaves it usable.
  if (ads && ads->UnityAdsloaded()) ads->ShowUnityADS(8);
}

void ManagerCase::Success_Video_Cam() {
  // Hiding the button also makes single gem purchases possible again, until the wait runs out and
  // FreeButton shows it.
  if (btn_Open_Free_Cam) btn_Open_Free_Cam->gameObject().SetActive(false);
  if (chest_Cam) chest_Cam->ChestClick();
  // Open_Gift_Case_Cam treats everything but 2 as a single prize, so 0 leads to the same popup as
  // a bought chest.
  type_Cam = 0;
  if (btn_Ok_Confirm) btn_Ok_Confirm->onClick.SetListener([this] { OK_Confirm_Cam(); });
  MissionCount(8, 1);
  Choose_1();
  StartOpening(anim_Box_Cam);
}

void ManagerCase::Ket_Thuc_Anim_Cam() { Open_Gift_Case_Cam(type_Cam); }

void ManagerCase::Open_Gift_Case_Cam(int type) {
  if (!opening_) return;
  if (type == 2)
    Check_Claim(2, sprite_Cam2, info_Gift_Vang.level);
  else
    Check_Claim(1, sprite_Cam1, info_Gift.level);
}

void ManagerCase::OK_Confirm_Cam() {
  opening_ = false;
  Show(obj_Claim, false);
  Show(lock_Panel, false);
}

void ManagerCase::Check_Claim(int type, const engine::SpritePtr& sprite, int level) {
  // Type 1 serves the green chest and the single orange one alike. For the ten-open the sprite and
  // level arguments go unused, as each slot takes its own from list_Info_Cam.
  if (type == 1) {
    if (text_Level_Xanh) text_Level_Xanh->SetText(std::to_string(level));
    if (ig_Claim_Xanh) ig_Claim_Xanh->SetSprite(sprite);
    Show(obj_Claim_N1, true);
    Show(obj_Claim_N2, false);
  } else {
    // Stops at the shorter of the two lists, so fewer slots than prizes leaves the last prizes
    // credited but not pictured.
    for (size_t i = 0; i < list_Cam.size() && i < list_Info_Cam.size(); ++i) {
      engine::GameObject* slot = list_Cam[i].get();
      // A slot's first child carries the picture, and that picture's first child the level text; a
      // slot without children is skipped.
      if (!slot || slot->children().empty()) continue;
      engine::GameObject* picture = slot->children()[0].get();
      if (auto* image = picture->GetComponent<engine::UIImage>()) image->SetSprite(list_Info_Cam[i].sprite);
      if (!picture->children().empty())
        if (auto* t = picture->children()[0]->GetComponent<engine::Text>())
          t->SetText(std::to_string(list_Info_Cam[i].level));
    }
    Show(obj_Claim_N1, false);
    Show(obj_Claim_N2, true);
  }
  // The popup appears last, when its contents are already filled in.
  Show(obj_Claim, true);
}

std::vector<std::string> ManagerCase::CheckStructure() const {
  std::vector<std::string> out;
  auto need = [&](bool ok, const char* what) {
    if (!ok) out.push_back(std::string("ManagerCase.") + what + " is not set");
  };
  need(btn_Xanh && btn_Cam && sortingGroup_Xanh && sortingGroup_Cam, "a tab");
  need(obj_Ig_Xanh && obj_Ig_Cam && obj_Show_Xanh && obj_Show_Cam, "a chest's picture or panel");
  need(anim_Box_Xanh && btn_Open_Xanh && obj_Lock_Btn_Xanh && chest, "a part of the green chest");
  need(anim_Box_Cam && btn_Open_Cam && btn_Open_Cam10 && btn_Open_Free_Cam && chest_Cam,
       "a part of the orange chest");
  need(obj_Claim && obj_Claim_N1 && obj_Claim_N2 && ig_Claim_Xanh && text_Level_Xanh && btn_Ok_Confirm && lock_Panel,
       "a part of the prize popup");
  // Ten is the number of prizes in a ten-open; an eleventh slot would never be filled.
  if (!trans_List_Cam || trans_List_Cam->children().size() > 10)
    out.push_back("ManagerCase.trans_List_Cam must hold at most ten slots");
  // Without a relay on the animator's own object the popup would not come, and opening_ and the
  // lock panel would stay on until the screen is closed.
  for (const engine::Ref<engine::Animator>* a : {&anim_Box_Xanh, &anim_Box_Cam})
    if (*a && !((*a)->gameObject().GetComponent<BoxXanh>() || (*a)->gameObject().GetComponent<BoxCam>()))
      out.push_back("ManagerCase: a chest animation has no relay of its end");
  return out;
}

}  // namespace game
