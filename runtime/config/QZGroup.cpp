/*
 * Fills and clears the typed slots of a custom entry. The constructor writes only the slot that
 * belongs to the type and leaves the others at their defaults; SetType later empties the slots,
 * except the text, without converting the old value.
 */
#include "runtime/config/QZGroup.h"

#include <charconv>

namespace QZ {

namespace {

std::string TextForm(const std::any& data) {
  // The held type must match exactly: a double or an empty any falls through to the empty text,
  // and a const char* must not be null.
  if (const auto* s = std::any_cast<std::string>(&data)) return *s;
  if (const auto* c = std::any_cast<const char*>(&data)) return *c;
  if (const auto* i = std::any_cast<int>(&data)) return std::to_string(*i);
  if (const auto* b = std::any_cast<bool>(&data)) return *b ? "True" : "False";
  if (const auto* f = std::any_cast<float>(&data)) {
    char buf[32];
    // Shortest form that reads back as the same float: 0.1f gives "0.1" and 1.0f gives "1", so 32
    // characters are enough.
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, *f).ptr);
  }
  return {};
}

std::string AssetPath(const std::any& data) {
  if (const auto* s = std::any_cast<std::string>(&data)) return *s;
  return {};
}

}  // namespace

QZGroup::QZGroup(DataType type, std::string name, const std::any& data, std::string tooltip)
    : m_Name(std::move(name)), m_Type(type), m_Tooltip(std::move(tooltip)) {
  switch (type) {
    case DataType::String: mStrValue = TextForm(data); break;
    case DataType::Bool: mBoolValue = std::any_cast<bool>(data); break;
    case DataType::Int: mIntValue = std::any_cast<int>(data); break;
    case DataType::Float: mFloatValue = std::any_cast<float>(data); break;
    case DataType::Vector3: mVec3Value = std::any_cast<Engine::Vector3>(data); break;
    case DataType::Sprite: mSpriteValue = AssetPath(data); break;
    case DataType::Font: mFontValue = AssetPath(data); break;
  }
}

void QZGroup::SetType(DataType type) {
  m_Type = type;
  ClearTypedValues();
}

// A new typed slot must be reset here too, or its value survives a change of type.
void QZGroup::ClearTypedValues() {
  mFontValue.clear();
  mSpriteValue.clear();
  mVec3Value = {};
  mIntValue = 0;
  mBoolValue = false;
  mFloatValue = 0.0f;
}

}  // namespace QZ
