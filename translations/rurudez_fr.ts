<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CandidateList</name>
    <message>
        <source>A name can be at most 32,767 characters long.</source>
        <translation>Un nom ne peut pas dépasser 32 767 caractères.</translation>
    </message>
    <message>
        <source>A list can hold at most 100,000 names.</source>
        <translation>Une liste ne peut pas contenir plus de 100 000 noms.</translation>
    </message>
</context>
<context>
    <name>CandidateModel</name>
    <message>
        <source>number %1</source>
        <translation>nombre %1</translation>
    </message>
    <message>
        <source>keywords %1</source>
        <translation>mots-clés %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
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
        <translation>Utilisation&#xa0;: %1
              %1 --reading [--json] [--] PRÉNOM NOM
              %1 --compare [--json] [--number N] [--surname NOM]
                           [--] [PRÉNOM...]
              %1 --help
              %1 --version

Rurudez donne une lecture numérologique d’un animal à partir de son prénom
et de son nom de famille. Lancé sans argument, il ouvre sa fenêtre.

  --reading PRÉNOM NOM  Afficher la lecture des deux noms telle que la donne
                        «&#x202f;Copier la lecture&#x202f;», sans ouvrir de fenêtre, puis
                        quitter. Mettre entre guillemets un nom qui contient
                        des espaces&#x202f;; placer -- devant les noms quand l’un
                        commence par un tiret.
  --json                Avec --reading&#xa0;: afficher la lecture en JSON (en
                        anglais)&#x202f;; chaque champ est décrit dans rurudez(1).
  --compare [PRÉNOM...] Afficher chaque prénom avec son nombre et ses
                        mots-clés, séparés par des tabulations, un par
                        ligne&#x202f;; sans prénoms, les lire sur l’entrée
                        standard, un par ligne. Avec --json&#xa0;: un objet
                        avec tous les prénoms.
  --number N            Avec --compare&#xa0;: seulement les prénoms dont le
                        nombre est N (1 à 9, 11 ou 22).
  --surname NOM         Avec --compare&#xa0;: aussi le nombre et les mots-clés
                        du nom de famille.
  -h, --help            Afficher cette aide et quitter.
  -v, --version         Afficher le nom et la version du logiciel et quitter.

La fenêtre accepte aussi les options de tout programme Qt, comme
-style Fusion ou -platform wayland. Le manuel rurudez(1) n’existe qu’en
anglais.
</translation>
    </message>
    <message>
        <source>--json goes with --reading FIRST LAST.</source>
        <translation>--json s’utilise avec --reading PRÉNOM NOM.</translation>
    </message>
    <message>
        <source>names are read with --reading: %1 --reading FIRST LAST</source>
        <translation>les noms se donnent avec --reading&#xa0;: %1 --reading PRÉNOM NOM</translation>
    </message>
    <message>
        <source>--reading needs the first name and the last name, as two arguments.</source>
        <translation>--reading attend le prénom et le nom de famille, en deux arguments.</translation>
    </message>
    <message>
        <source>--number and --surname go with --compare, and --compare goes without --reading.</source>
        <translation>--number et --surname vont avec --compare, et --compare va sans --reading.</translation>
    </message>
    <message>
        <source>--number takes a name number: 1 to 9, 11 or 22, not &quot;%1&quot;.</source>
        <translation>--number prend un nombre du nom : 1 à 9, 11 ou 22, pas « %1 ».</translation>
    </message>
    <message>
        <source>Surname: %1, number %2, keywords %3
</source>
        <translation>Nom de famille : %1, nombre %2, mots-clés %3
</translation>
    </message>
    <message>
        <source>Name	Number	Keywords
</source>
        <translation>Nom	Nombre	Mots-clés
</translation>
    </message>
</context>
<context>
    <name>frmCompare</name>
    <message>
        <source>Compare Names</source>
        <translation>Comparer des noms</translation>
    </message>
    <message>
        <source>%1: number %2, %3</source>
        <translation>%1 : nombre %2, %3</translation>
    </message>
    <message>
        <source>All: 1 name</source>
        <translation>Tous : 1 nom</translation>
    </message>
    <message>
        <source>All: %1 names</source>
        <translation>Tous : %1 noms</translation>
    </message>
    <message>
        <source>%1: 1 name</source>
        <translation>%1 : 1 nom</translation>
    </message>
    <message>
        <source>%1: %2 names</source>
        <translation>%1 : %2 noms</translation>
    </message>
    <message>
        <source>The names could not be saved as %1: %2</source>
        <translation>Les noms n'ont pas pu être enregistrés sous %1 : %2</translation>
    </message>
    <message>
        <source>

The file that was there is unchanged.</source>
        <translation>

Le fichier existant n'a pas été modifié.</translation>
    </message>
    <message>
        <source>A Name Can Accept Text Only</source>
        <translation>Un nom n'accepte que les lettres A à Z (sans accents)</translation>
    </message>
    <message>
        <source>&amp;First names, one a line:</source>
        <translation>&amp;Prénoms, un par ligne :</translation>
    </message>
    <message>
        <source>Add Popular &amp;Pet Names</source>
        <translation>&amp;Suggérer des noms</translation>
    </message>
    <message>
        <source>Last Name Can Accept Text Only</source>
        <translation>Le nom de famille n'accepte que les lettres A à Z (sans accents)</translation>
    </message>
    <message>
        <source>&amp;Surname:</source>
        <translation>&amp;Nom de famille :</translation>
    </message>
    <message>
        <source>Show the &amp;number:</source>
        <translation>Afficher le n&amp;ombre :</translation>
    </message>
    <message>
        <source>Compared names</source>
        <translation>Noms comparés</translation>
    </message>
    <message>
        <source>&amp;Use This Name</source>
        <translation>&amp;Utiliser ce nom</translation>
    </message>
    <message>
        <source>Save &amp;as CSV...</source>
        <translation>Enregistrer en &amp;CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>&amp;Trier par :</translation>
    </message>
    <message>
        <source>Order given</source>
        <translation>Ordre donné</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Number, lowest first</source>
        <translation>Nombre, croissant</translation>
    </message>
    <message>
        <source>Number, highest first</source>
        <translation>Nombre, décroissant</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
</context>
<context>
    <name>DesktopModule</name>
    <message>
        <source>%1 is missing; looked for %2</source>
        <translation>%1 est absent&#x202f;; cherché dans %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the places looked in</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>cannot find where the program lies, so the window cannot be opened.</source>
        <translation>impossible de trouver l’emplacement du logiciel&#xa0;: la fenêtre ne peut pas s’ouvrir.</translation>
    </message>
    <message>
        <source>cannot open the window: %1</source>
        <translation>impossible d’ouvrir la fenêtre&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LockPlace</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>NameBox</name>
    <message>
        <source>A name can be at most 32,767 characters long.</source>
        <translation>Un nom ne peut pas dépasser 32&#xa0;767 caractères.</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>the printing library cannot be found.</source>
        <translation>la bibliothèque d’impression est introuvable.</translation>
    </message>
    <message>
        <source>the printing library %1 is missing.</source>
        <translation>la bibliothèque d’impression %1 est absente.</translation>
    </message>
    <message>
        <source>the printing library could not be loaded: %1</source>
        <translation>la bibliothèque d’impression n’a pas pu être chargée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Leader, Ambitious, Independent</source>
        <translation>Meneur, ambitieux, indépendant</translation>
    </message>
    <message>
        <source>This pet will not need anyone to lead him. He will be happy on his own and will always find new ways to satisfy his curiosity. He will be impulsive and will love to be the centre of attention and in charge of everything. He will be hard to train.</source>
        <translation>Cet animal n’aura besoin de personne pour le guider. Il sera heureux seul et trouvera toujours de nouveaux moyens de satisfaire sa curiosité. Il sera impulsif, adorera être au centre de l’attention et tout diriger. Il sera difficile à dresser.</translation>
    </message>
    <message>
        <source>Loving, Peaceful, Thoughtful</source>
        <translation>Affectueux, paisible, attentionné</translation>
    </message>
    <message>
        <source>This pet will be the loving and gentle kinds. He will need peace and harmony around him to be happy. He will bond easily with other pets and will love going outdoors. He will be calm and laid back. He will not like to be fussed over.</source>
        <translation>Cet animal sera du genre tendre et doux. Il aura besoin de paix et d’harmonie autour de lui pour être heureux. Il se liera facilement avec d’autres animaux et adorera sortir. Il sera calme et décontracté. Il n’aimera pas qu’on le dorlote trop.</translation>
    </message>
    <message>
        <source>Outgoing, Happy, Cheerful</source>
        <translation>Sociable, heureux, enjoué</translation>
    </message>
    <message>
        <source>This pet is full of life and enthusiastic about life. He will dislike being put into a routine and will be very hard to discipline. He will be full of energy and vigour from morning till night. He will be a lovable companion. He will love going out with his owner.</source>
        <translation>Cet animal déborde de vitalité et croque la vie à pleines dents. Il n’aimera pas la routine et sera très difficile à discipliner. Il sera plein d’énergie et de vigueur du matin au soir. Ce sera un compagnon adorable. Il adorera sortir avec son maître.</translation>
    </message>
    <message>
        <source>Hard Working, Practical, Rigid</source>
        <translation>Travailleur, pragmatique, rigide</translation>
    </message>
    <message>
        <source>This pet will be difficult to handle as he will have a mind of his own. He will need to feel secure to be happy and will stay calm even in chaos. He will be disciplined and will keep a routine. He will dislike his owner missing any part of it.</source>
        <translation>Cet animal sera difficile à mener, car il n’en fera qu’à sa tête. Il aura besoin de se sentir en sécurité pour être heureux et restera calme même dans le chaos. Il sera discipliné et tiendra à sa routine. Il n’aimera pas que son maître en saute la moindre étape.</translation>
    </message>
    <message>
        <source>Bold, Daring, Restlessness</source>
        <translation>Hardi, audacieux, agitation</translation>
    </message>
    <message>
        <source>This pet will be bold and fearless. He will enjoy everything that is done for him. He will love being groomed. He will be easily distracted. He will not be afraid of new things and will be keen to try everything. He will be adventurous. He may even wander off alone.</source>
        <translation>Cet animal sera hardi et intrépide. Il appréciera tout ce que l’on fera pour lui. Il adorera qu’on le toilette. Il se laissera facilement distraire. La nouveauté ne lui fera pas peur et il voudra tout essayer. Il sera aventureux. Il pourrait même partir seul à l’aventure.</translation>
    </message>
    <message>
        <source>Warm, Caring, Comfort</source>
        <translation>Chaleureux, bienveillant, confort</translation>
    </message>
    <message>
        <source>This pet is the kinds who is most likely to stay at home. He would rather lie on the rug by the fire than go out and explore the world. He will seek safety and comfort before any luxury that life can offer him. He will console others when they are down and will like to be consoled when he is down himself.</source>
        <translation>Cet animal est du genre à rester à la maison. Il préfère s’allonger sur le tapis près du feu plutôt que de partir explorer le monde. Il recherchera la sécurité et le confort avant tout luxe que la vie peut lui offrir. Il consolera les autres quand ils ont le cafard et aimera être consolé quand il l’a lui-même.</translation>
    </message>
    <message>
        <source>Aloof, Observe, Discover</source>
        <translation>Distant, observer, découvrir</translation>
    </message>
    <message>
        <source>This pet will be a thinker. He will look down on others who fall short of his high standards. He will always observe carefully before he acts. He will love to discover new things around him.</source>
        <translation>Cet animal sera un penseur. Il regardera de haut ceux qui ne sont pas à la hauteur de ses exigences. Il observera toujours attentivement avant d’agir. Il adorera découvrir ce qui l’entoure.</translation>
    </message>
    <message>
        <source>Decisive, Forceful, Control</source>
        <translation>Décidé, énergique, contrôle</translation>
    </message>
    <message>
        <source>This pet will seek to have control over everyone around him. He will know what he wants and will let no one stand in his way. He can be trained to reach high goals in life. He will prefer to be alone and will play only when he is in the mood for it.</source>
        <translation>Cet animal cherchera à tout contrôler autour de lui. Il saura ce qu’il veut et ne laissera personne lui barrer la route. Bien dressé, il pourra viser très haut. Il préférera être seul et ne jouera que quand il en aura envie.</translation>
    </message>
    <message>
        <source>Dream, Imagination, Intuitive</source>
        <translation>Rêve, imagination, intuitif</translation>
    </message>
    <message>
        <source>This pet will be intuitive and understanding. He will understand everything that goes on around him. He will be a dreamer who may sleep and dream all day long. He will know what his owner is thinking even before the owner does, and he will catch on to things easily.</source>
        <translation>Cet animal sera intuitif et compréhensif. Il comprendra tout ce qui se passe autour de lui. Ce sera un rêveur, capable de dormir et de rêver toute la journée. Il saura ce que pense son maître avant même que celui-ci ne le sache, et il comprendra vite.</translation>
    </message>
    <message>
        <source>Hyper active, Magnetic, Impractical</source>
        <translation>Hyperactif, magnétique, peu pratique</translation>
    </message>
    <message>
        <source>This pet may live in his own world. He will be too high-strung to listen or obey. He will act first and think later. He will have a charm about him that makes people grow very attached to him.</source>
        <translation>Cet animal vit peut-être dans son propre monde. Il sera trop nerveux pour écouter ou obéir. Il agira d’abord et réfléchira ensuite. Il aura un charme irrésistible qui fera qu’on s’attachera vite à lui.</translation>
    </message>
    <message>
        <source>Practical, Sensible, Mission</source>
        <translation>Pragmatique, raisonnable, mission</translation>
    </message>
    <message>
        <source>This pet has his goals clearly laid out in front of him. He will be very practical and particular about how things are done. He will not accept a refusal. He will have pleasing manners and will always get his way.</source>
        <translation>Cet animal a ses objectifs bien en vue. Il aura un grand sens pratique et sera pointilleux sur la façon de faire les choses. Il n’acceptera aucun refus. Il aura des manières charmantes et obtiendra toujours ce qu’il veut.</translation>
    </message>
</context>
<context>
    <name>ReadingCard</name>
    <message>
        <source> (%1 more letter)</source>
        <translation> (%1 lettre de plus)</translation>
    </message>
    <message>
        <source> (%1 more letters)</source>
        <translation> (%1 lettres de plus)</translation>
    </message>
    <message>
        <source>Your pet&apos;s numerology reading</source>
        <translation>La lecture numérologique de votre animal</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>Interprétation</translation>
    </message>
</context>
<context>
    <name>ReadingDialogs</name>
    <message>
        <source>Save Reading As</source>
        <translation>Enregistrer la lecture sous</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save Names As</source>
        <translation>Enregistrer les noms sous</translation>
    </message>
    <message>
        <source>pet names</source>
        <translation>noms d'animaux</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>The document could not be drawn.</source>
        <translation>Le document n’a pas pu être généré.</translation>
    </message>
    <message>
        <source>Pet numerology reading</source>
        <translation>Lecture numérologique pour animaux</translation>
    </message>
</context>
<context>
    <name>ReadingPrint</name>
    <message>
        <source>printing is not available in this program.</source>
        <translation>l’impression n’est pas disponible dans ce logiciel.</translation>
    </message>
</context>
<context>
    <name>ReadingPrinter</name>
    <message>
        <source>Print Reading</source>
        <translation>Imprimer la lecture</translation>
    </message>
</context>
<context>
    <name>ReadingReport</name>
    <message>
        <source>Please Enter First Name</source>
        <translation>Veuillez saisir le prénom</translation>
    </message>
    <message>
        <source>Please Enter Last Name</source>
        <translation>Veuillez saisir le nom de famille</translation>
    </message>
    <message>
        <source>No Reading</source>
        <translation>Pas de lecture</translation>
    </message>
    <message>
        <source>This name holds no letter from A to Z, so it has no name number and no reading.</source>
        <translation>Ce nom ne contient aucune lettre de A à Z&#xa0;: il n’a donc ni nombre du nom ni lecture.</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Pet numerology reading</source>
        <translation>Lecture numérologique pour animaux</translation>
    </message>
    <message>
        <source>%1 - pet numerology reading</source>
        <translation>%1 – lecture numérologique</translation>
    </message>
    <message>
        <source>Working: %1</source>
        <translation>Calcul&#xa0;: %1</translation>
    </message>
    <message>
        <source>First name: %1</source>
        <translation>Prénom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Last name: %1</source>
        <translation>Nom de famille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Number: %1</source>
        <translation>Nombre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Mots-clés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Interpretation: %1</source>
        <translation>Interprétation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 cannot be locked</source>
        <translation>%1 ne peut pas être verrouillé</translation>
    </message>
    <message>
        <source>%1: no place for the lock that keeps the program to one window (%2); starting without it</source>
        <translation>%1&#xa0;: aucun emplacement pour le verrou qui limite le logiciel à une seule fenêtre (%2)&#x202f;; démarrage sans lui</translation>
    </message>
    <message>
        <source>no home folder</source>
        <translation>aucun dossier personnel</translation>
    </message>
</context>
<context>
    <name>TrustedModule</name>
    <message>
        <source>not a library</source>
        <translation>n’est pas une bibliothèque</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>tronqué</translation>
    </message>
    <message>
        <source>the folder %1: %2</source>
        <translation>le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>the folder %1 is owned by another user</source>
        <translation>le dossier %1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the folder %1 is writable by other users</source>
        <translation>le dossier %1 est modifiable par d’autres utilisateurs</translation>
    </message>
    <message>
        <source>not a library for this computer</source>
        <translation>n’est pas une bibliothèque pour cet ordinateur</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>owned by another user</source>
        <translation>appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>writable by other users</source>
        <translation>modifiable par d’autres utilisateurs</translation>
    </message>
    <message>
        <source>has no entry %1</source>
        <translation>n’a pas de point d’entrée %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file and what is wrong with it</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>WorkingText</name>
    <message>
        <source>blank</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>saut de ligne</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>No letter from A to Z counts, so the number is %1.</source>
        <translation>Aucune lettre de A à Z ne compte&#xa0;: le nombre est donc %1.</translation>
    </message>
    <message>
        <source>%1 more letter</source>
        <translation>%1 lettre de plus</translation>
    </message>
    <message>
        <source>%1 more letters</source>
        <translation>%1 lettres de plus</translation>
    </message>
    <message>
        <source>, kept as a master number.</source>
        <translation>, gardé comme nombre maître.</translation>
    </message>
    <message>
        <source>Left out at the 32,767 limit: %1.</source>
        <translation>Non compté au-delà de la limite de 32&#xa0;767 du total&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 letter</source>
        <translation>%1 lettre</translation>
    </message>
    <message>
        <source>%1 letters</source>
        <translation>%1 lettres</translation>
    </message>
    <message>
        <source>%1, %2 = %3</source>
        <comment>the working so far, then a digit sum</comment>
        <translation>%1&#x202f;; %2 = %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of characters, then one more</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, and %2 more</source>
        <comment>a list of characters, then how many more</comment>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <translation>Non comptés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Rurudez icon</source>
        <translation>Icône de Rurudez</translation>
    </message>
    <message>
        <source>Rurudez lets you know about your pet&apos;s inherent characteristics based on numerology.</source>
        <translation>Rurudez vous fait connaître les traits innés de votre animal grâce à la numérologie.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Activité à domicile&#xa0;: lancez votre propre commerce sur Internet et gagnez de l’argent en ligne. Obtenez ce logiciel à votre marque pour votre site.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Visitez %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Name number %1. Keywords: %2. Interpretation: %3</source>
        <translation>Nombre du nom %1. Mots-clés&#xa0;: %2. Interprétation&#xa0;: %3</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy &amp;Reading</source>
        <translation>Copier la &amp;lecture</translation>
    </message>
    <message>
        <source>The reading could not be saved as %1: %2</source>
        <translation>La lecture n’a pas pu être enregistrée sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The reading could not be printed.</source>
        <translation>La lecture n’a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>The reading could not be printed: %1</source>
        <translation>La lecture n’a pas pu être imprimée&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save Reading As...</source>
        <translation>&amp;Enregistrer la lecture sous…</translation>
    </message>
    <message>
        <source>&amp;Print Reading...</source>
        <translation>&amp;Imprimer la lecture…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Aide en &amp;ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos de Rurudez</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Faire un &amp;don</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details. Click Here for more info on co-branding.</source>
        <translation>Ce logiciel à vos couleurs&#xa0;: plus de fidélité et de visites pour votre site. Affichez ici le nom et le lien de votre site. Voir «&#x202f;Aide&#x202f;» pour les détails. Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Activité à domicile&#xa0;: lancez votre commerce sur Internet et gagnez de l’argent en ligne. Obtenez ce logiciel entièrement à votre marque pour votre site. Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Input page</source>
        <translation>Page de saisie</translation>
    </message>
    <message>
        <source>&amp;Get My Pet&apos;s Numerology Reading</source>
        <translation>&amp;Voir la lecture numérologique</translation>
    </message>
    <message>
        <source>Get My Pet&apos;s Numerology Reading</source>
        <translation>Voir la lecture numérologique</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Last Name Can Accept Text Only</source>
        <translation>Le nom de famille ne peut contenir que les lettres de A à Z. Tapez les lettres accentuées sans accent (é comme e, ç comme c, œ comme oe)&#x202f;; espaces, traits d’union, apostrophes et chiffres ne sont pas acceptés.</translation>
    </message>
    <message>
        <source>First Name Can Accept Text Only</source>
        <translation>Le prénom ne peut contenir que les lettres de A à Z. Tapez les lettres accentuées sans accent (é comme e, ç comme c, œ comme oe)&#x202f;; espaces, traits d’union, apostrophes et chiffres ne sont pas acceptés.</translation>
    </message>
    <message>
        <source>Enter Your Pet&apos;s Surname (Your Family Name)</source>
        <translation>Nom de famille de votre animal (le vôtre)</translation>
    </message>
    <message>
        <source>Enter Your Pet&apos;s First Name</source>
        <translation>Prénom de votre animal</translation>
    </message>
    <message>
        <source>Know more about what kind of person you pet is. Rurudez lets you know about your pet&apos;s inherent characteristics based on numerology.</source>
        <translation>Découvrez la vraie personnalité de votre animal&#xa0;: Rurudez vous révèle ses traits innés grâce à la numérologie.</translation>
    </message>
    <message>
        <source>Result page</source>
        <translation>Page de résultat</translation>
    </message>
    <message>
        <source>Reading commands</source>
        <translation>Commandes de la lecture</translation>
    </message>
    <message>
        <source>Interpretation of First Name</source>
        <translation>Interprétation du prénom</translation>
    </message>
    <message>
        <source>Interpretation of Last Name</source>
        <translation>Interprétation du nom de famille</translation>
    </message>
    <message>
        <source>Interpretation tabs</source>
        <translation>Onglets d’interprétation</translation>
    </message>
    <message>
        <source>&amp;Do It Once Again</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>Do It Once Again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Interpretation</source>
        <translation>Interprétation</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>First name number</source>
        <translation>Nombre du prénom</translation>
    </message>
    <message>
        <source>First name keywords</source>
        <translation>Mots-clés du prénom</translation>
    </message>
    <message>
        <source>First name interpretation</source>
        <translation>Interprétation du prénom</translation>
    </message>
    <message>
        <source>Surname number</source>
        <translation>Nombre du nom de famille</translation>
    </message>
    <message>
        <source>Surname keywords</source>
        <translation>Mots-clés du nom de famille</translation>
    </message>
    <message>
        <source>Surname interpretation</source>
        <translation>Interprétation du nom de famille</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>Le fichier existant n’a pas été modifié.</translation>
    </message>
    <message>
        <source>The Most Popular Online Mystic Discussion Forum. Click Here To Visit %1 Now.</source>
        <translation>Le forum mystique le plus populaire du Web. Visitez %1 dès maintenant.</translation>
    </message>
    <message>
        <source>&amp;Compare Names...</source>
        <translation>&amp;Comparer des noms...</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Programs like this one can only be made and kept up with your support. %1 is best supported by your regular visits and by taking part in its discussions and other activities.</source>
        <translation>Des logiciels comme celui-ci n’existent que grâce à votre soutien. Le meilleur moyen de soutenir %1&#xa0;: le visiter souvent et participer à ses discussions et activités.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and support it by taking part in its discussions and activities. Without your regular visits we cannot support and maintain programs like this one.</source>
        <translation>Visitez %1 régulièrement et participez à ses discussions et activités. Sans vos visites, nous ne pouvons pas entretenir des logiciels comme celui-ci.</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum. Your regular visits help it to develop and maintain this program.</source>
        <translation>%1 est un forum de discussion gratuit en ligne. Vos visites régulières l’aident à développer et à entretenir ce logiciel.</translation>
    </message>
    <message>
        <source>%1 needs your help! Visit it regularly and take part in its discussions and activities: that helps us maintain and develop more programs for you.</source>
        <translation>%1 a besoin de vous&#x202f;! Visitez-le souvent et participez à ses discussions&#xa0;: vous nous aidez ainsi à créer et entretenir d’autres logiciels pour vous.</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Veuillez saisir deux adresses e-mail différentes</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Veuillez saisir une adresse e-mail valide</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Une adresse e-mail ne peut pas contenir d’espace</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Visitez %1 maintenant</translation>
    </message>
    <message>
        <source>Rurudez icon</source>
        <translation>Icône de Rurudez</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recommander à un ami</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Recommander &amp;maintenant</translation>
    </message>
    <message>
        <source>Refer A Friend Now</source>
        <translation>Recommander maintenant</translation>
    </message>
    <message>
        <source>Download Vizirureraze</source>
        <translation>Télécharger Vizirureraze</translation>
    </message>
    <message>
        <source>Enjoyed Rurudez? Then try our other programs as well!

Vizirureraze started with a single program and has grown into a large collection covering astrology, psychic topics, tarot, numerology and the occult.

Every program of the suite is simple, fun and informative. Try them today and share the experience with your friends and family.</source>
        <translation>Rurudez vous a plu&#x202f;? Essayez aussi nos autres logiciels&#x202f;!

Vizirureraze a commencé avec un seul logiciel et compte aujourd’hui une vaste collection&#xa0;: astrologie, voyance, tarot, numérologie et ésotérisme.

Chaque logiciel de la gamme est simple, amusant et instructif. Essayez-les dès aujourd’hui et partagez l’expérience avec vos amis et votre famille.</translation>
    </message>
    <message>
        <source>Click Here To Visit Vizirureraze</source>
        <translation>Visitez Vizirureraze</translation>
    </message>
</context>
<context>
    <name>modHelp</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>Une mise à jour de ce logiciel est peut-être disponible.</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Voulez-vous rechercher une mise à jour&#x202f;?</translation>
    </message>
</context>
<context>
    <name>modMain</name>
    <message>
        <source>Application is already running</source>
        <translation>Le logiciel est déjà en cours d’exécution</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nom de votre ami</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Adresse e-mail de votre ami</translation>
    </message>
    <message>
        <source>Your name is too long to send. Please shorten it and try again.</source>
        <translation>Votre nom est trop long pour être envoyé. Veuillez le raccourcir et réessayer.</translation>
    </message>
    <message>
        <source>Your e-mail address is too long to send. Please shorten it and try again.</source>
        <translation>Votre adresse e-mail est trop longue pour être envoyée. Veuillez la raccourcir et réessayer.</translation>
    </message>
    <message>
        <source>The message is too long to send. Please shorten it and try again.</source>
        <translation>Le message est trop long pour être envoyé. Veuillez le raccourcir et réessayer.</translation>
    </message>
    <message>
        <source>Your friend&apos;s name is too long to send. Please shorten it and try again.</source>
        <translation>Le nom de votre ami est trop long pour être envoyé. Veuillez le raccourcir et réessayer.</translation>
    </message>
    <message>
        <source>Your friend&apos;s e-mail address is too long to send. Please shorten it and try again.</source>
        <translation>L’adresse e-mail de votre ami est trop longue pour être envoyée. Veuillez la raccourcir et réessayer.</translation>
    </message>
    <message>
        <source>The referral is too long to send. Please shorten it and try again.</source>
        <translation>La recommandation est trop longue pour être envoyée. Veuillez la raccourcir et réessayer.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Veuillez saisir votre adresse e-mail</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Veuillez saisir votre message</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Veuillez saisir le nom de votre ami</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Veuillez saisir l’adresse e-mail de votre ami</translation>
    </message>
</context>
</TS>
