/*
 * Puts the sheet of one group lesson together. The base class is given a factory for the model,
 * and the constructor then hands it a header, a content column and an action bar, which reach the
 * model through small callbacks instead of knowing this class. When the model reports a change,
 * the banners, the bar and the text rows are refreshed from here; the header and the member rows
 * listen to the model themselves. The width of the sheet decides whether the text rows and the
 * material stand side by side, and they are laid out again only when that answer changes.
 */
#include "Tarsendo/Lessen/Groepslesblad.h"

#include "Kern/Administratie/Administratie.h"
#include "Tarsendo/Lesmail/Groepsmailblad.h"
#include "Tarsendo/Lessen/Afgelastbanner.h"
#include "Tarsendo/Lessen/Groepsleden.h"
#include "Tarsendo/Lessen/Groepslesbladkop.h"
#include "Tarsendo/Lessen/Groepslesbladmodel.h"
#include "Tarsendo/Lessen/Herinneringsbanner.h"
#include "Tarsendo/Lessen/Lesbladbalk.h"
#include "Tarsendo/Lessen/Lesbladstaat.h"
#include "Tarsendo/Lessen/Lesmateriaal.h"
#include "Tarsendo/Lessen/Lesveldrijen.h"
#include "Tarsendo/Onderdelen/Portaalzin.h"

#include <QPointer>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Veld = Groepslesbladmodel::Veld;

// The assignments' help names the portal, as it holds on this computer.
Lesveld lesveld(Veld veld, const Administratie& administratie) {
    const Groepslesbladmodel::Veldtekst t = Groepslesbladmodel::veldtekst(veld);
    const QString uitleg = veld == Veld::opdrachten ? Portaalzin::waar(t.uitleg, &administratie) : t.uitleg;
    return Lesveld{t.label, {}, t.symbool, uitleg, t.aanzet};
}

} // namespace

Groepslesblad::Groepslesblad(Administratie& administratie, Lesuur lesuur, QDateTime datum, Les les,
                             Acties acties, Voorkeuren& voorkeuren, Opnamebalie* balie, QWidget* ouder,
                             Wekker& wekker, Kalender kalender)
    : Lesbladbasis(administratie, Les::groepsinschrijvingId(lesuur.id), datum, std::move(les),
                   std::move(acties), voorkeuren, balie, ouder, wekker,
                   [&](Lesbladstaat& staat) {
                       // The factory copies lesuur and must run while the base class is being
                       // built: after that m_lesuur takes over the contents of the parameter, and
                       // the references captured here end with the constructor.
                       return std::make_unique<Groepslesbladmodel>(staat, lesuur, std::move(kalender));
                   })
    , m_lesuur(std::move(lesuur)) {
    m_kop = new Groepslesbladkop(model());
    // The content has to exist before bouw() and the connection at the end, since their lambdas
    // use m_materiaal, m_afgelast, m_herinnering and m_rijen without a null check.
    QWidget* inhoud = maakInhoud();

    // A QPointer turns null once the model is destroyed. A bar that still asks something then gets
    // false, an empty list or nullopt, and a chosen reason is dropped.
    QPointer<Groepslesbladmodel> model(&this->model());
    // The state of the lesson is asked through callbacks, so each toon() of the bar can read it
    // afresh; the reasons, the calendar and whether there is a year plan are taken once, here.
    auto* balk = new Lesbladbalk(Lesbladbalk::Bron{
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
        .metJaarplan = model->heeftJaarplan(),
        .jaarplanhulp = jaarplanhulp,
        .mailhulp = mailhulp,
        .kalender = model->kalender()});
    connect(balk, &Lesbladbalk::mailGevraagd, this, &Groepslesblad::toonMail);

    bouw(Delen{.naam = u"groepslesblad"_s,
               .kop = m_kop,
               .inhoud = inhoud,
               .balk = balk,
               .inschrijving = std::nullopt,
               .groep = m_lesuur,
               .bibliotheekGetoond = [this](bool getoond) { m_materiaal->zetBibliotheekGetoond(getoond); }});

    connect(&this->model(), &Groepslesbladmodel::gewijzigd, this, [this] {
        m_afgelast->toon();
        m_herinnering->toon();
        this->balk()->toon();
        m_rijen->toon();
    });
}

Groepslesbladmodel& Groepslesblad::model() const {
    // The frame holds the model this sheet made.
    return static_cast<Groepslesbladmodel&>(basismodel());
}

QWidget* Groepslesblad::maakInhoud() {
    auto* binnen = new QWidget;
    auto* lagen = new QVBoxLayout(binnen);
    lagen->setContentsMargins(0, 0, 0, 0);
    lagen->setSpacing(22);

    Groepslesbladmodel* model = &this->model();
    // Unlike those of the bar, these callbacks hold the model as a plain pointer, so they may be
    // called only while it exists.
    m_afgelast = new Afgelastbanner(Afgelastbanner::Bron{
        [model] { return model->afgelast(); }, [model] { return model->afgelastOmschrijving(); },
        [model](Les::Afgelasting::Reden reden) { model->kiesReden(reden); },
        [model] { model->gingTochDoor(); }, Groepslesbladmodel::redenen()});
    connect(m_afgelast, &Afgelastbanner::andereRedenGevraagd, this, &Groepslesblad::vraagEigenReden);
    lagen->addWidget(m_afgelast);
    m_herinnering = new Herinneringsbanner(Herinneringsbanner::Bron{
        [model] { return model->toontHerinnering(); }, [model] { return model->herinneringskop(); },
        [model] { return model->herinnering(); }, [model] { model->verbergHerinnering(); }});
    lagen->addWidget(m_herinnering);

    m_rijen = new Lesveldrijen(
        *lagen, voorkeuren(),
        Lesveldrijen::Bron{
            .veld = [this](Veld veld) { return lesveld(veld, administratie()); },
            .tekst = [model](Veld veld) { return model->tekst(veld); },
            .zetTekst = [model](Veld veld, const QString& tekst) { model->zetTekst(veld, tekst); },
            .inhoudSleutel = Groepslesbladmodel::inhoudSleutel,
            .inhoudHoogte = Groepslesbladmodel::inhoudHoogte,
            .opmerkingenSleutel = Groepslesbladmodel::opmerkingenSleutel,
            .opmerkingenHoogte = Groepslesbladmodel::opmerkingenHoogte},
        this);
    // The first layout goes by the starting value of m_bladbreedte, 900; zetBladbreedte() corrects
    // it once the real width is known.
    m_rijen->maak(Groepslesbladmodel::naastElkaar(m_bladbreedte));

    m_leden = new Groepsleden(*model, voorkeuren());
    connect(m_leden, &Groepsleden::kaartGevraagd, this, &Groepslesblad::toonKaart);
    lagen->addWidget(m_leden);

    m_materiaal =
        new Lesmateriaal(administratie(), staat(), voorkeuren(), QString(), std::nullopt, m_lesuur.id);
    m_materiaal->zetNaastElkaar(Groepslesbladmodel::naastElkaar(m_bladbreedte));
    connect(m_materiaal, &Lesmateriaal::toonBibliotheekGevraagd, this,
            [this] { zetToonBibliotheek(voorkeuren(), true); });
    lagen->addSpacing(4);
    lagen->addWidget(m_materiaal);
    return binnen;
}

Veldenpaar* Groepslesblad::eersteRij() const {
    return m_rijen->eersteRij();
}

Veldenpaar* Groepslesblad::tweedeRij() const {
    return m_rijen->tweedeRij();
}

// The old answer must be worked out before m_bladbreedte is overwritten. If the limit lay at 700,
// going from 900 to 800 would only store the width, while going from 800 to 650 would lay out the
// rows and the material again. Both must get the same answer, or the two blocks would follow
// different layouts.
void Groepslesblad::zetBladbreedte(double bladbreedte) {
    const bool was = Groepslesbladmodel::naastElkaar(m_bladbreedte);
    m_bladbreedte = bladbreedte;
    const bool naast = Groepslesbladmodel::naastElkaar(bladbreedte);
    if (naast == was)
        return;
    m_rijen->maak(naast);
    m_materiaal->zetNaastElkaar(naast);
}

QString Groepslesblad::bibliotheekhulp(bool getoond) {
    return getoond ? u"Verberg de bibliotheek"_s
                   : u"Toon de bibliotheek om een werk naar de groepsles te slepen"_s;
}

void Groepslesblad::toonMail() {
    presenteer(
        Groepsmailblad::open(administratie(), m_lesuur, staat(), tekeningbeeld(), bewaarBericht(), this));
}

// A spontaneous event comes from the window system, for instance when a minimised window returns,
// and leaves the repertoire alone. Repeated showing adds no work twice, because the model skips
// what the group already has. The base class gets the event in both cases.
void Groepslesblad::showEvent(QShowEvent* gebeurtenis) {
    // Works of the lesson join the group's repertoire each time the sheet comes into view.
    if (!gebeurtenis->spontaneous())
        model().voegWerkenToeAanRepertoire();
    Lesbladbasis::showEvent(gebeurtenis);
}
