#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "editors/cell_map.h"
#include "model/analog_value.h"
#include "model/channel_types.h"
#include "options_fixture.h"

namespace {
struct PageCase {
    const char* name;
    PageKey key;
    int type;  // for the channel page
};
const PageCase Pages[] = {
    {"about", PageKey::About, 0},
    {"main-settings", PageKey::MainSetup, 0},
    {"holiday", PageKey::Holiday, 0},
    {"language", PageKey::SetLanguage, 0},
    {"mono", PageKey::Channel, 0},
    {"blank", PageKey::Channel, 1},
    {"flip-flop", PageKey::Channel, 2},
    {"timer", PageKey::Channel, 3},
    {"impulse-timer", PageKey::Channel, 4},
    {"one-pulse-timer", PageKey::Channel, 5},
    {"realtime", PageKey::Channel, 6},
    {"master", PageKey::Channel, 7},
    {"exchange", PageKey::Exchange, 0},
    {"intruder-detector", PageKey::Channel, 8},
    {"intruder-arming", PageKey::Channel, 11},
    {"intruder-siren", PageKey::Channel, 12},
    {"intruder-call-out", PageKey::Channel, 13},
    {"motion", PageKey::Channel, 25},
    {"water-detector", PageKey::Channel, 14},
    {"water-siren", PageKey::Channel, 17},
    {"smoke-reset", PageKey::Channel, 21},
    {"smoke-call-out", PageKey::Channel, 23},
    {"common-siren", PageKey::Channel, 24},
    {"isa-detector", PageKey::Channel, 32},
    {"isa-siren", PageKey::Channel, 37},
    {"isa-acknowledge", PageKey::Channel, 34},
    {"logic", PageKey::Logic, 0},
    {"sms", PageKey::SmsSetup, 0},
    {"setpoint", PageKey::Channel, 48},
    {"setpoint-lux", PageKey::Channel, 49},
    {"roller-blind", PageKey::Channel, 40},
    {"roller-master", PageKey::Channel, 42},
};
const char* const Languages[] = {"English", "Deutsch", "Dansk"};

// What the user reads or clicks.
bool readable(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const CellMap*>(w);
}
// The width the text of entry i takes in the list's box.
int entryWidth(const QComboBox* combo, int i) {
    return combo->fontMetrics().horizontalAdvance(combo->itemText(i));
}

// The room the list's box leaves for the chosen entry's text: the box less its frame, the
// arrow and the margins the style keeps around the text.
int entryRoom(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    // The style draws the text one pixel in from each side of the field.
    return field.width() - 2;
}
}  // namespace

// Every page in every language fits the window: no text clipped, nothing outside the window,
// no field over another. With M2080_SCREENSHOT_DIR set, each page is also saved as a picture.
class TstPageLayout : public QObject {
    Q_OBJECT
  private slots:
    void pagesFit_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<int>("page");
        for (int lang = 0; lang < 3; ++lang)
            for (int p = 0; p < int(std::size(Pages)); ++p)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(Languages[lang]),
                                                                     QLatin1String(Pages[p].name))))
                    << lang << p;
    }
    void pagesFit() {
        QFETCH(int, lang);
        QFETCH(int, page);
        OptionsFixture f;
        const QString folder =
            QStringLiteral(M2080_SOURCE_DIR) + QStringLiteral("/resources/Language/");
        for (int i = 0; i < 3; ++i)
            f.settings.LanguageFile[i] = folder + QLatin1String(Languages[i]) + ".dat";
        f.settings.LanguageName = {QStringLiteral("English"), QStringLiteral("Deutsch"),
                                   QStringLiteral("Dansk")};
        f.image.ChannelText[18] = QStringLiteral("Kitchen lights, north wall");
        f.image.CurChannel = 18;
        if (Pages[page].key == PageKey::Channel) {
            SetChannelType(f.image, 18, std::uint8_t(Pages[page].type));
            Block& row = f.image.ChannelData[18];
            if (Pages[page].type == 6) {  // two slots in use, one with days
                row = {6, 0x7C, 0x07, 0x30, 0x22, 0x15, 0x01, 0x18, 0x00, 0xFF, 0x00};
                for (int i = 11; i < 21; ++i) row[i] = (i % 5 == 2 || i % 5 == 4) ? 0xFF : 0;
            } else if (Pages[page].type >= 3 && Pages[page].type <= 5) {  // 01:30:15 and 00:00:45
                row[1] = 0x27, row[2] = 0x15, row[7] = 45, row[15] = 12;
            } else if (Pages[page].type == 25) {  // in the alarm, 00:01:01 held
                row[1] = 61, row[7] = 1, row[8] = 3;
            } else if (Pages[page].type >= 48) {  // every flag, the widest values
                row[1] = 0x0F;
                for (int at = 8; at <= 23; at += 3) AnalogValue::setTenths(row, at, -8388607);
            } else if (Pages[page].type == 42) {  // blinds on A1, A5 and C5, A5 controlled
                for (int blind : {0, 4, 20}) SetChannelType(f.image, blind, 40);
                f.image.ChannelExtra[18][0] = 0x0C;
                row[1] = 1;
            } else {
                row[1] = 1;
            }
        }
        f.image.MainSettings[96] = 0x12;  // one holiday period
        f.image.MainSettings[97] = 0x24;
        f.image.MainSettings[98] = 0x01;
        f.image.MainSettings[99] = 0x02;
        f.image.LogicLine[0] = {10, 0, 129, 0xA4};  // And, B3, falling A1, plain X2
        f.image.LogicLine[1] = {127, 152, 3, 0x5C};
        f.image.LogicText[0] = QStringLiteral("Hall light after dark\r\nonly on weekdays");
        for (int i = 0; i < 8; ++i) f.image.SmsText[i] = QStringLiteral("+451234567890123");
        f.image.SmsText[8] = QStringLiteral("1234");
        f.image.SmsIdInfo = QStringLiteral("Summer house, Skagen, main gate");
        f.image.MainSettings[14] = 1;  // dial-out method with a response time
        f.image.MainSettings[53] = 1;
        f.image.MainSettings[54] = 1;
        // Shown in English first, then in the language of the row, as after a switch of
        // language: what was sized for the English texts must take the new ones.
        QVERIFY(
            LoadLanguage(f.texts, f.settings, 0, 0, LanguageTable::MaxText, f.prompter, nullptr));
        f.open(Pages[page].key);
        settleLayouts();
        QVERIFY(LoadLanguage(f.texts, f.settings, lang, 0, LanguageTable::MaxText, f.prompter,
                             nullptr));
        f.open(Pages[page].key);
        settleLayouts();

        QCOMPARE(f.form->size(), QSize(352, 453));  // the page fits; the window did not grow
        const QRect window = f.form->rect();
        QList<QWidget*> shown;
        for (QWidget* w : f.form->findChildren<QWidget*>())
            if (w->isVisible() && readable(w) &&
                !w->window()->inherits("QComboBoxPrivateContainer"))
                shown << w;
        QVERIFY(!shown.isEmpty() || Pages[page].key != PageKey::Channel);
        for (QWidget* w : shown) {
            const QRect r(w->mapTo(f.form.get(), QPoint(0, 0)), w->size());
            const QString what = w->objectName() + QStringLiteral(" \"") +
                                 w->property("text").toString() + QLatin1Char('"');
            QVERIFY2(window.contains(r), qPrintable(what + " leaves the window"));
            if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap()) {
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(what + " is cut"));
            } else if (qobject_cast<CellMap*>(w)) {
                QVERIFY2(w->height() >= w->sizeHint().height(), qPrintable(what + " is cut"));
                QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(what + " is clipped"));
            } else if (!qobject_cast<QLineEdit*>(w)) {
                QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(what + " is clipped"));
            }
            // Every entry of a list is read whole when it is the chosen one.
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                for (int i = 0; i < combo->count(); ++i) {
                    const int needed = entryWidth(combo, i);
                    const int room = entryRoom(combo);
                    QVERIFY2(needed <= room,
                             qPrintable(QStringLiteral("%1 entry \"%2\" is cut: "
                                                       "%3 of %4 pixels")
                                            .arg(w->objectName(), combo->itemText(i))
                                            .arg(room)
                                            .arg(needed)));
                }
            }
            for (QWidget* other : shown) {
                if (other == w || other->isAncestorOf(w) || w->isAncestorOf(other)) continue;
                const QRect o(other->mapTo(f.form.get(), QPoint(0, 0)), other->size());
                QVERIFY2(!r.intersects(o), qPrintable(what + " overlaps " + other->objectName()));
            }
        }

        // The description area is as tall as its fields, whichever of them are shown.
        // It is made with the first channel page.
        QWidget* description = f.form->findChild<QWidget*>(QStringLiteral("F_beskrivelse"));
        QCOMPARE(description != nullptr, Pages[page].key == PageKey::Channel);
        if (description && description->isVisible())
            QVERIFY(description->height() <= description->sizeHint().height());

        const QString dir = qEnvironmentVariable("M2080_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            const QString file =
                QStringLiteral("%1/%2-%3.png")
                    .arg(dir, QLatin1String(Languages[lang]), QLatin1String(Pages[page].name));
            QVERIFY(f.form->grab().save(file));
        }
    }
};

QTEST_MAIN(TstPageLayout)
#include "tst_page_layout.moc"
