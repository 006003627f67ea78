/*
 * Names the fixed strings and load priorities that the runtime shares, grouped into nested
 * namespaces by use. The constants are inline constexpr, so including the header in many source
 * files still gives one definition of each and costs no start-up work. The strings are views of
 * literals: they stay valid for the whole run, but a std::string key, as
 * QZConfigComponent::CustomStr takes, has to be built from them explicitly. The compiler does not
 * compare a text with the data it must match, so a wrong one shows only at run time.
 */
#pragma once

#include <array>
#include <string_view>

// The framework runtime's shared vocabulary: module names, configuration
// keys, custom platform calls, server wire keys and commands, save keys and
// resource-load priorities.
namespace QZ::QZConstant {

namespace Standard {
inline constexpr std::string_view NameSpace = "QZ.Main";
inline constexpr std::string_view FilePrefix = "QZ";
inline constexpr std::string_view HFFilePrefix = "HF";
inline constexpr std::string_view HFNameSpace = "QZ.Hotfix";
inline constexpr std::string_view HotfixDll = "QZ.Hotfix.dll";
inline constexpr std::string_view HotfixPdb = "QZ.Hotfix.pdb";
// The ".bytes" names are the full library names with the suffix added, spelled out in full: a
// change to HotfixDll must be repeated in HotfixDllBytes, and likewise for the three other pairs.
inline constexpr std::string_view HotfixDllBytes = "QZ.Hotfix.dll.bytes";
inline constexpr std::string_view HotfixPdbBytes = "QZ.Hotfix.pdb.bytes";
inline constexpr std::string_view QZHRuntimeDll = "QZ.HRuntime.dll";
inline constexpr std::string_view QZHRuntimePdb = "QZ.HRuntime.pdb";
inline constexpr std::string_view QZHRuntimeDllByte = "QZ.HRuntime.dll.bytes";
inline constexpr std::string_view QZHRuntimePdbBytes = "QZ.HRuntime.pdb.bytes";
}  // namespace Standard

namespace Config {
// Advert slot names by advert type 0 to 6.
inline constexpr std::array<std::string_view, 7> AdName{"", "顶部banner", "底部banner", "插屏广告",
                                                        "激励视频", "", "全面屏"};
// The configuration setting that holds the AES text cipher's IV (the value
// lives in the configuration asset, not in the code).
inline constexpr std::string_view AesIv = "AesIv";
inline constexpr std::string_view TextFont = "TextFont";
inline constexpr std::string_view TextSize = "TextSize";
inline constexpr std::string_view TextSizeDelta = "TextSizeDelta";
inline constexpr std::string_view GameVersion = "GameVersion";
inline constexpr std::string_view GameCode = "GameCode";
inline constexpr std::string_view ResourceServer = "ResourceServer";
// The iOS keys repeat the three above with an "iOS" prefix, so GameCode and iOSGameCode are
// separate entries, and a value set for one says nothing about the other.
inline constexpr std::string_view iOSGameVersion = "iOSGameVersion";
inline constexpr std::string_view iOSGameCode = "iOSGameCode";
inline constexpr std::string_view iOSResourceServer = "iOSResourceServer";
inline constexpr std::string_view GameType = "GameType";
inline constexpr std::string_view ProjName = "ProjName";
inline constexpr std::string_view Proj = "Proj";
inline constexpr std::string_view WebProjName = "WebProjName";
inline constexpr std::string_view WebGameVersion = "WebGameVersion";
inline constexpr std::string_view WebGameCode = "WebGameCode";
inline constexpr std::string_view ForcedUpdateVersion = "ForcedUpdateVersion";
inline constexpr std::string_view ShowAllLog = "ShowAllLog";
inline constexpr std::string_view ShowNetLog = "ShowNetLog";
// QZConfigComponent::IsGM looks up the same text as a literal of its own, so a rename has to be
// made in both places.
inline constexpr std::string_view IsGM = "IsGM";
}  // namespace Config

namespace EventType {
// Constant name and text are the same throughout this group, so an event text can be searched for
// in the code as it is.
inline constexpr std::string_view GotoReview = "GotoReview";
inline constexpr std::string_view SubmitScore = "SubmitScore";
inline constexpr std::string_view LeaderboardScores = "LeaderboardScores";
inline constexpr std::string_view CopyTextToClipboard = "CopyTextToClipboard";
inline constexpr std::string_view ExitGame = "ExitGame";
inline constexpr std::string_view JoinQQGroup = "JoinQQGroup";
inline constexpr std::string_view LogNormal = "LogNormal";
inline constexpr std::string_view LogEvent = "LogEvent";
inline constexpr std::string_view LogPerfStart = "LogPerfStart";
inline constexpr std::string_view LogPerfStop = "LogPerfStop";
inline constexpr std::string_view LogException = "LogException";
inline constexpr std::string_view LogExceptionStr = "LogExceptionStr";
}  // namespace EventType

namespace NetKey {
// Names and texts differ here: ActionName is "mCommand" on the wire and TimeName is "mTimestamp".
// The other side sees only the text, so a constant may be renamed alone but its text may not be
// changed alone.
inline constexpr std::string_view AcceptEncoding = "lib-encoding";
inline constexpr std::string_view ActionName = "mCommand";
inline constexpr std::string_view RequestMsg = "requestMsg";
inline constexpr std::string_view ResponseMsg = "responseMsg";
inline constexpr std::string_view TimeName = "mTimestamp";
inline constexpr std::string_view NetData = "mData";
inline constexpr std::string_view Error = "mError";
inline constexpr std::string_view ChannelIdKey = "mChannelId";
inline constexpr std::string_view DeviceIdKey = "mDeviceId";
inline constexpr std::string_view PlayerIdKey = "mPlayerId";
inline constexpr std::string_view VersionKey = "mVersion";
inline constexpr std::string_view Time = "time";
inline constexpr std::string_view KeepHeartBeat = "keepHeartBeat";
inline constexpr std::string_view Advice = "advice";
inline constexpr std::string_view FindMail = "findMail";
inline constexpr std::string_view DeleteMail = "deleteMail";
inline constexpr std::string_view CheckMail = "checkMail";
inline constexpr std::string_view ReceiveAward = "receiveAward";
inline constexpr std::string_view ReceiveNotice = "receiveNotice";
inline constexpr std::string_view FindNotice = "findNotice";
inline constexpr std::string_view UploadData = "uploadData";
inline constexpr std::string_view Lottery = "midAutumnLottery";
inline constexpr std::string_view FindCondition = "findCondition";
inline constexpr std::string_view FindDictionaryApi = "findDictionaryApi";
inline constexpr std::string_view FindLeaderBoard = "findLeaderBoard";
inline constexpr std::string_view FindCrossFirstRank = "findCrossFirstRank";
inline constexpr std::string_view CheckAndEditName = "checkAndEditName";
}  // namespace NetKey

namespace Player {
// Changing the text of a save key leaves data stored under the old text unread, so such a change
// needs a step that carries old saves over.
inline constexpr std::string_view DataVersion = "DataVersion";
inline constexpr std::string_view UserData = "UserData";
inline constexpr std::string_view DailyMissionData = "DailyMissionData";
inline constexpr std::string_view AchieveData = "AchieveData";
inline constexpr std::string_view GameData = "GameData";
inline constexpr std::string_view ShopData = "ShopData";
inline constexpr std::string_view LastPlayLevelData = "LastPlayLevelData";
// This key and the next carry a "play." prefix that OffLineData lacks, and the capital L varies as
// well (needOffLine, offlineTime), so use the constants instead of typing the keys.
inline constexpr std::string_view NeedOffLine = "play.needOffLine";
inline constexpr std::string_view OfflineTime = "play.offlineTime";
inline constexpr std::string_view OffLineData = "OffLineData";
inline constexpr std::string_view EnterGameTimes = "EnterGameTimes";
inline constexpr std::string_view GamingSoundSwitch = "GamingSoundSwitch";
inline constexpr std::string_view MusicSwitch = "MusicSwitch";
inline constexpr std::string_view VibrateSwitch = "VibrateSwitch";
inline constexpr std::string_view RockerSwitch = "RockerSwitch";
inline constexpr std::string_view CameraCoefficient = "CameraCoefficient";
inline constexpr std::string_view SoundDelay = "SoundDelay";
}  // namespace Player

namespace AssetPriority {
// Priorities run from 0 for scenes to 100 for configuration, data tables and dictionaries. Several
// kinds share a number, so the number alone does not rank, for example, fonts against UI forms,
// both at 50.
inline constexpr int ConfigAsset = 100;
inline constexpr int DataTableAsset = 100;
inline constexpr int DictionaryAsset = 100;
inline constexpr int FontAsset = 50;
inline constexpr int MusicAsset = 20;
inline constexpr int SceneAsset = 0;
inline constexpr int SoundAsset = 30;
inline constexpr int UIFormAsset = 50;
// Sits between AircraftAsset at 80 and the configuration group at 100; moving a neighbour past it
// changes that ranking.
inline constexpr int MyAircraftAsset = 90;
inline constexpr int AircraftAsset = 80;
inline constexpr int ThrusterAsset = 30;
inline constexpr int WeaponAsset = 30;
inline constexpr int ArmorAsset = 30;
inline constexpr int BulletAsset = 80;
inline constexpr int AsteroiAsset = 80;
inline constexpr int EffectAsset = 80;
}  // namespace AssetPriority

}  // namespace QZ::QZConstant
