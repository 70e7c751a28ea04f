/*
 * Builds the xAPI statements that record a user's note on a model part. The actor and the main
 * activity come from the launch statement, so the note is filed under the same learner and
 * activity. CreateAnnotationStatement and CreateAnnotationWithImageStatement both start from
 * CreateAnnotationStatementBuilder, so the two kinds differ just in the attachment. The photo's
 * bytes stay out of the statement, which carries their length and hash instead.
 */
#include "app/work/TrekorerXapiStatementFactory.hpp"

#include "app/work/WorkVocabulary.hpp"
#include "portal/Hs256.hpp"
#include "portal/UrlText.hpp"
#include "portal/XapiExtensions.hpp"

namespace Zyvo::Work {

using Portal::Xapi::Statement;

Statement TrekorerXapiStatementFactory::CreateAnnotationStatementBuilder(std::string_view partName,
                                                                         std::string_view noteText) const {
    const Statement& launch = Launch();
    Statement statement;
    statement.actor = launch.actor;
    statement.verb = CreateXapiVerb("commented");
    // The part name goes into the address escaped, so that no character of it can change the address's shape.
    statement.object =
        CreateCustomActivity(Vocabulary::Trekora("/api/v1/materials/") + Portal::EscapeDataString(partName),
                             Vocabulary::MaterialType, std::string(partName));

    Portal::Xapi::Context context;
    Portal::Xapi::ContextActivities activities;
    activities.category.push_back(Portal::Xapi::Activity{Vocabulary::TrekoraCategory, std::nullopt});
    activities.parent.push_back(CreateCustomActivity(Vocabulary::Trekora("/api/v1/productdesigns/568"),
                                                     Vocabulary::ActivityStreamsProduct, "mock name"));
    // Without a main activity in the launch statement the grouping stays empty and the note is
    // still built.
    if (const Portal::Xapi::Activity* main = Portal::XapiExtensions::GetMainActivity(launch))
        activities.grouping.push_back(*main);
    context.contextActivities = std::move(activities);
    context.extensions = GetDefaultExtensions();
    statement.context = std::move(context);

    Portal::Xapi::Result result;
    // The note travels as a result extension keyed by its IRI, not as the result's response text.
    result.extensions[Vocabulary::OpenLearningComment] = std::string(noteText);
    statement.result = std::move(result);
    statement.timestamp = Now();
    return statement;
}

Statement TrekorerXapiStatementFactory::CreateAnnotationStatement(std::string_view partName,
                                                                  std::string_view noteText) const {
    return CreateAnnotationStatementBuilder(partName, noteText);
}

std::pair<Statement, std::string> TrekorerXapiStatementFactory::CreateAnnotationWithImageStatement(
    std::string_view partName, std::string_view noteText, std::span<const std::uint8_t> imageBytes) const {
    Statement statement = CreateAnnotationStatementBuilder(partName, noteText);
    std::string hash = ComputeSha256Hash(imageBytes);
    Portal::Xapi::Attachment attachment;
    attachment.usageType = Vocabulary::SupportingMediaUsage;
    attachment.display["en-US"] = "Test Note";
    // The same media type as the part that carries the bytes.
    attachment.contentType = "image/jpeg";
    // Length and hash describe the bytes exactly as passed in, so a photo that is encoded again
    // afterwards would no longer match the attachment.
    attachment.length = static_cast<std::int64_t>(imageBytes.size());
    attachment.sha2 = hash;
    statement.attachments.push_back(std::move(attachment));
    // The attachment holds its own copy of the hash, so this one can be moved out.
    return {std::move(statement), std::move(hash)};
}

std::string TrekorerXapiStatementFactory::ComputeSha256Hash(std::span<const std::uint8_t> bytes) {
    return Portal::Sha256Hex(bytes);
}

}  // namespace Zyvo::Work
