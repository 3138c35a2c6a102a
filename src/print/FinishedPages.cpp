#include "print/FinishedPages.h"

#include "print/FormValues.h"

#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

namespace lemo::print {

bool paintFinishedContract(QPagedPaintDevice& device, FormVariant variant, const FieldValues& values) {
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    // The form reaches into the margins a printer keeps: the page is placed as a whole, as a
    // PDF viewer prints it.
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);
    FormSheet sheet(device);
    sheet.onPageDone([&sheet, &device, &values](QPainter& painter, int page) {
        paintFieldValues(painter, device, sheet.fields(), values, page);
    });
    describeContractForm(sheet, variant);
    return sheet.fitted();
}

} // namespace lemo::print
