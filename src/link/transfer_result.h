#pragma once

#include <QString>
#include <vector>

#include "files/config_diff.h"

// How a write or a read ended, and what the serial dialog shows for it.
struct TransferResult {
    enum class Mode { Write, Read };
    Mode mode = Mode::Write;
    bool success = false;        // verdict '0', or a complete read unpacked into the image
    int text = 0;                // language text of the status line
    bool transferDone = false;   // TransferDone: the next OK closes the dialog
    bool offerRetry = false;     // OK becomes "&" + text 175 and starts the transfer again
    bool cancelEnabled = false;  // Cancel usable afterwards
    char verdict = 0;            // write: '0'..'5' once a verdict was taken
    bool aborted = false;        // write: the module interrupted while records went out
    bool cancelled = false;      // write: stopped by the user before the end record
    int firmware = -1;           // read: the module's version word, -1 before a complete read
    // read: complete, but the module's firmware is newer than this program; the dialog asks
    // and then accepts or declines it.
    bool needsConfirmation = false;
    QString detail;  // what happened, in English, for the command line
    QString note;    // shown under the status text, in the user's language; may be empty
    bool holidaysCleared = false;  // read: holiday periods 9..16 were set and are now empty
    // write with verification: the module was read back (firmware then holds its version)
    // and held everything as written.
    bool verified = false;
    // write with verification: verdict 0, but the read back differed or could not be made;
    // the write counts as failed.
    bool notConfirmed = false;
    std::vector<Difference> differences;  // what the module does not hold as written
};

// What the writer and the reader report while they run, to whoever shows it.
class TransferEvents {
  public:
    virtual ~TransferEvents() = default;
    virtual void showStatus(int text) = 0;
    virtual void showProgressRange(int maximum) = 0;
    virtual void showProgress(int value) = 0;
    virtual void bell() = 0;           // a BEL in the module's verdict
    virtual void rxBufferFull() = 0;   // shown while the read goes on
    virtual void phaseEntered(int) {}  // write: records of a new phase are about to go out
    virtual void tick(int) {}          // the idle countdown ticked, this many ticks left
    virtual void ended() = 0;          // the outcome is ready
};
