#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "core/Exceptions.hpp"
#include "simulation/connectivity/messages/DefFileHandler.hpp"
#include "simulation/connectivity/messages/FieldTable.hpp"
#include "simulation/connectivity/messages/LookUpAdministration.hpp"
#include "simulation/connectivity/messages/MessageBaseBuilder.hpp"
#include "simulation/connectivity/messages/ReaderWriterFactory.hpp"
#include "simulation/connectivity/tests/CommTestSupport.hpp"
#include "simulation/connectivity/tests/data/generated/Command.hpp"
#include "simulation/connectivity/tests/data/generated/DemoMessageDispatcher.hpp"
#include "simulation/connectivity/tests/data/generated/Header.hpp"
#include "simulation/connectivity/tests/data/generated/Status.hpp"

using namespace Zyvo::Util::Messages;
using Bytes = std::vector<std::uint8_t>;

namespace {
std::string Describe(const BaseMessageDataStructure& record);

// Every record published, as a line of text, whatever its type.
struct Journal : Zyvo::Messages::Demo::DemoMessageDispatcher {
    Journal() {
        MessageStatus.Add([this](const auto& record, MessageBuffer&) { lines.push_back(Describe(*record)); });
        MessageCommand.Add(
            [this](const auto& record, MessageBuffer&) { lines.push_back(Describe(*record)); });
    }
    std::vector<std::string> lines;
};

void Journalise(MessageDispatcher& dispatcher, const BaseMessageDataStructure& record) {
    if (auto* journal = dynamic_cast<Journal*>(&dispatcher)) journal->lines.push_back(Describe(record));
}

// A 5-byte telegram: 0x7E, version 1, a 3-byte value. A 0x7E followed by another version is a near miss.
struct Sync : BaseMessageDataStructure {
    std::int32_t Start{};
    std::int32_t Version{};
    std::int32_t Value{};
    static const FieldTable& Table() {
        static const auto table = FieldTableBuilder<Sync>("Zyvo.Test.Sync")
                                      .Member("Start", &Sync::Start)
                                      .Member("Version", &Sync::Version)
                                      .Member("Value", &Sync::Value)
                                      .Build();
        return *table;
    }
    const FieldTable& GetFieldTable() const override { return Table(); }
    void Publish(MessageDispatcher& dispatcher, MessageBuffer&) override { Journalise(dispatcher, *this); }
};

// 0xA5 and a text up to ETX: a telegram whose end may never come.
struct Line : BaseMessageDataStructure {
    std::int32_t Start{};
    std::string Text;
    static const FieldTable& Table() {
        static const auto table = FieldTableBuilder<Line>("Zyvo.Test.Line")
                                      .Member("Start", &Line::Start)
                                      .Member("Text", &Line::Text)
                                      .Build();
        return *table;
    }
    const FieldTable& GetFieldTable() const override { return Table(); }
    void Publish(MessageDispatcher& dispatcher, MessageBuffer&) override { Journalise(dispatcher, *this); }
};

// Definitions whose first bytes are worked out differently: a byte that can be ruled out, one that
// cannot because a formula reads "Length" or the first field is wider than a byte, and a first field that
// a fixed repeat of 0 skips.
struct Loose : BaseMessageDataStructure {
    std::int32_t Kind{};
    std::int32_t Count{};
    std::vector<std::int32_t> Items;
    static const FieldTable& Table() {
        static const auto table = FieldTableBuilder<Loose>("Zyvo.Test.Loose")
                                      .Member("Kind", &Loose::Kind)
                                      .Member("Count", &Loose::Count)
                                      .Member("Items", &Loose::Items)
                                      .Build();
        return *table;
    }
    const FieldTable& GetFieldTable() const override { return Table(); }
};

std::string Describe(const BaseMessageDataStructure& record) {
    std::string line = record.GetFieldTable().TypeName();
    for (const FieldMember& member : record.GetFieldTable().Members()) {
        if (member.holdsRecords) {
            RecordPtr nested = member.getRecord(record, 0);
            line += " " + member.name + "{" + (nested ? Describe(*nested) : "") + "}";
        } else if (member.isList) {
            line += " " + member.name + "[" + std::to_string(member.count(record)) + "]";
        } else {
            line += " " + member.name + "=" + member.get(record).ToString();
        }
    }
    return line;
}

// Answers as the mapper does, but the simple way: every byte is asked, and the read reports by errors.
class Plain : public IMessageHandler {
public:
    Plain(std::shared_ptr<ClassDataMapper> mapper, const FieldTable& table)
        : _mapper(std::move(mapper)), _table(table) {}
    int SendMessage(std::span<std::uint8_t> data, const BaseMessageDataStructure& record) override {
        return _mapper->SendMessage(data, record);
    }
    int GetMessage(std::span<const std::uint8_t> data, RecordPtr& record) override {
        record = nullptr;
        try {
            RecordPtr fresh = _table.Create();
            ScopedLookUpEnvironment environment;
            LookUpAdministration::instance().Add("Length", static_cast<double>(data.size()));
            int length = _mapper->ReadValuesIntoObject(data, 0, *fresh);
            record = fresh;
            return length;
        } catch (const std::exception&) {
            return 0;
        }
    }
    bool IsPartialMessage(std::span<const std::uint8_t> data) override {
        try {
            RecordPtr fresh = _table.Create();
            ScopedLookUpEnvironment environment;
            LookUpAdministration::instance().Add("Length", static_cast<double>(data.size()));
            _mapper->ReadValuesIntoObject(data, 0, *fresh);
            return true;
        } catch (const Zyvo::Util::IndexOutOfRangeException&) {
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

private:
    std::shared_ptr<ClassDataMapper> _mapper;
    const FieldTable& _table;
};

class Receiver : public MessageBaseBuilder {
public:
    explicit Receiver(std::vector<std::shared_ptr<IMessageHandler>> handlers)
        : _handlers(std::move(handlers)) {}
    const std::vector<std::string>& Lines() const { return static_cast<Journal&>(messageDispatcher()).lines; }

protected:
    void InitDispatcher() override { _messageDispatcher = std::make_shared<Journal>(); }
    void InitReceivers() override {}
    void InitHandlers() override {
        for (auto& handler : _handlers) addIMessageHandler(handler);
    }
    void InitBufferChecker() override { validator = std::make_shared<EmptyValidator>(); }
    void InitReportBuffer() override {}

private:
    std::vector<std::shared_ptr<IMessageHandler>> _handlers;
};

class ResyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClassDataMapper::Clear();
        std::ifstream file(std::string(ZYVO_SOURCE_DIR) + "/simulation/connectivity/tests/data/demo.def");
        handler.Read(file);
        std::istringstream more(
            "Zyvo.Test.Sync\nStart 1 OneByteToInt Start_==_126\nVersion 1 OneByteToInt Version_==_1\n"
            "Value 1 ThreeByteToInt\n"
            "Zyvo.Test.Line\nStart 1 OneByteToInt Start_==_165\nText 1 (0x03)StringBeforeSeparator\n");
        handler.Read(more);
        using namespace Zyvo::Messages::Demo;
        handler.GetDefinition(std::make_shared<Header>(), factory);
        status = handler.GetDefinition(std::make_shared<Status>(), factory);
        command = handler.GetDefinition(std::make_shared<Command>(), factory);
        sync = handler.GetDefinition(std::make_shared<Sync>(), factory);
        line = handler.GetDefinition(std::make_shared<Line>(), factory);
    }
    void TearDown() override { ClassDataMapper::Clear(); }

    std::shared_ptr<ClassDataMapper> LooseMapper(const std::string& fields) {
        DefFileHandler loose;
        std::istringstream in("Zyvo.Test.Loose\n" + fields);
        loose.Read(in);
        ClassDataMapper::Clear();
        return loose.GetDefinition(std::make_shared<Loose>(), factory);
    }
    static Bytes SyncFrame(int value) {
        return {0x7E, 1, static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value)};
    }

    DefFileHandler handler;
    std::shared_ptr<ReaderWriterFactory> factory = std::make_shared<ReaderWriterFactory>();
    std::shared_ptr<ClassDataMapper> status, command, sync, line;
};
}  // namespace

TEST_F(ResyncTest, TheFirstBytesOfADefinitionRuleOutOnlyWhatCannotBegin) {
    // The first bytes that data long enough may begin with.
    auto firstBytes = [](IMessageHandler& mapper) {
        std::vector<int> bytes;
        Bytes data(300, 0);
        for (int b = 0; b < 256; ++b) {
            data[0] = static_cast<std::uint8_t>(b);
            if (mapper.CanBeginWith(data)) bytes.push_back(b);
        }
        return bytes;
    };
    // A nested first field whose outer validation reads the nested one's value, after the nested record.
    EXPECT_EQ(firstBytes(*status), std::vector<int>{1});
    EXPECT_EQ(firstBytes(*command), std::vector<int>{2});
    EXPECT_EQ(firstBytes(*sync), std::vector<int>{0x7E});
    // Shorter data may still be the beginning of a telegram that has not been read far enough.
    EXPECT_TRUE(status->CanBeginWith(Bytes{5}));
    EXPECT_FALSE(status->CanBeginWith(Bytes{5, 0}));
    EXPECT_TRUE(status->CanBeginWith(Bytes{}));
    struct Case {
        const char* fields;
        std::size_t count;
    } cases[] = {
        {"Kind 1 OneByteToInt Kind_==_Length\n", 256},
        {"Kind 1 TwoByteToInt Kind_==_7\n", 256},
        {"Kind 0 OneByteToInt Kind_==_7\nCount 1 OneByteToInt Count_>_250\n", 5},
        {"Kind 1 OneByteToInt\nCount 1 OneByteToInt Kind_==_3\n", 1},
        {"Kind 1 OneByteToInt\nCount 1 OneByteToInt Count_==_3\n", 256},
        {"Kind 1 OneByteToInt\nKind 1 OneByteToInt Kind_==_3\n", 256},
        {"Kind 2 OneByteToInt Kind_==_3\n", 256},
        {"Kind 1 OneByteToInt\nItems Kind OneByteToInt\nCount 1 OneByteToInt Kind_==_9\n", 1},
        {"Kind 1 OneByteToInt\nItems 1 (0x20)StringBeforeSeparator\nCount 1 OneByteToInt Kind_==_9\n", 256},
        {"Kind 1 OneByteToInt\nItems Count OneByteToInt Kind_==_9\n", 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        auto mapper = LooseMapper(c.fields);
        ASSERT_NE(mapper, nullptr);
        EXPECT_EQ(firstBytes(*mapper).size(), c.count);
    }
}

TEST_F(ResyncTest, AByteRuledOutNeverBeginsATelegram) {
    std::vector<std::shared_ptr<ClassDataMapper>> mappers{status, command, sync, line};
    for (const char* fields :
         {"Kind 0 OneByteToInt Kind_==_7\nCount 1 OneByteToInt Count_>_250\n",
          "Kind 1 OneByteToInt\nItems Kind OneByteToInt\nCount 1 OneByteToInt Kind_==_9\n"})
        mappers.push_back(LooseMapper(fields));
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        Bytes data(1 + random() % 40);
        for (auto& b : data) b = static_cast<std::uint8_t>(random() % 8 == 0 ? random() % 4 : random());
        for (const auto& mapper : mappers) {
            if (!mapper->CanBeginWith(data)) {
                ASSERT_FALSE(mapper->IsPartialMessage(data))
                    << "round " << round << ", mapper " << (&mapper - mappers.data());
            }
        }
    }
}

// The receiver that skips what cannot begin a telegram publishes exactly what one asking at every byte
// publishes, and keeps the same bytes, over streams of telegrams, near misses and garbage in any pieces.
TEST_F(ResyncTest, SkippingGarbageMatchesAskingAtEveryByte) {
    std::vector<std::shared_ptr<IMessageHandler>> fastHandlers;
    std::vector<std::shared_ptr<IMessageHandler>> plainHandlers;
    using namespace Zyvo::Messages::Demo;
    std::vector<std::pair<std::shared_ptr<ClassDataMapper>, const FieldTable*>> types{
        {status, &Status::Table()},
        {command, &Command::Table()},
        {sync, &Sync::Table()},
        {line, &Line::Table()}};
    for (const auto& [mapper, table] : types) {
        fastHandlers.push_back(mapper);
        plainHandlers.push_back(std::make_shared<Plain>(mapper, *table));
    }
    auto fast = MessageBaseBuilder::Create<Receiver>(fastHandlers);
    auto plain = MessageBaseBuilder::Create<Receiver>(plainHandlers);
    fast->SetMaxTelegramLength(64);
    plain->SetMaxTelegramLength(64);

    std::mt19937 random(11);
    const Bytes pieces[] = {
        {1, 16, '0', '2', '1', '5', 'R', 'L', 'i', 'n', 'e', ' ', '4', ' ', ' ', 1, 8},
        {2, 9, 0x12, 0x34, 'g', 'o', ' '},
        {2, 3, 0x12, 0x34},
        SyncFrame(0x123456),
        {0x7E, 2, 0, 0, 1},
        {0xA5, 'o', 'k', 0x03},
        {0xA5, 'n', 'o', 't', ' ', 'y', 'e', 't'},
    };
    for (int round = 0; round < 200; ++round) {
        Bytes stream;
        for (int part = 0; part < 40; ++part) {
            if (random() % 3 == 0) {
                for (int n = random() % 20; n > 0; --n) stream.push_back(static_cast<std::uint8_t>(random()));
            } else {
                const Bytes& piece = pieces[random() % std::size(pieces)];
                stream.insert(stream.end(), piece.begin(), piece.end());
            }
        }
        for (std::size_t at = 0; at < stream.size();) {
            std::size_t size = std::min<std::size_t>(1 + random() % 32, stream.size() - at);
            std::span<const std::uint8_t> chunk(stream.data() + at, size);
            fast->messageBuffer().Add(chunk);
            plain->messageBuffer().Add(chunk);
            at += size;
            ASSERT_EQ(fast->Lines(), plain->Lines()) << "round " << round << " at " << at;
            ASSERT_EQ(fast->messageBuffer().GetData(), plain->messageBuffer().GetData()) << "round " << round;
        }
    }
    EXPECT_GT(fast->Lines().size(), 1000u);
    EXPECT_EQ(fast->DroppedBytes(), plain->DroppedBytes());
    EXPECT_EQ(fast->OverlongTelegrams(), plain->OverlongTelegrams());
}

TEST_F(ResyncTest, AMegabyteOfGarbageIsSkippedAndTheTelegramsAfterItRead) {
    auto receiver = MessageBaseBuilder::Create<Receiver>(std::vector<std::shared_ptr<IMessageHandler>>{sync});
    std::mt19937 random(3);
    Bytes garbage(1 << 20);
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        garbage[i] = static_cast<std::uint8_t>(random());
        // Near misses only: a start byte is never followed by what would complete a telegram.
        if (i > 0 && garbage[i - 1] == 0x7E) garbage[i] = 0;
    }
    garbage.back() = 0;
    Bytes stream = garbage;
    for (int value : {1, 2, 3}) {
        Bytes frame = SyncFrame(value);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    // In the pieces a socket hands over.
    for (std::size_t at = 0; at < stream.size(); at += 1024) {
        receiver->messageBuffer().Add(
            std::span(stream).subspan(at, std::min<std::size_t>(1024, stream.size() - at)));
        ASSERT_LT(receiver->messageBuffer().size(), 5);
    }
    EXPECT_EQ(receiver->Lines(), (std::vector<std::string>{"Zyvo.Test.Sync Start=126 Version=1 Value=1",
                                                           "Zyvo.Test.Sync Start=126 Version=1 Value=2",
                                                           "Zyvo.Test.Sync Start=126 Version=1 Value=3"}));
    EXPECT_EQ(receiver->DroppedBytes(), garbage.size());
    EXPECT_EQ(receiver->messageBuffer().size(), 0);
}

TEST_F(ResyncTest, ATelegramThatNeverEndsIsDroppedAtTheLongestLength) {
    Zyvo::Test::Comm::ScopedLog log;
    auto receiver =
        MessageBaseBuilder::Create<Receiver>(std::vector<std::shared_ptr<IMessageHandler>>{line, sync});
    EXPECT_EQ(receiver->MaxTelegramLength(), MessageBaseBuilder::DefaultMaxTelegramLength);
    EXPECT_THROW(receiver->SetMaxTelegramLength(0), Zyvo::ArgumentOutOfRangeException);
    receiver->SetMaxTelegramLength(4096);

    Bytes endless{0xA5};
    endless.resize(200 * 1024, 'x');
    for (std::size_t at = 0; at < endless.size(); at += 1000) {
        receiver->messageBuffer().Add(
            std::span(endless).subspan(at, std::min<std::size_t>(1000, endless.size() - at)));
        ASSERT_LT(receiver->messageBuffer().size(), 4096 + 1000);
    }
    EXPECT_EQ(receiver->OverlongTelegrams(), 1u);
    EXPECT_TRUE(log->seen.Has("ErrorLog: Dropped a telegram longer than 4096 bytes"));
    EXPECT_EQ(receiver->DroppedBytes(), endless.size());

    // The next telegrams are read, and one complete but too long is dropped too.
    receiver->SetMaxTelegramLength(8);
    Bytes next{0xA5, 'l', 'o', 'n', 'g', 'e', 'r', '!', 0x03, 0xA5, 'o', 'k', 0x03};
    Bytes frame = SyncFrame(9);
    next.insert(next.end(), frame.begin(), frame.end());
    receiver->messageBuffer().Add(next);
    EXPECT_EQ(receiver->Lines(), (std::vector<std::string>{"Zyvo.Test.Line Start=165 Text=ok",
                                                           "Zyvo.Test.Sync Start=126 Version=1 Value=9"}));
    EXPECT_EQ(receiver->OverlongTelegrams(), 2u);
    EXPECT_EQ(receiver->messageBuffer().size(), 0);
}
