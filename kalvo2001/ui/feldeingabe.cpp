// Field entry in the main window: storing, checking and recalculating what the user enters, the
// fields that open a dialog, the clipboard, the hidden child pages of Anlage Kinder and the
// designer function keys.
#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/checks/plausi.h"
#include "kalvo2001/data/berechnung.h"
#include "kalvo2001/data/define.h"
#include "kalvo2001/data/feld.h"
#include "kalvo2001/data/meldung.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/ui/eingabe_regeln.h"
#include "kalvo2001/ui/fehler_panel.h"
#include "kalvo2001/ui/kalvo_app_form.h"
#include "kalvo2001/ui/komponenten/kalvo_checkbox.h"
#include "kalvo2001/ui/komponenten/kalvo_eingabe.h"
#include "kalvo2001/ui/komponenten/kalvo_formular.h"
#include "kalvo2001/ui/schnittstelle/schnittstelle.h"
#include "kalvo2001/ui/seitenformular.h"

#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <optional>

namespace kalvo {

namespace {

constexpr int kKinderSeiteEins = 1;
constexpr int kErsteKindSeite = 2;
constexpr int kLetzteKindSeite = 25;
constexpr int kReiterKinderSeiteEins = 1;
constexpr int kReiterKindSeite = 2;

// The 33 country fields that open the country dialog on a click.
const std::array<const char*, 33> kLandFelder = {
    "_1011070201", "_1060030101", "_1060030201", "_1060030301", "_1060030401", "_1060260201", "_1060320101",
    "_1060330101", "_1060340101", "_1060350101", "_1060390101", "_1060400101", "_1060410101", "_1060510101",
    "_1060520101", "_1060530101", "_1060540101", "_5060030101", "_5060030201", "_5060030301", "_5060030401",
    "_5060260201", "_5060320101", "_5060330101", "_5060340101", "_5060350101", "_5060390101", "_5060400101",
    "_5060410101", "_5060510101", "_5060520101", "_5060530101", "_5060540101",
};

// The children's country fields of Kinder page 0.
const std::array<const char*, 4> kKinderLandFelder = {"_1050010401", "_2050010401", "_3050010401",
                                                      "_4050010401"};

template <std::size_t N> bool EinerDerNamen(const QString& name, const std::array<const char*, N>& namen) {
    return std::any_of(namen.begin(), namen.end(),
                       [&name](const char* n) { return name == QLatin1String(n); });
}

bool IstLandFeld(const QString& name) {
    return EinerDerNamen(name, kLandFelder);
}

bool IstKinderLandFeld(const QString& name) {
    return EinerDerNamen(name, kKinderLandFelder);
}

bool IstSteuernummerFeld(const QString& name) {
    return name == QLatin1String("_1010000401") || name == QLatin1String("__1010000501");
}

// The fields whose dialog opens when the focus enters them.
bool OeffnetDialogBeimBetreten(const QString& name) {
    return IstSteuernummerFeld(name) || IstKinderLandFeld(name);
}

// The field next to `feld` in the Tab order of its page that Tab (forwards) or Shift+Tab reaches,
// passing over the fields that open a dialog on entering; null when the page has none there.
QWidget* NachbarfeldInTabFolge(const TKalvoFormular& container, QWidget* feld, bool vorwaerts) {
    const std::vector<QWidget*>& komponenten = container.Komponenten();
    const auto aufSeite = [&komponenten](QWidget* w) {
        return std::find(komponenten.begin(), komponenten.end(), w) != komponenten.end();
    };
    const auto schritt = [vorwaerts](QWidget* w) {
        return vorwaerts ? w->nextInFocusChain() : w->previousInFocusChain();
    };
    for (QWidget* w = schritt(feld); w != nullptr && w != feld && aufSeite(w); w = schritt(w)) {
        const bool erreichbar =
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(&container);
        if (erreichbar && !OeffnetDialogBeimBetreten(w->objectName())) {
            return w;
        }
    }
    return nullptr;
}

bool HatWortAn(const QString& name, const char* wort) {
    return name.mid(4, 4) == QLatin1String(wort);
}

bool IstNurUmschalttaste(int taste) {
    return taste == Qt::Key_Shift || taste == Qt::Key_Control || taste == Qt::Key_Alt ||
           taste == Qt::Key_Meta || taste == Qt::Key_AltGr;
}

// The page of a child-page target "KINDER_S<x><y>", or 0.
int KindSeiteAusZiel(const QString& ziel) {
    if (ziel.size() != 10 || !ziel.startsWith(QLatin1String("KINDER_S"))) {
        return 0;
    }
    const int x = ziel.at(8).digitValue();
    const int y = ziel.at(9).digitValue();
    if (x < 2 || x > 7 || y < 1 || y > 4) {
        return 0;
    }
    return KinderZusatzSeite(x, y);
}

QColor BenannteFarbe(const char* name) {
    return QColor(QLatin1String(name));
}

} // namespace

// --- Storing ----------------------------------------------------------------------------------

bool TKalvoAppForm::FeldSpeichern(int formular, int exemplar, int seite, const std::string& id, int format,
                                  const std::string& wert) {
    pProjekt->SetFeldInhalt(formular, exemplar, seite, id, wert);
    bool ergebnis = true;
    if (id != "1010040201" && id != "1010100201") {
        if (id.rfind('_', 0) != 0 && bPlausiAktiv) {
            ergebnis = pPlausi->PlausiFeld(formular, exemplar, seite, id, format, wert);
        }
        pBerechnung->Berechne(formular, exemplar, seite);
    }
    if (ergebnis && bFeldFehler) {
        bFeldFehler = false;
        pFehlerAnzeige->Anzeigen();
    } else {
        bFeldFehler = !ergebnis;
    }
    return ergebnis;
}

namespace {

bool EndetAuf(const std::string& id, const char* ende) {
    return id.size() == 10 && id.compare(0, 2, "_x") != 0 && id.compare(8, 2, ende) == 0;
}

TKalvoEingabe* EingabefeldMitId(const TKalvoFormular& container, const std::string& id) {
    for (QWidget* komponente : container.Komponenten()) {
        auto* feld = qobject_cast<TKalvoEingabe*>(komponente);
        if (feld != nullptr && FeldIdDerKomponente(feld->objectName().toStdString()) == id) {
            return feld;
        }
    }
    return nullptr;
}

// The hundredths part of an amount pair whose whole part has this id (ending in "11"), or null.
TKalvoEingabe* HundertstelFeldZu(const TKalvoFormular& container, const std::string& ganzId) {
    return EndetAuf(ganzId, "11") ? EingabefeldMitId(container, ganzId.substr(0, 8) + "12") : nullptr;
}

// The value field `feld` with this id stores: its text, but a sign without digits is no amount and
// stores as empty. In the whole part of an amount pair the sign stays while the user goes on into
// the hundredths (when a field is left, the focus is already where it goes); once the pair is left
// it is the sign of the hundredths' amount or nothing (`GanzerTeilDesPaares`).
std::string SpeicherWert(const TKalvoFormular& container, const TKalvoEingabe& feld, const std::string& id) {
    const TKalvoEingabe* hundertstel = HundertstelFeldZu(container, id);
    if (hundertstel == nullptr) {
        return GespeicherterWert(feld.EditFormat(), feld.Text());
    }
    if (QApplication::focusWidget() == hundertstel) {
        return feld.Text();
    }
    return GanzerTeilDesPaares(feld.EditFormat(), feld.Text(), hundertstel->Text());
}

// After the hundredths part with this id (ending in "12") was stored and the pair is left (the user
// does not go back into its whole part): the field of the whole part, when what it stores now
// differs from what it shows (a lone sign, `GanzerTeilDesPaares`); else null.
TKalvoEingabe* GanzerTeilZuAendernFeld(const TKalvoFormular& container, const std::string& id) {
    if (!EndetAuf(id, "12")) {
        return nullptr;
    }
    TKalvoEingabe* ganz = EingabefeldMitId(container, id.substr(0, 8) + "11");
    const TKalvoEingabe* hundertstel = EingabefeldMitId(container, id);
    const bool aendern =
        ganz != nullptr && hundertstel != nullptr && QApplication::focusWidget() != ganz &&
        GanzerTeilDesPaares(ganz->EditFormat(), ganz->Text(), hundertstel->Text()) != ganz->Text();
    return aendern ? ganz : nullptr;
}

} // namespace

// Stores one field component into the page its container shows. Gives the result of the store
// that counts, or nothing when none counted (a two-value field whose first store failed, a
// component outside a container, or a field that still hides content it could not show).
static std::optional<bool> KomponenteSpeichernIn(TKalvoAppForm& fenster, QWidget* komponente) {
    TKalvoFormular* container = ContainerVon(komponente);
    if (container == nullptr) {
        return std::nullopt;
    }
    const int formular = container->GetFormularPage();
    const int exemplar = container->GetExemplarNum();
    const int seite = container->FormularSeite();
    const std::string name = komponente->objectName().toStdString();
    if (auto* box = qobject_cast<TKalvoCheckbox*>(komponente)) {
        return fenster.FeldSpeichern(formular, exemplar, seite, name.substr(1), kFormatCheckbox,
                                     box->Checked() ? "1" : "");
    }
    auto* feld = qobject_cast<TKalvoEingabe*>(komponente);
    if (feld == nullptr) {
        return std::nullopt;
    }
    if (feld->property("inhaltVerborgen").toBool() && !feld->isModified()) {
        return std::nullopt;
    }
    const int format = static_cast<signed char>(feld->EditFormat());
    if (name.rfind("__", 0) == 0) {
        if (!fenster.FeldSpeichern(formular, exemplar, seite, name.substr(2), format,
                                   feld->GetItemNumber())) {
            return std::nullopt;
        }
        return fenster.FeldSpeichern(formular, exemplar, seite, name.substr(1), format, feld->Text());
    }
    const std::string id = FeldIdDerKomponente(name);
    const bool ergebnis =
        fenster.FeldSpeichern(formular, exemplar, seite, id, format, SpeicherWert(*container, *feld, id));
    if (TKalvoEingabe* ganz = GanzerTeilZuAendernFeld(*container, id)) {
        ganz->SetText(GanzerTeilDesPaares(ganz->EditFormat(), ganz->Text(), feld->Text()));
        KomponenteSpeichernIn(fenster, ganz);
    }
    return ergebnis;
}

bool TKalvoAppForm::NormalFeldVerlassenExecute(QWidget* sender) {
    return KomponenteSpeichernIn(*this, sender).value_or(true);
}

void TKalvoAppForm::NormalBoxVerlassenExecute(QWidget* sender) {
    // The box itself is stored first, so that a tick is never lost when the focus moves on.
    KomponenteSpeichernIn(*this, sender);
    AktivesFeldSpeichern();
}

// The window's own focus widget, not the application's: while a modal dialog of the window is
// open, the field the user was typing into keeps the window's focus, but not the application's.
bool TKalvoAppForm::AktivesFeldSpeichern() {
    QWidget* fokus = focusWidget();
    TKalvoFormular* container = ContainerVon(fokus);
    const std::vector<TKalvoFormular*> gezeigt = ContainerAufSeiten(pctFormulare);
    if (container == nullptr || std::find(gezeigt.begin(), gezeigt.end(), container) == gezeigt.end()) {
        return true;
    }
    return KomponenteSpeichernIn(*this, fokus).value_or(true);
}

// The jump to the error of a failed field check takes the window's focus off the field; while a
// dialog is the active window, giving it back sends the field no events.
bool TKalvoAppForm::AktivesFeldFuerDialogSpeichern() {
    const QPointer<QWidget> feld = focusWidget();
    if (AktivesFeldSpeichern()) {
        return true;
    }
    if (feld) {
        feld->setFocus(Qt::OtherFocusReason);
    }
    const FehlerAnzeige::Liste& fehler = pFehlerAnzeige->GetFeldFehler();
    dienste_.messageBox(fehler.empty() ? std::string() : fehler.front().GetMeldung(), kProgrammTitel,
                        platform::Buttons::Ok, platform::Icon::Warning);
    return false;
}

// --- Binding ----------------------------------------------------------------------------------

// Leaving an entry field stores it; a paste it refused or cut is heard.
static void EingabefeldBinden(TKalvoAppForm& fenster, TKalvoEingabe* feld) {
    QObject::connect(feld, &TKalvoEingabe::verlassen, &fenster,
                     [&fenster, feld] { fenster.NormalFeldVerlassenExecute(feld); });
    QObject::connect(feld, &TKalvoEingabe::einfuegenUnvollstaendig, &fenster,
                     [&fenster] { fenster.Dienste().beep(); });
}

void TKalvoAppForm::FeldEreignisseBinden(TKalvoFormular* container) {
    for (QWidget* komponente : container->Komponenten()) {
        const QString name = komponente->objectName();
        if (auto* box = qobject_cast<TKalvoCheckbox*>(komponente)) {
            connect(box, &TKalvoCheckbox::verlassen, this, [this, box] { NormalBoxVerlassenExecute(box); });
            continue;
        }
        auto* feld = qobject_cast<TKalvoEingabe*>(komponente);
        if (feld == nullptr) {
            continue;
        }
        EingabefeldBinden(*this, feld);
        // The dialogs open from the event loop, not inside the focus change that entered the field;
        // the page form may be gone by then.
        const QPointer<TKalvoEingabe> betreten(feld);
        if (IstSteuernummerFeld(name)) {
            connect(
                feld, &TKalvoEingabe::betreten, this,
                [this, betreten](Qt::FocusReason grund) { actStNrDialogExecute(betreten.data(), grund); },
                Qt::QueuedConnection);
        } else if (IstKinderLandFeld(name)) {
            connect(
                feld, &TKalvoEingabe::betreten, this,
                [this, betreten](Qt::FocusReason grund) {
                    if (betreten) {
                        actLandKinderDialogExecute(betreten, grund);
                    }
                },
                Qt::QueuedConnection);
        } else if (IstLandFeld(name)) {
            connect(feld, &TKalvoEingabe::geklickt, this, [this, feld] { actLandDialogExecute(feld); });
            connect(feld, &TKalvoEingabe::tasteGedrueckt, this, [this, feld](int taste, bool* verwerfen) {
                if (!IstNurUmschalttaste(taste)) {
                    *verwerfen = true;
                    actLandDialogExecute(feld);
                }
            });
        } else if (HatWortAn(name, "jump")) {
            connect(feld, &TKalvoEingabe::geklickt, this,
                    [this, feld] { actAnzeigeVersteckteAnlageExecute(feld); });
            connect(feld, &TKalvoEingabe::tasteGedrueckt, this, [this, feld](int taste, bool* verwerfen) {
                if (!IstNurUmschalttaste(taste)) {
                    *verwerfen = true;
                    actAnzeigeVersteckteAnlageExecute(feld);
                }
            });
        }
    }
}

void TKalvoAppForm::KindSeitenEreignisseBinden(TKalvoFormular* container) {
    for (QWidget* komponente : container->Komponenten()) {
        if (auto* box = qobject_cast<TKalvoCheckbox*>(komponente)) {
            connect(box, &TKalvoCheckbox::verlassen, this, [this, box] { NormalFeldVerlassenExecute(box); });
        } else if (auto* feld = qobject_cast<TKalvoEingabe*>(komponente)) {
            EingabefeldBinden(*this, feld);
            if (HatWortAn(feld->objectName(), "back")) {
                // Queued: the return hides the tab of the page form whose field was clicked.
                connect(
                    feld, &TKalvoEingabe::geklickt, this,
                    [this, feld] { actVerbergenVersteckteAnlagenExecute(feld); }, Qt::QueuedConnection);
            }
        }
    }
}

// --- Dialog fields ----------------------------------------------------------------------------

void TKalvoAppForm::FokusNachFeld(TKalvoFormular* container, const QString& name) {
    if (container == nullptr) {
        return;
    }
    for (QWidget* komponente : container->Komponenten()) {
        if (komponente->objectName() == name) {
            FeldFokussieren(komponente, Qt::OtherFocusReason);
            return;
        }
    }
}

void TKalvoAppForm::FokusNachFolgendem(TKalvoFormular* container, QWidget* komponente) {
    if (container == nullptr) {
        return;
    }
    const std::vector<QWidget*>& komponenten = container->Komponenten();
    for (std::size_t i = 0; i + 1 < komponenten.size(); ++i) {
        if (komponenten[i] == komponente) {
            FeldFokussieren(komponenten[i + 1], Qt::OtherFocusReason);
            return;
        }
    }
}

// After the dialog of a field that opens it on entering, the focus goes on the way the user came:
// entered with Shift+Tab, to the field before in the Tab order, so that Shift+Tab passes the field
// as Tab does; entered otherwise, to the field `vorwaerts` when one is named, else to the next field
// in the Tab order.
void TKalvoAppForm::FokusNachEingangsdialog(TKalvoFormular* container, TKalvoEingabe* feld,
                                            Qt::FocusReason grund, const QString& vorwaerts) {
    if (container == nullptr) {
        return;
    }
    const bool rueckwaerts = grund == Qt::BacktabFocusReason;
    if ((rueckwaerts || vorwaerts.isEmpty()) && feld != nullptr && ContainerVon(feld) == container) {
        if (QWidget* nachbar = NachbarfeldInTabFolge(*container, feld, !rueckwaerts)) {
            FeldFokussieren(nachbar, rueckwaerts ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return;
        }
    }
    if (!vorwaerts.isEmpty()) {
        FokusNachFeld(container, vorwaerts);
    }
}

void TKalvoAppForm::actStNrDialogExecute(TKalvoEingabe* sender, Qt::FocusReason grund) {
    {
        platform::WaitCursor sanduhr(dienste_);
        pSchnittstelle->StNrDialog(*pProjekt);
    }
    if (TKalvoSeitenformular* seite = Seitenformular(kMantelbogen, 0)) {
        FokusNachEingangsdialog(seite->Container(), sender, grund, QStringLiteral("_1010000601"));
    }
}

void TKalvoAppForm::actLandKinderDialogExecute(TKalvoEingabe* sender, Qt::FocusReason grund) {
    TKalvoFormular* container = ContainerVon(sender);
    if (container == nullptr) {
        return;
    }
    {
        platform::WaitCursor sanduhr(dienste_);
        pSchnittstelle->LandKinderDialog(*pProjekt, container->GetExemplarNum(),
                                         sender->objectName().toStdString());
    }
    if (TKalvoSeitenformular* seite = Seitenformular(kAnlageKinder, 0)) {
        FokusNachEingangsdialog(seite->Container(), sender, grund, QString());
    }
}

void TKalvoAppForm::actLandDialogExecute(TKalvoEingabe* sender) {
    TKalvoFormular* container = ContainerVon(sender);
    if (container == nullptr) {
        return;
    }
    {
        platform::WaitCursor sanduhr(dienste_);
        pSchnittstelle->LandDialog(*pProjekt, container->GetFormularPage(), container->GetExemplarNum(),
                                   container->FormularSeite(),
                                   FeldIdDerKomponente(sender->objectName().toStdString()));
    }
    FokusNachFolgendem(container, sender);
}

// --- Hidden child pages of Anlage Kinder ------------------------------------------------------

void TKalvoAppForm::actAnzeigeVersteckteAnlageExecute(TKalvoEingabe* sender) {
    TKalvoFormular* container = ContainerVon(sender);
    if (container == nullptr) {
        return;
    }
    sender->SetText(std::string());
    const int seite = KindSeiteAusZiel(sender->objectName().mid(12));
    AnzeigeVersteckteAnlage(container->GetFormularPage(), container->GetExemplarNum(), seite);
}

void TKalvoAppForm::AnzeigeVersteckteAnlage(int formular, int exemplar, int seite) {
    MitFokusZurNeuenSeite([this, formular, exemplar, seite] { KindSeiteZeigen(formular, exemplar, seite); });
}

void TKalvoAppForm::KindSeiteZeigen(int formular, int exemplar, int seite) {
    for (int s = kErsteKindSeite; s <= kLetzteKindSeite; ++s) {
        const auto it = seitenformulare_.find({kAnlageKinder, s});
        if (it != seitenformulare_.end()) {
            if (it->second) {
                SeitenformularEntfernen(it->second);
            }
            seitenformulare_.erase(it);
        }
    }
    if (seite < kErsteKindSeite || seite > kLetzteKindSeite) {
        Meldung(
            dienste_,
            "interner Fehler in TKalvoAppForm::AnzeigeVersteckteAnlage, Aufruf einer unbekannten Seite: " +
                std::to_string(seite));
        return;
    }
    reiterSetzen_ = true;
    pctFormulare->setTabVisible(kReiterKindSeite, true);
    pctFormulare->setCurrentIndex(kReiterKindSeite);
    reiterSetzen_ = false;
    aktiverReiter_ = kReiterKindSeite;

    pProjekt->FormularSeiteVorhandenUndErzeugen(formular, exemplar, seite);
    TKalvoFormular* container = KalvoFormularErzeugen(formular, exemplar, seite);
    if (container == nullptr) {
        return;
    }
    const int x = (seite - kErsteKindSeite) % 6 + 2;
    const int y = (seite - kErsteKindSeite) / 6 + 1;
    const std::string titel = "Kind in Zeile " + std::to_string(y) +
                              ": zusätzliche Angaben zur Anlage Kinder - " + KinderZusatzWort(x);
    QWidget* reiter = tbsSeiten[kReiterKindSeite];
    reiter->layout()->addWidget(container);
    container->show();
    container->SetExemplarNum(exemplar);
    pctFormulare->setTabText(kReiterKindSeite, QString::fromStdString(titel));
    Zoom(container);
    KindSeitenEreignisseBinden(container);
    FormularFelderFuellen(formular, exemplar, seite);
    pProjekt->FeldFormateAnmelden(formular, exemplar, seite);
}

void TKalvoAppForm::actVerbergenVersteckteAnlagenExecute(TKalvoEingabe* sender) {
    if (!SeitePruefen()) {
        return;
    }
    reiterSetzen_ = true;
    pctFormulare->setCurrentIndex(kReiterKinderSeiteEins);
    pctFormulare->setTabVisible(kReiterKindSeite, false);
    reiterSetzen_ = false;
    aktiverReiter_ = kReiterKinderSeiteEins;

    QString sprungName = sender->objectName();
    sprungName.replace(4, 4, QStringLiteral("jump"));
    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        for (QWidget* komponente : container->Komponenten()) {
            if (komponente->objectName() != sprungName) {
                continue;
            }
            const int formular = container->GetFormularPage();
            const int exemplar = container->GetExemplarNum();
            const int seite = container->FormularSeite();
            pBerechnung->Berechne(formular, exemplar, seite);
            FormularFelderFuellen(formular, exemplar, seite);
            FokusNachFolgendem(container, komponente);
            return;
        }
    }
}

// --- Clipboard --------------------------------------------------------------------------------

void TKalvoAppForm::EditCut1Execute() {
    QWidget* aktiv = QApplication::focusWidget();
    if (auto* feld = qobject_cast<TKalvoEingabe*>(aktiv)) {
        feld->CutToClipboard();
    } else if (auto* zeile = qobject_cast<QLineEdit*>(aktiv)) {
        zeile->cut();
    }
}

void TKalvoAppForm::EditCopy1Execute() {
    QWidget* aktiv = QApplication::focusWidget();
    if (auto* feld = qobject_cast<TKalvoEingabe*>(aktiv)) {
        feld->CopyToClipboard();
    } else if (auto* zeile = qobject_cast<QLineEdit*>(aktiv)) {
        zeile->copy();
    }
}

void TKalvoAppForm::EditPaste1Execute() {
    QWidget* aktiv = QApplication::focusWidget();
    if (auto* feld = qobject_cast<TKalvoEingabe*>(aktiv)) {
        feld->PasteFromClipboard();
    } else if (auto* zeile = qobject_cast<QLineEdit*>(aktiv)) {
        zeile->paste();
    }
}

void TKalvoAppForm::EditCut1Update() {
    auto* zeile = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    leisten_[aktion::EditCut1]->setEnabled(zeile != nullptr && zeile->selectedText().size() > 0);
}

void TKalvoAppForm::EditCopy1Update() {
    auto* zeile = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    leisten_[aktion::EditCopy1]->setEnabled(zeile != nullptr && zeile->selectedText().size() > 0);
}

void TKalvoAppForm::EditPaste1Update() {
    auto* zeile = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    leisten_[aktion::EditPaste1]->setEnabled(zeile != nullptr && daten != nullptr && daten->hasText());
}

void TKalvoAppForm::BearbeitenBefehleAktualisieren() {
    EditCut1Update();
    EditCopy1Update();
    EditPaste1Update();
}

// The edit commands stand in the menu and on the tool bar: they are brought up to date whenever
// what they depend on changes (the focused control, its selection, the clipboard), and when the
// menu opens.
void TKalvoAppForm::BearbeitenBefehleVerfolgen() {
    connect(leisten_.bearbeitenMenue, &QMenu::aboutToShow, this,
            &TKalvoAppForm::BearbeitenBefehleAktualisieren);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        AuswahlVerfolgen(jetzt);
        BearbeitenBefehleAktualisieren();
    });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &TKalvoAppForm::BearbeitenBefehleAktualisieren);
    BearbeitenBefehleAktualisieren();
}

void TKalvoAppForm::AuswahlVerfolgen(QWidget* fokus) {
    QObject::disconnect(auswahlVerbindung_);
    if (auto* zeile = qobject_cast<QLineEdit*>(fokus)) {
        auswahlVerbindung_ = connect(zeile, &QLineEdit::selectionChanged, this,
                                     &TKalvoAppForm::BearbeitenBefehleAktualisieren);
    }
}

// --- Designer function keys -------------------------------------------------------------------

namespace {

void Markieren(auto* komponente, const QColor& farbe, int breite) {
    komponente->SetBorderColor(farbe);
    komponente->SetBorderWidth(breite);
}

// F7 to F11 act alike on entry fields and check boxes; `weissBreite` is the reset width of F11.
void GemeinsameDesignerTaste(auto* komponente, int taste, const QString& name, int weissBreite) {
    switch (taste) {
    case Qt::Key_F7:
        if (!name.startsWith(QLatin1Char('_'))) {
            Markieren(komponente, BenannteFarbe("red"), 8);
        }
        break;
    case Qt::Key_F8:
        if (komponente->ReadOnly()) {
            Markieren(komponente, BenannteFarbe("green"), 8);
        }
        break;
    case Qt::Key_F9:
        komponente->setToolTip(QStringLiteral("Name: ") + name);
        break;
    case Qt::Key_F10:
        komponente->setToolTip(QStringLiteral("HelpContext: %1").arg(komponente->HelpContext()));
        break;
    case Qt::Key_F11:
        Markieren(komponente, BenannteFarbe("white"), weissBreite);
        komponente->setToolTip(QString());
        break;
    default:
        break;
    }
}

void EingabefeldDesignerTaste(TKalvoEingabe* feld, int taste, const QString& name) {
    const int f = feld->EditFormat();
    const QColor rot = BenannteFarbe("red");
    const QColor blau = BenannteFarbe("blue");
    const QColor fuchsia = BenannteFarbe("fuchsia");
    switch (taste) {
    case Qt::Key_F2:
        if (f == 0 || f == 7 || f == 8) {
            Markieren(feld, f == 0 ? rot : f == 7 ? blau : fuchsia, 4);
        }
        break;
    case Qt::Key_F3:
        if (f >= 1 && f <= 4) {
            Markieren(feld, f == 1 ? rot : f == 2 ? blau : f == 3 ? fuchsia : BenannteFarbe("yellow"), 4);
        }
        break;
    case Qt::Key_F4:
        if (f == 5 || f == 6) {
            Markieren(feld, f == 5 ? rot : blau, 4);
        }
        break;
    case Qt::Key_F5:
        Markieren(feld, blau, 2);
        break;
    default:
        GemeinsameDesignerTaste(feld, taste, name, 2);
        break;
    }
}

void CheckboxDesignerTaste(TKalvoCheckbox* box, int taste, const QString& name) {
    if (taste == Qt::Key_F6) {
        Markieren(box, BenannteFarbe("blue"), 3);
    } else {
        GemeinsameDesignerTaste(box, taste, name, 3);
    }
}

} // namespace

bool TKalvoAppForm::FormShortCut(int taste) {
    if (!bFTasten || taste < Qt::Key_F2 || taste > Qt::Key_F11) {
        return false;
    }
    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        for (QWidget* komponente : container->Komponenten()) {
            if (auto* feld = qobject_cast<TKalvoEingabe*>(komponente)) {
                EingabefeldDesignerTaste(feld, taste, komponente->objectName());
            } else if (auto* box = qobject_cast<TKalvoCheckbox*>(komponente)) {
                CheckboxDesignerTaste(box, taste, komponente->objectName());
            }
        }
    }
    return true;
}

} // namespace kalvo
