#pragma once

#include <memory>
#include <string>

#include "engine/platform/Preferences.h"
#include "runtime/core/EngineRun.h"
#include "runtime/core/RecordSerializer.h"
#include "runtime/log/QZDebug.h"
#include "runtime/store/DataManager.h"
#include "runtime/store/IData.h"

namespace QZ {

// A record that lives in one entry of the engine's stored preferences, as
// record-serializer JSON under the key name(). T derives from Data<T>,
// declares its stored fields with QZ_RECORD and has a public parameterless
// constructor:
//
//   class SoundData : public Data<SoundData> {
//    public:
//     std::string name() const override { return "SoundData"; }
//     int volume = 5;
//     QZ_RECORD(SoundData, QZ_FIELD(volume))
//   };
//
// Instance() reads it on first access and registers it with DataManager;
// Reset() forgets it (references to the old instance are then invalid). A
// stored text that cannot be read gives a fresh record; the text is kept
// aside under name() + ".corrupt" and logged. A new engine run resets it.
template <class T>
class Data : public IData {
 public:
  static T& Instance() {
    if (!m_Instance) {
      ResetOnNewRun();
      auto made = std::make_unique<T>();
      const std::string key = made->name();
      const std::string text = Engine::Preferences::GetString(key);
      if (!text.empty() && !RecordSerializer::FromJsonOverwrite(text, *made)) {
        QZDebug::Error("Data: the preference " + key + " does not hold a readable record; it starts afresh");
        Engine::Preferences::SetString(key + ".corrupt", text);
        made = std::make_unique<T>();
      }
      m_Instance = std::move(made);
      DataManager::Instance().Register(m_Instance.get());
    }
    return *m_Instance;
  }

  static bool HasInstance() { return m_Instance != nullptr; }

  static void Reset() {
    if (!m_Instance) return;
    DataManager::Instance().Unregister(m_Instance.get());
    m_Instance.reset();
  }

  // Writes the record's JSON (compact) to the preference name().
  void Save() override { Engine::Preferences::SetString(name(), RecordSerializer::ToJson(static_cast<const T&>(*this))); }

  // The preference key.
  virtual std::string name() const = 0;

 protected:
  Data() = default;

 private:
  static void ResetOnNewRun() {
    static const bool registered = [] {
      OnNewEngineRun([] { Reset(); });
      return true;
    }();
    (void)registered;
  }

  static inline std::unique_ptr<T> m_Instance;
};

}  // namespace QZ
