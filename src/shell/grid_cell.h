#pragma once

#include <QWidget>

// One cell Image1(n) of the channel grid: the type icon, and a single-line border while it
// is the current channel. The cell takes the size of its icon (a roller blind's icon is two
// cells wide and covers its hidden companion).
class GridCell : public QWidget {
    Q_OBJECT
  public:
    GridCell(int channel, QWidget* parent);

    int channel() const { return channel_; }
    void setIcon(const QString& resourcePath);
    QString icon() const { return icon_; }
    void setBorder(bool on);
    bool hasBorder() const { return border_; }

  signals:
    void pressed(int channel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                 const QPoint& globalPos);
    void clicked(int channel);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int channel_;
    QString icon_;
    bool border_ = false;
    bool leftDown_ = false;
};
