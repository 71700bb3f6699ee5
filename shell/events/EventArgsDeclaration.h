// CORVEL_EVENT_ARGS: declares one pooled game event class from a short description, so the
// whole event vocabulary reads as a list of declarations instead of near-identical classes.
//
//   CORVEL_EVENT_ARGS(Name,
//                     ((Type, Field[, start value]), ...),   payload fields, in payload order
//                     (Field, ...),                          Create arguments, in argument order
//                     ((Field, value), ...),                 what Clear resets (usually nothing)
//                     [extra member declarations...])
//
// The class derives EventArgsBase<Name> (static EventId(), Id()), and gets:
//   - the payload as public fields, value-initialised unless a start value is given;
//   - static Create(args..., userData = {}): a record from the ReferencePool with the listed
//     fields set; the trailing user data is accepted and ignored;
//   - Clear(): assigns the listed resets and leaves every other field as it was;
//   - Payload(): the payload fields as a tuple of references, in payload order (for dumps and
//     for code that treats every event alike).
// CORVEL_EVENT_ARGS_KEEPING_USER_DATA is the same, except that Create stores its user data in
// the payload field `UserData`.
// A field whose type has the field's own name must spell the type qualified
// (`(Corvel::BattleState, ...)`, `(Data::LevelType, LevelType)`).
#pragma once
#include <tuple>

#include "platform/core/UserData.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"

// --- preprocessor list walking (C++20 __VA_OPT__) ---------------------------------------------
#define CORVEL_EA_PARENS ()
#define CORVEL_EA_EXPAND(...) CORVEL_EA_EXPAND4(CORVEL_EA_EXPAND4(CORVEL_EA_EXPAND4(CORVEL_EA_EXPAND4(__VA_ARGS__))))
#define CORVEL_EA_EXPAND4(...) CORVEL_EA_EXPAND3(CORVEL_EA_EXPAND3(CORVEL_EA_EXPAND3(CORVEL_EA_EXPAND3(__VA_ARGS__))))
#define CORVEL_EA_EXPAND3(...) CORVEL_EA_EXPAND2(CORVEL_EA_EXPAND2(CORVEL_EA_EXPAND2(CORVEL_EA_EXPAND2(__VA_ARGS__))))
#define CORVEL_EA_EXPAND2(...) CORVEL_EA_EXPAND1(CORVEL_EA_EXPAND1(CORVEL_EA_EXPAND1(CORVEL_EA_EXPAND1(__VA_ARGS__))))
#define CORVEL_EA_EXPAND1(...) __VA_ARGS__
#define CORVEL_EA_UNPAREN(...) __VA_ARGS__

// M(item) for each item, juxtaposed.
#define CORVEL_EA_FOR_EACH(M, ...) __VA_OPT__(CORVEL_EA_EXPAND(CORVEL_EA_FOR_EACH_STEP(M, __VA_ARGS__)))
#define CORVEL_EA_FOR_EACH_STEP(M, item, ...) M(item) __VA_OPT__(CORVEL_EA_FOR_EACH_AGAIN CORVEL_EA_PARENS(M, __VA_ARGS__))
#define CORVEL_EA_FOR_EACH_AGAIN() CORVEL_EA_FOR_EACH_STEP
// M(item) for each item, separated by commas.
#define CORVEL_EA_FOR_EACH_COMMA(M, ...) __VA_OPT__(CORVEL_EA_EXPAND(CORVEL_EA_FOR_EACH_COMMA_STEP(M, __VA_ARGS__)))
#define CORVEL_EA_FOR_EACH_COMMA_STEP(M, item, ...) \
  M(item) __VA_OPT__(, CORVEL_EA_FOR_EACH_COMMA_AGAIN CORVEL_EA_PARENS(M, __VA_ARGS__))
#define CORVEL_EA_FOR_EACH_COMMA_AGAIN() CORVEL_EA_FOR_EACH_COMMA_STEP

// --- the parts of one class ----------------------------------------------------------------------
#define CORVEL_EA_FIELD(field) CORVEL_EA_FIELD_I field
#define CORVEL_EA_FIELD_I(Type, Field, ...) Type Field{__VA_ARGS__};
#define CORVEL_EA_FIELD_NAME(field) CORVEL_EA_FIELD_NAME_I field
#define CORVEL_EA_FIELD_NAME_I(Type, Field, ...) Field
#define CORVEL_EA_PARAM(Field) const decltype(Field)& Field##Arg,
#define CORVEL_EA_ASSIGN(Field) record->Field = Field##Arg;
#define CORVEL_EA_RESET(reset) CORVEL_EA_RESET_I reset
#define CORVEL_EA_RESET_I(Field, value) Field = value;

#define CORVEL_EA_DECLARE(Name, Fields, CreateArgs, Resets, StoreUserData, ...)                    \
  class Name : public ::Corvel::Platform::Framework::EventArgsBase<Name> {                         \
   public:                                                                                         \
    CORVEL_EA_FOR_EACH(CORVEL_EA_FIELD, CORVEL_EA_UNPAREN Fields)                                  \
                                                                                                   \
    static Name* Create(CORVEL_EA_FOR_EACH(CORVEL_EA_PARAM, CORVEL_EA_UNPAREN CreateArgs)          \
                            const ::Corvel::Platform::UserData& userData = {}) {                   \
      auto* record = ::Corvel::Platform::Framework::ReferencePool::Acquire<Name>();                \
      CORVEL_EA_FOR_EACH(CORVEL_EA_ASSIGN, CORVEL_EA_UNPAREN CreateArgs)                           \
      StoreUserData;                                                                               \
      return record;                                                                               \
    }                                                                                              \
    void Clear() override { CORVEL_EA_FOR_EACH(CORVEL_EA_RESET, CORVEL_EA_UNPAREN Resets) }        \
    auto Payload() { return std::tie(CORVEL_EA_FOR_EACH_COMMA(CORVEL_EA_FIELD_NAME, CORVEL_EA_UNPAREN Fields)); } \
    auto Payload() const {                                                                         \
      return std::tie(CORVEL_EA_FOR_EACH_COMMA(CORVEL_EA_FIELD_NAME, CORVEL_EA_UNPAREN Fields));   \
    }                                                                                              \
    __VA_ARGS__                                                                                    \
  };

#define CORVEL_EVENT_ARGS(Name, Fields, CreateArgs, Resets, ...) \
  CORVEL_EA_DECLARE(Name, Fields, CreateArgs, Resets, (void)userData, __VA_ARGS__)
#define CORVEL_EVENT_ARGS_KEEPING_USER_DATA(Name, Fields, CreateArgs, Resets, ...) \
  CORVEL_EA_DECLARE(Name, Fields, CreateArgs, Resets, record->UserData = userData, __VA_ARGS__)
