<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Answers</name>
    <message>
        <source>entry %1 (library %2)</source>
        <translation>voce %1 (libreria %2)</translation>
    </message>
    <message>
        <source>entry %1 (file %2 to %3)</source>
        <translation>voce %1 (file %2 in %3)</translation>
    </message>
    <message>
        <source>entry %1 (the runtime)</source>
        <translation>voce %1 (la runtime)</translation>
    </message>
    <message>
        <source>its format %1 is not one this version of Veltrane reads (it reads formats 1 to %2)</source>
        <translation>il suo formato %1 non è tra quelli che questa versione di Veltrane legge (legge i formati da 1 a %2)</translation>
    </message>
    <message>
        <source>the platform %1 is unknown: it must be one of %2</source>
        <translation>la piattaforma %1 è sconosciuta: deve essere una tra %2</translation>
    </message>
    <message>
        <source>the processor %1 is unknown: it must be one of %2</source>
        <translation>il processore %1 è sconosciuto: deve essere uno tra %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>la piattaforma %1</translation>
    </message>
    <message>
        <source>the extension %1</source>
        <translation>l&apos;estensione %1</translation>
    </message>
    <message>
        <source>the program&apos;s name %1</source>
        <translation>il nome del programma %1</translation>
    </message>
    <message>
        <source>the licence text</source>
        <translation>il testo della licenza</translation>
    </message>
    <message>
        <source>%1 of entry %2</source>
        <translation>%1 della voce %2</translation>
    </message>
    <message>
        <source>%1 of the runtime</source>
        <translation>%1 della runtime</translation>
    </message>
    <message>
        <source>%1 must be a text in quotation marks</source>
        <translation>%1 deve essere un testo tra virgolette</translation>
    </message>
    <message>
        <source>%1 must be a list of texts in quotation marks</source>
        <translation>%1 deve essere un elenco di testi tra virgolette</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 deve essere true o false</translation>
    </message>
    <message>
        <source>&quot;entries&quot; must be a list in square brackets</source>
        <translation>&quot;entries&quot; deve essere un elenco tra parentesi quadre</translation>
    </message>
    <message>
        <source>entry %1 must be either {&quot;library&quot;: ...} or {&quot;file&quot;: ..., &quot;folder&quot;: ...} or {&quot;runtime&quot;: {...}}</source>
        <translation>la voce %1 deve essere {&quot;library&quot;: ...} oppure {&quot;file&quot;: ..., &quot;folder&quot;: ...} oppure {&quot;runtime&quot;: {...}}</translation>
    </message>
    <message>
        <source>entry %1 must be either {&quot;library&quot;: ...} or {&quot;file&quot;: ..., &quot;folder&quot;: ...}</source>
        <translation>la voce %1 deve essere {&quot;library&quot;: ...} oppure {&quot;file&quot;: ..., &quot;folder&quot;: ...}</translation>
    </message>
    <message>
        <source>entry %1 is a second runtime: the runtime stands once at most</source>
        <translation>la voce %1 è una seconda runtime: la runtime compare al massimo una volta</translation>
    </message>
    <message>
        <source>%1 must be {} or {&quot;leftOut&quot;: [...]}</source>
        <translation>%1 deve essere {} oppure {&quot;leftOut&quot;: [...]}</translation>
    </message>
    <message>
        <source>it is not a JSON file (%1 at character %2)</source>
        <translation>non è un file JSON (%1 al carattere %2)</translation>
    </message>
    <message>
        <source>it holds no answers: a JSON object in curly brackets was expected</source>
        <translation>non contiene risposte: era atteso un oggetto JSON tra parentesi graffe</translation>
    </message>
    <message>
        <source>it has no &quot;format&quot;: it was not written by Veltrane</source>
        <translation>non ha &quot;format&quot;: non è stato scritto da Veltrane</translation>
    </message>
    <message>
        <source>its &quot;format&quot; must be a whole number</source>
        <translation>il suo &quot;format&quot; deve essere un numero intero</translation>
    </message>
    <message>
        <source>the language &quot;%1&quot; is unknown: it must be NSBasic or Others</source>
        <translation>il linguaggio &quot;%1&quot; è sconosciuto: deve essere NSBasic oppure Others</translation>
    </message>
    <message>
        <source>&quot;addRuntime&quot; belongs to format 1: in format 2 the runtime is an entry of its own, {&quot;runtime&quot;: {}}, where it is to stand</source>
        <translation>&quot;addRuntime&quot; appartiene al formato 1: nel formato 2 la runtime è una voce a sé, {&quot;runtime&quot;: {}}, nel punto in cui deve stare</translation>
    </message>
    <message>
        <source>it is larger than %1, more than any answers file Veltrane writes</source>
        <translation>è più grande di %1, più di qualunque file delle risposte scritto da Veltrane</translation>
    </message>
    <message>
        <source>it would hold %1, more than the %2 that Veltrane reads back, so no run could use it (the licence text alone takes %3 of it in UTF-8)</source>
        <translation>conterrebbe %1, più dei %2 che Veltrane rilegge, quindi nessuna esecuzione potrebbe usarlo (il solo testo della licenza ne occupa %3 in UTF-8)</translation>
    </message>
    <message>
        <source>it would hold %1, more than the %2 that Veltrane reads back, so no run could use it</source>
        <translation>conterrebbe %1, più dei %2 che Veltrane rilegge, quindi nessuna esecuzione potrebbe usarlo</translation>
    </message>
    <message>
        <source>The answers file %1 cannot be used: %2.</source>
        <translation>Il file delle risposte %1 non può essere usato: %2.</translation>
    </message>
    <message>
        <source>Not all the answers in %1 could be applied:%2</source>
        <translation>Non tutte le risposte di %1 hanno potuto essere applicate:%2</translation>
    </message>
    <message>
        <source>The answers could not be saved in %1: %2. The window keeps them as they are.</source>
        <translation>Non è stato possibile salvare le risposte in %1: %2. La finestra le conserva così come sono.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Lists each template set in CodeBase with the lines of its templates that the
wizard replaces: the line numbers where it found each, and what a set lacks,
holds twice or holds too few lines for. The wizard makes the files from such
a set all the same; the window and veltrane generate say what it lacks.
Nothing is written.</source>
        <translation>Elenca ogni serie di modelli in CodeBase con le righe dei suoi modelli che la
procedura guidata sostituisce: i numeri delle righe in cui le ha trovate, e ciò
che a una serie manca, che contiene due volte o per cui ha troppo poche righe.
La procedura guidata crea comunque i file da una tale serie; la finestra e
veltrane generate dicono che cosa le manca. Non viene scritto nulla.</translation>
    </message>
    <message>
        <source>missing; only at %1, among the last two, which the form file leaves out</source>
        <translation>manca; solo in %1, tra le ultime due, che il file del form tralascia</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manca</translation>
    </message>
    <message>
        <source>%1: the template &quot;%2&quot; cannot be read: %3.</source>
        <translation>%1: il modello &quot;%2&quot; non può essere letto: %3.</translation>
    </message>
    <message>
        <source>%1: %2 and %3 in &quot;%4&quot;: whole.</source>
        <translation>%1: %2 e %3 in &quot;%4&quot;: completa.</translation>
    </message>
    <message>
        <source>%1: %2 and %3 in &quot;%4&quot;: not whole.</source>
        <translation>%1: %2 e %3 in &quot;%4&quot;: incompleta.</translation>
    </message>
    <message>
        <source>%1, the line that begins with &quot;%2&quot; (other languages): %3</source>
        <translation>%1, la riga che inizia con &quot;%2&quot; (altri linguaggi): %3</translation>
    </message>
    <message>
        <source>%1, the line that ends with &quot;%2&quot; (other languages): %3</source>
        <translation>%1, la riga che finisce con &quot;%2&quot; (altri linguaggi): %3</translation>
    </message>
    <message>
        <source>%1, the line that begins with &quot;%2&quot;: %3</source>
        <translation>%1, la riga che inizia con &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>%1, the line that ends with &quot;%2&quot;: %3</source>
        <translation>%1, la riga che finisce con &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Checks the CodeBase folder of DIR instead of that of Orrisk on the work drive.</source>
        <translation>Controlla la cartella CodeBase di DIR invece di quella di Orrisk sull&apos;unità di lavoro.</translation>
    </message>
    <message>
        <source>Checks the set of this platform alone: %1.</source>
        <translation>Controlla solo la serie di questa piattaforma: %1.</translation>
    </message>
    <message>
        <source>check-templates takes no file: it reads the template sets in the data folder&apos;s CodeBase.</source>
        <translation>check-templates non accetta file: legge le serie di modelli nella cartella CodeBase della cartella dei dati.</translation>
    </message>
    <message>
        <source>There is no CodeBase folder in &quot;%1&quot; yet: these are the template sets built into the program, which the wizard puts there when it first needs them.</source>
        <translation>In &quot;%1&quot; non c&apos;è ancora una cartella CodeBase: queste sono le serie di modelli incluse nel programma, che la procedura guidata vi mette quando le servono la prima volta.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Usage: %1; see %2.</source>
        <translation>Uso: %1; vedi %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>The platform &quot;%1&quot; is unknown: it must be one of %2.</source>
        <translation>La piattaforma &quot;%1&quot; è sconosciuta: deve essere una tra %2.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 needs a folder.</source>
        <translation>%1 richiede una cartella.</translation>
    </message>
    <message>
        <source>%1 needs a folder, and %2 is a file.</source>
        <translation>%1 richiede una cartella, e %2 è un file.</translation>
    </message>
    <message>
        <source>Pls give one with %1.</source>
        <translation>Indicane una con %1.</translation>
    </message>
    <message>
        <source>These result files are not up to date with the answers:%1</source>
        <translation>Questi file risultato non sono aggiornati rispetto alle risposte:%1</translation>
    </message>
    <message>
        <source>%1 cannot be compared: it cannot be read (%2)</source>
        <translation>%1 non può essere confrontato: non può essere letto (%2)</translation>
    </message>
    <message>
        <source>No result file was written, so that those changes are kept. To replace them all the same, give %1.</source>
        <translation>Non è stato scritto alcun file risultato, in modo da conservare quelle modifiche. Per sostituirli comunque tutti, indica %1.</translation>
    </message>
    <message>
        <source>Run the same command again once the cause is mended: it finishes the set.</source>
        <translation>Esegui di nuovo lo stesso comando una volta rimossa la causa: completerà la serie.</translation>
    </message>
    <message>
        <source>Writes the result files of an answers file, as CREATE CODE does, without a
window. Messages go to standard error.</source>
        <translation>Scrive i file risultato di un file delle risposte, come fa CREA CODICE, senza
finestra. I messaggi vanno sullo standard error.</translation>
    </message>
    <message>
        <source>Uses DIR as the data folder (CodeBase, CodeResult and the runtime folders) instead of Orrisk on the work drive.</source>
        <translation>Usa DIR come cartella dei dati (CodeBase, CodeResult e le cartelle delle runtime) invece di Orrisk sull&apos;unità di lavoro.</translation>
    </message>
    <message>
        <source>Writes the files to DIR instead of CodeResult.</source>
        <translation>Scrive i file in DIR invece che in CodeResult.</translation>
    </message>
    <message>
        <source>Writes nothing; exits with 3 and names each result file that would change.</source>
        <translation>Non scrive nulla; esce con 3 e nomina ogni file risultato che cambierebbe.</translation>
    </message>
    <message>
        <source>Writes nothing; shows what would change in each result file as a unified diff on standard output, and exits as --check does.</source>
        <translation>Non scrive nulla; mostra che cosa cambierebbe in ogni file risultato come diff unificato sullo standard output, ed esce come fa --check.</translation>
    </message>
    <message>
        <source>Replaces result files that were changed by hand.</source>
        <translation>Sostituisce i file risultato modificati a mano.</translation>
    </message>
    <message>
        <source>Opens the result project afterwards, as the window does.</source>
        <translation>Apre poi il progetto risultato, come fa la finestra.</translation>
    </message>
    <message>
        <source>The answers file, &lt;name&gt;.veltrane.json.</source>
        <translation>Il file delle risposte, &lt;nome&gt;.veltrane.json.</translation>
    </message>
    <message>
        <source>No answers file given.</source>
        <translation>Nessun file delle risposte indicato.</translation>
    </message>
    <message>
        <source>Only one answers file can be given.</source>
        <translation>Si può indicare un solo file delle risposte.</translation>
    </message>
    <message>
        <source>%1 writes nothing, so %2 cannot go with it.</source>
        <translation>%1 non scrive nulla, quindi %2 non può accompagnarlo.</translation>
    </message>
    <message>
        <source>Reads the answers back from a project written before (PROJECT.ebp, with the
form and workspace files beside it that it names) and writes them beside it
as &lt;name&gt;.veltrane.json. The answers are proved by making the files again
from them, as CREATE CODE would. Nothing else is written. Messages go to
standard error; which lines decided the platform and the runtime is said there.</source>
        <translation>Rilegge le risposte da un progetto scritto in precedenza (PROGETTO.ebp, con i
file del form e dell&apos;area di lavoro accanto che esso nomina) e le scrive
accanto come &lt;nome&gt;.veltrane.json. Le risposte vengono verificate creando di
nuovo i file a partire da esse, come farebbe CREA CODICE. Non viene scritto
nient&apos;altro. I messaggi vanno sullo standard error, dove si dice anche quali
righe hanno deciso la piattaforma e la runtime.</translation>
    </message>
    <message>
        <source>Uses DIR as the data folder (CodeBase and the runtime folders) instead of Orrisk on the work drive.</source>
        <translation>Usa DIR come cartella dei dati (CodeBase e le cartelle delle runtime) invece di Orrisk sull&apos;unità di lavoro.</translation>
    </message>
    <message>
        <source>The platform the project was written for, where two template sets fit it equally: %1.</source>
        <translation>La piattaforma per cui il progetto è stato scritto, quando due serie di modelli gli corrispondono allo stesso modo: %1.</translation>
    </message>
    <message>
        <source>The processor whose runtime the project includes, where two runtime folders fit it equally: %1.</source>
        <translation>Il processore di cui il progetto include la runtime, quando due cartelle delle runtime gli corrispondono allo stesso modo: %1.</translation>
    </message>
    <message>
        <source>Replaces an answers file that stands there.</source>
        <translation>Sostituisce un file delle risposte già presente.</translation>
    </message>
    <message>
        <source>The project file written before, &lt;name&gt;.ebp.</source>
        <translation>Il file del progetto scritto in precedenza, &lt;nome&gt;.ebp.</translation>
    </message>
    <message>
        <source>No project file given.</source>
        <translation>Nessun file di progetto indicato.</translation>
    </message>
    <message>
        <source>One project file at a time can be given.</source>
        <translation>Si può indicare un solo file di progetto alla volta.</translation>
    </message>
    <message>
        <source>The processor &quot;%1&quot; is unknown: it must be one of %2.</source>
        <translation>Il processore &quot;%1&quot; è sconosciuto: deve essere uno tra %2.</translation>
    </message>
    <message>
        <source>Pls give it with %1.</source>
        <translation>Indicalo con %1.</translation>
    </message>
    <message>
        <source>The answers are in %1. They make the project&apos;s three files byte for byte, so veltrane generate replaces them without asking.</source>
        <translation>Le risposte sono in %1. Creano i tre file del progetto byte per byte, quindi veltrane generate li sostituisce senza chiedere.</translation>
    </message>
    <message>
        <source>The answers are in %1. They make the project&apos;s three files byte for byte, so veltrane generate takes them as its own.</source>
        <translation>Le risposte sono in %1. Creano i tre file del progetto byte per byte, quindi veltrane generate li considera propri.</translation>
    </message>
    <message numerus="yes">
        <source>%1 are links, which it does not write through: it leaves them while they hold what would be written, and refuses to replace them.</source>
        <comment>%1 is a link, which it does not write through: it leaves it while it holds what would be written, and refuses to replace it.</comment>
        <translation>
            <numerusform>%1 è un collegamento, attraverso il quale non scrive: lo lascia finché contiene ciò che verrebbe scritto, e rifiuta di sostituirlo.</numerusform>
            <numerusform>%1 sono collegamenti, attraverso i quali non scrive: li lascia finché contengono ciò che verrebbe scritto, e rifiuta di sostituirli.</numerusform>
        </translation>
    </message>
    <message>
        <source>The answers are in %1, but they make other files than the project&apos;s (lines changed by hand, a file missing, or templates or runtime folders changed since): the differences follow. The answers file records none of the files as Veltrane&apos;s, so the next CREATE CODE or veltrane generate asks before replacing them.</source>
        <translation>Le risposte sono in %1, ma creano file diversi da quelli del progetto (righe modificate a mano, un file mancante, oppure modelli o cartelle delle runtime cambiati nel frattempo): seguono le differenze. Il file delle risposte non registra nessuno dei file come di Veltrane, quindi il prossimo CREA CODICE o veltrane generate chiederà prima di sostituirli.</translation>
    </message>
</context>
<context>
    <name>CreateCode</name>
    <message>
        <source>The workspace template &quot;%1&quot; is missing from the CodeBase folder. No result file was written. Pls put it back, or remove the CodeBase folder and start the wizard again to get the templates that come with it.</source>
        <translation>Il modello dell&apos;area di lavoro &quot;%1&quot; manca nella cartella CodeBase. Non è stato scritto alcun file risultato. Rimettilo al suo posto, oppure elimina la cartella CodeBase e riavvia la procedura guidata per ottenere i modelli forniti con essa.</translation>
    </message>
    <message>
        <source>The workspace template &quot;%1&quot; cannot be read: %2. No result file was written.</source>
        <translation>Il modello dell&apos;area di lavoro &quot;%1&quot; non può essere letto: %2. Non è stato scritto alcun file risultato.</translation>
    </message>
    <message>
        <source>it is larger than %1, more than Veltrane reads to compare</source>
        <translation>è più grande di %1, più di quanto Veltrane legga per confrontare</translation>
    </message>
    <message>
        <source>The answers file %1 cannot be written: %2.</source>
        <translation>Il file delle risposte %1 non può essere scritto: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing written in %1: %2 are already as CREATE CODE writes them.</source>
        <comment>Nothing written in %1: %2 is already as CREATE CODE writes it.</comment>
        <translation>
            <numerusform>Nulla scritto in %1: %2 è già come lo scrive CREA CODICE.</numerusform>
            <numerusform>Nulla scritto in %1: %2 sono già come li scrive CREA CODICE.</numerusform>
        </translation>
    </message>
    <message>
        <source>Written in %1: %2.</source>
        <translation>Scritto in %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Kept as they were: %1.</source>
        <comment>Kept as it was: %1.</comment>
        <translation>
            <numerusform>Lasciato com&apos;era: %1.</numerusform>
            <numerusform>Lasciati com&apos;erano: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing written in %1: %2 kept as it was, so that the files there still belong together.</source>
        <translation>Nulla scritto in %1: %2 è stato lasciato com&apos;era, in modo che i file lì presenti restino coerenti tra loro.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2), so Veltrane cannot tell whether it was changed by hand.</source>
        <translation>%1 non può essere letto (%2), quindi Veltrane non può stabilire se è stato modificato a mano.</translation>
    </message>
    <message>
        <source>%1 was changed after Veltrane wrote it.</source>
        <translation>%1 è stato modificato dopo che Veltrane lo ha scritto.</translation>
    </message>
    <message>
        <source>%1 is not what Veltrane would write, and the answers file beside it, which would record what Veltrane wrote, cannot be read: %2.</source>
        <translation>%1 non è ciò che Veltrane scriverebbe, e il file delle risposte accanto, che registrerebbe ciò che Veltrane ha scritto, non può essere letto: %2.</translation>
    </message>
    <message>
        <source>%1 is not what Veltrane would write, and no answers file beside it records that Veltrane wrote it.</source>
        <translation>%1 non è ciò che Veltrane scriverebbe, e nessun file delle risposte accanto registra che Veltrane lo ha scritto.</translation>
    </message>
    <message>
        <source>The result files in %1 keep changing while Veltrane is about to write them. No result file was written.</source>
        <translation>I file risultato in %1 continuano a cambiare mentre Veltrane sta per scriverli. Non è stato scritto alcun file risultato.</translation>
    </message>
</context>
<context>
    <name>CreatePage</name>
    <message>
        <source>The Veltrane process is complete. You may now press the button below to start to customize the eVB Installer code as you planned. If you are not sure that all the instructions and/or files&apos; names are correct you may go Back using the relative button at the bottom of the window.                                                                             If you select  CREATE CODE  the wizard will launch the code to enable you to compile it as a .VB file to use with the Microsoft Install Wizard </source>
        <translation>La procedura di Veltrane è completa. Ora puoi premere il pulsante qui sotto per iniziare a personalizzare il codice dell&apos;installatore eVB come previsto. Se non sei sicuro che tutte le istruzioni e/o i nomi dei file siano corretti, puoi tornare indietro con il relativo pulsante in fondo alla finestra.                                                                             Se scegli  CREA CODICE  la procedura guidata avvierà il codice per permetterti di compilarlo come file .VB da usare con Microsoft Install Wizard </translation>
    </message>
    <message>
        <source>Write the result files and open the project</source>
        <translation>Scrive i file risultato e apre il progetto</translation>
    </message>
    <message>
        <source>&amp;CREATE CODE</source>
        <translation>&amp;CREA CODICE</translation>
    </message>
    <message>
        <source>Shows the files as CREATE CODE would write them, and what would change</source>
        <translation>Mostra i file come li scriverebbe CREA CODICE, e che cosa cambierebbe</translation>
    </message>
    <message>
        <source>&amp;PREVIEW</source>
        <translation>ANTE&amp;PRIMA</translation>
    </message>
    <message>
        <source>After compiling the code in a .VB file run the Install Wizard and follows the instructions to get the installer package that will load your program on your user&apos;s device,</source>
        <translation>Dopo aver compilato il codice in un file .VB, avvia Install Wizard e segui le istruzioni per ottenere il pacchetto di installazione che caricherà il tuo programma sul dispositivo dell&apos;utente,</translation>
    </message>
</context>
<context>
    <name>Diff</name>
    <message>
        <source>no line changed</source>
        <translation>nessuna riga cambiata</translation>
    </message>
    <message numerus="yes">
        <source>%n lines added</source>
        <comment>%n line added</comment>
        <translation>
            <numerusform>%n riga aggiunta</numerusform>
            <numerusform>%n righe aggiunte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>%n added</comment>
        <translation>
            <numerusform>%n aggiunta</numerusform>
            <numerusform>%n aggiunte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines removed</source>
        <comment>%n line removed</comment>
        <translation>
            <numerusform>%n riga rimossa</numerusform>
            <numerusform>%n righe rimosse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>%n removed</comment>
        <translation>
            <numerusform>%n rimossa</numerusform>
            <numerusform>%n rimosse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <comment>%n line changed</comment>
        <translation>
            <numerusform>%n riga cambiata</numerusform>
            <numerusform>%n righe cambiate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>%n changed</comment>
        <translation>
            <numerusform>%n cambiata</numerusform>
            <numerusform>%n cambiate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more lines added</source>
        <comment>... and %1 more line added</comment>
        <translation>
            <numerusform>... e %1 altra riga aggiunta</numerusform>
            <numerusform>... e altre %1 righe aggiunte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more lines removed</source>
        <comment>... and %1 more line removed</comment>
        <translation>
            <numerusform>... e %1 altra riga rimossa</numerusform>
            <numerusform>... e altre %1 righe rimosse</numerusform>
        </translation>
    </message>
    <message>
        <source>line ends with LF</source>
        <translation>la riga finisce con LF</translation>
    </message>
    <message>
        <source>line ends with CR</source>
        <translation>la riga finisce con CR</translation>
    </message>
    <message>
        <source>No newline at end of file</source>
        <translation>Nessun a capo alla fine del file</translation>
    </message>
</context>
<context>
    <name>Drafts</name>
    <message>
        <source>the folder %1 could not be created: %2</source>
        <translation>non è stato possibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>no file can be made in the folder %1 (the system gives no reason)</source>
        <translation>nella cartella %1 non si può creare alcun file (il sistema non dà motivi)</translation>
    </message>
    <message>
        <source>the folder %1 holds %2 drafts already</source>
        <translation>la cartella %1 contiene già %2 bozze</translation>
    </message>
</context>
<context>
    <name>ExitCodes</name>
    <message>
        <source>Exit codes:</source>
        <translation>Codici d&apos;uscita:</translation>
    </message>
    <message>
        <source>written, or up to date with --check or --diff</source>
        <translation>scritti, oppure aggiornati con --check o --diff</translation>
    </message>
    <message>
        <source>refused or failed; the message says why and names any file that was replaced, and running the command again finishes them</source>
        <translation>rifiutato o non riuscito; il messaggio dice perché e nomina ogni file che è stato sostituito, ed eseguire di nuovo il comando li completa</translation>
    </message>
    <message>
        <source>bad command line, or no data folder known</source>
        <translation>riga di comando errata, oppure nessuna cartella dei dati nota</translation>
    </message>
    <message>
        <source>--check or --diff: a result file would change (each is named, or shown)</source>
        <translation>--check o --diff: un file risultato cambierebbe (ciascuno è nominato, o mostrato)</translation>
    </message>
    <message>
        <source>a result file was changed by hand and kept; nothing was written (--force replaces it)</source>
        <translation>un file risultato è stato modificato a mano ed è stato lasciato; non è stato scritto nulla (--force lo sostituisce)</translation>
    </message>
    <message>
        <source>the answers read back make the project&apos;s three files byte for byte; the answers file records them as Veltrane&apos;s own</source>
        <translation>le risposte rilette creano i tre file del progetto byte per byte; il file delle risposte li registra come propri di Veltrane</translation>
    </message>
    <message>
        <source>the project cannot be read, or matches no template set (the message names the file and line), or its answers file cannot be written (the message says why); nothing is written</source>
        <translation>il progetto non può essere letto, o non corrisponde ad alcuna serie di modelli (il messaggio nomina il file e la riga), oppure il suo file delle risposte non può essere scritto (il messaggio dice perché); non viene scritto nulla</translation>
    </message>
    <message>
        <source>the answers were read back, but make other files (shown as a unified diff); the answers file records none of them</source>
        <translation>le risposte sono state rilette, ma creano file diversi (mostrati come diff unificato); il file delle risposte non ne registra nessuno</translation>
    </message>
    <message>
        <source>an answers file stands beside the project already and was kept (--force replaces it)</source>
        <translation>accanto al progetto c&apos;è già un file delle risposte, che è stato lasciato (--force lo sostituisce)</translation>
    </message>
    <message>
        <source>every template set checked holds each line the wizard replaces, once</source>
        <translation>ogni serie di modelli controllata contiene una volta ciascuna riga che la procedura guidata sostituisce</translation>
    </message>
    <message>
        <source>a template set lacks a line the wizard replaces, holds one twice, has fewer than two lines or cannot be read; each is named with what it lacks</source>
        <translation>a una serie di modelli manca una riga che la procedura guidata sostituisce, ne contiene una due volte, ha meno di due righe o non può essere letta; ciascuna è nominata con ciò che le manca</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The character &quot;%1&quot; (%2) cannot be written in the Windows code page (%3). Pls replace it.</source>
        <translation>Il carattere &quot;%1&quot; (%2) non può essere scritto nella code page di Windows (%3). Sostituiscilo.</translation>
    </message>
    <message>
        <source>The project was written, but no application on this computer could open it. The result files are in %1.</source>
        <translation>Il progetto è stato scritto, ma nessuna applicazione di questo computer ha potuto aprirlo. I file risultato sono in %1.</translation>
    </message>
    <message>
        <source>it is larger than %1, far more than a template of the wizard holds</source>
        <translation>è più grande di %1, molto più di quanto contenga un modello della procedura guidata</translation>
    </message>
    <message>
        <source>it is a link that leads back to itself through a loop of links</source>
        <translation>è un collegamento che riporta a sé stesso attraverso un ciclo di collegamenti</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is not a plain file but a named pipe, a device or a socket</source>
        <translation>non è un file normale ma una named pipe, un dispositivo o un socket</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>è di sola lettura</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>un altro programma lo tiene aperto</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>il sistema non ha dato motivi</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>è un collegamento a %1, che non esiste</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un file con quel nome è d&apos;intralcio</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2.</source>
        <translation>Non è stato possibile creare la cartella %1: %2.</translation>
    </message>
    <message>
        <source>No home folder is known ($HOME is not set)</source>
        <translation>Non si conosce alcuna cartella home ($HOME non è impostata)</translation>
    </message>
    <message>
        <source>The text cannot be written in the Windows code page (%1). Pls check it for unusual characters.</source>
        <translation>Il testo non può essere scritto nella code page di Windows (%1). Controlla che non contenga caratteri insoliti.</translation>
    </message>
    <message>
        <source>%1, so Veltrane cannot tell where its data folder Orrisk is.</source>
        <translation>%1, quindi Veltrane non può sapere dove si trovi la sua cartella dei dati Orrisk.</translation>
    </message>
    <message>
        <source>The template %1 could not be put into the CodeBase folder: %2.</source>
        <translation>Non è stato possibile mettere il modello %1 nella cartella CodeBase: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Go to the page before</source>
        <translation>Torna alla pagina precedente</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Vai alla pagina successiva</translation>
    </message>
    <message>
        <source>&amp;NEXT</source>
        <translation>&amp;AVANTI</translation>
    </message>
    <message>
        <source>End Veltrane at once; answers not saved stay in the draft offered at the next start</source>
        <translation>Chiude subito Veltrane; le risposte non salvate restano nella bozza proposta al prossimo avvio</translation>
    </message>
    <message>
        <source>&amp;EXIT</source>
        <translation>&amp;ESCI</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>File &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Start again with empty pages</source>
        <translation>Ricomincia con le pagine vuote</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open answers...</source>
        <translation>&amp;Apri risposte...</translation>
    </message>
    <message>
        <source>Fill the pages from an answers file, or from a project written before</source>
        <translation>Compila le pagine da un file delle risposte, o da un progetto scritto in precedenza</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save answers</source>
        <translation>&amp;Salva risposte</translation>
    </message>
    <message>
        <source>Save the answers in the answers file open</source>
        <translation>Salva le risposte nel file delle risposte aperto</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save answers &amp;as...</source>
        <translation>Salva risposte &amp;con nome...</translation>
    </message>
    <message>
        <source>Save the answers in an answers file of another name</source>
        <translation>Salva le risposte in un file delle risposte con un altro nome</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>End Veltrane at once, as EXIT does</source>
        <translation>Chiude subito Veltrane, come fa ESCI</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Veltrane &amp;manual</source>
        <translation>&amp;Manuale di Veltrane</translation>
    </message>
    <message>
        <source>Open the manual on the desktop</source>
        <translation>Apre il manuale sul desktop</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;About Veltrane</source>
        <translation>&amp;Informazioni su Veltrane</translation>
    </message>
    <message>
        <source>The version, the licence and the libraries Veltrane uses</source>
        <translation>La versione, la licenza e le librerie usate da Veltrane</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Veltrane manual</source>
        <translation>Manuale di Veltrane</translation>
    </message>
    <message>
        <source>The manual could not be written to %1: %2.</source>
        <translation>Non è stato possibile scrivere il manuale in %1: %2.</translation>
    </message>
    <message>
        <source>Veltrane %1</source>
        <translation>Veltrane %1</translation>
    </message>
    <message>
        <source>Writes the source code of the set-up program of a handheld device.</source>
        <translation>Scrive il codice sorgente del programma di installazione di un dispositivo palmare.</translation>
    </message>
    <message>
        <source>%1. Released under the %2 licence.</source>
        <translation>%1. Rilasciato con licenza %2.</translation>
    </message>
    <message>
        <source>Built with Qt %1, running with Qt %2.</source>
        <translation>Compilato con Qt %1, in esecuzione con Qt %2.</translation>
    </message>
    <message>
        <source>Show Details holds the licence and the notices of the libraries Veltrane uses; About Qt tells of Qt.</source>
        <translation>Mostra dettagli contiene la licenza e le note delle librerie usate da Veltrane; Informazioni su Qt parla di Qt.</translation>
    </message>
    <message>
        <source>Veltrane uses the Qt libraries (Qt %1) of this system, copyright The Qt Company Ltd. and other contributors, under the GNU Lesser General Public License version 3 (LGPL-3.0). The system&apos;s packages of Qt carry their licence texts (on Debian in /usr/share/doc/libqt6core6/copyright).</source>
        <translation>Veltrane usa le librerie Qt (Qt %1) di questo sistema, copyright The Qt Company Ltd. e altri contributori, secondo la GNU Lesser General Public License versione 3 (LGPL-3.0). I pacchetti di Qt del sistema ne riportano i testi di licenza (su Debian in /usr/share/doc/libqt6core6/copyright).</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Third-party notices</source>
        <translation>Note di terze parti</translation>
    </message>
    <message>
        <source>About Veltrane</source>
        <translation>Informazioni su Veltrane</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Informazioni su &amp;Qt</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Choose the platform it was written for.</source>
        <translation>Scegli la piattaforma per cui è stato scritto.</translation>
    </message>
    <message>
        <source>Choose the processor whose runtime it is.</source>
        <translation>Scegli il processore di cui è la runtime.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, riga %2</translation>
    </message>
    <message>
        <source>Veltrane writes its projects in the Windows code page (1252): pls save the file in that code page and import it again.</source>
        <translation>Veltrane scrive i suoi progetti nella code page di Windows (1252): salva il file in quella code page e importalo di nuovo.</translation>
    </message>
    <message>
        <source>%1: the file starts with the mark of UTF-8 text.</source>
        <translation>%1: il file inizia con il contrassegno del testo UTF-8.</translation>
    </message>
    <message>
        <source>%1: the file is UTF-16 text.</source>
        <translation>%1: il file è testo UTF-16.</translation>
    </message>
    <message>
        <source>%1 holds more than %2 lines, far more than any project Veltrane writes: it is not read.</source>
        <translation>%1 contiene più di %2 righe, molte più di qualunque progetto scritto da Veltrane: non viene letto.</translation>
    </message>
    <message>
        <source>%1: the line holds a NUL character, which no text Veltrane writes holds; the file is not text, or is in an encoding of two bytes per character.</source>
        <translation>%1: la riga contiene un carattere NUL, che nessun testo scritto da Veltrane contiene; il file non è testo, oppure è in una codifica a due byte per carattere.</translation>
    </message>
    <message>
        <source>%1 is a line more than %2 has</source>
        <translation>%1 è una riga in più rispetto a %2</translation>
    </message>
    <message>
        <source>%1 ends before line %2, %3 in %4</source>
        <translation>%1 finisce prima della riga %2, %3 in %4</translation>
    </message>
    <message>
        <source>%1 is UTF-8 text, where %2 has the same line in the Windows code page (1252).</source>
        <translation>%1 è testo UTF-8, mentre %2 ha la stessa riga nella code page di Windows (1252).</translation>
    </message>
    <message>
        <source>%1 reads %2 where %3 has %4</source>
        <translation>%1 riporta %2 dove %3 ha %4</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 non è %2</translation>
    </message>
    <message>
        <source>%1: the file does not end as the form files Veltrane writes, with the lines App.End and End Sub (it is empty). It may have been cut short.</source>
        <translation>%1: il file non finisce come i file del form scritti da Veltrane, con le righe App.End ed End Sub (è vuoto). Potrebbe essere stato troncato.</translation>
    </message>
    <message>
        <source>%1: the file does not end as the form files Veltrane writes, with the lines App.End and End Sub, but with %2. It may have been cut short.</source>
        <translation>%1: il file non finisce come i file del form scritti da Veltrane, con le righe App.End ed End Sub, ma con %2. Potrebbe essere stato troncato.</translation>
    </message>
    <message>
        <source>%1: the library name %2 holds %3, which no Windows file name may hold, so Veltrane would not have written it.</source>
        <translation>%1: il nome della libreria %2 contiene %3, che nessun nome di file di Windows può contenere, quindi Veltrane non l&apos;avrebbe scritto.</translation>
    </message>
    <message>
        <source>%1: the file name %2 holds %3, which no Windows file name may hold, so Veltrane would not have written it.</source>
        <translation>%1: il nome di file %2 contiene %3, che nessun nome di file di Windows può contenere, quindi Veltrane non l&apos;avrebbe scritto.</translation>
    </message>
    <message>
        <source>%1: the device folder %2 holds %3, which no Windows path may hold, so Veltrane would not have written it.</source>
        <translation>%1: la cartella del dispositivo %2 contiene %3, che nessun percorso di Windows può contenere, quindi Veltrane non l&apos;avrebbe scritta.</translation>
    </message>
    <message>
        <source>the library %1 is a program, which Veltrane never registers.</source>
        <translation>la libreria %1 è un programma, che Veltrane non registra mai.</translation>
    </message>
    <message>
        <source>the move that starts here is not closed as Veltrane writes it: no line follows it before the closing lines.</source>
        <translation>lo spostamento che inizia qui non è chiuso come lo scrive Veltrane: nessuna riga lo segue prima delle righe di chiusura.</translation>
    </message>
    <message>
        <source>the move that starts here is not closed as Veltrane writes it: line %1 reads %2, where the move of a file was expected.</source>
        <translation>lo spostamento che inizia qui non è chiuso come lo scrive Veltrane: la riga %1 riporta %2, dove era atteso lo spostamento di un file.</translation>
    </message>
    <message>
        <source>the move %1 does not move a file into a device folder, as Veltrane writes a move.</source>
        <translation>lo spostamento %1 non sposta un file in una cartella del dispositivo, come Veltrane scrive uno spostamento.</translation>
    </message>
    <message>
        <source>the move that starts here is not closed as Veltrane writes it: the statements end at line %1 before its line %2.</source>
        <translation>lo spostamento che inizia qui non è chiuso come lo scrive Veltrane: le istruzioni finiscono alla riga %1, prima della sua riga %2.</translation>
    </message>
    <message>
        <source>the move that starts here is not closed as Veltrane writes it: line %1 reads %2 where %3 was expected.</source>
        <translation>lo spostamento che inizia qui non è chiuso come lo scrive Veltrane: la riga %1 riporta %2 dove era atteso %3.</translation>
    </message>
    <message>
        <source>%1 reads %2 as %3 has it</source>
        <translation>%1 riporta %2 come lo ha %3</translation>
    </message>
    <message>
        <source>%1 has %2</source>
        <translation>%1 ha %2</translation>
    </message>
    <message>
        <source>%1 has no such line</source>
        <translation>%1 non ha una tale riga</translation>
    </message>
    <message>
        <source>%1 reads %2, where Veltrane writes the form file&apos;s name as Form=&lt;name&gt;.ebf.</source>
        <translation>%1 riporta %2, mentre Veltrane scrive il nome del file del form come Form=&lt;nome&gt;.ebf.</translation>
    </message>
    <message>
        <source>%1: %2, so Veltrane would not have written this project.</source>
        <translation>%1: %2, quindi Veltrane non avrebbe scritto questo progetto.</translation>
    </message>
    <message>
        <source>%1 names no form file: none of its lines reads Form=&lt;name&gt;.ebf, as in every project file Veltrane writes. It is no such project file.</source>
        <translation>%1 non nomina alcun file del form: nessuna delle sue righe riporta Form=&lt;nome&gt;.ebf, come in ogni file di progetto scritto da Veltrane. Non è un file di progetto di quel tipo.</translation>
    </message>
    <message>
        <source>%1 does not match the template set of the platform %2, which was given: %3.</source>
        <translation>%1 non corrisponde alla serie di modelli della piattaforma %2, che era stata indicata: %3.</translation>
    </message>
    <message>
        <source>It matches the template set of %1.</source>
        <translation>Corrisponde alla serie di modelli di %1.</translation>
    </message>
    <message numerus="yes">
        <source>The template set closest to it is that of %1, which differs in %2 of the %n lines.</source>
        <comment>The template set closest to it is that of %1, which differs in %2 of the %n lines.</comment>
        <translation>
            <numerusform>La serie di modelli più vicina è quella di %1, che differisce in %2 della %n riga.</numerusform>
            <numerusform>La serie di modelli più vicina è quella di %1, che differisce in %2 delle %n righe.</numerusform>
        </translation>
    </message>
    <message>
        <source>The platform %1 is none of the platform box&apos;s list.</source>
        <translation>La piattaforma %1 non è nell&apos;elenco della casella delle piattaforme.</translation>
    </message>
    <message>
        <source>No template set could be read, so %1 cannot be matched with one: %2</source>
        <translation>Non è stato possibile leggere alcuna serie di modelli, quindi %1 non può essere confrontato con nessuna: %2</translation>
    </message>
    <message>
        <source>Pls save the project&apos;s files in that code page and import them again.</source>
        <translation>Salva i file del progetto in quella code page e importali di nuovo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches no template set of the CodeBase folder. The closest, %2 (%3), differs in %4 of the %n lines that Veltrane takes from it unchanged, first in:%5</source>
        <comment>%1 matches no template set of the CodeBase folder. The closest, %2 (%3), differs in %4 of the %n lines that Veltrane takes from it unchanged, first in:%5</comment>
        <translation>
            <numerusform>%1 non corrisponde ad alcuna serie di modelli della cartella CodeBase. La più vicina, %2 (%3), differisce in %4 della %n riga che Veltrane ne riprende invariata, a cominciare da:%5</numerusform>
            <numerusform>%1 non corrisponde ad alcuna serie di modelli della cartella CodeBase. La più vicina, %2 (%3), differisce in %4 delle %n righe che Veltrane ne riprende invariate, a cominciare da:%5</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 fits the template sets of the platforms %2 equally, and no runtime folder tells them apart.</source>
        <translation>%1 corrisponde allo stesso modo alle serie di modelli delle piattaforme %2, e nessuna cartella delle runtime le distingue.</translation>
    </message>
    <message>
        <source>The platform is %1: %2 and %3 match its template set %4 in every line Veltrane takes from it unchanged, and it was given.</source>
        <translation>La piattaforma è %1: %2 e %3 corrispondono alla sua serie di modelli %4 in ogni riga che Veltrane ne riprende invariata, ed era stata indicata.</translation>
    </message>
    <message>
        <source>The platform is %1: %2 and %3 match its template set %4 in every line Veltrane takes from it unchanged.</source>
        <translation>La piattaforma è %1: %2 e %3 corrispondono alla sua serie di modelli %4 in ogni riga che Veltrane ne riprende invariata.</translation>
    </message>
    <message numerus="yes">
        <source>The platform is %1: %2 and %3 match its template set %4 but for %5 of %n lines Veltrane takes from it unchanged, and it was given.</source>
        <comment>The platform is %1: %2 and %3 match its template set %4 but for %5 of %n lines Veltrane takes from it unchanged, and it was given.</comment>
        <translation>
            <numerusform>La piattaforma è %1: %2 e %3 corrispondono alla sua serie di modelli %4 tranne %5 della %n riga che Veltrane ne riprende invariata, ed era stata indicata.</numerusform>
            <numerusform>La piattaforma è %1: %2 e %3 corrispondono alla sua serie di modelli %4 tranne %5 delle %n righe che Veltrane ne riprende invariate, ed era stata indicata.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The platform is %1: %2 and %3 match its template set %4 but for %5 of %n lines Veltrane takes from it unchanged.</source>
        <comment>The platform is %1: %2 and %3 match its template set %4 but for %5 of %n lines Veltrane takes from it unchanged.</comment>
        <translation>
            <numerusform>La piattaforma è %1: %2 e %3 corrispondono alla sua serie di modelli %4 tranne %5 della %n riga che Veltrane ne riprende invariata.</numerusform>
            <numerusform>La piattaforma è %1: %2 e %3 corrispondono alla sua serie di modelli %4 tranne %5 delle %n righe che Veltrane ne riprende invariate.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, where %2</source>
        <translation>%1, dove %2</translation>
    </message>
    <message>
        <source>The workspace file %1.vbw is not beside the project.</source>
        <translation>Il file dell&apos;area di lavoro %1.vbw non si trova accanto al progetto.</translation>
    </message>
    <message>
        <source>%1 reads %2, where Veltrane writes the licence text as Testo = &quot;...&quot;.</source>
        <translation>%1 riporta %2, mentre Veltrane scrive il testo della licenza come Testo = &quot;...&quot;.</translation>
    </message>
    <message>
        <source>%1: the licence line does not read back: the text between its quotation marks is not written as Veltrane writes a text (a quotation mark in it must be doubled).</source>
        <translation>%1: la riga della licenza non si rilegge: il testo tra le virgolette non è scritto come Veltrane scrive un testo (una virgoletta al suo interno va raddoppiata).</translation>
    </message>
    <message>
        <source>%1 gives the extension %2, which is no extension Veltrane writes: it takes at most 3 characters that a file name may hold.</source>
        <translation>%1 indica l&apos;estensione %2, che non è un&apos;estensione scritta da Veltrane: ha al massimo 3 caratteri ammessi in un nome di file.</translation>
    </message>
    <message>
        <source>%1 is no statement Veltrane writes: it is left out of the answers.</source>
        <translation>%1 non è un&apos;istruzione scritta da Veltrane: viene tralasciata dalle risposte.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines that are no statement Veltrane writes.</source>
        <comment>... and %n more line that is no statement Veltrane writes.</comment>
        <translation>
            <numerusform>... e %n altra riga che non è un&apos;istruzione scritta da Veltrane.</numerusform>
            <numerusform>... e altre %n righe che non sono istruzioni scritte da Veltrane.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 begins the lines that register the .nsb file type, so the runtime is included, but no runtime folder of %2 holds a file it registers or moves.</source>
        <translation>%1 apre le righe che registrano il tipo di file .nsb, quindi la runtime è inclusa, ma nessuna cartella delle runtime di %2 contiene un file che esse registrano o spostano.</translation>
    </message>
    <message>
        <source>%1 begins the lines that register the .nsb file type, so the runtime is included, and the runtime folders of %2 make it equally.</source>
        <translation>%1 apre le righe che registrano il tipo di file .nsb, quindi la runtime è inclusa, e le cartelle delle runtime di %2 le creano allo stesso modo.</translation>
    </message>
    <message>
        <source>The runtime is %1&apos;s (%2), as given; its folder holds no file, so the runtime makes no statement.</source>
        <translation>La runtime è quella di %1 (%2), come indicato; la sua cartella non contiene file, quindi la runtime non produce istruzioni.</translation>
    </message>
    <message>
        <source>The runtime is %1&apos;s (%2), as given; no runtime folder makes a statement of the project.</source>
        <translation>La runtime è quella di %1 (%2), come indicato; nessuna cartella delle runtime produce un&apos;istruzione del progetto.</translation>
    </message>
    <message numerus="yes">
        <source>The runtime is %1&apos;s (%2), as given, though the folder of %3 makes the project&apos;s runtime block: its files make %4 and on, %n statements.</source>
        <comment>The runtime is %1&apos;s (%2), as given, though the folder of %3 makes the project&apos;s runtime block: its files make %4 and on, %n statement.</comment>
        <translation>
            <numerusform>La runtime è quella di %1 (%2), come indicato, benché la cartella di %3 produca il blocco della runtime del progetto: i suoi file producono %4 e seguenti, %n istruzione.</numerusform>
            <numerusform>La runtime è quella di %1 (%2), come indicato, benché la cartella di %3 produca il blocco della runtime del progetto: i suoi file producono %4 e seguenti, %n istruzioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>The runtime is %1&apos;s (%2), as given, though the folder of %3 makes the project&apos;s runtime block.</source>
        <translation>La runtime è quella di %1 (%2), come indicato, benché la cartella di %3 produca il blocco della runtime del progetto.</translation>
    </message>
    <message numerus="yes">
        <source>The runtime is %1&apos;s (%2): its files make %3 and on, %n statements.</source>
        <comment>The runtime is %1&apos;s (%2): its files make %3 and on, %n statement.</comment>
        <translation>
            <numerusform>La runtime è quella di %1 (%2): i suoi file producono %3 e seguenti, %n istruzione.</numerusform>
            <numerusform>La runtime è quella di %1 (%2): i suoi file producono %3 e seguenti, %n istruzioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>The runtime is %1&apos;s (%2).</source>
        <translation>La runtime è quella di %1 (%2).</translation>
    </message>
    <message>
        <source>These runtime files are not in the project and are recorded as left out (a file put into the folder since cannot be told from one left out): %1.</source>
        <translation>Questi file della runtime non sono nel progetto e sono registrati come tralasciati (un file messo nella cartella in seguito non si distingue da uno tralasciato): %1.</translation>
    </message>
    <message>
        <source>The answers read back cannot be replayed:%1</source>
        <translation>Le risposte rilette non possono essere riapplicate:%1</translation>
    </message>
    <message>
        <source>The answers read back make no code: %1</source>
        <translation>Le risposte rilette non producono codice: %1</translation>
    </message>
    <message>
        <source>The workspace template &quot;%1&quot; cannot be read: %2</source>
        <translation>Il modello dell&apos;area di lavoro &quot;%1&quot; non può essere letto: %2</translation>
    </message>
    <message>
        <source>The project file %1 is missing.</source>
        <translation>Il file di progetto %1 manca.</translation>
    </message>
    <message>
        <source>The project file %1 cannot be read: %2.</source>
        <translation>Il file di progetto %1 non può essere letto: %2.</translation>
    </message>
    <message>
        <source>The form file %1 is missing.</source>
        <translation>Il file del form %1 manca.</translation>
    </message>
    <message>
        <source>The form file %1 cannot be read: %2.</source>
        <translation>Il file del form %1 non può essere letto: %2.</translation>
    </message>
    <message>
        <source>The workspace file %1 is missing.</source>
        <translation>Il file dell&apos;area di lavoro %1 manca.</translation>
    </message>
    <message>
        <source>The workspace file %1 cannot be read: %2.</source>
        <translation>Il file dell&apos;area di lavoro %1 non può essere letto: %2.</translation>
    </message>
    <message>
        <source>%1 is no project file: Veltrane reads back the project file, &lt;name&gt;.ebp, which names its form and workspace files.</source>
        <translation>%1 non è un file di progetto: Veltrane rilegge il file di progetto, &lt;nome&gt;.ebp, che nomina i suoi file del form e dell&apos;area di lavoro.</translation>
    </message>
    <message>
        <source>%1 is the project of the program %2 (its line Form=%3.ebf), and Veltrane names the project after its program. Pls rename it to %3.ebp, with its form and workspace files, and import it again.</source>
        <translation>%1 è il progetto del programma %2 (la sua riga Form=%3.ebf), e Veltrane dà al progetto il nome del suo programma. Rinominalo in %3.ebp, insieme ai suoi file del form e dell&apos;area di lavoro, e importalo di nuovo.</translation>
    </message>
    <message>
        <source>It is the form file that %1 names.</source>
        <translation>È il file del form che %1 nomina.</translation>
    </message>
    <message>
        <source>The answers file %1 stands there already. It was kept; to replace it with the answers read back, give --force.</source>
        <translation>Il file delle risposte %1 esiste già. È stato lasciato; per sostituirlo con le risposte rilette, indica --force.</translation>
    </message>
    <message>
        <source>The answers file %1 cannot be written: %2.</source>
        <translation>Il file delle risposte %1 non può essere scritto: %2.</translation>
    </message>
    <message>
        <source>The folder %1 was made while the project was read.</source>
        <translation>La cartella %1 è stata creata mentre il progetto veniva letto.</translation>
    </message>
</context>
<context>
    <name>LibrariesPage</name>
    <message>
        <source>If your NSB program is standalone you may skip this page</source>
        <translation>Se il tuo programma NSB è autonomo puoi saltare questa pagina</translation>
    </message>
    <message>
        <source>Type the Library name with the extension, then press ADD</source>
        <translation>Digita il nome della libreria con l&apos;estensione, poi premi AGGIUNGI</translation>
    </message>
    <message>
        <source>Cancel the library chosen in the list</source>
        <translation>Rimuove la libreria scelta nell&apos;elenco</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Library name</source>
        <translation>Nome della libreria</translation>
    </message>
    <message>
        <source>Add the library to the libraries to register</source>
        <translation>Aggiunge la libreria a quelle da registrare</translation>
    </message>
    <message>
        <source>&amp;ADD</source>
        <translation>AGGI&amp;UNGI</translation>
    </message>
    <message>
        <source>Choose library files</source>
        <translation>Scegli i file delle librerie</translation>
    </message>
    <message>
        <source>The Libraries (names saved in the list) may be cancelled after selection with Cancel</source>
        <translation>Le librerie (nomi salvati nell&apos;elenco) possono essere rimosse dopo averle selezionate con Rimuovi</translation>
    </message>
    <message>
        <source>DLL added to the installation program</source>
        <translation>DLL aggiunte al programma di installazione</translation>
    </message>
    <message>
        <source>This files will be not registered</source>
        <translation>Questi file non saranno registrati</translation>
    </message>
    <message>
        <source>Files not registered</source>
        <translation>File non registrati</translation>
    </message>
</context>
<context>
    <name>LicencePage</name>
    <message>
        <source>Licence text</source>
        <translation>Testo della licenza</translation>
    </message>
    <message>
        <source>You may ADD herein or modify the text above to include your own Licence text or Disclaimer ATTENTION you must respect the window&apos;s dimension to avoid that the text should only partially shown  (Difference caused by fonts)</source>
        <translation>Puoi AGGIUNGERE qui o modificare il testo sopra per includere il tuo testo di licenza o la tua clausola di esclusione ATTENZIONE devi rispettare le dimensioni della finestra per evitare che il testo sia mostrato solo in parte  (differenza dovuta ai caratteri)</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <comment>... and %n more</comment>
        <translation>
            <numerusform>... e %n altro</numerusform>
            <numerusform>... e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Veltrane-Vers.2.1   by Dunmarrow</source>
        <translation>Veltrane-Vers.2.1   by Dunmarrow</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
</context>
<context>
    <name>MovesPage</name>
    <message>
        <source>If your NSB program is standalone you may skip this page</source>
        <translation>Se il tuo programma NSB è autonomo puoi saltare questa pagina</translation>
    </message>
    <message>
        <source>Type or select new path \ on the CE device</source>
        <translation>Digita o seleziona il nuovo percorso \ sul dispositivo CE</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>New path on the device</source>
        <translation>Nuovo percorso sul dispositivo</translation>
    </message>
    <message>
        <source>Type here the program name to move with its extension</source>
        <translation>Digita qui il nome del programma da spostare con la sua estensione</translation>
    </message>
    <message>
        <source>the FILE</source>
        <translation>il FILE</translation>
    </message>
    <message>
        <source>File name to move</source>
        <translation>Nome del file da spostare</translation>
    </message>
    <message>
        <source>Choose files to move</source>
        <translation>Scegli i file da spostare</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>DA</translation>
    </message>
    <message>
        <source>REMEMBER: Declare  the file(s)  as &apos;System file&apos;  using Microsoft Install Wizard (TM) to allow the eVB installer to find them correctly loaded into Window Dir during the installation procedure</source>
        <translation>RICORDA: dichiara  i file  come &apos;File di sistema&apos;  con Microsoft Install Wizard (TM) perché l&apos;installatore eVB li trovi caricati correttamente nella cartella di Windows durante la procedura di installazione</translation>
    </message>
    <message>
        <source>Add the file to the files to move</source>
        <translation>Aggiunge il file a quelli da spostare</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;pplica</translation>
    </message>
    <message>
        <source>Cancel the file chosen in the list</source>
        <translation>Rimuove il file scelto nell&apos;elenco</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Rimuovi</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>a line break</source>
        <translation>un a capo</translation>
    </message>
    <message>
        <source>a control character (code %1)</source>
        <translation>un carattere di controllo (codice %1)</translation>
    </message>
    <message>
        <source>a quotation mark</source>
        <translation>una virgoletta</translation>
    </message>
    <message>
        <source>the character %1</source>
        <translation>il carattere %1</translation>
    </message>
    <message>
        <source>The program&apos;s name is empty</source>
        <translation>Il nome del programma è vuoto</translation>
    </message>
    <message>
        <source>The program&apos;s name %1 cannot be used as a file name: it holds %2, which Windows does not allow in file names</source>
        <translation>Il nome del programma %1 non può essere usato come nome di file: contiene %2, che Windows non ammette nei nomi di file</translation>
    </message>
    <message>
        <source>The program&apos;s name %1 cannot be used as a file name: it ends with a blank or a point</source>
        <translation>Il nome del programma %1 non può essere usato come nome di file: finisce con uno spazio o un punto</translation>
    </message>
    <message>
        <source>The program&apos;s name %1 cannot be used as a file name: Windows reserves %2 for a device</source>
        <translation>Il nome del programma %1 non può essere usato come nome di file: Windows riserva %2 a un dispositivo</translation>
    </message>
    <message>
        <source>The program&apos;s name is too long to be used as a file name: it may have at most %1 characters, and a letter outside A to Z may count as two</source>
        <translation>Il nome del programma è troppo lungo per essere usato come nome di file: può avere al massimo %1 caratteri, e una lettera al di fuori di A-Z può contare per due</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>as Veltrane wrote it</source>
        <translation>come lo ha scritto Veltrane</translation>
    </message>
    <message>
        <source>as it is now</source>
        <translation>com&apos;è ora</translation>
    </message>
    <message>
        <source>What Veltrane wrote there cannot be made again from the answers beside it (the templates or the runtime have changed since, or there are no answers), so the changes made by hand cannot be told apart from the rest.</source>
        <translation>Ciò che Veltrane vi ha scritto non può essere ricreato dalle risposte accanto (i modelli o la runtime sono cambiati nel frattempo, oppure non ci sono risposte), quindi le modifiche fatte a mano non si possono distinguere dal resto.</translation>
    </message>
    <message numerus="yes">
        <source>New file: CREATE CODE would write it, %n lines.</source>
        <comment>New file: CREATE CODE would write it, %n line.</comment>
        <translation>
            <numerusform>Nuovo file: CREA CODICE lo scriverebbe, %n riga.</numerusform>
            <numerusform>Nuovo file: CREA CODICE lo scriverebbe, %n righe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unchanged: CREATE CODE would write the very same bytes.</source>
        <translation>Invariato: CREA CODICE scriverebbe esattamente gli stessi byte.</translation>
    </message>
    <message>
        <source>Against the file in the result folder: %1.</source>
        <translation>Rispetto al file nella cartella dei risultati: %1.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it cannot be compared with what CREATE CODE would write and may be someone&apos;s work; CREATE CODE would ask before replacing it. Below is what it would write.</source>
        <translation>Non può essere letto (%1), quindi non può essere confrontato con ciò che CREA CODICE scriverebbe e potrebbe essere il lavoro di qualcuno; CREA CODICE chiederebbe prima di sostituirlo. Qui sotto c&apos;è ciò che scriverebbe.</translation>
    </message>
    <message>
        <source>The answers file beside it cannot be read (%1), so nothing records that Veltrane wrote it and it may be someone&apos;s work; CREATE CODE would ask before replacing it. Against it: %2.</source>
        <translation>Il file delle risposte accanto non può essere letto (%1), quindi nulla registra che Veltrane lo ha scritto e potrebbe essere il lavoro di qualcuno; CREA CODICE chiederebbe prima di sostituirlo. Rispetto a esso: %2.</translation>
    </message>
    <message>
        <source>No answers file beside it records that Veltrane wrote it, so it may be someone&apos;s work; CREATE CODE would ask before replacing it. Against it: %1.</source>
        <translation>Nessun file delle risposte accanto registra che Veltrane lo ha scritto, quindi potrebbe essere il lavoro di qualcuno; CREA CODICE chiederebbe prima di sostituirlo. Rispetto a esso: %1.</translation>
    </message>
    <message>
        <source>Changed by hand since Veltrane wrote it. CREATE CODE would replace it and lose those changes, listed below. Against it: %1.</source>
        <translation>Modificato a mano dopo che Veltrane lo ha scritto. CREA CODICE lo sostituirebbe perdendo quelle modifiche, elencate qui sotto. Rispetto a esso: %1.</translation>
    </message>
    <message>
        <source>What stands there cannot be read (%1), so nobody can tell what replacing it would lose.</source>
        <translation>Ciò che si trova lì non può essere letto (%1), quindi nessuno può dire che cosa si perderebbe sostituendolo.</translation>
    </message>
    <message>
        <source>Every difference is marked above.</source>
        <translation>Ogni differenza è segnata qui sopra.</translation>
    </message>
    <message>
        <source>These changes made by hand would be lost:</source>
        <translation>Queste modifiche fatte a mano andrebbero perse:</translation>
    </message>
    <message>
        <source>This is how the file differs from what CREATE CODE would write:</source>
        <translation>Ecco in che cosa il file differisce da ciò che CREA CODICE scriverebbe:</translation>
    </message>
    <message>
        <source>as CREATE CODE would write it</source>
        <translation>come lo scriverebbe CREA CODICE</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Writes the set-up program of a handheld device.</source>
        <translation>Scrive il programma di installazione di un dispositivo palmare.</translation>
    </message>
    <message>
        <source>    opens the wizard, filled in from an answers file (&lt;name&gt;.veltrane.json)
    or from the answers read back from a project written before
    (&lt;name&gt;.ebp) when one is given. Its File menu opens and saves answers
    files (New, Open answers..., Open Recent, Save answers, Save answers
    as..., Exit); its Help menu opens the manual (F1) and About Veltrane.
    Answers not saved are kept as a draft a moment after every change, in
    the user&apos;s state folder: %1, by default
    %2 (on Windows %3).
    Started without ANSWERS, the wizard offers the draft it left.</source>
        <translation>    apre la procedura guidata, compilata da un file delle risposte
    (&lt;nome&gt;.veltrane.json) o dalle risposte rilette da un progetto scritto in
    precedenza (&lt;nome&gt;.ebp) quando ne viene indicato uno. Il suo menu File apre
    e salva i file delle risposte (Nuovo, Apri risposte..., File recenti, Salva
    risposte, Salva risposte con nome..., Esci); il suo menu Guida apre il
    manuale (F1) e Informazioni su Veltrane.
    Le risposte non salvate vengono conservate come bozza un attimo dopo ogni
    modifica, nella cartella di stato dell&apos;utente: %1, per impostazione
    predefinita %2 (su Windows %3).
    Avviata senza ANSWERS, la procedura guidata propone la bozza lasciata.</translation>
    </message>
    <message>
        <source>    writes the result files of an answers file without a window; see
    %1.</source>
        <translation>    scrive i file risultato di un file delle risposte senza finestra; vedi
    %1.</translation>
    </message>
    <message>
        <source>    writes the answers read back from a project written before beside it;
    see %1.</source>
        <translation>    scrive accanto a un progetto scritto in precedenza le risposte rilette
    da esso; vedi %1.</translation>
    </message>
    <message>
        <source>veltrane check-templates [options]
    lists the lines of each template set that the wizard replaces, and what
    a set lacks; see %1.</source>
        <translation>veltrane check-templates [opzioni]
    elenca le righe di ogni serie di modelli che la procedura guidata
    sostituisce, e ciò che manca a una serie; vedi %1.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Shows the version and the licence.</source>
        <translation>Mostra la versione e la licenza.</translation>
    </message>
    <message>
        <source>An answers file, or a project written before, to start from.</source>
        <translation>Un file delle risposte, o un progetto scritto in precedenza, da cui partire.</translation>
    </message>
    <message>
        <source>Released under the %1 licence.</source>
        <translation>Rilasciato con licenza %1.</translation>
    </message>
    <message>
        <source>Veltrane opens one answers file at a time; it was given %1 names.</source>
        <translation>Veltrane apre un file delle risposte alla volta; ha ricevuto %1 nomi.</translation>
    </message>
    <message>
        <source>The window of Veltrane needs a display, and there is none here (neither DISPLAY nor WAYLAND_DISPLAY is set). Without one, %1 writes the result files of an answers file; see %2.</source>
        <translation>La finestra di Veltrane richiede uno schermo, e qui non ce n&apos;è (né DISPLAY né WAYLAND_DISPLAY sono impostate). Senza schermo, %1 scrive i file risultato di un file delle risposte; vedi %2.</translation>
    </message>
    <message>
        <source>The window of Veltrane needs a display, and none could be opened. Without one, %1 writes the result files of an answers file; see %2.</source>
        <translation>La finestra di Veltrane richiede uno schermo, e non è stato possibile aprirne uno. Senza schermo, %1 scrive i file risultato di un file delle risposte; vedi %2.</translation>
    </message>
    <message>
        <source>The argument &quot;%1&quot; is not text in this system&apos;s encoding (UTF-8), so Veltrane cannot tell which file or folder it names. Nothing was done: pls give a name that is.</source>
        <translation>L&apos;argomento &quot;%1&quot; non è testo nella codifica di questo sistema (UTF-8), quindi Veltrane non può sapere quale file o cartella nomini. Non è stato fatto nulla: indica un nome che lo sia.</translation>
    </message>
    <message>
        <source>Veltrane cannot start without it.</source>
        <translation>Veltrane non può avviarsi senza di essa.</translation>
    </message>
</context>
<context>
    <name>TargetPage</name>
    <message>
        <source>Select O.S. </source>
        <translation>Seleziona S.O. </translation>
    </message>
    <message>
        <source>The operating system of the device</source>
        <translation>Il sistema operativo del dispositivo</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>The processor of the device</source>
        <translation>Il processore del dispositivo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Linguaggio</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Put the language runtime on the device with the program</source>
        <translation>Mette sul dispositivo la runtime del linguaggio insieme al programma</translation>
    </message>
    <message>
        <source>Add Runtime</source>
        <translation>Aggiungi runtime</translation>
    </message>
    <message>
        <source>Extension of the program in the other language: 3 letters at most, without the point</source>
        <translation>Estensione del programma nell&apos;altro linguaggio: al massimo 3 lettere, senza il punto</translation>
    </message>
    <message>
        <source>Type ext</source>
        <translation>Digita est.</translation>
    </message>
    <message>
        <source>Insert here  program&apos;s name</source>
        <translation>Inserisci qui il  nome del programma</translation>
    </message>
    <message>
        <source>Without extension</source>
        <translation>Senza estensione</translation>
    </message>
    <message>
        <source>(without extention)</source>
        <translation>(senza estensione)</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>the name of the form file</source>
        <translation>il nome del file del form</translation>
    </message>
    <message>
        <source>the program&apos;s title</source>
        <translation>il titolo del programma</translation>
    </message>
    <message>
        <source>the name of the compiled program</source>
        <translation>il nome del programma compilato</translation>
    </message>
    <message>
        <source>the licence text</source>
        <translation>il testo della licenza</translation>
    </message>
    <message>
        <source>the extension of the other language</source>
        <translation>l&apos;estensione dell&apos;altro linguaggio</translation>
    </message>
    <message>
        <source>the opening of the program&apos;s shortcut for reading</source>
        <translation>l&apos;apertura del collegamento del programma in lettura</translation>
    </message>
    <message>
        <source>the opening of the program&apos;s shortcut for writing</source>
        <translation>l&apos;apertura del collegamento del programma in scrittura</translation>
    </message>
    <message numerus="yes">
        <source>lines %1</source>
        <comment>line %1</comment>
        <translation>
            <numerusform>riga %1</numerusform>
            <numerusform>righe %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has no line that begins with %2, where the wizard writes %3.</source>
        <translation>%1 non ha una riga che inizia con %2, dove la procedura guidata scrive %3.</translation>
    </message>
    <message>
        <source>%1 has no line that ends with %2, where the wizard writes %3.</source>
        <translation>%1 non ha una riga che finisce con %2, dove la procedura guidata scrive %3.</translation>
    </message>
    <message>
        <source>%1 has its line that begins with %2 only among its last two (%3), which the form file leaves out, so %4 is not written.</source>
        <translation>%1 ha la sua riga che inizia con %2 solo tra le ultime due (%3), che il file del form tralascia, quindi %4 non viene scritto.</translation>
    </message>
    <message>
        <source>%1 has its line that ends with %2 only among its last two (%3), which the form file leaves out, so %4 is not written.</source>
        <translation>%1 ha la sua riga che finisce con %2 solo tra le ultime due (%3), che il file del form tralascia, quindi %4 non viene scritto.</translation>
    </message>
    <message>
        <source>%1 holds a line that begins with %2 %3 times (%4): the wizard writes %5 into each.</source>
        <translation>%1 contiene %3 volte una riga che inizia con %2 (%4): la procedura guidata scrive %5 in ciascuna.</translation>
    </message>
    <message>
        <source>%1 holds a line that ends with %2 %3 times (%4): the wizard writes %5 into each.</source>
        <translation>%1 contiene %3 volte una riga che finisce con %2 (%4): la procedura guidata scrive %5 in ciascuna.</translation>
    </message>
    <message>
        <source>%1 is empty, and a form template needs at least two lines: the form file leaves out the template&apos;s last two.</source>
        <translation>%1 è vuoto, e un modello di form richiede almeno due righe: il file del form tralascia le ultime due del modello.</translation>
    </message>
    <message>
        <source>%1 holds a single line, and a form template needs at least two: the form file leaves out the template&apos;s last two.</source>
        <translation>%1 contiene una sola riga, e un modello di form ne richiede almeno due: il file del form tralascia le ultime due del modello.</translation>
    </message>
    <message>
        <source>The templates of %1 in %2 are not as the wizard expects them; it makes the files from them all the same.</source>
        <translation>I modelli di %1 in %2 non sono come la procedura guidata li attende; crea comunque i file a partire da essi.</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; cannot be read: %2. Pls check the templates in the CodeBase folder.</source>
        <translation>Il modello &quot;%1&quot; non può essere letto: %2. Controlla i modelli nella cartella CodeBase.</translation>
    </message>
    <message>
        <source>a form template must hold at least two lines, and this one holds %1</source>
        <translation>un modello di form deve contenere almeno due righe, e questo ne contiene %1</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>No DLL name selected to cancel</source>
        <translation>Nessun nome di DLL selezionato da rimuovere</translation>
    </message>
    <message>
        <source>No File name selected to cancel</source>
        <translation>Nessun nome di file selezionato da rimuovere</translation>
    </message>
    <message>
        <source>New path on device is missing</source>
        <translation>Manca il nuovo percorso sul dispositivo</translation>
    </message>
    <message>
        <source>Program&apos;s name missing. Pls go back and check</source>
        <translation>Manca il nome del programma. Torna indietro e controlla</translation>
    </message>
    <message>
        <source>O.S. (Operative System) not selected</source>
        <translation>S.O. (sistema operativo) non selezionato</translation>
    </message>
    <message>
        <source>Missing extention for other language</source>
        <translation>Manca l&apos;estensione per l&apos;altro linguaggio</translation>
    </message>
    <message>
        <source>Insert 3 letters only without the point.</source>
        <translation>Inserisci solo 3 lettere, senza il punto.</translation>
    </message>
    <message>
        <source>Add Runtime is ticked. The runtime is read from its folder once both a platform and a processor are chosen on this page.</source>
        <translation>Aggiungi runtime è selezionato. La runtime viene letta dalla sua cartella non appena su questa pagina sono scelti sia una piattaforma sia un processore.</translation>
    </message>
    <message>
        <source>Add Runtime is ticked, but the runtime folder &quot;%1&quot; does not exist, so the set-up program will put no runtime on the device. Pls put the runtime files there, or untick Add Runtime.</source>
        <translation>Aggiungi runtime è selezionato, ma la cartella della runtime &quot;%1&quot; non esiste, quindi il programma di installazione non metterà alcuna runtime sul dispositivo. Metti lì i file della runtime, oppure deseleziona Aggiungi runtime.</translation>
    </message>
    <message>
        <source>Add Runtime is ticked, but the runtime folder &quot;%1&quot; holds no file, so the set-up program will put no runtime on the device. Pls put the runtime files there, or untick Add Runtime.</source>
        <translation>Aggiungi runtime è selezionato, ma la cartella della runtime &quot;%1&quot; non contiene file, quindi il programma di installazione non metterà alcuna runtime sul dispositivo. Metti lì i file della runtime, oppure deseleziona Aggiungi runtime.</translation>
    </message>
    <message>
        <source>You changed the licence text on page 1. Replace it with the licence of the %1 template? No keeps your text.</source>
        <translation>Hai modificato il testo della licenza a pagina 1. Sostituirlo con la licenza del modello %1? No mantiene il tuo testo.</translation>
    </message>
    <message>
        <source>Add Runtime is ticked, but no processor is chosen, so Veltrane cannot tell which runtime to put on the device. Pls go back to the first page and choose the processor, or untick Add Runtime</source>
        <translation>Aggiungi runtime è selezionato, ma non è scelto alcun processore, quindi Veltrane non può sapere quale runtime mettere sul dispositivo. Torna alla prima pagina e scegli il processore, oppure deseleziona Aggiungi runtime</translation>
    </message>
    <message>
        <source>This wizard and the code it writes are provided &apos;&apos;as is&apos;&apos;, without warranty of any kind. Check the generated program on your device before you ship it; you use it at your own risk.</source>
        <translation>Questa procedura guidata e il codice che scrive sono forniti &apos;&apos;così come sono&apos;&apos;, senza garanzie di alcun tipo. Verifica il programma generato sul tuo dispositivo prima di distribuirlo; lo usi a tuo rischio.</translation>
    </message>
    <message>
        <source>The templates of %1 changed since the platform was chosen: the files are made from them as they are now.</source>
        <translation>I modelli di %1 sono cambiati da quando è stata scelta la piattaforma: i file vengono creati dai modelli così come sono ora.</translation>
    </message>
    <message>
        <source>The templates of %1 changed since the platform was chosen: the files are made from them as they are now, and the licence you edited is kept rather than the template&apos;s new one.</source>
        <translation>I modelli di %1 sono cambiati da quando è stata scelta la piattaforma: i file vengono creati dai modelli così come sono ora, e la licenza che hai modificato viene mantenuta al posto di quella nuova del modello.</translation>
    </message>
    <message>
        <source>The templates of %1 changed since the platform was chosen: the files are made from them as they are now, and the licence box took the template&apos;s new licence.</source>
        <translation>I modelli di %1 sono cambiati da quando è stata scelta la piattaforma: i file vengono creati dai modelli così come sono ora, e la casella della licenza ha preso la nuova licenza del modello.</translation>
    </message>
    <message>
        <source>The extension &quot;%1&quot; holds %2, which cannot stand in a Windows file name. Pls type the extension of your program&apos;s file without it</source>
        <translation>L&apos;estensione &quot;%1&quot; contiene %2, che non può stare in un nome di file di Windows. Digita l&apos;estensione del file del tuo programma senza di esso</translation>
    </message>
    <message>
        <source>The library name %1 holds %2, which cannot stand in a Windows file name. Pls correct it, then press ADD</source>
        <translation>Il nome della libreria %1 contiene %2, che non può stare in un nome di file di Windows. Correggilo, poi premi AGGIUNGI</translation>
    </message>
    <message>
        <source>The file name %1 holds %2, which cannot stand in a Windows file name. Pls correct it, then press Apply</source>
        <translation>Il nome di file %1 contiene %2, che non può stare in un nome di file di Windows. Correggilo, poi premi Applica</translation>
    </message>
    <message>
        <source>The device folder %1 holds %2, which cannot stand in a Windows path. Pls correct it, then press Apply</source>
        <translation>La cartella del dispositivo %1 contiene %2, che non può stare in un percorso di Windows. Correggila, poi premi Applica</translation>
    </message>
    <message>
        <source>Type the Library name with the extension, then press ADD</source>
        <translation>Digita il nome della libreria con l&apos;estensione, poi premi AGGIUNGI</translation>
    </message>
    <message>
        <source>%1 is a program, and programs are not registered. To put it in place on the device, move it on the next page</source>
        <translation>%1 è un programma, e i programmi non vengono registrati. Per metterlo al suo posto sul dispositivo, spostalo nella pagina successiva</translation>
    </message>
    <message>
        <source>Type or select the name of the file to move, with its extension, then press Apply</source>
        <translation>Digita o seleziona il nome del file da spostare, con la sua estensione, poi premi Applica</translation>
    </message>
    <message numerus="yes">
        <source>%1 are already on the list: added again.</source>
        <comment>%1 is already on the list: added again.</comment>
        <translation>
            <numerusform>%1 è già nell&apos;elenco: aggiunto di nuovo.</numerusform>
            <numerusform>%1 sono già nell&apos;elenco: aggiunti di nuovo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n files were entered. These were not:%2</source>
        <comment>%1 of the %n files were entered. These were not:%2</comment>
        <translation>
            <numerusform>%1 di %n file è stato inserito. Questi non lo sono stati:%2</numerusform>
            <numerusform>%1 dei %n file sono stati inseriti. Questi non lo sono stati:%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files are entered on page 2, the libraries to register, and on page 3, the files to move: go to one of them and drop the files there.</source>
        <translation>I file si inseriscono a pagina 2, le librerie da registrare, e a pagina 3, i file da spostare: vai a una delle due e trascina lì i file.</translation>
    </message>
    <message>
        <source>These files of the runtime folder %1 were left out, as the set-up program could not name them:%2
Rename them and tick Add Runtime again to include them.</source>
        <translation>Questi file della cartella della runtime %1 sono stati tralasciati, perché il programma di installazione non potrebbe nominarli:%2
Rinominali e seleziona di nuovo Aggiungi runtime per includerli.</translation>
    </message>
    <message>
        <source>The name holds %1, which cannot stand in a Windows file name.</source>
        <translation>Il nome contiene %1, che non può stare in un nome di file di Windows.</translation>
    </message>
    <message>
        <source>No O.S. (Operative System) selected. Pls go back to the first page and choose one from the list</source>
        <translation>Nessun S.O. (sistema operativo) selezionato. Torna alla prima pagina e scegline uno dall&apos;elenco</translation>
    </message>
    <message>
        <source>%1. Pls go back and check</source>
        <translation>%1. Torna indietro e controlla</translation>
    </message>
</context>
<context>
    <name>Writer</name>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Non è stato possibile scrivere il file %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 were replaced</source>
        <comment>%1 was replaced</comment>
        <translation>
            <numerusform>%1 è stato sostituito</numerusform>
            <numerusform>%1 sono stati sostituiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 were kept as they were</source>
        <comment>%1 was kept as it was</comment>
        <translation>
            <numerusform>%1 è stato lasciato com&apos;era</numerusform>
            <numerusform>%1 sono stati lasciati com&apos;erano</numerusform>
        </translation>
    </message>
    <message>
        <source>No answers file was written.</source>
        <translation>Non è stato scritto alcun file delle risposte.</translation>
    </message>
    <message>
        <source>No result file was written.</source>
        <translation>Non è stato scritto alcun file risultato.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: a folder of that name is in the way.</source>
        <translation>Non è stato possibile scrivere il file %1: una cartella con quel nome è d&apos;intralcio.</translation>
    </message>
    <message>
        <source>The file %1 is a link to %2, and Veltrane does not write through links: it would change a file outside the result folder. Pls remove the link.</source>
        <translation>Il file %1 è un collegamento a %2, e Veltrane non scrive attraverso i collegamenti: cambierebbe un file al di fuori della cartella dei risultati. Rimuovi il collegamento.</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes reached the disk</source>
        <translation>solo %1 dei suoi %2 byte sono arrivati sul disco</translation>
    </message>
    <message>
        <source>No answers file was written: pls remove it and try again.</source>
        <translation>Non è stato scritto alcun file delle risposte: rimuovilo e riprova.</translation>
    </message>
    <message>
        <source>No result file was written: pls remove it and try again.</source>
        <translation>Non è stato scritto alcun file risultato: rimuovilo e riprova.</translation>
    </message>
    <message>
        <source>The result files in %1 cannot be written: .veltrane.lock, the lock file that a run of Veltrane holds there while it writes, is a link to %2, and Veltrane makes no link there.</source>
        <translation>I file risultato in %1 non possono essere scritti: .veltrane.lock, il file di blocco che un&apos;esecuzione di Veltrane tiene lì mentre scrive, è un collegamento a %2, e Veltrane non crea collegamenti lì.</translation>
    </message>
    <message>
        <source>The result files in %1 cannot be written: .veltrane.lock, the lock file that a run of Veltrane holds there while it writes, is a link to %2, which does not exist, and Veltrane makes no link there.</source>
        <translation>I file risultato in %1 non possono essere scritti: .veltrane.lock, il file di blocco che un&apos;esecuzione di Veltrane tiene lì mentre scrive, è un collegamento a %2, che non esiste, e Veltrane non crea collegamenti lì.</translation>
    </message>
    <message>
        <source>The result files in %1 cannot be written: .veltrane.lock, the lock file that a run of Veltrane holds there while it writes, is a folder, and Veltrane makes no folder there.</source>
        <translation>I file risultato in %1 non possono essere scritti: .veltrane.lock, il file di blocco che un&apos;esecuzione di Veltrane tiene lì mentre scrive, è una cartella, e Veltrane non crea cartelle lì.</translation>
    </message>
    <message>
        <source>The result files in %1 are locked by a run of Veltrane on the computer &quot;%2&quot; (process %3), as .veltrane.lock there says.</source>
        <translation>I file risultato in %1 sono bloccati da un&apos;esecuzione di Veltrane sul computer &quot;%2&quot; (processo %3), come indica lì .veltrane.lock.</translation>
    </message>
    <message>
        <source>Pls try again when that run has finished; if no run of Veltrane goes on there (the folder was copied or synced from it), remove .veltrane.lock and try again.</source>
        <translation>Riprova quando quell&apos;esecuzione sarà terminata; se lì non è in corso alcuna esecuzione di Veltrane (la cartella è stata copiata o sincronizzata da lì), rimuovi .veltrane.lock e riprova.</translation>
    </message>
    <message>
        <source>The result files in %1 are being written by another run of Veltrane (process %2 on %3).</source>
        <translation>I file risultato in %1 vengono scritti da un&apos;altra esecuzione di Veltrane (processo %2 su %3).</translation>
    </message>
    <message>
        <source>The result files in %1 are being written by another run of Veltrane.</source>
        <translation>I file risultato in %1 vengono scritti da un&apos;altra esecuzione di Veltrane.</translation>
    </message>
    <message>
        <source>No answers file was written: pls try again when it has finished.</source>
        <translation>Non è stato scritto alcun file delle risposte: riprova quando sarà terminata.</translation>
    </message>
    <message>
        <source>No result file was written: pls try again when it has finished.</source>
        <translation>Non è stato scritto alcun file risultato: riprova quando sarà terminata.</translation>
    </message>
    <message>
        <source>Nothing can be written in the folder %1: %2.</source>
        <translation>Nella cartella %1 non si può scrivere nulla: %2.</translation>
    </message>
</context>
<context>
    <name>veltrane::CodeView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
</context>
<context>
    <name>veltrane::Form1</name>
    <message>
        <source>&amp;Open result folder</source>
        <translation>Apri cartella dei &amp;risultati</translation>
    </message>
    <message>
        <source>Show the folder the result files were written in</source>
        <translation>Mostra la cartella in cui sono stati scritti i file risultato</translation>
    </message>
    <message>
        <source>Replace it and lose those changes?</source>
        <translation>Sostituirlo perdendo quelle modifiche?</translation>
    </message>
    <message>
        <source>Replace it and lose what it holds?</source>
        <translation>Sostituirlo perdendo ciò che contiene?</translation>
    </message>
    <message>
        <source>Press CREATE CODE again once the cause is mended: it finishes the set.</source>
        <translation>Premi di nuovo CREA CODICE una volta rimossa la causa: completerà la serie.</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: no file manager answered. Open it from the desktop.</source>
        <translation>Non è stato possibile aprire la cartella %1: nessun gestore di file ha risposto. Aprila dal desktop.</translation>
    </message>
    <message>
        <source>Libraries to register</source>
        <translation>Librerie da registrare</translation>
    </message>
    <message>
        <source>Files to move</source>
        <translation>File da spostare</translation>
    </message>
    <message>
        <source>%1 is a folder: only files can be entered</source>
        <translation>%1 è una cartella: si possono inserire solo file</translation>
    </message>
    <message>
        <source>Nothing of it was taken over.</source>
        <translation>Non ne è stato ripreso nulla.</translation>
    </message>
    <message>
        <source>Pls choose it on the first page and open the project again.</source>
        <translation>Sceglilo nella prima pagina e apri di nuovo il progetto.</translation>
    </message>
    <message>
        <source>Nothing of the project was taken over.</source>
        <translation>Non è stato ripreso nulla del progetto.</translation>
    </message>
    <message>
        <source>The pages show the answers read back from %1.</source>
        <translation>Le pagine mostrano le risposte rilette da %1.</translation>
    </message>
    <message>
        <source>Not all the answers read back from %1 could be applied:</source>
        <translation>Non tutte le risposte rilette da %1 hanno potuto essere applicate:</translation>
    </message>
    <message>
        <source>The pages show the answers that could be applied.</source>
        <translation>Le pagine mostrano le risposte che è stato possibile applicare.</translation>
    </message>
    <message>
        <source>the file %1 could not be written: %2</source>
        <translation>non è stato possibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>The answers could not be kept as a draft (%1). Save them to keep them.</source>
        <translation>Non è stato possibile conservare le risposte come bozza (%1). Salvale per conservarle.</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>Changes to the answers file: %1</source>
        <translation>Modifiche al file delle risposte: %1</translation>
    </message>
    <message>
        <source>Program name: %1</source>
        <translation>Nome del programma: %1</translation>
    </message>
    <message>
        <source>Platform: %1</source>
        <translation>Piattaforma: %1</translation>
    </message>
    <message>
        <source>Processor: %1</source>
        <translation>Processore: %1</translation>
    </message>
    <message>
        <source>Libraries to register: %1</source>
        <translation>Librerie da registrare: %1</translation>
    </message>
    <message>
        <source>Files to move: %1</source>
        <translation>File da spostare: %1</translation>
    </message>
    <message>
        <source>The runtime is added.</source>
        <translation>La runtime è aggiunta.</translation>
    </message>
    <message>
        <source>Veltrane kept these answers as a draft on %1, when it ended before they were saved. Restore them to the pages?

%2</source>
        <translation>Veltrane ha conservato queste risposte come bozza il %1, quando si è chiuso prima che fossero salvate. Ripristinarle nelle pagine?

%2</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
    <message>
        <source>&amp;Keep it for later</source>
        <translation>&amp;Tienile per dopo</translation>
    </message>
    <message>
        <source>The pages hold answers that are not saved. Save them before the pages are filled anew?</source>
        <translation>Le pagine contengono risposte non salvate. Salvarle prima di compilare di nuovo le pagine?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Discard them</source>
        <translation>S&amp;cartale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open answers</source>
        <translation>Apri risposte</translation>
    </message>
    <message>
        <source>Answers files and projects (*.veltrane.json *.ebp);;Answers files (*.veltrane.json);;Projects written before (*.ebp);;All files (*)</source>
        <translation>File delle risposte e progetti (*.veltrane.json *.ebp);;File delle risposte (*.veltrane.json);;Progetti scritti in precedenza (*.ebp);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save answers as</source>
        <translation>Salva risposte con nome</translation>
    </message>
    <message>
        <source>Answers files (*.veltrane.json)</source>
        <translation>File delle risposte (*.veltrane.json)</translation>
    </message>
    <message>
        <source>The answers were saved in %1.</source>
        <translation>Le risposte sono state salvate in %1.</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>This file is not there any more.</source>
        <translation>Questo file non esiste più.</translation>
    </message>
    <message>
        <source>The pages show the answers read back from %1. CREATE CODE writes the result files to %2, not beside the project.</source>
        <translation>Le pagine mostrano le risposte rilette da %1. CREA CODICE scrive i file risultato in %2, non accanto al progetto.</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened: no application of this desktop opens it. Pls open it from your file manager.</source>
        <translation>Non è stato possibile aprire il manuale %1: nessuna applicazione di questo desktop lo apre. Aprilo dal gestore di file.</translation>
    </message>
</context>
<context>
    <name>veltrane::LibrariesPage</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The count of libraries as a screen reader names it: the label beside it, and the count.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>veltrane::MovesPage</name>
    <message>
        <source>Files to move: %1</source>
        <translation>File da spostare: %1</translation>
    </message>
</context>
<context>
    <name>veltrane::PreviewDialog</name>
    <message>
        <source>Preview of CREATE CODE</source>
        <translation>Anteprima di CREA CODICE</translation>
    </message>
    <message>
        <source>What CREATE CODE would write now in &quot;%1&quot;, against the files that stand there. Green, marked +: lines added. Red, marked -: lines the file would lose. A blue bar: a line the wizard writes; the others come from the template.</source>
        <translation>Ciò che CREA CODICE scriverebbe ora in &quot;%1&quot;, rispetto ai file presenti lì. Verde, segnato +: righe aggiunte. Rosso, segnato -: righe che il file perderebbe. Una barra blu: una riga scritta dalla procedura guidata; le altre vengono dal modello.</translation>
    </message>
    <message>
        <source>&amp;Previous change</source>
        <translation>Modifica &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;Next change</source>
        <translation>Modifica &amp;successiva</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Trova (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Return finds the next, Shift+Return the one before; Escape goes back to the code.</source>
        <translation>Invio trova la successiva, Maiusc+Invio la precedente; Esc torna al codice.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>%1 as CREATE CODE would write it</source>
        <translation>%1 come lo scriverebbe CREA CODICE</translation>
    </message>
    <message>
        <source>The changes made by hand, which CREATE CODE would replace:</source>
        <translation>Le modifiche fatte a mano, che CREA CODICE sostituirebbe:</translation>
    </message>
    <message>
        <source>Changes made by hand</source>
        <translation>Modifiche fatte a mano</translation>
    </message>
    <message>
        <source>No change in this file</source>
        <translation>Nessuna modifica in questo file</translation>
    </message>
    <message>
        <source>Change %1 of %2: %3</source>
        <translation>Modifica %1 di %2: %3</translation>
    </message>
    <message>
        <source>line %1, added</source>
        <translation>riga %1, aggiunta</translation>
    </message>
    <message>
        <source>lost at the end</source>
        <translation>persa alla fine</translation>
    </message>
    <message>
        <source>lost before line %1</source>
        <translation>persa prima della riga %1</translation>
    </message>
    <message>
        <source>Found from the end</source>
        <translation>Trovato dalla fine</translation>
    </message>
    <message>
        <source>Found from the start</source>
        <translation>Trovato dall&apos;inizio</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
</context>
</TS>
