#pragma once

namespace nightreap {

int PlayerLevel();
/// If the player is now above the level that a window last saw, tells the scene and brings that level up to date.
void ReportLevelUp(int& seenLevel);

}  // namespace nightreap
