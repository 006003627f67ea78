#pragma once

#include <any>
#include <string>

#include "engine/math/Vector3.h"
#include "runtime/core/EngineJsonValues.h"
#include "runtime/core/Record.h"
#include "runtime/ui/QZInspectorDictionary.h"

namespace QZ {

// One typed custom entry of the configuration component. Font and sprite
// values are asset paths ("Fonts/Name", "Atlas/Sprite"), as templates name them.
class QZGroup {
 public:
  enum class DataType { String = 0, Font = 1, Sprite = 2, Int = 3, Bool = 4, Vector3 = 5, Float = 6 };

  QZGroup() = default;
  // Stores `data` by type: String keeps its text form; Bool, Int, Float and
  // Vector3 need exactly that type (std::bad_any_cast otherwise); Font and
  // Sprite keep a path text, else none.
  QZGroup(DataType type, std::string name, const std::any& data, std::string tooltip);

  const std::string& Name() const { return m_Name; }
  void SetName(std::string v) { m_Name = std::move(v); }
  const std::string& Tooltip() const { return m_Tooltip; }
  void SetTooltip(std::string v) { m_Tooltip = std::move(v); }
  DataType Type() const { return m_Type; }
  // Changing the type clears the typed values (text and status stay).
  void SetType(DataType type);
  const std::string& Font() const { return mFontValue; }
  void SetFont(std::string v) { mFontValue = std::move(v); }
  const std::string& Sprite() const { return mSpriteValue; }
  void SetSprite(std::string v) { mSpriteValue = std::move(v); }
  const std::string& StrValue() const { return mStrValue; }
  void SetStrValue(std::string v) { mStrValue = std::move(v); }
  int Int() const { return mIntValue; }
  void SetInt(int v) { mIntValue = v; }
  bool Bool() const { return mBoolValue; }
  void SetBool(bool v) { mBoolValue = v; }
  const Engine::Vector3& Vector3() const { return mVec3Value; }
  void SetVector3(Engine::Vector3 v) { mVec3Value = v; }
  float Float() const { return mFloatValue; }
  void SetFloat(float v) { mFloatValue = v; }
  int DataStatus() const { return mDataStatus; }
  void SetDataStatus(int v) { mDataStatus = v; }

  std::string m_Name;
  DataType m_Type = DataType::String;
  std::string m_Tooltip;
  std::string mFontValue;
  std::string mSpriteValue;
  std::string mStrValue;
  int mIntValue = 0;
  bool mBoolValue = false;
  Engine::Vector3 mVec3Value;
  float mFloatValue = 0.0f;
  int mDataStatus = 0;

  QZ_RECORD(QZGroup, QZ_FIELD(m_Name), QZ_FIELD(m_Type), QZ_FIELD(m_Tooltip), QZ_FIELD(mFontValue),
            QZ_FIELD(mSpriteValue), QZ_FIELD(mStrValue), QZ_FIELD(mIntValue), QZ_FIELD(mBoolValue),
            QZ_FIELD(mVec3Value), QZ_FIELD(mFloatValue), QZ_FIELD(mDataStatus))

 private:
  void ClearTypedValues();
};

using QZGroupDictionary = QZInspectorDictionary<QZGroup>;

}  // namespace QZ
