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
    static constexpr int DebugLayer = 80;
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
    static constexpr Color DebugPanel = Color::FromRgba32(0x101018E8);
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
    static constexpr float ButtonCaptionMargin = 14;
    static constexpr float MinButtonFontSize = 26;

    // The terms: two links side by side, the accept button below them.
    static constexpr Vector2 TermsLinkOffset{-200, -120};
    static constexpr Vector2 PrivacyLinkOffset{200, -120};
    static constexpr Vector2 LinkButtonSize{360, 110};
    static constexpr Vector2 AcceptButtonOffset{0, -330};

    // The top bar runs along the top edge; its buttons sit at its right end.
    static constexpr float TopBarHeight = 150;
    static constexpr Vector2 ShopButtonOffset{-330, -75};
    static constexpr Vector2 SettingsButtonOffset{-115, -75};
    static constexpr Vector2 TopBarButtonSize{205, 100};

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

    // The world, in world units (one mine cell is one unit). The ground's
    // top edge runs just below the surface cell, where workers deliver.
    static constexpr float GroundTop = -0.35f;
    static constexpr Color Earth = Color::FromRgba32(0x3A2A1FFF);
    static constexpr Color Grass = Color::FromRgba32(0x5B8C3AFF);
    static constexpr Color ShaftMouth = Color::FromRgba32(0x1E1712FF);
    static constexpr Color HitPuff = Color::FromRgba32(0xE8D9B0D0);
    static constexpr Color DustPuff = Color::FromRgba32(0xB89C7A90);
    // Six building plots on the surface, three each side of the shaft.
    static constexpr float BuildingSlotX[6] = {-5.8f, -3.7f, -1.6f, 1.6f, 3.7f, 5.8f};
    static constexpr float BuildingSlotY = -0.2f;
    static constexpr float BuildingSlotSize = 2.0f;
    static constexpr int BuildingSlots = 6;
    static constexpr int TurretSlots = 6;
    // The camera's ranges: by day the mine and the surface, by night the
    // sky above the base.
    static constexpr Vector2 CameraDayRange{-14, 2};
    static constexpr Vector2 CameraNightRange{6, 18};

    // The HUD, in canvas units from the screen's centre.
    static constexpr Vector2 CountdownOffset{0, 745};
    static constexpr Vector2 CountdownSize{420, 96};
    static constexpr Vector2 LevelTextOffset{-350, 745};
    static constexpr Vector2 LevelTextSize{300, 80};
    // Left of the offer, on its row.
    static constexpr Vector2 LevelUpOffset{-280, 560};
    static constexpr Vector2 LevelUpSize{440, 130};
    static constexpr Vector2 IncomePanelOffset{-250, -835};
    static constexpr Vector2 IncomePanelSize{540, 200};
    static constexpr Vector2 BoostOffset{310, -835};
    static constexpr Vector2 BoostSize{380, 200};
    static constexpr Vector2 OfferOffset{310, 560};
    static constexpr Vector2 OfferSize{380, 150};
    static constexpr Color HudPanel = Color::FromRgba32(0x1D1A24C8);
    static constexpr Color LevelUpButton = Color::FromRgba32(0x4FB04AFF);
    static constexpr Color AdButton = Color::FromRgba32(0x8A55D6FF);
    static constexpr Color CountdownDay = Color::FromRgba32(0xFFFFFFFF);
    static constexpr Color CountdownNightHigh{1, 0.3f, 0.3f, 1};
    static constexpr Color CountdownNightLow{0.5f, 0.1f, 0.1f, 1};
    // The top bar's counters, from its left edge.
    static constexpr float CounterFirstX = 80;
    static constexpr float CounterSpacing = 140;
    static constexpr Vector2 CounterSize{140, 90};

    // The build pop-ups' list, description and costs inside the panel.
    static constexpr Vector2 ListOffset{0, 170};
    static constexpr Vector2 ListSize{780, 220};
    static constexpr Vector2 NameOffset{0, 10};
    static constexpr Vector2 DescriptionOffset{0, -70};
    static constexpr Vector2 CostOffset{-150, -170};
    static constexpr float CostSpacing = 300;
    static constexpr Vector2 BuildButtonOffset{-200, -350};
    static constexpr Vector2 PopUpCloseOffset{200, -350};
    // Two side by side inside the panel, with a margin to its edges.
    static constexpr Vector2 PopUpButtonSize{360, 120};
    static constexpr Vector2 ProgressOffset{0, -260};
    static constexpr Vector2 ProgressSize{600, 36};

    // The level transition's cover: it fades in over the last quarter of the
    // drill and holds until the drill has ended (the drill's end lets the
    // transition go on), then fades out.
    static constexpr const char* TransitionStartClip = "Cover";
    static constexpr const char* TransitionCompleteClip = "Uncover";
    static constexpr float TransitionFadeSeconds = 0.6f;
    static constexpr float TransitionCoverSeconds = 1.4f;

    // The shop's placeholder text and its back button.
    static constexpr Vector2 PageTitleOffset{0, 300};
    static constexpr Vector2 BackButtonOffset{0, -300};
};

}  // namespace Halvex::Cragwight::Scenes
