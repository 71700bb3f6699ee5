// CORVEL_FORM_PARAM: declares one pooled form parameter record from a short description, so
// the records read as a list of declarations instead of near-identical classes.
//
//   CORVEL_FORM_PARAM(Name,
//                     ((Type, Field[, start value]), ...),   fields, in field order
//                     (Field, ...),                          Create arguments, in argument order
//                     ((Field, value), ...))                 what Clear resets (often nothing)
//
// The record derives IReference and gets public fields (value-initialised unless a start value
// is given), a static Create(args...) that takes a record from the ReferencePool and sets the
// listed fields, and Clear(), which assigns the listed resets and leaves the other fields. The
// opener passes the record as the form's open user data (a Name* in the UserData); nobody
// returns it to the pool, so it stays valid for the run.
// A field whose type has the field's own name must spell the type qualified.
#pragma once
#include "platform/framework/IReference.h"
#include "platform/framework/ReferencePool.h"
#include "shell/events/EventArgsDeclaration.h"

#define CORVEL_FP_PARAM(Field) const decltype(Field)& Field##Arg

#define CORVEL_FORM_PARAM(Name, Fields, CreateArgs, Resets)                                          \
  class Name : public ::Corvel::Platform::Framework::IReference {                                    \
   public:                                                                                           \
    CORVEL_EA_FOR_EACH(CORVEL_EA_FIELD, CORVEL_EA_UNPAREN Fields)                                    \
                                                                                                     \
    static Name* Create(CORVEL_EA_FOR_EACH_COMMA(CORVEL_FP_PARAM, CORVEL_EA_UNPAREN CreateArgs)) {   \
      auto* record = ::Corvel::Platform::Framework::ReferencePool::Acquire<Name>();                  \
      CORVEL_EA_FOR_EACH(CORVEL_EA_ASSIGN, CORVEL_EA_UNPAREN CreateArgs)                             \
      return record;                                                                                 \
    }                                                                                                \
    void Clear() override { CORVEL_EA_FOR_EACH(CORVEL_EA_RESET, CORVEL_EA_UNPAREN Resets) }          \
  };
