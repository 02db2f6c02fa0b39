<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AlbumChooser</name>
    <message>
        <source>Photo albums</source>
        <translation>Álbumes de fotos</translation>
    </message>
    <message>
        <source>The photo albums to choose from</source>
        <translation>Los álbumes de fotos entre los que elegir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Use the chosen album</source>
        <translation>Usar el álbum elegido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose no album</source>
        <translation>No elegir ningún álbum</translation>
    </message>
    <message>
        <source>There is no photo album yet: make one on the Organize tab first</source>
        <translation>Aún no hay ningún álbum de fotos: primero cree uno en la pestaña Organizar</translation>
    </message>
    <message>
        <source>; 1 file of the album is not on disk and was skipped</source>
        <translation>; 1 archivo del álbum no está en el disco y se ha omitido</translation>
    </message>
    <message numerus="yes">
        <source>; %n files of the album are not on disk and were skipped</source>
        <translation>
            <numerusform>; %n archivo del álbum no está en el disco y se ha omitido</numerusform>
            <numerusform>; %n archivos del álbum no están en el disco y se han omitido</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AlbumZip</name>
    <message>
        <source>%1: the file is missing</source>
        <translation>%1: falta el archivo</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>cannot write the file: it is a folder</source>
        <translation>no se puede escribir el archivo: es una carpeta</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>no se puede crear el archivo: %1</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>no se puede escribir el archivo</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>no se puede escribir el archivo: %1</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>no se puede reemplazar el archivo: %1</translation>
    </message>
</context>
<context>
    <name>Attachments</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The attachment could not be saved as %1: %2.</source>
        <translation>No se ha podido guardar el adjunto como %1: %2.</translation>
    </message>
</context>
<context>
    <name>BatchArea</name>
    <message>
        <source>Batch files</source>
        <translation>Archivos del lote</translation>
    </message>
    <message>
        <source>Files to work through; open them with the Open button</source>
        <translation>Archivos que se procesarán; ábralos con el botón Abrir</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lotes</translation>
    </message>
    <message>
        <source>Save Files to Location:</source>
        <translation>Guardar archivos en:</translation>
    </message>
    <message>
        <source>Save files to location</source>
        <translation>Guardar archivos en</translation>
    </message>
    <message>
        <source>Double Click to locate Folder or File Location</source>
        <translation>Doble clic para buscar la carpeta o la ubicación del archivo</translation>
    </message>
    <message>
        <source>Locate folder or file</source>
        <translation>Buscar carpeta o archivo</translation>
    </message>
    <message>
        <source>Choose the folder or file name in a dialog</source>
        <translation>Elegir la carpeta o el nombre del archivo en un cuadro de diálogo</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Usar álbum...</translation>
    </message>
    <message>
        <source>List the pictures of a photo album to work through</source>
        <translation>Mostrar las imágenes de un álbum de fotos para procesarlas</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the files into the folder</source>
        <translation>Copiar los archivos en la carpeta</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Move the files into the folder</source>
        <translation>Mover los archivos a la carpeta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Copy the files under the name with a running number, then delete them</source>
        <translation>Copiar los archivos con el nombre y un número correlativo, y luego eliminarlos</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Attach the files to a new e-mail</source>
        <translation>Adjuntar los archivos a un mensaje de correo nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Write the files again with the quick adjustments</source>
        <translation>Volver a escribir los archivos con los ajustes rápidos</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Make linked HTML pages of thumbnails</source>
        <translation>Crear páginas HTML enlazadas con miniaturas</translation>
    </message>
    <message>
        <source>Merge 12</source>
        <translation>Combinar 12</translation>
    </message>
    <message>
        <source>Lay up to twelve pictures out on one sheet</source>
        <translation>Distribuir hasta doce imágenes en una sola hoja</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Write the files again in the format chosen beside, into the folder</source>
        <translation>Volver a escribir los archivos en la carpeta, en el formato elegido al lado</translation>
    </message>
    <message>
        <source>HTML album</source>
        <translation>Álbum HTML</translation>
    </message>
    <message>
        <source>Convert to format</source>
        <translation>Convertir al formato</translation>
    </message>
    <message>
        <source>The format Convert writes the files in</source>
        <translation>El formato en el que Convertir escribe los archivos</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>a file format: JPG file</comment>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>Run the process</source>
        <translation>Realizar el proceso</translation>
    </message>
    <message>
        <source>Run the Process</source>
        <translation>Realizar el proceso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Progreso del lote</translation>
    </message>
    <message>
        <source>Files done of the batch run</source>
        <translation>Archivos terminados del proceso por lotes</translation>
    </message>
    <message>
        <source>Cancel the batch run</source>
        <translation>Cancelar el proceso por lotes</translation>
    </message>
    <message>
        <source>Stop after the files being written</source>
        <translation>Detenerse tras los archivos que se están escribiendo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A batch run is going on: add the files when it has ended</source>
        <translation>Hay un proceso por lotes en curso: añada los archivos cuando termine</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already in the list and listed once</source>
        <translation>
            <numerusform>%n archivo ya estaba en la lista y aparece una sola vez</numerusform>
            <numerusform>%n archivos ya estaban en la lista y aparecen una sola vez</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already in the list and listed once</source>
        <translation>
            <numerusform>%n archivo ya estaba en la lista y aparece una sola vez</numerusform>
            <numerusform>%n archivos ya estaban en la lista y aparecen una sola vez</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder to Move or Copy Files To, Enter Name for Rename</source>
        <translation>Seleccione la carpeta a la que mover o copiar los archivos, o escriba el nombre para renombrarlos</translation>
    </message>
    <message>
        <source>Html Page</source>
        <translation>Página HTML</translation>
    </message>
    <message>
        <source>You have not Selected any Files, Click the Open button and use the Shift or Ctrl Keys to select Multiple Files.</source>
        <translation>No ha seleccionado ningún archivo. Haga clic en el botón Abrir y use las teclas Mayús o Ctrl para seleccionar varios archivos.</translation>
    </message>
    <message>
        <source>Double Click the field below to locate the folder to copy, move or rename the files.</source>
        <translation>Haga doble clic en el campo de abajo para buscar la carpeta en la que copiar, mover o renombrar los archivos.</translation>
    </message>
    <message>
        <source>You must Enter a Name with path to copy to give the files to be renamed.</source>
        <translation>Debe escribir un nombre con su ruta para los archivos que se van a renombrar.</translation>
    </message>
    <message>
        <source>Cancelled: the merge sheet was not made</source>
        <translation>Cancelado: no se ha creado la hoja combinada</translation>
    </message>
    <message>
        <source>Merge sheet of %1</source>
        <translation>Hoja combinada de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>left out (cannot be read): %1</source>
        <translation>omitida (no se puede leer): %1</translation>
    </message>
    <message>
        <source>not wholly on the sheet (too large for the room left): %1</source>
        <translation>no cabe entera en la hoja (demasiado grande para el espacio restante): %1</translation>
    </message>
    <message>
        <source>shown only (%1 is not a sheet format)</source>
        <translation>solo se muestra (%1 no es un formato de hoja)</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>no guardada</translation>
    </message>
    <message>
        <source>%1 saved as %2</source>
        <translation>%1 se ha guardado como %2</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name for the merge sheet.</source>
        <translation>%1 es una carpeta. Escriba un nombre de archivo para la hoja combinada.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a folder</source>
        <translation>No se ha creado la hoja combinada: %1 es una carpeta</translation>
    </message>
    <message>
        <source>%1 is one of the listed pictures. Enter another name for the merge sheet.</source>
        <translation>%1 es una de las imágenes de la lista. Escriba otro nombre para la hoja combinada.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a listed picture</source>
        <translation>No se ha creado la hoja combinada: %1 es una imagen de la lista</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 was kept</source>
        <translation>No se ha creado la hoja combinada: se ha conservado %1</translation>
    </message>
    <message>
        <source>Cancelling: the files being written are finished first</source>
        <translation>Cancelando: primero se terminan los archivos que se están escribiendo</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>No se ha escrito nada: %1</translation>
    </message>
    <message>
        <source>Nothing was written: files of the same name are in %1</source>
        <translation>No se ha escrito nada: ya hay archivos con el mismo nombre en %1</translation>
    </message>
    <message>
        <source>%1 of %2 moved to %3</source>
        <translation>%1 de %2 movidos a %3</translation>
    </message>
    <message>
        <source>%1 of %2 renamed to %3</source>
        <translation>%1 de %2 renombrados como %3</translation>
    </message>
    <message>
        <source>%1 of %2 written to %3</source>
        <translation>%1 de %2 escritos en %3</translation>
    </message>
    <message>
        <source>%1 of %2 converted to %4 to %3</source>
        <translation>%1 de %2 convertidos a %4 en %3</translation>
    </message>
    <message>
        <source>%1 of %2 copied to %3</source>
        <translation>%1 de %2 copiados en %3</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>con %1</translation>
    </message>
    <message>
        <source>%1 of the same name kept, the new ones as %2</source>
        <translation>se han conservado %1 con el mismo nombre; los nuevos, como %2</translation>
    </message>
    <message>
        <source>skipped (already there): %1</source>
        <translation>omitidos (ya existen): %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Cancelado: %1</translation>
    </message>
    <message>
        <source>no source file was deleted</source>
        <translation>no se ha eliminado ningún archivo de origen</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>detenido en %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a count of files kept, then their names</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n source kept</source>
        <translation>
            <numerusform>%n archivo de origen conservado</numerusform>
            <numerusform>%n archivos de origen conservados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources kept</source>
        <translation>
            <numerusform>%n archivo de origen conservado</numerusform>
            <numerusform>%n archivos de origen conservados</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Files Already There</source>
        <translation>Archivos ya existentes</translation>
    </message>
    <message>
        <source>Files already there</source>
        <translation>Archivos ya existentes</translation>
    </message>
    <message>
        <source>A file of the same name is already in %1:</source>
        <translation>Ya hay un archivo con el mismo nombre en %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the same name are already in %1:</source>
        <translation>
            <numerusform>Ya hay %n archivo con el mismo nombre en %1:</numerusform>
            <numerusform>Ya hay %n archivos con el mismo nombre en %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace them, keep both (the new files get a number added to their name), or skip these files?</source>
        <translation>¿Desea reemplazarlos, conservar ambos (los archivos nuevos llevarán un número añadido al nombre) u omitir estos archivos?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Write the new files over those already there</source>
        <translation>Escribir los archivos nuevos sobre los que ya existen</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Keep the files already there and write the new ones under a free name</source>
        <translation>Conservar los archivos existentes y escribir los nuevos con un nombre libre</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Leave these files out of the run</source>
        <translation>Dejar estos archivos fuera del proceso</translation>
    </message>
    <message>
        <source>Write nothing</source>
        <translation>No escribir nada</translation>
    </message>
    <message>
        <source>A batch run is going on: choose the album when it has ended</source>
        <translation>Hay un proceso por lotes en curso: elija el álbum cuando termine</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Usar álbum</translation>
    </message>
    <message>
        <source>List the pictures of this photo album in the batch list:</source>
        <translation>Mostrar en la lista del lote las imágenes de este álbum de fotos:</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to list%2</source>
        <translation>El álbum &quot;%1&quot; no tiene ninguna imagen que mostrar%2</translation>
    </message>
    <message>
        <source>The batch list holds the picture of the album &quot;%1&quot;%2</source>
        <translation>La lista del lote contiene la imagen del álbum &quot;%1&quot;%2</translation>
    </message>
    <message numerus="yes">
        <source>The batch list holds the %n pictures of the album &quot;%1&quot;%2</source>
        <translation>
            <numerusform>La lista del lote contiene %n imagen del álbum &quot;%1&quot;%2</numerusform>
            <numerusform>La lista del lote contiene las %n imágenes del álbum &quot;%1&quot;%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Verde oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>HTML options</source>
        <translation>Opciones de HTML</translation>
    </message>
    <message>
        <source>Album title</source>
        <translation>Título del álbum</translation>
    </message>
    <message>
        <source>The title of the pages (and the zip file&apos;s name)</source>
        <translation>El título de las páginas (y el nombre del archivo ZIP)</translation>
    </message>
    <message>
        <source>Thumbnail height</source>
        <translation>Alto de las miniaturas</translation>
    </message>
    <message>
        <source>Height of the thumbnails in pixels (50 to 750)</source>
        <translation>Alto de las miniaturas en píxeles (de 50 a 750)</translation>
    </message>
    <message>
        <source>Thumbnail width</source>
        <translation>Ancho de las miniaturas</translation>
    </message>
    <message>
        <source>Width of the thumbnails in pixels (50 to 600)</source>
        <translation>Ancho de las miniaturas en píxeles (de 50 a 600)</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Album style</source>
        <translation>Estilo del álbum</translation>
    </message>
    <message>
        <source>Classic pages of thumbnail tables, or one page with a grid that fits any screen and a full-screen viewer</source>
        <translation>Páginas clásicas con tablas de miniaturas, o una sola página con una cuadrícula que se adapta a cualquier pantalla y un visor a pantalla completa</translation>
    </message>
    <message>
        <source>Classic pages</source>
        <translation>Páginas clásicas</translation>
    </message>
    <message>
        <source>Modern web page</source>
        <translation>Página web moderna</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Album description</source>
        <translation>Descripción del álbum</translation>
    </message>
    <message>
        <source>Text under the title of the modern page</source>
        <translation>Texto bajo el título de la página moderna</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Thumbnails keep the picture&apos;s proportions</source>
        <translation>Las miniaturas conservan las proporciones de la imagen</translation>
    </message>
    <message>
        <source>Maintain Picture Aspect Ratio (Height/Width)</source>
        <translation>Mantener la proporción de la imagen (alto/ancho)</translation>
    </message>
    <message>
        <source>Create HTML Pages for Local or Web Use</source>
        <translation>Crear páginas HTML para uso local o web</translation>
    </message>
    <message>
        <source>Create HTML pages for local or web use</source>
        <translation>Crear páginas HTML para uso local o web</translation>
    </message>
    <message>
        <source>Pictures linked where they are on this computer</source>
        <translation>Imágenes enlazadas donde están en este equipo</translation>
    </message>
    <message>
        <source>Use HTML Pages on Local Computer</source>
        <translation>Usar las páginas HTML en el equipo local</translation>
    </message>
    <message>
        <source>Pictures linked by name, beside the pages</source>
        <translation>Imágenes enlazadas por su nombre, junto a las páginas</translation>
    </message>
    <message>
        <source>Use HTML Pages on the Web</source>
        <translation>Usar las páginas HTML en la web</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Background colour of the pages</source>
        <translation>Color de fondo de las páginas</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Text colour of the pages</source>
        <translation>Color del texto de las páginas</translation>
    </message>
    <message>
        <source>BackGround</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Pack the pages, thumbnails and pictures into a zip file</source>
        <translation>Empaquetar las páginas, las miniaturas y las imágenes en un archivo ZIP</translation>
    </message>
    <message>
        <source>Create Zip File using Title as Name</source>
        <translation>Crear archivo ZIP con el título como nombre</translation>
    </message>
    <message>
        <source>Do you want to Replace HTML File - %1</source>
        <translation>¿Desea reemplazar el archivo HTML %1?</translation>
    </message>
    <message>
        <source>Cancelled: %1 made, no HTML page written</source>
        <translation>Cancelado: %1 creadas, no se ha escrito ninguna página HTML</translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail</source>
        <translation>
            <numerusform>%n miniatura</numerusform>
            <numerusform>%n miniaturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails</source>
        <translation>
            <numerusform>%n miniatura</numerusform>
            <numerusform>%n miniaturas</numerusform>
        </translation>
    </message>
    <message>
        <source>Error Creating HTML Page - %1</source>
        <translation>Error al crear la página HTML %1</translation>
    </message>
    <message>
        <source>%1 Pictures Added - %2   %3   of   %4 Total Files to %5 HTML Pages</source>
        <translation>%1 imágenes añadidas - %2   %3   de   %4 archivos en total en %5 páginas HTML</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>Batch preview</source>
        <translation>Vista previa del lote</translation>
    </message>
    <message>
        <source>Batch base picture</source>
        <translation>Imagen base del lote</translation>
    </message>
    <message>
        <source>Quick adjustments</source>
        <translation>Ajustes rápidos</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Aplicar %1</translation>
    </message>
    <message>
        <source>Keep the %1 adjustment for the next one</source>
        <translation>Conservar el ajuste de %1 para la siguiente</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>BatchFiles</name>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Two files of the batch would be written to the same file: %1 (from %2 and %3).</source>
        <translation>Dos archivos del lote se escribirían en el mismo archivo: %1 (de %2 y %3).</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>no se puede escribir</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>BoundedFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is larger than %1 (%2)</source>
        <translation>es mayor que %1 (%2)</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>no es un archivo de configuración</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds binary data)</source>
        <translation>no es una hoja de estilos (contiene datos binarios)</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds no style rules)</source>
        <translation>no es una hoja de estilos (no contiene reglas de estilo)</translation>
    </message>
</context>
<context>
    <name>CameraModuleLoader</name>
    <message>
        <source>The camera cannot be used: the module %1</source>
        <translation>No se puede usar la cámara: el módulo %1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>%1: the photo catalogue is not open</source>
        <translation>%1: el catálogo de fotos no está abierto</translation>
    </message>
</context>
<context>
    <name>CloudArea</name>
    <message>
        <source>Please provide a valid application ID for the Storage component</source>
        <translation>Indique un ID de aplicación válido para el componente de almacenamiento</translation>
    </message>
    <message>
        <source>Please provide a valid application ID for the client component</source>
        <translation>Indique un ID de aplicación válido para el componente cliente</translation>
    </message>
    <message>
        <source>Cloud services</source>
        <translation>Servicios en la nube</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Photo to Send</source>
        <translation>Foto para enviar</translation>
    </message>
    <message>
        <source>Photo to Send name</source>
        <translation>Nombre de la foto para enviar</translation>
    </message>
    <message>
        <source>Description of the Photo to Send</source>
        <translation>Descripción de la foto para enviar</translation>
    </message>
    <message>
        <source>Open Photo to Send</source>
        <translation>Abrir foto para enviar</translation>
    </message>
    <message>
        <source>Open a Photo to Send</source>
        <translation>Abrir una foto para enviar</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open a picture file</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Received Photo</source>
        <translation>Foto recibida</translation>
    </message>
    <message>
        <source>Received Photo name</source>
        <translation>Nombre de la foto recibida</translation>
    </message>
    <message>
        <source>Name of the Received Photo</source>
        <translation>Nombre de la foto recibida</translation>
    </message>
    <message>
        <source>Download Photo Only</source>
        <translation>Descargar solo la foto</translation>
    </message>
    <message>
        <source>Download Selected Album</source>
        <translation>Descargar el álbum seleccionado</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cloud transfer progress</source>
        <translation>Progreso de la transferencia con la nube</translation>
    </message>
    <message>
        <source>Cancel cloud transfer</source>
        <translation>Cancelar la transferencia con la nube</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Detener la transferencia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help with Cloud Services</source>
        <translation>Ayuda sobre los servicios en la nube</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Álbum de fotos</translation>
    </message>
    <message>
        <source>Add to album</source>
        <translation>Añadir al álbum</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Photo Album</source>
        <translation>Añadir la foto recibida al álbum de fotos</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Add to slide show</source>
        <translation>Añadir a la presentación</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Slide Show</source>
        <translation>Añadir la foto recibida a la presentación</translation>
    </message>
    <message>
        <source>Please wait: %1</source>
        <translation>Espere: %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Cancelado: %1</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened as a picture: %2</source>
        <translation>&quot;%1&quot; no se puede abrir como imagen: %2</translation>
    </message>
    <message>
        <source>Downloading the album %1</source>
        <translation>Descargando el álbum %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture.</source>
        <translation>&quot;%1&quot; no es una imagen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written.</source>
        <translation>&quot;%1&quot; no se puede escribir.</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4; %5 could not be downloaded (%6)</source>
        <translation>Se han descargado %1 de %2 fotos de &quot;%3&quot; en %4; %5 no se han podido descargar (%6)</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4</source>
        <translation>Se han descargado %1 de %2 fotos de &quot;%3&quot; en %4</translation>
    </message>
</context>
<context>
    <name>CloudCommon</name>
    <message>
        <source>%1 could not be reached. %2</source>
        <translation>No se ha podido conectar con %1. %2</translation>
    </message>
    <message>
        <source>%1 refused the request: %2</source>
        <translation>%1 ha rechazado la solicitud: %2</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in; please connect again.</source>
        <translation>%1 ya no acepta el inicio de sesión guardado; vuelva a conectarse.</translation>
    </message>
    <message>
        <source>The sign-in cannot listen on 127.0.0.1 port %1: %2</source>
        <translation>El inicio de sesión no puede escuchar en el puerto %1 de 127.0.0.1: %2</translation>
    </message>
    <message>
        <source>You can close this page and return to Orvane.</source>
        <translation>Puede cerrar esta página y volver a Orvane.</translation>
    </message>
</context>
<context>
    <name>CloudServicePanel</name>
    <message>
        <source>DisConnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Conectando con %1</translation>
    </message>
    <message>
        <source>Listing the %1 albums</source>
        <translation>Obteniendo la lista de álbumes de %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cloud service: the account signed in</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Listing the photos of %1</source>
        <translation>Obteniendo la lista de fotos de %1</translation>
    </message>
    <message>
        <source>Loading the picture</source>
        <translation>Cargando la imagen</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Cargando %1</translation>
    </message>
    <message>
        <source>Loading the %1 feed</source>
        <translation>Cargando las novedades de %1</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Álbumes</translation>
    </message>
    <message>
        <source>Opening %1 to choose photos</source>
        <translation>Abriendo %1 para elegir fotos</translation>
    </message>
    <message>
        <source>Waiting for the photos chosen in %1 (choose them in your browser)</source>
        <translation>Esperando las fotos elegidas en %1 (elíjalas en el navegador)</translation>
    </message>
    <message>
        <source>Chosen in %1</source>
        <translation>Elegidas en %1</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Subiendo a %1</translation>
    </message>
    <message>
        <source>Uploading the album %1 to %2</source>
        <translation>Subiendo el álbum %1 a %2</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3; %4 failed</source>
        <translation>Se han subido %1 fotos de &quot;%2&quot; a %3; %4 han fallado</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3</source>
        <translation>Se han subido %1 fotos de &quot;%2&quot; a %3</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Google</source>
        <comment>the name of a cloud service</comment>
        <translation>Google</translation>
    </message>
    <message>
        <source>Connect to Google Photos</source>
        <translation>Conectar con Google Photos</translation>
    </message>
    <message>
        <source>Upload to Google Photos</source>
        <translation>Subir a Google Photos</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Google Photos</source>
        <translation>Subir la foto para enviar a Google Photos</translation>
    </message>
    <message>
        <source>Download from Google Photos</source>
        <translation>Descargar de Google Photos</translation>
    </message>
    <message>
        <source>Download Photo or Album from Google Photos</source>
        <translation>Descargar una foto o un álbum de Google Photos</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Choose photos in Google Photos</source>
        <translation>Elegir fotos en Google Photos</translation>
    </message>
    <message>
        <source>Choose photos of your Google Photos library in the web browser</source>
        <translation>Elegir fotos de su biblioteca de Google Photos en el navegador web</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Google Photos albums</source>
        <translation>Álbumes de Google Photos</translation>
    </message>
    <message>
        <source>Google Photos photos</source>
        <translation>Fotos de Google Photos</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to Google Plus Photos.</source>
        <translation>%1 se ha subido correctamente a Google Photos.</translation>
    </message>
    <message>
        <source>Save Photo from Google Photos</source>
        <translation>Guardar foto de Google Photos</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to Google Photos ?</source>
        <translation>¿Desea subir el álbum de fotos %1 a Google Photos?</translation>
    </message>
    <message>
        <source>flickr</source>
        <comment>the name of a cloud service</comment>
        <translation>flickr</translation>
    </message>
    <message>
        <source>Connect to flickr</source>
        <translation>Conectar con flickr</translation>
    </message>
    <message>
        <source>Upload to flickr</source>
        <translation>Subir a flickr</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to the selected set</source>
        <translation>Subir la foto para enviar al álbum seleccionado</translation>
    </message>
    <message>
        <source>Download from flickr</source>
        <translation>Descargar de flickr</translation>
    </message>
    <message>
        <source>Download Photo or Set from flickr</source>
        <translation>Descargar una foto o un álbum de flickr</translation>
    </message>
    <message>
        <source>Flickr albums</source>
        <translation>Álbumes de Flickr</translation>
    </message>
    <message>
        <source>Flickr photos</source>
        <translation>Fotos de Flickr</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>a flickr photo set</comment>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to flickr.</source>
        <translation>%1 se ha subido correctamente a flickr.</translation>
    </message>
    <message>
        <source>Save Photo from Social Network</source>
        <translation>Guardar foto de la red social</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to flickr Photos ?</source>
        <translation>¿Desea subir el álbum de fotos %1 a flickr?</translation>
    </message>
    <message>
        <source>Facebook</source>
        <comment>the name of a cloud service</comment>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Connect to Facebook</source>
        <translation>Conectar con Facebook</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Subir a Facebook</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Facebook</source>
        <translation>Subir la foto para enviar a Facebook</translation>
    </message>
    <message>
        <source>Download from Facebook</source>
        <translation>Descargar de Facebook</translation>
    </message>
    <message>
        <source>Download Photo or Album from Facebook</source>
        <translation>Descargar una foto o un álbum de Facebook</translation>
    </message>
    <message>
        <source>Load Feed</source>
        <translation>Cargar novedades</translation>
    </message>
    <message>
        <source>Facebook feed or albums</source>
        <translation>Novedades o álbumes de Facebook</translation>
    </message>
    <message>
        <source>Show the Feed or the Albums</source>
        <translation>Mostrar las novedades o los álbumes</translation>
    </message>
    <message>
        <source>Facebook albums</source>
        <translation>Álbumes de Facebook</translation>
    </message>
    <message>
        <source>Facebook photos</source>
        <translation>Fotos de Facebook</translation>
    </message>
    <message>
        <source>Facebook feed</source>
        <translation>Novedades de Facebook</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>Me gusta</translation>
    </message>
    <message>
        <source>From</source>
        <comment>who wrote a feed entry</comment>
        <translation>De</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to facebook.</source>
        <translation>%1 se ha subido correctamente a Facebook.</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to FaceBook Photo Album ?</source>
        <translation>¿Desea subir el álbum de fotos %1 a un álbum de Facebook?</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Connect to Dropbox</source>
        <translation>Conectar con Dropbox</translation>
    </message>
    <message>
        <source>Connect to DropBox</source>
        <translation>Conectar con Dropbox</translation>
    </message>
    <message>
        <source>Upload to Dropbox</source>
        <translation>Subir a Dropbox</translation>
    </message>
    <message>
        <source>Upload Files to the selected folder</source>
        <translation>Subir archivos a la carpeta seleccionada</translation>
    </message>
    <message>
        <source>Download from Dropbox</source>
        <translation>Descargar de Dropbox</translation>
    </message>
    <message>
        <source>Download the selected File</source>
        <translation>Descargar el archivo seleccionado</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>New Dropbox folder</source>
        <translation>Nueva carpeta de Dropbox</translation>
    </message>
    <message>
        <source>Create a new Folder</source>
        <translation>Crear una carpeta nueva</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>Authorize</source>
        <translation>Autorizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stop waiting for the sign-in</source>
        <translation>Dejar de esperar el inicio de sesión</translation>
    </message>
    <message>
        <source>%1 Another program may be using it; close it and connect again.</source>
        <comment>%1: why the port cannot be opened</comment>
        <translation>%1 Puede que otro programa lo esté usando; ciérrelo y vuelva a conectarse.</translation>
    </message>
    <message>
        <source>Starting the %1 sign-in</source>
        <translation>Iniciando sesión en %1</translation>
    </message>
    <message>
        <source>Sign in to %1 in your web browser and allow Orvane to use your photos. This window closes when %1 answers.

If no browser page opened, open this address:
%2</source>
        <translation>Inicie sesión en %1 en el navegador web y permita que Orvane use sus fotos. Esta ventana se cierra cuando %1 responda.

Si no se ha abierto ninguna página en el navegador, abra esta dirección:
%2</translation>
    </message>
    <message>
        <source>The sign-in to %1 was declined; Orvane was not allowed to use the account.</source>
        <translation>Se ha rechazado el inicio de sesión en %1; Orvane no tiene permiso para usar la cuenta.</translation>
    </message>
    <message>
        <source>The sign-in to %1 was not completed; please connect again.</source>
        <translation>No se ha completado el inicio de sesión en %1; vuelva a conectarse.</translation>
    </message>
    <message>
        <source>Signing in to %1</source>
        <translation>Iniciando sesión en %1</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>cannot start the AVIF decoder</source>
        <translation>no se puede iniciar el decodificador AVIF</translation>
    </message>
    <message>
        <source>the picture is too large (%1)</source>
        <translation>la imagen es demasiado grande (%1)</translation>
    </message>
    <message>
        <source>not a readable AVIF picture</source>
        <translation>no es una imagen AVIF legible</translation>
    </message>
    <message>
        <source>not a readable AVIF picture (%1%2)</source>
        <translation>no es una imagen AVIF legible (%1%2)</translation>
    </message>
    <message>
        <source>the AVIF picture is damaged (%1)</source>
        <translation>la imagen AVIF está dañada (%1)</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>no hay memoria suficiente para la imagen</translation>
    </message>
    <message>
        <source>the AVIF picture cannot be converted (%1)</source>
        <translation>la imagen AVIF no se puede convertir (%1)</translation>
    </message>
    <message>
        <source>cannot start the AVIF encoder</source>
        <translation>no se puede iniciar el codificador AVIF</translation>
    </message>
    <message>
        <source>the AVIF encoder failed (%1)</source>
        <translation>ha fallado el codificador AVIF (%1)</translation>
    </message>
    <message>
        <source>camera RAW pictures cannot be written: save the picture as JPEG, PNG, TIFF or another picture format</source>
        <translation>las imágenes RAW de cámara no se pueden escribir: guarde la imagen como JPEG, PNG, TIFF u otro formato de imagen</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>no se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>no decoder for this format</source>
        <translation>no hay ningún decodificador para este formato</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>not a known picture format</source>
        <translation>no es un formato de imagen conocido</translation>
    </message>
    <message>
        <source>empty thumbnail box</source>
        <translation>el recuadro de la miniatura está vacío</translation>
    </message>
    <message>
        <source>not a readable picture</source>
        <translation>no es una imagen legible</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>no hay ninguna imagen que escribir</translation>
    </message>
    <message>
        <source>no codec writes this format</source>
        <translation>ningún códec escribe este formato</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>el nombre del archivo no tiene extensión</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>ningún códec escribe la extensión %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>damaged: only part could be read</source>
        <translation>dañada: solo se ha podido leer una parte</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>se ha cancelado la lectura</translation>
    </message>
    <message>
        <source>the picture could not be decoded</source>
        <translation>no se ha podido decodificar la imagen</translation>
    </message>
    <message>
        <source>the picture is damaged: nothing of it could be read</source>
        <translation>la imagen está dañada: no se ha podido leer nada de ella</translation>
    </message>
    <message>
        <source>cannot start the HEIF decoder</source>
        <translation>no se puede iniciar el decodificador HEIF</translation>
    </message>
    <message>
        <source>not a readable HEIF picture (%1)</source>
        <translation>no es una imagen HEIF legible (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (%1)</source>
        <translation>la imagen HEIF está dañada (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged</source>
        <translation>la imagen HEIF está dañada</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (a tile of its grid cannot be read)</source>
        <translation>la imagen HEIF está dañada (no se puede leer un mosaico de su cuadrícula)</translation>
    </message>
    <message>
        <source>no HEIC encoder is installed (%1)</source>
        <translation>no hay ningún codificador HEIC instalado (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder failed (%1)</source>
        <translation>ha fallado el codificador HEIC (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder cannot hold a picture of %1 x %2 pixels: choose another format</source>
        <translation>el codificador HEIC no admite una imagen de %1 x %2 píxeles: elija otro formato</translation>
    </message>
    <message>
        <source>not a readable JPEG 2000 picture</source>
        <translation>no es una imagen JPEG 2000 legible</translation>
    </message>
    <message>
        <source>not a JPEG 2000 picture</source>
        <translation>no es una imagen JPEG 2000</translation>
    </message>
    <message>
        <source>cannot start the JPEG 2000 decoder</source>
        <translation>no se puede iniciar el decodificador JPEG 2000</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 in %3 components)</source>
        <translation>la imagen es demasiado grande (%1 x %2 en %3 componentes)</translation>
    </message>
    <message>
        <source>unsupported JPEG 2000 component layout</source>
        <translation>disposición de componentes JPEG 2000 no admitida</translation>
    </message>
    <message>
        <source>the JPEG 2000 data is damaged</source>
        <translation>los datos JPEG 2000 están dañados</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG 2000 picture</source>
        <translation>no hay memoria suficiente para la imagen JPEG 2000</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000</source>
        <translation>no se puede escribir JPEG 2000</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000: %1</source>
        <translation>no se puede escribir JPEG 2000: %1</translation>
    </message>
    <message>
        <source>not a readable JPEG picture: %1</source>
        <translation>no es una imagen JPEG legible: %1</translation>
    </message>
    <message>
        <source>cannot read the file again</source>
        <translation>no se puede volver a leer el archivo</translation>
    </message>
    <message>
        <source>not a readable JPEG XL picture</source>
        <translation>no es una imagen JPEG XL legible</translation>
    </message>
    <message>
        <source>cannot start the JPEG XL decoder</source>
        <translation>no se puede iniciar el decodificador JPEG XL</translation>
    </message>
    <message>
        <source>the JPEG XL picture is damaged</source>
        <translation>la imagen JPEG XL está dañada</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed (%1)</source>
        <translation>ha fallado el codificador JPEG XL (%1)</translation>
    </message>
    <message>
        <source>not a JPEG XR picture</source>
        <translation>no es una imagen JPEG XR</translation>
    </message>
    <message>
        <source>cannot start the JPEG XR decoder</source>
        <translation>no se puede iniciar el decodificador JPEG XR</translation>
    </message>
    <message>
        <source>not a readable JPEG XR picture</source>
        <translation>no es una imagen JPEG XR legible</translation>
    </message>
    <message>
        <source>unsupported JPEG XR pixel format</source>
        <translation>formato de píxel JPEG XR no admitido</translation>
    </message>
    <message>
        <source>the JPEG XR data is damaged or uses an unsupported pixel format</source>
        <translation>los datos JPEG XR están dañados o usan un formato de píxel no admitido</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG XR picture</source>
        <translation>no hay memoria suficiente para la imagen JPEG XR</translation>
    </message>
    <message>
        <source>cannot write JPEG XR</source>
        <translation>no se puede escribir JPEG XR</translation>
    </message>
    <message>
        <source>no ImageMagick decoder for this format</source>
        <translation>no hay ningún decodificador de ImageMagick para este formato</translation>
    </message>
    <message>
        <source>not a readable %1 picture: %2</source>
        <translation>no es una imagen %1 legible: %2</translation>
    </message>
    <message>
        <source>the picture is too large for ImageMagick on this system (%1 x %2; its policy allows at most %3 x %4 and %5 megapixels)</source>
        <translation>la imagen es demasiado grande para ImageMagick en este sistema (%1 x %2; su política permite como máximo %3 x %4 y %5 megapíxeles)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>this build cannot read or write %1 pictures</source>
        <translation>esta compilación no puede leer ni escribir imágenes %1</translation>
    </message>
    <message>
        <source>cannot read or write %1 pictures: the module %2</source>
        <translation>no se pueden leer ni escribir imágenes %1: el módulo %2</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>la imagen no tiene tamaño</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2; at most %3 x %4 and %5 megapixels)</source>
        <translation>la imagen es demasiado grande (%1 x %2; como máximo %3 x %4 y %5 megapíxeles)</translation>
    </message>
    <message>
        <source>not a readable PNG picture</source>
        <translation>no es una imagen PNG legible</translation>
    </message>
    <message>
        <source>no Qt decoder for this format</source>
        <translation>no hay ningún decodificador de Qt para este formato</translation>
    </message>
    <message>
        <source>not a %1 picture</source>
        <translation>no es una imagen %1</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture</source>
        <translation>no es una imagen RAW de cámara legible</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture (%1)</source>
        <translation>no es una imagen RAW de cámara legible (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture is damaged (%1)</source>
        <translation>la imagen RAW de cámara está dañada (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture cannot be developed (%1)</source>
        <translation>la imagen RAW de cámara no se puede revelar (%1)</translation>
    </message>
    <message>
        <source>not a readable WebP picture</source>
        <translation>no es una imagen WebP legible</translation>
    </message>
    <message>
        <source>cannot start the WebP decoder</source>
        <translation>no se puede iniciar el decodificador WebP</translation>
    </message>
    <message>
        <source>the WebP animation is damaged: its first frame cannot be read</source>
        <translation>la animación WebP está dañada: no se puede leer su primer fotograma</translation>
    </message>
    <message>
        <source>the WebP picture is damaged (libwebp error %1)</source>
        <translation>la imagen WebP está dañada (error de libwebp %1)</translation>
    </message>
    <message>
        <source>WebP holds at most %1 x %1 pixels: choose another format</source>
        <translation>WebP admite como máximo %1 x %1 píxeles: elija otro formato</translation>
    </message>
    <message>
        <source>cannot start the WebP encoder</source>
        <translation>no se puede iniciar el codificador WebP</translation>
    </message>
    <message>
        <source>the WebP encoder failed (libwebp error %1)</source>
        <translation>ha fallado el codificador WebP (error de libwebp %1)</translation>
    </message>
    <message>
        <source>WMF holds pictures up to 32767 pixels a side</source>
        <translation>WMF admite imágenes de hasta 32767 píxeles por lado</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <source>More colours</source>
        <translation>Más colores</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>ColourLabel</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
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
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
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
        <translation>Línea</translation>
    </message>
    <message>
        <source>Line to Draw</source>
        <translation>Línea que dibujar</translation>
    </message>
    <message>
        <source>Line to Draw: drag from start to end</source>
        <translation>Línea que dibujar: arrastre desde el inicio hasta el final</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Rectangle to Draw</source>
        <translation>Rectángulo que dibujar</translation>
    </message>
    <message>
        <source>Rectangle to Draw: drag from corner to corner</source>
        <translation>Rectángulo que dibujar: arrastre de una esquina a la opuesta</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Ellipse to Draw</source>
        <translation>Elipse que dibujar</translation>
    </message>
    <message>
        <source>Rectangle with rounded corners to Draw: drag from corner to corner</source>
        <translation>Rectángulo con esquinas redondeadas que dibujar: arrastre de una esquina a la opuesta</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Circle to Draw</source>
        <translation>Círculo que dibujar</translation>
    </message>
    <message>
        <source>Circle or Ellipse to Draw: drag across it from corner to corner</source>
        <translation>Círculo o elipse que dibujar: arrástrelo de una esquina a la opuesta</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Arc to Draw</source>
        <translation>Arco que dibujar</translation>
    </message>
    <message>
        <source>Arc to Draw: press at its centre, release where its radii end</source>
        <translation>Arco que dibujar: pulse en su centro y suelte donde terminan sus radios</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Add Dot to Photo</source>
        <translation>Añadir punto a la foto</translation>
    </message>
    <message>
        <source>Add Dot to Photo: click or drag</source>
        <translation>Añadir punto a la foto: haga clic o arrastre</translation>
    </message>
    <message>
        <source>Draw on Photo</source>
        <translation>Dibujar en la foto</translation>
    </message>
    <message>
        <source>Activate Draw on Photo</source>
        <translation>Activar el dibujo en la foto</translation>
    </message>
    <message>
        <source>Adjust Pen or Brush Size</source>
        <translation>Grosor del lápiz o pincel</translation>
    </message>
    <message>
        <source>Pen or Brush Size</source>
        <translation>Grosor del lápiz o pincel</translation>
    </message>
    <message>
        <source>Adjust Pen Size</source>
        <translation>Ajustar el grosor del lápiz</translation>
    </message>
    <message>
        <source>Select Pen Color:</source>
        <translation>Color del lápiz:</translation>
    </message>
    <message>
        <source>Arc start angle</source>
        <translation>Ángulo inicial del arco</translation>
    </message>
    <message>
        <source>Where the arc starts, in degrees</source>
        <translation>Dónde empieza el arco, en grados</translation>
    </message>
    <message>
        <source>Arc sweep angle</source>
        <translation>Ángulo de barrido del arco</translation>
    </message>
    <message>
        <source>How far the arc turns, in degrees</source>
        <translation>Cuánto gira el arco, en grados</translation>
    </message>
    <message>
        <source>Fill Rectangle or Circle</source>
        <translation>Rellenar rectángulo o círculo</translation>
    </message>
    <message>
        <source>Fill Circle or Box with Pen Color</source>
        <translation>Rellenar el círculo o el rectángulo con el color del lápiz</translation>
    </message>
    <message>
        <source>Edit Image or Photo - Double Click or Right Click</source>
        <translation>Editar imagen o foto: doble clic o clic con el botón derecho</translation>
    </message>
    <message>
        <source>Pen width %1</source>
        <translation>Grosor del lápiz %1</translation>
    </message>
</context>
<context>
    <name>DropboxClient</name>
    <message>
        <source>Dropbox opened no upload session.</source>
        <translation>Dropbox no ha abierto ninguna sesión de subida.</translation>
    </message>
</context>
<context>
    <name>DropboxFiles</name>
    <message>
        <source>Dropbox files</source>
        <translation>Archivos de Dropbox</translation>
    </message>
    <message>
        <source>Dropbox item details</source>
        <translation>Detalles del elemento de Dropbox</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Dropbox transfer progress</source>
        <translation>Progreso de la transferencia con Dropbox</translation>
    </message>
    <message>
        <source>Dropbox preview</source>
        <translation>Vista previa de Dropbox</translation>
    </message>
    <message>
        <source>Listing the Dropbox files</source>
        <translation>Obteniendo la lista de archivos de Dropbox</translation>
    </message>
    <message>
        <source>Dropbox of %1: %2 MB of %3 MB used</source>
        <translation>Dropbox de %1: %2 MB usados de %3 MB</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Cargando %1</translation>
    </message>
    <message>
        <source>Upload to DropBox</source>
        <translation>Subir a Dropbox</translation>
    </message>
    <message>
        <source>Uploading to Dropbox</source>
        <translation>Subiendo a Dropbox</translation>
    </message>
    <message>
        <source>Uploading File - %1</source>
        <translation>Subiendo el archivo %1</translation>
    </message>
    <message>
        <source>%1 of %2 uploaded</source>
        <translation>%1 de %2 subidos</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Save File from DropBox</source>
        <translation>Guardar archivo de Dropbox</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>File %1 downloaded</source>
        <translation>Se ha descargado el archivo %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name for new folder</source>
        <translation>Nombre de la carpeta nueva</translation>
    </message>
    <message>
        <source>Making the folder %1</source>
        <translation>Creando la carpeta %1</translation>
    </message>
</context>
<context>
    <name>EditArea</name>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Working picture</source>
        <translation>Imagen de trabajo</translation>
    </message>
    <message>
        <source>Picture the adjustment starts from</source>
        <translation>Imagen de la que parte el ajuste</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>Stroke snapshot</source>
        <translation>Instantánea del trazo</translation>
    </message>
    <message>
        <source>Divider between the picture and the tools</source>
        <translation>Separador entre la imagen y las herramientas</translation>
    </message>
    <message>
        <source>Edit tools</source>
        <translation>Herramientas de edición</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>sub-tab: changes to the whole picture</comment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>sub-tab</comment>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>sub-tab</comment>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>sub-tab</comment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Merge</source>
        <comment>sub-tab</comment>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>the tools move to the left</comment>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Increase Picture Size</source>
        <translation>Aumentar tamaño de imagen</translation>
    </message>
    <message>
        <source>Decrease Picture Size</source>
        <translation>Reducir tamaño de imagen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>picture shown at its own size</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>Actual Size (100 %)</source>
        <translation>Tamaño real (100 %)</translation>
    </message>
    <message>
        <source>Fit to the Picture Area</source>
        <translation>Ajustar al área de la imagen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ctrl+1: show the picture at 100 %; Ctrl+0: fit it to the picture area</source>
        <translation>Ctrl+1: mostrar la imagen al 100 %; Ctrl+0: ajustarla al área de la imagen</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. El archivo no existe.</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Guardar definitivamente los cambios en la foto</translation>
    </message>
    <message>
        <source>%1 (not saved yet)</source>
        <translation>%1 (aún sin guardar)</translation>
    </message>
    <message>
        <source>Captured Picture</source>
        <translation>Imagen capturada</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Open or save a picture before adding it to a photo album.</source>
        <translation>Abra o guarde una imagen antes de añadirla a un álbum de fotos.</translation>
    </message>
    <message>
        <source>Make a photo album on the Organize tab first.</source>
        <translation>Primero cree un álbum de fotos en la pestaña Organizar.</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 se ha añadido a %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a zoom in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom %1 (fitted)</source>
        <translation>Zoom %1 (ajustado)</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;.</source>
        <translation>No se puede cargar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: not a picture</source>
        <translation>No se puede cargar &quot;%1&quot;: no es una imagen</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot; was cancelled</source>
        <translation>Se ha cancelado la apertura de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>no hay memoria suficiente para la imagen</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>No se puede cargar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>Cancelar la apertura de la imagen</translation>
    </message>
    <message>
        <source>Stop reading the picture (Esc)</source>
        <translation>Dejar de leer la imagen (Esc)</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the %1 ?</source>
        <translation>¿Desea guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the File - %1 ?</source>
        <translation>¿Desea guardar los cambios en el archivo %1?</translation>
    </message>
    <message>
        <source>Save Picture or Create New Picture</source>
        <translation>Guardar la imagen o crear una imagen nueva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved. %2</source>
        <translation>Se ha guardado &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>%1: on</source>
        <comment>a lamp switched on</comment>
        <translation>%1: activado</translation>
    </message>
    <message>
        <source>%1: off</source>
        <comment>a lamp switched off</comment>
        <translation>%1: desactivado</translation>
    </message>
</context>
<context>
    <name>EditSubTab</name>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Rotate Photo</source>
        <translation>Girar la foto</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Resize Photo</source>
        <translation>Escalar la foto</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>FlipPhoto</source>
        <translation>Voltear la foto</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send Photo to an EMail Address</source>
        <translation>Enviar la foto a una dirección de correo</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Move Edit Tools to the other Side</source>
        <translation>Llevar las herramientas de edición al otro lado</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>Ángulo de giro</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>New width in pixels</source>
        <translation>Nuevo ancho en píxeles</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>New height in pixels</source>
        <translation>Nuevo alto en píxeles</translation>
    </message>
    <message>
        <source>Aspect</source>
        <comment>keep the proportions</comment>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Keep the proportions of the picture</source>
        <translation>Conservar las proporciones de la imagen</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Off: flip left to right; on: flip top to bottom</source>
        <translation>Desactivado: voltear de izquierda a derecha; activado: voltear de arriba abajo</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>MP4 (H.264 + AAC), plays everywhere</source>
        <translation>MP4 (H.264 + AAC), se reproduce en todas partes</translation>
    </message>
    <message>
        <source>WebM (VP9 + Opus), for the web</source>
        <translation>WebM (VP9 + Opus), para la web</translation>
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
        <translation>Exportar vídeo - %1</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message>
        <source>Saves the slide show %1 as a video file</source>
        <translation>Guarda la presentación %1 como archivo de vídeo</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Tamaño del vídeo</translation>
    </message>
    <message>
        <source>Width and height of the video in pixels</source>
        <translation>Ancho y alto del vídeo en píxeles</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>width x height in pixels</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>Frames per second of the video</source>
        <translation>Fotogramas por segundo del vídeo</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 fotogramas por segundo</translation>
    </message>
    <message>
        <source>&amp;Frame rate:</source>
        <translation>&amp;Velocidad de fotogramas:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>The video&apos;s file format and codecs</source>
        <translation>El formato de archivo y los códecs del vídeo</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormato:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>0 to 100: higher gives a sharper picture and a larger file</source>
        <translation>De 0 a 100: un valor más alto da una imagen más nítida y un archivo más grande</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Calidad:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Where the video is saved</source>
        <translation>Dónde se guarda el vídeo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Choose where the video is saved</source>
        <translation>Elegir dónde se guarda el vídeo</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre del archivo:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Progreso de la exportación</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Export status</source>
        <translation>Estado de la exportación</translation>
    </message>
    <message>
        <source>%1 pictures, %2 long.</source>
        <translation>%1 imágenes, %2 de duración.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Write the video file</source>
        <translation>Escribir el archivo de vídeo</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the export; no file is left behind</source>
        <translation>Detener la exportación; no queda ningún archivo</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Archivos de vídeo</translation>
    </message>
    <message>
        <source>Enter the name of the video file to write.</source>
        <translation>Escriba el nombre del archivo de vídeo que desea escribir.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another place with Browse.</source>
        <translation>La carpeta %1 no existe. Elija otro lugar con Examinar.</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name.</source>
        <translation>%1 es una carpeta. Escriba un nombre de archivo.</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg cannot write this format (it lacks %1). Choose another format.</source>
        <translation>El FFmpeg de este equipo no puede escribir este formato (le falta %1). Elija otro formato.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Time left: being worked out</source>
        <translation>Tiempo restante: calculando</translation>
    </message>
    <message>
        <source>Writing %1 ...</source>
        <translation>Escribiendo %1...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (%3%)</source>
        <translation>Fotograma %1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <translation>Se ha guardado %1 (%2).</translation>
    </message>
    <message>
        <source>Passed over because they cannot be read: %1.</source>
        <translation>Omitidas porque no se pueden leer: %1.</translation>
    </message>
    <message>
        <source>Cancelled. No video file was written.</source>
        <translation>Cancelado. No se ha escrito ningún archivo de vídeo.</translation>
    </message>
    <message>
        <source>The video could not be written: %1</source>
        <translation>No se ha podido escribir el vídeo: %1</translation>
    </message>
</context>
<context>
    <name>FacebookClient</name>
    <message>
        <source>Facebook no longer lets programs upload photos or create albums on your profile. Please upload the photo on facebook.com or in the Facebook app.</source>
        <translation>Facebook ya no permite que los programas suban fotos ni creen álbumes en su perfil. Suba la foto en facebook.com o en la aplicación de Facebook.</translation>
    </message>
</context>
<context>
    <name>FfmpegVideoWriter</name>
    <message>
        <source>The encoder refused a frame</source>
        <translation>El codificador ha rechazado un fotograma</translation>
    </message>
    <message>
        <source>The encoder failed</source>
        <translation>Ha fallado el codificador</translation>
    </message>
    <message>
        <source>The video file cannot be written</source>
        <translation>No se puede escribir el archivo de vídeo</translation>
    </message>
    <message>
        <source>This FFmpeg has no %1 encoder</source>
        <translation>Este FFmpeg no tiene codificador %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>The %1 encoder cannot start</source>
        <translation>El codificador %1 no se puede iniciar</translation>
    </message>
    <message>
        <source>No colour conversion to the video&apos;s format</source>
        <translation>No hay conversión de color al formato del vídeo</translation>
    </message>
    <message>
        <source>The sound encoder takes no sample format we can give</source>
        <translation>El codificador de sonido no acepta ningún formato de muestra que podamos darle</translation>
    </message>
    <message>
        <source>The video&apos;s width and height must be even and at least 16</source>
        <translation>El ancho y el alto del vídeo deben ser pares y de al menos 16</translation>
    </message>
    <message>
        <source>The frame rate must be 1 to 120</source>
        <translation>La velocidad de fotogramas debe estar entre 1 y 120</translation>
    </message>
    <message>
        <source>No %1 writer in this FFmpeg</source>
        <translation>Este FFmpeg no tiene escritor %1</translation>
    </message>
    <message>
        <source>The video file cannot be made</source>
        <translation>No se puede crear el archivo de vídeo</translation>
    </message>
    <message>
        <source>The video file cannot be started</source>
        <translation>No se puede empezar el archivo de vídeo</translation>
    </message>
    <message>
        <source>The video is not open</source>
        <translation>El vídeo no está abierto</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>El vídeo no tiene pista de sonido</translation>
    </message>
    <message>
        <source>The video file cannot be finished</source>
        <translation>No se puede terminar el archivo de vídeo</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>JPEG and JPEG2000 (JPG, JP2 and J2K)</source>
        <translation>JPEG y JPEG 2000 (JPG, JP2 y J2K)</translation>
    </message>
    <message>
        <source>TIFF Formats</source>
        <translation>Formatos TIFF</translation>
    </message>
    <message>
        <source>BMP Formats</source>
        <translation>Formatos BMP</translation>
    </message>
    <message>
        <source>Icons and Cursors</source>
        <translation>Iconos y cursores</translation>
    </message>
    <message>
        <source>Portable Network Graphics Format</source>
        <translation>Formato PNG (Portable Network Graphics)</translation>
    </message>
    <message>
        <source>PhotoShop Format (PSD) and TGA</source>
        <translation>Formato de Photoshop (PSD) y TGA</translation>
    </message>
    <message>
        <source>Microsoft Media Format (WMF)</source>
        <translation>Formato de Microsoft Media (WMF)</translation>
    </message>
    <message>
        <source>Graphic Interchange Format (GIF)</source>
        <translation>Formato GIF (Graphic Interchange Format)</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Todos los archivos de imagen</translation>
    </message>
    <message>
        <source>WebP Format</source>
        <translation>Formato WebP</translation>
    </message>
    <message>
        <source>AVIF, HEIC and JPEG XL</source>
        <translation>AVIF, HEIC y JPEG XL</translation>
    </message>
    <message>
        <source>Camera RAW (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</source>
        <translation>RAW de cámara (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Any date</source>
        <translation>Cualquier fecha</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Words of the caption, tags, file name, camera or album names; the start of a word is enough</source>
        <translation>Palabras de la leyenda, etiquetas, nombre de archivo, cámara o nombres de álbum; basta con el principio de una palabra</translation>
    </message>
    <message>
        <source>Search pictures…</source>
        <translation>Buscar imágenes…</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Buscar en</translation>
    </message>
    <message>
        <source>Narrow the folder shown, or search every picture of the library</source>
        <translation>Acotar la carpeta mostrada o buscar en todas las imágenes de la fototeca</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Esta carpeta</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>Minimum rating</source>
        <translation>Valoración mínima</translation>
    </message>
    <message>
        <source>Pictures with at least this many stars</source>
        <translation>Imágenes con al menos estas estrellas</translation>
    </message>
    <message>
        <source>Any rating</source>
        <translation>Cualquier valoración</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <comment>a number of stars</comment>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>Colour label</source>
        <translation>Etiqueta de color</translation>
    </message>
    <message>
        <source>Pictures with this colour label</source>
        <translation>Imágenes con esta etiqueta de color</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>Cualquier etiqueta</translation>
    </message>
    <message>
        <source>Pick state</source>
        <translation>Estado de elección</translation>
    </message>
    <message>
        <source>Picked, rejected or unmarked pictures</source>
        <translation>Imágenes elegidas, rechazadas o sin marcar</translation>
    </message>
    <message>
        <source>Picked or not</source>
        <translation>Elegidas o no</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Elegidas</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rechazadas</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Sin marcar</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>The tag chosen in the tag tree; click to stop filtering by it</source>
        <translation>La etiqueta elegida en el árbol de etiquetas; haga clic para dejar de filtrar por ella</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Borrar el filtro</translation>
    </message>
    <message>
        <source>Show the whole folder again</source>
        <translation>Volver a mostrar toda la carpeta</translation>
    </message>
    <message>
        <source>Save as smart album…</source>
        <translation>Guardar como álbum inteligente…</translation>
    </message>
    <message>
        <source>Save as smart album</source>
        <translation>Guardar como álbum inteligente</translation>
    </message>
    <message>
        <source>Keep this search under a name in the Organize tab; it lists what matches each time it is opened</source>
        <translation>Guardar esta búsqueda con un nombre en la pestaña Organizar; cada vez que se abre, muestra lo que coincide</translation>
    </message>
    <message>
        <source>Taken from</source>
        <translation>Tomadas desde</translation>
    </message>
    <message>
        <source>Taken on or after this day</source>
        <translation>Tomadas este día o después</translation>
    </message>
    <message>
        <source>Taken until</source>
        <translation>Tomadas hasta</translation>
    </message>
    <message>
        <source>Taken on or before this day</source>
        <translation>Tomadas este día o antes</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>A part of the camera&apos;s make or model</source>
        <translation>Parte de la marca o el modelo de la cámara</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato de archivo</translation>
    </message>
    <message>
        <source>Pictures of this file format</source>
        <translation>Imágenes de este formato de archivo</translation>
    </message>
    <message>
        <source>Any format</source>
        <translation>Cualquier formato</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Pictures with or without a GPS position</source>
        <translation>Imágenes con o sin posición GPS</translation>
    </message>
    <message>
        <source>With or without position</source>
        <translation>Con o sin posición</translation>
    </message>
    <message>
        <source>With position</source>
        <translation>Con posición</translation>
    </message>
    <message>
        <source>Without position</source>
        <translation>Sin posición</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Árbol de etiquetas</translation>
    </message>
    <message>
        <source>Show or hide the tag tree</source>
        <translation>Mostrar u ocultar el árbol de etiquetas</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Cronología</translation>
    </message>
    <message>
        <source>Show or hide the timeline</source>
        <translation>Mostrar u ocultar la cronología</translation>
    </message>
    <message>
        <source>Tag: %1 ✕</source>
        <translation>Etiqueta: %1 ✕</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Etiqueta %1</translation>
    </message>
    <message>
        <source>Search problem</source>
        <translation>Problema de búsqueda</translation>
    </message>
</context>
<context>
    <name>FilterCategory</name>
    <message>
        <source>Transition</source>
        <translation>Transición</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>ColorAdjust</source>
        <translation>Ajuste de color</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Composición</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Distorsión</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generador</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Mosaicos</translation>
    </message>
</context>
<context>
    <name>FilterDescription</name>
    <message>
        <source>The picture to filter</source>
        <translation>La imagen que filtrar</translation>
    </message>
    <message>
        <source>The second picture</source>
        <translation>La segunda imagen</translation>
    </message>
    <message>
        <source>How far the transition has gone, in per cent</source>
        <translation>Cuánto ha avanzado la transición, en porcentaje</translation>
    </message>
    <message>
        <source>Centre of the effect</source>
        <translation>Centro del efecto</translation>
    </message>
    <message>
        <source>Width to height ratio of the effect&apos;s circle</source>
        <translation>Relación entre ancho y alto del círculo del efecto</translation>
    </message>
    <message>
        <source>Seed of the random pattern</source>
        <translation>Semilla del patrón aleatorio</translation>
    </message>
    <message>
        <source>Averages every pixel with its square neighbourhood</source>
        <translation>Promedia cada píxel con su entorno cuadrado</translation>
    </message>
    <message>
        <source>Size of the box (2 pixels per unit)</source>
        <translation>Tamaño del cuadro (2 píxeles por unidad)</translation>
    </message>
    <message>
        <source>Smears the picture along a direction, as in a moving camera</source>
        <translation>Difumina la imagen en una dirección, como con una cámara en movimiento</translation>
    </message>
    <message>
        <source>Direction of the blur in degrees</source>
        <translation>Dirección del desenfoque en grados</translation>
    </message>
    <message>
        <source>Length of the blur in pixels</source>
        <translation>Longitud del desenfoque en píxeles</translation>
    </message>
    <message>
        <source>Soft blur with a bell-shaped falloff</source>
        <translation>Desenfoque suave con caída en forma de campana</translation>
    </message>
    <message>
        <source>Radius (standard deviation) in pixels</source>
        <translation>Radio (desviación típica) en píxeles</translation>
    </message>
    <message>
        <source>Zoom blur towards a centre</source>
        <translation>Desenfoque de zoom hacia un centro</translation>
    </message>
    <message>
        <source>Strength of the zoom</source>
        <translation>Intensidad del zoom</translation>
    </message>
    <message>
        <source>Makes one colour transparent</source>
        <translation>Hace transparente un color</translation>
    </message>
    <message>
        <source>The colour that becomes transparent</source>
        <translation>El color que se vuelve transparente</translation>
    </message>
    <message>
        <source>How far a colour may be from the key</source>
        <translation>Cuánto puede alejarse un color del color clave</translation>
    </message>
    <message>
        <source>Negative of the picture</source>
        <translation>Negativo de la imagen</translation>
    </message>
    <message>
        <source>Turns brightness into opacity (of Second when given)</source>
        <translation>Convierte el brillo en opacidad (de Segunda, si se indica)</translation>
    </message>
    <message>
        <source>Optional mask picture</source>
        <translation>Imagen de máscara opcional</translation>
    </message>
    <message>
        <source>Grey tones only</source>
        <translation>Solo tonos de gris</translation>
    </message>
    <message>
        <source>Makes the bright parts glow</source>
        <translation>Hace brillar las partes claras</translation>
    </message>
    <message>
        <source>Strength of the glow</source>
        <translation>Intensidad del resplandor</translation>
    </message>
    <message>
        <source>Strength of the picture</source>
        <translation>Intensidad de la imagen</translation>
    </message>
    <message>
        <source>Colour saturation of the glow</source>
        <translation>Saturación de color del resplandor</translation>
    </message>
    <message>
        <source>Colour saturation of the picture</source>
        <translation>Saturación de color de la imagen</translation>
    </message>
    <message>
        <source>Brightness and contrast</source>
        <translation>Brillo y contraste</translation>
    </message>
    <message>
        <source>Added brightness</source>
        <translation>Brillo añadido</translation>
    </message>
    <message>
        <source>Contrast factor (1 = unchanged)</source>
        <translation>Factor de contraste (1 = sin cambios)</translation>
    </message>
    <message>
        <source>Deepens the dark parts</source>
        <translation>Oscurece las partes oscuras</translation>
    </message>
    <message>
        <source>Strength of the gloom</source>
        <translation>Intensidad de la penumbra</translation>
    </message>
    <message>
        <source>Colour saturation of the gloom</source>
        <translation>Saturación de color de la penumbra</translation>
    </message>
    <message>
        <source>Turns all hues around the colour wheel</source>
        <translation>Gira todos los tonos por la rueda de colores</translation>
    </message>
    <message>
        <source>Hue shift (1 = half a turn)</source>
        <translation>Desplazamiento del tono (1 = media vuelta)</translation>
    </message>
    <message>
        <source>Draws Target over the picture</source>
        <translation>Dibuja Destino sobre la imagen</translation>
    </message>
    <message>
        <source>Swirl in rings turning in alternate directions</source>
        <translation>Remolino en anillos que giran en sentidos alternos</translation>
    </message>
    <message>
        <source>Number of rings</source>
        <translation>Número de anillos</translation>
    </message>
    <message>
        <source>Turn of each ring (radians)</source>
        <translation>Giro de cada anillo (radianes)</translation>
    </message>
    <message>
        <source>Horizontal light bands</source>
        <translation>Bandas de luz horizontales</translation>
    </message>
    <message>
        <source>Number of bands over the picture height</source>
        <translation>Número de bandas a lo alto de la imagen</translation>
    </message>
    <message>
        <source>Contrast of the bands</source>
        <translation>Contraste de las bandas</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Radius of the lens in pixels</source>
        <translation>Radio de la lente en píxeles</translation>
    </message>
    <message>
        <source>Enlargement inside the lens</source>
        <translation>Aumento dentro de la lente</translation>
    </message>
    <message>
        <source>Pulls the picture towards the centre</source>
        <translation>Atrae la imagen hacia el centro</translation>
    </message>
    <message>
        <source>Radius of the pinch in pixels</source>
        <translation>Radio del pellizco en píxeles</translation>
    </message>
    <message>
        <source>Strength of the pinch</source>
        <translation>Intensidad del pellizco</translation>
    </message>
    <message>
        <source>Rings as on water</source>
        <translation>Anillos como en el agua</translation>
    </message>
    <message>
        <source>Height of the ripples in pixels</source>
        <translation>Altura de las ondas en píxeles</translation>
    </message>
    <message>
        <source>Ripples per 100 pixels</source>
        <translation>Ondas por cada 100 píxeles</translation>
    </message>
    <message>
        <source>Shift of the ripples</source>
        <translation>Desplazamiento de las ondas</translation>
    </message>
    <message>
        <source>Magnifying glass with a soft rim</source>
        <translation>Lupa con borde suave</translation>
    </message>
    <message>
        <source>Radius of the full enlargement in pixels</source>
        <translation>Radio del aumento completo en píxeles</translation>
    </message>
    <message>
        <source>Radius where the lens ends in pixels</source>
        <translation>Radio donde termina la lente en píxeles</translation>
    </message>
    <message>
        <source>Whirls the picture around a centre</source>
        <translation>Hace girar la imagen en remolino alrededor de un centro</translation>
    </message>
    <message>
        <source>Turn at the centre (radians)</source>
        <translation>Giro en el centro (radianes)</translation>
    </message>
    <message>
        <source>Waves across the picture</source>
        <translation>Olas a lo largo de la imagen</translation>
    </message>
    <message>
        <source>Phase of the waves</source>
        <translation>Fase de las olas</translation>
    </message>
    <message>
        <source>Length of a wave in pixels</source>
        <translation>Longitud de una ola en píxeles</translation>
    </message>
    <message>
        <source>Bends the left and right sides along two curves</source>
        <translation>Curva los lados izquierdo y derecho siguiendo dos curvas</translation>
    </message>
    <message>
        <source>Top end of the left curve</source>
        <translation>Extremo superior de la curva izquierda</translation>
    </message>
    <message>
        <source>First control of the left curve</source>
        <translation>Primer punto de control de la curva izquierda</translation>
    </message>
    <message>
        <source>Second control of the left curve</source>
        <translation>Segundo punto de control de la curva izquierda</translation>
    </message>
    <message>
        <source>Bottom end of the left curve</source>
        <translation>Extremo inferior de la curva izquierda</translation>
    </message>
    <message>
        <source>Top end of the right curve</source>
        <translation>Extremo superior de la curva derecha</translation>
    </message>
    <message>
        <source>First control of the right curve</source>
        <translation>Primer punto de control de la curva derecha</translation>
    </message>
    <message>
        <source>Second control of the right curve</source>
        <translation>Segundo punto de control de la curva derecha</translation>
    </message>
    <message>
        <source>Bottom end of the right curve</source>
        <translation>Extremo inferior de la curva derecha</translation>
    </message>
    <message>
        <source>Fills the picture with a colour</source>
        <translation>Rellena la imagen con un color</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>Paints the picture&apos;s shape in one colour, keeping its transparency</source>
        <translation>Pinta la silueta de la imagen de un solo color, conservando su transparencia</translation>
    </message>
    <message>
        <source>Turns and scales the picture about a centre</source>
        <translation>Gira y escala la imagen alrededor de un centro</translation>
    </message>
    <message>
        <source>Turn in degrees (clockwise)</source>
        <translation>Giro en grados (en el sentido de las agujas del reloj)</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Factor de escala</translation>
    </message>
    <message>
        <source>Cuts out a rectangle</source>
        <translation>Recorta un rectángulo</translation>
    </message>
    <message>
        <source>Top left corner of the cut-out</source>
        <translation>Esquina superior izquierda del recorte</translation>
    </message>
    <message>
        <source>Bottom right corner</source>
        <translation>Esquina inferior derecha</translation>
    </message>
    <message>
        <source>Moves the picture&apos;s corners</source>
        <translation>Mueve las esquinas de la imagen</translation>
    </message>
    <message>
        <source>Where the top left corner goes</source>
        <translation>Adónde va la esquina superior izquierda</translation>
    </message>
    <message>
        <source>Where the top right corner goes</source>
        <translation>Adónde va la esquina superior derecha</translation>
    </message>
    <message>
        <source>Where the bottom right corner goes</source>
        <translation>Adónde va la esquina inferior derecha</translation>
    </message>
    <message>
        <source>Where the bottom left corner goes</source>
        <translation>Adónde va la esquina inferior izquierda</translation>
    </message>
    <message>
        <source>Relief in grey</source>
        <translation>Relieve en gris</translation>
    </message>
    <message>
        <source>Depth of the relief</source>
        <translation>Profundidad del relieve</translation>
    </message>
    <message>
        <source>Distance of the relief in pixels</source>
        <translation>Distancia del relieve en píxeles</translation>
    </message>
    <message>
        <source>Coloured glow around the picture&apos;s shape</source>
        <translation>Resplandor de color alrededor de la silueta de la imagen</translation>
    </message>
    <message>
        <source>Size of the glow in pixels</source>
        <translation>Tamaño del resplandor en píxeles</translation>
    </message>
    <message>
        <source>Colour of the glow</source>
        <translation>Color del resplandor</translation>
    </message>
    <message>
        <source>Coloured glow inside the picture&apos;s edges</source>
        <translation>Resplandor de color dentro de los bordes de la imagen</translation>
    </message>
    <message>
        <source>Pencil drawing on white paper</source>
        <translation>Dibujo a lápiz sobre papel blanco</translation>
    </message>
    <message>
        <source>Width of the strokes in pixels</source>
        <translation>Ancho de los trazos en píxeles</translation>
    </message>
    <message>
        <source>Coloured pencil drawing</source>
        <translation>Dibujo con lápices de colores</translation>
    </message>
    <message>
        <source>Large square pixels</source>
        <translation>Píxeles cuadrados grandes</translation>
    </message>
    <message>
        <source>Number of blocks across the picture</source>
        <translation>Número de bloques a lo ancho de la imagen</translation>
    </message>
    <message>
        <source>Mirror image below the picture</source>
        <translation>Imagen reflejada bajo la imagen</translation>
    </message>
    <message>
        <source>Opacity of the reflection</source>
        <translation>Opacidad del reflejo</translation>
    </message>
    <message>
        <source>Height of the reflection</source>
        <translation>Altura del reflejo</translation>
    </message>
    <message>
        <source>Old brown photograph</source>
        <translation>Fotografía antigua en tono sepia</translation>
    </message>
    <message>
        <source>Strength of the tint</source>
        <translation>Intensidad del tono</translation>
    </message>
    <message>
        <source>Crisper edges</source>
        <translation>Bordes más nítidos</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Cartoon with flat colours and outlines</source>
        <translation>Dibujo animado con colores planos y contornos</translation>
    </message>
    <message>
        <source>Number of tones per colour</source>
        <translation>Número de tonos por color</translation>
    </message>
    <message>
        <source>Repeats the picture in tiles</source>
        <translation>Repite la imagen en mosaico</translation>
    </message>
    <message>
        <source>Tiles from top to bottom</source>
        <translation>Mosaicos de arriba abajo</translation>
    </message>
    <message>
        <source>Tiles from left to right</source>
        <translation>Mosaicos de izquierda a derecha</translation>
    </message>
    <message>
        <source>Shift of every other row of tiles</source>
        <translation>Desplazamiento de cada segunda fila de mosaicos</translation>
    </message>
    <message>
        <source>Shift of every other column of tiles</source>
        <translation>Desplazamiento de cada segunda columna de mosaicos</translation>
    </message>
    <message>
        <source>Rings of swirl carry one picture into the other</source>
        <translation>Anillos en remolino llevan una imagen a la otra</translation>
    </message>
    <message>
        <source>Turn of the rings</source>
        <translation>Giro de los anillos</translation>
    </message>
    <message>
        <source>Venetian blinds close over the first picture</source>
        <translation>Unas persianas venecianas se cierran sobre la primera imagen</translation>
    </message>
    <message>
        <source>Number of blinds</source>
        <translation>Número de lamas</translation>
    </message>
    <message>
        <source>The new picture runs down from the top</source>
        <translation>La nueva imagen baja desde arriba</translation>
    </message>
    <message>
        <source>Blurs out and back in</source>
        <translation>Se desenfoca y vuelve a enfocarse</translation>
    </message>
    <message>
        <source>Blur at the middle of the way</source>
        <translation>Desenfoque a mitad del recorrido</translation>
    </message>
    <message>
        <source>Over-exposes to white and back</source>
        <translation>Se sobreexpone hasta el blanco y vuelve</translation>
    </message>
    <message>
        <source>A growing circle reveals the new picture</source>
        <translation>Un círculo que crece descubre la nueva imagen</translation>
    </message>
    <message>
        <source>Softness of the circle&apos;s rim</source>
        <translation>Suavidad del borde del círculo</translation>
    </message>
    <message>
        <source>How fast the circle grows (1 = covers at the end)</source>
        <translation>Rapidez con que crece el círculo (1 = cubre todo al final)</translation>
    </message>
    <message>
        <source>Crumples the picture like paper</source>
        <translation>Arruga la imagen como un papel</translation>
    </message>
    <message>
        <source>Depth of the creases</source>
        <translation>Profundidad de las arrugas</translation>
    </message>
    <message>
        <source>Pixel by pixel</source>
        <translation>Píxel a píxel</translation>
    </message>
    <message>
        <source>The picture falls away in strips</source>
        <translation>La imagen cae en tiras</translation>
    </message>
    <message>
        <source>Cross-fade</source>
        <translation>Fundido encadenado</translation>
    </message>
    <message>
        <source>A soft line sweeps across</source>
        <translation>Una línea suave barre la imagen</translation>
    </message>
    <message>
        <source>Where the line starts</source>
        <translation>Dónde empieza la línea</translation>
    </message>
    <message>
        <source>Where the line moves to</source>
        <translation>Hacia dónde se mueve la línea</translation>
    </message>
    <message>
        <source>Tilt of the line (1 = 45 degrees)</source>
        <translation>Inclinación de la línea (1 = 45 grados)</translation>
    </message>
    <message>
        <source>Softness of the line</source>
        <translation>Suavidad de la línea</translation>
    </message>
    <message>
        <source>Zooms into the centre</source>
        <translation>Acerca hacia el centro</translation>
    </message>
    <message>
        <source>Blocks grow and shrink again</source>
        <translation>Los bloques crecen y vuelven a encogerse</translation>
    </message>
    <message>
        <source>Ripples spread from the centre</source>
        <translation>Las ondas se extienden desde el centro</translation>
    </message>
    <message>
        <source>Height of the ripples</source>
        <translation>Altura de las ondas</translation>
    </message>
    <message>
        <source>Crumples and turns</source>
        <translation>Se arruga y gira</translation>
    </message>
    <message>
        <source>Colours flare up and settle</source>
        <translation>Los colores se avivan y se calman</translation>
    </message>
    <message>
        <source>A growing diamond reveals the new picture</source>
        <translation>Un rombo que crece descubre la nueva imagen</translation>
    </message>
    <message>
        <source>Softness of the rim</source>
        <translation>Suavidad del borde</translation>
    </message>
    <message>
        <source>The new picture pushes the old one out</source>
        <translation>La nueva imagen empuja fuera a la anterior</translation>
    </message>
    <message>
        <source>Direction of the slide as a vector (x, y)</source>
        <translation>Dirección del desplazamiento como vector (x, y)</translation>
    </message>
    <message>
        <source>Turns the page from a corner</source>
        <translation>Pasa la página desde una esquina</translation>
    </message>
    <message>
        <source>Where the corner is pulled to</source>
        <translation>Hacia dónde se tira de la esquina</translation>
    </message>
    <message>
        <source>The corner that turns</source>
        <translation>La esquina que se pasa</translation>
    </message>
    <message>
        <source>Depth of the page&apos;s shadow</source>
        <translation>Profundidad de la sombra de la página</translation>
    </message>
    <message>
        <source>Whirls from one picture into the other</source>
        <translation>Pasa de una imagen a la otra en remolino</translation>
    </message>
    <message>
        <source>Turn at the middle of the way</source>
        <translation>Giro a mitad del recorrido</translation>
    </message>
    <message>
        <source>Melts through a water surface</source>
        <translation>Se funde a través de una superficie de agua</translation>
    </message>
    <message>
        <source>Height of the waves</source>
        <translation>Altura de las olas</translation>
    </message>
    <message>
        <source>Waves carry the new picture in</source>
        <translation>Las olas traen la nueva imagen</translation>
    </message>
    <message>
        <source>The picture wobbles into the next</source>
        <translation>La imagen se tambalea hasta la siguiente</translation>
    </message>
    <message>
        <source>Optional picture on the back of the page</source>
        <translation>Imagen opcional en el reverso de la página</translation>
    </message>
</context>
<context>
    <name>FilterName</name>
    <message>
        <source>BoxBlur</source>
        <translation>Desenfoque de cuadro</translation>
    </message>
    <message>
        <source>DirectionalBlur</source>
        <translation>Desenfoque direccional</translation>
    </message>
    <message>
        <source>GaussianBlur</source>
        <translation>Desenfoque gaussiano</translation>
    </message>
    <message>
        <source>RadialBlur</source>
        <translation>Desenfoque radial</translation>
    </message>
    <message>
        <source>ColorKeyAlpha</source>
        <translation>Color clave a transparencia</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>MaskToAlpha</source>
        <translation>Máscara a transparencia</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monocromo</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>Resplandor</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Gloom</source>
        <translation>Penumbra</translation>
    </message>
    <message>
        <source>HueAdjust</source>
        <translation>Ajuste de tono</translation>
    </message>
    <message>
        <source>NormalBlend</source>
        <translation>Fusión normal</translation>
    </message>
    <message>
        <source>BandedSwirl</source>
        <translation>Remolino en bandas</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandas</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Pellizco</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondas</translation>
    </message>
    <message>
        <source>SmoothMagnify</source>
        <translation>Lupa suave</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Remolino</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Ola</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Envolver</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>FillRGB</source>
        <translation>Relleno RGB</translation>
    </message>
    <message>
        <source>AffineTransform</source>
        <translation>Transformación afín</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>PerspectiveTransform</source>
        <translation>Transformación de perspectiva</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>GlowFilter</source>
        <translation>Resplandor exterior</translation>
    </message>
    <message>
        <source>InnerGlowFilter</source>
        <translation>Resplandor interior</translation>
    </message>
    <message>
        <source>PaperSketch</source>
        <translation>Boceto en papel</translation>
    </message>
    <message>
        <source>PencilStroke</source>
        <translation>Trazo de lápiz</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelar</translation>
    </message>
    <message>
        <source>ReflectionFilter</source>
        <translation>Reflejo</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Enfocar</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>Dibujo animado</translation>
    </message>
    <message>
        <source>Tiler</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>BandedSwirlTransition</source>
        <translation>Transición de remolino en bandas</translation>
    </message>
    <message>
        <source>BlindTransition</source>
        <translation>Transición de persiana</translation>
    </message>
    <message>
        <source>BloodTransition</source>
        <translation>Transición de goteo</translation>
    </message>
    <message>
        <source>BlurTransition</source>
        <translation>Transición de desenfoque</translation>
    </message>
    <message>
        <source>BrightTransition</source>
        <translation>Transición de brillo</translation>
    </message>
    <message>
        <source>CircleTransition</source>
        <translation>Transición de círculo</translation>
    </message>
    <message>
        <source>CrumpleTransition</source>
        <translation>Transición de arrugado</translation>
    </message>
    <message>
        <source>DissolveTransition</source>
        <translation>Transición de disolución</translation>
    </message>
    <message>
        <source>DropTransition</source>
        <translation>Transición de caída</translation>
    </message>
    <message>
        <source>FadeTransition</source>
        <translation>Transición de fundido</translation>
    </message>
    <message>
        <source>LineTransition</source>
        <translation>Transición de línea</translation>
    </message>
    <message>
        <source>MagnifyTransition</source>
        <translation>Transición de zoom</translation>
    </message>
    <message>
        <source>PixelateTransition</source>
        <translation>Transición de pixelado</translation>
    </message>
    <message>
        <source>RippleTransition</source>
        <translation>Transición de ondas</translation>
    </message>
    <message>
        <source>RotateCrumpleTransition</source>
        <translation>Transición de arrugado con giro</translation>
    </message>
    <message>
        <source>SaturateTransition</source>
        <translation>Transición de saturación</translation>
    </message>
    <message>
        <source>ShapeTransition</source>
        <translation>Transición de forma</translation>
    </message>
    <message>
        <source>SlideTransition</source>
        <translation>Transición de deslizamiento</translation>
    </message>
    <message>
        <source>SwipeTransition</source>
        <translation>Transición de barrido</translation>
    </message>
    <message>
        <source>SwirlTransition</source>
        <translation>Transición de remolino</translation>
    </message>
    <message>
        <source>WaterTransition</source>
        <translation>Transición de agua</translation>
    </message>
    <message>
        <source>WaveTransition</source>
        <translation>Transición de olas</translation>
    </message>
    <message>
        <source>WiggleTransition</source>
        <translation>Transición de tambaleo</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Filter categories</source>
        <translation>Categorías de filtros</translation>
    </message>
    <message>
        <source>Select Filter Category</source>
        <translation>Seleccionar categoría de filtro</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Select Filter</source>
        <translation>Seleccionar filtro</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Ajustes del filtro</translation>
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
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>AspectRatio</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>RandomSeed</source>
        <translation>Semilla aleatoria</translation>
    </message>
    <message>
        <source>BlurAmount</source>
        <translation>Cantidad de desenfoque</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>ColorKey</source>
        <translation>Color clave</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segunda</translation>
    </message>
    <message>
        <source>BloomIntensity</source>
        <translation>Intensidad del resplandor</translation>
    </message>
    <message>
        <source>BaseIntensity</source>
        <translation>Intensidad de la base</translation>
    </message>
    <message>
        <source>BloomSaturation</source>
        <translation>Saturación del resplandor</translation>
    </message>
    <message>
        <source>BaseSaturation</source>
        <translation>Saturación de la base</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>GloomIntensity</source>
        <translation>Intensidad de la penumbra</translation>
    </message>
    <message>
        <source>GloomSaturation</source>
        <translation>Saturación de la penumbra</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandas</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>BandDensity</source>
        <translation>Densidad de las bandas</translation>
    </message>
    <message>
        <source>BandIntensity</source>
        <translation>Intensidad de las bandas</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>InnerRadius</source>
        <translation>Radio interior</translation>
    </message>
    <message>
        <source>OuterRadius</source>
        <translation>Radio exterior</translation>
    </message>
    <message>
        <source>SpiralStrength</source>
        <translation>Intensidad de la espiral</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>WaveSize</source>
        <translation>Tamaño de la ola</translation>
    </message>
    <message>
        <source>LeftStart</source>
        <translation>Inicio izquierdo</translation>
    </message>
    <message>
        <source>LeftControl1</source>
        <translation>Control izquierdo 1</translation>
    </message>
    <message>
        <source>LeftControl2</source>
        <translation>Control izquierdo 2</translation>
    </message>
    <message>
        <source>LeftEnd</source>
        <translation>Final izquierdo</translation>
    </message>
    <message>
        <source>RightStart</source>
        <translation>Inicio derecho</translation>
    </message>
    <message>
        <source>RightControl1</source>
        <translation>Control derecho 1</translation>
    </message>
    <message>
        <source>RightControl2</source>
        <translation>Control derecho 2</translation>
    </message>
    <message>
        <source>RightEnd</source>
        <translation>Final derecho</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>LeftTop</source>
        <translation>Izquierda arriba</translation>
    </message>
    <message>
        <source>RightBottom</source>
        <translation>Derecha abajo</translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>brushSize</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>BlockCount</source>
        <translation>Número de bloques</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>VerticalTileCount</source>
        <translation>Mosaicos verticales</translation>
    </message>
    <message>
        <source>HorizontalTileCount</source>
        <translation>Mosaicos horizontales</translation>
    </message>
    <message>
        <source>HorizontalOffset</source>
        <translation>Desplazamiento horizontal</translation>
    </message>
    <message>
        <source>VerticalOffset</source>
        <translation>Desplazamiento vertical</translation>
    </message>
    <message>
        <source>NumberOfBlinds</source>
        <translation>Número de lamas</translation>
    </message>
    <message>
        <source>FuzzyAmount</source>
        <translation>Difuminado</translation>
    </message>
    <message>
        <source>CircleSize</source>
        <translation>Tamaño del círculo</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>SlideAmount</source>
        <translation>Cantidad de deslizamiento</translation>
    </message>
    <message>
        <source>MousePoint</source>
        <translation>Punto del ratón</translation>
    </message>
    <message>
        <source>CornerPoint</source>
        <translation>Punto de la esquina</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
</context>
<context>
    <name>FlickrClient</name>
    <message>
        <source>flickr did not start the sign-in.</source>
        <translation>flickr no ha iniciado el inicio de sesión.</translation>
    </message>
    <message>
        <source>flickr did not accept the sign-in.</source>
        <translation>flickr no ha aceptado el inicio de sesión.</translation>
    </message>
    <message>
        <source>flickr gave no access token.</source>
        <translation>flickr no ha dado ningún token de acceso.</translation>
    </message>
    <message>
        <source>Not signed in to flickr.</source>
        <translation>No ha iniciado sesión en flickr.</translation>
    </message>
    <message>
        <source>flickr refused the request: %1</source>
        <translation>flickr ha rechazado la solicitud: %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>no se ha indicado ningún motivo</translation>
    </message>
    <message>
        <source>flickr has no picture for photo %1.</source>
        <translation>flickr no tiene ninguna imagen para la foto %1.</translation>
    </message>
    <message>
        <source>flickr refused the upload: %1</source>
        <translation>flickr ha rechazado la subida: %1</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>No camera was found on this computer. Connect a camera (or allow this program to use it) and open the Camera window again.</source>
        <translation>No se ha encontrado ninguna cámara en este equipo. Conecte una cámara (o permita que este programa la use) y vuelva a abrir la ventana Cámara.</translation>
    </message>
</context>
<context>
    <name>GooglePhotosClient</name>
    <message>
        <source>Google Photos gave no upload token.</source>
        <translation>Google Photos no ha dado ningún token de subida.</translation>
    </message>
    <message>
        <source>Google Photos did not add &quot;%1&quot;: %2</source>
        <translation>Google Photos no ha añadido &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>no se ha indicado ningún motivo</translation>
    </message>
    <message>
        <source>Google Photos opened no picker session.</source>
        <translation>Google Photos no ha abierto ninguna sesión del selector.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Photo Edit</source>
        <translation>Edición de fotos</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation>Distribuir</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>HtmlAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>no se puede reemplazar la carpeta %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the thumbnail width must be 50 to 600 and the height 50 to 750</source>
        <translation>el ancho de las miniaturas debe estar entre 50 y 600, y el alto entre 50 y 750</translation>
    </message>
    <message>
        <source>the thumbnail width and height must be numbers</source>
        <translation>el ancho y el alto de las miniaturas deben ser números</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>la página necesita un nombre</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>no se puede crear una carpeta en %1: %2</translation>
    </message>
    <message>
        <source>ReSizing File - %1 To %2</source>
        <translation>Escalando el archivo %1 a %2</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>the part to send lies outside the file</source>
        <translation>la parte que enviar está fuera del archivo</translation>
    </message>
    <message>
        <source>The address %1 redirects more than %2 times.</source>
        <translation>La dirección %1 redirige más de %2 veces.</translation>
    </message>
    <message>
        <source>The address %1 redirects to something that is not a web address; it was not followed.</source>
        <translation>La dirección %1 redirige a algo que no es una dirección web; no se ha seguido.</translation>
    </message>
    <message>
        <source>The address %1 redirects from a secure to an insecure address; it was not followed.</source>
        <translation>La dirección %1 redirige de una dirección segura a una no segura; no se ha seguido.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Se ha cancelado la transferencia.</translation>
    </message>
    <message>
        <source>The connection to %1 was cut before the answer was complete.</source>
        <translation>La conexión con %1 se ha cortado antes de completar la respuesta.</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than the limit of %2 MB.</source>
        <translation>La respuesta de %1 supera el límite de %2 MB.</translation>
    </message>
    <message>
        <source>The server at %1 sent an answer whose header is larger than %2 KB; the transfer was ended.</source>
        <translation>El servidor de %1 ha enviado una respuesta cuya cabecera supera los %2 KB; se ha terminado la transferencia.</translation>
    </message>
    <message>
        <source>The server at %1 did not complete the header of its answer within %2 seconds.</source>
        <translation>El servidor de %1 no ha completado la cabecera de su respuesta en %2 segundos.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer within %2 seconds.</source>
        <translation>El servidor de %1 no ha respondido en %2 segundos.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged.</source>
        <translation>No se ha podido descomprimir la respuesta de %1: sus datos comprimidos están dañados.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than the limit of %2 MB.</source>
        <translation>No se ha podido descomprimir la respuesta de %1: se expande a más del límite de %2 MB.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than %2 times its size, which no real answer does.</source>
        <translation>No se ha podido descomprimir la respuesta de %1: se expande a más de %2 veces su tamaño, algo que no hace ninguna respuesta real.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection (nothing answers at that address and port).</source>
        <translation>El servidor de %1 ha rechazado la conexión (nada responde en esa dirección y ese puerto).</translation>
    </message>
    <message>
        <source>The server %1 was not found.</source>
        <translation>No se ha encontrado el servidor %1.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>El servidor de %1 no ha respondido a tiempo.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>Ha fallado la conexión con %1.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>Ha fallado la conexión segura con %1: %2</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>Ha fallado la transferencia desde %1: %2</translation>
    </message>
    <message>
        <source>The server %1 answered &quot;%2%3&quot; for %4.</source>
        <translation>El servidor %1 ha respondido &quot;%2%3&quot; para %4.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged or cut short.</source>
        <translation>No se ha podido descomprimir la respuesta de %1: sus datos comprimidos están dañados o incompletos.</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The folder %1 is gone.</source>
        <translation>La carpeta %1 ya no existe.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>libgphoto2 does not know the camera &quot;%1&quot;.</source>
        <translation>libgphoto2 no conoce la cámara &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No port %1.</source>
        <translation>No existe el puerto %1.</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2: %3</source>
        <translation>No se puede abrir %1 en %2: %3</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>Another camera is open; close it first.</source>
        <translation>Hay otra cámara abierta; ciérrela primero.</translation>
    </message>
    <message>
        <source>No camera or phone found on USB.</source>
        <translation>No se ha encontrado ninguna cámara ni ningún teléfono por USB.</translation>
    </message>
    <message>
        <source>No camera or phone found at %1.</source>
        <translation>No se ha encontrado ninguna cámara ni ningún teléfono en %1.</translation>
    </message>
</context>
<context>
    <name>ImportStore</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be set aside.</source>
        <translation>%1 está dañado y no se puede apartar.</translation>
    </message>
    <message>
        <source>The list of imported files is not open.</source>
        <translation>La lista de archivos importados no está abierta.</translation>
    </message>
</context>
<context>
    <name>Importer</name>
    <message>
        <source>unknown field {%1}</source>
        <translation>campo desconocido {%1}</translation>
    </message>
    <message>
        <source>a { without its } or the other way round</source>
        <translation>una { sin su } o al revés</translation>
    </message>
    <message>
        <source>a name cannot hold a /</source>
        <translation>un nombre no puede contener /</translation>
    </message>
    <message>
        <source>the folders are made under the destination: no / at the start</source>
        <translation>las carpetas se crean bajo el destino: no debe haber / al principio</translation>
    </message>
    <message>
        <source>no . or .. in the folders</source>
        <translation>no se admiten . ni .. en las carpetas</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>el nombre está vacío</translation>
    </message>
    <message>
        <source>the template is empty</source>
        <translation>la plantilla está vacía</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>The templates do not work: %1</source>
        <translation>Las plantillas no funcionan: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is not remembered as imported: %2</source>
        <translation>No se ha podido recordar %1 como importado: %2</translation>
    </message>
    <message>
        <source>%1 file imported (%2)</source>
        <translation>%1 archivo importado (%2)</translation>
    </message>
    <message>
        <source>%1 files imported (%2)</source>
        <translation>%1 archivos importados (%2)</translation>
    </message>
    <message>
        <source>%1 already at their place</source>
        <translation>%1 ya en su sitio</translation>
    </message>
    <message>
        <source>%1 imported before</source>
        <translation>%1 importados antes</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 con errores</translation>
    </message>
    <message>
        <source>%1 deleted from the device</source>
        <translation>%1 eliminados del dispositivo</translation>
    </message>
    <message>
        <source>%1 could not be deleted from the device</source>
        <translation>%1 no se han podido eliminar del dispositivo</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>; cancelado</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 píxeles</translation>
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
        <translation>Información de la imagen</translation>
    </message>
    <message>
        <source>Details of the chosen picture, with its caption and keywords</source>
        <translation>Detalles de la imagen elegida, con su leyenda y sus palabras clave</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a field&apos;s caption: File:</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>The picture&apos;s file name</source>
        <translation>El nombre del archivo de la imagen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>The size of the file</source>
        <translation>El tamaño del archivo</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Width and height, as shown</source>
        <translation>Ancho y alto, tal como se muestra</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <source>When the picture was taken</source>
        <translation>Cuándo se tomó la imagen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>The camera&apos;s make and model</source>
        <translation>La marca y el modelo de la cámara</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>The lens the picture was taken with</source>
        <translation>El objetivo con el que se tomó la imagen</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Shutter time, aperture, ISO speed and focal length</source>
        <translation>Tiempo de exposición, diafragma, sensibilidad ISO y distancia focal</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Where the picture was taken: latitude and longitude in degrees</source>
        <translation>Dónde se tomó la imagen: latitud y longitud en grados</translation>
    </message>
    <message>
        <source>Show the position in the web browser</source>
        <translation>Mostrar la posición en el navegador web</translation>
    </message>
    <message>
        <source>Show on a Map</source>
        <translation>Mostrar en un mapa</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>A caption kept in the picture&apos;s file</source>
        <translation>Una leyenda guardada en el archivo de la imagen</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Leyenda:</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Keywords kept in the picture&apos;s file, separated by commas</source>
        <translation>Palabras clave guardadas en el archivo de la imagen, separadas por comas</translation>
    </message>
    <message>
        <source>holiday, family</source>
        <translation>vacaciones, familia</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Palabras clave:</translation>
    </message>
    <message>
        <source>Write the caption and keywords into the picture&apos;s file</source>
        <translation>Escribir la leyenda y las palabras clave en el archivo de la imagen</translation>
    </message>
    <message>
        <source>Save Caption and Keywords</source>
        <translation>Guardar leyenda y palabras clave</translation>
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
        <translation>Tomada el %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Palabras clave: %1</translation>
    </message>
    <message>
        <source>Save the caption and keywords you typed for &quot;%1&quot;?</source>
        <translation>¿Desea guardar la leyenda y las palabras clave que ha escrito para &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a field and its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Choose a picture to see its details.</source>
        <translation>Elija una imagen para ver sus detalles.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Leyendo...</translation>
    </message>
    <message>
        <source>Pictures of this type cannot keep a caption or keywords.</source>
        <translation>Las imágenes de este tipo no pueden guardar una leyenda ni palabras clave.</translation>
    </message>
    <message>
        <source>The file is read-only: its caption and keywords cannot be changed.</source>
        <translation>El archivo es de solo lectura: no se pueden cambiar su leyenda ni sus palabras clave.</translation>
    </message>
    <message>
        <source>The caption and keywords were not saved.</source>
        <translation>No se han guardado la leyenda ni las palabras clave.</translation>
    </message>
    <message>
        <source>The caption and keywords of &quot;%1&quot; could not be saved: %2</source>
        <translation>No se han podido guardar la leyenda y las palabras clave de &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Caption and keywords saved.</source>
        <translation>Se han guardado la leyenda y las palabras clave.</translation>
    </message>
</context>
<context>
    <name>KeepOne</name>
    <message>
        <source>%1 is gone; nothing was moved to the trash</source>
        <translation>%1 ya no existe; no se ha movido nada a la papelera</translation>
    </message>
    <message>
        <source>%1: the file is gone</source>
        <translation>%1: el archivo ya no existe</translation>
    </message>
</context>
<context>
    <name>KenBurns</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Acercamiento suave</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>KeyringSecrets</name>
    <message>
        <source>The keyring did not answer in time.</source>
        <translation>El depósito de claves no ha respondido a tiempo.</translation>
    </message>
</context>
<context>
    <name>LanIdentity</name>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot make a key pair.</source>
        <translation>No se puede crear un par de claves.</translation>
    </message>
    <message>
        <source>Cannot sign the certificate.</source>
        <translation>No se puede firmar el certificado.</translation>
    </message>
    <message>
        <source>Cannot write the certificate.</source>
        <translation>No se puede escribir el certificado.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable %1 aside.</source>
        <translation>No se puede apartar el archivo ilegible %1.</translation>
    </message>
    <message>
        <source>The network certificate cannot be read.</source>
        <translation>No se puede leer el certificado de red.</translation>
    </message>
</context>
<context>
    <name>LibraryStatus</name>
    <message>
        <source>Picture library</source>
        <translation>Fototeca</translation>
    </message>
    <message>
        <source>The picture library reads the pictures of its folders</source>
        <translation>La fototeca lee las imágenes de sus carpetas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel indexing</source>
        <translation>Cancelar la indexación</translation>
    </message>
    <message>
        <source>Stop reading the pictures (what was read is kept)</source>
        <translation>Dejar de leer las imágenes (se conserva lo ya leído)</translation>
    </message>
    <message>
        <source>Writing marks: %1 of %2</source>
        <translation>Escribiendo marcas: %1 de %2</translation>
    </message>
    <message>
        <source>Looking for pictures: %1 found</source>
        <translation>Buscando imágenes: %1 encontradas</translation>
    </message>
    <message>
        <source>Indexing pictures: %1 of %2</source>
        <translation>Indexando imágenes: %1 de %2</translation>
    </message>
    <message>
        <source>Reading pictures to find duplicates: %1 of %2</source>
        <translation>Leyendo imágenes para buscar duplicados: %1 de %2</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>the words searched for, quoted</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1+ stars</source>
        <translation>%1+ estrellas</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>elegidas</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>rechazadas</translation>
    </message>
    <message>
        <source>unmarked</source>
        <translation>sin marcar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one day to another</comment>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>with position</source>
        <translation>con posición</translation>
    </message>
    <message>
        <source>without position</source>
        <translation>sin posición</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>etiqueta %1</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>%1: %2 (%3 picture)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (%3 imagen)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 pictures)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (%3 imágenes)</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>No escrito: %1</translation>
    </message>
    <message>
        <source>%1 is not in the picture library: search &quot;All pictures&quot;, or add the folder to the library in Options</source>
        <translation>%1 no está en la fototeca: busque en &quot;Todas las imágenes&quot; o añada la carpeta a la fototeca en Opciones</translation>
    </message>
    <message>
        <source>Tagging %1 picture with %2</source>
        <translation>Etiquetando %1 imagen con %2</translation>
    </message>
    <message>
        <source>Tagging %1 pictures with %2</source>
        <translation>Etiquetando %1 imágenes con %2</translation>
    </message>
    <message>
        <source>Smart Album</source>
        <translation>Álbum inteligente</translation>
    </message>
    <message>
        <source>Choose what the smart album should find first: words, marks, dates, a camera or a tag.</source>
        <translation>Elija primero qué debe encontrar el álbum inteligente: palabras, marcas, fechas, una cámara o una etiqueta.</translation>
    </message>
    <message>
        <source>Save as Smart Album</source>
        <translation>Guardar como álbum inteligente</translation>
    </message>
    <message>
        <source>Name of the smart album:</source>
        <translation>Nombre del álbum inteligente:</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already. Replace its search?</source>
        <translation>Ya existe un álbum inteligente &quot;%1&quot;. ¿Desea reemplazar su búsqueda?</translation>
    </message>
    <message>
        <source>The smart album was not saved: %1</source>
        <translation>No se ha guardado el álbum inteligente: %1</translation>
    </message>
    <message>
        <source>Smart album &quot;%1&quot; saved</source>
        <translation>Se ha guardado el álbum inteligente &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The picture library is still being opened; the search runs once it is.</source>
        <translation>La fototeca todavía se está abriendo; la búsqueda se realizará en cuanto esté abierta.</translation>
    </message>
    <message>
        <source>The search could not be run: %1</source>
        <translation>No se ha podido realizar la búsqueda: %1</translation>
    </message>
</context>
<context>
    <name>LosslessJpeg</name>
    <message>
        <source>no turn</source>
        <translation>ningún giro</translation>
    </message>
    <message>
        <source>a flip from left to right</source>
        <translation>un volteo de izquierda a derecha</translation>
    </message>
    <message>
        <source>a flip from top to bottom</source>
        <translation>un volteo de arriba abajo</translation>
    </message>
    <message>
        <source>a flip across the diagonal</source>
        <translation>un volteo sobre la diagonal</translation>
    </message>
    <message>
        <source>a flip across the other diagonal</source>
        <translation>un volteo sobre la otra diagonal</translation>
    </message>
    <message>
        <source>a quarter turn clockwise</source>
        <translation>un cuarto de vuelta en el sentido de las agujas del reloj</translation>
    </message>
    <message>
        <source>a half turn</source>
        <translation>media vuelta</translation>
    </message>
    <message>
        <source>a quarter turn anticlockwise</source>
        <translation>un cuarto de vuelta en sentido contrario a las agujas del reloj</translation>
    </message>
    <message>
        <source>%1 pixel column at the right edge</source>
        <translation>%1 columna de píxeles del borde derecho</translation>
    </message>
    <message>
        <source>%1 pixel columns at the right edge</source>
        <translation>%1 columnas de píxeles del borde derecho</translation>
    </message>
    <message>
        <source>%1 pixel row at the bottom edge</source>
        <translation>%1 fila de píxeles del borde inferior</translation>
    </message>
    <message>
        <source>%1 pixel rows at the bottom edge</source>
        <translation>%1 filas de píxeles del borde inferior</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, which is not a multiple of the JPEG block size (%3 x %4), so it cannot be turned without re-encoding. Trimming the %5 lets it be turned without any loss.</source>
        <translation>La imagen mide %1 x %2 píxeles, que no es múltiplo del tamaño de bloque JPEG (%3 x %4), así que no se puede girar sin recodificarla. Recortando %5 se puede girar sin ninguna pérdida.</translation>
    </message>
    <message>
        <source> and the </source>
        <translation> y </translation>
    </message>
    <message>
        <source>The JPEG transformer could not be started.</source>
        <translation>No se ha podido iniciar el transformador JPEG.</translation>
    </message>
    <message>
        <source>Not a JPEG picture.</source>
        <translation>No es una imagen JPEG.</translation>
    </message>
    <message>
        <source>Not a JPEG picture: %1</source>
        <translation>No es una imagen JPEG: %1</translation>
    </message>
    <message>
        <source>The picture is too large to turn.</source>
        <translation>La imagen es demasiado grande para girarla.</translation>
    </message>
    <message>
        <source>The picture could not be turned: %1</source>
        <translation>No se ha podido girar la imagen: %1</translation>
    </message>
    <message>
        <source>The turned picture could not be read back.</source>
        <translation>No se ha podido volver a leer la imagen girada.</translation>
    </message>
</context>
<context>
    <name>MailArea</name>
    <message>
        <source>Mail toolbar</source>
        <translation>Barra de herramientas de correo</translation>
    </message>
    <message>
        <source>Mail tools</source>
        <translation>Herramientas de correo</translation>
    </message>
    <message>
        <source>EMail account</source>
        <translation>Cuenta de correo</translation>
    </message>
    <message>
        <source>Select EMail Account to send and receive EMail</source>
        <translation>Seleccionar la cuenta de correo con la que enviar y recibir</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Setup New EMail Account</source>
        <translation>Configurar una cuenta de correo nueva</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Receive EMail for Selected EMail Account</source>
        <translation>Recibir el correo de la cuenta seleccionada</translation>
    </message>
    <message>
        <source>New</source>
        <comment>a new EMail</comment>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Create New EMail</source>
        <translation>Crear un mensaje nuevo</translation>
    </message>
    <message>
        <source>New or Send</source>
        <translation>Nuevo o Enviar</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Reply to the EMail shown</source>
        <translation>Responder al mensaje mostrado</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Reenviar</translation>
    </message>
    <message>
        <source>Forward the EMail shown</source>
        <translation>Reenviar el mensaje mostrado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete New EMail Message</source>
        <translation>Eliminar el mensaje nuevo</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Eliminar mensaje</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>View EMail</source>
        <translation>Ver el mensaje</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Download Orvane</source>
        <translation>Descargar Orvane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop receiving, sending or reading EMail</source>
        <translation>Dejar de recibir, enviar o leer correo</translation>
    </message>
    <message>
        <source>Cancel mail work</source>
        <translation>Cancelar el trabajo de correo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>Dirección de correo del remitente:</translation>
    </message>
    <message>
        <source>To EMail Address:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>Cc:</source>
        <translation>CC:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Texto del mensaje</translation>
    </message>
    <message>
        <source>Attachments:</source>
        <translation>Adjuntos:</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>Double-click to open an attachment in the editor</source>
        <translation>Doble clic para abrir un adjunto en el editor</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Añadir adjunto</translation>
    </message>
    <message>
        <source>Add File as Attachment to EMail</source>
        <translation>Añadir un archivo como adjunto al mensaje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Guardar adjunto</translation>
    </message>
    <message>
        <source>Save File received as attachment to folder</source>
        <translation>Guardar en una carpeta el archivo recibido como adjunto</translation>
    </message>
    <message>
        <source>Delete attachment</source>
        <translation>Eliminar adjunto</translation>
    </message>
    <message>
        <source>Delete File Attachnent from List</source>
        <translation>Quitar el archivo adjunto de la lista</translation>
    </message>
    <message>
        <source>Message date</source>
        <translation>Fecha del mensaje</translation>
    </message>
    <message>
        <source>Delete message on the server</source>
        <translation>Eliminar el mensaje del servidor</translation>
    </message>
    <message>
        <source>Delete Selected EMail Message</source>
        <translation>Eliminar el mensaje seleccionado</translation>
    </message>
    <message>
        <source>Parts of the shown EMail that are not listed</source>
        <translation>Partes del mensaje mostrado que no aparecen en la lista</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Download 32bit Orvane to Resolve 64 bit SSL Library Problem &amp; MediaPlayer Plays more MP4s etc. </source>
        <translation>Descargue Orvane de 32 bits para resolver el problema de la biblioteca SSL de 64 bits; el reproductor reproduce más MP4, etc. </translation>
    </message>
    <message>
        <source>Mail mode</source>
        <translation>Modo de correo</translation>
    </message>
    <message>
        <source> - Receive Mode - </source>
        <translation> - Modo de recepción - </translation>
    </message>
    <message>
        <source>Mail progress</source>
        <translation>Progreso del correo</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the sender of a mail</comment>
        <translation>De</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source> - Compose New - </source>
        <translation> - Redactar mensaje nuevo - </translation>
    </message>
    <message>
        <source>There is no sender address: choose an EMail account, or set one up with SetUp.</source>
        <translation>No hay dirección de remitente: elija una cuenta de correo o configure una con Configurar.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>The attachments come to %1 MB. Many mail servers refuse messages over 25 MB. Send the message anyway?</source>
        <translation>Los adjuntos suman %1 MB. Muchos servidores de correo rechazan los mensajes de más de 25 MB. ¿Desea enviar el mensaje de todos modos?</translation>
    </message>
    <message>
        <source> - Reply Message Sent - </source>
        <translation> - Respuesta enviada - </translation>
    </message>
    <message>
        <source> - Forward Message Sent - </source>
        <translation> - Mensaje reenviado - </translation>
    </message>
    <message>
        <source> - New Message Sent - </source>
        <translation> - Mensaje nuevo enviado - </translation>
    </message>
    <message>
        <source> - Compose Reply - </source>
        <translation> - Redactar respuesta - </translation>
    </message>
    <message>
        <source> - Forward Message - </source>
        <translation> - Reenviar mensaje - </translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Añadir adjunto</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>The Slide Show package could not be attached.</source>
        <translation>No se ha podido adjuntar el paquete de la presentación.</translation>
    </message>
    <message>
        <source>Open or save a picture before sending it.</source>
        <translation>Abra o guarde una imagen antes de enviarla.</translation>
    </message>
    <message>
        <source>This message is no longer on the server: press Receive to list the messages again.</source>
        <translation>Este mensaje ya no está en el servidor: pulse Recibir para volver a obtener la lista de mensajes.</translation>
    </message>
    <message>
        <source>The message &quot;%1&quot;</source>
        <translation>El mensaje &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The message from %1</source>
        <translation>El mensaje de %1</translation>
    </message>
    <message>
        <source>The message in row %1</source>
        <translation>El mensaje de la fila %1</translation>
    </message>
    <message>
        <source>The message list is out of date (the connection to the mail server was renewed): press Receive, then choose the message again.</source>
        <translation>La lista de mensajes no está al día (se ha renovado la conexión con el servidor de correo): pulse Recibir y vuelva a elegir el mensaje.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se ha podido leer %1: %2</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album just Sent to your Favorites?</source>
        <translation>¿Desea añadir a sus favoritos el álbum de fotos que acaba de enviar?</translation>
    </message>
    <message>
        <source>%1 is deleted on the server at the next Receive or Send.</source>
        <translation>%1 se eliminará del servidor en la próxima recepción o envío.</translation>
    </message>
</context>
<context>
    <name>MailConnection</name>
    <message>
        <source>No mail server is set for this account.</source>
        <translation>No hay ningún servidor de correo definido para esta cuenta.</translation>
    </message>
    <message>
        <source>No port is set for the mail server %1.</source>
        <translation>No hay ningún puerto definido para el servidor de correo %1.</translation>
    </message>
    <message>
        <source>TLS is not available on this computer, so %1 cannot be reached securely.</source>
        <translation>TLS no está disponible en este equipo, así que no se puede conectar de forma segura con %1.</translation>
    </message>
    <message>
        <source>The mail server %1 did not answer within %2 seconds.</source>
        <translation>El servidor de correo %1 no ha respondido en %2 segundos.</translation>
    </message>
    <message>
        <source>Could not connect to the mail server %1: %2.</source>
        <translation>No se ha podido conectar con el servidor de correo %1: %2.</translation>
    </message>
    <message>
        <source>The connection to the mail server is closed.</source>
        <translation>La conexión con el servidor de correo está cerrada.</translation>
    </message>
    <message>
        <source>The mail server %1 sent data before the secure connection began; the connection was closed.</source>
        <translation>El servidor de correo %1 ha enviado datos antes de empezar la conexión segura; se ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity: %2. Nothing was sent. Check the server name, or ask the mail provider about its certificate.</source>
        <translation>El servidor de correo %1 no ha podido demostrar su identidad: %2. No se ha enviado nada. Compruebe el nombre del servidor o consulte al proveedor de correo sobre su certificado.</translation>
    </message>
    <message>
        <source>The mail server %1 did not complete a secure connection within %2 seconds.</source>
        <translation>El servidor de correo %1 no ha completado una conexión segura en %2 segundos.</translation>
    </message>
    <message>
        <source>A secure connection to the mail server %1 failed: %2.</source>
        <translation>Ha fallado una conexión segura con el servidor de correo %1: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 closed the connection.</source>
        <translation>El servidor de correo %1 ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 was lost: %2.</source>
        <translation>Se ha perdido la conexión con el servidor de correo %1: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 sent a line longer than %2 bytes; the connection was closed.</source>
        <translation>El servidor de correo %1 ha enviado una línea de más de %2 bytes; se ha cerrado la conexión.</translation>
    </message>
</context>
<context>
    <name>MailMessage</name>
    <message>
        <source>%1 part(s) nested more than %2 levels deep</source>
        <translation>%1 parte(s) anidada(s) a más de %2 niveles de profundidad</translation>
    </message>
    <message>
        <source>%1 part(s) beyond the first %2</source>
        <translation>%1 parte(s) más allá de las %2 primeras</translation>
    </message>
    <message>
        <source>Not shown: %1 of this message.</source>
        <translation>No se muestra: %1 de este mensaje.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>The attachment %1 cannot be read: %2.</source>
        <translation>No se puede leer el adjunto %1: %2.</translation>
    </message>
    <message>
        <source>The attachment %1 is larger than %2 MB.</source>
        <translation>El adjunto %1 supera los %2 MB.</translation>
    </message>
</context>
<context>
    <name>MailWorker</name>
    <message>
        <source>The mail work failed.</source>
        <translation>Ha fallado el trabajo de correo.</translation>
    </message>
</context>
<context>
    <name>MediaArea</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>The playing video. Space plays or pauses, the arrow keys seek and change the volume, a double click fills the window</source>
        <translation>El vídeo en reproducción. Espacio reproduce o pausa, las teclas de flecha avanzan o retroceden y cambian el volumen, un doble clic llena la ventana</translation>
    </message>
    <message>
        <source>Photo show</source>
        <translation>Presentación de fotos</translation>
    </message>
    <message>
        <source>The album&apos;s photo show or the captured picture</source>
        <translation>La presentación de fotos del álbum o la imagen capturada</translation>
    </message>
    <message>
        <source>Vol</source>
        <comment>volume</comment>
        <translation>Vol.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Volume: the top is loudest</source>
        <translation>Volumen: arriba es el más alto</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Position in the playing file; drag to seek</source>
        <translation>Posición en el archivo en reproducción; arrastre para desplazarse</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play or resume the media file</source>
        <translation>Reproducir o reanudar el archivo multimedia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Pause the media file</source>
        <translation>Pausar el archivo multimedia</translation>
    </message>
    <message>
        <source>Step Next</source>
        <translation>Siguiente fotograma</translation>
    </message>
    <message>
        <source>Show the next frame</source>
        <translation>Mostrar el siguiente fotograma</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Play at half speed</source>
        <translation>Reproducir a media velocidad</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Play at double speed</source>
        <translation>Reproducir al doble de velocidad</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Capture the picture on screen</source>
        <translation>Capturar la imagen de la pantalla</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Show Video Again</source>
        <translation>Volver a mostrar el vídeo</translation>
    </message>
    <message>
        <source>Video and music play lists</source>
        <translation>Listas de reproducción de vídeo y música</translation>
    </message>
    <message>
        <source>Select Video, Muisc or List to Play</source>
        <translation>Seleccionar el vídeo, la música o la lista que reproducir</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Álbum de fotos</translation>
    </message>
    <message>
        <source>Select Photo Album to Display with MP3 or instead of Video</source>
        <translation>Seleccionar el álbum de fotos que mostrar con el MP3 o en lugar del vídeo</translation>
    </message>
    <message>
        <source>Time per photo</source>
        <translation>Tiempo por foto</translation>
    </message>
    <message>
        <source>Select Time for Photo to Show</source>
        <translation>Seleccionar el tiempo que se muestra cada foto</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Transition between photos</source>
        <translation>Transición entre fotos</translation>
    </message>
    <message>
        <source>Select Transition between Photos</source>
        <translation>Seleccionar la transición entre fotos</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Start Show over with new Options</source>
        <translation>Volver a empezar la presentación con las nuevas opciones</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Progreso de la transición</translation>
    </message>
    <message>
        <source>Progress of the transition between photos</source>
        <translation>Progreso de la transición entre fotos</translation>
    </message>
    <message>
        <source>Save current Multimedia File to Media Organizer</source>
        <translation>Guardar el archivo multimedia actual en el organizador</translation>
    </message>
    <message>
        <source>(passed over: %1)</source>
        <translation>(omitido: %1)</translation>
    </message>
    <message numerus="yes">
        <source>(passed over %n files, the last: %1)</source>
        <translation>
            <numerusform>(se ha omitido %n archivo; el último: %1)</numerusform>
            <numerusform>(se han omitido %n archivos; el último: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play %1 - going on with the next entry</source>
        <translation>No se puede reproducir %1; se continúa con la siguiente entrada</translation>
    </message>
    <message>
        <source>Cannot play %1</source>
        <translation>No se puede reproducir %1</translation>
    </message>
    <message>
        <source>The list %1 has no files to play.</source>
        <translation>La lista %1 no tiene archivos que reproducir.</translation>
    </message>
    <message>
        <source>No file of the list %1 could be played; the last: %2</source>
        <translation>No se ha podido reproducir ningún archivo de la lista %1; el último: %2</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>No se puede reproducir %1: el archivo no está.</translation>
    </message>
    <message>
        <source>Play a media file first, then add it to a play list.</source>
        <translation>Primero reproduzca un archivo multimedia y luego añádalo a una lista de reproducción.</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Please Select a Music or Video Play List to View</source>
        <translation>Seleccione una lista de reproducción de música o de vídeo para verla</translation>
    </message>
    <message>
        <source>Do you want to Add this Media File - %1 to - %2 ?</source>
        <translation>¿Desea añadir el archivo multimedia %1 a %2?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Do you want to Delete this Video - %1 from Video List - %2 ?</source>
        <translation>¿Desea eliminar el vídeo %1 de la lista de vídeos %2?</translation>
    </message>
    <message>
        <source>There is no picture on screen to capture.</source>
        <translation>No hay ninguna imagen en pantalla que capturar.</translation>
    </message>
    <message>
        <source>Captured to %1</source>
        <translation>Capturado en %1</translation>
    </message>
    <message>
        <source>Please Select a Photo Album to View</source>
        <translation>Seleccione un álbum de fotos para verlo</translation>
    </message>
    <message>
        <source>Please Stop Video Player before starting Slide Show.</source>
        <translation>Detenga el reproductor de vídeo antes de iniciar la presentación.</translation>
    </message>
    <message>
        <source>The album %1 has no pictures to show; the music plays on its own.</source>
        <translation>El álbum %1 no tiene imágenes que mostrar; la música suena sola.</translation>
    </message>
    <message>
        <source>Cannot show %1</source>
        <translation>No se puede mostrar %1</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>No se puede mostrar %1: %2</translation>
    </message>
</context>
<context>
    <name>MediaInput</name>
    <message>
        <source>The secure address %1 redirects to an insecure (http) address; it was not followed.</source>
        <translation>La dirección segura %1 redirige a una dirección no segura (http); no se ha seguido.</translation>
    </message>
    <message>
        <source>The address %1 leads to the protocol &quot;%2&quot;, which the player does not open.</source>
        <translation>La dirección %1 lleva al protocolo &quot;%2&quot;, que el reproductor no abre.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: its certificate is not trusted.</source>
        <translation>Ha fallado la conexión segura con %1: su certificado no es de confianza.</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>No se ha indicado ningún nombre de archivo</translation>
    </message>
    <message>
        <source>The address %1 uses the protocol &quot;%2&quot;, which the player does not open (only http and https).</source>
        <translation>La dirección %1 usa el protocolo &quot;%2&quot;, que el reproductor no abre (solo http y https).</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>No se encuentra el archivo: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>The file is empty: %1</source>
        <translation>El archivo está vacío: %1</translation>
    </message>
    <message>
        <source>Option is not key=value: %1</source>
        <translation>La opción no tiene la forma clave=valor: %1</translation>
    </message>
    <message>
        <source>Opening was cancelled or timed out: %1</source>
        <translation>La apertura se ha cancelado o ha superado el tiempo de espera: %1</translation>
    </message>
    <message>
        <source>Not a media file: %1 (%2)</source>
        <translation>No es un archivo multimedia: %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Not a media file: %1</source>
        <translation>No es un archivo multimedia: %1</translation>
    </message>
    <message>
        <source>Not a media file (no stream information): %1</source>
        <translation>No es un archivo multimedia (no hay información de pistas): %1</translation>
    </message>
    <message>
        <source>Not a media file (no sound or picture): %1</source>
        <translation>No es un archivo multimedia (no tiene sonido ni imagen): %1</translation>
    </message>
</context>
<context>
    <name>MediaModuleLoader</name>
    <message>
        <source>Video and sound files cannot be played or written: the module %1</source>
        <translation>No se pueden reproducir ni escribir archivos de vídeo y sonido: el módulo %1</translation>
    </message>
</context>
<context>
    <name>MergeSubTab</name>
    <message>
        <source>Open</source>
        <comment>verb: open a picture</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Photo to Merge with current Photo</source>
        <translation>Abrir una foto para combinarla con la foto actual</translation>
    </message>
    <message>
        <source>Merge area</source>
        <translation>Área que combinar</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Select Area to Merge</source>
        <translation>Seleccionar el área que combinar</translation>
    </message>
    <message>
        <source>Activate Area on Photo to Select for Merge</source>
        <translation>Activar la selección del área de la foto que combinar</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Merge with Photo</source>
        <translation>Combinar con la foto</translation>
    </message>
    <message>
        <source>Activate Merge with Photo</source>
        <translation>Activar la combinación con la foto</translation>
    </message>
    <message>
        <source>Merge source</source>
        <translation>Origen de la combinación</translation>
    </message>
    <message>
        <source>Open Pictures To Merge with Picture Above</source>
        <translation>Abrir imágenes para combinarlas con la imagen de arriba</translation>
    </message>
    <message>
        <source>Bitmap Format Files | *.bmp;|Icon Files| *.ico;|Jpg Files| *.jpg;|Jpeg Files| *.jpeg;|Portable Network Graphics Format Files| *.png;|Graphic Interchange Format Files| *.gif;|TIFF Format Files| *.tif;|Windows Media Format Files| *.wmf;|All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</source>
        <comment>file dialog rows: translate the names only, keep every | and pattern</comment>
        <translation>Archivos de mapa de bits | *.bmp;|Archivos de icono| *.ico;|Archivos JPG| *.jpg;|Archivos JPEG| *.jpeg;|Archivos PNG (Portable Network Graphics)| *.png;|Archivos GIF (Graphic Interchange Format)| *.gif;|Archivos TIFF| *.tif;|Archivos WMF (Windows Media Format)| *.wmf;|Todos los archivos | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>the format cannot be written</source>
        <translation>el formato no se puede escribir</translation>
    </message>
    <message>
        <source>the colour profile</source>
        <translation>el perfil de color</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ni %2</translation>
    </message>
    <message>
        <source>The file&apos;s format</source>
        <translation>El formato del archivo</translation>
    </message>
    <message>
        <source>An %1 file</source>
        <comment>before a vowel</comment>
        <translation>Un archivo %1</translation>
    </message>
    <message>
        <source>A %1 file</source>
        <translation>Un archivo %1</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; they were left out.</source>
        <translation>%1 no puede contener %2; se han omitido.</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; it was left out.</source>
        <translation>%1 no puede contener %2; se ha omitido.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 were too large to carry over.</source>
        <translation>No se han podido conservar %1 de la imagen: ocupaban demasiado.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 was too large to carry over.</source>
        <translation>No se ha podido conservar %1 de la imagen: ocupaba demasiado.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>The file is too large to change its caption.</source>
        <translation>El archivo es demasiado grande para cambiar su leyenda.</translation>
    </message>
    <message>
        <source>The file is not a picture that can hold a caption.</source>
        <translation>El archivo no es una imagen que pueda contener una leyenda.</translation>
    </message>
    <message>
        <source>Pictures of this type cannot hold a caption or keywords.</source>
        <translation>Las imágenes de este tipo no pueden contener una leyenda ni palabras clave.</translation>
    </message>
    <message>
        <source>The caption could not be written.</source>
        <translation>No se ha podido escribir la leyenda.</translation>
    </message>
    <message>
        <source>The caption could not be written: %1</source>
        <translation>No se ha podido escribir la leyenda: %1</translation>
    </message>
    <message>
        <source>The caption could not be written: out of memory.</source>
        <translation>No se ha podido escribir la leyenda: memoria insuficiente.</translation>
    </message>
</context>
<context>
    <name>MotionEditor</name>
    <message>
        <source>Ken Burns rectangles</source>
        <translation>Rectángulos de Ken Burns</translation>
    </message>
    <message>
        <source>%1 % wide at %2 %, %3 %</source>
        <translation>%1 % de ancho en %2 %, %3 %</translation>
    </message>
    <message>
        <source>Where the view starts (solid, %1) and ends (dashed, %2) on the picture. Drag a rectangle to move it, its lower right corner to resize it; Space picks the other one, the arrow keys move the picked one, Shift with the arrow keys resizes it. Now picked: %3.</source>
        <translation>Dónde empieza (continuo, %1) y termina (discontinuo, %2) la vista sobre la imagen. Arrastre un rectángulo para moverlo, o su esquina inferior derecha para cambiar su tamaño; Espacio elige el otro, las teclas de flecha mueven el elegido y Mayús con las teclas de flecha cambia su tamaño. Elegido ahora: %3.</translation>
    </message>
    <message>
        <source>end</source>
        <comment>the rectangle where the view ends</comment>
        <translation>final</translation>
    </message>
    <message>
        <source>start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>inicio</translation>
    </message>
    <message>
        <source>Select a picture of the show</source>
        <translation>Seleccione una imagen de la presentación</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <comment>the rectangle where the view ends</comment>
        <translation>Final</translation>
    </message>
</context>
<context>
    <name>OAuth2Session</name>
    <message>
        <source>%1 gave no access token.</source>
        <translation>%1 no ha dado ningún token de acceso.</translation>
    </message>
    <message>
        <source>%1 did not accept the sign-in: %2</source>
        <translation>%1 no ha aceptado el inicio de sesión: %2</translation>
    </message>
    <message>
        <source>Not signed in to %1.</source>
        <translation>No ha iniciado sesión en %1.</translation>
    </message>
</context>
<context>
    <name>OptionsStore</name>
    <message>
        <source>its fields are not those of the options table</source>
        <translation>sus campos no son los de la tabla de opciones</translation>
    </message>
    <message>
        <source>Orvane Options</source>
        <translation>Opciones de Orvane</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default options and does not change the file.</source>
        <translation>No se puede leer el archivo de opciones &quot;%1&quot; (%2) ni apartarlo. Orvane usa las opciones predeterminadas y no modifica el archivo.</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts with the default options.</source>
        <translation>No se puede leer el archivo de opciones &quot;%1&quot; (%2). Se ha conservado como &quot;%3&quot; y Orvane se inicia con las opciones predeterminadas.</translation>
    </message>
    <message>
        <source>The options cannot be saved: the file &quot;%1&quot; cannot be read and cannot be moved aside.</source>
        <translation>No se pueden guardar las opciones: el archivo &quot;%1&quot; no se puede leer ni apartar.</translation>
    </message>
</context>
<context>
    <name>OrganizeArea</name>
    <message>
        <source>Albums and play lists</source>
        <translation>Álbumes y listas de reproducción</translation>
    </message>
    <message>
        <source>Photo albums, video play lists and music play lists; double click to open, Delete to remove, drop files on a list to add them</source>
        <translation>Álbumes de fotos, listas de reproducción de vídeo y de música; doble clic para abrir, Supr para quitar, suelte archivos sobre una lista para añadirlos</translation>
    </message>
    <message>
        <source>Pictures of the album</source>
        <translation>Imágenes del álbum</translation>
    </message>
    <message>
        <source>The pictures of the current photo album; double click to edit one</source>
        <translation>Las imágenes del álbum de fotos actual; doble clic para editar una</translation>
    </message>
    <message>
        <source>Details of the album or entry</source>
        <translation>Detalles del álbum o de la entrada</translation>
    </message>
    <message>
        <source>Enter Photo Album or Photo Name</source>
        <translation>Nombre del álbum o de la foto</translation>
    </message>
    <message>
        <source>Enter Name of Photo Album</source>
        <translation>Escriba el nombre del álbum de fotos</translation>
    </message>
    <message>
        <source>Photo Album Description or Photo Description</source>
        <translation>Descripción del álbum o de la foto</translation>
    </message>
    <message>
        <source>Enter Description of Photo Album</source>
        <translation>Escriba la descripción del álbum de fotos</translation>
    </message>
    <message>
        <source>Photo Album Icon Location or Photo File Location</source>
        <translation>Ubicación del icono del álbum o del archivo de la foto</translation>
    </message>
    <message>
        <source>Select location of Icon to show for Photo Album, Video Play List or Music Play List - Double Click to Locate</source>
        <translation>Seleccione la ubicación del icono que se muestra para el álbum de fotos, la lista de vídeo o la lista de música; doble clic para buscarlo</translation>
    </message>
    <message>
        <source>Photo Album or Photo Search Word</source>
        <translation>Palabra de búsqueda del álbum o de la foto</translation>
    </message>
    <message>
        <source>Enter Search word for Photo or Album</source>
        <translation>Escriba una palabra de búsqueda para la foto o el álbum</translation>
    </message>
    <message>
        <source>Photo Album or Photo File Comments</source>
        <translation>Comentarios del álbum o de la foto</translation>
    </message>
    <message>
        <source>Enter Comments for Photo or Album</source>
        <translation>Escriba comentarios para la foto o el álbum</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Set Priority</source>
        <translation>Definir la prioridad</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Seleccionar grupo</translation>
    </message>
    <message>
        <source>Select Photo Album or Play Lists for Files</source>
        <translation>Seleccione el álbum de fotos o las listas de reproducción para los archivos</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Add New Photo Album or Play List</source>
        <translation>Añadir un álbum de fotos o una lista de reproducción nuevos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Photo Album or Play List</source>
        <translation>Guardar el álbum de fotos o la lista de reproducción</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete Photo or File from Album or Play List</source>
        <translation>Quitar la foto o el archivo del álbum o de la lista de reproducción</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add Files to Photo Album or Play List</source>
        <translation>Añadir archivos al álbum de fotos o a la lista de reproducción</translation>
    </message>
    <message>
        <source>View Photo</source>
        <translation>Ver foto</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Editar descripción</translation>
    </message>
    <message>
        <source>Move to Album...</source>
        <translation>Mover al álbum...</translation>
    </message>
    <message>
        <source>Copy to Album...</source>
        <translation>Copiar al álbum...</translation>
    </message>
    <message>
        <source>Move the selected picture into another photo album</source>
        <translation>Mover la imagen seleccionada a otro álbum de fotos</translation>
    </message>
    <message>
        <source>Put the selected picture into another photo album as well</source>
        <translation>Poner la imagen seleccionada también en otro álbum de fotos</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Ordenar por ubicación</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Ordenar por fecha de adición</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Ordenar por tipo de archivo</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Save current Media Organizer Information</source>
        <translation>Guardar la información actual del organizador</translation>
    </message>
    <message>
        <source>Enter %1 Comments Here</source>
        <translation>Escriba aquí los comentarios de %1</translation>
    </message>
    <message>
        <source>Enter Comments Here</source>
        <translation>Escriba aquí los comentarios</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>No se puede reproducir %1: el archivo no está.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Add to Album</source>
        <translation>Añadir al álbum</translation>
    </message>
    <message>
        <source>You must Enter a Photo Album Name and Description before saving.</source>
        <translation>Debe escribir un nombre y una descripción para el álbum de fotos antes de guardarlo.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizador</translation>
    </message>
    <message>
        <source>Nmae already used.</source>
        <translation>El nombre ya está en uso.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>title of the file window</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo Album - %1 ?</source>
        <translation>¿Desea eliminar el álbum de fotos %1?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo - %1 from Photo Album %2 ?</source>
        <translation>¿Desea quitar la foto %1 del álbum de fotos %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Favorite Records ?</source>
        <translation>¿Desea eliminar todos los registros de favoritos?</translation>
    </message>
    <message>
        <source>You must Select Video Play List, Music to Music Play List or Photo Albums.</source>
        <translation>Debe seleccionar una lista de vídeo, una lista de música o un álbum de fotos.</translation>
    </message>
    <message>
        <source>You must can only Add Videos to Video Play Lists, Music to Music Play Lists and Photos to Photo Albums.

%1 was not added.</source>
        <translation>Solo puede añadir vídeos a las listas de vídeo, música a las listas de música y fotos a los álbumes de fotos.

No se ha añadido %1.</translation>
    </message>
    <message>
        <source>%1 was not added: there is no such file (%2).</source>
        <translation>No se ha añadido %1: no existe ese archivo (%2).</translation>
    </message>
    <message>
        <source>Select a picture of a photo album first</source>
        <translation>Primero seleccione una imagen de un álbum de fotos</translation>
    </message>
    <message>
        <source>There is no other photo album to copy %1 to</source>
        <translation>No hay otro álbum de fotos al que copiar %1</translation>
    </message>
    <message>
        <source>There is no other photo album to move %1 to</source>
        <translation>No hay otro álbum de fotos al que mover %1</translation>
    </message>
    <message>
        <source>Copy to Album</source>
        <translation>Copiar al álbum</translation>
    </message>
    <message>
        <source>Move to Album</source>
        <translation>Mover al álbum</translation>
    </message>
    <message>
        <source>Copy %1 from %2 to the album:</source>
        <translation>Copiar %1 de %2 al álbum:</translation>
    </message>
    <message>
        <source>Move %1 from %2 to the album:</source>
        <translation>Mover %1 de %2 al álbum:</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>Se ha copiado %1 a %2</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>Se ha movido %1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n pictures to %1</source>
        <translation>
            <numerusform>Se ha copiado %n imagen a %1</numerusform>
            <numerusform>Se han copiado %n imágenes a %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n pictures to %1</source>
        <translation>
            <numerusform>Se ha movido %n imagen a %1</numerusform>
            <numerusform>Se han movido %n imágenes a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is already in %2: not added twice</source>
        <translation>%1 ya está en %2: no se añade dos veces</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures are already in %1: not added twice</source>
        <translation>
            <numerusform>%n imagen ya está en %1: no se añade dos veces</numerusform>
            <numerusform>%n imágenes ya están en %1: no se añaden dos veces</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is of another kind than %2 holds: left where it was</source>
        <translation>%1 es de un tipo distinto al que contiene %2: se deja donde estaba</translation>
    </message>
    <message numerus="yes">
        <source>%n files are of another kind than %1 holds: left where they were</source>
        <translation>
            <numerusform>%n archivo es de un tipo distinto al que contiene %1: se deja donde estaba</numerusform>
            <numerusform>%n archivos son de un tipo distinto al que contiene %1: se dejan donde estaban</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in %2 already</source>
        <translation>%1 ya está en %2</translation>
    </message>
</context>
<context>
    <name>OrganizerStore</name>
    <message>
        <source>01 - Marked Delete</source>
        <translation>01 - Marcado para eliminar</translation>
    </message>
    <message>
        <source>02 - Lowest Priority</source>
        <translation>02 - Prioridad mínima</translation>
    </message>
    <message>
        <source>03 - Low Priority</source>
        <translation>03 - Prioridad baja</translation>
    </message>
    <message>
        <source>04 - Will Keep</source>
        <translation>04 - Se conservará</translation>
    </message>
    <message>
        <source>05 - Medium Priority</source>
        <translation>05 - Prioridad media</translation>
    </message>
    <message>
        <source>06-  Better than Average</source>
        <translation>06 - Mejor que la media</translation>
    </message>
    <message>
        <source>07 - Valuable</source>
        <translation>07 - Valioso</translation>
    </message>
    <message>
        <source>08 - Very Valuable</source>
        <translation>08 - Muy valioso</translation>
    </message>
    <message>
        <source>09 - Important</source>
        <translation>09 - Importante</translation>
    </message>
    <message>
        <source>10 - Very Important</source>
        <translation>10 - Muy importante</translation>
    </message>
    <message>
        <source>The album table is full: %1 can hold at most %2 MB, and this change would pass that. Nothing was added or changed; everything already stored is kept. Delete albums or entries that are no longer needed to make room.</source>
        <translation>La tabla de álbumes está llena: %1 admite como máximo %2 MB y este cambio superaría ese límite. No se ha añadido ni cambiado nada; se conserva todo lo ya guardado. Elimine los álbumes o las entradas que ya no necesite para hacer sitio.</translation>
    </message>
    <message>
        <source>the album table</source>
        <translation>la tabla de álbumes</translation>
    </message>
</context>
<context>
    <name>OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>OrvaneStyle</name>
    <message>
        <source>More tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>Shows the toolbar&apos;s buttons that do not fit in the window</source>
        <translation>Muestra los botones de la barra de herramientas que no caben en la ventana</translation>
    </message>
</context>
<context>
    <name>OrvaneTool</name>
    <message>
        <source>usage: orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</source>
        <translation>uso: orvane-tool album html CARPETA DIR_SALIDA [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip ARCHIVO]</translation>
    </message>
    <message>
        <source>orvane-tool album html: --style is classic or modern</source>
        <translation>orvane-tool album html: --style es classic o modern</translation>
    </message>
    <message>
        <source>orvane-tool album html: --per-page needs a number above 0</source>
        <translation>orvane-tool album html: --per-page necesita un número mayor que 0</translation>
    </message>
    <message>
        <source>orvane-tool album html: unknown option %1</source>
        <translation>orvane-tool album html: opción desconocida %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no folder %1</source>
        <translation>orvane-tool album html: no existe la carpeta %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no pictures in %1</source>
        <translation>orvane-tool album html: no hay imágenes en %1</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>imágenes</translation>
    </message>
    <message>
        <source>thumbnails</source>
        <translation>miniaturas</translation>
    </message>
    <message>
        <source>orvane-tool album html: %1</source>
        <translation>orvane-tool album html: %1</translation>
    </message>
    <message>
        <source>%1 pictures, %2 in the album: %3</source>
        <translation>%1 imágenes, %2 en el álbum: %3</translation>
    </message>
    <message>
        <source>%1 pictures, %2 thumbnails, %3 pages (%4 x %5 a page): %6</source>
        <translation>%1 imágenes, %2 miniaturas, %3 páginas (%4 x %5 por página): %6</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>zip: %1</source>
        <translation>zip: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool album add [--root DIR] ALBUM FILE...</source>
        <translation>uso: orvane-tool album add [--root DIR] ÁLBUM ARCHIVO...</translation>
    </message>
    <message>
        <source>usage: orvane-tool album list [--root DIR] [ALBUM]</source>
        <translation>uso: orvane-tool album list [--root DIR] [ÁLBUM]</translation>
    </message>
    <message>
        <source>orvane-tool album %1: unknown option %2</source>
        <translation>orvane-tool album %1: opción desconocida %2</translation>
    </message>
    <message>
        <source>orvane-tool album list: no albums in %1</source>
        <translation>orvane-tool album list: no hay álbumes en %1</translation>
    </message>
    <message>
        <source>orvane-tool album add: cannot make the folder %1</source>
        <translation>orvane-tool album add: no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2 cannot be read: %3</source>
        <translation>orvane-tool album %1: no se puede leer %2: %3</translation>
    </message>
    <message>
        <source>not a file, not added: %1</source>
        <translation>no es un archivo, no se añade: %1</translation>
    </message>
    <message>
        <source>already in %1: %2</source>
        <translation>ya está en %1: %2</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 se ha añadido a %2</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2</source>
        <translation>orvane-tool album %1: %2</translation>
    </message>
    <message>
        <source>       orvane-tool album list [--root DIR] [ALBUM] | album add [--root DIR] ALBUM FILE...</source>
        <translation>       orvane-tool album list [--root DIR] [ÁLBUM] | album add [--root DIR] ÁLBUM ARCHIVO...</translation>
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
        <translation>album html CARPETA DIR_SALIDA [--style classic|modern] [--per-page N] [--title T] [--description D]
           [--web] [--zip ARCHIVO]
    álbum HTML de las imágenes de CARPETA: DIR_SALIDA/index.htm y más páginas, miniaturas en
    DIR_SALIDA/QLRZ_ThumbNails; como máximo N imágenes por página (30 de forma predeterminada);
    --web enlaza las imágenes por su nombre en lugar de por su ubicación en este equipo.
    --style modern: una sola página DIR_SALIDA/index.htm con una cuadrícula que se adapta a
    cualquier pantalla y un visor a pantalla completa, miniaturas, copias del tamaño de la
    pantalla (y con --web las imágenes) en DIR_SALIDA/index_album
  album list [--root DIR] [ÁLBUM]
    los álbumes de fotos de la carpeta raíz DIR (la carpeta actual de forma predeterminada),
    o las imágenes de un álbum, una por línea
  album add [--root DIR] ÁLBUM ARCHIVO...
    los archivos se añaden al álbum de fotos ÁLBUM (que se crea si no existe); un Orvane en
    ejecución sobre esa carpeta raíz los muestra al instante</translation>
    </message>
    <message>
        <source>filter apply: --target needs a file</source>
        <translation>filter apply: --target necesita un archivo</translation>
    </message>
    <message>
        <source>filter apply: --repeat needs a count from 1 to 100000</source>
        <translation>filter apply: --repeat necesita un número de 1 a 100000</translation>
    </message>
    <message>
        <source>filter apply: unknown option %1</source>
        <translation>filter apply: opción desconocida %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]</source>
        <translation>uso: orvane-tool filter apply NOMBRE ENTRADA SALIDA [PARÁMETRO=VALOR ...] [--target ARCHIVO] [--repeat N]</translation>
    </message>
    <message>
        <source>filter apply: unknown filter &apos;%1&apos; (see &apos;orvane-tool filter list&apos;)</source>
        <translation>filter apply: filtro desconocido &apos;%1&apos; (vea &apos;orvane-tool filter list&apos;)</translation>
    </message>
    <message>
        <source>filter apply: cannot read picture &apos;%1&apos;</source>
        <translation>filter apply: no se puede leer la imagen &apos;%1&apos;</translation>
    </message>
    <message>
        <source>filter apply: %1 has no parameter &apos;%2&apos;</source>
        <translation>filter apply: %1 no tiene el parámetro &apos;%2&apos;</translation>
    </message>
    <message>
        <source>filter apply: bad value &apos;%1&apos; for %2 parameter %3</source>
        <translation>filter apply: valor &apos;%1&apos; incorrecto para el parámetro %3 de %2</translation>
    </message>
    <message>
        <source>filter apply: the filter gave no picture</source>
        <translation>filter apply: el filtro no ha dado ninguna imagen</translation>
    </message>
    <message>
        <source>filter apply: cannot write &apos;%1&apos;: %2</source>
        <translation>filter apply: no se puede escribir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]
  PARAM=VALUE: a number, &quot;x,y&quot; for a point, &quot;#AARRGGBB&quot; for a colour, a file for a picture
  --repeat N: runs the filter N times and prints the time of those runs alone
              (reading and writing the pictures left out): filter: median X ms, max Y ms</source>
        <translation>uso: orvane-tool filter list | filter apply NOMBRE ENTRADA SALIDA [PARÁMETRO=VALOR ...] [--target ARCHIVO] [--repeat N]
  PARÁMETRO=VALOR: un número, &quot;x,y&quot; para un punto, &quot;#AARRGGBB&quot; para un color, un archivo para una imagen
  --repeat N: ejecuta el filtro N veces e imprime el tiempo de esas ejecuciones solas
              (sin contar la lectura y escritura de las imágenes): filter: median X ms, max Y ms</translation>
    </message>
    <message>
        <source>filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   filter catalogue (JSON)
  and runs; --repeat times N runs of the filter alone</source>
        <translation>filter list | filter apply NOMBRE ENTRADA SALIDA [PARÁMETRO=VALOR ...] [--target ARCHIVO] [--repeat N]   catálogo de filtros (JSON)
  y ejecuciones; --repeat mide N ejecuciones del filtro solo</translation>
    </message>
    <message>
        <source>orvane-tool image info: %1: %2</source>
        <translation>orvane-tool image info: %1: %2</translation>
    </message>
    <message>
        <source>file: %1</source>
        <translation>archivo: %1</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>formato: %1</translation>
    </message>
    <message>
        <source>size: %1 x %2</source>
        <translation>tamaño: %1 x %2</translation>
    </message>
    <message>
        <source>decoded: %1 x %2%3%4</source>
        <translation>decodificada: %1 x %2%3%4</translation>
    </message>
    <message>
        <source>, with alpha</source>
        <translation>, con canal alfa</translation>
    </message>
    <message>
        <source>decoded: no (%1)</source>
        <translation>decodificada: no (%1)</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2</source>
        <translation>orvane-tool image convert: %1: %2</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>el nombre del archivo no tiene extensión</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>ningún códec escribe la extensión %1</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2; %3 holds the part that was read</source>
        <translation>orvane-tool image convert: %1: %2; %3 contiene la parte que se ha leído</translation>
    </message>
    <message>
        <source>orvane-tool image convert: the quality is a number from 1 to 100</source>
        <translation>orvane-tool image convert: la calidad es un número de 1 a 100</translation>
    </message>
    <message>
        <source>reads: %1</source>
        <translation>lee: %1</translation>
    </message>
    <message>
        <source>writes: %1</source>
        <translation>escribe: %1</translation>
    </message>
    <message>
        <source>default quality: %1</source>
        <translation>calidad predeterminada: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</source>
        <translation>uso: orvane-tool image info ARCHIVO | convert [--quality 1..100] ENTRADA SALIDA | formats</translation>
    </message>
    <message>
        <source>image info FILE        format and size of a picture
  image convert [--quality Q] IN OUT
                         write IN in the format of OUT&apos;s extension (Q 1..100 for
                         WebP, AVIF, HEIC, JPEG XL; their default otherwise)
  image formats          extensions read and written
                         exit status 3: the picture is damaged and only a part of it was read</source>
        <translation>image info ARCHIVO     formato y tamaño de una imagen
  image convert [--quality Q] ENTRADA SALIDA
                         escribe ENTRADA en el formato de la extensión de SALIDA (Q 1..100 para
                         WebP, AVIF, HEIC y JPEG XL; en los demás, su valor predeterminado)
  image formats          extensiones que se leen y se escriben
                         estado de salida 3: la imagen está dañada y solo se ha leído una parte</translation>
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
        <translation>uso: orvane-tool import --from ORIGEN --to DIR [--folders PLANTILLA] [--names PLANTILLA]
                          [--all] [--delete-after] [--root DIR] [--list]
  ORIGEN     una carpeta (tarjeta de memoria, teléfono), usb: (la primera cámara encontrada)
             o un puerto de libgphoto2 como usb:001,004 o disk:CARPETA
  --folders  carpetas bajo DIR, de forma predeterminada {yyyy}/{yyyy-MM-dd}
  --names    nombres de archivo, de forma predeterminada {name}; campos {date} {time} {name} {camera} {folder}
             y partes de la fecha como {yyyy} {MM} {dd} {HH} {mm} {ss}
  --all      también los archivos importados antes
  --delete-after  elimina cada archivo del dispositivo una vez comprobada su copia
  --list     solo muestra los archivos, los más recientes primero (* importado antes)</translation>
    </message>
    <message>
        <source>orvane-tool import: %1</source>
        <translation>orvane-tool import: %1</translation>
    </message>
    <message>
        <source>%1 files on %2, %3 new</source>
        <translation>%1 archivos en %2, %3 nuevos</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>argumento desconocido %1</translation>
    </message>
    <message>
        <source>--from is missing</source>
        <translation>falta --from</translation>
    </message>
    <message>
        <source>--to is missing</source>
        <translation>falta --to</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot;: %2</source>
        <translation>la plantilla &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source> (pair)</source>
        <comment>a raw file and its JPEG</comment>
        <translation> (par)</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1 de %2 archivos, %3 de %4</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, quedan %1 s</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>no eliminado: %1</translation>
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
        <translation>uso: orvane-tool library index [--root DIR] CARPETA...
     orvane-tool library rescan [--root DIR]
     orvane-tool library search [--root DIR] [PALABRAS...] [--rating N] [--label L] [--pick|--reject]
                                [--from FECHA] [--to FECHA] [--camera TEXTO] [--format F] [--tag T]
                                [--folder DIR] [--with-position|--without-position]
     orvane-tool library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
                             [--keywords a,b,Places/France/Paris] [--add-keywords LISTA]
                             [--remove-keywords LISTA] [--caption TEXTO] ARCHIVO...
     orvane-tool library tags [--root DIR]
     orvane-tool library rebuild [--root DIR]
     orvane-tool library duplicates [--root DIR] [--similar N] [CARPETA...]</translation>
    </message>
    <message>
        <source>orvane-tool library: %1</source>
        <translation>orvane-tool library: %1</translation>
    </message>
    <message>
        <source>%1 files: %2 added, %3 updated, %4 unchanged, %5 moved, %6 removed, %7 unreadable</source>
        <translation>%1 archivos: %2 añadidos, %3 actualizados, %4 sin cambios, %5 movidos, %6 quitados, %7 ilegibles</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>looking: %1 files</source>
        <translation>buscando: %1 archivos</translation>
    </message>
    <message>
        <source>reading: %1 of %2</source>
        <translation>leyendo: %1 de %2</translation>
    </message>
    <message>
        <source>--rating takes %1 to 5</source>
        <translation>--rating admite de %1 a 5</translation>
    </message>
    <message>
        <source>unknown colour label &quot;%1&quot; (%2, none)</source>
        <translation>etiqueta de color desconocida &quot;%1&quot; (%2, none)</translation>
    </message>
    <message>
        <source>%1 takes a date such as 2023-05-01, 2023-05 or 2023, not &quot;%2&quot;</source>
        <translation>%1 admite una fecha como 2023-05-01, 2023-05 o 2023, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--similar takes a distance from 0 (identical) to %1 (similar), not &quot;%2&quot;</source>
        <translation>--similar admite una distancia de 0 (idénticas) a %1 (parecidas), no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 belongs to search</source>
        <translation>%1 corresponde a search</translation>
    </message>
    <message>
        <source>%1 belongs to set</source>
        <translation>%1 corresponde a set</translation>
    </message>
    <message>
        <source>%1 belongs to duplicates</source>
        <translation>%1 corresponde a duplicates</translation>
    </message>
    <message>
        <source>%1 belongs to search and set</source>
        <translation>%1 corresponde a search y set</translation>
    </message>
    <message>
        <source>index needs a folder</source>
        <translation>index necesita una carpeta</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <translation>no es una carpeta: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 no admite argumentos</translation>
    </message>
    <message>
        <source>tags takes no arguments</source>
        <translation>tags no admite argumentos</translation>
    </message>
    <message>
        <source>set needs a file</source>
        <translation>set necesita un archivo</translation>
    </message>
    <message>
        <source>set needs a mark to set</source>
        <translation>set necesita una marca que poner</translation>
    </message>
    <message>
        <source>not a file: %1</source>
        <translation>no es un archivo: %1</translation>
    </message>
    <message>
        <source>into the sidecar: %1</source>
        <translation>en el archivo auxiliar: %1</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>no escrito: %1</translation>
    </message>
    <message>
        <source>comparing: %1 of %2</source>
        <translation>comparando: %1 de %2</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>orden desconocida %1</translation>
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
        <translation>library index [--root DIR] CARPETA...
    guarda las carpetas en el catálogo de fotos de la carpeta raíz DIR (la carpeta actual de
    forma predeterminada) y lee las imágenes y los vídeos nuevos o cambiados; imprime los totales
  library rescan [--root DIR] | library rebuild [--root DIR]
    vuelve a leer las carpetas guardadas; rebuild descarta antes el catálogo (las marcas están
    en los archivos)
  library search [--root DIR] [PALABRAS...] [--rating N] [--label L] [--pick|--reject] [--from FECHA]
                 [--to FECHA] [--camera TEXTO] [--format F] [--tag T] [--folder DIR]
    los archivos catalogados que coinciden, una ruta por línea; cada palabra coincide con el
    principio de una palabra del nombre, la leyenda, las palabras clave, la cámara o los nombres
    de álbum; --rating N: al menos N estrellas
  library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
              [--keywords a,b,Places/France/Paris] [--caption TEXTO] ARCHIVO...
    escribe las marcas en el XMP de los archivos (en un archivo auxiliar ARCHIVO.xmp cuando un
    archivo no puede contenerlas)
  library tags [--root DIR]
    las etiquetas con el número de imágenes bajo cada una
  library duplicates [--root DIR] [--similar N] [CARPETA...]
    los grupos de copias entre las imágenes de las carpetas (antes se indexan y se guardan;
    todas las carpetas guardadas si no se indica ninguna): una ruta por línea, primero la que
    se sugiere conservar, una línea en blanco entre grupos. Sin --similar, solo archivos
    idénticos byte a byte (comparados enteros); --similar N agrupa también las imágenes cuyas
    huellas difieren en N de 64 bits como máximo (de 0 a 20; 4: la misma imagen en otro tamaño
    o formato, 10: también recomprimida, algo recortada o aclarada, 16: parecida)</translation>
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
        <translation>mail send --server HOST --port N --from DIRECCIÓN --to DIRECCIONES [--cc DIRECCIONES]
            [--subject TEXTO] [--body TEXTO | --body-file ARCHIVO] [--attach ARCHIVO]...
            [--user NOMBRE | --no-login] [--ca ARCHIVO] [--tls-port N] [--timeout SEGUNDOS]
            [--allow-plain-login]
                      envía un mensaje por un servidor SMTP (465: TLS desde el principio;
                      otros puertos: STARTTLS si el servidor lo ofrece)
  mail list --server HOST --port N --user NOMBRE [--last N] [--ca ARCHIVO] [--tls-port N]
            [--timeout SEGUNDOS] [--allow-plain-login]
                      los mensajes más recientes de un buzón POP3: número, fecha, remitente,
                      asunto (995: TLS desde el principio; otros puertos: STLS si se ofrece)
                      Las contraseñas se leen de la primera línea de la entrada estándar.
                      --ca ARCHIVO confía en esa CA además de en las del sistema; --tls-port N
                      trata el puerto N como puerto TLS en lugar de 465 o 995.
                      Un servidor que no ofrece TLS no recibe ninguna contraseña salvo que
                      se indique --allow-plain-login.</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 necesita un número, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--server and --port (1 to 65535) are needed</source>
        <translation>se necesitan --server y --port (de 1 a 65535)</translation>
    </message>
    <message>
        <source>--timeout must be positive and --last not negative</source>
        <translation>--timeout debe ser positivo y --last no puede ser negativo</translation>
    </message>
    <message>
        <source>No certificate could be read from %1.</source>
        <translation>No se ha podido leer ningún certificado de %1.</translation>
    </message>
    <message>
        <source>mail send: --from and --to are needed</source>
        <translation>mail send: se necesitan --from y --to</translation>
    </message>
    <message>
        <source>mail send: cannot read %1: %2</source>
        <translation>mail send: no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Sent %1 bytes to %2 recipient(s) %3%4: %5</source>
        <translation>Enviados %1 bytes a %2 destinatario(s) %3%4: %5</translation>
    </message>
    <message>
        <source>over TLS</source>
        <translation>con TLS</translation>
    </message>
    <message>
        <source>without TLS</source>
        <translation>sin TLS</translation>
    </message>
    <message>
        <source>, login %1</source>
        <translation>, usuario %1</translation>
    </message>
    <message>
        <source>mail list: --user is needed</source>
        <translation>mail list: se necesita --user</translation>
    </message>
    <message>
        <source>%1 message(s)%2</source>
        <translation>%1 mensaje(s)%2</translation>
    </message>
    <message>
        <source> (TLS)</source>
        <translation> (TLS)</translation>
    </message>
    <message>
        <source> (no TLS)</source>
        <translation> (sin TLS)</translation>
    </message>
    <message>
        <source>usage: orvane-tool %1</source>
        <translation>uso: orvane-tool %1</translation>
    </message>
    <message>
        <source>mail %1: %2</source>
        <translation>mail %1: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE</source>
        <translation>uso: orvane-tool media info ARCHIVO</translation>
    </message>
    <message>
        <source>duration: %1 s</source>
        <translation>duración: %1 s</translation>
    </message>
    <message>
        <source>bit rate: %1 kbit/s</source>
        <translation>tasa de bits: %1 kbit/s</translation>
    </message>
    <message>
        <source>stream %1: %2 %3</source>
        <translation>pista %1: %2 %3</translation>
    </message>
    <message>
        <source>(no decoder)</source>
        <translation>(sin decodificador)</translation>
    </message>
    <message>
        <source> %1 Hz %2 channels</source>
        <translation> %1 Hz %2 canales</translation>
    </message>
    <message>
        <source>media play: --seconds needs a number of seconds</source>
        <translation>media play: --seconds necesita un número de segundos</translation>
    </message>
    <message>
        <source>media play: unknown option %1</source>
        <translation>media play: opción desconocida %1</translation>
    </message>
    <message>
        <source>media play: unexpected argument %1</source>
        <translation>media play: argumento inesperado %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>uso: orvane-tool media play ARCHIVO --seconds N [--speed half|double] [--grab SALIDA.png]</translation>
    </message>
    <message>
        <source>media play: --speed is half, double or normal</source>
        <translation>media play: --speed es half, double o normal</translation>
    </message>
    <message>
        <source>playing %1 (%2 s) at %3 speed</source>
        <translation>reproduciendo %1 (%2 s) a velocidad %3</translation>
    </message>
    <message>
        <source>position %1 s</source>
        <translation>posición %1 s</translation>
    </message>
    <message>
        <source>position %1 s, %2 pictures shown, %3 dropped, largest audio/video drift %4 ms%5</source>
        <translation>posición %1 s, %2 imágenes mostradas, %3 descartadas, mayor desfase entre audio y vídeo %4 ms%5</translation>
    </message>
    <message>
        <source>, sound to %1</source>
        <translation>, sonido a %1</translation>
    </message>
    <message>
        <source>media play: no picture to grab</source>
        <translation>media play: no hay ninguna imagen que capturar</translation>
    </message>
    <message>
        <source>media play: cannot write %1</source>
        <translation>media play: no se puede escribir %1</translation>
    </message>
    <message>
        <source>picture %1x%2 written to %3</source>
        <translation>imagen de %1x%2 escrita en %3</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>uso: orvane-tool media info ARCHIVO | media play ARCHIVO --seconds N [--speed half|double] [--grab SALIDA.png]</translation>
    </message>
    <message>
        <source>media: unknown sub-command %1</source>
        <translation>media: suborden desconocida %1</translation>
    </message>
    <message>
        <source>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>media info ARCHIVO | media play ARCHIVO --seconds N [--speed half|double] [--grab SALIDA.png]</translation>
    </message>
    <message>
        <source>Usage: orvane-tool COMMAND [ARGUMENTS...]
</source>
        <translation>Uso: orvane-tool ORDEN [ARGUMENTOS...]
</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>
  --help    this text</source>
        <translation>
  --help    este texto</translation>
    </message>
    <message>
        <source>orvane-tool: the commands for video, sound, mail and slide shows are in %1, which is missing (looked in %2)</source>
        <translation>orvane-tool: las órdenes de vídeo, sonido, correo y presentaciones están en %1, que falta (se ha buscado en %2)</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1: %2</source>
        <translation>orvane-tool: no se puede iniciar %1: %2</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1</source>
        <translation>orvane-tool: no se puede iniciar %1</translation>
    </message>
    <message>
        <source>orvane-tool: unknown command &apos;%1&apos; (see --help)</source>
        <translation>orvane-tool: orden desconocida &apos;%1&apos; (vea --help)</translation>
    </message>
    <message>
        <source>usage: orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]</source>
        <translation>uso: orvane-tool show export PRESENTACIÓN SALIDA.mp4|SALIDA.webm|SALIDA.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root CARPETA]</translation>
    </message>
    <message>
        <source>orvane-tool show export: --size needs an even WIDTHxHEIGHT such as 1920x1080</source>
        <translation>orvane-tool show export: --size necesita un ANCHOxALTO par, como 1920x1080</translation>
    </message>
    <message>
        <source>orvane-tool show export: --fps takes 24, 25, 30, 50 or 60</source>
        <translation>orvane-tool show export: --fps admite 24, 25, 30, 50 o 60</translation>
    </message>
    <message>
        <source>orvane-tool show export: --quality takes 0 to 100</source>
        <translation>orvane-tool show export: --quality admite de 0 a 100</translation>
    </message>
    <message>
        <source>orvane-tool show export: the file must end in .mp4, .webm or .mkv</source>
        <translation>orvane-tool show export: el archivo debe terminar en .mp4, .webm o .mkv</translation>
    </message>
    <message>
        <source>orvane-tool show export: this FFmpeg lacks the encoders %1</source>
        <translation>orvane-tool show export: a este FFmpeg le faltan los codificadores %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide shows in %1</source>
        <translation>orvane-tool show export: no hay presentaciones en %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: %1</source>
        <translation>orvane-tool show export: %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide show named &quot;%1&quot;</source>
        <translation>orvane-tool show export: no hay ninguna presentación llamada &quot;%1&quot;</translation>
    </message>
    <message>
        <source>frame %1 of %2 (%3 %)</source>
        <translation>fotograma %1 de %2 (%3 %)</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, quedan %1</translation>
    </message>
    <message>
        <source>passed over (cannot be read): %1</source>
        <translation>omitida (no se puede leer): %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: interrupted; no file written</source>
        <translation>orvane-tool show export: interrumpido; no se ha escrito ningún archivo</translation>
    </message>
    <message>
        <source>%1: %2 frames, %3, %4x%5 at %6 fps, transitions on %7</source>
        <translation>%1: %2 fotogramas, %3, %4x%5 a %6 fps, transiciones en %7</translation>
    </message>
    <message>
        <source>show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]
            a slide show as a video file</source>
        <translation>show export PRESENTACIÓN SALIDA.mp4|SALIDA.webm|SALIDA.mkv [--size AxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root CARPETA]
            una presentación como archivo de vídeo</translation>
    </message>
    <message>
        <source>%1: duplicate %2 %3 in rows %4 and %5</source>
        <translation>%1: %2 %3 duplicado en las filas %4 y %5</translation>
    </message>
    <message>
        <source>%1: %2 fields, %3 rows</source>
        <translation>%1: %2 campos, %3 filas</translation>
    </message>
    <message>
        <source>usage: orvane-tool table dump FILE | table check FILE</source>
        <translation>uso: orvane-tool table dump ARCHIVO | table check ARCHIVO</translation>
    </message>
    <message>
        <source>table dump FILE     fields and rows of a table file as JSON
  table check FILE    whether a table file is sound (exit status 0) or not (1)</source>
        <translation>table dump ARCHIVO     campos y filas de un archivo de tabla en JSON
  table check ARCHIVO    si un archivo de tabla está en buen estado (estado de salida 0) o no (1)</translation>
    </message>
</context>
<context>
    <name>Packages</name>
    <message>
        <source>Do you want to Send this Photo Album - %1 to selected PC or Device ?</source>
        <translation>¿Desea enviar el álbum de fotos %1 al equipo o dispositivo seleccionado?</translation>
    </message>
    <message>
        <source>Do you want to Send this Slide Show - %1 to selected PC or Device ?</source>
        <translation>¿Desea enviar la presentación %1 al equipo o dispositivo seleccionado?</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album or Slide Show %1 just Sent ?</source>
        <translation>¿Desea añadir el álbum de fotos o la presentación %1 que se acaba de enviar?</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The organizer table is not open.</source>
        <translation>La tabla del organizador no está abierta.</translation>
    </message>
    <message>
        <source>The slide show tables are not open.</source>
        <translation>Las tablas de presentaciones no están abiertas.</translation>
    </message>
    <message>
        <source>The package table %1 is too large.</source>
        <translation>La tabla del paquete %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the package (%1 MB needed).</source>
        <translation>No hay espacio suficiente en el disco para el paquete (se necesitan %1 MB).</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>No se puede escribir %1: existe una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>The package table is too large.</source>
        <translation>La tabla del paquete es demasiado grande.</translation>
    </message>
    <message>
        <source>The package table %1 does not have the expected fields (%2).</source>
        <translation>La tabla del paquete %1 no tiene los campos esperados (%2).</translation>
    </message>
    <message>
        <source>The package table %1 cannot be read: %2</source>
        <translation>No se puede leer la tabla del paquete %1: %2</translation>
    </message>
</context>
<context>
    <name>PeerTransfers</name>
    <message>
        <source>Send to another Computer</source>
        <translation>Enviar a otro equipo</translation>
    </message>
    <message>
        <source>No other Computer is chosen: choose one in the Options window first.</source>
        <translation>No se ha elegido ningún otro equipo: primero elija uno en la ventana Opciones.</translation>
    </message>
    <message>
        <source>A package is being packed; send the next one when it is done.</source>
        <translation>Se está empaquetando un paquete; envíe el siguiente cuando termine.</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>Empaquetando %1</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was sent.</source>
        <translation>Se ha cancelado %1; no se ha enviado nada.</translation>
    </message>
    <message>
        <source>The package could not be written: %1</source>
        <translation>No se ha podido escribir el paquete: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of the list were not found and are not in the package.</source>
        <translation>
            <numerusform>%n archivo de la lista no se ha encontrado y no está en el paquete.</numerusform>
            <numerusform>%n archivos de la lista no se han encontrado y no están en el paquete.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please, Select a Photo before Sending</source>
        <translation>Seleccione una foto antes de enviar</translation>
    </message>
    <message>
        <source>The Photo could not be sent: the other Computer is not connected.</source>
        <translation>No se ha podido enviar la foto: el otro equipo no está conectado.</translation>
    </message>
    <message>
        <source>Sending the Photo to %1</source>
        <translation>Enviando la foto a %1</translation>
    </message>
    <message>
        <source>The Photo could not be prepared for sending: %1</source>
        <translation>No se ha podido preparar la foto para enviarla: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. No existe el archivo o el directorio.</translation>
    </message>
    <message>
        <source>The package could not be sent: the other Computer is not connected.</source>
        <translation>No se ha podido enviar el paquete: el otro equipo no está conectado.</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Enviando %1</translation>
    </message>
    <message>
        <source>%1 was sent.</source>
        <translation>Se ha enviado %1.</translation>
    </message>
    <message>
        <source>Sending %1 was cancelled.</source>
        <translation>Se ha cancelado el envío de %1.</translation>
    </message>
    <message>
        <source>%1 could not be sent: %2</source>
        <translation>No se ha podido enviar %1: %2</translation>
    </message>
    <message>
        <source>the photo albums are not open</source>
        <translation>los álbumes de fotos no están abiertos</translation>
    </message>
    <message>
        <source>the slide shows are not open</source>
        <translation>las presentaciones no están abiertas</translation>
    </message>
    <message>
        <source>Add Photo Album</source>
        <translation>Añadir álbum de fotos</translation>
    </message>
    <message>
        <source>The Photo Album sent could not be added: %1</source>
        <translation>No se ha podido añadir el álbum de fotos enviado: %1</translation>
    </message>
    <message>
        <source>Add Slide Show</source>
        <translation>Añadir presentación</translation>
    </message>
    <message>
        <source>The Slide Show sent could not be added: %1</source>
        <translation>No se ha podido añadir la presentación enviada: %1</translation>
    </message>
</context>
<context>
    <name>PhotoService</name>
    <message>
        <source>This service has no way to choose photos in the browser.</source>
        <translation>Este servicio no permite elegir fotos en el navegador.</translation>
    </message>
    <message>
        <source>No photos were chosen in Google Photos in time.</source>
        <translation>No se han elegido fotos en Google Photos a tiempo.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>No Description</source>
        <translation>Sin descripción</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Warning: the file is damaged; only part of the picture could be read (the rest is grey)</source>
        <translation>Advertencia: el archivo está dañado; solo se ha podido leer parte de la imagen (el resto es gris)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. El archivo no existe.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>No se puede cargar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>No se puede escribir &quot;%1&quot;: no hay ninguna imagen que guardar.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>No se puede escribir la imagen: no se ha indicado ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>No decoder for codec %1</source>
        <translation>No hay decodificador para el códec %1</translation>
    </message>
    <message>
        <source>Cannot open decoder %1: %2</source>
        <translation>No se puede abrir el decodificador %1: %2</translation>
    </message>
    <message>
        <source>Nothing to play in %1</source>
        <translation>No hay nada que reproducir en %1</translation>
    </message>
</context>
<context>
    <name>Pop3Client</name>
    <message>
        <source>The mail server %1 does not offer a secure connection (%2), so the user name and password were not sent. Use the server&apos;s TLS port (995 for POP3, 465 for SMTP) or, only on a network you trust, turn on &quot;Allow unencrypted login&quot; for the account.</source>
        <translation>El servidor de correo %1 no ofrece una conexión segura (%2), así que no se han enviado el nombre de usuario ni la contraseña. Use el puerto TLS del servidor (995 para POP3, 465 para SMTP) o, solo en una red de confianza, active &quot;Permitir inicio de sesión sin cifrar&quot; para la cuenta.</translation>
    </message>
    <message>
        <source>The mail server %1 answered: %2</source>
        <translation>El servidor de correo %1 ha respondido: %2</translation>
    </message>
    <message>
        <source>The mail server %1 does not answer as a POP3 server: %2</source>
        <translation>El servidor de correo %1 no responde como un servidor POP3: %2</translation>
    </message>
    <message>
        <source>The password holds a line break.</source>
        <translation>La contraseña contiene un salto de línea.</translation>
    </message>
    <message>
        <source>The user name holds a line break.</source>
        <translation>El nombre de usuario contiene un salto de línea.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>El servidor de correo %1 ha rechazado el nombre de usuario o la contraseña (%2).</translation>
    </message>
    <message>
        <source>There is no message number %1.</source>
        <translation>No existe el mensaje número %1.</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message count: %2</source>
        <translation>El servidor de correo %1 ha indicado un número de mensajes inservible: %2</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message size: %2</source>
        <translation>El servidor de correo %1 ha indicado un tamaño de mensaje inservible: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent more than %2 bytes in one answer; the connection was closed.</source>
        <translation>El servidor de correo %1 ha enviado más de %2 bytes en una sola respuesta; se ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>Message %1 is %2 MB, more than the %3 MB this program reads; it was left on the server.</source>
        <translation>El mensaje %1 ocupa %2 MB, más de los %3 MB que lee este programa; se ha dejado en el servidor.</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>The printer could not be started. Check that a printer is chosen and ready, or print to a PDF file.</source>
        <translation>No se ha podido iniciar la impresora. Compruebe que hay una impresora elegida y preparada, o imprima en un archivo PDF.</translation>
    </message>
    <message>
        <source>The printer did not take a new page.</source>
        <translation>La impresora no ha aceptado una página nueva.</translation>
    </message>
    <message>
        <source>The printer reported an error; the printout may be incomplete.</source>
        <translation>La impresora ha informado de un error; puede que la impresión esté incompleta.</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>No hay ninguna imagen que imprimir.</translation>
    </message>
    <message>
        <source>The album has no pictures to print.</source>
        <translation>El álbum no tiene imágenes que imprimir.</translation>
    </message>
    <message>
        <source>Picture not found</source>
        <translation>No se encuentra la imagen</translation>
    </message>
    <message>
        <source>The slide show has no pictures or music to print.</source>
        <translation>La presentación no tiene imágenes ni música que imprimir.</translation>
    </message>
</context>
<context>
    <name>PrintLayout</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Page No</source>
        <translation>N.º de página</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Picture Description</source>
        <translation>Descripción de la imagen</translation>
    </message>
    <message>
        <source>Date Added/Updated</source>
        <translation>Fecha de adición o actualización</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>Ruta de la imagen</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
</context>
<context>
    <name>QtCameraBackend</name>
    <message>
        <source>The camera stopped with an error.</source>
        <translation>La cámara se ha detenido con un error.</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>it is not a style sheet Qt can read</source>
        <translation>no es una hoja de estilos que Qt pueda leer</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; does not exist.</source>
        <translation>El archivo de estilo &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; was not used: %2. %3</source>
        <translation>No se ha usado el archivo de estilo &quot;%1&quot;: %2. %3</translation>
    </message>
    <message>
        <source>Orvane shows its built-in %1 style.</source>
        <translation>Orvane muestra su estilo integrado %1.</translation>
    </message>
    <message>
        <source>Orvane shows its plain look.</source>
        <translation>Orvane muestra su aspecto sencillo.</translation>
    </message>
</context>
<context>
    <name>SaveWithMetadata</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>No se puede escribir &quot;%1&quot;: no hay ninguna imagen que guardar.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>No se puede escribir la imagen: no se ha indicado ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>Turn without loss</source>
        <translation>Girar sin pérdida</translation>
    </message>
    <message>
        <source>

Yes: trim the edge and turn the picture without any loss.
No: save it re-encoded, keeping every pixel.</source>
        <translation>

Sí: recortar el borde y girar la imagen sin ninguna pérdida.
No: guardarla recodificada, conservando todos los píxeles.</translation>
    </message>
    <message>
        <source>the format cannot be written</source>
        <translation>el formato no se puede escribir</translation>
    </message>
</context>
<context>
    <name>ShapePath</name>
    <message>
        <source>unexpected character</source>
        <translation>carácter inesperado</translation>
    </message>
    <message>
        <source>missing or bad number</source>
        <translation>falta un número o es incorrecto</translation>
    </message>
    <message>
        <source>coordinate out of range</source>
        <translation>coordenada fuera de rango</translation>
    </message>
</context>
<context>
    <name>ShapesSubTab</name>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Select Shape to Add to Photo</source>
        <translation>Seleccionar la forma que añadir a la foto</translation>
    </message>
    <message>
        <source>Shape preview</source>
        <translation>Vista previa de la forma</translation>
    </message>
    <message>
        <source> INN </source>
        <comment>short title of the inner frame</comment>
        <translation> INT </translation>
    </message>
    <message>
        <source>Inner frame</source>
        <translation>Marco interior</translation>
    </message>
    <message>
        <source>Inner frame: add</source>
        <translation>Marco interior: sumar</translation>
    </message>
    <message>
        <source>Inner frame: multiply</source>
        <translation>Marco interior: multiplicar</translation>
    </message>
    <message>
        <source>Inner frame amount</source>
        <translation>Cantidad del marco interior</translation>
    </message>
    <message>
        <source> OUT </source>
        <comment>short title of the outer frame</comment>
        <translation> EXT </translation>
    </message>
    <message>
        <source>Outer frame</source>
        <translation>Marco exterior</translation>
    </message>
    <message>
        <source>Outer frame: add</source>
        <translation>Marco exterior: sumar</translation>
    </message>
    <message>
        <source>Outer frame: multiply</source>
        <translation>Marco exterior: multiplicar</translation>
    </message>
    <message>
        <source>Outer frame amount</source>
        <translation>Cantidad del marco exterior</translation>
    </message>
    <message>
        <source> Color </source>
        <translation> Color </translation>
    </message>
    <message>
        <source>Add Fill to structure</source>
        <translation>Añadir relleno a la estructura</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>Shape colour</source>
        <translation>Color de la forma</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>Lápiz:</translation>
    </message>
    <message>
        <source>Add shape to Photo</source>
        <translation>Añadir forma a la foto</translation>
    </message>
    <message>
        <source>Activate add shape to Photo</source>
        <translation>Activar la adición de formas a la foto</translation>
    </message>
</context>
<context>
    <name>ShowExport</name>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show.</source>
        <translation>Ninguna de las imágenes de la presentación &quot;%1&quot; se puede leer (faltan o están dañadas), así que no tiene imágenes que mostrar.</translation>
    </message>
    <message>
        <source>The video cannot be put in place: %1</source>
        <translation>No se puede poner el vídeo en su sitio: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures.</source>
        <translation>La presentación &quot;%1&quot; no tiene imágenes.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 es una carpeta.</translation>
    </message>
    <message>
        <source>The video could not be written.</source>
        <translation>No se ha podido escribir el vídeo.</translation>
    </message>
    <message>
        <source>no OpenGL context could be made</source>
        <translation>no se ha podido crear ningún contexto OpenGL</translation>
    </message>
    <message>
        <source>no offscreen surface could be made</source>
        <translation>no se ha podido crear ninguna superficie fuera de pantalla</translation>
    </message>
    <message>
        <source>the OpenGL context cannot be used</source>
        <translation>no se puede usar el contexto OpenGL</translation>
    </message>
    <message>
        <source>offscreen OpenGL is made on the application&apos;s thread</source>
        <translation>OpenGL fuera de pantalla se crea en el hilo de la aplicación</translation>
    </message>
    <message>
        <source>no graphical application</source>
        <translation>no es una aplicación gráfica</translation>
    </message>
</context>
<context>
    <name>ShowTimeline</name>
    <message>
        <source>Pictures %1, no audio</source>
        <translation>Imágenes %1, sin audio</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, they end together</source>
        <translation>Imágenes %1, audio %2; terminan a la vez</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s shorter</source>
        <translation>Imágenes %1, audio %2; las imágenes duran %3 s menos</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s longer</source>
        <translation>Imágenes %1, audio %2; las imágenes duran %3 s más</translation>
    </message>
</context>
<context>
    <name>ShowVideoPanel</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Acercamiento suave</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Show length</source>
        <translation>Duración de la presentación</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>Ajustar a la música</translation>
    </message>
    <message>
        <source>Give the pictures times that make the show end with its music</source>
        <translation>Dar a las imágenes tiempos que hagan que la presentación termine con su música</translation>
    </message>
    <message>
        <source>Export Video...</source>
        <translation>Exportar vídeo...</translation>
    </message>
    <message>
        <source>Save the slide show as a video file (MP4, WebM or MKV)</source>
        <translation>Guardar la presentación como archivo de vídeo (MP4, WebM o MKV)</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Movimiento Ken Burns</translation>
    </message>
    <message>
        <source>The selected picture&apos;s motion while it is shown</source>
        <translation>El movimiento de la imagen seleccionada mientras se muestra</translation>
    </message>
    <message>
        <source>Ken Burns motion of the picture</source>
        <translation>Movimiento Ken Burns de la imagen</translation>
    </message>
    <message>
        <source>How the view moves over the selected picture while it is shown</source>
        <translation>Cómo se mueve la vista sobre la imagen seleccionada mientras se muestra</translation>
    </message>
    <message>
        <source>For Every Picture</source>
        <translation>Para todas las imágenes</translation>
    </message>
    <message>
        <source>Give every picture of the show this motion (Random: each its own)</source>
        <translation>Dar este movimiento a todas las imágenes de la presentación (Aleatorio: cada una el suyo)</translation>
    </message>
    <message>
        <source>Show length: select a slide show</source>
        <translation>Duración de la presentación: seleccione una presentación</translation>
    </message>
    <message>
        <source>Show length: %1</source>
        <translation>Duración de la presentación: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to fit to its music.</source>
        <translation>La presentación &quot;%1&quot; no tiene imágenes que ajustar a su música.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no music that can be read. Add a sound file to it with the Open button first.</source>
        <translation>La presentación &quot;%1&quot; no tiene música que se pueda leer. Primero añádale un archivo de sonido con el botón Abrir.</translation>
    </message>
    <message>
        <source>The music of &quot;%1&quot; lasts %2, but its %3 pictures need at least %4: 3 seconds each, the shortest time a picture can have, and the %5 seconds of the transitions. %6 No times were changed.</source>
        <translation>La música de &quot;%1&quot; dura %2, pero sus %3 imágenes necesitan al menos %4: 3 segundos cada una, el tiempo mínimo que puede tener una imagen, y los %5 segundos de las transiciones. %6 No se ha cambiado ningún tiempo.</translation>
    </message>
    <message>
        <source>At most %1 pictures fit this music; remove pictures or add music.</source>
        <translation>Con esta música caben como máximo %1 imágenes; quite imágenes o añada música.</translation>
    </message>
    <message>
        <source>The music is too short for even one picture; add music.</source>
        <translation>La música es demasiado corta incluso para una imagen; añada música.</translation>
    </message>
    <message>
        <source>To end with the music (%1), each of the %2 pictures of &quot;%3&quot; would be shown for %4 seconds, longer than the 30 seconds the time list offers. Give the pictures these times anyway?</source>
        <translation>Para terminar con la música (%1), cada una de las %2 imágenes de &quot;%3&quot; se mostraría durante %4 segundos, más que los 30 segundos que ofrece la lista de tiempos. ¿Desea dar a las imágenes estos tiempos de todos modos?</translation>
    </message>
    <message>
        <source>The pictures&apos; times could not all be set.</source>
        <translation>No se han podido fijar todos los tiempos de las imágenes.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message>
        <source>Choose the slide show to export first.</source>
        <translation>Primero elija la presentación que desea exportar.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to export.</source>
        <translation>La presentación &quot;%1&quot; no tiene imágenes que exportar.</translation>
    </message>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show. Add pictures that can be opened, then export it.</source>
        <translation>Ninguna de las imágenes de la presentación &quot;%1&quot; se puede leer (faltan o están dañadas), así que no tiene imágenes que mostrar. Añada imágenes que se puedan abrir y luego expórtela.</translation>
    </message>
    <message>
        <source>The motion could not be given to every picture.</source>
        <translation>No se ha podido dar el movimiento a todas las imágenes.</translation>
    </message>
</context>
<context>
    <name>SlideShowArea</name>
    <message>
        <source>Add the pictures of this photo album to the new slide show:</source>
        <translation>Añadir las imágenes de este álbum de fotos a la presentación nueva:</translation>
    </message>
    <message>
        <source>Add the pictures of this photo album to &quot;%1&quot;:</source>
        <translation>Añadir las imágenes de este álbum de fotos a &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Usar álbum</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to add%2</source>
        <translation>El álbum &quot;%1&quot; no tiene ninguna imagen que añadir%2</translation>
    </message>
    <message>
        <source>1 picture of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>Se ha añadido 1 imagen del álbum &quot;%1&quot; a la presentación &quot;%2&quot;%3</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>
            <numerusform>Se ha añadido %n imagen del álbum &quot;%1&quot; a la presentación &quot;%2&quot;%3</numerusform>
            <numerusform>Se han añadido %n imágenes del álbum &quot;%1&quot; a la presentación &quot;%2&quot;%3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Presentaciones</translation>
    </message>
    <message>
        <source>Slide shows with their pictures and music; double click a picture to edit it</source>
        <translation>Presentaciones con sus imágenes y su música; haga doble clic en una imagen para editarla</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>command: make a new slide show</comment>
        <translation>Nueva presentación</translation>
    </message>
    <message>
        <source>Delete File from Show</source>
        <translation>Quitar archivo de la presentación</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Ordenar por ubicación</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Ordenar por fecha de adición</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Ordenar por tipo de archivo</translation>
    </message>
    <message>
        <source>Save current Slide Show Information</source>
        <translation>Guardar la información de la presentación actual</translation>
    </message>
    <message>
        <source>Old Show</source>
        <translation>Existentes</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>the name a new slide show gets unless the user types another</comment>
        <translation>Nueva presentación</translation>
    </message>
    <message>
        <source>New Slide Show Description</source>
        <translation>Descripción de la nueva presentación</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Todos los archivos de imagen</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>a slide show shows pictures (such as JPG, PNG, GIF, TIF or BMP) and plays music (WAV, MP3, WMA, MID or RMI); this file is neither</source>
        <translation>una presentación muestra imágenes (como JPG, PNG, GIF, TIF o BMP) y reproduce música (WAV, MP3, WMA, MID o RMI); este archivo no es ninguna de las dos cosas</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>no se puede leer como imagen (%1)</translation>
    </message>
    <message>
        <source>Add to Slide Show</source>
        <translation>Añadir a la presentación</translation>
    </message>
    <message>
        <source>Enter a name for the new slide show under &quot;Create New Slide Show:&quot; before adding pictures or music to it.</source>
        <translation>Escriba un nombre para la presentación nueva en &quot;Crear nueva presentación:&quot; antes de añadirle imágenes o música.</translation>
    </message>
    <message>
        <source>Choose a slide show under &quot;Select Slide Show:&quot; or click &quot;New Show&quot; to make one, then add pictures or music to it.</source>
        <translation>Elija una presentación en &quot;Seleccionar presentación:&quot; o haga clic en &quot;Nueva&quot; para crear una, y luego añádale imágenes o música.</translation>
    </message>
    <message>
        <source>This file was not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Este archivo no se ha añadido a la presentación &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>These files were not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Estos archivos no se han añadido a la presentación &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>You must Enter a Slide Show Name and Description before saving.</source>
        <translation>Debe escribir un nombre y una descripción para la presentación antes de guardarla.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Do you want to Delete this Slide Show - %1 ?</source>
        <translation>¿Desea eliminar la presentación %1?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo or Music - %1 from Slide Show %2 ?</source>
        <translation>¿Desea eliminar la foto o la música %1 de la presentación %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete - %1 from Slide Show - %2?</source>
        <translation>¿Desea eliminar %1 de la presentación %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Pictures from Slide Show - %1? If Creating a New Slide Show, Save with New Name before Deleting.</source>
        <translation>¿Desea eliminar todas las imágenes de la presentación %1? Si está creando una presentación nueva, guárdela con un nombre nuevo antes de eliminarlas.</translation>
    </message>
    <message>
        <source>Run Show</source>
        <translation>Iniciar presentación</translation>
    </message>
    <message>
        <source>Choose the slide show to run: select it under &quot;Select Slide Show:&quot; or click it in the list of slide shows, then click &quot;Run Show&quot;.</source>
        <translation>Elija la presentación que desea reproducir: selecciónela en &quot;Seleccionar presentación:&quot; o haga clic en ella en la lista de presentaciones, y luego haga clic en &quot;Iniciar presentación&quot;.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures yet. Add pictures to it with the Open button, then click &quot;Run Show&quot;.</source>
        <translation>La presentación &quot;%1&quot; aún no tiene imágenes. Añádale imágenes con el botón Abrir y luego haga clic en &quot;Iniciar presentación&quot;.</translation>
    </message>
    <message>
        <source>All</source>
        <comment>button: show all slide shows</comment>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Slide show settings</source>
        <translation>Ajustes de la presentación</translation>
    </message>
    <message>
        <source>Select Slide Show:</source>
        <translation>Seleccionar presentación:</translation>
    </message>
    <message>
        <source>Select Slide Show</source>
        <translation>Seleccionar presentación</translation>
    </message>
    <message>
        <source>Select Slide Show or Enter Name for New Slide Show</source>
        <translation>Seleccione una presentación o escriba el nombre de una nueva</translation>
    </message>
    <message>
        <source>Create New Slide Show:</source>
        <translation>Crear nueva presentación:</translation>
    </message>
    <message>
        <source>Create New Slide Show</source>
        <translation>Crear nueva presentación</translation>
    </message>
    <message>
        <source>Enter Name for New Slide Show</source>
        <translation>Escriba el nombre de la nueva presentación</translation>
    </message>
    <message>
        <source>Slide Show Description:</source>
        <translation>Descripción de la presentación:</translation>
    </message>
    <message>
        <source>Slide Show Description</source>
        <translation>Descripción de la presentación</translation>
    </message>
    <message>
        <source>Enter Slide Show Description</source>
        <translation>Escriba la descripción de la presentación</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save New Slide Show</source>
        <translation>Guardar la nueva presentación</translation>
    </message>
    <message>
        <source>Play the Slide Show</source>
        <translation>Reproducir la presentación</translation>
    </message>
    <message>
        <source>Show All Slide Shows, Stop the Music</source>
        <translation>Mostrar todas las presentaciones y detener la música</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Usar álbum...</translation>
    </message>
    <message>
        <source>Add the pictures of a photo album to this slide show</source>
        <translation>Añadir a esta presentación las imágenes de un álbum de fotos</translation>
    </message>
    <message>
        <source>Select Seconds to Show Picture:</source>
        <translation>Segundos por imagen:</translation>
    </message>
    <message>
        <source>Seconds to Show Picture</source>
        <translation>Segundos por imagen</translation>
    </message>
    <message>
        <source>Select Time to Show Photo</source>
        <translation>Seleccionar el tiempo que se muestra cada foto</translation>
    </message>
    <message>
        <source>Select Transition:</source>
        <translation>Seleccionar transición:</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transición</translation>
    </message>
    <message>
        <source>Select Transition Effect between Photos</source>
        <translation>Seleccionar el efecto de transición entre fotos</translation>
    </message>
    <message>
        <source>Select Size of Slide Show Window</source>
        <translation>Tamaño de la ventana de presentación</translation>
    </message>
    <message>
        <source>25 Percent of Screen</source>
        <translation>25 % de la pantalla</translation>
    </message>
    <message>
        <source>50 Percent of Screen</source>
        <translation>50 % de la pantalla</translation>
    </message>
    <message>
        <source>75 Percent of Screen</source>
        <translation>75 % de la pantalla</translation>
    </message>
    <message>
        <source>100 Percent of Screen</source>
        <translation>100 % de la pantalla</translation>
    </message>
    <message>
        <source>2 or 3D</source>
        <translation>2D o 3D</translation>
    </message>
    <message>
        <source>Select object to display Photo</source>
        <translation>Seleccionar el objeto en el que se muestra la foto</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Definir el color de fondo</translation>
    </message>
    <message>
        <source>Set Background or Frame Color</source>
        <translation>Definir el color del fondo o del marco</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Inner Frame</source>
        <translation>Marco interior</translation>
    </message>
    <message>
        <source>Outer Frame</source>
        <translation>Marco exterior</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Select BackGround, Inner or Outer Frame, set Color and Size.</source>
        <translation>Seleccione Fondo, Marco interior o Marco exterior, y defina el color y el tamaño.</translation>
    </message>
    <message>
        <source>Inner frame size</source>
        <translation>Tamaño del marco interior</translation>
    </message>
    <message>
        <source>Select Frame Size</source>
        <translation>Seleccionar el tamaño del marco</translation>
    </message>
    <message>
        <source>Outer frame size</source>
        <translation>Tamaño del marco exterior</translation>
    </message>
    <message>
        <source>Stretch Photo</source>
        <translation>Estirar foto</translation>
    </message>
    <message>
        <source>Stretch the pictures to the window</source>
        <translation>Estirar las imágenes hasta la ventana</translation>
    </message>
    <message>
        <source>Preview of the selected picture</source>
        <translation>Vista previa de la imagen seleccionada</translation>
    </message>
</context>
<context>
    <name>SlideShowStore</name>
    <message>
        <source>The slide table cannot take the %1.</source>
        <translation>La tabla de diapositivas no admite %1.</translation>
    </message>
    <message>
        <source>Ken Burns fields</source>
        <translation>los campos de Ken Burns</translation>
    </message>
    <message>
        <source>exact display times</source>
        <translation>los tiempos de visualización exactos</translation>
    </message>
</context>
<context>
    <name>SmartAlbumBranch</name>
    <message>
        <source>Smart albums</source>
        <translation>Álbumes inteligentes</translation>
    </message>
    <message>
        <source>Saved searches; double click to list the pictures that match now</source>
        <translation>Búsquedas guardadas; doble clic para mostrar las imágenes que coinciden ahora</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open the smart album</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renombrar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Saved searches</source>
        <translation>Búsquedas guardadas</translation>
    </message>
    <message>
        <source>Smart album %1</source>
        <translation>Álbum inteligente %1</translation>
    </message>
    <message numerus="yes">
        <source>Smart album %1: %n pictures</source>
        <translation>
            <numerusform>Álbum inteligente %1: %n imagen</numerusform>
            <numerusform>Álbum inteligente %1: %n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Smart Album</source>
        <translation>Renombrar álbum inteligente</translation>
    </message>
    <message>
        <source>New name of the smart album:</source>
        <translation>Nuevo nombre del álbum inteligente:</translation>
    </message>
    <message>
        <source>Delete Smart Album</source>
        <translation>Eliminar álbum inteligente</translation>
    </message>
    <message>
        <source>Delete the smart album &quot;%1&quot;? Its pictures stay where they are.</source>
        <translation>¿Desea eliminar el álbum inteligente &quot;%1&quot;? Sus imágenes se quedan donde están.</translation>
    </message>
    <message>
        <source>The picture library is still being opened: open the smart album %1 again in a moment.</source>
        <translation>La fototeca todavía se está abriendo: vuelva a abrir el álbum inteligente %1 en un momento.</translation>
    </message>
    <message>
        <source>The smart album %1 could not be searched: %2</source>
        <translation>No se ha podido buscar en el álbum inteligente %1: %2</translation>
    </message>
</context>
<context>
    <name>SmartAlbumsModel</name>
    <message>
        <source>%1 is not a list of smart albums</source>
        <translation>%1 no es una lista de álbumes inteligentes</translation>
    </message>
    <message>
        <source>A smart album needs a name</source>
        <translation>Un álbum inteligente necesita un nombre</translation>
    </message>
    <message>
        <source>There is no smart album &quot;%1&quot;</source>
        <translation>No existe el álbum inteligente &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already</source>
        <translation>Ya existe un álbum inteligente &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The smart albums&apos; file is not open</source>
        <translation>El archivo de los álbumes inteligentes no está abierto</translation>
    </message>
    <message>
        <source>%1 cannot be read and cannot be set aside</source>
        <translation>%1 no se puede leer ni apartar</translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>The mail server %1 does not answer as an SMTP server: %2</source>
        <translation>El servidor de correo %1 no responde como un servidor SMTP: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent an answer of too many lines.</source>
        <translation>El servidor de correo %1 ha enviado una respuesta con demasiadas líneas.</translation>
    </message>
    <message>
        <source>The mail server %1 refused %2: %3 %4</source>
        <translation>El servidor de correo %1 ha rechazado %2: %3 %4</translation>
    </message>
    <message>
        <source>the greeting</source>
        <translation>el saludo</translation>
    </message>
    <message>
        <source>The %1 holds a line break.</source>
        <translation>El campo %1 contiene un salto de línea.</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>nombre de usuario</translation>
    </message>
    <message>
        <source>the login</source>
        <translation>el inicio de sesión</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>El servidor de correo %1 ha rechazado el nombre de usuario o la contraseña (%2).</translation>
    </message>
    <message>
        <source>The mail server %1 offers no login this program knows (it offers %2).</source>
        <translation>El servidor de correo %1 no ofrece ningún inicio de sesión que conozca este programa (ofrece %2).</translation>
    </message>
    <message>
        <source>the message</source>
        <translation>el mensaje</translation>
    </message>
    <message>
        <source>sender address</source>
        <translation>dirección del remitente</translation>
    </message>
    <message>
        <source>recipient address</source>
        <translation>dirección del destinatario</translation>
    </message>
    <message>
        <source>The message has no recipient: enter an address in To.</source>
        <translation>El mensaje no tiene destinatario: escriba una dirección en Para.</translation>
    </message>
    <message>
        <source>The mail server %1 does not take mail now: %2 %3</source>
        <translation>El servidor de correo %1 no acepta correo ahora: %2 %3</translation>
    </message>
    <message>
        <source>a secure connection</source>
        <translation>una conexión segura</translation>
    </message>
    <message>
        <source>The mail server %1 takes messages up to %2 KB; this one is %3 KB.</source>
        <translation>El servidor de correo %1 acepta mensajes de hasta %2 KB; este ocupa %3 KB.</translation>
    </message>
    <message>
        <source>the sender %1</source>
        <translation>el remitente %1</translation>
    </message>
    <message>
        <source>the recipient %1</source>
        <translation>el destinatario %1</translation>
    </message>
    <message>
        <source>The mail server %1 refused the message: %2 %3</source>
        <translation>El servidor de correo %1 ha rechazado el mensaje: %2 %3</translation>
    </message>
</context>
<context>
    <name>SnapshotWriter</name>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>ningún códec escribe la extensión %1</translation>
    </message>
    <message>
        <source>cannot encode the picture: %1</source>
        <translation>no se puede codificar la imagen: %1</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>no hay ninguna imagen que escribir</translation>
    </message>
    <message>
        <source>the step before it was not kept</source>
        <translation>no se ha conservado el paso anterior</translation>
    </message>
    <message>
        <source>the changed area does not fit the step before it</source>
        <translation>el área cambiada no encaja con el paso anterior</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>the snapshot could not be written</source>
        <translation>no se ha podido escribir la instantánea</translation>
    </message>
</context>
<context>
    <name>TCameraWin1</name>
    <message>
        <source>Camera Capture Window</source>
        <translation>Ventana de captura de la cámara</translation>
    </message>
    <message>
        <source>Camera tools</source>
        <translation>Herramientas de la cámara</translation>
    </message>
    <message>
        <source>Start Camera</source>
        <translation>Iniciar cámara</translation>
    </message>
    <message>
        <source>Start or stop the camera</source>
        <translation>Iniciar o detener la cámara</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <comment>button: take a snap shot</comment>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Take Snap Shot</source>
        <translation>Tomar instantánea</translation>
    </message>
    <message>
        <source>Select Resolutions</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Front or Back Camera</source>
        <translation>Cámara frontal o trasera</translation>
    </message>
    <message>
        <source> Front or Back Camera </source>
        <translation> Cámara frontal o trasera </translation>
    </message>
    <message>
        <source>Front</source>
        <comment>camera</comment>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Use the front camera</source>
        <translation>Usar la cámara frontal</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>camera</comment>
        <translation>Trasera</translation>
    </message>
    <message>
        <source>Use the back camera</source>
        <translation>Usar la cámara trasera</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the chosen snap shot as a picture file</source>
        <translation>Guardar la instantánea elegida como archivo de imagen</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Save every snap shot into a folder</source>
        <translation>Guardar todas las instantáneas en una carpeta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Seleccionar aquí la foto que editar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help with the camera window</source>
        <translation>Ayuda sobre la ventana de la cámara</translation>
    </message>
    <message>
        <source>Live picture and snap shots</source>
        <translation>Imagen en directo e instantáneas</translation>
    </message>
    <message>
        <source>Live picture</source>
        <translation>Imagen en directo</translation>
    </message>
    <message>
        <source>Live camera picture</source>
        <translation>Imagen en directo de la cámara</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Lo que ve la cámara</translation>
    </message>
    <message>
        <source>Snap shots</source>
        <translation>Instantáneas</translation>
    </message>
    <message>
        <source>The pictures taken; choose one to save</source>
        <translation>Las imágenes tomadas; elija una para guardarla</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Saving snap shots</source>
        <translation>Guardando instantáneas</translation>
    </message>
    <message>
        <source>Pictures written</source>
        <translation>Imágenes escritas</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Guardar la foto de la miniatura en una carpeta</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>file name offered in the save dialog</comment>
        <translation>cualquier nombre</translation>
    </message>
    <message>
        <source>Stop Camera</source>
        <translation>Detener cámara</translation>
    </message>
    <message>
        <source>Snap shot %1</source>
        <translation>Instantánea %1</translation>
    </message>
    <message>
        <source>There is no picture to take: start the camera first.</source>
        <translation>No hay ninguna imagen que tomar: primero inicie la cámara.</translation>
    </message>
    <message>
        <source>%1 taken.</source>
        <translation>Se ha tomado %1.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: no camera was found to take one.</source>
        <translation>No hay instantáneas que guardar: no se ha encontrado ninguna cámara para tomarlas.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: no camera was found to take one.</source>
        <translation>Aún no hay instantáneas: no se ha encontrado ninguna cámara para tomarlas.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click Start Camera, then ThumbNail to take one.</source>
        <translation>No hay instantáneas que guardar: haga clic en Iniciar cámara y luego en Miniatura para tomar una.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click Start Camera, then ThumbNail to take one.</source>
        <translation>Aún no hay instantáneas: haga clic en Iniciar cámara y luego en Miniatura para tomar una.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click ThumbNail to take one.</source>
        <translation>No hay instantáneas que guardar: haga clic en Miniatura para tomar una.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click ThumbNail to take one.</source>
        <translation>Aún no hay instantáneas: haga clic en Miniatura para tomar una.</translation>
    </message>
    <message>
        <source>Choose a snap shot in the list, then click Save.</source>
        <translation>Elija una instantánea en la lista y haga clic en Guardar.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Guardar la foto de la miniatura en una carpeta</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Guardar todas las fotos de las miniaturas en la carpeta seleccionada</translation>
    </message>
    <message>
        <source>1 snap shot of the Camera Capture Window is not saved. Do you want to save them in a folder?</source>
        <translation>Hay 1 instantánea de la ventana de captura de la cámara sin guardar. ¿Desea guardarla en una carpeta?</translation>
    </message>
    <message>
        <source>%1 snap shots of the Camera Capture Window are not saved. Do you want to save them in a folder?</source>
        <translation>Hay %1 instantáneas de la ventana de captura de la cámara sin guardar. ¿Desea guardarlas en una carpeta?</translation>
    </message>
    <message>
        <source>Save the Snap Shots not Saved to Selected Folder</source>
        <translation>Guardar las instantáneas no guardadas en la carpeta seleccionada</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 se ha guardado correctamente.</translation>
    </message>
    <message>
        <source>%1 pictures saved in %2</source>
        <translation>%1 imágenes guardadas en %2</translation>
    </message>
    <message>
        <source>%1 of %2 pictures could not be saved.</source>
        <translation>No se han podido guardar %1 de %2 imágenes.</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>No se han podido guardar estas imágenes:
%1</translation>
    </message>
    <message>
        <source>Then Select puts the camera&apos;s picture into the editor.</source>
        <translation>Luego, Seleccionar lleva la imagen de la cámara al editor.</translation>
    </message>
</context>
<context>
    <name>TEMailSet1</name>
    <message>
        <source>EMail Setup</source>
        <translation>Configuración de correo</translation>
    </message>
    <message>
        <source>The mail accounts: the server that receives and the server that sends each account&apos;s mail</source>
        <translation>Las cuentas de correo: el servidor que recibe y el servidor que envía el correo de cada cuenta</translation>
    </message>
    <message>
        <source>Mail server settings</source>
        <translation>Configuración del servidor de correo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add EMail Account </source>
        <translation>Añadir cuenta de correo </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit EMail Account </source>
        <translation>Editar cuenta de correo </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save EMail Account </source>
        <translation>Guardar cuenta de correo </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete EMail Account </source>
        <translation>Eliminar cuenta de correo </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Next EMail Account </source>
        <translation>Cuenta de correo siguiente </translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous EMail Account </source>
        <translation>Cuenta de correo anterior </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Select EMail Address to Receive EMail</source>
        <translation>Seleccionar la dirección de correo con la que recibir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close EMail Setup Window</source>
        <translation>Cerrar la ventana de configuración de correo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help with EMail Setup</source>
        <translation>Ayuda sobre la configuración de correo</translation>
    </message>
    <message>
        <source>Where passwords are kept</source>
        <translation>Dónde se guardan las contraseñas</translation>
    </message>
    <message>
        <source>Passwords go into the system keyring when one runs and the Options window keeps them there</source>
        <translation>Las contraseñas van al depósito de claves del sistema cuando hay uno en ejecución y la ventana Opciones las guarda allí</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no login at the SMTP server</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Simple Login</source>
        <translation>Inicio de sesión simple</translation>
    </message>
    <message>
        <source>POP 3 Settings</source>
        <translation>Configuración de POP3</translation>
    </message>
    <message>
        <source>Your Email Address:</source>
        <translation>Su dirección de correo:</translation>
    </message>
    <message>
        <source>Enter EMail Address</source>
        <translation>Escriba la dirección de correo</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Add EMail Address to User Account</source>
        <translation>Añadir la dirección de correo a la cuenta de usuario</translation>
    </message>
    <message>
        <source>EMail Account Name:</source>
        <translation>Nombre de la cuenta de correo:</translation>
    </message>
    <message>
        <source>Enter Name of EMail Account</source>
        <translation>Escriba el nombre de la cuenta de correo</translation>
    </message>
    <message>
        <source>Incoming Mail Server (POP):</source>
        <translation>Servidor de correo entrante (POP):</translation>
    </message>
    <message>
        <source>Enter EMail Account POP (Receive) Server Address - Click Go to select from list by Carrier</source>
        <translation>Escriba la dirección del servidor POP (recepción) de la cuenta; haga clic en Ir para elegirla de la lista por proveedor</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Click Go to select from list by Carrier</source>
        <translation>Haga clic en Ir para elegir de la lista por proveedor</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Logical Port used to receive EMail</source>
        <translation>Puerto lógico usado para recibir correo</translation>
    </message>
    <message>
        <source>POP port</source>
        <translation>Puerto POP</translation>
    </message>
    <message>
        <source>Use most of the time</source>
        <translation>Lo habitual</translation>
    </message>
    <message>
        <source>Use SSL Connection</source>
        <translation>Usar conexión SSL</translation>
    </message>
    <message>
        <source>Send the user name and password also to POP3 and SMTP servers that offer no secure connection (anyone on the network can read them). Off: such logins are refused</source>
        <translation>Enviar el nombre de usuario y la contraseña también a los servidores POP3 y SMTP que no ofrecen conexión segura (cualquiera en la red puede leerlos). Desactivado: se rechazan esos inicios de sesión</translation>
    </message>
    <message>
        <source>Allow unencrypted login</source>
        <translation>Permitir inicio de sesión sin cifrar</translation>
    </message>
    <message>
        <source>User Account:</source>
        <translation>Cuenta de usuario:</translation>
    </message>
    <message>
        <source>Name or EMail Address - must match Carrier User ID</source>
        <translation>Nombre o dirección de correo; debe coincidir con el ID de usuario del proveedor</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Enter Password - Click Edit button if only changing password</source>
        <translation>Escriba la contraseña; haga clic en el botón Editar si solo cambia la contraseña</translation>
    </message>
    <message>
        <source>POP password</source>
        <translation>Contraseña de POP</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Show or Hide Password</source>
        <translation>Mostrar u ocultar la contraseña</translation>
    </message>
    <message>
        <source>Show POP password</source>
        <translation>Mostrar la contraseña de POP</translation>
    </message>
    <message>
        <source>Mail server list</source>
        <translation>Lista de servidores de correo</translation>
    </message>
    <message>
        <source>SMTP 3 Settings</source>
        <translation>Configuración de SMTP</translation>
    </message>
    <message>
        <source>Outgoing Mail Server (SMTP):</source>
        <translation>Servidor de correo saliente (SMTP):</translation>
    </message>
    <message>
        <source>Enter EMail Account SMTP (Send) Server Address - Click Go to select from list by Carrier</source>
        <translation>Escriba la dirección del servidor SMTP (envío) de la cuenta; haga clic en Ir para elegirla de la lista por proveedor</translation>
    </message>
    <message>
        <source>Logical Port used to send EMail</source>
        <translation>Puerto lógico usado para enviar correo</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>Puerto SMTP</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Simple Login used most of the time</source>
        <translation>Lo habitual es el inicio de sesión simple</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>EMail Address or User ID that matches carrier email or user id</source>
        <translation>Dirección de correo o ID de usuario que coincide con los del proveedor</translation>
    </message>
    <message>
        <source>SMTP account</source>
        <translation>Cuenta SMTP</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Escriba la contraseña</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>Contraseña de SMTP</translation>
    </message>
    <message>
        <source>Show SMTP password</source>
        <translation>Mostrar la contraseña de SMTP</translation>
    </message>
    <message>
        <source>The mail accounts cannot be kept in %1: %2</source>
        <translation>No se pueden guardar las cuentas de correo en %1: %2</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). The accounts start empty and are not written over it.</source>
        <translation>No se ha podido leer el archivo de cuentas de correo %1 (%2). Las cuentas empiezan vacías y no se escriben sobre él.</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). It was kept as %3; the accounts start empty.</source>
        <translation>No se ha podido leer el archivo de cuentas de correo %1 (%2). Se ha conservado como %3; las cuentas empiezan vacías.</translation>
    </message>
    <message>
        <source>No system keyring is available.</source>
        <translation>No hay ningún depósito de claves del sistema disponible.</translation>
    </message>
    <message>
        <source>The Options keep EMail passwords out of the system keyring.</source>
        <translation>Las opciones mantienen las contraseñas de correo fuera del depósito de claves del sistema.</translation>
    </message>
    <message>
        <source>The passwords are kept only scrambled, not encrypted, in %1, a file only you can read.</source>
        <translation>Las contraseñas se guardan solo ofuscadas, no cifradas, en %1, un archivo que solo usted puede leer.</translation>
    </message>
    <message>
        <source>The password cannot be stored with these characters: %1 (without a system keyring, blanks, ` and \ and letters outside plain ASCII cannot be kept).</source>
        <translation>La contraseña no se puede guardar con estos caracteres: %1 (sin un depósito de claves del sistema no se pueden guardar espacios, ` ni \ ni letras fuera del ASCII básico).</translation>
    </message>
    <message>
        <source>Delete this EMail Account?</source>
        <translation>¿Desea eliminar esta cuenta de correo?</translation>
    </message>
    <message>
        <source>Delete the EMail Account &quot;%1&quot;?</source>
        <translation>¿Desea eliminar la cuenta de correo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>You must Enter a Name for the EMail Account.</source>
        <translation>Debe escribir un nombre para la cuenta de correo.</translation>
    </message>
    <message>
        <source>You must Enter Enter POP3 Server Address for the EMail Account.</source>
        <translation>Debe escribir la dirección del servidor POP3 de la cuenta de correo.</translation>
    </message>
    <message>
        <source>You must Enter User Account Name - usually EMail Address for the EMail Account.</source>
        <translation>Debe escribir el nombre de la cuenta de usuario (normalmente la dirección de correo) de la cuenta de correo.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the POP User Account.</source>
        <translation>Debe escribir una contraseña para la cuenta de usuario POP.</translation>
    </message>
    <message>
        <source>You must Enter a EMail Address for the EMail Account.</source>
        <translation>Debe escribir una dirección de correo para la cuenta de correo.</translation>
    </message>
    <message>
        <source>You must Enter SMTP Server Address for the EMail Account.</source>
        <translation>Debe escribir la dirección del servidor SMTP de la cuenta de correo.</translation>
    </message>
    <message>
        <source>You must Enter User Account for the EMail Account.</source>
        <translation>Debe escribir la cuenta de usuario de la cuenta de correo.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the EMail Account.</source>
        <translation>Debe escribir una contraseña para la cuenta de correo.</translation>
    </message>
</context>
<context>
    <name>TGetUrl1</name>
    <message>
        <source>a web page</source>
        <comment>the server sent ...</comment>
        <translation>una página web</translation>
    </message>
    <message>
        <source>text</source>
        <comment>the server sent ...</comment>
        <translation>texto</translation>
    </message>
    <message>
        <source>a media file</source>
        <comment>the server sent ...</comment>
        <translation>un archivo multimedia</translation>
    </message>
    <message>
        <source>data of no stated kind</source>
        <comment>the server sent ...</comment>
        <translation>datos de tipo no indicado</translation>
    </message>
    <message>
        <source>Get Photos and Multimedia Files over the Internet</source>
        <translation>Obtener fotos y archivos multimedia por Internet</translation>
    </message>
    <message>
        <source>Internet tools</source>
        <translation>Herramientas de Internet</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select Photo to View or Edit</source>
        <translation>Seleccionar la foto que ver o editar</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Dirección web</translation>
    </message>
    <message>
        <source>List of Photos on line select or enter new correct URL and press Enter</source>
        <translation>Lista de fotos en línea: seleccione una o escriba una URL nueva correcta y pulse Intro</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Background colour of the view</source>
        <translation>Color de fondo de la vista</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul cielo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help with View Photo on the Internet</source>
        <translation>Ayuda sobre ver fotos en Internet</translation>
    </message>
    <message>
        <source>Saved addresses</source>
        <translation>Direcciones guardadas</translation>
    </message>
    <message>
        <source>Click an address to show it; Delete removes it from the list</source>
        <translation>Haga clic en una dirección para mostrarla; Supr la quita de la lista</translation>
    </message>
    <message>
        <source>Downloaded picture</source>
        <translation>Imagen descargada</translation>
    </message>
    <message>
        <source>Downloaded picture on a turning cube</source>
        <translation>Imagen descargada sobre un cubo que gira</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Cancelar la descarga</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>Detener la descarga</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The list of addresses could not be saved: %1</source>
        <translation>No se ha podido guardar la lista de direcciones: %1</translation>
    </message>
    <message>
        <source>The download cannot be stored in &quot;%1&quot;.</source>
        <translation>La descarga no se puede guardar en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The picture at %1 could not be downloaded. %2</source>
        <translation>No se ha podido descargar la imagen de %1. %2</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2.</source>
        <translation>La dirección %1 no ha dado una imagen: el servidor ha enviado %2.</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2 (%3).</source>
        <translation>La dirección %1 no ha dado una imagen: el servidor ha enviado %2 (%3).</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>Download cancelled: %1</source>
        <translation>Descarga cancelada: %1</translation>
    </message>
</context>
<context>
    <name>TGroup1</name>
    <message>
        <source>Group Maintenance</source>
        <translation>Mantenimiento de grupos</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>DateCreated</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>The groups that classify the records of the organizer</source>
        <translation>Los grupos que clasifican los registros del organizador</translation>
    </message>
    <message>
        <source>Group tools</source>
        <translation>Herramientas de grupos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add New Group</source>
        <translation>Añadir un grupo nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit Group Information</source>
        <translation>Editar la información del grupo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Group Information</source>
        <translation>Guardar la información del grupo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete Group Information</source>
        <translation>Eliminar la información del grupo</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Every group with its name, description and creation date; double-click a cell to edit it</source>
        <translation>Cada grupo con su nombre, su descripción y su fecha de creación; haga doble clic en una celda para editarla</translation>
    </message>
    <message>
        <source>Enter Name of Group</source>
        <translation>Escriba el nombre del grupo</translation>
    </message>
    <message>
        <source>Enter Description of Group</source>
        <translation>Escriba la descripción del grupo</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>When the group was created (year, month, day, time)</source>
        <translation>Cuándo se creó el grupo (año, mes, día y hora)</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default groups for now and does not change the file.</source>
        <translation>No se puede leer el archivo de grupos &quot;%1&quot; (%2) ni apartarlo. Por ahora, Orvane usa los grupos predeterminados y no modifica el archivo.</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts a new group table with the default groups.</source>
        <translation>No se puede leer el archivo de grupos &quot;%1&quot; (%2). Se ha conservado como &quot;%3&quot; y Orvane empieza una tabla de grupos nueva con los grupos predeterminados.</translation>
    </message>
    <message>
        <source>The groups cannot be opened: %1</source>
        <translation>No se pueden abrir los grupos: %1</translation>
    </message>
    <message>
        <source>The groups cannot be saved to &quot;%1&quot;: %2</source>
        <translation>No se pueden guardar los grupos en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The albums and lists of the group &quot;%1&quot; could not be moved to &quot;%2&quot;: %3</source>
        <translation>No se han podido pasar los álbumes y las listas del grupo &quot;%1&quot; a &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>This Group is being used in Organizer. Cannot Delete this Group.</source>
        <translation>Este grupo se está usando en el organizador. No se puede eliminar.</translation>
    </message>
    <message>
        <source>Delete the group &quot;%1&quot;?</source>
        <translation>¿Desea eliminar el grupo &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>THelpWin1</name>
    <message>
        <source>Orvane Help</source>
        <translation>Ayuda de Orvane</translation>
    </message>
    <message>
        <source>Help tools</source>
        <translation>Herramientas de la ayuda</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous Help Text</source>
        <translation>Texto de ayuda anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Next Help Text</source>
        <translation>Texto de ayuda siguiente</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Help Table of Contents</source>
        <translation>Índice de la ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Double Click to Enlarge Text</source>
        <translation>Doble clic para ampliar el texto</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <source>Select a Help Topic</source>
        <translation>Seleccione un tema de ayuda</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Ayuda: %1</translation>
    </message>
    <message>
        <source>Contents Off</source>
        <translation>Ocultar contenido</translation>
    </message>
</context>
<context>
    <name>TMessageWin1</name>
    <message>
        <source>Message Window</source>
        <translation>Ventana de mensajes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TOrvane1</name>
    <message>
        <source>ThumbNails</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lotes</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Cloud / EMail</source>
        <translation>Nube / Correo</translation>
    </message>
    <message>
        <source>Orvane 8 for Windows</source>
        <translation>Orvane 8 para Windows</translation>
    </message>
    <message>
        <source>Orvane 8 for Linux</source>
        <translation>Orvane 8 para Linux</translation>
    </message>
    <message>
        <source>Status: the current folder, picture, album or slide show</source>
        <translation>Estado: la carpeta, la imagen, el álbum o la presentación actual</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was not read: %2. Orvane uses the default settings.</source>
        <translation>No se ha leído el archivo de configuración &quot;%1&quot;: %2. Orvane usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <translation>No se han podido guardar las opciones: %1</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>window title: program - place</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Open Pictures To View or Add To Favorites or Slide Show</source>
        <translation>Abrir imágenes para verlas o añadirlas a Favoritos o a una presentación</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Photo or Multimedia File for Tab Function</source>
        <translation>Abrir una foto o un archivo multimedia para la función de la pestaña</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>View Previous Photo</source>
        <translation>Ver la foto anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>View Next Photo</source>
        <translation>Ver la foto siguiente</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <translation>Deshacer la última edición</translation>
    </message>
    <message>
        <source>Save current Photo to Favorites</source>
        <translation>Guardar la foto actual en Favoritos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Guardar definitivamente los cambios en la foto</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Imprimir la foto</translation>
    </message>
    <message>
        <source>Set Orvane Options</source>
        <translation>Definir las opciones de Orvane</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete Photo, Photo in Organizer or Photo in Slide Show</source>
        <translation>Eliminar la foto, la foto del organizador o la foto de la presentación</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send Photo to another User on the LAN</source>
        <translation>Enviar la foto a otro usuario de la red local</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Create Groups for Photo Organizer or Favorites</source>
        <translation>Crear grupos para el organizador de fotos o Favoritos</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>EMail Photo</source>
        <translation>Enviar la foto por correo</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Load Photo on the Internet</source>
        <translation>Cargar una foto desde Internet</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Take Photo on Device Camera</source>
        <translation>Tomar una foto con la cámara del dispositivo</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Upload Album to Google Photos</source>
        <translation>Subir el álbum a Google Photos</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Upload Photo to Facebook</source>
        <translation>Subir la foto a Facebook</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>Upload Photo to Flickr</source>
        <translation>Subir la foto a Flickr</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help with Orvane</source>
        <translation>Ayuda de Orvane</translation>
    </message>
    <message>
        <source>Import from Camera, Phone or Card...</source>
        <translation>Importar de cámara, teléfono o tarjeta...</translation>
    </message>
    <message>
        <source>Import Photos from a Camera, Phone or Memory Card</source>
        <translation>Importar fotos de una cámara, un teléfono o una tarjeta de memoria</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>The menu of the tab in use</source>
        <translation>El menú de la pestaña en uso</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Opening picture</source>
        <translation>Abriendo la imagen</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Leyendo la imagen</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Pestañas</translation>
    </message>
</context>
<context>
    <name>TPrntPrmpt1</name>
    <message>
        <source>Print Pictures, Favorites, and Slide Show Selections</source>
        <translation>Imprimir imágenes, favoritos y presentaciones</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Qué imprimir</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>The printed page</source>
        <translation>La página impresa</translation>
    </message>
    <message>
        <source>The whole printable page; the picture on it shows where it prints</source>
        <translation>Toda la página imprimible; la imagen que contiene muestra dónde se imprime</translation>
    </message>
    <message>
        <source>Picture on the paper</source>
        <translation>Imagen sobre el papel</translation>
    </message>
    <message>
        <source>Photo Postion on Paper</source>
        <translation>Posición de la foto en el papel</translation>
    </message>
    <message>
        <source>Horizontal size or place</source>
        <translation>Tamaño o posición horizontal</translation>
    </message>
    <message>
        <source>Select Photo Size or Position on Paper to Move or Enlarge</source>
        <translation>Seleccione si desea mover o ampliar la foto en el papel</translation>
    </message>
    <message>
        <source>Vertical size or place</source>
        <translation>Tamaño o posición vertical</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>what the sliders change</comment>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source> Select </source>
        <comment>what the sliders change</comment>
        <translation> Seleccionar </translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the printed picture</comment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>The sliders change the picture&apos;s size</source>
        <translation>Los controles deslizantes cambian el tamaño de la imagen</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>of the printed picture</comment>
        <translation>Posición</translation>
    </message>
    <message>
        <source>The sliders move the picture on the paper</source>
        <translation>Los controles deslizantes mueven la imagen sobre el papel</translation>
    </message>
    <message>
        <source>Enter Picture Title</source>
        <translation>Título de la imagen</translation>
    </message>
    <message>
        <source>Printed above the picture</source>
        <translation>Se imprime encima de la imagen</translation>
    </message>
    <message>
        <source>Enter Picture Description</source>
        <translation>Descripción de la imagen</translation>
    </message>
    <message>
        <source>Printed below the picture</source>
        <translation>Se imprime debajo de la imagen</translation>
    </message>
    <message>
        <source>Enter Picture Title:</source>
        <translation>Título de la imagen:</translation>
    </message>
    <message>
        <source>Enter Picture Description:</source>
        <translation>Descripción de la imagen:</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>The photo album whose pictures are listed</source>
        <translation>El álbum de fotos cuyas imágenes se enumeran</translation>
    </message>
    <message>
        <source>Select Photo Album:</source>
        <translation>Seleccionar álbum de fotos:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Favorite Pictures</source>
        <translation>Haga clic en Aceptar para imprimir una lista de imágenes favoritas</translation>
    </message>
    <message>
        <source>Slide Show Selections</source>
        <translation>Presentaciones</translation>
    </message>
    <message>
        <source>The slide show whose pictures and music are listed</source>
        <translation>La presentación cuyas imágenes y música se enumeran</translation>
    </message>
    <message>
        <source>Select Slide Show of List to Print:</source>
        <translation>Presentación cuya lista se imprime:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Pictures and Music for Slide Shows</source>
        <translation>Haga clic en Aceptar para imprimir una lista de imágenes y música de las presentaciones</translation>
    </message>
    <message>
        <source>Double Click Field above to locate Slide Show to Print.</source>
        <translation>Haga doble clic en el campo de arriba para buscar la presentación que imprimir.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>How much of the job is printed</source>
        <translation>Qué parte del trabajo se ha impreso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Imprimir la foto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close Photo Print Window</source>
        <translation>Cerrar la ventana de impresión de fotos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help with Printing Photos</source>
        <translation>Ayuda sobre la impresión de fotos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Show the pages as they will print</source>
        <translation>Mostrar las páginas tal como se imprimirán</translation>
    </message>
    <message>
        <source>There is no picture to print: open a picture in the editor first.</source>
        <translation>No hay ninguna imagen que imprimir: primero abra una imagen en el editor.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Imagen de %1</translation>
    </message>
    <message>
        <source>%1 Description</source>
        <translation>Descripción de %1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Vista previa de impresión - %1</translation>
    </message>
    <message>
        <source>Printing %1 of %2...</source>
        <translation>Imprimiendo %1 de %2...</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>No hay ninguna imagen que imprimir.</translation>
    </message>
    <message>
        <source>There is no photo album to print. Make an album on the Organize tab first.</source>
        <translation>No hay ningún álbum de fotos que imprimir. Primero cree un álbum en la pestaña Organizar.</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no pictures to print.</source>
        <translation>El álbum &quot;%1&quot; no tiene imágenes que imprimir.</translation>
    </message>
    <message>
        <source>There is no slide show to print. Make a slide show on the Slide Show tab first.</source>
        <translation>No hay ninguna presentación que imprimir. Primero cree una presentación en la pestaña Presentación.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures or music to print.</source>
        <translation>La presentación &quot;%1&quot; no tiene imágenes ni música que imprimir.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Stop printing</source>
        <translation>Detener la impresión</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Se ha cancelado la impresión.</translation>
    </message>
    <message>
        <source>Printed 1 page to %1.</source>
        <translation>Se ha impreso 1 página en %1.</translation>
    </message>
    <message>
        <source>Printed %1 pages to %2.</source>
        <translation>Se han impreso %1 páginas en %2.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>Se ha impreso 1 página.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>Se han impreso %1 páginas.</translation>
    </message>
    <message>
        <source>These pictures could not be read and were printed as empty frames:
%1</source>
        <translation>Estas imágenes no se han podido leer y se han impreso como marcos vacíos:
%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>TQuikStart1</name>
    <message>
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Do Not Dipslay Start Up Tips Next Start Up.</source>
        <translation>No mostrar los consejos de inicio la próxima vez.</translation>
    </message>
</context>
<context>
    <name>TSLSRun2</name>
    <message>
        <source>Slide Show 3D</source>
        <translation>Presentación 3D</translation>
    </message>
    <message>
        <source>Slide Show 3D %1</source>
        <translation>Presentación 3D %1</translation>
    </message>
    <message>
        <source>sphere</source>
        <comment>the turning object</comment>
        <translation>una esfera</translation>
    </message>
    <message>
        <source>cone</source>
        <comment>the turning object</comment>
        <translation>un cono</translation>
    </message>
    <message>
        <source>cylinder</source>
        <comment>the turning object</comment>
        <translation>un cilindro</translation>
    </message>
    <message>
        <source>cube</source>
        <comment>the turning object</comment>
        <translation>un cubo</translation>
    </message>
    <message>
        <source>Plays the slide show on a turning %1. Escape ends it at any time; once the last picture has been shown, any key ends it.</source>
        <translation>Reproduce la presentación sobre %1 que gira. Esc la termina en cualquier momento; una vez mostrada la última imagen, cualquier tecla la termina.</translation>
    </message>
    <message>
        <source>Slide Show 3D picture</source>
        <translation>Imagen de la presentación 3D</translation>
    </message>
    <message>
        <source>The show&apos;s picture on a turning %1</source>
        <translation>La imagen de la presentación sobre %1 que gira</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Progreso de la transición</translation>
    </message>
</context>
<context>
    <name>TSSRun1</name>
    <message>
        <source>Slide Show - %1</source>
        <translation>Presentación - %1</translation>
    </message>
    <message>
        <source>Slide Show %1</source>
        <translation>Presentación %1</translation>
    </message>
    <message>
        <source>Plays the slide show. Escape ends it at any time; once the last picture has been shown, any key or a click ends it.</source>
        <translation>Reproduce la presentación. Esc la termina en cualquier momento; una vez mostrada la última imagen, cualquier tecla o un clic la termina.</translation>
    </message>
    <message>
        <source>Slide Show picture</source>
        <translation>Imagen de la presentación</translation>
    </message>
    <message>
        <source>The picture being shown; double-click to switch between its own size and stretched over the window</source>
        <translation>La imagen que se está mostrando; haga doble clic para alternar entre su tamaño real y estirada sobre la ventana</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Progreso de la transición</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>End the Slide Show</source>
        <translation>Terminar la presentación</translation>
    </message>
</context>
<context>
    <name>TSelectFile1</name>
    <message>
        <source>Select Favorite or Slide Show</source>
        <translation>Seleccionar favorito o presentación</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Álbumes de fotos</translation>
    </message>
    <message>
        <source>Choose a photo album, then Select</source>
        <translation>Elija un álbum de fotos y pulse Seleccionar</translation>
    </message>
    <message>
        <source>The photo albums of the organizer, three to a row; double-click one to select it</source>
        <translation>Los álbumes de fotos del organizador, tres por fila; haga doble clic en uno para seleccionarlo</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites:</source>
        <translation>Nombre de archivo para Favoritos:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites</source>
        <translation>Escriba el nombre de archivo para Favoritos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Make the chosen album the current photo album</source>
        <translation>Convertir el álbum elegido en el álbum de fotos actual</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close without choosing</source>
        <translation>Cerrar sin elegir</translation>
    </message>
    <message>
        <source>Select Favorite File</source>
        <translation>Seleccionar archivo de favoritos</translation>
    </message>
</context>
<context>
    <name>TSetOptn1</name>
    <message>
        <source>Orvane Options</source>
        <translation>Opciones de Orvane</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Páginas de opciones</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2). Orvane uses the default settings and leaves the file as it is until you confirm the options.</source>
        <translation>No se puede leer el archivo de configuración &quot;%1&quot; (%2). Orvane usa la configuración predeterminada y deja el archivo como está hasta que confirme las opciones.</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1</source>
        <translation>No se puede guardar la configuración: %1</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>Orvane usará el idioma elegido a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Select ThumbNail Startup Folder</source>
        <translation>Seleccionar la carpeta de miniaturas al iniciar</translation>
    </message>
    <message>
        <source>Select Folder for Mobile Photo Transfers</source>
        <translation>Seleccionar la carpeta para las transferencias de fotos del móvil</translation>
    </message>
    <message>
        <source>Save Favorites.cds to Public Folder for Photo Album Transfer</source>
        <translation>Guardar Favorites.cds en una carpeta pública para transferir álbumes de fotos</translation>
    </message>
    <message>
        <source>There are no Photo Albums to copy yet: &quot;%1&quot; does not exist.</source>
        <translation>Aún no hay álbumes de fotos que copiar: &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>The Photo Albums cannot be copied: %1</source>
        <translation>No se pueden copiar los álbumes de fotos: %1</translation>
    </message>
    <message>
        <source>Other Computers cannot be looked for: transfers between Computers are not available in this Copy of Orvane.</source>
        <translation>No se pueden buscar otros equipos: las transferencias entre equipos no están disponibles en esta copia de Orvane.</translation>
    </message>
    <message>
        <source>Other Computers on your Local Network will see your User Name and can offer you Photos and Files. Find Computers on the Local Network?</source>
        <translation>Los otros equipos de su red local verán su nombre de usuario y podrán ofrecerle fotos y archivos. ¿Desea buscar equipos en la red local?</translation>
    </message>
    <message>
        <source>The Folder &quot;%1&quot; for received Files does not exist and cannot be created. Please, choose another Folder.</source>
        <translation>La carpeta &quot;%1&quot; para los archivos recibidos no existe y no se puede crear. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>File: %1 AlreadyExists. Do you want to Replace the File ?</source>
        <translation>El archivo %1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Select the Folder for the Backup Copies</source>
        <translation>Seleccione la carpeta para las copias de seguridad</translation>
    </message>
    <message>
        <source>Copying Files</source>
        <translation>Copiando archivos</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source> Files not Copied.</source>
        <translation> archivos no copiados.</translation>
    </message>
    <message>
        <source>The Backup stopped: %1</source>
        <translation>La copia de seguridad se ha detenido: %1</translation>
    </message>
    <message>
        <source> Files Copied.</source>
        <translation> archivos copiados.</translation>
    </message>
    <message>
        <source>These Tables cannot be read and were not copied:
%1</source>
        <translation>Estas tablas no se pueden leer y no se han copiado:
%1</translation>
    </message>
    <message>
        <source>Select a Backup Copy in the Folder to Restore from</source>
        <translation>Seleccione en la carpeta una copia de seguridad desde la que restaurar</translation>
    </message>
    <message>
        <source>CDS Files</source>
        <translation>Archivos CDS</translation>
    </message>
    <message>
        <source> Nothing Restored.</source>
        <translation> No se ha restaurado nada.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Nothing was restored, your Tables are unchanged. These Backup Copies cannot be read:
%1</source>
        <translation>No se ha restaurado nada; sus tablas no han cambiado. Estas copias de seguridad no se pueden leer:
%1</translation>
    </message>
    <message>
        <source>These Backup Copies were not restored:
%1
Open the window that makes the Table once (EMail Setup for EMailCfg.cds), then Restore again to bring them back.</source>
        <translation>Estas copias de seguridad no se han restaurado:
%1
Abra una vez la ventana que crea la tabla (Configuración de correo para EMailCfg.cds) y vuelva a restaurar para recuperarlas.</translation>
    </message>
    <message>
        <source> No Backup Copies found in %1.</source>
        <translation> No se han encontrado copias de seguridad en %1.</translation>
    </message>
    <message>
        <source> Some Files Restored.</source>
        <translation> Se han restaurado algunos archivos.</translation>
    </message>
    <message>
        <source>The Restore stopped: %1</source>
        <translation>La restauración se ha detenido: %1</translation>
    </message>
    <message>
        <source> Files Restored.</source>
        <translation> archivos restaurados.</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Elegir %1</translation>
    </message>
    <message>
        <source>Choose %1 in a Dialog Box</source>
        <translation>Elegir %1 en un cuadro de diálogo</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>Select Style for Window</source>
        <translation>Seleccionar el estilo de la ventana</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Startup ThumbNail Folder:</source>
        <translation>Carpeta de miniaturas al iniciar:</translation>
    </message>
    <message>
        <source>Folder shown as ThumbNails at Start Up: Double Click to Locate</source>
        <translation>Carpeta que se muestra como miniaturas al iniciar: doble clic para buscarla</translation>
    </message>
    <message>
        <source>ThumbNail Folder</source>
        <translation>Carpeta de miniaturas</translation>
    </message>
    <message>
        <source>Startup Slide Show:</source>
        <translation>Presentación al iniciar:</translation>
    </message>
    <message>
        <source>Slide Show selected at Start Up</source>
        <translation>Presentación seleccionada al iniciar</translation>
    </message>
    <message>
        <source>Startup Photo Album:</source>
        <translation>Álbum al iniciar:</translation>
    </message>
    <message>
        <source>Photo Album selected at Start Up</source>
        <translation>Álbum de fotos seleccionado al iniciar</translation>
    </message>
    <message>
        <source>Save Phone Photos To Folder:</source>
        <translation>Guardar fotos del teléfono en la carpeta:</translation>
    </message>
    <message>
        <source>Folder for Photos and Files received from other Computers: Double Click to Locate</source>
        <translation>Carpeta para las fotos y los archivos recibidos de otros equipos: doble clic para buscarla</translation>
    </message>
    <message>
        <source>Folder for Received Files</source>
        <translation>Carpeta para los archivos recibidos</translation>
    </message>
    <message>
        <source>Automatically Save Transfered Files to above Location</source>
        <translation>Guardar automáticamente los archivos transferidos en la ubicación anterior</translation>
    </message>
    <message>
        <source>Other Computers</source>
        <translation>Otros equipos</translation>
    </message>
    <message>
        <source>Other Computers running Orvane found on the Network</source>
        <translation>Otros equipos con Orvane encontrados en la red</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Look again for other Computers running Orvane</source>
        <translation>Volver a buscar otros equipos con Orvane</translation>
    </message>
    <message>
        <source>Other Computers:</source>
        <translation>Otros equipos:</translation>
    </message>
    <message>
        <source>Enter User Name Visible to other Users</source>
        <translation>Nombre de usuario visible para otros usuarios</translation>
    </message>
    <message>
        <source>Album List Counter</source>
        <translation>Contador de listas de álbumes</translation>
    </message>
    <message>
        <source>Video List Counter</source>
        <translation>Contador de listas de vídeo</translation>
    </message>
    <message>
        <source>Music List Counter</source>
        <translation>Contador de listas de música</translation>
    </message>
    <message>
        <source>Album / Video / Music List Counter</source>
        <translation>Contador de listas de álbumes, vídeos y música</translation>
    </message>
    <message>
        <source>Copy Favorites to Folder for Upload Sharing:</source>
        <translation>Copiar favoritos en la carpeta compartida:</translation>
    </message>
    <message>
        <source>Double Click to Save a Copy of the Photo Albums in a Folder you Share</source>
        <translation>Doble clic para guardar una copia de los álbumes de fotos en una carpeta que comparte</translation>
    </message>
    <message>
        <source>Folder for the Copy of Favorites</source>
        <translation>Carpeta para la copia de Favoritos</translation>
    </message>
    <message>
        <source>Do Not Display Quick Start Window on Start Up.</source>
        <translation>No mostrar la ventana de inicio rápido al iniciar.</translation>
    </message>
    <message>
        <source>Select Font Size for Printout:</source>
        <translation>Tamaño de letra para imprimir:</translation>
    </message>
    <message>
        <source>Select JPG Save Quality:</source>
        <translation>Calidad al guardar JPG:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>The language of Orvane&apos;s windows, from its next start</source>
        <translation>El idioma de las ventanas de Orvane, a partir del próximo inicio</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Double Click Folder Fields for Dialog Box to Locate.</source>
        <translation>Haga doble clic en los campos de carpeta para buscarla en un cuadro de diálogo.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>Dirección de correo del remitente:</translation>
    </message>
    <message>
        <source>To EMail Address %1</source>
        <translation>Dirección de correo del destinatario %1</translation>
    </message>
    <message>
        <source>To EMail Addresses:</source>
        <translation>Direcciones de correo de los destinatarios:</translation>
    </message>
    <message>
        <source>Automatically Fill To EMail Address with above Addresses</source>
        <translation>Rellenar automáticamente el destinatario con las direcciones anteriores</translation>
    </message>
    <message>
        <source>Select Number of EMails to Read on Receive</source>
        <translation>Número de mensajes que leer al recibir</translation>
    </message>
    <message>
        <source>Use Horizontal Grid Lines</source>
        <translation>Usar líneas de cuadrícula horizontales</translation>
    </message>
    <message>
        <source>Use Vertical Grid Lines</source>
        <translation>Usar líneas de cuadrícula verticales</translation>
    </message>
    <message>
        <source>Backup or Restore All Files</source>
        <translation>Copia de seguridad o restauración de todos los archivos</translation>
    </message>
    <message>
        <source> Backup or Restore All Files </source>
        <translation> Copia de seguridad o restauración de todos los archivos </translation>
    </message>
    <message>
        <source>Backup All Orvane Files</source>
        <translation>Copiar todos los archivos de Orvane</translation>
    </message>
    <message>
        <source>Copy every Orvane Table to a Folder you choose</source>
        <translation>Copiar todas las tablas de Orvane en una carpeta que elija</translation>
    </message>
    <message>
        <source>Restore All Orvane Files</source>
        <translation>Restaurar todos los archivos de Orvane</translation>
    </message>
    <message>
        <source>Replace the Orvane Tables by their Copies in a Folder you choose</source>
        <translation>Reemplazar las tablas de Orvane por sus copias de una carpeta que elija</translation>
    </message>
    <message>
        <source>Choose Backup or Restore, then press OK and select the Folder of the Copies.</source>
        <translation>Elija Copia de seguridad o Restaurar, pulse Aceptar y seleccione la carpeta de las copias.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Red local</translation>
    </message>
    <message>
        <source> Local Network </source>
        <translation> Red local </translation>
    </message>
    <message>
        <source>Find Computers on the Local Network</source>
        <translation>Buscar equipos en la red local</translation>
    </message>
    <message>
        <source>Off: only other copies of Orvane on this Computer are found</source>
        <translation>Desactivado: solo se encuentran otras copias de Orvane en este equipo</translation>
    </message>
    <message>
        <source>Confirm the Code of each new Computer</source>
        <translation>Confirmar el código de cada equipo nuevo</translation>
    </message>
    <message>
        <source>Transfers with a Computer of the Local Network start after you confirmed the same Code on both Computers</source>
        <translation>Las transferencias con un equipo de la red local empiezan cuando haya confirmado el mismo código en ambos equipos</translation>
    </message>
    <message>
        <source>Cloud Application Keys</source>
        <translation>Claves de aplicación en la nube</translation>
    </message>
    <message>
        <source> Cloud Application Keys </source>
        <translation> Claves de aplicación en la nube </translation>
    </message>
    <message>
        <source>%1 Key:</source>
        <translation>Clave de %1:</translation>
    </message>
    <message>
        <source>The Application Key (Client ID) you received from %1</source>
        <translation>La clave de aplicación (ID de cliente) que recibió de %1</translation>
    </message>
    <message>
        <source>%1 Secret:</source>
        <translation>Secreto de %1:</translation>
    </message>
    <message>
        <source>The Application Secret you received from %1</source>
        <translation>El secreto de aplicación que recibió de %1</translation>
    </message>
    <message>
        <source>EMail Passwords</source>
        <translation>Contraseñas de correo</translation>
    </message>
    <message>
        <source> EMail Passwords </source>
        <translation> Contraseñas de correo </translation>
    </message>
    <message>
        <source>Keep EMail Passwords in the System Keyring</source>
        <translation>Guardar las contraseñas de correo en el depósito de claves del sistema</translation>
    </message>
    <message>
        <source>When the Desktop runs a Keyring, Passwords are kept there and not in EMailCfg.cds</source>
        <translation>Cuando el escritorio tiene un depósito de claves, las contraseñas se guardan allí y no en EMailCfg.cds</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save Options for Tab or run Backup/Restore</source>
        <translation>Guardar las opciones de la pestaña o realizar la copia de seguridad o la restauración</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close Options Window</source>
        <translation>Cerrar la ventana de opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help with Options</source>
        <translation>Ayuda sobre las opciones</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Fototeca</translation>
    </message>
    <message>
        <source>Library folders</source>
        <translation>Carpetas de la fototeca</translation>
    </message>
    <message>
        <source>The folders whose pictures the library keeps: their stars, labels and tags are shown and searched</source>
        <translation>Las carpetas cuyas imágenes guarda la fototeca: sus estrellas, etiquetas de color y etiquetas se muestran y se pueden buscar</translation>
    </message>
    <message>
        <source>Library folders:</source>
        <translation>Carpetas de la fototeca:</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Add a folder to the library (its pictures are read at once)</source>
        <translation>Añadir una carpeta a la fototeca (sus imágenes se leen al instante)</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Quitar carpeta</translation>
    </message>
    <message>
        <source>Remove the chosen folder from the library (the pictures and the marks in them stay)</source>
        <translation>Quitar la carpeta elegida de la fototeca (las imágenes y sus marcas se conservan)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Marks and tags are kept in the picture files; the library finds them again.</source>
        <translation>Las marcas y etiquetas se guardan en los archivos de imagen; la fototeca las vuelve a encontrar.</translation>
    </message>
    <message>
        <source>Select a Folder to Add to the Library</source>
        <translation>Seleccione una carpeta para añadirla a la fototeca</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>No se encuentra la carpeta %1.</translation>
    </message>
    <message>
        <source>Remove %1 from the library?

The pictures stay where they are, with their marks and tags.</source>
        <translation>¿Desea quitar %1 de la fototeca?

Las imágenes se quedan donde están, con sus marcas y etiquetas.</translation>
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
        <translation>Progreso de la transferencia</translation>
    </message>
    <message>
        <source>Transfer progress in percent</source>
        <translation>Progreso de la transferencia en porcentaje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel transfer</source>
        <translation>Cancelar la transferencia</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Deteniendo…</translation>
    </message>
    <message>
        <source>Stopping %1</source>
        <translation>Deteniendo %1</translation>
    </message>
    <message>
        <source>Stops %1</source>
        <translation>Detiene %1</translation>
    </message>
    <message>
        <source>Stopping: %1</source>
        <translation>Deteniendo: %1</translation>
    </message>
    <message>
        <source>Photos Sent from another Computer or Device</source>
        <translation>Fotos enviadas desde otro equipo o dispositivo</translation>
    </message>
    <message>
        <source>Pair with another Computer</source>
        <translation>Emparejar con otro equipo</translation>
    </message>
    <message>
        <source>no picture format for this file name</source>
        <translation>no hay formato de imagen para este nombre de archivo</translation>
    </message>
    <message>
        <source>Received photos tools</source>
        <translation>Herramientas de las fotos recibidas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the selected Photo to a Folder</source>
        <translation>Guardar la foto seleccionada en una carpeta</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Save All Photos to a Folder</source>
        <translation>Guardar todas las fotos en una carpeta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Seleccionar aquí la foto que editar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help on Photos sent from another Computer</source>
        <translation>Ayuda sobre las fotos enviadas desde otro equipo</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Add the Photo to the ThumbNails</source>
        <translation>Añadir la foto a las miniaturas</translation>
    </message>
    <message>
        <source>Received photo</source>
        <translation>Foto recibida</translation>
    </message>
    <message>
        <source>The photo selected in the list</source>
        <translation>La foto seleccionada en la lista</translation>
    </message>
    <message>
        <source>Received photos</source>
        <translation>Fotos recibidas</translation>
    </message>
    <message>
        <source>Photos received, newest last</source>
        <translation>Fotos recibidas, las más recientes al final</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Transfers between Computers are not available: %1</source>
        <translation>Las transferencias entre equipos no están disponibles: %1</translation>
    </message>
    <message>
        <source>Receiving %1</source>
        <translation>Recibiendo %1</translation>
    </message>
    <message>
        <source>%1 was cancelled.</source>
        <translation>Se ha cancelado %1.</translation>
    </message>
    <message>
        <source>Receiving %1 was cancelled by the other Computer.</source>
        <translation>El otro equipo ha cancelado la recepción de %1.</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Código de emparejamiento</translation>
    </message>
    <message>
        <source>Another Computer wants to exchange Photos with this one.

Does it show the code %1 ?

Answer Yes only if both Computers show the same code.</source>
        <translation>Otro equipo quiere intercambiar fotos con este.

¿Muestra el código %1?

Responda Sí solo si ambos equipos muestran el mismo código.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Both Computers show the same code</source>
        <translation>Ambos equipos muestran el mismo código</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The codes differ, or you did not ask for this</source>
        <translation>Los códigos son distintos, o usted no lo ha pedido</translation>
    </message>
    <message>
        <source>The other Computer stopped the pairing before the code was confirmed; nothing was paired.</source>
        <translation>El otro equipo ha detenido el emparejamiento antes de confirmar el código; no se ha emparejado nada.</translation>
    </message>
    <message>
        <source>Transfers between Computers</source>
        <translation>Transferencias entre equipos</translation>
    </message>
    <message>
        <source>The received package could not be stored as %1.</source>
        <translation>No se ha podido guardar el paquete recibido como %1.</translation>
    </message>
    <message>
        <source>Adding the received Photos</source>
        <translation>Añadiendo las fotos recibidas</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was added.</source>
        <translation>Se ha cancelado %1; no se ha añadido nada.</translation>
    </message>
    <message>
        <source>The Photos sent could not be added: %1</source>
        <translation>No se han podido añadir las fotos enviadas: %1</translation>
    </message>
    <message>
        <source>The Photos sent were added.</source>
        <translation>Se han añadido las fotos enviadas.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Guardar la foto de la miniatura en una carpeta</translation>
    </message>
    <message>
        <source>The Photo could not be saved as %1: %2</source>
        <translation>No se ha podido guardar la foto como %1: %2</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 se ha guardado correctamente.</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Guardar todas las fotos de las miniaturas en la carpeta seleccionada</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>a file name: only the folder chosen is used</comment>
        <translation>cualquier nombre</translation>
    </message>
    <message>
        <source>These Photos could not be saved:
%1</source>
        <translation>No se han podido guardar estas fotos:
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
        <translation>No se ha podido apartar y se deja como está; los cambios que haga ahora no se guardarán.</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Se ha conservado como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizador</translation>
    </message>
    <message>
        <source>The organizer file &quot;%1&quot; could not be read (%2). %3 A new, empty organizer was started.</source>
        <translation>No se ha podido leer el archivo del organizador &quot;%1&quot; (%2). %3 Se ha empezado un organizador nuevo y vacío.</translation>
    </message>
    <message>
        <source>Slide Shows</source>
        <translation>Presentaciones</translation>
    </message>
    <message>
        <source>These slide show files could not be read: %1. %2 New, empty tables were started.</source>
        <translation>No se han podido leer estos archivos de presentaciones: %1. %2 Se han empezado tablas nuevas y vacías.</translation>
    </message>
    <message>
        <source>They are left as they are and not written over.</source>
        <translation>Se dejan como están y no se sobrescriben.</translation>
    </message>
    <message>
        <source>They were kept as %1.</source>
        <translation>Se han conservado como %1.</translation>
    </message>
    <message>
        <source>It could not be moved aside and is left as it is.</source>
        <translation>No se ha podido apartar y se deja como está.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>The mail account file &quot;%1&quot; could not be read (%2). %3 The accounts start empty.</source>
        <translation>No se ha podido leer el archivo de cuentas de correo &quot;%1&quot; (%2). %3 Las cuentas empiezan vacías.</translation>
    </message>
    <message>
        <source>The mail accounts cannot be read: %1</source>
        <translation>No se pueden leer las cuentas de correo: %1</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Fototeca</translation>
    </message>
    <message>
        <source>The picture library cannot be opened: %1. Marks and tags are still read from and written into the pictures.</source>
        <translation>No se puede abrir la fototeca: %1. Las marcas y etiquetas se siguen leyendo y escribiendo en las imágenes.</translation>
    </message>
    <message>
        <source>The library&apos;s folders cannot be saved: %1</source>
        <translation>No se pueden guardar las carpetas de la fototeca: %1</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Cannot open table file &apos;%1&apos;: the file does not exist</source>
        <translation>No se puede abrir el archivo de tabla &apos;%1&apos;: el archivo no existe</translation>
    </message>
    <message>
        <source>Cannot open table file &apos;%1&apos;: %2</source>
        <translation>No se puede abrir el archivo de tabla &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; a table file holds at most %2 MB)</source>
        <translation>el archivo es demasiado grande (%1 bytes; un archivo de tabla admite como máximo %2 MB)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: the unreadable file there cannot be moved aside</source>
        <translation>No se puede escribir el archivo de tabla &apos;%1&apos;: el archivo ilegible que hay allí no se puede apartar</translation>
    </message>
    <message>
        <source>the packet is too large (%1 bytes; a table holds at most %2 MB)</source>
        <translation>el paquete es demasiado grande (%1 bytes; una tabla admite como máximo %2 MB)</translation>
    </message>
    <message>
        <source>a field definition has no name</source>
        <translation>una definición de campo no tiene nombre</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the unsupported type &apos;%2&apos;</source>
        <translation>el campo &apos;%1&apos; tiene el tipo no admitido &apos;%2&apos;</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the invalid width &apos;%2&apos;</source>
        <translation>el campo &apos;%1&apos; tiene el ancho no válido &apos;%2&apos;</translation>
    </message>
    <message>
        <source>not a table file (no DATAPACKET element)</source>
        <translation>no es un archivo de tabla (no hay elemento DATAPACKET)</translation>
    </message>
    <message>
        <source>the field definitions are missing</source>
        <translation>faltan las definiciones de campo</translation>
    </message>
    <message>
        <source>the table has no fields</source>
        <translation>la tabla no tiene campos</translation>
    </message>
    <message>
        <source>row %1: &apos;%2&apos; is not a valid value for field &apos;%3&apos;</source>
        <translation>fila %1: &apos;%2&apos; no es un valor válido para el campo &apos;%3&apos;</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>Cannot read table file &apos;%1&apos;: %2</source>
        <translation>No se puede leer el archivo de tabla &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The table is too large to be written: a table file holds at most %1 MB, and %2 of its %3 rows fit within that</source>
        <translation>La tabla es demasiado grande para escribirla: un archivo de tabla admite como máximo %1 MB, y caben %2 de sus %3 filas</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here could not be kept beside it</source>
        <translation>Otro programa ha cambiado el archivo de tabla &apos;%1&apos; desde que se leyó; no se ha sobrescrito, y los cambios hechos aquí no se han podido guardar junto a él</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here were kept in &apos;%2&apos;</source>
        <translation>Otro programa ha cambiado el archivo de tabla &apos;%1&apos; desde que se leyó; no se ha sobrescrito, y los cambios hechos aquí se han guardado en &apos;%2&apos;</translation>
    </message>
    <message>
        <source>The text for field &apos;%1&apos; is too long (%2 characters)</source>
        <translation>El texto del campo &apos;%1&apos; es demasiado largo (%2 caracteres)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: %2</source>
        <translation>No se puede escribir el archivo de tabla &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it has %1 fields instead of %2</source>
        <translation>tiene %1 campos en lugar de %2</translation>
    </message>
    <message>
        <source>field %1 is &apos;%2&apos; instead of &apos;%3&apos;</source>
        <translation>el campo %1 es &apos;%2&apos; en lugar de &apos;%3&apos;</translation>
    </message>
</context>
<context>
    <name>TableBackup</name>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>its fields are not those of the table it would replace</source>
        <translation>sus campos no son los de la tabla que reemplazaría</translation>
    </message>
    <message>
        <source>%1: there is no %2 here to replace</source>
        <translation>%1: aquí no hay ningún %2 que reemplazar</translation>
    </message>
</context>
<context>
    <name>TagTree</name>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>New</source>
        <comment>make a new tag</comment>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Make a tag under the one chosen; the pictures chosen in the thumbnails get it</source>
        <translation>Crear una etiqueta bajo la elegida; las imágenes seleccionadas en las miniaturas la reciben</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>rename a tag</comment>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Rename the chosen tag in every picture that has it</source>
        <translation>Renombrar la etiqueta elegida en todas las imágenes que la tienen</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete a tag</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Remove the chosen tag from every picture that has it</source>
        <translation>Quitar la etiqueta elegida de todas las imágenes que la tienen</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Árbol de etiquetas</translation>
    </message>
    <message>
        <source>Click a tag to show its pictures; drag a tag onto another to move it, onto the thumbnails to tag the chosen pictures; drop pictures on a tag to tag them</source>
        <translation>Haga clic en una etiqueta para mostrar sus imágenes; arrastre una etiqueta sobre otra para moverla, o sobre las miniaturas para etiquetar las imágenes seleccionadas; suelte imágenes sobre una etiqueta para etiquetarlas</translation>
    </message>
    <message>
        <source>Tags being written</source>
        <translation>Escribiendo etiquetas</translation>
    </message>
    <message>
        <source>Pictures written with the changed tag</source>
        <translation>Imágenes escritas con la etiqueta cambiada</translation>
    </message>
    <message>
        <source>%1, %2 picture</source>
        <translation>%1, %2 imagen</translation>
    </message>
    <message>
        <source>%1, %2 pictures</source>
        <translation>%1, %2 imágenes</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <source>Name of the new tag:</source>
        <translation>Nombre de la nueva etiqueta:</translation>
    </message>
    <message>
        <source>Name of the new tag under %1:</source>
        <translation>Nombre de la nueva etiqueta bajo %1:</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Renombrar etiqueta</translation>
    </message>
    <message>
        <source>New name of the tag %1 (in every picture that has it):</source>
        <translation>Nuevo nombre de la etiqueta %1 (en todas las imágenes que la tienen):</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Eliminar etiqueta</translation>
    </message>
    <message>
        <source>Remove the tag %1 and the tags under it from %2 pictures? It is removed from the files themselves.</source>
        <translation>¿Desea quitar la etiqueta %1 y las etiquetas que hay bajo ella de %2 imágenes? Se quita de los propios archivos.</translation>
    </message>
</context>
<context>
    <name>TextSubTab</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Enter Text to Add to Photo</source>
        <translation>Escriba el texto que añadir a la foto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Select Font to Add to Photo</source>
        <translation>Seleccionar la fuente del texto que añadir a la foto</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the font</comment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Set Size of Font</source>
        <translation>Definir el tamaño de la fuente</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Select Font Color:</source>
        <translation>Color de la fuente:</translation>
    </message>
    <message>
        <source>Add Text to Photo</source>
        <translation>Añadir texto a la foto</translation>
    </message>
    <message>
        <source>Activate Add Text to Photo</source>
        <translation>Activar la adición de texto a la foto</translation>
    </message>
</context>
<context>
    <name>ThumbListModel</name>
    <message>
        <source>%1 picture</source>
        <comment>a file format: JPG picture</comment>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 píxeles</translation>
    </message>
</context>
<context>
    <name>ThumbMark</name>
    <message>
        <source>Unreadable picture</source>
        <translation>Imagen ilegible</translation>
    </message>
    <message>
        <source>Damaged picture</source>
        <translation>Imagen dañada</translation>
    </message>
    <message>
        <source>The file is damaged: only part of the picture could be read.</source>
        <translation>El archivo está dañado: solo se ha podido leer parte de la imagen.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>No se puede leer el archivo (%1).</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <comment>drawn on a picture that cannot be read</comment>
        <translation>Ilegible</translation>
    </message>
</context>
<context>
    <name>ThumbMarking</name>
    <message>
        <source>No stars</source>
        <translation>Sin estrellas</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 estrella</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 estrellas</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Elegida</translation>
    </message>
    <message>
        <source>Pick removed</source>
        <translation>Elección quitada</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Sin marcar</translation>
    </message>
    <message>
        <source>Label removed</source>
        <translation>Etiqueta de color quitada</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Etiqueta %1</translation>
    </message>
    <message>
        <source>Marks changed</source>
        <translation>Marcas cambiadas</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 imagen</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 imágenes</translation>
    </message>
    <message>
        <source>Marks restored</source>
        <translation>Marcas restauradas</translation>
    </message>
    <message>
        <source>The marks could not be written into %1, nor into a sidecar file beside it:

%2</source>
        <translation>No se han podido escribir las marcas en %1 ni en un archivo auxiliar junto a él:

%2</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… y %1 más.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what was done: on how many pictures</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 in sidecar files: the pictures cannot be written)</source>
        <translation>%1 (%2 en archivos auxiliares: no se pueden escribir las imágenes)</translation>
    </message>
    <message>
        <source>all</source>
        <comment>all of the pictures</comment>
        <translation>todas</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>%1 on the chosen pictures</source>
        <comment>a mark: 4 stars on the chosen pictures</comment>
        <translation>%1 en las imágenes seleccionadas</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>a colour label</comment>
        <translation>Etiqueta de color</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sin etiqueta</translation>
    </message>
    <message>
        <source>Pick</source>
        <comment>verb: mark as picked</comment>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Reject</source>
        <comment>verb: mark as rejected</comment>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Quitar marca</translation>
    </message>
    <message>
        <source>Undo marks</source>
        <translation>Deshacer marcas</translation>
    </message>
    <message>
        <source>Give the pictures of the last change the marks they had before</source>
        <translation>Devolver a las imágenes del último cambio las marcas que tenían antes</translation>
    </message>
</context>
<context>
    <name>ThumbMarksOverlay</name>
    <message>
        <source>rejected</source>
        <translation>rechazada</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 estrella</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 estrellas</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>elegida</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Etiqueta %1</translation>
    </message>
</context>
<context>
    <name>ThumbnailLoader</name>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>not a decodable picture</source>
        <translation>no es una imagen decodificable</translation>
    </message>
</context>
<context>
    <name>ThumbsArea</name>
    <message>
        <source>Picture types</source>
        <translation>Tipos de imagen</translation>
    </message>
    <message>
        <source>Select Picture Types to Show</source>
        <translation>Seleccionar los tipos de imagen que mostrar</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Álbumes de fotos</translation>
    </message>
    <message>
        <source>Select Photo Album to Show</source>
        <translation>Seleccionar el álbum de fotos que mostrar</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Presentaciones</translation>
    </message>
    <message>
        <source>Select Slide Show to Show</source>
        <translation>Seleccionar la presentación que mostrar</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Cargando miniaturas</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Guardar la foto de la miniatura en una carpeta</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Se ha guardado %1</translation>
    </message>
    <message>
        <source>Saved %1. %2</source>
        <translation>Se ha guardado %1. %2</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail</source>
        <translation>Guardar la foto de la miniatura</translation>
    </message>
    <message>
        <source>Saved %1.

%2</source>
        <translation>Se ha guardado %1.

%2</translation>
    </message>
    <message>
        <source>Find similar pictures</source>
        <translation>Buscar imágenes parecidas</translation>
    </message>
    <message>
        <source>The pictures of the library that look like the chosen one, nearest first</source>
        <translation>Las imágenes de la fototeca que se parecen a la elegida, de la más parecida a la menos</translation>
    </message>
    <message>
        <source>Find duplicates...</source>
        <translation>Buscar duplicados...</translation>
    </message>
    <message>
        <source>Groups of copies among the library&apos;s pictures, to keep one of each</source>
        <translation>Grupos de copias entre las imágenes de la fototeca, para conservar una de cada</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline of the dates taken</source>
        <translation>Cronología de las fechas de captura</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Back to the months or years around this period</source>
        <translation>Volver a los meses o años en torno a este periodo</translation>
    </message>
    <message>
        <source>Pictures per year taken: %1</source>
        <translation>Imágenes tomadas por año: %1</translation>
    </message>
    <message>
        <source>Pictures per month taken: %1</source>
        <translation>Imágenes tomadas por mes: %1</translation>
    </message>
    <message>
        <source>Pictures per day taken: %1</source>
        <translation>Imágenes tomadas por día: %1</translation>
    </message>
</context>
<context>
    <name>TimelineChart</name>
    <message>
        <source>Pictures by date taken</source>
        <translation>Imágenes por fecha de captura</translation>
    </message>
    <message>
        <source>No dated pictures</source>
        <translation>No hay imágenes con fecha</translation>
    </message>
    <message>
        <source>%1: %2 pictures</source>
        <comment>a month or year: how many pictures</comment>
        <translation>%1: %2 imágenes</translation>
    </message>
    <message>
        <source>%1 years from %2 to %3</source>
        <translation>%1 años, de %2 a %3</translation>
    </message>
    <message>
        <source>%1 months from %2 to %3</source>
        <translation>%1 meses, de %2 a %3</translation>
    </message>
    <message>
        <source>%1 days from %2 to %3</source>
        <translation>%1 días, del %2 al %3</translation>
    </message>
    <message>
        <source>%1; chosen %2, %3 pictures; arrow keys choose, Return shows it</source>
        <translation>%1; seleccionado: %2, %3 imágenes; las teclas de flecha seleccionan e Intro lo muestra</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>Cannot open the transfer port: %1</source>
        <translation>No se puede abrir el puerto de transferencia: %1</translation>
    </message>
    <message>
        <source>Cannot open a discovery port (%1 to %2): %3</source>
        <translation>No se puede abrir un puerto de descubrimiento (de %1 a %2): %3</translation>
    </message>
    <message>
        <source>Copies on other computers are not looked for.</source>
        <translation>No se buscan copias en otros equipos.</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>El otro equipo ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>Se ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>The other computer did not answer in time.</source>
        <translation>El otro equipo no ha respondido a tiempo.</translation>
    </message>
    <message>
        <source>The pairing with the other computer was not confirmed in time; nothing was paired.</source>
        <translation>El emparejamiento con el otro equipo no se ha confirmado a tiempo; no se ha emparejado nada.</translation>
    </message>
    <message>
        <source>The pairing was not confirmed.</source>
        <translation>No se ha confirmado el emparejamiento.</translation>
    </message>
    <message>
        <source>The other user did not confirm the pairing code.</source>
        <translation>El otro usuario no ha confirmado el código de emparejamiento.</translation>
    </message>
    <message>
        <source>Another pairing is waiting for an answer; try again in a moment.</source>
        <translation>Otro emparejamiento está esperando respuesta; vuelva a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>The other computer answered with a wrong password.</source>
        <translation>El otro equipo ha respondido con una contraseña incorrecta.</translation>
    </message>
    <message>
        <source>The other computer runs a version of the program this one cannot talk to.</source>
        <translation>El otro equipo ejecuta una versión del programa con la que este no puede comunicarse.</translation>
    </message>
    <message>
        <source>The other computer is not a copy of this program.</source>
        <translation>El otro equipo no es una copia de este programa.</translation>
    </message>
    <message>
        <source>The other computer did not say who it is.</source>
        <translation>El otro equipo no ha dicho quién es.</translation>
    </message>
    <message>
        <source>Warning: the other computer (%1) presents a different certificate than the one you trusted before. The connection was refused; if that computer&apos;s program was reinstalled, pair it again.</source>
        <translation>Advertencia: el otro equipo (%1) presenta un certificado distinto del que usted aceptó antes. Se ha rechazado la conexión; si se ha reinstalado el programa de ese equipo, vuelva a emparejarlo.</translation>
    </message>
    <message>
        <source>Connections from other computers are not accepted.</source>
        <translation>No se aceptan conexiones de otros equipos.</translation>
    </message>
    <message>
        <source>The other computer presented no certificate.</source>
        <translation>El otro equipo no ha presentado ningún certificado.</translation>
    </message>
    <message>
        <source>The other computer sent something this program does not understand (%1); the connection was closed.</source>
        <translation>El otro equipo ha enviado algo que este programa no entiende (%1); se ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>The other computer refused the connection.</source>
        <translation>El otro equipo ha rechazado la conexión.</translation>
    </message>
    <message>
        <source>The transfer stalled and was stopped.</source>
        <translation>La transferencia se ha atascado y se ha detenido.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Something was sent that this program does not accept; it was refused.</source>
        <translation>Se ha enviado algo que este programa no acepta; se ha rechazado.</translation>
    </message>
    <message>
        <source>A transfer of %1 MB was refused: it is larger than this program accepts.</source>
        <translation>Se ha rechazado una transferencia de %1 MB: supera lo que acepta este programa.</translation>
    </message>
    <message>
        <source>Too many transfers at once.</source>
        <translation>Demasiadas transferencias a la vez.</translation>
    </message>
    <message>
        <source>The received file cannot be written in %1.</source>
        <translation>El archivo recibido no se puede escribir en %1.</translation>
    </message>
    <message>
        <source>The transfer cannot be received: %1</source>
        <translation>No se puede recibir la transferencia: %1</translation>
    </message>
    <message>
        <source>A transfer arrived incomplete and was dropped: %1</source>
        <translation>Ha llegado una transferencia incompleta y se ha descartado: %1</translation>
    </message>
    <message>
        <source>The other computer refused the transfer: %1</source>
        <translation>El otro equipo ha rechazado la transferencia: %1</translation>
    </message>
    <message>
        <source>The other computer ignored the transfer.</source>
        <translation>El otro equipo ha ignorado la transferencia.</translation>
    </message>
    <message>
        <source>The other computer cancelled the transfer.</source>
        <translation>El otro equipo ha cancelado la transferencia.</translation>
    </message>
</context>
<context>
    <name>TransitionRenderer</name>
    <message>
        <source>offscreen OpenGL needs the application&apos;s thread</source>
        <translation>OpenGL fuera de pantalla necesita el hilo de la aplicación</translation>
    </message>
    <message>
        <source>no OpenGL context could be created</source>
        <translation>no se ha podido crear ningún contexto OpenGL</translation>
    </message>
    <message>
        <source>no offscreen OpenGL surface could be made current</source>
        <translation>no se ha podido activar ninguna superficie OpenGL fuera de pantalla</translation>
    </message>
    <message>
        <source>the shader of %1 does not compile: %2</source>
        <translation>el sombreador de %1 no se compila: %2</translation>
    </message>
    <message>
        <source>no current OpenGL context</source>
        <translation>no hay ningún contexto OpenGL activo</translation>
    </message>
    <message>
        <source>OpenGL ES %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL ES %1.%2 es demasiado antiguo (se necesita la 3.0)</translation>
    </message>
    <message>
        <source>OpenGL ES cannot draw into float textures here</source>
        <translation>OpenGL ES no puede dibujar aquí en texturas de coma flotante</translation>
    </message>
    <message>
        <source>OpenGL %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL %1.%2 es demasiado antiguo (se necesita la 3.0)</translation>
    </message>
    <message>
        <source>the shaders do not compile: %1</source>
        <translation>los sombreadores no se compilan: %1</translation>
    </message>
</context>
<context>
    <name>TurningObjectRenderer</name>
    <message>
        <source>the object shaders do not compile: %1</source>
        <translation>los sombreadores del objeto no se compilan: %1</translation>
    </message>
    <message>
        <source>the object shaders do not link: %1</source>
        <translation>los sombreadores del objeto no se enlazan: %1</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>cannot delete %1: %2</source>
        <translation>no se puede eliminar %1: %2</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>The undo step &quot;%1&quot; could not be saved: %2</source>
        <translation>No se ha podido guardar el paso de deshacer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; was not saved: %2</source>
        <translation>No se ha guardado el paso de deshacer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; could not be deleted: %2</source>
        <translation>No se ha podido eliminar el paso de deshacer &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>The video is not open</source>
        <translation>El vídeo no está abierto</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>El vídeo no tiene pista de sonido</translation>
    </message>
</context>
<context>
    <name>WebAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>no se puede reemplazar la carpeta %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>la página necesita un nombre</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>no se puede crear una carpeta en %1: %2</translation>
    </message>
    <message>
        <source>cannot create a folder in %1</source>
        <translation>no se puede crear una carpeta en %1</translation>
    </message>
    <message>
        <source>Making web copies - %1</source>
        <translation>Creando copias para la web: %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>No se ha podido crear %1: %2</translation>
    </message>
    <message>
        <source>Could not add %1: %2</source>
        <translation>No se ha podido añadir %1: %2</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>No hay ningún archivo comprimido abierto.</translation>
    </message>
    <message>
        <source>Unsafe entry name: %1</source>
        <translation>Nombre de entrada no seguro: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>No se ha podido escribir %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive: %2</source>
        <translation>%1 no es un archivo ZIP legible: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive.</source>
        <translation>%1 no es un archivo ZIP legible.</translation>
    </message>
    <message>
        <source>The archive holds too many entries (%1; at most %2).</source>
        <translation>El archivo comprimido contiene demasiadas entradas (%1; como máximo %2).</translation>
    </message>
    <message>
        <source>The archive holds a link (%1); links are not extracted.</source>
        <translation>El archivo comprimido contiene un enlace (%1); los enlaces no se extraen.</translation>
    </message>
    <message>
        <source>The archive holds a folder (%1); only files are accepted.</source>
        <translation>El archivo comprimido contiene una carpeta (%1); solo se aceptan archivos.</translation>
    </message>
    <message>
        <source>The archive holds an unsafe entry name (%1).</source>
        <translation>El archivo comprimido contiene un nombre de entrada no seguro (%1).</translation>
    </message>
    <message>
        <source>The archive holds an encrypted entry (%1).</source>
        <translation>El archivo comprimido contiene una entrada cifrada (%1).</translation>
    </message>
    <message>
        <source>The entry %1 is too large (%2 bytes; at most %3).</source>
        <translation>La entrada %1 es demasiado grande (%2 bytes; como máximo %3).</translation>
    </message>
    <message>
        <source>The archive&apos;s entries are too large together (more than %1 bytes).</source>
        <translation>Las entradas del archivo comprimido son demasiado grandes en conjunto (más de %1 bytes).</translation>
    </message>
    <message>
        <source>The archive of %1 KB would expand to %2 MB, far more than photos and media ever shrink (at most %3 times); it was refused as damaged or harmful.</source>
        <translation>El archivo comprimido de %1 KB se expandiría a %2 MB, mucho más de lo que nunca se comprimen las fotos y los archivos multimedia (como máximo %3 veces); se ha rechazado por dañado o peligroso.</translation>
    </message>
    <message>
        <source>Cannot read %1 from the archive: %2</source>
        <translation>No se puede leer %1 del archivo comprimido: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>The archive is damaged (%1): %2</source>
        <translation>El archivo comprimido está dañado (%1): %2</translation>
    </message>
    <message>
        <source>The entry %1 holds more than it declares.</source>
        <translation>La entrada %1 contiene más de lo que declara.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The archive is damaged (%1 is shorter than it declares).</source>
        <translation>El archivo comprimido está dañado (%1 es más corto de lo que declara).</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>The entry %1 would be written outside %2.</source>
        <translation>La entrada %1 se escribiría fuera de %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>No se puede escribir %1: existe una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>The archive holds no %1.</source>
        <translation>El archivo comprimido no contiene %1.</translation>
    </message>
    <message>
        <source>The entry %1 is too large.</source>
        <translation>La entrada %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>The archive is damaged (%1).</source>
        <translation>El archivo comprimido está dañado (%1).</translation>
    </message>
</context>
<context>
    <name>orvane::duplicates::DuplicatesWindow</name>
    <message>
        <source>Byte-identical files only</source>
        <translation>Solo archivos idénticos byte a byte</translation>
    </message>
    <message>
        <source>Identical: other size or format</source>
        <translation>Idénticas: otro tamaño o formato</translation>
    </message>
    <message>
        <source>Copies: also recompressed, cropped, brightened</source>
        <translation>Copias: también recomprimidas, recortadas o aclaradas</translation>
    </message>
    <message>
        <source>Similar pictures</source>
        <translation>Imágenes parecidas</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 estrellas</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>rechazada</translation>
    </message>
    <message>
        <source>pick</source>
        <translation>elegida</translation>
    </message>
    <message>
        <source>%1 keywords</source>
        <translation>%1 palabras clave</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>leyenda</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>cámara</translation>
    </message>
    <message>
        <source>position</source>
        <translation>posición</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>sin metadatos</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message>
        <source>Identical</source>
        <translation>Idénticas</translation>
    </message>
    <message>
        <source>How alike the pictures must be</source>
        <translation>Cuánto deben parecerse las imágenes</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Parecidas</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Find the groups</source>
        <translation>Buscar los grupos</translation>
    </message>
    <message>
        <source>Grouping progress</source>
        <translation>Progreso de la agrupación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the grouping</source>
        <translation>Cancelar la agrupación</translation>
    </message>
    <message>
        <source>No groups yet.</source>
        <translation>Aún no hay grupos.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>&amp;Previous group</source>
        <translation>Grupo &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Next group</source>
        <translation>Grupo &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Keep this one</source>
        <translation>&amp;Conservar esta</translation>
    </message>
    <message>
        <source>Keep the chosen picture and move the others to the trash</source>
        <translation>Conservar la imagen elegida y mover las demás a la papelera</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Looking for copies...</source>
        <translation>Buscando copias...</translation>
    </message>
    <message>
        <source>Looking for pictures like %1...</source>
        <translation>Buscando imágenes parecidas a %1...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Leyendo...</translation>
    </message>
    <message>
        <source>(cannot be shown)</source>
        <translation>(no se puede mostrar)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>Keep (suggested)</source>
        <translation>Conservar (sugerida)</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Conservar %1</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>fecha desconocida</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (distinto)</translation>
    </message>
    <message>
        <source>%1 · %2 bits apart</source>
        <comment>a file name · how far its picture is from the suggested one</comment>
        <translation>%1 · a %2 bits de distancia</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures, byte-identical</source>
        <translation>Grupo %1 de %2: %3 imágenes, idénticas byte a byte</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures</source>
        <translation>Grupo %1 de %2: %3 imágenes</translation>
    </message>
    <message>
        <source>No copies found.</source>
        <translation>No se han encontrado copias.</translation>
    </message>
    <message>
        <source>Nothing was moved: the marks of the copies could not be given to %1 (%2).</source>
        <translation>No se ha movido nada: no se han podido pasar las marcas de las copias a %1 (%2).</translation>
    </message>
    <message>
        <source>%1 file moved to the trash, %2 freed.</source>
        <translation>%1 archivo movido a la papelera, %2 liberados.</translation>
    </message>
    <message>
        <source>%1 files moved to the trash, %2 freed.</source>
        <translation>%1 archivos movidos a la papelera, %2 liberados.</translation>
    </message>
    <message>
        <source>%1 Not moved: %2</source>
        <comment>the summary, then the files not moved</comment>
        <translation>%1 No movidos: %2</translation>
    </message>
    <message>
        <source>The picture library could not be read: %1</source>
        <translation>No se ha podido leer la fototeca: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportListModel</name>
    <message>
        <source>No date</source>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <source>%1 (RAW)</source>
        <comment>a file name: the RAW file of a pair</comment>
        <translation>%1 (RAW)</translation>
    </message>
    <message>
        <source>%1, imported before</source>
        <translation>%1, importada antes</translation>
    </message>
    <message>
        <source>Imported before: %1</source>
        <translation>Importada antes: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportWindow</name>
    <message>
        <source>Import from Camera, Phone or Card</source>
        <translation>Importar de cámara, teléfono o tarjeta</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>The camera, phone or folder to import from</source>
        <translation>La cámara, el teléfono o la carpeta de la que importar</translation>
    </message>
    <message>
        <source>No camera or phone found</source>
        <translation>No se ha encontrado ninguna cámara ni ningún teléfono</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Carpeta...</translation>
    </message>
    <message>
        <source>Import from a folder</source>
        <translation>Importar de una carpeta</translation>
    </message>
    <message>
        <source>A memory card, a phone mounted as a disk or any folder with pictures</source>
        <translation>Una tarjeta de memoria, un teléfono montado como disco o cualquier carpeta con imágenes</translation>
    </message>
    <message>
        <source>New only</source>
        <translation>Solo nuevas</translation>
    </message>
    <message>
        <source>Leave out the pictures imported before (greyed out)</source>
        <translation>Omitir las imágenes importadas antes (en gris)</translation>
    </message>
    <message>
        <source>Pictures on the device</source>
        <translation>Imágenes del dispositivo</translation>
    </message>
    <message>
        <source>Newest first, by day; tick the pictures to import</source>
        <translation>Las más recientes primero, por día; marque las imágenes que desea importar</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>The folder the pictures go into</source>
        <translation>La carpeta a la que van las imágenes</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation>Elegir la carpeta de destino</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Carpetas:</translation>
    </message>
    <message>
        <source>Folder template</source>
        <translation>Plantilla de carpetas</translation>
    </message>
    <message>
        <source>Folders under the destination: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</source>
        <translation>Carpetas bajo el destino: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>Nombres:</translation>
    </message>
    <message>
        <source>Name template</source>
        <translation>Plantilla de nombres</translation>
    </message>
    <message>
        <source>File names: {name} as on the camera, {date} {time}, {camera}</source>
        <translation>Nombres de archivo: {name} como en la cámara, {date} {time}, {camera}</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Where the first picture will go</source>
        <translation>Dónde irá la primera imagen</translation>
    </message>
    <message>
        <source>Delete from the device after import</source>
        <translation>Eliminar del dispositivo después de importar</translation>
    </message>
    <message>
        <source>Only pictures whose copy was checked are deleted; you are asked first</source>
        <translation>Solo se eliminan las imágenes cuya copia se ha comprobado; antes se le pregunta</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot;</source>
        <translation>Álbum &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Make an album of the import</source>
        <translation>Crear un álbum con la importación</translation>
    </message>
    <message>
        <source>List the imported pictures in an album named after today</source>
        <translation>Mostrar las imágenes importadas en un álbum con la fecha de hoy como nombre</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Progreso de la importación</translation>
    </message>
    <message>
        <source>Bytes copied of all</source>
        <translation>Bytes copiados del total</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Files, bytes and time left</source>
        <translation>Archivos, bytes y tiempo restante</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Copy the ticked pictures</source>
        <translation>Copiar las imágenes marcadas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the import; the pictures copied so far stay</source>
        <translation>Detener la importación; las imágenes copiadas hasta ahora se conservan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the import window</source>
        <translation>Cerrar la ventana de importación</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>What the device holds and what the last import did</source>
        <translation>Lo que contiene el dispositivo y lo que hizo la última importación</translation>
    </message>
    <message>
        <source>Import from a Folder</source>
        <translation>Importar de una carpeta</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importar en</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Carpeta %1</translation>
    </message>
    <message>
        <source>Reading the device...</source>
        <translation>Leyendo el dispositivo...</translation>
    </message>
    <message>
        <source>%1: %2 files, %3 new</source>
        <translation>%1: %2 archivos, %3 nuevos</translation>
    </message>
    <message>
        <source>no destination folder</source>
        <translation>sin carpeta de destino</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>p. ej., %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Import %1</source>
        <comment>a button: import this many pictures</comment>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>Delete the %1 pictures from %2 once each copy is checked?</source>
        <translation>¿Desea eliminar las %1 imágenes de %2 una vez comprobada cada copia?</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1 de %2 archivos, %3 de %4</translation>
    </message>
    <message>
        <source>%1, about %2 s left</source>
        <comment>files and bytes copied, then the time left</comment>
        <translation>%1, quedan unos %2 s</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <comment>a file that was not imported</comment>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TransitionView</name>
    <message>
        <source>Slide show picture</source>
        <translation>Imagen de la presentación</translation>
    </message>
    <message>
        <source>The picture being shown and the transition to the next one</source>
        <translation>La imagen que se está mostrando y la transición a la siguiente</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TurningObjectView</name>
    <message>
        <source>Turning picture</source>
        <translation>Imagen que gira</translation>
    </message>
    <message>
        <source>The picture shown on a turning 3D object</source>
        <translation>La imagen mostrada sobre un objeto 3D que gira</translation>
    </message>
</context>
</TS>
