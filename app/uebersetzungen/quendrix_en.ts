<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Aufruf: quendrix [OPTION]
Ein Fahrscheinautomat mit Münzeinwurf zum Anschauen und Lernen.
Ohne Option öffnet sich das Fenster des Automaten.

Optionen:
</source>
        <translation>Usage: quendrix [OPTION]
A coin-operated ticket machine to look at and learn from.
Without an option the machine&apos;s window opens.

Options:
</translation>
    </message>
    <message>
        <source>Quendrix %1
Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder neuer
&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</source>
        <translation>Quendrix %1
Licence GPL-3.0-or-later: GNU GPL version 3 or later
&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>unbekannte Option „%1“</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>Aufruf „%1“ nicht verstanden</source>
        <translation>command line “%1” not understood</translation>
    </message>
    <message>
        <source>unerwartetes Argument „%1“</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>%1 braucht den Namen einer Datei</source>
        <translation>%1 needs the name of a file</translation>
    </message>
    <message>
        <source>%1 und %2 nennen dieselbe Datei „%3“</source>
        <translation>%1 and %2 name the same file “%3”</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>zeigt diese Hilfe</source>
        <translation>shows this help</translation>
    </message>
    <message>
        <source>zeigt die Version und die Lizenz</source>
        <translation>shows the version and the licence</translation>
    </message>
    <message>
        <source>öffnet neben dem Automaten das Fenster „Einblick“, das zeigt, was in ihm vorgeht</source>
        <translation>opens the window “Look inside” beside the machine, which shows what goes on in it</translation>
    </message>
    <message>
        <source>die Texte des Automaten in der Sprache S: de (Deutsch, ohne die Option) oder en (English)</source>
        <translation>the machine&apos;s texts in the language S: de (Deutsch, without the option) or en (English)</translation>
    </message>
    <message>
        <source>bedient den Automaten mit der Tastatur: Tab erreicht jede Münze, „C“, die Schale und den Fahrschein, Leertaste und Eingabe drücken sie (unter einem Bildschirmleser ohnehin)</source>
        <translation>works the machine with the keyboard: Tab reaches every coin, “C”, the tray and the ticket, Space and Return press them (under a screen reader anyway)</translation>
    </message>
    <message>
        <source>startet den Automaten angehalten und öffnet „Einblick“: die Uhr steht, bis „Weiter“ oder ein Schritt sie bewegt</source>
        <translation>starts the machine paused and opens “Look inside”: the clock stands until “Continue” or a step moves it</translation>
    </message>
    <message>
        <source>schreibt jede Eingabe an der Front mit ihrer Einheit als Sitzung in DATEI</source>
        <translation>writes each input at the front with its unit as a session to FILE</translation>
    </message>
    <message>
        <source>spielt die Sitzung aus DATEI in die Front, jede Eingabe zu ihrer Einheit</source>
        <translation>plays the session from FILE into the front, each input at its unit</translation>
    </message>
    <message>
        <source>schreibt jeden Eintrag des Protokolls mit seiner Einheit in DATEI</source>
        <translation>writes each entry of the log with its unit to FILE</translation>
    </message>
    <message>
        <source>prüft die Sitzung in DATEI ohne Bildschirm und ohne den Automaten zu starten und nennt ihre Eingaben</source>
        <translation>checks the session in FILE without a screen and without starting the machine, and counts its inputs</translation>
    </message>
    <message>
        <source>quendrix: %1
„quendrix --help“ zeigt, welche Optionen es gibt.
</source>
        <translation>quendrix: %1
“quendrix --help” shows which options there are.
</translation>
    </message>
    <message>
        <source>: Auf dem Gerät ist kein Platz mehr</source>
        <translation>: No space left on the device</translation>
    </message>
    <message>
        <source>: Ein- oder Ausgabefehler</source>
        <translation>: Input/output error</translation>
    </message>
    <message>
        <source>quendrix: Die Ausgabe lässt sich nicht schreiben%1.
</source>
        <translation>quendrix: The output cannot be written%1.
</translation>
    </message>
    <message>
        <source>--sprache braucht de oder en, nicht „%1“</source>
        <translation>--sprache needs de or en, not “%1”</translation>
    </message>
    <message>
        <source>--pruefen steht allein: es prüft nur die Sitzung</source>
        <translation>--pruefen stands alone: it only checks the session</translation>
    </message>
    <message>
        <source>eine Einheit der Verzögerungen dauert 1/F ms, F von 0,1 bis 10 (ohne die Option 1); „vorlauf“ lässt die Einheiten ohne Warten, Zwischenbilder und Töne laufen</source>
        <translation>one unit of the delays lasts 1/F ms, F from 0.1 to 10 (1 without the option); “vorlauf” runs the units without waiting, frames between or tones</translation>
    </message>
    <message>
        <source>vergrößert den Automaten und „Einblick“ um F, von 1 bis 3 (ohne die Option 1); Strg++, Strg+- und Strg+0 im Einblick ändern dort die Schrift</source>
        <translation>enlarges the machine and the “Look inside” by F, from 1 to 3 (1 without the option); Ctrl++, Ctrl+- and Ctrl+0 in the Look inside change its text</translation>
    </message>
    <message>
        <source>schreibt den Lauf als Spur für einen Trace-Betrachter (Perfetto, chrome://tracing) in DATEI: jeden Handler und jede Verzögerung mit seinen Einheiten</source>
        <translation>writes the run as a trace for a trace viewer (Perfetto, chrome://tracing) to FILE: every handler and every delay with its units</translation>
    </message>
    <message>
        <source>--tempo braucht eine Zahl von 0,1 bis 10 oder „vorlauf“, nicht „%1“</source>
        <translation>--tempo needs a number from 0.1 to 10 or “vorlauf”, not “%1”</translation>
    </message>
    <message>
        <source>--zoom braucht eine Zahl von 1 bis 3, nicht „%1“</source>
        <translation>--zoom needs a number from 1 to 3, not “%1”</translation>
    </message>
    <message>
        <source>Sie gehört zu den Daten des Automaten.</source>
        <translation>It belongs to the machine&apos;s data.</translation>
    </message>
</context>
<context>
    <name>Einblick</name>
    <message>
        <source>%1 Cent</source>
        <translation>%1 cent</translation>
    </message>
    <message>
        <source>Einblick</source>
        <translation>Look inside</translation>
    </message>
    <message>
        <source>Der Zustand des Automaten, während er läuft</source>
        <translation>The state of the machine while it runs</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Die Sprache der Texte des Automaten und des Einblicks</source>
        <translation>The language of the texts of the machine and of this view</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Anzahl in %1</source>
        <translation>Count in %1</translation>
    </message>
    <message>
        <source>Die Plätze der Liste ab 0; ► steht am Cursor</source>
        <translation>The places of the list from 0; ► marks the cursor</translation>
    </message>
    <message>
        <source>Restbetrag</source>
        <translation>Amount due</translation>
    </message>
    <message>
        <source>TarifGewaehlt</source>
        <translation>Tariff chosen</translation>
    </message>
    <message>
        <source>Fahrschein</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Eingeworfen</source>
        <translation>Inserted</translation>
    </message>
    <message>
        <source>Zeichenblatt auf</source>
        <translation>Drawing sheet on</translation>
    </message>
    <message>
        <source>Läuft gerade</source>
        <translation>Running now</translation>
    </message>
    <message>
        <source>Wartet noch</source>
        <translation>Still waiting</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Was geschah, mit der Uhr des Automaten in Einheiten vorn</source>
        <translation>What happened, with the machine&apos;s clock in units in front</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Die Uhr des Automaten in Einheiten der Verzögerung</source>
        <translation>The machine&apos;s clock in units of delay</translation>
    </message>
    <message>
        <source>Sitzung</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Die nächste Eingabe der Sitzung, die abgespielt wird</source>
        <translation>The next input of the session being played</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Ob der Automat läuft, und warum er steht</source>
        <translation>Whether the machine runs, and why it stands</translation>
    </message>
    <message>
        <source>diese Hilfe</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Anhalten/Weiter</source>
        <translation>Pause/Continue</translation>
    </message>
    <message>
        <source>Hält die Uhr des Automaten an oder lässt sie weiterlaufen</source>
        <translation>Stops the machine&apos;s clock or lets it run on</translation>
    </message>
    <message>
        <source>Eine Einheit</source>
        <translation>One unit</translation>
    </message>
    <message>
        <source>Lässt die Uhr eine Einheit weiterlaufen</source>
        <translation>Lets the clock run on by one unit</translation>
    </message>
    <message>
        <source>Bis zum nächsten Schritt</source>
        <translation>To the next step</translation>
    </message>
    <message>
        <source>Lässt den Automaten bis zum nächsten Eintrag im Protokoll laufen</source>
        <translation>Lets the machine run to the next entry of the log</translation>
    </message>
    <message>
        <source>Tasten: </source>
        <translation>Keys: </translation>
    </message>
    <message>
        <source>%1; Taste %2</source>
        <translation>%1; key %2</translation>
    </message>
    <message>
        <source>, auch im Automaten</source>
        <translation>, also in the machine</translation>
    </message>
    <message>
        <source>Halt, wenn ein Handler beginnt</source>
        <translation>Stop when a handler begins</translation>
    </message>
    <message>
        <source>Halt, wenn ein Handler in einem anderen beginnt</source>
        <translation>Stop when a handler begins inside another</translation>
    </message>
    <message>
        <source>Halt beim Schritt des Münzers</source>
        <translation>Stop at the coin handler&apos;s step</translation>
    </message>
    <message>
        <source>Der Automat hält, wenn der Münzer diesen Schritt beginnt</source>
        <translation>The machine stops when the coin handler begins this step</translation>
    </message>
    <message>
        <source>keinem</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Wartende Eingaben</source>
        <translation>Waiting inputs</translation>
    </message>
    <message>
        <source>Die Eingaben an den Automaten, die er erhält, sobald die Uhr weiterläuft</source>
        <translation>The inputs to the machine that it receives once the clock runs on</translation>
    </message>
    <message>
        <source>am Haltepunkt „%1“ in %2</source>
        <translation>at the stop point “%1” in %2</translation>
    </message>
    <message>
        <source>beim nächsten Schritt, in </source>
        <translation>at the next step, in </translation>
    </message>
    <message>
        <source>nichts läuft</source>
        <translation>nothing runs</translation>
    </message>
    <message>
        <source>mit „Anhalten“</source>
        <translation>with “Pause”</translation>
    </message>
    <message>
        <source>läuft</source>
        <translation>running</translation>
    </message>
    <message>
        <source>nach einer Einheit</source>
        <translation>after one unit</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Münzeinwurf (EinwurfImg)</source>
        <translation>Coin slot (EinwurfImg)</translation>
    </message>
    <message>
        <source>Ausgabeschale (AusgabeImg)</source>
        <translation>Output tray (AusgabeImg)</translation>
    </message>
    <message>
        <source>als Nächstes: %1 %2</source>
        <translation>next: %1 %2</translation>
    </message>
    <message>
        <source>Sitzung zu Ende</source>
        <translation>Session over</translation>
    </message>
    <message>
        <source>keine Sitzung</source>
        <translation>no session</translation>
    </message>
    <message>
        <source>steht, angehalten %1</source>
        <translation>standing, paused %1</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>wartet: </source>
        <translation>waiting: </translation>
    </message>
    <message>
        <source>Einheit %1</source>
        <translation>Unit %1</translation>
    </message>
    <message>
        <source>angehalten bei </source>
        <translation>paused at </translation>
    </message>
    <message>
        <source>: Haltepunkt, </source>
        <translation>: stop point, </translation>
    </message>
    <message>
        <source> beginnt</source>
        <translation> begins</translation>
    </message>
    <message>
        <source> im Automaten</source>
        <translation> in the machine</translation>
    </message>
    <message>
        <source>Uhr: %1 Einheiten</source>
        <translation>Clock: %1 units</translation>
    </message>
    <message>
        <source>%1: %2 von %3 Plätzen, Cursor auf %4</source>
        <translation>%1: %2 of %3 places, cursor on %4</translation>
    </message>
    <message>
        <source> (bleibt an Index 0)</source>
        <translation> (stays at index 0)</translation>
    </message>
    <message>
        <source>(vor dem ersten)</source>
        <translation>(before the first)</translation>
    </message>
    <message>
        <source>nichts</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>%1 von %2 Einheiten</source>
        <translation>%1 of %2 units</translation>
    </message>
    <message>
        <source>Eine Einheit zurück</source>
        <translation>One unit back</translation>
    </message>
    <message>
        <source>Bringt den Automaten in den Stand eine Einheit vorher</source>
        <translation>Brings the machine to its state one unit before</translation>
    </message>
    <message>
        <source>Einen Schritt zurück</source>
        <translation>One step back</translation>
    </message>
    <message>
        <source>Bringt den Automaten in den Stand beim vorigen Eintrag im Protokoll</source>
        <translation>Brings the machine to its state at the previous entry of the log</translation>
    </message>
</context>
<context>
    <name>Front</name>
    <message>
        <source>Ein Fahrscheinautomat zum Anschauen und Lernen</source>
        <translation>A ticket machine to look at and learn from</translation>
    </message>
    <message>
        <source>      F A H R S C H E I N E

1. Jede Person soll ein Billet
    haben
2. Kinder, Hühner, Hunde
    und Beamte brauchen
    kein Billet
3. Sonntags braucht 
    niemand ein Billet

Ministerium 
für Aufstellung, Betrieb und 
Wartung von öffentlichen 
Quendrixen</source>
        <translation>          T I C K E T S

1. Every person shall have
    a ticket
2. Children, hens, dogs
    and civil servants need
    no ticket
3. On Sundays nobody 
    needs a ticket

Ministry 
for Installation, Operation 
and Maintenance of Public 
Quendrixes</translation>
    </message>
    <message>
        <source>Falsches %1-Stück</source>
        <translation>Counterfeit %1 piece</translation>
    </message>
    <message>
        <source>C – Abbrechen</source>
        <translation>C – Cancel</translation>
    </message>
    <message>
        <source>Gibt die eingeworfenen Münzen zurück</source>
        <translation>Hands back the coins put in</translation>
    </message>
    <message>
        <source>Ausgabeklappe</source>
        <translation>Output flap</translation>
    </message>
    <message>
        <source>Ausgabeschale</source>
        <translation>Output tray</translation>
    </message>
    <message>
        <source>Fahrschein</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Münzeinwurf</source>
        <translation>Coin slot</translation>
    </message>
    <message>
        <source>Schlitz für die Münzen, die die Münzknöpfe unten einwerfen</source>
        <translation>Slot for the coins that the coin buttons below put in</translation>
    </message>
    <message>
        <source>Ausser Betrieb</source>
        <translation>Out of service</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Tarif</source>
        <translation>Tariff</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source> Bitte Tarif wählen </source>
        <translation> Choose a tariff </translation>
    </message>
    <message>
        <source> Ausser Betrieb </source>
        <translation> Out of service </translation>
    </message>
</context>
<context>
    <name>Geldtext</name>
    <message>
        <source>%1 Cent</source>
        <translation>%1 cent</translation>
    </message>
    <message>
        <source>%1 Euro</source>
        <translation>%1 euro</translation>
    </message>
    <message>
        <source>%1 Euro %2</source>
        <translation>%1 euro %2</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>zum nächsten Teil des Automaten</source>
        <translation>to the next part of the machine</translation>
    </message>
    <message>
        <source>Umschalt+Tab</source>
        <translation>Shift+Tab</translation>
    </message>
    <message>
        <source>zum vorigen Teil</source>
        <translation>to the part before</translation>
    </message>
    <message>
        <source>Leertaste oder Eingabetaste</source>
        <translation>Space or Return</translation>
    </message>
    <message>
        <source>drückt den Teil</source>
        <translation>presses the part</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>wählen unter den Tarifen, lesen die Anleitung Zeile für Zeile</source>
        <translation>choose among the tariffs, read the instructions line by line</translation>
    </message>
    <message>
        <source>sagt, wo der Verkauf steht</source>
        <translation>tells where the sale stands</translation>
    </message>
    <message>
        <source>diese Hilfe</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>nimmt den Automaten außer Betrieb</source>
        <translation>takes the machine out of service</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Laufzoom</name>
    <message>
        <source>vergrößert Automat und Einblick um eine Stufe</source>
        <translation>enlarges the machine and the Look inside by a step</translation>
    </message>
    <message>
        <source>verkleinert Automat und Einblick um eine Stufe</source>
        <translation>makes the machine and the Look inside smaller by a step</translation>
    </message>
    <message>
        <source>zeigt Automat und Einblick wieder in der Größe des Starts</source>
        <translation>shows the machine and the Look inside at the size of the start again</translation>
    </message>
</context>
<context>
    <name>Plattform</name>
    <message>
        <source>Die Beendigungssignale sind schon abgefangen.</source>
        <translation>The signals to end are caught already.</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR ist nicht gesetzt, so findet sich kein Wayland-Compositor.</source>
        <translation>XDG_RUNTIME_DIR is not set, so no Wayland compositor is found.</translation>
    </message>
    <message>
        <source>Unter „%1“ läuft kein Wayland-Compositor.</source>
        <translation>No Wayland compositor runs at “%1”.</translation>
    </message>
    <message>
        <source>DISPLAY ist nicht gesetzt, so ist kein X-Server angegeben.</source>
        <translation>DISPLAY is not set, so no X server is named.</translation>
    </message>
    <message>
        <source>„%1“ in DISPLAY ist kein Name eines X-Servers.</source>
        <translation>“%1” in DISPLAY is not the name of an X server.</translation>
    </message>
    <message>
        <source>Der X-Server „%1“ nimmt keine Verbindung an.</source>
        <translation>The X server “%1” accepts no connection.</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM nennt „%1“, eine Plattform, die Qt nicht kennt.</source>
        <translation>QT_QPA_PLATFORM names “%1”, a platform that Qt does not know.</translation>
    </message>
    <message>
        <source>Qts Plattform „%1“ ist nicht installiert; sie kommt mit dem Paket %2.</source>
        <translation>Qt&apos;s platform “%1” is not installed; it comes with the package %2.</translation>
    </message>
    <message>
        <source>quendrix: Kein Bildschirm erreichbar. %1</source>
        <translation>quendrix: No screen can be reached. %1</translation>
    </message>
    <message>
        <source>quendrix: Die Verbindung zum X-Server ist abgebrochen, die Maschine endet.</source>
        <translation>quendrix: The connection to the X server broke, the machine ends.</translation>
    </message>
    <message>
        <source>Ein unerwarteter Fehler ist aufgetreten: %1</source>
        <translation>An unexpected error occurred: %1</translation>
    </message>
    <message>
        <source>Der Wecker der Verzögerung lässt sich nicht stellen: %1</source>
        <translation>The delay&apos;s timer cannot be set: %1</translation>
    </message>
    <message>
        <source>Fehler bei Bereichsprüfung: der Wert passt nicht in sein Feld.</source>
        <translation>Range check error: the value does not fit its field.</translation>
    </message>
    <message>
        <source>Integer-Überlauf: das Ergebnis passt nicht in 32 Bit.</source>
        <translation>Integer overflow: the result does not fit in 32 bits.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>The file “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geschrieben werden: %2</source>
        <translation>The file “%1” cannot be written: %2</translation>
    </message>
    <message>
        <source>Die Bibliothek „%1“ lässt sich nicht laden: %2</source>
        <translation>The library “%1” cannot be loaded: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein gültiges Bild: %2</source>
        <translation>The file “%1” is not a valid picture: %2</translation>
    </message>
    <message>
        <source>Sie ist nicht vorhanden.</source>
        <translation>It does not exist.</translation>
    </message>
    <message>
        <source>Das Lesen ist nicht erlaubt.</source>
        <translation>Reading it is not permitted.</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei.</source>
        <translation>It is not an ordinary file.</translation>
    </message>
    <message>
        <source>Sie ist größer als die erlaubten %1.</source>
        <translation>It is larger than the %1 allowed.</translation>
    </message>
    <message>
        <source>Beim Lesen ist ein Fehler aufgetreten.</source>
        <translation>An error occurred while reading.</translation>
    </message>
    <message>
        <source>Ihr Ordner ist nicht vorhanden.</source>
        <translation>Its folder does not exist.</translation>
    </message>
    <message>
        <source>Das Schreiben ist nicht erlaubt.</source>
        <translation>Writing it is not permitted.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Beim Öffnen ist ein Fehler aufgetreten.</source>
        <translation>An error occurred while opening.</translation>
    </message>
    <message>
        <source>Sie ist größer geworden, als erlaubt ist.</source>
        <translation>It has grown larger than allowed.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Ein-/Ausgabefehler.</source>
        <translation>The disk reports an input/output error.</translation>
    </message>
    <message>
        <source>Beim Schreiben ist ein Fehler aufgetreten.</source>
        <translation>An error occurred while writing.</translation>
    </message>
    <message>
        <source>Ihr alter Inhalt lässt sich nicht als „%1“ aufheben: %2</source>
        <translation>Its old content cannot be kept as “%1”: %2</translation>
    </message>
    <message>
        <source> Ihre letzte Zeile ist unvollständig.</source>
        <translation> Its last line is incomplete.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht weiter geschrieben werden: %2 Weitere Zeilen gehen verloren.</source>
        <translation>The file “%1” cannot be written any further: %2 Further lines are lost.</translation>
    </message>
    <message>
        <source>Die Klangausgabe „%1“ lässt sich nicht laden: %2 Die Maschine bleibt still.</source>
        <translation>The sound output “%1” cannot be loaded: %2 The machine stays silent.</translation>
    </message>
    <message>
        <source>Sie ist abgeschnitten oder beschädigt.</source>
        <translation>It is cut short or damaged.</translation>
    </message>
    <message>
        <source>Sie ist keine Programmbibliothek.</source>
        <translation>It is not a program library.</translation>
    </message>
    <message>
        <source>Sie ist für eine andere Rechnerarchitektur gebaut.</source>
        <translation>It is built for another processor architecture.</translation>
    </message>
    <message>
        <source>Sie ist keine ladbare Programmbibliothek.</source>
        <translation>It is not a loadable program library.</translation>
    </message>
    <message>
        <source>Die Bibliothek „%1“, die sie braucht, fehlt.</source>
        <translation>The library “%1” that it needs is missing.</translation>
    </message>
    <message>
        <source>Der dynamische Lader lehnt sie ab.</source>
        <translation>The dynamic loader refuses it.</translation>
    </message>
    <message>
        <source>Ihr fehlt die Funktion „%1“.</source>
        <translation>It lacks the function “%1”.</translation>
    </message>
    <message>
        <source>Sie ist keine Windows-Bitmap.</source>
        <translation>It is not a Windows bitmap.</translation>
    </message>
    <message>
        <source>Das Bild misst %1 × %2 Pixel, erlaubt sind höchstens %3 × %3.</source>
        <translation>The picture measures %1 × %2 pixels, at most %3 × %3 are allowed.</translation>
    </message>
    <message>
        <source>Die Bilddaten sind unvollständig.</source>
        <translation>The picture data are incomplete.</translation>
    </message>
    <message>
        <source>Die Bilddaten sind beschädigt (%1).</source>
        <translation>The picture data are damaged (%1).</translation>
    </message>
</context>
<context>
    <name>Sitzung</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source> oder </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Zeile %1 %2</source>
        <translation>Line %1 %2</translation>
    </message>
    <message>
        <source>sollte die Versionszeile „%1“ sein, nicht „%2“.</source>
        <translation>should be the version line “%1”, not “%2”.</translation>
    </message>
    <message>
        <source>Ihr fehlt die Versionszeile „%1“.</source>
        <translation>It lacks the version line “%1”.</translation>
    </message>
    <message>
        <source> Gemeint ist vielleicht %1.</source>
        <translation> Perhaps %1 is meant.</translation>
    </message>
    <message>
        <source>nennt keine Taste der Bedienung</source>
        <translation>names no key of the operation</translation>
    </message>
    <message>
        <source>nennt kein Steuerelement der Front</source>
        <translation>names no control of the front</translation>
    </message>
    <message>
        <source>ist keine Eingabe: „%1“. Eine Eingabe ist eine Einheit, dann „Klick“ mit einem Steuerelement, „Taste“ mit einer Taste oder „Schliessen“.</source>
        <translation>is no input: “%1”. An input is a unit, then “Click” with a control, “Key” with a key, or “Close”.</translation>
    </message>
    <message>
        <source>nennt eine Einheit, die zu groß ist: „%1“.</source>
        <translation>names a unit that is too large: “%1”.</translation>
    </message>
    <message>
        <source>geht in der Zeit zurück: Einheit %1 nach Einheit %2.</source>
        <translation>goes back in time: unit %1 after unit %2.</translation>
    </message>
    <message>
        <source>Die Sitzung „%1“ lässt sich nicht abspielen: %2</source>
        <translation>The session “%1” cannot be played: %2</translation>
    </message>
    <message>
        <source>Zeile %1 ist kein gültiger UTF-8-Text.</source>
        <translation>Line %1 is no valid UTF-8 text.</translation>
    </message>
    <message>
        <source>keine Eingabe</source>
        <translation>no input</translation>
    </message>
    <message>
        <source>1 Eingabe bei Einheit %1</source>
        <translation>1 input at unit %1</translation>
    </message>
    <message>
        <source>%1 Eingaben, letzte bei Einheit %2</source>
        <translation>%1 inputs, the last at unit %2</translation>
    </message>
    <message>
        <source>%1: %2, Bedienung mit der %3.</source>
        <translation>%1: %2, operated with the %3.</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>keyboard</translation>
    </message>
    <message>
        <source>Maus</source>
        <translation>mouse</translation>
    </message>
    <message>
        <source>%1: „%2“.</source>
        <translation>%1: “%2”.</translation>
    </message>
</context>
<context>
    <name>Tarif</name>
    <message>
        <source>Eine Fahrt</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Einfach</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Hin u. Zurück</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Hin-Rück</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Hin und zurück</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Tourist</source>
        <translation>Tourist</translation>
    </message>
</context>
<context>
    <name>Textzoom</name>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>vergrößert allein die Schrift des Einblicks, solange eines seiner Felder den Fokus hat</source>
        <translation>enlarges the text of the Look inside alone, while one of its fields has the focus</translation>
    </message>
    <message>
        <source>verkleinert die Schrift des Einblicks, nie unter ihre eigene Größe, solange eines seiner Felder den Fokus hat</source>
        <translation>makes the text of the Look inside smaller, never below its own size, while one of its fields has the focus</translation>
    </message>
    <message>
        <source>zeigt die Schrift des Einblicks wieder in ihrer eigenen Größe, solange eines seiner Felder den Fokus hat</source>
        <translation>shows the text of the Look inside in its own size again, while one of its fields has the focus</translation>
    </message>
</context>
<context>
    <name>Zeitleiste</name>
    <message>
        <source>Zeitleiste</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Die Handler und ihre Schritte über den Einheiten der Uhr, jeder verschachtelte in seinem Aufrufer; ein Klick wählt die Einheit</source>
        <translation>The handlers and their steps over the units of the clock, each nested one inside its caller; a click chooses the unit</translation>
    </message>
    <message>
        <source>Handler</source>
        <translation>Handler</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>%1 %2 von Einheit %3 bis %4</source>
        <translation>%1 %2 from unit %3 to %4</translation>
    </message>
    <message>
        <source>%1 %2 ab Einheit %3, läuft</source>
        <translation>%1 %2 from unit %3, running</translation>
    </message>
    <message>
        <source>, in %1</source>
        <translation>, in %1</translation>
    </message>
    <message>
        <source>%1 Einheiten</source>
        <translation>%1 units</translation>
    </message>
</context>
<context>
    <name>Zugang</name>
    <message>
        <source>%1, noch %2</source>
        <translation>%1, %2 due</translation>
    </message>
    <message>
        <source>. Die %1 von vorher behält der Automat</source>
        <translation>. The machine keeps the %1 from before</translation>
    </message>
    <message>
        <source>Rückgeld nehmen</source>
        <translation>Take the change</translation>
    </message>
    <message>
        <source>Fahrschein nehmen</source>
        <translation>Take the ticket</translation>
    </message>
    <message>
        <source> zurückgewiesen</source>
        <translation> refused</translation>
    </message>
    <message>
        <source>Fahrschein </source>
        <translation>Ticket </translation>
    </message>
    <message>
        <source>Kein Rückgeld</source>
        <translation>No change</translation>
    </message>
    <message>
        <source>Rückgeld: </source>
        <translation>Change: </translation>
    </message>
    <message>
        <source>Abbruch, keine Münzen zurückgegeben</source>
        <translation>Cancelled, no coins handed back</translation>
    </message>
    <message>
        <source>Abbruch, zurückgegeben: </source>
        <translation>Cancelled, handed back: </translation>
    </message>
    <message>
        <source>Rückgeld genommen</source>
        <translation>Change taken</translation>
    </message>
    <message>
        <source>Fahrschein genommen</source>
        <translation>Ticket taken</translation>
    </message>
    <message>
        <source>keine Münzen eingeworfen</source>
        <translation>no coins put in</translation>
    </message>
    <message>
        <source>eingeworfen: </source>
        <translation>put in: </translation>
    </message>
    <message>
        <source> liegt bereit</source>
        <translation> is ready</translation>
    </message>
    <message>
        <source>Schale leer</source>
        <translation>tray empty</translation>
    </message>
    <message>
        <source>in der Schale: </source>
        <translation>in the tray: </translation>
    </message>
    <message>
        <source>Leer</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>noch %1 zu zahlen</source>
        <translation>%1 still to pay</translation>
    </message>
    <message>
        <source>bezahlt</source>
        <translation>paid</translation>
    </message>
    <message>
        <source>Anzeige: </source>
        <translation>Display: </translation>
    </message>
    <message>
        <source> eingeworfen</source>
        <translation> put in</translation>
    </message>
    <message>
        <source> – bitte zuerst Tarif wählen, C gibt zurück</source>
        <translation> – please choose a tariff first, C hands it back</translation>
    </message>
    <message>
        <source>, noch </source>
        <translation>, due </translation>
    </message>
    <message>
        <source>Tab wählt, Leertaste drückt, F1 Hilfe</source>
        <translation>Tab chooses, Space presses, F1 help</translation>
    </message>
</context>
</TS>
