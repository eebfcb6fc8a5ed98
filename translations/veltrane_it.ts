<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Answers</name>
    <message>
        <source>entry %1 (library %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1 (file %2 to %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1 (the runtime)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its format %1 is not one this version of Veltrane reads (it reads formats 1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the platform %1 is unknown: it must be one of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the processor %1 is unknown: it must be one of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the extension %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program&apos;s name %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the licence text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of entry %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a text in quotation marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a list of texts in quotation marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;entries&quot; must be a list in square brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1 must be either {&quot;library&quot;: ...} or {&quot;file&quot;: ..., &quot;folder&quot;: ...} or {&quot;runtime&quot;: {...}}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1 must be either {&quot;library&quot;: ...} or {&quot;file&quot;: ..., &quot;folder&quot;: ...}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1 is a second runtime: the runtime stands once at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be {} or {&quot;leftOut&quot;: [...]}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a JSON file (%1 at character %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no answers: a JSON object in curly brackets was expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no &quot;format&quot;: it was not written by Veltrane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its &quot;format&quot; must be a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the language &quot;%1&quot; is unknown: it must be NSBasic or Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;addRuntime&quot; belongs to format 1: in format 2 the runtime is an entry of its own, {&quot;runtime&quot;: {}}, where it is to stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1, more than any answers file Veltrane writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would hold %1, more than the %2 that Veltrane reads back, so no run could use it (the licence text alone takes %3 of it in UTF-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would hold %1, more than the %2 that Veltrane reads back, so no run could use it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers file %1 cannot be used: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all the answers in %1 could be applied:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers could not be saved in %1: %2. The window keeps them as they are.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing; only at %1, among the last two, which the form file leaves out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the template &quot;%2&quot; cannot be read: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 and %3 in &quot;%4&quot;: whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 and %3 in &quot;%4&quot;: not whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the line that begins with &quot;%2&quot; (other languages): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the line that ends with &quot;%2&quot; (other languages): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the line that begins with &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, the line that ends with &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks the CodeBase folder of DIR instead of that of Orrisk on the work drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks the set of this platform alone: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check-templates takes no file: it reads the template sets in the data folder&apos;s CodeBase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no CodeBase folder in &quot;%1&quot; yet: these are the template sets built into the program, which the wizard puts there when it first needs them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1; see %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The platform &quot;%1&quot; is unknown: it must be one of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a folder, and %2 is a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pls give one with %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These result files are not up to date with the answers:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be compared: it cannot be read (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result file was written, so that those changes are kept. To replace them all the same, give %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the same command again once the cause is mended: it finishes the set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the result files of an answers file, as CREATE CODE does, without a
window. Messages go to standard error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses DIR as the data folder (CodeBase, CodeResult and the runtime folders) instead of Orrisk on the work drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the files to DIR instead of CodeResult.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes nothing; exits with 3 and names each result file that would change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes nothing; shows what would change in each result file as a unified diff on standard output, and exits as --check does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces result files that were changed by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the result project afterwards, as the window does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers file, &lt;name&gt;.veltrane.json.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answers file given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one answers file can be given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 writes nothing, so %2 cannot go with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the answers back from a project written before (PROJECT.ebp, with the
form and workspace files beside it that it names) and writes them beside it
as &lt;name&gt;.veltrane.json. The answers are proved by making the files again
from them, as CREATE CODE would. Nothing else is written. Messages go to
standard error; which lines decided the platform and the runtime is said there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses DIR as the data folder (CodeBase and the runtime folders) instead of Orrisk on the work drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The platform the project was written for, where two template sets fit it equally: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The processor whose runtime the project includes, where two runtime folders fit it equally: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces an answers file that stands there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file written before, &lt;name&gt;.ebp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No project file given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One project file at a time can be given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The processor &quot;%1&quot; is unknown: it must be one of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pls give it with %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers are in %1. They make the project&apos;s three files byte for byte, so veltrane generate replaces them without asking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers are in %1. They make the project&apos;s three files byte for byte, so veltrane generate takes them as its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 are links, which it does not write through: it leaves them while they hold what would be written, and refuses to replace them.</source>
        <comment>%1 is a link, which it does not write through: it leaves it while it holds what would be written, and refuses to replace it.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The answers are in %1, but they make other files than the project&apos;s (lines changed by hand, a file missing, or templates or runtime folders changed since): the differences follow. The answers file records none of the files as Veltrane&apos;s, so the next CREATE CODE or veltrane generate asks before replacing them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateCode</name>
    <message>
        <source>The workspace template &quot;%1&quot; is missing from the CodeBase folder. No result file was written. Pls put it back, or remove the CodeBase folder and start the wizard again to get the templates that come with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workspace template &quot;%1&quot; cannot be read: %2. No result file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1, more than Veltrane reads to compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers file %1 cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Nothing written in %1: %2 are already as CREATE CODE writes them.</source>
        <comment>Nothing written in %1: %2 is already as CREATE CODE writes it.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Written in %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Kept as they were: %1.</source>
        <comment>Kept as it was: %1.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing written in %1: %2 kept as it was, so that the files there still belong together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read (%2), so Veltrane cannot tell whether it was changed by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed after Veltrane wrote it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not what Veltrane would write, and the answers file beside it, which would record what Veltrane wrote, cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not what Veltrane would write, and no answers file beside it records that Veltrane wrote it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result files in %1 keep changing while Veltrane is about to write them. No result file was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreatePage</name>
    <message>
        <source>The Veltrane process is complete. You may now press the button below to start to customize the eVB Installer code as you planned. If you are not sure that all the instructions and/or files&apos; names are correct you may go Back using the relative button at the bottom of the window.                                                                             If you select  CREATE CODE  the wizard will launch the code to enable you to compile it as a .VB file to use with the Microsoft Install Wizard </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the result files and open the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CREATE CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the files as CREATE CODE would write them, and what would change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PREVIEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After compiling the code in a .VB file run the Install Wizard and follows the instructions to get the installer package that will load your program on your user&apos;s device,</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diff</name>
    <message>
        <source>no line changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lines added</source>
        <comment>%n line added</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>%n added</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines removed</source>
        <comment>%n line removed</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>%n removed</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <comment>%n line changed</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <comment>%n changed</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more lines added</source>
        <comment>... and %1 more line added</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more lines removed</source>
        <comment>... and %1 more line removed</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>line ends with LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line ends with CR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No newline at end of file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Drafts</name>
    <message>
        <source>the folder %1 could not be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file can be made in the folder %1 (the system gives no reason)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 holds %2 drafts already</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExitCodes</name>
    <message>
        <source>Exit codes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written, or up to date with --check or --diff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused or failed; the message says why and names any file that was replaced, and running the command again finishes them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad command line, or no data folder known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check or --diff: a result file would change (each is named, or shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a result file was changed by hand and kept; nothing was written (--force replaces it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answers read back make the project&apos;s three files byte for byte; the answers file records them as Veltrane&apos;s own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the project cannot be read, or matches no template set (the message names the file and line), or its answers file cannot be written (the message says why); nothing is written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answers were read back, but make other files (shown as a unified diff); the answers file records none of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an answers file stands beside the project already and was kept (--force replaces it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every template set checked holds each line the wizard replaces, once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a template set lacks a line the wizard replaces, holds one twice, has fewer than two lines or cannot be read; each is named with what it lacks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The character &quot;%1&quot; (%2) cannot be written in the Windows code page (%3). Pls replace it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project was written, but no application on this computer could open it. The result files are in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1, far more than a template of the wizard holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link that leads back to itself through a loop of links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a plain file but a named pipe, a device or a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No home folder is known ($HOME is not set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text cannot be written in the Windows code page (%1). Pls check it for unusual characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, so Veltrane cannot tell where its data folder Orrisk is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template %1 could not be put into the CodeBase folder: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Go to the page before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;NEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Veltrane at once; answers not saved stay in the draft offered at the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start again with empty pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open answers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the pages from an answers file, or from a project written before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the answers in the answers file open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save answers &amp;as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the answers in an answers file of another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Veltrane at once, as EXIT does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltrane &amp;manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the manual on the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Veltrane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The version, the licence and the libraries Veltrane uses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Veltrane manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manual could not be written to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltrane %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the source code of the set-up program of a handheld device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Released under the %2 licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built with Qt %1, running with Qt %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Details holds the licence and the notices of the libraries Veltrane uses; About Qt tells of Qt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltrane uses the Qt libraries (Qt %1) of this system, copyright The Qt Company Ltd. and other contributors, under the GNU Lesser General Public License version 3 (LGPL-3.0). The system&apos;s packages of Qt carry their licence texts (on Debian in /usr/share/doc/libqt6core6/copyright).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third-party notices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Veltrane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Choose the platform it was written for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the processor whose runtime it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltrane writes its projects in the Windows code page (1252): pls save the file in that code page and import it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file starts with the mark of UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file is UTF-16 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds more than %2 lines, far more than any project Veltrane writes: it is not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the line holds a NUL character, which no text Veltrane writes holds; the file is not text, or is in an encoding of two bytes per character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a line more than %2 has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ends before line %2, %3 in %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is UTF-8 text, where %2 has the same line in the Windows code page (1252).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reads %2 where %3 has %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file does not end as the form files Veltrane writes, with the lines App.End and End Sub (it is empty). It may have been cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file does not end as the form files Veltrane writes, with the lines App.End and End Sub, but with %2. It may have been cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the library name %2 holds %3, which no Windows file name may hold, so Veltrane would not have written it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file name %2 holds %3, which no Windows file name may hold, so Veltrane would not have written it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the device folder %2 holds %3, which no Windows path may hold, so Veltrane would not have written it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the library %1 is a program, which Veltrane never registers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the move that starts here is not closed as Veltrane writes it: no line follows it before the closing lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the move that starts here is not closed as Veltrane writes it: line %1 reads %2, where the move of a file was expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the move %1 does not move a file into a device folder, as Veltrane writes a move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the move that starts here is not closed as Veltrane writes it: the statements end at line %1 before its line %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the move that starts here is not closed as Veltrane writes it: line %1 reads %2 where %3 was expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reads %2 as %3 has it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no such line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reads %2, where Veltrane writes the form file&apos;s name as Form=&lt;name&gt;.ebf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, so Veltrane would not have written this project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names no form file: none of its lines reads Form=&lt;name&gt;.ebf, as in every project file Veltrane writes. It is no such project file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not match the template set of the platform %2, which was given: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It matches the template set of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The template set closest to it is that of %1, which differs in %2 of the %n lines.</source>
        <comment>The template set closest to it is that of %1, which differs in %2 of the %n lines.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The platform %1 is none of the platform box&apos;s list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No template set could be read, so %1 cannot be matched with one: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pls save the project&apos;s files in that code page and import them again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 matches no template set of the CodeBase folder. The closest, %2 (%3), differs in %4 of the %n lines that Veltrane takes from it unchanged, first in:%5</source>
        <comment>%1 matches no template set of the CodeBase folder. The closest, %2 (%3), differs in %4 of the %n lines that Veltrane takes from it unchanged, first in:%5</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 fits the template sets of the platforms %2 equally, and no runtime folder tells them apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The platform is %1: %2 and %3 match its template set %4 in every line Veltrane takes from it unchanged, and it was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The platform is %1: %2 and %3 match its template set %4 in every line Veltrane takes from it unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The platform is %1: %2 and %3 match its template set %4 but for %5 of %n lines Veltrane takes from it unchanged, and it was given.</source>
        <comment>The platform is %1: %2 and %3 match its template set %4 but for %5 of %n lines Veltrane takes from it unchanged, and it was given.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The platform is %1: %2 and %3 match its template set %4 but for %5 of %n lines Veltrane takes from it unchanged.</source>
        <comment>The platform is %1: %2 and %3 match its template set %4 but for %5 of %n lines Veltrane takes from it unchanged.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, where %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workspace file %1.vbw is not beside the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reads %2, where Veltrane writes the licence text as Testo = &quot;...&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the licence line does not read back: the text between its quotation marks is not written as Veltrane writes a text (a quotation mark in it must be doubled).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gives the extension %2, which is no extension Veltrane writes: it takes at most 3 characters that a file name may hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no statement Veltrane writes: it is left out of the answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines that are no statement Veltrane writes.</source>
        <comment>... and %n more line that is no statement Veltrane writes.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 begins the lines that register the .nsb file type, so the runtime is included, but no runtime folder of %2 holds a file it registers or moves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 begins the lines that register the .nsb file type, so the runtime is included, and the runtime folders of %2 make it equally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The runtime is %1&apos;s (%2), as given; its folder holds no file, so the runtime makes no statement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The runtime is %1&apos;s (%2), as given; no runtime folder makes a statement of the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The runtime is %1&apos;s (%2), as given, though the folder of %3 makes the project&apos;s runtime block: its files make %4 and on, %n statements.</source>
        <comment>The runtime is %1&apos;s (%2), as given, though the folder of %3 makes the project&apos;s runtime block: its files make %4 and on, %n statement.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The runtime is %1&apos;s (%2), as given, though the folder of %3 makes the project&apos;s runtime block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The runtime is %1&apos;s (%2): its files make %3 and on, %n statements.</source>
        <comment>The runtime is %1&apos;s (%2): its files make %3 and on, %n statement.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The runtime is %1&apos;s (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These runtime files are not in the project and are recorded as left out (a file put into the folder since cannot be told from one left out): %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers read back cannot be replayed:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers read back make no code: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workspace template &quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form file %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form file %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workspace file %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workspace file %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no project file: Veltrane reads back the project file, &lt;name&gt;.ebp, which names its form and workspace files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the project of the program %2 (its line Form=%3.ebf), and Veltrane names the project after its program. Pls rename it to %3.ebp, with its form and workspace files, and import it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is the form file that %1 names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers file %1 stands there already. It was kept; to replace it with the answers read back, give --force.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers file %1 cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 was made while the project was read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibrariesPage</name>
    <message>
        <source>If your NSB program is standalone you may skip this page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the Library name with the extension, then press ADD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the library chosen in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the library to the libraries to register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ADD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose library files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Libraries (names saved in the list) may be cancelled after selection with Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLL added to the installation program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This files will be not registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files not registered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicencePage</name>
    <message>
        <source>Licence text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may ADD herein or modify the text above to include your own Licence text or Disclaimer ATTENTION you must respect the window&apos;s dimension to avoid that the text should only partially shown  (Difference caused by fonts)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <comment>... and %n more</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Veltrane-Vers.2.1   by Dunmarrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MovesPage</name>
    <message>
        <source>If your NSB program is standalone you may skip this page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type or select new path \ on the CE device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New path on the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type here the program name to move with its extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose files to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REMEMBER: Declare  the file(s)  as &apos;System file&apos;  using Microsoft Install Wizard (TM) to allow the eVB installer to find them correctly loaded into Window Dir during the installation procedure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the file to the files to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the file chosen in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a control character (code %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quotation mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s name %1 cannot be used as a file name: it holds %2, which Windows does not allow in file names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s name %1 cannot be used as a file name: it ends with a blank or a point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s name %1 cannot be used as a file name: Windows reserves %2 for a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s name is too long to be used as a file name: it may have at most %1 characters, and a letter outside A to Z may count as two</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>as Veltrane wrote it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as it is now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Veltrane wrote there cannot be made again from the answers beside it (the templates or the runtime have changed since, or there are no answers), so the changes made by hand cannot be told apart from the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>New file: CREATE CODE would write it, %n lines.</source>
        <comment>New file: CREATE CODE would write it, %n line.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Unchanged: CREATE CODE would write the very same bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against the file in the result folder: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it cannot be compared with what CREATE CODE would write and may be someone&apos;s work; CREATE CODE would ask before replacing it. Below is what it would write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers file beside it cannot be read (%1), so nothing records that Veltrane wrote it and it may be someone&apos;s work; CREATE CODE would ask before replacing it. Against it: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answers file beside it records that Veltrane wrote it, so it may be someone&apos;s work; CREATE CODE would ask before replacing it. Against it: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed by hand since Veltrane wrote it. CREATE CODE would replace it and lose those changes, listed below. Against it: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What stands there cannot be read (%1), so nobody can tell what replacing it would lose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every difference is marked above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These changes made by hand would be lost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is how the file differs from what CREATE CODE would write:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as CREATE CODE would write it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Writes the set-up program of a handheld device.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    writes the result files of an answers file without a window; see
    %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    writes the answers read back from a project written before beside it;
    see %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veltrane check-templates [options]
    lists the lines of each template set that the wizard replaces, and what
    a set lacks; see %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version and the licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An answers file, or a project written before, to start from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Released under the %1 licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltrane opens one answers file at a time; it was given %1 names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window of Veltrane needs a display, and there is none here (neither DISPLAY nor WAYLAND_DISPLAY is set). Without one, %1 writes the result files of an answers file; see %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window of Veltrane needs a display, and none could be opened. Without one, %1 writes the result files of an answers file; see %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The argument &quot;%1&quot; is not text in this system&apos;s encoding (UTF-8), so Veltrane cannot tell which file or folder it names. Nothing was done: pls give a name that is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltrane cannot start without it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TargetPage</name>
    <message>
        <source>Select O.S. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operating system of the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The processor of the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the language runtime on the device with the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension of the program in the other language: 3 letters at most, without the point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type ext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert here  program&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(without extention)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>the name of the form file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program&apos;s title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of the compiled program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the licence text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the extension of the other language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the opening of the program&apos;s shortcut for reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the opening of the program&apos;s shortcut for writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>lines %1</source>
        <comment>line %1</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has no line that begins with %2, where the wizard writes %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no line that ends with %2, where the wizard writes %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has its line that begins with %2 only among its last two (%3), which the form file leaves out, so %4 is not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has its line that ends with %2 only among its last two (%3), which the form file leaves out, so %4 is not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a line that begins with %2 %3 times (%4): the wizard writes %5 into each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a line that ends with %2 %3 times (%4): the wizard writes %5 into each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty, and a form template needs at least two lines: the form file leaves out the template&apos;s last two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a single line, and a form template needs at least two: the form file leaves out the template&apos;s last two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The templates of %1 in %2 are not as the wizard expects them; it makes the files from them all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; cannot be read: %2. Pls check the templates in the CodeBase folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a form template must hold at least two lines, and this one holds %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>No DLL name selected to cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No File name selected to cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New path on device is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program&apos;s name missing. Pls go back and check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.S. (Operative System) not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing extention for other language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert 3 letters only without the point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Runtime is ticked. The runtime is read from its folder once both a platform and a processor are chosen on this page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Runtime is ticked, but the runtime folder &quot;%1&quot; does not exist, so the set-up program will put no runtime on the device. Pls put the runtime files there, or untick Add Runtime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Runtime is ticked, but the runtime folder &quot;%1&quot; holds no file, so the set-up program will put no runtime on the device. Pls put the runtime files there, or untick Add Runtime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You changed the licence text on page 1. Replace it with the licence of the %1 template? No keeps your text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Runtime is ticked, but no processor is chosen, so Veltrane cannot tell which runtime to put on the device. Pls go back to the first page and choose the processor, or untick Add Runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This wizard and the code it writes are provided &apos;&apos;as is&apos;&apos;, without warranty of any kind. Check the generated program on your device before you ship it; you use it at your own risk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The templates of %1 changed since the platform was chosen: the files are made from them as they are now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The templates of %1 changed since the platform was chosen: the files are made from them as they are now, and the licence you edited is kept rather than the template&apos;s new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The templates of %1 changed since the platform was chosen: the files are made from them as they are now, and the licence box took the template&apos;s new licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The extension &quot;%1&quot; holds %2, which cannot stand in a Windows file name. Pls type the extension of your program&apos;s file without it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library name %1 holds %2, which cannot stand in a Windows file name. Pls correct it, then press ADD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name %1 holds %2, which cannot stand in a Windows file name. Pls correct it, then press Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device folder %1 holds %2, which cannot stand in a Windows path. Pls correct it, then press Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the Library name with the extension, then press ADD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a program, and programs are not registered. To put it in place on the device, move it on the next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type or select the name of the file to move, with its extension, then press Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 are already on the list: added again.</source>
        <comment>%1 is already on the list: added again.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n files were entered. These were not:%2</source>
        <comment>%1 of the %n files were entered. These were not:%2</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Files are entered on page 2, the libraries to register, and on page 3, the files to move: go to one of them and drop the files there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files of the runtime folder %1 were left out, as the set-up program could not name them:%2
Rename them and tick Add Runtime again to include them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name holds %1, which cannot stand in a Windows file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No O.S. (Operative System) selected. Pls go back to the first page and choose one from the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Pls go back and check</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Writer</name>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 were replaced</source>
        <comment>%1 was replaced</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 were kept as they were</source>
        <comment>%1 was kept as it was</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No answers file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written: a folder of that name is in the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is a link to %2, and Veltrane does not write through links: it would change a file outside the result folder. Pls remove the link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes reached the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answers file was written: pls remove it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result file was written: pls remove it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result files in %1 cannot be written: .veltrane.lock, the lock file that a run of Veltrane holds there while it writes, is a link to %2, and Veltrane makes no link there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result files in %1 cannot be written: .veltrane.lock, the lock file that a run of Veltrane holds there while it writes, is a link to %2, which does not exist, and Veltrane makes no link there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result files in %1 cannot be written: .veltrane.lock, the lock file that a run of Veltrane holds there while it writes, is a folder, and Veltrane makes no folder there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result files in %1 are locked by a run of Veltrane on the computer &quot;%2&quot; (process %3), as .veltrane.lock there says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pls try again when that run has finished; if no run of Veltrane goes on there (the folder was copied or synced from it), remove .veltrane.lock and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result files in %1 are being written by another run of Veltrane (process %2 on %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result files in %1 are being written by another run of Veltrane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answers file was written: pls try again when it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result file was written: pls try again when it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing can be written in the folder %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::CodeView</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::Form1</name>
    <message>
        <source>&amp;Open result folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the folder the result files were written in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace it and lose those changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace it and lose what it holds?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press CREATE CODE again once the cause is mended: it finishes the set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be opened: no file manager answered. Open it from the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries to register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder: only files can be entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing of it was taken over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pls choose it on the first page and open the project again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing of the project was taken over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages show the answers read back from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all the answers read back from %1 could be applied:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages show the answers that could be applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers could not be kept as a draft (%1). Save them to keep them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes to the answers file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries to register: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files to move: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The runtime is added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltrane kept these answers as a draft on %1, when it ended before they were saved. Restore them to the pages?

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep it for later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages hold answers that are not saved. Save them before the pages are filled anew?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers files and projects (*.veltrane.json *.ebp);;Answers files (*.veltrane.json);;Projects written before (*.ebp);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save answers as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers files (*.veltrane.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers were saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not there any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages show the answers read back from %1. CREATE CODE writes the result files to %2, not beside the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manual %1 could not be opened: no application of this desktop opens it. Pls open it from your file manager.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::LibrariesPage</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The count of libraries as a screen reader names it: the label beside it, and the count.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::MovesPage</name>
    <message>
        <source>Files to move: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltrane::PreviewDialog</name>
    <message>
        <source>Preview of CREATE CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What CREATE CODE would write now in &quot;%1&quot;, against the files that stand there. Green, marked +: lines added. Red, marked -: lines the file would lose. A blue bar: a line the wizard writes; the others come from the template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return finds the next, Shift+Return the one before; Escape goes back to the code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 as CREATE CODE would write it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes made by hand, which CREATE CODE would replace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes made by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No change in this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lost at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lost before line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found from the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found from the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
