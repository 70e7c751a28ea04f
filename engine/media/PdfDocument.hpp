#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/Vector2.hpp"
#include "engine/graphics/Texture2D.hpp"

namespace Zyvo::Engine {

// A PDF file whose pages render into textures.
class PdfDocument {
public:
    // Throw IOException naming the file (or "PDF data") when it cannot be read or is locked.
    static std::unique_ptr<PdfDocument> Open(const std::string& path);
    static std::unique_ptr<PdfDocument> Load(std::span<const std::uint8_t> data);
    ~PdfDocument();

    int PageCount() const;
    // Points (1/72 inch); throws ArgumentOutOfRangeException for a bad index (pages count from 0).
    Vector2 PageSize(int page) const;
    // Renders the page scaled to exactly width x height pixels onto a white background. Throws
    // ArgumentOutOfRangeException for a bad index or size, IOException when the page cannot be drawn.
    void RenderPage(int page, Texture2D& into, int width, int height) const;
    // A new texture owned by the engine.
    Texture2D& RenderPage(int page, int width, int height) const;

private:
    struct Impl;
    explicit PdfDocument(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace Zyvo::Engine
