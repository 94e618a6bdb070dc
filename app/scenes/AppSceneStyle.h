#pragma once

#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Vector2.h"

namespace Halvex::Cragwight::App {

// The look of the app's minimal screens: colours by role, the canvas layers
// and the few placements that tests aim at. Placements are offsets from the
// screen's centre in canvas units of the 1080 x 1920 portrait design, so a
// screen of another shape keeps the content centred.
struct AppSceneStyle {
    using Color = Platform::Engine::Color;
    using Vector2 = Platform::Engine::Vector2;

    static constexpr Vector2 ReferenceResolution{1080, 1920};

    // Later layers draw on top: the loading screen covers the page that loads
    // beneath it, and a pop-up sits over its dimming background.
    static constexpr int PageLayer = 0;
    static constexpr int PopUpBackgroundLayer = 10;
    static constexpr int PopUpLayer = 20;
    static constexpr int LoadingLayer = 100;

    static constexpr Color LoadingBackground = Color::FromRgba32(0x16131DFF);
    static constexpr Color Title = Color::FromRgba32(0xF2B648FF);
    static constexpr Color LoadingText = Color::FromRgba32(0xB9B3C9FF);
    static constexpr Color BarTrack = Color::FromRgba32(0x3B3550FF);
    static constexpr Color BarFill = Color::FromRgba32(0xF2B648FF);

    static constexpr Color PageBackground = Color::FromRgba32(0x25404FFF);
    static constexpr Color PageText = Color::FromRgba32(0xDCE6ECFF);
    static constexpr Color Button = Color::FromRgba32(0xE08A3CFF);
    static constexpr Color ButtonText = Color::FromRgba32(0xFFFFFFFF);

    static constexpr Color PopUpDim = Color::FromRgba32(0x00000099);
    static constexpr Color Panel = Color::FromRgba32(0xF3ECDCFF);
    static constexpr Color PanelText = Color::FromRgba32(0x2A2430FF);
    static constexpr Color CloseButton = Color::FromRgba32(0x3E6E8CFF);

    static constexpr Vector2 LoadingTitleOffset{0, 260};
    static constexpr Vector2 LoadingBarOffset{0, -220};
    static constexpr Vector2 LoadingBarSize{720, 28};
    static constexpr Vector2 LoadingTextOffset{0, -300};

    static constexpr Vector2 PageTitleOffset{0, 840};
    static constexpr Vector2 SettingsButtonOffset{0, -560};
    static constexpr Vector2 SettingsButtonSize{520, 150};

    // The panel is centred; its title and close button sit inside it.
    static constexpr Vector2 PanelSize{840, 620};
    static constexpr Vector2 PanelTitleOffset{0, 200};
    static constexpr Vector2 CloseButtonOffset{0, -190};
    static constexpr Vector2 CloseButtonSize{400, 130};
};

}  // namespace Halvex::Cragwight::App
