#include "hotfix/datatable/DataTableComponent.h"

#include "framework/base/Log.h"

namespace QZ::Hotfix {

void DataTableComponent::Init() {
  m_DataTableManager = std::make_unique<DataTableManager>();
  if (!m_DataTableManager) Framework::Log::Fatal("Data table manager is invalid.");
  m_Helper = std::make_unique<DefaultDataTableHelper>();
  if (!m_Helper) Framework::Log::Error("Can not create data table helper.");
  m_DataTableManager->SetDataProviderHelper(m_Helper.get());
  m_DataTableManager->SetDataTableHelper(m_Helper.get());
}

}  // namespace QZ::Hotfix
