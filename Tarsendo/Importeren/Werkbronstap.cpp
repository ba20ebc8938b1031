/*
 * Builds the page through which a list of works enters the import, by dropping a file, choosing
 * one or pasting text. The constructor lays out the cards and connects the controls to the model,
 * so what the teacher does goes straight there and no copy of the text or of the open state is
 * kept here. The way back runs through two refreshers, one for the buttons and the column list,
 * one for the editor and the lines under it. They are separate so that typing does not refresh the
 * rest of the page. The owner has to call both once after construction, because the counts start
 * out empty.
 */
#include "Tarsendo/Importeren/Werkbronstap.h"

#include "Kern/Import/Werkimport.h"
#include "Tarsendo/Bibliotheek/Sleepveld.h"
#include "Tarsendo/Importeren/WerkeninlezenModel.h"
#include "Tarsendo/Onderdelen/Kaartsectie.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Pilknop.h"
#include "Tarsendo/Onderdelen/Tabel.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shared by the example and the paste field, so a pasted list lines up the way the example does.
QFont lijstletters() {
    return Letters::vasteBreedte(Letters::Stijl::caption);
}

} // namespace

// The model is kept as a plain pointer and is not owned here, so it has to outlive this page.
Werkbronstap::Werkbronstap(WerkeninlezenModel& model, QWidget* ouder) : QWidget(ouder), m_model(&model) {
    // The dialog derives the name of the surrounding scroll area from this one, giving
    // "rol:stap:bron", so it has to be set before the page is handed over.
    setObjectName(u"stap:bron"_s);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);

    QLabel* voorbeeld = tekstlabel(Werkimport::voorbeeld(), lijstletters(), Palet::primair(), true);
    voorbeeld->setObjectName(u"voorbeeld"_s);
    voorbeeld->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kolom->addWidget(
        new Kaartsectie(u"Zo ziet zo'n lijst eruit"_s, u"doc.text"_s, voorbeeld,
                        Kaartsectie::voettekst(
                            u"E\u00E9n regel per werk. Titel en componist moeten erin staan; alle andere "
                            u"kolommen mogen ontbreken, anders heten en in een andere volgorde staan."_s)),
        0, Qt::AlignTop);

    auto* bestand = new QWidget;
    auto* bestandkolom = new QVBoxLayout(bestand);
    bestandkolom->setContentsMargins(0, 0, 0, 0);
    bestandkolom->setSpacing(10);
    m_sleepveld = new Sleepveld({u"Sleep hier een CSV-bestand op"_s, u"of klik om er een te kiezen"_s,
                                 u"Kies een CSV-bestand, of sleep er een hierheen"_s, 16});
    connect(m_sleepveld, &Sleepveld::erbovenGewijzigd, m_model, &WerkeninlezenModel::zetSleeptErover);
    // One file is read per drop, the first. constFirst needs at least one address in the list. The
    // returned bool can be ignored because a failed read leaves its message in the model.
    connect(m_sleepveld, &Sleepveld::neergezet, m_model,
            [model = m_model](const QList<QUrl>& adressen) { model->leesBestand(adressen.constFirst()); });
    bestandkolom->addWidget(m_sleepveld);
    auto* knoppen = new QHBoxLayout;
    knoppen->setSpacing(6);
    auto* sjabloon = new Pilknop(u"Bewaar een sjabloon\u2026"_s, u"doc.badge.plus"_s, {true, false, false});
    sjabloon->setObjectName(u"sjabloon"_s);
    connect(sjabloon, &QAbstractButton::clicked, m_model, &WerkeninlezenModel::bewaarSjabloon);
    // Kept as a member, unlike the template button, because werkBij switches it off while the
    // library holds no works.
    m_exporteer =
        new Pilknop(u"Exporteer de bibliotheek\u2026"_s, u"square.and.arrow.up"_s, {true, false, false});
    m_exporteer->setObjectName(u"exporteer"_s);
    connect(m_exporteer, &QAbstractButton::clicked, m_model, &WerkeninlezenModel::exporteerBibliotheek);
    knoppen->addWidget(sjabloon);
    knoppen->addWidget(m_exporteer);
    knoppen->addStretch(1);
    bestandkolom->addLayout(knoppen);
    QLabel* uitleg = tekstlabel(QString(), Letters::callout(), Palet::secundair(), true);
    // The text below uses HTML tags for its breaks and bold words, so the format is set here
    // instead of relying on what tekstlabel chose.
    uitleg->setTextFormat(Qt::RichText);
    uitleg->setText(u"Het sjabloon heeft dezelfde kolommen als je bibliotheek, zodat je ze naast elkaar kunt "
                    u"leggen. Wil je bestaande werken b\u00EDjwerken in plaats van er nieuwe aan te maken, "
                    u"exporteer ze dan: die kolommen dragen een Id.<br><br>Bewaar het blad als <b>CSV "
                    u"UTF-8</b> \u2014 in Excel: Bestand \u25B8 Opslaan als \u25B8 CSV UTF-8 (door komma's "
                    u"gescheiden). Puntkomma's, komma's en tabs mogen alle drie; een cel tussen "
                    u"aanhalingstekens blijft heel."_s);
    kolom->addWidget(new Kaartsectie(u"Bestand"_s, u"arrow.down.document"_s, bestand, uitleg), 0,
                     Qt::AlignTop);

    auto* velden = new QWidget;
    auto* veldenkolom = new QVBoxLayout(velden);
    veldenkolom->setContentsMargins(0, 0, 0, 0);
    veldenkolom->setSpacing(6);
    m_veldenknop = new QToolButton;
    m_veldenknop->setObjectName(u"toonVelden"_s);
    m_veldenknop->setText(u"Welke kolommen kan het bestand hebben?"_s);
    m_veldenknop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_veldenknop->setAutoRaise(true);
    m_veldenknop->setCheckable(true);
    m_veldenknop->setFont(Letters::callout());
    QPalette veldenkleuren = m_veldenknop->palette();
    veldenkleuren.setColor(QPalette::ButtonText, Palet::primair());
    m_veldenknop->setPalette(veldenkleuren);
    // The click goes to the model first; the arrow and the list follow when the model's change
    // comes back through werkBij. Setting the same checked state there emits no toggled, so the
    // round trip ends.
    connect(m_veldenknop, &QToolButton::toggled, m_model, &WerkeninlezenModel::zetToonVelden);
    veldenkolom->addWidget(m_veldenknop);
    m_velden = new QWidget;
    // A child that was hidden explicitly stays hidden when its parent is shown, so the list
    // remains closed until werkBij opens it.
    m_velden->hide();
    auto* lijst = new QVBoxLayout(m_velden);
    lijst->setContentsMargins(0, 0, 0, 0);
    lijst->setSpacing(7);
    // The rows come from the same column definitions that the model uses for assigning and
    // checking, so a column added there appears here as well.
    for (const Leerlingimport::Kolomveld& k : Werkimport::kolommen()) {
        auto* rij = new QHBoxLayout;
        rij->setSpacing(6);
        rij->addWidget(tekstlabel(k.sleutel, Letters::callout(QFont::Medium), Palet::primair()));
        // This is the flag that makes the model hold back the preview while the column has no
        // assignment.
        if (k.verplicht)
            rij->addWidget(new Statuspil(u"verplicht"_s, Palet::oranje()));
        rij->addStretch(1);
        auto* blok = new QVBoxLayout;
        blok->setSpacing(1);
        blok->addLayout(rij);
        blok->addWidget(
            tekstlabel(Werkimport::uitleg(k.sleutel), Letters::caption(), Palet::secundair(), true));
        lijst->addLayout(blok);
    }
    veldenkolom->addWidget(m_velden);
    kolom->addWidget(new Kaartsectie(
        std::nullopt, u"tablecells"_s, velden,
        Kaartsectie::voettekst(u"Kolommen mogen in elke volgorde staan en anders heten \u2014 Werk, "
                               u"Auteur, Niveau \u2014 je legt ze in de volgende stap zelf vast. "
                               u"Wat je weglaat blijft bij een bestaand werk staan zoals het "
                               u"stond."_s)));

    m_editor = new QPlainTextEdit;
    m_editor->setObjectName(u"plakvak"_s);
    m_editor->setFont(lijstletters());
    m_editor->setMinimumHeight(130);
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setStyleSheet(u"QPlainTextEdit { border: 1px solid %1; border-radius: 7px; padding: 6px 4px; "
                            u"background: transparent; }"_s.arg(Palet::randlijn().name()));
    // Each edit sends the whole text to the model, which ignores it when nothing differs. The
    // announcement that follows finds the editor already equal and leaves it alone.
    connect(m_editor, &QPlainTextEdit::textChanged, m_model,
            [this] { m_model->zetTekst(m_editor->toPlainText()); });
    auto* voet = new QWidget;
    auto* voetkolom = new QVBoxLayout(voet);
    voetkolom->setContentsMargins(0, 0, 0, 0);
    voetkolom->setSpacing(2);
    m_telling = tekstlabel(QString(), Letters::callout(), Palet::secundair());
    m_telling->setObjectName(u"telling"_s);
    m_bestandsregel = tekstlabel(QString(), Letters::callout(), Palet::secundair());
    m_bestandsregel->setObjectName(u"bestandsregel"_s);
    voetkolom->addWidget(m_telling);
    voetkolom->addWidget(m_bestandsregel);
    kolom->addWidget(new Kaartsectie(u"Of plak de lijst"_s, u"doc.on.clipboard"_s, m_editor, voet), 0,
                     Qt::AlignTop);
    kolom->addStretch(1);
}

// Reads the state from the model and can be repeated freely: setChecked with the model's own value
// makes zetToonVelden stop without a new signal.
void Werkbronstap::werkBij() {
    m_exporteer->setEnabled(m_model->kanExporteren());
    m_veldenknop->setChecked(m_model->toonVelden());
    m_veldenknop->setArrowType(m_model->toonVelden() ? Qt::DownArrow : Qt::RightArrow);
    m_velden->setVisible(m_model->toonVelden());
}

void Werkbronstap::werkTekstBij() {
    // setPlainText puts the cursor back at the start and clears the undo history, so it may run
    // only when the text came from somewhere else, such as a file, and not after a keystroke.
    if (m_editor->toPlainText() != m_model->tekst()) {
        // Without the blocker textChanged would send the editor's text back into the model while
        // the model is still announcing its own change.
        const QSignalBlocker stil(m_editor);
        m_editor->setPlainText(m_model->tekst());
    }
    m_telling->setText(m_model->regeltelling());
    const std::optional<QString> bestand = m_model->bestandsregel();
    // Without a file name the whole line is hidden, so it takes no room under the count.
    m_bestandsregel->setVisible(bestand.has_value());
    zetTekst(m_bestandsregel, bestand.value_or(QString()));
}
