#pragma once

#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Wekker.h"
#include "Tarsendo/Toonmomenten/ToonmomentenModel.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

class Academiefilter;
class HoofdSchermModel;
class QLabel;
class QVBoxLayout;
class Toonmomentdetail;
class Verwijderingsvraag;

// The recitals screen of the main window: the list column of 290 with the recitals of the school
// year and, beside it, the detail of the one shown. It opens the sheets the list and detail ask for.
class Toonmomenten : public QWidget {
    Q_OBJECT

public:
    using BekijkAlsOuder = std::function<void(const QString& leerlingId)>;

    Toonmomenten(Administratie& administratie, ToonmomentenModel::Verzoeken verzoeken,
                 BekijkAlsOuder bekijkAlsOuder = {}, const Klok& klok = Klok::systeem(),
                 Wekker& wekker = Wekker::systeem(), QWidget* ouder = nullptr);
    // The screen of a main window: its requests, and its parent-portal preview.
    static Toonmomenten* voor(HoofdSchermModel& venster);

    static constexpr int lijstbreedte = 290;

    ToonmomentenModel& model() const { return *m_model; }
    Toonmomentdetail* detail() const { return m_detail; }
    QWidget* leeg() const { return m_leeg; }
    QLabel* lijstleeg() const { return m_lijstleeg; }
    // The rows in list order.
    QList<QWidget*> rijen() const { return m_rijen; }
    Verwijderingsvraag* vraag() const { return m_vraag; }
    QDialog* blad() const { return m_blad; }

protected:
    void showEvent(QShowEvent*) override;

private:
    QWidget* bouwLijst();
    QWidget* bouwLeeg();
    void toon();
    void toonRijen();
    void toonDetail();
    void openBlad();

    Administratie& m_administratie;
    ToonmomentenModel* m_model;
    BekijkAlsOuder m_bekijkAlsOuder;
    Wekker& m_wekker;
    Academiefilter* m_filter = nullptr;
    QLabel* m_lijstleeg = nullptr;
    QVBoxLayout* m_rijlagen = nullptr;
    QList<QWidget*> m_rijen;
    QVBoxLayout* m_detailvak = nullptr;
    Toonmomentdetail* m_detail = nullptr;
    QWidget* m_leeg = nullptr;
    Verwijderingsvraag* m_vraag;
    QPointer<QDialog> m_blad;
};
