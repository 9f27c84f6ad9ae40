#pragma once

#include <QList>
#include <QPair>

// How many parameter bytes after the type byte a channel record carries for each type, as
// the record table lists them: round trips count the bytes that reach the module from here,
// not from the code they test.
inline int sentParameterBytes(int type) {
    static const QList<QPair<QList<int>, int>> rows = {{{0, 2, 8, 9, 14, 15, 19, 20, 22}, 1},
                                                       {{12, 32, 33}, 2},
                                                       {{3, 4, 5}, 21},
                                                       {{6, 7}, 31},
                                                       {{25}, 18},
                                                       {{40}, 7},
                                                       {{42}, 10},
                                                       {{48, 49, 50, 51}, 26}};
    for (const auto& [types, count] : rows)
        if (types.contains(type)) return count;
    return 0;  // every other type sends its type byte alone
}
