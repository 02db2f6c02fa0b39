<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AlbumChooser</name>
    <message>
        <source>Photo albums</source>
        <translation>Álbuns de fotos</translation>
    </message>
    <message>
        <source>The photo albums to choose from</source>
        <translation>Os álbuns de fotos para escolher</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use the chosen album</source>
        <translation>Usar o álbum escolhido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose no album</source>
        <translation>Não escolher nenhum álbum</translation>
    </message>
    <message>
        <source>There is no photo album yet: make one on the Organize tab first</source>
        <translation>Ainda não há nenhum álbum de fotos: crie primeiro um na aba Organizar</translation>
    </message>
    <message>
        <source>; 1 file of the album is not on disk and was skipped</source>
        <translation>; 1 arquivo do álbum não está no disco e foi ignorado</translation>
    </message>
    <message numerus="yes">
        <source>; %n files of the album are not on disk and were skipped</source>
        <translation>
            <numerusform>; %n arquivo do álbum não está no disco e foi ignorado</numerusform>
            <numerusform>; %n arquivos do álbum não estão no disco e foram ignorados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AlbumZip</name>
    <message>
        <source>%1: the file is missing</source>
        <translation>%1: o arquivo não existe</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>cannot write the file: it is a folder</source>
        <translation>não é possível gravar o arquivo: é uma pasta</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>não é possível criar o arquivo: %1</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>não é possível gravar o arquivo</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>não é possível gravar o arquivo: %1</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>não é possível substituir o arquivo: %1</translation>
    </message>
</context>
<context>
    <name>Attachments</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The attachment could not be saved as %1: %2.</source>
        <translation>Não foi possível salvar o anexo como %1: %2.</translation>
    </message>
</context>
<context>
    <name>BatchArea</name>
    <message>
        <source>Batch files</source>
        <translation>Arquivos do lote</translation>
    </message>
    <message>
        <source>Files to work through; open them with the Open button</source>
        <translation>Arquivos a processar; abra-os com o botão Abrir</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Save Files to Location:</source>
        <translation>Salvar arquivos no local:</translation>
    </message>
    <message>
        <source>Save files to location</source>
        <translation>Salvar arquivos no local</translation>
    </message>
    <message>
        <source>Double Click to locate Folder or File Location</source>
        <translation>Clique duas vezes para localizar a pasta ou o arquivo</translation>
    </message>
    <message>
        <source>Locate folder or file</source>
        <translation>Localizar pasta ou arquivo</translation>
    </message>
    <message>
        <source>Choose the folder or file name in a dialog</source>
        <translation>Escolher a pasta ou o nome do arquivo em uma caixa de diálogo</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Usar álbum...</translation>
    </message>
    <message>
        <source>List the pictures of a photo album to work through</source>
        <translation>Listar as imagens de um álbum de fotos para processar</translation>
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
        <translation>Copiar os arquivos para a pasta</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Move the files into the folder</source>
        <translation>Mover os arquivos para a pasta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Copy the files under the name with a running number, then delete them</source>
        <translation>Copiar os arquivos com o nome e um número sequencial e depois excluí-los</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Attach the files to a new e-mail</source>
        <translation>Anexar os arquivos a um novo e-mail</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Write the files again with the quick adjustments</source>
        <translation>Gravar os arquivos de novo com os ajustes rápidos</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Make linked HTML pages of thumbnails</source>
        <translation>Criar páginas HTML de miniaturas ligadas entre si</translation>
    </message>
    <message>
        <source>Merge 12</source>
        <translation>Mesclar 12</translation>
    </message>
    <message>
        <source>Lay up to twelve pictures out on one sheet</source>
        <translation>Dispor até doze imagens em uma só folha</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Write the files again in the format chosen beside, into the folder</source>
        <translation>Gravar os arquivos de novo no formato escolhido ao lado, na pasta</translation>
    </message>
    <message>
        <source>HTML album</source>
        <translation>Álbum HTML</translation>
    </message>
    <message>
        <source>Convert to format</source>
        <translation>Converter para o formato</translation>
    </message>
    <message>
        <source>The format Convert writes the files in</source>
        <translation>O formato em que Converter grava os arquivos</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>a file format: JPG file</comment>
        <translation>Arquivo %1</translation>
    </message>
    <message>
        <source>Run the process</source>
        <translation>Executar o processo</translation>
    </message>
    <message>
        <source>Run the Process</source>
        <translation>Executar processo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Progresso do lote</translation>
    </message>
    <message>
        <source>Files done of the batch run</source>
        <translation>Arquivos concluídos do lote</translation>
    </message>
    <message>
        <source>Cancel the batch run</source>
        <translation>Cancelar o lote</translation>
    </message>
    <message>
        <source>Stop after the files being written</source>
        <translation>Parar depois dos arquivos que estão sendo gravados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A batch run is going on: add the files when it has ended</source>
        <translation>Um lote está em andamento: adicione os arquivos quando ele terminar</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already in the list and listed once</source>
        <translation>
            <numerusform>%n arquivo já estava na lista e foi listado uma só vez</numerusform>
            <numerusform>%n arquivos já estavam na lista e foram listados uma só vez</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already in the list and listed once</source>
        <translation>
            <numerusform>%n arquivo já estava na lista e foi listado uma só vez</numerusform>
            <numerusform>%n arquivos já estavam na lista e foram listados uma só vez</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder to Move or Copy Files To, Enter Name for Rename</source>
        <translation>Selecione a pasta para onde mover ou copiar os arquivos, ou informe o nome para renomear</translation>
    </message>
    <message>
        <source>Html Page</source>
        <translation>Página HTML</translation>
    </message>
    <message>
        <source>You have not Selected any Files, Click the Open button and use the Shift or Ctrl Keys to select Multiple Files.</source>
        <translation>Você não selecionou nenhum arquivo. Clique no botão Abrir e use as teclas Shift ou Ctrl para selecionar vários arquivos.</translation>
    </message>
    <message>
        <source>Double Click the field below to locate the folder to copy, move or rename the files.</source>
        <translation>Clique duas vezes no campo abaixo para localizar a pasta para onde copiar, mover ou renomear os arquivos.</translation>
    </message>
    <message>
        <source>You must Enter a Name with path to copy to give the files to be renamed.</source>
        <translation>Você precisa informar um nome com caminho para dar aos arquivos a renomear.</translation>
    </message>
    <message>
        <source>Cancelled: the merge sheet was not made</source>
        <translation>Cancelado: a folha mesclada não foi criada</translation>
    </message>
    <message>
        <source>Merge sheet of %1</source>
        <translation>Folha mesclada de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n imagem</numerusform>
            <numerusform>%n imagens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n imagem</numerusform>
            <numerusform>%n imagens</numerusform>
        </translation>
    </message>
    <message>
        <source>left out (cannot be read): %1</source>
        <translation>deixada de fora (não pode ser lida): %1</translation>
    </message>
    <message>
        <source>not wholly on the sheet (too large for the room left): %1</source>
        <translation>não coube inteira na folha (grande demais para o espaço restante): %1</translation>
    </message>
    <message>
        <source>shown only (%1 is not a sheet format)</source>
        <translation>apenas exibida (%1 não é um formato de folha)</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>não salva</translation>
    </message>
    <message>
        <source>%1 saved as %2</source>
        <translation>%1 salva como %2</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name for the merge sheet.</source>
        <translation>%1 é uma pasta. Informe um nome de arquivo para a folha mesclada.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a folder</source>
        <translation>A folha mesclada não foi criada: %1 é uma pasta</translation>
    </message>
    <message>
        <source>%1 is one of the listed pictures. Enter another name for the merge sheet.</source>
        <translation>%1 é uma das imagens da lista. Informe outro nome para a folha mesclada.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a listed picture</source>
        <translation>A folha mesclada não foi criada: %1 é uma imagem da lista</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 was kept</source>
        <translation>A folha mesclada não foi criada: %1 foi mantido</translation>
    </message>
    <message>
        <source>Cancelling: the files being written are finished first</source>
        <translation>Cancelando: os arquivos em gravação são concluídos primeiro</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Nada foi gravado: %1</translation>
    </message>
    <message>
        <source>Nothing was written: files of the same name are in %1</source>
        <translation>Nada foi gravado: há arquivos com o mesmo nome em %1</translation>
    </message>
    <message>
        <source>%1 of %2 moved to %3</source>
        <translation>%1 de %2 movidos para %3</translation>
    </message>
    <message>
        <source>%1 of %2 renamed to %3</source>
        <translation>%1 de %2 renomeados para %3</translation>
    </message>
    <message>
        <source>%1 of %2 written to %3</source>
        <translation>%1 de %2 gravados em %3</translation>
    </message>
    <message>
        <source>%1 of %2 converted to %4 to %3</source>
        <translation>%1 de %2 convertidos para %4 em %3</translation>
    </message>
    <message>
        <source>%1 of %2 copied to %3</source>
        <translation>%1 de %2 copiados para %3</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>com %1</translation>
    </message>
    <message>
        <source>%1 of the same name kept, the new ones as %2</source>
        <translation>%1 com o mesmo nome mantidos, os novos como %2</translation>
    </message>
    <message>
        <source>skipped (already there): %1</source>
        <translation>ignorado (já existe): %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Cancelado: %1</translation>
    </message>
    <message>
        <source>no source file was deleted</source>
        <translation>nenhum arquivo de origem foi excluído</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>parou em %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a count of files kept, then their names</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n source kept</source>
        <translation>
            <numerusform>%n original mantido</numerusform>
            <numerusform>%n originais mantidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources kept</source>
        <translation>
            <numerusform>%n original mantido</numerusform>
            <numerusform>%n originais mantidos</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e mais %1</translation>
    </message>
    <message>
        <source>Files Already There</source>
        <translation>Arquivos já existentes</translation>
    </message>
    <message>
        <source>Files already there</source>
        <translation>Arquivos já existentes</translation>
    </message>
    <message>
        <source>A file of the same name is already in %1:</source>
        <translation>Já existe um arquivo com o mesmo nome em %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the same name are already in %1:</source>
        <translation>
            <numerusform>Já existe %n arquivo com o mesmo nome em %1:</numerusform>
            <numerusform>Já existem %n arquivos com o mesmo nome em %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace them, keep both (the new files get a number added to their name), or skip these files?</source>
        <translation>Substituir, manter ambos (os novos arquivos recebem um número no nome) ou ignorar esses arquivos?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Write the new files over those already there</source>
        <translation>Gravar os novos arquivos sobre os já existentes</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Manter ambos</translation>
    </message>
    <message>
        <source>Keep the files already there and write the new ones under a free name</source>
        <translation>Manter os arquivos existentes e gravar os novos com um nome livre</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Leave these files out of the run</source>
        <translation>Deixar esses arquivos fora do processo</translation>
    </message>
    <message>
        <source>Write nothing</source>
        <translation>Não gravar nada</translation>
    </message>
    <message>
        <source>A batch run is going on: choose the album when it has ended</source>
        <translation>Um lote está em andamento: escolha o álbum quando ele terminar</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Usar álbum</translation>
    </message>
    <message>
        <source>List the pictures of this photo album in the batch list:</source>
        <translation>Listar as imagens deste álbum de fotos na lista do lote:</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to list%2</source>
        <translation>O álbum &quot;%1&quot; não tem nenhuma imagem para listar%2</translation>
    </message>
    <message>
        <source>The batch list holds the picture of the album &quot;%1&quot;%2</source>
        <translation>A lista do lote contém a imagem do álbum &quot;%1&quot;%2</translation>
    </message>
    <message numerus="yes">
        <source>The batch list holds the %n pictures of the album &quot;%1&quot;%2</source>
        <translation>
            <numerusform>A lista do lote contém a %n imagem do álbum &quot;%1&quot;%2</numerusform>
            <numerusform>A lista do lote contém as %n imagens do álbum &quot;%1&quot;%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde-limão</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>HTML options</source>
        <translation>Opções de HTML</translation>
    </message>
    <message>
        <source>Album title</source>
        <translation>Título do álbum</translation>
    </message>
    <message>
        <source>The title of the pages (and the zip file&apos;s name)</source>
        <translation>O título das páginas (e o nome do arquivo ZIP)</translation>
    </message>
    <message>
        <source>Thumbnail height</source>
        <translation>Altura da miniatura</translation>
    </message>
    <message>
        <source>Height of the thumbnails in pixels (50 to 750)</source>
        <translation>Altura das miniaturas em pixels (50 a 750)</translation>
    </message>
    <message>
        <source>Thumbnail width</source>
        <translation>Largura da miniatura</translation>
    </message>
    <message>
        <source>Width of the thumbnails in pixels (50 to 600)</source>
        <translation>Largura das miniaturas em pixels (50 a 600)</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Album style</source>
        <translation>Estilo do álbum</translation>
    </message>
    <message>
        <source>Classic pages of thumbnail tables, or one page with a grid that fits any screen and a full-screen viewer</source>
        <translation>Páginas clássicas com tabelas de miniaturas, ou uma página com uma grade que se adapta a qualquer tela e um visualizador em tela cheia</translation>
    </message>
    <message>
        <source>Classic pages</source>
        <translation>Páginas clássicas</translation>
    </message>
    <message>
        <source>Modern web page</source>
        <translation>Página da web moderna</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Album description</source>
        <translation>Descrição do álbum</translation>
    </message>
    <message>
        <source>Text under the title of the modern page</source>
        <translation>Texto abaixo do título da página moderna</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Thumbnails keep the picture&apos;s proportions</source>
        <translation>As miniaturas mantêm as proporções da imagem</translation>
    </message>
    <message>
        <source>Maintain Picture Aspect Ratio (Height/Width)</source>
        <translation>Manter a proporção da imagem (altura/largura)</translation>
    </message>
    <message>
        <source>Create HTML Pages for Local or Web Use</source>
        <translation>Criar páginas HTML para uso local ou na web</translation>
    </message>
    <message>
        <source>Create HTML pages for local or web use</source>
        <translation>Criar páginas HTML para uso local ou na web</translation>
    </message>
    <message>
        <source>Pictures linked where they are on this computer</source>
        <translation>Imagens ligadas onde estão neste computador</translation>
    </message>
    <message>
        <source>Use HTML Pages on Local Computer</source>
        <translation>Usar as páginas HTML neste computador</translation>
    </message>
    <message>
        <source>Pictures linked by name, beside the pages</source>
        <translation>Imagens ligadas pelo nome, ao lado das páginas</translation>
    </message>
    <message>
        <source>Use HTML Pages on the Web</source>
        <translation>Usar as páginas HTML na web</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Background colour of the pages</source>
        <translation>Cor de fundo das páginas</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Text colour of the pages</source>
        <translation>Cor do texto das páginas</translation>
    </message>
    <message>
        <source>BackGround</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Pack the pages, thumbnails and pictures into a zip file</source>
        <translation>Compactar as páginas, miniaturas e imagens em um arquivo ZIP</translation>
    </message>
    <message>
        <source>Create Zip File using Title as Name</source>
        <translation>Criar arquivo ZIP com o título como nome</translation>
    </message>
    <message>
        <source>Do you want to Replace HTML File - %1</source>
        <translation>Deseja substituir o arquivo HTML - %1</translation>
    </message>
    <message>
        <source>Cancelled: %1 made, no HTML page written</source>
        <translation>Cancelado: %1 criadas, nenhuma página HTML gravada</translation>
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
        <translation>Erro ao criar a página HTML - %1</translation>
    </message>
    <message>
        <source>%1 Pictures Added - %2   %3   of   %4 Total Files to %5 HTML Pages</source>
        <translation>%1 imagens adicionadas - %2   %3   de   %4 arquivos no total em %5 páginas HTML</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>Batch preview</source>
        <translation>Visualização do lote</translation>
    </message>
    <message>
        <source>Batch base picture</source>
        <translation>Imagem base do lote</translation>
    </message>
    <message>
        <source>Quick adjustments</source>
        <translation>Ajustes rápidos</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Aplicar %1</translation>
    </message>
    <message>
        <source>Keep the %1 adjustment for the next one</source>
        <translation>Manter o ajuste de %1 para a próxima</translation>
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
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>Two files of the batch would be written to the same file: %1 (from %2 and %3).</source>
        <translation>Dois arquivos do lote seriam gravados no mesmo arquivo: %1 (de %2 e %3).</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>não pode ser gravado</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
</context>
<context>
    <name>BoundedFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>it is larger than %1 (%2)</source>
        <translation>é maior que %1 (%2)</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>não é um arquivo de configurações</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds binary data)</source>
        <translation>não é uma folha de estilos (contém dados binários)</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds no style rules)</source>
        <translation>não é uma folha de estilos (não contém regras de estilo)</translation>
    </message>
</context>
<context>
    <name>CameraModuleLoader</name>
    <message>
        <source>The camera cannot be used: the module %1</source>
        <translation>A câmera não pode ser usada: o módulo %1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>%1: the photo catalogue is not open</source>
        <translation>%1: o catálogo de fotos não está aberto</translation>
    </message>
</context>
<context>
    <name>CloudArea</name>
    <message>
        <source>Please provide a valid application ID for the Storage component</source>
        <translation>Informe um ID de aplicativo válido para o componente de armazenamento</translation>
    </message>
    <message>
        <source>Please provide a valid application ID for the client component</source>
        <translation>Informe um ID de aplicativo válido para o componente cliente</translation>
    </message>
    <message>
        <source>Cloud services</source>
        <translation>Serviços de nuvem</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Photo to Send</source>
        <translation>Foto a enviar</translation>
    </message>
    <message>
        <source>Photo to Send name</source>
        <translation>Nome da foto a enviar</translation>
    </message>
    <message>
        <source>Description of the Photo to Send</source>
        <translation>Descrição da foto a enviar</translation>
    </message>
    <message>
        <source>Open Photo to Send</source>
        <translation>Abrir a foto a enviar</translation>
    </message>
    <message>
        <source>Open a Photo to Send</source>
        <translation>Abrir uma foto para enviar</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open a picture file</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Received Photo</source>
        <translation>Foto recebida</translation>
    </message>
    <message>
        <source>Received Photo name</source>
        <translation>Nome da foto recebida</translation>
    </message>
    <message>
        <source>Name of the Received Photo</source>
        <translation>Nome da foto recebida</translation>
    </message>
    <message>
        <source>Download Photo Only</source>
        <translation>Baixar só a foto</translation>
    </message>
    <message>
        <source>Download Selected Album</source>
        <translation>Baixar álbum selecionado</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Cloud transfer progress</source>
        <translation>Progresso da transferência</translation>
    </message>
    <message>
        <source>Cancel cloud transfer</source>
        <translation>Cancelar transferência</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Parar a transferência</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help with Cloud Services</source>
        <translation>Ajuda sobre os serviços de nuvem</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Álbum de fotos</translation>
    </message>
    <message>
        <source>Add to album</source>
        <translation>Adicionar ao álbum</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Photo Album</source>
        <translation>Adicionar a foto recebida ao álbum de fotos</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Apresentação de slides</translation>
    </message>
    <message>
        <source>Add to slide show</source>
        <translation>Adicionar à apresentação</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Slide Show</source>
        <translation>Adicionar a foto recebida à apresentação de slides</translation>
    </message>
    <message>
        <source>Please wait: %1</source>
        <translation>Aguarde: %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Cancelado: %1</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nuvem</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened as a picture: %2</source>
        <translation>&quot;%1&quot; não pode ser aberto como imagem: %2</translation>
    </message>
    <message>
        <source>Downloading the album %1</source>
        <translation>Baixando o álbum %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture.</source>
        <translation>&quot;%1&quot; não é uma imagem.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written.</source>
        <translation>&quot;%1&quot; não pode ser gravado.</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4; %5 could not be downloaded (%6)</source>
        <translation>%1 de %2 fotos de &quot;%3&quot; baixadas em %4; não foi possível baixar %5 (%6)</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4</source>
        <translation>%1 de %2 fotos de &quot;%3&quot; baixadas em %4</translation>
    </message>
</context>
<context>
    <name>CloudCommon</name>
    <message>
        <source>%1 could not be reached. %2</source>
        <translation>Não foi possível acessar %1. %2</translation>
    </message>
    <message>
        <source>%1 refused the request: %2</source>
        <translation>%1 recusou a solicitação: %2</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in; please connect again.</source>
        <translation>%1 não aceita mais o login guardado; conecte-se de novo.</translation>
    </message>
    <message>
        <source>The sign-in cannot listen on 127.0.0.1 port %1: %2</source>
        <translation>O login não pode aguardar a resposta na porta %1 de 127.0.0.1: %2</translation>
    </message>
    <message>
        <source>You can close this page and return to Orvane.</source>
        <translation>Você pode fechar esta página e voltar ao Orvane.</translation>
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
        <translation>Conectando a %1</translation>
    </message>
    <message>
        <source>Listing the %1 albums</source>
        <translation>Listando os álbuns de %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cloud service: the account signed in</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Listing the photos of %1</source>
        <translation>Listando as fotos de %1</translation>
    </message>
    <message>
        <source>Loading the picture</source>
        <translation>Carregando a imagem</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Carregando %1</translation>
    </message>
    <message>
        <source>Loading the %1 feed</source>
        <translation>Carregando o feed de %1</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Álbuns</translation>
    </message>
    <message>
        <source>Opening %1 to choose photos</source>
        <translation>Abrindo %1 para escolher fotos</translation>
    </message>
    <message>
        <source>Waiting for the photos chosen in %1 (choose them in your browser)</source>
        <translation>Aguardando as fotos escolhidas em %1 (escolha-as no navegador)</translation>
    </message>
    <message>
        <source>Chosen in %1</source>
        <translation>Escolhidas em %1</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Enviando para %1</translation>
    </message>
    <message>
        <source>Uploading the album %1 to %2</source>
        <translation>Enviando o álbum %1 para %2</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3; %4 failed</source>
        <translation>%1 fotos de &quot;%2&quot; enviadas para %3; %4 falharam</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3</source>
        <translation>%1 fotos de &quot;%2&quot; enviadas para %3</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Google</source>
        <comment>the name of a cloud service</comment>
        <translation>Google</translation>
    </message>
    <message>
        <source>Connect to Google Photos</source>
        <translation>Conectar ao Google Photos</translation>
    </message>
    <message>
        <source>Upload to Google Photos</source>
        <translation>Enviar para o Google Photos</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Google Photos</source>
        <translation>Enviar a &quot;Foto a enviar&quot; para o Google Photos</translation>
    </message>
    <message>
        <source>Download from Google Photos</source>
        <translation>Baixar do Google Photos</translation>
    </message>
    <message>
        <source>Download Photo or Album from Google Photos</source>
        <translation>Baixar foto ou álbum do Google Photos</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Choose photos in Google Photos</source>
        <translation>Escolher fotos no Google Photos</translation>
    </message>
    <message>
        <source>Choose photos of your Google Photos library in the web browser</source>
        <translation>Escolher fotos da sua biblioteca do Google Photos no navegador</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Google Photos albums</source>
        <translation>Álbuns do Google Photos</translation>
    </message>
    <message>
        <source>Google Photos photos</source>
        <translation>Fotos do Google Photos</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to Google Plus Photos.</source>
        <translation>%1 enviado com sucesso para o Google Plus Photos.</translation>
    </message>
    <message>
        <source>Save Photo from Google Photos</source>
        <translation>Salvar foto do Google Photos</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to Google Photos ?</source>
        <translation>Deseja enviar este álbum de fotos - %1 para o Google Photos?</translation>
    </message>
    <message>
        <source>flickr</source>
        <comment>the name of a cloud service</comment>
        <translation>flickr</translation>
    </message>
    <message>
        <source>Connect to flickr</source>
        <translation>Conectar ao flickr</translation>
    </message>
    <message>
        <source>Upload to flickr</source>
        <translation>Enviar para o flickr</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to the selected set</source>
        <translation>Enviar a &quot;Foto a enviar&quot; para o conjunto selecionado</translation>
    </message>
    <message>
        <source>Download from flickr</source>
        <translation>Baixar do flickr</translation>
    </message>
    <message>
        <source>Download Photo or Set from flickr</source>
        <translation>Baixar foto ou conjunto do flickr</translation>
    </message>
    <message>
        <source>Flickr albums</source>
        <translation>Álbuns do Flickr</translation>
    </message>
    <message>
        <source>Flickr photos</source>
        <translation>Fotos do Flickr</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>a flickr photo set</comment>
        <translation>Conjunto</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to flickr.</source>
        <translation>%1 enviado com sucesso para o flickr.</translation>
    </message>
    <message>
        <source>Save Photo from Social Network</source>
        <translation>Salvar foto da rede social</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to flickr Photos ?</source>
        <translation>Deseja enviar este álbum de fotos - %1 para o flickr?</translation>
    </message>
    <message>
        <source>Facebook</source>
        <comment>the name of a cloud service</comment>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Connect to Facebook</source>
        <translation>Conectar ao Facebook</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Enviar para o Facebook</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Facebook</source>
        <translation>Enviar a &quot;Foto a enviar&quot; para o Facebook</translation>
    </message>
    <message>
        <source>Download from Facebook</source>
        <translation>Baixar do Facebook</translation>
    </message>
    <message>
        <source>Download Photo or Album from Facebook</source>
        <translation>Baixar foto ou álbum do Facebook</translation>
    </message>
    <message>
        <source>Load Feed</source>
        <translation>Carregar feed</translation>
    </message>
    <message>
        <source>Facebook feed or albums</source>
        <translation>Feed ou álbuns do Facebook</translation>
    </message>
    <message>
        <source>Show the Feed or the Albums</source>
        <translation>Mostrar o feed ou os álbuns</translation>
    </message>
    <message>
        <source>Facebook albums</source>
        <translation>Álbuns do Facebook</translation>
    </message>
    <message>
        <source>Facebook photos</source>
        <translation>Fotos do Facebook</translation>
    </message>
    <message>
        <source>Facebook feed</source>
        <translation>Feed do Facebook</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>Curtidas</translation>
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
        <translation>%1 enviado com sucesso para o Facebook.</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to FaceBook Photo Album ?</source>
        <translation>Deseja enviar este álbum de fotos - %1 para um álbum do Facebook?</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Connect to Dropbox</source>
        <translation>Conectar ao Dropbox</translation>
    </message>
    <message>
        <source>Connect to DropBox</source>
        <translation>Conectar ao Dropbox</translation>
    </message>
    <message>
        <source>Upload to Dropbox</source>
        <translation>Enviar para o Dropbox</translation>
    </message>
    <message>
        <source>Upload Files to the selected folder</source>
        <translation>Enviar arquivos para a pasta selecionada</translation>
    </message>
    <message>
        <source>Download from Dropbox</source>
        <translation>Baixar do Dropbox</translation>
    </message>
    <message>
        <source>Download the selected File</source>
        <translation>Baixar o arquivo selecionado</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>New Dropbox folder</source>
        <translation>Nova pasta do Dropbox</translation>
    </message>
    <message>
        <source>Create a new Folder</source>
        <translation>Criar uma nova pasta</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Stop waiting for the sign-in</source>
        <translation>Parar de aguardar o login</translation>
    </message>
    <message>
        <source>%1 Another program may be using it; close it and connect again.</source>
        <comment>%1: why the port cannot be opened</comment>
        <translation>%1 Outro programa pode estar usando a porta; feche-o e conecte-se de novo.</translation>
    </message>
    <message>
        <source>Starting the %1 sign-in</source>
        <translation>Iniciando o login no %1</translation>
    </message>
    <message>
        <source>Sign in to %1 in your web browser and allow Orvane to use your photos. This window closes when %1 answers.

If no browser page opened, open this address:
%2</source>
        <translation>Entre no %1 pelo navegador e permita que o Orvane use suas fotos. Esta janela se fecha quando o %1 responder.

Se nenhuma página abriu no navegador, abra este endereço:
%2</translation>
    </message>
    <message>
        <source>The sign-in to %1 was declined; Orvane was not allowed to use the account.</source>
        <translation>O login no %1 foi recusado; o Orvane não recebeu permissão para usar a conta.</translation>
    </message>
    <message>
        <source>The sign-in to %1 was not completed; please connect again.</source>
        <translation>O login no %1 não foi concluído; conecte-se de novo.</translation>
    </message>
    <message>
        <source>Signing in to %1</source>
        <translation>Entrando no %1</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>cannot start the AVIF decoder</source>
        <translation>não é possível iniciar o decodificador AVIF</translation>
    </message>
    <message>
        <source>the picture is too large (%1)</source>
        <translation>a imagem é grande demais (%1)</translation>
    </message>
    <message>
        <source>not a readable AVIF picture</source>
        <translation>não é uma imagem AVIF legível</translation>
    </message>
    <message>
        <source>not a readable AVIF picture (%1%2)</source>
        <translation>não é uma imagem AVIF legível (%1%2)</translation>
    </message>
    <message>
        <source>the AVIF picture is damaged (%1)</source>
        <translation>a imagem AVIF está danificada (%1)</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>memória insuficiente para a imagem</translation>
    </message>
    <message>
        <source>the AVIF picture cannot be converted (%1)</source>
        <translation>a imagem AVIF não pode ser convertida (%1)</translation>
    </message>
    <message>
        <source>cannot start the AVIF encoder</source>
        <translation>não é possível iniciar o codificador AVIF</translation>
    </message>
    <message>
        <source>the AVIF encoder failed (%1)</source>
        <translation>o codificador AVIF falhou (%1)</translation>
    </message>
    <message>
        <source>camera RAW pictures cannot be written: save the picture as JPEG, PNG, TIFF or another picture format</source>
        <translation>imagens RAW de câmera não podem ser gravadas: salve a imagem como JPEG, PNG, TIFF ou outro formato de imagem</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>não é possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>no decoder for this format</source>
        <translation>não há decodificador para este formato</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>not a known picture format</source>
        <translation>não é um formato de imagem conhecido</translation>
    </message>
    <message>
        <source>empty thumbnail box</source>
        <translation>caixa de miniatura vazia</translation>
    </message>
    <message>
        <source>not a readable picture</source>
        <translation>não é uma imagem legível</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>não há imagem para gravar</translation>
    </message>
    <message>
        <source>no codec writes this format</source>
        <translation>nenhum codec grava este formato</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>o nome do arquivo não tem extensão</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>nenhum codec grava a extensão %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>não é possível gravar %1</translation>
    </message>
    <message>
        <source>damaged: only part could be read</source>
        <translation>danificado: só parte pôde ser lida</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>a leitura foi cancelada</translation>
    </message>
    <message>
        <source>the picture could not be decoded</source>
        <translation>não foi possível decodificar a imagem</translation>
    </message>
    <message>
        <source>the picture is damaged: nothing of it could be read</source>
        <translation>a imagem está danificada: nada dela pôde ser lido</translation>
    </message>
    <message>
        <source>cannot start the HEIF decoder</source>
        <translation>não é possível iniciar o decodificador HEIF</translation>
    </message>
    <message>
        <source>not a readable HEIF picture (%1)</source>
        <translation>não é uma imagem HEIF legível (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (%1)</source>
        <translation>a imagem HEIF está danificada (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged</source>
        <translation>a imagem HEIF está danificada</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (a tile of its grid cannot be read)</source>
        <translation>a imagem HEIF está danificada (um bloco da grade não pode ser lido)</translation>
    </message>
    <message>
        <source>no HEIC encoder is installed (%1)</source>
        <translation>nenhum codificador HEIC está instalado (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder failed (%1)</source>
        <translation>o codificador HEIC falhou (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder cannot hold a picture of %1 x %2 pixels: choose another format</source>
        <translation>o codificador HEIC não comporta uma imagem de %1 x %2 pixels: escolha outro formato</translation>
    </message>
    <message>
        <source>not a readable JPEG 2000 picture</source>
        <translation>não é uma imagem JPEG 2000 legível</translation>
    </message>
    <message>
        <source>not a JPEG 2000 picture</source>
        <translation>não é uma imagem JPEG 2000</translation>
    </message>
    <message>
        <source>cannot start the JPEG 2000 decoder</source>
        <translation>não é possível iniciar o decodificador JPEG 2000</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 in %3 components)</source>
        <translation>a imagem é grande demais (%1 x %2 em %3 componentes)</translation>
    </message>
    <message>
        <source>unsupported JPEG 2000 component layout</source>
        <translation>disposição de componentes JPEG 2000 sem suporte</translation>
    </message>
    <message>
        <source>the JPEG 2000 data is damaged</source>
        <translation>os dados JPEG 2000 estão danificados</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG 2000 picture</source>
        <translation>memória insuficiente para a imagem JPEG 2000</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000</source>
        <translation>não é possível gravar JPEG 2000</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000: %1</source>
        <translation>não é possível gravar JPEG 2000: %1</translation>
    </message>
    <message>
        <source>not a readable JPEG picture: %1</source>
        <translation>não é uma imagem JPEG legível: %1</translation>
    </message>
    <message>
        <source>cannot read the file again</source>
        <translation>não é possível ler o arquivo de novo</translation>
    </message>
    <message>
        <source>not a readable JPEG XL picture</source>
        <translation>não é uma imagem JPEG XL legível</translation>
    </message>
    <message>
        <source>cannot start the JPEG XL decoder</source>
        <translation>não é possível iniciar o decodificador JPEG XL</translation>
    </message>
    <message>
        <source>the JPEG XL picture is damaged</source>
        <translation>a imagem JPEG XL está danificada</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed (%1)</source>
        <translation>o codificador JPEG XL falhou (%1)</translation>
    </message>
    <message>
        <source>not a JPEG XR picture</source>
        <translation>não é uma imagem JPEG XR</translation>
    </message>
    <message>
        <source>cannot start the JPEG XR decoder</source>
        <translation>não é possível iniciar o decodificador JPEG XR</translation>
    </message>
    <message>
        <source>not a readable JPEG XR picture</source>
        <translation>não é uma imagem JPEG XR legível</translation>
    </message>
    <message>
        <source>unsupported JPEG XR pixel format</source>
        <translation>formato de pixel JPEG XR sem suporte</translation>
    </message>
    <message>
        <source>the JPEG XR data is damaged or uses an unsupported pixel format</source>
        <translation>os dados JPEG XR estão danificados ou usam um formato de pixel sem suporte</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG XR picture</source>
        <translation>memória insuficiente para a imagem JPEG XR</translation>
    </message>
    <message>
        <source>cannot write JPEG XR</source>
        <translation>não é possível gravar JPEG XR</translation>
    </message>
    <message>
        <source>no ImageMagick decoder for this format</source>
        <translation>não há decodificador do ImageMagick para este formato</translation>
    </message>
    <message>
        <source>not a readable %1 picture: %2</source>
        <translation>não é uma imagem %1 legível: %2</translation>
    </message>
    <message>
        <source>the picture is too large for ImageMagick on this system (%1 x %2; its policy allows at most %3 x %4 and %5 megapixels)</source>
        <translation>a imagem é grande demais para o ImageMagick neste sistema (%1 x %2; a política permite no máximo %3 x %4 e %5 megapixels)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>this build cannot read or write %1 pictures</source>
        <translation>esta versão não lê nem grava imagens %1</translation>
    </message>
    <message>
        <source>cannot read or write %1 pictures: the module %2</source>
        <translation>não é possível ler nem gravar imagens %1: o módulo %2</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>a imagem não tem tamanho</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2; at most %3 x %4 and %5 megapixels)</source>
        <translation>a imagem é grande demais (%1 x %2; no máximo %3 x %4 e %5 megapixels)</translation>
    </message>
    <message>
        <source>not a readable PNG picture</source>
        <translation>não é uma imagem PNG legível</translation>
    </message>
    <message>
        <source>no Qt decoder for this format</source>
        <translation>não há decodificador do Qt para este formato</translation>
    </message>
    <message>
        <source>not a %1 picture</source>
        <translation>não é uma imagem %1</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture</source>
        <translation>não é uma imagem RAW de câmera legível</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture (%1)</source>
        <translation>não é uma imagem RAW de câmera legível (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture is damaged (%1)</source>
        <translation>a imagem RAW de câmera está danificada (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture cannot be developed (%1)</source>
        <translation>a imagem RAW de câmera não pode ser revelada (%1)</translation>
    </message>
    <message>
        <source>not a readable WebP picture</source>
        <translation>não é uma imagem WebP legível</translation>
    </message>
    <message>
        <source>cannot start the WebP decoder</source>
        <translation>não é possível iniciar o decodificador WebP</translation>
    </message>
    <message>
        <source>the WebP animation is damaged: its first frame cannot be read</source>
        <translation>a animação WebP está danificada: o primeiro quadro não pode ser lido</translation>
    </message>
    <message>
        <source>the WebP picture is damaged (libwebp error %1)</source>
        <translation>a imagem WebP está danificada (erro %1 da libwebp)</translation>
    </message>
    <message>
        <source>WebP holds at most %1 x %1 pixels: choose another format</source>
        <translation>o WebP comporta no máximo %1 x %1 pixels: escolha outro formato</translation>
    </message>
    <message>
        <source>cannot start the WebP encoder</source>
        <translation>não é possível iniciar o codificador WebP</translation>
    </message>
    <message>
        <source>the WebP encoder failed (libwebp error %1)</source>
        <translation>o codificador WebP falhou (erro %1 da libwebp)</translation>
    </message>
    <message>
        <source>WMF holds pictures up to 32767 pixels a side</source>
        <translation>o WMF comporta imagens de até 32767 pixels por lado</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>More...</source>
        <translation>Mais...</translation>
    </message>
    <message>
        <source>More colours</source>
        <translation>Mais cores</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>ColourLabel</name>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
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
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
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
        <translation>Linha</translation>
    </message>
    <message>
        <source>Line to Draw</source>
        <translation>Linha a desenhar</translation>
    </message>
    <message>
        <source>Line to Draw: drag from start to end</source>
        <translation>Linha a desenhar: arraste do início ao fim</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Rectangle to Draw</source>
        <translation>Retângulo a desenhar</translation>
    </message>
    <message>
        <source>Rectangle to Draw: drag from corner to corner</source>
        <translation>Retângulo a desenhar: arraste de um canto ao outro</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Retângulo arredondado</translation>
    </message>
    <message>
        <source>Ellipse to Draw</source>
        <translation>Elipse a desenhar</translation>
    </message>
    <message>
        <source>Rectangle with rounded corners to Draw: drag from corner to corner</source>
        <translation>Retângulo de cantos arredondados a desenhar: arraste de um canto ao outro</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Circle to Draw</source>
        <translation>Círculo a desenhar</translation>
    </message>
    <message>
        <source>Circle or Ellipse to Draw: drag across it from corner to corner</source>
        <translation>Círculo ou elipse a desenhar: arraste de um canto ao outro</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Arc to Draw</source>
        <translation>Arco a desenhar</translation>
    </message>
    <message>
        <source>Arc to Draw: press at its centre, release where its radii end</source>
        <translation>Arco a desenhar: pressione no centro e solte onde os raios terminam</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Add Dot to Photo</source>
        <translation>Adicionar ponto à foto</translation>
    </message>
    <message>
        <source>Add Dot to Photo: click or drag</source>
        <translation>Adicionar ponto à foto: clique ou arraste</translation>
    </message>
    <message>
        <source>Draw on Photo</source>
        <translation>Desenhar na foto</translation>
    </message>
    <message>
        <source>Activate Draw on Photo</source>
        <translation>Ativar o desenho na foto</translation>
    </message>
    <message>
        <source>Adjust Pen or Brush Size</source>
        <translation>Tamanho da caneta ou do pincel</translation>
    </message>
    <message>
        <source>Pen or Brush Size</source>
        <translation>Tamanho da caneta ou do pincel</translation>
    </message>
    <message>
        <source>Adjust Pen Size</source>
        <translation>Ajustar o tamanho da caneta</translation>
    </message>
    <message>
        <source>Select Pen Color:</source>
        <translation>Cor da caneta:</translation>
    </message>
    <message>
        <source>Arc start angle</source>
        <translation>Ângulo inicial do arco</translation>
    </message>
    <message>
        <source>Where the arc starts, in degrees</source>
        <translation>Onde o arco começa, em graus</translation>
    </message>
    <message>
        <source>Arc sweep angle</source>
        <translation>Ângulo de abertura do arco</translation>
    </message>
    <message>
        <source>How far the arc turns, in degrees</source>
        <translation>Quanto o arco gira, em graus</translation>
    </message>
    <message>
        <source>Fill Rectangle or Circle</source>
        <translation>Preencher retângulo ou círculo</translation>
    </message>
    <message>
        <source>Fill Circle or Box with Pen Color</source>
        <translation>Preencher círculo ou retângulo com a cor da caneta</translation>
    </message>
    <message>
        <source>Edit Image or Photo - Double Click or Right Click</source>
        <translation>Editar imagem ou foto - clique duas vezes ou clique com o botão direito</translation>
    </message>
    <message>
        <source>Pen width %1</source>
        <translation>Largura da caneta %1</translation>
    </message>
</context>
<context>
    <name>DropboxClient</name>
    <message>
        <source>Dropbox opened no upload session.</source>
        <translation>O Dropbox não abriu nenhuma sessão de envio.</translation>
    </message>
</context>
<context>
    <name>DropboxFiles</name>
    <message>
        <source>Dropbox files</source>
        <translation>Arquivos do Dropbox</translation>
    </message>
    <message>
        <source>Dropbox item details</source>
        <translation>Detalhes do item do Dropbox</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Dropbox transfer progress</source>
        <translation>Progresso da transferência do Dropbox</translation>
    </message>
    <message>
        <source>Dropbox preview</source>
        <translation>Visualização do Dropbox</translation>
    </message>
    <message>
        <source>Listing the Dropbox files</source>
        <translation>Listando os arquivos do Dropbox</translation>
    </message>
    <message>
        <source>Dropbox of %1: %2 MB of %3 MB used</source>
        <translation>Dropbox de %1: %2 MB de %3 MB usados</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Carregando %1</translation>
    </message>
    <message>
        <source>Upload to DropBox</source>
        <translation>Enviar para o Dropbox</translation>
    </message>
    <message>
        <source>Uploading to Dropbox</source>
        <translation>Enviando para o Dropbox</translation>
    </message>
    <message>
        <source>Uploading File - %1</source>
        <translation>Enviando o arquivo - %1</translation>
    </message>
    <message>
        <source>%1 of %2 uploaded</source>
        <translation>%1 de %2 enviados</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Save File from DropBox</source>
        <translation>Salvar arquivo do Dropbox</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Baixando %1</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>File %1 downloaded</source>
        <translation>Arquivo %1 baixado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Name for new folder</source>
        <translation>Nome da nova pasta</translation>
    </message>
    <message>
        <source>Making the folder %1</source>
        <translation>Criando a pasta %1</translation>
    </message>
</context>
<context>
    <name>EditArea</name>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Working picture</source>
        <translation>Imagem de trabalho</translation>
    </message>
    <message>
        <source>Picture the adjustment starts from</source>
        <translation>Imagem da qual o ajuste parte</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Imagem anterior</translation>
    </message>
    <message>
        <source>Stroke snapshot</source>
        <translation>Instantâneo do traço</translation>
    </message>
    <message>
        <source>Divider between the picture and the tools</source>
        <translation>Divisória entre a imagem e as ferramentas</translation>
    </message>
    <message>
        <source>Edit tools</source>
        <translation>Ferramentas de edição</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>sub-tab: changes to the whole picture</comment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>sub-tab</comment>
        <translation>Desenhar</translation>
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
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>the tools move to the left</comment>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Increase Picture Size</source>
        <translation>Aumentar imagem</translation>
    </message>
    <message>
        <source>Decrease Picture Size</source>
        <translation>Diminuir imagem</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>picture shown at its own size</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Esticar</translation>
    </message>
    <message>
        <source>Actual Size (100 %)</source>
        <translation>Tamanho real (100 %)</translation>
    </message>
    <message>
        <source>Fit to the Picture Area</source>
        <translation>Ajustar à área da imagem</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ctrl+1: show the picture at 100 %; Ctrl+0: fit it to the picture area</source>
        <translation>Ctrl+1: mostrar a imagem em 100 %; Ctrl+0: ajustá-la à área da imagem</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. O arquivo não existe.</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Salvar definitivamente as edições na foto</translation>
    </message>
    <message>
        <source>%1 (not saved yet)</source>
        <translation>%1 (ainda não salva)</translation>
    </message>
    <message>
        <source>Captured Picture</source>
        <translation>Imagem capturada</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Open or save a picture before adding it to a photo album.</source>
        <translation>Abra ou salve uma imagem antes de adicioná-la a um álbum de fotos.</translation>
    </message>
    <message>
        <source>Make a photo album on the Organize tab first.</source>
        <translation>Crie primeiro um álbum de fotos na aba Organizar.</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 adicionada a %2</translation>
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
        <translation>Não é possível carregar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: not a picture</source>
        <translation>Não é possível carregar &quot;%1&quot;: não é uma imagem</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot; was cancelled</source>
        <translation>A abertura de &quot;%1&quot; foi cancelada</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>memória insuficiente para a imagem</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Não é possível carregar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>não é uma imagem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>Cancelar a abertura da imagem</translation>
    </message>
    <message>
        <source>Stop reading the picture (Esc)</source>
        <translation>Parar a leitura da imagem (Esc)</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the %1 ?</source>
        <translation>Deseja salvar as alterações em %1?</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the File - %1 ?</source>
        <translation>Deseja salvar as alterações no arquivo - %1?</translation>
    </message>
    <message>
        <source>Save Picture or Create New Picture</source>
        <translation>Salvar a imagem ou criar uma nova imagem</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved. %2</source>
        <translation>&quot;%1&quot; foi salvo. %2</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>%1: on</source>
        <comment>a lamp switched on</comment>
        <translation>%1: ligado</translation>
    </message>
    <message>
        <source>%1: off</source>
        <comment>a lamp switched off</comment>
        <translation>%1: desligado</translation>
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
        <translation>Girar a foto</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Resize Photo</source>
        <translation>Redimensionar a foto</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>FlipPhoto</source>
        <translation>Espelhar a foto</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send Photo to an EMail Address</source>
        <translation>Enviar a foto para um endereço de e-mail</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Move Edit Tools to the other Side</source>
        <translation>Mover as ferramentas de edição para o outro lado</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>Ângulo de rotação</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>New width in pixels</source>
        <translation>Nova largura em pixels</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>New height in pixels</source>
        <translation>Nova altura em pixels</translation>
    </message>
    <message>
        <source>Aspect</source>
        <comment>keep the proportions</comment>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Keep the proportions of the picture</source>
        <translation>Manter as proporções da imagem</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Espelhar na vertical</translation>
    </message>
    <message>
        <source>Off: flip left to right; on: flip top to bottom</source>
        <translation>Desligado: espelha da esquerda para a direita; ligado: de cima para baixo</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>MP4 (H.264 + AAC), plays everywhere</source>
        <translation>MP4 (H.264 + AAC), reproduz em qualquer lugar</translation>
    </message>
    <message>
        <source>WebM (VP9 + Opus), for the web</source>
        <translation>WebM (VP9 + Opus), para a web</translation>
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
        <translation>Salva a apresentação %1 como arquivo de vídeo</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Tamanho do vídeo</translation>
    </message>
    <message>
        <source>Width and height of the video in pixels</source>
        <translation>Largura e altura do vídeo em pixels</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>width x height in pixels</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamanho:</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Frames per second of the video</source>
        <translation>Quadros por segundo do vídeo</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 quadros por segundo</translation>
    </message>
    <message>
        <source>&amp;Frame rate:</source>
        <translation>Taxa de &amp;quadros:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>The video&apos;s file format and codecs</source>
        <translation>O formato de arquivo e os codecs do vídeo</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>0 to 100: higher gives a sharper picture and a larger file</source>
        <translation>0 a 100: quanto maior, mais nítida a imagem e maior o arquivo</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>Qua&amp;lidade:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Where the video is saved</source>
        <translation>Onde o vídeo é salvo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Choose where the video is saved</source>
        <translation>Escolher onde o vídeo é salvo</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome do arquivo:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Progresso da exportação</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Export status</source>
        <translation>Status da exportação</translation>
    </message>
    <message>
        <source>%1 pictures, %2 long.</source>
        <translation>%1 imagens, duração de %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Write the video file</source>
        <translation>Gravar o arquivo de vídeo</translation>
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
        <translation>Parar a exportação; nenhum arquivo fica para trás</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fechar esta janela</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Fec&amp;har</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Arquivos de vídeo</translation>
    </message>
    <message>
        <source>Enter the name of the video file to write.</source>
        <translation>Informe o nome do arquivo de vídeo a gravar.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another place with Browse.</source>
        <translation>A pasta %1 não existe. Escolha outro local com Procurar.</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name.</source>
        <translation>%1 é uma pasta. Informe um nome de arquivo.</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg cannot write this format (it lacks %1). Choose another format.</source>
        <translation>O FFmpeg deste computador não grava este formato (falta %1). Escolha outro formato.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Time left: being worked out</source>
        <translation>Tempo restante: calculando</translation>
    </message>
    <message>
        <source>Writing %1 ...</source>
        <translation>Gravando %1 ...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (%3%)</source>
        <translation>Quadro %1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tempo restante: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <translation>%1 salvo (%2).</translation>
    </message>
    <message>
        <source>Passed over because they cannot be read: %1.</source>
        <translation>Ignoradas porque não podem ser lidas: %1.</translation>
    </message>
    <message>
        <source>Cancelled. No video file was written.</source>
        <translation>Cancelado. Nenhum arquivo de vídeo foi gravado.</translation>
    </message>
    <message>
        <source>The video could not be written: %1</source>
        <translation>Não foi possível gravar o vídeo: %1</translation>
    </message>
</context>
<context>
    <name>FacebookClient</name>
    <message>
        <source>Facebook no longer lets programs upload photos or create albums on your profile. Please upload the photo on facebook.com or in the Facebook app.</source>
        <translation>O Facebook não permite mais que programas enviem fotos ou criem álbuns no seu perfil. Envie a foto pelo facebook.com ou pelo aplicativo do Facebook.</translation>
    </message>
</context>
<context>
    <name>FfmpegVideoWriter</name>
    <message>
        <source>The encoder refused a frame</source>
        <translation>O codificador recusou um quadro</translation>
    </message>
    <message>
        <source>The encoder failed</source>
        <translation>O codificador falhou</translation>
    </message>
    <message>
        <source>The video file cannot be written</source>
        <translation>O arquivo de vídeo não pode ser gravado</translation>
    </message>
    <message>
        <source>This FFmpeg has no %1 encoder</source>
        <translation>Este FFmpeg não tem o codificador %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória esgotada</translation>
    </message>
    <message>
        <source>The %1 encoder cannot start</source>
        <translation>O codificador %1 não consegue iniciar</translation>
    </message>
    <message>
        <source>No colour conversion to the video&apos;s format</source>
        <translation>Não há conversão de cores para o formato do vídeo</translation>
    </message>
    <message>
        <source>The sound encoder takes no sample format we can give</source>
        <translation>O codificador de som não aceita nenhum formato de amostra disponível</translation>
    </message>
    <message>
        <source>The video&apos;s width and height must be even and at least 16</source>
        <translation>A largura e a altura do vídeo devem ser pares e ter no mínimo 16</translation>
    </message>
    <message>
        <source>The frame rate must be 1 to 120</source>
        <translation>A taxa de quadros deve ser de 1 a 120</translation>
    </message>
    <message>
        <source>No %1 writer in this FFmpeg</source>
        <translation>Não há gravador %1 neste FFmpeg</translation>
    </message>
    <message>
        <source>The video file cannot be made</source>
        <translation>O arquivo de vídeo não pode ser criado</translation>
    </message>
    <message>
        <source>The video file cannot be started</source>
        <translation>O arquivo de vídeo não pode ser iniciado</translation>
    </message>
    <message>
        <source>The video is not open</source>
        <translation>O vídeo não está aberto</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>O vídeo não tem trilha de som</translation>
    </message>
    <message>
        <source>The video file cannot be finished</source>
        <translation>O arquivo de vídeo não pode ser finalizado</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>JPEG and JPEG2000 (JPG, JP2 and J2K)</source>
        <translation>JPEG e JPEG2000 (JPG, JP2 e J2K)</translation>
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
        <translation>Ícones e cursores</translation>
    </message>
    <message>
        <source>Portable Network Graphics Format</source>
        <translation>Formato PNG (Portable Network Graphics)</translation>
    </message>
    <message>
        <source>PhotoShop Format (PSD) and TGA</source>
        <translation>Formato do PhotoShop (PSD) e TGA</translation>
    </message>
    <message>
        <source>Microsoft Media Format (WMF)</source>
        <translation>Formato Microsoft Media (WMF)</translation>
    </message>
    <message>
        <source>Graphic Interchange Format (GIF)</source>
        <translation>Formato GIF (Graphic Interchange Format)</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Todos os arquivos de imagem</translation>
    </message>
    <message>
        <source>WebP Format</source>
        <translation>Formato WebP</translation>
    </message>
    <message>
        <source>AVIF, HEIC and JPEG XL</source>
        <translation>AVIF, HEIC e JPEG XL</translation>
    </message>
    <message>
        <source>Camera RAW (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</source>
        <translation>RAW de câmera (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Any date</source>
        <translation>Qualquer data</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Words of the caption, tags, file name, camera or album names; the start of a word is enough</source>
        <translation>Palavras da legenda, etiquetas, nome do arquivo, câmera ou nomes de álbuns; o início de uma palavra basta</translation>
    </message>
    <message>
        <source>Search pictures…</source>
        <translation>Pesquisar…</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Pesquisar em</translation>
    </message>
    <message>
        <source>Narrow the folder shown, or search every picture of the library</source>
        <translation>Restringir a pasta exibida ou pesquisar em todas as imagens da biblioteca</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Esta pasta</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas as imagens</translation>
    </message>
    <message>
        <source>Minimum rating</source>
        <translation>Classificação mínima</translation>
    </message>
    <message>
        <source>Pictures with at least this many stars</source>
        <translation>Imagens com pelo menos esta quantidade de estrelas</translation>
    </message>
    <message>
        <source>Any rating</source>
        <translation>Qualquer nota</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <comment>a number of stars</comment>
        <translation>%1 ou mais</translation>
    </message>
    <message>
        <source>Colour label</source>
        <translation>Rótulo de cor</translation>
    </message>
    <message>
        <source>Pictures with this colour label</source>
        <translation>Imagens com este rótulo de cor</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>Qualquer rótulo</translation>
    </message>
    <message>
        <source>Pick state</source>
        <translation>Escolha</translation>
    </message>
    <message>
        <source>Picked, rejected or unmarked pictures</source>
        <translation>Imagens escolhidas, rejeitadas ou sem marcação</translation>
    </message>
    <message>
        <source>Picked or not</source>
        <translation>Escolhidas ou não</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Escolhidas</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejeitadas</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Sem marcação</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>The tag chosen in the tag tree; click to stop filtering by it</source>
        <translation>A etiqueta escolhida na árvore de etiquetas; clique para deixar de filtrar por ela</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Limpar o filtro</translation>
    </message>
    <message>
        <source>Show the whole folder again</source>
        <translation>Mostrar a pasta inteira de novo</translation>
    </message>
    <message>
        <source>Save as smart album…</source>
        <translation>Salvar pesquisa…</translation>
    </message>
    <message>
        <source>Save as smart album</source>
        <translation>Salvar como álbum inteligente</translation>
    </message>
    <message>
        <source>Keep this search under a name in the Organize tab; it lists what matches each time it is opened</source>
        <translation>Guardar esta pesquisa com um nome na aba Organizar; ela lista o que corresponder sempre que for aberta</translation>
    </message>
    <message>
        <source>Taken from</source>
        <translation>Tiradas a partir de</translation>
    </message>
    <message>
        <source>Taken on or after this day</source>
        <translation>Tiradas neste dia ou depois</translation>
    </message>
    <message>
        <source>Taken until</source>
        <translation>Tiradas até</translation>
    </message>
    <message>
        <source>Taken on or before this day</source>
        <translation>Tiradas neste dia ou antes</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>A part of the camera&apos;s make or model</source>
        <translation>Parte da marca ou do modelo da câmera</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato de arquivo</translation>
    </message>
    <message>
        <source>Pictures of this file format</source>
        <translation>Imagens deste formato de arquivo</translation>
    </message>
    <message>
        <source>Any format</source>
        <translation>Qualquer formato</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Pictures with or without a GPS position</source>
        <translation>Imagens com ou sem posição GPS</translation>
    </message>
    <message>
        <source>With or without position</source>
        <translation>Com ou sem posição</translation>
    </message>
    <message>
        <source>With position</source>
        <translation>Com posição</translation>
    </message>
    <message>
        <source>Without position</source>
        <translation>Sem posição</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Árvore de etiquetas</translation>
    </message>
    <message>
        <source>Show or hide the tag tree</source>
        <translation>Mostrar ou ocultar a árvore de etiquetas</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>Show or hide the timeline</source>
        <translation>Mostrar ou ocultar a linha do tempo</translation>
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
        <translation>Problema na pesquisa</translation>
    </message>
</context>
<context>
    <name>FilterCategory</name>
    <message>
        <source>Transition</source>
        <translation>Transição</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>ColorAdjust</source>
        <translation>Ajuste de cor</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Composição</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Distorção</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Gerador</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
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
        <translation>A imagem a filtrar</translation>
    </message>
    <message>
        <source>The second picture</source>
        <translation>A segunda imagem</translation>
    </message>
    <message>
        <source>How far the transition has gone, in per cent</source>
        <translation>Quanto a transição já avançou, em porcentagem</translation>
    </message>
    <message>
        <source>Centre of the effect</source>
        <translation>Centro do efeito</translation>
    </message>
    <message>
        <source>Width to height ratio of the effect&apos;s circle</source>
        <translation>Proporção entre largura e altura do círculo do efeito</translation>
    </message>
    <message>
        <source>Seed of the random pattern</source>
        <translation>Semente do padrão aleatório</translation>
    </message>
    <message>
        <source>Averages every pixel with its square neighbourhood</source>
        <translation>Faz a média de cada pixel com sua vizinhança quadrada</translation>
    </message>
    <message>
        <source>Size of the box (2 pixels per unit)</source>
        <translation>Tamanho da caixa (2 pixels por unidade)</translation>
    </message>
    <message>
        <source>Smears the picture along a direction, as in a moving camera</source>
        <translation>Borra a imagem em uma direção, como uma câmera em movimento</translation>
    </message>
    <message>
        <source>Direction of the blur in degrees</source>
        <translation>Direção do desfoque em graus</translation>
    </message>
    <message>
        <source>Length of the blur in pixels</source>
        <translation>Comprimento do desfoque em pixels</translation>
    </message>
    <message>
        <source>Soft blur with a bell-shaped falloff</source>
        <translation>Desfoque suave com queda em forma de sino</translation>
    </message>
    <message>
        <source>Radius (standard deviation) in pixels</source>
        <translation>Raio (desvio padrão) em pixels</translation>
    </message>
    <message>
        <source>Zoom blur towards a centre</source>
        <translation>Desfoque de zoom em direção a um centro</translation>
    </message>
    <message>
        <source>Strength of the zoom</source>
        <translation>Intensidade do zoom</translation>
    </message>
    <message>
        <source>Makes one colour transparent</source>
        <translation>Torna uma cor transparente</translation>
    </message>
    <message>
        <source>The colour that becomes transparent</source>
        <translation>A cor que se torna transparente</translation>
    </message>
    <message>
        <source>How far a colour may be from the key</source>
        <translation>Quanto uma cor pode se afastar da cor-chave</translation>
    </message>
    <message>
        <source>Negative of the picture</source>
        <translation>Negativo da imagem</translation>
    </message>
    <message>
        <source>Turns brightness into opacity (of Second when given)</source>
        <translation>Transforma o brilho em opacidade (da segunda imagem, quando houver)</translation>
    </message>
    <message>
        <source>Optional mask picture</source>
        <translation>Imagem de máscara opcional</translation>
    </message>
    <message>
        <source>Grey tones only</source>
        <translation>Somente tons de cinza</translation>
    </message>
    <message>
        <source>Makes the bright parts glow</source>
        <translation>Faz as partes claras brilharem</translation>
    </message>
    <message>
        <source>Strength of the glow</source>
        <translation>Intensidade do brilho</translation>
    </message>
    <message>
        <source>Strength of the picture</source>
        <translation>Intensidade da imagem</translation>
    </message>
    <message>
        <source>Colour saturation of the glow</source>
        <translation>Saturação de cor do brilho</translation>
    </message>
    <message>
        <source>Colour saturation of the picture</source>
        <translation>Saturação de cor da imagem</translation>
    </message>
    <message>
        <source>Brightness and contrast</source>
        <translation>Brilho e contraste</translation>
    </message>
    <message>
        <source>Added brightness</source>
        <translation>Brilho adicionado</translation>
    </message>
    <message>
        <source>Contrast factor (1 = unchanged)</source>
        <translation>Fator de contraste (1 = sem alteração)</translation>
    </message>
    <message>
        <source>Deepens the dark parts</source>
        <translation>Aprofunda as partes escuras</translation>
    </message>
    <message>
        <source>Strength of the gloom</source>
        <translation>Intensidade do escurecimento</translation>
    </message>
    <message>
        <source>Colour saturation of the gloom</source>
        <translation>Saturação de cor do escurecimento</translation>
    </message>
    <message>
        <source>Turns all hues around the colour wheel</source>
        <translation>Gira todos os matizes no círculo cromático</translation>
    </message>
    <message>
        <source>Hue shift (1 = half a turn)</source>
        <translation>Deslocamento de matiz (1 = meia volta)</translation>
    </message>
    <message>
        <source>Draws Target over the picture</source>
        <translation>Desenha o alvo sobre a imagem</translation>
    </message>
    <message>
        <source>Swirl in rings turning in alternate directions</source>
        <translation>Redemoinho em anéis que giram em sentidos alternados</translation>
    </message>
    <message>
        <source>Number of rings</source>
        <translation>Número de anéis</translation>
    </message>
    <message>
        <source>Turn of each ring (radians)</source>
        <translation>Giro de cada anel (radianos)</translation>
    </message>
    <message>
        <source>Horizontal light bands</source>
        <translation>Faixas de luz horizontais</translation>
    </message>
    <message>
        <source>Number of bands over the picture height</source>
        <translation>Número de faixas ao longo da altura da imagem</translation>
    </message>
    <message>
        <source>Contrast of the bands</source>
        <translation>Contraste das faixas</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Radius of the lens in pixels</source>
        <translation>Raio da lente em pixels</translation>
    </message>
    <message>
        <source>Enlargement inside the lens</source>
        <translation>Ampliação dentro da lente</translation>
    </message>
    <message>
        <source>Pulls the picture towards the centre</source>
        <translation>Puxa a imagem em direção ao centro</translation>
    </message>
    <message>
        <source>Radius of the pinch in pixels</source>
        <translation>Raio da compressão em pixels</translation>
    </message>
    <message>
        <source>Strength of the pinch</source>
        <translation>Intensidade da compressão</translation>
    </message>
    <message>
        <source>Rings as on water</source>
        <translation>Anéis como na água</translation>
    </message>
    <message>
        <source>Height of the ripples in pixels</source>
        <translation>Altura das ondulações em pixels</translation>
    </message>
    <message>
        <source>Ripples per 100 pixels</source>
        <translation>Ondulações a cada 100 pixels</translation>
    </message>
    <message>
        <source>Shift of the ripples</source>
        <translation>Deslocamento das ondulações</translation>
    </message>
    <message>
        <source>Magnifying glass with a soft rim</source>
        <translation>Lupa com borda suave</translation>
    </message>
    <message>
        <source>Radius of the full enlargement in pixels</source>
        <translation>Raio da ampliação total em pixels</translation>
    </message>
    <message>
        <source>Radius where the lens ends in pixels</source>
        <translation>Raio onde a lente termina, em pixels</translation>
    </message>
    <message>
        <source>Whirls the picture around a centre</source>
        <translation>Faz a imagem girar em redemoinho em torno de um centro</translation>
    </message>
    <message>
        <source>Turn at the centre (radians)</source>
        <translation>Giro no centro (radianos)</translation>
    </message>
    <message>
        <source>Waves across the picture</source>
        <translation>Ondas pela imagem</translation>
    </message>
    <message>
        <source>Phase of the waves</source>
        <translation>Fase das ondas</translation>
    </message>
    <message>
        <source>Length of a wave in pixels</source>
        <translation>Comprimento de uma onda em pixels</translation>
    </message>
    <message>
        <source>Bends the left and right sides along two curves</source>
        <translation>Curva os lados esquerdo e direito ao longo de duas curvas</translation>
    </message>
    <message>
        <source>Top end of the left curve</source>
        <translation>Ponta superior da curva esquerda</translation>
    </message>
    <message>
        <source>First control of the left curve</source>
        <translation>Primeiro controle da curva esquerda</translation>
    </message>
    <message>
        <source>Second control of the left curve</source>
        <translation>Segundo controle da curva esquerda</translation>
    </message>
    <message>
        <source>Bottom end of the left curve</source>
        <translation>Ponta inferior da curva esquerda</translation>
    </message>
    <message>
        <source>Top end of the right curve</source>
        <translation>Ponta superior da curva direita</translation>
    </message>
    <message>
        <source>First control of the right curve</source>
        <translation>Primeiro controle da curva direita</translation>
    </message>
    <message>
        <source>Second control of the right curve</source>
        <translation>Segundo controle da curva direita</translation>
    </message>
    <message>
        <source>Bottom end of the right curve</source>
        <translation>Ponta inferior da curva direita</translation>
    </message>
    <message>
        <source>Fills the picture with a colour</source>
        <translation>Preenche a imagem com uma cor</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Cor de preenchimento</translation>
    </message>
    <message>
        <source>Paints the picture&apos;s shape in one colour, keeping its transparency</source>
        <translation>Pinta o contorno da imagem com uma só cor, mantendo a transparência</translation>
    </message>
    <message>
        <source>Turns and scales the picture about a centre</source>
        <translation>Gira e redimensiona a imagem em torno de um centro</translation>
    </message>
    <message>
        <source>Turn in degrees (clockwise)</source>
        <translation>Giro em graus (sentido horário)</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Fator de escala</translation>
    </message>
    <message>
        <source>Cuts out a rectangle</source>
        <translation>Recorta um retângulo</translation>
    </message>
    <message>
        <source>Top left corner of the cut-out</source>
        <translation>Canto superior esquerdo do recorte</translation>
    </message>
    <message>
        <source>Bottom right corner</source>
        <translation>Canto inferior direito</translation>
    </message>
    <message>
        <source>Moves the picture&apos;s corners</source>
        <translation>Move os cantos da imagem</translation>
    </message>
    <message>
        <source>Where the top left corner goes</source>
        <translation>Para onde vai o canto superior esquerdo</translation>
    </message>
    <message>
        <source>Where the top right corner goes</source>
        <translation>Para onde vai o canto superior direito</translation>
    </message>
    <message>
        <source>Where the bottom right corner goes</source>
        <translation>Para onde vai o canto inferior direito</translation>
    </message>
    <message>
        <source>Where the bottom left corner goes</source>
        <translation>Para onde vai o canto inferior esquerdo</translation>
    </message>
    <message>
        <source>Relief in grey</source>
        <translation>Relevo em cinza</translation>
    </message>
    <message>
        <source>Depth of the relief</source>
        <translation>Profundidade do relevo</translation>
    </message>
    <message>
        <source>Distance of the relief in pixels</source>
        <translation>Distância do relevo em pixels</translation>
    </message>
    <message>
        <source>Coloured glow around the picture&apos;s shape</source>
        <translation>Brilho colorido em torno do contorno da imagem</translation>
    </message>
    <message>
        <source>Size of the glow in pixels</source>
        <translation>Tamanho do brilho em pixels</translation>
    </message>
    <message>
        <source>Colour of the glow</source>
        <translation>Cor do brilho</translation>
    </message>
    <message>
        <source>Coloured glow inside the picture&apos;s edges</source>
        <translation>Brilho colorido dentro das bordas da imagem</translation>
    </message>
    <message>
        <source>Pencil drawing on white paper</source>
        <translation>Desenho a lápis em papel branco</translation>
    </message>
    <message>
        <source>Width of the strokes in pixels</source>
        <translation>Largura dos traços em pixels</translation>
    </message>
    <message>
        <source>Coloured pencil drawing</source>
        <translation>Desenho a lápis de cor</translation>
    </message>
    <message>
        <source>Large square pixels</source>
        <translation>Pixels quadrados grandes</translation>
    </message>
    <message>
        <source>Number of blocks across the picture</source>
        <translation>Número de blocos ao longo da imagem</translation>
    </message>
    <message>
        <source>Mirror image below the picture</source>
        <translation>Imagem espelhada abaixo da imagem</translation>
    </message>
    <message>
        <source>Opacity of the reflection</source>
        <translation>Opacidade do reflexo</translation>
    </message>
    <message>
        <source>Height of the reflection</source>
        <translation>Altura do reflexo</translation>
    </message>
    <message>
        <source>Old brown photograph</source>
        <translation>Fotografia antiga em tom sépia</translation>
    </message>
    <message>
        <source>Strength of the tint</source>
        <translation>Intensidade do tom</translation>
    </message>
    <message>
        <source>Crisper edges</source>
        <translation>Bordas mais nítidas</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Cartoon with flat colours and outlines</source>
        <translation>Desenho animado com cores chapadas e contornos</translation>
    </message>
    <message>
        <source>Number of tones per colour</source>
        <translation>Número de tons por cor</translation>
    </message>
    <message>
        <source>Repeats the picture in tiles</source>
        <translation>Repete a imagem em mosaico</translation>
    </message>
    <message>
        <source>Tiles from top to bottom</source>
        <translation>Blocos de cima para baixo</translation>
    </message>
    <message>
        <source>Tiles from left to right</source>
        <translation>Blocos da esquerda para a direita</translation>
    </message>
    <message>
        <source>Shift of every other row of tiles</source>
        <translation>Deslocamento de cada segunda fileira de blocos</translation>
    </message>
    <message>
        <source>Shift of every other column of tiles</source>
        <translation>Deslocamento de cada segunda coluna de blocos</translation>
    </message>
    <message>
        <source>Rings of swirl carry one picture into the other</source>
        <translation>Anéis em redemoinho levam uma imagem à outra</translation>
    </message>
    <message>
        <source>Turn of the rings</source>
        <translation>Giro dos anéis</translation>
    </message>
    <message>
        <source>Venetian blinds close over the first picture</source>
        <translation>Persianas se fecham sobre a primeira imagem</translation>
    </message>
    <message>
        <source>Number of blinds</source>
        <translation>Número de lâminas</translation>
    </message>
    <message>
        <source>The new picture runs down from the top</source>
        <translation>A nova imagem escorre de cima para baixo</translation>
    </message>
    <message>
        <source>Blurs out and back in</source>
        <translation>Desfoca e volta a focar</translation>
    </message>
    <message>
        <source>Blur at the middle of the way</source>
        <translation>Desfoque no meio do caminho</translation>
    </message>
    <message>
        <source>Over-exposes to white and back</source>
        <translation>Superexpõe até o branco e volta</translation>
    </message>
    <message>
        <source>A growing circle reveals the new picture</source>
        <translation>Um círculo crescente revela a nova imagem</translation>
    </message>
    <message>
        <source>Softness of the circle&apos;s rim</source>
        <translation>Suavidade da borda do círculo</translation>
    </message>
    <message>
        <source>How fast the circle grows (1 = covers at the end)</source>
        <translation>Velocidade com que o círculo cresce (1 = cobre tudo no final)</translation>
    </message>
    <message>
        <source>Crumples the picture like paper</source>
        <translation>Amassa a imagem como papel</translation>
    </message>
    <message>
        <source>Depth of the creases</source>
        <translation>Profundidade dos vincos</translation>
    </message>
    <message>
        <source>Pixel by pixel</source>
        <translation>Pixel a pixel</translation>
    </message>
    <message>
        <source>The picture falls away in strips</source>
        <translation>A imagem cai em tiras</translation>
    </message>
    <message>
        <source>Cross-fade</source>
        <translation>Fusão cruzada</translation>
    </message>
    <message>
        <source>A soft line sweeps across</source>
        <translation>Uma linha suave passa pela imagem</translation>
    </message>
    <message>
        <source>Where the line starts</source>
        <translation>Onde a linha começa</translation>
    </message>
    <message>
        <source>Where the line moves to</source>
        <translation>Para onde a linha se move</translation>
    </message>
    <message>
        <source>Tilt of the line (1 = 45 degrees)</source>
        <translation>Inclinação da linha (1 = 45 graus)</translation>
    </message>
    <message>
        <source>Softness of the line</source>
        <translation>Suavidade da linha</translation>
    </message>
    <message>
        <source>Zooms into the centre</source>
        <translation>Aproxima em direção ao centro</translation>
    </message>
    <message>
        <source>Blocks grow and shrink again</source>
        <translation>Blocos crescem e encolhem de novo</translation>
    </message>
    <message>
        <source>Ripples spread from the centre</source>
        <translation>Ondulações se espalham a partir do centro</translation>
    </message>
    <message>
        <source>Height of the ripples</source>
        <translation>Altura das ondulações</translation>
    </message>
    <message>
        <source>Crumples and turns</source>
        <translation>Amassa e gira</translation>
    </message>
    <message>
        <source>Colours flare up and settle</source>
        <translation>As cores se acendem e se acalmam</translation>
    </message>
    <message>
        <source>A growing diamond reveals the new picture</source>
        <translation>Um losango crescente revela a nova imagem</translation>
    </message>
    <message>
        <source>Softness of the rim</source>
        <translation>Suavidade da borda</translation>
    </message>
    <message>
        <source>The new picture pushes the old one out</source>
        <translation>A nova imagem empurra a antiga para fora</translation>
    </message>
    <message>
        <source>Direction of the slide as a vector (x, y)</source>
        <translation>Direção do deslizamento como vetor (x, y)</translation>
    </message>
    <message>
        <source>Turns the page from a corner</source>
        <translation>Vira a página a partir de um canto</translation>
    </message>
    <message>
        <source>Where the corner is pulled to</source>
        <translation>Para onde o canto é puxado</translation>
    </message>
    <message>
        <source>The corner that turns</source>
        <translation>O canto que vira</translation>
    </message>
    <message>
        <source>Depth of the page&apos;s shadow</source>
        <translation>Profundidade da sombra da página</translation>
    </message>
    <message>
        <source>Whirls from one picture into the other</source>
        <translation>Gira em redemoinho de uma imagem para a outra</translation>
    </message>
    <message>
        <source>Turn at the middle of the way</source>
        <translation>Giro no meio do caminho</translation>
    </message>
    <message>
        <source>Melts through a water surface</source>
        <translation>Derrete através de uma superfície de água</translation>
    </message>
    <message>
        <source>Height of the waves</source>
        <translation>Altura das ondas</translation>
    </message>
    <message>
        <source>Waves carry the new picture in</source>
        <translation>Ondas trazem a nova imagem</translation>
    </message>
    <message>
        <source>The picture wobbles into the next</source>
        <translation>A imagem balança até virar a próxima</translation>
    </message>
    <message>
        <source>Optional picture on the back of the page</source>
        <translation>Imagem opcional no verso da página</translation>
    </message>
</context>
<context>
    <name>FilterName</name>
    <message>
        <source>BoxBlur</source>
        <translation>Desfoque de caixa</translation>
    </message>
    <message>
        <source>DirectionalBlur</source>
        <translation>Desfoque direcional</translation>
    </message>
    <message>
        <source>GaussianBlur</source>
        <translation>Desfoque gaussiano</translation>
    </message>
    <message>
        <source>RadialBlur</source>
        <translation>Desfoque radial</translation>
    </message>
    <message>
        <source>ColorKeyAlpha</source>
        <translation>Transparência por cor</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>MaskToAlpha</source>
        <translation>Máscara para transparência</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monocromático</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>Brilho difuso</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Gloom</source>
        <translation>Sombrio</translation>
    </message>
    <message>
        <source>HueAdjust</source>
        <translation>Ajuste de matiz</translation>
    </message>
    <message>
        <source>NormalBlend</source>
        <translation>Mistura normal</translation>
    </message>
    <message>
        <source>BandedSwirl</source>
        <translation>Redemoinho em faixas</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Faixas</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulação</translation>
    </message>
    <message>
        <source>SmoothMagnify</source>
        <translation>Lupa suave</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Redemoinho</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Curvar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>FillRGB</source>
        <translation>Preencher RGB</translation>
    </message>
    <message>
        <source>AffineTransform</source>
        <translation>Transformação afim</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>PerspectiveTransform</source>
        <translation>Transformação de perspectiva</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Relevo</translation>
    </message>
    <message>
        <source>GlowFilter</source>
        <translation>Brilho externo</translation>
    </message>
    <message>
        <source>InnerGlowFilter</source>
        <translation>Brilho interno</translation>
    </message>
    <message>
        <source>PaperSketch</source>
        <translation>Esboço em papel</translation>
    </message>
    <message>
        <source>PencilStroke</source>
        <translation>Traço de lápis</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelizar</translation>
    </message>
    <message>
        <source>ReflectionFilter</source>
        <translation>Reflexo</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>Desenho animado</translation>
    </message>
    <message>
        <source>Tiler</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>BandedSwirlTransition</source>
        <translation>Redemoinho com faixas</translation>
    </message>
    <message>
        <source>BlindTransition</source>
        <translation>Persianas</translation>
    </message>
    <message>
        <source>BloodTransition</source>
        <translation>Escorrer</translation>
    </message>
    <message>
        <source>BlurTransition</source>
        <translation>Desfocar</translation>
    </message>
    <message>
        <source>BrightTransition</source>
        <translation>Clarão</translation>
    </message>
    <message>
        <source>CircleTransition</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>CrumpleTransition</source>
        <translation>Amassar</translation>
    </message>
    <message>
        <source>DissolveTransition</source>
        <translation>Dissolver</translation>
    </message>
    <message>
        <source>DropTransition</source>
        <translation>Queda</translation>
    </message>
    <message>
        <source>FadeTransition</source>
        <translation>Esmaecer</translation>
    </message>
    <message>
        <source>LineTransition</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>MagnifyTransition</source>
        <translation>Aproximar</translation>
    </message>
    <message>
        <source>PixelateTransition</source>
        <translation>Pixelização</translation>
    </message>
    <message>
        <source>RippleTransition</source>
        <translation>Ondulações</translation>
    </message>
    <message>
        <source>RotateCrumpleTransition</source>
        <translation>Amassar e girar</translation>
    </message>
    <message>
        <source>SaturateTransition</source>
        <translation>Saturar</translation>
    </message>
    <message>
        <source>ShapeTransition</source>
        <translation>Losango</translation>
    </message>
    <message>
        <source>SlideTransition</source>
        <translation>Deslizar</translation>
    </message>
    <message>
        <source>SwipeTransition</source>
        <translation>Virar página</translation>
    </message>
    <message>
        <source>SwirlTransition</source>
        <translation>Rodopiar</translation>
    </message>
    <message>
        <source>WaterTransition</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>WaveTransition</source>
        <translation>Ondas</translation>
    </message>
    <message>
        <source>WiggleTransition</source>
        <translation>Balançar</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Filter categories</source>
        <translation>Categorias de filtro</translation>
    </message>
    <message>
        <source>Select Filter Category</source>
        <translation>Selecionar categoria de filtro</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Select Filter</source>
        <translation>Selecionar filtro</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Configurações do filtro</translation>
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
        <translation>Alvo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>AspectRatio</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>RandomSeed</source>
        <translation>Semente aleatória</translation>
    </message>
    <message>
        <source>BlurAmount</source>
        <translation>Quantidade de desfoque</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>ColorKey</source>
        <translation>Cor-chave</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segunda imagem</translation>
    </message>
    <message>
        <source>BloomIntensity</source>
        <translation>Intensidade do brilho</translation>
    </message>
    <message>
        <source>BaseIntensity</source>
        <translation>Intensidade da base</translation>
    </message>
    <message>
        <source>BloomSaturation</source>
        <translation>Saturação do brilho</translation>
    </message>
    <message>
        <source>BaseSaturation</source>
        <translation>Saturação da base</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>GloomIntensity</source>
        <translation>Intensidade sombria</translation>
    </message>
    <message>
        <source>GloomSaturation</source>
        <translation>Saturação sombria</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Faixas</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>BandDensity</source>
        <translation>Densidade das faixas</translation>
    </message>
    <message>
        <source>BandIntensity</source>
        <translation>Intensidade das faixas</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>InnerRadius</source>
        <translation>Raio interno</translation>
    </message>
    <message>
        <source>OuterRadius</source>
        <translation>Raio externo</translation>
    </message>
    <message>
        <source>SpiralStrength</source>
        <translation>Força da espiral</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>WaveSize</source>
        <translation>Tamanho da onda</translation>
    </message>
    <message>
        <source>LeftStart</source>
        <translation>Início esquerdo</translation>
    </message>
    <message>
        <source>LeftControl1</source>
        <translation>Controle esquerdo 1</translation>
    </message>
    <message>
        <source>LeftControl2</source>
        <translation>Controle esquerdo 2</translation>
    </message>
    <message>
        <source>LeftEnd</source>
        <translation>Fim esquerdo</translation>
    </message>
    <message>
        <source>RightStart</source>
        <translation>Início direito</translation>
    </message>
    <message>
        <source>RightControl1</source>
        <translation>Controle direito 1</translation>
    </message>
    <message>
        <source>RightControl2</source>
        <translation>Controle direito 2</translation>
    </message>
    <message>
        <source>RightEnd</source>
        <translation>Fim direito</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>LeftTop</source>
        <translation>Esquerda superior</translation>
    </message>
    <message>
        <source>RightBottom</source>
        <translation>Direita inferior</translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>brushSize</source>
        <translation>Tamanho do pincel</translation>
    </message>
    <message>
        <source>BlockCount</source>
        <translation>Número de blocos</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Níveis</translation>
    </message>
    <message>
        <source>VerticalTileCount</source>
        <translation>Blocos na vertical</translation>
    </message>
    <message>
        <source>HorizontalTileCount</source>
        <translation>Blocos na horizontal</translation>
    </message>
    <message>
        <source>HorizontalOffset</source>
        <translation>Deslocamento horizontal</translation>
    </message>
    <message>
        <source>VerticalOffset</source>
        <translation>Deslocamento vertical</translation>
    </message>
    <message>
        <source>NumberOfBlinds</source>
        <translation>Número de persianas</translation>
    </message>
    <message>
        <source>FuzzyAmount</source>
        <translation>Suavidade</translation>
    </message>
    <message>
        <source>CircleSize</source>
        <translation>Tamanho do círculo</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>SlideAmount</source>
        <translation>Deslizamento</translation>
    </message>
    <message>
        <source>MousePoint</source>
        <translation>Ponto do mouse</translation>
    </message>
    <message>
        <source>CornerPoint</source>
        <translation>Ponto do canto</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Profundidade</translation>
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
        <translation>O flickr não iniciou o login.</translation>
    </message>
    <message>
        <source>flickr did not accept the sign-in.</source>
        <translation>O flickr não aceitou o login.</translation>
    </message>
    <message>
        <source>flickr gave no access token.</source>
        <translation>O flickr não forneceu um token de acesso.</translation>
    </message>
    <message>
        <source>Not signed in to flickr.</source>
        <translation>Você não está conectado ao flickr.</translation>
    </message>
    <message>
        <source>flickr refused the request: %1</source>
        <translation>O flickr recusou a solicitação: %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nenhum motivo informado</translation>
    </message>
    <message>
        <source>flickr has no picture for photo %1.</source>
        <translation>O flickr não tem imagem para a foto %1.</translation>
    </message>
    <message>
        <source>flickr refused the upload: %1</source>
        <translation>O flickr recusou o envio: %1</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>No camera was found on this computer. Connect a camera (or allow this program to use it) and open the Camera window again.</source>
        <translation>Nenhuma câmera foi encontrada neste computador. Conecte uma câmera (ou permita que este programa a use) e abra a janela Câmera de novo.</translation>
    </message>
</context>
<context>
    <name>GooglePhotosClient</name>
    <message>
        <source>Google Photos gave no upload token.</source>
        <translation>O Google Photos não forneceu um token de envio.</translation>
    </message>
    <message>
        <source>Google Photos did not add &quot;%1&quot;: %2</source>
        <translation>O Google Photos não adicionou &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nenhum motivo informado</translation>
    </message>
    <message>
        <source>Google Photos opened no picker session.</source>
        <translation>O Google Photos não abriu nenhuma sessão de seleção.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Photo Edit</source>
        <translation>Editar fotos</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Apresentação de slides</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Desenhar</translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation>Distribuir</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimídia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>HtmlAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>não é possível substituir a pasta %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>the thumbnail width must be 50 to 600 and the height 50 to 750</source>
        <translation>a largura da miniatura deve ser de 50 a 600 e a altura de 50 a 750</translation>
    </message>
    <message>
        <source>the thumbnail width and height must be numbers</source>
        <translation>a largura e a altura da miniatura devem ser números</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>a página precisa de um nome</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>não é possível criar uma pasta em %1: %2</translation>
    </message>
    <message>
        <source>ReSizing File - %1 To %2</source>
        <translation>Redimensionando o arquivo - %1 para %2</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>the part to send lies outside the file</source>
        <translation>a parte a enviar fica fora do arquivo</translation>
    </message>
    <message>
        <source>The address %1 redirects more than %2 times.</source>
        <translation>O endereço %1 redireciona mais de %2 vezes.</translation>
    </message>
    <message>
        <source>The address %1 redirects to something that is not a web address; it was not followed.</source>
        <translation>O endereço %1 redireciona para algo que não é um endereço da web; o redirecionamento não foi seguido.</translation>
    </message>
    <message>
        <source>The address %1 redirects from a secure to an insecure address; it was not followed.</source>
        <translation>O endereço %1 redireciona de um endereço seguro para um inseguro; o redirecionamento não foi seguido.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>A transferência foi cancelada.</translation>
    </message>
    <message>
        <source>The connection to %1 was cut before the answer was complete.</source>
        <translation>A conexão com %1 foi interrompida antes de a resposta ficar completa.</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than the limit of %2 MB.</source>
        <translation>A resposta de %1 é maior que o limite de %2 MB.</translation>
    </message>
    <message>
        <source>The server at %1 sent an answer whose header is larger than %2 KB; the transfer was ended.</source>
        <translation>O servidor em %1 enviou uma resposta com cabeçalho maior que %2 KB; a transferência foi encerrada.</translation>
    </message>
    <message>
        <source>The server at %1 did not complete the header of its answer within %2 seconds.</source>
        <translation>O servidor em %1 não completou o cabeçalho da resposta em %2 segundos.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer within %2 seconds.</source>
        <translation>O servidor em %1 não respondeu em %2 segundos.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged.</source>
        <translation>Não foi possível descompactar a resposta de %1: os dados compactados estão danificados.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than the limit of %2 MB.</source>
        <translation>Não foi possível descompactar a resposta de %1: ela ultrapassa o limite de %2 MB ao ser expandida.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than %2 times its size, which no real answer does.</source>
        <translation>Não foi possível descompactar a resposta de %1: ela se expande para mais de %2 vezes o seu tamanho, o que nenhuma resposta real faz.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection (nothing answers at that address and port).</source>
        <translation>O servidor em %1 recusou a conexão (nada responde nesse endereço e porta).</translation>
    </message>
    <message>
        <source>The server %1 was not found.</source>
        <translation>O servidor %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>O servidor em %1 não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>A conexão com %1 falhou.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>A conexão segura com %1 falhou: %2</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>A transferência de %1 falhou: %2</translation>
    </message>
    <message>
        <source>The server %1 answered &quot;%2%3&quot; for %4.</source>
        <translation>O servidor %1 respondeu &quot;%2%3&quot; para %4.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged or cut short.</source>
        <translation>Não foi possível descompactar a resposta de %1: os dados compactados estão danificados ou incompletos.</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The folder %1 is gone.</source>
        <translation>A pasta %1 não existe mais.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>libgphoto2 does not know the camera &quot;%1&quot;.</source>
        <translation>A libgphoto2 não conhece a câmera &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No port %1.</source>
        <translation>A porta %1 não existe.</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2: %3</source>
        <translation>Não é possível abrir %1 em %2: %3</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memória esgotada.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 não é uma pasta.</translation>
    </message>
    <message>
        <source>Another camera is open; close it first.</source>
        <translation>Outra câmera está aberta; feche-a primeiro.</translation>
    </message>
    <message>
        <source>No camera or phone found on USB.</source>
        <translation>Nenhuma câmera ou telefone encontrado na USB.</translation>
    </message>
    <message>
        <source>No camera or phone found at %1.</source>
        <translation>Nenhuma câmera ou telefone encontrado em %1.</translation>
    </message>
</context>
<context>
    <name>ImportStore</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be set aside.</source>
        <translation>%1 está danificado e não pode ser posto de lado.</translation>
    </message>
    <message>
        <source>The list of imported files is not open.</source>
        <translation>A lista de arquivos importados não está aberta.</translation>
    </message>
</context>
<context>
    <name>Importer</name>
    <message>
        <source>unknown field {%1}</source>
        <translation>campo desconhecido {%1}</translation>
    </message>
    <message>
        <source>a { without its } or the other way round</source>
        <translation>um { sem o seu } ou vice-versa</translation>
    </message>
    <message>
        <source>a name cannot hold a /</source>
        <translation>um nome não pode conter /</translation>
    </message>
    <message>
        <source>the folders are made under the destination: no / at the start</source>
        <translation>as pastas são criadas dentro do destino: sem / no início</translation>
    </message>
    <message>
        <source>no . or .. in the folders</source>
        <translation>sem . ou .. nas pastas</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>o nome está vazio</translation>
    </message>
    <message>
        <source>the template is empty</source>
        <translation>o modelo está vazio</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>Não é possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>The templates do not work: %1</source>
        <translation>Os modelos não funcionam: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 is not remembered as imported: %2</source>
        <translation>%1 não ficou registrado como importado: %2</translation>
    </message>
    <message>
        <source>%1 file imported (%2)</source>
        <translation>%1 arquivo importado (%2)</translation>
    </message>
    <message>
        <source>%1 files imported (%2)</source>
        <translation>%1 arquivos importados (%2)</translation>
    </message>
    <message>
        <source>%1 already at their place</source>
        <translation>%1 já no lugar</translation>
    </message>
    <message>
        <source>%1 imported before</source>
        <translation>%1 importados antes</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 falharam</translation>
    </message>
    <message>
        <source>%1 deleted from the device</source>
        <translation>%1 excluídos do dispositivo</translation>
    </message>
    <message>
        <source>%1 could not be deleted from the device</source>
        <translation>não foi possível excluir %1 do dispositivo</translation>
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
        <translation>Informações da imagem</translation>
    </message>
    <message>
        <source>Details of the chosen picture, with its caption and keywords</source>
        <translation>Detalhes da imagem escolhida, com legenda e palavras-chave</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a field&apos;s caption: File:</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>The picture&apos;s file name</source>
        <translation>O nome do arquivo da imagem</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>The size of the file</source>
        <translation>O tamanho do arquivo</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensões</translation>
    </message>
    <message>
        <source>Width and height, as shown</source>
        <translation>Largura e altura, como exibida</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Data da foto</translation>
    </message>
    <message>
        <source>When the picture was taken</source>
        <translation>Quando a foto foi tirada</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>The camera&apos;s make and model</source>
        <translation>A marca e o modelo da câmera</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>The lens the picture was taken with</source>
        <translation>A lente com que a foto foi tirada</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposição</translation>
    </message>
    <message>
        <source>Shutter time, aperture, ISO speed and focal length</source>
        <translation>Tempo de exposição, abertura, sensibilidade ISO e distância focal</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Where the picture was taken: latitude and longitude in degrees</source>
        <translation>Onde a foto foi tirada: latitude e longitude em graus</translation>
    </message>
    <message>
        <source>Show the position in the web browser</source>
        <translation>Mostrar a posição no navegador</translation>
    </message>
    <message>
        <source>Show on a Map</source>
        <translation>Mostrar no mapa</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>A caption kept in the picture&apos;s file</source>
        <translation>Uma legenda guardada no arquivo da imagem</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Legenda:</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <source>Keywords kept in the picture&apos;s file, separated by commas</source>
        <translation>Palavras-chave guardadas no arquivo da imagem, separadas por vírgulas</translation>
    </message>
    <message>
        <source>holiday, family</source>
        <translation>férias, família</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Palavras-chave:</translation>
    </message>
    <message>
        <source>Write the caption and keywords into the picture&apos;s file</source>
        <translation>Gravar a legenda e as palavras-chave no arquivo da imagem</translation>
    </message>
    <message>
        <source>Save Caption and Keywords</source>
        <translation>Salvar no arquivo</translation>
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
        <translation>Tirada em %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Palavras-chave: %1</translation>
    </message>
    <message>
        <source>Save the caption and keywords you typed for &quot;%1&quot;?</source>
        <translation>Salvar a legenda e as palavras-chave digitadas para &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a field and its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Choose a picture to see its details.</source>
        <translation>Escolha uma imagem para ver os detalhes.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lendo...</translation>
    </message>
    <message>
        <source>Pictures of this type cannot keep a caption or keywords.</source>
        <translation>Imagens deste tipo não podem guardar legenda nem palavras-chave.</translation>
    </message>
    <message>
        <source>The file is read-only: its caption and keywords cannot be changed.</source>
        <translation>O arquivo é somente leitura: a legenda e as palavras-chave não podem ser alteradas.</translation>
    </message>
    <message>
        <source>The caption and keywords were not saved.</source>
        <translation>A legenda e as palavras-chave não foram salvas.</translation>
    </message>
    <message>
        <source>The caption and keywords of &quot;%1&quot; could not be saved: %2</source>
        <translation>Não foi possível salvar a legenda e as palavras-chave de &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Caption and keywords saved.</source>
        <translation>Legenda e palavras-chave salvas.</translation>
    </message>
</context>
<context>
    <name>KeepOne</name>
    <message>
        <source>%1 is gone; nothing was moved to the trash</source>
        <translation>%1 não existe mais; nada foi movido para a lixeira</translation>
    </message>
    <message>
        <source>%1: the file is gone</source>
        <translation>%1: o arquivo não existe mais</translation>
    </message>
</context>
<context>
    <name>KenBurns</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Aproximação suave</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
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
        <translation>O chaveiro não respondeu a tempo.</translation>
    </message>
</context>
<context>
    <name>LanIdentity</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot make a key pair.</source>
        <translation>Não é possível criar um par de chaves.</translation>
    </message>
    <message>
        <source>Cannot sign the certificate.</source>
        <translation>Não é possível assinar o certificado.</translation>
    </message>
    <message>
        <source>Cannot write the certificate.</source>
        <translation>Não é possível gravar o certificado.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable %1 aside.</source>
        <translation>Não é possível pôr de lado o arquivo ilegível %1.</translation>
    </message>
    <message>
        <source>The network certificate cannot be read.</source>
        <translation>O certificado de rede não pode ser lido.</translation>
    </message>
</context>
<context>
    <name>LibraryStatus</name>
    <message>
        <source>Picture library</source>
        <translation>Biblioteca de imagens</translation>
    </message>
    <message>
        <source>The picture library reads the pictures of its folders</source>
        <translation>A biblioteca de imagens lê as imagens das suas pastas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel indexing</source>
        <translation>Cancelar a indexação</translation>
    </message>
    <message>
        <source>Stop reading the pictures (what was read is kept)</source>
        <translation>Parar de ler as imagens (o que já foi lido é mantido)</translation>
    </message>
    <message>
        <source>Writing marks: %1 of %2</source>
        <translation>Gravando marcações: %1 de %2</translation>
    </message>
    <message>
        <source>Looking for pictures: %1 found</source>
        <translation>Procurando imagens: %1 encontradas</translation>
    </message>
    <message>
        <source>Indexing pictures: %1 of %2</source>
        <translation>Indexando imagens: %1 de %2</translation>
    </message>
    <message>
        <source>Reading pictures to find duplicates: %1 of %2</source>
        <translation>Lendo imagens para encontrar duplicatas: %1 de %2</translation>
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
        <translation>%1+ estrelas</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>escolhidas</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>rejeitadas</translation>
    </message>
    <message>
        <source>unmarked</source>
        <translation>sem marcação</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one day to another</comment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>with position</source>
        <translation>com posição</translation>
    </message>
    <message>
        <source>without position</source>
        <translation>sem posição</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>etiqueta %1</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas as imagens</translation>
    </message>
    <message>
        <source>%1: %2 (%3 picture)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (%3 imagem)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 pictures)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (%3 imagens)</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Não gravado: %1</translation>
    </message>
    <message>
        <source>%1 is not in the picture library: search &quot;All pictures&quot;, or add the folder to the library in Options</source>
        <translation>%1 não está na biblioteca de imagens: pesquise em &quot;Todas as imagens&quot; ou adicione a pasta à biblioteca em Opções</translation>
    </message>
    <message>
        <source>Tagging %1 picture with %2</source>
        <translation>Aplicando a etiqueta %2 a %1 imagem</translation>
    </message>
    <message>
        <source>Tagging %1 pictures with %2</source>
        <translation>Aplicando a etiqueta %2 a %1 imagens</translation>
    </message>
    <message>
        <source>Smart Album</source>
        <translation>Álbum inteligente</translation>
    </message>
    <message>
        <source>Choose what the smart album should find first: words, marks, dates, a camera or a tag.</source>
        <translation>Escolha primeiro o que o álbum inteligente deve encontrar: palavras, marcações, datas, uma câmera ou uma etiqueta.</translation>
    </message>
    <message>
        <source>Save as Smart Album</source>
        <translation>Salvar como álbum inteligente</translation>
    </message>
    <message>
        <source>Name of the smart album:</source>
        <translation>Nome do álbum inteligente:</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already. Replace its search?</source>
        <translation>Já existe um álbum inteligente &quot;%1&quot;. Substituir a pesquisa dele?</translation>
    </message>
    <message>
        <source>The smart album was not saved: %1</source>
        <translation>O álbum inteligente não foi salvo: %1</translation>
    </message>
    <message>
        <source>Smart album &quot;%1&quot; saved</source>
        <translation>Álbum inteligente &quot;%1&quot; salvo</translation>
    </message>
    <message>
        <source>The picture library is still being opened; the search runs once it is.</source>
        <translation>A biblioteca de imagens ainda está sendo aberta; a pesquisa será feita assim que ela abrir.</translation>
    </message>
    <message>
        <source>The search could not be run: %1</source>
        <translation>Não foi possível fazer a pesquisa: %1</translation>
    </message>
</context>
<context>
    <name>LosslessJpeg</name>
    <message>
        <source>no turn</source>
        <translation>nenhuma rotação</translation>
    </message>
    <message>
        <source>a flip from left to right</source>
        <translation>um espelhamento da esquerda para a direita</translation>
    </message>
    <message>
        <source>a flip from top to bottom</source>
        <translation>um espelhamento de cima para baixo</translation>
    </message>
    <message>
        <source>a flip across the diagonal</source>
        <translation>um espelhamento pela diagonal</translation>
    </message>
    <message>
        <source>a flip across the other diagonal</source>
        <translation>um espelhamento pela outra diagonal</translation>
    </message>
    <message>
        <source>a quarter turn clockwise</source>
        <translation>um quarto de volta no sentido horário</translation>
    </message>
    <message>
        <source>a half turn</source>
        <translation>meia volta</translation>
    </message>
    <message>
        <source>a quarter turn anticlockwise</source>
        <translation>um quarto de volta no sentido anti-horário</translation>
    </message>
    <message>
        <source>%1 pixel column at the right edge</source>
        <translation>%1 coluna de pixels na borda direita</translation>
    </message>
    <message>
        <source>%1 pixel columns at the right edge</source>
        <translation>%1 colunas de pixels na borda direita</translation>
    </message>
    <message>
        <source>%1 pixel row at the bottom edge</source>
        <translation>%1 linha de pixels na borda inferior</translation>
    </message>
    <message>
        <source>%1 pixel rows at the bottom edge</source>
        <translation>%1 linhas de pixels na borda inferior</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, which is not a multiple of the JPEG block size (%3 x %4), so it cannot be turned without re-encoding. Trimming the %5 lets it be turned without any loss.</source>
        <translation>A imagem tem %1 x %2 pixels, o que não é múltiplo do tamanho de bloco JPEG (%3 x %4), por isso não pode ser girada sem recodificação. Aparar %5 permite girá-la sem nenhuma perda.</translation>
    </message>
    <message>
        <source> and the </source>
        <translation> e </translation>
    </message>
    <message>
        <source>The JPEG transformer could not be started.</source>
        <translation>Não foi possível iniciar o transformador JPEG.</translation>
    </message>
    <message>
        <source>Not a JPEG picture.</source>
        <translation>Não é uma imagem JPEG.</translation>
    </message>
    <message>
        <source>Not a JPEG picture: %1</source>
        <translation>Não é uma imagem JPEG: %1</translation>
    </message>
    <message>
        <source>The picture is too large to turn.</source>
        <translation>A imagem é grande demais para girar.</translation>
    </message>
    <message>
        <source>The picture could not be turned: %1</source>
        <translation>Não foi possível girar a imagem: %1</translation>
    </message>
    <message>
        <source>The turned picture could not be read back.</source>
        <translation>Não foi possível ler de volta a imagem girada.</translation>
    </message>
</context>
<context>
    <name>MailArea</name>
    <message>
        <source>Mail toolbar</source>
        <translation>Barra de ferramentas de e-mail</translation>
    </message>
    <message>
        <source>Mail tools</source>
        <translation>Ferramentas de e-mail</translation>
    </message>
    <message>
        <source>EMail account</source>
        <translation>Conta de e-mail</translation>
    </message>
    <message>
        <source>Select EMail Account to send and receive EMail</source>
        <translation>Selecionar a conta de e-mail para enviar e receber e-mails</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Setup New EMail Account</source>
        <translation>Configurar nova conta de e-mail</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Receive EMail for Selected EMail Account</source>
        <translation>Receber e-mails da conta selecionada</translation>
    </message>
    <message>
        <source>New</source>
        <comment>a new EMail</comment>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Create New EMail</source>
        <translation>Criar novo e-mail</translation>
    </message>
    <message>
        <source>New or Send</source>
        <translation>Novo ou Enviar</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Reply to the EMail shown</source>
        <translation>Responder ao e-mail exibido</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Encaminhar</translation>
    </message>
    <message>
        <source>Forward the EMail shown</source>
        <translation>Encaminhar o e-mail exibido</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete New EMail Message</source>
        <translation>Excluir a nova mensagem de e-mail</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Excluir mensagem</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>View EMail</source>
        <translation>Exibir e-mail</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Download Orvane</source>
        <translation>Baixar o Orvane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop receiving, sending or reading EMail</source>
        <translation>Parar de receber, enviar ou ler e-mails</translation>
    </message>
    <message>
        <source>Cancel mail work</source>
        <translation>Cancelar o trabalho de e-mail</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>De (e-mail):</translation>
    </message>
    <message>
        <source>To EMail Address:</source>
        <translation>Para (e-mail):</translation>
    </message>
    <message>
        <source>Cc:</source>
        <translation>Cc:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Assunto:</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Mensagem:</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Texto da mensagem</translation>
    </message>
    <message>
        <source>Attachments:</source>
        <translation>Anexos:</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anexos</translation>
    </message>
    <message>
        <source>Double-click to open an attachment in the editor</source>
        <translation>Clique duas vezes para abrir um anexo no editor</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Adicionar anexo</translation>
    </message>
    <message>
        <source>Add File as Attachment to EMail</source>
        <translation>Adicionar arquivo como anexo ao e-mail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Salvar anexo</translation>
    </message>
    <message>
        <source>Save File received as attachment to folder</source>
        <translation>Salvar o arquivo recebido como anexo em uma pasta</translation>
    </message>
    <message>
        <source>Delete attachment</source>
        <translation>Excluir anexo</translation>
    </message>
    <message>
        <source>Delete File Attachnent from List</source>
        <translation>Excluir o anexo da lista</translation>
    </message>
    <message>
        <source>Message date</source>
        <translation>Data da mensagem</translation>
    </message>
    <message>
        <source>Delete message on the server</source>
        <translation>Excluir a mensagem no servidor</translation>
    </message>
    <message>
        <source>Delete Selected EMail Message</source>
        <translation>Excluir a mensagem de e-mail selecionada</translation>
    </message>
    <message>
        <source>Parts of the shown EMail that are not listed</source>
        <translation>Partes do e-mail exibido que não estão listadas</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Download 32bit Orvane to Resolve 64 bit SSL Library Problem &amp; MediaPlayer Plays more MP4s etc. </source>
        <translation>Baixe o Orvane de 32 bits para resolver o problema da biblioteca SSL de 64 bits, e o reprodutor de mídia toca mais arquivos MP4 etc. </translation>
    </message>
    <message>
        <source>Mail mode</source>
        <translation>Modo de e-mail</translation>
    </message>
    <message>
        <source> - Receive Mode - </source>
        <translation> - Modo de recebimento - </translation>
    </message>
    <message>
        <source>Mail progress</source>
        <translation>Progresso do e-mail</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the sender of a mail</comment>
        <translation>De</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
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
        <translation> - Escrever nova - </translation>
    </message>
    <message>
        <source>There is no sender address: choose an EMail account, or set one up with SetUp.</source>
        <translation>Não há endereço de remetente: escolha uma conta de e-mail ou configure uma com Configurar.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>The attachments come to %1 MB. Many mail servers refuse messages over 25 MB. Send the message anyway?</source>
        <translation>Os anexos somam %1 MB. Muitos servidores de e-mail recusam mensagens com mais de 25 MB. Enviar a mensagem mesmo assim?</translation>
    </message>
    <message>
        <source> - Reply Message Sent - </source>
        <translation> - Resposta enviada - </translation>
    </message>
    <message>
        <source> - Forward Message Sent - </source>
        <translation> - Mensagem encaminhada - </translation>
    </message>
    <message>
        <source> - New Message Sent - </source>
        <translation> - Nova mensagem enviada - </translation>
    </message>
    <message>
        <source> - Compose Reply - </source>
        <translation> - Escrever resposta - </translation>
    </message>
    <message>
        <source> - Forward Message - </source>
        <translation> - Encaminhar mensagem - </translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Adicionar anexo</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>The Slide Show package could not be attached.</source>
        <translation>Não foi possível anexar o pacote da apresentação de slides.</translation>
    </message>
    <message>
        <source>Open or save a picture before sending it.</source>
        <translation>Abra ou salve uma imagem antes de enviá-la.</translation>
    </message>
    <message>
        <source>This message is no longer on the server: press Receive to list the messages again.</source>
        <translation>Esta mensagem não está mais no servidor: clique em Receber para listar as mensagens de novo.</translation>
    </message>
    <message>
        <source>The message &quot;%1&quot;</source>
        <translation>A mensagem &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The message from %1</source>
        <translation>A mensagem de %1</translation>
    </message>
    <message>
        <source>The message in row %1</source>
        <translation>A mensagem da linha %1</translation>
    </message>
    <message>
        <source>The message list is out of date (the connection to the mail server was renewed): press Receive, then choose the message again.</source>
        <translation>A lista de mensagens está desatualizada (a conexão com o servidor de e-mail foi renovada): clique em Receber e escolha a mensagem de novo.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album just Sent to your Favorites?</source>
        <translation>Deseja adicionar aos seus favoritos este álbum de fotos que acabou de ser enviado?</translation>
    </message>
    <message>
        <source>%1 is deleted on the server at the next Receive or Send.</source>
        <translation>%1 será excluída do servidor no próximo Receber ou Enviar.</translation>
    </message>
</context>
<context>
    <name>MailConnection</name>
    <message>
        <source>No mail server is set for this account.</source>
        <translation>Nenhum servidor de e-mail está definido para esta conta.</translation>
    </message>
    <message>
        <source>No port is set for the mail server %1.</source>
        <translation>Nenhuma porta está definida para o servidor de e-mail %1.</translation>
    </message>
    <message>
        <source>TLS is not available on this computer, so %1 cannot be reached securely.</source>
        <translation>O TLS não está disponível neste computador, por isso não é possível acessar %1 com segurança.</translation>
    </message>
    <message>
        <source>The mail server %1 did not answer within %2 seconds.</source>
        <translation>O servidor de e-mail %1 não respondeu em %2 segundos.</translation>
    </message>
    <message>
        <source>Could not connect to the mail server %1: %2.</source>
        <translation>Não foi possível conectar ao servidor de e-mail %1: %2.</translation>
    </message>
    <message>
        <source>The connection to the mail server is closed.</source>
        <translation>A conexão com o servidor de e-mail está fechada.</translation>
    </message>
    <message>
        <source>The mail server %1 sent data before the secure connection began; the connection was closed.</source>
        <translation>O servidor de e-mail %1 enviou dados antes de a conexão segura começar; a conexão foi fechada.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity: %2. Nothing was sent. Check the server name, or ask the mail provider about its certificate.</source>
        <translation>O servidor de e-mail %1 não conseguiu comprovar sua identidade: %2. Nada foi enviado. Verifique o nome do servidor ou pergunte ao provedor de e-mail sobre o certificado dele.</translation>
    </message>
    <message>
        <source>The mail server %1 did not complete a secure connection within %2 seconds.</source>
        <translation>O servidor de e-mail %1 não completou uma conexão segura em %2 segundos.</translation>
    </message>
    <message>
        <source>A secure connection to the mail server %1 failed: %2.</source>
        <translation>Falha na conexão segura com o servidor de e-mail %1: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 closed the connection.</source>
        <translation>O servidor de e-mail %1 fechou a conexão.</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 was lost: %2.</source>
        <translation>A conexão com o servidor de e-mail %1 foi perdida: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 sent a line longer than %2 bytes; the connection was closed.</source>
        <translation>O servidor de e-mail %1 enviou uma linha com mais de %2 bytes; a conexão foi fechada.</translation>
    </message>
</context>
<context>
    <name>MailMessage</name>
    <message>
        <source>%1 part(s) nested more than %2 levels deep</source>
        <translation>%1 parte(s) aninhada(s) em mais de %2 níveis</translation>
    </message>
    <message>
        <source>%1 part(s) beyond the first %2</source>
        <translation>%1 parte(s) além das %2 primeiras</translation>
    </message>
    <message>
        <source>Not shown: %1 of this message.</source>
        <translation>Não exibido: %1 desta mensagem.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>The attachment %1 cannot be read: %2.</source>
        <translation>O anexo %1 não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>The attachment %1 is larger than %2 MB.</source>
        <translation>O anexo %1 é maior que %2 MB.</translation>
    </message>
</context>
<context>
    <name>MailWorker</name>
    <message>
        <source>The mail work failed.</source>
        <translation>O trabalho de e-mail falhou.</translation>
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
        <translation>O vídeo em reprodução. Espaço reproduz ou pausa, as teclas de seta avançam, voltam e mudam o volume, e um clique duplo preenche a janela</translation>
    </message>
    <message>
        <source>Photo show</source>
        <translation>Apresentação de fotos</translation>
    </message>
    <message>
        <source>The album&apos;s photo show or the captured picture</source>
        <translation>A apresentação de fotos do álbum ou a imagem capturada</translation>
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
        <translation>Volume: em cima é o mais alto</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Position in the playing file; drag to seek</source>
        <translation>Posição no arquivo em reprodução; arraste para ir a outro ponto</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Play or resume the media file</source>
        <translation>Reproduzir ou continuar o arquivo de mídia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Pause the media file</source>
        <translation>Pausar o arquivo de mídia</translation>
    </message>
    <message>
        <source>Step Next</source>
        <translation>Próximo quadro</translation>
    </message>
    <message>
        <source>Show the next frame</source>
        <translation>Mostrar o próximo quadro</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Mais lento</translation>
    </message>
    <message>
        <source>Play at half speed</source>
        <translation>Reproduzir na metade da velocidade</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Play at double speed</source>
        <translation>Reproduzir no dobro da velocidade</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Capture the picture on screen</source>
        <translation>Capturar a imagem da tela</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Show Video Again</source>
        <translation>Reproduzir o vídeo de novo</translation>
    </message>
    <message>
        <source>Video and music play lists</source>
        <translation>Listas de reprodução de vídeo e música</translation>
    </message>
    <message>
        <source>Select Video, Muisc or List to Play</source>
        <translation>Selecionar o vídeo, a música ou a lista a reproduzir</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Álbum de fotos</translation>
    </message>
    <message>
        <source>Select Photo Album to Display with MP3 or instead of Video</source>
        <translation>Selecionar o álbum de fotos a exibir com o MP3 ou no lugar do vídeo</translation>
    </message>
    <message>
        <source>Time per photo</source>
        <translation>Tempo por foto</translation>
    </message>
    <message>
        <source>Select Time for Photo to Show</source>
        <translation>Selecionar o tempo de exibição da foto</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Transition between photos</source>
        <translation>Transição entre as fotos</translation>
    </message>
    <message>
        <source>Select Transition between Photos</source>
        <translation>Selecionar a transição entre as fotos</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Start Show over with new Options</source>
        <translation>Reiniciar a apresentação com as novas opções</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Progresso da transição</translation>
    </message>
    <message>
        <source>Progress of the transition between photos</source>
        <translation>Progresso da transição entre as fotos</translation>
    </message>
    <message>
        <source>Save current Multimedia File to Media Organizer</source>
        <translation>Salvar o arquivo multimídia atual no organizador de mídia</translation>
    </message>
    <message>
        <source>(passed over: %1)</source>
        <translation>(ignorado: %1)</translation>
    </message>
    <message numerus="yes">
        <source>(passed over %n files, the last: %1)</source>
        <translation>
            <numerusform>(%n arquivo ignorado, o último: %1)</numerusform>
            <numerusform>(%n arquivos ignorados, o último: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play %1 - going on with the next entry</source>
        <translation>Não é possível reproduzir %1 - continuando com a próxima entrada</translation>
    </message>
    <message>
        <source>Cannot play %1</source>
        <translation>Não é possível reproduzir %1</translation>
    </message>
    <message>
        <source>The list %1 has no files to play.</source>
        <translation>A lista %1 não tem arquivos para reproduzir.</translation>
    </message>
    <message>
        <source>No file of the list %1 could be played; the last: %2</source>
        <translation>Nenhum arquivo da lista %1 pôde ser reproduzido; o último: %2</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>Não é possível reproduzir %1: o arquivo não está lá.</translation>
    </message>
    <message>
        <source>Play a media file first, then add it to a play list.</source>
        <translation>Reproduza primeiro um arquivo de mídia e depois adicione-o a uma lista de reprodução.</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Adicionar mídia</translation>
    </message>
    <message>
        <source>Please Select a Music or Video Play List to View</source>
        <translation>Selecione uma lista de reprodução de música ou vídeo para exibir</translation>
    </message>
    <message>
        <source>Do you want to Add this Media File - %1 to - %2 ?</source>
        <translation>Deseja adicionar este arquivo de mídia - %1 a - %2?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Do you want to Delete this Video - %1 from Video List - %2 ?</source>
        <translation>Deseja excluir este vídeo - %1 da lista de vídeos - %2?</translation>
    </message>
    <message>
        <source>There is no picture on screen to capture.</source>
        <translation>Não há imagem na tela para capturar.</translation>
    </message>
    <message>
        <source>Captured to %1</source>
        <translation>Capturado em %1</translation>
    </message>
    <message>
        <source>Please Select a Photo Album to View</source>
        <translation>Selecione um álbum de fotos para exibir</translation>
    </message>
    <message>
        <source>Please Stop Video Player before starting Slide Show.</source>
        <translation>Pare o reprodutor de vídeo antes de iniciar a apresentação de slides.</translation>
    </message>
    <message>
        <source>The album %1 has no pictures to show; the music plays on its own.</source>
        <translation>O álbum %1 não tem imagens para mostrar; a música toca sozinha.</translation>
    </message>
    <message>
        <source>Cannot show %1</source>
        <translation>Não é possível mostrar %1</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>Não é possível mostrar %1: %2</translation>
    </message>
</context>
<context>
    <name>MediaInput</name>
    <message>
        <source>The secure address %1 redirects to an insecure (http) address; it was not followed.</source>
        <translation>O endereço seguro %1 redireciona para um endereço inseguro (http); o redirecionamento não foi seguido.</translation>
    </message>
    <message>
        <source>The address %1 leads to the protocol &quot;%2&quot;, which the player does not open.</source>
        <translation>O endereço %1 leva ao protocolo &quot;%2&quot;, que o reprodutor não abre.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: its certificate is not trusted.</source>
        <translation>A conexão segura com %1 falhou: o certificado não é confiável.</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>Nenhum nome de arquivo informado</translation>
    </message>
    <message>
        <source>The address %1 uses the protocol &quot;%2&quot;, which the player does not open (only http and https).</source>
        <translation>O endereço %1 usa o protocolo &quot;%2&quot;, que o reprodutor não abre (apenas http e https).</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Não é possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>The file is empty: %1</source>
        <translation>O arquivo está vazio: %1</translation>
    </message>
    <message>
        <source>Option is not key=value: %1</source>
        <translation>A opção não está no formato chave=valor: %1</translation>
    </message>
    <message>
        <source>Opening was cancelled or timed out: %1</source>
        <translation>A abertura foi cancelada ou excedeu o tempo: %1</translation>
    </message>
    <message>
        <source>Not a media file: %1 (%2)</source>
        <translation>Não é um arquivo de mídia: %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Not a media file: %1</source>
        <translation>Não é um arquivo de mídia: %1</translation>
    </message>
    <message>
        <source>Not a media file (no stream information): %1</source>
        <translation>Não é um arquivo de mídia (sem informações de fluxo): %1</translation>
    </message>
    <message>
        <source>Not a media file (no sound or picture): %1</source>
        <translation>Não é um arquivo de mídia (sem som nem imagem): %1</translation>
    </message>
</context>
<context>
    <name>MediaModuleLoader</name>
    <message>
        <source>Video and sound files cannot be played or written: the module %1</source>
        <translation>Arquivos de vídeo e som não podem ser reproduzidos nem gravados: o módulo %1</translation>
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
        <translation>Abrir uma foto para mesclar com a foto atual</translation>
    </message>
    <message>
        <source>Merge area</source>
        <translation>Área de mesclagem</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Desenhar</translation>
    </message>
    <message>
        <source>Select Area to Merge</source>
        <translation>Selecionar a área a mesclar</translation>
    </message>
    <message>
        <source>Activate Area on Photo to Select for Merge</source>
        <translation>Ativar a seleção da área da foto a mesclar</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>Merge with Photo</source>
        <translation>Mesclar com a foto</translation>
    </message>
    <message>
        <source>Activate Merge with Photo</source>
        <translation>Ativar a mesclagem com a foto</translation>
    </message>
    <message>
        <source>Merge source</source>
        <translation>Origem da mesclagem</translation>
    </message>
    <message>
        <source>Open Pictures To Merge with Picture Above</source>
        <translation>Abrir imagens para mesclar com a imagem acima</translation>
    </message>
    <message>
        <source>Bitmap Format Files | *.bmp;|Icon Files| *.ico;|Jpg Files| *.jpg;|Jpeg Files| *.jpeg;|Portable Network Graphics Format Files| *.png;|Graphic Interchange Format Files| *.gif;|TIFF Format Files| *.tif;|Windows Media Format Files| *.wmf;|All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</source>
        <comment>file dialog rows: translate the names only, keep every | and pattern</comment>
        <translation>Arquivos bitmap | *.bmp;|Arquivos de ícone| *.ico;|Arquivos JPG| *.jpg;|Arquivos JPEG| *.jpeg;|Arquivos PNG (Portable Network Graphics)| *.png;|Arquivos GIF (Graphic Interchange Format)| *.gif;|Arquivos TIFF| *.tif;|Arquivos Windows Media Format| *.wmf;|Todos os arquivos | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>the format cannot be written</source>
        <translation>o formato não pode ser gravado</translation>
    </message>
    <message>
        <source>the colour profile</source>
        <translation>o perfil de cores</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>The file&apos;s format</source>
        <translation>O formato do arquivo</translation>
    </message>
    <message>
        <source>An %1 file</source>
        <comment>before a vowel</comment>
        <translation>Um arquivo %1</translation>
    </message>
    <message>
        <source>A %1 file</source>
        <translation>Um arquivo %1</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; they were left out.</source>
        <translation>%1 não comporta %2, que ficaram de fora.</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; it was left out.</source>
        <translation>%1 não comporta %2, que ficou de fora.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 were too large to carry over.</source>
        <translation>Não foi possível transferir %1 da imagem: eram grandes demais.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 was too large to carry over.</source>
        <translation>Não foi possível transferir %1 da imagem: era grande demais.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Não é possível ler &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>The file is too large to change its caption.</source>
        <translation>O arquivo é grande demais para alterar a legenda.</translation>
    </message>
    <message>
        <source>The file is not a picture that can hold a caption.</source>
        <translation>O arquivo não é uma imagem que possa guardar uma legenda.</translation>
    </message>
    <message>
        <source>Pictures of this type cannot hold a caption or keywords.</source>
        <translation>Imagens deste tipo não podem guardar legenda nem palavras-chave.</translation>
    </message>
    <message>
        <source>The caption could not be written.</source>
        <translation>Não foi possível gravar a legenda.</translation>
    </message>
    <message>
        <source>The caption could not be written: %1</source>
        <translation>Não foi possível gravar a legenda: %1</translation>
    </message>
    <message>
        <source>The caption could not be written: out of memory.</source>
        <translation>Não foi possível gravar a legenda: memória esgotada.</translation>
    </message>
</context>
<context>
    <name>MotionEditor</name>
    <message>
        <source>Ken Burns rectangles</source>
        <translation>Retângulos Ken Burns</translation>
    </message>
    <message>
        <source>%1 % wide at %2 %, %3 %</source>
        <translation>%1 % de largura em %2 %, %3 %</translation>
    </message>
    <message>
        <source>Where the view starts (solid, %1) and ends (dashed, %2) on the picture. Drag a rectangle to move it, its lower right corner to resize it; Space picks the other one, the arrow keys move the picked one, Shift with the arrow keys resizes it. Now picked: %3.</source>
        <translation>Onde a visualização começa (contínuo, %1) e termina (tracejado, %2) na imagem. Arraste um retângulo para movê-lo, ou o canto inferior direito para redimensioná-lo; Espaço escolhe o outro, as teclas de seta movem o escolhido, e Shift com as teclas de seta o redimensiona. Escolhido agora: %3.</translation>
    </message>
    <message>
        <source>end</source>
        <comment>the rectangle where the view ends</comment>
        <translation>fim</translation>
    </message>
    <message>
        <source>start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>início</translation>
    </message>
    <message>
        <source>Select a picture of the show</source>
        <translation>Selecione uma imagem da apresentação</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <comment>the rectangle where the view ends</comment>
        <translation>Fim</translation>
    </message>
</context>
<context>
    <name>OAuth2Session</name>
    <message>
        <source>%1 gave no access token.</source>
        <translation>%1 não forneceu um token de acesso.</translation>
    </message>
    <message>
        <source>%1 did not accept the sign-in: %2</source>
        <translation>%1 não aceitou o login: %2</translation>
    </message>
    <message>
        <source>Not signed in to %1.</source>
        <translation>Você não está conectado a %1.</translation>
    </message>
</context>
<context>
    <name>OptionsStore</name>
    <message>
        <source>its fields are not those of the options table</source>
        <translation>os campos não são os da tabela de opções</translation>
    </message>
    <message>
        <source>Orvane Options</source>
        <translation>Opções do Orvane</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default options and does not change the file.</source>
        <translation>O arquivo de opções &quot;%1&quot; não pode ser lido (%2) nem posto de lado. O Orvane usa as opções padrão e não altera o arquivo.</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts with the default options.</source>
        <translation>O arquivo de opções &quot;%1&quot; não pode ser lido (%2). Ele foi guardado como &quot;%3&quot; e o Orvane inicia com as opções padrão.</translation>
    </message>
    <message>
        <source>The options cannot be saved: the file &quot;%1&quot; cannot be read and cannot be moved aside.</source>
        <translation>Não é possível salvar as opções: o arquivo &quot;%1&quot; não pode ser lido nem posto de lado.</translation>
    </message>
</context>
<context>
    <name>OrganizeArea</name>
    <message>
        <source>Albums and play lists</source>
        <translation>Álbuns e listas de reprodução</translation>
    </message>
    <message>
        <source>Photo albums, video play lists and music play lists; double click to open, Delete to remove, drop files on a list to add them</source>
        <translation>Álbuns de fotos, listas de reprodução de vídeo e de música; clique duas vezes para abrir, Delete para remover, solte arquivos sobre uma lista para adicioná-los</translation>
    </message>
    <message>
        <source>Pictures of the album</source>
        <translation>Imagens do álbum</translation>
    </message>
    <message>
        <source>The pictures of the current photo album; double click to edit one</source>
        <translation>As imagens do álbum de fotos atual; clique duas vezes em uma para editá-la</translation>
    </message>
    <message>
        <source>Details of the album or entry</source>
        <translation>Detalhes do álbum ou da entrada</translation>
    </message>
    <message>
        <source>Enter Photo Album or Photo Name</source>
        <translation>Nome do álbum ou da foto</translation>
    </message>
    <message>
        <source>Enter Name of Photo Album</source>
        <translation>Informe o nome do álbum de fotos</translation>
    </message>
    <message>
        <source>Photo Album Description or Photo Description</source>
        <translation>Descrição do álbum ou da foto</translation>
    </message>
    <message>
        <source>Enter Description of Photo Album</source>
        <translation>Informe a descrição do álbum de fotos</translation>
    </message>
    <message>
        <source>Photo Album Icon Location or Photo File Location</source>
        <translation>Local do ícone do álbum ou local do arquivo da foto</translation>
    </message>
    <message>
        <source>Select location of Icon to show for Photo Album, Video Play List or Music Play List - Double Click to Locate</source>
        <translation>Selecionar o local do ícone a mostrar para o álbum de fotos, a lista de vídeos ou a lista de músicas - clique duas vezes para localizar</translation>
    </message>
    <message>
        <source>Photo Album or Photo Search Word</source>
        <translation>Palavra de busca do álbum ou da foto</translation>
    </message>
    <message>
        <source>Enter Search word for Photo or Album</source>
        <translation>Informe a palavra de busca da foto ou do álbum</translation>
    </message>
    <message>
        <source>Photo Album or Photo File Comments</source>
        <translation>Comentários do álbum ou da foto</translation>
    </message>
    <message>
        <source>Enter Comments for Photo or Album</source>
        <translation>Informe comentários sobre a foto ou o álbum</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>Set Priority</source>
        <translation>Definir a prioridade</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Selecionar grupo</translation>
    </message>
    <message>
        <source>Select Photo Album or Play Lists for Files</source>
        <translation>Álbuns de fotos ou listas de reprodução</translation>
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
        <translation>Músicas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Add New Photo Album or Play List</source>
        <translation>Adicionar novo álbum de fotos ou lista de reprodução</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save Photo Album or Play List</source>
        <translation>Salvar o álbum de fotos ou a lista de reprodução</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete Photo or File from Album or Play List</source>
        <translation>Excluir a foto ou o arquivo do álbum ou da lista de reprodução</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Adicionar mídia</translation>
    </message>
    <message>
        <source>Add Files to Photo Album or Play List</source>
        <translation>Adicionar arquivos ao álbum de fotos ou à lista de reprodução</translation>
    </message>
    <message>
        <source>View Photo</source>
        <translation>Ver foto</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Editar descrição</translation>
    </message>
    <message>
        <source>Move to Album...</source>
        <translation>Mover para álbum...</translation>
    </message>
    <message>
        <source>Copy to Album...</source>
        <translation>Copiar para álbum...</translation>
    </message>
    <message>
        <source>Move the selected picture into another photo album</source>
        <translation>Mover a imagem selecionada para outro álbum de fotos</translation>
    </message>
    <message>
        <source>Put the selected picture into another photo album as well</source>
        <translation>Colocar a imagem selecionada também em outro álbum de fotos</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordenar por nome</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Ordenar por local</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Ordenar por data de inclusão</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Ordenar por tipo de arquivo</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Save current Media Organizer Information</source>
        <translation>Salvar as informações atuais do organizador de mídia</translation>
    </message>
    <message>
        <source>Enter %1 Comments Here</source>
        <translation>Informe aqui os comentários de %1</translation>
    </message>
    <message>
        <source>Enter Comments Here</source>
        <translation>Informe aqui os comentários</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>Não é possível reproduzir %1: o arquivo não está lá.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>Add to Album</source>
        <translation>Adicionar ao álbum</translation>
    </message>
    <message>
        <source>You must Enter a Photo Album Name and Description before saving.</source>
        <translation>Você precisa informar um nome e uma descrição para o álbum de fotos antes de salvar.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizador</translation>
    </message>
    <message>
        <source>Nmae already used.</source>
        <translation>Nome já usado.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>title of the file window</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo Album - %1 ?</source>
        <translation>Deseja excluir este álbum de fotos - %1?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo - %1 from Photo Album %2 ?</source>
        <translation>Deseja excluir esta foto - %1 do álbum de fotos %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Favorite Records ?</source>
        <translation>Deseja excluir todos os registros de favoritos?</translation>
    </message>
    <message>
        <source>You must Select Video Play List, Music to Music Play List or Photo Albums.</source>
        <translation>Você precisa selecionar uma lista de reprodução de vídeo, de música ou um álbum de fotos.</translation>
    </message>
    <message>
        <source>You must can only Add Videos to Video Play Lists, Music to Music Play Lists and Photos to Photo Albums.

%1 was not added.</source>
        <translation>Você só pode adicionar vídeos a listas de vídeo, músicas a listas de música e fotos a álbuns de fotos.

%1 não foi adicionado.</translation>
    </message>
    <message>
        <source>%1 was not added: there is no such file (%2).</source>
        <translation>%1 não foi adicionado: o arquivo não existe (%2).</translation>
    </message>
    <message>
        <source>Select a picture of a photo album first</source>
        <translation>Selecione primeiro uma imagem de um álbum de fotos</translation>
    </message>
    <message>
        <source>There is no other photo album to copy %1 to</source>
        <translation>Não há outro álbum de fotos para onde copiar %1</translation>
    </message>
    <message>
        <source>There is no other photo album to move %1 to</source>
        <translation>Não há outro álbum de fotos para onde mover %1</translation>
    </message>
    <message>
        <source>Copy to Album</source>
        <translation>Copiar para álbum</translation>
    </message>
    <message>
        <source>Move to Album</source>
        <translation>Mover para álbum</translation>
    </message>
    <message>
        <source>Copy %1 from %2 to the album:</source>
        <translation>Copiar %1 de %2 para o álbum:</translation>
    </message>
    <message>
        <source>Move %1 from %2 to the album:</source>
        <translation>Mover %1 de %2 para o álbum:</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>%1 copiada para %2</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>%1 movida para %2</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n pictures to %1</source>
        <translation>
            <numerusform>%n imagem copiada para %1</numerusform>
            <numerusform>%n imagens copiadas para %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n pictures to %1</source>
        <translation>
            <numerusform>%n imagem movida para %1</numerusform>
            <numerusform>%n imagens movidas para %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is already in %2: not added twice</source>
        <translation>%1 já está em %2: não foi adicionada de novo</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures are already in %1: not added twice</source>
        <translation>
            <numerusform>%n imagem já está em %1: não foi adicionada de novo</numerusform>
            <numerusform>%n imagens já estão em %1: não foram adicionadas de novo</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is of another kind than %2 holds: left where it was</source>
        <translation>%1 é de um tipo diferente do que %2 contém: ficou onde estava</translation>
    </message>
    <message numerus="yes">
        <source>%n files are of another kind than %1 holds: left where they were</source>
        <translation>
            <numerusform>%n arquivo é de um tipo diferente do que %1 contém: ficou onde estava</numerusform>
            <numerusform>%n arquivos são de um tipo diferente do que %1 contém: ficaram onde estavam</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in %2 already</source>
        <translation>%1 já está em %2</translation>
    </message>
</context>
<context>
    <name>OrganizerStore</name>
    <message>
        <source>The album table is full: %1 can hold at most %2 MB, and this change would pass that. Nothing was added or changed; everything already stored is kept. Delete albums or entries that are no longer needed to make room.</source>
        <translation>A tabela de álbuns está cheia: %1 comporta no máximo %2 MB, e esta alteração ultrapassaria esse limite. Nada foi adicionado nem alterado; tudo o que já está guardado é mantido. Exclua álbuns ou entradas que não são mais necessários para liberar espaço.</translation>
    </message>
    <message>
        <source>the album table</source>
        <translation>a tabela de álbuns</translation>
    </message>
    <message>
        <source>01 - Marked Delete</source>
        <translation>01 - Marcado para excluir</translation>
    </message>
    <message>
        <source>02 - Lowest Priority</source>
        <translation>02 - Prioridade mínima</translation>
    </message>
    <message>
        <source>03 - Low Priority</source>
        <translation>03 - Prioridade baixa</translation>
    </message>
    <message>
        <source>04 - Will Keep</source>
        <translation>04 - Manter</translation>
    </message>
    <message>
        <source>05 - Medium Priority</source>
        <translation>05 - Prioridade média</translation>
    </message>
    <message>
        <source>06-  Better than Average</source>
        <translation>06 - Acima da média</translation>
    </message>
    <message>
        <source>07 - Valuable</source>
        <translation>07 - Valioso</translation>
    </message>
    <message>
        <source>08 - Very Valuable</source>
        <translation>08 - Muito valioso</translation>
    </message>
    <message>
        <source>09 - Important</source>
        <translation>09 - Importante</translation>
    </message>
    <message>
        <source>10 - Very Important</source>
        <translation>10 - Muito importante</translation>
    </message>
</context>
<context>
    <name>OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>OrvaneStyle</name>
    <message>
        <source>More tools</source>
        <translation>Mais ferramentas</translation>
    </message>
    <message>
        <source>Shows the toolbar&apos;s buttons that do not fit in the window</source>
        <translation>Mostra os botões da barra de ferramentas que não cabem na janela</translation>
    </message>
</context>
<context>
    <name>OrvaneTool</name>
    <message>
        <source>usage: orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</source>
        <translation>uso: orvane-tool album html PASTA DIRSAIDA [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip ARQUIVO]</translation>
    </message>
    <message>
        <source>orvane-tool album html: --style is classic or modern</source>
        <translation>orvane-tool album html: --style é classic ou modern</translation>
    </message>
    <message>
        <source>orvane-tool album html: --per-page needs a number above 0</source>
        <translation>orvane-tool album html: --per-page precisa de um número maior que 0</translation>
    </message>
    <message>
        <source>orvane-tool album html: unknown option %1</source>
        <translation>orvane-tool album html: opção desconhecida %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no folder %1</source>
        <translation>orvane-tool album html: a pasta %1 não existe</translation>
    </message>
    <message>
        <source>orvane-tool album html: no pictures in %1</source>
        <translation>orvane-tool album html: não há imagens em %1</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>imagens</translation>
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
        <translation>%1 imagens, %2 no álbum: %3</translation>
    </message>
    <message>
        <source>%1 pictures, %2 thumbnails, %3 pages (%4 x %5 a page): %6</source>
        <translation>%1 imagens, %2 miniaturas, %3 páginas (%4 x %5 por página): %6</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>zip: %1</source>
        <translation>zip: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool album add [--root DIR] ALBUM FILE...</source>
        <translation>uso: orvane-tool album add [--root DIR] ÁLBUM ARQUIVO...</translation>
    </message>
    <message>
        <source>usage: orvane-tool album list [--root DIR] [ALBUM]</source>
        <translation>uso: orvane-tool album list [--root DIR] [ÁLBUM]</translation>
    </message>
    <message>
        <source>orvane-tool album %1: unknown option %2</source>
        <translation>orvane-tool album %1: opção desconhecida %2</translation>
    </message>
    <message>
        <source>orvane-tool album list: no albums in %1</source>
        <translation>orvane-tool album list: não há álbuns em %1</translation>
    </message>
    <message>
        <source>orvane-tool album add: cannot make the folder %1</source>
        <translation>orvane-tool album add: não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2 cannot be read: %3</source>
        <translation>orvane-tool album %1: %2 não pode ser lido: %3</translation>
    </message>
    <message>
        <source>not a file, not added: %1</source>
        <translation>não é um arquivo, não adicionado: %1</translation>
    </message>
    <message>
        <source>already in %1: %2</source>
        <translation>já está em %1: %2</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 adicionado a %2</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2</source>
        <translation>orvane-tool album %1: %2</translation>
    </message>
    <message>
        <source>       orvane-tool album list [--root DIR] [ALBUM] | album add [--root DIR] ALBUM FILE...</source>
        <translation>       orvane-tool album list [--root DIR] [ÁLBUM] | album add [--root DIR] ÁLBUM ARQUIVO...</translation>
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
        <translation>album html PASTA DIRSAIDA [--style classic|modern] [--per-page N] [--title T] [--description D]
           [--web] [--zip ARQUIVO]
    álbum HTML das imagens de PASTA: DIRSAIDA/index.htm e outras páginas, miniaturas em
    DIRSAIDA/QLRZ_ThumbNails; no máximo N imagens por página (30 por padrão); --web liga as
    imagens pelo nome em vez do local delas neste computador. --style modern: uma página
    DIRSAIDA/index.htm com uma grade que se adapta a qualquer tela e um visualizador em tela cheia,
    miniaturas, cópias do tamanho da tela (e, com --web, as imagens) em DIRSAIDA/index_album
  album list [--root DIR] [ÁLBUM]
    os álbuns de fotos da pasta raiz DIR (por padrão, a pasta atual), ou as imagens de um
    álbum, uma por linha
  album add [--root DIR] ÁLBUM ARQUIVO...
    os arquivos entram no álbum de fotos ÁLBUM (criado se não existir); um Orvane em execução
    nessa pasta raiz os mostra na hora</translation>
    </message>
    <message>
        <source>filter apply: --target needs a file</source>
        <translation>filter apply: --target precisa de um arquivo</translation>
    </message>
    <message>
        <source>filter apply: --repeat needs a count from 1 to 100000</source>
        <translation>filter apply: --repeat precisa de uma contagem de 1 a 100000</translation>
    </message>
    <message>
        <source>filter apply: unknown option %1</source>
        <translation>filter apply: opção desconhecida %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]</source>
        <translation>uso: orvane-tool filter apply NOME ENTRADA SAÍDA [PARAM=VALOR ...] [--target ARQUIVO] [--repeat N]</translation>
    </message>
    <message>
        <source>filter apply: unknown filter &apos;%1&apos; (see &apos;orvane-tool filter list&apos;)</source>
        <translation>filter apply: filtro desconhecido &apos;%1&apos; (veja &apos;orvane-tool filter list&apos;)</translation>
    </message>
    <message>
        <source>filter apply: cannot read picture &apos;%1&apos;</source>
        <translation>filter apply: não é possível ler a imagem &apos;%1&apos;</translation>
    </message>
    <message>
        <source>filter apply: %1 has no parameter &apos;%2&apos;</source>
        <translation>filter apply: %1 não tem o parâmetro &apos;%2&apos;</translation>
    </message>
    <message>
        <source>filter apply: bad value &apos;%1&apos; for %2 parameter %3</source>
        <translation>filter apply: valor inválido &apos;%1&apos; para o parâmetro %3 do tipo %2</translation>
    </message>
    <message>
        <source>filter apply: the filter gave no picture</source>
        <translation>filter apply: o filtro não gerou nenhuma imagem</translation>
    </message>
    <message>
        <source>filter apply: cannot write &apos;%1&apos;: %2</source>
        <translation>filter apply: não é possível gravar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]
  PARAM=VALUE: a number, &quot;x,y&quot; for a point, &quot;#AARRGGBB&quot; for a colour, a file for a picture
  --repeat N: runs the filter N times and prints the time of those runs alone
              (reading and writing the pictures left out): filter: median X ms, max Y ms</source>
        <translation>uso: orvane-tool filter list | filter apply NOME ENTRADA SAÍDA [PARAM=VALOR ...] [--target ARQUIVO] [--repeat N]
  PARAM=VALOR: um número, &quot;x,y&quot; para um ponto, &quot;#AARRGGBB&quot; para uma cor, um arquivo para uma imagem
  --repeat N: executa o filtro N vezes e mostra só o tempo dessas execuções
              (sem a leitura e a gravação das imagens): filter: median X ms, max Y ms</translation>
    </message>
    <message>
        <source>filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   filter catalogue (JSON)
  and runs; --repeat times N runs of the filter alone</source>
        <translation>filter list | filter apply NOME ENTRADA SAÍDA [PARAM=VALOR ...] [--target ARQUIVO] [--repeat N]   catálogo de filtros (JSON)
  e execuções; --repeat mede N execuções só do filtro</translation>
    </message>
    <message>
        <source>orvane-tool image info: %1: %2</source>
        <translation>orvane-tool image info: %1: %2</translation>
    </message>
    <message>
        <source>file: %1</source>
        <translation>arquivo: %1</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>formato: %1</translation>
    </message>
    <message>
        <source>size: %1 x %2</source>
        <translation>tamanho: %1 x %2</translation>
    </message>
    <message>
        <source>decoded: %1 x %2%3%4</source>
        <translation>decodificada: %1 x %2%3%4</translation>
    </message>
    <message>
        <source>, with alpha</source>
        <translation>, com alfa</translation>
    </message>
    <message>
        <source>decoded: no (%1)</source>
        <translation>decodificada: não (%1)</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2</source>
        <translation>orvane-tool image convert: %1: %2</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>o nome do arquivo não tem extensão</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>nenhum codec grava a extensão %1</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2; %3 holds the part that was read</source>
        <translation>orvane-tool image convert: %1: %2; %3 contém a parte que foi lida</translation>
    </message>
    <message>
        <source>orvane-tool image convert: the quality is a number from 1 to 100</source>
        <translation>orvane-tool image convert: a qualidade é um número de 1 a 100</translation>
    </message>
    <message>
        <source>reads: %1</source>
        <translation>lê: %1</translation>
    </message>
    <message>
        <source>writes: %1</source>
        <translation>grava: %1</translation>
    </message>
    <message>
        <source>default quality: %1</source>
        <translation>qualidade padrão: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</source>
        <translation>uso: orvane-tool image info ARQUIVO | convert [--quality 1..100] ENTRADA SAÍDA | formats</translation>
    </message>
    <message>
        <source>image info FILE        format and size of a picture
  image convert [--quality Q] IN OUT
                         write IN in the format of OUT&apos;s extension (Q 1..100 for
                         WebP, AVIF, HEIC, JPEG XL; their default otherwise)
  image formats          extensions read and written
                         exit status 3: the picture is damaged and only a part of it was read</source>
        <translation>image info ARQUIVO     formato e tamanho de uma imagem
  image convert [--quality Q] ENTRADA SAÍDA
                         grava ENTRADA no formato da extensão de SAÍDA (Q 1..100 para
                         WebP, AVIF, HEIC, JPEG XL; nos demais, o padrão deles)
  image formats          extensões lidas e gravadas
                         código de saída 3: a imagem está danificada e só parte dela foi lida</translation>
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
        <translation>uso: orvane-tool import --from ORIGEM --to DIR [--folders MODELO] [--names MODELO]
                          [--all] [--delete-after] [--root DIR] [--list]
  ORIGEM     uma pasta (cartão de memória, telefone), usb: (a primeira câmera encontrada)
             ou uma porta libgphoto2 como usb:001,004 ou disk:PASTA
  --folders  pastas dentro de DIR, padrão {yyyy}/{yyyy-MM-dd}
  --names    nomes de arquivo, padrão {name}; campos {date} {time} {name} {camera} {folder}
             e partes da data como {yyyy} {MM} {dd} {HH} {mm} {ss}
  --all      também os arquivos importados antes
  --delete-after  exclui cada arquivo do dispositivo depois que a cópia for verificada
  --list     apenas lista os arquivos, os mais novos primeiro (* importado antes)</translation>
    </message>
    <message>
        <source>orvane-tool import: %1</source>
        <translation>orvane-tool import: %1</translation>
    </message>
    <message>
        <source>%1 files on %2, %3 new</source>
        <translation>%1 arquivos em %2, %3 novos</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>argumento desconhecido %1</translation>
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
        <translation>o modelo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source> (pair)</source>
        <comment>a raw file and its JPEG</comment>
        <translation> (par)</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1 de %2 arquivos, %3 de %4</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, faltam %1 s</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>falhou: %1</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>não excluído: %1</translation>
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
        <translation>uso: orvane-tool library index [--root DIR] PASTA...
     orvane-tool library rescan [--root DIR]
     orvane-tool library search [--root DIR] [PALAVRAS...] [--rating N] [--label L] [--pick|--reject]
                                [--from DATA] [--to DATA] [--camera TEXTO] [--format F] [--tag T]
                                [--folder DIR] [--with-position|--without-position]
     orvane-tool library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
                             [--keywords a,b,Lugares/França/Paris] [--add-keywords LISTA]
                             [--remove-keywords LISTA] [--caption TEXTO] ARQUIVO...
     orvane-tool library tags [--root DIR]
     orvane-tool library rebuild [--root DIR]
     orvane-tool library duplicates [--root DIR] [--similar N] [PASTA...]</translation>
    </message>
    <message>
        <source>orvane-tool library: %1</source>
        <translation>orvane-tool library: %1</translation>
    </message>
    <message>
        <source>%1 files: %2 added, %3 updated, %4 unchanged, %5 moved, %6 removed, %7 unreadable</source>
        <translation>%1 arquivos: %2 adicionados, %3 atualizados, %4 inalterados, %5 movidos, %6 removidos, %7 ilegíveis</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e mais %1</translation>
    </message>
    <message>
        <source>looking: %1 files</source>
        <translation>procurando: %1 arquivos</translation>
    </message>
    <message>
        <source>reading: %1 of %2</source>
        <translation>lendo: %1 de %2</translation>
    </message>
    <message>
        <source>--rating takes %1 to 5</source>
        <translation>--rating aceita de %1 a 5</translation>
    </message>
    <message>
        <source>unknown colour label &quot;%1&quot; (%2, none)</source>
        <translation>rótulo de cor desconhecido &quot;%1&quot; (%2, none)</translation>
    </message>
    <message>
        <source>%1 takes a date such as 2023-05-01, 2023-05 or 2023, not &quot;%2&quot;</source>
        <translation>%1 aceita uma data como 2023-05-01, 2023-05 ou 2023, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--similar takes a distance from 0 (identical) to %1 (similar), not &quot;%2&quot;</source>
        <translation>--similar aceita uma distância de 0 (idênticas) a %1 (semelhantes), não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>%1 belongs to search</source>
        <translation>%1 pertence a search</translation>
    </message>
    <message>
        <source>%1 belongs to set</source>
        <translation>%1 pertence a set</translation>
    </message>
    <message>
        <source>%1 belongs to duplicates</source>
        <translation>%1 pertence a duplicates</translation>
    </message>
    <message>
        <source>%1 belongs to search and set</source>
        <translation>%1 pertence a search e set</translation>
    </message>
    <message>
        <source>index needs a folder</source>
        <translation>index precisa de uma pasta</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <translation>não é uma pasta: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 não aceita argumentos</translation>
    </message>
    <message>
        <source>tags takes no arguments</source>
        <translation>tags não aceita argumentos</translation>
    </message>
    <message>
        <source>set needs a file</source>
        <translation>set precisa de um arquivo</translation>
    </message>
    <message>
        <source>set needs a mark to set</source>
        <translation>set precisa de uma marcação a definir</translation>
    </message>
    <message>
        <source>not a file: %1</source>
        <translation>não é um arquivo: %1</translation>
    </message>
    <message>
        <source>into the sidecar: %1</source>
        <translation>no arquivo auxiliar: %1</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>não gravado: %1</translation>
    </message>
    <message>
        <source>comparing: %1 of %2</source>
        <translation>comparando: %1 de %2</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando desconhecido %1</translation>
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
        <translation>library index [--root DIR] PASTA...
    guarda as pastas no catálogo de fotos da pasta raiz DIR (por padrão, a pasta atual) e lê
    as imagens e vídeos novos ou alterados; mostra os totais
  library rescan [--root DIR] | library rebuild [--root DIR]
    lê de novo as pastas guardadas; rebuild descarta o catálogo antes (as marcações ficam
    nos arquivos)
  library search [--root DIR] [PALAVRAS...] [--rating N] [--label L] [--pick|--reject] [--from DATA]
                 [--to DATA] [--camera TEXTO] [--format F] [--tag T] [--folder DIR]
    os arquivos catalogados que correspondem, um caminho por linha; cada palavra corresponde ao início
    de uma palavra do nome, da legenda, das palavras-chave, da câmera ou dos nomes de álbuns; --rating N: pelo menos N estrelas
  library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
              [--keywords a,b,Lugares/França/Paris] [--caption TEXTO] ARQUIVO...
    grava as marcações no XMP dos arquivos (um arquivo auxiliar ARQUIVO.xmp quando o arquivo não as comporta)
  library tags [--root DIR]
    as etiquetas com a contagem de imagens em cada uma
  library duplicates [--root DIR] [--similar N] [PASTA...]
    os grupos de cópias entre as imagens das pastas (indexadas e guardadas antes; todas as pastas
    guardadas quando nenhuma é indicada): um caminho por linha, a sugestão a manter primeiro, uma linha em branco
    entre os grupos. Sem --similar, só arquivos idênticos byte a byte (comparados inteiros); --similar N
    também agrupa imagens cujas impressões digitais diferem em no máximo N de 64 bits (0 a 20; 4: a
    mesma imagem em outro tamanho ou formato, 10: também recompactada, um pouco recortada ou
    clareada, 16: semelhante)</translation>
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
        <translation>mail send --server HOST --port N --from ENDEREÇO --to ENDEREÇOS [--cc ENDEREÇOS]
            [--subject TEXTO] [--body TEXTO | --body-file ARQUIVO] [--attach ARQUIVO]...
            [--user NOME | --no-login] [--ca ARQUIVO] [--tls-port N] [--timeout SEGUNDOS]
            [--allow-plain-login]
                      envia uma mensagem por um servidor SMTP (465: TLS de imediato;
                      outras portas: STARTTLS quando o servidor oferece)
  mail list --server HOST --port N --user NOME [--last N] [--ca ARQUIVO] [--tls-port N]
            [--timeout SEGUNDOS] [--allow-plain-login]
                      as mensagens mais recentes de uma caixa POP3: número, data, remetente,
                      assunto (995: TLS de imediato; outras portas: STLS quando oferecido)
                      As senhas são lidas da primeira linha da entrada padrão.
                      --ca ARQUIVO confia nessa CA além das do sistema; --tls-port N
                      trata a porta N como porta TLS em vez de 465 ou 995.
                      Um servidor que não oferece TLS não recebe senha, a menos que
                      --allow-plain-login seja informado.</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 precisa de um número, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--server and --port (1 to 65535) are needed</source>
        <translation>--server e --port (1 a 65535) são necessários</translation>
    </message>
    <message>
        <source>--timeout must be positive and --last not negative</source>
        <translation>--timeout deve ser positivo e --last não pode ser negativo</translation>
    </message>
    <message>
        <source>No certificate could be read from %1.</source>
        <translation>Nenhum certificado pôde ser lido de %1.</translation>
    </message>
    <message>
        <source>mail send: --from and --to are needed</source>
        <translation>mail send: --from e --to são necessários</translation>
    </message>
    <message>
        <source>mail send: cannot read %1: %2</source>
        <translation>mail send: não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Sent %1 bytes to %2 recipient(s) %3%4: %5</source>
        <translation>%1 bytes enviados para %2 destinatário(s) %3%4: %5</translation>
    </message>
    <message>
        <source>over TLS</source>
        <translation>com TLS</translation>
    </message>
    <message>
        <source>without TLS</source>
        <translation>sem TLS</translation>
    </message>
    <message>
        <source>, login %1</source>
        <translation>, login %1</translation>
    </message>
    <message>
        <source>mail list: --user is needed</source>
        <translation>mail list: --user é necessário</translation>
    </message>
    <message>
        <source>%1 message(s)%2</source>
        <translation>%1 mensagem(ns)%2</translation>
    </message>
    <message>
        <source> (TLS)</source>
        <translation> (TLS)</translation>
    </message>
    <message>
        <source> (no TLS)</source>
        <translation> (sem TLS)</translation>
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
        <translation>uso: orvane-tool media info ARQUIVO</translation>
    </message>
    <message>
        <source>duration: %1 s</source>
        <translation>duração: %1 s</translation>
    </message>
    <message>
        <source>bit rate: %1 kbit/s</source>
        <translation>taxa de bits: %1 kbit/s</translation>
    </message>
    <message>
        <source>stream %1: %2 %3</source>
        <translation>fluxo %1: %2 %3</translation>
    </message>
    <message>
        <source>(no decoder)</source>
        <translation>(sem decodificador)</translation>
    </message>
    <message>
        <source> %1 Hz %2 channels</source>
        <translation> %1 Hz %2 canais</translation>
    </message>
    <message>
        <source>media play: --seconds needs a number of seconds</source>
        <translation>media play: --seconds precisa de um número de segundos</translation>
    </message>
    <message>
        <source>media play: unknown option %1</source>
        <translation>media play: opção desconhecida %1</translation>
    </message>
    <message>
        <source>media play: unexpected argument %1</source>
        <translation>media play: argumento inesperado %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>uso: orvane-tool media play ARQUIVO --seconds N [--speed half|double] [--grab SAÍDA.png]</translation>
    </message>
    <message>
        <source>media play: --speed is half, double or normal</source>
        <translation>media play: --speed é half, double ou normal</translation>
    </message>
    <message>
        <source>playing %1 (%2 s) at %3 speed</source>
        <translation>reproduzindo %1 (%2 s) em velocidade %3</translation>
    </message>
    <message>
        <source>position %1 s</source>
        <translation>posição %1 s</translation>
    </message>
    <message>
        <source>position %1 s, %2 pictures shown, %3 dropped, largest audio/video drift %4 ms%5</source>
        <translation>posição %1 s, %2 imagens exibidas, %3 descartadas, maior desvio entre áudio e vídeo %4 ms%5</translation>
    </message>
    <message>
        <source>, sound to %1</source>
        <translation>, som para %1</translation>
    </message>
    <message>
        <source>media play: no picture to grab</source>
        <translation>media play: nenhuma imagem para capturar</translation>
    </message>
    <message>
        <source>media play: cannot write %1</source>
        <translation>media play: não é possível gravar %1</translation>
    </message>
    <message>
        <source>picture %1x%2 written to %3</source>
        <translation>imagem %1x%2 gravada em %3</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>uso: orvane-tool media info ARQUIVO | media play ARQUIVO --seconds N [--speed half|double] [--grab SAÍDA.png]</translation>
    </message>
    <message>
        <source>media: unknown sub-command %1</source>
        <translation>media: subcomando desconhecido %1</translation>
    </message>
    <message>
        <source>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>media info ARQUIVO | media play ARQUIVO --seconds N [--speed half|double] [--grab SAÍDA.png]</translation>
    </message>
    <message>
        <source>Usage: orvane-tool COMMAND [ARGUMENTS...]
</source>
        <translation>Uso: orvane-tool COMANDO [ARGUMENTOS...]
</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>
  --help    this text</source>
        <translation>
  --help    este texto</translation>
    </message>
    <message>
        <source>orvane-tool: the commands for video, sound, mail and slide shows are in %1, which is missing (looked in %2)</source>
        <translation>orvane-tool: os comandos de vídeo, som, e-mail e apresentações de slides estão em %1, que não foi encontrado (procurado em %2)</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1: %2</source>
        <translation>orvane-tool: não é possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1</source>
        <translation>orvane-tool: não é possível iniciar %1</translation>
    </message>
    <message>
        <source>orvane-tool: unknown command &apos;%1&apos; (see --help)</source>
        <translation>orvane-tool: comando desconhecido &apos;%1&apos; (veja --help)</translation>
    </message>
    <message>
        <source>usage: orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]</source>
        <translation>uso: orvane-tool show export APRESENTAÇÃO SAÍDA.mp4|SAÍDA.webm|SAÍDA.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root PASTA]</translation>
    </message>
    <message>
        <source>orvane-tool show export: --size needs an even WIDTHxHEIGHT such as 1920x1080</source>
        <translation>orvane-tool show export: --size precisa de LARGURAxALTURA pares, como 1920x1080</translation>
    </message>
    <message>
        <source>orvane-tool show export: --fps takes 24, 25, 30, 50 or 60</source>
        <translation>orvane-tool show export: --fps aceita 24, 25, 30, 50 ou 60</translation>
    </message>
    <message>
        <source>orvane-tool show export: --quality takes 0 to 100</source>
        <translation>orvane-tool show export: --quality aceita de 0 a 100</translation>
    </message>
    <message>
        <source>orvane-tool show export: the file must end in .mp4, .webm or .mkv</source>
        <translation>orvane-tool show export: o arquivo deve terminar em .mp4, .webm ou .mkv</translation>
    </message>
    <message>
        <source>orvane-tool show export: this FFmpeg lacks the encoders %1</source>
        <translation>orvane-tool show export: faltam a este FFmpeg os codificadores %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide shows in %1</source>
        <translation>orvane-tool show export: não há apresentações de slides em %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: %1</source>
        <translation>orvane-tool show export: %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide show named &quot;%1&quot;</source>
        <translation>orvane-tool show export: não há apresentação de slides chamada &quot;%1&quot;</translation>
    </message>
    <message>
        <source>frame %1 of %2 (%3 %)</source>
        <translation>quadro %1 de %2 (%3 %)</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, faltam %1</translation>
    </message>
    <message>
        <source>passed over (cannot be read): %1</source>
        <translation>ignorada (não pode ser lida): %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: interrupted; no file written</source>
        <translation>orvane-tool show export: interrompido; nenhum arquivo gravado</translation>
    </message>
    <message>
        <source>%1: %2 frames, %3, %4x%5 at %6 fps, transitions on %7</source>
        <translation>%1: %2 quadros, %3, %4x%5 a %6 fps, transições em %7</translation>
    </message>
    <message>
        <source>show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]
            a slide show as a video file</source>
        <translation>show export APRESENTAÇÃO SAÍDA.mp4|SAÍDA.webm|SAÍDA.mkv [--size LxA] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root PASTA]
            uma apresentação de slides como arquivo de vídeo</translation>
    </message>
    <message>
        <source>%1: duplicate %2 %3 in rows %4 and %5</source>
        <translation>%1: %2 %3 duplicado nas linhas %4 e %5</translation>
    </message>
    <message>
        <source>%1: %2 fields, %3 rows</source>
        <translation>%1: %2 campos, %3 linhas</translation>
    </message>
    <message>
        <source>usage: orvane-tool table dump FILE | table check FILE</source>
        <translation>uso: orvane-tool table dump ARQUIVO | table check ARQUIVO</translation>
    </message>
    <message>
        <source>table dump FILE     fields and rows of a table file as JSON
  table check FILE    whether a table file is sound (exit status 0) or not (1)</source>
        <translation>table dump ARQUIVO  campos e linhas de um arquivo de tabela como JSON
  table check ARQUIVO se um arquivo de tabela está íntegro (código de saída 0) ou não (1)</translation>
    </message>
</context>
<context>
    <name>Packages</name>
    <message>
        <source>Do you want to Send this Photo Album - %1 to selected PC or Device ?</source>
        <translation>Deseja enviar este álbum de fotos - %1 para o computador ou dispositivo selecionado?</translation>
    </message>
    <message>
        <source>Do you want to Send this Slide Show - %1 to selected PC or Device ?</source>
        <translation>Deseja enviar esta apresentação de slides - %1 para o computador ou dispositivo selecionado?</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album or Slide Show %1 just Sent ?</source>
        <translation>Deseja adicionar este álbum de fotos ou apresentação de slides %1 que acabou de ser enviado?</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The organizer table is not open.</source>
        <translation>A tabela do organizador não está aberta.</translation>
    </message>
    <message>
        <source>The slide show tables are not open.</source>
        <translation>As tabelas de apresentações de slides não estão abertas.</translation>
    </message>
    <message>
        <source>The package table %1 is too large.</source>
        <translation>A tabela do pacote %1 é grande demais.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the package (%1 MB needed).</source>
        <translation>Não há espaço suficiente no disco para o pacote (são necessários %1 MB).</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>Não é possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>Não é possível gravar %1: existe uma pasta com esse nome.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>The package table is too large.</source>
        <translation>A tabela do pacote é grande demais.</translation>
    </message>
    <message>
        <source>The package table %1 does not have the expected fields (%2).</source>
        <translation>A tabela do pacote %1 não tem os campos esperados (%2).</translation>
    </message>
    <message>
        <source>The package table %1 cannot be read: %2</source>
        <translation>A tabela do pacote %1 não pode ser lida: %2</translation>
    </message>
</context>
<context>
    <name>PeerTransfers</name>
    <message>
        <source>Send to another Computer</source>
        <translation>Enviar para outro computador</translation>
    </message>
    <message>
        <source>No other Computer is chosen: choose one in the Options window first.</source>
        <translation>Nenhum outro computador foi escolhido: escolha um primeiro na janela Opções.</translation>
    </message>
    <message>
        <source>A package is being packed; send the next one when it is done.</source>
        <translation>Um pacote está sendo preparado; envie o próximo quando ele terminar.</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>Preparando %1</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was sent.</source>
        <translation>%1: cancelado; nada foi enviado.</translation>
    </message>
    <message>
        <source>The package could not be written: %1</source>
        <translation>Não foi possível gravar o pacote: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of the list were not found and are not in the package.</source>
        <translation>
            <numerusform>%n arquivo da lista não foi encontrado e não está no pacote.</numerusform>
            <numerusform>%n arquivos da lista não foram encontrados e não estão no pacote.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please, Select a Photo before Sending</source>
        <translation>Selecione uma foto antes de enviar</translation>
    </message>
    <message>
        <source>The Photo could not be sent: the other Computer is not connected.</source>
        <translation>Não foi possível enviar a foto: o outro computador não está conectado.</translation>
    </message>
    <message>
        <source>Sending the Photo to %1</source>
        <translation>Enviando a foto para %1</translation>
    </message>
    <message>
        <source>The Photo could not be prepared for sending: %1</source>
        <translation>Não foi possível preparar a foto para envio: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. Arquivo ou pasta inexistente.</translation>
    </message>
    <message>
        <source>The package could not be sent: the other Computer is not connected.</source>
        <translation>Não foi possível enviar o pacote: o outro computador não está conectado.</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Enviando %1</translation>
    </message>
    <message>
        <source>%1 was sent.</source>
        <translation>%1 foi enviado.</translation>
    </message>
    <message>
        <source>Sending %1 was cancelled.</source>
        <translation>O envio de %1 foi cancelado.</translation>
    </message>
    <message>
        <source>%1 could not be sent: %2</source>
        <translation>Não foi possível enviar %1: %2</translation>
    </message>
    <message>
        <source>the photo albums are not open</source>
        <translation>os álbuns de fotos não estão abertos</translation>
    </message>
    <message>
        <source>the slide shows are not open</source>
        <translation>as apresentações de slides não estão abertas</translation>
    </message>
    <message>
        <source>Add Photo Album</source>
        <translation>Adicionar álbum de fotos</translation>
    </message>
    <message>
        <source>The Photo Album sent could not be added: %1</source>
        <translation>Não foi possível adicionar o álbum de fotos enviado: %1</translation>
    </message>
    <message>
        <source>Add Slide Show</source>
        <translation>Adicionar apresentação de slides</translation>
    </message>
    <message>
        <source>The Slide Show sent could not be added: %1</source>
        <translation>Não foi possível adicionar a apresentação de slides enviada: %1</translation>
    </message>
</context>
<context>
    <name>PhotoService</name>
    <message>
        <source>This service has no way to choose photos in the browser.</source>
        <translation>Este serviço não permite escolher fotos no navegador.</translation>
    </message>
    <message>
        <source>No photos were chosen in Google Photos in time.</source>
        <translation>Nenhuma foto foi escolhida no Google Photos a tempo.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>No Description</source>
        <translation>Sem descrição</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Warning: the file is damaged; only part of the picture could be read (the rest is grey)</source>
        <translation>Aviso: o arquivo está danificado; só parte da imagem pôde ser lida (o restante fica cinza)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. O arquivo não existe.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Não é possível carregar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>não é uma imagem</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>Não é possível gravar &quot;%1&quot;: não há imagem para salvar.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Não é possível gravar a imagem: nenhum nome de arquivo foi informado.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>No decoder for codec %1</source>
        <translation>Não há decodificador para o codec %1</translation>
    </message>
    <message>
        <source>Cannot open decoder %1: %2</source>
        <translation>Não é possível abrir o decodificador %1: %2</translation>
    </message>
    <message>
        <source>Nothing to play in %1</source>
        <translation>Nada para reproduzir em %1</translation>
    </message>
</context>
<context>
    <name>Pop3Client</name>
    <message>
        <source>The mail server %1 does not offer a secure connection (%2), so the user name and password were not sent. Use the server&apos;s TLS port (995 for POP3, 465 for SMTP) or, only on a network you trust, turn on &quot;Allow unencrypted login&quot; for the account.</source>
        <translation>O servidor de e-mail %1 não oferece conexão segura (%2), por isso o nome de usuário e a senha não foram enviados. Use a porta TLS do servidor (995 para POP3, 465 para SMTP) ou, somente em uma rede em que você confia, ative &quot;Login sem criptografia&quot; na conta.</translation>
    </message>
    <message>
        <source>The mail server %1 answered: %2</source>
        <translation>O servidor de e-mail %1 respondeu: %2</translation>
    </message>
    <message>
        <source>The mail server %1 does not answer as a POP3 server: %2</source>
        <translation>O servidor de e-mail %1 não responde como um servidor POP3: %2</translation>
    </message>
    <message>
        <source>The password holds a line break.</source>
        <translation>A senha contém uma quebra de linha.</translation>
    </message>
    <message>
        <source>The user name holds a line break.</source>
        <translation>O nome de usuário contém uma quebra de linha.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>O servidor de e-mail %1 recusou o nome de usuário ou a senha (%2).</translation>
    </message>
    <message>
        <source>There is no message number %1.</source>
        <translation>Não existe a mensagem número %1.</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message count: %2</source>
        <translation>O servidor de e-mail %1 informou uma contagem de mensagens inutilizável: %2</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message size: %2</source>
        <translation>O servidor de e-mail %1 informou um tamanho de mensagem inutilizável: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent more than %2 bytes in one answer; the connection was closed.</source>
        <translation>O servidor de e-mail %1 enviou mais de %2 bytes em uma resposta; a conexão foi fechada.</translation>
    </message>
    <message>
        <source>Message %1 is %2 MB, more than the %3 MB this program reads; it was left on the server.</source>
        <translation>A mensagem %1 tem %2 MB, mais que os %3 MB que este programa lê; ela foi deixada no servidor.</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>The printer could not be started. Check that a printer is chosen and ready, or print to a PDF file.</source>
        <translation>Não foi possível iniciar a impressora. Verifique se uma impressora está escolhida e pronta, ou imprima em um arquivo PDF.</translation>
    </message>
    <message>
        <source>The printer did not take a new page.</source>
        <translation>A impressora não aceitou uma nova página.</translation>
    </message>
    <message>
        <source>The printer reported an error; the printout may be incomplete.</source>
        <translation>A impressora informou um erro; a impressão pode estar incompleta.</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Não há imagem para imprimir.</translation>
    </message>
    <message>
        <source>The album has no pictures to print.</source>
        <translation>O álbum não tem imagens para imprimir.</translation>
    </message>
    <message>
        <source>Picture not found</source>
        <translation>Imagem não encontrada</translation>
    </message>
    <message>
        <source>The slide show has no pictures or music to print.</source>
        <translation>A apresentação de slides não tem imagens nem músicas para imprimir.</translation>
    </message>
</context>
<context>
    <name>PrintLayout</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Page No</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Picture Description</source>
        <translation>Descrição da imagem</translation>
    </message>
    <message>
        <source>Date Added/Updated</source>
        <translation>Data de inclusão/atualização</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>Caminho da imagem</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efeito</translation>
    </message>
</context>
<context>
    <name>QtCameraBackend</name>
    <message>
        <source>The camera stopped with an error.</source>
        <translation>A câmera parou com um erro.</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>it is not a style sheet Qt can read</source>
        <translation>não é uma folha de estilos que o Qt consiga ler</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; does not exist.</source>
        <translation>O arquivo de estilo &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; was not used: %2. %3</source>
        <translation>O arquivo de estilo &quot;%1&quot; não foi usado: %2. %3</translation>
    </message>
    <message>
        <source>Orvane shows its built-in %1 style.</source>
        <translation>O Orvane mostra seu estilo %1 embutido.</translation>
    </message>
    <message>
        <source>Orvane shows its plain look.</source>
        <translation>O Orvane mostra sua aparência simples.</translation>
    </message>
</context>
<context>
    <name>SaveWithMetadata</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>Não é possível gravar &quot;%1&quot;: não há imagem para salvar.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Não é possível gravar a imagem: nenhum nome de arquivo foi informado.</translation>
    </message>
    <message>
        <source>Turn without loss</source>
        <translation>Girar sem perda</translation>
    </message>
    <message>
        <source>

Yes: trim the edge and turn the picture without any loss.
No: save it re-encoded, keeping every pixel.</source>
        <translation>

Sim: aparar a borda e girar a imagem sem nenhuma perda.
Não: salvá-la recodificada, mantendo todos os pixels.</translation>
    </message>
    <message>
        <source>the format cannot be written</source>
        <translation>o formato não pode ser gravado</translation>
    </message>
</context>
<context>
    <name>ShapePath</name>
    <message>
        <source>unexpected character</source>
        <translation>caractere inesperado</translation>
    </message>
    <message>
        <source>missing or bad number</source>
        <translation>número ausente ou inválido</translation>
    </message>
    <message>
        <source>coordinate out of range</source>
        <translation>coordenada fora do intervalo</translation>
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
        <translation>Selecionar a forma a adicionar à foto</translation>
    </message>
    <message>
        <source>Shape preview</source>
        <translation>Visualização da forma</translation>
    </message>
    <message>
        <source> INN </source>
        <comment>short title of the inner frame</comment>
        <translation> INT </translation>
    </message>
    <message>
        <source>Inner frame</source>
        <translation>Moldura interna</translation>
    </message>
    <message>
        <source>Inner frame: add</source>
        <translation>Moldura interna: somar</translation>
    </message>
    <message>
        <source>Inner frame: multiply</source>
        <translation>Moldura interna: multiplicar</translation>
    </message>
    <message>
        <source>Inner frame amount</source>
        <translation>Intensidade da moldura interna</translation>
    </message>
    <message>
        <source> OUT </source>
        <comment>short title of the outer frame</comment>
        <translation> EXT </translation>
    </message>
    <message>
        <source>Outer frame</source>
        <translation>Moldura externa</translation>
    </message>
    <message>
        <source>Outer frame: add</source>
        <translation>Moldura externa: somar</translation>
    </message>
    <message>
        <source>Outer frame: multiply</source>
        <translation>Moldura externa: multiplicar</translation>
    </message>
    <message>
        <source>Outer frame amount</source>
        <translation>Intensidade da moldura externa</translation>
    </message>
    <message>
        <source> Color </source>
        <translation> Cor </translation>
    </message>
    <message>
        <source>Add Fill to structure</source>
        <translation>Adicionar preenchimento à estrutura</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>Dentro</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>Fora</translation>
    </message>
    <message>
        <source>Shape colour</source>
        <translation>Cor da forma</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>Caneta:</translation>
    </message>
    <message>
        <source>Add shape to Photo</source>
        <translation>Adicionar forma à foto</translation>
    </message>
    <message>
        <source>Activate add shape to Photo</source>
        <translation>Ativar a adição de forma à foto</translation>
    </message>
</context>
<context>
    <name>ShowExport</name>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show.</source>
        <translation>Nenhuma das imagens da apresentação de slides &quot;%1&quot; pode ser lida (estão ausentes ou danificadas), por isso não há imagens para mostrar.</translation>
    </message>
    <message>
        <source>The video cannot be put in place: %1</source>
        <translation>O vídeo não pode ser colocado no lugar: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures.</source>
        <translation>A apresentação de slides &quot;%1&quot; não tem imagens.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 é uma pasta.</translation>
    </message>
    <message>
        <source>The video could not be written.</source>
        <translation>Não foi possível gravar o vídeo.</translation>
    </message>
    <message>
        <source>no OpenGL context could be made</source>
        <translation>não foi possível criar um contexto OpenGL</translation>
    </message>
    <message>
        <source>no offscreen surface could be made</source>
        <translation>não foi possível criar uma superfície fora da tela</translation>
    </message>
    <message>
        <source>the OpenGL context cannot be used</source>
        <translation>o contexto OpenGL não pode ser usado</translation>
    </message>
    <message>
        <source>offscreen OpenGL is made on the application&apos;s thread</source>
        <translation>o OpenGL fora da tela é criado na thread do aplicativo</translation>
    </message>
    <message>
        <source>no graphical application</source>
        <translation>não há aplicativo gráfico</translation>
    </message>
</context>
<context>
    <name>ShowTimeline</name>
    <message>
        <source>Pictures %1, no audio</source>
        <translation>Imagens %1, sem áudio</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, they end together</source>
        <translation>Imagens %1, áudio %2, terminam juntos</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s shorter</source>
        <translation>Imagens %1, áudio %2, imagens %3 s mais curtas</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s longer</source>
        <translation>Imagens %1, áudio %2, imagens %3 s mais longas</translation>
    </message>
</context>
<context>
    <name>ShowVideoPanel</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Aproximação suave</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Show length</source>
        <translation>Duração da apresentação</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>Ajustar à música</translation>
    </message>
    <message>
        <source>Give the pictures times that make the show end with its music</source>
        <translation>Dar às imagens tempos que façam a apresentação terminar com a música</translation>
    </message>
    <message>
        <source>Export Video...</source>
        <translation>Exportar vídeo...</translation>
    </message>
    <message>
        <source>Save the slide show as a video file (MP4, WebM or MKV)</source>
        <translation>Salvar a apresentação de slides como arquivo de vídeo (MP4, WebM ou MKV)</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Movimento Ken Burns</translation>
    </message>
    <message>
        <source>The selected picture&apos;s motion while it is shown</source>
        <translation>O movimento da imagem selecionada enquanto ela é exibida</translation>
    </message>
    <message>
        <source>Ken Burns motion of the picture</source>
        <translation>Movimento Ken Burns da imagem</translation>
    </message>
    <message>
        <source>How the view moves over the selected picture while it is shown</source>
        <translation>Como a visualização se move sobre a imagem selecionada enquanto ela é exibida</translation>
    </message>
    <message>
        <source>For Every Picture</source>
        <translation>Para todas</translation>
    </message>
    <message>
        <source>Give every picture of the show this motion (Random: each its own)</source>
        <translation>Dar este movimento a todas as imagens da apresentação (Aleatório: cada uma com o seu)</translation>
    </message>
    <message>
        <source>Show length: select a slide show</source>
        <translation>Duração: selecione uma apresentação</translation>
    </message>
    <message>
        <source>Show length: %1</source>
        <translation>Duração: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to fit to its music.</source>
        <translation>A apresentação de slides &quot;%1&quot; não tem imagens para ajustar à música.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no music that can be read. Add a sound file to it with the Open button first.</source>
        <translation>A apresentação de slides &quot;%1&quot; não tem nenhuma música que possa ser lida. Adicione primeiro um arquivo de som com o botão Abrir.</translation>
    </message>
    <message>
        <source>The music of &quot;%1&quot; lasts %2, but its %3 pictures need at least %4: 3 seconds each, the shortest time a picture can have, and the %5 seconds of the transitions. %6 No times were changed.</source>
        <translation>A música de &quot;%1&quot; dura %2, mas as %3 imagens precisam de pelo menos %4: 3 segundos cada, o menor tempo que uma imagem pode ter, mais os %5 segundos das transições. %6 Nenhum tempo foi alterado.</translation>
    </message>
    <message>
        <source>At most %1 pictures fit this music; remove pictures or add music.</source>
        <translation>No máximo %1 imagens cabem nesta música; remova imagens ou adicione música.</translation>
    </message>
    <message>
        <source>The music is too short for even one picture; add music.</source>
        <translation>A música é curta demais até para uma imagem; adicione música.</translation>
    </message>
    <message>
        <source>To end with the music (%1), each of the %2 pictures of &quot;%3&quot; would be shown for %4 seconds, longer than the 30 seconds the time list offers. Give the pictures these times anyway?</source>
        <translation>Para terminar com a música (%1), cada uma das %2 imagens de &quot;%3&quot; seria exibida por %4 segundos, mais que os 30 segundos que a lista de tempos oferece. Dar esses tempos às imagens mesmo assim?</translation>
    </message>
    <message>
        <source>The pictures&apos; times could not all be set.</source>
        <translation>Não foi possível definir todos os tempos das imagens.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message>
        <source>Choose the slide show to export first.</source>
        <translation>Escolha primeiro a apresentação de slides a exportar.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to export.</source>
        <translation>A apresentação de slides &quot;%1&quot; não tem imagens para exportar.</translation>
    </message>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show. Add pictures that can be opened, then export it.</source>
        <translation>Nenhuma das imagens da apresentação de slides &quot;%1&quot; pode ser lida (estão ausentes ou danificadas), por isso não há imagens para mostrar. Adicione imagens que possam ser abertas e depois exporte-a.</translation>
    </message>
    <message>
        <source>The motion could not be given to every picture.</source>
        <translation>Não foi possível dar o movimento a todas as imagens.</translation>
    </message>
</context>
<context>
    <name>SlideShowArea</name>
    <message>
        <source>Add the pictures of this photo album to the new slide show:</source>
        <translation>Adicionar as imagens deste álbum de fotos à nova apresentação:</translation>
    </message>
    <message>
        <source>Add the pictures of this photo album to &quot;%1&quot;:</source>
        <translation>Adicionar as imagens deste álbum de fotos a &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Usar álbum</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to add%2</source>
        <translation>O álbum &quot;%1&quot; não tem nenhuma imagem para adicionar%2</translation>
    </message>
    <message>
        <source>1 picture of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>1 imagem do álbum &quot;%1&quot; adicionada à apresentação &quot;%2&quot;%3</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>
            <numerusform>%n imagem do álbum &quot;%1&quot; adicionada à apresentação &quot;%2&quot;%3</numerusform>
            <numerusform>%n imagens do álbum &quot;%1&quot; adicionadas à apresentação &quot;%2&quot;%3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Apresentações de slides</translation>
    </message>
    <message>
        <source>Slide shows with their pictures and music; double click a picture to edit it</source>
        <translation>Apresentações de slides com suas imagens e músicas; clique duas vezes em uma imagem para editá-la</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>command: make a new slide show</comment>
        <translation>Nova apresentação de slides</translation>
    </message>
    <message>
        <source>Delete File from Show</source>
        <translation>Excluir arquivo da apresentação</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordenar por nome</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Ordenar por local</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Ordenar por data de inclusão</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Ordenar por tipo de arquivo</translation>
    </message>
    <message>
        <source>Save current Slide Show Information</source>
        <translation>Salvar as informações da apresentação atual</translation>
    </message>
    <message>
        <source>Old Show</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>the name a new slide show gets unless the user types another</comment>
        <translation>Nova apresentação de slides</translation>
    </message>
    <message>
        <source>New Slide Show Description</source>
        <translation>Descrição da nova apresentação de slides</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir imagem</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Todos os arquivos de imagem</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>a slide show shows pictures (such as JPG, PNG, GIF, TIF or BMP) and plays music (WAV, MP3, WMA, MID or RMI); this file is neither</source>
        <translation>uma apresentação de slides mostra imagens (como JPG, PNG, GIF, TIF ou BMP) e toca música (WAV, MP3, WMA, MID ou RMI); este arquivo não é nenhum dos dois</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>não pode ser lido como imagem (%1)</translation>
    </message>
    <message>
        <source>Add to Slide Show</source>
        <translation>Adicionar à apresentação de slides</translation>
    </message>
    <message>
        <source>Enter a name for the new slide show under &quot;Create New Slide Show:&quot; before adding pictures or music to it.</source>
        <translation>Informe um nome para a nova apresentação em &quot;Criar nova apresentação:&quot; antes de adicionar imagens ou músicas a ela.</translation>
    </message>
    <message>
        <source>Choose a slide show under &quot;Select Slide Show:&quot; or click &quot;New Show&quot; to make one, then add pictures or music to it.</source>
        <translation>Escolha uma apresentação em &quot;Selecionar apresentação:&quot; ou clique em &quot;Nova&quot; para criar uma, e depois adicione imagens ou músicas a ela.</translation>
    </message>
    <message>
        <source>This file was not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Este arquivo não foi adicionado à apresentação de slides &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>These files were not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Estes arquivos não foram adicionados à apresentação de slides &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>You must Enter a Slide Show Name and Description before saving.</source>
        <translation>Você precisa informar um nome e uma descrição para a apresentação de slides antes de salvar.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Do you want to Delete this Slide Show - %1 ?</source>
        <translation>Deseja excluir esta apresentação de slides - %1?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo or Music - %1 from Slide Show %2 ?</source>
        <translation>Deseja excluir esta foto ou música - %1 da apresentação de slides %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete - %1 from Slide Show - %2?</source>
        <translation>Deseja excluir - %1 da apresentação de slides - %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Pictures from Slide Show - %1? If Creating a New Slide Show, Save with New Name before Deleting.</source>
        <translation>Deseja excluir todas as imagens da apresentação de slides - %1? Se estiver criando uma nova apresentação, salve-a com um novo nome antes de excluir.</translation>
    </message>
    <message>
        <source>Run Show</source>
        <translation>Apresentar</translation>
    </message>
    <message>
        <source>Choose the slide show to run: select it under &quot;Select Slide Show:&quot; or click it in the list of slide shows, then click &quot;Run Show&quot;.</source>
        <translation>Escolha a apresentação a exibir: selecione-a em &quot;Selecionar apresentação:&quot; ou clique nela na lista de apresentações, e depois clique em &quot;Apresentar&quot;.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures yet. Add pictures to it with the Open button, then click &quot;Run Show&quot;.</source>
        <translation>A apresentação de slides &quot;%1&quot; ainda não tem imagens. Adicione imagens com o botão Abrir e depois clique em &quot;Apresentar&quot;.</translation>
    </message>
    <message>
        <source>All</source>
        <comment>button: show all slide shows</comment>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Slide show settings</source>
        <translation>Configurações da apresentação de slides</translation>
    </message>
    <message>
        <source>Select Slide Show:</source>
        <translation>Selecionar apresentação:</translation>
    </message>
    <message>
        <source>Select Slide Show</source>
        <translation>Selecionar apresentação</translation>
    </message>
    <message>
        <source>Select Slide Show or Enter Name for New Slide Show</source>
        <translation>Selecione uma apresentação ou informe o nome de uma nova</translation>
    </message>
    <message>
        <source>Create New Slide Show:</source>
        <translation>Criar nova apresentação:</translation>
    </message>
    <message>
        <source>Create New Slide Show</source>
        <translation>Criar nova apresentação</translation>
    </message>
    <message>
        <source>Enter Name for New Slide Show</source>
        <translation>Informe o nome da nova apresentação de slides</translation>
    </message>
    <message>
        <source>Slide Show Description:</source>
        <translation>Descrição da apresentação:</translation>
    </message>
    <message>
        <source>Slide Show Description</source>
        <translation>Descrição da apresentação</translation>
    </message>
    <message>
        <source>Enter Slide Show Description</source>
        <translation>Informe a descrição da apresentação de slides</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save New Slide Show</source>
        <translation>Salvar a nova apresentação de slides</translation>
    </message>
    <message>
        <source>Play the Slide Show</source>
        <translation>Reproduzir a apresentação de slides</translation>
    </message>
    <message>
        <source>Show All Slide Shows, Stop the Music</source>
        <translation>Mostrar todas as apresentações e parar a música</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Usar álbum...</translation>
    </message>
    <message>
        <source>Add the pictures of a photo album to this slide show</source>
        <translation>Adicionar as imagens de um álbum de fotos a esta apresentação</translation>
    </message>
    <message>
        <source>Select Seconds to Show Picture:</source>
        <translation>Segundos de exibição da imagem:</translation>
    </message>
    <message>
        <source>Seconds to Show Picture</source>
        <translation>Segundos de exibição da imagem</translation>
    </message>
    <message>
        <source>Select Time to Show Photo</source>
        <translation>Selecionar o tempo de exibição da foto</translation>
    </message>
    <message>
        <source>Select Transition:</source>
        <translation>Selecionar transição:</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transição</translation>
    </message>
    <message>
        <source>Select Transition Effect between Photos</source>
        <translation>Selecionar o efeito de transição entre as fotos</translation>
    </message>
    <message>
        <source>Select Size of Slide Show Window</source>
        <translation>Tamanho da janela da apresentação</translation>
    </message>
    <message>
        <source>25 Percent of Screen</source>
        <translation>25% da tela</translation>
    </message>
    <message>
        <source>50 Percent of Screen</source>
        <translation>50% da tela</translation>
    </message>
    <message>
        <source>75 Percent of Screen</source>
        <translation>75% da tela</translation>
    </message>
    <message>
        <source>100 Percent of Screen</source>
        <translation>100% da tela</translation>
    </message>
    <message>
        <source>2 or 3D</source>
        <translation>2D ou 3D</translation>
    </message>
    <message>
        <source>Select object to display Photo</source>
        <translation>Selecionar o objeto em que a foto é exibida</translation>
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
        <translation>Cone</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Definir a cor de fundo</translation>
    </message>
    <message>
        <source>Set Background or Frame Color</source>
        <translation>Definir a cor do fundo ou da moldura</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Inner Frame</source>
        <translation>Moldura interna</translation>
    </message>
    <message>
        <source>Outer Frame</source>
        <translation>Moldura externa</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Select BackGround, Inner or Outer Frame, set Color and Size.</source>
        <translation>Selecione Fundo, Moldura interna ou Moldura externa e defina a cor e o tamanho.</translation>
    </message>
    <message>
        <source>Inner frame size</source>
        <translation>Tamanho da moldura interna</translation>
    </message>
    <message>
        <source>Select Frame Size</source>
        <translation>Selecionar o tamanho da moldura</translation>
    </message>
    <message>
        <source>Outer frame size</source>
        <translation>Tamanho da moldura externa</translation>
    </message>
    <message>
        <source>Stretch Photo</source>
        <translation>Esticar foto</translation>
    </message>
    <message>
        <source>Stretch the pictures to the window</source>
        <translation>Esticar as imagens até a janela</translation>
    </message>
    <message>
        <source>Preview of the selected picture</source>
        <translation>Visualização da imagem selecionada</translation>
    </message>
</context>
<context>
    <name>SlideShowStore</name>
    <message>
        <source>The slide table cannot take the %1.</source>
        <translation>A tabela de slides não comporta %1.</translation>
    </message>
    <message>
        <source>Ken Burns fields</source>
        <translation>campos do Ken Burns</translation>
    </message>
    <message>
        <source>exact display times</source>
        <translation>tempos exatos de exibição</translation>
    </message>
</context>
<context>
    <name>SmartAlbumBranch</name>
    <message>
        <source>Smart albums</source>
        <translation>Álbuns inteligentes</translation>
    </message>
    <message>
        <source>Saved searches; double click to list the pictures that match now</source>
        <translation>Pesquisas salvas; clique duas vezes para listar as imagens que correspondem agora</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open the smart album</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Saved searches</source>
        <translation>Pesquisas salvas</translation>
    </message>
    <message>
        <source>Smart album %1</source>
        <translation>Álbum inteligente %1</translation>
    </message>
    <message numerus="yes">
        <source>Smart album %1: %n pictures</source>
        <translation>
            <numerusform>Álbum inteligente %1: %n imagem</numerusform>
            <numerusform>Álbum inteligente %1: %n imagens</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Smart Album</source>
        <translation>Renomear álbum inteligente</translation>
    </message>
    <message>
        <source>New name of the smart album:</source>
        <translation>Novo nome do álbum inteligente:</translation>
    </message>
    <message>
        <source>Delete Smart Album</source>
        <translation>Excluir álbum inteligente</translation>
    </message>
    <message>
        <source>Delete the smart album &quot;%1&quot;? Its pictures stay where they are.</source>
        <translation>Excluir o álbum inteligente &quot;%1&quot;? As imagens dele ficam onde estão.</translation>
    </message>
    <message>
        <source>The picture library is still being opened: open the smart album %1 again in a moment.</source>
        <translation>A biblioteca de imagens ainda está sendo aberta: abra o álbum inteligente %1 de novo em instantes.</translation>
    </message>
    <message>
        <source>The smart album %1 could not be searched: %2</source>
        <translation>Não foi possível pesquisar o álbum inteligente %1: %2</translation>
    </message>
</context>
<context>
    <name>SmartAlbumsModel</name>
    <message>
        <source>%1 is not a list of smart albums</source>
        <translation>%1 não é uma lista de álbuns inteligentes</translation>
    </message>
    <message>
        <source>A smart album needs a name</source>
        <translation>Um álbum inteligente precisa de um nome</translation>
    </message>
    <message>
        <source>There is no smart album &quot;%1&quot;</source>
        <translation>Não existe o álbum inteligente &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already</source>
        <translation>Já existe um álbum inteligente &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The smart albums&apos; file is not open</source>
        <translation>O arquivo dos álbuns inteligentes não está aberto</translation>
    </message>
    <message>
        <source>%1 cannot be read and cannot be set aside</source>
        <translation>%1 não pode ser lido nem posto de lado</translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>The mail server %1 does not answer as an SMTP server: %2</source>
        <translation>O servidor de e-mail %1 não responde como um servidor SMTP: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent an answer of too many lines.</source>
        <translation>O servidor de e-mail %1 enviou uma resposta com linhas demais.</translation>
    </message>
    <message>
        <source>The mail server %1 refused %2: %3 %4</source>
        <translation>O servidor de e-mail %1 recusou %2: %3 %4</translation>
    </message>
    <message>
        <source>the greeting</source>
        <translation>a saudação</translation>
    </message>
    <message>
        <source>The %1 holds a line break.</source>
        <translation>O %1 contém uma quebra de linha.</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>nome de usuário</translation>
    </message>
    <message>
        <source>the login</source>
        <translation>o login</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>O servidor de e-mail %1 recusou o nome de usuário ou a senha (%2).</translation>
    </message>
    <message>
        <source>The mail server %1 offers no login this program knows (it offers %2).</source>
        <translation>O servidor de e-mail %1 não oferece nenhum tipo de login que este programa conheça (ele oferece %2).</translation>
    </message>
    <message>
        <source>the message</source>
        <translation>a mensagem</translation>
    </message>
    <message>
        <source>sender address</source>
        <translation>endereço do remetente</translation>
    </message>
    <message>
        <source>recipient address</source>
        <translation>endereço do destinatário</translation>
    </message>
    <message>
        <source>The message has no recipient: enter an address in To.</source>
        <translation>A mensagem não tem destinatário: informe um endereço em Para.</translation>
    </message>
    <message>
        <source>The mail server %1 does not take mail now: %2 %3</source>
        <translation>O servidor de e-mail %1 não aceita e-mails agora: %2 %3</translation>
    </message>
    <message>
        <source>a secure connection</source>
        <translation>uma conexão segura</translation>
    </message>
    <message>
        <source>The mail server %1 takes messages up to %2 KB; this one is %3 KB.</source>
        <translation>O servidor de e-mail %1 aceita mensagens de até %2 KB; esta tem %3 KB.</translation>
    </message>
    <message>
        <source>the sender %1</source>
        <translation>o remetente %1</translation>
    </message>
    <message>
        <source>the recipient %1</source>
        <translation>o destinatário %1</translation>
    </message>
    <message>
        <source>The mail server %1 refused the message: %2 %3</source>
        <translation>O servidor de e-mail %1 recusou a mensagem: %2 %3</translation>
    </message>
</context>
<context>
    <name>SnapshotWriter</name>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>nenhum codec grava a extensão %1</translation>
    </message>
    <message>
        <source>cannot encode the picture: %1</source>
        <translation>não é possível codificar a imagem: %1</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>não há imagem para gravar</translation>
    </message>
    <message>
        <source>the step before it was not kept</source>
        <translation>o passo anterior não foi guardado</translation>
    </message>
    <message>
        <source>the changed area does not fit the step before it</source>
        <translation>a área alterada não corresponde ao passo anterior</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>falha desconhecida</translation>
    </message>
    <message>
        <source>the snapshot could not be written</source>
        <translation>não foi possível gravar o instantâneo</translation>
    </message>
</context>
<context>
    <name>TCameraWin1</name>
    <message>
        <source>Camera Capture Window</source>
        <translation>Janela de captura da câmera</translation>
    </message>
    <message>
        <source>Camera tools</source>
        <translation>Ferramentas da câmera</translation>
    </message>
    <message>
        <source>Start Camera</source>
        <translation>Iniciar câmera</translation>
    </message>
    <message>
        <source>Start or stop the camera</source>
        <translation>Iniciar ou parar a câmera</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <comment>button: take a snap shot</comment>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Take Snap Shot</source>
        <translation>Tirar foto instantânea</translation>
    </message>
    <message>
        <source>Select Resolutions</source>
        <translation>Resoluções</translation>
    </message>
    <message>
        <source>Front or Back Camera</source>
        <translation>Câmera frontal ou traseira</translation>
    </message>
    <message>
        <source> Front or Back Camera </source>
        <translation> Câmera frontal ou traseira </translation>
    </message>
    <message>
        <source>Front</source>
        <comment>camera</comment>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Use the front camera</source>
        <translation>Usar a câmera frontal</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>camera</comment>
        <translation>Traseira</translation>
    </message>
    <message>
        <source>Use the back camera</source>
        <translation>Usar a câmera traseira</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save the chosen snap shot as a picture file</source>
        <translation>Salvar a foto instantânea escolhida como arquivo de imagem</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvar todas</translation>
    </message>
    <message>
        <source>Save every snap shot into a folder</source>
        <translation>Salvar todas as fotos instantâneas em uma pasta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Selecionar a foto aqui para editar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help with the camera window</source>
        <translation>Ajuda sobre a janela da câmera</translation>
    </message>
    <message>
        <source>Live picture and snap shots</source>
        <translation>Imagem ao vivo e fotos instantâneas</translation>
    </message>
    <message>
        <source>Live picture</source>
        <translation>Imagem ao vivo</translation>
    </message>
    <message>
        <source>Live camera picture</source>
        <translation>Imagem da câmera ao vivo</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>O que a câmera vê</translation>
    </message>
    <message>
        <source>Snap shots</source>
        <translation>Fotos instantâneas</translation>
    </message>
    <message>
        <source>The pictures taken; choose one to save</source>
        <translation>As fotos tiradas; escolha uma para salvar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Saving snap shots</source>
        <translation>Salvando fotos instantâneas</translation>
    </message>
    <message>
        <source>Pictures written</source>
        <translation>Imagens gravadas</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Salvar a foto da miniatura em uma pasta</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>file name offered in the save dialog</comment>
        <translation>qualquer nome</translation>
    </message>
    <message>
        <source>Stop Camera</source>
        <translation>Parar câmera</translation>
    </message>
    <message>
        <source>Snap shot %1</source>
        <translation>Foto instantânea %1</translation>
    </message>
    <message>
        <source>There is no picture to take: start the camera first.</source>
        <translation>Não há imagem para capturar: inicie a câmera primeiro.</translation>
    </message>
    <message>
        <source>%1 taken.</source>
        <translation>%1 tirada.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: no camera was found to take one.</source>
        <translation>Não há fotos instantâneas para salvar: nenhuma câmera foi encontrada para tirá-las.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: no camera was found to take one.</source>
        <translation>Ainda não há fotos instantâneas: nenhuma câmera foi encontrada para tirá-las.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click Start Camera, then ThumbNail to take one.</source>
        <translation>Não há fotos instantâneas para salvar: clique em Iniciar câmera e depois em Miniatura para tirar uma.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click Start Camera, then ThumbNail to take one.</source>
        <translation>Ainda não há fotos instantâneas: clique em Iniciar câmera e depois em Miniatura para tirar uma.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click ThumbNail to take one.</source>
        <translation>Não há fotos instantâneas para salvar: clique em Miniatura para tirar uma.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click ThumbNail to take one.</source>
        <translation>Ainda não há fotos instantâneas: clique em Miniatura para tirar uma.</translation>
    </message>
    <message>
        <source>Choose a snap shot in the list, then click Save.</source>
        <translation>Escolha uma foto instantânea na lista e clique em Salvar.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Salvar a foto da miniatura em uma pasta</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Salvar todas as fotos das miniaturas na pasta selecionada</translation>
    </message>
    <message>
        <source>1 snap shot of the Camera Capture Window is not saved. Do you want to save them in a folder?</source>
        <translation>1 foto instantânea da janela de captura da câmera não foi salva. Deseja salvá-la em uma pasta?</translation>
    </message>
    <message>
        <source>%1 snap shots of the Camera Capture Window are not saved. Do you want to save them in a folder?</source>
        <translation>%1 fotos instantâneas da janela de captura da câmera não foram salvas. Deseja salvá-las em uma pasta?</translation>
    </message>
    <message>
        <source>Save the Snap Shots not Saved to Selected Folder</source>
        <translation>Salvar as fotos instantâneas não salvas na pasta selecionada</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 salvo com sucesso.</translation>
    </message>
    <message>
        <source>%1 pictures saved in %2</source>
        <translation>%1 imagens salvas em %2</translation>
    </message>
    <message>
        <source>%1 of %2 pictures could not be saved.</source>
        <translation>Não foi possível salvar %1 de %2 imagens.</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Não foi possível salvar estas imagens:
%1</translation>
    </message>
    <message>
        <source>Then Select puts the camera&apos;s picture into the editor.</source>
        <translation>Depois, Selecionar leva a imagem da câmera para o editor.</translation>
    </message>
</context>
<context>
    <name>TEMailSet1</name>
    <message>
        <source>EMail Setup</source>
        <translation>Configuração de e-mail</translation>
    </message>
    <message>
        <source>The mail accounts: the server that receives and the server that sends each account&apos;s mail</source>
        <translation>As contas de e-mail: o servidor que recebe e o servidor que envia os e-mails de cada conta</translation>
    </message>
    <message>
        <source>Mail server settings</source>
        <translation>Configurações do servidor de e-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add EMail Account </source>
        <translation>Adicionar conta de e-mail </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit EMail Account </source>
        <translation>Editar conta de e-mail </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save EMail Account </source>
        <translation>Salvar conta de e-mail </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete EMail Account </source>
        <translation>Excluir conta de e-mail </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Next EMail Account </source>
        <translation>Próxima conta de e-mail </translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous EMail Account </source>
        <translation>Conta de e-mail anterior </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select EMail Address to Receive EMail</source>
        <translation>Selecionar o endereço de e-mail para receber e-mails</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close EMail Setup Window</source>
        <translation>Fechar a janela de configuração de e-mail</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help with EMail Setup</source>
        <translation>Ajuda sobre a configuração de e-mail</translation>
    </message>
    <message>
        <source>Where passwords are kept</source>
        <translation>Onde as senhas são guardadas</translation>
    </message>
    <message>
        <source>Passwords go into the system keyring when one runs and the Options window keeps them there</source>
        <translation>As senhas vão para o chaveiro do sistema quando há um em execução e a janela Opções as mantém lá</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no login at the SMTP server</comment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Simple Login</source>
        <translation>Login simples</translation>
    </message>
    <message>
        <source>POP 3 Settings</source>
        <translation>Configurações POP3</translation>
    </message>
    <message>
        <source>Your Email Address:</source>
        <translation>Seu endereço de e-mail:</translation>
    </message>
    <message>
        <source>Enter EMail Address</source>
        <translation>Informe o endereço de e-mail</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add EMail Address to User Account</source>
        <translation>Adicionar endereço de e-mail à conta de usuário</translation>
    </message>
    <message>
        <source>EMail Account Name:</source>
        <translation>Nome da conta de e-mail:</translation>
    </message>
    <message>
        <source>Enter Name of EMail Account</source>
        <translation>Informe o nome da conta de e-mail</translation>
    </message>
    <message>
        <source>Incoming Mail Server (POP):</source>
        <translation>Servidor de entrada (POP):</translation>
    </message>
    <message>
        <source>Enter EMail Account POP (Receive) Server Address - Click Go to select from list by Carrier</source>
        <translation>Informe o endereço do servidor POP (recebimento) da conta - clique em Ir para escolher na lista por provedor</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Click Go to select from list by Carrier</source>
        <translation>Clique em Ir para escolher na lista por provedor</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Logical Port used to receive EMail</source>
        <translation>Porta lógica usada para receber e-mails</translation>
    </message>
    <message>
        <source>POP port</source>
        <translation>Porta POP</translation>
    </message>
    <message>
        <source>Use most of the time</source>
        <translation>Usar na maioria das vezes</translation>
    </message>
    <message>
        <source>Use SSL Connection</source>
        <translation>Usar conexão SSL</translation>
    </message>
    <message>
        <source>Send the user name and password also to POP3 and SMTP servers that offer no secure connection (anyone on the network can read them). Off: such logins are refused</source>
        <translation>Enviar o nome de usuário e a senha também a servidores POP3 e SMTP que não oferecem conexão segura (qualquer pessoa na rede pode lê-los). Desligado: esses logins são recusados</translation>
    </message>
    <message>
        <source>Allow unencrypted login</source>
        <translation>Login sem criptografia</translation>
    </message>
    <message>
        <source>User Account:</source>
        <translation>Conta de usuário:</translation>
    </message>
    <message>
        <source>Name or EMail Address - must match Carrier User ID</source>
        <translation>Nome ou endereço de e-mail - deve corresponder à identificação de usuário no provedor</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Enter Password - Click Edit button if only changing password</source>
        <translation>Informe a senha - clique no botão Editar se for apenas alterar a senha</translation>
    </message>
    <message>
        <source>POP password</source>
        <translation>Senha POP</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Show or Hide Password</source>
        <translation>Mostrar ou ocultar a senha</translation>
    </message>
    <message>
        <source>Show POP password</source>
        <translation>Mostrar a senha POP</translation>
    </message>
    <message>
        <source>Mail server list</source>
        <translation>Lista de servidores de e-mail</translation>
    </message>
    <message>
        <source>SMTP 3 Settings</source>
        <translation>Configurações SMTP</translation>
    </message>
    <message>
        <source>Outgoing Mail Server (SMTP):</source>
        <translation>Servidor de saída (SMTP):</translation>
    </message>
    <message>
        <source>Enter EMail Account SMTP (Send) Server Address - Click Go to select from list by Carrier</source>
        <translation>Informe o endereço do servidor SMTP (envio) da conta - clique em Ir para escolher na lista por provedor</translation>
    </message>
    <message>
        <source>Logical Port used to send EMail</source>
        <translation>Porta lógica usada para enviar e-mails</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>Porta SMTP</translation>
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
        <translation>Login simples, usado na maioria das vezes</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Conta:</translation>
    </message>
    <message>
        <source>EMail Address or User ID that matches carrier email or user id</source>
        <translation>Endereço de e-mail ou identificação de usuário que corresponde à do provedor</translation>
    </message>
    <message>
        <source>SMTP account</source>
        <translation>Conta SMTP</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Informe a senha</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>Senha SMTP</translation>
    </message>
    <message>
        <source>Show SMTP password</source>
        <translation>Mostrar a senha SMTP</translation>
    </message>
    <message>
        <source>The mail accounts cannot be kept in %1: %2</source>
        <translation>As contas de e-mail não podem ser guardadas em %1: %2</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). The accounts start empty and are not written over it.</source>
        <translation>Não foi possível ler o arquivo de contas de e-mail %1 (%2). As contas começam vazias e nada é gravado sobre ele.</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). It was kept as %3; the accounts start empty.</source>
        <translation>Não foi possível ler o arquivo de contas de e-mail %1 (%2). Ele foi guardado como %3; as contas começam vazias.</translation>
    </message>
    <message>
        <source>No system keyring is available.</source>
        <translation>Nenhum chaveiro do sistema está disponível.</translation>
    </message>
    <message>
        <source>The Options keep EMail passwords out of the system keyring.</source>
        <translation>As opções mantêm as senhas de e-mail fora do chaveiro do sistema.</translation>
    </message>
    <message>
        <source>The passwords are kept only scrambled, not encrypted, in %1, a file only you can read.</source>
        <translation>As senhas são guardadas apenas embaralhadas, não criptografadas, em %1, um arquivo que só você pode ler.</translation>
    </message>
    <message>
        <source>The password cannot be stored with these characters: %1 (without a system keyring, blanks, ` and \ and letters outside plain ASCII cannot be kept).</source>
        <translation>A senha não pode ser guardada com estes caracteres: %1 (sem um chaveiro do sistema, espaços, ` e \ e letras fora do ASCII simples não podem ser guardados).</translation>
    </message>
    <message>
        <source>Delete this EMail Account?</source>
        <translation>Excluir esta conta de e-mail?</translation>
    </message>
    <message>
        <source>Delete the EMail Account &quot;%1&quot;?</source>
        <translation>Excluir a conta de e-mail &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>You must Enter a Name for the EMail Account.</source>
        <translation>Você precisa informar um nome para a conta de e-mail.</translation>
    </message>
    <message>
        <source>You must Enter Enter POP3 Server Address for the EMail Account.</source>
        <translation>Você precisa informar o endereço do servidor POP3 da conta de e-mail.</translation>
    </message>
    <message>
        <source>You must Enter User Account Name - usually EMail Address for the EMail Account.</source>
        <translation>Você precisa informar o nome da conta de usuário - normalmente o endereço de e-mail da conta.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the POP User Account.</source>
        <translation>Você precisa informar uma senha para a conta de usuário POP.</translation>
    </message>
    <message>
        <source>You must Enter a EMail Address for the EMail Account.</source>
        <translation>Você precisa informar um endereço de e-mail para a conta de e-mail.</translation>
    </message>
    <message>
        <source>You must Enter SMTP Server Address for the EMail Account.</source>
        <translation>Você precisa informar o endereço do servidor SMTP da conta de e-mail.</translation>
    </message>
    <message>
        <source>You must Enter User Account for the EMail Account.</source>
        <translation>Você precisa informar a conta de usuário da conta de e-mail.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the EMail Account.</source>
        <translation>Você precisa informar uma senha para a conta de e-mail.</translation>
    </message>
</context>
<context>
    <name>TGetUrl1</name>
    <message>
        <source>a web page</source>
        <comment>the server sent ...</comment>
        <translation>uma página da web</translation>
    </message>
    <message>
        <source>text</source>
        <comment>the server sent ...</comment>
        <translation>texto</translation>
    </message>
    <message>
        <source>a media file</source>
        <comment>the server sent ...</comment>
        <translation>um arquivo de mídia</translation>
    </message>
    <message>
        <source>data of no stated kind</source>
        <comment>the server sent ...</comment>
        <translation>dados de tipo não informado</translation>
    </message>
    <message>
        <source>Get Photos and Multimedia Files over the Internet</source>
        <translation>Obter fotos e arquivos multimídia pela Internet</translation>
    </message>
    <message>
        <source>Internet tools</source>
        <translation>Ferramentas de Internet</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Select Photo to View or Edit</source>
        <translation>Selecionar a foto para ver ou editar</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Endereço da web</translation>
    </message>
    <message>
        <source>List of Photos on line select or enter new correct URL and press Enter</source>
        <translation>Lista de fotos on-line: selecione ou digite um novo URL correto e pressione Enter</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Background colour of the view</source>
        <translation>Cor de fundo da visualização</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marinho</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul-céu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fechar a janela</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help with View Photo on the Internet</source>
        <translation>Ajuda sobre ver fotos na Internet</translation>
    </message>
    <message>
        <source>Saved addresses</source>
        <translation>Endereços salvos</translation>
    </message>
    <message>
        <source>Click an address to show it; Delete removes it from the list</source>
        <translation>Clique em um endereço para exibi-lo; Delete o remove da lista</translation>
    </message>
    <message>
        <source>Downloaded picture</source>
        <translation>Imagem baixada</translation>
    </message>
    <message>
        <source>Downloaded picture on a turning cube</source>
        <translation>Imagem baixada em um cubo girando</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progresso do download</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Cancelar download</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>Parar o download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The list of addresses could not be saved: %1</source>
        <translation>Não foi possível salvar a lista de endereços: %1</translation>
    </message>
    <message>
        <source>The download cannot be stored in &quot;%1&quot;.</source>
        <translation>O download não pode ser guardado em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The picture at %1 could not be downloaded. %2</source>
        <translation>Não foi possível baixar a imagem em %1. %2</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2.</source>
        <translation>O endereço %1 não forneceu uma imagem: o servidor enviou %2.</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2 (%3).</source>
        <translation>O endereço %1 não forneceu uma imagem: o servidor enviou %2 (%3).</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Baixando %1</translation>
    </message>
    <message>
        <source>Download cancelled: %1</source>
        <translation>Download cancelado: %1</translation>
    </message>
</context>
<context>
    <name>TGroup1</name>
    <message>
        <source>Group Maintenance</source>
        <translation>Manutenção de grupos</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>DateCreated</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>The groups that classify the records of the organizer</source>
        <translation>Os grupos que classificam os registros do organizador</translation>
    </message>
    <message>
        <source>Group tools</source>
        <translation>Ferramentas de grupos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add New Group</source>
        <translation>Adicionar novo grupo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit Group Information</source>
        <translation>Editar as informações do grupo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save Group Information</source>
        <translation>Salvar as informações do grupo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete Group Information</source>
        <translation>Excluir as informações do grupo</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Every group with its name, description and creation date; double-click a cell to edit it</source>
        <translation>Todos os grupos com nome, descrição e data de criação; clique duas vezes em uma célula para editá-la</translation>
    </message>
    <message>
        <source>Enter Name of Group</source>
        <translation>Informe o nome do grupo</translation>
    </message>
    <message>
        <source>Enter Description of Group</source>
        <translation>Informe a descrição do grupo</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>When the group was created (year, month, day, time)</source>
        <translation>Quando o grupo foi criado (ano, mês, dia, hora)</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default groups for now and does not change the file.</source>
        <translation>O arquivo de grupos &quot;%1&quot; não pode ser lido (%2) nem posto de lado. O Orvane usa por enquanto os grupos padrão e não altera o arquivo.</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts a new group table with the default groups.</source>
        <translation>O arquivo de grupos &quot;%1&quot; não pode ser lido (%2). Ele foi guardado como &quot;%3&quot; e o Orvane inicia uma nova tabela de grupos com os grupos padrão.</translation>
    </message>
    <message>
        <source>The groups cannot be opened: %1</source>
        <translation>Não é possível abrir os grupos: %1</translation>
    </message>
    <message>
        <source>The groups cannot be saved to &quot;%1&quot;: %2</source>
        <translation>Não é possível salvar os grupos em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The albums and lists of the group &quot;%1&quot; could not be moved to &quot;%2&quot;: %3</source>
        <translation>Não foi possível mover os álbuns e listas do grupo &quot;%1&quot; para &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>This Group is being used in Organizer. Cannot Delete this Group.</source>
        <translation>Este grupo está sendo usado no organizador. Não é possível excluí-lo.</translation>
    </message>
    <message>
        <source>Delete the group &quot;%1&quot;?</source>
        <translation>Excluir o grupo &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>THelpWin1</name>
    <message>
        <source>Orvane Help</source>
        <translation>Ajuda do Orvane</translation>
    </message>
    <message>
        <source>Help tools</source>
        <translation>Ferramentas da ajuda</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous Help Text</source>
        <translation>Texto de ajuda anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Next Help Text</source>
        <translation>Próximo texto de ajuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sumário</translation>
    </message>
    <message>
        <source>Help Table of Contents</source>
        <translation>Sumário da ajuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ajuda</translation>
    </message>
    <message>
        <source>Double Click to Enlarge Text</source>
        <translation>Clique duas vezes para aumentar o texto</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Sumário da ajuda</translation>
    </message>
    <message>
        <source>Select a Help Topic</source>
        <translation>Selecionar um tópico da ajuda</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Ajuda: %1</translation>
    </message>
    <message>
        <source>Contents Off</source>
        <translation>Ocultar sumário</translation>
    </message>
</context>
<context>
    <name>TMessageWin1</name>
    <message>
        <source>Message Window</source>
        <translation>Janela de mensagem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimídia</translation>
    </message>
    <message>
        <source>Cloud / EMail</source>
        <translation>Nuvem / E-mail</translation>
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
        <translation>Status: a pasta, imagem, álbum ou apresentação de slides atual</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was not read: %2. Orvane uses the default settings.</source>
        <translation>O arquivo de configurações &quot;%1&quot; não foi lido: %2. O Orvane usa as configurações padrão.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <translation>Não foi possível salvar as opções: %1</translation>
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
        <translation>Abrir imagens para ver ou adicionar aos favoritos ou à apresentação de slides</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Photo or Multimedia File for Tab Function</source>
        <translation>Abrir foto ou arquivo multimídia para a função da aba</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>View Previous Photo</source>
        <translation>Ver a foto anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>View Next Photo</source>
        <translation>Ver a próxima foto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <translation>Desfazer a última edição</translation>
    </message>
    <message>
        <source>Save current Photo to Favorites</source>
        <translation>Salvar a foto atual nos favoritos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Salvar definitivamente as edições na foto</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Imprimir foto</translation>
    </message>
    <message>
        <source>Set Orvane Options</source>
        <translation>Definir as opções do Orvane</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete Photo, Photo in Organizer or Photo in Slide Show</source>
        <translation>Excluir a foto, a foto no organizador ou a foto na apresentação de slides</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send Photo to another User on the LAN</source>
        <translation>Enviar a foto para outro usuário na rede local</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Create Groups for Photo Organizer or Favorites</source>
        <translation>Criar grupos para o organizador de fotos ou os favoritos</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>EMail Photo</source>
        <translation>Enviar foto por e-mail</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Load Photo on the Internet</source>
        <translation>Carregar foto da Internet</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Take Photo on Device Camera</source>
        <translation>Tirar foto com a câmera do dispositivo</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Upload Album to Google Photos</source>
        <translation>Enviar álbum para o Google Photos</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Upload Photo to Facebook</source>
        <translation>Enviar foto para o Facebook</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>Upload Photo to Flickr</source>
        <translation>Enviar foto para o Flickr</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help with Orvane</source>
        <translation>Ajuda sobre o Orvane</translation>
    </message>
    <message>
        <source>Import from Camera, Phone or Card...</source>
        <translation>Importar de câmera, telefone ou cartão...</translation>
    </message>
    <message>
        <source>Import Photos from a Camera, Phone or Memory Card</source>
        <translation>Importar fotos de uma câmera, telefone ou cartão de memória</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The menu of the tab in use</source>
        <translation>O menu da aba em uso</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Opening picture</source>
        <translation>Abrindo a imagem</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Lendo a imagem</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Abas</translation>
    </message>
</context>
<context>
    <name>TPrntPrmpt1</name>
    <message>
        <source>Print Pictures, Favorites, and Slide Show Selections</source>
        <translation>Imprimir imagens, favoritos e itens da apresentação</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>O que imprimir</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>The printed page</source>
        <translation>A página impressa</translation>
    </message>
    <message>
        <source>The whole printable page; the picture on it shows where it prints</source>
        <translation>Toda a área imprimível da página; a imagem sobre ela mostra onde será impressa</translation>
    </message>
    <message>
        <source>Picture on the paper</source>
        <translation>Imagem no papel</translation>
    </message>
    <message>
        <source>Photo Postion on Paper</source>
        <translation>Posição da foto no papel</translation>
    </message>
    <message>
        <source>Horizontal size or place</source>
        <translation>Tamanho ou posição horizontal</translation>
    </message>
    <message>
        <source>Select Photo Size or Position on Paper to Move or Enlarge</source>
        <translation>Selecione Tamanho ou Posição da foto no papel para movê-la ou ampliá-la</translation>
    </message>
    <message>
        <source>Vertical size or place</source>
        <translation>Tamanho ou posição vertical</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>what the sliders change</comment>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source> Select </source>
        <comment>what the sliders change</comment>
        <translation> Selecionar </translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the printed picture</comment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>The sliders change the picture&apos;s size</source>
        <translation>Os controles deslizantes mudam o tamanho da imagem</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>of the printed picture</comment>
        <translation>Posição</translation>
    </message>
    <message>
        <source>The sliders move the picture on the paper</source>
        <translation>Os controles deslizantes movem a imagem no papel</translation>
    </message>
    <message>
        <source>Enter Picture Title</source>
        <translation>Título da imagem</translation>
    </message>
    <message>
        <source>Printed above the picture</source>
        <translation>Impresso acima da imagem</translation>
    </message>
    <message>
        <source>Enter Picture Description</source>
        <translation>Descrição da imagem</translation>
    </message>
    <message>
        <source>Printed below the picture</source>
        <translation>Impressa abaixo da imagem</translation>
    </message>
    <message>
        <source>Enter Picture Title:</source>
        <translation>Título da imagem:</translation>
    </message>
    <message>
        <source>Enter Picture Description:</source>
        <translation>Descrição da imagem:</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>The photo album whose pictures are listed</source>
        <translation>O álbum de fotos cujas imagens são listadas</translation>
    </message>
    <message>
        <source>Select Photo Album:</source>
        <translation>Selecionar álbum de fotos:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Favorite Pictures</source>
        <translation>Clique em OK para imprimir uma lista das imagens favoritas</translation>
    </message>
    <message>
        <source>Slide Show Selections</source>
        <translation>Itens da apresentação</translation>
    </message>
    <message>
        <source>The slide show whose pictures and music are listed</source>
        <translation>A apresentação de slides cujas imagens e músicas são listadas</translation>
    </message>
    <message>
        <source>Select Slide Show of List to Print:</source>
        <translation>Apresentação a imprimir:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Pictures and Music for Slide Shows</source>
        <translation>Clique em OK para imprimir uma lista de imagens e músicas das apresentações de slides</translation>
    </message>
    <message>
        <source>Double Click Field above to locate Slide Show to Print.</source>
        <translation>Clique duas vezes no campo acima para localizar a apresentação a imprimir.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>How much of the job is printed</source>
        <translation>Quanto do trabalho já foi impresso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Imprimir foto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close Photo Print Window</source>
        <translation>Fechar a janela de impressão</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help with Printing Photos</source>
        <translation>Ajuda sobre a impressão de fotos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Show the pages as they will print</source>
        <translation>Mostrar as páginas como serão impressas</translation>
    </message>
    <message>
        <source>There is no picture to print: open a picture in the editor first.</source>
        <translation>Não há imagem para imprimir: abra primeiro uma imagem no editor.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Imagem de %1</translation>
    </message>
    <message>
        <source>%1 Description</source>
        <translation>Descrição de %1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Visualizar impressão - %1</translation>
    </message>
    <message>
        <source>Printing %1 of %2...</source>
        <translation>Imprimindo %1 de %2...</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Não há imagem para imprimir.</translation>
    </message>
    <message>
        <source>There is no photo album to print. Make an album on the Organize tab first.</source>
        <translation>Não há álbum de fotos para imprimir. Crie primeiro um álbum na aba Organizar.</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no pictures to print.</source>
        <translation>O álbum &quot;%1&quot; não tem imagens para imprimir.</translation>
    </message>
    <message>
        <source>There is no slide show to print. Make a slide show on the Slide Show tab first.</source>
        <translation>Não há apresentação de slides para imprimir. Crie primeiro uma apresentação na aba Apresentação.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures or music to print.</source>
        <translation>A apresentação de slides &quot;%1&quot; não tem imagens nem músicas para imprimir.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimindo...</translation>
    </message>
    <message>
        <source>Stop printing</source>
        <translation>Parar a impressão</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>A impressão foi cancelada.</translation>
    </message>
    <message>
        <source>Printed 1 page to %1.</source>
        <translation>1 página impressa em %1.</translation>
    </message>
    <message>
        <source>Printed %1 pages to %2.</source>
        <translation>%1 páginas impressas em %2.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>1 página impressa.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>%1 páginas impressas.</translation>
    </message>
    <message>
        <source>These pictures could not be read and were printed as empty frames:
%1</source>
        <translation>Estas imagens não puderam ser lidas e foram impressas como molduras vazias:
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
        <translation>Primeiros passos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Do Not Dipslay Start Up Tips Next Start Up.</source>
        <translation>Não exibir as dicas de início na próxima inicialização.</translation>
    </message>
</context>
<context>
    <name>TSLSRun2</name>
    <message>
        <source>Slide Show 3D</source>
        <translation>Apresentação de slides 3D</translation>
    </message>
    <message>
        <source>Slide Show 3D %1</source>
        <translation>Apresentação de slides 3D %1</translation>
    </message>
    <message>
        <source>sphere</source>
        <comment>the turning object</comment>
        <translation>esfera</translation>
    </message>
    <message>
        <source>cone</source>
        <comment>the turning object</comment>
        <translation>cone</translation>
    </message>
    <message>
        <source>cylinder</source>
        <comment>the turning object</comment>
        <translation>cilindro</translation>
    </message>
    <message>
        <source>cube</source>
        <comment>the turning object</comment>
        <translation>cubo</translation>
    </message>
    <message>
        <source>Plays the slide show on a turning %1. Escape ends it at any time; once the last picture has been shown, any key ends it.</source>
        <translation>Exibe a apresentação de slides em forma de %1 girando. Esc a encerra a qualquer momento; depois que a última imagem for exibida, qualquer tecla a encerra.</translation>
    </message>
    <message>
        <source>Slide Show 3D picture</source>
        <translation>Imagem da apresentação de slides 3D</translation>
    </message>
    <message>
        <source>The show&apos;s picture on a turning %1</source>
        <translation>A imagem da apresentação em forma de %1 girando</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Progresso da transição</translation>
    </message>
</context>
<context>
    <name>TSSRun1</name>
    <message>
        <source>Slide Show - %1</source>
        <translation>Apresentação de slides - %1</translation>
    </message>
    <message>
        <source>Slide Show %1</source>
        <translation>Apresentação de slides %1</translation>
    </message>
    <message>
        <source>Plays the slide show. Escape ends it at any time; once the last picture has been shown, any key or a click ends it.</source>
        <translation>Exibe a apresentação de slides. Esc a encerra a qualquer momento; depois que a última imagem for exibida, qualquer tecla ou um clique a encerra.</translation>
    </message>
    <message>
        <source>Slide Show picture</source>
        <translation>Imagem da apresentação de slides</translation>
    </message>
    <message>
        <source>The picture being shown; double-click to switch between its own size and stretched over the window</source>
        <translation>A imagem em exibição; clique duas vezes para alternar entre o tamanho original e esticada na janela</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Progresso da transição</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>End the Slide Show</source>
        <translation>Encerrar a apresentação de slides</translation>
    </message>
</context>
<context>
    <name>TSelectFile1</name>
    <message>
        <source>Select Favorite or Slide Show</source>
        <translation>Selecionar favorito ou apresentação de slides</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Álbuns de fotos</translation>
    </message>
    <message>
        <source>Choose a photo album, then Select</source>
        <translation>Escolha um álbum de fotos e clique em Selecionar</translation>
    </message>
    <message>
        <source>The photo albums of the organizer, three to a row; double-click one to select it</source>
        <translation>Os álbuns de fotos do organizador, três por linha; clique duas vezes em um para selecioná-lo</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites:</source>
        <translation>Nome do arquivo de favoritos:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites</source>
        <translation>Informe o nome do arquivo de favoritos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Make the chosen album the current photo album</source>
        <translation>Tornar o álbum escolhido o álbum de fotos atual</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close without choosing</source>
        <translation>Fechar sem escolher</translation>
    </message>
    <message>
        <source>Select Favorite File</source>
        <translation>Selecionar arquivo de favoritos</translation>
    </message>
</context>
<context>
    <name>TSetOptn1</name>
    <message>
        <source>Orvane Options</source>
        <translation>Opções do Orvane</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Páginas de opções</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2). Orvane uses the default settings and leaves the file as it is until you confirm the options.</source>
        <translation>O arquivo de configurações &quot;%1&quot; não pode ser lido (%2). O Orvane usa as configurações padrão e deixa o arquivo como está até você confirmar as opções.</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1</source>
        <translation>Não é possível salvar as configurações: %1</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>O Orvane usará o idioma escolhido a partir da próxima inicialização.</translation>
    </message>
    <message>
        <source>Select ThumbNail Startup Folder</source>
        <translation>Selecionar a pasta de miniaturas ao iniciar</translation>
    </message>
    <message>
        <source>Select Folder for Mobile Photo Transfers</source>
        <translation>Selecionar a pasta para transferências de fotos do celular</translation>
    </message>
    <message>
        <source>Save Favorites.cds to Public Folder for Photo Album Transfer</source>
        <translation>Salvar Favorites.cds na pasta pública para transferência de álbuns de fotos</translation>
    </message>
    <message>
        <source>There are no Photo Albums to copy yet: &quot;%1&quot; does not exist.</source>
        <translation>Ainda não há álbuns de fotos para copiar: &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>The Photo Albums cannot be copied: %1</source>
        <translation>Não é possível copiar os álbuns de fotos: %1</translation>
    </message>
    <message>
        <source>Other Computers cannot be looked for: transfers between Computers are not available in this Copy of Orvane.</source>
        <translation>Não é possível procurar outros computadores: as transferências entre computadores não estão disponíveis nesta cópia do Orvane.</translation>
    </message>
    <message>
        <source>Other Computers on your Local Network will see your User Name and can offer you Photos and Files. Find Computers on the Local Network?</source>
        <translation>Outros computadores da sua rede local verão seu nome de usuário e poderão lhe oferecer fotos e arquivos. Procurar computadores na rede local?</translation>
    </message>
    <message>
        <source>The Folder &quot;%1&quot; for received Files does not exist and cannot be created. Please, choose another Folder.</source>
        <translation>A pasta &quot;%1&quot; para arquivos recebidos não existe e não pode ser criada. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>File: %1 AlreadyExists. Do you want to Replace the File ?</source>
        <translation>O arquivo %1 já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Select the Folder for the Backup Copies</source>
        <translation>Selecionar a pasta das cópias de backup</translation>
    </message>
    <message>
        <source>Copying Files</source>
        <translation>Copiando arquivos</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source> Files not Copied.</source>
        <translation> arquivos não copiados.</translation>
    </message>
    <message>
        <source>The Backup stopped: %1</source>
        <translation>O backup parou: %1</translation>
    </message>
    <message>
        <source> Files Copied.</source>
        <translation> arquivos copiados.</translation>
    </message>
    <message>
        <source>These Tables cannot be read and were not copied:
%1</source>
        <translation>Estas tabelas não podem ser lidas e não foram copiadas:
%1</translation>
    </message>
    <message>
        <source>Select a Backup Copy in the Folder to Restore from</source>
        <translation>Selecione na pasta uma cópia de backup da qual restaurar</translation>
    </message>
    <message>
        <source>CDS Files</source>
        <translation>Arquivos CDS</translation>
    </message>
    <message>
        <source> Nothing Restored.</source>
        <translation> Nada foi restaurado.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Nothing was restored, your Tables are unchanged. These Backup Copies cannot be read:
%1</source>
        <translation>Nada foi restaurado; suas tabelas não foram alteradas. Estas cópias de backup não podem ser lidas:
%1</translation>
    </message>
    <message>
        <source>These Backup Copies were not restored:
%1
Open the window that makes the Table once (EMail Setup for EMailCfg.cds), then Restore again to bring them back.</source>
        <translation>Estas cópias de backup não foram restauradas:
%1
Abra uma vez a janela que cria a tabela (Configuração de e-mail para EMailCfg.cds) e depois restaure de novo para recuperá-las.</translation>
    </message>
    <message>
        <source> No Backup Copies found in %1.</source>
        <translation> Nenhuma cópia de backup encontrada em %1.</translation>
    </message>
    <message>
        <source> Some Files Restored.</source>
        <translation> Alguns arquivos restaurados.</translation>
    </message>
    <message>
        <source>The Restore stopped: %1</source>
        <translation>A restauração parou: %1</translation>
    </message>
    <message>
        <source> Files Restored.</source>
        <translation> arquivos restaurados.</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Escolher %1</translation>
    </message>
    <message>
        <source>Choose %1 in a Dialog Box</source>
        <translation>Escolher %1 em uma caixa de diálogo</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>Select Style for Window</source>
        <translation>Selecionar o estilo da janela</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Startup ThumbNail Folder:</source>
        <translation>Pasta de miniaturas ao iniciar:</translation>
    </message>
    <message>
        <source>Folder shown as ThumbNails at Start Up: Double Click to Locate</source>
        <translation>Pasta exibida em Miniaturas ao iniciar: clique duas vezes para localizar</translation>
    </message>
    <message>
        <source>ThumbNail Folder</source>
        <translation>Pasta de miniaturas</translation>
    </message>
    <message>
        <source>Startup Slide Show:</source>
        <translation>Apresentação ao iniciar:</translation>
    </message>
    <message>
        <source>Slide Show selected at Start Up</source>
        <translation>Apresentação de slides selecionada ao iniciar</translation>
    </message>
    <message>
        <source>Startup Photo Album:</source>
        <translation>Álbum de fotos ao iniciar:</translation>
    </message>
    <message>
        <source>Photo Album selected at Start Up</source>
        <translation>Álbum de fotos selecionado ao iniciar</translation>
    </message>
    <message>
        <source>Save Phone Photos To Folder:</source>
        <translation>Salvar fotos do telefone na pasta:</translation>
    </message>
    <message>
        <source>Folder for Photos and Files received from other Computers: Double Click to Locate</source>
        <translation>Pasta para fotos e arquivos recebidos de outros computadores: clique duas vezes para localizar</translation>
    </message>
    <message>
        <source>Folder for Received Files</source>
        <translation>Pasta para arquivos recebidos</translation>
    </message>
    <message>
        <source>Automatically Save Transfered Files to above Location</source>
        <translation>Salvar automaticamente os arquivos transferidos no local acima</translation>
    </message>
    <message>
        <source>Other Computers</source>
        <translation>Outros computadores</translation>
    </message>
    <message>
        <source>Other Computers running Orvane found on the Network</source>
        <translation>Outros computadores com o Orvane encontrados na rede</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Look again for other Computers running Orvane</source>
        <translation>Procurar de novo outros computadores com o Orvane</translation>
    </message>
    <message>
        <source>Other Computers:</source>
        <translation>Outros computadores:</translation>
    </message>
    <message>
        <source>Enter User Name Visible to other Users</source>
        <translation>Nome de usuário visível para outros usuários</translation>
    </message>
    <message>
        <source>Album List Counter</source>
        <translation>Contador de álbuns</translation>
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
        <translation>Contador de álbuns / vídeos / músicas</translation>
    </message>
    <message>
        <source>Copy Favorites to Folder for Upload Sharing:</source>
        <translation>Copiar favoritos para a pasta de compartilhamento:</translation>
    </message>
    <message>
        <source>Double Click to Save a Copy of the Photo Albums in a Folder you Share</source>
        <translation>Clique duas vezes para salvar uma cópia dos álbuns de fotos em uma pasta que você compartilha</translation>
    </message>
    <message>
        <source>Folder for the Copy of Favorites</source>
        <translation>Pasta para a cópia dos favoritos</translation>
    </message>
    <message>
        <source>Do Not Display Quick Start Window on Start Up.</source>
        <translation>Não exibir a janela de introdução ao iniciar.</translation>
    </message>
    <message>
        <source>Select Font Size for Printout:</source>
        <translation>Tamanho da fonte na impressão:</translation>
    </message>
    <message>
        <source>Select JPG Save Quality:</source>
        <translation>Qualidade ao salvar JPG:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>The language of Orvane&apos;s windows, from its next start</source>
        <translation>O idioma das janelas do Orvane, a partir da próxima inicialização</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Double Click Folder Fields for Dialog Box to Locate.</source>
        <translation>Clique duas vezes nos campos de pasta para localizar em uma caixa de diálogo.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>De (e-mail):</translation>
    </message>
    <message>
        <source>To EMail Address %1</source>
        <translation>Para (e-mail) %1</translation>
    </message>
    <message>
        <source>To EMail Addresses:</source>
        <translation>Para (endereços de e-mail):</translation>
    </message>
    <message>
        <source>Automatically Fill To EMail Address with above Addresses</source>
        <translation>Preencher automaticamente o destinatário com os endereços acima</translation>
    </message>
    <message>
        <source>Select Number of EMails to Read on Receive</source>
        <translation>Selecionar o número de e-mails a ler ao receber</translation>
    </message>
    <message>
        <source>Use Horizontal Grid Lines</source>
        <translation>Usar linhas de grade horizontais</translation>
    </message>
    <message>
        <source>Use Vertical Grid Lines</source>
        <translation>Usar linhas de grade verticais</translation>
    </message>
    <message>
        <source>Backup or Restore All Files</source>
        <translation>Backup ou restauração de todos os arquivos</translation>
    </message>
    <message>
        <source> Backup or Restore All Files </source>
        <translation> Backup ou restauração de todos os arquivos </translation>
    </message>
    <message>
        <source>Backup All Orvane Files</source>
        <translation>Fazer backup de todos os arquivos do Orvane</translation>
    </message>
    <message>
        <source>Copy every Orvane Table to a Folder you choose</source>
        <translation>Copiar todas as tabelas do Orvane para uma pasta que você escolher</translation>
    </message>
    <message>
        <source>Restore All Orvane Files</source>
        <translation>Restaurar todos os arquivos do Orvane</translation>
    </message>
    <message>
        <source>Replace the Orvane Tables by their Copies in a Folder you choose</source>
        <translation>Substituir as tabelas do Orvane pelas cópias delas em uma pasta que você escolher</translation>
    </message>
    <message>
        <source>Choose Backup or Restore, then press OK and select the Folder of the Copies.</source>
        <translation>Escolha Backup ou Restaurar, clique em OK e selecione a pasta das cópias.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Rede local</translation>
    </message>
    <message>
        <source> Local Network </source>
        <translation> Rede local </translation>
    </message>
    <message>
        <source>Find Computers on the Local Network</source>
        <translation>Procurar computadores na rede local</translation>
    </message>
    <message>
        <source>Off: only other copies of Orvane on this Computer are found</source>
        <translation>Desligado: só são encontradas outras cópias do Orvane neste computador</translation>
    </message>
    <message>
        <source>Confirm the Code of each new Computer</source>
        <translation>Confirmar o código de cada novo computador</translation>
    </message>
    <message>
        <source>Transfers with a Computer of the Local Network start after you confirmed the same Code on both Computers</source>
        <translation>As transferências com um computador da rede local começam depois que você confirma o mesmo código nos dois computadores</translation>
    </message>
    <message>
        <source>Cloud Application Keys</source>
        <translation>Chaves de aplicativo de nuvem</translation>
    </message>
    <message>
        <source> Cloud Application Keys </source>
        <translation> Chaves de aplicativo de nuvem </translation>
    </message>
    <message>
        <source>%1 Key:</source>
        <translation>Chave do %1:</translation>
    </message>
    <message>
        <source>The Application Key (Client ID) you received from %1</source>
        <translation>A chave de aplicativo (Client ID) que você recebeu do %1</translation>
    </message>
    <message>
        <source>%1 Secret:</source>
        <translation>Segredo do %1:</translation>
    </message>
    <message>
        <source>The Application Secret you received from %1</source>
        <translation>O segredo de aplicativo que você recebeu do %1</translation>
    </message>
    <message>
        <source>EMail Passwords</source>
        <translation>Senhas de e-mail</translation>
    </message>
    <message>
        <source> EMail Passwords </source>
        <translation> Senhas de e-mail </translation>
    </message>
    <message>
        <source>Keep EMail Passwords in the System Keyring</source>
        <translation>Guardar as senhas de e-mail no chaveiro do sistema</translation>
    </message>
    <message>
        <source>When the Desktop runs a Keyring, Passwords are kept there and not in EMailCfg.cds</source>
        <translation>Quando a área de trabalho tem um chaveiro em execução, as senhas são guardadas nele e não em EMailCfg.cds</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Options for Tab or run Backup/Restore</source>
        <translation>Salvar as opções da aba ou executar o backup/restauração</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close Options Window</source>
        <translation>Fechar a janela Opções</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help with Options</source>
        <translation>Ajuda sobre as opções</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Library folders</source>
        <translation>Pastas da biblioteca</translation>
    </message>
    <message>
        <source>The folders whose pictures the library keeps: their stars, labels and tags are shown and searched</source>
        <translation>As pastas cujas imagens a biblioteca acompanha: as estrelas, rótulos e etiquetas delas são exibidos e pesquisados</translation>
    </message>
    <message>
        <source>Library folders:</source>
        <translation>Pastas da biblioteca:</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Add a folder to the library (its pictures are read at once)</source>
        <translation>Adicionar uma pasta à biblioteca (as imagens dela são lidas na hora)</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Remover pasta</translation>
    </message>
    <message>
        <source>Remove the chosen folder from the library (the pictures and the marks in them stay)</source>
        <translation>Remover da biblioteca a pasta escolhida (as imagens e as marcações nelas permanecem)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Marks and tags are kept in the picture files; the library finds them again.</source>
        <translation>Marcações e etiquetas ficam guardadas nos arquivos de imagem; a biblioteca as encontra de novo.</translation>
    </message>
    <message>
        <source>Select a Folder to Add to the Library</source>
        <translation>Selecionar uma pasta para adicionar à biblioteca</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>A pasta %1 não foi encontrada.</translation>
    </message>
    <message>
        <source>Remove %1 from the library?

The pictures stay where they are, with their marks and tags.</source>
        <translation>Remover %1 da biblioteca?

As imagens ficam onde estão, com suas marcações e etiquetas.</translation>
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
        <translation>Progresso da transferência</translation>
    </message>
    <message>
        <source>Transfer progress in percent</source>
        <translation>Progresso da transferência em porcentagem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel transfer</source>
        <translation>Cancelar a transferência</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Parando…</translation>
    </message>
    <message>
        <source>Stopping %1</source>
        <translation>Parando %1</translation>
    </message>
    <message>
        <source>Stops %1</source>
        <translation>Para %1</translation>
    </message>
    <message>
        <source>Stopping: %1</source>
        <translation>Parando: %1</translation>
    </message>
    <message>
        <source>Photos Sent from another Computer or Device</source>
        <translation>Fotos enviadas de outro computador ou dispositivo</translation>
    </message>
    <message>
        <source>Pair with another Computer</source>
        <translation>Parear com outro computador</translation>
    </message>
    <message>
        <source>no picture format for this file name</source>
        <translation>nenhum formato de imagem para este nome de arquivo</translation>
    </message>
    <message>
        <source>Received photos tools</source>
        <translation>Ferramentas de fotos recebidas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save the selected Photo to a Folder</source>
        <translation>Salvar a foto selecionada em uma pasta</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvar todas</translation>
    </message>
    <message>
        <source>Save All Photos to a Folder</source>
        <translation>Salvar todas as fotos em uma pasta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Selecionar a foto aqui para editar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help on Photos sent from another Computer</source>
        <translation>Ajuda sobre fotos enviadas de outro computador</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Add the Photo to the ThumbNails</source>
        <translation>Adicionar a foto às miniaturas</translation>
    </message>
    <message>
        <source>Received photo</source>
        <translation>Foto recebida</translation>
    </message>
    <message>
        <source>The photo selected in the list</source>
        <translation>A foto selecionada na lista</translation>
    </message>
    <message>
        <source>Received photos</source>
        <translation>Fotos recebidas</translation>
    </message>
    <message>
        <source>Photos received, newest last</source>
        <translation>Fotos recebidas, as mais novas por último</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Transfers between Computers are not available: %1</source>
        <translation>As transferências entre computadores não estão disponíveis: %1</translation>
    </message>
    <message>
        <source>Receiving %1</source>
        <translation>Recebendo %1</translation>
    </message>
    <message>
        <source>%1 was cancelled.</source>
        <translation>%1: cancelado.</translation>
    </message>
    <message>
        <source>Receiving %1 was cancelled by the other Computer.</source>
        <translation>O recebimento de %1 foi cancelado pelo outro computador.</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Código de pareamento</translation>
    </message>
    <message>
        <source>Another Computer wants to exchange Photos with this one.

Does it show the code %1 ?

Answer Yes only if both Computers show the same code.</source>
        <translation>Outro computador quer trocar fotos com este.

Ele mostra o código %1?

Responda Sim somente se os dois computadores mostrarem o mesmo código.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Both Computers show the same code</source>
        <translation>Os dois computadores mostram o mesmo código</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>The codes differ, or you did not ask for this</source>
        <translation>Os códigos são diferentes, ou você não pediu isto</translation>
    </message>
    <message>
        <source>The other Computer stopped the pairing before the code was confirmed; nothing was paired.</source>
        <translation>O outro computador interrompeu o pareamento antes de o código ser confirmado; nada foi pareado.</translation>
    </message>
    <message>
        <source>Transfers between Computers</source>
        <translation>Transferências entre computadores</translation>
    </message>
    <message>
        <source>The received package could not be stored as %1.</source>
        <translation>Não foi possível guardar o pacote recebido como %1.</translation>
    </message>
    <message>
        <source>Adding the received Photos</source>
        <translation>Adicionando as fotos recebidas</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was added.</source>
        <translation>%1: cancelado; nada foi adicionado.</translation>
    </message>
    <message>
        <source>The Photos sent could not be added: %1</source>
        <translation>Não foi possível adicionar as fotos enviadas: %1</translation>
    </message>
    <message>
        <source>The Photos sent were added.</source>
        <translation>As fotos enviadas foram adicionadas.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Salvar a foto da miniatura em uma pasta</translation>
    </message>
    <message>
        <source>The Photo could not be saved as %1: %2</source>
        <translation>Não foi possível salvar a foto como %1: %2</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 salvo com sucesso.</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Salvar todas as fotos das miniaturas na pasta selecionada</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>a file name: only the folder chosen is used</comment>
        <translation>qualquer nome</translation>
    </message>
    <message>
        <source>These Photos could not be saved:
%1</source>
        <translation>Não foi possível salvar estas fotos:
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
        <translation>Não foi possível pô-lo de lado; ele fica como está e as alterações feitas agora não serão salvas.</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Ele foi guardado como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizador</translation>
    </message>
    <message>
        <source>The organizer file &quot;%1&quot; could not be read (%2). %3 A new, empty organizer was started.</source>
        <translation>Não foi possível ler o arquivo do organizador &quot;%1&quot; (%2). %3 Um organizador novo e vazio foi iniciado.</translation>
    </message>
    <message>
        <source>Slide Shows</source>
        <translation>Apresentações de slides</translation>
    </message>
    <message>
        <source>These slide show files could not be read: %1. %2 New, empty tables were started.</source>
        <translation>Não foi possível ler estes arquivos de apresentações de slides: %1. %2 Novas tabelas vazias foram iniciadas.</translation>
    </message>
    <message>
        <source>They are left as they are and not written over.</source>
        <translation>Eles ficam como estão e nada é gravado sobre eles.</translation>
    </message>
    <message>
        <source>They were kept as %1.</source>
        <translation>Eles foram guardados como %1.</translation>
    </message>
    <message>
        <source>It could not be moved aside and is left as it is.</source>
        <translation>Não foi possível pô-lo de lado; ele fica como está.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>The mail account file &quot;%1&quot; could not be read (%2). %3 The accounts start empty.</source>
        <translation>Não foi possível ler o arquivo de contas de e-mail &quot;%1&quot; (%2). %3 As contas começam vazias.</translation>
    </message>
    <message>
        <source>The mail accounts cannot be read: %1</source>
        <translation>Não é possível ler as contas de e-mail: %1</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>The picture library cannot be opened: %1. Marks and tags are still read from and written into the pictures.</source>
        <translation>Não é possível abrir a biblioteca de imagens: %1. As marcações e etiquetas continuam sendo lidas das imagens e gravadas nelas.</translation>
    </message>
    <message>
        <source>The library&apos;s folders cannot be saved: %1</source>
        <translation>Não é possível salvar as pastas da biblioteca: %1</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Cannot open table file &apos;%1&apos;: the file does not exist</source>
        <translation>Não é possível abrir o arquivo de tabela &apos;%1&apos;: o arquivo não existe</translation>
    </message>
    <message>
        <source>Cannot open table file &apos;%1&apos;: %2</source>
        <translation>Não é possível abrir o arquivo de tabela &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; a table file holds at most %2 MB)</source>
        <translation>o arquivo é grande demais (%1 bytes; um arquivo de tabela comporta no máximo %2 MB)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: the unreadable file there cannot be moved aside</source>
        <translation>Não é possível gravar o arquivo de tabela &apos;%1&apos;: o arquivo ilegível existente não pode ser posto de lado</translation>
    </message>
    <message>
        <source>the packet is too large (%1 bytes; a table holds at most %2 MB)</source>
        <translation>o pacote é grande demais (%1 bytes; uma tabela comporta no máximo %2 MB)</translation>
    </message>
    <message>
        <source>a field definition has no name</source>
        <translation>uma definição de campo não tem nome</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the unsupported type &apos;%2&apos;</source>
        <translation>o campo &apos;%1&apos; tem o tipo sem suporte &apos;%2&apos;</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the invalid width &apos;%2&apos;</source>
        <translation>o campo &apos;%1&apos; tem a largura inválida &apos;%2&apos;</translation>
    </message>
    <message>
        <source>not a table file (no DATAPACKET element)</source>
        <translation>não é um arquivo de tabela (sem elemento DATAPACKET)</translation>
    </message>
    <message>
        <source>the field definitions are missing</source>
        <translation>faltam as definições de campo</translation>
    </message>
    <message>
        <source>the table has no fields</source>
        <translation>a tabela não tem campos</translation>
    </message>
    <message>
        <source>row %1: &apos;%2&apos; is not a valid value for field &apos;%3&apos;</source>
        <translation>linha %1: &apos;%2&apos; não é um valor válido para o campo &apos;%3&apos;</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>Cannot read table file &apos;%1&apos;: %2</source>
        <translation>Não é possível ler o arquivo de tabela &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The table is too large to be written: a table file holds at most %1 MB, and %2 of its %3 rows fit within that</source>
        <translation>A tabela é grande demais para ser gravada: um arquivo de tabela comporta no máximo %1 MB, e cabem nesse limite %2 de suas %3 linhas</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here could not be kept beside it</source>
        <translation>O arquivo de tabela &apos;%1&apos; foi alterado por outro programa depois de lido; nada foi gravado sobre ele, e não foi possível guardar as alterações feitas aqui ao lado dele</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here were kept in &apos;%2&apos;</source>
        <translation>O arquivo de tabela &apos;%1&apos; foi alterado por outro programa depois de lido; nada foi gravado sobre ele, e as alterações feitas aqui foram guardadas em &apos;%2&apos;</translation>
    </message>
    <message>
        <source>The text for field &apos;%1&apos; is too long (%2 characters)</source>
        <translation>O texto do campo &apos;%1&apos; é longo demais (%2 caracteres)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: %2</source>
        <translation>Não é possível gravar o arquivo de tabela &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it has %1 fields instead of %2</source>
        <translation>tem %1 campos em vez de %2</translation>
    </message>
    <message>
        <source>field %1 is &apos;%2&apos; instead of &apos;%3&apos;</source>
        <translation>o campo %1 é &apos;%2&apos; em vez de &apos;%3&apos;</translation>
    </message>
</context>
<context>
    <name>TableBackup</name>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>its fields are not those of the table it would replace</source>
        <translation>os campos não são os da tabela que ele substituiria</translation>
    </message>
    <message>
        <source>%1: there is no %2 here to replace</source>
        <translation>%1: não há %2 aqui para substituir</translation>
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
        <translation>Nova</translation>
    </message>
    <message>
        <source>Make a tag under the one chosen; the pictures chosen in the thumbnails get it</source>
        <translation>Criar uma etiqueta sob a escolhida; as imagens escolhidas nas miniaturas a recebem</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>rename a tag</comment>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Rename the chosen tag in every picture that has it</source>
        <translation>Renomear a etiqueta escolhida em todas as imagens que a têm</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete a tag</comment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Remove the chosen tag from every picture that has it</source>
        <translation>Remover a etiqueta escolhida de todas as imagens que a têm</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Árvore de etiquetas</translation>
    </message>
    <message>
        <source>Click a tag to show its pictures; drag a tag onto another to move it, onto the thumbnails to tag the chosen pictures; drop pictures on a tag to tag them</source>
        <translation>Clique em uma etiqueta para mostrar as imagens dela; arraste uma etiqueta sobre outra para movê-la, ou sobre as miniaturas para etiquetar as imagens escolhidas; solte imagens sobre uma etiqueta para etiquetá-las</translation>
    </message>
    <message>
        <source>Tags being written</source>
        <translation>Gravando etiquetas</translation>
    </message>
    <message>
        <source>Pictures written with the changed tag</source>
        <translation>Imagens gravadas com a etiqueta alterada</translation>
    </message>
    <message>
        <source>%1, %2 picture</source>
        <translation>%1, %2 imagem</translation>
    </message>
    <message>
        <source>%1, %2 pictures</source>
        <translation>%1, %2 imagens</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nova etiqueta</translation>
    </message>
    <message>
        <source>Name of the new tag:</source>
        <translation>Nome da nova etiqueta:</translation>
    </message>
    <message>
        <source>Name of the new tag under %1:</source>
        <translation>Nome da nova etiqueta sob %1:</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Renomear etiqueta</translation>
    </message>
    <message>
        <source>New name of the tag %1 (in every picture that has it):</source>
        <translation>Novo nome da etiqueta %1 (em todas as imagens que a têm):</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Excluir etiqueta</translation>
    </message>
    <message>
        <source>Remove the tag %1 and the tags under it from %2 pictures? It is removed from the files themselves.</source>
        <translation>Remover a etiqueta %1 e as etiquetas abaixo dela de %2 imagens? Ela é removida dos próprios arquivos.</translation>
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
        <translation>Digite o texto a adicionar à foto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Select Font to Add to Photo</source>
        <translation>Selecionar a fonte do texto a adicionar à foto</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the font</comment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Set Size of Font</source>
        <translation>Definir o tamanho da fonte</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Select Font Color:</source>
        <translation>Cor da fonte:</translation>
    </message>
    <message>
        <source>Add Text to Photo</source>
        <translation>Adicionar texto à foto</translation>
    </message>
    <message>
        <source>Activate Add Text to Photo</source>
        <translation>Ativar a adição de texto à foto</translation>
    </message>
</context>
<context>
    <name>ThumbListModel</name>
    <message>
        <source>%1 picture</source>
        <comment>a file format: JPG picture</comment>
        <translation>Imagem %1</translation>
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
        <translation>Imagem ilegível</translation>
    </message>
    <message>
        <source>Damaged picture</source>
        <translation>Imagem danificada</translation>
    </message>
    <message>
        <source>The file is damaged: only part of the picture could be read.</source>
        <translation>O arquivo está danificado: só parte da imagem pôde ser lida.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>O arquivo não pode ser lido.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>O arquivo não pode ser lido (%1).</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <comment>drawn on a picture that cannot be read</comment>
        <translation>Ilegível</translation>
    </message>
</context>
<context>
    <name>ThumbMarking</name>
    <message>
        <source>No stars</source>
        <translation>Sem estrelas</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 estrela</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 estrelas</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejeitada</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Escolhida</translation>
    </message>
    <message>
        <source>Pick removed</source>
        <translation>Escolha removida</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Sem marcação</translation>
    </message>
    <message>
        <source>Label removed</source>
        <translation>Rótulo removido</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Rótulo %1</translation>
    </message>
    <message>
        <source>Marks changed</source>
        <translation>Marcações alteradas</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 imagem</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 imagens</translation>
    </message>
    <message>
        <source>Marks restored</source>
        <translation>Marcações restauradas</translation>
    </message>
    <message>
        <source>The marks could not be written into %1, nor into a sidecar file beside it:

%2</source>
        <translation>Não foi possível gravar as marcações em %1 nem em um arquivo auxiliar ao lado dele:

%2</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… e mais %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what was done: on how many pictures</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 in sidecar files: the pictures cannot be written)</source>
        <translation>%1 (%2 em arquivos auxiliares: as imagens não podem ser gravadas)</translation>
    </message>
    <message>
        <source>all</source>
        <comment>all of the pictures</comment>
        <translation>todas</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcações</translation>
    </message>
    <message>
        <source>%1 on the chosen pictures</source>
        <comment>a mark: 4 stars on the chosen pictures</comment>
        <translation>%1 nas imagens escolhidas</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>a colour label</comment>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sem rótulo</translation>
    </message>
    <message>
        <source>Pick</source>
        <comment>verb: mark as picked</comment>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Reject</source>
        <comment>verb: mark as rejected</comment>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Undo marks</source>
        <translation>Desfazer marcações</translation>
    </message>
    <message>
        <source>Give the pictures of the last change the marks they had before</source>
        <translation>Devolver às imagens da última alteração as marcações que tinham antes</translation>
    </message>
</context>
<context>
    <name>ThumbMarksOverlay</name>
    <message>
        <source>rejected</source>
        <translation>rejeitada</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 estrela</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 estrelas</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>escolhida</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>rótulo %1</translation>
    </message>
</context>
<context>
    <name>ThumbnailLoader</name>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>not a decodable picture</source>
        <translation>não é uma imagem decodificável</translation>
    </message>
</context>
<context>
    <name>ThumbsArea</name>
    <message>
        <source>Picture types</source>
        <translation>Tipos de imagem</translation>
    </message>
    <message>
        <source>Select Picture Types to Show</source>
        <translation>Selecionar os tipos de imagem a exibir</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Álbuns de fotos</translation>
    </message>
    <message>
        <source>Select Photo Album to Show</source>
        <translation>Selecionar o álbum de fotos a exibir</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Apresentações de slides</translation>
    </message>
    <message>
        <source>Select Slide Show to Show</source>
        <translation>Selecionar a apresentação de slides a exibir</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcações</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Carregando miniaturas</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Salvar a foto da miniatura em uma pasta</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>Saved %1. %2</source>
        <translation>%1 salvo. %2</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail</source>
        <translation>Salvar a foto da miniatura</translation>
    </message>
    <message>
        <source>Saved %1.

%2</source>
        <translation>%1 salvo.

%2</translation>
    </message>
    <message>
        <source>Find similar pictures</source>
        <translation>Encontrar imagens semelhantes</translation>
    </message>
    <message>
        <source>The pictures of the library that look like the chosen one, nearest first</source>
        <translation>As imagens da biblioteca parecidas com a escolhida, as mais próximas primeiro</translation>
    </message>
    <message>
        <source>Find duplicates...</source>
        <translation>Encontrar duplicatas...</translation>
    </message>
    <message>
        <source>Groups of copies among the library&apos;s pictures, to keep one of each</source>
        <translation>Grupos de cópias entre as imagens da biblioteca, para manter uma de cada</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline of the dates taken</source>
        <translation>Linha do tempo das datas em que as fotos foram tiradas</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Back to the months or years around this period</source>
        <translation>Voltar aos meses ou anos em torno deste período</translation>
    </message>
    <message>
        <source>Pictures per year taken: %1</source>
        <translation>Imagens tiradas por ano: %1</translation>
    </message>
    <message>
        <source>Pictures per month taken: %1</source>
        <translation>Imagens tiradas por mês: %1</translation>
    </message>
    <message>
        <source>Pictures per day taken: %1</source>
        <translation>Imagens tiradas por dia: %1</translation>
    </message>
</context>
<context>
    <name>TimelineChart</name>
    <message>
        <source>Pictures by date taken</source>
        <translation>Imagens por data em que foram tiradas</translation>
    </message>
    <message>
        <source>No dated pictures</source>
        <translation>Nenhuma imagem com data</translation>
    </message>
    <message>
        <source>%1: %2 pictures</source>
        <comment>a month or year: how many pictures</comment>
        <translation>%1: %2 imagens</translation>
    </message>
    <message>
        <source>%1 years from %2 to %3</source>
        <translation>%1 anos de %2 a %3</translation>
    </message>
    <message>
        <source>%1 months from %2 to %3</source>
        <translation>%1 meses de %2 a %3</translation>
    </message>
    <message>
        <source>%1 days from %2 to %3</source>
        <translation>%1 dias de %2 a %3</translation>
    </message>
    <message>
        <source>%1; chosen %2, %3 pictures; arrow keys choose, Return shows it</source>
        <translation>%1; escolhido %2, %3 imagens; as teclas de seta escolhem, Enter o mostra</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>Cannot open the transfer port: %1</source>
        <translation>Não é possível abrir a porta de transferência: %1</translation>
    </message>
    <message>
        <source>Cannot open a discovery port (%1 to %2): %3</source>
        <translation>Não é possível abrir uma porta de descoberta (%1 a %2): %3</translation>
    </message>
    <message>
        <source>Copies on other computers are not looked for.</source>
        <translation>Cópias em outros computadores não são procuradas.</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>O outro computador fechou a conexão.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>A conexão foi fechada.</translation>
    </message>
    <message>
        <source>The other computer did not answer in time.</source>
        <translation>O outro computador não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The pairing with the other computer was not confirmed in time; nothing was paired.</source>
        <translation>O pareamento com o outro computador não foi confirmado a tempo; nada foi pareado.</translation>
    </message>
    <message>
        <source>The pairing was not confirmed.</source>
        <translation>O pareamento não foi confirmado.</translation>
    </message>
    <message>
        <source>The other user did not confirm the pairing code.</source>
        <translation>O outro usuário não confirmou o código de pareamento.</translation>
    </message>
    <message>
        <source>Another pairing is waiting for an answer; try again in a moment.</source>
        <translation>Outro pareamento está aguardando resposta; tente de novo em instantes.</translation>
    </message>
    <message>
        <source>The other computer answered with a wrong password.</source>
        <translation>O outro computador respondeu com uma senha errada.</translation>
    </message>
    <message>
        <source>The other computer runs a version of the program this one cannot talk to.</source>
        <translation>O outro computador usa uma versão do programa com a qual esta não consegue se comunicar.</translation>
    </message>
    <message>
        <source>The other computer is not a copy of this program.</source>
        <translation>O outro computador não é uma cópia deste programa.</translation>
    </message>
    <message>
        <source>The other computer did not say who it is.</source>
        <translation>O outro computador não se identificou.</translation>
    </message>
    <message>
        <source>Warning: the other computer (%1) presents a different certificate than the one you trusted before. The connection was refused; if that computer&apos;s program was reinstalled, pair it again.</source>
        <translation>Aviso: o outro computador (%1) apresenta um certificado diferente daquele em que você confiou antes. A conexão foi recusada; se o programa daquele computador foi reinstalado, pareie-o de novo.</translation>
    </message>
    <message>
        <source>Connections from other computers are not accepted.</source>
        <translation>Conexões de outros computadores não são aceitas.</translation>
    </message>
    <message>
        <source>The other computer presented no certificate.</source>
        <translation>O outro computador não apresentou nenhum certificado.</translation>
    </message>
    <message>
        <source>The other computer sent something this program does not understand (%1); the connection was closed.</source>
        <translation>O outro computador enviou algo que este programa não entende (%1); a conexão foi fechada.</translation>
    </message>
    <message>
        <source>The other computer refused the connection.</source>
        <translation>O outro computador recusou a conexão.</translation>
    </message>
    <message>
        <source>The transfer stalled and was stopped.</source>
        <translation>A transferência travou e foi interrompida.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Something was sent that this program does not accept; it was refused.</source>
        <translation>Foi enviado algo que este programa não aceita; foi recusado.</translation>
    </message>
    <message>
        <source>A transfer of %1 MB was refused: it is larger than this program accepts.</source>
        <translation>Uma transferência de %1 MB foi recusada: é maior do que este programa aceita.</translation>
    </message>
    <message>
        <source>Too many transfers at once.</source>
        <translation>Transferências demais ao mesmo tempo.</translation>
    </message>
    <message>
        <source>The received file cannot be written in %1.</source>
        <translation>O arquivo recebido não pode ser gravado em %1.</translation>
    </message>
    <message>
        <source>The transfer cannot be received: %1</source>
        <translation>A transferência não pode ser recebida: %1</translation>
    </message>
    <message>
        <source>A transfer arrived incomplete and was dropped: %1</source>
        <translation>Uma transferência chegou incompleta e foi descartada: %1</translation>
    </message>
    <message>
        <source>The other computer refused the transfer: %1</source>
        <translation>O outro computador recusou a transferência: %1</translation>
    </message>
    <message>
        <source>The other computer ignored the transfer.</source>
        <translation>O outro computador ignorou a transferência.</translation>
    </message>
    <message>
        <source>The other computer cancelled the transfer.</source>
        <translation>O outro computador cancelou a transferência.</translation>
    </message>
</context>
<context>
    <name>TransitionRenderer</name>
    <message>
        <source>offscreen OpenGL needs the application&apos;s thread</source>
        <translation>o OpenGL fora da tela precisa da thread do aplicativo</translation>
    </message>
    <message>
        <source>no OpenGL context could be created</source>
        <translation>não foi possível criar um contexto OpenGL</translation>
    </message>
    <message>
        <source>no offscreen OpenGL surface could be made current</source>
        <translation>não foi possível ativar uma superfície OpenGL fora da tela</translation>
    </message>
    <message>
        <source>the shader of %1 does not compile: %2</source>
        <translation>o shader de %1 não compila: %2</translation>
    </message>
    <message>
        <source>no current OpenGL context</source>
        <translation>não há contexto OpenGL ativo</translation>
    </message>
    <message>
        <source>OpenGL ES %1.%2 is too old (3.0 is needed)</source>
        <translation>o OpenGL ES %1.%2 é antigo demais (é necessário o 3.0)</translation>
    </message>
    <message>
        <source>OpenGL ES cannot draw into float textures here</source>
        <translation>o OpenGL ES não consegue desenhar em texturas de ponto flutuante aqui</translation>
    </message>
    <message>
        <source>OpenGL %1.%2 is too old (3.0 is needed)</source>
        <translation>o OpenGL %1.%2 é antigo demais (é necessário o 3.0)</translation>
    </message>
    <message>
        <source>the shaders do not compile: %1</source>
        <translation>os shaders não compilam: %1</translation>
    </message>
</context>
<context>
    <name>TurningObjectRenderer</name>
    <message>
        <source>the object shaders do not compile: %1</source>
        <translation>os shaders do objeto não compilam: %1</translation>
    </message>
    <message>
        <source>the object shaders do not link: %1</source>
        <translation>os shaders do objeto não se ligam: %1</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>cannot delete %1: %2</source>
        <translation>não é possível excluir %1: %2</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>The undo step &quot;%1&quot; could not be saved: %2</source>
        <translation>Não foi possível salvar o passo de desfazer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; was not saved: %2</source>
        <translation>O passo de desfazer &quot;%1&quot; não foi salvo: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; could not be deleted: %2</source>
        <translation>Não foi possível excluir o passo de desfazer &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>The video is not open</source>
        <translation>O vídeo não está aberto</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>O vídeo não tem trilha de som</translation>
    </message>
</context>
<context>
    <name>WebAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>não é possível substituir a pasta %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>a página precisa de um nome</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>não é possível criar uma pasta em %1: %2</translation>
    </message>
    <message>
        <source>cannot create a folder in %1</source>
        <translation>não é possível criar uma pasta em %1</translation>
    </message>
    <message>
        <source>Making web copies - %1</source>
        <translation>Criando cópias para a web - %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>Não foi possível criar %1: %2</translation>
    </message>
    <message>
        <source>Could not add %1: %2</source>
        <translation>Não foi possível adicionar %1: %2</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>Nenhum arquivo compactado está aberto.</translation>
    </message>
    <message>
        <source>Unsafe entry name: %1</source>
        <translation>Nome de entrada inseguro: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive: %2</source>
        <translation>%1 não é um arquivo ZIP legível: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive.</source>
        <translation>%1 não é um arquivo ZIP legível.</translation>
    </message>
    <message>
        <source>The archive holds too many entries (%1; at most %2).</source>
        <translation>O arquivo compactado contém entradas demais (%1; no máximo %2).</translation>
    </message>
    <message>
        <source>The archive holds a link (%1); links are not extracted.</source>
        <translation>O arquivo compactado contém um link (%1); links não são extraídos.</translation>
    </message>
    <message>
        <source>The archive holds a folder (%1); only files are accepted.</source>
        <translation>O arquivo compactado contém uma pasta (%1); só arquivos são aceitos.</translation>
    </message>
    <message>
        <source>The archive holds an unsafe entry name (%1).</source>
        <translation>O arquivo compactado contém um nome de entrada inseguro (%1).</translation>
    </message>
    <message>
        <source>The archive holds an encrypted entry (%1).</source>
        <translation>O arquivo compactado contém uma entrada criptografada (%1).</translation>
    </message>
    <message>
        <source>The entry %1 is too large (%2 bytes; at most %3).</source>
        <translation>A entrada %1 é grande demais (%2 bytes; no máximo %3).</translation>
    </message>
    <message>
        <source>The archive&apos;s entries are too large together (more than %1 bytes).</source>
        <translation>As entradas do arquivo compactado são grandes demais em conjunto (mais de %1 bytes).</translation>
    </message>
    <message>
        <source>The archive of %1 KB would expand to %2 MB, far more than photos and media ever shrink (at most %3 times); it was refused as damaged or harmful.</source>
        <translation>O arquivo compactado de %1 KB se expandiria para %2 MB, muito mais do que fotos e mídia chegam a ser compactadas (no máximo %3 vezes); ele foi recusado como danificado ou nocivo.</translation>
    </message>
    <message>
        <source>Cannot read %1 from the archive: %2</source>
        <translation>Não é possível ler %1 do arquivo compactado: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
    <message>
        <source>The archive is damaged (%1): %2</source>
        <translation>O arquivo compactado está danificado (%1): %2</translation>
    </message>
    <message>
        <source>The entry %1 holds more than it declares.</source>
        <translation>A entrada %1 contém mais do que declara.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>The archive is damaged (%1 is shorter than it declares).</source>
        <translation>O arquivo compactado está danificado (%1 é menor do que declara).</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>The entry %1 would be written outside %2.</source>
        <translation>A entrada %1 seria gravada fora de %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>Não é possível gravar %1: existe uma pasta com esse nome.</translation>
    </message>
    <message>
        <source>The archive holds no %1.</source>
        <translation>O arquivo compactado não contém %1.</translation>
    </message>
    <message>
        <source>The entry %1 is too large.</source>
        <translation>A entrada %1 é grande demais.</translation>
    </message>
    <message>
        <source>The archive is damaged (%1).</source>
        <translation>O arquivo compactado está danificado (%1).</translation>
    </message>
</context>
<context>
    <name>orvane::duplicates::DuplicatesWindow</name>
    <message>
        <source>Byte-identical files only</source>
        <translation>Somente arquivos idênticos byte a byte</translation>
    </message>
    <message>
        <source>Identical: other size or format</source>
        <translation>Idênticas: outro tamanho ou formato</translation>
    </message>
    <message>
        <source>Copies: also recompressed, cropped, brightened</source>
        <translation>Cópias: também recompactadas, recortadas, clareadas</translation>
    </message>
    <message>
        <source>Similar pictures</source>
        <translation>Imagens semelhantes</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 estrelas</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>rejeitada</translation>
    </message>
    <message>
        <source>pick</source>
        <translation>escolhida</translation>
    </message>
    <message>
        <source>%1 keywords</source>
        <translation>%1 palavras-chave</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>legenda</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>câmera</translation>
    </message>
    <message>
        <source>position</source>
        <translation>posição</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>sem metadados</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Encontrar duplicatas</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>Encontrar duplicatas</translation>
    </message>
    <message>
        <source>Identical</source>
        <translation>Idênticas</translation>
    </message>
    <message>
        <source>How alike the pictures must be</source>
        <translation>O quanto as imagens devem ser parecidas</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Semelhantes</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Encontrar</translation>
    </message>
    <message>
        <source>Find the groups</source>
        <translation>Encontrar os grupos</translation>
    </message>
    <message>
        <source>Grouping progress</source>
        <translation>Progresso do agrupamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the grouping</source>
        <translation>Cancelar o agrupamento</translation>
    </message>
    <message>
        <source>No groups yet.</source>
        <translation>Ainda não há grupos.</translation>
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
        <translation>&amp;Próximo grupo</translation>
    </message>
    <message>
        <source>&amp;Keep this one</source>
        <translation>&amp;Manter esta</translation>
    </message>
    <message>
        <source>Keep the chosen picture and move the others to the trash</source>
        <translation>Manter a imagem escolhida e mover as outras para a lixeira</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Looking for copies...</source>
        <translation>Procurando cópias...</translation>
    </message>
    <message>
        <source>Looking for pictures like %1...</source>
        <translation>Procurando imagens parecidas com %1...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lendo...</translation>
    </message>
    <message>
        <source>(cannot be shown)</source>
        <translation>(não pode ser exibida)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Imagem %1</translation>
    </message>
    <message>
        <source>Keep (suggested)</source>
        <translation>Manter (sugerida)</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Manter %1</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>data desconhecida</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (diferente)</translation>
    </message>
    <message>
        <source>%1 · %2 bits apart</source>
        <comment>a file name · how far its picture is from the suggested one</comment>
        <translation>%1 · %2 bits de distância</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures, byte-identical</source>
        <translation>Grupo %1 de %2: %3 imagens, idênticas byte a byte</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures</source>
        <translation>Grupo %1 de %2: %3 imagens</translation>
    </message>
    <message>
        <source>No copies found.</source>
        <translation>Nenhuma cópia encontrada.</translation>
    </message>
    <message>
        <source>Nothing was moved: the marks of the copies could not be given to %1 (%2).</source>
        <translation>Nada foi movido: não foi possível passar as marcações das cópias para %1 (%2).</translation>
    </message>
    <message>
        <source>%1 file moved to the trash, %2 freed.</source>
        <translation>%1 arquivo movido para a lixeira, %2 liberados.</translation>
    </message>
    <message>
        <source>%1 files moved to the trash, %2 freed.</source>
        <translation>%1 arquivos movidos para a lixeira, %2 liberados.</translation>
    </message>
    <message>
        <source>%1 Not moved: %2</source>
        <comment>the summary, then the files not moved</comment>
        <translation>%1 Não movidos: %2</translation>
    </message>
    <message>
        <source>The picture library could not be read: %1</source>
        <translation>Não foi possível ler a biblioteca de imagens: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportListModel</name>
    <message>
        <source>No date</source>
        <translation>Sem data</translation>
    </message>
    <message>
        <source>%1 (RAW)</source>
        <comment>a file name: the RAW file of a pair</comment>
        <translation>%1 (RAW)</translation>
    </message>
    <message>
        <source>%1, imported before</source>
        <translation>%1, importado antes</translation>
    </message>
    <message>
        <source>Imported before: %1</source>
        <translation>Importado antes: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportWindow</name>
    <message>
        <source>Import from Camera, Phone or Card</source>
        <translation>Importar de câmera, telefone ou cartão</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>The camera, phone or folder to import from</source>
        <translation>A câmera, o telefone ou a pasta de onde importar</translation>
    </message>
    <message>
        <source>No camera or phone found</source>
        <translation>Nenhuma câmera ou telefone encontrado</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Pasta...</translation>
    </message>
    <message>
        <source>Import from a folder</source>
        <translation>Importar de uma pasta</translation>
    </message>
    <message>
        <source>A memory card, a phone mounted as a disk or any folder with pictures</source>
        <translation>Um cartão de memória, um telefone montado como disco ou qualquer pasta com imagens</translation>
    </message>
    <message>
        <source>New only</source>
        <translation>Só novas</translation>
    </message>
    <message>
        <source>Leave out the pictures imported before (greyed out)</source>
        <translation>Deixar de fora as imagens importadas antes (em cinza)</translation>
    </message>
    <message>
        <source>Pictures on the device</source>
        <translation>Imagens no dispositivo</translation>
    </message>
    <message>
        <source>Newest first, by day; tick the pictures to import</source>
        <translation>As mais novas primeiro, por dia; marque as imagens a importar</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>The folder the pictures go into</source>
        <translation>A pasta para onde vão as imagens</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation>Escolher a pasta de destino</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Pastas:</translation>
    </message>
    <message>
        <source>Folder template</source>
        <translation>Modelo de pastas</translation>
    </message>
    <message>
        <source>Folders under the destination: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</source>
        <translation>Pastas dentro do destino: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>Nomes:</translation>
    </message>
    <message>
        <source>Name template</source>
        <translation>Modelo de nomes</translation>
    </message>
    <message>
        <source>File names: {name} as on the camera, {date} {time}, {camera}</source>
        <translation>Nomes de arquivo: {name} como na câmera, {date} {time}, {camera}</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Where the first picture will go</source>
        <translation>Para onde vai a primeira imagem</translation>
    </message>
    <message>
        <source>Delete from the device after import</source>
        <translation>Excluir do dispositivo após importar</translation>
    </message>
    <message>
        <source>Only pictures whose copy was checked are deleted; you are asked first</source>
        <translation>Só são excluídas as imagens cuja cópia foi verificada; você é consultado antes</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot;</source>
        <translation>Álbum &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Make an album of the import</source>
        <translation>Criar um álbum da importação</translation>
    </message>
    <message>
        <source>List the imported pictures in an album named after today</source>
        <translation>Listar as imagens importadas em um álbum com a data de hoje como nome</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Progresso da importação</translation>
    </message>
    <message>
        <source>Bytes copied of all</source>
        <translation>Bytes copiados do total</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Files, bytes and time left</source>
        <translation>Arquivos, bytes e tempo restante</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Copy the ticked pictures</source>
        <translation>Copiar as imagens marcadas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the import; the pictures copied so far stay</source>
        <translation>Parar a importação; as imagens já copiadas permanecem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close the import window</source>
        <translation>Fechar a janela de importação</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>What the device holds and what the last import did</source>
        <translation>O que o dispositivo contém e o que a última importação fez</translation>
    </message>
    <message>
        <source>Import from a Folder</source>
        <translation>Importar de uma pasta</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importar para</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Pasta %1</translation>
    </message>
    <message>
        <source>Reading the device...</source>
        <translation>Lendo o dispositivo...</translation>
    </message>
    <message>
        <source>%1: %2 files, %3 new</source>
        <translation>%1: %2 arquivos, %3 novos</translation>
    </message>
    <message>
        <source>no destination folder</source>
        <translation>nenhuma pasta de destino</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>p. ex. %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Import %1</source>
        <comment>a button: import this many pictures</comment>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>Delete the %1 pictures from %2 once each copy is checked?</source>
        <translation>Excluir as %1 imagens de %2 depois que cada cópia for verificada?</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1 de %2 arquivos, %3 de %4</translation>
    </message>
    <message>
        <source>%1, about %2 s left</source>
        <comment>files and bytes copied, then the time left</comment>
        <translation>%1, faltam cerca de %2 s</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <comment>a file that was not imported</comment>
        <translation>Falhou: %1</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TransitionView</name>
    <message>
        <source>Slide show picture</source>
        <translation>Imagem da apresentação de slides</translation>
    </message>
    <message>
        <source>The picture being shown and the transition to the next one</source>
        <translation>A imagem em exibição e a transição para a próxima</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TurningObjectView</name>
    <message>
        <source>Turning picture</source>
        <translation>Imagem girando</translation>
    </message>
    <message>
        <source>The picture shown on a turning 3D object</source>
        <translation>A imagem exibida em um objeto 3D girando</translation>
    </message>
</context>
</TS>
