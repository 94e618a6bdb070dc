#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/render/IRenderer.h"
#include "platform/engine/render/Rasterizer.h"
#include "platform/engine/render/RowBandPool.h"
#include "platform/engine/render/TextCache.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/Sprite.h"

// Drawing:
// Drawing. `DrawList` gathers a frame in one walk of the tree: world
// sprites (sorted by sorting order, then farther z first, then tree order) and
// each root canvas's graphics in tree order. `Render::SoftwareRenderer` draws
// it into an `RgbaImage` on the CPU (nearest sampling, straight alpha, a pixel
// is covered when its centre is inside); the window and the screenshots show
// that same image. A frame is gathered first (every quad mapped to the
// screen) and then drawn in bands of rows on a few threads, each band in
// draw order, so the picture is the same whatever the thread count. Sprites
// are decoded once (`Png`), a missing or corrupt file
// is one warning and a magenta placeholder. Text: `RichText` reads the tags;
// `TextCache` lays out with the font's unhinted advances (so a text measured
// at one size is the same text scaled at another) and rasterises once per
// distinct text, pixel size, style, wrap width and alignment; least recently
// used rasters beyond 512 go after 120 frames unused. The cache is also the
// engine's `ITextMeasurer`, so `Label` preferred sizes match what is drawn;
// without a font (DejaVu Sans from fonts-dejavu-core) labels estimate, one
// error is logged and no text is drawn.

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
    // The machine's cores, at most 8.
    static constexpr int AllCores = 0;

    // `drawThreads` counts the calling thread; 1 draws on it alone.
    explicit SoftwareRenderer(FontFiles fonts = {}, int drawThreads = AllCores);

    // Hangs the text measurer on the engine so layout measures text as it
    // is drawn.
    void AttachTo(Engine& engine);

    void Render(Engine& engine, RgbaImage& target) override;

    TextCache& Text() { return *text; }
    int DrawThreads() const { return bands.Threads(); }
    const RenderStats& Stats() const { return stats; }

private:
    void DrawSprites(Engine& engine, RgbaImage& target);
    void DrawElement(Engine& engine, RgbaImage& target, const UIElement& element);
    void DrawImage(Engine& engine, RgbaImage& target, const UIElement& element, const Image& image, Quad quad);
    void DrawLabel(Engine& engine, RgbaImage& target, const UIElement& element, const Label& label, Quad quad);
    // The pixels of a sprite, decoding its file on first use; the placeholder
    // when it has none.
    TextureView TextureOf(Engine& engine, Sprite& sprite, Rect& uv);
    // Adds a quad to the frame; the texture's pixels must live until the
    // frame is drawn.
    void Queue(const RgbaImage& target, const TextureView* texture, const Quad& quad);
    // Draws the gathered frame over the background, band by band.
    void DrawQueued(RgbaImage& target, Color background);

    std::shared_ptr<TextCache> text;
    DrawList drawList;
    std::unordered_map<std::string, std::shared_ptr<const SpritePixels>> decoded;  // null: failed
    SpritePixels placeholder;
    RenderStats stats;
    bool fontErrorLogged = false;
    std::vector<PreparedQuad> queued;
    std::vector<std::vector<std::uint32_t>> bandQuads;  // indices into queued, per band
    std::vector<std::size_t> bandPixels;
    RowBandPool bands;
};

}  // namespace Platform::Engine::Render
