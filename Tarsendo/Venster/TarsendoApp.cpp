#include "Tarsendo/Venster/TarsendoApp.h"
#include "Tarsendo/Hulp/HulpbladModel.h"
#include "Tarsendo/Hulp/Hulpvenster.h"

#include "Beeld/Cascadezoeker.h"
#include "Beeld/Leerlingfoto.h"
#include "Diensten/Bestandswachtrij.h"
#include "Diensten/FirebaseAanmelding.h"
#include "Diensten/Firebasedeeldienst.h"
#include "Diensten/FirestoreBewaarplaats.h"
#include "Diensten/FirestoreToegangsboek.h"
#include "Diensten/Ingebouwdeagendadienst.h"
#include "Diensten/Ingebouwdedelingsdienst.h"
#include "Diensten/Partituuropslag.h"
#include "Diensten/Postvak.h"
#include "Diensten/Sessie.h"
#include "Diensten/Verbinding.h"
#include "Diensten/Weigeringen.h"
#include "Diensten/Wolkdelingsdienst.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/GeenAgendadienst.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Wekker.h"
#include "Kern/Hulp/Handleiding.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Tarsendo/Hoofdscherm/HoofdScherm.h"
#include "Tarsendo/Jaarplannen/Jaarplanvenster.h"
#include "Tarsendo/Onderdelen/Iconen.h"
#include "Tarsendo/Onderdelen/Letters.h"
#include "Tarsendo/Onderdelen/Palet.h"
#include "Tarsendo/Toegang/Browsersessie.h"
#include "Tarsendo/Toegang/Poort.h"
#include "Tarsendo/Toegang/Toegangspoort.h"
#include "Tarsendo/Venster/Hoofdpagina.h"
#include "Tarsendo/Venster/Hoofdvenster.h"
#include "Tarsendo/Venster/Sjabloonvenster.h"
#include "Tarsendo/Venster/SjabloonvensterModel.h"
#include "Tarsendo/Venster/Vensterplaatser.h"
#include "Tarsendo/Venster/Werkplek.h"
#include "Tekenen/Tekenen.h"
#include "Tekenen/Tekeningbeeld.h"
#include "Wolk/Wolkapp.h"

#include <QApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Tooltips show after 80 ms, unless the style in use says otherwise. The overflow arrows of the menu
// bar and the toolbars are line icons: Qt's own are PNG files, and the first of them, read as the
// menu bar is made, loads every image-format plugin installed (TIFF, WebP, MNG, … with their
// libraries) to learn its format.
class Tipstijl : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* optie, const QWidget* widget,
                  QStyleHintReturn* antwoord) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 80;
        return QProxyStyle::styleHint(hint, optie, widget, antwoord);
    }
    QIcon standardIcon(StandardPixmap soort, const QStyleOption* optie,
                       const QWidget* widget) const override {
        if (soort == SP_ToolBarHorizontalExtensionButton)
            return Iconen::icoon(u"chevron.right", Palet::primair());
        if (soort == SP_ToolBarVerticalExtensionButton)
            return Iconen::icoon(u"chevron.down", Palet::primair());
        return QProxyStyle::standardIcon(soort, optie, widget);
    }
};

// What a window shows until its own screen exists: its title on the window's paper.
QWidget* voorlopigeInhoud(const QString& titel) {
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(titel);
    w->setAutoFillBackground(true);
    QPalette palet = w->palette();
    palet.setColor(QPalette::Window, Palet::achtergrond());
    w->setPalette(palet);
    auto* lagen = new QVBoxLayout(w);
    lagen->setContentsMargins(24, 18, 24, 18);
    auto* kop = new QLabel(titel);
    kop->setTextFormat(Qt::PlainText);
    kop->setFont(Letters::stijl(Letters::Stijl::title3, QFont::DemiBold));
    lagen->addWidget(kop);
    lagen->addStretch(1);
    // Closes like every other window.
    for (const QKeySequence& toets : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)})
        QObject::connect(new QShortcut(toets, w), &QShortcut::activated, w, &QWidget::close);
    return w;
}

} // namespace

TarsendoApp::TarsendoApp(Voorkeuren& voorkeuren, QObject* ouder) : QObject(ouder), m_voorkeuren(voorkeuren) {
    // 1. The workspace.
    m_werkplek = new Werkplek(voorkeuren, this);
    // 2. The gate holder with the app lock, shared by the gates of all windows.
    m_poort = std::make_unique<Poort>(voorkeuren);
    // 3. The cloud clients: the cloud of "wolk.json", or the embedded backend.
    Wolkapp& wolk = Wolkapp::configureer();
    // 4–6. The outbox, the file queue and the refusal register follow the signed-in account themselves.
    Postvak::gedeeld().volgAanmelding();
    Bestandswachtrij::gedeeld().begin();
    Weigeringen::gedeeld().luister(wolk.aanmelding());
    connect(&wolk, &Wolkapp::onleesbaarGevonden, &Weigeringen::gedeeld(),
            [](const QString& pad) { Weigeringen::gedeeld().noteerOnleesbaar({pad}); });
    connect(&wolk, &Wolkapp::nietApartBewaard, &Weigeringen::gedeeld(),
            [](const QString&) { Weigeringen::gedeeld().noteerNietApart(u"Een wijziging"_s); });
    // 7. There is no update service on this platform.
    // 8. The drawing codec fills the core's converter hooks.
    Tekenen::registreer();
    // 9. The tooltip delay.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        app->setStyle(new Tipstijl(app->style()->name()));
    // 10–11. The sign-in service and the session.
    auto aanmelding = std::make_shared<FirebaseAanmelding>();
    aanmelding->zetWebsessie(std::make_shared<Browsersessie>());
    m_sessie = new Sessie(aanmelding, std::make_shared<FirestoreToegangsboek>(), this);

    m_werkplek->zetVensteropener([this](const Vensterstart& start) { openHoofdvenster(start); });
    m_werkplek->zetHulpopener([this] { toonHulp(); });
    m_werkplek->zetJaarplanopener([this](const QString& id) { openApart(Apartvenster::jaarplan, id); });
    m_werkplek->zetSjabloonopener([this](const QString& id) { openApart(Apartvenster::sjabloon, id); });
}

TarsendoApp::~TarsendoApp() {
    // Windows hold stores and screens that call back into the workspace.
    QList<QPointer<Hoofdvenster>> vensters;
    for (QWidget* venster : QApplication::topLevelWidgets())
        if (auto* hoofd = qobject_cast<Hoofdvenster*>(venster))
            vensters << hoofd;
    for (const auto& venster : vensters)
        delete venster.data();
}

std::shared_ptr<Administratie> TarsendoApp::maakAdministratie(const Leerkracht& leerkracht) {
    const Schooljaar jaar = Schooljaar::vanVandaag();
    Wolkapp& wolk = Wolkapp::configureer();
    // Every mail leaves through the outbox, on the embedded default too: there it waits for a server.
    auto post = std::make_shared<Firebasedeeldienst>(&Postvak::gedeeld(), &Verbinding::gedeeld());
    // On the embedded default this computer plays the server of sharing; with a cloud account the
    // cloud functions do.
    std::shared_ptr<Delingsdienst> delingen = std::make_shared<Wolkdelingsdienst>();
    if (const std::optional<Serverinzage> inzage = wolk.serverinzage())
        delingen = std::make_shared<Ingebouwdedelingsdienst>(&wolk.aanmelding(), nullptr, *inzage);
    // Likewise it reads the followed calendars' feeds itself; no cloud client asks the server for that yet.
    std::shared_ptr<Agendadienst> agendas = std::make_shared<GeenAgendadienst>();
    if (wolk.isIngebouwd())
        agendas = std::make_shared<Ingebouwdeagendadienst>(leerkracht.id, jaar, nullptr,
                                                           &Ingebouwdeagendadienst::netwerk());
    auto bewaarplaats = std::make_shared<FirestoreBewaarplaats>(leerkracht.id, jaar);
    bewaarplaats->indexeerVooraf();
    auto administratie = std::make_shared<Administratie>(
        bewaarplaats, leerkracht,
        std::make_shared<Partituuropslag>(leerkracht.id, &wolk.opslag(), &wolk.aanmelding(), nullptr,
                                          &Verbinding::gedeeld()),
        // Every store of the process shares the one goals source, over the goals file of the core.
        post, std::move(delingen), post, std::move(agendas), &Doelenbron::gedeeld(), Klok::systeem(),
        m_voorkeuren, Wekker::systeem());
    administratie->zetFotomaker(Leerlingfoto::maker(std::make_shared<Cascadezoeker>()));
    administratie->tekeningbeeldmaker = [](const QByteArray& tekening, bool witBlad) {
        return tekeningPng(tekening, witBlad, 2.0);
    };
    // A write that fails here, before the server saw it, is listed with the ones the server refused.
    QObject::connect(administratie.get(), &Administratie::wijzigingGeweigerd, &Weigeringen::gedeeld(),
                     &Weigeringen::noteerNietBewaard);
    return administratie;
}

void TarsendoApp::openHoofdvenster(const std::optional<Vensterstart>& start) {
    auto* poort = new Toegangspoort(*m_sessie, *m_poort, m_voorkeuren);
    auto* pagina = new Hoofdpagina(poort, start);
    HoofdScherm::Opties opties;
    if (start) {
        opties.keuze = start->keuze;
        opties.alleenInhoud = start->alleenInhoud;
        opties.alleKolommen = !start->alleenInhoud;
    }
    poort->zetInhoudbouwer([this, pagina, opties](const Leerkracht& leerkracht) -> QWidget* {
        auto administratie = m_werkplek->administratieVoor(
            leerkracht, [this, leerkracht] { return maakAdministratie(leerkracht); });
        return new HoofdScherm(administratie, m_werkplek, m_sessie, m_voorkeuren, pagina->waarden(), opties);
    });

    if (start) {
        const auto bron = m_werkplek->neemBron(start->id);
        auto* gastheer = bron ? qobject_cast<Hoofdvenster*>(bron->data()) : nullptr;
        if (start->tabblad && gastheer) {
            gastheer->voegToe(pagina);
            gastheer->raise();
            gastheer->activateWindow();
            return;
        }
    }
    auto* venster = new Hoofdvenster(*m_werkplek);
    venster->voegToe(pagina);
    venster->resize(m_werkplek->volgendeMaat());
    // The window the program opens with opens as it was left; one asked for as a new window remembers
    // only its size.
    if (!start)
        new Vensterplaatser(venster, m_voorkeuren);
    venster->show();
    if (start && !start->tabblad)
        new Vensterplaatser(venster, *start, m_voorkeuren, [venster] { return venster->toontTabbalk(); });
}

void TarsendoApp::brengNaarVoren() {
    Hoofdvenster* venster = nullptr;
    for (const QPointer<QWidget>& voor : m_werkplek->laatstVoor())
        if (auto* hoofd = qobject_cast<Hoofdvenster*>(voor.data()); hoofd && hoofd->isVisible()) {
            venster = hoofd;
            break;
        }
    // A window never in front (the desktop activated none) still counts.
    if (!venster)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* hoofd = qobject_cast<Hoofdvenster*>(w); hoofd && hoofd->isVisible()) {
                venster = hoofd;
                break;
            }
    if (!venster) {
        openHoofdvenster(std::nullopt);
        return;
    }
    if (venster->isMinimized())
        venster->showNormal();
    venster->raise();
    venster->activateWindow();
}

QWidget* TarsendoApp::toonHulp() {
    if (!m_hulp) {
        Werkplek* werkplek = m_werkplek;
        m_hulp = new Hulpvenster(
            new HulpbladModel(Handleiding::alleFiches(), [werkplek](const Hulpbestemming& bestemming) {
                werkplek->toonHulpbestemming(bestemming);
            }));
        m_hulp->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_hulp->show();
    m_hulp->raise();
    m_hulp->activateWindow();
    return m_hulp;
}

QWidget* TarsendoApp::jaarplanvenster(const QString& houderId) const {
    return new Jaarplanvenster(new JaarplanvensterModel(*m_werkplek, houderId));
}

QWidget* TarsendoApp::openApart(Apartvenster soort, const QString& waarde) {
    static const QHash<Apartvenster, std::pair<QString, QSize>> soorten{
        {Apartvenster::mailvoorbeeld, {u"Mail"_s, QSize(560, 620)}},
        {Apartvenster::jaarplan, {u"Jaarplan"_s, JaarplanvensterModel::beginmaat}},
        {Apartvenster::sjabloon, {u"Sjabloon"_s, QSize(1240, 860)}},
    };
    const auto& [titel, maat] = soorten.value(soort);
    const QString sleutel = titel + u'\n' + waarde;
    QPointer<QWidget>& venster = m_apart[sleutel];
    if (!venster && soort == Apartvenster::sjabloon) {
        // A template window without its store, or whose template is gone, is never shown.
        auto* sjabloon = new Sjabloonvenster(*m_werkplek, waarde);
        if (!sjabloon->model().geldig()) {
            delete sjabloon;
            return nullptr;
        }
        venster = sjabloon;
    }
    if (!venster) {
        venster = soort == Apartvenster::jaarplan ? jaarplanvenster(waarde) : nullptr;
        if (!venster)
            venster = voorlopigeInhoud(titel);
        venster->resize(maat);
    }
    venster->show();
    venster->raise();
    venster->activateWindow();
    return venster;
}
