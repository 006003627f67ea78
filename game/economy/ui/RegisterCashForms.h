#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ::Main {

// The cash-out, payee and fast-withdrawal forms with the elements their
// templates must hold.
void RegisterCashForms(Engine::ComponentRegistry& registry);

}  // namespace QZ::Main
