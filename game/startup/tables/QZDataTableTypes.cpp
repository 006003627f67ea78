/*
 * Builds the registry that lets code handle a table by name without knowing its row class. For
 * each row class, TypeOf fills one record with the two names and three function pointers, which
 * create the table, check it as a whole and compile a text row to binary. All holds the records in
 * one static list, and both finders search that list.
 */
#include "game/startup/tables/QZDataTableTypes.h"

#include "framework/datatable/DataTableComponent.h"
#include "game/startup/tables/QZAchieveInfo.h"
#include "game/startup/tables/QZAiLevelInfo.h"
#include "game/startup/tables/QZBetInfo.h"
#include "game/startup/tables/QZChessFinishRewardInfo.h"
#include "game/startup/tables/QZCountryInfo.h"
#include "game/startup/tables/QZEmojiInfo.h"
#include "game/startup/tables/QZEntityInfo.h"
#include "game/startup/tables/QZGetCashInfo.h"
#include "game/startup/tables/QZHeadInfo.h"
#include "game/startup/tables/QZLevelInfo.h"
#include "game/startup/tables/QZLocalAssetInfo.h"
#include "game/startup/tables/QZLocalExchangeInfo.h"
#include "game/startup/tables/QZLocalMissionInfo.h"
#include "game/startup/tables/QZLocalPiggyBankInfo.h"
#include "game/startup/tables/QZLocalStrategyInfo.h"
#include "game/startup/tables/QZLocalWithdrawalInfo.h"
#include "game/startup/tables/QZNameInfo.h"
#include "game/startup/tables/QZRankingRewardInfo.h"
#include "game/startup/tables/QZRewardDampInfo.h"
#include "game/startup/tables/QZRollNumInfo.h"
#include "game/startup/tables/QZSceneInfo.h"
#include "game/startup/tables/QZSoundInfo.h"
#include "game/startup/tables/QZStageInfo.h"
#include "game/startup/tables/QZTaskInfo.h"
#include "game/startup/tables/QZTurntableInfo.h"
#include "game/startup/tables/QZUIFormInfo.h"

namespace QZ::Main {
namespace {

// Row classes opt in to checks by declaring kMinRows or CheckTable; without either, the result is
// nullopt. The row count is tested first, so with kMinRows 3 a table of 2 rows returns that error
// and Row::CheckTable does not run.
template <class Row>
std::optional<std::string> CheckTable(const Framework::DataTableBase& base, const Framework::DataTableComponent& tables) {
  if constexpr (requires { Row::kMinRows; }) {
    if (base.Count() < Row::kMinRows) {
      return base.FullName() + " has " + std::to_string(base.Count()) + " rows, its readers need at least " +
             std::to_string(Row::kMinRows);
    }
  }
  // A CheckTable taking the component can look at several tables; the other form sees only this
  // one. The cast in that second form requires base to be a DataTable of this same Row, so a
  // record's checkTable must get a table of its own row class.
  if constexpr (requires { Row::CheckTable(tables); }) {
    return Row::CheckTable(tables);
  } else if constexpr (requires { Row::CheckTable(static_cast<const Framework::DataTable<Row>&>(base)); }) {
    return Row::CheckTable(static_cast<const Framework::DataTable<Row>&>(base));
  }
  return std::nullopt;
}

template <class Row>
std::vector<uint8_t> CompileRow(std::string_view line, int& id) {
  // This temporary row serves to parse the line and yield the id; the returned bytes are made from
  // the text line, not from the row.
  Row row;
  row.ParseDataRow(line, std::any{});
  id = row.Id();
  return TableRowCodec<Row>::TextToBinary(line);
}

// The names are kept as views, so they must outlive the record; the macro below passes string
// literals, which do.
template <class Row>
QZDataTableType TypeOf(std::string_view tableName, std::string_view rowClassName) {
  return {tableName, rowClassName,
          [](Framework::DataTableComponent& tables, const std::string& name) -> Framework::DataTableBase* {
            return tables.CreateDataTable<Row>(name);
          },
          &CheckTable<Row>, &CompileRow<Row>};
}

// StageInfo becomes TypeOf<QZStageInfo>("StageInfo", "QZ.Main.QZStageInfo"), so class and both
// names cannot drift apart.
#define QZ_TABLE_TYPE(Name) TypeOf<QZ##Name>(#Name, "QZ.Main.QZ" #Name)

}  // namespace

const std::vector<QZDataTableType>& QZDataTableTypes::All() {
  // Built once, on the first call, and const afterwards, so the pointers the finders return stay
  // valid. A row class left out of this list is not found by either finder.
  static const std::vector<QZDataTableType> types{
      QZ_TABLE_TYPE(AchieveInfo),        QZ_TABLE_TYPE(AiLevelInfo),         QZ_TABLE_TYPE(BetInfo),
      QZ_TABLE_TYPE(ChessFinishRewardInfo), QZ_TABLE_TYPE(CountryInfo),      QZ_TABLE_TYPE(EmojiInfo),
      QZ_TABLE_TYPE(EntityInfo),         QZ_TABLE_TYPE(GetCashInfo),         QZ_TABLE_TYPE(HeadInfo),
      QZ_TABLE_TYPE(LevelInfo),          QZ_TABLE_TYPE(LocalAssetInfo),      QZ_TABLE_TYPE(LocalExchangeInfo),
      QZ_TABLE_TYPE(LocalMissionInfo),   QZ_TABLE_TYPE(LocalPiggyBankInfo),  QZ_TABLE_TYPE(LocalStrategyInfo),
      QZ_TABLE_TYPE(LocalWithdrawalInfo), QZ_TABLE_TYPE(NameInfo),           QZ_TABLE_TYPE(RankingRewardInfo),
      QZ_TABLE_TYPE(RewardDampInfo),     QZ_TABLE_TYPE(RollNumInfo),         QZ_TABLE_TYPE(SceneInfo),
      QZ_TABLE_TYPE(SoundInfo),          QZ_TABLE_TYPE(StageInfo),           QZ_TABLE_TYPE(TaskInfo),
      QZ_TABLE_TYPE(TurntableInfo),      QZ_TABLE_TYPE(UIFormInfo)};
  return types;
}

#undef QZ_TABLE_TYPE

// Compares the full name exactly: "QZ.Main.QZStageInfo" matches, "StageInfo" does not.
const QZDataTableType* QZDataTableTypes::FindByRowClass(std::string_view rowClassName) {
  for (const auto& type : All()) {
    if (type.rowClassName == rowClassName) return &type;
  }
  return nullptr;
}

const QZDataTableType* QZDataTableTypes::FindByTable(std::string_view tableName) {
  for (const auto& type : All()) {
    if (type.tableName == tableName) return &type;
  }
  return nullptr;
}

}  // namespace QZ::Main
