/*
 * Holds the rule table, which gives each Check::Rule its severity, companion text and page, and
 * the CheckScope methods through which the rule groups report. Each method builds the text from
 * the rule's pattern and the finding's details, sets the page and the channel or logic line, and
 * appends the finding to the scope's vector. CheckConfiguration runs the groups in a fixed order
 * and sorts the channel findings before the module-wide ones are added. The counting and text
 * helpers turn a finding list into the summary and the write question.
 */
#include "files/config_check.h"

#include <algorithm>
#include <array>

#include "files/check_rules.h"
#include "files/config_names.h"
#include "model/channel_text.h"
#include "model/channel_types.h"

namespace {
using namespace Check;
using Severity::Error;
using Severity::Warning;

// Indexed by the Rule value: InfoOf reads Table[rule] directly.
constexpr std::array Table = {
    RuleInfo{Rule::AlarmOutputWithoutDetector, Warning, MoreText::AlarmOutputWithoutDetector,
             Page::Channel},
    RuleInfo{Rule::CommonSirenWithoutDetector, Warning, MoreText::CommonSirenWithoutDetector,
             Page::Channel},
    RuleInfo{Rule::DetectorWithoutOutput, Warning, MoreText::DetectorWithoutOutput, Page::Channel},
    RuleInfo{Rule::SmsWithoutRecipient, Warning, MoreText::SmsWithoutRecipient, Page::SmsSetup},
    RuleInfo{Rule::PhoneNumberInvalid, Error, MoreText::PhoneNumberInvalid, Page::SmsSetup},
    RuleInfo{Rule::DialInWithoutNumber, Warning, MoreText::DialInWithoutNumber, Page::SmsSetup},
    RuleInfo{Rule::PasswordEmpty, Error, MoreText::PasswordEmpty, Page::SmsSetup},
    RuleInfo{Rule::ReferenceAboveLast, Error, MoreText::ReferenceAboveLast, Page::Channel},
    RuleInfo{Rule::ReferenceToBlank, Warning, MoreText::ReferenceToBlank, Page::Channel},
    RuleInfo{Rule::LogicOutputDriven, Error, MoreText::LogicOutputDriven, Page::Logic},
    RuleInfo{Rule::LogicOutputTwice, Error, MoreText::LogicOutputTwice, Page::Logic},
    RuleInfo{Rule::MatrixAboveLast, Warning, MoreText::MatrixAboveLast, Page::Channel},
    RuleInfo{Rule::MasterWithoutTarget, Warning, MoreText::MasterWithoutTarget, Page::Channel},
    RuleInfo{Rule::HolidayDayMissing, Error, MoreText::HolidayDayMissing, Page::Holiday},
    RuleInfo{Rule::HolidayEndBeforeStart, Warning, MoreText::HolidayEndBeforeStart, Page::Holiday},
    RuleInfo{Rule::SwitchingSameTimes, Warning, MoreText::SwitchingSameTimes, Page::Channel},
    RuleInfo{Rule::SwitchingNoDays, Warning, MoreText::SwitchingNoDays, Page::Channel},
    RuleInfo{Rule::SetpointRangeEmpty, Error, MoreText::SetpointRangeEmpty, Page::Channel},
    RuleInfo{Rule::SetpointLimitOutside, Error, MoreText::SetpointLimitOutside, Page::Channel},
    RuleInfo{Rule::ExchangeWithDevice, Warning, MoreText::ExchangeWithDevice, Page::MainSetup},
};

// Each row's rule has to equal its index, and the last row has to be ExchangeWithDevice, so the
// table runs from the first rule to that one with no gap or swap.
constexpr bool inRuleOrder() {
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (Table[i].rule != Rule(i)) return false;
    return Table.back().rule == Rule::ExchangeWithDevice;
}
static_assert(inRuleOrder(), "one row per rule, in the order of Rule");

// %1..%9 replaced in one pass, so a detail holding '%' stays as it is.
QString fill(const QString& pattern, const QStringList& details) {
    // Only one digit after '%' is read: "%10" becomes the first detail followed by '0'. "%0", or a
    // number past details.size(), is copied as it stands. For example, "%1 of %2" with {"3", "5"}
    // gives "3 of 5".
    QString result;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
            const int n = pattern[i + 1].digitValue();
            if (n >= 1 && n <= details.size()) {
                result += details[n - 1];
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

// Channel and logic line are left at -1, and the page comes from the table; onChannel and
// onLogicLine overwrite them.
Finding make(Rule rule, const QString& head, const QString& field, const QStringList& details,
             const LanguageTable& texts) {
    const RuleInfo& info = InfoOf(rule);
    return {rule,
            info.severity,
            info.page,
            -1,
            -1,
            field,
            head + QStringLiteral(": ") + fill(texts.more(info.text), details)};
}
}  // namespace

std::span<const RuleInfo> Check::Rules() {
    return Table;
}

const RuleInfo& Check::InfoOf(Rule rule) {
    return Table[std::size_t(rule)];
}

QString CheckScope::typeName(std::uint8_t type) const {
    return TypeNameOf(texts, type);
}

QString CheckScope::logicLineName(int r) const {
    return LogicLineName(texts, r);
}

QChar CheckScope::decimalSign() const {
    return DecimalSignOf(texts);
}

// The head is the channel's address and its type name. Setting channel to ch lets the sort in
// CheckConfiguration place the finding with its channel.
void CheckScope::onChannel(Rule rule, int ch, const QString& field, const QStringList& details) {
    const QString head =
        Num_2_Channel(std::uint8_t(ch)) + QLatin1Char(' ') + typeName(image.type(ch));
    Finding f = make(rule, head, field, details, texts);
    f.page = Page::Channel;
    f.channel = ch;
    out.push_back(f);
}

// The page is set to Logic whatever the table row says, so a reference finding on a logic line
// opens the logic page.
void CheckScope::onLogicLine(Rule rule, int r, const QString& field, const QStringList& details) {
    Finding f = make(rule, logicLineName(r), field, details, texts);
    f.page = Page::Logic;
    f.logicLine = r;
    out.push_back(f);
}

// Keeps the table's page, and channel stays -1.
void CheckScope::onPage(Rule rule, const QString& head, const QString& field,
                        const QStringList& details) {
    out.push_back(make(rule, head, field, details, texts));
}

// Values at or above Channels get no finding. A value past last is an error; a blank channel
// within range is a warning; any other value passes.
void CheckScope::reference(int value, int label, int ch, const QString& field) {
    if (value >= ConfigImage::Channels) return;
    const QString address = Num_2_Channel(std::uint8_t(value));
    if (value > last)
        onChannel(Rule::ReferenceAboveLast, ch, field, {texts.text(label), address});
    else if (image.type(value) == ChannelType::Blank)
        onChannel(Rule::ReferenceToBlank, ch, field, {texts.text(label), address});
}

void CheckScope::logicReference(int value, int label, int r, const QString& field) {
    if (value >= ConfigImage::Channels) return;
    const QString address = Num_2_Channel(std::uint8_t(value));
    if (value > last)
        onLogicLine(Rule::ReferenceAboveLast, r, field, {texts.text(label), address});
    else if (image.type(value) == ChannelType::Blank)
        onLogicLine(Rule::ReferenceToBlank, r, field, {texts.text(label), address});
}

// Every group shares one scope, so all findings go into the single vector out.
std::vector<Finding> CheckConfiguration(const ConfigImage& image, const LanguageTable& texts) {
    std::vector<Finding> out;
    CheckScope scope{image, texts, out, image.lastChannel()};
    // Channel findings first, sorted by channel; the module-wide pages follow in menu order.
    CheckAlarms(scope);
    CheckChannelReferences(scope);
    CheckMatrices(scope);
    CheckSwitchingTimes(scope);
    CheckSetpoints(scope);
    // A stable sort keeps each channel's findings in the order the groups reported them. Findings
    // added after this line are not sorted, so they follow in call order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Finding& a, const Finding& b) { return a.channel < b.channel; });
    CheckExchange(scope);
    CheckLogicLines(scope);
    CheckHolidays(scope);
    CheckSms(scope);
    return out;
}

FindingCount CountFindings(const std::vector<Finding>& findings) {
    FindingCount count;
    // Every finding counts as exactly one error or one warning.
    for (const Finding& f : findings) ++(f.severity == Error ? count.errors : count.warnings);
    return count;
}

// Uses the singular text for a count of 1 and the %1 pattern for more. A zero part is left out;
// with both zero the result is empty.
QString CountText(FindingCount count, const LanguageTable& texts) {
    QStringList parts;
    if (count.errors)
        parts << (count.errors == 1
                      ? texts.more(MoreText::OneError)
                      : fill(texts.more(MoreText::Errors), {QString::number(count.errors)}));
    if (count.warnings)
        parts << (count.warnings == 1
                      ? texts.more(MoreText::OneWarning)
                      : fill(texts.more(MoreText::Warnings), {QString::number(count.warnings)}));
    return parts.join(QStringLiteral(", "));
}

// CountText fills %1 of the write-anyway text.
QString WriteQuestion(FindingCount count, const LanguageTable& texts) {
    return fill(texts.more(MoreText::WriteAnyway), {CountText(count, texts)});
}

QString SeverityText(Severity severity, const LanguageTable& texts) {
    return texts.more(severity == Error ? MoreText::CheckError : MoreText::CheckWarning);
}
