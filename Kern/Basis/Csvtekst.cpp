#include "Kern/Basis/Csvtekst.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Stuurtekens.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The bytes 80–9F of Windows-1252. The five it leaves undefined (81, 8D, 8F, 90, 9D) read as the
// control characters of the same number, as Latin-1 does, so that no file is refused for them.
constexpr char16_t windows1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString alsWindows1252(QByteArrayView data) {
    QString uit;
    uit.reserve(data.size());
    for (const char c : data) {
        const auto byte = static_cast<unsigned char>(c);
        uit += QChar(byte >= 0x80 && byte < 0xA0 ? windows1252[byte - 0x80] : char16_t(byte));
    }
    return uit;
}

// The lines of a text and, in the line being walked, its characters (grapheme clusters). A cluster
// never reaches across a line break (CR LF aside), so clusters are found one line at a time; in a line
// of only characters below U+0300 (no combining mark, joiner or other character that clusters lies
// there) each character is one, and nothing needs finding.
class Tekenloop {
public:
    explicit Tekenloop(QStringView tekst) : m_tekst(tekst) {}

    // The line being walked, its line break included, and where in it the walk stands.
    QStringView regel() const { return m_regel; }
    qsizetype plek() const { return m_plek; }
    void ga(qsizetype plek) { m_plek = plek; }
    // The same place in the whole text.
    qsizetype tekstplek() const { return m_regelbegin + m_plek; }
    // Goes on from there, the start of a character.
    void zetTekstplek(qsizetype plek) {
        m_regelbegin = plek;
        m_regel = {};
        m_plek = 0;
    }

    // Whether a character begins at `i` of the line, and where the one from there ends.
    bool isGrens(qsizetype i) {
        if (!m_grenzen)
            return i == 0 || m_regel[i - 1] != u'\r' || m_regel[i] != u'\n';
        m_grenzen->setPosition(i);
        return m_grenzen->isAtBoundary();
    }
    qsizetype einde(qsizetype i) {
        if (!m_grenzen)
            return i + (m_regel[i] == u'\r' && i + 1 < m_regel.size() && m_regel[i + 1] == u'\n' ? 2 : 1);
        m_grenzen->setPosition(i);
        const qsizetype e = m_grenzen->toNextBoundary();
        return e > i ? e : m_regel.size();
    }

    // On to the line after this one; false at the end of the text.
    bool volgendeRegel() {
        m_regelbegin += m_regel.size();
        m_plek = 0;
        if (m_regelbegin >= m_tekst.size())
            return false;
        qsizetype einde = m_regelbegin;
        bool eenvoudig = true;
        const char16_t* tekens = m_tekst.utf16();
        for (; einde < m_tekst.size(); ++einde) {
            const char16_t t = tekens[einde];
            // Below U+000A and from U+000E to U+0084 no character breaks a line.
            if ((t >= 0x0A && t <= 0x0D) || t >= 0x85) {
                if (Bijsnijden::isRegeleinde(t))
                    break;
                eenvoudig = eenvoudig && t < 0x300;
            }
        }
        if (einde < m_tekst.size()) {
            if (m_tekst[einde] == u'\r' && einde + 1 < m_tekst.size() && m_tekst[einde + 1] == u'\n')
                ++einde;
            ++einde;
        }
        m_regel = m_tekst.sliced(m_regelbegin, einde - m_regelbegin);
        // Over the view, not a copy of the line.
        if (eenvoudig)
            m_grenzen.reset();
        else
            m_grenzen.emplace(QTextBoundaryFinder::Grapheme, m_regel);
        return true;
    }

private:
    QStringView m_tekst;
    qsizetype m_regelbegin = 0;
    QStringView m_regel;
    qsizetype m_plek = 0;
    std::optional<QTextBoundaryFinder> m_grenzen;
};

// Whether quoting that begins at `vanaf` ends: at a quote not followed by a second one.
bool wordtGesloten(QStringView tekst, qsizetype vanaf) {
    for (qsizetype i = vanaf; i < tekst.size(); ++i) {
        if (tekst[i] != u'"')
            continue;
        if (i + 1 >= tekst.size() || tekst[i + 1] != u'"')
            return true;
        ++i;
    }
    return false;
}

} // namespace

QString bestandstekst(const QByteArray& data) {
    QByteArrayView bytes(data);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // The mark is gone already; a second one stays in the text.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString tekst = utf8.decode(bytes);
    if (utf8.hasError() || tekst.count(QChar::ReplacementCharacter) >= 4)
        return alsWindows1252(bytes);
    return tekst;
}

QChar scheidingsteken(QStringView tekst) {
    QStringView regel = tekst;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (Bijsnijden::isRegeleinde(tekst[i].unicode())) {
            regel = tekst.first(i);
            break;
        }
    }
    // Only outside quotes: the tab with which a written cell keeps a leading "=" as text must not turn
    // the file into a tab-separated one when it is read back.
    bool tab = false;
    bool puntkomma = false;
    // Where the quote left open at the end of the stretch stands, if one is.
    const auto tel = [&](QStringView stuk) -> std::optional<qsizetype> {
        bool tussenAanhalingstekens = false;
        qsizetype opening = 0;
        for (qsizetype i = 0; i < stuk.size(); ++i) {
            if (stuk[i] == u'"') {
                tussenAanhalingstekens = !tussenAanhalingstekens;
                opening = i;
            } else if (!tussenAanhalingstekens && stuk[i] == u'\t') {
                tab = true;
            } else if (!tussenAanhalingstekens && stuk[i] == u';') {
                puntkomma = true;
            }
        }
        return tussenAanhalingstekens ? std::optional(opening) : std::nullopt;
    };
    // A quote the rest of the text never closes is a plain character to the reader: what follows it on
    // the first line counts as well.
    if (const std::optional<qsizetype> open = tel(regel); open && !wordtGesloten(tekst, *open + 1))
        tel(regel.sliced(*open + 1));
    if (tab)
        return u'\t';
    if (puntkomma)
        return u';';
    return u',';
}

Csvtabel leesCsvtabel(QStringView tekst) {
    const char16_t scheiding = scheidingsteken(tekst).unicode();
    Tekenloop tekens(tekst);
    Csvtabel uit;
    QStringList rij;
    QString cel;
    bool tussenAanhalingstekens = false;
    // Where the open quote began: the walk goes back there when the text ends inside it.
    qsizetype na = 0;
    qsizetype celVoor = 0;
    const auto eindigRij = [&] {
        rij.append(cel);
        cel.clear();
        bool leeg = true;
        for (QString& c : rij) {
            // Most cells have nothing to trim: no copy for them.
            if (!c.isEmpty() &&
                (Bijsnijden::isWitruimte(c.front().unicode()) || Bijsnijden::isWitruimte(c.back().unicode())))
                c = Bijsnijden::witruimte(c);
            leeg = leeg && c.isEmpty();
        }
        const qsizetype breedte = rij.size();
        if (!leeg)
            uit.rijen.append(std::move(rij));
        rij.clear();
        rij.reserve(breedte);
    };
    // What the walk looks at: a quote, a control character (left out) and, outside quotes, the
    // separator and a line break. Everything else joins the cell a run at a time. The characters
    // below 128 are looked up, in and outside quotes.
    std::array<std::array<bool, 128>, 2> ascii{};
    for (char16_t t = 0; t < 128; ++t)
        for (const bool tussen : {false, true})
            ascii[tussen][t] = t == u'"' || Stuurtekens::isStuurteken(t) ||
                               (!tussen && (t == scheiding || Bijsnijden::isRegeleinde(t)));
    const auto bijzonder = [&](char16_t t) {
        if (t < 128)
            return ascii[tussenAanhalingstekens][t];
        return Stuurtekens::isStuurteken(t) || (!tussenAanhalingstekens && Bijsnijden::isRegeleinde(t));
    };
    for (;;) {
        const QStringView regel = tekens.regel();
        const qsizetype i = tekens.plek();
        if (i >= regel.size()) {
            if (tekens.volgendeRegel())
                continue;
            if (!tussenAanhalingstekens)
                break;
            // Inside quotes no row ends, so only the cell has grown since the quote.
            cel.truncate(celVoor);
            cel += u'"';
            if (!uit.openAanhalingsteken)
                uit.openAanhalingsteken = uit.rijen.size() + 1;
            tussenAanhalingstekens = false;
            tekens.zetTekstplek(na);
            continue;
        }
        qsizetype j = i;
        const std::array<bool, 128>& kijk = ascii[tussenAanhalingstekens];
        const char16_t* reeks = regel.utf16();
        for (char16_t t; j < regel.size() && ((t = reeks[j]) < 128 ? !kijk[t] : !bijzonder(t));)
            ++j;
        if (j > i) {
            cel += regel.sliced(i, j - i);
            tekens.ga(j);
            continue;
        }
        const char16_t t = regel[i].unicode();
        // Part of the character before it (after a prepended mark), or carrying marks of its own: a
        // plain character. A control character is always one of its own.
        const bool grens = tekens.isGrens(i);
        const qsizetype einde = grens ? tekens.einde(i) : i + 1;
        const bool regeleinde = Bijsnijden::isRegeleinde(t);
        if (Stuurtekens::isStuurteken(t)) {
            tekens.ga(i + 1);
        } else if (!grens || (einde - i > 1 && !regeleinde)) {
            cel += regel.sliced(i, einde - i);
            tekens.ga(einde);
        } else if (t == u'"') {
            if (!tussenAanhalingstekens) {
                tussenAanhalingstekens = true;
                tekens.ga(einde);
                na = tekens.tekstplek();
                celVoor = cel.size();
            } else if (einde < regel.size() && regel[einde] == u'"' && tekens.einde(einde) == einde + 1) {
                cel += u'"';
                tekens.ga(einde + 1);
            } else {
                tussenAanhalingstekens = false;
                tekens.ga(einde);
            }
        } else if (regeleinde) {
            eindigRij();
            tekens.ga(einde);
        } else {
            rij.append(cel);
            cel.clear();
            tekens.ga(einde);
        }
    }
    eindigRij();
    return uit;
}

QList<QStringList> csvRijen(QStringView tekst) {
    return leesCsvtabel(tekst).rijen;
}

namespace {

// One cell appended to the text, so that a table of a hundred thousand rows is one string grown in
// place rather than a string per cell and per row joined afterwards. Every line break the reader ends
// a row at is quoted, not only LF: a lone CR or a U+2028 in a cell would split its row otherwise.
void voegCelToe(QString& uit, const QString& cel) {
    // Most cells have nothing to trim and are taken as they are, without a copy.
    const auto weg = [](QChar c) {
        return Bijsnijden::isWitruimte(c.unicode()) || Bijsnijden::isRegeleinde(c.unicode());
    };
    const QString t = !cel.isEmpty() && (weg(cel.front()) || weg(cel.back()))
                          ? Bijsnijden::witruimteEnRegeleinden(cel)
                          : cel;
    const bool formule = !t.isEmpty() && (t[0] == u'=' || t[0] == u'+' || t[0] == u'-' || t[0] == u'@');
    const bool aanhalen =
        formule || std::any_of(t.begin(), t.end(), [](QChar c) {
            return c == u';' || c == u'"' || c == u',' || Bijsnijden::isRegeleinde(c.unicode());
        });
    if (!aanhalen) {
        uit += t;
        return;
    }
    uit += formule ? u"\"\t"_s : u"\""_s;
    for (qsizetype van = 0;;) {
        const qsizetype aanhalingsteken = t.indexOf(u'"', van);
        if (aanhalingsteken < 0) {
            uit += QStringView(t).sliced(van);
            break;
        }
        uit += QStringView(t).sliced(van, aanhalingsteken + 1 - van);
        uit += u'"';
        van = aanhalingsteken + 1;
    }
    uit += u'"';
}

} // namespace

QString csvCel(const QString& cel) {
    QString uit;
    voegCelToe(uit, cel);
    return uit;
}

QString csvTekst(const QList<QStringList>& tabel) {
    qsizetype lengte = 1;
    for (const QStringList& rij : tabel)
        for (const QString& cel : rij)
            lengte += cel.size() + 1;
    QString uit;
    // Room for the cells and their separators; quotes that come on top grow it once more at most.
    uit.reserve(lengte + lengte / 16 + 2 * tabel.size());
    uit += QChar(0xFEFF);
    for (qsizetype r = 0; r < tabel.size(); ++r) {
        if (r > 0)
            uit += u"\r\n"_s;
        const QStringList& rij = tabel.at(r);
        for (qsizetype c = 0; c < rij.size(); ++c) {
            if (c > 0)
                uit += u';';
            voegCelToe(uit, rij.at(c));
        }
    }
    return uit;
}
