/*
 * Sends one generated record through the mapper into bytes and back through a receiver, with a
 * field of every member kind. The definition file supplies the field layout, the factory adds the
 * one codec the library lacks, and the receiver's dispatcher hands the decoded record to the test.
 * Comparing the raw bytes in between catches errors that encoding and decoding would make alike
 * and so cancel out.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "every/EveryMessageDispatcher.hpp"
#include "every/Part.hpp"
#include "every/Sample.hpp"
#include "simulation/connectivity/messages/DefFileHandler.hpp"
#include "simulation/connectivity/messages/FieldTable.hpp"
#include "simulation/connectivity/messages/MessageBaseBuilder.hpp"
#include "simulation/connectivity/messages/ReaderWriterFactory.hpp"

using namespace Zyvo::Util::Messages;
using namespace Zyvo::Messages::Every;
using Bytes = std::vector<std::uint8_t>;

namespace {
// One byte as a byte value: the codec of the definition's byte member, which the library does not have.
class RawByte : public IFormatedReaderWriter {
public:
    int Read(std::span<const std::uint8_t> data, int offset, FieldValue& value) override {
        // This has to come before the indexing, because a negative offset would turn into a huge
        // index in the cast to size_t.
        CheckRange(data.size(), offset, 1);
        value = data[static_cast<std::size_t>(offset)];
        return offset + 1;
    }
    int Write(std::span<std::uint8_t> data, int offset, const FieldValue& value) override {
        CheckRange(data.size(), offset, 1);
        data[static_cast<std::size_t>(offset)] = value.As<std::uint8_t>();
        return offset + 1;
    }
    int FixedLength() const override { return 1; }
};

// Answers for the extra keyword first and passes every other name on to the library's factory.
class Factory : public ReaderWriterFactory {
public:
    std::shared_ptr<IFormatedReaderWriter> CreateReader(const std::string& name) override {
        if (name == "RawByte") return std::make_shared<RawByte>();
        return ReaderWriterFactory::CreateReader(name);
    }
};

class Receiver : public MessageBaseBuilder {
public:
    explicit Receiver(std::shared_ptr<ClassDataMapper> mapper) : _mapper(std::move(mapper)) {}
    // The static cast is valid because InitDispatcher below creates exactly this dispatcher type.
    EveryMessageDispatcher& Dispatcher() const {
        return static_cast<EveryMessageDispatcher&>(messageDispatcher());
    }

protected:
    void InitDispatcher() override { _messageDispatcher = std::make_shared<EveryMessageDispatcher>(); }
    void InitReceivers() override {}
    void InitHandlers() override { addIMessageHandler(_mapper); }
    void InitBufferChecker() override { validator = std::make_shared<EmptyValidator>(); }
    void InitReportBuffer() override {}

private:
    std::shared_ptr<ClassDataMapper> _mapper;
};
}  // namespace

// The records the generator wrote for a definition of every member kind compile, carry the definition's
// names and marks, and go through the mapper and a receiver both ways.
TEST(GeneratedRecordsTest, EveryMemberKindRoundTrips) {
    ClassDataMapper::Clear();
    DefFileHandler handler;
    ASSERT_TRUE(handler.Read(std::string(ZYVO_SOURCE_DIR) + "/simulation/connectivity/tests/data/every.def"));
    auto factory = std::make_shared<Factory>();
    // Both definitions must resolve, but only the mapper for Sample is kept: a Part travels inside
    // it as the field Piece.
    ASSERT_NE(handler.GetDefinition(std::make_shared<Part>(), factory), nullptr);
    auto mapper = handler.GetDefinition(std::make_shared<Sample>(), factory);
    ASSERT_NE(mapper, nullptr);
    EXPECT_EQ(Sample::Table().TypeName(), "Zyvo.Messages.Every.Sample");
    EXPECT_EQ(Sample::Table().Find("Label")->description, "A_\"quoted\"_label\\_in_\\\\_one_token");
    EXPECT_TRUE(Sample::Table().Find("Hide")->hidden);

    Sample sent;
    sent.Kind = 5;
    sent.Count = 0xAB;
    sent.Letter = u'Q';
    sent.Level = 12.5f;
    sent.Small = 0xF0;
    sent.Triple = 7;
    sent.Number = -42;
    sent.Piece = std::make_shared<Part>();
    sent.Piece->Code = 0x1234;
    sent.Piece->Tag = "tag1";
    sent.Label = "a label";
    sent.Hide = "x";
    sent.Rest = "to the end";
    Bytes data(128, 0);
    // The buffer is larger than the message. SendMessage returns the length used, and the resize
    // cuts off the unused zeros, which the last field, running to the end, would otherwise take
    // in.
    int length = mapper->SendMessage(data, sent);
    data.resize(static_cast<std::size_t>(length));
    // Count 0xAB is the two hex characters AB, Level is 12.5 in a width of 7, the single Small
    // byte F0 is followed by Triple written three times, Number ends at its semicolon and 12 34 is
    // the Code of the nested Part. "\x05" stands apart from "AB" because those letters would be
    // read as further digits of the escape.
    const std::string text =
        "\x05"
        "AB"
        "Q0012.50\xF0\x07\x07\x07-42;\x12\x34tag1a label;xto the end";
    EXPECT_EQ(std::string(data.begin(), data.end()), text);

    auto receiver = MessageBaseBuilder::Create<Receiver>(mapper);
    std::vector<std::shared_ptr<Sample>> received;
    // The handler has to be attached before any bytes are added, since the record is published
    // while the buffer takes them in.
    receiver->Dispatcher().MessageSample.Add(
        [&](std::shared_ptr<Sample> sample, MessageBuffer&) { received.push_back(std::move(sample)); });
    Bytes garbage{0x01, 0x02};
    // These two bytes form no Sample. They must neither be published nor keep the message added
    // next from being recognised.
    receiver->messageBuffer().Add(garbage);
    receiver->messageBuffer().Add(data);
    ASSERT_EQ(received.size(), 1u);
    const Sample& back = *received[0];
    EXPECT_EQ(back.Kind, 5);
    EXPECT_EQ(back.Count, 0xAB);
    EXPECT_EQ(back.Letter, u'Q');
    EXPECT_FLOAT_EQ(back.Level, 12.5f);
    EXPECT_EQ(back.Small, 0xF0);
    EXPECT_EQ(back.Triple, 7);
    EXPECT_EQ(back.Number, -42);
    ASSERT_NE(back.Piece, nullptr);
    EXPECT_EQ(back.Piece->Code, 0x1234);
    EXPECT_EQ(back.Piece->Tag, "tag1");
    EXPECT_EQ(back.Label, "a label");
    EXPECT_EQ(back.Hide, "");  // hidden: read and published to formulas, never stored
    EXPECT_EQ(back.Rest, "to the end");
    // The mapper data is static, so it is cleared again for the tests that follow in this process.
    ClassDataMapper::Clear();
}
