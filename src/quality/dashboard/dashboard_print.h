#pragma once

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace quality::dashboard {

// One landscape A4 page: a title line, then `content` as it stands on screen, scaled to the
// page's width (or height).
void printPanel(QPagedPaintDevice &device, QWidget &content, const QString &title, const QString &subtitle);

} // namespace quality::dashboard
