/*
 * Checks the configuration text format through ConfigFile::serialize and ConfigFile::parse, and
 * through the file-level SaveConfigFile and LoadConfigFile. It covers round trips of full images,
 * the fixed line count, blanking of channels above the last one, accepted identifiers, quoting of
 * text, code-page replacement, and the error kind, line and value reported for damaged input.
 * Tests build images with newImage or richImage and edit serialized bytes with withValue. A
 * LoadError tests false on success, so every successful load is written as !parse or
 * !LoadConfigFile.
 */
#include <QTest>

#include "files/config_file.h"
#include "support/test_env.h"

namespace {
// Compares only the tables a file holds: all 128 channels with their data, flags, old type, extra
// block and text, then 64 logic lines, logic texts 0 to 8, main settings 0 to 248, 16 SMS texts
// and the SMS id, so settings bytes past 248 are left to the callers to check.
void compareTables(const ConfigImage& a, const ConfigImage& b) {
    for (int ch = 0; ch < 128; ++ch) {
        QCOMPARE(a.ChannelData[ch], b.ChannelData[ch]);
        QCOMPARE(a.ChannelFlags[ch], b.ChannelFlags[ch]);
        QCOMPARE(a.OldChannelType[ch], b.OldChannelType[ch]);
        QCOMPARE(a.ChannelExtra[ch], b.ChannelExtra[ch]);
        QCOMPARE(a.ChannelText[ch], b.ChannelText[ch]);
    }
    for (int r = 0; r < 64; ++r) QCOMPARE(a.LogicLine[r], b.LogicLine[r]);
    for (int k = 0; k <= 8; ++k) QCOMPARE(a.LogicText[k], b.LogicText[k]);
    for (int n = 0; n <= 248; ++n) QCOMPARE(a.MainSettings[n], b.MainSettings[n]);
    for (int k = 0; k < 16; ++k) QCOMPARE(a.SmsText[k], b.SmsText[k]);
    QCOMPARE(a.SmsIdInfo, b.SmsIdInfo);
}

// A saved file with one value replaced: line (1-based) and value index on that line.
QByteArray withValue(QByteArray file, int line, int index, const QByteArray& value) {
    // Splitting on '\n' leaves the '\r' on each line, so the last value of a line carries it and a
    // replacement there drops it; values split on every comma, including commas inside quoted
    // text, so index counts raw pieces.
    QList<QByteArray> lines = file.split('\n');
    QList<QByteArray> values = lines[line - 1].split(',');
    values[index] = value;
    lines[line - 1] = values.join(',');
    return lines.join('\n');
}
}  // namespace

class TstConfigFile : public QObject {
    Q_OBJECT
  private slots:
    void richImageRoundTrips() {
        TestEnv env;
        auto saved = richImage();
        saved->Changed = true;
        // A successful save returns true and clears the Changed flag set just above.
        QVERIFY(SaveConfigFile(*saved, env.file("rich.M80")));
        QVERIFY(!saved->Changed);
        const QByteArray bytes = readFileBytes(env.file("rich.M80"));
        // Every line ends in CR LF; block descriptions add one line each for their line break.
        QCOMPARE(bytes.count("\r\n"), 162 + 8);
        QVERIFY(bytes.startsWith("\"VEXOM2080\",\"Version 3.05\"\r\n"));

        auto loaded = newImage();
        loaded->MainSettings[249] = 0xAB;  // bytes a file does not hold stay as they are
        loaded->MainSettings[256] = 0xCD;
        loaded->Changed = true;
        // The load returns an error that is false on success, and it clears Changed as well.
        QVERIFY(!LoadConfigFile(*loaded, env.file("rich.M80")));
        compareTables(*saved, *loaded);
        QCOMPARE(loaded->MainSettings[249], 0xAB);
        QCOMPARE(loaded->MainSettings[256], 0xCD);
        QVERIFY(!loaded->Changed);
    }

    void plainImageHas162Lines() {
        auto image = newImage();
        const QByteArray bytes = ConfigFile::serialize(*image);
        QCOMPARE(bytes.count("\r\n"), 162);
        // Equal counts of CR LF and LF show that no line ends in a bare LF.
        QCOMPARE(bytes.count('\n'), 162);
        // A fresh image's channels are of type 1, so some line begins with 1 followed by zeros.
        QVERIFY(bytes.contains("\r\n1,0,0,0,"));
    }

    void channelsAboveLastChannelAreBlanked() {
        auto image = richImage();
        // With main setting 11 at 103, channels 104 to 127 lie above the last channel.
        image->MainSettings[11] = 103;
        const QByteArray bytes = ConfigFile::serialize(*image);
        // serialize changes the image itself: channel 104 becomes type 1 with its data zeroed and
        // its text cleared, while channel 103 keeps its text.
        QCOMPARE(image->type(104), 1);
        QCOMPARE(image->ChannelData[104][5], 0);
        QVERIFY(image->ChannelText[104].isEmpty());
        QVERIFY(!image->ChannelText[103].isEmpty());
        // Flags and matrix blocks of those channels stay.
        QCOMPARE(image->ChannelFlags[105], 0x40);
        QVERIFY(image->ChannelExtra[104][1] != 0);

        auto loaded = newImage();
        // The loaded image shows the same blanking for every channel from 104 to 127, with
        // OldChannelType also 1.
        QVERIFY(!ConfigFile::parse(bytes, *loaded));
        for (int ch = 104; ch < 128; ++ch) {
            QCOMPARE(loaded->type(ch), 1);
            QCOMPARE(loaded->OldChannelType[ch], 1);
            QVERIFY(loaded->ChannelText[ch].isEmpty());
        }
    }

    void acceptedIdentifiers_data() {
        QTest::addColumn<QByteArray>("identifier");
        QTest::addColumn<bool>("accepted");
        // Identifiers match case-sensitively: only these three spellings load, and anything else
        // fails with UnknownIdentifier.
        QTest::newRow("VEXOM2080") << QByteArray("\"VEXOM2080\"") << true;
        QTest::newRow("CVF1") << QByteArray("\"CVF1\"") << true;
        QTest::newRow("T52xx09") << QByteArray("\"T52xx09\"") << true;
        QTest::newRow("lower case") << QByteArray("\"vexom2080\"") << false;
        QTest::newRow("other") << QByteArray("\"Something\"") << false;
    }
    void acceptedIdentifiers() {
        QFETCH(QByteArray, identifier);
        QFETCH(bool, accepted);
        auto image = newImage();
        QByteArray bytes = ConfigFile::serialize(*image);
        bytes = withValue(bytes, 1, 0, identifier);
        auto loaded = newImage();
        const ConfigFile::LoadError error = ConfigFile::parse(bytes, *loaded);
        // accepted holds exactly when parse returned a false error.
        QCOMPARE(!error, accepted);
        if (!accepted) QCOMPARE(error.kind, ConfigFile::LoadError::Kind::UnknownIdentifier);
        // The next save writes the tool's own identifier.
        if (accepted)
            QVERIFY(ConfigFile::serialize(*loaded).startsWith("\"VEXOM2080\",\"Version 3.05\""));
    }

    void quotesCommasAndLineBreaksReadBack() {
        auto image = newImage();
        // Double quotes inside a text come back as single quotes, while commas and CR LF inside a
        // quoted text survive the round trip.
        image->ChannelText[0] = QStringLiteral("Say \"hi\", then go");
        image->LogicText[3] = QStringLiteral("first, line\r\nsecond \"line\"");
        image->SmsIdInfo = QStringLiteral("A,B\"C");
        auto loaded = newImage();
        QVERIFY(!ConfigFile::parse(ConfigFile::serialize(*image), *loaded));
        QCOMPARE(loaded->ChannelText[0], QStringLiteral("Say 'hi', then go"));
        QCOMPARE(loaded->LogicText[3], QStringLiteral("first, line\r\nsecond 'line'"));
        QCOMPARE(loaded->SmsIdInfo, QStringLiteral("A,B'C"));
        // A text never set reads back as a null QString.
        QCOMPARE(loaded->ChannelText[1], QString());
    }

    // A text may hold a character the code page lacks (only typing is guarded): the file
    // takes a '?' in its place, one per UTF-16 unit, and the rest of the file is untouched.
    void charactersOutsideTheCodePageBecomeQuestionMarks() {
        TestEnv env;
        auto image = newImage();
        image->ChannelText[0] = QStringLiteral("\u03a9 at \u20ac5");  // Omega and euro
        image->ChannelText[1] = QStringLiteral("x\U0001F600y");       // a pair of surrogates
        image->LogicText[8] = QStringLiteral("\u00e6\u00f8\u00e5 \u2192 ok");
        QVERIFY(SaveConfigFile(*image, env.file("odd.M80")));
        const QByteArray bytes = readFileBytes(env.file("odd.M80"));
        // The euro sign is in the code page as byte 0x80, so it is written as that byte and read
        // back as the euro.
        const char euro = '\x80';
        QVERIFY(bytes.contains(QByteArray(",\"? at ") + euro + "5\"\r\n"));
        // The emoji is two UTF-16 units, so it becomes two question marks.
        QVERIFY(bytes.contains(",\"x??y\"\r\n"));
        QVERIFY(bytes.contains("\"\xe6\xf8\xe5 ? ok\""));
        // No replacement adds a line: the count stays at the plain 162.
        QCOMPARE(bytes.count("\r\n"), 162);

        auto loaded = newImage();
        QVERIFY(!LoadConfigFile(*loaded, env.file("odd.M80")));
        QCOMPARE(loaded->ChannelText[0], QStringLiteral("? at \u20ac5"));
        QCOMPARE(loaded->ChannelText[1], QStringLiteral("x??y"));
        QCOMPARE(loaded->LogicText[8], QStringLiteral("\u00e6\u00f8\u00e5 ? ok"));
        QCOMPARE(loaded->ChannelText[2], QString());
    }

    // Each row damages a fresh serialized file and gives the expected error kind, 1-based line and
    // raw value text; a line of 0 means the line is not checked.
    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("value");
        auto image = newImage();
        const QByteArray good = ConfigFile::serialize(*image);
        using K = ConfigFile::LoadError::Kind;
        QTest::newRow("not a number")
            << withValue(good, 5, 3, "x1") << int(K::NotANumber) << 5 << "x1";
        // Numbers must lie from 0 to 255: 256, -1 and a quoted "7" all count as NotANumber, and
        // the value is reported as written, quotes included.
        QTest::newRow("above 255")
            << withValue(good, 140, 7, "256") << int(K::NotANumber) << 140 << "256";
        QTest::newRow("negative") << withValue(good, 3, 1, "-1") << int(K::NotANumber) << 3 << "-1";
        QTest::newRow("string for a number")
            << withValue(good, 131, 0, "\"7\"") << int(K::NotANumber) << 131 << "\"7\"";
        // Cutting the file at the first line end after byte 5000 leaves too few values, reported
        // as TooShort with an empty value.
        QTest::newRow("too few values")
            << good.left(good.indexOf("\r\n", 5000)) << int(K::TooShort) << 0 << "";
        QTest::newRow("empty") << QByteArray() << int(K::UnknownIdentifier) << 1 << "";
    }
    void damagedFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(int, line);
        QFETCH(QString, value);
        auto loaded = newImage();
        const ConfigFile::LoadError error = ConfigFile::parse(bytes, *loaded);
        QCOMPARE(int(error.kind), kind);
        if (line > 0) QCOMPARE(error.line, line);
        QCOMPARE(error.value, value);
    }

    void failedSaveKeepsPreviousFileAndChanged() {
        TestEnv env;
        auto image = newImage();
        const QString path = env.file("keep.M80");
        writeFileBytes(path, "previous");
        image->Changed = true;
        QString reason;
        // Saving into a directory that does not exist returns false and fills reason; Changed
        // stays set and the earlier file in the test directory keeps its bytes.
        QVERIFY(!SaveConfigFile(*image, env.file("missing/dir/x.M80"), &reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(image->Changed);
        QCOMPARE(readFileBytes(path), QByteArray("previous"));
    }
};

QTEST_GUILESS_MAIN(TstConfigFile)
#include "tst_config_file.moc"
