// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

struct CodeType {
    std::optional<std::string> listID;
    std::optional<std::string> listAgencyID;
    std::optional<std::string> listAgencyName;
    std::optional<std::string> listName;
    std::optional<std::string> listVersionID;
    std::optional<std::string> name;
    std::optional<std::string> languageID;
    std::optional<std::string> listURI;
    std::optional<std::string> listSchemeURI;
    std::optional<std::string> Value;

    ZYVO_B2MML_CLASS(CodeType);
};

struct DateTimeType {
    std::optional<std::string> format;
    DateTime Value;

    ZYVO_B2MML_CLASS(DateTimeType);
};

struct IdentifierType {
    std::optional<std::string> schemeID;
    std::optional<std::string> schemeName;
    std::optional<std::string> schemeAgencyID;
    std::optional<std::string> schemeAgencyName;
    std::optional<std::string> schemeVersionID;
    std::optional<std::string> schemeDataURI;
    std::optional<std::string> schemeURI;
    std::optional<std::string> Value;

    ZYVO_B2MML_CLASS(IdentifierType);
};

struct MeasureType {
    std::optional<std::string> unitCode;
    std::optional<std::string> unitCodeListVersionID;
    Decimal Value;

    ZYVO_B2MML_CLASS(MeasureType);
};

struct NameType {
    std::optional<std::string> languageID;
    std::optional<std::string> Value;

    ZYVO_B2MML_CLASS(NameType);
};

struct NumericType {
    std::optional<std::string> format;
    Decimal Value;

    ZYVO_B2MML_CLASS(NumericType);
};

struct TextType {
    std::optional<std::string> languageID;
    std::optional<std::string> Value;

    ZYVO_B2MML_CLASS(TextType);
};

template <>
inline const ClassInfo& ClassOf<CodeType>() {
    return Classes::CodeType;
}
template <>
inline const ClassInfo& ClassOf<DateTimeType>() {
    return Classes::DateTimeType;
}
template <>
inline const ClassInfo& ClassOf<IdentifierType>() {
    return Classes::IdentifierType;
}
template <>
inline const ClassInfo& ClassOf<MeasureType>() {
    return Classes::MeasureType;
}
template <>
inline const ClassInfo& ClassOf<NameType>() {
    return Classes::NameType;
}
template <>
inline const ClassInfo& ClassOf<NumericType>() {
    return Classes::NumericType;
}
template <>
inline const ClassInfo& ClassOf<TextType>() {
    return Classes::TextType;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
