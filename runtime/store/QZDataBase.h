#pragma once

#include "framework/pool/IReference.h"
#include "runtime/core/Record.h"

namespace QZ {

// Base of the records kept in a QZDataDictionary: an id (stored) and the
// pooled-reference reset hook. A derived record lists its own fields with
// QZ_RECORD_DERIVED(Type, QZDataBase<TKey>, ...).
template <class TKey>
class QZDataBase : public Framework::IReference {
 public:
  const TKey& Id() const { return mId; }

  // Whether the record is lent out by a pool.
  bool IsAcquire() const { return isAcquire_; }
  void SetIsAcquire(bool value) { isAcquire_ = value; }

  void Clear() override {}

 protected:
  QZDataBase() = default;
  explicit QZDataBase(TKey id) : mId(std::move(id)) {}

  TKey mId{};

 private:
  bool isAcquire_ = false;

  QZ_RECORD(QZDataBase, QZ_FIELD(mId))
};

}  // namespace QZ
