// Work directives and work alerts arrive from the work-instruction back end and its broker: whatever reads
// must write and read back the same, and nothing may crash or grow without bound. Whatever is written must
// read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "isa95/b2mml/WorkInstructionDocuments.hpp"

namespace {

using namespace Zyvo::Isa95::B2MML::v0600;

template <class T>
void RoundTrip(std::string_view text) {
    auto document = ReadJson<T>(text);
    if (!document) return;
    std::string written = WriteJson(*document);
    auto again = ReadJson<T>(written);
    if (!again || !(*again == *document) || WriteJson(*again) != written) std::abort();
}

// Whatever bytes a text holds, the written document reads back, and writes the same again.
void AnyText(std::string_view bytes) {
    TextType text;
    text.Value = std::string(bytes);
    std::string written = WriteJson(text);
    auto back = ReadJson<TextType>(written);
    if (!back || WriteJson(*back) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<WorkDirectiveType>(text);
    RoundTrip<WorkAlertType>(text);
    AnyText(text);
    if (auto reply = ReadStepReply(text); reply && reply->Kind == StepReplyKind::Step) {
        (void)StepKind(reply->Directive);
        if (const auto* node = StepNode(reply->Directive)) {
            for (const auto* part : FindSettings(node->Property, "Part")) {
                if (auto id = SettingText(*part)) (void)PartObjectId(reply->Directive, *id);
            }
        }
    }
    return 0;
}
