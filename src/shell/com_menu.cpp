/*
 * Builds and maintains the COM-port menu: checkable entries for Com 1, Com 2 and the emulator,
 * plus a block of device entries that is rebuilt before the separator each time the menu is about
 * to show. All checkable entries share one QActionGroup, and updateChecks sets their marks from
 * the session's ComPort and ComPortName. Com 1, Com 2, a listed device or a typed path all go
 * through useStoredPort, which stops the emulator and writes the choice to the store. The
 * emulator's port replaces ComPortName only while it runs; when it ends, storedName_ is put back.
 */
#include "shell/com_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QMenu>
#include <QSerialPortInfo>
#include <algorithm>

#include "files/team_texts.h"
#include "link/port_names.h"
#include "model/product.h"

namespace {
// The device an entry's adapter is now, beside the stored path in the entry's data.
constexpr char DeviceProperty[] = "device";
// COM1 and COM2 have entries of their own.
bool isComOneOrTwo(const QString& path) {
    return path == PortNames::ComPortDevice(1) || path == PortNames::ComPortDevice(2);
}

QList<SerialDevice> systemDevices() {
    QList<SerialDevice> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        if (!isComOneOrTwo(info.systemLocation()))
            devices.push_back({info.systemLocation(), info.manufacturer(), info.description()});
    return devices;
}

// The window a menu belongs to: a menu and its submenus are popup windows of their own.
QWidget* ownerWindow(QWidget* widget) {
    while (widget && widget->window()->windowType() == Qt::Popup) widget = widget->parentWidget();
    return widget ? widget->window() : nullptr;
}

// When the language table has no text for n, the English text given by the caller is used instead.
QString textOr(const LanguageTable& texts, int n, const char* english) {
    const QString text = texts.text(n);
    return text.isEmpty() ? QString::fromLatin1(english) : text;
}
}  // namespace

ComMenu::ComMenu(QMenu* menu, Session& session, const QString& emulatorProgram, QObject* parent)
    : QObject(parent),
      menu_(menu),
      session_(session),
      emulator_(emulatorProgram),
      group_(new QActionGroup(this)) {
    // This is kept apart from the setting, because the emulator overwrites ComPortName while it
    // runs and the ended handler restores it from here.
    storedName_ = session_.settings.ComPortName;
    auto checkable = [this](const QString& caption, const char* name) {
        QAction* action = menu_->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        group_->addAction(action);
        return action;
    };
    M_View_Com1 = checkable(QStringLiteral("Com 1"), "M_View_Com1");
    M_View_Com2 = checkable(QStringLiteral("Com 2"), "M_View_Com2");
    // refresh inserts device entries before this separator, which puts them between Com 2 and
    // "Other serial port...".
    devicesEnd_ = menu_->addSeparator();
    // This entry is neither checkable nor in the group, so it never shows a mark.
    otherPort = menu_->addAction(QStringLiteral("Other serial port..."));
    otherPort->setObjectName(QStringLiteral("M_View_OtherPort"));
    emulator = checkable(QStringLiteral("Module emulator"), "M_View_Emulator");

    askDevicePath = [this](const QString& current) {
        bool ok = false;
        const QString path = QInputDialog::getText(
            ownerWindow(menu_), WithoutAccelerators(session_.texts.text(16)),
            WithoutAccelerators(otherPort->text()), QLineEdit::Normal, current, &ok);
        // Cancelling and entering only whitespace both give an empty path, which the triggered
        // handler ignores.
        return ok ? path.trimmed() : QString();
    };
    listDevices = systemDevices;

    connect(M_View_Com1, &QAction::triggered, this, &ComMenu::M_View_Com1_Click);
    connect(M_View_Com2, &QAction::triggered, this, &ComMenu::M_View_Com2_Click);
    connect(otherPort, &QAction::triggered, this, [this] {
        const QString path = askDevicePath(session_.settings.ComPortName);
        if (!path.isEmpty()) chooseDevice(path);
        // Refreshing afterwards makes a typed path appear as its own checked entry, even when no
        // device present matches it.
        refresh();
    });
    connect(emulator, &QAction::triggered, this, &ComMenu::startEmulator);
    // The devices present can change while the program runs.
    connect(menu_, &QMenu::aboutToShow, this, &ComMenu::refresh);

    // Only the session setting follows the emulator's port; storedName_ and the store keep the
    // user's choice.
    connect(&emulator_, &EmulatorProcess::ready, this, [this](const QString& port) {
        session_.settings.ComPortName = port;
        updateChecks();
    });
    connect(&emulator_, &EmulatorProcess::failed, this, [this](const QString& reason) {
        updateChecks();
        session_.prompter.message(textOr(session_.texts, TeamText::EmulatorFailed,
                                         "The module emulator could not be started.") +
                                      QStringLiteral("\n\n") + reason,
                                  QLatin1String(Product::Name), Prompter::Icon::Warning);
    });
    connect(&emulator_, &EmulatorProcess::ended, this, [this] {
        // When the emulator ends, the last stored choice comes back into force.
        session_.settings.ComPortName = storedName_;
        updateChecks();
    });
}

void ComMenu::applyTexts() {
    otherPort->setText(textOr(session_.texts, TeamText::OtherPort, "Other serial port..."));
    emulator->setText(textOr(session_.texts, TeamText::ModuleEmulator, "Module emulator"));
}

void ComMenu::refresh() {
    for (QAction* action : devices_) {
        group_->removeAction(action);
        menu_->removeAction(action);
        action->deleteLater();
    }
    devices_.clear();
    // The list of devices is fetched afresh on each refresh, so adapters plugged in or removed
    // since the last time are reflected.
    QList<PortEntry> entries = AdapterNames::NameDevices(listDevices(), byIdDir);
    // A stored device that is not plugged in now is still the choice.
    const bool storedFound = std::any_of(entries.begin(), entries.end(), [this](const auto& e) {
        return e.path == storedName_ || e.device == storedName_;
    });
    // A stored name that matches no entry's path or device gets an entry whose path and device are
    // both that name. Its caption doubles any '&' so that Qt does not read it as an accelerator.
    if (!storedName_.isEmpty() && !storedFound)
        entries.push_back({storedName_, storedName_, QString(storedName_).replace(u'&', "&&")});
    for (const PortEntry& entry : entries) {
        const QString path = entry.path;
        auto* action = new QAction(entry.caption, menu_);
        action->setData(path);
        action->setProperty(DeviceProperty, entry.device);
        action->setObjectName(QStringLiteral("M_View_Device"));
        action->setCheckable(true);
        group_->addAction(action);
        menu_->insertAction(devicesEnd_, action);
        // The path is captured by value because entry refers to the loop's list, which is gone
        // once refresh returns.
        connect(action, &QAction::triggered, this, [this, path] { chooseDevice(path); });
        devices_ << action;
    }
    updateChecks();
}

void ComMenu::updateChecks() {
    const AppSettings& s = session_.settings;
    // The emulator counts as chosen only while it is ready and its port is the current name; while
    // it is still starting, no entry tied to it is marked.
    const bool onEmulator = emulator_.isReady() && s.ComPortName == emulator_.portPath();
    // Only an empty name marks a Com entry: ComPort 1 marks Com 1, and any other number (for
    // example 3) marks Com 2.
    M_View_Com1->setChecked(s.ComPortName.isEmpty() && s.ComPort == 1);
    M_View_Com2->setChecked(s.ComPortName.isEmpty() && s.ComPort != 1);
    // A device stored by its ttyUSBn before it had a by-id name is still recognised.
    for (QAction* action : devices_)
        action->setChecked(!onEmulator &&
                           (s.ComPortName == action->data().toString() ||
                            s.ComPortName == action->property(DeviceProperty).toString()));
    emulator->setChecked(onEmulator);
}

void ComMenu::useStoredPort(int comPort, const QString& name) {
    // storedName_ is updated as well, so an ended signal from the stopped emulator, whenever it
    // arrives, restores this new choice rather than the old one.
    emulator_.stop();
    session_.settings.ComPort = comPort;
    session_.settings.ComPortName = name;
    storedName_ = name;
    // storeComPort followed by sync writes the choice out at once.
    session_.settings.storeComPort(session_.store);
    session_.store.sync();
    updateChecks();
}

void ComMenu::M_View_Com1_Click() {
    useStoredPort(1, {});
}

void ComMenu::M_View_Com2_Click() {
    useStoredPort(2, {});
}

void ComMenu::chooseDevice(const QString& path) {
    // Only the name changes; ComPort keeps whatever number it had.
    useStoredPort(session_.settings.ComPort, path);
}

void ComMenu::startEmulator() {
    if (emulator_.isReady()) {
        // An emulator that is already running is pointed at again without being restarted.
        session_.settings.ComPortName = emulator_.portPath();
        updateChecks();
        return;
    }
    emulator_.start();
    updateChecks();  // the check mark follows once the emulator names its port
}
