#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/JsonMapper.h"
#include "runtime/core/Record.h"
#include "runtime/core/RecordSerializer.h"

namespace QZ {

// Base of every content-table row, of the server request record and of a few
// platform records: an id and the error code of a server reply, neither of
// them a stored field (the JSON mapper writes both as properties "Id" and
// "ErrorCode"). Derived records declare their members with QZ_RECORD_DERIVED
// (…, QZModelBase, …).
class QZModelBase {
 public:
  virtual ~QZModelBase() = default;

  virtual int Id() const = 0;
  // Table rows parse themselves; the base reads nothing.
  virtual bool ParseDataRow(const std::string& /*text*/, void* /*userData*/) { return false; }
  virtual bool ParseDataRow(const uint8_t* /*bytes*/, int /*startIndex*/, int /*length*/, void* /*userData*/) {
    return false;
  }

  int ErrorCode() const { return errorCode_; }
  void SetErrorCode(int code) { errorCode_ = code; }

  // The record through the record serializer (fields only).
  template <class T>
  static std::string Serialization(const T& record) {
    return RecordSerializer::ToJson(record);
  }
  // The record through the JSON mapper (properties, then fields).
  template <class T>
  static std::string Serialization2(const T& record) {
    return JsonMapper::ToJson(record);
  }
  // A new T filled from JSON text by the JSON mapper.
  template <class T>
  static T Create(std::string_view dataStr) {
    return JsonMapper::ToObject<T>(dataStr);
  }
  // A new T filled from JSON text by the record serializer.
  template <class T>
  static T Deserialization(std::string_view value) {
    return RecordSerializer::FromJson<T>(value);
  }

 protected:
  QZModelBase() = default;
  QZModelBase(const QZModelBase&) = default;
  QZModelBase& operator=(const QZModelBase&) = default;

  int m_Id = 0;

 private:
  int errorCode_ = 0;

  QZ_RECORD(QZModelBase, QZ_GETTER(Id), QZ_PROPERTY(ErrorCode, SetErrorCode))
};

}  // namespace QZ
