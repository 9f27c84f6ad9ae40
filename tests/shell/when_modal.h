#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// Runs act on the modal dialog once it is up, and again while it stays up (a file dialog may
// still be reading its folder the first time), as a user answering it would.
inline void whenModal(const std::function<void(QWidget*)>& act) {
    auto* timer = new QTimer(qApp);  // owned by the application if the test ends first
    timer->setInterval(20);
    auto target = std::make_shared<QPointer<QWidget>>();
    auto seen = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [timer, act, target, seen] {
        if (!*seen) {
            *target = QApplication::activeModalWidget();
            *seen = !target->isNull();
        }
        if (*seen && (target->isNull() || !(*target)->isVisible())) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        if (*seen) act(*target);
    });
    timer->start();
}
