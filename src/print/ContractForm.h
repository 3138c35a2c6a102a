#pragma once
// The contract form: part one the training contract, part two the chamber's registration
// application, described once and painted by FormSheet. The form generator turns it into the PDF
// forms and the template; the print-out stamps the values onto those forms (FormStamp).
#include "print/FormSheet.h"

#include <QIODevice>
#include <QString>

namespace lemo::print {

// "lemo07.pdf", or "lemo07e.pdf" which also carries the apprentice's place of birth.
enum class FormVariant { Standard, WithBirthPlace };

QString formFileName(FormVariant variant);
// The variant the settings' mode word asks for: "ruva" and "ruvaintern" print the place of birth.
FormVariant formVariantForMode(const QString& mode);

// Paints every page of the form onto sheet.
void describeContractForm(FormSheet& sheet, FormVariant variant);

struct PaintedForm {
    QList<FormField> fields;
    bool fitted = false; // nothing ran over a page's bottom margin
};
// The whole empty form as a PDF written to out, and where its fields go.
PaintedForm paintContractForm(QIODevice& out, FormVariant variant);

} // namespace lemo::print
