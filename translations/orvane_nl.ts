<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AlbumChooser</name>
    <message>
        <source>Photo albums</source>
        <translation>Fotoalbums</translation>
    </message>
    <message>
        <source>The photo albums to choose from</source>
        <translation>De fotoalbums waaruit u kunt kiezen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use the chosen album</source>
        <translation>Het gekozen album gebruiken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Choose no album</source>
        <translation>Geen album kiezen</translation>
    </message>
    <message>
        <source>There is no photo album yet: make one on the Organize tab first</source>
        <translation>Er is nog geen fotoalbum: maak er eerst een op het tabblad Ordenen</translation>
    </message>
    <message>
        <source>; 1 file of the album is not on disk and was skipped</source>
        <translation>; 1 bestand van het album staat niet op de schijf en is overgeslagen</translation>
    </message>
    <message numerus="yes">
        <source>; %n files of the album are not on disk and were skipped</source>
        <translation>
            <numerusform>; %n bestand van het album staat niet op de schijf en is overgeslagen</numerusform>
            <numerusform>; %n bestanden van het album staan niet op de schijf en zijn overgeslagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AlbumZip</name>
    <message>
        <source>%1: the file is missing</source>
        <translation>%1: het bestand ontbreekt</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>cannot write the file: it is a folder</source>
        <translation>kan het bestand niet schrijven: het is een map</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>kan het bestand niet aanmaken: %1</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>kan het bestand niet schrijven</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>kan het bestand niet schrijven: %1</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>kan het bestand niet vervangen: %1</translation>
    </message>
</context>
<context>
    <name>Attachments</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The attachment could not be saved as %1: %2.</source>
        <translation>De bijlage kon niet worden opgeslagen als %1: %2.</translation>
    </message>
</context>
<context>
    <name>BatchArea</name>
    <message>
        <source>Batch files</source>
        <translation>Batchbestanden</translation>
    </message>
    <message>
        <source>Files to work through; open them with the Open button</source>
        <translation>Te verwerken bestanden; open ze met de knop Openen</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Save Files to Location:</source>
        <translation>Bestanden opslaan in map:</translation>
    </message>
    <message>
        <source>Save files to location</source>
        <translation>Bestanden opslaan in map</translation>
    </message>
    <message>
        <source>Double Click to locate Folder or File Location</source>
        <translation>Dubbelklik om een map of bestandslocatie te kiezen</translation>
    </message>
    <message>
        <source>Locate folder or file</source>
        <translation>Map of bestand zoeken</translation>
    </message>
    <message>
        <source>Choose the folder or file name in a dialog</source>
        <translation>Kies de map of bestandsnaam in een dialoogvenster</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Album gebruiken...</translation>
    </message>
    <message>
        <source>List the pictures of a photo album to work through</source>
        <translation>De afbeeldingen van een fotoalbum in de lijst zetten om te verwerken</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy the files into the folder</source>
        <translation>De bestanden naar de map kopiëren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Move the files into the folder</source>
        <translation>De bestanden naar de map verplaatsen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Copy the files under the name with a running number, then delete them</source>
        <translation>De bestanden kopiëren onder de naam met een volgnummer en daarna verwijderen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Attach the files to a new e-mail</source>
        <translation>De bestanden bij een nieuwe e-mail voegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Write the files again with the quick adjustments</source>
        <translation>De bestanden opnieuw schrijven met de snelle aanpassingen</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Make linked HTML pages of thumbnails</source>
        <translation>Gekoppelde HTML-pagina&apos;s met miniaturen maken</translation>
    </message>
    <message>
        <source>Merge 12</source>
        <translation>12 samenvoegen</translation>
    </message>
    <message>
        <source>Lay up to twelve pictures out on one sheet</source>
        <translation>Tot twaalf afbeeldingen op één vel plaatsen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Write the files again in the format chosen beside, into the folder</source>
        <translation>De bestanden opnieuw schrijven in het ernaast gekozen formaat, in de map</translation>
    </message>
    <message>
        <source>HTML album</source>
        <translation>HTML-album</translation>
    </message>
    <message>
        <source>Convert to format</source>
        <translation>Converteren naar formaat</translation>
    </message>
    <message>
        <source>The format Convert writes the files in</source>
        <translation>Het formaat waarin Converteren de bestanden schrijft</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>a file format: JPG file</comment>
        <translation>%1-bestand</translation>
    </message>
    <message>
        <source>Run the process</source>
        <translation>De verwerking starten</translation>
    </message>
    <message>
        <source>Run the Process</source>
        <translation>Verwerking starten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Voortgang van de batch</translation>
    </message>
    <message>
        <source>Files done of the batch run</source>
        <translation>Verwerkte bestanden van de batch</translation>
    </message>
    <message>
        <source>Cancel the batch run</source>
        <translation>Batch annuleren</translation>
    </message>
    <message>
        <source>Stop after the files being written</source>
        <translation>Stoppen na de bestanden die nu worden geschreven</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>A batch run is going on: add the files when it has ended</source>
        <translation>Er loopt een batch: voeg de bestanden toe als die klaar is</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already in the list and listed once</source>
        <translation>
            <numerusform>%n bestand stond al in de lijst en is één keer opgenomen</numerusform>
            <numerusform>%n bestanden stonden al in de lijst en zijn één keer opgenomen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already in the list and listed once</source>
        <translation>
            <numerusform>%n bestand stond al in de lijst en is één keer opgenomen</numerusform>
            <numerusform>%n bestanden stonden al in de lijst en zijn één keer opgenomen</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder to Move or Copy Files To, Enter Name for Rename</source>
        <translation>Kies de map om bestanden naar te verplaatsen of kopiëren, of voer een naam in om te hernoemen</translation>
    </message>
    <message>
        <source>Html Page</source>
        <translation>HTML-pagina</translation>
    </message>
    <message>
        <source>You have not Selected any Files, Click the Open button and use the Shift or Ctrl Keys to select Multiple Files.</source>
        <translation>U hebt geen bestanden geselecteerd. Klik op de knop Openen en gebruik Shift of Ctrl om meerdere bestanden te selecteren.</translation>
    </message>
    <message>
        <source>Double Click the field below to locate the folder to copy, move or rename the files.</source>
        <translation>Dubbelklik op het veld hieronder om de map te kiezen waarin de bestanden worden gekopieerd, verplaatst of hernoemd.</translation>
    </message>
    <message>
        <source>You must Enter a Name with path to copy to give the files to be renamed.</source>
        <translation>U moet een naam met pad invoeren voor de bestanden die worden hernoemd.</translation>
    </message>
    <message>
        <source>Cancelled: the merge sheet was not made</source>
        <translation>Geannuleerd: het samengevoegde vel is niet gemaakt</translation>
    </message>
    <message>
        <source>Merge sheet of %1</source>
        <translation>Samengevoegd vel van %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n afbeelding</numerusform>
            <numerusform>%n afbeeldingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n afbeelding</numerusform>
            <numerusform>%n afbeeldingen</numerusform>
        </translation>
    </message>
    <message>
        <source>left out (cannot be read): %1</source>
        <translation>weggelaten (niet leesbaar): %1</translation>
    </message>
    <message>
        <source>not wholly on the sheet (too large for the room left): %1</source>
        <translation>niet helemaal op het vel (te groot voor de resterende ruimte): %1</translation>
    </message>
    <message>
        <source>shown only (%1 is not a sheet format)</source>
        <translation>alleen getoond (%1 is geen formaat voor een vel)</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>niet opgeslagen</translation>
    </message>
    <message>
        <source>%1 saved as %2</source>
        <translation>%1 opgeslagen als %2</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name for the merge sheet.</source>
        <translation>%1 is een map. Voer een bestandsnaam in voor het samengevoegde vel.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a folder</source>
        <translation>Het samengevoegde vel is niet gemaakt: %1 is een map</translation>
    </message>
    <message>
        <source>%1 is one of the listed pictures. Enter another name for the merge sheet.</source>
        <translation>%1 is een van de afbeeldingen in de lijst. Voer een andere naam in voor het samengevoegde vel.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a listed picture</source>
        <translation>Het samengevoegde vel is niet gemaakt: %1 staat in de lijst</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 bestaat al. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 was kept</source>
        <translation>Het samengevoegde vel is niet gemaakt: %1 is behouden</translation>
    </message>
    <message>
        <source>Cancelling: the files being written are finished first</source>
        <translation>Annuleren: de bestanden die nu worden geschreven, worden eerst afgemaakt</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Niets geschreven: %1</translation>
    </message>
    <message>
        <source>Nothing was written: files of the same name are in %1</source>
        <translation>Niets geschreven: er staan bestanden met dezelfde naam in %1</translation>
    </message>
    <message>
        <source>%1 of %2 moved to %3</source>
        <translation>%1 van %2 verplaatst naar %3</translation>
    </message>
    <message>
        <source>%1 of %2 renamed to %3</source>
        <translation>%1 van %2 hernoemd naar %3</translation>
    </message>
    <message>
        <source>%1 of %2 written to %3</source>
        <translation>%1 van %2 geschreven naar %3</translation>
    </message>
    <message>
        <source>%1 of %2 converted to %4 to %3</source>
        <translation>%1 van %2 geconverteerd naar %4 in %3</translation>
    </message>
    <message>
        <source>%1 of %2 copied to %3</source>
        <translation>%1 van %2 gekopieerd naar %3</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n bestand</numerusform>
            <numerusform>%n bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n bestand</numerusform>
            <numerusform>%n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>met %1</translation>
    </message>
    <message>
        <source>%1 of the same name kept, the new ones as %2</source>
        <translation>%1 met dezelfde naam behouden, de nieuwe als %2</translation>
    </message>
    <message>
        <source>skipped (already there): %1</source>
        <translation>overgeslagen (bestaat al): %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Geannuleerd: %1</translation>
    </message>
    <message>
        <source>no source file was deleted</source>
        <translation>er is geen bronbestand verwijderd</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>gestopt bij %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a count of files kept, then their names</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n source kept</source>
        <translation>
            <numerusform>%n bron behouden</numerusform>
            <numerusform>%n bronnen behouden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources kept</source>
        <translation>
            <numerusform>%n bron behouden</numerusform>
            <numerusform>%n bronnen behouden</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... en nog %1</translation>
    </message>
    <message>
        <source>Files Already There</source>
        <translation>Bestanden bestaan al</translation>
    </message>
    <message>
        <source>Files already there</source>
        <translation>Bestanden bestaan al</translation>
    </message>
    <message>
        <source>A file of the same name is already in %1:</source>
        <translation>Er staat al een bestand met dezelfde naam in %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the same name are already in %1:</source>
        <translation>
            <numerusform>Er staan al %n bestand met dezelfde naam in %1:</numerusform>
            <numerusform>Er staan al %n bestanden met dezelfde naam in %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace them, keep both (the new files get a number added to their name), or skip these files?</source>
        <translation>Deze vervangen, beide behouden (de nieuwe bestanden krijgen een nummer achter hun naam) of deze bestanden overslaan?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Write the new files over those already there</source>
        <translation>De nieuwe bestanden over de bestaande heen schrijven</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Beide behouden</translation>
    </message>
    <message>
        <source>Keep the files already there and write the new ones under a free name</source>
        <translation>De bestaande bestanden behouden en de nieuwe onder een vrije naam schrijven</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Leave these files out of the run</source>
        <translation>Deze bestanden niet verwerken</translation>
    </message>
    <message>
        <source>Write nothing</source>
        <translation>Niets schrijven</translation>
    </message>
    <message>
        <source>A batch run is going on: choose the album when it has ended</source>
        <translation>Er loopt een batch: kies het album als die klaar is</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Album gebruiken</translation>
    </message>
    <message>
        <source>List the pictures of this photo album in the batch list:</source>
        <translation>De afbeeldingen van dit fotoalbum in de batchlijst zetten:</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to list%2</source>
        <translation>Het album &quot;%1&quot; bevat geen afbeelding%2</translation>
    </message>
    <message>
        <source>The batch list holds the picture of the album &quot;%1&quot;%2</source>
        <translation>De batchlijst bevat de afbeelding van het album &quot;%1&quot;%2</translation>
    </message>
    <message numerus="yes">
        <source>The batch list holds the %n pictures of the album &quot;%1&quot;%2</source>
        <translation>
            <numerusform>De batchlijst bevat de afbeelding van het album &quot;%1&quot;%2</numerusform>
            <numerusform>De batchlijst bevat de %n afbeeldingen van het album &quot;%1&quot;%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanjebruin</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olijfgroen</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblauw</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blauwgroen</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Zilver</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limoen</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>HTML options</source>
        <translation>HTML-opties</translation>
    </message>
    <message>
        <source>Album title</source>
        <translation>Albumtitel</translation>
    </message>
    <message>
        <source>The title of the pages (and the zip file&apos;s name)</source>
        <translation>De titel van de pagina&apos;s (en de naam van het zipbestand)</translation>
    </message>
    <message>
        <source>Thumbnail height</source>
        <translation>Hoogte miniaturen</translation>
    </message>
    <message>
        <source>Height of the thumbnails in pixels (50 to 750)</source>
        <translation>Hoogte van de miniaturen in pixels (50 tot 750)</translation>
    </message>
    <message>
        <source>Thumbnail width</source>
        <translation>Breedte miniaturen</translation>
    </message>
    <message>
        <source>Width of the thumbnails in pixels (50 to 600)</source>
        <translation>Breedte van de miniaturen in pixels (50 tot 600)</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Album style</source>
        <translation>Albumstijl</translation>
    </message>
    <message>
        <source>Classic pages of thumbnail tables, or one page with a grid that fits any screen and a full-screen viewer</source>
        <translation>Klassieke pagina&apos;s met tabellen van miniaturen, of één pagina met een raster dat op elk scherm past en een schermvullende weergave</translation>
    </message>
    <message>
        <source>Classic pages</source>
        <translation>Klassieke pagina&apos;s</translation>
    </message>
    <message>
        <source>Modern web page</source>
        <translation>Moderne webpagina</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stijl:</translation>
    </message>
    <message>
        <source>Album description</source>
        <translation>Albumbeschrijving</translation>
    </message>
    <message>
        <source>Text under the title of the modern page</source>
        <translation>Tekst onder de titel van de moderne pagina</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Thumbnails keep the picture&apos;s proportions</source>
        <translation>Miniaturen behouden de verhoudingen van de afbeelding</translation>
    </message>
    <message>
        <source>Maintain Picture Aspect Ratio (Height/Width)</source>
        <translation>Beeldverhouding behouden (hoogte/breedte)</translation>
    </message>
    <message>
        <source>Create HTML Pages for Local or Web Use</source>
        <translation>HTML-pagina&apos;s maken voor lokaal of webgebruik</translation>
    </message>
    <message>
        <source>Create HTML pages for local or web use</source>
        <translation>HTML-pagina&apos;s maken voor lokaal of webgebruik</translation>
    </message>
    <message>
        <source>Pictures linked where they are on this computer</source>
        <translation>Afbeeldingen gekoppeld op hun plaats op deze computer</translation>
    </message>
    <message>
        <source>Use HTML Pages on Local Computer</source>
        <translation>HTML-pagina&apos;s op deze computer gebruiken</translation>
    </message>
    <message>
        <source>Pictures linked by name, beside the pages</source>
        <translation>Afbeeldingen gekoppeld op naam, naast de pagina&apos;s</translation>
    </message>
    <message>
        <source>Use HTML Pages on the Web</source>
        <translation>HTML-pagina&apos;s op het web gebruiken</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Background colour of the pages</source>
        <translation>Achtergrondkleur van de pagina&apos;s</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Text colour of the pages</source>
        <translation>Tekstkleur van de pagina&apos;s</translation>
    </message>
    <message>
        <source>BackGround</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Pack the pages, thumbnails and pictures into a zip file</source>
        <translation>De pagina&apos;s, miniaturen en afbeeldingen in een zipbestand verpakken</translation>
    </message>
    <message>
        <source>Create Zip File using Title as Name</source>
        <translation>Zipbestand maken met de titel als naam</translation>
    </message>
    <message>
        <source>Do you want to Replace HTML File - %1</source>
        <translation>Wilt u het HTML-bestand vervangen - %1</translation>
    </message>
    <message>
        <source>Cancelled: %1 made, no HTML page written</source>
        <translation>Geannuleerd: %1 gemaakt, geen HTML-pagina geschreven</translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail</source>
        <translation>
            <numerusform>%n miniatuur</numerusform>
            <numerusform>%n miniaturen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails</source>
        <translation>
            <numerusform>%n miniatuur</numerusform>
            <numerusform>%n miniaturen</numerusform>
        </translation>
    </message>
    <message>
        <source>Error Creating HTML Page - %1</source>
        <translation>Fout bij maken van HTML-pagina - %1</translation>
    </message>
    <message>
        <source>%1 Pictures Added - %2   %3   of   %4 Total Files to %5 HTML Pages</source>
        <translation>%1 afbeeldingen toegevoegd - %2   %3   van   %4 bestanden in totaal naar %5 HTML-pagina&apos;s</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>niet leesbaar: %1</translation>
    </message>
    <message>
        <source>Batch preview</source>
        <translation>Batchvoorbeeld</translation>
    </message>
    <message>
        <source>Batch base picture</source>
        <translation>Basisafbeelding van de batch</translation>
    </message>
    <message>
        <source>Quick adjustments</source>
        <translation>Snelle aanpassingen</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Vervagen</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>%1 toepassen</translation>
    </message>
    <message>
        <source>Keep the %1 adjustment for the next one</source>
        <translation>De aanpassing %1 bewaren voor de volgende</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
</context>
<context>
    <name>BatchFiles</name>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Vervagen</translation>
    </message>
    <message>
        <source>Two files of the batch would be written to the same file: %1 (from %2 and %3).</source>
        <translation>Twee bestanden van de batch zouden naar hetzelfde bestand worden geschreven: %1 (van %2 en %3).</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>kan niet worden geschreven</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Kan de map %1 niet aanmaken</translation>
    </message>
</context>
<context>
    <name>BoundedFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>it is larger than %1 (%2)</source>
        <translation>het is groter dan %1 (%2)</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>het kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>het is geen instellingenbestand</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds binary data)</source>
        <translation>het is geen stijlblad (het bevat binaire gegevens)</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds no style rules)</source>
        <translation>het is geen stijlblad (het bevat geen stijlregels)</translation>
    </message>
</context>
<context>
    <name>CameraModuleLoader</name>
    <message>
        <source>The camera cannot be used: the module %1</source>
        <translation>De camera kan niet worden gebruikt: de module %1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>%1: the photo catalogue is not open</source>
        <translation>%1: de fotocatalogus is niet geopend</translation>
    </message>
</context>
<context>
    <name>CloudArea</name>
    <message>
        <source>Please provide a valid application ID for the Storage component</source>
        <translation>Geef een geldige applicatie-ID op voor het opslagonderdeel</translation>
    </message>
    <message>
        <source>Please provide a valid application ID for the client component</source>
        <translation>Geef een geldige applicatie-ID op voor het clientonderdeel</translation>
    </message>
    <message>
        <source>Cloud services</source>
        <translation>Clouddiensten</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>Photo to Send</source>
        <translation>Te verzenden foto</translation>
    </message>
    <message>
        <source>Photo to Send name</source>
        <translation>Naam van de te verzenden foto</translation>
    </message>
    <message>
        <source>Description of the Photo to Send</source>
        <translation>Beschrijving van de te verzenden foto</translation>
    </message>
    <message>
        <source>Open Photo to Send</source>
        <translation>Te verzenden foto openen</translation>
    </message>
    <message>
        <source>Open a Photo to Send</source>
        <translation>Een te verzenden foto openen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open a picture file</comment>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Received Photo</source>
        <translation>Ontvangen foto</translation>
    </message>
    <message>
        <source>Received Photo name</source>
        <translation>Naam ontvangen foto</translation>
    </message>
    <message>
        <source>Name of the Received Photo</source>
        <translation>Naam van de ontvangen foto</translation>
    </message>
    <message>
        <source>Download Photo Only</source>
        <translation>Alleen foto downloaden</translation>
    </message>
    <message>
        <source>Download Selected Album</source>
        <translation>Geselecteerd album downloaden</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Cloud transfer progress</source>
        <translation>Voortgang cloudoverdracht</translation>
    </message>
    <message>
        <source>Cancel cloud transfer</source>
        <translation>Cloudoverdracht annuleren</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>De overdracht stoppen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help with Cloud Services</source>
        <translation>Help bij clouddiensten</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Fotoalbum</translation>
    </message>
    <message>
        <source>Add to album</source>
        <translation>Aan album toevoegen</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Photo Album</source>
        <translation>De ontvangen foto aan het fotoalbum toevoegen</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Diavoorstelling</translation>
    </message>
    <message>
        <source>Add to slide show</source>
        <translation>Aan diavoorstelling toevoegen</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Slide Show</source>
        <translation>De ontvangen foto aan de diavoorstelling toevoegen</translation>
    </message>
    <message>
        <source>Please wait: %1</source>
        <translation>Even geduld: %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Geannuleerd: %1</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened as a picture: %2</source>
        <translation>&quot;%1&quot; kan niet als afbeelding worden geopend: %2</translation>
    </message>
    <message>
        <source>Downloading the album %1</source>
        <translation>Het album %1 wordt gedownload</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture.</source>
        <translation>&quot;%1&quot; is geen afbeelding.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written.</source>
        <translation>&quot;%1&quot; kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4; %5 could not be downloaded (%6)</source>
        <translation>%1 van %2 foto&apos;s van &quot;%3&quot; gedownload naar %4; %5 konden niet worden gedownload (%6)</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4</source>
        <translation>%1 van %2 foto&apos;s van &quot;%3&quot; gedownload naar %4</translation>
    </message>
</context>
<context>
    <name>CloudCommon</name>
    <message>
        <source>%1 could not be reached. %2</source>
        <translation>%1 is niet bereikbaar. %2</translation>
    </message>
    <message>
        <source>%1 refused the request: %2</source>
        <translation>%1 heeft het verzoek geweigerd: %2</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in; please connect again.</source>
        <translation>%1 accepteert de opgeslagen aanmelding niet meer; maak opnieuw verbinding.</translation>
    </message>
    <message>
        <source>The sign-in cannot listen on 127.0.0.1 port %1: %2</source>
        <translation>De aanmelding kan niet luisteren op 127.0.0.1 poort %1: %2</translation>
    </message>
    <message>
        <source>You can close this page and return to Orvane.</source>
        <translation>U kunt deze pagina sluiten en teruggaan naar Orvane.</translation>
    </message>
</context>
<context>
    <name>CloudServicePanel</name>
    <message>
        <source>DisConnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Verbinden met %1</translation>
    </message>
    <message>
        <source>Listing the %1 albums</source>
        <translation>De albums van %1 worden opgehaald</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cloud service: the account signed in</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Listing the photos of %1</source>
        <translation>De foto&apos;s van %1 worden opgehaald</translation>
    </message>
    <message>
        <source>Loading the picture</source>
        <translation>De afbeelding wordt geladen</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 wordt geladen</translation>
    </message>
    <message>
        <source>Loading the %1 feed</source>
        <translation>De feed van %1 wordt geladen</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Albums</translation>
    </message>
    <message>
        <source>Opening %1 to choose photos</source>
        <translation>%1 wordt geopend om foto&apos;s te kiezen</translation>
    </message>
    <message>
        <source>Waiting for the photos chosen in %1 (choose them in your browser)</source>
        <translation>Wachten op de foto&apos;s die in %1 zijn gekozen (kies ze in uw browser)</translation>
    </message>
    <message>
        <source>Chosen in %1</source>
        <translation>Gekozen in %1</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Uploaden naar %1</translation>
    </message>
    <message>
        <source>Uploading the album %1 to %2</source>
        <translation>Het album %1 wordt geüpload naar %2</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3; %4 failed</source>
        <translation>%1 foto&apos;s van &quot;%2&quot; geüpload naar %3; %4 mislukt</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3</source>
        <translation>%1 foto&apos;s van &quot;%2&quot; geüpload naar %3</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Google</source>
        <comment>the name of a cloud service</comment>
        <translation>Google</translation>
    </message>
    <message>
        <source>Connect to Google Photos</source>
        <translation>Verbinden met Google Photos</translation>
    </message>
    <message>
        <source>Upload to Google Photos</source>
        <translation>Uploaden naar Google Photos</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Google Photos</source>
        <translation>De te verzenden foto uploaden naar Google Photos</translation>
    </message>
    <message>
        <source>Download from Google Photos</source>
        <translation>Downloaden van Google Photos</translation>
    </message>
    <message>
        <source>Download Photo or Album from Google Photos</source>
        <translation>Foto of album downloaden van Google Photos</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Choose photos in Google Photos</source>
        <translation>Foto&apos;s kiezen in Google Photos</translation>
    </message>
    <message>
        <source>Choose photos of your Google Photos library in the web browser</source>
        <translation>Foto&apos;s uit uw Google Photos-bibliotheek kiezen in de webbrowser</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Google Photos albums</source>
        <translation>Google Photos-albums</translation>
    </message>
    <message>
        <source>Google Photos photos</source>
        <translation>Google Photos-foto&apos;s</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Omslag</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to Google Plus Photos.</source>
        <translation>%1 is geüpload naar Google Plus Photos.</translation>
    </message>
    <message>
        <source>Save Photo from Google Photos</source>
        <translation>Foto van Google Photos opslaan</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to Google Photos ?</source>
        <translation>Wilt u dit fotoalbum - %1 uploaden naar Google Photos?</translation>
    </message>
    <message>
        <source>flickr</source>
        <comment>the name of a cloud service</comment>
        <translation>flickr</translation>
    </message>
    <message>
        <source>Connect to flickr</source>
        <translation>Verbinden met flickr</translation>
    </message>
    <message>
        <source>Upload to flickr</source>
        <translation>Uploaden naar flickr</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to the selected set</source>
        <translation>De te verzenden foto uploaden naar de geselecteerde set</translation>
    </message>
    <message>
        <source>Download from flickr</source>
        <translation>Downloaden van flickr</translation>
    </message>
    <message>
        <source>Download Photo or Set from flickr</source>
        <translation>Foto of set downloaden van flickr</translation>
    </message>
    <message>
        <source>Flickr albums</source>
        <translation>Flickr-albums</translation>
    </message>
    <message>
        <source>Flickr photos</source>
        <translation>Flickr-foto&apos;s</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>a flickr photo set</comment>
        <translation>Set</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to flickr.</source>
        <translation>%1 is geüpload naar flickr.</translation>
    </message>
    <message>
        <source>Save Photo from Social Network</source>
        <translation>Foto van sociaal netwerk opslaan</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to flickr Photos ?</source>
        <translation>Wilt u dit fotoalbum - %1 uploaden naar flickr?</translation>
    </message>
    <message>
        <source>Facebook</source>
        <comment>the name of a cloud service</comment>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Connect to Facebook</source>
        <translation>Verbinden met Facebook</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Uploaden naar Facebook</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Facebook</source>
        <translation>De te verzenden foto uploaden naar Facebook</translation>
    </message>
    <message>
        <source>Download from Facebook</source>
        <translation>Downloaden van Facebook</translation>
    </message>
    <message>
        <source>Download Photo or Album from Facebook</source>
        <translation>Foto of album downloaden van Facebook</translation>
    </message>
    <message>
        <source>Load Feed</source>
        <translation>Feed laden</translation>
    </message>
    <message>
        <source>Facebook feed or albums</source>
        <translation>Facebook-feed of -albums</translation>
    </message>
    <message>
        <source>Show the Feed or the Albums</source>
        <translation>De feed of de albums tonen</translation>
    </message>
    <message>
        <source>Facebook albums</source>
        <translation>Facebook-albums</translation>
    </message>
    <message>
        <source>Facebook photos</source>
        <translation>Facebook-foto&apos;s</translation>
    </message>
    <message>
        <source>Facebook feed</source>
        <translation>Facebook-feed</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Gemaakt</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>Vind-ik-leuks</translation>
    </message>
    <message>
        <source>From</source>
        <comment>who wrote a feed entry</comment>
        <translation>Van</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to facebook.</source>
        <translation>%1 is geüpload naar Facebook.</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to FaceBook Photo Album ?</source>
        <translation>Wilt u dit fotoalbum - %1 uploaden naar een Facebook-fotoalbum?</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Connect to Dropbox</source>
        <translation>Verbinden met Dropbox</translation>
    </message>
    <message>
        <source>Connect to DropBox</source>
        <translation>Verbinden met Dropbox</translation>
    </message>
    <message>
        <source>Upload to Dropbox</source>
        <translation>Uploaden naar Dropbox</translation>
    </message>
    <message>
        <source>Upload Files to the selected folder</source>
        <translation>Bestanden uploaden naar de geselecteerde map</translation>
    </message>
    <message>
        <source>Download from Dropbox</source>
        <translation>Downloaden van Dropbox</translation>
    </message>
    <message>
        <source>Download the selected File</source>
        <translation>Het geselecteerde bestand downloaden</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>New Dropbox folder</source>
        <translation>Nieuwe Dropbox-map</translation>
    </message>
    <message>
        <source>Create a new Folder</source>
        <translation>Een nieuwe map maken</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>Authorize</source>
        <translation>Autoriseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Stop waiting for the sign-in</source>
        <translation>Stoppen met wachten op de aanmelding</translation>
    </message>
    <message>
        <source>%1 Another program may be using it; close it and connect again.</source>
        <comment>%1: why the port cannot be opened</comment>
        <translation>%1 Misschien gebruikt een ander programma deze; sluit dat en maak opnieuw verbinding.</translation>
    </message>
    <message>
        <source>Starting the %1 sign-in</source>
        <translation>Aanmelding bij %1 wordt gestart</translation>
    </message>
    <message>
        <source>Sign in to %1 in your web browser and allow Orvane to use your photos. This window closes when %1 answers.

If no browser page opened, open this address:
%2</source>
        <translation>Meld u aan bij %1 in uw webbrowser en geef Orvane toegang tot uw foto&apos;s. Dit venster sluit wanneer %1 antwoordt.

Als er geen browserpagina is geopend, open dan dit adres:
%2</translation>
    </message>
    <message>
        <source>The sign-in to %1 was declined; Orvane was not allowed to use the account.</source>
        <translation>De aanmelding bij %1 is geweigerd; Orvane heeft geen toegang tot het account gekregen.</translation>
    </message>
    <message>
        <source>The sign-in to %1 was not completed; please connect again.</source>
        <translation>De aanmelding bij %1 is niet voltooid; maak opnieuw verbinding.</translation>
    </message>
    <message>
        <source>Signing in to %1</source>
        <translation>Aanmelden bij %1</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>cannot start the AVIF decoder</source>
        <translation>kan de AVIF-decoder niet starten</translation>
    </message>
    <message>
        <source>the picture is too large (%1)</source>
        <translation>de afbeelding is te groot (%1)</translation>
    </message>
    <message>
        <source>not a readable AVIF picture</source>
        <translation>geen leesbare AVIF-afbeelding</translation>
    </message>
    <message>
        <source>not a readable AVIF picture (%1%2)</source>
        <translation>geen leesbare AVIF-afbeelding (%1%2)</translation>
    </message>
    <message>
        <source>the AVIF picture is damaged (%1)</source>
        <translation>de AVIF-afbeelding is beschadigd (%1)</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>niet genoeg geheugen voor de afbeelding</translation>
    </message>
    <message>
        <source>the AVIF picture cannot be converted (%1)</source>
        <translation>de AVIF-afbeelding kan niet worden geconverteerd (%1)</translation>
    </message>
    <message>
        <source>cannot start the AVIF encoder</source>
        <translation>kan de AVIF-encoder niet starten</translation>
    </message>
    <message>
        <source>the AVIF encoder failed (%1)</source>
        <translation>de AVIF-encoder is mislukt (%1)</translation>
    </message>
    <message>
        <source>camera RAW pictures cannot be written: save the picture as JPEG, PNG, TIFF or another picture format</source>
        <translation>camera-RAW-afbeeldingen kunnen niet worden geschreven: sla de afbeelding op als JPEG, PNG, TIFF of een ander afbeeldingsformaat</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>kan het bestand niet openen: %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>het bestand is te groot</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>no decoder for this format</source>
        <translation>geen decoder voor dit formaat</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>geen bestand</translation>
    </message>
    <message>
        <source>not a known picture format</source>
        <translation>geen bekend afbeeldingsformaat</translation>
    </message>
    <message>
        <source>empty thumbnail box</source>
        <translation>leeg miniatuurvak</translation>
    </message>
    <message>
        <source>not a readable picture</source>
        <translation>geen leesbare afbeelding</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>er is geen afbeelding om te schrijven</translation>
    </message>
    <message>
        <source>no codec writes this format</source>
        <translation>geen codec schrijft dit formaat</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>de bestandsnaam heeft geen extensie</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>geen codec schrijft de extensie %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>damaged: only part could be read</source>
        <translation>beschadigd: slechts een deel kon worden gelezen</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>het lezen is geannuleerd</translation>
    </message>
    <message>
        <source>the picture could not be decoded</source>
        <translation>de afbeelding kon niet worden gedecodeerd</translation>
    </message>
    <message>
        <source>the picture is damaged: nothing of it could be read</source>
        <translation>de afbeelding is beschadigd: er kon niets van worden gelezen</translation>
    </message>
    <message>
        <source>cannot start the HEIF decoder</source>
        <translation>kan de HEIF-decoder niet starten</translation>
    </message>
    <message>
        <source>not a readable HEIF picture (%1)</source>
        <translation>geen leesbare HEIF-afbeelding (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (%1)</source>
        <translation>de HEIF-afbeelding is beschadigd (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged</source>
        <translation>de HEIF-afbeelding is beschadigd</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (a tile of its grid cannot be read)</source>
        <translation>de HEIF-afbeelding is beschadigd (een tegel van het raster kan niet worden gelezen)</translation>
    </message>
    <message>
        <source>no HEIC encoder is installed (%1)</source>
        <translation>er is geen HEIC-encoder geïnstalleerd (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder failed (%1)</source>
        <translation>de HEIC-encoder is mislukt (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder cannot hold a picture of %1 x %2 pixels: choose another format</source>
        <translation>de HEIC-encoder kan geen afbeelding van %1 x %2 pixels bevatten: kies een ander formaat</translation>
    </message>
    <message>
        <source>not a readable JPEG 2000 picture</source>
        <translation>geen leesbare JPEG 2000-afbeelding</translation>
    </message>
    <message>
        <source>not a JPEG 2000 picture</source>
        <translation>geen JPEG 2000-afbeelding</translation>
    </message>
    <message>
        <source>cannot start the JPEG 2000 decoder</source>
        <translation>kan de JPEG 2000-decoder niet starten</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 in %3 components)</source>
        <translation>de afbeelding is te groot (%1 x %2 in %3 componenten)</translation>
    </message>
    <message>
        <source>unsupported JPEG 2000 component layout</source>
        <translation>niet-ondersteunde indeling van JPEG 2000-componenten</translation>
    </message>
    <message>
        <source>the JPEG 2000 data is damaged</source>
        <translation>de JPEG 2000-gegevens zijn beschadigd</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG 2000 picture</source>
        <translation>niet genoeg geheugen voor de JPEG 2000-afbeelding</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000</source>
        <translation>kan geen JPEG 2000 schrijven</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000: %1</source>
        <translation>kan geen JPEG 2000 schrijven: %1</translation>
    </message>
    <message>
        <source>not a readable JPEG picture: %1</source>
        <translation>geen leesbare JPEG-afbeelding: %1</translation>
    </message>
    <message>
        <source>cannot read the file again</source>
        <translation>kan het bestand niet opnieuw lezen</translation>
    </message>
    <message>
        <source>not a readable JPEG XL picture</source>
        <translation>geen leesbare JPEG XL-afbeelding</translation>
    </message>
    <message>
        <source>cannot start the JPEG XL decoder</source>
        <translation>kan de JPEG XL-decoder niet starten</translation>
    </message>
    <message>
        <source>the JPEG XL picture is damaged</source>
        <translation>de JPEG XL-afbeelding is beschadigd</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed (%1)</source>
        <translation>de JPEG XL-encoder is mislukt (%1)</translation>
    </message>
    <message>
        <source>not a JPEG XR picture</source>
        <translation>geen JPEG XR-afbeelding</translation>
    </message>
    <message>
        <source>cannot start the JPEG XR decoder</source>
        <translation>kan de JPEG XR-decoder niet starten</translation>
    </message>
    <message>
        <source>not a readable JPEG XR picture</source>
        <translation>geen leesbare JPEG XR-afbeelding</translation>
    </message>
    <message>
        <source>unsupported JPEG XR pixel format</source>
        <translation>niet-ondersteund JPEG XR-pixelformaat</translation>
    </message>
    <message>
        <source>the JPEG XR data is damaged or uses an unsupported pixel format</source>
        <translation>de JPEG XR-gegevens zijn beschadigd of gebruiken een niet-ondersteund pixelformaat</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG XR picture</source>
        <translation>niet genoeg geheugen voor de JPEG XR-afbeelding</translation>
    </message>
    <message>
        <source>cannot write JPEG XR</source>
        <translation>kan geen JPEG XR schrijven</translation>
    </message>
    <message>
        <source>no ImageMagick decoder for this format</source>
        <translation>geen ImageMagick-decoder voor dit formaat</translation>
    </message>
    <message>
        <source>not a readable %1 picture: %2</source>
        <translation>geen leesbare %1-afbeelding: %2</translation>
    </message>
    <message>
        <source>the picture is too large for ImageMagick on this system (%1 x %2; its policy allows at most %3 x %4 and %5 megapixels)</source>
        <translation>de afbeelding is te groot voor ImageMagick op dit systeem (%1 x %2; het beleid staat maximaal %3 x %4 en %5 megapixel toe)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>this build cannot read or write %1 pictures</source>
        <translation>deze versie kan geen %1-afbeeldingen lezen of schrijven</translation>
    </message>
    <message>
        <source>cannot read or write %1 pictures: the module %2</source>
        <translation>kan geen %1-afbeeldingen lezen of schrijven: de module %2</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>de afbeelding heeft geen afmetingen</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2; at most %3 x %4 and %5 megapixels)</source>
        <translation>de afbeelding is te groot (%1 x %2; maximaal %3 x %4 en %5 megapixel)</translation>
    </message>
    <message>
        <source>not a readable PNG picture</source>
        <translation>geen leesbare PNG-afbeelding</translation>
    </message>
    <message>
        <source>no Qt decoder for this format</source>
        <translation>geen Qt-decoder voor dit formaat</translation>
    </message>
    <message>
        <source>not a %1 picture</source>
        <translation>geen %1-afbeelding</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture</source>
        <translation>geen leesbare camera-RAW-afbeelding</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture (%1)</source>
        <translation>geen leesbare camera-RAW-afbeelding (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture is damaged (%1)</source>
        <translation>de camera-RAW-afbeelding is beschadigd (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture cannot be developed (%1)</source>
        <translation>de camera-RAW-afbeelding kan niet worden ontwikkeld (%1)</translation>
    </message>
    <message>
        <source>not a readable WebP picture</source>
        <translation>geen leesbare WebP-afbeelding</translation>
    </message>
    <message>
        <source>cannot start the WebP decoder</source>
        <translation>kan de WebP-decoder niet starten</translation>
    </message>
    <message>
        <source>the WebP animation is damaged: its first frame cannot be read</source>
        <translation>de WebP-animatie is beschadigd: het eerste frame kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the WebP picture is damaged (libwebp error %1)</source>
        <translation>de WebP-afbeelding is beschadigd (libwebp-fout %1)</translation>
    </message>
    <message>
        <source>WebP holds at most %1 x %1 pixels: choose another format</source>
        <translation>WebP bevat maximaal %1 x %1 pixels: kies een ander formaat</translation>
    </message>
    <message>
        <source>cannot start the WebP encoder</source>
        <translation>kan de WebP-encoder niet starten</translation>
    </message>
    <message>
        <source>the WebP encoder failed (libwebp error %1)</source>
        <translation>de WebP-encoder is mislukt (libwebp-fout %1)</translation>
    </message>
    <message>
        <source>WMF holds pictures up to 32767 pixels a side</source>
        <translation>WMF bevat afbeeldingen tot 32767 pixels per zijde</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>More...</source>
        <translation>Meer...</translation>
    </message>
    <message>
        <source>More colours</source>
        <translation>Meer kleuren</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
</context>
<context>
    <name>ColourLabel</name>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranje</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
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
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Line to Draw</source>
        <translation>Te tekenen lijn</translation>
    </message>
    <message>
        <source>Line to Draw: drag from start to end</source>
        <translation>Te tekenen lijn: sleep van begin naar eind</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Rectangle to Draw</source>
        <translation>Te tekenen rechthoek</translation>
    </message>
    <message>
        <source>Rectangle to Draw: drag from corner to corner</source>
        <translation>Te tekenen rechthoek: sleep van hoek naar hoek</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Afgeronde rechthoek</translation>
    </message>
    <message>
        <source>Ellipse to Draw</source>
        <translation>Te tekenen ellips</translation>
    </message>
    <message>
        <source>Rectangle with rounded corners to Draw: drag from corner to corner</source>
        <translation>Te tekenen rechthoek met afgeronde hoeken: sleep van hoek naar hoek</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Circle to Draw</source>
        <translation>Te tekenen cirkel</translation>
    </message>
    <message>
        <source>Circle or Ellipse to Draw: drag across it from corner to corner</source>
        <translation>Te tekenen cirkel of ellips: sleep van hoek naar hoek</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Boog</translation>
    </message>
    <message>
        <source>Arc to Draw</source>
        <translation>Te tekenen boog</translation>
    </message>
    <message>
        <source>Arc to Draw: press at its centre, release where its radii end</source>
        <translation>Te tekenen boog: druk in het middelpunt, laat los waar de stralen eindigen</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Stippen</translation>
    </message>
    <message>
        <source>Add Dot to Photo</source>
        <translation>Stip aan foto toevoegen</translation>
    </message>
    <message>
        <source>Add Dot to Photo: click or drag</source>
        <translation>Stip aan foto toevoegen: klik of sleep</translation>
    </message>
    <message>
        <source>Draw on Photo</source>
        <translation>Op foto tekenen</translation>
    </message>
    <message>
        <source>Activate Draw on Photo</source>
        <translation>Tekenen op foto inschakelen</translation>
    </message>
    <message>
        <source>Adjust Pen or Brush Size</source>
        <translation>Pen- of penseelgrootte aanpassen</translation>
    </message>
    <message>
        <source>Pen or Brush Size</source>
        <translation>Pen- of penseelgrootte</translation>
    </message>
    <message>
        <source>Adjust Pen Size</source>
        <translation>Pengrootte aanpassen</translation>
    </message>
    <message>
        <source>Select Pen Color:</source>
        <translation>Penkleur kiezen:</translation>
    </message>
    <message>
        <source>Arc start angle</source>
        <translation>Beginhoek van de boog</translation>
    </message>
    <message>
        <source>Where the arc starts, in degrees</source>
        <translation>Waar de boog begint, in graden</translation>
    </message>
    <message>
        <source>Arc sweep angle</source>
        <translation>Booghoek</translation>
    </message>
    <message>
        <source>How far the arc turns, in degrees</source>
        <translation>Hoe ver de boog draait, in graden</translation>
    </message>
    <message>
        <source>Fill Rectangle or Circle</source>
        <translation>Rechthoek of cirkel vullen</translation>
    </message>
    <message>
        <source>Fill Circle or Box with Pen Color</source>
        <translation>Cirkel of rechthoek vullen met penkleur</translation>
    </message>
    <message>
        <source>Edit Image or Photo - Double Click or Right Click</source>
        <translation>Afbeelding of foto bewerken - dubbelklik of klik met rechts</translation>
    </message>
    <message>
        <source>Pen width %1</source>
        <translation>Pendikte %1</translation>
    </message>
</context>
<context>
    <name>DropboxClient</name>
    <message>
        <source>Dropbox opened no upload session.</source>
        <translation>Dropbox heeft geen uploadsessie geopend.</translation>
    </message>
</context>
<context>
    <name>DropboxFiles</name>
    <message>
        <source>Dropbox files</source>
        <translation>Dropbox-bestanden</translation>
    </message>
    <message>
        <source>Dropbox item details</source>
        <translation>Details van Dropbox-item</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Dropbox transfer progress</source>
        <translation>Voortgang Dropbox-overdracht</translation>
    </message>
    <message>
        <source>Dropbox preview</source>
        <translation>Dropbox-voorbeeld</translation>
    </message>
    <message>
        <source>Listing the Dropbox files</source>
        <translation>De Dropbox-bestanden worden opgehaald</translation>
    </message>
    <message>
        <source>Dropbox of %1: %2 MB of %3 MB used</source>
        <translation>Dropbox van %1: %2 MB van %3 MB gebruikt</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 wordt geladen</translation>
    </message>
    <message>
        <source>Upload to DropBox</source>
        <translation>Uploaden naar Dropbox</translation>
    </message>
    <message>
        <source>Uploading to Dropbox</source>
        <translation>Uploaden naar Dropbox</translation>
    </message>
    <message>
        <source>Uploading File - %1</source>
        <translation>Bestand uploaden - %1</translation>
    </message>
    <message>
        <source>%1 of %2 uploaded</source>
        <translation>%1 van %2 geüpload</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Save File from DropBox</source>
        <translation>Bestand van Dropbox opslaan</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wordt gedownload</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>File %1 downloaded</source>
        <translation>Bestand %1 gedownload</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Name for new folder</source>
        <translation>Naam voor nieuwe map</translation>
    </message>
    <message>
        <source>Making the folder %1</source>
        <translation>De map %1 wordt gemaakt</translation>
    </message>
</context>
<context>
    <name>EditArea</name>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Working picture</source>
        <translation>Werkafbeelding</translation>
    </message>
    <message>
        <source>Picture the adjustment starts from</source>
        <translation>Afbeelding waarvan de aanpassing uitgaat</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Vorige afbeelding</translation>
    </message>
    <message>
        <source>Stroke snapshot</source>
        <translation>Momentopname van de streek</translation>
    </message>
    <message>
        <source>Divider between the picture and the tools</source>
        <translation>Scheiding tussen afbeelding en gereedschappen</translation>
    </message>
    <message>
        <source>Edit tools</source>
        <translation>Bewerkingsgereedschap</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>sub-tab: changes to the whole picture</comment>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>sub-tab</comment>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>sub-tab</comment>
        <translation>Vormen</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>sub-tab</comment>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Merge</source>
        <comment>sub-tab</comment>
        <translation>Samenvoegen</translation>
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
        <translation>Afbeelding vergroten</translation>
    </message>
    <message>
        <source>Decrease Picture Size</source>
        <translation>Afbeelding verkleinen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>picture shown at its own size</comment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Uitrekken</translation>
    </message>
    <message>
        <source>Actual Size (100 %)</source>
        <translation>Werkelijke grootte (100 %)</translation>
    </message>
    <message>
        <source>Fit to the Picture Area</source>
        <translation>Passend in afbeeldingsgebied</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Ctrl+1: show the picture at 100 %; Ctrl+0: fit it to the picture area</source>
        <translation>Ctrl+1: de afbeelding op 100 % tonen; Ctrl+0: passend maken in het afbeeldingsgebied</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>Kan bestand &quot;%1&quot; niet openen. Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Bewerkingen definitief in foto opslaan</translation>
    </message>
    <message>
        <source>%1 (not saved yet)</source>
        <translation>%1 (nog niet opgeslagen)</translation>
    </message>
    <message>
        <source>Captured Picture</source>
        <translation>Vastgelegde afbeelding</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoriet</translation>
    </message>
    <message>
        <source>Open or save a picture before adding it to a photo album.</source>
        <translation>Open of sla een afbeelding op voordat u die aan een fotoalbum toevoegt.</translation>
    </message>
    <message>
        <source>Make a photo album on the Organize tab first.</source>
        <translation>Maak eerst een fotoalbum op het tabblad Ordenen.</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 toegevoegd aan %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a zoom in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom %1 (fitted)</source>
        <translation>Zoom %1 (passend)</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;.</source>
        <translation>Kan &quot;%1&quot; niet laden.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: not a picture</source>
        <translation>Kan &quot;%1&quot; niet laden: geen afbeelding</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot; was cancelled</source>
        <translation>Openen van &quot;%1&quot; is geannuleerd</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>niet genoeg geheugen voor de afbeelding</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet laden: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>geen afbeelding</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>Openen van de afbeelding annuleren</translation>
    </message>
    <message>
        <source>Stop reading the picture (Esc)</source>
        <translation>Stoppen met het lezen van de afbeelding (Esc)</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the %1 ?</source>
        <translation>Wilt u de wijzigingen in %1 opslaan?</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the File - %1 ?</source>
        <translation>Wilt u de wijzigingen in het bestand %1 opslaan?</translation>
    </message>
    <message>
        <source>Save Picture or Create New Picture</source>
        <translation>Afbeelding opslaan of nieuwe afbeelding maken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved. %2</source>
        <translation>&quot;%1&quot; is opgeslagen. %2</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>%1: on</source>
        <comment>a lamp switched on</comment>
        <translation>%1: aan</translation>
    </message>
    <message>
        <source>%1: off</source>
        <comment>a lamp switched off</comment>
        <translation>%1: uit</translation>
    </message>
</context>
<context>
    <name>EditSubTab</name>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Rotate Photo</source>
        <translation>Foto draaien</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Schalen</translation>
    </message>
    <message>
        <source>Resize Photo</source>
        <translation>Formaat van foto wijzigen</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>FlipPhoto</source>
        <translation>Foto spiegelen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Mailen</translation>
    </message>
    <message>
        <source>Send Photo to an EMail Address</source>
        <translation>Foto naar een e-mailadres verzenden</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Move Edit Tools to the other Side</source>
        <translation>Bewerkingsgereedschap naar de andere kant verplaatsen</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>Draaihoek</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>New width in pixels</source>
        <translation>Nieuwe breedte in pixels</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>New height in pixels</source>
        <translation>Nieuwe hoogte in pixels</translation>
    </message>
    <message>
        <source>Aspect</source>
        <comment>keep the proportions</comment>
        <translation>Verhouding</translation>
    </message>
    <message>
        <source>Keep the proportions of the picture</source>
        <translation>De verhoudingen van de afbeelding behouden</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>Off: flip left to right; on: flip top to bottom</source>
        <translation>Uit: links-rechts spiegelen; aan: boven-onder spiegelen</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>MP4 (H.264 + AAC), plays everywhere</source>
        <translation>MP4 (H.264 + AAC), overal af te spelen</translation>
    </message>
    <message>
        <source>WebM (VP9 + Opus), for the web</source>
        <translation>WebM (VP9 + Opus), voor het web</translation>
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
        <translation>Video exporteren - %1</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Video exporteren</translation>
    </message>
    <message>
        <source>Saves the slide show %1 as a video file</source>
        <translation>Slaat de diavoorstelling %1 op als videobestand</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Videoformaat</translation>
    </message>
    <message>
        <source>Width and height of the video in pixels</source>
        <translation>Breedte en hoogte van de video in pixels</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>width x height in pixels</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Grootte:</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Framesnelheid</translation>
    </message>
    <message>
        <source>Frames per second of the video</source>
        <translation>Frames per seconde van de video</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 frames per seconde</translation>
    </message>
    <message>
        <source>&amp;Frame rate:</source>
        <translation>&amp;Framesnelheid:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>The video&apos;s file format and codecs</source>
        <translation>Het bestandsformaat en de codecs van de video</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormaat:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>0 to 100: higher gives a sharper picture and a larger file</source>
        <translation>0 tot 100: hoger geeft een scherper beeld en een groter bestand</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Kwaliteit:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Where the video is saved</source>
        <translation>Waar de video wordt opgeslagen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Choose where the video is saved</source>
        <translation>Kiezen waar de video wordt opgeslagen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Bestands&amp;naam:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Voortgang export</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Export status</source>
        <translation>Exportstatus</translation>
    </message>
    <message>
        <source>%1 pictures, %2 long.</source>
        <translation>%1 afbeeldingen, %2 lang.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Write the video file</source>
        <translation>Het videobestand schrijven</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Stop the export; no file is left behind</source>
        <translation>De export stoppen; er blijft geen bestand achter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dit venster sluiten</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Videobestanden</translation>
    </message>
    <message>
        <source>Enter the name of the video file to write.</source>
        <translation>Voer de naam in van het videobestand dat moet worden geschreven.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another place with Browse.</source>
        <translation>De map %1 bestaat niet. Kies een andere plaats met Bladeren.</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name.</source>
        <translation>%1 is een map. Voer een bestandsnaam in.</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg cannot write this format (it lacks %1). Choose another format.</source>
        <translation>FFmpeg op deze computer kan dit formaat niet schrijven (%1 ontbreekt). Kies een ander formaat.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 bestaat al. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Time left: being worked out</source>
        <translation>Resterende tijd: wordt berekend</translation>
    </message>
    <message>
        <source>Writing %1 ...</source>
        <translation>%1 wordt geschreven ...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annuleren...</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (%3%)</source>
        <translation>Frame %1 van %2 (%3%)</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Resterende tijd: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <translation>%1 opgeslagen (%2).</translation>
    </message>
    <message>
        <source>Passed over because they cannot be read: %1.</source>
        <translation>Overgeslagen omdat ze niet leesbaar zijn: %1.</translation>
    </message>
    <message>
        <source>Cancelled. No video file was written.</source>
        <translation>Geannuleerd. Er is geen videobestand geschreven.</translation>
    </message>
    <message>
        <source>The video could not be written: %1</source>
        <translation>De video kon niet worden geschreven: %1</translation>
    </message>
</context>
<context>
    <name>FacebookClient</name>
    <message>
        <source>Facebook no longer lets programs upload photos or create albums on your profile. Please upload the photo on facebook.com or in the Facebook app.</source>
        <translation>Facebook staat programma&apos;s niet meer toe foto&apos;s te uploaden of albums te maken op uw profiel. Upload de foto op facebook.com of in de Facebook-app.</translation>
    </message>
</context>
<context>
    <name>FfmpegVideoWriter</name>
    <message>
        <source>The encoder refused a frame</source>
        <translation>De encoder heeft een frame geweigerd</translation>
    </message>
    <message>
        <source>The encoder failed</source>
        <translation>De encoder is mislukt</translation>
    </message>
    <message>
        <source>The video file cannot be written</source>
        <translation>Het videobestand kan niet worden geschreven</translation>
    </message>
    <message>
        <source>This FFmpeg has no %1 encoder</source>
        <translation>Deze FFmpeg heeft geen %1-encoder</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>The %1 encoder cannot start</source>
        <translation>De %1-encoder kan niet starten</translation>
    </message>
    <message>
        <source>No colour conversion to the video&apos;s format</source>
        <translation>Geen kleurconversie naar het formaat van de video</translation>
    </message>
    <message>
        <source>The sound encoder takes no sample format we can give</source>
        <translation>De geluidsencoder accepteert geen sampleformaat dat wij kunnen leveren</translation>
    </message>
    <message>
        <source>The video&apos;s width and height must be even and at least 16</source>
        <translation>Breedte en hoogte van de video moeten even zijn en minstens 16</translation>
    </message>
    <message>
        <source>The frame rate must be 1 to 120</source>
        <translation>De framesnelheid moet 1 tot 120 zijn</translation>
    </message>
    <message>
        <source>No %1 writer in this FFmpeg</source>
        <translation>Geen %1-schrijver in deze FFmpeg</translation>
    </message>
    <message>
        <source>The video file cannot be made</source>
        <translation>Het videobestand kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>The video file cannot be started</source>
        <translation>Het videobestand kan niet worden gestart</translation>
    </message>
    <message>
        <source>The video is not open</source>
        <translation>De video is niet geopend</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>De video heeft geen geluidsstroom</translation>
    </message>
    <message>
        <source>The video file cannot be finished</source>
        <translation>Het videobestand kan niet worden afgerond</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>JPEG and JPEG2000 (JPG, JP2 and J2K)</source>
        <translation>JPEG en JPEG2000 (JPG, JP2 en J2K)</translation>
    </message>
    <message>
        <source>TIFF Formats</source>
        <translation>TIFF-formaten</translation>
    </message>
    <message>
        <source>BMP Formats</source>
        <translation>BMP-formaten</translation>
    </message>
    <message>
        <source>Icons and Cursors</source>
        <translation>Pictogrammen en cursors</translation>
    </message>
    <message>
        <source>Portable Network Graphics Format</source>
        <translation>Portable Network Graphics-formaat</translation>
    </message>
    <message>
        <source>PhotoShop Format (PSD) and TGA</source>
        <translation>Photoshop-formaat (PSD) en TGA</translation>
    </message>
    <message>
        <source>Microsoft Media Format (WMF)</source>
        <translation>Microsoft Media-formaat (WMF)</translation>
    </message>
    <message>
        <source>Graphic Interchange Format (GIF)</source>
        <translation>Graphics Interchange Format (GIF)</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Alle afbeeldingsbestanden</translation>
    </message>
    <message>
        <source>WebP Format</source>
        <translation>WebP-formaat</translation>
    </message>
    <message>
        <source>AVIF, HEIC and JPEG XL</source>
        <translation>AVIF, HEIC en JPEG XL</translation>
    </message>
    <message>
        <source>Camera RAW (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</source>
        <translation>Camera-RAW (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Any date</source>
        <translation>Elke datum</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Words of the caption, tags, file name, camera or album names; the start of a word is enough</source>
        <translation>Woorden uit het bijschrift, labels, bestandsnaam, camera of albumnamen; het begin van een woord is genoeg</translation>
    </message>
    <message>
        <source>Search pictures…</source>
        <translation>Afbeeldingen zoeken…</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Zoeken in</translation>
    </message>
    <message>
        <source>Narrow the folder shown, or search every picture of the library</source>
        <translation>De getoonde map verfijnen, of in alle afbeeldingen van de bibliotheek zoeken</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Deze map</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle afbeeldingen</translation>
    </message>
    <message>
        <source>Minimum rating</source>
        <translation>Minimale waardering</translation>
    </message>
    <message>
        <source>Pictures with at least this many stars</source>
        <translation>Afbeeldingen met minstens zoveel sterren</translation>
    </message>
    <message>
        <source>Any rating</source>
        <translation>Elke waardering</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <comment>a number of stars</comment>
        <translation>%1 of meer</translation>
    </message>
    <message>
        <source>Colour label</source>
        <translation>Kleurlabel</translation>
    </message>
    <message>
        <source>Pictures with this colour label</source>
        <translation>Afbeeldingen met dit kleurlabel</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>Elk kleurlabel</translation>
    </message>
    <message>
        <source>Pick state</source>
        <translation>Keuzestatus</translation>
    </message>
    <message>
        <source>Picked, rejected or unmarked pictures</source>
        <translation>Gekozen, afgewezen of ongemarkeerde afbeeldingen</translation>
    </message>
    <message>
        <source>Picked or not</source>
        <translation>Gekozen of niet</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Gekozen</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Afgewezen</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Ongemarkeerd</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>The tag chosen in the tag tree; click to stop filtering by it</source>
        <translation>Het label dat in de labelboom is gekozen; klik om niet meer op dit label te filteren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Het filter wissen</translation>
    </message>
    <message>
        <source>Show the whole folder again</source>
        <translation>De hele map weer tonen</translation>
    </message>
    <message>
        <source>Save as smart album…</source>
        <translation>Opslaan als slim album…</translation>
    </message>
    <message>
        <source>Save as smart album</source>
        <translation>Opslaan als slim album</translation>
    </message>
    <message>
        <source>Keep this search under a name in the Organize tab; it lists what matches each time it is opened</source>
        <translation>Deze zoekopdracht onder een naam bewaren op het tabblad Ordenen; bij elke keer openen toont het wat overeenkomt</translation>
    </message>
    <message>
        <source>Taken from</source>
        <translation>Genomen vanaf</translation>
    </message>
    <message>
        <source>Taken on or after this day</source>
        <translation>Genomen op of na deze dag</translation>
    </message>
    <message>
        <source>Taken until</source>
        <translation>Genomen tot</translation>
    </message>
    <message>
        <source>Taken on or before this day</source>
        <translation>Genomen op of vóór deze dag</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>A part of the camera&apos;s make or model</source>
        <translation>Een deel van het merk of model van de camera</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Bestandsformaat</translation>
    </message>
    <message>
        <source>Pictures of this file format</source>
        <translation>Afbeeldingen in dit bestandsformaat</translation>
    </message>
    <message>
        <source>Any format</source>
        <translation>Elk formaat</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Pictures with or without a GPS position</source>
        <translation>Afbeeldingen met of zonder GPS-positie</translation>
    </message>
    <message>
        <source>With or without position</source>
        <translation>Met of zonder positie</translation>
    </message>
    <message>
        <source>With position</source>
        <translation>Met positie</translation>
    </message>
    <message>
        <source>Without position</source>
        <translation>Zonder positie</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Labelboom</translation>
    </message>
    <message>
        <source>Show or hide the tag tree</source>
        <translation>De labelboom tonen of verbergen</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Tijdlijn</translation>
    </message>
    <message>
        <source>Show or hide the timeline</source>
        <translation>De tijdlijn tonen of verbergen</translation>
    </message>
    <message>
        <source>Tag: %1 ✕</source>
        <translation>Label: %1 ✕</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Label %1</translation>
    </message>
    <message>
        <source>Search problem</source>
        <translation>Probleem bij zoeken</translation>
    </message>
</context>
<context>
    <name>FilterCategory</name>
    <message>
        <source>Transition</source>
        <translation>Overgang</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Vervaging</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>ColorAdjust</source>
        <translation>Kleuraanpassing</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Samenstelling</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Vervorming</translation>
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
        <translation>Stijl</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Tegels</translation>
    </message>
</context>
<context>
    <name>FilterDescription</name>
    <message>
        <source>The picture to filter</source>
        <translation>De te filteren afbeelding</translation>
    </message>
    <message>
        <source>The second picture</source>
        <translation>De tweede afbeelding</translation>
    </message>
    <message>
        <source>How far the transition has gone, in per cent</source>
        <translation>Hoe ver de overgang is gevorderd, in procenten</translation>
    </message>
    <message>
        <source>Centre of the effect</source>
        <translation>Middelpunt van het effect</translation>
    </message>
    <message>
        <source>Width to height ratio of the effect&apos;s circle</source>
        <translation>Verhouding breedte/hoogte van de cirkel van het effect</translation>
    </message>
    <message>
        <source>Seed of the random pattern</source>
        <translation>Startwaarde van het willekeurige patroon</translation>
    </message>
    <message>
        <source>Averages every pixel with its square neighbourhood</source>
        <translation>Middelt elke pixel met zijn vierkante omgeving</translation>
    </message>
    <message>
        <source>Size of the box (2 pixels per unit)</source>
        <translation>Grootte van het vak (2 pixels per eenheid)</translation>
    </message>
    <message>
        <source>Smears the picture along a direction, as in a moving camera</source>
        <translation>Veegt de afbeelding uit in één richting, zoals bij een bewegende camera</translation>
    </message>
    <message>
        <source>Direction of the blur in degrees</source>
        <translation>Richting van de vervaging in graden</translation>
    </message>
    <message>
        <source>Length of the blur in pixels</source>
        <translation>Lengte van de vervaging in pixels</translation>
    </message>
    <message>
        <source>Soft blur with a bell-shaped falloff</source>
        <translation>Zachte vervaging met een klokvormig verloop</translation>
    </message>
    <message>
        <source>Radius (standard deviation) in pixels</source>
        <translation>Straal (standaardafwijking) in pixels</translation>
    </message>
    <message>
        <source>Zoom blur towards a centre</source>
        <translation>Zoomvervaging naar een middelpunt</translation>
    </message>
    <message>
        <source>Strength of the zoom</source>
        <translation>Sterkte van de zoom</translation>
    </message>
    <message>
        <source>Makes one colour transparent</source>
        <translation>Maakt één kleur transparant</translation>
    </message>
    <message>
        <source>The colour that becomes transparent</source>
        <translation>De kleur die transparant wordt</translation>
    </message>
    <message>
        <source>How far a colour may be from the key</source>
        <translation>Hoeveel een kleur van de sleutelkleur mag afwijken</translation>
    </message>
    <message>
        <source>Negative of the picture</source>
        <translation>Negatief van de afbeelding</translation>
    </message>
    <message>
        <source>Turns brightness into opacity (of Second when given)</source>
        <translation>Zet helderheid om in dekking (van Tweede indien opgegeven)</translation>
    </message>
    <message>
        <source>Optional mask picture</source>
        <translation>Optionele maskerafbeelding</translation>
    </message>
    <message>
        <source>Grey tones only</source>
        <translation>Alleen grijstinten</translation>
    </message>
    <message>
        <source>Makes the bright parts glow</source>
        <translation>Laat de lichte delen gloeien</translation>
    </message>
    <message>
        <source>Strength of the glow</source>
        <translation>Sterkte van de gloed</translation>
    </message>
    <message>
        <source>Strength of the picture</source>
        <translation>Sterkte van de afbeelding</translation>
    </message>
    <message>
        <source>Colour saturation of the glow</source>
        <translation>Kleurverzadiging van de gloed</translation>
    </message>
    <message>
        <source>Colour saturation of the picture</source>
        <translation>Kleurverzadiging van de afbeelding</translation>
    </message>
    <message>
        <source>Brightness and contrast</source>
        <translation>Helderheid en contrast</translation>
    </message>
    <message>
        <source>Added brightness</source>
        <translation>Toegevoegde helderheid</translation>
    </message>
    <message>
        <source>Contrast factor (1 = unchanged)</source>
        <translation>Contrastfactor (1 = ongewijzigd)</translation>
    </message>
    <message>
        <source>Deepens the dark parts</source>
        <translation>Maakt de donkere delen dieper</translation>
    </message>
    <message>
        <source>Strength of the gloom</source>
        <translation>Sterkte van de somberheid</translation>
    </message>
    <message>
        <source>Colour saturation of the gloom</source>
        <translation>Kleurverzadiging van de somberheid</translation>
    </message>
    <message>
        <source>Turns all hues around the colour wheel</source>
        <translation>Draait alle tinten rond over de kleurencirkel</translation>
    </message>
    <message>
        <source>Hue shift (1 = half a turn)</source>
        <translation>Tintverschuiving (1 = een halve slag)</translation>
    </message>
    <message>
        <source>Draws Target over the picture</source>
        <translation>Tekent Doel over de afbeelding</translation>
    </message>
    <message>
        <source>Swirl in rings turning in alternate directions</source>
        <translation>Draaikolk in ringen die beurtelings andersom draaien</translation>
    </message>
    <message>
        <source>Number of rings</source>
        <translation>Aantal ringen</translation>
    </message>
    <message>
        <source>Turn of each ring (radians)</source>
        <translation>Draaiing van elke ring (radialen)</translation>
    </message>
    <message>
        <source>Horizontal light bands</source>
        <translation>Horizontale lichtbanden</translation>
    </message>
    <message>
        <source>Number of bands over the picture height</source>
        <translation>Aantal banden over de hoogte van de afbeelding</translation>
    </message>
    <message>
        <source>Contrast of the bands</source>
        <translation>Contrast van de banden</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Vergrootglas</translation>
    </message>
    <message>
        <source>Radius of the lens in pixels</source>
        <translation>Straal van de lens in pixels</translation>
    </message>
    <message>
        <source>Enlargement inside the lens</source>
        <translation>Vergroting binnen de lens</translation>
    </message>
    <message>
        <source>Pulls the picture towards the centre</source>
        <translation>Trekt de afbeelding naar het midden</translation>
    </message>
    <message>
        <source>Radius of the pinch in pixels</source>
        <translation>Straal van de knijping in pixels</translation>
    </message>
    <message>
        <source>Strength of the pinch</source>
        <translation>Sterkte van de knijping</translation>
    </message>
    <message>
        <source>Rings as on water</source>
        <translation>Kringen zoals op water</translation>
    </message>
    <message>
        <source>Height of the ripples in pixels</source>
        <translation>Hoogte van de rimpels in pixels</translation>
    </message>
    <message>
        <source>Ripples per 100 pixels</source>
        <translation>Rimpels per 100 pixels</translation>
    </message>
    <message>
        <source>Shift of the ripples</source>
        <translation>Verschuiving van de rimpels</translation>
    </message>
    <message>
        <source>Magnifying glass with a soft rim</source>
        <translation>Vergrootglas met een zachte rand</translation>
    </message>
    <message>
        <source>Radius of the full enlargement in pixels</source>
        <translation>Straal van de volle vergroting in pixels</translation>
    </message>
    <message>
        <source>Radius where the lens ends in pixels</source>
        <translation>Straal waar de lens eindigt in pixels</translation>
    </message>
    <message>
        <source>Whirls the picture around a centre</source>
        <translation>Laat de afbeelding om een middelpunt kolken</translation>
    </message>
    <message>
        <source>Turn at the centre (radians)</source>
        <translation>Draaiing in het midden (radialen)</translation>
    </message>
    <message>
        <source>Waves across the picture</source>
        <translation>Golven over de afbeelding</translation>
    </message>
    <message>
        <source>Phase of the waves</source>
        <translation>Fase van de golven</translation>
    </message>
    <message>
        <source>Length of a wave in pixels</source>
        <translation>Lengte van een golf in pixels</translation>
    </message>
    <message>
        <source>Bends the left and right sides along two curves</source>
        <translation>Buigt de linker- en rechterkant langs twee krommen</translation>
    </message>
    <message>
        <source>Top end of the left curve</source>
        <translation>Boveneinde van de linkerkromme</translation>
    </message>
    <message>
        <source>First control of the left curve</source>
        <translation>Eerste controlepunt van de linkerkromme</translation>
    </message>
    <message>
        <source>Second control of the left curve</source>
        <translation>Tweede controlepunt van de linkerkromme</translation>
    </message>
    <message>
        <source>Bottom end of the left curve</source>
        <translation>Ondereinde van de linkerkromme</translation>
    </message>
    <message>
        <source>Top end of the right curve</source>
        <translation>Boveneinde van de rechterkromme</translation>
    </message>
    <message>
        <source>First control of the right curve</source>
        <translation>Eerste controlepunt van de rechterkromme</translation>
    </message>
    <message>
        <source>Second control of the right curve</source>
        <translation>Tweede controlepunt van de rechterkromme</translation>
    </message>
    <message>
        <source>Bottom end of the right curve</source>
        <translation>Ondereinde van de rechterkromme</translation>
    </message>
    <message>
        <source>Fills the picture with a colour</source>
        <translation>Vult de afbeelding met een kleur</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Vulkleur</translation>
    </message>
    <message>
        <source>Paints the picture&apos;s shape in one colour, keeping its transparency</source>
        <translation>Schildert de vorm van de afbeelding in één kleur en behoudt de transparantie</translation>
    </message>
    <message>
        <source>Turns and scales the picture about a centre</source>
        <translation>Draait en schaalt de afbeelding rond een middelpunt</translation>
    </message>
    <message>
        <source>Turn in degrees (clockwise)</source>
        <translation>Draaiing in graden (rechtsom)</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Schaalfactor</translation>
    </message>
    <message>
        <source>Cuts out a rectangle</source>
        <translation>Snijdt een rechthoek uit</translation>
    </message>
    <message>
        <source>Top left corner of the cut-out</source>
        <translation>Linkerbovenhoek van de uitsnede</translation>
    </message>
    <message>
        <source>Bottom right corner</source>
        <translation>Rechteronderhoek</translation>
    </message>
    <message>
        <source>Moves the picture&apos;s corners</source>
        <translation>Verplaatst de hoeken van de afbeelding</translation>
    </message>
    <message>
        <source>Where the top left corner goes</source>
        <translation>Waar de linkerbovenhoek naartoe gaat</translation>
    </message>
    <message>
        <source>Where the top right corner goes</source>
        <translation>Waar de rechterbovenhoek naartoe gaat</translation>
    </message>
    <message>
        <source>Where the bottom right corner goes</source>
        <translation>Waar de rechteronderhoek naartoe gaat</translation>
    </message>
    <message>
        <source>Where the bottom left corner goes</source>
        <translation>Waar de linkeronderhoek naartoe gaat</translation>
    </message>
    <message>
        <source>Relief in grey</source>
        <translation>Reliëf in grijs</translation>
    </message>
    <message>
        <source>Depth of the relief</source>
        <translation>Diepte van het reliëf</translation>
    </message>
    <message>
        <source>Distance of the relief in pixels</source>
        <translation>Afstand van het reliëf in pixels</translation>
    </message>
    <message>
        <source>Coloured glow around the picture&apos;s shape</source>
        <translation>Gekleurde gloed rond de vorm van de afbeelding</translation>
    </message>
    <message>
        <source>Size of the glow in pixels</source>
        <translation>Grootte van de gloed in pixels</translation>
    </message>
    <message>
        <source>Colour of the glow</source>
        <translation>Kleur van de gloed</translation>
    </message>
    <message>
        <source>Coloured glow inside the picture&apos;s edges</source>
        <translation>Gekleurde gloed binnen de randen van de afbeelding</translation>
    </message>
    <message>
        <source>Pencil drawing on white paper</source>
        <translation>Potloodtekening op wit papier</translation>
    </message>
    <message>
        <source>Width of the strokes in pixels</source>
        <translation>Breedte van de streken in pixels</translation>
    </message>
    <message>
        <source>Coloured pencil drawing</source>
        <translation>Kleurpotloodtekening</translation>
    </message>
    <message>
        <source>Large square pixels</source>
        <translation>Grote vierkante pixels</translation>
    </message>
    <message>
        <source>Number of blocks across the picture</source>
        <translation>Aantal blokken over de breedte van de afbeelding</translation>
    </message>
    <message>
        <source>Mirror image below the picture</source>
        <translation>Spiegelbeeld onder de afbeelding</translation>
    </message>
    <message>
        <source>Opacity of the reflection</source>
        <translation>Dekking van de weerspiegeling</translation>
    </message>
    <message>
        <source>Height of the reflection</source>
        <translation>Hoogte van de weerspiegeling</translation>
    </message>
    <message>
        <source>Old brown photograph</source>
        <translation>Oude bruine foto</translation>
    </message>
    <message>
        <source>Strength of the tint</source>
        <translation>Sterkte van de tint</translation>
    </message>
    <message>
        <source>Crisper edges</source>
        <translation>Scherpere randen</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Sterkte</translation>
    </message>
    <message>
        <source>Cartoon with flat colours and outlines</source>
        <translation>Cartoon met vlakke kleuren en omlijningen</translation>
    </message>
    <message>
        <source>Number of tones per colour</source>
        <translation>Aantal tonen per kleur</translation>
    </message>
    <message>
        <source>Repeats the picture in tiles</source>
        <translation>Herhaalt de afbeelding in tegels</translation>
    </message>
    <message>
        <source>Tiles from top to bottom</source>
        <translation>Tegels van boven naar beneden</translation>
    </message>
    <message>
        <source>Tiles from left to right</source>
        <translation>Tegels van links naar rechts</translation>
    </message>
    <message>
        <source>Shift of every other row of tiles</source>
        <translation>Verschuiving van elke tweede rij tegels</translation>
    </message>
    <message>
        <source>Shift of every other column of tiles</source>
        <translation>Verschuiving van elke tweede kolom tegels</translation>
    </message>
    <message>
        <source>Rings of swirl carry one picture into the other</source>
        <translation>Ringen van een draaikolk voeren de ene afbeelding over in de andere</translation>
    </message>
    <message>
        <source>Turn of the rings</source>
        <translation>Draaiing van de ringen</translation>
    </message>
    <message>
        <source>Venetian blinds close over the first picture</source>
        <translation>Jaloezieën sluiten over de eerste afbeelding</translation>
    </message>
    <message>
        <source>Number of blinds</source>
        <translation>Aantal lamellen</translation>
    </message>
    <message>
        <source>The new picture runs down from the top</source>
        <translation>De nieuwe afbeelding loopt van boven naar beneden</translation>
    </message>
    <message>
        <source>Blurs out and back in</source>
        <translation>Vervaagt en wordt weer scherp</translation>
    </message>
    <message>
        <source>Blur at the middle of the way</source>
        <translation>Vervaging halverwege</translation>
    </message>
    <message>
        <source>Over-exposes to white and back</source>
        <translation>Overbelicht tot wit en terug</translation>
    </message>
    <message>
        <source>A growing circle reveals the new picture</source>
        <translation>Een groeiende cirkel onthult de nieuwe afbeelding</translation>
    </message>
    <message>
        <source>Softness of the circle&apos;s rim</source>
        <translation>Zachtheid van de rand van de cirkel</translation>
    </message>
    <message>
        <source>How fast the circle grows (1 = covers at the end)</source>
        <translation>Hoe snel de cirkel groeit (1 = bedekt aan het eind)</translation>
    </message>
    <message>
        <source>Crumples the picture like paper</source>
        <translation>Verfrommelt de afbeelding als papier</translation>
    </message>
    <message>
        <source>Depth of the creases</source>
        <translation>Diepte van de kreukels</translation>
    </message>
    <message>
        <source>Pixel by pixel</source>
        <translation>Pixel voor pixel</translation>
    </message>
    <message>
        <source>The picture falls away in strips</source>
        <translation>De afbeelding valt weg in stroken</translation>
    </message>
    <message>
        <source>Cross-fade</source>
        <translation>Overvloeien</translation>
    </message>
    <message>
        <source>A soft line sweeps across</source>
        <translation>Een zachte lijn veegt erover</translation>
    </message>
    <message>
        <source>Where the line starts</source>
        <translation>Waar de lijn begint</translation>
    </message>
    <message>
        <source>Where the line moves to</source>
        <translation>Waarheen de lijn beweegt</translation>
    </message>
    <message>
        <source>Tilt of the line (1 = 45 degrees)</source>
        <translation>Helling van de lijn (1 = 45 graden)</translation>
    </message>
    <message>
        <source>Softness of the line</source>
        <translation>Zachtheid van de lijn</translation>
    </message>
    <message>
        <source>Zooms into the centre</source>
        <translation>Zoomt in op het midden</translation>
    </message>
    <message>
        <source>Blocks grow and shrink again</source>
        <translation>Blokken groeien en krimpen weer</translation>
    </message>
    <message>
        <source>Ripples spread from the centre</source>
        <translation>Rimpels verspreiden zich vanuit het midden</translation>
    </message>
    <message>
        <source>Height of the ripples</source>
        <translation>Hoogte van de rimpels</translation>
    </message>
    <message>
        <source>Crumples and turns</source>
        <translation>Verfrommelt en draait</translation>
    </message>
    <message>
        <source>Colours flare up and settle</source>
        <translation>Kleuren laaien op en komen tot rust</translation>
    </message>
    <message>
        <source>A growing diamond reveals the new picture</source>
        <translation>Een groeiende ruit onthult de nieuwe afbeelding</translation>
    </message>
    <message>
        <source>Softness of the rim</source>
        <translation>Zachtheid van de rand</translation>
    </message>
    <message>
        <source>The new picture pushes the old one out</source>
        <translation>De nieuwe afbeelding duwt de oude weg</translation>
    </message>
    <message>
        <source>Direction of the slide as a vector (x, y)</source>
        <translation>Richting van het schuiven als vector (x, y)</translation>
    </message>
    <message>
        <source>Turns the page from a corner</source>
        <translation>Slaat de pagina om vanuit een hoek</translation>
    </message>
    <message>
        <source>Where the corner is pulled to</source>
        <translation>Waarheen de hoek wordt getrokken</translation>
    </message>
    <message>
        <source>The corner that turns</source>
        <translation>De hoek die omslaat</translation>
    </message>
    <message>
        <source>Depth of the page&apos;s shadow</source>
        <translation>Diepte van de schaduw van de pagina</translation>
    </message>
    <message>
        <source>Whirls from one picture into the other</source>
        <translation>Kolkt van de ene afbeelding in de andere</translation>
    </message>
    <message>
        <source>Turn at the middle of the way</source>
        <translation>Draaiing halverwege</translation>
    </message>
    <message>
        <source>Melts through a water surface</source>
        <translation>Smelt door een wateroppervlak</translation>
    </message>
    <message>
        <source>Height of the waves</source>
        <translation>Hoogte van de golven</translation>
    </message>
    <message>
        <source>Waves carry the new picture in</source>
        <translation>Golven voeren de nieuwe afbeelding binnen</translation>
    </message>
    <message>
        <source>The picture wobbles into the next</source>
        <translation>De afbeelding wiebelt over in de volgende</translation>
    </message>
    <message>
        <source>Optional picture on the back of the page</source>
        <translation>Optionele afbeelding op de achterkant van de pagina</translation>
    </message>
</context>
<context>
    <name>FilterName</name>
    <message>
        <source>BoxBlur</source>
        <translation>Vakvervaging</translation>
    </message>
    <message>
        <source>DirectionalBlur</source>
        <translation>Bewegingsvervaging</translation>
    </message>
    <message>
        <source>GaussianBlur</source>
        <translation>Gaussiaanse vervaging</translation>
    </message>
    <message>
        <source>RadialBlur</source>
        <translation>Radiale vervaging</translation>
    </message>
    <message>
        <source>ColorKeyAlpha</source>
        <translation>Kleursleutel-alfa</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Negatief</translation>
    </message>
    <message>
        <source>MaskToAlpha</source>
        <translation>Masker naar alfa</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Zwart-wit</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>Gloed</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Gloom</source>
        <translation>Somberheid</translation>
    </message>
    <message>
        <source>HueAdjust</source>
        <translation>Tint aanpassen</translation>
    </message>
    <message>
        <source>NormalBlend</source>
        <translation>Normaal overvloeien</translation>
    </message>
    <message>
        <source>BandedSwirl</source>
        <translation>Ringdraaikolk</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Banden</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>Vergroten</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Knijpen</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Rimpeling</translation>
    </message>
    <message>
        <source>SmoothMagnify</source>
        <translation>Zacht vergroten</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Draaikolk</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Omvouwen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Vullen</translation>
    </message>
    <message>
        <source>FillRGB</source>
        <translation>Vullen RGB</translation>
    </message>
    <message>
        <source>AffineTransform</source>
        <translation>Affiene transformatie</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>PerspectiveTransform</source>
        <translation>Perspectieftransformatie</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Reliëf</translation>
    </message>
    <message>
        <source>GlowFilter</source>
        <translation>Gloedfilter</translation>
    </message>
    <message>
        <source>InnerGlowFilter</source>
        <translation>Binnengloedfilter</translation>
    </message>
    <message>
        <source>PaperSketch</source>
        <translation>Papierschets</translation>
    </message>
    <message>
        <source>PencilStroke</source>
        <translation>Potloodstreek</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixeleren</translation>
    </message>
    <message>
        <source>ReflectionFilter</source>
        <translation>Weerspiegelingsfilter</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Verscherpen</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>Cartoon</translation>
    </message>
    <message>
        <source>Tiler</source>
        <translation>Tegelen</translation>
    </message>
    <message>
        <source>BandedSwirlTransition</source>
        <translation>Overgang ringdraaikolk</translation>
    </message>
    <message>
        <source>BlindTransition</source>
        <translation>Overgang jaloezie</translation>
    </message>
    <message>
        <source>BloodTransition</source>
        <translation>Overgang bloed</translation>
    </message>
    <message>
        <source>BlurTransition</source>
        <translation>Overgang vervaging</translation>
    </message>
    <message>
        <source>BrightTransition</source>
        <translation>Overgang helder</translation>
    </message>
    <message>
        <source>CircleTransition</source>
        <translation>Overgang cirkel</translation>
    </message>
    <message>
        <source>CrumpleTransition</source>
        <translation>Overgang verfrommelen</translation>
    </message>
    <message>
        <source>DissolveTransition</source>
        <translation>Overgang oplossen</translation>
    </message>
    <message>
        <source>DropTransition</source>
        <translation>Overgang vallen</translation>
    </message>
    <message>
        <source>FadeTransition</source>
        <translation>Overgang vervagen</translation>
    </message>
    <message>
        <source>LineTransition</source>
        <translation>Overgang lijn</translation>
    </message>
    <message>
        <source>MagnifyTransition</source>
        <translation>Overgang vergroten</translation>
    </message>
    <message>
        <source>PixelateTransition</source>
        <translation>Overgang pixeleren</translation>
    </message>
    <message>
        <source>RippleTransition</source>
        <translation>Overgang rimpeling</translation>
    </message>
    <message>
        <source>RotateCrumpleTransition</source>
        <translation>Overgang draaiend verfrommelen</translation>
    </message>
    <message>
        <source>SaturateTransition</source>
        <translation>Overgang verzadigen</translation>
    </message>
    <message>
        <source>ShapeTransition</source>
        <translation>Overgang vorm</translation>
    </message>
    <message>
        <source>SlideTransition</source>
        <translation>Overgang schuiven</translation>
    </message>
    <message>
        <source>SwipeTransition</source>
        <translation>Overgang vegen</translation>
    </message>
    <message>
        <source>SwirlTransition</source>
        <translation>Overgang draaikolk</translation>
    </message>
    <message>
        <source>WaterTransition</source>
        <translation>Overgang water</translation>
    </message>
    <message>
        <source>WaveTransition</source>
        <translation>Overgang golf</translation>
    </message>
    <message>
        <source>WiggleTransition</source>
        <translation>Overgang wiebelen</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Filter categories</source>
        <translation>Filtercategorieën</translation>
    </message>
    <message>
        <source>Select Filter Category</source>
        <translation>Filtercategorie kiezen</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Select Filter</source>
        <translation>Filter kiezen</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Filterinstellingen</translation>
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
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>AspectRatio</source>
        <translation>Beeldverhouding</translation>
    </message>
    <message>
        <source>RandomSeed</source>
        <translation>Startwaarde</translation>
    </message>
    <message>
        <source>BlurAmount</source>
        <translation>Mate van vervaging</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>ColorKey</source>
        <translation>Sleutelkleur</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerantie</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Tweede</translation>
    </message>
    <message>
        <source>BloomIntensity</source>
        <translation>Gloedsterkte</translation>
    </message>
    <message>
        <source>BaseIntensity</source>
        <translation>Basissterkte</translation>
    </message>
    <message>
        <source>BloomSaturation</source>
        <translation>Gloedverzadiging</translation>
    </message>
    <message>
        <source>BaseSaturation</source>
        <translation>Basisverzadiging</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>GloomIntensity</source>
        <translation>Somberheidssterkte</translation>
    </message>
    <message>
        <source>GloomSaturation</source>
        <translation>Somberheidsverzadiging</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Banden</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Sterkte</translation>
    </message>
    <message>
        <source>BandDensity</source>
        <translation>Banddichtheid</translation>
    </message>
    <message>
        <source>BandIntensity</source>
        <translation>Bandsterkte</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Straal</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergroting</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>InnerRadius</source>
        <translation>Binnenstraal</translation>
    </message>
    <message>
        <source>OuterRadius</source>
        <translation>Buitenstraal</translation>
    </message>
    <message>
        <source>SpiralStrength</source>
        <translation>Spiraalsterkte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>WaveSize</source>
        <translation>Golfgrootte</translation>
    </message>
    <message>
        <source>LeftStart</source>
        <translation>Links begin</translation>
    </message>
    <message>
        <source>LeftControl1</source>
        <translation>Links controle 1</translation>
    </message>
    <message>
        <source>LeftControl2</source>
        <translation>Links controle 2</translation>
    </message>
    <message>
        <source>LeftEnd</source>
        <translation>Links eind</translation>
    </message>
    <message>
        <source>RightStart</source>
        <translation>Rechts begin</translation>
    </message>
    <message>
        <source>RightControl1</source>
        <translation>Rechts controle 1</translation>
    </message>
    <message>
        <source>RightControl2</source>
        <translation>Rechts controle 2</translation>
    </message>
    <message>
        <source>RightEnd</source>
        <translation>Rechts eind</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Draaiing</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Schaal</translation>
    </message>
    <message>
        <source>LeftTop</source>
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>RightBottom</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>Rechtsboven</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Hoeveelheid</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>brushSize</source>
        <translation>Penseelgrootte</translation>
    </message>
    <message>
        <source>BlockCount</source>
        <translation>Aantal blokken</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaus</translation>
    </message>
    <message>
        <source>VerticalTileCount</source>
        <translation>Aantal tegels verticaal</translation>
    </message>
    <message>
        <source>HorizontalTileCount</source>
        <translation>Aantal tegels horizontaal</translation>
    </message>
    <message>
        <source>HorizontalOffset</source>
        <translation>Horizontale verschuiving</translation>
    </message>
    <message>
        <source>VerticalOffset</source>
        <translation>Verticale verschuiving</translation>
    </message>
    <message>
        <source>NumberOfBlinds</source>
        <translation>Aantal lamellen</translation>
    </message>
    <message>
        <source>FuzzyAmount</source>
        <translation>Vaagheid</translation>
    </message>
    <message>
        <source>CircleSize</source>
        <translation>Cirkelgrootte</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Oorsprong</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Verschuiving</translation>
    </message>
    <message>
        <source>SlideAmount</source>
        <translation>Schuifafstand</translation>
    </message>
    <message>
        <source>MousePoint</source>
        <translation>Muispunt</translation>
    </message>
    <message>
        <source>CornerPoint</source>
        <translation>Hoekpunt</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Diepte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
</context>
<context>
    <name>FlickrClient</name>
    <message>
        <source>flickr did not start the sign-in.</source>
        <translation>flickr heeft de aanmelding niet gestart.</translation>
    </message>
    <message>
        <source>flickr did not accept the sign-in.</source>
        <translation>flickr heeft de aanmelding niet geaccepteerd.</translation>
    </message>
    <message>
        <source>flickr gave no access token.</source>
        <translation>flickr gaf geen toegangstoken.</translation>
    </message>
    <message>
        <source>Not signed in to flickr.</source>
        <translation>Niet aangemeld bij flickr.</translation>
    </message>
    <message>
        <source>flickr refused the request: %1</source>
        <translation>flickr heeft het verzoek geweigerd: %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>geen reden opgegeven</translation>
    </message>
    <message>
        <source>flickr has no picture for photo %1.</source>
        <translation>flickr heeft geen afbeelding voor foto %1.</translation>
    </message>
    <message>
        <source>flickr refused the upload: %1</source>
        <translation>flickr heeft de upload geweigerd: %1</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>No camera was found on this computer. Connect a camera (or allow this program to use it) and open the Camera window again.</source>
        <translation>Er is geen camera gevonden op deze computer. Sluit een camera aan (of sta dit programma toe deze te gebruiken) en open het venster Camera opnieuw.</translation>
    </message>
</context>
<context>
    <name>GooglePhotosClient</name>
    <message>
        <source>Google Photos gave no upload token.</source>
        <translation>Google Photos gaf geen uploadtoken.</translation>
    </message>
    <message>
        <source>Google Photos did not add &quot;%1&quot;: %2</source>
        <translation>Google Photos heeft &quot;%1&quot; niet toegevoegd: %2</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>geen reden opgegeven</translation>
    </message>
    <message>
        <source>Google Photos opened no picker session.</source>
        <translation>Google Photos heeft geen kiessessie geopend.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Photo Edit</source>
        <translation>Foto bewerken</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diavoorstelling</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Ordenen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation>Verspreiden</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
</context>
<context>
    <name>HtmlAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>kan de map %1 niet vervangen</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>kan de map %1 niet aanmaken</translation>
    </message>
    <message>
        <source>the thumbnail width must be 50 to 600 and the height 50 to 750</source>
        <translation>de breedte van de miniaturen moet 50 tot 600 zijn en de hoogte 50 tot 750</translation>
    </message>
    <message>
        <source>the thumbnail width and height must be numbers</source>
        <translation>de breedte en hoogte van de miniaturen moeten getallen zijn</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>de pagina heeft een naam nodig</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>kan geen map aanmaken in %1: %2</translation>
    </message>
    <message>
        <source>ReSizing File - %1 To %2</source>
        <translation>Formaat van bestand wijzigen - %1 naar %2</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>the part to send lies outside the file</source>
        <translation>het te verzenden deel ligt buiten het bestand</translation>
    </message>
    <message>
        <source>The address %1 redirects more than %2 times.</source>
        <translation>Het adres %1 verwijst meer dan %2 keer door.</translation>
    </message>
    <message>
        <source>The address %1 redirects to something that is not a web address; it was not followed.</source>
        <translation>Het adres %1 verwijst door naar iets wat geen webadres is; dit is niet gevolgd.</translation>
    </message>
    <message>
        <source>The address %1 redirects from a secure to an insecure address; it was not followed.</source>
        <translation>Het adres %1 verwijst door van een beveiligd naar een onbeveiligd adres; dit is niet gevolgd.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>De overdracht is geannuleerd.</translation>
    </message>
    <message>
        <source>The connection to %1 was cut before the answer was complete.</source>
        <translation>De verbinding met %1 is verbroken voordat het antwoord compleet was.</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than the limit of %2 MB.</source>
        <translation>Het antwoord van %1 is groter dan de limiet van %2 MB.</translation>
    </message>
    <message>
        <source>The server at %1 sent an answer whose header is larger than %2 KB; the transfer was ended.</source>
        <translation>De server op %1 stuurde een antwoord met een header groter dan %2 KB; de overdracht is beëindigd.</translation>
    </message>
    <message>
        <source>The server at %1 did not complete the header of its answer within %2 seconds.</source>
        <translation>De server op %1 heeft de header van zijn antwoord niet binnen %2 seconden voltooid.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer within %2 seconds.</source>
        <translation>De server op %1 heeft niet binnen %2 seconden geantwoord.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged.</source>
        <translation>Het antwoord van %1 kon niet worden uitgepakt: de gecomprimeerde gegevens zijn beschadigd.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than the limit of %2 MB.</source>
        <translation>Het antwoord van %1 kon niet worden uitgepakt: het wordt groter dan de limiet van %2 MB.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than %2 times its size, which no real answer does.</source>
        <translation>Het antwoord van %1 kon niet worden uitgepakt: het wordt meer dan %2 keer zo groot, wat geen echt antwoord doet.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection (nothing answers at that address and port).</source>
        <translation>De server op %1 heeft de verbinding geweigerd (niets antwoordt op dat adres en die poort).</translation>
    </message>
    <message>
        <source>The server %1 was not found.</source>
        <translation>De server %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>De server op %1 heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>De verbinding met %1 is mislukt.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>De beveiligde verbinding met %1 is mislukt: %2</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>De overdracht van %1 is mislukt: %2</translation>
    </message>
    <message>
        <source>The server %1 answered &quot;%2%3&quot; for %4.</source>
        <translation>De server %1 antwoordde &quot;%2%3&quot; voor %4.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged or cut short.</source>
        <translation>Het antwoord van %1 kon niet worden uitgepakt: de gecomprimeerde gegevens zijn beschadigd of afgebroken.</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The folder %1 is gone.</source>
        <translation>De map %1 bestaat niet meer.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>libgphoto2 does not know the camera &quot;%1&quot;.</source>
        <translation>libgphoto2 kent de camera &quot;%1&quot; niet.</translation>
    </message>
    <message>
        <source>No port %1.</source>
        <translation>Geen poort %1.</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2: %3</source>
        <translation>Kan %1 niet openen op %2: %3</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Onvoldoende geheugen.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 is geen map.</translation>
    </message>
    <message>
        <source>Another camera is open; close it first.</source>
        <translation>Er is al een andere camera geopend; sluit die eerst.</translation>
    </message>
    <message>
        <source>No camera or phone found on USB.</source>
        <translation>Geen camera of telefoon gevonden op USB.</translation>
    </message>
    <message>
        <source>No camera or phone found at %1.</source>
        <translation>Geen camera of telefoon gevonden op %1.</translation>
    </message>
</context>
<context>
    <name>ImportStore</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Kan de map %1 niet aanmaken.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be set aside.</source>
        <translation>%1 is beschadigd en kan niet opzij worden gezet.</translation>
    </message>
    <message>
        <source>The list of imported files is not open.</source>
        <translation>De lijst van geïmporteerde bestanden is niet geopend.</translation>
    </message>
</context>
<context>
    <name>Importer</name>
    <message>
        <source>unknown field {%1}</source>
        <translation>onbekend veld {%1}</translation>
    </message>
    <message>
        <source>a { without its } or the other way round</source>
        <translation>een { zonder } of andersom</translation>
    </message>
    <message>
        <source>a name cannot hold a /</source>
        <translation>een naam mag geen / bevatten</translation>
    </message>
    <message>
        <source>the folders are made under the destination: no / at the start</source>
        <translation>de mappen worden onder de bestemming aangemaakt: geen / aan het begin</translation>
    </message>
    <message>
        <source>no . or .. in the folders</source>
        <translation>geen . of .. in de mappen</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>de naam is leeg</translation>
    </message>
    <message>
        <source>the template is empty</source>
        <translation>het sjabloon is leeg</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Kan de map %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>Kan niet schrijven in %1: %2</translation>
    </message>
    <message>
        <source>The templates do not work: %1</source>
        <translation>De sjablonen werken niet: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1 is not remembered as imported: %2</source>
        <translation>%1 is niet onthouden als geïmporteerd: %2</translation>
    </message>
    <message>
        <source>%1 file imported (%2)</source>
        <translation>%1 bestand geïmporteerd (%2)</translation>
    </message>
    <message>
        <source>%1 files imported (%2)</source>
        <translation>%1 bestanden geïmporteerd (%2)</translation>
    </message>
    <message>
        <source>%1 already at their place</source>
        <translation>%1 al op hun plaats</translation>
    </message>
    <message>
        <source>%1 imported before</source>
        <translation>%1 eerder geïmporteerd</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 mislukt</translation>
    </message>
    <message>
        <source>%1 deleted from the device</source>
        <translation>%1 verwijderd van het apparaat</translation>
    </message>
    <message>
        <source>%1 could not be deleted from the device</source>
        <translation>%1 kon(den) niet worden verwijderd van het apparaat</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>; geannuleerd</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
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
        <translation>Afbeeldingsinformatie</translation>
    </message>
    <message>
        <source>Details of the chosen picture, with its caption and keywords</source>
        <translation>Details van de gekozen afbeelding, met bijschrift en trefwoorden</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a field&apos;s caption: File:</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>The picture&apos;s file name</source>
        <translation>De bestandsnaam van de afbeelding</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>The size of the file</source>
        <translation>De grootte van het bestand</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Afmetingen</translation>
    </message>
    <message>
        <source>Width and height, as shown</source>
        <translation>Breedte en hoogte, zoals getoond</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Opnamedatum</translation>
    </message>
    <message>
        <source>When the picture was taken</source>
        <translation>Wanneer de afbeelding is genomen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>The camera&apos;s make and model</source>
        <translation>Merk en model van de camera</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objectief</translation>
    </message>
    <message>
        <source>The lens the picture was taken with</source>
        <translation>Het objectief waarmee de afbeelding is genomen</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichting</translation>
    </message>
    <message>
        <source>Shutter time, aperture, ISO speed and focal length</source>
        <translation>Sluitertijd, diafragma, ISO-waarde en brandpuntsafstand</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Where the picture was taken: latitude and longitude in degrees</source>
        <translation>Waar de afbeelding is genomen: breedte- en lengtegraad in graden</translation>
    </message>
    <message>
        <source>Show the position in the web browser</source>
        <translation>De positie in de webbrowser tonen</translation>
    </message>
    <message>
        <source>Show on a Map</source>
        <translation>Op een kaart tonen</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Bijschrift</translation>
    </message>
    <message>
        <source>A caption kept in the picture&apos;s file</source>
        <translation>Een bijschrift dat in het bestand van de afbeelding wordt bewaard</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Bijschrift:</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Trefwoorden</translation>
    </message>
    <message>
        <source>Keywords kept in the picture&apos;s file, separated by commas</source>
        <translation>Trefwoorden die in het bestand van de afbeelding worden bewaard, gescheiden door komma&apos;s</translation>
    </message>
    <message>
        <source>holiday, family</source>
        <translation>vakantie, familie</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Trefwoorden:</translation>
    </message>
    <message>
        <source>Write the caption and keywords into the picture&apos;s file</source>
        <translation>Het bijschrift en de trefwoorden in het bestand van de afbeelding schrijven</translation>
    </message>
    <message>
        <source>Save Caption and Keywords</source>
        <translation>Bijschrift en trefwoorden opslaan</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Genomen op %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Trefwoorden: %1</translation>
    </message>
    <message>
        <source>Save the caption and keywords you typed for &quot;%1&quot;?</source>
        <translation>Het bijschrift en de trefwoorden die u voor &quot;%1&quot; hebt getypt opslaan?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a field and its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>Choose a picture to see its details.</source>
        <translation>Kies een afbeelding om de details te zien.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Bezig met lezen...</translation>
    </message>
    <message>
        <source>Pictures of this type cannot keep a caption or keywords.</source>
        <translation>Afbeeldingen van dit type kunnen geen bijschrift of trefwoorden bevatten.</translation>
    </message>
    <message>
        <source>The file is read-only: its caption and keywords cannot be changed.</source>
        <translation>Het bestand is alleen-lezen: bijschrift en trefwoorden kunnen niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>The caption and keywords were not saved.</source>
        <translation>Het bijschrift en de trefwoorden zijn niet opgeslagen.</translation>
    </message>
    <message>
        <source>The caption and keywords of &quot;%1&quot; could not be saved: %2</source>
        <translation>Het bijschrift en de trefwoorden van &quot;%1&quot; konden niet worden opgeslagen: %2</translation>
    </message>
    <message>
        <source>Caption and keywords saved.</source>
        <translation>Bijschrift en trefwoorden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>KeepOne</name>
    <message>
        <source>%1 is gone; nothing was moved to the trash</source>
        <translation>%1 bestaat niet meer; er is niets naar de prullenbak verplaatst</translation>
    </message>
    <message>
        <source>%1: the file is gone</source>
        <translation>%1: het bestand bestaat niet meer</translation>
    </message>
</context>
<context>
    <name>KenBurns</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Rustig inzoomen</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
</context>
<context>
    <name>KeyringSecrets</name>
    <message>
        <source>The keyring did not answer in time.</source>
        <translation>De sleutelbos heeft niet op tijd geantwoord.</translation>
    </message>
</context>
<context>
    <name>LanIdentity</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot make a key pair.</source>
        <translation>Kan geen sleutelpaar maken.</translation>
    </message>
    <message>
        <source>Cannot sign the certificate.</source>
        <translation>Kan het certificaat niet ondertekenen.</translation>
    </message>
    <message>
        <source>Cannot write the certificate.</source>
        <translation>Kan het certificaat niet schrijven.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable %1 aside.</source>
        <translation>Kan het onleesbare %1 niet opzij zetten.</translation>
    </message>
    <message>
        <source>The network certificate cannot be read.</source>
        <translation>Het netwerkcertificaat kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>LibraryStatus</name>
    <message>
        <source>Picture library</source>
        <translation>Afbeeldingenbibliotheek</translation>
    </message>
    <message>
        <source>The picture library reads the pictures of its folders</source>
        <translation>De afbeeldingenbibliotheek leest de afbeeldingen in haar mappen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancel indexing</source>
        <translation>Indexeren annuleren</translation>
    </message>
    <message>
        <source>Stop reading the pictures (what was read is kept)</source>
        <translation>Stoppen met het lezen van de afbeeldingen (wat al is gelezen, blijft bewaard)</translation>
    </message>
    <message>
        <source>Writing marks: %1 of %2</source>
        <translation>Markeringen schrijven: %1 van %2</translation>
    </message>
    <message>
        <source>Looking for pictures: %1 found</source>
        <translation>Afbeeldingen zoeken: %1 gevonden</translation>
    </message>
    <message>
        <source>Indexing pictures: %1 of %2</source>
        <translation>Afbeeldingen indexeren: %1 van %2</translation>
    </message>
    <message>
        <source>Reading pictures to find duplicates: %1 of %2</source>
        <translation>Afbeeldingen lezen om duplicaten te vinden: %1 van %2</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>the words searched for, quoted</comment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1+ stars</source>
        <translation>%1+ sterren</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>gekozen</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>afgewezen</translation>
    </message>
    <message>
        <source>unmarked</source>
        <translation>ongemarkeerd</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one day to another</comment>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>with position</source>
        <translation>met positie</translation>
    </message>
    <message>
        <source>without position</source>
        <translation>zonder positie</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>label %1</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle afbeeldingen</translation>
    </message>
    <message>
        <source>%1: %2 (%3 picture)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (%3 afbeelding)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 pictures)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (%3 afbeeldingen)</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Niet geschreven: %1</translation>
    </message>
    <message>
        <source>%1 is not in the picture library: search &quot;All pictures&quot;, or add the folder to the library in Options</source>
        <translation>%1 staat niet in de afbeeldingenbibliotheek: zoek in &quot;Alle afbeeldingen&quot;, of voeg de map toe aan de bibliotheek in Opties</translation>
    </message>
    <message>
        <source>Tagging %1 picture with %2</source>
        <translation>%1 afbeelding krijgt het label %2</translation>
    </message>
    <message>
        <source>Tagging %1 pictures with %2</source>
        <translation>%1 afbeeldingen krijgen het label %2</translation>
    </message>
    <message>
        <source>Smart Album</source>
        <translation>Slim album</translation>
    </message>
    <message>
        <source>Choose what the smart album should find first: words, marks, dates, a camera or a tag.</source>
        <translation>Kies eerst wat het slimme album moet vinden: woorden, markeringen, datums, een camera of een label.</translation>
    </message>
    <message>
        <source>Save as Smart Album</source>
        <translation>Opslaan als slim album</translation>
    </message>
    <message>
        <source>Name of the smart album:</source>
        <translation>Naam van het slimme album:</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already. Replace its search?</source>
        <translation>Er bestaat al een slim album &quot;%1&quot;. De zoekopdracht ervan vervangen?</translation>
    </message>
    <message>
        <source>The smart album was not saved: %1</source>
        <translation>Het slimme album is niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>Smart album &quot;%1&quot; saved</source>
        <translation>Slim album &quot;%1&quot; opgeslagen</translation>
    </message>
    <message>
        <source>The picture library is still being opened; the search runs once it is.</source>
        <translation>De afbeeldingenbibliotheek wordt nog geopend; de zoekopdracht wordt uitgevoerd zodra dat klaar is.</translation>
    </message>
    <message>
        <source>The search could not be run: %1</source>
        <translation>De zoekopdracht kon niet worden uitgevoerd: %1</translation>
    </message>
</context>
<context>
    <name>LosslessJpeg</name>
    <message>
        <source>no turn</source>
        <translation>geen draaiing</translation>
    </message>
    <message>
        <source>a flip from left to right</source>
        <translation>een spiegeling van links naar rechts</translation>
    </message>
    <message>
        <source>a flip from top to bottom</source>
        <translation>een spiegeling van boven naar beneden</translation>
    </message>
    <message>
        <source>a flip across the diagonal</source>
        <translation>een spiegeling over de diagonaal</translation>
    </message>
    <message>
        <source>a flip across the other diagonal</source>
        <translation>een spiegeling over de andere diagonaal</translation>
    </message>
    <message>
        <source>a quarter turn clockwise</source>
        <translation>een kwartslag rechtsom</translation>
    </message>
    <message>
        <source>a half turn</source>
        <translation>een halve slag</translation>
    </message>
    <message>
        <source>a quarter turn anticlockwise</source>
        <translation>een kwartslag linksom</translation>
    </message>
    <message>
        <source>%1 pixel column at the right edge</source>
        <translation>%1 pixelkolom aan de rechterrand</translation>
    </message>
    <message>
        <source>%1 pixel columns at the right edge</source>
        <translation>%1 pixelkolommen aan de rechterrand</translation>
    </message>
    <message>
        <source>%1 pixel row at the bottom edge</source>
        <translation>%1 pixelrij aan de onderrand</translation>
    </message>
    <message>
        <source>%1 pixel rows at the bottom edge</source>
        <translation>%1 pixelrijen aan de onderrand</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, which is not a multiple of the JPEG block size (%3 x %4), so it cannot be turned without re-encoding. Trimming the %5 lets it be turned without any loss.</source>
        <translation>De afbeelding is %1 x %2 pixels, geen veelvoud van de JPEG-blokgrootte (%3 x %4), dus kan ze niet worden gedraaid zonder opnieuw te coderen. Door de %5 weg te snijden kan ze zonder verlies worden gedraaid.</translation>
    </message>
    <message>
        <source> and the </source>
        <translation> en de </translation>
    </message>
    <message>
        <source>The JPEG transformer could not be started.</source>
        <translation>De JPEG-transformator kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Not a JPEG picture.</source>
        <translation>Geen JPEG-afbeelding.</translation>
    </message>
    <message>
        <source>Not a JPEG picture: %1</source>
        <translation>Geen JPEG-afbeelding: %1</translation>
    </message>
    <message>
        <source>The picture is too large to turn.</source>
        <translation>De afbeelding is te groot om te draaien.</translation>
    </message>
    <message>
        <source>The picture could not be turned: %1</source>
        <translation>De afbeelding kon niet worden gedraaid: %1</translation>
    </message>
    <message>
        <source>The turned picture could not be read back.</source>
        <translation>De gedraaide afbeelding kon niet worden teruggelezen.</translation>
    </message>
</context>
<context>
    <name>MailArea</name>
    <message>
        <source>Mail toolbar</source>
        <translation>Werkbalk e-mail</translation>
    </message>
    <message>
        <source>Mail tools</source>
        <translation>E-mailgereedschap</translation>
    </message>
    <message>
        <source>EMail account</source>
        <translation>E-mailaccount</translation>
    </message>
    <message>
        <source>Select EMail Account to send and receive EMail</source>
        <translation>E-mailaccount kiezen om e-mail te verzenden en te ontvangen</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Setup New EMail Account</source>
        <translation>Nieuw e-mailaccount instellen</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ontvangen</translation>
    </message>
    <message>
        <source>Receive EMail for Selected EMail Account</source>
        <translation>E-mail ontvangen voor het gekozen e-mailaccount</translation>
    </message>
    <message>
        <source>New</source>
        <comment>a new EMail</comment>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Create New EMail</source>
        <translation>Nieuwe e-mail opstellen</translation>
    </message>
    <message>
        <source>New or Send</source>
        <translation>Nieuw of verzenden</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Beantwoorden</translation>
    </message>
    <message>
        <source>Reply to the EMail shown</source>
        <translation>De getoonde e-mail beantwoorden</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Doorsturen</translation>
    </message>
    <message>
        <source>Forward the EMail shown</source>
        <translation>De getoonde e-mail doorsturen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete New EMail Message</source>
        <translation>Nieuw e-mailbericht verwijderen</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Bericht verwijderen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergeven</translation>
    </message>
    <message>
        <source>View EMail</source>
        <translation>E-mail weergeven</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Download Orvane</source>
        <translation>Orvane downloaden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Stop receiving, sending or reading EMail</source>
        <translation>Stoppen met ontvangen, verzenden of lezen van e-mail</translation>
    </message>
    <message>
        <source>Cancel mail work</source>
        <translation>E-mailtaak annuleren</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>Van e-mailadres:</translation>
    </message>
    <message>
        <source>To EMail Address:</source>
        <translation>Naar e-mailadres:</translation>
    </message>
    <message>
        <source>Cc:</source>
        <translation>Cc:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Onderwerp:</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Berichten:</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Berichttekst</translation>
    </message>
    <message>
        <source>Attachments:</source>
        <translation>Bijlagen:</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Bijlagen</translation>
    </message>
    <message>
        <source>Double-click to open an attachment in the editor</source>
        <translation>Dubbelklik om een bijlage in de editor te openen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Bijlage toevoegen</translation>
    </message>
    <message>
        <source>Add File as Attachment to EMail</source>
        <translation>Bestand als bijlage aan e-mail toevoegen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Bijlage opslaan</translation>
    </message>
    <message>
        <source>Save File received as attachment to folder</source>
        <translation>Als bijlage ontvangen bestand in map opslaan</translation>
    </message>
    <message>
        <source>Delete attachment</source>
        <translation>Bijlage verwijderen</translation>
    </message>
    <message>
        <source>Delete File Attachnent from List</source>
        <translation>Bijlage uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>Message date</source>
        <translation>Berichtdatum</translation>
    </message>
    <message>
        <source>Delete message on the server</source>
        <translation>Bericht op de server verwijderen</translation>
    </message>
    <message>
        <source>Delete Selected EMail Message</source>
        <translation>Gekozen e-mailbericht verwijderen</translation>
    </message>
    <message>
        <source>Parts of the shown EMail that are not listed</source>
        <translation>Delen van de getoonde e-mail die niet in de lijst staan</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Download 32bit Orvane to Resolve 64 bit SSL Library Problem &amp; MediaPlayer Plays more MP4s etc. </source>
        <translation>Download 32-bit Orvane om het 64-bit SSL-bibliotheekprobleem op te lossen &amp; de mediaspeler speelt meer MP4&apos;s enz. af </translation>
    </message>
    <message>
        <source>Mail mode</source>
        <translation>E-mailmodus</translation>
    </message>
    <message>
        <source> - Receive Mode - </source>
        <translation> - Ontvangstmodus - </translation>
    </message>
    <message>
        <source>Mail progress</source>
        <translation>Voortgang e-mail</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the sender of a mail</comment>
        <translation>Van</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Onderwerp</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source> - Compose New - </source>
        <translation> - Nieuw opstellen - </translation>
    </message>
    <message>
        <source>There is no sender address: choose an EMail account, or set one up with SetUp.</source>
        <translation>Er is geen afzenderadres: kies een e-mailaccount of stel er een in met Instellen.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>The attachments come to %1 MB. Many mail servers refuse messages over 25 MB. Send the message anyway?</source>
        <translation>De bijlagen zijn samen %1 MB. Veel mailservers weigeren berichten boven 25 MB. Het bericht toch verzenden?</translation>
    </message>
    <message>
        <source> - Reply Message Sent - </source>
        <translation> - Antwoord verzonden - </translation>
    </message>
    <message>
        <source> - Forward Message Sent - </source>
        <translation> - Doorgestuurd bericht verzonden - </translation>
    </message>
    <message>
        <source> - New Message Sent - </source>
        <translation> - Nieuw bericht verzonden - </translation>
    </message>
    <message>
        <source> - Compose Reply - </source>
        <translation> - Antwoord opstellen - </translation>
    </message>
    <message>
        <source> - Forward Message - </source>
        <translation> - Bericht doorsturen - </translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Bijlage toevoegen</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>The Slide Show package could not be attached.</source>
        <translation>Het diavoorstellingspakket kon niet worden bijgevoegd.</translation>
    </message>
    <message>
        <source>Open or save a picture before sending it.</source>
        <translation>Open of sla een afbeelding op voordat u die verzendt.</translation>
    </message>
    <message>
        <source>This message is no longer on the server: press Receive to list the messages again.</source>
        <translation>Dit bericht staat niet meer op de server: druk op Ontvangen om de berichten opnieuw op te halen.</translation>
    </message>
    <message>
        <source>The message &quot;%1&quot;</source>
        <translation>Het bericht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The message from %1</source>
        <translation>Het bericht van %1</translation>
    </message>
    <message>
        <source>The message in row %1</source>
        <translation>Het bericht in rij %1</translation>
    </message>
    <message>
        <source>The message list is out of date (the connection to the mail server was renewed): press Receive, then choose the message again.</source>
        <translation>De berichtenlijst is verouderd (de verbinding met de mailserver is vernieuwd): druk op Ontvangen en kies het bericht opnieuw.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album just Sent to your Favorites?</source>
        <translation>Wilt u dit zojuist verzonden fotoalbum aan uw favorieten toevoegen?</translation>
    </message>
    <message>
        <source>%1 is deleted on the server at the next Receive or Send.</source>
        <translation>%1 wordt op de server verwijderd bij de volgende keer Ontvangen of Verzenden.</translation>
    </message>
</context>
<context>
    <name>MailConnection</name>
    <message>
        <source>No mail server is set for this account.</source>
        <translation>Er is geen mailserver ingesteld voor dit account.</translation>
    </message>
    <message>
        <source>No port is set for the mail server %1.</source>
        <translation>Er is geen poort ingesteld voor de mailserver %1.</translation>
    </message>
    <message>
        <source>TLS is not available on this computer, so %1 cannot be reached securely.</source>
        <translation>TLS is niet beschikbaar op deze computer, dus %1 kan niet beveiligd worden bereikt.</translation>
    </message>
    <message>
        <source>The mail server %1 did not answer within %2 seconds.</source>
        <translation>De mailserver %1 heeft niet binnen %2 seconden geantwoord.</translation>
    </message>
    <message>
        <source>Could not connect to the mail server %1: %2.</source>
        <translation>Kon geen verbinding maken met de mailserver %1: %2.</translation>
    </message>
    <message>
        <source>The connection to the mail server is closed.</source>
        <translation>De verbinding met de mailserver is gesloten.</translation>
    </message>
    <message>
        <source>The mail server %1 sent data before the secure connection began; the connection was closed.</source>
        <translation>De mailserver %1 stuurde gegevens voordat de beveiligde verbinding begon; de verbinding is gesloten.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity: %2. Nothing was sent. Check the server name, or ask the mail provider about its certificate.</source>
        <translation>De mailserver %1 kon zijn identiteit niet bewijzen: %2. Er is niets verzonden. Controleer de servernaam of vraag de e-mailprovider naar het certificaat.</translation>
    </message>
    <message>
        <source>The mail server %1 did not complete a secure connection within %2 seconds.</source>
        <translation>De mailserver %1 heeft niet binnen %2 seconden een beveiligde verbinding tot stand gebracht.</translation>
    </message>
    <message>
        <source>A secure connection to the mail server %1 failed: %2.</source>
        <translation>Een beveiligde verbinding met de mailserver %1 is mislukt: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 closed the connection.</source>
        <translation>De mailserver %1 heeft de verbinding gesloten.</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 was lost: %2.</source>
        <translation>De verbinding met de mailserver %1 is verbroken: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 sent a line longer than %2 bytes; the connection was closed.</source>
        <translation>De mailserver %1 stuurde een regel langer dan %2 bytes; de verbinding is gesloten.</translation>
    </message>
</context>
<context>
    <name>MailMessage</name>
    <message>
        <source>%1 part(s) nested more than %2 levels deep</source>
        <translation>%1 deel/delen meer dan %2 niveaus diep genest</translation>
    </message>
    <message>
        <source>%1 part(s) beyond the first %2</source>
        <translation>%1 deel/delen na de eerste %2</translation>
    </message>
    <message>
        <source>Not shown: %1 of this message.</source>
        <translation>Niet getoond: %1 van dit bericht.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>The attachment %1 cannot be read: %2.</source>
        <translation>De bijlage %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The attachment %1 is larger than %2 MB.</source>
        <translation>De bijlage %1 is groter dan %2 MB.</translation>
    </message>
</context>
<context>
    <name>MailWorker</name>
    <message>
        <source>The mail work failed.</source>
        <translation>De e-mailtaak is mislukt.</translation>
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
        <translation>De afspelende video. Spatie speelt af of pauzeert, de pijltoetsen zoeken en wijzigen het volume, dubbelklikken vult het venster</translation>
    </message>
    <message>
        <source>Photo show</source>
        <translation>Fotoshow</translation>
    </message>
    <message>
        <source>The album&apos;s photo show or the captured picture</source>
        <translation>De fotoshow van het album of de vastgelegde afbeelding</translation>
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
        <translation>Volume: bovenaan is het hardst</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Position in the playing file; drag to seek</source>
        <translation>Positie in het afgespeelde bestand; sleep om te zoeken</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Play or resume the media file</source>
        <translation>Het mediabestand afspelen of hervatten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Pause the media file</source>
        <translation>Het mediabestand pauzeren</translation>
    </message>
    <message>
        <source>Step Next</source>
        <translation>Volgende frame</translation>
    </message>
    <message>
        <source>Show the next frame</source>
        <translation>Het volgende frame tonen</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langzamer</translation>
    </message>
    <message>
        <source>Play at half speed</source>
        <translation>Op halve snelheid afspelen</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Sneller</translation>
    </message>
    <message>
        <source>Play at double speed</source>
        <translation>Op dubbele snelheid afspelen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>Capture the picture on screen</source>
        <translation>Het beeld op het scherm vastleggen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Show Video Again</source>
        <translation>Video opnieuw tonen</translation>
    </message>
    <message>
        <source>Video and music play lists</source>
        <translation>Afspeellijsten voor video en muziek</translation>
    </message>
    <message>
        <source>Select Video, Muisc or List to Play</source>
        <translation>Video, muziek of lijst kiezen om af te spelen</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Fotoalbum</translation>
    </message>
    <message>
        <source>Select Photo Album to Display with MP3 or instead of Video</source>
        <translation>Fotoalbum kiezen om bij MP3 of in plaats van video te tonen</translation>
    </message>
    <message>
        <source>Time per photo</source>
        <translation>Tijd per foto</translation>
    </message>
    <message>
        <source>Select Time for Photo to Show</source>
        <translation>Kies hoelang een foto wordt getoond</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 seconden</translation>
    </message>
    <message>
        <source>Transition between photos</source>
        <translation>Overgang tussen foto&apos;s</translation>
    </message>
    <message>
        <source>Select Transition between Photos</source>
        <translation>Overgang tussen foto&apos;s kiezen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Start Show over with new Options</source>
        <translation>Show opnieuw starten met nieuwe opties</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Voortgang overgang</translation>
    </message>
    <message>
        <source>Progress of the transition between photos</source>
        <translation>Voortgang van de overgang tussen foto&apos;s</translation>
    </message>
    <message>
        <source>Save current Multimedia File to Media Organizer</source>
        <translation>Huidig multimediabestand opslaan in de mediaordenaar</translation>
    </message>
    <message>
        <source>(passed over: %1)</source>
        <translation>(overgeslagen: %1)</translation>
    </message>
    <message numerus="yes">
        <source>(passed over %n files, the last: %1)</source>
        <translation>
            <numerusform>(%n bestand overgeslagen: %1)</numerusform>
            <numerusform>(%n bestanden overgeslagen, het laatste: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play %1 - going on with the next entry</source>
        <translation>Kan %1 niet afspelen - verder met het volgende item</translation>
    </message>
    <message>
        <source>Cannot play %1</source>
        <translation>Kan %1 niet afspelen</translation>
    </message>
    <message>
        <source>The list %1 has no files to play.</source>
        <translation>De lijst %1 bevat geen bestanden om af te spelen.</translation>
    </message>
    <message>
        <source>No file of the list %1 could be played; the last: %2</source>
        <translation>Geen enkel bestand van de lijst %1 kon worden afgespeeld; het laatste: %2</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>Kan %1 niet afspelen: het bestand is er niet.</translation>
    </message>
    <message>
        <source>Play a media file first, then add it to a play list.</source>
        <translation>Speel eerst een mediabestand af en voeg het dan aan een afspeellijst toe.</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Media toevoegen</translation>
    </message>
    <message>
        <source>Please Select a Music or Video Play List to View</source>
        <translation>Kies een muziek- of video-afspeellijst om te bekijken</translation>
    </message>
    <message>
        <source>Do you want to Add this Media File - %1 to - %2 ?</source>
        <translation>Wilt u dit mediabestand - %1 toevoegen aan - %2?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Do you want to Delete this Video - %1 from Video List - %2 ?</source>
        <translation>Wilt u deze video - %1 verwijderen uit videolijst - %2?</translation>
    </message>
    <message>
        <source>There is no picture on screen to capture.</source>
        <translation>Er is geen beeld op het scherm om vast te leggen.</translation>
    </message>
    <message>
        <source>Captured to %1</source>
        <translation>Vastgelegd in %1</translation>
    </message>
    <message>
        <source>Please Select a Photo Album to View</source>
        <translation>Kies een fotoalbum om te bekijken</translation>
    </message>
    <message>
        <source>Please Stop Video Player before starting Slide Show.</source>
        <translation>Stop de videospeler voordat u de diavoorstelling start.</translation>
    </message>
    <message>
        <source>The album %1 has no pictures to show; the music plays on its own.</source>
        <translation>Het album %1 heeft geen afbeeldingen om te tonen; de muziek speelt alleen.</translation>
    </message>
    <message>
        <source>Cannot show %1</source>
        <translation>Kan %1 niet tonen</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>Kan %1 niet tonen: %2</translation>
    </message>
</context>
<context>
    <name>MediaInput</name>
    <message>
        <source>The secure address %1 redirects to an insecure (http) address; it was not followed.</source>
        <translation>Het beveiligde adres %1 verwijst door naar een onbeveiligd (http) adres; dit is niet gevolgd.</translation>
    </message>
    <message>
        <source>The address %1 leads to the protocol &quot;%2&quot;, which the player does not open.</source>
        <translation>Het adres %1 leidt naar het protocol &quot;%2&quot;, dat de speler niet opent.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: its certificate is not trusted.</source>
        <translation>De beveiligde verbinding met %1 is mislukt: het certificaat wordt niet vertrouwd.</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>Geen bestandsnaam opgegeven</translation>
    </message>
    <message>
        <source>The address %1 uses the protocol &quot;%2&quot;, which the player does not open (only http and https).</source>
        <translation>Het adres %1 gebruikt het protocol &quot;%2&quot;, dat de speler niet opent (alleen http en https).</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Bestand niet gevonden: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Kan bestand niet lezen: %1</translation>
    </message>
    <message>
        <source>The file is empty: %1</source>
        <translation>Het bestand is leeg: %1</translation>
    </message>
    <message>
        <source>Option is not key=value: %1</source>
        <translation>Optie is niet sleutel=waarde: %1</translation>
    </message>
    <message>
        <source>Opening was cancelled or timed out: %1</source>
        <translation>Openen is geannuleerd of verlopen: %1</translation>
    </message>
    <message>
        <source>Not a media file: %1 (%2)</source>
        <translation>Geen mediabestand: %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>Not a media file: %1</source>
        <translation>Geen mediabestand: %1</translation>
    </message>
    <message>
        <source>Not a media file (no stream information): %1</source>
        <translation>Geen mediabestand (geen stroominformatie): %1</translation>
    </message>
    <message>
        <source>Not a media file (no sound or picture): %1</source>
        <translation>Geen mediabestand (geen geluid of beeld): %1</translation>
    </message>
</context>
<context>
    <name>MediaModuleLoader</name>
    <message>
        <source>Video and sound files cannot be played or written: the module %1</source>
        <translation>Video- en geluidsbestanden kunnen niet worden afgespeeld of geschreven: de module %1</translation>
    </message>
</context>
<context>
    <name>MergeSubTab</name>
    <message>
        <source>Open</source>
        <comment>verb: open a picture</comment>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open Photo to Merge with current Photo</source>
        <translation>Foto openen om met de huidige foto samen te voegen</translation>
    </message>
    <message>
        <source>Merge area</source>
        <translation>Samenvoeggebied</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Select Area to Merge</source>
        <translation>Gebied om samen te voegen kiezen</translation>
    </message>
    <message>
        <source>Activate Area on Photo to Select for Merge</source>
        <translation>Gebied op foto kiezen om samen te voegen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Merge with Photo</source>
        <translation>Met foto samenvoegen</translation>
    </message>
    <message>
        <source>Activate Merge with Photo</source>
        <translation>Samenvoegen met foto inschakelen</translation>
    </message>
    <message>
        <source>Merge source</source>
        <translation>Samenvoegbron</translation>
    </message>
    <message>
        <source>Open Pictures To Merge with Picture Above</source>
        <translation>Afbeeldingen openen om met de afbeelding hierboven samen te voegen</translation>
    </message>
    <message>
        <source>Bitmap Format Files | *.bmp;|Icon Files| *.ico;|Jpg Files| *.jpg;|Jpeg Files| *.jpeg;|Portable Network Graphics Format Files| *.png;|Graphic Interchange Format Files| *.gif;|TIFF Format Files| *.tif;|Windows Media Format Files| *.wmf;|All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</source>
        <comment>file dialog rows: translate the names only, keep every | and pattern</comment>
        <translation>Bitmapbestanden | *.bmp;|Pictogrambestanden| *.ico;|Jpg-bestanden| *.jpg;|Jpeg-bestanden| *.jpeg;|Portable Network Graphics-bestanden| *.png;|Graphics Interchange Format-bestanden| *.gif;|TIFF-bestanden| *.tif;|Windows Media Format-bestanden| *.wmf;|Alle bestanden | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>the format cannot be written</source>
        <translation>het formaat kan niet worden geschreven</translation>
    </message>
    <message>
        <source>the colour profile</source>
        <translation>het kleurprofiel</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>The file&apos;s format</source>
        <translation>Het formaat van het bestand</translation>
    </message>
    <message>
        <source>An %1 file</source>
        <comment>before a vowel</comment>
        <translation>Een %1-bestand</translation>
    </message>
    <message>
        <source>A %1 file</source>
        <translation>Een %1-bestand</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; they were left out.</source>
        <translation>%1 kan %2 niet bevatten; deze zijn weggelaten.</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; it was left out.</source>
        <translation>%1 kan %2 niet bevatten; dit is weggelaten.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 were too large to carry over.</source>
        <translation>De %1 van de afbeelding waren te groot om over te nemen.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 was too large to carry over.</source>
        <translation>De %1 van de afbeelding was te groot om over te nemen.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet schrijven: %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The file is too large to change its caption.</source>
        <translation>Het bestand is te groot om het bijschrift te wijzigen.</translation>
    </message>
    <message>
        <source>The file is not a picture that can hold a caption.</source>
        <translation>Het bestand is geen afbeelding die een bijschrift kan bevatten.</translation>
    </message>
    <message>
        <source>Pictures of this type cannot hold a caption or keywords.</source>
        <translation>Afbeeldingen van dit type kunnen geen bijschrift of trefwoorden bevatten.</translation>
    </message>
    <message>
        <source>The caption could not be written.</source>
        <translation>Het bijschrift kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>The caption could not be written: %1</source>
        <translation>Het bijschrift kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>The caption could not be written: out of memory.</source>
        <translation>Het bijschrift kon niet worden geschreven: onvoldoende geheugen.</translation>
    </message>
</context>
<context>
    <name>MotionEditor</name>
    <message>
        <source>Ken Burns rectangles</source>
        <translation>Ken Burns-rechthoeken</translation>
    </message>
    <message>
        <source>%1 % wide at %2 %, %3 %</source>
        <translation>%1 % breed op %2 %, %3 %</translation>
    </message>
    <message>
        <source>Where the view starts (solid, %1) and ends (dashed, %2) on the picture. Drag a rectangle to move it, its lower right corner to resize it; Space picks the other one, the arrow keys move the picked one, Shift with the arrow keys resizes it. Now picked: %3.</source>
        <translation>Waar de weergave begint (doorgetrokken, %1) en eindigt (gestreept, %2) op de afbeelding. Sleep een rechthoek om die te verplaatsen, de hoek rechtsonder om het formaat te wijzigen; Spatie kiest de andere, de pijltoetsen verplaatsen de gekozen rechthoek, Shift met de pijltoetsen wijzigt het formaat. Nu gekozen: %3.</translation>
    </message>
    <message>
        <source>end</source>
        <comment>the rectangle where the view ends</comment>
        <translation>eind</translation>
    </message>
    <message>
        <source>start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>begin</translation>
    </message>
    <message>
        <source>Select a picture of the show</source>
        <translation>Kies een afbeelding van de show</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>Begin</translation>
    </message>
    <message>
        <source>End</source>
        <comment>the rectangle where the view ends</comment>
        <translation>Eind</translation>
    </message>
</context>
<context>
    <name>OAuth2Session</name>
    <message>
        <source>%1 gave no access token.</source>
        <translation>%1 gaf geen toegangstoken.</translation>
    </message>
    <message>
        <source>%1 did not accept the sign-in: %2</source>
        <translation>%1 heeft de aanmelding niet geaccepteerd: %2</translation>
    </message>
    <message>
        <source>Not signed in to %1.</source>
        <translation>Niet aangemeld bij %1.</translation>
    </message>
</context>
<context>
    <name>OptionsStore</name>
    <message>
        <source>its fields are not those of the options table</source>
        <translation>de velden komen niet overeen met die van de optietabel</translation>
    </message>
    <message>
        <source>Orvane Options</source>
        <translation>Orvane-opties</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default options and does not change the file.</source>
        <translation>Het optiebestand &quot;%1&quot; kan niet worden gelezen (%2) en kan niet opzij worden gezet. Orvane gebruikt de standaardopties en wijzigt het bestand niet.</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts with the default options.</source>
        <translation>Het optiebestand &quot;%1&quot; kan niet worden gelezen (%2). Het is bewaard als &quot;%3&quot; en Orvane start met de standaardopties.</translation>
    </message>
    <message>
        <source>The options cannot be saved: the file &quot;%1&quot; cannot be read and cannot be moved aside.</source>
        <translation>De opties kunnen niet worden opgeslagen: het bestand &quot;%1&quot; kan niet worden gelezen en niet opzij worden gezet.</translation>
    </message>
</context>
<context>
    <name>OrganizeArea</name>
    <message>
        <source>Albums and play lists</source>
        <translation>Albums en afspeellijsten</translation>
    </message>
    <message>
        <source>Photo albums, video play lists and music play lists; double click to open, Delete to remove, drop files on a list to add them</source>
        <translation>Fotoalbums, video-afspeellijsten en muziekafspeellijsten; dubbelklik om te openen, Del om te verwijderen, zet bestanden op een lijst neer om ze toe te voegen</translation>
    </message>
    <message>
        <source>Pictures of the album</source>
        <translation>Afbeeldingen van het album</translation>
    </message>
    <message>
        <source>The pictures of the current photo album; double click to edit one</source>
        <translation>De afbeeldingen van het huidige fotoalbum; dubbelklik om er een te bewerken</translation>
    </message>
    <message>
        <source>Details of the album or entry</source>
        <translation>Details van het album of item</translation>
    </message>
    <message>
        <source>Enter Photo Album or Photo Name</source>
        <translation>Naam van fotoalbum of foto invoeren</translation>
    </message>
    <message>
        <source>Enter Name of Photo Album</source>
        <translation>Naam van fotoalbum invoeren</translation>
    </message>
    <message>
        <source>Photo Album Description or Photo Description</source>
        <translation>Beschrijving van fotoalbum of foto</translation>
    </message>
    <message>
        <source>Enter Description of Photo Album</source>
        <translation>Beschrijving van fotoalbum invoeren</translation>
    </message>
    <message>
        <source>Photo Album Icon Location or Photo File Location</source>
        <translation>Locatie van albumpictogram of fotobestand</translation>
    </message>
    <message>
        <source>Select location of Icon to show for Photo Album, Video Play List or Music Play List - Double Click to Locate</source>
        <translation>Kies de locatie van het pictogram voor het fotoalbum, de video-afspeellijst of de muziekafspeellijst - dubbelklik om te zoeken</translation>
    </message>
    <message>
        <source>Photo Album or Photo Search Word</source>
        <translation>Zoekwoord voor fotoalbum of foto</translation>
    </message>
    <message>
        <source>Enter Search word for Photo or Album</source>
        <translation>Zoekwoord voor foto of album invoeren</translation>
    </message>
    <message>
        <source>Photo Album or Photo File Comments</source>
        <translation>Opmerkingen bij fotoalbum of fotobestand</translation>
    </message>
    <message>
        <source>Enter Comments for Photo or Album</source>
        <translation>Opmerkingen voor foto of album invoeren</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <source>Set Priority</source>
        <translation>Prioriteit instellen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Groep kiezen</translation>
    </message>
    <message>
        <source>Select Photo Album or Play Lists for Files</source>
        <translation>Fotoalbum of afspeellijsten voor bestanden kiezen</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Add New Photo Album or Play List</source>
        <translation>Nieuw fotoalbum of nieuwe afspeellijst toevoegen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save Photo Album or Play List</source>
        <translation>Fotoalbum of afspeellijst opslaan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete Photo or File from Album or Play List</source>
        <translation>Foto of bestand uit album of afspeellijst verwijderen</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Media toevoegen</translation>
    </message>
    <message>
        <source>Add Files to Photo Album or Play List</source>
        <translation>Bestanden aan fotoalbum of afspeellijst toevoegen</translation>
    </message>
    <message>
        <source>View Photo</source>
        <translation>Foto bekijken</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Beschrijving bewerken</translation>
    </message>
    <message>
        <source>Move to Album...</source>
        <translation>Naar album verplaatsen...</translation>
    </message>
    <message>
        <source>Copy to Album...</source>
        <translation>Naar album kopiëren...</translation>
    </message>
    <message>
        <source>Move the selected picture into another photo album</source>
        <translation>De gekozen afbeelding naar een ander fotoalbum verplaatsen</translation>
    </message>
    <message>
        <source>Put the selected picture into another photo album as well</source>
        <translation>De gekozen afbeelding ook in een ander fotoalbum zetten</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sorteren op naam</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Sorteren op locatie</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Sorteren op datum toegevoegd</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Sorteren op bestandstype</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Save current Media Organizer Information</source>
        <translation>Huidige gegevens van de mediaordenaar opslaan</translation>
    </message>
    <message>
        <source>Enter %1 Comments Here</source>
        <translation>Voer hier opmerkingen voor %1 in</translation>
    </message>
    <message>
        <source>Enter Comments Here</source>
        <translation>Voer hier opmerkingen in</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>Kan %1 niet afspelen: het bestand is er niet.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Afbeelding openen</translation>
    </message>
    <message>
        <source>Add to Album</source>
        <translation>Aan album toevoegen</translation>
    </message>
    <message>
        <source>You must Enter a Photo Album Name and Description before saving.</source>
        <translation>U moet een naam en beschrijving voor het fotoalbum invoeren voordat u opslaat.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Ordenaar</translation>
    </message>
    <message>
        <source>Nmae already used.</source>
        <translation>Naam is al in gebruik.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>title of the file window</comment>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo Album - %1 ?</source>
        <translation>Wilt u dit fotoalbum - %1 verwijderen?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo - %1 from Photo Album %2 ?</source>
        <translation>Wilt u deze foto - %1 uit fotoalbum %2 verwijderen?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Favorite Records ?</source>
        <translation>Wilt u alle favorieten verwijderen?</translation>
    </message>
    <message>
        <source>You must Select Video Play List, Music to Music Play List or Photo Albums.</source>
        <translation>U moet een video-afspeellijst, muziekafspeellijst of fotoalbum kiezen.</translation>
    </message>
    <message>
        <source>You must can only Add Videos to Video Play Lists, Music to Music Play Lists and Photos to Photo Albums.

%1 was not added.</source>
        <translation>U kunt alleen video&apos;s aan video-afspeellijsten, muziek aan muziekafspeellijsten en foto&apos;s aan fotoalbums toevoegen.

%1 is niet toegevoegd.</translation>
    </message>
    <message>
        <source>%1 was not added: there is no such file (%2).</source>
        <translation>%1 is niet toegevoegd: dat bestand bestaat niet (%2).</translation>
    </message>
    <message>
        <source>Select a picture of a photo album first</source>
        <translation>Kies eerst een afbeelding van een fotoalbum</translation>
    </message>
    <message>
        <source>There is no other photo album to copy %1 to</source>
        <translation>Er is geen ander fotoalbum om %1 naartoe te kopiëren</translation>
    </message>
    <message>
        <source>There is no other photo album to move %1 to</source>
        <translation>Er is geen ander fotoalbum om %1 naartoe te verplaatsen</translation>
    </message>
    <message>
        <source>Copy to Album</source>
        <translation>Naar album kopiëren</translation>
    </message>
    <message>
        <source>Move to Album</source>
        <translation>Naar album verplaatsen</translation>
    </message>
    <message>
        <source>Copy %1 from %2 to the album:</source>
        <translation>%1 uit %2 kopiëren naar het album:</translation>
    </message>
    <message>
        <source>Move %1 from %2 to the album:</source>
        <translation>%1 uit %2 verplaatsen naar het album:</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>%1 gekopieerd naar %2</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>%1 verplaatst naar %2</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n pictures to %1</source>
        <translation>
            <numerusform>%n afbeelding gekopieerd naar %1</numerusform>
            <numerusform>%n afbeeldingen gekopieerd naar %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n pictures to %1</source>
        <translation>
            <numerusform>%n afbeelding verplaatst naar %1</numerusform>
            <numerusform>%n afbeeldingen verplaatst naar %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is already in %2: not added twice</source>
        <translation>%1 staat al in %2: niet twee keer toegevoegd</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures are already in %1: not added twice</source>
        <translation>
            <numerusform>%n afbeelding staat al in %1: niet twee keer toegevoegd</numerusform>
            <numerusform>%n afbeeldingen staan al in %1: niet twee keer toegevoegd</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is of another kind than %2 holds: left where it was</source>
        <translation>%1 is van een ander soort dan %2 bevat: op zijn plaats gelaten</translation>
    </message>
    <message numerus="yes">
        <source>%n files are of another kind than %1 holds: left where they were</source>
        <translation>
            <numerusform>%n bestand is van een ander soort dan %1 bevat: op zijn plaats gelaten</numerusform>
            <numerusform>%n bestanden zijn van een ander soort dan %1 bevat: op hun plaats gelaten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in %2 already</source>
        <translation>%1 staat al in %2</translation>
    </message>
</context>
<context>
    <name>OrganizerStore</name>
    <message>
        <source>01 - Marked Delete</source>
        <translation>01 - Gemarkeerd voor verwijderen</translation>
    </message>
    <message>
        <source>02 - Lowest Priority</source>
        <translation>02 - Laagste prioriteit</translation>
    </message>
    <message>
        <source>03 - Low Priority</source>
        <translation>03 - Lage prioriteit</translation>
    </message>
    <message>
        <source>04 - Will Keep</source>
        <translation>04 - Bewaren</translation>
    </message>
    <message>
        <source>05 - Medium Priority</source>
        <translation>05 - Gemiddelde prioriteit</translation>
    </message>
    <message>
        <source>06-  Better than Average</source>
        <translation>06 - Beter dan gemiddeld</translation>
    </message>
    <message>
        <source>07 - Valuable</source>
        <translation>07 - Waardevol</translation>
    </message>
    <message>
        <source>08 - Very Valuable</source>
        <translation>08 - Zeer waardevol</translation>
    </message>
    <message>
        <source>09 - Important</source>
        <translation>09 - Belangrijk</translation>
    </message>
    <message>
        <source>10 - Very Important</source>
        <translation>10 - Zeer belangrijk</translation>
    </message>
    <message>
        <source>The album table is full: %1 can hold at most %2 MB, and this change would pass that. Nothing was added or changed; everything already stored is kept. Delete albums or entries that are no longer needed to make room.</source>
        <translation>De albumtabel is vol: %1 kan maximaal %2 MB bevatten en deze wijziging zou dat overschrijden. Er is niets toegevoegd of gewijzigd; alles wat al was opgeslagen, blijft bewaard. Verwijder albums of items die niet meer nodig zijn om ruimte te maken.</translation>
    </message>
    <message>
        <source>the album table</source>
        <translation>de albumtabel</translation>
    </message>
</context>
<context>
    <name>OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>OrvaneStyle</name>
    <message>
        <source>More tools</source>
        <translation>Meer gereedschap</translation>
    </message>
    <message>
        <source>Shows the toolbar&apos;s buttons that do not fit in the window</source>
        <translation>Toont de knoppen van de werkbalk die niet in het venster passen</translation>
    </message>
</context>
<context>
    <name>OrvaneTool</name>
    <message>
        <source>usage: orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</source>
        <translation>gebruik: orvane-tool album html MAP UITMAP [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip BESTAND]</translation>
    </message>
    <message>
        <source>orvane-tool album html: --style is classic or modern</source>
        <translation>orvane-tool album html: --style is classic of modern</translation>
    </message>
    <message>
        <source>orvane-tool album html: --per-page needs a number above 0</source>
        <translation>orvane-tool album html: --per-page vereist een getal groter dan 0</translation>
    </message>
    <message>
        <source>orvane-tool album html: unknown option %1</source>
        <translation>orvane-tool album html: onbekende optie %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no folder %1</source>
        <translation>orvane-tool album html: geen map %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no pictures in %1</source>
        <translation>orvane-tool album html: geen afbeeldingen in %1</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>afbeeldingen</translation>
    </message>
    <message>
        <source>thumbnails</source>
        <translation>miniaturen</translation>
    </message>
    <message>
        <source>orvane-tool album html: %1</source>
        <translation>orvane-tool album html: %1</translation>
    </message>
    <message>
        <source>%1 pictures, %2 in the album: %3</source>
        <translation>%1 afbeeldingen, %2 in het album: %3</translation>
    </message>
    <message>
        <source>%1 pictures, %2 thumbnails, %3 pages (%4 x %5 a page): %6</source>
        <translation>%1 afbeeldingen, %2 miniaturen, %3 pagina&apos;s (%4 x %5 per pagina): %6</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>niet leesbaar: %1</translation>
    </message>
    <message>
        <source>zip: %1</source>
        <translation>zip: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool album add [--root DIR] ALBUM FILE...</source>
        <translation>gebruik: orvane-tool album add [--root MAP] ALBUM BESTAND...</translation>
    </message>
    <message>
        <source>usage: orvane-tool album list [--root DIR] [ALBUM]</source>
        <translation>gebruik: orvane-tool album list [--root MAP] [ALBUM]</translation>
    </message>
    <message>
        <source>orvane-tool album %1: unknown option %2</source>
        <translation>orvane-tool album %1: onbekende optie %2</translation>
    </message>
    <message>
        <source>orvane-tool album list: no albums in %1</source>
        <translation>orvane-tool album list: geen albums in %1</translation>
    </message>
    <message>
        <source>orvane-tool album add: cannot make the folder %1</source>
        <translation>orvane-tool album add: kan de map %1 niet aanmaken</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2 cannot be read: %3</source>
        <translation>orvane-tool album %1: %2 kan niet worden gelezen: %3</translation>
    </message>
    <message>
        <source>not a file, not added: %1</source>
        <translation>geen bestand, niet toegevoegd: %1</translation>
    </message>
    <message>
        <source>already in %1: %2</source>
        <translation>al in %1: %2</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 toegevoegd aan %2</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2</source>
        <translation>orvane-tool album %1: %2</translation>
    </message>
    <message>
        <source>       orvane-tool album list [--root DIR] [ALBUM] | album add [--root DIR] ALBUM FILE...</source>
        <translation>       orvane-tool album list [--root MAP] [ALBUM] | album add [--root MAP] ALBUM BESTAND...</translation>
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
        <translation>album html MAP UITMAP [--style classic|modern] [--per-page N] [--title T] [--description D]
           [--web] [--zip BESTAND]
    HTML-album van de afbeeldingen in MAP: UITMAP/index.htm en verdere pagina&apos;s, miniaturen in
    UITMAP/QLRZ_ThumbNails; hoogstens N afbeeldingen per pagina (standaard 30); --web koppelt de
    afbeeldingen op naam in plaats van hun plaats op deze computer. --style modern: één pagina
    UITMAP/index.htm met een raster dat op elk scherm past en een schermvullende weergave, miniaturen,
    kopieën op schermformaat (en met --web de afbeeldingen) in UITMAP/index_album
  album list [--root MAP] [ALBUM]
    de fotoalbums van de hoofdmap MAP (standaard de huidige map), of de afbeeldingen
    van een album, één per regel
  album add [--root MAP] ALBUM BESTAND...
    de bestanden worden toegevoegd aan het fotoalbum ALBUM (dat wordt gemaakt als het er niet is); een draaiende Orvane
    op die hoofdmap toont ze meteen</translation>
    </message>
    <message>
        <source>filter apply: --target needs a file</source>
        <translation>filter apply: --target vereist een bestand</translation>
    </message>
    <message>
        <source>filter apply: --repeat needs a count from 1 to 100000</source>
        <translation>filter apply: --repeat vereist een aantal van 1 tot 100000</translation>
    </message>
    <message>
        <source>filter apply: unknown option %1</source>
        <translation>filter apply: onbekende optie %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]</source>
        <translation>gebruik: orvane-tool filter apply NAAM IN UIT [PARAM=WAARDE ...] [--target BESTAND] [--repeat N]</translation>
    </message>
    <message>
        <source>filter apply: unknown filter &apos;%1&apos; (see &apos;orvane-tool filter list&apos;)</source>
        <translation>filter apply: onbekend filter &apos;%1&apos; (zie &apos;orvane-tool filter list&apos;)</translation>
    </message>
    <message>
        <source>filter apply: cannot read picture &apos;%1&apos;</source>
        <translation>filter apply: kan afbeelding &apos;%1&apos; niet lezen</translation>
    </message>
    <message>
        <source>filter apply: %1 has no parameter &apos;%2&apos;</source>
        <translation>filter apply: %1 heeft geen parameter &apos;%2&apos;</translation>
    </message>
    <message>
        <source>filter apply: bad value &apos;%1&apos; for %2 parameter %3</source>
        <translation>filter apply: ongeldige waarde &apos;%1&apos; voor %2 parameter %3</translation>
    </message>
    <message>
        <source>filter apply: the filter gave no picture</source>
        <translation>filter apply: het filter gaf geen afbeelding</translation>
    </message>
    <message>
        <source>filter apply: cannot write &apos;%1&apos;: %2</source>
        <translation>filter apply: kan &apos;%1&apos; niet schrijven: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]
  PARAM=VALUE: a number, &quot;x,y&quot; for a point, &quot;#AARRGGBB&quot; for a colour, a file for a picture
  --repeat N: runs the filter N times and prints the time of those runs alone
              (reading and writing the pictures left out): filter: median X ms, max Y ms</source>
        <translation>gebruik: orvane-tool filter list | filter apply NAAM IN UIT [PARAM=WAARDE ...] [--target BESTAND] [--repeat N]
  PARAM=WAARDE: een getal, &quot;x,y&quot; voor een punt, &quot;#AARRGGBB&quot; voor een kleur, een bestand voor een afbeelding
  --repeat N: voert het filter N keer uit en toont alleen de tijd van die uitvoeringen
              (zonder lezen en schrijven van de afbeeldingen): filter: mediaan X ms, max Y ms</translation>
    </message>
    <message>
        <source>filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   filter catalogue (JSON)
  and runs; --repeat times N runs of the filter alone</source>
        <translation>filter list | filter apply NAAM IN UIT [PARAM=WAARDE ...] [--target BESTAND] [--repeat N]   filtercatalogus (JSON)
  en uitvoeringen; --repeat meet N uitvoeringen van alleen het filter</translation>
    </message>
    <message>
        <source>orvane-tool image info: %1: %2</source>
        <translation>orvane-tool image info: %1: %2</translation>
    </message>
    <message>
        <source>file: %1</source>
        <translation>bestand: %1</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>formaat: %1</translation>
    </message>
    <message>
        <source>size: %1 x %2</source>
        <translation>grootte: %1 x %2</translation>
    </message>
    <message>
        <source>decoded: %1 x %2%3%4</source>
        <translation>gedecodeerd: %1 x %2%3%4</translation>
    </message>
    <message>
        <source>, with alpha</source>
        <translation>, met alfa</translation>
    </message>
    <message>
        <source>decoded: no (%1)</source>
        <translation>gedecodeerd: nee (%1)</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2</source>
        <translation>orvane-tool image convert: %1: %2</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>de bestandsnaam heeft geen extensie</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>geen codec schrijft de extensie %1</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2; %3 holds the part that was read</source>
        <translation>orvane-tool image convert: %1: %2; %3 bevat het deel dat is gelezen</translation>
    </message>
    <message>
        <source>orvane-tool image convert: the quality is a number from 1 to 100</source>
        <translation>orvane-tool image convert: de kwaliteit is een getal van 1 tot 100</translation>
    </message>
    <message>
        <source>reads: %1</source>
        <translation>leest: %1</translation>
    </message>
    <message>
        <source>writes: %1</source>
        <translation>schrijft: %1</translation>
    </message>
    <message>
        <source>default quality: %1</source>
        <translation>standaardkwaliteit: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</source>
        <translation>gebruik: orvane-tool image info BESTAND | convert [--quality 1..100] IN UIT | formats</translation>
    </message>
    <message>
        <source>image info FILE        format and size of a picture
  image convert [--quality Q] IN OUT
                         write IN in the format of OUT&apos;s extension (Q 1..100 for
                         WebP, AVIF, HEIC, JPEG XL; their default otherwise)
  image formats          extensions read and written
                         exit status 3: the picture is damaged and only a part of it was read</source>
        <translation>image info BESTAND     formaat en grootte van een afbeelding
  image convert [--quality Q] IN UIT
                         schrijft IN in het formaat van de extensie van UIT (Q 1..100 voor
                         WebP, AVIF, HEIC, JPEG XL; anders hun standaard)
  image formats          extensies die worden gelezen en geschreven
                         afsluitstatus 3: de afbeelding is beschadigd en slechts een deel is gelezen</translation>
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
        <translation>gebruik: orvane-tool import --from BRON --to MAP [--folders SJABLOON] [--names SJABLOON]
                          [--all] [--delete-after] [--root MAP] [--list]
  BRON       een map (geheugenkaart, telefoon), usb: (de eerste gevonden camera),
             of een libgphoto2-poort zoals usb:001,004 of disk:MAP
  --folders  mappen onder MAP, standaard {yyyy}/{yyyy-MM-dd}
  --names    bestandsnamen, standaard {name}; velden {date} {time} {name} {camera} {folder}
             en datumdelen zoals {yyyy} {MM} {dd} {HH} {mm} {ss}
  --all      ook eerder geïmporteerde bestanden
  --delete-after  elk bestand van het apparaat verwijderen zodra de kopie is gecontroleerd
  --list     alleen de bestanden tonen, nieuwste eerst (* eerder geïmporteerd)</translation>
    </message>
    <message>
        <source>orvane-tool import: %1</source>
        <translation>orvane-tool import: %1</translation>
    </message>
    <message>
        <source>%1 files on %2, %3 new</source>
        <translation>%1 bestanden op %2, %3 nieuw</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 vereist een waarde</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>onbekend argument %1</translation>
    </message>
    <message>
        <source>--from is missing</source>
        <translation>--from ontbreekt</translation>
    </message>
    <message>
        <source>--to is missing</source>
        <translation>--to ontbreekt</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot;: %2</source>
        <translation>het sjabloon &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source> (pair)</source>
        <comment>a raw file and its JPEG</comment>
        <translation> (paar)</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1 van %2 bestanden, %3 van %4</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, nog %1 s</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>mislukt: %1</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>niet verwijderd: %1</translation>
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
        <translation>gebruik: orvane-tool library index [--root MAP] MAP...
       orvane-tool library rescan [--root MAP]
       orvane-tool library search [--root MAP] [WOORDEN...] [--rating N] [--label L] [--pick|--reject]
                                  [--from DATUM] [--to DATUM] [--camera TEKST] [--format F] [--tag T]
                                  [--folder MAP] [--with-position|--without-position]
       orvane-tool library set [--root MAP] [--rating N] [--label L] [--pick|--reject|--unpick]
                               [--keywords a,b,Places/France/Paris] [--add-keywords LIJST]
                               [--remove-keywords LIJST] [--caption TEKST] BESTAND...
       orvane-tool library tags [--root MAP]
       orvane-tool library rebuild [--root MAP]
       orvane-tool library duplicates [--root MAP] [--similar N] [MAP...]</translation>
    </message>
    <message>
        <source>orvane-tool library: %1</source>
        <translation>orvane-tool library: %1</translation>
    </message>
    <message>
        <source>%1 files: %2 added, %3 updated, %4 unchanged, %5 moved, %6 removed, %7 unreadable</source>
        <translation>%1 bestanden: %2 toegevoegd, %3 bijgewerkt, %4 ongewijzigd, %5 verplaatst, %6 verwijderd, %7 onleesbaar</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... en nog %1</translation>
    </message>
    <message>
        <source>looking: %1 files</source>
        <translation>zoeken: %1 bestanden</translation>
    </message>
    <message>
        <source>reading: %1 of %2</source>
        <translation>lezen: %1 van %2</translation>
    </message>
    <message>
        <source>--rating takes %1 to 5</source>
        <translation>--rating neemt %1 tot 5</translation>
    </message>
    <message>
        <source>unknown colour label &quot;%1&quot; (%2, none)</source>
        <translation>onbekend kleurlabel &quot;%1&quot; (%2, none)</translation>
    </message>
    <message>
        <source>%1 takes a date such as 2023-05-01, 2023-05 or 2023, not &quot;%2&quot;</source>
        <translation>%1 neemt een datum zoals 2023-05-01, 2023-05 of 2023, niet &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--similar takes a distance from 0 (identical) to %1 (similar), not &quot;%2&quot;</source>
        <translation>--similar neemt een afstand van 0 (identiek) tot %1 (vergelijkbaar), niet &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>%1 belongs to search</source>
        <translation>%1 hoort bij search</translation>
    </message>
    <message>
        <source>%1 belongs to set</source>
        <translation>%1 hoort bij set</translation>
    </message>
    <message>
        <source>%1 belongs to duplicates</source>
        <translation>%1 hoort bij duplicates</translation>
    </message>
    <message>
        <source>%1 belongs to search and set</source>
        <translation>%1 hoort bij search en set</translation>
    </message>
    <message>
        <source>index needs a folder</source>
        <translation>index vereist een map</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <translation>geen map: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 neemt geen argumenten</translation>
    </message>
    <message>
        <source>tags takes no arguments</source>
        <translation>tags neemt geen argumenten</translation>
    </message>
    <message>
        <source>set needs a file</source>
        <translation>set vereist een bestand</translation>
    </message>
    <message>
        <source>set needs a mark to set</source>
        <translation>set vereist een markering om in te stellen</translation>
    </message>
    <message>
        <source>not a file: %1</source>
        <translation>geen bestand: %1</translation>
    </message>
    <message>
        <source>into the sidecar: %1</source>
        <translation>in het sidecarbestand: %1</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>niet geschreven: %1</translation>
    </message>
    <message>
        <source>comparing: %1 of %2</source>
        <translation>vergelijken: %1 van %2</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>onbekende opdracht %1</translation>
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
        <translation>library index [--root MAP] MAP...
    neemt de mappen op in de fotocatalogus van de hoofdmap MAP (standaard de huidige
    map) en leest de nieuwe of gewijzigde afbeeldingen en video&apos;s; toont de totalen
  library rescan [--root MAP] | library rebuild [--root MAP]
    leest de opgenomen mappen opnieuw; rebuild gooit eerst de catalogus weg (de markeringen staan
    in de bestanden)
  library search [--root MAP] [WOORDEN...] [--rating N] [--label L] [--pick|--reject] [--from DATUM]
                 [--to DATUM] [--camera TEKST] [--format F] [--tag T] [--folder MAP]
    de gecatalogiseerde bestanden die overeenkomen, één pad per regel; elk woord komt overeen met het begin van een woord
    van de naam, het bijschrift, de trefwoorden, camera- of albumnamen; --rating N: minstens N sterren
  library set [--root MAP] [--rating N] [--label L] [--pick|--reject|--unpick]
              [--keywords a,b,Places/France/Paris] [--caption TEKST] BESTAND...
    schrijft de markeringen in de XMP van de bestanden (een sidecar BESTAND.xmp als een bestand ze niet kan bevatten)
  library tags [--root MAP]
    de labels met het aantal afbeeldingen onder elk
  library duplicates [--root MAP] [--similar N] [MAP...]
    de groepen kopieën onder de afbeeldingen van de mappen (eerst geïndexeerd en opgenomen; alle opgenomen
    mappen als er geen is opgegeven): één pad per regel, de voorgestelde te bewaren eerst, een lege regel
    tussen groepen. Zonder --similar alleen byte-identieke bestanden (helemaal vergeleken); --similar N
    groepeert ook afbeeldingen waarvan de vingerafdrukken in hoogstens N van 64 bits verschillen (0 tot 20; 4: dezelfde
    afbeelding in een ander formaat of andere grootte, 10: ook opnieuw gecomprimeerd, iets bijgesneden of
    lichter gemaakt, 16: vergelijkbaar)</translation>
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
        <translation>mail send --server HOST --port N --from ADRES --to ADRESSEN [--cc ADRESSEN]
            [--subject TEKST] [--body TEKST | --body-file BESTAND] [--attach BESTAND]...
            [--user NAAM | --no-login] [--ca BESTAND] [--tls-port N] [--timeout SECONDEN]
            [--allow-plain-login]
                      een bericht verzenden via een SMTP-server (465: meteen TLS;
                      andere poorten: STARTTLS als de server dat aanbiedt)
  mail list --server HOST --port N --user NAAM [--last N] [--ca BESTAND] [--tls-port N]
            [--timeout SECONDEN] [--allow-plain-login]
                      de nieuwste berichten van een POP3-postvak: nummer, datum, afzender,
                      onderwerp (995: meteen TLS; andere poorten: STLS als dat wordt aangeboden)
                      Wachtwoorden worden gelezen uit de eerste regel van de standaardinvoer.
                      --ca BESTAND vertrouwt die CA naast die van het systeem; --tls-port N
                      behandelt poort N als TLS-poort in plaats van 465 of 995.
                      Een server die geen TLS aanbiedt, krijgt geen wachtwoord tenzij
                      --allow-plain-login is opgegeven.</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 vereist een getal, niet &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--server and --port (1 to 65535) are needed</source>
        <translation>--server en --port (1 tot 65535) zijn vereist</translation>
    </message>
    <message>
        <source>--timeout must be positive and --last not negative</source>
        <translation>--timeout moet positief zijn en --last niet negatief</translation>
    </message>
    <message>
        <source>No certificate could be read from %1.</source>
        <translation>Er kon geen certificaat worden gelezen uit %1.</translation>
    </message>
    <message>
        <source>mail send: --from and --to are needed</source>
        <translation>mail send: --from en --to zijn vereist</translation>
    </message>
    <message>
        <source>mail send: cannot read %1: %2</source>
        <translation>mail send: kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Sent %1 bytes to %2 recipient(s) %3%4: %5</source>
        <translation>%1 bytes verzonden naar %2 ontvanger(s) %3%4: %5</translation>
    </message>
    <message>
        <source>over TLS</source>
        <translation>via TLS</translation>
    </message>
    <message>
        <source>without TLS</source>
        <translation>zonder TLS</translation>
    </message>
    <message>
        <source>, login %1</source>
        <translation>, aanmelding %1</translation>
    </message>
    <message>
        <source>mail list: --user is needed</source>
        <translation>mail list: --user is vereist</translation>
    </message>
    <message>
        <source>%1 message(s)%2</source>
        <translation>%1 bericht(en)%2</translation>
    </message>
    <message>
        <source> (TLS)</source>
        <translation> (TLS)</translation>
    </message>
    <message>
        <source> (no TLS)</source>
        <translation> (geen TLS)</translation>
    </message>
    <message>
        <source>usage: orvane-tool %1</source>
        <translation>gebruik: orvane-tool %1</translation>
    </message>
    <message>
        <source>mail %1: %2</source>
        <translation>mail %1: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE</source>
        <translation>gebruik: orvane-tool media info BESTAND</translation>
    </message>
    <message>
        <source>duration: %1 s</source>
        <translation>duur: %1 s</translation>
    </message>
    <message>
        <source>bit rate: %1 kbit/s</source>
        <translation>bitsnelheid: %1 kbit/s</translation>
    </message>
    <message>
        <source>stream %1: %2 %3</source>
        <translation>stroom %1: %2 %3</translation>
    </message>
    <message>
        <source>(no decoder)</source>
        <translation>(geen decoder)</translation>
    </message>
    <message>
        <source> %1 Hz %2 channels</source>
        <translation> %1 Hz %2 kanalen</translation>
    </message>
    <message>
        <source>media play: --seconds needs a number of seconds</source>
        <translation>media play: --seconds vereist een aantal seconden</translation>
    </message>
    <message>
        <source>media play: unknown option %1</source>
        <translation>media play: onbekende optie %1</translation>
    </message>
    <message>
        <source>media play: unexpected argument %1</source>
        <translation>media play: onverwacht argument %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>gebruik: orvane-tool media play BESTAND --seconds N [--speed half|double] [--grab UIT.png]</translation>
    </message>
    <message>
        <source>media play: --speed is half, double or normal</source>
        <translation>media play: --speed is half, double of normal</translation>
    </message>
    <message>
        <source>playing %1 (%2 s) at %3 speed</source>
        <translation>%1 wordt afgespeeld (%2 s) op snelheid %3</translation>
    </message>
    <message>
        <source>position %1 s</source>
        <translation>positie %1 s</translation>
    </message>
    <message>
        <source>position %1 s, %2 pictures shown, %3 dropped, largest audio/video drift %4 ms%5</source>
        <translation>positie %1 s, %2 beelden getoond, %3 overgeslagen, grootste audio/video-afwijking %4 ms%5</translation>
    </message>
    <message>
        <source>, sound to %1</source>
        <translation>, geluid naar %1</translation>
    </message>
    <message>
        <source>media play: no picture to grab</source>
        <translation>media play: geen beeld om vast te leggen</translation>
    </message>
    <message>
        <source>media play: cannot write %1</source>
        <translation>media play: kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>picture %1x%2 written to %3</source>
        <translation>beeld %1x%2 geschreven naar %3</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>gebruik: orvane-tool media info BESTAND | media play BESTAND --seconds N [--speed half|double] [--grab UIT.png]</translation>
    </message>
    <message>
        <source>media: unknown sub-command %1</source>
        <translation>media: onbekende subopdracht %1</translation>
    </message>
    <message>
        <source>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>media info BESTAND | media play BESTAND --seconds N [--speed half|double] [--grab UIT.png]</translation>
    </message>
    <message>
        <source>Usage: orvane-tool COMMAND [ARGUMENTS...]
</source>
        <translation>Gebruik: orvane-tool OPDRACHT [ARGUMENTEN...]
</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Opdrachten:</translation>
    </message>
    <message>
        <source>
  --help    this text</source>
        <translation>
  --help    deze tekst</translation>
    </message>
    <message>
        <source>orvane-tool: the commands for video, sound, mail and slide shows are in %1, which is missing (looked in %2)</source>
        <translation>orvane-tool: de opdrachten voor video, geluid, e-mail en diavoorstellingen staan in %1, dat ontbreekt (gezocht in %2)</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1: %2</source>
        <translation>orvane-tool: kan %1 niet starten: %2</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1</source>
        <translation>orvane-tool: kan %1 niet starten</translation>
    </message>
    <message>
        <source>orvane-tool: unknown command &apos;%1&apos; (see --help)</source>
        <translation>orvane-tool: onbekende opdracht &apos;%1&apos; (zie --help)</translation>
    </message>
    <message>
        <source>usage: orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]</source>
        <translation>gebruik: orvane-tool show export SHOW UIT.mp4|UIT.webm|UIT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root MAP]</translation>
    </message>
    <message>
        <source>orvane-tool show export: --size needs an even WIDTHxHEIGHT such as 1920x1080</source>
        <translation>orvane-tool show export: --size vereist een even BREEDTExHOOGTE zoals 1920x1080</translation>
    </message>
    <message>
        <source>orvane-tool show export: --fps takes 24, 25, 30, 50 or 60</source>
        <translation>orvane-tool show export: --fps neemt 24, 25, 30, 50 of 60</translation>
    </message>
    <message>
        <source>orvane-tool show export: --quality takes 0 to 100</source>
        <translation>orvane-tool show export: --quality neemt 0 tot 100</translation>
    </message>
    <message>
        <source>orvane-tool show export: the file must end in .mp4, .webm or .mkv</source>
        <translation>orvane-tool show export: het bestand moet eindigen op .mp4, .webm of .mkv</translation>
    </message>
    <message>
        <source>orvane-tool show export: this FFmpeg lacks the encoders %1</source>
        <translation>orvane-tool show export: deze FFmpeg mist de encoders %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide shows in %1</source>
        <translation>orvane-tool show export: geen diavoorstellingen in %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: %1</source>
        <translation>orvane-tool show export: %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide show named &quot;%1&quot;</source>
        <translation>orvane-tool show export: geen diavoorstelling met de naam &quot;%1&quot;</translation>
    </message>
    <message>
        <source>frame %1 of %2 (%3 %)</source>
        <translation>frame %1 van %2 (%3 %)</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, nog %1</translation>
    </message>
    <message>
        <source>passed over (cannot be read): %1</source>
        <translation>overgeslagen (niet leesbaar): %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: interrupted; no file written</source>
        <translation>orvane-tool show export: onderbroken; geen bestand geschreven</translation>
    </message>
    <message>
        <source>%1: %2 frames, %3, %4x%5 at %6 fps, transitions on %7</source>
        <translation>%1: %2 frames, %3, %4x%5 op %6 fps, overgangen op %7</translation>
    </message>
    <message>
        <source>show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]
            a slide show as a video file</source>
        <translation>show export SHOW UIT.mp4|UIT.webm|UIT.mkv [--size BxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root MAP]
            een diavoorstelling als videobestand</translation>
    </message>
    <message>
        <source>%1: duplicate %2 %3 in rows %4 and %5</source>
        <translation>%1: dubbele %2 %3 in rijen %4 en %5</translation>
    </message>
    <message>
        <source>%1: %2 fields, %3 rows</source>
        <translation>%1: %2 velden, %3 rijen</translation>
    </message>
    <message>
        <source>usage: orvane-tool table dump FILE | table check FILE</source>
        <translation>gebruik: orvane-tool table dump BESTAND | table check BESTAND</translation>
    </message>
    <message>
        <source>table dump FILE     fields and rows of a table file as JSON
  table check FILE    whether a table file is sound (exit status 0) or not (1)</source>
        <translation>table dump BESTAND  velden en rijen van een tabelbestand als JSON
  table check BESTAND of een tabelbestand in orde is (afsluitstatus 0) of niet (1)</translation>
    </message>
</context>
<context>
    <name>Packages</name>
    <message>
        <source>Do you want to Send this Photo Album - %1 to selected PC or Device ?</source>
        <translation>Wilt u dit fotoalbum - %1 naar de gekozen pc of het gekozen apparaat verzenden?</translation>
    </message>
    <message>
        <source>Do you want to Send this Slide Show - %1 to selected PC or Device ?</source>
        <translation>Wilt u deze diavoorstelling - %1 naar de gekozen pc of het gekozen apparaat verzenden?</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album or Slide Show %1 just Sent ?</source>
        <translation>Wilt u het zojuist verzonden fotoalbum of de diavoorstelling %1 toevoegen?</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>The organizer table is not open.</source>
        <translation>De ordenaartabel is niet geopend.</translation>
    </message>
    <message>
        <source>The slide show tables are not open.</source>
        <translation>De tabellen van de diavoorstellingen zijn niet geopend.</translation>
    </message>
    <message>
        <source>The package table %1 is too large.</source>
        <translation>De pakkettabel %1 is te groot.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the package (%1 MB needed).</source>
        <translation>Er is niet genoeg ruimte op de schijf voor het pakket (%1 MB nodig).</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>Kan niet schrijven in %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>Kan %1 niet schrijven: er bestaat een map met die naam.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Kon %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>The package table is too large.</source>
        <translation>De pakkettabel is te groot.</translation>
    </message>
    <message>
        <source>The package table %1 does not have the expected fields (%2).</source>
        <translation>De pakkettabel %1 heeft niet de verwachte velden (%2).</translation>
    </message>
    <message>
        <source>The package table %1 cannot be read: %2</source>
        <translation>De pakkettabel %1 kan niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>PeerTransfers</name>
    <message>
        <source>Send to another Computer</source>
        <translation>Naar een andere computer verzenden</translation>
    </message>
    <message>
        <source>No other Computer is chosen: choose one in the Options window first.</source>
        <translation>Er is geen andere computer gekozen: kies er eerst een in het venster Opties.</translation>
    </message>
    <message>
        <source>A package is being packed; send the next one when it is done.</source>
        <translation>Er wordt een pakket ingepakt; verzend het volgende als dat klaar is.</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>%1 wordt ingepakt</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was sent.</source>
        <translation>%1 is geannuleerd; er is niets verzonden.</translation>
    </message>
    <message>
        <source>The package could not be written: %1</source>
        <translation>Het pakket kon niet worden geschreven: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of the list were not found and are not in the package.</source>
        <translation>
            <numerusform>%n bestand uit de lijst is niet gevonden en zit niet in het pakket.</numerusform>
            <numerusform>%n bestanden uit de lijst zijn niet gevonden en zitten niet in het pakket.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please, Select a Photo before Sending</source>
        <translation>Kies een foto voordat u verzendt</translation>
    </message>
    <message>
        <source>The Photo could not be sent: the other Computer is not connected.</source>
        <translation>De foto kon niet worden verzonden: de andere computer is niet verbonden.</translation>
    </message>
    <message>
        <source>Sending the Photo to %1</source>
        <translation>De foto wordt naar %1 verzonden</translation>
    </message>
    <message>
        <source>The Photo could not be prepared for sending: %1</source>
        <translation>De foto kon niet worden voorbereid voor verzenden: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Kan bestand &quot;%1&quot; niet openen. Bestand of map bestaat niet.</translation>
    </message>
    <message>
        <source>The package could not be sent: the other Computer is not connected.</source>
        <translation>Het pakket kon niet worden verzonden: de andere computer is niet verbonden.</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>%1 wordt verzonden</translation>
    </message>
    <message>
        <source>%1 was sent.</source>
        <translation>%1 is verzonden.</translation>
    </message>
    <message>
        <source>Sending %1 was cancelled.</source>
        <translation>Verzenden van %1 is geannuleerd.</translation>
    </message>
    <message>
        <source>%1 could not be sent: %2</source>
        <translation>%1 kon niet worden verzonden: %2</translation>
    </message>
    <message>
        <source>the photo albums are not open</source>
        <translation>de fotoalbums zijn niet geopend</translation>
    </message>
    <message>
        <source>the slide shows are not open</source>
        <translation>de diavoorstellingen zijn niet geopend</translation>
    </message>
    <message>
        <source>Add Photo Album</source>
        <translation>Fotoalbum toevoegen</translation>
    </message>
    <message>
        <source>The Photo Album sent could not be added: %1</source>
        <translation>Het verzonden fotoalbum kon niet worden toegevoegd: %1</translation>
    </message>
    <message>
        <source>Add Slide Show</source>
        <translation>Diavoorstelling toevoegen</translation>
    </message>
    <message>
        <source>The Slide Show sent could not be added: %1</source>
        <translation>De verzonden diavoorstelling kon niet worden toegevoegd: %1</translation>
    </message>
</context>
<context>
    <name>PhotoService</name>
    <message>
        <source>This service has no way to choose photos in the browser.</source>
        <translation>Deze dienst kan geen foto&apos;s laten kiezen in de browser.</translation>
    </message>
    <message>
        <source>No photos were chosen in Google Photos in time.</source>
        <translation>Er zijn niet op tijd foto&apos;s gekozen in Google Photos.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>No Description</source>
        <translation>Geen beschrijving</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Warning: the file is damaged; only part of the picture could be read (the rest is grey)</source>
        <translation>Waarschuwing: het bestand is beschadigd; slechts een deel van de afbeelding kon worden gelezen (de rest is grijs)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>Kan bestand &quot;%1&quot; niet openen. Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet laden: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>geen afbeelding</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>Kan &quot;%1&quot; niet schrijven: er is geen afbeelding om op te slaan.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Kan de afbeelding niet schrijven: er is geen bestandsnaam opgegeven.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>No decoder for codec %1</source>
        <translation>Geen decoder voor codec %1</translation>
    </message>
    <message>
        <source>Cannot open decoder %1: %2</source>
        <translation>Kan decoder %1 niet openen: %2</translation>
    </message>
    <message>
        <source>Nothing to play in %1</source>
        <translation>Niets af te spelen in %1</translation>
    </message>
</context>
<context>
    <name>Pop3Client</name>
    <message>
        <source>The mail server %1 does not offer a secure connection (%2), so the user name and password were not sent. Use the server&apos;s TLS port (995 for POP3, 465 for SMTP) or, only on a network you trust, turn on &quot;Allow unencrypted login&quot; for the account.</source>
        <translation>De mailserver %1 biedt geen beveiligde verbinding (%2), dus de gebruikersnaam en het wachtwoord zijn niet verzonden. Gebruik de TLS-poort van de server (995 voor POP3, 465 voor SMTP) of zet, alleen op een netwerk dat u vertrouwt, &quot;Onversleutelde aanmelding toestaan&quot; aan voor het account.</translation>
    </message>
    <message>
        <source>The mail server %1 answered: %2</source>
        <translation>De mailserver %1 antwoordde: %2</translation>
    </message>
    <message>
        <source>The mail server %1 does not answer as a POP3 server: %2</source>
        <translation>De mailserver %1 antwoordt niet als een POP3-server: %2</translation>
    </message>
    <message>
        <source>The password holds a line break.</source>
        <translation>Het wachtwoord bevat een regeleinde.</translation>
    </message>
    <message>
        <source>The user name holds a line break.</source>
        <translation>De gebruikersnaam bevat een regeleinde.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>De mailserver %1 heeft de gebruikersnaam of het wachtwoord geweigerd (%2).</translation>
    </message>
    <message>
        <source>There is no message number %1.</source>
        <translation>Er is geen bericht met nummer %1.</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message count: %2</source>
        <translation>De mailserver %1 gaf een onbruikbaar aantal berichten op: %2</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message size: %2</source>
        <translation>De mailserver %1 gaf een onbruikbare berichtgrootte op: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent more than %2 bytes in one answer; the connection was closed.</source>
        <translation>De mailserver %1 stuurde meer dan %2 bytes in één antwoord; de verbinding is gesloten.</translation>
    </message>
    <message>
        <source>Message %1 is %2 MB, more than the %3 MB this program reads; it was left on the server.</source>
        <translation>Bericht %1 is %2 MB, meer dan de %3 MB die dit programma leest; het is op de server gelaten.</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>The printer could not be started. Check that a printer is chosen and ready, or print to a PDF file.</source>
        <translation>De printer kon niet worden gestart. Controleer of er een printer is gekozen en gereed is, of druk af naar een PDF-bestand.</translation>
    </message>
    <message>
        <source>The printer did not take a new page.</source>
        <translation>De printer heeft geen nieuwe pagina aangenomen.</translation>
    </message>
    <message>
        <source>The printer reported an error; the printout may be incomplete.</source>
        <translation>De printer meldde een fout; de afdruk is mogelijk onvolledig.</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Er is geen afbeelding om af te drukken.</translation>
    </message>
    <message>
        <source>The album has no pictures to print.</source>
        <translation>Het album heeft geen afbeeldingen om af te drukken.</translation>
    </message>
    <message>
        <source>Picture not found</source>
        <translation>Afbeelding niet gevonden</translation>
    </message>
    <message>
        <source>The slide show has no pictures or music to print.</source>
        <translation>De diavoorstelling heeft geen afbeeldingen of muziek om af te drukken.</translation>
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
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Page No</source>
        <translation>Paginanr.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Picture Description</source>
        <translation>Beschrijving afbeelding</translation>
    </message>
    <message>
        <source>Date Added/Updated</source>
        <translation>Datum toegevoegd/bijgewerkt</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>Pad afbeelding</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
</context>
<context>
    <name>QtCameraBackend</name>
    <message>
        <source>The camera stopped with an error.</source>
        <translation>De camera is met een fout gestopt.</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>it is not a style sheet Qt can read</source>
        <translation>het is geen stijlblad dat Qt kan lezen</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; does not exist.</source>
        <translation>Het stijlbestand &quot;%1&quot; bestaat niet.</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; was not used: %2. %3</source>
        <translation>Het stijlbestand &quot;%1&quot; is niet gebruikt: %2. %3</translation>
    </message>
    <message>
        <source>Orvane shows its built-in %1 style.</source>
        <translation>Orvane toont zijn ingebouwde stijl %1.</translation>
    </message>
    <message>
        <source>Orvane shows its plain look.</source>
        <translation>Orvane toont zijn eenvoudige uiterlijk.</translation>
    </message>
</context>
<context>
    <name>SaveWithMetadata</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>Kan &quot;%1&quot; niet schrijven: er is geen afbeelding om op te slaan.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Kan de afbeelding niet schrijven: er is geen bestandsnaam opgegeven.</translation>
    </message>
    <message>
        <source>Turn without loss</source>
        <translation>Draaien zonder verlies</translation>
    </message>
    <message>
        <source>

Yes: trim the edge and turn the picture without any loss.
No: save it re-encoded, keeping every pixel.</source>
        <translation>

Ja: de rand wegsnijden en de afbeelding zonder verlies draaien.
Nee: opnieuw gecodeerd opslaan, met behoud van elke pixel.</translation>
    </message>
    <message>
        <source>the format cannot be written</source>
        <translation>het formaat kan niet worden geschreven</translation>
    </message>
</context>
<context>
    <name>ShapePath</name>
    <message>
        <source>unexpected character</source>
        <translation>onverwacht teken</translation>
    </message>
    <message>
        <source>missing or bad number</source>
        <translation>ontbrekend of ongeldig getal</translation>
    </message>
    <message>
        <source>coordinate out of range</source>
        <translation>coördinaat buiten bereik</translation>
    </message>
</context>
<context>
    <name>ShapesSubTab</name>
    <message>
        <source>Shapes</source>
        <translation>Vormen</translation>
    </message>
    <message>
        <source>Select Shape to Add to Photo</source>
        <translation>Vorm kiezen om aan foto toe te voegen</translation>
    </message>
    <message>
        <source>Shape preview</source>
        <translation>Voorbeeld van vorm</translation>
    </message>
    <message>
        <source> INN </source>
        <comment>short title of the inner frame</comment>
        <translation> Binnen </translation>
    </message>
    <message>
        <source>Inner frame</source>
        <translation>Binnenlijst</translation>
    </message>
    <message>
        <source>Inner frame: add</source>
        <translation>Binnenlijst: optellen</translation>
    </message>
    <message>
        <source>Inner frame: multiply</source>
        <translation>Binnenlijst: vermenigvuldigen</translation>
    </message>
    <message>
        <source>Inner frame amount</source>
        <translation>Sterkte binnenlijst</translation>
    </message>
    <message>
        <source> OUT </source>
        <comment>short title of the outer frame</comment>
        <translation> Buiten </translation>
    </message>
    <message>
        <source>Outer frame</source>
        <translation>Buitenlijst</translation>
    </message>
    <message>
        <source>Outer frame: add</source>
        <translation>Buitenlijst: optellen</translation>
    </message>
    <message>
        <source>Outer frame: multiply</source>
        <translation>Buitenlijst: vermenigvuldigen</translation>
    </message>
    <message>
        <source>Outer frame amount</source>
        <translation>Sterkte buitenlijst</translation>
    </message>
    <message>
        <source> Color </source>
        <translation> Kleur </translation>
    </message>
    <message>
        <source>Add Fill to structure</source>
        <translation>Vulling aan structuur toevoegen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Vullen</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>Binnen</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>Buiten</translation>
    </message>
    <message>
        <source>Shape colour</source>
        <translation>Kleur van vorm</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>Pen:</translation>
    </message>
    <message>
        <source>Add shape to Photo</source>
        <translation>Vorm aan foto toevoegen</translation>
    </message>
    <message>
        <source>Activate add shape to Photo</source>
        <translation>Vorm toevoegen aan foto inschakelen</translation>
    </message>
</context>
<context>
    <name>ShowExport</name>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show.</source>
        <translation>Geen van de afbeeldingen van de diavoorstelling &quot;%1&quot; kan worden gelezen (ze ontbreken of zijn beschadigd), dus er zijn geen afbeeldingen om te tonen.</translation>
    </message>
    <message>
        <source>The video cannot be put in place: %1</source>
        <translation>De video kan niet op zijn plaats worden gezet: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures.</source>
        <translation>De diavoorstelling &quot;%1&quot; heeft geen afbeeldingen.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 is een map.</translation>
    </message>
    <message>
        <source>The video could not be written.</source>
        <translation>De video kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>no OpenGL context could be made</source>
        <translation>er kon geen OpenGL-context worden gemaakt</translation>
    </message>
    <message>
        <source>no offscreen surface could be made</source>
        <translation>er kon geen offscreen-oppervlak worden gemaakt</translation>
    </message>
    <message>
        <source>the OpenGL context cannot be used</source>
        <translation>de OpenGL-context kan niet worden gebruikt</translation>
    </message>
    <message>
        <source>offscreen OpenGL is made on the application&apos;s thread</source>
        <translation>offscreen OpenGL wordt gemaakt op de thread van de toepassing</translation>
    </message>
    <message>
        <source>no graphical application</source>
        <translation>geen grafische toepassing</translation>
    </message>
</context>
<context>
    <name>ShowTimeline</name>
    <message>
        <source>Pictures %1, no audio</source>
        <translation>Afbeeldingen %1, geen audio</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, they end together</source>
        <translation>Afbeeldingen %1, audio %2, ze eindigen samen</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s shorter</source>
        <translation>Afbeeldingen %1, audio %2, afbeeldingen %3 s korter</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s longer</source>
        <translation>Afbeeldingen %1, audio %2, afbeeldingen %3 s langer</translation>
    </message>
</context>
<context>
    <name>ShowVideoPanel</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Rustig inzoomen</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Show length</source>
        <translation>Lengte van de show</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>Aanpassen aan muziek</translation>
    </message>
    <message>
        <source>Give the pictures times that make the show end with its music</source>
        <translation>De afbeeldingen tijden geven waardoor de show samen met de muziek eindigt</translation>
    </message>
    <message>
        <source>Export Video...</source>
        <translation>Video exporteren...</translation>
    </message>
    <message>
        <source>Save the slide show as a video file (MP4, WebM or MKV)</source>
        <translation>De diavoorstelling opslaan als videobestand (MP4, WebM of MKV)</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Ken Burns-beweging</translation>
    </message>
    <message>
        <source>The selected picture&apos;s motion while it is shown</source>
        <translation>De beweging van de gekozen afbeelding terwijl die wordt getoond</translation>
    </message>
    <message>
        <source>Ken Burns motion of the picture</source>
        <translation>Ken Burns-beweging van de afbeelding</translation>
    </message>
    <message>
        <source>How the view moves over the selected picture while it is shown</source>
        <translation>Hoe de weergave over de gekozen afbeelding beweegt terwijl die wordt getoond</translation>
    </message>
    <message>
        <source>For Every Picture</source>
        <translation>Voor elke afbeelding</translation>
    </message>
    <message>
        <source>Give every picture of the show this motion (Random: each its own)</source>
        <translation>Elke afbeelding van de show deze beweging geven (Willekeurig: elk een eigen)</translation>
    </message>
    <message>
        <source>Show length: select a slide show</source>
        <translation>Lengte van de show: kies een diavoorstelling</translation>
    </message>
    <message>
        <source>Show length: %1</source>
        <translation>Lengte van de show: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to fit to its music.</source>
        <translation>De diavoorstelling &quot;%1&quot; heeft geen afbeeldingen om aan de muziek aan te passen.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no music that can be read. Add a sound file to it with the Open button first.</source>
        <translation>De diavoorstelling &quot;%1&quot; heeft geen leesbare muziek. Voeg er eerst een geluidsbestand aan toe met de knop Openen.</translation>
    </message>
    <message>
        <source>The music of &quot;%1&quot; lasts %2, but its %3 pictures need at least %4: 3 seconds each, the shortest time a picture can have, and the %5 seconds of the transitions. %6 No times were changed.</source>
        <translation>De muziek van &quot;%1&quot; duurt %2, maar de %3 afbeeldingen hebben minstens %4 nodig: elk 3 seconden, de kortste tijd die een afbeelding kan hebben, en de %5 seconden van de overgangen. %6 Er zijn geen tijden gewijzigd.</translation>
    </message>
    <message>
        <source>At most %1 pictures fit this music; remove pictures or add music.</source>
        <translation>Er passen hoogstens %1 afbeeldingen bij deze muziek; verwijder afbeeldingen of voeg muziek toe.</translation>
    </message>
    <message>
        <source>The music is too short for even one picture; add music.</source>
        <translation>De muziek is te kort voor zelfs één afbeelding; voeg muziek toe.</translation>
    </message>
    <message>
        <source>To end with the music (%1), each of the %2 pictures of &quot;%3&quot; would be shown for %4 seconds, longer than the 30 seconds the time list offers. Give the pictures these times anyway?</source>
        <translation>Om samen met de muziek te eindigen (%1) zou elk van de %2 afbeeldingen van &quot;%3&quot; %4 seconden worden getoond, langer dan de 30 seconden uit de tijdlijst. De afbeeldingen toch deze tijden geven?</translation>
    </message>
    <message>
        <source>The pictures&apos; times could not all be set.</source>
        <translation>De tijden van de afbeeldingen konden niet allemaal worden ingesteld.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Video exporteren</translation>
    </message>
    <message>
        <source>Choose the slide show to export first.</source>
        <translation>Kies eerst de diavoorstelling die u wilt exporteren.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to export.</source>
        <translation>De diavoorstelling &quot;%1&quot; heeft geen afbeeldingen om te exporteren.</translation>
    </message>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show. Add pictures that can be opened, then export it.</source>
        <translation>Geen van de afbeeldingen van de diavoorstelling &quot;%1&quot; kan worden gelezen (ze ontbreken of zijn beschadigd), dus er zijn geen afbeeldingen om te tonen. Voeg afbeeldingen toe die kunnen worden geopend en exporteer dan.</translation>
    </message>
    <message>
        <source>The motion could not be given to every picture.</source>
        <translation>De beweging kon niet aan elke afbeelding worden gegeven.</translation>
    </message>
</context>
<context>
    <name>SlideShowArea</name>
    <message>
        <source>Add the pictures of this photo album to the new slide show:</source>
        <translation>De afbeeldingen van dit fotoalbum toevoegen aan de nieuwe diavoorstelling:</translation>
    </message>
    <message>
        <source>Add the pictures of this photo album to &quot;%1&quot;:</source>
        <translation>De afbeeldingen van dit fotoalbum toevoegen aan &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Album gebruiken</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to add%2</source>
        <translation>Het album &quot;%1&quot; heeft geen afbeelding om toe te voegen%2</translation>
    </message>
    <message>
        <source>1 picture of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>1 afbeelding van het album &quot;%1&quot; toegevoegd aan de diavoorstelling &quot;%2&quot;%3</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>
            <numerusform>%n afbeelding van het album &quot;%1&quot; toegevoegd aan de diavoorstelling &quot;%2&quot;%3</numerusform>
            <numerusform>%n afbeeldingen van het album &quot;%1&quot; toegevoegd aan de diavoorstelling &quot;%2&quot;%3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 seconden</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Diavoorstellingen</translation>
    </message>
    <message>
        <source>Slide shows with their pictures and music; double click a picture to edit it</source>
        <translation>Diavoorstellingen met hun afbeeldingen en muziek; dubbelklik op een afbeelding om die te bewerken</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>command: make a new slide show</comment>
        <translation>Nieuwe diavoorstelling</translation>
    </message>
    <message>
        <source>Delete File from Show</source>
        <translation>Bestand uit show verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sorteren op naam</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Sorteren op locatie</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Sorteren op datum toegevoegd</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Sorteren op bestandstype</translation>
    </message>
    <message>
        <source>Save current Slide Show Information</source>
        <translation>Huidige gegevens van de diavoorstelling opslaan</translation>
    </message>
    <message>
        <source>Old Show</source>
        <translation>Oude show</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>the name a new slide show gets unless the user types another</comment>
        <translation>Nieuwe diavoorstelling</translation>
    </message>
    <message>
        <source>New Slide Show Description</source>
        <translation>Beschrijving nieuwe diavoorstelling</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Nieuwe show</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Afbeelding openen</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Alle afbeeldingsbestanden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>a slide show shows pictures (such as JPG, PNG, GIF, TIF or BMP) and plays music (WAV, MP3, WMA, MID or RMI); this file is neither</source>
        <translation>een diavoorstelling toont afbeeldingen (zoals JPG, PNG, GIF, TIF of BMP) en speelt muziek af (WAV, MP3, WMA, MID of RMI); dit bestand is geen van beide</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>het kan niet als afbeelding worden gelezen (%1)</translation>
    </message>
    <message>
        <source>Add to Slide Show</source>
        <translation>Aan diavoorstelling toevoegen</translation>
    </message>
    <message>
        <source>Enter a name for the new slide show under &quot;Create New Slide Show:&quot; before adding pictures or music to it.</source>
        <translation>Voer een naam voor de nieuwe diavoorstelling in bij &quot;Nieuwe diavoorstelling maken:&quot; voordat u er afbeeldingen of muziek aan toevoegt.</translation>
    </message>
    <message>
        <source>Choose a slide show under &quot;Select Slide Show:&quot; or click &quot;New Show&quot; to make one, then add pictures or music to it.</source>
        <translation>Kies een diavoorstelling bij &quot;Diavoorstelling kiezen:&quot; of klik op &quot;Nieuwe show&quot; om er een te maken, en voeg er dan afbeeldingen of muziek aan toe.</translation>
    </message>
    <message>
        <source>This file was not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Dit bestand is niet toegevoegd aan de diavoorstelling &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>These files were not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Deze bestanden zijn niet toegevoegd aan de diavoorstelling &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>You must Enter a Slide Show Name and Description before saving.</source>
        <translation>U moet een naam en beschrijving voor de diavoorstelling invoeren voordat u opslaat.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Do you want to Delete this Slide Show - %1 ?</source>
        <translation>Wilt u deze diavoorstelling - %1 verwijderen?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo or Music - %1 from Slide Show %2 ?</source>
        <translation>Wilt u deze foto of muziek - %1 uit diavoorstelling %2 verwijderen?</translation>
    </message>
    <message>
        <source>Do You Want to Delete - %1 from Slide Show - %2?</source>
        <translation>Wilt u %1 verwijderen uit diavoorstelling %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Pictures from Slide Show - %1? If Creating a New Slide Show, Save with New Name before Deleting.</source>
        <translation>Wilt u alle afbeeldingen uit diavoorstelling %1 verwijderen? Als u een nieuwe diavoorstelling maakt, sla die dan eerst op onder een nieuwe naam.</translation>
    </message>
    <message>
        <source>Run Show</source>
        <translation>Show starten</translation>
    </message>
    <message>
        <source>Choose the slide show to run: select it under &quot;Select Slide Show:&quot; or click it in the list of slide shows, then click &quot;Run Show&quot;.</source>
        <translation>Kies de diavoorstelling die u wilt starten: kies die bij &quot;Diavoorstelling kiezen:&quot; of klik erop in de lijst met diavoorstellingen, en klik dan op &quot;Show starten&quot;.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures yet. Add pictures to it with the Open button, then click &quot;Run Show&quot;.</source>
        <translation>De diavoorstelling &quot;%1&quot; heeft nog geen afbeeldingen. Voeg er afbeeldingen aan toe met de knop Openen en klik dan op &quot;Show starten&quot;.</translation>
    </message>
    <message>
        <source>All</source>
        <comment>button: show all slide shows</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Slide show settings</source>
        <translation>Instellingen diavoorstelling</translation>
    </message>
    <message>
        <source>Select Slide Show:</source>
        <translation>Diavoorstelling kiezen:</translation>
    </message>
    <message>
        <source>Select Slide Show</source>
        <translation>Diavoorstelling kiezen</translation>
    </message>
    <message>
        <source>Select Slide Show or Enter Name for New Slide Show</source>
        <translation>Diavoorstelling kiezen of naam voor nieuwe diavoorstelling invoeren</translation>
    </message>
    <message>
        <source>Create New Slide Show:</source>
        <translation>Nieuwe diavoorstelling maken:</translation>
    </message>
    <message>
        <source>Create New Slide Show</source>
        <translation>Nieuwe diavoorstelling maken</translation>
    </message>
    <message>
        <source>Enter Name for New Slide Show</source>
        <translation>Naam voor nieuwe diavoorstelling invoeren</translation>
    </message>
    <message>
        <source>Slide Show Description:</source>
        <translation>Beschrijving diavoorstelling:</translation>
    </message>
    <message>
        <source>Slide Show Description</source>
        <translation>Beschrijving diavoorstelling</translation>
    </message>
    <message>
        <source>Enter Slide Show Description</source>
        <translation>Beschrijving diavoorstelling invoeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save New Slide Show</source>
        <translation>Nieuwe diavoorstelling opslaan</translation>
    </message>
    <message>
        <source>Play the Slide Show</source>
        <translation>De diavoorstelling afspelen</translation>
    </message>
    <message>
        <source>Show All Slide Shows, Stop the Music</source>
        <translation>Alle diavoorstellingen tonen, muziek stoppen</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Album gebruiken...</translation>
    </message>
    <message>
        <source>Add the pictures of a photo album to this slide show</source>
        <translation>De afbeeldingen van een fotoalbum aan deze diavoorstelling toevoegen</translation>
    </message>
    <message>
        <source>Select Seconds to Show Picture:</source>
        <translation>Seconden per afbeelding kiezen:</translation>
    </message>
    <message>
        <source>Seconds to Show Picture</source>
        <translation>Seconden per afbeelding</translation>
    </message>
    <message>
        <source>Select Time to Show Photo</source>
        <translation>Tijd per foto kiezen</translation>
    </message>
    <message>
        <source>Select Transition:</source>
        <translation>Overgang kiezen:</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Overgang</translation>
    </message>
    <message>
        <source>Select Transition Effect between Photos</source>
        <translation>Overgangseffect tussen foto&apos;s kiezen</translation>
    </message>
    <message>
        <source>Select Size of Slide Show Window</source>
        <translation>Grootte van het diavoorstellingsvenster kiezen</translation>
    </message>
    <message>
        <source>25 Percent of Screen</source>
        <translation>25 procent van het scherm</translation>
    </message>
    <message>
        <source>50 Percent of Screen</source>
        <translation>50 procent van het scherm</translation>
    </message>
    <message>
        <source>75 Percent of Screen</source>
        <translation>75 procent van het scherm</translation>
    </message>
    <message>
        <source>100 Percent of Screen</source>
        <translation>100 procent van het scherm</translation>
    </message>
    <message>
        <source>2 or 3D</source>
        <translation>2D of 3D</translation>
    </message>
    <message>
        <source>Select object to display Photo</source>
        <translation>Object kiezen om de foto op te tonen</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kubus</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Bol</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilinder</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Achtergrondkleur instellen</translation>
    </message>
    <message>
        <source>Set Background or Frame Color</source>
        <translation>Achtergrond- of lijstkleur instellen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Inner Frame</source>
        <translation>Binnenlijst</translation>
    </message>
    <message>
        <source>Outer Frame</source>
        <translation>Buitenlijst</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Select BackGround, Inner or Outer Frame, set Color and Size.</source>
        <translation>Kies achtergrond, binnen- of buitenlijst en stel kleur en grootte in.</translation>
    </message>
    <message>
        <source>Inner frame size</source>
        <translation>Grootte binnenlijst</translation>
    </message>
    <message>
        <source>Select Frame Size</source>
        <translation>Lijstgrootte kiezen</translation>
    </message>
    <message>
        <source>Outer frame size</source>
        <translation>Grootte buitenlijst</translation>
    </message>
    <message>
        <source>Stretch Photo</source>
        <translation>Foto uitrekken</translation>
    </message>
    <message>
        <source>Stretch the pictures to the window</source>
        <translation>De afbeeldingen uitrekken tot het venster</translation>
    </message>
    <message>
        <source>Preview of the selected picture</source>
        <translation>Voorbeeld van de gekozen afbeelding</translation>
    </message>
</context>
<context>
    <name>SlideShowStore</name>
    <message>
        <source>The slide table cannot take the %1.</source>
        <translation>De diatabel kan de %1 niet opnemen.</translation>
    </message>
    <message>
        <source>Ken Burns fields</source>
        <translation>Ken Burns-velden</translation>
    </message>
    <message>
        <source>exact display times</source>
        <translation>exacte weergavetijden</translation>
    </message>
</context>
<context>
    <name>SmartAlbumBranch</name>
    <message>
        <source>Smart albums</source>
        <translation>Slimme albums</translation>
    </message>
    <message>
        <source>Saved searches; double click to list the pictures that match now</source>
        <translation>Opgeslagen zoekopdrachten; dubbelklik om de afbeeldingen te tonen die nu overeenkomen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open the smart album</comment>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Naam wijzigen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Saved searches</source>
        <translation>Opgeslagen zoekopdrachten</translation>
    </message>
    <message>
        <source>Smart album %1</source>
        <translation>Slim album %1</translation>
    </message>
    <message numerus="yes">
        <source>Smart album %1: %n pictures</source>
        <translation>
            <numerusform>Slim album %1: %n afbeelding</numerusform>
            <numerusform>Slim album %1: %n afbeeldingen</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Smart Album</source>
        <translation>Naam van slim album wijzigen</translation>
    </message>
    <message>
        <source>New name of the smart album:</source>
        <translation>Nieuwe naam van het slimme album:</translation>
    </message>
    <message>
        <source>Delete Smart Album</source>
        <translation>Slim album verwijderen</translation>
    </message>
    <message>
        <source>Delete the smart album &quot;%1&quot;? Its pictures stay where they are.</source>
        <translation>Het slimme album &quot;%1&quot; verwijderen? De afbeeldingen blijven waar ze zijn.</translation>
    </message>
    <message>
        <source>The picture library is still being opened: open the smart album %1 again in a moment.</source>
        <translation>De afbeeldingenbibliotheek wordt nog geopend: open het slimme album %1 zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>The smart album %1 could not be searched: %2</source>
        <translation>In het slimme album %1 kon niet worden gezocht: %2</translation>
    </message>
</context>
<context>
    <name>SmartAlbumsModel</name>
    <message>
        <source>%1 is not a list of smart albums</source>
        <translation>%1 is geen lijst van slimme albums</translation>
    </message>
    <message>
        <source>A smart album needs a name</source>
        <translation>Een slim album heeft een naam nodig</translation>
    </message>
    <message>
        <source>There is no smart album &quot;%1&quot;</source>
        <translation>Er is geen slim album &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already</source>
        <translation>Er bestaat al een slim album &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The smart albums&apos; file is not open</source>
        <translation>Het bestand van de slimme albums is niet geopend</translation>
    </message>
    <message>
        <source>%1 cannot be read and cannot be set aside</source>
        <translation>%1 kan niet worden gelezen en niet opzij worden gezet</translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>The mail server %1 does not answer as an SMTP server: %2</source>
        <translation>De mailserver %1 antwoordt niet als een SMTP-server: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent an answer of too many lines.</source>
        <translation>De mailserver %1 stuurde een antwoord met te veel regels.</translation>
    </message>
    <message>
        <source>The mail server %1 refused %2: %3 %4</source>
        <translation>De mailserver %1 heeft %2 geweigerd: %3 %4</translation>
    </message>
    <message>
        <source>the greeting</source>
        <translation>de begroeting</translation>
    </message>
    <message>
        <source>The %1 holds a line break.</source>
        <translation>%1 bevat een regeleinde.</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>De gebruikersnaam</translation>
    </message>
    <message>
        <source>the login</source>
        <translation>de aanmelding</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>De mailserver %1 heeft de gebruikersnaam of het wachtwoord geweigerd (%2).</translation>
    </message>
    <message>
        <source>The mail server %1 offers no login this program knows (it offers %2).</source>
        <translation>De mailserver %1 biedt geen aanmeldmethode die dit programma kent (hij biedt %2).</translation>
    </message>
    <message>
        <source>the message</source>
        <translation>het bericht</translation>
    </message>
    <message>
        <source>sender address</source>
        <translation>Het afzenderadres</translation>
    </message>
    <message>
        <source>recipient address</source>
        <translation>Het ontvangeradres</translation>
    </message>
    <message>
        <source>The message has no recipient: enter an address in To.</source>
        <translation>Het bericht heeft geen ontvanger: voer een adres in bij Aan.</translation>
    </message>
    <message>
        <source>The mail server %1 does not take mail now: %2 %3</source>
        <translation>De mailserver %1 neemt nu geen e-mail aan: %2 %3</translation>
    </message>
    <message>
        <source>a secure connection</source>
        <translation>een beveiligde verbinding</translation>
    </message>
    <message>
        <source>The mail server %1 takes messages up to %2 KB; this one is %3 KB.</source>
        <translation>De mailserver %1 neemt berichten tot %2 KB aan; dit bericht is %3 KB.</translation>
    </message>
    <message>
        <source>the sender %1</source>
        <translation>de afzender %1</translation>
    </message>
    <message>
        <source>the recipient %1</source>
        <translation>de ontvanger %1</translation>
    </message>
    <message>
        <source>The mail server %1 refused the message: %2 %3</source>
        <translation>De mailserver %1 heeft het bericht geweigerd: %2 %3</translation>
    </message>
</context>
<context>
    <name>SnapshotWriter</name>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>geen codec schrijft de extensie %1</translation>
    </message>
    <message>
        <source>cannot encode the picture: %1</source>
        <translation>kan de afbeelding niet coderen: %1</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>er is geen afbeelding om te schrijven</translation>
    </message>
    <message>
        <source>the step before it was not kept</source>
        <translation>de stap ervoor is niet bewaard</translation>
    </message>
    <message>
        <source>the changed area does not fit the step before it</source>
        <translation>het gewijzigde gebied past niet bij de stap ervoor</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>the snapshot could not be written</source>
        <translation>de momentopname kon niet worden geschreven</translation>
    </message>
</context>
<context>
    <name>TCameraWin1</name>
    <message>
        <source>Camera Capture Window</source>
        <translation>Cameravenster</translation>
    </message>
    <message>
        <source>Camera tools</source>
        <translation>Cameragereedschap</translation>
    </message>
    <message>
        <source>Start Camera</source>
        <translation>Camera starten</translation>
    </message>
    <message>
        <source>Start or stop the camera</source>
        <translation>De camera starten of stoppen</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <comment>button: take a snap shot</comment>
        <translation>Miniatuur</translation>
    </message>
    <message>
        <source>Take Snap Shot</source>
        <translation>Momentopname maken</translation>
    </message>
    <message>
        <source>Select Resolutions</source>
        <translation>Resoluties kiezen</translation>
    </message>
    <message>
        <source>Front or Back Camera</source>
        <translation>Camera voor of achter</translation>
    </message>
    <message>
        <source> Front or Back Camera </source>
        <translation> Camera voor of achter </translation>
    </message>
    <message>
        <source>Front</source>
        <comment>camera</comment>
        <translation>Voor</translation>
    </message>
    <message>
        <source>Use the front camera</source>
        <translation>De camera aan de voorkant gebruiken</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>camera</comment>
        <translation>Achter</translation>
    </message>
    <message>
        <source>Use the back camera</source>
        <translation>De camera aan de achterkant gebruiken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save the chosen snap shot as a picture file</source>
        <translation>De gekozen momentopname als afbeeldingsbestand opslaan</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Save every snap shot into a folder</source>
        <translation>Elke momentopname in een map opslaan</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Kies hier een foto om te bewerken</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help with the camera window</source>
        <translation>Help bij het cameravenster</translation>
    </message>
    <message>
        <source>Live picture and snap shots</source>
        <translation>Live beeld en momentopnamen</translation>
    </message>
    <message>
        <source>Live picture</source>
        <translation>Live beeld</translation>
    </message>
    <message>
        <source>Live camera picture</source>
        <translation>Live camerabeeld</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Wat de camera ziet</translation>
    </message>
    <message>
        <source>Snap shots</source>
        <translation>Momentopnamen</translation>
    </message>
    <message>
        <source>The pictures taken; choose one to save</source>
        <translation>De gemaakte opnamen; kies er een om op te slaan</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Saving snap shots</source>
        <translation>Momentopnamen opslaan</translation>
    </message>
    <message>
        <source>Pictures written</source>
        <translation>Geschreven afbeeldingen</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Foto uit miniatuur opslaan in map</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>file name offered in the save dialog</comment>
        <translation>willekeurige naam</translation>
    </message>
    <message>
        <source>Stop Camera</source>
        <translation>Camera stoppen</translation>
    </message>
    <message>
        <source>Snap shot %1</source>
        <translation>Momentopname %1</translation>
    </message>
    <message>
        <source>There is no picture to take: start the camera first.</source>
        <translation>Er is geen beeld om vast te leggen: start eerst de camera.</translation>
    </message>
    <message>
        <source>%1 taken.</source>
        <translation>%1 gemaakt.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: no camera was found to take one.</source>
        <translation>Er zijn geen momentopnamen om op te slaan: er is geen camera gevonden om er een te maken.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: no camera was found to take one.</source>
        <translation>Er zijn nog geen momentopnamen: er is geen camera gevonden om er een te maken.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click Start Camera, then ThumbNail to take one.</source>
        <translation>Er zijn geen momentopnamen om op te slaan: klik op Camera starten en dan op Miniatuur om er een te maken.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click Start Camera, then ThumbNail to take one.</source>
        <translation>Er zijn nog geen momentopnamen: klik op Camera starten en dan op Miniatuur om er een te maken.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click ThumbNail to take one.</source>
        <translation>Er zijn geen momentopnamen om op te slaan: klik op Miniatuur om er een te maken.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click ThumbNail to take one.</source>
        <translation>Er zijn nog geen momentopnamen: klik op Miniatuur om er een te maken.</translation>
    </message>
    <message>
        <source>Choose a snap shot in the list, then click Save.</source>
        <translation>Kies een momentopname in de lijst en klik dan op Opslaan.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Foto uit miniatuur opslaan in een map</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Alle foto&apos;s uit de miniaturen opslaan in de gekozen map</translation>
    </message>
    <message>
        <source>1 snap shot of the Camera Capture Window is not saved. Do you want to save them in a folder?</source>
        <translation>1 momentopname van het cameravenster is niet opgeslagen. Wilt u die in een map opslaan?</translation>
    </message>
    <message>
        <source>%1 snap shots of the Camera Capture Window are not saved. Do you want to save them in a folder?</source>
        <translation>%1 momentopnamen van het cameravenster zijn niet opgeslagen. Wilt u ze in een map opslaan?</translation>
    </message>
    <message>
        <source>Save the Snap Shots not Saved to Selected Folder</source>
        <translation>Niet-opgeslagen momentopnamen opslaan in de gekozen map</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 is opgeslagen.</translation>
    </message>
    <message>
        <source>%1 pictures saved in %2</source>
        <translation>%1 afbeeldingen opgeslagen in %2</translation>
    </message>
    <message>
        <source>%1 of %2 pictures could not be saved.</source>
        <translation>%1 van %2 afbeeldingen konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Deze afbeeldingen konden niet worden opgeslagen:
%1</translation>
    </message>
    <message>
        <source>Then Select puts the camera&apos;s picture into the editor.</source>
        <translation>Daarna zet Kiezen het camerabeeld in de editor.</translation>
    </message>
</context>
<context>
    <name>TEMailSet1</name>
    <message>
        <source>EMail Setup</source>
        <translation>E-mail instellen</translation>
    </message>
    <message>
        <source>The mail accounts: the server that receives and the server that sends each account&apos;s mail</source>
        <translation>De e-mailaccounts: de server die ontvangt en de server die de e-mail van elk account verzendt</translation>
    </message>
    <message>
        <source>Mail server settings</source>
        <translation>Instellingen mailserver</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add EMail Account </source>
        <translation>E-mailaccount toevoegen </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Edit EMail Account </source>
        <translation>E-mailaccount bewerken </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save EMail Account </source>
        <translation>E-mailaccount opslaan </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete EMail Account </source>
        <translation>E-mailaccount verwijderen </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Next EMail Account </source>
        <translation>Volgend e-mailaccount </translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Previous EMail Account </source>
        <translation>Vorig e-mailaccount </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select EMail Address to Receive EMail</source>
        <translation>E-mailadres kiezen om e-mail te ontvangen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close EMail Setup Window</source>
        <translation>Venster E-mail instellen sluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help with EMail Setup</source>
        <translation>Help bij E-mail instellen</translation>
    </message>
    <message>
        <source>Where passwords are kept</source>
        <translation>Waar wachtwoorden worden bewaard</translation>
    </message>
    <message>
        <source>Passwords go into the system keyring when one runs and the Options window keeps them there</source>
        <translation>Wachtwoorden gaan naar de sleutelbos van het systeem als die draait en het venster Opties ze daar houdt</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no login at the SMTP server</comment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Simple Login</source>
        <translation>Eenvoudige aanmelding</translation>
    </message>
    <message>
        <source>POP 3 Settings</source>
        <translation>POP3-instellingen</translation>
    </message>
    <message>
        <source>Your Email Address:</source>
        <translation>Uw e-mailadres:</translation>
    </message>
    <message>
        <source>Enter EMail Address</source>
        <translation>E-mailadres invoeren</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add EMail Address to User Account</source>
        <translation>E-mailadres aan gebruikersaccount toevoegen</translation>
    </message>
    <message>
        <source>EMail Account Name:</source>
        <translation>Naam e-mailaccount:</translation>
    </message>
    <message>
        <source>Enter Name of EMail Account</source>
        <translation>Naam van het e-mailaccount invoeren</translation>
    </message>
    <message>
        <source>Incoming Mail Server (POP):</source>
        <translation>Inkomende mailserver (POP):</translation>
    </message>
    <message>
        <source>Enter EMail Account POP (Receive) Server Address - Click Go to select from list by Carrier</source>
        <translation>Adres van de POP-server (ontvangen) van het e-mailaccount invoeren - klik op Ga om uit een lijst per provider te kiezen</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ga</translation>
    </message>
    <message>
        <source>Click Go to select from list by Carrier</source>
        <translation>Klik op Ga om uit een lijst per provider te kiezen</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Logical Port used to receive EMail</source>
        <translation>Logische poort voor het ontvangen van e-mail</translation>
    </message>
    <message>
        <source>POP port</source>
        <translation>POP-poort</translation>
    </message>
    <message>
        <source>Use most of the time</source>
        <translation>Meestal gebruiken</translation>
    </message>
    <message>
        <source>Use SSL Connection</source>
        <translation>SSL-verbinding gebruiken</translation>
    </message>
    <message>
        <source>Send the user name and password also to POP3 and SMTP servers that offer no secure connection (anyone on the network can read them). Off: such logins are refused</source>
        <translation>De gebruikersnaam en het wachtwoord ook verzenden naar POP3- en SMTP-servers die geen beveiligde verbinding bieden (iedereen op het netwerk kan ze lezen). Uit: zulke aanmeldingen worden geweigerd</translation>
    </message>
    <message>
        <source>Allow unencrypted login</source>
        <translation>Onversleutelde aanmelding toestaan</translation>
    </message>
    <message>
        <source>User Account:</source>
        <translation>Gebruikersaccount:</translation>
    </message>
    <message>
        <source>Name or EMail Address - must match Carrier User ID</source>
        <translation>Naam of e-mailadres - moet overeenkomen met de gebruikers-ID bij de provider</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Enter Password - Click Edit button if only changing password</source>
        <translation>Wachtwoord invoeren - klik op Bewerken als u alleen het wachtwoord wijzigt</translation>
    </message>
    <message>
        <source>POP password</source>
        <translation>POP-wachtwoord</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Show or Hide Password</source>
        <translation>Wachtwoord tonen of verbergen</translation>
    </message>
    <message>
        <source>Show POP password</source>
        <translation>POP-wachtwoord tonen</translation>
    </message>
    <message>
        <source>Mail server list</source>
        <translation>Lijst van mailservers</translation>
    </message>
    <message>
        <source>SMTP 3 Settings</source>
        <translation>SMTP-instellingen</translation>
    </message>
    <message>
        <source>Outgoing Mail Server (SMTP):</source>
        <translation>Uitgaande mailserver (SMTP):</translation>
    </message>
    <message>
        <source>Enter EMail Account SMTP (Send) Server Address - Click Go to select from list by Carrier</source>
        <translation>Adres van de SMTP-server (verzenden) van het e-mailaccount invoeren - klik op Ga om uit een lijst per provider te kiezen</translation>
    </message>
    <message>
        <source>Logical Port used to send EMail</source>
        <translation>Logische poort voor het verzenden van e-mail</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>SMTP-poort</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Simple Login used most of the time</source>
        <translation>Meestal wordt eenvoudige aanmelding gebruikt</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>EMail Address or User ID that matches carrier email or user id</source>
        <translation>E-mailadres of gebruikers-ID dat overeenkomt met dat bij de provider</translation>
    </message>
    <message>
        <source>SMTP account</source>
        <translation>SMTP-account</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Wachtwoord invoeren</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>SMTP-wachtwoord</translation>
    </message>
    <message>
        <source>Show SMTP password</source>
        <translation>SMTP-wachtwoord tonen</translation>
    </message>
    <message>
        <source>The mail accounts cannot be kept in %1: %2</source>
        <translation>De e-mailaccounts kunnen niet in %1 worden bewaard: %2</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). The accounts start empty and are not written over it.</source>
        <translation>Het bestand met e-mailaccounts %1 kon niet worden gelezen (%2). De accounts beginnen leeg en het bestand wordt niet overschreven.</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). It was kept as %3; the accounts start empty.</source>
        <translation>Het bestand met e-mailaccounts %1 kon niet worden gelezen (%2). Het is bewaard als %3; de accounts beginnen leeg.</translation>
    </message>
    <message>
        <source>No system keyring is available.</source>
        <translation>Er is geen sleutelbos van het systeem beschikbaar.</translation>
    </message>
    <message>
        <source>The Options keep EMail passwords out of the system keyring.</source>
        <translation>De opties houden e-mailwachtwoorden buiten de sleutelbos van het systeem.</translation>
    </message>
    <message>
        <source>The passwords are kept only scrambled, not encrypted, in %1, a file only you can read.</source>
        <translation>De wachtwoorden worden alleen versluierd, niet versleuteld, bewaard in %1, een bestand dat alleen u kunt lezen.</translation>
    </message>
    <message>
        <source>The password cannot be stored with these characters: %1 (without a system keyring, blanks, ` and \ and letters outside plain ASCII cannot be kept).</source>
        <translation>Het wachtwoord kan met deze tekens niet worden opgeslagen: %1 (zonder sleutelbos van het systeem kunnen spaties, ` en \ en letters buiten gewone ASCII niet worden bewaard).</translation>
    </message>
    <message>
        <source>Delete this EMail Account?</source>
        <translation>Dit e-mailaccount verwijderen?</translation>
    </message>
    <message>
        <source>Delete the EMail Account &quot;%1&quot;?</source>
        <translation>Het e-mailaccount &quot;%1&quot; verwijderen?</translation>
    </message>
    <message>
        <source>You must Enter a Name for the EMail Account.</source>
        <translation>U moet een naam voor het e-mailaccount invoeren.</translation>
    </message>
    <message>
        <source>You must Enter Enter POP3 Server Address for the EMail Account.</source>
        <translation>U moet het adres van de POP3-server voor het e-mailaccount invoeren.</translation>
    </message>
    <message>
        <source>You must Enter User Account Name - usually EMail Address for the EMail Account.</source>
        <translation>U moet de naam van het gebruikersaccount invoeren - meestal het e-mailadres van het account.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the POP User Account.</source>
        <translation>U moet een wachtwoord voor het POP-gebruikersaccount invoeren.</translation>
    </message>
    <message>
        <source>You must Enter a EMail Address for the EMail Account.</source>
        <translation>U moet een e-mailadres voor het e-mailaccount invoeren.</translation>
    </message>
    <message>
        <source>You must Enter SMTP Server Address for the EMail Account.</source>
        <translation>U moet het adres van de SMTP-server voor het e-mailaccount invoeren.</translation>
    </message>
    <message>
        <source>You must Enter User Account for the EMail Account.</source>
        <translation>U moet een gebruikersaccount voor het e-mailaccount invoeren.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the EMail Account.</source>
        <translation>U moet een wachtwoord voor het e-mailaccount invoeren.</translation>
    </message>
</context>
<context>
    <name>TGetUrl1</name>
    <message>
        <source>a web page</source>
        <comment>the server sent ...</comment>
        <translation>een webpagina</translation>
    </message>
    <message>
        <source>text</source>
        <comment>the server sent ...</comment>
        <translation>tekst</translation>
    </message>
    <message>
        <source>a media file</source>
        <comment>the server sent ...</comment>
        <translation>een mediabestand</translation>
    </message>
    <message>
        <source>data of no stated kind</source>
        <comment>the server sent ...</comment>
        <translation>gegevens van onbekend soort</translation>
    </message>
    <message>
        <source>Get Photos and Multimedia Files over the Internet</source>
        <translation>Foto&apos;s en multimediabestanden ophalen via internet</translation>
    </message>
    <message>
        <source>Internet tools</source>
        <translation>Internetgereedschap</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Select Photo to View or Edit</source>
        <translation>Foto kiezen om te bekijken of bewerken</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Webadres</translation>
    </message>
    <message>
        <source>List of Photos on line select or enter new correct URL and press Enter</source>
        <translation>Lijst van online foto&apos;s: kies er een of voer een nieuwe, juiste URL in en druk op Enter</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Background colour of the view</source>
        <translation>Achtergrondkleur van de weergave</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Donkergrijs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Zilver</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblauw</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Donkergroen</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanjebruin</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Hemelsblauw</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Venster sluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help with View Photo on the Internet</source>
        <translation>Help bij Foto op internet bekijken</translation>
    </message>
    <message>
        <source>Saved addresses</source>
        <translation>Opgeslagen adressen</translation>
    </message>
    <message>
        <source>Click an address to show it; Delete removes it from the list</source>
        <translation>Klik op een adres om het te tonen; Del verwijdert het uit de lijst</translation>
    </message>
    <message>
        <source>Downloaded picture</source>
        <translation>Gedownloade afbeelding</translation>
    </message>
    <message>
        <source>Downloaded picture on a turning cube</source>
        <translation>Gedownloade afbeelding op een draaiende kubus</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Voortgang download</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Download annuleren</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>De download stoppen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The list of addresses could not be saved: %1</source>
        <translation>De lijst met adressen kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>The download cannot be stored in &quot;%1&quot;.</source>
        <translation>De download kan niet worden opgeslagen in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The picture at %1 could not be downloaded. %2</source>
        <translation>De afbeelding op %1 kon niet worden gedownload. %2</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2.</source>
        <translation>Het adres %1 gaf geen afbeelding: de server stuurde %2.</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2 (%3).</source>
        <translation>Het adres %1 gaf geen afbeelding: de server stuurde %2 (%3).</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wordt gedownload</translation>
    </message>
    <message>
        <source>Download cancelled: %1</source>
        <translation>Download geannuleerd: %1</translation>
    </message>
</context>
<context>
    <name>TGroup1</name>
    <message>
        <source>Group Maintenance</source>
        <translation>Groepenbeheer</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>DateCreated</source>
        <translation>Aanmaakdatum</translation>
    </message>
    <message>
        <source>The groups that classify the records of the organizer</source>
        <translation>De groepen die de records van de ordenaar indelen</translation>
    </message>
    <message>
        <source>Group tools</source>
        <translation>Groepgereedschap</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add New Group</source>
        <translation>Nieuwe groep toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Edit Group Information</source>
        <translation>Groepsgegevens bewerken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save Group Information</source>
        <translation>Groepsgegevens opslaan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete Group Information</source>
        <translation>Groepsgegevens verwijderen</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>Every group with its name, description and creation date; double-click a cell to edit it</source>
        <translation>Elke groep met naam, beschrijving en aanmaakdatum; dubbelklik op een cel om die te bewerken</translation>
    </message>
    <message>
        <source>Enter Name of Group</source>
        <translation>Naam van de groep invoeren</translation>
    </message>
    <message>
        <source>Enter Description of Group</source>
        <translation>Beschrijving van de groep invoeren</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Aanmaakdatum</translation>
    </message>
    <message>
        <source>When the group was created (year, month, day, time)</source>
        <translation>Wanneer de groep is gemaakt (jaar, maand, dag, tijd)</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default groups for now and does not change the file.</source>
        <translation>Het groepenbestand &quot;%1&quot; kan niet worden gelezen (%2) en niet opzij worden gezet. Orvane gebruikt voorlopig de standaardgroepen en wijzigt het bestand niet.</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts a new group table with the default groups.</source>
        <translation>Het groepenbestand &quot;%1&quot; kan niet worden gelezen (%2). Het is bewaard als &quot;%3&quot; en Orvane begint een nieuwe groepentabel met de standaardgroepen.</translation>
    </message>
    <message>
        <source>The groups cannot be opened: %1</source>
        <translation>De groepen kunnen niet worden geopend: %1</translation>
    </message>
    <message>
        <source>The groups cannot be saved to &quot;%1&quot;: %2</source>
        <translation>De groepen kunnen niet worden opgeslagen in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The albums and lists of the group &quot;%1&quot; could not be moved to &quot;%2&quot;: %3</source>
        <translation>De albums en lijsten van de groep &quot;%1&quot; konden niet naar &quot;%2&quot; worden verplaatst: %3</translation>
    </message>
    <message>
        <source>This Group is being used in Organizer. Cannot Delete this Group.</source>
        <translation>Deze groep wordt gebruikt in de ordenaar en kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Delete the group &quot;%1&quot;?</source>
        <translation>De groep &quot;%1&quot; verwijderen?</translation>
    </message>
</context>
<context>
    <name>THelpWin1</name>
    <message>
        <source>Orvane Help</source>
        <translation>Orvane Help</translation>
    </message>
    <message>
        <source>Help tools</source>
        <translation>Helpgereedschap</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Previous Help Text</source>
        <translation>Vorige helptekst</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Next Help Text</source>
        <translation>Volgende helptekst</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Help Table of Contents</source>
        <translation>Inhoudsopgave van de help</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Helptekst</translation>
    </message>
    <message>
        <source>Double Click to Enlarge Text</source>
        <translation>Dubbelklik om de tekst te vergroten</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Inhoud van de help</translation>
    </message>
    <message>
        <source>Select a Help Topic</source>
        <translation>Kies een helponderwerp</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Help: %1</translation>
    </message>
    <message>
        <source>Contents Off</source>
        <translation>Inhoud uit</translation>
    </message>
</context>
<context>
    <name>TMessageWin1</name>
    <message>
        <source>Message Window</source>
        <translation>Berichtvenster</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Ordenen</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Diavoorstelling</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Cloud / EMail</source>
        <translation>Cloud / e-mail</translation>
    </message>
    <message>
        <source>Orvane 8 for Windows</source>
        <translation>Orvane 8 voor Windows</translation>
    </message>
    <message>
        <source>Orvane 8 for Linux</source>
        <translation>Orvane 8 voor Linux</translation>
    </message>
    <message>
        <source>Status: the current folder, picture, album or slide show</source>
        <translation>Status: de huidige map, afbeelding, album of diavoorstelling</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was not read: %2. Orvane uses the default settings.</source>
        <translation>Het instellingenbestand &quot;%1&quot; is niet gelezen: %2. Orvane gebruikt de standaardinstellingen.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <translation>De opties konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoriet</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>window title: program - place</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Open Pictures To View or Add To Favorites or Slide Show</source>
        <translation>Afbeeldingen openen om te bekijken of aan favorieten of diavoorstelling toe te voegen</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open Photo or Multimedia File for Tab Function</source>
        <translation>Foto of multimediabestand openen voor het huidige tabblad</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>View Previous Photo</source>
        <translation>Vorige foto bekijken</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>View Next Photo</source>
        <translation>Volgende foto bekijken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <translation>Laatste bewerking ongedaan maken</translation>
    </message>
    <message>
        <source>Save current Photo to Favorites</source>
        <translation>Huidige foto opslaan in favorieten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Bewerkingen definitief in foto opslaan</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Foto afdrukken</translation>
    </message>
    <message>
        <source>Set Orvane Options</source>
        <translation>Orvane-opties instellen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete Photo, Photo in Organizer or Photo in Slide Show</source>
        <translation>Foto, foto in ordenaar of foto in diavoorstelling verwijderen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Send Photo to another User on the LAN</source>
        <translation>Foto naar een andere gebruiker op het lokale netwerk verzenden</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>Create Groups for Photo Organizer or Favorites</source>
        <translation>Groepen maken voor de fotoordenaar of favorieten</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>EMail Photo</source>
        <translation>Foto e-mailen</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Load Photo on the Internet</source>
        <translation>Foto van internet laden</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Take Photo on Device Camera</source>
        <translation>Foto maken met camera van apparaat</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Upload Album to Google Photos</source>
        <translation>Album uploaden naar Google Photos</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Upload Photo to Facebook</source>
        <translation>Foto uploaden naar Facebook</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>Upload Photo to Flickr</source>
        <translation>Foto uploaden naar Flickr</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help with Orvane</source>
        <translation>Help bij Orvane</translation>
    </message>
    <message>
        <source>Import from Camera, Phone or Card...</source>
        <translation>Importeren van camera, telefoon of kaart...</translation>
    </message>
    <message>
        <source>Import Photos from a Camera, Phone or Memory Card</source>
        <translation>Foto&apos;s importeren van een camera, telefoon of geheugenkaart</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The menu of the tab in use</source>
        <translation>Het menu van het gebruikte tabblad</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Opening picture</source>
        <translation>Afbeelding wordt geopend</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Afbeelding wordt gelezen</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabbladen</translation>
    </message>
</context>
<context>
    <name>TPrntPrmpt1</name>
    <message>
        <source>Print Pictures, Favorites, and Slide Show Selections</source>
        <translation>Afbeeldingen, favorieten en diavoorstellingen afdrukken</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Wat afdrukken</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>The printed page</source>
        <translation>De afgedrukte pagina</translation>
    </message>
    <message>
        <source>The whole printable page; the picture on it shows where it prints</source>
        <translation>De hele afdrukbare pagina; de afbeelding erop toont waar die wordt afgedrukt</translation>
    </message>
    <message>
        <source>Picture on the paper</source>
        <translation>Afbeelding op het papier</translation>
    </message>
    <message>
        <source>Photo Postion on Paper</source>
        <translation>Positie van foto op papier</translation>
    </message>
    <message>
        <source>Horizontal size or place</source>
        <translation>Horizontale grootte of plaats</translation>
    </message>
    <message>
        <source>Select Photo Size or Position on Paper to Move or Enlarge</source>
        <translation>Kies grootte of positie van de foto op papier om te verplaatsen of vergroten</translation>
    </message>
    <message>
        <source>Vertical size or place</source>
        <translation>Verticale grootte of plaats</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>what the sliders change</comment>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source> Select </source>
        <comment>what the sliders change</comment>
        <translation> Kiezen </translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the printed picture</comment>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>The sliders change the picture&apos;s size</source>
        <translation>De schuifregelaars wijzigen de grootte van de afbeelding</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>of the printed picture</comment>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>The sliders move the picture on the paper</source>
        <translation>De schuifregelaars verplaatsen de afbeelding op het papier</translation>
    </message>
    <message>
        <source>Enter Picture Title</source>
        <translation>Titel van afbeelding invoeren</translation>
    </message>
    <message>
        <source>Printed above the picture</source>
        <translation>Boven de afbeelding afgedrukt</translation>
    </message>
    <message>
        <source>Enter Picture Description</source>
        <translation>Beschrijving van afbeelding invoeren</translation>
    </message>
    <message>
        <source>Printed below the picture</source>
        <translation>Onder de afbeelding afgedrukt</translation>
    </message>
    <message>
        <source>Enter Picture Title:</source>
        <translation>Titel van afbeelding:</translation>
    </message>
    <message>
        <source>Enter Picture Description:</source>
        <translation>Beschrijving van afbeelding:</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>The photo album whose pictures are listed</source>
        <translation>Het fotoalbum waarvan de afbeeldingen worden getoond</translation>
    </message>
    <message>
        <source>Select Photo Album:</source>
        <translation>Fotoalbum kiezen:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Favorite Pictures</source>
        <translation>Klik op OK om een lijst van favoriete afbeeldingen af te drukken</translation>
    </message>
    <message>
        <source>Slide Show Selections</source>
        <translation>Diavoorstellingen</translation>
    </message>
    <message>
        <source>The slide show whose pictures and music are listed</source>
        <translation>De diavoorstelling waarvan de afbeeldingen en muziek worden getoond</translation>
    </message>
    <message>
        <source>Select Slide Show of List to Print:</source>
        <translation>Diavoorstelling kiezen voor afdruk van lijst:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Pictures and Music for Slide Shows</source>
        <translation>Klik op OK om een lijst van afbeeldingen en muziek van diavoorstellingen af te drukken</translation>
    </message>
    <message>
        <source>Double Click Field above to locate Slide Show to Print.</source>
        <translation>Dubbelklik op het veld hierboven om de af te drukken diavoorstelling te kiezen.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>How much of the job is printed</source>
        <translation>Hoeveel van de taak is afgedrukt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Foto afdrukken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close Photo Print Window</source>
        <translation>Venster Foto afdrukken sluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help with Printing Photos</source>
        <translation>Help bij het afdrukken van foto&apos;s</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Show the pages as they will print</source>
        <translation>De pagina&apos;s tonen zoals ze worden afgedrukt</translation>
    </message>
    <message>
        <source>There is no picture to print: open a picture in the editor first.</source>
        <translation>Er is geen afbeelding om af te drukken: open eerst een afbeelding in de editor.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Afbeelding van %1</translation>
    </message>
    <message>
        <source>%1 Description</source>
        <translation>Beschrijving %1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Afdrukvoorbeeld - %1</translation>
    </message>
    <message>
        <source>Printing %1 of %2...</source>
        <translation>%1 van %2 wordt afgedrukt...</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Er is geen afbeelding om af te drukken.</translation>
    </message>
    <message>
        <source>There is no photo album to print. Make an album on the Organize tab first.</source>
        <translation>Er is geen fotoalbum om af te drukken. Maak eerst een album op het tabblad Ordenen.</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no pictures to print.</source>
        <translation>Het album &quot;%1&quot; heeft geen afbeeldingen om af te drukken.</translation>
    </message>
    <message>
        <source>There is no slide show to print. Make a slide show on the Slide Show tab first.</source>
        <translation>Er is geen diavoorstelling om af te drukken. Maak eerst een diavoorstelling op het tabblad Diavoorstelling.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures or music to print.</source>
        <translation>De diavoorstelling &quot;%1&quot; heeft geen afbeeldingen of muziek om af te drukken.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>Stop printing</source>
        <translation>Afdrukken stoppen</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Het afdrukken is geannuleerd.</translation>
    </message>
    <message>
        <source>Printed 1 page to %1.</source>
        <translation>1 pagina afgedrukt naar %1.</translation>
    </message>
    <message>
        <source>Printed %1 pages to %2.</source>
        <translation>%1 pagina&apos;s afgedrukt naar %2.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>1 pagina afgedrukt.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>%1 pagina&apos;s afgedrukt.</translation>
    </message>
    <message>
        <source>These pictures could not be read and were printed as empty frames:
%1</source>
        <translation>Deze afbeeldingen konden niet worden gelezen en zijn als lege kaders afgedrukt:
%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annuleren...</translation>
    </message>
</context>
<context>
    <name>TQuikStart1</name>
    <message>
        <source>Getting Started</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Do Not Dipslay Start Up Tips Next Start Up.</source>
        <translation>Opstarttips de volgende keer niet tonen.</translation>
    </message>
</context>
<context>
    <name>TSLSRun2</name>
    <message>
        <source>Slide Show 3D</source>
        <translation>Diavoorstelling 3D</translation>
    </message>
    <message>
        <source>Slide Show 3D %1</source>
        <translation>Diavoorstelling 3D %1</translation>
    </message>
    <message>
        <source>sphere</source>
        <comment>the turning object</comment>
        <translation>bol</translation>
    </message>
    <message>
        <source>cone</source>
        <comment>the turning object</comment>
        <translation>kegel</translation>
    </message>
    <message>
        <source>cylinder</source>
        <comment>the turning object</comment>
        <translation>cilinder</translation>
    </message>
    <message>
        <source>cube</source>
        <comment>the turning object</comment>
        <translation>kubus</translation>
    </message>
    <message>
        <source>Plays the slide show on a turning %1. Escape ends it at any time; once the last picture has been shown, any key ends it.</source>
        <translation>Speelt de diavoorstelling af op een draaiende %1. Escape beëindigt haar op elk moment; na de laatste afbeelding beëindigt elke toets haar.</translation>
    </message>
    <message>
        <source>Slide Show 3D picture</source>
        <translation>Afbeelding van diavoorstelling 3D</translation>
    </message>
    <message>
        <source>The show&apos;s picture on a turning %1</source>
        <translation>De afbeelding van de show op een draaiende %1</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Voortgang overgang</translation>
    </message>
</context>
<context>
    <name>TSSRun1</name>
    <message>
        <source>Slide Show - %1</source>
        <translation>Diavoorstelling - %1</translation>
    </message>
    <message>
        <source>Slide Show %1</source>
        <translation>Diavoorstelling %1</translation>
    </message>
    <message>
        <source>Plays the slide show. Escape ends it at any time; once the last picture has been shown, any key or a click ends it.</source>
        <translation>Speelt de diavoorstelling af. Escape beëindigt haar op elk moment; na de laatste afbeelding beëindigt elke toets of klik haar.</translation>
    </message>
    <message>
        <source>Slide Show picture</source>
        <translation>Afbeelding van diavoorstelling</translation>
    </message>
    <message>
        <source>The picture being shown; double-click to switch between its own size and stretched over the window</source>
        <translation>De getoonde afbeelding; dubbelklik om te wisselen tussen de eigen grootte en uitgerekt over het venster</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Voortgang overgang</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>End the Slide Show</source>
        <translation>De diavoorstelling beëindigen</translation>
    </message>
</context>
<context>
    <name>TSelectFile1</name>
    <message>
        <source>Select Favorite or Slide Show</source>
        <translation>Favoriet of diavoorstelling kiezen</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Fotoalbums</translation>
    </message>
    <message>
        <source>Choose a photo album, then Select</source>
        <translation>Kies een fotoalbum en dan Kiezen</translation>
    </message>
    <message>
        <source>The photo albums of the organizer, three to a row; double-click one to select it</source>
        <translation>De fotoalbums van de ordenaar, drie per rij; dubbelklik op een album om het te kiezen</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites:</source>
        <translation>Bestandsnaam voor favorieten invoeren:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites</source>
        <translation>Bestandsnaam voor favorieten invoeren</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Make the chosen album the current photo album</source>
        <translation>Het gekozen album het huidige fotoalbum maken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close without choosing</source>
        <translation>Sluiten zonder te kiezen</translation>
    </message>
    <message>
        <source>Select Favorite File</source>
        <translation>Favorietenbestand kiezen</translation>
    </message>
</context>
<context>
    <name>TSetOptn1</name>
    <message>
        <source>Orvane Options</source>
        <translation>Orvane-opties</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Optiepagina&apos;s</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2). Orvane uses the default settings and leaves the file as it is until you confirm the options.</source>
        <translation>Het instellingenbestand &quot;%1&quot; kan niet worden gelezen (%2). Orvane gebruikt de standaardinstellingen en laat het bestand ongemoeid totdat u de opties bevestigt.</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1</source>
        <translation>De instellingen kunnen niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>Orvane gebruikt de gekozen taal vanaf de volgende start.</translation>
    </message>
    <message>
        <source>Select ThumbNail Startup Folder</source>
        <translation>Startmap voor miniaturen kiezen</translation>
    </message>
    <message>
        <source>Select Folder for Mobile Photo Transfers</source>
        <translation>Map kiezen voor foto-overdrachten van mobiele apparaten</translation>
    </message>
    <message>
        <source>Save Favorites.cds to Public Folder for Photo Album Transfer</source>
        <translation>Favorites.cds opslaan in een openbare map voor overdracht van fotoalbums</translation>
    </message>
    <message>
        <source>There are no Photo Albums to copy yet: &quot;%1&quot; does not exist.</source>
        <translation>Er zijn nog geen fotoalbums om te kopiëren: &quot;%1&quot; bestaat niet.</translation>
    </message>
    <message>
        <source>The Photo Albums cannot be copied: %1</source>
        <translation>De fotoalbums kunnen niet worden gekopieerd: %1</translation>
    </message>
    <message>
        <source>Other Computers cannot be looked for: transfers between Computers are not available in this Copy of Orvane.</source>
        <translation>Er kan niet naar andere computers worden gezocht: overdrachten tussen computers zijn niet beschikbaar in deze versie van Orvane.</translation>
    </message>
    <message>
        <source>Other Computers on your Local Network will see your User Name and can offer you Photos and Files. Find Computers on the Local Network?</source>
        <translation>Andere computers op uw lokale netwerk zien uw gebruikersnaam en kunnen u foto&apos;s en bestanden aanbieden. Computers op het lokale netwerk zoeken?</translation>
    </message>
    <message>
        <source>The Folder &quot;%1&quot; for received Files does not exist and cannot be created. Please, choose another Folder.</source>
        <translation>De map &quot;%1&quot; voor ontvangen bestanden bestaat niet en kan niet worden aangemaakt. Kies een andere map.</translation>
    </message>
    <message>
        <source>File: %1 AlreadyExists. Do you want to Replace the File ?</source>
        <translation>Bestand %1 bestaat al. Wilt u het bestand vervangen?</translation>
    </message>
    <message>
        <source>Select the Folder for the Backup Copies</source>
        <translation>Map voor de reservekopieën kiezen</translation>
    </message>
    <message>
        <source>Copying Files</source>
        <translation>Bestanden kopiëren</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Reservekopie</translation>
    </message>
    <message>
        <source> Files not Copied.</source>
        <translation> bestanden niet gekopieerd.</translation>
    </message>
    <message>
        <source>The Backup stopped: %1</source>
        <translation>De reservekopie is gestopt: %1</translation>
    </message>
    <message>
        <source> Files Copied.</source>
        <translation> bestanden gekopieerd.</translation>
    </message>
    <message>
        <source>These Tables cannot be read and were not copied:
%1</source>
        <translation>Deze tabellen kunnen niet worden gelezen en zijn niet gekopieerd:
%1</translation>
    </message>
    <message>
        <source>Select a Backup Copy in the Folder to Restore from</source>
        <translation>Kies een reservekopie in de map om van terug te zetten</translation>
    </message>
    <message>
        <source>CDS Files</source>
        <translation>CDS-bestanden</translation>
    </message>
    <message>
        <source> Nothing Restored.</source>
        <translation> Niets teruggezet.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Nothing was restored, your Tables are unchanged. These Backup Copies cannot be read:
%1</source>
        <translation>Er is niets teruggezet, uw tabellen zijn ongewijzigd. Deze reservekopieën kunnen niet worden gelezen:
%1</translation>
    </message>
    <message>
        <source>These Backup Copies were not restored:
%1
Open the window that makes the Table once (EMail Setup for EMailCfg.cds), then Restore again to bring them back.</source>
        <translation>Deze reservekopieën zijn niet teruggezet:
%1
Open eenmaal het venster dat de tabel maakt (E-mail instellen voor EMailCfg.cds) en zet dan opnieuw terug om ze terug te halen.</translation>
    </message>
    <message>
        <source> No Backup Copies found in %1.</source>
        <translation> Geen reservekopieën gevonden in %1.</translation>
    </message>
    <message>
        <source> Some Files Restored.</source>
        <translation> Sommige bestanden teruggezet.</translation>
    </message>
    <message>
        <source>The Restore stopped: %1</source>
        <translation>Het terugzetten is gestopt: %1</translation>
    </message>
    <message>
        <source> Files Restored.</source>
        <translation> bestanden teruggezet.</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>%1 kiezen</translation>
    </message>
    <message>
        <source>Choose %1 in a Dialog Box</source>
        <translation>%1 kiezen in een dialoogvenster</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stijlen</translation>
    </message>
    <message>
        <source>Select Style for Window</source>
        <translation>Stijl voor venster kiezen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Startup ThumbNail Folder:</source>
        <translation>Startmap voor miniaturen:</translation>
    </message>
    <message>
        <source>Folder shown as ThumbNails at Start Up: Double Click to Locate</source>
        <translation>Map die bij het starten als miniaturen wordt getoond: dubbelklik om te kiezen</translation>
    </message>
    <message>
        <source>ThumbNail Folder</source>
        <translation>Map voor miniaturen</translation>
    </message>
    <message>
        <source>Startup Slide Show:</source>
        <translation>Diavoorstelling bij starten:</translation>
    </message>
    <message>
        <source>Slide Show selected at Start Up</source>
        <translation>Diavoorstelling die bij het starten is gekozen</translation>
    </message>
    <message>
        <source>Startup Photo Album:</source>
        <translation>Fotoalbum bij starten:</translation>
    </message>
    <message>
        <source>Photo Album selected at Start Up</source>
        <translation>Fotoalbum dat bij het starten is gekozen</translation>
    </message>
    <message>
        <source>Save Phone Photos To Folder:</source>
        <translation>Telefoonfoto&apos;s opslaan in map:</translation>
    </message>
    <message>
        <source>Folder for Photos and Files received from other Computers: Double Click to Locate</source>
        <translation>Map voor foto&apos;s en bestanden van andere computers: dubbelklik om te kiezen</translation>
    </message>
    <message>
        <source>Folder for Received Files</source>
        <translation>Map voor ontvangen bestanden</translation>
    </message>
    <message>
        <source>Automatically Save Transfered Files to above Location</source>
        <translation>Overgedragen bestanden automatisch op bovenstaande locatie opslaan</translation>
    </message>
    <message>
        <source>Other Computers</source>
        <translation>Andere computers</translation>
    </message>
    <message>
        <source>Other Computers running Orvane found on the Network</source>
        <translation>Andere computers met Orvane gevonden op het netwerk</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Look again for other Computers running Orvane</source>
        <translation>Opnieuw zoeken naar andere computers met Orvane</translation>
    </message>
    <message>
        <source>Other Computers:</source>
        <translation>Andere computers:</translation>
    </message>
    <message>
        <source>Enter User Name Visible to other Users</source>
        <translation>Gebruikersnaam invoeren die andere gebruikers zien</translation>
    </message>
    <message>
        <source>Album List Counter</source>
        <translation>Teller albumlijst</translation>
    </message>
    <message>
        <source>Video List Counter</source>
        <translation>Teller videolijst</translation>
    </message>
    <message>
        <source>Music List Counter</source>
        <translation>Teller muzieklijst</translation>
    </message>
    <message>
        <source>Album / Video / Music List Counter</source>
        <translation>Teller album-/video-/muzieklijst</translation>
    </message>
    <message>
        <source>Copy Favorites to Folder for Upload Sharing:</source>
        <translation>Favorieten kopiëren naar map om te delen:</translation>
    </message>
    <message>
        <source>Double Click to Save a Copy of the Photo Albums in a Folder you Share</source>
        <translation>Dubbelklik om een kopie van de fotoalbums op te slaan in een map die u deelt</translation>
    </message>
    <message>
        <source>Folder for the Copy of Favorites</source>
        <translation>Map voor de kopie van favorieten</translation>
    </message>
    <message>
        <source>Do Not Display Quick Start Window on Start Up.</source>
        <translation>Venster Snel starten niet tonen bij het opstarten.</translation>
    </message>
    <message>
        <source>Select Font Size for Printout:</source>
        <translation>Lettergrootte voor afdruk kiezen:</translation>
    </message>
    <message>
        <source>Select JPG Save Quality:</source>
        <translation>JPG-opslagkwaliteit kiezen:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>The language of Orvane&apos;s windows, from its next start</source>
        <translation>De taal van de vensters van Orvane, vanaf de volgende start</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Double Click Folder Fields for Dialog Box to Locate.</source>
        <translation>Dubbelklik op mapvelden voor een dialoogvenster om te kiezen.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>Van e-mailadres:</translation>
    </message>
    <message>
        <source>To EMail Address %1</source>
        <translation>Naar e-mailadres %1</translation>
    </message>
    <message>
        <source>To EMail Addresses:</source>
        <translation>Naar e-mailadressen:</translation>
    </message>
    <message>
        <source>Automatically Fill To EMail Address with above Addresses</source>
        <translation>Het veld Naar e-mailadres automatisch vullen met bovenstaande adressen</translation>
    </message>
    <message>
        <source>Select Number of EMails to Read on Receive</source>
        <translation>Aantal te lezen e-mails bij ontvangen kiezen</translation>
    </message>
    <message>
        <source>Use Horizontal Grid Lines</source>
        <translation>Horizontale rasterlijnen gebruiken</translation>
    </message>
    <message>
        <source>Use Vertical Grid Lines</source>
        <translation>Verticale rasterlijnen gebruiken</translation>
    </message>
    <message>
        <source>Backup or Restore All Files</source>
        <translation>Reservekopie of terugzetten van alle bestanden</translation>
    </message>
    <message>
        <source> Backup or Restore All Files </source>
        <translation> Reservekopie of terugzetten van alle bestanden </translation>
    </message>
    <message>
        <source>Backup All Orvane Files</source>
        <translation>Reservekopie van alle Orvane-bestanden</translation>
    </message>
    <message>
        <source>Copy every Orvane Table to a Folder you choose</source>
        <translation>Elke Orvane-tabel kopiëren naar een map naar keuze</translation>
    </message>
    <message>
        <source>Restore All Orvane Files</source>
        <translation>Alle Orvane-bestanden terugzetten</translation>
    </message>
    <message>
        <source>Replace the Orvane Tables by their Copies in a Folder you choose</source>
        <translation>De Orvane-tabellen vervangen door hun kopieën in een map naar keuze</translation>
    </message>
    <message>
        <source>Choose Backup or Restore, then press OK and select the Folder of the Copies.</source>
        <translation>Kies Reservekopie of Terugzetten, druk op OK en kies de map met de kopieën.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Lokaal netwerk</translation>
    </message>
    <message>
        <source> Local Network </source>
        <translation> Lokaal netwerk </translation>
    </message>
    <message>
        <source>Find Computers on the Local Network</source>
        <translation>Computers op het lokale netwerk zoeken</translation>
    </message>
    <message>
        <source>Off: only other copies of Orvane on this Computer are found</source>
        <translation>Uit: alleen andere exemplaren van Orvane op deze computer worden gevonden</translation>
    </message>
    <message>
        <source>Confirm the Code of each new Computer</source>
        <translation>De code van elke nieuwe computer bevestigen</translation>
    </message>
    <message>
        <source>Transfers with a Computer of the Local Network start after you confirmed the same Code on both Computers</source>
        <translation>Overdrachten met een computer op het lokale netwerk beginnen nadat u dezelfde code op beide computers hebt bevestigd</translation>
    </message>
    <message>
        <source>Cloud Application Keys</source>
        <translation>Applicatiesleutels voor de cloud</translation>
    </message>
    <message>
        <source> Cloud Application Keys </source>
        <translation> Applicatiesleutels voor de cloud </translation>
    </message>
    <message>
        <source>%1 Key:</source>
        <translation>%1-sleutel:</translation>
    </message>
    <message>
        <source>The Application Key (Client ID) you received from %1</source>
        <translation>De applicatiesleutel (client-ID) die u van %1 hebt gekregen</translation>
    </message>
    <message>
        <source>%1 Secret:</source>
        <translation>%1-geheim:</translation>
    </message>
    <message>
        <source>The Application Secret you received from %1</source>
        <translation>Het applicatiegeheim dat u van %1 hebt gekregen</translation>
    </message>
    <message>
        <source>EMail Passwords</source>
        <translation>E-mailwachtwoorden</translation>
    </message>
    <message>
        <source> EMail Passwords </source>
        <translation> E-mailwachtwoorden </translation>
    </message>
    <message>
        <source>Keep EMail Passwords in the System Keyring</source>
        <translation>E-mailwachtwoorden in de sleutelbos van het systeem bewaren</translation>
    </message>
    <message>
        <source>When the Desktop runs a Keyring, Passwords are kept there and not in EMailCfg.cds</source>
        <translation>Als het bureaublad een sleutelbos heeft, worden wachtwoorden daar bewaard en niet in EMailCfg.cds</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Options for Tab or run Backup/Restore</source>
        <translation>Opties voor tabblad opslaan of reservekopie/terugzetten uitvoeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close Options Window</source>
        <translation>Venster Opties sluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help with Options</source>
        <translation>Help bij opties</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>Library folders</source>
        <translation>Bibliotheekmappen</translation>
    </message>
    <message>
        <source>The folders whose pictures the library keeps: their stars, labels and tags are shown and searched</source>
        <translation>De mappen waarvan de bibliotheek de afbeeldingen bijhoudt: hun sterren, kleurlabels en labels worden getoond en doorzocht</translation>
    </message>
    <message>
        <source>Library folders:</source>
        <translation>Bibliotheekmappen:</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Map toevoegen</translation>
    </message>
    <message>
        <source>Add a folder to the library (its pictures are read at once)</source>
        <translation>Een map aan de bibliotheek toevoegen (de afbeeldingen worden meteen gelezen)</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Map verwijderen</translation>
    </message>
    <message>
        <source>Remove the chosen folder from the library (the pictures and the marks in them stay)</source>
        <translation>De gekozen map uit de bibliotheek verwijderen (de afbeeldingen en de markeringen erin blijven)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Marks and tags are kept in the picture files; the library finds them again.</source>
        <translation>Markeringen en labels worden in de afbeeldingsbestanden bewaard; de bibliotheek vindt ze terug.</translation>
    </message>
    <message>
        <source>Select a Folder to Add to the Library</source>
        <translation>Kies een map om aan de bibliotheek toe te voegen</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>De map %1 kan niet worden gevonden.</translation>
    </message>
    <message>
        <source>Remove %1 from the library?

The pictures stay where they are, with their marks and tags.</source>
        <translation>%1 uit de bibliotheek verwijderen?

De afbeeldingen blijven waar ze zijn, met hun markeringen en labels.</translation>
    </message>
</context>
<context>
    <name>TTetherWin1</name>
    <message>
        <source>%1%</source>
        <comment>a percentage</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Voortgang overdracht</translation>
    </message>
    <message>
        <source>Transfer progress in percent</source>
        <translation>Voortgang overdracht in procenten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancel transfer</source>
        <translation>Overdracht annuleren</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Stoppen…</translation>
    </message>
    <message>
        <source>Stopping %1</source>
        <translation>%1 wordt gestopt</translation>
    </message>
    <message>
        <source>Stops %1</source>
        <translation>Stopt %1</translation>
    </message>
    <message>
        <source>Stopping: %1</source>
        <translation>Stoppen: %1</translation>
    </message>
    <message>
        <source>Photos Sent from another Computer or Device</source>
        <translation>Foto&apos;s verzonden vanaf een andere computer of apparaat</translation>
    </message>
    <message>
        <source>Pair with another Computer</source>
        <translation>Koppelen met een andere computer</translation>
    </message>
    <message>
        <source>no picture format for this file name</source>
        <translation>geen afbeeldingsformaat voor deze bestandsnaam</translation>
    </message>
    <message>
        <source>Received photos tools</source>
        <translation>Gereedschap ontvangen foto&apos;s</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save the selected Photo to a Folder</source>
        <translation>De gekozen foto in een map opslaan</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Save All Photos to a Folder</source>
        <translation>Alle foto&apos;s in een map opslaan</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Kies hier een foto om te bewerken</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help on Photos sent from another Computer</source>
        <translation>Help bij foto&apos;s verzonden vanaf een andere computer</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <translation>Miniatuur</translation>
    </message>
    <message>
        <source>Add the Photo to the ThumbNails</source>
        <translation>De foto aan de miniaturen toevoegen</translation>
    </message>
    <message>
        <source>Received photo</source>
        <translation>Ontvangen foto</translation>
    </message>
    <message>
        <source>The photo selected in the list</source>
        <translation>De foto die in de lijst is gekozen</translation>
    </message>
    <message>
        <source>Received photos</source>
        <translation>Ontvangen foto&apos;s</translation>
    </message>
    <message>
        <source>Photos received, newest last</source>
        <translation>Ontvangen foto&apos;s, nieuwste onderaan</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Transfers between Computers are not available: %1</source>
        <translation>Overdrachten tussen computers zijn niet beschikbaar: %1</translation>
    </message>
    <message>
        <source>Receiving %1</source>
        <translation>%1 wordt ontvangen</translation>
    </message>
    <message>
        <source>%1 was cancelled.</source>
        <translation>%1 is geannuleerd.</translation>
    </message>
    <message>
        <source>Receiving %1 was cancelled by the other Computer.</source>
        <translation>Ontvangen van %1 is geannuleerd door de andere computer.</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Koppelcode</translation>
    </message>
    <message>
        <source>Another Computer wants to exchange Photos with this one.

Does it show the code %1 ?

Answer Yes only if both Computers show the same code.</source>
        <translation>Een andere computer wil foto&apos;s uitwisselen met deze computer.

Toont die de code %1?

Antwoord alleen Ja als beide computers dezelfde code tonen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Both Computers show the same code</source>
        <translation>Beide computers tonen dezelfde code</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>The codes differ, or you did not ask for this</source>
        <translation>De codes verschillen, of u hebt hier niet om gevraagd</translation>
    </message>
    <message>
        <source>The other Computer stopped the pairing before the code was confirmed; nothing was paired.</source>
        <translation>De andere computer heeft het koppelen gestopt voordat de code was bevestigd; er is niets gekoppeld.</translation>
    </message>
    <message>
        <source>Transfers between Computers</source>
        <translation>Overdrachten tussen computers</translation>
    </message>
    <message>
        <source>The received package could not be stored as %1.</source>
        <translation>Het ontvangen pakket kon niet worden opgeslagen als %1.</translation>
    </message>
    <message>
        <source>Adding the received Photos</source>
        <translation>De ontvangen foto&apos;s worden toegevoegd</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was added.</source>
        <translation>%1 is geannuleerd; er is niets toegevoegd.</translation>
    </message>
    <message>
        <source>The Photos sent could not be added: %1</source>
        <translation>De verzonden foto&apos;s konden niet worden toegevoegd: %1</translation>
    </message>
    <message>
        <source>The Photos sent were added.</source>
        <translation>De verzonden foto&apos;s zijn toegevoegd.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Foto uit miniatuur opslaan in een map</translation>
    </message>
    <message>
        <source>The Photo could not be saved as %1: %2</source>
        <translation>De foto kon niet worden opgeslagen als %1: %2</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 is opgeslagen.</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Alle foto&apos;s uit de miniaturen opslaan in de gekozen map</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>a file name: only the folder chosen is used</comment>
        <translation>willekeurige naam</translation>
    </message>
    <message>
        <source>These Photos could not be saved:
%1</source>
        <translation>Deze foto&apos;s konden niet worden opgeslagen:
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
        <translation>Het kon niet opzij worden gezet en is gelaten zoals het is; wijzigingen die u nu maakt, worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Het is bewaard als &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Ordenaar</translation>
    </message>
    <message>
        <source>The organizer file &quot;%1&quot; could not be read (%2). %3 A new, empty organizer was started.</source>
        <translation>Het ordenaarbestand &quot;%1&quot; kon niet worden gelezen (%2). %3 Er is een nieuwe, lege ordenaar gestart.</translation>
    </message>
    <message>
        <source>Slide Shows</source>
        <translation>Diavoorstellingen</translation>
    </message>
    <message>
        <source>These slide show files could not be read: %1. %2 New, empty tables were started.</source>
        <translation>Deze diavoorstellingsbestanden konden niet worden gelezen: %1. %2 Er zijn nieuwe, lege tabellen gestart.</translation>
    </message>
    <message>
        <source>They are left as they are and not written over.</source>
        <translation>Ze zijn gelaten zoals ze zijn en worden niet overschreven.</translation>
    </message>
    <message>
        <source>They were kept as %1.</source>
        <translation>Ze zijn bewaard als %1.</translation>
    </message>
    <message>
        <source>It could not be moved aside and is left as it is.</source>
        <translation>Het kon niet opzij worden gezet en is gelaten zoals het is.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>The mail account file &quot;%1&quot; could not be read (%2). %3 The accounts start empty.</source>
        <translation>Het bestand met e-mailaccounts &quot;%1&quot; kon niet worden gelezen (%2). %3 De accounts beginnen leeg.</translation>
    </message>
    <message>
        <source>The mail accounts cannot be read: %1</source>
        <translation>De e-mailaccounts kunnen niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>The picture library cannot be opened: %1. Marks and tags are still read from and written into the pictures.</source>
        <translation>De afbeeldingenbibliotheek kan niet worden geopend: %1. Markeringen en labels worden nog steeds uit de afbeeldingen gelezen en erin geschreven.</translation>
    </message>
    <message>
        <source>The library&apos;s folders cannot be saved: %1</source>
        <translation>De mappen van de bibliotheek kunnen niet worden opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Cannot open table file &apos;%1&apos;: the file does not exist</source>
        <translation>Kan tabelbestand &apos;%1&apos; niet openen: het bestand bestaat niet</translation>
    </message>
    <message>
        <source>Cannot open table file &apos;%1&apos;: %2</source>
        <translation>Kan tabelbestand &apos;%1&apos; niet openen: %2</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; a table file holds at most %2 MB)</source>
        <translation>het bestand is te groot (%1 bytes; een tabelbestand bevat maximaal %2 MB)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: the unreadable file there cannot be moved aside</source>
        <translation>Kan tabelbestand &apos;%1&apos; niet schrijven: het onleesbare bestand daar kan niet opzij worden gezet</translation>
    </message>
    <message>
        <source>the packet is too large (%1 bytes; a table holds at most %2 MB)</source>
        <translation>het pakket is te groot (%1 bytes; een tabel bevat maximaal %2 MB)</translation>
    </message>
    <message>
        <source>a field definition has no name</source>
        <translation>een velddefinitie heeft geen naam</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the unsupported type &apos;%2&apos;</source>
        <translation>veld &apos;%1&apos; heeft het niet-ondersteunde type &apos;%2&apos;</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the invalid width &apos;%2&apos;</source>
        <translation>veld &apos;%1&apos; heeft de ongeldige breedte &apos;%2&apos;</translation>
    </message>
    <message>
        <source>not a table file (no DATAPACKET element)</source>
        <translation>geen tabelbestand (geen DATAPACKET-element)</translation>
    </message>
    <message>
        <source>the field definitions are missing</source>
        <translation>de velddefinities ontbreken</translation>
    </message>
    <message>
        <source>the table has no fields</source>
        <translation>de tabel heeft geen velden</translation>
    </message>
    <message>
        <source>row %1: &apos;%2&apos; is not a valid value for field &apos;%3&apos;</source>
        <translation>rij %1: &apos;%2&apos; is geen geldige waarde voor veld &apos;%3&apos;</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>Cannot read table file &apos;%1&apos;: %2</source>
        <translation>Kan tabelbestand &apos;%1&apos; niet lezen: %2</translation>
    </message>
    <message>
        <source>The table is too large to be written: a table file holds at most %1 MB, and %2 of its %3 rows fit within that</source>
        <translation>De tabel is te groot om te schrijven: een tabelbestand bevat maximaal %1 MB, en %2 van de %3 rijen passen daarin</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here could not be kept beside it</source>
        <translation>Tabelbestand &apos;%1&apos; is sinds het lezen door een ander programma gewijzigd; het is niet overschreven en de wijzigingen die hier zijn gemaakt, konden er niet naast worden bewaard</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here were kept in &apos;%2&apos;</source>
        <translation>Tabelbestand &apos;%1&apos; is sinds het lezen door een ander programma gewijzigd; het is niet overschreven en de wijzigingen die hier zijn gemaakt, zijn bewaard in &apos;%2&apos;</translation>
    </message>
    <message>
        <source>The text for field &apos;%1&apos; is too long (%2 characters)</source>
        <translation>De tekst voor veld &apos;%1&apos; is te lang (%2 tekens)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: %2</source>
        <translation>Kan tabelbestand &apos;%1&apos; niet schrijven: %2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>de map bestaat niet</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it has %1 fields instead of %2</source>
        <translation>het heeft %1 velden in plaats van %2</translation>
    </message>
    <message>
        <source>field %1 is &apos;%2&apos; instead of &apos;%3&apos;</source>
        <translation>veld %1 is &apos;%2&apos; in plaats van &apos;%3&apos;</translation>
    </message>
</context>
<context>
    <name>TableBackup</name>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>its fields are not those of the table it would replace</source>
        <translation>de velden komen niet overeen met die van de tabel die het zou vervangen</translation>
    </message>
    <message>
        <source>%1: there is no %2 here to replace</source>
        <translation>%1: er is hier geen %2 om te vervangen</translation>
    </message>
</context>
<context>
    <name>TagTree</name>
    <message>
        <source>Tags</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>New</source>
        <comment>make a new tag</comment>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Make a tag under the one chosen; the pictures chosen in the thumbnails get it</source>
        <translation>Een label maken onder het gekozen label; de in de miniaturen gekozen afbeeldingen krijgen het</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>rename a tag</comment>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Rename the chosen tag in every picture that has it</source>
        <translation>De naam van het gekozen label wijzigen in elke afbeelding die het heeft</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete a tag</comment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove the chosen tag from every picture that has it</source>
        <translation>Het gekozen label verwijderen uit elke afbeelding die het heeft</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Labelboom</translation>
    </message>
    <message>
        <source>Click a tag to show its pictures; drag a tag onto another to move it, onto the thumbnails to tag the chosen pictures; drop pictures on a tag to tag them</source>
        <translation>Klik op een label om de afbeeldingen ervan te tonen; sleep een label naar een ander om het te verplaatsen, naar de miniaturen om de gekozen afbeeldingen te labelen; zet afbeeldingen op een label neer om ze te labelen</translation>
    </message>
    <message>
        <source>Tags being written</source>
        <translation>Labels worden geschreven</translation>
    </message>
    <message>
        <source>Pictures written with the changed tag</source>
        <translation>Afbeeldingen geschreven met het gewijzigde label</translation>
    </message>
    <message>
        <source>%1, %2 picture</source>
        <translation>%1, %2 afbeelding</translation>
    </message>
    <message>
        <source>%1, %2 pictures</source>
        <translation>%1, %2 afbeeldingen</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nieuw label</translation>
    </message>
    <message>
        <source>Name of the new tag:</source>
        <translation>Naam van het nieuwe label:</translation>
    </message>
    <message>
        <source>Name of the new tag under %1:</source>
        <translation>Naam van het nieuwe label onder %1:</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Naam van label wijzigen</translation>
    </message>
    <message>
        <source>New name of the tag %1 (in every picture that has it):</source>
        <translation>Nieuwe naam van het label %1 (in elke afbeelding die het heeft):</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Label verwijderen</translation>
    </message>
    <message>
        <source>Remove the tag %1 and the tags under it from %2 pictures? It is removed from the files themselves.</source>
        <translation>Het label %1 en de labels eronder uit %2 afbeeldingen verwijderen? Het wordt uit de bestanden zelf verwijderd.</translation>
    </message>
</context>
<context>
    <name>TextSubTab</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Enter Text to Add to Photo</source>
        <translation>Tekst invoeren om aan foto toe te voegen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Select Font to Add to Photo</source>
        <translation>Lettertype kiezen om aan foto toe te voegen</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the font</comment>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Set Size of Font</source>
        <translation>Lettergrootte instellen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>Onderstrepen</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Doorhalen</translation>
    </message>
    <message>
        <source>Select Font Color:</source>
        <translation>Tekstkleur kiezen:</translation>
    </message>
    <message>
        <source>Add Text to Photo</source>
        <translation>Tekst aan foto toevoegen</translation>
    </message>
    <message>
        <source>Activate Add Text to Photo</source>
        <translation>Tekst toevoegen aan foto inschakelen</translation>
    </message>
</context>
<context>
    <name>ThumbListModel</name>
    <message>
        <source>%1 picture</source>
        <comment>a file format: JPG picture</comment>
        <translation>%1-afbeelding</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
</context>
<context>
    <name>ThumbMark</name>
    <message>
        <source>Unreadable picture</source>
        <translation>Onleesbare afbeelding</translation>
    </message>
    <message>
        <source>Damaged picture</source>
        <translation>Beschadigde afbeelding</translation>
    </message>
    <message>
        <source>The file is damaged: only part of the picture could be read.</source>
        <translation>Het bestand is beschadigd: slechts een deel van de afbeelding kon worden gelezen.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Het bestand kan niet worden gelezen (%1).</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <comment>drawn on a picture that cannot be read</comment>
        <translation>Onleesbaar</translation>
    </message>
</context>
<context>
    <name>ThumbMarking</name>
    <message>
        <source>No stars</source>
        <translation>Geen sterren</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 ster</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 sterren</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Afgewezen</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Gekozen</translation>
    </message>
    <message>
        <source>Pick removed</source>
        <translation>Keuze verwijderd</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Ongemarkeerd</translation>
    </message>
    <message>
        <source>Label removed</source>
        <translation>Kleurlabel verwijderd</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Kleurlabel %1</translation>
    </message>
    <message>
        <source>Marks changed</source>
        <translation>Markeringen gewijzigd</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 afbeelding</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 afbeeldingen</translation>
    </message>
    <message>
        <source>Marks restored</source>
        <translation>Markeringen hersteld</translation>
    </message>
    <message>
        <source>The marks could not be written into %1, nor into a sidecar file beside it:

%2</source>
        <translation>De markeringen konden niet in %1 worden geschreven, en ook niet in een sidecarbestand ernaast:

%2</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… en nog %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what was done: on how many pictures</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 in sidecar files: the pictures cannot be written)</source>
        <translation>%1 (%2 in sidecarbestanden: de afbeeldingen kunnen niet worden geschreven)</translation>
    </message>
    <message>
        <source>all</source>
        <comment>all of the pictures</comment>
        <translation>alle</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Markeringen</translation>
    </message>
    <message>
        <source>%1 on the chosen pictures</source>
        <comment>a mark: 4 stars on the chosen pictures</comment>
        <translation>%1 op de gekozen afbeeldingen</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Waardering</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>a colour label</comment>
        <translation>Kleurlabel</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Geen kleurlabel</translation>
    </message>
    <message>
        <source>Pick</source>
        <comment>verb: mark as picked</comment>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Reject</source>
        <comment>verb: mark as rejected</comment>
        <translation>Afwijzen</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Markering wissen</translation>
    </message>
    <message>
        <source>Undo marks</source>
        <translation>Markeringen ongedaan maken</translation>
    </message>
    <message>
        <source>Give the pictures of the last change the marks they had before</source>
        <translation>De afbeeldingen van de laatste wijziging de markeringen van daarvoor teruggeven</translation>
    </message>
</context>
<context>
    <name>ThumbMarksOverlay</name>
    <message>
        <source>rejected</source>
        <translation>afgewezen</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 ster</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 sterren</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>gekozen</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Kleurlabel %1</translation>
    </message>
</context>
<context>
    <name>ThumbnailLoader</name>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>not a decodable picture</source>
        <translation>geen decodeerbare afbeelding</translation>
    </message>
</context>
<context>
    <name>ThumbsArea</name>
    <message>
        <source>Picture types</source>
        <translation>Afbeeldingstypen</translation>
    </message>
    <message>
        <source>Select Picture Types to Show</source>
        <translation>Afbeeldingstypen kiezen om te tonen</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Fotoalbums</translation>
    </message>
    <message>
        <source>Select Photo Album to Show</source>
        <translation>Fotoalbum kiezen om te tonen</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Diavoorstellingen</translation>
    </message>
    <message>
        <source>Select Slide Show to Show</source>
        <translation>Diavoorstelling kiezen om te tonen</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturen</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Markeringen</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Miniaturen worden geladen</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Foto uit miniatuur opslaan in map</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>Saved %1. %2</source>
        <translation>%1 opgeslagen. %2</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail</source>
        <translation>Foto uit miniatuur opslaan</translation>
    </message>
    <message>
        <source>Saved %1.

%2</source>
        <translation>%1 opgeslagen.

%2</translation>
    </message>
    <message>
        <source>Find similar pictures</source>
        <translation>Vergelijkbare afbeeldingen zoeken</translation>
    </message>
    <message>
        <source>The pictures of the library that look like the chosen one, nearest first</source>
        <translation>De afbeeldingen uit de bibliotheek die op de gekozen afbeelding lijken, meest gelijkende eerst</translation>
    </message>
    <message>
        <source>Find duplicates...</source>
        <translation>Duplicaten zoeken...</translation>
    </message>
    <message>
        <source>Groups of copies among the library&apos;s pictures, to keep one of each</source>
        <translation>Groepen kopieën onder de afbeeldingen van de bibliotheek, om er één van elk te bewaren</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline of the dates taken</source>
        <translation>Tijdlijn van de opnamedatums</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Back to the months or years around this period</source>
        <translation>Terug naar de maanden of jaren rond deze periode</translation>
    </message>
    <message>
        <source>Pictures per year taken: %1</source>
        <translation>Afbeeldingen per opnamejaar: %1</translation>
    </message>
    <message>
        <source>Pictures per month taken: %1</source>
        <translation>Afbeeldingen per opnamemaand: %1</translation>
    </message>
    <message>
        <source>Pictures per day taken: %1</source>
        <translation>Afbeeldingen per opnamedag: %1</translation>
    </message>
</context>
<context>
    <name>TimelineChart</name>
    <message>
        <source>Pictures by date taken</source>
        <translation>Afbeeldingen per opnamedatum</translation>
    </message>
    <message>
        <source>No dated pictures</source>
        <translation>Geen gedateerde afbeeldingen</translation>
    </message>
    <message>
        <source>%1: %2 pictures</source>
        <comment>a month or year: how many pictures</comment>
        <translation>%1: %2 afbeeldingen</translation>
    </message>
    <message>
        <source>%1 years from %2 to %3</source>
        <translation>%1 jaar van %2 tot %3</translation>
    </message>
    <message>
        <source>%1 months from %2 to %3</source>
        <translation>%1 maanden van %2 tot %3</translation>
    </message>
    <message>
        <source>%1 days from %2 to %3</source>
        <translation>%1 dagen van %2 tot %3</translation>
    </message>
    <message>
        <source>%1; chosen %2, %3 pictures; arrow keys choose, Return shows it</source>
        <translation>%1; gekozen %2, %3 afbeeldingen; pijltoetsen kiezen, Enter toont het</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>Cannot open the transfer port: %1</source>
        <translation>Kan de overdrachtspoort niet openen: %1</translation>
    </message>
    <message>
        <source>Cannot open a discovery port (%1 to %2): %3</source>
        <translation>Kan geen zoekpoort openen (%1 tot %2): %3</translation>
    </message>
    <message>
        <source>Copies on other computers are not looked for.</source>
        <translation>Er wordt niet gezocht naar exemplaren op andere computers.</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>De andere computer heeft de verbinding gesloten.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>De verbinding is gesloten.</translation>
    </message>
    <message>
        <source>The other computer did not answer in time.</source>
        <translation>De andere computer heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>The pairing with the other computer was not confirmed in time; nothing was paired.</source>
        <translation>Het koppelen met de andere computer is niet op tijd bevestigd; er is niets gekoppeld.</translation>
    </message>
    <message>
        <source>The pairing was not confirmed.</source>
        <translation>Het koppelen is niet bevestigd.</translation>
    </message>
    <message>
        <source>The other user did not confirm the pairing code.</source>
        <translation>De andere gebruiker heeft de koppelcode niet bevestigd.</translation>
    </message>
    <message>
        <source>Another pairing is waiting for an answer; try again in a moment.</source>
        <translation>Er wacht al een andere koppeling op antwoord; probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>The other computer answered with a wrong password.</source>
        <translation>De andere computer antwoordde met een verkeerd wachtwoord.</translation>
    </message>
    <message>
        <source>The other computer runs a version of the program this one cannot talk to.</source>
        <translation>De andere computer draait een versie van het programma waarmee deze niet kan communiceren.</translation>
    </message>
    <message>
        <source>The other computer is not a copy of this program.</source>
        <translation>De andere computer is geen exemplaar van dit programma.</translation>
    </message>
    <message>
        <source>The other computer did not say who it is.</source>
        <translation>De andere computer heeft niet gezegd wie hij is.</translation>
    </message>
    <message>
        <source>Warning: the other computer (%1) presents a different certificate than the one you trusted before. The connection was refused; if that computer&apos;s program was reinstalled, pair it again.</source>
        <translation>Waarschuwing: de andere computer (%1) toont een ander certificaat dan het certificaat dat u eerder vertrouwde. De verbinding is geweigerd; als het programma op die computer opnieuw is geïnstalleerd, koppel hem dan opnieuw.</translation>
    </message>
    <message>
        <source>Connections from other computers are not accepted.</source>
        <translation>Verbindingen van andere computers worden niet geaccepteerd.</translation>
    </message>
    <message>
        <source>The other computer presented no certificate.</source>
        <translation>De andere computer heeft geen certificaat getoond.</translation>
    </message>
    <message>
        <source>The other computer sent something this program does not understand (%1); the connection was closed.</source>
        <translation>De andere computer stuurde iets wat dit programma niet begrijpt (%1); de verbinding is gesloten.</translation>
    </message>
    <message>
        <source>The other computer refused the connection.</source>
        <translation>De andere computer heeft de verbinding geweigerd.</translation>
    </message>
    <message>
        <source>The transfer stalled and was stopped.</source>
        <translation>De overdracht liep vast en is gestopt.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>Something was sent that this program does not accept; it was refused.</source>
        <translation>Er is iets verzonden wat dit programma niet accepteert; het is geweigerd.</translation>
    </message>
    <message>
        <source>A transfer of %1 MB was refused: it is larger than this program accepts.</source>
        <translation>Een overdracht van %1 MB is geweigerd: die is groter dan dit programma accepteert.</translation>
    </message>
    <message>
        <source>Too many transfers at once.</source>
        <translation>Te veel overdrachten tegelijk.</translation>
    </message>
    <message>
        <source>The received file cannot be written in %1.</source>
        <translation>Het ontvangen bestand kan niet in %1 worden geschreven.</translation>
    </message>
    <message>
        <source>The transfer cannot be received: %1</source>
        <translation>De overdracht kan niet worden ontvangen: %1</translation>
    </message>
    <message>
        <source>A transfer arrived incomplete and was dropped: %1</source>
        <translation>Een overdracht kwam onvolledig aan en is weggegooid: %1</translation>
    </message>
    <message>
        <source>The other computer refused the transfer: %1</source>
        <translation>De andere computer heeft de overdracht geweigerd: %1</translation>
    </message>
    <message>
        <source>The other computer ignored the transfer.</source>
        <translation>De andere computer heeft de overdracht genegeerd.</translation>
    </message>
    <message>
        <source>The other computer cancelled the transfer.</source>
        <translation>De andere computer heeft de overdracht geannuleerd.</translation>
    </message>
</context>
<context>
    <name>TransitionRenderer</name>
    <message>
        <source>offscreen OpenGL needs the application&apos;s thread</source>
        <translation>offscreen OpenGL vereist de thread van de toepassing</translation>
    </message>
    <message>
        <source>no OpenGL context could be created</source>
        <translation>er kon geen OpenGL-context worden gemaakt</translation>
    </message>
    <message>
        <source>no offscreen OpenGL surface could be made current</source>
        <translation>er kon geen offscreen OpenGL-oppervlak actief worden gemaakt</translation>
    </message>
    <message>
        <source>the shader of %1 does not compile: %2</source>
        <translation>de shader van %1 compileert niet: %2</translation>
    </message>
    <message>
        <source>no current OpenGL context</source>
        <translation>geen actieve OpenGL-context</translation>
    </message>
    <message>
        <source>OpenGL ES %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL ES %1.%2 is te oud (3.0 is vereist)</translation>
    </message>
    <message>
        <source>OpenGL ES cannot draw into float textures here</source>
        <translation>OpenGL ES kan hier niet in float-texturen tekenen</translation>
    </message>
    <message>
        <source>OpenGL %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL %1.%2 is te oud (3.0 is vereist)</translation>
    </message>
    <message>
        <source>the shaders do not compile: %1</source>
        <translation>de shaders compileren niet: %1</translation>
    </message>
</context>
<context>
    <name>TurningObjectRenderer</name>
    <message>
        <source>the object shaders do not compile: %1</source>
        <translation>de objectshaders compileren niet: %1</translation>
    </message>
    <message>
        <source>the object shaders do not link: %1</source>
        <translation>de objectshaders linken niet: %1</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>cannot delete %1: %2</source>
        <translation>kan %1 niet verwijderen: %2</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>The undo step &quot;%1&quot; could not be saved: %2</source>
        <translation>De stap &quot;%1&quot; voor ongedaan maken kon niet worden opgeslagen: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; was not saved: %2</source>
        <translation>De stap &quot;%1&quot; voor ongedaan maken is niet opgeslagen: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; could not be deleted: %2</source>
        <translation>De stap &quot;%1&quot; voor ongedaan maken kon niet worden verwijderd: %2</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>The video is not open</source>
        <translation>De video is niet geopend</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>De video heeft geen geluidsstroom</translation>
    </message>
</context>
<context>
    <name>WebAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>kan de map %1 niet vervangen</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>kan de map %1 niet aanmaken</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>de pagina heeft een naam nodig</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>kan geen map aanmaken in %1: %2</translation>
    </message>
    <message>
        <source>cannot create a folder in %1</source>
        <translation>kan geen map aanmaken in %1</translation>
    </message>
    <message>
        <source>Making web copies - %1</source>
        <translation>Webkopieën maken - %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Kon %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>Kon %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>Could not add %1: %2</source>
        <translation>Kon %1 niet toevoegen: %2</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>Er is geen archief geopend.</translation>
    </message>
    <message>
        <source>Unsafe entry name: %1</source>
        <translation>Onveilige itemnaam: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Kan %1 niet lezen</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Kon %1 niet schrijven</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive: %2</source>
        <translation>%1 is geen leesbaar zip-archief: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive.</source>
        <translation>%1 is geen leesbaar zip-archief.</translation>
    </message>
    <message>
        <source>The archive holds too many entries (%1; at most %2).</source>
        <translation>Het archief bevat te veel items (%1; maximaal %2).</translation>
    </message>
    <message>
        <source>The archive holds a link (%1); links are not extracted.</source>
        <translation>Het archief bevat een koppeling (%1); koppelingen worden niet uitgepakt.</translation>
    </message>
    <message>
        <source>The archive holds a folder (%1); only files are accepted.</source>
        <translation>Het archief bevat een map (%1); alleen bestanden worden geaccepteerd.</translation>
    </message>
    <message>
        <source>The archive holds an unsafe entry name (%1).</source>
        <translation>Het archief bevat een onveilige itemnaam (%1).</translation>
    </message>
    <message>
        <source>The archive holds an encrypted entry (%1).</source>
        <translation>Het archief bevat een versleuteld item (%1).</translation>
    </message>
    <message>
        <source>The entry %1 is too large (%2 bytes; at most %3).</source>
        <translation>Het item %1 is te groot (%2 bytes; maximaal %3).</translation>
    </message>
    <message>
        <source>The archive&apos;s entries are too large together (more than %1 bytes).</source>
        <translation>De items van het archief zijn samen te groot (meer dan %1 bytes).</translation>
    </message>
    <message>
        <source>The archive of %1 KB would expand to %2 MB, far more than photos and media ever shrink (at most %3 times); it was refused as damaged or harmful.</source>
        <translation>Het archief van %1 KB zou uitpakken tot %2 MB, veel meer dan foto&apos;s en media ooit krimpen (maximaal %3 keer); het is geweigerd als beschadigd of schadelijk.</translation>
    </message>
    <message>
        <source>Cannot read %1 from the archive: %2</source>
        <translation>Kan %1 niet uit het archief lezen: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1</source>
        <translation>Kan niet schrijven in %1</translation>
    </message>
    <message>
        <source>The archive is damaged (%1): %2</source>
        <translation>Het archief is beschadigd (%1): %2</translation>
    </message>
    <message>
        <source>The entry %1 holds more than it declares.</source>
        <translation>Het item %1 bevat meer dan het opgeeft.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>The archive is damaged (%1 is shorter than it declares).</source>
        <translation>Het archief is beschadigd (%1 is korter dan het opgeeft).</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Kan de map %1 niet aanmaken</translation>
    </message>
    <message>
        <source>The entry %1 would be written outside %2.</source>
        <translation>Het item %1 zou buiten %2 worden geschreven.</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>Kan %1 niet schrijven: er bestaat een map met die naam.</translation>
    </message>
    <message>
        <source>The archive holds no %1.</source>
        <translation>Het archief bevat geen %1.</translation>
    </message>
    <message>
        <source>The entry %1 is too large.</source>
        <translation>Het item %1 is te groot.</translation>
    </message>
    <message>
        <source>The archive is damaged (%1).</source>
        <translation>Het archief is beschadigd (%1).</translation>
    </message>
</context>
<context>
    <name>orvane::duplicates::DuplicatesWindow</name>
    <message>
        <source>Byte-identical files only</source>
        <translation>Alleen byte-identieke bestanden</translation>
    </message>
    <message>
        <source>Identical: other size or format</source>
        <translation>Identiek: ander formaat of andere grootte</translation>
    </message>
    <message>
        <source>Copies: also recompressed, cropped, brightened</source>
        <translation>Kopieën: ook opnieuw gecomprimeerd, bijgesneden, lichter gemaakt</translation>
    </message>
    <message>
        <source>Similar pictures</source>
        <translation>Vergelijkbare afbeeldingen</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 sterren</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>afgewezen</translation>
    </message>
    <message>
        <source>pick</source>
        <translation>gekozen</translation>
    </message>
    <message>
        <source>%1 keywords</source>
        <translation>%1 trefwoorden</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>bijschrift</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>camera</translation>
    </message>
    <message>
        <source>position</source>
        <translation>positie</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>geen metagegevens</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Duplicaten zoeken</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>Duplicaten zoeken</translation>
    </message>
    <message>
        <source>Identical</source>
        <translation>Identiek</translation>
    </message>
    <message>
        <source>How alike the pictures must be</source>
        <translation>Hoeveel de afbeeldingen op elkaar moeten lijken</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Vergelijkbaar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>Find the groups</source>
        <translation>De groepen zoeken</translation>
    </message>
    <message>
        <source>Grouping progress</source>
        <translation>Voortgang groeperen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancel the grouping</source>
        <translation>Het groeperen annuleren</translation>
    </message>
    <message>
        <source>No groups yet.</source>
        <translation>Nog geen groepen.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>&amp;Previous group</source>
        <translation>&amp;Vorige groep</translation>
    </message>
    <message>
        <source>&amp;Next group</source>
        <translation>V&amp;olgende groep</translation>
    </message>
    <message>
        <source>&amp;Keep this one</source>
        <translation>&amp;Deze bewaren</translation>
    </message>
    <message>
        <source>Keep the chosen picture and move the others to the trash</source>
        <translation>De gekozen afbeelding bewaren en de andere naar de prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Looking for copies...</source>
        <translation>Kopieën zoeken...</translation>
    </message>
    <message>
        <source>Looking for pictures like %1...</source>
        <translation>Afbeeldingen zoeken die op %1 lijken...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Bezig met lezen...</translation>
    </message>
    <message>
        <source>(cannot be shown)</source>
        <translation>(kan niet worden getoond)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Afbeelding %1</translation>
    </message>
    <message>
        <source>Keep (suggested)</source>
        <translation>Bewaren (voorgesteld)</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>%1 bewaren</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>datum onbekend</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (verschilt)</translation>
    </message>
    <message>
        <source>%1 · %2 bits apart</source>
        <comment>a file name · how far its picture is from the suggested one</comment>
        <translation>%1 · %2 bits verschil</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures, byte-identical</source>
        <translation>Groep %1 van %2: %3 afbeeldingen, byte-identiek</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures</source>
        <translation>Groep %1 van %2: %3 afbeeldingen</translation>
    </message>
    <message>
        <source>No copies found.</source>
        <translation>Geen kopieën gevonden.</translation>
    </message>
    <message>
        <source>Nothing was moved: the marks of the copies could not be given to %1 (%2).</source>
        <translation>Er is niets verplaatst: de markeringen van de kopieën konden niet aan %1 worden gegeven (%2).</translation>
    </message>
    <message>
        <source>%1 file moved to the trash, %2 freed.</source>
        <translation>%1 bestand naar de prullenbak verplaatst, %2 vrijgemaakt.</translation>
    </message>
    <message>
        <source>%1 files moved to the trash, %2 freed.</source>
        <translation>%1 bestanden naar de prullenbak verplaatst, %2 vrijgemaakt.</translation>
    </message>
    <message>
        <source>%1 Not moved: %2</source>
        <comment>the summary, then the files not moved</comment>
        <translation>%1 Niet verplaatst: %2</translation>
    </message>
    <message>
        <source>The picture library could not be read: %1</source>
        <translation>De afbeeldingenbibliotheek kon niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportListModel</name>
    <message>
        <source>No date</source>
        <translation>Geen datum</translation>
    </message>
    <message>
        <source>%1 (RAW)</source>
        <comment>a file name: the RAW file of a pair</comment>
        <translation>%1 (RAW)</translation>
    </message>
    <message>
        <source>%1, imported before</source>
        <translation>%1, eerder geïmporteerd</translation>
    </message>
    <message>
        <source>Imported before: %1</source>
        <translation>Eerder geïmporteerd: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportWindow</name>
    <message>
        <source>Import from Camera, Phone or Card</source>
        <translation>Importeren van camera, telefoon of kaart</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>The camera, phone or folder to import from</source>
        <translation>De camera, telefoon of map om van te importeren</translation>
    </message>
    <message>
        <source>No camera or phone found</source>
        <translation>Geen camera of telefoon gevonden</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Map...</translation>
    </message>
    <message>
        <source>Import from a folder</source>
        <translation>Importeren uit een map</translation>
    </message>
    <message>
        <source>A memory card, a phone mounted as a disk or any folder with pictures</source>
        <translation>Een geheugenkaart, een telefoon die als schijf is gekoppeld of een willekeurige map met afbeeldingen</translation>
    </message>
    <message>
        <source>New only</source>
        <translation>Alleen nieuwe</translation>
    </message>
    <message>
        <source>Leave out the pictures imported before (greyed out)</source>
        <translation>Eerder geïmporteerde afbeeldingen weglaten (grijs weergegeven)</translation>
    </message>
    <message>
        <source>Pictures on the device</source>
        <translation>Afbeeldingen op het apparaat</translation>
    </message>
    <message>
        <source>Newest first, by day; tick the pictures to import</source>
        <translation>Nieuwste eerst, per dag; vink de te importeren afbeeldingen aan</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Naar:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Doelmap</translation>
    </message>
    <message>
        <source>The folder the pictures go into</source>
        <translation>De map waarin de afbeeldingen terechtkomen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation>De doelmap kiezen</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Mappen:</translation>
    </message>
    <message>
        <source>Folder template</source>
        <translation>Mapsjabloon</translation>
    </message>
    <message>
        <source>Folders under the destination: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</source>
        <translation>Mappen onder de doelmap: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>Namen:</translation>
    </message>
    <message>
        <source>Name template</source>
        <translation>Naamsjabloon</translation>
    </message>
    <message>
        <source>File names: {name} as on the camera, {date} {time}, {camera}</source>
        <translation>Bestandsnamen: {name} zoals op de camera, {date} {time}, {camera}</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Where the first picture will go</source>
        <translation>Waar de eerste afbeelding terechtkomt</translation>
    </message>
    <message>
        <source>Delete from the device after import</source>
        <translation>Na importeren van het apparaat verwijderen</translation>
    </message>
    <message>
        <source>Only pictures whose copy was checked are deleted; you are asked first</source>
        <translation>Alleen afbeeldingen waarvan de kopie is gecontroleerd, worden verwijderd; u wordt het eerst gevraagd</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot;</source>
        <translation>Album &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Make an album of the import</source>
        <translation>Een album maken van de import</translation>
    </message>
    <message>
        <source>List the imported pictures in an album named after today</source>
        <translation>De geïmporteerde afbeeldingen opnemen in een album met de datum van vandaag als naam</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Voortgang import</translation>
    </message>
    <message>
        <source>Bytes copied of all</source>
        <translation>Gekopieerde bytes van het totaal</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Files, bytes and time left</source>
        <translation>Bestanden, bytes en resterende tijd</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Copy the ticked pictures</source>
        <translation>De aangevinkte afbeeldingen kopiëren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Stop the import; the pictures copied so far stay</source>
        <translation>De import stoppen; de al gekopieerde afbeeldingen blijven</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close the import window</source>
        <translation>Het importvenster sluiten</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>What the device holds and what the last import did</source>
        <translation>Wat het apparaat bevat en wat de laatste import heeft gedaan</translation>
    </message>
    <message>
        <source>Import from a Folder</source>
        <translation>Importeren uit een map</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importeren in</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Map %1</translation>
    </message>
    <message>
        <source>Reading the device...</source>
        <translation>Apparaat wordt gelezen...</translation>
    </message>
    <message>
        <source>%1: %2 files, %3 new</source>
        <translation>%1: %2 bestanden, %3 nieuw</translation>
    </message>
    <message>
        <source>no destination folder</source>
        <translation>geen doelmap</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>bijv. %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Import %1</source>
        <comment>a button: import this many pictures</comment>
        <translation>%1 importeren</translation>
    </message>
    <message>
        <source>Delete the %1 pictures from %2 once each copy is checked?</source>
        <translation>De %1 afbeeldingen van %2 verwijderen zodra elke kopie is gecontroleerd?</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importeren...</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1 van %2 bestanden, %3 van %4</translation>
    </message>
    <message>
        <source>%1, about %2 s left</source>
        <comment>files and bytes copied, then the time left</comment>
        <translation>%1, nog ongeveer %2 s</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <comment>a file that was not imported</comment>
        <translation>Mislukt: %1</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TransitionView</name>
    <message>
        <source>Slide show picture</source>
        <translation>Afbeelding van diavoorstelling</translation>
    </message>
    <message>
        <source>The picture being shown and the transition to the next one</source>
        <translation>De getoonde afbeelding en de overgang naar de volgende</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TurningObjectView</name>
    <message>
        <source>Turning picture</source>
        <translation>Draaiende afbeelding</translation>
    </message>
    <message>
        <source>The picture shown on a turning 3D object</source>
        <translation>De afbeelding getoond op een draaiend 3D-object</translation>
    </message>
</context>
</TS>
