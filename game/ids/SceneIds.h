/*
 * Lists scene names as constants, grouped into general scenes, pop-ups and pages. The names double
 * as container keys, so binding and lookup must use the same text. Neither the struct nor its
 * groups can be instantiated.
 */
#pragma once

namespace Halvex::Cragwight {

// Scene names; the container binds one ISceneLoader under each.
struct SceneIds {
    SceneIds() = delete;

    // Except for ScreenTransitions, the constants of this group are the scene name without its
    // "s_" prefix.
    static constexpr const char* PopUpBackground = "s_PopUpBackground";
    static constexpr const char* OverlayText = "s_OverlayText";
    static constexpr const char* OnboardingOverlay = "s_OnboardingOverlay";
    static constexpr const char* NavigationBar = "s_NavigationBar";
    static constexpr const char* OfferHUD = "s_OfferHUD";
    static constexpr const char* TopBar = "s_TopBar";
    static constexpr const char* ScreenEffectsOverlay = "s_ScreenEffectsOverlay";
    // The name differs from the constant's wording.
    static constexpr const char* ScreenTransitions = "s_SceneTransitions";
    static constexpr const char* DebugMenu = "s_DebugMenu";
    static constexpr const char* Game = "s_Game";
    static constexpr const char* GameHUD = "s_GameHUD";

    // Here the constant keeps the PopUp ending, so SettingsPopUp stands for "s_SettingsPopUp".
    struct PopUps {
        PopUps() = delete;

        static constexpr const char* SettingsPopUp = "s_SettingsPopUp";
        static constexpr const char* IdlePopUp = "s_IdlePopUp";
        static constexpr const char* RewardsPopUp = "s_RewardsPopUp";
        static constexpr const char* CloudSaveOverwritePopUp = "s_CloudSaveOverwritePopUp";
        static constexpr const char* CharacterProductionPopUp = "s_CharacterProductionPopUp";
        static constexpr const char* BuildingPopUp = "s_BuildingPopUp";
        static constexpr const char* TurretPopUp = "s_TurretPopUp";
        static constexpr const char* GameOverPopUp = "s_GameOverPopUp";
    };

    // Here the constant drops the Page ending as well as the prefix: Shop stands for "s_ShopPage",
    // so a scene name cannot be derived from the constant by one common rule.
    struct Pages {
        Pages() = delete;

        static constexpr const char* Empty = "s_EmptyPage";
        static constexpr const char* Shop = "s_ShopPage";
    };
};

}  // namespace Halvex::Cragwight
