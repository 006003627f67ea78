#pragma once

#include "engine/core/Object.h"
#include "runtime/entity/EntityData.h"

namespace QZ::Main {

class AttachEntityUI;

// The record of an entity shown inside a form: the form it belongs to.
class UIEntityData : public EntityData {
 public:
  UIEntityData() = default;
  // A new entity id from the serial counter, the type id and the form.
  UIEntityData(AttachEntityUI* parent, int typeId);

  AttachEntityUI* Parent() const { return parent_.get(); }
  void SetParent(AttachEntityUI* parent) { parent_ = parent; }

 private:
  Engine::Ref<AttachEntityUI> parent_;
};

}  // namespace QZ::Main
