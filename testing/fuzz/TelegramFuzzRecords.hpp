/*
 * Joins two descriptions of the same records into one mapper that the telegram fuzzers share. The
 * field tables tie names to struct members, while the definition text gives each name its count,
 * its codec and an optional check. FrameMapper reads the text, then pairs it with an instance of
 * each record type. The names therefore have to be spelled alike in the tables and in the text.
 */
#pragma once

// Telegram types shared by the telegram fuzzers: a definition that uses most codec kinds, formulas on
// earlier fields and on "Length", lists, a nested record and separators.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "simulation/connectivity/messages/DefFileHandler.hpp"
#include "simulation/connectivity/messages/FieldTable.hpp"
#include "simulation/connectivity/messages/ReaderWriterFactory.hpp"

namespace Zyvo::Fuzz {

using namespace Zyvo::Util::Messages;

struct Part : BaseMessageDataStructure {
    std::int32_t Code{};
    std::string Tag;
    static const FieldTable& Table() {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid for its callers.
        static const auto table = FieldTableBuilder<Part>("Fuzz.Part")
                                      .Member("Code", &Part::Code)
                                      .Member("Tag", &Part::Tag)
                                      .Build();
        return *table;
    }
    const FieldTable& GetFieldTable() const override { return Table(); }
};

struct Frame : BaseMessageDataStructure {
    std::int32_t Kind{};
    std::int32_t Count{};
    std::vector<std::int32_t> Values;
    std::vector<std::shared_ptr<Part>> Parts;
    std::string Label;
    float Reading{};
    char16_t Flag{};
    ByteArray Payload;
    // Carries the HiddenField mark in the table, yet has a line of its own in the definitions
    // below.
    std::int32_t Hide{};

    static const FieldTable& Table() {
        static const auto table = FieldTableBuilder<Frame>("Fuzz.Frame")
                                      .Member("Kind", &Frame::Kind)
                                      .Member("Count", &Frame::Count)
                                      .Member("Values", &Frame::Values)
                                      .Member("Parts", &Frame::Parts)
                                      .Member("Label", &Frame::Label)
                                      .Member("Reading", &Frame::Reading)
                                      .Member("Flag", &Frame::Flag)
                                      .Member("Payload", &Frame::Payload)
                                      .Member("Hide", &Frame::Hide, Zyvo::Field::HiddenField{})
                                      .Build();
        return *table;
    }
    const FieldTable& GetFieldTable() const override { return Table(); }
};

// Columns are name, count, codec and optional check, with underscores in place of blanks inside a
// formula. Kind and Count stand before the lines that compute with them: Count 3 asks for 3 * 2 =
// 6 Values, and Kind 4 asks for 4 - 1 = 3 Parts. The check Kind > 0 keeps that second count from
// going negative. Payload comes last because its codec takes the remaining bytes.
inline const char* const FrameDefinitions =
    "Fuzz.Part\n"
    "Code 1 TwoHexByteToInt\n"
    "Tag 1 StringBeforeSeparator(;)\n"
    "Fuzz.Frame\n"
    "Kind 1 OneByteToInt Kind_>_0\n"
    "Count 1 IntBeforeSeparator(,) Count_<>_0\n"
    "Values Count_*_2 DWORDToInt\n"
    "Parts Kind_-_1 class:Fuzz.Part\n"
    "Label 1 (6,0x2E,true)FixedSizedPaddedString\n"
    "Reading 1 (7,2)FixedSizedFloat\n"
    "Flag 1 OneByteToChar Flag_==_70\n"
    "Hide 1 (3)FixedSizedInt\n"
    "Payload Length_>_40 VABytesToTheEnd\n";

// The mappers of Part and Frame, registered once.
inline std::shared_ptr<ClassDataMapper> FrameMapper() {
    // The initialiser runs once, even if several threads arrive together, and later calls get the
    // same mapper.
    static std::shared_ptr<ClassDataMapper> mapper = [] {
        DefFileHandler handler;
        std::istringstream in(FrameDefinitions);
        handler.Read(in);
        auto factory = std::make_shared<ReaderWriterFactory>();
        // Part goes in before Frame, whose Parts line refers to class:Fuzz.Part; the factory
        // passed to both calls is what they share.
        handler.GetDefinition(std::make_shared<Part>(), factory);
        return handler.GetDefinition(std::make_shared<Frame>(), factory);
    }();
    return mapper;
}

}  // namespace Zyvo::Fuzz
