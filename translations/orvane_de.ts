<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DrawingTools</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Line to Draw</source>
        <translation>Linie zeichnen</translation>
    </message>
    <message>
        <source>Line to Draw: drag from start to end</source>
        <translation>Linie zeichnen: vom Anfang zum Ende ziehen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rectangle to Draw</source>
        <translation>Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Rectangle to Draw: drag from corner to corner</source>
        <translation>Rechteck zeichnen: von Ecke zu Ecke ziehen</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Ellipse to Draw</source>
        <translation>Abgerundetes Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Rectangle with rounded corners to Draw: drag from corner to corner</source>
        <translation>Rechteck mit abgerundeten Ecken zeichnen: von Ecke zu Ecke ziehen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Circle to Draw</source>
        <translation>Kreis zeichnen</translation>
    </message>
    <message>
        <source>Circle or Ellipse to Draw: drag across it from corner to corner</source>
        <translation>Kreis oder Ellipse zeichnen: von Ecke zu Ecke darüber ziehen</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Arc to Draw</source>
        <translation>Bogen zeichnen</translation>
    </message>
    <message>
        <source>Arc to Draw: press at its centre, release where its radii end</source>
        <translation>Bogen zeichnen: im Mittelpunkt drücken, am Ende der Radien loslassen</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Add Dot to Photo</source>
        <translation>Punkt zum Foto hinzufügen</translation>
    </message>
    <message>
        <source>Add Dot to Photo: click or drag</source>
        <translation>Punkt zum Foto hinzufügen: klicken oder ziehen</translation>
    </message>
    <message>
        <source>Draw on Photo</source>
        <translation>Auf Foto zeichnen</translation>
    </message>
    <message>
        <source>Activate Draw on Photo</source>
        <translation>Zeichnen auf dem Foto einschalten</translation>
    </message>
    <message>
        <source>Adjust Pen or Brush Size</source>
        <translation>Stift- oder Pinselgröße anpassen</translation>
    </message>
    <message>
        <source>Pen or Brush Size</source>
        <translation>Stift- oder Pinselgröße</translation>
    </message>
    <message>
        <source>Adjust Pen Size</source>
        <translation>Stiftgröße anpassen</translation>
    </message>
    <message>
        <source>Select Pen Color:</source>
        <translation>Stiftfarbe wählen:</translation>
    </message>
    <message>
        <source>Arc start angle</source>
        <translation>Startwinkel des Bogens</translation>
    </message>
    <message>
        <source>Where the arc starts, in degrees</source>
        <translation>Wo der Bogen beginnt, in Grad</translation>
    </message>
    <message>
        <source>Arc sweep angle</source>
        <translation>Bogenwinkel</translation>
    </message>
    <message>
        <source>How far the arc turns, in degrees</source>
        <translation>Wie weit der Bogen reicht, in Grad</translation>
    </message>
    <message>
        <source>Fill Rectangle or Circle</source>
        <translation>Rechteck oder Kreis füllen</translation>
    </message>
    <message>
        <source>Fill Circle or Box with Pen Color</source>
        <translation>Kreis oder Rechteck mit der Stiftfarbe füllen</translation>
    </message>
    <message>
        <source>Edit Image or Photo - Double Click or Right Click</source>
        <translation>Bild oder Foto bearbeiten – Doppelklick oder Rechtsklick</translation>
    </message>
    <message>
        <source>Pen width %1</source>
        <translation>Stiftbreite %1</translation>
    </message>
</context>
<context>
    <name>EditArea</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Working picture</source>
        <translation>Arbeitsbild</translation>
    </message>
    <message>
        <source>Picture the adjustment starts from</source>
        <translation>Ausgangsbild der Anpassung</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Stroke snapshot</source>
        <translation>Zwischenstand des Strichs</translation>
    </message>
    <message>
        <source>Divider between the picture and the tools</source>
        <translation>Trennlinie zwischen Bild und Werkzeugen</translation>
    </message>
    <message>
        <source>Edit tools</source>
        <translation>Bearbeitungswerkzeuge</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>sub-tab: changes to the whole picture</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>sub-tab</comment>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>sub-tab</comment>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>sub-tab</comment>
        <translation>Text</translation>
    </message>
    <message>
        <source>Merge</source>
        <comment>sub-tab</comment>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>the tools move to the left</comment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Increase Picture Size</source>
        <translation>Bildbereich vergrößern</translation>
    </message>
    <message>
        <source>Decrease Picture Size</source>
        <translation>Bildbereich verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>picture shown at its own size</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Actual Size (100 %)</source>
        <translation>Originalgröße (100 %)</translation>
    </message>
    <message>
        <source>Fit to the Picture Area</source>
        <translation>An Bildbereich anpassen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ctrl+1: show the picture at 100 %; Ctrl+0: fit it to the picture area</source>
        <translation>Strg+1: Bild in 100 % zeigen; Strg+0: an den Bildbereich anpassen</translation>
    </message>
    <message>
        <source>Cannot open file "%1". The file does not exist.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Änderungen dauerhaft im Foto speichern</translation>
    </message>
    <message>
        <source>%1 (not saved yet)</source>
        <translation>%1 (noch nicht gespeichert)</translation>
    </message>
    <message>
        <source>Captured Picture</source>
        <translation>Aufgenommenes Bild</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Open or save a picture before adding it to a photo album.</source>
        <translation>Öffnen oder speichern Sie ein Bild, bevor Sie es einem Fotoalbum hinzufügen.</translation>
    </message>
    <message>
        <source>Make a photo album on the Organize tab first.</source>
        <translation>Legen Sie zuerst auf der Registerkarte „Organisieren“ ein Fotoalbum an.</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 zu %2 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a zoom in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom %1 (fitted)</source>
        <translation>Zoom %1 (eingepasst)</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Cannot load "%1".</source>
        <translation>„%1“ kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Cannot load "%1": not a picture</source>
        <translation>„%1“ kann nicht geladen werden: kein Bild</translation>
    </message>
    <message>
        <source>Opening "%1" was cancelled</source>
        <translation>Öffnen von „%1“ wurde abgebrochen</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>nicht genug Arbeitsspeicher für das Bild</translation>
    </message>
    <message>
        <source>Cannot load "%1": %2</source>
        <translation>„%1“ kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>Öffnen des Bildes abbrechen</translation>
    </message>
    <message>
        <source>Stop reading the picture (Esc)</source>
        <translation>Lesen des Bildes abbrechen (Esc)</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the %1 ?</source>
        <translation>Möchten Sie die Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the File - %1 ?</source>
        <translation>Möchten Sie die Änderungen an der Datei „%1“ speichern?</translation>
    </message>
    <message>
        <source>Save Picture or Create New Picture</source>
        <translation>Bild speichern oder neues Bild anlegen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>"%1" was saved. %2</source>
        <translation>„%1“ wurde gespeichert. %2</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>%1: on</source>
        <comment>a lamp switched on</comment>
        <translation>%1: ein</translation>
    </message>
    <message>
        <source>%1: off</source>
        <comment>a lamp switched off</comment>
        <translation>%1: aus</translation>
    </message>
</context>
<context>
    <name>EditSubTab</name>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Rotate Photo</source>
        <translation>Foto drehen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Resize Photo</source>
        <translation>Fotogröße ändern</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>FlipPhoto</source>
        <translation>Foto spiegeln</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send Photo to an EMail Address</source>
        <translation>Foto per E-Mail senden</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Move Edit Tools to the other Side</source>
        <translation>Bearbeitungswerkzeuge auf die andere Seite verschieben</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>Drehwinkel</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>New width in pixels</source>
        <translation>Neue Breite in Pixel</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>New height in pixels</source>
        <translation>Neue Höhe in Pixel</translation>
    </message>
    <message>
        <source>Aspect</source>
        <comment>keep the proportions</comment>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Keep the proportions of the picture</source>
        <translation>Seitenverhältnis des Bildes beibehalten</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Off: flip left to right; on: flip top to bottom</source>
        <translation>Aus: von links nach rechts spiegeln; ein: von oben nach unten spiegeln</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Filter categories</source>
        <translation>Filterkategorien</translation>
    </message>
    <message>
        <source>Select Filter Category</source>
        <translation>Filterkategorie auswählen</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Select Filter</source>
        <translation>Filter auswählen</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Filtereinstellungen</translation>
    </message>
    <message>
        <source>%1(%2-%3)</source>
        <comment>a filter setting and its range</comment>
        <translation>%1(%2-%3)</translation>
    </message>
</context>
<context>
    <name>MergeSubTab</name>
    <message>
        <source>Open</source>
        <comment>verb: open a picture</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Photo to Merge with current Photo</source>
        <translation>Foto öffnen, das mit dem aktuellen Foto kombiniert wird</translation>
    </message>
    <message>
        <source>Merge area</source>
        <translation>Bereich zum Kombinieren</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Select Area to Merge</source>
        <translation>Bereich zum Kombinieren auswählen</translation>
    </message>
    <message>
        <source>Activate Area on Photo to Select for Merge</source>
        <translation>Auswahl des Bereichs auf dem Foto einschalten</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>Merge with Photo</source>
        <translation>Mit Foto kombinieren</translation>
    </message>
    <message>
        <source>Activate Merge with Photo</source>
        <translation>Kombinieren mit dem Foto einschalten</translation>
    </message>
    <message>
        <source>Merge source</source>
        <translation>Zweites Foto</translation>
    </message>
    <message>
        <source>Open Pictures To Merge with Picture Above</source>
        <translation>Bilder zum Kombinieren mit dem Bild oben öffnen</translation>
    </message>
    <message>
        <source>Bitmap Format Files | *.bmp;|Icon Files| *.ico;|Jpg Files| *.jpg;|Jpeg Files| *.jpeg;|Portable Network Graphics Format Files| *.png;|Graphic Interchange Format Files| *.gif;|TIFF Format Files| *.tif;|Windows Media Format Files| *.wmf;|All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</source>
        <comment>file dialog rows: translate the names only, keep every | and pattern</comment>
        <translation>Bitmap-Dateien | *.bmp;|Symboldateien| *.ico;|JPG-Dateien| *.jpg;|JPEG-Dateien| *.jpeg;|PNG-Dateien (Portable Network Graphics)| *.png;|GIF-Dateien (Graphics Interchange Format)| *.gif;|TIFF-Dateien| *.tif;|Windows-Metadateien| *.wmf;|Alle Dateien | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</translation>
    </message>
</context>
<context>
    <name>ShapesSubTab</name>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Select Shape to Add to Photo</source>
        <translation>Form zum Hinzufügen auswählen</translation>
    </message>
    <message>
        <source>Shape preview</source>
        <translation>Formvorschau</translation>
    </message>
    <message>
        <source> INN </source>
        <comment>short title of the inner frame</comment>
        <translation> INNEN </translation>
    </message>
    <message>
        <source>Inner frame</source>
        <translation>Innenrahmen</translation>
    </message>
    <message>
        <source>Inner frame: add</source>
        <translation>Innenrahmen: addieren</translation>
    </message>
    <message>
        <source>Inner frame: multiply</source>
        <translation>Innenrahmen: multiplizieren</translation>
    </message>
    <message>
        <source>Inner frame amount</source>
        <translation>Stärke des Innenrahmens</translation>
    </message>
    <message>
        <source> OUT </source>
        <comment>short title of the outer frame</comment>
        <translation> AUSSEN </translation>
    </message>
    <message>
        <source>Outer frame</source>
        <translation>Außenrahmen</translation>
    </message>
    <message>
        <source>Outer frame: add</source>
        <translation>Außenrahmen: addieren</translation>
    </message>
    <message>
        <source>Outer frame: multiply</source>
        <translation>Außenrahmen: multiplizieren</translation>
    </message>
    <message>
        <source>Outer frame amount</source>
        <translation>Stärke des Außenrahmens</translation>
    </message>
    <message>
        <source> Color </source>
        <translation> Farbe </translation>
    </message>
    <message>
        <source>Add Fill to structure</source>
        <translation>Form füllen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Shape colour</source>
        <translation>Farbe der Form</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>Stift:</translation>
    </message>
    <message>
        <source>Add shape to Photo</source>
        <translation>Form zum Foto hinzufügen</translation>
    </message>
    <message>
        <source>Activate add shape to Photo</source>
        <translation>Hinzufügen von Formen einschalten</translation>
    </message>
</context>
<context>
    <name>TCameraWin1</name>
    <message>
        <source>Camera Capture Window</source>
        <translation>Kameraaufnahme</translation>
    </message>
    <message>
        <source>Camera tools</source>
        <translation>Kamerawerkzeuge</translation>
    </message>
    <message>
        <source>Start Camera</source>
        <translation>Kamera starten</translation>
    </message>
    <message>
        <source>Start or stop the camera</source>
        <translation>Kamera starten oder anhalten</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <comment>button: take a snap shot</comment>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Take Snap Shot</source>
        <translation>Schnappschuss aufnehmen</translation>
    </message>
    <message>
        <source>Select Resolutions</source>
        <translation>Auflösung wählen</translation>
    </message>
    <message>
        <source>Front or Back Camera</source>
        <translation>Front- oder Rückkamera</translation>
    </message>
    <message>
        <source> Front or Back Camera </source>
        <translation> Front- oder Rückkamera </translation>
    </message>
    <message>
        <source>Front</source>
        <comment>camera</comment>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Use the front camera</source>
        <translation>Frontkamera verwenden</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>camera</comment>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>Use the back camera</source>
        <translation>Rückkamera verwenden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the chosen snap shot as a picture file</source>
        <translation>Gewählten Schnappschuss als Bilddatei speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Save every snap shot into a folder</source>
        <translation>Alle Schnappschüsse in einem Ordner speichern</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Foto hier zum Bearbeiten auswählen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help with the camera window</source>
        <translation>Hilfe zum Kamerafenster</translation>
    </message>
    <message>
        <source>Live picture and snap shots</source>
        <translation>Livebild und Schnappschüsse</translation>
    </message>
    <message>
        <source>Live picture</source>
        <translation>Livebild</translation>
    </message>
    <message>
        <source>Live camera picture</source>
        <translation>Livebild der Kamera</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Was die Kamera sieht</translation>
    </message>
    <message>
        <source>Snap shots</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <source>The pictures taken; choose one to save</source>
        <translation>Die aufgenommenen Bilder; eines zum Speichern auswählen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Saving snap shots</source>
        <translation>Schnappschüsse werden gespeichert</translation>
    </message>
    <message>
        <source>Pictures written</source>
        <translation>Geschriebene Bilder</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Schnappschuss in Ordner speichern</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>file name offered in the save dialog</comment>
        <translation>beliebiger Name</translation>
    </message>
    <message>
        <source>Stop Camera</source>
        <translation>Kamera anhalten</translation>
    </message>
    <message>
        <source>Snap shot %1</source>
        <translation>Schnappschuss %1</translation>
    </message>
    <message>
        <source>There is no picture to take: start the camera first.</source>
        <translation>Es gibt kein Bild aufzunehmen: Starten Sie zuerst die Kamera.</translation>
    </message>
    <message>
        <source>%1 taken.</source>
        <translation>%1 aufgenommen.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: no camera was found to take one.</source>
        <translation>Es gibt keine Schnappschüsse zu speichern: Es wurde keine Kamera gefunden.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: no camera was found to take one.</source>
        <translation>Noch keine Schnappschüsse: Es wurde keine Kamera gefunden.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click Start Camera, then ThumbNail to take one.</source>
        <translation>Es gibt keine Schnappschüsse zu speichern: Klicken Sie auf „Kamera starten“ und dann auf „Aufnehmen“.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click Start Camera, then ThumbNail to take one.</source>
        <translation>Noch keine Schnappschüsse: Klicken Sie auf „Kamera starten“ und dann auf „Aufnehmen“.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click ThumbNail to take one.</source>
        <translation>Es gibt keine Schnappschüsse zu speichern: Klicken Sie auf „Aufnehmen“, um einen aufzunehmen.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click ThumbNail to take one.</source>
        <translation>Noch keine Schnappschüsse: Klicken Sie auf „Aufnehmen“, um einen aufzunehmen.</translation>
    </message>
    <message>
        <source>Choose a snap shot in the list, then click Save.</source>
        <translation>Wählen Sie einen Schnappschuss in der Liste und klicken Sie dann auf „Speichern“.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Schnappschuss in einem Ordner speichern</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Alle Schnappschüsse im gewählten Ordner speichern</translation>
    </message>
    <message>
        <source>1 snap shot of the Camera Capture Window is not saved. Do you want to save them in a folder?</source>
        <translation>1 Schnappschuss ist noch nicht gespeichert. Möchten Sie ihn in einem Ordner speichern?</translation>
    </message>
    <message>
        <source>%1 snap shots of the Camera Capture Window are not saved. Do you want to save them in a folder?</source>
        <translation>%1 Schnappschüsse sind noch nicht gespeichert. Möchten Sie sie in einem Ordner speichern?</translation>
    </message>
    <message>
        <source>Save the Snap Shots not Saved to Selected Folder</source>
        <translation>Nicht gespeicherte Schnappschüsse im gewählten Ordner speichern</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1 pictures saved in %2</source>
        <translation>%1 Bilder in %2 gespeichert</translation>
    </message>
    <message>
        <source>%1 of %2 pictures could not be saved.</source>
        <translation>%1 von %2 Bildern konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Diese Bilder konnten nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Then Select puts the camera's picture into the editor.</source>
        <translation>Mit „Auswählen“ kommt das Kamerabild dann in den Editor.</translation>
    </message>
</context>
<context>
    <name>TPrntPrmpt1</name>
    <message>
        <source>Print Pictures, Favorites, and Slide Show Selections</source>
        <translation>Bilder, Favoriten und Diashow-Listen drucken</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Was gedruckt wird</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>The printed page</source>
        <translation>Die gedruckte Seite</translation>
    </message>
    <message>
        <source>The whole printable page; the picture on it shows where it prints</source>
        <translation>Die ganze bedruckbare Seite; das Bild darauf zeigt, wo es gedruckt wird</translation>
    </message>
    <message>
        <source>Picture on the paper</source>
        <translation>Bild auf dem Papier</translation>
    </message>
    <message>
        <source>Photo Postion on Paper</source>
        <translation>Position des Fotos auf dem Papier</translation>
    </message>
    <message>
        <source>Horizontal size or place</source>
        <translation>Breite oder waagerechte Position</translation>
    </message>
    <message>
        <source>Select Photo Size or Position on Paper to Move or Enlarge</source>
        <translation>Größe oder Position des Fotos auf dem Papier ändern</translation>
    </message>
    <message>
        <source>Vertical size or place</source>
        <translation>Höhe oder senkrechte Position</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>what the sliders change</comment>
        <translation>Regler</translation>
    </message>
    <message>
        <source> Select </source>
        <comment>what the sliders change</comment>
        <translation> Regler </translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the printed picture</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>The sliders change the picture's size</source>
        <translation>Die Regler ändern die Größe des Bildes</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>of the printed picture</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>The sliders move the picture on the paper</source>
        <translation>Die Regler verschieben das Bild auf dem Papier</translation>
    </message>
    <message>
        <source>Enter Picture Title</source>
        <translation>Bildtitel</translation>
    </message>
    <message>
        <source>Printed above the picture</source>
        <translation>Wird über dem Bild gedruckt</translation>
    </message>
    <message>
        <source>Enter Picture Description</source>
        <translation>Bildbeschreibung</translation>
    </message>
    <message>
        <source>Printed below the picture</source>
        <translation>Wird unter dem Bild gedruckt</translation>
    </message>
    <message>
        <source>Enter Picture Title:</source>
        <translation>Bildtitel:</translation>
    </message>
    <message>
        <source>Enter Picture Description:</source>
        <translation>Bildbeschreibung:</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>The photo album whose pictures are listed</source>
        <translation>Das Fotoalbum, dessen Bilder aufgelistet werden</translation>
    </message>
    <message>
        <source>Select Photo Album:</source>
        <translation>Fotoalbum wählen:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Favorite Pictures</source>
        <translation>Mit OK wird eine Liste der Favoriten gedruckt</translation>
    </message>
    <message>
        <source>Slide Show Selections</source>
        <translation>Diashow-Listen</translation>
    </message>
    <message>
        <source>The slide show whose pictures and music are listed</source>
        <translation>Die Diashow, deren Bilder und Musik aufgelistet werden</translation>
    </message>
    <message>
        <source>Select Slide Show of List to Print:</source>
        <translation>Diashow für die Liste wählen:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Pictures and Music for Slide Shows</source>
        <translation>Mit OK wird eine Liste der Bilder und Musik der Diashow gedruckt</translation>
    </message>
    <message>
        <source>Double Click Field above to locate Slide Show to Print.</source>
        <translation>Doppelklicken Sie auf das Feld oben, um die zu druckende Diashow zu wählen.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druckvorgang</translation>
    </message>
    <message>
        <source>How much of the job is printed</source>
        <translation>Wie viel des Auftrags gedruckt ist</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Foto drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close Photo Print Window</source>
        <translation>Druckfenster schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help with Printing Photos</source>
        <translation>Hilfe zum Drucken von Fotos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Show the pages as they will print</source>
        <translation>Seiten so anzeigen, wie sie gedruckt werden</translation>
    </message>
    <message>
        <source>There is no picture to print: open a picture in the editor first.</source>
        <translation>Es gibt kein Bild zum Drucken: Öffnen Sie zuerst ein Bild im Editor.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>%1 Description</source>
        <translation>Beschreibung: %1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Druckvorschau – %1</translation>
    </message>
    <message>
        <source>Printing %1 of %2...</source>
        <translation>Drucken: %1 von %2...</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Es gibt kein Bild zum Drucken.</translation>
    </message>
    <message>
        <source>There is no photo album to print. Make an album on the Organize tab first.</source>
        <translation>Es gibt kein Fotoalbum zum Drucken. Legen Sie zuerst auf der Registerkarte „Organisieren“ ein Album an.</translation>
    </message>
    <message>
        <source>The album "%1" has no pictures to print.</source>
        <translation>Das Album „%1“ enthält keine Bilder zum Drucken.</translation>
    </message>
    <message>
        <source>There is no slide show to print. Make a slide show on the Slide Show tab first.</source>
        <translation>Es gibt keine Diashow zum Drucken. Legen Sie zuerst auf der Registerkarte „Diashow“ eine Diashow an.</translation>
    </message>
    <message>
        <source>The slide show "%1" has no pictures or music to print.</source>
        <translation>Die Diashow „%1“ enthält keine Bilder und keine Musik zum Drucken.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Stop printing</source>
        <translation>Drucken abbrechen</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Das Drucken wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Printed 1 page to %1.</source>
        <translation>1 Seite in %1 gedruckt.</translation>
    </message>
    <message>
        <source>Printed %1 pages to %2.</source>
        <translation>%1 Seiten in %2 gedruckt.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>1 Seite gedruckt.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>%1 Seiten gedruckt.</translation>
    </message>
    <message>
        <source>These pictures could not be read and were printed as empty frames:
%1</source>
        <translation>Diese Bilder konnten nicht gelesen werden und wurden als leere Rahmen gedruckt:
%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>TSetOptn1</name>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>Orvane verwendet die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>The language of Orvane's windows, from its next start</source>
        <translation>Die Sprache der Fenster von Orvane, ab dem nächsten Start</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>TextSubTab</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Enter Text to Add to Photo</source>
        <translation>Text eingeben, der zum Foto hinzugefügt wird</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Select Font to Add to Photo</source>
        <translation>Schriftart für den Text auswählen</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the font</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Set Size of Font</source>
        <translation>Schriftgröße festlegen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Select Font Color:</source>
        <translation>Schriftfarbe wählen:</translation>
    </message>
    <message>
        <source>Add Text to Photo</source>
        <translation>Text zum Foto hinzufügen</translation>
    </message>
    <message>
        <source>Activate Add Text to Photo</source>
        <translation>Hinzufügen von Text einschalten</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>The undo step "%1" could not be saved: %2</source>
        <translation>Der Rückgängig-Schritt „%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The undo step "%1" was not saved: %2</source>
        <translation>Der Rückgängig-Schritt „%1“ wurde nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>The undo step "%1" could not be deleted: %2</source>
        <translation>Der Rückgängig-Schritt „%1“ konnte nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TransitionView</name>
    <message>
        <source>Slide show picture</source>
        <translation>Diashow-Bild</translation>
    </message>
    <message>
        <source>The picture being shown and the transition to the next one</source>
        <translation>Das gezeigte Bild und der Übergang zum nächsten</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TurningObjectView</name>
    <message>
        <source>Turning picture</source>
        <translation>Drehendes Bild</translation>
    </message>
    <message>
        <source>The picture shown on a turning 3D object</source>
        <translation>Das Bild auf einem sich drehenden 3D-Körper</translation>
    </message>
</context>
</TS>
