#pragma once

#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Vector2.h"

namespace Halvex::Cragwight::Scenes {

// The look shared by the game's screens: colours by role, the canvas layers
// and the placements that tests aim at. Placements are offsets from the
// screen's centre (or from the edge their anchor names) in canvas units of
// the 1080 x 1920 portrait design, so a screen of another shape keeps its
// content where it belongs.
struct GameSceneStyle {
    using Color = Platform::Engine::Color;
    using Vector2 = Platform::Engine::Vector2;

    static constexpr Vector2 ReferenceResolution{1080, 1920};

    // Later layers draw on top: the world's HUD over the page, the top bar
    // over the HUD, pop-ups over their dimming background, the loading screen
    // above everything it covers while the game loads beneath it, and the
    // terms above the loading screen, since start-up waits for them before it
    // hides that screen.
    static constexpr int PageLayer = 0;
    static constexpr int HudLayer = 5;
    static constexpr int TopBarLayer = 6;
    static constexpr int ShopPageLayer = 8;
    static constexpr int PopUpBackgroundLayer = 10;
    static constexpr int PopUpLayer = 20;
    static constexpr int OverlayLayer = 30;
    static constexpr int TransitionLayer = 95;
    static constexpr int LoadingLayer = 100;
    static constexpr int TermsLayer = 110;

    static constexpr Color LoadingBackground = Color::FromRgba32(0x16131DFF);
    static constexpr Color Title = Color::FromRgba32(0xF2B648FF);
    static constexpr Color LoadingText = Color::FromRgba32(0xB9B3C9FF);
    static constexpr Color BarTrack = Color::FromRgba32(0x3B3550FF);
    static constexpr Color BarFill = Color::FromRgba32(0xF2B648FF);

    static constexpr Color PageBackground = Color::FromRgba32(0x25404FFF);
    static constexpr Color PageText = Color::FromRgba32(0xDCE6ECFF);
    static constexpr Color Button = Color::FromRgba32(0xE08A3CFF);
    static constexpr Color ButtonText = Color::FromRgba32(0xFFFFFFFF);
    static constexpr Color LinkButton = Color::FromRgba32(0x3E6E8CFF);

    static constexpr Color Sky = Color::FromRgba32(0x7FB7D9FF);
    static constexpr Color Ground = Color::FromRgba32(0x4A3728FF);
    static constexpr Color Bar = Color::FromRgba32(0x1D1A24D0);

    static constexpr Color PopUpDim = Color::FromRgba32(0x00000099);
    static constexpr Color Panel = Color::FromRgba32(0xF3ECDCFF);
    static constexpr Color PanelText = Color::FromRgba32(0x2A2430FF);
    static constexpr Color CloseButton = Color::FromRgba32(0x3E6E8CFF);

    static constexpr Vector2 LoadingTitleOffset{0, 260};
    static constexpr Vector2 LoadingBarOffset{0, -220};
    static constexpr Vector2 LoadingBarSize{720, 28};
    static constexpr Vector2 LoadingTextOffset{0, -300};

    // The pop-up panel is centred; its title and buttons sit inside it.
    static constexpr Vector2 PanelSize{840, 900};
    static constexpr Vector2 PanelTitleOffset{0, 350};
    static constexpr Vector2 PanelTextOffset{0, 120};
    static constexpr Vector2 PanelTextSize{740, 300};
    static constexpr Vector2 CloseButtonOffset{0, -350};
    static constexpr Vector2 ButtonSize{400, 130};

    // The terms: two links side by side, the accept button below them.
    static constexpr Vector2 TermsLinkOffset{-200, -120};
    static constexpr Vector2 PrivacyLinkOffset{200, -120};
    static constexpr Vector2 LinkButtonSize{360, 110};
    static constexpr Vector2 AcceptButtonOffset{0, -330};

    // The top bar runs along the top edge; its buttons sit at its right end.
    static constexpr float TopBarHeight = 150;
    static constexpr Vector2 ShopButtonOffset{-420, -75};
    static constexpr Vector2 SettingsButtonOffset{-150, -75};
    static constexpr Vector2 TopBarButtonSize{240, 110};

    // The camera of the world: half the view's height in world units, and
    // where it looks at first (the surface near the top of the view).
    static constexpr float CameraOrthographicSize = 13.5f;
    static constexpr float CameraStartY = -4;

    // Overlay texts: one slot above the other, below the top bar.
    static constexpr int OverlayTextSlots = 3;
    static constexpr float OverlayTextSeconds = 2.0f;
    static constexpr Vector2 OverlayTextOffset{0, 500};
    static constexpr Vector2 OverlayTextSize{900, 90};
    static constexpr float OverlayTextSpacing = 100;

    // The shop's placeholder text and its back button.
    static constexpr Vector2 PageTitleOffset{0, 300};
    static constexpr Vector2 BackButtonOffset{0, -300};
};

}  // namespace Halvex::Cragwight::Scenes
