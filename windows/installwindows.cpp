#include "installwindows.h"

#include "analysiswindow.h"
#include "anima.h"
#include "frmboja.h"
#include "frmhelp.h"
#include "geomancija.h"
#include "journalwindow.h"
#include "kontakt.h"
#include "preglednik.h"
#include "programjournal.h"
#include "zmaj.h"

namespace orvinel
{

void installWindows()
{
    installIntro();
    registerDocumentWindow();
    registerZmaj();
    registerFrmboja();
    registerPreglednik(); // with the all-figures window it opens
    registerFrmHelp();
    registerKontakt();
    registerAnalysisWindow();
    registerJournalWindow();
    programjournal::install(); // readings are recorded from now on
}

} // namespace orvinel
