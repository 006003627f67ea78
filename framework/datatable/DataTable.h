#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/datatable/DataTableBase.h"

namespace Framework {

// The rows of one row class, by id and in file order. Rows are read-only
// once the table has read them.
template <class T>
class DataTable final : public DataTableBase {
  static_assert(std::is_base_of_v<DataRowBase, T>, "data rows derive from DataRowBase");
  static_assert(std::is_default_constructible_v<T>, "data rows are made empty, then parsed");

 public:
  explicit DataTable(std::string name = {}) : DataTableBase(typeid(T), std::move(name)) {}

  int Count() const override { return static_cast<int>(rows_.size()); }
  bool HasDataRow(int id) const override { return byId_.contains(id); }

  // Null for an absent id.
  const T* GetDataRow(int id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
  }

  // The first row in file order that meets the condition; null when none does.
  template <std::predicate<const T&> Pred>
  const T* GetDataRow(Pred&& condition) const {
    for (const auto& row : rows_) {
      if (condition(*row)) return row.get();
    }
    return nullptr;
  }

  // Every row that meets the condition, in file order.
  template <std::predicate<const T&> Pred>
  std::vector<const T*> GetDataRows(Pred&& condition) const {
    std::vector<const T*> found;
    for (const auto& row : rows_) {
      if (condition(*row)) found.push_back(row.get());
    }
    return found;
  }

  // Every row in file order.
  std::vector<const T*> GetAllDataRows() const {
    std::vector<const T*> all;
    all.reserve(rows_.size());
    for (const auto& row : rows_) all.push_back(row.get());
    return all;
  }

  // The rows with the lowest and highest id; null for an empty table.
  const T* MinIdDataRow() const { return minIdRow_; }
  const T* MaxIdDataRow() const { return maxIdRow_; }

  void RemoveAllDataRows() override {
    rows_.clear();
    byId_.clear();
    minIdRow_ = maxIdRow_ = nullptr;
  }

 protected:
  std::unique_ptr<DataRowBase> CreateDataRow() const override { return std::make_unique<T>(); }

  void AddDataRows(std::vector<std::unique_ptr<DataRowBase>> rows) override {
    for (auto& base : rows) {
      std::unique_ptr<T> row(static_cast<T*>(base.release()));
      const T* raw = row.get();
      byId_.emplace(raw->Id(), raw);
      if (!minIdRow_ || raw->Id() < minIdRow_->Id()) minIdRow_ = raw;
      if (!maxIdRow_ || raw->Id() > maxIdRow_->Id()) maxIdRow_ = raw;
      rows_.push_back(std::move(row));
    }
  }

 private:
  std::vector<std::unique_ptr<T>> rows_;  // file order
  std::unordered_map<int, const T*> byId_;
  const T* minIdRow_ = nullptr;
  const T* maxIdRow_ = nullptr;
};

}  // namespace Framework
