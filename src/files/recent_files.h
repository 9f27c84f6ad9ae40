#pragma once

#include <QString>
#include <array>

// The name shown for a path: what follows its last '/' or '\'. Paths of three characters or
// less (a bare drive such as "C:\") are shown whole; hasFolder tells which case it was.
QString FileNameOfPath(const QString& path, bool* hasFolder = nullptr);

// One File-menu entry for a recent file; an entry without a real path stays disabled.
struct RecentEntry {
    QString caption;
    bool enabled = false;
};

// ny moves to the top; the entries above its old place move down by one, so a file opened
// again is never listed twice, and a new one pushes the oldest out.
void ReorderRecentFiles(std::array<QString, 4>& files, const QString& ny);
std::array<RecentEntry, 4> RecentEntries(const std::array<QString, 4>& files);
