#include "PayerBrowse.h"

#include "PayerTexts.h"
#include "State.h"

using namespace core;

namespace payer {

platform::Rows LoadPayerRows()
{
    platform::Connection c(gConnStr);
    return c.select(kPayerGridSelect + kPayerGridFrom);
}

QList<GridColumn> PayerGridColumns()
{
    // Widths in pixels from the original twips (15 twips a pixel), never too
    // narrow for a code at the length the table keeps.
    auto col = [](const char *field, const QString &caption, int twips, int digits = 0) {
        return GridColumn{
            QString::fromLatin1(field), caption, twips / 15, {}, QString(digits, u'9')};
    };
    return {col("TFN", kColTFN, 1500, 12),
            col("CodeShobe", kColCodeShobe, 1000, 5),
            col("MMoadiType", kColMoadiType, 850),
            col("SMoadiType", kColMoadiType, 2500),
            col("MohasebeType", kColMohasebe, 0),
            col("Name", kColName, 1000),
            col("Family", kColFamily, 3000),
            col("ShobeName", kColShobeName, 2000),
            col("Tin", kColTin, 1500, 12),
            col("PostCode", kColPostCode, 1200, 10),
            col("CodeHozeh", kColCodeHozeh, 1700, 6),
            col("TelNo", kColTelNo, 1000, 20),
            col("Address", kColAddress, 4000)};
}

} // namespace payer
