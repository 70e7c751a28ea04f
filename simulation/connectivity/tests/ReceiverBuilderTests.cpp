/*
 * Tests the way from raw bytes to typed records and back. Bytes added to a message buffer pass a
 * validator and are offered to handlers, and a completed record publishes itself to a dispatcher.
 * The test builder supplies these parts through the hooks of its base class, while the layout of
 * each record comes from definition text. Most tests use a 4-byte telegram whose records end up in
 * a collector; one uses generated records with typed events. The last two check, byte by byte in
 * places, the stream format in which records are written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/Exceptions.hpp"
#include "simulation/connectivity/messages/DefFileHandler.hpp"
#include "simulation/connectivity/messages/MessageBaseBuilder.hpp"
#include "simulation/connectivity/messages/NrbfRecordWriter.hpp"
#include "simulation/connectivity/messages/ReaderWriterFactory.hpp"
#include "simulation/connectivity/tests/TestRecords.hpp"
#include "simulation/connectivity/tests/data/generated/Command.hpp"
#include "simulation/connectivity/tests/data/generated/DemoMessageDispatcher.hpp"
#include "simulation/connectivity/tests/data/generated/Header.hpp"
#include "simulation/connectivity/tests/data/generated/Status.hpp"

using namespace Zyvo::Util::Messages;
using Bytes = std::vector<std::uint8_t>;

namespace {
// Frame::Publish fills the list directly, so the records stand in the order in which they were
// published.
struct Collector : MessageDispatcher {
    std::vector<RecordPtr> records;
    int depth = 0;
    int deepest = 0;
};

// A 4-byte telegram: 0x7E and a 3-byte value.
struct Frame : BaseMessageDataStructure {
    std::int32_t Start{};
    std::int32_t Value{};
    static const FieldTable& Table() {
        // Built on the first call and shared by all frames afterwards. The definition text in
        // FrameBuilder refers to the type and its fields by these names.
        static const auto table = FieldTableBuilder<Frame>("Zyvo.Test.Frame")
                                      .Member("Start", &Frame::Start)
                                      .Member("Value", &Frame::Value)
                                      .Build();
        return *table;
    }
    const FieldTable& GetFieldTable() const override { return Table(); }
    void Publish(MessageDispatcher& dispatcher, MessageBuffer&) override {
        // The cast is to a reference, so publishing a frame to another kind of dispatcher throws
        // std::bad_cast.
        auto& collector = dynamic_cast<Collector&>(dispatcher);
        collector.deepest = std::max(collector.deepest, ++collector.depth);
        // The frame must already be owned by a shared_ptr, otherwise shared_from_this throws. The
        // stored pointer keeps the record alive after the buffer has moved on.
        collector.records.push_back(shared_from_this());
        --collector.depth;
    }
};

struct RejectAll : IMessageBufferValidator {
    bool IsBufferOK(std::span<const std::uint8_t>) override { return false; }
};

// Says every buffer begins its telegram and never completes one.
struct Stalling : IMessageHandler {
    int SendMessage(std::span<std::uint8_t>, const BaseMessageDataStructure&) override { return 0; }
    int GetMessage(std::span<const std::uint8_t>, RecordPtr& record) override {
        record = nullptr;
        return 0;
    }
    bool IsPartialMessage(std::span<const std::uint8_t>) override { return true; }
};

// Hands the parts given by a test to the base class. The hooks read the members set by the
// constructor, so they can run only once it is done; the tests therefore build through
// MessageBaseBuilder::Create.
class TestBuilder : public MessageBaseBuilder {
public:
    TestBuilder(std::vector<std::shared_ptr<IMessageHandler>> handlers,
                std::shared_ptr<IMessageBufferValidator> check, std::shared_ptr<MessageDispatcher> dispatcher,
                std::ostream* recording = nullptr)
        : _handlers(std::move(handlers)),
          _check(std::move(check)),
          _dispatcher(std::move(dispatcher)),
          _recording(recording) {}

protected:
    void InitDispatcher() override { _messageDispatcher = _dispatcher; }
    void InitReceivers() override {}
    void InitHandlers() override {
        for (auto& handler : _handlers) addIMessageHandler(handler);
        // Each builder also gets a null handler, so every test that uses one shows that null
        // entries are put up with.
        addIMessageHandler(nullptr);
    }
    // The validator may be null; one test relies on that to see Add fail.
    void InitBufferChecker() override { validator = _check; }
    void InitReportBuffer() override {
        // The new stream writes into the caller's own buffer, which must therefore outlive the
        // builder. Without a recording, bufferStream is left as it is.
        if (_recording != nullptr) bufferStream = std::make_unique<std::ostream>(_recording->rdbuf());
    }

private:
    std::vector<std::shared_ptr<IMessageHandler>> _handlers;
    std::shared_ptr<IMessageBufferValidator> _check;
    std::shared_ptr<MessageDispatcher> _dispatcher;
    std::ostream* _recording;
};

class ReceiverBuilderTest : public ::testing::Test {
protected:
    // The mappers keep static state shared by all tests. It is cleared before and after each one
    // so that definitions do not carry over.
    void SetUp() override { ClassDataMapper::Clear(); }
    void TearDown() override { ClassDataMapper::Clear(); }

    // Reads the definitions into the handler first, then returns the mapper for the type of the
    // given record. That mapper can both read and write telegrams.
    std::shared_ptr<ClassDataMapper> Mapper(const RecordPtr& record, const std::string& definitions) {
        std::istringstream in(definitions);
        handler.Read(in);
        return handler.GetDefinition(record, factory);
    }
    std::shared_ptr<TestBuilder> FrameBuilder(std::ostream* recording = nullptr) {
        // The rule on Start demands 126, which is 0x7E, the first byte that Frames writes. A
        // telegram with another first byte is not a frame.
        auto mapper = Mapper(std::make_shared<Frame>(),
                             "Zyvo.Test.Frame\nStart 1 OneByteToInt Start_==_126\nValue 1 ThreeByteToInt\n");
        return MessageBaseBuilder::Create<TestBuilder>(std::vector<std::shared_ptr<IMessageHandler>>{mapper},
                                                       std::make_shared<EmptyValidator>(), collector,
                                                       recording);
    }
    // Frames(3) gives the values 1, 2 and 3. Only the last byte carries the number, so it wraps
    // after 255 and frame 256 has the value 0.
    static Bytes Frames(int count, int from = 1) {
        Bytes data;
        for (int i = from; i < from + count; ++i)
            data.insert(data.end(), {0x7E, 0, 0, static_cast<std::uint8_t>(i)});
        return data;
    }
    std::vector<int> Values() const {
        std::vector<int> values;
        // The cast is unchecked, so this may be used only while the collector holds nothing but
        // frames.
        for (const RecordPtr& r : collector->records)
            values.push_back(std::static_pointer_cast<Frame>(r)->Value);
        return values;
    }

    DefFileHandler handler;
    std::shared_ptr<ReaderWriterFactory> factory = std::make_shared<ReaderWriterFactory>();
    std::shared_ptr<Collector> collector = std::make_shared<Collector>();
};
}  // namespace

TEST_F(ReceiverBuilderTest, BurstsGarbageAndHalves) {
    auto builder = FrameBuilder();
    MessageBuffer& buffer = builder->messageBuffer();
    // All three telegrams are read before Add returns, so the results can be checked at once.
    buffer.Add(Frames(3));
    EXPECT_EQ(Values(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(buffer.size(), 0);

    // The stray byte 0x55 breaks the rule on Start. It is skipped, and the frame behind it is
    // still found.
    Bytes garbage{0x55};
    Bytes next = Frames(1, 4);
    garbage.insert(garbage.end(), next.begin(), next.end());
    buffer.Add(garbage);
    EXPECT_EQ(Values().back(), 4);

    Bytes frame = Frames(1, 5);
    // The two bytes 0x7E and 0 could still become a frame, so they stay in the buffer until the
    // other half arrives.
    buffer.Add(std::span(frame).first(2));
    EXPECT_EQ(Values().size(), 4u);
    EXPECT_EQ(buffer.size(), 2);
    buffer.Add(std::span(frame).subspan(2));
    EXPECT_EQ(Values().back(), 5);
    EXPECT_EQ(buffer.size(), 0);
}

TEST_F(ReceiverBuilderTest, ALargeBurstIsWorkedOffInOrderWithoutNesting) {
    auto builder = FrameBuilder();
    int raises = 0;
    int depth = 0;
    int deepest = 0;
    builder->messageBuffer().BufferChanged.Add([&](MessageBuffer&, const RecordPtr&) {
        ++raises;
        deepest = std::max(deepest, ++depth);
        --depth;
    });
    builder->messageBuffer().Add(Frames(5000));
    ASSERT_EQ(Values().size(), 5000u);
    // Numbering starts at 1, so index 39 holds 40.
    EXPECT_EQ(Values()[39], 40);
    EXPECT_EQ(builder->messageBuffer().size(), 0);
    EXPECT_EQ(deepest, 1);
    EXPECT_GE(raises, 5001);
}

TEST_F(ReceiverBuilderTest, OnlyTheFirstRecordOfAnAddCarriesItsParent) {
    auto builder = FrameBuilder();
    auto parent = std::make_shared<Frame>();
    builder->messageBuffer().Add(Frames(2), parent);
    ASSERT_EQ(collector->records.size(), 2u);
    EXPECT_EQ(collector->records[0]->parent, parent);
    EXPECT_EQ(collector->records[1]->parent, nullptr);
}

TEST_F(ReceiverBuilderTest, ValidatorsAndStallingHandlers) {
    auto rejecting = MessageBaseBuilder::Create<TestBuilder>(std::vector<std::shared_ptr<IMessageHandler>>{},
                                                             std::make_shared<RejectAll>(), collector);
    int raises = 0;
    rejecting->messageBuffer().BufferChanged.Add([&](MessageBuffer&, const RecordPtr&) { ++raises; });
    // The rejected bytes all leave the buffer, with at least one change event for each of the
    // three.
    rejecting->messageBuffer().Add(Bytes{1, 2, 3});
    EXPECT_EQ(rejecting->messageBuffer().size(), 0);
    EXPECT_GE(raises, 3);

    auto stalled = MessageBaseBuilder::Create<TestBuilder>(
        std::vector<std::shared_ptr<IMessageHandler>>{std::make_shared<Stalling>()},
        std::make_shared<EmptyValidator>(), collector);
    // The handler keeps claiming a partial telegram, so nothing is thrown away: 3 and 4 bytes make
    // 7. The complete frame is not read either, as this builder has no handler for it.
    stalled->messageBuffer().Add(Bytes{1, 2, 3});
    stalled->messageBuffer().Add(Frames(1));
    EXPECT_EQ(stalled->messageBuffer().size(), 7);
    EXPECT_TRUE(collector->records.empty());

    auto unchecked = MessageBaseBuilder::Create<TestBuilder>(std::vector<std::shared_ptr<IMessageHandler>>{},
                                                             nullptr, collector);
    // Without a validator Add throws, but the byte has been stored by then and can still be read.
    EXPECT_THROW(unchecked->messageBuffer().Add(Bytes{1}), Zyvo::InvalidOperationException);
    // The buffer stays usable after the failure.
    EXPECT_EQ(unchecked->messageBuffer().size(), 1);
    EXPECT_EQ(unchecked->messageBuffer().GetData(), (Bytes{1}));
}

TEST_F(ReceiverBuilderTest, GeneratedRecordsReachTheirTypedEvents) {
    // The build has to define the macro for the source directory, from which the path to the
    // definitions is made.
    std::ifstream file(std::string(ZYVO_SOURCE_DIR) + "/simulation/connectivity/tests/data/demo.def");
    handler.Read(file);
    using namespace Zyvo::Messages::Demo;
    ASSERT_NE(handler.GetDefinition(std::make_shared<Header>(), factory), nullptr);
    auto status = handler.GetDefinition(std::make_shared<Status>(), factory);
    auto command = handler.GetDefinition(std::make_shared<Command>(), factory);
    auto dispatcher = std::make_shared<DemoMessageDispatcher>();
    std::vector<std::shared_ptr<Status>> statuses;
    std::vector<std::shared_ptr<Command>> commands;
    // The typed events pass on the record in its own type, so no cast is needed. The lists are
    // captured by reference and must exist as long as telegrams are read.
    dispatcher->MessageStatus.Add([&](std::shared_ptr<Status> s, MessageBuffer&) { statuses.push_back(s); });
    dispatcher->MessageCommand.Add(
        [&](std::shared_ptr<Command> c, MessageBuffer&) { commands.push_back(c); });
    auto builder = MessageBaseBuilder::Create<TestBuilder>(
        std::vector<std::shared_ptr<IMessageHandler>>{status, command}, std::make_shared<EmptyValidator>(),
        dispatcher);

    // Sending only reads the record through a const reference, so it may live on the stack, unlike
    // a record that publishes itself.
    Command sent;
    sent.Head = std::make_shared<Header>();
    sent.Head->Kind = 2;
    sent.Head->Size = 9;
    sent.Code = 0x1234;
    sent.Text = "go";
    Bytes out(16, 0);
    int length = command->SendMessage(out, sent);
    ASSERT_EQ(length, 7);
    out.resize(length);
    // Two header bytes, the code with its high byte first and the text filled up to three
    // characters make 7. The header's 9 is written as given and not worked out from the length.
    EXPECT_EQ(out, (Bytes{2, 9, 0x12, 0x34, 'g', 'o', ' '}));

    Bytes received{1, 16, '0', '2', '1', '5', 'R', 'L', 'i', 'n', 'e', ' ', '4', ' ', ' ', 1, 8};
    // The command follows the status in the same Add, and each telegram must reach the handler for
    // its own type.
    received.insert(received.end(), out.begin(), out.end());
    builder->messageBuffer().Add(received);
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0]->Head->Size, 16);
    EXPECT_EQ(statuses[0]->Temperature, 215);
    EXPECT_EQ(statuses[0]->State, u'R');
    // The label keeps its trailing blanks, while the command's text below loses its filler and
    // comes back as "go".
    EXPECT_EQ(statuses[0]->Label, "Line 4  ");
    EXPECT_EQ(statuses[0]->Hide, "");
    EXPECT_EQ(Status::Table().Find("Temperature")->description, "Degrees_\"Celsius\"\\_tenths");
    EXPECT_TRUE(Status::Table().Find("Hide")->hidden);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]->Code, 0x1234);
    EXPECT_EQ(commands[0]->Text, "go");
    EXPECT_EQ(builder->messageBuffer().size(), 0);
}

TEST_F(ReceiverBuilderTest, RecordedRecordsInTheObjectGraphStreamFormat) {
    std::ostringstream recording;
    auto builder = FrameBuilder(&recording);
    // The clock stands still, so the publishing time is known. Both records also get the same
    // time, which helps make their streams equally long for the check at the halfway point.
    Zyvo::ManualWallClock clock(std::chrono::system_clock::time_point(std::chrono::seconds(86400)));
    builder->SetClock(clock);
    builder->messageBuffer().Add(Frames(2));
    // The recording is read only after the builder has been disposed of and has finished writing.
    builder->Dispose();
    std::string bytes = recording.str();
    // The length is given because the header contains zero bytes; without it the string would end
    // at the first one and be empty.
    const std::string header("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00", 17);
    ASSERT_GT(bytes.size(), 2 * header.size());
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    // Library 2 named after the namespace, then class 1 with its members and the base fields.
    EXPECT_EQ(bytes.substr(17, 15), std::string("\x0C\x02\x00\x00\x00\x09Zyvo.Test", 15));
    EXPECT_NE(bytes.find("\x0FZyvo.Test.Frame\x04\x00\x00\x00\x05Start\x05Value"), std::string::npos);
    EXPECT_NE(bytes.find("BaseMessageDataStructure+publishingTime"), std::string::npos);
    // Two complete streams, each ending in the end marker.
    EXPECT_EQ(bytes.find(header, 1), bytes.size() / 2);
    EXPECT_EQ(bytes[bytes.size() / 2 - 1], '\x0B');
    EXPECT_EQ(bytes.back(), '\x0B');
    EXPECT_EQ(collector->records[0]->publishingTime, clock.LocalNow());
}

TEST(NrbfRecordWriterTest, NestedRecordsListsAndSharedObjects) {
    using Zyvo::Test::Records::Point;
    using Zyvo::Test::Records::Shape;
    auto corner = std::make_shared<Point>();
    corner->X = 7;
    Shape shape;
    shape.Corners = 2;
    // Both entries are the same pointer, so the writer has to recognise the object and not merely
    // equal values.
    shape.Points = {corner, corner};
    shape.Centre = nullptr;
    std::ostringstream out;
    WriteNrbfRecord(out, shape);
    std::string bytes = out.str();
    // The point is written once and referred to the second time; the empty centre is a null object.
    std::size_t first = bytes.find("Zyvo.Test.Records.Point");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(bytes.find("Zyvo.Test.Records.Point", first + 1), std::string::npos);
    // Shape is object 1 in library 2; the list is array 3 of two elements, the point object 4.
    EXPECT_NE(bytes.find(std::string("\x10\x03\x00\x00\x00\x02\x00\x00\x00\x05\x04\x00\x00\x00", 14)),
              std::string::npos);
    // The second element is only 0x09 and the id 4. The 0x0A right behind it stands for the null
    // centre.
    EXPECT_NE(bytes.find(std::string("\x09\x04\x00\x00\x00\x0A", 6)), std::string::npos);
    EXPECT_EQ(bytes.back(), '\x0B');
}
