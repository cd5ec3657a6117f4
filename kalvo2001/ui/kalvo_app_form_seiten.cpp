// The main window's page display: the page-form factory, the page change, the refill, the page
// gate and the tabs.
#include "kalvo2001/ui/kalvo_app_form.h"

#include "kalvo2001/checks/fehler_anzeige.h"
#include "kalvo2001/checks/plausi.h"
#include "kalvo2001/data/berechnung.h"
#include "kalvo2001/data/define.h"
#include "kalvo2001/data/meldung.h"
#include "kalvo2001/data/projekt.h"
#include "kalvo2001/ui/dialoge/formular_uebersicht.h"
#include "kalvo2001/ui/fehler_panel.h"
#include "kalvo2001/ui/komponenten/kalvo_checkbox.h"
#include "kalvo2001/ui/komponenten/kalvo_eingabe.h"
#include "kalvo2001/ui/komponenten/kalvo_formular.h"
#include "kalvo2001/ui/seitenformular.h"

namespace kalvo {

// Moves pages between the project and the tab sheets. A page change enters at FormularWechsel and
// reaches SeiteWechseln, which refills a container already on a tab or removes the page forms and
// builds a new one; field formats are registered and the calculation run before the fields are
// filled from the project. A tab change by the user takes the same road through ReiterGewechselt
// and pctFormulareChange. While reiterSetzen_ is set, index changes made by the code are ignored,
// and aktiverReiter_ holds the last tab handled.
std::vector<SeitenContainer> TKalvoAppForm::GezeigteSeiten() const {
    std::vector<SeitenContainer> seiten;
    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        seiten.push_back(container->AlsSeitenContainer());
    }
    return seiten;
}

// Null both for a page never built and for one deleted since, because the map holds guarded
// pointers.
TKalvoSeitenformular* TKalvoAppForm::Seitenformular(int formular, int seite) const {
    const auto it = seitenformulare_.find({formular, seite});
    return it != seitenformulare_.end() ? it->second.data() : nullptr;
}

int TKalvoAppForm::AktiverReiter() const {
    return pctFormulare->currentIndex();
}

TKalvoFormular* TKalvoAppForm::AktiverContainer() const {
    QWidget* reiter = pctFormulare->currentWidget();
    if (reiter == nullptr) {
        return nullptr;
    }
    // Only direct children count: a container becomes one when the tab sheet's layout takes it in
    // SeiteWechseln.
    const QList<TKalvoFormular*> container =
        reiter->findChildren<TKalvoFormular*>(QString(), Qt::FindDirectChildrenOnly);
    return container.isEmpty() ? nullptr : container.front();
}

// Builds the page form and hands back its container, which the caller still has to put on a tab,
// give its exemplar number and connect. An unknown form kind or page is reported and gives null.
TKalvoFormular* TKalvoAppForm::KalvoFormularErzeugen(int formular, int exemplar, int seite) {
    (void)exemplar;
    if (formular < 0 || formular >= kAnzahlFormulare) {
        Meldung(dienste_,
                "Interner Fehler: Formular in Methode KalvoFormularErzeugen unbekannt, FormularID: " +
                    std::to_string(formular));
        return nullptr;
    }
    std::unique_ptr<TKalvoSeitenformular> neu = SeitenformularErzeugen(formular, seite, this);
    if (!neu) {
        Meldung(dienste_, "Interner Fehler: Unbekannte Seite in Methode KalvoFormularErzeugen, FormularID: " +
                              std::to_string(formular));
        return nullptr;
    }
    // Owned by the main window, never shown as a window of its own: its container goes onto a tab.
    TKalvoSeitenformular* seitenformular = neu.release();
    seitenformular->setWindowFlags(Qt::Widget);
    seitenformular->hide();
    // Queued, so the form selection opens only after the emitting handler has returned. A page
    // change made from there then does not pull the page form out from under its own running code.
    connect(seitenformular, &TKalvoSeitenformular::AufrufFormularAuswahl, this,
            &TKalvoAppForm::FormularAuswahlAufrufen, Qt::QueuedConnection);
    seitenformulare_[{formular, seite}] = seitenformular;
    TKalvoFormular* container = seitenformular->Container();
    ContainerAdapter::Von(container, pctFormulare);
    Zoom(container);
    return container;
}

void TKalvoAppForm::SeitenformularEntfernen(TKalvoSeitenformular* formular) {
    // No field of a page form that goes may store itself any more (taking it off the tab would
    // otherwise report it as left). The form itself is deleted from the event loop: this may run
    // inside a handler of one of its own fields.
    formular->disconnect(this);
    TKalvoFormular* container = formular->Container();
    for (QWidget* komponente : container->Komponenten()) {
        komponente->disconnect(this);
    }
    container->hide();
    // Takes the container off its tab at once, so lookups on the tabs no longer find it, and lets
    // it be deleted together with its page form.
    container->setParent(formular);
    formular->deleteLater();
}

void TKalvoAppForm::AlleFormulareLoeschen() {
    for (auto& [schluessel, formular] : seitenformulare_) {
        if (formular) {
            SeitenformularEntfernen(formular);
        }
    }
    // The entries go now although the forms are deleted later, so Seitenformular gives null for
    // them straight away.
    seitenformulare_.clear();
}

QWidget* TKalvoAppForm::SeitenReiterSetzen(int formular, int exemplar, int seite) {
    (void)formular;
    (void)exemplar;
    for (int i = 0; i < kReiterAnzahl; ++i) {
        pctFormulare->setTabText(i, QStringLiteral("Seite %1").arg(i + 1));
    }
    // Pages count from 0 while the captions count from 1: page 2 selects "Seite 3". A page outside
    // 0 to 3 leaves the current tab as it is and gives null.
    if (seite < 0 || seite >= kReiterAnzahl) {
        return nullptr;
    }
    // Without the flag, selecting the tab here would be taken for a choice by the user and start a
    // second page change.
    reiterSetzen_ = true;
    pctFormulare->setCurrentIndex(seite);
    reiterSetzen_ = false;
    aktiverReiter_ = seite;
    return tbsSeiten[static_cast<std::size_t>(seite)];
}

void TKalvoAppForm::FormularWechsel(int formular, int exemplar, int seite) {
    MitFokusZurNeuenSeite([this, formular, exemplar, seite] { SeiteWechseln(formular, exemplar, seite); });
}

void TKalvoAppForm::SeiteWechseln(int formular, int exemplar, int seite) {
    // When the project has no such page and cannot create it, the page shown stays untouched.
    if (pProjekt->FormularSeiteVorhandenUndErzeugen(formular, exemplar, seite) == nullptr) {
        return;
    }
    uebersicht_->AuswahlSetzen(formular, exemplar);

    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        // The exemplar is not compared: going from exemplar 1 to 2 on the same page keeps the
        // controls and only changes their content.
        if (container->GetFormularPage() == formular && container->FormularSeite() == seite) {
            ExemplarZuweisen(container, exemplar);
            pProjekt->FeldFormateAnmelden(formular, exemplar, seite);
            pBerechnung->Berechne(formular, exemplar, seite);
            FormularFelderFuellen(formular, exemplar, seite);
            // Anlage Kinder page 1 with the checks active is the exception: it leaves the loop and
            // is rebuilt below, which also clears a child page from the tabs. In all other cases
            // the refill is enough.
            if (!(formular == kAnlageKinder && seite == 1 && bPlausiAktiv)) {
                return;
            }
            break;
        }
    }

    // A hidden child page of Anlage Kinder stands beside Kinder page 1: show that page first.
    if (formular == kAnlageKinder && seite >= 2) {
        // The recursion is one level deep, since page 1 does not meet the condition above.
        SeiteWechseln(formular, exemplar, 1);
        KindSeiteZeigen(formular, exemplar, seite);
        return;
    }

    AlleFormulareLoeschen();
    // For Anlage Kinder the tabs end at page 1, as its later pages are child pages without a tab
    // of their own. A last page of 1 leaves "Seite 1" and "Seite 2" visible.
    const int letzteSeite = formular == kAnlageKinder ? 1 : pDefine->GetLetzteSeite(formular);
    // Hiding the current tab makes Qt select another one; the flag keeps that from counting as a
    // page change.
    reiterSetzen_ = true;
    for (int i = 0; i < kReiterAnzahl; ++i) {
        pctFormulare->setTabVisible(i, i <= letzteSeite);
    }
    reiterSetzen_ = false;

    QWidget* reiter = SeitenReiterSetzen(formular, exemplar, seite);
    if (reiter != nullptr) {
        if (TKalvoFormular* container = KalvoFormularErzeugen(formular, exemplar, seite)) {
            // The layout makes the tab sheet the container's parent, which is how the later
            // lookups find it.
            reiter->layout()->addWidget(container);
            container->show();
            container->SetExemplarNum(exemplar);
            FeldEreignisseBinden(container);
        }
    }
    pProjekt->FeldFormateAnmelden(formular, exemplar, seite);
    pBerechnung->Berechne(formular, exemplar, seite);
    // Filling comes after the calculation because the fields read their content from the project.
    FormularFelderFuellen(formular, exemplar, seite);
    FormularUebersichtAktualisieren();
}

// Only copies project content into the controls; nothing happens when the page is not on a tab.
void TKalvoAppForm::FormularFelderFuellen(int formular, int exemplar, int seite) {
    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        if (container->GetFormularPage() != formular || container->FormularSeite() != seite) {
            continue;
        }
        ExemplarZuweisen(container, exemplar);
        for (QWidget* komponente : container->Komponenten()) {
            FeldInhaltZeigen(komponente, formular, exemplar, seite);
        }
    }
}

// A page form that goes on to show another exemplar drops the error marks it has: they marked the
// fields of the exemplar it showed.
void TKalvoAppForm::ExemplarZuweisen(TKalvoFormular* container, int exemplar) {
    // Compared before the new number is set. Refilling exemplar 1 with exemplar 1 keeps its marks;
    // going to exemplar 2 drops them.
    if (container->GetExemplarNum() != exemplar) {
        RoteRahmenZuruecksetzen(*ContainerAdapter::Von(container, pctFormulare));
    }
    container->SetExemplarNum(exemplar);
}

void TKalvoAppForm::FeldInhaltZeigen(QWidget* komponente, int formular, int exemplar, int seite) {
    const std::string name = komponente->objectName().toStdString();
    if (auto* box = qobject_cast<TKalvoCheckbox*>(komponente)) {
        // The field id is the object name without its first character. Any content other than "1",
        // empty included, shows as unchecked.
        box->SetChecked(pProjekt->GetFeldInhalt(formular, exemplar, seite, name.substr(1)) == "1");
        return;
    }
    auto* feld = qobject_cast<TKalvoEingabe*>(komponente);
    if (feld == nullptr) {
        return;
    }
    const std::string inhalt = pProjekt->GetFeldInhalt(formular, exemplar, seite, FeldIdDerKomponente(name));
    // Content the field cannot hold (a file written by hand) is shown as an empty field; the project
    // keeps it until the user types into the field.
    const bool gezeigt = feld->SetText(inhalt);
    if (!gezeigt) {
        feld->SetText(std::string());
    }
    // Tells a field left empty because its content was refused from one whose content really is
    // empty.
    feld->setProperty("inhaltVerborgen", !gezeigt);
    if (name.rfind("__", 0) == 0) {
        // The value under the ten digits: the tax number as the dialog wrote it, the code of a
        // religion. Leaving the field keeps it unless the user chose another entry.
        feld->SetItemNumber(pProjekt->GetFeldInhalt(formular, exemplar, seite, name.substr(2)));
    }
}

// Each container is refilled with the exemplar it already shows, so error marks stay. No
// calculation runs here.
void TKalvoAppForm::AlleFormulareFuellen() {
    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        const int formular = container->GetFormularPage();
        FormularFelderFuellen(formular, container->GetExemplarNum(), container->FormularSeite());
        pProjekt->FeldFormateAnmelden(formular, container->GetExemplarNum(), container->FormularSeite());
    }
}

int TKalvoAppForm::GetFeldFormat(int formular, int exemplar, int seite, const std::string& id) {
    const int format = pProjekt->GetFeldFormat(formular, exemplar, seite, id);
    if (format < 0) {
        Meldung(dienste_, "interner Fehler in 'TKalvoAppForm::GetFeldFormat', Feld wurde nicht gefunden");
    }
    // A negative format still goes back to the caller after the message.
    return format;
}

// --- Page gate and tabs -----------------------------------------------------------------------

bool TKalvoAppForm::SeitePruefen() {
    // The focused field is stored first, so the page check sees what was just typed. If its own
    // check fails, the page check is not run.
    if (!AktivesFeldSpeichern()) {
        return false;
    }
    bool ergebnis = true;
    QWidget* reiter = pctFormulare->currentWidget();
    if (reiter != nullptr) {
        for (TKalvoFormular* container :
             reiter->findChildren<TKalvoFormular*>(QString(), Qt::FindDirectChildrenOnly)) {
            // With the checks switched off, a page whose focused field could be stored may be
            // left.
            if (bPlausiAktiv) {
                ergebnis = pPlausi->PlausiBereich(container->GetFormularPage(), container->GetExemplarNum(),
                                                  container->FormularSeite());
            }
        }
    }
    if (!ergebnis) {
        dienste_.beep();
    }
    return ergebnis;
}

bool TKalvoAppForm::ReiterWechselErlaubt() {
    return SeitePruefen();
}

void TKalvoAppForm::ReiterGewechselt(int index) {
    // Skips changes made by the code, the index -1 of a tab control without a current tab, and the
    // tab already handled.
    if (reiterSetzen_ || index < 0 || index == aktiverReiter_) {
        return;
    }
    aktiverReiter_ = index;
    pctFormulareChange();
}

void TKalvoAppForm::pctFormulareChange() {
    int formular = 0;
    int exemplar = 0;
    // The page being left is still on its tab sheet at this point, so the form kind and exemplar
    // are read from it. With no page on the tabs both stay 0.
    for (TKalvoFormular* container : ContainerAufSeiten(pctFormulare)) {
        formular = container->GetFormularPage();
        exemplar = container->GetExemplarNum();
    }
    QWidget* reiter = pctFormulare->currentWidget();
    const QString name = reiter != nullptr ? reiter->objectName() : QString();
    int seite = 0;
    bool bekannt = false;
    for (int i = 0; i < kReiterAnzahl; ++i) {
        // The page comes from the object name and not the caption: "tbsSeite3" gives page 2.
        if (name == QStringLiteral("tbsSeite%1").arg(i + 1)) {
            seite = i;
            bekannt = true;
        }
    }
    // A tab that already holds a page (the child page of Anlage Kinder) shows that page.
    if (reiter != nullptr) {
        const QList<TKalvoFormular*> aufReiter =
            reiter->findChildren<TKalvoFormular*>(QString(), Qt::FindDirectChildrenOnly);
        if (!aufReiter.isEmpty()) {
            // If the second tab holds child page 3, page 1 becomes 3 here, and SeiteWechseln finds
            // that container and refills it.
            seite = aufReiter.front()->FormularSeite();
        }
    }
    if (!bekannt) {
        Meldung(dienste_,
                "interner Fehler in Methode TKalvoAppForm::pctFormulareChange, tbs->Caption unbekannt: " +
                    pctFormulare->tabText(pctFormulare->currentIndex()).toStdString());
    }
    // Also reached after the message above, then with page 0 or the page the tab holds.
    FormularWechsel(formular, exemplar, seite);
}

} // namespace kalvo
