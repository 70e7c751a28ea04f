#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Zyvo::Engine {
class RenderTexture;
}

namespace Zyvo::FrontEnd {

// The pictures a run writes: what the screen shows (the player's camera with the overlay menus over it) at
// chosen frames, as PNG files. A snapshot without a frame is taken once the run has ended.
class Snapshots {
public:
    // --snapshot FILE
    void Add(std::filesystem::path file);
    // --at FRAME, for the snapshot named just before; false when there is none or it has its frame already.
    bool SetFrameOfLast(int frame);
    bool Empty() const { return _shots.empty(); }

    // Whether a snapshot is due at the end of that frame (the screen must be drawn in it).
    bool DueAt(int frame) const;
    // After the frame was drawn: writes the snapshots of that frame from `screen`. Failures go to `errors`.
    void TakeAt(int frame, const Engine::RenderTexture& screen, std::vector<std::string>& errors);
    // After the run of `framesRun` frames: the snapshots without a frame from `screen` (drawn once more for
    // them), and an error for each whose frame the run did not reach.
    void Finish(int framesRun, const Engine::RenderTexture* screen, std::vector<std::string>& errors);
    bool AnyWithoutFrame() const;

private:
    struct Shot {
        std::filesystem::path file;
        std::optional<int> frame;
        bool taken = false;
    };
    std::vector<Shot> _shots;
};

// Draws the screen now, outside the frame loop: every camera that shows on the screen, by depth, and the
// overlay canvases over them.
void DrawScreen();

// Writes the picture as PNG through a temporary file beside it; the error text on failure.
std::optional<std::string> WritePng(const std::filesystem::path& file, const Engine::RenderTexture& picture);

}  // namespace Zyvo::FrontEnd
