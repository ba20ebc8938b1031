#include "Diensten/Weigeringen.h"

#include "Wolk/Aanmeldclient.h"

#include <QMetaObject>

using namespace Qt::StringLiterals;

Weigeringen& Weigeringen::gedeeld() {
    static Weigeringen* register_ = new Weigeringen; // lives until the process ends
    return *register_;
}

QString Weigeringen::soortnaam(Soort soort) {
    return soort == Soort::schrijven ? u"schrijven"_s : u"lezen"_s;
}

void Weigeringen::luister(Aanmeldclient& aanmelding) {
    if (m_aanmeldwachter)
        return;
    m_aanmelding = &aanmelding;
    QPointer<Weigeringen> zwak(this);
    m_aanmeldwachter = aanmelding.voegToestandsluisterToe([zwak](const std::optional<Gebruiker>& gebruiker) {
        if (zwak)
            zwak->volgGebruiker(gebruiker ? std::optional<QString>(gebruiker->uid) : std::nullopt);
    });
}

void Weigeringen::volgGebruiker(const std::optional<QString>& uid) {
    if (uid == m_uid)
        return;
    m_uid = uid;
    m_aantallen.clear();
    m_onleesbaar.clear();
    if (!m_fouten.isEmpty()) {
        m_fouten.clear();
        emit foutenGewijzigd();
    }
}

bool Weigeringen::iemandAangemeld() const {
    return m_aanmelding && m_aanmelding->huidigeGebruiker().has_value();
}

void Weigeringen::meld(const Wolkfout& fout, Soort soort) {
    if (fout.domein() != Wolkfout::databankdomein())
        return;
    static const QSet<int> tellen{3, 5, 6, 7, 8, 9, 11, 16};
    if (!tellen.contains(fout.code()))
        return;
    QMetaObject::invokeMethod(
        this, [this, code = fout.code(), melding = fout.melding(), soort] { noteer(code, melding, soort); },
        Qt::QueuedConnection);
}

void Weigeringen::zetOfVoegToe(Fout fout) {
    for (Fout& bestaand : m_fouten) {
        if (bestaand.id == fout.id) {
            bestaand = std::move(fout);
            emit foutenGewijzigd();
            return;
        }
    }
    m_fouten.append(std::move(fout));
    emit foutenGewijzigd();
}

void Weigeringen::noteer(int code, const QString& melding, Soort soort) {
    if (!iemandAangemeld())
        return;
    const QString id = soortnaam(soort) + u'-' + QString::number(code);
    const qint64 n = telErbij(id);
    Fout fout{id, {}, {}};
    if (soort == Soort::lezen) {
        fout.titel = u"Niet meer bijgewerkt"_s;
        fout.fout = (code == 7 ? u"De server laat dit niet meer lezen."_s
                               : u"De server stopte met doorgeven: "_s + melding) +
                    u" Wat je ziet, kan verouderd zijn; open de app opnieuw als dit blijft terugkomen."_s;
    } else {
        fout.titel = n == 1 ? u"Niet bewaard"_s : u"Niet bewaard: %1 wijzigingen"_s.arg(n);
        fout.fout = code == 7 ? u"De server weigerde de wijziging, en hier is ze teruggedraaid."_s
                              : u"De server weigerde de wijziging: "_s + melding;
    }
    zetOfVoegToe(std::move(fout));
}

qint64 Weigeringen::telErbij(const QString& id) {
    const qint64 n = m_aantallen.value(id) + 1;
    m_aantallen.insert(id, n);
    return n;
}

void Weigeringen::noteerNietBewaard(const QString& wat, const QString& reden) {
    if (!iemandAangemeld())
        return;
    const QString id = u"schrijven-hier"_s;
    const qint64 n = telErbij(id);
    zetOfVoegToe({id, n == 1 ? u"Niet bewaard"_s : u"Niet bewaard: %1 wijzigingen"_s.arg(n),
                  wat + u" kon niet bewaard worden: "_s + reden});
}

void Weigeringen::noteerNietApart(const QString& wat) {
    if (!iemandAangemeld())
        return;
    const QString id = u"wacht-in-geheugen"_s;
    const qint64 n = telErbij(id);
    zetOfVoegToe({id, n == 1 ? u"Nog niet bewaard"_s : u"Nog niet bewaard: %1 wijzigingen"_s.arg(n),
                  wat + u" wacht op een ander programma dat de gegevens vasthoudt, en kon intussen niet "
                        u"op schijf klaargezet worden (is de schijf vol?). De wijziging staat alleen in het "
                        u"geheugen en wordt bewaard zodra de gegevens vrijkomen: sluit Palvaro niet af "
                        u"tot dan."_s});
}

void Weigeringen::noteerOnleesbaar(const QStringList& paden) {
    if (!iemandAangemeld())
        return;
    QSet<QString> nieuw(paden.begin(), paden.end());
    nieuw.subtract(m_onleesbaar);
    if (nieuw.isEmpty())
        return;
    m_onleesbaar.unite(nieuw);
    const qsizetype n = m_onleesbaar.size();
    zetOfVoegToe(
        {u"onleesbaar"_s, n == 1 ? u"Eén gegeven niet te lezen"_s : u"%1 gegevens niet te lezen"_s.arg(n),
         u"Wat niet te lezen was, staat niet in beeld; de rest wel. Het blijft bewaard zoals het is. "
         u"Werk de app bij als dit blijft terugkomen."_s});
}

void Weigeringen::verwijder(const Fout& fout) {
    const QString id = fout.id;
    if (m_fouten.removeIf([&](const Fout& f) { return f.id == id; }) > 0)
        emit foutenGewijzigd();
    m_aantallen.remove(id);
}
