/*
 * Runs sign-in, the account book and account deletion against a local app in a temporary folder,
 * built anew for each test. The first two tests call the services directly; the other two go
 * through a Sessie that joins both. Failures show up in two ways: the sign-in service throws an
 * Aanmeldfout, which foutVan turns into a value to compare, while a Sessie reports a refused
 * sign-in through its status. The session tests also put documents and files beside the account
 * and then check what signing out or deleting leaves behind.
 */
#include "Diensten/Aanmeldfout.h"
#include "Diensten/FirebaseAanmelding.h"
#include "Diensten/FirestoreToegangsboek.h"
#include "Diensten/Sessie.h"
#include "Kern/Leerlingen/Leerlingfoto.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentverwijzing.h"
#include "Wolk/Wolkapp.h"

#include "Wachten.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The account book and the sign-in service on the embedded backend, as a fresh computer has them.
class IngebouwdeAanmeldingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    // Declared after m_map, so it is destroyed first and the folder outlives the app that works in
    // it.
    std::unique_ptr<Wolkapp> m_app;

    // Waits for the task and turns a thrown Aanmeldfout into its kind; other exceptions pass
    // through. A task that succeeds gives anders, which none of the callers expect, so an
    // unexpected success fails their comparison.
    Aanmeldfout::Soort foutVan(QCoro::Task<Aanmelding::Gebruiker> taak) {
        try {
            wacht(std::move(taak));
        } catch (const Aanmeldfout& fout) {
            return fout.soort();
        }
        return Aanmeldfout::Soort::anders;
    }

private slots:
    void init() {
        // The assignment also removes the previous test's folder. By then cleanup has already
        // destroyed the app that used it.
        m_map = std::make_unique<QTemporaryDir>();
        m_app = std::make_unique<Wolkapp>(m_map->path());
    }
    void cleanup() { m_app.reset(); }

    void foutenKrijgenHunMelding() {
        FirebaseAanmelding dienst(m_app.get());
        // Makes the account that the cases below lean on: registering the same address twice needs
        // a first one, and a wrong password needs an account to be wrong for.
        wacht(dienst.registreerMetEmail(u"an@voorbeeld.be"_s, u"geheim1"_s));
        m_app->aanmelding().meldAf();
        QCOMPARE(foutVan(dienst.registreerMetEmail(u"an@voorbeeld.be"_s, u"geheim1"_s)),
                 Aanmeldfout::Soort::adresBestaatAl);
        // A new address, so that the four-character password is what gets refused and not a
        // duplicate account.
        QCOMPARE(foutVan(dienst.registreerMetEmail(u"bo@voorbeeld.be"_s, u"kort"_s)),
                 Aanmeldfout::Soort::zwakWachtwoord);
        // A wrong password for a known address and a sign-in with an unknown address give the same
        // kind, so the answer does not tell which addresses have an account.
        QCOMPARE(foutVan(dienst.meldAanMetEmail(u"an@voorbeeld.be"_s, u"fout123"_s)),
                 Aanmeldfout::Soort::onbekendeCombinatie);
        QCOMPARE(foutVan(dienst.meldAanMetEmail(u"niemand@voorbeeld.be"_s, u"geheim1"_s)),
                 Aanmeldfout::Soort::onbekendeCombinatie);
        QCOMPARE(foutVan(dienst.meldAanMetEmail(u"geen adres"_s, u"geheim1"_s)),
                 Aanmeldfout::Soort::ongeldigAdres);
        QCOMPARE(foutVan(dienst.meldAanMetGoogle()), Aanmeldfout::Soort::googleNietIngesteld);
    }

    // First sign-in makes the document; a later one only brings laatstGezien and a changed name.
    void meldAanMaaktEnWerktBij() {
        FirestoreToegangsboek boek(m_app.get());
        FirebaseAanmelding dienst(m_app.get());
        const auto an = wacht(dienst.registreerMetEmail(u"an@voorbeeld.be"_s, u"geheim1"_s));
        const Leerkracht eerste = wacht(boek.meldAan(an.uid, an.email, {}));
        QCOMPARE(eerste.id, an.uid);
        // At the first sign-in both times are the same moment; afterwards aangemeldOp has to stay
        // put, as checked below.
        QCOMPARE(eerste.laatstGezien, eerste.aangemeldOp);
        // The lock settings and the accepted terms are absent at first, which differs from being
        // present and switched off.
        QVERIFY(!eerste.codeslot && !eerste.ipadSlot && !eerste.voorwaardenVersie);

        // These writes fall between the two sign-ins, so the second one would show it if it
        // replaced the document instead of updating it.
        wacht(boek.bewaarSlot(true, Omgeving::mac, an.uid));
        wacht(boek.bewaarAanvaarding(u"2026-10-24"_s, an.uid));
        // The email is left empty this time and a name is given: the stored address must survive,
        // while the name is filled in.
        const Leerkracht tweede = wacht(boek.meldAan(an.uid, {}, u"An Peeters"_s));
        QCOMPARE(tweede.email, u"an@voorbeeld.be"_s);
        QCOMPARE(tweede.naam, u"An Peeters"_s);
        QCOMPARE(tweede.aangemeldOp, eerste.aangemeldOp);
        // The lock is kept per platform: saving true for Omgeving::mac gives a map with the single
        // entry "mac".
        QCOMPARE(tweede.codeslot, (QMap<QString, bool>{{u"mac"_s, true}}));
        QCOMPARE(tweede.voorwaardenVersie, u"2026-10-24"_s);
        // The caller passes just the version and the uid; the time of acceptance is filled in by
        // the account book.
        QVERIFY(tweede.voorwaardenAanvaardOp.has_value());
    }

    // A new account, signed out and in again: the data are still there, the local photo copies are not.
    void sessieOverAfmeldenHeen() {
        // Sends QStandardPaths to test locations, so the photo folder removed further on is not
        // the one of the person running the tests. It has to come before the first photo path is
        // asked for.
        QStandardPaths::setTestModeEnabled(true);
        const QString foto = u"6F1C2A9E-0B3D-4E5F-8A7B-1C2D3E4F5A01"_s;
        auto dienst = std::make_shared<FirebaseAanmelding>(m_app.get());
        auto boek = std::make_shared<FirestoreToegangsboek>(m_app.get());
        Sessie sessie(dienst, boek);
        wacht(sessie.registreer(u"an@voorbeeld.be"_s, u"geheim1"_s));
        QVERIFY(sessie.status().magWerken());
        wacht(sessie.bewaarNaam(u"An Peeters"_s));
        const QString uid = sessie.status().leerkracht()->id;
        // Written straight to the database under the teacher's own path, without waiting for the
        // write. The last step of the test reads it back after signing out and in again.
        Documentverwijzing(&m_app->databank(), u"leerkrachten/"_s + uid + u"/leerlingen/x"_s)
            .zet(QCborMap{{u"naam"_s, u"Bo"_s}});

        Leerlingfoto::bewaarLokaal("jpeg"_ba, foto);
        QVERIFY(QFile::exists(*Leerlingfoto::lokaalAdres(foto)));

        sessie.meldAf();
        QVERIFY(sessie.status().isNietAangemeld());
        // The session's status changes at once, but signing out of the app and clearing the photos
        // may finish later. QTRY_VERIFY keeps the event loop running and tries again until its
        // time limit.
        QTRY_VERIFY(!m_app->aanmelding().huidigeGebruiker());
        QTRY_VERIFY(!QDir(*Leerlingfoto::map()).exists());

        // Nothing is thrown to the caller here: the session catches the failure and keeps its
        // message as status, so a failed attempt does not stand in the way of the next one.
        wacht(sessie.meldAanMetEmail(u"an@voorbeeld.be"_s, u"fout123"_s));
        QCOMPARE(sessie.status(),
                 Toegangsstatus::mislukt(Aanmeldfout(Aanmeldfout::Soort::onbekendeCombinatie).melding()));
        wacht(sessie.meldAanMetEmail(u"an@voorbeeld.be"_s, u"geheim1"_s));
        QCOMPARE(sessie.status().leerkracht()->naam, u"An Peeters"_s);
        const auto leerling = wacht(
            Documentverwijzing(&m_app->databank(), u"leerkrachten/"_s + uid + u"/leerlingen/x"_s).haalOp());
        QVERIFY(leerling.bestaat());
    }

    // Deleting the account on this computer: its documents and file folders go with the local account,
    // the session signs out, signing in with it fails; another teacher's data stay.
    void verwijderingWistHetAccount() {
        auto dienst = std::make_shared<FirebaseAanmelding>(m_app.get());
        auto boek = std::make_shared<FirestoreToegangsboek>(m_app.get());
        Sessie sessie(dienst, boek);
        QHash<QString, QString> uids;
        // The order matters: bo is made first and signed out, an stays signed in and is therefore
        // the account that verwijderAccount removes.
        for (const QString& wie : {u"bo"_s, u"an"_s}) {
            wacht(sessie.registreer(wie + u"@voorbeeld.be"_s, u"geheim1"_s));
            const QString uid = sessie.status().leerkracht()->id;
            uids.insert(wie, uid);
            Documentverwijzing(&m_app->databank(), u"leerkrachten/"_s + uid + u"/leerlingen/x"_s)
                .zet(QCborMap{{u"naam"_s, u"Lien"_s}});
            // Makes sure the document is written before the sign-out or the deletion that follows,
            // so the later checks on the account files do not depend on timing.
            wacht(m_app->databank().openstaandeWijzigingenVerzonden());
            QDir().mkpath(m_map->path() + u"/opslag/bestanden/leerkrachten/"_s + uid + u"/bijlagen"_s);
            QFile bijlage(m_map->path() + u"/opslag/bestanden/leerkrachten/"_s + uid + u"/bijlagen/a.pdf"_s);
            QVERIFY(bijlage.open(QIODevice::WriteOnly));
            bijlage.write("%PDF");
            // Closing writes out the buffered bytes and releases the file before its folder may
            // have to be deleted.
            bijlage.close();
            if (wie == u"bo"_s)
                sessie.meldAf();
        }
        const QString an = uids.value(u"an"_s);
        // Checked beforehand, because the file's absence after the deletion would prove nothing if
        // it had never existed.
        QVERIFY(QFile::exists(Documentdatabank::accountbestand(m_map->path(), an)));
        // What an end kept beside her file for another program's lock is hers as well.
        QFile apart(Documentopslag::uitgesteldbestand(Documentdatabank::accountbestand(m_map->path(), an)));
        QVERIFY(apart.open(QIODevice::WriteOnly));
        apart.close();

        wacht(sessie.verwijderAccount());
        QVERIFY(sessie.status().isNietAangemeld());
        // No retry is needed, unlike after meldAf: the deletion was waited for, and the sign-out
        // is part of it.
        QVERIFY(!m_app->aanmelding().huidigeGebruiker());
        QVERIFY(!QFile::exists(Documentdatabank::accountbestand(m_map->path(), an)));
        QVERIFY(!apart.exists());
        QVERIFY(!QDir(m_map->path() + u"/opslag/bestanden/leerkrachten/"_s + an).exists());
        // The two teachers' files sit next to each other under the same root, so this shows that
        // the deletion stays within one uid.
        QVERIFY(QFile::exists(Documentdatabank::accountbestand(m_map->path(), uids.value(u"bo"_s))));
        QVERIFY(QFile::exists(m_map->path() + u"/opslag/bestanden/leerkrachten/"_s + uids.value(u"bo"_s) +
                              u"/bijlagen/a.pdf"_s));

        wacht(sessie.meldAanMetEmail(u"an@voorbeeld.be"_s, u"geheim1"_s));
        // A deleted account gives the same message as an address that was never registered.
        QCOMPARE(sessie.status(),
                 Toegangsstatus::mislukt(Aanmeldfout(Aanmeldfout::Soort::onbekendeCombinatie).melding()));
        // The other teacher signs in as before, on a fresh database, and finds her pupil.
        wacht(sessie.meldAanMetEmail(u"bo@voorbeeld.be"_s, u"geheim1"_s));
        QVERIFY(sessie.status().magWerken());
        const auto leerling =
            wacht(Documentverwijzing(&m_app->databank(),
                                     u"leerkrachten/"_s + uids.value(u"bo"_s) + u"/leerlingen/x"_s)
                      .haalOp());
        QVERIFY(leerling.bestaat());
    }
};

QTEST_GUILESS_MAIN(IngebouwdeAanmeldingTest)
#include "IngebouwdeAanmeldingTest.moc"
