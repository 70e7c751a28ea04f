/*
 * Queues the pictures a run is to write and turns each into a PNG, at its own frame or once the
 * run is over. Add and SetFrameOfLast fill the queue; during the run DueAt tells whether the
 * screen has to be drawn, TakeAt writes the entries of that frame, and Finish settles what is
 * left. The `taken` mark lets each entry be handled just once, whether its write worked or not.
 */
#include "apps/common/Snapshot.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/graphics/Camera.hpp"
#include "engine/graphics/ImageCodec.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Screen.hpp"
#include "engine/ui/CanvasView.hpp"

namespace Zyvo::FrontEnd {

void Snapshots::Add(std::filesystem::path file) { _shots.push_back({std::move(file), std::nullopt}); }

bool Snapshots::SetFrameOfLast(int frame) {
    if (_shots.empty() || _shots.back().frame) return false;
    _shots.back().frame = frame;
    return true;
}

bool Snapshots::DueAt(int frame) const {
    return std::any_of(_shots.begin(), _shots.end(), [&](const Shot& s) { return s.frame == frame; });
}

bool Snapshots::AnyWithoutFrame() const {
    return std::any_of(_shots.begin(), _shots.end(), [](const Shot& s) { return !s.frame; });
}

void Snapshots::TakeAt(int frame, const Engine::RenderTexture& screen, std::vector<std::string>& errors) {
    for (Shot& shot : _shots) {
        // An unset frame compares unequal to any number, so snapshots without a frame are left for
        // Finish.
        if (shot.frame != frame || shot.taken) continue;
        // Marked before the write, so a failure is reported once and Finish does not try the file
        // again.
        shot.taken = true;
        if (auto error = WritePng(shot.file, screen)) errors.push_back(*error);
    }
}

void Snapshots::Finish(int framesRun, const Engine::RenderTexture* screen, std::vector<std::string>& errors) {
    for (Shot& shot : _shots) {
        if (shot.taken) continue;
        shot.taken = true;
        if (shot.frame) {
            errors.push_back("no snapshot " + shot.file.string() + " at frame " +
                             std::to_string(*shot.frame) + ": the run ended after " +
                             std::to_string(framesRun) + " frames");
        } else if (screen) {
            if (auto error = WritePng(shot.file, *screen)) errors.push_back(*error);
        }
    }
}

void DrawScreen() {
    std::vector<Engine::Camera*> cameras = Engine::Camera::allCameras();
    // Stable, so cameras of equal depth keep the order in which the engine lists them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Engine::Camera* a, const Engine::Camera* b) { return a->depth < b->depth; });
    for (Engine::Camera* camera : cameras) {
        if (!camera->TargetTexture()) camera->Render();
    }
    const bool wasOn = Engine::Screen::RenderingEnabled();
    // The overlays are drawn with rendering switched on even in a run that keeps it off; the
    // earlier setting is put back afterwards.
    Engine::Screen::SetRenderingEnabled(true);
    Engine::CanvasView::DrawOverlays();
    Engine::Screen::SetRenderingEnabled(wasOn);
}

std::optional<std::string> WritePng(const std::filesystem::path& file, const Engine::RenderTexture& picture) {
    const std::vector<std::uint8_t> png =
        Engine::detail::EncodePng(picture.Pixels32(), picture.Width(), picture.Height(), false);
    // The bytes go to FILE.part, which is renamed to FILE only when complete, so a failed write
    // leaves an earlier picture as it was.
    std::filesystem::path temporary = file;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Closing flushes what is still buffered, so the check after it also catches a write that
        // fails this late.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return "cannot write the snapshot " + file.string();
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return "cannot write the snapshot " + file.string();
    }
    return std::nullopt;
}

}  // namespace Zyvo::FrontEnd
