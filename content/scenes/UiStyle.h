#pragma once
// The one style of every screen (menu, battle HUD, pause, results): the colours of panels, title
// bands, buttons, bars and figures of the currencies, so that screens added later look the same.
#include "engine/ui/Color.h"

namespace content::uistyle {

using engine::Color;

/// A full-screen backdrop, and the dimmer laid over a fight under a panel.
inline constexpr Color kBackdrop{0.07f, 0.08f, 0.12f, 1};
inline constexpr Color kDim{0.02f, 0.03f, 0.06f, 0.7f};
/// A panel or a group frame, and the band that carries its title.
inline constexpr Color kPanel{0.12f, 0.14f, 0.2f, 0.96f};
inline constexpr Color kGroup{0.16f, 0.18f, 0.26f, 0.9f};
inline constexpr Color kTitleBand{0.2f, 0.24f, 0.36f, 1};
/// The translucent plate under the HUD's figures.
inline constexpr Color kPlate{0.05f, 0.06f, 0.1f, 0.55f};
/// The top bar of a menu screen with its currencies.
inline constexpr Color kTopBar{0.1f, 0.12f, 0.18f, 1};
/// Buttons: plain, the main action of a screen, the fight's attack and weapon, a way back.
inline constexpr Color kButton{0.25f, 0.3f, 0.42f, 0.95f};
inline constexpr Color kPrimary{0.2f, 0.5f, 0.85f, 1};
inline constexpr Color kAttack{0.7f, 0.25f, 0.2f, 0.95f};
inline constexpr Color kWeapon{0.35f, 0.32f, 0.5f, 0.95f};
inline constexpr Color kBack{0.3f, 0.32f, 0.38f, 0.95f};
/// Accents: the level badge, the hero's health, experience, coins, gems and stamina.
inline constexpr Color kAccent{0.25f, 0.55f, 0.95f, 1};
inline constexpr Color kHealth{0.35f, 0.85f, 0.35f, 1};
inline constexpr Color kExperience{0.3f, 0.8f, 1, 1};
inline constexpr Color kCoin{1, 0.8f, 0.2f, 1};
inline constexpr Color kGem{0.5f, 0.85f, 1, 1};
inline constexpr Color kStamina{0.55f, 0.95f, 0.45f, 1};
/// Secondary captions.
inline constexpr Color kCaption{0.7f, 0.75f, 0.85f, 1};

}  // namespace content::uistyle
