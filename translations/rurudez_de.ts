<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CandidateList</name>
    <message>
        <source>A name can be at most 32,767 characters long.</source>
        <translation>Ein Name darf höchstens 32.767 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>A list can hold at most 100,000 names.</source>
        <translation>Eine Liste darf höchstens 100.000 Namen enthalten.</translation>
    </message>
</context>
<context>
    <name>CandidateModel</name>
    <message>
        <source>number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>keywords %1</source>
        <translation>Stichwörter %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kann nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>Usage: %1
       %1 --reading [--json] [--] FIRST LAST
       %1 --compare [--json] [--number N] [--surname LAST] [--] [NAME...]
       %1 --help
       %1 --version

Rurudez gives a numerology reading of a pet from its first name and its
surname. Started without arguments, it opens its window.

  --reading FIRST LAST  Print the reading of the two names as Copy Reading
                        gives it, without opening a window, and exit.
                        Quote a name that holds blanks; put -- before
                        the names when one starts with a dash.
  --json                With --reading: print the reading as JSON; every
                        field is described in rurudez(1).
  --compare [NAME...]   Print each candidate first name with its number
                        and keywords, tab-separated, one a line; without
                        names, read them from standard input, one a line.
                        With --json: one object with every candidate.
  --number N            With --compare: only the names whose number is N
                        (1 to 9, 11 or 22).
  --surname LAST        With --compare: the surname's number and keywords
                        as well.
  -h, --help            Print this help and exit.
  -v, --version         Print the program&apos;s name and version and exit.

The window also takes the options every Qt program takes, such as
-style Fusion or -platform wayland.
</source>
        <translation>Aufruf: %1
        %1 --reading [--json] [--] VORNAME NACHNAME
        %1 --compare [--json] [--number N] [--surname NACHNAME]
                     [--] [NAME...]
        %1 --help
        %1 --version

Rurudez erstellt eine numerologische Deutung eines Haustiers aus seinem
Vornamen und seinem Nachnamen. Ohne Argumente gestartet, öffnet es sein
Fenster.

  --reading VORNAME NACHNAME
                        Die Deutung der beiden Namen so ausgeben, wie
                        „Deutung kopieren“ sie liefert, ohne ein Fenster zu
                        öffnen, und beenden. Einen Namen mit Leerzeichen in
                        Anführungszeichen setzen; -- vor die Namen setzen,
                        wenn einer mit einem Bindestrich beginnt.
  --json                Mit --reading: die Deutung als JSON ausgeben (auf
                        Englisch); alle Felder sind in rurudez(1)
                        beschrieben.
  --compare [NAME...]   Jeden Vornamen mit seiner Zahl und seinen
                        Stichwörtern ausgeben, durch Tabulatoren getrennt,
                        einen pro Zeile; ohne Namen werden sie zeilenweise
                        von der Standardeingabe gelesen. Mit --json: ein
                        Objekt mit allen Namen.
  --number N            Mit --compare: nur die Namen mit der Zahl N
                        (1 bis 9, 11 oder 22).
  --surname NACHNAME    Mit --compare: auch Zahl und Stichwörter des
                        Nachnamens.
  -h, --help            Diese Hilfe ausgeben und beenden.
  -v, --version         Name und Version des Programms ausgeben und beenden.

Das Fenster nimmt auch die Optionen jedes Qt-Programms an, etwa
-style Fusion oder -platform wayland. Das Handbuch rurudez(1) gibt es nur
auf Englisch.
</translation>
    </message>
    <message>
        <source>--json goes with --reading FIRST LAST.</source>
        <translation>--json gehört zu --reading VORNAME NACHNAME.</translation>
    </message>
    <message>
        <source>names are read with --reading: %1 --reading FIRST LAST</source>
        <translation>Namen werden mit --reading gelesen: %1 --reading VORNAME NACHNAME</translation>
    </message>
    <message>
        <source>--reading needs the first name and the last name, as two arguments.</source>
        <translation>--reading braucht den Vornamen und den Nachnamen als zwei Argumente.</translation>
    </message>
    <message>
        <source>--number and --surname go with --compare, and --compare goes without --reading.</source>
        <translation>--number und --surname gehören zu --compare, und --compare steht ohne --reading.</translation>
    </message>
    <message>
        <source>--number takes a name number: 1 to 9, 11 or 22, not &quot;%1&quot;.</source>
        <translation>--number nimmt eine Namenszahl: 1 bis 9, 11 oder 22, nicht „%1“.</translation>
    </message>
    <message>
        <source>Surname: %1, number %2, keywords %3
</source>
        <translation>Nachname: %1, Zahl %2, Stichwörter %3
</translation>
    </message>
    <message>
        <source>Name	Number	Keywords
</source>
        <translation>Name	Zahl	Stichwörter
</translation>
    </message>
</context>
<context>
    <name>frmCompare</name>
    <message>
        <source>Compare Names</source>
        <translation>Namen vergleichen</translation>
    </message>
    <message>
        <source>%1: number %2, %3</source>
        <translation>%1: Zahl %2, %3</translation>
    </message>
    <message>
        <source>All: 1 name</source>
        <translation>Alle: 1 Name</translation>
    </message>
    <message>
        <source>All: %1 names</source>
        <translation>Alle: %1 Namen</translation>
    </message>
    <message>
        <source>%1: 1 name</source>
        <translation>%1: 1 Name</translation>
    </message>
    <message>
        <source>%1: %2 names</source>
        <translation>%1: %2 Namen</translation>
    </message>
    <message>
        <source>The names could not be saved as %1: %2</source>
        <translation>Die Namen konnten nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>

The file that was there is unchanged.</source>
        <translation>

Die vorhandene Datei ist unverändert.</translation>
    </message>
    <message>
        <source>A Name Can Accept Text Only</source>
        <translation>Ein Name nimmt nur die Buchstaben A bis Z an (ohne Umlaute und ß)</translation>
    </message>
    <message>
        <source>&amp;First names, one a line:</source>
        <translation>&amp;Vornamen, einer pro Zeile:</translation>
    </message>
    <message>
        <source>Add Popular &amp;Pet Names</source>
        <translation>&amp;Tiernamen vorschlagen</translation>
    </message>
    <message>
        <source>Last Name Can Accept Text Only</source>
        <translation>Der Nachname nimmt nur die Buchstaben A bis Z an (ohne Umlaute und ß)</translation>
    </message>
    <message>
        <source>&amp;Surname:</source>
        <translation>&amp;Nachname:</translation>
    </message>
    <message>
        <source>Show the &amp;number:</source>
        <translation>&amp;Zahl zeigen:</translation>
    </message>
    <message>
        <source>Compared names</source>
        <translation>Verglichene Namen</translation>
    </message>
    <message>
        <source>&amp;Use This Name</source>
        <translation>Namen ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Save &amp;as CSV...</source>
        <translation>Als CSV &amp;speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>&amp;Ordnen nach:</translation>
    </message>
    <message>
        <source>Order given</source>
        <translation>Eingegebene Reihenfolge</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Number, lowest first</source>
        <translation>Zahl, kleinste zuerst</translation>
    </message>
    <message>
        <source>Number, highest first</source>
        <translation>Zahl, größte zuerst</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
</context>
<context>
    <name>DesktopModule</name>
    <message>
        <source>%1 is missing; looked for %2</source>
        <translation>%1 fehlt; gesucht wurde in %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the places looked in</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>cannot find where the program lies, so the window cannot be opened.</source>
        <translation>der Ort des Programms ist nicht zu finden, daher kann das Fenster nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>cannot open the window: %1</source>
        <translation>das Fenster kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>LockPlace</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>NameBox</name>
    <message>
        <source>A name can be at most 32,767 characters long.</source>
        <translation>Ein Name darf höchstens 32.767 Zeichen lang sein.</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>the printing library cannot be found.</source>
        <translation>die Druckbibliothek ist nicht zu finden.</translation>
    </message>
    <message>
        <source>the printing library %1 is missing.</source>
        <translation>die Druckbibliothek %1 fehlt.</translation>
    </message>
    <message>
        <source>the printing library could not be loaded: %1</source>
        <translation>die Druckbibliothek konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Leader, Ambitious, Independent</source>
        <translation>Anführer, ehrgeizig, unabhängig</translation>
    </message>
    <message>
        <source>This pet will not need anyone to lead him. He will be happy on his own and will always find new ways to satisfy his curiosity. He will be impulsive and will love to be the centre of attention and in charge of everything. He will be hard to train.</source>
        <translation>Dieses Tier braucht niemanden, der es führt. Es ist gern für sich und findet immer neue Wege, seine Neugier zu stillen. Es ist impulsiv, steht gern im Mittelpunkt und hat gern überall das Sagen. Es lässt sich nur schwer erziehen.</translation>
    </message>
    <message>
        <source>Loving, Peaceful, Thoughtful</source>
        <translation>Liebevoll, friedlich, rücksichtsvoll</translation>
    </message>
    <message>
        <source>This pet will be the loving and gentle kinds. He will need peace and harmony around him to be happy. He will bond easily with other pets and will love going outdoors. He will be calm and laid back. He will not like to be fussed over.</source>
        <translation>Dieses Tier ist von der liebevollen, sanften Sorte. Es braucht Ruhe und Harmonie um sich, um glücklich zu sein. Es schließt leicht Freundschaft mit anderen Tieren und ist gern draußen. Es ist ruhig und gelassen. Viel Aufhebens um sich mag es nicht.</translation>
    </message>
    <message>
        <source>Outgoing, Happy, Cheerful</source>
        <translation>Kontaktfreudig, glücklich, fröhlich</translation>
    </message>
    <message>
        <source>This pet is full of life and enthusiastic about life. He will dislike being put into a routine and will be very hard to discipline. He will be full of energy and vigour from morning till night. He will be a lovable companion. He will love going out with his owner.</source>
        <translation>Dieses Tier steckt voller Leben und Lebensfreude. Feste Abläufe mag es nicht, und Disziplin bringt man ihm nur schwer bei. Von morgens bis abends sprüht es vor Energie und Tatendrang. Es ist ein liebenswerter Gefährte und geht für sein Leben gern mit seinem Menschen nach draußen.</translation>
    </message>
    <message>
        <source>Hard Working, Practical, Rigid</source>
        <translation>Fleißig, praktisch, starr</translation>
    </message>
    <message>
        <source>This pet will be difficult to handle as he will have a mind of his own. He will need to feel secure to be happy and will stay calm even in chaos. He will be disciplined and will keep a routine. He will dislike his owner missing any part of it.</source>
        <translation>Dieses Tier ist nicht leicht zu führen, denn es hat seinen eigenen Kopf. Um glücklich zu sein, muss es sich sicher fühlen, und selbst im Chaos bleibt es ruhig. Es ist diszipliniert und hält an festen Abläufen fest. Lässt sein Mensch davon etwas aus, passt ihm das gar nicht.</translation>
    </message>
    <message>
        <source>Bold, Daring, Restlessness</source>
        <translation>Kühn, wagemutig, Rastlosigkeit</translation>
    </message>
    <message>
        <source>This pet will be bold and fearless. He will enjoy everything that is done for him. He will love being groomed. He will be easily distracted. He will not be afraid of new things and will be keen to try everything. He will be adventurous. He may even wander off alone.</source>
        <translation>Dieses Tier ist kühn und furchtlos. Es genießt jede Zuwendung. Es liebt es, gepflegt zu werden. Es lässt sich leicht ablenken. Vor Neuem hat es keine Angst und will alles ausprobieren. Es ist abenteuerlustig. Es zieht vielleicht sogar allein los.</translation>
    </message>
    <message>
        <source>Warm, Caring, Comfort</source>
        <translation>Herzlich, fürsorglich, Geborgenheit</translation>
    </message>
    <message>
        <source>This pet is the kinds who is most likely to stay at home. He would rather lie on the rug by the fire than go out and explore the world. He will seek safety and comfort before any luxury that life can offer him. He will console others when they are down and will like to be consoled when he is down himself.</source>
        <translation>Dieses Tier bleibt am liebsten zu Hause. Es liegt lieber am Kamin auf dem Teppich, als die Welt zu erkunden. Sicherheit und Geborgenheit sind ihm wichtiger als jeder Luxus. Es tröstet andere, wenn sie traurig sind, und lässt sich gern trösten, wenn es selbst traurig ist.</translation>
    </message>
    <message>
        <source>Aloof, Observe, Discover</source>
        <translation>Distanziert, beobachten, entdecken</translation>
    </message>
    <message>
        <source>This pet will be a thinker. He will look down on others who fall short of his high standards. He will always observe carefully before he acts. He will love to discover new things around him.</source>
        <translation>Dieses Tier ist ein Denker. Auf andere, die seinen hohen Ansprüchen nicht genügen, sieht es herab. Bevor es handelt, beobachtet es immer genau. Es liebt es, Neues in seiner Umgebung zu entdecken.</translation>
    </message>
    <message>
        <source>Decisive, Forceful, Control</source>
        <translation>Entschlossen, durchsetzungsstark, Kontrolle</translation>
    </message>
    <message>
        <source>This pet will seek to have control over everyone around him. He will know what he wants and will let no one stand in his way. He can be trained to reach high goals in life. He will prefer to be alone and will play only when he is in the mood for it.</source>
        <translation>Dieses Tier will alle um sich herum im Griff haben. Es weiß, was es will, und lässt sich von niemandem aufhalten. Mit Erziehung erreicht es hohe Ziele im Leben. Es ist lieber allein und spielt nur, wenn ihm danach ist.</translation>
    </message>
    <message>
        <source>Dream, Imagination, Intuitive</source>
        <translation>Traum, Fantasie, intuitiv</translation>
    </message>
    <message>
        <source>This pet will be intuitive and understanding. He will understand everything that goes on around him. He will be a dreamer who may sleep and dream all day long. He will know what his owner is thinking even before the owner does, and he will catch on to things easily.</source>
        <translation>Dieses Tier ist einfühlsam und verständnisvoll. Es versteht alles, was in seiner Umgebung geschieht. Es ist ein Träumer, der vielleicht den ganzen Tag schläft und träumt. Es weiß, was sein Mensch denkt, noch bevor dieser es selbst weiß, und es begreift schnell.</translation>
    </message>
    <message>
        <source>Hyper active, Magnetic, Impractical</source>
        <translation>Überaktiv, anziehend, unpraktisch</translation>
    </message>
    <message>
        <source>This pet may live in his own world. He will be too high-strung to listen or obey. He will act first and think later. He will have a charm about him that makes people grow very attached to him.</source>
        <translation>Dieses Tier lebt vielleicht in seiner eigenen Welt. Es ist zu aufgedreht, um zuzuhören oder zu gehorchen. Es handelt zuerst und denkt danach. Es hat einen Charme, mit dem es die Menschen schnell für sich einnimmt.</translation>
    </message>
    <message>
        <source>Practical, Sensible, Mission</source>
        <translation>Praktisch, vernünftig, Mission</translation>
    </message>
    <message>
        <source>This pet has his goals clearly laid out in front of him. He will be very practical and particular about how things are done. He will not accept a refusal. He will have pleasing manners and will always get his way.</source>
        <translation>Dieses Tier hat seine Ziele klar vor Augen. Es ist sehr praktisch veranlagt und legt großen Wert darauf, wie etwas gemacht wird. Ein Nein lässt es nicht gelten. Es hat gewinnende Manieren und setzt sich immer durch.</translation>
    </message>
</context>
<context>
    <name>ReadingCard</name>
    <message>
        <source> (%1 more letter)</source>
        <translation> (%1 weiterer Buchstabe)</translation>
    </message>
    <message>
        <source> (%1 more letters)</source>
        <translation> (%1 weitere Buchstaben)</translation>
    </message>
    <message>
        <source>Your pet&apos;s numerology reading</source>
        <translation>Die numerologische Deutung Ihres Tieres</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>Bedeutung</translation>
    </message>
</context>
<context>
    <name>ReadingDialogs</name>
    <message>
        <source>Save Reading As</source>
        <translation>Deutung speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Save Names As</source>
        <translation>Namen speichern unter</translation>
    </message>
    <message>
        <source>pet names</source>
        <translation>Tiernamen</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>The document could not be drawn.</source>
        <translation>Das Dokument konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Pet numerology reading</source>
        <translation>Numerologische Deutung für Haustiere</translation>
    </message>
</context>
<context>
    <name>ReadingPrint</name>
    <message>
        <source>printing is not available in this program.</source>
        <translation>Drucken ist in diesem Programm nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>ReadingPrinter</name>
    <message>
        <source>Print Reading</source>
        <translation>Deutung drucken</translation>
    </message>
</context>
<context>
    <name>ReadingReport</name>
    <message>
        <source>Please Enter First Name</source>
        <translation>Bitte geben Sie den Vornamen ein</translation>
    </message>
    <message>
        <source>Please Enter Last Name</source>
        <translation>Bitte geben Sie den Nachnamen ein</translation>
    </message>
    <message>
        <source>No Reading</source>
        <translation>Keine Deutung</translation>
    </message>
    <message>
        <source>This name holds no letter from A to Z, so it has no name number and no reading.</source>
        <translation>Dieser Name enthält keinen Buchstaben von A bis Z, daher hat er keine Namenszahl und keine Deutung.</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Pet numerology reading</source>
        <translation>Numerologische Deutung für Haustiere</translation>
    </message>
    <message>
        <source>%1 - pet numerology reading</source>
        <translation>%1 – numerologische Deutung</translation>
    </message>
    <message>
        <source>Working: %1</source>
        <translation>Berechnung: %1</translation>
    </message>
    <message>
        <source>First name: %1</source>
        <translation>Vorname: %1</translation>
    </message>
    <message>
        <source>Last name: %1</source>
        <translation>Nachname: %1</translation>
    </message>
    <message>
        <source>Number: %1</source>
        <translation>Zahl: %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Stichwörter: %1</translation>
    </message>
    <message>
        <source>Interpretation: %1</source>
        <translation>Bedeutung: %1</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 cannot be locked</source>
        <translation>%1 lässt sich nicht sperren</translation>
    </message>
    <message>
        <source>%1: no place for the lock that keeps the program to one window (%2); starting without it</source>
        <translation>%1: kein Ort für die Sperre, die das Programm bei einem Fenster hält (%2); Start ohne sie</translation>
    </message>
    <message>
        <source>no home folder</source>
        <translation>kein Benutzerordner</translation>
    </message>
</context>
<context>
    <name>TrustedModule</name>
    <message>
        <source>not a library</source>
        <translation>keine Bibliothek</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>unvollständig</translation>
    </message>
    <message>
        <source>the folder %1: %2</source>
        <translation>der Ordner %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 is owned by another user</source>
        <translation>der Ordner %1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the folder %1 is writable by other users</source>
        <translation>der Ordner %1 ist für andere Benutzer beschreibbar</translation>
    </message>
    <message>
        <source>not a library for this computer</source>
        <translation>keine Bibliothek für diesen Computer</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>owned by another user</source>
        <translation>gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>writable by other users</source>
        <translation>für andere Benutzer beschreibbar</translation>
    </message>
    <message>
        <source>has no entry %1</source>
        <translation>hat keinen Einsprungpunkt %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file and what is wrong with it</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>WorkingText</name>
    <message>
        <source>blank</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>No letter from A to Z counts, so the number is %1.</source>
        <translation>Kein Buchstabe von A bis Z zählt, daher ist die Zahl %1.</translation>
    </message>
    <message>
        <source>%1 more letter</source>
        <translation>%1 weiterer Buchstabe</translation>
    </message>
    <message>
        <source>%1 more letters</source>
        <translation>%1 weitere Buchstaben</translation>
    </message>
    <message>
        <source>, kept as a master number.</source>
        <translation>, bleibt als Meisterzahl erhalten.</translation>
    </message>
    <message>
        <source>Left out at the 32,767 limit: %1.</source>
        <translation>Über die Grenze der Summe von 32.767 hinaus nicht gezählt: %1.</translation>
    </message>
    <message>
        <source>%1 letter</source>
        <translation>%1 Buchstabe</translation>
    </message>
    <message>
        <source>%1 letters</source>
        <translation>%1 Buchstaben</translation>
    </message>
    <message>
        <source>%1, %2 = %3</source>
        <comment>the working so far, then a digit sum</comment>
        <translation>%1; %2 = %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of characters, then one more</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, and %2 more</source>
        <comment>a list of characters, then how many more</comment>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <translation>Nicht gezählt: %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Rurudez icon</source>
        <translation>Rurudez-Symbol</translation>
    </message>
    <message>
        <source>Rurudez lets you know about your pet&apos;s inherent characteristics based on numerology.</source>
        <translation>Rurudez zeigt Ihnen die angeborenen Eigenschaften Ihres Tieres nach der Numerologie.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause: Verdienen Sie online Geld mit Ihrem eigenen Internetgeschäft. Holen Sie sich dieses Programm mit Ihrer Marke für Ihre Website.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Besuchen Sie %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Name number %1. Keywords: %2. Interpretation: %3</source>
        <translation>Namenszahl %1. Stichwörter: %2. Bedeutung: %3</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Reading</source>
        <translation>&amp;Deutung kopieren</translation>
    </message>
    <message>
        <source>The reading could not be saved as %1: %2</source>
        <translation>Die Deutung konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>Die Deutung konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The reading could not be printed: %1</source>
        <translation>Die Deutung konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save Reading As...</source>
        <translation>Deutung &amp;speichern unter…</translation>
    </message>
    <message>
        <source>&amp;Print Reading...</source>
        <translation>Deutung d&amp;rucken…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Uns online &amp;besuchen</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Über das &amp;Programm</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details. Click Here for more info on co-branding.</source>
        <translation>Dieses Programm mit Ihrer Marke: mehr Kundenbindung und Besucher für Ihre Website. Hier könnten Name und Link Ihrer Website stehen. Details unter „Hilfe“. Mehr zum Co-Branding: hier klicken.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Starten Sie Ihr eigenes Internetgeschäft und verdienen Sie online Geld. Holen Sie sich dieses Programm mit Ihrer eigenen Marke für Ihre Website. Hier klicken für mehr.</translation>
    </message>
    <message>
        <source>Input page</source>
        <translation>Eingabeseite</translation>
    </message>
    <message>
        <source>&amp;Get My Pet&apos;s Numerology Reading</source>
        <translation>&amp;Numerologische Deutung zeigen</translation>
    </message>
    <message>
        <source>Get My Pet&apos;s Numerology Reading</source>
        <translation>Numerologische Deutung zeigen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Last Name Can Accept Text Only</source>
        <translation>Der Nachname kann nur die Buchstaben A bis Z enthalten. Schreiben Sie ä, ö, ü und ß als ae, oe, ue und ss und Buchstaben mit Akzent ohne ihn (é als e); Leerzeichen, Bindestriche und Ziffern sind nicht möglich.</translation>
    </message>
    <message>
        <source>First Name Can Accept Text Only</source>
        <translation>Der Vorname kann nur die Buchstaben A bis Z enthalten. Schreiben Sie ä, ö, ü und ß als ae, oe, ue und ss und Buchstaben mit Akzent ohne ihn (é als e); Leerzeichen, Bindestriche und Ziffern sind nicht möglich.</translation>
    </message>
    <message>
        <source>Enter Your Pet&apos;s Surname (Your Family Name)</source>
        <translation>Nachname Ihres Tieres (Ihr Familienname)</translation>
    </message>
    <message>
        <source>Enter Your Pet&apos;s First Name</source>
        <translation>Vorname Ihres Tieres</translation>
    </message>
    <message>
        <source>Know more about what kind of person you pet is. Rurudez lets you know about your pet&apos;s inherent characteristics based on numerology.</source>
        <translation>Erfahren Sie, was für ein Wesen Ihr Tier hat: Rurudez zeigt Ihnen seine angeborenen Eigenschaften nach der Numerologie.</translation>
    </message>
    <message>
        <source>Result page</source>
        <translation>Ergebnisseite</translation>
    </message>
    <message>
        <source>Reading commands</source>
        <translation>Befehle zur Deutung</translation>
    </message>
    <message>
        <source>Interpretation of First Name</source>
        <translation>Bedeutung des Vornamens</translation>
    </message>
    <message>
        <source>Interpretation of Last Name</source>
        <translation>Bedeutung des Nachnamens</translation>
    </message>
    <message>
        <source>Interpretation tabs</source>
        <translation>Registerkarten der Bedeutung</translation>
    </message>
    <message>
        <source>&amp;Do It Once Again</source>
        <translation>Noch &amp;einmal</translation>
    </message>
    <message>
        <source>Do It Once Again</source>
        <translation>Noch einmal</translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>First name number</source>
        <translation>Zahl des Vornamens</translation>
    </message>
    <message>
        <source>First name keywords</source>
        <translation>Stichwörter des Vornamens</translation>
    </message>
    <message>
        <source>First name interpretation</source>
        <translation>Bedeutung des Vornamens</translation>
    </message>
    <message>
        <source>Surname number</source>
        <translation>Zahl des Nachnamens</translation>
    </message>
    <message>
        <source>Surname keywords</source>
        <translation>Stichwörter des Nachnamens</translation>
    </message>
    <message>
        <source>Surname interpretation</source>
        <translation>Bedeutung des Nachnamens</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>Die vorhandene Datei ist unverändert.</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Forum. Click Here To Visit %1 Now.</source>
        <translation>Das beliebteste Mystik-Forum im Netz. Besuchen Sie %1 noch heute.</translation>
    </message>
    <message>
        <source>&amp;Compare Names...</source>
        <translation>Namen &amp;vergleichen...</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Programs like this one can only be made and kept up with your support. %1 is best supported by your regular visits and by taking part in its discussions and other activities.</source>
        <translation>Programme wie dieses gibt es nur mit Ihrer Unterstützung. Am besten helfen Sie %1, indem Sie regelmäßig vorbeischauen und bei Diskussionen und Aktionen mitmachen.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and support it by taking part in its discussions and activities. Without your regular visits we cannot support and maintain programs like this one.</source>
        <translation>Besuchen Sie %1 regelmäßig und machen Sie bei Diskussionen und Aktionen mit. Ohne Ihre Besuche können wir Programme wie dieses nicht pflegen.</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum. Your regular visits help it to develop and maintain this program.</source>
        <translation>%1 ist ein kostenloses Diskussionsforum im Netz. Ihre regelmäßigen Besuche helfen, dieses Programm zu pflegen und weiterzuentwickeln.</translation>
    </message>
    <message>
        <source>%1 needs your help! Visit it regularly and take part in its discussions and activities: that helps us maintain and develop more programs for you.</source>
        <translation>%1 braucht Ihre Hilfe! Schauen Sie regelmäßig vorbei und machen Sie mit: So können wir weitere Programme für Sie pflegen und entwickeln.</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie zwei verschiedene E-Mail-Adressen ein</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf kein Leerzeichen enthalten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Besuchen Sie jetzt %1</translation>
    </message>
    <message>
        <source>Rurudez icon</source>
        <translation>Rurudez-Symbol</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Einem Freund empfehlen</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Jetzt &amp;empfehlen</translation>
    </message>
    <message>
        <source>Refer A Friend Now</source>
        <translation>Jetzt empfehlen</translation>
    </message>
    <message>
        <source>Download Vizirureraze</source>
        <translation>Vizirureraze herunterladen</translation>
    </message>
    <message>
        <source>Enjoyed Rurudez? Then try our other programs as well!

Vizirureraze started with a single program and has grown into a large collection covering astrology, psychic topics, tarot, numerology and the occult.

Every program of the suite is simple, fun and informative. Try them today and share the experience with your friends and family.</source>
        <translation>Hat Ihnen Rurudez gefallen? Dann probieren Sie auch unsere anderen Programme aus!

Vizirureraze begann mit einem einzigen Programm und ist zu einer großen Sammlung zu Astrologie, Übersinnlichem, Tarot, Numerologie und Okkultem gewachsen.

Jedes Programm der Reihe ist einfach, unterhaltsam und lehrreich. Probieren Sie sie noch heute aus und teilen Sie die Erfahrung mit Freunden und Familie.</translation>
    </message>
    <message>
        <source>Click Here To Visit Vizirureraze</source>
        <translation>Vizirureraze besuchen</translation>
    </message>
</context>
<context>
    <name>modHelp</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>Für dieses Programm gibt es vielleicht ein Update.</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Möchten Sie nach einem Update suchen?</translation>
    </message>
</context>
<context>
    <name>modMain</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name Ihres Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse Ihres Freundes</translation>
    </message>
    <message>
        <source>Your name is too long to send. Please shorten it and try again.</source>
        <translation>Ihr Name ist zu lang zum Senden. Bitte kürzen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your e-mail address is too long to send. Please shorten it and try again.</source>
        <translation>Ihre E-Mail-Adresse ist zu lang zum Senden. Bitte kürzen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The message is too long to send. Please shorten it and try again.</source>
        <translation>Die Nachricht ist zu lang zum Senden. Bitte kürzen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your friend&apos;s name is too long to send. Please shorten it and try again.</source>
        <translation>Der Name Ihres Freundes ist zu lang zum Senden. Bitte kürzen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your friend&apos;s e-mail address is too long to send. Please shorten it and try again.</source>
        <translation>Die E-Mail-Adresse Ihres Freundes ist zu lang zum Senden. Bitte kürzen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The referral is too long to send. Please shorten it and try again.</source>
        <translation>Die Empfehlung ist zu lang zum Senden. Bitte kürzen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen Ihres Freundes ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte geben Sie die E-Mail-Adresse Ihres Freundes ein</translation>
    </message>
</context>
</TS>
