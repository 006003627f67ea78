#pragma once

namespace QZ {

// A record that saves itself.
class IData {
 public:
  virtual ~IData() = default;
  virtual void Save() = 0;
};

}  // namespace QZ
