#pragma once

#include "tests/support/recording_canvas.h"

#include <algorithm>
#include <map>
#include <vector>

// Counting the primitives of a drawn page and finding where two drawings of it part.
namespace testing_support::seiten {

using Call = RecordingCanvas::Call;
using Kind = RecordingCanvas::Kind;

inline std::map<Kind, int> Zaehle(const RecordingCanvas& dc) {
    std::map<Kind, int> anzahl{{Kind::Rect, 0}, {Kind::Line, 0}, {Kind::Text, 0}, {Kind::Polygon, 0}};
    for (const Call& c : dc.calls) {
        ++anzahl[c.kind];
    }
    return anzahl;
}

// The indexes of the calls in which two drawings of one page differ, over the calls both have.
inline std::vector<std::size_t> Unterschiede(const RecordingCanvas& a, const RecordingCanvas& b) {
    std::vector<std::size_t> anders;
    for (std::size_t i = 0; i < std::min(a.calls.size(), b.calls.size()); ++i) {
        const Call& x = a.calls[i];
        const Call& y = b.calls[i];
        if (x.kind != y.kind || x.text != y.text || x.x1 != y.x1 || x.y1 != y.y1 || x.x2 != y.x2 ||
            x.y2 != y.y2 || !(x.brush.color == y.brush.color) || !(x.pen.color == y.pen.color) ||
            x.pen.width != y.pen.width) {
            anders.push_back(i);
        }
    }
    return anders;
}

} // namespace testing_support::seiten
