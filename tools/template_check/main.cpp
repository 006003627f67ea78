// template_check <content folder>: validates every template of the resource
// root; exits with 1 when any is faulty.
#include <iostream>

#include "engine/template/ComponentRegistry.h"
#include "game/RegisterGameComponents.h"
#include "hotfix/host/RegisterHotfixComponents.h"
#include "template_check/TemplateCheck.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: template_check <content folder>\n";
    return 2;
  }
  QZ::Main::RegisterGameComponents(Engine::ComponentRegistry::Instance());
  QZ::Hotfix::RegisterHotfixComponents(Engine::ComponentRegistry::Instance());
  return Tools::CheckContent(argv[1], std::cout) == 0 ? 0 : 1;
}
