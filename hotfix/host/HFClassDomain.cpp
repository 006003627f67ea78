/*
 * Fills the interpreter domain with a factory for each layer class, keyed by full name, so that
 * hosts can create forms, entity logics and scripts from a bare class name. The table is built
 * once, on the first call of Domain, and HFClassDomain::Create then draws objects from it.
 */
#include "hotfix/host/HFClassDomain.h"

#include "hotfix/entity/HFEntityLogic.h"
#include "hotfix/ui/ConfirmForm.h"
#include "hotfix/ui/DialogFormBase.h"
#include "hotfix/ui/HFDialogForm.h"
#include "hotfix/ui/HomeForm.h"
#include "hotfix/ui/MsgDialog.h"
#include "hotfix/util/HFMono.h"

namespace QZ::Hotfix {

namespace {

// The pointer is converted to the base kind before it goes into the std::any, because any_cast
// needs the exact stored type. ConfirmForm is stored as shared_ptr<HFUGuiForm>: Create<HFUGuiForm>
// gets it, while Create<HFEntityLogic> for the same name gives null.
template <class Base, class Class>
void Register(InterpreterDomain& domain, const char* className) {
  domain.RegisterType(HFClassDomain::FullName(className),
                      [] { return std::any(std::shared_ptr<Base>(std::make_shared<Class>())); });
}

// A class must be listed here, under its proper base kind, before a host can create it by name.
void RegisterLayerClasses(InterpreterDomain& domain) {
  Register<HFUGuiForm, HFUGuiForm>(domain, "HFUGuiForm");
  Register<HFUGuiForm, DialogFormBase>(domain, "DialogFormBase");
  Register<HFUGuiForm, HFDialogForm>(domain, "HFDialogForm");
  Register<HFUGuiForm, HomeForm>(domain, "HomeForm");
  Register<HFUGuiForm, ConfirmForm>(domain, "ConfirmForm");
  Register<HFUGuiForm, MsgDialog>(domain, "MsgDialog");
  Register<HFEntityLogic, HFEntityLogic>(domain, "HFEntityLogic");
  Register<HFEntityLogic, HFUIEntityLogic>(domain, "HFUIEntityLogic");
  Register<HFEntityLogic, CustomEntity>(domain, "CustomEntity");
  Register<HFMono, HFMono>(domain, "HFMono");
  Register<HFMono, HFBehavior>(domain, "HFBehavior");
}

}  // namespace

InterpreterDomain& HFClassDomain::Domain() {
  static InterpreterDomain domain;
  // A static initializer runs once, so the comma expression registers the classes on the first
  // call and merely yields true. It works on the local object, since calling Domain again from
  // here would re-enter this initialization.
  static const bool filled = (RegisterLayerClasses(domain), true);
  (void)filled;
  return domain;
}

}  // namespace QZ::Hotfix
