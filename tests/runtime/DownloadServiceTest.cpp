/*
 * Checks downloads against a test server, from the request to the stages its callback hears and
 * the file that is left. The two download tests add a request with a callback and then tick until
 * the stage they wait for has arrived. The last test covers the update queue, which answers inside
 * the call when there is nothing to update.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/base/FrameworkEntry.h"
#include "framework/download/DownloadComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "runtime/ServerTest.h"
#include "runtime/net/DownloadService.h"
#include "runtime/net/UpdateResourceService.h"

namespace {

using QZ::CallBackStatus;
using QZ::DownloadService;

class DownloadServiceTest : public Testing::ServerTest {
 protected:
  // Runs before each test, so each one registers a component of its own, after the base set-up.
  void SetUp() override {
    ServerTest::SetUp();
    QZ::GameEntryBase::SetDownload(Framework::FrameworkEntry::AddComponent<Framework::DownloadComponent>());
  }
};

TEST_F(DownloadServiceTest, DownloadIsReportedToItsCallerFromStartToEnd) {
  Serve("/file.bin", [](const Testing::ServerCall&) { return std::pair{200, std::string("twelve bytes")}; });
  std::vector<CallBackStatus> heard;
  std::string path;
  // The callback writes to heard and path by reference, so both must outlive the request. The path
  // is overwritten at each stage, and the last one is used.
  const auto id = DownloadService::Instance().AddDownload("Downloads", "file.bin", server.Url("/file.bin"), {},
                                                          [&](CallBackStatus status, QZ::DownloadData& data) {
                                                            heard.push_back(status);
                                                            path = data.DownloadPath;
                                                          });
  ASSERT_TRUE(id);
  // The check for an empty list comes first because back() on an empty vector is undefined. The
  // assertion below guards front() in the same way.
  TickUntil([&] { return !heard.empty() && heard.back() == CallBackStatus::CALL_SUCCESS; });
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), CallBackStatus::CALL_START);
  EXPECT_EQ(heard.back(), CallBackStatus::CALL_SUCCESS);
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "twelve bytes");
  // A finished request must not stay in the service's list.
  EXPECT_EQ(DownloadService::Instance().PendingCount(), 0);
}

TEST_F(DownloadServiceTest, FailedDownloadFailsAndNamesThatLeaveTheFolderAreRefused) {
  std::vector<CallBackStatus> heard;
  // Nothing is served under this address. The request is still accepted, and the failure arrives
  // later through the callback.
  ASSERT_TRUE(DownloadService::Instance().AddDownload("Downloads", "missing.bin", server.Url("/missing.bin"), {},
                                                      [&](CallBackStatus s, QZ::DownloadData&) { heard.push_back(s); }));
  TickUntil([&] { return !heard.empty() && heard.back() == CallBackStatus::CALL_FALIED; });
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), CallBackStatus::CALL_FALIED);
  // A parent path, a subfolder, an absolute path, the bare parent and an empty name: each is
  // refused by the return value, so no callback is needed.
  for (const std::string name : {"../escape.bin", "a/b.bin", "/tmp/x.bin", "..", ""}) {
    EXPECT_FALSE(DownloadService::Instance().AddDownload("Downloads", name, server.Url("/x"), {}, {})) << name;
  }
}

TEST_F(DownloadServiceTest, UpdateQueueHasNothingToDoOutsideUpdatableMode) {
  QZ::GameEntryBase::SetResource(Framework::FrameworkEntry::AddComponent<Framework::ResourceComponent>());
  std::vector<CallBackStatus> heard;
  QZ::NetworkExtension::TryUpdateResources(QZ::UpdateResourceService::Instance(), "Music",
                                           [&](CallBackStatus s, int64_t, int64_t, const std::string&) {
                                             heard.push_back(s);
                                           });
  // There is no tick before this check, so the single CALL_SURE must have come inside the call.
  EXPECT_EQ(heard, (std::vector<CallBackStatus>{CallBackStatus::CALL_SURE}));
  // The group is the last part of the path without its extension.
  EXPECT_EQ(QZ::UpdateResourceService::GroupNameOf("Sounds/Music.dat"), "Music");
  EXPECT_EQ(QZ::UpdateResourceService::GroupNameOf("Base.dat"), "Base");
}

}  // namespace
