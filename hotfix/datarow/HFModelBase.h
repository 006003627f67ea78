#pragma once

#include <string>
#include <string_view>

#include "hotfix/datarow/HFDataTable.h"
#include "runtime/core/Record.h"
#include "runtime/core/RecordSerializer.h"

namespace QZ::Hotfix {

// Base of the layer's rows and of its request record: a row with the error
// code of a server reply. Serialization writes a record with the engine's
// record serializer; Deserialization reads one back.
class HFModelBase : public HFDataTable {
 public:
  int ErrorCode() const { return m_ErrorCode; }
  void SetErrorCode(int code) { m_ErrorCode = code; }

  template <class T>
  static std::string Serialization(const T& record) {
    return RecordSerializer::ToJson(record);
  }
  template <class T>
  static T Deserialization(std::string_view text) {
    return RecordSerializer::FromJson<T>(text);
  }

 protected:
  HFModelBase() = default;

 private:
  int m_ErrorCode = 0;

  QZ_RECORD(HFModelBase, QZ_GETTER(Id), QZ_PROPERTY(ErrorCode, SetErrorCode))
};

}  // namespace QZ::Hotfix
