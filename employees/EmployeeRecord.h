#pragma once

#include "Db.h"
#include "Messages.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The employee record ZELtbKarkonan, keyed by (TFN, MelliCode): its checks, the
// other-texts that become coding entries, and its statements. Every statement
// takes its values as bound parameters; MelliCode never changes once stored.
namespace employees {

// Messages of the key and data stages and of the delete guard.
inline const QString kInvalidNationalCodeText = QStringLiteral("  کد ملي وارد شده نامعتبر است  ");
inline const QString kPostCodeLengthText =
    QStringLiteral("در صورت ورود کد پستي آنرا بصورت 10 رقمي بايد وارد نماييد");
inline const QString kForeignIranText =
    QStringLiteral("نام کشور ايران را براي دريافت کنندگان حقوق خارجي نميتوانيد انتخاب نماييد.لطفا "
                   "نام کشور صحيح را انتخاب نماييد");
inline const QString kPositionListTitle = QStringLiteral("سمت يا شغل");
inline const QString kInsuranceListTitle = QStringLiteral("نوع بيمه");
inline const QString kBeginDateLaterText =
    QStringLiteral("تاريخ شروع به کار نميتواند از تاريخ جاري بزرگتر باشد");
inline const QString kDeleteGuardText1 =
    QStringLiteral(" به علت وجود اين دريافت کننده حقوق در ليست حقوق ، عمليات حذف مقدور نميباشد ");
inline const QString kDeleteGuardText2 =
    QStringLiteral("جهت انجام عمليات حذف ابتدا مورد(موارد) فوق را حذف نموده و سپس نسبت به حذف "
                   "دريافت کننده حقوق اقدام فرماييد");
// The delete guard's message: the two parts with two carriage returns between.
QString DeleteGuardText();

// Codes the record relies on.
inline const QString kIranian = QStringLiteral("1"); // nationality, list 11
inline const QString kForeign = QStringLiteral("2");
inline const QString kIran = QStringLiteral("1");           // country, list 12
inline const QString kOtherPosition = QStringLiteral("0");  // position, list 2
inline const QString kOtherInsurance = QStringLiteral("0"); // insurance type, list 16
inline const QString kInsuranceNumber = QStringLiteral("1");
inline const QString kEmployeeNumber = QStringLiteral("2");
inline const QString kNoInsurance = QStringLiteral("3");
inline const QString kPositionList = QStringLiteral("2");
inline const QString kInsuranceList = QStringLiteral("16");

// The row's 19 columns, in the order of the insert statement.
struct EmployeeValues
{
    QString TFN, MelliCode, Name, Family, FatherName, PostCode, Semat, Sabege, Madrak, Rasteh,
        InsuNo, ShakhsMoafCode, MelliatCode, KeshvarCode, BeginDate, EndDate, EstekhdamType,
        BimehType, HomeAddress;

    static const QStringList &columns();
    QStringList toList() const;
    // Reads a row, each value blank-trimmed, Null as empty.
    static EmployeeValues fromRecord(const platform::Row &row);
    // What the statements write: every value blank-trimmed; a date that is not
    // eight digits is written empty.
    EmployeeValues normalized() const;
};

// A check that failed: the box to show and the control that takes the focus.
struct Refusal
{
    QString text;
    int style = core::kStyleWarning;
    QString title = core::kTitleWarning;
    QString focus; // object name, empty: the window keeps its focus
};
// Shows the refusal's box (platform::MsgBox).
void ShowRefusal(const Refusal &r);

// Key stage -------------------------------------------------------------

// The nationality code for the chosen option: "1" Iranian, "2" foreign.
QString NationalityFor(bool iranian);
// An Iranian's code must pass the check digit (the text exactly as typed); a
// foreigner's passport number is taken as it is. Focus: txtMelliCode.
std::optional<Refusal> CheckKey(bool iranian, const QString &melliCode);
// The record of the payer (trimmed gTFN) with the national code (trimmed); none
// when absent. A code stored under another file number is not found. Throws
// platform::Exception when the query fails.
std::optional<EmployeeValues> FindEmployee(const QString &tfn, const QString &melliCode);
// An Iranian is shown with optIrani: true when the stored nationality's number is 1.
bool IsIranian(const QString &melliatCode);

// Data stage --------------------------------------------------------------

// The Tag of txtInsuNo at a save: "+DigitOnly" for insurance type 3, else "+N+DigitOnly".
QString InsuNoTag(const QString &bimehType);
// Step 3: a postal code of 1 to 9 characters (focus txtPostCode).
std::optional<Refusal> CheckPostCode(const QString &postCode);
// Step 4: a foreigner with the country Iran (focus dcbKeshvarCode).
std::optional<Refusal> CheckCountry(bool foreign, const QString &keshvarCode);
// Step 6: the begin date's joined parts (dates::JoinedText) spell a number above
// today's eight digits (focus txtBeginDate_Year). An empty or incomplete date passes.
std::optional<Refusal> CheckBeginDate(const QString &joinedBeginDate,
                                      const QString &today = QString()); // empty: ShamsiDate(true)

// Step 5: each other-text that is not blank becomes a new entry of its list
// (positions list 2 "سمت يا شغل", insurance types list 16 "نوع بيمه") under the
// list's next free code, through the coding editor's operations. The new codes
// are what the drop-downs then take. Entries stay even when a later check fails.
// Throws platform::Exception when an insert fails; the codes added before it
// stay in `added`.
struct OtherCodes
{
    std::optional<QString> semat;     // new code of list 2
    std::optional<QString> bimehType; // new code of list 16
};
void AddOtherTexts(const QString &sematSayer, const QString &bimehSayer, OtherCodes &added);

// The whole save after the required fields (steps 3 to 7), in order: postal
// code, country, other-texts, begin date, then insert or update. `values` holds
// the boxes (dates already in stored form); the new codes replace Semat and
// BimehType before the write.
struct SaveInput
{
    EmployeeValues values;
    bool recordExists = false;
    bool foreign = false;
    QString sematSayer, bimehSayer;
    QString joinedBeginDate; // dates::JoinedText of the begin-date boxes
    QString today;           // empty: ShamsiDate(true)
};
struct SaveResult
{
    std::optional<Refusal> refusal; // a check failed: nothing of the row written
    OtherCodes added;               // set even when a later check or the write fails
    bool written = false;           // the row was inserted or updated
    bool failed = false;            // the statement failed; its box was shown
};
// Shows the refusal box or the statement's failure box itself. A failed step 5
// insert is shown with ShowErrorMessage and ends the save (failed = true).
SaveResult SaveEmployee(const SaveInput &in);

// Statements ------------------------------------------------------------------

// Each opens its own connection, throws platform::Exception on failure and
// returns the rows changed. Values are normalized first; TFN and MelliCode are
// never set by the update.
int InsertEmployeeRow(const EmployeeValues &v);
int UpdateEmployeeRow(const EmployeeValues &v);
int DeleteEmployeeRow(const QString &tfn, const QString &melliCode);

// The statements with their boxes; true only when exactly one row was written.
// A failure shows DataCommandErrorMessage ("Add", "Update", "Delete").
bool InsertEmployee(const EmployeeValues &v);
bool UpdateEmployee(const EmployeeValues &v);
bool DeleteEmployee(const QString &tfn, const QString &melliCode);

// Delete guard ------------------------------------------------------------------

// True when a salary row of any payer has this national code (trimmed). Throws
// when the query fails.
bool HasSalaryRows(const QString &melliCode);
// The refusal (DeleteGuardText) when salary rows exist, none when the employee
// may be deleted. Throws when the query fails.
std::optional<Refusal> CheckDelete(const QString &melliCode);
// cmdDelete_Click's rule: refused -> the guard's box, nothing deleted; else
// DeleteConfirmation and, on Yes, DeleteEmployee. True when a row was deleted.
// A failing guard query is shown with ShowErrorMessage (nothing deleted).
bool DeleteEmployeeGuarded(const QString &tfn, const QString &melliCode);

// Width of an employee column in the database, 0 when it has none.
int EmployeeColumnWidth(const QString &column);

} // namespace employees
