/*
 * Implements what tables share regardless of row class: building the key and forwarding reads and
 * parsing to the table's own data provider, which in turn adds rows back through the owner.
 */
#include "hotfix/datatable/DataTableBase.h"

#include "hotfix/base/HFTypeName.h"
#include "hotfix/datatable/DataProvider.h"

namespace QZ::Hotfix {

// The provider receives this table before the derived part exists, so its constructor may store
// the reference but must not call virtual methods on it.
DataTableBase::DataTableBase(const std::type_info& rowType, std::string name, DefaultDataTableHelper* helper)
    : m_RowType(&rowType), m_Name(std::move(name)), m_DataProvider(std::make_unique<DataProvider>(*this, helper)) {}

// Defined here because destroying the unique_ptr needs the complete DataProvider type, which the
// header only declares.
DataTableBase::~DataTableBase() = default;

std::string DataTableBase::KeyOf(const std::type_info& rowType, const std::string& name) {
  const std::string typeName = HFTypeName(rowType);
  // For HFEntityInfo, the name "B" gives "QZ.Hotfix.HFEntityInfo.B".
  return name.empty() ? typeName : typeName + "." + name;
}

std::string DataTableBase::FullName() const { return KeyOf(*m_RowType, m_Name); }

void DataTableBase::ReadData(const std::string& dataAssetName, int priority, std::any userData) {
  m_DataProvider->ReadData(dataAssetName, priority, std::move(userData));
}

bool DataTableBase::ParseData(std::string_view dataString, const std::any& userData) {
  return m_DataProvider->ParseData(dataString, userData);
}

bool DataTableBase::ParseData(std::span<const uint8_t> dataBytes, const std::any& userData) {
  return ParseData(dataBytes, 0, static_cast<int>(dataBytes.size()), userData);
}

bool DataTableBase::ParseData(std::span<const uint8_t> dataBytes, int startIndex, int length,
                              const std::any& userData) {
  return m_DataProvider->ParseData(dataBytes, startIndex, length, userData);
}

}  // namespace QZ::Hotfix
