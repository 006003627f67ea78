/*
 * Wraps a std::vector so that a list can be stored as a record, and offers the usual list
 * operations on it. Every method works directly on the one public vector, so changes made through
 * the vector and through the methods are the same changes.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "runtime/core/Record.h"

namespace QZ {

// A list the record serializer can store: one field "list".
template <class T>
class SerializableList {
 public:
  SerializableList() = default;
  explicit SerializableList(std::vector<T> collection) : list(std::move(collection)) {}
  // Only reserves room: with a capacity of 8, Count() is still 0 and index 0 is out of range.
  explicit SerializableList(std::size_t capacity) { list.reserve(capacity); }

  // at() checks the index, so one at or past Count() throws std::out_of_range.
  T& operator[](std::size_t index) { return list.at(index); }
  const T& operator[](std::size_t index) const { return list.at(index); }
  int Count() const { return static_cast<int>(list.size()); }
  bool IsReadOnly() const { return false; }
  void Add(T item) { list.push_back(std::move(item)); }
  void Clear() { list.clear(); }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const T& item) const {
    const auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
  }
  // Valid from 0 to Count(); Count() itself appends.
  void Insert(std::size_t index, T item) { list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(item)); }
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(static_cast<std::size_t>(index));
    return true;
  }
  void RemoveAt(std::size_t index) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(index)); }
  void RemoveRange(std::size_t index, std::size_t count) {
    // The caller keeps index + count within Count(), as the iterators are not checked.
    const auto first = list.begin() + static_cast<std::ptrdiff_t>(index);
    list.erase(first, first + static_cast<std::ptrdiff_t>(count));
  }
  auto begin() { return list.begin(); }
  auto end() { return list.end(); }
  auto begin() const { return list.begin(); }
  auto end() const { return list.end(); }

  std::vector<T> list;

  QZ_RECORD(SerializableList, QZ_FIELD(list))
};

}  // namespace QZ
