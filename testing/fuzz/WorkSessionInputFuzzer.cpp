// The work session reads the back end's job-start reply and the colour and roles texts of the launch
// statement.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/work/HtmlColor.hpp"
#include "app/work/JobOrderStartDto.hpp"
#include "app/work/PlayerRoles.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto reply = Zyvo::Isa95::JobOrder::JobOrderStartDto::Read(text);
    if (!reply && reply.error().Message.empty()) std::abort();
    if (auto color = Zyvo::Work::ParseHtmlColor(text)) {
        for (float channel : {color->r, color->g, color->b, color->a})
            if (!(channel >= 0.0f && channel <= 1.0f)) std::abort();
    }
    (void)Zyvo::Work::ParsePlayerRoles(text);
    return 0;
}
