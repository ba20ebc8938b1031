/*
 * Builds a sheet of four cards once and from then on keeps it in step with a model. Input makes a
 * round trip: a field's signal calls a setter of ActiviteitenbladModel, the model emits gewijzigd,
 * and werkBij writes the model's values back into the widgets. That way back must not set off the
 * setters again, so tick boxes are filled with their signals blocked and text fields report typing
 * alone. The model has to exist before the cards are built, and the cards before the first
 * werkBij. Saving goes through the model as well, and the sheet closes once the model has accepted
 * it.
 */
#include "Tarsendo/Agenda/Activiteitenblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Onderdelen/Bladknop.h"
#include "Tarsendo/Onderdelen/Bladkop.h"
#include "Tarsendo/Onderdelen/Blokkaart.h"
#include "Tarsendo/Onderdelen/Datumveld.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Kaartkop.h"
#include "Tarsendo/Onderdelen/Kiesveld.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Rolvlak.h"
#include "Tarsendo/Onderdelen/Stroom.h"
#include "Tarsendo/Onderdelen/Tekstlabel.h"
#include "Tarsendo/Onderdelen/Tekstveld.h"
#include "Tarsendo/Toegang/Vraagkaart.h"
#include "Tarsendo/Venster/Bladhoogte.h"
#include "Tarsendo/Venster/Platform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QCheckBox* vinkje(const QString& tekst) {
    auto* v = new QCheckBox(menutekst(tekst));
    v->setFont(Letters::callout());
    return v;
}

// Sets the tick without letting toggled reach the model. werkBij calls this while it handles a
// change, and a setter such as zetLesvrijVoor emits gewijzigd on each call, so an unblocked tick
// would start werkBij again from within itself.
void zetVinkje(QCheckBox* v, bool aan) {
    const QSignalBlocker stil(v);
    v->setChecked(aan);
}

// A symbol before a text that wraps.
QWidget* metSymbool(const QString& naam, const QColor& kleur, QLabel* label, qreal verhouding) {
    auto* rij = new QWidget;
    auto* lagen = new QHBoxLayout(rij);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(6);
    auto* symbool = new QLabel;
    symbool->setPixmap(Iconen::beeld(naam, kleur, 12, verhouding));
    symbool->setFixedSize(12, 12);
    // Aligned to the top, the symbol stays beside the first line when the label wraps; the stretch
    // of 1 gives the label the rest of the width.
    lagen->addWidget(symbool, 0, Qt::AlignTop);
    lagen->addWidget(label, 1);
    return rij;
}

QWidget* rijVan(const QList<QWidget*>& delen, int tussenruimte) {
    auto* rij = new QWidget;
    auto* lagen = new QHBoxLayout(rij);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(tussenruimte);
    for (QWidget* deel : delen)
        lagen->addWidget(deel);
    // The stretch at the end takes up the spare width, so the parts stay together on the left.
    lagen->addStretch(1);
    return rij;
}

// The pickers carry "no choice" as an empty string, the model as nullopt; this turns the first
// into the second. The way back is the value_or(QString()) in werkBij.
std::optional<QString> ofGeen(const QVariant& waarde) {
    const QString id = waarde.toString();
    return id.isEmpty() ? std::nullopt : std::optional(id);
}

} // namespace

Activiteitenblad* Activiteitenblad::open(Administratie& administratie, std::optional<Activiteit> bestaande,
                                         Activiteit::Soort nieuweSoort, bool voorToonmomenten,
                                         ActiviteitenbladModel::Bewaar bewaar, QWidget* ouder) {
    auto* blad = new Activiteitenblad(administratie, std::move(bestaande), nieuweSoort, voorToonmomenten,
                                      std::move(bewaar), ouder);
    // The sheet deletes itself when it closes, by accept or by reject, so the returned pointer is
    // good only until then. A sheet made directly with the constructor lacks this and stays with
    // its parent or maker.
    blad->setAttribute(Qt::WA_DeleteOnClose);
    // Named with its class because the static open above hides the one of QDialog. It returns at
    // once, so the outcome comes through the callback and not through a return value.
    blad->QDialog::open();
    return blad;
}

int Activiteitenblad::hoogte(std::optional<int> beschikbaar) {
    return bladhoogte(beschikbaar, 420, 900);
}

// The model is made in the initialiser list because the title and all four card builders read from
// it. As a child of the sheet it lives as long as the widgets connected to it.
Activiteitenblad::Activiteitenblad(Administratie& administratie, std::optional<Activiteit> bestaande,
                                   Activiteit::Soort nieuweSoort, bool voorToonmomenten,
                                   ActiviteitenbladModel::Bewaar bewaar, QWidget* ouder)
    : QDialog(ouder)
    , m_model(new ActiviteitenbladModel(administratie, std::move(bestaande), nieuweSoort, voorToonmomenten,
                                        std::move(bewaar), belgischeKalender(), this)) {
    setObjectName(u"activiteitenblad"_s);
    setWindowTitle(m_model->bladtitel());
    Platform::vasteBladmaat(this, breedte, hoogte(Platform::beschikbareBladhoogte()));
    Palet::legPapier(this);

    auto* lagen = new QVBoxLayout(this);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(0);
    m_kop = new Bladkop(m_model->bladtitel());
    lagen->addWidget(m_kop);

    QScrollArea* rol = rolvlak();
    rol->setObjectName(u"kaarten"_s);
    auto* inhoud = new QWidget;
    Palet::legPapier(inhoud);
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(20, 20, 20, 20);
    kolom->setSpacing(14);
    // A braced list is evaluated from left to right, so the cards are built in the order in which
    // they are shown. They are also kept in m_kaarten, where kaart() looks them up by object name.
    for (QWidget* kaart : {watkaart(), wanneerkaart(), waarkaart(), notitiekaart()}) {
        m_kaarten.append(kaart);
        kolom->addWidget(kaart);
    }
    kolom->addStretch(1);
    // The column gets its layout and cards before the scroll area takes it over, as QScrollArea
    // does not show a widget properly whose layout is added later.
    rol->setWidget(inhoud);
    lagen->addWidget(rol, 1);

    m_annuleer = new Bladknop(u"Annuleer"_s);
    m_annuleer->setObjectName(u"annuleer"_s);
    m_bewaarknop = new Bladknop(m_model->knoptekst(), true);
    m_bewaarknop->setObjectName(u"bewaar"_s);
    lagen->addWidget(new Bladvoet({m_annuleer}, {m_bewaarknop}));
    Vraagkaart::standaardknop(this, m_bewaarknop);
    connect(m_annuleer, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_bewaarknop, &QAbstractButton::clicked, this, &Activiteitenblad::bewaar);

    connect(m_model, &ActiviteitenbladModel::gewijzigd, this, &Activiteitenblad::werkBij);
    // The academies, the calendars and the school year can change while the sheet is open. The
    // pickers, the lesson-free boxes and the school year line depend on them, so these signals
    // refresh the sheet just as a change in the model does.
    for (auto signaal : {&Administratie::academiesGewijzigd, &Administratie::eigenagendasGewijzigd,
                         &Administratie::schooljaarGewijzigd})
        connect(&administratie, signaal, this, &Activiteitenblad::werkBij);
    // The first fill: the builders leave the title, the places, the ticks and several lines of
    // text empty, and this call gives them their values and decides which rows show.
    werkBij();
}

// Compares with the object names the builders set, such as "Wat" or "Waar". Another text gives
// nullptr, and so does a call made before the constructor has filled m_kaarten.
QWidget* Activiteitenblad::kaart(const QString& titel) const {
    for (QWidget* k : m_kaarten)
        if (k->objectName() == titel)
            return k;
    return nullptr;
}

QWidget* Activiteitenblad::watkaart() {
    ActiviteitenbladModel* m = m_model;
    auto* kaart = Blokkaart::metKolom(6);
    kaart->setObjectName(u"Wat"_s);
    m_watkolom = kaart->kolom();
    // Remembered so that werkBij can tell whether a change of kind also changes the symbol, and
    // replaces the head only then.
    m_watsymbool = Activiteit::symbool(m->velden().soort);
    m_watkop = new Kaartkop(u"Wat"_s, m_watsymbool);
    m_watkolom->addWidget(m_watkop);

    auto* rijen = new QVBoxLayout;
    rijen->setSpacing(0);
    m_soort =
        new Kiesveld(u"Soort"_s, m->soortkeuzes(), static_cast<int>(m->velden().soort), false, false, true);
    // A piano rehearsal keeps its kind: only the other kinds can be chosen.
    m_soort->setVisible(m->toontSoort());
    rijen->addWidget(m_soort);
    m_titel = Tekstveld::kaalVeld(m->titelprompt());
    m_titel->setObjectName(u"titel"_s);
    // The last argument marks the first row of the card. The title is first when the picker for
    // the kind above it is hidden.
    rijen->addWidget(new Formregel(u"Titel"_s, m_titel, false, !m->toontSoort()));
    m_programma = vinkje(u"Leerlingen spelen hier een programma"_s);
    m_programmarij = new Formregel(u"Programma"_s, m_programma);
    rijen->addWidget(m_programmarij);
    m_agenda = new Kiesveld(u"Agenda"_s, m->agendakeuzes(), m->velden().agendaId.value_or(QString()));
    rijen->addWidget(m_agenda);
    m_watkolom->addLayout(rijen);
    m_watregel = tekstlabel({}, Letters::caption(), Palet::secundair(), true);
    m_watregel->setObjectName(u"watregel"_s);
    m_watkolom->addWidget(m_watregel);

    // The choices carry the kind as an int, put there by soortkeuzes, so it is cast back here. A
    // choice that carried another type would arrive as the wrong kind.
    connect(m_soort, &Kiesveld::gekozen, m,
            [m](const QVariant& w) { m->zetSoort(static_cast<Activiteit::Soort>(w.toInt())); });
    // textEdited fires for typing and not for text set by code, so werkBij can fill this field
    // without calling zetTitel again. The place and the warm-up room rely on the same thing.
    connect(m_titel, &QLineEdit::textEdited, m, &ActiviteitenbladModel::zetTitel);
    connect(m_programma, &QCheckBox::toggled, m, &ActiviteitenbladModel::zetMetProgramma);
    connect(m_agenda, &Kiesveld::gekozen, m, [m](const QVariant& w) { m->zetAgendaId(ofGeen(w)); });
    return kaart;
}

QWidget* Activiteitenblad::wanneerkaart() {
    ActiviteitenbladModel* m = m_model;
    auto* kaart = Blokkaart::metKolom(6);
    kaart->setObjectName(u"Wanneer"_s);
    kaart->kolom()->addWidget(new Kaartkop(u"Wanneer"_s, u"calendar"_s));
    m_wanneerrijen = new QVBoxLayout;
    m_wanneerrijen->setSpacing(0);

    m_datumVolgt = vinkje(u"De datum ligt nog niet vast"_s);
    m_datumVolgtRij = new Formregel(u"Datum volgt"_s, m_datumVolgt, false, true);
    m_wanneerrijen->addWidget(m_datumVolgtRij);
    m_datum = new Datumveld(m->velden().datum, false);
    m_datum->setObjectName(u"datum"_s);
    // Records how the day's row was made. werkBij compares this with the model and makes the row
    // anew when the row above it appears or goes away.
    m_datumEerste = !m->toontDatumVolgt();
    m_datumrij = new Formregel(u"Datum"_s, m_datum, false, m_datumEerste);
    m_wanneerrijen->addWidget(m_datumrij);
    // This field and m_datum edit one and the same moment, the begin, so both report to zetDatum
    // and both are refilled from it.
    m_van = new Datumveld(m->velden().datum, true);
    m_van->setObjectName(u"van"_s);
    m_vanrij = new Formregel(u"Van"_s, m_van);
    m_wanneerrijen->addWidget(m_vanrij);
    m_heleDag = vinkje(u"Duurt de hele dag"_s);
    m_heleDagrij = new Formregel(u"Hele dag"_s, m_heleDag);
    m_wanneerrijen->addWidget(m_heleDagrij);

    // Two fields for one end: m_eindeDag serves a whole-day activity and m_eindeTijd one with
    // hours. werkBij fills both and shows one of them, and both report to zetEinde.
    m_eindeDag = new Optioneeldatumveld(m->velden().einde, false, m->eindeBeginBij());
    m_eindeTijd = new Optioneeldatumveld(m->velden().einde, true, m->eindeBeginBij());
    auto* einde = new QWidget;
    auto* eindlagen = new QHBoxLayout(einde);
    eindlagen->setContentsMargins(0, 0, 0, 0);
    eindlagen->addWidget(m_eindeDag);
    eindlagen->addWidget(m_eindeTijd);
    eindlagen->addStretch(1);
    m_eindrij = new Formregel(m->eindlabel(), einde);
    m_eindrij->setObjectName(u"einde"_s);
    m_wanneerrijen->addWidget(m_eindrij);

    // Stays empty here. toonLesvrij fills it, as the number of boxes depends on the academies and
    // on the chosen academy.
    m_lesvrij = new QWidget;
    // Long academy names go on to a next line instead of widening the sheet.
    auto* lesvrijlagen = new Stroom(14, m_lesvrij);
    lesvrijlagen->setContentsMargins(0, 0, 0, 0);
    m_lesvrijrij = new Formregel(u"Lesvrij"_s, m_lesvrij);
    m_wanneerrijen->addWidget(m_lesvrijrij);

    m_herinnering = vinkje(u"Herinner me vanaf"_s);
    // The field needs a moment even without a reminder, so it then starts at the begin of the
    // activity and werkBij keeps it hidden.
    m_herinnerOp = new Datumveld(m->velden().herinnerOp.value_or(m->velden().datum), false);
    m_herinneringrij = new Formregel(u"Herinnering"_s, rijVan({m_herinnering, m_herinnerOp}, 10));
    m_wanneerrijen->addWidget(m_herinneringrij);
    kaart->kolom()->addLayout(m_wanneerrijen);

    auto* fout = tekstlabel(u"Het einde ligt vóór het begin."_s, Letters::caption(), Palet::oranje(), true);
    m_eindeVoorBegin = metSymbool(u"exclamationmark.triangle"_s, Palet::oranje(), fout, devicePixelRatioF());
    m_eindeVoorBegin->setObjectName(u"eindeVoorBegin"_s);
    kaart->kolom()->addWidget(m_eindeVoorBegin);
    m_schooljaar = tekstlabel({}, Letters::caption(), Palet::secundair(), true);
    m_schooljaar->setObjectName(u"schooljaar"_s);
    kaart->kolom()->addWidget(m_schooljaar);

    connect(m_datumVolgt, &QCheckBox::toggled, m, &ActiviteitenbladModel::zetDatumVolgt);
    connect(m_datum, &Datumveld::waardeGewijzigd, m, &ActiviteitenbladModel::zetDatum);
    connect(m_van, &Datumveld::waardeGewijzigd, m, &ActiviteitenbladModel::zetDatum);
    connect(m_heleDag, &QCheckBox::toggled, m, &ActiviteitenbladModel::zetHeleDag);
    connect(m_eindeDag, &Optioneeldatumveld::waardeGewijzigd, m, &ActiviteitenbladModel::zetEinde);
    connect(m_eindeTijd, &Optioneeldatumveld::waardeGewijzigd, m, &ActiviteitenbladModel::zetEinde);
    connect(m_herinnering, &QCheckBox::toggled, m, &ActiviteitenbladModel::zetHerinnering);
    connect(m_herinnerOp, &Datumveld::waardeGewijzigd, m, &ActiviteitenbladModel::zetHerinnerOp);
    return kaart;
}

QWidget* Activiteitenblad::waarkaart() {
    ActiviteitenbladModel* m = m_model;
    auto* kaart = Blokkaart::metKolom(6);
    kaart->setObjectName(u"Waar"_s);
    kaart->kolom()->addWidget(new Kaartkop(u"Waar"_s, u"mappin.and.ellipse"_s));
    auto* rijen = new QVBoxLayout;
    rijen->setSpacing(0);
    m_plaats = Tekstveld::kaalVeld(u"Grote zaal"_s);
    m_plaats->setObjectName(u"plaats"_s);
    rijen->addWidget(new Formregel(u"Plaats"_s, m_plaats, false, true));
    m_inspeellokaal = Tekstveld::kaalVeld(u"Bijvoorbeeld: lokaal 3A10"_s);
    m_inspeellokaal->setObjectName(u"inspeellokaal"_s);
    m_inspeelrij = new Formregel(u"Inspeellokaal"_s, m_inspeellokaal);
    rijen->addWidget(m_inspeelrij);
    m_academie = new Kiesveld(u"Academie"_s, m->academiekeuzes(), m->velden().academieId.value_or(QString()));
    rijen->addWidget(m_academie);
    kaart->kolom()->addLayout(rijen);
    // With one academy a line stands in the place of the picker.
    auto* lijn = new Balklijn;
    // No member points to this line; werkBij finds it by this name, so the two texts must stay
    // equal.
    lijn->setObjectName(u"academielijn"_s);
    kaart->kolom()->addWidget(lijn);

    connect(m_plaats, &QLineEdit::textEdited, m, &ActiviteitenbladModel::zetPlaats);
    connect(m_inspeellokaal, &QLineEdit::textEdited, m, &ActiviteitenbladModel::zetInspeellokaal);
    connect(m_academie, &Kiesveld::gekozen, m, [m](const QVariant& w) { m->zetAcademieId(ofGeen(w)); });
    return kaart;
}

QWidget* Activiteitenblad::notitiekaart() {
    ActiviteitenbladModel* m = m_model;
    auto* kaart = Blokkaart::metKolom(10);
    kaart->setObjectName(u"Notitie"_s);
    kaart->kolom()->addWidget(new Kaartkop(u"Notitie"_s, u"text.alignleft"_s));
    m_notitie = new QPlainTextEdit;
    m_notitie->setObjectName(u"notitie"_s);
    m_notitie->setPlaceholderText(u"Wat je erbij wilt onthouden"_s);
    m_notitie->setFont(Letters::callout());
    // Tab moves on to the next field instead of putting a tab in the note.
    m_notitie->setTabChangesFocus(true);
    m_notitie->document()->setDocumentMargin(8);
    m_notitie->setStyleSheet(u"QPlainTextEdit { background: %1; border: none; border-radius: 8px; }"_s.arg(
        Palet::achtergrond().name(QColor::HexArgb)));
    // Filled before textChanged is connected, so the existing note does not come back as a change.
    // werkBij leaves this text alone, which keeps the cursor in place while someone types.
    m_notitie->setPlainText(m->velden().notitie);
    kaart->kolom()->addWidget(m_notitie);
    m_notitieThuis = vinkje(ActiviteitenbladModel::notitieThuistekst);
    m_notitieThuis->setObjectName(u"notitieThuis"_s);
    kaart->kolom()->addWidget(m_notitieThuis);
    m_notitieregel = tekstlabel({}, Letters::caption(), Palet::secundair(), true);
    m_notitieregel->setObjectName(u"notitieregel"_s);
    kaart->kolom()->addWidget(m_notitieregel);

    // The signal carries no text, so the note is read from the field itself. The height is
    // adjusted first, then the model hears of the new text.
    connect(m_notitie, &QPlainTextEdit::textChanged, this, [this] {
        pasNotitieAan();
        m_model->zetNotitie(m_notitie->toPlainText());
    });
    connect(m_notitieThuis, &QCheckBox::toggled, m, &ActiviteitenbladModel::zetNotitieThuis);
    // Gives the field its first height. It has to come after the font, the margin and the text are
    // set, as the height follows from all three.
    pasNotitieAan();
    return kaart;
}

void Activiteitenblad::pasNotitieAan() {
    // From two to five lines, following what is typed.
    const int regel = QFontMetrics(m_notitie->font()).lineSpacing();
    const int regels = std::clamp(int(m_notitie->document()->lineCount()), 2, 5);
    // The 2 * 8 is the document margin set in notitiekaart, above and below, with 4 pixels to
    // spare. At a line spacing of 18, a note of three lines becomes 3 * 18 + 16 + 4 = 74 high; an
    // empty one counts as two lines and gets 56, one of nine lines counts as five and gets 110.
    m_notitie->setFixedHeight(regels * regel + 2 * 8 + 4);
}

// Writes the whole state of the model to the widgets, whatever it was that changed. It runs on
// each keystroke in the title, so it must be cheap to repeat, and parts that have to be rebuilt
// are first compared with what is there.
void Activiteitenblad::werkBij() {
    const ActiviteitenbladModel& m = *m_model;
    const ActiviteitenbladModel::Velden& v = m.velden();
    m_kop->titel()->setText(m.bladtitel());
    setWindowTitle(m.bladtitel());

    // Wat
    if (const QString symbool = Activiteit::symbool(v.soort); symbool != m_watsymbool) {
        m_watsymbool = symbool;
        QWidget* nieuw = new Kaartkop(u"Wat"_s, symbool);
        // replaceWidget hands back the layout item of the old head and leaves the old widget
        // alive, so both are deleted here. This can be done at once, because the head sends none
        // of the signals that lead to werkBij.
        delete m_watkolom->replaceWidget(m_watkop, nieuw);
        delete m_watkop;
        m_watkop = nieuw;
    }
    m_soort->zetSelectie(static_cast<int>(v.soort));
    Tekstveld::zetTekst(m_titel, v.titel);
    m_titel->setPlaceholderText(m.titelprompt());
    m_programmarij->setVisible(m.toontProgramma());
    zetVinkje(m_programma, v.metProgramma);
    m_agenda->setVisible(m.toontAgenda());
    // The choices are renewed before the selection, so the id is set against the current calendars
    // and not against the old list.
    m_agenda->zetKeuzes(m.agendakeuzes());
    m_agenda->zetSelectie(v.agendaId.value_or(QString()));
    // Away for a typed title, the line keeps its room with the text it would have.
    const std::optional<QString> watregel = m.watregel();
    const std::optional<QString> ruimte = m.watregelruimte();
    zetTekst(m_watregel, watregel.value_or(ruimte.value_or(QString())));
    // With a typed title on a kind that always has a programme, watregel is empty but
    // watregelruimte is not: the line is hidden and keeps its height, so the cards below do not
    // jump. When both are empty no room is kept. The policy is a copy, so it has to be set again
    // after the change.
    QSizePolicy beleid = m_watregel->sizePolicy();
    beleid.setRetainSizeWhenHidden(ruimte.has_value());
    m_watregel->setSizePolicy(beleid);
    m_watregel->setVisible(watregel.has_value());

    // Wanneer
    m_datumVolgtRij->setVisible(m.toontDatumVolgt());
    zetVinkje(m_datumVolgt, v.datumVolgt);
    if (m_datumEerste != !m.toontDatumVolgt()) {
        // The day's row is the first only without the row above it: made anew around the same field.
        m_datumEerste = !m.toontDatumVolgt();
        // The new row takes over m_datum before the old row is deleted. In the other order the
        // field would go with its old parent.
        auto* nieuw = new Formregel(u"Datum"_s, m_datum, false, m_datumEerste);
        delete m_wanneerrijen->replaceWidget(m_datumrij, nieuw);
        delete m_datumrij;
        m_datumrij = nieuw;
    }
    const bool datum = m.toontDatum();
    m_datumrij->setVisible(datum);
    // No blocker is needed for the begin: zetDatum does nothing when it gets the moment the model
    // already holds.
    m_datum->zetWaarde(v.datum);
    m_vanrij->setVisible(datum && !v.heleDag);
    m_van->zetWaarde(v.datum);
    m_heleDagrij->setVisible(datum);
    zetVinkje(m_heleDag, v.heleDag);
    m_eindrij->setVisible(datum);
    m_eindrij->label()->setText(m.eindlabel());
    m_eindrij->zetFout(m.eindeVoorBegin());
    for (Optioneeldatumveld* veld : {m_eindeDag, m_eindeTijd}) {
        const QSignalBlocker stil(veld);
        veld->zetWaarde(v.einde);
        veld->zetBeginBij(m.eindeBeginBij());
    }
    m_eindeDag->setVisible(v.heleDag);
    m_eindeTijd->setVisible(!v.heleDag);
    m_lesvrijrij->setVisible(datum && v.heleDag);
    toonLesvrij();
    m_herinneringrij->setVisible(datum);
    zetVinkje(m_herinnering, v.herinnerOp.has_value());
    m_herinnerOp->setVisible(v.herinnerOp.has_value());
    {
        // Without a reminder the field gets the begin of the activity. If that were reported,
        // zetHerinnerOp would take it as a chosen day and switch the reminder on.
        const QSignalBlocker stil(m_herinnerOp);
        m_herinnerOp->zetWaarde(v.herinnerOp.value_or(v.datum));
    }
    // The warning needs a known date as well: with the date still to follow, the row for the end
    // is hidden too.
    m_eindeVoorBegin->setVisible(datum && m.eindeVoorBegin());
    const std::optional<QString> jaar = m.schooljaarmelding();
    m_schooljaar->setText(jaar.value_or(QString()));
    m_schooljaar->setVisible(jaar.has_value());

    // Waar
    m_inspeelrij->setVisible(m.toontInspeellokaal());
    Tekstveld::zetTekst(m_plaats, v.plaats);
    Tekstveld::zetTekst(m_inspeellokaal, v.inspeellokaal);
    m_academie->setVisible(m.toontAcademie());
    m_academie->zetKeuzes(m.academiekeuzes());
    m_academie->zetSelectie(v.academieId.value_or(QString()));
    if (auto* lijn = findChild<Balklijn*>(u"academielijn"_s))
        lijn->setVisible(!m.toontAcademie());

    // Notitie
    zetVinkje(m_notitieThuis, v.notitieThuis);
    m_notitieregel->setText(m.notitieregel().value_or(QString()));
    m_notitieregel->setVisible(m.notitieregel().has_value());

    m_bewaarknop->setEnabled(m.kanBewaren());
}

// Rebuilds the boxes when their make-up changes and otherwise sets just their ticks. The make-up
// is written as one text: "een" for a single box, or "per" followed by a line with id and name for
// each academy. Ticks are not part of it, so clicking a box does not rebuild the row.
// m_lesvrijvorm starts empty, which makes the first call build.
void Activiteitenblad::toonLesvrij() {
    const ActiviteitenbladModel& m = *m_model;
    const QList<ActiviteitenbladModel::Academievinkje> vinkjes = m.academievinkjes();
    QString vorm = m.lesvrijPerAcademie() ? u"per"_s : u"een"_s;
    if (m.lesvrijPerAcademie())
        for (const ActiviteitenbladModel::Academievinkje& v : vinkjes)
            vorm += u'\n' + v.id + u'\t' + v.naam;
    if (vorm != m_lesvrijvorm) {
        m_lesvrijvorm = vorm;
        // Rebuilt later than now: the box that asked for it may be among them.
        QLayout* lagen = m_lesvrij->layout();
        // Emptied before the boxes go, so that the loop at the end sees the new ones and no
        // pointer to a box on its way out.
        m_lesvrijvakken.clear();
        while (QLayoutItem* item = lagen->takeAt(0)) {
            if (QWidget* w = item->widget()) {
                // deleteLater waits for the event loop; hidden now, the old box is not seen next
                // to the new ones in the meantime.
                w->hide();
                w->deleteLater();
            }
            delete item;
        }
        ActiviteitenbladModel* model = m_model;
        if (m.lesvrijPerAcademie()) {
            lagen->addWidget(tekstlabel(u"Geen les bij"_s, Letters::callout(), Palet::secundair()));
            for (const ActiviteitenbladModel::Academievinkje& v : vinkjes) {
                QCheckBox* vak = vinkje(ingekort(v.naam));
                // The id travels with the box, as the loop below reads it back to find the tick
                // that belongs to it.
                vak->setProperty("academie", v.id);
                // Copied for the lambda, because the list of ticks is local and gone by the time
                // someone clicks.
                const QString id = v.id;
                connect(vak, &QCheckBox::toggled, model,
                        [model, id](bool aan) { model->zetLesvrijVoor(id, aan); });
                lagen->addWidget(vak);
                m_lesvrijvakken.append(vak);
            }
        } else {
            QCheckBox* vak = vinkje(u"Geen les op deze dag(en)"_s);
            connect(vak, &QCheckBox::toggled, model, &ActiviteitenbladModel::zetLesvrij);
            lagen->addWidget(vak);
            m_lesvrijvakken.append(vak);
        }
    }
    for (QCheckBox* vak : std::as_const(m_lesvrijvakken)) {
        const QString id = vak->property("academie").toString();
        // The single box has no academy property, so its id is empty and it keeps this value. A
        // box with an id takes the tick of its own academy.
        bool aan = m.velden().lesvrij;
        for (const ActiviteitenbladModel::Academievinkje& v : vinkjes)
            if (!id.isEmpty() && v.id == id)
                aan = v.aan;
        zetVinkje(vak, aan);
    }
}

// The model refuses when the title is missing or when it has already saved, and the sheet then
// stays open. accept closes it after the record has been handed over.
void Activiteitenblad::bewaar() {
    if (m_model->bewaar())
        accept();
}
