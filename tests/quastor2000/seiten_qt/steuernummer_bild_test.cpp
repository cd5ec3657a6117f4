// Page 1 of the Mantelbogen on the program's QPainter canvas: the second form of the tax number,
// a record without area, leaves no pixel on the page at any zoom.
#include "platform/qt/qpainter_canvas.h"
#include "quastor2000/forms/v_zuv_1a.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QImage Seite1(quastor::V_ZUV_1A& form, int zoom) {
    QImage bild(19200 * 47 / zoom + 40, 6000 * 47 / zoom + 40, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    platform::QPainterCanvas dc(maler, zoom, QPoint(20, 20));
    form.AktuelleSeite = 0;
    form.ZeichneSeite(dc);
    form.ZeichneInhalte(dc);
    maler.end();
    return bild;
}

TEST(SteuernummerBild, TheSecondFormOfTheTaxNumberLeavesNoPixel) {
    quastor::V_ZUV_1A form;
    form.DefiniereFelder();
    form.DefiniereBoxen();
    ASSERT_EQ(form.GetFeldKenn(2), "1010000501");
    for (int zoom : {250, 1000, 2500}) {
        form.SetFeldTextLang(1, "");
        form.SetFeldTextLang(2, "");
        form.SetFeldTextLang(3, "");
        const QImage leer = Seite1(form, zoom);
        form.SetFeldTextLang(1, "Finanzamt Musterstadt");
        form.SetFeldTextLang(3, "98/123/45678");
        const QImage ohne = Seite1(form, zoom);
        EXPECT_NE(ohne, leer) << "zoom " << zoom; // the tax office and number show
        form.SetFeldTextLang(2, "9198012345678");
        EXPECT_EQ(Seite1(form, zoom), ohne) << "zoom " << zoom;
    }
}

} // namespace
