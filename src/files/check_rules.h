#pragma once

#include <QStringList>
#include <vector>

#include "files/config_check.h"

// What every group of rules shares: the image, the texts, and where findings go.
struct CheckScope {
    const ConfigImage& image;
    const LanguageTable& texts;
    std::vector<Finding>& out;
    int last;  // the last channel in use

    // A finding on channel ch's page, headed by its address and type name.
    void onChannel(Check::Rule rule, int ch, const QString& field, const QStringList& details = {});
    // A finding on logic line r (0..63), headed by its block and line.
    void onLogicLine(Check::Rule rule, int r, const QString& field, const QStringList& details);
    // A finding on a module-wide page, headed by head.
    void onPage(Check::Rule rule, const QString& head, const QString& field,
                const QStringList& details = {});

    bool inUse(int ch) const { return ch >= 0 && ch <= last; }
    // The type's display name; its number where no text names it (a damaged file).
    QString typeName(std::uint8_t type) const;
    // "Logic block 2, line 3" for logic line r (0..63).
    QString logicLineName(int r) const;
    // The decimal sign of the language's analogue values.
    QChar decimalSign() const;
    // A channel reference byte: above the last channel, or to a blank channel. Pseudo-channels
    // and "no channel" are always sound.
    void reference(int value, int label, int ch, const QString& field);
    void logicReference(int value, int label, int r, const QString& field);
};

void CheckAlarms(CheckScope& scope);
void CheckChannelReferences(CheckScope& scope);
void CheckLogicLines(CheckScope& scope);
void CheckMatrices(CheckScope& scope);
void CheckSwitchingTimes(CheckScope& scope);
void CheckSetpoints(CheckScope& scope);
void CheckHolidays(CheckScope& scope);
void CheckSms(CheckScope& scope);
void CheckExchange(CheckScope& scope);
