#pragma once

#include <QString>
#include <span>
#include <vector>

#include "files/language.h"
#include "model/config_image.h"

// The check before writing: what in a configuration is plainly wrong (an error) or most likely
// not meant (a warning), each finding named as the page that shows it names it.
namespace Check {
enum class Severity { Error, Warning };
// Where a finding takes the user: its channel's page, or a module-wide page.
enum class Page { Channel, MainSetup, Logic, Holiday, Exchange, SmsSetup };

enum class Rule {
    AlarmOutputWithoutDetector,  // a siren, call-out or arming input of an alarm with no detector
    CommonSirenWithoutDetector,  // the common siren sounds for an alarm with no detector
    DetectorWithoutOutput,       // detectors of an alarm with no siren and no call-out
    SmsWithoutRecipient,
    PhoneNumberInvalid,
    DialInWithoutNumber,
    PasswordEmpty,
    ReferenceAboveLast,  // a channel reference beyond the last channel in use
    ReferenceToBlank,    // a channel reference to a blank channel
    LogicOutputDriven,   // a logic output on a channel its own type drives
    LogicOutputTwice,    // two logic lines drive one output
    MatrixAboveLast,     // a master or flash pattern includes channels beyond the last
    MasterWithoutTarget,
    HolidayDayMissing,
    HolidayEndBeforeStart,
    SwitchingSameTimes,  // a realtime or master line whose off time is its on time
    SwitchingNoDays,     // a line with times and no day
    SetpointRangeEmpty,  // range maximum not above its minimum
    SetpointLimitOutside,
    ExchangeWithDevice,  // an exchange mask on a module with a device number other than 0
};

struct RuleInfo {
    Rule rule;
    Severity severity;
    int text;  // companion text of the finding, with %1.. for its details
    Page page;
};
// One row per rule, in the order of Rule.
std::span<const RuleInfo> Rules();
const RuleInfo& InfoOf(Rule rule);
}  // namespace Check

struct Finding {
    Check::Rule rule;
    Check::Severity severity;
    Check::Page page;
    int channel = -1;    // the channel whose page shows it (Page::Channel)
    int logicLine = -1;  // the logic line it is on (Page::Logic), 0..63
    QString field;       // object name of the field on the page; empty for the page itself
    QString text;
};

// Every finding, channels in order first, then the module-wide pages.
std::vector<Finding> CheckConfiguration(const ConfigImage& image, const LanguageTable& texts);

struct FindingCount {
    int errors = 0;
    int warnings = 0;
};
FindingCount CountFindings(const std::vector<Finding>& findings);
// "2 errors, 3 warnings" (a part that is 0 left out).
QString CountText(FindingCount count, const LanguageTable& texts);
// "2 errors, 3 warnings: write anyway?"
QString WriteQuestion(FindingCount count, const LanguageTable& texts);
// "error" or "warning".
QString SeverityText(Check::Severity severity, const LanguageTable& texts);
