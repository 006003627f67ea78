#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "runtime/platform/PlatformComponentBase.h"

namespace QZ {

// Turns event ids, level progress and name/time dimensions into an event
// name and a map of text parameters for the platform component's event
// counter. Every map-building operation goes through the virtual map form
// of SendEvent, so a subclass that overrides that one redirects every event.
// Maps come from the platform component's pool and go back after sending.
class AnalyticsBase {
 public:
  using ParamMap = PlatformComponentBase::ParamMap;

  static std::unique_ptr<AnalyticsBase> Create() { return std::make_unique<AnalyticsBase>(); }
  virtual ~AnalyticsBase() = default;

  std::map<std::string, std::any> ParamDict;  // nothing fills it; there for subclasses

  virtual void SendEvent(int id);
  // The event with the map, or with no parameters when `param` is null.
  virtual void SendEvent(const std::string& eventName, const ParamMap* param);
  virtual void SendEvent(int id, const std::string& key, const std::string& value);
  virtual void SendEvent(const std::string& eventName, const std::string& key, const std::string& value);
  // "Event<id>".
  virtual std::string EventIdToName(int id);
  virtual void LevelStart(const std::string& levelName);
  virtual void LevelEnd(const std::string& levelName);
  // "success_bool" only on success, "qz_time_long" only for a time other than 0.
  virtual void LevelEnd(const std::string& levelName, int64_t time, bool success);
  virtual void DimensionName(const std::string& eventName, const std::string& name);
  virtual void DimensionTime(const std::string& eventName, const std::string& time);

 private:
  // Fills a pooled map, sends it through the map form, and gives it back.
  template <class Fill>
  void SendPooled(const std::string& eventName, Fill fill);
};

}  // namespace QZ
