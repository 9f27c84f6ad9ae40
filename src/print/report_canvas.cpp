#include "print/report_canvas.h"

// Defined here so the interface's type information lives in this library alone.
ReportCanvas::~ReportCanvas() = default;
