/*
 * Supplies the fallback parsers, which log the row class and report failure.
 */
#include "platform/framework/DataRowBase.h"

#include <typeinfo>

#include "platform/core/Log.h"

namespace Corvel::Platform::Framework {

bool DataRowBase::ParseDataRow(std::string_view dataRowString, const UserData& userData) {
  // Dereferencing this makes typeid give the derived class; the spelling of its name depends on
  // the compiler.
  Log::Error("Data row '{0}' does not parse text rows.", typeid(*this).name());
  return false;
}

bool DataRowBase::ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const UserData& userData) {
  Log::Error("Data row '{0}' does not parse binary rows.", typeid(*this).name());
  return false;
}

}  // namespace Corvel::Platform::Framework
