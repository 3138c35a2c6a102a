#pragma once
// Sending the finished contract: a new message in the user's mail program with the PDF attached,
// addressed to the apprentice and the legal representatives. The program never sends by itself;
// the user sees the message and sends it.
#include "core/PageFields.h"

#include <functional>
#include <QStringList>

namespace lemo {

struct MailRequest {
    QStringList recipients;
    QString subject;
    QString attachment; // the PDF's path
};

// The e-mail addresses of the apprentice and the legal representatives on the pages, each once,
// in the order the pages show them. The one place that says where the contract is sent.
QStringList contractMailRecipients(WizardFields& pages);
// "Berufsausbildungsvertrag <Vorname> <Name>".
QString contractMailSubject(WizardFields& pages);
MailRequest contractMail(WizardFields& pages, const QString& pdf);

// Opens the mail program with the message; false when no mail program answered.
using MailLauncher = std::function<bool(const MailRequest& request)>;
// The desktop's: xdg-email on Linux, Simple MAPI on Windows.
bool openMailProgram(const MailRequest& request);

} // namespace lemo
