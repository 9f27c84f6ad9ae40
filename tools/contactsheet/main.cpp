// m2080icons: a contact sheet of every icon compiled into the programs.
//
//   m2080icons OUT.png                      every icon of the resources, at 1x and 2x
//   m2080icons --render IN.svg W H OUT.png  one SVG rasterised at W x H (the oem pictures)

#include <QCollator>
#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMap>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

struct Icon {
    QString path;   // ":/icons/type/05.svg"
    QString label;  // "type/05"
    QSize size;
};

constexpr int kMargin = 16;
constexpr int kGap = 10;
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kInk(0x1f, 0x29, 0x37);
const QColor kRule(0xd1, 0xd5, 0xdb);

QImage renderSvg(const QString& path, QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QSvgRenderer r(path);
    QPainter p(&img);
    r.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return img;
}

int renderOne(const QStringList& args) {
    bool okW = false;
    bool okH = false;
    const int w = args.at(3).toInt(&okW);
    const int h = args.at(4).toInt(&okH);
    if (!okW || !okH || w <= 0 || h <= 0) {
        err() << "m2080icons: bad size " << args.at(3) << " x " << args.at(4) << "\n";
        return 2;
    }
    QSvgRenderer r(args.at(2));
    if (!r.isValid()) {
        err() << "m2080icons: cannot read " << args.at(2) << "\n";
        return 1;
    }
    const QImage img = renderSvg(args.at(2), QSize(w, h));
    // The program looks the pictures up under names of its own (user.oem), so the format
    // is given here and found again from the content when they are read.
    QImageWriter writer(args.at(5), "png");
    if (!writer.write(img)) {
        err() << "m2080icons: cannot write " << args.at(5) << ": " << writer.errorString() << "\n";
        return 1;
    }
    return 0;
}

std::vector<Icon> collectIcons() {
    std::vector<Icon> icons;
    QDirIterator it(":/icons", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QSvgRenderer r(path);
        Icon icon;
        icon.path = path;
        icon.label = path.mid(QStringLiteral(":/icons/").size());
        icon.label.chop(QStringLiteral(".svg").size());
        // A broken icon keeps an empty tile on the sheet, and is named here.
        if (!r.isValid()) err() << "m2080icons: cannot read " << path << "\n";
        icon.size = r.isValid() ? r.defaultSize() : QSize(20, 20);
        icons.push_back(icon);
    }
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(icons.begin(), icons.end(),
              [&](const Icon& a, const Icon& b) { return collator.compare(a.label, b.label) < 0; });
    return icons;
}

QString sectionOf(const Icon& icon) {
    const int slash = icon.label.indexOf('/');
    return slash < 0 ? QStringLiteral("application") : icon.label.left(slash);
}

// One tile: the icon at 1x, at 2x beside it, the label underneath.
QSize tileSize(QSize icon, const QFontMetrics& fm, int labelWidth) {
    const int w = std::max(icon.width() * 3 + kGap, labelWidth);
    const int h = icon.height() * 2 + 4 + fm.height();
    return {w, h};
}

void drawTile(QPainter& p, QPoint at, const Icon& icon, const QFontMetrics& fm) {
    QSvgRenderer r(icon.path);
    const QSize s1 = icon.size;
    const QSize s2 = icon.size * 2;
    const int top1 = at.y() + s2.height() - s1.height();
    // A faint outline of the icon's box shows where its own pixels end.
    p.setPen(kRule);
    p.drawRect(QRect(QPoint(at.x() - 1, top1 - 1), s1 + QSize(1, 1)));
    p.drawRect(QRect(QPoint(at.x() + s1.width() + kGap - 1, at.y() - 1), s2 + QSize(1, 1)));
    // Rasterise at the exact pixel size, as the program does on a 1x and a 2x screen.
    p.drawImage(QPoint(at.x(), top1), renderSvg(icon.path, s1));
    p.drawImage(QPoint(at.x() + s1.width() + kGap, at.y()), renderSvg(icon.path, s2));
    p.setPen(kInk);
    p.drawText(QPoint(at.x(), at.y() + s2.height() + 4 + fm.ascent()), icon.label);
}

// The main window's grid in miniature: cells of 22 px on a 32 x 24 pitch, the wide
// roller-blind icons covering the hidden cell after them, one cell selected.
void drawGridPreview(QPainter& p, QPoint at, int scale) {
    const QStringList rows[] = {
        {"00", "00-inverted", "02", "40", "", "03", "04", "05"},
        {"42", "", "06", "07", "07-realtime", "25", "26", "30"},
        {"08", "09", "10", "11", "12", "13", "27", "24"},
        {"14", "15", "16", "17", "18", "19", "20", "21"},
        {"22", "23", "32", "33", "34", "35", "36", "37"},
        {"28", "29", "48", "49", "50", "51", "31", "01"},
        {"01", "01", "01", "01", "01", "63", "01", "01"},
    };
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    const int rowCount = static_cast<int>(std::size(rows));
    p.fillRect(QRect(0, 0, 24 + 8 * 32, 6 + rowCount * 24), QColor(0xf0, 0xf0, 0xf0));
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < 8; ++c) {
            const QString name = rows[r].at(c);
            if (name.isEmpty()) continue;
            const QString path = QStringLiteral(":/icons/type/%1.svg").arg(name);
            QSvgRenderer svg(path);
            const QPoint cell(24 + c * 32, 6 + r * 24);
            const QSize s = svg.defaultSize();
            p.drawImage(QRect(cell + QPoint(1, 1), s), renderSvg(path, s * scale));
            if (r == 0 && c == 2) {
                p.setPen(QPen(Qt::black, 1.0 / scale));
                p.drawRect(QRectF(cell, QSizeF(21, 21)));
            }
        }
    }
    p.restore();
}

int contactSheet(const QString& out) {
    const std::vector<Icon> icons = collectIcons();
    if (icons.empty()) {
        err() << "m2080icons: no icons in the resources\n";
        return 1;
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    QFont heading(font);
    heading.setPixelSize(14);
    heading.setBold(true);
    const QFontMetrics fm(font);
    const QFontMetrics hm(heading);

    QMap<QString, std::vector<const Icon*>> sections;
    QStringList order;
    for (const Icon& icon : icons) {
        const QString s = sectionOf(icon);
        if (!sections.contains(s)) order << s;
        sections[s].push_back(&icon);
    }

    const int sheetWidth = 1180;
    // Lay out twice: once to measure, once to paint.
    auto layout = [&](QPainter* p) {
        int y = kMargin;
        for (const QString& s : order) {
            if (p) {
                p->setFont(heading);
                p->setPen(kInk);
                p->drawText(QPoint(kMargin, y + hm.ascent()), s);
                p->setFont(font);
            }
            y += hm.height() + 6;
            int tileW = 0;
            int tileH = 0;
            for (const Icon* icon : sections[s]) {
                const QSize t = tileSize(icon->size, fm, fm.horizontalAdvance(icon->label));
                tileW = std::max(tileW, t.width());
                tileH = std::max(tileH, t.height());
            }
            int x = kMargin;
            for (const Icon* icon : sections[s]) {
                if (x + tileW > sheetWidth - kMargin) {
                    x = kMargin;
                    y += tileH + kGap;
                }
                if (p)
                    drawTile(*p, QPoint(x, y + tileH - tileSize(icon->size, fm, 0).height()), *icon,
                             fm);
                x += tileW + kGap;
            }
            y += tileH + 2 * kGap;
        }
        if (p) {
            p->setFont(heading);
            p->setPen(kInk);
            p->drawText(QPoint(kMargin, y + hm.ascent()), QStringLiteral("grid at 1x and 2x"));
            p->setFont(font);
        }
        y += hm.height() + 6;
        if (p) {
            drawGridPreview(*p, QPoint(kMargin, y), 1);
            drawGridPreview(*p, QPoint(kMargin + 300, y), 2);
        }
        y += 7 * 24 * 2 + 12 + kMargin;
        return y;
    };

    const int height = layout(nullptr);
    QImage sheet(sheetWidth, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(kPaper);
    {
        QPainter p(&sheet);
        p.setRenderHint(QPainter::TextAntialiasing);
        layout(&p);
    }
    QImageWriter writer(out, "png");
    if (!writer.write(sheet)) {
        err() << "m2080icons: cannot write " << out << ": " << writer.errorString() << "\n";
        return 1;
    }
    QTextStream(stdout) << icons.size() << " icons written to " << out << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The tool never opens a window; it needs the platform only for fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 6 && args.at(1) == QLatin1String("--render")) return renderOne(args);
    if (args.size() == 2 && !args.at(1).startsWith('-')) return contactSheet(args.at(1));
    err() << "usage: m2080icons OUT.png\n"
             "       m2080icons --render IN.svg WIDTH HEIGHT OUT.png\n";
    return 2;
}
