/*
 * Feeds JSON bodies to JobOrderStartDto::Read and checks both outcomes: a filled object whose
 * accessors give the self link and the work directive, or an error whose message tells what was
 * refused. A null member counts as unset, while a member of the wrong kind makes the whole read
 * fail.
 */
#include <gtest/gtest.h>

#include "app/work/JobOrderStartDto.hpp"

using Zyvo::Isa95::JobOrder::JobOrderStartDto;

TEST(JobOrderStartReply, ReadsTheSelfLinkAndTheWorkDirective) {
    auto dto = JobOrderStartDto::Read(
        R"({"_links": {"workmaster": {"href": "https://b/wm"}, "self": {"href": "https://b/step"}},
                                          "workDirectiveID": {"value": "WD_7", "schemeID": "x"}, "state": "running"})");
    ASSERT_TRUE(dto) << dto.error().Message;
    EXPECT_EQ(dto->QuaylinkUrl(), "https://b/step");
    EXPECT_EQ(dto->WorkDirectiveID(), "WD_7");
    EXPECT_EQ(dto->_links.size(), 2u);

    // Member names ignore case; the link name does not.
    dto = JobOrderStartDto::Read(
        R"({"_LINKS": {"Self": {"HREF": "https://b/step"}}, "WorkDirectiveId": {"Value": "WD"}})");
    ASSERT_TRUE(dto) << dto.error().Message;
    // The link is stored under "Self" as written, so the lookup of "self" finds nothing, although
    // its address can still be read from the map.
    EXPECT_FALSE(dto->QuaylinkUrl());
    EXPECT_EQ(dto->_links.at("Self").href, "https://b/step");
    EXPECT_EQ(dto->WorkDirectiveID(), "WD");

    dto = JobOrderStartDto::Read(R"({"_links": null, "workDirectiveID": null})");
    ASSERT_TRUE(dto) << dto.error().Message;
    EXPECT_FALSE(dto->QuaylinkUrl());
    EXPECT_FALSE(dto->WorkDirectiveID());
}

TEST(JobOrderStartReply, RefusesWhatIsNotAReply) {
    struct Case {
        std::string body;
        const char* message;
    };
    // The 200 nested arrays are refused for their depth and not for being no object, so depth is
    // judged first. The last body carries 2 << 20 = 2097152 characters to pass the length limit.
    const Case cases[] = {
        {"", "no JSON"},
        {"{\"_links\": {", "no JSON"},
        {"[1, 2]", "the reply is not an object"},
        {R"({"_links": ["self"]})", "_links is not an object"},
        {R"({"_links": {"self": "https://b"}})", "_links.self is not an object"},
        {R"({"_links": {"self": {"href": 7}}})", "_links.self.href is not a text"},
        {R"({"workDirectiveID": "WD"})", "workDirectiveID"},
        {std::string(200, '[') + std::string(200, ']'), "deeper than 64 levels"},
        {"{\"a\": \"" + std::string(2 << 20, 'x') + "\"}", "longer than"},
    };
    for (const Case& c : cases) {
        auto dto = JobOrderStartDto::Read(c.body);
        // Only 40 characters go into the failure text, since one body is over two million long.
        ASSERT_FALSE(dto) << c.body.substr(0, 40);
        EXPECT_NE(dto.error().Message.find(c.message), std::string::npos)
            << c.body.substr(0, 40) << ": " << dto.error().Message;
    }
}
