#include "game/startup/BuiltinDataComponentGame.h"

#include "engine/assets/AssetDatabase.h"

namespace QZ::Main {

Engine::TemplateAsset* BuiltinDataComponentGame::UpdateResourceFormTemplate() const {
  return Engine::AssetDatabase::LoadTemplate(m_UpdateResourceFormTemplate);
}

Engine::TemplateAsset* BuiltinDataComponentGame::ConfirmFormTemplate() const {
  return Engine::AssetDatabase::LoadTemplate(m_ConfirmFormTemplate);
}

Engine::TemplateAsset* BuiltinDataComponentGame::LoadFormTemplate() const {
  return Engine::AssetDatabase::LoadTemplate(m_LoadFormTemplate);
}

}  // namespace QZ::Main
