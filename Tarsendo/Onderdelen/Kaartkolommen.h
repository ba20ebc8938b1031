#pragma once

#include <QList>
#include <QWidget>

class QBoxLayout;

// Cards in two columns that share the width, 14 points apart, or the second column below the first.
class Kaartkolommen : public QWidget {
    Q_OBJECT
public:
    static constexpr int tussenruimte = 14;

    Kaartkolommen(bool naastElkaar, const QList<QWidget*>& links, const QList<QWidget*>& rechts,
                  QWidget* ouder = nullptr);
    bool naastElkaar() const { return m_naastElkaar; }
    void zetNaastElkaar(bool naastElkaar);

    QWidget* linkerkolom() const { return m_links; }
    QWidget* rechterkolom() const { return m_rechts; }

    // As tall as the cards at the width it has: that is also as tall as it may get, and cards that wrap
    // in a narrow window are taller than at the width a layout first asks about.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    bool m_naastElkaar;
    QBoxLayout* m_lagen;
    QWidget* m_links;
    QWidget* m_rechts;
};
