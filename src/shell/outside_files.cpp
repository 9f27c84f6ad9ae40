#include "shell/outside_files.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "files/more_texts.h"
#include "model/product.h"

OutsideFiles::OutsideFiles(QWidget* window, Prompter& prompter, const LanguageTable& texts,
                           std::function<void(const QString&)> open)
    : QObject(window), window_(window), prompter_(prompter), texts_(texts), open_(std::move(open)) {
    window_->setAcceptDrops(true);
    window_->installEventFilter(this);
}

void OutsideFiles::openHanded(const QString& path) {
    // A later start's file replaces one still waiting: the user asked for that one last.
    waiting_ = path;
    tryWaiting();
}

namespace {
// A dialog of the program that waits for an answer, leaving out one that is hiding now (it is
// still the active modal widget while its hide event runs).
QWidget* waitingDialog(const QObject* hiding) {
    QWidget* active = QApplication::activeModalWidget();
    if (active && active != hiding && active->isVisible()) return active;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != hiding && top->isVisible() && top->isModal()) return top;
    return nullptr;
}
}  // namespace

void OutsideFiles::waitFor(QWidget* dialog) {
    if (blocking_ == dialog) return;
    if (blocking_) blocking_->removeEventFilter(this);
    blocking_ = dialog;
    if (dialog) dialog->installEventFilter(this);
}

void OutsideFiles::tryWaiting() {
    if (waiting_.isEmpty()) return;
    // Looks again once that dialog has gone (another may follow it).
    if (QWidget* dialog = waitingDialog(nullptr)) {
        waitFor(dialog);
        return;
    }
    waitFor(nullptr);
    const QString path = waiting_;
    waiting_.clear();
    if (window_->isMinimized()) window_->showNormal();
    window_->raise();
    window_->activateWindow();
    open_(path);
}

QStringList OutsideFiles::localFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) return {};
        files << url.toLocalFile();
    }
    return files;
}

bool OutsideFiles::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) {
        // The dialog a handed path waits for is going. Another one still open is waited for at
        // once; the file opens from the event loop, once this dialog is out of the way.
        if (event->type() == QEvent::Hide) {
            if (QWidget* next = waitingDialog(watched))
                waitFor(next);
            else
                QTimer::singleShot(0, this, &OutsideFiles::tryWaiting);
        }
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (!localFiles(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList files = localFiles(drop->mimeData());
            if (files.isEmpty()) return true;
            drop->acceptProposedAction();
            // Which of several files was meant is a guess; the user drops the one wanted.
            if (files.size() > 1) {
                prompter_.message(texts_.more(MoreText::DropOneFile), QLatin1String(Product::Name),
                                  Prompter::Icon::Warning);
                return true;
            }
            open_(files.first());
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}
