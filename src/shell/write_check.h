#pragma once

#include <functional>

#include "files/session.h"

// Before File Write: with an error or a warning, asks "2 errors, 3 warnings: write anyway?"
// with Show, Write and Cancel. True when the write goes on; Show calls showFindings and stops.
bool ConfirmWrite(Session& session, const std::function<void()>& showFindings);
