#include "hotfix/host/RegisterHotfixComponents.h"

#include <string>
#include <utility>

#include "engine/template/ComponentRegistry.h"
#include "hotfix/host/HFClassDomain.h"
#include "hotfix/host/HFMonoHost.h"
#include "hotfix/host/HFUGuiFormHost.h"
#include "hotfix/ui/HFUGuiForm.h"
#include "hotfix/util/HFMono.h"

namespace QZ::Hotfix {

namespace {

// Reads a layer class name that must name a class of the given kind; `name`
// is set only when it does.
template <class Base>
bool ReadClassName(const Engine::TemplateJson& j, Engine::FieldContext& ctx, std::string& name) {
  std::string read;
  if (!Engine::ReadField(j, ctx, read)) return false;
  if (!HFClassDomain::Has<Base>(HFClassDomain::FullName(read))) {
    return ctx.Fail("the hot-update layer has no class '" + HFClassDomain::FullName(read) + "' of this kind");
  }
  name = std::move(read);
  return true;
}

}  // namespace

void RegisterHotfixComponents(Engine::ComponentRegistry& registry) {
  registry.Register<HFUGuiFormHost>("HFUGuiFormHost")
      .Custom("m_HotfixUGuiFormName", [](HFUGuiFormHost& host, const Engine::TemplateJson& j, Engine::FieldContext& ctx) {
        return ReadClassName<HFUGuiForm>(j, ctx, host.m_HotfixUGuiFormName);
      });
  registry.Register<HFMonoHost>("HFMonoHost")
      .Custom("m_HotfixScriptName", [](HFMonoHost& host, const Engine::TemplateJson& j, Engine::FieldContext& ctx) {
        std::string name;
        if (!ReadClassName<HFMono>(j, ctx, name)) return false;
        host.SetHotfixScript(name);
        return true;
      });
}

}  // namespace QZ::Hotfix
