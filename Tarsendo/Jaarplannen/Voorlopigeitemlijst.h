#pragma once

#include <QWidget>

class ItemkolomModel;
class QListWidget;

// A plain list of the items by title until the real items list takes its place; a click opens an
// item.
class Voorlopigeitemlijst : public QWidget {
    Q_OBJECT

public:
    explicit Voorlopigeitemlijst(ItemkolomModel& kolom, QWidget* ouder = nullptr);

    QListWidget* lijst() const { return m_lijst; }
    void werkBij();

private:
    ItemkolomModel& m_kolom;
    QListWidget* m_lijst;
};
