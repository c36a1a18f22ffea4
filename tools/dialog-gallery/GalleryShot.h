#pragma once

#include <QString>

// Arms a one-off watcher: when the next modal dialog has shown and painted,
// its window is saved as `file` (PNG) and the dialog is cancelled.
void ShootNextDialog(const QString& file, int settleMs = 700);

// Files written so far and those that could not be written.
int ShotsTaken();
int ShotsFailed();
