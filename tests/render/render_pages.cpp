// Writes a PNG image of every page form of Kalvo2001 (child pages of the Anlage Kinder included)
// into the folder given on the command line: render_pages <folder> [zoom percent] [muster]
// With "muster" every entry field shows a sample value of its format and every box is ticked.
#include "kalvo2001/ui/komponenten/kalvo_checkbox.h"
#include "kalvo2001/ui/komponenten/kalvo_eingabe.h"
#include "kalvo2001/ui/seitenformular.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Chooses a text that fits the field's edit format. An unsigned field with a length limit of 1 to
// 3 gets that many sevens, so a limit of 2 gives "77"; a limit of 0 or of 4 and more gives "1234".
std::string Muster(const kalvo::TKalvoEingabe& feld) {
    switch (feld.EditFormat()) {
    case kalvo::kEditUnsigned:
        return feld.MaxLength() > 0 && feld.MaxLength() < 4
                   ? std::string(static_cast<std::size_t>(feld.MaxLength()), '7')
                   : "1234";
    case kalvo::kEditSigned:
        return "-1500";
    case kalvo::kEditDatumTTMM:
        return "3112";
    case kalvo::kEditDatumTTMMJJJJ:
        return "01072001";
    default:
        return "Müller";
    }
}

void MusterFuellen(const kalvo::TKalvoFormular& container) {
    for (QWidget* komponente : container.Komponenten()) {
        if (auto* feld = qobject_cast<kalvo::TKalvoEingabe*>(komponente)) {
            // A field where EintragWaehlen(2) succeeds keeps that choice; the text from Muster is
            // only the fallback when it returns false.
            if (!feld->EintragWaehlen(2)) {
                feld->SetText(Muster(*feld));
            }
        } else if (auto* box = qobject_cast<kalvo::TKalvoCheckbox*>(komponente)) {
            box->SetChecked(true);
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: render_pages <Ordner> [Zoom in Prozent]\n");
        return 2;
    }
    // Qt reads this variable while the QApplication is constructed, so the default must be set
    // before it. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    // The arguments are positional: "muster" counts only in third place, so a zoom must stand
    // before it.
    const int zoom = argc > 2 ? std::atoi(argv[2]) : 100;
    const bool muster = argc > 3 && std::strcmp(argv[3], "muster") == 0;
    if (!QDir().mkpath(ordner)) {
        std::fprintf(stderr, "Ordner %s kann nicht angelegt werden\n", argv[1]);
        return 1;
    }
    int fehler = 0;
    int geschrieben = 0;
    for (const kalvo::SeitenformularBeschreibung& s : kalvo::Seitenformulare()) {
        auto form = kalvo::SeitenformularErzeugen(s.formular, s.seite);
        // A form that cannot be made counts as an error, but the remaining pages are still
        // written.
        if (!form) {
            ++fehler;
            continue;
        }
        // Zoom and sample values come before grab(), which paints the widget as it stands at that
        // moment.
        form->Container()->SetZoomFactor(zoom);
        if (muster) {
            MusterFuellen(*form->Container());
        }
        const QString datei = QDir(ordner).filePath(QString::fromStdString(s.ressource()) + ".png");
        if (form->Container()->Seite()->grab().save(datei)) {
            ++geschrieben;
        } else {
            std::fprintf(stderr, "%s kann nicht geschrieben werden\n", qPrintable(datei));
            ++fehler;
        }
    }
    std::printf("%d Seiten geschrieben\n", geschrieben);
    return fehler == 0 ? 0 : 1;
}
