#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "editors/f_options.h"
#include "model/channel_types.h"
#include "shell/com_menu.h"
#include "shell/f_main.h"
#include "shell/startup.h"
#include "support/fake_link.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

// StartUp: the settings of a first run, the once-only reset of an old version, the single
// instance. The program folder is the source tree's resources (the shipped languages).
class TstStartup : public QObject {
    Q_OBJECT

    static QString programDir() {
        return QStringLiteral(M2080_SOURCE_DIR) + QStringLiteral("/resources");
    }

    // m2080config started as the desktop starts it, with the settings folder of the test and
    // a file name relative to workDir; waits for its end while this program's events run.
    static int secondStart(const QString& folder, const QString& workDir, const QString& file) {
        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("M2080_CONFIG_DIR"), folder);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        second.setProcessEnvironment(environment);
        second.setWorkingDirectory(workDir);
        second.start(QStringLiteral(M2080_BIN_DIR "/m2080config"), {file});
        if (!second.waitForStarted()) return -1;
        // A box it shows would wait for ever: the test kills it then.
        if (!QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000)) {
            second.kill();
            second.waitForFinished();
            return -1;
        }
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    }

    // The socket file an instance that crashed leaves: bound once, never listened on again.
    static bool leaveDeadSocket(const QString& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0) return false;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (name.size() >= qsizetype(sizeof(address.sun_path))) return false;
        std::copy(name.begin(), name.end(), address.sun_path);
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound && QFileInfo(path).exists();
    }

  private slots:
    void initTestCase() { Q_INIT_RESOURCE(icons); }

    void firstRunStoresTheDefaults() {
        TestEnv env;
        ScriptedPrompter prompter;
        M2080Application program(AppPaths::inFolder(env.file("config"), programDir()), prompter);
        QVERIFY(program.StartUp());
        const Session& s = program.session();
        QCOMPARE(s.settings.CurrentLanguage, 0);
        QCOMPARE(s.texts.text(331), QStringLiteral("English"));
        QCOMPARE(s.settings.ComPort, 1);
        QCOMPARE(s.image.FilePath, programDir() + QStringLiteral("/Data/Example"));
        QCOMPARE(s.image.FileTitle, QStringLiteral("New"));
        QVERIFY(!s.image.Changed);
        QCOMPARE(program.mainWindow()->windowTitle(), QStringLiteral("Halvitron M2080 [New]"));
        QVERIFY(program.mainWindow()->isVisible());
        QVERIFY(prompter.shown.isEmpty());
        // Once the main window is on the screen: the help texts and the options window.
        QTRY_VERIFY(!s.texts.help(10).isEmpty());
        QVERIFY(program.mainWindow()->options()->isVisible());
        QVERIFY(prompter.shown.isEmpty());

        // Everything is in the store for the next start.
        SettingsStore store(env.file("config") + QStringLiteral("/VEXOM2080.ini"));
        QCOMPARE(store.value("RevisionLevel"), QStringLiteral("Version 3.05"));
        QVERIFY(!store.value("Author").isEmpty());
        QCOMPARE(store.value("CurrentLanguage"), QStringLiteral("0"));
        QCOMPARE(store.value("ComPortUsing"), QStringLiteral("1"));
        QCOMPARE(store.value("DataFileLoc"), programDir() + QStringLiteral("/Data/Example"));
        QCOMPARE(store.value("LanguageFile#2"),
                 programDir() + QStringLiteral("/Language/Dansk.dat"));
        QCOMPARE(store.value("Language1"), QStringLiteral("Deutsch"));
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(store.value(QStringLiteral("File%1").arg(i), "missing"), QString());
    }

    void oldRevisionResetsOnceAndKeepsThePort() {
        TestEnv env;
        const QString folder = env.file("config");
        {
            QDir().mkpath(folder);
            SettingsStore store(folder + QStringLiteral("/VEXOM2080.ini"));
            store.setValue("RevisionLevel", "Version 3.04");
            store.setValue("Author", "someone");
            store.setValue("ComPortUsing", "2");
            store.setValue("CurrentLanguage", "2");
            store.setValue("File1", "/old/one.M80");
            store.setValue("DataFileLoc", "/old/one.M80");
            store.setValue("Language2", "Klingon");
            store.sync();
        }
        ScriptedPrompter prompter;
        {
            M2080Application program(AppPaths::inFolder(folder, programDir()), prompter);
            QVERIFY(program.StartUp());
            const AppSettings& s = program.session().settings;
            QCOMPARE(s.ComPort, 2);
            QCOMPARE(s.CurrentLanguage, 0);
            QCOMPARE(s.RecentFile[0], QString());
            QCOMPARE(s.LanguageName[2], QStringLiteral("Dansk"));
            QCOMPARE(program.session().image.FilePath,
                     programDir() + QStringLiteral("/Data/Example"));
            QCOMPARE(program.mainWindow()->comMenu().M_View_Com2->isChecked(), true);
            // The user's own choices after the reset...
            program.session().store.setValue("File1", "/new/two.M80");
            program.session().store.setValue("CurrentLanguage", "1");
            program.session().store.sync();
        }
        // ...survive the next start: the reset was once.
        M2080Application again(AppPaths::inFolder(folder, programDir()), prompter);
        QVERIFY(again.StartUp());
        QCOMPARE(again.session().settings.RecentFile[0], QStringLiteral("/new/two.M80"));
        QCOMPARE(again.session().settings.CurrentLanguage, 1);
        QCOMPARE(again.session().texts.text(331), QStringLiteral("Deutsch"));
        QCOMPARE(again.session().settings.ComPort, 2);
    }

    void secondInstanceIsRefused() {
        TestEnv env;
        const AppPaths paths = AppPaths::inFolder(env.file("config"), programDir());
        ScriptedPrompter first;
        auto running = std::make_unique<M2080Application>(paths, first);
        QVERIFY(running->StartUp());

        ScriptedPrompter second;
        M2080Application refused(paths, second);
        QVERIFY(!refused.StartUp());
        QCOMPARE(second.messages(), QStringList{QStringLiteral("Application already running")});
        QCOMPARE(second.shown[0].icon, Prompter::Icon::Warning);
        QVERIFY(refused.mainWindow() == nullptr);
        QVERIFY(running->mainWindow()->isVisible());

        // The lock goes with the program that held it.
        running.reset();
        ScriptedPrompter third;
        M2080Application next(paths, third);
        QVERIFY(next.StartUp());
        QVERIFY(third.shown.isEmpty());
    }

    // A second start given a file hands it to the running instance and ends quietly; the
    // running one offers to save its changes first, as File Open does.
    void secondStartHandsItsFileOver() {
        TestEnv env;
        const QString folder = env.file("config");
        ScriptedPrompter prompter;
        M2080Application running(AppPaths::inFolder(folder, programDir()), prompter);
        QVERIFY(running.StartUp());
        Session& s = running.session();
        QDir().mkpath(env.file("work"));
        auto good = newImage();
        SetChannelType(*good, 0, ChannelType::Water);
        saveImageFile(*good, env.file("work/good.M80"));
        SetChannelType(s.image, 3, ChannelType::Timer);
        s.image.Changed = true;

        // Yes to "save?", then the save dialog cancelled: the changes stay, nothing opens.
        prompter.answers << Prompter::Answer::Yes;
        prompter.fileNames << QString();
        QCOMPARE(secondStart(folder, env.file("work"), QStringLiteral("good.M80")), 0);
        QTRY_COMPARE(prompter.shown.size(), 2);
        QCOMPARE(prompter.shown[0].text, s.texts.text(168));
        QCOMPARE(prompter.shown[1].kind, QStringLiteral("save"));
        QCOMPARE(s.image.type(3), ChannelType::Timer);
        QVERIFY(s.image.Changed);

        // No: the file opens, found by its path from where the second start ran.
        prompter.answers << Prompter::Answer::No;
        QCOMPARE(secondStart(folder, env.file("work"), QStringLiteral("good.M80")), 0);
        QTRY_COMPARE(s.image.FileTitle, QStringLiteral("good.M80"));
        QCOMPARE(s.image.FilePath, env.file("work/good.M80"));
        QCOMPARE(s.image.type(0), ChannelType::Water);
        QCOMPARE(s.image.type(3), ChannelType::Blank);
        QCOMPARE(running.mainWindow()->windowTitle(), QStringLiteral("Halvitron M2080 [good.M80]"));
        QCOMPARE(prompter.shown.size(), 3);
        QVERIFY(!prompter.unscripted);
    }

    // Where nobody takes the file (an instance without the socket, one that hangs) the second
    // start says the program runs already, as without a file.
    void fileNobodyTakes() {
        TestEnv env;
        const AppPaths paths = AppPaths::inFolder(env.file("config"), programDir());
        QLockFile held(paths.lockFile);
        QVERIFY(held.tryLock(0));
        ScriptedPrompter prompter;
        LinkTest::FakeLinkClock clock;  // outlives the hand-over's timers
        M2080Application second(paths, prompter);
        second.clock = &clock;
        bool ended = false;
        second.onHandOverEnded = [&](bool) { ended = true; };
        QVERIFY(!second.StartUp(env.file("some.M80")));
        QVERIFY(second.handingOver());
        QVERIFY(prompter.messages().isEmpty());
        clock.advance(M2080Application::HandOverTimeout);
        QVERIFY(ended);
        QVERIFY(!second.handedOver());
        QCOMPARE(prompter.messages(), QStringList{QStringLiteral("Application already running")});
    }

    // A double-click on two files: the second start finds the lock taken before the first
    // listens, and asks again until it does.
    void secondStartWhileTheFirstIsStarting() {
        TestEnv env;
        const QString folder = env.file("config");
        const AppPaths paths = AppPaths::inFolder(folder, programDir());
        QLockFile held(paths.lockFile);
        QVERIFY(held.tryLock(0));
        InstanceChannel channel;
        QSignalSpy received(&channel, &InstanceChannel::pathReceived);
        QTimer::singleShot(500, &channel, [&] { QVERIFY(channel.listen(paths.socketName)); });
        QCOMPARE(secondStart(folder, env.dir.path(), QStringLiteral("two.M80")), 0);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0][0].toString(), env.file("two.M80"));
    }

    // A crashed instance leaves its socket behind: the next start listens all the same.
    void socketOfACrashedInstance() {
        TestEnv env;
        const QString folder = env.file("config");
        const AppPaths paths = AppPaths::inFolder(folder, programDir());
        QVERIFY(leaveDeadSocket(paths.socketName));
        ScriptedPrompter prompter;
        M2080Application running(paths, prompter);
        QVERIFY(running.StartUp());
        QVERIFY(prompter.shown.isEmpty());

        const QString file = env.file("good.M80");
        auto good = newImage();
        SetChannelType(*good, 0, ChannelType::Smoke);
        saveImageFile(*good, file);
        QCOMPARE(secondStart(folder, env.dir.path(), file), 0);
        QTRY_COMPARE(running.session().image.type(0), ChannelType::Smoke);
        QVERIFY(prompter.shown.isEmpty());
    }

    // A start that crashed before naming itself in the lock file leaves it empty: an old empty
    // file is taken over, a fresh one (a start in progress) is respected.
    void emptyLockFile() {
        TestEnv env;
        const AppPaths paths = AppPaths::inFolder(env.file("config"), programDir());
        QDir().mkpath(QFileInfo(paths.lockFile).absolutePath());
        QFile file(paths.lockFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        {
            ScriptedPrompter prompter;
            M2080Application program(paths, prompter);
            QVERIFY(!program.StartUp());
            QCOMPARE(prompter.shown.size(), 1);
        }
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
        file.close();
        ScriptedPrompter prompter;
        M2080Application program(paths, prompter);
        QVERIFY(program.StartUp());
        QVERIFY(prompter.shown.isEmpty());
        QVERIFY(QFileInfo(paths.lockFile).size() > 0);
    }

    // An instance that crashed leaves its lock behind: the next start takes it over.
    void lockOfACrashedInstanceIsTakenOver() {
        TestEnv env;
        const QString folder = env.file("config");
        const AppPaths paths = AppPaths::inFolder(folder, programDir());
        QProcess crashing;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("M2080_CONFIG_DIR"), folder);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        crashing.setProcessEnvironment(environment);
        crashing.start(QStringLiteral(M2080_BIN_DIR "/m2080config"), {});
        QVERIFY2(crashing.waitForStarted(), qPrintable(crashing.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(paths.lockFile).size() > 0, 10000);
        {
            // While it runs, it is the one instance.
            ScriptedPrompter prompter;
            M2080Application second(paths, prompter);
            QVERIFY(!second.StartUp());
            QCOMPARE(prompter.messages(),
                     QStringList{QStringLiteral("Application already running")});
        }
        crashing.kill();  // no chance to let go of the lock
        QVERIFY(crashing.waitForFinished());
        QCOMPARE(crashing.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFile::exists(paths.lockFile));

        ScriptedPrompter prompter;
        M2080Application next(paths, prompter);
        QVERIFY(next.StartUp());
        QVERIFY(prompter.shown.isEmpty());
        QVERIFY(next.mainWindow()->isVisible());
    }
};

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
