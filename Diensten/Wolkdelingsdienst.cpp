#include "Diensten/Wolkdelingsdienst.h"

#include "Kern/Administratie/Delingsfout.h"
#include "Kern/Basis/LeesbareFout.h"
#include "Kern/Bibliotheek/Codewoord.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

Wolkdelingsdienst::Wolkdelingsdienst(std::function<Serverfunctie()> functies)
    : m_functies(functies ? std::move(functies) : &Serverfunctie::standaard) {}

QCoro::Task<std::pair<QByteArray, std::optional<QString>>> Wolkdelingsdienst::roepAan(QString naam,
                                                                                      QJsonObject inhoud) {
    Serverfunctie adres = m_functies();
    adres.tijdslimietMs = tijdslimietMs;
    std::pair<QByteArray, std::optional<QString>> uitkomst;
    try {
        QCoro::Task<QByteArray> taak = roepServerfunctieAanRuw(std::move(naam), std::move(inhoud), adres);
        uitkomst.first = co_await taak;
    } catch (const LeesbareFout& fout) {
        uitkomst.second = fout.melding();
    } catch (const std::exception& fout) {
        uitkomst.second = QString::fromUtf8(fout.what());
    }
    co_return uitkomst;
}

QString Wolkdelingsdienst::eigenaarUit(const QByteArray& antwoord) {
    const QJsonValue naam = QJsonDocument::fromJson(antwoord).object().value("eigenaarNaam"_L1);
    return naam.isString() ? naam.toString() : eenCollega;
}

QCoro::Task<QString> Wolkdelingsdienst::neemCodeOp(QString code) {
    QCoro::Task<std::pair<QByteArray, std::optional<QString>>> taak =
        roepAan(u"neemCodeOp"_s, QJsonObject{{u"code"_s, Codewoord::normaliseer(code)}});
    const auto [antwoord, fout] = co_await taak;
    if (fout)
        throw Delingsfout(*fout);
    co_return eigenaarUit(antwoord);
}

QCoro::Task<std::optional<QString>> Wolkdelingsdienst::mailCode(QString delingId, QString naar) {
    QCoro::Task<std::pair<QByteArray, std::optional<QString>>> taak =
        roepAan(u"mailCode"_s, QJsonObject{{u"delingId"_s, delingId}, {u"naar"_s, naar}});
    const auto uitkomst = co_await taak;
    co_return uitkomst.second;
}

QCoro::Task<QByteArray> Wolkdelingsdienst::haalGeleendePartituur(QString eigenaarId, QString opslagPad) {
    QCoro::Task<std::pair<QByteArray, std::optional<QString>>> taak = roepAan(
        u"geleendePartituur"_s, QJsonObject{{u"eigenaarId"_s, eigenaarId}, {u"opslagPad"_s, opslagPad}});
    const auto [antwoord, fout] = co_await taak;
    if (fout)
        throw Delingsfout(*fout);
    co_return antwoord;
}
