#include "game/startup/BinaryReaderExtension.h"

#include "framework/utility/BinaryReader.h"

namespace QZ::Main {

Engine::Color32 BinaryReaderExtension::ReadColor32(Framework::BinaryReader& r) {
  const uint8_t red = r.ReadByte();
  const uint8_t green = r.ReadByte();
  const uint8_t blue = r.ReadByte();
  return {red, green, blue, r.ReadByte()};
}

Engine::Color BinaryReaderExtension::ReadColor(Framework::BinaryReader& r) {
  const float red = r.ReadSingle();
  const float green = r.ReadSingle();
  const float blue = r.ReadSingle();
  return {red, green, blue, r.ReadSingle()};
}

DateTime BinaryReaderExtension::ReadDateTime(Framework::BinaryReader& r) { return DateTime(r.ReadInt64()); }

Engine::Quaternion BinaryReaderExtension::ReadQuaternion(Framework::BinaryReader& r) {
  const float x = r.ReadSingle();
  const float y = r.ReadSingle();
  const float z = r.ReadSingle();
  return {x, y, z, r.ReadSingle()};
}

Engine::Rect BinaryReaderExtension::ReadRect(Framework::BinaryReader& r) {
  const float x = r.ReadSingle();
  const float y = r.ReadSingle();
  const float width = r.ReadSingle();
  return {x, y, width, r.ReadSingle()};
}

Engine::Vector2 BinaryReaderExtension::ReadVector2(Framework::BinaryReader& r) {
  const float x = r.ReadSingle();
  return {x, r.ReadSingle()};
}

Engine::Vector3 BinaryReaderExtension::ReadVector3(Framework::BinaryReader& r) {
  const float x = r.ReadSingle();
  const float y = r.ReadSingle();
  return {x, y, r.ReadSingle()};
}

Engine::Vector4 BinaryReaderExtension::ReadVector4(Framework::BinaryReader& r) {
  const float x = r.ReadSingle();
  const float y = r.ReadSingle();
  const float z = r.ReadSingle();
  return {x, y, z, r.ReadSingle()};
}

}  // namespace QZ::Main
