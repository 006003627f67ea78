/*
 * Describes the replies about invitations, apprentices and contributions as plain records. Each
 * reply derives from QZResultsData, so the success flag, code and message sit beside its own
 * payload, while the nested records carry no status of their own. Nested objects, texts and lists
 * are optional and have to be checked before use; numbers and flags fall back to 0 and false.
 */
#pragma once

#include <optional>

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// Invitation, sect and apprentice answers. The game reads none of them; they
// are decoded and handed on as they come.

struct QZApprenticeInfoData {
  // The get and is prefixes belong to data members, not methods; QZ_FIELD receives these names, so
  // renaming one changes the record's mapping.
  QZText getApprenticeUid;
  QZText getMasterUid;
  bool isHasVerified = false;
  int getUnclaimedContribution = 0;
  int getTotalContribution = 0;
  QZList<QZDictionaryInfoData> getDailyRewardMap;
  int getCurrentLevel = 0;
  int getTotalStudents = 0;

  QZ_RECORD(QZApprenticeInfoData, QZ_FIELD(getApprenticeUid), QZ_FIELD(getMasterUid), QZ_FIELD(isHasVerified),
            QZ_FIELD(getUnclaimedContribution), QZ_FIELD(getTotalContribution), QZ_FIELD(getDailyRewardMap),
            QZ_FIELD(getCurrentLevel), QZ_FIELD(getTotalStudents))
};

// One group of apprentices under a level. The level is text here, whereas getCurrentLevel of an
// apprentice is a number.
struct QZApprenticeListData {
  QZText level;
  QZList<QZApprenticeInfoData> getApprenticeList;

  QZ_RECORD(QZApprenticeListData, QZ_FIELD(level), QZ_FIELD(getApprenticeList))
};

struct QZChiefInfoData {
  QZList<QZDictionaryInfoData> getInviteAwardMap;

  QZ_RECORD(QZChiefInfoData, QZ_FIELD(getInviteAwardMap))
};

struct QZSectInfoData {
  // Null when the reply holds no chief, which differs from a chief whose award map is null.
  std::optional<QZChiefInfoData> chiefInfo;
  QZList<QZApprenticeListData> getApprenticeMap;

  QZ_RECORD(QZSectInfoData, QZ_FIELD(chiefInfo), QZ_FIELD(getApprenticeMap))
};

// Answer of "getSectInfo".
struct QZGetSectInfoData : QZResultsData {
  // Two optionals lie on the way to the chief: test tongInfo first, then chiefInfo inside it.
  std::optional<QZSectInfoData> tongInfo;

  QZ_RECORD_DERIVED(QZGetSectInfoData, QZResultsData, QZ_FIELD(tongInfo))
};

// Answer of "getApprenticeList".
struct QZGetApprenticeListData : QZResultsData {
  // A flat list, unlike the member of the same name in QZApprenticeListData, which belongs to one
  // level.
  QZList<QZApprenticeInfoData> getApprenticeList;

  QZ_RECORD_DERIVED(QZGetApprenticeListData, QZResultsData, QZ_FIELD(getApprenticeList))
};

// Answer of "getApprenticeInfo".
struct QZGetApprenticeInfoData : QZResultsData {
  std::optional<QZApprenticeInfoData> student;

  QZ_RECORD_DERIVED(QZGetApprenticeInfoData, QZResultsData, QZ_FIELD(student))
};

// Answer of "genContribution" and "getContribution".
struct QZContributionData : QZResultsData {
  // Left at 0 when the reply lacks it, so check ret before taking 0 as a real total.
  int getTotalContribution = 0;
  int getReceivedContribution = 0;

  QZ_RECORD_DERIVED(QZContributionData, QZResultsData, QZ_FIELD(getTotalContribution),
                    QZ_FIELD(getReceivedContribution))
};

// Answer of "getInviteAward".
struct QZAwardInfoData : QZResultsData {
  int getAwardType = 0;
  int getTotalContribution = 0;
  int getReceivedAccount = 0;
  double getTotalCash = 0.0;

  QZ_RECORD_DERIVED(QZAwardInfoData, QZResultsData, QZ_FIELD(getAwardType), QZ_FIELD(getTotalContribution),
                    QZ_FIELD(getReceivedAccount), QZ_FIELD(getTotalCash))
};

struct QZInviteAwardData {
  QZText getInvitedLevel;
  int getAwardType = 0;
  double getAwardAmount = 0.0;

  QZ_RECORD(QZInviteAwardData, QZ_FIELD(getInvitedLevel), QZ_FIELD(getAwardType), QZ_FIELD(getAwardAmount))
};

// Answer of "getInviteAwardList".
struct QZGetInviteAwardListData : QZResultsData {
  QZList<QZInviteAwardData> getList;

  QZ_RECORD_DERIVED(QZGetInviteAwardListData, QZResultsData, QZ_FIELD(getList))
};

// Answer of "transformContribution".
struct QZTransformInfoData : QZResultsData {
  QZList<double> getPacketList;
  int getCurrentContribution = 0;
  int getTransformTimes = 0;
  double getCashDelta = 0.0;
  double getCurrentCash = 0.0;

  QZ_RECORD_DERIVED(QZTransformInfoData, QZResultsData, QZ_FIELD(getPacketList), QZ_FIELD(getCurrentContribution),
                    QZ_FIELD(getTransformTimes), QZ_FIELD(getCashDelta), QZ_FIELD(getCurrentCash))
};

// Answer of "genShareUrl".
struct QZGenShareUrlData : QZResultsData {
  // The answer's text; success is told by the inherited ret, not by this member.
  QZText result;

  QZ_RECORD_DERIVED(QZGenShareUrlData, QZResultsData, QZ_FIELD(result))
};

}  // namespace QZ::Main
