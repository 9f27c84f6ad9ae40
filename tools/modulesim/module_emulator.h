#pragma once

#include <QByteArray>
#include <QObject>

#include "module_memory.h"
#include "record_decoder.h"

// What the module does with the records it takes from the line: stores good data records,
// answers a write's end record with its verdict and the read request with its memory.
// Faults given in the options are staged here.
class ModuleEmulator : public QObject {
    Q_OBJECT
  public:
    struct Faults {
        bool silent = false;
        int corruptRecord = 0;  // Nth record sent over the whole run, from 1; 0 none
        bool noEnd = false;
        bool noise = false;
        int interruptAfter = 0;  // Nth record of each write, from 1; 0 none
        int dropRecord = 0;      // Nth data record of each write acknowledged, not stored; 0 none
    };
    // Verdicts of a write.
    static constexpr char Good = '0';
    static constexpr char BadChecksum = '1';
    static constexpr char BadAddress = '2';
    static constexpr char BadType = '3';

    ModuleEmulator(ModuleMemory& memory, Faults faults, bool verbose, QObject* parent = nullptr);

    // Characters from the line, in any pieces.
    void receive(const QByteArray& bytes);

  signals:
    // Characters for the line.
    void send(const QByteArray& bytes);
    // A write's end record arrived; the memory holds everything good of it. Emitted before
    // the verdict goes out.
    void writeCompleted();

  private:
    void onRecord(const RecordDecoder::Event& record);
    void afterRecord();
    void onEndRecord(bool checksumOk);
    void answerRead();
    void fault(char verdict);
    QByteArray sent(QByteArray record);
    void say(const QString& text) const;

    ModuleMemory& memory_;
    Faults faults_;
    bool verbose_;
    RecordDecoder decoder_;
    // The write since the last end record.
    int writeRecords_ = 0;
    int writeStored_ = 0;
    char firstFault_ = Good;
    bool interrupted_ = false;
    // Records sent over the whole run.
    int recordsSent_ = 0;
};
