#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "core/Exceptions.hpp"
#include "simulation/connectivity/messages/DefFileHandler.hpp"
#include "simulation/connectivity/messages/ReaderWriterFactory.hpp"
#include "simulation/connectivity/tests/TestRecords.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using namespace Zyvo::Util::Messages;
using namespace Zyvo::Test::Records;
using Bytes = std::vector<std::uint8_t>;

namespace {
class ClassDataMapperTest : public ::testing::Test {
protected:
    void SetUp() override { ClassDataMapper::Clear(); }
    void TearDown() override { ClassDataMapper::Clear(); }

    std::shared_ptr<ClassDataMapper> Mapper(const RecordPtr& record, const std::string& definitions) {
        std::istringstream in(definitions);
        handler.Read(in);
        return handler.GetDefinition(record, factory);
    }
    template <class R>
    static std::shared_ptr<R> Read(ClassDataMapper& mapper, const Bytes& data, int* length = nullptr) {
        RecordPtr record;
        int got = mapper.GetMessage(data, record);
        if (length != nullptr) *length = got;
        return std::static_pointer_cast<R>(record);
    }

    DefFileHandler handler;
    std::shared_ptr<ReaderWriterFactory> factory = std::make_shared<ReaderWriterFactory>();
};

const char* const CountedDefinition =
    "Zyvo.Test.Records.Counted\n"
    "Count 1 OneByteToInt\n"
    "Items Count OneByteToInt\n";
}  // namespace

TEST_F(ClassDataMapperTest, RepeatCountsFromEarlierFields) {
    auto mapper = Mapper(std::make_shared<Counted>(), CountedDefinition);
    ASSERT_NE(mapper, nullptr);
    int length = 0;
    auto record = Read<Counted>(*mapper, Bytes{3, 10, 11, 12, 99}, &length);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(record->Items, (std::vector<std::int32_t>{10, 11, 12}));
    EXPECT_EQ(mapper->itsObject(), record);
    EXPECT_TRUE(mapper->IsPartialMessage(Bytes{3, 10, 11, 12}));

    // Incomplete: partial, but no record yet.
    EXPECT_TRUE(mapper->IsPartialMessage(Bytes{3, 10}));
    EXPECT_EQ(Read<Counted>(*mapper, Bytes{3, 10}, &length), nullptr);
    EXPECT_EQ(length, 0);

    Bytes out(8, 0);
    EXPECT_EQ(mapper->SendMessage(out, *record), 4);
    EXPECT_EQ(out, (Bytes{3, 10, 11, 12, 0, 0, 0, 0}));
}

TEST_F(ClassDataMapperTest, ValidationsDecideWhichTelegramItIs) {
    auto mapper = Mapper(std::make_shared<Counted>(),
                         "Zyvo.Test.Records.Counted\n"
                         "Type 1 OneByteToInt Type_==_2\n"
                         "Count 0 OneByteToInt 0\n"
                         "Name Length_-_1 OneByteToChar\n");
    EXPECT_FALSE(mapper->IsPartialMessage(Bytes{1, 'a'}));
    EXPECT_TRUE(mapper->IsPartialMessage(Bytes{2, 'a'}));
    // The repeat-0 field is skipped with its failing validation; "Length" is the buffered size.
    int length = 0;
    auto record = Read<Counted>(*mapper, Bytes{2, 'a', 'b'}, &length);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(length, 3);
}

TEST_F(ClassDataMapperTest, HiddenMembersConsumeAndPublishButKeepTheirValue) {
    auto mapper = Mapper(std::make_shared<Counted>(),
                         "Zyvo.Test.Records.Counted\n"
                         "Hide 1 OneByteToInt\n"
                         "Items Hide OneByteToInt\n");
    int length = 0;
    auto record = Read<Counted>(*mapper, Bytes{2, 5, 6}, &length);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(record->Hide, 99);
    EXPECT_EQ(record->Items.size(), 2u);
}

TEST_F(ClassDataMapperTest, ValuesThatDoNotFitTheirMemberAreLoggedAndSkipped) {
    Zyvo::Simulator::Testing::ScopedCapture log;
    auto mapper = Mapper(std::make_shared<Counted>(),
                         "Zyvo.Test.Records.Counted\n"
                         "Name 1 OneByteToInt\n"
                         "Count 1 OneByteToInt\n");
    auto record = Read<Counted>(*mapper, Bytes{1, 2});
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Count, 2);
    EXPECT_TRUE(
        log->ContainsPrefix("ErrorLog", "error setting value Object of kind int cannot be converted"));
}

TEST_F(ClassDataMapperTest, AMissingMemberIsNotAPartialTelegram) {
    Zyvo::Simulator::Testing::ScopedCapture log;
    auto mapper = Mapper(std::make_shared<Counted>(),
                         "Zyvo.Test.Records.Counted\n"
                         "Count 1 OneByteToInt\n"
                         "Absent 1 OneByteToInt\n");
    // A receiver would otherwise wait for ever on these bytes.
    EXPECT_FALSE(mapper->IsPartialMessage(Bytes{1, 2}));
    EXPECT_TRUE(
        log->ContainsPrefix("ErrorLog", "IsPartialMessage error The record type Zyvo.Test.Records.Counted"));
    int length = 7;
    EXPECT_EQ(Read<Counted>(*mapper, Bytes{1, 2}, &length), nullptr);
    EXPECT_EQ(length, 0);

    Counted record;
    record.Count = 4;
    Bytes out(4, 0);
    EXPECT_EQ(mapper->SendMessage(out, record), 1);
    EXPECT_TRUE(log->ContainsPrefix("ErrorLog", "WriteValuesIntoData error The record type"));
}

TEST_F(ClassDataMapperTest, SendStopsAtTheFirstMissingListElement) {
    Zyvo::Simulator::Testing::ScopedCapture log;
    auto mapper = Mapper(std::make_shared<Counted>(), CountedDefinition);
    Counted record;
    record.Count = 3;
    record.Items = {10, 11};
    Bytes out(8, 0);
    EXPECT_EQ(mapper->SendMessage(out, record), 3);
    EXPECT_TRUE(log->ContainsPrefix("ErrorLog", "WriteValuesIntoData error Index was out of range."));
    // The same for a buffer that is too small.
    Bytes small(2, 0);
    record.Items.push_back(12);
    EXPECT_EQ(mapper->SendMessage(small, record), 2);
}

TEST_F(ClassDataMapperTest, NestedRecordsAndTheirLists) {
    std::istringstream in(
        "Zyvo.Test.Records.Point\n"
        "X 1 OneByteToInt\n"
        "Y 1 OneByteToInt\n"
        "Zyvo.Test.Records.Shape\n"
        "Corners 1 OneByteToInt\n"
        "Points Corners class:Zyvo.Test.Records.Point X_>_0\n"
        "Centre 1 class:Zyvo.Test.Records.Point\n"
        "Unregistered 1 class:Zyvo.Test.Records.Nothing\n");
    handler.Read(in);
    ASSERT_NE(handler.GetDefinition(std::make_shared<Point>(), factory), nullptr);
    auto mapper = handler.GetDefinition(std::make_shared<Shape>(), factory);
    ASSERT_NE(mapper, nullptr);
    // The unregistered nested type drops its field.
    EXPECT_EQ(mapper->itsDefinitions().size(), 3u);

    int length = 0;
    auto shape = Read<Shape>(*mapper, Bytes{2, 1, 2, 3, 4, 5, 6}, &length);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(length, 7);
    ASSERT_EQ(shape->Points.size(), 2u);
    EXPECT_EQ(shape->Points[1]->Y, 4);
    ASSERT_NE(shape->Centre, nullptr);
    EXPECT_EQ(shape->Centre->X, 5);
    // The nested validation sees the nested fields next to the outer ones.
    EXPECT_FALSE(mapper->IsPartialMessage(Bytes{1, 0, 2, 3, 4}));

    Bytes out(7, 0);
    EXPECT_EQ(mapper->SendMessage(out, *shape), 7);
    EXPECT_EQ(out, (Bytes{2, 1, 2, 3, 4, 5, 6}));
}

TEST_F(ClassDataMapperTest, RegistryKeepsTheFirstEntryUntilCleared) {
    auto first = std::make_shared<Counted>();
    ClassDataMapper::Add({first, {std::make_shared<MessageFieldDefinition>("Count", "1", "OneByteToInt")}});
    ClassDataMapper::Add({first, {std::make_shared<MessageFieldDefinition>("Count", "1", "TwoByteToInt")}});
    auto mapper = ClassDataMapper::CreateClassDefinition("Zyvo.Test.Records.Counted", factory);
    ASSERT_NE(mapper, nullptr);
    EXPECT_EQ(mapper->itsDefinitions()[0]->type, "OneByteToInt");
    ClassDataMapper::Clear();
    EXPECT_EQ(ClassDataMapper::CreateClassDefinition("Zyvo.Test.Records.Counted", factory), nullptr);
    ClassDataMapper::Add({first, {std::make_shared<MessageFieldDefinition>("Count", "1", "TwoByteToInt")}});
    EXPECT_EQ(ClassDataMapper::CreateClassDefinition("Zyvo.Test.Records.Counted", factory)
                  ->itsDefinitions()[0]
                  ->type,
              "TwoByteToInt");

    ClassDataMapper::Add({std::make_shared<Abstract>(1), {}});
    EXPECT_EQ(ClassDataMapper::CreateClassDefinition("Zyvo.Test.Records.Abstract", factory), nullptr);
    EXPECT_THROW(
        ClassDataMapper({std::make_shared<MessageFieldDefinition>("X", "1", "NoSuchCodec")}, factory),
        Zyvo::ArgumentException);
}

TEST_F(ClassDataMapperTest, DefinitionsThatCannotTerminateAreRefused) {
    // A field that takes no bytes cannot repeat, and a type cannot contain itself.
    auto mapper = Mapper(std::make_shared<Counted>(),
                         "Zyvo.Test.Records.Counted\n"
                         "Count 1 OneByteToInt\n"
                         "Name Count StringToTheEnd\n");
    EXPECT_FALSE(mapper->IsPartialMessage(Bytes{200}));
    EXPECT_TRUE(mapper->IsPartialMessage(Bytes{1}));

    std::istringstream in("Zyvo.Test.Records.Shape\nCentre 0 class:Zyvo.Test.Records.Shape\n");
    DefFileHandler selfish;
    selfish.Read(in);
    EXPECT_THROW(selfish.GetDefinition(std::make_shared<Shape>(), factory), Zyvo::ArgumentException);
}

TEST_F(ClassDataMapperTest, TelegramsOnSeveralThreadsAtOnce) {
    auto mapper = Mapper(std::make_shared<Counted>(),
                         "Zyvo.Test.Records.Counted\n"
                         "Count 1 OneByteToInt\n"
                         "Items Count OneByteToInt Items_>_0\n");
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                std::uint8_t n = static_cast<std::uint8_t>(1 + (i + t) % 5);
                Bytes data{n};
                for (int k = 0; k < n; ++k) data.push_back(static_cast<std::uint8_t>(t + 1));
                RecordPtr record;
                int length = mapper->GetMessage(data, record);
                auto counted = std::static_pointer_cast<Counted>(record);
                if (length != n + 1 || !counted || counted->Items.size() != n) ++wrong;
                Bytes out(data.size());
                if (counted && mapper->SendMessage(out, *counted) != length) ++wrong;
                if (out != data) ++wrong;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong, 0);
}
