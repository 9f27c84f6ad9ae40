/*
 * Shared state and entry helpers for the option pages. Each Object_ entry method runs an Entry
 * rule with the context's FirstKeystroke flag, writes the text to the box and marks the image
 * changed. Object_focus resets that flag and records the field's help topic from the properties
 * set by setHelp; ShowHelp, reached through F1 in formKeyDown, shows that topic. Captions reach
 * the options window through form_, and Ctrl or Alt keys reach it through the focusToMain signal.
 */
#include "editors/options_context.h"

#include <QLineEdit>
#include <QWidget>

#include "editors/entry_rules.h"
#include "editors/options_page.h"
#include "model/channel_text.h"
#include "model/channel_types.h"
#include "model/time_text.h"

namespace {
// Dynamic property names that carry a field's help topic on the widget itself.
constexpr char TagProperty[] = "m2080Tag";
constexpr char HelpProperty[] = "m2080Help";
}  // namespace

OptionsContext::OptionsContext(Session& s, QWidget* form)
    : session(s), image(s.image), form_(form) {}

void OptionsContext::setHelp(QWidget* field, const QString& tag, int help) {
    field->setProperty(TagProperty, tag);
    field->setProperty(HelpProperty, help);
}

HelpTopic OptionsContext::helpOf(const QWidget* field) {
    // A field never given setHelp reads as an empty tag and help 0.
    return {field->property(TagProperty).toString(), field->property(HelpProperty).toInt()};
}

void OptionsContext::Object_focus(QWidget* obj) {
    // Resetting the flag here makes the first digit in a newly focused box replace the value;
    // selecting all the text shows that to the user.
    FirstKeystroke = true;
    if (auto* box = qobject_cast<QLineEdit*>(obj)) box->selectAll();
    helpTopic = helpOf(obj);
}

int OptionsContext::Object_NumIn(QLineEdit* obj, int Oldval, int Minval, int MaxVal, int Keyval) {
    const Entry::Result r = Entry::NumIn(FirstKeystroke, Oldval, Minval, MaxVal, Keyval);
    obj->setText(r.text);
    // Marks the image changed even when the digit leaves the value as it was.
    setChanged();
    // The caller stores the value; the box already shows it.
    return r.value;
}

int OptionsContext::Object_NumInDec(QLineEdit* obj, int Oldval, int MaxVal, int Keyval,
                                    const QString& Maske) {
    const Entry::Result r = Entry::NumInDec(FirstKeystroke, Oldval, MaxVal, Keyval, Maske);
    obj->setText(r.text);
    setChanged();
    return r.value;
}

void OptionsContext::Object_NummaxRangeIn(QLineEdit* obj, int channel, int idx, int TasteTryk,
                                          int Maxrange) {
    std::uint8_t& stored = image.ChannelData[channel][idx];
    Entry::Result r;
    // A key that is no digit changes neither the box nor the byte.
    if (!Entry::NummaxRangeIn(FirstKeystroke, stored, TasteTryk, Maxrange, r)) return;
    obj->setText(r.text);
    // Only a real difference counts as a change, so retyping the stored value leaves the image
    // unchanged.
    if (stored != r.value) setChanged();
    stored = std::uint8_t(r.value);
}

namespace {
void channelEntry(OptionsContext& ctx, QLineEdit* obj, int channel, int idx, int key, bool pseudo) {
    std::uint8_t& stored = ctx.image.ChannelData[channel][idx];
    const Entry::ChannelResult r = Entry::ChannelIn(stored, key, pseudo);
    // A refused key leaves the byte, the box and the change flag as they were.
    if (!r.accepted) return;
    if (stored != r.value) ctx.setChanged();
    stored = r.value;
    obj->setText(LogicChannel(r.value, 0, 0));
}
}  // namespace

void OptionsContext::Object_ChannelIn(QLineEdit* obj, int channel, int idx, int TasteTryk) {
    channelEntry(*this, obj, channel, idx, TasteTryk, false);
}

void OptionsContext::Object_DisableChannelInput(QLineEdit* obj, int channel, int idx,
                                                int TasteTryk) {
    // The same rule, with X, Y, Z and W also allowed.
    channelEntry(*this, obj, channel, idx, TasteTryk, true);
}

void OptionsContext::SekToTimer(int channel, int of1, QLineEdit* hours, QLineEdit* minutes,
                                QLineEdit* seconds) {
    const auto parts = ::SekToTimer(image.ChannelData[channel], of1);
    hours->setText(parts[0]);
    minutes->setText(parts[1]);
    seconds->setText(parts[2]);
}

void OptionsContext::setCaption(const QString& caption) {
    form_->setWindowTitle(caption);
}

void OptionsContext::setChannelCaption(int ch) {
    // Three spaces separate the channel name from the type name.
    setCaption(Num_2_Channel(std::uint8_t(ch)) + QStringLiteral("   ") +
               text(ChannelType::nameText(image.type(ch))));
}

void OptionsContext::ShowHelp() {
    // The topic is the one recorded when the field got the focus.
    const HelpBox box = ::ShowHelp(session.texts, helpTopic.help, helpTopic.tag);
    session.prompter.message(box.text, box.title, Prompter::Icon::Information);
}

bool OptionsContext::formKeyDown(const KeyPress& key) {
    // Any Ctrl or Alt combination ends editing and hands the focus to the main window; the key is
    // consumed.
    if (key.ctrl || key.alt) {
        emit focusToMain();
        return true;
    }
    if (key.code == Vk::F1) {
        ShowHelp();
        return true;
    }
    // Other keys are not handled here, so the caller passes them on.
    return false;
}
