/*
 * Turns stored recent-file paths into File-menu captions and keeps the four slots in
 * most-recent-first order. ReorderRecentFiles updates the array in place, and RecentEntries
 * renders it with the slots numbered 1 to 4.
 */
#include "files/recent_files.h"

#include <algorithm>

QString FileNameOfPath(const QString& path, bool* hasFolder) {
    const qsizetype cut =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    // A cut of -1 means the path has no separator. A path such as "C:\" (three characters) is
    // returned whole with hasFolder false, while "C:\a.M80" gives "a.M80" with hasFolder true.
    const bool folder = cut >= 0 && path.size() > 3;
    if (hasFolder) *hasFolder = folder;
    return folder ? path.mid(cut + 1) : path;
}

void ReorderRecentFiles(std::array<QString, 4>& files, const QString& ny) {
    // The old slots are copied first because the assignments below read them while overwriting
    // files.
    const auto old = files;
    if (ny == old[0]) return;
    if (ny == old[1])
        files = {ny, old[0], old[2], old[3]};
    else if (ny == old[2])
        files = {ny, old[0], old[1], old[3]};
    else
        files = {ny, old[0], old[1], old[2]};
}

std::array<RecentEntry, 4> RecentEntries(const std::array<QString, 4>& files) {
    std::array<RecentEntry, 4> entries;
    for (int i = 0; i < 4; ++i) {
        bool folder = false;
        const QString name = FileNameOfPath(files[i], &folder);
        // The slot "/x/y.M80" becomes "1 y.M80", enabled. An empty slot becomes "1 " and stays
        // disabled, since enabled comes from hasFolder.
        entries[i] = {QString::number(i + 1) + QLatin1Char(' ') + name, folder};
    }
    return entries;
}
