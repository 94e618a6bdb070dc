#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/render/IRenderer.h"
#include "platform/engine/render/Rasterizer.h"
#include "platform/engine/render/TextCache.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/Sprite.h"

namespace Platform::Engine {
class Label;
class Image;
}  // namespace Platform::Engine

namespace Platform::Engine::Render {

struct RenderStats {
    std::size_t sprites = 0;
    std::size_t images = 0;
    std::size_t labels = 0;
    std::size_t pixels = 0;
};

// Draws on the CPU. Each frame: the layout pass, one walk of the object tree
// (DrawList), the main camera's background, the world sprites, then the
// canvases. The window and the screenshots both show its image, so they are
// the same picture.
//
// Sprites from files are decoded once (a missing or corrupt file is one
// warning and a placeholder from then on); texts are laid out and
// rasterised once per distinct text and size (TextCache). Without its font
// the renderer logs one error and draws no text.
class SoftwareRenderer final : public IRenderer {
public:
    explicit SoftwareRenderer(FontFiles fonts = {});

    // Hangs the text measurer on the engine so layout measures text as it
    // is drawn.
    void AttachTo(Engine& engine);

    void Render(Engine& engine, RgbaImage& target) override;

    TextCache& Text() { return *text; }
    const RenderStats& Stats() const { return stats; }

private:
    void DrawSprites(Engine& engine, RgbaImage& target);
    void DrawElement(Engine& engine, RgbaImage& target, const UIElement& element);
    void DrawImage(Engine& engine, RgbaImage& target, const UIElement& element, const Image& image, Quad quad);
    void DrawLabel(Engine& engine, RgbaImage& target, const UIElement& element, const Label& label, Quad quad);
    // The pixels of a sprite, decoding its file on first use; the placeholder
    // when it has none.
    TextureView TextureOf(Engine& engine, Sprite& sprite, Rect& uv);

    std::shared_ptr<TextCache> text;
    DrawList drawList;
    std::unordered_map<std::string, std::shared_ptr<const SpritePixels>> decoded;  // null: failed
    SpritePixels placeholder;
    RenderStats stats;
    bool fontErrorLogged = false;
};

}  // namespace Platform::Engine::Render
