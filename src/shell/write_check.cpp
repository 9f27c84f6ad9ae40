/*
 * Checks the configuration before a write and, when it has findings, asks the user whether to show
 * them, write anyway or cancel.
 */
#include "shell/write_check.h"

#include "files/config_check.h"
#include "model/product.h"

namespace {
// Indexes of the buttons, in the order they are passed to choose.
enum Button { Show, Write, Cancel };
}  // namespace

bool ConfirmWrite(Session& session, const std::function<void()>& showFindings) {
    const LanguageTable& texts = session.texts;
    const std::vector<Finding> findings = CheckConfiguration(session.image, texts);
    // With no findings the write goes on without a question.
    if (findings.empty()) return true;
    const FindingCount count = CountFindings(findings);
    // Any error gives the critical icon; warnings alone give the warning icon.
    const int answer = session.prompter.choose(
        WriteQuestion(count, texts), QLatin1String(Product::Name),
        count.errors ? Prompter::Icon::Critical : Prompter::Icon::Warning,
        {texts.more(MoreText::ShowFindings), texts.more(MoreText::WriteButton),
         texts.more(MoreText::CancelButton)});
    // Show and any answer other than Write both return false.
    if (answer == Show && showFindings) showFindings();
    return answer == Write;
}
