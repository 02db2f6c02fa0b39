<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AlbumChooser</name>
    <message>
        <source>Photo albums</source>
        <translation>Fotoalben</translation>
    </message>
    <message>
        <source>The photo albums to choose from</source>
        <translation>Die Fotoalben zur Auswahl</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use the chosen album</source>
        <translation>Das gewählte Album verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose no album</source>
        <translation>Kein Album wählen</translation>
    </message>
    <message>
        <source>There is no photo album yet: make one on the Organize tab first</source>
        <translation>Es gibt noch kein Fotoalbum: Legen Sie zuerst auf der Registerkarte „Organisieren“ eines an</translation>
    </message>
    <message>
        <source>; 1 file of the album is not on disk and was skipped</source>
        <translation>; 1 Datei des Albums ist nicht auf dem Datenträger und wurde übersprungen</translation>
    </message>
    <message numerus="yes">
        <source>; %n files of the album are not on disk and were skipped</source>
        <translation>
            <numerusform>; %n Datei des Albums ist nicht auf dem Datenträger und wurde übersprungen</numerusform>
            <numerusform>; %n Dateien des Albums sind nicht auf dem Datenträger und wurden übersprungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AlbumZip</name>
    <message>
        <source>%1: the file is missing</source>
        <translation>%1: die Datei fehlt</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>cannot write the file: it is a folder</source>
        <translation>die Datei kann nicht geschrieben werden: es ist ein Ordner</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>die Datei kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>die Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>die Datei kann nicht ersetzt werden: %1</translation>
    </message>
</context>
<context>
    <name>Attachments</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The attachment could not be saved as %1: %2.</source>
        <translation>Der Anhang konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>BatchArea</name>
    <message>
        <source>Batch files</source>
        <translation>Stapeldateien</translation>
    </message>
    <message>
        <source>Files to work through; open them with the Open button</source>
        <translation>Zu bearbeitende Dateien; öffnen Sie sie mit der Schaltfläche „Öffnen“</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Save Files to Location:</source>
        <translation>Dateien speichern in:</translation>
    </message>
    <message>
        <source>Save files to location</source>
        <translation>Dateien speichern in</translation>
    </message>
    <message>
        <source>Double Click to locate Folder or File Location</source>
        <translation>Doppelklicken, um den Ordner oder Dateispeicherort zu wählen</translation>
    </message>
    <message>
        <source>Locate folder or file</source>
        <translation>Ordner oder Datei wählen</translation>
    </message>
    <message>
        <source>Choose the folder or file name in a dialog</source>
        <translation>Ordner oder Dateinamen in einem Dialogfeld wählen</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Album verwenden...</translation>
    </message>
    <message>
        <source>List the pictures of a photo album to work through</source>
        <translation>Die Bilder eines Fotoalbums zur Bearbeitung auflisten</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the files into the folder</source>
        <translation>Dateien in den Ordner kopieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Move the files into the folder</source>
        <translation>Dateien in den Ordner verschieben</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Copy the files under the name with a running number, then delete them</source>
        <translation>Dateien unter dem Namen mit fortlaufender Nummer kopieren und dann löschen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Attach the files to a new e-mail</source>
        <translation>Dateien an eine neue E-Mail anhängen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Write the files again with the quick adjustments</source>
        <translation>Dateien mit den Schnellanpassungen neu schreiben</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Make linked HTML pages of thumbnails</source>
        <translation>Verlinkte HTML-Seiten mit Miniaturen erstellen</translation>
    </message>
    <message>
        <source>Merge 12</source>
        <translation>12 kombinieren</translation>
    </message>
    <message>
        <source>Lay up to twelve pictures out on one sheet</source>
        <translation>Bis zu zwölf Bilder auf einem Blatt anordnen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Write the files again in the format chosen beside, into the folder</source>
        <translation>Dateien im daneben gewählten Format neu in den Ordner schreiben</translation>
    </message>
    <message>
        <source>HTML album</source>
        <translation>HTML-Album</translation>
    </message>
    <message>
        <source>Convert to format</source>
        <translation>Zielformat</translation>
    </message>
    <message>
        <source>The format Convert writes the files in</source>
        <translation>Das Format, in das „Konvertieren“ die Dateien schreibt</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>a file format: JPG file</comment>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>Run the process</source>
        <translation>Vorgang ausführen</translation>
    </message>
    <message>
        <source>Run the Process</source>
        <translation>Vorgang ausführen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Stapelfortschritt</translation>
    </message>
    <message>
        <source>Files done of the batch run</source>
        <translation>Bereits bearbeitete Dateien des Stapels</translation>
    </message>
    <message>
        <source>Cancel the batch run</source>
        <translation>Stapelverarbeitung abbrechen</translation>
    </message>
    <message>
        <source>Stop after the files being written</source>
        <translation>Nach den gerade geschriebenen Dateien anhalten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>A batch run is going on: add the files when it has ended</source>
        <translation>Eine Stapelverarbeitung läuft: Fügen Sie die Dateien hinzu, wenn sie beendet ist</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already in the list and listed once</source>
        <translation>
            <numerusform>%n Datei war bereits in der Liste und wird nur einmal aufgeführt</numerusform>
            <numerusform>%n Dateien waren bereits in der Liste und werden nur einmal aufgeführt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already in the list and listed once</source>
        <translation>
            <numerusform>%n Datei war bereits in der Liste und wird nur einmal aufgeführt</numerusform>
            <numerusform>%n Dateien waren bereits in der Liste und werden nur einmal aufgeführt</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder to Move or Copy Files To, Enter Name for Rename</source>
        <translation>Zielordner zum Verschieben oder Kopieren wählen bzw. Namen zum Umbenennen eingeben</translation>
    </message>
    <message>
        <source>Html Page</source>
        <translation>HTML-Seite</translation>
    </message>
    <message>
        <source>You have not Selected any Files, Click the Open button and use the Shift or Ctrl Keys to select Multiple Files.</source>
        <translation>Sie haben keine Dateien ausgewählt. Klicken Sie auf „Öffnen“ und wählen Sie mit der Umschalt- oder Strg-Taste mehrere Dateien aus.</translation>
    </message>
    <message>
        <source>Double Click the field below to locate the folder to copy, move or rename the files.</source>
        <translation>Doppelklicken Sie auf das Feld unten, um den Ordner zum Kopieren, Verschieben oder Umbenennen der Dateien zu wählen.</translation>
    </message>
    <message>
        <source>You must Enter a Name with path to copy to give the files to be renamed.</source>
        <translation>Geben Sie einen Namen mit Pfad ein, den die umbenannten Dateien erhalten sollen.</translation>
    </message>
    <message>
        <source>Cancelled: the merge sheet was not made</source>
        <translation>Abgebrochen: Das Kombinationsblatt wurde nicht erstellt</translation>
    </message>
    <message>
        <source>Merge sheet of %1</source>
        <translation>Kombinationsblatt aus %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bildern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bildern</numerusform>
        </translation>
    </message>
    <message>
        <source>left out (cannot be read): %1</source>
        <translation>ausgelassen (nicht lesbar): %1</translation>
    </message>
    <message>
        <source>not wholly on the sheet (too large for the room left): %1</source>
        <translation>nicht ganz auf dem Blatt (zu groß für den verbleibenden Platz): %1</translation>
    </message>
    <message>
        <source>shown only (%1 is not a sheet format)</source>
        <translation>nur angezeigt (%1 ist kein Format für das Blatt)</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 saved as %2</source>
        <translation>%1 gespeichert als %2</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name for the merge sheet.</source>
        <translation>%1 ist ein Ordner. Geben Sie einen Dateinamen für das Kombinationsblatt ein.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a folder</source>
        <translation>Das Kombinationsblatt wurde nicht erstellt: %1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is one of the listed pictures. Enter another name for the merge sheet.</source>
        <translation>%1 ist eines der aufgelisteten Bilder. Geben Sie einen anderen Namen für das Kombinationsblatt ein.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a listed picture</source>
        <translation>Das Kombinationsblatt wurde nicht erstellt: %1 ist ein aufgelistetes Bild</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 was kept</source>
        <translation>Das Kombinationsblatt wurde nicht erstellt: %1 wurde behalten</translation>
    </message>
    <message>
        <source>Cancelling: the files being written are finished first</source>
        <translation>Wird abgebrochen: Die Dateien, die gerade geschrieben werden, werden noch fertiggestellt</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Nichts wurde geschrieben: %1</translation>
    </message>
    <message>
        <source>Nothing was written: files of the same name are in %1</source>
        <translation>Nichts wurde geschrieben: In %1 gibt es bereits Dateien mit demselben Namen</translation>
    </message>
    <message>
        <source>%1 of %2 moved to %3</source>
        <translation>%1 von %2 nach %3 verschoben</translation>
    </message>
    <message>
        <source>%1 of %2 renamed to %3</source>
        <translation>%1 von %2 in %3 umbenannt</translation>
    </message>
    <message>
        <source>%1 of %2 written to %3</source>
        <translation>%1 von %2 nach %3 geschrieben</translation>
    </message>
    <message>
        <source>%1 of %2 converted to %4 to %3</source>
        <translation>%1 von %2 als %4 nach %3 konvertiert</translation>
    </message>
    <message>
        <source>%1 of %2 copied to %3</source>
        <translation>%1 von %2 nach %3 kopiert</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>mit %1</translation>
    </message>
    <message>
        <source>%1 of the same name kept, the new ones as %2</source>
        <translation>%1 mit demselben Namen behalten, die neuen als %2</translation>
    </message>
    <message>
        <source>skipped (already there): %1</source>
        <translation>übersprungen (bereits vorhanden): %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <source>no source file was deleted</source>
        <translation>keine Quelldatei wurde gelöscht</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>angehalten bei %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a count of files kept, then their names</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n source kept</source>
        <translation>
            <numerusform>%n Quelldatei behalten</numerusform>
            <numerusform>%n Quelldateien behalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources kept</source>
        <translation>
            <numerusform>%n Quelldatei behalten</numerusform>
            <numerusform>%n Quelldateien behalten</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Files Already There</source>
        <translation>Dateien bereits vorhanden</translation>
    </message>
    <message>
        <source>Files already there</source>
        <translation>Dateien bereits vorhanden</translation>
    </message>
    <message>
        <source>A file of the same name is already in %1:</source>
        <translation>In %1 gibt es bereits eine Datei mit demselben Namen:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the same name are already in %1:</source>
        <translation>
            <numerusform>In %1 gibt es bereits %n Datei mit demselben Namen:</numerusform>
            <numerusform>In %1 gibt es bereits %n Dateien mit demselben Namen:</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace them, keep both (the new files get a number added to their name), or skip these files?</source>
        <translation>Sollen diese Dateien ersetzt, beide behalten (die neuen Dateien erhalten eine Nummer im Namen) oder übersprungen werden?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Write the new files over those already there</source>
        <translation>Die vorhandenen Dateien mit den neuen überschreiben</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Keep the files already there and write the new ones under a free name</source>
        <translation>Die vorhandenen Dateien behalten und die neuen unter einem freien Namen schreiben</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Leave these files out of the run</source>
        <translation>Diese Dateien bei der Verarbeitung auslassen</translation>
    </message>
    <message>
        <source>Write nothing</source>
        <translation>Nichts schreiben</translation>
    </message>
    <message>
        <source>A batch run is going on: choose the album when it has ended</source>
        <translation>Eine Stapelverarbeitung läuft: Wählen Sie das Album, wenn sie beendet ist</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Album verwenden</translation>
    </message>
    <message>
        <source>List the pictures of this photo album in the batch list:</source>
        <translation>Die Bilder dieses Fotoalbums in der Stapelliste aufführen:</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to list%2</source>
        <translation>Das Album „%1“ enthält kein Bild zum Auflisten%2</translation>
    </message>
    <message>
        <source>The batch list holds the picture of the album &quot;%1&quot;%2</source>
        <translation>Die Stapelliste enthält das Bild des Albums „%1“%2</translation>
    </message>
    <message numerus="yes">
        <source>The batch list holds the %n pictures of the album &quot;%1&quot;%2</source>
        <translation>
            <numerusform>Die Stapelliste enthält das %n Bild des Albums „%1“%2</numerusform>
            <numerusform>Die Stapelliste enthält die %n Bilder des Albums „%1“%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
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
        <translation>Weiß</translation>
    </message>
    <message>
        <source>HTML options</source>
        <translation>HTML-Optionen</translation>
    </message>
    <message>
        <source>Album title</source>
        <translation>Albumtitel</translation>
    </message>
    <message>
        <source>The title of the pages (and the zip file&apos;s name)</source>
        <translation>Der Titel der Seiten (und der Name der ZIP-Datei)</translation>
    </message>
    <message>
        <source>Thumbnail height</source>
        <translation>Höhe der Miniaturen</translation>
    </message>
    <message>
        <source>Height of the thumbnails in pixels (50 to 750)</source>
        <translation>Höhe der Miniaturen in Pixel (50 bis 750)</translation>
    </message>
    <message>
        <source>Thumbnail width</source>
        <translation>Breite der Miniaturen</translation>
    </message>
    <message>
        <source>Width of the thumbnails in pixels (50 to 600)</source>
        <translation>Breite der Miniaturen in Pixel (50 bis 600)</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Album style</source>
        <translation>Albumstil</translation>
    </message>
    <message>
        <source>Classic pages of thumbnail tables, or one page with a grid that fits any screen and a full-screen viewer</source>
        <translation>Klassische Seiten mit Miniaturtabellen oder eine Seite mit einem Raster, das auf jeden Bildschirm passt, und einer Vollbildansicht</translation>
    </message>
    <message>
        <source>Classic pages</source>
        <translation>Klassische Seiten</translation>
    </message>
    <message>
        <source>Modern web page</source>
        <translation>Moderne Webseite</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Album description</source>
        <translation>Albumbeschreibung</translation>
    </message>
    <message>
        <source>Text under the title of the modern page</source>
        <translation>Text unter dem Titel der modernen Seite</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Thumbnails keep the picture&apos;s proportions</source>
        <translation>Miniaturen behalten die Proportionen des Bildes</translation>
    </message>
    <message>
        <source>Maintain Picture Aspect Ratio (Height/Width)</source>
        <translation>Seitenverhältnis beibehalten (Höhe/Breite)</translation>
    </message>
    <message>
        <source>Create HTML Pages for Local or Web Use</source>
        <translation>HTML-Seiten für lokale Nutzung oder das Web erstellen</translation>
    </message>
    <message>
        <source>Create HTML pages for local or web use</source>
        <translation>HTML-Seiten für lokale Nutzung oder das Web erstellen</translation>
    </message>
    <message>
        <source>Pictures linked where they are on this computer</source>
        <translation>Bilder werden an ihrem Ort auf diesem Computer verlinkt</translation>
    </message>
    <message>
        <source>Use HTML Pages on Local Computer</source>
        <translation>HTML-Seiten auf diesem Computer verwenden</translation>
    </message>
    <message>
        <source>Pictures linked by name, beside the pages</source>
        <translation>Bilder werden über ihren Namen verlinkt und liegen neben den Seiten</translation>
    </message>
    <message>
        <source>Use HTML Pages on the Web</source>
        <translation>HTML-Seiten im Web verwenden</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Background colour of the pages</source>
        <translation>Hintergrundfarbe der Seiten</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Text colour of the pages</source>
        <translation>Textfarbe der Seiten</translation>
    </message>
    <message>
        <source>BackGround</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Pack the pages, thumbnails and pictures into a zip file</source>
        <translation>Seiten, Miniaturen und Bilder in eine ZIP-Datei packen</translation>
    </message>
    <message>
        <source>Create Zip File using Title as Name</source>
        <translation>ZIP-Datei mit dem Titel als Namen erstellen</translation>
    </message>
    <message>
        <source>Do you want to Replace HTML File - %1</source>
        <translation>Möchten Sie die HTML-Datei %1 ersetzen?</translation>
    </message>
    <message>
        <source>Cancelled: %1 made, no HTML page written</source>
        <translation>Abgebrochen: %1 erstellt, keine HTML-Seite geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail</source>
        <translation>
            <numerusform>%n Miniatur</numerusform>
            <numerusform>%n Miniaturen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails</source>
        <translation>
            <numerusform>%n Miniatur</numerusform>
            <numerusform>%n Miniaturen</numerusform>
        </translation>
    </message>
    <message>
        <source>Error Creating HTML Page - %1</source>
        <translation>Fehler beim Erstellen der HTML-Seite %1</translation>
    </message>
    <message>
        <source>%1 Pictures Added - %2   %3   of   %4 Total Files to %5 HTML Pages</source>
        <translation>%1 Bilder hinzugefügt – %2   %3   von insgesamt   %4 Dateien auf %5 HTML-Seiten</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Batch preview</source>
        <translation>Stapelvorschau</translation>
    </message>
    <message>
        <source>Batch base picture</source>
        <translation>Ausgangsbild des Stapels</translation>
    </message>
    <message>
        <source>Quick adjustments</source>
        <translation>Schnellanpassungen</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>%1 anwenden</translation>
    </message>
    <message>
        <source>Keep the %1 adjustment for the next one</source>
        <translation>Die Anpassung „%1“ für das nächste Bild beibehalten</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>BatchFiles</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>Two files of the batch would be written to the same file: %1 (from %2 and %3).</source>
        <translation>Zwei Dateien des Stapels würden in dieselbe Datei geschrieben: %1 (aus %2 und %3).</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>BoundedFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 (%2)</source>
        <translation>sie ist größer als %1 (%2)</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>es ist keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds binary data)</source>
        <translation>es ist kein Stylesheet (sie enthält Binärdaten)</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds no style rules)</source>
        <translation>es ist kein Stylesheet (sie enthält keine Stilregeln)</translation>
    </message>
</context>
<context>
    <name>CameraModuleLoader</name>
    <message>
        <source>The camera cannot be used: the module %1</source>
        <translation>Die Kamera kann nicht verwendet werden: das Modul %1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>%1: the photo catalogue is not open</source>
        <translation>%1: der Fotokatalog ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>CloudArea</name>
    <message>
        <source>Please provide a valid application ID for the Storage component</source>
        <translation>Bitte geben Sie eine gültige Anwendungs-ID für die Speicherkomponente an</translation>
    </message>
    <message>
        <source>Please provide a valid application ID for the client component</source>
        <translation>Bitte geben Sie eine gültige Anwendungs-ID für die Client-Komponente an</translation>
    </message>
    <message>
        <source>Cloud services</source>
        <translation>Cloud-Dienste</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Photo to Send</source>
        <translation>Zu sendendes Foto</translation>
    </message>
    <message>
        <source>Photo to Send name</source>
        <translation>Name des zu sendenden Fotos</translation>
    </message>
    <message>
        <source>Description of the Photo to Send</source>
        <translation>Beschreibung des zu sendenden Fotos</translation>
    </message>
    <message>
        <source>Open Photo to Send</source>
        <translation>Zu sendendes Foto öffnen</translation>
    </message>
    <message>
        <source>Open a Photo to Send</source>
        <translation>Ein zu sendendes Foto öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open a picture file</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Received Photo</source>
        <translation>Empfangenes Foto</translation>
    </message>
    <message>
        <source>Received Photo name</source>
        <translation>Name des empfangenen Fotos</translation>
    </message>
    <message>
        <source>Name of the Received Photo</source>
        <translation>Name des empfangenen Fotos</translation>
    </message>
    <message>
        <source>Download Photo Only</source>
        <translation>Nur Foto herunterladen</translation>
    </message>
    <message>
        <source>Download Selected Album</source>
        <translation>Album herunterladen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cloud transfer progress</source>
        <translation>Fortschritt der Cloud-Übertragung</translation>
    </message>
    <message>
        <source>Cancel cloud transfer</source>
        <translation>Cloud-Übertragung abbrechen</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Übertragung beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help with Cloud Services</source>
        <translation>Hilfe zu den Cloud-Diensten</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Fotoalbum</translation>
    </message>
    <message>
        <source>Add to album</source>
        <translation>Zum Album hinzufügen</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Photo Album</source>
        <translation>Das empfangene Foto zum Fotoalbum hinzufügen</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <source>Add to slide show</source>
        <translation>Zur Diashow hinzufügen</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Slide Show</source>
        <translation>Das empfangene Foto zur Diashow hinzufügen</translation>
    </message>
    <message>
        <source>Please wait: %1</source>
        <translation>Bitte warten: %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened as a picture: %2</source>
        <translation>„%1“ kann nicht als Bild geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Downloading the album %1</source>
        <translation>Album %1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture.</source>
        <translation>„%1“ ist kein Bild.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written.</source>
        <translation>„%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4; %5 could not be downloaded (%6)</source>
        <translation>%1 von %2 Fotos aus „%3“ nach %4 heruntergeladen; %5 konnten nicht heruntergeladen werden (%6)</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4</source>
        <translation>%1 von %2 Fotos aus „%3“ nach %4 heruntergeladen</translation>
    </message>
</context>
<context>
    <name>CloudCommon</name>
    <message>
        <source>%1 could not be reached. %2</source>
        <translation>%1 konnte nicht erreicht werden. %2</translation>
    </message>
    <message>
        <source>%1 refused the request: %2</source>
        <translation>%1 hat die Anfrage abgelehnt: %2</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in; please connect again.</source>
        <translation>%1 akzeptiert die gespeicherte Anmeldung nicht mehr; bitte verbinden Sie erneut.</translation>
    </message>
    <message>
        <source>The sign-in cannot listen on 127.0.0.1 port %1: %2</source>
        <translation>Die Anmeldung kann nicht auf 127.0.0.1, Port %1, warten: %2</translation>
    </message>
    <message>
        <source>You can close this page and return to Orvane.</source>
        <translation>Sie können diese Seite schließen und zu Orvane zurückkehren.</translation>
    </message>
</context>
<context>
    <name>CloudServicePanel</name>
    <message>
        <source>DisConnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Verbindung mit %1 wird hergestellt</translation>
    </message>
    <message>
        <source>Listing the %1 albums</source>
        <translation>Alben von %1 werden aufgelistet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cloud service: the account signed in</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Listing the photos of %1</source>
        <translation>Fotos von %1 werden aufgelistet</translation>
    </message>
    <message>
        <source>Loading the picture</source>
        <translation>Bild wird geladen</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 wird geladen</translation>
    </message>
    <message>
        <source>Loading the %1 feed</source>
        <translation>Feed von %1 wird geladen</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Alben</translation>
    </message>
    <message>
        <source>Opening %1 to choose photos</source>
        <translation>%1 wird zur Auswahl von Fotos geöffnet</translation>
    </message>
    <message>
        <source>Waiting for the photos chosen in %1 (choose them in your browser)</source>
        <translation>Warten auf die in %1 gewählten Fotos (wählen Sie sie in Ihrem Browser)</translation>
    </message>
    <message>
        <source>Chosen in %1</source>
        <translation>In %1 gewählt</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Wird zu %1 hochgeladen</translation>
    </message>
    <message>
        <source>Uploading the album %1 to %2</source>
        <translation>Album %1 wird zu %2 hochgeladen</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3; %4 failed</source>
        <translation>%1 Fotos aus „%2“ zu %3 hochgeladen; %4 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3</source>
        <translation>%1 Fotos aus „%2“ zu %3 hochgeladen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Google</source>
        <comment>the name of a cloud service</comment>
        <translation>Google</translation>
    </message>
    <message>
        <source>Connect to Google Photos</source>
        <translation>Mit Google Photos verbinden</translation>
    </message>
    <message>
        <source>Upload to Google Photos</source>
        <translation>Zu Google Photos hochladen</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Google Photos</source>
        <translation>Das zu sendende Foto zu Google Photos hochladen</translation>
    </message>
    <message>
        <source>Download from Google Photos</source>
        <translation>Von Google Photos herunterladen</translation>
    </message>
    <message>
        <source>Download Photo or Album from Google Photos</source>
        <translation>Foto oder Album von Google Photos herunterladen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Choose photos in Google Photos</source>
        <translation>Fotos in Google Photos auswählen</translation>
    </message>
    <message>
        <source>Choose photos of your Google Photos library in the web browser</source>
        <translation>Fotos Ihrer Google-Photos-Mediathek im Webbrowser auswählen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Google Photos albums</source>
        <translation>Alben in Google Photos</translation>
    </message>
    <message>
        <source>Google Photos photos</source>
        <translation>Fotos in Google Photos</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to Google Plus Photos.</source>
        <translation>%1 wurde zu Google Plus Photos hochgeladen.</translation>
    </message>
    <message>
        <source>Save Photo from Google Photos</source>
        <translation>Foto aus Google Photos speichern</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to Google Photos ?</source>
        <translation>Möchten Sie das Fotoalbum „%1“ zu Google Photos hochladen?</translation>
    </message>
    <message>
        <source>flickr</source>
        <comment>the name of a cloud service</comment>
        <translation>flickr</translation>
    </message>
    <message>
        <source>Connect to flickr</source>
        <translation>Mit flickr verbinden</translation>
    </message>
    <message>
        <source>Upload to flickr</source>
        <translation>Zu flickr hochladen</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to the selected set</source>
        <translation>Das zu sendende Foto in das gewählte Set hochladen</translation>
    </message>
    <message>
        <source>Download from flickr</source>
        <translation>Von flickr herunterladen</translation>
    </message>
    <message>
        <source>Download Photo or Set from flickr</source>
        <translation>Foto oder Set von flickr herunterladen</translation>
    </message>
    <message>
        <source>Flickr albums</source>
        <translation>Alben in Flickr</translation>
    </message>
    <message>
        <source>Flickr photos</source>
        <translation>Fotos in Flickr</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>a flickr photo set</comment>
        <translation>Set</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to flickr.</source>
        <translation>%1 wurde zu flickr hochgeladen.</translation>
    </message>
    <message>
        <source>Save Photo from Social Network</source>
        <translation>Foto aus sozialem Netzwerk speichern</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to flickr Photos ?</source>
        <translation>Möchten Sie das Fotoalbum „%1“ zu flickr hochladen?</translation>
    </message>
    <message>
        <source>Facebook</source>
        <comment>the name of a cloud service</comment>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Connect to Facebook</source>
        <translation>Mit Facebook verbinden</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Zu Facebook hochladen</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Facebook</source>
        <translation>Das zu sendende Foto zu Facebook hochladen</translation>
    </message>
    <message>
        <source>Download from Facebook</source>
        <translation>Von Facebook herunterladen</translation>
    </message>
    <message>
        <source>Download Photo or Album from Facebook</source>
        <translation>Foto oder Album von Facebook herunterladen</translation>
    </message>
    <message>
        <source>Load Feed</source>
        <translation>Feed laden</translation>
    </message>
    <message>
        <source>Facebook feed or albums</source>
        <translation>Facebook-Feed oder -Alben</translation>
    </message>
    <message>
        <source>Show the Feed or the Albums</source>
        <translation>Feed oder Alben zeigen</translation>
    </message>
    <message>
        <source>Facebook albums</source>
        <translation>Facebook-Alben</translation>
    </message>
    <message>
        <source>Facebook photos</source>
        <translation>Facebook-Fotos</translation>
    </message>
    <message>
        <source>Facebook feed</source>
        <translation>Facebook-Feed</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>Gefällt mir</translation>
    </message>
    <message>
        <source>From</source>
        <comment>who wrote a feed entry</comment>
        <translation>Von</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to facebook.</source>
        <translation>%1 wurde zu Facebook hochgeladen.</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to FaceBook Photo Album ?</source>
        <translation>Möchten Sie das Fotoalbum „%1“ in ein Facebook-Fotoalbum hochladen?</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Connect to Dropbox</source>
        <translation>Mit Dropbox verbinden</translation>
    </message>
    <message>
        <source>Connect to DropBox</source>
        <translation>Mit Dropbox verbinden</translation>
    </message>
    <message>
        <source>Upload to Dropbox</source>
        <translation>Zu Dropbox hochladen</translation>
    </message>
    <message>
        <source>Upload Files to the selected folder</source>
        <translation>Dateien in den gewählten Ordner hochladen</translation>
    </message>
    <message>
        <source>Download from Dropbox</source>
        <translation>Von Dropbox herunterladen</translation>
    </message>
    <message>
        <source>Download the selected File</source>
        <translation>Gewählte Datei herunterladen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>New Dropbox folder</source>
        <translation>Neuer Dropbox-Ordner</translation>
    </message>
    <message>
        <source>Create a new Folder</source>
        <translation>Neuen Ordner anlegen</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>Authorize</source>
        <translation>Autorisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stop waiting for the sign-in</source>
        <translation>Nicht länger auf die Anmeldung warten</translation>
    </message>
    <message>
        <source>%1 Another program may be using it; close it and connect again.</source>
        <comment>%1: why the port cannot be opened</comment>
        <translation>%1 Vielleicht belegt ein anderes Programm den Port; schließen Sie es und verbinden Sie erneut.</translation>
    </message>
    <message>
        <source>Starting the %1 sign-in</source>
        <translation>Anmeldung bei %1 wird gestartet</translation>
    </message>
    <message>
        <source>Sign in to %1 in your web browser and allow Orvane to use your photos. This window closes when %1 answers.

If no browser page opened, open this address:
%2</source>
        <translation>Melden Sie sich in Ihrem Webbrowser bei %1 an und erlauben Sie Orvane, Ihre Fotos zu verwenden. Dieses Fenster schließt sich, sobald %1 antwortet.

Falls sich keine Browserseite geöffnet hat, öffnen Sie diese Adresse:
%2</translation>
    </message>
    <message>
        <source>The sign-in to %1 was declined; Orvane was not allowed to use the account.</source>
        <translation>Die Anmeldung bei %1 wurde abgelehnt; Orvane darf das Konto nicht verwenden.</translation>
    </message>
    <message>
        <source>The sign-in to %1 was not completed; please connect again.</source>
        <translation>Die Anmeldung bei %1 wurde nicht abgeschlossen; bitte verbinden Sie erneut.</translation>
    </message>
    <message>
        <source>Signing in to %1</source>
        <translation>Anmeldung bei %1</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>cannot start the AVIF decoder</source>
        <translation>der AVIF-Decoder kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>the picture is too large (%1)</source>
        <translation>das Bild ist zu groß (%1)</translation>
    </message>
    <message>
        <source>not a readable AVIF picture</source>
        <translation>kein lesbares AVIF-Bild</translation>
    </message>
    <message>
        <source>not a readable AVIF picture (%1%2)</source>
        <translation>kein lesbares AVIF-Bild (%1%2)</translation>
    </message>
    <message>
        <source>the AVIF picture is damaged (%1)</source>
        <translation>das AVIF-Bild ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>nicht genug Arbeitsspeicher für das Bild</translation>
    </message>
    <message>
        <source>the AVIF picture cannot be converted (%1)</source>
        <translation>das AVIF-Bild kann nicht umgewandelt werden (%1)</translation>
    </message>
    <message>
        <source>cannot start the AVIF encoder</source>
        <translation>der AVIF-Encoder kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>the AVIF encoder failed (%1)</source>
        <translation>der AVIF-Encoder ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>camera RAW pictures cannot be written: save the picture as JPEG, PNG, TIFF or another picture format</source>
        <translation>Kamera-RAW-Bilder können nicht geschrieben werden: Speichern Sie das Bild als JPEG, PNG, TIFF oder in einem anderen Bildformat</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>no decoder for this format</source>
        <translation>kein Decoder für dieses Format</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>not a known picture format</source>
        <translation>kein bekanntes Bildformat</translation>
    </message>
    <message>
        <source>empty thumbnail box</source>
        <translation>leerer Rahmen für die Miniatur</translation>
    </message>
    <message>
        <source>not a readable picture</source>
        <translation>kein lesbares Bild</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>es gibt kein Bild zum Schreiben</translation>
    </message>
    <message>
        <source>no codec writes this format</source>
        <translation>kein Codec schreibt dieses Format</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>der Dateiname hat keine Endung</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>kein Codec schreibt die Endung %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>damaged: only part could be read</source>
        <translation>beschädigt: nur ein Teil konnte gelesen werden</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>das Lesen wurde abgebrochen</translation>
    </message>
    <message>
        <source>the picture could not be decoded</source>
        <translation>das Bild konnte nicht dekodiert werden</translation>
    </message>
    <message>
        <source>the picture is damaged: nothing of it could be read</source>
        <translation>das Bild ist beschädigt: nichts davon konnte gelesen werden</translation>
    </message>
    <message>
        <source>cannot start the HEIF decoder</source>
        <translation>der HEIF-Decoder kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>not a readable HEIF picture (%1)</source>
        <translation>kein lesbares HEIF-Bild (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (%1)</source>
        <translation>das HEIF-Bild ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged</source>
        <translation>das HEIF-Bild ist beschädigt</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (a tile of its grid cannot be read)</source>
        <translation>das HEIF-Bild ist beschädigt (eine Kachel seines Rasters kann nicht gelesen werden)</translation>
    </message>
    <message>
        <source>no HEIC encoder is installed (%1)</source>
        <translation>es ist kein HEIC-Encoder installiert (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder failed (%1)</source>
        <translation>der HEIC-Encoder ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder cannot hold a picture of %1 x %2 pixels: choose another format</source>
        <translation>der HEIC-Encoder kann kein Bild mit %1 × %2 Pixeln aufnehmen: Wählen Sie ein anderes Format</translation>
    </message>
    <message>
        <source>not a readable JPEG 2000 picture</source>
        <translation>kein lesbares JPEG-2000-Bild</translation>
    </message>
    <message>
        <source>not a JPEG 2000 picture</source>
        <translation>kein JPEG-2000-Bild</translation>
    </message>
    <message>
        <source>cannot start the JPEG 2000 decoder</source>
        <translation>der JPEG-2000-Decoder kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 in %3 components)</source>
        <translation>das Bild ist zu groß (%1 × %2 in %3 Komponenten)</translation>
    </message>
    <message>
        <source>unsupported JPEG 2000 component layout</source>
        <translation>nicht unterstützte Komponentenanordnung in JPEG 2000</translation>
    </message>
    <message>
        <source>the JPEG 2000 data is damaged</source>
        <translation>die JPEG-2000-Daten sind beschädigt</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG 2000 picture</source>
        <translation>nicht genug Arbeitsspeicher für das JPEG-2000-Bild</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000</source>
        <translation>JPEG 2000 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000: %1</source>
        <translation>JPEG 2000 kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>not a readable JPEG picture: %1</source>
        <translation>kein lesbares JPEG-Bild: %1</translation>
    </message>
    <message>
        <source>cannot read the file again</source>
        <translation>die Datei kann nicht erneut gelesen werden</translation>
    </message>
    <message>
        <source>not a readable JPEG XL picture</source>
        <translation>kein lesbares JPEG-XL-Bild</translation>
    </message>
    <message>
        <source>cannot start the JPEG XL decoder</source>
        <translation>der JPEG-XL-Decoder kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>the JPEG XL picture is damaged</source>
        <translation>das JPEG-XL-Bild ist beschädigt</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed (%1)</source>
        <translation>der JPEG-XL-Encoder ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>not a JPEG XR picture</source>
        <translation>kein JPEG-XR-Bild</translation>
    </message>
    <message>
        <source>cannot start the JPEG XR decoder</source>
        <translation>der JPEG-XR-Decoder kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>not a readable JPEG XR picture</source>
        <translation>kein lesbares JPEG-XR-Bild</translation>
    </message>
    <message>
        <source>unsupported JPEG XR pixel format</source>
        <translation>nicht unterstütztes JPEG-XR-Pixelformat</translation>
    </message>
    <message>
        <source>the JPEG XR data is damaged or uses an unsupported pixel format</source>
        <translation>die JPEG-XR-Daten sind beschädigt oder verwenden ein nicht unterstütztes Pixelformat</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG XR picture</source>
        <translation>nicht genug Arbeitsspeicher für das JPEG-XR-Bild</translation>
    </message>
    <message>
        <source>cannot write JPEG XR</source>
        <translation>JPEG XR kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no ImageMagick decoder for this format</source>
        <translation>kein ImageMagick-Decoder für dieses Format</translation>
    </message>
    <message>
        <source>not a readable %1 picture: %2</source>
        <translation>kein lesbares %1-Bild: %2</translation>
    </message>
    <message>
        <source>the picture is too large for ImageMagick on this system (%1 x %2; its policy allows at most %3 x %4 and %5 megapixels)</source>
        <translation>das Bild ist zu groß für ImageMagick auf diesem System (%1 × %2; seine Richtlinie erlaubt höchstens %3 × %4 und %5 Megapixel)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>this build cannot read or write %1 pictures</source>
        <translation>diese Version kann keine %1-Bilder lesen oder schreiben</translation>
    </message>
    <message>
        <source>cannot read or write %1 pictures: the module %2</source>
        <translation>%1-Bilder können nicht gelesen oder geschrieben werden: das Modul %2</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>das Bild hat keine Größe</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2; at most %3 x %4 and %5 megapixels)</source>
        <translation>das Bild ist zu groß (%1 × %2; höchstens %3 × %4 und %5 Megapixel)</translation>
    </message>
    <message>
        <source>not a readable PNG picture</source>
        <translation>kein lesbares PNG-Bild</translation>
    </message>
    <message>
        <source>no Qt decoder for this format</source>
        <translation>kein Qt-Decoder für dieses Format</translation>
    </message>
    <message>
        <source>not a %1 picture</source>
        <translation>kein %1-Bild</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture</source>
        <translation>kein lesbares Kamera-RAW-Bild</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture (%1)</source>
        <translation>kein lesbares Kamera-RAW-Bild (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture is damaged (%1)</source>
        <translation>das Kamera-RAW-Bild ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture cannot be developed (%1)</source>
        <translation>das Kamera-RAW-Bild kann nicht entwickelt werden (%1)</translation>
    </message>
    <message>
        <source>not a readable WebP picture</source>
        <translation>kein lesbares WebP-Bild</translation>
    </message>
    <message>
        <source>cannot start the WebP decoder</source>
        <translation>der WebP-Decoder kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>the WebP animation is damaged: its first frame cannot be read</source>
        <translation>die WebP-Animation ist beschädigt: ihr erstes Bild kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the WebP picture is damaged (libwebp error %1)</source>
        <translation>das WebP-Bild ist beschädigt (libwebp-Fehler %1)</translation>
    </message>
    <message>
        <source>WebP holds at most %1 x %1 pixels: choose another format</source>
        <translation>WebP fasst höchstens %1 × %1 Pixel: Wählen Sie ein anderes Format</translation>
    </message>
    <message>
        <source>cannot start the WebP encoder</source>
        <translation>der WebP-Encoder kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>the WebP encoder failed (libwebp error %1)</source>
        <translation>der WebP-Encoder ist fehlgeschlagen (libwebp-Fehler %1)</translation>
    </message>
    <message>
        <source>WMF holds pictures up to 32767 pixels a side</source>
        <translation>WMF fasst Bilder bis 32767 Pixel Seitenlänge</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>More...</source>
        <translation>Weitere...</translation>
    </message>
    <message>
        <source>More colours</source>
        <translation>Weitere Farben</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>ColourLabel</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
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
    <name>DropboxClient</name>
    <message>
        <source>Dropbox opened no upload session.</source>
        <translation>Dropbox hat keine Upload-Sitzung geöffnet.</translation>
    </message>
</context>
<context>
    <name>DropboxFiles</name>
    <message>
        <source>Dropbox files</source>
        <translation>Dropbox-Dateien</translation>
    </message>
    <message>
        <source>Dropbox item details</source>
        <translation>Details zum Dropbox-Eintrag</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Dropbox transfer progress</source>
        <translation>Fortschritt der Dropbox-Übertragung</translation>
    </message>
    <message>
        <source>Dropbox preview</source>
        <translation>Dropbox-Vorschau</translation>
    </message>
    <message>
        <source>Listing the Dropbox files</source>
        <translation>Dropbox-Dateien werden aufgelistet</translation>
    </message>
    <message>
        <source>Dropbox of %1: %2 MB of %3 MB used</source>
        <translation>Dropbox von %1: %2 MB von %3 MB belegt</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 wird geladen</translation>
    </message>
    <message>
        <source>Upload to DropBox</source>
        <translation>Zu Dropbox hochladen</translation>
    </message>
    <message>
        <source>Uploading to Dropbox</source>
        <translation>Wird zu Dropbox hochgeladen</translation>
    </message>
    <message>
        <source>Uploading File - %1</source>
        <translation>Datei wird hochgeladen: %1</translation>
    </message>
    <message>
        <source>%1 of %2 uploaded</source>
        <translation>%1 von %2 hochgeladen</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Save File from DropBox</source>
        <translation>Datei aus Dropbox speichern</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>File %1 downloaded</source>
        <translation>Datei %1 heruntergeladen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name for new folder</source>
        <translation>Name des neuen Ordners</translation>
    </message>
    <message>
        <source>Making the folder %1</source>
        <translation>Ordner %1 wird angelegt</translation>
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
        <translation>Montage</translation>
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
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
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
        <source>Cannot load &quot;%1&quot;.</source>
        <translation>„%1“ kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: not a picture</source>
        <translation>„%1“ kann nicht geladen werden: kein Bild</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot; was cancelled</source>
        <translation>Öffnen von „%1“ wurde abgebrochen</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>nicht genug Arbeitsspeicher für das Bild</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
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
        <source>&quot;%1&quot; was saved. %2</source>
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
        <translation>Größe</translation>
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
    <name>ExportVideoDialog</name>
    <message>
        <source>MP4 (H.264 + AAC), plays everywhere</source>
        <translation>MP4 (H.264 + AAC), überall abspielbar</translation>
    </message>
    <message>
        <source>WebM (VP9 + Opus), for the web</source>
        <translation>WebM (VP9 + Opus), für das Web</translation>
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
        <translation>Video exportieren – %1</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Video exportieren</translation>
    </message>
    <message>
        <source>Saves the slide show %1 as a video file</source>
        <translation>Speichert die Diashow %1 als Videodatei</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Videogröße</translation>
    </message>
    <message>
        <source>Width and height of the video in pixels</source>
        <translation>Breite und Höhe des Videos in Pixel</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>width x height in pixels</comment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Frames per second of the video</source>
        <translation>Bilder pro Sekunde des Videos</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>&amp;Frame rate:</source>
        <translation>&amp;Bildrate:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>The video&apos;s file format and codecs</source>
        <translation>Dateiformat und Codecs des Videos</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>0 to 100: higher gives a sharper picture and a larger file</source>
        <translation>0 bis 100: höher ergibt ein schärferes Bild und eine größere Datei</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualität:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Where the video is saved</source>
        <translation>Wo das Video gespeichert wird</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Choose where the video is saved</source>
        <translation>Speicherort des Videos wählen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Exportfortschritt</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Export status</source>
        <translation>Exportstatus</translation>
    </message>
    <message>
        <source>%1 pictures, %2 long.</source>
        <translation>%1 Bilder, Dauer %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Write the video file</source>
        <translation>Videodatei schreiben</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop the export; no file is left behind</source>
        <translation>Export abbrechen; es bleibt keine Datei zurück</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Videodateien</translation>
    </message>
    <message>
        <source>Enter the name of the video file to write.</source>
        <translation>Geben Sie den Namen der zu schreibenden Videodatei ein.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another place with Browse.</source>
        <translation>Der Ordner %1 existiert nicht. Wählen Sie mit „Durchsuchen“ einen anderen Ort.</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name.</source>
        <translation>%1 ist ein Ordner. Geben Sie einen Dateinamen ein.</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg cannot write this format (it lacks %1). Choose another format.</source>
        <translation>FFmpeg auf diesem Computer kann dieses Format nicht schreiben (es fehlt %1). Wählen Sie ein anderes Format.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Time left: being worked out</source>
        <translation>Restzeit: wird berechnet</translation>
    </message>
    <message>
        <source>Writing %1 ...</source>
        <translation>%1 wird geschrieben ...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (%3%)</source>
        <translation>Bild %1 von %2 (%3 %)</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Restzeit: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <translation>%1 gespeichert (%2).</translation>
    </message>
    <message>
        <source>Passed over because they cannot be read: %1.</source>
        <translation>Übergangen, weil nicht lesbar: %1.</translation>
    </message>
    <message>
        <source>Cancelled. No video file was written.</source>
        <translation>Abgebrochen. Es wurde keine Videodatei geschrieben.</translation>
    </message>
    <message>
        <source>The video could not be written: %1</source>
        <translation>Das Video konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>FacebookClient</name>
    <message>
        <source>Facebook no longer lets programs upload photos or create albums on your profile. Please upload the photo on facebook.com or in the Facebook app.</source>
        <translation>Facebook erlaubt Programmen nicht mehr, Fotos in Ihr Profil hochzuladen oder Alben anzulegen. Bitte laden Sie das Foto auf facebook.com oder in der Facebook-App hoch.</translation>
    </message>
</context>
<context>
    <name>FfmpegVideoWriter</name>
    <message>
        <source>The encoder refused a frame</source>
        <translation>Der Encoder hat ein Bild abgelehnt</translation>
    </message>
    <message>
        <source>The encoder failed</source>
        <translation>Der Encoder ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The video file cannot be written</source>
        <translation>Die Videodatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>This FFmpeg has no %1 encoder</source>
        <translation>Dieses FFmpeg hat keinen %1-Encoder</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>The %1 encoder cannot start</source>
        <translation>Der %1-Encoder kann nicht starten</translation>
    </message>
    <message>
        <source>No colour conversion to the video&apos;s format</source>
        <translation>Keine Farbumwandlung in das Format des Videos</translation>
    </message>
    <message>
        <source>The sound encoder takes no sample format we can give</source>
        <translation>Der Audio-Encoder akzeptiert kein Sample-Format, das wir liefern können</translation>
    </message>
    <message>
        <source>The video&apos;s width and height must be even and at least 16</source>
        <translation>Breite und Höhe des Videos müssen gerade und mindestens 16 sein</translation>
    </message>
    <message>
        <source>The frame rate must be 1 to 120</source>
        <translation>Die Bildrate muss zwischen 1 und 120 liegen</translation>
    </message>
    <message>
        <source>No %1 writer in this FFmpeg</source>
        <translation>Kein %1-Writer in diesem FFmpeg</translation>
    </message>
    <message>
        <source>The video file cannot be made</source>
        <translation>Die Videodatei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The video file cannot be started</source>
        <translation>Die Videodatei kann nicht begonnen werden</translation>
    </message>
    <message>
        <source>The video is not open</source>
        <translation>Das Video ist nicht geöffnet</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>Das Video hat keine Tonspur</translation>
    </message>
    <message>
        <source>The video file cannot be finished</source>
        <translation>Die Videodatei kann nicht abgeschlossen werden</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>JPEG and JPEG2000 (JPG, JP2 and J2K)</source>
        <translation>JPEG und JPEG 2000 (JPG, JP2 und J2K)</translation>
    </message>
    <message>
        <source>TIFF Formats</source>
        <translation>TIFF-Formate</translation>
    </message>
    <message>
        <source>BMP Formats</source>
        <translation>BMP-Formate</translation>
    </message>
    <message>
        <source>Icons and Cursors</source>
        <translation>Symbole und Mauszeiger</translation>
    </message>
    <message>
        <source>Portable Network Graphics Format</source>
        <translation>PNG-Format (Portable Network Graphics)</translation>
    </message>
    <message>
        <source>PhotoShop Format (PSD) and TGA</source>
        <translation>Photoshop-Format (PSD) und TGA</translation>
    </message>
    <message>
        <source>Microsoft Media Format (WMF)</source>
        <translation>Microsoft-Media-Format (WMF)</translation>
    </message>
    <message>
        <source>Graphic Interchange Format (GIF)</source>
        <translation>GIF-Format (Graphics Interchange Format)</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Alle Bilddateien</translation>
    </message>
    <message>
        <source>WebP Format</source>
        <translation>WebP-Format</translation>
    </message>
    <message>
        <source>AVIF, HEIC and JPEG XL</source>
        <translation>AVIF, HEIC und JPEG XL</translation>
    </message>
    <message>
        <source>Camera RAW (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</source>
        <translation>Kamera-RAW (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Any date</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Words of the caption, tags, file name, camera or album names; the start of a word is enough</source>
        <translation>Wörter aus Beschriftung, Schlagwörtern, Dateiname, Kamera oder Albumnamen; der Wortanfang genügt</translation>
    </message>
    <message>
        <source>Search pictures…</source>
        <translation>Bilder suchen…</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Suchen in</translation>
    </message>
    <message>
        <source>Narrow the folder shown, or search every picture of the library</source>
        <translation>Den gezeigten Ordner eingrenzen oder alle Bilder der Bibliothek durchsuchen</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Dieser Ordner</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>Minimum rating</source>
        <translation>Mindestbewertung</translation>
    </message>
    <message>
        <source>Pictures with at least this many stars</source>
        <translation>Bilder mit mindestens so vielen Sternen</translation>
    </message>
    <message>
        <source>Any rating</source>
        <translation>Jede Bewertung</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <comment>a number of stars</comment>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <source>Colour label</source>
        <translation>Farbmarkierung</translation>
    </message>
    <message>
        <source>Pictures with this colour label</source>
        <translation>Bilder mit dieser Farbmarkierung</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>Jede Farbe</translation>
    </message>
    <message>
        <source>Pick state</source>
        <translation>Auswahlstatus</translation>
    </message>
    <message>
        <source>Picked, rejected or unmarked pictures</source>
        <translation>Ausgewählte, verworfene oder nicht markierte Bilder</translation>
    </message>
    <message>
        <source>Picked or not</source>
        <translation>Jeder Status</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Verworfen</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Nicht markiert</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Schlagwort</translation>
    </message>
    <message>
        <source>The tag chosen in the tag tree; click to stop filtering by it</source>
        <translation>Das im Schlagwortbaum gewählte Schlagwort; klicken, um nicht mehr danach zu filtern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Show the whole folder again</source>
        <translation>Wieder den ganzen Ordner zeigen</translation>
    </message>
    <message>
        <source>Save as smart album…</source>
        <translation>Suche speichern…</translation>
    </message>
    <message>
        <source>Save as smart album</source>
        <translation>Suche als intelligentes Album speichern</translation>
    </message>
    <message>
        <source>Keep this search under a name in the Organize tab; it lists what matches each time it is opened</source>
        <translation>Diese Suche unter einem Namen auf der Registerkarte „Organisieren“ speichern; sie listet bei jedem Öffnen auf, was passt</translation>
    </message>
    <message>
        <source>Taken from</source>
        <translation>Aufgenommen ab</translation>
    </message>
    <message>
        <source>Taken on or after this day</source>
        <translation>An oder nach diesem Tag aufgenommen</translation>
    </message>
    <message>
        <source>Taken until</source>
        <translation>Aufgenommen bis</translation>
    </message>
    <message>
        <source>Taken on or before this day</source>
        <translation>An oder vor diesem Tag aufgenommen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>A part of the camera&apos;s make or model</source>
        <translation>Ein Teil von Hersteller oder Modell der Kamera</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>Pictures of this file format</source>
        <translation>Bilder in diesem Dateiformat</translation>
    </message>
    <message>
        <source>Any format</source>
        <translation>Jedes Format</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Pictures with or without a GPS position</source>
        <translation>Bilder mit oder ohne GPS-Position</translation>
    </message>
    <message>
        <source>With or without position</source>
        <translation>Mit oder ohne Position</translation>
    </message>
    <message>
        <source>With position</source>
        <translation>Mit Position</translation>
    </message>
    <message>
        <source>Without position</source>
        <translation>Ohne Position</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Schlagwortbaum</translation>
    </message>
    <message>
        <source>Show or hide the tag tree</source>
        <translation>Schlagwortbaum ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Show or hide the timeline</source>
        <translation>Zeitleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Tag: %1 ✕</source>
        <translation>Schlagwort: %1 ✕</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Schlagwort %1</translation>
    </message>
    <message>
        <source>Search problem</source>
        <translation>Problem bei der Suche</translation>
    </message>
</context>
<context>
    <name>FilterCategory</name>
    <message>
        <source>Transition</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>ColorAdjust</source>
        <translation>Farbkorrektur</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Überlagerung</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Verzerrung</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generator</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Kacheln</translation>
    </message>
</context>
<context>
    <name>FilterDescription</name>
    <message>
        <source>The picture to filter</source>
        <translation>Das zu filternde Bild</translation>
    </message>
    <message>
        <source>The second picture</source>
        <translation>Das zweite Bild</translation>
    </message>
    <message>
        <source>How far the transition has gone, in per cent</source>
        <translation>Wie weit der Übergang fortgeschritten ist, in Prozent</translation>
    </message>
    <message>
        <source>Centre of the effect</source>
        <translation>Mittelpunkt des Effekts</translation>
    </message>
    <message>
        <source>Width to height ratio of the effect&apos;s circle</source>
        <translation>Verhältnis von Breite zu Höhe des Effektkreises</translation>
    </message>
    <message>
        <source>Seed of the random pattern</source>
        <translation>Startwert des Zufallsmusters</translation>
    </message>
    <message>
        <source>Averages every pixel with its square neighbourhood</source>
        <translation>Mittelt jedes Pixel mit seiner quadratischen Umgebung</translation>
    </message>
    <message>
        <source>Size of the box (2 pixels per unit)</source>
        <translation>Größe des Quadrats (2 Pixel pro Einheit)</translation>
    </message>
    <message>
        <source>Smears the picture along a direction, as in a moving camera</source>
        <translation>Verwischt das Bild in eine Richtung, wie bei einer bewegten Kamera</translation>
    </message>
    <message>
        <source>Direction of the blur in degrees</source>
        <translation>Richtung der Unschärfe in Grad</translation>
    </message>
    <message>
        <source>Length of the blur in pixels</source>
        <translation>Länge der Unschärfe in Pixel</translation>
    </message>
    <message>
        <source>Soft blur with a bell-shaped falloff</source>
        <translation>Weiche Unschärfe mit glockenförmigem Verlauf</translation>
    </message>
    <message>
        <source>Radius (standard deviation) in pixels</source>
        <translation>Radius (Standardabweichung) in Pixel</translation>
    </message>
    <message>
        <source>Zoom blur towards a centre</source>
        <translation>Zoom-Unschärfe zu einem Mittelpunkt hin</translation>
    </message>
    <message>
        <source>Strength of the zoom</source>
        <translation>Stärke des Zooms</translation>
    </message>
    <message>
        <source>Makes one colour transparent</source>
        <translation>Macht eine Farbe transparent</translation>
    </message>
    <message>
        <source>The colour that becomes transparent</source>
        <translation>Die Farbe, die transparent wird</translation>
    </message>
    <message>
        <source>How far a colour may be from the key</source>
        <translation>Wie weit eine Farbe von der Schlüsselfarbe abweichen darf</translation>
    </message>
    <message>
        <source>Negative of the picture</source>
        <translation>Negativ des Bildes</translation>
    </message>
    <message>
        <source>Turns brightness into opacity (of Second when given)</source>
        <translation>Macht Helligkeit zu Deckkraft (des zweiten Bildes, falls angegeben)</translation>
    </message>
    <message>
        <source>Optional mask picture</source>
        <translation>Optionales Maskenbild</translation>
    </message>
    <message>
        <source>Grey tones only</source>
        <translation>Nur Grautöne</translation>
    </message>
    <message>
        <source>Makes the bright parts glow</source>
        <translation>Lässt die hellen Bereiche leuchten</translation>
    </message>
    <message>
        <source>Strength of the glow</source>
        <translation>Stärke des Leuchtens</translation>
    </message>
    <message>
        <source>Strength of the picture</source>
        <translation>Stärke des Bildes</translation>
    </message>
    <message>
        <source>Colour saturation of the glow</source>
        <translation>Farbsättigung des Leuchtens</translation>
    </message>
    <message>
        <source>Colour saturation of the picture</source>
        <translation>Farbsättigung des Bildes</translation>
    </message>
    <message>
        <source>Brightness and contrast</source>
        <translation>Helligkeit und Kontrast</translation>
    </message>
    <message>
        <source>Added brightness</source>
        <translation>Zusätzliche Helligkeit</translation>
    </message>
    <message>
        <source>Contrast factor (1 = unchanged)</source>
        <translation>Kontrastfaktor (1 = unverändert)</translation>
    </message>
    <message>
        <source>Deepens the dark parts</source>
        <translation>Vertieft die dunklen Bereiche</translation>
    </message>
    <message>
        <source>Strength of the gloom</source>
        <translation>Stärke der Verdüsterung</translation>
    </message>
    <message>
        <source>Colour saturation of the gloom</source>
        <translation>Farbsättigung der Verdüsterung</translation>
    </message>
    <message>
        <source>Turns all hues around the colour wheel</source>
        <translation>Dreht alle Farbtöne auf dem Farbkreis</translation>
    </message>
    <message>
        <source>Hue shift (1 = half a turn)</source>
        <translation>Farbtonverschiebung (1 = halbe Drehung)</translation>
    </message>
    <message>
        <source>Draws Target over the picture</source>
        <translation>Zeichnet das Ziel über das Bild</translation>
    </message>
    <message>
        <source>Swirl in rings turning in alternate directions</source>
        <translation>Strudel in Ringen, die sich abwechselnd in entgegengesetzte Richtungen drehen</translation>
    </message>
    <message>
        <source>Number of rings</source>
        <translation>Anzahl der Ringe</translation>
    </message>
    <message>
        <source>Turn of each ring (radians)</source>
        <translation>Drehung jedes Rings (Bogenmaß)</translation>
    </message>
    <message>
        <source>Horizontal light bands</source>
        <translation>Waagerechte helle Streifen</translation>
    </message>
    <message>
        <source>Number of bands over the picture height</source>
        <translation>Anzahl der Streifen über die Bildhöhe</translation>
    </message>
    <message>
        <source>Contrast of the bands</source>
        <translation>Kontrast der Streifen</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Radius of the lens in pixels</source>
        <translation>Radius der Linse in Pixel</translation>
    </message>
    <message>
        <source>Enlargement inside the lens</source>
        <translation>Vergrößerung in der Linse</translation>
    </message>
    <message>
        <source>Pulls the picture towards the centre</source>
        <translation>Zieht das Bild zur Mitte hin zusammen</translation>
    </message>
    <message>
        <source>Radius of the pinch in pixels</source>
        <translation>Radius der Einschnürung in Pixel</translation>
    </message>
    <message>
        <source>Strength of the pinch</source>
        <translation>Stärke der Einschnürung</translation>
    </message>
    <message>
        <source>Rings as on water</source>
        <translation>Ringe wie auf Wasser</translation>
    </message>
    <message>
        <source>Height of the ripples in pixels</source>
        <translation>Höhe der Wellen in Pixel</translation>
    </message>
    <message>
        <source>Ripples per 100 pixels</source>
        <translation>Wellen pro 100 Pixel</translation>
    </message>
    <message>
        <source>Shift of the ripples</source>
        <translation>Verschiebung der Wellen</translation>
    </message>
    <message>
        <source>Magnifying glass with a soft rim</source>
        <translation>Lupe mit weichem Rand</translation>
    </message>
    <message>
        <source>Radius of the full enlargement in pixels</source>
        <translation>Radius der vollen Vergrößerung in Pixel</translation>
    </message>
    <message>
        <source>Radius where the lens ends in pixels</source>
        <translation>Radius, an dem die Linse endet, in Pixel</translation>
    </message>
    <message>
        <source>Whirls the picture around a centre</source>
        <translation>Wirbelt das Bild um einen Mittelpunkt</translation>
    </message>
    <message>
        <source>Turn at the centre (radians)</source>
        <translation>Drehung in der Mitte (Bogenmaß)</translation>
    </message>
    <message>
        <source>Waves across the picture</source>
        <translation>Wellen über das Bild</translation>
    </message>
    <message>
        <source>Phase of the waves</source>
        <translation>Phase der Wellen</translation>
    </message>
    <message>
        <source>Length of a wave in pixels</source>
        <translation>Länge einer Welle in Pixel</translation>
    </message>
    <message>
        <source>Bends the left and right sides along two curves</source>
        <translation>Biegt die linke und rechte Seite entlang zweier Kurven</translation>
    </message>
    <message>
        <source>Top end of the left curve</source>
        <translation>Oberes Ende der linken Kurve</translation>
    </message>
    <message>
        <source>First control of the left curve</source>
        <translation>Erster Kontrollpunkt der linken Kurve</translation>
    </message>
    <message>
        <source>Second control of the left curve</source>
        <translation>Zweiter Kontrollpunkt der linken Kurve</translation>
    </message>
    <message>
        <source>Bottom end of the left curve</source>
        <translation>Unteres Ende der linken Kurve</translation>
    </message>
    <message>
        <source>Top end of the right curve</source>
        <translation>Oberes Ende der rechten Kurve</translation>
    </message>
    <message>
        <source>First control of the right curve</source>
        <translation>Erster Kontrollpunkt der rechten Kurve</translation>
    </message>
    <message>
        <source>Second control of the right curve</source>
        <translation>Zweiter Kontrollpunkt der rechten Kurve</translation>
    </message>
    <message>
        <source>Bottom end of the right curve</source>
        <translation>Unteres Ende der rechten Kurve</translation>
    </message>
    <message>
        <source>Fills the picture with a colour</source>
        <translation>Füllt das Bild mit einer Farbe</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Paints the picture&apos;s shape in one colour, keeping its transparency</source>
        <translation>Malt die Form des Bildes in einer Farbe und behält seine Transparenz</translation>
    </message>
    <message>
        <source>Turns and scales the picture about a centre</source>
        <translation>Dreht und skaliert das Bild um einen Mittelpunkt</translation>
    </message>
    <message>
        <source>Turn in degrees (clockwise)</source>
        <translation>Drehung in Grad (im Uhrzeigersinn)</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Skalierungsfaktor</translation>
    </message>
    <message>
        <source>Cuts out a rectangle</source>
        <translation>Schneidet ein Rechteck aus</translation>
    </message>
    <message>
        <source>Top left corner of the cut-out</source>
        <translation>Obere linke Ecke des Ausschnitts</translation>
    </message>
    <message>
        <source>Bottom right corner</source>
        <translation>Untere rechte Ecke</translation>
    </message>
    <message>
        <source>Moves the picture&apos;s corners</source>
        <translation>Verschiebt die Ecken des Bildes</translation>
    </message>
    <message>
        <source>Where the top left corner goes</source>
        <translation>Wohin die obere linke Ecke kommt</translation>
    </message>
    <message>
        <source>Where the top right corner goes</source>
        <translation>Wohin die obere rechte Ecke kommt</translation>
    </message>
    <message>
        <source>Where the bottom right corner goes</source>
        <translation>Wohin die untere rechte Ecke kommt</translation>
    </message>
    <message>
        <source>Where the bottom left corner goes</source>
        <translation>Wohin die untere linke Ecke kommt</translation>
    </message>
    <message>
        <source>Relief in grey</source>
        <translation>Relief in Grau</translation>
    </message>
    <message>
        <source>Depth of the relief</source>
        <translation>Tiefe des Reliefs</translation>
    </message>
    <message>
        <source>Distance of the relief in pixels</source>
        <translation>Abstand des Reliefs in Pixel</translation>
    </message>
    <message>
        <source>Coloured glow around the picture&apos;s shape</source>
        <translation>Farbiges Glühen um die Form des Bildes</translation>
    </message>
    <message>
        <source>Size of the glow in pixels</source>
        <translation>Größe des Glühens in Pixel</translation>
    </message>
    <message>
        <source>Colour of the glow</source>
        <translation>Farbe des Glühens</translation>
    </message>
    <message>
        <source>Coloured glow inside the picture&apos;s edges</source>
        <translation>Farbiges Glühen innerhalb der Bildränder</translation>
    </message>
    <message>
        <source>Pencil drawing on white paper</source>
        <translation>Bleistiftzeichnung auf weißem Papier</translation>
    </message>
    <message>
        <source>Width of the strokes in pixels</source>
        <translation>Breite der Striche in Pixel</translation>
    </message>
    <message>
        <source>Coloured pencil drawing</source>
        <translation>Buntstiftzeichnung</translation>
    </message>
    <message>
        <source>Large square pixels</source>
        <translation>Große quadratische Pixel</translation>
    </message>
    <message>
        <source>Number of blocks across the picture</source>
        <translation>Anzahl der Blöcke über die Bildbreite</translation>
    </message>
    <message>
        <source>Mirror image below the picture</source>
        <translation>Spiegelbild unter dem Bild</translation>
    </message>
    <message>
        <source>Opacity of the reflection</source>
        <translation>Deckkraft der Spiegelung</translation>
    </message>
    <message>
        <source>Height of the reflection</source>
        <translation>Höhe der Spiegelung</translation>
    </message>
    <message>
        <source>Old brown photograph</source>
        <translation>Altes braunes Foto</translation>
    </message>
    <message>
        <source>Strength of the tint</source>
        <translation>Stärke der Tönung</translation>
    </message>
    <message>
        <source>Crisper edges</source>
        <translation>Schärfere Kanten</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Cartoon with flat colours and outlines</source>
        <translation>Comic mit flachen Farben und Umrissen</translation>
    </message>
    <message>
        <source>Number of tones per colour</source>
        <translation>Anzahl der Tonstufen pro Farbe</translation>
    </message>
    <message>
        <source>Repeats the picture in tiles</source>
        <translation>Wiederholt das Bild in Kacheln</translation>
    </message>
    <message>
        <source>Tiles from top to bottom</source>
        <translation>Kacheln von oben nach unten</translation>
    </message>
    <message>
        <source>Tiles from left to right</source>
        <translation>Kacheln von links nach rechts</translation>
    </message>
    <message>
        <source>Shift of every other row of tiles</source>
        <translation>Versatz jeder zweiten Kachelzeile</translation>
    </message>
    <message>
        <source>Shift of every other column of tiles</source>
        <translation>Versatz jeder zweiten Kachelspalte</translation>
    </message>
    <message>
        <source>Rings of swirl carry one picture into the other</source>
        <translation>Strudelringe tragen ein Bild in das andere</translation>
    </message>
    <message>
        <source>Turn of the rings</source>
        <translation>Drehung der Ringe</translation>
    </message>
    <message>
        <source>Venetian blinds close over the first picture</source>
        <translation>Jalousien schließen sich über dem ersten Bild</translation>
    </message>
    <message>
        <source>Number of blinds</source>
        <translation>Anzahl der Lamellen</translation>
    </message>
    <message>
        <source>The new picture runs down from the top</source>
        <translation>Das neue Bild läuft von oben herab</translation>
    </message>
    <message>
        <source>Blurs out and back in</source>
        <translation>Wird unscharf und wieder scharf</translation>
    </message>
    <message>
        <source>Blur at the middle of the way</source>
        <translation>Unschärfe auf halbem Weg</translation>
    </message>
    <message>
        <source>Over-exposes to white and back</source>
        <translation>Überbelichtet zu Weiß und zurück</translation>
    </message>
    <message>
        <source>A growing circle reveals the new picture</source>
        <translation>Ein wachsender Kreis enthüllt das neue Bild</translation>
    </message>
    <message>
        <source>Softness of the circle&apos;s rim</source>
        <translation>Weichheit des Kreisrands</translation>
    </message>
    <message>
        <source>How fast the circle grows (1 = covers at the end)</source>
        <translation>Wie schnell der Kreis wächst (1 = deckt am Ende alles ab)</translation>
    </message>
    <message>
        <source>Crumples the picture like paper</source>
        <translation>Zerknüllt das Bild wie Papier</translation>
    </message>
    <message>
        <source>Depth of the creases</source>
        <translation>Tiefe der Knicke</translation>
    </message>
    <message>
        <source>Pixel by pixel</source>
        <translation>Pixel für Pixel</translation>
    </message>
    <message>
        <source>The picture falls away in strips</source>
        <translation>Das Bild fällt in Streifen weg</translation>
    </message>
    <message>
        <source>Cross-fade</source>
        <translation>Überblendung</translation>
    </message>
    <message>
        <source>A soft line sweeps across</source>
        <translation>Eine weiche Linie streicht darüber</translation>
    </message>
    <message>
        <source>Where the line starts</source>
        <translation>Wo die Linie beginnt</translation>
    </message>
    <message>
        <source>Where the line moves to</source>
        <translation>Wohin sich die Linie bewegt</translation>
    </message>
    <message>
        <source>Tilt of the line (1 = 45 degrees)</source>
        <translation>Neigung der Linie (1 = 45 Grad)</translation>
    </message>
    <message>
        <source>Softness of the line</source>
        <translation>Weichheit der Linie</translation>
    </message>
    <message>
        <source>Zooms into the centre</source>
        <translation>Zoomt in die Mitte</translation>
    </message>
    <message>
        <source>Blocks grow and shrink again</source>
        <translation>Blöcke wachsen und schrumpfen wieder</translation>
    </message>
    <message>
        <source>Ripples spread from the centre</source>
        <translation>Wellen breiten sich von der Mitte aus</translation>
    </message>
    <message>
        <source>Height of the ripples</source>
        <translation>Höhe der Wellen</translation>
    </message>
    <message>
        <source>Crumples and turns</source>
        <translation>Zerknüllt und dreht</translation>
    </message>
    <message>
        <source>Colours flare up and settle</source>
        <translation>Farben flammen auf und beruhigen sich</translation>
    </message>
    <message>
        <source>A growing diamond reveals the new picture</source>
        <translation>Eine wachsende Raute enthüllt das neue Bild</translation>
    </message>
    <message>
        <source>Softness of the rim</source>
        <translation>Weichheit des Rands</translation>
    </message>
    <message>
        <source>The new picture pushes the old one out</source>
        <translation>Das neue Bild schiebt das alte hinaus</translation>
    </message>
    <message>
        <source>Direction of the slide as a vector (x, y)</source>
        <translation>Richtung des Schiebens als Vektor (x, y)</translation>
    </message>
    <message>
        <source>Turns the page from a corner</source>
        <translation>Blättert die Seite von einer Ecke aus um</translation>
    </message>
    <message>
        <source>Where the corner is pulled to</source>
        <translation>Wohin die Ecke gezogen wird</translation>
    </message>
    <message>
        <source>The corner that turns</source>
        <translation>Die Ecke, die umblättert</translation>
    </message>
    <message>
        <source>Depth of the page&apos;s shadow</source>
        <translation>Tiefe des Seitenschattens</translation>
    </message>
    <message>
        <source>Whirls from one picture into the other</source>
        <translation>Wirbelt von einem Bild ins andere</translation>
    </message>
    <message>
        <source>Turn at the middle of the way</source>
        <translation>Drehung auf halbem Weg</translation>
    </message>
    <message>
        <source>Melts through a water surface</source>
        <translation>Schmilzt durch eine Wasseroberfläche</translation>
    </message>
    <message>
        <source>Height of the waves</source>
        <translation>Höhe der Wellen</translation>
    </message>
    <message>
        <source>Waves carry the new picture in</source>
        <translation>Wellen tragen das neue Bild herein</translation>
    </message>
    <message>
        <source>The picture wobbles into the next</source>
        <translation>Das Bild wackelt ins nächste</translation>
    </message>
    <message>
        <source>Optional picture on the back of the page</source>
        <translation>Optionales Bild auf der Rückseite der Seite</translation>
    </message>
</context>
<context>
    <name>FilterName</name>
    <message>
        <source>BoxBlur</source>
        <translation>Rechteck-Weichzeichner</translation>
    </message>
    <message>
        <source>DirectionalBlur</source>
        <translation>Richtungsunschärfe</translation>
    </message>
    <message>
        <source>GaussianBlur</source>
        <translation>Gaußscher Weichzeichner</translation>
    </message>
    <message>
        <source>RadialBlur</source>
        <translation>Radiale Unschärfe</translation>
    </message>
    <message>
        <source>ColorKeyAlpha</source>
        <translation>Farbe zu Transparenz</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>MaskToAlpha</source>
        <translation>Maske zu Transparenz</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>Überstrahlen</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Gloom</source>
        <translation>Verdüstern</translation>
    </message>
    <message>
        <source>HueAdjust</source>
        <translation>Farbton anpassen</translation>
    </message>
    <message>
        <source>NormalBlend</source>
        <translation>Normal überblenden</translation>
    </message>
    <message>
        <source>BandedSwirl</source>
        <translation>Gebänderter Strudel</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Einschnüren</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Kräuseln</translation>
    </message>
    <message>
        <source>SmoothMagnify</source>
        <translation>Weiche Lupe</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Strudel</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Verbiegen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>FillRGB</source>
        <translation>RGB-Füllung</translation>
    </message>
    <message>
        <source>AffineTransform</source>
        <translation>Affine Transformation</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>PerspectiveTransform</source>
        <translation>Perspektivische Transformation</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>GlowFilter</source>
        <translation>Glühen</translation>
    </message>
    <message>
        <source>InnerGlowFilter</source>
        <translation>Inneres Glühen</translation>
    </message>
    <message>
        <source>PaperSketch</source>
        <translation>Papierskizze</translation>
    </message>
    <message>
        <source>PencilStroke</source>
        <translation>Bleistiftstrich</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Verpixeln</translation>
    </message>
    <message>
        <source>ReflectionFilter</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>Comic</translation>
    </message>
    <message>
        <source>Tiler</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>BandedSwirlTransition</source>
        <translation>Gebänderter Strudel</translation>
    </message>
    <message>
        <source>BlindTransition</source>
        <translation>Jalousie</translation>
    </message>
    <message>
        <source>BloodTransition</source>
        <translation>Blut</translation>
    </message>
    <message>
        <source>BlurTransition</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>BrightTransition</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>CircleTransition</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>CrumpleTransition</source>
        <translation>Zerknüllen</translation>
    </message>
    <message>
        <source>DissolveTransition</source>
        <translation>Auflösen</translation>
    </message>
    <message>
        <source>DropTransition</source>
        <translation>Tropfen</translation>
    </message>
    <message>
        <source>FadeTransition</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>LineTransition</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>MagnifyTransition</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>PixelateTransition</source>
        <translation>Verpixeln</translation>
    </message>
    <message>
        <source>RippleTransition</source>
        <translation>Kräuseln</translation>
    </message>
    <message>
        <source>RotateCrumpleTransition</source>
        <translation>Drehend zerknüllen</translation>
    </message>
    <message>
        <source>SaturateTransition</source>
        <translation>Sättigen</translation>
    </message>
    <message>
        <source>ShapeTransition</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>SlideTransition</source>
        <translation>Schieben</translation>
    </message>
    <message>
        <source>SwipeTransition</source>
        <translation>Wischen</translation>
    </message>
    <message>
        <source>SwirlTransition</source>
        <translation>Strudel</translation>
    </message>
    <message>
        <source>WaterTransition</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>WaveTransition</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>WiggleTransition</source>
        <translation>Wackeln</translation>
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
    <name>FilterParameter</name>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>AspectRatio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>RandomSeed</source>
        <translation>Zufallswert</translation>
    </message>
    <message>
        <source>BlurAmount</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>ColorKey</source>
        <translation>Schlüsselfarbe</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Zweites Bild</translation>
    </message>
    <message>
        <source>BloomIntensity</source>
        <translation>Leuchtstärke</translation>
    </message>
    <message>
        <source>BaseIntensity</source>
        <translation>Bildstärke</translation>
    </message>
    <message>
        <source>BloomSaturation</source>
        <translation>Leuchtsättigung</translation>
    </message>
    <message>
        <source>BaseSaturation</source>
        <translation>Bildsättigung</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>GloomIntensity</source>
        <translation>Verdüsterung</translation>
    </message>
    <message>
        <source>GloomSaturation</source>
        <translation>Dunkelsättigung</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bänder</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>BandDensity</source>
        <translation>Banddichte</translation>
    </message>
    <message>
        <source>BandIntensity</source>
        <translation>Bandstärke</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>InnerRadius</source>
        <translation>Innenradius</translation>
    </message>
    <message>
        <source>OuterRadius</source>
        <translation>Außenradius</translation>
    </message>
    <message>
        <source>SpiralStrength</source>
        <translation>Spiralstärke</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>WaveSize</source>
        <translation>Wellenlänge</translation>
    </message>
    <message>
        <source>LeftStart</source>
        <translation>Links oben</translation>
    </message>
    <message>
        <source>LeftControl1</source>
        <translation>Links Punkt 1</translation>
    </message>
    <message>
        <source>LeftControl2</source>
        <translation>Links Punkt 2</translation>
    </message>
    <message>
        <source>LeftEnd</source>
        <translation>Links unten</translation>
    </message>
    <message>
        <source>RightStart</source>
        <translation>Rechts oben</translation>
    </message>
    <message>
        <source>RightControl1</source>
        <translation>Rechts Punkt 1</translation>
    </message>
    <message>
        <source>RightControl2</source>
        <translation>Rechts Punkt 2</translation>
    </message>
    <message>
        <source>RightEnd</source>
        <translation>Rechts unten</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>LeftTop</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>RightBottom</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>brushSize</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>BlockCount</source>
        <translation>Blockanzahl</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>VerticalTileCount</source>
        <translation>Kacheln senkrecht</translation>
    </message>
    <message>
        <source>HorizontalTileCount</source>
        <translation>Kacheln waagerecht</translation>
    </message>
    <message>
        <source>HorizontalOffset</source>
        <translation>Versatz waagerecht</translation>
    </message>
    <message>
        <source>VerticalOffset</source>
        <translation>Versatz senkrecht</translation>
    </message>
    <message>
        <source>NumberOfBlinds</source>
        <translation>Lamellen</translation>
    </message>
    <message>
        <source>FuzzyAmount</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>CircleSize</source>
        <translation>Kreisgröße</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>SlideAmount</source>
        <translation>Schubrichtung</translation>
    </message>
    <message>
        <source>MousePoint</source>
        <translation>Zugpunkt</translation>
    </message>
    <message>
        <source>CornerPoint</source>
        <translation>Eckpunkt</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
</context>
<context>
    <name>FlickrClient</name>
    <message>
        <source>flickr did not start the sign-in.</source>
        <translation>flickr hat die Anmeldung nicht gestartet.</translation>
    </message>
    <message>
        <source>flickr did not accept the sign-in.</source>
        <translation>flickr hat die Anmeldung nicht akzeptiert.</translation>
    </message>
    <message>
        <source>flickr gave no access token.</source>
        <translation>flickr hat kein Zugriffstoken geliefert.</translation>
    </message>
    <message>
        <source>Not signed in to flickr.</source>
        <translation>Nicht bei flickr angemeldet.</translation>
    </message>
    <message>
        <source>flickr refused the request: %1</source>
        <translation>flickr hat die Anfrage abgelehnt: %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>flickr has no picture for photo %1.</source>
        <translation>flickr hat kein Bild für das Foto %1.</translation>
    </message>
    <message>
        <source>flickr refused the upload: %1</source>
        <translation>flickr hat das Hochladen abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>No camera was found on this computer. Connect a camera (or allow this program to use it) and open the Camera window again.</source>
        <translation>Auf diesem Computer wurde keine Kamera gefunden. Schließen Sie eine Kamera an (oder erlauben Sie diesem Programm, sie zu verwenden) und öffnen Sie das Kamerafenster erneut.</translation>
    </message>
</context>
<context>
    <name>GooglePhotosClient</name>
    <message>
        <source>Google Photos gave no upload token.</source>
        <translation>Google Photos hat kein Upload-Token geliefert.</translation>
    </message>
    <message>
        <source>Google Photos did not add &quot;%1&quot;: %2</source>
        <translation>Google Photos hat „%1“ nicht hinzugefügt: %2</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>Google Photos opened no picker session.</source>
        <translation>Google Photos hat keine Auswahlsitzung geöffnet.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Photo Edit</source>
        <translation>Foto bearbeiten</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organisieren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation>Verteilen</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Orvane</translation>
    </message>
</context>
<context>
    <name>HtmlAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>der Ordner %1 kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the thumbnail width must be 50 to 600 and the height 50 to 750</source>
        <translation>die Breite der Miniaturen muss 50 bis 600 und die Höhe 50 bis 750 betragen</translation>
    </message>
    <message>
        <source>the thumbnail width and height must be numbers</source>
        <translation>Breite und Höhe der Miniaturen müssen Zahlen sein</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>die Seite braucht einen Namen</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>in %1 kann kein Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>ReSizing File - %1 To %2</source>
        <translation>Größe der Datei %1 wird auf %2 geändert</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>the part to send lies outside the file</source>
        <translation>der zu sendende Teil liegt außerhalb der Datei</translation>
    </message>
    <message>
        <source>The address %1 redirects more than %2 times.</source>
        <translation>Die Adresse %1 leitet mehr als %2-mal weiter.</translation>
    </message>
    <message>
        <source>The address %1 redirects to something that is not a web address; it was not followed.</source>
        <translation>Die Adresse %1 leitet auf etwas weiter, das keine Webadresse ist; der Weiterleitung wurde nicht gefolgt.</translation>
    </message>
    <message>
        <source>The address %1 redirects from a secure to an insecure address; it was not followed.</source>
        <translation>Die Adresse %1 leitet von einer sicheren auf eine unsichere Adresse weiter; der Weiterleitung wurde nicht gefolgt.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Die Übertragung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The connection to %1 was cut before the answer was complete.</source>
        <translation>Die Verbindung zu %1 wurde getrennt, bevor die Antwort vollständig war.</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than the limit of %2 MB.</source>
        <translation>Die Antwort von %1 ist größer als die Grenze von %2 MB.</translation>
    </message>
    <message>
        <source>The server at %1 sent an answer whose header is larger than %2 KB; the transfer was ended.</source>
        <translation>Der Server %1 hat eine Antwort gesendet, deren Kopf größer als %2 KB ist; die Übertragung wurde beendet.</translation>
    </message>
    <message>
        <source>The server at %1 did not complete the header of its answer within %2 seconds.</source>
        <translation>Der Server %1 hat den Kopf seiner Antwort nicht innerhalb von %2 Sekunden vollständig gesendet.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer within %2 seconds.</source>
        <translation>Der Server %1 hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged.</source>
        <translation>Die Antwort von %1 konnte nicht entpackt werden: Ihre komprimierten Daten sind beschädigt.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than the limit of %2 MB.</source>
        <translation>Die Antwort von %1 konnte nicht entpackt werden: Sie wird größer als die Grenze von %2 MB.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than %2 times its size, which no real answer does.</source>
        <translation>Die Antwort von %1 konnte nicht entpackt werden: Sie wird mehr als %2-mal so groß, was keine echte Antwort tut.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection (nothing answers at that address and port).</source>
        <translation>Der Server %1 hat die Verbindung abgelehnt (unter dieser Adresse und diesem Port antwortet nichts).</translation>
    </message>
    <message>
        <source>The server %1 was not found.</source>
        <translation>Der Server %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>Der Server %1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>Die Verbindung zu %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>Die sichere Verbindung zu %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>Die Übertragung von %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The server %1 answered &quot;%2%3&quot; for %4.</source>
        <translation>Der Server %1 antwortete „%2%3“ auf %4.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged or cut short.</source>
        <translation>Die Antwort von %1 konnte nicht entpackt werden: Ihre komprimierten Daten sind beschädigt oder abgeschnitten.</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The folder %1 is gone.</source>
        <translation>Der Ordner %1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>libgphoto2 does not know the camera &quot;%1&quot;.</source>
        <translation>libgphoto2 kennt die Kamera „%1“ nicht.</translation>
    </message>
    <message>
        <source>No port %1.</source>
        <translation>Kein Port %1.</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2: %3</source>
        <translation>%1 an %2 kann nicht geöffnet werden: %3</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>Another camera is open; close it first.</source>
        <translation>Eine andere Kamera ist geöffnet; schließen Sie sie zuerst.</translation>
    </message>
    <message>
        <source>No camera or phone found on USB.</source>
        <translation>Keine Kamera und kein Handy an USB gefunden.</translation>
    </message>
    <message>
        <source>No camera or phone found at %1.</source>
        <translation>Keine Kamera und kein Handy an %1 gefunden.</translation>
    </message>
</context>
<context>
    <name>ImportStore</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be set aside.</source>
        <translation>%1 ist beschädigt und kann nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The list of imported files is not open.</source>
        <translation>Die Liste der importierten Dateien ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>Importer</name>
    <message>
        <source>unknown field {%1}</source>
        <translation>unbekanntes Feld {%1}</translation>
    </message>
    <message>
        <source>a { without its } or the other way round</source>
        <translation>eine { ohne ihre } oder umgekehrt</translation>
    </message>
    <message>
        <source>a name cannot hold a /</source>
        <translation>ein Name darf kein / enthalten</translation>
    </message>
    <message>
        <source>the folders are made under the destination: no / at the start</source>
        <translation>die Ordner werden unter dem Ziel angelegt: kein / am Anfang</translation>
    </message>
    <message>
        <source>no . or .. in the folders</source>
        <translation>kein . oder .. in den Ordnern</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>the template is empty</source>
        <translation>die Vorlage ist leer</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The templates do not work: %1</source>
        <translation>Die Vorlagen funktionieren nicht: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is not remembered as imported: %2</source>
        <translation>%1 wird nicht als importiert vermerkt: %2</translation>
    </message>
    <message>
        <source>%1 file imported (%2)</source>
        <translation>%1 Datei importiert (%2)</translation>
    </message>
    <message>
        <source>%1 files imported (%2)</source>
        <translation>%1 Dateien importiert (%2)</translation>
    </message>
    <message>
        <source>%1 already at their place</source>
        <translation>%1 bereits an ihrem Platz</translation>
    </message>
    <message>
        <source>%1 imported before</source>
        <translation>%1 bereits früher importiert</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 deleted from the device</source>
        <translation>%1 vom Gerät gelöscht</translation>
    </message>
    <message>
        <source>%1 could not be deleted from the device</source>
        <translation>%1 konnten nicht vom Gerät gelöscht werden</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>; abgebrochen</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <source>%1 (%2 MP)</source>
        <comment>dimensions and megapixels</comment>
        <translation>%1 (%2 MP)</translation>
    </message>
    <message>
        <source>%1, %2 m</source>
        <comment>position and altitude in metres</comment>
        <translation>%1, %2 m</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>Details of the chosen picture, with its caption and keywords</source>
        <translation>Angaben zum gewählten Bild, mit Beschriftung und Stichwörtern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a field&apos;s caption: File:</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The picture&apos;s file name</source>
        <translation>Der Dateiname des Bildes</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>The size of the file</source>
        <translation>Die Größe der Datei</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Width and height, as shown</source>
        <translation>Breite und Höhe, wie angezeigt</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>When the picture was taken</source>
        <translation>Wann das Bild aufgenommen wurde</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>The camera&apos;s make and model</source>
        <translation>Hersteller und Modell der Kamera</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>The lens the picture was taken with</source>
        <translation>Das Objektiv, mit dem das Bild aufgenommen wurde</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Shutter time, aperture, ISO speed and focal length</source>
        <translation>Belichtungszeit, Blende, ISO-Wert und Brennweite</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Where the picture was taken: latitude and longitude in degrees</source>
        <translation>Wo das Bild aufgenommen wurde: Breiten- und Längengrad in Grad</translation>
    </message>
    <message>
        <source>Show the position in the web browser</source>
        <translation>Position im Webbrowser zeigen</translation>
    </message>
    <message>
        <source>Show on a Map</source>
        <translation>Auf Karte zeigen</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>A caption kept in the picture&apos;s file</source>
        <translation>Eine in der Bilddatei gespeicherte Beschriftung</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Keywords kept in the picture&apos;s file, separated by commas</source>
        <translation>In der Bilddatei gespeicherte Stichwörter, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>holiday, family</source>
        <translation>Urlaub, Familie</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Stichwörter:</translation>
    </message>
    <message>
        <source>Write the caption and keywords into the picture&apos;s file</source>
        <translation>Beschriftung und Stichwörter in die Bilddatei schreiben</translation>
    </message>
    <message>
        <source>Save Caption and Keywords</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 Byte)</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Aufgenommen am %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Stichwörter: %1</translation>
    </message>
    <message>
        <source>Save the caption and keywords you typed for &quot;%1&quot;?</source>
        <translation>Die eingegebene Beschriftung und Stichwörter für „%1“ speichern?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a field and its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Choose a picture to see its details.</source>
        <translation>Wählen Sie ein Bild, um seine Angaben zu sehen.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Wird gelesen...</translation>
    </message>
    <message>
        <source>Pictures of this type cannot keep a caption or keywords.</source>
        <translation>Bilder dieses Typs können keine Beschriftung und keine Stichwörter speichern.</translation>
    </message>
    <message>
        <source>The file is read-only: its caption and keywords cannot be changed.</source>
        <translation>Die Datei ist schreibgeschützt: Ihre Beschriftung und Stichwörter können nicht geändert werden.</translation>
    </message>
    <message>
        <source>The caption and keywords were not saved.</source>
        <translation>Beschriftung und Stichwörter wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The caption and keywords of &quot;%1&quot; could not be saved: %2</source>
        <translation>Beschriftung und Stichwörter von „%1“ konnten nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Caption and keywords saved.</source>
        <translation>Beschriftung und Stichwörter gespeichert.</translation>
    </message>
</context>
<context>
    <name>KeepOne</name>
    <message>
        <source>%1 is gone; nothing was moved to the trash</source>
        <translation>%1 ist nicht mehr vorhanden; nichts wurde in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>%1: the file is gone</source>
        <translation>%1: die Datei ist nicht mehr vorhanden</translation>
    </message>
</context>
<context>
    <name>KenBurns</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Sanfter Zoom</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
</context>
<context>
    <name>KeyringSecrets</name>
    <message>
        <source>The keyring did not answer in time.</source>
        <translation>Der Schlüsselbund hat nicht rechtzeitig geantwortet.</translation>
    </message>
</context>
<context>
    <name>LanIdentity</name>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot make a key pair.</source>
        <translation>Es kann kein Schlüsselpaar erzeugt werden.</translation>
    </message>
    <message>
        <source>Cannot sign the certificate.</source>
        <translation>Das Zertifikat kann nicht signiert werden.</translation>
    </message>
    <message>
        <source>Cannot write the certificate.</source>
        <translation>Das Zertifikat kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable %1 aside.</source>
        <translation>Die unlesbare Datei %1 kann nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The network certificate cannot be read.</source>
        <translation>Das Netzwerkzertifikat kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>LibraryStatus</name>
    <message>
        <source>Picture library</source>
        <translation>Fotobibliothek</translation>
    </message>
    <message>
        <source>The picture library reads the pictures of its folders</source>
        <translation>Die Fotobibliothek liest die Bilder ihrer Ordner ein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel indexing</source>
        <translation>Indizierung abbrechen</translation>
    </message>
    <message>
        <source>Stop reading the pictures (what was read is kept)</source>
        <translation>Einlesen der Bilder beenden (bereits Gelesenes bleibt erhalten)</translation>
    </message>
    <message>
        <source>Writing marks: %1 of %2</source>
        <translation>Markierungen werden geschrieben: %1 von %2</translation>
    </message>
    <message>
        <source>Looking for pictures: %1 found</source>
        <translation>Bilder werden gesucht: %1 gefunden</translation>
    </message>
    <message>
        <source>Indexing pictures: %1 of %2</source>
        <translation>Bilder werden indiziert: %1 von %2</translation>
    </message>
    <message>
        <source>Reading pictures to find duplicates: %1 of %2</source>
        <translation>Bilder werden auf Duplikate gelesen: %1 von %2</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>the words searched for, quoted</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1+ stars</source>
        <translation>%1+ Sterne</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>verworfen</translation>
    </message>
    <message>
        <source>unmarked</source>
        <translation>nicht markiert</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one day to another</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>with position</source>
        <translation>mit Position</translation>
    </message>
    <message>
        <source>without position</source>
        <translation>ohne Position</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>Schlagwort %1</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>%1: %2 (%3 picture)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (%3 Bild)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 pictures)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (%3 Bilder)</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>%1 is not in the picture library: search &quot;All pictures&quot;, or add the folder to the library in Options</source>
        <translation>%1 ist nicht in der Fotobibliothek: Suchen Sie in „Alle Bilder“ oder fügen Sie den Ordner unter „Optionen“ zur Bibliothek hinzu</translation>
    </message>
    <message>
        <source>Tagging %1 picture with %2</source>
        <translation>%1 Bild erhält das Schlagwort %2</translation>
    </message>
    <message>
        <source>Tagging %1 pictures with %2</source>
        <translation>%1 Bilder erhalten das Schlagwort %2</translation>
    </message>
    <message>
        <source>Smart Album</source>
        <translation>Intelligentes Album</translation>
    </message>
    <message>
        <source>Choose what the smart album should find first: words, marks, dates, a camera or a tag.</source>
        <translation>Wählen Sie zuerst, was das intelligente Album finden soll: Wörter, Markierungen, Daten, eine Kamera oder ein Schlagwort.</translation>
    </message>
    <message>
        <source>Save as Smart Album</source>
        <translation>Als intelligentes Album speichern</translation>
    </message>
    <message>
        <source>Name of the smart album:</source>
        <translation>Name des intelligenten Albums:</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already. Replace its search?</source>
        <translation>Es gibt bereits ein intelligentes Album „%1“. Seine Suche ersetzen?</translation>
    </message>
    <message>
        <source>The smart album was not saved: %1</source>
        <translation>Das intelligente Album wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Smart album &quot;%1&quot; saved</source>
        <translation>Intelligentes Album „%1“ gespeichert</translation>
    </message>
    <message>
        <source>The picture library is still being opened; the search runs once it is.</source>
        <translation>Die Fotobibliothek wird noch geöffnet; die Suche läuft, sobald sie bereit ist.</translation>
    </message>
    <message>
        <source>The search could not be run: %1</source>
        <translation>Die Suche konnte nicht ausgeführt werden: %1</translation>
    </message>
</context>
<context>
    <name>LosslessJpeg</name>
    <message>
        <source>no turn</source>
        <translation>keine Drehung</translation>
    </message>
    <message>
        <source>a flip from left to right</source>
        <translation>eine Spiegelung von links nach rechts</translation>
    </message>
    <message>
        <source>a flip from top to bottom</source>
        <translation>eine Spiegelung von oben nach unten</translation>
    </message>
    <message>
        <source>a flip across the diagonal</source>
        <translation>eine Spiegelung an der Diagonale</translation>
    </message>
    <message>
        <source>a flip across the other diagonal</source>
        <translation>eine Spiegelung an der anderen Diagonale</translation>
    </message>
    <message>
        <source>a quarter turn clockwise</source>
        <translation>eine Vierteldrehung im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>a half turn</source>
        <translation>eine halbe Drehung</translation>
    </message>
    <message>
        <source>a quarter turn anticlockwise</source>
        <translation>eine Vierteldrehung gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>%1 pixel column at the right edge</source>
        <translation>%1 Pixelspalte am rechten Rand</translation>
    </message>
    <message>
        <source>%1 pixel columns at the right edge</source>
        <translation>%1 Pixelspalten am rechten Rand</translation>
    </message>
    <message>
        <source>%1 pixel row at the bottom edge</source>
        <translation>%1 Pixelzeile am unteren Rand</translation>
    </message>
    <message>
        <source>%1 pixel rows at the bottom edge</source>
        <translation>%1 Pixelzeilen am unteren Rand</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, which is not a multiple of the JPEG block size (%3 x %4), so it cannot be turned without re-encoding. Trimming the %5 lets it be turned without any loss.</source>
        <translation>Das Bild ist %1 × %2 Pixel groß, kein Vielfaches der JPEG-Blockgröße (%3 × %4), und kann daher nicht ohne Neukodierung gedreht werden. Durch Beschneiden der %5 lässt es sich ganz ohne Verlust drehen.</translation>
    </message>
    <message>
        <source> and the </source>
        <translation> und der </translation>
    </message>
    <message>
        <source>The JPEG transformer could not be started.</source>
        <translation>Das JPEG-Umwandlungsprogramm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Not a JPEG picture.</source>
        <translation>Kein JPEG-Bild.</translation>
    </message>
    <message>
        <source>Not a JPEG picture: %1</source>
        <translation>Kein JPEG-Bild: %1</translation>
    </message>
    <message>
        <source>The picture is too large to turn.</source>
        <translation>Das Bild ist zu groß zum Drehen.</translation>
    </message>
    <message>
        <source>The picture could not be turned: %1</source>
        <translation>Das Bild konnte nicht gedreht werden: %1</translation>
    </message>
    <message>
        <source>The turned picture could not be read back.</source>
        <translation>Das gedrehte Bild konnte nicht zurückgelesen werden.</translation>
    </message>
</context>
<context>
    <name>MailArea</name>
    <message>
        <source>Mail toolbar</source>
        <translation>E-Mail-Symbolleiste</translation>
    </message>
    <message>
        <source>Mail tools</source>
        <translation>E-Mail-Werkzeuge</translation>
    </message>
    <message>
        <source>EMail account</source>
        <translation>E-Mail-Konto</translation>
    </message>
    <message>
        <source>Select EMail Account to send and receive EMail</source>
        <translation>E-Mail-Konto zum Senden und Empfangen wählen</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Setup New EMail Account</source>
        <translation>Neues E-Mail-Konto einrichten</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Receive EMail for Selected EMail Account</source>
        <translation>E-Mails für das gewählte Konto abrufen</translation>
    </message>
    <message>
        <source>New</source>
        <comment>a new EMail</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Create New EMail</source>
        <translation>Neue E-Mail verfassen</translation>
    </message>
    <message>
        <source>New or Send</source>
        <translation>Neu oder Senden</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Reply to the EMail shown</source>
        <translation>Auf die angezeigte E-Mail antworten</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Weiterleiten</translation>
    </message>
    <message>
        <source>Forward the EMail shown</source>
        <translation>Die angezeigte E-Mail weiterleiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete New EMail Message</source>
        <translation>Neue E-Mail löschen</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Nachricht löschen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>View EMail</source>
        <translation>E-Mail anzeigen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download Orvane</source>
        <translation>Orvane herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop receiving, sending or reading EMail</source>
        <translation>Empfangen, Senden oder Lesen von E-Mails abbrechen</translation>
    </message>
    <message>
        <source>Cancel mail work</source>
        <translation>E-Mail-Vorgang abbrechen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To EMail Address:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Cc:</source>
        <translation>Cc:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Nachrichtentext</translation>
    </message>
    <message>
        <source>Attachments:</source>
        <translation>Anhänge:</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anhänge</translation>
    </message>
    <message>
        <source>Double-click to open an attachment in the editor</source>
        <translation>Doppelklicken, um einen Anhang im Editor zu öffnen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Add File as Attachment to EMail</source>
        <translation>Datei als Anhang zur E-Mail hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Anhang speichern</translation>
    </message>
    <message>
        <source>Save File received as attachment to folder</source>
        <translation>Als Anhang empfangene Datei in einem Ordner speichern</translation>
    </message>
    <message>
        <source>Delete attachment</source>
        <translation>Anhang löschen</translation>
    </message>
    <message>
        <source>Delete File Attachnent from List</source>
        <translation>Dateianhang aus der Liste löschen</translation>
    </message>
    <message>
        <source>Message date</source>
        <translation>Datum der Nachricht</translation>
    </message>
    <message>
        <source>Delete message on the server</source>
        <translation>Nachricht auf dem Server löschen</translation>
    </message>
    <message>
        <source>Delete Selected EMail Message</source>
        <translation>Gewählte E-Mail löschen</translation>
    </message>
    <message>
        <source>Parts of the shown EMail that are not listed</source>
        <translation>Teile der angezeigten E-Mail, die nicht aufgeführt sind</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Download 32bit Orvane to Resolve 64 bit SSL Library Problem &amp; MediaPlayer Plays more MP4s etc. </source>
        <translation>32-Bit-Orvane herunterladen: behebt das 64-Bit-SSL-Bibliotheksproblem, und der Mediaplayer spielt mehr MP4-Dateien usw. </translation>
    </message>
    <message>
        <source>Mail mode</source>
        <translation>E-Mail-Modus</translation>
    </message>
    <message>
        <source> - Receive Mode - </source>
        <translation> - Empfangsmodus - </translation>
    </message>
    <message>
        <source>Mail progress</source>
        <translation>E-Mail-Fortschritt</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the sender of a mail</comment>
        <translation>Von</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source> - Compose New - </source>
        <translation> - Neue Nachricht - </translation>
    </message>
    <message>
        <source>There is no sender address: choose an EMail account, or set one up with SetUp.</source>
        <translation>Es gibt keine Absenderadresse: Wählen Sie ein E-Mail-Konto oder richten Sie mit „Einrichten“ eines ein.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>The attachments come to %1 MB. Many mail servers refuse messages over 25 MB. Send the message anyway?</source>
        <translation>Die Anhänge sind zusammen %1 MB groß. Viele Mailserver lehnen Nachrichten über 25 MB ab. Die Nachricht trotzdem senden?</translation>
    </message>
    <message>
        <source> - Reply Message Sent - </source>
        <translation> - Antwort gesendet - </translation>
    </message>
    <message>
        <source> - Forward Message Sent - </source>
        <translation> - Weitergeleitete Nachricht gesendet - </translation>
    </message>
    <message>
        <source> - New Message Sent - </source>
        <translation> - Neue Nachricht gesendet - </translation>
    </message>
    <message>
        <source> - Compose Reply - </source>
        <translation> - Antwort verfassen - </translation>
    </message>
    <message>
        <source> - Forward Message - </source>
        <translation> - Nachricht weiterleiten - </translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Anhang hinzufügen</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>The Slide Show package could not be attached.</source>
        <translation>Das Diashow-Paket konnte nicht angehängt werden.</translation>
    </message>
    <message>
        <source>Open or save a picture before sending it.</source>
        <translation>Öffnen oder speichern Sie ein Bild, bevor Sie es senden.</translation>
    </message>
    <message>
        <source>This message is no longer on the server: press Receive to list the messages again.</source>
        <translation>Diese Nachricht ist nicht mehr auf dem Server: Klicken Sie auf „Abrufen“, um die Nachrichten neu aufzulisten.</translation>
    </message>
    <message>
        <source>The message &quot;%1&quot;</source>
        <translation>Die Nachricht „%1“</translation>
    </message>
    <message>
        <source>The message from %1</source>
        <translation>Die Nachricht von %1</translation>
    </message>
    <message>
        <source>The message in row %1</source>
        <translation>Die Nachricht in Zeile %1</translation>
    </message>
    <message>
        <source>The message list is out of date (the connection to the mail server was renewed): press Receive, then choose the message again.</source>
        <translation>Die Nachrichtenliste ist veraltet (die Verbindung zum Mailserver wurde erneuert): Klicken Sie auf „Abrufen“ und wählen Sie die Nachricht dann erneut.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album just Sent to your Favorites?</source>
        <translation>Möchten Sie das gerade gesendete Fotoalbum zu Ihren Favoriten hinzufügen?</translation>
    </message>
    <message>
        <source>%1 is deleted on the server at the next Receive or Send.</source>
        <translation>%1 wird beim nächsten Abrufen oder Senden auf dem Server gelöscht.</translation>
    </message>
</context>
<context>
    <name>MailConnection</name>
    <message>
        <source>No mail server is set for this account.</source>
        <translation>Für dieses Konto ist kein Mailserver festgelegt.</translation>
    </message>
    <message>
        <source>No port is set for the mail server %1.</source>
        <translation>Für den Mailserver %1 ist kein Port festgelegt.</translation>
    </message>
    <message>
        <source>TLS is not available on this computer, so %1 cannot be reached securely.</source>
        <translation>TLS ist auf diesem Computer nicht verfügbar, daher kann %1 nicht sicher erreicht werden.</translation>
    </message>
    <message>
        <source>The mail server %1 did not answer within %2 seconds.</source>
        <translation>Der Mailserver %1 hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>Could not connect to the mail server %1: %2.</source>
        <translation>Keine Verbindung zum Mailserver %1 möglich: %2.</translation>
    </message>
    <message>
        <source>The connection to the mail server is closed.</source>
        <translation>Die Verbindung zum Mailserver ist geschlossen.</translation>
    </message>
    <message>
        <source>The mail server %1 sent data before the secure connection began; the connection was closed.</source>
        <translation>Der Mailserver %1 hat Daten gesendet, bevor die sichere Verbindung begann; die Verbindung wurde geschlossen.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity: %2. Nothing was sent. Check the server name, or ask the mail provider about its certificate.</source>
        <translation>Der Mailserver %1 konnte seine Identität nicht nachweisen: %2. Es wurde nichts gesendet. Prüfen Sie den Servernamen oder fragen Sie den E-Mail-Anbieter nach seinem Zertifikat.</translation>
    </message>
    <message>
        <source>The mail server %1 did not complete a secure connection within %2 seconds.</source>
        <translation>Der Mailserver %1 hat die sichere Verbindung nicht innerhalb von %2 Sekunden hergestellt.</translation>
    </message>
    <message>
        <source>A secure connection to the mail server %1 failed: %2.</source>
        <translation>Eine sichere Verbindung zum Mailserver %1 ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 closed the connection.</source>
        <translation>Der Mailserver %1 hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 was lost: %2.</source>
        <translation>Die Verbindung zum Mailserver %1 ist abgebrochen: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 sent a line longer than %2 bytes; the connection was closed.</source>
        <translation>Der Mailserver %1 hat eine Zeile mit mehr als %2 Byte gesendet; die Verbindung wurde geschlossen.</translation>
    </message>
</context>
<context>
    <name>MailMessage</name>
    <message>
        <source>%1 part(s) nested more than %2 levels deep</source>
        <translation>%1 Teil(e), mehr als %2 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>%1 part(s) beyond the first %2</source>
        <translation>%1 Teil(e) nach den ersten %2</translation>
    </message>
    <message>
        <source>Not shown: %1 of this message.</source>
        <translation>Nicht angezeigt: %1 dieser Nachricht.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>The attachment %1 cannot be read: %2.</source>
        <translation>Der Anhang %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The attachment %1 is larger than %2 MB.</source>
        <translation>Der Anhang %1 ist größer als %2 MB.</translation>
    </message>
</context>
<context>
    <name>MailWorker</name>
    <message>
        <source>The mail work failed.</source>
        <translation>Der E-Mail-Vorgang ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>MediaArea</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>The playing video. Space plays or pauses, the arrow keys seek and change the volume, a double click fills the window</source>
        <translation>Das laufende Video. Die Leertaste spielt ab oder hält an, die Pfeiltasten springen und ändern die Lautstärke, ein Doppelklick füllt das Fenster</translation>
    </message>
    <message>
        <source>Photo show</source>
        <translation>Fotoshow</translation>
    </message>
    <message>
        <source>The album&apos;s photo show or the captured picture</source>
        <translation>Die Fotoshow des Albums oder das erfasste Bild</translation>
    </message>
    <message>
        <source>Vol</source>
        <comment>volume</comment>
        <translation>Lautst.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Volume: the top is loudest</source>
        <translation>Lautstärke: oben ist am lautesten</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Position in the playing file; drag to seek</source>
        <translation>Position in der laufenden Datei; zum Springen ziehen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play or resume the media file</source>
        <translation>Mediendatei abspielen oder fortsetzen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Pause the media file</source>
        <translation>Mediendatei anhalten</translation>
    </message>
    <message>
        <source>Step Next</source>
        <translation>Einzelbild vor</translation>
    </message>
    <message>
        <source>Show the next frame</source>
        <translation>Nächstes Einzelbild zeigen</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Play at half speed</source>
        <translation>Mit halber Geschwindigkeit abspielen</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Play at double speed</source>
        <translation>Mit doppelter Geschwindigkeit abspielen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Capture the picture on screen</source>
        <translation>Das Bild auf dem Bildschirm erfassen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Show Video Again</source>
        <translation>Video erneut zeigen</translation>
    </message>
    <message>
        <source>Video and music play lists</source>
        <translation>Video- und Musikwiedergabelisten</translation>
    </message>
    <message>
        <source>Select Video, Muisc or List to Play</source>
        <translation>Video, Musik oder Liste zum Abspielen wählen</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Fotoalbum</translation>
    </message>
    <message>
        <source>Select Photo Album to Display with MP3 or instead of Video</source>
        <translation>Fotoalbum wählen, das zur MP3 oder statt des Videos gezeigt wird</translation>
    </message>
    <message>
        <source>Time per photo</source>
        <translation>Zeit pro Foto</translation>
    </message>
    <message>
        <source>Select Time for Photo to Show</source>
        <translation>Anzeigedauer des Fotos wählen</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Transition between photos</source>
        <translation>Übergang zwischen Fotos</translation>
    </message>
    <message>
        <source>Select Transition between Photos</source>
        <translation>Übergang zwischen den Fotos wählen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Start Show over with new Options</source>
        <translation>Show mit den neuen Einstellungen neu starten</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Fortschritt des Übergangs</translation>
    </message>
    <message>
        <source>Progress of the transition between photos</source>
        <translation>Fortschritt des Übergangs zwischen den Fotos</translation>
    </message>
    <message>
        <source>Save current Multimedia File to Media Organizer</source>
        <translation>Aktuelle Multimediadatei in der Medienorganisation speichern</translation>
    </message>
    <message>
        <source>(passed over: %1)</source>
        <translation>(übergangen: %1)</translation>
    </message>
    <message numerus="yes">
        <source>(passed over %n files, the last: %1)</source>
        <translation>
            <numerusform>(%n Datei übergangen, die letzte: %1)</numerusform>
            <numerusform>(%n Dateien übergangen, die letzte: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play %1 - going on with the next entry</source>
        <translation>%1 kann nicht abgespielt werden – weiter mit dem nächsten Eintrag</translation>
    </message>
    <message>
        <source>Cannot play %1</source>
        <translation>%1 kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>The list %1 has no files to play.</source>
        <translation>Die Liste %1 enthält keine abspielbaren Dateien.</translation>
    </message>
    <message>
        <source>No file of the list %1 could be played; the last: %2</source>
        <translation>Keine Datei der Liste %1 konnte abgespielt werden; die letzte: %2</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>%1 kann nicht abgespielt werden: Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Play a media file first, then add it to a play list.</source>
        <translation>Spielen Sie zuerst eine Mediendatei ab und fügen Sie sie dann einer Wiedergabeliste hinzu.</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Medien hinzufügen</translation>
    </message>
    <message>
        <source>Please Select a Music or Video Play List to View</source>
        <translation>Bitte wählen Sie eine Musik- oder Videowiedergabeliste zum Anzeigen</translation>
    </message>
    <message>
        <source>Do you want to Add this Media File - %1 to - %2 ?</source>
        <translation>Möchten Sie die Mediendatei „%1“ zu „%2“ hinzufügen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Do you want to Delete this Video - %1 from Video List - %2 ?</source>
        <translation>Möchten Sie das Video „%1“ aus der Videoliste „%2“ löschen?</translation>
    </message>
    <message>
        <source>There is no picture on screen to capture.</source>
        <translation>Es gibt kein Bild auf dem Bildschirm zum Erfassen.</translation>
    </message>
    <message>
        <source>Captured to %1</source>
        <translation>Erfasst nach %1</translation>
    </message>
    <message>
        <source>Please Select a Photo Album to View</source>
        <translation>Bitte wählen Sie ein Fotoalbum zum Anzeigen</translation>
    </message>
    <message>
        <source>Please Stop Video Player before starting Slide Show.</source>
        <translation>Bitte halten Sie den Videoplayer an, bevor Sie die Diashow starten.</translation>
    </message>
    <message>
        <source>The album %1 has no pictures to show; the music plays on its own.</source>
        <translation>Das Album %1 enthält keine Bilder zum Zeigen; die Musik läuft allein.</translation>
    </message>
    <message>
        <source>Cannot show %1</source>
        <translation>%1 kann nicht gezeigt werden</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>%1 kann nicht gezeigt werden: %2</translation>
    </message>
</context>
<context>
    <name>MediaInput</name>
    <message>
        <source>The secure address %1 redirects to an insecure (http) address; it was not followed.</source>
        <translation>Die sichere Adresse %1 leitet auf eine unsichere (http-)Adresse weiter; der Weiterleitung wurde nicht gefolgt.</translation>
    </message>
    <message>
        <source>The address %1 leads to the protocol &quot;%2&quot;, which the player does not open.</source>
        <translation>Die Adresse %1 führt zum Protokoll „%2“, das der Player nicht öffnet.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: its certificate is not trusted.</source>
        <translation>Die sichere Verbindung zu %1 ist fehlgeschlagen: Ihr Zertifikat ist nicht vertrauenswürdig.</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>Kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>The address %1 uses the protocol &quot;%2&quot;, which the player does not open (only http and https).</source>
        <translation>Die Adresse %1 verwendet das Protokoll „%2“, das der Player nicht öffnet (nur http und https).</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file is empty: %1</source>
        <translation>Die Datei ist leer: %1</translation>
    </message>
    <message>
        <source>Option is not key=value: %1</source>
        <translation>Option hat nicht die Form Schlüssel=Wert: %1</translation>
    </message>
    <message>
        <source>Opening was cancelled or timed out: %1</source>
        <translation>Öffnen wurde abgebrochen oder hat zu lange gedauert: %1</translation>
    </message>
    <message>
        <source>Not a media file: %1 (%2)</source>
        <translation>Keine Mediendatei: %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Not a media file: %1</source>
        <translation>Keine Mediendatei: %1</translation>
    </message>
    <message>
        <source>Not a media file (no stream information): %1</source>
        <translation>Keine Mediendatei (keine Streaminformationen): %1</translation>
    </message>
    <message>
        <source>Not a media file (no sound or picture): %1</source>
        <translation>Keine Mediendatei (weder Ton noch Bild): %1</translation>
    </message>
</context>
<context>
    <name>MediaModuleLoader</name>
    <message>
        <source>Video and sound files cannot be played or written: the module %1</source>
        <translation>Video- und Audiodateien können nicht abgespielt oder geschrieben werden: das Modul %1</translation>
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
    <name>Metadata</name>
    <message>
        <source>the format cannot be written</source>
        <translation>das Format kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the colour profile</source>
        <translation>das Farbprofil</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>The file&apos;s format</source>
        <translation>Das Dateiformat</translation>
    </message>
    <message>
        <source>An %1 file</source>
        <comment>before a vowel</comment>
        <translation>Eine %1-Datei</translation>
    </message>
    <message>
        <source>A %1 file</source>
        <translation>Eine %1-Datei</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; they were left out.</source>
        <translation>%1 kann %2 nicht aufnehmen; sie wurden weggelassen.</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; it was left out.</source>
        <translation>%1 kann %2 nicht aufnehmen; es wurde weggelassen.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 were too large to carry over.</source>
        <translation>%1 des Bildes waren zu groß, um übernommen zu werden.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 was too large to carry over.</source>
        <translation>%1 des Bildes war zu groß, um übernommen zu werden.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The file is too large to change its caption.</source>
        <translation>Die Datei ist zu groß, um ihre Beschriftung zu ändern.</translation>
    </message>
    <message>
        <source>The file is not a picture that can hold a caption.</source>
        <translation>Die Datei ist kein Bild, das eine Beschriftung aufnehmen kann.</translation>
    </message>
    <message>
        <source>Pictures of this type cannot hold a caption or keywords.</source>
        <translation>Bilder dieses Typs können keine Beschriftung und keine Stichwörter speichern.</translation>
    </message>
    <message>
        <source>The caption could not be written.</source>
        <translation>Die Beschriftung konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The caption could not be written: %1</source>
        <translation>Die Beschriftung konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The caption could not be written: out of memory.</source>
        <translation>Die Beschriftung konnte nicht geschrieben werden: nicht genug Arbeitsspeicher.</translation>
    </message>
</context>
<context>
    <name>MotionEditor</name>
    <message>
        <source>Ken Burns rectangles</source>
        <translation>Ken-Burns-Rechtecke</translation>
    </message>
    <message>
        <source>%1 % wide at %2 %, %3 %</source>
        <translation>%1 % breit bei %2 %, %3 %</translation>
    </message>
    <message>
        <source>Where the view starts (solid, %1) and ends (dashed, %2) on the picture. Drag a rectangle to move it, its lower right corner to resize it; Space picks the other one, the arrow keys move the picked one, Shift with the arrow keys resizes it. Now picked: %3.</source>
        <translation>Wo die Ansicht auf dem Bild beginnt (durchgezogen, %1) und endet (gestrichelt, %2). Ziehen Sie ein Rechteck, um es zu verschieben, oder seine untere rechte Ecke, um seine Größe zu ändern; die Leertaste wählt das andere, die Pfeiltasten verschieben das gewählte, Umschalt mit den Pfeiltasten ändert seine Größe. Jetzt gewählt: %3.</translation>
    </message>
    <message>
        <source>end</source>
        <comment>the rectangle where the view ends</comment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Select a picture of the show</source>
        <translation>Wählen Sie ein Bild der Diashow</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <comment>the rectangle where the view ends</comment>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>OAuth2Session</name>
    <message>
        <source>%1 gave no access token.</source>
        <translation>%1 hat kein Zugriffstoken geliefert.</translation>
    </message>
    <message>
        <source>%1 did not accept the sign-in: %2</source>
        <translation>%1 hat die Anmeldung nicht akzeptiert: %2</translation>
    </message>
    <message>
        <source>Not signed in to %1.</source>
        <translation>Nicht bei %1 angemeldet.</translation>
    </message>
</context>
<context>
    <name>OptionsStore</name>
    <message>
        <source>its fields are not those of the options table</source>
        <translation>ihre Felder entsprechen nicht denen der Optionstabelle</translation>
    </message>
    <message>
        <source>Orvane Options</source>
        <translation>Orvane-Optionen</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default options and does not change the file.</source>
        <translation>Die Optionsdatei „%1“ kann nicht gelesen werden (%2) und kann nicht beiseitegelegt werden. Orvane verwendet die Standardoptionen und ändert die Datei nicht.</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts with the default options.</source>
        <translation>Die Optionsdatei „%1“ kann nicht gelesen werden (%2). Sie wurde als „%3“ aufbewahrt, und Orvane startet mit den Standardoptionen.</translation>
    </message>
    <message>
        <source>The options cannot be saved: the file &quot;%1&quot; cannot be read and cannot be moved aside.</source>
        <translation>Die Optionen können nicht gespeichert werden: Die Datei „%1“ kann weder gelesen noch beiseitegelegt werden.</translation>
    </message>
</context>
<context>
    <name>OrganizeArea</name>
    <message>
        <source>Albums and play lists</source>
        <translation>Alben und Wiedergabelisten</translation>
    </message>
    <message>
        <source>Photo albums, video play lists and music play lists; double click to open, Delete to remove, drop files on a list to add them</source>
        <translation>Fotoalben, Video- und Musikwiedergabelisten; doppelklicken zum Öffnen, Entf zum Entfernen, Dateien auf eine Liste ziehen, um sie hinzuzufügen</translation>
    </message>
    <message>
        <source>Pictures of the album</source>
        <translation>Bilder des Albums</translation>
    </message>
    <message>
        <source>The pictures of the current photo album; double click to edit one</source>
        <translation>Die Bilder des aktuellen Fotoalbums; doppelklicken, um eines zu bearbeiten</translation>
    </message>
    <message>
        <source>Details of the album or entry</source>
        <translation>Angaben zum Album oder Eintrag</translation>
    </message>
    <message>
        <source>Enter Photo Album or Photo Name</source>
        <translation>Name des Fotoalbums oder Fotos</translation>
    </message>
    <message>
        <source>Enter Name of Photo Album</source>
        <translation>Namen des Fotoalbums eingeben</translation>
    </message>
    <message>
        <source>Photo Album Description or Photo Description</source>
        <translation>Beschreibung des Fotoalbums oder Fotos</translation>
    </message>
    <message>
        <source>Enter Description of Photo Album</source>
        <translation>Beschreibung des Fotoalbums eingeben</translation>
    </message>
    <message>
        <source>Photo Album Icon Location or Photo File Location</source>
        <translation>Speicherort des Albumsymbols oder der Fotodatei</translation>
    </message>
    <message>
        <source>Select location of Icon to show for Photo Album, Video Play List or Music Play List - Double Click to Locate</source>
        <translation>Speicherort des Symbols für Fotoalbum, Video- oder Musikwiedergabeliste wählen – zum Suchen doppelklicken</translation>
    </message>
    <message>
        <source>Photo Album or Photo Search Word</source>
        <translation>Suchbegriff für Fotoalbum oder Foto</translation>
    </message>
    <message>
        <source>Enter Search word for Photo or Album</source>
        <translation>Suchbegriff für Foto oder Album eingeben</translation>
    </message>
    <message>
        <source>Photo Album or Photo File Comments</source>
        <translation>Kommentare zum Fotoalbum oder zur Fotodatei</translation>
    </message>
    <message>
        <source>Enter Comments for Photo or Album</source>
        <translation>Kommentare zu Foto oder Album eingeben</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Set Priority</source>
        <translation>Priorität festlegen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Gruppe wählen</translation>
    </message>
    <message>
        <source>Select Photo Album or Play Lists for Files</source>
        <translation>Fotoalbum oder Wiedergabelisten für Dateien wählen</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Add New Photo Album or Play List</source>
        <translation>Neues Fotoalbum oder neue Wiedergabeliste anlegen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Photo Album or Play List</source>
        <translation>Fotoalbum oder Wiedergabeliste speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Photo or File from Album or Play List</source>
        <translation>Foto oder Datei aus Album oder Wiedergabeliste löschen</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Medien hinzufügen</translation>
    </message>
    <message>
        <source>Add Files to Photo Album or Play List</source>
        <translation>Dateien zum Fotoalbum oder zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>View Photo</source>
        <translation>Foto anzeigen</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Move to Album...</source>
        <translation>In Album verschieben...</translation>
    </message>
    <message>
        <source>Copy to Album...</source>
        <translation>In Album kopieren...</translation>
    </message>
    <message>
        <source>Move the selected picture into another photo album</source>
        <translation>Das gewählte Bild in ein anderes Fotoalbum verschieben</translation>
    </message>
    <message>
        <source>Put the selected picture into another photo album as well</source>
        <translation>Das gewählte Bild zusätzlich in ein anderes Fotoalbum aufnehmen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Nach Speicherort sortieren</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Nach Hinzufügedatum sortieren</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Nach Dateityp sortieren</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Save current Media Organizer Information</source>
        <translation>Angaben der aktuellen Medienorganisation speichern</translation>
    </message>
    <message>
        <source>Enter %1 Comments Here</source>
        <translation>Kommentare zu %1 hier eingeben</translation>
    </message>
    <message>
        <source>Enter Comments Here</source>
        <translation>Kommentare hier eingeben</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>%1 kann nicht abgespielt werden: Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Add to Album</source>
        <translation>Zum Album hinzufügen</translation>
    </message>
    <message>
        <source>You must Enter a Photo Album Name and Description before saving.</source>
        <translation>Geben Sie vor dem Speichern einen Namen und eine Beschreibung für das Fotoalbum ein.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organisieren</translation>
    </message>
    <message>
        <source>Nmae already used.</source>
        <translation>Name bereits vergeben.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>title of the file window</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo Album - %1 ?</source>
        <translation>Möchten Sie das Fotoalbum „%1“ löschen?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo - %1 from Photo Album %2 ?</source>
        <translation>Möchten Sie das Foto „%1“ aus dem Fotoalbum „%2“ löschen?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Favorite Records ?</source>
        <translation>Möchten Sie alle Favoriteneinträge löschen?</translation>
    </message>
    <message>
        <source>You must Select Video Play List, Music to Music Play List or Photo Albums.</source>
        <translation>Wählen Sie eine Videowiedergabeliste, eine Musikwiedergabeliste oder ein Fotoalbum.</translation>
    </message>
    <message>
        <source>You must can only Add Videos to Video Play Lists, Music to Music Play Lists and Photos to Photo Albums.

%1 was not added.</source>
        <translation>Videos können nur zu Videowiedergabelisten, Musik nur zu Musikwiedergabelisten und Fotos nur zu Fotoalben hinzugefügt werden.

%1 wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 was not added: there is no such file (%2).</source>
        <translation>%1 wurde nicht hinzugefügt: Diese Datei gibt es nicht (%2).</translation>
    </message>
    <message>
        <source>Select a picture of a photo album first</source>
        <translation>Wählen Sie zuerst ein Bild eines Fotoalbums</translation>
    </message>
    <message>
        <source>There is no other photo album to copy %1 to</source>
        <translation>Es gibt kein anderes Fotoalbum, in das %1 kopiert werden kann</translation>
    </message>
    <message>
        <source>There is no other photo album to move %1 to</source>
        <translation>Es gibt kein anderes Fotoalbum, in das %1 verschoben werden kann</translation>
    </message>
    <message>
        <source>Copy to Album</source>
        <translation>In Album kopieren</translation>
    </message>
    <message>
        <source>Move to Album</source>
        <translation>In Album verschieben</translation>
    </message>
    <message>
        <source>Copy %1 from %2 to the album:</source>
        <translation>%1 aus %2 in dieses Album kopieren:</translation>
    </message>
    <message>
        <source>Move %1 from %2 to the album:</source>
        <translation>%1 aus %2 in dieses Album verschieben:</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>%1 nach %2 kopiert</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>%1 nach %2 verschoben</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n pictures to %1</source>
        <translation>
            <numerusform>%n Bild nach %1 kopiert</numerusform>
            <numerusform>%n Bilder nach %1 kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n pictures to %1</source>
        <translation>
            <numerusform>%n Bild nach %1 verschoben</numerusform>
            <numerusform>%n Bilder nach %1 verschoben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is already in %2: not added twice</source>
        <translation>%1 ist bereits in %2: nicht doppelt hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures are already in %1: not added twice</source>
        <translation>
            <numerusform>%n Bild ist bereits in %1: nicht doppelt hinzugefügt</numerusform>
            <numerusform>%n Bilder sind bereits in %1: nicht doppelt hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is of another kind than %2 holds: left where it was</source>
        <translation>%1 ist von anderer Art als der Inhalt von %2: an seinem Platz gelassen</translation>
    </message>
    <message numerus="yes">
        <source>%n files are of another kind than %1 holds: left where they were</source>
        <translation>
            <numerusform>%n Datei ist von anderer Art als der Inhalt von %1: an ihrem Platz gelassen</numerusform>
            <numerusform>%n Dateien sind von anderer Art als der Inhalt von %1: an ihrem Platz gelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in %2 already</source>
        <translation>%1 ist bereits in %2</translation>
    </message>
</context>
<context>
    <name>OrganizerStore</name>
    <message>
        <source>01 - Marked Delete</source>
        <translation>01 - Zum Löschen markiert</translation>
    </message>
    <message>
        <source>02 - Lowest Priority</source>
        <translation>02 - Niedrigste Priorität</translation>
    </message>
    <message>
        <source>03 - Low Priority</source>
        <translation>03 - Niedrige Priorität</translation>
    </message>
    <message>
        <source>04 - Will Keep</source>
        <translation>04 - Behalten</translation>
    </message>
    <message>
        <source>05 - Medium Priority</source>
        <translation>05 - Mittlere Priorität</translation>
    </message>
    <message>
        <source>06-  Better than Average</source>
        <translation>06 - Überdurchschnittlich</translation>
    </message>
    <message>
        <source>07 - Valuable</source>
        <translation>07 - Wertvoll</translation>
    </message>
    <message>
        <source>08 - Very Valuable</source>
        <translation>08 - Sehr wertvoll</translation>
    </message>
    <message>
        <source>09 - Important</source>
        <translation>09 - Wichtig</translation>
    </message>
    <message>
        <source>10 - Very Important</source>
        <translation>10 - Sehr wichtig</translation>
    </message>
    <message>
        <source>The album table is full: %1 can hold at most %2 MB, and this change would pass that. Nothing was added or changed; everything already stored is kept. Delete albums or entries that are no longer needed to make room.</source>
        <translation>Die Albentabelle ist voll: %1 fasst höchstens %2 MB, und diese Änderung würde das überschreiten. Es wurde nichts hinzugefügt oder geändert; alles bereits Gespeicherte bleibt erhalten. Löschen Sie Alben oder Einträge, die Sie nicht mehr brauchen, um Platz zu schaffen.</translation>
    </message>
    <message>
        <source>the album table</source>
        <translation>die Albentabelle</translation>
    </message>
</context>
<context>
    <name>OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>OrvaneStyle</name>
    <message>
        <source>More tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>Shows the toolbar&apos;s buttons that do not fit in the window</source>
        <translation>Zeigt die Schaltflächen der Symbolleiste, die nicht ins Fenster passen</translation>
    </message>
</context>
<context>
    <name>OrvaneTool</name>
    <message>
        <source>usage: orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</source>
        <translation>Aufruf: orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</translation>
    </message>
    <message>
        <source>orvane-tool album html: --style is classic or modern</source>
        <translation>orvane-tool album html: --style ist classic oder modern</translation>
    </message>
    <message>
        <source>orvane-tool album html: --per-page needs a number above 0</source>
        <translation>orvane-tool album html: --per-page braucht eine Zahl größer als 0</translation>
    </message>
    <message>
        <source>orvane-tool album html: unknown option %1</source>
        <translation>orvane-tool album html: unbekannte Option %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no folder %1</source>
        <translation>orvane-tool album html: kein Ordner %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no pictures in %1</source>
        <translation>orvane-tool album html: keine Bilder in %1</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>thumbnails</source>
        <translation>Miniaturen</translation>
    </message>
    <message>
        <source>orvane-tool album html: %1</source>
        <translation>orvane-tool album html: %1</translation>
    </message>
    <message>
        <source>%1 pictures, %2 in the album: %3</source>
        <translation>%1 Bilder, %2 im Album: %3</translation>
    </message>
    <message>
        <source>%1 pictures, %2 thumbnails, %3 pages (%4 x %5 a page): %6</source>
        <translation>%1 Bilder, %2 Miniaturen, %3 Seiten (%4 × %5 pro Seite): %6</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>zip: %1</source>
        <translation>ZIP: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool album add [--root DIR] ALBUM FILE...</source>
        <translation>Aufruf: orvane-tool album add [--root DIR] ALBUM FILE...</translation>
    </message>
    <message>
        <source>usage: orvane-tool album list [--root DIR] [ALBUM]</source>
        <translation>Aufruf: orvane-tool album list [--root DIR] [ALBUM]</translation>
    </message>
    <message>
        <source>orvane-tool album %1: unknown option %2</source>
        <translation>orvane-tool album %1: unbekannte Option %2</translation>
    </message>
    <message>
        <source>orvane-tool album list: no albums in %1</source>
        <translation>orvane-tool album list: keine Alben in %1</translation>
    </message>
    <message>
        <source>orvane-tool album add: cannot make the folder %1</source>
        <translation>orvane-tool album add: der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2 cannot be read: %3</source>
        <translation>orvane-tool album %1: %2 kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>not a file, not added: %1</source>
        <translation>keine Datei, nicht hinzugefügt: %1</translation>
    </message>
    <message>
        <source>already in %1: %2</source>
        <translation>bereits in %1: %2</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 zu %2 hinzugefügt</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2</source>
        <translation>orvane-tool album %1: %2</translation>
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
    HTML-Album der Bilder von FOLDER: OUTDIR/index.htm und weitere Seiten, Miniaturen in
    OUTDIR/QLRZ_ThumbNails; höchstens N Bilder pro Seite (Standard 30); --web verlinkt die
    Bilder über ihren Namen statt über ihren Ort auf diesem Computer. --style modern: eine Seite
    OUTDIR/index.htm mit einem Raster, das auf jeden Bildschirm passt, und einer Vollbildansicht,
    Miniaturen und Kopien in Bildschirmgröße (mit --web auch die Bilder) in OUTDIR/index_album
  album list [--root DIR] [ALBUM]
    die Fotoalben des Stammordners DIR (Standard: der aktuelle Ordner) oder die Bilder eines
    Albums, eines pro Zeile
  album add [--root DIR] ALBUM FILE...
    die Dateien kommen in das Fotoalbum ALBUM (das angelegt wird, wenn es fehlt); ein laufendes
    Orvane mit diesem Stammordner zeigt sie sofort</translation>
    </message>
    <message>
        <source>filter apply: --target needs a file</source>
        <translation>filter apply: --target braucht eine Datei</translation>
    </message>
    <message>
        <source>filter apply: --repeat needs a count from 1 to 100000</source>
        <translation>filter apply: --repeat braucht eine Anzahl von 1 bis 100000</translation>
    </message>
    <message>
        <source>filter apply: unknown option %1</source>
        <translation>filter apply: unbekannte Option %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]</source>
        <translation>Aufruf: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]</translation>
    </message>
    <message>
        <source>filter apply: unknown filter &apos;%1&apos; (see &apos;orvane-tool filter list&apos;)</source>
        <translation>filter apply: unbekannter Filter „%1“ (siehe „orvane-tool filter list“)</translation>
    </message>
    <message>
        <source>filter apply: cannot read picture &apos;%1&apos;</source>
        <translation>filter apply: das Bild „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>filter apply: %1 has no parameter &apos;%2&apos;</source>
        <translation>filter apply: %1 hat keinen Parameter „%2“</translation>
    </message>
    <message>
        <source>filter apply: bad value &apos;%1&apos; for %2 parameter %3</source>
        <translation>filter apply: ungültiger Wert „%1“ für %2-Parameter %3</translation>
    </message>
    <message>
        <source>filter apply: the filter gave no picture</source>
        <translation>filter apply: der Filter hat kein Bild geliefert</translation>
    </message>
    <message>
        <source>filter apply: cannot write &apos;%1&apos;: %2</source>
        <translation>filter apply: „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]
  PARAM=VALUE: a number, &quot;x,y&quot; for a point, &quot;#AARRGGBB&quot; for a colour, a file for a picture
  --repeat N: runs the filter N times and prints the time of those runs alone
              (reading and writing the pictures left out): filter: median X ms, max Y ms</source>
        <translation>Aufruf: orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]
  PARAM=VALUE: eine Zahl, &quot;x,y&quot; für einen Punkt, &quot;#AARRGGBB&quot; für eine Farbe, eine Datei für ein Bild
  --repeat N: führt den Filter N-mal aus und gibt nur die Zeit dieser Läufe aus
              (ohne Lesen und Schreiben der Bilder): filter: median X ms, max Y ms</translation>
    </message>
    <message>
        <source>filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   filter catalogue (JSON)
  and runs; --repeat times N runs of the filter alone</source>
        <translation>filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   Filterkatalog (JSON)
  und Ausführung; --repeat misst N Läufe nur des Filters</translation>
    </message>
    <message>
        <source>orvane-tool image info: %1: %2</source>
        <translation>orvane-tool image info: %1: %2</translation>
    </message>
    <message>
        <source>file: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>size: %1 x %2</source>
        <translation>Größe: %1 × %2</translation>
    </message>
    <message>
        <source>decoded: %1 x %2%3%4</source>
        <translation>dekodiert: %1 × %2%3%4</translation>
    </message>
    <message>
        <source>, with alpha</source>
        <translation>, mit Alphakanal</translation>
    </message>
    <message>
        <source>decoded: no (%1)</source>
        <translation>dekodiert: nein (%1)</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2</source>
        <translation>orvane-tool image convert: %1: %2</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>der Dateiname hat keine Endung</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>kein Codec schreibt die Endung %1</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2; %3 holds the part that was read</source>
        <translation>orvane-tool image convert: %1: %2; %3 enthält den gelesenen Teil</translation>
    </message>
    <message>
        <source>orvane-tool image convert: the quality is a number from 1 to 100</source>
        <translation>orvane-tool image convert: die Qualität ist eine Zahl von 1 bis 100</translation>
    </message>
    <message>
        <source>reads: %1</source>
        <translation>liest: %1</translation>
    </message>
    <message>
        <source>writes: %1</source>
        <translation>schreibt: %1</translation>
    </message>
    <message>
        <source>default quality: %1</source>
        <translation>Standardqualität: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</source>
        <translation>Aufruf: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</translation>
    </message>
    <message>
        <source>image info FILE        format and size of a picture
  image convert [--quality Q] IN OUT
                         write IN in the format of OUT&apos;s extension (Q 1..100 for
                         WebP, AVIF, HEIC, JPEG XL; their default otherwise)
  image formats          extensions read and written
                         exit status 3: the picture is damaged and only a part of it was read</source>
        <translation>image info FILE        Format und Größe eines Bildes
  image convert [--quality Q] IN OUT
                         schreibt IN im Format der Endung von OUT (Q 1..100 für
                         WebP, AVIF, HEIC, JPEG XL; sonst deren Standard)
  image formats          gelesene und geschriebene Endungen
                         Exit-Status 3: das Bild ist beschädigt und nur ein Teil davon wurde gelesen</translation>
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
        <translation>Aufruf: orvane-tool import --from SOURCE --to DIR [--folders TEMPLATE] [--names TEMPLATE]
                          [--all] [--delete-after] [--root DIR] [--list]
  SOURCE     ein Ordner (Speicherkarte, Handy), usb: (die erste gefundene Kamera)
             oder ein libgphoto2-Port wie usb:001,004 oder disk:FOLDER
  --folders  Ordner unter DIR, Standard {yyyy}/{yyyy-MM-dd}
  --names    Dateinamen, Standard {name}; Felder {date} {time} {name} {camera} {folder}
             und Datumsteile wie {yyyy} {MM} {dd} {HH} {mm} {ss}
  --all      auch bereits früher importierte Dateien
  --delete-after  jede Datei vom Gerät löschen, sobald ihre Kopie geprüft ist
  --list     nur die Dateien auflisten, neueste zuerst (* bereits importiert)</translation>
    </message>
    <message>
        <source>orvane-tool import: %1</source>
        <translation>orvane-tool import: %1</translation>
    </message>
    <message>
        <source>%1 files on %2, %3 new</source>
        <translation>%1 Dateien auf %2, %3 neu</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>unbekanntes Argument %1</translation>
    </message>
    <message>
        <source>--from is missing</source>
        <translation>--from fehlt</translation>
    </message>
    <message>
        <source>--to is missing</source>
        <translation>--to fehlt</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot;: %2</source>
        <translation>die Vorlage „%1“: %2</translation>
    </message>
    <message>
        <source> (pair)</source>
        <comment>a raw file and its JPEG</comment>
        <translation> (Paar)</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1 von %2 Dateien, %3 von %4</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, noch %1 s</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>nicht gelöscht: %1</translation>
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
        <translation>Aufruf: orvane-tool library index [--root DIR] FOLDER...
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
        <translation>orvane-tool library: %1</translation>
    </message>
    <message>
        <source>%1 files: %2 added, %3 updated, %4 unchanged, %5 moved, %6 removed, %7 unreadable</source>
        <translation>%1 Dateien: %2 hinzugefügt, %3 aktualisiert, %4 unverändert, %5 verschoben, %6 entfernt, %7 nicht lesbar</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>looking: %1 files</source>
        <translation>Suche: %1 Dateien</translation>
    </message>
    <message>
        <source>reading: %1 of %2</source>
        <translation>Lesen: %1 von %2</translation>
    </message>
    <message>
        <source>--rating takes %1 to 5</source>
        <translation>--rating nimmt %1 bis 5</translation>
    </message>
    <message>
        <source>unknown colour label &quot;%1&quot; (%2, none)</source>
        <translation>unbekannte Farbmarkierung „%1“ (%2, none)</translation>
    </message>
    <message>
        <source>%1 takes a date such as 2023-05-01, 2023-05 or 2023, not &quot;%2&quot;</source>
        <translation>%1 nimmt ein Datum wie 2023-05-01, 2023-05 oder 2023, nicht „%2“</translation>
    </message>
    <message>
        <source>--similar takes a distance from 0 (identical) to %1 (similar), not &quot;%2&quot;</source>
        <translation>--similar nimmt einen Abstand von 0 (identisch) bis %1 (ähnlich), nicht „%2“</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 belongs to search</source>
        <translation>%1 gehört zu search</translation>
    </message>
    <message>
        <source>%1 belongs to set</source>
        <translation>%1 gehört zu set</translation>
    </message>
    <message>
        <source>%1 belongs to duplicates</source>
        <translation>%1 gehört zu duplicates</translation>
    </message>
    <message>
        <source>%1 belongs to search and set</source>
        <translation>%1 gehört zu search und set</translation>
    </message>
    <message>
        <source>index needs a folder</source>
        <translation>index braucht einen Ordner</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <translation>kein Ordner: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 nimmt keine Argumente</translation>
    </message>
    <message>
        <source>tags takes no arguments</source>
        <translation>tags nimmt keine Argumente</translation>
    </message>
    <message>
        <source>set needs a file</source>
        <translation>set braucht eine Datei</translation>
    </message>
    <message>
        <source>set needs a mark to set</source>
        <translation>set braucht eine Markierung zum Setzen</translation>
    </message>
    <message>
        <source>not a file: %1</source>
        <translation>keine Datei: %1</translation>
    </message>
    <message>
        <source>into the sidecar: %1</source>
        <translation>in die Begleitdatei: %1</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>comparing: %1 of %2</source>
        <translation>Vergleichen: %1 von %2</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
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
    nimmt die Ordner in den Fotokatalog des Stammordners DIR auf (Standard: der aktuelle
    Ordner) und liest die neuen oder geänderten Bilder und Videos; gibt die Summen aus
  library rescan [--root DIR] | library rebuild [--root DIR]
    liest die aufgenommenen Ordner erneut; rebuild verwirft zuerst den Katalog (die Markierungen
    stehen in den Dateien)
  library search [--root DIR] [WORDS...] [--rating N] [--label L] [--pick|--reject] [--from DATE]
                 [--to DATE] [--camera TEXT] [--format F] [--tag T] [--folder DIR]
    die passenden katalogisierten Dateien, ein Pfad pro Zeile; jedes Wort passt zum Anfang eines
    Wortes in Name, Beschriftung, Stichwörtern, Kamera oder Albumnamen; --rating N: mindestens N Sterne
  library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
              [--keywords a,b,Places/France/Paris] [--caption TEXT] FILE...
    schreibt die Markierungen in das XMP der Dateien (eine Begleitdatei FILE.xmp, wo eine Datei sie nicht aufnehmen kann)
  library tags [--root DIR]
    die Schlagwörter mit der Anzahl der Bilder unter jedem
  library duplicates [--root DIR] [--similar N] [FOLDER...]
    die Gruppen von Kopien unter den Bildern der Ordner (zuerst indiziert und aufgenommen; alle
    aufgenommenen Ordner, wenn keiner angegeben ist): ein Pfad pro Zeile, das vorgeschlagene Original
    zuerst, eine Leerzeile zwischen den Gruppen. Ohne --similar nur byte-identische Dateien (ganz
    verglichen); --similar N gruppiert auch Bilder, deren Fingerabdrücke sich in höchstens N von
    64 Bit unterscheiden (0 bis 20; 4: dasselbe Bild in anderer Größe oder anderem Format, 10: auch
    neu komprimiert, leicht beschnitten oder aufgehellt, 16: ähnlich)</translation>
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
                      sendet eine Nachricht über einen SMTP-Server (465: sofort TLS;
                      andere Ports: STARTTLS, wenn der Server es anbietet)
  mail list --server HOST --port N --user NAME [--last N] [--ca FILE] [--tls-port N]
            [--timeout SECONDS] [--allow-plain-login]
                      die neuesten Nachrichten eines POP3-Postfachs: Nummer, Datum, Absender,
                      Betreff (995: sofort TLS; andere Ports: STLS, wenn angeboten)
                      Passwörter werden aus der ersten Zeile der Standardeingabe gelesen.
                      --ca FILE vertraut dieser CA zusätzlich zu denen des Systems; --tls-port N
                      behandelt Port N statt 465 oder 995 als TLS-Port.
                      Ein Server ohne TLS erhält kein Passwort, außer wenn
                      --allow-plain-login angegeben ist.</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 braucht eine Zahl, nicht „%2“</translation>
    </message>
    <message>
        <source>--server and --port (1 to 65535) are needed</source>
        <translation>--server und --port (1 bis 65535) werden benötigt</translation>
    </message>
    <message>
        <source>--timeout must be positive and --last not negative</source>
        <translation>--timeout muss positiv und --last darf nicht negativ sein</translation>
    </message>
    <message>
        <source>No certificate could be read from %1.</source>
        <translation>Aus %1 konnte kein Zertifikat gelesen werden.</translation>
    </message>
    <message>
        <source>mail send: --from and --to are needed</source>
        <translation>mail send: --from und --to werden benötigt</translation>
    </message>
    <message>
        <source>mail send: cannot read %1: %2</source>
        <translation>mail send: %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Sent %1 bytes to %2 recipient(s) %3%4: %5</source>
        <translation>%1 Byte an %2 Empfänger %3%4 gesendet: %5</translation>
    </message>
    <message>
        <source>over TLS</source>
        <translation>über TLS</translation>
    </message>
    <message>
        <source>without TLS</source>
        <translation>ohne TLS</translation>
    </message>
    <message>
        <source>, login %1</source>
        <translation>, Anmeldung %1</translation>
    </message>
    <message>
        <source>mail list: --user is needed</source>
        <translation>mail list: --user wird benötigt</translation>
    </message>
    <message>
        <source>%1 message(s)%2</source>
        <translation>%1 Nachricht(en)%2</translation>
    </message>
    <message>
        <source> (TLS)</source>
        <translation> (TLS)</translation>
    </message>
    <message>
        <source> (no TLS)</source>
        <translation> (kein TLS)</translation>
    </message>
    <message>
        <source>usage: orvane-tool %1</source>
        <translation>Aufruf: orvane-tool %1</translation>
    </message>
    <message>
        <source>mail %1: %2</source>
        <translation>mail %1: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE</source>
        <translation>Aufruf: orvane-tool media info FILE</translation>
    </message>
    <message>
        <source>duration: %1 s</source>
        <translation>Dauer: %1 s</translation>
    </message>
    <message>
        <source>bit rate: %1 kbit/s</source>
        <translation>Bitrate: %1 kbit/s</translation>
    </message>
    <message>
        <source>stream %1: %2 %3</source>
        <translation>Stream %1: %2 %3</translation>
    </message>
    <message>
        <source>(no decoder)</source>
        <translation>(kein Decoder)</translation>
    </message>
    <message>
        <source> %1 Hz %2 channels</source>
        <translation> %1 Hz %2 Kanäle</translation>
    </message>
    <message>
        <source>media play: --seconds needs a number of seconds</source>
        <translation>media play: --seconds braucht eine Anzahl Sekunden</translation>
    </message>
    <message>
        <source>media play: unknown option %1</source>
        <translation>media play: unbekannte Option %1</translation>
    </message>
    <message>
        <source>media play: unexpected argument %1</source>
        <translation>media play: unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>Aufruf: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>media play: --speed is half, double or normal</source>
        <translation>media play: --speed ist half, double oder normal</translation>
    </message>
    <message>
        <source>playing %1 (%2 s) at %3 speed</source>
        <translation>%1 wird abgespielt (%2 s), Geschwindigkeit %3</translation>
    </message>
    <message>
        <source>position %1 s</source>
        <translation>Position %1 s</translation>
    </message>
    <message>
        <source>position %1 s, %2 pictures shown, %3 dropped, largest audio/video drift %4 ms%5</source>
        <translation>Position %1 s, %2 Bilder gezeigt, %3 verworfen, größte Audio-/Video-Abweichung %4 ms%5</translation>
    </message>
    <message>
        <source>, sound to %1</source>
        <translation>, Ton an %1</translation>
    </message>
    <message>
        <source>media play: no picture to grab</source>
        <translation>media play: kein Bild zum Festhalten</translation>
    </message>
    <message>
        <source>media play: cannot write %1</source>
        <translation>media play: %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>picture %1x%2 written to %3</source>
        <translation>Bild %1×%2 in %3 geschrieben</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>Aufruf: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>media: unknown sub-command %1</source>
        <translation>media: unbekannter Unterbefehl %1</translation>
    </message>
    <message>
        <source>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>Usage: orvane-tool COMMAND [ARGUMENTS...]
</source>
        <translation>Aufruf: orvane-tool COMMAND [ARGUMENTS...]
</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>
  --help    this text</source>
        <translation>
  --help    dieser Text</translation>
    </message>
    <message>
        <source>orvane-tool: the commands for video, sound, mail and slide shows are in %1, which is missing (looked in %2)</source>
        <translation>orvane-tool: die Befehle für Video, Ton, E-Mail und Diashows sind in %1, das fehlt (gesucht in %2)</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1: %2</source>
        <translation>orvane-tool: %1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1</source>
        <translation>orvane-tool: %1 kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>orvane-tool: unknown command &apos;%1&apos; (see --help)</source>
        <translation>orvane-tool: unbekannter Befehl „%1“ (siehe --help)</translation>
    </message>
    <message>
        <source>usage: orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]</source>
        <translation>Aufruf: orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]</translation>
    </message>
    <message>
        <source>orvane-tool show export: --size needs an even WIDTHxHEIGHT such as 1920x1080</source>
        <translation>orvane-tool show export: --size braucht gerade Werte BREITExHÖHE wie 1920x1080</translation>
    </message>
    <message>
        <source>orvane-tool show export: --fps takes 24, 25, 30, 50 or 60</source>
        <translation>orvane-tool show export: --fps nimmt 24, 25, 30, 50 oder 60</translation>
    </message>
    <message>
        <source>orvane-tool show export: --quality takes 0 to 100</source>
        <translation>orvane-tool show export: --quality nimmt 0 bis 100</translation>
    </message>
    <message>
        <source>orvane-tool show export: the file must end in .mp4, .webm or .mkv</source>
        <translation>orvane-tool show export: die Datei muss auf .mp4, .webm oder .mkv enden</translation>
    </message>
    <message>
        <source>orvane-tool show export: this FFmpeg lacks the encoders %1</source>
        <translation>orvane-tool show export: diesem FFmpeg fehlen die Encoder %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide shows in %1</source>
        <translation>orvane-tool show export: keine Diashows in %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: %1</source>
        <translation>orvane-tool show export: %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide show named &quot;%1&quot;</source>
        <translation>orvane-tool show export: keine Diashow namens „%1“</translation>
    </message>
    <message>
        <source>frame %1 of %2 (%3 %)</source>
        <translation>Bild %1 von %2 (%3 %)</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, noch %1</translation>
    </message>
    <message>
        <source>passed over (cannot be read): %1</source>
        <translation>übergangen (nicht lesbar): %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: interrupted; no file written</source>
        <translation>orvane-tool show export: unterbrochen; keine Datei geschrieben</translation>
    </message>
    <message>
        <source>%1: %2 frames, %3, %4x%5 at %6 fps, transitions on %7</source>
        <translation>%1: %2 Bilder, %3, %4×%5 mit %6 fps, Übergänge auf %7</translation>
    </message>
    <message>
        <source>show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]
            a slide show as a video file</source>
        <translation>show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]
            eine Diashow als Videodatei</translation>
    </message>
    <message>
        <source>%1: duplicate %2 %3 in rows %4 and %5</source>
        <translation>%1: doppeltes %2 %3 in den Zeilen %4 und %5</translation>
    </message>
    <message>
        <source>%1: %2 fields, %3 rows</source>
        <translation>%1: %2 Felder, %3 Zeilen</translation>
    </message>
    <message>
        <source>usage: orvane-tool table dump FILE | table check FILE</source>
        <translation>Aufruf: orvane-tool table dump FILE | table check FILE</translation>
    </message>
    <message>
        <source>table dump FILE     fields and rows of a table file as JSON
  table check FILE    whether a table file is sound (exit status 0) or not (1)</source>
        <translation>table dump FILE     Felder und Zeilen einer Tabellendatei als JSON
  table check FILE    ob eine Tabellendatei in Ordnung ist (Exit-Status 0) oder nicht (1)</translation>
    </message>
</context>
<context>
    <name>Packages</name>
    <message>
        <source>Do you want to Send this Photo Album - %1 to selected PC or Device ?</source>
        <translation>Möchten Sie das Fotoalbum „%1“ an den gewählten PC bzw. das gewählte Gerät senden?</translation>
    </message>
    <message>
        <source>Do you want to Send this Slide Show - %1 to selected PC or Device ?</source>
        <translation>Möchten Sie die Diashow „%1“ an den gewählten PC bzw. das gewählte Gerät senden?</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album or Slide Show %1 just Sent ?</source>
        <translation>Möchten Sie das gerade gesendete Fotoalbum bzw. die Diashow „%1“ hinzufügen?</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The organizer table is not open.</source>
        <translation>Die Organisationstabelle ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The slide show tables are not open.</source>
        <translation>Die Diashow-Tabellen sind nicht geöffnet.</translation>
    </message>
    <message>
        <source>The package table %1 is too large.</source>
        <translation>Die Pakettabelle %1 ist zu groß.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the package (%1 MB needed).</source>
        <translation>Auf dem Datenträger ist nicht genug Platz für das Paket (%1 MB benötigt).</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>%1 kann nicht geschrieben werden: Es gibt einen Ordner mit diesem Namen.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The package table is too large.</source>
        <translation>Die Pakettabelle ist zu groß.</translation>
    </message>
    <message>
        <source>The package table %1 does not have the expected fields (%2).</source>
        <translation>Die Pakettabelle %1 hat nicht die erwarteten Felder (%2).</translation>
    </message>
    <message>
        <source>The package table %1 cannot be read: %2</source>
        <translation>Die Pakettabelle %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>PeerTransfers</name>
    <message>
        <source>Send to another Computer</source>
        <translation>An einen anderen Computer senden</translation>
    </message>
    <message>
        <source>No other Computer is chosen: choose one in the Options window first.</source>
        <translation>Kein anderer Computer gewählt: Wählen Sie zuerst einen im Fenster „Optionen“.</translation>
    </message>
    <message>
        <source>A package is being packed; send the next one when it is done.</source>
        <translation>Ein Paket wird gerade gepackt; senden Sie das nächste, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>%1 wird gepackt</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was sent.</source>
        <translation>%1 wurde abgebrochen; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The package could not be written: %1</source>
        <translation>Das Paket konnte nicht geschrieben werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of the list were not found and are not in the package.</source>
        <translation>
            <numerusform>%n Datei der Liste wurde nicht gefunden und ist nicht im Paket.</numerusform>
            <numerusform>%n Dateien der Liste wurden nicht gefunden und sind nicht im Paket.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please, Select a Photo before Sending</source>
        <translation>Bitte wählen Sie vor dem Senden ein Foto</translation>
    </message>
    <message>
        <source>The Photo could not be sent: the other Computer is not connected.</source>
        <translation>Das Foto konnte nicht gesendet werden: Der andere Computer ist nicht verbunden.</translation>
    </message>
    <message>
        <source>Sending the Photo to %1</source>
        <translation>Foto wird an %1 gesendet</translation>
    </message>
    <message>
        <source>The Photo could not be prepared for sending: %1</source>
        <translation>Das Foto konnte nicht zum Senden vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Datei oder Ordner nicht gefunden.</translation>
    </message>
    <message>
        <source>The package could not be sent: the other Computer is not connected.</source>
        <translation>Das Paket konnte nicht gesendet werden: Der andere Computer ist nicht verbunden.</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>%1 wird gesendet</translation>
    </message>
    <message>
        <source>%1 was sent.</source>
        <translation>%1 wurde gesendet.</translation>
    </message>
    <message>
        <source>Sending %1 was cancelled.</source>
        <translation>Das Senden von %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 could not be sent: %2</source>
        <translation>%1 konnte nicht gesendet werden: %2</translation>
    </message>
    <message>
        <source>the photo albums are not open</source>
        <translation>die Fotoalben sind nicht geöffnet</translation>
    </message>
    <message>
        <source>the slide shows are not open</source>
        <translation>die Diashows sind nicht geöffnet</translation>
    </message>
    <message>
        <source>Add Photo Album</source>
        <translation>Fotoalbum hinzufügen</translation>
    </message>
    <message>
        <source>The Photo Album sent could not be added: %1</source>
        <translation>Das gesendete Fotoalbum konnte nicht hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>Add Slide Show</source>
        <translation>Diashow hinzufügen</translation>
    </message>
    <message>
        <source>The Slide Show sent could not be added: %1</source>
        <translation>Die gesendete Diashow konnte nicht hinzugefügt werden: %1</translation>
    </message>
</context>
<context>
    <name>PhotoService</name>
    <message>
        <source>This service has no way to choose photos in the browser.</source>
        <translation>Bei diesem Dienst können Fotos nicht im Browser ausgewählt werden.</translation>
    </message>
    <message>
        <source>No photos were chosen in Google Photos in time.</source>
        <translation>In Google Photos wurden nicht rechtzeitig Fotos ausgewählt.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>No Description</source>
        <translation>Keine Beschreibung</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Warning: the file is damaged; only part of the picture could be read (the rest is grey)</source>
        <translation>Warnung: Die Datei ist beschädigt; nur ein Teil des Bildes konnte gelesen werden (der Rest ist grau)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>„%1“ kann nicht geschrieben werden: Es gibt kein Bild zum Speichern.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Das Bild kann nicht geschrieben werden: Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>No decoder for codec %1</source>
        <translation>Kein Decoder für den Codec %1</translation>
    </message>
    <message>
        <source>Cannot open decoder %1: %2</source>
        <translation>Der Decoder %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Nothing to play in %1</source>
        <translation>Nichts abzuspielen in %1</translation>
    </message>
</context>
<context>
    <name>Pop3Client</name>
    <message>
        <source>The mail server %1 does not offer a secure connection (%2), so the user name and password were not sent. Use the server&apos;s TLS port (995 for POP3, 465 for SMTP) or, only on a network you trust, turn on &quot;Allow unencrypted login&quot; for the account.</source>
        <translation>Der Mailserver %1 bietet keine sichere Verbindung an (%2), daher wurden Benutzername und Passwort nicht gesendet. Verwenden Sie den TLS-Port des Servers (995 für POP3, 465 für SMTP) oder schalten Sie – nur in einem vertrauenswürdigen Netzwerk – für das Konto „Unverschlüsselt anmelden“ ein.</translation>
    </message>
    <message>
        <source>The mail server %1 answered: %2</source>
        <translation>Der Mailserver %1 antwortete: %2</translation>
    </message>
    <message>
        <source>The mail server %1 does not answer as a POP3 server: %2</source>
        <translation>Der Mailserver %1 antwortet nicht wie ein POP3-Server: %2</translation>
    </message>
    <message>
        <source>The password holds a line break.</source>
        <translation>Das Passwort enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>The user name holds a line break.</source>
        <translation>Der Benutzername enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>Der Mailserver %1 hat den Benutzernamen oder das Passwort abgelehnt (%2).</translation>
    </message>
    <message>
        <source>There is no message number %1.</source>
        <translation>Es gibt keine Nachricht mit der Nummer %1.</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message count: %2</source>
        <translation>Der Mailserver %1 hat eine unbrauchbare Nachrichtenanzahl gemeldet: %2</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message size: %2</source>
        <translation>Der Mailserver %1 hat eine unbrauchbare Nachrichtengröße gemeldet: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent more than %2 bytes in one answer; the connection was closed.</source>
        <translation>Der Mailserver %1 hat mehr als %2 Byte in einer Antwort gesendet; die Verbindung wurde geschlossen.</translation>
    </message>
    <message>
        <source>Message %1 is %2 MB, more than the %3 MB this program reads; it was left on the server.</source>
        <translation>Nachricht %1 ist %2 MB groß, mehr als die %3 MB, die dieses Programm liest; sie bleibt auf dem Server.</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>The printer could not be started. Check that a printer is chosen and ready, or print to a PDF file.</source>
        <translation>Der Drucker konnte nicht gestartet werden. Prüfen Sie, ob ein Drucker gewählt und bereit ist, oder drucken Sie in eine PDF-Datei.</translation>
    </message>
    <message>
        <source>The printer did not take a new page.</source>
        <translation>Der Drucker hat keine neue Seite angenommen.</translation>
    </message>
    <message>
        <source>The printer reported an error; the printout may be incomplete.</source>
        <translation>Der Drucker hat einen Fehler gemeldet; der Ausdruck ist möglicherweise unvollständig.</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Es gibt kein Bild zum Drucken.</translation>
    </message>
    <message>
        <source>The album has no pictures to print.</source>
        <translation>Das Album enthält keine Bilder zum Drucken.</translation>
    </message>
    <message>
        <source>Picture not found</source>
        <translation>Bild nicht gefunden</translation>
    </message>
    <message>
        <source>The slide show has no pictures or music to print.</source>
        <translation>Die Diashow enthält keine Bilder und keine Musik zum Drucken.</translation>
    </message>
</context>
<context>
    <name>PrintLayout</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Page No</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Picture Description</source>
        <translation>Bildbeschreibung</translation>
    </message>
    <message>
        <source>Date Added/Updated</source>
        <translation>Hinzugefügt/Geändert</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>Bildpfad</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
</context>
<context>
    <name>QtCameraBackend</name>
    <message>
        <source>The camera stopped with an error.</source>
        <translation>Die Kamera wurde mit einem Fehler beendet.</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>it is not a style sheet Qt can read</source>
        <translation>es ist kein Stylesheet, das Qt lesen kann</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; does not exist.</source>
        <translation>Die Stildatei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; was not used: %2. %3</source>
        <translation>Die Stildatei „%1“ wurde nicht verwendet: %2. %3</translation>
    </message>
    <message>
        <source>Orvane shows its built-in %1 style.</source>
        <translation>Orvane verwendet seinen eingebauten Stil %1.</translation>
    </message>
    <message>
        <source>Orvane shows its plain look.</source>
        <translation>Orvane verwendet sein schlichtes Aussehen.</translation>
    </message>
</context>
<context>
    <name>SaveWithMetadata</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>„%1“ kann nicht geschrieben werden: Es gibt kein Bild zum Speichern.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Das Bild kann nicht geschrieben werden: Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>Turn without loss</source>
        <translation>Verlustfrei drehen</translation>
    </message>
    <message>
        <source>

Yes: trim the edge and turn the picture without any loss.
No: save it re-encoded, keeping every pixel.</source>
        <translation>

Ja: den Rand beschneiden und das Bild ganz ohne Verlust drehen.
Nein: neu kodiert speichern und dabei jedes Pixel behalten.</translation>
    </message>
    <message>
        <source>the format cannot be written</source>
        <translation>das Format kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ShapePath</name>
    <message>
        <source>unexpected character</source>
        <translation>unerwartetes Zeichen</translation>
    </message>
    <message>
        <source>missing or bad number</source>
        <translation>fehlende oder ungültige Zahl</translation>
    </message>
    <message>
        <source>coordinate out of range</source>
        <translation>Koordinate außerhalb des Bereichs</translation>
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
    <name>ShowExport</name>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show.</source>
        <translation>Keines der Bilder der Diashow „%1“ kann gelesen werden (sie fehlen oder sind beschädigt), daher hat sie keine Bilder zum Zeigen.</translation>
    </message>
    <message>
        <source>The video cannot be put in place: %1</source>
        <translation>Das Video kann nicht an seinen Platz gebracht werden: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures.</source>
        <translation>Die Diashow „%1“ enthält keine Bilder.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 ist ein Ordner.</translation>
    </message>
    <message>
        <source>The video could not be written.</source>
        <translation>Das Video konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>no OpenGL context could be made</source>
        <translation>es konnte kein OpenGL-Kontext erzeugt werden</translation>
    </message>
    <message>
        <source>no offscreen surface could be made</source>
        <translation>es konnte keine Offscreen-Oberfläche erzeugt werden</translation>
    </message>
    <message>
        <source>the OpenGL context cannot be used</source>
        <translation>der OpenGL-Kontext kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>offscreen OpenGL is made on the application&apos;s thread</source>
        <translation>Offscreen-OpenGL wird im Thread der Anwendung erzeugt</translation>
    </message>
    <message>
        <source>no graphical application</source>
        <translation>keine grafische Anwendung</translation>
    </message>
</context>
<context>
    <name>ShowTimeline</name>
    <message>
        <source>Pictures %1, no audio</source>
        <translation>Bilder %1, kein Ton</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, they end together</source>
        <translation>Bilder %1, Ton %2, beide enden zusammen</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s shorter</source>
        <translation>Bilder %1, Ton %2, Bilder %3 s kürzer</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s longer</source>
        <translation>Bilder %1, Ton %2, Bilder %3 s länger</translation>
    </message>
</context>
<context>
    <name>ShowVideoPanel</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Sanfter Zoom</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Show length</source>
        <translation>Dauer der Diashow</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>An Musik anpassen</translation>
    </message>
    <message>
        <source>Give the pictures times that make the show end with its music</source>
        <translation>Den Bildern Anzeigedauern geben, mit denen die Diashow zusammen mit ihrer Musik endet</translation>
    </message>
    <message>
        <source>Export Video...</source>
        <translation>Video exportieren...</translation>
    </message>
    <message>
        <source>Save the slide show as a video file (MP4, WebM or MKV)</source>
        <translation>Diashow als Videodatei speichern (MP4, WebM oder MKV)</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Ken-Burns-Bewegung</translation>
    </message>
    <message>
        <source>The selected picture&apos;s motion while it is shown</source>
        <translation>Die Bewegung des gewählten Bildes, während es gezeigt wird</translation>
    </message>
    <message>
        <source>Ken Burns motion of the picture</source>
        <translation>Ken-Burns-Bewegung des Bildes</translation>
    </message>
    <message>
        <source>How the view moves over the selected picture while it is shown</source>
        <translation>Wie sich die Ansicht über das gewählte Bild bewegt, während es gezeigt wird</translation>
    </message>
    <message>
        <source>For Every Picture</source>
        <translation>Für alle Bilder</translation>
    </message>
    <message>
        <source>Give every picture of the show this motion (Random: each its own)</source>
        <translation>Allen Bildern der Diashow diese Bewegung geben (Zufällig: jedem eine eigene)</translation>
    </message>
    <message>
        <source>Show length: select a slide show</source>
        <translation>Dauer der Diashow: Diashow wählen</translation>
    </message>
    <message>
        <source>Show length: %1</source>
        <translation>Dauer der Diashow: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to fit to its music.</source>
        <translation>Die Diashow „%1“ enthält keine Bilder, die an ihre Musik angepasst werden können.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no music that can be read. Add a sound file to it with the Open button first.</source>
        <translation>Die Diashow „%1“ enthält keine lesbare Musik. Fügen Sie ihr zuerst mit der Schaltfläche „Öffnen“ eine Audiodatei hinzu.</translation>
    </message>
    <message>
        <source>The music of &quot;%1&quot; lasts %2, but its %3 pictures need at least %4: 3 seconds each, the shortest time a picture can have, and the %5 seconds of the transitions. %6 No times were changed.</source>
        <translation>Die Musik von „%1“ dauert %2, aber ihre %3 Bilder brauchen mindestens %4: je 3 Sekunden, die kürzeste mögliche Anzeigedauer, und die %5 Sekunden der Übergänge. %6 Es wurden keine Zeiten geändert.</translation>
    </message>
    <message>
        <source>At most %1 pictures fit this music; remove pictures or add music.</source>
        <translation>Höchstens %1 Bilder passen zu dieser Musik; entfernen Sie Bilder oder fügen Sie Musik hinzu.</translation>
    </message>
    <message>
        <source>The music is too short for even one picture; add music.</source>
        <translation>Die Musik ist selbst für ein einziges Bild zu kurz; fügen Sie Musik hinzu.</translation>
    </message>
    <message>
        <source>To end with the music (%1), each of the %2 pictures of &quot;%3&quot; would be shown for %4 seconds, longer than the 30 seconds the time list offers. Give the pictures these times anyway?</source>
        <translation>Um mit der Musik (%1) zu enden, würde jedes der %2 Bilder von „%3“ %4 Sekunden lang gezeigt – länger als die 30 Sekunden, die die Zeitliste anbietet. Den Bildern diese Zeiten trotzdem geben?</translation>
    </message>
    <message>
        <source>The pictures&apos; times could not all be set.</source>
        <translation>Die Anzeigedauern der Bilder konnten nicht alle festgelegt werden.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Video exportieren</translation>
    </message>
    <message>
        <source>Choose the slide show to export first.</source>
        <translation>Wählen Sie zuerst die zu exportierende Diashow.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to export.</source>
        <translation>Die Diashow „%1“ enthält keine Bilder zum Exportieren.</translation>
    </message>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show. Add pictures that can be opened, then export it.</source>
        <translation>Keines der Bilder der Diashow „%1“ kann gelesen werden (sie fehlen oder sind beschädigt), daher hat sie keine Bilder zum Zeigen. Fügen Sie Bilder hinzu, die sich öffnen lassen, und exportieren Sie sie dann.</translation>
    </message>
    <message>
        <source>The motion could not be given to every picture.</source>
        <translation>Die Bewegung konnte nicht allen Bildern gegeben werden.</translation>
    </message>
</context>
<context>
    <name>SlideShowArea</name>
    <message>
        <source>Add the pictures of this photo album to the new slide show:</source>
        <translation>Die Bilder dieses Fotoalbums zur neuen Diashow hinzufügen:</translation>
    </message>
    <message>
        <source>Add the pictures of this photo album to &quot;%1&quot;:</source>
        <translation>Die Bilder dieses Fotoalbums zu „%1“ hinzufügen:</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Album verwenden</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to add%2</source>
        <translation>Das Album „%1“ enthält kein Bild zum Hinzufügen%2</translation>
    </message>
    <message>
        <source>1 picture of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>1 Bild des Albums „%1“ zur Diashow „%2“ hinzugefügt%3</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>
            <numerusform>%n Bild des Albums „%1“ zur Diashow „%2“ hinzugefügt%3</numerusform>
            <numerusform>%n Bilder des Albums „%1“ zur Diashow „%2“ hinzugefügt%3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Diashows</translation>
    </message>
    <message>
        <source>Slide shows with their pictures and music; double click a picture to edit it</source>
        <translation>Diashows mit ihren Bildern und ihrer Musik; doppelklicken Sie auf ein Bild, um es zu bearbeiten</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>command: make a new slide show</comment>
        <translation>Neue Diashow</translation>
    </message>
    <message>
        <source>Delete File from Show</source>
        <translation>Datei aus Diashow entfernen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Nach Speicherort sortieren</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Nach Hinzufügedatum sortieren</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Nach Dateityp sortieren</translation>
    </message>
    <message>
        <source>Save current Slide Show Information</source>
        <translation>Angaben der aktuellen Diashow speichern</translation>
    </message>
    <message>
        <source>Old Show</source>
        <translation>Alte Show</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>the name a new slide show gets unless the user types another</comment>
        <translation>Neue Diashow</translation>
    </message>
    <message>
        <source>New Slide Show Description</source>
        <translation>Beschreibung der neuen Diashow</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Neue Show</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Alle Bilddateien</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>a slide show shows pictures (such as JPG, PNG, GIF, TIF or BMP) and plays music (WAV, MP3, WMA, MID or RMI); this file is neither</source>
        <translation>eine Diashow zeigt Bilder (z. B. JPG, PNG, GIF, TIF oder BMP) und spielt Musik ab (WAV, MP3, WMA, MID oder RMI); diese Datei ist nichts davon</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>sie kann nicht als Bild gelesen werden (%1)</translation>
    </message>
    <message>
        <source>Add to Slide Show</source>
        <translation>Zur Diashow hinzufügen</translation>
    </message>
    <message>
        <source>Enter a name for the new slide show under &quot;Create New Slide Show:&quot; before adding pictures or music to it.</source>
        <translation>Geben Sie unter „Neue Diashow anlegen:“ einen Namen für die neue Diashow ein, bevor Sie Bilder oder Musik hinzufügen.</translation>
    </message>
    <message>
        <source>Choose a slide show under &quot;Select Slide Show:&quot; or click &quot;New Show&quot; to make one, then add pictures or music to it.</source>
        <translation>Wählen Sie eine Diashow unter „Diashow wählen:“ oder klicken Sie auf „Neue Show“, um eine anzulegen, und fügen Sie dann Bilder oder Musik hinzu.</translation>
    </message>
    <message>
        <source>This file was not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Diese Datei wurde nicht zur Diashow „%1“ hinzugefügt:
%2</translation>
    </message>
    <message>
        <source>These files were not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Diese Dateien wurden nicht zur Diashow „%1“ hinzugefügt:
%2</translation>
    </message>
    <message>
        <source>You must Enter a Slide Show Name and Description before saving.</source>
        <translation>Geben Sie vor dem Speichern einen Namen und eine Beschreibung für die Diashow ein.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Do you want to Delete this Slide Show - %1 ?</source>
        <translation>Möchten Sie die Diashow „%1“ löschen?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo or Music - %1 from Slide Show %2 ?</source>
        <translation>Möchten Sie das Foto bzw. die Musik „%1“ aus der Diashow „%2“ löschen?</translation>
    </message>
    <message>
        <source>Do You Want to Delete - %1 from Slide Show - %2?</source>
        <translation>Möchten Sie „%1“ aus der Diashow „%2“ löschen?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Pictures from Slide Show - %1? If Creating a New Slide Show, Save with New Name before Deleting.</source>
        <translation>Möchten Sie alle Bilder aus der Diashow „%1“ löschen? Wenn Sie eine neue Diashow anlegen, speichern Sie sie vor dem Löschen unter einem neuen Namen.</translation>
    </message>
    <message>
        <source>Run Show</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Choose the slide show to run: select it under &quot;Select Slide Show:&quot; or click it in the list of slide shows, then click &quot;Run Show&quot;.</source>
        <translation>Wählen Sie die Diashow, die abgespielt werden soll, unter „Diashow wählen:“ oder in der Liste der Diashows und klicken Sie dann auf „Starten“.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures yet. Add pictures to it with the Open button, then click &quot;Run Show&quot;.</source>
        <translation>Die Diashow „%1“ enthält noch keine Bilder. Fügen Sie mit der Schaltfläche „Öffnen“ Bilder hinzu und klicken Sie dann auf „Starten“.</translation>
    </message>
    <message>
        <source>All</source>
        <comment>button: show all slide shows</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Slide show settings</source>
        <translation>Diashow-Einstellungen</translation>
    </message>
    <message>
        <source>Select Slide Show:</source>
        <translation>Diashow wählen:</translation>
    </message>
    <message>
        <source>Select Slide Show</source>
        <translation>Diashow wählen</translation>
    </message>
    <message>
        <source>Select Slide Show or Enter Name for New Slide Show</source>
        <translation>Diashow wählen oder Namen für neue Diashow eingeben</translation>
    </message>
    <message>
        <source>Create New Slide Show:</source>
        <translation>Neue Diashow anlegen:</translation>
    </message>
    <message>
        <source>Create New Slide Show</source>
        <translation>Neue Diashow anlegen</translation>
    </message>
    <message>
        <source>Enter Name for New Slide Show</source>
        <translation>Namen für neue Diashow eingeben</translation>
    </message>
    <message>
        <source>Slide Show Description:</source>
        <translation>Beschreibung der Diashow:</translation>
    </message>
    <message>
        <source>Slide Show Description</source>
        <translation>Beschreibung der Diashow</translation>
    </message>
    <message>
        <source>Enter Slide Show Description</source>
        <translation>Beschreibung der Diashow eingeben</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save New Slide Show</source>
        <translation>Neue Diashow speichern</translation>
    </message>
    <message>
        <source>Play the Slide Show</source>
        <translation>Diashow abspielen</translation>
    </message>
    <message>
        <source>Show All Slide Shows, Stop the Music</source>
        <translation>Alle Diashows zeigen, Musik anhalten</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Album verwenden...</translation>
    </message>
    <message>
        <source>Add the pictures of a photo album to this slide show</source>
        <translation>Die Bilder eines Fotoalbums zu dieser Diashow hinzufügen</translation>
    </message>
    <message>
        <source>Select Seconds to Show Picture:</source>
        <translation>Anzeigedauer in Sekunden:</translation>
    </message>
    <message>
        <source>Seconds to Show Picture</source>
        <translation>Anzeigedauer in Sekunden</translation>
    </message>
    <message>
        <source>Select Time to Show Photo</source>
        <translation>Anzeigedauer des Fotos wählen</translation>
    </message>
    <message>
        <source>Select Transition:</source>
        <translation>Übergang wählen:</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>Select Transition Effect between Photos</source>
        <translation>Übergangseffekt zwischen den Fotos wählen</translation>
    </message>
    <message>
        <source>Select Size of Slide Show Window</source>
        <translation>Größe des Diashow-Fensters</translation>
    </message>
    <message>
        <source>25 Percent of Screen</source>
        <translation>25 % des Bildschirms</translation>
    </message>
    <message>
        <source>50 Percent of Screen</source>
        <translation>50 % des Bildschirms</translation>
    </message>
    <message>
        <source>75 Percent of Screen</source>
        <translation>75 % des Bildschirms</translation>
    </message>
    <message>
        <source>100 Percent of Screen</source>
        <translation>100 % des Bildschirms</translation>
    </message>
    <message>
        <source>2 or 3D</source>
        <translation>2D oder 3D</translation>
    </message>
    <message>
        <source>Select object to display Photo</source>
        <translation>Körper für die Anzeige des Fotos wählen</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Hintergrundfarbe festlegen</translation>
    </message>
    <message>
        <source>Set Background or Frame Color</source>
        <translation>Hintergrund- oder Rahmenfarbe festlegen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Inner Frame</source>
        <translation>Innenrahmen</translation>
    </message>
    <message>
        <source>Outer Frame</source>
        <translation>Außenrahmen</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Select BackGround, Inner or Outer Frame, set Color and Size.</source>
        <translation>Hintergrund, Innen- oder Außenrahmen wählen, dann Farbe und Breite festlegen.</translation>
    </message>
    <message>
        <source>Inner frame size</source>
        <translation>Breite des Innenrahmens</translation>
    </message>
    <message>
        <source>Select Frame Size</source>
        <translation>Rahmenbreite wählen</translation>
    </message>
    <message>
        <source>Outer frame size</source>
        <translation>Breite des Außenrahmens</translation>
    </message>
    <message>
        <source>Stretch Photo</source>
        <translation>Foto strecken</translation>
    </message>
    <message>
        <source>Stretch the pictures to the window</source>
        <translation>Bilder auf Fenstergröße strecken</translation>
    </message>
    <message>
        <source>Preview of the selected picture</source>
        <translation>Vorschau des gewählten Bildes</translation>
    </message>
</context>
<context>
    <name>SlideShowStore</name>
    <message>
        <source>The slide table cannot take the %1.</source>
        <translation>Die Diashow-Tabelle kann %1 nicht aufnehmen.</translation>
    </message>
    <message>
        <source>Ken Burns fields</source>
        <translation>die Ken-Burns-Felder</translation>
    </message>
    <message>
        <source>exact display times</source>
        <translation>die genauen Anzeigedauern</translation>
    </message>
</context>
<context>
    <name>SmartAlbumBranch</name>
    <message>
        <source>Smart albums</source>
        <translation>Intelligente Alben</translation>
    </message>
    <message>
        <source>Saved searches; double click to list the pictures that match now</source>
        <translation>Gespeicherte Suchen; doppelklicken, um die jetzt passenden Bilder aufzulisten</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open the smart album</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Saved searches</source>
        <translation>Gespeicherte Suchen</translation>
    </message>
    <message>
        <source>Smart album %1</source>
        <translation>Intelligentes Album %1</translation>
    </message>
    <message numerus="yes">
        <source>Smart album %1: %n pictures</source>
        <translation>
            <numerusform>Intelligentes Album %1: %n Bild</numerusform>
            <numerusform>Intelligentes Album %1: %n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Smart Album</source>
        <translation>Intelligentes Album umbenennen</translation>
    </message>
    <message>
        <source>New name of the smart album:</source>
        <translation>Neuer Name des intelligenten Albums:</translation>
    </message>
    <message>
        <source>Delete Smart Album</source>
        <translation>Intelligentes Album löschen</translation>
    </message>
    <message>
        <source>Delete the smart album &quot;%1&quot;? Its pictures stay where they are.</source>
        <translation>Das intelligente Album „%1“ löschen? Seine Bilder bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>The picture library is still being opened: open the smart album %1 again in a moment.</source>
        <translation>Die Fotobibliothek wird noch geöffnet: Öffnen Sie das intelligente Album %1 gleich noch einmal.</translation>
    </message>
    <message>
        <source>The smart album %1 could not be searched: %2</source>
        <translation>Das intelligente Album %1 konnte nicht durchsucht werden: %2</translation>
    </message>
</context>
<context>
    <name>SmartAlbumsModel</name>
    <message>
        <source>%1 is not a list of smart albums</source>
        <translation>%1 ist keine Liste intelligenter Alben</translation>
    </message>
    <message>
        <source>A smart album needs a name</source>
        <translation>Ein intelligentes Album braucht einen Namen</translation>
    </message>
    <message>
        <source>There is no smart album &quot;%1&quot;</source>
        <translation>Es gibt kein intelligentes Album „%1“</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already</source>
        <translation>Es gibt bereits ein intelligentes Album „%1“</translation>
    </message>
    <message>
        <source>The smart albums&apos; file is not open</source>
        <translation>Die Datei der intelligenten Alben ist nicht geöffnet</translation>
    </message>
    <message>
        <source>%1 cannot be read and cannot be set aside</source>
        <translation>%1 kann weder gelesen noch beiseitegelegt werden</translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>The mail server %1 does not answer as an SMTP server: %2</source>
        <translation>Der Mailserver %1 antwortet nicht wie ein SMTP-Server: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent an answer of too many lines.</source>
        <translation>Der Mailserver %1 hat eine Antwort mit zu vielen Zeilen gesendet.</translation>
    </message>
    <message>
        <source>The mail server %1 refused %2: %3 %4</source>
        <translation>Der Mailserver %1 hat %2 abgelehnt: %3 %4</translation>
    </message>
    <message>
        <source>the greeting</source>
        <translation>die Begrüßung</translation>
    </message>
    <message>
        <source>The %1 holds a line break.</source>
        <translation>%1 enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Der Benutzername</translation>
    </message>
    <message>
        <source>the login</source>
        <translation>die Anmeldung</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>Der Mailserver %1 hat den Benutzernamen oder das Passwort abgelehnt (%2).</translation>
    </message>
    <message>
        <source>The mail server %1 offers no login this program knows (it offers %2).</source>
        <translation>Der Mailserver %1 bietet keine Anmeldeart an, die dieses Programm kennt (er bietet %2 an).</translation>
    </message>
    <message>
        <source>the message</source>
        <translation>die Nachricht</translation>
    </message>
    <message>
        <source>sender address</source>
        <translation>Die Absenderadresse</translation>
    </message>
    <message>
        <source>recipient address</source>
        <translation>Die Empfängeradresse</translation>
    </message>
    <message>
        <source>The message has no recipient: enter an address in To.</source>
        <translation>Die Nachricht hat keinen Empfänger: Geben Sie unter „An“ eine Adresse ein.</translation>
    </message>
    <message>
        <source>The mail server %1 does not take mail now: %2 %3</source>
        <translation>Der Mailserver %1 nimmt gerade keine E-Mails an: %2 %3</translation>
    </message>
    <message>
        <source>a secure connection</source>
        <translation>eine sichere Verbindung</translation>
    </message>
    <message>
        <source>The mail server %1 takes messages up to %2 KB; this one is %3 KB.</source>
        <translation>Der Mailserver %1 nimmt Nachrichten bis %2 KB an; diese hat %3 KB.</translation>
    </message>
    <message>
        <source>the sender %1</source>
        <translation>den Absender %1</translation>
    </message>
    <message>
        <source>the recipient %1</source>
        <translation>den Empfänger %1</translation>
    </message>
    <message>
        <source>The mail server %1 refused the message: %2 %3</source>
        <translation>Der Mailserver %1 hat die Nachricht abgelehnt: %2 %3</translation>
    </message>
</context>
<context>
    <name>SnapshotWriter</name>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>kein Codec schreibt die Endung %1</translation>
    </message>
    <message>
        <source>cannot encode the picture: %1</source>
        <translation>das Bild kann nicht kodiert werden: %1</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>es gibt kein Bild zum Schreiben</translation>
    </message>
    <message>
        <source>the step before it was not kept</source>
        <translation>der vorherige Schritt wurde nicht aufbewahrt</translation>
    </message>
    <message>
        <source>the changed area does not fit the step before it</source>
        <translation>der geänderte Bereich passt nicht zum vorherigen Schritt</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>the snapshot could not be written</source>
        <translation>die Momentaufnahme konnte nicht geschrieben werden</translation>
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
        <source>Then Select puts the camera&apos;s picture into the editor.</source>
        <translation>Mit „Auswählen“ kommt das Kamerabild dann in den Editor.</translation>
    </message>
</context>
<context>
    <name>TEMailSet1</name>
    <message>
        <source>EMail Setup</source>
        <translation>E-Mail-Einrichtung</translation>
    </message>
    <message>
        <source>The mail accounts: the server that receives and the server that sends each account&apos;s mail</source>
        <translation>Die E-Mail-Konten: der Server, der die E-Mails jedes Kontos empfängt, und der Server, der sie sendet</translation>
    </message>
    <message>
        <source>Mail server settings</source>
        <translation>Mailserver-Einstellungen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add EMail Account </source>
        <translation>E-Mail-Konto hinzufügen </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit EMail Account </source>
        <translation>E-Mail-Konto bearbeiten </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save EMail Account </source>
        <translation>E-Mail-Konto speichern </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete EMail Account </source>
        <translation>E-Mail-Konto löschen </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next EMail Account </source>
        <translation>Nächstes E-Mail-Konto </translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous EMail Account </source>
        <translation>Vorheriges E-Mail-Konto </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select EMail Address to Receive EMail</source>
        <translation>E-Mail-Adresse für den Empfang wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close EMail Setup Window</source>
        <translation>Fenster „E-Mail-Einrichtung“ schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help with EMail Setup</source>
        <translation>Hilfe zur E-Mail-Einrichtung</translation>
    </message>
    <message>
        <source>Where passwords are kept</source>
        <translation>Wo Passwörter aufbewahrt werden</translation>
    </message>
    <message>
        <source>Passwords go into the system keyring when one runs and the Options window keeps them there</source>
        <translation>Passwörter kommen in den Schlüsselbund des Systems, wenn einer läuft und das Fenster „Optionen“ sie dort aufbewahrt</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no login at the SMTP server</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Simple Login</source>
        <translation>Einfache Anmeldung</translation>
    </message>
    <message>
        <source>POP 3 Settings</source>
        <translation>POP3-Einstellungen</translation>
    </message>
    <message>
        <source>Your Email Address:</source>
        <translation>Ihre E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Enter EMail Address</source>
        <translation>E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Add EMail Address to User Account</source>
        <translation>E-Mail-Adresse zum Benutzerkonto hinzufügen</translation>
    </message>
    <message>
        <source>EMail Account Name:</source>
        <translation>Name des E-Mail-Kontos:</translation>
    </message>
    <message>
        <source>Enter Name of EMail Account</source>
        <translation>Namen des E-Mail-Kontos eingeben</translation>
    </message>
    <message>
        <source>Incoming Mail Server (POP):</source>
        <translation>Posteingangsserver (POP):</translation>
    </message>
    <message>
        <source>Enter EMail Account POP (Receive) Server Address - Click Go to select from list by Carrier</source>
        <translation>Adresse des POP-Servers (Empfang) des E-Mail-Kontos eingeben – klicken Sie auf „Los“, um aus der Liste nach Anbieter zu wählen</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Click Go to select from list by Carrier</source>
        <translation>Klicken Sie auf „Los“, um aus der Liste nach Anbieter zu wählen</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Logical Port used to receive EMail</source>
        <translation>Port für den E-Mail-Empfang</translation>
    </message>
    <message>
        <source>POP port</source>
        <translation>POP-Port</translation>
    </message>
    <message>
        <source>Use most of the time</source>
        <translation>Meistens verwendet</translation>
    </message>
    <message>
        <source>Use SSL Connection</source>
        <translation>SSL verwenden</translation>
    </message>
    <message>
        <source>Send the user name and password also to POP3 and SMTP servers that offer no secure connection (anyone on the network can read them). Off: such logins are refused</source>
        <translation>Benutzername und Passwort auch an POP3- und SMTP-Server senden, die keine sichere Verbindung anbieten (jeder im Netzwerk kann sie mitlesen). Aus: Solche Anmeldungen werden abgelehnt</translation>
    </message>
    <message>
        <source>Allow unencrypted login</source>
        <translation>Unverschlüsselt anmelden</translation>
    </message>
    <message>
        <source>User Account:</source>
        <translation>Benutzerkonto:</translation>
    </message>
    <message>
        <source>Name or EMail Address - must match Carrier User ID</source>
        <translation>Name oder E-Mail-Adresse – muss der Benutzer-ID beim Anbieter entsprechen</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Enter Password - Click Edit button if only changing password</source>
        <translation>Passwort eingeben – klicken Sie auf „Bearbeiten“, wenn Sie nur das Passwort ändern</translation>
    </message>
    <message>
        <source>POP password</source>
        <translation>POP-Passwort</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Show or Hide Password</source>
        <translation>Passwort zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Show POP password</source>
        <translation>POP-Passwort zeigen</translation>
    </message>
    <message>
        <source>Mail server list</source>
        <translation>Liste der Mailserver</translation>
    </message>
    <message>
        <source>SMTP 3 Settings</source>
        <translation>SMTP-Einstellungen</translation>
    </message>
    <message>
        <source>Outgoing Mail Server (SMTP):</source>
        <translation>Postausgangsserver (SMTP):</translation>
    </message>
    <message>
        <source>Enter EMail Account SMTP (Send) Server Address - Click Go to select from list by Carrier</source>
        <translation>Adresse des SMTP-Servers (Senden) des E-Mail-Kontos eingeben – klicken Sie auf „Los“, um aus der Liste nach Anbieter zu wählen</translation>
    </message>
    <message>
        <source>Logical Port used to send EMail</source>
        <translation>Port für den E-Mail-Versand</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>SMTP-Port</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Simple Login used most of the time</source>
        <translation>Meist wird die einfache Anmeldung verwendet</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>EMail Address or User ID that matches carrier email or user id</source>
        <translation>E-Mail-Adresse oder Benutzer-ID, wie beim Anbieter</translation>
    </message>
    <message>
        <source>SMTP account</source>
        <translation>SMTP-Konto</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>SMTP-Passwort</translation>
    </message>
    <message>
        <source>Show SMTP password</source>
        <translation>SMTP-Passwort zeigen</translation>
    </message>
    <message>
        <source>The mail accounts cannot be kept in %1: %2</source>
        <translation>Die E-Mail-Konten können nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). The accounts start empty and are not written over it.</source>
        <translation>Die Datei der E-Mail-Konten %1 konnte nicht gelesen werden (%2). Die Kontenliste ist leer, und die Datei wird nicht überschrieben.</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). It was kept as %3; the accounts start empty.</source>
        <translation>Die Datei der E-Mail-Konten %1 konnte nicht gelesen werden (%2). Sie wurde als %3 aufbewahrt; die Kontenliste ist leer.</translation>
    </message>
    <message>
        <source>No system keyring is available.</source>
        <translation>Es ist kein Schlüsselbund des Systems verfügbar.</translation>
    </message>
    <message>
        <source>The Options keep EMail passwords out of the system keyring.</source>
        <translation>Laut den Optionen werden E-Mail-Passwörter nicht im Schlüsselbund des Systems aufbewahrt.</translation>
    </message>
    <message>
        <source>The passwords are kept only scrambled, not encrypted, in %1, a file only you can read.</source>
        <translation>Die Passwörter werden nur verschleiert, nicht verschlüsselt, in %1 aufbewahrt, einer Datei, die nur Sie lesen können.</translation>
    </message>
    <message>
        <source>The password cannot be stored with these characters: %1 (without a system keyring, blanks, ` and \ and letters outside plain ASCII cannot be kept).</source>
        <translation>Das Passwort kann mit diesen Zeichen nicht gespeichert werden: %1 (ohne Schlüsselbund des Systems können Leerzeichen, ` und \ sowie Buchstaben außerhalb von einfachem ASCII nicht aufbewahrt werden).</translation>
    </message>
    <message>
        <source>Delete this EMail Account?</source>
        <translation>Dieses E-Mail-Konto löschen?</translation>
    </message>
    <message>
        <source>Delete the EMail Account &quot;%1&quot;?</source>
        <translation>Das E-Mail-Konto „%1“ löschen?</translation>
    </message>
    <message>
        <source>You must Enter a Name for the EMail Account.</source>
        <translation>Geben Sie einen Namen für das E-Mail-Konto ein.</translation>
    </message>
    <message>
        <source>You must Enter Enter POP3 Server Address for the EMail Account.</source>
        <translation>Geben Sie die Adresse des POP3-Servers für das E-Mail-Konto ein.</translation>
    </message>
    <message>
        <source>You must Enter User Account Name - usually EMail Address for the EMail Account.</source>
        <translation>Geben Sie den Benutzernamen ein – meist die E-Mail-Adresse des Kontos.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the POP User Account.</source>
        <translation>Geben Sie ein Passwort für das POP-Benutzerkonto ein.</translation>
    </message>
    <message>
        <source>You must Enter a EMail Address for the EMail Account.</source>
        <translation>Geben Sie eine E-Mail-Adresse für das E-Mail-Konto ein.</translation>
    </message>
    <message>
        <source>You must Enter SMTP Server Address for the EMail Account.</source>
        <translation>Geben Sie die Adresse des SMTP-Servers für das E-Mail-Konto ein.</translation>
    </message>
    <message>
        <source>You must Enter User Account for the EMail Account.</source>
        <translation>Geben Sie das Benutzerkonto für das E-Mail-Konto ein.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the EMail Account.</source>
        <translation>Geben Sie ein Passwort für das E-Mail-Konto ein.</translation>
    </message>
</context>
<context>
    <name>TGetUrl1</name>
    <message>
        <source>a web page</source>
        <comment>the server sent ...</comment>
        <translation>eine Webseite</translation>
    </message>
    <message>
        <source>text</source>
        <comment>the server sent ...</comment>
        <translation>Text</translation>
    </message>
    <message>
        <source>a media file</source>
        <comment>the server sent ...</comment>
        <translation>eine Mediendatei</translation>
    </message>
    <message>
        <source>data of no stated kind</source>
        <comment>the server sent ...</comment>
        <translation>Daten ohne angegebene Art</translation>
    </message>
    <message>
        <source>Get Photos and Multimedia Files over the Internet</source>
        <translation>Fotos und Multimediadateien aus dem Internet laden</translation>
    </message>
    <message>
        <source>Internet tools</source>
        <translation>Internetwerkzeuge</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select Photo to View or Edit</source>
        <translation>Foto zum Ansehen oder Bearbeiten wählen</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>List of Photos on line select or enter new correct URL and press Enter</source>
        <translation>Liste der Online-Fotos: Adresse wählen oder neue, korrekte URL eingeben und die Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Background colour of the view</source>
        <translation>Hintergrundfarbe der Ansicht</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help with View Photo on the Internet</source>
        <translation>Hilfe zum Ansehen von Fotos aus dem Internet</translation>
    </message>
    <message>
        <source>Saved addresses</source>
        <translation>Gespeicherte Adressen</translation>
    </message>
    <message>
        <source>Click an address to show it; Delete removes it from the list</source>
        <translation>Klicken Sie auf eine Adresse, um sie zu zeigen; Entf entfernt sie aus der Liste</translation>
    </message>
    <message>
        <source>Downloaded picture</source>
        <translation>Heruntergeladenes Bild</translation>
    </message>
    <message>
        <source>Downloaded picture on a turning cube</source>
        <translation>Heruntergeladenes Bild auf einem sich drehenden Würfel</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Download abbrechen</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>Download beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The list of addresses could not be saved: %1</source>
        <translation>Die Adressliste konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The download cannot be stored in &quot;%1&quot;.</source>
        <translation>Der Download kann nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>The picture at %1 could not be downloaded. %2</source>
        <translation>Das Bild unter %1 konnte nicht heruntergeladen werden. %2</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2.</source>
        <translation>Die Adresse %1 lieferte kein Bild: Der Server sendete %2.</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2 (%3).</source>
        <translation>Die Adresse %1 lieferte kein Bild: Der Server sendete %2 (%3).</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>Download cancelled: %1</source>
        <translation>Download abgebrochen: %1</translation>
    </message>
</context>
<context>
    <name>TGroup1</name>
    <message>
        <source>Group Maintenance</source>
        <translation>Gruppenverwaltung</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>DateCreated</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>The groups that classify the records of the organizer</source>
        <translation>Die Gruppen, in die die Einträge der Organisation eingeteilt werden</translation>
    </message>
    <message>
        <source>Group tools</source>
        <translation>Gruppenwerkzeuge</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add New Group</source>
        <translation>Neue Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Group Information</source>
        <translation>Gruppenangaben bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Group Information</source>
        <translation>Gruppenangaben speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Group Information</source>
        <translation>Gruppenangaben löschen</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Every group with its name, description and creation date; double-click a cell to edit it</source>
        <translation>Jede Gruppe mit Name, Beschreibung und Erstellungsdatum; doppelklicken Sie auf eine Zelle, um sie zu bearbeiten</translation>
    </message>
    <message>
        <source>Enter Name of Group</source>
        <translation>Namen der Gruppe eingeben</translation>
    </message>
    <message>
        <source>Enter Description of Group</source>
        <translation>Beschreibung der Gruppe eingeben</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>When the group was created (year, month, day, time)</source>
        <translation>Wann die Gruppe erstellt wurde (Jahr, Monat, Tag, Uhrzeit)</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default groups for now and does not change the file.</source>
        <translation>Die Gruppendatei „%1“ kann nicht gelesen werden (%2) und kann nicht beiseitegelegt werden. Orvane verwendet vorerst die Standardgruppen und ändert die Datei nicht.</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts a new group table with the default groups.</source>
        <translation>Die Gruppendatei „%1“ kann nicht gelesen werden (%2). Sie wurde als „%3“ aufbewahrt, und Orvane beginnt eine neue Gruppentabelle mit den Standardgruppen.</translation>
    </message>
    <message>
        <source>The groups cannot be opened: %1</source>
        <translation>Die Gruppen können nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The groups cannot be saved to &quot;%1&quot;: %2</source>
        <translation>Die Gruppen können nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The albums and lists of the group &quot;%1&quot; could not be moved to &quot;%2&quot;: %3</source>
        <translation>Die Alben und Listen der Gruppe „%1“ konnten nicht nach „%2“ verschoben werden: %3</translation>
    </message>
    <message>
        <source>This Group is being used in Organizer. Cannot Delete this Group.</source>
        <translation>Diese Gruppe wird in der Organisation verwendet und kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Delete the group &quot;%1&quot;?</source>
        <translation>Die Gruppe „%1“ löschen?</translation>
    </message>
</context>
<context>
    <name>THelpWin1</name>
    <message>
        <source>Orvane Help</source>
        <translation>Orvane-Hilfe</translation>
    </message>
    <message>
        <source>Help tools</source>
        <translation>Hilfewerkzeuge</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous Help Text</source>
        <translation>Vorheriger Hilfetext</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next Help Text</source>
        <translation>Nächster Hilfetext</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Help Table of Contents</source>
        <translation>Inhaltsverzeichnis der Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Double Click to Enlarge Text</source>
        <translation>Doppelklicken, um den Text zu vergrößern</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Hilfeinhalt</translation>
    </message>
    <message>
        <source>Select a Help Topic</source>
        <translation>Hilfethema wählen</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
    <message>
        <source>Contents Off</source>
        <translation>Inhalt aus</translation>
    </message>
</context>
<context>
    <name>TMessageWin1</name>
    <message>
        <source>Message Window</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TOrvane1</name>
    <message>
        <source>ThumbNails</source>
        <translation>Miniaturen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organisieren</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Cloud / EMail</source>
        <translation>Cloud / E-Mail</translation>
    </message>
    <message>
        <source>Orvane 8 for Windows</source>
        <translation>Orvane 8 für Windows</translation>
    </message>
    <message>
        <source>Orvane 8 for Linux</source>
        <translation>Orvane 8 für Linux</translation>
    </message>
    <message>
        <source>Status: the current folder, picture, album or slide show</source>
        <translation>Status: aktueller Ordner, aktuelles Bild, Album oder aktuelle Diashow</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was not read: %2. Orvane uses the default settings.</source>
        <translation>Die Einstellungsdatei „%1“ wurde nicht gelesen: %2. Orvane verwendet die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <translation>Die Optionen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>window title: program - place</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Open Pictures To View or Add To Favorites or Slide Show</source>
        <translation>Bilder zum Ansehen oder zum Hinzufügen zu Favoriten oder Diashow öffnen</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Photo or Multimedia File for Tab Function</source>
        <translation>Foto oder Multimediadatei für die aktuelle Registerkarte öffnen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>View Previous Photo</source>
        <translation>Vorheriges Foto anzeigen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>View Next Photo</source>
        <translation>Nächstes Foto anzeigen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <translation>Letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Save current Photo to Favorites</source>
        <translation>Aktuelles Foto zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Änderungen dauerhaft im Foto speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Foto drucken</translation>
    </message>
    <message>
        <source>Set Orvane Options</source>
        <translation>Orvane-Optionen festlegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Photo, Photo in Organizer or Photo in Slide Show</source>
        <translation>Foto, Foto im Album oder Foto in der Diashow löschen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send Photo to another User on the LAN</source>
        <translation>Foto an einen anderen Benutzer im lokalen Netzwerk senden</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Create Groups for Photo Organizer or Favorites</source>
        <translation>Gruppen für Fotoalben oder Favoriten anlegen</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>EMail Photo</source>
        <translation>Foto per E-Mail senden</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Load Photo on the Internet</source>
        <translation>Foto aus dem Internet laden</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Take Photo on Device Camera</source>
        <translation>Foto mit der Kamera des Geräts aufnehmen</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Upload Album to Google Photos</source>
        <translation>Album zu Google Photos hochladen</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Upload Photo to Facebook</source>
        <translation>Foto zu Facebook hochladen</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>Upload Photo to Flickr</source>
        <translation>Foto zu Flickr hochladen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help with Orvane</source>
        <translation>Hilfe zu Orvane</translation>
    </message>
    <message>
        <source>Import from Camera, Phone or Card...</source>
        <translation>Von Kamera, Handy oder Karte importieren...</translation>
    </message>
    <message>
        <source>Import Photos from a Camera, Phone or Memory Card</source>
        <translation>Fotos von Kamera, Handy oder Speicherkarte importieren</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>The menu of the tab in use</source>
        <translation>Das Menü der aktuellen Registerkarte</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Opening picture</source>
        <translation>Bild wird geöffnet</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Bild wird gelesen</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Registerkarten</translation>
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
        <source>The sliders change the picture&apos;s size</source>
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
        <translation>Drucken</translation>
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
        <source>The album &quot;%1&quot; has no pictures to print.</source>
        <translation>Das Album „%1“ enthält keine Bilder zum Drucken.</translation>
    </message>
    <message>
        <source>There is no slide show to print. Make a slide show on the Slide Show tab first.</source>
        <translation>Es gibt keine Diashow zum Drucken. Legen Sie zuerst auf der Registerkarte „Diashow“ eine Diashow an.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures or music to print.</source>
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
    <name>TQuikStart1</name>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Do Not Dipslay Start Up Tips Next Start Up.</source>
        <translation>Starttipps beim nächsten Start nicht anzeigen.</translation>
    </message>
</context>
<context>
    <name>TSLSRun2</name>
    <message>
        <source>Slide Show 3D</source>
        <translation>3D-Diashow</translation>
    </message>
    <message>
        <source>Slide Show 3D %1</source>
        <translation>3D-Diashow %1</translation>
    </message>
    <message>
        <source>sphere</source>
        <comment>the turning object</comment>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>cone</source>
        <comment>the turning object</comment>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>cylinder</source>
        <comment>the turning object</comment>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>cube</source>
        <comment>the turning object</comment>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Plays the slide show on a turning %1. Escape ends it at any time; once the last picture has been shown, any key ends it.</source>
        <translation>Spielt die Diashow auf einem sich drehenden 3D-Körper ab (%1). Esc beendet sie jederzeit; nach dem letzten Bild beendet sie jede Taste.</translation>
    </message>
    <message>
        <source>Slide Show 3D picture</source>
        <translation>Bild der 3D-Diashow</translation>
    </message>
    <message>
        <source>The show&apos;s picture on a turning %1</source>
        <translation>Das Bild der Diashow auf einem sich drehenden 3D-Körper (%1)</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Fortschritt des Übergangs</translation>
    </message>
</context>
<context>
    <name>TSSRun1</name>
    <message>
        <source>Slide Show - %1</source>
        <translation>Diashow – %1</translation>
    </message>
    <message>
        <source>Slide Show %1</source>
        <translation>Diashow %1</translation>
    </message>
    <message>
        <source>Plays the slide show. Escape ends it at any time; once the last picture has been shown, any key or a click ends it.</source>
        <translation>Spielt die Diashow ab. Esc beendet sie jederzeit; nach dem letzten Bild beendet sie jede Taste oder ein Klick.</translation>
    </message>
    <message>
        <source>Slide Show picture</source>
        <translation>Diashow-Bild</translation>
    </message>
    <message>
        <source>The picture being shown; double-click to switch between its own size and stretched over the window</source>
        <translation>Das gezeigte Bild; ein Doppelklick wechselt zwischen Originalgröße und auf das Fenster gestreckt</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Fortschritt des Übergangs</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>End the Slide Show</source>
        <translation>Diashow beenden</translation>
    </message>
</context>
<context>
    <name>TSelectFile1</name>
    <message>
        <source>Select Favorite or Slide Show</source>
        <translation>Favoriten oder Diashow wählen</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Fotoalben</translation>
    </message>
    <message>
        <source>Choose a photo album, then Select</source>
        <translation>Wählen Sie ein Fotoalbum und dann „Auswählen“</translation>
    </message>
    <message>
        <source>The photo albums of the organizer, three to a row; double-click one to select it</source>
        <translation>Die Fotoalben der Organisation, drei pro Zeile; doppelklicken Sie auf eines, um es zu wählen</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites:</source>
        <translation>Dateiname für Favoriten:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites</source>
        <translation>Dateinamen für Favoriten eingeben</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Make the chosen album the current photo album</source>
        <translation>Das gewählte Album zum aktuellen Fotoalbum machen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close without choosing</source>
        <translation>Schließen, ohne zu wählen</translation>
    </message>
    <message>
        <source>Select Favorite File</source>
        <translation>Favoritendatei wählen</translation>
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
        <source>The language of Orvane&apos;s windows, from its next start</source>
        <translation>Die Sprache der Fenster von Orvane, ab dem nächsten Start</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Orvane Options</source>
        <translation>Orvane-Optionen</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Optionsseiten</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2). Orvane uses the default settings and leaves the file as it is until you confirm the options.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden (%2). Orvane verwendet die Standardeinstellungen und lässt die Datei unverändert, bis Sie die Optionen bestätigen.</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1</source>
        <translation>Die Einstellungen können nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Select ThumbNail Startup Folder</source>
        <translation>Miniaturen-Ordner für den Start wählen</translation>
    </message>
    <message>
        <source>Select Folder for Mobile Photo Transfers</source>
        <translation>Ordner für Fotoübertragungen vom Handy wählen</translation>
    </message>
    <message>
        <source>Save Favorites.cds to Public Folder for Photo Album Transfer</source>
        <translation>Favorites.cds zur Übertragung der Fotoalben in einem freigegebenen Ordner speichern</translation>
    </message>
    <message>
        <source>There are no Photo Albums to copy yet: &quot;%1&quot; does not exist.</source>
        <translation>Es gibt noch keine Fotoalben zum Kopieren: „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The Photo Albums cannot be copied: %1</source>
        <translation>Die Fotoalben können nicht kopiert werden: %1</translation>
    </message>
    <message>
        <source>Other Computers cannot be looked for: transfers between Computers are not available in this Copy of Orvane.</source>
        <translation>Andere Computer können nicht gesucht werden: Übertragungen zwischen Computern sind in dieser Orvane-Installation nicht verfügbar.</translation>
    </message>
    <message>
        <source>Other Computers on your Local Network will see your User Name and can offer you Photos and Files. Find Computers on the Local Network?</source>
        <translation>Andere Computer in Ihrem lokalen Netzwerk sehen Ihren Benutzernamen und können Ihnen Fotos und Dateien anbieten. Computer im lokalen Netzwerk suchen?</translation>
    </message>
    <message>
        <source>The Folder &quot;%1&quot; for received Files does not exist and cannot be created. Please, choose another Folder.</source>
        <translation>Der Ordner „%1“ für empfangene Dateien existiert nicht und kann nicht angelegt werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>File: %1 AlreadyExists. Do you want to Replace the File ?</source>
        <translation>Die Datei %1 existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Select the Folder for the Backup Copies</source>
        <translation>Ordner für die Sicherungskopien wählen</translation>
    </message>
    <message>
        <source>Copying Files</source>
        <translation>Dateien werden kopiert</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source> Files not Copied.</source>
        <translation> Dateien nicht kopiert.</translation>
    </message>
    <message>
        <source>The Backup stopped: %1</source>
        <translation>Die Sicherung wurde abgebrochen: %1</translation>
    </message>
    <message>
        <source> Files Copied.</source>
        <translation> Dateien kopiert.</translation>
    </message>
    <message>
        <source>These Tables cannot be read and were not copied:
%1</source>
        <translation>Diese Tabellen können nicht gelesen werden und wurden nicht kopiert:
%1</translation>
    </message>
    <message>
        <source>Select a Backup Copy in the Folder to Restore from</source>
        <translation>Sicherungskopie im Ordner wählen, aus der wiederhergestellt wird</translation>
    </message>
    <message>
        <source>CDS Files</source>
        <translation>CDS-Dateien</translation>
    </message>
    <message>
        <source> Nothing Restored.</source>
        <translation> Nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Nothing was restored, your Tables are unchanged. These Backup Copies cannot be read:
%1</source>
        <translation>Es wurde nichts wiederhergestellt, Ihre Tabellen sind unverändert. Diese Sicherungskopien können nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>These Backup Copies were not restored:
%1
Open the window that makes the Table once (EMail Setup for EMailCfg.cds), then Restore again to bring them back.</source>
        <translation>Diese Sicherungskopien wurden nicht wiederhergestellt:
%1
Öffnen Sie einmal das Fenster, das die Tabelle anlegt (E-Mail-Einrichtung für EMailCfg.cds), und stellen Sie dann erneut wieder her.</translation>
    </message>
    <message>
        <source> No Backup Copies found in %1.</source>
        <translation> Keine Sicherungskopien in %1 gefunden.</translation>
    </message>
    <message>
        <source> Some Files Restored.</source>
        <translation> Einige Dateien wiederhergestellt.</translation>
    </message>
    <message>
        <source>The Restore stopped: %1</source>
        <translation>Die Wiederherstellung wurde abgebrochen: %1</translation>
    </message>
    <message>
        <source> Files Restored.</source>
        <translation> Dateien wiederhergestellt.</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <source>Choose %1 in a Dialog Box</source>
        <translation>%1 in einem Dialogfeld wählen</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Select Style for Window</source>
        <translation>Stil für das Fenster wählen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Startup ThumbNail Folder:</source>
        <translation>Miniaturen-Ordner beim Start:</translation>
    </message>
    <message>
        <source>Folder shown as ThumbNails at Start Up: Double Click to Locate</source>
        <translation>Ordner, der beim Start als Miniaturen gezeigt wird: zum Suchen doppelklicken</translation>
    </message>
    <message>
        <source>ThumbNail Folder</source>
        <translation>Miniaturen-Ordner</translation>
    </message>
    <message>
        <source>Startup Slide Show:</source>
        <translation>Diashow beim Start:</translation>
    </message>
    <message>
        <source>Slide Show selected at Start Up</source>
        <translation>Beim Start gewählte Diashow</translation>
    </message>
    <message>
        <source>Startup Photo Album:</source>
        <translation>Fotoalbum beim Start:</translation>
    </message>
    <message>
        <source>Photo Album selected at Start Up</source>
        <translation>Beim Start gewähltes Fotoalbum</translation>
    </message>
    <message>
        <source>Save Phone Photos To Folder:</source>
        <translation>Empfangene Fotos speichern in:</translation>
    </message>
    <message>
        <source>Folder for Photos and Files received from other Computers: Double Click to Locate</source>
        <translation>Ordner für Fotos und Dateien von anderen Computern: zum Suchen doppelklicken</translation>
    </message>
    <message>
        <source>Folder for Received Files</source>
        <translation>Ordner für empfangene Dateien</translation>
    </message>
    <message>
        <source>Automatically Save Transfered Files to above Location</source>
        <translation>Übertragene Dateien automatisch im obigen Ordner speichern</translation>
    </message>
    <message>
        <source>Other Computers</source>
        <translation>Andere Computer</translation>
    </message>
    <message>
        <source>Other Computers running Orvane found on the Network</source>
        <translation>Andere Computer im Netzwerk, auf denen Orvane läuft</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Look again for other Computers running Orvane</source>
        <translation>Erneut nach anderen Computern mit Orvane suchen</translation>
    </message>
    <message>
        <source>Other Computers:</source>
        <translation>Andere Computer:</translation>
    </message>
    <message>
        <source>Enter User Name Visible to other Users</source>
        <translation>Für andere Benutzer sichtbarer Name</translation>
    </message>
    <message>
        <source>Album List Counter</source>
        <translation>Zähler für Alben</translation>
    </message>
    <message>
        <source>Video List Counter</source>
        <translation>Zähler für Videolisten</translation>
    </message>
    <message>
        <source>Music List Counter</source>
        <translation>Zähler für Musiklisten</translation>
    </message>
    <message>
        <source>Album / Video / Music List Counter</source>
        <translation>Zähler für Alben / Video- / Musiklisten</translation>
    </message>
    <message>
        <source>Copy Favorites to Folder for Upload Sharing:</source>
        <translation>Favoriten zum Teilen in Ordner kopieren:</translation>
    </message>
    <message>
        <source>Double Click to Save a Copy of the Photo Albums in a Folder you Share</source>
        <translation>Doppelklicken, um eine Kopie der Fotoalben in einem freigegebenen Ordner zu speichern</translation>
    </message>
    <message>
        <source>Folder for the Copy of Favorites</source>
        <translation>Ordner für die Kopie der Favoriten</translation>
    </message>
    <message>
        <source>Do Not Display Quick Start Window on Start Up.</source>
        <translation>Schnellstartfenster beim Start nicht anzeigen.</translation>
    </message>
    <message>
        <source>Select Font Size for Printout:</source>
        <translation>Schriftgröße für den Ausdruck:</translation>
    </message>
    <message>
        <source>Select JPG Save Quality:</source>
        <translation>JPG-Speicherqualität:</translation>
    </message>
    <message>
        <source>Double Click Folder Fields for Dialog Box to Locate.</source>
        <translation>Doppelklicken Sie auf ein Ordnerfeld, um den Ordner in einem Dialogfeld zu wählen.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>Absenderadresse:</translation>
    </message>
    <message>
        <source>To EMail Address %1</source>
        <translation>Empfängeradresse %1</translation>
    </message>
    <message>
        <source>To EMail Addresses:</source>
        <translation>Empfängeradressen:</translation>
    </message>
    <message>
        <source>Automatically Fill To EMail Address with above Addresses</source>
        <translation>Empfänger automatisch mit den obigen Adressen füllen</translation>
    </message>
    <message>
        <source>Select Number of EMails to Read on Receive</source>
        <translation>Anzahl der beim Abrufen gelesenen E-Mails</translation>
    </message>
    <message>
        <source>Use Horizontal Grid Lines</source>
        <translation>Waagerechte Gitterlinien verwenden</translation>
    </message>
    <message>
        <source>Use Vertical Grid Lines</source>
        <translation>Senkrechte Gitterlinien verwenden</translation>
    </message>
    <message>
        <source>Backup or Restore All Files</source>
        <translation>Alle Dateien sichern oder wiederherstellen</translation>
    </message>
    <message>
        <source> Backup or Restore All Files </source>
        <translation> Alle Dateien sichern oder wiederherstellen </translation>
    </message>
    <message>
        <source>Backup All Orvane Files</source>
        <translation>Alle Orvane-Dateien sichern</translation>
    </message>
    <message>
        <source>Copy every Orvane Table to a Folder you choose</source>
        <translation>Alle Orvane-Tabellen in einen Ordner Ihrer Wahl kopieren</translation>
    </message>
    <message>
        <source>Restore All Orvane Files</source>
        <translation>Alle Orvane-Dateien wiederherstellen</translation>
    </message>
    <message>
        <source>Replace the Orvane Tables by their Copies in a Folder you choose</source>
        <translation>Die Orvane-Tabellen durch ihre Kopien in einem Ordner Ihrer Wahl ersetzen</translation>
    </message>
    <message>
        <source>Choose Backup or Restore, then press OK and select the Folder of the Copies.</source>
        <translation>Wählen Sie Sichern oder Wiederherstellen, klicken Sie dann auf OK und wählen Sie den Ordner der Kopien.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Lokales Netzwerk</translation>
    </message>
    <message>
        <source> Local Network </source>
        <translation> Lokales Netzwerk </translation>
    </message>
    <message>
        <source>Find Computers on the Local Network</source>
        <translation>Computer im lokalen Netzwerk suchen</translation>
    </message>
    <message>
        <source>Off: only other copies of Orvane on this Computer are found</source>
        <translation>Aus: Nur andere Orvane-Instanzen auf diesem Computer werden gefunden</translation>
    </message>
    <message>
        <source>Confirm the Code of each new Computer</source>
        <translation>Code jedes neuen Computers bestätigen</translation>
    </message>
    <message>
        <source>Transfers with a Computer of the Local Network start after you confirmed the same Code on both Computers</source>
        <translation>Übertragungen mit einem Computer im lokalen Netzwerk beginnen erst, wenn Sie auf beiden Computern denselben Code bestätigt haben</translation>
    </message>
    <message>
        <source>Cloud Application Keys</source>
        <translation>Anwendungsschlüssel für Cloud-Dienste</translation>
    </message>
    <message>
        <source> Cloud Application Keys </source>
        <translation> Anwendungsschlüssel für Cloud-Dienste </translation>
    </message>
    <message>
        <source>%1 Key:</source>
        <translation>Schlüssel für %1:</translation>
    </message>
    <message>
        <source>The Application Key (Client ID) you received from %1</source>
        <translation>Der Anwendungsschlüssel (Client-ID), den Sie von %1 erhalten haben</translation>
    </message>
    <message>
        <source>%1 Secret:</source>
        <translation>Geheimnis für %1:</translation>
    </message>
    <message>
        <source>The Application Secret you received from %1</source>
        <translation>Das Anwendungsgeheimnis, das Sie von %1 erhalten haben</translation>
    </message>
    <message>
        <source>EMail Passwords</source>
        <translation>E-Mail-Passwörter</translation>
    </message>
    <message>
        <source> EMail Passwords </source>
        <translation> E-Mail-Passwörter </translation>
    </message>
    <message>
        <source>Keep EMail Passwords in the System Keyring</source>
        <translation>E-Mail-Passwörter im Schlüsselbund des Systems aufbewahren</translation>
    </message>
    <message>
        <source>When the Desktop runs a Keyring, Passwords are kept there and not in EMailCfg.cds</source>
        <translation>Wenn die Arbeitsumgebung einen Schlüsselbund bietet, werden Passwörter dort und nicht in EMailCfg.cds aufbewahrt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Options for Tab or run Backup/Restore</source>
        <translation>Optionen der Registerkarte speichern oder Sicherung/Wiederherstellung ausführen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close Options Window</source>
        <translation>Optionsfenster schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help with Options</source>
        <translation>Hilfe zu den Optionen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Library folders</source>
        <translation>Bibliotheksordner</translation>
    </message>
    <message>
        <source>The folders whose pictures the library keeps: their stars, labels and tags are shown and searched</source>
        <translation>Die Ordner, deren Bilder die Bibliothek verwaltet: Ihre Sterne, Farbmarkierungen und Schlagwörter werden angezeigt und durchsucht</translation>
    </message>
    <message>
        <source>Library folders:</source>
        <translation>Bibliotheksordner:</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add a folder to the library (its pictures are read at once)</source>
        <translation>Ordner zur Bibliothek hinzufügen (seine Bilder werden sofort eingelesen)</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Remove the chosen folder from the library (the pictures and the marks in them stay)</source>
        <translation>Gewählten Ordner aus der Bibliothek entfernen (die Bilder und ihre Markierungen bleiben erhalten)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Marks and tags are kept in the picture files; the library finds them again.</source>
        <translation>Markierungen und Schlagwörter werden in den Bilddateien gespeichert; die Bibliothek findet sie wieder.</translation>
    </message>
    <message>
        <source>Select a Folder to Add to the Library</source>
        <translation>Ordner zum Hinzufügen zur Bibliothek wählen</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>Der Ordner %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Remove %1 from the library?

The pictures stay where they are, with their marks and tags.</source>
        <translation>%1 aus der Bibliothek entfernen?

Die Bilder bleiben, wo sie sind, mit ihren Markierungen und Schlagwörtern.</translation>
    </message>
</context>
<context>
    <name>TTetherWin1</name>
    <message>
        <source>%1%</source>
        <comment>a percentage</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Übertragungsfortschritt</translation>
    </message>
    <message>
        <source>Transfer progress in percent</source>
        <translation>Übertragungsfortschritt in Prozent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel transfer</source>
        <translation>Übertragung abbrechen</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Wird beendet…</translation>
    </message>
    <message>
        <source>Stopping %1</source>
        <translation>%1 wird beendet</translation>
    </message>
    <message>
        <source>Stops %1</source>
        <translation>Beendet %1</translation>
    </message>
    <message>
        <source>Stopping: %1</source>
        <translation>Wird beendet: %1</translation>
    </message>
    <message>
        <source>Photos Sent from another Computer or Device</source>
        <translation>Von einem anderen Computer oder Gerät gesendete Fotos</translation>
    </message>
    <message>
        <source>Pair with another Computer</source>
        <translation>Mit einem anderen Computer koppeln</translation>
    </message>
    <message>
        <source>no picture format for this file name</source>
        <translation>kein Bildformat für diesen Dateinamen</translation>
    </message>
    <message>
        <source>Received photos tools</source>
        <translation>Werkzeuge für empfangene Fotos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the selected Photo to a Folder</source>
        <translation>Gewähltes Foto in einem Ordner speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Save All Photos to a Folder</source>
        <translation>Alle Fotos in einem Ordner speichern</translation>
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
        <source>Help on Photos sent from another Computer</source>
        <translation>Hilfe zu Fotos von anderen Computern</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <translation>Miniatur</translation>
    </message>
    <message>
        <source>Add the Photo to the ThumbNails</source>
        <translation>Foto zu den Miniaturen hinzufügen</translation>
    </message>
    <message>
        <source>Received photo</source>
        <translation>Empfangenes Foto</translation>
    </message>
    <message>
        <source>The photo selected in the list</source>
        <translation>Das in der Liste gewählte Foto</translation>
    </message>
    <message>
        <source>Received photos</source>
        <translation>Empfangene Fotos</translation>
    </message>
    <message>
        <source>Photos received, newest last</source>
        <translation>Empfangene Fotos, neueste zuletzt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Transfers between Computers are not available: %1</source>
        <translation>Übertragungen zwischen Computern sind nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>Receiving %1</source>
        <translation>%1 wird empfangen</translation>
    </message>
    <message>
        <source>%1 was cancelled.</source>
        <translation>%1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Receiving %1 was cancelled by the other Computer.</source>
        <translation>Der Empfang von %1 wurde vom anderen Computer abgebrochen.</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Kopplungscode</translation>
    </message>
    <message>
        <source>Another Computer wants to exchange Photos with this one.

Does it show the code %1 ?

Answer Yes only if both Computers show the same code.</source>
        <translation>Ein anderer Computer möchte Fotos mit diesem austauschen.

Zeigt er den Code %1 an?

Antworten Sie nur mit Ja, wenn beide Computer denselben Code zeigen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Both Computers show the same code</source>
        <translation>Beide Computer zeigen denselben Code</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The codes differ, or you did not ask for this</source>
        <translation>Die Codes unterscheiden sich, oder Sie haben dies nicht angefordert</translation>
    </message>
    <message>
        <source>The other Computer stopped the pairing before the code was confirmed; nothing was paired.</source>
        <translation>Der andere Computer hat die Kopplung beendet, bevor der Code bestätigt wurde; es wurde nichts gekoppelt.</translation>
    </message>
    <message>
        <source>Transfers between Computers</source>
        <translation>Übertragungen zwischen Computern</translation>
    </message>
    <message>
        <source>The received package could not be stored as %1.</source>
        <translation>Das empfangene Paket konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Adding the received Photos</source>
        <translation>Empfangene Fotos werden hinzugefügt</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was added.</source>
        <translation>%1 wurde abgebrochen; es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>The Photos sent could not be added: %1</source>
        <translation>Die gesendeten Fotos konnten nicht hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>The Photos sent were added.</source>
        <translation>Die gesendeten Fotos wurden hinzugefügt.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Foto in einem Ordner speichern</translation>
    </message>
    <message>
        <source>The Photo could not be saved as %1: %2</source>
        <translation>Das Foto konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 wurde gespeichert.</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Alle Fotos im gewählten Ordner speichern</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>a file name: only the folder chosen is used</comment>
        <translation>beliebiger Name</translation>
    </message>
    <message>
        <source>These Photos could not be saved:
%1</source>
        <translation>Diese Fotos konnten nicht gespeichert werden:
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
        <translation>Sie konnte nicht beiseitegelegt werden und bleibt unverändert; jetzt vorgenommene Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Sie wurde als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organisieren</translation>
    </message>
    <message>
        <source>The organizer file &quot;%1&quot; could not be read (%2). %3 A new, empty organizer was started.</source>
        <translation>Die Datei der Alben und Listen „%1“ konnte nicht gelesen werden (%2). %3 Es wurde mit leeren Alben und Listen begonnen.</translation>
    </message>
    <message>
        <source>Slide Shows</source>
        <translation>Diashows</translation>
    </message>
    <message>
        <source>These slide show files could not be read: %1. %2 New, empty tables were started.</source>
        <translation>Diese Diashow-Dateien konnten nicht gelesen werden: %1. %2 Es wurden neue, leere Tabellen angelegt.</translation>
    </message>
    <message>
        <source>They are left as they are and not written over.</source>
        <translation>Sie bleiben unverändert und werden nicht überschrieben.</translation>
    </message>
    <message>
        <source>They were kept as %1.</source>
        <translation>Sie wurden als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>It could not be moved aside and is left as it is.</source>
        <translation>Sie konnte nicht beiseitegelegt werden und bleibt unverändert.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>The mail account file &quot;%1&quot; could not be read (%2). %3 The accounts start empty.</source>
        <translation>Die Datei der E-Mail-Konten „%1“ konnte nicht gelesen werden (%2). %3 Die Kontenliste ist leer.</translation>
    </message>
    <message>
        <source>The mail accounts cannot be read: %1</source>
        <translation>Die E-Mail-Konten können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>The picture library cannot be opened: %1. Marks and tags are still read from and written into the pictures.</source>
        <translation>Die Fotobibliothek kann nicht geöffnet werden: %1. Markierungen und Schlagwörter werden weiterhin aus den Bildern gelesen und in sie geschrieben.</translation>
    </message>
    <message>
        <source>The library&apos;s folders cannot be saved: %1</source>
        <translation>Die Ordner der Bibliothek können nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Cannot open table file &apos;%1&apos;: the file does not exist</source>
        <translation>Die Tabellendatei „%1“ kann nicht geöffnet werden: die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Cannot open table file &apos;%1&apos;: %2</source>
        <translation>Die Tabellendatei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; a table file holds at most %2 MB)</source>
        <translation>die Datei ist zu groß (%1 Byte; eine Tabellendatei fasst höchstens %2 MB)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: the unreadable file there cannot be moved aside</source>
        <translation>Die Tabellendatei „%1“ kann nicht geschrieben werden: Die unlesbare Datei dort kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>the packet is too large (%1 bytes; a table holds at most %2 MB)</source>
        <translation>das Paket ist zu groß (%1 Byte; eine Tabelle fasst höchstens %2 MB)</translation>
    </message>
    <message>
        <source>a field definition has no name</source>
        <translation>eine Felddefinition hat keinen Namen</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the unsupported type &apos;%2&apos;</source>
        <translation>das Feld „%1“ hat den nicht unterstützten Typ „%2“</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the invalid width &apos;%2&apos;</source>
        <translation>das Feld „%1“ hat die ungültige Breite „%2“</translation>
    </message>
    <message>
        <source>not a table file (no DATAPACKET element)</source>
        <translation>keine Tabellendatei (kein DATAPACKET-Element)</translation>
    </message>
    <message>
        <source>the field definitions are missing</source>
        <translation>die Felddefinitionen fehlen</translation>
    </message>
    <message>
        <source>the table has no fields</source>
        <translation>die Tabelle hat keine Felder</translation>
    </message>
    <message>
        <source>row %1: &apos;%2&apos; is not a valid value for field &apos;%3&apos;</source>
        <translation>Zeile %1: „%2“ ist kein gültiger Wert für das Feld „%3“</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>Cannot read table file &apos;%1&apos;: %2</source>
        <translation>Die Tabellendatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The table is too large to be written: a table file holds at most %1 MB, and %2 of its %3 rows fit within that</source>
        <translation>Die Tabelle ist zu groß zum Schreiben: Eine Tabellendatei fasst höchstens %1 MB, und %2 ihrer %3 Zeilen passen hinein</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here could not be kept beside it</source>
        <translation>Die Tabellendatei „%1“ wurde seit dem Lesen von einem anderen Programm geändert; sie wurde nicht überschrieben, und die hier vorgenommenen Änderungen konnten nicht daneben aufbewahrt werden</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here were kept in &apos;%2&apos;</source>
        <translation>Die Tabellendatei „%1“ wurde seit dem Lesen von einem anderen Programm geändert; sie wurde nicht überschrieben, und die hier vorgenommenen Änderungen wurden in „%2“ aufbewahrt</translation>
    </message>
    <message>
        <source>The text for field &apos;%1&apos; is too long (%2 characters)</source>
        <translation>Der Text für das Feld „%1“ ist zu lang (%2 Zeichen)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: %2</source>
        <translation>Die Tabellendatei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it has %1 fields instead of %2</source>
        <translation>sie hat %1 Felder statt %2</translation>
    </message>
    <message>
        <source>field %1 is &apos;%2&apos; instead of &apos;%3&apos;</source>
        <translation>Feld %1 ist „%2“ statt „%3“</translation>
    </message>
</context>
<context>
    <name>TableBackup</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>its fields are not those of the table it would replace</source>
        <translation>ihre Felder entsprechen nicht denen der Tabelle, die sie ersetzen würde</translation>
    </message>
    <message>
        <source>%1: there is no %2 here to replace</source>
        <translation>%1: hier gibt es kein %2, das ersetzt werden könnte</translation>
    </message>
</context>
<context>
    <name>TagTree</name>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>New</source>
        <comment>make a new tag</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Make a tag under the one chosen; the pictures chosen in the thumbnails get it</source>
        <translation>Ein Schlagwort unter dem gewählten anlegen; die in den Miniaturen gewählten Bilder erhalten es</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>rename a tag</comment>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename the chosen tag in every picture that has it</source>
        <translation>Das gewählte Schlagwort in jedem Bild umbenennen, das es trägt</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete a tag</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Remove the chosen tag from every picture that has it</source>
        <translation>Das gewählte Schlagwort aus jedem Bild entfernen, das es trägt</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Schlagwortbaum</translation>
    </message>
    <message>
        <source>Click a tag to show its pictures; drag a tag onto another to move it, onto the thumbnails to tag the chosen pictures; drop pictures on a tag to tag them</source>
        <translation>Klicken Sie auf ein Schlagwort, um seine Bilder zu zeigen; ziehen Sie ein Schlagwort auf ein anderes, um es zu verschieben, oder auf die Miniaturen, um es den gewählten Bildern zu geben; legen Sie Bilder auf einem Schlagwort ab, um es ihnen zu geben</translation>
    </message>
    <message>
        <source>Tags being written</source>
        <translation>Schlagwörter werden geschrieben</translation>
    </message>
    <message>
        <source>Pictures written with the changed tag</source>
        <translation>Mit dem geänderten Schlagwort geschriebene Bilder</translation>
    </message>
    <message>
        <source>%1, %2 picture</source>
        <translation>%1, %2 Bild</translation>
    </message>
    <message>
        <source>%1, %2 pictures</source>
        <translation>%1, %2 Bilder</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Neues Schlagwort</translation>
    </message>
    <message>
        <source>Name of the new tag:</source>
        <translation>Name des neuen Schlagworts:</translation>
    </message>
    <message>
        <source>Name of the new tag under %1:</source>
        <translation>Name des neuen Schlagworts unter %1:</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Schlagwort umbenennen</translation>
    </message>
    <message>
        <source>New name of the tag %1 (in every picture that has it):</source>
        <translation>Neuer Name des Schlagworts %1 (in jedem Bild, das es trägt):</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Schlagwort löschen</translation>
    </message>
    <message>
        <source>Remove the tag %1 and the tags under it from %2 pictures? It is removed from the files themselves.</source>
        <translation>Das Schlagwort %1 und die Schlagwörter darunter aus %2 Bildern entfernen? Es wird aus den Dateien selbst entfernt.</translation>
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
    <name>ThumbListModel</name>
    <message>
        <source>%1 picture</source>
        <comment>a file format: JPG picture</comment>
        <translation>%1-Bild</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
</context>
<context>
    <name>ThumbMark</name>
    <message>
        <source>Unreadable picture</source>
        <translation>Nicht lesbares Bild</translation>
    </message>
    <message>
        <source>Damaged picture</source>
        <translation>Beschädigtes Bild</translation>
    </message>
    <message>
        <source>The file is damaged: only part of the picture could be read.</source>
        <translation>Die Datei ist beschädigt: Nur ein Teil des Bildes konnte gelesen werden.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Die Datei kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <comment>drawn on a picture that cannot be read</comment>
        <translation>Nicht lesbar</translation>
    </message>
</context>
<context>
    <name>ThumbMarking</name>
    <message>
        <source>No stars</source>
        <translation>Keine Sterne</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 Stern</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 Sterne</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Verworfen</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Pick removed</source>
        <translation>Auswahl aufgehoben</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Nicht markiert</translation>
    </message>
    <message>
        <source>Label removed</source>
        <translation>Farbmarkierung entfernt</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Farbmarkierung %1</translation>
    </message>
    <message>
        <source>Marks changed</source>
        <translation>Markierungen geändert</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 Bild</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 Bilder</translation>
    </message>
    <message>
        <source>Marks restored</source>
        <translation>Markierungen wiederhergestellt</translation>
    </message>
    <message>
        <source>The marks could not be written into %1, nor into a sidecar file beside it:

%2</source>
        <translation>Die Markierungen konnten weder in %1 noch in eine Begleitdatei daneben geschrieben werden:

%2</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… und %1 weitere.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what was done: on how many pictures</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 in sidecar files: the pictures cannot be written)</source>
        <translation>%1 (%2 in Begleitdateien: Die Bilder selbst können nicht beschrieben werden)</translation>
    </message>
    <message>
        <source>all</source>
        <comment>all of the pictures</comment>
        <translation>alle</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>%1 on the chosen pictures</source>
        <comment>a mark: 4 stars on the chosen pictures</comment>
        <translation>%1 für die gewählten Bilder</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>a colour label</comment>
        <translation>Farbmarkierung</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Keine Farbmarkierung</translation>
    </message>
    <message>
        <source>Pick</source>
        <comment>verb: mark as picked</comment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Reject</source>
        <comment>verb: mark as rejected</comment>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Markierung aufheben</translation>
    </message>
    <message>
        <source>Undo marks</source>
        <translation>Markierungen rückgängig</translation>
    </message>
    <message>
        <source>Give the pictures of the last change the marks they had before</source>
        <translation>Den Bildern der letzten Änderung ihre vorherigen Markierungen zurückgeben</translation>
    </message>
</context>
<context>
    <name>ThumbMarksOverlay</name>
    <message>
        <source>rejected</source>
        <translation>verworfen</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 Stern</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 Sterne</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Farbmarkierung %1</translation>
    </message>
</context>
<context>
    <name>ThumbnailLoader</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>not a decodable picture</source>
        <translation>kein dekodierbares Bild</translation>
    </message>
</context>
<context>
    <name>ThumbsArea</name>
    <message>
        <source>Picture types</source>
        <translation>Bildtypen</translation>
    </message>
    <message>
        <source>Select Picture Types to Show</source>
        <translation>Anzuzeigende Bildtypen wählen</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Fotoalben</translation>
    </message>
    <message>
        <source>Select Photo Album to Show</source>
        <translation>Anzuzeigendes Fotoalbum wählen</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Diashows</translation>
    </message>
    <message>
        <source>Select Slide Show to Show</source>
        <translation>Anzuzeigende Diashow wählen</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturen</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Miniaturen werden geladen</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Foto der Miniatur in Ordner speichern</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Saved %1. %2</source>
        <translation>%1 gespeichert. %2</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail</source>
        <translation>Foto der Miniatur speichern</translation>
    </message>
    <message>
        <source>Saved %1.

%2</source>
        <translation>%1 gespeichert.

%2</translation>
    </message>
    <message>
        <source>Find similar pictures</source>
        <translation>Ähnliche Bilder suchen</translation>
    </message>
    <message>
        <source>The pictures of the library that look like the chosen one, nearest first</source>
        <translation>Die Bilder der Bibliothek, die dem gewählten ähneln, die ähnlichsten zuerst</translation>
    </message>
    <message>
        <source>Find duplicates...</source>
        <translation>Duplikate suchen...</translation>
    </message>
    <message>
        <source>Groups of copies among the library&apos;s pictures, to keep one of each</source>
        <translation>Gruppen von Kopien unter den Bildern der Bibliothek, um von jeder Gruppe eines zu behalten</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline of the dates taken</source>
        <translation>Zeitleiste der Aufnahmedaten</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Herauszoomen</translation>
    </message>
    <message>
        <source>Back to the months or years around this period</source>
        <translation>Zurück zu den Monaten oder Jahren um diesen Zeitraum</translation>
    </message>
    <message>
        <source>Pictures per year taken: %1</source>
        <translation>Aufgenommene Bilder pro Jahr: %1</translation>
    </message>
    <message>
        <source>Pictures per month taken: %1</source>
        <translation>Aufgenommene Bilder pro Monat: %1</translation>
    </message>
    <message>
        <source>Pictures per day taken: %1</source>
        <translation>Aufgenommene Bilder pro Tag: %1</translation>
    </message>
</context>
<context>
    <name>TimelineChart</name>
    <message>
        <source>Pictures by date taken</source>
        <translation>Bilder nach Aufnahmedatum</translation>
    </message>
    <message>
        <source>No dated pictures</source>
        <translation>Keine Bilder mit Datum</translation>
    </message>
    <message>
        <source>%1: %2 pictures</source>
        <comment>a month or year: how many pictures</comment>
        <translation>%1: %2 Bilder</translation>
    </message>
    <message>
        <source>%1 years from %2 to %3</source>
        <translation>%1 Jahre von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 months from %2 to %3</source>
        <translation>%1 Monate von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 days from %2 to %3</source>
        <translation>%1 Tage von %2 bis %3</translation>
    </message>
    <message>
        <source>%1; chosen %2, %3 pictures; arrow keys choose, Return shows it</source>
        <translation>%1; gewählt: %2, %3 Bilder; Pfeiltasten wählen, Eingabetaste zeigt die Bilder</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>Cannot open the transfer port: %1</source>
        <translation>Der Übertragungsport kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Cannot open a discovery port (%1 to %2): %3</source>
        <translation>Ein Suchport (%1 bis %2) kann nicht geöffnet werden: %3</translation>
    </message>
    <message>
        <source>Copies on other computers are not looked for.</source>
        <translation>Nach Orvane auf anderen Computern wird nicht gesucht.</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>Der andere Computer hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>Die Verbindung wurde geschlossen.</translation>
    </message>
    <message>
        <source>The other computer did not answer in time.</source>
        <translation>Der andere Computer hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The pairing with the other computer was not confirmed in time; nothing was paired.</source>
        <translation>Die Kopplung mit dem anderen Computer wurde nicht rechtzeitig bestätigt; es wurde nichts gekoppelt.</translation>
    </message>
    <message>
        <source>The pairing was not confirmed.</source>
        <translation>Die Kopplung wurde nicht bestätigt.</translation>
    </message>
    <message>
        <source>The other user did not confirm the pairing code.</source>
        <translation>Der andere Benutzer hat den Kopplungscode nicht bestätigt.</translation>
    </message>
    <message>
        <source>Another pairing is waiting for an answer; try again in a moment.</source>
        <translation>Eine andere Kopplung wartet auf eine Antwort; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The other computer answered with a wrong password.</source>
        <translation>Der andere Computer hat mit einem falschen Passwort geantwortet.</translation>
    </message>
    <message>
        <source>The other computer runs a version of the program this one cannot talk to.</source>
        <translation>Auf dem anderen Computer läuft eine Programmversion, mit der dieses Programm nicht kommunizieren kann.</translation>
    </message>
    <message>
        <source>The other computer is not a copy of this program.</source>
        <translation>Auf dem anderen Computer läuft nicht dieses Programm.</translation>
    </message>
    <message>
        <source>The other computer did not say who it is.</source>
        <translation>Der andere Computer hat sich nicht ausgewiesen.</translation>
    </message>
    <message>
        <source>Warning: the other computer (%1) presents a different certificate than the one you trusted before. The connection was refused; if that computer&apos;s program was reinstalled, pair it again.</source>
        <translation>Warnung: Der andere Computer (%1) legt ein anderes Zertifikat vor als das, dem Sie zuvor vertraut haben. Die Verbindung wurde abgelehnt; wenn das Programm auf diesem Computer neu installiert wurde, koppeln Sie ihn erneut.</translation>
    </message>
    <message>
        <source>Connections from other computers are not accepted.</source>
        <translation>Verbindungen von anderen Computern werden nicht angenommen.</translation>
    </message>
    <message>
        <source>The other computer presented no certificate.</source>
        <translation>Der andere Computer hat kein Zertifikat vorgelegt.</translation>
    </message>
    <message>
        <source>The other computer sent something this program does not understand (%1); the connection was closed.</source>
        <translation>Der andere Computer hat etwas gesendet, das dieses Programm nicht versteht (%1); die Verbindung wurde geschlossen.</translation>
    </message>
    <message>
        <source>The other computer refused the connection.</source>
        <translation>Der andere Computer hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The transfer stalled and was stopped.</source>
        <translation>Die Übertragung ist ins Stocken geraten und wurde beendet.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Something was sent that this program does not accept; it was refused.</source>
        <translation>Es wurde etwas gesendet, das dieses Programm nicht annimmt; es wurde abgelehnt.</translation>
    </message>
    <message>
        <source>A transfer of %1 MB was refused: it is larger than this program accepts.</source>
        <translation>Eine Übertragung von %1 MB wurde abgelehnt: Sie ist größer, als dieses Programm annimmt.</translation>
    </message>
    <message>
        <source>Too many transfers at once.</source>
        <translation>Zu viele Übertragungen gleichzeitig.</translation>
    </message>
    <message>
        <source>The received file cannot be written in %1.</source>
        <translation>Die empfangene Datei kann nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The transfer cannot be received: %1</source>
        <translation>Die Übertragung kann nicht empfangen werden: %1</translation>
    </message>
    <message>
        <source>A transfer arrived incomplete and was dropped: %1</source>
        <translation>Eine Übertragung kam unvollständig an und wurde verworfen: %1</translation>
    </message>
    <message>
        <source>The other computer refused the transfer: %1</source>
        <translation>Der andere Computer hat die Übertragung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The other computer ignored the transfer.</source>
        <translation>Der andere Computer hat die Übertragung ignoriert.</translation>
    </message>
    <message>
        <source>The other computer cancelled the transfer.</source>
        <translation>Der andere Computer hat die Übertragung abgebrochen.</translation>
    </message>
</context>
<context>
    <name>TransitionRenderer</name>
    <message>
        <source>offscreen OpenGL needs the application&apos;s thread</source>
        <translation>Offscreen-OpenGL braucht den Thread der Anwendung</translation>
    </message>
    <message>
        <source>no OpenGL context could be created</source>
        <translation>es konnte kein OpenGL-Kontext erzeugt werden</translation>
    </message>
    <message>
        <source>no offscreen OpenGL surface could be made current</source>
        <translation>keine Offscreen-OpenGL-Oberfläche konnte aktiviert werden</translation>
    </message>
    <message>
        <source>the shader of %1 does not compile: %2</source>
        <translation>der Shader von %1 lässt sich nicht kompilieren: %2</translation>
    </message>
    <message>
        <source>no current OpenGL context</source>
        <translation>kein aktueller OpenGL-Kontext</translation>
    </message>
    <message>
        <source>OpenGL ES %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL ES %1.%2 ist zu alt (3.0 wird benötigt)</translation>
    </message>
    <message>
        <source>OpenGL ES cannot draw into float textures here</source>
        <translation>OpenGL ES kann hier nicht in Gleitkomma-Texturen zeichnen</translation>
    </message>
    <message>
        <source>OpenGL %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL %1.%2 ist zu alt (3.0 wird benötigt)</translation>
    </message>
    <message>
        <source>the shaders do not compile: %1</source>
        <translation>die Shader lassen sich nicht kompilieren: %1</translation>
    </message>
</context>
<context>
    <name>TurningObjectRenderer</name>
    <message>
        <source>the object shaders do not compile: %1</source>
        <translation>die Shader der 3D-Körper lassen sich nicht kompilieren: %1</translation>
    </message>
    <message>
        <source>the object shaders do not link: %1</source>
        <translation>die Shader der 3D-Körper lassen sich nicht linken: %1</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>cannot delete %1: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>The undo step &quot;%1&quot; could not be saved: %2</source>
        <translation>Der Rückgängig-Schritt „%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; was not saved: %2</source>
        <translation>Der Rückgängig-Schritt „%1“ wurde nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; could not be deleted: %2</source>
        <translation>Der Rückgängig-Schritt „%1“ konnte nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>The video is not open</source>
        <translation>Das Video ist nicht geöffnet</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>Das Video hat keine Tonspur</translation>
    </message>
</context>
<context>
    <name>WebAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>der Ordner %1 kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>die Seite braucht einen Namen</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>in %1 kann kein Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot create a folder in %1</source>
        <translation>in %1 kann kein Ordner angelegt werden</translation>
    </message>
    <message>
        <source>Making web copies - %1</source>
        <translation>Webkopien werden erstellt – %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>%1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Could not add %1: %2</source>
        <translation>%1 konnte nicht hinzugefügt werden: %2</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>Es ist kein Archiv geöffnet.</translation>
    </message>
    <message>
        <source>Unsafe entry name: %1</source>
        <translation>Unsicherer Eintragsname: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive: %2</source>
        <translation>%1 ist kein lesbares ZIP-Archiv: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive.</source>
        <translation>%1 ist kein lesbares ZIP-Archiv.</translation>
    </message>
    <message>
        <source>The archive holds too many entries (%1; at most %2).</source>
        <translation>Das Archiv enthält zu viele Einträge (%1; höchstens %2).</translation>
    </message>
    <message>
        <source>The archive holds a link (%1); links are not extracted.</source>
        <translation>Das Archiv enthält eine Verknüpfung (%1); Verknüpfungen werden nicht entpackt.</translation>
    </message>
    <message>
        <source>The archive holds a folder (%1); only files are accepted.</source>
        <translation>Das Archiv enthält einen Ordner (%1); nur Dateien werden angenommen.</translation>
    </message>
    <message>
        <source>The archive holds an unsafe entry name (%1).</source>
        <translation>Das Archiv enthält einen unsicheren Eintragsnamen (%1).</translation>
    </message>
    <message>
        <source>The archive holds an encrypted entry (%1).</source>
        <translation>Das Archiv enthält einen verschlüsselten Eintrag (%1).</translation>
    </message>
    <message>
        <source>The entry %1 is too large (%2 bytes; at most %3).</source>
        <translation>Der Eintrag %1 ist zu groß (%2 Byte; höchstens %3).</translation>
    </message>
    <message>
        <source>The archive&apos;s entries are too large together (more than %1 bytes).</source>
        <translation>Die Einträge des Archivs sind zusammen zu groß (mehr als %1 Byte).</translation>
    </message>
    <message>
        <source>The archive of %1 KB would expand to %2 MB, far more than photos and media ever shrink (at most %3 times); it was refused as damaged or harmful.</source>
        <translation>Das Archiv mit %1 KB würde sich auf %2 MB entpacken, weit mehr, als Fotos und Medien je schrumpfen (höchstens auf das %3-Fache); es wurde als beschädigt oder schädlich abgelehnt.</translation>
    </message>
    <message>
        <source>Cannot read %1 from the archive: %2</source>
        <translation>%1 kann nicht aus dem Archiv gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The archive is damaged (%1): %2</source>
        <translation>Das Archiv ist beschädigt (%1): %2</translation>
    </message>
    <message>
        <source>The entry %1 holds more than it declares.</source>
        <translation>Der Eintrag %1 enthält mehr, als er angibt.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The archive is damaged (%1 is shorter than it declares).</source>
        <translation>Das Archiv ist beschädigt (%1 ist kürzer, als angegeben).</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The entry %1 would be written outside %2.</source>
        <translation>Der Eintrag %1 würde außerhalb von %2 geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>%1 kann nicht geschrieben werden: Es gibt einen Ordner mit diesem Namen.</translation>
    </message>
    <message>
        <source>The archive holds no %1.</source>
        <translation>Das Archiv enthält kein %1.</translation>
    </message>
    <message>
        <source>The entry %1 is too large.</source>
        <translation>Der Eintrag %1 ist zu groß.</translation>
    </message>
    <message>
        <source>The archive is damaged (%1).</source>
        <translation>Das Archiv ist beschädigt (%1).</translation>
    </message>
</context>
<context>
    <name>orvane::duplicates::DuplicatesWindow</name>
    <message>
        <source>Byte-identical files only</source>
        <translation>Nur byte-identische Dateien</translation>
    </message>
    <message>
        <source>Identical: other size or format</source>
        <translation>Identisch: andere Größe oder anderes Format</translation>
    </message>
    <message>
        <source>Copies: also recompressed, cropped, brightened</source>
        <translation>Kopien: auch neu komprimiert, beschnitten, aufgehellt</translation>
    </message>
    <message>
        <source>Similar pictures</source>
        <translation>Ähnliche Bilder</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 Sterne</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>verworfen</translation>
    </message>
    <message>
        <source>pick</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>%1 keywords</source>
        <translation>%1 Stichwörter</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>keine Metadaten</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Duplikate suchen</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>Duplikate suchen</translation>
    </message>
    <message>
        <source>Identical</source>
        <translation>Identisch</translation>
    </message>
    <message>
        <source>How alike the pictures must be</source>
        <translation>Wie ähnlich die Bilder sein müssen</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Ähnlich</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Find the groups</source>
        <translation>Gruppen suchen</translation>
    </message>
    <message>
        <source>Grouping progress</source>
        <translation>Fortschritt der Gruppierung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel the grouping</source>
        <translation>Gruppierung abbrechen</translation>
    </message>
    <message>
        <source>No groups yet.</source>
        <translation>Noch keine Gruppen.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>&amp;Previous group</source>
        <translation>&amp;Vorherige Gruppe</translation>
    </message>
    <message>
        <source>&amp;Next group</source>
        <translation>&amp;Nächste Gruppe</translation>
    </message>
    <message>
        <source>&amp;Keep this one</source>
        <translation>Dieses &amp;behalten</translation>
    </message>
    <message>
        <source>Keep the chosen picture and move the others to the trash</source>
        <translation>Das gewählte Bild behalten und die anderen in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Looking for copies...</source>
        <translation>Kopien werden gesucht...</translation>
    </message>
    <message>
        <source>Looking for pictures like %1...</source>
        <translation>Bilder wie %1 werden gesucht...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Wird gelesen...</translation>
    </message>
    <message>
        <source>(cannot be shown)</source>
        <translation>(kann nicht angezeigt werden)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Keep (suggested)</source>
        <translation>Behalten (empfohlen)</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>%1 behalten</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>Datum unbekannt</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (abweichend)</translation>
    </message>
    <message>
        <source>%1 · %2 bits apart</source>
        <comment>a file name · how far its picture is from the suggested one</comment>
        <translation>%1 · %2 Bit Abstand</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures, byte-identical</source>
        <translation>Gruppe %1 von %2: %3 Bilder, byte-identisch</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures</source>
        <translation>Gruppe %1 von %2: %3 Bilder</translation>
    </message>
    <message>
        <source>No copies found.</source>
        <translation>Keine Kopien gefunden.</translation>
    </message>
    <message>
        <source>Nothing was moved: the marks of the copies could not be given to %1 (%2).</source>
        <translation>Nichts wurde verschoben: Die Markierungen der Kopien konnten nicht auf %1 übertragen werden (%2).</translation>
    </message>
    <message>
        <source>%1 file moved to the trash, %2 freed.</source>
        <translation>%1 Datei in den Papierkorb verschoben, %2 freigegeben.</translation>
    </message>
    <message>
        <source>%1 files moved to the trash, %2 freed.</source>
        <translation>%1 Dateien in den Papierkorb verschoben, %2 freigegeben.</translation>
    </message>
    <message>
        <source>%1 Not moved: %2</source>
        <comment>the summary, then the files not moved</comment>
        <translation>%1 Nicht verschoben: %2</translation>
    </message>
    <message>
        <source>The picture library could not be read: %1</source>
        <translation>Die Fotobibliothek konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportListModel</name>
    <message>
        <source>No date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>%1 (RAW)</source>
        <comment>a file name: the RAW file of a pair</comment>
        <translation>%1 (RAW)</translation>
    </message>
    <message>
        <source>%1, imported before</source>
        <translation>%1, bereits importiert</translation>
    </message>
    <message>
        <source>Imported before: %1</source>
        <translation>Bereits importiert: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportWindow</name>
    <message>
        <source>Import from Camera, Phone or Card</source>
        <translation>Von Kamera, Handy oder Karte importieren</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>The camera, phone or folder to import from</source>
        <translation>Die Kamera, das Handy oder der Ordner, aus dem importiert wird</translation>
    </message>
    <message>
        <source>No camera or phone found</source>
        <translation>Keine Kamera und kein Handy gefunden</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Ordner...</translation>
    </message>
    <message>
        <source>Import from a folder</source>
        <translation>Aus einem Ordner importieren</translation>
    </message>
    <message>
        <source>A memory card, a phone mounted as a disk or any folder with pictures</source>
        <translation>Eine Speicherkarte, ein als Laufwerk eingebundenes Handy oder ein beliebiger Ordner mit Bildern</translation>
    </message>
    <message>
        <source>New only</source>
        <translation>Nur neue</translation>
    </message>
    <message>
        <source>Leave out the pictures imported before (greyed out)</source>
        <translation>Bereits importierte Bilder auslassen (ausgegraut)</translation>
    </message>
    <message>
        <source>Pictures on the device</source>
        <translation>Bilder auf dem Gerät</translation>
    </message>
    <message>
        <source>Newest first, by day; tick the pictures to import</source>
        <translation>Neueste zuerst, nach Tag; haken Sie die zu importierenden Bilder an</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Nach:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>The folder the pictures go into</source>
        <translation>Der Ordner, in den die Bilder kommen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Folder template</source>
        <translation>Ordnervorlage</translation>
    </message>
    <message>
        <source>Folders under the destination: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</source>
        <translation>Ordner unterhalb des Ziels: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>Namen:</translation>
    </message>
    <message>
        <source>Name template</source>
        <translation>Namensvorlage</translation>
    </message>
    <message>
        <source>File names: {name} as on the camera, {date} {time}, {camera}</source>
        <translation>Dateinamen: {name} wie auf der Kamera, {date} {time}, {camera}</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Where the first picture will go</source>
        <translation>Wohin das erste Bild kommt</translation>
    </message>
    <message>
        <source>Delete from the device after import</source>
        <translation>Nach dem Import vom Gerät löschen</translation>
    </message>
    <message>
        <source>Only pictures whose copy was checked are deleted; you are asked first</source>
        <translation>Nur Bilder, deren Kopie geprüft wurde, werden gelöscht; vorher werden Sie gefragt</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot;</source>
        <translation>Album „%1“</translation>
    </message>
    <message>
        <source>Make an album of the import</source>
        <translation>Ein Album aus dem Import anlegen</translation>
    </message>
    <message>
        <source>List the imported pictures in an album named after today</source>
        <translation>Die importierten Bilder in einem Album aufführen, das nach dem heutigen Tag benannt ist</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Importfortschritt</translation>
    </message>
    <message>
        <source>Bytes copied of all</source>
        <translation>Kopierte Bytes von allen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Files, bytes and time left</source>
        <translation>Dateien, Bytes und Restzeit</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Copy the ticked pictures</source>
        <translation>Die angehakten Bilder kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop the import; the pictures copied so far stay</source>
        <translation>Import abbrechen; die bisher kopierten Bilder bleiben erhalten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the import window</source>
        <translation>Importfenster schließen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>What the device holds and what the last import did</source>
        <translation>Was das Gerät enthält und was der letzte Import bewirkt hat</translation>
    </message>
    <message>
        <source>Import from a Folder</source>
        <translation>Aus einem Ordner importieren</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importieren nach</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Ordner %1</translation>
    </message>
    <message>
        <source>Reading the device...</source>
        <translation>Gerät wird gelesen...</translation>
    </message>
    <message>
        <source>%1: %2 files, %3 new</source>
        <translation>%1: %2 Dateien, %3 neu</translation>
    </message>
    <message>
        <source>no destination folder</source>
        <translation>kein Zielordner</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>z. B. %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Import %1</source>
        <comment>a button: import this many pictures</comment>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>Delete the %1 pictures from %2 once each copy is checked?</source>
        <translation>Die %1 Bilder von %2 löschen, sobald jede Kopie geprüft ist?</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Wird importiert...</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1 von %2 Dateien, %3 von %4</translation>
    </message>
    <message>
        <source>%1, about %2 s left</source>
        <comment>files and bytes copied, then the time left</comment>
        <translation>%1, noch etwa %2 s</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <comment>a file that was not imported</comment>
        <translation>Fehlgeschlagen: %1</translation>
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
