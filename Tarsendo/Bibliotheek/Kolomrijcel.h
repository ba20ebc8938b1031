#pragma once

#include "Tarsendo/Bibliotheek/Bibliotheekkolommodel.h"

#include <QPointer>
#include <QStyledItemDelegate>

#include <optional>

// Draws one work of the library column from its row (no widget per row: a library holds thousands of
// works): the title and up to three lines of details, each cut off with "…", then the add control and
// the file control as symbols drawn from pixmaps kept per size. It also says where each control lies
// and which text a point's tooltip shows; the list takes the clicks.
class Kolomrijcel : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum class Knop { toevoegen, bestand };

    explicit Kolomrijcel(Bibliotheekkolommodel& model, QObject* ouder = nullptr);

    // Where a control of the row lies within the row's rectangle; empty when the row has none.
    QRect knopvak(const QRect& rijvak, const Bibliotheekkolommodel::Rij& rij, Knop knop) const;
    // The control at a point of the row, if any.
    std::optional<Knop> knopOp(const QRect& rijvak, const Bibliotheekkolommodel::Rij& rij,
                               const QPoint& punt) const;
    // What the pointer resting on `punt` shows: a control's tip, a cut-off line whole, else the row's
    // own tip (empty for none); `vak` becomes the area it holds for.
    QString tip(const QRect& rijvak, const Bibliotheekkolommodel::Rij& rij, const QPoint& punt,
                QRect* vak = nullptr) const;

    // The control under the pointer, drawn raised as a tool button is.
    void zetZwevendeKnop(std::optional<std::pair<QString, Knop>> knop) { m_zwevend = std::move(knop); }

    void paint(QPainter* schilder, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override;

private:
    struct Regel {
        QString tekst;
        QFont letter;
        QColor kleur;
    };
    QList<Regel> regels(const Bibliotheekkolommodel::Rij& rij) const;
    // Right of the texts: where they end.
    int tekstrechts(const QRect& rijvak, const Bibliotheekkolommodel::Rij& rij) const;

    QPointer<Bibliotheekkolommodel> m_model;
    std::optional<std::pair<QString, Knop>> m_zwevend;
    // Measured once: thousands of rows ask for their height at each layout.
    int m_titelhoogte;
    int m_detailhoogte;
};
