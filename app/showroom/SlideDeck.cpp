/*
 * Loads a packaged slide document and draws its pages into a single texture. Fetch fills a shared
 * byte buffer over at least one frame; once it has finished, Open turns those bytes into a deck
 * and renders the starting page. After that Turn only computes a page index, and Render draws it.
 * Failure travels as empty bytes and then as a deck with a page count of zero, not as an exception
 * or a null deck.
 */
#include "app/showroom/SlideDeck.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/shell/ui/BaseUIController.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "engine/Application.hpp"
#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "engine/graphics/Material.hpp"

namespace Zyvo::Collaboration {

namespace {

// An empty file gives an empty vector; only a file that cannot be opened or read gives nullopt.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing first makes errors in the buffered part of the write show in the result.
    return static_cast<bool>(out.flush());
}

}  // namespace

// The name and the buffer pointer are taken by value, because the coroutine still uses them after
// it has been suspended.
Engine::Coroutine SlideDeck::Fetch(std::string fileName, std::shared_ptr<std::vector<std::uint8_t>> bytes,
                                   Engine::Ref<Engine::Object> context) {
    bytes->clear();
    // The packaged files are local: the request completes in the next frame.
    co_await Engine::NextFrame();
    std::optional<std::vector<std::uint8_t>> fetched =
        ReadFile(std::filesystem::path(Engine::Application::DataPath()) / fileName);
    if (!fetched) {
        Engine::Console::LogError(LoadFailedLog, context.Get());
        if (Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE())
            ui->SetLoadingText(std::string(LoadFailedText));
        co_return;
    }
    const Work::TrekorerSessionManager* sessions = Work::TrekorerSessionManager::Instance();
    if (sessions && !sessions->TempPath.empty()) {
        const std::filesystem::path copy = std::filesystem::path(sessions->TempPath) / fileName;
        // If the copy cannot be written or read back, the bytes read from the packaged file are
        // kept.
        if (WriteFile(copy, *fetched)) {
            if (auto readBack = ReadFile(copy)) fetched = std::move(readBack);
        }
    }
    *bytes = std::move(*fetched);
}

std::unique_ptr<SlideDeck> SlideDeck::Open(const std::vector<std::uint8_t>& bytes, Engine::Renderer* renderer,
                                           SlideResizeMode mode, Engine::Transform* root, int page,
                                           const Engine::Object* context) {
    auto deck = std::make_unique<SlideDeck>();
    try {
        if (!bytes.empty()) deck->_document = Engine::PdfDocument::Load(bytes);
    } catch (const Exception& e) {
        Engine::Console::LogError(std::string("The slide document cannot be opened: ") + e.what(), context);
    }
    if (deck->PageCount() == 0) {
        // Dropping a document without pages keeps Render from clamping to an upper bound of -1.
        deck->_document.reset();
        return deck;
    }
    const Engine::Vector2 size = deck->_document->PageSize(0);
    deck->_firstPageSize = size;
    if (root) Fit(mode, *root, size);
    Engine::Console::Log("Page size: " + ToText(size.x) + " x " + ToText(size.y), context);
    // The size is cut to whole pixels, so 612.5 x 792 gives 612 x 792, and a side below 1 still
    // gets one pixel.
    auto& texture = Engine::Assets::Create<Engine::Texture2D>(std::max(1, static_cast<int>(size.x)),
                                                              std::max(1, static_cast<int>(size.y)),
                                                              Engine::TextureFormat::RGBA32, false);
    deck->_texture = &texture;
    if (renderer)
        if (Engine::Material* material = renderer->GetMaterial()) material->SetMainTexture(&texture);
    deck->Render(page);
    return deck;
}

void SlideDeck::Fit(SlideResizeMode mode, Engine::Transform& root, Engine::Vector2 pageSize) {
    Engine::Vector3 scale = root.LocalScale();
    // A 1600 x 900 page on a root with y scale 0.9 gets x scale 1.6. A zero page height leaves the
    // scale as it is.
    if (mode == SlideResizeMode::WidthMatchesHeight && pageSize.y > 0)
        scale.x = pageSize.x / pageSize.y * scale.y;
    if (mode == SlideResizeMode::HeightMatchesWidth && pageSize.x > 0)
        scale.y = pageSize.y / pageSize.x * scale.x;
    root.SetLocalScale(scale);
}

int SlideDeck::Turn(int page, int pageCount, bool next) {
    if (pageCount <= 0) return page;
    const int turned = next ? page + 1 : page - 1;
    // The remainder of a negative number is negative in C++, hence the added count: going back
    // from page 0 of 5 gives -1, then 4. Going on from page 4 gives 0.
    return (turned % pageCount + pageCount) % pageCount;
}

void SlideDeck::Render(int page) const {
    Engine::Texture2D* texture = _texture.Get();
    if (!_document || !texture) return;
    // Every page is drawn at the texture's size, which came from the first page. Indexes start at
    // 0, so asking for page 9 of 5 draws page 4.
    _document->RenderPage(std::clamp(page, 0, PageCount() - 1), *texture, texture->Width(),
                          texture->Height());
}

}  // namespace Zyvo::Collaboration
