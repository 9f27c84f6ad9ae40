#pragma once

#include <QByteArray>
#include <QString>

// Reads comma-separated values one after another, the way configuration and language files
// are written: commas and line ends both end a value; a value in double quotes runs to the
// closing quote and may hold commas and line breaks.
class ValueReader {
  public:
    enum class End { Comma, LineEnd, FileEnd };
    struct Value {
        QString text;
        bool quoted = false;
        bool present = false;  // false at the end of the data
        int line = 0;          // line where the value starts (1-based)
        End end = End::FileEnd;
    };

    explicit ValueReader(QByteArray data) : data_(std::move(data)) {}
    Value next();
    bool atEnd() const { return pos_ >= data_.size(); }
    int line() const { return line_; }

  private:
    bool atLineEnd() const;
    void skipLineEnd();

    QByteArray data_;
    qsizetype pos_ = 0;
    int line_ = 1;
};
