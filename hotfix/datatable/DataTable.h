/*
 * Stores the parsed rows of one class and answers lookups by id, by condition and by lowest or
 * highest id. A map owns the rows, while the order list and the two extremes hold plain pointers
 * into it. Both AddDataRow forms parse a fresh row and pass it to InternalAddDataRow, the one
 * place that updates all four members together. Row pointers handed out stay valid until Shutdown
 * or the table's destruction.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/FrameworkException.h"
#include "hotfix/datatable/DataRowBase.h"
#include "hotfix/datatable/DataTableBase.h"

namespace QZ::Hotfix {

// The table of one row class: rows by id, in the order they were added.
template <class T>
class DataTable final : public DataTableBase {
 public:
  DataTable(std::string name, DefaultDataTableHelper* helper) : DataTableBase(typeid(T), std::move(name), helper) {}

  int Count() const override { return static_cast<int>(m_DataSet.size()); }
  bool HasDataRow(int id) const { return m_DataSet.count(id) > 0; }
  // None for an absent id.
  const T* GetDataRow(int id) const {
    const auto found = m_DataSet.find(id);
    return found == m_DataSet.end() ? nullptr : found->second.get();
  }
  // Scans in the order of adding, so when several rows match, the one added first wins; none gives
  // null.
  const T* GetDataRow(const std::function<bool(const T&)>& condition) const {
    for (const T* row : m_Order) {
      if (condition(*row)) return row;
    }
    return nullptr;
  }
  std::vector<const T*> GetAllDataRows() const { return {m_Order.begin(), m_Order.end()}; }
  const T* MinIdDataRow() const { return m_MinIdDataRow; }
  const T* MaxIdDataRow() const { return m_MaxIdDataRow; }

  bool AddDataRow(std::string_view dataRowString, const std::any& userData) override {
    auto row = std::make_unique<T>();
    bool parsed = false;
    try {
      // The row is parsed before it enters the table, so one that throws or returns false is
      // discarded and leaves the table unchanged.
      parsed = row->ParseDataRow(dataRowString, userData);
    } catch (const std::exception& e) {
      throw Framework::FrameworkException("Can not parse data row string for data table '" + FullName() +
                                          "' with exception '" + e.what() + "'.");
    }
    if (parsed) InternalAddDataRow(std::move(row));
    return parsed;
  }

  bool AddDataRow(std::span<const uint8_t> dataRowBytes, int startIndex, int length,
                  const std::any& userData) override {
    auto row = std::make_unique<T>();
    const bool parsed = row->ParseDataRow(dataRowBytes, startIndex, length, userData);
    if (parsed) InternalAddDataRow(std::move(row));
    return parsed;
  }

  // Destroys the rows, so the order list and the extremes must be reset too or they would dangle.
  // The table itself can take rows again afterwards.
  void Shutdown() override {
    m_Order.clear();
    m_DataSet.clear();
    m_MinIdDataRow = m_MaxIdDataRow = nullptr;
  }

 private:
  // Throws FrameworkException for an id already in the table.
  void InternalAddDataRow(std::unique_ptr<T> row) {
    const int id = row->Id();
    if (HasDataRow(id)) {
      throw Framework::FrameworkException("Already exist '" + std::to_string(id) + "' in data table '" + FullName() +
                                          "'.");
    }
    // The row lives on the heap, so its address stays the same when the map grows, and the pointer
    // kept in the order list remains good.
    const T* added = (m_DataSet[id] = std::move(row)).get();
    m_Order.push_back(added);
    // The first row becomes both extremes. Adding ids 5, 2 and 9 leaves 2 as the lowest and 9 as
    // the highest.
    if (!m_MinIdDataRow || id < m_MinIdDataRow->Id()) m_MinIdDataRow = added;
    if (!m_MaxIdDataRow || id > m_MaxIdDataRow->Id()) m_MaxIdDataRow = added;
  }

  std::map<int, std::unique_ptr<T>> m_DataSet;
  // Needed beside the map, which sorts by id: ids added as 5, 2, 9 are listed here in that order
  // but stand as 2, 5, 9 in the map.
  std::vector<const T*> m_Order;
  const T* m_MinIdDataRow = nullptr;
  const T* m_MaxIdDataRow = nullptr;
};

}  // namespace QZ::Hotfix
