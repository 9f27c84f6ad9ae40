#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// What the command line asks of the emulator. Record counts start at 1; 0 means "off".
struct SimOptions {
    QString device;      // empty: open a pseudo-terminal
    QString memoryFile;  // empty: memory lives only as long as the process
    std::uint16_t firmware = 0x0300;
    bool baudPace = false;
    bool verbose = false;
    // Faults to stage.
    bool silent = false;
    int corruptRecord =
        0;               // the Nth record sent (counted over the whole run) gets a wrong checksum
    bool noEnd = false;  // a read answer lacks its end record
    bool noise = false;  // a read answer has blank lines and noise between and after its records
    int interruptAfter =
        0;  // after the Nth record of every write: "1" BEL CR LF, end record unanswered
    int dropRecord = 0;  // the Nth data record of every write is acknowledged but not stored
};

struct SimOptionsResult {
    std::optional<SimOptions> options;  // empty when the program is to end at once
    int exitCode = 0;                   // for that case: 0 after --help/--version, 2 on bad usage
    QString message;                    // text to print for that case
};

SimOptionsResult ParseSimOptions(const QStringList& arguments);
