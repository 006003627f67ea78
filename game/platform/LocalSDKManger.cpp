/*
 * Answers the platform's JSON calls locally, from the game's tables and from records kept in the
 * settings. CustomMethod reads a call, registers its callback under callBackName and lets Dispatch
 * choose the work by executeName; Deliver hands a reply to the waiting callback and forgets it.
 * Init must load the tables first, and changerStrategyId must set StrategyId before anything that
 * reads strategy values, since those throw LocalPlatformStop while it is 0. Records are stored
 * under keys built from StrategyId, and recordCache_ spares parsing text that has not changed.
 */
#include "game/platform/LocalSDKManger.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/Application.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Random.h"
#include "framework/setting/SettingComponent.h"
#include "game/platform/LocalSDKMangerDetail.h"
#include "game/platform/LocalStrategyConfigData.h"
#include "game/platform/QZAdResultsData.h"
#include "game/startup/GameTables.h"
#include "game/startup/tables/QZLocalAssetInfo.h"
#include "game/startup/tables/QZLocalExchangeInfo.h"
#include "game/startup/tables/QZLocalMissionInfo.h"
#include "game/startup/tables/QZLocalPiggyBankInfo.h"
#include "game/startup/tables/QZLocalStrategyInfo.h"
#include "game/startup/tables/QZLocalWithdrawalInfo.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/log/LogRedactor.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

namespace {

constexpr const char* kNoStrategyId = "请调用 changerStrategyId 接口 赋值 策略id";

Framework::SettingComponent* Settings() { return GameEntryBase::Setting(); }

// Accepts only text that is a whole int: "12" gives 12, while missing or empty text, "12a", " 12",
// "+5" and values too large for int give nullopt.
std::optional<int> ParseInt(const QZText& text) {
  if (!text) return std::nullopt;
  int value = 0;
  const char* end = text->data() + text->size();
  const auto [ptr, ec] = std::from_chars(text->data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

// The lambda takes unsigned char because std::toupper is undefined for negative char values.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// ---- entries ----

void LocalSDKManger::Init() {
  // Callbacks still waiting are dropped, so a reply to a call made before Init finds no receiver.
  mCallBacks.clear();
  assetInfo = GameTables::All<QZLocalAssetInfo>();
  exchangeInfo = GameTables::All<QZLocalExchangeInfo>();
  missionInfo = GameTables::All<QZLocalMissionInfo>();
  piggybankInfo = GameTables::All<QZLocalPiggyBankInfo>();
  strategyInfos = GameTables::All<QZLocalStrategyInfo>();
  withdrawalInfo = GameTables::All<QZLocalWithdrawalInfo>();
}

void LocalSDKManger::CustomMethod(const std::string& param, const ReplyCallback& callback) {
  if (QZDebug::ShowAllLog()) QZDebug::Log("CustomMethod param " + LogRedactor::RedactJson(param), "FFCC00");
  QZCallData call;
  // An unreadable call stops before its callback is registered, because the name to register it
  // under comes from the call itself.
  if (!Record::ReadText(call, param, Record::Mapping::Mapper)) {
    QZDebug::LogError("CustomMethod: unreadable call " + LogRedactor::RedactJson(param));
    return;
  }
  CustomMethod(call, callback);
}

void LocalSDKManger::CustomMethod(const QZCallData& call, const ReplyCallback& callback) {
  if (Engine::Application::isEditor() && QZDebug::ShowAllLog()) {
    QZDebug::Log("isEditor callBackName " + TextOf(call.callBackName) + " param " +
                     LogRedactor::RedactJson(Record::WriteText(call, Record::Mapping::Mapper)),
                 "FFCC00");
  }
  // Registered before Dispatch because handlers reply while Dispatch is still running. A second
  // call with the same callBackName replaces a callback that is still waiting.
  if (callback) mCallBacks[TextOf(call.callBackName)] = callback;
  if (!call.executeName) return;
  try {
    Dispatch(call);
  } catch (const LocalPlatformStop& stop) {
    // The call is dropped without a reply; the caller's bridge time-out
    // answers it.
    QZDebug::Error(stop.what());
  }
}

// Looks the name up in three steps: the handler table, then the branches that build their reply
// here, then plainNames, whose calls get a bare success. The caller must have checked that
// executeName is set, since it is dereferenced at once.
void LocalSDKManger::Dispatch(const QZCallData& call) {
  const std::string& name = *call.executeName;
  using Handler = void (LocalSDKManger::*)(const QZCallData&);
  // Built once, on the first call. Two names may share a handler, as getUserInfo and
  // getUserInfoNew do; a handler must send its own reply, because nothing is sent after it
  // returns.
  static const std::unordered_map<std::string, Handler> handlers{
      {"changerStrategyId", &LocalSDKManger::changerStrategyId},
      {"queryProgress", &LocalSDKManger::queryProgress},
      {"queryPiggyBankList", &LocalSDKManger::queryPiggyBankList},
      {"piggyBankWithdraw", &LocalSDKManger::piggyBankWithdraw},
      {"transform", &LocalSDKManger::transform},
      {"getUserInfo", &LocalSDKManger::getUserInfo},
      {"getUserInfoNew", &LocalSDKManger::getUserInfo},
      {"savePrivacyData", &LocalSDKManger::savePrivacyData},
      {"queryPrivacyData", &LocalSDKManger::queryPrivacyData},
      {"reportAppEvent", &LocalSDKManger::reportAppEvent},
      {"queryEventValue", &LocalSDKManger::queryEventValue},
      {"showAd", &LocalSDKManger::showAd},
  };
  static const std::vector<std::string> plainNames{
      "bindInviter",        "genContribution",    "genShareUrl",           "getApprenticeInfo",
      "getApprenticeList",  "getContribution",    "getInstallParams",      "getInviteAward",
      "getInviteAwardList", "getSectInfo",        "hideNativeAd",          "initData",
      "logout",             "logoutNew",          "reloadAd",              "reportBindEvent",
      "reportCustomRetention", "reportOpenShare", "reportShareSuccess",    "reportShowShare",
      "reportStartShare",   "showDebugLog",       "startQueryWithdraw",    "startRequestWXWithdraw",
      "startRetrieveInviter", "transformContribution", "velhanInit"};

  if (const auto it = handlers.find(name); it != handlers.end()) {
    (this->*(it->second))(call);
  } else if (name == "getStrategyConfig") {
    // Works on a copy, so the callback name and ret of this call do not reach the kept
    // configuration.
    QZStrategyConfigData config = GetStrategyConfigData();
    config.callBackName = call.callBackName;
    config.ret = true;
    DoActionCallBack(config);
  } else if (name == "queryAssetInfo") {
    QZNormalAssetsInfoData info = GetNormalAssetsInfoData();
    info.callBackName = call.callBackName;
    info.ret = true;
    DoActionCallBack(info);
  } else if (name == "doMission" || name == "doCustomRulesMission") {
    DoActionCallBack(_DoMission(call));
  } else if (name == "withdrawNew" || name == "extremeWithdrawNew" || name == "globalWithdraw") {
    DoActionCallBack(_Withdraw(call));
  } else if (name == "registerVisitor" || name == "registerVisitorNew" || name == "startBindAccount" ||
             name == "startBindAccountNew" || name == "registerWithWechat" || name == "registerWithWechatNew") {
    // A prefix test: "registerVisitorNew" matches at position 0 and gives false,
    // "startBindAccount" does not match and gives true. The visitor names therefore create a user
    // without WeChat data.
    const bool hadWx = name.rfind("registerVisitor", 0) != 0;
    const QZUserBeanData user = GetNewUserData(hadWx, call.callBackName);
    // Each of these calls creates a new user and overwrites the stored one. It is saved before the
    // reply, so a callback that asks for getUserInfo at once already finds it.
    SaveReUserData(user);
    DoActionCallBack(user);
  } else if (name == "weChatLogin") {
    QZWeChatLoginData login;
    login.callBackName = call.callBackName;
    login.ret = true;
    login.wxCode = GetRandomCode();
    DoActionCallBack(login);
  } else if (std::find(plainNames.begin(), plainNames.end(), name) != plainNames.end()) {
    DoAllBack(call);
  }
  // "SDKInit", "tarvolinkInit" and every other name: no reply.
}

void LocalSDKManger::Deliver(const std::string& callBackName, const std::string& json) {
  const auto it = mCallBacks.find(callBackName);
  // No waiting callback, for example after a first reply under this name, means the reply is
  // dropped silently.
  if (it == mCallBacks.end()) return;
  // Moved out and erased before the call, so each registration gets at most one reply. The
  // callback may itself call CustomMethod with the same name; erasing afterwards would remove that
  // new registration.
  const ReplyCallback callback = std::move(it->second);
  mCallBacks.erase(it);
  if (QZDebug::ShowAllLog()) QZDebug::Log("DoActionCallBack " + LogRedactor::RedactJson(json), "FFCC00");
  callback(json);
}

// Answers through the return value, without Dispatch or a registered callback. Every name gets ret
// true except the two readiness queries, which answer false for adType 5 and true for other types.
std::string LocalSDKManger::CustomMethodByString(const std::string& param) {
  QZCallData call;
  Record::ReadText(call, param, Record::Mapping::Mapper);
  QZCommonResultsData answer;
  answer.ret = true;
  answer.callBackName = call.callBackName;
  if (call.executeName == "isReadyByAD" || call.executeName == "isReady") {
    const bool native = call.adType == 5;
    answer.ret = !native;
    answer.valueBool = !native;
  }
  return Record::WriteText(answer, Record::Mapping::Mapper);
}

// Confirms a call without doing any work for it: the reply carries only the callback name and ret
// true.
void LocalSDKManger::DoAllBack(const QZCallData& call) {
  QZResultsData reply;
  reply.callBackName = call.callBackName;
  reply.ret = true;
  DoActionCallBack(reply);
}

// ---- strategy ----

int LocalSDKManger::StrategyIndex() const {
  // 0 means that no strategy has been chosen yet. The exception leaves through Dispatch to
  // CustomMethod, which logs it and sends no reply.
  if (StrategyId == 0) throw LocalPlatformStop(kNoStrategyId);
  for (const QZLocalStrategyInfo* info : strategyInfos)
    if (info->StrategyId == StrategyId) return info->Index;
  // An id that no table row knows falls back to index 0, the first value of each per-strategy
  // list.
  return 0;
}

// Picks the current strategy's entry from a table list: index 2 takes the third value, and a list
// of only two values throws.
double LocalSDKManger::GetStrategyValue(const std::vector<float>& values) const {
  const int index = StrategyIndex();
  if (index < 0 || index >= static_cast<int>(values.size()))
    throw LocalPlatformStop("local table has no value for strategy index " + std::to_string(index));
  // Widening keeps the float's rounding: a table value of 0.1f comes out as about 0.100000001, not
  // as the double 0.1.
  return static_cast<double>(values[static_cast<size_t>(index)]);
}

// The same choice for whole numbers, with the same exception when the list is too short for the
// strategy's index.
int LocalSDKManger::GetStrategyValue(const std::vector<int>& values) const {
  const int index = StrategyIndex();
  if (index < 0 || index >= static_cast<int>(values.size()))
    throw LocalPlatformStop("local table has no value for strategy index " + std::to_string(index));
  return values[static_cast<size_t>(index)];
}

// Flattens the tables into a configuration for the current strategy. Because GetStrategyValue
// throws on a short list, one incomplete mission or asset row stops the whole build and no partial
// JSON is returned.
std::string LocalSDKManger::BuildStrategyConfigJson() {
  LocalStrategyConfigData data;
  data.callBackName = "getStrategyConfig";
  data.executeName = "getStrategyConfig";
  data.getAppId = GetRandomCode();
  data.getAbGroup = "";
  data.getBeginTime = "2099-01-0100:00:00";
  data.getEndTime = "2099-01-0100:00:00";
  data.getId = StrategyId;
  data.msg = "";
  data.ret = true;
  // Mission rows hold one value per strategy in each numeric list, so the six fields picked by
  // GetStrategyValue depend on StrategyId while id and names do not.
  for (const QZLocalMissionInfo* row : missionInfo) {
    data.getMissionTaskList.push_back({{"getId", row->MissionId},
                                       {"getName", row->MissionName},
                                       {"getAssetName", row->AssetName},
                                       {"getFrequency", GetStrategyValue(row->Frequency)},
                                       {"getFrequencyType", GetStrategyValue(row->FrequencyType)},
                                       {"getPrizeAmount", GetStrategyValue(row->PrizeAmount)},
                                       {"getPrizeType", GetStrategyValue(row->PrizeType)},
                                       {"getRewardType", GetStrategyValue(row->RewardType)}});
  }
  for (const QZLocalAssetInfo* row : assetInfo) {
    data.getStrategyAssetList.push_back(
        {{"getAssetName", row->AssetName}, {"getExchangeRate", GetStrategyValue(row->ExchangeRate)}});
  }
  // Withdrawal rows, like the exchange rows below, hold single values and are copied unchanged
  // whatever the strategy is.
  for (const QZLocalWithdrawalInfo* row : withdrawalInfo) {
    data.getWithdrawTaskList.push_back({{"getId", row->MissionId},
                                        {"getName", row->Name},
                                        {"getRewardAmount", row->RewardAmount},
                                        {"getCostAssets", row->CostAssets},
                                        {"getFrequency", row->Frequency},
                                        {"getAssetName", row->AssetName},
                                        {"getFrequencyType", row->FrequencyType},
                                        {"isExtreme", row->IsExtreme},
                                        {"getRewardType", row->RewardType},
                                        {"getCountryCode", row->CountryCode},
                                        {"getCurrency", row->Currency}});
  }
  for (const QZLocalExchangeInfo* row : exchangeInfo) {
    data.getStrategyExchangeTaskList.push_back({{"getExchangeId", row->ExchangeId},
                                                {"getOriginAssetName", row->OriginAssetName},
                                                {"getOriginAssetAmount", row->OriginAssetAmount},
                                                {"getExchangeAssetName", row->ExchangeAssetName},
                                                {"getExchangeAssetAmount", row->ExchangeAssetAmount}});
  }
  return data.ToJson().dump();
}

QZStrategyConfigData LocalSDKManger::GetStrategyConfigData() {
  if (!mStrategyConfigJson) {
    // If the build throws, the member stays empty and the next call builds again. After a success
    // the JSON is kept, so the random getAppId inside it stays the same between calls.
    mStrategyConfigJson = BuildStrategyConfigJson();
    strategyConfig_ = QZStrategyConfigData{};
    Record::ReadText(strategyConfig_, *mStrategyConfigJson, Record::Mapping::Mapper);
  }
  return strategyConfig_;  // a copy, read once from the kept JSON
}

std::string LocalSDKManger::GetRandomCode() {
  static constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::string code(11, '0');
  // 62 is the alphabet's length, 10 digits and 52 letters; the bound and the alphabet must change
  // together.
  for (char& c : code) c = kAlphabet[Engine::Random::Range(0, 62)];
  return code;
}

// Puts the current StrategyId into the key pattern, so a record is looked up for the strategy
// active at the moment of the call.
std::string LocalSDKManger::Key(const char* pattern) const { return QZString::Format(pattern, StrategyId); }

// ---- stored records ----

template <class T>
std::optional<T> LocalSDKManger::GetUserData(const std::string& key) const {
  Framework::SettingComponent* settings = Settings();
  if (settings == nullptr) return std::nullopt;
  std::optional<std::string> text = settings->GetString(key);
  if (!text || text->empty()) return std::nullopt;
  // A record read or written before is not read again while its text is unchanged.
  if (const auto cached = recordCache_.find(key); cached != recordCache_.end() && cached->second.text == *text)
    if (const T* record = std::any_cast<T>(&cached->second.record)) return *record;
  // Reached when the key is not cached, its text has changed, or the cached record has another
  // type, for which any_cast returns null.
  T record;
  if (!Record::ReadText(record, *text, Record::Mapping::Mapper)) {
    // Kept aside, so the fresh record that replaces it loses nothing.
    QZDebug::Error("unreadable local record " + key + ", kept as " + key + "_unreadable");
    settings->SetString(key + "_unreadable", *text);
    settings->RemoveSetting(key);
    return std::nullopt;
  }
  // Cached together with its exact text, which is what the next read compares; a change made
  // directly in the settings is noticed that way.
  recordCache_[key] = CachedRecord{std::move(*text), record};
  return record;
}

// Writes the text and caches the same value beside it, so the next GetUserData for this key
// returns without parsing. Without a settings component nothing is stored or cached.
template <class T>
void LocalSDKManger::SetUserData(const std::string& key, const T& value) const {
  Framework::SettingComponent* settings = Settings();
  if (settings == nullptr) return;
  std::string text = Record::WriteText(value, Record::Mapping::Mapper);
  settings->SetString(key, text);
  recordCache_[key] = CachedRecord{std::move(text), value};
}

// This and the following getters and savers tie one record type to one key pattern. A getter and
// its saver must use the same pattern, and a getter returns a copy, so changes last only when they
// are saved.
std::optional<QZNormalMissionsProgressData> LocalSDKManger::GetMissionsProgressData() const {
  return GetUserData<QZNormalMissionsProgressData>(Key(Local_QueryProgress));
}
void LocalSDKManger::SaveMissionsProgressData(const QZNormalMissionsProgressData& data) const {
  SetUserData(Key(Local_QueryProgress), data);
}
std::optional<QZNormalAssetsInfoData> LocalSDKManger::GetAssetsInfoData() const {
  return GetUserData<QZNormalAssetsInfoData>(Key(Local_QueryAssetInfo));
}
void LocalSDKManger::SaveAssetsInfoData(const QZNormalAssetsInfoData& data) const {
  SetUserData(Key(Local_QueryAssetInfo), data);
}
std::optional<QZQueryPiggyBankListData> LocalSDKManger::GetPiggyBankData() const {
  return GetUserData<QZQueryPiggyBankListData>(Key(Local_QueryPiggyBankList));
}
void LocalSDKManger::SavePiggyBankData(const QZQueryPiggyBankListData& data) const {
  SetUserData(Key(Local_QueryPiggyBankList), data);
}
std::optional<QZUserBeanData> LocalSDKManger::GetReUserData() const {
  return GetUserData<QZUserBeanData>(Key(Local_UserData));
}
void LocalSDKManger::SaveReUserData(const QZUserBeanData& data) const { SetUserData(Key(Local_UserData), data); }
std::optional<QZUserReportAppEventData> LocalSDKManger::GetReportAppEvent() const {
  return GetUserData<QZUserReportAppEventData>(Key(Local_ReportAppEvent));
}
void LocalSDKManger::SaveReportAppEvent(const QZUserReportAppEventData& data) const {
  SetUserData(Key(Local_ReportAppEvent), data);
}
std::optional<QZPrivacyInfosData> LocalSDKManger::GetEXPrivacyInfosData() const {
  return GetUserData<QZPrivacyInfosData>(Key(Local_PrivacyInfosData));
}
void LocalSDKManger::SavePrivacyInfosData(const QZPrivacyInfosData& data) const {
  SetUserData(Key(Local_PrivacyInfosData), data);
}

// Returns the stored assets or creates them on first use, with one entry at 0.0 for each asset of
// the strategy. A stored record is returned as it is, even if the configuration lists further
// assets.
QZNormalAssetsInfoData LocalSDKManger::GetNormalAssetsInfoData() {
  if (auto stored = GetAssetsInfoData()) return *stored;
  QZNormalAssetsInfoData info;
  info.ret = true;
  // Both lists are created even when they stay empty, so the new record has lists to append to.
  info.getAssetStockList.emplace();
  info.getWithdrawRecords.emplace();
  const QZStrategyConfigData config = GetStrategyConfigData();
  for (const QZStrategyAssetData& asset : config.getStrategyAssetList.value_or(std::vector<QZStrategyAssetData>{}))
    info.getAssetStockList->push_back(QZNormalAssetStockData{asset.getAssetName, 0.0});
  SaveAssetsInfoData(info);
  return info;
}

// Creates and saves an empty record on first use, so the caller gets a list to work with.
QZPrivacyInfosData LocalSDKManger::GetAllEXPrivacyInfosData() const {
  if (auto stored = GetEXPrivacyInfosData()) return *stored;
  QZPrivacyInfosData data;
  data.getPrivacyInfos.emplace();
  SavePrivacyInfosData(data);
  return data;
}

// ---- strategy change and legacy keys ----

void LocalSDKManger::changerStrategyId(const QZCallData& call) {
  const std::optional<int> id = ParseInt(call.strategyId);
  // Checked before the assignment, so unreadable text leaves the previous strategy active.
  if (!id) throw LocalPlatformStop("changerStrategyId: strategy id is not a number");
  // Must be set before DataRecovery runs, because Key builds the target names from it.
  StrategyId = *id;
  QZResultsData reply;
  reply.callBackName = call.callBackName;
  reply.ret = true;
  DoActionCallBack(reply);
  DataRecovery();
}

// Moves records from their older keys to those of the current strategy. The text is copied without
// parsing and replaces whatever the new key holds; removing the old key makes each move happen
// once, for the strategy that is active then.
void LocalSDKManger::DataRecovery() const {
  Framework::SettingComponent* settings = Settings();
  if (settings == nullptr) return;
  const std::pair<const char*, const char*> pairs[] = {
      {Edit_QueryProgress, Local_QueryProgress},       {Edit_StartQueryWithdraw, Local_StartQueryWithdraw},
      {Edit_QueryPiggyBankList, Local_QueryPiggyBankList}, {Edit_QueryAssetInfo, Local_QueryAssetInfo},
      {Edit_UserData, Local_UserData},                 {Edit_ReportAppEvent, Local_ReportAppEvent}};
  for (const auto& [legacy, local] : pairs) {
    const std::string text = settings->GetString(legacy, "");
    // Compares pointers, not characters; it matches because the array above is filled from this
    // same constant.
    if (legacy == Edit_QueryAssetInfo) QZDebug::Log("玩家资产信息 " + LogRedactor::RedactJson(text), "FFCC00");
    if (text.empty()) continue;
    settings->SetString(Key(local), text);
    settings->RemoveSetting(legacy);
  }
}

// ---- users ----

void LocalSDKManger::getUserInfo(const QZCallData& call) {
  QZUserBeanData user = GetReUserData().value_or(QZUserBeanData{});
  user.callBackName = call.callBackName;
  // No stored user and a stored user without an id are treated alike: ret false with code -999.
  if (TextOf(user.getId).empty()) {
    user.ret = false;
    user.code = -999;
  } else {
    user.ret = true;
  }
  DoActionCallBack(user);
}

// Builds a user but does not store it; Dispatch saves the result. WeChat data is filled only when
// hadWx is true and otherwise left unset.
QZUserBeanData LocalSDKManger::GetNewUserData(bool hadWx, const QZText& callBackName) const {
  QZUserBeanData user;
  user.ret = true;
  user.callBackName = callBackName;
  // Eleven random characters followed by the clock's ticks, so two ids can be equal only if both
  // parts agree.
  user.getId = GetRandomCode() + std::to_string(QZTimeUtils::CurrentNetTime().Ticks());
  user.getName = "Guest_" + std::to_string(Engine::Random::Range(0, 100000));
  user.getAvatar = "";
  user.getDeviceId = GetRandomCode();
  user.getInstallAt = QZTimeUtils::CurrentTimeMillis();
  user.getCreateAt = user.getInstallAt;
  user.getCountryCode = Upper(Engine::Locale::regionCode());
  if (hadWx) {
    QZWechatBeanData wechat;
    wechat.getAppId = GetRandomCode();
    wechat.getOpenId = GetRandomCode();
    wechat.getUnionId = GetRandomCode();
    wechat.getNickName = GetRandomCode();
    wechat.getHeadimgurl = "";
    user.getWechat = wechat;
  }
  return user;
}

// ---- privacy key/value data ----

void LocalSDKManger::savePrivacyData(const QZCallData& call) {
  QZPrivacyInfosData data = GetAllEXPrivacyInfosData();
  // Puts the list, or an empty one, back into the optional, so the reference points into data and
  // changes to it are saved with the record.
  auto& list = data.getPrivacyInfos.emplace(data.getPrivacyInfos.value_or(std::vector<QZPrivacyInfoData>{}));
  const int64_t now = QZTimeUtils::CurrentTimeMillis();
  bool matched = false;
  for (QZPrivacyInfoData& entry : list) {
    // The loop does not stop at the first match: queryPrivacyData can append an entry whose key is
    // already listed, and all of them must take the new value.
    if (entry.getPrivacyKey != call.saveKey) continue;
    entry.getPrivacyValue = call.saveValue;
    entry.getCreateTime = now;
    entry.getUpdateTime = now;
    matched = true;
  }
  if (!matched) list.push_back(QZPrivacyInfoData{call.saveKey, call.saveValue, now, now});
  SavePrivacyInfosData(data);
  QZResultsData reply;
  reply.callBackName = call.callBackName;
  reply.ret = true;
  DoActionCallBack(reply);
}

void LocalSDKManger::queryPrivacyData(const QZCallData& call) {
  QZPrivacyInfosData data = GetAllEXPrivacyInfosData();
  auto& list = data.getPrivacyInfos.emplace(data.getPrivacyInfos.value_or(std::vector<QZPrivacyInfoData>{}));
  // A call without keys is treated as an empty list: nothing is moved, and the answer succeeds
  // with no entries.
  const std::vector<std::string> keys = call.queryKeys.value_or(std::vector<std::string>{});
  Framework::SettingComponent* settings = Settings();
  bool moved = false;
  for (const std::string& key : keys) {
    // Looks for a setting stored directly under the requested key. Once moved into the record it
    // is removed there, so later queries find it in the list.
    if (settings == nullptr || !settings->HasSetting(key)) continue;
    QZPrivacyInfoData entry;
    // Only a value that reads as an entry moves; any other setting of that
    // name stays where it is.
    if (!Record::ReadText(entry, settings->GetString(key, ""), Record::Mapping::Mapper)) continue;
    list.push_back(std::move(entry));
    settings->RemoveSetting(key);
    moved = true;
  }
  // A query that moved nothing leaves the stored record untouched.
  if (moved) SavePrivacyInfosData(data);
  QZPrivacyInfosData answer;
  answer.callBackName = call.callBackName;
  answer.ret = true;
  answer.getPrivacyInfos.emplace();
  // Keys that are not found are simply left out, ret stays true, and entries sharing a key are all
  // returned.
  for (const QZPrivacyInfoData& entry : list)
    if (std::find(keys.begin(), keys.end(), TextOf(entry.getPrivacyKey)) != keys.end())
      answer.getPrivacyInfos->push_back(entry);
  DoActionCallBack(answer);
}

// ---- app events ----

void LocalSDKManger::reportAppEvent(const QZCallData& call) {
  // Updates the stored events and sends no reply. Events listed in ReportAppEventKeyByAdd are
  // counters, other known events take the reported number.
  QZUserReportAppEventData data = GetReportAppEvent().value_or(QZUserReportAppEventData{});
  auto& list = data.keys.emplace(data.keys.value_or(std::vector<QZReportAppEventData>{}));
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.eventName == call.eventName; });
  if (it == list.end()) {
    list.push_back(QZReportAppEventData{call.eventName, 1});
  } else if (std::find(ReportAppEventKeyByAdd.begin(), ReportAppEventKeyByAdd.end(), TextOf(call.eventName)) !=
             ReportAppEventKeyByAdd.end()) {
    // The reported value is ignored for a counter: a first report stores 1, a second makes it 2.
    ++it->eventValue;
  } else {
    const std::optional<int> value = ParseInt(call.eventValue);
    // Thrown before the save, so a value that is not a number leaves the stored events as they
    // were.
    if (!value) throw LocalPlatformStop("reportAppEvent: event value is not a number");
    it->eventValue = *value;
  }
  SaveReportAppEvent(data);
}

void LocalSDKManger::queryEventValue(const QZCallData& call) {
  std::optional<QZUserReportAppEventData> data = GetReportAppEvent();
  if (!data) {
    // The first query stores an empty record, so later queries find one.
    data.emplace().keys.emplace();
    SaveReportAppEvent(*data);
  }
  QZQueryEventValueData answer;
  answer.callBackName = call.callBackName;
  // The reference keeps the temporary list alive until the method ends, which the iterator found
  // below depends on.
  const auto& list = data->keys.value_or(std::vector<QZReportAppEventData>{});
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.eventName == call.eventName; });
  if (it == list.end()) {
    // An unknown event is a failure with code -1, not a success with value 0.
    answer.ret = false;
    answer.code = -1;
    answer.msg = "未找到对应key";
  } else {
    answer.ret = true;
    // The number goes back as text, so a stored 3 is answered as "3".
    answer.queryEventValue = std::to_string(it->eventValue);
  }
  DoActionCallBack(answer);
}

// ---- adverts ----

void LocalSDKManger::showAd(const QZCallData& call) {
  // Shows nothing and grants the advert at once; of the call only callBackName is used.
  QZAdResultsData result;
  result.callBackName = call.callBackName;
  result.ret = true;
  result.adStatus = 1;
  result.clickAd = false;
  result.tid = GetRandomCode();
  // The draw is shifted by a constant before scaling, so a draw higher by 0.2 raises the reported
  // ecpm by 50.
  result.ecpm = (UnitDraw() + kWidenedTenth) * 250.0;
  DoActionCallBack(result);
}

}  // namespace QZ::Main
