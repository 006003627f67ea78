/*
 * Delegates to the framework's DataTableBase::TypeName, so both layers spell a type's name alike.
 */
#include "hotfix/base/HFTypeName.h"

#include "framework/datatable/DataTableBase.h"

namespace QZ::Hotfix {

std::string HFTypeName(const std::type_info& type) { return Framework::DataTableBase::TypeName(type); }

}  // namespace QZ::Hotfix
