/*
 * Lets the user add forms to the open project and take them out again through two lists, one with
 * the kinds still obtainable and one with the forms present. The lists hold nothing but text, so
 * an add turns the entry's text back into a kind, while a removal turns the row into a position in
 * the project's chain of forms. An add works directly on the project and the catalogue's counters;
 * a removal goes through the main window. After a change the menu is brought in line and both
 * lists are refilled, because their texts carry counts that the change has altered. The list that
 * last got the focus decides which button is enabled.
 */
#include "quastor2000/ui/einf_dialog.h"

#include "platform/qt/screen_fit.h"
#include "quastor2000/engine/dienste.h"
#include "quastor2000/engine/globale.h"
#include "quastor2000/engine/katalog.h"
#include "quastor2000/engine/project.h"
#include "quastor2000/ui/dialoge.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace quastor {

namespace {

QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string S(const QString& text) {
    return text.toUtf8().toStdString();
}

// The selected rows of a list, in ascending order.
std::vector<int> GewaehlteZeilen(const QListWidget& liste) {
    std::vector<int> zeilen;
    // selectedItems() promises no row order, hence the sort below; CmEntfernen depends on it when
    // it walks the rows backwards.
    for (const QListWidgetItem* eintrag : liste.selectedItems()) {
        zeilen.push_back(liste.row(eintrag));
    }
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

QListWidget* Liste(QWidget* eltern, const char* id) {
    auto* liste = new QListWidget(eltern);
    liste->setObjectName(QString::fromUtf8(id));
    // Several rows can be selected at once, which is why both commands work through a vector of
    // rows.
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return liste;
}

// A list reached by the keyboard (Tab, Shift+Tab, its access key) chooses the entry it stands on,
// its first when it stands on none, so that the button acts on what the user sees; a click chooses
// its own entry.
void AktuellenEintragWaehlen(QListWidget& liste, Qt::FocusReason grund) {
    // A plain setFocus() from code carries OtherFocusReason and so counts as keyboard here.
    // Getting the focus back because the window became active does not, and leaves the selection
    // as it was.
    const bool tastatur = grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason ||
                          grund == Qt::ShortcutFocusReason || grund == Qt::OtherFocusReason;
    if (!tastatur || liste.count() == 0 || !liste.selectedItems().isEmpty()) {
        return;
    }
    QListWidgetItem* eintrag = liste.currentItem() != nullptr ? liste.currentItem() : liste.item(0);
    liste.setCurrentItem(eintrag, QItemSelectionModel::Select);
}

// A list refilled while it has the focus of the dialog (its button was pressed by its access key;
// the question before a removal may have taken the window's activation meanwhile) chooses the
// entry now standing where its cursor stood, the last one when the list got shorter, as it did
// when it got the focus: the next press acts on what the user sees.
void WiederWaehlen(QListWidget& liste, int zeile) {
    // focusWidget() of the window still names the list while the window is inactive, for instance
    // just after a message box; hasFocus() would be false then.
    if (liste.window()->focusWidget() != &liste || liste.count() == 0) {
        return;
    }
    // A cursor that stood on row 4 of a list now holding 3 entries goes to row 2; a row of -1,
    // meaning no cursor, goes to row 0.
    liste.setCurrentRow(std::clamp(zeile, 0, liste.count() - 1), QItemSelectionModel::ClearAndSelect);
}

QLabel* Beschriftung(QWidget* eltern, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), eltern);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

EinfDialog::EinfDialog(QWidget* parent, platform::Services& dienste, FormularAuswahlFenster& fenster)
    : QDialog(parent), dienste_(dienste), fenster_(fenster) {
    setWindowTitle(QStringLiteral("Kalventorianum 2000 - Formularauswahl"));
    setModal(true);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    ausgewaehlt_ = Liste(this, "1755");
    verfuegbar_ = Liste(this, "1760");
    hinzufuegen_ = new QPushButton(QStringLiteral("<< &Hinzufügen"), this);
    entfernen_ = new QPushButton(QStringLiteral("&Entfernen >>"), this);
    auto* schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    connect(hinzufuegen_, &QPushButton::clicked, this, &EinfDialog::CmHinzufuegen);
    connect(entfernen_, &QPushButton::clicked, this, &EinfDialog::CmEntfernen);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    // The double click has already selected the entry under the mouse, so the command finds it
    // through the selection and needs no item passed to it.
    connect(verfuegbar_, &QListWidget::itemDoubleClicked, this, &EinfDialog::CmHinzufuegen);
    connect(ausgewaehlt_, &QListWidget::itemDoubleClicked, this, &EinfDialog::CmEntfernen);
    // Filtering the focus events of both lists here avoids a subclass of QListWidget just for
    // them.
    verfuegbar_->installEventFilter(this);
    ausgewaehlt_->installEventFilter(this);

    auto* raster = new QGridLayout(this);
    raster->addWidget(Beschriftung(this, "Bitte wählen Sie die benötigten Steuererklärungsformulare:"), 0, 0,
                      1, 3);
    raster->addWidget(Beschriftung(this, "bereits ausgewählt:"), 1, 0);
    raster->addWidget(Beschriftung(this, "zusätzlich verfügbar:"), 1, 2);
    // Both lists span rows 2 to 5. The stretch on the empty row 4 pushes the close button to the
    // bottom, away from the two buttons at the top.
    raster->addWidget(ausgewaehlt_, 2, 0, 4, 1);
    raster->addWidget(hinzufuegen_, 2, 1);
    raster->addWidget(entfernen_, 3, 1);
    raster->addWidget(schliessen, 5, 1, Qt::AlignBottom);
    raster->addWidget(verfuegbar_, 2, 2, 4, 1);
    raster->setRowStretch(4, 1);
    raster->setColumnStretch(0, 1);
    raster->setColumnStretch(2, 1);
    resize(640, 360);
    platform::keepOnScreen(*this);
    // Comes after all widgets exist, since it fills the lists and disables the buttons.
    SetupWindow();
    // Neither list has the focus at first: both buttons wait until a list is chosen. "&Schließen",
    // the dialog's OK, takes Return where no other button has the focus.
    KnopfImFokus(*schliessen);
}

void EinfDialog::SetupWindow() {
    FuelleListen();
    hinzufuegen_->setEnabled(false);
    entfernen_->setEnabled(false);
}

bool EinfDialog::eventFilter(QObject* objekt, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
        if (objekt == verfuegbar_) {
            // The entry is chosen before the button is enabled, so an enabled button finds a
            // selection when the list was reached by keyboard and is not empty.
            AktuellenEintragWaehlen(*verfuegbar_, grund);
            EvVerfuegbarFokus();
        } else if (objekt == ausgewaehlt_) {
            AktuellenEintragWaehlen(*ausgewaehlt_, grund);
            EvAusgewaehltFokus();
        }
    }
    // The event is passed on, so the list still does its own focus handling.
    return QDialog::eventFilter(objekt, event);
}

// Runs only when a list gets the focus. Moving on to the button itself changes nothing, so the
// enabled button stays pressable.
void EinfDialog::EvVerfuegbarFokus() {
    hinzufuegen_->setEnabled(true);
    entfernen_->setEnabled(false);
}

void EinfDialog::EvAusgewaehltFokus() {
    hinzufuegen_->setEnabled(false);
    entfernen_->setEnabled(true);
}

std::string EinfDialog::VerfuegbarerEintrag(int art) {
    if (!AktuellesProjekt || art < 0 || art >= kAnzahlFormularArten) {
        return "";
    }
    const FormularKatalogZeile& zeile = KatalogZeile(art);
    // A kind is offered when its group mask shares at least one bit with the project's group and
    // fewer exemplars are open than the maximum. With a maximum of 5 and 2 open, the entry ends in
    // ":3".
    if ((zeile.GruppenMaske & AktuellesProjekt->ProjektGruppe) == 0 ||
        zeile.MaxExemplare <= zeile.OffeneExemplare) {
        return "";
    }
    return Format("%s:%d", zeile.Name, zeile.MaxExemplare - zeile.OffeneExemplare);
}

// Rebuilds each kind's entry and compares whole texts, so the text must be up to date: once a
// kind's counter has changed, its old text no longer matches.
int EinfDialog::FindeFormularArt(const std::string& text) {
    for (int art = 0; art < kAnzahlFormularArten; ++art) {
        const std::string eintrag = VerfuegbarerEintrag(art);
        if (!eintrag.empty() && eintrag == text) {
            return art;
        }
    }
    return kMaxForm;
}

// The index must be a row of the left list, and those rows must stand in the order of the
// Naechster chain. Index 0 is Kopf.
STRUCT_TABLE* EinfDialog::FormularAnPosition(int index) {
    if (!AktuellesProjekt || !AktuellesProjekt->Kopf) {
        return nullptr;
    }
    STRUCT_TABLE* form = AktuellesProjekt->Kopf;
    for (int i = 0; i < index; ++i) {
        form = form->Naechster;
    }
    return form;
}

void EinfDialog::FuelleListen() {
    // The rows are read before refilling, because clear() loses them.
    const int verfuegbar = verfuegbar_->currentRow();
    const int ausgewaehlt = ausgewaehlt_->currentRow();
    FuelleVerfuegbar();
    FuelleAusgewaehlt();
    WiederWaehlen(*verfuegbar_, verfuegbar);
    WiederWaehlen(*ausgewaehlt_, ausgewaehlt);
}

void EinfDialog::FuelleVerfuegbar() {
    verfuegbar_->clear();
    for (int art = 0; art < kAnzahlFormularArten; ++art) {
        const std::string eintrag = VerfuegbarerEintrag(art);
        // Kinds not offered leave no gap, so a row number is not a kind; FindeFormularArt bridges
        // that.
        if (!eintrag.empty()) {
            verfuegbar_->addItem(Q(eintrag));
        }
    }
}

void EinfDialog::FuelleAusgewaehlt() {
    ausgewaehlt_->clear();
    if (!AktuellesProjekt) {
        return;
    }
    for (const STRUCT_TABLE* form : AktuellesProjekt->Formulare()) {
        // The exemplar number is shown only when more than one of the kind is open. Exemplar
        // counts from 0, so the first one shows ":1".
        const bool mehrere = KatalogZeile(form->Art).OffeneExemplare > 1;
        ausgewaehlt_->addItem(
            Q(mehrere ? Format("%s:%d", form->Name.c_str(), form->Exemplar + 1) : form->Name));
    }
}

void EinfDialog::CmHinzufuegen() {
    if (!AktuellesProjekt) {
        return;
    }
    const std::vector<int> zeilen = GewaehlteZeilen(*verfuegbar_);
    if (!zeilen.empty()) {
        for (int zeile : zeilen) {
            const int art = FindeFormularArt(S(verfuegbar_->item(zeile)->text()));
            if (art >= kAnzahlFormularArten) {
                continue;
            }
            const STRUCT_TABLE* vorher = AktuellesProjekt->Aktuell;
            const STRUCT_TABLE* form = AktuellesProjekt->NewFormular(art);
            // The counter rises only if NewFormular delivered a form of the wanted kind other than
            // the one current before; otherwise the list would offer too few exemplars.
            if (form && form != vorher && form->Art == art) {
                ++KatalogZeile(art).OffeneExemplare;
            }
        }
        fenster_.FormularMenueAbgleichen();
        FuelleListen();
    }
    AktuellesProjekt->SetModified(true);
}

void EinfDialog::CmEntfernen() {
    if (!AktuellesProjekt) {
        return;
    }
    const std::vector<int> zeilen = GewaehlteZeilen(*ausgewaehlt_);
    bool entfernt = false;
    // Backwards, because a removal shifts the positions behind it. With rows 1 and 3 selected,
    // removing 3 first leaves row 1 valid; the other way round, the old row 3 would by then be at
    // position 2.
    for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it) {
        STRUCT_TABLE* form = FormularAnPosition(*it);
        if (!form) {
            continue;
        }
        // The head stays in the project; the loop still goes on with the other selected rows.
        if (form == AktuellesProjekt->Kopf) {
            dienste_.messageBox("Das Formular ESt 1A kann nicht gelöscht werden.", kKaption,
                                platform::Buttons::Ok, platform::Icon::Information);
            continue;
        }
        const std::string frage =
            Format("Wollen Sie das %d. Exemplar der %s und die darin enthaltenen Daten wirklich löschen?",
                   form->Exemplar + 1, form->Name.c_str());
        if (dienste_.messageBox(frage, kKaption, platform::Buttons::YesNo, platform::Icon::Question) ==
            platform::Answer::Yes) {
            // The form must not be used after this call; the question's text was built from it
            // beforehand.
            fenster_.FormularEntfernen(*form);
            entfernt = true;
        }
    }
    if (entfernt) {
        fenster_.FormularMenueAbgleichen();
        FuelleListen();
    }
    AktuellesProjekt->SetModified(true);
}

} // namespace quastor
