#include "shell/serial_dialog.h"

#include "shell/frm_serial_io.h"

void OpenSerialDialog(Session& session, TransferResult::Mode mode, QWidget* parent) {
    FrmSerialIO dialog(
        session,
        mode == TransferResult::Mode::Read ? FrmSerialIO::Mode::Read : FrmSerialIO::Mode::Write,
        parent);
    dialog.exec();
}
