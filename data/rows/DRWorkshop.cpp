/*
 * Mirrors the parsed formula coefficients into small keyed arrays, which the getters search by key
 * or by position.
 */
#include "data/rows/DRWorkshop.h"

#include "data/rows/KeyedPropertyLookup.h"

namespace Corvel {

// The arrays hold copies, so they match the columns only once this has run after a parse. In each
// initializer the innermost braces form one key and value pair.
void DRWorkshop::GeneratePropertyArray() {
  m_Lv = {{{0, m_Lv0}}};
  m_A = {{{1, m_A1}, {2, m_A2}}};
  m_B = {{{1, m_B1}, {2, m_B2}}};
  m_N = {{{1, m_N1}, {2, m_N2}}};
}

float DRWorkshop::GetLv(int id) const { return KeyedPropertyLookup::ById(m_Lv, id, "GetLv"); }
float DRWorkshop::GetLvAt(int index) const { return KeyedPropertyLookup::AtIndex(m_Lv, index, "GetLvAt"); }
// Key and index differ: A2 has key 2 but sits at index 1.
float DRWorkshop::GetA(int id) const { return KeyedPropertyLookup::ById(m_A, id, "GetA"); }
float DRWorkshop::GetAAt(int index) const { return KeyedPropertyLookup::AtIndex(m_A, index, "GetAAt"); }
float DRWorkshop::GetB(int id) const { return KeyedPropertyLookup::ById(m_B, id, "GetB"); }
float DRWorkshop::GetBAt(int index) const { return KeyedPropertyLookup::AtIndex(m_B, index, "GetBAt"); }
float DRWorkshop::GetN(int id) const { return KeyedPropertyLookup::ById(m_N, id, "GetN"); }
float DRWorkshop::GetNAt(int index) const { return KeyedPropertyLookup::AtIndex(m_N, index, "GetNAt"); }

}  // namespace Corvel
