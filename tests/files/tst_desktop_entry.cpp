#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>

#include "support/test_env.h"

// What the desktop learns from the installed files: configuration files are a type of their
// own, the tool opens that type, and a double-click hands the file to it.
class TstDesktopEntry : public QObject {
    Q_OBJECT

    static constexpr char Type[] = "application/x-m2080-config";
    static QString resource(const char* name) {
        return QStringLiteral(M2080_SOURCE_DIR "/resources/") + QLatin1String(name);
    }

    TestEnv env_;

  private slots:
    // The type as the installation lays it out, before any program asks the type database.
    void initTestCase() {
        const QString packages = env_.file(QStringLiteral("share/mime/packages"));
        QVERIFY(QDir().mkpath(packages));
        QVERIFY(QFile::copy(resource("m2080config-mime.xml"), packages + "/m2080config.xml"));
        qputenv("XDG_DATA_DIRS", (env_.file(QStringLiteral("share")) + ":/usr/share").toUtf8());
    }

    void typeFileIsWellFormed() {
        QFile file(resource("m2080config-mime.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList types, globs;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("mime-info"))
                QCOMPARE(xml.namespaceUri(),
                         QLatin1String("http://www.freedesktop.org/standards/shared-mime-info"));
            if (xml.name() == QLatin1String("mime-type"))
                types << xml.attributes().value("type").toString();
            if (xml.name() == QLatin1String("glob"))
                globs << xml.attributes().value("pattern").toString();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(types, QStringList{Type});
        QCOMPARE(globs, (QStringList{"*.M80", "*.m80"}));
    }

    // The type database of the desktop, fed with the installed file, knows configuration files
    // by either extension and by their first bytes.
    void typeDatabaseKnowsConfigurations_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("type");
        const QByteArray configuration = "\"VEXOM2080\",\"Version 3.05\"\r\n\"House\"\r\n";
        QTest::newRow("upper case") << "House.M80" << configuration << Type;
        QTest::newRow("lower case") << "house.m80" << configuration << Type;
        QTest::newRow("no extension") << "house" << configuration << Type;
        QTest::newRow("other text") << "notes.txt" << QByteArray("VEXOM2080\r\n") << "text/plain";
    }
    void typeDatabaseKnowsConfigurations() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, type);
        writeFileBytes(env_.file(name), content);
        const QMimeType found = QMimeDatabase().mimeTypeForFile(env_.file(name));
        QCOMPARE(found.name(), type);
        if (type == QLatin1String(Type)) {
            QVERIFY(found.inherits(QStringLiteral("text/plain")));
            QCOMPARE(found.comment(), QStringLiteral("Halvitron M2080 configuration"));
        }
    }

    // The entry opens that type and is given the file; the desktop's own checker agrees.
    void desktopEntryOpensTheType() {
        QFile file(resource("m2080config.desktop"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList mimeTypes, exec;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.startsWith(QLatin1String("MimeType=")))
                mimeTypes = line.mid(9).split(u';', Qt::SkipEmptyParts);
            if (line.startsWith(QLatin1String("Exec="))) exec = line.mid(5).split(u' ');
        }
        QCOMPARE(mimeTypes, QStringList{Type});
        QCOMPARE(exec, (QStringList{"m2080config", "%f"}));

        const QString validate =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validate.isEmpty()) QSKIP("desktop-file-validate is not installed");
        QProcess checker;
        checker.start(validate, {file.fileName()});
        QVERIFY(checker.waitForFinished());
        QVERIFY2(checker.exitCode() == 0 && checker.readAll().isEmpty(),
                 checker.readAllStandardOutput().constData());
    }
};

QTEST_MAIN(TstDesktopEntry)
#include "tst_desktop_entry.moc"
