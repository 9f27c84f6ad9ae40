/*
 * Checks the holiday page, whose periods each hold four bytes: start month, start day, end month
 * and end day. Each byte is shown as text in its own box, named like T_MonthStart_5. The helpers
 * read back a period's four box texts and four bytes. Each test fills the bytes, builds the page,
 * types into one box, then moves the focus before comparing. Bytes read as their hex digits, so
 * 0x31 shows as "31".
 */
#include "options_fixture.h"

namespace {
const char* const Boxes[4] = {"T_MonthStart", "T_DateStart", "T_MonthEnd", "T_DateEnd"};

QWidget* box(const OptionsFixture& f, int z, int b) {
    // The box name joins Boxes[b] to the period number; period 5's end month box is
    // "T_MonthEnd_5".
    return f.w(QStringLiteral("%1_%2").arg(QLatin1String(Boxes[b])).arg(z));
}
QStringList shown(const OptionsFixture& f, int z) {
    QStringList t;
    for (int b = 0; b < 4; ++b) t << static_cast<QLineEdit*>(box(f, z, b))->text();
    return t;
}
QList<int> period(const OptionsFixture& f, int z) {
    QList<int> p;
    // Period z, box b is main settings byte 96 + 4·z + b. Period 5 therefore starts at 116, the
    // offset the typing test fills as 96 + 20.
    for (int b = 0; b < 4; ++b) p << f.setting(96 + 4 * z + b);
    return p;
}
}  // namespace

class TstPageHoliday : public QObject {
    Q_OBJECT
  private slots:
    // Keys typed into one box of period 5, then the focus goes to the first period.
    void typing_data() {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("bytes");
        const QList<int> empty{0, 0, 0, 0};
        // In an empty period, the start month also fills the end month, and both days become 01.
        // "025" ends at 05. "120" ends at 01: the 0 after 12 does not leave the period empty.
        QTest::newRow("0 2 5 in an empty start month")
            << empty << 0 << "025" << QStringList{"05", "01", "05", "01"}
            << QList<int>{0x05, 0x01, 0x05, 0x01};
        QTest::newRow("3 and leave") << empty << 0 << "3" << QStringList{"03", "01", "03", "01"}
                                     << QList<int>{0x03, 0x01, 0x03, 0x01};
        QTest::newRow("12 then 0 stays a month")
            << empty << 0 << "120" << QStringList{"01", "01", "01", "01"}
            << QList<int>{0x01, 0x01, 0x01, 0x01};
        QTest::newRow("end day 3 1 keypad")
            << QList<int>{0x07, 0x01, 0x08, 0x15} << 3 << "+3+1"
            << QStringList{"07", "01", "08", "31"} << QList<int>{0x07, 0x01, 0x08, 0x31};
        // Start day 24 with "42" ends at 02. 42 is no day, so the 2 starts the entry again.
        QTest::newRow("start day 4 2 restarts")
            << QList<int>{0x12, 0x24, 0x01, 0x02} << 1 << "42"
            << QStringList{"12", "02", "01", "02"} << QList<int>{0x12, 0x02, 0x01, 0x02};
        // A '-' in any box, here the end month, empties the whole period, and so does Delete in
        // the start month. Every box then shows "---" and all four bytes become 0.
        QTest::newRow("minus empties") << QList<int>{0x12, 0x24, 0x01, 0x02} << 2 << "-"
                                       << QStringList{"---", "---", "---", "---"} << empty;
        QTest::newRow("Delete in the start month")
            << QList<int>{0x12, 0x24, 0x01, 0x02} << 0 << "~"
            << QStringList{"---", "---", "---", "---"} << empty;
        // Letters change neither the text nor the bytes, so Changed stays false.
        QTest::newRow("letters ignored")
            << QList<int>{0x12, 0x24, 0x01, 0x02} << 3 << "ab"
            << QStringList{"12", "24", "01", "02"} << QList<int>{0x12, 0x24, 0x01, 0x02};
    }
    void typing() {
        QFETCH(QList<int>, stored);
        QFETCH(int, box);
        QFETCH(QString, keys);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, bytes);
        OptionsFixture f;
        for (int b = 0; b < 4; ++b) f.image.MainSettings[96 + 20 + b] = std::uint8_t(stored[b]);
        f.open(PageKey::Holiday);
        // The fetched column named box hides the helper of the same name, hence ::box.
        f.typeInto(::box(f, 5, box), keys);
        f.focus(::box(f, 0, 0));
        QCOMPARE(shown(f, 5), texts);
        QCOMPARE(period(f, 5), bytes);
        // Changed is set exactly when the four bytes end up differing from what was stored.
        QCOMPARE(f.image.Changed, bytes != stored);
        // The other three boxes are enabled only while the start month is non-zero. The start
        // month box stays enabled either way.
        const bool used = bytes[0] != 0;
        for (int b = 1; b < 4; ++b) QCOMPARE(::box(f, 5, b)->isEnabled(), used);
        QVERIFY(::box(f, 5, 0)->isEnabled());
    }

    void buildCorrectsDamagedPeriods() {
        OptionsFixture f;
        // The page clears three damaged periods to zeros and keeps the valid period 2. Period 0
        // has month 0x13, period 1 a zero start month with other bytes set, and period 3 all 0xFF.
        const int stored[4][4] = {{0x13, 0x01, 0x02, 0x03},
                                  {0x00, 0x05, 0x06, 0x07},
                                  {0x12, 0x31, 0x01, 0x06},
                                  {0xFF, 0xFF, 0xFF, 0xFF}};
        for (int z = 0; z < 4; ++z)
            for (int b = 0; b < 4; ++b)
                f.image.MainSettings[96 + 4 * z + b] = std::uint8_t(stored[z][b]);
        // The page is built without f.open. Changed stays false even though stored bytes are
        // rewritten.
        f.form->setPageKey(PageKey::Holiday);
        f.form->Update_Option_Form_elements();
        QCOMPARE(shown(f, 0), (QStringList{"---", "---", "---", "---"}));
        QCOMPARE(period(f, 0), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(period(f, 1), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(period(f, 3), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(shown(f, 2), (QStringList{"12", "31", "01", "06"}));
        QVERIFY(box(f, 2, 3)->isEnabled());
        QVERIFY(!box(f, 0, 1)->isEnabled());
        QVERIFY(!f.image.Changed);
    }

    // A new period: its other boxes open with Enter, ready for the end.
    void newPeriodWithEnter() {
        OptionsFixture f;
        f.open(PageKey::Holiday);
        // Enter after the start month moves the focus to the start day. The new period already
        // holds 07 01 07 01.
        f.typeInto(box(f, 9, 0), QStringLiteral("7\r"));
        QCOMPARE(f.focused(), box(f, 9, 1));
        QCOMPARE(period(f, 9), (QList<int>{0x07, 0x01, 0x07, 0x01}));
        // Each Enter stores a box and moves on. After the end day, the focus goes to period 10's
        // start month.
        f.type(QStringLiteral("15\r8\r20\r"));
        QCOMPARE(period(f, 9), (QList<int>{0x07, 0x15, 0x08, 0x20}));
        QCOMPARE(f.focused(), box(f, 10, 0));
    }
};

QTEST_MAIN(TstPageHoliday)
#include "tst_page_holiday.moc"
