/*
 * Draws a page of a form that belongs to no project on a recording canvas and returns the log.
 * Each function makes its own form through NeuesFormular, so no call affects the next.
 */
#include "tests/quastor2000/forms/seiten_protokoll.h"

#include "quastor2000/forms/formulare.h"
#include "tests/support/recording_canvas.h"

namespace testing_support {

namespace {

std::unique_ptr<quastor::STRUCT_TABLE> NeuesFormular(int art) {
    std::unique_ptr<quastor::STRUCT_TABLE> form = quastor::ErzeugeFormularKlasse(art);
    form->DefiniereFelder();
    form->DefiniereBoxen();
    return form;
}

} // namespace

bool HatTabellen(int art) {
    const auto form = NeuesFormular(art);
    return form->GetLetztesFeld() > 0 || form->GetLetzteBox() > 0;
}

int SeitenZahl(int art) {
    return NeuesFormular(art)->Seiten;
}

// The page is chosen before drawing, because ZeichneSeite takes only the canvas.
std::string SeitenProtokoll(int art, int seite) {
    const auto form = NeuesFormular(art);
    form->AktuelleSeite = seite;
    RecordingCanvas dc;
    form->ZeichneSeite(dc);
    return dc.log();
}

std::string ProtokollDateiName(int art, int seite) {
    return "form" + std::to_string(art) + "_page" + std::to_string(seite + 1) + ".log";
}

} // namespace testing_support
