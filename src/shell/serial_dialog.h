#pragma once

#include "files/session.h"
#include "link/serial_transfer.h"

class QWidget;

// File Write and File Read: the serial dialog, modal over the main window.
void OpenSerialDialog(Session& session, TransferResult::Mode mode, QWidget* parent);
