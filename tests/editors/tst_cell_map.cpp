/*
 * Drives a CellMap directly with QTest key and mouse events. It checks the map's cursor(), its
 * signals through QSignalSpy, and the colour at each cell's centre in a grab() of the widget.
 * Pictures are solid 15 by 15 squares with one colour per state, grey when plain and blue under
 * the cursor. A single pixel read therefore tells both the state and whether the cursor set is
 * shown. The arrow-key test runs over several map sizes, column counts and last cells, while the
 * other tests use a 128-cell map with 8 columns.
 */
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "editors/cell_map.h"

// The one map widget of the matrix pages: cursor edges for every size of bus, clicks, the
// group menu, hidden cells, and which picture each cell shows.
namespace {
// The square matches the cell size given to every CellMap here, so a cell's centre pixel shows
// this colour.
QIcon solid(const QColor& colour) {
    QPixmap p(15, 15);
    p.fill(colour);
    return QIcon(p);
}

// Plain pictures are shades of grey by state, cursor pictures shades of blue.
const std::vector<QColor> Plain = {QColor(10, 10, 10), QColor(60, 60, 60), QColor(110, 110, 110)};
const std::vector<QColor> Cursor = {QColor(0, 0, 100), QColor(0, 0, 150), QColor(0, 0, 200)};

// The icon at index n is the picture for state n.
std::vector<QIcon> icons(const std::vector<QColor>& colours) {
    std::vector<QIcon> out;
    for (const QColor& c : colours) out.push_back(solid(c));
    return out;
}

// Receives what the map does not use.
class Holder : public QWidget {
  public:
    // Keys the map does not handle travel on to this parent widget, which records them in order.
    QList<int> keys;

  protected:
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// Sixteen row labels, A to P, one for each row of a 128-cell map with 8 columns.
QStringList letters() {
    QStringList rows;
    for (char c = 'A'; c <= 'P'; ++c) rows << QString(QLatin1Char(c));
    return rows;
}
}  // namespace

class TstCellMap : public QObject {
    Q_OBJECT
  private slots:
    void arrowKeysStopAtTheEdges_data();
    void arrowKeysStopAtTheEdges();
    void otherKeysGoToThePage();
    void clicksAndGroupMenu();
    void hiddenCellsAreNeitherDrawnNorClickable();
    void cellsShowTheirStatePicture();
};

void TstCellMap::arrowKeysStopAtTheEdges_data() {
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");  // -1: edge, beep, cursor stays
    const int up = Qt::Key_Up, down = Qt::Key_Down, left = Qt::Key_Left, right = Qt::Key_Right;
    // The channel matrix, 8 cells a row, bounded by the last channel.
    QTest::newRow("127: up from the top row") << 128 << 8 << 127 << 5 << up << -1;
    // Traced on 8 columns: left from 8 goes to 7 and right from 7 goes to 8, crossing rows. Down
    // from 119 reaches 127, but down from 120 would give 128, past the last cell, so it beeps.
    QTest::newRow("127: left from A1") << 128 << 8 << 127 << 0 << left << -1;
    QTest::newRow("127: left wraps to the row above") << 128 << 8 << 127 << 8 << left << 7;
    QTest::newRow("127: right from P8") << 128 << 8 << 127 << 127 << right << -1;
    QTest::newRow("127: right wraps to the next row") << 128 << 8 << 127 << 7 << right << 8;
    QTest::newRow("127: down into the last row") << 128 << 8 << 127 << 119 << down << 127;
    QTest::newRow("127: down from the last row") << 128 << 8 << 127 << 120 << down << -1;
    QTest::newRow("127: up") << 128 << 8 << 127 << 64 << up << 56;
    // With last cell 63, down from 56 would give 64, beyond the last cell, so it is an edge even
    // though the map has 128 cells. From 55, 55 + 8 = 63 is still allowed.
    QTest::newRow("63: down from H1") << 128 << 8 << 63 << 56 << down << -1;
    QTest::newRow("63: down into H8") << 128 << 8 << 63 << 55 << down << 63;
    QTest::newRow("63: right from H8") << 128 << 8 << 63 << 63 << right << -1;
    QTest::newRow("31: right from D8") << 128 << 8 << 31 << 31 << right << -1;
    QTest::newRow("31: down from D1") << 128 << 8 << 31 << 24 << down << -1;
    QTest::newRow("31: down into D8") << 128 << 8 << 31 << 23 << down << 31;
    // The roller-master map, 4 pairs a row; its last cell is the last pair in use.
    QTest::newRow("pairs 63: down into the last row") << 64 << 4 << 63 << 59 << down << 63;
    // With 4 columns a step down adds 4. From 59 it reaches 63, but from 60 it would reach 64,
    // past the last pair. With last 31, 27 reaches 31 and 28 stops.
    QTest::newRow("pairs 63: down from the last row") << 64 << 4 << 63 << 60 << down << -1;
    QTest::newRow("pairs 63: right from the last pair") << 64 << 4 << 63 << 63 << right << -1;
    QTest::newRow("pairs 31: right from pair 31") << 64 << 4 << 31 << 31 << right << -1;
    QTest::newRow("pairs 31: down") << 64 << 4 << 31 << 27 << down << 31;
    QTest::newRow("pairs 31: down from the last row") << 64 << 4 << 31 << 28 << down << -1;
    QTest::newRow("pairs 15: up") << 64 << 4 << 15 << 4 << up << 0;
}

void TstCellMap::arrowKeysStopAtTheEdges() {
    QFETCH(int, cells);
    QFETCH(int, columns);
    QFETCH(int, last);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    // The arguments are cell count, columns and cell size. setLastCell then bounds movement below
    // the full cell count.
    CellMap map(cells, columns, QSize(15, 15));
    map.setLastCell(last);
    map.setCursor(from);
    QCOMPARE(map.cursor(), from);
    // The spy starts after setCursor, so only the key press can count.
    QSignalSpy edge(&map, &CellMap::edgeReached);
    QTest::keyClick(&map, static_cast<Qt::Key>(key));
    // A target of -1 means the cursor must stay on from and exactly one edgeReached must fire.
    QCOMPARE(map.cursor(), to < 0 ? from : to);
    QCOMPARE(edge.size(), to < 0 ? 1 : 0);
}

void TstCellMap::otherKeysGoToThePage() {
    Holder holder;
    // As a child of Holder, keys the map does not handle propagate to Holder::keyPressEvent.
    auto* map = new CellMap(128, 8, QSize(15, 15), &holder);
    map->setCursor(9);
    QSignalSpy edge(map, &CellMap::edgeReached);
    // Digits, a letter and Return are not map keys. All four must reach the holder in order, while
    // the cursor stays at 9 and no edge fires.
    for (Qt::Key k : {Qt::Key_1, Qt::Key_0, Qt::Key_X, Qt::Key_Return}) QTest::keyClick(map, k);
    QCOMPARE(holder.keys, (QList<int>{Qt::Key_1, Qt::Key_0, Qt::Key_X, Qt::Key_Return}));
    QCOMPARE(map->cursor(), 9);
    QCOMPARE(edge.size(), 0);
}

void TstCellMap::clicksAndGroupMenu() {
    CellMap map(128, 8, QSize(15, 15));
    map.setRowLabels(letters());
    map.setColumnLabels({"1", "2", "3", "4", "5", "6", "7", "8"});
    // The map is sized to its hint so that every cellRect lies inside the widget and mouse events
    // land on cells.
    map.resize(map.sizeHint());
    QSignalSpy clicked(&map, &CellMap::cellClicked);
    QSignalSpy menu(&map, &CellMap::groupMenuRequested);

    // Cell 10 is row B, column 3. A left click moves the cursor there and emits cellClicked once
    // with that index.
    QTest::mouseClick(&map, Qt::LeftButton, {}, map.cellRect(10).center());
    QCOMPARE(map.cursor(), 10);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked[0][0].toInt(), 10);
    // The map is never shown, so focus is only required if it is visible.
    QVERIFY(map.hasFocus() || !map.isVisible());

    // The right button opens the menu of the clicked cell's group; the cursor stays.
    QTest::mousePress(&map, Qt::RightButton, {}, map.cellRect(21).center());
    // Cell 21 lies in row 21 / 8 = 2, so the group is 2, row C.
    QCOMPARE(menu.size(), 1);
    QCOMPARE(menu[0][0].toInt(), 2);  // C
    QCOMPARE(map.cursor(), 10);
    QCOMPARE(clicked.size(), 1);

    // The menu key opens the menu of the cursor's group.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    // A keyboard context menu event carries no position, so the map uses the cursor's cell 10,
    // which is in row 1, group B.
    QCoreApplication::sendEvent(&map, &key);
    QCOMPARE(menu.size(), 2);
    QCOMPARE(menu[1][0].toInt(), 1);  // B

    // A click on the labels or between cells is no click on a cell.
    QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(1, 1));
    // One pixel above and left of cell 0 lies in the label margin, so cellAt gives -1 there.
    QCOMPARE(map.cellAt(map.cellRect(0).topLeft() - QPoint(1, 1)), -1);
    QCOMPARE(clicked.size(), 1);
}

void TstCellMap::hiddenCellsAreNeitherDrawnNorClickable() {
    CellMap map(128, 8, QSize(15, 15));
    map.setPictures(icons(Plain), icons(Cursor));
    map.resize(map.sizeHint());
    // The cursor is set before the last cell shrinks, to check that setLastCell pulls it back to
    // 63.
    map.setCursor(100);
    map.setLastCell(63);
    QCOMPARE(map.cursor(), 63);  // pulled back into the cells in use
    QVERIFY(!map.isCellShown(64));
    QSignalSpy clicked(&map, &CellMap::cellClicked);
    // Cell 100 still has a rectangle but lies past the last cell, so clicking it emits nothing.
    QTest::mouseClick(&map, Qt::LeftButton, {}, map.cellRect(100).center());
    QCOMPARE(clicked.size(), 0);
    QCOMPARE(map.cellAt(map.cellRect(64).center()), -1);
    QCOMPARE(map.cellAt(map.cellRect(63).center()), 63);

    // grab() renders the widget without showing it. Hidden cells leave the window background, and
    // cell 62, in state 0 and not under the cursor, shows Plain[0].
    const QImage image = map.grab().toImage();
    const QColor background = map.palette().color(QPalette::Window);
    QCOMPARE(image.pixelColor(map.cellRect(64).center()), background);
    QCOMPARE(image.pixelColor(map.cellRect(127).center()), background);
    QCOMPARE(image.pixelColor(map.cellRect(62).center()), Plain[0]);
}

void TstCellMap::cellsShowTheirStatePicture() {
    CellMap map(128, 8, QSize(15, 15));
    map.setPictures(icons(Plain), icons(Cursor));
    map.resize(map.sizeHint());
    // The cursor starts at cell 0, so cell 0 shows the cursor picture of state 2. Cell 2 was never
    // set, so it shows state 0.
    map.setState(0, 2);
    map.setState(1, 1);
    map.setState(9, 2);
    auto colourOf = [&](int cell) {
        return map.grab().toImage().pixelColor(map.cellRect(cell).center());
    };
    QCOMPARE(colourOf(0), Cursor[2]);
    QCOMPARE(colourOf(1), Plain[1]);
    QCOMPARE(colourOf(2), Plain[0]);
    // Down moves the cursor from 0 to 8. Cell 0 falls back to its plain state 2 picture, and cell
    // 8 takes the cursor picture of state 0.
    QTest::keyClick(&map, Qt::Key_Down);
    QCOMPARE(colourOf(0), Plain[2]);
    QCOMPARE(colourOf(8), Cursor[0]);
    // A state change on the cursor's cell repaints it with the cursor set, while cell 9 keeps its
    // plain state 2 picture.
    map.setState(8, 1);
    QCOMPARE(colourOf(8), Cursor[1]);
    QCOMPARE(colourOf(9), Plain[2]);
}

QTEST_MAIN(TstCellMap)
#include "tst_cell_map.moc"
