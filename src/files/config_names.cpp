/*
 * Builds the names the difference and finding lists use for channel types, logic lines and the
 * decimal sign, from the language table.
 */
#include "files/config_names.h"

#include "files/language_locale.h"
#include "model/channel_types.h"
#include "model/config_image.h"

namespace {
constexpr int LogicBlockText = 90;
}  // namespace

QString TypeNameOf(const LanguageTable& texts, std::uint8_t type) {
    const QString name = texts.text(ChannelType::nameText(type));
    // An empty language text means no name, so the raw type code is shown instead.
    return name.isEmpty() ? QString::number(type) : name;
}

QString LogicLineName(const LanguageTable& texts, int r) {
    constexpr int LinesPerBlock = ConfigImage::UsedLogicLines / ConfigImage::LogicBlocks;
    return texts.text(LogicBlockText) + QLatin1Char(' ') + QString::number(r / LinesPerBlock + 1) +
           QStringLiteral(", ") + texts.more(MoreText::Line) + QLatin1Char(' ') +
           QString::number(r % LinesPerBlock + 1);
}

QChar DecimalSignOf(const LanguageTable& texts) {
    const QString sign = LanguageLocale(texts).decimalPoint();
    // A locale sign that is empty or longer than one character falls back to '.'.
    return sign.size() == 1 ? sign[0] : QLatin1Char('.');
}
