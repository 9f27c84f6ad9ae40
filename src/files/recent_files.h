#pragma once

#include <QString>
#include <array>

// A path's file name: the part after the last separator ('/' or '\'), when the path holds
// one and is longer than 3 characters; otherwise the whole path.
QString FileNameOfPath(const QString& path, bool* hasFolder = nullptr);

// The four recent-file entries of the File menu as data: caption and enabled state.
struct RecentEntry {
    QString caption;
    bool enabled = false;
};

// Puts ny at the top of the list in the documented order (old 4 drops out).
void ReorderRecentFiles(std::array<QString, 4>& files, const QString& ny);
std::array<RecentEntry, 4> RecentEntries(const std::array<QString, 4>& files);
