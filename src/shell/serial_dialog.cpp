/*
 * Runs the modal serial dialog, either for File Read and File Write or for reading the module into
 * a separate image that the caller provides.
 */
#include "shell/serial_dialog.h"

#include "shell/frm_serial_io.h"

void OpenSerialDialog(Session& session, TransferResult::Mode mode, QWidget* parent,
                      const std::function<void()>& readCompleted) {
    FrmSerialIO dialog(
        session,
        mode == TransferResult::Mode::Read ? FrmSerialIO::Mode::Read : FrmSerialIO::Mode::Write,
        parent);
    // Connected only when a callback is given.
    if (readCompleted) QObject::connect(&dialog, &FrmSerialIO::readCompleted, readCompleted);
    dialog.exec();
}

bool ReadModuleInto(Session& session, ConfigImage& image, QWidget* parent) {
    // Passing &image makes the read go into image instead of the open configuration.
    FrmSerialIO dialog(session, FrmSerialIO::Mode::Read, parent, &image);
    dialog.exec();
    return dialog.transferDone();
}
