#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "runtime/clock/DateTime.h"

namespace Framework {
class BinaryReader;
}

namespace QZ::Main {

// Value reads of binary table rows: colours, dates, rotations, rectangles and
// vectors. Floats are 4 bytes little-endian; running out of bytes throws the
// reader's EndOfStreamException.
class BinaryReaderExtension {
 public:
  // 4 bytes: red, green, blue, alpha.
  static Engine::Color32 ReadColor32(Framework::BinaryReader& binaryReader);
  static Engine::Color ReadColor(Framework::BinaryReader& binaryReader);
  // 8 bytes: a signed little-endian count of 100-nanosecond ticks since
  // 0001-01-01 00:00, of no particular time zone.
  static DateTime ReadDateTime(Framework::BinaryReader& binaryReader);
  static Engine::Quaternion ReadQuaternion(Framework::BinaryReader& binaryReader);
  static Engine::Rect ReadRect(Framework::BinaryReader& binaryReader);
  static Engine::Vector2 ReadVector2(Framework::BinaryReader& binaryReader);
  static Engine::Vector3 ReadVector3(Framework::BinaryReader& binaryReader);
  static Engine::Vector4 ReadVector4(Framework::BinaryReader& binaryReader);
};

}  // namespace QZ::Main
