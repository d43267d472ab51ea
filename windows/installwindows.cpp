#include "installwindows.h"

#include "analysiswindow.h"
#include "anima.h"
#include "frmboja.h"
#include "frmhelp.h"
#include "geomancija.h"
#include "kontakt.h"
#include "preglednik.h"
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
}

} // namespace orvinel
