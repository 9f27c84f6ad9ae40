#include <QElapsedTimer>
#include <QTest>

#include "model/channel_types.h"
#include "model/image_history.h"
#include "support/test_env.h"

namespace {
bool sameContent(const ConfigImage& a, const ConfigImage& b) {
    return DiffImages(a, b).empty();
}

const ActionSource BoxA{reinterpret_cast<const void*>(1), true};
const ActionSource BoxB{reinterpret_cast<const void*>(2), true};
const ActionSource Grid{reinterpret_cast<const void*>(3), false};

// One action: it starts at a checkpoint, changes the image, and ends at the next one.
void act(ImageHistory& h, ConfigImage& image, ActionSource source,
         const std::function<void()>& change) {
    h.checkpoint(image, source);
    change();
    image.Changed = true;
}
}  // namespace

class TstImageHistory : public QObject {
    Q_OBJECT
  private slots:
    // Every edited table goes both ways; the session's own state is never touched.
    void deltaRoundTrip() {
        auto before = newImage();
        auto after = richImage();
        after->FilePath = QStringLiteral("/elsewhere");
        after->CurChannel = 77;
        after->MemMap[5] = 9;
        const ImageDelta delta = DiffImages(*before, *after);
        QVERIFY(!delta.empty());

        auto image = newImage();
        ApplyDelta(*image, delta, true);
        QVERIFY(sameContent(*image, *after));
        QCOMPARE(image->ChannelText[3], after->ChannelText[3]);
        QCOMPARE(image->SmsIdInfo, after->SmsIdInfo);
        QCOMPARE(image->FilePath, before->FilePath);
        QCOMPARE(int(image->CurChannel), 0);
        QCOMPARE(int(image->MemMap[5]), 0);
        ApplyDelta(*image, delta, false);
        QVERIFY(sameContent(*image, *before));
        QVERIFY(image->ChannelText[3].isEmpty());
    }

    void composeKeepsFirstBeforeAndLastAfter() {
        auto a = newImage();
        auto b = newImage();
        b->ChannelData[4][2] = 7;
        b->ChannelText[4] = QStringLiteral("x");
        auto c = newImage();
        *c = *b;
        c->ChannelData[4][2] = 8;
        c->MainSettings[60] = 1;
        c->ChannelText[4].clear();  // back to what it was: no longer a change
        const ImageDelta joined = ComposeDeltas(DiffImages(*a, *b), DiffImages(*b, *c));
        QCOMPARE(int(joined.bytes.size()), 2);
        QVERIFY(joined.texts.empty());
        auto image = newImage();
        ApplyDelta(*image, joined, true);
        QVERIFY(sameContent(*image, *c));
        ApplyDelta(*image, joined, false);
        QVERIFY(sameContent(*image, *a));
    }

    // Keys in one box are one step; another box, the grid, or anything in between starts a new
    // one; an action that changes nothing is no step.
    void stepsAndTyping() {
        auto image = newImage();
        ImageHistory h;
        h.clear(*image);
        const auto at = [&](int i) { return [&image, i] { image->ChannelData[9][i]++; }; };
        act(h, *image, BoxA, at(1));
        act(h, *image, BoxA, at(1));
        act(h, *image, BoxA, at(2));
        act(h, *image, BoxB, at(3));
        act(h, *image, Grid, at(4));
        act(h, *image, Grid, at(4));
        act(h, *image, BoxB, at(3));
        act(h, *image, Grid, [] {});  // a click in between
        act(h, *image, BoxB, at(3));
        act(h, *image, Grid, [] {});
        h.checkpoint(*image);
        QCOMPARE(h.undoCount(), 6);  // A, B, grid, grid, B, B
        QVERIFY(h.undo(*image));
        QVERIFY(h.undo(*image));
        QCOMPARE(int(image->ChannelData[9][3]), 1);
        for (int i = 0; i < 4; ++i) QVERIFY(h.undo(*image));
        QVERIFY(sameContent(*image, *newImage()));
        QVERIFY(!h.undo(*image));
        QCOMPARE(h.redoCount(), 6);
    }

    // Back at the saved state Changed clears; everywhere else it is set, also after the saved
    // state went with a redo branch or with the oldest step.
    void savedState() {
        auto image = newImage();
        ImageHistory h;
        h.clear(*image);
        act(h, *image, Grid, [&] { SetChannelType(*image, 0, ChannelType::Timer); });
        act(h, *image, Grid, [&] { SetChannelType(*image, 1, ChannelType::Timer); });
        h.checkpoint(*image);
        image->Changed = false;  // saved
        h.checkpoint(*image);
        QVERIFY(h.undo(*image));
        QVERIFY(image->Changed);
        QVERIFY(h.redo(*image));
        QVERIFY(!image->Changed);
        QVERIFY(h.undo(*image));
        QVERIFY(h.undo(*image));
        QVERIFY(image->Changed);  // the file has both timers
        act(h, *image, Grid, [&] { SetChannelType(*image, 2, ChannelType::Timer); });
        h.checkpoint(*image);
        QCOMPARE(h.redoCount(), 0);
        QVERIFY(h.undo(*image));
        QVERIFY(image->Changed);  // the saved state went with the redo branch

        h.clear(*image);
        QVERIFY(image->Changed);  // a read: not a file's state
        QVERIFY(!h.undo(*image));
        image->Changed = false;
        h.clear(*image);
        act(h, *image, BoxA, [&] { image->ChannelData[0][5] = 1; });
        act(h, *image, BoxA, [&] { image->ChannelData[0][5] = 0; });  // typed back
        h.checkpoint(*image);
        QCOMPARE(h.undoCount(), 0);
    }

    void oldestStepGoes() {
        auto image = newImage();
        ImageHistory h;
        h.clear(*image);
        for (int i = 0; i < ImageHistory::MaxSteps + 5; ++i)
            act(h, *image, Grid, [&, i] { image->MainSettings[100] = std::uint8_t(i + 1); });
        h.checkpoint(*image);
        QCOMPARE(h.undoCount(), ImageHistory::MaxSteps);
        while (h.undo(*image)) {
        }
        QCOMPARE(int(image->MainSettings[100]), 5);  // steps 1..5 went
        QVERIFY(image->Changed);                     // and the saved state with them
    }

    // The cost of a step on a full 128-channel configuration: each checkpoint compares the
    // edited tables once, each step keeps only the bytes it changed.
    void stepCost() {
        auto image = richImage();
        ImageHistory h;
        h.clear(*image);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < ImageHistory::MaxSteps; ++i) {
            h.checkpoint(*image, Grid);
            SetChannelType(*image, i, i % 2 ? ChannelType::Timer : ChannelType::Master);
            image->ChannelText[i] = QStringLiteral("Step %1").arg(i);
        }
        h.checkpoint(*image);
        const qint64 ns = timer.nsecsElapsed();
        qInfo(
            "100 type changes: %zu bytes held in all (a whole image is %zu), %.1f us per "
            "checkpoint",
            h.memory(), sizeof(ConfigImage), double(ns) / 1000.0 / ImageHistory::MaxSteps);
        QVERIFY(h.memory() < 4 * sizeof(ConfigImage));
    }
};

QTEST_GUILESS_MAIN(TstImageHistory)
#include "tst_image_history.moc"
