#pragma once

// Drives the invalid code repair dialog through the seams, as a clerk answers it.

#include "TestSupport.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace coding_tests {

// A click on an item's text, as the user picks it.
inline void clickItem(QListWidget *list, int row)
{
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// A driver for the seams' modal hook: shows the dialog, lets whileOpen look at
// it, then picks each item in the order shown, confirms its repair with Yes and
// leaves by the exit button.
inline std::function<int(QDialog *)> repairEveryItem(Seams &seams,
                                                     std::function<void(QDialog *)> whileOpen = {})
{
    return [&seams, whileOpen](QDialog *d) {
        d->show();
        if (whileOpen)
            whileOpen(d);
        auto *list = child<QListWidget>(d, "lstJobs");
        for (int left = list->count(); left > 0 && list->count() > 0; --left) {
            clickItem(list, 0);
            seams.answer(platform::vbYes);
            QTest::mouseClick(child<QPushButton>(d, "cmdDeleteAndUpdate"), Qt::LeftButton);
        }
        QTest::mouseClick(child<QPushButton>(d, "cmdExit"), Qt::LeftButton);
        return d->result();
    };
}

} // namespace coding_tests
