#include <QCheckBox>
#include <QTest>

#include "editors/options_context.h"
#include "editors/options_page.h"
#include "editors/page_realtime.h"
#include "options_fixture.h"

// A page that shows another page's frame in front of itself (the realtime frame over the
// master matrix, the matrix over the intruder page) gets it made when first asked for, placed
// at its twips, with the framework's field handling, while its own fields stay usable.
namespace {
class HostPage : public OptionsPage {
  public:
    HostPage(OptionsContext& ctx, QWidget* parent)
        : OptionsPage(ctx, QStringLiteral("Host"), parent) {
        tick = new QCheckBox(QStringLiteral("tick"), this);
        tick->setObjectName(QStringLiteral("tick"));
        tick->setGeometry(4, 4, 80, 20);
        watch(tick, QStringLiteral("Tick"), 77);
    }
    void build() override {}
    PageRealtime* made() const { return realtime_; }
    PageRealtime& realtimeFrame() { return overlay(realtime_, QRect(0, 3120, 4935, 2295)); }

    QCheckBox* tick;

  private:
    PageRealtime* realtime_ = nullptr;
};
}  // namespace

class TstOverlay : public QObject {
    Q_OBJECT
  private slots:
    void madeWhenFirstAskedAndPlacedInTwips() {
        OptionsFixture f;
        OptionsContext ctx(f.session, f.form.get());
        HostPage host(ctx, f.form.get());
        host.setGeometry(0, 0, 340, 400);
        host.show();
        QVERIFY(!host.made());
        QVERIFY(!host.findChild<PageRealtime*>());

        PageRealtime& frame = host.realtimeFrame();
        QCOMPARE(host.made(), &frame);
        QCOMPARE(&host.realtimeFrame(), &frame);  // made once
        QCOMPARE(frame.parentWidget(), &host);
        QCOMPARE(frame.geometry(), QRect(0, 208, 329, 153));
        QVERIFY(!frame.isVisible());  // the host shows it when the user asks

        f.image.CurChannel = 40;
        frame.Update_Realtime(1);
        frame.show();
        frame.raise();
        // The overlay's fields have the framework's handling: F1 names their help.
        auto* hour = frame.findChild<QWidget*>(QStringLiteral("HourOn_0"));
        QVERIFY(hour);
        f.focus(hour);
        QTest::keyClick(hour, Qt::Key_F1);
        QCOMPARE(f.prompter.shown.value(0).text, QStringLiteral("H712"));
        // The host's own field is not covered and still takes a click.
        QVERIFY(!frame.geometry().intersects(host.tick->geometry()));
        QTest::mouseClick(host.tick, Qt::LeftButton, {}, QPoint(6, 10));
        QVERIFY(host.tick->isChecked());
    }
};

QTEST_MAIN(TstOverlay)
#include "tst_overlay.moc"
