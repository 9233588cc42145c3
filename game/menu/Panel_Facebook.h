#pragma once
// The menu's social panel: the page and group links (after a social login), two other channels and
// sharing, each rewarded once where it has a reward, and the gift-code entry checked against the
// remote settings ("Enable1".."Enable3", "Code1".."Code3", "Coin1".."Coin3"). A reward is credited
// as soon as its action is recorded; its congratulation shows 0.3 s later.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

class Panel_Facebook : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::Text>;
  using ButtonRef = engine::Ref<engine::Button>;

  /// The social reward, the one amount of every rewarded action.
  int coin_Share = 500;
  int gem_Share = 10;
  /// "Done" covers over the rewarded buttons.
  ObjRef obj_Lock_Instagram, obj_Lock_Twiter, obj_Lock_Share;
  TextRef text_GO_LikePage, text_GO_JoinGroup, text_GO_Share;
  ButtonRef btn_LikePage_Go, btn_Instagram_Go, btn_Twiter_Go, btn_JoinGroup_Go, btn_Share_Go;
  /// The links the four link buttons open (settings).
  std::string str_LikePage_Androi, str_Instagram_App, str_Twiter, str_JoinGroup_Androi;
  ButtonRef btn_Accept_Gif_Code;
  engine::Ref<engine::InputField> inputField_Gif_Code;
  ObjRef obj_Congratulation;
  TextRef text_Congra;
  ButtonRef btn_Exit_Congra;
  ObjRef obj_Panel_Congra_Facebook;
  ButtonRef btn_Ok_Exit;
  ObjRef panel_Error_GifCode;
  ButtonRef btn_Ok;

  void OnStart() override;

  void LikePage_Go();
  void Instagram_Go();
  void Twiter_Go();
  void JoinGroup_Go();
  void Share_Go();
  void Check_Gif_Code();
  /// Type 2 hides the gift congratulation; any other type shows it with the amount.
  void Set_Congatulation(int type, int amountCoin);
  /// 1 shows the gift-code error; 0 hides it and clears the entry.
  void Error_GifCode(int type);
  /// 1 shows the social reward's congratulation; 0 closes it.
  void Show_Congra(int type);
  void Share_Success();
  void Check_Login_Text_Go();
  void Check_Lock();
  bool Check_Save_Code(const std::string& strCodeCheck);
  void Save_Code(int amountCoin);
  void Delay_Congra();
  void Open_Url_Custom(const std::string& str_Link_Androi, const std::string& str_Link_IOS);

  ENGINE_METHODS(Panel_Facebook, engine::Behaviour, ENGINE_METHOD(Delay_Congra), ENGINE_METHOD(LikePage_Go),
                 ENGINE_METHOD(Instagram_Go), ENGINE_METHOD(Twiter_Go), ENGINE_METHOD(JoinGroup_Go),
                 ENGINE_METHOD(Share_Go), ENGINE_METHOD(Check_Gif_Code), ENGINE_METHOD(Error_GifCode),
                 ENGINE_METHOD(Show_Congra))

 private:
  /// Opens a link that needs the social login; sets its flag the first time.
  void LoggedInLink(const std::string& link, const char* flag);
  /// Opens a rewarded link; the first time sets its flag and credits the reward.
  void RewardedLink(const std::string& link, const char* flag);
  /// Credits the social reward now and shows its congratulation 0.3 s later.
  void GrantReward();
};

}  // namespace game
