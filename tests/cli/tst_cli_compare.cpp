#include <QTest>

#include "support/module_sim.h"

using namespace LinkTest;

namespace {
// A short configuration, and the same with another description on A3.
void saveFiles(const TestEnv& env) {
    auto image = smallImage(3);
    image->ChannelText[2] = QStringLiteral("Kitchen light");
    saveImageFile(*image, env.file(QStringLiteral("small.M80")));
    image->ChannelText[2] = QStringLiteral("Hall light");
    saveImageFile(*image, env.file(QStringLiteral("other.M80")));
}
}  // namespace

// m2080ctl compare FILE --port PORT: the file against what the module holds.
class TstCliCompare : public QObject {
    Q_OBJECT
  private slots:
    void equalAfterAWriteDifferentAfterAChange() {
        TestEnv env;
        saveFiles(env);
        ModuleSim sim;
        QVERIFY(sim.ok());
        const CtlRun write = runCtl({"write", env.file("small.M80"), "--port", sim.path()});
        QVERIFY2(write.code == 0, qPrintable(write.err));

        const CtlRun same = runCtl({"compare", env.file("small.M80"), "--port", sim.path()});
        QVERIFY2(same.code == 0, qPrintable(same.err));
        QVERIFY2(same.out.isEmpty(), same.out.constData());

        // The module holds the description as written; the file has a shorter one.
        const CtlRun other = runCtl({"compare", env.file("other.M80"), "--port", sim.path()});
        QCOMPARE(other.code, 1);
        QCOMPARE(other.outText().split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 QStringList{QStringLiteral("A3 Blank (not used): Description \"Hall "
                                            "light\" \u2192 \"Kitchen light\"")});

        // A write sends a text's characters alone: the shorter one written over the longer
        // leaves the longer one's end in the module, which the comparison shows.
        const CtlRun over = runCtl({"write", env.file("other.M80"), "--port", sim.path()});
        QVERIFY2(over.code == 0, qPrintable(over.err));
        const CtlRun left = runCtl({"compare", env.file("other.M80"), "--port", sim.path()});
        QCOMPARE(left.code, 1);
        QCOMPARE(left.outText().split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 QStringList{QStringLiteral("A3 Blank (not used): Description \"Hall "
                                            "light\" \u2192 \"Hall lightght\"")});
    }

    void failuresExitTwo() {
        TestEnv env;
        saveFiles(env);
        ModuleSim newer({QStringLiteral("--firmware"), QStringLiteral("0x0400")});
        QVERIFY(newer.ok());
        const struct {
            const char* name;
            QStringList args;
        } cases[] = {
            {"no port", {"compare", env.file("small.M80")}},
            {"port that is none", {"compare", env.file("small.M80"), "--port", "3"}},
            {"missing file", {"compare", env.file("none.M80"), "--port", newer.path()}},
            {"port that cannot open",
             {"compare", env.file("small.M80"), "--port", "/dev/m2080-no-such-port"}},
            {"newer module refused", {"compare", env.file("small.M80"), "--port", newer.path()}},
        };
        for (const auto& c : cases) {
            const CtlRun run = runCtl(c.args);
            QVERIFY2(run.code == 2, c.name);
            QVERIFY2(!run.err.isEmpty(), c.name);
            QVERIFY2(run.out.isEmpty(), c.name);
        }
        const CtlRun accepted =
            runCtl({"compare", env.file("small.M80"), "--port", newer.path(), "--accept-newer"});
        QVERIFY2(accepted.code == 1, qPrintable(accepted.err));  // an empty module differs
    }
};

QTEST_GUILESS_MAIN(TstCliCompare)
#include "tst_cli_compare.moc"
