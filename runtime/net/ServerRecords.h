/*
 * Plain value types that mirror JSON objects exchanged with the game server. Each type lists its
 * fields in QZ_RECORD, through which the record serializer reaches them, and the accessors are
 * thin wrappers over the same public fields. Since the keys are the field names, renaming a field
 * changes the JSON, while renaming an accessor does not. Numbers start at 0 and texts empty, so a
 * freshly made record has defined contents.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "runtime/core/Record.h"

// Mail, notice, leaderboard, condition and score-upload records of the game
// server, read and written with the record serializer (keys are the field
// names).
namespace QZ {

// The date is a text here, while NoticeData holds its date as a 64-bit number, so the two cannot
// be compared or copied across directly.
class QZMail {
 public:
  const std::string& Id() const { return mId; }
  void SetId(std::string v) { mId = std::move(v); }
  int Type() const { return mType; }
  void SetType(int v) { mType = v; }
  const std::string& Content() const { return mContent; }
  void SetContent(std::string v) { mContent = std::move(v); }
  const std::string& Title() const { return mTitle; }
  void SetTitle(std::string v) { mTitle = std::move(v); }
  const std::string& Reward() const { return mReward; }
  void SetReward(std::string v) { mReward = std::move(v); }
  const std::string& Date() const { return mDate; }
  void SetDate(std::string v) { mDate = std::move(v); }
  // Held as an int and not as a bool, so the record keeps whatever number it is given.
  int Receive() const { return mReceive; }
  void SetReceive(int v) { mReceive = v; }

  std::string mId;
  int mType = 0;
  std::string mContent;
  std::string mTitle;
  std::string mReward;
  std::string mDate;
  int mReceive = 0;

  QZ_RECORD(QZMail, QZ_FIELD(mId), QZ_FIELD(mType), QZ_FIELD(mContent), QZ_FIELD(mTitle), QZ_FIELD(mReward),
            QZ_FIELD(mDate), QZ_FIELD(mReceive))
};

class NoticeData {
 public:
  const std::string& Id() const { return mId; }
  void SetId(std::string v) { mId = std::move(v); }
  const std::string& Content() const { return mContent; }
  void SetContent(std::string v) { mContent = std::move(v); }
  const std::string& Reward() const { return mReward; }
  void SetReward(std::string v) { mReward = std::move(v); }
  // 64 bits wide; storing the value in an int on the way could cut it off.
  int64_t Date() const { return mDate; }
  void SetDate(int64_t v) { mDate = v; }
  int IsReceive() const { return mIsReceive; }
  void SetIsReceive(int v) { mIsReceive = v; }
  const std::string& Signature() const { return mSignature; }
  void SetSignature(std::string v) { mSignature = std::move(v); }

  std::string mId;
  std::string mContent;
  std::string mReward;
  int64_t mDate = 0;
  int mIsReceive = 0;
  std::string mSignature;

  QZ_RECORD(NoticeData, QZ_FIELD(mId), QZ_FIELD(mContent), QZ_FIELD(mReward), QZ_FIELD(mDate),
            QZ_FIELD(mIsReceive), QZ_FIELD(mSignature))
};

class QZRankingData {
 public:
  const std::string& Id() const { return mId; }
  void SetId(std::string v) { mId = std::move(v); }
  int Order() const { return mOrder; }
  void SetOrder(int v) { mOrder = v; }
  const std::string& Icon() const { return mIcon; }
  void SetIcon(std::string v) { mIcon = std::move(v); }
  // The accessor and the field differ in name: the JSON key is mName, not mNickName.
  const std::string& NickName() const { return mName; }
  void SetNickName(std::string v) { mName = std::move(v); }
  int Score() const { return mScore; }
  void SetScore(int v) { mScore = v; }
  int CrossId() const { return mCrossId; }
  void SetCrossId(int v) { mCrossId = v; }

  std::string mId;
  int mOrder = 0;
  std::string mIcon;
  std::string mName;
  int mScore = 0;
  int mCrossId = 0;

  QZ_RECORD(QZRankingData, QZ_FIELD(mId), QZ_FIELD(mOrder), QZ_FIELD(mIcon), QZ_FIELD(mName), QZ_FIELD(mScore),
            QZ_FIELD(mCrossId))
};

// The id is a number here, unlike the text ids of the mail, notice and ranking records.
class QZCondition {
 public:
  int Id() const { return mId; }
  void SetId(int v) { mId = v; }
  int Value() const { return mValue; }
  void SetValue(int v) { mValue = v; }

  int mId = 0;
  int mValue = 0;

  QZ_RECORD(QZCondition, QZ_FIELD(mId), QZ_FIELD(mValue))
};

// Wraps a payload of any type together with a type number. T must be default-constructible for the
// default constructor, and must itself be something the record serializer can handle once the
// wrapper is serialized.
template <class T>
class UploadData {
 public:
  // Has to be spelled out, because declaring the constructor below suppresses the implicit one.
  UploadData() = default;
  UploadData(int type, T data) : mType(type), mData(std::move(data)) {}
  int Type() const { return mType; }
  void SetType(int v) { mType = v; }
  const T& Data() const { return mData; }
  void SetData(T v) { mData = std::move(v); }

  int mType = 0;
  // The braces value-initialise the payload, so a plain number as T starts at 0 and not at an
  // indeterminate value.
  T mData{};

  QZ_RECORD(UploadData, QZ_FIELD(mType), QZ_FIELD(mData))
};

// Carries its own mType. Used as the T of UploadData it gives two separate keys of that name, one
// in the outer object and one inside mData, and setting one does not set the other.
class UploadScoreData {
 public:
  UploadScoreData() = default;
  // All three parameters are ints, so the compiler does not notice swapped arguments. The order is
  // score, cross id, type: (500, 2, 1) gives mScore 500, mCrossId 2 and mType 1.
  UploadScoreData(int score, int crossId, int type) : mScore(score), mCrossId(crossId), mType(type) {}
  int Score() const { return mScore; }
  void SetScore(int v) { mScore = v; }
  int CrossId() const { return mCrossId; }
  void SetCrossId(int v) { mCrossId = v; }
  int Type() const { return mType; }
  void SetType(int v) { mType = v; }

  int mScore = 0;
  int mCrossId = 0;
  int mType = 0;

  QZ_RECORD(UploadScoreData, QZ_FIELD(mScore), QZ_FIELD(mCrossId), QZ_FIELD(mType))
};

}  // namespace QZ
