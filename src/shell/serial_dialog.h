#pragma once

#include "files/session.h"
#include "link/serial_transfer.h"

class QWidget;

#include <functional>

// File Write and File Read: the serial dialog, modal over the main window. readCompleted runs
// as soon as a read has replaced the image, while the dialog still shows the result.
void OpenSerialDialog(Session& session, TransferResult::Mode mode, QWidget* parent,
                      const std::function<void()>& readCompleted = {});

// Compare with the module: the serial dialog as File Read shows it, reading into image instead
// of the open configuration. True when image holds the module's configuration.
bool ReadModuleInto(Session& session, ConfigImage& image, QWidget* parent);
