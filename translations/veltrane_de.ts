<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Answers</name>
    <message>
        <source>entry %1 (library %2)</source>
        <translation>Eintrag %1 (Bibliothek %2)</translation>
    </message>
    <message>
        <source>entry %1 (file %2 to %3)</source>
        <translation>Eintrag %1 (Datei %2 nach %3)</translation>
    </message>
    <message>
        <source>entry %1 (the runtime)</source>
        <translation>Eintrag %1 (die Runtime)</translation>
    </message>
    <message>
        <source>its format %1 is not one this version of Veltrane reads (it reads formats 1 to %2)</source>
        <translation>sein Format %1 ist keines, das diese Version von Veltrane liest (sie liest die Formate 1 bis %2)</translation>
    </message>
    <message>
        <source>the platform %1 is unknown: it must be one of %2</source>
        <translation>die Plattform %1 ist unbekannt: sie muss eine von %2 sein</translation>
    </message>
    <message>
        <source>the processor %1 is unknown: it must be one of %2</source>
        <translation>der Prozessor %1 ist unbekannt: er muss einer von %2 sein</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>die Plattform %1</translation>
    </message>
    <message>
        <source>the extension %1</source>
        <translation>die Erweiterung %1</translation>
    </message>
    <message>
        <source>the program&apos;s name %1</source>
        <translation>der Programmname %1</translation>
    </message>
    <message>
        <source>the licence text</source>
        <translation>der Lizenztext</translation>
    </message>
    <message>
        <source>%1 of entry %2</source>
        <translation>%1 von Eintrag %2</translation>
    </message>
    <message>
        <source>%1 of the runtime</source>
        <translation>%1 der Runtime</translation>
    </message>
    <message>
        <source>%1 must be a text in quotation marks</source>
        <translation>%1 muss ein Text in Anführungszeichen sein</translation>
    </message>
    <message>
        <source>%1 must be a list of texts in quotation marks</source>
        <translation>%1 muss eine Liste von Texten in Anführungszeichen sein</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 muss true oder false sein</translation>
    </message>
    <message>
        <source>&quot;entries&quot; must be a list in square brackets</source>
        <translation>&quot;entries&quot; muss eine Liste in eckigen Klammern sein</translation>
    </message>
    <message>
        <source>entry %1 must be either {&quot;library&quot;: ...} or {&quot;file&quot;: ..., &quot;folder&quot;: ...} or {&quot;runtime&quot;: {...}}</source>
        <translation>Eintrag %1 muss entweder {&quot;library&quot;: ...} oder {&quot;file&quot;: ..., &quot;folder&quot;: ...} oder {&quot;runtime&quot;: {...}} sein</translation>
    </message>
    <message>
        <source>entry %1 must be either {&quot;library&quot;: ...} or {&quot;file&quot;: ..., &quot;folder&quot;: ...}</source>
        <translation>Eintrag %1 muss entweder {&quot;library&quot;: ...} oder {&quot;file&quot;: ..., &quot;folder&quot;: ...} sein</translation>
    </message>
    <message>
        <source>entry %1 is a second runtime: the runtime stands once at most</source>
        <translation>Eintrag %1 ist eine zweite Runtime: die Runtime steht höchstens einmal da</translation>
    </message>
    <message>
        <source>%1 must be {} or {&quot;leftOut&quot;: [...]}</source>
        <translation>%1 muss {} oder {&quot;leftOut&quot;: [...]} sein</translation>
    </message>
    <message>
        <source>it is not a JSON file (%1 at character %2)</source>
        <translation>sie ist keine JSON-Datei (%1 bei Zeichen %2)</translation>
    </message>
    <message>
        <source>it holds no answers: a JSON object in curly brackets was expected</source>
        <translation>sie enthält keine Antworten: erwartet wurde ein JSON-Objekt in geschweiften Klammern</translation>
    </message>
    <message>
        <source>it has no &quot;format&quot;: it was not written by Veltrane</source>
        <translation>sie hat kein &quot;format&quot;: sie wurde nicht von Veltrane geschrieben</translation>
    </message>
    <message>
        <source>its &quot;format&quot; must be a whole number</source>
        <translation>ihr &quot;format&quot; muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>the language &quot;%1&quot; is unknown: it must be NSBasic or Others</source>
        <translation>die Sprache &quot;%1&quot; ist unbekannt: sie muss NSBasic oder Others sein</translation>
    </message>
    <message>
        <source>&quot;addRuntime&quot; belongs to format 1: in format 2 the runtime is an entry of its own, {&quot;runtime&quot;: {}}, where it is to stand</source>
        <translation>&quot;addRuntime&quot; gehört zu Format 1: in Format 2 ist die Runtime ein eigener Eintrag, {&quot;runtime&quot;: {}}, an der Stelle, an der sie stehen soll</translation>
    </message>
    <message>
        <source>it is larger than %1, more than any answers file Veltrane writes</source>
        <translation>sie ist größer als %1, mehr als jede Antwortdatei, die Veltrane schreibt</translation>
    </message>
    <message>
        <source>it would hold %1, more than the %2 that Veltrane reads back, so no run could use it (the licence text alone takes %3 of it in UTF-8)</source>
        <translation>sie würde %1 enthalten, mehr als die %2, die Veltrane zurückliest, sodass kein Lauf sie verwenden könnte (allein der Lizenztext belegt davon %3 in UTF-8)</translation>
    </message>
    <message>
        <source>it would hold %1, more than the %2 that Veltrane reads back, so no run could use it</source>
        <translation>sie würde %1 enthalten, mehr als die %2, die Veltrane zurückliest, sodass kein Lauf sie verwenden könnte</translation>
    </message>
    <message>
        <source>The answers file %1 cannot be used: %2.</source>
        <translation>Die Antwortdatei %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>Not all the answers in %1 could be applied:%2</source>
        <translation>Nicht alle Antworten in %1 konnten übernommen werden:%2</translation>
    </message>
    <message>
        <source>The answers could not be saved in %1: %2. The window keeps them as they are.</source>
        <translation>Die Antworten konnten nicht in %1 gespeichert werden: %2. Das Fenster behält sie, wie sie sind.</translation>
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
        <translation>Listet jeden Vorlagensatz in CodeBase mit den Zeilen seiner Vorlagen auf, die
der Assistent ersetzt: die Zeilennummern, an denen er sie gefunden hat, und was
einem Satz fehlt, was er doppelt enthält oder wofür er zu wenige Zeilen hat.
Der Assistent erstellt die Dateien trotzdem aus einem solchen Satz; das
Fenster und veltrane generate sagen, was ihm fehlt. Es wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>missing; only at %1, among the last two, which the form file leaves out</source>
        <translation>fehlt; nur in %1, unter den letzten beiden, die die Formulardatei auslässt</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>%1: the template &quot;%2&quot; cannot be read: %3.</source>
        <translation>%1: Die Vorlage &quot;%2&quot; kann nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <source>%1: %2 and %3 in &quot;%4&quot;: whole.</source>
        <translation>%1: %2 und %3 in &quot;%4&quot;: vollständig.</translation>
    </message>
    <message>
        <source>%1: %2 and %3 in &quot;%4&quot;: not whole.</source>
        <translation>%1: %2 und %3 in &quot;%4&quot;: unvollständig.</translation>
    </message>
    <message>
        <source>%1, the line that begins with &quot;%2&quot; (other languages): %3</source>
        <translation>%1, die Zeile, die mit &quot;%2&quot; beginnt (andere Sprachen): %3</translation>
    </message>
    <message>
        <source>%1, the line that ends with &quot;%2&quot; (other languages): %3</source>
        <translation>%1, die Zeile, die mit &quot;%2&quot; endet (andere Sprachen): %3</translation>
    </message>
    <message>
        <source>%1, the line that begins with &quot;%2&quot;: %3</source>
        <translation>%1, die Zeile, die mit &quot;%2&quot; beginnt: %3</translation>
    </message>
    <message>
        <source>%1, the line that ends with &quot;%2&quot;: %3</source>
        <translation>%1, die Zeile, die mit &quot;%2&quot; endet: %3</translation>
    </message>
    <message>
        <source>Checks the CodeBase folder of DIR instead of that of Orrisk on the work drive.</source>
        <translation>Prüft den CodeBase-Ordner von DIR statt den von Orrisk auf dem Arbeitslaufwerk.</translation>
    </message>
    <message>
        <source>Checks the set of this platform alone: %1.</source>
        <translation>Prüft nur den Satz dieser Plattform: %1.</translation>
    </message>
    <message>
        <source>check-templates takes no file: it reads the template sets in the data folder&apos;s CodeBase.</source>
        <translation>check-templates nimmt keine Datei: es liest die Vorlagensätze im CodeBase-Ordner des Datenordners.</translation>
    </message>
    <message>
        <source>There is no CodeBase folder in &quot;%1&quot; yet: these are the template sets built into the program, which the wizard puts there when it first needs them.</source>
        <translation>In &quot;%1&quot; gibt es noch keinen CodeBase-Ordner: Dies sind die im Programm enthaltenen Vorlagensätze, die der Assistent dort ablegt, wenn er sie zum ersten Mal braucht.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Usage: %1; see %2.</source>
        <translation>Aufruf: %1; siehe %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>The platform &quot;%1&quot; is unknown: it must be one of %2.</source>
        <translation>Die Plattform &quot;%1&quot; ist unbekannt: Sie muss eine von %2 sein.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 needs a folder.</source>
        <translation>%1 braucht einen Ordner.</translation>
    </message>
    <message>
        <source>%1 needs a folder, and %2 is a file.</source>
        <translation>%1 braucht einen Ordner, und %2 ist eine Datei.</translation>
    </message>
    <message>
        <source>Pls give one with %1.</source>
        <translation>Bitte geben Sie einen mit %1 an.</translation>
    </message>
    <message>
        <source>These result files are not up to date with the answers:%1</source>
        <translation>Diese Ergebnisdateien sind nicht auf dem Stand der Antworten:%1</translation>
    </message>
    <message>
        <source>%1 cannot be compared: it cannot be read (%2)</source>
        <translation>%1 kann nicht verglichen werden: Die Datei kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>No result file was written, so that those changes are kept. To replace them all the same, give %1.</source>
        <translation>Es wurde keine Ergebnisdatei geschrieben, damit diese Änderungen erhalten bleiben. Um sie trotzdem alle zu ersetzen, geben Sie %1 an.</translation>
    </message>
    <message>
        <source>Run the same command again once the cause is mended: it finishes the set.</source>
        <translation>Führen Sie denselben Befehl noch einmal aus, sobald die Ursache behoben ist: Er vervollständigt den Satz.</translation>
    </message>
    <message>
        <source>Writes the result files of an answers file, as CREATE CODE does, without a
window. Messages go to standard error.</source>
        <translation>Schreibt die Ergebnisdateien einer Antwortdatei, wie CODE ERSTELLEN es tut, ohne
Fenster. Meldungen gehen an die Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>Uses DIR as the data folder (CodeBase, CodeResult and the runtime folders) instead of Orrisk on the work drive.</source>
        <translation>Verwendet DIR als Datenordner (CodeBase, CodeResult und die Runtime-Ordner) statt Orrisk auf dem Arbeitslaufwerk.</translation>
    </message>
    <message>
        <source>Writes the files to DIR instead of CodeResult.</source>
        <translation>Schreibt die Dateien nach DIR statt nach CodeResult.</translation>
    </message>
    <message>
        <source>Writes nothing; exits with 3 and names each result file that would change.</source>
        <translation>Schreibt nichts; endet mit 3 und nennt jede Ergebnisdatei, die sich ändern würde.</translation>
    </message>
    <message>
        <source>Writes nothing; shows what would change in each result file as a unified diff on standard output, and exits as --check does.</source>
        <translation>Schreibt nichts; zeigt als Unified Diff auf der Standardausgabe, was sich in jeder Ergebnisdatei ändern würde, und endet wie --check.</translation>
    </message>
    <message>
        <source>Replaces result files that were changed by hand.</source>
        <translation>Ersetzt Ergebnisdateien, die von Hand geändert wurden.</translation>
    </message>
    <message>
        <source>Opens the result project afterwards, as the window does.</source>
        <translation>Öffnet danach das Ergebnisprojekt, wie es das Fenster tut.</translation>
    </message>
    <message>
        <source>The answers file, &lt;name&gt;.veltrane.json.</source>
        <translation>Die Antwortdatei, &lt;Name&gt;.veltrane.json.</translation>
    </message>
    <message>
        <source>No answers file given.</source>
        <translation>Keine Antwortdatei angegeben.</translation>
    </message>
    <message>
        <source>Only one answers file can be given.</source>
        <translation>Es kann nur eine Antwortdatei angegeben werden.</translation>
    </message>
    <message>
        <source>%1 writes nothing, so %2 cannot go with it.</source>
        <translation>%1 schreibt nichts, daher kann %2 nicht damit zusammen stehen.</translation>
    </message>
    <message>
        <source>Reads the answers back from a project written before (PROJECT.ebp, with the
form and workspace files beside it that it names) and writes them beside it
as &lt;name&gt;.veltrane.json. The answers are proved by making the files again
from them, as CREATE CODE would. Nothing else is written. Messages go to
standard error; which lines decided the platform and the runtime is said there.</source>
        <translation>Liest die Antworten aus einem früher geschriebenen Projekt zurück (PROJEKT.ebp,
mit den Formular- und Arbeitsbereichsdateien daneben, die es nennt) und
schreibt sie daneben als &lt;Name&gt;.veltrane.json. Die Antworten werden geprüft,
indem daraus die Dateien neu erstellt werden, wie CODE ERSTELLEN es täte. Sonst
wird nichts geschrieben. Meldungen gehen an die Standardfehlerausgabe; dort
steht auch, welche Zeilen die Plattform und die Runtime bestimmt haben.</translation>
    </message>
    <message>
        <source>Uses DIR as the data folder (CodeBase and the runtime folders) instead of Orrisk on the work drive.</source>
        <translation>Verwendet DIR als Datenordner (CodeBase und die Runtime-Ordner) statt Orrisk auf dem Arbeitslaufwerk.</translation>
    </message>
    <message>
        <source>The platform the project was written for, where two template sets fit it equally: %1.</source>
        <translation>Die Plattform, für die das Projekt geschrieben wurde, wenn zwei Vorlagensätze gleich gut passen: %1.</translation>
    </message>
    <message>
        <source>The processor whose runtime the project includes, where two runtime folders fit it equally: %1.</source>
        <translation>Der Prozessor, dessen Runtime das Projekt enthält, wenn zwei Runtime-Ordner gleich gut passen: %1.</translation>
    </message>
    <message>
        <source>Replaces an answers file that stands there.</source>
        <translation>Ersetzt eine dort vorhandene Antwortdatei.</translation>
    </message>
    <message>
        <source>The project file written before, &lt;name&gt;.ebp.</source>
        <translation>Die früher geschriebene Projektdatei, &lt;Name&gt;.ebp.</translation>
    </message>
    <message>
        <source>No project file given.</source>
        <translation>Keine Projektdatei angegeben.</translation>
    </message>
    <message>
        <source>One project file at a time can be given.</source>
        <translation>Es kann nur eine Projektdatei auf einmal angegeben werden.</translation>
    </message>
    <message>
        <source>The processor &quot;%1&quot; is unknown: it must be one of %2.</source>
        <translation>Der Prozessor &quot;%1&quot; ist unbekannt: Er muss einer von %2 sein.</translation>
    </message>
    <message>
        <source>Pls give it with %1.</source>
        <translation>Bitte geben Sie ihn mit %1 an.</translation>
    </message>
    <message>
        <source>The answers are in %1. They make the project&apos;s three files byte for byte, so veltrane generate replaces them without asking.</source>
        <translation>Die Antworten stehen in %1. Sie erzeugen die drei Dateien des Projekts Byte für Byte, daher ersetzt veltrane generate sie ohne Nachfrage.</translation>
    </message>
    <message>
        <source>The answers are in %1. They make the project&apos;s three files byte for byte, so veltrane generate takes them as its own.</source>
        <translation>Die Antworten stehen in %1. Sie erzeugen die drei Dateien des Projekts Byte für Byte, daher betrachtet veltrane generate sie als seine eigenen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 are links, which it does not write through: it leaves them while they hold what would be written, and refuses to replace them.</source>
        <comment>%1 is a link, which it does not write through: it leaves it while it holds what would be written, and refuses to replace it.</comment>
        <translation>
            <numerusform>%1 ist eine Verknüpfung, durch die es nicht schreibt: Es lässt sie stehen, solange sie enthält, was geschrieben würde, und lehnt es ab, sie zu ersetzen.</numerusform>
            <numerusform>%1 sind Verknüpfungen, durch die es nicht schreibt: Es lässt sie stehen, solange sie enthalten, was geschrieben würde, und lehnt es ab, sie zu ersetzen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The answers are in %1, but they make other files than the project&apos;s (lines changed by hand, a file missing, or templates or runtime folders changed since): the differences follow. The answers file records none of the files as Veltrane&apos;s, so the next CREATE CODE or veltrane generate asks before replacing them.</source>
        <translation>Die Antworten stehen in %1, aber sie erzeugen andere Dateien als die des Projekts (von Hand geänderte Zeilen, eine fehlende Datei oder seither geänderte Vorlagen oder Runtime-Ordner): Die Unterschiede folgen. Die Antwortdatei verzeichnet keine der Dateien als von Veltrane, daher fragt das nächste CODE ERSTELLEN oder veltrane generate, bevor es sie ersetzt.</translation>
    </message>
</context>
<context>
    <name>CreateCode</name>
    <message>
        <source>The workspace template &quot;%1&quot; is missing from the CodeBase folder. No result file was written. Pls put it back, or remove the CodeBase folder and start the wizard again to get the templates that come with it.</source>
        <translation>Die Arbeitsbereichsvorlage &quot;%1&quot; fehlt im CodeBase-Ordner. Es wurde keine Ergebnisdatei geschrieben. Bitte legen Sie sie zurück, oder entfernen Sie den CodeBase-Ordner und starten Sie den Assistenten erneut, um die mitgelieferten Vorlagen zu erhalten.</translation>
    </message>
    <message>
        <source>The workspace template &quot;%1&quot; cannot be read: %2. No result file was written.</source>
        <translation>Die Arbeitsbereichsvorlage &quot;%1&quot; kann nicht gelesen werden: %2. Es wurde keine Ergebnisdatei geschrieben.</translation>
    </message>
    <message>
        <source>it is larger than %1, more than Veltrane reads to compare</source>
        <translation>sie ist größer als %1, mehr als Veltrane zum Vergleichen liest</translation>
    </message>
    <message>
        <source>The answers file %1 cannot be written: %2.</source>
        <translation>Die Antwortdatei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing written in %1: %2 are already as CREATE CODE writes them.</source>
        <comment>Nothing written in %1: %2 is already as CREATE CODE writes it.</comment>
        <translation>
            <numerusform>Nichts geschrieben in %1: %2 ist bereits so, wie CODE ERSTELLEN sie schreibt.</numerusform>
            <numerusform>Nichts geschrieben in %1: %2 sind bereits so, wie CODE ERSTELLEN sie schreibt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Written in %1: %2.</source>
        <translation>Geschrieben in %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Kept as they were: %1.</source>
        <comment>Kept as it was: %1.</comment>
        <translation>
            <numerusform>Unverändert belassen: %1.</numerusform>
            <numerusform>Unverändert belassen: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing written in %1: %2 kept as it was, so that the files there still belong together.</source>
        <translation>Nichts geschrieben in %1: %2 blieb unverändert, damit die Dateien dort weiterhin zusammenpassen.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2), so Veltrane cannot tell whether it was changed by hand.</source>
        <translation>%1 kann nicht gelesen werden (%2), daher kann Veltrane nicht feststellen, ob die Datei von Hand geändert wurde.</translation>
    </message>
    <message>
        <source>%1 was changed after Veltrane wrote it.</source>
        <translation>%1 wurde geändert, nachdem Veltrane die Datei geschrieben hatte.</translation>
    </message>
    <message>
        <source>%1 is not what Veltrane would write, and the answers file beside it, which would record what Veltrane wrote, cannot be read: %2.</source>
        <translation>%1 ist nicht, was Veltrane schreiben würde, und die Antwortdatei daneben, die verzeichnen würde, was Veltrane geschrieben hat, kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not what Veltrane would write, and no answers file beside it records that Veltrane wrote it.</source>
        <translation>%1 ist nicht, was Veltrane schreiben würde, und keine Antwortdatei daneben verzeichnet, dass Veltrane die Datei geschrieben hat.</translation>
    </message>
    <message>
        <source>The result files in %1 keep changing while Veltrane is about to write them. No result file was written.</source>
        <translation>Die Ergebnisdateien in %1 ändern sich ständig, während Veltrane sie schreiben will. Es wurde keine Ergebnisdatei geschrieben.</translation>
    </message>
</context>
<context>
    <name>CreatePage</name>
    <message>
        <source>The Veltrane process is complete. You may now press the button below to start to customize the eVB Installer code as you planned. If you are not sure that all the instructions and/or files&apos; names are correct you may go Back using the relative button at the bottom of the window.                                                                             If you select  CREATE CODE  the wizard will launch the code to enable you to compile it as a .VB file to use with the Microsoft Install Wizard </source>
        <translation>Der Veltrane-Vorgang ist abgeschlossen. Sie können jetzt die Schaltfläche unten drücken, um den Code des eVB-Installers wie geplant anzupassen. Wenn Sie nicht sicher sind, dass alle Anweisungen und/oder Dateinamen richtig sind, können Sie mit der entsprechenden Schaltfläche am unteren Fensterrand Zurück gehen.                                                                             Wenn Sie  CODE ERSTELLEN  wählen, startet der Assistent den Code, damit Sie ihn als .VB-Datei kompilieren und mit dem Microsoft Install Wizard verwenden können </translation>
    </message>
    <message>
        <source>Write the result files and open the project</source>
        <translation>Schreibt die Ergebnisdateien und öffnet das Projekt</translation>
    </message>
    <message>
        <source>&amp;CREATE CODE</source>
        <translation>&amp;CODE ERSTELLEN</translation>
    </message>
    <message>
        <source>Shows the files as CREATE CODE would write them, and what would change</source>
        <translation>Zeigt die Dateien so, wie CODE ERSTELLEN sie schreiben würde, und was sich ändern würde</translation>
    </message>
    <message>
        <source>&amp;PREVIEW</source>
        <translation>&amp;VORSCHAU</translation>
    </message>
    <message>
        <source>After compiling the code in a .VB file run the Install Wizard and follows the instructions to get the installer package that will load your program on your user&apos;s device,</source>
        <translation>Führen Sie nach dem Kompilieren des Codes in eine .VB-Datei den Install Wizard aus und folgen Sie den Anweisungen, um das Installationspaket zu erhalten, das Ihr Programm auf das Gerät Ihres Benutzers lädt,</translation>
    </message>
</context>
<context>
    <name>Diff</name>
    <message>
        <source>no line changed</source>
        <translation>keine Zeile geändert</translation>
    </message>
    <message numerus="yes">
        <source>%n lines added</source>
        <comment>%n line added</comment>
        <translation>
            <numerusform>%n Zeile hinzugefügt</numerusform>
            <numerusform>%n Zeilen hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>%n added</comment>
        <translation>
            <numerusform>%n hinzugefügt</numerusform>
            <numerusform>%n hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines removed</source>
        <comment>%n line removed</comment>
        <translation>
            <numerusform>%n Zeile entfernt</numerusform>
            <numerusform>%n Zeilen entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>%n removed</comment>
        <translation>
            <numerusform>%n entfernt</numerusform>
            <numerusform>%n entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <comment>%n line changed</comment>
        <translation>
            <numerusform>%n Zeile geändert</numerusform>
            <numerusform>%n Zeilen geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>%n changed</comment>
        <translation>
            <numerusform>%n geändert</numerusform>
            <numerusform>%n geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more lines added</source>
        <comment>... and %1 more line added</comment>
        <translation>
            <numerusform>... und %1 weitere Zeile hinzugefügt</numerusform>
            <numerusform>... und %1 weitere Zeilen hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more lines removed</source>
        <comment>... and %1 more line removed</comment>
        <translation>
            <numerusform>... und %1 weitere Zeile entfernt</numerusform>
            <numerusform>... und %1 weitere Zeilen entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>line ends with LF</source>
        <translation>Zeile endet mit LF</translation>
    </message>
    <message>
        <source>line ends with CR</source>
        <translation>Zeile endet mit CR</translation>
    </message>
    <message>
        <source>No newline at end of file</source>
        <translation>Kein Zeilenumbruch am Dateiende</translation>
    </message>
</context>
<context>
    <name>Drafts</name>
    <message>
        <source>the folder %1 could not be created: %2</source>
        <translation>der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>no file can be made in the folder %1 (the system gives no reason)</source>
        <translation>im Ordner %1 kann keine Datei angelegt werden (das System nennt keinen Grund)</translation>
    </message>
    <message>
        <source>the folder %1 holds %2 drafts already</source>
        <translation>der Ordner %1 enthält bereits %2 Entwürfe</translation>
    </message>
</context>
<context>
    <name>ExitCodes</name>
    <message>
        <source>Exit codes:</source>
        <translation>Exit-Codes:</translation>
    </message>
    <message>
        <source>written, or up to date with --check or --diff</source>
        <translation>geschrieben, oder mit --check oder --diff auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>refused or failed; the message says why and names any file that was replaced, and running the command again finishes them</source>
        <translation>abgelehnt oder fehlgeschlagen; die Meldung sagt, warum, und nennt jede ersetzte Datei, und ein erneuter Aufruf des Befehls vervollständigt sie</translation>
    </message>
    <message>
        <source>bad command line, or no data folder known</source>
        <translation>fehlerhafte Befehlszeile, oder kein Datenordner bekannt</translation>
    </message>
    <message>
        <source>--check or --diff: a result file would change (each is named, or shown)</source>
        <translation>--check oder --diff: eine Ergebnisdatei würde sich ändern (jede wird genannt oder gezeigt)</translation>
    </message>
    <message>
        <source>a result file was changed by hand and kept; nothing was written (--force replaces it)</source>
        <translation>eine Ergebnisdatei wurde von Hand geändert und belassen; nichts wurde geschrieben (--force ersetzt sie)</translation>
    </message>
    <message>
        <source>the answers read back make the project&apos;s three files byte for byte; the answers file records them as Veltrane&apos;s own</source>
        <translation>die zurückgelesenen Antworten erzeugen die drei Dateien des Projekts Byte für Byte; die Antwortdatei verzeichnet sie als Veltranes eigene</translation>
    </message>
    <message>
        <source>the project cannot be read, or matches no template set (the message names the file and line), or its answers file cannot be written (the message says why); nothing is written</source>
        <translation>das Projekt kann nicht gelesen werden oder passt zu keinem Vorlagensatz (die Meldung nennt Datei und Zeile), oder seine Antwortdatei kann nicht geschrieben werden (die Meldung sagt, warum); nichts wird geschrieben</translation>
    </message>
    <message>
        <source>the answers were read back, but make other files (shown as a unified diff); the answers file records none of them</source>
        <translation>die Antworten wurden zurückgelesen, erzeugen aber andere Dateien (als Unified Diff gezeigt); die Antwortdatei verzeichnet keine davon</translation>
    </message>
    <message>
        <source>an answers file stands beside the project already and was kept (--force replaces it)</source>
        <translation>neben dem Projekt steht bereits eine Antwortdatei, die belassen wurde (--force ersetzt sie)</translation>
    </message>
    <message>
        <source>every template set checked holds each line the wizard replaces, once</source>
        <translation>jeder geprüfte Vorlagensatz enthält jede Zeile, die der Assistent ersetzt, genau einmal</translation>
    </message>
    <message>
        <source>a template set lacks a line the wizard replaces, holds one twice, has fewer than two lines or cannot be read; each is named with what it lacks</source>
        <translation>einem Vorlagensatz fehlt eine Zeile, die der Assistent ersetzt, er enthält eine doppelt, hat weniger als zwei Zeilen oder kann nicht gelesen werden; jeder wird mit dem genannt, was ihm fehlt</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The character &quot;%1&quot; (%2) cannot be written in the Windows code page (%3). Pls replace it.</source>
        <translation>Das Zeichen &quot;%1&quot; (%2) kann nicht in der Windows-Codepage (%3) geschrieben werden. Bitte ersetzen Sie es.</translation>
    </message>
    <message>
        <source>The project was written, but no application on this computer could open it. The result files are in %1.</source>
        <translation>Das Projekt wurde geschrieben, aber keine Anwendung auf diesem Computer konnte es öffnen. Die Ergebnisdateien liegen in %1.</translation>
    </message>
    <message>
        <source>it is larger than %1, far more than a template of the wizard holds</source>
        <translation>sie ist größer als %1, weit mehr, als eine Vorlage des Assistenten enthält</translation>
    </message>
    <message>
        <source>it is a link that leads back to itself through a loop of links</source>
        <translation>sie ist eine Verknüpfung, die über eine Schleife von Verknüpfungen auf sich selbst zurückführt</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>sie ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a plain file but a named pipe, a device or a socket</source>
        <translation>sie ist keine gewöhnliche Datei, sondern eine Named Pipe, ein Gerät oder ein Socket</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>sie ist schreibgeschützt</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>ein anderes Programm hat sie geöffnet</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>das System nannte keinen Grund</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>sie ist eine Verknüpfung auf %1, das nicht existiert</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>eine Datei dieses Namens steht im Weg</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>No home folder is known ($HOME is not set)</source>
        <translation>Es ist kein Benutzerordner bekannt ($HOME ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>The text cannot be written in the Windows code page (%1). Pls check it for unusual characters.</source>
        <translation>Der Text kann nicht in der Windows-Codepage (%1) geschrieben werden. Bitte prüfen Sie ihn auf ungewöhnliche Zeichen.</translation>
    </message>
    <message>
        <source>%1, so Veltrane cannot tell where its data folder Orrisk is.</source>
        <translation>%1, daher kann Veltrane nicht feststellen, wo sein Datenordner Orrisk liegt.</translation>
    </message>
    <message>
        <source>The template %1 could not be put into the CodeBase folder: %2.</source>
        <translation>Die Vorlage %1 konnte nicht in den CodeBase-Ordner gelegt werden: %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Go to the page before</source>
        <translation>Zur vorigen Seite gehen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Zur nächsten Seite gehen</translation>
    </message>
    <message>
        <source>&amp;NEXT</source>
        <translation>&amp;WEITER</translation>
    </message>
    <message>
        <source>End Veltrane at once; answers not saved stay in the draft offered at the next start</source>
        <translation>Veltrane sofort beenden; nicht gespeicherte Antworten bleiben im Entwurf, der beim nächsten Start angeboten wird</translation>
    </message>
    <message>
        <source>&amp;EXIT</source>
        <translation>&amp;BEENDEN</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start again with empty pages</source>
        <translation>Mit leeren Seiten neu beginnen</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open answers...</source>
        <translation>Antworten ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Fill the pages from an answers file, or from a project written before</source>
        <translation>Die Seiten aus einer Antwortdatei oder aus einem früher geschriebenen Projekt füllen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save answers</source>
        <translation>Antworten &amp;speichern</translation>
    </message>
    <message>
        <source>Save the answers in the answers file open</source>
        <translation>Die Antworten in der geöffneten Antwortdatei speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save answers &amp;as...</source>
        <translation>Antworten speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the answers in an answers file of another name</source>
        <translation>Die Antworten in einer Antwortdatei mit anderem Namen speichern</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>End Veltrane at once, as EXIT does</source>
        <translation>Veltrane sofort beenden, wie BEENDEN es tut</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Veltrane &amp;manual</source>
        <translation>Veltrane-&amp;Handbuch</translation>
    </message>
    <message>
        <source>Open the manual on the desktop</source>
        <translation>Das Handbuch auf dem Desktop öffnen</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;About Veltrane</source>
        <translation>&amp;Über Veltrane</translation>
    </message>
    <message>
        <source>The version, the licence and the libraries Veltrane uses</source>
        <translation>Die Version, die Lizenz und die Bibliotheken, die Veltrane verwendet</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Veltrane manual</source>
        <translation>Veltrane-Handbuch</translation>
    </message>
    <message>
        <source>The manual could not be written to %1: %2.</source>
        <translation>Das Handbuch konnte nicht nach %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Veltrane %1</source>
        <translation>Veltrane %1</translation>
    </message>
    <message>
        <source>Writes the source code of the set-up program of a handheld device.</source>
        <translation>Schreibt den Quellcode des Einrichtungsprogramms eines Handheld-Geräts.</translation>
    </message>
    <message>
        <source>%1. Released under the %2 licence.</source>
        <translation>%1. Veröffentlicht unter der Lizenz %2.</translation>
    </message>
    <message>
        <source>Built with Qt %1, running with Qt %2.</source>
        <translation>Erstellt mit Qt %1, läuft mit Qt %2.</translation>
    </message>
    <message>
        <source>Show Details holds the licence and the notices of the libraries Veltrane uses; About Qt tells of Qt.</source>
        <translation>Details anzeigen enthält die Lizenz und die Hinweise der Bibliotheken, die Veltrane verwendet; Über Qt erzählt von Qt.</translation>
    </message>
    <message>
        <source>Veltrane uses the Qt libraries (Qt %1) of this system, copyright The Qt Company Ltd. and other contributors, under the GNU Lesser General Public License version 3 (LGPL-3.0). The system&apos;s packages of Qt carry their licence texts (on Debian in /usr/share/doc/libqt6core6/copyright).</source>
        <translation>Veltrane verwendet die Qt-Bibliotheken (Qt %1) dieses Systems, Copyright The Qt Company Ltd. und andere Mitwirkende, unter der GNU Lesser General Public License Version 3 (LGPL-3.0). Die Qt-Pakete des Systems enthalten ihre Lizenztexte (unter Debian in /usr/share/doc/libqt6core6/copyright).</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Third-party notices</source>
        <translation>Hinweise zu Drittanbietern</translation>
    </message>
    <message>
        <source>About Veltrane</source>
        <translation>Über Veltrane</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Choose the platform it was written for.</source>
        <translation>Wählen Sie die Plattform, für die es geschrieben wurde.</translation>
    </message>
    <message>
        <source>Choose the processor whose runtime it is.</source>
        <translation>Wählen Sie den Prozessor, dessen Runtime es ist.</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>Veltrane writes its projects in the Windows code page (1252): pls save the file in that code page and import it again.</source>
        <translation>Veltrane schreibt seine Projekte in der Windows-Codepage (1252): Bitte speichern Sie die Datei in dieser Codepage und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>%1: the file starts with the mark of UTF-8 text.</source>
        <translation>%1: Die Datei beginnt mit der Markierung für UTF-8-Text.</translation>
    </message>
    <message>
        <source>%1: the file is UTF-16 text.</source>
        <translation>%1: Die Datei ist UTF-16-Text.</translation>
    </message>
    <message>
        <source>%1 holds more than %2 lines, far more than any project Veltrane writes: it is not read.</source>
        <translation>%1 enthält mehr als %2 Zeilen, weit mehr als jedes Projekt, das Veltrane schreibt: Sie wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1: the line holds a NUL character, which no text Veltrane writes holds; the file is not text, or is in an encoding of two bytes per character.</source>
        <translation>%1: Die Zeile enthält ein NUL-Zeichen, das kein von Veltrane geschriebener Text enthält; die Datei ist kein Text oder in einer Kodierung mit zwei Bytes pro Zeichen.</translation>
    </message>
    <message>
        <source>%1 is a line more than %2 has</source>
        <translation>%1 ist eine Zeile mehr, als %2 hat</translation>
    </message>
    <message>
        <source>%1 ends before line %2, %3 in %4</source>
        <translation>%1 endet vor Zeile %2, %3 in %4</translation>
    </message>
    <message>
        <source>%1 is UTF-8 text, where %2 has the same line in the Windows code page (1252).</source>
        <translation>%1 ist UTF-8-Text, während %2 dieselbe Zeile in der Windows-Codepage (1252) hat.</translation>
    </message>
    <message>
        <source>%1 reads %2 where %3 has %4</source>
        <translation>%1 lautet %2, wo %3 %4 hat</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 ist nicht %2</translation>
    </message>
    <message>
        <source>%1: the file does not end as the form files Veltrane writes, with the lines App.End and End Sub (it is empty). It may have been cut short.</source>
        <translation>%1: Die Datei endet nicht wie die Formulardateien, die Veltrane schreibt, mit den Zeilen App.End und End Sub (sie ist leer). Sie wurde vielleicht abgeschnitten.</translation>
    </message>
    <message>
        <source>%1: the file does not end as the form files Veltrane writes, with the lines App.End and End Sub, but with %2. It may have been cut short.</source>
        <translation>%1: Die Datei endet nicht wie die Formulardateien, die Veltrane schreibt, mit den Zeilen App.End und End Sub, sondern mit %2. Sie wurde vielleicht abgeschnitten.</translation>
    </message>
    <message>
        <source>%1: the library name %2 holds %3, which no Windows file name may hold, so Veltrane would not have written it.</source>
        <translation>%1: Der Bibliotheksname %2 enthält %3, was kein Windows-Dateiname enthalten darf, daher hätte Veltrane ihn nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1: the file name %2 holds %3, which no Windows file name may hold, so Veltrane would not have written it.</source>
        <translation>%1: Der Dateiname %2 enthält %3, was kein Windows-Dateiname enthalten darf, daher hätte Veltrane ihn nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1: the device folder %2 holds %3, which no Windows path may hold, so Veltrane would not have written it.</source>
        <translation>%1: Der Geräteordner %2 enthält %3, was kein Windows-Pfad enthalten darf, daher hätte Veltrane ihn nicht geschrieben.</translation>
    </message>
    <message>
        <source>the library %1 is a program, which Veltrane never registers.</source>
        <translation>die Bibliothek %1 ist ein Programm, das Veltrane niemals registriert.</translation>
    </message>
    <message>
        <source>the move that starts here is not closed as Veltrane writes it: no line follows it before the closing lines.</source>
        <translation>die Verschiebung, die hier beginnt, ist nicht so abgeschlossen, wie Veltrane sie schreibt: Vor den abschließenden Zeilen folgt ihr keine Zeile.</translation>
    </message>
    <message>
        <source>the move that starts here is not closed as Veltrane writes it: line %1 reads %2, where the move of a file was expected.</source>
        <translation>die Verschiebung, die hier beginnt, ist nicht so abgeschlossen, wie Veltrane sie schreibt: Zeile %1 lautet %2, wo die Verschiebung einer Datei erwartet wurde.</translation>
    </message>
    <message>
        <source>the move %1 does not move a file into a device folder, as Veltrane writes a move.</source>
        <translation>die Verschiebung %1 verschiebt keine Datei in einen Geräteordner, wie Veltrane eine Verschiebung schreibt.</translation>
    </message>
    <message>
        <source>the move that starts here is not closed as Veltrane writes it: the statements end at line %1 before its line %2.</source>
        <translation>die Verschiebung, die hier beginnt, ist nicht so abgeschlossen, wie Veltrane sie schreibt: Die Anweisungen enden bei Zeile %1, vor ihrer Zeile %2.</translation>
    </message>
    <message>
        <source>the move that starts here is not closed as Veltrane writes it: line %1 reads %2 where %3 was expected.</source>
        <translation>die Verschiebung, die hier beginnt, ist nicht so abgeschlossen, wie Veltrane sie schreibt: Zeile %1 lautet %2, wo %3 erwartet wurde.</translation>
    </message>
    <message>
        <source>%1 reads %2 as %3 has it</source>
        <translation>%1 lautet %2, wie %3 es hat</translation>
    </message>
    <message>
        <source>%1 has %2</source>
        <translation>%1 hat %2</translation>
    </message>
    <message>
        <source>%1 has no such line</source>
        <translation>%1 hat keine solche Zeile</translation>
    </message>
    <message>
        <source>%1 reads %2, where Veltrane writes the form file&apos;s name as Form=&lt;name&gt;.ebf.</source>
        <translation>%1 lautet %2, wo Veltrane den Namen der Formulardatei als Form=&lt;Name&gt;.ebf schreibt.</translation>
    </message>
    <message>
        <source>%1: %2, so Veltrane would not have written this project.</source>
        <translation>%1: %2, daher hätte Veltrane dieses Projekt nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1 names no form file: none of its lines reads Form=&lt;name&gt;.ebf, as in every project file Veltrane writes. It is no such project file.</source>
        <translation>%1 nennt keine Formulardatei: Keine ihrer Zeilen lautet Form=&lt;Name&gt;.ebf, wie in jeder Projektdatei, die Veltrane schreibt. Sie ist keine solche Projektdatei.</translation>
    </message>
    <message>
        <source>%1 does not match the template set of the platform %2, which was given: %3.</source>
        <translation>%1 passt nicht zum Vorlagensatz der Plattform %2, die angegeben wurde: %3.</translation>
    </message>
    <message>
        <source>It matches the template set of %1.</source>
        <translation>Sie passt zum Vorlagensatz von %1.</translation>
    </message>
    <message numerus="yes">
        <source>The template set closest to it is that of %1, which differs in %2 of the %n lines.</source>
        <comment>The template set closest to it is that of %1, which differs in %2 of the %n lines.</comment>
        <translation>
            <numerusform>Der nächstliegende Vorlagensatz ist der von %1, der sich in %2 von %n Zeile unterscheidet.</numerusform>
            <numerusform>Der nächstliegende Vorlagensatz ist der von %1, der sich in %2 der %n Zeilen unterscheidet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The platform %1 is none of the platform box&apos;s list.</source>
        <translation>Die Plattform %1 steht nicht in der Liste des Plattformfelds.</translation>
    </message>
    <message>
        <source>No template set could be read, so %1 cannot be matched with one: %2</source>
        <translation>Kein Vorlagensatz konnte gelesen werden, daher kann %1 mit keinem abgeglichen werden: %2</translation>
    </message>
    <message>
        <source>Pls save the project&apos;s files in that code page and import them again.</source>
        <translation>Bitte speichern Sie die Dateien des Projekts in dieser Codepage und importieren Sie sie erneut.</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches no template set of the CodeBase folder. The closest, %2 (%3), differs in %4 of the %n lines that Veltrane takes from it unchanged, first in:%5</source>
        <comment>%1 matches no template set of the CodeBase folder. The closest, %2 (%3), differs in %4 of the %n lines that Veltrane takes from it unchanged, first in:%5</comment>
        <translation>
            <numerusform>%1 passt zu keinem Vorlagensatz des CodeBase-Ordners. Der nächstliegende, %2 (%3), unterscheidet sich in %4 von %n Zeile, die Veltrane unverändert daraus übernimmt, zuerst in:%5</numerusform>
            <numerusform>%1 passt zu keinem Vorlagensatz des CodeBase-Ordners. Der nächstliegende, %2 (%3), unterscheidet sich in %4 der %n Zeilen, die Veltrane unverändert daraus übernimmt, zuerst in:%5</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 fits the template sets of the platforms %2 equally, and no runtime folder tells them apart.</source>
        <translation>%1 passt gleich gut zu den Vorlagensätzen der Plattformen %2, und kein Runtime-Ordner unterscheidet sie.</translation>
    </message>
    <message>
        <source>The platform is %1: %2 and %3 match its template set %4 in every line Veltrane takes from it unchanged, and it was given.</source>
        <translation>Die Plattform ist %1: %2 und %3 stimmen mit ihrem Vorlagensatz %4 in jeder Zeile überein, die Veltrane unverändert daraus übernimmt, und sie wurde angegeben.</translation>
    </message>
    <message>
        <source>The platform is %1: %2 and %3 match its template set %4 in every line Veltrane takes from it unchanged.</source>
        <translation>Die Plattform ist %1: %2 und %3 stimmen mit ihrem Vorlagensatz %4 in jeder Zeile überein, die Veltrane unverändert daraus übernimmt.</translation>
    </message>
    <message numerus="yes">
        <source>The platform is %1: %2 and %3 match its template set %4 but for %5 of %n lines Veltrane takes from it unchanged, and it was given.</source>
        <comment>The platform is %1: %2 and %3 match its template set %4 but for %5 of %n lines Veltrane takes from it unchanged, and it was given.</comment>
        <translation>
            <numerusform>Die Plattform ist %1: %2 und %3 stimmen mit ihrem Vorlagensatz %4 überein, bis auf %5 von %n Zeile, die Veltrane unverändert daraus übernimmt, und sie wurde angegeben.</numerusform>
            <numerusform>Die Plattform ist %1: %2 und %3 stimmen mit ihrem Vorlagensatz %4 überein, bis auf %5 von %n Zeilen, die Veltrane unverändert daraus übernimmt, und sie wurde angegeben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The platform is %1: %2 and %3 match its template set %4 but for %5 of %n lines Veltrane takes from it unchanged.</source>
        <comment>The platform is %1: %2 and %3 match its template set %4 but for %5 of %n lines Veltrane takes from it unchanged.</comment>
        <translation>
            <numerusform>Die Plattform ist %1: %2 und %3 stimmen mit ihrem Vorlagensatz %4 überein, bis auf %5 von %n Zeile, die Veltrane unverändert daraus übernimmt.</numerusform>
            <numerusform>Die Plattform ist %1: %2 und %3 stimmen mit ihrem Vorlagensatz %4 überein, bis auf %5 von %n Zeilen, die Veltrane unverändert daraus übernimmt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, where %2</source>
        <translation>%1, wobei %2</translation>
    </message>
    <message>
        <source>The workspace file %1.vbw is not beside the project.</source>
        <translation>Die Arbeitsbereichsdatei %1.vbw liegt nicht neben dem Projekt.</translation>
    </message>
    <message>
        <source>%1 reads %2, where Veltrane writes the licence text as Testo = &quot;...&quot;.</source>
        <translation>%1 lautet %2, wo Veltrane den Lizenztext als Testo = &quot;...&quot; schreibt.</translation>
    </message>
    <message>
        <source>%1: the licence line does not read back: the text between its quotation marks is not written as Veltrane writes a text (a quotation mark in it must be doubled).</source>
        <translation>%1: Die Lizenzzeile lässt sich nicht zurücklesen: Der Text zwischen ihren Anführungszeichen ist nicht so geschrieben, wie Veltrane einen Text schreibt (ein Anführungszeichen darin muss verdoppelt sein).</translation>
    </message>
    <message>
        <source>%1 gives the extension %2, which is no extension Veltrane writes: it takes at most 3 characters that a file name may hold.</source>
        <translation>%1 gibt die Erweiterung %2 an, die keine Erweiterung ist, die Veltrane schreibt: Sie hat höchstens 3 Zeichen, die ein Dateiname enthalten darf.</translation>
    </message>
    <message>
        <source>%1 is no statement Veltrane writes: it is left out of the answers.</source>
        <translation>%1 ist keine Anweisung, die Veltrane schreibt: Sie wird in den Antworten ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines that are no statement Veltrane writes.</source>
        <comment>... and %n more line that is no statement Veltrane writes.</comment>
        <translation>
            <numerusform>... und %n weitere Zeile, die keine Anweisung ist, die Veltrane schreibt.</numerusform>
            <numerusform>... und %n weitere Zeilen, die keine Anweisungen sind, die Veltrane schreibt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 begins the lines that register the .nsb file type, so the runtime is included, but no runtime folder of %2 holds a file it registers or moves.</source>
        <translation>%1 beginnt die Zeilen, die den Dateityp .nsb registrieren, also ist die Runtime enthalten, aber kein Runtime-Ordner von %2 enthält eine Datei, die sie registrieren oder verschieben.</translation>
    </message>
    <message>
        <source>%1 begins the lines that register the .nsb file type, so the runtime is included, and the runtime folders of %2 make it equally.</source>
        <translation>%1 beginnt die Zeilen, die den Dateityp .nsb registrieren, also ist die Runtime enthalten, und die Runtime-Ordner von %2 erzeugen sie gleichermaßen.</translation>
    </message>
    <message>
        <source>The runtime is %1&apos;s (%2), as given; its folder holds no file, so the runtime makes no statement.</source>
        <translation>Die Runtime ist die von %1 (%2), wie angegeben; ihr Ordner enthält keine Datei, daher erzeugt die Runtime keine Anweisung.</translation>
    </message>
    <message>
        <source>The runtime is %1&apos;s (%2), as given; no runtime folder makes a statement of the project.</source>
        <translation>Die Runtime ist die von %1 (%2), wie angegeben; kein Runtime-Ordner erzeugt eine Anweisung des Projekts.</translation>
    </message>
    <message numerus="yes">
        <source>The runtime is %1&apos;s (%2), as given, though the folder of %3 makes the project&apos;s runtime block: its files make %4 and on, %n statements.</source>
        <comment>The runtime is %1&apos;s (%2), as given, though the folder of %3 makes the project&apos;s runtime block: its files make %4 and on, %n statement.</comment>
        <translation>
            <numerusform>Die Runtime ist die von %1 (%2), wie angegeben, obwohl der Ordner von %3 den Runtime-Block des Projekts erzeugt: Seine Dateien erzeugen %4 und folgende, %n Anweisung.</numerusform>
            <numerusform>Die Runtime ist die von %1 (%2), wie angegeben, obwohl der Ordner von %3 den Runtime-Block des Projekts erzeugt: Seine Dateien erzeugen %4 und folgende, %n Anweisungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The runtime is %1&apos;s (%2), as given, though the folder of %3 makes the project&apos;s runtime block.</source>
        <translation>Die Runtime ist die von %1 (%2), wie angegeben, obwohl der Ordner von %3 den Runtime-Block des Projekts erzeugt.</translation>
    </message>
    <message numerus="yes">
        <source>The runtime is %1&apos;s (%2): its files make %3 and on, %n statements.</source>
        <comment>The runtime is %1&apos;s (%2): its files make %3 and on, %n statement.</comment>
        <translation>
            <numerusform>Die Runtime ist die von %1 (%2): Ihre Dateien erzeugen %3 und folgende, %n Anweisung.</numerusform>
            <numerusform>Die Runtime ist die von %1 (%2): Ihre Dateien erzeugen %3 und folgende, %n Anweisungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The runtime is %1&apos;s (%2).</source>
        <translation>Die Runtime ist die von %1 (%2).</translation>
    </message>
    <message>
        <source>These runtime files are not in the project and are recorded as left out (a file put into the folder since cannot be told from one left out): %1.</source>
        <translation>Diese Runtime-Dateien sind nicht im Projekt und werden als ausgelassen verzeichnet (eine seither in den Ordner gelegte Datei lässt sich von einer ausgelassenen nicht unterscheiden): %1.</translation>
    </message>
    <message>
        <source>The answers read back cannot be replayed:%1</source>
        <translation>Die zurückgelesenen Antworten lassen sich nicht erneut anwenden:%1</translation>
    </message>
    <message>
        <source>The answers read back make no code: %1</source>
        <translation>Die zurückgelesenen Antworten erzeugen keinen Code: %1</translation>
    </message>
    <message>
        <source>The workspace template &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Arbeitsbereichsvorlage &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The project file %1 is missing.</source>
        <translation>Die Projektdatei %1 fehlt.</translation>
    </message>
    <message>
        <source>The project file %1 cannot be read: %2.</source>
        <translation>Die Projektdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The form file %1 is missing.</source>
        <translation>Die Formulardatei %1 fehlt.</translation>
    </message>
    <message>
        <source>The form file %1 cannot be read: %2.</source>
        <translation>Die Formulardatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The workspace file %1 is missing.</source>
        <translation>Die Arbeitsbereichsdatei %1 fehlt.</translation>
    </message>
    <message>
        <source>The workspace file %1 cannot be read: %2.</source>
        <translation>Die Arbeitsbereichsdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is no project file: Veltrane reads back the project file, &lt;name&gt;.ebp, which names its form and workspace files.</source>
        <translation>%1 ist keine Projektdatei: Veltrane liest die Projektdatei &lt;Name&gt;.ebp zurück, die ihre Formular- und Arbeitsbereichsdateien nennt.</translation>
    </message>
    <message>
        <source>%1 is the project of the program %2 (its line Form=%3.ebf), and Veltrane names the project after its program. Pls rename it to %3.ebp, with its form and workspace files, and import it again.</source>
        <translation>%1 ist das Projekt des Programms %2 (seine Zeile Form=%3.ebf), und Veltrane benennt das Projekt nach seinem Programm. Bitte benennen Sie es mit seinen Formular- und Arbeitsbereichsdateien in %3.ebp um und importieren Sie es erneut.</translation>
    </message>
    <message>
        <source>It is the form file that %1 names.</source>
        <translation>Es ist die Formulardatei, die %1 nennt.</translation>
    </message>
    <message>
        <source>The answers file %1 stands there already. It was kept; to replace it with the answers read back, give --force.</source>
        <translation>Die Antwortdatei %1 ist bereits vorhanden. Sie wurde belassen; um sie durch die zurückgelesenen Antworten zu ersetzen, geben Sie --force an.</translation>
    </message>
    <message>
        <source>The answers file %1 cannot be written: %2.</source>
        <translation>Die Antwortdatei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The folder %1 was made while the project was read.</source>
        <translation>Der Ordner %1 wurde angelegt, während das Projekt gelesen wurde.</translation>
    </message>
</context>
<context>
    <name>LibrariesPage</name>
    <message>
        <source>If your NSB program is standalone you may skip this page</source>
        <translation>Wenn Ihr NSB-Programm eigenständig ist, können Sie diese Seite überspringen</translation>
    </message>
    <message>
        <source>Type the Library name with the extension, then press ADD</source>
        <translation>Geben Sie den Bibliotheksnamen mit Erweiterung ein und drücken Sie dann HINZUFÜGEN</translation>
    </message>
    <message>
        <source>Cancel the library chosen in the list</source>
        <translation>Die in der Liste gewählte Bibliothek entfernen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Library name</source>
        <translation>Bibliotheksname</translation>
    </message>
    <message>
        <source>Add the library to the libraries to register</source>
        <translation>Die Bibliothek zu den zu registrierenden Bibliotheken hinzufügen</translation>
    </message>
    <message>
        <source>&amp;ADD</source>
        <translation>HINZU&amp;FÜGEN</translation>
    </message>
    <message>
        <source>Choose library files</source>
        <translation>Bibliotheksdateien wählen</translation>
    </message>
    <message>
        <source>The Libraries (names saved in the list) may be cancelled after selection with Cancel</source>
        <translation>Die Bibliotheken (in der Liste gespeicherte Namen) können nach der Auswahl mit Entfernen entfernt werden</translation>
    </message>
    <message>
        <source>DLL added to the installation program</source>
        <translation>Dem Installationsprogramm hinzugefügte DLLs</translation>
    </message>
    <message>
        <source>This files will be not registered</source>
        <translation>Diese Dateien werden nicht registriert</translation>
    </message>
    <message>
        <source>Files not registered</source>
        <translation>Nicht registrierte Dateien</translation>
    </message>
</context>
<context>
    <name>LicencePage</name>
    <message>
        <source>Licence text</source>
        <translation>Lizenztext</translation>
    </message>
    <message>
        <source>You may ADD herein or modify the text above to include your own Licence text or Disclaimer ATTENTION you must respect the window&apos;s dimension to avoid that the text should only partially shown  (Difference caused by fonts)</source>
        <translation>Sie können hier Ihren eigenen Lizenztext oder Haftungsausschluss HINZUFÜGEN oder den Text oben ändern ACHTUNG beachten Sie die Größe des Fensters, damit der Text nicht nur teilweise angezeigt wird  (Unterschiede durch Schriftarten)</translation>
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
            <numerusform>... und %n weitere</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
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
        <translation>Details</translation>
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
        <translation>Warnung!</translation>
    </message>
</context>
<context>
    <name>MovesPage</name>
    <message>
        <source>If your NSB program is standalone you may skip this page</source>
        <translation>Wenn Ihr NSB-Programm eigenständig ist, können Sie diese Seite überspringen</translation>
    </message>
    <message>
        <source>Type or select new path \ on the CE device</source>
        <translation>Neuen Pfad \ auf dem CE-Gerät eingeben oder wählen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschiebe</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>NACH</translation>
    </message>
    <message>
        <source>New path on the device</source>
        <translation>Neuer Pfad auf dem Gerät</translation>
    </message>
    <message>
        <source>Type here the program name to move with its extension</source>
        <translation>Geben Sie hier den Namen des zu verschiebenden Programms mit Erweiterung ein</translation>
    </message>
    <message>
        <source>the FILE</source>
        <translation>die DATEI</translation>
    </message>
    <message>
        <source>File name to move</source>
        <translation>Name der zu verschiebenden Datei</translation>
    </message>
    <message>
        <source>Choose files to move</source>
        <translation>Zu verschiebende Dateien wählen</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>VON</translation>
    </message>
    <message>
        <source>REMEMBER: Declare  the file(s)  as &apos;System file&apos;  using Microsoft Install Wizard (TM) to allow the eVB installer to find them correctly loaded into Window Dir during the installation procedure</source>
        <translation>BEACHTEN SIE: Deklarieren Sie  die Datei(en)  mit dem Microsoft Install Wizard (TM) als &apos;Systemdatei&apos;, damit der eVB-Installer sie während der Installation korrekt in das Windows-Verzeichnis geladen vorfindet</translation>
    </message>
    <message>
        <source>Add the file to the files to move</source>
        <translation>Die Datei zu den zu verschiebenden Dateien hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Überneh&amp;men</translation>
    </message>
    <message>
        <source>Cancel the file chosen in the list</source>
        <translation>Die in der Liste gewählte Datei entfernen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Entfernen</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>a line break</source>
        <translation>einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>a control character (code %1)</source>
        <translation>ein Steuerzeichen (Code %1)</translation>
    </message>
    <message>
        <source>a quotation mark</source>
        <translation>ein Anführungszeichen</translation>
    </message>
    <message>
        <source>the character %1</source>
        <translation>das Zeichen %1</translation>
    </message>
    <message>
        <source>The program&apos;s name is empty</source>
        <translation>Der Programmname ist leer</translation>
    </message>
    <message>
        <source>The program&apos;s name %1 cannot be used as a file name: it holds %2, which Windows does not allow in file names</source>
        <translation>Der Programmname %1 kann nicht als Dateiname verwendet werden: Er enthält %2, was Windows in Dateinamen nicht erlaubt</translation>
    </message>
    <message>
        <source>The program&apos;s name %1 cannot be used as a file name: it ends with a blank or a point</source>
        <translation>Der Programmname %1 kann nicht als Dateiname verwendet werden: Er endet mit einem Leerzeichen oder einem Punkt</translation>
    </message>
    <message>
        <source>The program&apos;s name %1 cannot be used as a file name: Windows reserves %2 for a device</source>
        <translation>Der Programmname %1 kann nicht als Dateiname verwendet werden: Windows reserviert %2 für ein Gerät</translation>
    </message>
    <message>
        <source>The program&apos;s name is too long to be used as a file name: it may have at most %1 characters, and a letter outside A to Z may count as two</source>
        <translation>Der Programmname ist zu lang, um als Dateiname verwendet zu werden: Er darf höchstens %1 Zeichen haben, und ein Buchstabe außerhalb von A bis Z kann doppelt zählen</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>as Veltrane wrote it</source>
        <translation>wie Veltrane sie geschrieben hat</translation>
    </message>
    <message>
        <source>as it is now</source>
        <translation>wie sie jetzt ist</translation>
    </message>
    <message>
        <source>What Veltrane wrote there cannot be made again from the answers beside it (the templates or the runtime have changed since, or there are no answers), so the changes made by hand cannot be told apart from the rest.</source>
        <translation>Was Veltrane dort geschrieben hat, lässt sich aus den Antworten daneben nicht neu erzeugen (die Vorlagen oder die Runtime haben sich seither geändert, oder es gibt keine Antworten), daher lassen sich die Änderungen von Hand nicht vom Rest unterscheiden.</translation>
    </message>
    <message numerus="yes">
        <source>New file: CREATE CODE would write it, %n lines.</source>
        <comment>New file: CREATE CODE would write it, %n line.</comment>
        <translation>
            <numerusform>Neue Datei: CODE ERSTELLEN würde sie schreiben, %n Zeile.</numerusform>
            <numerusform>Neue Datei: CODE ERSTELLEN würde sie schreiben, %n Zeilen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unchanged: CREATE CODE would write the very same bytes.</source>
        <translation>Unverändert: CODE ERSTELLEN würde genau dieselben Bytes schreiben.</translation>
    </message>
    <message>
        <source>Against the file in the result folder: %1.</source>
        <translation>Gegenüber der Datei im Ergebnisordner: %1.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it cannot be compared with what CREATE CODE would write and may be someone&apos;s work; CREATE CODE would ask before replacing it. Below is what it would write.</source>
        <translation>Sie kann nicht gelesen werden (%1), daher kann sie nicht mit dem verglichen werden, was CODE ERSTELLEN schreiben würde, und sie könnte die Arbeit von jemandem sein; CODE ERSTELLEN würde fragen, bevor es sie ersetzt. Unten steht, was es schreiben würde.</translation>
    </message>
    <message>
        <source>The answers file beside it cannot be read (%1), so nothing records that Veltrane wrote it and it may be someone&apos;s work; CREATE CODE would ask before replacing it. Against it: %2.</source>
        <translation>Die Antwortdatei daneben kann nicht gelesen werden (%1), daher verzeichnet nichts, dass Veltrane diese Datei geschrieben hat, und sie könnte die Arbeit von jemandem sein; CODE ERSTELLEN würde fragen, bevor es sie ersetzt. Gegenüber ihr: %2.</translation>
    </message>
    <message>
        <source>No answers file beside it records that Veltrane wrote it, so it may be someone&apos;s work; CREATE CODE would ask before replacing it. Against it: %1.</source>
        <translation>Keine Antwortdatei daneben verzeichnet, dass Veltrane diese Datei geschrieben hat, daher könnte sie die Arbeit von jemandem sein; CODE ERSTELLEN würde fragen, bevor es sie ersetzt. Gegenüber ihr: %1.</translation>
    </message>
    <message>
        <source>Changed by hand since Veltrane wrote it. CREATE CODE would replace it and lose those changes, listed below. Against it: %1.</source>
        <translation>Von Hand geändert, seit Veltrane sie geschrieben hat. CODE ERSTELLEN würde sie ersetzen und diese Änderungen verlieren, die unten aufgeführt sind. Gegenüber ihr: %1.</translation>
    </message>
    <message>
        <source>What stands there cannot be read (%1), so nobody can tell what replacing it would lose.</source>
        <translation>Was dort steht, kann nicht gelesen werden (%1), daher kann niemand sagen, was beim Ersetzen verloren ginge.</translation>
    </message>
    <message>
        <source>Every difference is marked above.</source>
        <translation>Jeder Unterschied ist oben markiert.</translation>
    </message>
    <message>
        <source>These changes made by hand would be lost:</source>
        <translation>Diese von Hand gemachten Änderungen gingen verloren:</translation>
    </message>
    <message>
        <source>This is how the file differs from what CREATE CODE would write:</source>
        <translation>So unterscheidet sich die Datei von dem, was CODE ERSTELLEN schreiben würde:</translation>
    </message>
    <message>
        <source>as CREATE CODE would write it</source>
        <translation>wie CODE ERSTELLEN sie schreiben würde</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Writes the set-up program of a handheld device.</source>
        <translation>Schreibt das Einrichtungsprogramm eines Handheld-Geräts.</translation>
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
        <translation>    öffnet den Assistenten, ausgefüllt aus einer Antwortdatei
    (&lt;Name&gt;.veltrane.json) oder aus den Antworten, die aus einem früher
    geschriebenen Projekt (&lt;Name&gt;.ebp) zurückgelesen wurden, wenn eines angegeben
    ist. Sein Menü Datei öffnet und speichert Antwortdateien (Neu, Antworten
    öffnen..., Zuletzt geöffnet, Antworten speichern, Antworten speichern
    unter..., Beenden); sein Menü Hilfe öffnet das Handbuch (F1) und Über
    Veltrane. Nicht gespeicherte Antworten werden einen Moment nach jeder
    Änderung als Entwurf im Zustandsordner des Benutzers aufbewahrt: %1,
    standardmäßig %2 (unter Windows %3).
    Ohne ANSWERS gestartet, bietet der Assistent den hinterlassenen Entwurf an.</translation>
    </message>
    <message>
        <source>    writes the result files of an answers file without a window; see
    %1.</source>
        <translation>    schreibt die Ergebnisdateien einer Antwortdatei ohne Fenster; siehe
    %1.</translation>
    </message>
    <message>
        <source>    writes the answers read back from a project written before beside it;
    see %1.</source>
        <translation>    schreibt die aus einem früher geschriebenen Projekt zurückgelesenen
    Antworten daneben; siehe %1.</translation>
    </message>
    <message>
        <source>veltrane check-templates [options]
    lists the lines of each template set that the wizard replaces, and what
    a set lacks; see %1.</source>
        <translation>veltrane check-templates [Optionen]
    listet die Zeilen jedes Vorlagensatzes auf, die der Assistent ersetzt, und
    was einem Satz fehlt; siehe %1.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Shows the version and the licence.</source>
        <translation>Zeigt die Version und die Lizenz.</translation>
    </message>
    <message>
        <source>An answers file, or a project written before, to start from.</source>
        <translation>Eine Antwortdatei oder ein früher geschriebenes Projekt als Ausgangspunkt.</translation>
    </message>
    <message>
        <source>Released under the %1 licence.</source>
        <translation>Veröffentlicht unter der Lizenz %1.</translation>
    </message>
    <message>
        <source>Veltrane opens one answers file at a time; it was given %1 names.</source>
        <translation>Veltrane öffnet eine Antwortdatei auf einmal; es wurden %1 Namen angegeben.</translation>
    </message>
    <message>
        <source>The window of Veltrane needs a display, and there is none here (neither DISPLAY nor WAYLAND_DISPLAY is set). Without one, %1 writes the result files of an answers file; see %2.</source>
        <translation>Das Fenster von Veltrane braucht einen Bildschirm, und hier gibt es keinen (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt). Ohne Bildschirm schreibt %1 die Ergebnisdateien einer Antwortdatei; siehe %2.</translation>
    </message>
    <message>
        <source>The window of Veltrane needs a display, and none could be opened. Without one, %1 writes the result files of an answers file; see %2.</source>
        <translation>Das Fenster von Veltrane braucht einen Bildschirm, und es konnte keiner geöffnet werden. Ohne Bildschirm schreibt %1 die Ergebnisdateien einer Antwortdatei; siehe %2.</translation>
    </message>
    <message>
        <source>The argument &quot;%1&quot; is not text in this system&apos;s encoding (UTF-8), so Veltrane cannot tell which file or folder it names. Nothing was done: pls give a name that is.</source>
        <translation>Das Argument &quot;%1&quot; ist kein Text in der Kodierung dieses Systems (UTF-8), daher kann Veltrane nicht feststellen, welche Datei oder welchen Ordner es nennt. Es wurde nichts getan: Bitte geben Sie einen Namen an, der es ist.</translation>
    </message>
    <message>
        <source>Veltrane cannot start without it.</source>
        <translation>Ohne ihn kann Veltrane nicht starten.</translation>
    </message>
</context>
<context>
    <name>TargetPage</name>
    <message>
        <source>Select O.S. </source>
        <translation>B.S. wählen </translation>
    </message>
    <message>
        <source>The operating system of the device</source>
        <translation>Das Betriebssystem des Geräts</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>The processor of the device</source>
        <translation>Der Prozessor des Geräts</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Put the language runtime on the device with the program</source>
        <translation>Die Runtime der Sprache mit dem Programm auf das Gerät bringen</translation>
    </message>
    <message>
        <source>Add Runtime</source>
        <translation>Runtime hinzufügen</translation>
    </message>
    <message>
        <source>Extension of the program in the other language: 3 letters at most, without the point</source>
        <translation>Erweiterung des Programms in der anderen Sprache: höchstens 3 Buchstaben, ohne Punkt</translation>
    </message>
    <message>
        <source>Type ext</source>
        <translation>Erw. eingeben</translation>
    </message>
    <message>
        <source>Insert here  program&apos;s name</source>
        <translation>Hier den  Programmnamen eingeben</translation>
    </message>
    <message>
        <source>Without extension</source>
        <translation>Ohne Erweiterung</translation>
    </message>
    <message>
        <source>(without extention)</source>
        <translation>(ohne Erweiterung)</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>the name of the form file</source>
        <translation>der Name der Formulardatei</translation>
    </message>
    <message>
        <source>the program&apos;s title</source>
        <translation>der Titel des Programms</translation>
    </message>
    <message>
        <source>the name of the compiled program</source>
        <translation>der Name des kompilierten Programms</translation>
    </message>
    <message>
        <source>the licence text</source>
        <translation>der Lizenztext</translation>
    </message>
    <message>
        <source>the extension of the other language</source>
        <translation>die Erweiterung der anderen Sprache</translation>
    </message>
    <message>
        <source>the opening of the program&apos;s shortcut for reading</source>
        <translation>das Öffnen der Verknüpfung des Programms zum Lesen</translation>
    </message>
    <message>
        <source>the opening of the program&apos;s shortcut for writing</source>
        <translation>das Öffnen der Verknüpfung des Programms zum Schreiben</translation>
    </message>
    <message numerus="yes">
        <source>lines %1</source>
        <comment>line %1</comment>
        <translation>
            <numerusform>Zeile %1</numerusform>
            <numerusform>Zeilen %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has no line that begins with %2, where the wizard writes %3.</source>
        <translation>%1 hat keine Zeile, die mit %2 beginnt, wo der Assistent %3 schreibt.</translation>
    </message>
    <message>
        <source>%1 has no line that ends with %2, where the wizard writes %3.</source>
        <translation>%1 hat keine Zeile, die mit %2 endet, wo der Assistent %3 schreibt.</translation>
    </message>
    <message>
        <source>%1 has its line that begins with %2 only among its last two (%3), which the form file leaves out, so %4 is not written.</source>
        <translation>%1 hat seine Zeile, die mit %2 beginnt, nur unter den letzten beiden (%3), die die Formulardatei auslässt, daher wird %4 nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1 has its line that ends with %2 only among its last two (%3), which the form file leaves out, so %4 is not written.</source>
        <translation>%1 hat seine Zeile, die mit %2 endet, nur unter den letzten beiden (%3), die die Formulardatei auslässt, daher wird %4 nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1 holds a line that begins with %2 %3 times (%4): the wizard writes %5 into each.</source>
        <translation>%1 enthält eine Zeile, die mit %2 beginnt, %3-mal (%4): Der Assistent schreibt %5 in jede davon.</translation>
    </message>
    <message>
        <source>%1 holds a line that ends with %2 %3 times (%4): the wizard writes %5 into each.</source>
        <translation>%1 enthält eine Zeile, die mit %2 endet, %3-mal (%4): Der Assistent schreibt %5 in jede davon.</translation>
    </message>
    <message>
        <source>%1 is empty, and a form template needs at least two lines: the form file leaves out the template&apos;s last two.</source>
        <translation>%1 ist leer, und eine Formularvorlage braucht mindestens zwei Zeilen: Die Formulardatei lässt die letzten beiden der Vorlage aus.</translation>
    </message>
    <message>
        <source>%1 holds a single line, and a form template needs at least two: the form file leaves out the template&apos;s last two.</source>
        <translation>%1 enthält nur eine Zeile, und eine Formularvorlage braucht mindestens zwei: Die Formulardatei lässt die letzten beiden der Vorlage aus.</translation>
    </message>
    <message>
        <source>The templates of %1 in %2 are not as the wizard expects them; it makes the files from them all the same.</source>
        <translation>Die Vorlagen von %1 in %2 sind nicht so, wie der Assistent sie erwartet; er erstellt die Dateien trotzdem daraus.</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; cannot be read: %2. Pls check the templates in the CodeBase folder.</source>
        <translation>Die Vorlage &quot;%1&quot; kann nicht gelesen werden: %2. Bitte prüfen Sie die Vorlagen im CodeBase-Ordner.</translation>
    </message>
    <message>
        <source>a form template must hold at least two lines, and this one holds %1</source>
        <translation>eine Formularvorlage muss mindestens zwei Zeilen enthalten, und diese enthält %1</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>No DLL name selected to cancel</source>
        <translation>Kein DLL-Name zum Entfernen gewählt</translation>
    </message>
    <message>
        <source>No File name selected to cancel</source>
        <translation>Kein Dateiname zum Entfernen gewählt</translation>
    </message>
    <message>
        <source>New path on device is missing</source>
        <translation>Der neue Pfad auf dem Gerät fehlt</translation>
    </message>
    <message>
        <source>Program&apos;s name missing. Pls go back and check</source>
        <translation>Der Programmname fehlt. Bitte gehen Sie zurück und prüfen Sie ihn</translation>
    </message>
    <message>
        <source>O.S. (Operative System) not selected</source>
        <translation>B.S. (Betriebssystem) nicht gewählt</translation>
    </message>
    <message>
        <source>Missing extention for other language</source>
        <translation>Erweiterung für die andere Sprache fehlt</translation>
    </message>
    <message>
        <source>Insert 3 letters only without the point.</source>
        <translation>Geben Sie nur 3 Buchstaben ohne Punkt ein.</translation>
    </message>
    <message>
        <source>Add Runtime is ticked. The runtime is read from its folder once both a platform and a processor are chosen on this page.</source>
        <translation>Runtime hinzufügen ist angekreuzt. Die Runtime wird aus ihrem Ordner gelesen, sobald auf dieser Seite eine Plattform und ein Prozessor gewählt sind.</translation>
    </message>
    <message>
        <source>Add Runtime is ticked, but the runtime folder &quot;%1&quot; does not exist, so the set-up program will put no runtime on the device. Pls put the runtime files there, or untick Add Runtime.</source>
        <translation>Runtime hinzufügen ist angekreuzt, aber der Runtime-Ordner &quot;%1&quot; existiert nicht, daher bringt das Einrichtungsprogramm keine Runtime auf das Gerät. Bitte legen Sie die Runtime-Dateien dort ab, oder entfernen Sie das Häkchen bei Runtime hinzufügen.</translation>
    </message>
    <message>
        <source>Add Runtime is ticked, but the runtime folder &quot;%1&quot; holds no file, so the set-up program will put no runtime on the device. Pls put the runtime files there, or untick Add Runtime.</source>
        <translation>Runtime hinzufügen ist angekreuzt, aber der Runtime-Ordner &quot;%1&quot; enthält keine Datei, daher bringt das Einrichtungsprogramm keine Runtime auf das Gerät. Bitte legen Sie die Runtime-Dateien dort ab, oder entfernen Sie das Häkchen bei Runtime hinzufügen.</translation>
    </message>
    <message>
        <source>You changed the licence text on page 1. Replace it with the licence of the %1 template? No keeps your text.</source>
        <translation>Sie haben den Lizenztext auf Seite 1 geändert. Durch die Lizenz der Vorlage %1 ersetzen? Nein behält Ihren Text bei.</translation>
    </message>
    <message>
        <source>Add Runtime is ticked, but no processor is chosen, so Veltrane cannot tell which runtime to put on the device. Pls go back to the first page and choose the processor, or untick Add Runtime</source>
        <translation>Runtime hinzufügen ist angekreuzt, aber kein Prozessor ist gewählt, daher kann Veltrane nicht feststellen, welche Runtime auf das Gerät kommt. Bitte gehen Sie zur ersten Seite zurück und wählen Sie den Prozessor, oder entfernen Sie das Häkchen bei Runtime hinzufügen</translation>
    </message>
    <message>
        <source>This wizard and the code it writes are provided &apos;&apos;as is&apos;&apos;, without warranty of any kind. Check the generated program on your device before you ship it; you use it at your own risk.</source>
        <translation>Dieser Assistent und der Code, den er schreibt, werden &apos;&apos;wie besehen&apos;&apos; bereitgestellt, ohne jegliche Gewährleistung. Prüfen Sie das erzeugte Programm auf Ihrem Gerät, bevor Sie es ausliefern; die Verwendung erfolgt auf eigenes Risiko.</translation>
    </message>
    <message>
        <source>The templates of %1 changed since the platform was chosen: the files are made from them as they are now.</source>
        <translation>Die Vorlagen von %1 haben sich geändert, seit die Plattform gewählt wurde: Die Dateien werden aus ihnen erstellt, wie sie jetzt sind.</translation>
    </message>
    <message>
        <source>The templates of %1 changed since the platform was chosen: the files are made from them as they are now, and the licence you edited is kept rather than the template&apos;s new one.</source>
        <translation>Die Vorlagen von %1 haben sich geändert, seit die Plattform gewählt wurde: Die Dateien werden aus ihnen erstellt, wie sie jetzt sind, und die von Ihnen bearbeitete Lizenz bleibt statt der neuen der Vorlage erhalten.</translation>
    </message>
    <message>
        <source>The templates of %1 changed since the platform was chosen: the files are made from them as they are now, and the licence box took the template&apos;s new licence.</source>
        <translation>Die Vorlagen von %1 haben sich geändert, seit die Plattform gewählt wurde: Die Dateien werden aus ihnen erstellt, wie sie jetzt sind, und das Lizenzfeld hat die neue Lizenz der Vorlage übernommen.</translation>
    </message>
    <message>
        <source>The extension &quot;%1&quot; holds %2, which cannot stand in a Windows file name. Pls type the extension of your program&apos;s file without it</source>
        <translation>Die Erweiterung &quot;%1&quot; enthält %2, was in einem Windows-Dateinamen nicht stehen darf. Bitte geben Sie die Erweiterung der Datei Ihres Programms ohne dies ein</translation>
    </message>
    <message>
        <source>The library name %1 holds %2, which cannot stand in a Windows file name. Pls correct it, then press ADD</source>
        <translation>Der Bibliotheksname %1 enthält %2, was in einem Windows-Dateinamen nicht stehen darf. Bitte korrigieren Sie ihn und drücken Sie dann HINZUFÜGEN</translation>
    </message>
    <message>
        <source>The file name %1 holds %2, which cannot stand in a Windows file name. Pls correct it, then press Apply</source>
        <translation>Der Dateiname %1 enthält %2, was in einem Windows-Dateinamen nicht stehen darf. Bitte korrigieren Sie ihn und drücken Sie dann Übernehmen</translation>
    </message>
    <message>
        <source>The device folder %1 holds %2, which cannot stand in a Windows path. Pls correct it, then press Apply</source>
        <translation>Der Geräteordner %1 enthält %2, was in einem Windows-Pfad nicht stehen darf. Bitte korrigieren Sie ihn und drücken Sie dann Übernehmen</translation>
    </message>
    <message>
        <source>Type the Library name with the extension, then press ADD</source>
        <translation>Geben Sie den Bibliotheksnamen mit Erweiterung ein und drücken Sie dann HINZUFÜGEN</translation>
    </message>
    <message>
        <source>%1 is a program, and programs are not registered. To put it in place on the device, move it on the next page</source>
        <translation>%1 ist ein Programm, und Programme werden nicht registriert. Um es auf dem Gerät an seinen Platz zu bringen, verschieben Sie es auf der nächsten Seite</translation>
    </message>
    <message>
        <source>Type or select the name of the file to move, with its extension, then press Apply</source>
        <translation>Geben Sie den Namen der zu verschiebenden Datei mit Erweiterung ein oder wählen Sie ihn, und drücken Sie dann Übernehmen</translation>
    </message>
    <message numerus="yes">
        <source>%1 are already on the list: added again.</source>
        <comment>%1 is already on the list: added again.</comment>
        <translation>
            <numerusform>%1 steht bereits in der Liste: erneut hinzugefügt.</numerusform>
            <numerusform>%1 stehen bereits in der Liste: erneut hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n files were entered. These were not:%2</source>
        <comment>%1 of the %n files were entered. These were not:%2</comment>
        <translation>
            <numerusform>%1 von %n Datei wurde eingetragen. Diese nicht:%2</numerusform>
            <numerusform>%1 von %n Dateien wurden eingetragen. Diese nicht:%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files are entered on page 2, the libraries to register, and on page 3, the files to move: go to one of them and drop the files there.</source>
        <translation>Dateien werden auf Seite 2, den zu registrierenden Bibliotheken, und auf Seite 3, den zu verschiebenden Dateien, eingetragen: Gehen Sie zu einer dieser Seiten und legen Sie die Dateien dort ab.</translation>
    </message>
    <message>
        <source>These files of the runtime folder %1 were left out, as the set-up program could not name them:%2
Rename them and tick Add Runtime again to include them.</source>
        <translation>Diese Dateien des Runtime-Ordners %1 wurden ausgelassen, da das Einrichtungsprogramm sie nicht benennen könnte:%2
Benennen Sie sie um und kreuzen Sie Runtime hinzufügen erneut an, um sie aufzunehmen.</translation>
    </message>
    <message>
        <source>The name holds %1, which cannot stand in a Windows file name.</source>
        <translation>Der Name enthält %1, was in einem Windows-Dateinamen nicht stehen darf.</translation>
    </message>
    <message>
        <source>No O.S. (Operative System) selected. Pls go back to the first page and choose one from the list</source>
        <translation>Kein B.S. (Betriebssystem) gewählt. Bitte gehen Sie zur ersten Seite zurück und wählen Sie eines aus der Liste</translation>
    </message>
    <message>
        <source>%1. Pls go back and check</source>
        <translation>%1. Bitte gehen Sie zurück und prüfen Sie es</translation>
    </message>
</context>
<context>
    <name>Writer</name>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 were replaced</source>
        <comment>%1 was replaced</comment>
        <translation>
            <numerusform>%1 wurde ersetzt</numerusform>
            <numerusform>%1 wurden ersetzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 were kept as they were</source>
        <comment>%1 was kept as it was</comment>
        <translation>
            <numerusform>%1 blieb unverändert</numerusform>
            <numerusform>%1 blieben unverändert</numerusform>
        </translation>
    </message>
    <message>
        <source>No answers file was written.</source>
        <translation>Es wurde keine Antwortdatei geschrieben.</translation>
    </message>
    <message>
        <source>No result file was written.</source>
        <translation>Es wurde keine Ergebnisdatei geschrieben.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: a folder of that name is in the way.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: Ein Ordner dieses Namens steht im Weg.</translation>
    </message>
    <message>
        <source>The file %1 is a link to %2, and Veltrane does not write through links: it would change a file outside the result folder. Pls remove the link.</source>
        <translation>Die Datei %1 ist eine Verknüpfung auf %2, und Veltrane schreibt nicht durch Verknüpfungen: Es würde eine Datei außerhalb des Ergebnisordners ändern. Bitte entfernen Sie die Verknüpfung.</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes reached the disk</source>
        <translation>nur %1 ihrer %2 Bytes erreichten die Festplatte</translation>
    </message>
    <message>
        <source>No answers file was written: pls remove it and try again.</source>
        <translation>Es wurde keine Antwortdatei geschrieben: Bitte entfernen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No result file was written: pls remove it and try again.</source>
        <translation>Es wurde keine Ergebnisdatei geschrieben: Bitte entfernen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The result files in %1 cannot be written: .veltrane.lock, the lock file that a run of Veltrane holds there while it writes, is a link to %2, and Veltrane makes no link there.</source>
        <translation>Die Ergebnisdateien in %1 können nicht geschrieben werden: .veltrane.lock, die Sperrdatei, die ein Lauf von Veltrane dort hält, während er schreibt, ist eine Verknüpfung auf %2, und Veltrane legt dort keine Verknüpfung an.</translation>
    </message>
    <message>
        <source>The result files in %1 cannot be written: .veltrane.lock, the lock file that a run of Veltrane holds there while it writes, is a link to %2, which does not exist, and Veltrane makes no link there.</source>
        <translation>Die Ergebnisdateien in %1 können nicht geschrieben werden: .veltrane.lock, die Sperrdatei, die ein Lauf von Veltrane dort hält, während er schreibt, ist eine Verknüpfung auf %2, das nicht existiert, und Veltrane legt dort keine Verknüpfung an.</translation>
    </message>
    <message>
        <source>The result files in %1 cannot be written: .veltrane.lock, the lock file that a run of Veltrane holds there while it writes, is a folder, and Veltrane makes no folder there.</source>
        <translation>Die Ergebnisdateien in %1 können nicht geschrieben werden: .veltrane.lock, die Sperrdatei, die ein Lauf von Veltrane dort hält, während er schreibt, ist ein Ordner, und Veltrane legt dort keinen Ordner an.</translation>
    </message>
    <message>
        <source>The result files in %1 are locked by a run of Veltrane on the computer &quot;%2&quot; (process %3), as .veltrane.lock there says.</source>
        <translation>Die Ergebnisdateien in %1 sind von einem Lauf von Veltrane auf dem Computer &quot;%2&quot; (Prozess %3) gesperrt, wie .veltrane.lock dort besagt.</translation>
    </message>
    <message>
        <source>Pls try again when that run has finished; if no run of Veltrane goes on there (the folder was copied or synced from it), remove .veltrane.lock and try again.</source>
        <translation>Bitte versuchen Sie es erneut, wenn dieser Lauf beendet ist; läuft dort kein Veltrane (der Ordner wurde von dort kopiert oder synchronisiert), entfernen Sie .veltrane.lock und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The result files in %1 are being written by another run of Veltrane (process %2 on %3).</source>
        <translation>Die Ergebnisdateien in %1 werden gerade von einem anderen Lauf von Veltrane geschrieben (Prozess %2 auf %3).</translation>
    </message>
    <message>
        <source>The result files in %1 are being written by another run of Veltrane.</source>
        <translation>Die Ergebnisdateien in %1 werden gerade von einem anderen Lauf von Veltrane geschrieben.</translation>
    </message>
    <message>
        <source>No answers file was written: pls try again when it has finished.</source>
        <translation>Es wurde keine Antwortdatei geschrieben: Bitte versuchen Sie es erneut, wenn er beendet ist.</translation>
    </message>
    <message>
        <source>No result file was written: pls try again when it has finished.</source>
        <translation>Es wurde keine Ergebnisdatei geschrieben: Bitte versuchen Sie es erneut, wenn er beendet ist.</translation>
    </message>
    <message>
        <source>Nothing can be written in the folder %1: %2.</source>
        <translation>Im Ordner %1 kann nichts geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>veltrane::CodeView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>veltrane::Form1</name>
    <message>
        <source>&amp;Open result folder</source>
        <translation>Ergebnis&amp;ordner öffnen</translation>
    </message>
    <message>
        <source>Show the folder the result files were written in</source>
        <translation>Den Ordner zeigen, in den die Ergebnisdateien geschrieben wurden</translation>
    </message>
    <message>
        <source>Replace it and lose those changes?</source>
        <translation>Ersetzen und diese Änderungen verlieren?</translation>
    </message>
    <message>
        <source>Replace it and lose what it holds?</source>
        <translation>Ersetzen und verlieren, was darin steht?</translation>
    </message>
    <message>
        <source>Press CREATE CODE again once the cause is mended: it finishes the set.</source>
        <translation>Drücken Sie erneut CODE ERSTELLEN, sobald die Ursache behoben ist: Es vervollständigt den Satz.</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: no file manager answered. Open it from the desktop.</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden: Kein Dateimanager hat geantwortet. Öffnen Sie ihn vom Desktop aus.</translation>
    </message>
    <message>
        <source>Libraries to register</source>
        <translation>Zu registrierende Bibliotheken</translation>
    </message>
    <message>
        <source>Files to move</source>
        <translation>Zu verschiebende Dateien</translation>
    </message>
    <message>
        <source>%1 is a folder: only files can be entered</source>
        <translation>%1 ist ein Ordner: Nur Dateien können eingetragen werden</translation>
    </message>
    <message>
        <source>Nothing of it was taken over.</source>
        <translation>Nichts davon wurde übernommen.</translation>
    </message>
    <message>
        <source>Pls choose it on the first page and open the project again.</source>
        <translation>Bitte wählen Sie ihn auf der ersten Seite und öffnen Sie das Projekt erneut.</translation>
    </message>
    <message>
        <source>Nothing of the project was taken over.</source>
        <translation>Nichts vom Projekt wurde übernommen.</translation>
    </message>
    <message>
        <source>The pages show the answers read back from %1.</source>
        <translation>Die Seiten zeigen die aus %1 zurückgelesenen Antworten.</translation>
    </message>
    <message>
        <source>Not all the answers read back from %1 could be applied:</source>
        <translation>Nicht alle aus %1 zurückgelesenen Antworten konnten übernommen werden:</translation>
    </message>
    <message>
        <source>The pages show the answers that could be applied.</source>
        <translation>Die Seiten zeigen die Antworten, die übernommen werden konnten.</translation>
    </message>
    <message>
        <source>the file %1 could not be written: %2</source>
        <translation>die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The answers could not be kept as a draft (%1). Save them to keep them.</source>
        <translation>Die Antworten konnten nicht als Entwurf aufbewahrt werden (%1). Speichern Sie sie, um sie zu behalten.</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Changes to the answers file: %1</source>
        <translation>Änderungen an der Antwortdatei: %1</translation>
    </message>
    <message>
        <source>Program name: %1</source>
        <translation>Programmname: %1</translation>
    </message>
    <message>
        <source>Platform: %1</source>
        <translation>Plattform: %1</translation>
    </message>
    <message>
        <source>Processor: %1</source>
        <translation>Prozessor: %1</translation>
    </message>
    <message>
        <source>Libraries to register: %1</source>
        <translation>Zu registrierende Bibliotheken: %1</translation>
    </message>
    <message>
        <source>Files to move: %1</source>
        <translation>Zu verschiebende Dateien: %1</translation>
    </message>
    <message>
        <source>The runtime is added.</source>
        <translation>Die Runtime wird hinzugefügt.</translation>
    </message>
    <message>
        <source>Veltrane kept these answers as a draft on %1, when it ended before they were saved. Restore them to the pages?

%2</source>
        <translation>Veltrane hat diese Antworten am %1 als Entwurf aufbewahrt, als es beendet wurde, bevor sie gespeichert waren. Auf den Seiten wiederherstellen?

%2</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Keep it for later</source>
        <translation>Für &amp;später behalten</translation>
    </message>
    <message>
        <source>The pages hold answers that are not saved. Save them before the pages are filled anew?</source>
        <translation>Die Seiten enthalten Antworten, die nicht gespeichert sind. Vor dem Neufüllen der Seiten speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard them</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open answers</source>
        <translation>Antworten öffnen</translation>
    </message>
    <message>
        <source>Answers files and projects (*.veltrane.json *.ebp);;Answers files (*.veltrane.json);;Projects written before (*.ebp);;All files (*)</source>
        <translation>Antwortdateien und Projekte (*.veltrane.json *.ebp);;Antwortdateien (*.veltrane.json);;Früher geschriebene Projekte (*.ebp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save answers as</source>
        <translation>Antworten speichern unter</translation>
    </message>
    <message>
        <source>Answers files (*.veltrane.json)</source>
        <translation>Antwortdateien (*.veltrane.json)</translation>
    </message>
    <message>
        <source>The answers were saved in %1.</source>
        <translation>Die Antworten wurden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>This file is not there any more.</source>
        <translation>Diese Datei ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The pages show the answers read back from %1. CREATE CODE writes the result files to %2, not beside the project.</source>
        <translation>Die Seiten zeigen die aus %1 zurückgelesenen Antworten. CODE ERSTELLEN schreibt die Ergebnisdateien nach %2, nicht neben das Projekt.</translation>
    </message>
    <message>
        <source>The manual %1 could not be opened: no application of this desktop opens it. Pls open it from your file manager.</source>
        <translation>Das Handbuch %1 konnte nicht geöffnet werden: Keine Anwendung dieses Desktops öffnet es. Bitte öffnen Sie es aus Ihrem Dateimanager.</translation>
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
        <translation>Zu verschiebende Dateien: %1</translation>
    </message>
</context>
<context>
    <name>veltrane::PreviewDialog</name>
    <message>
        <source>Preview of CREATE CODE</source>
        <translation>Vorschau von CODE ERSTELLEN</translation>
    </message>
    <message>
        <source>What CREATE CODE would write now in &quot;%1&quot;, against the files that stand there. Green, marked +: lines added. Red, marked -: lines the file would lose. A blue bar: a line the wizard writes; the others come from the template.</source>
        <translation>Was CODE ERSTELLEN jetzt in &quot;%1&quot; schreiben würde, gegenüber den Dateien, die dort stehen. Grün, mit + markiert: hinzugefügte Zeilen. Rot, mit - markiert: Zeilen, die die Datei verlieren würde. Ein blauer Balken: eine Zeile, die der Assistent schreibt; die anderen stammen aus der Vorlage.</translation>
    </message>
    <message>
        <source>&amp;Previous change</source>
        <translation>&amp;Vorige Änderung</translation>
    </message>
    <message>
        <source>&amp;Next change</source>
        <translation>&amp;Nächste Änderung</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Suchen (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Return finds the next, Shift+Return the one before; Escape goes back to the code.</source>
        <translation>Eingabe sucht die nächste, Umschalt+Eingabe die vorige; Escape kehrt zum Code zurück.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1 as CREATE CODE would write it</source>
        <translation>%1, wie CODE ERSTELLEN sie schreiben würde</translation>
    </message>
    <message>
        <source>The changes made by hand, which CREATE CODE would replace:</source>
        <translation>Die von Hand gemachten Änderungen, die CODE ERSTELLEN ersetzen würde:</translation>
    </message>
    <message>
        <source>Changes made by hand</source>
        <translation>Von Hand gemachte Änderungen</translation>
    </message>
    <message>
        <source>No change in this file</source>
        <translation>Keine Änderung in dieser Datei</translation>
    </message>
    <message>
        <source>Change %1 of %2: %3</source>
        <translation>Änderung %1 von %2: %3</translation>
    </message>
    <message>
        <source>line %1, added</source>
        <translation>Zeile %1, hinzugefügt</translation>
    </message>
    <message>
        <source>lost at the end</source>
        <translation>am Ende verloren</translation>
    </message>
    <message>
        <source>lost before line %1</source>
        <translation>vor Zeile %1 verloren</translation>
    </message>
    <message>
        <source>Found from the end</source>
        <translation>Vom Ende aus gefunden</translation>
    </message>
    <message>
        <source>Found from the start</source>
        <translation>Vom Anfang aus gefunden</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
</TS>
