#pragma once

#include "kalvo2001/ui/seiten_layout.h"

class QPainter;

namespace kalvo {

// Draws the page of a layout: white paper, title, line numbers, captions and separators. The
// painter's origin is the page's top left corner; `skala` is the zoom in percent / 100.
void SeiteZeichnen(QPainter& maler, const SeitenLayout& layout, double skala);

} // namespace kalvo
