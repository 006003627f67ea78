#pragma once

#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

// The install-referrer answer and the organic-install flag "AF_STATUS" it
// stores; start-up waits for it on a first launch.
class GPInstallReferrerManager : public RunScopedInstance<GPInstallReferrerManager> {
 public:
  static constexpr const char* GooglePlayInstallReferrer_customMethod = "GooglePlayInstallReferrer_customMethod";
  static constexpr const char* IRSaveKey = "AF_STATUS";

  bool IsInit = false;

  // Asks the host for the install referrer (always the host, also in the
  // editor); its answer sets IsInit and the organic flag.
  void InstallReferrer();

  // The answer arrived in this run, or an earlier run stored its flag.
  bool GetIsInit() const;
  // Stores the flag when absent; a stored true may turn false, never back.
  void SetOrganicStatus(bool ret);
  // With the switch "OpenOrganicCheck": the stored flag (true when absent); else false.
  bool GetOrganicStatus() const;

 protected:
  GPInstallReferrerManager() = default;
};

}  // namespace QZ::Main
