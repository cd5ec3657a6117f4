/*
 * Paints a page layout with whatever painter it is given: first the paper and its border, then the
 * texts in the layout's order, each by the rule of its kind. Positions and font sizes are
 * multiplied by skala, while pen widths are not, so lines stay thin at a large zoom. The painter's
 * state is saved at the start and restored at the end, so the caller's pen and font survive.
 */
#include "kalvo2001/ui/komponenten/seiten_zeichnung.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kalvo {

namespace {

QRectF Skaliert(const Rechteck& r, double skala) {
    return QRectF(r.x * skala, r.y * skala, r.breite * skala, r.hoehe * skala);
}

QFont Schrift(double pixel, bool fett) {
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    // Pixel sizes are whole numbers of at least 1: 9 units at skala 0.5 are 4.5 and become 5.
    schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel))));
    schrift.setBold(fett);
    return schrift;
}

} // namespace

void SeiteZeichnen(QPainter& maler, const SeitenLayout& layout, double skala) {
    maler.save();
    const QRectF papier(0, 0, layout.breite * skala, layout.hoehe * skala);
    maler.fillRect(papier, Qt::white);
    maler.setPen(QColor(0x90, 0x90, 0x90));
    // A pen one unit wide draws past the right and bottom edge of its rectangle; the inset keeps
    // the border on the paper.
    maler.drawRect(papier.adjusted(0, 0, -1, -1));
    for (const SeitenText& text : layout.texte) {
        const QRectF r = Skaliert(text.rechteck, skala);
        switch (text.art) {
        case TextArt::Titel:
            maler.setFont(Schrift(18 * skala, true));
            maler.setPen(Qt::black);
            maler.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(text.text));
            maler.setPen(QColor(0x40, 0x40, 0x40));
            maler.drawLine(QPointF(r.left(), r.bottom() + 4 * skala),
                           QPointF(r.right(), r.bottom() + 4 * skala));
            break;
        case TextArt::Zeile: {
            // A long label ("Zeilen 29/30") is drawn smaller so that it stays in its column.
            const QString zeile = QString::fromStdString(text.text);
            double pixel = 11 * skala;
            QFont schrift = Schrift(pixel, true);
            // Goes down in half units from 11 and stops at 6, so at skala 1 it takes at most ten
            // steps; a label still too wide is then drawn at 6. Measuring for the painter's device
            // makes the widths match what is drawn.
            while (pixel > 6 * skala &&
                   QFontMetricsF(schrift, maler.device()).horizontalAdvance(zeile) > r.width()) {
                pixel -= 0.5 * skala;
                schrift = Schrift(pixel, true);
            }
            maler.setFont(schrift);
            maler.setPen(QColor(0x30, 0x30, 0x30));
            maler.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, zeile);
            maler.setPen(QColor(0xD8, 0xD8, 0xD8));
            // The rule lies 12 units above the row and ends 24 units before the page's right edge:
            // at 776 for a page 800 wide.
            maler.drawLine(QPointF(r.left(), r.top() - 12 * skala),
                           QPointF((layout.breite - 24) * skala, r.top() - 12 * skala));
            break;
        }
        case TextArt::Gruppe:
            maler.setFont(Schrift(10 * skala, false));
            maler.setPen(QColor(0x30, 0x30, 0x30));
            maler.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(text.text));
            break;
        case TextArt::Feld: {
            const QFont schrift = Schrift(9 * skala, false);
            maler.setFont(schrift);
            maler.setPen(QColor(0x50, 0x50, 0x50));
            // A caption keeps its size and is cut with an ellipsis, unlike a line label, which
            // shrinks.
            const QString gekuerzt = QFontMetricsF(schrift).elidedText(QString::fromStdString(text.text),
                                                                       Qt::ElideRight, r.width());
            maler.drawText(r, Qt::AlignLeft | Qt::AlignBottom, gekuerzt);
            break;
        }
        case TextArt::Trenner:
            maler.setFont(Schrift(13 * skala, true));
            maler.setPen(Qt::black);
            maler.drawText(r, Qt::AlignCenter, QString::fromStdString(text.text));
            break;
        }
    }
    maler.restore();
}

} // namespace kalvo
