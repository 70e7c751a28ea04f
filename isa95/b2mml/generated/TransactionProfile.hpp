// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "TransactionProfile"
struct TransactionProfileType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    List<SupportedActionType> SupportedAction;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(TransactionProfileType);
};

struct SupportedActionType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<TransactionVerbType> TransactionVerb;
    Box<TransactionNounType> TransactionNoun;
    bool InformationUser = false;
    bool InformationUserSpecified = false;
    bool InformationProvider = false;
    bool InformationProviderSpecified = false;
    bool InformationSender = false;
    bool InformationSenderSpecified = false;
    bool InformationReceiver = false;
    bool InformationReceiverSpecified = false;
    bool ObjectWildcardSupported = false;
    bool ObjectWildcardSupportedSpecified = false;
    bool PropertyWildcardSupported = false;
    bool PropertyWildcardSupportedSpecified = false;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SupportedActionType);
};

struct TransactionNoun1Type : CodeType {
    bool operator==(const TransactionNoun1Type&) const = default;
};

struct TransactionNounType : TransactionNoun1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(TransactionNounType);
};

struct TransactionVerb1Type : CodeType {
    bool operator==(const TransactionVerb1Type&) const = default;
};

struct TransactionVerbType : TransactionVerb1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(TransactionVerbType);
};

// global element "GetTransactionProfile"
struct GetTransactionProfileType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetTransactionProfileTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetTransactionProfileType);
};

// anonymous type
struct GetTransactionProfileTypeDataArea {
    List<std::string> Get;
    List<TransactionProfileType> TransactionProfile;

    ZYVO_B2MML_CLASS(GetTransactionProfileTypeDataArea);
};

// global element "ShowTransactionProfile"
struct ShowTransactionProfileType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowTransactionProfileTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowTransactionProfileType);
};

// anonymous type
struct ShowTransactionProfileTypeDataArea {
    Box<TransShowType> Show;
    List<TransactionProfileType> TransactionProfile;

    ZYVO_B2MML_CLASS(ShowTransactionProfileTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<TransactionProfileType>() {
    return Classes::TransactionProfileType;
}
template <>
inline const ClassInfo& ClassOf<SupportedActionType>() {
    return Classes::SupportedActionType;
}
template <>
inline const ClassInfo& ClassOf<TransactionNoun1Type>() {
    return Classes::TransactionNoun1Type;
}
template <>
inline const ClassInfo& ClassOf<TransactionNounType>() {
    return Classes::TransactionNounType;
}
template <>
inline const ClassInfo& ClassOf<TransactionVerb1Type>() {
    return Classes::TransactionVerb1Type;
}
template <>
inline const ClassInfo& ClassOf<TransactionVerbType>() {
    return Classes::TransactionVerbType;
}
template <>
inline const ClassInfo& ClassOf<GetTransactionProfileType>() {
    return Classes::GetTransactionProfileType;
}
template <>
inline const ClassInfo& ClassOf<GetTransactionProfileTypeDataArea>() {
    return Classes::GetTransactionProfileTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowTransactionProfileType>() {
    return Classes::ShowTransactionProfileType;
}
template <>
inline const ClassInfo& ClassOf<ShowTransactionProfileTypeDataArea>() {
    return Classes::ShowTransactionProfileTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
