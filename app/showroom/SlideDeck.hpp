#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Coroutine.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/media/PdfDocument.hpp"

namespace Zyvo::Collaboration {

// How a slide screen is fitted to its first page's aspect.
enum class SlideResizeMode : std::int32_t { Fixed = 0, WidthMatchesHeight = 1, HeightMatchesWidth = 2 };

// A slide document as a screen shows it: the document and one page texture sized to its first page. A
// document that could not be opened, or has no pages, is no document: nothing renders and nothing turns.
class SlideDeck {
public:
    static constexpr std::string_view LoadFailedLog = "Failed to load fallback file through StageWebRequest";
    static constexpr std::string_view LoadFailedText = "Failed to load fallback file.";

    // Reads the packaged file through the session's temporary folder into `bytes`; on failure logs, shows
    // the loading-screen text and leaves `bytes` empty. Resumes frame by frame.
    static Engine::Coroutine Fetch(std::string fileName, std::shared_ptr<std::vector<std::uint8_t>> bytes,
                                   Engine::Ref<Engine::Object> context);
    // Opens the bytes, fits `root`, makes the page texture on the renderer's material and renders `page`.
    static std::unique_ptr<SlideDeck> Open(const std::vector<std::uint8_t>& bytes, Engine::Renderer* renderer,
                                           SlideResizeMode mode, Engine::Transform* root, int page,
                                           const Engine::Object* context);
    static void Fit(SlideResizeMode mode, Engine::Transform& root, Engine::Vector2 pageSize);
    // The page after (or before) `page`, wrapping; `page` itself when there are no pages.
    static int Turn(int page, int pageCount, bool next);

    int PageCount() const { return _document ? _document->PageCount() : 0; }
    Engine::Vector2 FirstPageSize() const { return _firstPageSize; }
    Engine::Texture2D* Texture() const { return _texture.Get(); }
    // Renders the page into the texture, the index kept within the document.
    void Render(int page) const;

private:
    std::unique_ptr<Engine::PdfDocument> _document;
    Engine::Ref<Engine::Texture2D> _texture;
    Engine::Vector2 _firstPageSize;
};

}  // namespace Zyvo::Collaboration
