#pragma once

#include <QLabel>
#include <QList>
#include <QString>

// A wrapping label for a text that can run to thousands of lines (the timetable of a whole school in a
// mail): it measures its height for a width once, not again at every layout of the column it stands
// in, which a tick elsewhere in a sheet sets going. A new text or font measures anew.
class Langetekst : public QLabel {
    Q_OBJECT

public:
    explicit Langetekst(QWidget* ouder = nullptr);

    int heightForWidth(int breedte) const override;

protected:
    void changeEvent(QEvent* gebeurtenis) override;

private:
    // The text the heights were measured for, and a height for each width asked last.
    mutable QString m_gemeten;
    mutable QList<std::pair<int, int>> m_hoogtes;
};
