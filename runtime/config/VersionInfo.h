/*
 * Holds one answer of the version check as plain values behind getter and setter pairs. QZ_RECORD
 * lists those pairs as properties, so the mapper fills the object through the setters and reads it
 * through the getters. No value is checked against another here.
 */
#pragma once

#include <string>

#include "runtime/core/Record.h"

namespace QZ {

// The version information downloaded from the check-version address: read
// by property name with the JSON mapper (it has no serialised fields).
class VersionInfo {
 public:
  bool ForceGameUpdate() const { return forceGameUpdate_; }
  void SetForceGameUpdate(bool v) { forceGameUpdate_ = v; }
  // The reference stays tied to this object: a later SetLatestGameVersion changes the text behind
  // it.
  const std::string& LatestGameVersion() const { return latestGameVersion_; }
  void SetLatestGameVersion(std::string v) { latestGameVersion_ = std::move(v); }
  const std::string& InternalGameVersion() const { return internalGameVersion_; }
  void SetInternalGameVersion(std::string v) { internalGameVersion_ = std::move(v); }
  int InternalResourceVersion() const { return internalResourceVersion_; }
  void SetInternalResourceVersion(int v) { internalResourceVersion_ = v; }
  const std::string& GameUpdateUrl() const { return gameUpdateUrl_; }
  void SetGameUpdateUrl(std::string v) { gameUpdateUrl_ = std::move(v); }
  int VersionListLength() const { return versionListLength_; }
  void SetVersionListLength(int v) { versionListLength_ = v; }
  // Signed, so a 32-bit hash with its top bit set shows as a negative number.
  int VersionListHashCode() const { return versionListHashCode_; }
  void SetVersionListHashCode(int v) { versionListHashCode_ = v; }
  int VersionListZipLength() const { return versionListZipLength_; }
  void SetVersionListZipLength(int v) { versionListZipLength_ = v; }
  int VersionListZipHashCode() const { return versionListZipHashCode_; }
  void SetVersionListZipHashCode(int v) { versionListZipHashCode_ = v; }

 private:
  // JsonMapper::ToObject returns these defaults for text that is not JSON, which looks the same as
  // an answer without a forced update; the result of JsonMapper::FillObject tells the two apart.
  bool forceGameUpdate_ = false;
  std::string latestGameVersion_;
  std::string internalGameVersion_;
  int internalResourceVersion_ = 0;
  std::string gameUpdateUrl_;
  int versionListLength_ = 0;
  int versionListHashCode_ = 0;
  int versionListZipLength_ = 0;
  int versionListZipHashCode_ = 0;

  // A new value needs its getter and setter listed here, or the mapper passes it over.
  QZ_RECORD(VersionInfo, QZ_PROPERTY(ForceGameUpdate, SetForceGameUpdate),
            QZ_PROPERTY(LatestGameVersion, SetLatestGameVersion),
            QZ_PROPERTY(InternalGameVersion, SetInternalGameVersion),
            QZ_PROPERTY(InternalResourceVersion, SetInternalResourceVersion),
            QZ_PROPERTY(GameUpdateUrl, SetGameUpdateUrl), QZ_PROPERTY(VersionListLength, SetVersionListLength),
            QZ_PROPERTY(VersionListHashCode, SetVersionListHashCode),
            QZ_PROPERTY(VersionListZipLength, SetVersionListZipLength),
            QZ_PROPERTY(VersionListZipHashCode, SetVersionListZipHashCode))
};

}  // namespace QZ
