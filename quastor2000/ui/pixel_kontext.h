#pragma once

#include "platform/qt/qpainter_canvas.h"

#include <QImage>
#include <QPainter>

namespace quastor {

// A canvas in window pixels for the field editor's immediate feedback: it measures texts with the
// window's fonts. The window repaints the page from the engine's state afterwards, so what is drawn
// here goes to a scratch image.
class PixelKontext {
public:
    PixelKontext() : bild_(1, 1, QImage::Format_RGB32), painter_(&bild_), canvas_(painter_, 47) {}
    platform::Canvas& dc() { return canvas_; }

private:
    QImage bild_;
    QPainter painter_;
    platform::QPainterCanvas canvas_;
};

} // namespace quastor
