/*
 * Holds tutorial steps in arrival order and picks the one to run by scanning for the lowest index
 * on each take.
 */
#include "game/lobby/GuideManager.h"

#include <algorithm>

namespace QZ::Main {

void GuideManager::AddGuide(const std::shared_ptr<GuideFormData>& data) {
  if (data == nullptr || std::find(GuideList.begin(), GuideList.end(), data) != GuideList.end()) return;
  GuideList.push_back(data);
}

std::shared_ptr<GuideFormData> GuideManager::GetNextGuide() {
  int minimum = kNoIndex;
  auto found = GuideList.end();
  for (auto it = GuideList.begin(); it != GuideList.end(); ++it) {
    // Strictly less: for indexes 3, 1, 1 the second entry is taken and the third waits its turn.
    if ((*it)->mIndex < minimum) {
      minimum = (*it)->mIndex;
      found = it;
    }
  }
  if (found == GuideList.end()) return nullptr;
  std::shared_ptr<GuideFormData> next = *found;
  GuideList.erase(found);
  return next;
}

}  // namespace QZ::Main
