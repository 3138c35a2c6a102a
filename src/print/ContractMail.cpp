/*
 * Builds the message for a finished contract from the wizard's page 2 and hands it to the
 * desktop's mail program. contractMail gathers recipients, subject and attachment path into a
 * MailRequest. openMailProgram then opens a compose window for it: on Windows by loading
 * MAPI32.dll and calling MAPISendMailW with its dialog, elsewhere by running xdg-email. The user
 * sees the message and sends it.
 */
#include "print/ContractMail.h"

#include "core/ControlNames.h"
#include "print/PrintOut.h"
#include "refdata/DesktopCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <string>
#include <vector>
#include <windows.h>
#endif

namespace lemo {

QStringList contractMailRecipients(WizardFields& pages) {
    // The e-mail fields first; the telephone boxes of contracts typed before them may hold an
    // address too.
    static const QRegularExpression address(
        QStringLiteral("[A-Za-z0-9._%+\\-]+@[A-Za-z0-9\\-]+(\\.[A-Za-z0-9\\-]+)*\\.[A-Za-z]{2,}"));
    QStringList recipients;
    for (const QString& box : {control::txtAzubiEMail, control::txtAzubiGVEMail, control::txtAzubiGV2EMail,
                               control::txtAzubiTel, control::txtAzubiGVTel}) {
        // Every match in a box is taken, so a box holding two addresses gives both; all five boxes
        // are read from page 2 only.
        QRegularExpressionMatchIterator found = address.globalMatch(pages.page(2).text(box));
        while (found.hasNext()) {
            const QString one = found.next().captured();
            // Duplicates are dropped case-insensitively, keeping the first spelling seen, so an
            // address typed in both an e-mail and a telephone box appears once.
            if (!recipients.contains(one, Qt::CaseInsensitive))
                recipients.append(one);
        }
    }
    return recipients;
}

QString contractMailSubject(WizardFields& pages) {
    // The subject names the document as its title does.
    return contractDocumentInfo(pages).title;
}

MailRequest contractMail(WizardFields& pages, const QString& pdf) {
    return {contractMailRecipients(pages), contractMailSubject(pages), pdf};
}

#ifdef Q_OS_WIN
namespace {
// Simple MAPI's wide-character message, as MAPI32.dll takes it (mapi.h of older SDKs lacks it).
struct MapiRecipDescW {
    ULONG ulReserved;
    ULONG ulRecipClass;
    PWSTR lpszName;
    PWSTR lpszAddress;
    ULONG ulEIDSize;
    PVOID lpEntryID;
};
struct MapiFileDescW {
    ULONG ulReserved;
    ULONG flFlags;
    ULONG nPosition;
    PWSTR lpszPathName;
    PWSTR lpszFileName;
    PVOID lpFileType;
};
struct MapiMessageW {
    ULONG ulReserved;
    PWSTR lpszSubject;
    PWSTR lpszNoteText;
    PWSTR lpszMessageType;
    PWSTR lpszDateReceived;
    PWSTR lpszConversationID;
    ULONG flFlags;
    MapiRecipDescW* lpOriginator;
    ULONG nRecipCount;
    MapiRecipDescW* lpRecips;
    ULONG nFileCount;
    MapiFileDescW* lpFiles;
};
using SendMailW = ULONG(WINAPI*)(ULONG_PTR session, ULONG_PTR window, MapiMessageW* message, ULONG flags,
                                 ULONG reserved);
// Simple MAPI's values: 1 as the To recipient class, the flags to log on with a user interface and
// to show the compose dialog, and the codes for success and for a user abort.
constexpr ULONG kMapiTo = 1;
constexpr ULONG kMapiLogonUi = 0x1;
constexpr ULONG kMapiDialog = 0x8;
constexpr ULONG kSuccess = 0;
constexpr ULONG kUserAbort = 1;

// Gives MAPI a writable pointer into the string's buffer; the string must outlive the send call,
// which is why every wstring below stays in a local until send returns.
PWSTR wide(std::wstring& text) {
    return text.data();
}
} // namespace

bool openMailProgram(const MailRequest& request) {
    // The library is loaded on each call and freed on every return path after a successful load,
    // so no handle is kept between messages.
    HMODULE mapi = LoadLibraryW(L"MAPI32.dll");
    if (!mapi)
        return false;
    const auto send =
        reinterpret_cast<SendMailW>(reinterpret_cast<void*>(GetProcAddress(mapi, "MAPISendMailW")));
    if (!send) {
        FreeLibrary(mapi);
        return false;
    }
    std::wstring subject = request.subject.toStdWString();
    std::wstring path =
        QDir::toNativeSeparators(QFileInfo(request.attachment).absoluteFilePath()).toStdWString();
    std::wstring fileName = QFileInfo(request.attachment).fileName().toStdWString();
    // addresses is filled completely before recipients is built, so no later push_back moves a
    // string whose buffer a recipient entry already points into.
    std::vector<std::wstring> addresses;
    for (const QString& recipient : request.recipients)
        addresses.push_back((QStringLiteral("SMTP:") + recipient).toStdWString());
    std::vector<MapiRecipDescW> recipients;
    for (std::wstring& address : addresses)
        recipients.push_back({0, kMapiTo, wide(address), wide(address), 0, nullptr});
    // A position of ULONG(-1) keeps the attachment out of the note text; the path is absolute with
    // native separators, and the shown file name is the PDF's own base name.
    MapiFileDescW file{0, 0, ULONG(-1), wide(path), wide(fileName), nullptr};
    MapiMessageW message{};
    message.lpszSubject = wide(subject);
    message.nRecipCount = ULONG(recipients.size());
    // With no addresses found, the dialog opens with no recipients and the user adds them.
    message.lpRecips = recipients.empty() ? nullptr : recipients.data();
    message.nFileCount = 1;
    message.lpFiles = &file;
    // Session 0 and window 0: MAPI logs on by itself, with a user interface if needed, and the
    // dialog has no owner window.
    const ULONG result = send(0, 0, &message, kMapiLogonUi | kMapiDialog, 0);
    FreeLibrary(mapi);
    // A message the user closed unsent was still shown by a mail program.
    return result == kSuccess || result == kUserAbort;
}
#else
// Recipients follow the options as plain arguments; the result is whatever runDesktopCommand
// reports for starting xdg-email.
bool openMailProgram(const MailRequest& request) {
    return runDesktopCommand(QStringLiteral("xdg-email"),
                             QStringList{QStringLiteral("--attach"), request.attachment,
                                         QStringLiteral("--subject"), request.subject} +
                                 request.recipients);
}
#endif

} // namespace lemo
