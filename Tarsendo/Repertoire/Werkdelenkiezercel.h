#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class Werkdelenkiezermodel;

// Draws one entry of the work and part chooser: a work row with its one to four text lines and the
// score eye, or a part of an opened work. Every measure comes from the model's answers for that
// entry, asked only when the view lays it out or draws it.
class Werkdelenkiezercel : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit Werkdelenkiezercel(Werkdelenkiezermodel& model, QObject* ouder = nullptr);

    void paint(QPainter* schilder, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override;

    // Where the score eye of a work row sits within the entry's rectangle; empty without one.
    QRect oogvak(const QRect& vak, const QModelIndex& index) const;

private:
    QPointer<Werkdelenkiezermodel> m_model;
};
