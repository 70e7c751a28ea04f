/*
 * Opens PDFs through poppler and draws single pages into RGBA textures. Open and Load each build
 * an Impl, fill it and hand it to the private constructor only once the document has loaded and
 * proved unlocked, so the other methods can use the document without a null check. Drawing goes
 * from PageSize, which validates the index, to a resolution per axis, a poppler image and a
 * flipped pixel copy. The overload that returns a texture wraps the one that fills an existing
 * texture.
 */
#include "engine/media/PdfDocument.hpp"

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <climits>
#include <cstring>
#include <vector>

#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"

namespace Zyvo::Engine {

struct PdfDocument::Impl {
    std::unique_ptr<poppler::document> document;
    // load_from_raw_data reads from the caller's bytes for the document's life.
    std::vector<char> bytes;
};

PdfDocument::PdfDocument(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defaulted here and not in the header, because unique_ptr can delete Impl only where its
// definition is complete.
PdfDocument::~PdfDocument() = default;

std::unique_ptr<PdfDocument> PdfDocument::Open(const std::string& path) {
    auto impl = std::make_unique<Impl>();
    impl->document.reset(poppler::document::load_from_file(path));
    if (!impl->document) throw IOException("The PDF file \"" + path + "\" cannot be read.");
    if (impl->document->is_locked()) throw IOException("The PDF file \"" + path + "\" is locked.");
    // A plain new, since make_unique cannot reach the private constructor.
    return std::unique_ptr<PdfDocument>(new PdfDocument(std::move(impl)));
}

std::unique_ptr<PdfDocument> PdfDocument::Load(std::span<const std::uint8_t> data) {
    // poppler takes the length as an int, so a span longer than INT_MAX is refused before the cast
    // below could overflow.
    if (data.empty() || data.size() > static_cast<std::size_t>(INT_MAX))
        throw IOException("The PDF data is empty.");
    auto impl = std::make_unique<Impl>();
    // The copy must be in place before poppler gets its pointer, and must not be resized
    // afterwards. The caller may free its own data once Load returns.
    impl->bytes.assign(data.begin(), data.end());
    impl->document.reset(
        poppler::document::load_from_raw_data(impl->bytes.data(), static_cast<int>(impl->bytes.size())));
    if (!impl->document) throw IOException("The PDF data cannot be read.");
    if (impl->document->is_locked()) throw IOException("The PDF data is locked.");
    return std::unique_ptr<PdfDocument>(new PdfDocument(std::move(impl)));
}

int PdfDocument::PageCount() const { return _impl->document->pages(); }

Vector2 PdfDocument::PageSize(int page) const {
    if (page < 0 || page >= PageCount())
        throw ArgumentOutOfRangeException::For("The PDF page index is out of range.");
    std::unique_ptr<poppler::page> p(_impl->document->create_page(page));
    if (!p) throw IOException("The PDF page cannot be read.");
    poppler::rectf box = p->page_rect();
    return {static_cast<float>(box.width()), static_cast<float>(box.height())};
}

void PdfDocument::RenderPage(int page, Texture2D& into, int width, int height) const {
    if (width < 1 || height < 1 || width > 16384 || height > 16384) {
        throw ArgumentOutOfRangeException::For("The page's pixel size must be between 1 and 16384.");
    }
    // Also checks the page index, so a bad one throws before anything is drawn.
    Vector2 size = PageSize(page);
    std::unique_ptr<poppler::page> p(_impl->document->create_page(page));
    poppler::page_renderer renderer;
    renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
    renderer.set_render_hint(poppler::page_renderer::text_antialiasing, true);
    renderer.set_image_format(poppler::image::format_argb32);
    renderer.set_paper_color(0xFFFFFFFF);
    // At 72 dpi one point is one pixel, so a page 595 points wide drawn 1190 pixels wide needs 72
    // * 1190 / 595 = 144 dpi. Each axis has its own resolution, so the page stretches if the
    // proportions differ. The max avoids dividing by zero for an empty page box.
    double xres = 72.0 * width / std::max(1.0f, size.x), yres = 72.0 * height / std::max(1.0f, size.y);
    poppler::image image = renderer.render_page(p.get(), xres, yres, 0, 0, width, height);
    if (!image.is_valid()) throw IOException("The PDF page cannot be drawn.");

    // The texture changes only after the drawing succeeded; the exceptions thrown above leave it
    // as it was.
    into.Reinitialize(width, height, TextureFormat::RGBA32);
    // Starts opaque white, so pixels stay white where poppler's image is smaller than asked for.
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                Color32(255, 255, 255, 255));
    const char* data = image.const_data();
    for (int y = 0; y < std::min(height, image.height()); ++y) {
        // The image's first row is the top of the page; textures start at the bottom.
        const char* row = data + static_cast<std::ptrdiff_t>(y) * image.bytes_per_row();
        // With a height of 100, image row 0 goes to texture row 99 and image row 99 to row 0.
        Color32* out =
            pixels.data() + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width);
        for (int x = 0; x < std::min(width, image.width()); ++x) {
            std::uint32_t argb;
            // Each pixel is one native 32-bit value with alpha in the top byte: 0xFF112233 gives
            // red 0x11, green 0x22, blue 0x33 and alpha 0xFF. The memcpy reads it without
            // alignment or aliasing trouble.
            std::memcpy(&argb, row + x * 4, 4);
            out[x] = {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                      static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
        }
    }
    into.SetPixels32(pixels);
    into.Apply();
}

Texture2D& PdfDocument::RenderPage(int page, int width, int height) const {
    // The 1 x 1 size is a placeholder that the other overload replaces. If drawing throws, the
    // unique_ptr frees the texture before the engine has adopted it.
    auto texture = std::make_unique<Texture2D>(1, 1);
    RenderPage(page, *texture, width, height);
    // Pages count from 0 but the name counts from 1: page 0 becomes "PDF page 1".
    texture->SetName("PDF page " + std::to_string(page + 1));
    return static_cast<Texture2D&>(Assets::Adopt(std::move(texture)));
}

}  // namespace Zyvo::Engine
