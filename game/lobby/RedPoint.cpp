/*
 * Drives a badge by activating its own object and writing the count to an optional label.
 */
#include "game/lobby/RedPoint.h"

#include <string>

#include "engine/scene/GameObject.h"

namespace QZ::Main {

// The object is activated even without a label, leaving a badge with no number.
void RedPoint::ShowCount(int count) {
  gameObject()->SetActive(true);
  if (CountText) CountText->SetText(std::to_string(count));
}

void RedPoint::SetRedPointCount(int count) {
  if (count > 0) {
    ShowCount(count);
  } else {
    gameObject()->SetActive(false);
  }
}

void RedPoint::ShowAllCount(int count) { ShowCount(count); }

void RedPoint::ShowRedPointCount(bool show) {
  if (CountText) CountText->gameObject()->SetActive(show);
}

}  // namespace QZ::Main
