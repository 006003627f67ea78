/*
 * Reads a table file, text or binary, and adds its rows to the table either all together or not at
 * all. ReadData loads the asset through the resource component and reports the outcome as an
 * event; ParseData takes data already in memory, logs an error and returns a bool. Both end in
 * ReadText or ReadBytes, which collect rows in a RowBatch and return an error text, or nullopt on
 * success. Rows from earlier reads stay, so a repeated id fails the new read.
 */
#include "framework/datatable/DataTableBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <unordered_set>
#include <utility>

#include "engine/assets/TextAsset.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"
#include "framework/datatable/LoadDataTableFailureEventArgs.h"
#include "framework/datatable/LoadDataTableSuccessEventArgs.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/utility/BinaryReader.h"
#include "framework/utility/TextFormat.h"
#include "framework/event/FireEvent.h"

namespace Framework {

namespace {

constexpr std::string_view kBytesAssetExtension = ".bytes";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

// The rows of one read, held back until every row of the file is good.
class DataTableBase::RowBatch {
 public:
  explicit RowBatch(const DataTableBase& table) : table_(table) {}

  // Parses one row with `parse` and keeps it; the error text when it fails.
  template <class Parse>
  std::optional<std::string> Add(Parse&& parse) {
    std::unique_ptr<DataRowBase> row = table_.CreateDataRow();
    try {
      if (!parse(*row)) return std::string("the row's parse reported failure");
    } catch (const std::exception& e) {
      return TextFormat::Format("exception '{0}'", e.what());
    }
    const int id = row->Id();
    // The id is known only after parsing. HasDataRow catches rows of earlier reads, ids_ those of
    // this one: with ids 5, 7, 5 the third row fails.
    if (table_.HasDataRow(id) || !ids_.insert(id).second) {
      return TextFormat::Format("Already exist '{0}' in data table '{1}'.", id, table_.FullName());
    }
    rows_.push_back(std::move(row));
    return std::nullopt;
  }

  // Empties the batch, so it is called once, after the last row.
  std::vector<std::unique_ptr<DataRowBase>> Take() { return std::move(rows_); }

 private:
  const DataTableBase& table_;
  std::vector<std::unique_ptr<DataRowBase>> rows_;
  std::unordered_set<int> ids_;
};

DataTableBase::DataTableBase(const std::type_info& type, std::string name)
    : type_(type), name_(std::move(name)), fullName_(TypeName(type)) {
  if (!name_.empty()) fullName_ += "." + name_;
}

DataTableBase::~DataTableBase() = default;

std::string DataTableBase::TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it is copied into a string and then freed;
  // on failure the raw type name is used and free gets null, which does nothing.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Full names are dotted ("QZ.Main.QZStageInfo"), as the game names its row classes.
  for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
  return name;
}

void DataTableBase::ReadData(const std::string& dataTableAssetName, int priority, std::any userData) {
  auto* resource = FrameworkEntry::GetComponent<ResourceComponent>();
  if (!resource) {
    ReportRead(dataTableAssetName, "Resource component is missing.", userData);
    return;
  }
  // Loading may finish after this table is gone. The callbacks test this weak pointer before they
  // touch any member; once it has expired, the success callback only unloads the asset.
  const std::weak_ptr<int> alive = lifeToken_;
  LoadAssetCallbacks callbacks;
  callbacks.LoadAssetSuccessCallback = [this, alive, resource](const std::string& assetName, Engine::Object* asset,
                                                               float, const std::any& data) {
    // The rows are copies, so the asset is given back whatever happens.
    const auto* text = alive.expired() ? nullptr : dynamic_cast<const Engine::TextAsset*>(asset);
    // The ending of the asset name, not the content, decides between binary and text.
    if (text && assetName.ends_with(kBytesAssetExtension)) {
      ReportRead(assetName, ReadBytes(text->bytes(), data), data);
    } else if (text) {
      ReportRead(assetName, ReadText(text->text(), data), data);
    } else if (!alive.expired()) {
      ReportRead(assetName, "Data table asset '" + assetName + "' is invalid.", data);
    }
    // Comes last because the readers work directly on the asset's data.
    resource->UnloadAsset(asset);
  };
  callbacks.LoadAssetFailureCallback = [this, alive](const std::string& assetName, LoadResourceStatus status,
                                                     const std::string& errorMessage, const std::any& data) {
    if (alive.expired()) return;
    ReportRead(assetName,
               TextFormat::Format("Load data table failure, asset name '{0}', status '{1}', error message '{2}'.",
                                  assetName, ToString(status), errorMessage),
               data);
  };
  resource->LoadAsset(dataTableAssetName, priority, std::move(callbacks), std::move(userData));
}

void DataTableBase::ReportRead(const std::string& assetName, const std::optional<std::string>& error,
                               const std::any& userData) const {
  if (!error) {
    FireEvent<LoadDataTableSuccessEventArgs>(this, [&](LoadDataTableSuccessEventArgs& e) {
      e.DataTableAssetName = assetName;
      e.DataTableFullName = FullName();
      e.UserData = userData;
    });
    return;
  }
  Log::Warning(*error);
  FireEvent<LoadDataTableFailureEventArgs>(this, [&](LoadDataTableFailureEventArgs& e) {
    e.DataTableAssetName = assetName;
    e.DataTableFullName = FullName();
    e.ErrorMessage = *error;
    e.UserData = userData;
  });
}

bool DataTableBase::ParseData(std::string_view dataTableString, const std::any& userData) {
  const auto error = ReadText(dataTableString, userData);
  if (error) Log::Warning(*error);
  return !error;
}

bool DataTableBase::ParseData(std::span<const uint8_t> dataTableBytes, const std::any& userData) {
  const auto error = ReadBytes(dataTableBytes, userData);
  if (error) Log::Warning(*error);
  return !error;
}

bool DataTableBase::ParseData(std::span<const uint8_t> dataTableBytes, int startIndex, int length,
                              const std::any& userData) {
  // The signs are checked before the casts, and the sum is made in size_t. For 10 bytes, start 8
  // with length 3 gives 11 and throws, while start 10 with length 0 passes as an empty range.
  if (startIndex < 0 || length < 0 || static_cast<size_t>(startIndex) + static_cast<size_t>(length) > dataTableBytes.size()) {
    throw FrameworkException("Start index or length is invalid.");
  }
  return ParseData(dataTableBytes.subspan(static_cast<size_t>(startIndex), static_cast<size_t>(length)), userData);
}

std::optional<std::string> DataTableBase::ReadText(std::string_view text, const std::any& userData) {
  // Left in place, the mark would become part of the first line and hide a leading '#'.
  if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
  RowBatch batch(*this);
  int lineNumber = 0;
  size_t position = 0;
  while (position < text.size()) {
    const size_t end = text.find_first_of("\r\n", position);
    const std::string_view line = text.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position);
    // Counted before blank and '#' lines are skipped, so the number in an error matches the file.
    ++lineNumber;
    if (end == std::string_view::npos) {
      position = text.size();
    } else {
      // "\r\n" counts as one break: in "a\r\nb" the break is at 1 and the next line starts at 3.
      position = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    if (line.empty() || line.front() == '#') continue;
    if (auto error = batch.Add([&](DataRowBase& row) { return row.ParseDataRow(line, userData); })) {
      return TextFormat::Format("Can not parse data table '{0}': line {1} ('{2}'): {3}", FullName(), lineNumber, line, *error);
    }
  }
  // Reached only when every line was good; an earlier return drops the batch and leaves the table
  // unchanged. Text without data lines adds nothing and still succeeds.
  AddDataRows(batch.Take());
  return std::nullopt;
}

std::optional<std::string> DataTableBase::ReadBytes(std::span<const uint8_t> bytes, const std::any& userData) {
  RowBatch batch(*this);
  BinaryReader reader(bytes);
  int record = 0;
  while (!reader.AtEnd()) {
    ++record;
    const size_t recordStart = reader.Position();
    // Stays -1 when the length prefix cannot be read, so a throwing reader and a bad length share
    // the error below.
    int length = -1;
    try {
      length = reader.Read7BitEncodedInt();
    } catch (const std::exception&) {
    }
    if (length < 0 || static_cast<size_t>(length) > reader.Remaining()) {
      return TextFormat::Format("Can not parse data table '{0}': record {1} at byte {2} has an invalid length.",
                                FullName(), record, recordStart);
    }
    const int start = static_cast<int>(reader.Position());
    // The row gets the whole buffer plus its own range. If the first prefix is one byte holding 3,
    // the record starts at byte 0, its data at 1 and the next record at 4.
    if (auto error = batch.Add([&](DataRowBase& row) { return row.ParseDataRow(bytes, start, length, userData); })) {
      return TextFormat::Format("Can not parse data table '{0}': record {1} at byte {2}: {3}", FullName(), record,
                                recordStart, *error);
    }
    // Parsing does not move this reader, so the next record is found by the stated length, however
    // much the row used.
    reader.Skip(static_cast<size_t>(length));
  }
  AddDataRows(batch.Take());
  return std::nullopt;
}

}  // namespace Framework
