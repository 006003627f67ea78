/*
 * Stores the version-check settings in private fields behind plain getters and setters that check
 * nothing. The record list at the end names the settings twice, once as a property through its
 * accessors and once as a field, so both ways of reading fill the same storage.
 */
#pragma once

#include <string>

#include "runtime/core/Record.h"

namespace QZ {

// Where the version check and the app download live per platform, the
// server's internal game version and two switches. Read by field name
// (record serializer) from the built-in text asset and the "hotter" reply,
// by property name (JSON mapper) elsewhere.
class BuildInfo {
 public:
  // The string getters return references into this object: they are valid only while it lives, and
  // a later set changes what they show.
  const std::string& GameVersion() const { return mGameVersion; }
  // Taking the text by value and moving it lets a caller hand over a temporary without a copy.
  void SetGameVersion(std::string v) { mGameVersion = std::move(v); }
  int InternalGameVersion() const { return mInternalGameVersion; }
  void SetInternalGameVersion(int v) { mInternalGameVersion = v; }
  const std::string& ResourceVersionName() const { return mResourceVersionName; }
  void SetResourceVersionName(std::string v) { mResourceVersionName = std::move(v); }
  // Nothing here picks an address by platform; the caller chooses the getter.
  const std::string& CheckVersionUrl() const { return mCheckVersionUrl; }
  void SetCheckVersionUrl(std::string v) { mCheckVersionUrl = std::move(v); }
  const std::string& CheckVersionIosUrl() const { return mCheckVersionIosUrl; }
  void SetCheckVersionIosUrl(std::string v) { mCheckVersionIosUrl = std::move(v); }
  const std::string& CheckVersionAndroidUrl() const { return mCheckVersionAndroidUrl; }
  void SetCheckVersionAndroidUrl(std::string v) { mCheckVersionAndroidUrl = std::move(v); }
  const std::string& StandaloneAppUrl() const { return mStandaloneAppUrl; }
  void SetStandaloneAppUrl(std::string v) { mStandaloneAppUrl = std::move(v); }
  const std::string& IosAppUrl() const { return mIosAppUrl; }
  void SetIosAppUrl(std::string v) { mIosAppUrl = std::move(v); }
  int Stronger() const { return mStronger; }
  void SetStronger(int v) { mStronger = v; }
  int Shenhe() const { return mShenhe; }
  void SetShenhe(int v) { mShenhe = v; }
  const std::string& AndroidAppUrl() const { return mAndroidAppUrl; }
  void SetAndroidAppUrl(std::string v) { mAndroidAppUrl = std::move(v); }

 private:
  // These names are part of the input format, since one reader matches by field name; renaming a
  // field changes the key it looks for.
  std::string mGameVersion;
  // The integers need their initialisers: a default-made object would otherwise hold indeterminate
  // values.
  int mInternalGameVersion = 0;
  std::string mResourceVersionName;
  std::string mCheckVersionUrl;
  std::string mCheckVersionIosUrl;
  std::string mCheckVersionAndroidUrl;
  std::string mStandaloneAppUrl;
  std::string mIosAppUrl;
  int mStronger = 0;
  int mShenhe = 0;
  std::string mAndroidAppUrl;
  // Has no accessors and is listed below as a field only, so it has no property name.
  std::string mEND_OF_JSON;

  // A new setting needs both a QZ_PROPERTY and a QZ_FIELD entry, or one of the two readers will
  // not know it.
  QZ_RECORD(BuildInfo, QZ_PROPERTY(GameVersion, SetGameVersion),
            QZ_PROPERTY(InternalGameVersion, SetInternalGameVersion),
            QZ_PROPERTY(ResourceVersionName, SetResourceVersionName),
            QZ_PROPERTY(CheckVersionUrl, SetCheckVersionUrl), QZ_PROPERTY(CheckVersionIosUrl, SetCheckVersionIosUrl),
            QZ_PROPERTY(CheckVersionAndroidUrl, SetCheckVersionAndroidUrl),
            QZ_PROPERTY(StandaloneAppUrl, SetStandaloneAppUrl), QZ_PROPERTY(IosAppUrl, SetIosAppUrl),
            QZ_PROPERTY(Stronger, SetStronger), QZ_PROPERTY(Shenhe, SetShenhe),
            QZ_PROPERTY(AndroidAppUrl, SetAndroidAppUrl), QZ_FIELD(mGameVersion), QZ_FIELD(mInternalGameVersion),
            QZ_FIELD(mResourceVersionName), QZ_FIELD(mCheckVersionUrl), QZ_FIELD(mCheckVersionIosUrl),
            QZ_FIELD(mCheckVersionAndroidUrl), QZ_FIELD(mStandaloneAppUrl), QZ_FIELD(mIosAppUrl), QZ_FIELD(mStronger),
            QZ_FIELD(mShenhe), QZ_FIELD(mAndroidAppUrl), QZ_FIELD(mEND_OF_JSON))
};

}  // namespace QZ
