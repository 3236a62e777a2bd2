#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The input rule a control carries in its tag: up to six fields separated by
// ";": caption, type field (N whole number, F decimal, D date, C letters,
// X letters and digits, S free text; C and X may add "B" for the blank and
// further allowed characters), optional flag ("N" must be filled), lower and
// upper date bound ("DATE", "#box" or a date), exact length.
class ValidationTag
{
public:
    explicit ValidationTag(const QString &tag);

    int fieldCount() const { return int(m_fields.size()); }
    // Field n (0-based) as written; "" beyond the last.
    QString field(int n) const { return n < m_fields.size() ? m_fields.at(n) : QString(); }

    QString caption() const { return field(0); }
    QString type() const { return field(1); }
    // The type letter in capitals ('\0' without a type field).
    QChar typeLetter() const;
    bool isNumericType() const;
    QString flag() const { return field(2); }
    bool mandatory() const;
    // The exact length the text must have, when the tag fixes one.
    std::optional<int> exactLength() const;
    // Whether the exact length applies to this text (mandatory, or "Y" and not empty).
    bool exactLengthApplies(const QString &text) const;

private:
    QStringList m_fields;
};

// The signs the free-text and letter boxes refuse (the hyphen aside), as
// their refusals list them.
extern const char *const kRefusedSigns;
// Whether a box of free text refuses the key whatever else it allows: the
// signs above, and the hyphen where hyphenRefused.
bool isRefusedSign(int key, bool hyphenRefused);

// A master's name (a maker, a model, a dealer, a row of a master table) is
// held to one rule whatever screen or writer stores it: it takes none of the
// signs the free-text boxes refuse, nor the quotation mark (the lists show a
// name beside its code joined by a colon, and the messages quote names);
// the hyphen and the other signs names carry ("TRL-TANK", "M/S. ROY (P) LTD")
// it takes.
extern const char *const kMasterNameSigns;
bool isMasterNameSign(int key);
// The refusal of a name that holds one of those signs, `what` naming it
// ("The maker's name"); "" when it holds none.
QString masterNameRefusal(const QString &what, const QString &name);

// Whether the whole text (blanks at the ends aside) is a number.
bool isNumericText(const QString &text);
// The text's value as a number; 0 for an empty text or one that is no number.
double numericValue(const QString &text);

// The range failure of a date against the tag's bounds, each bound text
// resolved by the given function (which may throw); "" when the date is
// within them or nothing is to be checked.
QString dateRangeFailure(const ValidationTag &tag, const QDate &date,
                         const std::function<QString(const QString &)> &resolveBound);
