/*
 * Fills a presentation config in one of two ways: chained Builder setters ending in Build, or Read
 * from authored data. The setters write straight into the config the builder holds, and Build
 * hands that same object over. Read gathers the sprite variants in local records first, then turns
 * them into engine sprites located under spriteRoot.
 */
#include "inventory/presentation/InventoryItemPresentationConfig.h"

#include <vector>

#include "core/reactive_assets/AuthoredValue.h"
#include "platform/assets/FieldReader.h"

namespace Halvex::Inventory {

using Builder = InventoryItemPresentationConfig::Builder;

// Like the other setters, returns the builder itself so that calls can be chained.
Builder& Builder::SetTypeId(std::string value) {
    config->TypeId = std::move(value);
    return *this;
}
Builder& Builder::SetSingular(std::string value) {
    config->Singular = std::move(value);
    return *this;
}
Builder& Builder::SetPlural(std::string value) {
    config->Plural = std::move(value);
    return *this;
}
Builder& Builder::SetDescription(std::string value) {
    config->Description = std::move(value);
    return *this;
}
Builder& Builder::SetTextSpriteTag(std::string value) {
    config->TextSpriteTag = std::move(value);
    return *this;
}
Builder& Builder::SetSprite(UI::MipMappedSpriteConfig value) {
    config->Sprite = std::move(value);
    return *this;
}
Builder& Builder::SetDoNotPresentNegativeAmount(bool value) {
    config->DoNotPresentNegativeAmount = value;
    return *this;
}
Builder& Builder::SetPrimaryPresentationColor(Platform::Engine::Color value) {
    config->PrimaryPresentationColor = value;
    return *this;
}
Builder& Builder::SetSecondaryPresentationColor(Platform::Engine::Color value) {
    config->SecondaryPresentationColor = value;
    return *this;
}
// Leaves a fresh default config behind, so setters called after Build fill a new object and cannot
// alter the one already handed out. TypeId is not checked here, whereas Read requires it.
std::shared_ptr<InventoryItemPresentationConfig> Builder::Build() {
    return std::exchange(config, std::make_shared<InventoryItemPresentationConfig>());
}

namespace {
// One size variant as data files write it.
struct AuthoredSprite {
    std::string File;
    float MinPixelSize = 0;
    void Read(Platform::Assets::FieldReader& reader) {
        reader.ReadRequired("File", File);
        reader.Read("MinPixelSize", MinPixelSize);
    }
};

// Mirrors the nesting of the data: "Sprite" is an object whose "sprites" field holds the list of
// variants.
struct AuthoredSprites {
    std::vector<AuthoredSprite> sprites;
    void Read(Platform::Assets::FieldReader& reader) { reader.Read("sprites", sprites); }
};
}  // namespace

void InventoryItemPresentationConfig::Read(Platform::Assets::FieldReader& reader) {
    reader.ReadRequired("TypeId", TypeId);
    reader.Read("Singular", Singular);
    reader.Read("Plural", Plural);
    reader.Read("Description", Description);
    reader.Read("TextSpriteTag", TextSpriteTag);
    AuthoredSprites sprites;
    // When the read reports false the block is skipped and Sprite keeps what it held; otherwise
    // the whole set is replaced, not added to.
    if (reader.Read("Sprite", sprites)) {
        // The file name is kept as written and also joined to spriteRoot for the path: with root
        // "data", "icons/a.png" gives "data/icons/a.png". So spriteRoot has to be set before Read,
        // which does not fill it.
        std::vector<UI::MipMappedSpriteConfig::MipMappedSprite> variants;
        variants.reserve(sprites.sprites.size());
        // The renderer decodes each file when it is first drawn; a missing
        // one is a warning and a placeholder then, never a failed load.
        for (const AuthoredSprite& sprite : sprites.sprites)
            variants.emplace_back(Platform::Engine::Sprite::FromFile(sprite.File, (spriteRoot / sprite.File).string()),
                                  sprite.MinPixelSize);
        // Variants are passed on in authored order; nothing is sorted by MinPixelSize here.
        Sprite = UI::MipMappedSpriteConfig(std::move(variants));
    }
    reader.Read("DoNotPresentNegativeAmount", DoNotPresentNegativeAmount);
    ReactiveAssets::ReadAuthoredValue(reader, "PrimaryPresentationColor", PrimaryPresentationColor);
    ReactiveAssets::ReadAuthoredValue(reader, "SecondaryPresentationColor", SecondaryPresentationColor);
}

}  // namespace Halvex::Inventory
