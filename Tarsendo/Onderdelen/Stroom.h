#pragma once

#include <QLayout>
#include <QList>
#include <QRect>

#include <optional>

// A flow layout: its widgets in rows, left to right, a new row when the width is used up, with
// `tussenruimte` points between widgets and between rows. Each widget gets its preferred size.
class Stroom : public QLayout {
public:
    // Where each widget goes, in their order, and the size of the whole.
    struct Schikking {
        QList<QRect> vakken;
        QSize maat;
    };

    explicit Stroom(int tussenruimte, QWidget* ouder = nullptr);
    ~Stroom() override;

    int tussenruimte() const { return m_tussenruimte; }

    // Widgets of `maten` in rows of at most `breedte` (no width: one row), tops aligned. The first of a
    // row stays on it even when it is wider; one that ends exactly at `breedte` still fits. The width
    // of the whole is that of the widest row.
    static Schikking schik(const QList<QSize>& maten, std::optional<int> breedte, int tussenruimte);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breedte) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& vak) override;

private:
    // The items that take part (hidden widgets do not) and their arrangement in the width.
    std::pair<QList<QLayoutItem*>, Schikking> schikking(std::optional<int> breedte) const;
    QSize metMarges(QSize maat) const;

    QList<QLayoutItem*> m_items;
    int m_tussenruimte;
};
