#pragma once

#include <QSizeF>
#include <QString>

// The report icons as the canvases draw them: the SVG pictures of the resources.

// Makes the icon resources available; every function here calls it, a canvas may too.
void InitReportIcons();
// The size of the icon of picture number picno in twips (its own pixel size, 15 twips each);
// empty for a number without an icon.
QSizeF IconSizeTwips(int picno);
