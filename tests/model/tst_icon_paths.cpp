/*
 * Checks, as Qt data-driven tests, the resource paths that IconPaths gives for picture numbers,
 * grid-cell bytes, master-matrix values and roller-map values. Each _data slot builds a table, and
 * QTest runs the matching slot once per row, reading the columns by name with QFETCH. An empty
 * QString stands for "no icon", and the rows probe the gaps between the numbered ranges as much as
 * the ranges themselves.
 */
#include <QTest>

#include "model/icon_paths.h"

// Icon numbers to the resource paths agreed in resources/icons/README.md.
class TstIconPaths : public QObject {
    Q_OBJECT
  private slots:
    void pictures_data() {
        QTest::addColumn<int>("picno");
        QTest::addColumn<QString>("path");
        // Numbers 0 to 63 are type icons named by the number padded to two digits, and 65 to 78
        // are report icons; 64 and 79 fall in the gaps.
        QTest::newRow("0") << 0 << ":/icons/type/00.svg";
        QTest::newRow("7") << 7 << ":/icons/type/07.svg";
        QTest::newRow("40") << 40 << ":/icons/type/40.svg";
        QTest::newRow("63") << 63 << ":/icons/type/63.svg";
        QTest::newRow("64 has none") << 64 << "";
        QTest::newRow("65") << 65 << ":/icons/report/65.svg";
        QTest::newRow("70") << 70 << ":/icons/report/70.svg";
        QTest::newRow("76") << 76 << ":/icons/report/76.svg";
        QTest::newRow("78") << 78 << ":/icons/report/78.svg";
        QTest::newRow("79 has none") << 79 << "";
        QTest::newRow("99 has none") << 99 << "";
        // Above 100 only some numbers give a variant of a type icon: 100 is type 0 inverted and
        // 107 is type 7 realtime, while 101 has none.
        QTest::newRow("100") << 100 << ":/icons/type/00-inverted.svg";
        QTest::newRow("101 has none") << 101 << "";
        QTest::newRow("107") << 107 << ":/icons/type/07-realtime.svg";
        QTest::newRow("-1 has none") << -1 << "";
    }
    void pictures() {
        QFETCH(int, picno);
        QFETCH(QString, path);
        QCOMPARE(IconPaths::picture(picno), path);
    }

    void gridCells_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("byte1");
        QTest::addColumn<int>("byte21");
        QTest::addColumn<QString>("path");
        QTest::newRow("mono") << 0 << 0 << 1 << ":/icons/type/00.svg";
        QTest::newRow("inverted mono") << 0 << 1 << 0 << ":/icons/type/00-inverted.svg";
        // Only byte 1 equal to 1 inverts a mono cell; the value 2 still gives the plain icon.
        QTest::newRow("mono, byte 1 = 2") << 0 << 2 << 0 << ":/icons/type/00.svg";
        QTest::newRow("master") << 7 << 1 << 0 << ":/icons/type/07.svg";
        QTest::newRow("master under realtime") << 7 << 0 << 1 << ":/icons/type/07-realtime.svg";
        // A timer cell's icon ignores both byte 1 and byte 21.
        QTest::newRow("timer ignores both") << 3 << 1 << 1 << ":/icons/type/03.svg";
        // 0xC5 keeps its low six bits, which give 5, so the two top bits never choose the icon.
        QTest::newRow("flags are not part of the code") << 0xC5 << 0 << 0 << ":/icons/type/05.svg";
    }
    void gridCells() {
        QFETCH(int, type);
        QFETCH(int, byte1);
        QFETCH(int, byte21);
        QFETCH(QString, path);
        // The table columns are int, so they are narrowed to the byte type that cell takes.
        QCOMPARE(IconPaths::cell(std::uint8_t(type), std::uint8_t(byte1), std::uint8_t(byte21)),
                 path);
    }

    void matrixAndRollerMaps() {
        QCOMPARE(IconPaths::matrixCell(0), QStringLiteral(":/icons/matrix/0.svg"));
        QCOMPARE(IconPaths::matrixCell(7), QStringLiteral(":/icons/matrix/7.svg"));
        // Matrix icons exist only for 0 to 7.
        QCOMPARE(IconPaths::matrixCell(8), QString());
        QCOMPARE(IconPaths::rollerMapCell(-1, false),
                 QStringLiteral(":/icons/rollermaster/rmof.svg"));
        QCOMPARE(IconPaths::rollerMapCell(0, false),
                 QStringLiteral(":/icons/rollermaster/rmenable.svg"));
        QCOMPARE(IconPaths::rollerMapCell(3, false),
                 QStringLiteral(":/icons/rollermaster/rmselect.svg"));
        QCOMPARE(IconPaths::rollerMapCell(-1, true),
                 QStringLiteral(":/icons/rollermaster/rmstat0.svg"));
        QCOMPARE(IconPaths::rollerMapCell(0, true),
                 QStringLiteral(":/icons/rollermaster/rmstat1.svg"));
        QCOMPARE(IconPaths::rollerMapCell(3, true),
                 QStringLiteral(":/icons/rollermaster/rmstat2.svg"));
        // Without the status flag, a roller-map value of 1 has no icon, unlike -1, 0 and 3.
        QCOMPARE(IconPaths::rollerMapCell(1, false), QString());
    }
};

QTEST_GUILESS_MAIN(TstIconPaths)
#include "tst_icon_paths.moc"
