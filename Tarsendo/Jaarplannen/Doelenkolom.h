#pragma once

#include "Tarsendo/Jaarplannen/DoelenkolomModel.h"

#include <QWidget>

#include <optional>

class Kaartkop;
class Pilsegmenten;
class QLabel;
class QScrollArea;
class Zoekpil;

// The goals column drawn from its model: the header, then either the empty state or the summary
// (coverage bar, search, filter, missing-data hint), the target banner and the scrolling goal list.
// The list is built anew whenever the model changes; the search field stays, so typing goes on.
class Doelenkolom : public QWidget {
    Q_OBJECT

public:
    explicit Doelenkolom(DoelenkolomModel& model, QWidget* ouder = nullptr);

    DoelenkolomModel& model() const { return m_model; }
    Zoekpil* zoekveld() const { return m_zoek; }
    Pilsegmenten* filter() const { return m_filter; }
    QLabel* leeglabel() const { return m_leegtekst; }
    QLabel* dekkingslabel() const { return m_dekkingstekst; }
    QLabel* bannerlabel() const { return m_bannertekst; }
    QLabel* bannerteller() const { return m_bannerteller; }
    QLabel* slotlabel() const { return m_slot; }
    QWidget* lijst() const;
    QScrollArea* rolvlak() const { return m_rol; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    // What the list was built from: the same again keeps the rows it has.
    struct Getoond {
        QList<DoelenkolomModel::Sectie> secties;
        DoelenkolomModel::Slot slot = DoelenkolomModel::Slot::geen;
        QString slottekst;
        bool doelwit = false;
        bool operator==(const Getoond&) const = default;
    };

    void werkBij();
    QWidget* bouwLijst(const Getoond& getoond);

    DoelenkolomModel& m_model;
    QLabel* m_bronnaam;
    QWidget* m_leeg;
    QLabel* m_leegtekst;
    QWidget* m_inhoud; // the summary, banner and list
    QLabel* m_aantal;
    QLabel* m_dekkingstekst;
    QWidget* m_balk;
    Zoekpil* m_zoek;
    Pilsegmenten* m_filter;
    QWidget* m_hint;
    QLabel* m_hinttekst;
    QWidget* m_banner;
    QLabel* m_bannertekst;
    QLabel* m_bannerteller;
    QScrollArea* m_rol;
    QLabel* m_slot = nullptr;
    std::optional<Getoond> m_getoond;
};
