<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Ligne à tracer : faites glisser du début à la fin</translation>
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
        <translation>Rectangle à tracer : faites glisser d'un coin à l'autre</translation>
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
        <translation>Rectangle à coins arrondis à tracer : faites glisser d'un coin à l'autre</translation>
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
        <translation>Cercle ou ellipse à tracer : faites glisser en diagonale d'un coin à l'autre</translation>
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
        <translation>Arc à tracer : appuyez en son centre, relâchez là où se terminent ses rayons</translation>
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
        <translation>Ajouter un point à la photo : cliquez ou faites glisser</translation>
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
        <translation>Couleur du crayon :</translation>
    </message>
    <message>
        <source>Arc start angle</source>
        <translation>Angle de départ de l'arc</translation>
    </message>
    <message>
        <source>Where the arc starts, in degrees</source>
        <translation>Point de départ de l'arc, en degrés</translation>
    </message>
    <message>
        <source>Arc sweep angle</source>
        <translation>Angle d'ouverture de l'arc</translation>
    </message>
    <message>
        <source>How far the arc turns, in degrees</source>
        <translation>Ouverture de l'arc, en degrés</translation>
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
        <translation>Modifier l'image ou la photo : double-clic ou clic droit</translation>
    </message>
    <message>
        <source>Pen width %1</source>
        <translation>Épaisseur du crayon : %1</translation>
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
        <translation>Séparateur entre l'image et les outils</translation>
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
        <translation>Agrandir l'image</translation>
    </message>
    <message>
        <source>Decrease Picture Size</source>
        <translation>Réduire l'image</translation>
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
        <translation>Taille réelle (100 %)</translation>
    </message>
    <message>
        <source>Fit to the Picture Area</source>
        <translation>Ajuster à la zone d'image</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ctrl+1: show the picture at 100 %; Ctrl+0: fit it to the picture area</source>
        <translation>Ctrl+1 : afficher l'image à 100 % ; Ctrl+0 : l'ajuster à la zone d'image</translation>
    </message>
    <message>
        <source>Cannot open file "%1". The file does not exist.</source>
        <translation>Impossible d'ouvrir le fichier « %1 ». Le fichier n'existe pas.</translation>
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
        <translation>Ouvrez ou enregistrez une image avant de l'ajouter à un album photo.</translation>
    </message>
    <message>
        <source>Make a photo album on the Organize tab first.</source>
        <translation>Créez d'abord un album photo dans l'onglet Organiser.</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 ajouté à %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a zoom in per cent</comment>
        <translation>%1 %</translation>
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
        <source>Cannot load "%1".</source>
        <translation>Impossible de charger « %1 ».</translation>
    </message>
    <message>
        <source>Cannot load "%1": not a picture</source>
        <translation>Impossible de charger « %1 » : ce n'est pas une image</translation>
    </message>
    <message>
        <source>Opening "%1" was cancelled</source>
        <translation>L'ouverture de « %1 » a été annulée</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>mémoire insuffisante pour l'image</translation>
    </message>
    <message>
        <source>Cannot load "%1": %2</source>
        <translation>Impossible de charger « %1 » : %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>ce n'est pas une image</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>Annuler l'ouverture de l'image</translation>
    </message>
    <message>
        <source>Stop reading the picture (Esc)</source>
        <translation>Arrêter la lecture de l'image (Échap)</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the %1 ?</source>
        <translation>Voulez-vous enregistrer les modifications de « %1 » ?</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the File - %1 ?</source>
        <translation>Voulez-vous enregistrer les modifications du fichier « %1 » ?</translation>
    </message>
    <message>
        <source>Save Picture or Create New Picture</source>
        <translation>Enregistrer l'image ou créer une nouvelle image</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>"%1" was saved. %2</source>
        <translation>« %1 » a été enregistré. %2</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>%1: on</source>
        <comment>a lamp switched on</comment>
        <translation>%1 : activé</translation>
    </message>
    <message>
        <source>%1: off</source>
        <comment>a lamp switched off</comment>
        <translation>%1 : désactivé</translation>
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
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Resize Photo</source>
        <translation>Redimensionner la photo</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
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
        <translation>Placer les outils de retouche de l'autre côté</translation>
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
        <translation>Conserver les proportions de l'image</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Off: flip left to right; on: flip top to bottom</source>
        <translation>Désactivé : retourner de gauche à droite ; activé : retourner de haut en bas</translation>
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
        <translation>Ouvrir les images à fusionner avec l'image ci-dessus</translation>
    </message>
    <message>
        <source>Bitmap Format Files | *.bmp;|Icon Files| *.ico;|Jpg Files| *.jpg;|Jpeg Files| *.jpeg;|Portable Network Graphics Format Files| *.png;|Graphic Interchange Format Files| *.gif;|TIFF Format Files| *.tif;|Windows Media Format Files| *.wmf;|All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</source>
        <comment>file dialog rows: translate the names only, keep every | and pattern</comment>
        <translation>Fichiers Bitmap | *.bmp;|Fichiers d'icônes| *.ico;|Fichiers Jpg| *.jpg;|Fichiers Jpeg| *.jpeg;|Fichiers PNG (Portable Network Graphics)| *.png;|Fichiers GIF (Graphic Interchange Format)| *.gif;|Fichiers TIFF| *.tif;|Fichiers Windows Media (WMF)| *.wmf;|Tous les fichiers | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</translation>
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
        <translation>Options d'Orvane</translation>
    </message>
    <message>
        <source>The options file "%1" cannot be read (%2) and cannot be moved aside. Orvane uses the default options and does not change the file.</source>
        <translation>Le fichier d'options « %1 » est illisible (%2) et ne peut pas être mis de côté. Orvane utilise les options par défaut et ne modifie pas le fichier.</translation>
    </message>
    <message>
        <source>The options file "%1" cannot be read (%2). It was kept as "%3" and Orvane starts with the default options.</source>
        <translation>Le fichier d'options « %1 » est illisible (%2). Il a été conservé sous le nom « %3 » et Orvane démarre avec les options par défaut.</translation>
    </message>
    <message>
        <source>The options cannot be saved: the file "%1" cannot be read and cannot be moved aside.</source>
        <translation>Impossible d'enregistrer les options : le fichier « %1 » est illisible et ne peut pas être mis de côté.</translation>
    </message>
</context>
<context>
    <name>OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s'est produite.</translation>
    </message>
</context>
<context>
    <name>OrvaneStyle</name>
    <message>
        <source>More tools</source>
        <translation>Autres outils</translation>
    </message>
    <message>
        <source>Shows the toolbar's buttons that do not fit in the window</source>
        <translation>Affiche les boutons de la barre d'outils qui ne tiennent pas dans la fenêtre</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Warning: the file is damaged; only part of the picture could be read (the rest is grey)</source>
        <translation>Attention : le fichier est endommagé ; seule une partie de l'image a pu être lue (le reste est gris)</translation>
    </message>
    <message>
        <source>Cannot open file "%1". The file does not exist.</source>
        <translation>Impossible d'ouvrir le fichier « %1 ». Le fichier n'existe pas.</translation>
    </message>
    <message>
        <source>Cannot load "%1": %2</source>
        <translation>Impossible de charger « %1 » : %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>ce n'est pas une image</translation>
    </message>
    <message>
        <source>Cannot write "%1": there is no picture to save.</source>
        <translation>Impossible d'écrire « %1 » : il n'y a aucune image à enregistrer.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Impossible d'écrire l'image : aucun nom de fichier n'a été indiqué.</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>Impossible d'écrire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>it is not a style sheet Qt can read</source>
        <translation>ce n'est pas une feuille de style lisible par Qt</translation>
    </message>
    <message>
        <source>The style file "%1" does not exist.</source>
        <translation>Le fichier de style « %1 » n'existe pas.</translation>
    </message>
    <message>
        <source>The style file "%1" was not used: %2. %3</source>
        <translation>Le fichier de style « %1 » n'a pas été utilisé : %2. %3</translation>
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
        <source>Cannot write "%1": %2</source>
        <translation>Impossible d'écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write "%1": there is no picture to save.</source>
        <translation>Impossible d'écrire « %1 » : il n'y a aucune image à enregistrer.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Impossible d'écrire l'image : aucun nom de fichier n'a été indiqué.</translation>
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

Oui : rogner le bord et faire pivoter l'image sans aucune perte.
Non : l'enregistrer en la réencodant, en conservant chaque pixel.</translation>
    </message>
    <message>
        <source>the format cannot be written</source>
        <translation>ce format ne peut pas être écrit</translation>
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
        <translation>Cadre intérieur : ajouter</translation>
    </message>
    <message>
        <source>Inner frame: multiply</source>
        <translation>Cadre intérieur : multiplier</translation>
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
        <translation>Cadre extérieur : ajouter</translation>
    </message>
    <message>
        <source>Outer frame: multiply</source>
        <translation>Cadre extérieur : multiplier</translation>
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
        <translation>Crayon :</translation>
    </message>
    <message>
        <source>Add shape to Photo</source>
        <translation>Ajouter la forme à la photo</translation>
    </message>
    <message>
        <source>Activate add shape to Photo</source>
        <translation>Activer l'ajout de la forme à la photo</translation>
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
        <translation>Les images prises ; choisissez-en une à enregistrer</translation>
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
        <translation>Aucune image à prendre : démarrez d'abord la caméra.</translation>
    </message>
    <message>
        <source>%1 taken.</source>
        <translation>%1 capturé.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: no camera was found to take one.</source>
        <translation>Aucun cliché à enregistrer : aucune caméra n'a été trouvée pour en prendre.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: no camera was found to take one.</source>
        <translation>Aucun cliché pour l'instant : aucune caméra n'a été trouvée pour en prendre.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click Start Camera, then ThumbNail to take one.</source>
        <translation>Aucun cliché à enregistrer : cliquez sur Démarrer la caméra, puis sur Capturer pour en prendre un.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click Start Camera, then ThumbNail to take one.</source>
        <translation>Aucun cliché pour l'instant : cliquez sur Démarrer la caméra, puis sur Capturer pour en prendre un.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click ThumbNail to take one.</source>
        <translation>Aucun cliché à enregistrer : cliquez sur Capturer pour en prendre un.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click ThumbNail to take one.</source>
        <translation>Aucun cliché pour l'instant : cliquez sur Capturer pour en prendre un.</translation>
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
        <translation>1 cliché de la fenêtre de capture n'est pas enregistré. Voulez-vous l'enregistrer dans un dossier ?</translation>
    </message>
    <message>
        <source>%1 snap shots of the Camera Capture Window are not saved. Do you want to save them in a folder?</source>
        <translation>%1 clichés de la fenêtre de capture ne sont pas enregistrés. Voulez-vous les enregistrer dans un dossier ?</translation>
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
        <translation>%1 images sur %2 n'ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Ces images n'ont pas pu être enregistrées :
%1</translation>
    </message>
    <message>
        <source>Then Select puts the camera's picture into the editor.</source>
        <translation>Ensuite, le bouton Choisir ouvre l'image de la caméra dans l'éditeur.</translation>
    </message>
</context>
<context>
    <name>THelpWin1</name>
    <message>
        <source>Orvane Help</source>
        <translation>Aide d'Orvane</translation>
    </message>
    <message>
        <source>Help tools</source>
        <translation>Outils de l'aide</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Previous Help Text</source>
        <translation>Texte d'aide précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next Help Text</source>
        <translation>Texte d'aide suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Help Table of Contents</source>
        <translation>Sommaire de l'aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d'aide</translation>
    </message>
    <message>
        <source>Double Click to Enlarge Text</source>
        <translation>Double-cliquez pour agrandir le texte</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Sommaire de l'aide</translation>
    </message>
    <message>
        <source>Select a Help Topic</source>
        <translation>Choisissez un sujet d'aide</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Aide : %1</translation>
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
        <translation>État : le dossier, l'image, l'album ou le diaporama en cours</translation>
    </message>
    <message>
        <source>The settings file "%1" was not read: %2. Orvane uses the default settings.</source>
        <translation>Le fichier de paramètres « %1 » n'a pas été lu : %2. Orvane utilise les paramètres par défaut.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <translation>Impossible d'enregistrer les options : %1</translation>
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
        <translation>Barre d'outils</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open Photo or Multimedia File for Tab Function</source>
        <translation>Ouvrir une photo ou un fichier multimédia pour l'onglet actif</translation>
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
        <translation>Régler les options d'Orvane</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Photo, Photo in Organizer or Photo in Slide Show</source>
        <translation>Supprimer la photo, la photo de l'organiseur ou la photo du diaporama</translation>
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
        <translation>Créer des groupes pour l'organiseur de photos ou les favoris</translation>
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
        <translation>Prendre une photo avec la caméra de l'appareil</translation>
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
        <translation>Le menu de l'onglet actif</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Opening picture</source>
        <translation>Ouverture de l'image</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Lecture de l'image</translation>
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
        <translation>Toute la zone imprimable de la page ; l'image indique où elle sera imprimée</translation>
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
        <translation>Choisir la taille ou la position de la photo sur le papier pour la déplacer ou l'agrandir</translation>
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
        <source>The sliders change the picture's size</source>
        <translation>Les curseurs modifient la taille de l'image</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>of the printed picture</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>The sliders move the picture on the paper</source>
        <translation>Les curseurs déplacent l'image sur le papier</translation>
    </message>
    <message>
        <source>Enter Picture Title</source>
        <translation>Titre de l'image</translation>
    </message>
    <message>
        <source>Printed above the picture</source>
        <translation>Imprimé au-dessus de l'image</translation>
    </message>
    <message>
        <source>Enter Picture Description</source>
        <translation>Description de l'image</translation>
    </message>
    <message>
        <source>Printed below the picture</source>
        <translation>Imprimée sous l'image</translation>
    </message>
    <message>
        <source>Enter Picture Title:</source>
        <translation>Titre de l'image :</translation>
    </message>
    <message>
        <source>Enter Picture Description:</source>
        <translation>Description de l'image :</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>The photo album whose pictures are listed</source>
        <translation>L'album photo dont les images sont listées</translation>
    </message>
    <message>
        <source>Select Photo Album:</source>
        <translation>Album photo :</translation>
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
        <translation>Diaporama dont imprimer la liste :</translation>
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
        <translation>Progression de l'impression</translation>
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
        <translation>Fermer la fenêtre d'impression</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help with Printing Photos</source>
        <translation>Aide sur l'impression des photos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Show the pages as they will print</source>
        <translation>Afficher les pages telles qu'elles seront imprimées</translation>
    </message>
    <message>
        <source>There is no picture to print: open a picture in the editor first.</source>
        <translation>Aucune image à imprimer : ouvrez d'abord une image dans l'éditeur.</translation>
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
        <translation>Aucun album photo à imprimer. Créez d'abord un album dans l'onglet Organiser.</translation>
    </message>
    <message>
        <source>The album "%1" has no pictures to print.</source>
        <translation>L'album « %1 » ne contient aucune image à imprimer.</translation>
    </message>
    <message>
        <source>There is no slide show to print. Make a slide show on the Slide Show tab first.</source>
        <translation>Aucun diaporama à imprimer. Créez d'abord un diaporama dans l'onglet Diaporama.</translation>
    </message>
    <message>
        <source>The slide show "%1" has no pictures or music to print.</source>
        <translation>Le diaporama « %1 » ne contient ni image ni musique à imprimer.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>Stop printing</source>
        <translation>Arrêter l'impression</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>L'impression a été annulée.</translation>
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
        <translation>Ces images n'ont pas pu être lues et ont été imprimées sous forme de cadres vides :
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
    <name>TSetOptn1</name>
    <message>
        <source>Orvane Options</source>
        <translation>Options d'Orvane</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Pages d'options</translation>
    </message>
    <message>
        <source>The settings file "%1" cannot be read (%2). Orvane uses the default settings and leaves the file as it is until you confirm the options.</source>
        <translation>Le fichier de paramètres « %1 » est illisible (%2). Orvane utilise les paramètres par défaut et ne modifie pas le fichier tant que vous n'avez pas validé les options.</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1</source>
        <translation>Impossible d'enregistrer les paramètres : %1</translation>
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
        <translation>Choisir le dossier des photos reçues d'un mobile</translation>
    </message>
    <message>
        <source>Save Favorites.cds to Public Folder for Photo Album Transfer</source>
        <translation>Enregistrer Favorites.cds dans un dossier partagé pour transférer les albums photo</translation>
    </message>
    <message>
        <source>There are no Photo Albums to copy yet: "%1" does not exist.</source>
        <translation>Aucun album photo à copier pour l'instant : « %1 » n'existe pas.</translation>
    </message>
    <message>
        <source>The Photo Albums cannot be copied: %1</source>
        <translation>Impossible de copier les albums photo : %1</translation>
    </message>
    <message>
        <source>Other Computers cannot be looked for: transfers between Computers are not available in this Copy of Orvane.</source>
        <translation>Impossible de rechercher d'autres ordinateurs : les transferts entre ordinateurs ne sont pas disponibles dans cette copie d'Orvane.</translation>
    </message>
    <message>
        <source>Other Computers on your Local Network will see your User Name and can offer you Photos and Files. Find Computers on the Local Network?</source>
        <translation>Les autres ordinateurs de votre réseau local verront votre nom d'utilisateur et pourront vous proposer des photos et des fichiers. Rechercher les ordinateurs du réseau local ?</translation>
    </message>
    <message>
        <source>The Folder "%1" for received Files does not exist and cannot be created. Please, choose another Folder.</source>
        <translation>Le dossier « %1 » des fichiers reçus n'existe pas et ne peut pas être créé. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>File: %1 AlreadyExists. Do you want to Replace the File ?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</translation>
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
        <translation>La sauvegarde s'est arrêtée : %1</translation>
    </message>
    <message>
        <source> Files Copied.</source>
        <translation> Fichiers copiés.</translation>
    </message>
    <message>
        <source>These Tables cannot be read and were not copied:
%1</source>
        <translation>Ces tables sont illisibles et n'ont pas été copiées :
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
        <translation> Rien n'a été restauré.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>Nothing was restored, your Tables are unchanged. These Backup Copies cannot be read:
%1</source>
        <translation>Rien n'a été restauré, vos tables sont inchangées. Ces copies de sauvegarde sont illisibles :
%1</translation>
    </message>
    <message>
        <source>These Backup Copies were not restored:
%1
Open the window that makes the Table once (EMail Setup for EMailCfg.cds), then Restore again to bring them back.</source>
        <translation>Ces copies de sauvegarde n'ont pas été restaurées :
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
        <translation>La restauration s'est arrêtée : %1</translation>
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
        <translation>Dossier des miniatures au démarrage :</translation>
    </message>
    <message>
        <source>Folder shown as ThumbNails at Start Up: Double Click to Locate</source>
        <translation>Dossier affiché en miniatures au démarrage : double-cliquez pour le choisir</translation>
    </message>
    <message>
        <source>ThumbNail Folder</source>
        <translation>le dossier des miniatures</translation>
    </message>
    <message>
        <source>Startup Slide Show:</source>
        <translation>Diaporama au démarrage :</translation>
    </message>
    <message>
        <source>Slide Show selected at Start Up</source>
        <translation>Diaporama sélectionné au démarrage</translation>
    </message>
    <message>
        <source>Startup Photo Album:</source>
        <translation>Album photo au démarrage :</translation>
    </message>
    <message>
        <source>Photo Album selected at Start Up</source>
        <translation>Album photo sélectionné au démarrage</translation>
    </message>
    <message>
        <source>Save Phone Photos To Folder:</source>
        <translation>Enregistrer les photos du téléphone dans :</translation>
    </message>
    <message>
        <source>Folder for Photos and Files received from other Computers: Double Click to Locate</source>
        <translation>Dossier des photos et fichiers reçus d'autres ordinateurs : double-cliquez pour le choisir</translation>
    </message>
    <message>
        <source>Folder for Received Files</source>
        <translation>le dossier des fichiers reçus</translation>
    </message>
    <message>
        <source>Automatically Save Transfered Files to above Location</source>
        <translation>Enregistrer automatiquement les fichiers transférés à l'emplacement ci-dessus</translation>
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
        <translation>Rechercher à nouveau d'autres ordinateurs exécutant Orvane</translation>
    </message>
    <message>
        <source>Other Computers:</source>
        <translation>Autres ordinateurs :</translation>
    </message>
    <message>
        <source>Enter User Name Visible to other Users</source>
        <translation>Nom d'utilisateur visible par les autres utilisateurs</translation>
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
        <translation>Copier les favoris dans un dossier partagé :</translation>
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
        <translation>Taille de police pour l'impression :</translation>
    </message>
    <message>
        <source>Select JPG Save Quality:</source>
        <translation>Qualité d'enregistrement JPG :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>The language of Orvane's windows, from its next start</source>
        <translation>La langue des fenêtres d'Orvane, à partir du prochain démarrage</translation>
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
        <translation>Adresse e-mail de l'expéditeur :</translation>
    </message>
    <message>
        <source>To EMail Address %1</source>
        <translation>Adresse e-mail du destinataire %1</translation>
    </message>
    <message>
        <source>To EMail Addresses:</source>
        <translation>Adresses e-mail des destinataires :</translation>
    </message>
    <message>
        <source>Automatically Fill To EMail Address with above Addresses</source>
        <translation>Remplir automatiquement le destinataire avec les adresses ci-dessus</translation>
    </message>
    <message>
        <source>Select Number of EMails to Read on Receive</source>
        <translation>Nombre d'e-mails à lire lors de la réception</translation>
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
        <translation>Sauvegarder tous les fichiers d'Orvane</translation>
    </message>
    <message>
        <source>Copy every Orvane Table to a Folder you choose</source>
        <translation>Copier toutes les tables d'Orvane dans le dossier de votre choix</translation>
    </message>
    <message>
        <source>Restore All Orvane Files</source>
        <translation>Restaurer tous les fichiers d'Orvane</translation>
    </message>
    <message>
        <source>Replace the Orvane Tables by their Copies in a Folder you choose</source>
        <translation>Remplacer les tables d'Orvane par leurs copies du dossier de votre choix</translation>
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
        <translation>Désactivé : seules les autres copies d'Orvane sur cet ordinateur sont trouvées</translation>
    </message>
    <message>
        <source>Confirm the Code of each new Computer</source>
        <translation>Confirmer le code de chaque nouvel ordinateur</translation>
    </message>
    <message>
        <source>Transfers with a Computer of the Local Network start after you confirmed the same Code on both Computers</source>
        <translation>Les transferts avec un ordinateur du réseau local ne commencent qu'une fois le même code confirmé sur les deux ordinateurs</translation>
    </message>
    <message>
        <source>Cloud Application Keys</source>
        <translation>Clés d'application cloud</translation>
    </message>
    <message>
        <source> Cloud Application Keys </source>
        <translation> Clés d'application cloud </translation>
    </message>
    <message>
        <source>%1 Key:</source>
        <translation>Clé %1 :</translation>
    </message>
    <message>
        <source>The Application Key (Client ID) you received from %1</source>
        <translation>La clé d'application (identifiant client) fournie par %1</translation>
    </message>
    <message>
        <source>%1 Secret:</source>
        <translation>Secret %1 :</translation>
    </message>
    <message>
        <source>The Application Secret you received from %1</source>
        <translation>Le secret d'application fourni par %1</translation>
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
        <translation>Si le bureau dispose d'un trousseau, les mots de passe y sont conservés et non dans EMailCfg.cds</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Options for Tab or run Backup/Restore</source>
        <translation>Enregistrer les options de l'onglet ou lancer la sauvegarde/restauration</translation>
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
        <translation>Les dossiers dont la photothèque gère les images : leurs étoiles, étiquettes et mots-clés sont affichés et consultables</translation>
    </message>
    <message>
        <source>Library folders:</source>
        <translation>Dossiers de la photothèque :</translation>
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
        <translation>Les marques et les mots-clés sont conservés dans les fichiers image ; la photothèque les retrouve.</translation>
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
        <translation>Retirer %1 de la photothèque ?

Les images restent où elles sont, avec leurs marques et leurs mots-clés.</translation>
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
        <translation>Il n'a pas pu être mis de côté et reste tel quel ; les modifications faites maintenant ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>It was kept as "%1".</source>
        <translation>Il a été conservé sous le nom « %1 ».</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organiseur</translation>
    </message>
    <message>
        <source>The organizer file "%1" could not be read (%2). %3 A new, empty organizer was started.</source>
        <translation>Le fichier de l'organiseur « %1 » n'a pas pu être lu (%2). %3 Un nouvel organiseur vide a été créé.</translation>
    </message>
    <message>
        <source>Slide Shows</source>
        <translation>Diaporamas</translation>
    </message>
    <message>
        <source>These slide show files could not be read: %1. %2 New, empty tables were started.</source>
        <translation>Ces fichiers de diaporama n'ont pas pu être lus : %1. %2 De nouvelles tables vides ont été créées.</translation>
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
        <translation>Il n'a pas pu être mis de côté et reste tel quel.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>The mail account file "%1" could not be read (%2). %3 The accounts start empty.</source>
        <translation>Le fichier des comptes de messagerie « %1 » n'a pas pu être lu (%2). %3 La liste des comptes est vide.</translation>
    </message>
    <message>
        <source>The mail accounts cannot be read: %1</source>
        <translation>Impossible de lire les comptes de messagerie : %1</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Photothèque</translation>
    </message>
    <message>
        <source>The picture library cannot be opened: %1. Marks and tags are still read from and written into the pictures.</source>
        <translation>Impossible d'ouvrir la photothèque : %1. Les marques et les mots-clés restent lus et écrits dans les images.</translation>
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
        <translation>Couleur du texte :</translation>
    </message>
    <message>
        <source>Add Text to Photo</source>
        <translation>Ajouter le texte à la photo</translation>
    </message>
    <message>
        <source>Activate Add Text to Photo</source>
        <translation>Activer l'ajout de texte à la photo</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>The undo step "%1" could not be saved: %2</source>
        <translation>L'étape d'annulation « %1 » n'a pas pu être enregistrée : %2</translation>
    </message>
    <message>
        <source>The undo step "%1" was not saved: %2</source>
        <translation>L'étape d'annulation « %1 » n'a pas été enregistrée : %2</translation>
    </message>
    <message>
        <source>The undo step "%1" could not be deleted: %2</source>
        <translation>L'étape d'annulation « %1 » n'a pas pu être supprimée : %2</translation>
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
        <translation>L'image affichée et la transition vers la suivante</translation>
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
        <translation>L'image affichée sur un objet 3D en rotation</translation>
    </message>
</context>
</TS>
