#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "link/serial_transfer.h"
#include "main_window_fixture.h"
#include "model/memory_map.h"
#include "serial_dialog_fixture.h"
#include "shell/compare_window.h"
#include "shell/frm_serial_io.h"
#include "support/module_sim.h"

using namespace LinkTest;

namespace {
constexpr int A4 = 3;  // a timer in the rich configuration

// Writes a copy of image to the module as File Write does, paced for the test line.
bool writeModule(const ConfigImage& image, const LanguageTable& texts, const QString& port) {
    auto sent = std::make_unique<ConfigImage>(image);
    ScriptedPrompter quiet;
    SerialTransfer transfer(*sent, texts, quiet);
    transfer.setPortName(port);
    transfer.setPaceBaud(400'000);
    QSignalSpy done(&transfer, &SerialTransfer::finished);
    if (transfer.Serial_write() && !done.wait(20'000)) return false;
    return transfer.result().success;
}

// File > Compare with module, the user pressing OK in the serial dialog and closing it once it
// reports. Returns what the dialog reported.
QString compareWithModule(MainWindowFixture& f) {
    QString status;
    answerSerialDialog([&](FrmSerialIO& dlg) {
        status = dlg.Label1->text();
        // OK after a good read; after a failed one OK would retry.
        (dlg.transferDone() ? dlg.Cmd_ok : dlg.Cmd_cancel)->click();
    });
    f.window->menus().M_File_CompareModule->trigger();
    return status;
}

// The rich configuration open, the module emulator keeping its memory in a file.
struct ModuleRig {
    MainWindowFixture f{[](MainWindowFixture& f) { *f.image = *sendableImage(); }};
    QString memory = f.env.file(QStringLiteral("module.bin"));
    std::unique_ptr<ConfigImage> before = std::make_unique<ConfigImage>(*f.image);

    std::unique_ptr<ModuleSim> start() {
        auto sim = std::make_unique<ModuleSim>(QStringList{QStringLiteral("--memory"), memory});
        f.settings.ComPortName = sim->path();
        return sim;
    }
    // The open configuration as it was: bytes, title and Changed.
    bool untouched() const {
        return f.image->MemMap == before->MemMap && !f.image->Changed &&
               f.image->FileTitle == before->FileTitle &&
               CompareImages(*before, *f.image, *f.texts).empty();
    }
};
}  // namespace

// File > Compare with module: the module read aside and compared with the open configuration.
class TstCompareModule : public QObject {
    Q_OBJECT
  private slots:
    void writtenConfigurationComparesEqual() {
        ModuleRig rig;
        auto sim = rig.start();
        QVERIFY(sim->ok());
        QVERIFY(writeModule(*rig.f.image, *rig.f.texts, sim->path()));

        // Read, without File Read's note that holiday periods 9..16 were cleared: the open
        // configuration keeps its own.
        QCOMPARE(compareWithModule(rig.f), QStringLiteral("text 180"));
        auto* w = rig.f.window->findChild<CompareWindow*>();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY2(w->shownLines().isEmpty(), qPrintable(w->shownLines().join(QLatin1Char('\n'))));
        QCOMPARE(w->Label_Compared->text(), QStringLiteral("Open configuration \u2194 module (") +
                                                sim->path() + QLatin1Char(')'));
        QVERIFY(w->Label_LeftOut->isVisibleTo(w));
        QCOMPARE(w->Label_LeftOut->text(), MoreText::builtIn(MoreText::LeftOutOfModuleCompare));
        QVERIFY(rig.untouched());
    }

    // One channel changed in the module's memory: exactly that channel differs.
    void channelChangedInTheModuleIsTheOneLine() {
        ModuleRig rig;
        {
            auto sim = rig.start();
            QVERIFY(sim->ok());
            QVERIFY(writeModule(*rig.f.image, *rig.f.texts, sim->path()));
            QCOMPARE(sim->stop(), 0);
        }
        QByteArray bytes = readFileBytes(rig.memory);
        QCOMPARE(bytes.size(), MemoryMap::Size);
        const int offDelaySeconds = MemoryMap::ChannelBlocks + MemoryMap::BlockSize * A4 + 7;
        bytes[offDelaySeconds] = char(bytes[offDelaySeconds] ^ 0x01);
        writeFileBytes(rig.memory, bytes);

        auto sim = rig.start();
        QVERIFY(sim->ok());
        QCOMPARE(compareWithModule(rig.f), QStringLiteral("text 180"));
        auto* w = rig.f.window->findChild<CompareWindow*>();
        QVERIFY(w);
        const QStringList lines = w->shownLines();
        QVERIFY2(lines.size() == 1 && lines[0].startsWith(QStringLiteral("A4 ")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(rig.untouched());
    }

    // A module with newer firmware is compared only when the user says so, as File Read asks.
    void newerFirmwareIsAsked_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void newerFirmwareIsAsked() {
        QFETCH(bool, yes);
        ModuleRig rig;
        ModuleSim sim({QStringLiteral("--firmware"), QStringLiteral("0x0400")});
        QVERIFY(sim.ok());
        rig.f.settings.ComPortName = sim.path();
        rig.f.prompter.answers << (yes ? Prompter::Answer::Yes : Prompter::Answer::No);
        compareWithModule(rig.f);
        QVERIFY(!rig.f.prompter.unscripted);
        QCOMPARE(rig.f.prompter.shown.size(), 1);
        QCOMPARE(rig.f.prompter.shown[0].text, QStringLiteral("text 309"));
        auto* w = rig.f.window->findChild<CompareWindow*>();
        QCOMPARE(w != nullptr, yes);
        if (yes) QVERIFY(!w->shownLines().isEmpty());  // the emulator's memory is empty
        QVERIFY(rig.untouched());
    }

    // A read that fails shows its message in the dialog and opens no window.
    void failedReadOpensNoWindow() {
        ModuleRig rig;
        auto sim = std::make_unique<ModuleSim>(
            QStringList{QStringLiteral("--corrupt-record"), QStringLiteral("5")});
        QVERIFY(sim->ok());
        rig.f.settings.ComPortName = sim->path();
        QVERIFY(compareWithModule(rig.f) != QStringLiteral("text 180"));
        QVERIFY(!rig.f.window->findChild<CompareWindow*>());
        QVERIFY(rig.untouched());
    }
};

QTEST_MAIN(TstCompareModule)
#include "tst_compare_module.moc"
