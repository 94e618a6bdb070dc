/*
 * Builds one panel on the debug layer and fills it from top to bottom with four groups of
 * controls, each backed by its own component on that panel: game, inventory, time and system. In
 * each group the component is added first and its slots or input fields are assigned, then buttons
 * are tied to it. Click handlers capture a Handle by value, since they run long after this
 * function's local references are gone. The slots are looked up while the scene is built, so
 * content that lacks one throws KeyNotFoundException here and not at the first click.
 */
#include <string>

#include "game/ids/ItemIds.h"
#include "game_presentation/debug/DebugMenuGame.h"
#include "game_presentation/debug/DebugMenuInventory.h"
#include "game_presentation/debug/DebugMenuSystem.h"
#include "game_presentation/debug/DebugMenuTime.h"
#include "game_presentation/reactive_assets/DayTimeReactiveAssets.h"
#include "game_presentation/reactive_assets/LevelReactiveAssets.h"
#include "game_presentation/reactive_assets/TimeReactiveAssets.h"
#include "game_presentation/scenes/GameSceneStyle.h"
#include "game_presentation/scenes/GameScenes.h"
#include "game_presentation/scenes/ScreenBuilder.h"
#include "inventory/collection/InventoryItemCollectionReactiveAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "scenes_ui/ui/TextView.h"

// The developer's debug menu, outside the catalogue: F1 in the window or
// --debug-menu opens it; its own button closes it.
namespace Halvex::Cragwight::Scenes {

using Platform::Engine::Button;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::SceneBuilder;
using Platform::Engine::Vector2;
using namespace ScreenBuilder;
using Style = GameSceneStyle;
using Currencies = ItemIds::Currencies;

namespace {

// Makes a 220 x 80 input box. The background image doubles as the field's target graphic, and the
// text label is a stretched child, so it follows the box if the size changes. The placeholder is
// only a hint: the label itself starts empty.
Platform::Engine::InputField& AddField(GameObject& parent, const char* name, Vector2 offset, const char* placeholder) {
    GameObject& object = Place(parent, name, offset, {220, 80});
    auto& back = AddImage(object, Style::BarTrack, Touches::Blocked);
    auto& field = object.AddComponent<Platform::Engine::InputField>();
    field.targetGraphic = Handle<Platform::Engine::Graphic>(back);
    field.textComponent = AddText(Stretch(object, "Text"), "", 40, Style::ButtonText);
    field.placeholder = placeholder;
    return field;
}

// The object is named after its caption, so both "Apply" rows produce an "Apply Button"; tell them
// apart by the returned reference, not by name.
Button& AddAction(GameObject& parent, const char* caption, Vector2 offset) {
    return AddButton(parent, std::string(caption) + " Button", caption, Style::LinkButton, offset, {300, 90});
}

}  // namespace

void BuildDebugMenu(SceneBuilder& builder, const GameScenesContext& context) {
    GameObject& root = CreateScreenRoot(builder, Style::DebugLayer);
    // The panel spans 500 units each side of its centre. Three 300-wide buttons at -320, 0 and 320
    // leave gaps of 20 and reach 470, so a wider button or a fourth column does not fit.
    GameObject& panel = Place(root, "Panel", {0, 0}, {1000, 1500});
    AddImage(panel, Style::DebugPanel, Touches::Blocked);
    AddText(Place(panel, "Title", {0, 680}, {900, 90}), "<b>Debug</b>", 60, Style::ButtonText);

    auto& game = panel.AddComponent<DebugControls::DebugMenuGame>();
    game.dayTimeController = context.Slot<DayTime::DayTimeControllerReactiveAsset>("");
    game.levelController = context.Slot<Levels::LevelControllerReactiveAsset>("");
    Handle<DebugControls::DebugMenuGame> gameMenu(game);
    AddAction(panel, "Start day", {-320, 560}).onClick.Add([gameMenu] { gameMenu->StartTimeOfDay(true); });
    AddAction(panel, "Start night", {0, 560}).onClick.Add([gameMenu] { gameMenu->StartTimeOfDay(false); });
    AddAction(panel, "Reset level", {320, 560}).onClick.Add([gameMenu] { gameMenu->ResetLevel(); });

    auto& inventory = panel.AddComponent<DebugControls::DebugMenuInventory>();
    inventory.inventory = context.Slot<Halvex::Inventory::InventoryItemCollectionReactiveAsset>("");
    // The caption reads on into the two fields to its right: 5 and 2 stand for 5 x 1000^2, which
    // is 5,000,000.
    AddText(Place(panel, "Amount", {-320, 420}, {300, 60}), "Amount x 1000^", 34, Style::ButtonText);
    inventory.coefficientInputField = AddField(panel, "Coefficient", {0, 420}, "100");
    inventory.exponentInputField = AddField(panel, "Exponent", {280, 420}, "0");
    Handle<DebugControls::DebugMenuInventory> inventoryMenu(inventory);
    struct Grant {
        const char* caption;
        const char* id;
        Vector2 offset;
    };
    // Five grants in two rows: three on the usual columns, then two at -160 and 160, which keeps
    // the same gap of 20 between them.
    for (const Grant& grant :
         {Grant{"+ Coins", Currencies::SoftCurrency, {-320, 300}},
          Grant{"+ Crystals", Currencies::HardCurrency, {0, 300}}, Grant{"+ Gold", Currencies::Gold, {320, 300}},
          Grant{"+ Gems", Currencies::Gems, {-160, 190}}, Grant{"+ Fuel", Currencies::Fuel, {160, 190}}}) {
        // Each handler owns a copy of its id, because the loop variable ends with the loop while
        // the handler stays with the button.
        const std::string id = grant.id;
        AddAction(panel, grant.caption, grant.offset).onClick.Add([inventoryMenu, id] { inventoryMenu->AddItem(id); });
    }

    auto& time = panel.AddComponent<DebugControls::DebugMenuTime>();
    time.timeProvider = context.Slot<TimeProviders::TimeProviderReactiveAsset>("");
    AddText(Place(panel, "Hours Label", {-320, 50}, {300, 60}), "Clock hours", 34, Style::ButtonText);
    time.debugHoursInput = AddField(panel, "Hours", {0, 50}, "0");
    // The time group adds no click handlers here: the component receives the two buttons and the
    // fields they belong to.
    time.applyDebugHoursButton = AddAction(panel, "Apply", {320, 50});
    AddText(Place(panel, "Scale Label", {-320, -60}, {300, 60}), "Time scale", 34, Style::ButtonText);
    time.debugTimeScaleInput = AddField(panel, "Scale", {0, -60}, "1");
    time.applyDebugTimeScaleButton = AddAction(panel, "Apply", {320, -60});
    // The lambda runs at once and only groups the set-up of the view. Its explicit reference
    // return type matters: without it the TextView would be returned by value instead of the
    // component on the object.
    time.timeTextView = [&]() -> UI::TextView& {
        GameObject& object = Place(panel, "Now", {0, -170}, {900, 110});
        auto& label = AddText(object, "", 30, Style::LoadingText);
        label.enableWordWrapping = true;
        auto& view = object.AddComponent<UI::TextView>();
        view.text = Handle<Platform::Engine::Label>(label);
        view.format = "{0}\n{1} UTC";
        // Must match the number of placeholders in the format above, {0} and {1}.
        view.formatArgumentCount = 2;
        return view;
    }();

    auto& system = panel.AddComponent<DebugControls::DebugMenuSystem>();
    Handle<DebugControls::DebugMenuSystem> systemMenu(system);
    AddAction(panel, "Ad debugger", {-320, -320}).onClick.Add([systemMenu] { systemMenu->OpenMaxSdkDebugMenu(); });
    AddAction(panel, "Reset player", {0, -320}).onClick.Add([systemMenu] {
        systemMenu->ResetPlayer(DebugControls::DebugMenuSystem::SignOut::Yes);
    });
    AddAction(panel, "Quit", {320, -320}).onClick.Add([systemMenu] { systemMenu->Quit(); });
    AddAction(panel, "Close", {0, -620}).onClick.Add([systemMenu] { systemMenu->DisableDebugMenu(); });
}

}  // namespace Halvex::Cragwight::Scenes
