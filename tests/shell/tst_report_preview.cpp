/*
 * Checks File > Print and the report preview. Each menu entry asks the main window to open a
 * preview of its report kind, and a report with nothing to print shows text 270 instead. The menu
 * tests replace the window's openReportPreview callback with a lambda that records the kind, so no
 * preview opens. The other tests build ReportPreview directly on the fixture's session to check
 * paging and PDF saving, and answer its save dialog from the prompter's queued file names.
 */
#include <QAction>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QToolBar>

#include "main_window_fixture.h"
#include "shell/report_preview.h"

// File > Print: each entry opens its report's preview, or says there is nothing to print.
class TstReportPreview : public QObject {
    Q_OBJECT
  private slots:
    void menuEntriesOpenTheirReport_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("kind");
        QTest::newRow("channel list") << "M_Print_ChList" << int(ReportKind::Channels);
        QTest::newRow("master") << "M_Print_Master" << int(ReportKind::Master);
        QTest::newRow("realtime") << "M_Print_Realtime" << int(ReportKind::Realtime);
        QTest::newRow("logic") << "M_PrintLogic" << int(ReportKind::Logic);
        QTest::newRow("sms") << "M_Print_Sms" << int(ReportKind::Sms);
    }
    void menuEntriesOpenTheirReport() {
        QFETCH(QString, entry);
        QFETCH(int, kind);
        // The setup gives every report content: a Realtime and a Master channel, a logic line and
        // SMS event output, so no entry falls into the nothing-to-print case.
        MainWindowFixture f([](MainWindowFixture& f) {
            SetChannelType(*f.image, 3, ChannelType::Realtime);
            SetChannelType(*f.image, 4, ChannelType::Master);
            f.image->LogicLine[0] = {1, 2, 3, 0x04};
            f.image->MainSettings[SettingsByte::EventOutput] = SettingsByte::EventOutputSms;
        });
        QList<ReportKind> opened;
        f.window->openReportPreview = [&](ReportKind k) { opened << k; };
        f.window->findChild<QAction*>(entry)->trigger();
        // Exactly one call, with the row's kind, and no prompt on the way.
        QCOMPARE(opened, QList<ReportKind>{ReportKind(kind)});
        QVERIFY(f.prompter.shown.isEmpty());
    }

    void nothingToPrintSaysSo_data() {
        QTest::addColumn<QString>("entry");
        // The channel list is left out of these rows because a default image still lists its blank
        // channels, as the page-count test shows.
        for (const char* e : {"M_Print_Master", "M_Print_Realtime", "M_PrintLogic", "M_Print_Sms"})
            QTest::newRow(e) << e;
    }
    void nothingToPrintSaysSo() {
        QFETCH(QString, entry);
        MainWindowFixture f;
        bool opened = false;
        f.window->openReportPreview = [&](ReportKind) { opened = true; };
        f.window->findChild<QAction*>(entry)->trigger();
        QVERIFY(!opened);
        QCOMPARE(f.prompter.messages(), QStringList{QStringLiteral("text 270")});
    }

    void previewShowsThePages() {
        MainWindowFixture f;
        ReportPreview preview(f.session, ReportKind::Channels, f.window.get());
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QPrintPreviewWidget* pages = preview.previewWidget();
        QVERIFY(pages);
        // 128 blank channels at 32 a page.
        QTRY_COMPARE(pages->pageCount(), 4);
        QVERIFY(preview.windowTitle().startsWith(QStringLiteral("text 382")));
        // The save-PDF action must be on the preview's toolbar, captioned by text 383.
        QVERIFY(preview.findChild<QToolBar*>()->actions().contains(preview.savePdfAction()));
        QCOMPARE(preview.savePdfAction()->text(), QStringLiteral("text 383"));
        preview.close();
    }

    void savePdfWritesTheReport() {
        MainWindowFixture f([](MainWindowFixture& f) {
            f.image->MainSettings[SettingsByte::EventOutput] = SettingsByte::EventOutputSms;
        });
        const QString pdf = f.env.file("sms.pdf");
        f.prompter.fileNames = {pdf};
        ReportPreview preview(f.session, ReportKind::Sms, f.window.get());
        preview.savePdfAction()->trigger();
        // Only the file's header bytes are checked.
        QVERIFY(readFileBytes(pdf).startsWith("%PDF-"));
        QCOMPARE(f.prompter.shown.size(), 2);
        QCOMPARE(f.prompter.shown[0].kind, QStringLiteral("save"));
        // The confirmation is text 378, a newline, then the path.
        QCOMPARE(f.prompter.shown[1].text, QStringLiteral("text 378\n") + pdf);
        QVERIFY(!f.prompter.unscripted);
    }

    void savePdfThatFailsSaysSo() {
        MainWindowFixture f;
        const QString pdf = f.env.file("missing/dir/list.pdf");
        // The first name lies in a folder that does not exist, so writing fails; the empty second
        // name answers the next save dialog as a cancel.
        f.prompter.fileNames = {pdf, QString()};
        ReportPreview preview(f.session, ReportKind::Channels, f.window.get());
        preview.savePdfAction()->trigger();
        QCOMPARE(f.prompter.shown.last().text, QStringLiteral("text 384\n") + pdf);
        QCOMPARE(f.prompter.shown.last().icon, Prompter::Icon::Warning);
        // Cancelling the file dialog writes nothing and says nothing.
        const int before = int(f.prompter.shown.size());
        preview.savePdfAction()->trigger();
        // Only the save dialog was added, with no message after it.
        QCOMPARE(f.prompter.shown.size(), before + 1);
        QCOMPARE(f.prompter.shown.last().kind, QStringLiteral("save"));
    }
};

QTEST_MAIN(TstReportPreview)
#include "tst_report_preview.moc"
