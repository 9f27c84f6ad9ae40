#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "print/report_page.h"

// The five reports of a configuration.
enum class ReportKind { Channels, Master, Realtime, Logic, Sms };

enum class ReportResult {
    Printed,
    NothingToPrint,  // nothing drawn; the caller shows NothingToPrintText
    Failed,          // the canvas could not finish the document
};

inline constexpr int NothingToPrintText = 270;

struct ReportEntry {
    ReportKind kind;
    const char* name;  // on the command line
    int menuText;      // language text of its File > Print entry
};
const std::array<ReportEntry, 5>& ReportEntries();
std::optional<ReportKind> ReportByName(const QString& name);

// Whether the report would print anything for this configuration.
bool ReportHasContent(ReportKind kind, const ConfigImage& image);
// Draws the whole report and ends the document; with nothing to print the canvas is left
// untouched.
ReportResult PrintReport(ReportKind kind, const ReportContext& ctx);

// The report bodies; each draws its pages but does not end the document.
void PrintChannelList(const ReportContext& ctx);
void PrintSchedule(const ReportContext& ctx, std::uint8_t type);  // Realtime or Master
void PrintLogic(const ReportContext& ctx);
// A logic block's description as count lines of the report (empty once the text runs out).
QStringList LogicDescriptionLines(const QString& description, int count);
void PrintSms(const ReportContext& ctx);
