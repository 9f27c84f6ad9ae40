#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Reads the fuzzer's bytes as the values a target needs; past the end every value is 0.
class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Up to length bytes as a text in the file's code page.
    QString text(int length) {
        QByteArray bytes;
        for (int i = 0; i < length && at_ < size_; ++i) bytes.append(char(data_[at_++]));
        return QString::fromLatin1(bytes);
    }
    bool done() const { return at_ >= size_; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A finding: the fuzzer reports the input that led here.
[[noreturn]] void fuzzFinding(const char* what);
