#pragma once

#include <string>
#include <typeinfo>

namespace QZ::Hotfix {

// The dotted full name of a C++ type ("QZ.Hotfix.HFProcedureEntry"): the
// name the layer's kernel keys states and tables by and shows in its errors.
std::string HFTypeName(const std::type_info& type);

}  // namespace QZ::Hotfix
