<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AlbumChooser</name>
    <message>
        <source>Photo albums</source>
        <translation>Albums photo</translation>
    </message>
    <message>
        <source>The photo albums to choose from</source>
        <translation>Les albums photo parmi lesquels choisir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use the chosen album</source>
        <translation>Utiliser l&apos;album choisi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose no album</source>
        <translation>Ne choisir aucun album</translation>
    </message>
    <message>
        <source>There is no photo album yet: make one on the Organize tab first</source>
        <translation>Il n&apos;y a encore aucun album photo&#xa0;: créez-en d&apos;abord un dans l&apos;onglet Organiser</translation>
    </message>
    <message>
        <source>; 1 file of the album is not on disk and was skipped</source>
        <translation>; 1 fichier de l&apos;album est absent du disque et a été ignoré</translation>
    </message>
    <message numerus="yes">
        <source>; %n files of the album are not on disk and were skipped</source>
        <translation>
            <numerusform>; %n fichier de l&apos;album est absent du disque et a été ignoré</numerusform>
            <numerusform>; %n fichiers de l&apos;album sont absents du disque et ont été ignorés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AlbumZip</name>
    <message>
        <source>%1: the file is missing</source>
        <translation>%1&#xa0;: le fichier est manquant</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>cannot write the file: it is a folder</source>
        <translation>impossible d&apos;écrire le fichier&#xa0;: c&apos;est un dossier</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>impossible de créer le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>impossible d&apos;écrire le fichier</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>impossible d&apos;écrire le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>impossible de remplacer le fichier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Attachments</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The attachment could not be saved as %1: %2.</source>
        <translation>La pièce jointe n&apos;a pas pu être enregistrée sous %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>BatchArea</name>
    <message>
        <source>Batch files</source>
        <translation>Fichiers du lot</translation>
    </message>
    <message>
        <source>Files to work through; open them with the Open button</source>
        <translation>Fichiers à traiter&#xa0;; ouvrez-les avec le bouton Ouvrir</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Traitement par lot</translation>
    </message>
    <message>
        <source>Save Files to Location:</source>
        <translation>Enregistrer les fichiers dans&#xa0;:</translation>
    </message>
    <message>
        <source>Save files to location</source>
        <translation>Enregistrer les fichiers dans</translation>
    </message>
    <message>
        <source>Double Click to locate Folder or File Location</source>
        <translation>Double-cliquez pour choisir le dossier ou l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Locate folder or file</source>
        <translation>Choisir le dossier ou le fichier</translation>
    </message>
    <message>
        <source>Choose the folder or file name in a dialog</source>
        <translation>Choisir le dossier ou le nom de fichier dans une boîte de dialogue</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Utiliser un album...</translation>
    </message>
    <message>
        <source>List the pictures of a photo album to work through</source>
        <translation>Lister les images d&apos;un album photo à traiter</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the files into the folder</source>
        <translation>Copier les fichiers dans le dossier</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Move the files into the folder</source>
        <translation>Déplacer les fichiers dans le dossier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Copy the files under the name with a running number, then delete them</source>
        <translation>Copier les fichiers sous le nom suivi d&apos;un numéro, puis les supprimer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Attach the files to a new e-mail</source>
        <translation>Joindre les fichiers à un nouvel e-mail</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Retoucher</translation>
    </message>
    <message>
        <source>Write the files again with the quick adjustments</source>
        <translation>Réécrire les fichiers avec les réglages rapides</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Make linked HTML pages of thumbnails</source>
        <translation>Créer des pages HTML de miniatures liées entre elles</translation>
    </message>
    <message>
        <source>Merge 12</source>
        <translation>Fusionner 12</translation>
    </message>
    <message>
        <source>Lay up to twelve pictures out on one sheet</source>
        <translation>Disposer jusqu&apos;à douze images sur une même planche</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Write the files again in the format chosen beside, into the folder</source>
        <translation>Réécrire les fichiers dans le format choisi à côté, dans le dossier</translation>
    </message>
    <message>
        <source>HTML album</source>
        <translation>Album HTML</translation>
    </message>
    <message>
        <source>Convert to format</source>
        <translation>Format de conversion</translation>
    </message>
    <message>
        <source>The format Convert writes the files in</source>
        <translation>Le format dans lequel Convertir écrit les fichiers</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>a file format: JPG file</comment>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>Run the process</source>
        <translation>Lancer le traitement</translation>
    </message>
    <message>
        <source>Run the Process</source>
        <translation>Lancer le traitement</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Progression du lot</translation>
    </message>
    <message>
        <source>Files done of the batch run</source>
        <translation>Fichiers du lot déjà traités</translation>
    </message>
    <message>
        <source>Cancel the batch run</source>
        <translation>Annuler le traitement du lot</translation>
    </message>
    <message>
        <source>Stop after the files being written</source>
        <translation>S&apos;arrêter après les fichiers en cours d&apos;écriture</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A batch run is going on: add the files when it has ended</source>
        <translation>Un traitement par lot est en cours&#xa0;: ajoutez les fichiers quand il sera terminé</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already in the list and listed once</source>
        <translation>
            <numerusform>%n fichier était déjà dans la liste et n&apos;y figure qu&apos;une fois</numerusform>
            <numerusform>%n fichiers étaient déjà dans la liste et n&apos;y figurent qu&apos;une fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already in the list and listed once</source>
        <translation>
            <numerusform>%n fichier était déjà dans la liste et n&apos;y figure qu&apos;une fois</numerusform>
            <numerusform>%n fichiers étaient déjà dans la liste et n&apos;y figurent qu&apos;une fois</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder to Move or Copy Files To, Enter Name for Rename</source>
        <translation>Choisir le dossier où déplacer ou copier les fichiers, ou saisir le nom pour Renommer</translation>
    </message>
    <message>
        <source>Html Page</source>
        <translation>Page HTML</translation>
    </message>
    <message>
        <source>You have not Selected any Files, Click the Open button and use the Shift or Ctrl Keys to select Multiple Files.</source>
        <translation>Vous n&apos;avez sélectionné aucun fichier. Cliquez sur le bouton Ouvrir et utilisez les touches Maj ou Ctrl pour sélectionner plusieurs fichiers.</translation>
    </message>
    <message>
        <source>Double Click the field below to locate the folder to copy, move or rename the files.</source>
        <translation>Double-cliquez sur le champ ci-dessous pour choisir le dossier où copier, déplacer ou renommer les fichiers.</translation>
    </message>
    <message>
        <source>You must Enter a Name with path to copy to give the files to be renamed.</source>
        <translation>Vous devez saisir un nom avec son chemin à donner aux fichiers à renommer.</translation>
    </message>
    <message>
        <source>Cancelled: the merge sheet was not made</source>
        <translation>Annulé&#xa0;: la planche n&apos;a pas été créée</translation>
    </message>
    <message>
        <source>Merge sheet of %1</source>
        <translation>Planche de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message>
        <source>left out (cannot be read): %1</source>
        <translation>écartées (illisibles)&#xa0;: %1</translation>
    </message>
    <message>
        <source>not wholly on the sheet (too large for the room left): %1</source>
        <translation>pas entièrement sur la planche (trop grandes pour la place restante)&#xa0;: %1</translation>
    </message>
    <message>
        <source>shown only (%1 is not a sheet format)</source>
        <translation>affichée seulement (%1 n&apos;est pas un format de planche)</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>non enregistrée</translation>
    </message>
    <message>
        <source>%1 saved as %2</source>
        <translation>%1 enregistrée sous %2</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name for the merge sheet.</source>
        <translation>%1 est un dossier. Saisissez un nom de fichier pour la planche.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a folder</source>
        <translation>La planche n&apos;a pas été créée&#xa0;: %1 est un dossier</translation>
    </message>
    <message>
        <source>%1 is one of the listed pictures. Enter another name for the merge sheet.</source>
        <translation>%1 fait partie des images listées. Saisissez un autre nom pour la planche.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a listed picture</source>
        <translation>La planche n&apos;a pas été créée&#xa0;: %1 est une image listée</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 was kept</source>
        <translation>La planche n&apos;a pas été créée&#xa0;: %1 a été conservé</translation>
    </message>
    <message>
        <source>Cancelling: the files being written are finished first</source>
        <translation>Annulation&#xa0;: les fichiers en cours d&apos;écriture sont d&apos;abord terminés</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Rien n&apos;a été écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing was written: files of the same name are in %1</source>
        <translation>Rien n&apos;a été écrit&#xa0;: des fichiers du même nom se trouvent dans %1</translation>
    </message>
    <message>
        <source>%1 of %2 moved to %3</source>
        <translation>Déplacement vers %3&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 renamed to %3</source>
        <translation>Renommage en %3&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 written to %3</source>
        <translation>Écriture dans %3&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 converted to %4 to %3</source>
        <translation>Conversion en %4 dans %3&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 copied to %3</source>
        <translation>Copie dans %3&#xa0;: %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>avec %1</translation>
    </message>
    <message>
        <source>%1 of the same name kept, the new ones as %2</source>
        <translation>existants du même nom conservés (%1), nouveaux fichiers nommés %2</translation>
    </message>
    <message>
        <source>skipped (already there): %1</source>
        <translation>ignorés (déjà présents)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>no source file was deleted</source>
        <translation>aucun fichier source n&apos;a été supprimé</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>arrêté à %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a count of files kept, then their names</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n source kept</source>
        <translation>
            <numerusform>%n source conservée</numerusform>
            <numerusform>%n sources conservées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources kept</source>
        <translation>
            <numerusform>%n source conservée</numerusform>
            <numerusform>%n sources conservées</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>Files Already There</source>
        <translation>Fichiers déjà présents</translation>
    </message>
    <message>
        <source>Files already there</source>
        <translation>Fichiers déjà présents</translation>
    </message>
    <message>
        <source>A file of the same name is already in %1:</source>
        <translation>Un fichier du même nom existe déjà dans %1&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the same name are already in %1:</source>
        <translation>
            <numerusform>%n fichier du même nom existe déjà dans %1&#xa0;:</numerusform>
            <numerusform>%n fichiers du même nom existent déjà dans %1&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace them, keep both (the new files get a number added to their name), or skip these files?</source>
        <translation>Les remplacer, conserver les deux (un numéro est ajouté au nom des nouveaux fichiers) ou ignorer ces fichiers&#xa0;?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Write the new files over those already there</source>
        <translation>Écrire les nouveaux fichiers à la place de ceux déjà présents</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Conserver les deux</translation>
    </message>
    <message>
        <source>Keep the files already there and write the new ones under a free name</source>
        <translation>Conserver les fichiers déjà présents et écrire les nouveaux sous un nom libre</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Leave these files out of the run</source>
        <translation>Exclure ces fichiers du traitement</translation>
    </message>
    <message>
        <source>Write nothing</source>
        <translation>Ne rien écrire</translation>
    </message>
    <message>
        <source>A batch run is going on: choose the album when it has ended</source>
        <translation>Un traitement par lot est en cours&#xa0;: choisissez l&apos;album quand il sera terminé</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Utiliser un album</translation>
    </message>
    <message>
        <source>List the pictures of this photo album in the batch list:</source>
        <translation>Lister les images de cet album photo dans la liste du lot&#xa0;:</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to list%2</source>
        <translation>L&apos;album «&#xa0;%1&#xa0;» ne contient aucune image à lister%2</translation>
    </message>
    <message>
        <source>The batch list holds the picture of the album &quot;%1&quot;%2</source>
        <translation>La liste du lot contient l&apos;image de l&apos;album «&#xa0;%1&#xa0;»%2</translation>
    </message>
    <message numerus="yes">
        <source>The batch list holds the %n pictures of the album &quot;%1&quot;%2</source>
        <translation>
            <numerusform>La liste du lot contient l&apos;image de l&apos;album «&#xa0;%1&#xa0;»%2</numerusform>
            <numerusform>La liste du lot contient les %n images de l&apos;album «&#xa0;%1&#xa0;»%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>HTML options</source>
        <translation>Options HTML</translation>
    </message>
    <message>
        <source>Album title</source>
        <translation>Titre de l&apos;album</translation>
    </message>
    <message>
        <source>The title of the pages (and the zip file&apos;s name)</source>
        <translation>Le titre des pages (et le nom du fichier zip)</translation>
    </message>
    <message>
        <source>Thumbnail height</source>
        <translation>Hauteur des miniatures</translation>
    </message>
    <message>
        <source>Height of the thumbnails in pixels (50 to 750)</source>
        <translation>Hauteur des miniatures en pixels (de 50 à 750)</translation>
    </message>
    <message>
        <source>Thumbnail width</source>
        <translation>Largeur des miniatures</translation>
    </message>
    <message>
        <source>Width of the thumbnails in pixels (50 to 600)</source>
        <translation>Largeur des miniatures en pixels (de 50 à 600)</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Album style</source>
        <translation>Style de l&apos;album</translation>
    </message>
    <message>
        <source>Classic pages of thumbnail tables, or one page with a grid that fits any screen and a full-screen viewer</source>
        <translation>Pages classiques avec des tableaux de miniatures, ou une seule page avec une grille adaptée à tous les écrans et une visionneuse plein écran</translation>
    </message>
    <message>
        <source>Classic pages</source>
        <translation>Pages classiques</translation>
    </message>
    <message>
        <source>Modern web page</source>
        <translation>Page web moderne</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style&#xa0;:</translation>
    </message>
    <message>
        <source>Album description</source>
        <translation>Description de l&apos;album</translation>
    </message>
    <message>
        <source>Text under the title of the modern page</source>
        <translation>Texte sous le titre de la page moderne</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Thumbnails keep the picture&apos;s proportions</source>
        <translation>Les miniatures conservent les proportions de l&apos;image</translation>
    </message>
    <message>
        <source>Maintain Picture Aspect Ratio (Height/Width)</source>
        <translation>Conserver les proportions de l&apos;image (hauteur/largeur)</translation>
    </message>
    <message>
        <source>Create HTML Pages for Local or Web Use</source>
        <translation>Créer des pages HTML pour un usage local ou web</translation>
    </message>
    <message>
        <source>Create HTML pages for local or web use</source>
        <translation>Créer des pages HTML pour un usage local ou web</translation>
    </message>
    <message>
        <source>Pictures linked where they are on this computer</source>
        <translation>Images liées à leur emplacement sur cet ordinateur</translation>
    </message>
    <message>
        <source>Use HTML Pages on Local Computer</source>
        <translation>Pages HTML pour cet ordinateur</translation>
    </message>
    <message>
        <source>Pictures linked by name, beside the pages</source>
        <translation>Images liées par leur nom, à côté des pages</translation>
    </message>
    <message>
        <source>Use HTML Pages on the Web</source>
        <translation>Pages HTML pour le web</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Background colour of the pages</source>
        <translation>Couleur d&apos;arrière-plan des pages</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Text colour of the pages</source>
        <translation>Couleur du texte des pages</translation>
    </message>
    <message>
        <source>BackGround</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Pack the pages, thumbnails and pictures into a zip file</source>
        <translation>Regrouper les pages, les miniatures et les images dans un fichier zip</translation>
    </message>
    <message>
        <source>Create Zip File using Title as Name</source>
        <translation>Créer un fichier zip portant le titre comme nom</translation>
    </message>
    <message>
        <source>Do you want to Replace HTML File - %1</source>
        <translation>Voulez-vous remplacer le fichier HTML %1</translation>
    </message>
    <message>
        <source>Cancelled: %1 made, no HTML page written</source>
        <translation>Annulé&#xa0;: %1 créées, aucune page HTML écrite</translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail</source>
        <translation>
            <numerusform>%n miniature</numerusform>
            <numerusform>%n miniatures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails</source>
        <translation>
            <numerusform>%n miniature</numerusform>
            <numerusform>%n miniatures</numerusform>
        </translation>
    </message>
    <message>
        <source>Error Creating HTML Page - %1</source>
        <translation>Erreur lors de la création de la page HTML&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 Pictures Added - %2   %3   of   %4 Total Files to %5 HTML Pages</source>
        <translation>%1 images ajoutées - %2   %3   sur   %4 fichiers au total dans %5 pages HTML</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Batch preview</source>
        <translation>Aperçu du lot</translation>
    </message>
    <message>
        <source>Batch base picture</source>
        <translation>Image de base du lot</translation>
    </message>
    <message>
        <source>Quick adjustments</source>
        <translation>Réglages rapides</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Appliquer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Keep the %1 adjustment for the next one</source>
        <translation>Conserver le réglage %1 pour le suivant</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>BatchFiles</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Two files of the batch would be written to the same file: %1 (from %2 and %3).</source>
        <translation>Deux fichiers du lot seraient écrits dans le même fichier&#xa0;: %1 (à partir de %2 et de %3).</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>impossible d&apos;écrire</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>BoundedFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>it is larger than %1 (%2)</source>
        <translation>il dépasse %1 (%2)</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>ce n&apos;est pas un fichier de paramètres</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds binary data)</source>
        <translation>ce n&apos;est pas une feuille de style (il contient des données binaires)</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds no style rules)</source>
        <translation>ce n&apos;est pas une feuille de style (il ne contient aucune règle de style)</translation>
    </message>
</context>
<context>
    <name>CameraModuleLoader</name>
    <message>
        <source>The camera cannot be used: the module %1</source>
        <translation>La caméra ne peut pas être utilisée&#xa0;: le module %1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>%1: the photo catalogue is not open</source>
        <translation>%1&#xa0;: le catalogue de photos n&apos;est pas ouvert</translation>
    </message>
</context>
<context>
    <name>CloudArea</name>
    <message>
        <source>Please provide a valid application ID for the Storage component</source>
        <translation>Veuillez indiquer un identifiant d&apos;application valide pour le composant de stockage</translation>
    </message>
    <message>
        <source>Please provide a valid application ID for the client component</source>
        <translation>Veuillez indiquer un identifiant d&apos;application valide pour le composant client</translation>
    </message>
    <message>
        <source>Cloud services</source>
        <translation>Services cloud</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Photo to Send</source>
        <translation>Photo à envoyer</translation>
    </message>
    <message>
        <source>Photo to Send name</source>
        <translation>Nom de la photo à envoyer</translation>
    </message>
    <message>
        <source>Description of the Photo to Send</source>
        <translation>Description de la photo à envoyer</translation>
    </message>
    <message>
        <source>Open Photo to Send</source>
        <translation>Ouvrir la photo à envoyer</translation>
    </message>
    <message>
        <source>Open a Photo to Send</source>
        <translation>Ouvrir une photo à envoyer</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open a picture file</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Received Photo</source>
        <translation>Photo reçue</translation>
    </message>
    <message>
        <source>Received Photo name</source>
        <translation>Nom de la photo reçue</translation>
    </message>
    <message>
        <source>Name of the Received Photo</source>
        <translation>Nom de la photo reçue</translation>
    </message>
    <message>
        <source>Download Photo Only</source>
        <translation>Télécharger la photo seule</translation>
    </message>
    <message>
        <source>Download Selected Album</source>
        <translation>Télécharger l&apos;album sélectionné</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cloud transfer progress</source>
        <translation>Progression du transfert cloud</translation>
    </message>
    <message>
        <source>Cancel cloud transfer</source>
        <translation>Annuler le transfert cloud</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Arrêter le transfert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help with Cloud Services</source>
        <translation>Aide sur les services cloud</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Album photo</translation>
    </message>
    <message>
        <source>Add to album</source>
        <translation>Ajouter à l&apos;album</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Photo Album</source>
        <translation>Ajouter la photo reçue à l&apos;album photo</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>Add to slide show</source>
        <translation>Ajouter au diaporama</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Slide Show</source>
        <translation>Ajouter la photo reçue au diaporama</translation>
    </message>
    <message>
        <source>Please wait: %1</source>
        <translation>Veuillez patienter&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened as a picture: %2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ouvert comme image&#xa0;: %2</translation>
    </message>
    <message>
        <source>Downloading the album %1</source>
        <translation>Téléchargement de l&apos;album %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une image.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4; %5 could not be downloaded (%6)</source>
        <translation>%1 photos sur %2 de «&#xa0;%3&#xa0;» téléchargées dans %4&#xa0;; %5 n&apos;ont pas pu être téléchargées (%6)</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4</source>
        <translation>%1 photos sur %2 de «&#xa0;%3&#xa0;» téléchargées dans %4</translation>
    </message>
</context>
<context>
    <name>CloudCommon</name>
    <message>
        <source>%1 could not be reached. %2</source>
        <translation>%1 est injoignable. %2</translation>
    </message>
    <message>
        <source>%1 refused the request: %2</source>
        <translation>%1 a refusé la demande&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in; please connect again.</source>
        <translation>%1 n&apos;accepte plus la connexion enregistrée&#xa0;; veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>The sign-in cannot listen on 127.0.0.1 port %1: %2</source>
        <translation>La connexion ne peut pas écouter sur le port %1 de 127.0.0.1&#xa0;: %2</translation>
    </message>
    <message>
        <source>You can close this page and return to Orvane.</source>
        <translation>Vous pouvez fermer cette page et revenir à Orvane.</translation>
    </message>
</context>
<context>
    <name>CloudServicePanel</name>
    <message>
        <source>DisConnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Connexion à %1</translation>
    </message>
    <message>
        <source>Listing the %1 albums</source>
        <translation>Récupération des albums %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cloud service: the account signed in</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Listing the photos of %1</source>
        <translation>Récupération des photos de %1</translation>
    </message>
    <message>
        <source>Loading the picture</source>
        <translation>Chargement de l&apos;image</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Chargement de %1</translation>
    </message>
    <message>
        <source>Loading the %1 feed</source>
        <translation>Chargement du fil %1</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Albums</translation>
    </message>
    <message>
        <source>Opening %1 to choose photos</source>
        <translation>Ouverture de %1 pour choisir des photos</translation>
    </message>
    <message>
        <source>Waiting for the photos chosen in %1 (choose them in your browser)</source>
        <translation>En attente des photos choisies dans %1 (choisissez-les dans votre navigateur)</translation>
    </message>
    <message>
        <source>Chosen in %1</source>
        <translation>Choisies dans %1</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Envoi vers %1</translation>
    </message>
    <message>
        <source>Uploading the album %1 to %2</source>
        <translation>Envoi de l&apos;album %1 vers %2</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3; %4 failed</source>
        <translation>%1 photos de «&#xa0;%2&#xa0;» envoyées vers %3&#xa0;; %4 en échec</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3</source>
        <translation>%1 photos de «&#xa0;%2&#xa0;» envoyées vers %3</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Google</source>
        <comment>the name of a cloud service</comment>
        <translation>Google</translation>
    </message>
    <message>
        <source>Connect to Google Photos</source>
        <translation>Se connecter à Google Photos</translation>
    </message>
    <message>
        <source>Upload to Google Photos</source>
        <translation>Envoyer vers Google Photos</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Google Photos</source>
        <translation>Envoyer la «&#xa0;Photo à envoyer&#xa0;» vers Google Photos</translation>
    </message>
    <message>
        <source>Download from Google Photos</source>
        <translation>Télécharger depuis Google Photos</translation>
    </message>
    <message>
        <source>Download Photo or Album from Google Photos</source>
        <translation>Télécharger une photo ou un album depuis Google Photos</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Choose photos in Google Photos</source>
        <translation>Choisir des photos dans Google Photos</translation>
    </message>
    <message>
        <source>Choose photos of your Google Photos library in the web browser</source>
        <translation>Choisir des photos de votre bibliothèque Google Photos dans le navigateur web</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Google Photos albums</source>
        <translation>Albums Google Photos</translation>
    </message>
    <message>
        <source>Google Photos photos</source>
        <translation>Photos Google Photos</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to Google Plus Photos.</source>
        <translation>%1 a bien été envoyé sur Google Plus Photos.</translation>
    </message>
    <message>
        <source>Save Photo from Google Photos</source>
        <translation>Enregistrer la photo de Google Photos</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to Google Photos ?</source>
        <translation>Voulez-vous envoyer l&apos;album photo «&#xa0;%1&#xa0;» vers Google Photos&#xa0;?</translation>
    </message>
    <message>
        <source>flickr</source>
        <comment>the name of a cloud service</comment>
        <translation>flickr</translation>
    </message>
    <message>
        <source>Connect to flickr</source>
        <translation>Se connecter à flickr</translation>
    </message>
    <message>
        <source>Upload to flickr</source>
        <translation>Envoyer vers flickr</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to the selected set</source>
        <translation>Envoyer la «&#xa0;Photo à envoyer&#xa0;» vers l&apos;ensemble sélectionné</translation>
    </message>
    <message>
        <source>Download from flickr</source>
        <translation>Télécharger depuis flickr</translation>
    </message>
    <message>
        <source>Download Photo or Set from flickr</source>
        <translation>Télécharger une photo ou un ensemble depuis flickr</translation>
    </message>
    <message>
        <source>Flickr albums</source>
        <translation>Albums Flickr</translation>
    </message>
    <message>
        <source>Flickr photos</source>
        <translation>Photos Flickr</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>a flickr photo set</comment>
        <translation>Ensemble</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to flickr.</source>
        <translation>%1 a bien été envoyé sur flickr.</translation>
    </message>
    <message>
        <source>Save Photo from Social Network</source>
        <translation>Enregistrer la photo du réseau social</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to flickr Photos ?</source>
        <translation>Voulez-vous envoyer l&apos;album photo «&#xa0;%1&#xa0;» vers flickr&#xa0;?</translation>
    </message>
    <message>
        <source>Facebook</source>
        <comment>the name of a cloud service</comment>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Connect to Facebook</source>
        <translation>Se connecter à Facebook</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Envoyer vers Facebook</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Facebook</source>
        <translation>Envoyer la «&#xa0;Photo à envoyer&#xa0;» vers Facebook</translation>
    </message>
    <message>
        <source>Download from Facebook</source>
        <translation>Télécharger depuis Facebook</translation>
    </message>
    <message>
        <source>Download Photo or Album from Facebook</source>
        <translation>Télécharger une photo ou un album depuis Facebook</translation>
    </message>
    <message>
        <source>Load Feed</source>
        <translation>Charger le fil</translation>
    </message>
    <message>
        <source>Facebook feed or albums</source>
        <translation>Fil ou albums Facebook</translation>
    </message>
    <message>
        <source>Show the Feed or the Albums</source>
        <translation>Afficher le fil ou les albums</translation>
    </message>
    <message>
        <source>Facebook albums</source>
        <translation>Albums Facebook</translation>
    </message>
    <message>
        <source>Facebook photos</source>
        <translation>Photos Facebook</translation>
    </message>
    <message>
        <source>Facebook feed</source>
        <translation>Fil Facebook</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>J&apos;aime</translation>
    </message>
    <message>
        <source>From</source>
        <comment>who wrote a feed entry</comment>
        <translation>De</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to facebook.</source>
        <translation>%1 a bien été envoyé sur Facebook.</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to FaceBook Photo Album ?</source>
        <translation>Voulez-vous envoyer l&apos;album photo «&#xa0;%1&#xa0;» vers un album photo Facebook&#xa0;?</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>DropBox</translation>
    </message>
    <message>
        <source>Connect to Dropbox</source>
        <translation>Se connecter à Dropbox</translation>
    </message>
    <message>
        <source>Connect to DropBox</source>
        <translation>Se connecter à Dropbox</translation>
    </message>
    <message>
        <source>Upload to Dropbox</source>
        <translation>Envoyer vers Dropbox</translation>
    </message>
    <message>
        <source>Upload Files to the selected folder</source>
        <translation>Envoyer des fichiers vers le dossier sélectionné</translation>
    </message>
    <message>
        <source>Download from Dropbox</source>
        <translation>Télécharger depuis Dropbox</translation>
    </message>
    <message>
        <source>Download the selected File</source>
        <translation>Télécharger le fichier sélectionné</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>New Dropbox folder</source>
        <translation>Nouveau dossier Dropbox</translation>
    </message>
    <message>
        <source>Create a new Folder</source>
        <translation>Créer un dossier</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>Authorize</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stop waiting for the sign-in</source>
        <translation>Ne plus attendre la connexion</translation>
    </message>
    <message>
        <source>%1 Another program may be using it; close it and connect again.</source>
        <comment>%1: why the port cannot be opened</comment>
        <translation>%1 Un autre programme l&apos;utilise peut-être&#xa0;; fermez-le et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Starting the %1 sign-in</source>
        <translation>Démarrage de la connexion à %1</translation>
    </message>
    <message>
        <source>Sign in to %1 in your web browser and allow Orvane to use your photos. This window closes when %1 answers.

If no browser page opened, open this address:
%2</source>
        <translation>Connectez-vous à %1 dans votre navigateur web et autorisez Orvane à utiliser vos photos. Cette fenêtre se ferme lorsque %1 répond.

Si aucune page ne s&apos;est ouverte dans le navigateur, ouvrez cette adresse&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The sign-in to %1 was declined; Orvane was not allowed to use the account.</source>
        <translation>La connexion à %1 a été refusée&#xa0;; Orvane n&apos;a pas été autorisé à utiliser le compte.</translation>
    </message>
    <message>
        <source>The sign-in to %1 was not completed; please connect again.</source>
        <translation>La connexion à %1 n&apos;a pas abouti&#xa0;; veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>Signing in to %1</source>
        <translation>Connexion à %1</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>cannot start the AVIF decoder</source>
        <translation>impossible de démarrer le décodeur AVIF</translation>
    </message>
    <message>
        <source>the picture is too large (%1)</source>
        <translation>l&apos;image est trop grande (%1)</translation>
    </message>
    <message>
        <source>not a readable AVIF picture</source>
        <translation>image AVIF illisible</translation>
    </message>
    <message>
        <source>not a readable AVIF picture (%1%2)</source>
        <translation>image AVIF illisible (%1%2)</translation>
    </message>
    <message>
        <source>the AVIF picture is damaged (%1)</source>
        <translation>l&apos;image AVIF est endommagée (%1)</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>mémoire insuffisante pour l&apos;image</translation>
    </message>
    <message>
        <source>the AVIF picture cannot be converted (%1)</source>
        <translation>l&apos;image AVIF ne peut pas être convertie (%1)</translation>
    </message>
    <message>
        <source>cannot start the AVIF encoder</source>
        <translation>impossible de démarrer l&apos;encodeur AVIF</translation>
    </message>
    <message>
        <source>the AVIF encoder failed (%1)</source>
        <translation>l&apos;encodeur AVIF a échoué (%1)</translation>
    </message>
    <message>
        <source>camera RAW pictures cannot be written: save the picture as JPEG, PNG, TIFF or another picture format</source>
        <translation>les images RAW d&apos;appareil photo ne peuvent pas être écrites&#xa0;: enregistrez l&apos;image en JPEG, PNG, TIFF ou dans un autre format d&apos;image</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>impossible d&apos;ouvrir le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>no decoder for this format</source>
        <translation>aucun décodeur pour ce format</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>not a known picture format</source>
        <translation>format d&apos;image inconnu</translation>
    </message>
    <message>
        <source>empty thumbnail box</source>
        <translation>cadre de miniature vide</translation>
    </message>
    <message>
        <source>not a readable picture</source>
        <translation>image illisible</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>il n&apos;y a aucune image à écrire</translation>
    </message>
    <message>
        <source>no codec writes this format</source>
        <translation>aucun codec n&apos;écrit ce format</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>le nom de fichier n&apos;a pas d&apos;extension</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>aucun codec n&apos;écrit l&apos;extension %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>damaged: only part could be read</source>
        <translation>endommagée&#xa0;: seule une partie a pu être lue</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>la lecture a été annulée</translation>
    </message>
    <message>
        <source>the picture could not be decoded</source>
        <translation>l&apos;image n&apos;a pas pu être décodée</translation>
    </message>
    <message>
        <source>the picture is damaged: nothing of it could be read</source>
        <translation>l&apos;image est endommagée&#xa0;: rien n&apos;a pu en être lu</translation>
    </message>
    <message>
        <source>cannot start the HEIF decoder</source>
        <translation>impossible de démarrer le décodeur HEIF</translation>
    </message>
    <message>
        <source>not a readable HEIF picture (%1)</source>
        <translation>image HEIF illisible (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (%1)</source>
        <translation>l&apos;image HEIF est endommagée (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged</source>
        <translation>l&apos;image HEIF est endommagée</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (a tile of its grid cannot be read)</source>
        <translation>l&apos;image HEIF est endommagée (une tuile de sa grille est illisible)</translation>
    </message>
    <message>
        <source>no HEIC encoder is installed (%1)</source>
        <translation>aucun encodeur HEIC n&apos;est installé (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder failed (%1)</source>
        <translation>l&apos;encodeur HEIC a échoué (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder cannot hold a picture of %1 x %2 pixels: choose another format</source>
        <translation>l&apos;encodeur HEIC ne peut pas traiter une image de %1 × %2 pixels&#xa0;: choisissez un autre format</translation>
    </message>
    <message>
        <source>not a readable JPEG 2000 picture</source>
        <translation>image JPEG 2000 illisible</translation>
    </message>
    <message>
        <source>not a JPEG 2000 picture</source>
        <translation>ce n&apos;est pas une image JPEG 2000</translation>
    </message>
    <message>
        <source>cannot start the JPEG 2000 decoder</source>
        <translation>impossible de démarrer le décodeur JPEG 2000</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 in %3 components)</source>
        <translation>l&apos;image est trop grande (%1 × %2 en %3 composantes)</translation>
    </message>
    <message>
        <source>unsupported JPEG 2000 component layout</source>
        <translation>disposition des composantes JPEG 2000 non prise en charge</translation>
    </message>
    <message>
        <source>the JPEG 2000 data is damaged</source>
        <translation>les données JPEG 2000 sont endommagées</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG 2000 picture</source>
        <translation>mémoire insuffisante pour l&apos;image JPEG 2000</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000</source>
        <translation>impossible d&apos;écrire en JPEG 2000</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000: %1</source>
        <translation>impossible d&apos;écrire en JPEG 2000&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a readable JPEG picture: %1</source>
        <translation>image JPEG illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot read the file again</source>
        <translation>impossible de relire le fichier</translation>
    </message>
    <message>
        <source>not a readable JPEG XL picture</source>
        <translation>image JPEG XL illisible</translation>
    </message>
    <message>
        <source>cannot start the JPEG XL decoder</source>
        <translation>impossible de démarrer le décodeur JPEG XL</translation>
    </message>
    <message>
        <source>the JPEG XL picture is damaged</source>
        <translation>l&apos;image JPEG XL est endommagée</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed (%1)</source>
        <translation>l&apos;encodeur JPEG XL a échoué (%1)</translation>
    </message>
    <message>
        <source>not a JPEG XR picture</source>
        <translation>ce n&apos;est pas une image JPEG XR</translation>
    </message>
    <message>
        <source>cannot start the JPEG XR decoder</source>
        <translation>impossible de démarrer le décodeur JPEG XR</translation>
    </message>
    <message>
        <source>not a readable JPEG XR picture</source>
        <translation>image JPEG XR illisible</translation>
    </message>
    <message>
        <source>unsupported JPEG XR pixel format</source>
        <translation>format de pixel JPEG XR non pris en charge</translation>
    </message>
    <message>
        <source>the JPEG XR data is damaged or uses an unsupported pixel format</source>
        <translation>les données JPEG XR sont endommagées ou utilisent un format de pixel non pris en charge</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG XR picture</source>
        <translation>mémoire insuffisante pour l&apos;image JPEG XR</translation>
    </message>
    <message>
        <source>cannot write JPEG XR</source>
        <translation>impossible d&apos;écrire en JPEG XR</translation>
    </message>
    <message>
        <source>no ImageMagick decoder for this format</source>
        <translation>aucun décodeur ImageMagick pour ce format</translation>
    </message>
    <message>
        <source>not a readable %1 picture: %2</source>
        <translation>image %1 illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>the picture is too large for ImageMagick on this system (%1 x %2; its policy allows at most %3 x %4 and %5 megapixels)</source>
        <translation>l&apos;image est trop grande pour ImageMagick sur ce système (%1 × %2&#xa0;; sa politique autorise au plus %3 × %4 et %5 mégapixels)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>this build cannot read or write %1 pictures</source>
        <translation>cette version ne peut ni lire ni écrire les images %1</translation>
    </message>
    <message>
        <source>cannot read or write %1 pictures: the module %2</source>
        <translation>impossible de lire ou d&apos;écrire les images %1&#xa0;: le module %2</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>l&apos;image n&apos;a pas de taille</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2; at most %3 x %4 and %5 megapixels)</source>
        <translation>l&apos;image est trop grande (%1 × %2&#xa0;; au plus %3 × %4 et %5 mégapixels)</translation>
    </message>
    <message>
        <source>not a readable PNG picture</source>
        <translation>image PNG illisible</translation>
    </message>
    <message>
        <source>no Qt decoder for this format</source>
        <translation>aucun décodeur Qt pour ce format</translation>
    </message>
    <message>
        <source>not a %1 picture</source>
        <translation>ce n&apos;est pas une image %1</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture</source>
        <translation>image RAW d&apos;appareil photo illisible</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture (%1)</source>
        <translation>image RAW d&apos;appareil photo illisible (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture is damaged (%1)</source>
        <translation>l&apos;image RAW d&apos;appareil photo est endommagée (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture cannot be developed (%1)</source>
        <translation>l&apos;image RAW d&apos;appareil photo ne peut pas être développée (%1)</translation>
    </message>
    <message>
        <source>not a readable WebP picture</source>
        <translation>image WebP illisible</translation>
    </message>
    <message>
        <source>cannot start the WebP decoder</source>
        <translation>impossible de démarrer le décodeur WebP</translation>
    </message>
    <message>
        <source>the WebP animation is damaged: its first frame cannot be read</source>
        <translation>l&apos;animation WebP est endommagée&#xa0;: sa première image est illisible</translation>
    </message>
    <message>
        <source>the WebP picture is damaged (libwebp error %1)</source>
        <translation>l&apos;image WebP est endommagée (erreur libwebp %1)</translation>
    </message>
    <message>
        <source>WebP holds at most %1 x %1 pixels: choose another format</source>
        <translation>le WebP contient au plus %1 × %1 pixels&#xa0;: choisissez un autre format</translation>
    </message>
    <message>
        <source>cannot start the WebP encoder</source>
        <translation>impossible de démarrer l&apos;encodeur WebP</translation>
    </message>
    <message>
        <source>the WebP encoder failed (libwebp error %1)</source>
        <translation>l&apos;encodeur WebP a échoué (erreur libwebp %1)</translation>
    </message>
    <message>
        <source>WMF holds pictures up to 32767 pixels a side</source>
        <translation>le WMF contient des images de 32767 pixels de côté au plus</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>More...</source>
        <translation>Plus...</translation>
    </message>
    <message>
        <source>More colours</source>
        <translation>Plus de couleurs</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>ColourLabel</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
</context>
<context>
    <name>DrawingTools</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Line to Draw</source>
        <translation>Ligne à tracer</translation>
    </message>
    <message>
        <source>Line to Draw: drag from start to end</source>
        <translation>Ligne à tracer&#xa0;: faites glisser du début à la fin</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rectangle to Draw</source>
        <translation>Rectangle à tracer</translation>
    </message>
    <message>
        <source>Rectangle to Draw: drag from corner to corner</source>
        <translation>Rectangle à tracer&#xa0;: faites glisser d&apos;un coin à l&apos;autre</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>Ellipse to Draw</source>
        <translation>Ellipse à tracer</translation>
    </message>
    <message>
        <source>Rectangle with rounded corners to Draw: drag from corner to corner</source>
        <translation>Rectangle à coins arrondis à tracer&#xa0;: faites glisser d&apos;un coin à l&apos;autre</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Circle to Draw</source>
        <translation>Cercle à tracer</translation>
    </message>
    <message>
        <source>Circle or Ellipse to Draw: drag across it from corner to corner</source>
        <translation>Cercle ou ellipse à tracer&#xa0;: faites glisser en diagonale d&apos;un coin à l&apos;autre</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>Arc to Draw</source>
        <translation>Arc à tracer</translation>
    </message>
    <message>
        <source>Arc to Draw: press at its centre, release where its radii end</source>
        <translation>Arc à tracer&#xa0;: appuyez en son centre, relâchez là où se terminent ses rayons</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Add Dot to Photo</source>
        <translation>Ajouter un point à la photo</translation>
    </message>
    <message>
        <source>Add Dot to Photo: click or drag</source>
        <translation>Ajouter un point à la photo&#xa0;: cliquez ou faites glisser</translation>
    </message>
    <message>
        <source>Draw on Photo</source>
        <translation>Dessiner sur la photo</translation>
    </message>
    <message>
        <source>Activate Draw on Photo</source>
        <translation>Activer le dessin sur la photo</translation>
    </message>
    <message>
        <source>Adjust Pen or Brush Size</source>
        <translation>Régler la taille du crayon ou du pinceau</translation>
    </message>
    <message>
        <source>Pen or Brush Size</source>
        <translation>Taille du crayon ou du pinceau</translation>
    </message>
    <message>
        <source>Adjust Pen Size</source>
        <translation>Régler la taille du crayon</translation>
    </message>
    <message>
        <source>Select Pen Color:</source>
        <translation>Couleur du crayon&#xa0;:</translation>
    </message>
    <message>
        <source>Arc start angle</source>
        <translation>Angle de départ de l&apos;arc</translation>
    </message>
    <message>
        <source>Where the arc starts, in degrees</source>
        <translation>Point de départ de l&apos;arc, en degrés</translation>
    </message>
    <message>
        <source>Arc sweep angle</source>
        <translation>Angle d&apos;ouverture de l&apos;arc</translation>
    </message>
    <message>
        <source>How far the arc turns, in degrees</source>
        <translation>Ouverture de l&apos;arc, en degrés</translation>
    </message>
    <message>
        <source>Fill Rectangle or Circle</source>
        <translation>Remplir le rectangle ou le cercle</translation>
    </message>
    <message>
        <source>Fill Circle or Box with Pen Color</source>
        <translation>Remplir le cercle ou le rectangle avec la couleur du crayon</translation>
    </message>
    <message>
        <source>Edit Image or Photo - Double Click or Right Click</source>
        <translation>Modifier l&apos;image ou la photo&#xa0;: double-clic ou clic droit</translation>
    </message>
    <message>
        <source>Pen width %1</source>
        <translation>Épaisseur du crayon&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DropboxClient</name>
    <message>
        <source>Dropbox opened no upload session.</source>
        <translation>Dropbox n&apos;a ouvert aucune session d&apos;envoi.</translation>
    </message>
</context>
<context>
    <name>DropboxFiles</name>
    <message>
        <source>Dropbox files</source>
        <translation>Fichiers Dropbox</translation>
    </message>
    <message>
        <source>Dropbox item details</source>
        <translation>Détails de l&apos;élément Dropbox</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Dropbox transfer progress</source>
        <translation>Progression du transfert Dropbox</translation>
    </message>
    <message>
        <source>Dropbox preview</source>
        <translation>Aperçu Dropbox</translation>
    </message>
    <message>
        <source>Listing the Dropbox files</source>
        <translation>Récupération des fichiers Dropbox</translation>
    </message>
    <message>
        <source>Dropbox of %1: %2 MB of %3 MB used</source>
        <translation>Dropbox de %1&#xa0;: %2 Mo utilisés sur %3 Mo</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Chargement de %1</translation>
    </message>
    <message>
        <source>Upload to DropBox</source>
        <translation>Envoyer vers Dropbox</translation>
    </message>
    <message>
        <source>Uploading to Dropbox</source>
        <translation>Envoi vers Dropbox</translation>
    </message>
    <message>
        <source>Uploading File - %1</source>
        <translation>Envoi du fichier %1</translation>
    </message>
    <message>
        <source>%1 of %2 uploaded</source>
        <translation>%1 sur %2 envoyés</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Save File from DropBox</source>
        <translation>Enregistrer le fichier de Dropbox</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>DropBox</translation>
    </message>
    <message>
        <source>File %1 downloaded</source>
        <translation>Fichier %1 téléchargé</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Name for new folder</source>
        <translation>Nom du nouveau dossier</translation>
    </message>
    <message>
        <source>Making the folder %1</source>
        <translation>Création du dossier %1</translation>
    </message>
</context>
<context>
    <name>EditArea</name>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Working picture</source>
        <translation>Image en cours de retouche</translation>
    </message>
    <message>
        <source>Picture the adjustment starts from</source>
        <translation>Image de départ du réglage</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Stroke snapshot</source>
        <translation>Instantané du tracé</translation>
    </message>
    <message>
        <source>Divider between the picture and the tools</source>
        <translation>Séparateur entre l&apos;image et les outils</translation>
    </message>
    <message>
        <source>Edit tools</source>
        <translation>Outils de retouche</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>sub-tab: changes to the whole picture</comment>
        <translation>Image</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>sub-tab</comment>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>sub-tab</comment>
        <translation>Formes</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>sub-tab</comment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Merge</source>
        <comment>sub-tab</comment>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>the tools move to the left</comment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Increase Picture Size</source>
        <translation>Agrandir l&apos;image</translation>
    </message>
    <message>
        <source>Decrease Picture Size</source>
        <translation>Réduire l&apos;image</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>picture shown at its own size</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>Actual Size (100 %)</source>
        <translation>Taille réelle (100&#xa0;%)</translation>
    </message>
    <message>
        <source>Fit to the Picture Area</source>
        <translation>Ajuster à la zone d&apos;image</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ctrl+1: show the picture at 100 %; Ctrl+0: fit it to the picture area</source>
        <translation>Ctrl+1&#xa0;: afficher l&apos;image à 100&#xa0;%&#xa0;; Ctrl+0&#xa0;: l&apos;ajuster à la zone d&apos;image</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Enregistrer définitivement les modifications de la photo</translation>
    </message>
    <message>
        <source>%1 (not saved yet)</source>
        <translation>%1 (pas encore enregistré)</translation>
    </message>
    <message>
        <source>Captured Picture</source>
        <translation>Image capturée</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Open or save a picture before adding it to a photo album.</source>
        <translation>Ouvrez ou enregistrez une image avant de l&apos;ajouter à un album photo.</translation>
    </message>
    <message>
        <source>Make a photo album on the Organize tab first.</source>
        <translation>Créez d&apos;abord un album photo dans l&apos;onglet Organiser.</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 ajouté à %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a zoom in per cent</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Zoom %1 (fitted)</source>
        <translation>Zoom %1 (ajusté)</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;.</source>
        <translation>Impossible de charger «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: not a picture</source>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: ce n&apos;est pas une image</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot; was cancelled</source>
        <translation>L&apos;ouverture de «&#xa0;%1&#xa0;» a été annulée</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>mémoire insuffisante pour l&apos;image</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>ce n&apos;est pas une image</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>Annuler l&apos;ouverture de l&apos;image</translation>
    </message>
    <message>
        <source>Stop reading the picture (Esc)</source>
        <translation>Arrêter la lecture de l&apos;image (Échap)</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the %1 ?</source>
        <translation>Voulez-vous enregistrer les modifications de «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the File - %1 ?</source>
        <translation>Voulez-vous enregistrer les modifications du fichier «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Save Picture or Create New Picture</source>
        <translation>Enregistrer l&apos;image ou créer une nouvelle image</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved. %2</source>
        <translation>«&#xa0;%1&#xa0;» a été enregistré. %2</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>%1: on</source>
        <comment>a lamp switched on</comment>
        <translation>%1&#xa0;: activé</translation>
    </message>
    <message>
        <source>%1: off</source>
        <comment>a lamp switched off</comment>
        <translation>%1&#xa0;: désactivé</translation>
    </message>
</context>
<context>
    <name>EditSubTab</name>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Rotate Photo</source>
        <translation>Faire pivoter la photo</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Resize Photo</source>
        <translation>Redimensionner la photo</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>FlipPhoto</source>
        <translation>Retourner la photo</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Send Photo to an EMail Address</source>
        <translation>Envoyer la photo à une adresse e-mail</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Move Edit Tools to the other Side</source>
        <translation>Placer les outils de retouche de l&apos;autre côté</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>Angle de rotation</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>New width in pixels</source>
        <translation>Nouvelle largeur en pixels</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>New height in pixels</source>
        <translation>Nouvelle hauteur en pixels</translation>
    </message>
    <message>
        <source>Aspect</source>
        <comment>keep the proportions</comment>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Keep the proportions of the picture</source>
        <translation>Conserver les proportions de l&apos;image</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Off: flip left to right; on: flip top to bottom</source>
        <translation>Désactivé&#xa0;: retourner de gauche à droite&#xa0;; activé&#xa0;: retourner de haut en bas</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>MP4 (H.264 + AAC), plays everywhere</source>
        <translation>MP4 (H.264 + AAC), lisible partout</translation>
    </message>
    <message>
        <source>WebM (VP9 + Opus), for the web</source>
        <translation>WebM (VP9 + Opus), pour le web</translation>
    </message>
    <message>
        <source>MKV (H.264 + AAC)</source>
        <translation>MKV (H.264 + AAC)</translation>
    </message>
    <message>
        <source>MKV (VP9 + Opus)</source>
        <translation>MKV (VP9 + Opus)</translation>
    </message>
    <message>
        <source>Export Video - %1</source>
        <translation>Exporter en vidéo - %1</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exporter en vidéo</translation>
    </message>
    <message>
        <source>Saves the slide show %1 as a video file</source>
        <translation>Enregistre le diaporama %1 dans un fichier vidéo</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Taille de la vidéo</translation>
    </message>
    <message>
        <source>Width and height of the video in pixels</source>
        <translation>Largeur et hauteur de la vidéo en pixels</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>width x height in pixels</comment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Frames per second of the video</source>
        <translation>Images par seconde de la vidéo</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 images par seconde</translation>
    </message>
    <message>
        <source>&amp;Frame rate:</source>
        <translation>&amp;Fréquence d&apos;images&#xa0;:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>The video&apos;s file format and codecs</source>
        <translation>Le format de fichier et les codecs de la vidéo</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormat&#xa0;:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>0 to 100: higher gives a sharper picture and a larger file</source>
        <translation>De 0 à 100&#xa0;: plus la valeur est élevée, plus l&apos;image est nette et le fichier volumineux</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Where the video is saved</source>
        <translation>L&apos;emplacement où la vidéo est enregistrée</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Choose where the video is saved</source>
        <translation>Choisir où enregistrer la vidéo</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Progression de l&apos;export</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Export status</source>
        <translation>État de l&apos;export</translation>
    </message>
    <message>
        <source>%1 pictures, %2 long.</source>
        <translation>%1 images, durée %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Write the video file</source>
        <translation>Écrire le fichier vidéo</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop the export; no file is left behind</source>
        <translation>Arrêter l&apos;export&#xa0;; aucun fichier n&apos;est laissé</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Fichiers vidéo</translation>
    </message>
    <message>
        <source>Enter the name of the video file to write.</source>
        <translation>Saisissez le nom du fichier vidéo à écrire.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another place with Browse.</source>
        <translation>Le dossier %1 n&apos;existe pas. Choisissez un autre emplacement avec Parcourir.</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name.</source>
        <translation>%1 est un dossier. Saisissez un nom de fichier.</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg cannot write this format (it lacks %1). Choose another format.</source>
        <translation>Le FFmpeg de cet ordinateur ne peut pas écrire ce format (il lui manque %1). Choisissez un autre format.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Time left: being worked out</source>
        <translation>Temps restant&#xa0;: en cours de calcul</translation>
    </message>
    <message>
        <source>Writing %1 ...</source>
        <translation>Écriture de %1...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (%3%)</source>
        <translation>Image %1 sur %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Temps restant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <translation>%1 enregistré (%2).</translation>
    </message>
    <message>
        <source>Passed over because they cannot be read: %1.</source>
        <translation>Ignorées car illisibles&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cancelled. No video file was written.</source>
        <translation>Annulé. Aucun fichier vidéo n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The video could not be written: %1</source>
        <translation>La vidéo n&apos;a pas pu être écrite&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FacebookClient</name>
    <message>
        <source>Facebook no longer lets programs upload photos or create albums on your profile. Please upload the photo on facebook.com or in the Facebook app.</source>
        <translation>Facebook ne permet plus aux programmes d&apos;envoyer des photos ni de créer des albums sur votre profil. Veuillez envoyer la photo sur facebook.com ou dans l&apos;application Facebook.</translation>
    </message>
</context>
<context>
    <name>FfmpegVideoWriter</name>
    <message>
        <source>The encoder refused a frame</source>
        <translation>L&apos;encodeur a refusé une image</translation>
    </message>
    <message>
        <source>The encoder failed</source>
        <translation>L&apos;encodeur a échoué</translation>
    </message>
    <message>
        <source>The video file cannot be written</source>
        <translation>Le fichier vidéo ne peut pas être écrit</translation>
    </message>
    <message>
        <source>This FFmpeg has no %1 encoder</source>
        <translation>Ce FFmpeg n&apos;a pas d&apos;encodeur %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>The %1 encoder cannot start</source>
        <translation>L&apos;encodeur %1 ne peut pas démarrer</translation>
    </message>
    <message>
        <source>No colour conversion to the video&apos;s format</source>
        <translation>Aucune conversion de couleurs vers le format de la vidéo</translation>
    </message>
    <message>
        <source>The sound encoder takes no sample format we can give</source>
        <translation>L&apos;encodeur audio n&apos;accepte aucun format d&apos;échantillon disponible</translation>
    </message>
    <message>
        <source>The video&apos;s width and height must be even and at least 16</source>
        <translation>La largeur et la hauteur de la vidéo doivent être paires et d&apos;au moins 16</translation>
    </message>
    <message>
        <source>The frame rate must be 1 to 120</source>
        <translation>La fréquence d&apos;images doit être comprise entre 1 et 120</translation>
    </message>
    <message>
        <source>No %1 writer in this FFmpeg</source>
        <translation>Pas de module d&apos;écriture %1 dans ce FFmpeg</translation>
    </message>
    <message>
        <source>The video file cannot be made</source>
        <translation>Le fichier vidéo ne peut pas être créé</translation>
    </message>
    <message>
        <source>The video file cannot be started</source>
        <translation>Le fichier vidéo ne peut pas être commencé</translation>
    </message>
    <message>
        <source>The video is not open</source>
        <translation>La vidéo n&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>La vidéo n&apos;a pas de flux audio</translation>
    </message>
    <message>
        <source>The video file cannot be finished</source>
        <translation>Le fichier vidéo ne peut pas être terminé</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>JPEG and JPEG2000 (JPG, JP2 and J2K)</source>
        <translation>JPEG et JPEG 2000 (JPG, JP2 et J2K)</translation>
    </message>
    <message>
        <source>TIFF Formats</source>
        <translation>Formats TIFF</translation>
    </message>
    <message>
        <source>BMP Formats</source>
        <translation>Formats BMP</translation>
    </message>
    <message>
        <source>Icons and Cursors</source>
        <translation>Icônes et curseurs</translation>
    </message>
    <message>
        <source>Portable Network Graphics Format</source>
        <translation>Format PNG (Portable Network Graphics)</translation>
    </message>
    <message>
        <source>PhotoShop Format (PSD) and TGA</source>
        <translation>Format Photoshop (PSD) et TGA</translation>
    </message>
    <message>
        <source>Microsoft Media Format (WMF)</source>
        <translation>Format Microsoft Media (WMF)</translation>
    </message>
    <message>
        <source>Graphic Interchange Format (GIF)</source>
        <translation>Format GIF (Graphic Interchange Format)</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Tous les fichiers image</translation>
    </message>
    <message>
        <source>WebP Format</source>
        <translation>Format WebP</translation>
    </message>
    <message>
        <source>AVIF, HEIC and JPEG XL</source>
        <translation>AVIF, HEIC et JPEG XL</translation>
    </message>
    <message>
        <source>Camera RAW (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</source>
        <translation>RAW d&apos;appareil photo (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Any date</source>
        <translation>Toutes les dates</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Words of the caption, tags, file name, camera or album names; the start of a word is enough</source>
        <translation>Mots de la légende, mots-clés, nom de fichier, appareil photo ou noms d&apos;albums&#xa0;; le début d&apos;un mot suffit</translation>
    </message>
    <message>
        <source>Search pictures…</source>
        <translation>Rechercher des images…</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Rechercher dans</translation>
    </message>
    <message>
        <source>Narrow the folder shown, or search every picture of the library</source>
        <translation>Filtrer le dossier affiché, ou rechercher dans toutes les images de la photothèque</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Ce dossier</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Minimum rating</source>
        <translation>Note minimale</translation>
    </message>
    <message>
        <source>Pictures with at least this many stars</source>
        <translation>Images ayant au moins ce nombre d&apos;étoiles</translation>
    </message>
    <message>
        <source>Any rating</source>
        <translation>Toutes les notes</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <comment>a number of stars</comment>
        <translation>%1 ou plus</translation>
    </message>
    <message>
        <source>Colour label</source>
        <translation>Étiquette de couleur</translation>
    </message>
    <message>
        <source>Pictures with this colour label</source>
        <translation>Images portant cette étiquette de couleur</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>Toutes les étiquettes</translation>
    </message>
    <message>
        <source>Pick state</source>
        <translation>Retenues ou rejetées</translation>
    </message>
    <message>
        <source>Picked, rejected or unmarked pictures</source>
        <translation>Images retenues, rejetées ou non marquées</translation>
    </message>
    <message>
        <source>Picked or not</source>
        <translation>Retenues ou non</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Retenues</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejetées</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Non marquées</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>The tag chosen in the tag tree; click to stop filtering by it</source>
        <translation>Le mot-clé choisi dans l&apos;arborescence des mots-clés&#xa0;; cliquez pour ne plus filtrer dessus</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <source>Show the whole folder again</source>
        <translation>Afficher à nouveau tout le dossier</translation>
    </message>
    <message>
        <source>Save as smart album…</source>
        <translation>Enregistrer comme album intelligent…</translation>
    </message>
    <message>
        <source>Save as smart album</source>
        <translation>Enregistrer comme album intelligent</translation>
    </message>
    <message>
        <source>Keep this search under a name in the Organize tab; it lists what matches each time it is opened</source>
        <translation>Conserver cette recherche sous un nom dans l&apos;onglet Organiser&#xa0;; elle liste les images correspondantes à chaque ouverture</translation>
    </message>
    <message>
        <source>Taken from</source>
        <translation>Prises depuis le</translation>
    </message>
    <message>
        <source>Taken on or after this day</source>
        <translation>Prises ce jour-là ou après</translation>
    </message>
    <message>
        <source>Taken until</source>
        <translation>Prises jusqu&apos;au</translation>
    </message>
    <message>
        <source>Taken on or before this day</source>
        <translation>Prises ce jour-là ou avant</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>A part of the camera&apos;s make or model</source>
        <translation>Une partie de la marque ou du modèle de l&apos;appareil photo</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Format de fichier</translation>
    </message>
    <message>
        <source>Pictures of this file format</source>
        <translation>Images de ce format de fichier</translation>
    </message>
    <message>
        <source>Any format</source>
        <translation>Tous les formats</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Pictures with or without a GPS position</source>
        <translation>Images avec ou sans position GPS</translation>
    </message>
    <message>
        <source>With or without position</source>
        <translation>Avec ou sans position</translation>
    </message>
    <message>
        <source>With position</source>
        <translation>Avec position</translation>
    </message>
    <message>
        <source>Without position</source>
        <translation>Sans position</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Arborescence des mots-clés</translation>
    </message>
    <message>
        <source>Show or hide the tag tree</source>
        <translation>Afficher ou masquer l&apos;arborescence des mots-clés</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Show or hide the timeline</source>
        <translation>Afficher ou masquer la chronologie</translation>
    </message>
    <message>
        <source>Tag: %1 ✕</source>
        <translation>Mot-clé&#xa0;: %1 ✕</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Mot-clé %1</translation>
    </message>
    <message>
        <source>Search problem</source>
        <translation>Problème de recherche</translation>
    </message>
</context>
<context>
    <name>FilterCategory</name>
    <message>
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>ColorAdjust</source>
        <translation>Réglage des couleurs</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Déformation</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Générateur</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Mosaïque</translation>
    </message>
</context>
<context>
    <name>FilterDescription</name>
    <message>
        <source>The picture to filter</source>
        <translation>L&apos;image à filtrer</translation>
    </message>
    <message>
        <source>The second picture</source>
        <translation>La seconde image</translation>
    </message>
    <message>
        <source>How far the transition has gone, in per cent</source>
        <translation>Avancement de la transition, en pourcentage</translation>
    </message>
    <message>
        <source>Centre of the effect</source>
        <translation>Centre de l&apos;effet</translation>
    </message>
    <message>
        <source>Width to height ratio of the effect&apos;s circle</source>
        <translation>Rapport largeur/hauteur du cercle de l&apos;effet</translation>
    </message>
    <message>
        <source>Seed of the random pattern</source>
        <translation>Graine du motif aléatoire</translation>
    </message>
    <message>
        <source>Averages every pixel with its square neighbourhood</source>
        <translation>Fait la moyenne de chaque pixel avec son voisinage carré</translation>
    </message>
    <message>
        <source>Size of the box (2 pixels per unit)</source>
        <translation>Taille du carré (2 pixels par unité)</translation>
    </message>
    <message>
        <source>Smears the picture along a direction, as in a moving camera</source>
        <translation>Étale l&apos;image dans une direction, comme un appareil en mouvement</translation>
    </message>
    <message>
        <source>Direction of the blur in degrees</source>
        <translation>Direction du flou en degrés</translation>
    </message>
    <message>
        <source>Length of the blur in pixels</source>
        <translation>Longueur du flou en pixels</translation>
    </message>
    <message>
        <source>Soft blur with a bell-shaped falloff</source>
        <translation>Flou doux à atténuation en cloche</translation>
    </message>
    <message>
        <source>Radius (standard deviation) in pixels</source>
        <translation>Rayon (écart type) en pixels</translation>
    </message>
    <message>
        <source>Zoom blur towards a centre</source>
        <translation>Flou de zoom vers un centre</translation>
    </message>
    <message>
        <source>Strength of the zoom</source>
        <translation>Force du zoom</translation>
    </message>
    <message>
        <source>Makes one colour transparent</source>
        <translation>Rend une couleur transparente</translation>
    </message>
    <message>
        <source>The colour that becomes transparent</source>
        <translation>La couleur qui devient transparente</translation>
    </message>
    <message>
        <source>How far a colour may be from the key</source>
        <translation>Écart admis entre une couleur et la couleur clé</translation>
    </message>
    <message>
        <source>Negative of the picture</source>
        <translation>Négatif de l&apos;image</translation>
    </message>
    <message>
        <source>Turns brightness into opacity (of Second when given)</source>
        <translation>Transforme la luminosité en opacité (celle de la seconde image si elle est fournie)</translation>
    </message>
    <message>
        <source>Optional mask picture</source>
        <translation>Image de masque facultative</translation>
    </message>
    <message>
        <source>Grey tones only</source>
        <translation>Niveaux de gris uniquement</translation>
    </message>
    <message>
        <source>Makes the bright parts glow</source>
        <translation>Fait briller les parties claires</translation>
    </message>
    <message>
        <source>Strength of the glow</source>
        <translation>Force du halo</translation>
    </message>
    <message>
        <source>Strength of the picture</source>
        <translation>Force de l&apos;image</translation>
    </message>
    <message>
        <source>Colour saturation of the glow</source>
        <translation>Saturation des couleurs du halo</translation>
    </message>
    <message>
        <source>Colour saturation of the picture</source>
        <translation>Saturation des couleurs de l&apos;image</translation>
    </message>
    <message>
        <source>Brightness and contrast</source>
        <translation>Luminosité et contraste</translation>
    </message>
    <message>
        <source>Added brightness</source>
        <translation>Luminosité ajoutée</translation>
    </message>
    <message>
        <source>Contrast factor (1 = unchanged)</source>
        <translation>Facteur de contraste (1 = inchangé)</translation>
    </message>
    <message>
        <source>Deepens the dark parts</source>
        <translation>Assombrit les parties sombres</translation>
    </message>
    <message>
        <source>Strength of the gloom</source>
        <translation>Force de l&apos;assombrissement</translation>
    </message>
    <message>
        <source>Colour saturation of the gloom</source>
        <translation>Saturation des couleurs de l&apos;assombrissement</translation>
    </message>
    <message>
        <source>Turns all hues around the colour wheel</source>
        <translation>Fait tourner toutes les teintes sur le cercle chromatique</translation>
    </message>
    <message>
        <source>Hue shift (1 = half a turn)</source>
        <translation>Décalage de teinte (1 = un demi-tour)</translation>
    </message>
    <message>
        <source>Draws Target over the picture</source>
        <translation>Dessine la cible par-dessus l&apos;image</translation>
    </message>
    <message>
        <source>Swirl in rings turning in alternate directions</source>
        <translation>Tourbillon en anneaux tournant en sens alternés</translation>
    </message>
    <message>
        <source>Number of rings</source>
        <translation>Nombre d&apos;anneaux</translation>
    </message>
    <message>
        <source>Turn of each ring (radians)</source>
        <translation>Rotation de chaque anneau (radians)</translation>
    </message>
    <message>
        <source>Horizontal light bands</source>
        <translation>Bandes lumineuses horizontales</translation>
    </message>
    <message>
        <source>Number of bands over the picture height</source>
        <translation>Nombre de bandes sur la hauteur de l&apos;image</translation>
    </message>
    <message>
        <source>Contrast of the bands</source>
        <translation>Contraste des bandes</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Radius of the lens in pixels</source>
        <translation>Rayon de la loupe en pixels</translation>
    </message>
    <message>
        <source>Enlargement inside the lens</source>
        <translation>Grossissement dans la loupe</translation>
    </message>
    <message>
        <source>Pulls the picture towards the centre</source>
        <translation>Attire l&apos;image vers le centre</translation>
    </message>
    <message>
        <source>Radius of the pinch in pixels</source>
        <translation>Rayon du pincement en pixels</translation>
    </message>
    <message>
        <source>Strength of the pinch</source>
        <translation>Force du pincement</translation>
    </message>
    <message>
        <source>Rings as on water</source>
        <translation>Ronds dans l&apos;eau</translation>
    </message>
    <message>
        <source>Height of the ripples in pixels</source>
        <translation>Hauteur des ondulations en pixels</translation>
    </message>
    <message>
        <source>Ripples per 100 pixels</source>
        <translation>Ondulations pour 100 pixels</translation>
    </message>
    <message>
        <source>Shift of the ripples</source>
        <translation>Décalage des ondulations</translation>
    </message>
    <message>
        <source>Magnifying glass with a soft rim</source>
        <translation>Loupe à bord doux</translation>
    </message>
    <message>
        <source>Radius of the full enlargement in pixels</source>
        <translation>Rayon du grossissement complet en pixels</translation>
    </message>
    <message>
        <source>Radius where the lens ends in pixels</source>
        <translation>Rayon où se termine la loupe, en pixels</translation>
    </message>
    <message>
        <source>Whirls the picture around a centre</source>
        <translation>Fait tourbillonner l&apos;image autour d&apos;un centre</translation>
    </message>
    <message>
        <source>Turn at the centre (radians)</source>
        <translation>Rotation au centre (radians)</translation>
    </message>
    <message>
        <source>Waves across the picture</source>
        <translation>Vagues sur toute l&apos;image</translation>
    </message>
    <message>
        <source>Phase of the waves</source>
        <translation>Phase des vagues</translation>
    </message>
    <message>
        <source>Length of a wave in pixels</source>
        <translation>Longueur d&apos;une vague en pixels</translation>
    </message>
    <message>
        <source>Bends the left and right sides along two curves</source>
        <translation>Courbe les bords gauche et droit selon deux courbes</translation>
    </message>
    <message>
        <source>Top end of the left curve</source>
        <translation>Extrémité haute de la courbe gauche</translation>
    </message>
    <message>
        <source>First control of the left curve</source>
        <translation>Premier point de contrôle de la courbe gauche</translation>
    </message>
    <message>
        <source>Second control of the left curve</source>
        <translation>Second point de contrôle de la courbe gauche</translation>
    </message>
    <message>
        <source>Bottom end of the left curve</source>
        <translation>Extrémité basse de la courbe gauche</translation>
    </message>
    <message>
        <source>Top end of the right curve</source>
        <translation>Extrémité haute de la courbe droite</translation>
    </message>
    <message>
        <source>First control of the right curve</source>
        <translation>Premier point de contrôle de la courbe droite</translation>
    </message>
    <message>
        <source>Second control of the right curve</source>
        <translation>Second point de contrôle de la courbe droite</translation>
    </message>
    <message>
        <source>Bottom end of the right curve</source>
        <translation>Extrémité basse de la courbe droite</translation>
    </message>
    <message>
        <source>Fills the picture with a colour</source>
        <translation>Remplit l&apos;image d&apos;une couleur</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Paints the picture&apos;s shape in one colour, keeping its transparency</source>
        <translation>Peint la forme de l&apos;image d&apos;une seule couleur, en gardant sa transparence</translation>
    </message>
    <message>
        <source>Turns and scales the picture about a centre</source>
        <translation>Fait pivoter et met à l&apos;échelle l&apos;image autour d&apos;un centre</translation>
    </message>
    <message>
        <source>Turn in degrees (clockwise)</source>
        <translation>Rotation en degrés (sens horaire)</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Facteur d&apos;échelle</translation>
    </message>
    <message>
        <source>Cuts out a rectangle</source>
        <translation>Découpe un rectangle</translation>
    </message>
    <message>
        <source>Top left corner of the cut-out</source>
        <translation>Coin supérieur gauche de la découpe</translation>
    </message>
    <message>
        <source>Bottom right corner</source>
        <translation>Coin inférieur droit</translation>
    </message>
    <message>
        <source>Moves the picture&apos;s corners</source>
        <translation>Déplace les coins de l&apos;image</translation>
    </message>
    <message>
        <source>Where the top left corner goes</source>
        <translation>Destination du coin supérieur gauche</translation>
    </message>
    <message>
        <source>Where the top right corner goes</source>
        <translation>Destination du coin supérieur droit</translation>
    </message>
    <message>
        <source>Where the bottom right corner goes</source>
        <translation>Destination du coin inférieur droit</translation>
    </message>
    <message>
        <source>Where the bottom left corner goes</source>
        <translation>Destination du coin inférieur gauche</translation>
    </message>
    <message>
        <source>Relief in grey</source>
        <translation>Relief en gris</translation>
    </message>
    <message>
        <source>Depth of the relief</source>
        <translation>Profondeur du relief</translation>
    </message>
    <message>
        <source>Distance of the relief in pixels</source>
        <translation>Distance du relief en pixels</translation>
    </message>
    <message>
        <source>Coloured glow around the picture&apos;s shape</source>
        <translation>Lueur colorée autour de la forme de l&apos;image</translation>
    </message>
    <message>
        <source>Size of the glow in pixels</source>
        <translation>Taille de la lueur en pixels</translation>
    </message>
    <message>
        <source>Colour of the glow</source>
        <translation>Couleur de la lueur</translation>
    </message>
    <message>
        <source>Coloured glow inside the picture&apos;s edges</source>
        <translation>Lueur colorée à l&apos;intérieur des bords de l&apos;image</translation>
    </message>
    <message>
        <source>Pencil drawing on white paper</source>
        <translation>Dessin au crayon sur papier blanc</translation>
    </message>
    <message>
        <source>Width of the strokes in pixels</source>
        <translation>Épaisseur des traits en pixels</translation>
    </message>
    <message>
        <source>Coloured pencil drawing</source>
        <translation>Dessin aux crayons de couleur</translation>
    </message>
    <message>
        <source>Large square pixels</source>
        <translation>Grands pixels carrés</translation>
    </message>
    <message>
        <source>Number of blocks across the picture</source>
        <translation>Nombre de blocs sur la largeur de l&apos;image</translation>
    </message>
    <message>
        <source>Mirror image below the picture</source>
        <translation>Image en miroir sous l&apos;image</translation>
    </message>
    <message>
        <source>Opacity of the reflection</source>
        <translation>Opacité du reflet</translation>
    </message>
    <message>
        <source>Height of the reflection</source>
        <translation>Hauteur du reflet</translation>
    </message>
    <message>
        <source>Old brown photograph</source>
        <translation>Vieille photo brune</translation>
    </message>
    <message>
        <source>Strength of the tint</source>
        <translation>Force de la teinte</translation>
    </message>
    <message>
        <source>Crisper edges</source>
        <translation>Contours plus nets</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Cartoon with flat colours and outlines</source>
        <translation>Dessin animé aux couleurs unies et contours marqués</translation>
    </message>
    <message>
        <source>Number of tones per colour</source>
        <translation>Nombre de tons par couleur</translation>
    </message>
    <message>
        <source>Repeats the picture in tiles</source>
        <translation>Répète l&apos;image en mosaïque</translation>
    </message>
    <message>
        <source>Tiles from top to bottom</source>
        <translation>Tuiles de haut en bas</translation>
    </message>
    <message>
        <source>Tiles from left to right</source>
        <translation>Tuiles de gauche à droite</translation>
    </message>
    <message>
        <source>Shift of every other row of tiles</source>
        <translation>Décalage d&apos;une rangée de tuiles sur deux</translation>
    </message>
    <message>
        <source>Shift of every other column of tiles</source>
        <translation>Décalage d&apos;une colonne de tuiles sur deux</translation>
    </message>
    <message>
        <source>Rings of swirl carry one picture into the other</source>
        <translation>Des anneaux tourbillonnants font passer d&apos;une image à l&apos;autre</translation>
    </message>
    <message>
        <source>Turn of the rings</source>
        <translation>Rotation des anneaux</translation>
    </message>
    <message>
        <source>Venetian blinds close over the first picture</source>
        <translation>Des stores se ferment sur la première image</translation>
    </message>
    <message>
        <source>Number of blinds</source>
        <translation>Nombre de lames</translation>
    </message>
    <message>
        <source>The new picture runs down from the top</source>
        <translation>La nouvelle image coule depuis le haut</translation>
    </message>
    <message>
        <source>Blurs out and back in</source>
        <translation>Flou puis retour à la netteté</translation>
    </message>
    <message>
        <source>Blur at the middle of the way</source>
        <translation>Flou à mi-parcours</translation>
    </message>
    <message>
        <source>Over-exposes to white and back</source>
        <translation>Surexpose jusqu&apos;au blanc, puis revient</translation>
    </message>
    <message>
        <source>A growing circle reveals the new picture</source>
        <translation>Un cercle grandissant dévoile la nouvelle image</translation>
    </message>
    <message>
        <source>Softness of the circle&apos;s rim</source>
        <translation>Douceur du bord du cercle</translation>
    </message>
    <message>
        <source>How fast the circle grows (1 = covers at the end)</source>
        <translation>Vitesse de croissance du cercle (1 = tout couvert à la fin)</translation>
    </message>
    <message>
        <source>Crumples the picture like paper</source>
        <translation>Froisse l&apos;image comme du papier</translation>
    </message>
    <message>
        <source>Depth of the creases</source>
        <translation>Profondeur des plis</translation>
    </message>
    <message>
        <source>Pixel by pixel</source>
        <translation>Pixel par pixel</translation>
    </message>
    <message>
        <source>The picture falls away in strips</source>
        <translation>L&apos;image tombe en bandes</translation>
    </message>
    <message>
        <source>Cross-fade</source>
        <translation>Fondu enchaîné</translation>
    </message>
    <message>
        <source>A soft line sweeps across</source>
        <translation>Une ligne douce balaie l&apos;image</translation>
    </message>
    <message>
        <source>Where the line starts</source>
        <translation>Point de départ de la ligne</translation>
    </message>
    <message>
        <source>Where the line moves to</source>
        <translation>Point d&apos;arrivée de la ligne</translation>
    </message>
    <message>
        <source>Tilt of the line (1 = 45 degrees)</source>
        <translation>Inclinaison de la ligne (1 = 45 degrés)</translation>
    </message>
    <message>
        <source>Softness of the line</source>
        <translation>Douceur de la ligne</translation>
    </message>
    <message>
        <source>Zooms into the centre</source>
        <translation>Zoom vers le centre</translation>
    </message>
    <message>
        <source>Blocks grow and shrink again</source>
        <translation>Des blocs grossissent puis rapetissent</translation>
    </message>
    <message>
        <source>Ripples spread from the centre</source>
        <translation>Des ondulations partent du centre</translation>
    </message>
    <message>
        <source>Height of the ripples</source>
        <translation>Hauteur des ondulations</translation>
    </message>
    <message>
        <source>Crumples and turns</source>
        <translation>Froisse et fait tourner</translation>
    </message>
    <message>
        <source>Colours flare up and settle</source>
        <translation>Les couleurs s&apos;embrasent puis s&apos;apaisent</translation>
    </message>
    <message>
        <source>A growing diamond reveals the new picture</source>
        <translation>Un losange grandissant dévoile la nouvelle image</translation>
    </message>
    <message>
        <source>Softness of the rim</source>
        <translation>Douceur du bord</translation>
    </message>
    <message>
        <source>The new picture pushes the old one out</source>
        <translation>La nouvelle image pousse l&apos;ancienne</translation>
    </message>
    <message>
        <source>Direction of the slide as a vector (x, y)</source>
        <translation>Direction du glissement sous forme de vecteur (x, y)</translation>
    </message>
    <message>
        <source>Turns the page from a corner</source>
        <translation>Tourne la page à partir d&apos;un coin</translation>
    </message>
    <message>
        <source>Where the corner is pulled to</source>
        <translation>Point vers lequel le coin est tiré</translation>
    </message>
    <message>
        <source>The corner that turns</source>
        <translation>Le coin qui tourne</translation>
    </message>
    <message>
        <source>Depth of the page&apos;s shadow</source>
        <translation>Profondeur de l&apos;ombre de la page</translation>
    </message>
    <message>
        <source>Whirls from one picture into the other</source>
        <translation>Passe d&apos;une image à l&apos;autre en tourbillonnant</translation>
    </message>
    <message>
        <source>Turn at the middle of the way</source>
        <translation>Rotation à mi-parcours</translation>
    </message>
    <message>
        <source>Melts through a water surface</source>
        <translation>Fond à travers une surface d&apos;eau</translation>
    </message>
    <message>
        <source>Height of the waves</source>
        <translation>Hauteur des vagues</translation>
    </message>
    <message>
        <source>Waves carry the new picture in</source>
        <translation>Des vagues amènent la nouvelle image</translation>
    </message>
    <message>
        <source>The picture wobbles into the next</source>
        <translation>L&apos;image ondoie vers la suivante</translation>
    </message>
    <message>
        <source>Optional picture on the back of the page</source>
        <translation>Image facultative au verso de la page</translation>
    </message>
</context>
<context>
    <name>FilterName</name>
    <message>
        <source>BoxBlur</source>
        <translation>Flou moyen</translation>
    </message>
    <message>
        <source>DirectionalBlur</source>
        <translation>Flou directionnel</translation>
    </message>
    <message>
        <source>GaussianBlur</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>RadialBlur</source>
        <translation>Flou radial</translation>
    </message>
    <message>
        <source>ColorKeyAlpha</source>
        <translation>Couleur transparente</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>MaskToAlpha</source>
        <translation>Masque en transparence</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>Halo lumineux</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Gloom</source>
        <translation>Assombrissement</translation>
    </message>
    <message>
        <source>HueAdjust</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>NormalBlend</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>BandedSwirl</source>
        <translation>Tourbillon en anneaux</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Pincement</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulations</translation>
    </message>
    <message>
        <source>SmoothMagnify</source>
        <translation>Loupe douce</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vagues</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Courbure</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>FillRGB</source>
        <translation>Aplat de couleur</translation>
    </message>
    <message>
        <source>AffineTransform</source>
        <translation>Rotation et échelle</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>PerspectiveTransform</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>GlowFilter</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>InnerGlowFilter</source>
        <translation>Lueur intérieure</translation>
    </message>
    <message>
        <source>PaperSketch</source>
        <translation>Croquis</translation>
    </message>
    <message>
        <source>PencilStroke</source>
        <translation>Crayons de couleur</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixellisation</translation>
    </message>
    <message>
        <source>ReflectionFilter</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>Dessin animé</translation>
    </message>
    <message>
        <source>Tiler</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>BandedSwirlTransition</source>
        <translation>Tourbillon en anneaux</translation>
    </message>
    <message>
        <source>BlindTransition</source>
        <translation>Stores</translation>
    </message>
    <message>
        <source>BloodTransition</source>
        <translation>Coulure</translation>
    </message>
    <message>
        <source>BlurTransition</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>BrightTransition</source>
        <translation>Surexposition</translation>
    </message>
    <message>
        <source>CircleTransition</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>CrumpleTransition</source>
        <translation>Froissé</translation>
    </message>
    <message>
        <source>DissolveTransition</source>
        <translation>Dissolution</translation>
    </message>
    <message>
        <source>DropTransition</source>
        <translation>Chute en bandes</translation>
    </message>
    <message>
        <source>FadeTransition</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>LineTransition</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>MagnifyTransition</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>PixelateTransition</source>
        <translation>Pixellisation</translation>
    </message>
    <message>
        <source>RippleTransition</source>
        <translation>Ondulations</translation>
    </message>
    <message>
        <source>RotateCrumpleTransition</source>
        <translation>Froissé tournant</translation>
    </message>
    <message>
        <source>SaturateTransition</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>ShapeTransition</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>SlideTransition</source>
        <translation>Glissement</translation>
    </message>
    <message>
        <source>SwipeTransition</source>
        <translation>Page tournée</translation>
    </message>
    <message>
        <source>SwirlTransition</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>WaterTransition</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>WaveTransition</source>
        <translation>Vagues</translation>
    </message>
    <message>
        <source>WiggleTransition</source>
        <translation>Ondoiement</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Filter categories</source>
        <translation>Catégories de filtres</translation>
    </message>
    <message>
        <source>Select Filter Category</source>
        <translation>Choisir une catégorie de filtres</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Select Filter</source>
        <translation>Choisir un filtre</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Réglages du filtre</translation>
    </message>
    <message>
        <source>%1(%2-%3)</source>
        <comment>a filter setting and its range</comment>
        <translation>%1 (%2 à %3)</translation>
    </message>
</context>
<context>
    <name>FilterParameter</name>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>AspectRatio</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>RandomSeed</source>
        <translation>Graine aléatoire</translation>
    </message>
    <message>
        <source>BlurAmount</source>
        <translation>Intensité du flou</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>ColorKey</source>
        <translation>Couleur clé</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde image</translation>
    </message>
    <message>
        <source>BloomIntensity</source>
        <translation>Intensité du halo</translation>
    </message>
    <message>
        <source>BaseIntensity</source>
        <translation>Intensité de base</translation>
    </message>
    <message>
        <source>BloomSaturation</source>
        <translation>Saturation du halo</translation>
    </message>
    <message>
        <source>BaseSaturation</source>
        <translation>Saturation de base</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>GloomIntensity</source>
        <translation>Intensité de l&apos;assombrissement</translation>
    </message>
    <message>
        <source>GloomSaturation</source>
        <translation>Saturation de l&apos;assombrissement</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>BandDensity</source>
        <translation>Densité des bandes</translation>
    </message>
    <message>
        <source>BandIntensity</source>
        <translation>Intensité des bandes</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>InnerRadius</source>
        <translation>Rayon intérieur</translation>
    </message>
    <message>
        <source>OuterRadius</source>
        <translation>Rayon extérieur</translation>
    </message>
    <message>
        <source>SpiralStrength</source>
        <translation>Force de la spirale</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>WaveSize</source>
        <translation>Longueur d&apos;onde</translation>
    </message>
    <message>
        <source>LeftStart</source>
        <translation>Début gauche</translation>
    </message>
    <message>
        <source>LeftControl1</source>
        <translation>Contrôle gauche 1</translation>
    </message>
    <message>
        <source>LeftControl2</source>
        <translation>Contrôle gauche 2</translation>
    </message>
    <message>
        <source>LeftEnd</source>
        <translation>Fin gauche</translation>
    </message>
    <message>
        <source>RightStart</source>
        <translation>Début droit</translation>
    </message>
    <message>
        <source>RightControl1</source>
        <translation>Contrôle droit 1</translation>
    </message>
    <message>
        <source>RightControl2</source>
        <translation>Contrôle droit 2</translation>
    </message>
    <message>
        <source>RightEnd</source>
        <translation>Fin droite</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>LeftTop</source>
        <translation>Haut gauche</translation>
    </message>
    <message>
        <source>RightBottom</source>
        <translation>Bas droit</translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation>Coin haut gauche</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>Coin haut droit</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>Coin bas droit</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>Coin bas gauche</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>brushSize</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>BlockCount</source>
        <translation>Nombre de blocs</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>VerticalTileCount</source>
        <translation>Tuiles verticales</translation>
    </message>
    <message>
        <source>HorizontalTileCount</source>
        <translation>Tuiles horizontales</translation>
    </message>
    <message>
        <source>HorizontalOffset</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>VerticalOffset</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>NumberOfBlinds</source>
        <translation>Nombre de lames</translation>
    </message>
    <message>
        <source>FuzzyAmount</source>
        <translation>Flou du bord</translation>
    </message>
    <message>
        <source>CircleSize</source>
        <translation>Taille du cercle</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>SlideAmount</source>
        <translation>Glissement</translation>
    </message>
    <message>
        <source>MousePoint</source>
        <translation>Point tiré</translation>
    </message>
    <message>
        <source>CornerPoint</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
</context>
<context>
    <name>FlickrClient</name>
    <message>
        <source>flickr did not start the sign-in.</source>
        <translation>flickr n&apos;a pas lancé la connexion.</translation>
    </message>
    <message>
        <source>flickr did not accept the sign-in.</source>
        <translation>flickr n&apos;a pas accepté la connexion.</translation>
    </message>
    <message>
        <source>flickr gave no access token.</source>
        <translation>flickr n&apos;a fourni aucun jeton d&apos;accès.</translation>
    </message>
    <message>
        <source>Not signed in to flickr.</source>
        <translation>Non connecté à flickr.</translation>
    </message>
    <message>
        <source>flickr refused the request: %1</source>
        <translation>flickr a refusé la demande&#xa0;: %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucune raison indiquée</translation>
    </message>
    <message>
        <source>flickr has no picture for photo %1.</source>
        <translation>flickr n&apos;a aucune image pour la photo %1.</translation>
    </message>
    <message>
        <source>flickr refused the upload: %1</source>
        <translation>flickr a refusé l&apos;envoi&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>No camera was found on this computer. Connect a camera (or allow this program to use it) and open the Camera window again.</source>
        <translation>Aucune caméra n&apos;a été trouvée sur cet ordinateur. Branchez une caméra (ou autorisez ce programme à l&apos;utiliser) et rouvrez la fenêtre Caméra.</translation>
    </message>
</context>
<context>
    <name>GooglePhotosClient</name>
    <message>
        <source>Google Photos gave no upload token.</source>
        <translation>Google Photos n&apos;a fourni aucun jeton d&apos;envoi.</translation>
    </message>
    <message>
        <source>Google Photos did not add &quot;%1&quot;: %2</source>
        <translation>Google Photos n&apos;a pas ajouté «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>aucune raison indiquée</translation>
    </message>
    <message>
        <source>Google Photos opened no picker session.</source>
        <translation>Google Photos n&apos;a ouvert aucune session de sélection.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Photo Edit</source>
        <translation>Retouche photo</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organiser</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation>Distribuer</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>HtmlAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>impossible de remplacer le dossier %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>the thumbnail width must be 50 to 600 and the height 50 to 750</source>
        <translation>la largeur des miniatures doit être comprise entre 50 et 600 et leur hauteur entre 50 et 750</translation>
    </message>
    <message>
        <source>the thumbnail width and height must be numbers</source>
        <translation>la largeur et la hauteur des miniatures doivent être des nombres</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>la page doit avoir un nom</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>impossible de créer un dossier dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>ReSizing File - %1 To %2</source>
        <translation>Redimensionnement du fichier %1 en %2</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>the part to send lies outside the file</source>
        <translation>la partie à envoyer est en dehors du fichier</translation>
    </message>
    <message>
        <source>The address %1 redirects more than %2 times.</source>
        <translation>L&apos;adresse %1 redirige plus de %2 fois.</translation>
    </message>
    <message>
        <source>The address %1 redirects to something that is not a web address; it was not followed.</source>
        <translation>L&apos;adresse %1 redirige vers quelque chose qui n&apos;est pas une adresse web&#xa0;; la redirection n&apos;a pas été suivie.</translation>
    </message>
    <message>
        <source>The address %1 redirects from a secure to an insecure address; it was not followed.</source>
        <translation>L&apos;adresse %1 redirige d&apos;une adresse sécurisée vers une adresse non sécurisée&#xa0;; la redirection n&apos;a pas été suivie.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Le transfert a été annulé.</translation>
    </message>
    <message>
        <source>The connection to %1 was cut before the answer was complete.</source>
        <translation>La connexion à %1 a été coupée avant la fin de la réponse.</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than the limit of %2 MB.</source>
        <translation>La réponse de %1 dépasse la limite de %2 Mo.</translation>
    </message>
    <message>
        <source>The server at %1 sent an answer whose header is larger than %2 KB; the transfer was ended.</source>
        <translation>Le serveur %1 a envoyé une réponse dont l&apos;en-tête dépasse %2 Ko&#xa0;; le transfert a été arrêté.</translation>
    </message>
    <message>
        <source>The server at %1 did not complete the header of its answer within %2 seconds.</source>
        <translation>Le serveur %1 n&apos;a pas terminé l&apos;en-tête de sa réponse en %2 secondes.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer within %2 seconds.</source>
        <translation>Le serveur %1 n&apos;a pas répondu en %2 secondes.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged.</source>
        <translation>La réponse de %1 n&apos;a pas pu être décompressée&#xa0;: ses données compressées sont endommagées.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than the limit of %2 MB.</source>
        <translation>La réponse de %1 n&apos;a pas pu être décompressée&#xa0;: elle dépasse la limite de %2 Mo une fois décompressée.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than %2 times its size, which no real answer does.</source>
        <translation>La réponse de %1 n&apos;a pas pu être décompressée&#xa0;: elle dépasse %2 fois sa taille une fois décompressée, ce qu&apos;aucune vraie réponse ne fait.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection (nothing answers at that address and port).</source>
        <translation>Le serveur %1 a refusé la connexion (rien ne répond à cette adresse et à ce port).</translation>
    </message>
    <message>
        <source>The server %1 was not found.</source>
        <translation>Le serveur %1 est introuvable.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>Le serveur %1 n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>La connexion à %1 a échoué.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>La connexion sécurisée à %1 a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>Le transfert depuis %1 a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>The server %1 answered &quot;%2%3&quot; for %4.</source>
        <translation>Le serveur %1 a répondu «&#xa0;%2%3&#xa0;» pour %4.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged or cut short.</source>
        <translation>La réponse de %1 n&apos;a pas pu être décompressée&#xa0;: ses données compressées sont endommagées ou tronquées.</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The folder %1 is gone.</source>
        <translation>Le dossier %1 a disparu.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>libgphoto2 does not know the camera &quot;%1&quot;.</source>
        <translation>libgphoto2 ne connaît pas l&apos;appareil «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No port %1.</source>
        <translation>Aucun port %1.</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2: %3</source>
        <translation>Impossible d&apos;ouvrir %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Another camera is open; close it first.</source>
        <translation>Un autre appareil est ouvert&#xa0;; fermez-le d&apos;abord.</translation>
    </message>
    <message>
        <source>No camera or phone found on USB.</source>
        <translation>Aucun appareil photo ni téléphone trouvé sur l&apos;USB.</translation>
    </message>
    <message>
        <source>No camera or phone found at %1.</source>
        <translation>Aucun appareil photo ni téléphone trouvé sur %1.</translation>
    </message>
</context>
<context>
    <name>ImportStore</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be set aside.</source>
        <translation>%1 est endommagé et ne peut pas être mis de côté.</translation>
    </message>
    <message>
        <source>The list of imported files is not open.</source>
        <translation>La liste des fichiers importés n&apos;est pas ouverte.</translation>
    </message>
</context>
<context>
    <name>Importer</name>
    <message>
        <source>unknown field {%1}</source>
        <translation>champ inconnu {%1}</translation>
    </message>
    <message>
        <source>a { without its } or the other way round</source>
        <translation>une { sans sa }, ou l&apos;inverse</translation>
    </message>
    <message>
        <source>a name cannot hold a /</source>
        <translation>un nom ne peut pas contenir de /</translation>
    </message>
    <message>
        <source>the folders are made under the destination: no / at the start</source>
        <translation>les dossiers sont créés sous la destination&#xa0;: pas de / au début</translation>
    </message>
    <message>
        <source>no . or .. in the folders</source>
        <translation>pas de . ni de .. dans les dossiers</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>le nom est vide</translation>
    </message>
    <message>
        <source>the template is empty</source>
        <translation>le modèle est vide</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The templates do not work: %1</source>
        <translation>Les modèles ne fonctionnent pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not remembered as imported: %2</source>
        <translation>%1 n&apos;est pas mémorisé comme importé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 file imported (%2)</source>
        <translation>%1 fichier importé (%2)</translation>
    </message>
    <message>
        <source>%1 files imported (%2)</source>
        <translation>%1 fichiers importés (%2)</translation>
    </message>
    <message>
        <source>%1 already at their place</source>
        <translation>%1 déjà à leur place</translation>
    </message>
    <message>
        <source>%1 imported before</source>
        <translation>%1 déjà importés</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 en échec</translation>
    </message>
    <message>
        <source>%1 deleted from the device</source>
        <translation>%1 supprimés de l&apos;appareil</translation>
    </message>
    <message>
        <source>%1 could not be deleted from the device</source>
        <translation>%1 n&apos;ont pas pu être supprimés de l&apos;appareil</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>; annulé</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>%1 (%2 MP)</source>
        <comment>dimensions and megapixels</comment>
        <translation>%1 (%2 Mpx)</translation>
    </message>
    <message>
        <source>%1, %2 m</source>
        <comment>position and altitude in metres</comment>
        <translation>%1, %2 m</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>Informations sur l&apos;image</translation>
    </message>
    <message>
        <source>Details of the chosen picture, with its caption and keywords</source>
        <translation>Détails de l&apos;image choisie, avec sa légende et ses mots-clés</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a field&apos;s caption: File:</comment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>The picture&apos;s file name</source>
        <translation>Le nom du fichier de l&apos;image</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>The size of the file</source>
        <translation>La taille du fichier</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Width and height, as shown</source>
        <translation>Largeur et hauteur, telles qu&apos;affichées</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>When the picture was taken</source>
        <translation>Date et heure de la prise de vue</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>The camera&apos;s make and model</source>
        <translation>Marque et modèle de l&apos;appareil photo</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>The lens the picture was taken with</source>
        <translation>L&apos;objectif utilisé pour la photo</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Shutter time, aperture, ISO speed and focal length</source>
        <translation>Temps de pose, ouverture, sensibilité ISO et focale</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Where the picture was taken: latitude and longitude in degrees</source>
        <translation>Lieu de la prise de vue&#xa0;: latitude et longitude en degrés</translation>
    </message>
    <message>
        <source>Show the position in the web browser</source>
        <translation>Afficher la position dans le navigateur web</translation>
    </message>
    <message>
        <source>Show on a Map</source>
        <translation>Afficher sur une carte</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>A caption kept in the picture&apos;s file</source>
        <translation>Une légende conservée dans le fichier de l&apos;image</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Légende&#xa0;:</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Keywords kept in the picture&apos;s file, separated by commas</source>
        <translation>Mots-clés conservés dans le fichier de l&apos;image, séparés par des virgules</translation>
    </message>
    <message>
        <source>holiday, family</source>
        <translation>vacances, famille</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Mots-clés&#xa0;:</translation>
    </message>
    <message>
        <source>Write the caption and keywords into the picture&apos;s file</source>
        <translation>Écrire la légende et les mots-clés dans le fichier de l&apos;image</translation>
    </message>
    <message>
        <source>Save Caption and Keywords</source>
        <translation>Enregistrer la légende et les mots-clés</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 octets)</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Prise le %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Mots-clés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save the caption and keywords you typed for &quot;%1&quot;?</source>
        <translation>Enregistrer la légende et les mots-clés saisis pour «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a field and its value</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Choose a picture to see its details.</source>
        <translation>Choisissez une image pour afficher ses détails.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>Pictures of this type cannot keep a caption or keywords.</source>
        <translation>Les images de ce type ne peuvent contenir ni légende ni mots-clés.</translation>
    </message>
    <message>
        <source>The file is read-only: its caption and keywords cannot be changed.</source>
        <translation>Le fichier est en lecture seule&#xa0;: sa légende et ses mots-clés ne peuvent pas être modifiés.</translation>
    </message>
    <message>
        <source>The caption and keywords were not saved.</source>
        <translation>La légende et les mots-clés n&apos;ont pas été enregistrés.</translation>
    </message>
    <message>
        <source>The caption and keywords of &quot;%1&quot; could not be saved: %2</source>
        <translation>La légende et les mots-clés de «&#xa0;%1&#xa0;» n&apos;ont pas pu être enregistrés&#xa0;: %2</translation>
    </message>
    <message>
        <source>Caption and keywords saved.</source>
        <translation>Légende et mots-clés enregistrés.</translation>
    </message>
</context>
<context>
    <name>KeepOne</name>
    <message>
        <source>%1 is gone; nothing was moved to the trash</source>
        <translation>%1 a disparu&#xa0;; rien n&apos;a été mis à la corbeille</translation>
    </message>
    <message>
        <source>%1: the file is gone</source>
        <translation>%1&#xa0;: le fichier a disparu</translation>
    </message>
</context>
<context>
    <name>KenBurns</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Zoom avant doux</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>KeyringSecrets</name>
    <message>
        <source>The keyring did not answer in time.</source>
        <translation>Le trousseau n&apos;a pas répondu à temps.</translation>
    </message>
</context>
<context>
    <name>LanIdentity</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot make a key pair.</source>
        <translation>Impossible de créer une paire de clés.</translation>
    </message>
    <message>
        <source>Cannot sign the certificate.</source>
        <translation>Impossible de signer le certificat.</translation>
    </message>
    <message>
        <source>Cannot write the certificate.</source>
        <translation>Impossible d&apos;écrire le certificat.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable %1 aside.</source>
        <translation>Impossible de mettre de côté le fichier illisible %1.</translation>
    </message>
    <message>
        <source>The network certificate cannot be read.</source>
        <translation>Le certificat réseau est illisible.</translation>
    </message>
</context>
<context>
    <name>LibraryStatus</name>
    <message>
        <source>Picture library</source>
        <translation>Photothèque</translation>
    </message>
    <message>
        <source>The picture library reads the pictures of its folders</source>
        <translation>La photothèque lit les images de ses dossiers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel indexing</source>
        <translation>Annuler l&apos;indexation</translation>
    </message>
    <message>
        <source>Stop reading the pictures (what was read is kept)</source>
        <translation>Arrêter la lecture des images (ce qui a été lu est conservé)</translation>
    </message>
    <message>
        <source>Writing marks: %1 of %2</source>
        <translation>Écriture des marques&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Looking for pictures: %1 found</source>
        <translation>Recherche d&apos;images&#xa0;: %1 trouvées</translation>
    </message>
    <message>
        <source>Indexing pictures: %1 of %2</source>
        <translation>Indexation des images&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Reading pictures to find duplicates: %1 of %2</source>
        <translation>Lecture des images pour trouver les doublons : %1 sur %2</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>the words searched for, quoted</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1+ stars</source>
        <translation>%1 étoiles ou plus</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>retenues</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>rejetées</translation>
    </message>
    <message>
        <source>unmarked</source>
        <translation>non marquées</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one day to another</comment>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>with position</source>
        <translation>avec position</translation>
    </message>
    <message>
        <source>without position</source>
        <translation>sans position</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>mot-clé %1</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>%1: %2 (%3 picture)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1&#xa0;: %2 (%3 image)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 pictures)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1&#xa0;: %2 (%3 images)</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Non écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is not in the picture library: search &quot;All pictures&quot;, or add the folder to the library in Options</source>
        <translation>%1 n&apos;est pas dans la photothèque&#xa0;: recherchez dans «&#xa0;Toutes les images&#xa0;» ou ajoutez le dossier à la photothèque dans les options</translation>
    </message>
    <message>
        <source>Tagging %1 picture with %2</source>
        <translation>Ajout du mot-clé %2 à %1 image</translation>
    </message>
    <message>
        <source>Tagging %1 pictures with %2</source>
        <translation>Ajout du mot-clé %2 à %1 images</translation>
    </message>
    <message>
        <source>Smart Album</source>
        <translation>Album intelligent</translation>
    </message>
    <message>
        <source>Choose what the smart album should find first: words, marks, dates, a camera or a tag.</source>
        <translation>Choisissez d&apos;abord ce que l&apos;album intelligent doit trouver&#xa0;: des mots, des marques, des dates, un appareil photo ou un mot-clé.</translation>
    </message>
    <message>
        <source>Save as Smart Album</source>
        <translation>Enregistrer comme album intelligent</translation>
    </message>
    <message>
        <source>Name of the smart album:</source>
        <translation>Nom de l&apos;album intelligent&#xa0;:</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already. Replace its search?</source>
        <translation>Un album intelligent «&#xa0;%1&#xa0;» existe déjà. Remplacer sa recherche&#xa0;?</translation>
    </message>
    <message>
        <source>The smart album was not saved: %1</source>
        <translation>L&apos;album intelligent n&apos;a pas été enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Smart album &quot;%1&quot; saved</source>
        <translation>Album intelligent «&#xa0;%1&#xa0;» enregistré</translation>
    </message>
    <message>
        <source>The picture library is still being opened; the search runs once it is.</source>
        <translation>La photothèque est encore en cours d&apos;ouverture&#xa0;; la recherche sera lancée dès qu&apos;elle sera prête.</translation>
    </message>
    <message>
        <source>The search could not be run: %1</source>
        <translation>La recherche n&apos;a pas pu être lancée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LosslessJpeg</name>
    <message>
        <source>no turn</source>
        <translation>aucune rotation</translation>
    </message>
    <message>
        <source>a flip from left to right</source>
        <translation>un retournement de gauche à droite</translation>
    </message>
    <message>
        <source>a flip from top to bottom</source>
        <translation>un retournement de haut en bas</translation>
    </message>
    <message>
        <source>a flip across the diagonal</source>
        <translation>un retournement selon la diagonale</translation>
    </message>
    <message>
        <source>a flip across the other diagonal</source>
        <translation>un retournement selon l&apos;autre diagonale</translation>
    </message>
    <message>
        <source>a quarter turn clockwise</source>
        <translation>un quart de tour dans le sens horaire</translation>
    </message>
    <message>
        <source>a half turn</source>
        <translation>un demi-tour</translation>
    </message>
    <message>
        <source>a quarter turn anticlockwise</source>
        <translation>un quart de tour dans le sens antihoraire</translation>
    </message>
    <message>
        <source>%1 pixel column at the right edge</source>
        <translation>%1 colonne de pixels sur le bord droit</translation>
    </message>
    <message>
        <source>%1 pixel columns at the right edge</source>
        <translation>%1 colonnes de pixels sur le bord droit</translation>
    </message>
    <message>
        <source>%1 pixel row at the bottom edge</source>
        <translation>%1 ligne de pixels sur le bord inférieur</translation>
    </message>
    <message>
        <source>%1 pixel rows at the bottom edge</source>
        <translation>%1 lignes de pixels sur le bord inférieur</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, which is not a multiple of the JPEG block size (%3 x %4), so it cannot be turned without re-encoding. Trimming the %5 lets it be turned without any loss.</source>
        <translation>L&apos;image mesure %1 × %2 pixels, ce qui n&apos;est pas un multiple de la taille des blocs JPEG (%3 × %4)&#xa0;: elle ne peut donc pas être pivotée sans réencodage. Rogner %5 permet de la faire pivoter sans aucune perte.</translation>
    </message>
    <message>
        <source> and the </source>
        <translation> et </translation>
    </message>
    <message>
        <source>The JPEG transformer could not be started.</source>
        <translation>Le transformateur JPEG n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>Not a JPEG picture.</source>
        <translation>Ce n&apos;est pas une image JPEG.</translation>
    </message>
    <message>
        <source>Not a JPEG picture: %1</source>
        <translation>Ce n&apos;est pas une image JPEG&#xa0;: %1</translation>
    </message>
    <message>
        <source>The picture is too large to turn.</source>
        <translation>L&apos;image est trop grande pour être pivotée.</translation>
    </message>
    <message>
        <source>The picture could not be turned: %1</source>
        <translation>L&apos;image n&apos;a pas pu être pivotée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The turned picture could not be read back.</source>
        <translation>L&apos;image pivotée n&apos;a pas pu être relue.</translation>
    </message>
</context>
<context>
    <name>MailArea</name>
    <message>
        <source>Mail toolbar</source>
        <translation>Barre d&apos;outils de messagerie</translation>
    </message>
    <message>
        <source>Mail tools</source>
        <translation>Outils de messagerie</translation>
    </message>
    <message>
        <source>EMail account</source>
        <translation>Compte e-mail</translation>
    </message>
    <message>
        <source>Select EMail Account to send and receive EMail</source>
        <translation>Choisir le compte e-mail pour envoyer et recevoir des e-mails</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Setup New EMail Account</source>
        <translation>Configurer un nouveau compte e-mail</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recevoir</translation>
    </message>
    <message>
        <source>Receive EMail for Selected EMail Account</source>
        <translation>Recevoir les e-mails du compte sélectionné</translation>
    </message>
    <message>
        <source>New</source>
        <comment>a new EMail</comment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Create New EMail</source>
        <translation>Créer un e-mail</translation>
    </message>
    <message>
        <source>New or Send</source>
        <translation>Nouveau ou Envoyer</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Reply to the EMail shown</source>
        <translation>Répondre à l&apos;e-mail affiché</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Forward the EMail shown</source>
        <translation>Transférer l&apos;e-mail affiché</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete New EMail Message</source>
        <translation>Supprimer le nouveau message</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Supprimer le message</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>View EMail</source>
        <translation>Afficher l&apos;e-mail</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download Orvane</source>
        <translation>Télécharger Orvane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop receiving, sending or reading EMail</source>
        <translation>Arrêter la réception, l&apos;envoi ou la lecture des e-mails</translation>
    </message>
    <message>
        <source>Cancel mail work</source>
        <translation>Annuler l&apos;opération de messagerie</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>Adresse e-mail de l&apos;expéditeur&#xa0;:</translation>
    </message>
    <message>
        <source>To EMail Address:</source>
        <translation>Adresse e-mail du destinataire&#xa0;:</translation>
    </message>
    <message>
        <source>Cc:</source>
        <translation>Cc&#xa0;:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Objet&#xa0;:</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Message&#xa0;:</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Texte du message</translation>
    </message>
    <message>
        <source>Attachments:</source>
        <translation>Pièces jointes&#xa0;:</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Pièces jointes</translation>
    </message>
    <message>
        <source>Double-click to open an attachment in the editor</source>
        <translation>Double-cliquez pour ouvrir une pièce jointe dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
    <message>
        <source>Add File as Attachment to EMail</source>
        <translation>Joindre un fichier à l&apos;e-mail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Enregistrer la pièce jointe</translation>
    </message>
    <message>
        <source>Save File received as attachment to folder</source>
        <translation>Enregistrer dans un dossier le fichier reçu en pièce jointe</translation>
    </message>
    <message>
        <source>Delete attachment</source>
        <translation>Supprimer la pièce jointe</translation>
    </message>
    <message>
        <source>Delete File Attachnent from List</source>
        <translation>Retirer la pièce jointe de la liste</translation>
    </message>
    <message>
        <source>Message date</source>
        <translation>Date du message</translation>
    </message>
    <message>
        <source>Delete message on the server</source>
        <translation>Supprimer le message sur le serveur</translation>
    </message>
    <message>
        <source>Delete Selected EMail Message</source>
        <translation>Supprimer le message sélectionné</translation>
    </message>
    <message>
        <source>Parts of the shown EMail that are not listed</source>
        <translation>Parties de l&apos;e-mail affiché qui ne sont pas listées</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Messagerie</translation>
    </message>
    <message>
        <source>Download 32bit Orvane to Resolve 64 bit SSL Library Problem &amp; MediaPlayer Plays more MP4s etc. </source>
        <translation>Télécharger Orvane 32 bits pour résoudre le problème de bibliothèque SSL 64 bits et lire davantage de MP4 dans le lecteur multimédia, etc. </translation>
    </message>
    <message>
        <source>Mail mode</source>
        <translation>Mode de messagerie</translation>
    </message>
    <message>
        <source> - Receive Mode - </source>
        <translation> - Mode réception - </translation>
    </message>
    <message>
        <source>Mail progress</source>
        <translation>Progression de la messagerie</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the sender of a mail</comment>
        <translation>De</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source> - Compose New - </source>
        <translation> - Nouveau message - </translation>
    </message>
    <message>
        <source>There is no sender address: choose an EMail account, or set one up with SetUp.</source>
        <translation>Aucune adresse d&apos;expéditeur&#xa0;: choisissez un compte e-mail ou configurez-en un avec Configurer.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>The attachments come to %1 MB. Many mail servers refuse messages over 25 MB. Send the message anyway?</source>
        <translation>Les pièces jointes totalisent %1 Mo. De nombreux serveurs de messagerie refusent les messages de plus de 25 Mo. Envoyer quand même le message&#xa0;?</translation>
    </message>
    <message>
        <source> - Reply Message Sent - </source>
        <translation> - Réponse envoyée - </translation>
    </message>
    <message>
        <source> - Forward Message Sent - </source>
        <translation> - Message transféré - </translation>
    </message>
    <message>
        <source> - New Message Sent - </source>
        <translation> - Nouveau message envoyé - </translation>
    </message>
    <message>
        <source> - Compose Reply - </source>
        <translation> - Rédaction de la réponse - </translation>
    </message>
    <message>
        <source> - Forward Message - </source>
        <translation> - Transfert du message - </translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>The Slide Show package could not be attached.</source>
        <translation>Le paquet du diaporama n&apos;a pas pu être joint.</translation>
    </message>
    <message>
        <source>Open or save a picture before sending it.</source>
        <translation>Ouvrez ou enregistrez une image avant de l&apos;envoyer.</translation>
    </message>
    <message>
        <source>This message is no longer on the server: press Receive to list the messages again.</source>
        <translation>Ce message n&apos;est plus sur le serveur&#xa0;: cliquez sur Recevoir pour afficher de nouveau la liste des messages.</translation>
    </message>
    <message>
        <source>The message &quot;%1&quot;</source>
        <translation>Le message «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The message from %1</source>
        <translation>Le message de %1</translation>
    </message>
    <message>
        <source>The message in row %1</source>
        <translation>Le message de la ligne %1</translation>
    </message>
    <message>
        <source>The message list is out of date (the connection to the mail server was renewed): press Receive, then choose the message again.</source>
        <translation>La liste des messages n&apos;est plus à jour (la connexion au serveur de messagerie a été renouvelée)&#xa0;: cliquez sur Recevoir, puis choisissez de nouveau le message.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album just Sent to your Favorites?</source>
        <translation>Voulez-vous ajouter à vos favoris l&apos;album photo qui vient d&apos;être envoyé&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is deleted on the server at the next Receive or Send.</source>
        <translation>%1 sera supprimé du serveur à la prochaine réception ou au prochain envoi.</translation>
    </message>
</context>
<context>
    <name>MailConnection</name>
    <message>
        <source>No mail server is set for this account.</source>
        <translation>Aucun serveur de messagerie n&apos;est défini pour ce compte.</translation>
    </message>
    <message>
        <source>No port is set for the mail server %1.</source>
        <translation>Aucun port n&apos;est défini pour le serveur de messagerie %1.</translation>
    </message>
    <message>
        <source>TLS is not available on this computer, so %1 cannot be reached securely.</source>
        <translation>TLS n&apos;est pas disponible sur cet ordinateur&#xa0;: %1 ne peut donc pas être joint de manière sécurisée.</translation>
    </message>
    <message>
        <source>The mail server %1 did not answer within %2 seconds.</source>
        <translation>Le serveur de messagerie %1 n&apos;a pas répondu en %2 secondes.</translation>
    </message>
    <message>
        <source>Could not connect to the mail server %1: %2.</source>
        <translation>Impossible de se connecter au serveur de messagerie %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The connection to the mail server is closed.</source>
        <translation>La connexion au serveur de messagerie est fermée.</translation>
    </message>
    <message>
        <source>The mail server %1 sent data before the secure connection began; the connection was closed.</source>
        <translation>Le serveur de messagerie %1 a envoyé des données avant le début de la connexion sécurisée&#xa0;; la connexion a été fermée.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity: %2. Nothing was sent. Check the server name, or ask the mail provider about its certificate.</source>
        <translation>Le serveur de messagerie %1 n&apos;a pas pu prouver son identité&#xa0;: %2. Rien n&apos;a été envoyé. Vérifiez le nom du serveur ou interrogez le fournisseur de messagerie au sujet de son certificat.</translation>
    </message>
    <message>
        <source>The mail server %1 did not complete a secure connection within %2 seconds.</source>
        <translation>Le serveur de messagerie %1 n&apos;a pas établi de connexion sécurisée en %2 secondes.</translation>
    </message>
    <message>
        <source>A secure connection to the mail server %1 failed: %2.</source>
        <translation>La connexion sécurisée au serveur de messagerie %1 a échoué&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 closed the connection.</source>
        <translation>Le serveur de messagerie %1 a fermé la connexion.</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 was lost: %2.</source>
        <translation>La connexion au serveur de messagerie %1 a été perdue&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 sent a line longer than %2 bytes; the connection was closed.</source>
        <translation>Le serveur de messagerie %1 a envoyé une ligne de plus de %2 octets&#xa0;; la connexion a été fermée.</translation>
    </message>
</context>
<context>
    <name>MailMessage</name>
    <message>
        <source>%1 part(s) nested more than %2 levels deep</source>
        <translation>%1 partie(s) imbriquée(s) sur plus de %2 niveaux</translation>
    </message>
    <message>
        <source>%1 part(s) beyond the first %2</source>
        <translation>%1 partie(s) au-delà des %2 premières</translation>
    </message>
    <message>
        <source>Not shown: %1 of this message.</source>
        <translation>Non affiché&#xa0;: %1 de ce message.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>The attachment %1 cannot be read: %2.</source>
        <translation>La pièce jointe %1 est illisible&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The attachment %1 is larger than %2 MB.</source>
        <translation>La pièce jointe %1 dépasse %2 Mo.</translation>
    </message>
</context>
<context>
    <name>MailWorker</name>
    <message>
        <source>The mail work failed.</source>
        <translation>L&apos;opération de messagerie a échoué.</translation>
    </message>
</context>
<context>
    <name>MediaArea</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>The playing video. Space plays or pauses, the arrow keys seek and change the volume, a double click fills the window</source>
        <translation>La vidéo en cours de lecture. Espace lance ou met en pause la lecture, les touches fléchées avancent, reculent et règlent le volume, un double-clic remplit la fenêtre</translation>
    </message>
    <message>
        <source>Photo show</source>
        <translation>Diaporama photo</translation>
    </message>
    <message>
        <source>The album&apos;s photo show or the captured picture</source>
        <translation>Le diaporama de l&apos;album ou l&apos;image capturée</translation>
    </message>
    <message>
        <source>Vol</source>
        <comment>volume</comment>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume: the top is loudest</source>
        <translation>Volume&#xa0;: le haut est le plus fort</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Position in the playing file; drag to seek</source>
        <translation>Position dans le fichier en cours de lecture&#xa0;; faites glisser pour vous déplacer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Play or resume the media file</source>
        <translation>Lire ou reprendre le fichier multimédia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Pause the media file</source>
        <translation>Mettre en pause le fichier multimédia</translation>
    </message>
    <message>
        <source>Step Next</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Show the next frame</source>
        <translation>Afficher l&apos;image suivante</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Play at half speed</source>
        <translation>Lire à demi-vitesse</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>Play at double speed</source>
        <translation>Lire à vitesse double</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Capture the picture on screen</source>
        <translation>Capturer l&apos;image affichée</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Show Video Again</source>
        <translation>Relire la vidéo</translation>
    </message>
    <message>
        <source>Video and music play lists</source>
        <translation>Listes de lecture vidéo et musicales</translation>
    </message>
    <message>
        <source>Select Video, Muisc or List to Play</source>
        <translation>Choisir la vidéo, la musique ou la liste à lire</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Album photo</translation>
    </message>
    <message>
        <source>Select Photo Album to Display with MP3 or instead of Video</source>
        <translation>Choisir l&apos;album photo à afficher avec le MP3 ou à la place de la vidéo</translation>
    </message>
    <message>
        <source>Time per photo</source>
        <translation>Durée par photo</translation>
    </message>
    <message>
        <source>Select Time for Photo to Show</source>
        <translation>Choisir la durée d&apos;affichage de chaque photo</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>Transition between photos</source>
        <translation>Transition entre les photos</translation>
    </message>
    <message>
        <source>Select Transition between Photos</source>
        <translation>Choisir la transition entre les photos</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Start Show over with new Options</source>
        <translation>Relancer le diaporama avec les nouvelles options</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Progression de la transition</translation>
    </message>
    <message>
        <source>Progress of the transition between photos</source>
        <translation>Progression de la transition entre les photos</translation>
    </message>
    <message>
        <source>Save current Multimedia File to Media Organizer</source>
        <translation>Enregistrer le fichier multimédia actuel dans l&apos;organiseur de médias</translation>
    </message>
    <message>
        <source>(passed over: %1)</source>
        <translation>(ignoré&#xa0;: %1)</translation>
    </message>
    <message numerus="yes">
        <source>(passed over %n files, the last: %1)</source>
        <translation>
            <numerusform>(%n fichier ignoré, le dernier&#xa0;: %1)</numerusform>
            <numerusform>(%n fichiers ignorés, le dernier&#xa0;: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play %1 - going on with the next entry</source>
        <translation>Impossible de lire %1 - passage à l&apos;entrée suivante</translation>
    </message>
    <message>
        <source>Cannot play %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>The list %1 has no files to play.</source>
        <translation>La liste %1 ne contient aucun fichier à lire.</translation>
    </message>
    <message>
        <source>No file of the list %1 could be played; the last: %2</source>
        <translation>Aucun fichier de la liste %1 n&apos;a pu être lu&#xa0;; le dernier&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>Impossible de lire %1&#xa0;: le fichier est introuvable.</translation>
    </message>
    <message>
        <source>Play a media file first, then add it to a play list.</source>
        <translation>Lisez d&apos;abord un fichier multimédia, puis ajoutez-le à une liste de lecture.</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Ajouter des médias</translation>
    </message>
    <message>
        <source>Please Select a Music or Video Play List to View</source>
        <translation>Veuillez choisir une liste de lecture musicale ou vidéo à afficher</translation>
    </message>
    <message>
        <source>Do you want to Add this Media File - %1 to - %2 ?</source>
        <translation>Voulez-vous ajouter le fichier multimédia «&#xa0;%1&#xa0;» à «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Do you want to Delete this Video - %1 from Video List - %2 ?</source>
        <translation>Voulez-vous supprimer la vidéo «&#xa0;%1&#xa0;» de la liste vidéo «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>There is no picture on screen to capture.</source>
        <translation>Aucune image à l&apos;écran à capturer.</translation>
    </message>
    <message>
        <source>Captured to %1</source>
        <translation>Capturé dans %1</translation>
    </message>
    <message>
        <source>Please Select a Photo Album to View</source>
        <translation>Veuillez choisir un album photo à afficher</translation>
    </message>
    <message>
        <source>Please Stop Video Player before starting Slide Show.</source>
        <translation>Veuillez arrêter le lecteur vidéo avant de lancer le diaporama.</translation>
    </message>
    <message>
        <source>The album %1 has no pictures to show; the music plays on its own.</source>
        <translation>L&apos;album %1 ne contient aucune image à afficher&#xa0;; la musique joue seule.</translation>
    </message>
    <message>
        <source>Cannot show %1</source>
        <translation>Impossible d&apos;afficher %1</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>Impossible d&apos;afficher %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>MediaInput</name>
    <message>
        <source>The secure address %1 redirects to an insecure (http) address; it was not followed.</source>
        <translation>L&apos;adresse sécurisée %1 redirige vers une adresse non sécurisée (http)&#xa0;; la redirection n&apos;a pas été suivie.</translation>
    </message>
    <message>
        <source>The address %1 leads to the protocol &quot;%2&quot;, which the player does not open.</source>
        <translation>L&apos;adresse %1 mène au protocole «&#xa0;%2&#xa0;», que le lecteur n&apos;ouvre pas.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: its certificate is not trusted.</source>
        <translation>La connexion sécurisée à %1 a échoué&#xa0;: son certificat n&apos;est pas approuvé.</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>Aucun nom de fichier indiqué</translation>
    </message>
    <message>
        <source>The address %1 uses the protocol &quot;%2&quot;, which the player does not open (only http and https).</source>
        <translation>L&apos;adresse %1 utilise le protocole «&#xa0;%2&#xa0;», que le lecteur n&apos;ouvre pas (seulement http et https).</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Impossible de lire le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file is empty: %1</source>
        <translation>Le fichier est vide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Option is not key=value: %1</source>
        <translation>L&apos;option n&apos;est pas de la forme clé=valeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Opening was cancelled or timed out: %1</source>
        <translation>L&apos;ouverture a été annulée ou a expiré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a media file: %1 (%2)</source>
        <translation>Ce n&apos;est pas un fichier multimédia&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not a media file: %1</source>
        <translation>Ce n&apos;est pas un fichier multimédia&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a media file (no stream information): %1</source>
        <translation>Ce n&apos;est pas un fichier multimédia (aucune information de flux)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a media file (no sound or picture): %1</source>
        <translation>Ce n&apos;est pas un fichier multimédia (ni son ni image)&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MediaModuleLoader</name>
    <message>
        <source>Video and sound files cannot be played or written: the module %1</source>
        <translation>Les fichiers vidéo et audio ne peuvent être ni lus ni écrits&#xa0;: le module %1</translation>
    </message>
</context>
<context>
    <name>MergeSubTab</name>
    <message>
        <source>Open</source>
        <comment>verb: open a picture</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open Photo to Merge with current Photo</source>
        <translation>Ouvrir une photo à fusionner avec la photo actuelle</translation>
    </message>
    <message>
        <source>Merge area</source>
        <translation>Zone à fusionner</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>Select Area to Merge</source>
        <translation>Choisir la zone à fusionner</translation>
    </message>
    <message>
        <source>Activate Area on Photo to Select for Merge</source>
        <translation>Activer le choix de la zone à fusionner sur la photo</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Merge with Photo</source>
        <translation>Fusionner avec la photo</translation>
    </message>
    <message>
        <source>Activate Merge with Photo</source>
        <translation>Activer la fusion avec la photo</translation>
    </message>
    <message>
        <source>Merge source</source>
        <translation>Source de la fusion</translation>
    </message>
    <message>
        <source>Open Pictures To Merge with Picture Above</source>
        <translation>Ouvrir les images à fusionner avec l&apos;image ci-dessus</translation>
    </message>
    <message>
        <source>Bitmap Format Files | *.bmp;|Icon Files| *.ico;|Jpg Files| *.jpg;|Jpeg Files| *.jpeg;|Portable Network Graphics Format Files| *.png;|Graphic Interchange Format Files| *.gif;|TIFF Format Files| *.tif;|Windows Media Format Files| *.wmf;|All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</source>
        <comment>file dialog rows: translate the names only, keep every | and pattern</comment>
        <translation>Fichiers Bitmap | *.bmp;|Fichiers d&apos;icônes| *.ico;|Fichiers Jpg| *.jpg;|Fichiers Jpeg| *.jpeg;|Fichiers PNG (Portable Network Graphics)| *.png;|Fichiers GIF (Graphic Interchange Format)| *.gif;|Fichiers TIFF| *.tif;|Fichiers Windows Media (WMF)| *.wmf;|Tous les fichiers | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>the format cannot be written</source>
        <translation>ce format ne peut pas être écrit</translation>
    </message>
    <message>
        <source>the colour profile</source>
        <translation>le profil de couleurs</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>The file&apos;s format</source>
        <translation>Le format du fichier</translation>
    </message>
    <message>
        <source>An %1 file</source>
        <comment>before a vowel</comment>
        <translation>Un fichier %1</translation>
    </message>
    <message>
        <source>A %1 file</source>
        <translation>Un fichier %1</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; they were left out.</source>
        <translation>%1 ne peut pas contenir %2&#xa0;; ces données ont été omises.</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; it was left out.</source>
        <translation>%1 ne peut pas contenir %2&#xa0;; ces données ont été omises.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 were too large to carry over.</source>
        <translation>Les données %1 de l&apos;image étaient trop volumineuses pour être conservées.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 was too large to carry over.</source>
        <translation>Les données %1 de l&apos;image étaient trop volumineuses pour être conservées.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file is too large to change its caption.</source>
        <translation>Le fichier est trop volumineux pour que sa légende soit modifiée.</translation>
    </message>
    <message>
        <source>The file is not a picture that can hold a caption.</source>
        <translation>Le fichier n&apos;est pas une image pouvant contenir une légende.</translation>
    </message>
    <message>
        <source>Pictures of this type cannot hold a caption or keywords.</source>
        <translation>Les images de ce type ne peuvent contenir ni légende ni mots-clés.</translation>
    </message>
    <message>
        <source>The caption could not be written.</source>
        <translation>La légende n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>The caption could not be written: %1</source>
        <translation>La légende n&apos;a pas pu être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>The caption could not be written: out of memory.</source>
        <translation>La légende n&apos;a pas pu être écrite&#xa0;: mémoire insuffisante.</translation>
    </message>
</context>
<context>
    <name>MotionEditor</name>
    <message>
        <source>Ken Burns rectangles</source>
        <translation>Rectangles Ken Burns</translation>
    </message>
    <message>
        <source>%1 % wide at %2 %, %3 %</source>
        <translation>%1&#xa0;% de large à %2&#xa0;%, %3&#xa0;%</translation>
    </message>
    <message>
        <source>Where the view starts (solid, %1) and ends (dashed, %2) on the picture. Drag a rectangle to move it, its lower right corner to resize it; Space picks the other one, the arrow keys move the picked one, Shift with the arrow keys resizes it. Now picked: %3.</source>
        <translation>Là où la vue commence (trait plein, %1) et se termine (pointillés, %2) sur l&apos;image. Faites glisser un rectangle pour le déplacer, ou son coin inférieur droit pour le redimensionner&#xa0;; Espace sélectionne l&apos;autre, les touches fléchées déplacent celui qui est sélectionné, Maj avec les touches fléchées le redimensionne. Sélectionné&#xa0;: %3.</translation>
    </message>
    <message>
        <source>end</source>
        <comment>the rectangle where the view ends</comment>
        <translation>fin</translation>
    </message>
    <message>
        <source>start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>début</translation>
    </message>
    <message>
        <source>Select a picture of the show</source>
        <translation>Sélectionnez une image du diaporama</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <comment>the rectangle where the view ends</comment>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>OAuth2Session</name>
    <message>
        <source>%1 gave no access token.</source>
        <translation>%1 n&apos;a fourni aucun jeton d&apos;accès.</translation>
    </message>
    <message>
        <source>%1 did not accept the sign-in: %2</source>
        <translation>%1 n&apos;a pas accepté la connexion&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not signed in to %1.</source>
        <translation>Non connecté à %1.</translation>
    </message>
</context>
<context>
    <name>OptionsStore</name>
    <message>
        <source>its fields are not those of the options table</source>
        <translation>ses champs ne sont pas ceux de la table des options</translation>
    </message>
    <message>
        <source>Orvane Options</source>
        <translation>Options d&apos;Orvane</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default options and does not change the file.</source>
        <translation>Le fichier d&apos;options «&#xa0;%1&#xa0;» est illisible (%2) et ne peut pas être mis de côté. Orvane utilise les options par défaut et ne modifie pas le fichier.</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts with the default options.</source>
        <translation>Le fichier d&apos;options «&#xa0;%1&#xa0;» est illisible (%2). Il a été conservé sous le nom «&#xa0;%3&#xa0;» et Orvane démarre avec les options par défaut.</translation>
    </message>
    <message>
        <source>The options cannot be saved: the file &quot;%1&quot; cannot be read and cannot be moved aside.</source>
        <translation>Impossible d&apos;enregistrer les options&#xa0;: le fichier «&#xa0;%1&#xa0;» est illisible et ne peut pas être mis de côté.</translation>
    </message>
</context>
<context>
    <name>OrganizeArea</name>
    <message>
        <source>Albums and play lists</source>
        <translation>Albums et listes de lecture</translation>
    </message>
    <message>
        <source>Photo albums, video play lists and music play lists; double click to open, Delete to remove, drop files on a list to add them</source>
        <translation>Albums photo, listes de lecture vidéo et musicales&#xa0;; double-cliquez pour ouvrir, Suppr pour retirer, déposez des fichiers sur une liste pour les ajouter</translation>
    </message>
    <message>
        <source>Pictures of the album</source>
        <translation>Images de l&apos;album</translation>
    </message>
    <message>
        <source>The pictures of the current photo album; double click to edit one</source>
        <translation>Les images de l&apos;album photo actuel&#xa0;; double-cliquez sur l&apos;une d&apos;elles pour la retoucher</translation>
    </message>
    <message>
        <source>Details of the album or entry</source>
        <translation>Détails de l&apos;album ou de l&apos;entrée</translation>
    </message>
    <message>
        <source>Enter Photo Album or Photo Name</source>
        <translation>Nom de l&apos;album photo ou de la photo</translation>
    </message>
    <message>
        <source>Enter Name of Photo Album</source>
        <translation>Saisir le nom de l&apos;album photo</translation>
    </message>
    <message>
        <source>Photo Album Description or Photo Description</source>
        <translation>Description de l&apos;album photo ou de la photo</translation>
    </message>
    <message>
        <source>Enter Description of Photo Album</source>
        <translation>Saisir la description de l&apos;album photo</translation>
    </message>
    <message>
        <source>Photo Album Icon Location or Photo File Location</source>
        <translation>Emplacement de l&apos;icône de l&apos;album ou du fichier de la photo</translation>
    </message>
    <message>
        <source>Select location of Icon to show for Photo Album, Video Play List or Music Play List - Double Click to Locate</source>
        <translation>Choisir l&apos;emplacement de l&apos;icône de l&apos;album photo, de la liste vidéo ou de la liste musicale - double-cliquez pour le choisir</translation>
    </message>
    <message>
        <source>Photo Album or Photo Search Word</source>
        <translation>Mot de recherche de l&apos;album photo ou de la photo</translation>
    </message>
    <message>
        <source>Enter Search word for Photo or Album</source>
        <translation>Saisir le mot de recherche de la photo ou de l&apos;album</translation>
    </message>
    <message>
        <source>Photo Album or Photo File Comments</source>
        <translation>Commentaires de l&apos;album photo ou de la photo</translation>
    </message>
    <message>
        <source>Enter Comments for Photo or Album</source>
        <translation>Saisir les commentaires de la photo ou de l&apos;album</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Set Priority</source>
        <translation>Régler la priorité</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Choisir le groupe</translation>
    </message>
    <message>
        <source>Select Photo Album or Play Lists for Files</source>
        <translation>Choisir l&apos;album photo ou la liste de lecture des fichiers</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Add New Photo Album or Play List</source>
        <translation>Ajouter un album photo ou une liste de lecture</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Photo Album or Play List</source>
        <translation>Enregistrer l&apos;album photo ou la liste de lecture</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Photo or File from Album or Play List</source>
        <translation>Supprimer la photo ou le fichier de l&apos;album ou de la liste de lecture</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Ajouter des médias</translation>
    </message>
    <message>
        <source>Add Files to Photo Album or Play List</source>
        <translation>Ajouter des fichiers à l&apos;album photo ou à la liste de lecture</translation>
    </message>
    <message>
        <source>View Photo</source>
        <translation>Afficher la photo</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Modifier la description</translation>
    </message>
    <message>
        <source>Move to Album...</source>
        <translation>Déplacer vers un album...</translation>
    </message>
    <message>
        <source>Copy to Album...</source>
        <translation>Copier dans un album...</translation>
    </message>
    <message>
        <source>Move the selected picture into another photo album</source>
        <translation>Déplacer l&apos;image sélectionnée dans un autre album photo</translation>
    </message>
    <message>
        <source>Put the selected picture into another photo album as well</source>
        <translation>Ajouter aussi l&apos;image sélectionnée à un autre album photo</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Trier par emplacement</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Trier par date d&apos;ajout</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Trier par type de fichier</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Save current Media Organizer Information</source>
        <translation>Enregistrer les informations actuelles de l&apos;organiseur de médias</translation>
    </message>
    <message>
        <source>Enter %1 Comments Here</source>
        <translation>Saisissez ici les commentaires de %1</translation>
    </message>
    <message>
        <source>Enter Comments Here</source>
        <translation>Saisissez ici les commentaires</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>Impossible de lire %1&#xa0;: le fichier est introuvable.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Add to Album</source>
        <translation>Ajouter à l&apos;album</translation>
    </message>
    <message>
        <source>You must Enter a Photo Album Name and Description before saving.</source>
        <translation>Vous devez saisir un nom et une description d&apos;album photo avant d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organiseur</translation>
    </message>
    <message>
        <source>Nmae already used.</source>
        <translation>Ce nom est déjà utilisé.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>title of the file window</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo Album - %1 ?</source>
        <translation>Voulez-vous supprimer l&apos;album photo «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo - %1 from Photo Album %2 ?</source>
        <translation>Voulez-vous supprimer la photo «&#xa0;%1&#xa0;» de l&apos;album photo «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Favorite Records ?</source>
        <translation>Voulez-vous supprimer tous les enregistrements des favoris&#xa0;?</translation>
    </message>
    <message>
        <source>You must Select Video Play List, Music to Music Play List or Photo Albums.</source>
        <translation>Vous devez choisir une liste de lecture vidéo, une liste de lecture musicale ou un album photo.</translation>
    </message>
    <message>
        <source>You must can only Add Videos to Video Play Lists, Music to Music Play Lists and Photos to Photo Albums.

%1 was not added.</source>
        <translation>Vous ne pouvez ajouter que des vidéos aux listes vidéo, de la musique aux listes musicales et des photos aux albums photo.

%1 n&apos;a pas été ajouté.</translation>
    </message>
    <message>
        <source>%1 was not added: there is no such file (%2).</source>
        <translation>%1 n&apos;a pas été ajouté&#xa0;: ce fichier n&apos;existe pas (%2).</translation>
    </message>
    <message>
        <source>Select a picture of a photo album first</source>
        <translation>Sélectionnez d&apos;abord une image d&apos;un album photo</translation>
    </message>
    <message>
        <source>There is no other photo album to copy %1 to</source>
        <translation>Il n&apos;y a aucun autre album photo dans lequel copier %1</translation>
    </message>
    <message>
        <source>There is no other photo album to move %1 to</source>
        <translation>Il n&apos;y a aucun autre album photo vers lequel déplacer %1</translation>
    </message>
    <message>
        <source>Copy to Album</source>
        <translation>Copier dans un album</translation>
    </message>
    <message>
        <source>Move to Album</source>
        <translation>Déplacer vers un album</translation>
    </message>
    <message>
        <source>Copy %1 from %2 to the album:</source>
        <translation>Copier %1 de %2 dans l&apos;album&#xa0;:</translation>
    </message>
    <message>
        <source>Move %1 from %2 to the album:</source>
        <translation>Déplacer %1 de %2 vers l&apos;album&#xa0;:</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>%1 copié dans %2</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>%1 déplacé vers %2</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n pictures to %1</source>
        <translation>
            <numerusform>%n image copiée dans %1</numerusform>
            <numerusform>%n images copiées dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n pictures to %1</source>
        <translation>
            <numerusform>%n image déplacée vers %1</numerusform>
            <numerusform>%n images déplacées vers %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is already in %2: not added twice</source>
        <translation>%1 est déjà dans %2&#xa0;: pas ajouté deux fois</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures are already in %1: not added twice</source>
        <translation>
            <numerusform>%n image est déjà dans %1&#xa0;: pas ajoutée deux fois</numerusform>
            <numerusform>%n images sont déjà dans %1&#xa0;: pas ajoutées deux fois</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is of another kind than %2 holds: left where it was</source>
        <translation>%1 est d&apos;un autre type que le contenu de %2&#xa0;: laissé à sa place</translation>
    </message>
    <message numerus="yes">
        <source>%n files are of another kind than %1 holds: left where they were</source>
        <translation>
            <numerusform>%n fichier est d&apos;un autre type que le contenu de %1&#xa0;: laissé à sa place</numerusform>
            <numerusform>%n fichiers sont d&apos;un autre type que le contenu de %1&#xa0;: laissés à leur place</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in %2 already</source>
        <translation>%1 est déjà dans %2</translation>
    </message>
</context>
<context>
    <name>OrganizerStore</name>
    <message>
        <source>01 - Marked Delete</source>
        <translation>01 - À supprimer</translation>
    </message>
    <message>
        <source>02 - Lowest Priority</source>
        <translation>02 - Priorité la plus basse</translation>
    </message>
    <message>
        <source>03 - Low Priority</source>
        <translation>03 - Priorité basse</translation>
    </message>
    <message>
        <source>04 - Will Keep</source>
        <translation>04 - À garder</translation>
    </message>
    <message>
        <source>05 - Medium Priority</source>
        <translation>05 - Priorité moyenne</translation>
    </message>
    <message>
        <source>06-  Better than Average</source>
        <translation>06 - Au-dessus de la moyenne</translation>
    </message>
    <message>
        <source>07 - Valuable</source>
        <translation>07 - De valeur</translation>
    </message>
    <message>
        <source>08 - Very Valuable</source>
        <translation>08 - De grande valeur</translation>
    </message>
    <message>
        <source>09 - Important</source>
        <translation>09 - Important</translation>
    </message>
    <message>
        <source>10 - Very Important</source>
        <translation>10 - Très important</translation>
    </message>
    <message>
        <source>The album table is full: %1 can hold at most %2 MB, and this change would pass that. Nothing was added or changed; everything already stored is kept. Delete albums or entries that are no longer needed to make room.</source>
        <translation>La table des albums est pleine&#xa0;: %1 peut contenir au plus %2 Mo, et cette modification dépasserait cette limite. Rien n&apos;a été ajouté ni modifié&#xa0;; tout ce qui est déjà enregistré est conservé. Supprimez les albums ou les entrées dont vous n&apos;avez plus besoin pour faire de la place.</translation>
    </message>
    <message>
        <source>the album table</source>
        <translation>la table des albums</translation>
    </message>
</context>
<context>
    <name>OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>OrvaneStyle</name>
    <message>
        <source>More tools</source>
        <translation>Autres outils</translation>
    </message>
    <message>
        <source>Shows the toolbar&apos;s buttons that do not fit in the window</source>
        <translation>Affiche les boutons de la barre d&apos;outils qui ne tiennent pas dans la fenêtre</translation>
    </message>
</context>
<context>
    <name>OrvaneTool</name>
    <message>
        <source>usage: orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</source>
        <translation>utilisation&#xa0;: orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</translation>
    </message>
    <message>
        <source>orvane-tool album html: --style is classic or modern</source>
        <translation>orvane-tool album html&#xa0;: --style vaut classic ou modern</translation>
    </message>
    <message>
        <source>orvane-tool album html: --per-page needs a number above 0</source>
        <translation>orvane-tool album html&#xa0;: --per-page demande un nombre supérieur à 0</translation>
    </message>
    <message>
        <source>orvane-tool album html: unknown option %1</source>
        <translation>orvane-tool album html&#xa0;: option inconnue %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no folder %1</source>
        <translation>orvane-tool album html&#xa0;: pas de dossier %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no pictures in %1</source>
        <translation>orvane-tool album html&#xa0;: aucune image dans %1</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>images</translation>
    </message>
    <message>
        <source>thumbnails</source>
        <translation>miniatures</translation>
    </message>
    <message>
        <source>orvane-tool album html: %1</source>
        <translation>orvane-tool album html&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 pictures, %2 in the album: %3</source>
        <translation>%1 images, %2 dans l&apos;album&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 pictures, %2 thumbnails, %3 pages (%4 x %5 a page): %6</source>
        <translation>%1 images, %2 miniatures, %3 pages (%4 × %5 par page)&#xa0;: %6</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>zip: %1</source>
        <translation>zip&#xa0;: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool album add [--root DIR] ALBUM FILE...</source>
        <translation>utilisation&#xa0;: orvane-tool album add [--root DIR] ALBUM FILE...</translation>
    </message>
    <message>
        <source>usage: orvane-tool album list [--root DIR] [ALBUM]</source>
        <translation>utilisation&#xa0;: orvane-tool album list [--root DIR] [ALBUM]</translation>
    </message>
    <message>
        <source>orvane-tool album %1: unknown option %2</source>
        <translation>orvane-tool album %1&#xa0;: option inconnue %2</translation>
    </message>
    <message>
        <source>orvane-tool album list: no albums in %1</source>
        <translation>orvane-tool album list&#xa0;: aucun album dans %1</translation>
    </message>
    <message>
        <source>orvane-tool album add: cannot make the folder %1</source>
        <translation>orvane-tool album add&#xa0;: impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2 cannot be read: %3</source>
        <translation>orvane-tool album %1&#xa0;: %2 est illisible&#xa0;: %3</translation>
    </message>
    <message>
        <source>not a file, not added: %1</source>
        <translation>pas un fichier, non ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <source>already in %1: %2</source>
        <translation>déjà dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 ajouté à %2</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2</source>
        <translation>orvane-tool album %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>       orvane-tool album list [--root DIR] [ALBUM] | album add [--root DIR] ALBUM FILE...</source>
        <translation>       orvane-tool album list [--root DIR] [ALBUM] | album add [--root DIR] ALBUM FILE...</translation>
    </message>
    <message>
        <source>album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T] [--description D]
           [--web] [--zip FILE]
    HTML album of the pictures of FOLDER: OUTDIR/index.htm and further pages, thumbnails in
    OUTDIR/QLRZ_ThumbNails; N pictures a page at most (30 by default); --web links the
    pictures by name instead of their place on this computer. --style modern: one page
    OUTDIR/index.htm with a grid that fits any screen and a full-screen viewer, thumbnails,
    screen-size copies (and with --web the pictures) in OUTDIR/index_album
  album list [--root DIR] [ALBUM]
    the photo albums of the root folder DIR (the current folder by default), or an album&apos;s
    pictures, one a line
  album add [--root DIR] ALBUM FILE...
    the files join the photo album ALBUM (made when there is none); a running Orvane on
    that root folder shows them at once</source>
        <translation>album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T] [--description D]
           [--web] [--zip FILE]
    album HTML des images de FOLDER&#xa0;: OUTDIR/index.htm et les pages suivantes, miniatures dans
    OUTDIR/QLRZ_ThumbNails&#xa0;; N images par page au plus (30 par défaut)&#xa0;; --web lie les
    images par leur nom et non par leur emplacement sur cet ordinateur. --style modern&#xa0;: une seule
    page OUTDIR/index.htm avec une grille adaptée à tous les écrans et une visionneuse plein écran,
    miniatures et copies à la taille de l&apos;écran (et avec --web les images) dans OUTDIR/index_album
  album list [--root DIR] [ALBUM]
    les albums photo du dossier racine DIR (le dossier courant par défaut), ou les images
    d&apos;un album, une par ligne
  album add [--root DIR] ALBUM FILE...
    les fichiers rejoignent l&apos;album photo ALBUM (créé s&apos;il n&apos;existe pas)&#xa0;; un Orvane lancé
    sur ce dossier racine les affiche aussitôt</translation>
    </message>
    <message>
        <source>filter apply: --target needs a file</source>
        <translation>filter apply&#xa0;: --target demande un fichier</translation>
    </message>
    <message>
        <source>filter apply: --repeat needs a count from 1 to 100000</source>
        <translation>filter apply&#xa0;: --repeat demande un nombre de 1 à 100000</translation>
    </message>
    <message>
        <source>filter apply: unknown option %1</source>
        <translation>filter apply&#xa0;: option inconnue %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]</source>
        <translation>utilisation&#xa0;: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]</translation>
    </message>
    <message>
        <source>filter apply: unknown filter &apos;%1&apos; (see &apos;orvane-tool filter list&apos;)</source>
        <translation>filter apply&#xa0;: filtre inconnu «&#xa0;%1&#xa0;» (voir «&#xa0;orvane-tool filter list&#xa0;»)</translation>
    </message>
    <message>
        <source>filter apply: cannot read picture &apos;%1&apos;</source>
        <translation>filter apply&#xa0;: impossible de lire l&apos;image «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>filter apply: %1 has no parameter &apos;%2&apos;</source>
        <translation>filter apply&#xa0;: %1 n&apos;a pas de paramètre «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>filter apply: bad value &apos;%1&apos; for %2 parameter %3</source>
        <translation>filter apply&#xa0;: valeur incorrecte «&#xa0;%1&#xa0;» pour le paramètre %2 %3</translation>
    </message>
    <message>
        <source>filter apply: the filter gave no picture</source>
        <translation>filter apply&#xa0;: le filtre n&apos;a produit aucune image</translation>
    </message>
    <message>
        <source>filter apply: cannot write &apos;%1&apos;: %2</source>
        <translation>filter apply&#xa0;: impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]
  PARAM=VALUE: a number, &quot;x,y&quot; for a point, &quot;#AARRGGBB&quot; for a colour, a file for a picture
  --repeat N: runs the filter N times and prints the time of those runs alone
              (reading and writing the pictures left out): filter: median X ms, max Y ms</source>
        <translation>utilisation&#xa0;: orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]
  PARAM=VALUE&#xa0;: un nombre, &quot;x,y&quot; pour un point, &quot;#AARRGGBB&quot; pour une couleur, un fichier pour une image
  --repeat N&#xa0;: exécute le filtre N fois et affiche la durée de ces seules exécutions
              (hors lecture et écriture des images)&#xa0;: filter: median X ms, max Y ms</translation>
    </message>
    <message>
        <source>filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   filter catalogue (JSON)
  and runs; --repeat times N runs of the filter alone</source>
        <translation>filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   catalogue des filtres (JSON)
  et exécutions&#xa0;; --repeat mesure N exécutions du filtre seul</translation>
    </message>
    <message>
        <source>orvane-tool image info: %1: %2</source>
        <translation>orvane-tool image info&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>file: %1</source>
        <translation>fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>format&#xa0;: %1</translation>
    </message>
    <message>
        <source>size: %1 x %2</source>
        <translation>taille&#xa0;: %1 x %2</translation>
    </message>
    <message>
        <source>decoded: %1 x %2%3%4</source>
        <translation>décodée&#xa0;: %1 x %2%3%4</translation>
    </message>
    <message>
        <source>, with alpha</source>
        <translation>, avec transparence</translation>
    </message>
    <message>
        <source>decoded: no (%1)</source>
        <translation>décodée&#xa0;: non (%1)</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2</source>
        <translation>orvane-tool image convert&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>le nom de fichier n&apos;a pas d&apos;extension</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>aucun codec n&apos;écrit l&apos;extension %1</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2; %3 holds the part that was read</source>
        <translation>orvane-tool image convert&#xa0;: %1&#xa0;: %2&#xa0;; %3 contient la partie qui a pu être lue</translation>
    </message>
    <message>
        <source>orvane-tool image convert: the quality is a number from 1 to 100</source>
        <translation>orvane-tool image convert&#xa0;: la qualité est un nombre de 1 à 100</translation>
    </message>
    <message>
        <source>reads: %1</source>
        <translation>lit&#xa0;: %1</translation>
    </message>
    <message>
        <source>writes: %1</source>
        <translation>écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>default quality: %1</source>
        <translation>qualité par défaut&#xa0;: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</source>
        <translation>utilisation&#xa0;: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</translation>
    </message>
    <message>
        <source>image info FILE        format and size of a picture
  image convert [--quality Q] IN OUT
                         write IN in the format of OUT&apos;s extension (Q 1..100 for
                         WebP, AVIF, HEIC, JPEG XL; their default otherwise)
  image formats          extensions read and written
                         exit status 3: the picture is damaged and only a part of it was read</source>
        <translation>image info FILE        format et taille d&apos;une image
  image convert [--quality Q] IN OUT
                         écrit IN au format de l&apos;extension de OUT (Q de 1 à 100 pour
                         WebP, AVIF, HEIC, JPEG XL&#xa0;; sinon leur valeur par défaut)
  image formats          extensions lues et écrites
                         code de sortie 3&#xa0;: l&apos;image est endommagée et seule une partie a été lue</translation>
    </message>
    <message>
        <source>usage: orvane-tool import --from SOURCE --to DIR [--folders TEMPLATE] [--names TEMPLATE]
                          [--all] [--delete-after] [--root DIR] [--list]
  SOURCE     a folder (memory card, phone), usb: (the first camera found),
             or a libgphoto2 port such as usb:001,004 or disk:FOLDER
  --folders  folders under DIR, default {yyyy}/{yyyy-MM-dd}
  --names    file names, default {name}; fields {date} {time} {name} {camera} {folder}
             and date parts such as {yyyy} {MM} {dd} {HH} {mm} {ss}
  --all      also files imported before
  --delete-after  delete each file from the device once its copy is verified
  --list     only list the files, newest first (* imported before)</source>
        <translation>utilisation&#xa0;: orvane-tool import --from SOURCE --to DIR [--folders TEMPLATE] [--names TEMPLATE]
                          [--all] [--delete-after] [--root DIR] [--list]
  SOURCE     un dossier (carte mémoire, téléphone), usb: (le premier appareil trouvé),
             ou un port libgphoto2 tel que usb:001,004 ou disk:FOLDER
  --folders  dossiers sous DIR, par défaut {yyyy}/{yyyy-MM-dd}
  --names    noms de fichier, par défaut {name}&#xa0;; champs {date} {time} {name} {camera} {folder}
             et parties de date comme {yyyy} {MM} {dd} {HH} {mm} {ss}
  --all      y compris les fichiers déjà importés
  --delete-after  supprime chaque fichier de l&apos;appareil une fois sa copie vérifiée
  --list     liste seulement les fichiers, les plus récents d&apos;abord (* déjà importé)</translation>
    </message>
    <message>
        <source>orvane-tool import: %1</source>
        <translation>orvane-tool import&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 files on %2, %3 new</source>
        <translation>%1 fichiers sur %2, %3 nouveaux</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>argument inconnu %1</translation>
    </message>
    <message>
        <source>--from is missing</source>
        <translation>--from est manquant</translation>
    </message>
    <message>
        <source>--to is missing</source>
        <translation>--to est manquant</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot;: %2</source>
        <translation>le modèle «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source> (pair)</source>
        <comment>a raw file and its JPEG</comment>
        <translation> (paire)</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1 fichiers sur %2, %3 sur %4</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, reste %1 s</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>non supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool library index [--root DIR] FOLDER...
       orvane-tool library rescan [--root DIR]
       orvane-tool library search [--root DIR] [WORDS...] [--rating N] [--label L] [--pick|--reject]
                                  [--from DATE] [--to DATE] [--camera TEXT] [--format F] [--tag T]
                                  [--folder DIR] [--with-position|--without-position]
       orvane-tool library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
                               [--keywords a,b,Places/France/Paris] [--add-keywords LIST]
                               [--remove-keywords LIST] [--caption TEXT] FILE...
       orvane-tool library tags [--root DIR]
       orvane-tool library rebuild [--root DIR]
       orvane-tool library duplicates [--root DIR] [--similar N] [FOLDER...]</source>
        <translation>utilisation&#xa0;: orvane-tool library index [--root DIR] FOLDER...
       orvane-tool library rescan [--root DIR]
       orvane-tool library search [--root DIR] [WORDS...] [--rating N] [--label L] [--pick|--reject]
                                  [--from DATE] [--to DATE] [--camera TEXT] [--format F] [--tag T]
                                  [--folder DIR] [--with-position|--without-position]
       orvane-tool library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
                               [--keywords a,b,Places/France/Paris] [--add-keywords LIST]
                               [--remove-keywords LIST] [--caption TEXT] FILE...
       orvane-tool library tags [--root DIR]
       orvane-tool library rebuild [--root DIR]
       orvane-tool library duplicates [--root DIR] [--similar N] [FOLDER...]</translation>
    </message>
    <message>
        <source>orvane-tool library: %1</source>
        <translation>orvane-tool library&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 files: %2 added, %3 updated, %4 unchanged, %5 moved, %6 removed, %7 unreadable</source>
        <translation>%1 fichiers&#xa0;: %2 ajoutés, %3 mis à jour, %4 inchangés, %5 déplacés, %6 retirés, %7 illisibles</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>looking: %1 files</source>
        <translation>recherche&#xa0;: %1 fichiers</translation>
    </message>
    <message>
        <source>reading: %1 of %2</source>
        <translation>lecture&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>--rating takes %1 to 5</source>
        <translation>--rating accepte de %1 à 5</translation>
    </message>
    <message>
        <source>unknown colour label &quot;%1&quot; (%2, none)</source>
        <translation>étiquette de couleur inconnue «&#xa0;%1&#xa0;» (%2, none)</translation>
    </message>
    <message>
        <source>%1 takes a date such as 2023-05-01, 2023-05 or 2023, not &quot;%2&quot;</source>
        <translation>%1 demande une date comme 2023-05-01, 2023-05 ou 2023, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--similar takes a distance from 0 (identical) to %1 (similar), not &quot;%2&quot;</source>
        <translation>--similar demande une distance de 0 (identiques) à %1 (similaires), et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 belongs to search</source>
        <translation>%1 appartient à search</translation>
    </message>
    <message>
        <source>%1 belongs to set</source>
        <translation>%1 appartient à set</translation>
    </message>
    <message>
        <source>%1 belongs to duplicates</source>
        <translation>%1 appartient à duplicates</translation>
    </message>
    <message>
        <source>%1 belongs to search and set</source>
        <translation>%1 appartient à search et à set</translation>
    </message>
    <message>
        <source>index needs a folder</source>
        <translation>index demande un dossier</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <translation>pas un dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 n&apos;accepte aucun argument</translation>
    </message>
    <message>
        <source>tags takes no arguments</source>
        <translation>tags n&apos;accepte aucun argument</translation>
    </message>
    <message>
        <source>set needs a file</source>
        <translation>set demande un fichier</translation>
    </message>
    <message>
        <source>set needs a mark to set</source>
        <translation>set demande une marque à poser</translation>
    </message>
    <message>
        <source>not a file: %1</source>
        <translation>pas un fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>into the sidecar: %1</source>
        <translation>dans le fichier annexe&#xa0;: %1</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>non écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>comparing: %1 of %2</source>
        <translation>comparaison&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>library index [--root DIR] FOLDER...
    keeps the folders in the photo catalogue of the root folder DIR (the current folder by
    default) and reads the pictures and videos that are new or changed; prints the totals
  library rescan [--root DIR] | library rebuild [--root DIR]
    reads the kept folders again; rebuild throws the catalogue away first (the marks live in
    the files)
  library search [--root DIR] [WORDS...] [--rating N] [--label L] [--pick|--reject] [--from DATE]
                 [--to DATE] [--camera TEXT] [--format F] [--tag T] [--folder DIR]
    the catalogued files that match, one path a line; each word matches the start of a word
    of the name, caption, keywords, camera or album names; --rating N: at least N stars
  library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
              [--keywords a,b,Places/France/Paris] [--caption TEXT] FILE...
    writes the marks into the files&apos; XMP (a sidecar FILE.xmp where a file cannot hold them)
  library tags [--root DIR]
    the tags with the count of pictures under each
  library duplicates [--root DIR] [--similar N] [FOLDER...]
    the groups of copies among the pictures of the folders (indexed and kept first; all kept
    folders when none is given): one path a line, the suggested keeper first, a blank line
    between groups. Without --similar, byte-identical files only (compared whole); --similar N
    also groups pictures whose fingerprints differ in at most N of 64 bits (0 to 20; 4: the
    same picture in another size or format, 10: also recompressed, cropped a little or
    brightened, 16: similar)</source>
        <translation>library index [--root DIR] FOLDER...
    conserve les dossiers dans le catalogue de photos du dossier racine DIR (le dossier courant par
    défaut) et lit les images et vidéos nouvelles ou modifiées&#xa0;; affiche les totaux
  library rescan [--root DIR] | library rebuild [--root DIR]
    relit les dossiers conservés&#xa0;; rebuild jette d&apos;abord le catalogue (les marques sont dans
    les fichiers)
  library search [--root DIR] [WORDS...] [--rating N] [--label L] [--pick|--reject] [--from DATE]
                 [--to DATE] [--camera TEXT] [--format F] [--tag T] [--folder DIR]
    les fichiers catalogués qui correspondent, un chemin par ligne&#xa0;; chaque mot correspond au début d&apos;un mot
    du nom, de la légende, des mots-clés, de l&apos;appareil photo ou des noms d&apos;albums&#xa0;; --rating N&#xa0;: au moins N étoiles
  library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
              [--keywords a,b,Places/France/Paris] [--caption TEXT] FILE...
    écrit les marques dans le XMP des fichiers (un fichier annexe FILE.xmp si un fichier ne peut pas les contenir)
  library tags [--root DIR]
    les mots-clés avec le nombre d&apos;images sous chacun
  library duplicates [--root DIR] [--similar N] [FOLDER...]
    les groupes de copies parmi les images des dossiers (d&apos;abord indexés et conservés&#xa0;; tous les dossiers
    conservés si aucun n&apos;est indiqué)&#xa0;: un chemin par ligne, l&apos;image à garder suggérée en premier, une ligne vide
    entre les groupes. Sans --similar, seulement les fichiers identiques octet par octet (comparés en entier)&#xa0;; --similar N
    regroupe aussi les images dont les empreintes diffèrent d&apos;au plus N bits sur 64 (0 à 20&#xa0;; 4&#xa0;: la
    même image dans une autre taille ou un autre format, 10&#xa0;: aussi recompressée, un peu recadrée ou
    éclaircie, 16&#xa0;: similaire)</translation>
    </message>
    <message>
        <source>mail send --server HOST --port N --from ADDRESS --to ADDRESSES [--cc ADDRESSES]
            [--subject TEXT] [--body TEXT | --body-file FILE] [--attach FILE]...
            [--user NAME | --no-login] [--ca FILE] [--tls-port N] [--timeout SECONDS]
            [--allow-plain-login]
                      send a message through an SMTP server (465: TLS at once;
                      other ports: STARTTLS when the server offers it)
  mail list --server HOST --port N --user NAME [--last N] [--ca FILE] [--tls-port N]
            [--timeout SECONDS] [--allow-plain-login]
                      the newest messages of a POP3 mailbox: number, date, sender,
                      subject (995: TLS at once; other ports: STLS when offered)
                      Passwords are read from the first line of standard input.
                      --ca FILE trusts that CA beside the system&apos;s; --tls-port N
                      treats port N as the TLS port instead of 465 or 995.
                      A server that offers no TLS gets no password unless
                      --allow-plain-login is given.</source>
        <translation>mail send --server HOST --port N --from ADDRESS --to ADDRESSES [--cc ADDRESSES]
            [--subject TEXT] [--body TEXT | --body-file FILE] [--attach FILE]...
            [--user NAME | --no-login] [--ca FILE] [--tls-port N] [--timeout SECONDS]
            [--allow-plain-login]
                      envoie un message par un serveur SMTP (465&#xa0;: TLS immédiat&#xa0;;
                      autres ports&#xa0;: STARTTLS si le serveur le propose)
  mail list --server HOST --port N --user NAME [--last N] [--ca FILE] [--tls-port N]
            [--timeout SECONDS] [--allow-plain-login]
                      les messages les plus récents d&apos;une boîte POP3&#xa0;: numéro, date, expéditeur,
                      objet (995&#xa0;: TLS immédiat&#xa0;; autres ports&#xa0;: STLS si proposé)
                      Les mots de passe sont lus sur la première ligne de l&apos;entrée standard.
                      --ca FILE approuve cette autorité de certification en plus de celles du système&#xa0;;
                      --tls-port N traite le port N comme port TLS au lieu de 465 ou 995.
                      Un serveur qui ne propose pas TLS ne reçoit aucun mot de passe sauf si
                      --allow-plain-login est indiqué.</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 demande un nombre, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--server and --port (1 to 65535) are needed</source>
        <translation>--server et --port (1 à 65535) sont nécessaires</translation>
    </message>
    <message>
        <source>--timeout must be positive and --last not negative</source>
        <translation>--timeout doit être positif et --last non négatif</translation>
    </message>
    <message>
        <source>No certificate could be read from %1.</source>
        <translation>Aucun certificat n&apos;a pu être lu dans %1.</translation>
    </message>
    <message>
        <source>mail send: --from and --to are needed</source>
        <translation>mail send&#xa0;: --from et --to sont nécessaires</translation>
    </message>
    <message>
        <source>mail send: cannot read %1: %2</source>
        <translation>mail send&#xa0;: impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Sent %1 bytes to %2 recipient(s) %3%4: %5</source>
        <translation>%1 octets envoyés à %2 destinataire(s) %3%4&#xa0;: %5</translation>
    </message>
    <message>
        <source>over TLS</source>
        <translation>via TLS</translation>
    </message>
    <message>
        <source>without TLS</source>
        <translation>sans TLS</translation>
    </message>
    <message>
        <source>, login %1</source>
        <translation>, identifiant %1</translation>
    </message>
    <message>
        <source>mail list: --user is needed</source>
        <translation>mail list&#xa0;: --user est nécessaire</translation>
    </message>
    <message>
        <source>%1 message(s)%2</source>
        <translation>%1 message(s)%2</translation>
    </message>
    <message>
        <source> (TLS)</source>
        <translation> (TLS)</translation>
    </message>
    <message>
        <source> (no TLS)</source>
        <translation> (sans TLS)</translation>
    </message>
    <message>
        <source>usage: orvane-tool %1</source>
        <translation>utilisation&#xa0;: orvane-tool %1</translation>
    </message>
    <message>
        <source>mail %1: %2</source>
        <translation>mail %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE</source>
        <translation>utilisation&#xa0;: orvane-tool media info FILE</translation>
    </message>
    <message>
        <source>duration: %1 s</source>
        <translation>durée&#xa0;: %1 s</translation>
    </message>
    <message>
        <source>bit rate: %1 kbit/s</source>
        <translation>débit&#xa0;: %1 kbit/s</translation>
    </message>
    <message>
        <source>stream %1: %2 %3</source>
        <translation>flux %1&#xa0;: %2 %3</translation>
    </message>
    <message>
        <source>(no decoder)</source>
        <translation>(aucun décodeur)</translation>
    </message>
    <message>
        <source> %1 Hz %2 channels</source>
        <translation> %1 Hz %2 canaux</translation>
    </message>
    <message>
        <source>media play: --seconds needs a number of seconds</source>
        <translation>media play&#xa0;: --seconds demande un nombre de secondes</translation>
    </message>
    <message>
        <source>media play: unknown option %1</source>
        <translation>media play&#xa0;: option inconnue %1</translation>
    </message>
    <message>
        <source>media play: unexpected argument %1</source>
        <translation>media play&#xa0;: argument inattendu %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>utilisation&#xa0;: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>media play: --speed is half, double or normal</source>
        <translation>media play&#xa0;: --speed vaut half, double ou normal</translation>
    </message>
    <message>
        <source>playing %1 (%2 s) at %3 speed</source>
        <translation>lecture de %1 (%2 s) à la vitesse %3</translation>
    </message>
    <message>
        <source>position %1 s</source>
        <translation>position %1 s</translation>
    </message>
    <message>
        <source>position %1 s, %2 pictures shown, %3 dropped, largest audio/video drift %4 ms%5</source>
        <translation>position %1 s, %2 images affichées, %3 sautées, plus grand décalage audio/vidéo %4 ms%5</translation>
    </message>
    <message>
        <source>, sound to %1</source>
        <translation>, son vers %1</translation>
    </message>
    <message>
        <source>media play: no picture to grab</source>
        <translation>media play&#xa0;: aucune image à capturer</translation>
    </message>
    <message>
        <source>media play: cannot write %1</source>
        <translation>media play&#xa0;: impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>picture %1x%2 written to %3</source>
        <translation>image %1x%2 écrite dans %3</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>utilisation&#xa0;: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>media: unknown sub-command %1</source>
        <translation>media&#xa0;: sous-commande inconnue %1</translation>
    </message>
    <message>
        <source>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>Usage: orvane-tool COMMAND [ARGUMENTS...]
</source>
        <translation>Utilisation&#xa0;: orvane-tool COMMAND [ARGUMENTS...]
</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <source>
  --help    this text</source>
        <translation>
  --help    ce texte</translation>
    </message>
    <message>
        <source>orvane-tool: the commands for video, sound, mail and slide shows are in %1, which is missing (looked in %2)</source>
        <translation>orvane-tool&#xa0;: les commandes pour la vidéo, le son, le courrier et les diaporamas se trouvent dans %1, qui est absent (cherché dans %2)</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1: %2</source>
        <translation>orvane-tool&#xa0;: impossible de lancer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1</source>
        <translation>orvane-tool&#xa0;: impossible de lancer %1</translation>
    </message>
    <message>
        <source>orvane-tool: unknown command &apos;%1&apos; (see --help)</source>
        <translation>orvane-tool&#xa0;: commande inconnue «&#xa0;%1&#xa0;» (voir --help)</translation>
    </message>
    <message>
        <source>usage: orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]</source>
        <translation>utilisation&#xa0;: orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]</translation>
    </message>
    <message>
        <source>orvane-tool show export: --size needs an even WIDTHxHEIGHT such as 1920x1080</source>
        <translation>orvane-tool show export&#xa0;: --size demande une LARGEURxHAUTEUR paire comme 1920x1080</translation>
    </message>
    <message>
        <source>orvane-tool show export: --fps takes 24, 25, 30, 50 or 60</source>
        <translation>orvane-tool show export&#xa0;: --fps accepte 24, 25, 30, 50 ou 60</translation>
    </message>
    <message>
        <source>orvane-tool show export: --quality takes 0 to 100</source>
        <translation>orvane-tool show export&#xa0;: --quality accepte de 0 à 100</translation>
    </message>
    <message>
        <source>orvane-tool show export: the file must end in .mp4, .webm or .mkv</source>
        <translation>orvane-tool show export&#xa0;: le fichier doit se terminer par .mp4, .webm ou .mkv</translation>
    </message>
    <message>
        <source>orvane-tool show export: this FFmpeg lacks the encoders %1</source>
        <translation>orvane-tool show export&#xa0;: ce FFmpeg n&apos;a pas les encodeurs %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide shows in %1</source>
        <translation>orvane-tool show export&#xa0;: aucun diaporama dans %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: %1</source>
        <translation>orvane-tool show export&#xa0;: %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide show named &quot;%1&quot;</source>
        <translation>orvane-tool show export&#xa0;: aucun diaporama nommé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>frame %1 of %2 (%3 %)</source>
        <translation>image %1 sur %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, reste %1</translation>
    </message>
    <message>
        <source>passed over (cannot be read): %1</source>
        <translation>ignorées (illisibles)&#xa0;: %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: interrupted; no file written</source>
        <translation>orvane-tool show export&#xa0;: interrompu&#xa0;; aucun fichier écrit</translation>
    </message>
    <message>
        <source>%1: %2 frames, %3, %4x%5 at %6 fps, transitions on %7</source>
        <translation>%1&#xa0;: %2 images, %3, %4x%5 à %6 i/s, transitions sur %7</translation>
    </message>
    <message>
        <source>show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]
            a slide show as a video file</source>
        <translation>show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]
            un diaporama sous forme de fichier vidéo</translation>
    </message>
    <message>
        <source>%1: duplicate %2 %3 in rows %4 and %5</source>
        <translation>%1&#xa0;: %2 %3 en double aux lignes %4 et %5</translation>
    </message>
    <message>
        <source>%1: %2 fields, %3 rows</source>
        <translation>%1&#xa0;: %2 champs, %3 lignes</translation>
    </message>
    <message>
        <source>usage: orvane-tool table dump FILE | table check FILE</source>
        <translation>utilisation&#xa0;: orvane-tool table dump FILE | table check FILE</translation>
    </message>
    <message>
        <source>table dump FILE     fields and rows of a table file as JSON
  table check FILE    whether a table file is sound (exit status 0) or not (1)</source>
        <translation>table dump FILE     champs et lignes d&apos;un fichier de table en JSON
  table check FILE    indique si un fichier de table est sain (code de sortie 0) ou non (1)</translation>
    </message>
</context>
<context>
    <name>Packages</name>
    <message>
        <source>Do you want to Send this Photo Album - %1 to selected PC or Device ?</source>
        <translation>Voulez-vous envoyer l&apos;album photo «&#xa0;%1&#xa0;» à l&apos;ordinateur ou à l&apos;appareil choisi&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to Send this Slide Show - %1 to selected PC or Device ?</source>
        <translation>Voulez-vous envoyer le diaporama «&#xa0;%1&#xa0;» à l&apos;ordinateur ou à l&apos;appareil choisi&#xa0;?</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album or Slide Show %1 just Sent ?</source>
        <translation>Voulez-vous ajouter l&apos;album photo ou le diaporama «&#xa0;%1&#xa0;» qui vient d&apos;être envoyé&#xa0;?</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>The organizer table is not open.</source>
        <translation>La table de l&apos;organiseur n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>The slide show tables are not open.</source>
        <translation>Les tables des diaporamas ne sont pas ouvertes.</translation>
    </message>
    <message>
        <source>The package table %1 is too large.</source>
        <translation>La table du paquet %1 est trop volumineuse.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the package (%1 MB needed).</source>
        <translation>Il n&apos;y a pas assez de place sur le disque pour le paquet (%1 Mo nécessaires).</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: un dossier de ce nom existe.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The package table is too large.</source>
        <translation>La table du paquet est trop volumineuse.</translation>
    </message>
    <message>
        <source>The package table %1 does not have the expected fields (%2).</source>
        <translation>La table du paquet %1 n&apos;a pas les champs attendus (%2).</translation>
    </message>
    <message>
        <source>The package table %1 cannot be read: %2</source>
        <translation>La table du paquet %1 est illisible&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PeerTransfers</name>
    <message>
        <source>Send to another Computer</source>
        <translation>Envoyer à un autre ordinateur</translation>
    </message>
    <message>
        <source>No other Computer is chosen: choose one in the Options window first.</source>
        <translation>Aucun autre ordinateur n&apos;est choisi&#xa0;: choisissez-en d&apos;abord un dans la fenêtre Options.</translation>
    </message>
    <message>
        <source>A package is being packed; send the next one when it is done.</source>
        <translation>Un paquet est en cours de préparation&#xa0;; envoyez le suivant quand il sera prêt.</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>Préparation de %1</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was sent.</source>
        <translation>%1 a été annulé&#xa0;; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The package could not be written: %1</source>
        <translation>Le paquet n&apos;a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of the list were not found and are not in the package.</source>
        <translation>
            <numerusform>%n fichier de la liste est introuvable et ne figure pas dans le paquet.</numerusform>
            <numerusform>%n fichiers de la liste sont introuvables et ne figurent pas dans le paquet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please, Select a Photo before Sending</source>
        <translation>Veuillez sélectionner une photo avant l&apos;envoi</translation>
    </message>
    <message>
        <source>The Photo could not be sent: the other Computer is not connected.</source>
        <translation>La photo n&apos;a pas pu être envoyée&#xa0;: l&apos;autre ordinateur n&apos;est pas connecté.</translation>
    </message>
    <message>
        <source>Sending the Photo to %1</source>
        <translation>Envoi de la photo à %1</translation>
    </message>
    <message>
        <source>The Photo could not be prepared for sending: %1</source>
        <translation>La photo n&apos;a pas pu être préparée pour l&apos;envoi&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». Fichier ou dossier introuvable.</translation>
    </message>
    <message>
        <source>The package could not be sent: the other Computer is not connected.</source>
        <translation>Le paquet n&apos;a pas pu être envoyé&#xa0;: l&apos;autre ordinateur n&apos;est pas connecté.</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Envoi de %1</translation>
    </message>
    <message>
        <source>%1 was sent.</source>
        <translation>%1 a été envoyé.</translation>
    </message>
    <message>
        <source>Sending %1 was cancelled.</source>
        <translation>L&apos;envoi de %1 a été annulé.</translation>
    </message>
    <message>
        <source>%1 could not be sent: %2</source>
        <translation>%1 n&apos;a pas pu être envoyé&#xa0;: %2</translation>
    </message>
    <message>
        <source>the photo albums are not open</source>
        <translation>les albums photo ne sont pas ouverts</translation>
    </message>
    <message>
        <source>the slide shows are not open</source>
        <translation>les diaporamas ne sont pas ouverts</translation>
    </message>
    <message>
        <source>Add Photo Album</source>
        <translation>Ajouter l&apos;album photo</translation>
    </message>
    <message>
        <source>The Photo Album sent could not be added: %1</source>
        <translation>L&apos;album photo envoyé n&apos;a pas pu être ajouté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Add Slide Show</source>
        <translation>Ajouter le diaporama</translation>
    </message>
    <message>
        <source>The Slide Show sent could not be added: %1</source>
        <translation>Le diaporama envoyé n&apos;a pas pu être ajouté&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PhotoService</name>
    <message>
        <source>This service has no way to choose photos in the browser.</source>
        <translation>Ce service ne permet pas de choisir des photos dans le navigateur.</translation>
    </message>
    <message>
        <source>No photos were chosen in Google Photos in time.</source>
        <translation>Aucune photo n&apos;a été choisie à temps dans Google Photos.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>No Description</source>
        <translation>Sans description</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Warning: the file is damaged; only part of the picture could be read (the rest is grey)</source>
        <translation>Attention&#xa0;: le fichier est endommagé&#xa0;; seule une partie de l&apos;image a pu être lue (le reste est gris)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>ce n&apos;est pas une image</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: il n&apos;y a aucune image à enregistrer.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Impossible d&apos;écrire l&apos;image&#xa0;: aucun nom de fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>No decoder for codec %1</source>
        <translation>Aucun décodeur pour le codec %1</translation>
    </message>
    <message>
        <source>Cannot open decoder %1: %2</source>
        <translation>Impossible d&apos;ouvrir le décodeur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing to play in %1</source>
        <translation>Rien à lire dans %1</translation>
    </message>
</context>
<context>
    <name>Pop3Client</name>
    <message>
        <source>The mail server %1 does not offer a secure connection (%2), so the user name and password were not sent. Use the server&apos;s TLS port (995 for POP3, 465 for SMTP) or, only on a network you trust, turn on &quot;Allow unencrypted login&quot; for the account.</source>
        <translation>Le serveur de messagerie %1 n&apos;offre pas de connexion sécurisée (%2)&#xa0;: le nom d&apos;utilisateur et le mot de passe n&apos;ont donc pas été envoyés. Utilisez le port TLS du serveur (995 pour POP3, 465 pour SMTP) ou, uniquement sur un réseau de confiance, activez «&#xa0;Autoriser l&apos;identification non chiffrée&#xa0;» pour ce compte.</translation>
    </message>
    <message>
        <source>The mail server %1 answered: %2</source>
        <translation>Le serveur de messagerie %1 a répondu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The mail server %1 does not answer as a POP3 server: %2</source>
        <translation>Le serveur de messagerie %1 ne répond pas comme un serveur POP3&#xa0;: %2</translation>
    </message>
    <message>
        <source>The password holds a line break.</source>
        <translation>Le mot de passe contient un saut de ligne.</translation>
    </message>
    <message>
        <source>The user name holds a line break.</source>
        <translation>Le nom d&apos;utilisateur contient un saut de ligne.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>Le serveur de messagerie %1 a refusé le nom d&apos;utilisateur ou le mot de passe (%2).</translation>
    </message>
    <message>
        <source>There is no message number %1.</source>
        <translation>Il n&apos;y a pas de message numéro %1.</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message count: %2</source>
        <translation>Le serveur de messagerie %1 a indiqué un nombre de messages inutilisable&#xa0;: %2</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message size: %2</source>
        <translation>Le serveur de messagerie %1 a indiqué une taille de message inutilisable&#xa0;: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent more than %2 bytes in one answer; the connection was closed.</source>
        <translation>Le serveur de messagerie %1 a envoyé plus de %2 octets dans une seule réponse&#xa0;; la connexion a été fermée.</translation>
    </message>
    <message>
        <source>Message %1 is %2 MB, more than the %3 MB this program reads; it was left on the server.</source>
        <translation>Le message %1 fait %2 Mo, plus que les %3 Mo que ce programme lit&#xa0;; il a été laissé sur le serveur.</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>The printer could not be started. Check that a printer is chosen and ready, or print to a PDF file.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée. Vérifiez qu&apos;une imprimante est choisie et prête, ou imprimez dans un fichier PDF.</translation>
    </message>
    <message>
        <source>The printer did not take a new page.</source>
        <translation>L&apos;imprimante n&apos;a pas accepté de nouvelle page.</translation>
    </message>
    <message>
        <source>The printer reported an error; the printout may be incomplete.</source>
        <translation>L&apos;imprimante a signalé une erreur&#xa0;; l&apos;impression est peut-être incomplète.</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Aucune image à imprimer.</translation>
    </message>
    <message>
        <source>The album has no pictures to print.</source>
        <translation>L&apos;album ne contient aucune image à imprimer.</translation>
    </message>
    <message>
        <source>Picture not found</source>
        <translation>Image introuvable</translation>
    </message>
    <message>
        <source>The slide show has no pictures or music to print.</source>
        <translation>Le diaporama ne contient ni image ni musique à imprimer.</translation>
    </message>
</context>
<context>
    <name>PrintLayout</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Page No</source>
        <translation>Page n°</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Picture Description</source>
        <translation>Description de l&apos;image</translation>
    </message>
    <message>
        <source>Date Added/Updated</source>
        <translation>Date d&apos;ajout/de mise à jour</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>Chemin de l&apos;image</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
</context>
<context>
    <name>QtCameraBackend</name>
    <message>
        <source>The camera stopped with an error.</source>
        <translation>La caméra s&apos;est arrêtée sur une erreur.</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>it is not a style sheet Qt can read</source>
        <translation>ce n&apos;est pas une feuille de style lisible par Qt</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier de style «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; was not used: %2. %3</source>
        <translation>Le fichier de style «&#xa0;%1&#xa0;» n&apos;a pas été utilisé&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>Orvane shows its built-in %1 style.</source>
        <translation>Orvane affiche son style intégré %1.</translation>
    </message>
    <message>
        <source>Orvane shows its plain look.</source>
        <translation>Orvane affiche son apparence de base.</translation>
    </message>
</context>
<context>
    <name>SaveWithMetadata</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: il n&apos;y a aucune image à enregistrer.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Impossible d&apos;écrire l&apos;image&#xa0;: aucun nom de fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>Turn without loss</source>
        <translation>Pivoter sans perte</translation>
    </message>
    <message>
        <source>

Yes: trim the edge and turn the picture without any loss.
No: save it re-encoded, keeping every pixel.</source>
        <translation>

Oui&#xa0;: rogner le bord et faire pivoter l&apos;image sans aucune perte.
Non&#xa0;: l&apos;enregistrer en la réencodant, en conservant chaque pixel.</translation>
    </message>
    <message>
        <source>the format cannot be written</source>
        <translation>ce format ne peut pas être écrit</translation>
    </message>
</context>
<context>
    <name>ShapePath</name>
    <message>
        <source>unexpected character</source>
        <translation>caractère inattendu</translation>
    </message>
    <message>
        <source>missing or bad number</source>
        <translation>nombre manquant ou incorrect</translation>
    </message>
    <message>
        <source>coordinate out of range</source>
        <translation>coordonnée hors limites</translation>
    </message>
</context>
<context>
    <name>ShapesSubTab</name>
    <message>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>Select Shape to Add to Photo</source>
        <translation>Choisir la forme à ajouter à la photo</translation>
    </message>
    <message>
        <source>Shape preview</source>
        <translation>Aperçu de la forme</translation>
    </message>
    <message>
        <source> INN </source>
        <comment>short title of the inner frame</comment>
        <translation> INT </translation>
    </message>
    <message>
        <source>Inner frame</source>
        <translation>Cadre intérieur</translation>
    </message>
    <message>
        <source>Inner frame: add</source>
        <translation>Cadre intérieur&#xa0;: ajouter</translation>
    </message>
    <message>
        <source>Inner frame: multiply</source>
        <translation>Cadre intérieur&#xa0;: multiplier</translation>
    </message>
    <message>
        <source>Inner frame amount</source>
        <translation>Intensité du cadre intérieur</translation>
    </message>
    <message>
        <source> OUT </source>
        <comment>short title of the outer frame</comment>
        <translation> EXT </translation>
    </message>
    <message>
        <source>Outer frame</source>
        <translation>Cadre extérieur</translation>
    </message>
    <message>
        <source>Outer frame: add</source>
        <translation>Cadre extérieur&#xa0;: ajouter</translation>
    </message>
    <message>
        <source>Outer frame: multiply</source>
        <translation>Cadre extérieur&#xa0;: multiplier</translation>
    </message>
    <message>
        <source>Outer frame amount</source>
        <translation>Intensité du cadre extérieur</translation>
    </message>
    <message>
        <source> Color </source>
        <translation> Couleur </translation>
    </message>
    <message>
        <source>Add Fill to structure</source>
        <translation>Ajouter un remplissage à la forme</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Shape colour</source>
        <translation>Couleur de la forme</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>Crayon&#xa0;:</translation>
    </message>
    <message>
        <source>Add shape to Photo</source>
        <translation>Ajouter la forme à la photo</translation>
    </message>
    <message>
        <source>Activate add shape to Photo</source>
        <translation>Activer l&apos;ajout de la forme à la photo</translation>
    </message>
</context>
<context>
    <name>ShowExport</name>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show.</source>
        <translation>Aucune image du diaporama «&#xa0;%1&#xa0;» n&apos;est lisible (elles sont manquantes ou endommagées)&#xa0;: il n&apos;a donc aucune image à afficher.</translation>
    </message>
    <message>
        <source>The video cannot be put in place: %1</source>
        <translation>La vidéo ne peut pas être mise en place&#xa0;: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures.</source>
        <translation>Le diaporama «&#xa0;%1&#xa0;» ne contient aucune image.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 est un dossier.</translation>
    </message>
    <message>
        <source>The video could not be written.</source>
        <translation>La vidéo n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>no OpenGL context could be made</source>
        <translation>aucun contexte OpenGL n&apos;a pu être créé</translation>
    </message>
    <message>
        <source>no offscreen surface could be made</source>
        <translation>aucune surface hors écran n&apos;a pu être créée</translation>
    </message>
    <message>
        <source>the OpenGL context cannot be used</source>
        <translation>le contexte OpenGL est inutilisable</translation>
    </message>
    <message>
        <source>offscreen OpenGL is made on the application&apos;s thread</source>
        <translation>l&apos;OpenGL hors écran est créé sur le thread de l&apos;application</translation>
    </message>
    <message>
        <source>no graphical application</source>
        <translation>aucune application graphique</translation>
    </message>
</context>
<context>
    <name>ShowTimeline</name>
    <message>
        <source>Pictures %1, no audio</source>
        <translation>Images %1, pas d&apos;audio</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, they end together</source>
        <translation>Images %1, audio %2, ils se terminent ensemble</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s shorter</source>
        <translation>Images %1, audio %2, images plus courtes de %3 s</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s longer</source>
        <translation>Images %1, audio %2, images plus longues de %3 s</translation>
    </message>
</context>
<context>
    <name>ShowVideoPanel</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Zoom avant doux</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Show length</source>
        <translation>Durée du diaporama</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>Caler sur la musique</translation>
    </message>
    <message>
        <source>Give the pictures times that make the show end with its music</source>
        <translation>Donner aux images des durées qui font finir le diaporama avec sa musique</translation>
    </message>
    <message>
        <source>Export Video...</source>
        <translation>Exporter en vidéo...</translation>
    </message>
    <message>
        <source>Save the slide show as a video file (MP4, WebM or MKV)</source>
        <translation>Enregistrer le diaporama dans un fichier vidéo (MP4, WebM ou MKV)</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Effet Ken Burns</translation>
    </message>
    <message>
        <source>The selected picture&apos;s motion while it is shown</source>
        <translation>Le mouvement de l&apos;image sélectionnée pendant son affichage</translation>
    </message>
    <message>
        <source>Ken Burns motion of the picture</source>
        <translation>Effet Ken Burns de l&apos;image</translation>
    </message>
    <message>
        <source>How the view moves over the selected picture while it is shown</source>
        <translation>Comment la vue se déplace sur l&apos;image sélectionnée pendant son affichage</translation>
    </message>
    <message>
        <source>For Every Picture</source>
        <translation>Pour toutes les images</translation>
    </message>
    <message>
        <source>Give every picture of the show this motion (Random: each its own)</source>
        <translation>Appliquer ce mouvement à toutes les images du diaporama (Aléatoire&#xa0;: un différent pour chacune)</translation>
    </message>
    <message>
        <source>Show length: select a slide show</source>
        <translation>Durée du diaporama&#xa0;: choisissez un diaporama</translation>
    </message>
    <message>
        <source>Show length: %1</source>
        <translation>Durée du diaporama&#xa0;: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to fit to its music.</source>
        <translation>Le diaporama «&#xa0;%1&#xa0;» ne contient aucune image à caler sur sa musique.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no music that can be read. Add a sound file to it with the Open button first.</source>
        <translation>Le diaporama «&#xa0;%1&#xa0;» ne contient aucune musique lisible. Ajoutez-lui d&apos;abord un fichier audio avec le bouton Ouvrir.</translation>
    </message>
    <message>
        <source>The music of &quot;%1&quot; lasts %2, but its %3 pictures need at least %4: 3 seconds each, the shortest time a picture can have, and the %5 seconds of the transitions. %6 No times were changed.</source>
        <translation>La musique de «&#xa0;%1&#xa0;» dure %2, mais ses %3 images demandent au moins %4&#xa0;: 3 secondes chacune, la durée la plus courte possible pour une image, plus les %5 secondes des transitions. %6 Aucune durée n&apos;a été modifiée.</translation>
    </message>
    <message>
        <source>At most %1 pictures fit this music; remove pictures or add music.</source>
        <translation>Cette musique permet au plus %1 images&#xa0;; retirez des images ou ajoutez de la musique.</translation>
    </message>
    <message>
        <source>The music is too short for even one picture; add music.</source>
        <translation>La musique est trop courte, même pour une seule image&#xa0;; ajoutez de la musique.</translation>
    </message>
    <message>
        <source>To end with the music (%1), each of the %2 pictures of &quot;%3&quot; would be shown for %4 seconds, longer than the 30 seconds the time list offers. Give the pictures these times anyway?</source>
        <translation>Pour finir avec la musique (%1), chacune des %2 images de «&#xa0;%3&#xa0;» serait affichée %4 secondes, plus que les 30 secondes proposées par la liste des durées. Donner quand même ces durées aux images&#xa0;?</translation>
    </message>
    <message>
        <source>The pictures&apos; times could not all be set.</source>
        <translation>Les durées des images n&apos;ont pas toutes pu être réglées.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exporter en vidéo</translation>
    </message>
    <message>
        <source>Choose the slide show to export first.</source>
        <translation>Choisissez d&apos;abord le diaporama à exporter.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to export.</source>
        <translation>Le diaporama «&#xa0;%1&#xa0;» ne contient aucune image à exporter.</translation>
    </message>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show. Add pictures that can be opened, then export it.</source>
        <translation>Aucune image du diaporama «&#xa0;%1&#xa0;» n&apos;est lisible (elles sont manquantes ou endommagées)&#xa0;: il n&apos;a donc aucune image à afficher. Ajoutez des images qui peuvent être ouvertes, puis exportez-le.</translation>
    </message>
    <message>
        <source>The motion could not be given to every picture.</source>
        <translation>Le mouvement n&apos;a pas pu être appliqué à toutes les images.</translation>
    </message>
</context>
<context>
    <name>SlideShowArea</name>
    <message>
        <source>Add the pictures of this photo album to the new slide show:</source>
        <translation>Ajouter les images de cet album photo au nouveau diaporama&#xa0;:</translation>
    </message>
    <message>
        <source>Add the pictures of this photo album to &quot;%1&quot;:</source>
        <translation>Ajouter les images de cet album photo à «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Utiliser un album</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to add%2</source>
        <translation>L&apos;album «&#xa0;%1&#xa0;» ne contient aucune image à ajouter%2</translation>
    </message>
    <message>
        <source>1 picture of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>1 image de l&apos;album «&#xa0;%1&#xa0;» ajoutée au diaporama «&#xa0;%2&#xa0;»%3</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>
            <numerusform>%n image de l&apos;album «&#xa0;%1&#xa0;» ajoutée au diaporama «&#xa0;%2&#xa0;»%3</numerusform>
            <numerusform>%n images de l&apos;album «&#xa0;%1&#xa0;» ajoutées au diaporama «&#xa0;%2&#xa0;»%3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Diaporamas</translation>
    </message>
    <message>
        <source>Slide shows with their pictures and music; double click a picture to edit it</source>
        <translation>Diaporamas avec leurs images et leur musique&#xa0;; double-cliquez sur une image pour la retoucher</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>command: make a new slide show</comment>
        <translation>Nouveau diaporama</translation>
    </message>
    <message>
        <source>Delete File from Show</source>
        <translation>Supprimer le fichier du diaporama</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Trier par emplacement</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Trier par date d&apos;ajout</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Trier par type de fichier</translation>
    </message>
    <message>
        <source>Save current Slide Show Information</source>
        <translation>Enregistrer les informations du diaporama actuel</translation>
    </message>
    <message>
        <source>Old Show</source>
        <translation>Diaporamas existants</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>the name a new slide show gets unless the user types another</comment>
        <translation>Nouveau diaporama</translation>
    </message>
    <message>
        <source>New Slide Show Description</source>
        <translation>Description du nouveau diaporama</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Tous les fichiers image</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>a slide show shows pictures (such as JPG, PNG, GIF, TIF or BMP) and plays music (WAV, MP3, WMA, MID or RMI); this file is neither</source>
        <translation>un diaporama affiche des images (JPG, PNG, GIF, TIF ou BMP) et joue de la musique (WAV, MP3, WMA, MID ou RMI)&#xa0;; ce fichier n&apos;est ni l&apos;un ni l&apos;autre</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>il ne peut pas être lu comme une image (%1)</translation>
    </message>
    <message>
        <source>Add to Slide Show</source>
        <translation>Ajouter au diaporama</translation>
    </message>
    <message>
        <source>Enter a name for the new slide show under &quot;Create New Slide Show:&quot; before adding pictures or music to it.</source>
        <translation>Saisissez un nom pour le nouveau diaporama sous «&#xa0;Créer un diaporama&#xa0;:&#xa0;» avant d&apos;y ajouter des images ou de la musique.</translation>
    </message>
    <message>
        <source>Choose a slide show under &quot;Select Slide Show:&quot; or click &quot;New Show&quot; to make one, then add pictures or music to it.</source>
        <translation>Choisissez un diaporama sous «&#xa0;Choisir le diaporama&#xa0;:&#xa0;» ou cliquez sur «&#xa0;Nouveau&#xa0;» pour en créer un, puis ajoutez-y des images ou de la musique.</translation>
    </message>
    <message>
        <source>This file was not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Ce fichier n&apos;a pas été ajouté au diaporama «&#xa0;%1&#xa0;»&#xa0;:
%2</translation>
    </message>
    <message>
        <source>These files were not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Ces fichiers n&apos;ont pas été ajoutés au diaporama «&#xa0;%1&#xa0;»&#xa0;:
%2</translation>
    </message>
    <message>
        <source>You must Enter a Slide Show Name and Description before saving.</source>
        <translation>Vous devez saisir un nom et une description de diaporama avant d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Do you want to Delete this Slide Show - %1 ?</source>
        <translation>Voulez-vous supprimer le diaporama «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo or Music - %1 from Slide Show %2 ?</source>
        <translation>Voulez-vous supprimer la photo ou la musique «&#xa0;%1&#xa0;» du diaporama «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Do You Want to Delete - %1 from Slide Show - %2?</source>
        <translation>Voulez-vous supprimer «&#xa0;%1&#xa0;» du diaporama «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Pictures from Slide Show - %1? If Creating a New Slide Show, Save with New Name before Deleting.</source>
        <translation>Voulez-vous supprimer toutes les images du diaporama «&#xa0;%1&#xa0;»&#xa0;? Si vous créez un nouveau diaporama, enregistrez-le sous un nouveau nom avant de supprimer.</translation>
    </message>
    <message>
        <source>Run Show</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Choose the slide show to run: select it under &quot;Select Slide Show:&quot; or click it in the list of slide shows, then click &quot;Run Show&quot;.</source>
        <translation>Choisissez le diaporama à lancer&#xa0;: sélectionnez-le sous «&#xa0;Choisir le diaporama&#xa0;:&#xa0;» ou cliquez dessus dans la liste des diaporamas, puis cliquez sur «&#xa0;Lancer&#xa0;».</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures yet. Add pictures to it with the Open button, then click &quot;Run Show&quot;.</source>
        <translation>Le diaporama «&#xa0;%1&#xa0;» ne contient encore aucune image. Ajoutez-y des images avec le bouton Ouvrir, puis cliquez sur «&#xa0;Lancer&#xa0;».</translation>
    </message>
    <message>
        <source>All</source>
        <comment>button: show all slide shows</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Slide show settings</source>
        <translation>Réglages du diaporama</translation>
    </message>
    <message>
        <source>Select Slide Show:</source>
        <translation>Choisir le diaporama&#xa0;:</translation>
    </message>
    <message>
        <source>Select Slide Show</source>
        <translation>Choisir le diaporama</translation>
    </message>
    <message>
        <source>Select Slide Show or Enter Name for New Slide Show</source>
        <translation>Choisir un diaporama ou saisir le nom d&apos;un nouveau diaporama</translation>
    </message>
    <message>
        <source>Create New Slide Show:</source>
        <translation>Créer un diaporama&#xa0;:</translation>
    </message>
    <message>
        <source>Create New Slide Show</source>
        <translation>Créer un diaporama</translation>
    </message>
    <message>
        <source>Enter Name for New Slide Show</source>
        <translation>Saisir le nom du nouveau diaporama</translation>
    </message>
    <message>
        <source>Slide Show Description:</source>
        <translation>Description du diaporama&#xa0;:</translation>
    </message>
    <message>
        <source>Slide Show Description</source>
        <translation>Description du diaporama</translation>
    </message>
    <message>
        <source>Enter Slide Show Description</source>
        <translation>Saisir la description du diaporama</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save New Slide Show</source>
        <translation>Enregistrer le nouveau diaporama</translation>
    </message>
    <message>
        <source>Play the Slide Show</source>
        <translation>Lire le diaporama</translation>
    </message>
    <message>
        <source>Show All Slide Shows, Stop the Music</source>
        <translation>Afficher tous les diaporamas, arrêter la musique</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Utiliser un album...</translation>
    </message>
    <message>
        <source>Add the pictures of a photo album to this slide show</source>
        <translation>Ajouter les images d&apos;un album photo à ce diaporama</translation>
    </message>
    <message>
        <source>Select Seconds to Show Picture:</source>
        <translation>Durée d&apos;affichage en secondes&#xa0;:</translation>
    </message>
    <message>
        <source>Seconds to Show Picture</source>
        <translation>Durée d&apos;affichage de l&apos;image en secondes</translation>
    </message>
    <message>
        <source>Select Time to Show Photo</source>
        <translation>Choisir la durée d&apos;affichage de la photo</translation>
    </message>
    <message>
        <source>Select Transition:</source>
        <translation>Transition&#xa0;:</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Select Transition Effect between Photos</source>
        <translation>Choisir l&apos;effet de transition entre les photos</translation>
    </message>
    <message>
        <source>Select Size of Slide Show Window</source>
        <translation>Taille de la fenêtre du diaporama</translation>
    </message>
    <message>
        <source>25 Percent of Screen</source>
        <translation>25&#xa0;% de l&apos;écran</translation>
    </message>
    <message>
        <source>50 Percent of Screen</source>
        <translation>50&#xa0;% de l&apos;écran</translation>
    </message>
    <message>
        <source>75 Percent of Screen</source>
        <translation>75&#xa0;% de l&apos;écran</translation>
    </message>
    <message>
        <source>100 Percent of Screen</source>
        <translation>100&#xa0;% de l&apos;écran</translation>
    </message>
    <message>
        <source>2 or 3D</source>
        <translation>2D ou 3D</translation>
    </message>
    <message>
        <source>Select object to display Photo</source>
        <translation>Choisir l&apos;objet sur lequel afficher la photo</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphère</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cône</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Set Background or Frame Color</source>
        <translation>Régler la couleur de l&apos;arrière-plan ou du cadre</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Inner Frame</source>
        <translation>Cadre intérieur</translation>
    </message>
    <message>
        <source>Outer Frame</source>
        <translation>Cadre extérieur</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Select BackGround, Inner or Outer Frame, set Color and Size.</source>
        <translation>Choisissez l&apos;arrière-plan, le cadre intérieur ou extérieur, puis réglez la couleur et la taille.</translation>
    </message>
    <message>
        <source>Inner frame size</source>
        <translation>Taille du cadre intérieur</translation>
    </message>
    <message>
        <source>Select Frame Size</source>
        <translation>Choisir la taille du cadre</translation>
    </message>
    <message>
        <source>Outer frame size</source>
        <translation>Taille du cadre extérieur</translation>
    </message>
    <message>
        <source>Stretch Photo</source>
        <translation>Étirer la photo</translation>
    </message>
    <message>
        <source>Stretch the pictures to the window</source>
        <translation>Étirer les images à la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Preview of the selected picture</source>
        <translation>Aperçu de l&apos;image sélectionnée</translation>
    </message>
</context>
<context>
    <name>SlideShowStore</name>
    <message>
        <source>The slide table cannot take the %1.</source>
        <translation>La table des diapositives ne peut pas accueillir les %1.</translation>
    </message>
    <message>
        <source>Ken Burns fields</source>
        <translation>champs Ken Burns</translation>
    </message>
    <message>
        <source>exact display times</source>
        <translation>durées d&apos;affichage exactes</translation>
    </message>
</context>
<context>
    <name>SmartAlbumBranch</name>
    <message>
        <source>Smart albums</source>
        <translation>Albums intelligents</translation>
    </message>
    <message>
        <source>Saved searches; double click to list the pictures that match now</source>
        <translation>Recherches enregistrées&#xa0;; double-cliquez pour lister les images qui correspondent maintenant</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open the smart album</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Saved searches</source>
        <translation>Recherches enregistrées</translation>
    </message>
    <message>
        <source>Smart album %1</source>
        <translation>Album intelligent %1</translation>
    </message>
    <message numerus="yes">
        <source>Smart album %1: %n pictures</source>
        <translation>
            <numerusform>Album intelligent %1&#xa0;: %n image</numerusform>
            <numerusform>Album intelligent %1&#xa0;: %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Smart Album</source>
        <translation>Renommer l&apos;album intelligent</translation>
    </message>
    <message>
        <source>New name of the smart album:</source>
        <translation>Nouveau nom de l&apos;album intelligent&#xa0;:</translation>
    </message>
    <message>
        <source>Delete Smart Album</source>
        <translation>Supprimer l&apos;album intelligent</translation>
    </message>
    <message>
        <source>Delete the smart album &quot;%1&quot;? Its pictures stay where they are.</source>
        <translation>Supprimer l&apos;album intelligent «&#xa0;%1&#xa0;»&#xa0;? Ses images restent où elles sont.</translation>
    </message>
    <message>
        <source>The picture library is still being opened: open the smart album %1 again in a moment.</source>
        <translation>La photothèque est encore en cours d&apos;ouverture : rouvrez l&apos;album intelligent %1 dans un instant.</translation>
    </message>
    <message>
        <source>The smart album %1 could not be searched: %2</source>
        <translation>L&apos;album intelligent %1 n&apos;a pas pu être recherché : %2</translation>
    </message>
</context>
<context>
    <name>SmartAlbumsModel</name>
    <message>
        <source>%1 is not a list of smart albums</source>
        <translation>%1 n&apos;est pas une liste d&apos;albums intelligents</translation>
    </message>
    <message>
        <source>A smart album needs a name</source>
        <translation>Un album intelligent doit avoir un nom</translation>
    </message>
    <message>
        <source>There is no smart album &quot;%1&quot;</source>
        <translation>Il n&apos;existe aucun album intelligent «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already</source>
        <translation>Un album intelligent «&#xa0;%1&#xa0;» existe déjà</translation>
    </message>
    <message>
        <source>The smart albums&apos; file is not open</source>
        <translation>Le fichier des albums intelligents n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>%1 cannot be read and cannot be set aside</source>
        <translation>%1 est illisible et ne peut pas être mis de côté</translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>The mail server %1 does not answer as an SMTP server: %2</source>
        <translation>Le serveur de messagerie %1 ne répond pas comme un serveur SMTP&#xa0;: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent an answer of too many lines.</source>
        <translation>Le serveur de messagerie %1 a envoyé une réponse de trop nombreuses lignes.</translation>
    </message>
    <message>
        <source>The mail server %1 refused %2: %3 %4</source>
        <translation>Le serveur de messagerie %1 a refusé %2&#xa0;: %3 %4</translation>
    </message>
    <message>
        <source>the greeting</source>
        <translation>le message d&apos;accueil</translation>
    </message>
    <message>
        <source>The %1 holds a line break.</source>
        <translation>Le champ %1 contient un saut de ligne.</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>the login</source>
        <translation>l&apos;identification</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>Le serveur de messagerie %1 a refusé le nom d&apos;utilisateur ou le mot de passe (%2).</translation>
    </message>
    <message>
        <source>The mail server %1 offers no login this program knows (it offers %2).</source>
        <translation>Le serveur de messagerie %1 ne propose aucune identification connue de ce programme (il propose %2).</translation>
    </message>
    <message>
        <source>the message</source>
        <translation>le message</translation>
    </message>
    <message>
        <source>sender address</source>
        <translation>adresse de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>recipient address</source>
        <translation>adresse du destinataire</translation>
    </message>
    <message>
        <source>The message has no recipient: enter an address in To.</source>
        <translation>Le message n&apos;a pas de destinataire&#xa0;: saisissez une adresse de destinataire.</translation>
    </message>
    <message>
        <source>The mail server %1 does not take mail now: %2 %3</source>
        <translation>Le serveur de messagerie %1 n&apos;accepte pas de courrier pour l&apos;instant&#xa0;: %2 %3</translation>
    </message>
    <message>
        <source>a secure connection</source>
        <translation>une connexion sécurisée</translation>
    </message>
    <message>
        <source>The mail server %1 takes messages up to %2 KB; this one is %3 KB.</source>
        <translation>Le serveur de messagerie %1 accepte des messages jusqu&apos;à %2 Ko&#xa0;; celui-ci fait %3 Ko.</translation>
    </message>
    <message>
        <source>the sender %1</source>
        <translation>l&apos;expéditeur %1</translation>
    </message>
    <message>
        <source>the recipient %1</source>
        <translation>le destinataire %1</translation>
    </message>
    <message>
        <source>The mail server %1 refused the message: %2 %3</source>
        <translation>Le serveur de messagerie %1 a refusé le message&#xa0;: %2 %3</translation>
    </message>
</context>
<context>
    <name>SnapshotWriter</name>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>aucun codec n&apos;écrit l&apos;extension %1</translation>
    </message>
    <message>
        <source>cannot encode the picture: %1</source>
        <translation>impossible d&apos;encoder l&apos;image&#xa0;: %1</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>il n&apos;y a aucune image à écrire</translation>
    </message>
    <message>
        <source>the step before it was not kept</source>
        <translation>l&apos;étape précédente n&apos;a pas été conservée</translation>
    </message>
    <message>
        <source>the changed area does not fit the step before it</source>
        <translation>la zone modifiée ne correspond pas à l&apos;étape précédente</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>échec inconnu</translation>
    </message>
    <message>
        <source>the snapshot could not be written</source>
        <translation>l&apos;instantané n&apos;a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>TCameraWin1</name>
    <message>
        <source>Camera Capture Window</source>
        <translation>Fenêtre de capture de la caméra</translation>
    </message>
    <message>
        <source>Camera tools</source>
        <translation>Outils de la caméra</translation>
    </message>
    <message>
        <source>Start Camera</source>
        <translation>Démarrer la caméra</translation>
    </message>
    <message>
        <source>Start or stop the camera</source>
        <translation>Démarrer ou arrêter la caméra</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <comment>button: take a snap shot</comment>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Take Snap Shot</source>
        <translation>Prendre un cliché</translation>
    </message>
    <message>
        <source>Select Resolutions</source>
        <translation>Choisir la résolution</translation>
    </message>
    <message>
        <source>Front or Back Camera</source>
        <translation>Caméra avant ou arrière</translation>
    </message>
    <message>
        <source> Front or Back Camera </source>
        <translation> Caméra avant ou arrière </translation>
    </message>
    <message>
        <source>Front</source>
        <comment>camera</comment>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Use the front camera</source>
        <translation>Utiliser la caméra avant</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>camera</comment>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Use the back camera</source>
        <translation>Utiliser la caméra arrière</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the chosen snap shot as a picture file</source>
        <translation>Enregistrer le cliché choisi dans un fichier image</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Save every snap shot into a folder</source>
        <translation>Enregistrer tous les clichés dans un dossier</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Choisir cette photo pour la retoucher</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help with the camera window</source>
        <translation>Aide sur la fenêtre de la caméra</translation>
    </message>
    <message>
        <source>Live picture and snap shots</source>
        <translation>Image en direct et clichés</translation>
    </message>
    <message>
        <source>Live picture</source>
        <translation>Image en direct</translation>
    </message>
    <message>
        <source>Live camera picture</source>
        <translation>Image en direct de la caméra</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Ce que voit la caméra</translation>
    </message>
    <message>
        <source>Snap shots</source>
        <translation>Clichés</translation>
    </message>
    <message>
        <source>The pictures taken; choose one to save</source>
        <translation>Les images prises&#xa0;; choisissez-en une à enregistrer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Saving snap shots</source>
        <translation>Enregistrement des clichés</translation>
    </message>
    <message>
        <source>Pictures written</source>
        <translation>Images enregistrées</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Enregistrer le cliché dans un dossier</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>file name offered in the save dialog</comment>
        <translation>nom au choix</translation>
    </message>
    <message>
        <source>Stop Camera</source>
        <translation>Arrêter la caméra</translation>
    </message>
    <message>
        <source>Snap shot %1</source>
        <translation>Cliché %1</translation>
    </message>
    <message>
        <source>There is no picture to take: start the camera first.</source>
        <translation>Aucune image à prendre&#xa0;: démarrez d&apos;abord la caméra.</translation>
    </message>
    <message>
        <source>%1 taken.</source>
        <translation>%1 capturé.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: no camera was found to take one.</source>
        <translation>Aucun cliché à enregistrer&#xa0;: aucune caméra n&apos;a été trouvée pour en prendre.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: no camera was found to take one.</source>
        <translation>Aucun cliché pour l&apos;instant&#xa0;: aucune caméra n&apos;a été trouvée pour en prendre.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click Start Camera, then ThumbNail to take one.</source>
        <translation>Aucun cliché à enregistrer&#xa0;: cliquez sur Démarrer la caméra, puis sur Capturer pour en prendre un.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click Start Camera, then ThumbNail to take one.</source>
        <translation>Aucun cliché pour l&apos;instant&#xa0;: cliquez sur Démarrer la caméra, puis sur Capturer pour en prendre un.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click ThumbNail to take one.</source>
        <translation>Aucun cliché à enregistrer&#xa0;: cliquez sur Capturer pour en prendre un.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click ThumbNail to take one.</source>
        <translation>Aucun cliché pour l&apos;instant&#xa0;: cliquez sur Capturer pour en prendre un.</translation>
    </message>
    <message>
        <source>Choose a snap shot in the list, then click Save.</source>
        <translation>Choisissez un cliché dans la liste, puis cliquez sur Enregistrer.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Enregistrer le cliché dans un dossier</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Enregistrer tous les clichés dans le dossier choisi</translation>
    </message>
    <message>
        <source>1 snap shot of the Camera Capture Window is not saved. Do you want to save them in a folder?</source>
        <translation>1 cliché de la fenêtre de capture n&apos;est pas enregistré. Voulez-vous l&apos;enregistrer dans un dossier&#xa0;?</translation>
    </message>
    <message>
        <source>%1 snap shots of the Camera Capture Window are not saved. Do you want to save them in a folder?</source>
        <translation>%1 clichés de la fenêtre de capture ne sont pas enregistrés. Voulez-vous les enregistrer dans un dossier&#xa0;?</translation>
    </message>
    <message>
        <source>Save the Snap Shots not Saved to Selected Folder</source>
        <translation>Enregistrer les clichés non enregistrés dans le dossier choisi</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 a été enregistré.</translation>
    </message>
    <message>
        <source>%1 pictures saved in %2</source>
        <translation>%1 images enregistrées dans %2</translation>
    </message>
    <message>
        <source>%1 of %2 pictures could not be saved.</source>
        <translation>%1 images sur %2 n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Ces images n&apos;ont pas pu être enregistrées&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Then Select puts the camera&apos;s picture into the editor.</source>
        <translation>Ensuite, le bouton Choisir ouvre l&apos;image de la caméra dans l&apos;éditeur.</translation>
    </message>
</context>
<context>
    <name>TEMailSet1</name>
    <message>
        <source>EMail Setup</source>
        <translation>Configuration e-mail</translation>
    </message>
    <message>
        <source>The mail accounts: the server that receives and the server that sends each account&apos;s mail</source>
        <translation>Les comptes de messagerie&#xa0;: le serveur qui reçoit et celui qui envoie le courrier de chaque compte</translation>
    </message>
    <message>
        <source>Mail server settings</source>
        <translation>Paramètres des serveurs de messagerie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add EMail Account </source>
        <translation>Ajouter un compte e-mail </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit EMail Account </source>
        <translation>Modifier le compte e-mail </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save EMail Account </source>
        <translation>Enregistrer le compte e-mail </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete EMail Account </source>
        <translation>Supprimer le compte e-mail </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next EMail Account </source>
        <translation>Compte e-mail suivant </translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Previous EMail Account </source>
        <translation>Compte e-mail précédent </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select EMail Address to Receive EMail</source>
        <translation>Choisir l&apos;adresse e-mail pour recevoir les e-mails</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close EMail Setup Window</source>
        <translation>Fermer la fenêtre de configuration e-mail</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help with EMail Setup</source>
        <translation>Aide sur la configuration e-mail</translation>
    </message>
    <message>
        <source>Where passwords are kept</source>
        <translation>Emplacement des mots de passe</translation>
    </message>
    <message>
        <source>Passwords go into the system keyring when one runs and the Options window keeps them there</source>
        <translation>Les mots de passe vont dans le trousseau du système lorsqu&apos;il est disponible et que la fenêtre Options les y conserve</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no login at the SMTP server</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Simple Login</source>
        <translation>Identification simple</translation>
    </message>
    <message>
        <source>POP 3 Settings</source>
        <translation>Paramètres POP3</translation>
    </message>
    <message>
        <source>Your Email Address:</source>
        <translation>Votre adresse e-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Enter EMail Address</source>
        <translation>Saisir l&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add EMail Address to User Account</source>
        <translation>Ajouter l&apos;adresse e-mail au compte utilisateur</translation>
    </message>
    <message>
        <source>EMail Account Name:</source>
        <translation>Nom du compte e-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Enter Name of EMail Account</source>
        <translation>Saisir le nom du compte e-mail</translation>
    </message>
    <message>
        <source>Incoming Mail Server (POP):</source>
        <translation>Serveur de courrier entrant (POP)&#xa0;:</translation>
    </message>
    <message>
        <source>Enter EMail Account POP (Receive) Server Address - Click Go to select from list by Carrier</source>
        <translation>Saisir l&apos;adresse du serveur POP (réception) du compte - cliquez sur Liste pour choisir parmi les fournisseurs</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Click Go to select from list by Carrier</source>
        <translation>Cliquez sur Liste pour choisir parmi les fournisseurs</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Logical Port used to receive EMail</source>
        <translation>Port logique utilisé pour recevoir les e-mails</translation>
    </message>
    <message>
        <source>POP port</source>
        <translation>Port POP</translation>
    </message>
    <message>
        <source>Use most of the time</source>
        <translation>À utiliser dans la plupart des cas</translation>
    </message>
    <message>
        <source>Use SSL Connection</source>
        <translation>Utiliser une connexion SSL</translation>
    </message>
    <message>
        <source>Send the user name and password also to POP3 and SMTP servers that offer no secure connection (anyone on the network can read them). Off: such logins are refused</source>
        <translation>Envoyer le nom d&apos;utilisateur et le mot de passe même aux serveurs POP3 et SMTP qui n&apos;offrent pas de connexion sécurisée (n&apos;importe qui sur le réseau peut les lire). Désactivé&#xa0;: ces connexions sont refusées</translation>
    </message>
    <message>
        <source>Allow unencrypted login</source>
        <translation>Autoriser l&apos;identification non chiffrée</translation>
    </message>
    <message>
        <source>User Account:</source>
        <translation>Compte utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Name or EMail Address - must match Carrier User ID</source>
        <translation>Nom ou adresse e-mail - doit correspondre à l&apos;identifiant chez le fournisseur</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Enter Password - Click Edit button if only changing password</source>
        <translation>Saisir le mot de passe - cliquez sur Modifier si vous changez seulement le mot de passe</translation>
    </message>
    <message>
        <source>POP password</source>
        <translation>Mot de passe POP</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Show or Hide Password</source>
        <translation>Afficher ou masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show POP password</source>
        <translation>Afficher le mot de passe POP</translation>
    </message>
    <message>
        <source>Mail server list</source>
        <translation>Liste des serveurs de messagerie</translation>
    </message>
    <message>
        <source>SMTP 3 Settings</source>
        <translation>Paramètres SMTP</translation>
    </message>
    <message>
        <source>Outgoing Mail Server (SMTP):</source>
        <translation>Serveur de courrier sortant (SMTP)&#xa0;:</translation>
    </message>
    <message>
        <source>Enter EMail Account SMTP (Send) Server Address - Click Go to select from list by Carrier</source>
        <translation>Saisir l&apos;adresse du serveur SMTP (envoi) du compte - cliquez sur Liste pour choisir parmi les fournisseurs</translation>
    </message>
    <message>
        <source>Logical Port used to send EMail</source>
        <translation>Port logique utilisé pour envoyer les e-mails</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>Port SMTP</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Simple Login used most of the time</source>
        <translation>Identification simple, utilisée dans la plupart des cas</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Compte&#xa0;:</translation>
    </message>
    <message>
        <source>EMail Address or User ID that matches carrier email or user id</source>
        <translation>Adresse e-mail ou identifiant correspondant à celui du fournisseur</translation>
    </message>
    <message>
        <source>SMTP account</source>
        <translation>Compte SMTP</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>Mot de passe SMTP</translation>
    </message>
    <message>
        <source>Show SMTP password</source>
        <translation>Afficher le mot de passe SMTP</translation>
    </message>
    <message>
        <source>The mail accounts cannot be kept in %1: %2</source>
        <translation>Les comptes de messagerie ne peuvent pas être conservés dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). The accounts start empty and are not written over it.</source>
        <translation>Le fichier des comptes de messagerie %1 n&apos;a pas pu être lu (%2). La liste des comptes est vide et ne sera pas écrite par-dessus.</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). It was kept as %3; the accounts start empty.</source>
        <translation>Le fichier des comptes de messagerie %1 n&apos;a pas pu être lu (%2). Il a été conservé sous le nom %3&#xa0;; la liste des comptes est vide.</translation>
    </message>
    <message>
        <source>No system keyring is available.</source>
        <translation>Aucun trousseau système n&apos;est disponible.</translation>
    </message>
    <message>
        <source>The Options keep EMail passwords out of the system keyring.</source>
        <translation>Les options excluent les mots de passe e-mail du trousseau du système.</translation>
    </message>
    <message>
        <source>The passwords are kept only scrambled, not encrypted, in %1, a file only you can read.</source>
        <translation>Les mots de passe sont seulement brouillés, non chiffrés, dans %1, un fichier que vous seul pouvez lire.</translation>
    </message>
    <message>
        <source>The password cannot be stored with these characters: %1 (without a system keyring, blanks, ` and \ and letters outside plain ASCII cannot be kept).</source>
        <translation>Le mot de passe ne peut pas être enregistré avec ces caractères&#xa0;: %1 (sans trousseau système, les espaces, ` et \ et les lettres hors ASCII simple ne peuvent pas être conservés).</translation>
    </message>
    <message>
        <source>Delete this EMail Account?</source>
        <translation>Supprimer ce compte e-mail&#xa0;?</translation>
    </message>
    <message>
        <source>Delete the EMail Account &quot;%1&quot;?</source>
        <translation>Supprimer le compte e-mail «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>You must Enter a Name for the EMail Account.</source>
        <translation>Vous devez saisir un nom pour le compte e-mail.</translation>
    </message>
    <message>
        <source>You must Enter Enter POP3 Server Address for the EMail Account.</source>
        <translation>Vous devez saisir l&apos;adresse du serveur POP3 du compte e-mail.</translation>
    </message>
    <message>
        <source>You must Enter User Account Name - usually EMail Address for the EMail Account.</source>
        <translation>Vous devez saisir le nom du compte utilisateur (en général l&apos;adresse e-mail) du compte e-mail.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the POP User Account.</source>
        <translation>Vous devez saisir un mot de passe pour le compte utilisateur POP.</translation>
    </message>
    <message>
        <source>You must Enter a EMail Address for the EMail Account.</source>
        <translation>Vous devez saisir une adresse e-mail pour le compte e-mail.</translation>
    </message>
    <message>
        <source>You must Enter SMTP Server Address for the EMail Account.</source>
        <translation>Vous devez saisir l&apos;adresse du serveur SMTP du compte e-mail.</translation>
    </message>
    <message>
        <source>You must Enter User Account for the EMail Account.</source>
        <translation>Vous devez saisir le compte utilisateur du compte e-mail.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the EMail Account.</source>
        <translation>Vous devez saisir un mot de passe pour le compte e-mail.</translation>
    </message>
</context>
<context>
    <name>TGetUrl1</name>
    <message>
        <source>a web page</source>
        <comment>the server sent ...</comment>
        <translation>une page web</translation>
    </message>
    <message>
        <source>text</source>
        <comment>the server sent ...</comment>
        <translation>du texte</translation>
    </message>
    <message>
        <source>a media file</source>
        <comment>the server sent ...</comment>
        <translation>un fichier multimédia</translation>
    </message>
    <message>
        <source>data of no stated kind</source>
        <comment>the server sent ...</comment>
        <translation>des données de type non précisé</translation>
    </message>
    <message>
        <source>Get Photos and Multimedia Files over the Internet</source>
        <translation>Obtenir des photos et des fichiers multimédias par Internet</translation>
    </message>
    <message>
        <source>Internet tools</source>
        <translation>Outils Internet</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Select Photo to View or Edit</source>
        <translation>Choisir la photo à afficher ou à retoucher</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Adresse web</translation>
    </message>
    <message>
        <source>List of Photos on line select or enter new correct URL and press Enter</source>
        <translation>Liste des photos en ligne&#xa0;: choisissez-en une ou saisissez une nouvelle URL correcte et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Background colour of the view</source>
        <translation>Couleur d&apos;arrière-plan de l&apos;affichage</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help with View Photo on the Internet</source>
        <translation>Aide sur l&apos;affichage de photos depuis Internet</translation>
    </message>
    <message>
        <source>Saved addresses</source>
        <translation>Adresses enregistrées</translation>
    </message>
    <message>
        <source>Click an address to show it; Delete removes it from the list</source>
        <translation>Cliquez sur une adresse pour l&apos;afficher&#xa0;; Suppr la retire de la liste</translation>
    </message>
    <message>
        <source>Downloaded picture</source>
        <translation>Image téléchargée</translation>
    </message>
    <message>
        <source>Downloaded picture on a turning cube</source>
        <translation>Image téléchargée sur un cube en rotation</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Annuler le téléchargement</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The list of addresses could not be saved: %1</source>
        <translation>La liste des adresses n&apos;a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The download cannot be stored in &quot;%1&quot;.</source>
        <translation>Le téléchargement ne peut pas être enregistré dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The picture at %1 could not be downloaded. %2</source>
        <translation>L&apos;image située à %1 n&apos;a pas pu être téléchargée. %2</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2.</source>
        <translation>L&apos;adresse %1 n&apos;a pas fourni d&apos;image&#xa0;: le serveur a envoyé %2.</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2 (%3).</source>
        <translation>L&apos;adresse %1 n&apos;a pas fourni d&apos;image&#xa0;: le serveur a envoyé %2 (%3).</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>Download cancelled: %1</source>
        <translation>Téléchargement annulé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TGroup1</name>
    <message>
        <source>Group Maintenance</source>
        <translation>Gestion des groupes</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>DateCreated</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>The groups that classify the records of the organizer</source>
        <translation>Les groupes qui classent les enregistrements de l&apos;organiseur</translation>
    </message>
    <message>
        <source>Group tools</source>
        <translation>Outils des groupes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add New Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit Group Information</source>
        <translation>Modifier les informations du groupe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Group Information</source>
        <translation>Enregistrer les informations du groupe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Group Information</source>
        <translation>Supprimer les informations du groupe</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Every group with its name, description and creation date; double-click a cell to edit it</source>
        <translation>Chaque groupe avec son nom, sa description et sa date de création&#xa0;; double-cliquez sur une cellule pour la modifier</translation>
    </message>
    <message>
        <source>Enter Name of Group</source>
        <translation>Saisir le nom du groupe</translation>
    </message>
    <message>
        <source>Enter Description of Group</source>
        <translation>Saisir la description du groupe</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>When the group was created (year, month, day, time)</source>
        <translation>Date de création du groupe (année, mois, jour, heure)</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default groups for now and does not change the file.</source>
        <translation>Le fichier des groupes «&#xa0;%1&#xa0;» est illisible (%2) et ne peut pas être mis de côté. Orvane utilise pour l&apos;instant les groupes par défaut et ne modifie pas le fichier.</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts a new group table with the default groups.</source>
        <translation>Le fichier des groupes «&#xa0;%1&#xa0;» est illisible (%2). Il a été conservé sous le nom «&#xa0;%3&#xa0;» et Orvane crée une nouvelle table avec les groupes par défaut.</translation>
    </message>
    <message>
        <source>The groups cannot be opened: %1</source>
        <translation>Impossible d&apos;ouvrir les groupes&#xa0;: %1</translation>
    </message>
    <message>
        <source>The groups cannot be saved to &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer les groupes dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The albums and lists of the group &quot;%1&quot; could not be moved to &quot;%2&quot;: %3</source>
        <translation>Les albums et listes du groupe «&#xa0;%1&#xa0;» n&apos;ont pas pu être déplacés vers «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>This Group is being used in Organizer. Cannot Delete this Group.</source>
        <translation>Ce groupe est utilisé dans l&apos;organiseur. Impossible de le supprimer.</translation>
    </message>
    <message>
        <source>Delete the group &quot;%1&quot;?</source>
        <translation>Supprimer le groupe «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
</context>
<context>
    <name>THelpWin1</name>
    <message>
        <source>Orvane Help</source>
        <translation>Aide d&apos;Orvane</translation>
    </message>
    <message>
        <source>Help tools</source>
        <translation>Outils de l&apos;aide</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Previous Help Text</source>
        <translation>Texte d&apos;aide précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next Help Text</source>
        <translation>Texte d&apos;aide suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Help Table of Contents</source>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <source>Double Click to Enlarge Text</source>
        <translation>Double-cliquez pour agrandir le texte</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>Select a Help Topic</source>
        <translation>Choisissez un sujet d&apos;aide</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Aide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Contents Off</source>
        <translation>Masquer le sommaire</translation>
    </message>
</context>
<context>
    <name>TMessageWin1</name>
    <message>
        <source>Message Window</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TOrvane1</name>
    <message>
        <source>ThumbNails</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Retouche</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organiser</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Traitement par lot</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Cloud / EMail</source>
        <translation>Cloud / E-mail</translation>
    </message>
    <message>
        <source>Orvane 8 for Windows</source>
        <translation>Orvane 8 pour Windows</translation>
    </message>
    <message>
        <source>Orvane 8 for Linux</source>
        <translation>Orvane 8 pour Linux</translation>
    </message>
    <message>
        <source>Status: the current folder, picture, album or slide show</source>
        <translation>État&#xa0;: le dossier, l&apos;image, l&apos;album ou le diaporama en cours</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was not read: %2. Orvane uses the default settings.</source>
        <translation>Le fichier de paramètres «&#xa0;%1&#xa0;» n&apos;a pas été lu&#xa0;: %2. Orvane utilise les paramètres par défaut.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer les options&#xa0;: %1</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>window title: program - place</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Open Pictures To View or Add To Favorites or Slide Show</source>
        <translation>Ouvrir des images à afficher ou à ajouter aux favoris ou à un diaporama</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open Photo or Multimedia File for Tab Function</source>
        <translation>Ouvrir une photo ou un fichier multimédia pour l&apos;onglet actif</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>View Previous Photo</source>
        <translation>Afficher la photo précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>View Next Photo</source>
        <translation>Afficher la photo suivante</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Save current Photo to Favorites</source>
        <translation>Ajouter la photo actuelle aux favoris</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Enregistrer définitivement les modifications de la photo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Imprimer la photo</translation>
    </message>
    <message>
        <source>Set Orvane Options</source>
        <translation>Régler les options d&apos;Orvane</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Photo, Photo in Organizer or Photo in Slide Show</source>
        <translation>Supprimer la photo, la photo de l&apos;organiseur ou la photo du diaporama</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Send Photo to another User on the LAN</source>
        <translation>Envoyer la photo à un autre utilisateur du réseau local</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Create Groups for Photo Organizer or Favorites</source>
        <translation>Créer des groupes pour l&apos;organiseur de photos ou les favoris</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>EMail Photo</source>
        <translation>Envoyer la photo par e-mail</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Load Photo on the Internet</source>
        <translation>Charger une photo depuis Internet</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Take Photo on Device Camera</source>
        <translation>Prendre une photo avec la caméra de l&apos;appareil</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Upload Album to Google Photos</source>
        <translation>Envoyer un album vers Google Photos</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Upload Photo to Facebook</source>
        <translation>Envoyer la photo sur Facebook</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>Upload Photo to Flickr</source>
        <translation>Envoyer la photo sur Flickr</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help with Orvane</source>
        <translation>Aide sur Orvane</translation>
    </message>
    <message>
        <source>Import from Camera, Phone or Card...</source>
        <translation>Importer depuis un appareil photo, un téléphone ou une carte...</translation>
    </message>
    <message>
        <source>Import Photos from a Camera, Phone or Memory Card</source>
        <translation>Importer des photos depuis un appareil photo, un téléphone ou une carte mémoire</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The menu of the tab in use</source>
        <translation>Le menu de l&apos;onglet actif</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Opening picture</source>
        <translation>Ouverture de l&apos;image</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Lecture de l&apos;image</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Onglets</translation>
    </message>
</context>
<context>
    <name>TPrntPrmpt1</name>
    <message>
        <source>Print Pictures, Favorites, and Slide Show Selections</source>
        <translation>Imprimer des images, des favoris et des sélections de diaporama</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Éléments à imprimer</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>The printed page</source>
        <translation>La page imprimée</translation>
    </message>
    <message>
        <source>The whole printable page; the picture on it shows where it prints</source>
        <translation>Toute la zone imprimable de la page&#xa0;; l&apos;image indique où elle sera imprimée</translation>
    </message>
    <message>
        <source>Picture on the paper</source>
        <translation>Image sur le papier</translation>
    </message>
    <message>
        <source>Photo Postion on Paper</source>
        <translation>Position de la photo sur le papier</translation>
    </message>
    <message>
        <source>Horizontal size or place</source>
        <translation>Taille ou position horizontale</translation>
    </message>
    <message>
        <source>Select Photo Size or Position on Paper to Move or Enlarge</source>
        <translation>Choisir la taille ou la position de la photo sur le papier pour la déplacer ou l&apos;agrandir</translation>
    </message>
    <message>
        <source>Vertical size or place</source>
        <translation>Taille ou position verticale</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>what the sliders change</comment>
        <translation>Réglage</translation>
    </message>
    <message>
        <source> Select </source>
        <comment>what the sliders change</comment>
        <translation> Réglage </translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the printed picture</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>The sliders change the picture&apos;s size</source>
        <translation>Les curseurs modifient la taille de l&apos;image</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>of the printed picture</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>The sliders move the picture on the paper</source>
        <translation>Les curseurs déplacent l&apos;image sur le papier</translation>
    </message>
    <message>
        <source>Enter Picture Title</source>
        <translation>Titre de l&apos;image</translation>
    </message>
    <message>
        <source>Printed above the picture</source>
        <translation>Imprimé au-dessus de l&apos;image</translation>
    </message>
    <message>
        <source>Enter Picture Description</source>
        <translation>Description de l&apos;image</translation>
    </message>
    <message>
        <source>Printed below the picture</source>
        <translation>Imprimée sous l&apos;image</translation>
    </message>
    <message>
        <source>Enter Picture Title:</source>
        <translation>Titre de l&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>Enter Picture Description:</source>
        <translation>Description de l&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>The photo album whose pictures are listed</source>
        <translation>L&apos;album photo dont les images sont listées</translation>
    </message>
    <message>
        <source>Select Photo Album:</source>
        <translation>Album photo&#xa0;:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Favorite Pictures</source>
        <translation>Cliquez sur OK pour imprimer la liste des images favorites</translation>
    </message>
    <message>
        <source>Slide Show Selections</source>
        <translation>Sélections de diaporama</translation>
    </message>
    <message>
        <source>The slide show whose pictures and music are listed</source>
        <translation>Le diaporama dont les images et la musique sont listées</translation>
    </message>
    <message>
        <source>Select Slide Show of List to Print:</source>
        <translation>Diaporama dont imprimer la liste&#xa0;:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Pictures and Music for Slide Shows</source>
        <translation>Cliquez sur OK pour imprimer la liste des images et de la musique du diaporama</translation>
    </message>
    <message>
        <source>Double Click Field above to locate Slide Show to Print.</source>
        <translation>Double-cliquez sur le champ ci-dessus pour trouver le diaporama à imprimer.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>How much of the job is printed</source>
        <translation>Progression de l&apos;impression</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Imprimer la photo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close Photo Print Window</source>
        <translation>Fermer la fenêtre d&apos;impression</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help with Printing Photos</source>
        <translation>Aide sur l&apos;impression des photos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Show the pages as they will print</source>
        <translation>Afficher les pages telles qu&apos;elles seront imprimées</translation>
    </message>
    <message>
        <source>There is no picture to print: open a picture in the editor first.</source>
        <translation>Aucune image à imprimer&#xa0;: ouvrez d&apos;abord une image dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Image de %1</translation>
    </message>
    <message>
        <source>%1 Description</source>
        <translation>Description de %1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Aperçu avant impression - %1</translation>
    </message>
    <message>
        <source>Printing %1 of %2...</source>
        <translation>Impression %1 sur %2...</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Aucune image à imprimer.</translation>
    </message>
    <message>
        <source>There is no photo album to print. Make an album on the Organize tab first.</source>
        <translation>Aucun album photo à imprimer. Créez d&apos;abord un album dans l&apos;onglet Organiser.</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no pictures to print.</source>
        <translation>L&apos;album «&#xa0;%1&#xa0;» ne contient aucune image à imprimer.</translation>
    </message>
    <message>
        <source>There is no slide show to print. Make a slide show on the Slide Show tab first.</source>
        <translation>Aucun diaporama à imprimer. Créez d&apos;abord un diaporama dans l&apos;onglet Diaporama.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures or music to print.</source>
        <translation>Le diaporama «&#xa0;%1&#xa0;» ne contient ni image ni musique à imprimer.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>Stop printing</source>
        <translation>Arrêter l&apos;impression</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>L&apos;impression a été annulée.</translation>
    </message>
    <message>
        <source>Printed 1 page to %1.</source>
        <translation>1 page imprimée dans %1.</translation>
    </message>
    <message>
        <source>Printed %1 pages to %2.</source>
        <translation>%1 pages imprimées dans %2.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>1 page imprimée.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>%1 pages imprimées.</translation>
    </message>
    <message>
        <source>These pictures could not be read and were printed as empty frames:
%1</source>
        <translation>Ces images n&apos;ont pas pu être lues et ont été imprimées sous forme de cadres vides&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
</context>
<context>
    <name>TQuikStart1</name>
    <message>
        <source>Getting Started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Do Not Dipslay Start Up Tips Next Start Up.</source>
        <translation>Ne plus afficher ces conseils au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>TSLSRun2</name>
    <message>
        <source>Slide Show 3D</source>
        <translation>Diaporama 3D</translation>
    </message>
    <message>
        <source>Slide Show 3D %1</source>
        <translation>Diaporama 3D %1</translation>
    </message>
    <message>
        <source>sphere</source>
        <comment>the turning object</comment>
        <translation>sphère</translation>
    </message>
    <message>
        <source>cone</source>
        <comment>the turning object</comment>
        <translation>cône</translation>
    </message>
    <message>
        <source>cylinder</source>
        <comment>the turning object</comment>
        <translation>cylindre</translation>
    </message>
    <message>
        <source>cube</source>
        <comment>the turning object</comment>
        <translation>cube</translation>
    </message>
    <message>
        <source>Plays the slide show on a turning %1. Escape ends it at any time; once the last picture has been shown, any key ends it.</source>
        <translation>Lit le diaporama sur un objet en rotation (%1). Échap l&apos;arrête à tout moment&#xa0;; après la dernière image, n&apos;importe quelle touche l&apos;arrête.</translation>
    </message>
    <message>
        <source>Slide Show 3D picture</source>
        <translation>Image du diaporama 3D</translation>
    </message>
    <message>
        <source>The show&apos;s picture on a turning %1</source>
        <translation>L&apos;image du diaporama sur un objet en rotation (%1)</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Progression de la transition</translation>
    </message>
</context>
<context>
    <name>TSSRun1</name>
    <message>
        <source>Slide Show - %1</source>
        <translation>Diaporama - %1</translation>
    </message>
    <message>
        <source>Slide Show %1</source>
        <translation>Diaporama %1</translation>
    </message>
    <message>
        <source>Plays the slide show. Escape ends it at any time; once the last picture has been shown, any key or a click ends it.</source>
        <translation>Lit le diaporama. Échap l&apos;arrête à tout moment&#xa0;; après la dernière image, une touche ou un clic l&apos;arrête.</translation>
    </message>
    <message>
        <source>Slide Show picture</source>
        <translation>Image du diaporama</translation>
    </message>
    <message>
        <source>The picture being shown; double-click to switch between its own size and stretched over the window</source>
        <translation>L&apos;image affichée&#xa0;; double-cliquez pour basculer entre sa taille réelle et l&apos;étirement à la fenêtre</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Progression de la transition</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>End the Slide Show</source>
        <translation>Terminer le diaporama</translation>
    </message>
</context>
<context>
    <name>TSelectFile1</name>
    <message>
        <source>Select Favorite or Slide Show</source>
        <translation>Choisir un favori ou un diaporama</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Albums photo</translation>
    </message>
    <message>
        <source>Choose a photo album, then Select</source>
        <translation>Choisissez un album photo, puis Choisir</translation>
    </message>
    <message>
        <source>The photo albums of the organizer, three to a row; double-click one to select it</source>
        <translation>Les albums photo de l&apos;organiseur, trois par ligne&#xa0;; double-cliquez sur l&apos;un d&apos;eux pour le choisir</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites:</source>
        <translation>Nom de fichier des favoris&#xa0;:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites</source>
        <translation>Saisir le nom de fichier des favoris</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Make the chosen album the current photo album</source>
        <translation>Faire de l&apos;album choisi l&apos;album photo actuel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close without choosing</source>
        <translation>Fermer sans choisir</translation>
    </message>
    <message>
        <source>Select Favorite File</source>
        <translation>Choisir le fichier des favoris</translation>
    </message>
</context>
<context>
    <name>TSetOptn1</name>
    <message>
        <source>Orvane Options</source>
        <translation>Options d&apos;Orvane</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Pages d&apos;options</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2). Orvane uses the default settings and leaves the file as it is until you confirm the options.</source>
        <translation>Le fichier de paramètres «&#xa0;%1&#xa0;» est illisible (%2). Orvane utilise les paramètres par défaut et ne modifie pas le fichier tant que vous n&apos;avez pas validé les options.</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1</source>
        <translation>Impossible d&apos;enregistrer les paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>Orvane utilisera la langue choisie à partir du prochain démarrage.</translation>
    </message>
    <message>
        <source>Select ThumbNail Startup Folder</source>
        <translation>Choisir le dossier des miniatures au démarrage</translation>
    </message>
    <message>
        <source>Select Folder for Mobile Photo Transfers</source>
        <translation>Choisir le dossier des photos reçues d&apos;un mobile</translation>
    </message>
    <message>
        <source>Save Favorites.cds to Public Folder for Photo Album Transfer</source>
        <translation>Enregistrer Favorites.cds dans un dossier partagé pour transférer les albums photo</translation>
    </message>
    <message>
        <source>There are no Photo Albums to copy yet: &quot;%1&quot; does not exist.</source>
        <translation>Aucun album photo à copier pour l&apos;instant&#xa0;: «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The Photo Albums cannot be copied: %1</source>
        <translation>Impossible de copier les albums photo&#xa0;: %1</translation>
    </message>
    <message>
        <source>Other Computers cannot be looked for: transfers between Computers are not available in this Copy of Orvane.</source>
        <translation>Impossible de rechercher d&apos;autres ordinateurs&#xa0;: les transferts entre ordinateurs ne sont pas disponibles dans cette copie d&apos;Orvane.</translation>
    </message>
    <message>
        <source>Other Computers on your Local Network will see your User Name and can offer you Photos and Files. Find Computers on the Local Network?</source>
        <translation>Les autres ordinateurs de votre réseau local verront votre nom d&apos;utilisateur et pourront vous proposer des photos et des fichiers. Rechercher les ordinateurs du réseau local&#xa0;?</translation>
    </message>
    <message>
        <source>The Folder &quot;%1&quot; for received Files does not exist and cannot be created. Please, choose another Folder.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» des fichiers reçus n&apos;existe pas et ne peut pas être créé. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>File: %1 AlreadyExists. Do you want to Replace the File ?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Select the Folder for the Backup Copies</source>
        <translation>Choisir le dossier des copies de sauvegarde</translation>
    </message>
    <message>
        <source>Copying Files</source>
        <translation>Copie des fichiers</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source> Files not Copied.</source>
        <translation> Fichiers non copiés.</translation>
    </message>
    <message>
        <source>The Backup stopped: %1</source>
        <translation>La sauvegarde s&apos;est arrêtée&#xa0;: %1</translation>
    </message>
    <message>
        <source> Files Copied.</source>
        <translation> Fichiers copiés.</translation>
    </message>
    <message>
        <source>These Tables cannot be read and were not copied:
%1</source>
        <translation>Ces tables sont illisibles et n&apos;ont pas été copiées&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Select a Backup Copy in the Folder to Restore from</source>
        <translation>Choisir dans le dossier la copie de sauvegarde à restaurer</translation>
    </message>
    <message>
        <source>CDS Files</source>
        <translation>Fichiers CDS</translation>
    </message>
    <message>
        <source> Nothing Restored.</source>
        <translation> Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>Nothing was restored, your Tables are unchanged. These Backup Copies cannot be read:
%1</source>
        <translation>Rien n&apos;a été restauré, vos tables sont inchangées. Ces copies de sauvegarde sont illisibles&#xa0;:
%1</translation>
    </message>
    <message>
        <source>These Backup Copies were not restored:
%1
Open the window that makes the Table once (EMail Setup for EMailCfg.cds), then Restore again to bring them back.</source>
        <translation>Ces copies de sauvegarde n&apos;ont pas été restaurées&#xa0;:
%1
Ouvrez une fois la fenêtre qui crée la table (Configuration e-mail pour EMailCfg.cds), puis relancez la restauration pour les récupérer.</translation>
    </message>
    <message>
        <source> No Backup Copies found in %1.</source>
        <translation> Aucune copie de sauvegarde trouvée dans %1.</translation>
    </message>
    <message>
        <source> Some Files Restored.</source>
        <translation> Certains fichiers ont été restaurés.</translation>
    </message>
    <message>
        <source>The Restore stopped: %1</source>
        <translation>La restauration s&apos;est arrêtée&#xa0;: %1</translation>
    </message>
    <message>
        <source> Files Restored.</source>
        <translation> Fichiers restaurés.</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Choisir %1</translation>
    </message>
    <message>
        <source>Choose %1 in a Dialog Box</source>
        <translation>Choisir %1 dans une boîte de dialogue</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>Select Style for Window</source>
        <translation>Choisir le style de la fenêtre</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Startup ThumbNail Folder:</source>
        <translation>Dossier des miniatures au démarrage&#xa0;:</translation>
    </message>
    <message>
        <source>Folder shown as ThumbNails at Start Up: Double Click to Locate</source>
        <translation>Dossier affiché en miniatures au démarrage&#xa0;: double-cliquez pour le choisir</translation>
    </message>
    <message>
        <source>ThumbNail Folder</source>
        <translation>le dossier des miniatures</translation>
    </message>
    <message>
        <source>Startup Slide Show:</source>
        <translation>Diaporama au démarrage&#xa0;:</translation>
    </message>
    <message>
        <source>Slide Show selected at Start Up</source>
        <translation>Diaporama sélectionné au démarrage</translation>
    </message>
    <message>
        <source>Startup Photo Album:</source>
        <translation>Album photo au démarrage&#xa0;:</translation>
    </message>
    <message>
        <source>Photo Album selected at Start Up</source>
        <translation>Album photo sélectionné au démarrage</translation>
    </message>
    <message>
        <source>Save Phone Photos To Folder:</source>
        <translation>Enregistrer les photos du téléphone dans&#xa0;:</translation>
    </message>
    <message>
        <source>Folder for Photos and Files received from other Computers: Double Click to Locate</source>
        <translation>Dossier des photos et fichiers reçus d&apos;autres ordinateurs&#xa0;: double-cliquez pour le choisir</translation>
    </message>
    <message>
        <source>Folder for Received Files</source>
        <translation>le dossier des fichiers reçus</translation>
    </message>
    <message>
        <source>Automatically Save Transfered Files to above Location</source>
        <translation>Enregistrer automatiquement les fichiers transférés à l&apos;emplacement ci-dessus</translation>
    </message>
    <message>
        <source>Other Computers</source>
        <translation>Autres ordinateurs</translation>
    </message>
    <message>
        <source>Other Computers running Orvane found on the Network</source>
        <translation>Autres ordinateurs exécutant Orvane trouvés sur le réseau</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Look again for other Computers running Orvane</source>
        <translation>Rechercher à nouveau d&apos;autres ordinateurs exécutant Orvane</translation>
    </message>
    <message>
        <source>Other Computers:</source>
        <translation>Autres ordinateurs&#xa0;:</translation>
    </message>
    <message>
        <source>Enter User Name Visible to other Users</source>
        <translation>Nom d&apos;utilisateur visible par les autres utilisateurs</translation>
    </message>
    <message>
        <source>Album List Counter</source>
        <translation>Compteur des albums</translation>
    </message>
    <message>
        <source>Video List Counter</source>
        <translation>Compteur des listes vidéo</translation>
    </message>
    <message>
        <source>Music List Counter</source>
        <translation>Compteur des listes musicales</translation>
    </message>
    <message>
        <source>Album / Video / Music List Counter</source>
        <translation>Compteur des albums / listes vidéo / listes musicales</translation>
    </message>
    <message>
        <source>Copy Favorites to Folder for Upload Sharing:</source>
        <translation>Copier les favoris dans un dossier partagé&#xa0;:</translation>
    </message>
    <message>
        <source>Double Click to Save a Copy of the Photo Albums in a Folder you Share</source>
        <translation>Double-cliquez pour enregistrer une copie des albums photo dans un dossier que vous partagez</translation>
    </message>
    <message>
        <source>Folder for the Copy of Favorites</source>
        <translation>le dossier de la copie des favoris</translation>
    </message>
    <message>
        <source>Do Not Display Quick Start Window on Start Up.</source>
        <translation>Ne pas afficher la fenêtre Premiers pas au démarrage.</translation>
    </message>
    <message>
        <source>Select Font Size for Printout:</source>
        <translation>Taille de police pour l&apos;impression&#xa0;:</translation>
    </message>
    <message>
        <source>Select JPG Save Quality:</source>
        <translation>Qualité d&apos;enregistrement JPG&#xa0;:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>The language of Orvane&apos;s windows, from its next start</source>
        <translation>La langue des fenêtres d&apos;Orvane, à partir du prochain démarrage</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Double Click Folder Fields for Dialog Box to Locate.</source>
        <translation>Double-cliquez sur un champ de dossier pour le choisir dans une boîte de dialogue.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>Adresse e-mail de l&apos;expéditeur&#xa0;:</translation>
    </message>
    <message>
        <source>To EMail Address %1</source>
        <translation>Adresse e-mail du destinataire %1</translation>
    </message>
    <message>
        <source>To EMail Addresses:</source>
        <translation>Adresses e-mail des destinataires&#xa0;:</translation>
    </message>
    <message>
        <source>Automatically Fill To EMail Address with above Addresses</source>
        <translation>Remplir automatiquement le destinataire avec les adresses ci-dessus</translation>
    </message>
    <message>
        <source>Select Number of EMails to Read on Receive</source>
        <translation>Nombre d&apos;e-mails à lire lors de la réception</translation>
    </message>
    <message>
        <source>Use Horizontal Grid Lines</source>
        <translation>Afficher les lignes de grille horizontales</translation>
    </message>
    <message>
        <source>Use Vertical Grid Lines</source>
        <translation>Afficher les lignes de grille verticales</translation>
    </message>
    <message>
        <source>Backup or Restore All Files</source>
        <translation>Sauvegarder ou restaurer tous les fichiers</translation>
    </message>
    <message>
        <source> Backup or Restore All Files </source>
        <translation> Sauvegarder ou restaurer tous les fichiers </translation>
    </message>
    <message>
        <source>Backup All Orvane Files</source>
        <translation>Sauvegarder tous les fichiers d&apos;Orvane</translation>
    </message>
    <message>
        <source>Copy every Orvane Table to a Folder you choose</source>
        <translation>Copier toutes les tables d&apos;Orvane dans le dossier de votre choix</translation>
    </message>
    <message>
        <source>Restore All Orvane Files</source>
        <translation>Restaurer tous les fichiers d&apos;Orvane</translation>
    </message>
    <message>
        <source>Replace the Orvane Tables by their Copies in a Folder you choose</source>
        <translation>Remplacer les tables d&apos;Orvane par leurs copies du dossier de votre choix</translation>
    </message>
    <message>
        <source>Choose Backup or Restore, then press OK and select the Folder of the Copies.</source>
        <translation>Choisissez Sauvegarder ou Restaurer, puis cliquez sur OK et sélectionnez le dossier des copies.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Réseau local</translation>
    </message>
    <message>
        <source> Local Network </source>
        <translation> Réseau local </translation>
    </message>
    <message>
        <source>Find Computers on the Local Network</source>
        <translation>Rechercher les ordinateurs du réseau local</translation>
    </message>
    <message>
        <source>Off: only other copies of Orvane on this Computer are found</source>
        <translation>Désactivé&#xa0;: seules les autres copies d&apos;Orvane sur cet ordinateur sont trouvées</translation>
    </message>
    <message>
        <source>Confirm the Code of each new Computer</source>
        <translation>Confirmer le code de chaque nouvel ordinateur</translation>
    </message>
    <message>
        <source>Transfers with a Computer of the Local Network start after you confirmed the same Code on both Computers</source>
        <translation>Les transferts avec un ordinateur du réseau local ne commencent qu&apos;une fois le même code confirmé sur les deux ordinateurs</translation>
    </message>
    <message>
        <source>Cloud Application Keys</source>
        <translation>Clés d&apos;application cloud</translation>
    </message>
    <message>
        <source> Cloud Application Keys </source>
        <translation> Clés d&apos;application cloud </translation>
    </message>
    <message>
        <source>%1 Key:</source>
        <translation>Clé %1&#xa0;:</translation>
    </message>
    <message>
        <source>The Application Key (Client ID) you received from %1</source>
        <translation>La clé d&apos;application (identifiant client) fournie par %1</translation>
    </message>
    <message>
        <source>%1 Secret:</source>
        <translation>Secret %1&#xa0;:</translation>
    </message>
    <message>
        <source>The Application Secret you received from %1</source>
        <translation>Le secret d&apos;application fourni par %1</translation>
    </message>
    <message>
        <source>EMail Passwords</source>
        <translation>Mots de passe e-mail</translation>
    </message>
    <message>
        <source> EMail Passwords </source>
        <translation> Mots de passe e-mail </translation>
    </message>
    <message>
        <source>Keep EMail Passwords in the System Keyring</source>
        <translation>Conserver les mots de passe e-mail dans le trousseau du système</translation>
    </message>
    <message>
        <source>When the Desktop runs a Keyring, Passwords are kept there and not in EMailCfg.cds</source>
        <translation>Si le bureau dispose d&apos;un trousseau, les mots de passe y sont conservés et non dans EMailCfg.cds</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Options for Tab or run Backup/Restore</source>
        <translation>Enregistrer les options de l&apos;onglet ou lancer la sauvegarde/restauration</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close Options Window</source>
        <translation>Fermer la fenêtre des options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help with Options</source>
        <translation>Aide sur les options</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Photothèque</translation>
    </message>
    <message>
        <source>Library folders</source>
        <translation>Dossiers de la photothèque</translation>
    </message>
    <message>
        <source>The folders whose pictures the library keeps: their stars, labels and tags are shown and searched</source>
        <translation>Les dossiers dont la photothèque gère les images&#xa0;: leurs étoiles, étiquettes et mots-clés sont affichés et consultables</translation>
    </message>
    <message>
        <source>Library folders:</source>
        <translation>Dossiers de la photothèque&#xa0;:</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Add a folder to the library (its pictures are read at once)</source>
        <translation>Ajouter un dossier à la photothèque (ses images sont lues immédiatement)</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Retirer le dossier</translation>
    </message>
    <message>
        <source>Remove the chosen folder from the library (the pictures and the marks in them stay)</source>
        <translation>Retirer le dossier choisi de la photothèque (les images et leurs marques sont conservées)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Marks and tags are kept in the picture files; the library finds them again.</source>
        <translation>Les marques et les mots-clés sont conservés dans les fichiers image&#xa0;; la photothèque les retrouve.</translation>
    </message>
    <message>
        <source>Select a Folder to Add to the Library</source>
        <translation>Choisir un dossier à ajouter à la photothèque</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>Le dossier %1 est introuvable.</translation>
    </message>
    <message>
        <source>Remove %1 from the library?

The pictures stay where they are, with their marks and tags.</source>
        <translation>Retirer %1 de la photothèque&#xa0;?

Les images restent où elles sont, avec leurs marques et leurs mots-clés.</translation>
    </message>
</context>
<context>
    <name>TTetherWin1</name>
    <message>
        <source>%1%</source>
        <comment>a percentage</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progression du transfert</translation>
    </message>
    <message>
        <source>Transfer progress in percent</source>
        <translation>Progression du transfert en pourcentage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel transfer</source>
        <translation>Annuler le transfert</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arrêt…</translation>
    </message>
    <message>
        <source>Stopping %1</source>
        <translation>Arrêt de %1</translation>
    </message>
    <message>
        <source>Stops %1</source>
        <translation>Arrête %1</translation>
    </message>
    <message>
        <source>Stopping: %1</source>
        <translation>Arrêt&#xa0;: %1</translation>
    </message>
    <message>
        <source>Photos Sent from another Computer or Device</source>
        <translation>Photos envoyées depuis un autre ordinateur ou appareil</translation>
    </message>
    <message>
        <source>Pair with another Computer</source>
        <translation>Associer à un autre ordinateur</translation>
    </message>
    <message>
        <source>no picture format for this file name</source>
        <translation>aucun format d&apos;image pour ce nom de fichier</translation>
    </message>
    <message>
        <source>Received photos tools</source>
        <translation>Outils des photos reçues</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the selected Photo to a Folder</source>
        <translation>Enregistrer la photo sélectionnée dans un dossier</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Save All Photos to a Folder</source>
        <translation>Enregistrer toutes les photos dans un dossier</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Choisir cette photo pour la retoucher</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help on Photos sent from another Computer</source>
        <translation>Aide sur les photos envoyées depuis un autre ordinateur</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>Add the Photo to the ThumbNails</source>
        <translation>Ajouter la photo aux miniatures</translation>
    </message>
    <message>
        <source>Received photo</source>
        <translation>Photo reçue</translation>
    </message>
    <message>
        <source>The photo selected in the list</source>
        <translation>La photo sélectionnée dans la liste</translation>
    </message>
    <message>
        <source>Received photos</source>
        <translation>Photos reçues</translation>
    </message>
    <message>
        <source>Photos received, newest last</source>
        <translation>Photos reçues, les plus récentes en dernier</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Transfers between Computers are not available: %1</source>
        <translation>Les transferts entre ordinateurs ne sont pas disponibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Receiving %1</source>
        <translation>Réception de %1</translation>
    </message>
    <message>
        <source>%1 was cancelled.</source>
        <translation>%1 a été annulé.</translation>
    </message>
    <message>
        <source>Receiving %1 was cancelled by the other Computer.</source>
        <translation>La réception de %1 a été annulée par l&apos;autre ordinateur.</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Code d&apos;association</translation>
    </message>
    <message>
        <source>Another Computer wants to exchange Photos with this one.

Does it show the code %1 ?

Answer Yes only if both Computers show the same code.</source>
        <translation>Un autre ordinateur veut échanger des photos avec celui-ci.

Affiche-t-il le code %1&#xa0;?

Répondez Oui seulement si les deux ordinateurs affichent le même code.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Both Computers show the same code</source>
        <translation>Les deux ordinateurs affichent le même code</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>The codes differ, or you did not ask for this</source>
        <translation>Les codes diffèrent, ou vous n&apos;avez rien demandé</translation>
    </message>
    <message>
        <source>The other Computer stopped the pairing before the code was confirmed; nothing was paired.</source>
        <translation>L&apos;autre ordinateur a arrêté l&apos;association avant la confirmation du code&#xa0;; aucune association n&apos;a été faite.</translation>
    </message>
    <message>
        <source>Transfers between Computers</source>
        <translation>Transferts entre ordinateurs</translation>
    </message>
    <message>
        <source>The received package could not be stored as %1.</source>
        <translation>Le paquet reçu n&apos;a pas pu être enregistré sous %1.</translation>
    </message>
    <message>
        <source>Adding the received Photos</source>
        <translation>Ajout des photos reçues</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was added.</source>
        <translation>%1 a été annulé&#xa0;; rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>The Photos sent could not be added: %1</source>
        <translation>Les photos envoyées n&apos;ont pas pu être ajoutées&#xa0;: %1</translation>
    </message>
    <message>
        <source>The Photos sent were added.</source>
        <translation>Les photos envoyées ont été ajoutées.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Enregistrer la photo dans un dossier</translation>
    </message>
    <message>
        <source>The Photo could not be saved as %1: %2</source>
        <translation>La photo n&apos;a pas pu être enregistrée sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 a été enregistré.</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Enregistrer toutes les photos dans le dossier choisi</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>a file name: only the folder chosen is used</comment>
        <translation>nom au choix</translation>
    </message>
    <message>
        <source>These Photos could not be saved:
%1</source>
        <translation>Ces photos n&apos;ont pas pu être enregistrées&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>TabArea</name>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
</context>
<context>
    <name>TabAreas</name>
    <message>
        <source>It could not be moved aside and is left as it is; changes made now are not saved.</source>
        <translation>Il n&apos;a pas pu être mis de côté et reste tel quel&#xa0;; les modifications faites maintenant ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Il a été conservé sous le nom «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organiseur</translation>
    </message>
    <message>
        <source>The organizer file &quot;%1&quot; could not be read (%2). %3 A new, empty organizer was started.</source>
        <translation>Le fichier de l&apos;organiseur «&#xa0;%1&#xa0;» n&apos;a pas pu être lu (%2). %3 Un nouvel organiseur vide a été créé.</translation>
    </message>
    <message>
        <source>Slide Shows</source>
        <translation>Diaporamas</translation>
    </message>
    <message>
        <source>These slide show files could not be read: %1. %2 New, empty tables were started.</source>
        <translation>Ces fichiers de diaporama n&apos;ont pas pu être lus&#xa0;: %1. %2 De nouvelles tables vides ont été créées.</translation>
    </message>
    <message>
        <source>They are left as they are and not written over.</source>
        <translation>Ils restent tels quels et ne sont pas écrasés.</translation>
    </message>
    <message>
        <source>They were kept as %1.</source>
        <translation>Ils ont été conservés sous les noms %1.</translation>
    </message>
    <message>
        <source>It could not be moved aside and is left as it is.</source>
        <translation>Il n&apos;a pas pu être mis de côté et reste tel quel.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>The mail account file &quot;%1&quot; could not be read (%2). %3 The accounts start empty.</source>
        <translation>Le fichier des comptes de messagerie «&#xa0;%1&#xa0;» n&apos;a pas pu être lu (%2). %3 La liste des comptes est vide.</translation>
    </message>
    <message>
        <source>The mail accounts cannot be read: %1</source>
        <translation>Impossible de lire les comptes de messagerie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Photothèque</translation>
    </message>
    <message>
        <source>The picture library cannot be opened: %1. Marks and tags are still read from and written into the pictures.</source>
        <translation>Impossible d&apos;ouvrir la photothèque&#xa0;: %1. Les marques et les mots-clés restent lus et écrits dans les images.</translation>
    </message>
    <message>
        <source>The library&apos;s folders cannot be saved: %1</source>
        <translation>Impossible d&apos;enregistrer les dossiers de la photothèque&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Cannot open table file &apos;%1&apos;: the file does not exist</source>
        <translation>Impossible d&apos;ouvrir le fichier de table «&#xa0;%1&#xa0;»&#xa0;: le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Cannot open table file &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier de table «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; a table file holds at most %2 MB)</source>
        <translation>le fichier est trop volumineux (%1 octets&#xa0;; un fichier de table contient au plus %2 Mo)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: the unreadable file there cannot be moved aside</source>
        <translation>Impossible d&apos;écrire le fichier de table «&#xa0;%1&#xa0;»&#xa0;: le fichier illisible qui s&apos;y trouve ne peut pas être mis de côté</translation>
    </message>
    <message>
        <source>the packet is too large (%1 bytes; a table holds at most %2 MB)</source>
        <translation>le paquet est trop volumineux (%1 octets&#xa0;; une table contient au plus %2 Mo)</translation>
    </message>
    <message>
        <source>a field definition has no name</source>
        <translation>une définition de champ n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the unsupported type &apos;%2&apos;</source>
        <translation>le champ «&#xa0;%1&#xa0;» a le type non pris en charge «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the invalid width &apos;%2&apos;</source>
        <translation>le champ «&#xa0;%1&#xa0;» a la largeur non valide «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>not a table file (no DATAPACKET element)</source>
        <translation>ce n&apos;est pas un fichier de table (aucun élément DATAPACKET)</translation>
    </message>
    <message>
        <source>the field definitions are missing</source>
        <translation>les définitions de champs sont manquantes</translation>
    </message>
    <message>
        <source>the table has no fields</source>
        <translation>la table n&apos;a aucun champ</translation>
    </message>
    <message>
        <source>row %1: &apos;%2&apos; is not a valid value for field &apos;%3&apos;</source>
        <translation>ligne %1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas une valeur valide pour le champ «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>Cannot read table file &apos;%1&apos;: %2</source>
        <translation>Impossible de lire le fichier de table «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The table is too large to be written: a table file holds at most %1 MB, and %2 of its %3 rows fit within that</source>
        <translation>La table est trop volumineuse pour être écrite&#xa0;: un fichier de table contient au plus %1 Mo, et %2 de ses %3 lignes tiennent dans cette limite</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here could not be kept beside it</source>
        <translation>Le fichier de table «&#xa0;%1&#xa0;» a été modifié par un autre programme depuis sa lecture&#xa0;; il n&apos;a pas été écrasé, et les modifications faites ici n&apos;ont pas pu être conservées à côté</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here were kept in &apos;%2&apos;</source>
        <translation>Le fichier de table «&#xa0;%1&#xa0;» a été modifié par un autre programme depuis sa lecture&#xa0;; il n&apos;a pas été écrasé, et les modifications faites ici ont été conservées dans «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>The text for field &apos;%1&apos; is too long (%2 characters)</source>
        <translation>Le texte du champ «&#xa0;%1&#xa0;» est trop long (%2 caractères)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire le fichier de table «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it has %1 fields instead of %2</source>
        <translation>il a %1 champs au lieu de %2</translation>
    </message>
    <message>
        <source>field %1 is &apos;%2&apos; instead of &apos;%3&apos;</source>
        <translation>le champ %1 est «&#xa0;%2&#xa0;» au lieu de «&#xa0;%3&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TableBackup</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>its fields are not those of the table it would replace</source>
        <translation>ses champs ne sont pas ceux de la table qu&apos;il remplacerait</translation>
    </message>
    <message>
        <source>%1: there is no %2 here to replace</source>
        <translation>%1&#xa0;: il n&apos;y a pas de %2 à remplacer ici</translation>
    </message>
</context>
<context>
    <name>TagTree</name>
    <message>
        <source>Tags</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>New</source>
        <comment>make a new tag</comment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Make a tag under the one chosen; the pictures chosen in the thumbnails get it</source>
        <translation>Créer un mot-clé sous celui choisi&#xa0;; les images choisies dans les miniatures le reçoivent</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>rename a tag</comment>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename the chosen tag in every picture that has it</source>
        <translation>Renommer le mot-clé choisi dans toutes les images qui le portent</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete a tag</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove the chosen tag from every picture that has it</source>
        <translation>Retirer le mot-clé choisi de toutes les images qui le portent</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Arborescence des mots-clés</translation>
    </message>
    <message>
        <source>Click a tag to show its pictures; drag a tag onto another to move it, onto the thumbnails to tag the chosen pictures; drop pictures on a tag to tag them</source>
        <translation>Cliquez sur un mot-clé pour afficher ses images&#xa0;; faites glisser un mot-clé sur un autre pour le déplacer, ou sur les miniatures pour l&apos;attribuer aux images choisies&#xa0;; déposez des images sur un mot-clé pour le leur attribuer</translation>
    </message>
    <message>
        <source>Tags being written</source>
        <translation>Écriture des mots-clés</translation>
    </message>
    <message>
        <source>Pictures written with the changed tag</source>
        <translation>Images réécrites avec le mot-clé modifié</translation>
    </message>
    <message>
        <source>%1, %2 picture</source>
        <translation>%1, %2 image</translation>
    </message>
    <message>
        <source>%1, %2 pictures</source>
        <translation>%1, %2 images</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nouveau mot-clé</translation>
    </message>
    <message>
        <source>Name of the new tag:</source>
        <translation>Nom du nouveau mot-clé&#xa0;:</translation>
    </message>
    <message>
        <source>Name of the new tag under %1:</source>
        <translation>Nom du nouveau mot-clé sous %1&#xa0;:</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Renommer le mot-clé</translation>
    </message>
    <message>
        <source>New name of the tag %1 (in every picture that has it):</source>
        <translation>Nouveau nom du mot-clé %1 (dans toutes les images qui le portent)&#xa0;:</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Supprimer le mot-clé</translation>
    </message>
    <message>
        <source>Remove the tag %1 and the tags under it from %2 pictures? It is removed from the files themselves.</source>
        <translation>Retirer le mot-clé %1 et ceux qu&apos;il contient de %2 images&#xa0;? Il est retiré des fichiers eux-mêmes.</translation>
    </message>
</context>
<context>
    <name>TextSubTab</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Enter Text to Add to Photo</source>
        <translation>Saisir le texte à ajouter à la photo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Select Font to Add to Photo</source>
        <translation>Choisir la police du texte à ajouter</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the font</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Set Size of Font</source>
        <translation>Régler la taille de la police</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Select Font Color:</source>
        <translation>Couleur du texte&#xa0;:</translation>
    </message>
    <message>
        <source>Add Text to Photo</source>
        <translation>Ajouter le texte à la photo</translation>
    </message>
    <message>
        <source>Activate Add Text to Photo</source>
        <translation>Activer l&apos;ajout de texte à la photo</translation>
    </message>
</context>
<context>
    <name>ThumbListModel</name>
    <message>
        <source>%1 picture</source>
        <comment>a file format: JPG picture</comment>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
</context>
<context>
    <name>ThumbMark</name>
    <message>
        <source>Unreadable picture</source>
        <translation>Image illisible</translation>
    </message>
    <message>
        <source>Damaged picture</source>
        <translation>Image endommagée</translation>
    </message>
    <message>
        <source>The file is damaged: only part of the picture could be read.</source>
        <translation>Le fichier est endommagé&#xa0;: seule une partie de l&apos;image a pu être lue.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier est illisible.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Le fichier est illisible (%1).</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <comment>drawn on a picture that cannot be read</comment>
        <translation>Illisible</translation>
    </message>
</context>
<context>
    <name>ThumbMarking</name>
    <message>
        <source>No stars</source>
        <translation>Aucune étoile</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 étoile</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 étoiles</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejetées</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Retenues</translation>
    </message>
    <message>
        <source>Pick removed</source>
        <translation>Plus retenues</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Marques effacées</translation>
    </message>
    <message>
        <source>Label removed</source>
        <translation>Étiquette retirée</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Étiquette %1</translation>
    </message>
    <message>
        <source>Marks changed</source>
        <translation>Marques modifiées</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 image</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 images</translation>
    </message>
    <message>
        <source>Marks restored</source>
        <translation>Marques rétablies</translation>
    </message>
    <message>
        <source>The marks could not be written into %1, nor into a sidecar file beside it:

%2</source>
        <translation>Les marques n&apos;ont pu être écrites ni dans %1, ni dans un fichier annexe à côté&#xa0;:

%2</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… et %1 de plus.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what was done: on how many pictures</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (%2 in sidecar files: the pictures cannot be written)</source>
        <translation>%1 (%2 dans des fichiers annexes&#xa0;: les images ne peuvent pas être écrites)</translation>
    </message>
    <message>
        <source>all</source>
        <comment>all of the pictures</comment>
        <translation>toutes</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marques</translation>
    </message>
    <message>
        <source>%1 on the chosen pictures</source>
        <comment>a mark: 4 stars on the chosen pictures</comment>
        <translation>%1 sur les images choisies</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>a colour label</comment>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Aucune étiquette</translation>
    </message>
    <message>
        <source>Pick</source>
        <comment>verb: mark as picked</comment>
        <translation>Retenir</translation>
    </message>
    <message>
        <source>Reject</source>
        <comment>verb: mark as rejected</comment>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Effacer les marques</translation>
    </message>
    <message>
        <source>Undo marks</source>
        <translation>Annuler les marques</translation>
    </message>
    <message>
        <source>Give the pictures of the last change the marks they had before</source>
        <translation>Rendre aux images de la dernière modification les marques qu&apos;elles avaient avant</translation>
    </message>
</context>
<context>
    <name>ThumbMarksOverlay</name>
    <message>
        <source>rejected</source>
        <translation>rejetée</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 étoile</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 étoiles</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>retenue</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>étiquette %1</translation>
    </message>
</context>
<context>
    <name>ThumbnailLoader</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>not a decodable picture</source>
        <translation>image non décodable</translation>
    </message>
</context>
<context>
    <name>ThumbsArea</name>
    <message>
        <source>Picture types</source>
        <translation>Types d&apos;images</translation>
    </message>
    <message>
        <source>Select Picture Types to Show</source>
        <translation>Choisir les types d&apos;images à afficher</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Albums photo</translation>
    </message>
    <message>
        <source>Select Photo Album to Show</source>
        <translation>Choisir l&apos;album photo à afficher</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Diaporamas</translation>
    </message>
    <message>
        <source>Select Slide Show to Show</source>
        <translation>Choisir le diaporama à afficher</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marques</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Chargement des miniatures</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Enregistrer la photo de la miniature dans un dossier</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Saved %1. %2</source>
        <translation>%1 enregistré. %2</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail</source>
        <translation>Enregistrer la photo de la miniature</translation>
    </message>
    <message>
        <source>Saved %1.

%2</source>
        <translation>%1 enregistré.

%2</translation>
    </message>
    <message>
        <source>Find similar pictures</source>
        <translation>Rechercher des images similaires</translation>
    </message>
    <message>
        <source>The pictures of the library that look like the chosen one, nearest first</source>
        <translation>Les images de la photothèque qui ressemblent à celle choisie, les plus proches d&apos;abord</translation>
    </message>
    <message>
        <source>Find duplicates...</source>
        <translation>Rechercher les doublons...</translation>
    </message>
    <message>
        <source>Groups of copies among the library&apos;s pictures, to keep one of each</source>
        <translation>Groupes de copies parmi les images de la photothèque, pour n&apos;en garder qu&apos;une de chaque</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline of the dates taken</source>
        <translation>Chronologie des dates de prise de vue</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Back to the months or years around this period</source>
        <translation>Revenir aux mois ou aux années autour de cette période</translation>
    </message>
    <message>
        <source>Pictures per year taken: %1</source>
        <translation>Images prises par année&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pictures per month taken: %1</source>
        <translation>Images prises par mois&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pictures per day taken: %1</source>
        <translation>Images prises par jour&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TimelineChart</name>
    <message>
        <source>Pictures by date taken</source>
        <translation>Images par date de prise de vue</translation>
    </message>
    <message>
        <source>No dated pictures</source>
        <translation>Aucune image datée</translation>
    </message>
    <message>
        <source>%1: %2 pictures</source>
        <comment>a month or year: how many pictures</comment>
        <translation>%1&#xa0;: %2 images</translation>
    </message>
    <message>
        <source>%1 years from %2 to %3</source>
        <translation>%1 années de %2 à %3</translation>
    </message>
    <message>
        <source>%1 months from %2 to %3</source>
        <translation>%1 mois de %2 à %3</translation>
    </message>
    <message>
        <source>%1 days from %2 to %3</source>
        <translation>%1 jours de %2 à %3</translation>
    </message>
    <message>
        <source>%1; chosen %2, %3 pictures; arrow keys choose, Return shows it</source>
        <translation>%1&#xa0;; choix&#xa0;: %2, %3 images&#xa0;; les touches fléchées choisissent, Entrée l&apos;affiche</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>Cannot open the transfer port: %1</source>
        <translation>Impossible d&apos;ouvrir le port de transfert&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot open a discovery port (%1 to %2): %3</source>
        <translation>Impossible d&apos;ouvrir un port de découverte (%1 à %2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Copies on other computers are not looked for.</source>
        <translation>Les copies sur d&apos;autres ordinateurs ne sont pas recherchées.</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>L&apos;autre ordinateur a fermé la connexion.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>La connexion a été fermée.</translation>
    </message>
    <message>
        <source>The other computer did not answer in time.</source>
        <translation>L&apos;autre ordinateur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The pairing with the other computer was not confirmed in time; nothing was paired.</source>
        <translation>L&apos;association avec l&apos;autre ordinateur n&apos;a pas été confirmée à temps&#xa0;; aucune association n&apos;a été faite.</translation>
    </message>
    <message>
        <source>The pairing was not confirmed.</source>
        <translation>L&apos;association n&apos;a pas été confirmée.</translation>
    </message>
    <message>
        <source>The other user did not confirm the pairing code.</source>
        <translation>L&apos;autre utilisateur n&apos;a pas confirmé le code d&apos;association.</translation>
    </message>
    <message>
        <source>Another pairing is waiting for an answer; try again in a moment.</source>
        <translation>Une autre association attend une réponse&#xa0;; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The other computer answered with a wrong password.</source>
        <translation>L&apos;autre ordinateur a répondu avec un mauvais mot de passe.</translation>
    </message>
    <message>
        <source>The other computer runs a version of the program this one cannot talk to.</source>
        <translation>L&apos;autre ordinateur exécute une version du programme avec laquelle celle-ci ne peut pas communiquer.</translation>
    </message>
    <message>
        <source>The other computer is not a copy of this program.</source>
        <translation>L&apos;autre ordinateur n&apos;exécute pas une copie de ce programme.</translation>
    </message>
    <message>
        <source>The other computer did not say who it is.</source>
        <translation>L&apos;autre ordinateur ne s&apos;est pas identifié.</translation>
    </message>
    <message>
        <source>Warning: the other computer (%1) presents a different certificate than the one you trusted before. The connection was refused; if that computer&apos;s program was reinstalled, pair it again.</source>
        <translation>Attention&#xa0;: l&apos;autre ordinateur (%1) présente un certificat différent de celui que vous aviez approuvé. La connexion a été refusée&#xa0;; si le programme de cet ordinateur a été réinstallé, associez-le de nouveau.</translation>
    </message>
    <message>
        <source>Connections from other computers are not accepted.</source>
        <translation>Les connexions d&apos;autres ordinateurs ne sont pas acceptées.</translation>
    </message>
    <message>
        <source>The other computer presented no certificate.</source>
        <translation>L&apos;autre ordinateur n&apos;a présenté aucun certificat.</translation>
    </message>
    <message>
        <source>The other computer sent something this program does not understand (%1); the connection was closed.</source>
        <translation>L&apos;autre ordinateur a envoyé des données que ce programme ne comprend pas (%1)&#xa0;; la connexion a été fermée.</translation>
    </message>
    <message>
        <source>The other computer refused the connection.</source>
        <translation>L&apos;autre ordinateur a refusé la connexion.</translation>
    </message>
    <message>
        <source>The transfer stalled and was stopped.</source>
        <translation>Le transfert s&apos;est bloqué et a été arrêté.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Something was sent that this program does not accept; it was refused.</source>
        <translation>Des données que ce programme n&apos;accepte pas ont été envoyées&#xa0;; elles ont été refusées.</translation>
    </message>
    <message>
        <source>A transfer of %1 MB was refused: it is larger than this program accepts.</source>
        <translation>Un transfert de %1 Mo a été refusé&#xa0;: il dépasse la taille acceptée par ce programme.</translation>
    </message>
    <message>
        <source>Too many transfers at once.</source>
        <translation>Trop de transferts simultanés.</translation>
    </message>
    <message>
        <source>The received file cannot be written in %1.</source>
        <translation>Le fichier reçu ne peut pas être écrit dans %1.</translation>
    </message>
    <message>
        <source>The transfer cannot be received: %1</source>
        <translation>Le transfert ne peut pas être reçu&#xa0;: %1</translation>
    </message>
    <message>
        <source>A transfer arrived incomplete and was dropped: %1</source>
        <translation>Un transfert est arrivé incomplet et a été abandonné&#xa0;: %1</translation>
    </message>
    <message>
        <source>The other computer refused the transfer: %1</source>
        <translation>L&apos;autre ordinateur a refusé le transfert&#xa0;: %1</translation>
    </message>
    <message>
        <source>The other computer ignored the transfer.</source>
        <translation>L&apos;autre ordinateur a ignoré le transfert.</translation>
    </message>
    <message>
        <source>The other computer cancelled the transfer.</source>
        <translation>L&apos;autre ordinateur a annulé le transfert.</translation>
    </message>
</context>
<context>
    <name>TransitionRenderer</name>
    <message>
        <source>offscreen OpenGL needs the application&apos;s thread</source>
        <translation>l&apos;OpenGL hors écran a besoin du thread de l&apos;application</translation>
    </message>
    <message>
        <source>no OpenGL context could be created</source>
        <translation>aucun contexte OpenGL n&apos;a pu être créé</translation>
    </message>
    <message>
        <source>no offscreen OpenGL surface could be made current</source>
        <translation>aucune surface OpenGL hors écran n&apos;a pu être rendue courante</translation>
    </message>
    <message>
        <source>the shader of %1 does not compile: %2</source>
        <translation>le shader de %1 ne compile pas&#xa0;: %2</translation>
    </message>
    <message>
        <source>no current OpenGL context</source>
        <translation>aucun contexte OpenGL courant</translation>
    </message>
    <message>
        <source>OpenGL ES %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL ES %1.%2 est trop ancien (la version 3.0 est nécessaire)</translation>
    </message>
    <message>
        <source>OpenGL ES cannot draw into float textures here</source>
        <translation>OpenGL ES ne peut pas dessiner dans des textures flottantes ici</translation>
    </message>
    <message>
        <source>OpenGL %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL %1.%2 est trop ancien (la version 3.0 est nécessaire)</translation>
    </message>
    <message>
        <source>the shaders do not compile: %1</source>
        <translation>les shaders ne compilent pas&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TurningObjectRenderer</name>
    <message>
        <source>the object shaders do not compile: %1</source>
        <translation>les shaders de l&apos;objet ne compilent pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>the object shaders do not link: %1</source>
        <translation>les shaders de l&apos;objet ne se lient pas&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>cannot delete %1: %2</source>
        <translation>impossible de supprimer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>The undo step &quot;%1&quot; could not be saved: %2</source>
        <translation>L&apos;étape d&apos;annulation «&#xa0;%1&#xa0;» n&apos;a pas pu être enregistrée&#xa0;: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; was not saved: %2</source>
        <translation>L&apos;étape d&apos;annulation «&#xa0;%1&#xa0;» n&apos;a pas été enregistrée&#xa0;: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; could not be deleted: %2</source>
        <translation>L&apos;étape d&apos;annulation «&#xa0;%1&#xa0;» n&apos;a pas pu être supprimée&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>The video is not open</source>
        <translation>La vidéo n&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>La vidéo n&apos;a pas de flux audio</translation>
    </message>
</context>
<context>
    <name>WebAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>impossible de remplacer le dossier %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>la page doit avoir un nom</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>impossible de créer un dossier dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create a folder in %1</source>
        <translation>impossible de créer un dossier dans %1</translation>
    </message>
    <message>
        <source>Making web copies - %1</source>
        <translation>Création des copies web - %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>Impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not add %1: %2</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>Aucune archive n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>Unsafe entry name: %1</source>
        <translation>Nom d&apos;entrée dangereux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive: %2</source>
        <translation>%1 n&apos;est pas une archive zip lisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive.</source>
        <translation>%1 n&apos;est pas une archive zip lisible.</translation>
    </message>
    <message>
        <source>The archive holds too many entries (%1; at most %2).</source>
        <translation>L&apos;archive contient trop d&apos;entrées (%1&#xa0;; au plus %2).</translation>
    </message>
    <message>
        <source>The archive holds a link (%1); links are not extracted.</source>
        <translation>L&apos;archive contient un lien (%1)&#xa0;; les liens ne sont pas extraits.</translation>
    </message>
    <message>
        <source>The archive holds a folder (%1); only files are accepted.</source>
        <translation>L&apos;archive contient un dossier (%1)&#xa0;; seuls les fichiers sont acceptés.</translation>
    </message>
    <message>
        <source>The archive holds an unsafe entry name (%1).</source>
        <translation>L&apos;archive contient un nom d&apos;entrée dangereux (%1).</translation>
    </message>
    <message>
        <source>The archive holds an encrypted entry (%1).</source>
        <translation>L&apos;archive contient une entrée chiffrée (%1).</translation>
    </message>
    <message>
        <source>The entry %1 is too large (%2 bytes; at most %3).</source>
        <translation>L&apos;entrée %1 est trop volumineuse (%2 octets&#xa0;; au plus %3).</translation>
    </message>
    <message>
        <source>The archive&apos;s entries are too large together (more than %1 bytes).</source>
        <translation>Les entrées de l&apos;archive sont trop volumineuses ensemble (plus de %1 octets).</translation>
    </message>
    <message>
        <source>The archive of %1 KB would expand to %2 MB, far more than photos and media ever shrink (at most %3 times); it was refused as damaged or harmful.</source>
        <translation>L&apos;archive de %1 Ko se décompresserait en %2 Mo, bien plus que ce que les photos et médias gagnent jamais à la compression (au plus %3 fois)&#xa0;; elle a été refusée comme endommagée ou malveillante.</translation>
    </message>
    <message>
        <source>Cannot read %1 from the archive: %2</source>
        <translation>Impossible de lire %1 depuis l&apos;archive&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>The archive is damaged (%1): %2</source>
        <translation>L&apos;archive est endommagée (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>The entry %1 holds more than it declares.</source>
        <translation>L&apos;entrée %1 contient plus que ce qu&apos;elle déclare.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The archive is damaged (%1 is shorter than it declares).</source>
        <translation>L&apos;archive est endommagée (%1 est plus court que ce qu&apos;il déclare).</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>The entry %1 would be written outside %2.</source>
        <translation>L&apos;entrée %1 serait écrite en dehors de %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: un dossier de ce nom existe.</translation>
    </message>
    <message>
        <source>The archive holds no %1.</source>
        <translation>L&apos;archive ne contient pas de %1.</translation>
    </message>
    <message>
        <source>The entry %1 is too large.</source>
        <translation>L&apos;entrée %1 est trop volumineuse.</translation>
    </message>
    <message>
        <source>The archive is damaged (%1).</source>
        <translation>L&apos;archive est endommagée (%1).</translation>
    </message>
</context>
<context>
    <name>orvane::duplicates::DuplicatesWindow</name>
    <message>
        <source>Byte-identical files only</source>
        <translation>Fichiers identiques octet par octet seulement</translation>
    </message>
    <message>
        <source>Identical: other size or format</source>
        <translation>Identiques&#xa0;: autre taille ou format</translation>
    </message>
    <message>
        <source>Copies: also recompressed, cropped, brightened</source>
        <translation>Copies&#xa0;: y compris recompressées, recadrées, éclaircies</translation>
    </message>
    <message>
        <source>Similar pictures</source>
        <translation>Images similaires</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 étoiles</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>rejetée</translation>
    </message>
    <message>
        <source>pick</source>
        <translation>retenue</translation>
    </message>
    <message>
        <source>%1 keywords</source>
        <translation>%1 mots-clés</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>légende</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>appareil photo</translation>
    </message>
    <message>
        <source>position</source>
        <translation>position</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>aucune métadonnée</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Rechercher les doublons</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>Rechercher les doublons</translation>
    </message>
    <message>
        <source>Identical</source>
        <translation>Identiques</translation>
    </message>
    <message>
        <source>How alike the pictures must be</source>
        <translation>Degré de ressemblance exigé entre les images</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Similaires</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Find the groups</source>
        <translation>Rechercher les groupes</translation>
    </message>
    <message>
        <source>Grouping progress</source>
        <translation>Progression du regroupement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel the grouping</source>
        <translation>Annuler le regroupement</translation>
    </message>
    <message>
        <source>No groups yet.</source>
        <translation>Aucun groupe pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>&amp;Previous group</source>
        <translation>Groupe &amp;précédent</translation>
    </message>
    <message>
        <source>&amp;Next group</source>
        <translation>Groupe &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Keep this one</source>
        <translation>&amp;Garder celle-ci</translation>
    </message>
    <message>
        <source>Keep the chosen picture and move the others to the trash</source>
        <translation>Garder l&apos;image choisie et mettre les autres à la corbeille</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Looking for copies...</source>
        <translation>Recherche des copies...</translation>
    </message>
    <message>
        <source>Looking for pictures like %1...</source>
        <translation>Recherche d&apos;images semblables à %1...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>(cannot be shown)</source>
        <translation>(affichage impossible)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>Keep (suggested)</source>
        <translation>Garder (suggérée)</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Garder %1</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>date inconnue</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (différent)</translation>
    </message>
    <message>
        <source>%1 · %2 bits apart</source>
        <comment>a file name · how far its picture is from the suggested one</comment>
        <translation>%1 · %2 bits d&apos;écart</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures, byte-identical</source>
        <translation>Groupe %1 sur %2&#xa0;: %3 images, identiques octet par octet</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures</source>
        <translation>Groupe %1 sur %2&#xa0;: %3 images</translation>
    </message>
    <message>
        <source>No copies found.</source>
        <translation>Aucune copie trouvée.</translation>
    </message>
    <message>
        <source>Nothing was moved: the marks of the copies could not be given to %1 (%2).</source>
        <translation>Rien n&apos;a été déplacé&#xa0;: les marques des copies n&apos;ont pas pu être reportées sur %1 (%2).</translation>
    </message>
    <message>
        <source>%1 file moved to the trash, %2 freed.</source>
        <translation>%1 fichier mis à la corbeille, %2 libérés.</translation>
    </message>
    <message>
        <source>%1 files moved to the trash, %2 freed.</source>
        <translation>%1 fichiers mis à la corbeille, %2 libérés.</translation>
    </message>
    <message>
        <source>%1 Not moved: %2</source>
        <comment>the summary, then the files not moved</comment>
        <translation>%1 Non déplacés&#xa0;: %2</translation>
    </message>
    <message>
        <source>The picture library could not be read: %1</source>
        <translation>La photothèque n&apos;a pas pu être lue : %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportListModel</name>
    <message>
        <source>No date</source>
        <translation>Sans date</translation>
    </message>
    <message>
        <source>%1 (RAW)</source>
        <comment>a file name: the RAW file of a pair</comment>
        <translation>%1 (RAW)</translation>
    </message>
    <message>
        <source>%1, imported before</source>
        <translation>%1, déjà importé</translation>
    </message>
    <message>
        <source>Imported before: %1</source>
        <translation>Déjà importé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportWindow</name>
    <message>
        <source>Import from Camera, Phone or Card</source>
        <translation>Importer depuis un appareil photo, un téléphone ou une carte</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Depuis&#xa0;:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>The camera, phone or folder to import from</source>
        <translation>L&apos;appareil photo, le téléphone ou le dossier d&apos;où importer</translation>
    </message>
    <message>
        <source>No camera or phone found</source>
        <translation>Aucun appareil photo ni téléphone trouvé</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Dossier...</translation>
    </message>
    <message>
        <source>Import from a folder</source>
        <translation>Importer depuis un dossier</translation>
    </message>
    <message>
        <source>A memory card, a phone mounted as a disk or any folder with pictures</source>
        <translation>Une carte mémoire, un téléphone monté comme disque ou tout dossier contenant des images</translation>
    </message>
    <message>
        <source>New only</source>
        <translation>Nouvelles seulement</translation>
    </message>
    <message>
        <source>Leave out the pictures imported before (greyed out)</source>
        <translation>Exclure les images déjà importées (grisées)</translation>
    </message>
    <message>
        <source>Pictures on the device</source>
        <translation>Images sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Newest first, by day; tick the pictures to import</source>
        <translation>Les plus récentes d&apos;abord, par jour&#xa0;; cochez les images à importer</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Vers&#xa0;:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>The folder the pictures go into</source>
        <translation>Le dossier où vont les images</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>Folder template</source>
        <translation>Modèle de dossier</translation>
    </message>
    <message>
        <source>Folders under the destination: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</source>
        <translation>Dossiers sous la destination&#xa0;: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>Noms&#xa0;:</translation>
    </message>
    <message>
        <source>Name template</source>
        <translation>Modèle de nom</translation>
    </message>
    <message>
        <source>File names: {name} as on the camera, {date} {time}, {camera}</source>
        <translation>Noms de fichier&#xa0;: {name} comme sur l&apos;appareil, {date} {time}, {camera}</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Where the first picture will go</source>
        <translation>Emplacement de la première image</translation>
    </message>
    <message>
        <source>Delete from the device after import</source>
        <translation>Supprimer de l&apos;appareil après l&apos;importation</translation>
    </message>
    <message>
        <source>Only pictures whose copy was checked are deleted; you are asked first</source>
        <translation>Seules les images dont la copie a été vérifiée sont supprimées&#xa0;; une confirmation vous est d&apos;abord demandée</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot;</source>
        <translation>Album «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Make an album of the import</source>
        <translation>Créer un album de l&apos;importation</translation>
    </message>
    <message>
        <source>List the imported pictures in an album named after today</source>
        <translation>Lister les images importées dans un album portant la date du jour</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Progression de l&apos;importation</translation>
    </message>
    <message>
        <source>Bytes copied of all</source>
        <translation>Octets copiés sur le total</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Files, bytes and time left</source>
        <translation>Fichiers, octets et temps restant</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Copy the ticked pictures</source>
        <translation>Copier les images cochées</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop the import; the pictures copied so far stay</source>
        <translation>Arrêter l&apos;importation&#xa0;; les images déjà copiées sont conservées</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the import window</source>
        <translation>Fermer la fenêtre d&apos;importation</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>What the device holds and what the last import did</source>
        <translation>Contenu de l&apos;appareil et résultat de la dernière importation</translation>
    </message>
    <message>
        <source>Import from a Folder</source>
        <translation>Importer depuis un dossier</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importer dans</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Dossier %1</translation>
    </message>
    <message>
        <source>Reading the device...</source>
        <translation>Lecture de l&apos;appareil...</translation>
    </message>
    <message>
        <source>%1: %2 files, %3 new</source>
        <translation>%1&#xa0;: %2 fichiers, %3 nouveaux</translation>
    </message>
    <message>
        <source>no destination folder</source>
        <translation>aucun dossier de destination</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>p. ex. %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>Import %1</source>
        <comment>a button: import this many pictures</comment>
        <translation>Importer %1</translation>
    </message>
    <message>
        <source>Delete the %1 pictures from %2 once each copy is checked?</source>
        <translation>Supprimer les %1 images de %2 une fois chaque copie vérifiée&#xa0;?</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importation...</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1 fichiers sur %2, %3 sur %4</translation>
    </message>
    <message>
        <source>%1, about %2 s left</source>
        <comment>files and bytes copied, then the time left</comment>
        <translation>%1, environ %2 s restantes</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <comment>a file that was not imported</comment>
        <translation>Échec&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TransitionView</name>
    <message>
        <source>Slide show picture</source>
        <translation>Image du diaporama</translation>
    </message>
    <message>
        <source>The picture being shown and the transition to the next one</source>
        <translation>L&apos;image affichée et la transition vers la suivante</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TurningObjectView</name>
    <message>
        <source>Turning picture</source>
        <translation>Image en rotation</translation>
    </message>
    <message>
        <source>The picture shown on a turning 3D object</source>
        <translation>L&apos;image affichée sur un objet 3D en rotation</translation>
    </message>
</context>
</TS>
