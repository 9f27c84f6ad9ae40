#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>

#include "files/file_commands.h"
#include "link/serial_transfer.h"
#include "support/module_sim.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

// What the three writers of a file do when the file cannot be written: File Save, m2080ctl copy
// and the emulator's memory file. Each runs in a child process that cannot write: a folder it
// may not write to, or a file size limit (a full disk). The previous file must stay as it was.

namespace {
constexpr char SaveChild[] = "--save-child";
// Below the size of any configuration file and of the emulator's memory.
constexpr rlim_t FullDiskBytes = 1024;
// The user a child runs as when the tests run as root, who may write anywhere.
constexpr uid_t Nobody = 65534;

enum Writer { Save, Copy, Emulator };
enum Failure { LockedFolder, FullDisk };

// File Save of a changed configuration to the given path, with the messages it showed and
// whether the configuration is still marked changed, one per line on standard output.
int runSaveChild(const QString& path) {
    auto image = newImage();
    image->ChannelText[0] = QStringLiteral("new");
    image->Changed = true;
    image->FilePath = path;
    image->FileTitle = QFileInfo(path).fileName();
    AppSettings settings;
    SettingsStore store(QFileInfo(path).absolutePath() + QStringLiteral("/settings.ini"));
    LanguageTable texts;
    ScriptedPrompter prompter;
    FileCommands commands(*image, settings, store, texts, prompter);
    const bool saved = commands.Save();
    std::printf("saved %d\nchanged %d\n", saved ? 1 : 0, image->Changed ? 1 : 0);
    for (const QString& m : prompter.messages())
        std::printf("%s\n", qPrintable(QString(m).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    return 0;
}

// A child that may not write where the test says: a user without rights to the folder, or a
// limit on the size of any file it writes (writes past it fail instead of killing it).
void limitChild(QProcess& process, int failure) {
    process.setChildProcessModifier([failure] {
        if (failure == FullDisk) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{FullDiskBytes, FullDiskBytes};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (geteuid() == 0) {
            setgroups(0, nullptr);
            if (setgid(Nobody) != 0 || setuid(Nobody) != 0) _exit(99);
        }
    });
}

struct Finished {
    int code = -1;
    QString out;
    QString err;
};

Finished waitFor(QProcess& process, int ms = 20'000) {
    Finished f;
    if (!process.waitForFinished(ms)) {
        process.kill();
        process.waitForFinished();
        return f;
    }
    f.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    f.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    f.err = QString::fromLocal8Bit(process.readAllStandardError());
    return f;
}
}  // namespace

class TstSafeSaves : public QObject {
    Q_OBJECT

    // Programs and files where a child without rights still reaches them.
    QTemporaryDir place{QDir::tempPath() + QStringLiteral("/m2080-saves-XXXXXX")};

    QString copyProgram(const QString& from) {
        const QString to = place.filePath(QFileInfo(from).fileName());
        if (!QFile::exists(to)) QFile::copy(from, to);
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                      QFile::ExeGroup);
        return to;
    }

  private slots:
    void initTestCase() {
        QVERIFY(place.isValid());
        QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::ExeOther |
                                                QFile::ReadGroup | QFile::ExeGroup);
    }

    void cleanupTestCase() {
        // Folders left without write rights, so the temporary folder can go.
        for (const QString& folder :
             QDir(place.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QFile::setPermissions(place.filePath(folder),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void previousFileStays_data() {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("failure");
        const std::pair<const char*, Writer> writers[] = {
            {"File Save", Save}, {"m2080ctl copy", Copy}, {"emulator memory", Emulator}};
        const std::pair<const char*, Failure> failures[] = {{"folder not writable", LockedFolder},
                                                            {"disk full", FullDisk}};
        for (const auto& [w, writer] : writers)
            for (const auto& [f, failure] : failures)
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(w), QLatin1String(f))))
                    << int(writer) << int(failure);
    }
    void previousFileStays() {
        QFETCH(int, writer);
        QFETCH(int, failure);
        static int round = 0;
        const QString folder = place.filePath(QStringLiteral("folder%1").arg(++round));
        QVERIFY(QDir().mkpath(folder));
        const QString name =
            writer == Emulator ? QStringLiteral("module.mem") : QStringLiteral("site.M80");
        const QString previousPath = folder + QLatin1Char('/') + name;
        QByteArray previous;
        if (writer == Emulator) {
            previous = QByteArray(MemoryMap::Size, '\xA5');
            writeFileBytes(previousPath, previous);
        } else {
            auto old = newImage();
            old->ChannelText[0] = QStringLiteral("previous");
            saveImageFile(*old, previousPath);
            previous = readFileBytes(previousPath);
        }
        QVERIFY(previous.size() > qsizetype(FullDiskBytes));
        QFile::setPermissions(previousPath, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadOther | QFile::ReadGroup);
        const QFile::Permissions folderRights = QFile::ReadOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::ExeOther |
                                                QFile::ReadGroup | QFile::ExeGroup;
        QFile::setPermissions(
            folder, failure == LockedFolder
                        ? folderRights
                        : folderRights | QFile::WriteOwner | QFile::WriteOther | QFile::WriteGroup);

        QProcess child;
        limitChild(child, failure);
        if (writer == Save) {
            child.start(copyProgram(QCoreApplication::applicationFilePath()),
                        {QLatin1String(SaveChild), previousPath});
            const Finished f = waitFor(child);
            QCOMPARE(f.code, 0);
            QVERIFY2(f.out.startsWith(QStringLiteral("saved 0\nchanged 1\n")), qPrintable(f.out));
            QVERIFY2(f.out.contains(QStringLiteral("The configuration could not be saved.")),
                     qPrintable(f.out));
        } else if (writer == Copy) {
            auto source = newImage();
            source->ChannelText[0] = QStringLiteral("new");
            const QString sourcePath = place.filePath(QStringLiteral("source%1.M80").arg(round));
            saveImageFile(*source, sourcePath);
            QFile::setPermissions(sourcePath, QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ReadOther | QFile::ReadGroup);
            child.start(copyProgram(QStringLiteral(M2080_BIN_DIR "/m2080ctl")),
                        {QStringLiteral("copy"), sourcePath, previousPath});
            const Finished f = waitFor(child);
            QCOMPARE(f.code, 1);
            QVERIFY2(f.err.contains(QStringLiteral("could not be saved")), qPrintable(f.err));
        } else {
            child.start(copyProgram(QStringLiteral(M2080_BIN_DIR "/m2080sim")),
                        {QStringLiteral("--memory"), previousPath});
            QVERIFY(child.waitForReadyRead(5000));
            const QString line = QString::fromLocal8Bit(child.readLine()).trimmed();
            QVERIFY2(line.startsWith(QStringLiteral("/dev/")), qPrintable(line));
            // A completed write is saved at once; the save fails, the module answers anyway.
            LanguageTable texts = LinkTest::englishTexts();
            ScriptedPrompter prompter;
            auto image = LinkTest::smallImage(3);
            SerialTransfer transfer(*image, texts, prompter);
            transfer.setPortName(line);
            transfer.setPaceBaud(400'000);
            QSignalSpy done(&transfer, &SerialTransfer::finished);
            QVERIFY(transfer.Serial_write());
            QVERIFY(done.wait(20'000));
            QVERIFY2(transfer.result().success, qPrintable(transfer.result().detail));
            // Stopping tries once more and, failing, ends with an error.
            child.terminate();
            const Finished f = waitFor(child);
            QCOMPARE(f.code, 1);
            QVERIFY2(f.err.contains(QStringLiteral("cannot save")), qPrintable(f.err));
        }
        QCOMPARE(readFileBytes(previousPath), previous);
        // Nothing half-written is left beside it.
        QStringList left = QDir(folder).entryList(QDir::Files);
        left.removeAll(QStringLiteral("settings.ini"));
        QCOMPARE(left, QStringList{name});
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], SaveChild) == 0) {
        QCoreApplication app(argc, argv);
        return runSaveChild(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TstSafeSaves test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_safe_saves.moc"
