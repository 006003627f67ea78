#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/datatable/DataRowBase.h"
#include "runtime/interp/CrossBindingAdaptor.h"

namespace QZ {

// Table rows of the hot-update layer: "get_Id" gives the id (0 without it);
// both "ParseDataRow" forms are required (the text form with 2 parameters:
// the text as std::string and the user data; the binary form with 4: the
// bytes as std::span<const uint8_t>, start index, length, user data).
class DataRowAdapter : public CrossBindingAdaptor {
 public:
  class Adaptor : public Framework::DataRowBase, public CrossBindingAdaptorType {
   public:
    int Id() const override { return ResultOr<int>(id_.Call(*this), 0); }
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override {
      return std::any_cast<bool>(parseText_.CallRequired(*this, {std::string(dataRowString), userData}));
    }
    bool ParseDataRow(std::span<const uint8_t> dataRowBytes, int startIndex, int length,
                      const std::any& userData) override {
      return std::any_cast<bool>(parseBytes_.CallRequired(*this, {dataRowBytes, startIndex, length, userData}));
    }

   private:
    ForwardedMethod id_{"get_Id", 0};
    ForwardedMethod parseBytes_{"ParseDataRow", 4, false};
    ForwardedMethod parseText_{"ParseDataRow", 2, false};
  };

  std::vector<std::type_index> BaseNativeTypes() const override { return {typeid(Framework::DataRowBase)}; }
  std::type_index AdaptorType() const override { return typeid(Adaptor); }
  static std::shared_ptr<Adaptor> CreateNativeInstance(InterpreterDomain& domain, std::shared_ptr<InterpretedInstance> instance) {
    return MakeWrapper<Adaptor>(domain, std::move(instance));
  }
};

}  // namespace QZ
