/*
 * Lists the five reports with their command-line names and menu texts. It also tests, for each
 * kind, whether the configuration gives it anything to print, and dispatches to the report bodies.
 * PrintReport keeps a fixed order: content test, font, body, then ending the document. A report
 * without content never touches the canvas.
 */
#include "print/reports.h"

#include "model/channel_types.h"

namespace {
constexpr int ChannelListText = 259;
constexpr int MasterText = 260;
constexpr int RealtimeText = 261;
constexpr int LogicText = 262;
constexpr int SmsText = 210;

// Scans channels 0 to lastChannel inclusive; the Realtime test passes the same type twice so that
// only one type matches.
bool anyChannelOf(const ConfigImage& image, std::uint8_t a, std::uint8_t b) {
    for (int ch = 0; ch <= image.lastChannel(); ++ch)
        if (image.type(ch) == a || image.type(ch) == b) return true;
    return false;
}

bool anyListedChannel(const ConfigImage& image) {
    for (int ch = 0; ch <= image.lastChannel(); ++ch)
        if (ChannelType::exists(image.type(ch)) && !ChannelType::isCompanion(image.type(ch)))
            return true;
    return false;
}

bool anyLogicLine(const ConfigImage& image) {
    // A logic line counts as used when its byte 3 is non-zero; only the first UsedLogicLines lines
    // are checked.
    for (int r = 0; r < ConfigImage::UsedLogicLines; ++r)
        if (image.LogicLine[r][3] != 0) return true;
    return false;
}
}  // namespace

const std::array<ReportEntry, 5>& ReportEntries() {
    // Built once and returned by reference, so callers may keep the reference.
    static const std::array<ReportEntry, 5> entries{{
        {ReportKind::Channels, "channels", ChannelListText},
        {ReportKind::Master, "master", MasterText},
        {ReportKind::Realtime, "realtime", RealtimeText},
        {ReportKind::Logic, "logic", LogicText},
        {ReportKind::Sms, "sms", SmsText},
    }};
    return entries;
}

std::optional<ReportKind> ReportByName(const QString& name) {
    for (const ReportEntry& e : ReportEntries())
        if (name == QLatin1String(e.name)) return e.kind;
    return std::nullopt;
}

bool ReportHasContent(ReportKind kind, const ConfigImage& image) {
    switch (kind) {
        case ReportKind::Channels:
            return anyListedChannel(image);
        case ReportKind::Master:
            return anyChannelOf(image, ChannelType::Master, ChannelType::RollerMaster);
        case ReportKind::Realtime:
            return anyChannelOf(image, ChannelType::Realtime, ChannelType::Realtime);
        case ReportKind::Logic:
            return anyLogicLine(image);
        case ReportKind::Sms:
            // The SMS report depends only on this byte: it has content whenever event output is
            // not set to the printer.
            return image.MainSettings[SettingsByte::EventOutput] !=
                   SettingsByte::EventOutputPrinter;
    }
    // Reached only for a value outside the enum.
    return false;
}

ReportResult PrintReport(ReportKind kind, const ReportContext& ctx) {
    if (!ReportHasContent(kind, ctx.image)) return ReportResult::NothingToPrint;
    // Set once, before any body draws, so every report on the document uses the same font.
    ctx.canvas.setFontName(QLatin1String(ReportPage::FontName));
    switch (kind) {
        case ReportKind::Channels:
            PrintChannelList(ctx);
            break;
        case ReportKind::Master:
            PrintSchedule(ctx, ChannelType::Master);
            break;
        case ReportKind::Realtime:
            PrintSchedule(ctx, ChannelType::Realtime);
            break;
        case ReportKind::Logic:
            PrintLogic(ctx);
            break;
        case ReportKind::Sms:
            PrintSms(ctx);
            break;
    }
    // The bodies return nothing, so the result of end is the only failure a drawn report can
    // report.
    return ctx.canvas.end() ? ReportResult::Printed : ReportResult::Failed;
}
