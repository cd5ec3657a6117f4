// Writes pages of the Quastor2000 forms to PNG images for a person to look at.
//
//   render_quastor [--form KIND] [--page N] [--zoom Z] [--overlay] [--out DIR] [--clip X1,Y1,X2,Y2]
//   render_quastor --golden DIR [--form KIND]
//
// Without --page every page of the form is written; without --form every form kind that has a
// form class. Files are named form<KIND>_page<N>.png (N counted from 1). --overlay outlines the
// field rectangles in red and the box squares in blue. --clip keeps only that part of the page
// (page units), for a close look at a high zoom. --golden writes the drawing logs the tests compare
// with (form<KIND>_page<N>.log) instead of images: only after a deliberate change of a drawing.
#include "platform/qt/qpainter_canvas.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/forms/formulare.h"
#include "tests/quastor2000/forms/seiten_protokoll.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

struct Optionen {
    int form = -1;
    int seite = -1;
    int zoom = 1000;
    bool overlay = false;
    std::string ziel = ".";
    bool ausschnitt = false;
    int clip[4] = {0, 0, 0, 0};
    std::string golden; // the folder of the drawing logs; empty: images
};

bool LeseOptionen(int argc, char** argv, Optionen& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool mitWert = i + 1 < argc;
        if (a == "--form" && mitWert) {
            o.form = std::atoi(argv[++i]);
        } else if (a == "--page" && mitWert) {
            o.seite = std::atoi(argv[++i]) - 1;
        } else if (a == "--zoom" && mitWert) {
            o.zoom = std::atoi(argv[++i]);
        } else if (a == "--overlay") {
            o.overlay = true;
        } else if (a == "--clip" && mitWert) {
            o.ausschnitt =
                std::sscanf(argv[++i], "%d,%d,%d,%d", &o.clip[0], &o.clip[1], &o.clip[2], &o.clip[3]) == 4;
            if (!o.ausschnitt) {
                return false;
            }
        } else if (a == "--out" && mitWert) {
            o.ziel = argv[++i];
        } else if (a == "--golden" && mitWert) {
            o.golden = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: render_quastor [--form KIND] [--page N] [--zoom Z] [--overlay] [--out DIR] "
                         "[--clip X1,Y1,X2,Y2]\n       render_quastor --golden DIR [--form KIND]\n");
            return false;
        }
    }
    return o.zoom >= 250 && o.zoom <= 5000;
}

void ZeichneUeberlagerung(QPainter& painter, platform::QPainterCanvas& canvas,
                          const quastor::STRUCT_TABLE& form) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 0, 0, 200), 1));
    for (int n = form.GetErstesFeldDerSeite(); n > 0 && n <= form.GetLetztesFeldDerSeite(); ++n) {
        const quastor::STRUCT_FELD* f = form.Feld(n);
        if (f != nullptr && !f->Kenn.empty()) {
            painter.drawRect(
                QRect(canvas.toDevice(f->Links, -f->Oben), canvas.toDevice(f->Rechts, -f->Unten)));
        }
    }
    painter.setPen(QPen(QColor(0, 0, 255, 220), 1));
    for (int n = form.GetErsteBoxDerSeite(); n > 0 && n <= form.GetLetzteBoxDerSeite(); ++n) {
        const quastor::STRUCT_BOX* b = form.Box(n);
        if (b != nullptr && !b->Kenn.empty()) {
            painter.drawRect(
                QRect(canvas.toDevice(b->Links, -b->Oben), canvas.toDevice(b->Rechts, -b->Unten)));
        }
    }
}

bool SchreibeSeite(quastor::STRUCT_TABLE& form, int seite, const Optionen& o) {
    form.AktuelleSeite = seite;
    const int rand = 1000;
    const int breite = (19200 + 2 * rand) * 47 / o.zoom;
    const int hoehe = (28000 + 2 * rand) * 47 / o.zoom;
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(QColor(0xDC, 0xDC, 0xDC));
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QPoint ursprung(rand * 47 / o.zoom, rand * 47 / o.zoom);
    platform::QPainterCanvas canvas(painter, o.zoom, ursprung);
    form.ZeichneSeite(canvas);
    if (o.overlay) {
        ZeichneUeberlagerung(painter, canvas, form);
    }
    painter.end();
    if (o.ausschnitt) {
        const QPoint a = canvas.toDevice(o.clip[0], o.clip[1]);
        const QPoint b = canvas.toDevice(o.clip[2], o.clip[3]);
        bild = bild.copy(QRect(a, b).normalized());
    }
    const QString name =
        QString("%1/form%2_page%3.png").arg(QString::fromStdString(o.ziel)).arg(form.Art).arg(seite + 1);
    if (!bild.save(name)) {
        std::fprintf(stderr, "cannot write %s\n", name.toUtf8().constData());
        return false;
    }
    std::printf("%s\n", name.toUtf8().constData());
    return true;
}

bool SchreibeFormular(int art, const Optionen& o) {
    std::unique_ptr<quastor::STRUCT_TABLE> form = quastor::ErzeugeFormularKlasse(art);
    form->DefiniereFelder();
    form->DefiniereBoxen();
    bool gut = true;
    for (int s = 0; s < form->Seiten; ++s) {
        if (o.seite < 0 || o.seite == s) {
            gut = SchreibeSeite(*form, s, o) && gut;
        }
    }
    return gut;
}

bool SchreibeProtokolle(int art, const Optionen& o) {
    if (!testing_support::HatTabellen(art)) {
        return true;
    }
    for (int s = 0; s < testing_support::SeitenZahl(art); ++s) {
        const std::string name = o.golden + "/" + testing_support::ProtokollDateiName(art, s);
        std::ofstream datei(name, std::ios::binary | std::ios::trunc);
        datei << testing_support::SeitenProtokoll(art, s);
        if (!datei.flush()) {
            std::fprintf(stderr, "cannot write %s\n", name.c_str());
            return false;
        }
        std::printf("%s\n", name.c_str());
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QGuiApplication app(argc, argv);
    Optionen o;
    if (!LeseOptionen(argc, argv, o)) {
        return 2;
    }
    QDir().mkpath(QString::fromStdString(o.golden.empty() ? o.ziel : o.golden));
    bool gut = true;
    for (int art = 0; art < quastor::kAnzahlFormularArten; ++art) {
        if (o.form < 0 || o.form == art) {
            gut = (o.golden.empty() ? SchreibeFormular(art, o) : SchreibeProtokolle(art, o)) && gut;
        }
    }
    return gut ? 0 : 1;
}
