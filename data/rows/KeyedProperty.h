// KeyedProperty: a (key, value) pair of a row's keyed property array, built from plain columns.
#pragma once

namespace Corvel {

template <typename T>
struct KeyedProperty {
  int key;
  T value;
};

}  // namespace Corvel
