#pragma once
// The options panel's two switch buttons and their indicators.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class OptionMusic : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> obj_Sound_On, obj_Sound_Off, obj_Music_On, obj_Music_Off;

  /// Flips "Sfx" (1 when it was anything but 1, else 0), saves, applies it and sends the event.
  void Set_Sound_Btn();
  /// The same with "Mfx".
  void Set_Music_Btn();
  /// There is no continuous volume: these change nothing.
  void Set_Sound_Volume(float vol) {}
  void Set_Music_Volume(float vol) {}

  /// Shows the indicators of the stored switches when the panel is shown.
  void OnEnable() override;

  ENGINE_METHODS(OptionMusic, engine::Behaviour, ENGINE_METHOD(Set_Sound_Btn), ENGINE_METHOD(Set_Music_Btn))

 private:
  void Refresh();
};

}  // namespace game
