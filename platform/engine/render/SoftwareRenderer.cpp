/*
 * Draws an engine's scene into an image on the CPU, in two phases. Render updates the layout,
 * builds the draw list and turns world sprites, then canvas elements, into prepared quads;
 * DrawQueued then splits the screen rows into bands that several threads fill at once. Queue order
 * is paint order, so later quads cover earlier ones. Queued quads only point at pixels held by
 * sprites, the placeholder and the text cache, so those must stay in place until DrawQueued
 * returns.
 */
#include "platform/engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/render/Png.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace Platform::Engine::Render {

namespace {

// Rasters not drawn for this many frames may be dropped.
constexpr std::int64_t TextKeepFrames = 120;

SpritePixels MakePlaceholder() {
    // Magenta and black squares: plainly "this picture is missing".
    SpritePixels pixels{8, 8, std::vector<std::uint8_t>(8 * 8 * 4)};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = &pixels.rgba[static_cast<std::size_t>(y * 8 + x) * 4];
            // Squares are 4 pixels wide: x = 3, y = 0 sums to 0 and is magenta, x = 4, y = 0 sums
            // to 1 and is black.
            bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    return pixels;
}

Color MaterialColor(const MaterialPtr& material) {
    return material ? material->MainColor() : Color::White();
}

int DrawThreadCount(int requested) {
    if (requested > 0) return requested;
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
    // The result includes the calling thread, so 8 starts seven workers.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

// Rows per band at least, so a band is worth handing out.
constexpr int MinimumBandRows = 16;

}  // namespace

SoftwareRenderer::SoftwareRenderer(FontFiles fonts, int drawThreads)
    : text(std::make_shared<TextCache>(std::move(fonts))),
      placeholder(MakePlaceholder()),
      bands(DrawThreadCount(drawThreads)) {}

void SoftwareRenderer::AttachTo(Engine& engine) {
    engine.Attach<ITextMeasurer>(std::static_pointer_cast<ITextMeasurer>(text));
}

// Gives a drawable view in every case: the placeholder stands in when pixels are absent or
// malformed. Also sets uv, and stores freshly decoded pixels in the sprite.
TextureView SoftwareRenderer::TextureOf(Engine& engine, Sprite& sprite, Rect& uv) {
    if (!sprite.pixels && !sprite.path.empty()) {
        auto found = decoded.find(sprite.path);
        if (found == decoded.end()) {
            std::shared_ptr<const SpritePixels> pixels;
            try {
                pixels = std::make_shared<const SpritePixels>(Png::ReadFile(sprite.path));
            } catch (const std::exception& failure) {
                engine.Log().Warning("Sprite \"" + sprite.name + "\" could not be loaded (" + failure.what() +
                                     "); drawing a placeholder");
            }
            // A failed load is stored as null, so the file is not read again and the warning comes
            // once per path, not once per frame.
            found = decoded.emplace(sprite.path, std::move(pixels)).first;
        }
        // Decoded once: the sprite keeps the pixels from now on.
        if (found->second) sprite.pixels = found->second;
    }
    uv = {0, 0, 1, 1};
    if (!sprite.pixels || !sprite.pixels->IsValid()) {
        if (sprite.pixels) {
            engine.Log().Warning("Sprite \"" + sprite.name + "\" has malformed pixels; drawing a placeholder");
            // The path goes too; otherwise the next call would take the same malformed pixels from
            // decoded and warn again.
            sprite.pixels.reset();
            sprite.path.clear();
        }
        return {placeholder.rgba.data(), placeholder.width, placeholder.height, 4};
    }
    const SpritePixels& pixels = *sprite.pixels;
    Rect region = sprite.TextureRect();
    float w = static_cast<float>(pixels.width), h = static_cast<float>(pixels.height);
    // A region that is empty or reaches past the picture is ignored and the whole picture shown. A
    // 32 x 32 region at (32, 0) of a 64 x 64 picture gives uv {0.5, 0, 0.5, 0.5}.
    if (region.width > 0 && region.height > 0 && region.XMax() <= w && region.YMax() <= h && region.x >= 0 &&
        region.y >= 0) {
        uv = {region.x / w, region.y / h, region.width / w, region.height / h};
    }
    return {pixels.rgba.data(), pixels.width, pixels.height, 4};
}

void SoftwareRenderer::Render(Engine& engine, RgbaImage& target) {
    stats = {};
    const Screen& screen = Screen::Of(engine);
    if (target.Width() != screen.Width() || target.Height() != screen.Height()) {
        target.Resize(screen.Width(), screen.Height());
    }
    if (!text->HasFont() && !fontErrorLogged) {
        engine.Log().Error("Text is not drawn: " + text->FontError());
        fontErrorLogged = true;
    }
    // Layout comes before the draw list, whose elements carry the rectangles to draw.
    LayoutRebuilder::UpdateAll(engine);
    drawList.Build(engine);

    Color background = drawList.camera != nullptr ? drawList.camera->backgroundColor : Color::Black();

    queued.clear();
    DrawSprites(engine, target);
    for (const CanvasRange& canvas : drawList.canvases) {
        for (std::size_t i = canvas.begin; i < canvas.end; ++i) DrawElement(engine, target, drawList.elements[i]);
    }
    DrawQueued(target, background);
    // Trimmed only after drawing, since queued quads point into the rasters. At frame 500 the
    // limit passed is 380.
    text->Trim(engine.Time().FrameCount() - TextKeepFrames);
}

void SoftwareRenderer::Queue(const RgbaImage& target, const TextureView* texture, const Quad& quad) {
    PreparedQuad prepared = PrepareQuad(target, texture, quad);
    // Empty quads must stay out: DrawQueued takes y1 - 1 as a quad's last row.
    if (!prepared.empty) queued.push_back(prepared);
}

void SoftwareRenderer::DrawQueued(RgbaImage& target, Color background) {
    const std::uint8_t r = Color::ToByte(background.r), g = Color::ToByte(background.g),
                       b = Color::ToByte(background.b);
    const int height = target.Height();
    // Four bands per thread even out costly rows, but no band gets fewer than 16 rows unless the
    // whole image is shorter. With 4 threads, 1080 rows give 16 bands and 100 rows give 6.
    const int bandCount = std::clamp(bands.Threads() * 4, 1, std::max(1, height / MinimumBandRows));
    // Bands are screen rows (y upward): band i holds rows [RowOf(i), RowOf(i + 1)).
    auto rowOf = [height, bandCount](int band) { return height * band / bandCount; };
    // Inverse of rowOf. The first guess can be off through integer rounding, so the loops correct
    // it: with 100 rows in 6 bands, row 16 guesses band 0, but band 1 starts at row 16.
    auto bandOf = [&](int row) {
        int band = std::clamp(row * bandCount / std::max(height, 1), 0, bandCount - 1);
        while (band > 0 && rowOf(band) > row) --band;
        while (band + 1 < bandCount && rowOf(band + 1) <= row) ++band;
        return band;
    };
    bandQuads.resize(static_cast<std::size_t>(bandCount));
    for (std::vector<std::uint32_t>& quads : bandQuads) quads.clear();
    for (std::size_t i = 0; i < queued.size(); ++i) {
        const PreparedQuad& quad = queued[i];
        // A quad is listed in each band it reaches. Going through queued in order keeps every
        // band's list in paint order.
        for (int band = bandOf(quad.y0), last = bandOf(quad.y1 - 1); band <= last; ++band)
            bandQuads[static_cast<std::size_t>(band)].push_back(static_cast<std::uint32_t>(i));
    }
    // One slot per band lets threads count without a lock; the sum is taken after Run returns.
    bandPixels.assign(static_cast<std::size_t>(bandCount), 0);
    // Each band clears its rows, then draws the quads that reach them in
    // frame order.
    bands.Run(bandCount, [&](int band) {
        const int rowBegin = rowOf(band), rowEnd = rowOf(band + 1);
        const std::size_t rowBytes = static_cast<std::size_t>(target.Width()) * 4;
        // A target without width has no first pixel to copy. Image rows count from the top, hence
        // height - 1 - row: of 100 rows, screen row 0 is image row 99.
        if (rowBegin < rowEnd && rowBytes > 0) {
            // One row of the background, then copies of it.
            std::uint8_t* first = target.Row(height - 1 - rowBegin);
            const std::uint8_t pixel[4] = {r, g, b, 255};
            for (std::size_t x = 0; x < rowBytes; x += 4) std::memcpy(first + x, pixel, 4);
            for (int row = rowBegin + 1; row < rowEnd; ++row)
                std::memcpy(target.Row(height - 1 - row), first, rowBytes);
        }
        std::size_t written = 0;
        for (std::uint32_t index : bandQuads[static_cast<std::size_t>(band)])
            written += DrawQuadRows(target, queued[index], rowBegin, rowEnd);
        bandPixels[static_cast<std::size_t>(band)] = written;
    });
    for (std::size_t written : bandPixels) stats.pixels += written;
}

void SoftwareRenderer::DrawSprites(Engine& engine, RgbaImage& target) {
    Camera* camera = drawList.camera;
    // Without a camera the world sprites are skipped; canvases are still drawn.
    if (camera == nullptr) return;
    Affine2D worldToScreen = camera->WorldToScreenMatrix();
    for (const WorldSprite& entry : drawList.sprites) {
        SpriteRenderer& renderer = *entry.renderer;
        if (!renderer.sprite) continue;
        Sprite& sprite = *renderer.sprite;
        Quad quad;
        TextureView texture = TextureOf(engine, sprite, quad.uv);
        // Pixels become world units: 64 pixels at 100 per unit are 0.64 wide. A sprite that
        // reports no size takes the texture's.
        float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100;
        float width = (sprite.Width() > 0 ? sprite.Width() : static_cast<float>(texture.width)) / ppu;
        float height = (sprite.Height() > 0 ? sprite.Height() : static_cast<float>(texture.height)) / ppu;
        quad.toScreen = worldToScreen * entry.world;
        // Puts the pivot at the local origin: pivot 0.5 and width 0.64 span -0.32 to 0.32.
        quad.local = {-sprite.pivot.x * width, -sprite.pivot.y * height, width, height};
        quad.color = renderer.color * MaterialColor(renderer.material);
        quad.flipX = renderer.flipX;
        quad.flipY = renderer.flipY;
        Queue(target, &texture, quad);
        ++stats.sprites;
    }
}

void SoftwareRenderer::DrawElement(Engine& engine, RgbaImage& target, const UIElement& element) {
    if (!element.visible) return;
    Graphic& graphic = *element.graphic;
    MaterialPtr material = graphic.GetMaterialForRendering();
    Quad quad;
    quad.toScreen = element.toScreen;
    quad.local = element.rect;
    quad.color = graphic.color * graphic.Tint() * MaterialColor(material);
    quad.color.a *= element.groupAlpha;
    // The inverted mask test replaces the normal clip, so clip is not applied in this branch;
    // outside any mask the element is drawn whole.
    if (material && material->GetInt("_StencilComp", 0) == static_cast<int>(StencilCompare::NotEqual)) {
        // Drawn where the mask above is not.
        if (element.insideMask) {
            quad.outside = true;
            quad.excluded = element.innerMask;
        }
    } else {
        quad.clipped = element.clipped;
        quad.clip = element.clip;
    }
    // Leaving here spares a fully transparent image the decoding of its file and keeps it out of
    // the counts.
    if (quad.color.a <= 0) return;
    if (auto* image = dynamic_cast<const Image*>(&graphic)) {
        DrawImage(engine, target, element, *image, quad);
    } else if (auto* label = dynamic_cast<const Label*>(&graphic)) {
        DrawLabel(engine, target, element, *label, quad);
    }
}

void SoftwareRenderer::DrawImage(Engine& engine, RgbaImage& target, const UIElement&, const Image& image, Quad quad) {
    if (image.type == Image::Type::Filled) {
        quad.fill = {true, image.fillMethod, image.fillOrigin, image.FillAmount(), image.fillClockwise};
    }
    ++stats.images;
    if (!image.sprite) {
        Queue(target, nullptr, quad);
        return;
    }
    TextureView texture = TextureOf(engine, *image.sprite, quad.uv);
    // Shrinks the rectangle to the sprite's proportions and centres it. A square sprite in a 200 x
    // 100 rectangle becomes 100 wide and moves right by 50. The size checks keep zero out of the
    // divisions.
    if (image.preserveAspect) {
        float spriteWidth = image.sprite->Width(), spriteHeight = image.sprite->Height();
        if (spriteWidth > 0 && spriteHeight > 0 && quad.local.width > 0 && quad.local.height > 0) {
            float aspect = spriteWidth / spriteHeight;
            Rect& r = quad.local;
            if (r.width / r.height > aspect) {
                float width = r.height * aspect;
                r.x += (r.width - width) / 2;
                r.width = width;
            } else {
                float height = r.width / aspect;
                r.y += (r.height - height) / 2;
                r.height = height;
            }
        }
    }
    Queue(target, &texture, quad);
}

// Rasterises the text at its size on screen, then divides the raster's measures by pixelScale to
// place it in the element's local units. Up to three layers are queued: plain text, tagged pixels,
// inline sprites.
void SoftwareRenderer::DrawLabel(Engine& engine, RgbaImage& target, const UIElement& element, const Label& label,
                                 Quad quad) {
    if (label.Text().empty() || !text->HasFont()) return;
    // The root of the area scale is one average factor: scales of 2 and 8 give 4.
    float pixelScale = std::sqrt(std::abs(element.toScreen.Determinant()));
    // Written as a negation so that NaN is turned away along with zero.
    if (!(pixelScale > 0)) return;
    const Rect rect = element.rect;
    // The wrap width is in screen pixels to match the font size scaled below; 0 is passed when
    // wrapping is off.
    TextStyle style = label.Style(label.enableWordWrapping ? rect.width * pixelScale : 0);
    style.fontSize *= pixelScale;
    const TextRaster* raster = text->Raster(label.Text(), style, label.horizontalAlignment, engine.Time().FrameCount());
    if (raster == nullptr) return;
    ++stats.labels;

    float blockWidth = raster->blockWidth / pixelScale, blockHeight = raster->blockHeight / pixelScale;
    float share = label.horizontalAlignment == HorizontalAlignment::Left     ? 0
                  : label.horizontalAlignment == HorizontalAlignment::Center ? 0.5f
                                                                             : 1.0f;
    // share splits the spare width: with 200 for a block of 80, centre starts at 60 and right at
    // 120.
    float left = rect.x + (rect.width - blockWidth) * share;
    // top is the block's upper edge, with y upward. Middle in a height of 100 with a block of 40
    // gives rect.y + 70, leaving 30 above and below.
    float top = label.verticalAlignment == VerticalAlignment::Top      ? rect.YMax()
                : label.verticalAlignment == VerticalAlignment::Middle ? rect.y + (rect.height + blockHeight) / 2
                                                                       : rect.y + blockHeight;
    // The raster has a border around the text block; growing the quad by it keeps the block itself
    // at left and top.
    float margin = static_cast<float>(raster->margin) / pixelScale;
    quad.local = {left - margin, top + margin - static_cast<float>(raster->height) / pixelScale,
                  static_cast<float>(raster->width) / pixelScale, static_cast<float>(raster->height) / pixelScale};
    if (label.overflowMode == TextOverflow::Truncate) {
        Rect bounds = ScreenBounds(element.toScreen, rect);
        // Intersecting keeps a mask's clip in force; truncation can only narrow it.
        quad.clip = quad.clipped ? Rect::Intersect(quad.clip, bounds) : bounds;
        quad.clipped = true;
    }
    Color labelColor = quad.color;
    TextureView coverage{raster->coverage.data(), raster->width, raster->height, 1};
    Queue(target, &coverage, quad);
    if (!raster->tagged.empty()) {
        TextureView tagged{raster->tagged.data(), raster->width, raster->height, 4};
        // Tagged pixels bring their own colours, so only the label's alpha applies. labelColor
        // keeps that alpha after quad.color is overwritten.
        quad.color = Color{1, 1, 1, labelColor.a};
        Queue(target, &tagged, quad);
    }
    if (raster->sprites.empty()) return;
    // The label's own atlas wins over the engine's.
    const SpriteAtlas* atlas = label.spriteAsset ? label.spriteAsset.get() : engine.Find<SpriteAtlas>();
    if (atlas == nullptr) return;
    for (const PlacedSprite& placed : raster->sprites) {
        SpritePtr sprite = atlas->Find(raster->spriteNames[placed.nameIndex]);
        if (!sprite) continue;
        // The copy inherits the label's clip and mask settings; uv, rectangle and colour are
        // replaced.
        Quad spriteQuad = quad;
        TextureView texture = TextureOf(engine, *sprite, spriteQuad.uv);
        float size = placed.size / pixelScale;
        // placed.top counts down from the block's top, while a rectangle starts at its lower edge,
        // so size is subtracted too. With top 70, scale 2, placed.top 10 and placed.size 20, y is
        // 70 - 5 - 10 = 55.
        spriteQuad.local = {left + placed.x / pixelScale, top - placed.top / pixelScale - size, size, size};
        spriteQuad.color = Color{1, 1, 1, labelColor.a * placed.alpha};
        Queue(target, &texture, spriteQuad);
    }
}

}  // namespace Platform::Engine::Render
