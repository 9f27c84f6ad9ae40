#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

#include "files/session.h"
#include "link/adapter_names.h"
#include "shell/emulator_process.h"

class QAction;
class QActionGroup;
class QMenu;

// View > COM port: Com 1 and Com 2, the other serial devices found, any device typed in, and
// the module emulator. The choice is kept in ComPort / ComPortName (a USB adapter by its
// by-id link, so it is found again under another ttyUSBn); the emulator's pseudo-terminal is
// used only while it runs and is never stored.
class ComMenu : public QObject {
    Q_OBJECT
  public:
    ComMenu(QMenu* menu, Session& session, const QString& emulatorProgram, QObject* parent);

    QAction* M_View_Com1;
    QAction* M_View_Com2;
    QAction* otherPort;  // "Other serial port..."
    QAction* emulator;   // "Module emulator"

    // Asks for a device path; empty for cancel. Tests replace it.
    std::function<QString(const QString& current)> askDevicePath;
    // The serial devices to offer besides COM1 and COM2. Tests replace it.
    std::function<QList<SerialDevice>()> listDevices;
    // Where the links that name USB adapters lie. Tests use a folder of their own.
    QString byIdDir = QLatin1String(AdapterNames::SerialByIdDir);

    void applyTexts();
    // Looks for the serial devices present and rebuilds their entries, then the check marks.
    void refresh();
    // The check marks from the settings.
    void updateChecks();
    QList<QAction*> deviceEntries() const { return devices_; }
    EmulatorProcess& emulatorProcess() { return emulator_; }

    void M_View_Com1_Click();
    void M_View_Com2_Click();
    void chooseDevice(const QString& path);
    void startEmulator();

  private:
    void useStoredPort(int comPort, const QString& name);

    QMenu* menu_;
    Session& session_;
    EmulatorProcess emulator_;
    QActionGroup* group_;
    QAction* devicesEnd_;
    QList<QAction*> devices_;
    QString storedName_;  // the stored choice, back in force when the emulator ends
};
