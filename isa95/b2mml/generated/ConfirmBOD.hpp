// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "ConfirmBOD"
struct ConfirmBODType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ConfirmBODTypeDataArea> DataArea;

    ZYVO_B2MML_CLASS(ConfirmBODType);
};

// anonymous type
struct ConfirmBODTypeDataArea {
    Box<TransConfirmType> Confirm;
    List<BODType> BOD;

    ZYVO_B2MML_CLASS(ConfirmBODTypeDataArea);
};

struct BODType {
    Box<TransApplicationAreaType> OriginalApplicationArea;
    List<TextType> Description;
    List<TextType> Note;
    Box<TransUserAreaType> UserArea;

    ZYVO_B2MML_CLASS(BODType);
};

template <>
inline const ClassInfo& ClassOf<ConfirmBODType>() {
    return Classes::ConfirmBODType;
}
template <>
inline const ClassInfo& ClassOf<ConfirmBODTypeDataArea>() {
    return Classes::ConfirmBODTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<BODType>() {
    return Classes::BODType;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
