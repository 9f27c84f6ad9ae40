#pragma once

#include <QString>
#include <vector>

#include "files/config_diff.h"
#include "files/session.h"

class QWidget;

// Shows a list of differences in a window of its own, modal over parent; "No differences."
// for an empty list. The one place the write history shows differences.
void ShowDifferenceList(Session& session, const std::vector<Difference>& differences,
                        const QString& title, QWidget* parent);
