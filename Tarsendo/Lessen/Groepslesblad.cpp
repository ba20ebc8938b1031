#include "Tarsendo/Lessen/Groepslesblad.h"
#include "Tarsendo/Lessen/Bibliotheekschuif.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Voorkeuren.h"
#include "Tarsendo/Bibliotheek/Bibliotheekkolom.h"
#include "Tarsendo/Leerlingen/Leerlingkaart.h"
#include "Tarsendo/Lesmail/Groepsmailblad.h"
#include "Tarsendo/Lessen/Afgelastbanner.h"
#include "Tarsendo/Lessen/Groepsleden.h"
#include "Tarsendo/Lessen/Groepslesbladkop.h"
#include "Tarsendo/Lessen/Groepslesbladmodel.h"
#include "Tarsendo/Lessen/Herinneringsbanner.h"
#include "Tarsendo/Lessen/Lesblad.h"
#include "Tarsendo/Lessen/Lesbladbalk.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Lessen/Lesmateriaal.h"
#include "Tarsendo/Lessen/MaakTekeningPng.h"
#include "Tarsendo/Onderdelen/EigenReden.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Onderdelen/Tekstvak.h"
#include "Tarsendo/Onderdelen/VersleepbareKolom.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Veld = Groepslesbladmodel::Veld;

QCoro::Task<std::optional<QByteArray>> geenBeeld() {
    co_return std::nullopt;
}

Lesveld lesveld(Veld veld, const QString& tekst) {
    const Groepslesbladmodel::Veldtekst t = Groepslesbladmodel::veldtekst(veld);
    return Lesveld{t.label, tekst, t.symbool, t.uitleg, t.aanzet};
}

} // namespace

Groepslesblad::Groepslesblad(Administratie& administratie, Lesuur lesuur, QDateTime datum, Les les,
                             Acties acties, Voorkeuren& voorkeuren, Opnamebalie* balie, QWidget* ouder,
                             Wekker& wekker, Kalender kalender)
    : QWidget(ouder)
    , m_administratie(administratie)
    , m_lesuur(std::move(lesuur))
    , m_acties(std::move(acties))
    , m_voorkeuren(voorkeuren)
    , m_staat(std::make_unique<Lesbladstaat>(administratie, Les::groepsinschrijvingId(m_lesuur.id), datum,
                                             std::move(les), balie, nullptr, wekker))
    , m_model(std::make_unique<Groepslesbladmodel>(*m_staat, m_lesuur, std::move(kalender))) {
    setObjectName(u"groepslesblad"_s);
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);

    // The main column on the sheet colour: header, scrolling content, and the bar at the foot.
    auto* hoofd = new QWidget;
    Palet::legPapier(hoofd);
    auto* kolom = new QVBoxLayout(hoofd);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);

    m_kop = new Groepslesbladkop(*m_model);
    m_kop->setMaximumWidth(Lesblad::grootsteInhoud);
    auto* koprij = new QHBoxLayout;
    koprij->setSpacing(0);
    koprij->addWidget(m_kop, 1);
    koprij->addStretch(0);
    kolom->addLayout(koprij);
    connect(m_kop, &Groepslesbladkop::dagGevraagd, this, [this](const QDateTime& dag) {
        if (m_acties.naarDag)
            m_acties.naarDag(dag);
    });

    m_rolvlak = new QScrollArea;
    m_rolvlak->setObjectName(u"groepslesbladrol"_s);
    m_rolvlak->setFrameShape(QFrame::NoFrame);
    m_rolvlak->setWidgetResizable(true);
    m_rolvlak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rolvlak->viewport()->setAutoFillBackground(false);
    auto* houder = new QWidget;
    houder->setAutoFillBackground(false);
    auto* houderrij = new QHBoxLayout(houder);
    houderrij->setContentsMargins(0, 0, 0, 0);
    houderrij->setSpacing(0);
    m_inhoudsvak = maakInhoud(voorkeuren);
    houderrij->addWidget(m_inhoudsvak, 1);
    houderrij->addStretch(0);
    m_rolvlak->setWidget(houder);
    m_inhoudsvak->installEventFilter(this);
    kolom->addWidget(m_rolvlak, 1);

    QPointer<Groepslesbladmodel> model(m_model.get());
    m_balk = new Lesbladbalk(Lesbladbalk::Bron{
        .afgelast = [model] { return model && model->afgelast(); },
        .mails = [model] { return model ? model->mails() : QList<Les::Verstuurd>(); },
        .wachtreden = [model] { return model ? model->administratie().wachtreden() : std::nullopt; },
        .kiesReden =
            [model](Les::Afgelasting::Reden reden) {
                if (model)
                    model->kiesReden(reden);
            },
        .redenen = Groepslesbladmodel::redenen(),
        .volgtOnline = {},
        .metJaarplan = m_model->heeftJaarplan(),
        .jaarplanhulp = jaarplanhulp,
        .mailhulp = mailhulp,
        .kalender = m_model->kalender()});
    m_balk->zetJaarplan([this] {
        if (m_acties.jaarplan)
            m_acties.jaarplan();
    });
    m_balk->zetHulp(m_acties.hulp, m_acties.ruimteVoorHulpknop);
    kolom->addWidget(m_balk);
    connect(m_balk, &Lesbladbalk::andereRedenGevraagd, this, &Groepslesblad::vraagEigenReden);
    connect(m_balk, &Lesbladbalk::mailGevraagd, this, &Groepslesblad::toonMail);
    rij->addWidget(hoofd, 1);

    // The library column on the trailing side; works dropped from it go to this group lesson.
    auto* bibliotheek = new Bibliotheekkolom(administratie, std::nullopt, m_staat.get(), m_lesuur, [this] {
        if (m_acties.naarBibliotheek)
            m_acties.naarBibliotheek();
    });
    m_bibliotheek = new VersleepbareKolom(bibliotheek, Lesblad::bibliotheekbreedte(voorkeuren),
                                          Lesblad::kleinsteBibliotheek, Lesblad::grootsteBibliotheek,
                                          VersleepbareKolom::Rand::leading);
    m_bibliotheek->setObjectName(u"bibliotheekkolom"_s);
    new Bibliotheekschuif(*m_bibliotheek, voorkeuren, *this,
                          [this](bool getoond) { m_materiaal->zetBibliotheekGetoond(getoond); });
    rij->addWidget(m_bibliotheek);

    connect(m_model.get(), &Groepslesbladmodel::gewijzigd, this, [this] {
        m_afgelast->toon();
        m_herinnering->toon();
        m_balk->toon();
        toonTeksten();
    });
}

Groepslesblad::~Groepslesblad() {
    m_staat->verdwijnt();
    // The blocks read the model until they go; they go first.
    if (m_blad)
        delete m_blad;
    delete layout();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QWidget* Groepslesblad::maakInhoud(Voorkeuren& voorkeuren) {
    auto* vak = new QWidget;
    vak->setObjectName(u"inhoudsvak"_s);
    vak->setMaximumWidth(Lesblad::grootsteInhoud);
    auto* buiten = new QVBoxLayout(vak);
    buiten->setContentsMargins(26, 8, 26, 26);
    buiten->setSpacing(0);
    auto* binnen = new QWidget;
    m_lagen = new QVBoxLayout(binnen);
    m_lagen->setContentsMargins(0, 0, 0, 0);
    m_lagen->setSpacing(22);
    buiten->addWidget(binnen);
    buiten->addStretch(1);

    Groepslesbladmodel* model = m_model.get();
    m_afgelast = new Afgelastbanner(Afgelastbanner::Bron{
        [model] { return model->afgelast(); }, [model] { return model->afgelastOmschrijving(); },
        [model](Les::Afgelasting::Reden reden) { model->kiesReden(reden); },
        [model] { model->gingTochDoor(); }, Groepslesbladmodel::redenen()});
    connect(m_afgelast, &Afgelastbanner::andereRedenGevraagd, this, &Groepslesblad::vraagEigenReden);
    m_lagen->addWidget(m_afgelast);
    m_herinnering = new Herinneringsbanner(Herinneringsbanner::Bron{
        [model] { return model->toontHerinnering(); }, [model] { return model->herinneringskop(); },
        [model] { return model->herinnering(); }, [model] { model->verbergHerinnering(); }});
    m_lagen->addWidget(m_herinnering);

    maakRijen(Groepslesbladmodel::naastElkaar(m_bladbreedte));

    m_leden = new Groepsleden(*m_model, voorkeuren);
    connect(m_leden, &Groepsleden::kaartGevraagd, this, &Groepslesblad::toonKaart);
    m_lagen->addWidget(m_leden);

    m_materiaal =
        new Lesmateriaal(m_administratie, *m_staat, voorkeuren, QString(), std::nullopt, m_lesuur.id);
    m_materiaal->zetNaastElkaar(Groepslesbladmodel::naastElkaar(m_bladbreedte));
    connect(m_materiaal, &Lesmateriaal::toonBibliotheekGevraagd, this,
            [this] { Lesblad::zetToonBibliotheek(m_voorkeuren, true); });
    m_lagen->addSpacing(4);
    m_lagen->addWidget(m_materiaal);
    return vak;
}

void Groepslesblad::maakRijen(bool naastElkaar) {
    // The box being typed in, to give it back its focus and cursor in the new row.
    int focusVak = -1;
    int positie = 0;
    Veldenpaar* oude[2] = {m_eersteRij, m_tweedeRij};
    for (int rij = 0; rij < 2; ++rij)
        for (int plaats = 0; oude[rij] && plaats < 2; ++plaats) {
            Tekstvak* vak = plaats == 0 ? oude[rij]->linkervak() : oude[rij]->rechtervak();
            if (vak->editor()->hasFocus()) {
                focusVak = rij * 2 + plaats;
                positie = vak->editor()->textCursor().position();
            }
        }

    QScopedValueRollback bezig(m_toont, true);
    m_eersteRij = new Veldenpaar(lesveld(Veld::lesinhoud, m_model->tekst(Veld::lesinhoud)),
                                 lesveld(Veld::opdrachten, m_model->tekst(Veld::opdrachten)), naastElkaar,
                                 Veldstijl::kaart, m_voorkeuren, Groepslesbladmodel::inhoudSleutel,
                                 Groepslesbladmodel::inhoudHoogte);
    m_tweedeRij = new Veldenpaar(lesveld(Veld::opTeVolgen, m_model->tekst(Veld::opTeVolgen)),
                                 lesveld(Veld::herinnering, m_model->tekst(Veld::herinnering)), naastElkaar,
                                 Veldstijl::rustig, m_voorkeuren, Groepslesbladmodel::opmerkingenSleutel,
                                 Groepslesbladmodel::opmerkingenHoogte);
    const auto typ = [this](Veld veld) {
        return [this, veld](const QString& tekst) {
            if (!m_toont)
                m_model->zetTekst(veld, tekst);
        };
    };
    connect(m_eersteRij, &Veldenpaar::linksGewijzigd, this, typ(Veld::lesinhoud));
    connect(m_eersteRij, &Veldenpaar::rechtsGewijzigd, this, typ(Veld::opdrachten));
    connect(m_tweedeRij, &Veldenpaar::linksGewijzigd, this, typ(Veld::opTeVolgen));
    connect(m_tweedeRij, &Veldenpaar::rechtsGewijzigd, this, typ(Veld::herinnering));

    Veldenpaar* nieuwe[2] = {m_eersteRij, m_tweedeRij};
    for (int rij = 0; rij < 2; ++rij) {
        if (oude[rij]) {
            m_lagen->insertWidget(m_lagen->indexOf(oude[rij]), nieuwe[rij]);
            delete oude[rij];
        } else {
            m_lagen->addWidget(nieuwe[rij]);
        }
    }
    if (focusVak >= 0) {
        Veldenpaar* rij = nieuwe[focusVak / 2];
        QPlainTextEdit* editor = (focusVak % 2 == 0 ? rij->linkervak() : rij->rechtervak())->editor();
        QTextCursor cursor(editor->document());
        cursor.setPosition(std::min(positie, editor->document()->characterCount() - 1));
        editor->setTextCursor(cursor);
        editor->setFocus();
    }
}

void Groepslesblad::toonTeksten() {
    QScopedValueRollback bezig(m_toont, true);
    // Only a text that differs is set: the box being typed in keeps its cursor.
    m_eersteRij->linkervak()->zetTekst(m_model->tekst(Veld::lesinhoud));
    m_eersteRij->rechtervak()->zetTekst(m_model->tekst(Veld::opdrachten));
    m_tweedeRij->linkervak()->zetTekst(m_model->tekst(Veld::opTeVolgen));
    m_tweedeRij->rechtervak()->zetTekst(m_model->tekst(Veld::herinnering));
}

void Groepslesblad::zetBladbreedte(double bladbreedte) {
    const bool was = Groepslesbladmodel::naastElkaar(m_bladbreedte);
    m_bladbreedte = bladbreedte;
    const bool naast = Groepslesbladmodel::naastElkaar(bladbreedte);
    if (naast == was)
        return;
    maakRijen(naast);
    m_materiaal->zetNaastElkaar(naast);
}

void Groepslesblad::zetHulp(std::function<void()> hulp, int ruimteVoorHulpknop) {
    m_acties.hulp = hulp;
    m_acties.ruimteVoorHulpknop = ruimteVoorHulpknop;
    m_balk->zetHulp(std::move(hulp), ruimteVoorHulpknop);
}

QString Groepslesblad::bibliotheekhulp(bool getoond) {
    return getoond ? u"Verberg de bibliotheek"_s
                   : u"Toon de bibliotheek om een werk naar de groepsles te slepen"_s;
}

void Groepslesblad::presenteer(QDialog* blad) {
    if (m_blad && m_blad != blad)
        m_blad->close();
    m_blad = blad;
}

void Groepslesblad::vraagEigenReden() {
    QPointer<Groepslesbladmodel> model(m_model.get());
    presenteer(EigenReden::open(
        this,
        [model](const QString& tekst) {
            if (model)
                model->zetEigenReden(tekst);
        },
        m_model->eigenReden()));
}

void Groepslesblad::toonMail() {
    QPointer<Administratie> administratie(&m_administratie);
    QPointer<Lesbladstaat> staat(m_staat.get());
    QPointer<Groepslesbladmodel> model(m_model.get());
    Groepsmailblad::Tekeningbeeld beeld = [administratie, staat](QString tekeningId) {
        if (!administratie || !staat)
            return geenBeeld();
        return maakTekeningPng(*administratie, staat->les().id, std::move(tekeningId), 2.0);
    };
    Groepsmailblad::BewaarBericht bewaar = [model](const QString& tekst) {
        if (model)
            model->zetMailbericht(tekst);
    };
    presenteer(
        Groepsmailblad::open(m_administratie, m_lesuur, *m_staat, std::move(beeld), std::move(bewaar), this));
}

void Groepslesblad::toonKaart(const Leerling& leerling) {
    if (!m_acties.naarFiche) {
        presenteer(Leerlingkaart::open(m_administratie, leerling, {}, this));
        return;
    }
    auto kaart = std::make_shared<QPointer<QDialog>>();
    std::function<void()> naarFiche = [kaart, naar = m_acties.naarFiche, id = leerling.id] {
        if (*kaart)
            (*kaart)->close();
        naar(id);
    };
    presenteer(Leerlingkaart::open(m_administratie, leerling, naarFiche, this));
    *kaart = m_blad;
}

void Groepslesblad::showEvent(QShowEvent* gebeurtenis) {
    QWidget::showEvent(gebeurtenis);
    // Works of the lesson join the group's repertoire each time the sheet comes into view.
    if (!gebeurtenis->spontaneous())
        m_model->voegWerkenToeAanRepertoire();
    if (m_begonnen)
        return;
    m_begonnen = true;
    m_staat->begin();
    // Saves at once when the sheet or its window hides, closes or stops being active.
    m_staat->volg(this);
    if (window() != this)
        m_staat->volg(window());
}

bool Groepslesblad::eventFilter(QObject* object, QEvent* gebeurtenis) {
    // The content frame's width, margins included, lays out the pairs of blocks.
    if (object == m_inhoudsvak && gebeurtenis->type() == QEvent::Resize)
        zetBladbreedte(static_cast<QResizeEvent*>(gebeurtenis)->size().width());
    return QWidget::eventFilter(object, gebeurtenis);
}
