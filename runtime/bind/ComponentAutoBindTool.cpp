/*
 * Looks up a bound component by index, logging one error for an index out of range and another for
 * an entry that holds no component.
 */
#include "runtime/bind/ComponentAutoBindTool.h"

#include "engine/core/Debug.h"

namespace QZ {

Engine::Component* ComponentAutoBindTool::At(int index) const {
  if (index < 0 || index >= static_cast<int>(m_BindComs.size())) {
    Engine::Debug::LogError("索引无效");
    return nullptr;
  }
  Engine::Component* component = m_BindComs[static_cast<size_t>(index)].get();
  if (!component) ReportWrongType();
  return component;
}

void ComponentAutoBindTool::ReportWrongType() { Engine::Debug::LogError("类型无效"); }

}  // namespace QZ
