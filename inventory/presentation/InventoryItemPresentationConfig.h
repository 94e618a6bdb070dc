#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "platform/engine/ui/Color.h"
#include "platform/runtime/Object.h"
#include "scenes_ui/ui/widgets/MipMappedSpriteConfig.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Inventory {

// How one item type looks: its names, icons, colours and whether negative
// amounts are shown. Authored inline as the value of its reactive asset:
//   {"kind": "InventoryItemPresentationConfig", "TypeId": "soft-currency",
//    "Singular": "Coin", "Plural": "Coins", "TextSpriteTag": "<sprite=0>",
//    "Sprite": {"sprites": [{"File": "icons/coin.png", "MinPixelSize": 0}]},
//    "DoNotPresentNegativeAmount": true,
//    "PrimaryPresentationColor": {"r": 1, "g": 0.8, "b": 0, "a": 1}}
// TypeId is required; sprite files are read below the folder the kind was
// registered with. Configs are shared read-only records once built.
class InventoryItemPresentationConfig final : public Platform::Runtime::Object {
public:
    // Makes configs in code. Build() hands over the values and starts the
    // builder afresh, so one builder can make several configs.
    class Builder {
    public:
        Builder& SetTypeId(std::string value);
        Builder& SetSingular(std::string value);
        Builder& SetPlural(std::string value);
        Builder& SetDescription(std::string value);
        Builder& SetTextSpriteTag(std::string value);
        Builder& SetSprite(UI::MipMappedSpriteConfig value);
        Builder& SetDoNotPresentNegativeAmount(bool value);
        Builder& SetPrimaryPresentationColor(Platform::Engine::Color value);
        Builder& SetSecondaryPresentationColor(Platform::Engine::Color value);
        std::shared_ptr<InventoryItemPresentationConfig> Build();

    private:
        std::shared_ptr<InventoryItemPresentationConfig> config = std::make_shared<InventoryItemPresentationConfig>();
    };

    InventoryItemPresentationConfig() = default;
    // A config read from data, its sprite files below `spriteRoot`.
    explicit InventoryItemPresentationConfig(std::filesystem::path spriteRoot) : spriteRoot(std::move(spriteRoot)) {}

    // The item type it describes, the provider's key. Empty stands for
    // none, which the provider refuses.
    std::string TypeId;
    // "{name}" for an amount of exactly 1.
    std::string Singular;
    // "{name}" for every other amount; also the insufficient-amount message.
    std::string Plural;
    // Editor text; nothing reads it.
    std::string Description;
    // Replaces "{sprite}": an inline icon tag of the label's rich text.
    std::string TextSpriteTag;
    UI::MipMappedSpriteConfig Sprite;
    // Amounts at or below zero are written as 0.
    bool DoNotPresentNegativeAmount = false;
    Platform::Engine::Color PrimaryPresentationColor = Platform::Engine::Color::Clear();
    Platform::Engine::Color SecondaryPresentationColor = Platform::Engine::Color::Clear();

    void Read(Platform::Assets::FieldReader& reader);

private:
    std::filesystem::path spriteRoot;
};

}  // namespace Halvex::Inventory
