// The icons and pictures as the programs load them: every resource path that other code
// relies on exists at its agreed size, the README that documents them matches the
// resources, each icon renders cleanly, and the oem pictures are readable images.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Documented {
    QString path;
    QSize size;
};

// The rows of the icon table in README.md: "| `:/icons/...` | W × H | ... |".
QList<Documented> readmeIcons() {
    QFile f(QStringLiteral(M2080_ICONS_SRC "/README.md"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(f.readAll());
    static const QRegularExpression row(
        QStringLiteral("^\\| `(:/icons/[^`]+)` \\| (\\d+) × (\\d+) \\|"),
        QRegularExpression::MultilineOption);
    QList<Documented> out;
    for (auto it = row.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(1), QSize(m.captured(2).toInt(), m.captured(3).toInt())});
    }
    return out;
}

// alias ("type/05.svg") -> file ("type/05.svg" or a shared one) from icons.qrc.
QMap<QString, QString> qrcAliases() {
    QFile f(QStringLiteral(M2080_ICONS_SRC "/icons.qrc"));
    QMap<QString, QString> out;
    if (!f.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"file") {
            const QString alias = xml.attributes().value(QStringLiteral("alias")).toString();
            const QString file = xml.readElementText().trimmed();
            out.insert(alias.isEmpty() ? file : alias, file);
        }
    }
    return out;
}

QStringList resourcePaths() {
    QStringList out;
    QDirIterator it(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    out.sort();
    return out;
}

QImage render(const QString& path, QSize size) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QSvgRenderer r(path);
    QPainter p(&img);
    r.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return img;
}

int visiblePixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0) ++n;
    return n;
}

QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Type codes the module knows; the others share the neutral picture.
bool hasMeaning(int code) {
    return (code >= 0 && code <= 37) || (code >= 40 && code <= 43) || (code >= 48 && code <= 51);
}

}  // namespace

class TestIcons : public QObject {
    Q_OBJECT

  private slots:
    void agreedPathsAndSizes_data();
    void agreedPathsAndSizes();
    void documentedIconsRenderCleanly_data();
    void documentedIconsRenderCleanly();
    void readmeMatchesResources();
    void differentFilesLookDifferent();
    void meaningfulTypesHaveOwnPictures();
    void framesSitOnWholePixels_data();
    void framesSitOnWholePixels();
    void oemPictures_data();
    void oemPictures();
};

// The paths and sizes the grid, the editors and the reports load.
void TestIcons::agreedPathsAndSizes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    auto add = [](const QString& rel, QSize s) {
        QTest::newRow(qPrintable(rel)) << QStringLiteral(":/icons/") + rel << s;
    };
    for (int code = 0; code < 64; ++code) {
        const bool wide = code == 40 || code == 42;  // covers the hidden companion cell
        add(QStringLiteral("type/%1.svg").arg(two(code)), wide ? QSize(52, 21) : QSize(20, 20));
    }
    add(QStringLiteral("type/00-inverted.svg"), QSize(20, 20));
    add(QStringLiteral("type/07-realtime.svg"), QSize(20, 20));
    for (int n : {65, 66, 67, 77, 78}) add(QStringLiteral("report/%1.svg").arg(n), QSize(20, 20));
    for (int n = 68; n <= 73; ++n) add(QStringLiteral("report/%1.svg").arg(n), QSize(15, 15));
    for (int n = 74; n <= 76; ++n) add(QStringLiteral("report/%1.svg").arg(n), QSize(32, 15));
    for (int n = 0; n < 8; ++n) add(QStringLiteral("matrix/%1.svg").arg(n), QSize(15, 15));
    for (const char* n : {"rmof", "rmenable", "rmselect", "rmstat0", "rmstat1", "rmstat2"})
        add(QStringLiteral("rollermaster/%1.svg").arg(QLatin1String(n)), QSize(32, 15));
    add(QStringLiteral("m2080config.svg"), QSize(64, 64));
}

void TestIcons::agreedPathsAndSizes() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QSvgRenderer r(path);
    QVERIFY(r.isValid());
    QCOMPARE(r.defaultSize(), size);
    const QList<Documented> doc = readmeIcons();
    const auto it =
        std::find_if(doc.begin(), doc.end(), [&](const Documented& d) { return d.path == path; });
    QVERIFY2(it != doc.end(), "missing from README.md");
    QCOMPARE(it->size, size);
}

void TestIcons::documentedIconsRenderCleanly_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    const QList<Documented> doc = readmeIcons();
    // An unreadable table must fail, not test nothing.
    if (doc.isEmpty()) QTest::newRow("README table unreadable") << QString() << QSize();
    for (const Documented& d : doc) QTest::newRow(qPrintable(d.path)) << d.path << d.size;
}

void TestIcons::documentedIconsRenderCleanly() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Anything the SVG reader does not understand is reported as a warning.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QSvgRenderer r(path);
    QVERIFY2(r.isValid(), qPrintable(path));
    QCOMPARE(r.defaultSize(), size);
    // One user unit per pixel keeps the drawn edges on the pixel grid.
    QCOMPARE(r.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));
    for (int scale : {1, 2}) {
        const QImage img = render(path, size * scale);
        const int area = img.width() * img.height();
        QVERIFY2(visiblePixels(img) * 20 >= area,
                 qPrintable(QStringLiteral("%1 at %2x is (nearly) empty").arg(path).arg(scale)));
    }
}

void TestIcons::readmeMatchesResources() {
    QSet<QString> documented;
    for (const Documented& d : readmeIcons()) {
        QVERIFY2(!documented.contains(d.path), qPrintable(d.path + " listed twice"));
        documented.insert(d.path);
    }
    const QStringList resources = resourcePaths();
    QVERIFY(!resources.isEmpty());
    for (const QString& p : resources)
        QVERIFY2(documented.contains(p), qPrintable(p + " is compiled in but not documented"));
    for (const QString& p : std::as_const(documented))
        QVERIFY2(resources.contains(p), qPrintable(p + " is documented but not compiled in"));
}

// Two resource paths look alike only when the qrc points them at the same file: a copy
// of another icon under a new name would otherwise pass unnoticed.
void TestIcons::differentFilesLookDifferent() {
    const QMap<QString, QString> aliases = qrcAliases();
    QVERIFY(aliases.size() >= 90);
    QHash<QByteArray, QString> fileByLook;
    for (auto it = aliases.cbegin(); it != aliases.cend(); ++it) {
        const QString path = QStringLiteral(":/icons/") + it.key();
        QSvgRenderer r(path);
        QVERIFY2(r.isValid(), qPrintable(path));
        const QImage img = render(path, r.defaultSize() * 2);
        QCryptographicHash h(QCryptographicHash::Sha1);
        h.addData(QByteArray::number(img.width()) + 'x' + QByteArray::number(img.height()));
        h.addData(
            QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
        const QByteArray look = h.result();
        const auto seen = fileByLook.constFind(look);
        if (seen != fileByLook.cend())
            QVERIFY2(*seen == it.value(),
                     qPrintable(QStringLiteral("%1 and %2 look the same").arg(*seen, it.value())));
        else
            fileByLook.insert(look, it.value());
    }
}

// Every known type code has a picture that no other code uses; the cursor variants of the
// matrix and the map are separate pictures from the plain states.
void TestIcons::meaningfulTypesHaveOwnPictures() {
    const QMap<QString, QString> aliases = qrcAliases();
    QHash<QString, int> uses;
    for (int code = 0; code < 64; ++code) {
        const QString alias = QStringLiteral("type/%1.svg").arg(two(code));
        QVERIFY2(aliases.contains(alias), qPrintable(alias));
        ++uses[aliases.value(alias)];
    }
    for (int code = 0; code < 64; ++code) {
        const QString file = aliases.value(QStringLiteral("type/%1.svg").arg(two(code)));
        if (hasMeaning(code))
            QVERIFY2(uses.value(file) == 1,
                     qPrintable(QStringLiteral("type %1 shares %2").arg(code).arg(file)));
        else
            QCOMPARE(uses.value(file), 64 - 46);  // the 18 codes without a meaning
    }
    for (int s = 0; s < 4; ++s)
        QVERIFY(aliases.value(QStringLiteral("matrix/%1.svg").arg(s)) !=
                aliases.value(QStringLiteral("matrix/%1.svg").arg(s + 4)));
    // The report's master and roller-master icons are the pictures the pages show.
    for (int s = 0; s < 4; ++s)
        QCOMPARE(aliases.value(QStringLiteral("report/%1.svg").arg(70 + s)),
                 aliases.value(QStringLiteral("matrix/%1.svg").arg(s)));
    QCOMPARE(aliases.value(QStringLiteral("report/74.svg")),
             aliases.value(QStringLiteral("rollermaster/rmof.svg")));
    QCOMPARE(aliases.value(QStringLiteral("report/75.svg")),
             aliases.value(QStringLiteral("rollermaster/rmselect.svg")));
    QCOMPARE(aliases.value(QStringLiteral("report/76.svg")),
             aliases.value(QStringLiteral("rollermaster/rmenable.svg")));
}

// Cells with a frame: the middle pixel of each edge is fully drawn or fully empty at 1x
// and 2x. A frame half a pixel off shows as a blurred, half-transparent line.
void TestIcons::framesSitOnWholePixels_data() {
    QTest::addColumn<QString>("path");
    for (const QString& p : resourcePaths()) {
        if (p.startsWith(QLatin1String(":/icons/type/")) ||
            p.startsWith(QLatin1String(":/icons/matrix/")) ||
            p.startsWith(QLatin1String(":/icons/rollermaster/")))
            QTest::newRow(qPrintable(p)) << p;
    }
}

void TestIcons::framesSitOnWholePixels() {
    QFETCH(QString, path);
    QSvgRenderer r(path);
    for (int scale : {1, 2}) {
        const QImage img = render(path, r.defaultSize() * scale);
        const int w = img.width();
        const int h = img.height();
        const QPoint probes[] = {{w / 2, 0}, {w / 2, h - 1}, {0, h / 2}, {w - 1, h / 2}};
        for (const QPoint& pt : probes) {
            const int a = qAlpha(img.pixel(pt));
            QVERIFY2(a == 0 || a == 255,
                     qPrintable(QStringLiteral("%1 at %2x: edge pixel (%3,%4) alpha %5")
                                    .arg(path)
                                    .arg(scale)
                                    .arg(pt.x())
                                    .arg(pt.y())
                                    .arg(a)));
        }
    }
}

void TestIcons::oemPictures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("user.oem") << QStringLiteral(M2080_OEM_SRC "/user.oem") << QSize(64, 64);
    QTest::newRow("welcome.oem") << QStringLiteral(M2080_OEM_SRC "/welcome.oem") << QSize(300, 150);
}

void TestIcons::oemPictures() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    // The name says nothing of the format: the reader must find PNG from the content.
    QImageReader reader(file);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage img(file);
    QVERIFY2(!img.isNull(), qPrintable(file));
    QCOMPARE(img.size(), size);
    QVERIFY(visiblePixels(img) * 2 >= size.width() * size.height());
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
