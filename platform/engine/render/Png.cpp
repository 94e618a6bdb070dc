/*
 * Converts between RGBA pixels and PNG bytes in memory with libpng's simplified interface, and
 * wraps both directions for files. Writing encodes first, then fills a temporary file and renames
 * it; reading loads the whole file and decodes it. When libpng fails, its message is passed on in
 * a runtime exception and its state is freed first.
 */
#include "platform/engine/render/Png.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/runtime/Exceptions.h"

namespace Platform::Engine::Render::Png {

namespace {

// Even 16384 by 16384 pixels of 4 bytes come to 1073741824 bytes, which still fits 32 bits.
constexpr png_uint_32 MaxSide = 16384;

png_image Describe(const RgbaImage& image) {
    png_image description{};
    description.version = PNG_IMAGE_VERSION;
    description.width = static_cast<png_uint_32>(image.Width());
    description.height = static_cast<png_uint_32>(image.Height());
    description.format = PNG_FORMAT_RGBA;
    return description;
}

}  // namespace

std::vector<std::uint8_t> Encode(const RgbaImage& image) {
    if (image.Width() <= 0 || image.Height() <= 0) throw Runtime::ArgumentException("Cannot encode an empty image");
    png_image description = Describe(image);
    png_alloc_size_t size = 0;
    // With a null buffer libpng only measures, leaving the needed byte count in size. The row
    // stride of 0 means tightly packed rows, top row first.
    if (!png_image_write_to_memory(&description, nullptr, &size, 0, image.Pixels().data(), 0, nullptr)) {
        std::string message = "PNG encoding failed: ";
        message += description.message;
        png_image_free(&description);
        throw Runtime::IOException(message);
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&description, bytes.data(), &size, 0, image.Pixels().data(), 0, nullptr)) {
        std::string message = "PNG encoding failed: ";
        message += description.message;
        png_image_free(&description);
        throw Runtime::IOException(message);
    }
    // The second call sets size to the bytes it really wrote, so the vector is cut to that.
    bytes.resize(size);
    return bytes;
}

void WriteFile(const std::string& path, const RgbaImage& image) {
    // An image that cannot be encoded throws here, before any file is touched.
    std::vector<std::uint8_t> bytes = Encode(image);
    std::string temporary = path + ".tmp";
    {
        // The inner block closes the stream before the rename, so the file is complete and no
        // longer open by then.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw Runtime::IOException("Cannot write the image file " + path);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // Tested after the flush, so that errors held back by buffering, such as a full disk, show
        // up here.
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            throw Runtime::IOException("Cannot write the image file " + path);
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        throw Runtime::IOException("Cannot write the image file " + path + ": " + error.message());
    }
}

SpritePixels Decode(std::span<const std::uint8_t> bytes) {
    png_image description{};
    description.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&description, bytes.data(), bytes.size())) {
        std::string message = "Not a readable PNG image: ";
        message += description.message;
        png_image_free(&description);
        throw Runtime::FormatException(message);
    }
    // Only the header has been read so far, so an excessive size is refused before memory for its
    // pixels is taken.
    if (description.width == 0 || description.height == 0 || description.width > MaxSide ||
        description.height > MaxSide) {
        png_image_free(&description);
        throw Runtime::FormatException("PNG image size out of range");
    }
    // Set between the two read calls, this makes libpng convert palette, grey or 16-bit files to
    // 8-bit RGBA. The buffer size below depends on it: 3 by 2 pixels need 24 bytes.
    description.format = PNG_FORMAT_RGBA;
    SpritePixels pixels;
    pixels.width = static_cast<int>(description.width);
    pixels.height = static_cast<int>(description.height);
    pixels.rgba.resize(PNG_IMAGE_SIZE(description));
    if (!png_image_finish_read(&description, nullptr, pixels.rgba.data(), 0, nullptr)) {
        std::string message = "Corrupt PNG image: ";
        message += description.message;
        png_image_free(&description);
        throw Runtime::FormatException(message);
    }
    return pixels;
}

SpritePixels ReadFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw Runtime::FileNotFoundException("No image file " + path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Runtime::IOException("Cannot read the image file " + path);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return Decode(bytes);
    } catch (const Runtime::FormatException& failure) {
        // Decode sees only bytes, so the path is added here and the exception type kept.
        throw Runtime::FormatException(path + ": " + failure.what());
    }
}

}  // namespace Platform::Engine::Render::Png
