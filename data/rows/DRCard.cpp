/*
 * Copies the parsed Value1 into a one-pair array under key 1, so GetValue(1) and GetValueAt(0)
 * address the same pair.
 */
#include "data/rows/DRCard.h"

#include "data/rows/KeyedPropertyLookup.h"

namespace Corvel {

void DRCard::GeneratePropertyArray() { m_Value = {{{1, m_Value1}}}; }

int DRCard::GetValue(int id) const { return KeyedPropertyLookup::ById(m_Value, id, "GetValue"); }

int DRCard::GetValueAt(int index) const { return KeyedPropertyLookup::AtIndex(m_Value, index, "GetValueAt"); }

}  // namespace Corvel
