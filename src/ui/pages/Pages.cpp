/*
 * Creates every wizard page with the shell it reports to and hands each to the shell under its
 * PageId: the six numbered input pages in order, then the closing page.
 */
#include "ui/pages/Pages.h"

#include "ui/pages/frm1_Betrieb.h"
#include "ui/pages/frm2_Azubi.h"
#include "ui/pages/frm3_Vertrag1.h"
#include "ui/pages/frm4_Vertrag2.h"
#include "ui/pages/frm5_Antrag1.h"
#include "ui/pages/frm6_Antrag2.h"
#include "ui/pages/frmEnde.h"
#include "ui/shell/Shell.h"

namespace lemo {

void addWizardPages(Shell& shell) {
    // Created in page order: later pages read earlier ones while they are built.
    shell.addPage(PageId::Betrieb, new frm1_Betrieb(shell));
    shell.addPage(PageId::Azubi, new frm2_Azubi(shell));
    shell.addPage(PageId::Vertrag1, new frm3_Vertrag1(shell));
    shell.addPage(PageId::Vertrag2, new frm4_Vertrag2(shell));
    shell.addPage(PageId::Antrag1, new frm5_Antrag1(shell));
    shell.addPage(PageId::Antrag2, new frm6_Antrag2(shell));
    // The closing page comes last, so all input pages exist when it is built.
    shell.addPage(PageId::Ende, new frmEnde(shell));
}

} // namespace lemo
