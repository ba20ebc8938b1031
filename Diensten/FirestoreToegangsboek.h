#pragma once

#include "Diensten/Toegangsboek.h"
#include "Wolk/Wolkapp.h"

#include <QPointer>

// The account book on the document database of the default cloud app (or the given one).
class FirestoreToegangsboek : public Toegangsboek {
public:
    // Without an app, every call takes the default app anew.
    explicit FirestoreToegangsboek(Wolkapp* app = nullptr) : m_app(app) {}

    QCoro::Task<Leerkracht> meldAan(QString uid, QString email, QString naam) override;
    QCoro::Task<> bewaarNaam(QString naam, QString uid) override;
    QCoro::Task<> bewaarOntgrendelcode(QString digest, QString uid) override;
    QCoro::Task<> bewaarSlot(bool aan, Omgeving op, QString uid) override;
    QCoro::Task<> bewaarAanvaarding(QString versie, QString uid) override;
    QCoro::Task<> verwijderEigenAccount() override;
    std::unique_ptr<Volging> volg(const QString& uid, Volger volger) override;

private:
    // Throws Aanmeldfout nietGeconfigureerd without an app.
    Wolkapp& app() const;
    void werkBijZonderWachten(const QString& uid, const QCborMap& velden) const;

    QPointer<Wolkapp> m_app;
};
