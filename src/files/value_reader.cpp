/*
 * Splits raw bytes into values, one per call to next. It tracks the read position and the current
 * line, so each value records the line it began on. A value's bytes are gathered first and decoded
 * by Cp1252::decode at the end.
 */
#include "files/value_reader.h"

#include "model/cp1252.h"

bool ValueReader::atLineEnd() const {
    return pos_ < data_.size() && (data_[pos_] == '\r' || data_[pos_] == '\n');
}

void ValueReader::skipLineEnd() {
    // A "\r\n" pair counts as one line end; a lone '\r' or '\n' counts as one as well.
    if (data_[pos_] == '\r' && pos_ + 1 < data_.size() && data_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
}

ValueReader::Value ValueReader::next() {
    Value value;
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
    // Only spaces and tabs were skipped, so data that ends in blanks gives a value with present
    // false.
    if (atEnd()) return value;
    value.present = true;
    value.line = line_;
    QByteArray raw;
    if (data_[pos_] == '"') {
        value.quoted = true;
        ++pos_;
        while (pos_ < data_.size() && data_[pos_] != '"') {
            // Line breaks inside quotes still advance line_, so later values report the right
            // starting line.
            if (data_[pos_] == '\n') ++line_;
            raw.append(data_[pos_++]);
        }
        // An unclosed quote runs to the end of the data, and the value ends as FileEnd.
        if (pos_ < data_.size()) ++pos_;  // closing quote
        // Anything between the closing quote and the separator is ignored.
        while (pos_ < data_.size() && data_[pos_] != ',' && !atLineEnd()) ++pos_;
    } else {
        while (pos_ < data_.size() && data_[pos_] != ',' && !atLineEnd()) raw.append(data_[pos_++]);
        // Unquoted values lose surrounding whitespace; quoted ones keep it.
        raw = raw.trimmed();
    }
    if (atEnd()) {
        value.end = End::FileEnd;
    } else if (data_[pos_] == ',') {
        value.end = End::Comma;
        ++pos_;
    } else {
        value.end = End::LineEnd;
        skipLineEnd();
    }
    value.text = Cp1252::decode(raw);
    return value;
}
