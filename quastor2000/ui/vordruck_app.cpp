#include "quastor2000/ui/vordruck_app.h"

#include "platform/core/directories.h"
#include "platform/core/transfer_file.h"
#include "platform/qt/screen_fit.h"
#include "quastor2000/ui/befehle.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace quastor {

namespace {

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

// The glyph of a command's button, from the command table.
void GibGlyphe(QAction* aktion, int id, QStyle* stil) {
    const BefehlsEintrag* e = FindeBefehl(id);
    if (!e) {
        return;
    }
    if (e->glyphe.bild != kKeinBild) {
        aktion->setIcon(stil->standardIcon(static_cast<QStyle::StandardPixmap>(e->glyphe.bild)));
    } else if (e->glyphe.kurzText) {
        aktion->setIconText(Q(e->glyphe.kurzText));
    }
}

} // namespace

RahmenFenster::RahmenFenster(platform::Services& dienste, const std::string& programmverzeichnis) {
    setWindowTitle(QStringLiteral("Vordruck Win32 - OWL"));
    fenster_ = new FormularWnd(dienste, programmverzeichnis, this);
    // The page takes the room the bars leave, however little, and scrolls to the rest of it.
    fenster_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setCentralWidget(fenster_);
    BaueMenue();
    BaueWerkzeugleiste();
    BaueFehlerBalken();
    statusBar()->setSizeGripEnabled(true);
    addToolBar(Qt::TopToolBarArea, werkzeuge_);
    // The bars of the error display lie between the tool bar and the page, one row each.
    for (QToolBar* balken : fehlerBalken_) {
        addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, balken);
    }
    fenster_->SetzeMenues(Popup(kBearbeitenMenueIndex), Popup(kFormularMenueIndex));
    fenster_->SetzeFehlerBalken(this);
    move(0, 0);
    platform::openOnScreen(*this, QSize(980, 740));
    connect(fenster_, &FormularWnd::ZustandGeaendert, this, &RahmenFenster::AktualisiereBefehle);
    // The enablers are asked while the program idles, as the class library does.
    freigabeTakt_ = new QTimer(this);
    connect(freigabeTakt_, &QTimer::timeout, this, &RahmenFenster::AktualisiereBefehle);
    freigabeTakt_->start(250);
}

RahmenFenster::~RahmenFenster() = default;

QAction* RahmenFenster::ErzeugeAktion(int id) {
    auto it = aktionen_.find(id);
    if (it != aktionen_.end()) {
        return it->second;
    }
    const BefehlsEintrag* e = FindeBefehl(id);
    QAction* aktion = new QAction(e && e->menuText ? Q(e->menuText) : QString(), this);
    if (e && e->hinweis) {
        aktion->setStatusTip(Q(e->hinweis));
    }
    // No shortcut on the action: a disabled action would disable its key, and the accelerators
    // must work whatever the enablers say. The window takes the keys itself.
    connect(aktion, &QAction::triggered, fenster_, [this, id] { fenster_->EvCommand(id); });
    aktionen_[id] = aktion;
    return aktion;
}

QAction* RahmenFenster::Aktion(int id) const {
    auto it = aktionen_.find(id);
    return it == aktionen_.end() ? nullptr : it->second;
}

QMenu* RahmenFenster::Popup(int index) const {
    return index >= 0 && index < static_cast<int>(popups_.size()) ? popups_[static_cast<std::size_t>(index)]
                                                                  : nullptr;
}

void RahmenFenster::BaueMenue() {
    for (const MenueEintrag& eintrag : VordruckMenu()) {
        QString titel = Q(eintrag.titel);
        titel.remove(QChar('\b')); // the backspace that put the help menu to the right end
        QMenu* popup = menuBar()->addMenu(titel);
        popups_.push_back(popup);
        for (int id : eintrag.befehle) {
            if (id == 0) {
                popup->addSeparator();
            } else {
                popup->addAction(ErzeugeAktion(id));
            }
        }
        connect(popup, &QMenu::aboutToShow, this, &RahmenFenster::AktualisiereBefehle);
    }
}

void RahmenFenster::BaueWerkzeugleiste() {
    werkzeuge_ = new QToolBar(this);
    werkzeuge_->setObjectName(QStringLiteral("Werkzeugleiste"));
    werkzeuge_->setMovable(false);
    werkzeuge_->setIconSize(QSize(20, 20));
    werkzeuge_->setFocusPolicy(Qt::NoFocus);
    for (int id : Werkzeugleiste()) {
        if (id == 0) {
            werkzeuge_->addSeparator();
            continue;
        }
        QAction* aktion = ErzeugeAktion(id);
        GibGlyphe(aktion, id, style());
        werkzeuge_->addAction(aktion);
    }
    for (QWidget* w : werkzeuge_->findChildren<QWidget*>()) {
        w->setFocusPolicy(Qt::NoFocus);
    }
}

void RahmenFenster::BaueFehlerBalken() {
    QFont normal = font();
    normal.setPointSize(9);
    QFont fett = normal;
    fett.setBold(true);
    for (std::size_t i = 0; i < fehlerBalken_.size(); ++i) {
        auto* balken = new QToolBar(this);
        balken->setObjectName(QStringLiteral("Fehlerbalken%1").arg(i + 1));
        balken->setFont(i == 0 ? normal : fett);
        balken->setMovable(false);
        balken->setFloatable(false);
        balken->setFocusPolicy(Qt::NoFocus);
        balken->hide();
        fehlerBalken_[i] = balken;
    }
    // Bar 1: the previous-error button, the label and the next-error button, whose glyphs are
    // 20 × 19 pixels.
    QToolBar* erster = fehlerBalken_[0];
    erster->setIconSize(QSize(20, 19));
    QAction* vorheriger = ErzeugeAktion(befehl::VorherigerFehler);
    GibGlyphe(vorheriger, befehl::VorherigerFehler, style());
    erster->addAction(vorheriger);
    auto* beschreibung = new QLabel(QStringLiteral("Beschreibung der Fehler:"), erster);
    beschreibung->setAlignment(Qt::AlignCenter);
    beschreibung->setMinimumWidth(beschreibung->fontMetrics().averageCharWidth() * 18);
    erster->addWidget(beschreibung);
    QAction* naechster = ErzeugeAktion(befehl::NaechsterFehler);
    GibGlyphe(naechster, befehl::NaechsterFehler, style());
    erster->addAction(naechster);
    // Bars 2 to 5: one message line each, 110 characters, left-aligned. Where the window is narrower,
    // a line ends in "…" and shows whole as its tool tip.
    for (std::size_t k = 0; k < fehlerZeilen_.size(); ++k) {
        QToolBar* balken = fehlerBalken_[k + 1];
        auto* zeile = new platform::ElidingLabel(QString(), balken);
        zeile->setObjectName(QStringLiteral("Fehlerzeile%1").arg(k + 1));
        zeile->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        zeile->setPreferredLength(110);
        balken->addWidget(zeile);
        fehlerZeilen_[k] = zeile;
    }
}

QLabel* RahmenFenster::FehlerZeile(int k) const {
    return k >= 1 && k <= static_cast<int>(fehlerZeilen_.size())
               ? fehlerZeilen_[static_cast<std::size_t>(k) - 1]
               : nullptr;
}

// Bar 1 and the bars of the first `zeilen` message lines show; the others hide.
void RahmenFenster::ZeigeFehlerBalken(int zeilen, const FehlerZeilenTexte& texte) {
    for (std::size_t i = 0; i < fehlerBalken_.size(); ++i) {
        fehlerBalken_[i]->setVisible(static_cast<int>(i) <= zeilen);
    }
    SetzeFehlerZeilen(texte);
}

void RahmenFenster::SetzeFehlerZeilen(const FehlerZeilenTexte& texte) {
    for (std::size_t k = 0; k < fehlerZeilen_.size(); ++k) {
        fehlerZeilen_[k]->setText(QString::fromUtf8(texte[k].c_str()));
    }
    AktualisiereBefehle();
}

void RahmenFenster::VersteckeFehlerBalken() {
    for (QToolBar* balken : fehlerBalken_) {
        balken->hide();
    }
    for (QLabel* zeile : fehlerZeilen_) {
        zeile->clear();
    }
}

void RahmenFenster::AktualisiereBefehle() {
    for (auto& [id, aktion] : aktionen_) {
        aktion->setEnabled(fenster_->IstAktiv(id));
    }
}

void RahmenFenster::closeEvent(QCloseEvent* event) {
    if (fenster_->CanClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

// --- application

Vordruck_App::Vordruck_App(int argc, char** argv) {
    (void)argc;
    (void)argv;
    // Only the program's own place counts; the rest of the command line is not evaluated.
    programmverzeichnis_ = platform::programDirectory().string();
    if (!programmverzeichnis_.empty() && programmverzeichnis_.back() != '/') {
        programmverzeichnis_ += '/';
    }
    // A "pit.vox" that a crash during an outside call left behind holds the declaration in plain text.
    platform::removeStaleTransferFile();
}

RahmenFenster& Vordruck_App::InitMainWindow(platform::Services& dienste, FensterDialoge* dialoge) {
    // Settings without a folder of the user's own hold only for this run: said once, at the start.
    if (Project::IniPfad().empty()) {
        dienste.messageBox(platform::settingsKeptInMemoryMessage(platform::userDirectoryProblem()), kKaption,
                           platform::Buttons::Ok, platform::Icon::Warning);
    }
    rahmen_ = std::make_unique<RahmenFenster>(dienste, programmverzeichnis_);
    if (!dialoge) {
        eigeneDialoge_ = std::make_unique<QtFensterDialoge>(rahmen_->Fenster(), dienste);
        dialoge = eigeneDialoge_.get();
    }
    rahmen_->Fenster()->SetzeDialoge(dialoge);
    rahmen_->Fenster()->SetupWindow();
    rahmen_->AktualisiereBefehle();
    return *rahmen_;
}

} // namespace quastor
