/*
 * Defines small message records whose fields are listed by hand through a FieldTableBuilder. In
 * each record the static Table() builds the table once, and GetFieldTable() returns that same
 * table, so code holding just a base reference reaches the fields of the actual type. Together the
 * records cover plain numbers, text, a list, a hidden field, nested records and a type with no
 * fields.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "simulation/connectivity/messages/FieldTable.hpp"

// Record types of the telegram tests, with their field tables written by hand.
namespace Zyvo::Test::Records {

using Zyvo::Util::Messages::BaseMessageDataStructure;
using Zyvo::Util::Messages::FieldTable;
using Zyvo::Util::Messages::FieldTableBuilder;

struct Counted : BaseMessageDataStructure {
    std::int32_t Type{};
    std::int32_t Count{};
    std::vector<std::int32_t> Items;
    // Starts at 99 rather than zero, so even a default record carries a nonzero value in the field
    // its table marks as hidden.
    std::int32_t Hide = 99;
    std::string Name;

    static const FieldTable& Table() {
        // A function-local static is initialised on the first call, and C++ makes that step
        // thread-safe. Later calls hand out a reference to the same table, so callers don't own
        // it.
        static const auto table = FieldTableBuilder<Counted>("Zyvo.Test.Records.Counted")
                                      .Member("Type", &Counted::Type)
                                      .Member("Count", &Counted::Count)
                                      .Member("Items", &Counted::Items)
                                      .Member("Hide", &Counted::Hide, Zyvo::Field::HiddenField{})
                                      .Member("Name", &Counted::Name)
                                      .Build();
        return *table;
    }
    const FieldTable& GetFieldTable() const override { return Table(); }
};

struct Point : BaseMessageDataStructure {
    std::int32_t X{};
    std::int32_t Y{};

    static const FieldTable& Table() {
        static const auto table = FieldTableBuilder<Point>("Zyvo.Test.Records.Point")
                                      .Member("X", &Point::X)
                                      .Member("Y", &Point::Y)
                                      .Build();
        return *table;
    }
    const FieldTable& GetFieldTable() const override { return Table(); }
};

struct Shape : BaseMessageDataStructure {
    std::int32_t Corners{};
    // Starts empty, while Centre starts null; a default Shape therefore holds no Point until one
    // is assigned.
    std::vector<std::shared_ptr<Point>> Points;
    std::shared_ptr<Point> Centre;

    static const FieldTable& Table() {
        static const auto table = FieldTableBuilder<Shape>("Zyvo.Test.Records.Shape")
                                      .Member("Corners", &Shape::Corners)
                                      .Member("Points", &Shape::Points)
                                      .Member("Centre", &Shape::Centre)
                                      .Build();
        return *table;
    }
    const FieldTable& GetFieldTable() const override { return Table(); }
};

// A type whose records cannot be made: it has no way to make them.
struct Abstract : BaseMessageDataStructure {
    // Declaring this constructor suppresses the implicit default one, so code that creates a
    // record without arguments can't create this type. Its table can still be built, with no
    // members.
    explicit Abstract(int) {}
    static const FieldTable& Table() {
        static const auto table = FieldTableBuilder<Abstract>("Zyvo.Test.Records.Abstract").Build();
        return *table;
    }
    const FieldTable& GetFieldTable() const override { return Table(); }
};

}  // namespace Zyvo::Test::Records
