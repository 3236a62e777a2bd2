#pragma once

#include "common/OfficeNotes.h"
#include "common/OfficeSchema.h"

#include "platform/db/OfficeFile.h"

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// Creating an office database on the embedded engine.
namespace OfficeDatabase {

using OfficeSchema::runScript;
using OfficeSchema::splitStatements;

// Creates a new office database file with the schema, recording the schema
// version the program was built for (and the demo office when demo is true).
// Refuses an existing file. Throws db::DbError.
void create(const QString &filePath, bool demo);

// What a new office is made with: its codes and headings, and the first
// administrator's password.
struct NewOffice
{
    QString stateCode;  // two letters, as KA
    QString officeCode; // the office (RTO) code, a whole number from 1 to kLastOfficeCode
    QString department; // the headings of the printouts and the main window
    QString officeName;
    QString stateName;
    QString adminPassword;
};
// The highest office code the program holds (an Integer).
constexpr int kLastOfficeCode = 32767;
// The longest heading the office's parameters screen takes.
constexpr int kHeadingLength = 100;
// The administrator a new office is made with.
inline const QString kAdministrator = QStringLiteral("ADMIN");

// Why the office's codes and headings make no office, one sentence each;
// empty when they make one.
QStringList refusals(const NewOffice &office);
// Why the password is no administrator's password (it is never quoted);
// empty when it is one.
QString passwordRefusal(const QString &password);

// Creates a new office that can be started: the schema, the roles and menu
// items every office has (db/office.sql), the office's codes and headings
// and the program's version as the start-up reads them, and its first
// administrator ADMIN with the password given (only its salted digest is
// stored), holding every menu item, who then builds the office through the
// screens. Refuses an existing file and what refusals() and passwordRefusal()
// refuse.
// Throws db::DbError; the file is then removed.
void create(const QString &filePath, const NewOffice &office);

// A registration number series added to an office: the category the
// allotment asks for (a class's parameters name it; "AL" is the program's
// own, and "TM", the temporary numbers that no screen hands out, is refused), the series and letters that
// begin its numbers, and its range, whose first number is the first allotted.
struct NewSeries
{
    QString category; // 1 to kCategoryLength letters or digits
    QString series;   // 1 to 4 letters or digits, as KA01
    QString letters;  // 0 to 2 letters
    QString from;     // whole numbers from 1 to kLastSeriesNumber, from not above to
    QString to;
};
constexpr int kCategoryLength = 5;
constexpr int kLastSeriesNumber = 9999;

// Why the values make no series, one sentence each; empty when they make one.
QStringList seriesRefusals(const NewSeries &series);
// What the category serves, in the administrator's words.
QString seriesUse(const QString &category);

// Adds the series to the office in the file, in one transaction, its
// running number at its first number, and returns what the administrator is
// told (letters used before by numbers the office holds). Refuses (throws
// db::DbError, the file unchanged) what seriesRefusals() refuses, a missing
// file, one that holds no office, an office of an older or a newer schema
// version, a category the office holds already (the series screen renews
// it) and a series and letters another category holds.
QString addSeries(const QString &filePath, const NewSeries &series);

// The road tax counter's full-year rebate (TAX_PARAMETER 4): the share, in
// per cent, of a whole year's periodic tax paid at once that is taken off.
// A new office starts with the demo's 5 %; no screen changes it.
constexpr int kFullYearRebate = 4;
// Why the text is no rebate (a percentage from 0 to 100, at most two
// decimals); empty when it is one.
QString rebateRefusal(const QString &percent);
// Sets the full-year rebate of the office in the file, of this program's
// schema version, and answers the rate it replaced (0 for none). Refuses
// (throws db::DbError, the file unchanged) what rebateRefusal() refuses, a
// missing file, one that holds no office and an office of an older or a
// newer schema version.
double setFullYearRebate(const QString &filePath, const QString &percent);

// What an upgrade found and did.
struct Upgrade
{
    OfficeSchema::Standing before;
    QStringList notes;              // the lines it leaves for the log (the twin user ids it kept)
    QString journalWas;             // the journal mode it switched to WAL from; empty when WAL already
    QList<db::AccessChange> access; // what it did to the files' access (see db::closeOfficeToOthers)
    // The office's notes no workstation had shown (what this upgrade did
    // among them), now marked shown: the caller prints them.
    QList<OfficeNotes::Note> told;
};

// Brings the office database in the file forward to the built schema
// version, then puts its journal in WAL mode and closes the file and its
// journal to users outside the file's group. Throws db::DbError when the
// file is missing, holds no office, is of a newer version or a step fails:
// the file is then as it was (the error says which step failed and that the
// office was found unchanged).
Upgrade upgrade(const QString &filePath);

// Every note the office keeps, for the administrator to read again. Changes
// nothing in the file. Throws db::DbError.
QList<OfficeNotes::Note> notes(const QString &filePath);

} // namespace OfficeDatabase
